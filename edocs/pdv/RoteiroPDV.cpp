/*
 * ManagerPDV carries a coupon between the point of sale's database and the e-doc manager. It reads
 * the company's manager settings, sends and consults the coupon, discards and cancels it, and
 * fetches its PDF to open or print. The decisions come from the RegrasPDV functions; this code
 * does the database and network work around them. Each step writes to the coupon log, both in the
 * fita widget and in the coupon row. setarParametrosEDocNFCe must run first, because it sets up
 * the client, the CNPJ, the group, the print mode, the printer and the log origin that the later
 * calls read.
 */
#include "RoteiroPDV.h"

#include "CodificaURL.h"
#include "system/PastaTemporariaPrivada.h"
#include "system/Shell.h"
#include "TX2NFe.h"
#include "TX2PDV.h"

#include "db/database.h"
#include "db/errors.h"
#include "db/field.h"
#include "db/query.h"
#include "db/wallclock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QTextEdit>

namespace brexa::edocs::pdv {

namespace {

// Every message is looked up under one fixed translation context, so the same text translates the
// same way whichever method raises it.
QString trRoteiro(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::pdv::RoteiroPDV", texto);
}

// Appends one line to the fita in the colour of its CorLog: green and red are bold, anything else
// is black at normal weight. A null fita is skipped. A new block is opened only when the document
// already has text, so the first line does not sit below an empty paragraph.
void escreveFita(QTextEdit* fita, const QString& linha, CorLog cor) {
    if (!fita) return;
    QTextCharFormat f;
    f.setForeground(cor == CorLog::Verde ? Qt::darkGreen : cor == CorLog::Vermelho ? Qt::red : Qt::black);
    f.setFontWeight(cor == CorLog::Preto ? QFont::Normal : QFont::Bold);
    QTextCursor c(fita->document());
    c.movePosition(QTextCursor::End);
    if (!fita->document()->isEmpty()) c.insertBlock();
    c.insertText(linha, f);
}

} // namespace

// Only a reference to the database is kept, so the caller must keep the Database alive for as long
// as this object is used.
ManagerPDV::ManagerPDV(db::Database& pdv) : m_pdv(pdv) {}

// The LEFT JOIN still finds the company's settings when it has no station row. A sequencialPDV of
// 0 matches any station, and ORDER BY with LIMIT 1 then picks the lowest sequence. When no
// parameters row exists, the method returns after storing only the connection type: the client,
// CNPJ, group, print settings and log origin keep whatever they held before.
void ManagerPDV::setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, TOrigemEnvio_Log origem,
                                         double sequencialPDV) {
    m_tipoConexao = tipoConexao;
    db::Query q(m_pdv);
    q.setSQL(QStringLiteral(
        "SELECT brexa_pdv.so_numero(e.cgc) cnpj, p.edoc_host, p.edoc_porta, p.edoc_grupo, p.edoc_usuario,\n"
        "       p.edoc_senha, p.edoc_delimitador, v.forma_impressao, v.nfce_impressora\n"
        "  FROM brexa_pdv.parametros p\n"
        "  JOIN brexa_pdv.empresa e ON e.codigo_empresa = p.codigo_empresa\n"
        "  LEFT JOIN brexa_pdv.pdv v ON v.codigo_empresa = p.codigo_empresa\n"
        "       AND (CAST(:SEQUENCIAL_PDV AS numeric) = 0 OR v.sequencial_pdv = :SEQUENCIAL_PDV)\n"
        " WHERE p.codigo_empresa = :CODIGO_EMPRESA\n"
        " ORDER BY v.sequencial_pdv LIMIT 1"));
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
    // The double sequence is cut to an integer before binding, so 3.0 goes out as 3.
    q.paramByName(QStringLiteral("SEQUENCIAL_PDV")).setAsInteger(qint64(sequencialPDV));
    q.open();
    if (q.eof()) return;
    ParametrosEdoc p;
    p.codigo_empresa = empresa;
    p.cnpj = q.fieldByName(QStringLiteral("cnpj")).asString();
    p.edoc_host = q.fieldByName(QStringLiteral("edoc_host")).asString();
    p.edoc_porta = q.fieldByName(QStringLiteral("edoc_porta")).asString();
    p.edoc_grupo = q.fieldByName(QStringLiteral("edoc_grupo")).asString();
    p.edoc_usuario = q.fieldByName(QStringLiteral("edoc_usuario")).asString();
    p.edoc_senha = q.fieldByName(QStringLiteral("edoc_senha")).asString();
    p.edoc_delimitador = q.fieldByName(QStringLiteral("edoc_delimitador")).asString();
    // A blank setting counts as missing; the client's check refuses it in the manager's order.
    for (QString* v : {&p.edoc_host, &p.edoc_porta, &p.edoc_grupo, &p.edoc_usuario, &p.edoc_senha, &p.edoc_delimitador})
        if (v->trimmed().isEmpty()) v->clear();
    // The client receives the settings with blank values already cleared, so its own check reports
    // the first missing one in the manager's order.
    m_cliente.configura(p);
    m_cnpj = p.cnpj;
    m_grupo = p.edoc_grupo;
    // Both values are trimmed so that a padded code such as "E " still matches the print modes
    // that ImpressaoNFCe compares against.
    m_formaImpressao = q.fieldByName(QStringLiteral("forma_impressao")).asString().trimmed();
    m_impressora = q.fieldByName(QStringLiteral("nfce_impressora")).asString().trimmed();
    m_origem = origem;
}

// A line goes to the fita through LinhaFita, and then, if DestinoRegistroLog chooses a
// destination, into the coupon row. LogEnvio replaces the send log with the occurrence alone, cut
// to 4000 characters. The sale-log destinations store the fita's whole HTML instead of the
// occurrence, either replacing the column or appending to it. That is why the fita is written
// before anything is stored.
void ManagerPDV::RegistrarLogNFCe(const QString& ocorrencia, QTextEdit* fita, double idCupom, CorLog cor) {
    // The line reaches the fita first, so the stored log holds it too.
    if (const auto linha = LinhaFita(ocorrencia)) escreveFita(fita, *linha, cor);
    const DestinoLog destino = DestinoRegistroLog(m_origem, ocorrencia, idCupom, fita != nullptr);
    if (destino == DestinoLog::Nenhum) return;
    try {
        db::Query q(m_pdv);
        if (destino == DestinoLog::LogEnvio) {
            q.setSQL(QStringLiteral("UPDATE brexa_pdv.cupom SET log_operacao_envio = :P_DESCRICAO_LOG "
                                    "WHERE id_cupom = :P_ID_CUPOM"));
            q.paramByName(QStringLiteral("P_DESCRICAO_LOG")).setAsString(ocorrencia.left(4000));
        } else {
            q.setSQL(destino == DestinoLog::LogVendaAcrescido
                         ? QStringLiteral("UPDATE brexa_pdv.cupom SET log_operacao_venda = "
                                          "coalesce(log_operacao_venda, '') || :P_DESCRICAO_LOG "
                                          "WHERE id_cupom = :P_ID_CUPOM")
                         : QStringLiteral("UPDATE brexa_pdv.cupom SET log_operacao_venda = :P_DESCRICAO_LOG "
                                          "WHERE id_cupom = :P_ID_CUPOM"));
            q.paramByName(QStringLiteral("P_DESCRICAO_LOG")).setAsString(fita->toHtml());
        }
        // The coupon id is cut to an integer. An id with no matching row updates nothing and
        // raises no error.
        q.paramByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(qint64(idCupom));
        q.execSQL();
    } catch (const std::exception& e) {
        // Any database failure becomes an ErroEdoc, so a log write that fails interrupts the
        // operation that called it.
        throw ErroEdoc(trRoteiro("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: ") + TextoErro(e));
    }
}

// Sets the situation letter with no error wrapping. The Setar methods and the denial unit wrap its
// failures in their own messages.
void ManagerPDV::situacao(double idCupom, const QString& letra) {
    db::Query q(m_pdv);
    q.setSQL(QStringLiteral("UPDATE brexa_pdv.cupom SET situacao = :SITUACAO WHERE id_cupom = :ID_CUPOM"));
    q.paramByName(QStringLiteral("SITUACAO")).setAsString(letra);
    q.paramByName(QStringLiteral("ID_CUPOM")).setAsInteger(qint64(idCupom));
    q.execSQL();
}

// Letter "D", the typing situation that ValidarSituacaoEnvioNFCe expects before a send.
void ManagerPDV::SetarNFCeDigitacao(double idCupom) {
    try {
        situacao(idCupom, QStringLiteral("D"));
    } catch (const std::exception& e) {
        throw ErroEdoc(trRoteiro("Problemas ao setar a situação da NFCe para Digitação\r") + TextoErro(e));
    }
}

// Letter "P", in processing. EnviarNFCe sets it before the TX2 text is built.
void ManagerPDV::SetarNFCeProcessamento(double idCupom) {
    try {
        situacao(idCupom, QStringLiteral("P"));
    } catch (const std::exception& e) {
        throw ErroEdoc(trRoteiro("Problemas ao setar a situação da NFCe para Em Processamento!\r") + TextoErro(e));
    }
}

void ManagerPDV::autorizada(const TRetornoManager& r) {
    // The authority's date as the manager wrote it; without one, the server's clock (not the
    // station's). A date that cannot be read changes nothing.
    std::optional<DataHoraManager> data;
    if (!r.dataAutorizacao.trimmed().isEmpty()) {
        data = DataManager(r.dataAutorizacao);
        // An unreadable date is refused before the UPDATE runs, so the coupon row stays as it was.
        if (!data)
            throw ErroManagerEdoc(ErroManagerEdoc::Tipo::RespostaInvalida,
                                  trRoteiro("Data de autorização inválida para o cupom %1: %2")
                                      .arg(qint64(r.id_documento))
                                      .arg(r.dataAutorizacao));
    }
    db::Query q(m_pdv);
    q.setSQL(QStringLiteral("UPDATE brexa_pdv.cupom SET situacao = 'A', numero_protocolo = :PROTOCOLO,\n"
                            "       data_autorizacao = coalesce(CAST(:DATA AS timestamp), brexa.sysdate()),\n"
                            "       chave_acesso = :CHAVE\n"
                            " WHERE id_cupom = :ID_CUPOM"));
    q.paramByName(QStringLiteral("PROTOCOLO")).setAsString(r.protocolo);
    if (data) q.paramByName(QStringLiteral("DATA")).setAsWallClock(db::WallClock(data->data, data->hora));
    else q.paramByName(QStringLiteral("DATA")).setAsString(QString());
    q.paramByName(QStringLiteral("CHAVE")).setAsString(r.chaveAcesso);
    q.paramByName(QStringLiteral("ID_CUPOM")).setAsInteger(qint64(r.id_documento));
    q.execSQL();
}

// ErroManagerEdoc is passed through unchanged so callers can still see its kind, such as
// RespostaInvalida. Any other failure is wrapped with the authorised-update message.
void ManagerPDV::SetarNFCeAutorizada(const TRetornoManager& r) {
    try {
        autorizada(r);
    } catch (const ErroManagerEdoc&) {
        throw;
    } catch (const std::exception& e) {
        throw ErroEdoc(trRoteiro("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: ") + TextoErro(e));
    }
}

// Stores the recipient XML with its CDATA wrapper removed, together with the complete consult
// answer it came from.
void ManagerPDV::GravarXMLRetornoSefaz(const QString& xml, const QString& retorno, double idCupom) {
    try {
        db::Query q(m_pdv);
        q.setSQL(QStringLiteral("UPDATE brexa_pdv.cupom SET xml_sefaz = :XML_SEFAZ, retorno_sefaz = :RETORNO_SEFAZ "
                                "WHERE id_cupom = :ID_CUPOM"));
        q.paramByName(QStringLiteral("XML_SEFAZ")).setAsString(LimparCDATA(xml));
        q.paramByName(QStringLiteral("RETORNO_SEFAZ")).setAsString(retorno);
        q.paramByName(QStringLiteral("ID_CUPOM")).setAsInteger(qint64(idCupom));
        q.execSQL();
    } catch (const std::exception& e) {
        throw ErroEdoc(trRoteiro("Ocorreu o seguinte erro ao gravar o XML de retorno: ") + TextoErro(e));
    }
}

// Maps the answer's situation to changes in the row. For DescartarDigitacao, the coupon is
// discarded at the manager first, so when the discard throws the row keeps its current situation
// and is not set back to typing.
void ManagerPDV::AtualizarSituacaoNFCe(const TRetornoManager& r, QTextEdit* fita, TTipoEnvioNFCe tipo) {
    switch (pdv::AtualizarSituacaoNFCe(r.situacao)) {
    case AcaoSituacaoNFCe::Autorizar:
        SetarNFCeAutorizada(r);
        break;
    case AcaoSituacaoNFCe::AutorizarDenegar: {
        // The authorised fields and the denial in one unit: never an 'A' left for a denied coupon.
        const bool propria = !m_pdv.inTransaction();
        if (propria) m_pdv.startTransaction();
        try {
            SetarNFCeAutorizada(r);
            // SetarNFCeAutorizada has just written 'A' with the protocol, date and key; "G" then
            // replaces the letter inside the same unit.
            situacao(r.id_documento, QStringLiteral("G"));
            if (propria) m_pdv.commit();
        } catch (const std::exception& e) {
            // The rollback runs only while the unit is still open, because a lost connection may
            // already have ended it.
            if (propria && m_pdv.inTransaction()) m_pdv.rollback();
            throw ErroEdoc(trRoteiro("Problemas ao setar a situação da NFCe para Denegada!\r") + TextoErro(e));
        }
        break;
    }
    case AcaoSituacaoNFCe::Processamento:
        SetarNFCeProcessamento(r.id_documento);
        break;
    case AcaoSituacaoNFCe::DescartarDigitacao:
        DescartarNFCe(r.chaveAcesso, fita, tipo, r.id_documento);
        SetarNFCeDigitacao(r.id_documento);
        break;
    case AcaoSituacaoNFCe::Digitacao:
        SetarNFCeDigitacao(r.id_documento);
        break;
    case AcaoSituacaoNFCe::Nada:
        break;
    }
}

// The Campos list gives the field order that InterpretarRetornoNFCe splits on. The view is
// TspdNFCe for an NFC-e and TspdNFe for every other kind. The key is encoded as a form value so
// that a '&' or '=' inside it cannot add query parameters. limite=1 asks for a single record.
TRetornoManager ManagerPDV::ConsultarChaveManager(const QString& chave, TTipoEnvioNFCe tipo, double idCupom) {
    const QString caminho =
        QStringLiteral("/ManagerAPIWeb/%1/consulta?limite=1&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,"
                       "email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=%2&Filtro=chave=")
            .arg(CaminhoTipo(tipo), tipo == TTipoEnvioNFCe::teNFCE ? QStringLiteral("TspdNFCe") : QStringLiteral("TspdNFe")) +
        CodificaCampoFormulario(chave);
    TRetornoManager r = InterpretarRetornoNFCe(m_cliente.get(caminho), idCupom, m_cliente.delimitador());
    DescricaoAutorizacao(r, tipo);
    return r;
}

// Network failures are wrapped in the discard message. An exception answer is raised by
// validaException before the answer line is logged, so the fita then shows no closing separator.
void ManagerPDV::DescartarNFCe(const QString& chave, QTextEdit* fita, TTipoEnvioNFCe tipo, double idCupom) {
    RegistrarLogNFCe(Separador(), fita, idCupom);
    RegistrarLogNFCe(QStringLiteral("   Descartando ") + RotuloDocumento(tipo) + QStringLiteral("..."), fita, idCupom);
    QString resposta;
    try {
        FormularioManager f;
        f.defineCampo(QStringLiteral("chaveNota"), chave);
        resposta = m_cliente.post(QStringLiteral("/ManagerAPIWeb/%1/descarta").arg(CaminhoTipo(tipo)), f);
    } catch (const std::exception& e) {
        throw ErroEdoc(trRoteiro("Problemas ao descartar no Manager e-Doc! ") + TextoErro(e));
    }
    validaException(resposta, m_cliente.delimitador());
    RegistrarLogNFCe(QStringLiteral("   ") + resposta, fita, idCupom);
    RegistrarLogNFCe(Separador(), fita, idCupom);
}

// Returns false without sending when the coupon row is missing or the send checks refuse it. Once
// the send starts, errors never leave this method: they are logged in red and stored as the
// result's description. The return value is computed from the situation re-read at the end, the
// description and whether the contingency was accepted.
bool ManagerPDV::EnviarNFCe(QTextEdit* fita, const TFormaEmissao& forma, TTipoEnvioNFCe tipo, double idCupom) {
    const qint64 id = qint64(idCupom);
    db::Query cupom(m_pdv);
    cupom.setSQL(QStringLiteral("SELECT situacao, chave_acesso, numero_cupom, criacao_user, tipo_emissao_nfce\n"
                                "  FROM brexa_pdv.cupom WHERE id_cupom = :P_ID_CUPOM"));
    cupom.paramByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(id);
    cupom.open();
    if (cupom.eof()) return false;
    // The stored emission type follows the current mode only while the coupon has not been
    // transmitted, meaning id_transmitido is null or 0.
    if (cupom.fieldByName(QStringLiteral("tipo_emissao_nfce")).asInteger() != forma.codigo) {
        db::Query u(m_pdv);
        u.setSQL(QStringLiteral("UPDATE brexa_pdv.cupom SET tipo_emissao_nfce = :P_ID_EMISSAO_CUPOM\n"
                                " WHERE id_cupom = :P_ID_CUPOM AND coalesce(id_transmitido, 0) = 0"));
        u.paramByName(QStringLiteral("P_ID_EMISSAO_CUPOM")).setAsInteger(forma.codigo);
        u.paramByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(id);
        u.execSQL();
    }
    {
        // The emission date moves to today within the same month until the coupon is authorised.
        db::Query u(m_pdv);
        u.setSQL(QStringLiteral(
            "UPDATE brexa_pdv.cupom SET data_emissao = brexa.sysdate()\n"
            " WHERE id_cupom = :P_ID_CUPOM AND data_autorizacao IS NULL\n"
            "   AND date_trunc('month', data_emissao) = date_trunc('month', brexa.sysdate())"));
        u.paramByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(id);
        u.execSQL();
    }
    // The situation and the key come from the first read. Neither UPDATE above changes these
    // columns.
    const QString situacaoAntes = cupom.fieldByName(QStringLiteral("situacao")).asString();
    const QString chave = cupom.fieldByName(QStringLiteral("chave_acesso")).asString();
    const QStringList avisos = ValidarSituacaoEnvioNFCe(situacaoAntes, forma);
    for (const QString& a : avisos)
        RegistrarLogNFCe(a, fita, 0, CorLog::Vermelho);
    if (!avisos.isEmpty()) return false;

    const QString rotulo = RotuloDocumento(tipo);
    const QString caminho = CaminhoTipo(tipo);
    TRetornoManager retorno;
    bool aceita = false;
    RegistrarLogNFCe(QString(), fita, idCupom);
    RegistrarLogNFCe(Separador(), fita, idCupom);
    RegistrarLogNFCe(QStringLiteral("Início do Envio da %1 a SEFAZ").arg(tipo == TTipoEnvioNFCe::TeNFE ? "NFe" : "NFCe"),
                     fita, idCupom);
    RegistrarLogNFCe(QStringLiteral(" "), fita, idCupom);
    try {
        // Automatic numbering at the manager refuses the send before the lot number is drawn or
        // the coupon is set to processing.
        if (ValorConfiguracao(m_cliente.get(QStringLiteral("/ManagerAPIWeb/%1/modo?GetConfig=1").arg(caminho)),
                              QStringLiteral("NumeroAutomatico")) == QLatin1String("1"))
            throw ErroEdoc(tipo == TTipoEnvioNFCe::TeNFE
                               ? trRoteiro("Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r"
                                           "      automática ativa no ManagerEdoc.")
                               : trRoteiro("Atenção! Operação não permitida!\r    O ducumento NFC-e está com numeração\r"
                                           "      automática ativa no ManagerEdoc."));
        // The lot number comes from a database sequence: one for NFC-e, and the NF-e sequence for
        // every other kind.
        db::Query lote(m_pdv);
        lote.setSQL(tipo == TTipoEnvioNFCe::teNFCE ? QStringLiteral("SELECT brexa_pdv.sq_numero_lote_nfce()")
                                                   : QStringLiteral("SELECT brexa_pdv.sq_numero_lote_nfe()"));
        lote.open();
        QStringList texto{QStringLiteral("Formato=tx2"), QStringLiteral("NumLote=") + lote.field(0).asString()};
        // From this point any later failure is only logged, so the coupon stays in "P" unless
        // AtualizarSituacaoNFCe changes it.
        SetarNFCeProcessamento(idCupom);
        TNFCe doc;
        doc.id_NFCe = id;
        doc.TipoEnvio = tipo;
        GerarTX2NFCe(m_pdv, doc, ContextoTX2NFCe{});
        texto << doc.NFCe;
        // The ignorarmodo line is added after the document lines, and only for an NFC-e.
        if (tipo == TTipoEnvioNFCe::teNFCE && IgnorarModo(chave, forma.codigo)) texto << QStringLiteral("ignorarmodo=true");
        try {
            // The stored copy holds the full text sent, including the Formato and NumLote header
            // lines.
            TNFCe gravado = doc;
            gravado.NFCe = texto;
            GravarTX2NFCe(m_pdv, gravado);
        } catch (const db::DatabaseError& e) {
            // Any other database error while storing the TX2 is dropped, so the send goes on. Only
            // a lost connection stops it.
            if (e.isConnectionLost()) throw;
        }
        RegistrarLogNFCe(QStringLiteral("   Enviando arquivo..."), fita, idCupom);
        RegistrarLogNFCe(QStringLiteral("   Aguardando retorno da SEFAZ..."), fita, idCupom);
        FormularioManager envio;
        envio.defineCampo(QStringLiteral("arquivo"), TextoTX2(texto));
        const QString respostaEnvio = m_cliente.post(QStringLiteral("/ManagerAPIWeb/%1/envia").arg(caminho), envio);
        // Unlike ConsultarChaveManager, this consult sets no limit and sorts by handle descending,
        // so the newest record for the key comes first. The key is the one read from the row
        // before the TX2 was built.
        const QString consulta = m_cliente.get(
            QStringLiteral("/ManagerAPIWeb/%1/consulta?&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,"
                           "dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=%2&Filtro=chave=")
                .arg(caminho, tipo == TTipoEnvioNFCe::teNFCE ? QStringLiteral("TspdNFCe") : QStringLiteral("TspdNFe")) +
            CodificaCampoFormulario(chave) + QStringLiteral("&Ordem=handle+desc"));
        RegistrarLogNFCe(QStringLiteral("   Processando retorno da SEFAZ..."), fita, idCupom);
        try {
            // aceita is filled here and used again at the end to judge a contingency send.
            retorno = MontarRetornoNFCe(consulta, forma.descricao, tipo, idCupom, m_cliente.delimitador(), {}, &aceita);
        } catch (const std::exception& e) {
            throw ErroEdoc(trRoteiro("Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \r") +
                           TextoErro(e));
        }
        // The XML and the consult answer are stored before the situation changes, so they are kept
        // even if the update that follows throws.
        GravarXMLRetornoSefaz(retorno.xmlDestinatario, consulta, idCupom);
        AtualizarSituacaoNFCe(retorno, fita, tipo);
        // Only a coupon that is not authorised has its send answer checked for an exception; for
        // NF-e, the answer's description is put in front of it.
        if (retorno.situacao != QLatin1String("A"))
            validaException(tipo == TTipoEnvioNFCe::TeNFE ? retorno.descricaoRetorno + respostaEnvio : respostaEnvio,
                            m_cliente.delimitador());
        const DesfechoEnvio d = DesfechoEnvioNFCe(retorno, forma.codigo, tipo);
        // LinhaFita puts three spaces in front of every occurrence, so the outcome line loses its
        // first three characters here, which avoids doubling that indent.
        RegistrarLogNFCe(d.linha.texto.mid(3), fita, idCupom, d.linha.cor);
    } catch (const std::exception& e) {
        const QString msg = TextoErro(e);
        RegistrarLogNFCe(msg, fita, idCupom, CorLog::Vermelho);
        // The error text takes the place of the answer's description, so ResultadoEnvioNFCe judges
        // the send by it.
        retorno.descricaoRetorno = msg;
    }
    RegistrarLogNFCe(QStringLiteral(" "), fita, idCupom);
    RegistrarLogNFCe(QStringLiteral("Término do Envio da %1 a SEFAZ").arg(tipo == TTipoEnvioNFCe::TeNFE ? "NFe" : "NFCe"),
                     fita, idCupom);
    RegistrarLogNFCe(Separador(), fita, idCupom);
    Q_UNUSED(rotulo);
    // The situation is read again because the steps above may have changed it. A missing row gives
    // an empty situation.
    db::Query depois(m_pdv);
    depois.setSQL(QStringLiteral("SELECT situacao FROM brexa_pdv.cupom WHERE id_cupom = :P_ID_CUPOM"));
    depois.paramByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(id);
    depois.open();
    return ResultadoEnvioNFCe(retorno.descricaoRetorno, depois.eof() ? QString() : depois.field(0).asString(),
                              forma.codigo, aceita);
}

// Every change to the row is made inside one unit before the manager is asked, and the unit is
// committed only when the cancellation is confirmed. Errors never leave the method; they are
// logged in red. When a caller's transaction is already open, neither the commit nor the rollback
// is done here.
void ManagerPDV::CancelarNFCe(const QString& chave, const QString& justificativa, TTipoEnvioNFCe tipo,
                              const QString& usuario, QTextEdit* fita, double idCupom) {
    const qint64 id = qint64(idCupom);
    const QString rotulo = RotuloDocumento(tipo);
    RegistrarLogNFCe(Separador(), fita, idCupom);
    RegistrarLogNFCe(QStringLiteral("Cancelando ") + rotulo + QStringLiteral("..."), fita, idCupom);
    bool propria = false;
    try {
        propria = !m_pdv.inTransaction();
        if (propria) m_pdv.startTransaction();
        // The row is held for this cancellation: a second clerk waits and then finds it cancelled.
        db::Query c(m_pdv);
        c.setSQL(QStringLiteral("SELECT situacao, chave_acesso FROM brexa_pdv.cupom WHERE id_cupom = :P_ID_CUPOM "
                                "FOR UPDATE"));
        c.paramByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(id);
        c.open();
        // A missing row, or any situation other than 'A', is refused; the rollback releases the
        // lock taken by the SELECT.
        if (c.eof() || c.field(0).asString() != QLatin1String("A")) {
            if (propria) m_pdv.rollback();
            RegistrarLogNFCe(trRoteiro("Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica "
                                       "na situação \"Autorizada\"!"),
                             fita, 0, CorLog::Vermelho);
            RegistrarLogNFCe(Separador(), fita, idCupom);
            return;
        }
        const QString chaveCupom = c.field(1).asString();
        db::Query f(m_pdv);
        // Any cash closing of the same station dated at or after the coupon's creation blocks the
        // cancellation. The throw reaches the catch below, which rolls the unit back.
        f.setSQL(QStringLiteral("SELECT count(1) FROM brexa_pdv.fechamento f JOIN brexa_pdv.cupom c\n"
                                "    ON f.data_fechamento >= c.criacao_data AND f.sequencial_pdv = c.sequencial_pdv\n"
                                " WHERE c.id_cupom = :P_ID_CUPOM"));
        f.paramByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(id);
        f.open();
        if (f.field(0).asInteger() > 0) throw ErroEdoc(trRoteiro("Fechamento de caixa já realizado."));
        db::Query u(m_pdv);
        u.setSQL(QStringLiteral(
            "UPDATE brexa_pdv.cupom SET situacao = 'C', cancelamento_data = brexa.sysdate(),\n"
            "       cancelamento_motivo = :MOTIVO, cancelamento_user = :USERNAME, situacao_ws_offline = 'P'\n"
            " WHERE id_cupom = :P_ID_CUPOM"));
        u.paramByName(QStringLiteral("MOTIVO")).setAsString(justificativa);
        u.paramByName(QStringLiteral("USERNAME")).setAsString(usuario);
        u.paramByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(id);
        u.execSQL();
        // Only the receipts paid by a form of code 05 are sent again.
        db::Query r(m_pdv);
        r.setSQL(QStringLiteral(
            "UPDATE brexa_pdv.cupom_recebimento r SET recebimento_enviado = 0\n"
            " WHERE r.id_cupom = :P_ID_CUPOM AND EXISTS (SELECT 1 FROM brexa_pdv.forma_pagamento f\n"
            "        WHERE f.id_forma_pagamento = r.id_forma_pagamento AND f.ativo = 1\n"
            "          AND f.codigo_forma_pgto_sefaz = '05')"));
        r.paramByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(id);
        r.execSQL();
        // The key and the justification are form values of their own, encoded as such.
        FormularioManager form;
        // When the row holds no key, the key the caller passed is used instead.
        form.adicionaLinha(QStringLiteral("ChaveNota=") + CodificaCampoFormulario(chaveCupom.isEmpty() ? chave : chaveCupom) +
                           QStringLiteral("&Justificativa=") + CodificaCampoFormulario(justificativa));
        form.defineCampo(QStringLiteral("CNPJ"), m_cnpj);
        form.defineCampo(QStringLiteral("Grupo"), m_grupo);
        const QString resposta = m_cliente.post(QStringLiteral("/ManagerAPIWeb/%1/cancela").arg(CaminhoTipo(tipo)), form);
        // An exception answer throws before anything is parsed, so the catch undoes the 'C' and
        // the reset receipts.
        validaException(resposta, m_cliente.delimitador());
        const TRetornoManager cancel = LerRetornoCancelamento(resposta, m_cliente.delimitador());
        // The consult goes to the manager again. Its failures also end in the rollback below.
        TRetornoManager atual = ConsultarChaveManager(chaveCupom.isEmpty() ? chave : chaveCupom, tipo, idCupom);
        // The cancel answer itself (135) counts when the consult lags behind it.
        const bool cancelada = atual.situacao == QLatin1String("C") || cancel.codigoRetorno == QLatin1String("135") ||
                               cancel.codigoRetorno == QLatin1String("155");
        if (!cancelada) {
            // Rolling back returns the row to 'A' and undoes the receipts reset, but only when
            // this call opened the unit.
            if (propria && m_pdv.inTransaction()) m_pdv.rollback();
            RegistrarLogNFCe(cancel.descricaoRetorno, fita, idCupom, CorLog::Vermelho);
        } else {
            db::Query p(m_pdv);
            p.setSQL(QStringLiteral("UPDATE brexa_pdv.cupom SET cancelamento_protocolo = :PROTOCOLO "
                                    "WHERE id_cupom = :P_ID_CUPOM"));
            p.paramByName(QStringLiteral("PROTOCOLO")).setAsString(cancel.protocoloCancelamento);
            p.paramByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(id);
            p.execSQL();
            // The protocol is written before the commit, so the 'C', the receipts reset and the
            // protocol become visible together.
            if (propria && m_pdv.inTransaction()) m_pdv.commit();
            RegistrarLogNFCe(QStringLiteral("Evento Registrado e Vinculado a ") + rotulo + QStringLiteral("!"), fita,
                             idCupom, CorLog::Verde);
        }
    } catch (const std::exception& e) {
        if (propria && m_pdv.inTransaction()) {
            try {
                m_pdv.rollback();
            } catch (const std::exception&) {
                // A lost session has undone the unit already.
            }
        }
        RegistrarLogNFCe(trRoteiro("Ocorreu um erro durante o cancelamento do Cupom! ") + TextoErro(e), fita, 0,
                         CorLog::Vermelho);
    }
    // The closing separator carries coupon id 0, as the refusal lines do.
    RegistrarLogNFCe(Separador(), fita, 0);
}

// --- Printing -------------------------------------------------------------------------------------

namespace {

// The address came in the manager's answer: only what the configured manager itself serves
// (scheme, host and port) is fetched.
bool EnderecoDoManager(const QString& endereco, const QString& serverURL) {
    const QUrl url(endereco.trimmed(), QUrl::StrictMode);
    const QUrl servidor(serverURL);
    const auto porta = [](const QUrl& u) { return u.port(u.scheme() == QLatin1String("https") ? 443 : 80); };
    return url.isValid() && url.userInfo().isEmpty() && url.scheme() == servidor.scheme() &&
           url.host().compare(servidor.host(), Qt::CaseInsensitive) == 0 && porta(url) == porta(servidor);
}

} // namespace

QString ManagerPDV::ImprimirNFe_NFCeManagerEdoc(const QString& chave, const QString& tipoImpressao,
                                                TTipoEnvioNFCe tipo) {
    // An empty key sends nothing and returns an empty answer. An invalid key is refused with at
    // most 60 of its characters shown.
    if (chave.trimmed().isEmpty()) return {};
    // The key names the file: nothing but the 44 digits of a key is accepted.
    if (!ChaveValida(chave))
        throw ErroEdoc(trRoteiro("Chave de acesso inválida: %1").arg(chave.left(60)));
    // The request is built from the station's print mode and printer read in
    // setarParametrosEDocNFCe.
    const PedidoImpressaoNFCe pedido =
        ImpressaoNFCe(tipo, m_formaImpressao, tipoImpressao, chave, m_impressora, m_cnpj, m_grupo);
    return executaImpressao(pedido, chave);
}

QString ManagerPDV::executaImpressao(const PedidoImpressaoNFCe& pedido, const QString& chave) {
    using P = PedidoImpressaoNFCe;
    QString resposta;
    // Metodo::Nenhum sends no request and leaves the answer empty.
    if (pedido.metodo == P::Metodo::Get) {
        resposta = m_cliente.get(pedido.caminho);
    } else if (pedido.metodo == P::Metodo::PostPrintManager) {
        FormularioManager form;
        for (const QString& linha : pedido.linhasForm)
            form.defineCampo(linha.section(QLatin1Char('='), 0, 0), linha.section(QLatin1Char('='), 1));
        resposta = m_cliente.post(pedido.caminho, form);
    }
    // Without a file to fetch, the manager's answer is returned as it is.
    if (pedido.arquivo == P::Arquivo::Nenhum) return resposta;
    // An exception answer names no PDF.
    validaException(resposta, m_cliente.delimitador());
    // The trimmed answer is taken as the PDF's address and must point to the configured manager.
    const QString endereco = resposta.trimmed();
    if (!EnderecoDoManager(endereco, m_cliente.ServerURL()))
        throw ErroEdoc(trRoteiro("O Manager eDoc respondeu um endereço de impressão de outro servidor: %1")
                           .arg(endereco.left(200)));
    // The PDF is named after the key in the private temporary folder, so fetching the same key
    // again overwrites the earlier file.
    const QString arquivo = QDir(PastaTemporariaPrivada()).filePath(chave + QStringLiteral(".pdf"));
    try {
        m_cliente.baixaPdf(endereco, arquivo);
    } catch (const std::exception& e) {
        // A failed download leaves the key's earlier PDF, when there is one; without a file the
        // clerk is told nothing was printed.
        if (!QFile::exists(arquivo))
            throw ErroEdoc(trRoteiro("Não foi possível baixar o PDF do cupom: %1").arg(TextoErro(e)));
    }
    const bool imprime = pedido.arquivo == P::Arquivo::ImprimePdf;
    // ImprimePdf sends the file to the shell's print action and AbrePdf to its open action. A
    // false result from either is raised as an error.
    if (!(imprime ? shellService().print(arquivo) : shellService().open(arquivo)))
        throw ErroEdoc((imprime ? trRoteiro("Não foi possível imprimir o arquivo %1.")
                                : trRoteiro("Não foi possível abrir o arquivo %1."))
                           .arg(arquivo));
    // The manager's answer, which is the PDF's address here, is returned rather than the local
    // file path.
    return resposta;
}

void ManagerPDV::ImprimirNFCe(const QString& chave, QTextEdit* fita) {
    Q_UNUSED(fita);
    // A reprint ("R") of an NFC-e. The fita is not written to, and errors reach the caller.
    ImprimirNFe_NFCeManagerEdoc(chave, QStringLiteral("R"), TTipoEnvioNFCe::teNFCE);
}

// An empty key logs only the two separators. An error after the first separator skips the closing
// one.
void ManagerPDV::PreviewNFCe(const QString& chave, QTextEdit* fita) {
    RegistrarLogNFCe(Separador(), fita, 0);
    RegistrarLogNFCe(QStringLiteral("  Gerando PDF..."), fita, 0);
    if (!chave.trimmed().isEmpty()) {
        if (!ChaveValida(chave))
            throw ErroEdoc(trRoteiro("Chave de acesso inválida: %1").arg(chave.left(60)));
        // The coupon's PDF comes from the coupons' own print address and is opened once.
        PedidoImpressaoNFCe pedido;
        pedido.metodo = PedidoImpressaoNFCe::Metodo::Get;
        // The key, already checked as 44 digits, goes into the path as it is. The PDF is opened,
        // never printed, whatever the station's print mode.
        pedido.caminho = QStringLiteral("/ManagerAPIWeb/nfce/imprime?chavenota=") + chave + QStringLiteral("&url=1");
        pedido.arquivo = PedidoImpressaoNFCe::Arquivo::AbrePdf;
        executaImpressao(pedido, chave);
    }
    RegistrarLogNFCe(Separador(), fita, 0);
}

} // namespace brexa::edocs::pdv
