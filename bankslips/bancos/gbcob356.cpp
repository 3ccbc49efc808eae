#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips::regras {

namespace {

class TgbBanco356 : public ArquivosIndisponiveis<TgbBanco356> {
public:
    static QString codigo() { return QStringLiteral("356"); }
    static QString GetNomeBanco() { return QStringLiteral("Banco Real ABN AMRO"); }

    static QString CalcularDigitoNossoNumero(const TgbTitulo& t) {
        return M10(Campo(nossoNumero(t), 15) + agenciaConta(t));
    }

    static QString GetCampoLivreCodigoBarra(const TgbTitulo& t) {
        const QString nn = Campo(nossoNumero(t), 13);
        return agenciaConta(t) + M10(nn + agenciaConta(t)) + nn;
    }

    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        agenciaCodigoCedente = Campo(conta.CodigoAgencia, 4) + QLatin1Char('/') +
                               Campo(conta.NumeroConta, 7) + QLatin1Char('-') +
                               M10(Campo(nossoNumero(t), 13) + agenciaConta(t));
        nossoNumeroTexto = Campo(nossoNumero(t), 13);
        carteira = Campo(t.Carteira, 2);
        especie = QStringLiteral("DM");
        usoBanco = conta.UsoBanco.trimmed();
    }

private:
    // The thirteen digits the bar code holds, printed whole with the digit the bar code carries,
    // so the slip and the bar code name the same title.
    static QString nossoNumero(const TgbTitulo& t) { return NossoNumeroValidado(t, codigo(), 13); }
    static QString agenciaConta(const TgbTitulo& t) {
        return Campo(t.Cedente.ContaBancaria.CodigoAgencia, 4) +
               Campo(t.Cedente.ContaBancaria.NumeroConta, 7);
    }
};

} // namespace

void RegistrarTgbBanco356(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("356"), RegraDe<TgbBanco356>(QStringLiteral("TgbBanco356")));
}

} // namespace brexa::bankslips::regras
