#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips::regras {

namespace {

class TgbBanco453 : public ArquivosIndisponiveis<TgbBanco453> {
public:
    static QString codigo() { return QStringLiteral("453"); }
    static QString GetNomeBanco() { return QStringLiteral("BANCO RURAL"); }

    static QString CalcularDigitoNossoNumero(const TgbTitulo& t) {
        const auto& conta = t.Cedente.ContaBancaria;
        const int s =
            Modulo10Pesos1973(Campo(conta.CodigoAgencia, 4) + contrato(t) + Campo(nossoNumero(t), 7)).toInt();
        return QString::number(s == 0 ? 0 : 10 - s);
    }

    static QString GetCampoLivreCodigoBarra(const TgbTitulo& t) {
        const auto& conta = t.Cedente.ContaBancaria;
        return QLatin1Char('0') + Campo(conta.CodigoAgencia, 3) + contrato(t) + Campo(nossoNumero(t), 7) +
               Campo(CalcularDigitoNossoNumero(t), 1) + QStringLiteral("000");
    }

    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        agenciaCodigoCedente = Campo(conta.CodigoAgencia, 4) + QLatin1Char(' ') + Campo(conta.TipoConta, 2) +
                               QLatin1Char('.') + Campo(conta.NumeroConta, 7) + QLatin1Char('-') +
                               conta.DigitoConta;
        nossoNumeroTexto = Campo(t.NossoNumero, 7) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = QStringLiteral("CV");
        especie = QStringLiteral("DM");
        usoBanco = Campo(conta.UsoBanco, 10);
    }

private:
    static QString nossoNumero(const TgbTitulo& t) { return NossoNumeroValidado(t, codigo(), 7); }
    static QString contrato(const TgbTitulo& t) {
        const auto& conta = t.Cedente.ContaBancaria;
        return Campo(conta.TipoContrato, 2) + Campo(conta.NumeroContrato, 7) + Campo(conta.DigitoContrato, 1);
    }
};

} // namespace

void RegistrarTgbBanco453(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("453"), RegraDe<TgbBanco453>(QStringLiteral("TgbBanco453")));
}

} // namespace brexa::bankslips::regras
