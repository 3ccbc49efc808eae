/*
 * Registers the cargo insurance of CT-e with the insurer's SOAP endpoint and records each answer.
 * DadosAverbacao reads a CT-e's XMLs and its insurer's settings. AverbaCTe sends the issue or the
 * cancellation XML through ATMWebSvrPortType::averbaCTe20 and parses the reply. AverbacaoSeguroCTe
 * runs this over the clerk's selection and then over cancelled CT-e still pending, logging every
 * step. GravaRetornoAverbacao writes each answer in one transaction that locks the CT-e row first.
 * A failure on one CT-e is logged red and the loop goes on with the next.
 */
#include "AverbacaoSeguroCTe.h"

#include "ClienteHttpJson.h"
#include "ErroEdoc.h"

#include "DataModule_Library.h"
#include "U_BREXA.h"
#include "db/database.h"
#include "db/field.h"
#include "db/query.h"

#include <QCoreApplication>

namespace brexa::edocs {

namespace {

// Uses the same context string as the QT_TRANSLATE_NOOP markers, so the extracted texts and the
// lookup match.
QString trAverb(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::AverbacaoSeguroCTe", texto);
}

} // namespace

// Reads only the first insurance row (lowest id_cte_seguro) of a normal CT-e (tipo_cte 0 or null)
// whose insurance is the insurer's responsibility (responsavel_seguro 4) and whose registration is
// not cancelled. If the join yields several rows, the rest are ignored.
TEnvioAverbacao DadosAverbacao(qint64 idCte) {
    db::Query q;
    q.setSQL(QStringLiteral(
        "SELECT cte.arquivo_cte, cte.xml_cancelamento, seg.utiliza_web_service, seg.codigo_atm,\n"
        "       seg.usuario_web_service, seg.senha_web_service\n"
        "  FROM brexa_fis.cte cte\n"
        "  JOIN brexa_fis.cte_seguro cte_s ON cte_s.id_cte = cte.id_cte\n"
        "  JOIN brexa_fis.seguradora seg ON seg.id_seguradora = cte_s.id_seguradora\n"
        " WHERE cte.id_cte = :id_cte AND coalesce(cte.tipo_cte, 0) = 0 AND cte_s.responsavel_seguro = 4\n"
        "   AND coalesce(cte_s.situacao_averbacao, 'P') <> 'C'\n"
        " ORDER BY cte_s.id_cte_seguro"));
    q.paramByName(QStringLiteral("id_cte")).setAsInteger(idCte);
    q.open();
    TEnvioAverbacao e;
    // With no matching row the defaults stand: utilizaWebService false and retorno -1, which
    // AverbaCTe reports as "no insurer".
    if (q.eof()) return e;
    e.utilizaWebService = q.fieldByName(QStringLiteral("utiliza_web_service")).asInteger() == 1;
    e.usuario = q.fieldByName(QStringLiteral("usuario_web_service")).asString();
    e.senha = q.fieldByName(QStringLiteral("senha_web_service")).asString();
    e.codAtm = q.fieldByName(QStringLiteral("codigo_atm")).asString();
    e.xmlCte = q.fieldByName(QStringLiteral("arquivo_cte")).asString();
    e.xmlCteCancel = q.fieldByName(QStringLiteral("xml_cancelamento")).asString();
    // 1 when the insurer uses the web service, else 0. A row was found, so -1 is left only for the
    // no-row case.
    e.retorno = e.utilizaWebService ? 1 : 0;
    return e;
}

// An empty URL falls back to EnderecoPadrao. Without a client, one is created and owned by
// m_proprio, so m_cliente is never null afterwards. A client passed in must outlive the binding.
ATMWebSvrPortType::ATMWebSvrPortType(QUrl endereco, integrations::ClienteHttpJson* cliente)
    : m_endereco(endereco.isEmpty() ? EnderecoPadrao() : std::move(endereco)), m_cliente(cliente) {
    if (!m_cliente) {
        m_proprio = std::make_unique<integrations::ClienteHttpJson>();
        m_cliente = m_proprio.get();
    }
}

ATMWebSvrPortType::~ATMWebSvrPortType() = default;

QUrl ATMWebSvrPortType::EnderecoPadrao() {
    const QString base =
        core::TDataModule_Library::installationSetting(QStringLiteral("Seguradora/Endereco")).toString().trimmed();
    // An unset setting yields an empty URL, which averbaCTe20 rejects before any request is made.
    if (base.isEmpty()) return {};
    QString b = base;
    while (b.endsWith(QLatin1Char('/')))
        b.chop(1);
    return QUrl(b + QStringLiteral("/index.soap"));
}

QString ATMWebSvrPortType::averbaCTe20(const QString& usuario, const QString& senha, const QString& codatm,
                                       const QString& xmlCTe) {
    const QString esquema = m_endereco.scheme();
    // An empty or relative URL, or a scheme other than http or https, stops with the configuration
    // message, and nothing is sent.
    if (!m_endereco.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        throw ErroEdoc(trAverb(QT_TRANSLATE_NOOP("brexa::edocs::AverbacaoSeguroCTe",
                                                 "O endereço da seguradora não está configurado ([Seguradora] Endereco).")));
    integrations::PedidoJson p;
    p.url = m_endereco;
    p.corpo = EnvelopeAverbaCTe(usuario, senha, codatm, xmlCTe);
    // The SOAPAction value goes inside double quotes, as SOAP 1.1 headers carry it.
    p.cabecalhos = {{"Content-Type", "text/xml; charset=ISO-8859-1"}, {"SOAPAction", '"' + AcaoSoapAverbacao() + '"'}};
    const integrations::RespostaJson r = m_cliente->envia(p);
    // Only a transport failure stops here. Any reply that did arrive, whatever its status, goes on
    // to the parser.
    if (!r.respondeu()) throw ErroEdoc(r.mensagemFalha);
    // A Fault comes with status 500: its text is the message.
    return LeRespostaSoapAverbacao(r.corpo);
}

// Operation 0 sends the issue XML; any other value sends the cancellation XML. Without the web
// service no call is made: retorno -1 gives trNaoPossuiSeguradora and 0 gives
// trNaoUtilizaWebService.
TXMLAverbacao AverbaCTe(int operacao, qint64 idCte, ATMWebSvrPortType& servico) {
    const TEnvioAverbacao e = DadosAverbacao(idCte);
    if (e.utilizaWebService)
        return LeRetornoAverbacao(
            servico.averbaCTe20(e.usuario, e.senha, e.codAtm, operacao == 0 ? e.xmlCte : e.xmlCteCancel));
    TXMLAverbacao r;
    r.tipoRetorno = e.retorno == -1 ? TTipoRetorno::trNaoPossuiSeguradora : TTipoRetorno::trNaoUtilizaWebService;
    return r;
}

AverbacaoSeguroCTe::AverbacaoSeguroCTe(ATMWebSvrPortType& servico, Log log)
    : m_servico(servico), m_log(std::move(log)) {}

// The refusal text is returned only when semControle is set. Otherwise the start is logged,
// exceptions from the run are swallowed, and nullopt is returned.
std::optional<QString> AverbacaoSeguroCTe::btnAverbarSeguroClick(const QList<CTeSelecionado>& selecionados) {
    if (semControle)
        return trAverb(QT_TRANSLATE_NOOP("brexa::edocs::AverbacaoSeguroCTe",
                                         "Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo "
                                         "sem Controle."));
    log(trAverb(QT_TRANSLATE_NOOP("brexa::edocs::AverbacaoSeguroCTe", "Iniciando processo de Averbação Seguro CTe...")));
    try {
        AverbaSeguroCTe(selecionados);
    } catch (const std::exception&) {
        // The driver has logged it.
    }
    return std::nullopt;
}

// The order is fixed: the status query (only for a non-empty selection), the selection, the
// pending cancellations, then the re-ticking. remarca also runs on the failure path, so the
// selection is restored either way.
void AverbacaoSeguroCTe::AverbaSeguroCTe(const QList<CTeSelecionado>& q) {
    try {
        if (!q.isEmpty() && consultaStatus) consultaStatus();
        AverbaCTes(q);
        AverbaCTes(selecionarCTeAverbacaoPendente());
        if (remarca) remarca(q);
    } catch (const std::exception& e) {
        if (remarca) remarca(q);
        log(TextoErro(e), CorLog::Vermelho);
    }
}

void AverbacaoSeguroCTe::AverbaCTes(const QList<CTeSelecionado>& q) {
    for (const CTeSelecionado& c : q) {
        // A cancelled CT-e ("C") sends its registration cancellation (operation 1) instead of a
        // registration.
        const bool cancelamento = c.situacao == QLatin1String("C");
        // A bad answer or a failed recording is this CT-e's red line; nothing of it is kept.
        try {
            const TXMLAverbacao r = AverbaCTe(cancelamento ? 1 : 0, c.id_cte, m_servico);
            // The plan's "before" lines are logged, the answer is recorded only when p.grava is
            // set, then the "after" lines follow. A failed recording therefore skips the "after"
            // lines and ends in the red line below.
            const PassoAverbacao p = PlanoAverbaCTe(r, cancelamento, c.numero_documento);
            for (const LinhaLog& l : p.antes)
                log(l.texto, l.cor);
            if (p.grava) GravaRetornoAverbacao(*db::Database::find(QStringLiteral("Data_Base")), r, cancelamento, c.id_cte);
            for (const LinhaLog& l : p.depois)
                log(l.texto, l.cor);
        } catch (const std::exception& e) {
            log(trAverb(QT_TRANSLATE_NOOP("brexa::edocs::AverbacaoSeguroCTe", "Averbação Seguro. CTe %1: "))
                        .arg(c.numero_documento) +
                    TextoErro(e),
                CorLog::Vermelho);
        }
    }
}

// Picks cancelled CT-e whose first pending insurance row already has a registration answer,
// belongs to an insurer with pending sends switched on, and was issued within numero_dia_envio
// days. For example, issued on the 3rd and checked on the 10th gives 7 days, which is left out
// when the limit is 5. A null limit counts as 0, so only CT-e issued today qualify.
QString AverbacaoSeguroCTe::SqlCtePendenteAverbacaoSeguro() {
    // Days are counted between calendar dates of the clerks' zone, so a daylight-saving change
    // between the emission and today changes nothing.
    return QStringLiteral(
        "SELECT c.id_cte\n"
        "  FROM brexa_fis.cte c\n"
        "  JOIN brexa_fis.cte_seguro s ON s.id_cte_seguro = (SELECT min(x.id_cte_seguro) FROM brexa_fis.cte_seguro x\n"
        "        WHERE x.id_cte = c.id_cte AND x.responsavel_seguro = 4 AND coalesce(x.situacao_averbacao, 'P') = 'P'\n"
        "          AND x.xml_retorno_averbacao IS NOT NULL)\n"
        "  JOIN brexa_fis.seguradora g ON g.id_seguradora = s.id_seguradora\n"
        " WHERE c.situacao = 'C' AND g.bo_enviar_averbacao_pendente = 1\n"
        "   AND CAST(brexa.sysdate() AS date) - CAST(c.data_emissao AS date) <= coalesce(g.numero_dia_envio, 0)\n"
        " ORDER BY c.id_cte");
}

QList<CTeSelecionado> AverbacaoSeguroCTe::selecionarCTeAverbacaoPendente() {
    db::Query q;
    q.setSQL(SqlCtePendenteAverbacaoSeguro());
    q.open();
    QList<qint64> ids;
    for (q.first(); !q.eof(); q.next())
        ids << q.field(0).asString().toLongLong();
    // selecionarCTe refills the shared clausula_in key 1 and returns the rows in series and number
    // order.
    return RoteiroCTe::selecionarCTe(ids);
}

void AverbacaoSeguroCTe::GravaRetornoAverbacao(db::Database& d, const TXMLAverbacao& r, bool cancelamento,
                                               qint64 idCte) {
    // A transaction is opened, committed and rolled back here only when none is open. Otherwise
    // the writes join the caller's transaction and the caller ends it.
    const GravacaoAverbacao g = PlanoGravaRetornoAverbacao(r, cancelamento);
    const bool propria = !d.inTransaction();
    // Only the placeholders that occur in a statement's text are bound, so one helper serves every
    // statement below.
    auto exec = [&](const QString& sql) {
        db::Query q(d);
        q.setSQL(sql);
        if (sql.contains(QLatin1String(":id_cte"))) q.paramByName(QStringLiteral("id_cte")).setAsInteger(idCte);
        if (sql.contains(QLatin1String(":xml"))) q.paramByName(QStringLiteral("xml")).setAsMemo(r.XML);
        if (sql.contains(QLatin1String(":numero")))
            q.paramByName(QStringLiteral("numero")).setAsString(r.ProtocoloAverbacao);
        if (sql.contains(QLatin1String(":data"))) q.paramByName(QStringLiteral("data")).setAsString(g.data);
        q.execSQL();
    };
    // The answer's date text is parsed as DD/MM/YYYY HH24:MI:SS. When brexa.data_hora gives null,
    // the server's current time is stored instead.
    const QString data = QStringLiteral(
        "coalesce(brexa.data_hora(CAST(:data AS text), 'DD/MM/YYYY HH24:MI:SS'), brexa.sysdate())");
    try {
        if (propria) d.startTransaction();
        exec(QStringLiteral("SELECT id_cte FROM brexa_fis.cte WHERE id_cte = :id_cte FOR UPDATE"));
        // 'C' records a cancellation: one MDF-e registration (the lowest id) carrying one of this
        // CT-e's insurance numbers is removed from an MDF-e that lists the CT-e.
        if (g.situacao == QLatin1Char('C')) {
            // The registration number stays: it is what the MDF-e registration carries.
            exec(QStringLiteral("DELETE FROM brexa_fis.mdfe_seguro_averbacao WHERE id_mdfe_seguro_averbacao = (\n"
                                "  SELECT a.id_mdfe_seguro_averbacao FROM brexa_fis.mdfe_seguro_averbacao a\n"
                                "    JOIN brexa_fis.mdfe_seguro s ON s.id_mdfe_seguro = a.id_mdfe_seguro\n"
                                "    JOIN brexa_fis.mdfe_documento m ON m.id_mdfe = s.id_mdfe\n"
                                "   WHERE m.id_cte = :id_cte AND a.numero_averbacao IN (SELECT x.numero_averbacao\n"
                                "           FROM brexa_fis.cte_seguro x WHERE x.id_cte = :id_cte)\n"
                                "   ORDER BY a.id_mdfe_seguro_averbacao LIMIT 1)"));
            // Every insurance row of the CT-e is marked cancelled with the answer XML, not only
            // the row that was sent.
            exec(QStringLiteral("UPDATE brexa_fis.cte_seguro SET xml_retorno_cancelamento = :xml,\n"
                                "  usuario_cancelamento = TRIM(USER), data_cancelamento = ") +
                 data + QStringLiteral(", situacao_averbacao = 'C'\n WHERE id_cte = :id_cte"));
        } else if (g.situacao == QLatin1Char('A')) {
            // 'A' marks every insurance row of the CT-e as registered by the automatic path, with
            // its number and XML.
            exec(QStringLiteral("UPDATE brexa_fis.cte_seguro SET origem_averbacao = 'A', xml_retorno_averbacao = :xml,\n"
                                "  numero_averbacao = :numero, usuario_averbacao = TRIM(USER), data_averbacao = ") +
                 data + QStringLiteral(", situacao_averbacao = 'A'\n WHERE id_cte = :id_cte"));
            // Copies the number to the trip-order insurance rows of this CT-e's orders, limited to
            // the CT-e's insurers.
            exec(QStringLiteral("UPDATE brexa_fis.cte_viagem_pedido_seguro ps SET numero_averbacao = :numero\n"
                                " WHERE ps.id_cte_viagem_pedido IN (SELECT p.id_cte_viagem_pedido\n"
                                "         FROM brexa_fis.cte_viagem_pedido p WHERE p.id_cte = :id_cte)\n"
                                "   AND ps.id_seguradora IN (SELECT s.id_seguradora FROM brexa_fis.cte_seguro s\n"
                                "         WHERE s.id_cte = :id_cte)"));
            // Adds the number to the first MDF-e insurance row (the lowest id) of an MDF-e listing
            // this CT-e. The NOT EXISTS check keeps a repeated answer from inserting the same
            // number twice.
            exec(QStringLiteral("INSERT INTO brexa_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro,\n"
                                "  numero_averbacao)\n"
                                "SELECT nextval('brexa_fis.sq_mdfe_seguro_averbacao'), s.id_mdfe_seguro, :numero\n"
                                "  FROM brexa_fis.mdfe_seguro s JOIN brexa_fis.mdfe_documento m ON m.id_mdfe = s.id_mdfe\n"
                                " WHERE m.id_cte = :id_cte AND NOT EXISTS (SELECT 1 FROM brexa_fis.mdfe_seguro_averbacao a\n"
                                "         WHERE a.id_mdfe_seguro = s.id_mdfe_seguro AND a.numero_averbacao = :numero)\n"
                                " ORDER BY s.id_mdfe_seguro LIMIT 1"));
        } else {
            // Any other result puts the registration back to pending, so the pending run can pick
            // it up again.
            exec(QStringLiteral("UPDATE brexa_fis.cte_seguro SET situacao_averbacao = 'P' WHERE id_cte = :id_cte"));
        }
        if (propria) d.commit();
    } catch (...) {
        // A caller's transaction is left for the caller to roll back. The rethrow lets AverbaCTes
        // log this CT-e's red line.
        if (propria && d.inTransaction()) {
            try {
                d.rollback();
            } catch (const std::exception&) {
                // A lost session has undone it already.
            }
        }
        throw;
    }
}

} // namespace brexa::edocs
