/*
 * Talks to the outside slip registration service over HTTP: registers titles, asks for their slips
 * as PDF and records the results in the database. The service settings come from the installation
 * into a process-wide environment (AmbientePlugBoletoAtual). Every client is created from its
 * Configuracao, and its Espera hook can replace the real sleep. ClientePlugBoleto adds basic
 * authentication and the service's identification headers to every request. Registration posts one
 * title per request and writes the returned integration id on the title. Printing checks each
 * slip's situation, posts a print request, waits, then fetches the PDF by the returned protocol.
 */
#include "bankslips/registro/UPlugBoleto.h"

#include "DataModule_Library.h"
#include "bankslips/engine/gbrotinas.h"
#include "db/dataset.h"
#include "db/errors.h"
#include "db/field.h"
#include "db/param.h"
#include "db/query.h"
#include "dialogs/Messages.h"
#include "system/PastaTemporariaPrivada.h"
#include "system/Shell.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTextEdit>
#include <QThread>
#include <QUrlQuery>

namespace brexa::bankslips {

namespace {


// The path that every request appends to. A function-local static is built once, on first use.
const QString& caminhoBoletos() {
    static const QString c = QStringLiteral("/api/v1/boletos");
    return c;
}

// Any parse error raises EgbErro carrying the parser's message, so callers never work on a partial
// document.
QJsonDocument jsonDe(const QByteArray& resposta) {
    QJsonParseError erro;
    const QJsonDocument d = QJsonDocument::fromJson(resposta, &erro);
    if (erro.error != QJsonParseError::NoError)
        throw EgbErro(QCoreApplication::translate("PlugBoleto", "A resposta do serviço de boletos não é um JSON válido: %1").arg(erro.errorString()));
    return d;
}

// Every helper that finds an expected field missing or of the wrong JSON kind raises through here,
// with the field's path in the message.
[[noreturn]] void campoAusente(const char* campo) {
    throw EgbErro(QCoreApplication::translate("PlugBoleto", "A resposta do serviço de boletos não traz o campo %1").arg(QString::fromLatin1(campo)));
}

QJsonObject objetoDados(const QByteArray& resposta) {
    // A top-level array or scalar yields an empty object from object(), so it fails as a missing
    // _dados.
    const QJsonValue dados = jsonDe(resposta).object().value(QStringLiteral("_dados"));
    if (!dados.isObject()) campoAusente("_dados");
    return dados.toObject();
}

QJsonArray arraySucesso(const QByteArray& resposta) {
    // In registration and print answers _dados is an object. Only query answers carry _dados as an
    // array.
    const QJsonValue v = objetoDados(resposta).value(QStringLiteral("_sucesso"));
    if (!v.isArray()) campoAusente("_dados._sucesso");
    return v.toArray();
}

QUrl urlCom(const QUrl& base, const QString& caminho) {
    // setPath replaces the whole path, so any path written in the configured address is dropped.
    // Scheme, host and port are kept.
    QUrl u = base;
    u.setPath(caminho);
    return u;
}

// The query path with its parameter; the ids were checked, and are still encoded.
QUrl urlConsulta(const QUrl& base, const QString& parametro, const QStringList& ids) {
    QUrl u = urlCom(base, caminhoBoletos());
    QStringList codificados;
    for (const QString& id : ids)
        codificados << QString::fromLatin1(QUrl::toPercentEncoding(id));
    // Each id is percent-encoded and the ids are joined by commas. StrictMode takes the already
    // encoded text as it is. For example, ids a1 and b2 give ?IdIntegracao=a1,b2.
    u.setQuery(parametro + QLatin1Char('=') + codificados.join(QLatin1Char(',')), QUrl::StrictMode);
    return u;
}

void exigeResposta(const integrations::RespostaJson& r) {
    // Only an exchange that got no answer raises here. HTTP error statuses are left to the
    // callers.
    if (!r.respondeu()) throw EgbErro(r.mensagemFalha);
}

QJsonArray dadosDaConsulta(const integrations::RespostaJson& r) {
    exigeResposta(r);
    const QJsonValue v = jsonDe(r.corpo).object().value(QStringLiteral("_dados"));
    if (!v.isArray()) campoAusente("_dados");
    return v.toArray();
}

bool ehPdf(const integrations::RespostaJson& r) {
    // Counts only a 200 whose body starts with the PDF signature. An error page or a not-ready
    // answer is not taken for the slip.
    return r.respondeu() && r.status == 200 && r.corpo.startsWith("%PDF-");
}

// An environment with Espera set takes over the wait, so the real sleep runs only without that
// hook.
void espera(int ms) {
    auto& a = AmbientePlugBoletoAtual();
    if (a.Espera)
        a.Espera(ms);
    else
        QThread::msleep(ulong(ms));
}

QString textoColuna(db::DataSet& d, const char* coluna) {
    return d.fieldByName(QString::fromLatin1(coluna)).asString();
}

} // namespace

ConfiguracaoPlugBoleto ConfiguracaoPlugBoleto::DaInstalacao() {
    // A missing setting reads as the given default. Every default here is empty text, so an unset
    // address becomes an empty QUrl.
    ConfiguracaoPlugBoleto c;
    auto ler = [](const char* chave, const char* padrao) {
        const QVariant v = core::TDataModule_Library::installationSetting(QString::fromLatin1(chave));
        return v.isValid() ? v.toString() : QString::fromLatin1(padrao);
    };
    c.CnpjSH = ler("PlugBoleto/CnpjSH", "");
    c.TokenSH = ler("PlugBoleto/TokenSH", "");
    // The service's test environment is what an installation starts with; its addresses are
    // written in the settings, not in the program.
    c.EnderecoApi = QUrl(ler("PlugBoleto/EnderecoApi", ""));
    c.EnderecoImpressao = QUrl(ler("PlugBoleto/EnderecoImpressao", ""));
    return c;
}

AmbientePlugBoleto& AmbientePlugBoletoAtual() {
    // A function-local static shared by every caller in the process. The configuration must be in
    // it before any client is created.
    static AmbientePlugBoleto a;
    return a;
}

ClientePlugBoleto::ClientePlugBoleto(const ConfiguracaoPlugBoleto& configuracao, const QString& cnpjCedente)
    : m_config(configuracao), m_cnpjCedente(cnpjCedente) {}

// Every request asks for basic authentication and sends the JSON content type plus the three
// identification headers. Header values go through toLatin1.
integrations::RespostaJson ClientePlugBoleto::envia(const QByteArray& metodo, const QUrl& url,
                                                    const QByteArray& corpo) const {
    integrations::PedidoJson p;
    p.metodo = metodo;
    p.url = url;
    p.corpo = corpo;
    p.autenticacao = integrations::PedidoJson::Autenticacao::Basica;
    p.cabecalhos << qMakePair(QByteArray("Content-Type"), QByteArray("application/json"))
                 << qMakePair(QByteArray("cnpj-sh"), m_config.CnpjSH.toLatin1())
                 << qMakePair(QByteArray("token-sh"), m_config.TokenSH.toLatin1())
                 << qMakePair(QByteArray("cnpj-cedente"), m_cnpjCedente.toLatin1());
    return m_http.envia(p);
}

integrations::RespostaJson ClientePlugBoleto::Get(const QUrl& url) const {
    return envia("GET", url, QByteArray());
}

integrations::RespostaJson ClientePlugBoleto::Post(const QUrl& url, const QByteArray& corpo) const {
    return envia("POST", url, corpo);
}

std::unique_ptr<ClientePlugBoleto> CriaClienteHTTPPlugBoleto(const QString& cnpjCedente) {
    // The configuration is read from the environment at each call, so a client follows the
    // settings current when it is created.
    return std::make_unique<ClientePlugBoleto>(AmbientePlugBoletoAtual().Configuracao, cnpjCedente);
}

QString SituacaoInclusao(const QByteArray& resposta) {
    // An empty success list means the title was not registered, whatever the failure list holds.
    return arraySucesso(resposta).isEmpty() ? QStringLiteral("ERRO") : QStringLiteral("SUCESSO");
}

QString IdIntegracaoIncluido(const QByteArray& resposta) {
    const QJsonArray s = arraySucesso(resposta);
    // Only the first success entry is read, since each registration posts a single title. A
    // missing or non-string id raises.
    const QJsonValue id = s.isEmpty() ? QJsonValue() : s.at(0).toObject().value(QStringLiteral("idintegracao"));
    if (!id.isString()) campoAusente("_dados._sucesso[0].idintegracao");
    return id.toString();
}

QString ErrosInclusao(const QByteArray& resposta) {
    // The text comes from the first failure entry's _erro.erros. An object or array is written as
    // compact JSON with its braces then removed, so {"campo":"x"} becomes "campo":"x"; a scalar
    // goes as its text. A missing value raises.
    const QJsonArray falha = objetoDados(resposta).value(QStringLiteral("_falha")).toArray();
    const QJsonValue erros =
        falha.isEmpty() ? QJsonValue() : falha.at(0).toObject().value(QStringLiteral("_erro")).toObject().value(QStringLiteral("erros"));
    if (erros.isUndefined() || erros.isNull()) campoAusente("_dados._falha[0]._erro.erros");
    QString texto = erros.isObject()  ? QString::fromUtf8(QJsonDocument(erros.toObject()).toJson(QJsonDocument::Compact))
                    : erros.isArray() ? QString::fromUtf8(QJsonDocument(erros.toArray()).toJson(QJsonDocument::Compact))
                                      : erros.toVariant().toString();
    return texto.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
}

QString ProtocoloImpressao(const QByteArray& resposta) {
    const QJsonValue p = objetoDados(resposta).value(QStringLiteral("protocolo"));
    // The protocol must be a string. It is later checked by IdIntegracaoValido before it goes into
    // a URL path.
    if (!p.isString()) campoAusente("_dados.protocolo");
    return p.toString();
}

bool SituacaoImprimivel(const QString& situacao) {
    // The comparison ignores case. Any situation other than FALHA, SALVO and REJEITADO counts as
    // printable, empty text included.
    const QString s = situacao.toUpper();
    return s != QLatin1String("FALHA") && s != QLatin1String("SALVO") && s != QLatin1String("REJEITADO");
}

bool IdIntegracaoValido(const QString& id) {
    // Accepts 1 to 60 ASCII letters, digits, '-' and '_'. Ids and protocols go into URL queries
    // and paths, so "abc_12" passes and "a/b" or "é1" fails.
    if (id.isEmpty() || id.size() > 60) return false;
    for (const QChar c : id) {
        const bool ok = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                        (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('_');
        if (!ok) return false;
    }
    return true;
}

void AdicionaLinhaLogPlugBoleto(QTextEdit* log, const QString& texto, const QColor& cor) {
    if (!log) return;
    // Writing at the end keeps new lines after the old ones whatever the cursor held. Black text
    // is written in normal weight and any other colour in bold.
    log->moveCursor(QTextCursor::End);
    log->setTextColor(cor);
    log->setFontWeight(cor == QColor(Qt::black) || cor.rgb() == 0xff000000 ? QFont::Normal : QFont::Bold);
    // Each line is appended as its own paragraph, with CR removed, so CRLF text does not leave
    // stray characters.
    for (const QString& linha : texto.split(QLatin1Char('\n')))
        log->append(QString(linha).remove(QLatin1Char('\r')));
    if (log->isVisible()) log->setFocus();
}

void GravaIntegracaoTitulo(const QString& id, qint64 titulo, const QString& tipoRemessa) {
    // Stores the integration id together with the account's remittance type. A missing title
    // updates no row and raises nothing here.
    db::Query q;
    q.setSQL(QStringLiteral("UPDATE BREXA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = :ID, "
                            "TIPO_REMESSA = :TIPO_REMESSA WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"));
    q.paramByName(QStringLiteral("ID")).setAsString(id);
    q.paramByName(QStringLiteral("TIPO_REMESSA")).setAsString(tipoRemessa);
    q.paramByName(QStringLiteral("TITULO")).setAsInteger(titulo);
    q.execSQL();
}

QString TipoRemessaConta(qint64 conta) {
    db::Query q;
    q.setSQL(QStringLiteral("SELECT TIPO_REMESSA FROM BREXA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA"));
    q.paramByName(QStringLiteral("CONTA")).setAsInteger(conta);
    q.open();
    // An account that is not found gives empty text, which is then stored as the remittance type.
    return q.isEmpty() ? QString() : q.field(0).asString();
}

bool TituloSemBoletoArmazenado(qint64 titulo) {
    db::Query q;
    q.setSQL(QStringLiteral("SELECT COUNT(*) FROM BREXA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"));
    q.paramByName(QStringLiteral("TITULO")).setAsInteger(titulo);
    q.open();
    // COUNT(*) always returns one row, so the field can be read without checking for an empty
    // result.
    return q.field(0).asInteger() == 0;
}

QString CnpjEmpresaTitulo(qint64 titulo) {
    db::Query q;
    q.setSQL(QStringLiteral("SELECT E.CGC FROM BREXA_FIN.TITULO_RECEBER T "
                            "JOIN BREXA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA "
                            "WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO"));
    q.paramByName(QStringLiteral("TITULO")).setAsInteger(titulo);
    q.open();
    // Keeps digits only, so "12.345.678/0001-99" gives "12345678000190". A title or company that
    // is not found gives empty text.
    QString digitos;
    if (!q.isEmpty())
        for (const QChar c : q.field(0).asString())
            if (c.isDigit()) digitos += c;
    return digitos;
}

void GravaBoletoImpresso(const TDadosBoleto& dados, const QString& origem, const QString& justificativa) {
    try {
        // The origin is stored as a letter: FINANCEIRO gives M, GESTAO_VENDAS gives A, and any
        // other origin gives an empty letter and no justification.
        const QString letra = origem == QLatin1String("FINANCEIRO")      ? QStringLiteral("M")
                              : origem == QLatin1String("GESTAO_VENDAS") ? QStringLiteral("A")
                                                                         : QString();
        db::Query q;
        q.setSQL(QStringLiteral(
            "INSERT INTO BREXA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, "
            "NOME_ARQUIVO, BOLETO_IMPRESSO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO, JUSTIFICATIVA) "
            "VALUES (NEXTVAL('BREXA_FIN.SQ_TITULO_RECEBER_BOLETO'), :TITULO, :NOME_ARQUIVO, :BOLETO, CURRENT_USER, "
            "BREXA.SYSDATE(), :ORIGEM, :VALOR, :JUSTIFICATIVA)"));
        q.paramByName(QStringLiteral("TITULO")).setAsInteger(qint64(dados.sequencialTitulo));
        q.paramByName(QStringLiteral("NOME_ARQUIVO")).setAsString(dados.nomeArquivo);
        q.paramByName(QStringLiteral("BOLETO")).setAsBlob(dados.arquivoBoleto);
        q.paramByName(QStringLiteral("ORIGEM")).setAsString(letra);
        q.paramByName(QStringLiteral("VALOR")).setAsDecimal(dados.valorBoleto);
        q.paramByName(QStringLiteral("JUSTIFICATIVA")).setAsString(letra.isEmpty() ? QString() : justificativa);
        q.execSQL();
    } catch (const db::DatabaseError& e) {
        ShowMessage(QString::fromUtf8(e.what()));
    }
}

// Builds the JSON of every title first; that pass leaves the dataset after its last row. It then
// rewinds and walks the rows in step with the array elements. This relies on one element per row
// in the same order, so the rows must not change in between.
void RegistraBoletosPlugBoleto(db::DataSet* titulos, db::DataSet* observacao, QTextEdit* log) {
    if (!titulos) return;
    const QByteArray json = GeraJSONBoletos(titulos, MapeamentoBoletoJSON(), observacao).toLatin1();
    const QJsonArray elementos = jsonDe(json).array();
    QStringList erros, sucessos;
    auto mostraLog = [&] {
        if (!log) return;
        if (!erros.isEmpty()) AdicionaLinhaLogPlugBoleto(log, erros.join(QLatin1Char('\n')), QColor(255, 0, 0));
        if (!sucessos.isEmpty()) AdicionaLinhaLogPlugBoleto(log, sucessos.join(QLatin1Char('\n')), QColor(0, 128, 0));
    };
    titulos->first();
    try {
        for (const QJsonValue& elemento : elementos) {
            const QString nossoNumero = textoColuna(*titulos, "NUMERO_TITULO_BANCO");
            const qint64 titulo = titulos->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asInteger();
            // The beneficiary named to the service is the title's own company.
            const QString cnpj = CnpjEmpresaTitulo(titulo);
            // Without a CNPJ no request is made, but the row still advances so the next element
            // meets its own title.
            if (cnpj.isEmpty()) {
                erros << QCoreApplication::translate("PlugBoleto", "Boleto com título nosso número %1 não foi incluído. A empresa do título não tem CNPJ.")
                             .arg(nossoNumero);
                titulos->next();
                continue;
            }
            // Each title gets its own client, because the beneficiary header carries that title's
            // company.
            const auto cliente = CriaClienteHTTPPlugBoleto(cnpj);
            // The writer's \uXXXX escapes stay: ASCII-only JSON is the same bytes in any code page.
            const QByteArray corpo =
                "[" + JsonSoAscii(QJsonDocument(elemento.toObject()).toJson(QJsonDocument::Compact)) + "]";
            const integrations::RespostaJson r =
                cliente->Post(urlCom(cliente->Configuracao().EnderecoApi, caminhoBoletos() + QStringLiteral("/lote")), corpo);
            // No answer at all raises, and the catch below still writes the collected lines to the
            // log.
            exigeResposta(r);
            if (r.status == 200) {
                if (SituacaoInclusao(r.corpo) == QLatin1String("ERRO")) {
                    erros << QCoreApplication::translate("PlugBoleto", "Ocorreu um erro:") + ErrosInclusao(r.corpo);
                } else {
                    const QString id = IdIntegracaoIncluido(r.corpo);
                    // Only an id that passes the check is stored, so a later query or print URL
                    // never carries other characters.
                    if (!IdIntegracaoValido(id)) {
                        erros << QCoreApplication::translate("PlugBoleto", "Boleto com título nosso número %1 não foi incluído. O serviço devolveu uma "
                                        "identificação inválida.")
                                     .arg(nossoNumero);
                    } else {
                        sucessos << QCoreApplication::translate("PlugBoleto", "Boleto com título nosso número %1 foi incluído.").arg(nossoNumero);
                        // The remittance type comes from the title's default account and is stored
                        // with the id.
                        const QString tipo = TipoRemessaConta(
                            titulos->fieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).asInteger());
                        GravaIntegracaoTitulo(id, titulo, tipo);
                    }
                }
            } else if (r.status == 400) {
                // With a log the failure goes to it as two lines, and without one an error dialog
                // is shown. In both cases the warning dialog that follows is shown as well.
                if (log)
                    erros << QCoreApplication::translate("PlugBoleto", "Boleto com o título nosso número %1 não foi incluído. ").arg(nossoNumero)
                          << QCoreApplication::translate("PlugBoleto", "Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente "
                                    "Convenio Número. Campos Obrigatórios. ");
                else
                    MessageDlg(QCoreApplication::translate("PlugBoleto", "HTTP/1.1 400 Bad Request"), MsgDlgType::Error, MsgDlgBtn::OK);
                MessageDlg(QCoreApplication::translate("PlugBoleto", " Boleto %1 não Gerado, Verifique os campos Cedente Conta Número, Cedente Código "
                                  "Banco e/ou Cedente Convenio Número. Campos Obrigatórios.")
                               .arg(nossoNumero),
                           MsgDlgType::Warning, MsgDlgBtn::OK);
            } else if (r.status == 403) {
                if (log)
                    erros << QCoreApplication::translate("PlugBoleto", "Boleto com título nosso número %1 não foi incluído. ").arg(nossoNumero)
                          << QCoreApplication::translate("PlugBoleto", "Número do Banco, Conta e/ou Dígito Verificador Inválidos. ");
                else
                    MessageDlg(QCoreApplication::translate("PlugBoleto", " Boleto %1 não Gerado, Número do Banco, Conta e/ou Dígito Verificador "
                                      "Inválidos. ")
                                   .arg(nossoNumero),
                               MsgDlgType::Warning, MsgDlgBtn::OK);
            } else {
                // Any other answer is a title not registered: said, never dropped.
                erros << QCoreApplication::translate("PlugBoleto", "Boleto com título nosso número %1 não foi incluído. O serviço respondeu HTTP %2.")
                             .arg(nossoNumero)
                             .arg(r.status);
            }
            // Every branch except the CNPJ skip reaches this advance, which keeps the rows in step
            // with the elements.
            titulos->next();
        }
    } catch (...) {
        // Any exception still shows the lines collected so far before it propagates.
        mostraLog();
        throw;
    }
    mostraLog();
}

void ImprimeBoletoPlugBoleto(db::DataSet* titulos, const QString& origem, const QString& modo,
                             const QString& justificativa) {
    if (!titulos) return;
    const ConfiguracaoPlugBoleto& config = AmbientePlugBoletoAtual().Configuracao;
    // Each title is handled on its own: query its situation, post a print request, wait, fetch the
    // PDF and possibly store it.
    for (titulos->first(); !titulos->eof(); titulos->next()) {
        const db::Field& campoId = titulos->fieldByName(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"));
        // Titles never registered have no id and are skipped silently.
        if (campoId.isNull()) continue;
        const QString id = campoId.asString();
        const qint64 titulo = titulos->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asInteger();
        if (!IdIntegracaoValido(id)) {
            MessageDlg(QCoreApplication::translate("PlugBoleto", "A identificação do boleto do título %1 é inválida: o boleto não foi solicitado.").arg(titulo),
                       MsgDlgType::Warning, MsgDlgBtn::OK);
            continue;
        }
        const auto cliente = CriaClienteHTTPPlugBoleto(CnpjEmpresaTitulo(titulo));
        // An empty answer, or a situation that is not printable, skips the title without a
        // message.
        const QJsonArray dados = dadosDaConsulta(cliente->Get(urlConsulta(config.EnderecoApi, QStringLiteral("IdIntegracao"), {id})));
        if (dados.isEmpty()) continue;
        if (!SituacaoImprimivel(dados.at(0).toObject().value(QStringLiteral("situacao")).toString())) continue;

        // The dataset is still on this title, so the print request takes this row's print type.
        const QString pedido = GeraJSONImpressao(titulos, MapeamentoImpressaoBoletoJSON(), {id});
        const integrations::RespostaJson r =
            cliente->Post(urlCom(config.EnderecoApi, caminhoBoletos() + QStringLiteral("/impressao/lote")), pedido.toLatin1());
        exigeResposta(r);
        // A plain text search of the answer. A second query reads the reason, and the return
        // leaves the titles after this one unprocessed.
        if (r.corpo.contains("FALHA")) {
            const QJsonArray motivo =
                dadosDaConsulta(cliente->Get(urlConsulta(config.EnderecoApi, QStringLiteral("idIntegracao"), {id})));
            MessageDlg(QCoreApplication::translate("PlugBoleto", "Atenção! Boleto em situação de Falha, por favor, verifique os dados do título."),
                       MsgDlgType::Warning, MsgDlgBtn::OK);
            MessageDlg(motivo.isEmpty() ? QString() : motivo.at(0).toObject().value(QStringLiteral("motivo")).toString(),
                       MsgDlgType::Error, MsgDlgBtn::OK);
            return;
        }
        const QString protocolo = ProtocoloImpressao(r.corpo);
        if (!IdIntegracaoValido(protocolo))
            throw EgbErro(QCoreApplication::translate("PlugBoleto", "O serviço de boletos devolveu um protocolo de impressão inválido"));
        // A fixed five-second wait, or the environment's hook, before the PDF is fetched from the
        // print address.
        espera(5000);
        const integrations::RespostaJson pdf = cliente->Get(
            urlCom(config.EnderecoImpressao, caminhoBoletos() + QStringLiteral("/impressao/lote/") + protocolo));
        // Only a PDF is stored: an error or not-ready body would become the slip and, in "E-DOC",
        // keep the right one from being stored later.
        if (!ehPdf(pdf)) {
            MessageDlg(QCoreApplication::translate("PlugBoleto", "O boleto do título %1 ainda não está disponível para impressão: tente novamente mais tarde.")
                           .arg(titulo),
                       MsgDlgType::Warning, MsgDlgBtn::OK);
            continue;
        }
        // E-DOC stores a slip only when the title has none yet. TITULOS_RECEBER stores one every
        // time. Any other mode stores nothing.
        if ((modo == QLatin1String("E-DOC") && TituloSemBoletoArmazenado(titulo)) || modo == QLatin1String("TITULOS_RECEBER")) {
            TDadosBoleto d;
            d.sequencialTitulo = double(titulo);
            d.valorBoleto = titulos->fieldByName(QStringLiteral("VALOR")).asDecimal();
            d.arquivoBoleto = pdf.corpo;
            // The name carries the day's date as dd-MM-yyyy and the integration id. The id already
            // passed the check, so it contains no path characters.
            d.nomeArquivo = QStringLiteral("pb_%1_%2.pdf").arg(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")), id);
            GravaBoletoImpresso(d, origem, justificativa);
        }
    }
}

// Prints several slips in one request: the valid ids of titles from the first title's company, one
// query, one print request, then one PDF saved to disk and opened or printed. Returns the file's
// path, or empty text when no file was written.
QString ImprimeBoletosLotePlugBoleto(db::DataSet* titulos, const QString& acao, QTextEdit* log, const QString& pasta) {
    if (!titulos) return QString();
    const ConfiguracaoPlugBoleto& config = AmbientePlugBoletoAtual().Configuracao;
    // Never the program's folder: the private temporary folder unless the caller names one.
    const QString nome = QStringLiteral("VEXLANTAPlugBoleto.pdf");
    // A named folder is joined by plain concatenation, so it must end with a separator, as in
    // "C:/boletos/".
    const QString alvo = pasta.isEmpty() ? QDir(PastaTemporariaPrivada()).filePath(nome) : pasta + nome;

    // Only a Query is reopened, which picks up the ids that registration just wrote. Any other
    // dataset is used as it stands.
    if (auto* q = dynamic_cast<db::Query*>(titulos)) {
        q->close();
        q->open();
    }
    QStringList ids;
    // The beneficiary named to the service: the company of the first title.
    titulos->first();
    // An empty dataset gives an empty CNPJ, and the loop below then adds no ids.
    const QString cnpj = titulos->eof() ? QString()
                                        : CnpjEmpresaTitulo(titulos->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asInteger());
    for (; !titulos->eof(); titulos->next()) {
        const db::Field& campoId = titulos->fieldByName(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"));
        if (campoId.isNull()) continue;
        const QString id = campoId.asString();
        const qint64 titulo = titulos->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asInteger();
        // A title with a bad id or another company is logged and left out. With titles of two
        // companies, only those of the first title's company are printed.
        if (!IdIntegracaoValido(id) || CnpjEmpresaTitulo(titulo) != cnpj) {
            AdicionaLinhaLogPlugBoleto(log, QCoreApplication::translate("PlugBoleto", "O boleto do título %1 não entra na impressão conjunta.").arg(titulo),
                                       QColor(255, 0, 0));
            continue;
        }
        ids << id;
    }
    const auto cliente = CriaClienteHTTPPlugBoleto(cnpj);
    // No answer raises. A 400, 401, 403 or 404 shows a dialog and counts as failure. Any other
    // status outside 2xx fails without a message.
    auto falhaHttp = [&](const integrations::RespostaJson& r) {
        exigeResposta(r);
        if (r.status == 400 || r.status == 401 || r.status == 403 || r.status == 404) {
            MessageDlg(QCoreApplication::translate("PlugBoleto", "Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. "), MsgDlgType::Warning,
                       MsgDlgBtn::OK);
            return true;
        }
        return r.status < 200 || r.status >= 300;
    };
    QJsonArray dados;
    // With no ids no query is made. The print request below still goes out, with an empty Boletos
    // array.
    if (!ids.isEmpty()) {
        const integrations::RespostaJson consulta = cliente->Get(urlConsulta(config.EnderecoApi, QStringLiteral("IdIntegracao"), ids));
        if (falhaHttp(consulta)) return QString();
        dados = dadosDaConsulta(consulta);
    }
    if (dados.isEmpty()) AdicionaLinhaLogPlugBoleto(log, QCoreApplication::translate("PlugBoleto", "Não foi possível solicitar os Boletos"), QColor(255, 0, 0));
    QStringList imprimiveis;
    for (const QJsonValue& v : dados) {
        const QJsonObject o = v.toObject();
        const QString id = o.value(QStringLiteral("idintegracao")).toString();
        // Only printable situations whose ids were in the request are kept, so an unexpected id in
        // the answer is not printed.
        if (SituacaoImprimivel(o.value(QStringLiteral("situacao")).toString()) && ids.contains(id)) imprimiveis << id;
    }
    // Rewinding makes GeraJSONImpressao take the print type from the first row.
    titulos->first();
    const QString pedido = GeraJSONImpressao(titulos, MapeamentoImpressaoBoletoJSON(), imprimiveis);
    const integrations::RespostaJson r =
        cliente->Post(urlCom(config.EnderecoApi, caminhoBoletos() + QStringLiteral("/impressao/lote")), pedido.toLatin1());
    if (falhaHttp(r)) return QString();
    const QString protocolo = ProtocoloImpressao(r.corpo);
    if (!IdIntegracaoValido(protocolo))
        throw EgbErro(QCoreApplication::translate("PlugBoleto", "O serviço de boletos devolveu um protocolo de impressão inválido"));
    // A fixed six-second wait, or the environment's hook, before the combined PDF is fetched.
    espera(6000);
    const integrations::RespostaJson pdf =
        cliente->Get(urlCom(config.EnderecoImpressao, caminhoBoletos() + QStringLiteral("/impressao/lote/") + protocolo));
    if (!ehPdf(pdf)) {
        AdicionaLinhaLogPlugBoleto(log, QCoreApplication::translate("PlugBoleto", "Os boletos ainda não estão disponíveis para impressão"), QColor(255, 0, 0));
        MessageDlg(QCoreApplication::translate("PlugBoleto", "Os boletos ainda não estão disponíveis para impressão: tente novamente mais tarde."),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
        return QString();
    }
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write never
    // replaces an existing file. Any failure raises.
    QSaveFile f(alvo);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf.corpo) != pdf.corpo.size() || !f.commit())
        throw EgbErro(QCoreApplication::translate("PlugBoleto", "Não foi possível gravar o arquivo %1").arg(alvo));
    // "Print" and "Open" hand the file to the shell. Any other action only saves it and returns
    // the path.
    if (acao == QLatin1String("Print"))
        shellService().print(alvo);
    else if (acao == QLatin1String("Open"))
        shellService().open(alvo);
    return alvo;
}

} // namespace brexa::bankslips
