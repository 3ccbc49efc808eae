#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips::regras {

namespace {

class TgbBanco745 : public ArquivosIndisponiveis<TgbBanco745> {
public:
    static QString codigo() { return QStringLiteral("745"); }
    static QString GetNomeBanco() { return QStringLiteral("CITIBANK"); }

    static QString CalcularDigitoNossoNumero(const TgbTitulo& t) {
        return Modulo11Base9(Campo(nossoNumero(t), 11));
    }

    static QString GetCampoLivreCodigoBarra(const TgbTitulo& t) {
        return QLatin1Char('3') + Campo(t.Carteira, 3) + Campo(t.Cedente.CodigoConvenio.trimmed(), 9) +
               Campo(nossoNumero(t), 11) + CalcularDigitoNossoNumero(t);
    }

    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString&, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        agenciaCodigoCedente =
            Campo(conta.CodigoAgencia, 4) + QLatin1Char('/') + Campo(t.Cedente.CodigoConvenio.trimmed(), 9);
        nossoNumeroTexto = Campo(nossoNumero(t), 11) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        if (t.EspecieDocumento == edDuplicataMercantil)
            especie = QStringLiteral("DM");
        else if (t.EspecieDocumento == edDuplicataMercantialIndicacao)
            especie = QStringLiteral("DMI");
        usoBanco = conta.UsoBanco.trimmed();
    }

private:
    // The eleven digits the bar code holds, printed whole, so the slip and the bar code name the
    // same title.
    static QString nossoNumero(const TgbTitulo& t) { return NossoNumeroValidado(t, codigo(), 11); }
};

} // namespace

void RegistrarTgbBanco745(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("745"), RegraDe<TgbBanco745>(QStringLiteral("TgbBanco745")));
}

} // namespace brexa::bankslips::regras
