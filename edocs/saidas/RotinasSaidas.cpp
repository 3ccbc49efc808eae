/*
 * Carries out the outgoing documents' database and manager routines. RotinasSaidas cancels a CT-e
 * and a pre-printed invoice. Each cancellation runs in one transaction that the method opens only
 * when none is already open; on failure it rolls that transaction back and rethrows the error as
 * ErroEdoc. The free functions run single queries or updates, either on the outputs' connection or
 * on a point-of-sale connection the caller passes in. They check print selections, recompute
 * retained ICMS-ST units, read and write the user's print preferences, and append
 * XML-authorisation and export blocks to an NF-e text list. A static initialiser registers those
 * appenders with the NF-e text writer's additions.
 */
#include "RotinasSaidas.h"

#include "RoteiroNFe.h"

#include "BaseSaidas.h"
#include "ErroEdoc.h"
#include "RegrasSaidas.h"
#include "SaidasEdoc.h"
#include "TX2NFe.h"

#include "db/database.h"
#include "db/dataset.h"
#include "db/errors.h"
#include "db/field.h"
#include "db/query.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace brexa::edocs {

namespace {

// Translates under the RotinasSaidas context, which is the same context the QT_TRANSLATE_NOOP
// markers below use, so the extracted strings find their translations.
QString trRotinas(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::RotinasSaidas", texto);
}

using saidas::baseSaidas;

// Runs one writing statement on the outputs' connection; the binds callback sets the parameters on
// the prepared query before ExecutaGravando runs it.
void executaGravando(const QString& sql, const std::function<void(db::Query&)>& binds) {
    ExecutaGravando(baseSaidas(), sql, binds);
}

} // namespace

// The client and the cancellation data are held by reference, so both must outlive this object;
// the parameters are copied into m_parametros and the log callback is moved in.
RotinasSaidas::RotinasSaidas(ClienteManagerEdoc& cliente, const ParametrosEdoc& parametros,
                             DadosCancelamento& dados, Log log)
    : m_cliente(cliente), m_parametros(parametros), m_dados(dados), m_log(std::move(log)) {}

// Returns one row per CT-e, read by CancelaCTe for the status, key, date, time zone, CNPJ, outside
// flag and received amount, and by CancelaCTeBanco through justificativaOuGravada. valor_recebido
// is the largest amount received over the CT-e's receivable titles, or 0 when it has none.
// data_cancelamento_cte falls back to the server's date when no cancellation date is recorded.
QString RotinasSaidas::SqlCancelamentoCTe() {
    return QStringLiteral(
        "SELECT c.id_cte, c.justificativa_cancelamento, c.data_cancelamento, c.situacao, c.chave_acesso,\n"
        "       BREXA.so_numero(e.cgc) cnpj,\n"
        "       to_char(coalesce(c.data_cancelamento, brexa.sysdate()), 'DD/MM/YYYY HH24:MI:SS') data_cancelamento_cte,\n"
        "       es.fuso_horario fuso,\n"
        // Issued outside the system is the CT-e category's flag (the CT-e's own column only
        // where it has no category).
        "       coalesce(ct.documento_emitido_fora_sistema, c.documento_emitido_fora_sistema, 0) documento_emitido_fora_sistema,\n"
        "       (SELECT coalesce(max(pkg_titulo_receber.valor_recebido_todos(t.sequencial_titulo_receber)), 0)\n"
        "          FROM brexa_fis.cte_titulo_receber t WHERE t.id_cte = c.id_cte) valor_recebido\n"
        "  FROM brexa_fis.cte c\n"
        "  JOIN brexa_fis.empresa e ON e.codigo_empresa = c.codigo_empresa\n"
        "  LEFT JOIN brexa_mat.estado es ON es.uf = e.uf\n"
        "  LEFT JOIN brexa_fis.categoria_cte ct ON ct.sequencial_categoria_cte = c.sequencial_categoria_cte\n"
        " WHERE c.id_cte = :id_cte");
}

// Replaces m_dados.justificativa with what justificativaOuGravada returns for this CT-e, so the
// manager form built later in CancelaCTe sees it. It opens no transaction of its own, because
// CancelaCTe calls it inside its unit of work.
void RotinasSaidas::CancelaCTeBanco(qint64 idCte, const QString& dataCancelamento) {
    db::Database& d = baseSaidas();
    m_dados.justificativa = saidas::justificativaOuGravada(m_dados.justificativa, SqlCancelamentoCTe(),
                                                           QStringLiteral("id_cte"), idCte);
    try {
        saidas::defineUsuarioCorrente(d);
        db::Query q(d);
        // The casts give the bound parameters explicit types for the procedure call; the literal
        // 'C' goes as the third argument.
        q.setSQL(QStringLiteral("CALL pkg_cte.cancelar_cte(CAST(:id_cte AS numeric), CAST(:data_cancelamento AS varchar), 'C')"));
        q.paramByName(QStringLiteral("id_cte")).setAsInteger(idCte);
        q.paramByName(QStringLiteral("data_cancelamento")).setAsString(dataCancelamento);
        q.execSQL();
    } catch (const db::DatabaseError& e) {
        // Only database errors are converted here, keeping the database's own message; other
        // exceptions pass through unchanged.
        throw ErroEdoc(e.message());
    }
}

void RotinasSaidas::CancelaCTe(qint64 idCte) {
    db::Database& d = baseSaidas();
    db::Query c(d);
    c.setSQL(SqlCancelamentoCTe());
    c.paramByName(QStringLiteral("id_cte")).setAsInteger(idCte);
    c.open();
    // A missing CT-e and one not in 'A' get the same refusal: only a red log line is written,
    // nothing changes in the database and no exception is raised.
    if (c.isEmpty() || c.fieldByName(QStringLiteral("situacao")).asString() != QLatin1String("A")) {
        log(trRotinas(QT_TRANSLATE_NOOP("brexa::edocs::RotinasSaidas",
                                        "Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!")),
            CorLog::Vermelho);
        return;
    }
    // Any received amount blocks the cancellation; for example, 0.01 received on one title gives
    // valor_recebido 0.01, which is greater than 0.
    if (c.fieldByName(QStringLiteral("valor_recebido")).asFloat() > 0) {
        log(trRotinas(QT_TRANSLATE_NOOP("brexa::edocs::RotinasSaidas",
                                        "Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. "
                                        "Por favor cancele a baixa do Titulo se quiser continuar o Cancelamento!")),
            CorLog::Vermelho);
        return;
    }
    // With cancelar false the method stops here, after both checks, having changed nothing.
    if (!m_dados.cancelar) return;
    const QString chave = c.fieldByName(QStringLiteral("chave_acesso")).asString();
    const bool foraDoSistema = c.fieldByName(QStringLiteral("documento_emitido_fora_sistema")).asInteger() != 0;
    // propria is true only when no outer transaction is open; in that case this method owns the
    // start, commit and rollback, and otherwise it leaves them to the caller's transaction.
    const bool propria = !d.inTransaction();
    try {
        log(trRotinas(QT_TRANSLATE_NOOP("brexa::edocs::RotinasSaidas", "Configurando Cancelamento...")));
        if (propria) d.startTransaction();
        db::Query p(d);
        // The AND situacao = 'A' guard makes the move to 'P' conditional: if another session
        // changed the status after the select above, no row matches.
        p.setSQL(QStringLiteral("UPDATE brexa_fis.cte SET situacao = 'P' WHERE id_cte = :id_cte AND situacao = 'A'"));
        p.paramByName(QStringLiteral("id_cte")).setAsInteger(idCte);
        p.execSQL();
        // Exactly one row must change; 0 means the CT-e left 'A' in the meantime, and the throw is
        // caught below, which rolls back an owned transaction.
        if (p.rowsAffected() != 1)
            throw ErroEdoc(trRotinas(QT_TRANSLATE_NOOP("brexa::edocs::RotinasSaidas",
                                                       "O CTe %1 não está mais autorizado: outro usuário o alterou "
                                                       "neste momento."))
                               .arg(chave));
        // The database cancellation runs before the manager call and inside the same transaction,
        // so a refusal by the manager can still undo it.
        CancelaCTeBanco(idCte, c.fieldByName(QStringLiteral("data_cancelamento_cte")).asString());
        if (!foraDoSistema) {
            const FormularioManager f = FormularioCancelamentoCTe(
                chave, m_dados.justificativa, c.fieldByName(QStringLiteral("fuso")).asString(),
                c.fieldByName(QStringLiteral("cnpj")).asString(), m_parametros.edoc_grupo);
            log(trRotinas(QT_TRANSLATE_NOOP("brexa::edocs::RotinasSaidas", "Carregando dados Cancelamento...")));
            log(trRotinas(QT_TRANSLATE_NOOP("brexa::edocs::RotinasSaidas", "Recebendo Retorno...")));
            // The form is posted to the manager's CT-e cancel route, and validaException examines
            // the raw reply before LeRetornoCancelamento parses it.
            const QString retorno = m_cliente.post(QStringLiteral("/ManagerAPIWeb/cte/cancela"), f);
            validaException(retorno, m_cliente.delimitador());
            const RetornoCancelamento r = LeRetornoCancelamento(retorno, m_cliente.delimitador(),
                                                                QStringLiteral("CTe ") + chave);
            // On a refusal, the 'P' status and the database cancellation are rolled back only when
            // this method owns the transaction; the manager's message is logged in red and no
            // exception is raised.
            if (!CancelamentoCTeAceito(r.codigo)) {
                if (propria) d.rollback();
                log(QString(), CorLog::Verde);
                log(r.mensagem, CorLog::Vermelho);
                return;
            }
        }
        // A CT-e issued outside the system has nothing to ask the manager: its database
        // cancellation is the whole work and ends here, never left open for whatever commits next.
        if (propria) d.commit();
        log(QString(), CorLog::Verde);
    } catch (const std::exception& e) {
        // Every failure lands here, whether ErroEdoc or another std::exception: an owned
        // transaction is rolled back only if it is still open, and the cause is appended after a
        // carriage return.
        if (propria && d.inTransaction()) d.rollback();
        throw ErroEdoc(trRotinas(QT_TRANSLATE_NOOP("brexa::edocs::RotinasSaidas",
                                                   "Ocorreu um erro durante o cancelamento da CTe.")) +
                       QLatin1Char('\r') + TextoErro(e));
    }
}

// Follows the same shape as CancelaCTe for a pre-printed invoice: the status must be 'A', cancelar
// false stops after the check, and the database cancellation goes to a temporary SaidasEdoc built
// from this object's client, parameters, data and log.
void RotinasSaidas::CancelaNotaImpressa(qint64 idNota) {
    db::Database& d = baseSaidas();
    db::Query c(d);
    c.setSQL(SaidasEdoc::SqlCancelamento());
    c.paramByName(QStringLiteral("id_nota_fiscal")).setAsInteger(idNota);
    c.open();
    if (c.isEmpty() || c.fieldByName(QStringLiteral("situacao")).asString() != QLatin1String("A")) {
        log(trRotinas(QT_TRANSLATE_NOOP("brexa::edocs::RotinasSaidas",
                                        "Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na "
                                        "situação \"Impressa\"!")),
            CorLog::Vermelho);
        return;
    }
    if (!m_dados.cancelar) return;
    const bool propria = !d.inTransaction();
    try {
        if (propria) d.startTransaction();
        // The date comes from the row of SaidasEdoc::SqlCancelamento; no manager call happens on
        // this path.
        SaidasEdoc(m_cliente, m_parametros, m_dados, m_log)
            .CancelaNFeBanco(idNota, c.fieldByName(QStringLiteral("data_cancelamento_nfe")).asString());
        if (propria) d.commit();
    } catch (const std::exception& e) {
        if (propria && d.inTransaction()) d.rollback();
        throw ErroEdoc(trRotinas(QT_TRANSLATE_NOOP("brexa::edocs::RotinasSaidas",
                                                   "Ocorreu um erro durante o cancelamento da Nota.")) +
                       QLatin1Char('\r') + TextoErro(e));
    }
}

// Checks in order an empty selection, more than 50 rows, then any status other than 'D', and
// returns the first failing check's message. For example, 51 rows all 'D' give the 50-limit
// message, while 3 rows 'D', 'A', 'D' give the status message.
std::optional<QString> ValidaSelecaoImpressao(const QStringList& situacoes) {
    if (situacoes.isEmpty())
        return trRotinas(QT_TRANSLATE_NOOP("brexa::edocs::RotinasSaidas", "Atenção! Selecione uma nota para prosseguir! "));
    if (situacoes.size() > 50)
        return trRotinas(QT_TRANSLATE_NOOP("brexa::edocs::RotinasSaidas",
                                           "Atenção! Envio não permitido, selecione no máximo 50 Notas"));
    for (const QString& s : situacoes)
        if (s != QLatin1String("D"))
            return trRotinas(QT_TRANSLATE_NOOP("brexa::edocs::RotinasSaidas",
                                               "Atenção! Somente é permitido imprimir Notas em Digitação!"));
    return std::nullopt;
}

// Sets status 'A' by id without reading the current status first; any failure becomes ErroEdoc
// with the translated prefix followed by the cause.
void MarcaNotaImpressa(qint64 idNota) {
    try {
        executaGravando(QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = :id_nota"),
                        [&](db::Query& q) { q.paramByName(QStringLiteral("id_nota")).setAsInteger(idNota); });
    } catch (const std::exception& e) {
        throw ErroEdoc(trRotinas(QT_TRANSLATE_NOOP("brexa::edocs::RotinasSaidas",
                                                   "Problemas ao setar a situação da Nota para Impressa! ")) +
                       QLatin1Char('\r') + TextoErro(e));
    }
}

// Counts the joined rows and returns true when at least one occurrence-report item shares the
// order of the invoice's outgoing note; an invoice without an outgoing note counts 0.
bool VerificaBO(qint64 idNota) {
    db::Query q(baseSaidas());
    q.setSQL(QStringLiteral(
        "SELECT count(*) FROM brexa_mat.nota_saida s\n"
        "  JOIN brexa_ven.boletim_ocorrencia_dev_item b ON b.sequencial_pedido = s.sequencial_pedido\n"
        " WHERE s.id_nota_fiscal = :id_nota"));
    q.paramByName(QStringLiteral("id_nota")).setAsInteger(idNota);
    q.open();
    return q.field(0).asInteger() > 0;
}

// The rows touched belong to other outgoing invoices that share an entry note (above 0) and a
// material with this invoice's own rows, where that pair has entry items. For example, with 100
// entry units and other invoices using 30 and 20, each of their rows gets 50; uses of 70 and 40
// give GREATEST(-10, 0), which is 0. This invoice's own use is left out of the subtraction.
void RecalculaIcmsStRetido(qint64 notaSaida) {
    // One statement: every row of the other outgoing invoices sharing an entry note and material
    // with this one gets what the entry leaves after their use, 0 included.
    executaGravando(
        QStringLiteral(
            "UPDATE brexa_ven.controle_icmsst_retido c\n"
            "   SET unidades_disponiveis = GREATEST(\n"
            "         (SELECT coalesce(sum(i.quantidade), 0) FROM brexa_mat.item_entrada i\n"
            "           WHERE i.sequencial_nota_entrada = c.sequencial_nota_entrada\n"
            "             AND i.codigo_material = c.codigo_material)\n"
            "       - (SELECT coalesce(sum(o.unidades_utilizadas), 0) FROM brexa_ven.controle_icmsst_retido o\n"
            "           WHERE o.sequencial_nota_entrada = c.sequencial_nota_entrada\n"
            "             AND o.codigo_material = c.codigo_material\n"
            "             AND o.sequencial_nota_saida <> :p_nota_saida), 0)\n"
            " WHERE c.sequencial_nota_saida <> :p_nota_saida\n"
            "   AND EXISTS (SELECT 1 FROM brexa_ven.controle_icmsst_retido s\n"
            "                JOIN brexa_mat.item_entrada i ON i.sequencial_nota_entrada = s.sequencial_nota_entrada\n"
            "                                             AND i.codigo_material = s.codigo_material\n"
            "               WHERE s.sequencial_nota_saida = :p_nota_saida AND s.sequencial_nota_entrada > 0\n"
            "                 AND s.sequencial_nota_entrada = c.sequencial_nota_entrada\n"
            "                 AND s.codigo_material = c.codigo_material)"),
        [&](db::Query& q) { q.paramByName(QStringLiteral("p_nota_saida")).setAsInteger(notaSaida); });
}

// Removes every control row of the outgoing invoice, matched on the same key RecalculaIcmsStRetido
// excludes.
void ExcluiControleIcmsStRetido(qint64 notaSaida) {
    executaGravando(
        QStringLiteral("DELETE FROM brexa_ven.controle_icmsst_retido WHERE sequencial_nota_saida = :p_nota_saida"),
        [&](db::Query& q) { q.paramByName(QStringLiteral("p_nota_saida")).setAsInteger(notaSaida); });
}

// Returns empty when the invoice is missing or has no matching order category, because the inner
// join drops the row.
QString PerfilCategoriaPedidoNFe(qint64 idNota) {
    db::Query q(baseSaidas());
    q.setSQL(QStringLiteral("SELECT c.identificacao_perfil FROM brexa_nfe.nota_fiscal n\n"
                            "  JOIN brexa_ven.categoria_pedido c ON c.sequencial_categoria_pedido = n.categoria\n"
                            " WHERE n.id_nota_fiscal = :id_nota"));
    q.paramByName(QStringLiteral("id_nota")).setAsInteger(idNota);
    q.open();
    return q.isEmpty() ? QString() : q.field(0).asString();
}

// True when any settlement of the order has a slaughter batch listed in a SIGSIF assessment of the
// batch's slaughter date that has a closing date and a status other than 'A'. A null status
// becomes ' ' and passes.
bool OrdemCompraApuracaoFechada(qint64 idOrdemCompraGado) {
    db::Query q(baseSaidas());
    q.setSQL(QStringLiteral(
        "SELECT count(*) FROM brexa_pec.acerto a\n"
        "  JOIN brexa_pec.acerto_lote al ON al.sequencial_acerto = a.sequencial_acerto\n"
        "  JOIN brexa_pec.lote_abate la ON la.id_lote_abate = al.id_lote_abate\n"
        "  JOIN brexa_pcp.sigsif_apuracao_abate s ON s.data_abate = la.data_abate\n"
        "  JOIN brexa_pcp.sigsif_apuracao_abate_lote sl ON sl.id_sigsif_apuracao_abate = s.id_sigsif_apuracao_abate\n"
        "                                             AND sl.id_lote_abate = la.id_lote_abate\n"
        " WHERE a.id_ordem_compra_gado = :id_ordem\n"
        "   AND s.fechamento_data IS NOT NULL AND coalesce(s.situacao, ' ') <> 'A'"));
    q.paramByName(QStringLiteral("id_ordem")).setAsInteger(idOrdemCompraGado);
    q.open();
    return q.field(0).asInteger() > 0;
}

// Reads the MDF-e's company and model (the model defaults to '58' when unset), then asks the
// database function for the note's effective date. The environment goes as its first letter, or
// 'P' when empty; for example, "Teste" sends 'T'.
QDate ValidadeNotaTecnica(const QString& nota, const QString& versao, qint64 idMDFe, const QString& ambiente) {
    db::Database& d = baseSaidas();
    db::Query m(d);
    m.setSQL(QStringLiteral("SELECT codigo_empresa, coalesce(modelo_codigo_documento, '58') modelo\n"
                            "  FROM brexa_fis.mdfe WHERE id_mdfe = :p_id_mdfe"));
    m.paramByName(QStringLiteral("p_id_mdfe")).setAsInteger(idMDFe);
    m.open();
    // With no MDF-e, the fixed date 01/01/2021 is returned without calling the function.
    if (m.isEmpty()) return QDate(2021, 1, 1);
    db::Query q(d);
    q.setSQL(QStringLiteral("SELECT brexa_pdv.datavigencianotatecnica(CAST(:codtecnico AS varchar), "
                            "CAST(:empresa AS numeric), CAST(:modelo_documento AS varchar), CAST(:versao AS varchar), "
                            "CAST(:ambiente AS varchar)) AS data_vigencia"));
    q.paramByName(QStringLiteral("codtecnico")).setAsString(nota);
    q.paramByName(QStringLiteral("empresa")).setAsInteger(m.field(0).asInteger());
    q.paramByName(QStringLiteral("modelo_documento")).setAsString(m.field(1).asString());
    q.paramByName(QStringLiteral("versao")).setAsString(versao);
    q.paramByName(QStringLiteral("ambiente")).setAsString(ambiente.isEmpty() ? QStringLiteral("P") : ambiente.left(1));
    q.open();
    return q.field(0).asDate();
}

// Returns 0 when the coupon does not exist; the company code is narrowed from the query's integer
// to int.
int empresaDoCupom(db::Database& pdv, qint64 idCupom) {
    db::Query q(pdv);
    q.setSQL(QStringLiteral("SELECT CODIGO_EMPRESA FROM BREXA_PDV.CUPOM WHERE ID_CUPOM = :CUPOM"));
    q.paramByName(QStringLiteral("CUPOM")).setAsInteger(idCupom);
    q.open();
    return q.isEmpty() ? 0 : int(q.field(0).asInteger());
}

// Returns empty when the coupon is missing or has no matching document model.
QString ModeloDocumentoCupom(db::Database& pdv, qint64 idCupom) {
    db::Query q(pdv);
    q.setSQL(QStringLiteral("SELECT m.codigo FROM brexa_pdv.cupom c\n"
                            "  JOIN brexa_pdv.modelo_documento_efd m ON m.id_modelo_documento_efd = c.id_modelo_documento_efd\n"
                            " WHERE c.id_cupom = :cupom"));
    q.paramByName(QStringLiteral("cupom")).setAsInteger(idCupom);
    q.open();
    return q.isEmpty() ? QString() : q.field(0).asString();
}

void ValidarDataFaturamentoRomaneio(db::DataSet& romaneio, int parametro, const QDate& dataFaturamento,
                                    int codigoEmpresa) {
    // Does nothing unless parametro is 1 and the list has rows.
    if (parametro != 1 || romaneio.isEmpty()) return;
    // The bookmark is taken and the controls disabled before the scan; the scope guard returns the
    // cursor (when the bookmark is still valid) and re-enables the controls even when a row's
    // check throws.
    const auto marca = romaneio.bookmark();
    romaneio.disableControls();
    const auto volta = qScopeGuard([&] {
        if (romaneio.bookmarkValid(marca)) romaneio.gotoBookmark(marca);
        romaneio.enableControls();
    });
    // Only rows with forma_emissao 1 are checked; if ValidaDataFaturamento throws, the loop stops
    // at that row.
    for (romaneio.first(); !romaneio.eof(); romaneio.next())
        if (romaneio.fieldByName(QStringLiteral("forma_emissao")).asInteger() == 1)
            SaidasEdoc::ValidaDataFaturamento(dataFaturamento,
                                              romaneio.fieldByName(QStringLiteral("DATA_SAIDA_ENTRADA")).asDate(),
                                              codigoEmpresa);
}

// True when at least one order of the loading list has an item that satisfies every join; a
// missing product, batch, material or EFD item type drops the item.
bool RomaneioPossuiLote(qint64 sequencialRomaneio) {
    db::Query q(baseSaidas());
    q.setSQL(QStringLiteral(
        "SELECT 1 FROM brexa_ven.pedido pd\n"
        " WHERE pd.sequencial_romaneio = :sequencial_romaneio\n"
        "   AND EXISTS (SELECT 1 FROM brexa_ven.item_pedido ip\n"
        "                 JOIN brexa_ven.conta_corrente_produto cc ON cc.seq_conta_corrente = ip.seq_conta_corrente_entrada\n"
        "                 JOIN brexa_ven.produto pr ON pr.sequencial_produto = cc.sequencial_produto\n"
        "                 JOIN brexa_ven.item_pedido_lote ipl ON ipl.sequencial_item_pedido = ip.sequencial_item_pedido\n"
        "                 JOIN brexa_ven.produto pr2 ON pr2.sequencial_produto = ipl.sequencial_produto\n"
        "                 JOIN brexa_mat.material m ON m.codigo_material = pr.codigo_material\n"
        "                 JOIN brexa_fis.tipo_item_efd t ON t.tipo_item_efd = m.tipo_item_efd\n"
        "                WHERE ip.sequencial_pedido = pd.sequencial_pedido)"));
    q.paramByName(QStringLiteral("sequencial_romaneio")).setAsInteger(sequencialRomaneio);
    q.open();
    return !q.isEmpty();
}

void AtualizaNumeracaoNFe(db::DataSet& enviados, db::DataSet* abaAtiva) {
    // Reads id_nota_fiscal from enviados' current row, so the caller must position that row first;
    // the id is bound as the field's QVariant.
    const QVariant id = enviados.fieldByName(QStringLiteral("id_nota_fiscal")).value();
    db::Query q(baseSaidas());
    q.setSQL(QStringLiteral("SELECT numero_documento, serie, chave_acesso FROM brexa_nfe.nota_fiscal\n"
                            " WHERE id_nota_fiscal = :id_nota_fiscal"));
    q.paramByName(QStringLiteral("id_nota_fiscal")).setValue(id);
    q.open();
    if (q.isEmpty()) return;
    // Puts the dataset in edit, copies the three columns by the same names from the query row,
    // then posts.
    const auto escreve = [&q](db::DataSet& ds) {
        ds.edit();
        for (const char* c : {"numero_documento", "serie", "chave_acesso"})
            ds.fieldByName(QString::fromLatin1(c)).setValue(q.fieldByName(QString::fromLatin1(c)).value());
        ds.post();
    };
    // The visible sheet is updated only when it is a different dataset, is open, and locate finds
    // the invoice; locate also moves that sheet's cursor to the row.
    if (abaAtiva && abaAtiva != &enviados && abaAtiva->active() &&
        abaAtiva->locate(QStringLiteral("id_nota_fiscal"), id))
        escreve(*abaAtiva);
    escreve(enviados);
    // Processes pending events except user input, so the grids repaint without letting the user
    // act in the middle of a send.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

PreferenciasImpressao LePreferenciasImpressao() {
    db::Query q(baseSaidas());
    // Matches the employee by the session user, ignoring case and surrounding spaces; the ORDER BY
    // puts the lowest preference id first, and only that first row is read.
    q.setSQL(QStringLiteral(
        "SELECT f.id_entidade, up.id_usuario_preferencias, coalesce(up.utiliza_impressao_edoc, 0) utiliza,\n"
        "       up.impressora\n"
        "  FROM brexa_rh.funcionario f\n"
        "  LEFT JOIN brexa.usuario_preferencias up ON up.id_entidade = f.id_entidade\n"
        " WHERE upper(trim(f.username)) = upper(TRIM(USER))\n"
        " ORDER BY up.id_usuario_preferencias"));
    q.open();
    PreferenciasImpressao p;
    // With no employee every field stays 0 or empty. An employee without preferences gets id 0 and
    // utiliza 0 through the left join and coalesce.
    if (q.isEmpty()) return p;
    p.idEntidade = q.field(0).asInteger();
    p.id = q.field(1).isNull() ? 0 : q.field(1).asInteger();
    p.utilizaImpressaoEdoc = int(q.field(2).asInteger());
    p.impressora = q.field(3).asString();
    return p;
}

void GravaPreferenciasImpressao(PreferenciasImpressao& p, bool utiliza, const QString& impressora) {
    p.utilizaImpressaoEdoc = utiliza ? 1 : 0;
    // Unticked clears the printer; ticked with an empty name keeps the stored printer; ticked with
    // a name replaces it.
    if (!utiliza)
        p.impressora.clear();
    else if (!impressora.isEmpty())
        p.impressora = impressora;
    db::Database& d = baseSaidas();
    const bool propria = !d.inTransaction();
    try {
        if (propria) d.startTransaction();
        // An id of 0 means there is no row yet, so a new id is taken from the sequence and an
        // INSERT is used; otherwise the row is updated by id. p.id is written back, so a later
        // call on the same struct updates rather than inserts.
        const bool nova = p.id == 0;
        if (nova) {
            db::Query s(d);
            s.setSQL(QStringLiteral("SELECT nextval('brexa.sq_usuario_preferencias')"));
            s.open();
            p.id = s.field(0).asInteger();
        }
        db::Query g(d);
        g.setSQL(nova ? QStringLiteral("INSERT INTO brexa.usuario_preferencias (id_usuario_preferencias, "
                                       "utiliza_impressao_edoc, impressora, id_entidade)\n"
                                       "VALUES (:id, :utiliza, :impressora, :id_entidade)")
                      : QStringLiteral("UPDATE brexa.usuario_preferencias SET utiliza_impressao_edoc = :utiliza,\n"
                                       "  impressora = :impressora, id_entidade = :id_entidade\n"
                                       " WHERE id_usuario_preferencias = :id"));
        g.paramByName(QStringLiteral("id")).setAsInteger(p.id);
        g.paramByName(QStringLiteral("utiliza")).setAsInteger(p.utilizaImpressaoEdoc);
        g.paramByName(QStringLiteral("impressora")).setAsString(p.impressora);
        g.paramByName(QStringLiteral("id_entidade")).setAsInteger(p.idEntidade);
        g.execSQL();
        if (propria) d.commit();
    } catch (...) {
        if (propria && d.inTransaction()) d.rollback();
        throw;
    }
}

// Passes the 2021.001 / 1.01 effective date and the server's date (cast to a date, without time)
// to NotaTecnicaVigente.
bool NotaTecnica2021Vigente(qint64 idMDFe, const QString& ambiente) {
    db::Query q(baseSaidas());
    q.setSQL(QStringLiteral("SELECT CAST(brexa.sysdate() AS date)"));
    q.open();
    return NotaTecnicaVigente(ValidadeNotaTecnica(QStringLiteral("2021.001"), QStringLiteral("1.01"), idMDFe, ambiente),
                              q.field(0).asDate());
}

QString PerfilCategoriaPedidoPDV(db::Database& pdv, qint64 categoria) {
    db::Query q(pdv);
    q.setSQL(QStringLiteral("SELECT IDENTIFICACAO_PERFIL FROM BREXA_PDV.CATEGORIA_PEDIDO "
                            "WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA"));
    q.paramByName(QStringLiteral("CATEGORIA")).setAsInteger(categoria);
    q.open();
    return q.isEmpty() ? QString() : q.field(0).asString();
}

// Writes one AUTXML part per authorised entity, in entity order. The aliases carry the TX2 field
// names: a 14-digit number fills CNPJ_GA02 and a shorter one fills CPF_GA03, leaving the other
// null.
void AdicionaAutorizadosXML(QStringList& tx2, qint64 idNota) {
    db::Query q(baseSaidas());
    q.setSQL(QStringLiteral(
        "SELECT CASE WHEN length(BREXA.so_numero(e.cnpj_cpf)) = 14 THEN BREXA.so_numero(e.cnpj_cpf) END \"CNPJ_GA02\",\n"
        "       CASE WHEN length(BREXA.so_numero(e.cnpj_cpf)) < 14 THEN BREXA.so_numero(e.cnpj_cpf) END \"CPF_GA03\",\n"
        "       a.id_entidade\n"
        "  FROM brexa_nfe.nota_fiscal_autoriza_xml a JOIN brexa_ven.entidade e ON e.id_entidade = a.id_entidade\n"
        " WHERE a.id_nota_fiscal = :id_nota\n"
        " ORDER BY a.id_entidade"));
    q.paramByName(QStringLiteral("id_nota")).setAsInteger(idNota);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        tx2 << QStringLiteral("INCLUIRPARTE=AUTXML");
        GravaCamposTX2(tx2, q);
        tx2 << QStringLiteral("SALVARPARTE=AUTXML");
    }
}

// Writes the export row the query is on after open as aliased fields, without part markers, and
// writes nothing when the item has no row.
void AdicionaExportacaoItem(QStringList& tx2, qint64 idItem) {
    db::Query q(baseSaidas());
    q.setSQL(QStringLiteral(
        "SELECT x.numero_drawback \"nDraw_I51\", x.numero_re \"nRE_I53\", x.chave_nfe \"chNFe_I54\",\n"
        "       to_char(x.quantidade_exportada, 'FM99999999990.0000') \"qExport_I55\", x.id_item_nota\n"
        "  FROM brexa_nfe.item_nota_exportacao x WHERE x.id_item_nota = :id_item_nota"));
    q.paramByName(QStringLiteral("id_item_nota")).setAsInteger(idItem);
    q.open();
    if (!q.isEmpty()) GravaCamposTX2(tx2, q);
}

// Each indirect export row becomes a detExport part that holds the item's drawback (when set) and
// a nested ExportInd part. With no rows but a drawback, a lone detExport with only nDraw_I51 is
// written; with neither, nothing is written. For example, two rows with drawback X give two
// detExport parts, each repeating nDraw_I51=X.
void AdicionaDetExport(QStringList& tx2, qint64 idItem) {
    db::Database& d = baseSaidas();
    db::Query draw(d);
    draw.setSQL(QStringLiteral("SELECT numero_drawnback FROM brexa_nfe.item_nota WHERE id_item_nota = :id_item_nota"));
    draw.paramByName(QStringLiteral("id_item_nota")).setAsInteger(idItem);
    draw.open();
    const QString drawback =
        draw.isEmpty() || draw.field(0).isNull() ? QString() : draw.field(0).asString();
    db::Query q(d);
    // numero_re is cut to its first 12 characters, and the quantity gets four decimals without
    // padding, so 1.5 becomes 1.5000.
    q.setSQL(QStringLiteral(
        "SELECT substr(x.numero_re, 1, 12) \"nRE_I53\", x.chave_nfe \"chNFe_I54\",\n"
        "       to_char(x.quantidade, 'FM99999999990.0000') \"qExport_I55\", x.ordem\n"
        "  FROM brexa_nfe.item_nota_export_indireta x WHERE x.id_item_nota = :id_item_nota\n"
        " ORDER BY x.ordem"));
    q.paramByName(QStringLiteral("id_item_nota")).setAsInteger(idItem);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        tx2 << QStringLiteral("INCLUIRPARTE=detExport");
        if (!drawback.isEmpty()) tx2 << QStringLiteral("nDraw_I51=") + drawback;
        tx2 << QStringLiteral("INCLUIRPARTE=ExportInd");
        GravaCamposTX2(tx2, q);
        tx2 << QStringLiteral("SALVARPARTE=ExportInd") << QStringLiteral("SALVARPARTE=detExport");
    }
    if (q.isEmpty() && !drawback.isEmpty())
        tx2 << QStringLiteral("INCLUIRPARTE=detExport") << QStringLiteral("nDraw_I51=") + drawback
            << QStringLiteral("SALVARPARTE=detExport");
}

namespace {
// Linked into the module, the NF-e writer writes the outputs' blocks into every NF-e text.
const bool g_adicoesNoTextoNFe = [] {
    // The lambda runs once during this file's static initialisation and fills the shared additions
    // with this file's functions; the email slot wraps SaidasEdoc::IncluiEmailNFe, and the bool
    // exists only to trigger the lambda.
    AdicoesTX2NFe& a = adicoesTX2NFe();
    a.autorizadosXML = AdicionaAutorizadosXML;
    a.exportacaoItem = AdicionaExportacaoItem;
    a.detExport = AdicionaDetExport;
    a.email = [](TNFe& nfe) { SaidasEdoc::IncluiEmailNFe(nfe); };
    return true;
}();
} // namespace

} // namespace brexa::edocs
