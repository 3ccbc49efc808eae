#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips::regras {

namespace {

class TgbBanco275 : public ArquivosIndisponiveis<TgbBanco275> {
public:
    static QString codigo() { return QStringLiteral("275"); }
    static QString GetNomeBanco() { return QStringLiteral("Banco Real S.A."); }

    static QString CalcularDigitoNossoNumero(const TgbTitulo& t) {
        const auto& conta = t.Cedente.ContaBancaria;
        return M10(Campo(nossoNumero(t), 15) + Campo(conta.CodigoAgencia, 4) + Campo(conta.NumeroConta, 7));
    }

    static QString GetCampoLivreCodigoBarra(const TgbTitulo& t) {
        const auto& conta = t.Cedente.ContaBancaria;
        return Campo(conta.CodigoAgencia, 4) + Campo(conta.NumeroConta, 7) + Campo(conta.DigitoConta, 1) +
               Campo(nossoNumero(t), 13);
    }

    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        agenciaCodigoCedente = Campo(conta.CodigoAgencia, 4) + QLatin1Char('/') +
                               Campo(conta.NumeroConta, 7) + QLatin1Char('-') + conta.DigitoConta;
        nossoNumeroTexto = Campo(t.NossoNumero, 15) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = Campo(t.Carteira, 1);
        especie.clear();
        usoBanco = conta.UsoBanco.trimmed();
    }

private:
    static QString nossoNumero(const TgbTitulo& t) { return NossoNumeroValidado(t, codigo(), 13); }
};

} // namespace

void RegistrarTgbBanco275(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("275"), RegraDe<TgbBanco275>(QStringLiteral("TgbBanco275")));
}

} // namespace brexa::bankslips::regras
