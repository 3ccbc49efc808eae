#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips::regras {

namespace {

class TgbBanco422 : public ArquivosIndisponiveis<TgbBanco422> {
public:
    static QString codigo() { return QStringLiteral("422"); }
    static QString GetNomeBanco() { return QStringLiteral("Banco Safra"); }

    static QString CalcularDigitoNossoNumero(const TgbTitulo& t) { return M11X(Campo(nossoNumero(t), 8), 9); }

    static QString GetCampoLivreCodigoBarra(const TgbTitulo& t) {
        const auto& conta = t.Cedente.ContaBancaria;
        return QLatin1Char('7') + Campo(conta.CodigoAgencia, 5) + Campo(conta.NumeroConta, 8) +
               Campo(t.Cedente.DigitoCodigoCedente, 1) + Campo(nossoNumero(t), 8) +
               Campo(CalcularDigitoNossoNumero(t), 1) + QLatin1Char('2');
    }

    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        agenciaCodigoCedente = Campo(conta.CodigoAgencia, 5) + QLatin1Char('/') +
                               Campo(t.Cedente.CodigoCedente, 8) + QLatin1Char('-') +
                               Campo(t.Cedente.DigitoCodigoCedente, 1);
        nossoNumeroTexto = Campo(t.NossoNumero, 8) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = Campo(t.Carteira, 2);
        especie = QStringLiteral("DM");
        usoBanco = conta.UsoBanco.trimmed();
    }

private:
    static QString nossoNumero(const TgbTitulo& t) { return NossoNumeroValidado(t, codigo(), 8); }
};

} // namespace

void RegistrarTgbBanco422(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("422"), RegraDe<TgbBanco422>(QStringLiteral("TgbBanco422")));
}

} // namespace brexa::bankslips::regras
