#include "bankslips/bancos/gbcnab.h"
#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips::regras {

namespace {

class TgbBanco341 {
public:
    static QString GetNomeBanco() { return QStringLiteral("Banco Itaú S.A."); }

    static QString CalcularDigitoNossoNumero(const TgbTitulo& t) {
        const auto& conta = t.Cedente.ContaBancaria;
        return M10(Campo(conta.CodigoAgencia, 4) + Campo(conta.NumeroConta, 5) + Campo(t.Carteira, 3) +
                   Campo(nossoNumero(t), 8));
    }

    static QString GetCampoLivreCodigoBarra(const TgbTitulo& t) {
        const auto& conta = t.Cedente.ContaBancaria;
        const QString agenciaConta = Campo(conta.CodigoAgencia, 4) + Campo(conta.NumeroConta, 5);
        return Campo(t.Carteira, 3) + Campo(nossoNumero(t), 8) + CalcularDigitoNossoNumero(t) + agenciaConta +
               M10(agenciaConta) + QStringLiteral("000");
    }

    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        agenciaCodigoCedente = Campo(conta.CodigoAgencia, 4) + QLatin1Char('/') +
                               Campo(t.Cedente.CodigoCedente, 5) + QLatin1Char('-') +
                               t.Cedente.DigitoCodigoCedente;
        nossoNumeroTexto = Campo(t.Carteira, 3) + QLatin1Char('/') + Campo(t.NossoNumero, 8) +
                           QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = Campo(t.Carteira, 3);
        especie = QStringLiteral("DM");
        usoBanco = conta.UsoBanco.trimmed();
    }

    // CNAB 400 remittance and return, laid out as the bank's own.
    static bool GerarRemessa(TgbCobranca& c, QStringList& r) {
        return cnab::GerarRemessa400Padrao(c, r, QStringLiteral("341"), GetNomeBanco());
    }
    static bool LerRetorno(TgbCobranca& c, const QStringList& r) {
        return cnab::LerRetorno400Padrao(c, r, QStringLiteral("341"), GetNomeBanco());
    }

private:
    static QString nossoNumero(const TgbTitulo& t) {
        return NossoNumeroValidado(t, QStringLiteral("341"), 8);
    }
};

} // namespace

void RegistrarTgbBanco341(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("341"), RegraDe<TgbBanco341>(QStringLiteral("TgbBanco341")));
}

} // namespace brexa::bankslips::regras
