#include "CheckoutConexao.h"

#include "U_BREXA.h"

#include "db/query.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QStringDecoder>

namespace brexa::integrations {

Q_LOGGING_CATEGORY(lcCheckout, "brexa.integracao.checkout")

namespace {
qint64 idDaApi(const QString& texto) {
    bool ok = false;
    const qint64 id = texto.trimmed().toLongLong(&ok);
    return ok ? id : 0;
}
} // namespace

TVexlantaCheckoutConn::TVexlantaCheckoutConn() {
    if (!db::Database::find(QStringLiteral("Data_Base")))
        throw ErroIntegracao(QObject::tr("Não foi possível conectar ao banco de dados."));
    m_conexao = core::CriaConexaoPrivada(QStringLiteral("VexlantaCheckoutConn"));
}

TVexlantaCheckoutConn::~TVexlantaCheckoutConn() {
    if (m_conexao) m_conexao->close();
}

bool TVexlantaCheckoutConn::RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso) {
    db::Query q(*m_conexao);
    q.sql() << QStringLiteral("SELECT 1 FROM brexa_mat.integracao_api api")
            << QStringLiteral("  JOIN brexa_mat.integracao_recurso rec ON rec.id_integracao_api = api.id_integracao_api")
            << QStringLiteral(" WHERE api.id_integracao_api = :ID_API AND api.url IS NOT NULL")
            << QStringLiteral("   AND upper(rec.nome_recurso) = upper(:NOME_RECURSO)");
    q.paramByName(QStringLiteral("ID_API")).setAsInteger(idDaApi(AIdAPI));
    q.paramByName(QStringLiteral("NOME_RECURSO")).setAsString(ANomeRecurso);
    q.open();
    return !q.eof();
}

QString TVexlantaCheckoutConn::RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso) {
    db::Query q(*m_conexao);
    q.sql() << QStringLiteral("SELECT stored_procedure FROM brexa_mat.integracao_recurso")
            << QStringLiteral(" WHERE id_integracao_api = :ID_API AND upper(nome_recurso) = upper(:NOME_RECURSO)")
            << QStringLiteral(" ORDER BY id_integracao_recurso LIMIT 1");
    q.paramByName(QStringLiteral("ID_API")).setAsInteger(idDaApi(AIdAPI));
    q.paramByName(QStringLiteral("NOME_RECURSO")).setAsString(ANomeRecurso);
    q.open();
    return q.eof() ? ANomeRecurso : q.field(0).asString();
}

void TVexlantaCheckoutConn::GravaLog(const QString& AIdAPI, const QString& ARecurso, const QString& chave,
                                     const QString& envio, const QString& metodoLog,
                                     const LinhaLogIntegracao& linha) {
    if (ARecurso.isEmpty()) return;
    try {
        db::Query q(*m_conexao);
        q.sql() << QStringLiteral("SELECT id_integracao_recurso FROM brexa_mat.integracao_recurso")
                << QStringLiteral(" WHERE upper(nome_recurso) = upper(:NOME) AND id_integracao_api = :ID_API")
                << QStringLiteral(" ORDER BY id_integracao_recurso LIMIT 1");
        q.paramByName(QStringLiteral("NOME")).setAsString(ARecurso);
        q.paramByName(QStringLiteral("ID_API")).setAsInteger(idDaApi(AIdAPI));
        q.open();
        if (q.eof()) return;
        RegistroLogIntegracao r;
        r.idRecurso = q.field(0).value();
        r.idLog = m_conexao->nextValue(QStringLiteral("BREXA_MAT.SQ_INTEGRACAO_LOG"));
        r.identificador = OperacaoDaLetra(metodoLog).palavra;
        r.chave = chave;
        r.envio = envio;
        r.linha = linha;
        EscreveLogIntegracao(*m_conexao, r);
    } catch (const std::exception& e) {
        // The call's outcome stands; a log that cannot be written is reported, not raised.
        qCWarning(lcCheckout) << "integration log not written:" << e.what();
    }
}

QString TVexlantaCheckoutConn::RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico,
                                           const QString& ARecurso, const QString& Aid_integracao,
                                           const ValorJson& AJson, const QString& AParametro, int& AStatusCode,
                                           QString& AJsonRetorno, const QString& AMetodoLog,
                                           TAutenticacao AAutenticacao, bool AVerificaVigencia, bool ADataVigente) {
    AJsonRetorno.clear();
    const QByteArray envio = AJson.escreve();
    try {
        db::Query api(*m_conexao);
        api.sql() << QStringLiteral("SELECT nome, rtrim(url, '/') url, trim(usuario) usuario, trim(senha) senha,")
                  << QStringLiteral("       trim(token) token FROM brexa_mat.integracao_api")
                  << QStringLiteral(" WHERE id_integracao_api = :ID_API");
        api.paramByName(QStringLiteral("ID_API")).setAsInteger(idDaApi(AIdAPI));
        api.open();
        if (api.eof() || api.fieldByName(QStringLiteral("url")).isNull()) {
            const QString mensagem = QObject::tr("URL API não informado.");
            AStatusCode = 500;
            AJsonRetorno = ErroLocal(mensagem);
            GravaLog(AIdAPI, ARecurso, Aid_integracao, QString::fromUtf8(envio), AMetodoLog,
                     {500, AJsonRetorno, AJsonRetorno});
            return ErroLocal(mensagem);
        }
        PedidoJson pedido;
        pedido.metodo = OperacaoDaLetra(AOperacao).metodo;
        QString endereco = api.fieldByName(QStringLiteral("url")).asString() + QLatin1Char('/') + AServico;
        if (!AParametro.isEmpty()) endereco += QLatin1Char('/') + AParametro;
        pedido.url = QUrl::fromEncoded(endereco.toUtf8(), QUrl::TolerantMode);
        pedido.corpo = envio;
        pedido.cabecalhos = {{"Content-Type", "application/json"}};
        pedido.segueRedirecionamentos = true;
        if (AAutenticacao == TAutenticacao::OAUTH2) {
            pedido.autenticacao = PedidoJson::Autenticacao::Portador;
            pedido.token = api.fieldByName(QStringLiteral("token")).asString();
        } else {
            pedido.autenticacao = PedidoJson::Autenticacao::Basica;
            pedido.usuario = api.fieldByName(QStringLiteral("usuario")).asString();
            pedido.senha = api.fieldByName(QStringLiteral("senha")).asString();
        }
        const LeituraRespostaCheckout leitura =
            LeRespostaCheckout(m_http.envia(pedido), AVerificaVigencia, ADataVigente);
        if (leitura.respondeu) AStatusCode = leitura.registro.status;
        AJsonRetorno = leitura.jsonRetorno;
        GravaLog(AIdAPI, ARecurso, Aid_integracao, QString::fromUtf8(envio), AMetodoLog, leitura.registro);
        return leitura.resultado;
    } catch (const db::DatabaseError& e) {
        return ErroLocal(e.message());
    }
}

} // namespace brexa::integrations
