#include "ConexaoIntegracao.h"

#include "U_BREXA.h"

#include "db/query.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringDecoder>

namespace brexa::integrations {

Q_LOGGING_CATEGORY(lcIntegracao, "brexa.integracao")

namespace {
QString apiNaoInformada() {
    return QObject::tr("URL API não informado.");
}
QString foraDoPadrao() {
    return QObject::tr("Atenção Json fora do padrão esperado pelo Vexlanta ERP! Campos esperados: status e message, "
                       "por favor verifique!");
}
const QString kSequenciaLog = QStringLiteral("BREXA_MAT.SQ_INTEGRACAO_LOG");
const QByteArray kAceita = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
const QByteArray kAgente = "Mozilla/3.0 (compatible; Indy Library)";
} // namespace

QString ErroLocal(const QString& mensagem) {
    ValorJson o = ValorJson::objeto();
    o.define(QStringLiteral("errorCode"), ValorJson::texto(QStringLiteral("404")));
    o.define(QStringLiteral("status"), ValorJson::texto(QStringLiteral("Erro")));
    o.define(QStringLiteral("message"), ValorJson::texto(mensagem));
    return QString::fromUtf8(o.escreve());
}

ClasseResultado ClassificaStatus(int status) {
    if (status >= 200 && status <= 299)
        return {QStringLiteral("Integração Concluida"), QStringLiteral("Integração OK"), false};
    if (status >= 300 && status <= 414)
        return {QStringLiteral("Integração Pendente (Cliente)"), QStringLiteral("Integração com pendências"), true};
    if (status >= 500 && status <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"), QStringLiteral("Integração com pendências"), true};
    if (status == 10061)
        return {QStringLiteral("Conexão Recusada (Servidor não está online)"), QStringLiteral("Não Houve Integração"),
                true};
    return {QStringLiteral("ERRO DESCONHECIDO"), QStringLiteral("Integração com pendências"), true};
}

OperacaoIntegracao OperacaoDaLetra(const QString& operacao) {
    const QChar letra = operacao.isEmpty() ? QChar() : operacao.at(0).toUpper();
    if (letra == QLatin1Char('I')) return {"POST", QStringLiteral("INCLUSÃO")};
    if (letra == QLatin1Char('U')) return {"PUT", QStringLiteral("ALTERAÇÃO")};
    if (letra == QLatin1Char('D')) return {"DELETE", QStringLiteral("EXCLUSÃO")};
    if (letra == QLatin1Char('G')) return {"GET", QStringLiteral("CONSULTA")};
    return {"PATCH", QStringLiteral("PATCH")};
}

QString RetornaOperacao(const QString& operacao) {
    const QChar letra = operacao.isEmpty() ? QChar() : operacao.at(0).toUpper();
    if (letra == QLatin1Char('D')) return QStringLiteral("delete");
    if (letra == QLatin1Char('I')) return QStringLiteral("insert");
    return QStringLiteral("update");
}

ValorJson RetornaHeadJson(const QString& documento, const QString& operacao, const QString& idIntegracao) {
    static const QRegularExpression inteiro(QStringLiteral("\\A-?(0|[1-9][0-9]*)\\z"));
    const QString id = idIntegracao.trimmed();
    if (!inteiro.match(id).hasMatch())
        throw ErroIntegracao(QObject::tr("Identificador de integração inválido: %1").arg(id.left(40)));
    ValorJson o = ValorJson::objeto();
    o.define(QStringLiteral("documento"), ValorJson::texto(documento));
    o.define(QStringLiteral("operacao"), ValorJson::texto(operacao));
    o.define(QStringLiteral("id_integracao"), ValorJson::numero(id));
    return o;
}

LeituraRespostaHub LeRespostaHub(const RespostaJson& resposta, const QString& jsonRetorno) {
    LeituraRespostaHub l;
    const auto falha = [&l](const QString& mensagem, const QString& retorno) {
        l.falhou = true;
        l.mensagemFalha = mensagem;
        l.resultado = retorno.isEmpty() ? ErroLocal(mensagem) : retorno;
        l.registros << LinhaLogIntegracao{404, retorno, mensagem};
    };
    if (!resposta.respondeu()) {
        // Nothing came back: the log tells a refused connection by Qt's error, not by its text.
        l.falhou = true;
        l.mensagemFalha = resposta.mensagemFalha;
        l.resultado = ErroLocal(resposta.mensagemFalha);
        const int status = resposta.falha == RespostaJson::Falha::Recusada ? 10061 : 404;
        l.registros << LinhaLogIntegracao{status, QString(), resposta.mensagemFalha};
        return l;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString corpo = utf8.decode(resposta.corpo);
    if (resposta.status >= 300) {
        if (resposta.status == 403 && corpo.isEmpty())
            l.resultado = ErroLocal(QObject::tr("403 : Permissão negada"));
        else if (corpo.toUpper().contains(QLatin1String("ERRO")))
            l.resultado = corpo;
        else
            l.resultado = ErroLocal(corpo);
        l.registros << LinhaLogIntegracao{resposta.status, corpo, l.resultado};
        return l;
    }
    QString retorno = corpo;
    const qsizetype p = retorno.indexOf(QLatin1String("\"mensagem\""));
    if (p >= 0) retorno.replace(p, 10, QStringLiteral("\"message\""));
    ErroJson erro;
    const std::optional<ValorJson> json = LeJson(retorno.toUtf8(), &erro);
    // Only the reply's own keys count: a text that merely mentions them is not the hub's answer.
    const bool padrao = !utf8.hasError() && json && json->eObjeto() && json->membro(QStringLiteral("status")) &&
                        json->membro(QStringLiteral("message"));
    if (!padrao) {
        falha(foraDoPadrao(), retorno);
        return l;
    }
    l.registros << LinhaLogIntegracao{resposta.status, retorno, retorno};
    if (jsonRetorno != QLatin1String("N")) {
        l.resultado = retorno;
        return l;
    }
    const ValorJson* status = json->membro(QStringLiteral("status"));
    if (status->eNulo()) {
        l.resultado = retorno;
        return l;
    }
    if (status->tipo() == ValorJson::Tipo::Texto && status->valor() == QLatin1String("OK")) {
        l.resultado = QStringLiteral("OK");
        return l;
    }
    const ValorJson* mensagem = json->membro(QStringLiteral("message"));
    const QString texto = mensagem->tipo() == ValorJson::Tipo::Texto ? mensagem->valor()
                                                                      : QString::fromUtf8(mensagem->escreve());
    falha(texto, retorno);
    return l;
}

QString MomentoLog() {
    return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

void EscreveLogIntegracao(db::Database& privada, const RegistroLogIntegracao& r) {
    const ClasseResultado classe = ClassificaStatus(r.linha.status);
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

TConexao::~TConexao() {
    if (m_conexao) m_conexao->close();
}

bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso) {
    return core::RecursoIntegracaoConfigurado(ANomeApi, ANomeRecurso);
}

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
    r.idLog = qint64(core::ProximoSequencial(kSequenciaLog));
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
    if (leitura.falhou) throw ErroIntegracao(leitura.mensagemFalha);
    return leitura.resultado;
}

} // namespace brexa::integrations
