#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips::regras {

namespace {

class TgbBanco004 : public ArquivosIndisponiveis<TgbBanco004> {
public:
    static QString codigo() { return QStringLiteral("004"); }
    static QString GetNomeBanco() { return QStringLiteral("BANCO DO NORDESTE"); }

    static QString CalcularDigitoNossoNumero(const TgbTitulo& t) { return M11(Campo(nossoNumero(t), 7), 9); }

    static QString GetCampoLivreCodigoBarra(const TgbTitulo& t) {
        const auto& conta = t.Cedente.ContaBancaria;
        return Campo(conta.CodigoAgencia, 4) + Campo(conta.NumeroConta, 7) + Campo(conta.DigitoConta, 1) +
               Campo(nossoNumero(t), 7) + Campo(CalcularDigitoNossoNumero(t), 1) + Campo(t.Carteira, 2) +
               QStringLiteral("000");
    }

    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        agenciaCodigoCedente = Campo(conta.CodigoAgencia, 4) + QLatin1Char('-') + conta.DigitoAgencia +
                               QLatin1Char('/') + Campo(t.Cedente.CodigoCedente, 7) + QLatin1Char('-') +
                               t.Cedente.DigitoCodigoCedente;
        nossoNumeroTexto = Campo(t.NossoNumero, 7) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = Campo(t.Carteira, 2);
        especie = QStringLiteral("DM");
        usoBanco = conta.UsoBanco.trimmed();
    }

private:
    static QString nossoNumero(const TgbTitulo& t) { return NossoNumeroValidado(t, codigo(), 7); }
};

} // namespace

void RegistrarTgbBanco004(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("004"), RegraDe<TgbBanco004>(QStringLiteral("TgbBanco004")));
}

} // namespace brexa::bankslips::regras
