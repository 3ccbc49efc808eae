#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips::regras {

namespace {

class TgbBanco399 : public ArquivosIndisponiveis<TgbBanco399> {
public:
    static QString codigo() { return QStringLiteral("399"); }
    static QString GetNomeBanco() { return QStringLiteral("HSBC"); }

    static QString CalcularDigitoNossoNumero(const TgbTitulo& t) {
        const QString nn = nossoNumero(t);
        if (t.CobrancaRegistrada != 0) return M11(Campo(nn, 10), 7);
        return M11(nn, 9);
    }

    static QString GetCampoLivreCodigoBarra(const TgbTitulo& t) {
        const auto& conta = t.Cedente.ContaBancaria;
        const QString nn = nossoNumero(t);
        if (t.CobrancaRegistrada != 0)
            return Campo(nn, 10) + M11(Campo(nn, 10), 7) + Campo(conta.CodigoAgencia, 4) + conta637(t) +
                   QStringLiteral("001");
        return Campo(t.Cedente.CodigoCedente, 7) +
               Campo(nn.size() > 3 ? nn.left(nn.size() - 3) : QString(), 13) + Campo(t.DataJuliana, 4) +
               QLatin1Char('2');
    }

    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString&, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        especie.clear();
        if (t.CobrancaRegistrada != 1) return;
        agenciaCodigoCedente =
            Campo(conta.CodigoAgencia, 4) + QLatin1Char('/') +
            (correspondente637(t)
                 ? Campo(conta.NumeroConta, 6) + QLatin1Char('-') + conta.DigitoConta
                 : Campo(conta.NumeroConta, 5) + QLatin1Char('-') + Campo(conta.DigitoConta, 2));
        nossoNumeroTexto = Campo(t.NossoNumero, 10) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        usoBanco = conta.UsoBanco.trimmed();
    }

private:
    // Registered titles hold ten digits; unregistered ones drop their last three in the bar code.
    static QString nossoNumero(const TgbTitulo& t) {
        return NossoNumeroValidado(t, codigo(), t.CobrancaRegistrada != 0 ? 10 : 16);
    }
    static bool correspondente637(const TgbTitulo& t) {
        const auto& conta = t.Cedente.ContaBancaria;
        return conta.BancoCorrespondente == QLatin1String("637") && conta.DigitoConta.size() == 1;
    }
    static QString conta637(const TgbTitulo& t) {
        const auto& conta = t.Cedente.ContaBancaria;
        return correspondente637(t) ? Campo(conta.NumeroConta, 6) + conta.DigitoConta
                                    : Campo(conta.NumeroConta, 5) + Campo(conta.DigitoConta, 2);
    }
};

} // namespace

void RegistrarTgbBanco399(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("399"), RegraDe<TgbBanco399>(QStringLiteral("TgbBanco399")));
}

} // namespace brexa::bankslips::regras
