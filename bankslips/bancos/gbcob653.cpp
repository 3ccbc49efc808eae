#include "bankslips/bancos/gbcnab.h"
#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips::regras {

namespace {

class TgbBanco653 {
public:
    static QString GetNomeBanco() { return QStringLiteral("Banco Indusval S. A. - Voiter"); }

    static QString CalcularDigitoNossoNumero(const TgbTitulo& t) { return M10(Campo(nossoNumero(t), 8)); }

    static QString GetCampoLivreCodigoBarra(const TgbTitulo& t) {
        return QStringLiteral("30000") + Campo(nossoNumero(t), 8) + Campo(t.Cedente.CodigoEmpresaBanco, 8) +
               QStringLiteral("0000");
    }

    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        agenciaCodigoCedente = Campo(conta.CodigoAgencia, 4) + QLatin1Char('/') +
                               Campo(t.Cedente.CodigoCedente, 9) + QLatin1Char('-') +
                               t.Cedente.DigitoCodigoCedente;
        nossoNumeroTexto = Campo(t.NossoNumero, 8);
        carteira = Campo(t.Carteira, 3);
        especie = QStringLiteral("DM");
        usoBanco = conta.UsoBanco.trimmed();
    }

    // CNAB 400 remittance and return, laid out as the bank's own.
    static bool GerarRemessa(TgbCobranca& c, QStringList& r) {
        return cnab::GerarRemessa400Padrao(c, r, QStringLiteral("653"), GetNomeBanco());
    }
    static bool LerRetorno(TgbCobranca& c, const QStringList& r) {
        return cnab::LerRetorno400Padrao(c, r, QStringLiteral("653"), GetNomeBanco());
    }

private:
    static QString nossoNumero(const TgbTitulo& t) {
        return NossoNumeroValidado(t, QStringLiteral("653"), 8);
    }
};

} // namespace

void RegistrarTgbBanco653(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("653"), RegraDe<TgbBanco653>(QStringLiteral("TgbBanco653")));
}

} // namespace brexa::bankslips::regras
