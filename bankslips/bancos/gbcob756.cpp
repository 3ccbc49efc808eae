#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips::regras {

namespace {

class TgbBanco756 : public ArquivosSemEfeito {
public:
    static QString GetNomeBanco() { return QStringLiteral("SICOOB"); }

    static QString CalcularDigitoNossoNumero(const TgbTitulo& t) {
        const TgbCedente& c = t.Cedente;
        return DigitoSicoob(c.ContaBancaria.CodigoAgencia,
                            Campo(c.CodigoCedente, 9) + Campo(c.DigitoCodigoCedente, 1), nossoNumero(t));
    }

    // The instalment fills three digits on the left ("001" for the first): zero-filling it on the
    // right would turn instalment 1 into instalment 100.
    static QString GetCampoLivreCodigoBarra(const TgbTitulo& t) {
        const TgbCedente& c = t.Cedente;
        return Campo(t.Carteira, 1) + Campo(c.ContaBancaria.CodigoAgencia, 4) + Campo(t.Carteira, 2) +
               Campo(RemoverZerosEsquerda(c.CodigoCedente), 6) + Campo(c.DigitoCodigoCedente, 1) +
               Campo(nossoNumero(t), 7) + Campo(CalcularDigitoNossoNumero(t), 1) + Campo(t.Parcela, 3);
    }

    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const TgbCedente& c = t.Cedente;
        const auto& conta = c.ContaBancaria;
        agenciaCodigoCedente = Campo(conta.CodigoAgencia, 4) + QLatin1Char('/') +
                               Campo(RemoverZerosEsquerda(c.CodigoCedente), 6) + c.DigitoCodigoCedente;
        nossoNumeroTexto = Campo(t.NossoNumero, 7);
        if (conta.ImprimirDigitoBoleto == 1)
            nossoNumeroTexto += QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = Campo(t.Carteira, 1);
        especie = QStringLiteral("DM");
        usoBanco = conta.UsoBanco.trimmed();
    }

private:
    static QString nossoNumero(const TgbTitulo& t) {
        return NossoNumeroValidado(t, QStringLiteral("756"), 7);
    }

    // Agency (4), client code (10) and nosso número (7) weighted 3, 1, 9, 7 from the left.
    static QString DigitoSicoob(const QString& agencia, const QString& cliente, const QString& nossoNumero) {
        static const int pesos[4] = {3, 1, 9, 7};
        const QString valor = Campo(agencia, 4) + Campo(cliente, 10) + Campo(nossoNumero, 7);
        int soma = 0;
        for (qsizetype i = 0; i < valor.size(); ++i) {
            const QChar ch = valor.at(i);
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                throw EgbConversao(QStringLiteral("'%1' não é um valor inteiro válido").arg(valor));
            soma += (ch.unicode() - '0') * pesos[i % 4];
        }
        const int r = soma % 11;
        return QString::number(r <= 1 ? 0 : 11 - r);
    }
};

} // namespace

void RegistrarTgbBanco756(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("756"), RegraDe<TgbBanco756>(QStringLiteral("TgbBanco756")));
}

} // namespace brexa::bankslips::regras
