/*
 * Reads and moves shipped boxes (item_pedido_lote rows) between sales orders over one database
 * handle that reaches two sides. The local side uses the plain schema names. The remote side uses
 * the same statements with a "master_" prefix added by SqlDoLado. localizaPedido and localizaItem
 * try local first and report the side that matched, and caixas lists a side's boxes. transfere
 * runs inside one Database::Unit. For each box it finds a target line and moves the box, updating
 * in place on one side or copying and deleting across sides with replication mode on. It then
 * updates the touched lines and records or reverses a controle_etiqueta row per moved box. The
 * free helpers give the screen its arrow state and refusal message.
 */
#include "TransferenciaCaixas.h"

#include "U_BREXA.h"
#include "db/database.h"
#include "db/errors.h"
#include "db/field.h"
#include "db/query.h"

#include <QCoreApplication>
#include <QDateTime>

#include <set>

namespace brexa::integrations {

namespace {

// Uses the class name as the translation context, so these strings translate together with the
// class's own.
QString trTransf(const char* texto) {
    return QCoreApplication::translate("brexa::integrations::TransferenciaCaixas", texto);
}

// The order with its customer; :DESTINO 1 also refuses a cancelled order, :CANCELAMENTO 1 lets an
// invoiced origin through.
const char* const kTrSqlPedido =
    "SELECT c.razao_social FROM brexa_ven.pedido p LEFT JOIN brexa_fin.cliente c ON c.codigo_cliente = p.codigo_cliente "
    "WHERE p.sequencial_pedido = :PEDIDO "
    "AND (coalesce(p.situacao, ' ') <> 'F' OR (:DESTINO = 0 AND :CANCELAMENTO = 1)) "
    "AND (:DESTINO = 0 OR coalesce(p.situacao, ' ') <> 'C')";

// A product on several lines of one order resolves to its lowest-numbered line.
const char* const kTrSqlItem =
    "SELECT ip.sequencial_item_pedido, pr.descricao FROM brexa_ven.item_pedido ip "
    "JOIN brexa_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto "
    "WHERE ip.sequencial_pedido = :PEDIDO AND ip.sequencial_produto = :PRODUTO "
    "ORDER BY ip.sequencial_item_pedido LIMIT 1";
// Counts the order's lines, with no filter on product, for the "all lines" item check.
const char* const kTrSqlTemLinhas =
    "SELECT count(*) FROM brexa_ven.item_pedido ip WHERE ip.sequencial_pedido = :PEDIDO";
// Checks only that the order exists. localizaItem runs it unprefixed, so on the local side only.
const char* const kTrSqlPedidoExiste = "SELECT count(*) FROM brexa_ven.pedido p WHERE p.sequencial_pedido = :PEDIDO";

// A product counts as composed when flagged for composition or when composicao_virtual returns 1
// for its material.
const char* const kTrSqlComposto =
    "SELECT count(*) FROM brexa_ven.item_pedido ip JOIN brexa_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto "
    "WHERE ip.sequencial_pedido = :PEDIDO "
    "AND (coalesce(pr.romaneio_composicao, 0) = 1 OR brexa_mat.composicao_virtual(pr.codigo_material) = 1)";
// A line counts as similar when its product is in a product group, either as a member or as the
// product it replaces.
const char* const kTrSqlSimilar =
    "SELECT count(*) FROM brexa_ven.item_pedido ip WHERE ip.sequencial_pedido = :PEDIDO "
    "AND EXISTS (SELECT 1 FROM brexa_ven.grupo_produto g WHERE g.sequencial_produto = ip.sequencial_produto "
    "OR g.produto_substituido = ip.sequencial_produto)";

// The SIF is always the local production lots' (the link reads only the order side).
const char* const kTrSqlCaixas =
    "SELECT l.id_item_pedido_lote, l.sequencial_item_pedido, l.numero_caixa, l.sequencial_produto, "
    "substr(' ' || lpad(CAST(l.sequencial_produto AS text), 8, '0') || ' - ' || coalesce(pr.descricao, ''), 1, 250) produto, "
    "l.peso, l.data_producao, l.quantidade, ip.sequencial_produto produto_pedido, l.sequencial_produto produto_expedido, "
    "(SELECT max(coalesce(c.sif_item_tabela, c.codigo_sif)) FROM brexa_pcp.lote_producao_caixa c "
    "  WHERE c.numero_caixa = l.numero_caixa) codigo_sif "
    "FROM brexa_ven.item_pedido_lote l "
    "JOIN brexa_ven.item_pedido ip ON ip.sequencial_item_pedido = l.sequencial_item_pedido "
    "LEFT JOIN brexa_ven.produto pr ON pr.sequencial_produto = l.sequencial_produto "
    "WHERE ip.sequencial_pedido = :PEDIDO AND (:PRODUTO = 0 OR ip.sequencial_produto = :PRODUTO) "
    "ORDER BY l.numero_caixa, l.id_item_pedido_lote";

// The first line of the target order carrying the box's product, directly or as a component of
// its product's composition (or of a component's).
const char* const kTrSqlLinhaAlvo =
    "SELECT ip.sequencial_item_pedido FROM brexa_ven.item_pedido ip "
    "WHERE ip.sequencial_pedido = :PEDIDO AND (:LINHA = 0 OR ip.sequencial_item_pedido = :LINHA) "
    "AND (ip.sequencial_produto = :PRODUTO "
    "  OR EXISTS (SELECT 1 FROM brexa_ven.composicao c WHERE c.sequencial_produto = ip.sequencial_produto "
    "             AND c.sequencial_produto_item = :PRODUTO) "
    "  OR EXISTS (SELECT 1 FROM brexa_ven.composicao c JOIN brexa_ven.composicao c2 "
    "             ON c2.sequencial_produto = c.sequencial_produto_item "
    "             WHERE c.sequencial_produto = ip.sequencial_produto AND c2.sequencial_produto_item = :PRODUTO)) "
    "ORDER BY ip.sequencial_item_pedido LIMIT 1";

// The box still on the source order, locked for this move.
const char* const kTrSqlCaixaNaFonte =
    "SELECT l.id_item_pedido_lote FROM brexa_ven.item_pedido_lote l "
    "JOIN brexa_ven.item_pedido ip ON ip.sequencial_item_pedido = l.sequencial_item_pedido "
    "WHERE l.id_item_pedido_lote = :ID AND ip.sequencial_pedido = :PEDIDO FOR UPDATE OF l";

// A move within one side keeps the row and its id and changes only the line it hangs on.
const char* const kTrSqlMoveMesmoLado =
    "UPDATE brexa_ven.item_pedido_lote SET sequencial_item_pedido = :LINHA WHERE id_item_pedido_lote = :ID";
// Run for each box moved within one side, right after its row is relinked.
const char* const kTrSqlConsistencia = "CALL pkg_item_pedido_lote.atualiza_consist_item_recepcao(:ID)";

// The columns copied as they are in a cross-side move; the other columns of the copy are set
// explicitly in move.
const char* const kTrColunasCopia =
    "id_lote, peso, numero_caixa, data_producao, sequencial_produto, quantidade, data_movimentacao, peso_embalagem, "
    "distribuido, id_lote_validade, id_item_prateleira, codigo_almoxarifado";
// Removes the source row once its copy is on the other side.
const char* const kTrSqlApagaCaixa = "DELETE FROM brexa_ven.item_pedido_lote WHERE id_item_pedido_lote = :ID";

// Whether the source order's category asks for entry consistency rows. If so, each moved box's
// rows for the source order are deleted.
const char* const kTrSqlCategoriaGeraConsistencia =
    "SELECT count(*) FROM brexa_ven.pedido p JOIN brexa_ven.categoria_pedido cp "
    "ON cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido "
    "WHERE p.sequencial_pedido = :PEDIDO AND cp.gera_consistencia_entrada = 1";
const char* const kTrSqlApagaConsistencia =
    "DELETE FROM brexa_ven.consistencia_item_recepcao WHERE numero_caixa = :CAIXA AND sequencial_pedido = :PEDIDO";

// Called once per touched line, after all boxes have moved.
const char* const kTrSqlAtualizaItem = "CALL pkg_item_pedido_lote.atualiza_item_pedido(:LINHA)";
// Marks a target line as shipped.
const char* const kTrSqlExpedido = "UPDATE brexa_ven.item_pedido SET expedido = 1 WHERE sequencial_item_pedido = :LINHA";

// The box's latest control row by id, which EstornaControleEtiqueta compares with the current
// move.
const char* const kTrSqlControleUltimo =
    "SELECT id_controle_etiqueta, sequencial_pedido_origem, sequencial_pedido_destino "
    "FROM brexa_ven.controle_etiqueta WHERE numero_caixa = :CAIXA ORDER BY id_controle_etiqueta DESC LIMIT 1";
const char* const kTrSqlControleApaga = "DELETE FROM brexa_ven.controle_etiqueta WHERE id_controle_etiqueta = :ID";
// New control ids come from the sequence; the unit's moment and the database user are bound per
// box.
const char* const kTrSqlControleGrava =
    "INSERT INTO brexa_ven.controle_etiqueta (id_controle_etiqueta, numero_caixa, sequencial_pedido_origem, "
    "sequencial_pedido_destino, data_transferencia, usuario_transferencia) VALUES "
    "(nextval('brexa_ven.sq_controle_etiqueta'), :CAIXA, :ORIGEM, :DESTINO, :DATA, :USUARIO)";

// Binds only :PEDIDO and reads the first column of the first row. It serves count(*) queries,
// which return one row even when nothing matches.
qint64 contagemTransf(db::Database& d, const QString& sql, qint64 pedido) {
    db::Query q(d);
    q.setSQL(sql);
    q.paramByName(QStringLiteral("PEDIDO")).setAsInteger(pedido);
    q.open();
    return q.field(0).asInteger();
}

// Lets each caller bind its own parameters through a callback and then executes, discarding any
// result.
void executaTransf(db::Database& d, const QString& sql, const std::function<void(db::Query&)>& binds) {
    db::Query q(d);
    q.setSQL(sql);
    binds(q);
    q.execSQL();
}

// Turns replication mode on or off on the given side; the remote call gets the prefixed package
// name.
void replicacaoTransf(db::Database& d, LadoPedido lado, bool liga) {
    const QString sql = liga ? QStringLiteral("CALL pkg_rpl.enable_replication_mode()")
                             : QStringLiteral("CALL pkg_rpl.disable_replication_mode()");
    executaTransf(d, SqlDoLado(sql, lado), [](db::Query&) {});
}

} // namespace

// These two texts are what the screen stores as an order's link and compares to find its side
// again.
QString TextoLado(LadoPedido lado) {
    return lado == LadoPedido::Local ? QStringLiteral("LOCAL") : QStringLiteral("REMOTO");
}

// Rewrites a local statement for the remote side. For example, "FROM brexa_ven.pedido p" becomes
// "FROM master_brexa_ven.pedido p". Local statements pass through unchanged. Each prefix gets its
// own pass that rebuilds the string.
QString SqlDoLado(const QString& sqlLocal, LadoPedido lado) {
    if (lado == LadoPedido::Local) return sqlLocal;
    QString s = sqlLocal;
    // Only the module's own statements pass here: the prefixes are fixed texts.
    static const char* const kPrefixos[] = {"brexa_ven.", "brexa_fin.", "brexa_mat.", "pkg_item_pedido_lote.",
                                            "pkg_rpl."};
    for (const char* p : kPrefixos) {
        const QString de = QString::fromLatin1(p);
        QString novo;
        novo.reserve(s.size() + 64);
        qsizetype i = 0;
        while (true) {
            const qsizetype j = s.indexOf(de, i);
            if (j < 0) break;
            // A prefix inside a longer name ("master_brexa_ven.") is not one.
            const bool inicio = j == 0 || !(s.at(j - 1).isLetterOrNumber() || s.at(j - 1) == u'_');
            novo += s.mid(i, j - i);
            // The underscore test also keeps a name already prefixed in an earlier pass from
            // getting a second prefix.
            novo += inicio ? QStringLiteral("master_") + de : de;
            i = j + de.size();
        }
        novo += s.mid(i);
        s = novo;
    }
    return s;
}

// Drops only back-to-back repeats. Boxes come ordered by box number, so products A, A, B, A give
// A, B, A.
void AcrescentaRecusado(QStringList& recusados, const QString& produto) {
    if (recusados.isEmpty() || recusados.last() != produto) recusados << produto;
}

// Empty when nothing was refused. Otherwise the heading and one product per line, separated by
// carriage returns.
QString ResultadoTransferencia::mensagemRecusados() const {
    if (produtosRecusados.isEmpty()) return {};
    return trTransf("Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.") +
           QLatin1Char('\r') + produtosRecusados.join(QLatin1Char('\r'));
}

// Each direction needs both lists open and at least one row on its source side. For example,
// (true, 2, false, 0) gives {false, false}, because no destination is open yet.
EstadoSetas EstadoDasSetas(bool origemAberta, int linhasOrigem, bool destinoAberta, int linhasDestino) {
    return {origemAberta && linhasOrigem > 0 && destinoAberta, destinoAberta && linhasDestino > 0 && origemAberta};
}

TransferenciaCaixas::TransferenciaCaixas(db::Database& db) : m_db(db) {}

// Local is tried first, so an order found on both sides resolves to Local. The customer name can
// be empty, since the customer is a left join.
std::optional<PedidoLocalizado> TransferenciaCaixas::localizaPedido(qint64 pedido, bool destino,
                                                                    bool cancelamento) const {
    for (LadoPedido lado : {LadoPedido::Local, LadoPedido::Remoto}) {
        db::Query q(m_db);
        q.setSQL(SqlDoLado(QString::fromLatin1(kTrSqlPedido), lado));
        q.paramByName(QStringLiteral("PEDIDO")).setAsInteger(pedido);
        q.paramByName(QStringLiteral("DESTINO")).setAsInteger(destino ? 1 : 0);
        q.paramByName(QStringLiteral("CANCELAMENTO")).setAsInteger(cancelamento ? 1 : 0);
        q.open();
        if (!q.eof()) return PedidoLocalizado{lado, q.field(0).asString()};
    }
    return std::nullopt;
}

std::optional<ItemLocalizado> TransferenciaCaixas::localizaItem(qint64 pedido, qint64 codigoProduto,
                                                                bool destino) const {
    for (LadoPedido lado : {LadoPedido::Local, LadoPedido::Remoto}) {
        if (codigoProduto == 0) {
            const qint64 linhas = contagemTransf(m_db, SqlDoLado(QString::fromLatin1(kTrSqlTemLinhas), lado), pedido);
            const bool aceita = linhas > 0 ||
                                (destino && lado == LadoPedido::Local &&
                                 contagemTransf(m_db, QString::fromLatin1(kTrSqlPedidoExiste), pedido) > 0);
            if (aceita) return ItemLocalizado{lado, 0, trTransf("<Todos>")};
            continue;
        }
        db::Query q(m_db);
        q.setSQL(SqlDoLado(QString::fromLatin1(kTrSqlItem), lado));
        q.paramByName(QStringLiteral("PEDIDO")).setAsInteger(pedido);
        q.paramByName(QStringLiteral("PRODUTO")).setAsInteger(codigoProduto);
        q.open();
        if (!q.eof()) return ItemLocalizado{lado, q.field(0).asInteger(), q.field(1).asString()};
    }
    return std::nullopt;
}

// Composed is checked first, so an order with both kinds reports "composto". An empty string means
// neither, which callers test with isEmpty().
QString TransferenciaCaixas::produtoCompostoOuSimilar(qint64 pedido, LadoPedido lado) const {
    if (contagemTransf(m_db, SqlDoLado(QString::fromLatin1(kTrSqlComposto), lado), pedido) > 0)
        return QStringLiteral("composto");
    if (contagemTransf(m_db, SqlDoLado(QString::fromLatin1(kTrSqlSimilar), lado), pedido) > 0)
        return QStringLiteral("similar");
    return {};
}

// Product 0 lists the boxes of every line. Rows come by box number, then id, and each box is
// stamped with the side it was read from, which the transfer uses as its source side.
QList<CaixaPedido> TransferenciaCaixas::caixas(qint64 pedido, qint64 codigoProduto, LadoPedido lado) const {
    db::Query q(m_db);
    q.setSQL(SqlDoLado(QString::fromLatin1(kTrSqlCaixas), lado));
    q.paramByName(QStringLiteral("PEDIDO")).setAsInteger(pedido);
    q.paramByName(QStringLiteral("PRODUTO")).setAsInteger(codigoProduto);
    q.open();
    QList<CaixaPedido> r;
    for (; !q.eof(); q.next()) {
        CaixaPedido c;
        c.lado = lado;
        c.idItemPedidoLote = q.fieldByName(QStringLiteral("id_item_pedido_lote")).asInteger();
        c.sequencialItemPedido = q.fieldByName(QStringLiteral("sequencial_item_pedido")).asInteger();
        c.numeroCaixa = q.fieldByName(QStringLiteral("numero_caixa")).asString();
        c.sequencialProduto = q.fieldByName(QStringLiteral("sequencial_produto")).asInteger();
        c.produto = q.fieldByName(QStringLiteral("produto")).asString();
        c.peso = q.fieldByName(QStringLiteral("peso")).asDecimal();
        c.dataProducao = q.fieldByName(QStringLiteral("data_producao")).asDate();
        c.quantidade = q.fieldByName(QStringLiteral("quantidade")).asDecimal();
        c.produtoPedido = q.fieldByName(QStringLiteral("produto_pedido")).asInteger();
        c.produtoExpedido = q.fieldByName(QStringLiteral("produto_expedido")).asInteger();
        c.codigoSif = q.fieldByName(QStringLiteral("codigo_sif")).asString();
        r << c;
    }
    return r;
}

// Checked on the local side only. A missing order counts as not invoiced.
bool TransferenciaCaixas::pedidoFaturado(qint64 pedido) const {
    db::Query q(m_db);
    q.setSQL(QStringLiteral("SELECT situacao FROM brexa_ven.pedido WHERE sequencial_pedido = :PEDIDO"));
    q.paramByName(QStringLiteral("PEDIDO")).setAsInteger(pedido);
    q.open();
    return !q.eof() && q.field(0).asString() == QLatin1String("F");
}

// Counts boxes on the local side only.
bool TransferenciaCaixas::pedidoTemCaixas(qint64 pedido) const {
    return contagemTransf(m_db,
                    QStringLiteral("SELECT count(*) FROM brexa_ven.item_pedido_lote l JOIN brexa_ven.item_pedido ip "
                                   "ON ip.sequencial_item_pedido = l.sequencial_item_pedido "
                                   "WHERE ip.sequencial_pedido = :PEDIDO"),
                    pedido) > 0;
}

// Matches on the box's own product (produtoExpedido), not its line's. A box whose product is a
// component, or a component's component, of a line's composed product therefore finds that line. A
// linhaAlvo of 0 accepts any matching line.
std::optional<qint64> TransferenciaCaixas::linhaAlvo(const CaixaPedido& caixa, const PontaTransferencia& alvo) const {
    db::Query q(m_db);
    q.setSQL(SqlDoLado(QString::fromLatin1(kTrSqlLinhaAlvo), alvo.lado));
    q.paramByName(QStringLiteral("PEDIDO")).setAsInteger(alvo.pedido);
    q.paramByName(QStringLiteral("LINHA")).setAsInteger(alvo.linhaAlvo);
    q.paramByName(QStringLiteral("PRODUTO")).setAsInteger(caixa.produtoExpedido);
    q.open();
    if (q.eof()) return std::nullopt;
    return q.field(0).asInteger();
}

// Moves one box to the target line. If the locked read finds the box no longer on the source
// order, deOutro is set and nothing is written. On the same side the row is relinked and its
// consistency procedure runs. On a remote-only move, replication mode is switched off again on
// success and before rethrowing a failure.
void TransferenciaCaixas::move(const CaixaPedido& caixa, qint64 linha, const PontaTransferencia& fonte,
                               const PontaTransferencia& alvo, bool& deOutro) {
    // The box, locked, must still be on the source order: another clerk may have moved it.
    {
        db::Query q(m_db);
        q.setSQL(SqlDoLado(QString::fromLatin1(kTrSqlCaixaNaFonte), fonte.lado));
        q.paramByName(QStringLiteral("ID")).setAsInteger(caixa.idItemPedidoLote);
        q.paramByName(QStringLiteral("PEDIDO")).setAsInteger(fonte.pedido);
        q.open();
        deOutro = q.eof();
        if (deOutro) return;
    }
    const auto id = [&](db::Query& q) { q.paramByName(QStringLiteral("ID")).setAsInteger(caixa.idItemPedidoLote); };
    if (fonte.lado == alvo.lado) {
        const bool replicado = fonte.lado == LadoPedido::Remoto;
        if (replicado) replicacaoTransf(m_db, LadoPedido::Remoto, true);
        try {
            executaTransf(m_db, SqlDoLado(QString::fromLatin1(kTrSqlMoveMesmoLado), fonte.lado), [&](db::Query& q) {
                id(q);
                q.paramByName(QStringLiteral("LINHA")).setAsInteger(linha);
            });
            executaTransf(m_db, SqlDoLado(QString::fromLatin1(kTrSqlConsistencia), fonte.lado), id);
        } catch (...) {
            if (replicado) replicacaoTransf(m_db, LadoPedido::Remoto, false);
            throw;
        }
        if (replicado) replicacaoTransf(m_db, LadoPedido::Remoto, false);
        return;
    }
    // Between the two databases: a copy with the target side's key, then the source row goes,
    // with the replication switch on at both.
    replicacaoTransf(m_db, LadoPedido::Local, true);
    // Replication is switched on local then remote and switched off in the reverse order, on both
    // the normal and the failure path.
    replicacaoTransf(m_db, LadoPedido::Remoto, true);
    try {
        // Target and source tables are prefixed separately because in this branch they are on
        // different sides.
        const QString tabelaAlvo = SqlDoLado(QStringLiteral("brexa_ven.item_pedido_lote"), alvo.lado);
        const QString tabelaFonte = SqlDoLado(QStringLiteral("brexa_ven.item_pedido_lote"), fonte.lado);
        const QString chave = SqlDoLado(QStringLiteral("(SELECT proximo FROM brexa_ven.v_proximo_item_pedido_lote)"),
                                        alvo.lado);
        const QString colunas = QString::fromLatin1(kTrColunasCopia);
        // The copy gets a fresh id from the target side's view and the chosen line. It is marked
        // released (liberado = 1), clears its account and movement links, and records the database
        // user.
        executaTransf(m_db,
                QStringLiteral("INSERT INTO %1 (id_item_pedido_lote, sequencial_item_pedido, %2, "
                               "sequencial_conta_corrente, data_devolucao, id_item_recepcao_produto, "
                               "id_item_saida_produto, conta_corrente_cancelada, liberado, usuario_criacao) "
                               "SELECT %3, :LINHA, %2, NULL, NULL, NULL, NULL, NULL, 1, :USUARIO FROM %4 "
                               "WHERE id_item_pedido_lote = :ID")
                    .arg(tabelaAlvo, colunas, chave, tabelaFonte),
                [&](db::Query& q) {
                    id(q);
                    q.paramByName(QStringLiteral("LINHA")).setAsInteger(linha);
                    q.paramByName(QStringLiteral("USUARIO")).setAsString(core::UsuarioBanco());
                });
        executaTransf(m_db, SqlDoLado(QString::fromLatin1(kTrSqlApagaCaixa), fonte.lado), id);
    } catch (...) {
        replicacaoTransf(m_db, LadoPedido::Remoto, false);
        replicacaoTransf(m_db, LadoPedido::Local, false);
        throw;
    }
    replicacaoTransf(m_db, LadoPedido::Remoto, false);
    replicacaoTransf(m_db, LadoPedido::Local, false);
}

// Reads the box's latest control row. If it records this same move, or its exact reverse, that row
// is deleted and true is returned, so the caller writes no new row. For example, a row for 10→20
// is deleted when the box now goes 20→10.
bool TransferenciaCaixas::EstornaControleEtiqueta(const QString& numeroCaixa, qint64 pedidoFonte, qint64 pedidoAlvo) {
    db::Query q(m_db);
    q.setSQL(QString::fromLatin1(kTrSqlControleUltimo));
    q.paramByName(QStringLiteral("CAIXA")).setAsString(numeroCaixa);
    q.open();
    if (q.eof()) return false;
    const qint64 origem = q.field(1).asInteger();
    const qint64 destino = q.field(2).asInteger();
    const bool desfaz = origem == pedidoAlvo && destino == pedidoFonte;
    const bool mesma = origem == pedidoFonte && destino == pedidoAlvo;
    if (!desfaz && !mesma) return false;
    const qint64 id = q.field(0).asInteger();
    executaTransf(m_db, QString::fromLatin1(kTrSqlControleApaga),
            [&](db::Query& d) { d.paramByName(QStringLiteral("ID")).setAsInteger(id); });
    return true;
}

// Moves the selected boxes in one unit and reports what moved, what was refused and what was
// already gone. The unit is finished with true only after every step has run.
ResultadoTransferencia TransferenciaCaixas::transfere(const QList<CaixaPedido>& selecionadas,
                                                      const PontaTransferencia& fonte,
                                                      const PontaTransferencia& alvo, bool cancelamentoOuDevolucao) {
    ResultadoTransferencia r;
    // The lines touched, kept here rather than in the session's IN-list, whose keys belong to the
    // screens that opened this one.
    std::set<qint64> linhasFonte, linhasAlvo;
    db::Database::Unit unidade(m_db);
    // Read once for the source order, without the side prefix, so from the local side.
    const bool geraConsistencia =
        contagemTransf(m_db, QString::fromLatin1(kTrSqlCategoriaGeraConsistencia), fonte.pedido) > 0;
    for (const CaixaPedido& caixa : selecionadas) {
        const std::optional<qint64> linha = linhaAlvo(caixa, alvo);
        // A box whose product has no line on the target is skipped and its product listed; the
        // other boxes still move.
        if (!linha) {
            AcrescentaRecusado(r.produtosRecusados, caixa.produto);
            continue;
        }
        bool deOutro = false;
        move(caixa, *linha, fonte, alvo, deOutro);
        if (deOutro) {
            r.caixasDeOutro << caixa.numeroCaixa;
            continue;
        }
        // Sets keep each touched line once. Five boxes from one line give a single update call for
        // it.
        linhasFonte.insert(caixa.sequencialItemPedido);
        linhasAlvo.insert(*linha);
        if (geraConsistencia)
            executaTransf(m_db, QString::fromLatin1(kTrSqlApagaConsistencia), [&](db::Query& q) {
                q.paramByName(QStringLiteral("CAIXA")).setAsString(caixa.numeroCaixa);
                q.paramByName(QStringLiteral("PEDIDO")).setAsInteger(fonte.pedido);
            });
        r.caixasMovidas << caixa.numeroCaixa;
    }
    if (!r.caixasMovidas.isEmpty()) {
        // Source lines are updated only for a local source outside cancellation or return.
        if (fonte.lado == LadoPedido::Local && !cancelamentoOuDevolucao)
            for (qint64 l : linhasFonte)
                executaTransf(m_db, QString::fromLatin1(kTrSqlAtualizaItem),
                        [&](db::Query& q) { q.paramByName(QStringLiteral("LINHA")).setAsInteger(l); });
        // Each target line is marked shipped and updated on the target's side.
        for (qint64 l : linhasAlvo) {
            const auto linhaBind = [&](db::Query& q) { q.paramByName(QStringLiteral("LINHA")).setAsInteger(l); };
            executaTransf(m_db, SqlDoLado(QString::fromLatin1(kTrSqlExpedido), alvo.lado), linhaBind);
            executaTransf(m_db, SqlDoLado(QString::fromLatin1(kTrSqlAtualizaItem), alvo.lado), linhaBind);
        }
        // Every box that moved carries its control: the reverse of an earlier move undoes that
        // one's row instead.
        const QDateTime agora = QDateTime::currentDateTime();
        // One timestamp is shared by every control row of this transfer.
        for (const QString& numero : std::as_const(r.caixasMovidas)) {
            if (EstornaControleEtiqueta(numero, fonte.pedido, alvo.pedido)) continue;
            executaTransf(m_db, QString::fromLatin1(kTrSqlControleGrava), [&](db::Query& q) {
                q.paramByName(QStringLiteral("CAIXA")).setAsString(numero);
                q.paramByName(QStringLiteral("ORIGEM")).setAsInteger(fonte.pedido);
                q.paramByName(QStringLiteral("DESTINO")).setAsInteger(alvo.pedido);
                q.paramByName(QStringLiteral("DATA")).setAsDateTime(agora);
                q.paramByName(QStringLiteral("USUARIO")).setAsString(core::UsuarioBanco());
            });
        }
    }
    // Reached only when no statement threw; the result then goes back with the moved, gone and
    // refused lists.
    unidade.finish(true);
    return r;
}

} // namespace brexa::integrations
