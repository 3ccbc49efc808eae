// Banks 212, 224, 246, 604, 643 and 707 share the check digit and the free field (agency,
// wallet, agreement, nosso número); they differ in name and in the printed texts.

#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips::regras {

namespace {

template <const char* Codigo> struct AgenciaCarteiraConvenio {
    static QString codigo() { return QString::fromLatin1(Codigo); }

    static QString CalcularDigitoNossoNumero(const TgbTitulo& t) {
        return M10(Campo(t.Cedente.ContaBancaria.CodigoAgencia, 4) + Campo(t.Carteira, 3) +
                   Campo(NossoNumeroValidado(t, codigo(), 10), 10));
    }

    static QString GetCampoLivreCodigoBarra(const TgbTitulo& t) {
        return Campo(t.Cedente.ContaBancaria.CodigoAgencia, 4) + Campo(t.Carteira, 3) +
               Campo(t.Cedente.CodigoConvenio, 7) + Campo(NossoNumeroValidado(t, codigo(), 10), 10) +
               CalcularDigitoNossoNumero(t);
    }

    // Agency and digit, wallet, nosso número: "00015/009/0000012345-6".
    static QString NossoNumeroAgenciaDigito(const TgbTitulo& t) {
        const auto& conta = t.Cedente.ContaBancaria;
        return Campo(conta.CodigoAgencia, 4) + Campo(conta.DigitoAgencia, 1) + QLatin1Char('/') +
               Campo(t.Carteira, 3) + QLatin1Char('/') + Campo(t.NossoNumero, 10) + QLatin1Char('-') +
               CalcularDigitoNossoNumero(t);
    }
};

constexpr char c212[] = "212";
constexpr char c224[] = "224";
constexpr char c246[] = "246";
constexpr char c604[] = "604";
constexpr char c643[] = "643";
constexpr char c707[] = "707";

class TgbBanco212 : public AgenciaCarteiraConvenio<c212>, public ArquivosIndisponiveis<TgbBanco212> {
public:
    static QString GetNomeBanco() { return QStringLiteral(" Banco Original S/A"); }
    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        agenciaCodigoCedente = Campo(conta.CodigoAgencia, 5) + QLatin1Char('/') +
                               Campo(t.Cedente.CodigoCedente, 8) + t.Cedente.DigitoCodigoCedente;
        nossoNumeroTexto = NossoNumeroAgenciaDigito(t);
        carteira = Campo(t.Carteira, 3);
        especie = QStringLiteral("DM");
        usoBanco = conta.UsoBanco.trimmed();
    }
};

class TgbBanco224 : public AgenciaCarteiraConvenio<c224>, public ArquivosSemEfeito {
public:
    static QString GetNomeBanco() { return QStringLiteral("BANCO FIBRA"); }
    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        agenciaCodigoCedente = Campo(conta.CodigoAgencia, 4) + QLatin1Char('/') +
                               Campo(t.Cedente.CodigoCedente, 9) + t.Cedente.DigitoCodigoCedente;
        nossoNumeroTexto = Campo(conta.CodigoAgencia, 4) + QLatin1Char('/') + Campo(t.Carteira, 3) +
                           QLatin1Char('/') + Campo(t.NossoNumero, 10) + QLatin1Char('-') +
                           CalcularDigitoNossoNumero(t);
        carteira = Campo(t.Carteira, 3);
        especie = QStringLiteral("DM");
        usoBanco = conta.UsoBanco;
    }
};

class TgbBanco246 : public AgenciaCarteiraConvenio<c246>, public ArquivosIndisponiveis<TgbBanco246> {
public:
    static QString GetNomeBanco() { return QStringLiteral("ABC do Brasil"); }
    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        TgbBanco212::FormatarBoleto(t, agenciaCodigoCedente, nossoNumeroTexto, carteira, especie, usoBanco);
    }
};

class TgbBanco604 : public AgenciaCarteiraConvenio<c604>, public ArquivosIndisponiveis<TgbBanco604> {
public:
    static QString GetNomeBanco() { return QStringLiteral("BANCO INDUSTRIAL DO BRASIL"); }
    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        agenciaCodigoCedente = Campo(conta.CodigoAgencia, 4) + Campo(conta.DigitoAgencia, 1) +
                               QLatin1Char('/') + Campo(t.Cedente.CodigoCedente, 8) +
                               Campo(t.Cedente.DigitoCodigoCedente, 1);
        nossoNumeroTexto = NossoNumeroAgenciaDigito(t);
        carteira = Campo(t.Carteira, 3);
        especie = QStringLiteral("DM");
        usoBanco = conta.UsoBanco.trimmed();
    }
};

class TgbBanco643 : public AgenciaCarteiraConvenio<c643>, public ArquivosIndisponiveis<TgbBanco643> {
public:
    static QString GetNomeBanco() { return QStringLiteral("Banco Pine S/A"); }
    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        agenciaCodigoCedente =
            Campo(conta.CodigoAgencia, 4) + QLatin1Char('/') + Campo(t.Cedente.CodigoCedente, 7);
        nossoNumeroTexto = Campo(conta.CodigoAgencia, 4) + QLatin1Char('/') + Campo(t.Carteira, 3) +
                           QLatin1Char('/') + Campo(t.NossoNumero, 10) + CalcularDigitoNossoNumero(t);
        carteira = Campo(t.Carteira, 3);
        especie = QStringLiteral("DM");
        usoBanco = conta.UsoBanco;
    }
};

class TgbBanco707 : public AgenciaCarteiraConvenio<c707>, public ArquivosSemEfeito {
public:
    static QString GetNomeBanco() { return QStringLiteral("DAYCOVAL"); }
    static void FormatarBoleto(const TgbTitulo& t, QString& agenciaCodigoCedente, QString& nossoNumeroTexto,
                               QString& carteira, QString& especie, QString& usoBanco) {
        const auto& conta = t.Cedente.ContaBancaria;
        agenciaCodigoCedente = Campo(conta.CodigoAgencia, 4) + QLatin1Char('-') + conta.DigitoAgencia +
                               QLatin1Char('/') + Campo(t.Cedente.CodigoCedente, 7) + QLatin1Char('-') +
                               t.Cedente.DigitoCodigoCedente;
        nossoNumeroTexto = Campo(conta.CodigoAgencia, 4) + conta.DigitoAgencia + QLatin1Char('/') +
                           Campo(t.Carteira, 3) + QLatin1Char('/') + Campo(t.NossoNumero, 10) +
                           QLatin1Char('-') + CalcularDigitoNossoNumero(t);
        carteira = Campo(t.Carteira, 3);
        especie = QStringLiteral("DM");
        usoBanco = conta.UsoBanco;
    }
};

} // namespace

void RegistrarBancosAgenciaCarteiraConvenio(TgbRegistroBancos& r) {
    r.Registrar(QStringLiteral("212"), RegraDe<TgbBanco212>(QStringLiteral("TgbBanco212")));
    r.Registrar(QStringLiteral("224"), RegraDe<TgbBanco224>(QStringLiteral("TgbBanco224")));
    r.Registrar(QStringLiteral("246"), RegraDe<TgbBanco246>(QStringLiteral("TgbBanco246")));
    r.Registrar(QStringLiteral("604"), RegraDe<TgbBanco604>(QStringLiteral("TgbBanco604")));
    r.Registrar(QStringLiteral("643"), RegraDe<TgbBanco643>(QStringLiteral("TgbBanco643")));
    r.Registrar(QStringLiteral("707"), RegraDe<TgbBanco707>(QStringLiteral("TgbBanco707")));
}

} // namespace brexa::bankslips::regras
