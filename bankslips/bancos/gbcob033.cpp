#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips::regras {

namespace {

class TgbBanco033 : public ArquivosIndisponiveis<TgbBanco033> {
public:
    static QString codigo() { return QStringLiteral("033"); }
    static QString GetNomeBanco() { return QStringLiteral("Santander"); }

    static QString CalcularDigitoNossoNumero(const TgbTitulo& t) { return M11(nossoNumeroCampo(t), 9); }

    static QString GetCampoLivreCodigoBarra(const TgbTitulo& t) {
        const QString nn = longo(t) ? nossoNumeroCampo(t) : QStringLiteral("00000") + nossoNumeroCampo(t);
        return QLatin1Char('9') + Campo(t.Cedente.CodigoCedente, 7) + nn + CalcularDigitoNossoNumero(t) +
               QLatin1Char('0') + Campo(t.Carteira, 3);
    }

    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        const QString& codigo = t.Cedente.CodigoCedente;
        agenciaCodigoCedente =
            Campo(conta.CodigoAgencia, 4) + QLatin1Char('/') + Campo(codigo, codigo.size() > 7 ? 9 : 7);
        nossoNumeroTexto =
            Campo(t.NossoNumero, longo(t) ? 12 : 7) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = Campo(t.Carteira, 3);
        especie = QStringLiteral("DM");
        usoBanco = conta.UsoBanco.trimmed();
    }

private:
    // Up to seven characters the nosso número is the short form; longer, the 12-digit form.
    static bool longo(const TgbTitulo& t) { return t.NossoNumero.size() > 7; }
    static QString nossoNumeroCampo(const TgbTitulo& t) {
        return Campo(NossoNumeroValidado(t, codigo(), 12), longo(t) ? 12 : 7);
    }
};

} // namespace

void RegistrarTgbBanco033(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("033"), RegraDe<TgbBanco033>(QStringLiteral("TgbBanco033")));
}

} // namespace brexa::bankslips::regras
