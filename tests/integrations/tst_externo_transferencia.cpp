// The shipped-box transfer seen from outside: the boxes that move and where they land (directly or
// through a composition), the refused products, the control rows written and undone, the order
// lines' update, a failing routine that leaves everything as it was, two clerks moving the same
// box, a login that may only read, and a move onto an order of the master database.
#include "TransferenciaCaixas.h"

#include "boundfixture.h"

#include <QtTest>

#include <memory>

using namespace brexa::integrations;
using brexa::test::TestDatabase;

namespace {

const char* const kFixtura =
    "INSERT INTO brexa_fin.cliente (codigo_cliente, razao_social) VALUES (1, 'Frigorifico Um'), (2, 'Mercado Dois');\n"
    "INSERT INTO brexa_ven.categoria_pedido (id_categoria_pedido, sequencial_categoria_pedido, gera_consistencia_entrada)\n"
    "  VALUES (1, 1, 1), (2, 2, 0);\n"
    "INSERT INTO brexa_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, descricao) VALUES\n"
    "  (10, '10', 'Picanha', 'Picanha'), (20, '20', 'Alcatra', 'Alcatra'), (30, '30', 'Costela', 'Costela'),\n"
    "  (40, '40', 'Kit churrasco', 'Kit churrasco'), (50, '50', 'Kit bovino', 'Kit bovino');\n"
    "INSERT INTO brexa_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_item) VALUES\n"
    "  (1, 40, 10), (2, 40, 50), (3, 50, 20);\n"
    "INSERT INTO brexa_ven.pedido (sequencial_pedido, numero_pedido, codigo_cliente, situacao, sequencial_categoria_pedido)\n"
    "  VALUES (1001, 1001, 1, 'A', 1), (1002, 1002, 2, 'A', 2), (1003, 1003, 1, 'F', 2), (1004, 1004, 1, 'C', 2),\n"
    "         (1005, 1005, 2, 'A', 2);\n"
    "INSERT INTO brexa_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade) VALUES\n"
    "  (11, 1001, 10, 2), (12, 1001, 30, 1), (21, 1002, 10, 1), (22, 1002, 20, 1), (51, 1005, 40, 1);\n"
    "INSERT INTO brexa_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, numero_caixa,\n"
    "                                        peso, quantidade, data_producao, codigo_almoxarifado) VALUES\n"
    "  (101, 11, 10, 'CX101', 10.5, 1, DATE '2018-11-04', 3), (102, 11, 10, 'CX102', 12.25, 1, DATE '2018-11-03', 3),\n"
    "  (103, 12, 30, 'CX103', 20, 1, DATE '2018-11-03', 3), (104, 11, 20, 'CX104', 8, 1, DATE '2018-11-03', 3);\n"
    "INSERT INTO brexa_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, numero_caixa, sequencial_pedido)\n"
    "  VALUES (1, 'CX101', 1001), (2, 'CX101', 1002), (3, 'CX102', 1001);\n";

} // namespace

// Each test gets a fresh BoundFixture in init, so the tests share no rows. The master TestDatabase
// lives for the whole case, and the remote tests delete their own rows from it.
class TstExternoTransferencia : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> m_master;
    // Rebuilt in init and released in cleanup. Every helper below reads through its m_tdb
    // connection.
    std::unique_ptr<BoundFixture> f;

    // Returns one value of the query, as text, from the fixture's own connection. That connection
    // is not the one the code under test uses.
    QString valor(const QString& sql) { return f->m_tdb.value(sql); }
    // Returns the order line a box hangs on. It is empty once the box row is gone, as after a move
    // to the master database.
    QString linhaDaCaixa(int id) {
        return valor(QStringLiteral("SELECT sequencial_item_pedido FROM brexa_ven.item_pedido_lote WHERE id_item_pedido_lote = %1").arg(id));
    }
    // Returns all control rows in one text, sorted by box and then id: one move gives
    // "CX101|1001|1002|OPERADOR". The coalesce gives an empty string when there are no rows.
    QString controles() {
        return valor("SELECT coalesce(string_agg(concat_ws('|', numero_caixa, sequencial_pedido_origem, sequencial_pedido_destino, "
                     "usuario_transferencia), ',' ORDER BY numero_caixa, id_controle_etiqueta), '') FROM brexa_ven.controle_etiqueta");
    }
    // Returns the calls logged into pkg_item_pedido_lote_chamada as "ROUTINE:argument", sorted. It
    // is empty when nothing was called.
    QString chamadas() {
        return valor("SELECT coalesce(string_agg(rotina || ':' || argumento, ',' ORDER BY rotina, argumento), '') "
                     "FROM brexa_ven.pkg_item_pedido_lote_chamada");
    }
    // Returns one text for the state a transfer can touch, joined by '#': each box's line, the
    // count of control rows, the consistency row ids, each line's expedido (-1 for null), and the
    // count of routine calls. Two equal snapshots mean no row changed.
    QString retrato() {
        return valor("SELECT concat_ws('#', (SELECT string_agg(id_item_pedido_lote || ':' || sequencial_item_pedido, ',' ORDER BY 1) "
                     "FROM brexa_ven.item_pedido_lote), (SELECT count(*) FROM brexa_ven.controle_etiqueta), "
                     "(SELECT string_agg(id_consistencia_item_recepcao::text, ',' ORDER BY 1) FROM brexa_ven.consistencia_item_recepcao), "
                     "(SELECT string_agg(sequencial_item_pedido || ':' || coalesce(expedido, -1), ',' ORDER BY 1) FROM brexa_ven.item_pedido), "
                     "(SELECT count(*) FROM brexa_ven.pkg_item_pedido_lote_chamada))");
    }
    // Returns the listed boxes of the order, in the order the ids were given. An id that is not in
    // the list is dropped without notice, so callers check the size.
    QList<CaixaPedido> selecao(TransferenciaCaixas& t, qint64 pedido, const QList<qint64>& ids) {
        QList<CaixaPedido> out;
        const auto todas = t.caixas(pedido, 0, LadoPedido::Local);
        for (qint64 id : ids)
            for (const auto& c : todas)
                if (c.idItemPedidoLote == id) out << c;
        return out;
    }
    // The message a transfer from order 1001 fails with; empty when it went through.
    static QString erroDaTransferencia(TransferenciaCaixas& t, const QList<CaixaPedido>& sel, qint64 alvo) {
        // Only std::exception is caught. Any other throw leaves the test.
        try {
            t.transfere(sel, ponta(1001), ponta(alvo), false);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    static PontaTransferencia ponta(qint64 pedido, LadoPedido lado = LadoPedido::Local, qint64 linha = 0) {
        PontaTransferencia p;
        p.pedido = pedido;
        p.lado = lado;
        p.linhaAlvo = linha;
        return p;
    }

private slots:
    // Created once per case. Its database name is plugged into each test's foreign server in init.
    void initTestCase() { m_master = std::make_unique<TestDatabase>(); }
    // The fixture is rebuilt before every test, so no test sees another test's moves.
    void init() {
        f = std::make_unique<BoundFixture>();
        // Points the foreign server "master" at this case's master database, so LadoPedido::Remoto
        // reaches m_master.
        f->bindAfter(QString::fromUtf8(kFixtura) +
                     QStringLiteral("ALTER SERVER master OPTIONS (SET dbname '%1');\n").arg(m_master->name()));
    }
    // The fixture is released before it is destroyed.
    void cleanup() {
        f->release();
        f.reset();
    }

    void movesSelectedBoxesWithLinesConsistencyAndControl() {
        TransferenciaCaixas t(*f->m_db);
        const auto sel = selecao(t, 1001, {101, 102});
        QCOMPARE(sel.size(), 2);
        const auto r = t.transfere(sel, ponta(1001), ponta(1002), false);
        QCOMPARE(r.caixasMovidas, QStringList({"CX101", "CX102"}));
        QVERIFY(r.produtosRecusados.isEmpty());
        QCOMPARE(linhaDaCaixa(101), QStringLiteral("21"));
        QCOMPARE(linhaDaCaixa(102), QStringLiteral("21"));
        QCOMPARE(linhaDaCaixa(104), QStringLiteral("11"));
        QCOMPARE(controles(), QStringLiteral("CX101|1001|1002|OPERADOR,CX102|1001|1002|OPERADOR"));
        // Both control rows carry today's date as their transfer date.
        QCOMPARE(valor("SELECT count(*) FROM brexa_ven.controle_etiqueta WHERE data_transferencia::date = current_date"),
                 QStringLiteral("2"));
        QCOMPARE(valor("SELECT coalesce(expedido, -1) FROM brexa_ven.item_pedido WHERE sequencial_item_pedido = 21"),
                 QStringLiteral("1"));
        // Category 1 keeps consistency rows: the moved boxes' rows of the source order go, the other order's stay.
        QCOMPARE(valor("SELECT string_agg(id_consistencia_item_recepcao::text, ',' ORDER BY 1) FROM brexa_ven.consistencia_item_recepcao"),
                 QStringLiteral("2"));
        const QString c = chamadas();
        QVERIFY2(c.contains("ATUALIZA_CONSIST_ITEM_RECEPCAO:101") && c.contains("ATUALIZA_CONSIST_ITEM_RECEPCAO:102"), qPrintable(c));
        QVERIFY2(c.contains("ATUALIZA_ITEM_PEDIDO:11") && c.contains("ATUALIZA_ITEM_PEDIDO:21"), qPrintable(c));
    }

    void cancellationLeavesSourceLinesAlone() {
        TransferenciaCaixas t(*f->m_db);
        t.transfere(selecao(t, 1001, {101}), ponta(1001), ponta(1002), true);
        QCOMPARE(linhaDaCaixa(101), QStringLiteral("21"));
        const QString c = chamadas();
        QVERIFY2(!c.contains("ATUALIZA_ITEM_PEDIDO:11"), qPrintable(c));
        QVERIFY2(c.contains("ATUALIZA_ITEM_PEDIDO:21"), qPrintable(c));
    }

    void refusedProductStaysAndNoControlRow() {
        TransferenciaCaixas t(*f->m_db);
        const auto sel = selecao(t, 1001, {101, 103});
        const auto r = t.transfere(sel, ponta(1001), ponta(1002), false);
        QCOMPARE(r.caixasMovidas, QStringList({"CX101"}));
        QCOMPARE(r.produtosRecusados, QStringList({sel.at(1).produto}));
        // The refused entry is the box's product label, with its zero-padded code and description.
        QVERIFY2(sel.at(1).produto.contains("00000030 - Costela"), qPrintable(sel.at(1).produto));
        QVERIFY(r.mensagemRecusados().startsWith(QStringLiteral(
            "Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.")));
        QCOMPARE(linhaDaCaixa(101), QStringLiteral("21"));
        QCOMPARE(linhaDaCaixa(103), QStringLiteral("12"));
        // The moved box keeps its control row (else the move could not be undone); the refused one gets none.
        QCOMPARE(controles(), QStringLiteral("CX101|1001|1002|OPERADOR"));
    }

    void compositionTarget_data() {
        QTest::addColumn<int>("caixa");
        QTest::newRow("child of the line's product") << 101;
        QTest::newRow("child of a child") << 104;
    }
    void compositionTarget() {
        QFETCH(int, caixa);
        TransferenciaCaixas t(*f->m_db);
        const auto r = t.transfere(selecao(t, 1001, {caixa}), ponta(1001), ponta(1005), false);
        QCOMPARE(r.caixasMovidas.size(), 1);
        QCOMPARE(linhaDaCaixa(caixa), QStringLiteral("51"));
    }

    // The target line limits the match to that line's product. No other line of 1002 is tried, so
    // the box is refused.
    void chosenTargetLineLimitsTheMatch() {
        TransferenciaCaixas t(*f->m_db);
        // Line 22 carries product 20; a box of product 10 has no place on it.
        const auto r = t.transfere(selecao(t, 1001, {101}), ponta(1001), ponta(1002, LadoPedido::Local, 22), false);
        QVERIFY(r.caixasMovidas.isEmpty());
        QCOMPARE(r.produtosRecusados.size(), 1);
        QCOMPARE(linhaDaCaixa(101), QStringLiteral("11"));
    }

    // Moving a box back along the same pair of orders deletes its control row instead of writing a
    // second one.
    void movingBackUndoesTheControlRow() {
        TransferenciaCaixas t(*f->m_db);
        t.transfere(selecao(t, 1001, {101}), ponta(1001), ponta(1002), false);
        QCOMPARE(controles(), QStringLiteral("CX101|1001|1002|OPERADOR"));
        // The box is listed again under order 1002 so the reverse move starts from its current
        // line, 21.
        QList<CaixaPedido> volta;
        for (const auto& c : t.caixas(1002, 0, LadoPedido::Local))
            if (c.idItemPedidoLote == 101) volta << c;
        QCOMPARE(volta.size(), 1);
        const auto r = t.transfere(volta, ponta(1002), ponta(1001), false);
        QCOMPARE(r.caixasMovidas, QStringList({"CX101"}));
        QCOMPARE(linhaDaCaixa(101), QStringLiteral("11"));
        QCOMPARE(controles(), QString());
    }

    // A control row for CX900 is written with the given origin and destination. Undoing the move
    // 1001→1002 deletes it when the row records that pair in either direction, and keeps it for
    // any other pair.
    void estornaControleEtiqueta_data() {
        QTest::addColumn<qint64>("origemGravada");
        QTest::addColumn<qint64>("destinoGravado");
        QTest::addColumn<bool>("esperado");
        QTest::newRow("reverse of the recorded move") << qint64(1002) << qint64(1001) << true;
        QTest::newRow("the same move") << qint64(1001) << qint64(1002) << true;
        QTest::newRow("another move") << qint64(1005) << qint64(1002) << false;
    }
    void estornaControleEtiqueta() {
        QFETCH(qint64, origemGravada);
        QFETCH(qint64, destinoGravado);
        QFETCH(bool, esperado);
        // Positional insert: id, box, origin, destination, time, user.
        f->m_tdb.exec(QStringLiteral("INSERT INTO brexa_ven.controle_etiqueta VALUES (900, 'CX900', %1, %2, now(), 'operador')")
                          .arg(origemGravada).arg(destinoGravado));
        TransferenciaCaixas t(*f->m_db);
        QCOMPARE(t.EstornaControleEtiqueta(QStringLiteral("CX900"), 1001, 1002), esperado);
        // "0" means the undo deleted the row; "1" means it left it.
        QCOMPARE(valor("SELECT count(*) FROM brexa_ven.controle_etiqueta"), esperado ? QStringLiteral("0") : QStringLiteral("1"));
    }

    // Each row names the routine that pkg_item_pedido_lote_falha makes fail.
    void failingRoutineLeavesEverythingAsItWas_data() {
        QTest::addColumn<QString>("rotina");
        QTest::newRow("order line update") << QStringLiteral("ATUALIZA_ITEM_PEDIDO");
        QTest::newRow("consistency update") << QStringLiteral("ATUALIZA_CONSIST_ITEM_RECEPCAO");
    }
    void failingRoutineLeavesEverythingAsItWas() {
        QFETCH(QString, rotina);
        // The fault row is written before the snapshot, so the snapshot already includes it.
        f->m_tdb.exec(QStringLiteral("INSERT INTO brexa_ven.pkg_item_pedido_lote_falha VALUES ('%1')").arg(rotina));
        const QString antes = retrato();
        TransferenciaCaixas t(*f->m_db);
        const auto sel = selecao(t, 1001, {101, 102});
        const QString erro = erroDaTransferencia(t, sel, 1002);
        // The error names the routine that failed.
        QVERIFY2(erro.contains(rotina + QStringLiteral(" falhou")), qPrintable(erro));
        // The boxes, control rows, consistency rows, lines and call log are all as they were
        // before the call.
        QCOMPARE(retrato(), antes);
        // The session goes on: a later move works.
        f->m_tdb.exec(QStringLiteral("DELETE FROM brexa_ven.pkg_item_pedido_lote_falha"));
        // The first selection is still valid because nothing moved. With the fault row gone, both
        // boxes move.
        QCOMPARE(t.transfere(sel, ponta(1001), ponta(1002), false).caixasMovidas.size(), 2);
    }

    // The trigger ends the caller's own backend on the first control-row insert. pg_sleep holds
    // that insert until the termination ends the session.
    void connectionEndedMidTransferChangesNothing() {
        // The clerk's session is ended by the server while the control rows are being written.
        f->m_tdb.exec("CREATE FUNCTION brexa_ven.encerra_sessao() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$\n"
                      "BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); PERFORM pg_sleep(1); RETURN NEW; END $$;\n"
                      "CREATE TRIGGER encerra_sessao BEFORE INSERT ON brexa_ven.controle_etiqueta\n"
                      "  FOR EACH ROW EXECUTE FUNCTION brexa_ven.encerra_sessao();");
        // The snapshot is taken on the fixture's connection, which the trigger does not end.
        const QString antes = retrato();
        TransferenciaCaixas t(*f->m_db);
        const auto sel = selecao(t, 1001, {101, 102});
        const QString erro = erroDaTransferencia(t, sel, 1002);
        QVERIFY(!erro.isEmpty());
        QCOMPARE(retrato(), antes);
    }

    // A second clerk on another connection lists the same box before the first one moves it.
    void twoClerksMoveTheSameBoxOnce() {
        PGconn* c2 = f->m_tdb.connect(QStringLiteral("operador2"));
        brexa::db::Database db2;
        db2.bind(c2);
        TransferenciaCaixas t1(*f->m_db);
        TransferenciaCaixas t2(db2);
        const auto sel1 = selecao(t1, 1001, {101});
        const auto sel2 = selecao(t2, 1001, {101});
        const auto r1 = t1.transfere(sel1, ponta(1001), ponta(1002), false);
        QCOMPARE(r1.caixasMovidas, QStringList({"CX101"}));
        ResultadoTransferencia r2;
        QString erro;
        try {
            // This tries to move box 101 to order 1005 after it has already gone to 1002.
            r2 = t2.transfere(sel2, ponta(1001), ponta(1005), false);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        // Two outcomes pass: an exception whose text names CX101, or a result that reports CX101
        // in caixasDeOutro. In both, nothing moves.
        QVERIFY2(erro.isEmpty() || erro.contains("CX101"), qPrintable(erro));
        QVERIFY(r2.caixasMovidas.isEmpty());
        QVERIFY(!erro.isEmpty() || r2.caixasDeOutro == QStringList({"CX101"}));
        QCOMPARE(linhaDaCaixa(101), QStringLiteral("21"));
        QCOMPARE(controles(), QStringLiteral("CX101|1001|1002|OPERADOR"));
        // The second connection is closed after db2's last use.
        PQfinish(c2);
    }

    // The reader login can list the boxes, but the transfer must fail with no row changed.
    void readerLoginChangesNothing() {
        PGconn* c = f->m_tdb.connect(QStringLiteral("leitor"));
        brexa::db::Database db;
        db.bind(c);
        TransferenciaCaixas t(db);
        const QString antes = retrato();
        const auto sel = selecao(t, 1001, {101, 102});
        QCOMPARE(sel.size(), 2);
        QVERIFY(!erroDaTransferencia(t, sel, 1002).isEmpty());
        QCOMPARE(retrato(), antes);
        PQfinish(c);
    }

    // Expected lookup results. An open order is found on either side. An invoiced origin ('F') is
    // found only when cancelling. A cancelled origin ('C') is found. An invoiced or cancelled
    // destination is never found, and neither is an unknown number. An empty customer means "not
    // found".
    void localizaPedido_data() {
        QTest::addColumn<qint64>("pedido");
        QTest::addColumn<bool>("destino");
        QTest::addColumn<bool>("cancelamento");
        QTest::addColumn<QString>("cliente");
        QTest::newRow("open origin") << qint64(1001) << false << false << "Frigorifico Um";
        QTest::newRow("invoiced origin") << qint64(1003) << false << false << "";
        QTest::newRow("invoiced origin, cancellation") << qint64(1003) << false << true << "Frigorifico Um";
        QTest::newRow("cancelled origin") << qint64(1004) << false << false << "Frigorifico Um";
        QTest::newRow("invoiced destination") << qint64(1003) << true << true << "";
        QTest::newRow("cancelled destination") << qint64(1004) << true << false << "";
        QTest::newRow("open destination") << qint64(1002) << true << false << "Mercado Dois";
        QTest::newRow("nowhere") << qint64(9999) << false << false << "";
    }
    void localizaPedido() {
        QFETCH(qint64, pedido);
        QFETCH(bool, destino);
        QFETCH(bool, cancelamento);
        QFETCH(QString, cliente);
        TransferenciaCaixas t(*f->m_db);
        const auto p = t.localizaPedido(pedido, destino, cancelamento);
        // The lookup's optional is empty exactly when no customer is expected.
        QCOMPARE(p.has_value(), !cliente.isEmpty());
        if (p) {
            QCOMPARE(p->razaoSocial, cliente);
            QCOMPARE(p->lado, LadoPedido::Local);
        }
    }

    void boxListColumns() {
        TransferenciaCaixas t(*f->m_db);
        const auto l = t.caixas(1001, 10, LadoPedido::Local);
        QStringList caixas;
        for (const auto& c : l) caixas << c.numeroCaixa;
        caixas.sort();
        // Product filter is on the line's product: line 11 carries all three boxes.
        QCOMPARE(caixas, QStringList({"CX101", "CX102", "CX104"}));
        for (const auto& c : l)
            if (c.idItemPedidoLote == 101) {
                // The label starts with a space and an eight-digit code. The weight is shown with
                // three decimals.
                QCOMPARE(c.produto, QStringLiteral(" 00000010 - Picanha"));
                QCOMPARE(c.peso.toString(), QStringLiteral("10.500"));
                QCOMPARE(c.dataProducao, QDate(2018, 11, 4));
                QCOMPARE(c.produtoPedido, qint64(10));
                QCOMPARE(c.produtoExpedido, qint64(10));
            }
        // The lookup is expected to be empty for both orders, including 1005, whose line carries
        // the compound product 40.
        QCOMPARE(t.produtoCompostoOuSimilar(1001, LadoPedido::Local), QString());
        QCOMPARE(t.produtoCompostoOuSimilar(1005, LadoPedido::Local).isEmpty(), true);
    }

    void localToMasterGivesANewKey() {
        m_master->exec(
            "INSERT INTO brexa_ven.pedido (sequencial_pedido, numero_pedido, situacao, sequencial_categoria_pedido) VALUES (2001, 2001, 'A', 2);\n"
            "INSERT INTO brexa_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (31, 2001, 10);\n");
        TransferenciaCaixas t(*f->m_db);
        const auto r = t.transfere(selecao(t, 1001, {101}), ponta(1001), ponta(2001, LadoPedido::Remoto), false);
        // The master rows are removed before the assertions, so a failing QCOMPARE leaves master
        // clean for later tests.
        m_master->exec("DELETE FROM brexa_ven.item_pedido WHERE sequencial_pedido = 2001");
        m_master->exec("DELETE FROM brexa_ven.pedido WHERE sequencial_pedido = 2001");
        // The first field is 't' when master gave the box a different id than the local 101.
        const QString noMaster = m_master->value(
            "SELECT concat_ws('|', id_item_pedido_lote <> 101, sequencial_item_pedido, peso, liberado, usuario_criacao) "
            "FROM brexa_ven.item_pedido_lote WHERE numero_caixa = 'CX101'");
        m_master->exec("DELETE FROM brexa_ven.item_pedido_lote WHERE numero_caixa = 'CX101'");
        QCOMPARE(r.caixasMovidas, QStringList({"CX101"}));
        QCOMPARE(linhaDaCaixa(101), QString());
        QCOMPARE(noMaster, QStringLiteral("t|31|10.500|1|OPERADOR"));
        QCOMPARE(controles(), QStringLiteral("CX101|1001|2001|OPERADOR"));
    }

    // A failing line routine on master must leave both master and the local database as they were.
    void masterFailureLeavesBothSidesUnchanged() {
        m_master->exec(
            "INSERT INTO brexa_ven.pedido (sequencial_pedido, numero_pedido, situacao, sequencial_categoria_pedido) VALUES (2002, 2002, 'A', 2);\n"
            "INSERT INTO brexa_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (32, 2002, 10);\n"
            "INSERT INTO brexa_ven.pkg_item_pedido_lote_falha VALUES ('ATUALIZA_ITEM_PEDIDO');\n");
        const QString antes = retrato();
        TransferenciaCaixas t(*f->m_db);
        QString erro;
        try {
            t.transfere(selecao(t, 1001, {101}), ponta(1001), ponta(2002, LadoPedido::Remoto), false);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        // The master rows are read and deleted before any assertion, so a failure leaves master
        // clean.
        const QString noMaster = m_master->value("SELECT count(*) FROM brexa_ven.item_pedido_lote WHERE numero_caixa = 'CX101'");
        m_master->exec("DELETE FROM brexa_ven.pkg_item_pedido_lote_falha");
        m_master->exec("DELETE FROM brexa_ven.item_pedido_lote WHERE numero_caixa = 'CX101'");
        m_master->exec("DELETE FROM brexa_ven.item_pedido WHERE sequencial_pedido = 2002");
        m_master->exec("DELETE FROM brexa_ven.pedido WHERE sequencial_pedido = 2002");
        QVERIFY2(erro.contains("ATUALIZA_ITEM_PEDIDO falhou"), qPrintable(erro));
        QCOMPARE(noMaster, QStringLiteral("0"));
        QCOMPARE(retrato(), antes);
    }

    // Expected arrows. Origin→destination needs both orders open and rows in the origin.
    // Destination→origin needs both open and rows in the destination.
    void arrowStates_data() {
        QTest::addColumn<bool>("origemAberta");
        QTest::addColumn<int>("linhasOrigem");
        QTest::addColumn<bool>("destinoAberta");
        QTest::addColumn<int>("linhasDestino");
        QTest::addColumn<bool>("paraDestino");
        QTest::addColumn<bool>("paraOrigem");
        QTest::newRow("both closed") << false << 0 << false << 0 << false << false;
        QTest::newRow("origin with rows, destination closed") << true << 3 << false << 0 << false << false;
        QTest::newRow("origin with rows, destination empty") << true << 3 << true << 0 << true << false;
        QTest::newRow("origin empty, destination with rows") << true << 0 << true << 2 << false << true;
        QTest::newRow("origin closed, destination with rows") << false << 0 << true << 2 << false << false;
        QTest::newRow("both with rows") << true << 1 << true << 1 << true << true;
    }
    void arrowStates() {
        QFETCH(bool, origemAberta);
        QFETCH(int, linhasOrigem);
        QFETCH(bool, destinoAberta);
        QFETCH(int, linhasDestino);
        QFETCH(bool, paraDestino);
        QFETCH(bool, paraOrigem);
        const EstadoSetas e = EstadoDasSetas(origemAberta, linhasOrigem, destinoAberta, linhasDestino);
        QCOMPARE(e.origemDestino, paraDestino);
        QCOMPARE(e.destinoOrigem, paraOrigem);
    }

    // A product is dropped only when it repeats the last entry. Costela, Costela, Alcatra, Costela
    // gives three entries, because the last Costela follows Alcatra.
    void refusedProductsListedOncePerRun() {
        QStringList l;
        for (const char* p : {" 00000030 - Costela", " 00000030 - Costela", " 00000020 - Alcatra", " 00000030 - Costela"})
            AcrescentaRecusado(l, QString::fromUtf8(p));
        QCOMPARE(l, QStringList({" 00000030 - Costela", " 00000020 - Alcatra", " 00000030 - Costela"}));
    }
};

QTEST_MAIN(TstExternoTransferencia)
#include "tst_externo_transferencia.moc"
