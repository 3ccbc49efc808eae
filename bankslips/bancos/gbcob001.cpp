#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips::regras {

namespace {

class TgbBanco001 : public ArquivosIndisponiveis<TgbBanco001> {
public:
    static QString codigo() { return QStringLiteral("001"); }
    static QString GetNomeBanco() { return QStringLiteral("Banco do Brasil SA"); }

    static QString CalcularDigitoNossoNumero(const TgbTitulo& t) {
        return M11(Campo(nossoNumero(t), tamanhoNossoNumero(t)), 9);
    }

    static QString GetCampoLivreCodigoBarra(const TgbTitulo& t) {
        const auto& conta = t.Cedente.ContaBancaria;
        const QString nn = nossoNumero(t);
        if (convenio7(t)) return QStringLiteral("000000") + Campo(nn, 17) + Campo(t.Carteira, 2);
        return Campo(nn, 11) + Campo(conta.CodigoAgencia, 4) + Campo(t.Cedente.CodigoCedente, 8) +
               Campo(t.Carteira, 2);
    }

    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        agenciaCodigoCedente = Campo(conta.CodigoAgencia, 4) + QLatin1Char('-') + conta.DigitoAgencia +
                               QLatin1Char('/') + Campo(t.Cedente.CodigoCedente, 8) + QLatin1Char('-') +
                               t.Cedente.DigitoCodigoCedente;
        nossoNumeroTexto = Campo(t.NossoNumero, tamanhoNossoNumero(t));
        if (conta.ImprimirDigitoBoleto == 1)
            nossoNumeroTexto += QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = Campo(t.Carteira, 2);
        especie = QStringLiteral("DM");
        usoBanco = conta.UsoBanco.trimmed();
    }

private:
    // A seven-character agreement carries the 17-digit nosso número.
    static bool convenio7(const TgbTitulo& t) { return t.Cedente.CodigoConvenio.size() == 7; }
    static int tamanhoNossoNumero(const TgbTitulo& t) { return convenio7(t) ? 17 : 11; }
    static QString nossoNumero(const TgbTitulo& t) {
        return NossoNumeroValidado(t, codigo(), tamanhoNossoNumero(t));
    }
};

} // namespace

void RegistrarTgbBanco001(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("001"), RegraDe<TgbBanco001>(QStringLiteral("TgbBanco001")));
}

} // namespace brexa::bankslips::regras
