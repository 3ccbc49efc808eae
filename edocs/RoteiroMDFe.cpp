/*
 * Drives MDF-e manifests between the database and the manager service. Selected ids go through
 * clause_in key 1 into MDFeSelecionado records. Sending checks them, writes the member forma's
 * emission mode, claims each row (D to P) and posts one TX2 lot. Each returned key is queried
 * again and applied to its row (authorise, close, cancel, deny, keep processing, or back to typing
 * and discard). Resolve, cancel, close, driver inclusion, e-mail, XML export and DAMDFE download
 * follow the same pattern: ask the service, then write the row through exec/UmaUnidade or
 * SemReplicacao. Errors reach the user as red log lines or as ErroEdoc.
 */
#include "RoteiroMDFe.h"

#include "CodificaURL.h"
#include "ErroEdoc.h"
#include "RoteiroNFe.h"

#include "U_BREXA.h"
#include "db/database.h"
#include "db/field.h"
#include "db/query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace brexa::edocs {

namespace {

// Translates under the RoteiroMDFe context, the same context string every QT_TRANSLATE_NOOP marker
// in this file uses, so extracted texts and lookups match.
QString trRotM(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::RoteiroMDFe", texto);
}

// Looks up the connection named "Data_Base" and raises ErroEdoc carrying that name when it is not
// registered, so callers never get a null connection.
db::Database& baseDadosMDFe() {
    db::Database* d = db::Database::find(QStringLiteral("Data_Base"));
    if (!d) throw ErroEdoc(QStringLiteral("Data_Base"));
    return *d;
}

// The field list of a manifest query. consultarMDFe sends it as is, and enviarLoteMDFe appends
// ",nlote" to it, so a change here changes what both calls receive and hand to MontaRetornoMDFe.
const QString kCampos = QStringLiteral(
    "nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,"
    "dtencerramento,nprotenc");
// The query endpoint shared by consultarMDFe, gravarXMLMDFe, buscarXMLCancelamentoMDFe and the
// per-key queries of enviarLoteMDFe.
const QString kConsulta = QStringLiteral("/ManagerAPIWeb/mdfe/consulta");

// "now" of the server as the event's time: its wall time with the offset of that instant.
const char* kAgoraEvento =
    "to_char(CAST(brexa.sysdate() AS timestamp) AT TIME ZONE current_setting('TimeZone'), "
    "'YYYY-MM-DD\"T\"HH24:MI:SSTZH:TZM')";

// Runs `corpo` in one unit of work of its own (or the caller's): committed when it returns,
// rolled back when it raises.
void UmaUnidade(db::Database& d, const std::function<void()>& corpo) {
    // Starts and commits a transaction only when none is open; inside a caller's transaction the
    // body joins it and leaves commit or rollback to that caller.
    const bool propria = !d.inTransaction();
    if (propria) d.startTransaction();
    try {
        corpo();
        if (propria) d.commit();
    } catch (...) {
        // Rolls back only a transaction this call started, and only if it is still open, then
        // rethrows the original exception unchanged.
        if (propria && d.inTransaction()) d.rollback();
        throw;
    }
}

// True only for an ErroManagerEdoc of type TempoEsgotado or Comunicacao, meaning the service gave
// no answer; any other exception type gives false. resolverUmMDFe passes this to
// DesfechoFalhaResolveMDFe.
bool semResposta(const std::exception& e) {
    const auto* m = dynamic_cast<const ErroManagerEdoc*>(&e);
    return m && (m->tipo() == ErroManagerEdoc::Tipo::TempoEsgotado || m->tipo() == ErroManagerEdoc::Tipo::Comunicacao);
}

} // namespace

// Keeps a reference to the client, so the client must outlive this object; the log callback is
// moved in.
RoteiroMDFe::RoteiroMDFe(ClienteManagerEdoc& cliente, Log log) : m_cliente(cliente), m_log(std::move(log)) {}

// Reads the manifests whose ids sit in clause_in under key 1, ordered by number and then id. A
// null forma_emissao reads as 1 and a null sequencial_romaneio as 0, and the authorisation date is
// formatted without an offset.
QString RoteiroMDFe::SqlMDFeSelecionado() {
    return QStringLiteral(
        "SELECT m.id_mdfe, CAST(m.numero_mdfe AS varchar) numero_mdfe, m.situacao_mdfe, m.chave_acesso,\n"
        "       coalesce(m.forma_emissao, 1) forma_emissao, coalesce(m.sequencial_romaneio, 0) sequencial_romaneio,\n"
        "       m.codigo_empresa, m.numero_protocolo,\n"
        "       to_char(m.data_autorizacao, 'YYYY-MM-DD\"T\"HH24:MI:SS') data_hora_evento\n"
        "  FROM brexa_fis.mdfe m\n"
        " WHERE m.id_mdfe IN (SELECT c.numero FROM brexa.clausula_in c WHERE c.chave = 1)\n"
        " ORDER BY m.numero_mdfe, m.id_mdfe");
}

QList<MDFeSelecionado> RoteiroMDFe::selecionarMDFe(const QList<qint64>& ids) {
    // Key 1 is emptied first so ids left by an earlier selection do not join this one.
    core::LimpaClausulaIn(1);
    for (const qint64 id : ids)
        core::InsereClausulaIn(1, double(id));
    db::Query q;
    q.setSQL(SqlMDFeSelecionado());
    q.open();
    QList<MDFeSelecionado> sel;
    for (q.first(); !q.eof(); q.next()) {
        MDFeSelecionado m;
        // The id is read as text and converted; a text that is not an integer gives 0.
        m.id_mdfe = q.fieldByName(QStringLiteral("id_mdfe")).asString().toLongLong();
        m.numero = q.fieldByName(QStringLiteral("numero_mdfe")).asString();
        m.situacao = q.fieldByName(QStringLiteral("situacao_mdfe")).asString();
        m.chave_acesso = q.fieldByName(QStringLiteral("chave_acesso")).asString();
        m.forma_emissao = int(q.fieldByName(QStringLiteral("forma_emissao")).asInteger());
        m.sequencial_romaneio = q.fieldByName(QStringLiteral("sequencial_romaneio")).asInteger();
        m.codigo_empresa = int(q.fieldByName(QStringLiteral("codigo_empresa")).asInteger());
        m.numero_protocolo = q.fieldByName(QStringLiteral("numero_protocolo")).asString();
        m.data_hora_evento = q.fieldByName(QStringLiteral("data_hora_evento")).asString();
        sel << m;
    }
    return sel;
}

// Maps each manifest to its LinhaSelecao in the same order, so an index that a check returns (such
// as PartilhaImpressaoMDFe's imprimir) indexes back into sel.
QList<LinhaSelecao> RoteiroMDFe::linhas(const QList<MDFeSelecionado>& sel) {
    QList<LinhaSelecao> l;
    for (const MDFeSelecionado& m : sel)
        l << m.linha();
    return l;
}

// Looks for any outgoing note of the manifest's romaneio that is not in A, T or C, except a D note
// in emission mode 2. A null situation compares as ' ', so it counts as pending. The result is a
// warning naming the manifest number, or nullopt when the first matching row is absent.
std::optional<QString> RoteiroMDFe::NotasPendentesRomaneio(const MDFeSelecionado& m) {
    db::Query q;
    q.setSQL(QStringLiteral(
        "SELECT 1 FROM brexa_mat.nota_saida s JOIN brexa_nfe.nota_fiscal n ON n.id_nota_fiscal = s.id_nota_fiscal\n"
        " WHERE s.sequencial_romaneio = :romaneio AND coalesce(n.situacao, ' ') NOT IN ('A', 'T', 'C')\n"
        "   AND NOT (n.situacao = 'D' AND n.forma_emissao = 2)\n"
        " LIMIT 1"));
    q.paramByName(QStringLiteral("romaneio")).setAsInteger(m.sequencial_romaneio);
    q.open();
    if (q.eof()) return std::nullopt;
    return trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe",
                                   "Atenção! Não foi possível transmitir MDFe: Documento %1\rPossui nota(s) em que a "
                                   "situação não está Autorizada, Cancelada ou Contingência."))
        .arg(m.numero);
}

// Runs one parameterised statement in a unit of work, with its parameters set by the binds
// callback. Any failure, including a missing database, is raised again as ErroEdoc with
// prefixoErro before the original text. When linhas is given it receives the affected row count.
void RoteiroMDFe::exec(const QString& sql, const std::function<void(db::Query&)>& binds, const QString& prefixoErro,
                       qint64* linhas) {
    try {
        db::Database& d = baseDadosMDFe();
        UmaUnidade(d, [&] {
            db::Query q(d);
            q.setSQL(sql);
            binds(q);
            q.execSQL();
            if (linhas) *linhas = q.rowsAffected();
        });
    } catch (const std::exception& e) {
        throw ErroEdoc(prefixoErro + TextoErro(e));
    }
}

// Copies the member forma's description into the TMDFe and stores its code. The contingency date
// and justification are filled only for code 2; for any other code the CASE gives NULL and clears
// them (forma 1 → both NULL).
void RoteiroMDFe::gravarFormaEmissaoMDFe(TMDFe& mdfe) {
    mdfe.descricaoFormaEmissao = forma.descricao;
    exec(QStringLiteral("UPDATE brexa_fis.mdfe SET forma_emissao = :forma,\n"
                        "  contingencia_data = CASE WHEN :forma = 2 THEN brexa.sysdate() END,\n"
                        "  contingencia_justificativa = CASE WHEN :forma = 2 THEN CAST(:motivo AS varchar) END\n"
                        " WHERE id_mdfe = :id"),
         [&](db::Query& q) {
             q.paramByName(QStringLiteral("forma")).setAsInteger(forma.codigo);
             q.paramByName(QStringLiteral("motivo")).setAsString(forma.MotivoContingencia);
             q.paramByName(QStringLiteral("id")).setAsInteger(mdfe.id_mdfe);
         },
         trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Problemas ao setar a forma de Emissão do MDFe! ")));
}

// The update from D to P acts as a claim. If another user already moved the row, zero rows change
// and it raises, so the lot stops before this manifest is generated.
void RoteiroMDFe::assumeMDFeParaEnvio(qint64 id) {
    qint64 linhas = 0;
    exec(QStringLiteral("UPDATE brexa_fis.mdfe SET situacao_mdfe = 'P', usuario_transmissao = TRIM(USER)\n"
                        " WHERE id_mdfe = :id AND situacao_mdfe = 'D'"),
         [&](db::Query& q) { q.paramByName(QStringLiteral("id")).setAsInteger(id); },
         trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Problemas ao setar a MDFe em processamento\r")), &linhas);
    // linhas stays 0 when exec raised before counting, but in that case exec's own exception has
    // already left this method.
    if (linhas == 0)
        throw ErroEdoc(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe",
                                               "Atenção! O MDFe não está mais em Digitação: outro usuário já o "
                                               "enviou.")));
}

// Unlike assumeMDFeParaEnvio, this sets P whatever the current situation is.
void RoteiroMDFe::setarSituacaoMDFeProcessamento(qint64 id) {
    exec(QStringLiteral("UPDATE brexa_fis.mdfe SET situacao_mdfe = 'P', usuario_transmissao = TRIM(USER) "
                        "WHERE id_mdfe = :id"),
         [&](db::Query& q) { q.paramByName(QStringLiteral("id")).setAsInteger(id); },
         trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Problemas ao setar a MDFe em processamento\r")));
}

void RoteiroMDFe::setarSituacaoMDFeAutorizado(const TRetornoManager& r) {
    // Acts only when the answer's letter is exactly "A". dataAutorizacao must come as DD/MM/YYYY
    // HH24:MI:SS for brexa.data_hora to read it.
    if (r.situacao != QLatin1String("A")) return;
    exec(QStringLiteral("UPDATE brexa_fis.mdfe SET situacao_mdfe = 'A',\n"
                        "  data_autorizacao = brexa.data_hora(:data, 'DD/MM/YYYY HH24:MI:SS'), numero_protocolo = :protocolo\n"
                        " WHERE id_mdfe = :id"),
         [&](db::Query& q) {
             q.paramByName(QStringLiteral("data")).setAsString(r.dataAutorizacao);
             q.paramByName(QStringLiteral("protocolo")).setAsString(r.protocolo);
             q.paramByName(QStringLiteral("id")).setAsInteger(qint64(r.id_documento));
         },
         trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Problemas ao setar a MDFe para Autorizada\r")));
}

void RoteiroMDFe::setarSituacaoMDFeEncerrado(const TRetornoManager& r) {
    // Acts only when the letter is "E"; it stores the closing date (same format as authorisation),
    // the closing protocol and the user.
    if (r.situacao != QLatin1String("E")) return;
    exec(QStringLiteral("UPDATE brexa_fis.mdfe SET situacao_mdfe = 'E',\n"
                        "  data_encerramento = brexa.data_hora(:data, 'DD/MM/YYYY HH24:MI:SS'),\n"
                        "  numero_protocolo_encerramento = :protocolo, usuario_encerramento = TRIM(USER)\n"
                        " WHERE id_mdfe = :id"),
         [&](db::Query& q) {
             q.paramByName(QStringLiteral("data")).setAsString(r.dataEncerramento);
             q.paramByName(QStringLiteral("protocolo")).setAsString(r.protocoloEncerramento);
             q.paramByName(QStringLiteral("id")).setAsInteger(qint64(r.id_documento));
         },
         trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Problemas ao setar a MDFe para Enerrada\r")));
}

namespace {
// A write the replication must not carry: the switch on before, off after the commit and on failure.
void SemReplicacao(db::Database& d, const std::function<void(db::Query&)>& escrita) {
    // The replication calls run through their own query on the same connection. Enable runs inside
    // the transaction and disable runs after the commit. On failure it rolls back first, then
    // disables, then rethrows; if that disable raises, its exception is the one that propagates.
    db::Query rpl(d);
    try {
        d.startTransaction();
        rpl.setSQL(QStringLiteral("CALL pkg_rpl.enable_replication_mode()"));
        rpl.execSQL();
        db::Query q(d);
        escrita(q);
        d.commit();
        rpl.setSQL(QStringLiteral("CALL pkg_rpl.disable_replication_mode()"));
        rpl.execSQL();
    } catch (...) {
        if (d.inTransaction()) d.rollback();
        rpl.setSQL(QStringLiteral("CALL pkg_rpl.disable_replication_mode()"));
        rpl.execSQL();
        throw;
    }
}
} // namespace

// The service is queried for the cancellation date, and the cancellation XML fetched, before the
// write starts, so no network call runs while replication mode is on. A failed query raises here
// without the prefix. A failed XML fetch gives an empty text, which is then stored.
void RoteiroMDFe::setarSituacaoMDFeCancelado(const QString& chave, qint64 id) {
    const TRetornoManager consultado = consultarMDFe(chave, id);
    const QString xml = buscarXMLCancelamentoMDFe(chave);
    try {
        SemReplicacao(baseDadosMDFe(), [&](db::Query& q) {
            q.setSQL(QStringLiteral(
                "UPDATE brexa_fis.mdfe SET situacao_mdfe = 'C', usuario_cancelamento = TRIM(USER),\n"
                "  xml_cancelamento = :xml, data_cancelamento = brexa.data_hora(:data, 'DD/MM/YYYY HH24:MI:SS')\n"
                " WHERE id_mdfe = :id"));
            q.paramByName(QStringLiteral("xml")).setAsMemo(xml);
            q.paramByName(QStringLiteral("data")).setAsString(consultado.dataCancelamento);
            q.paramByName(QStringLiteral("id")).setAsInteger(id);
            q.execSQL();
        });
    } catch (const std::exception& e) {
        throw ErroEdoc(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Problemas ao setar a MDFe Cancelado\r")) +
                       TextoErro(e));
    }
}

// Marks the manifest as G outside replication; on failure only the original error text is raised.
void RoteiroMDFe::setarSituacaoMDFeDenegado(qint64 id) {
    try {
        SemReplicacao(baseDadosMDFe(), [&](db::Query& q) {
            q.setSQL(QStringLiteral("UPDATE brexa_fis.mdfe SET situacao_mdfe = 'G' WHERE id_mdfe = :id"));
            q.paramByName(QStringLiteral("id")).setAsInteger(id);
            q.execSQL();
        });
    } catch (const std::exception& e) {
        throw ErroEdoc(TextoErro(e));
    }
}

void RoteiroMDFe::setarSituacaoMDFeDigitacao(qint64 id) {
    // Besides returning the row to D, it resets forma_emissao to 1, so a later send begins in
    // Normal unless the mode is written again.
    exec(QStringLiteral("UPDATE brexa_fis.mdfe SET situacao_mdfe = 'D', forma_emissao = 1 WHERE id_mdfe = :id"),
         [&](db::Query& q) { q.paramByName(QStringLiteral("id")).setAsInteger(id); },
         trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Problemas ao setar a MDFe em digitação\r")));
}

// Prefers the recipient XML carried by the answer. When that is empty it fetches the XML by key.
// An exception answer or a failed fetch leaves it empty, and an empty or whitespace-only XML
// writes nothing, so the stored file stays.
void RoteiroMDFe::gravarXMLMDFe(const TRetornoManager& r) {
    QString xml = r.xmlDestinatario;
    if (xml.isEmpty()) {
        try {
            const QString buscado = m_cliente.get(kConsulta + QStringLiteral("?limite=1&Campos=xml&Visao=TspdMDFe&Filtro=chave=") +
                                                  CodificaURL(r.chaveAcesso));
            // An exception answer is not the manifest's XML: what was stored stays.
            if (!validaExceptionSemRetornarExcecao(buscado)) xml = buscado;
        } catch (const std::exception&) {
            xml.clear();
        }
    }
    if (xml.trimmed().isEmpty()) return;
    exec(QStringLiteral("UPDATE brexa_fis.mdfe SET arquivo_mdfe = :xml WHERE id_mdfe = :id"),
         [&](db::Query& q) {
             q.paramByName(QStringLiteral("xml")).setAsMemo(xml);
             q.paramByName(QStringLiteral("id")).setAsInteger(qint64(r.id_documento));
         },
         trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Problemas ao setar o XML no MDFe!\r")));
}

// Raises on an exception answer before ExibeStatusMDFe parses it. Send and resolve call this
// first, so an unreachable service stops them before any row changes.
StatusMDFe RoteiroMDFe::consultarStatusMDFe() {
    log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Consultando Status do Serviço...")));
    const QString retorno = m_cliente.get(QStringLiteral("/ManagerAPIWeb/mdfe/status"));
    validaException(retorno, m_cliente.delimitador());
    return ExibeStatusMDFe(retorno);
}

// The mode is URL-encoded into the query. Any mode other than exactly "NORMAL" (a case-sensitive
// comparison) returns the contingency message asking for a reason.
QString RoteiroMDFe::alterarModoMDFe(const QString& modo) {
    log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Solicitando alteração de modo ...")));
    const QString retorno = m_cliente.get(QStringLiteral("/ManagerAPIWeb/mdfe/modo?Modo=") + CodificaURL(modo));
    log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "recuperando retorno ...")));
    validaException(retorno, m_cliente.delimitador());
    log(ValidaModo(retorno, m_cliente.delimitador()));
    if (modo != QLatin1String("NORMAL"))
        return trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe",
                                       "Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da "
                                       "Contingência."));
    return trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Modo de Emissão alterado com sucesso para Normal"));
}

// Asks for one row by key and parses only the first answer line. value(0) gives an empty line when
// the answer has none, and the mode description passed is empty.
TRetornoManager RoteiroMDFe::consultarMDFe(const QString& chave, qint64 id) {
    const QString retorno = m_cliente.get(kConsulta + QStringLiteral("?limite=1&Campos=") + kCampos +
                                          QStringLiteral("&Filtro=chave=") + CodificaURL(chave));
    validaException(retorno, m_cliente.delimitador());
    return MontaRetornoMDFe(LinhasRetornoLote(retorno).value(0), double(id), m_cliente.delimitador(), QString());
}

// Any failure, an exception answer included, gives an empty string instead of raising.
QString RoteiroMDFe::buscarXMLCancelamentoMDFe(const QString& chave) {
    try {
        const QString r = m_cliente.get(kConsulta +
                                        QStringLiteral("?limite=1&Campos=xmlcancdestinatario&Visao=TspdMDFe&Filtro=chave=") +
                                        CodificaURL(chave));
        validaException(r, m_cliente.delimitador());
        return RecortaXMLCancelamentoMDFe(r);
    } catch (const std::exception&) {
        return {};
    }
}

// Posts the URL-encoded key as a form line; any failure is raised again with the discard prefix.
void RoteiroMDFe::descartarMDFe(const QString& chave) {
    try {
        FormularioManager f;
        f.adicionaLinha(QStringLiteral("chaveNota=") + CodificaURL(chave));
        validaException(m_cliente.post(QStringLiteral("/ManagerAPIWeb/mdfe/descarta"), f), m_cliente.delimitador());
    } catch (const std::exception& e) {
        throw ErroEdoc(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe",
                                               "Problemas ao descartar MDFe do Manager e-Doc!")) +
                       TextoErro(e));
    }
}

// Stores the XML first, whatever the plan is; PlanoRetornoMDFe then picks the action. descartar is
// true from resolve and false from a lot send.
void RoteiroMDFe::processarRetornoMDFe(const TRetornoManager& r, bool descartar) {
    gravarXMLMDFe(r);
    const qint64 id = qint64(r.id_documento);
    switch (PlanoRetornoMDFe(r, descartar)) {
    case AcaoRetornoMDFe::Encerra:
        setarSituacaoMDFeEncerrado(r);
        break;
    case AcaoRetornoMDFe::Autoriza:
        setarSituacaoMDFeAutorizado(r);
        break;
    case AcaoRetornoMDFe::Denega:
        setarSituacaoMDFeDenegado(id);
        break;
    case AcaoRetornoMDFe::Cancela:
        // Cancela queries the service again inside setarSituacaoMDFeCancelado for the cancellation
        // date and XML.
        setarSituacaoMDFeCancelado(r.chaveAcesso, id);
        break;
    case AcaoRetornoMDFe::Processamento:
        setarSituacaoMDFeProcessamento(id);
        break;
    case AcaoRetornoMDFe::DigitacaoDescarta:
        // The row goes back to D before the service discard, so a failed discard leaves it in
        // typing and raises.
        setarSituacaoMDFeDigitacao(id);
        descartarMDFe(r.chaveAcesso);
        break;
    case AcaoRetornoMDFe::Nenhuma:
        break;
    }
}

void RoteiroMDFe::enviarLoteMDFe(const QList<MDFeSelecionado>& sel) {
    // Refuses the whole send when the manager's GetConfig reports NumeroAutomatico as "1"; any
    // other value, empty included, lets it go on.
    if (ValorConfiguracao(m_cliente.get(QStringLiteral("/ManagerAPIWeb/mdfe/modo?GetConfig=1")),
                          QStringLiteral("NumeroAutomatico")) == QLatin1String("1"))
        throw ErroEdoc(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe",
                                               "Atenção! Operação não permitida!\r    O ducumento MDF-e está com "
                                               "numeração\r      automática ativa no ManagerEdoc.")));
    log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Montando lote de envio MDFe...")));
    // One lot number from the sequence, shared by every manifest of this send.
    const qint64 lote = core::ProximoSequencial(QStringLiteral("brexa_fis.sq_mdfe_numero_lote"));
    // "Formato=tx2" heads the text, followed by each manifest's TX2 in selection order.
    QStringList texto{QStringLiteral("Formato=tx2")};
    for (const MDFeSelecionado& m : sel) {
        TMDFe mdfe;
        mdfe.id_mdfe = m.id_mdfe;
        // The mode is stored and the row claimed before generation. A failed claim raises out of
        // the loop and stops the send, so nothing is posted.
        gravarFormaEmissaoMDFe(mdfe);
        assumeMDFeParaEnvio(m.id_mdfe);
        // contextoTX2 is optional; without it a default context is used. A context that has no
        // falhaGravacao gets one that logs the error in red, so generation errors appear in the
        // log.
        ContextoTX2MDFe contexto = contextoTX2 ? contextoTX2(m.id_mdfe) : ContextoTX2MDFe{};
        if (!contexto.falhaGravacao)
            contexto.falhaGravacao = [&](const QString& erro) { log(erro, CorLog::Vermelho); };
        gerarMDFe(mdfe, lote, contexto);
        texto << mdfe.MDFe;
        log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "MDFe %1 adicionado ao lote.")).arg(m.numero));
    }
    log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Enviando Lote...aguardando retorno da SEFAZ")));
    FormularioManager f;
    f.adicionaLinha(QStringLiteral("arquivo=") + CodificaURL(TextoTX2(texto)));
    const QString retorno = m_cliente.post(QStringLiteral("/ManagerAPIWeb/mdfe/envia"), f);
    validaException(retorno, m_cliente.delimitador());
    // All query lines are gathered first and processed afterwards. A send line whose key comes out
    // empty is skipped.
    QStringList consultas;
    for (const QString& linha : LinhasRetornoLote(retorno)) {
        const QString chave = ChaveLinhaEnvioMDFe(linha, m_cliente.delimitador());
        if (chave.isEmpty()) continue;
        // No limite here, so every row the service has for that key comes back, with nlote added
        // to the fields.
        const QString r = m_cliente.get(kConsulta + QStringLiteral("?Campos=") + kCampos +
                                        QStringLiteral(",nlote&Filtro=chave=") + CodificaURL(chave));
        consultas << LinhasRetornoLote(r);
    }
    for (const QString& linha : consultas) {
        const QString chave = ChaveLinhaLote(linha, m_cliente.delimitador());
        const auto m = std::find_if(sel.cbegin(), sel.cend(),
                                    [&](const MDFeSelecionado& s) { return s.chave_acesso == chave; });
        // Only lines whose key matches a selected manifest are processed; lines for any other key
        // are ignored.
        if (m == sel.cend()) continue;
        try {
            const TRetornoManager r =
                MontaRetornoMDFe(linha, double(m->id_mdfe), m_cliente.delimitador(), forma.descricao);
            processarRetornoMDFe(r, false);
            const LinhaLog l = ExibeRetornoMDFe(r);
            log(l.texto, l.cor);
        } catch (const std::exception& e) {
            // The mode is rewritten with an empty contingency reason and the member's reason is
            // then restored, so later manifests still carry it. An error from this rewrite is
            // ignored, and the original error is logged in red with the manifest number.
            try {
                TMDFe mdfe;
                mdfe.id_mdfe = m->id_mdfe;
                const QString motivo = forma.MotivoContingencia;
                forma.MotivoContingencia.clear();
                gravarFormaEmissaoMDFe(mdfe);
                forma.MotivoContingencia = motivo;
            } catch (const std::exception&) {
            }
            log(QStringLiteral("MDFe: ") + m->numero + QStringLiteral(" : ") + TextoErro(e), CorLog::Vermelho);
        }
    }
}

// Order of checks: every manifest's romaneio first, where the first pending one warns and stops;
// then ValidaSelecaoMDFe with 'E', whose warnings are all shown and any one of which stops; then
// the status query; then the lot. Errors after the checks are logged in red, not raised.
void RoteiroMDFe::enviarMDFe(const QList<MDFeSelecionado>& sel) {
    // Every manifest's romaneio is looked at, not the first one's only.
    for (const MDFeSelecionado& m : sel)
        if (const auto pendente = NotasPendentesRomaneio(m)) {
            avisa(*pendente);
            return;
        }
    const QStringList avisos = ValidaSelecaoMDFe(QLatin1Char('E'), linhas(sel), forma.codigo, forma.MotivoContingencia);
    for (const QString& a : avisos)
        avisa(a);
    if (!avisos.isEmpty()) return;
    try {
        consultarStatusMDFe();
        enviarLoteMDFe(sel);
        log(QString());
    } catch (const std::exception& e) {
        log(TextoErro(e), CorLog::Vermelho);
    }
}

// A queried situation of P, empty, REGISTRADA, ENVIADA or REJEITADA is posted to resolve and then
// queried again (the NF-e list has RECEBIDA where this has REJEITADA). Any other situation is
// processed as queried, with a default message when its reason is empty.
void RoteiroMDFe::resolverUmMDFe(qint64 id, const QString& chave) {
    try {
        log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Consultando MDFe ...")));
        TRetornoManager r = consultarMDFe(chave, id);
        const QString& s = r.situacao;
        if (s == QLatin1String("P") || s.isEmpty() || s == QLatin1String("REGISTRADA") ||
            s == QLatin1String("ENVIADA") || s == QLatin1String("REJEITADA")) {
            log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Setando parâmetros ...")));
            log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Resolvendo MDFe...")));
            FormularioManager f;
            f.adicionaLinha(QStringLiteral("chaveNota=") + CodificaURL(chave));
            try {
                validaException(m_cliente.post(QStringLiteral("/ManagerAPIWeb/mdfe/resolve"), f), m_cliente.delimitador());
            } catch (const std::exception& e) {
                // DesfechoFalhaResolveMDFe chooses from whether the service answered at all and
                // the error text: keep processing, back to typing, or back to typing with a
                // discard.
                switch (DesfechoFalhaResolveMDFe(semResposta(e), TextoErro(e))) {
                case FalhaResolveMDFe::MantemProcessamento:
                    break;
                case FalhaResolveMDFe::Digitacao:
                    setarSituacaoMDFeDigitacao(id);
                    break;
                case FalhaResolveMDFe::DigitacaoDescarta:
                    setarSituacaoMDFeDigitacao(id);
                    descartarMDFe(chave);
                    break;
                }
                // The resolve error is raised again after that action, so the outer catch logs it
                // in red and processarRetornoMDFe is not run for this manifest.
                throw;
            }
            r = consultarMDFe(chave, id);
        } else if (r.descricaoRetorno.isEmpty()) {
            r.descricaoRetorno = trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe",
                                                         "MDFe Resolvido, faça as correções e transmita novamente"));
        }
        log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Processando retorno...")));
        processarRetornoMDFe(r, true);
        const LinhaLog l = ExibeRetornoMDFe(r);
        log(l.texto, l.cor);
    } catch (const std::exception& e) {
        log(TextoErro(e), CorLog::Vermelho);
    }
}

void RoteiroMDFe::resolverMDFe(const QList<MDFeSelecionado>& sel) {
    // Resolve runs only in Normal, code 1; any other mode warns and returns before the selection
    // is checked.
    if (forma.codigo != 1) {
        avisa(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe",
                                      "Atenção! Somente é possível utilizar o Resolve no modo Normal!")));
        return;
    }
    const QStringList avisos = ValidaSelecaoMDFe(QLatin1Char('R'), linhas(sel), forma.codigo, forma.MotivoContingencia);
    for (const QString& a : avisos)
        avisa(a);
    if (!avisos.isEmpty()) return;
    // The status is queried once for the whole selection. resolverUmMDFe logs its own errors, so
    // one manifest's failure does not stop the next; this catch sees only the status query
    // failing.
    try {
        consultarStatusMDFe();
        for (const MDFeSelecionado& m : sel) {
            resolverUmMDFe(m.id_mdfe, m.chave_acesso);
            log(QString());
        }
    } catch (const std::exception& e) {
        log(TextoErro(e), CorLog::Vermelho);
    }
}

// --- Events ------------------------------------------------------------------------------------

std::optional<QString> RoteiroMDFe::cancelarUmMDFe(qint64 id, const QString& justificativa) {
    // Reads the situation, key and server event time. A missing row or any situation other than A
    // returns the refusal warning instead of raising.
    db::Query dados;
    dados.setSQL(QStringLiteral("SELECT m.situacao_mdfe, m.chave_acesso, ") + QLatin1String(kAgoraEvento) +
                 QStringLiteral(" data_hora_evento FROM brexa_fis.mdfe m WHERE m.id_mdfe = :id"));
    dados.paramByName(QStringLiteral("id")).setAsInteger(id);
    dados.open();
    if (dados.eof() || dados.field(0).asString() != QLatin1String("A"))
        return trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe",
                                       "Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!"));
    const QString chave = dados.field(1).asString();
    const QString dh = dados.field(2).asString();
    log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Configurando Cancelamento...")));
    db::Database& d = baseDadosMDFe();
    try {
        // Processing, the event and its outcome are one unit: a refusal or a lost connection
        // leaves the manifest authorised, as it was.
        UmaUnidade(d, [&] {
            // P is set inside the unit, so a rollback returns the row to A.
            db::Query p(d);
            p.setSQL(QStringLiteral("UPDATE brexa_fis.mdfe SET situacao_mdfe = 'P', usuario_transmissao = TRIM(USER) "
                                    "WHERE id_mdfe = :id"));
            p.paramByName(QStringLiteral("id")).setAsInteger(id);
            p.execSQL();
            log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Carregando dados Cancelamento...")));
            FormularioManager f;
            f.adicionaLinha(CorpoCancelamentoMDFe(chave, justificativa, dh));
            log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Recebendo Retorno...")));
            const QString retorno = m_cliente.post(QStringLiteral("/ManagerAPIWeb/mdfe/cancela"), f);
            validaException(retorno, m_cliente.delimitador());
            const RetornoCancelamentoMDFe r = LeRetornoCancelamentoMDFe(retorno, m_cliente.delimitador());
            // A refused cancellation raises inside the unit, which rolls back the P and writes no
            // protocol.
            if (!r.aceito()) throw ErroEdoc(r.mensagem);
            db::Query c(d);
            c.setSQL(QStringLiteral("UPDATE brexa_fis.mdfe SET numero_protocolo_cancelamento = :protocolo,\n"
                                    "  justificativa_cancelamento = :justificativa, usuario_cancelamento = TRIM(USER),\n"
                                    "  situacao_mdfe = 'C', data_cancelamento = brexa.sysdate()\n"
                                    " WHERE id_mdfe = :id"));
            c.paramByName(QStringLiteral("protocolo")).setAsString(r.protocolo);
            c.paramByName(QStringLiteral("justificativa")).setAsString(justificativa);
            c.paramByName(QStringLiteral("id")).setAsInteger(id);
            c.execSQL();
            log(QString());
            log(r.mensagem, CorLog::Verde);
        });
    } catch (const std::exception& e) {
        throw ErroEdoc(TextoErro(e));
    }
    return std::nullopt;
}

std::optional<QString> RoteiroMDFe::encerrarUmMDFe(qint64 id) {
    // The closing date is the stored one, or today's date when null; the UF and municipality codes
    // go as text.
    db::Query dados;
    dados.setSQL(QStringLiteral("SELECT m.situacao_mdfe, m.chave_acesso, ") + QLatin1String(kAgoraEvento) +
                 QStringLiteral(" data_hora_evento, m.numero_protocolo,\n"
                                "  to_char(coalesce(m.data_encerramento, brexa.sysdate()), 'YYYY-MM-DD') data_encerramento,\n"
                                "  CAST(m.emitente_uf_codigo_ibge AS varchar) uf, CAST(m.emitente_municipio_codigo AS varchar) municipio\n"
                                "  FROM brexa_fis.mdfe m WHERE m.id_mdfe = :id"));
    dados.paramByName(QStringLiteral("id")).setAsInteger(id);
    dados.open();
    if (dados.eof() || dados.field(0).asString() != QLatin1String("A"))
        return trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe",
                                       "Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!"));
    const QString chave = dados.field(1).asString();
    log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Configurando Encerramento...")));
    FormularioManager f;
    // One closing per manifest: its event is the first of its kind.
    f.adicionaLinha(CorpoEncerramentoMDFe(chave, dados.field(2).asString(), dados.field(3).asString(), 1,
                                          dados.field(4).asString(), dados.field(5).asString(), dados.field(6).asString()));
    log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Carregando dados Encerramento...")));
    log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Recebendo Retorno...")));
    // The closing post is not inside a unit of work. The row changes only through
    // setarSituacaoMDFeEncerrado, and only when the new query reports E. Errors here reach the
    // caller without being wrapped.
    validaException(m_cliente.post(QStringLiteral("/ManagerAPIWeb/mdfe/encerra"), f), m_cliente.delimitador());
    log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Processando retorno...")));
    const TRetornoManager r = consultarMDFe(chave, id);
    setarSituacaoMDFeEncerrado(r);
    const LinhaLog l = ExibeRetornoMDFe(r);
    log(l.texto, l.cor);
    return std::nullopt;
}

// The driver function codes come from the config's comma list with its spaces removed, and are
// compared as text, e.g. "3, 7" → {"3","7"} matches codigo_funcao 3 or 7.
QString RoteiroMDFe::SqlPesquisaCondutor() {
    return QStringLiteral(
        "SELECT f.codigo_funcionario \"Código\", e.cpf_cnpj \"CPF\", f.nome \"Nome\"\n"
        "  FROM brexa_rh.funcionario f JOIN brexa_ven.entidade e ON e.id_entidade = f.id_entidade\n"
        " WHERE CAST(f.codigo_funcao AS varchar) = ANY (string_to_array(\n"
        "         (SELECT replace(c.codigo_funcao_motorista, ' ', '') FROM brexa.config_brexa c LIMIT 1), ','))\n"
        " ORDER BY f.codigo_funcionario");
}

std::optional<QString> RoteiroMDFe::incluirCondutorMDFe(const MDFeSelecionado& m, qint64 codigoFuncionario) {
    // An unknown employee logs in red and returns nullopt, with no warning. The A check uses the
    // situation cached in the selection, not a fresh read.
    log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Configurando a Inserção do Condutor...")));
    db::Query condutor;
    condutor.setSQL(QStringLiteral("SELECT e.id_entidade, e.cpf_cnpj, f.nome FROM brexa_rh.funcionario f\n"
                                   "  JOIN brexa_ven.entidade e ON e.id_entidade = f.id_entidade\n"
                                   " WHERE f.codigo_funcionario = :codigo"));
    condutor.paramByName(QStringLiteral("codigo")).setAsInteger(codigoFuncionario);
    condutor.open();
    if (condutor.eof()) {
        log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Condutor %1não localizado...")).arg(codigoFuncionario),
            CorLog::Vermelho);
        return std::nullopt;
    }
    if (m.situacao != QLatin1String("A"))
        return trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe",
                                       "Atenção! Somente é permitido inserir um novo condutor para uma MDFe na "
                                       "situação \"Autorizada\"!"));
    const qint64 idEntidade = condutor.field(0).asInteger();
    const QString cpf = condutor.field(1).asString();
    const QString nome = condutor.field(2).asString();
    db::Database& d = baseDadosMDFe();
    try {
        UmaUnidade(d, [&] {
            db::Query dados(d);
            // Each inclusion is its own event: the next number after those already made.
            dados.setSQL(QStringLiteral("SELECT ") + QLatin1String(kAgoraEvento) +
                         QStringLiteral(",\n  (SELECT coalesce(max(sequencia_evento), 0) + 1 FROM brexa_fis.mdfe_motorista\n"
                                        "     WHERE id_mdfe = :id)"));
            dados.paramByName(QStringLiteral("id")).setAsInteger(m.id_mdfe);
            dados.open();
            // The sequence is the highest stored one plus one: none stored gives 1, and rows with
            // 1 and 2 give 3. The driver row is inserted only after the service accepts the event,
            // and everything sits in one unit, so a refusal stores nothing.
            const int sequencia = int(dados.field(1).asInteger());
            FormularioManager f;
            f.adicionaLinha(CorpoInclusaoCondutorMDFe(m.chave_acesso, dados.field(0).asString(), m.numero_protocolo,
                                                      sequencia, nome, cpf));
            log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Carregando dados Condutor...")));
            log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Recebendo Retorno...")));
            validaException(m_cliente.post(QStringLiteral("/ManagerAPIWeb/mdfe/inccond"), f), m_cliente.delimitador());
            db::Query ins(d);
            ins.setSQL(QStringLiteral("INSERT INTO brexa_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, id_entidade, nome,\n"
                                      "  cpf, sequencia_evento) VALUES (nextval('brexa_fis.sq_mdfe_motorista'), :id,\n"
                                      "  :entidade, :nome, :cpf, :sequencia)"));
            ins.paramByName(QStringLiteral("id")).setAsInteger(m.id_mdfe);
            ins.paramByName(QStringLiteral("entidade")).setAsInteger(idEntidade);
            ins.paramByName(QStringLiteral("nome")).setAsString(nome);
            ins.paramByName(QStringLiteral("cpf")).setAsString(cpf);
            ins.paramByName(QStringLiteral("sequencia")).setAsInteger(sequencia);
            ins.execSQL();
        });
    } catch (const std::exception& e) {
        throw ErroEdoc(TextoErro(e));
    }
    return std::nullopt;
}

// --- Outputs -----------------------------------------------------------------------------------

void RoteiroMDFe::enviarEmailMDFe(const QString& chave, qint64 id, const QString& numero) {
    // Recipients are the distinct 'FA' e-mails of the CT-e recipients, the note recipients, the
    // recipients of documents that have neither, and the emitter. Each address is posted on its
    // own; a failure logs in red and the next address goes on.
    log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Configurando envio de email...")));
    log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Carregando parâmetros...")));
    db::Query q;
    q.setSQL(QStringLiteral(
        "SELECT DISTINCT ee.email FROM brexa_ven.entidade_email ee\n"
        " WHERE ee.tipo_mail = 'FA' AND ee.id_entidade IN (\n"
        "   SELECT t.destinatario_id_entidade FROM brexa_fis.mdfe_documento d JOIN brexa_fis.cte t ON t.id_cte = d.id_cte\n"
        "    WHERE d.id_mdfe = :id\n"
        "   UNION SELECT n.id_entidade_dest FROM brexa_fis.mdfe_documento d\n"
        "     JOIN brexa_nfe.nota_fiscal n ON n.id_nota_fiscal = d.id_nota_fiscal WHERE d.id_mdfe = :id\n"
        "   UNION SELECT d.destinatario_id_entidade FROM brexa_fis.mdfe_documento d\n"
        "    WHERE d.id_mdfe = :id AND d.id_cte IS NULL AND d.id_nota_fiscal IS NULL\n"
        "   UNION SELECT m.emitente_id_entidade FROM brexa_fis.mdfe m WHERE m.id_mdfe = :id)\n"
        " ORDER BY ee.email"));
    q.paramByName(QStringLiteral("id")).setAsInteger(id);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        const QString endereco = q.field(0).asString();
        try {
            FormularioManager campos;
            for (const QString& l : CamposEmailMDFe(chave, endereco))
                campos.adicionaLinha(l);
            log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Enviando email...")));
            const QString r = m_cliente.post(QStringLiteral("/ManagerAPIWeb/mdfe/email"), FormularioEmUmaLinha(campos));
            log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Recuperando retorno...")));
            validaException(r, m_cliente.delimitador());
            // "OK," is stripped from the answer before it is logged with the number and address.
            log(QString(r).remove(QStringLiteral("OK,")) + QStringLiteral("! MDFe: ") + numero +
                    QStringLiteral(" ! Destinatário :") + endereco,
                CorLog::Verde);
        } catch (const std::exception& e) {
            log(TextoErro(e), CorLog::Vermelho);
        }
    }
}

void RoteiroMDFe::exportarXMLMDFe(const QString& chave, const QString& pasta) {
    // The key names the file and goes unencoded into the URL, so only exactly 44 digits pass. An
    // empty answer raises. The text is written as UTF-8, and a failed open or a short write
    // raises. Every error is raised again with the export prefix.
    try {
        // The key names the file: only a key of 44 digits.
        static const QRegularExpression chave44(QStringLiteral("^[0-9]{44}$"));
        if (!chave44.match(chave).hasMatch())
            throw ErroEdoc(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Chave de acesso inválida: %1")).arg(chave));
        log(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Recuperando XML")));
        const QString texto = m_cliente.get(QStringLiteral("/ManagerAPIWeb/mdfe/xml?ChaveNota=") + chave);
        validaException(texto, m_cliente.delimitador());
        if (texto.trimmed().isEmpty())
            throw ErroEdoc(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "O Manager eDoc não devolveu o XML.")));
        const QByteArray xml = texto.toUtf8();
        QFile f(QDir(pasta).filePath(chave + QStringLiteral(".xml")));
        if (!f.open(QIODevice::WriteOnly) || f.write(xml) != xml.size())
            throw ErroEdoc(f.errorString());
    } catch (const std::exception& e) {
        throw ErroEdoc(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Problemas ao exportar XML!\r")) + TextoErro(e));
    }
}

// PartilhaImpressaoMDFeDe picks the indexes to print. Each key is checked and its print URL asked
// for, and the PDF is saved as <key>.pdf in pasta. The first failure raises, and files already
// saved stay on disk without being returned.
QStringList RoteiroMDFe::baixarDAMDFE(const QList<MDFeSelecionado>& sel, const QString& pasta) {
    static const QRegularExpression chave44(QStringLiteral("^[0-9]{44}$"));
    QStringList arquivos;
    const PartilhaImpressaoMDFe p = PartilhaImpressaoMDFeDe(linhas(sel));
    for (const int i : p.imprimir) {
        const MDFeSelecionado& m = sel[i];
        if (!chave44.match(m.chave_acesso).hasMatch())
            throw ErroEdoc(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe", "Chave de acesso inválida: %1"))
                               .arg(m.chave_acesso));
        const QString resposta = m_cliente.get(QStringLiteral("/ManagerAPIWeb/mdfe/imprime?ChaveNota=") + m.chave_acesso +
                                               QStringLiteral("&Url=1"));
        // An exception answer names no PDF: checked before anything is fetched.
        validaException(resposta, m_cliente.delimitador());
        // The host and port must equal those of ServerURL. QUrl::port() gives -1 when no port is
        // written, so an explicit default port on one side and none on the other do not match.
        const QString endereco = resposta.trimmed();
        // Only what the configured manager serves is fetched.
        if (!QUrl(endereco).isValid() || QUrl(endereco).host() != QUrl(m_cliente.ServerURL()).host() ||
            QUrl(endereco).port() != QUrl(m_cliente.ServerURL()).port())
            throw ErroEdoc(trRotM(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroMDFe",
                                                   "O Manager eDoc respondeu um endereço de impressão de outro "
                                                   "servidor: %1"))
                               .arg(endereco));
        const QString arquivo = QDir(pasta).filePath(m.chave_acesso + QStringLiteral(".pdf"));
        m_cliente.baixaPdf(endereco, arquivo);
        arquivos << arquivo;
    }
    return arquivos;
}

} // namespace brexa::edocs
