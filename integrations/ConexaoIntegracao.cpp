/*
 * Ties the integration hub's calls to the database. RequestJson looks up the API's URL and
 * credentials by name and sends the JSON through ClienteHttpJson with Basic authentication. It
 * reads the reply with LeRespostaHub, writes one log row per reading row, and throws
 * ErroIntegracao only after logging. Log rows go through EscreveLogIntegracao on the private
 * connection that the TConexao constructor opens. The name lookups between resource and service
 * use the "Data_Base" connection and fall back to the name they were given.
 */
#include "ConexaoIntegracao.h"

#include "U_BREXA.h"

#include "db/query.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringDecoder>

namespace brexa::integrations {

// Receives warnings about log rows that could not be written.
Q_LOGGING_CATEGORY(lcIntegracao, "brexa.integracao")

namespace {
QString apiNaoInformada() {
    return QObject::tr("URL API não informado.");
}
const QString kSequenciaLog = QStringLiteral("BREXA_MAT.SQ_INTEGRACAO_LOG");
// Fixed Accept and User-Agent values sent on every hub request.
const QByteArray kAceita = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
const QByteArray kAgente = "Mozilla/3.0 (compatible; Indy Library)";
} // namespace

// Local time with no zone; the same text goes to timestamp_log and ponteiro_integracao.
QString MomentoLog() {
    return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// Supersedes before inserting, and uses idLog as both the new key and the upper bound. With
// pending rows 10 and 12 for the same resource, operation word and key, and a new idLog of 15,
// both rows get resolve_integracao 0 and id_resolve_integracao 15. superados is then 2 and the
// resource pointer does not move.
void EscreveLogIntegracao(db::Database& privada, const RegistroLogIntegracao& r) {
    const ClasseResultado classe = ClassificaStatus(r.linha.status);
    // The three statements share one unit on the private session; finish(true) is reached only if
    // none of them threw.
    db::Database::Unit unidade(privada);
    db::Query q(privada);
    q.sql() << QStringLiteral("UPDATE brexa_mat.integracao_log")
            << QStringLiteral("   SET id_resolve_integracao = :ID_NOVO, resolve_integracao = 0")
            << QStringLiteral(" WHERE id_integracao_recurso = :ID_RECURSO AND identificador = :IDENTIFICADOR")
            << QStringLiteral("   AND chave = :CHAVE AND resolve_integracao = 1 AND id_integracao_log < :ID_NOVO");
    q.paramByName(QStringLiteral("ID_NOVO")).setAsInteger(r.idLog);
    q.paramByName(QStringLiteral("ID_RECURSO")).setValue(r.idRecurso);
    q.paramByName(QStringLiteral("IDENTIFICADOR")).setAsString(r.identificador);
    q.paramByName(QStringLiteral("CHAVE")).setAsString(r.chave);
    q.execSQL();
    const qint64 superados = q.rowsAffected();

    db::Query ins(privada);
    ins.sql() << QStringLiteral("INSERT INTO brexa_mat.integracao_log (id_integracao_log, id_integracao_recurso,")
              << QStringLiteral("  timestamp_log, identificador, chave, situacao, json_envio, json_retorno,")
              << QStringLiteral("  mensagem_retorno, resolve_integracao)")
              << QStringLiteral("VALUES (:ID, :ID_RECURSO, :MOMENTO, :IDENTIFICADOR, :CHAVE, :SITUACAO, :ENVIO,")
              << QStringLiteral("  :RETORNO, :MENSAGEM, :PENDENTE)");
    ins.paramByName(QStringLiteral("ID")).setAsInteger(r.idLog);
    ins.paramByName(QStringLiteral("ID_RECURSO")).setValue(r.idRecurso);
    ins.paramByName(QStringLiteral("MOMENTO")).setAsString(MomentoLog());
    ins.paramByName(QStringLiteral("IDENTIFICADOR")).setAsString(r.identificador);
    ins.paramByName(QStringLiteral("CHAVE")).setAsString(r.chave);
    ins.paramByName(QStringLiteral("SITUACAO")).setAsString(classe.situacao);
    ins.paramByName(QStringLiteral("ENVIO")).setAsString(r.envio);
    ins.paramByName(QStringLiteral("RETORNO")).setAsString(r.linha.retorno);
    ins.paramByName(QStringLiteral("MENSAGEM")).setAsString(r.linha.mensagem);
    ins.paramByName(QStringLiteral("PENDENTE")).setAsInteger(classe.pendente ? 1 : 0);
    ins.execSQL();

    // The pointer and last message move only when no earlier pending row of the same resource,
    // operation word and key existed.
    if (superados <= 0) {
        db::Query rec(privada);
        rec.sql() << QStringLiteral("UPDATE brexa_mat.integracao_recurso")
                  << QStringLiteral("   SET ponteiro_integracao = :PONTEIRO, ultima_mensagem = :ULTIMA")
                  << QStringLiteral(" WHERE id_integracao_recurso = :ID_RECURSO");
        rec.paramByName(QStringLiteral("PONTEIRO")).setAsString(MomentoLog());
        rec.paramByName(QStringLiteral("ULTIMA")).setAsString(classe.ultimaMensagem);
        rec.paramByName(QStringLiteral("ID_RECURSO")).setValue(r.idRecurso);
        rec.execSQL();
    }
    unidade.finish(true);
}

// --- TConexao ----------------------------------------------------------------------------------

TConexao::TConexao() : m_conexao(core::CriaConexaoPrivada(QStringLiteral("WebhooksConexao"))) {}

// m_conexao may be null if creating the private connection gave nothing.
TConexao::~TConexao() {
    if (m_conexao) m_conexao->close();
}

bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso) {
    return core::RecursoIntegracaoConfigurado(ANomeApi, ANomeRecurso);
}

// Maps a resource to its stored_procedure (the service name) under an API whose name contains
// ANomeApi, case-insensitively, and which has a URL. The lowest resource id wins. With no match,
// the resource name itself is returned.
QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso) {
    db::Query q(QStringLiteral("Data_Base"));
    q.sql() << QStringLiteral("SELECT rec.stored_procedure")
            << QStringLiteral("  FROM brexa_mat.integracao_api api")
            << QStringLiteral("  JOIN brexa_mat.integracao_recurso rec ON rec.id_integracao_api = api.id_integracao_api")
            << QStringLiteral(" WHERE upper(rec.nome_recurso) = upper(:NOME_RECURSO)")
            << QStringLiteral("   AND upper(api.nome) LIKE '%' || upper(:NOME_API) || '%' AND api.url IS NOT NULL")
            << QStringLiteral(" ORDER BY rec.id_integracao_recurso LIMIT 1");
    q.paramByName(QStringLiteral("NOME_RECURSO")).setAsString(ANomeRecurso);
    q.paramByName(QStringLiteral("NOME_API")).setAsString(ANomeApi);
    q.open();
    return q.eof() ? ANomeRecurso : q.field(0).asString();
}

// The inverse of RetornaNomeServico: service to resource name, with the same API matching and the
// same fallback.
QString TConexao::RecursoPorServico(const QString& ANomeApi, const QString& AServico) {
    db::Query q(QStringLiteral("Data_Base"));
    q.sql() << QStringLiteral("SELECT rec.nome_recurso")
            << QStringLiteral("  FROM brexa_mat.integracao_api api")
            << QStringLiteral("  JOIN brexa_mat.integracao_recurso rec ON rec.id_integracao_api = api.id_integracao_api")
            << QStringLiteral(" WHERE rec.stored_procedure = :SERVICO")
            << QStringLiteral("   AND upper(api.nome) LIKE '%' || upper(:NOME_API) || '%' AND api.url IS NOT NULL")
            << QStringLiteral(" ORDER BY rec.id_integracao_recurso LIMIT 1");
    q.paramByName(QStringLiteral("SERVICO")).setAsString(AServico);
    q.paramByName(QStringLiteral("NOME_API")).setAsString(ANomeApi);
    q.open();
    return q.eof() ? AServico : q.field(0).asString();
}

// Translates the service back to its resource name, then finds the resource row by that name whose
// stored_procedure contains the service, ignoring case. Both are read on the private connection.
// The log id comes from the sequence, and the operation word from metodoLog's first letter.
void TConexao::GravaLogIntegracao(const QString& servico, const QString& metodoLog, const QString& apiNome,
                                  const QString& envio, const QString& chave, const LinhaLogIntegracao& linha) {
    const QString recurso = RecursoPorServico(apiNome, servico);
    db::Query q(*m_conexao);
    q.sql() << QStringLiteral("SELECT id_integracao_recurso FROM brexa_mat.integracao_recurso")
            << QStringLiteral(" WHERE nome_recurso = :NOME AND strpos(upper(stored_procedure), upper(:SERVICO)) > 0")
            << QStringLiteral(" ORDER BY id_integracao_recurso LIMIT 1");
    q.paramByName(QStringLiteral("NOME")).setAsString(recurso);
    q.paramByName(QStringLiteral("SERVICO")).setAsString(servico);
    q.open();
    // A call whose resource is not configured is sent but not logged.
    if (q.eof()) return;
    RegistroLogIntegracao r;
    r.idRecurso = q.field(0).value();
    r.idLog = core::ProximoSequencial(kSequenciaLog);
    r.identificador = OperacaoDaLetra(metodoLog).palavra;
    r.chave = chave;
    r.envio = envio;
    r.linha = linha;
    EscreveLogIntegracao(*m_conexao, r);
}

QString TConexao::RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                              const QString& Aid_integracao, const ValorJson& AJson, int& AStatusCode,
                              const QString& AMetodoLog, const QString& AJsonRetorno) {
    const QByteArray envio = AJson.escreve();
    db::Query api(*m_conexao);
    api.sql() << QStringLiteral("SELECT rtrim(url, '/') url, trim(usuario) usuario, trim(senha) senha")
              << QStringLiteral("  FROM brexa_mat.integracao_api WHERE upper(nome) = upper(:NOME) LIMIT 1");
    api.paramByName(QStringLiteral("NOME")).setAsString(ANomeApi);
    api.open();
    // A missing API or URL returns the ErroLocal JSON text rather than throwing.
    if (api.eof() || api.fieldByName(QStringLiteral("url")).isNull()) return ErroLocal(apiNaoInformada());

    PedidoJson pedido;
    OperacaoIntegracao op = OperacaoDaLetra(AOperacao);
    pedido.metodo = op.metodo;
    pedido.url = QUrl(api.fieldByName(QStringLiteral("url")).asString() + QLatin1Char('/') + AServico);
    pedido.corpo = envio;
    pedido.autenticacao = PedidoJson::Autenticacao::Basica;
    pedido.usuario = api.fieldByName(QStringLiteral("usuario")).asString();
    pedido.senha = api.fieldByName(QStringLiteral("senha")).asString();
    pedido.cabecalhos = {{"Content-Type", "application/json"},
                         {"Content-Encoding", "UTF-8"},
                         {"Accept", kAceita},
                         {"User-Agent", kAgente}};
    const RespostaJson resposta = m_http.envia(pedido);
    // Written only when an HTTP answer came; on a transport failure the caller's value is left as
    // it was.
    if (resposta.respondeu()) AStatusCode = resposta.status;
    const LeituraRespostaHub leitura = LeRespostaHub(resposta, AJsonRetorno);
    for (const LinhaLogIntegracao& linha : leitura.registros) {
        try {
            GravaLogIntegracao(AServico, AMetodoLog, ANomeApi, QString::fromUtf8(envio), Aid_integracao, linha);
        } catch (const std::exception& e) {
            // The hub has answered: a log that cannot be written must not turn its answer into
            // another one (an accepted message read as refused would be sent again).
            qCWarning(lcIntegracao) << "integration log not written:" << e.what();
        }
    }
    // Thrown after the log rows are written, so failed calls are logged too.
    if (leitura.falhou) throw ErroIntegracao(leitura.mensagemFalha);
    return leitura.resultado;
}

} // namespace brexa::integrations
