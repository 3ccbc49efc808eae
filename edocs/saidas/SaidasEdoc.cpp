/*
 * Runs the outbound side of electronic documents by combining the local database with the manager
 * service reached through m_cliente: it cancels notes, exports XML, sends e-mails, checks the
 * certificate's expiry, sets a printing mode and prints documents. Cancellation works in a fixed
 * order. The note is locked as 'P', the database procedure runs, the cancellation is posted to the
 * manager, and the note is then recorded as 'C' or rolled back, all in one transaction.
 * m_ultimaMensagem carries the manager's text from the answer-reading step to the final log. The
 * abaNFSe flag picks between the NFS-e and the NF-e routes throughout. Clause-in list 5 is shared
 * by conference printing.
 */
#include "SaidasEdoc.h"

#include "BaseSaidas.h"
#include "CodificaURL.h"
#include "ConferenciaDanfe.h"
#include "ErroEdoc.h"
#include "RoteiroNFe.h"

#include "system/PastaTemporariaPrivada.h"
#include "system/PdfMerge.h"
#include "system/Shell.h"
#include "U_BREXA.h"
#include "db/database.h"
#include "db/errors.h"
#include "db/field.h"
#include "db/query.h"
#include "report/Output.h"

#include <QCoreApplication>

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

namespace brexa::edocs {

namespace {

// The context string matches the one given to each QT_TRANSLATE_NOOP in this file, so texts marked
// there find their translation here.
QString trSaidas(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::SaidasEdoc", texto);
}

using saidas::baseSaidas;

} // namespace

SaidasEdoc::SaidasEdoc(ClienteManagerEdoc& cliente, const ParametrosEdoc& parametros, DadosCancelamento& dados,
                       Log log)
    : m_cliente(cliente), m_parametros(parametros), m_dados(dados), m_log(std::move(log)) {}

// Reads one note's cancellation data. data_cancelamento_nfe falls back to the database's current
// time while the note has no cancellation date. It comes out as DD/MM/YYYY HH24:MI:SS, the format
// the cancellation procedure and the final UPDATE parse back. The number is cast to varchar so
// callers read it as text.
QString SaidasEdoc::SqlCancelamento() {
    return QStringLiteral(
        "SELECT n.chave_acesso, n.id_nota_fiscal, CAST(n.numero_documento AS varchar) numero_documento, n.serie,\n"
        "       n.situacao, n.justificativa_cancelamento, n.data_emissao,\n"
        "       to_char(coalesce(n.data_cancelamento, brexa.sysdate()), 'DD/MM/YYYY HH24:MI:SS') "
        "data_cancelamento_nfe\n"
        "  FROM brexa_nfe.nota_fiscal n\n"
        " WHERE n.id_nota_fiscal = :id_nota_fiscal");
}

// Only addresses of type 'FA' for one entity, without duplicates and sorted. An empty result means
// the entity has no such address.
QString SaidasEdoc::SqlEmail() {
    return QStringLiteral("SELECT DISTINCT e.email FROM brexa_ven.entidade_email e\n"
                          " WHERE e.id_entidade = :id_entidade AND e.tipo_mail = 'FA'\n"
                          " ORDER BY e.email");
}

// The note's recipient addresses are tagged 'D' and its carrier's addresses 'T'. UNION also drops
// rows repeated across both halves. ORDER BY 2, 1 puts every 'D' row before every 'T' row, each
// group sorted by address. The same :id_nota is bound once and used in both halves.
QString SaidasEdoc::SqlDestinatariosEmail() {
    return QStringLiteral(
        "SELECT DISTINCT e.email, 'D' tipo, CAST(n.numero_documento AS varchar) numero_documento\n"
        "  FROM brexa_nfe.nota_fiscal n JOIN brexa_ven.entidade_email e ON e.id_entidade = n.id_entidade_dest\n"
        " WHERE n.id_nota_fiscal = :id_nota AND e.tipo_mail = 'FA'\n"
        "UNION\n"
        "SELECT DISTINCT e.email, 'T' tipo, CAST(n.numero_documento AS varchar) numero_documento\n"
        "  FROM brexa_nfe.nota_fiscal n\n"
        "  JOIN brexa_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora\n"
        "  JOIN brexa_ven.entidade_email e ON e.id_entidade = t.id_entidade\n"
        " WHERE n.id_nota_fiscal = :id_nota AND e.tipo_mail = 'FA'\n"
        " ORDER BY 2, 1");
}

// --- Cancellation ---------------------------------------------------------------------------------

void SaidasEdoc::CancelaNFeBanco(qint64 id, const QString& dataCancelamento, double idRecepcaoNota,
                                 double pedidoDestinoNota) {
    // The justification is replaced by what saidas::justificativaOuGravada returns for this note
    // before it is bound. The procedure therefore receives that value, and so does the NF-e form
    // built later from m_dados.
    db::Database& d = baseSaidas();
    m_dados.justificativa = saidas::justificativaOuGravada(m_dados.justificativa, SqlCancelamento(),
                                                           QStringLiteral("id_nota_fiscal"), id);
    try {
        saidas::defineUsuarioCorrente(d);
        db::Query q(d);
        q.setSQL(QStringLiteral(
            "CALL pkg_nota_fiscal.cancelar_nfe(CAST(:id_nota_fiscal AS numeric), CAST(:reimprime_nota AS numeric),\n"
            "  CAST(:justificativa AS varchar),\n"
            "  brexa.data_hora(:data_cancelamento, 'DD/MM/YYYY HH24:MI:SS'),\n"
            "  CAST(:motivo_cancelamento AS varchar), CAST(:id_recepcao_fisica AS numeric),\n"
            "  CAST(:sequencia_pedido_destino AS numeric))"));
        // reimprime_nota is passed as 1 or 0 because the procedure takes a numeric, not a boolean.
        q.paramByName(QStringLiteral("id_nota_fiscal")).setAsInteger(id);
        q.paramByName(QStringLiteral("reimprime_nota")).setAsInteger(m_dados.reimprimir ? 1 : 0);
        q.paramByName(QStringLiteral("justificativa")).setAsString(m_dados.justificativa);
        q.paramByName(QStringLiteral("data_cancelamento")).setAsString(dataCancelamento);
        q.paramByName(QStringLiteral("motivo_cancelamento")).setAsString(m_dados.motivo);
        // ValorCancelamento chooses among the value in m_dados, the note's own value and
        // variosDocumentosComLeitor. When it returns no value, the parameter is bound as NULL
        // instead of a number.
        const auto recepcao = ValorCancelamento(m_dados.idRecepcaoFisica, idRecepcaoNota, variosDocumentosComLeitor);
        const auto pedido = ValorCancelamento(m_dados.pedidoDestino, pedidoDestinoNota, variosDocumentosComLeitor);
        if (recepcao)
            q.paramByName(QStringLiteral("id_recepcao_fisica")).setAsInteger(qint64(*recepcao));
        else
            q.paramByName(QStringLiteral("id_recepcao_fisica")).setNull();
        if (pedido)
            q.paramByName(QStringLiteral("sequencia_pedido_destino")).setAsInteger(qint64(*pedido));
        else
            q.paramByName(QStringLiteral("sequencia_pedido_destino")).setNull();
        // The procedure runs inside the caller's transaction when there is one, so CancelaNFe's
        // rollback also undoes it.
        q.execSQL();
    } catch (const db::DatabaseError& e) {
        // Database errors become ErroEdoc carrying only their message. CancelaNFe then wraps that
        // message under its own heading.
        throw ErroEdoc(e.message());
    }
}

// The cancellation answer supplies only the message kept in m_ultimaMensagem. The returned
// situation comes from a fresh ConsultaNFe on the key, so what is recorded is whatever the manager
// reports for the note afterwards.
TRetornoManager SaidasEdoc::validaRetornoCancelamento(const QString& retorno, qint64 id, const QString& chave) {
    const RetornoCancelamento r = LeRetornoCancelamento(
        retorno, m_cliente.delimitador(), trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "NFe ")) + chave);
    m_ultimaMensagem = r.mensagem;
    RoteiroNFe roteiro(m_cliente, {});
    return roteiro.ConsultaNFe(chave, double(id));
}

// Nothing happens unless the note exists and is 'A'. A refusal is logged in red and returns
// without throwing, so gerenciaCancelamento moves on to the next note.
void SaidasEdoc::CancelaNFe(const QString& chave, qint64 id) {
    db::Database& d = baseSaidas();
    db::Query c(d);
    c.setSQL(SqlCancelamento());
    c.paramByName(QStringLiteral("id_nota_fiscal")).setAsInteger(id);
    c.open();
    if (c.isEmpty() || c.fieldByName(QStringLiteral("situacao")).asString() != QLatin1String("A")) {
        log(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "Atenção! Somente é permitido cancelar uma nota "
                                                                   "fiscal eletrônica na situação \"Autorizada\"!")),
            CorLog::Vermelho);
        return;
    }
    m_ultimaMensagem.clear();
    // With the cancel flag off, the method stops after the check and the message reset, before any
    // change to the database or the manager.
    if (!m_dados.cancelar) return;
    const QString numero = c.fieldByName(QStringLiteral("numero_documento")).asString();
    const QString dataCancelamento = c.fieldByName(QStringLiteral("data_cancelamento_nfe")).asString();
    // The method opens, commits and rolls back only a transaction it started itself. Under an
    // outer transaction every change stays in it, including the 'P' mark after a refusal, and the
    // caller decides its fate.
    const bool propria = !d.inTransaction();
    try {
        log(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "Configurando Cancelamento...")));
        if (propria) d.startTransaction();
        // The note shows 'P' to the other clerks only while the manager works on it: the change
        // belongs to the cancellation's unit of work and goes back with it.
        // Only an authorised note is taken: a clerk who cancelled it meanwhile holds its row until
        // the end of that work, and then this one finds it no longer authorised.
        db::Query p(d);
        p.setSQL(QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET situacao = 'P' "
                                "WHERE id_nota_fiscal = :id_nota AND situacao = 'A'"));
        p.paramByName(QStringLiteral("id_nota")).setAsInteger(id);
        p.execSQL();
        // Zero rows means the note left situation 'A' after the first SELECT. The throw reaches
        // the catch below, which rolls back the method's own transaction.
        if (p.rowsAffected() != 1)
            throw ErroEdoc(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc",
                                                      "A NFe %1 não está mais autorizada: outro usuário a alterou "
                                                      "neste momento."))
                               .arg(numero));
        // Runs after the 'P' mark and before any call to the manager. A refusal or an error from
        // the manager therefore also undoes the procedure's work in the method's own transaction.
        CancelaNFeBanco(id, dataCancelamento);
        TRetornoManager r;
        QString retorno;
        if (abaNFSe) {
            const FormularioManager f = FormularioCancelamentoNFSe(
                m_parametros.cidade, c.fieldByName(QStringLiteral("serie")).asString(), numero, id,
                m_parametros.cnpj, m_parametros.edoc_grupo);
            log(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "Carregando dados Cancelamento...")));
            log(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "Recebendo Retorno...")));
            retorno = m_cliente.post(QStringLiteral("/ManagerAPIWeb/nfse/cancela"), f);
            validaException(retorno, m_cliente.delimitador());
            // The NFS-e answer is read here, never looked up among the NF-e. A status the manager
            // gives for a refused cancellation (any but the accepted 101 and 135; an answer without
            // status is the city's plain acceptance) leaves the note authorised, its reason in red.
            const RetornoCancelamento rc = LeRetornoCancelamento(
                retorno, m_cliente.delimitador(),
                trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "NFSe ")) + numero);
            m_ultimaMensagem = rc.mensagem;
            r.id_documento = double(id);
            // When the code is not accepted, r.situacao keeps its default and the test below
            // treats the cancellation as refused. When it is accepted, the success text replaces
            // the manager's message.
            if (CancelamentoNFSeAceito(rc.codigo)) {
                r.situacao = QStringLiteral("C");
                r.dataCancelamento = dataCancelamento;
                m_ultimaMensagem = trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc",
                                                              "Cancelamento de NFSe feito com sucesso!"));
            }
        } else {
            const FormularioManager f =
                FormularioCancelamentoNFe(chave, m_dados.justificativa, m_parametros.cnpj, m_parametros.edoc_grupo);
            log(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "Carregando dados Cancelamento...")));
            log(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "Recebendo Retorno...")));
            retorno = m_cliente.post(QStringLiteral("/ManagerAPIWeb/nfe/cancela"), f);
            validaException(retorno, m_cliente.delimitador());
            r = validaRetornoCancelamento(retorno, id, chave);
        }
        // Any situation other than 'C', including an empty one, counts as refused. The manager's
        // message goes to the log in red, and the message is cleared so it is not logged again.
        if (r.situacao != QLatin1String("C")) {
            if (propria) d.rollback();
            log(QString(), CorLog::Verde);
            log(m_ultimaMensagem, CorLog::Vermelho);
            m_ultimaMensagem.clear();
            return;
        }
        // Recorded in the same unit of work: situation, protocol, date and the cancellation XML.
        const QString xml = abaNFSe ? QString() : BuscaXMLCancelamentoNFe(chave);
        db::Query g(d);
        g.setSQL(QStringLiteral(
            "UPDATE brexa_nfe.nota_fiscal SET situacao = 'C', numero_protocolo_cancelamento = :protocolo,\n"
            "  data_cancelamento = coalesce(brexa.data_hora(:data, 'DD/MM/YYYY HH24:MI:SS'),\n"
            "                               data_cancelamento),\n"
            "  xml_cancelamento = :xml, usuario_cancelamento = TRIM(USER)\n"
            " WHERE id_nota_fiscal = :id_nota"));
        g.paramByName(QStringLiteral("protocolo")).setAsString(r.protocoloCancelamento);
        g.paramByName(QStringLiteral("data")).setAsString(r.dataCancelamento);
        g.paramByName(QStringLiteral("xml")).setAsMemo(xml);
        g.paramByName(QStringLiteral("id_nota")).setAsInteger(id);
        g.execSQL();
        if (propria) d.commit();
        log(QString(), CorLog::Verde);
        log(m_ultimaMensagem, CorLog::Verde);
        m_ultimaMensagem.clear();
    } catch (const std::exception& e) {
        // The rollback is checked against inTransaction because the refusal path may already have
        // closed the transaction. The rethrown text is a heading, then '\r', then the cause.
        if (propria && d.inTransaction()) d.rollback();
        const QString texto = TextoErro(e);
        throw ErroEdoc(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc",
                                                  "Ocorreu um erro durante o cancelamento da NFe.")) +
                       QLatin1Char('\r') + texto);
    }
}

// Each note is cancelled on its own. A failure is logged in red after a separator line, and the
// loop continues with the next note.
void SaidasEdoc::gerenciaCancelamento(const QList<NotaSelecionada>& notas) {
    for (const NotaSelecionada& n : notas) {
        try {
            CancelaNFe(n.chave_acesso, n.id_nota_fiscal);
        } catch (const std::exception& e) {
            log(QStringLiteral(" "), CorLog::Vermelho);
            log(TextoErro(e), CorLog::Vermelho);
        }
    }
}

// Asks the manager for at most one record holding only the recipient's cancellation XML, filtered
// by the URL-encoded key. Any exception yields an empty string.
QString SaidasEdoc::BuscaXMLCancelamentoNFe(const QString& chave) {
    try {
        const QString retorno = m_cliente.get(
            QStringLiteral("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave=") +
            CodificaCampoFormulario(chave));
        validaException(retorno, m_cliente.delimitador());
        return RecortaXMLCancelamento(retorno);
    } catch (const std::exception&) {
        return {};
    }
}

// --- XML and e-mail -------------------------------------------------------------------------------

QString SaidasEdoc::gravaXML(const QString& chave, const QString& pasta, const QString& caminhoManager,
                             const QString& documento) {
    // The key is checked before it becomes a file name. Messages show at most its first 60
    // characters.
    log(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "Recuperando XML")));
    try {
        if (!ChaveAcessoValida(chave))
            throw ErroEdoc(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "Chave de acesso inválida: %1"))
                               .arg(chave.left(60)));
        if (pasta.isEmpty() || !QDir(pasta).exists())
            throw ErroEdoc(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "Pasta inexistente: %1")).arg(pasta));
        const QString retorno = m_cliente.get(caminhoManager);
        validaException(retorno, m_cliente.delimitador());
        // An empty or whitespace-only answer is an error, so no empty .xml file is ever written.
        if (retorno.trimmed().isEmpty())
            throw ErroEdoc(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc",
                                                      "O Manager eDoc devolveu um XML vazio para %1 %2."))
                               .arg(documento, chave));
        // The file is what the manager sent, in UTF-8, named by the checked key.
        const QString caminho = QDir(pasta).filePath(chave + QStringLiteral(".xml"));
        // QSaveFile writes to a temporary file and replaces the target only on commit. A failed
        // write or commit leaves any earlier file with the same name untouched.
        QSaveFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(retorno.toUtf8()) < 0 || !arquivo.commit())
            throw ErroEdoc(arquivo.errorString());
        return caminho;
    } catch (const std::exception& e) {
        // Every failure, including this method's own ErroEdoc, is wrapped once more under the
        // export heading.
        throw ErroEdoc(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "Problemas ao exportar XML!")) +
                       QLatin1Char('\r') + TextoErro(e));
    }
}

QString SaidasEdoc::ExportaXMLNFe(const QString& chave, const QString& pasta, qint64 id) {
    // On the NFS-e route the key is ignored and the note is found by its id.
    if (abaNFSe) return ExportaXMLNFSe(id, pasta);
    return gravaXML(chave, pasta, QStringLiteral("/ManagerAPIWeb/nfe/xml?ChaveNota=") + CodificaCampoFormulario(chave),
                    QStringLiteral("NFe"));
}

QString SaidasEdoc::ExportaXMLNFSe(qint64 id, const QString& pasta) {
    log(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "Recuperando XML")));
    try {
        db::Query c(baseSaidas());
        c.setSQL(SqlCancelamento());
        c.paramByName(QStringLiteral("id_nota_fiscal")).setAsInteger(id);
        c.open();
        // A missing note and an empty number are treated alike.
        const QString numero = c.isEmpty() ? QString() : c.fieldByName(QStringLiteral("numero_documento")).asString();
        // The number becomes the file name and a form field, so it must be digits only. For
        // example, "1234" gives "1234.xml", while "12/A" or "" is rejected.
        if (numero.isEmpty() || !std::all_of(numero.begin(), numero.end(), [](QChar ch) { return ch.isDigit(); }))
            throw ErroEdoc(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "NFSe sem número: %1")).arg(id));
        if (pasta.isEmpty() || !QDir(pasta).exists())
            throw ErroEdoc(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "Pasta inexistente: %1")).arg(pasta));
        // The note's own number and the company's town: the export asks for this NFS-e.
        const QString data = c.fieldByName(QStringLiteral("data_emissao")).asDate().toString(QStringLiteral("dd/MM/yyyy"));
        const QString endereco = m_cliente.post(QStringLiteral("/ManagerAPIWeb/nfse/exportaxml"),
                                                FormularioExportacaoNFSe(data, numero, m_parametros.cidade,
                                                                         m_parametros.cnpj));
        validaException(endereco, m_cliente.delimitador());
        // The answer is a download address of the manager's own, fetched as the PDFs are.
        caminhoNoManager(endereco);
        const QString xml = QString::fromUtf8(m_cliente.baixa(endereco));
        validaException(xml, m_cliente.delimitador());
        if (xml.trimmed().isEmpty())
            throw ErroEdoc(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc",
                                                      "O Manager eDoc devolveu um XML vazio para %1 %2."))
                               .arg(QStringLiteral("NFSe"), numero));
        // NFS-e files are named by number, not by key. Exporting the same number twice replaces
        // the earlier file.
        const QString caminho = QDir(pasta).filePath(numero + QStringLiteral(".xml"));
        QSaveFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(xml.toUtf8()) < 0 || !arquivo.commit())
            throw ErroEdoc(arquivo.errorString());
        return caminho;
    } catch (const std::exception& e) {
        throw ErroEdoc(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "Problemas ao exportar XML!")) +
                       QLatin1Char('\r') + TextoErro(e));
    }
}

QString SaidasEdoc::ExportaXMLCTe(const QString& chave, const QString& pasta) {
    // The group, CNPJ and key are each URL-encoded separately before being joined into the query
    // string.
    return gravaXML(chave, pasta,
                    QStringLiteral("/ManagerAPIWeb/cte/xml?Grupo=") + CodificaCampoFormulario(m_parametros.edoc_grupo) +
                        QStringLiteral("&CNPJ=") + CodificaCampoFormulario(m_parametros.cnpj) +
                        QStringLiteral("&chavenota=") + CodificaCampoFormulario(chave),
                    QStringLiteral("CTe"));
}

void SaidasEdoc::EnviaEmailNFe(const QString& chave, const QString& nome, const QString& numero,
                               qint64 idEntidade) {
    // Differs from EnviaEmailCTe only in the flag, which picks the form, the endpoint and the log
    // texts.
    enviaEmail(false, chave, nome, numero, idEntidade);
}

void SaidasEdoc::EnviaEmailCTe(const QString& chave, const QString& nome, const QString& numero,
                               qint64 idEntidade) {
    enviaEmail(true, chave, nome, numero, idEntidade);
}

// One request is posted for each address found. A failure at any address jumps to the catch, skips
// the remaining addresses and is only logged, never rethrown.
void SaidasEdoc::enviaEmail(bool cte, const QString& chave, const QString& nome, const QString& numero,
                            qint64 idEntidade) {
    try {
        log(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "Configurando envio de email...")));
        log(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "Carregando parâmetros...")));
        db::Query q(baseSaidas());
        q.setSQL(SqlEmail());
        q.paramByName(QStringLiteral("id_entidade")).setAsInteger(idEntidade);
        q.open();
        // Having no 'FA' address is logged in red rather than raised.
        if (q.isEmpty()) {
            log(cte ? trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc",
                                                 "Não existe email cadastrado para destinatário: ")) +
                          nome + trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", ", cte :")) + numero
                    : trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc",
                                                 "Não  existe email cadastrado para destinatário: ")) +
                          nome + trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", ", nota :")) + numero,
                CorLog::Vermelho);
            return;
        }
        for (q.first(); !q.eof(); q.next()) {
            const QString email = q.fieldByName(QStringLiteral("email")).asString();
            const FormularioManager f =
                cte ? FormularioEmailCTe(email, chave, numero) : FormularioEmailNFe(email, chave, numero);
            log(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "Enviando email...")));
            const QString retorno = m_cliente.post(
                cte ? QStringLiteral("/ManagerAPIWeb/cte/email") : QStringLiteral("/ManagerAPIWeb/nfe/email"), f);
            log(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "Recuperando retorno...")));
            validaException(retorno, m_cliente.delimitador());
            log(TextoRetornoEmail(retorno) +
                    (cte ? trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "! CTe: "))
                         : trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "! Nota: "))) +
                    numero + trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", " ! Destinatário :")) + nome,
                CorLog::Verde);
        }
    } catch (const std::exception& e) {
        log(TextoErro(e), CorLog::Vermelho);
    }
}

// Splits the rows into recipient and carrier lists by tag and joins each with commas, for example
// "a@x,b@y". The number is overwritten on every row, and all rows belong to the same note. With no
// rows, all three fields stay empty.
SaidasEdoc::Destinatarios SaidasEdoc::DestinatariosEmail(qint64 idNota) {
    db::Query q(baseSaidas());
    q.setSQL(SqlDestinatariosEmail());
    q.paramByName(QStringLiteral("id_nota")).setAsInteger(idNota);
    q.open();
    QStringList d, t;
    Destinatarios r;
    for (q.first(); !q.eof(); q.next()) {
        (q.fieldByName(QStringLiteral("tipo")).asString() == QLatin1String("D") ? d : t)
            << q.fieldByName(QStringLiteral("email")).asString();
        r.numero = q.fieldByName(QStringLiteral("numero_documento")).asString();
    }
    r.destinatarios = d.join(QLatin1Char(','));
    r.transportadoras = t.join(QLatin1Char(','));
    return r;
}

// The e-mail lines are appended to whatever nfe.NFe already holds.
void SaidasEdoc::IncluiEmailNFe(TNFe& nfe) {
    const Destinatarios r = DestinatariosEmail(nfe.id_nota);
    nfe.NFe << LinhasEmailNFe(r.destinatarios, r.transportadoras, r.numero);
}

// --- Certificate and unit -------------------------------------------------------------------------

ResultadoCertificado SaidasEdoc::VerificaVencimentoCertificado(const QString& tipo, const QDate& hoje) {
    // Never throws. An empty answer sets only the not-found label. Any error clears both labels
    // and fills erro with a heading, '\r' and the cause, so the caller tells the outcomes apart by
    // which fields are set.
    ResultadoCertificado r;
    try {
        const QString retorno = m_cliente.get(
            CaminhoVencimentoCertificado(tipo, m_parametros.edoc_grupo, m_parametros.cnpj, m_parametros.cidade));
        validaException(retorno, m_cliente.delimitador());
        if (retorno.trimmed().isEmpty()) {
            r.lblInfoCertificado = trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc",
                                                              "Data de Validade do Certificado não encontrada!"));
            return r;
        }
        // DiasParaVencer gives no value when the answer cannot be read as a date. That is raised
        // here so it reaches the erro field.
        const auto dias = DiasParaVencer(retorno, hoje);
        if (!dias)
            throw ErroEdoc(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc",
                                                      "Data de validade do certificado ilegível: %1"))
                               .arg(retorno.trimmed().left(60)));
        r.lblInfoDataCertificado = retorno.trimmed();
        // The warning text and its red flag depend on the days left and the configured notice
        // period.
        const AvisoCertificado aviso = AvisoVencimentoCertificado(*dias, m_parametros.qtd_dias_notificacao);
        r.lblInfoCertificado = aviso.texto;
        r.vermelho = aviso.vermelho;
    } catch (const std::exception& e) {
        r.lblInfoCertificado.clear();
        r.lblInfoDataCertificado.clear();
        r.erro = trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc",
                                            "Não foi possível localizar o certificado digital. Favor verifique o "
                                            "cadastro no Manager eDoc!")) +
                 QLatin1Char('\r') + TextoErro(e);
    }
    return r;
}

// Counts the items of the notes listed in clause-in key 1, so that list must be filled before the
// call. IS DISTINCT FROM counts a NULL unit against a filled one as different, but two NULLs as
// equal.
QString SaidasEdoc::ConfiguraUnidadeTributada(const QString& nomeInstalacao) {
    db::Query q(baseSaidas());
    q.setSQL(QStringLiteral(
        "SELECT count(*) FROM brexa_nfe.item_nota i\n"
        " WHERE i.id_nota_fiscal IN (SELECT c.numero FROM brexa.clausula_in c WHERE c.chave = 1)\n"
        "   AND i.unidade_medida IS DISTINCT FROM i.unidade_tributavel"));
    q.open();
    // The flag is built from whether any such item exists and from the installation name. It is
    // sent to the manager and also returned.
    const QString v = FlagUnidadeTributada(q.field(0).asInteger() > 0, nomeInstalacao);
    const QString retorno = m_cliente.get(QStringLiteral("/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=") + v);
    validaException(retorno, m_cliente.delimitador());
    return v;
}

// --- Printing -------------------------------------------------------------------------------------

QString SaidasEdoc::caminhoNoManager(const QString& endereco) const {
    // The address comes in an answer: only the configured manager (host, port, scheme) is trusted.
    const QUrl url(endereco.trimmed());
    const QUrl servidor(m_cliente.ServerURL());
    const auto porta = [](const QUrl& u) { return u.port(u.scheme() == QLatin1String("https") ? 443 : 80); };
    if (!url.isValid() || url.host().compare(servidor.host(), Qt::CaseInsensitive) != 0 ||
        porta(url) != porta(servidor) || url.scheme() != servidor.scheme() || !url.userInfo().isEmpty())
        throw ErroEdoc(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc",
                                                  "Endereço de download fora do Manager eDoc configurado: %1"))
                           .arg(endereco.trimmed().left(200)));
    return url.path(QUrl::FullyEncoded) + (url.hasQuery() ? QStringLiteral("?") + url.query(QUrl::FullyEncoded) : QString());
}

void SaidasEdoc::baixaPdfDoManager(const QString& endereco, const QString& arquivo) {
    // The address is checked before the download, and the check throws when it points elsewhere.
    caminhoNoManager(endereco);
    m_cliente.baixaPdf(endereco, arquivo);
}

QString SaidasEdoc::imprimeConferencia(const QList<qint64>& ids, bool cancelado, const QDateTime& agora) {
    // Clause-in list 5 is emptied and refilled with exactly these ids before the report is
    // generated from the database.
    core::LimpaClausulaIn(5);
    for (const qint64 id : ids)
        core::InsereClausulaIn(5, double(id));
    ConferenciaDanfe conferencia(abaNFSe ? ConferenciaDanfe::Tipo::NFSe : ConferenciaDanfe::Tipo::NFe,
                                 [] { return core::LogotipoEmpresa(); });
    // The file goes to the private temporary folder. Its name comes from the title, which differs
    // for cancelled notes, and from the time passed in.
    const QString arquivo = QDir(PastaTemporariaPrivada())
                                .filePath(NomeArquivoMesclado(cancelado ? QStringLiteral("DanfeCancelado")
                                                                        : QStringLiteral("DanfeConferencia"),
                                                              agora));
    report::exportPdf(conferencia.geraDoBanco(cancelado), arquivo);
    // Unlike the merged DANFE in ImprimeNFe, a print failure here throws. ImprimeNFe catches and
    // logs it.
    if (!shellService().print(arquivo))
        throw ErroEdoc(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "Não foi possível imprimir o arquivo %1"))
                           .arg(arquivo));
    return arquivo;
}

QString SaidasEdoc::BaixaPdf(TipoImpressao tipo, const NotaImpressao& n) {
    // The NFS-e route checks its own key format.
    const bool nfse = tipo == TipoImpressao::NFSe;
    // An NFS-e key has its town's layout, not the NF-e's 44 digits.
    if (nfse ? !ChaveNFSeValida(n.chave_acesso) : !ChaveAcessoValida(n.chave_acesso))
        throw ErroEdoc(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "Chave de acesso inválida: %1"))
                           .arg(n.chave_acesso.left(60)));
    const DocumentoImpressao doc{n.chave_acesso, n.numero_documento, n.serie, m_parametros.cidade};
    const QString retorno = m_cliente.get(UrlImpressao(tipo, true, doc, QString()));
    validaException(retorno, m_cliente.delimitador());
    // NF-e files are named by key. NFS-e files are named by id, or by number when the id is 0. For
    // example, an NFS-e with id 0 and number "77" gives "77.pdf".
    const QString arquivo = QDir(PastaTemporariaPrivada()).filePath(
        (nfse ? n.id_nota_fiscal == 0 ? n.numero_documento : QString::number(n.id_nota_fiscal) : n.chave_acesso) +
        QStringLiteral(".pdf"));
    // The manager's answer is a download address. It is checked before the PDF is fetched to the
    // file.
    baixaPdfDoManager(retorno, arquivo);
    return arquivo;
}

ResultadoImpressao SaidasEdoc::ImprimeNFe(const QList<NotaImpressao>& notas, const QString& impressora,
                                          const QDateTime& agora) {
    ResultadoImpressao r;
    if (notas.isEmpty()) return r;
    // The first note alone decides between downloading PDFs and printing on the manager's printer,
    // for the whole list.
    const bool pdf = notas.first().imprime_documento_pdf != 0;
    const TipoImpressao tipo = abaNFSe ? TipoImpressao::NFSe : TipoImpressao::NFe;
    for (const NotaImpressao& n : notas) {
        const DocumentoImpressao doc{n.chave_acesso, n.numero_documento, n.serie, m_parametros.cidade};
        // Conference notes are never sent to the manager. They are printed locally from the
        // database after the loop.
        const bool conferencia = PrecisaConferencia(n.situacao, n.forma_emissao);
        try {
            if (pdf) {
                if (conferencia) {
                    // Printed locally, so the clerk is told of it as printed, not dropped.
                    r.conferencia << n.id_nota_fiscal;
                    r.imprimiu = true;
                    continue;
                }
                r.arquivos << BaixaPdf(tipo, n);
            } else {
                if (conferencia) {
                    // On printer mode only a cancelled note with nfe_tarja_cancelada equal to 1
                    // gets a conference copy. Other conference notes are listed as not printed.
                    if (n.situacao == QLatin1String("C") && n.nfe_tarja_cancelada == 1) {
                        r.conferencia << n.id_nota_fiscal;
                        r.imprimiu = true;
                    } else {
                        r.naoImpressos << n.numero_documento;
                    }
                    continue;
                }
                // The manager prints the note itself on the named printer, so a valid answer
                // counts as printed.
                const QString retorno = m_cliente.get(UrlImpressao(tipo, false, doc, impressora));
                validaException(retorno, m_cliente.delimitador());
                r.imprimiu = true;
            }
        } catch (const std::exception& e) {
            // One failed note is listed and logged, and the loop goes on with the rest.
            r.naoImpressos << n.numero_documento;
            log(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "Documento %1 não impresso: %2"))
                    .arg(n.numero_documento, TextoErro(e)),
                CorLog::Vermelho);
        }
    }
    // The downloaded PDFs are merged into one file and printed once. A print failure is logged,
    // not thrown, and the merged path is still returned.
    if (!r.arquivos.isEmpty()) {
        r.mesclado = QDir(PastaTemporariaPrivada()).filePath(NomeArquivoMesclado(QStringLiteral("Danfe"), agora));
        mergePdfs(r.arquivos, r.mesclado);
        if (!shellService().print(r.mesclado))
            log(trSaidas(QT_TRANSLATE_NOOP("brexa::edocs::SaidasEdoc", "Não foi possível imprimir o arquivo %1"))
                    .arg(r.mesclado),
                CorLog::Vermelho);
        else
            r.imprimiu = true;
    }
    // The conference notes, cancelled ones under their own title.
    QList<qint64> canceladas, outras;
    // Only ids collected as conference are split, by situation, into cancelled ones and the rest.
    for (const NotaImpressao& n : notas)
        if (r.conferencia.contains(n.id_nota_fiscal))
            (n.situacao == QLatin1String("C") ? canceladas : outras) << n.id_nota_fiscal;
    // Each non-empty group is printed under its own title. A failure in one group is logged and
    // does not stop the other.
    for (const auto& [ids, cancelado] : {std::pair{canceladas, true}, std::pair{outras, false}}) {
        if (ids.isEmpty()) continue;
        try {
            r.conferencias << imprimeConferencia(ids, cancelado, agora);
        } catch (const std::exception& e) {
            log(TextoErro(e), CorLog::Vermelho);
        }
    }
    // Each imprimeConferencia call left list 5 holding only its own group. The list is refilled
    // here with every conference id.
    core::LimpaClausulaIn(5);
    for (const qint64 id : r.conferencia)
        core::InsereClausulaIn(5, double(id));
    // The ending message depends on whether anything printed and on the comma-separated numbers
    // that were not printed.
    r.mensagem = MensagemFimImpressao(r.imprimiu, r.naoImpressos.join(QStringLiteral(", ")));
    return r;
}

// --- Lookups and checks ---------------------------------------------------------------------------

int SaidasEdoc::TipoDocumentoNota(qint64 idNota) {
    // Returns 0 when the note does not exist.
    db::Query q(baseSaidas());
    q.setSQL(QStringLiteral("SELECT tipo_documento FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = :id"));
    q.paramByName(QStringLiteral("id")).setAsInteger(idNota);
    q.open();
    return q.isEmpty() ? 0 : int(q.field(0).asInteger());
}

QString SaidasEdoc::ModeloDocumentoNota(qint64 idNota) {
    db::Query q(baseSaidas());
    // Code '55' is used when the note has no model or its model has no code.
    q.setSQL(QStringLiteral(
        "SELECT coalesce(m.codigo, '55') FROM brexa_nfe.nota_fiscal n\n"
        "  LEFT JOIN brexa_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = n.id_modelo_documento_efd\n"
        " WHERE n.id_nota_fiscal = :id"));
    q.paramByName(QStringLiteral("id")).setAsInteger(idNota);
    q.open();
    const QString m = q.isEmpty() ? QString() : q.field(0).asString();
    // Also '55' when the note is missing or the code is empty.
    return m.isEmpty() ? QStringLiteral("55") : m;
}

int SaidasEdoc::empresaDaNota(qint64 idNota) {
    db::Query q(baseSaidas());
    q.setSQL(QStringLiteral("SELECT codigo_empresa FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = :nota"));
    q.paramByName(QStringLiteral("nota")).setAsInteger(idNota);
    q.open();
    // 0 when the note does not exist.
    return q.isEmpty() ? 0 : int(q.field(0).asInteger());
}

std::optional<SaidasEdoc::DadosMDFe> SaidasEdoc::LeDadosMDFe(qint64 idMDFe) {
    db::Query q(baseSaidas());
    // A NULL model code becomes '58'.
    q.setSQL(QStringLiteral("SELECT codigo_empresa, coalesce(modelo_codigo_documento, '58') modelo\n"
                            "  FROM brexa_fis.mdfe WHERE id_mdfe = :p_id_mdfe"));
    q.paramByName(QStringLiteral("p_id_mdfe")).setAsInteger(idMDFe);
    q.open();
    // No row, no values: a caller never reads a company that was not found.
    if (q.isEmpty()) return std::nullopt;
    return DadosMDFe{int(q.field(0).asInteger()), q.field(1).asString()};
}

void SaidasEdoc::ValidaDataFaturamento(const QDate& dataFaturamento, const QDate& dataNota, int codigoEmpresa) {
    db::Query q(baseSaidas());
    // coalesce turns a NULL situation into an empty string, so a row with no situation differs
    // from no row at all.
    q.setSQL(QStringLiteral("SELECT coalesce(situacao, '') situacao FROM brexa_fis.controle_data_faturamento\n"
                            " WHERE data_faturamento = :data_faturamento AND codigo_empresa = :codigo_empresa"));
    q.paramByName(QStringLiteral("data_faturamento")).setAsDate(dataFaturamento);
    q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(codigoEmpresa);
    q.open();
    // No row leaves situacao without a value, while a found row always gives a string. The check
    // below sees these cases differently.
    std::optional<QString> situacao;
    if (!q.isEmpty()) situacao = q.field(0).asString();
    const QString formato = QStringLiteral("dd/MM/yyyy");
    // The dates are also passed already formatted as dd/MM/yyyy. Any message returned is raised as
    // ErroEdoc.
    if (const auto erro = edocs::ValidaDataFaturamento(situacao, dataFaturamento, dataNota,
                                                       dataFaturamento.toString(formato), dataNota.toString(formato)))
        throw ErroEdoc(*erro);
}

} // namespace brexa::edocs
