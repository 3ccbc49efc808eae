#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips::regras {

namespace {

// Bradesco serves its own accounts and three kinds of correspondent account, told by the
// correspondent bank code: 320, 422, and 229/707.
class TgbBanco237 : public ArquivosSemEfeito {
public:
    static QString GetNomeBanco() { return QStringLiteral("BRADESCO S.A."); }

    static QString CalcularDigitoNossoNumero(const TgbTitulo& t) {
        const auto& conta = t.Cedente.ContaBancaria;
        const QString nn = nossoNumero(t);
        QString valor;
        if (correspondente(t) == QLatin1String("320"))
            valor = Campo(t.Carteira, 2) + Campo(conta.CodigoAgenciaCorrespondente, 2) + Campo(nn, 9);
        else if (correspondente(t) == QLatin1String("422"))
            valor = Campo(t.Carteira, 2) + anoCorrente(t) + Campo(nn, 8) + M11X(Campo(nn, 8), 9);
        else
            valor = Campo(t.Carteira, 2) + Campo(nn, 11);
        return DigitoRestoP(R11(valor, 7));
    }

    static QString GetCampoLivreCodigoBarra(const TgbTitulo& t) {
        const auto& conta = t.Cedente.ContaBancaria;
        const QString nn = nossoNumero(t);
        const QString& corr = correspondente(t);
        const QString inicio = Campo(conta.CodigoAgencia, 4) + Campo(t.Carteira, 2);
        if (corr == QLatin1String("229") || corr == QLatin1String("707"))
            return inicio + Campo(nn, 11) + Campo(t.Cedente.CodigoCedente, 7) + QLatin1Char('0');
        if (corr == QLatin1String("422"))
            return inicio + anoCorrente(t) + Campo(nn, 8) + M11X(Campo(nn, 8), 9) +
                   Campo(conta.NumeroConta, 7) + QLatin1Char('0');
        return inicio + Campo(nn, 11) + Campo(conta.NumeroConta, 7) + QLatin1Char('0');
    }

    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        const QString& codigo = t.Cedente.CodigoCedente;
        agenciaCodigoCedente = Campo(conta.CodigoAgencia, 4) + QLatin1Char('-') + conta.DigitoAgencia +
                               QLatin1Char('/') + Campo(codigo, LarguraMinima7(codigo)) + QLatin1Char('-') +
                               t.Cedente.DigitoCodigoCedente;
        especie = QStringLiteral("DM");
        const QString& corr = correspondente(t);
        if (corr.trimmed().isEmpty() && conta.NossoNumeroRegraPadrao == 1) {
            // The eleven digits the bar code carries, printed as four and seven.
            const QString numero = Campo(nossoNumero(t), 11);
            nossoNumeroTexto = Campo(t.Carteira, 3) + QLatin1Char('/') + numero.left(4) + QLatin1Char('/') +
                               numero.mid(4) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
            carteira = Campo(t.Carteira, 3);
            if (!conta.UsoBanco.trimmed().isEmpty()) usoBanco = Campo(conta.UsoBanco, 7);
        } else if (corr == QLatin1String("422")) {
            const QString nn = nossoNumero(t);
            nossoNumeroTexto = Campo(t.Carteira, 2) + QLatin1Char('/') + Campo(anoCorrente(t), 2) +
                               Campo(nn, 8) + M11X(nn, 9) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
            carteira = Campo(t.Carteira, 2);
            const QString uso = conta.UsoBanco.trimmed();
            usoBanco = uso.isEmpty() ? QStringLiteral("CIP130") : uso;
        } else {
            nossoNumeroTexto = Campo(t.Carteira, 2) + QLatin1Char('/') + Campo(nossoNumero(t), 11) +
                               QLatin1Char('-') + CalcularDigitoNossoNumero(t);
            carteira = Campo(t.Carteira, 2);
            usoBanco = conta.UsoBanco;
        }
    }

private:
    static const QString& correspondente(const TgbTitulo& t) {
        return t.Cedente.ContaBancaria.BancoCorrespondente;
    }

    // The 422 correspondent numbers its titles within the current year.
    static QString anoCorrente(const TgbTitulo& t) { return YY(t.Relogio()); }

    // Each kind of account holds a nosso número of its own size.
    static QString nossoNumero(const TgbTitulo& t) {
        const QString& corr = correspondente(t);
        const int digitos = corr == QLatin1String("320") ? 9 : corr == QLatin1String("422") ? 8 : 11;
        return NossoNumeroValidado(t, QStringLiteral("237"), digitos);
    }
};

} // namespace

void RegistrarTgbBanco237(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("237"), RegraDe<TgbBanco237>(QStringLiteral("TgbBanco237")));
}

} // namespace brexa::bankslips::regras
