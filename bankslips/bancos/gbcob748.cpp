#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips::regras {

namespace {

class TgbBanco748 : public ArquivosSemEfeito {
public:
    static QString GetNomeBanco() { return QStringLiteral("SICREDI"); }

    static QString CalcularDigitoNossoNumero(const TgbTitulo& t) {
        return M11(agenciaPostoCedente(t) + Campo(nossoNumero(t), 8), 9);
    }

    static QString GetCampoLivreCodigoBarra(const TgbTitulo& t) {
        const QString tipo = t.CobrancaRegistrada == 1 ? QStringLiteral("1") : QStringLiteral("3");
        const QString chave = tipo + Campo(t.Carteira, 1) +
                              Campo(nossoNumero(t) + CalcularDigitoNossoNumero(t), 9) +
                              agenciaPostoCedente(t) + QStringLiteral("10");
        return chave + M11(chave, 9);
    }

    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        agenciaCodigoCedente = Campo(conta.CodigoAgencia, 4) + QLatin1Char('.') + conta.PostoAgencia +
                               QLatin1Char('.') + Campo(t.Cedente.CodigoCedente, 5);
        // Year and sequence cut from the eight digits the bar code carries, so a shorter number
        // prints as the same title ("123456" is 00/123456).
        const QString numero = Campo(nossoNumero(t), 8);
        nossoNumeroTexto = numero.left(2) + QLatin1Char('/') + numero.mid(2) + QLatin1Char('-') +
                           CalcularDigitoNossoNumero(t);
        carteira = Campo(t.Carteira, 3);
        especie = QStringLiteral("DM");
        if (!conta.UsoBanco.trimmed().isEmpty()) usoBanco = Campo(conta.UsoBanco, 7);
    }

private:
    static QString nossoNumero(const TgbTitulo& t) {
        return NossoNumeroValidado(t, QStringLiteral("748"), 8);
    }

    // Agency, post and beneficiary code; an account without a beneficiary code uses its number.
    static QString agenciaPostoCedente(const TgbTitulo& t) {
        const auto& conta = t.Cedente.ContaBancaria;
        QString codigo = Campo(t.Cedente.CodigoCedente, 5);
        if (codigo == QLatin1String("00000")) codigo = Campo(conta.NumeroConta, 5);
        return Campo(conta.CodigoAgencia, 4) + Campo(conta.PostoAgencia, 2) + codigo;
    }
};

} // namespace

void RegistrarTgbBanco748(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("748"), RegraDe<TgbBanco748>(QStringLiteral("TgbBanco748")));
}

} // namespace brexa::bankslips::regras
