// Banks 329 and 457 share the check digit and the free field; they differ in name and print.

#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips::regras {

namespace {

template <const char* Codigo> struct CarteiraNossoNumeroConta : ArquivosSemEfeito {
    static QString CalcularDigitoNossoNumero(const TgbTitulo& t) {
        return DigitoRestoP(R11(Campo(t.Carteira, 2) + Campo(nossoNumero(t), 11), 7));
    }

    static QString GetCampoLivreCodigoBarra(const TgbTitulo& t) {
        const auto& conta = t.Cedente.ContaBancaria;
        return Campo(conta.CodigoAgencia, 4) + Campo(t.Carteira, 2) + Campo(nossoNumero(t), 11) +
               Campo(conta.NumeroConta, 7) + QLatin1Char('0');
    }

    static QString nossoNumero(const TgbTitulo& t) {
        return NossoNumeroValidado(t, QString::fromLatin1(Codigo), 11);
    }
};

constexpr char c329[] = "329";
constexpr char c457[] = "457";

class TgbBanco329 : public CarteiraNossoNumeroConta<c329> {
public:
    static QString GetNomeBanco() { return QStringLiteral("QI SCD"); }
    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        const QString& codigo = t.Cedente.CodigoCedente;
        agenciaCodigoCedente = Campo(conta.CodigoAgencia, 4) + QLatin1Char('/') +
                               Campo(codigo, LarguraMinima7(codigo)) + QLatin1Char('-') +
                               t.Cedente.DigitoCodigoCedente;
        // The eleven digits the bar code carries: a longer text with leading zeros or blanks
        // would print other digits than the bar code's.
        nossoNumeroTexto = Campo(nossoNumero(t), 11) + QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = Campo(t.Carteira, 3);
        especie = QStringLiteral("DM");
        if (!conta.UsoBanco.trimmed().isEmpty()) usoBanco = Campo(conta.UsoBanco, 7);
    }
};

class TgbBanco457 : public CarteiraNossoNumeroConta<c457> {
public:
    static QString GetNomeBanco() { return QStringLiteral("UY3"); }
    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        const QString& codigo = t.Cedente.CodigoCedente;
        agenciaCodigoCedente = Campo(conta.CodigoAgencia, 4) + QLatin1Char('-') + conta.DigitoAgencia +
                               QLatin1Char('/') + Campo(codigo, LarguraMinima7(codigo)) + QLatin1Char('-') +
                               t.Cedente.DigitoCodigoCedente;
        nossoNumeroTexto = Campo(t.Carteira, 2) + QLatin1Char('/') + Campo(t.NossoNumero, 11) +
                           QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = Campo(t.Carteira, 2);
        especie = QStringLiteral("DM");
        usoBanco = conta.UsoBanco;
    }
};

} // namespace

void RegistrarTgbBanco329(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("329"), RegraDe<TgbBanco329>(QStringLiteral("TgbBanco329")));
}

void RegistrarTgbBanco457(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("457"), RegraDe<TgbBanco457>(QStringLiteral("TgbBanco457")));
}

} // namespace brexa::bankslips::regras
