/*
 * Sends and resolves CT-e through the e-Doc manager's HTTP API and mirrors its answers onto
 * brexa_fis.cte. EnviaCTe and ResolveCTes check the selection and query the service status, then
 * post a lot or resolve each CT-e. Each answer is parsed, and AplicaRetornoCTe stores the XML and
 * moves the CT-e to authorized, denied, cancelled, processing or back to typing. Writes go through
 * exec (one statement on Data_Base) or execReplicando (one transaction with replication mode on).
 * The manager client, the emission mode in forma, contextoTX2 and the log are shared by all steps.
 * registraSeguro, when set, runs after a send or a resolve.
 */
#include "RoteiroCTe.h"

#include "CodificaURL.h"
#include "ErroEdoc.h"
#include "RoteiroNFe.h"

#include "U_BREXA.h"
#include "db/database.h"
#include "db/errors.h"
#include "db/field.h"
#include "db/query.h"

#include <QCoreApplication>

namespace brexa::edocs {

namespace {

QString trRotCTe(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::RoteiroCTe", texto);
}

// Throws ErroEdoc naming the connection when no "Data_Base" connection is registered.
db::Database& baseCTe() {
    db::Database* d = db::Database::find(QStringLiteral("Data_Base"));
    if (!d) throw ErroEdoc(QStringLiteral("Data_Base"));
    return *d;
}

// Ends with "Filtro=", so the caller appends either "lote=N" or "chave=…". kCamposChaveCTe already
// ends with "chave=" and asks for one row only.
const QString kCamposLoteCTe = QStringLiteral(
    "?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,nct,"
    "serie,nprotcanc,xmlcteautorizado&Visao=TspdCTe&Filtro=");
const QString kCamposChaveCTe = QStringLiteral(
    "?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,"
    "numero,serie&Filtro=chave=");

} // namespace

RoteiroCTe::RoteiroCTe(ClienteManagerEdoc& cliente, Log log) : m_cliente(cliente), m_log(std::move(log)) {}

// The key is checked before it is URL-encoded. The refusal shows at most 60 characters of it.
QString RoteiroCTe::chaveCodificada(const QString& chave) const {
    if (!ChaveCTeValida(chave))
        throw ErroEdoc(trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe",
                                                  "Chave de acesso do CTe inválida: %1"))
                           .arg(chave.left(60)));
    return CodificaURL(chave);
}

// Reads the CT-e listed under key 1 of brexa.clausula_in. forma_emissao defaults to 1, and a CT-e
// without a category counts as issued in the system.
QString RoteiroCTe::SqlCTeSelecionado() {
    return QStringLiteral(
        "SELECT c.id_cte, CAST(c.numero_documento AS varchar) numero_documento, c.serie, c.especie, c.situacao,\n"
        "       c.chave_acesso, coalesce(c.forma_emissao, 1) forma_emissao,\n"
        "       coalesce(ct.documento_emitido_fora_sistema, 0) documento_emitido_fora_sistema\n"
        "  FROM brexa_fis.cte c\n"
        "  LEFT JOIN brexa_fis.categoria_cte ct ON ct.sequencial_categoria_cte = c.sequencial_categoria_cte\n"
        " WHERE c.id_cte IN (SELECT i.numero FROM brexa.clausula_in i WHERE i.chave = 1)\n"
        " ORDER BY c.serie, c.numero_documento, c.id_cte");
}

// Key 1 is cleared and refilled, so each call replaces the previous selection. The rows come back
// in series, number and id order, not in the order of ids. Ids without a CT-e are dropped, and the
// IN yields each CT-e once.
QList<CTeSelecionado> RoteiroCTe::selecionarCTe(const QList<qint64>& ids) {
    core::LimpaClausulaIn(1);
    for (const qint64 id : ids)
        core::InsereClausulaIn(1, double(id));
    db::Query q;
    q.setSQL(SqlCTeSelecionado());
    q.open();
    QList<CTeSelecionado> ctes;
    for (q.first(); !q.eof(); q.next()) {
        CTeSelecionado c;
        c.id_cte = q.fieldByName(QStringLiteral("id_cte")).asString().toLongLong();
        c.numero_documento = q.fieldByName(QStringLiteral("numero_documento")).asString();
        c.serie = q.fieldByName(QStringLiteral("serie")).asString();
        c.especie = q.fieldByName(QStringLiteral("especie")).asString();
        c.situacao = q.fieldByName(QStringLiteral("situacao")).asString();
        c.chave_acesso = q.fieldByName(QStringLiteral("chave_acesso")).asString();
        c.forma_emissao = int(q.fieldByName(QStringLiteral("forma_emissao")).asInteger());
        c.emitidoForaSistema = q.fieldByName(QStringLiteral("documento_emitido_fora_sistema")).asInteger() == 1;
        ctes << c;
    }
    return ctes;
}

// An empty selection is refused. Operation "E" needs every CT-e in typing ("D"); any other
// operation needs processing ("P"). The first mismatch returns that operation's message.
std::optional<QString> RoteiroCTe::ValidaSelecaoEnvioCTe(const QString& operacao, const QList<CTeSelecionado>& ctes) {
    if (ctes.isEmpty())
        return trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "Selecione um conhecimento para prosseguir!"));
    const QString esperada = operacao == QLatin1String("E") ? QStringLiteral("D") : QStringLiteral("P");
    for (const CTeSelecionado& c : ctes)
        if (c.situacao != esperada)
            return operacao == QLatin1String("E")
                       ? trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe",
                                                    "Somente é permitido enviar CTe em Digitação!"))
                       : trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe",
                                                    "Somente é permitido resolver CTe em Processamento!"));
    return std::nullopt;
}

// Any failure is raised again as the step's message, a '\r', then the error's text.
void RoteiroCTe::exec(const QString& sql, const std::function<void(db::Query&)>& binds, const QString& erro) {
    try {
        ExecutaGravando(baseCTe(), sql, binds);
    } catch (const std::exception& e) {
        throw ErroEdoc(erro + QLatin1Char('\r') + TextoErro(e));
    }
}

void RoteiroCTe::execReplicando(const std::function<void(db::Database&)>& corpo, const QString& erro) {
    // Replication is switched on for the write and off after the commit, and off on any failure.
    db::Database& d = baseCTe();
    db::Query rpl(d);
    try {
        rpl.setSQL(QStringLiteral("CALL pkg_rpl.enable_replication_mode()"));
        rpl.execSQL();
        d.startTransaction();
        corpo(d);
        d.commit();
        rpl.setSQL(QStringLiteral("CALL pkg_rpl.disable_replication_mode()"));
        rpl.execSQL();
    } catch (const std::exception& e) {
        // The open transaction is rolled back before the replication switch is turned off.
        if (d.inTransaction()) d.rollback();
        try {
            rpl.setSQL(QStringLiteral("CALL pkg_rpl.disable_replication_mode()"));
            rpl.execSQL();
        } catch (const std::exception&) {
            // The session itself failed: the switch ends with it.
        }
        throw ErroEdoc(erro + QLatin1Char('\r') + TextoErro(e));
    }
}

// The contingency date and justification are filled only for code 5 and set to null for any other
// code. For example, code 5 with reason "X" stores now and "X"; code 1 clears both.
void RoteiroCTe::GravaFormaEmissaoCTe(TCTe& cte, const QString& motivo) {
    cte.descricaoFormaEmissao = forma.descricao;
    exec(QStringLiteral("UPDATE brexa_fis.cte SET\n"
                        "  contingencia_data = CASE WHEN CAST(:p_forma_emissao AS numeric) = 5 THEN brexa.sysdate() END,\n"
                        "  contingencia_justificativa = CASE WHEN CAST(:p_forma_emissao AS numeric) = 5\n"
                        "                                    THEN CAST(:p_motivo AS varchar) END,\n"
                        "  forma_emissao = :p_forma_emissao\n"
                        " WHERE id_cte = :p_id_cte"),
         [&](db::Query& q) {
             q.paramByName(QStringLiteral("p_forma_emissao")).setAsInteger(forma.codigo);
             q.paramByName(QStringLiteral("p_motivo")).setAsString(motivo);
             q.paramByName(QStringLiteral("p_id_cte")).setAsInteger(cte.id_cte);
         },
         trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "Problemas ao setar a forma de Emissão do CTe! ")));
}

// Also records the database user that transmits the CT-e.
void RoteiroCTe::SetaCTeEmProcessamento(qint64 id) {
    exec(QStringLiteral("UPDATE brexa_fis.cte SET situacao = 'P', usuario_transmissao = TRIM(USER) WHERE id_cte = :id_cte"),
         [&](db::Query& q) { q.paramByName(QStringLiteral("id_cte")).setAsInteger(id); },
         trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "Problemas ao setar a CTe em processamento")));
}

// Back to typing also resets forma_emissao to 1; the contingency fields are not touched.
void RoteiroCTe::setarSituacaoCTeDigitacao(qint64 id) {
    exec(QStringLiteral("UPDATE brexa_fis.cte SET situacao = 'D', forma_emissao = 1 WHERE id_cte = :id_cte"),
         [&](db::Query& q) { q.paramByName(QStringLiteral("id_cte")).setAsInteger(id); },
         trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "Problemas ao setar a CTe em digitação")));
}

// Only an "A" answer is written. The authorization date text is parsed as DD/MM/YYYY HH24:MI:SS.
void RoteiroCTe::SetaCTeAutorizado(const TRetornoManager& r) {
    if (r.situacao != QLatin1String("A")) return;
    exec(QStringLiteral("UPDATE brexa_fis.cte SET situacao = 'A',\n"
                        "  data_autorizacao = brexa.data_hora(:data_autorizacao, 'DD/MM/YYYY HH24:MI:SS'),\n"
                        "  numero_protocolo = :protocolo\n"
                        " WHERE id_cte = :id_cte"),
         [&](db::Query& q) {
             q.paramByName(QStringLiteral("data_autorizacao")).setAsString(r.dataAutorizacao);
             q.paramByName(QStringLiteral("protocolo")).setAsString(r.protocolo);
             q.paramByName(QStringLiteral("id_cte")).setAsInteger(qint64(r.id_documento));
         },
         trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "Problemas ao setar a CTe para Autorizada")));
}

// The status 'G' and the pkg_cte.cancelar_cte call with 'G' share one replicated transaction, so
// either both stand or neither does.
void RoteiroCTe::setarSituacaoCTeDenegado(qint64 id) {
    execReplicando(
        [&](db::Database& d) {
            db::Query q(d);
            q.setSQL(QStringLiteral("UPDATE brexa_fis.cte SET situacao = 'G' WHERE id_cte = :id_cte"));
            q.paramByName(QStringLiteral("id_cte")).setAsInteger(id);
            q.execSQL();
            db::Query p(d);
            p.setSQL(QStringLiteral("CALL pkg_cte.cancelar_cte(CAST(:id_cte AS numeric), "
                                    "to_char(brexa.sysdate(), 'DD/MM/YYYY HH24:MI:SS'), 'G')"));
            p.paramByName(QStringLiteral("id_cte")).setAsInteger(id);
            p.execSQL();
        },
        trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "Problemas ao setar a CTe Denegada")));
}

// The query and the XML fetch run before the transaction, so no network call keeps it open. A
// failed query raises before any write. A failed XML fetch stores an empty XML. Only type "R" also
// runs pkg_cte.cancelar_cte.
void RoteiroCTe::setarSituacaoCTeCancelado(qint64 id, const QString& chave, const QString& tipo) {
    const TRetornoManager r = ConsultaCTe(chave, double(id));
    const QString xml = BuscaXMLCancelamentoCTe(chave);
    execReplicando(
        [&](db::Database& d) {
            db::Query q(d);
            q.setSQL(QStringLiteral("UPDATE brexa_fis.cte SET situacao = 'C', xml_cancelamento = :xml,\n"
                                    "  data_cancelamento = brexa.data_hora(:data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')\n"
                                    " WHERE id_cte = :id_cte"));
            q.paramByName(QStringLiteral("xml")).setAsMemo(xml);
            q.paramByName(QStringLiteral("data_cancelamento")).setAsString(r.dataCancelamento);
            q.paramByName(QStringLiteral("id_cte")).setAsInteger(id);
            q.execSQL();
            if (tipo == QLatin1String("R")) {
                db::Query p(d);
                p.setSQL(QStringLiteral("CALL pkg_cte.cancelar_cte(CAST(:id_cte AS numeric), "
                                        "to_char(brexa.sysdate(), 'DD/MM/YYYY HH24:MI:SS'), 'C')"));
                p.paramByName(QStringLiteral("id_cte")).setAsInteger(id);
                p.execSQL();
            }
        },
        trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "Problemas ao setar a CTe Cancelado")));
}

// The XML is fetched from the manager only when the answer lacks it. A failed fetch leaves the
// fetched text empty. XMLParaGravar decides what, if anything, is stored; on nullopt arquivo_cte
// keeps its value.
void RoteiroCTe::GravaXMLCTe(const TRetornoManager& r) {
    QString buscado;
    if (r.xmlDestinatario.isEmpty()) {
        try {
            buscado = m_cliente.get(QStringLiteral("/ManagerAPIWeb/cte/xml?ChaveNota=") + chaveCodificada(r.chaveAcesso));
        } catch (const std::exception&) {
            // Nothing fetched: nothing stored.
        }
    }
    // An exception answer is no XML: the CT-e keeps what it had.
    const std::optional<QString> xml = XMLParaGravar(r.xmlDestinatario, buscado);
    if (!xml) return;
    exec(QStringLiteral("UPDATE brexa_fis.cte SET arquivo_cte = :xml WHERE id_cte = :id_cte"),
         [&](db::Query& q) {
             q.paramByName(QStringLiteral("xml")).setAsMemo(*xml);
             q.paramByName(QStringLiteral("id_cte")).setAsInteger(qint64(r.id_documento));
         },
         trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "Problemas ao setar o XML no CTe!")));
}

// A refused code raises with the manager's reason and writes nothing. An accepted one stores the
// protocol, justification, user and 'C', logs a blank line and the reason in green, and returns
// the code.
QString RoteiroCTe::validaRetornoCancelamentoCTe(const QString& retorno, qint64 id, const QString& justificativa) {
    const RetornoCancelamentoCTe r = LeRetornoCancelamentoCTe(retorno, m_cliente.delimitador(),
                                                              QStringLiteral("CTe %1").arg(id));
    if (!CancelamentoCTeAceito(r.codigo)) throw ErroEdoc(r.motivo);
    exec(QStringLiteral("UPDATE brexa_fis.cte SET numero_protocolo_cancelamento = :protocolo,\n"
                        "  justificativa_cancelamento = :justificativa, usuario_cancelamento = TRIM(USER), situacao = 'C'\n"
                        " WHERE id_cte = :id_cte"),
         [&](db::Query& q) {
             q.paramByName(QStringLiteral("protocolo")).setAsString(r.protocolo);
             q.paramByName(QStringLiteral("justificativa")).setAsString(justificativa);
             q.paramByName(QStringLiteral("id_cte")).setAsInteger(id);
         },
         trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "Problemas ao setar a CTe Cancelado")));
    log(QString(), CorLog::Verde);
    log(r.motivo, CorLog::Verde);
    return r.codigo;
}

// Collects every vehicle row and the first tag row of the CT-e, then lets ValidaTagsCTe decide.
// Its lines are logged and its verdict is returned.
bool RoteiroCTe::VerificaVeiculosCTe(const QString& numero, qint64 id) {
    QList<VeiculoTagsCTe> veiculos;
    {
        db::Query v;
        v.setSQL(sqlcte::Veiculos());
        v.paramByName(QStringLiteral("id_cte")).setAsInteger(id);
        v.open();
        for (v.first(); !v.eof(); v.next())
            veiculos << VeiculoTagsCTe{v.fieldByName(QStringLiteral("placa_334c")).asString(),
                                       v.fieldByName(QStringLiteral("capKG_336c")).asString(),
                                       v.fieldByName(QStringLiteral("uf_342c")).asString(),
                                       v.fieldByName(QStringLiteral("UF_349c")).asString()};
    }
    ICMSTagsCTe icms;
    {
        db::Query t;
        t.setSQL(sqlcte::TagsCTe());
        t.paramByName(QStringLiteral("id_cte")).setAsInteger(id);
        // The hash parameter is bound empty because only the ICMS columns of this query are read
        // here.
        t.paramByName(QStringLiteral("hashCSRT")).setAsString(QString());
        t.open();
        auto campo = [&](const char* nome) {
            const db::Field& f = t.fieldByName(QString::fromLatin1(nome));
            // A null column becomes a null QString, while a non-null column becomes non-null text
            // even when it is empty. This lets the validation tell a missing value from an empty
            // one.
            return f.isNull() ? QString() : f.asString().isNull() ? QStringLiteral("") : f.asString();
        };
        // With no tag row, icms keeps its default-constructed value.
        if (!t.eof()) {
            icms = ICMSTagsCTe{campo("cst_609"),        campo("vBC_610"),       campo("pICMS_611"),
                               campo("vICMS_612"),      campo("cst_613"),       campo("pRedBC_614"),
                               campo("vBC_615"),        campo("pICMS_616"),     campo("vICMS_617"),
                               campo("cst_619"),        campo("vBCSTRet_620"),  campo("vICMSSTRet_621"),
                               campo("pICMSSTRet_622")};
        }
    }
    const ResultadoTagsCTe r = ValidaTagsCTe(numero, veiculos, icms);
    for (const LinhaLog& l : r.linhas)
        log(l.texto, l.cor);
    return r.valido;
}

// The key is checked first, and an exception answer raises before it is parsed.
TRetornoManager RoteiroCTe::ConsultaCTe(const QString& chave, double id) {
    const QString retorno =
        m_cliente.get(QStringLiteral("/ManagerAPIWeb/cte/consulta") + kCamposChaveCTe + chaveCodificada(chave));
    validaException(retorno, m_cliente.delimitador());
    return InterpretaRetornoNFe(retorno, id, m_cliente.delimitador(), AbaDocumento::CTe);
}

// Returns the text from "<procEventoCTe" through the end of its 16-character closing tag. For
// example, an opening tag at 10 and a closing tag at 100 give mid(10, 106), characters 10 to 115.
// A missing tag or any failure gives empty text.
QString RoteiroCTe::BuscaXMLCancelamentoCTe(const QString& chave) {
    try {
        const QString retorno = m_cliente.get(
            QStringLiteral("/ManagerAPIWeb/cte/consulta?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave=") +
            chaveCodificada(chave));
        validaException(retorno, m_cliente.delimitador());
        // The cancellation event as the service stores it.
        const qsizetype inicio = retorno.indexOf(QLatin1String("<procEventoCTe"));
        const qsizetype fim = retorno.indexOf(QLatin1String("</procEventoCTe>"));
        if (inicio < 0 || fim < inicio) return {};
        return retorno.mid(inicio, fim + 16 - inicio);
    } catch (const std::exception&) {
        return {};
    }
}

void RoteiroCTe::DescartaCTe(const QString& chave) {
    try {
        FormularioManager f;
        f.adicionaLinha(QStringLiteral("chaveNota=") + chaveCodificada(chave));
        const QString retorno = m_cliente.post(QStringLiteral("/ManagerAPIWeb/cte/descarta"), f);
        try {
            validaException(retorno, m_cliente.delimitador());
        } catch (const std::exception&) {
            // An exception answer saying the CT-e was not found counts as discarded, since there
            // is nothing left to remove.
            if (retorno.contains(QLatin1String("não foi encontrad"))) return;
            throw;
        }
    } catch (const std::exception& e) {
        // Any other failure, including an invalid key, is raised with the discard message in
        // front.
        throw ErroEdoc(trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe",
                                                  "Problemas ao descartar CTe do Manager e-Doc!")) +
                       TextoErro(e));
    }
}

// The XML is stored first, whatever the action. For DescartaDigitacao the manager discard runs
// before the status write, so a failed discard leaves the CT-e's status unchanged.
void RoteiroCTe::AplicaRetornoCTe(const TRetornoManager& r, bool resolvendo) {
    GravaXMLCTe(r);
    const qint64 id = qint64(r.id_documento);
    switch (PlanoRetornoCTe(r, resolvendo)) {
    case AcaoRetornoCTe::Autoriza:
        SetaCTeAutorizado(r);
        break;
    case AcaoRetornoCTe::Denega:
        setarSituacaoCTeDenegado(id);
        break;
    case AcaoRetornoCTe::Cancela:
        setarSituacaoCTeCancelado(id, r.chaveAcesso, QStringLiteral("R"));
        break;
    case AcaoRetornoCTe::Processamento:
        SetaCTeEmProcessamento(id);
        break;
    case AcaoRetornoCTe::DescartaDigitacao:
        DescartaCTe(r.chaveAcesso);
        setarSituacaoCTeDigitacao(id);
        break;
    case AcaoRetornoCTe::Nenhuma:
        break;
    }
}

TRetornoManager RoteiroCTe::EnviaLoteCTe(const QList<CTeSelecionado>& ctes) {
    // With automatic numbering active at the manager, the send stops before anything is written or
    // built.
    if (ValorConfiguracao(m_cliente.get(QStringLiteral("/ManagerAPIWeb/cte/modo?GetConfig=1")),
                          QStringLiteral("NumeroAutomatico")) == QLatin1String("1"))
        throw ErroEdoc(
            trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "Atenção! Operação não permitida!")) +
            QLatin1Char('\r') +
            trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "    O ducumento CT-e está com numeração")) +
            QLatin1Char('\r') +
            trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "      automática ativa no ManagerEdoc.")));
    log(trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "Montando lote de envio CTe...")));
    QStringList lote;
    // The lot is started with its number, and the format line follows the header.
    const qint64 numeroLote = MontaLoteCTe(lote, contextoTX2.versaoCteModal);
    lote << QStringLiteral("Formato=tx2");
    QList<CTeSelecionado> enviados;
    for (CTeSelecionado c : ctes) {
        // A CT-e that fails the vehicle and tag check is skipped before any write.
        if (!VerificaVeiculosCTe(c.numero_documento, c.id_cte)) continue;
        TCTe cte;
        cte.id_cte = c.id_cte;
        // The emission mode and the processing status are written before the TX2 is built.
        // MontaTX2CTe sets the access key, which is copied so the answers can be matched.
        GravaFormaEmissaoCTe(cte, forma.MotivoContingencia);
        SetaCTeEmProcessamento(c.id_cte);
        MontaTX2CTe(cte, contextoTX2);
        c.chave_acesso = cte.chave_acesso;
        enviados << c;
        lote << cte.CTe;
        log(trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "CTe %1 adicionado ao lote.")).arg(c.numero_documento));
    }
    // A lot without a CT-e has nothing to send.
    if (enviados.isEmpty()) {
        log(trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "Nenhum CTe foi adicionado ao lote: nada foi enviado.")),
            CorLog::Vermelho);
        return {};
    }
    log(trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "Enviando Lote...aguardando retorno da SEFAZ")));
    FormularioManager f;
    f.adicionaLinha(QStringLiteral("arquivo=") + CodificaURL(TextoTX2(lote)));
    // An exception answer raises here. The CT-e already written stay in processing.
    validaException(m_cliente.post(QStringLiteral("/ManagerAPIWeb/cte/envia"), f), m_cliente.delimitador());
    // A lot of layout 4.00 carries no number: its CT-e are asked by their keys.
    QStringList linhas;
    // A numbered lot is queried once by its number; otherwise each sent CT-e is queried by its
    // key.
    if (LoteCTeNumerado(contextoTX2.versaoCteModal)) {
        linhas = LinhasRetornoLote(m_cliente.get(QStringLiteral("/ManagerAPIWeb/cte/consulta") + kCamposLoteCTe +
                                                 QStringLiteral("lote=") + QString::number(numeroLote)));
    } else {
        for (const CTeSelecionado& c : enviados)
            linhas << LinhasRetornoLote(m_cliente.get(QStringLiteral("/ManagerAPIWeb/cte/consulta") + kCamposLoteCTe +
                                                      QStringLiteral("chave=") + chaveCodificada(c.chave_acesso)));
    }
    TRetornoManager ultimo;
    // Each answer line is matched to a sent CT-e by key. ultimo ends as the last line that got
    // through ProcessaRetornoManager, or a default value when there are no lines.
    for (const QString& linha : linhas) {
        const QString chave = ChaveLinhaLote(linha, m_cliente.delimitador());
        const auto c = std::find_if(enviados.cbegin(), enviados.cend(),
                                    [&](const CTeSelecionado& s) { return s.chave_acesso == chave; });
        if (c == enviados.cend()) {
            log(trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe",
                                           "Resposta do lote para a chave %1, que não está no lote: ignorada."))
                    .arg(chave.left(60)),
                CorLog::Vermelho);
            continue;
        }
        try {
            const TRetornoManager lido =
                InterpretaRetornoNFe(linha, double(c->id_cte), m_cliente.delimitador(), AbaDocumento::CTe);
            ultimo = edocs::ProcessaRetornoManager(double(c->id_cte), linha, forma.descricao, lido);
            ultimo.descricaoFormaEmissao = forma.descricao;
            // Falls back to the selection's number when the answer carries none.
            if (ultimo.numero_documento.isEmpty()) ultimo.numero_documento = c->numero_documento;
            AplicaRetornoCTe(ultimo, false);
            const LinhaLog l = ExibeRetornoCTe(ultimo);
            log(l.texto, l.cor);
        } catch (const std::exception& e) {
            // After a failed line the CT-e's emission mode is written again. A failure of that
            // write is ignored so it cannot hide the line's own error.
            try {
                TCTe cte;
                cte.id_cte = c->id_cte;
                GravaFormaEmissaoCTe(cte, forma.MotivoContingencia);
            } catch (const std::exception&) {
                // Its own failure is not the line's.
            }
            log(QStringLiteral("CTe %1: ").arg(c->numero_documento) + TextoErro(e), CorLog::Vermelho);
        }
    }
    return ultimo;
}

// Resolves only when the queried situation calls for it. Otherwise just the description is
// rewritten. A reported service stoppage logs its line and returns nullopt with nothing changed.
std::optional<TRetornoManager> RoteiroCTe::ResolveCTe(qint64 id, const QString& chave) {
    try {
        log(trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "Consultando CTe ...")));
        TRetornoManager r = ConsultaCTe(chave, double(id));
        if (ResolveCTeEnviaParaResolver(r.situacao)) {
            log(trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "Setando parâmetros ...")));
            log(trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "Resolvendo CTe...")));
            FormularioManager f;
            f.adicionaLinha(QStringLiteral("chaveNota=") + chaveCodificada(chave));
            QString retorno;
            try {
                retorno = m_cliente.post(QStringLiteral("/ManagerAPIWeb/cte/resolve"), f);
                if (const std::optional<LinhaLog> paralisado = VerificaSefazParalisado(retorno)) {
                    log(paralisado->texto, paralisado->cor);
                    return std::nullopt;
                }
                validaException(retorno, m_cliente.delimitador());
            } catch (const std::exception& e) {
                // A failed resolve may discard the CT-e at the manager, then puts it back to
                // typing. The rethrow reaches the outer catch, which logs it and returns nullopt.
                if (ResolveCTeDescartaAposFalha(TextoErro(e))) DescartaCTe(chave);
                setarSituacaoCTeDigitacao(id);
                throw;
            }
            // A second query after the resolve supplies the state that is merged with the resolve
            // answer.
            const TRetornoManager lido = ConsultaCTe(chave, double(id));
            r = edocs::ProcessaRetornoManager(double(id), retorno, forma.descricao, lido);
        } else {
            r.descricaoRetorno = DescricaoCTeResolvido(r.descricaoRetorno);
        }
        log(trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "Processando retorno...")));
        AplicaRetornoCTe(r, true);
        const LinhaLog l = ExibeRetornoCTe(r);
        log(l.texto, l.cor);
        return r;
    } catch (const std::exception& e) {
        log(TextoErro(e), CorLog::Vermelho);
        return std::nullopt;
    }
}

// registraSeguro gets the whole selection, including CT-e the lot skipped.
void RoteiroCTe::EnviaCTe(const QList<CTeSelecionado>& ctes) {
    if (const std::optional<QString> recusa = ValidaSelecaoEnvioCTe(QStringLiteral("E"), ctes)) {
        log(*recusa, CorLog::Vermelho);
        return;
    }
    try {
        ConsultaStatusCTe();
        EnviaLoteCTe(ctes);
        log(QString());
        if (registraSeguro) registraSeguro(ctes);
    } catch (const std::exception& e) {
        log(QString(), CorLog::Vermelho);
        log(TextoErro(e), CorLog::Vermelho);
    }
}

// Resolving is allowed only in the mode ResolveCTePermitido accepts. ResolveCTe catches its own
// errors, so one CT-e's failure does not stop the others; only a failed status query aborts the
// run.
void RoteiroCTe::ResolveCTes(const QList<CTeSelecionado>& ctes) {
    if (!ResolveCTePermitido(forma.codigo)) {
        log(trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe",
                                       "Atenção! Somente é possível utilizar o Resolve no modo Normal!")),
            CorLog::Vermelho);
        return;
    }
    if (const std::optional<QString> recusa = ValidaSelecaoEnvioCTe(QStringLiteral("R"), ctes)) {
        log(*recusa, CorLog::Vermelho);
        return;
    }
    try {
        ConsultaStatusCTe();
        for (const CTeSelecionado& c : ctes) {
            ResolveCTe(c.id_cte, c.chave_acesso);
            log(QString());
        }
        if (registraSeguro) registraSeguro(ctes);
    } catch (const std::exception& e) {
        log(QString(), CorLog::Vermelho);
        log(TextoErro(e), CorLog::Vermelho);
    }
}

StatusCTe RoteiroCTe::ConsultaStatusCTe() {
    log(trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "Consultando Status do Serviço...")));
    const QString retorno = m_cliente.get(QStringLiteral("/ManagerAPIWeb/cte/status"));
    validaException(retorno, m_cliente.delimitador());
    return ExibeStatusCTe(retorno);
}

QString RoteiroCTe::AlteraModoCTe(const QString& descricao) {
    log(trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "Solicitando alteração de modo ...")));
    const QString retorno =
        m_cliente.get(QStringLiteral("/ManagerAPIWeb/cte/modo?Modo=") + CodificaURL(ModoServicoCTe(descricao)));
    log(trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "recuperando retorno ...")));
    validaException(retorno, m_cliente.delimitador());
    log(ValidaModo(retorno, m_cliente.delimitador()));
    // The comparison ignores case, so "fs-da" also gets the request for the contingency reason.
    if (descricao.toUpper() == QLatin1String("FS-DA"))
        return trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe",
                                          "Modo de Emissão alterado com sucesso para Contingência ")) +
               descricao + QLatin1Char('\r') +
               trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "Informe o Motivo da Contingência."));
    return trRotCTe(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroCTe", "Modo de Emissão alterado com sucesso para ")) +
           descricao;
}

// Reads the manager's configured mode. An exception answer raises before it is parsed.
ModoConfiguradoCTe RoteiroCTe::retornaModoCTe() {
    const QString retorno = m_cliente.get(QStringLiteral("/ManagerAPIWeb/cte/modo?getconfig"));
    validaException(retorno, m_cliente.delimitador());
    return edocs::retornaModoCTe(retorno);
}

} // namespace brexa::edocs
