#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips::regras {

namespace {

class TgbBanco409 : public ArquivosIndisponiveis<TgbBanco409> {
public:
    static QString codigo() { return QStringLiteral("409"); }
    static QString GetNomeBanco() { return QStringLiteral("UNIBANCO"); }

    static QString CalcularDigitoNossoNumero(const TgbTitulo& t) { return M11(Campo(nossoNumero(t), 10), 9); }

    static QString GetCampoLivreCodigoBarra(const TgbTitulo& t) {
        const auto& conta = t.Cedente.ContaBancaria;
        // The due date is part of this bank's free field.
        if (!t.DataVencimento.isValid())
            throw EgbErro(QStringLiteral("A data de vencimento do título não foi informada"));
        const QString nnDv = Campo(nossoNumero(t), 10) + CalcularDigitoNossoNumero(t);
        return QStringLiteral("04") + YYMMDD(t.DataVencimento) + Campo(conta.CodigoAgencia, 4) +
               Campo(conta.DigitoAgencia, 1) + nnDv + M11(QLatin1Char('1') + nnDv, 9);
    }

    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        agenciaCodigoCedente = CampoBrancos(conta.CodigoAgencia, 4) + QLatin1Char('-') +
                               Campo(conta.DigitoAgencia, 1) + QLatin1Char('/') +
                               Campo(t.Cedente.CodigoCedente, 6) + QLatin1Char('-') +
                               Campo(t.Cedente.DigitoCodigoCedente, 1);
        const QString nnDv = Campo(t.NossoNumero, 10) + CalcularDigitoNossoNumero(t);
        nossoNumeroTexto = QStringLiteral("1/") + nnDv + QLatin1Char('/') + M11(QLatin1Char('1') + nnDv, 9);
        carteira = CampoEsquerda(t.Carteira, 3);
        especie = QStringLiteral("DM");
        usoBanco = conta.UsoBanco.trimmed();
    }

private:
    static QString nossoNumero(const TgbTitulo& t) { return NossoNumeroValidado(t, codigo(), 10); }
};

} // namespace

void RegistrarTgbBanco409(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("409"), RegraDe<TgbBanco409>(QStringLiteral("TgbBanco409")));
}

} // namespace brexa::bankslips::regras
