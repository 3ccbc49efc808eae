/*
 * Carries NF-e invoices through the document manager: the selected ids go into IN-list key 1, the
 * selection is read back and checked, and each invoice's situation is written to the database as
 * it moves along. A send marks each note 'P', builds its TX2 and posts the whole batch to the
 * Manager eDoc web API. The batch answer is then read line by line, and each line is matched to
 * its note by access key. PlanoRetornoNFe chooses one action per answer: authorise and store the
 * XML, deny, cancel, keep processing, discard and re-send, or return to typing. Every write goes
 * through exec, which turns any failure into an ErroEdoc carrying the step's message. The facades
 * wrap sending and resolving with the billing steps registered in a registry that the whole
 * process shares.
 */
#include "RoteiroNFe.h"

#include "CodificaURL.h"
#include "ErroEdoc.h"

#include "U_BREXA.h"
#include "db/database.h"
#include "db/errors.h"
#include "db/field.h"
#include "db/query.h"

#include <QCoreApplication>

namespace brexa::edocs {

namespace {

// Uses the same context string that every QT_TRANSLATE_NOOP in this file marks, so the texts
// extracted for translation and the texts looked up at run time agree.
QString trRot(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::RoteiroNFe", texto);
}

// Looks up the connection named "Data_Base" again on every call. A missing connection raises an
// ErroEdoc whose text is only that name, before any statement runs.
db::Database& baseDados() {
    db::Database* d = db::Database::find(QStringLiteral("Data_Base"));
    if (!d) throw ErroEdoc(QStringLiteral("Data_Base"));
    return *d;
}

// Query suffix for the answers of a whole batch. It ends open at "lote=", and the callers append
// the number returned by IniciaLoteNFe, so batch 42 gives "...&Filtro=lote=42".
const QString kCamposLote = QStringLiteral(
    "?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,"
    "nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=lote=");
// Single-row query by access key, with the URL-encoded key appended. Unlike kCamposLote it names
// motivo and numero where the batch query names xmotivo and nnf, and it asks for no
// xmldestinatario.
const QString kCamposChave = QStringLiteral("?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,"
                                            "envemail,email,dtCancelamento,dtAutorizacao,numero,"
                                            "serie,nprotcanc&Filtro=chave=");

} // namespace

// Keeps only a reference to the client, so the client must outlive this object; the log callback
// is moved in.
RoteiroNFe::RoteiroNFe(ClienteManagerEdoc& cliente, Log log) : m_cliente(cliente), m_log(std::move(log)) {}

// Reads the ids that selecionarNFe placed under key 1. A null forma_emissao or tipo_documento
// reads as 1. Rows come back in creation order, then series, species, number and id, and a batch
// carries the notes in that order.
QString RoteiroNFe::SqlNFeSelecionada() {
    return QStringLiteral(
        "SELECT n.id_nota_fiscal, n.serie, n.especie, CAST(n.numero_documento AS varchar) numero_documento,\n"
        "       n.situacao, n.chave_acesso, coalesce(n.forma_emissao, 1) forma_emissao,\n"
        "       coalesce(n.tipo_documento, 1) tipo_documento, n.codigo_empresa\n"
        "  FROM brexa_nfe.nota_fiscal n\n"
        " WHERE n.id_nota_fiscal IN (SELECT c.numero FROM brexa.clausula_in c WHERE c.chave = 1)\n"
        " ORDER BY n.data_criacao, n.serie, n.especie, n.numero_documento, n.id_nota_fiscal");
}

// Lists the numbers of selected notes whose situation differs from :situacao. A null situation is
// compared as a blank, so it counts as out of rule instead of being dropped by the <> comparison.
QString RoteiroNFe::SqlForaDaRegra() {
    return QStringLiteral(
        "SELECT n.numero_documento\n"
        "  FROM brexa_nfe.nota_fiscal n\n"
        " WHERE n.id_nota_fiscal IN (SELECT c.numero FROM brexa.clausula_in c WHERE c.chave = 1)\n"
        "   AND coalesce(n.situacao, ' ') <> :situacao");
}

// Clears keys 1 and 10 before filling key 1, so ids from an earlier selection never join this one.
// Each id is stored as a double.
QList<NotaSelecionada> RoteiroNFe::selecionarNFe(const QList<qint64>& ids) {
    core::LimpaClausulaIn(1);
    core::LimpaClausulaIn(10);
    for (const qint64 id : ids)
        core::InsereClausulaIn(1, double(id));
    db::Query q;
    q.setSQL(SqlNFeSelecionada());
    q.open();
    QList<NotaSelecionada> notas;
    for (q.first(); !q.eof(); q.next()) {
        NotaSelecionada n;
        // The id is read as text and converted; text that is not a number yields 0.
        n.id_nota_fiscal = q.fieldByName(QStringLiteral("id_nota_fiscal")).asString().toLongLong();
        n.numero_documento = q.fieldByName(QStringLiteral("numero_documento")).asString();
        n.serie = q.fieldByName(QStringLiteral("serie")).asString();
        n.situacao = q.fieldByName(QStringLiteral("situacao")).asString();
        n.chave_acesso = q.fieldByName(QStringLiteral("chave_acesso")).asString();
        n.forma_emissao = int(q.fieldByName(QStringLiteral("forma_emissao")).asInteger());
        n.tipo_documento = int(q.fieldByName(QStringLiteral("tipo_documento")).asInteger());
        n.codigo_empresa = int(q.fieldByName(QStringLiteral("codigo_empresa")).asInteger());
        notas << n;
    }
    return notas;
}

// The database check is skipped, leaving fora empty, when nothing is selected or when a send ("E")
// has more than kMaximoNotasLote notes. The count, the out-of-rule numbers and the emission form
// are then judged by the free function of the same name.
std::optional<QString> RoteiroNFe::ValidaSelecaoEnvioNFe(const QString& operacao,
                                                         const QList<NotaSelecionada>& notas) {
    QStringList fora;
    if (!notas.isEmpty() && !(operacao == QLatin1String("E") && notas.size() > kMaximoNotasLote)) {
        db::Query q;
        q.setSQL(SqlForaDaRegra());
        // A send expects every note in typing, 'D'; any other operation expects processing, 'P'.
        // For example, operation "R" with one note in 'A' puts that note's number into fora.
        q.paramByName(QStringLiteral("situacao"))
            .setAsString(operacao == QLatin1String("E") ? QStringLiteral("D") : QStringLiteral("P"));
        q.open();
        for (q.first(); !q.eof(); q.next())
            fora << q.field(0).asString();
    }
    return edocs::ValidaSelecaoEnvioNFe(operacao, int(notas.size()), fora, forma.codigo,
                                        forma.MotivoContingencia);
}

// Any std::exception from the write is rethrown as ErroEdoc, formatted as prefix, '\r', then the
// original text. The message therefore names the step that failed.
void RoteiroNFe::exec(const QString& sql, const std::function<void(db::Query&)>& binds,
                      const QString& prefixoErro) {
    try {
        ExecutaGravando(baseDados(), sql, binds);
    } catch (const std::exception& e) {
        throw ErroEdoc(prefixoErro + QLatin1Char('\r') + TextoErro(e));
    }
}

// Also stores the trimmed database USER as the user who transmitted the note.
void RoteiroNFe::SetaNFeEmProcessamento(qint64 id) {
    exec(
        QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET situacao = 'P', usuario_transmissao = TRIM(USER) "
                       "WHERE id_nota_fiscal = :id_nota"),
        [&](db::Query& q) { q.paramByName(QStringLiteral("id_nota")).setAsInteger(id); },
        trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "Problemas ao setar a NFe em processamento")));
}

void RoteiroNFe::SetaNFeDigitacao(qint64 id) {
    exec(
        QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = :id_nota"),
        [&](db::Query& q) { q.paramByName(QStringLiteral("id_nota")).setAsInteger(id); },
        trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "Problemas ao setar a NFe em digitação")));
}

// Only a means-of-payment error sends the note back to typing before it is rethrown. Any other
// error leaves the note in the 'P' its caller has already set.
void RoteiroNFe::montaTX2(TNFe& nfe) {
    try {
        MontaTX2NFe(nfe, contextoTX2);
    } catch (const ErroMeioPagamentoNFe&) {
        SetaNFeDigitacao(nfe.id_nota);
        throw;
    }
}

// The date must arrive as DD/MM/YYYY HH24:MI:SS for brexa.data_hora. The double id_documento is
// cast to qint64.
void RoteiroNFe::SetaNFeAutorizada(const TRetornoManager& r) {
    exec(
        QStringLiteral(
            "UPDATE brexa_nfe.nota_fiscal SET situacao = 'A',\n"
            "  data_autorizacao = brexa.data_hora(:data, 'DD/MM/YYYY HH24:MI:SS'),\n"
            "  numero_protocolo = :protocolo\n"
            "WHERE id_nota_fiscal = :id_nota"),
        [&](db::Query& q) {
            q.paramByName(QStringLiteral("data")).setAsString(r.dataAutorizacao);
            q.paramByName(QStringLiteral("protocolo")).setAsString(r.protocolo);
            q.paramByName(QStringLiteral("id_nota")).setAsInteger(qint64(r.id_documento));
        },
        trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "Problemas ao setar a NFe para Autorizada")));
}

void RoteiroNFe::SetaNFeDenegada(qint64 id) {
    exec(
        QStringLiteral("CALL pkg_nota_fiscal.denegar_nfe_facade(:id_nota)"),
        [&](db::Query& q) { q.paramByName(QStringLiteral("id_nota")).setAsInteger(id); },
        trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe",
                                "Problemas ao setar a situação da NFe para Denegada!")));
}

void RoteiroNFe::ValidaRegraTransportadora(qint64 id) {
    exec(
        QStringLiteral("CALL pkg_nota_fiscal.validaregratransportadora(:id_nota)"),
        [&](db::Query& q) { q.paramByName(QStringLiteral("id_nota")).setAsInteger(id); },
        trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "Problemas na Validação")));
}

// The justification is always forma.MotivoContingencia, even when the form is set back to 1 during
// resolve or on return to typing.
void RoteiroNFe::SetaFormaEmissaoNota(qint64 id, int formaEmissao) {
    exec(
        QStringLiteral(
            "CALL pkg_nota_fiscal.setarformaemissao(:p_id_nota, :p_forma_emissao, :p_justificativa)"),
        [&](db::Query& q) {
            q.paramByName(QStringLiteral("p_id_nota")).setAsInteger(id);
            q.paramByName(QStringLiteral("p_forma_emissao")).setAsInteger(formaEmissao);
            q.paramByName(QStringLiteral("p_justificativa")).setAsString(forma.MotivoContingencia);
        },
        trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe",
                                "Problemas ao setar a forma de Emissão para Contingência! ")));
}

// Asks the manager for the XML by key only when the answer carried none. XMLParaGravar chooses
// between the carried text and the fetched text.
void RoteiroNFe::GravaXMLNFe(const TRetornoManager& r) {
    QString buscado;
    if (r.xmlDestinatario.isEmpty())
        buscado =
            m_cliente.get(QStringLiteral("/ManagerAPIWeb/nfe/xml?ChaveNota=") + CodificaURL(r.chaveAcesso));
    const std::optional<QString> xml = XMLParaGravar(r.xmlDestinatario, buscado);
    // A missing XML is logged in red and the method returns without throwing, so AplicaRetornoNFe
    // goes on.
    if (!xml) {
        // The note stays authorised with what it had; the clerk learns the XML is still missing.
        log(trRot(QT_TRANSLATE_NOOP(
                      "brexa::edocs::RoteiroNFe",
                      "NFe %1: o XML do destinatário não foi obtido do Manager eDoc e não foi gravado."))
                .arg(r.numero_documento),
            CorLog::Vermelho);
        return;
    }
    exec(
        QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET arquivo_nfe = :xml WHERE id_nota_fiscal = :id_nota"),
        [&](db::Query& q) {
            q.paramByName(QStringLiteral("xml")).setAsMemo(*xml);
            q.paramByName(QStringLiteral("id_nota")).setAsInteger(qint64(r.id_documento));
        },
        trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "Problemas ao gravar o XML da NFe")));
}

// Both a transport failure and an error that validaException finds in the answer become this
// ErroEdoc. Unlike exec, no '\r' separates the fixed message from the error text.
void RoteiroNFe::DescartaNFe(const QString& chave, qint64) {
    try {
        FormularioManager f;
        f.adicionaLinha(QStringLiteral("chaveNota=") + CodificaURL(chave));
        validaException(m_cliente.post(QStringLiteral("/ManagerAPIWeb/nfe/descarta"), f),
                        m_cliente.delimitador());
    } catch (const std::exception& e) {
        throw ErroEdoc(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe",
                                               "Problemas ao descartar NFe do Manager e-Doc!")) +
                       TextoErro(e));
    }
}

// Static callback handed to InterpretaRetornoNFe. It returns the description of a situation
// letter, cut to 100 characters, or an empty string when the query returns no row.
QString RoteiroNFe::DescricaoSituacao(const QString& letra) {
    db::Query q;
    q.setSQL(
        QStringLiteral("SELECT substr(brexa_nfe.descricao_situacao(:situacao, 'NF'), 1, 100) descricao"));
    q.paramByName(QStringLiteral("situacao")).setAsString(letra);
    q.open();
    return q.eof() ? QString() : q.field(0).asString();
}

// validaException runs before interpretation, so an answer that reports an error never reaches
// InterpretaRetornoNFe.
TRetornoManager RoteiroNFe::ConsultaNFe(const QString& chave, double id) {
    const QString retorno =
        m_cliente.get(QStringLiteral("/ManagerAPIWeb/nfe/consulta") + kCamposChave + CodificaURL(chave));
    validaException(retorno, m_cliente.delimitador());
    return InterpretaRetornoNFe(retorno, id, m_cliente.delimitador(), aba, &RoteiroNFe::DescricaoSituacao);
}

// With consultar true the answer is read from a new consultation by key, and retorno is used only
// as the raw text passed to edocs::ProcessaRetornoManager. ResolveNFe uses this form, passing the
// text of its resolve post.
TRetornoManager RoteiroNFe::ProcessaRetornoManager(qint64 id, const QString& chave, const QString& retorno,
                                                   const QString& formaEmissao, bool consultar) {
    try {
        const TRetornoManager lido = consultar
                                         ? ConsultaNFe(chave, double(id))
                                         : InterpretaRetornoNFe(retorno, double(id), m_cliente.delimitador(),
                                                                aba, &RoteiroNFe::DescricaoSituacao);
        return edocs::ProcessaRetornoManager(double(id), retorno, formaEmissao, lido);
    } catch (const std::exception& e) {
        throw ErroEdoc(trRot(QT_TRANSLATE_NOOP(
                           "brexa::edocs::RoteiroNFe",
                           "Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! ")) +
                       QLatin1Char('\r') + TextoErro(e));
    }
}

// PlanoRetornoNFe turns the answer and reenviar into exactly one action. EnviaNFe applies its own
// answer with reenviar false.
void RoteiroNFe::AplicaRetornoNFe(const TRetornoManager& r, bool reenviar) {
    const qint64 id = qint64(r.id_documento);
    switch (PlanoRetornoNFe(r, reenviar)) {
    case AcaoRetornoNFe::Autoriza:
        SetaNFeAutorizada(r);
        // The XML is stored after the situation is set to 'A', and a missing XML does not undo the
        // authorisation.
        GravaXMLNFe(r);
        break;
    case AcaoRetornoNFe::Denega:
        SetaNFeDenegada(id);
        break;
    case AcaoRetornoNFe::Cancela:
        // The cancellation is recorded inside the replication switch: enabled before the write,
        // disabled after the commit and on failure.
        {
            // rpl and q share connection d, so the switch and the update run in the same session.
            // On failure the rollback happens only while a transaction is still open, and the
            // error is rethrown once the switch is disabled.
            db::Database& d = baseDados();
            db::Query rpl(d);
            try {
                d.startTransaction();
                rpl.setSQL(QStringLiteral("CALL pkg_rpl.enable_replication_mode()"));
                rpl.execSQL();
                db::Query q(d);
                q.setSQL(QStringLiteral(
                    "UPDATE brexa_nfe.nota_fiscal SET situacao = 'C', numero_protocolo_cancelamento = "
                    ":protocolo,\n"
                    "  data_cancelamento = brexa.data_hora(:data, 'DD/MM/YYYY HH24:MI:SS')\n"
                    "WHERE id_nota_fiscal = :id_nota"));
                q.paramByName(QStringLiteral("protocolo")).setAsString(r.protocoloCancelamento);
                q.paramByName(QStringLiteral("data")).setAsString(r.dataCancelamento);
                q.paramByName(QStringLiteral("id_nota")).setAsInteger(id);
                q.execSQL();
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
        break;
    case AcaoRetornoNFe::Processamento:
        SetaNFeEmProcessamento(id);
        ValidaRegraTransportadora(id);
        break;
    case AcaoRetornoNFe::DescartaReenvia:
        // The note is marked 'P' and the carrier is checked before the discard at the service.
        // EnviaNFe then re-sends the note under the same key and marks it 'P' again.
        SetaNFeEmProcessamento(id);
        ValidaRegraTransportadora(id);
        DescartaNFe(r.chaveAcesso, id);
        EnviaNFe(id, r.chaveAcesso);
        break;
    case AcaoRetornoNFe::Digitacao:
        // The discard comes first, so if it throws, the note keeps its current situation and
        // emission form.
        DescartaNFe(r.chaveAcesso, id);
        SetaNFeDigitacao(id);
        SetaFormaEmissaoNota(id, 1);
        break;
    case AcaoRetornoNFe::Nenhuma:
        break;
    }
}

TRetornoManager RoteiroNFe::EnviaLoteNFe(const QList<NotaSelecionada>& notas) {
    // A manager configured with NumeroAutomatico equal to "1" refuses the send before any note is
    // touched.
    if (ValorConfiguracao(m_cliente.get(QStringLiteral("/ManagerAPIWeb/nfe/modo?GetConfig=1")),
                          QStringLiteral("NumeroAutomatico")) == QLatin1String("1"))
        throw ErroEdoc(
            trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "Atenção! Operação não permitida!")) +
            QLatin1Char('\r') +
            trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "    O ducumento NF-e está com numeração")) +
            QLatin1Char('\r') +
            trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "      automática ativa no ManagerEdoc.")));
    // tipo_documento 0 counts as an entry note and any other value as an exit note. Having both in
    // one batch raises before anything is written.
    if (abaOrdemCompra) {
        bool entrada = false, saida = false;
        for (const NotaSelecionada& n : notas)
            (n.tipo_documento == 0 ? entrada : saida) = true;
        if (entrada && saida)
            throw ErroEdoc(trRot(QT_TRANSLATE_NOOP(
                "brexa::edocs::RoteiroNFe",
                "Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de "
                "Devolução!")));
    }
    log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "Montando lote de envio NFe...")));
    QStringList lote;
    // IniciaLoteNFe fills the header lines and returns the batch number that is later used to
    // fetch the answers.
    const qint64 numeroLote = IniciaLoteNFe(lote);
    lote << QStringLiteral("Formato=tx2");
    QList<NotaSelecionada> enviadas;
    // An exception in this loop aborts the whole batch: notes handled earlier stay in 'P', and
    // nothing is posted.
    for (NotaSelecionada n : notas) {
        TNFe nfe;
        nfe.id_nota = n.id_nota_fiscal;
        // Only notes in form 1 take the form chosen on screen; notes already in another form keep
        // it.
        if (n.forma_emissao == 1) {
            nfe.descricaoFormaEmissao = forma.descricao;
            SetaFormaEmissaoNota(n.id_nota_fiscal, forma.codigo);
        }
        SetaNFeEmProcessamento(n.id_nota_fiscal);
        ValidaRegraTransportadora(n.id_nota_fiscal);
        montaTX2(nfe);
        // The key produced by the TX2 build is the only link between an answer line and its note
        // below.
        n.chave_acesso = nfe.chave_acesso;
        enviadas << n;
        lote << nfe.NFe;
        log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "NFe %1 adicionado ao lote."))
                .arg(n.numero_documento));
    }
    log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "Enviando Lote...aguardando retorno da SEFAZ")));
    FormularioManager f;
    f.adicionaLinha(QStringLiteral("arquivo=") + CodificaURL(TextoTX2(lote)));
    validaException(m_cliente.post(QStringLiteral("/ManagerAPIWeb/nfe/envia"), f), m_cliente.delimitador());
    log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "Processando retorno...")));
    // The answer is fetched by batch number straight after the post. Lines whose key matches no
    // sent note are skipped.
    const QString retorno = m_cliente.get(QStringLiteral("/ManagerAPIWeb/nfe/consulta") + kCamposLote +
                                          QString::number(numeroLote));
    TRetornoManager ultimo;
    for (const QString& linha : LinhasRetornoLote(retorno)) {
        const QString chave = ChaveLinhaLote(linha, m_cliente.delimitador());
        const auto nota = std::find_if(enviadas.cbegin(), enviadas.cend(),
                                       [&](const NotaSelecionada& n) { return n.chave_acesso == chave; });
        if (nota == enviadas.cend()) continue;
        // A line that cannot be handled is that note's failure: the others' answers still apply.
        try {
            ultimo = ProcessaRetornoManager(nota->id_nota_fiscal, nota->chave_acesso, linha, forma.descricao,
                                            false);
            AplicaRetornoNFe(ultimo, true);
            const LinhaLog l = ExibeRetornoNFe(ultimo, QStringLiteral("NFe"));
            log(l.texto, l.cor);
        } catch (const std::exception& e) {
            log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "NFe %1: ")).arg(nota->numero_documento) +
                    TextoErro(e),
                CorLog::Vermelho);
        }
    }
    // Holds the last line that was interpreted, even if applying it failed. If no line matched, it
    // is default-constructed.
    return ultimo;
}

// Single-note send used by the discard-and-re-send path. It sets no emission form, checks no
// carrier, adds "ignorarmodo=true" and reads only the first answer line. An empty answer yields an
// empty line to interpret, and errors are not caught here.
TRetornoManager RoteiroNFe::EnviaNFe(qint64 id, const QString& chave) {
    log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "Envio NFe...")));
    QStringList lote;
    const qint64 numeroLote = IniciaLoteNFe(lote);
    lote << QStringLiteral("Formato=tx2");
    SetaNFeEmProcessamento(id);
    TNFe nfe;
    nfe.id_nota = id;
    montaTX2(nfe);
    lote << nfe.NFe << QStringLiteral("ignorarmodo=true");
    log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "Enviando NFe...aguardando retorno da SEFAZ")));
    FormularioManager f;
    f.adicionaLinha(QStringLiteral("arquivo=") + CodificaURL(TextoTX2(lote)));
    validaException(m_cliente.post(QStringLiteral("/ManagerAPIWeb/nfe/envia"), f), m_cliente.delimitador());
    log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "Processando retorno...")));
    const QStringList linhas = LinhasRetornoLote(m_cliente.get(QStringLiteral("/ManagerAPIWeb/nfe/consulta") +
                                                               kCamposLote + QString::number(numeroLote)));
    const TRetornoManager r = ProcessaRetornoManager(id, chave, linhas.value(0), forma.descricao, false);
    AplicaRetornoNFe(r, false);
    const LinhaLog l = ExibeRetornoNFe(r, QStringLiteral("NFe"));
    log(l.texto, l.cor);
    return r;
}

void RoteiroNFe::ResolveNFe(qint64 id, const QString& chave) {
    log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "Consultando NFe ...")));
    TRetornoManager r = ConsultaNFe(chave, double(id));
    // The resolve post is made only when ResolveEnviaParaResolver accepts the situation just
    // consulted; otherwise the consultation's answer is applied as it is.
    if (ResolveEnviaParaResolver(r.situacao)) {
        log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "Setando parâmetros ...")));
        FormularioManager f;
        f.adicionaLinha(QStringLiteral("chaveNota=") + CodificaURL(chave));
        log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "Resolvendo NFe...")));
        QString retorno;
        try {
            retorno = m_cliente.post(QStringLiteral("/ManagerAPIWeb/nfe/resolve"), f);
            validaException(retorno, m_cliente.delimitador());
        } catch (const std::exception& e) {
            // After a failed resolve, the note is discarded and set back to form 1 only when
            // ResolveDescartaAposFalha accepts the error text. It always returns to typing before
            // the error is rethrown.
            if (ResolveDescartaAposFalha(TextoErro(e))) {
                DescartaNFe(chave, id);
                SetaFormaEmissaoNota(id, 1);
            }
            SetaNFeDigitacao(id);
            throw;
        }
        r = ProcessaRetornoManager(id, chave, retorno, QString(), true);
    }
    log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "Processando retorno...")));
    AplicaRetornoNFe(r, true);
    const LinhaLog l = ExibeRetornoNFe(r, QStringLiteral("NFe"));
    log(l.texto, l.cor);
}

// Function-local static built on the first call and shared by every caller in the process.
EtapasFaturamento& etapasFaturamentoNFe() {
    static EtapasFaturamento etapas;
    return etapas;
}

// Each step runs even after an earlier one has thrown. Errors are logged in red only when
// etapa.log is set, and they are never rethrown.
void ExecutaEtapasFaturamento(const QList<PassoFaturamento>& passos, EtapaFaturamento& etapa) {
    for (const PassoFaturamento& passo : passos) {
        try {
            passo(etapa);
        } catch (const std::exception& e) {
            if (etapa.log) etapa.log({TextoErro(e), CorLog::Vermelho});
        }
    }
}

// Every step receives the same etapa, so a before-send step can narrow etapa.notas. An empty list
// ends the command with no send and no after-send steps. A batch error is logged as a blank red
// line followed by its text, and the after-send steps still run.
void RoteiroNFe::EnviaNFeFacade(const QList<NotaSelecionada>& notas) {
    EtapaFaturamento etapa{baseDados(), notas, m_log};
    ExecutaEtapasFaturamento(etapasFaturamentoNFe().antesEnvio, etapa);
    if (etapa.notas.isEmpty()) return;
    try {
        EnviaLoteNFe(etapa.notas);
        log(QString());
    } catch (const std::exception& e) {
        log(QString(), CorLog::Vermelho);
        log(TextoErro(e), CorLog::Vermelho);
    }
    ExecutaEtapasFaturamento(etapasFaturamentoNFe().aposEnvio, etapa);
}

void RoteiroNFe::resolverNFeFacade(const QList<NotaSelecionada>& notas) {
    for (const NotaSelecionada& n : notas) {
        try {
            // A note without a key is simply returned to typing. Each note's failure is logged and
            // the loop moves on, and the after-resolve steps receive the full original list.
            if (!n.chave_acesso.trimmed().isEmpty()) {
                ResolveNFe(n.id_nota_fiscal, n.chave_acesso);
            } else {
                log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "Resolvendo NFe...")));
                SetaNFeDigitacao(n.id_nota_fiscal);
                log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "NFe Resolvida!!")));
            }
        } catch (const std::exception& e) {
            log(TextoErro(e), CorLog::Vermelho);
        }
        log(QString());
    }
    EtapaFaturamento etapa{baseDados(), notas, m_log};
    ExecutaEtapasFaturamento(etapasFaturamentoNFe().aposResolucao, etapa);
}

StatusServico RoteiroNFe::AtualizaStatusNFe() {
    log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "Consultando Status do Serviço...")));
    const QString retorno = m_cliente.get(QStringLiteral("/ManagerAPIWeb/nfe/status"));
    validaException(retorno, m_cliente.delimitador());
    return ValidaStatus(retorno);
}

// ModoServico maps the description to the service mode. Any mode other than NORMAL, compared
// case-insensitively, counts as contingency, and the returned text then asks for the reason.
QString RoteiroNFe::AlteraModoNFe(const QString& descricao) {
    const QString modo = ModoServico(descricao);
    log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "Solicitando alteração de modo ...")));
    const QString retorno =
        m_cliente.get(QStringLiteral("/ManagerAPIWeb/nfe/modo?Modo=") + CodificaURL(modo));
    log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "recuperando retorno ...")));
    validaException(retorno, m_cliente.delimitador());
    log(ValidaModo(retorno, m_cliente.delimitador()));
    if (modo.compare(QLatin1String("NORMAL"), Qt::CaseInsensitive) != 0)
        return trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe",
                                       "Modo de Emissão alterado com sucesso para Contingência ")) +
               descricao + QLatin1Char('\r') +
               trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "Informe o Motivo da Contingência."));
    return trRot(
               QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFe", "Modo de Emissão alterado com sucesso para ")) +
           descricao;
}

} // namespace brexa::edocs
