/*
 * Moves NFS-e service invoices between the database and the e-doc manager web service, reusing an
 * embedded NF-e road (m_nfe) for the selection check and every state change. Selected invoices are
 * loaded through IN-clause key 1, checked, and passed through the billing steps. Each remaining
 * invoice is then claimed from typing ('D' to 'P'), written as an RPS and added to a single lot
 * posted to nfse/envia. Each answer line is followed by handle or by RPS number and series, and it
 * is applied only when it names an invoice of that lot. Resolve asks by integration id, then by
 * RPS; e-mail posts once per billing address.
 */
#include "RoteiroNFSe.h"

#include "CodificaURL.h"
#include "ErroEdoc.h"

#include "U_BREXA.h"
#include "db/database.h"
#include "db/field.h"
#include "db/query.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace brexa::edocs {

namespace {

// The context string matches every QT_TRANSLATE_NOOP context below, so the marked texts are found
// at runtime.
QString trRot(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::RoteiroNFSe", texto);
}

// Throws ErroEdoc when no connection named Data_Base is registered, so callers never get a null
// database.
db::Database& baseDados() {
    db::Database* d = db::Database::find(QStringLiteral("Data_Base"));
    if (!d) throw ErroEdoc(QStringLiteral("Data_Base"));
    return *d;
}

// Callers pass the view key's spelling and a filter whose values they have already URL-encoded;
// e.g. consulta("visao", "handle=12") gives
// "/ManagerAPIWeb/nfse/consulta?Campos=<fields>&visao=TspdNFSe&Filtro=handle=12".
QString consulta(const QString& visao, const QString& filtro) {
    return QStringLiteral("/ManagerAPIWeb/nfse/consulta?Campos=") + CamposConsultaNFSe() + QLatin1Char('&') +
           visao + QStringLiteral("=TspdNFSe&Filtro=") + filtro;
}

// The invoice id doubles as the integration id sent to the service, e.g. 4711 becomes "4711".
QString numero(qint64 id) {
    return QString::number(id);
}

} // namespace

// m_nfe shares this road's client and log, and it is tagged with the NFS-e tab because its
// validation and status setters are reused here.
RoteiroNFSe::RoteiroNFSe(ClienteManagerEdoc& cliente, const ParametrosEdoc& parametros, Log log)
    : m_cliente(cliente), m_parametros(parametros), m_log(log), m_nfe(cliente, log) {
    m_nfe.aba = AbaDocumento::NFSe;
}

// The number is cast to varchar so it reads back as text, and rows come ordered by series, number
// and id rather than in the order of the given ids.
QString RoteiroNFSe::SqlNFSeSelecionada() {
    return QStringLiteral(
        "SELECT n.id_nota_fiscal, CAST(n.numero_documento AS varchar) numero_documento, n.serie, n.situacao,\n"
        "       n.id_entidade_dest, n.nome_dest\n"
        "  FROM brexa_nfe.nota_fiscal n\n"
        " WHERE n.id_nota_fiscal IN (SELECT c.numero FROM brexa.clausula_in c WHERE c.chave = 1)\n"
        " ORDER BY n.serie, n.numero_documento, n.id_nota_fiscal");
}

// Key 1 is cleared and refilled on every call. Ids with no row simply do not appear, and a
// repeated id still yields one row because the filter is an IN.
QList<NotaNFSe> RoteiroNFSe::selecionarNFSe(const QList<qint64>& ids) {
    core::LimpaClausulaIn(1);
    for (const qint64 id : ids)
        core::InsereClausulaIn(1, double(id));
    db::Query q;
    q.setSQL(SqlNFSeSelecionada());
    q.open();
    QList<NotaNFSe> notas;
    for (q.first(); !q.eof(); q.next()) {
        NotaNFSe n;
        n.id_nota_fiscal = q.fieldByName(QStringLiteral("id_nota_fiscal")).asInteger();
        n.numero_documento = q.fieldByName(QStringLiteral("numero_documento")).asString();
        n.serie = q.fieldByName(QStringLiteral("serie")).asString();
        n.situacao = q.fieldByName(QStringLiteral("situacao")).asString();
        n.id_entidade_dest = q.fieldByName(QStringLiteral("id_entidade_dest")).asInteger();
        n.nome_dest = q.fieldByName(QStringLiteral("nome_dest")).asString();
        notas << n;
    }
    return notas;
}

// Only id and number are mapped. The result is the refusal text from the NF-e road, or nullopt
// when the operation may proceed.
std::optional<QString> RoteiroNFSe::validaSelecao(const QString& operacao, const QList<NotaNFSe>& notas) {
    QList<NotaSelecionada> s;
    for (const NotaNFSe& n : notas) {
        NotaSelecionada x;
        x.id_nota_fiscal = n.id_nota_fiscal;
        x.numero_documento = n.numero_documento;
        s << x;
    }
    return m_nfe.ValidaSelecaoEnvioNFe(operacao, s);
}

// The status comes from the configured environment; no service call is made.
StatusNFSe RoteiroNFSe::consultarStatusNFSe() const {
    return StatusExibidoNFSe(m_parametros.identificacao_ambiente_nfe);
}

// Returns true only when this call itself moved the invoice from 'D' to 'P'. It opens and commits
// a transaction only when none is active; inside a caller's transaction, committing or rolling
// back is left to the caller.
bool RoteiroNFSe::tomaParaLote(qint64 id) {
    db::Database& d = baseDados();
    const bool propria = !d.inTransaction();
    try {
        if (propria) d.startTransaction();
        db::Query q(d);
        // Only from typing: a second clerk's batch waits for the first's commit and then finds
        // the invoice taken.
        q.setSQL(QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET situacao = 'P', usuario_transmissao = TRIM(USER)\n"
                                " WHERE id_nota_fiscal = :id_nota AND situacao = 'D'"));
        q.paramByName(QStringLiteral("id_nota")).setAsInteger(id);
        q.execSQL();
        // Zero rows means the id is missing or the invoice is no longer in typing.
        const bool tomada = q.rowsAffected() > 0;
        if (propria) d.commit();
        return tomada;
    } catch (const std::exception& e) {
        if (propria && d.inTransaction()) d.rollback();
        throw ErroEdoc(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFSe",
                                               "Problemas ao setar a NFe em processamento")) +
                       QLatin1Char('\r') + TextoErro(e));
    }
}

// Number and series are reread from the stored row so the RPS and the log carry the current
// values. A missing row leaves n as it was.
void RoteiroNFSe::atualizaNumeracao(NotaNFSe& n) {
    db::Query q;
    q.setSQL(QStringLiteral("SELECT CAST(numero_documento AS varchar) numero_documento, serie\n"
                            "  FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = :id_nota_fiscal"));
    q.paramByName(QStringLiteral("id_nota_fiscal")).setAsInteger(n.id_nota_fiscal);
    q.open();
    if (q.isEmpty()) return;
    n.numero_documento = q.field(0).asString();
    n.serie = q.field(1).asString();
}

namespace {
// The billing steps see the service invoices as the NF-e road's selection.
QList<NotaSelecionada> comoSelecao(const QList<NotaNFSe>& notas) {
    // Unlike the mapping in validaSelecao, this one also copies series and state for the billing
    // steps.
    QList<NotaSelecionada> s;
    for (const NotaNFSe& n : notas) {
        NotaSelecionada x;
        x.id_nota_fiscal = n.id_nota_fiscal;
        x.numero_documento = n.numero_documento;
        x.serie = n.serie;
        x.situacao = n.situacao;
        s << x;
    }
    return s;
}
} // namespace

void RoteiroNFSe::enviarNFSe(const QList<NotaNFSe>& notas) {
    try {
        // "E" is the send operation. A refusal is logged in red, and then nothing is sent and no
        // billing step runs.
        if (const auto recusa = validaSelecao(QStringLiteral("E"), notas)) throw ErroEdoc(*recusa);
    } catch (const std::exception& e) {
        log(TextoErro(e), CorLog::Vermelho);
        return;
    }
    // The before-send steps may drop invoices from etapa.notas. When they drop all of them,
    // neither the send nor the after-send steps run.
    EtapaFaturamento etapa{baseDados(), comoSelecao(notas), m_log};
    ExecutaEtapasFaturamento(etapasFaturamentoNFe().antesEnvio, etapa);
    if (etapa.notas.isEmpty()) return;
    // The caller's NotaNFSe entries are kept, in the caller's order, for those ids the steps left
    // in place.
    QList<NotaNFSe> restantes;
    for (const NotaNFSe& n : notas)
        if (std::any_of(etapa.notas.cbegin(), etapa.notas.cend(),
                        [&](const NotaSelecionada& x) { return x.id_nota_fiscal == n.id_nota_fiscal; }))
            restantes << n;
    // A lot failure is only logged, so the after-send steps still run on the same etapa.
    try {
        enviarLoteNFSe(restantes);
        log(QString());
    } catch (const std::exception& e) {
        log(TextoErro(e), CorLog::Vermelho);
    }
    ExecutaEtapasFaturamento(etapasFaturamentoNFe().aposEnvio, etapa);
}

void RoteiroNFSe::enviarLoteNFSe(const QList<NotaNFSe>& notas) {
    // m_enviadas ends up holding just the ids added to this lot.
    m_enviadas.clear();
    log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFSe", "Montando lote de envio NFSe...")));
    QStringList lote = CabecalhoLoteNFSe(m_parametros.cidade);
    ContextoTX2NFSe contexto;
    contexto.cidade = m_parametros.cidade;
    contexto.impressoraNaPrimeira = impressoraNaPrimeira;
    contexto.falhaGravacao = [this](const QString& m) { log(m, CorLog::Vermelho); };
    // ids holds this lot's invoices; aplicaLinha refuses any answer for an invoice outside this
    // set.
    QSet<qint64> ids;
    // n is taken by value because atualizaNumeracao rewrites its number and series.
    for (NotaNFSe n : notas) {
        // Each claim is committed on its own before the RPS is written, so an invoice already
        // claimed by another lot is skipped rather than sent twice.
        if (!tomaParaLote(n.id_nota_fiscal)) {
            log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFSe",
                                        "NFSe %1 já não está em digitação (outro lote a levou); não foi "
                                        "adicionada."))
                    .arg(n.numero_documento),
                CorLog::Vermelho);
            continue;
        }
        atualizaNumeracao(n);
        TNFe nfse;
        nfse.id_nota = n.id_nota_fiscal;
        try {
            // gerarNFSe fills nfse.NFe with the RPS text that is appended to the lot below.
            gerarNFSe(nfse, contexto);
        } catch (const ErroEdoc& e) {
            // An RPS that cannot be written is not sent: the invoice goes back to typing.
            m_nfe.SetaNFeDigitacao(n.id_nota_fiscal);
            log(e.mensagem(), CorLog::Vermelho);
            continue;
        }
        lote << nfse.NFe;
        ids.insert(n.id_nota_fiscal);
        m_enviadas << n.id_nota_fiscal;
        log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFSe", "NFSe %1 adicionada ao lote."))
                .arg(n.numero_documento));
    }
    // When nothing was claimed and written, no post is made.
    if (m_enviadas.isEmpty()) return;
    log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFSe", "Enviando Lote...aguardando retorno...")));
    FormularioManager f;
    // The header and all the RPS texts travel URL-encoded in the single field arquivo.
    f.adicionaLinha(QStringLiteral("arquivo=") + CodificaURL(TextoTX2(lote)));
    const QString retorno = m_cliente.post(QStringLiteral("/ManagerAPIWeb/nfse/envia"), f);
    // Any line-break style splits the answer into lines; the static regex is built once.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    const QString& d = m_cliente.delimitador();
    // Each line has its own try, so a failing line is logged in red and the next one is still
    // applied.
    for (const QString& bruta : retorno.split(quebra)) {
        QString linha = bruta;
        try {
            // For an RPS the service already holds, the line is replaced by the answer to a query
            // on that RPS's number and series.
            if (LinhaNFSeJaExiste(linha)) {
                linha = consultarNFSeExistente(linha);
            } else {
                const QString handle = HandleLinhaNFSe(linha, d);
                // A line without a handle ends the answer.
                if (handle.isEmpty()) break;
                // A service error in the line throws here and skips the line before any resolve is
                // posted.
                validaException(linha, d);
                // The key is asked for the RPS this line belongs to, and only while the service
                // holds it rejected: what the service holds names the number.
                const QString atual = consultarNFSeHandle(handle);
                validaException(atual, d);
                const QStringList campos = atual.split(d);
                // The key callback fires only when the answer has at least nine fields and field 3
                // reads REJEITADA, case-insensitively; field 8, trimmed, is passed.
                if (informaChave && campos.size() > 8 &&
                    campos.at(3).trimmed().compare(QLatin1String("REJEITADA"), Qt::CaseInsensitive) == 0)
                    informaChave(campos.at(8).trimmed());
                FormularioManager r;
                r.adicionaLinha(QStringLiteral("NomeCidade=BiriguiSP"));
                r.adicionaLinha(QStringLiteral("Handle=") + CodificaURL(handle));
                // The resolve answer is not read; the state applied is the one queried again by
                // handle afterwards.
                m_cliente.post(QStringLiteral("/ManagerAPIWeb/nfse/resolve"), r);
                linha = consultarNFSeHandle(handle);
            }
            // A default id of 0 is passed, so the id must come from the line itself to match ids.
            aplicaLinha(linha, ids, 0);
        } catch (const std::exception& e) {
            log(TextoErro(e), CorLog::Vermelho);
        }
    }
}

// The line is checked for a service error first. idPadrao is passed to LerRetornoNFSe as a double:
// the lot passes 0, while resolve passes the invoice's own id.
void RoteiroNFSe::aplicaLinha(const QString& linha, const QSet<qint64>& ids, qint64 idPadrao) {
    validaException(linha, m_cliente.delimitador());
    const TRetornoManager r = LerRetornoNFSe(linha, m_cliente.delimitador(), double(idPadrao));
    // An answer for an invoice outside ids throws before any setter runs, so the database is left
    // untouched.
    if (!ids.contains(qint64(r.id_documento)))
        throw ErroEdoc(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFSe",
                                               "NFS-e RPS %1: a resposta é de outra nota (código de integração "
                                               "%2); nada foi alterado."))
                           .arg(r.numero_documento, r.chaveAcesso));
    processarRetornoNFSe(r);
    const LinhaLog l = ExibeRetornoNFe(r, QStringLiteral("NFS-e"));
    log(l.texto, l.cor);
}

// PlanoRetornoNFSe picks the action, and the NF-e road's setters do the database work for each
// case.
void RoteiroNFSe::processarRetornoNFSe(const TRetornoManager& r) {
    const qint64 id = qint64(r.id_documento);
    switch (PlanoRetornoNFSe(r)) {
    case AcaoRetornoNFSe::Autoriza:
        m_nfe.SetaNFeAutorizada(r);
        break;
    case AcaoRetornoNFSe::Denega:
        m_nfe.SetaNFeDenegada(id);
        break;
    case AcaoRetornoNFSe::Cancela:
        m_nfe.AplicaRetornoNFe(r, false);
        break;
    case AcaoRetornoNFSe::Processamento:
        m_nfe.SetaNFeEmProcessamento(id);
        break;
    // The discard at the service comes first. If it throws, the invoice is not put back into
    // typing.
    case AcaoRetornoNFSe::DescartaDigitacao:
        descartarNFSe(id);
        m_nfe.SetaNFeDigitacao(id);
        break;
    case AcaoRetornoNFSe::Nenhuma:
        break;
    }
}

// "R" is the resolve operation. A refusal or lot failure is logged and also skips the
// after-resolve billing steps.
void RoteiroNFSe::resolverNFSe(const QList<NotaNFSe>& notas) {
    try {
        if (const auto recusa = validaSelecao(QStringLiteral("R"), notas)) throw ErroEdoc(*recusa);
        resolverLoteNFSe(notas);
        log(QString());
    } catch (const std::exception& e) {
        log(TextoErro(e), CorLog::Vermelho);
        return;
    }
    EtapaFaturamento etapa{baseDados(), comoSelecao(notas), m_log};
    ExecutaEtapasFaturamento(etapasFaturamentoNFe().aposResolucao, etapa);
}

// Each invoice has its own try, so one failure is logged in red and the rest are still resolved.
void RoteiroNFSe::resolverLoteNFSe(const QList<NotaNFSe>& notas) {
    log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFSe", "Resolvendo...")));
    const QString& d = m_cliente.delimitador();
    for (const NotaNFSe& n : notas) {
        try {
            log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFSe", "NFSe %1")).arg(n.numero_documento));
            log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFSe", "Consultando primeira tentativa...")));
            // The first attempt asks by integration id, which is id_nota_fiscal; the second asks
            // by RPS number and series.
            QString retorno = consultarNFSeIntegracao(n.id_nota_fiscal);
            validaException(retorno, d);
            if (!NFSeLocalizada(retorno)) {
                log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFSe", "  NFSe não localizada...")));
                log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFSe", "Consultando segunda tentativa......")));
                retorno = consultarNFSeRps(n.numero_documento, n.serie);
                validaException(retorno, d);
            }
            if (NFSeLocalizada(retorno)) {
                log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFSe", "Resolvendo NFSe...")));
                // One document per answer: its first line.
                aplicaLinha(retorno.section(QRegularExpression(QStringLiteral("\r\n|\r|\n")), 0, 0),
                            {n.id_nota_fiscal}, n.id_nota_fiscal);
            } else {
                // When neither query finds it, the invoice returns to typing so that it can be
                // sent again.
                m_nfe.SetaNFeDigitacao(n.id_nota_fiscal);
                log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFSe",
                                            "  NFSe não localizada, envie-a novamente...")));
            }
        } catch (const std::exception& e) {
            log(TextoErro(e), CorLog::Vermelho);
        }
    }
}

// The whole trimmed answer is taken as the handle. Limit 1 with CNPJ and integration id as the
// filter gives one row. Not being found is checked before any service error in the answer.
QString RoteiroNFSe::buscarHandleNFSe(qint64 id) {
    const QString retorno = m_cliente.get(
        QStringLiteral("/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=") +
        CodificaURL(m_parametros.cnpj) + QStringLiteral("+and+idintegracao=") + numero(id));
    if (!NFSeLocalizada(retorno))
        throw ErroEdoc(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFSe",
                                               "NFSe não encontrada no Manager e-Doc! CNPJ %1Código Integração: %2"))
                           .arg(m_parametros.cnpj)
                           .arg(id));
    validaException(retorno, m_cliente.delimitador());
    return retorno.trimmed();
}

// Any failure, including handle lookup, is rethrown with the discard prefix, so
// processarRetornoNFSe stops before the typing setter.
void RoteiroNFSe::descartarNFSe(qint64 id) {
    try {
        const QString handle = buscarHandleNFSe(id);
        FormularioManager f;
        f.adicionaLinha(QStringLiteral("NomeCidade=") + CodificaURL(QStringLiteral("Birigui")));
        f.adicionaLinha(QStringLiteral("handle=") + CodificaURL(handle));
        validaException(m_cliente.post(QStringLiteral("/ManagerAPIWeb/nfse/descarta"), f), m_cliente.delimitador());
    } catch (const std::exception& e) {
        throw ErroEdoc(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFSe",
                                               "Problemas ao descartar NFse do Manager e-Doc!")) +
                       TextoErro(e));
    }
}

// The view key is spelled "visao" here and "Visao" in consultarNFSeRps, passed through exactly as
// written.
QString RoteiroNFSe::consultarNFSeHandle(const QString& handle) {
    return m_cliente.get(consulta(QStringLiteral("visao"), QStringLiteral("handle=") + CodificaURL(handle)));
}

QString RoteiroNFSe::consultarNFSeIntegracao(qint64 id) {
    return m_cliente.get(consulta(QStringLiteral("visao"), QStringLiteral("idintegracao=") + numero(id)));
}

QString RoteiroNFSe::consultarNFSeRps(const QString& numeroRps, const QString& serie) {
    return m_cliente.get(consulta(QStringLiteral("Visao"), QStringLiteral("cnpj=") + CodificaURL(m_parametros.cnpj) +
                                                               QStringLiteral("+and+nrps=") + CodificaURL(numeroRps) +
                                                               QStringLiteral("+and+serie=") + CodificaURL(serie)));
}

// The duplicate line is parsed into RPS number and series, and the current state comes from a
// query on those.
QString RoteiroNFSe::consultarNFSeExistente(const QString& linha) {
    const RpsExistente rps = LeRpsExistente(linha);
    return consultarNFSeRps(rps.numero, rps.serie);
}

// Every error is caught and logged in red, so callers looping over invoices go on. With no
// address, the warning is logged and the loop runs zero times.
void RoteiroNFSe::enviarEmailNFSe(qint64 id, qint64 idEntidade, const QString& numeroNota, const QString& nome) {
    try {
        log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFSe", "Configurando envio de email...")));
        log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFSe", "Carregando parâmetros...")));
        db::Query q;
        q.setSQL(QStringLiteral("SELECT DISTINCT email FROM brexa_ven.entidade_email\n"
                                " WHERE id_entidade = :id_entidade AND tipo_mail = 'FA' ORDER BY email"));
        q.paramByName(QStringLiteral("id_entidade")).setAsInteger(idEntidade);
        q.open();
        if (q.isEmpty())
            log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFSe",
                                        "Não existe email cadastrado para destinatário: %1, nota :%2"))
                    .arg(nome, numeroNota),
                CorLog::Vermelho);
        for (q.first(); !q.eof(); q.next()) {
            FormularioManager campos;
            // The handle is looked up again for each address, so every e-mail costs one extra
            // query.
            for (const QString& l : CamposEmailNFSe(q.field(0).asString(), buscarHandleNFSe(id), m_parametros.cnpj,
                                                    m_parametros.cidade, numeroNota))
                campos.adicionaLinha(l);
            const FormularioManager f = FormularioEmUmaLinha(campos);
            log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFSe", "Enviando email...")));
            const QString retorno = m_cliente.post(QStringLiteral("/ManagerAPIWeb/nfse/email"), f);
            log(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFSe", "Recuperando retorno...")));
            validaException(retorno, m_cliente.delimitador());
            log(LinhaEmailEnviadoNFSe(retorno, numeroNota, nome), CorLog::Verde);
        }
    } catch (const std::exception& e) {
        log(TextoErro(e), CorLog::Vermelho);
    }
}

// A refusal goes to aviso and is dropped when none is set. Without pergunta the resend proceeds
// without asking, but a "no" answer stops it before the after-resend billing steps.
void RoteiroNFSe::gerenciaReenvioemailsNFSe(const QList<NotaNFSe>& apartirDaAtual) {
    QList<LinhaEmailNFSe> linhas;
    for (const NotaNFSe& n : apartirDaAtual)
        linhas << LinhaEmailNFSe{n.numero_documento, n.situacao};
    if (const auto recusa = VerificaSelecaoReenviarEmailNFSe(linhas)) {
        if (aviso) aviso(*recusa);
        return;
    }
    if (pergunta && !pergunta(trRot(QT_TRANSLATE_NOOP("brexa::edocs::RoteiroNFSe", "Deseja reenviar o email da NFS-e?"))))
        return;
    gerenciaEnvioemailsNFSe(apartirDaAtual);
    EtapaFaturamento etapa{baseDados(), comoSelecao(apartirDaAtual), m_log};
    ExecutaEtapasFaturamento(etapasFaturamentoNFe().aposReenvioEmail, etapa);
}

// Failures are absorbed inside enviarEmailNFSe, so each invoice in the list is tried.
void RoteiroNFSe::gerenciaEnvioemailsNFSe(const QList<NotaNFSe>& notas) {
    for (const NotaNFSe& n : notas)
        enviarEmailNFSe(n.id_nota_fiscal, n.id_entidade_dest, n.numero_documento, n.nome_dest);
}

} // namespace brexa::edocs
