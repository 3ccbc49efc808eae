#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips::regras {

namespace {

// Double check digit of the 23-digit key: a modulo-10 digit, then a modulo-11 digit over the key
// and the first; a remainder of 1 moves the first digit on and the second is computed again.
QString DigitoDuploChave(const QString& chave) {
    int d1 = Modulo10(chave).toInt();
    for (;;) {
        const int r = R11(chave + QString::number(d1), 7);
        if (r == 1) {
            d1 = (d1 + 1) % 10;
            continue;
        }
        const int d2 = r > 1 ? 11 - r : 0;
        return QString::number(d1) + QString::number(d2);
    }
}

class TgbBanco021 : public ArquivosIndisponiveis<TgbBanco021> {
public:
    static QString codigo() { return QStringLiteral("021"); }
    static QString GetNomeBanco() { return QStringLiteral("BANESTES"); }

    static QString CalcularDigitoNossoNumero(const TgbTitulo& t) {
        const QString nn = Campo(nossoNumero(t), 8);
        const QString d1 = M11(nn, 9);
        return d1 + M11(nn + d1, 10);
    }

    static QString GetCampoLivreCodigoBarra(const TgbTitulo& t) {
        const auto& conta = t.Cedente.ContaBancaria;
        const QString chave = Campo(nossoNumero(t), 8) +
                              Campo(conta.NumeroConta.left(11) + conta.DigitoConta, 11) +
                              QStringLiteral("4021");
        return chave + DigitoDuploChave(chave);
    }

    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        agenciaCodigoCedente = Campo(conta.CodigoAgencia, 4) + QLatin1Char('/') +
                               Campo(t.Cedente.CodigoCedente, 11) + QLatin1Char('-') +
                               t.Cedente.DigitoCodigoCedente;
        nossoNumeroTexto = Campo(t.NossoNumero, 8) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = Campo(t.Carteira, 2);
        especie = QStringLiteral("DM");
        usoBanco = conta.UsoBanco.trimmed();
    }

private:
    static QString nossoNumero(const TgbTitulo& t) { return NossoNumeroValidado(t, codigo(), 8); }
};

} // namespace

void RegistrarTgbBanco021(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("021"), RegraDe<TgbBanco021>(QStringLiteral("TgbBanco021")));
}

} // namespace brexa::bankslips::regras
