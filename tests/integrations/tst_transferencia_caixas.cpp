// Shipped boxes moved between sales orders on the stand-in database and its master database
// (the link MASTER, a second copy of the template reached through postgres_fdw): local moves with
// compositions and refused products, the control rows and their undoing, a move across the link
// with a new key, a failing routine leaving both sides as they were, and a box another clerk
// moved first; the transfer screen over it: its fields' messages, its arrows and the entries of
// the invoice cancellation.
#include "TF_ExportacaoProdutosExpedidos.h"
#include "TransferenciaCaixas.h"

#include "boundfixture.h"
#include "pesquisa/Pesquisas.h"
#include "pesquisa/TF_PesquisaGlobal2.h"
#include "quandoabrir.h"
#include "db/query.h"
#include "dialogs/RecordingMessages.h"
#include "widgets/NumEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <QtTest>

namespace bi = brexa::integrations;

namespace tsttransf {

// Products 10 and 20 plainly; 30 a kit whose component 31 holds 20 (a component of a component);
// 40 in no destination line. Origin 101 (local) holds boxes C1, C2 (10), C3 (20), C4 (40) and C5
// (10); destination 102 (local) lines of 10 and of the kit; order 103 invoiced, 104 cancelled.
const char* const kFixture = R"SQL(
INSERT INTO brexa_fin.cliente (codigo_cliente, razao_social) VALUES (10, 'Atacado Ação'), (11, 'Mercado Sul');
INSERT INTO brexa_ven.produto (sequencial_produto, descricao) VALUES
  (10, 'PICANHA'), (20, 'ALCATRA'), (30, 'KIT CHURRASCO'), (31, 'MIX GRELHA'), (40, 'COSTELA');
INSERT INTO brexa_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_item) VALUES (1, 30, 31), (2, 31, 20);
INSERT INTO brexa_ven.categoria_pedido (id_categoria_pedido, sequencial_categoria_pedido, gera_consistencia_entrada)
  VALUES (7, 7, 1);
INSERT INTO brexa_ven.pedido (sequencial_pedido, codigo_cliente, situacao, sequencial_categoria_pedido) VALUES
  (101, 10, 'A', 7), (102, 11, 'A', NULL), (103, 10, 'F', NULL), (104, 11, 'C', NULL);
INSERT INTO brexa_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES
  (1011, 101, 10), (1012, 101, 20), (1013, 101, 40), (1021, 102, 10), (1022, 102, 30), (1031, 103, 10);
INSERT INTO brexa_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto,
  peso, quantidade, data_producao, id_lote) VALUES
  (1, 1011, 'C1', 10, 9999999999.999, 1, DATE '2018-11-04', 77), (2, 1011, 'C2', 10, 12.5, 1, DATE '2018-11-03', 77),
  (3, 1012, 'C3', 20, 8.25, 1, NULL, 78), (4, 1013, 'C4', 40, 20, 1, NULL, 79), (5, 1011, 'C5', 10, 11, 1, NULL, 77);
INSERT INTO brexa_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, numero_caixa, sequencial_pedido)
  VALUES (1, 'C1', 101), (2, 'C4', 101);
INSERT INTO brexa_pcp.lote_producao_caixa (id_lote_producao_caixa, numero_caixa, codigo_sif, sif_item_tabela)
  VALUES (1, 'C1', 1234, NULL), (2, 'C1', 1234, 4321), (3, 'C3', 555, NULL);
)SQL";

// The master's order 5001 with a line of product 10.
const char* const kFixtureMaster = R"SQL(
INSERT INTO brexa_fin.cliente (codigo_cliente, razao_social) VALUES (20, 'Filial Norte');
INSERT INTO brexa_ven.produto (sequencial_produto, descricao) VALUES (10, 'PICANHA');
INSERT INTO brexa_ven.pedido (sequencial_pedido, codigo_cliente, situacao) VALUES (5001, 20, 'A');
INSERT INTO brexa_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (50011, 5001, 10);
)SQL";

} // namespace tsttransf

// Each test runs against a fresh pair of databases: the local fixture and a separate master
// database. The local database reaches the master through the foreign server named master. Most
// tests call the transfer logic directly; the tela tests drive the screen and record its messages
// instead of showing dialogs.
class TstTransferenciaCaixas : public QObject {
    Q_OBJECT
    std::unique_ptr<BoundFixture> m_f;
    // The second database, rebuilt in every init and dropped in cleanup. The local side only sees
    // it once init points the foreign server's dbname at this database's generated name.
    std::unique_ptr<brexa::test::TestDatabase> m_master;

    // Both helpers return one value as text, so booleans come back as "t", counts as digits and
    // empty aggregates as an empty string. They read the databases through the test handles, not
    // through the connection the code under test uses.
    QString local(const QString& sql) { return m_f->m_tdb.value(sql); }
    QString master(const QString& sql) { return m_master->value(sql); }
    // A new transfer object over the fixture's bound connection on each call. Tests that need one
    // object across several moves keep it in a local variable.
    bi::TransferenciaCaixas transf() { return bi::TransferenciaCaixas(*m_f->m_db); }
    // Keeps only the listed boxes, in the order caixas() returned them. A move can then be limited
    // to some boxes while keeping every field caixas() filled.
    QList<bi::CaixaPedido> so(const QList<bi::CaixaPedido>& caixas, const QStringList& numeros) {
        QList<bi::CaixaPedido> r;
        for (const auto& c : caixas)
            if (numeros.contains(c.numeroCaixa)) r << c;
        return r;
    }

private slots:
    // Order matters here. The master must exist and hold its orders before the server option names
    // it. The local fixture is loaded last, so everything bound sees both sides ready.
    void init() {
        m_master = std::make_unique<brexa::test::TestDatabase>();
        m_master->exec(QString::fromUtf8(tsttransf::kFixtureMaster));
        m_f = std::make_unique<BoundFixture>();
        // Without this the link would keep its template dbname, and every remote lookup and move
        // would reach the wrong database.
        m_f->m_tdb.exec(QStringLiteral("ALTER SERVER master OPTIONS (SET dbname '%1')").arg(m_master->name()));
        m_f->bindAfter(QString::fromUtf8(tsttransf::kFixture));
    }
    // The m_f check covers an init that threw before the fixture was created. The fixture is
    // released before both databases are dropped.
    void cleanup() {
        if (m_f) m_f->release();
        m_f.reset();
        m_master.reset();
    }

    // Each row pairs a statement with the text expected for the remote side; the local side must
    // come back unchanged. Remote prefixes sales and finance schemas and pkg_ package calls with
    // master_. brexa_pcp is left alone, and names already carrying master_ are not prefixed twice.
    void sqlDoLado_data() {
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("remoto");
        QTest::newRow("tabela") << "SELECT 1 FROM brexa_ven.pedido" << "SELECT 1 FROM master_brexa_ven.pedido";
        QTest::newRow("pacote e replicacao")
            << "CALL pkg_item_pedido_lote.atualiza_item_pedido(1); CALL pkg_rpl.enable_replication_mode()"
            << "CALL master_pkg_item_pedido_lote.atualiza_item_pedido(1); CALL master_pkg_rpl.enable_replication_mode()";
        QTest::newRow("lotes ficam locais") << "brexa_pcp.lote_producao_caixa JOIN brexa_fin.cliente"
                                            << "brexa_pcp.lote_producao_caixa JOIN master_brexa_fin.cliente";
        QTest::newRow("ja remoto") << "master_brexa_ven.pedido" << "master_brexa_ven.pedido";
    }
    void sqlDoLado() {
        QFETCH(QString, local);
        QFETCH(QString, remoto);
        QCOMPARE(bi::SqlDoLado(local, bi::LadoPedido::Local), local);
        QCOMPARE(bi::SqlDoLado(local, bi::LadoPedido::Remoto), remoto);
    }

    // AcrescentaRecusado skips a value equal to the last entry only, so A,A,B,A becomes A,B,A
    // rather than A,B. The EstadoDasSetas cases read its arguments as an open flag and a row count
    // for the origin, then the same for the destination. An arrow is on only when both lists are
    // open and its source list has rows.
    void regrasPuras() {
        QStringList r;
        for (const char* p : {"A", "A", "B", "A"}) bi::AcrescentaRecusado(r, QString::fromLatin1(p));
        QCOMPARE(r, (QStringList{"A", "B", "A"}));
        const auto e = bi::EstadoDasSetas(true, 2, true, 0);
        QVERIFY(e.origemDestino);
        QVERIFY(!e.destinoOrigem);
        QVERIFY(!bi::EstadoDasSetas(true, 2, false, 0).origemDestino);
        QVERIFY(!bi::EstadoDasSetas(false, 0, true, 3).destinoOrigem);
        QVERIFY(bi::EstadoDasSetas(true, 0, true, 3).destinoOrigem);
    }

    // localizaPedido takes the order, whether it is wanted as destination, and whether
    // cancellation mode is on. The remote order 5001 is found here when asked as a destination,
    // and its customer comes from the master.
    void localizaPedidosEItens() {
        auto t = transf();
        auto p = t.localizaPedido(101, false, false);
        QVERIFY(p);
        QCOMPARE(p->lado, bi::LadoPedido::Local);
        QCOMPARE(p->razaoSocial, QStringLiteral("Atacado Ação"));
        p = t.localizaPedido(5001, true, false);
        QVERIFY(p);
        QCOMPARE(p->lado, bi::LadoPedido::Remoto);
        QCOMPARE(p->razaoSocial, QStringLiteral("Filial Norte"));
        QVERIFY(!t.localizaPedido(103, false, false));   // invoiced origin
        QVERIFY(t.localizaPedido(103, false, true));     // ... in cancellation mode
        QVERIFY(!t.localizaPedido(103, true, true));     // never as destination
        // A cancelled order is refused only as destination; as origin it is still found.
        QVERIFY(!t.localizaPedido(104, true, false));    // cancelled destination
        QVERIFY(t.localizaPedido(104, false, false));
        QVERIFY(!t.localizaPedido(999, false, false));
        // localizaItem finds the order's line of the given product. Order 101 has no line of
        // product 30, so that lookup fails.
        auto i = t.localizaItem(101, 20, false);
        QVERIFY(i);
        QCOMPARE(i->sequencialItemPedido, 1012);
        QCOMPARE(i->descricao, QStringLiteral("ALCATRA"));
        i = t.localizaItem(5001, 10, true);
        QVERIFY(i);
        QCOMPARE(i->lado, bi::LadoPedido::Remoto);
        QCOMPARE(i->sequencialItemPedido, 50011);
        // Product 0 on a destination gives a placeholder line even when the order has no lines; on
        // an origin the same call gives nothing.
        i = t.localizaItem(104, 0, true); // a destination without lines
        QVERIFY(i);
        QCOMPARE(i->descricao, QStringLiteral("<Todos>"));
        QVERIFY(!t.localizaItem(104, 0, false));
        QVERIFY(!t.localizaItem(101, 30, false));
        // Empty until a line's product is flagged romaneio_composicao. It then reports "composto"
        // for 102 through its kit line. A grupo_produto row naming 40 as the replaced product
        // makes 101, which has a line of 40, report "similar".
        QCOMPARE(t.produtoCompostoOuSimilar(102, bi::LadoPedido::Local), QString());
        m_f->m_tdb.exec(QStringLiteral("UPDATE brexa_ven.produto SET romaneio_composicao = 1 WHERE sequencial_produto = 30"));
        QCOMPARE(t.produtoCompostoOuSimilar(102, bi::LadoPedido::Local), QStringLiteral("composto"));
        m_f->m_tdb.exec(QStringLiteral("INSERT INTO brexa_ven.grupo_produto (id_grupo_produto, sequencial_produto, "
                                       "produto_substituido) VALUES (1, 99, 40)"));
        QCOMPARE(t.produtoCompostoOuSimilar(101, bi::LadoPedido::Local), QStringLiteral("similar"));
    }

    // Product 0 lists every box of the order, sorted by box number, so at(2) is C3. The product
    // text is a leading space, the code zero-padded to eight digits, " - " and the description.
    void listaDeCaixas() {
        const auto caixas = transf().caixas(101, 0, bi::LadoPedido::Local);
        QCOMPARE(caixas.size(), 5);
        const auto& c1 = caixas.first();
        QCOMPARE(c1.numeroCaixa, QStringLiteral("C1"));
        QCOMPARE(c1.produto, QStringLiteral(" 00000010 - PICANHA"));
        // The weight keeps all thirteen digits as text.
        QCOMPARE(c1.peso.toString(), QStringLiteral("9999999999.999"));
        QCOMPARE(c1.dataProducao, QDate(2018, 11, 4));
        // C1 has two rows in lote_producao_caixa, and 4321 is expected from the one with
        // sif_item_tabela set. C3's only row has a null there, so its codigo_sif 555 is shown.
        QCOMPARE(c1.codigoSif, QStringLiteral("4321"));
        QCOMPARE(caixas.at(2).codigoSif, QStringLiteral("555"));
        QCOMPARE(transf().caixas(101, 20, bi::LadoPedido::Local).size(), 1);
    }

    // Every box of the origin to the destination: PICANHA to its line, ALCATRA into the kit's line
    // through the component of a component, COSTELA refused and left; the lines updated, the
    // consistency of the moved box gone, a control row per moved box. Moving one back undoes its
    // row instead of writing a second.
    void transfereLocalComRecusa() {
        // The third member of each order argument is a target line; 0 lets each box find its line
        // by product.
        auto t = transf();
        const auto caixas = t.caixas(101, 0, bi::LadoPedido::Local);
        const auto r = t.transfere(caixas, {101, bi::LadoPedido::Local, 0}, {102, bi::LadoPedido::Local, 0}, false);
        QCOMPARE(r.caixasMovidas, (QStringList{"C1", "C2", "C3", "C5"}));
        QVERIFY(r.caixasDeOutro.isEmpty());
        QCOMPARE(r.mensagemRecusados(),
                 QStringLiteral("Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser "
                                "transferidos.\r 00000040 - COSTELA"));
        QCOMPARE(local("SELECT string_agg(numero_caixa || ':' || sequencial_item_pedido, ',' ORDER BY numero_caixa) "
                       "FROM brexa_ven.item_pedido_lote"),
                 QStringLiteral("C1:1021,C2:1021,C3:1022,C4:1013,C5:1021"));
        // Both destination lines are flagged expedido once they hold boxes.
        QCOMPARE(local("SELECT string_agg(sequencial_item_pedido::text || '=' || expedido, ',' ORDER BY 1) "
                       "FROM brexa_ven.item_pedido WHERE sequencial_pedido = 102"),
                 QStringLiteral("1021=1,1022=1"));
        // C1's consistency row goes with its box; C4's stays because C4 did not move.
        QCOMPARE(local("SELECT string_agg(numero_caixa, ',' ORDER BY numero_caixa) FROM brexa_ven.consistencia_item_recepcao"),
                 QStringLiteral("C4"));
        QCOMPARE(local("SELECT string_agg(rotina || ':' || argumento, ',' ORDER BY id) FROM "
                       "brexa_ven.pkg_item_pedido_lote_chamada WHERE rotina = 'ATUALIZA_ITEM_PEDIDO'"),
                 QStringLiteral("ATUALIZA_ITEM_PEDIDO:1011,ATUALIZA_ITEM_PEDIDO:1012,ATUALIZA_ITEM_PEDIDO:1021,"
                                "ATUALIZA_ITEM_PEDIDO:1022"));
        QCOMPARE(local("SELECT string_agg(numero_caixa || ':' || sequencial_pedido_origem || '>' || "
                       "sequencial_pedido_destino || ':' || usuario_transferencia, ',' ORDER BY numero_caixa) "
                       "FROM brexa_ven.controle_etiqueta"),
                 QStringLiteral("C1:101>102:OPERADOR,C2:101>102:OPERADOR,C3:101>102:OPERADOR,C5:101>102:OPERADOR"));
        // The same weight exact on the line it reached.
        QCOMPARE(local("SELECT quantidade FROM brexa_ven.item_pedido WHERE sequencial_item_pedido = 1021"),
                 QStringLiteral("10000000023.499"));

        const auto volta = t.transfere(so(t.caixas(102, 10, bi::LadoPedido::Local), {"C1"}),
                                       {102, bi::LadoPedido::Local, 0}, {101, bi::LadoPedido::Local, 1011}, false);
        QCOMPARE(volta.caixasMovidas, QStringList{"C1"});
        QCOMPARE(local("SELECT sequencial_item_pedido FROM brexa_ven.item_pedido_lote WHERE numero_caixa = 'C1'"),
                 QStringLiteral("1011"));
        QCOMPARE(local("SELECT count(*) FROM brexa_ven.controle_etiqueta WHERE numero_caixa = 'C1'"), QStringLiteral("0"));
        QCOMPARE(local("SELECT count(*) FROM brexa_ven.controle_etiqueta"), QStringLiteral("3"));
    }

    // Across the link: the box gets the master's key and line, the local row goes, both sides'
    // replication switches were on for the copy, the master's line is updated.
    void transfereParaOMaster() {
        // A local box moved to a remote order: the row is copied to the master and then deleted
        // locally.
        auto t = transf();
        const auto r = t.transfere(so(t.caixas(101, 10, bi::LadoPedido::Local), {"C1"}), {101, bi::LadoPedido::Local, 0},
                                   {5001, bi::LadoPedido::Remoto, 0}, false);
        QCOMPARE(r.caixasMovidas, QStringList{"C1"});
        QCOMPARE(local("SELECT count(*) FROM brexa_ven.item_pedido_lote WHERE numero_caixa = 'C1'"), QStringLiteral("0"));
        // The copy must get a key from the master side, not the local id 1 it had.
        QCOMPARE(master("SELECT id_item_pedido_lote >= 900000 AND id_item_pedido_lote <> 1 FROM brexa_ven.item_pedido_lote "
                        "WHERE numero_caixa = 'C1'"),
                 QStringLiteral("t"));
        // Line, weight, date and lot come over unchanged. The copy is marked liberado with the
        // operator as creator, and sequencial_conta_corrente is left null.
        QCOMPARE(master("SELECT sequencial_item_pedido || ';' || peso || ';' || data_producao || ';' || id_lote || ';' || "
                        "liberado || ';' || usuario_criacao || ';' || coalesce(sequencial_conta_corrente::text, 'null') "
                        "FROM brexa_ven.item_pedido_lote WHERE numero_caixa = 'C1'"),
                 QStringLiteral("50011;9999999999.999;2018-11-04;77;1;OPERADOR;null"));
        QCOMPARE(master("SELECT expedido || ';' || quantidade FROM brexa_ven.item_pedido WHERE sequencial_item_pedido = 50011"),
                 QStringLiteral("1;9999999999.999"));
        QCOMPARE(master("SELECT string_agg(rotina || ':' || argumento, ',' ORDER BY id) FROM brexa_ven.pkg_item_pedido_lote_chamada"),
                 QStringLiteral("ATUALIZA_ITEM_PEDIDO:50011"));
        // The control row stays in the local database even though the destination is remote.
        QCOMPARE(local("SELECT sequencial_pedido_origem || '>' || sequencial_pedido_destino FROM brexa_ven.controle_etiqueta"),
                 QStringLiteral("101>5001"));
        // And back again, a remote move to a local order.
        const auto volta = t.transfere(t.caixas(5001, 0, bi::LadoPedido::Remoto), {5001, bi::LadoPedido::Remoto, 0},
                                       {101, bi::LadoPedido::Local, 1011}, false);
        QCOMPARE(volta.caixasMovidas, QStringList{"C1"});
        QCOMPARE(master("SELECT count(*) FROM brexa_ven.item_pedido_lote"), QStringLiteral("0"));
        QCOMPARE(local("SELECT sequencial_item_pedido || ';' || peso FROM brexa_ven.item_pedido_lote WHERE numero_caixa = 'C1'"),
                 QStringLiteral("1011;9999999999.999"));
        QCOMPARE(local("SELECT count(*) FROM brexa_ven.controle_etiqueta"), QStringLiteral("0"));
    }

    // A routine of the master failing after the copy: neither side changed, the database's
    // message raised.
    void falhaDesfazOsDoisLados() {
        // A row naming the routine in this table makes the master's ATUALIZA_ITEM_PEDIDO fail
        // after the boxes are copied.
        m_master->exec(QStringLiteral("INSERT INTO brexa_ven.pkg_item_pedido_lote_falha VALUES ('ATUALIZA_ITEM_PEDIDO')"));
        auto t = transf();
        QString erro;
        try {
            t.transfere(so(t.caixas(101, 10, bi::LadoPedido::Local), {"C1", "C2"}), {101, bi::LadoPedido::Local, 0},
                        {5001, bi::LadoPedido::Remoto, 0}, false);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        // The database's own message must reach the caller inside the exception text.
        QVERIFY2(erro.contains(QStringLiteral("ATUALIZA_ITEM_PEDIDO falhou")), qPrintable(erro));
        // C1, C2 and C5 are all still on 1011, so nothing was deleted locally even though the copy
        // had happened.
        QCOMPARE(local("SELECT count(*) FROM brexa_ven.item_pedido_lote WHERE sequencial_item_pedido = 1011"),
                 QStringLiteral("3"));
        QCOMPARE(master("SELECT count(*) FROM brexa_ven.item_pedido_lote"), QStringLiteral("0"));
        QCOMPARE(local("SELECT count(*) FROM brexa_ven.controle_etiqueta"), QStringLiteral("0"));
        QCOMPARE(local("SELECT count(*) FROM brexa_ven.consistencia_item_recepcao"), QStringLiteral("2"));
        // The failure must also leave no transaction open on the connection, or later work would
        // run inside it.
        QVERIFY(!m_f->m_db->inTransaction());
    }

    // Two clerks with the same list on separate connections: each box moves once; the second is
    // told which boxes another clerk took.
    void doisEscrivaes() {
        // A second connection to the same local database, wrapped in its own Database. The two
        // objects then work like two clerks in separate sessions.
        PGconn* outra = m_f->m_tdb.connect();
        brexa::db::Database segundo(QStringLiteral("Segundo"));
        segundo.bind(outra);
        bi::TransferenciaCaixas a(*m_f->m_db), b(segundo);
        // Both clerks hold the same list, read before either move.
        const auto lista = so(a.caixas(101, 10, bi::LadoPedido::Local), {"C1", "C2"});
        QCOMPARE(a.transfere(lista, {101, bi::LadoPedido::Local, 0}, {102, bi::LadoPedido::Local, 0}, false).caixasMovidas,
                 (QStringList{"C1", "C2"}));
        // The second clerk's stale list aims at the master. Both boxes have already left 101, so
        // none is copied and each is named in caixasDeOutro.
        const auto r = b.transfere(lista, {101, bi::LadoPedido::Local, 0}, {5001, bi::LadoPedido::Remoto, 0}, false);
        QVERIFY(r.caixasMovidas.isEmpty());
        QCOMPARE(r.caixasDeOutro, (QStringList{"C1", "C2"}));
        QCOMPARE(master("SELECT count(*) FROM brexa_ven.item_pedido_lote"), QStringLiteral("0"));
        // Only the first clerk's two control rows exist.
        QCOMPARE(local("SELECT count(*) FROM brexa_ven.controle_etiqueta"), QStringLiteral("2"));
        // The Database is unbound before the connection is finished, so it never holds a closed
        // handle.
        segundo.unbind();
        PQfinish(outra);
    }

    // A login that may only read: the move is refused by the server, nothing changes.
    void leitorRecusado() {
        // A connection logged in as the leitor role, which the server lets read but not write.
        PGconn* leitor = m_f->m_tdb.connect(QStringLiteral("leitor"));
        brexa::db::Database so_le(QStringLiteral("Leitor"));
        so_le.bind(leitor);
        bi::TransferenciaCaixas t(so_le);
        // Reading the boxes works; the move itself must throw.
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 t.transfere(t.caixas(101, 10, bi::LadoPedido::Local), {101, bi::LadoPedido::Local, 0},
                                             {102, bi::LadoPedido::Local, 0}, false));
        QCOMPARE(local("SELECT count(*) FROM brexa_ven.item_pedido_lote WHERE sequencial_item_pedido = 1011"),
                 QStringLiteral("3"));
        so_le.unbind();
        PQfinish(leitor);
    }
    // The screen's fields on leaving: the customer or product shown, or the refusal the clerk sees.
    void telaCampos_data() {
        // preparo is SQL run before the screen opens. -1 skips a field. rotulos is the origin,
        // origin item and destination labels joined by "|". A destination never checked keeps "-",
        // while a refused destination is cleared to empty.
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<int>("origem");
        QTest::addColumn<int>("itemOrigem");
        QTest::addColumn<int>("destino");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("rotulos");
        QTest::newRow("local e remoto") << QString() << 101 << 20 << 5001 << QString()
                                        << "Atacado Ação|ALCATRA|Filial Norte";
        QTest::newRow("origem inexistente") << QString() << 999 << -1 << -1 << "Pedido Inexistente ou já Faturado!"
                                            << "||-";
        QTest::newRow("origem faturada") << QString() << 103 << -1 << -1 << "Pedido Inexistente ou já Faturado!" << "||-";
        QTest::newRow("destino cancelado") << QString() << 101 << -1 << 104
                                           << "Pedido Inexistente, Cancelado ou já Faturado!" << "Atacado Ação||";
        QTest::newRow("origem igual ao destino") << QString() << 101 << -1 << 101
                                                 << "Pedido de Origem e Destino iguais, verifique!"
                                                 << "Atacado Ação||Atacado Ação";
        QTest::newRow("item inexistente") << QString() << 101 << 30 << -1 << "Item Pedido inexistente!" << "Atacado Ação||-";
        // Item 0 means all lines. The whole order is refused when any origin product is composite
        // or similar, and the clerk must pick one item.
        QTest::newRow("todos com composto")
            << "UPDATE brexa_ven.produto SET romaneio_composicao = 1 WHERE sequencial_produto = 20" << 101 << 0 << -1
            << "O Pedido Origem possui itens com produto composto! É necessário transferir item a item!"
            << "Atacado Ação||-";
        QTest::newRow("todos com similar")
            << "INSERT INTO brexa_ven.grupo_produto (id_grupo_produto, sequencial_produto, produto_substituido) "
               "VALUES (1, 40, 99)"
            << 101 << 0 << -1 << "O Pedido Origem possui itens com produto similar! É necessário transferir item a item!"
            << "Atacado Ação||-";
    }
    // Each field's exit check runs only if the previous one passed. ok must be false exactly when
    // one message is recorded, and that message must be the expected one.
    void telaCampos() {
        QFETCH(QString, preparo);
        QFETCH(int, origem);
        QFETCH(int, itemOrigem);
        QFETCH(int, destino);
        QFETCH(QString, mensagem);
        QFETCH(QString, rotulos);
        if (!preparo.isEmpty()) m_f->m_tdb.exec(preparo);
        auto mensagens = std::make_shared<brexa::RecordingMessageService>();
        brexa::ScopedMessageService escopo(mensagens);
        bi::TF_ExportacaoProdutosExpedidos f(*m_f->m_db);
        f.nedtPedOrigem->setValue(double(origem));
        bool ok = f.nedtPedOrigemExit();
        if (ok && itemOrigem >= 0) {
            f.Edt_ItemOrigem->setValue(double(itemOrigem));
            ok = f.Edt_ItemOrigemExit();
        }
        if (ok && destino >= 0) {
            f.nedtPedDestino->setValue(double(destino));
            ok = f.nedtPedDestinoExit();
        }
        QCOMPARE(ok, mensagem.isEmpty());
        QCOMPARE(mensagens->texts(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(QStringList({f.lblPedidoOrigem->text(), f.lb_ItemOrigem->text(), f.lblPedidoDestino->text()})
                     .join(QLatin1Char('|')),
                 rotulos);
    }

    // The arrows follow the lists: off until both are open, then each way only from a list with
    // rows; ">>" asks, and on "yes" moves every box of the origin, the refused product named.
    void telaSetas() {
        auto mensagens = std::make_shared<brexa::RecordingMessageService>();
        brexa::ScopedMessageService escopo(mensagens);
        bi::TF_ExportacaoProdutosExpedidos f(*m_f->m_db);
        // Four digits for ">", ">>", "<" and "<<", in that order.
        const auto estado = [&f] {
            return QStringList{f.btnOrigemDestino->isEnabled() ? "1" : "0", f.btnOrigemDestinoTodos->isEnabled() ? "1" : "0",
                               f.btnDestinoOrigem->isEnabled() ? "1" : "0", f.btnDestinoOrigemTodos->isEnabled() ? "1" : "0"}
                .join(QString());
        };
        f.show();
        QCOMPARE(estado(), QStringLiteral("0000"));
        f.nedtPedOrigem->setValue(101.0);
        QVERIFY(f.nedtPedOrigemExit());
        // The item field is left at 0, so its exit loads every box of the origin into the list.
        QVERIFY(f.Edt_ItemOrigemExit());
        QCOMPARE(f.grdOrigem->rowCount(), 5);
        QCOMPARE(f.grdOrigem->item(0, 3)->text(), QStringLiteral("10.000.000.000,0"));
        QCOMPARE(estado(), QStringLiteral("0000")); // the destination list is not open yet
        f.nedtPedDestino->setValue(102.0);
        QVERIFY(f.nedtPedDestinoExit());
        QVERIFY(f.Edt_ItemDestinoExit());
        // Both lists are open; only the forward arrows are on because 102 has no boxes yet.
        QCOMPARE(estado(), QStringLiteral("1100"));

        f.btnOrigemDestinoTodos->click(); // "no": nothing moves
        QCOMPARE(f.caixasOrigem().size(), 5);
        // The recorded dialog answers Yes from here on.
        mensagens->answer(brexa::MsgDlgBtn::Yes);
        f.btnOrigemDestinoTodos->click();
        // The question appears once for each click; the refusal of COSTELA follows the second.
        QCOMPARE(mensagens->texts(),
                 (QStringList{"Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?",
                              "Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?",
                              "Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser "
                              "transferidos.\r 00000040 - COSTELA"}));
        QCOMPARE(mensagens->records().first().caption, QStringLiteral(".:: Confirmação ::."));
        // The origin keeps only C4 and the destination shows the four moved boxes; the lists are
        // reloaded after the move.
        QCOMPARE(f.grdOrigem->rowCount(), 1);
        QCOMPARE(f.grdDestino->rowCount(), 4);
        QCOMPARE(local("SELECT string_agg(numero_caixa, ',' ORDER BY numero_caixa) FROM brexa_ven.item_pedido_lote l "
                       "JOIN brexa_ven.item_pedido ip USING (sequencial_item_pedido) WHERE ip.sequencial_pedido = 102"),
                 QStringLiteral("C1,C2,C3,C5"));
        QCOMPARE(estado(), QStringLiteral("1111"));

        // One box back with "<": only the selected row moves.
        mensagens->clear();
        f.grdDestino->selectRow(1);
        mensagens->answer(brexa::MsgDlgBtn::Yes);
        f.btnDestinoOrigem->click();
        QCOMPARE(mensagens->texts(), QStringList{"Deseja transferir as caixas selecionadas e atualizar as quantidades dos "
                                                 "itens de pedido origem/destino ?"});
        QCOMPARE(local("SELECT sequencial_item_pedido FROM brexa_ven.item_pedido_lote WHERE numero_caixa = 'C2'"),
                 QStringLiteral("1011"));
        QCOMPARE(f.grdDestino->rowCount(), 3);
        f.close();
    }

    // The cancellation's entry moves everything at once without asking and reports the origin
    // emptied; the undo entry brings every box back without showing the screen.
    void telaEntradas() {
        // Without C4 nothing is refused, so the cancellation's move can empty the origin.
        m_f->m_tdb.exec(QStringLiteral("DELETE FROM brexa_ven.item_pedido_lote WHERE numero_caixa = 'C4'"));
        auto mensagens = std::make_shared<brexa::RecordingMessageService>();
        brexa::ScopedMessageService escopo(mensagens);
        {
            bi::TF_ExportacaoProdutosExpedidos f(*m_f->m_db);
            // SetarPedidoOrigemDestino opens the screen. Queuing close lets the call return once
            // it processes events.
            QTimer::singleShot(0, &f, [&f] { f.close(); });
            // The move runs without a question; afterwards the origin field and the "all" arrow
            // are off.
            QVERIFY(f.SetarPedidoOrigemDestino(101, 102));
            QVERIFY(!f.btnOrigemDestinoTodos->isEnabled());
            QVERIFY(!f.nedtPedOrigem->isEnabled());
        }
        QVERIFY(mensagens->texts().isEmpty());
        QCOMPARE(local("SELECT count(*) FROM brexa_ven.item_pedido_lote l JOIN brexa_ven.item_pedido ip "
                       "USING (sequencial_item_pedido) WHERE ip.sequencial_pedido = 102"),
                 QStringLiteral("4"));
        QCOMPARE(local("SELECT count(*) FROM brexa_ven.controle_etiqueta"), QStringLiteral("4"));
        {
            bi::TF_ExportacaoProdutosExpedidos f(*m_f->m_db);
            // The undo entry finds the boxes by their control rows and moves each back, without
            // showing the screen or a message.
            QVERIFY(f.DesfazerTransferenciaPedidoOrigemDestino(101, 102));
            QVERIFY(!f.isVisible());
        }
        QVERIFY2(mensagens->texts().isEmpty(), qPrintable(mensagens->texts().join(QLatin1Char('\n'))));
        // Each box is back on its first line and every control row is gone.
        QCOMPARE(local("SELECT string_agg(numero_caixa || ':' || sequencial_item_pedido, ',' ORDER BY numero_caixa) "
                       "FROM brexa_ven.item_pedido_lote"),
                 QStringLiteral("C1:1011,C2:1011,C3:1012,C5:1011"));
        QCOMPARE(local("SELECT count(*) FROM brexa_ven.controle_etiqueta"), QStringLiteral("0"));
        // Either number 0: nothing to undo.
        bi::TF_ExportacaoProdutosExpedidos f(*m_f->m_db);
        // With either number 0 the entry returns true at once.
        QVERIFY(f.DesfazerTransferenciaPedidoOrigemDestino(0, 102));
    }

    // Each search lists its columns and rows (the typed word bound), puts the chosen value in its
    // field and runs the field's check; a cancelled search changes nothing. In cancellation mode
    // the origin search lists invoiced orders too.
    void telaPesquisas_data() {
        // botao names the search button and f3 presses F3 in its field instead. palavra is typed
        // into the search before listing. linhas lists first-column values, sorted. escolha 0
        // leaves the search without choosing. resultado holds the eight field values and labels,
        // followed by any messages.
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("f3");
        QTest::addColumn<bool>("cancelamento");
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<QString>("colunas");
        QTest::addColumn<QString>("linhas");
        QTest::addColumn<int>("escolha");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("pedido origem") << "btnPsqPedOrigem" << false << false << QString()
                                       << "Pedido|Nr. Pedido|Data Emissão|Cliente" << "101,102,104" << 102
                                       << "102|0|Mercado Sul||0|0|-|";
        QTest::newRow("pedido origem, F3, palavra") << "btnPsqPedOrigem" << true << false << "104"
                                                    << "Pedido|Nr. Pedido|Data Emissão|Cliente" << "104" << 104
                                                    << "104|0|Mercado Sul||0|0|-|";
        // 9999 matches no order, so the list is empty and every field keeps 0 and its "-" label.
        QTest::newRow("pedido origem cancelado") << "btnPsqPedOrigem" << false << false << "9999"
                                                 << "Pedido|Nr. Pedido|Data Emissão|Cliente" << "" << 0 << "0|0|-||0|0|-|";
        // In cancellation mode the list includes invoiced 103. The fields hold 103 and 102, filled
        // by the entry call, since nothing is chosen.
        QTest::newRow("origem no cancelamento") << "btnPsqPedOrigem" << false << true << QString()
                                                << "Pedido|Nr. Pedido|Data Emissão|Cliente" << "101,102,103,104" << 0
                                                << "103|0|Atacado Ação||102|0|Mercado Sul|";
        // Choosing the origin's own order fills the destination but its check refuses it; the
        // message is appended to the result.
        QTest::newRow("pedido destino") << "btnPsqPedDestino" << true << false << QString()
                                        << "Pedido|Data Emissão|Cliente" << "101,102,104" << 101
                                        << "101|0|Atacado Ação||101|0|Atacado Ação||Pedido de Origem e Destino iguais, verifique!";
        QTest::newRow("item origem") << "b_item_origem" << true << false << QString() << "Produto|Descrição"
                                     << "10,20,40" << 20 << "101|20|Atacado Ação|ALCATRA|0|0|-|";
        // The destination item search lists only 102's products, 10 and the kit 30.
        QTest::newRow("item destino") << "b_item_destino" << false << false << QString() << "Produto|Descrição"
                                      << "10,30" << 30 << "101|0|Atacado Ação||102|30|Mercado Sul|KIT CHURRASCO";
    }
    void telaPesquisas() {
        QFETCH(QString, botao);
        QFETCH(bool, f3);
        QFETCH(bool, cancelamento);
        QFETCH(QString, palavra);
        QFETCH(QString, colunas);
        QFETCH(QString, linhas);
        QFETCH(int, escolha);
        QFETCH(QString, resultado);
        brexa::framework::CriaPesquisaGlobal2(this);
        auto mensagens = std::make_shared<brexa::RecordingMessageService>();
        brexa::ScopedMessageService escopo(mensagens);
        bi::TF_ExportacaoProdutosExpedidos f(*m_f->m_db);
        QStringList vistas, vistos;
        // Runs when the search dialog opens. It records the columns and first-column values, then
        // leaves unless a value was chosen. Otherwise it walks the rows to the chosen one and
        // confirms, which puts the value into the field and runs its exit check.
        quandoAbrir<brexa::framework::TF_PesquisaGlobal2>([&](brexa::framework::TF_PesquisaGlobal2* d) {
            if (!palavra.isEmpty()) {
                d->Word_Search->setText(palavra);
                d->B_Pesquisa->click();
            }
            brexa::db::DataSet& q = *d->Query;
            for (const brexa::db::Field* c : q.fieldList()) vistas << c->fieldName();
            QList<int> valores;
            for (int r = 0; r < q.recordCount(); ++r) valores << q.valueAt(r, *q.fieldList().first()).toInt();
            std::sort(valores.begin(), valores.end());
            for (int v : valores) vistos << QString::number(v);
            if (escolha == 0) return; // left open: cancelled
            for (q.first(); !q.eof(); q.next())
                if (q.fieldList().first()->asInteger() == escolha) break;
            d->OK1->trigger();
        });
        // Opens the search under test either by its button or by F3 in the field the button
        // serves.
        const auto pesquisa = [&] {
            auto* b = f.findChild<QPushButton*>(botao);
            QVERIFY(b);
            if (!f3) return b->click();
            QWidget* campo = botao == "btnPsqPedOrigem"    ? static_cast<QWidget*>(f.nedtPedOrigem)
                             : botao == "btnPsqPedDestino" ? static_cast<QWidget*>(f.nedtPedDestino)
                             : botao == "b_item_origem"    ? static_cast<QWidget*>(f.Edt_ItemOrigem)
                                                           : static_cast<QWidget*>(f.Edt_ItemDestino);
            QTest::keyClick(campo, Qt::Key_F3);
        };
        if (cancelamento) {
            // A composed product keeps the screen open for item-by-item moves.
            m_f->m_tdb.exec(QStringLiteral("UPDATE brexa_ven.produto SET romaneio_composicao = 1 WHERE sequencial_produto = 10"));
            // The search and the close are queued to run while SetarPedidoOrigemDestino keeps the
            // screen open in cancellation mode.
            QTimer::singleShot(0, &f, [&] {
                pesquisa();
                f.close();
            });
            f.SetarPedidoOrigemDestino(103, 102);
        } else {
            // Item and destination searches need a checked origin first; the destination item
            // search also needs a checked destination.
            if (botao != "btnPsqPedOrigem") {
                f.nedtPedOrigem->setValue(101.0);
                QVERIFY(f.nedtPedOrigemExit());
            }
            if (botao == "b_item_destino") {
                f.nedtPedDestino->setValue(102.0);
                QVERIFY(f.nedtPedDestinoExit());
            }
            pesquisa();
        }
        QCOMPARE(vistas.join(QLatin1Char('|')), colunas);
        QCOMPARE(vistos.join(QLatin1Char(',')), linhas);
        // Numeric fields are compared as integers, with the fraction dropped.
        const auto n = [](const brexa::widgets::TNumEdit* e) { return QString::number(qint64(e->Value())); };
        // Messages are left out in cancellation mode, where the entry's own move may speak;
        // elsewhere they are appended after "|".
        QCOMPARE(QStringList({n(f.nedtPedOrigem), n(f.Edt_ItemOrigem), f.lblPedidoOrigem->text(), f.lb_ItemOrigem->text(),
                              n(f.nedtPedDestino), n(f.Edt_ItemDestino), f.lblPedidoDestino->text(), f.Lb_ItemDestino->text()})
                         .join(QLatin1Char('|')) +
                     (mensagens->texts().isEmpty() || cancelamento ? QString() : QLatin1Char('|') + mensagens->texts().join(QLatin1Char('|'))),
                 resultado);
    }

    // With a composed product the undo refuses while the destination still holds boxes.
    void telaDesfazComComposto() {
        // Marks product 20 composite before any undo is asked for.
        m_f->m_tdb.exec(QStringLiteral("UPDATE brexa_ven.produto SET romaneio_composicao = 1 WHERE sequencial_produto = 20"));
        auto mensagens = std::make_shared<brexa::RecordingMessageService>();
        brexa::ScopedMessageService escopo(mensagens);
        bi::TF_ExportacaoProdutosExpedidos f(*m_f->m_db);
        QVERIFY(f.DesfazerTransferenciaPedidoOrigemDestino(101, 5001)); // no local box on 5001
        m_f->m_tdb.exec(QStringLiteral("UPDATE brexa_ven.item_pedido_lote SET sequencial_item_pedido = 1021 "
                                       "WHERE numero_caixa = 'C1'"));
        bi::TF_ExportacaoProdutosExpedidos g(*m_f->m_db);
        // The undo must refuse with a single message that starts the cancellation's refusal, and
        // it leaves C1 where it is.
        QVERIFY(!g.DesfazerTransferenciaPedidoOrigemDestino(101, 102));
        QCOMPARE(mensagens->texts().size(), 1);
        QVERIFY(mensagens->texts().first().startsWith(QStringLiteral("Não é possível prosseguir com o Cancelamento")));
        QCOMPARE(local("SELECT sequencial_item_pedido FROM brexa_ven.item_pedido_lote WHERE numero_caixa = 'C1'"),
                 QStringLiteral("1021"));
    }
};

// QTEST_MAIN creates the application object the screens and widgets in these tests need.
QTEST_MAIN(TstTransferenciaCaixas)
#include "tst_transferencia_caixas.moc"
