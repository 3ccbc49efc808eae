#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips::regras {

namespace {

class TgbBanco479 : public ArquivosIndisponiveis<TgbBanco479> {
public:
    static QString codigo() { return QStringLiteral("479"); }
    static QString GetNomeBanco() { return QStringLiteral("Bank Boston"); }

    static QString CalcularDigitoNossoNumero(const TgbTitulo& t) { return M11(Campo(nossoNumero(t), 8), 9); }

    static QString GetCampoLivreCodigoBarra(const TgbTitulo& t) {
        return Campo(t.Cedente.CodigoCedente, 9) + Campo(nossoNumero(t), 14) + CalcularDigitoNossoNumero(t) +
               QLatin1Char('8');
    }

    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        agenciaCodigoCedente = conta.CodigoAgencia + QLatin1Char('/') + t.Cedente.CodigoCedente;
        nossoNumeroTexto = CampoBrancos(t.NossoNumero, 14) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = CampoEsquerda(t.Carteira, 3);
        especie = QStringLiteral("DM");
        usoBanco = conta.UsoBanco.trimmed();
    }

private:
    static QString nossoNumero(const TgbTitulo& t) { return NossoNumeroValidado(t, codigo(), 14); }
};

} // namespace

void RegistrarTgbBanco479(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("479"), RegraDe<TgbBanco479>(QStringLiteral("TgbBanco479")));
}

} // namespace brexa::bankslips::regras
