#include "bankslips/engine/gbregras.h"

#include "bankslips/bancos/gbregrautil.h"

namespace brexa::bankslips {

namespace {

int indiceCodigo(const QString& codigo) {
    if (codigo.size() != 3 || !SomenteDigitos(codigo)) return -1;
    return codigo.toInt();
}

const TgbRegraBanco* regraOuErro(const QString& codigo, const char* mensagemClasse) {
    const TgbRegraBanco* regra = TgbRegistroBancos::Padrao().Localizar(codigo);
    if (!regra) throw EgbErro(QString::fromUtf8(mensagemClasse).arg(codigo));
    return regra;
}

[[noreturn]] void operacaoAusente(const QString& codigo, const char* mensagem) {
    throw EgbErro(QString::fromUtf8(mensagem).arg(codigo));
}

QString codigoDoTitulo(const TgbTitulo& t) {
    return CodigoDespacho(t.Cedente.ContaBancaria.Banco.Codigo());
}

} // namespace

TgbRegistroBancos& TgbRegistroBancos::Padrao() {
    static TgbRegistroBancos registro = [] {
        using namespace regras;
        TgbRegistroBancos r;
        RegistrarTgbBanco001(r);
        RegistrarTgbBanco004(r);
        RegistrarTgbBanco021(r);
        RegistrarTgbBanco033(r);
        RegistrarTgbBanco104(r);
        RegistrarBancosAgenciaCarteiraConvenio(r);
        RegistrarTgbBanco237(r);
        RegistrarTgbBanco275(r);
        RegistrarTgbBanco329(r);
        RegistrarTgbBanco341(r);
        RegistrarTgbBanco347(r);
        RegistrarTgbBanco356(r);
        RegistrarTgbBanco399(r);
        RegistrarTgbBanco409(r);
        RegistrarTgbBanco422(r);
        RegistrarTgbBanco453(r);
        RegistrarTgbBanco457(r);
        RegistrarTgbBanco479(r);
        RegistrarTgbBanco653(r);
        RegistrarTgbBanco745(r);
        RegistrarTgbBanco748(r);
        RegistrarTgbBanco756(r);
        return r;
    }();
    return registro;
}

void TgbRegistroBancos::Registrar(const QString& codigo, const TgbRegraBanco& regra) {
    const int i = indiceCodigo(codigo);
    if (i < 0)
        throw EgbErro(QStringLiteral("Código de banco inválido para regra de boleto: '%1'").arg(codigo));
    fRegras[i] = regra;
}

const TgbRegraBanco* TgbRegistroBancos::Localizar(const QString& codigo) const {
    const int i = indiceCodigo(codigo);
    if (i < 0 || !fRegras[i]) return nullptr;
    return &*fRegras[i];
}

QStringList TgbRegistroBancos::Codigos() const {
    QStringList codigos;
    for (int i = 0; i < static_cast<int>(fRegras.size()); ++i)
        if (fRegras[i]) codigos << QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
    return codigos;
}

QString CodigoDespacho(const QString& codigo) {
    return FormatarCampo(codigo, 3, false, QLatin1Char('0'));
}

QString DespacharGetNomeBanco(const QString& codigoBanco) {
    const QString codigo = CodigoDespacho(codigoBanco);
    const TgbRegraBanco* regra = regraOuErro(codigo, "O banco %1 não está disponível");
    if (!regra->GetNomeBanco) operacaoAusente(codigo, "O nome do banco %1 não está disponível");
    return regra->GetNomeBanco();
}

QString DespacharCalcularDigitoNossoNumero(const TgbTitulo& ATitulo) {
    const QString codigo = codigoDoTitulo(ATitulo);
    const TgbRegraBanco* regra = regraOuErro(codigo, "Os boletos para o banco %1 não estão disponíveis");
    if (!regra->CalcularDigitoNossoNumero)
        operacaoAusente(codigo, "O cálculo do dígito do nosso número para o banco %1 não está disponível");
    return regra->CalcularDigitoNossoNumero(ATitulo);
}

QString DespacharGetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) {
    const QString codigo = codigoDoTitulo(ATitulo);
    const TgbRegraBanco* regra = regraOuErro(codigo, "Os boletos para o banco %1 não estão disponíveis");
    if (!regra->GetCampoLivreCodigoBarra)
        operacaoAusente(codigo, "A geração de código de barras para títulos do banco %1 não está disponível");
    return regra->GetCampoLivreCodigoBarra(ATitulo);
}

void DespacharFormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                             QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) {
    const TgbRegraBanco* regra = TgbRegistroBancos::Padrao().Localizar(codigoDoTitulo(ATitulo));
    if (!regra || !regra->FormatarBoleto) return;
    regra->FormatarBoleto(ATitulo, AAgenciaCodigoCedente, ANossoNumero, ACarteira, AEspecieDocumento,
                          AUsoBanco);
}

bool DespacharGerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) {
    if (ACobranca.Titulos.Count() == 0)
        throw EgbErro(
            QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    const QString codigo = codigoDoTitulo(ACobranca.Titulos[0]);
    const TgbRegraBanco* regra = regraOuErro(
        codigo, "Processamento de arquivos remessa / retorno para o banco %1 não está disponível");
    if (!regra->GerarRemessa)
        operacaoAusente(codigo, "A geração de arquivo remessa para o banco %1 não está disponível");
    return regra->GerarRemessa(ACobranca, Remessa);
}

bool DespacharLerRetorno(const QString& codigoArquivo, TgbCobranca& ACobranca, const QStringList& Retorno) {
    const TgbRegraBanco* regra = regraOuErro(
        codigoArquivo, "Processamento de arquivos remessa / retorno para o banco %1 não está disponível");
    if (!regra->LerRetorno)
        operacaoAusente(codigoArquivo, "O processamento de arquivo retorno do banco %1 não está disponível");
    return regra->LerRetorno(ACobranca, Retorno);
}

namespace regras {

QString YY(const QDate& d) {
    return QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0'));
}

QString YYMMDD(const QDate& d) {
    return YY(d) + QStringLiteral("%1%2")
                       .arg(d.month(), 2, 10, QLatin1Char('0'))
                       .arg(d.day(), 2, 10, QLatin1Char('0'));
}

QString NossoNumeroValidado(const TgbTitulo& t, const QString& codigoBanco, int digitosMaximos) {
    const QString nn = t.NossoNumero.trimmed();
    if (nn.isEmpty()) throw EgbErro(QStringLiteral("O nosso número do título não foi informado"));
    if (!SomenteDigitos(nn))
        throw EgbErro(QStringLiteral("O nosso número '%1' deve conter somente dígitos").arg(t.NossoNumero));
    qsizetype significativos = nn.size();
    for (qsizetype i = 0; i < nn.size() - 1 && nn.at(i) == QLatin1Char('0'); ++i)
        --significativos;
    if (significativos > digitosMaximos)
        throw EgbErro(QStringLiteral("O nosso número '%1' tem mais de %2 dígitos, o máximo para o banco %3")
                          .arg(t.NossoNumero)
                          .arg(digitosMaximos)
                          .arg(codigoBanco));
    return nn;
}

void RemessaIndisponivel(const QString& codigo, const QString& nome) {
    throw EgbErro(QStringLiteral("Geração de arquivo remessa não está disponível para o banco %1 - %2")
                      .arg(codigo, nome));
}

void RetornoIndisponivel(const QString& codigo, const QString& nome) {
    throw EgbErro(QStringLiteral("Processamento de arquivo retorno não está disponível para o banco %1 - %2")
                      .arg(codigo, nome));
}

} // namespace regras

} // namespace brexa::bankslips
