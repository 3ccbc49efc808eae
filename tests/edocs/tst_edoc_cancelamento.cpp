// The cancellation dialog offscreen on the stand-in database, with a manager that keeps what the
// dialog hands back and a stand-in transfer screen that moves an order's shipped batches
// (ITEM_PEDIDO_LOTE): the justification alone, one document with reader items under either
// motive, several documents, a transfer undone on leaving and the dialog kept open when the undo
// fails.
#include "TF_eDocCancelamento.h"
#include "gerenciadorgravado.h"

#include "boundfixture.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "testdatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

#include <ctime>

using namespace brexa;
using namespace brexa::edoc_dialogs;
using brexa::edocs::DocumentoCancelamento;
using brexa::test::execOn;
using brexa::test::queryValue;

namespace {
PGconn* g_conexao = nullptr;
bool g_desfazFalha = false;

// Moves the origin order's batches to the destination order's first item, and back.
class TransferenciaGravada : public TransferenciaExpedicao {
public:
    // The dialog's transfer button lands here; origin and destination go to move in that order.
    bool SetarPedidoOrigemDestino(qint64 origem, qint64 destino) override { return move(origem, destino); }
    // Undo is the same move with the orders swapped. The short-circuit skips the update entirely
    // when g_desfazFalha is set, so the batches stay on the destination and the dialog sees a
    // failed undo.
    bool DesfazerTransferenciaPedidoOrigemDestino(qint64 origem, qint64 destino) override {
        return !g_desfazFalha && move(destino, origem);
    }

private:
    // Every batch whose item belongs to order de is pointed at the lowest item number of order
    // para. Example move(100, 200): batches 1 and 2 on item 1001 go to item 2001; batch 3 on item
    // 1011 (order 101) stays, giving "1:2001,2:2001,3:1011".
    static bool move(qint64 de, qint64 para) {
        execOn(g_conexao, QStringLiteral("update brexa_ven.item_pedido_lote l set sequencial_item_pedido ="
                                         " (select min(sequencial_item_pedido) from brexa_ven.item_pedido"
                                         " where sequencial_pedido = %2) where l.sequencial_item_pedido in"
                                         " (select sequencial_item_pedido from brexa_ven.item_pedido"
                                         " where sequencial_pedido = %1)")
                                  .arg(de)
                                  .arg(para));
        // Success is reported unconditionally, so only g_desfazFalha can make the dialog see a
        // failure.
        return true;
    }
};

// It has 26 characters, clear of the 15-character minimum, so the tests that use it never stop on
// the justification.
const QString kJustificativa = QStringLiteral("Cliente desistiu da compra");

// The defaults, order 100 and invoice 500, match the seeded order with two batches and the invoice
// whose receptions are 900 (closed) and 901 (open). Passing 0 and 0 gives a row with no order or
// invoice. The company is fixed at 1, the only one seeded.
DocumentoCancelamento documento(qint64 id, const QString& numero, int leitor, qint64 pedido = 100,
                                qint64 nota = 500) {
    DocumentoCancelamento d;
    d.id_nota_fiscal = id;
    d.numero_documento = numero;
    d.sequencial_nota = nota;
    d.codigo_empresa = 1;
    d.sequencial_pedido = pedido;
    // A row with 0 here is left out of the dialog's list: in variosDocumentos three rows give
    // linhasListadas() == 2.
    d.qtd_itens_leitor = leitor;
    return d;
}
} // namespace

// The fixture's m_conn, m_tdb, bindAfter, release and guard come from BoundFixture. Each private
// slot runs as a Qt Test case, with init and cleanup around each one.
class TstEdocCancelamento : public QObject, BoundFixture {
    Q_OBJECT

    std::shared_ptr<RecordingMessageService> m_mensagens = std::make_shared<RecordingMessageService>();
    // Holds the what() text of each std::exception that reaches the handler. cleanup requires it
    // to be empty, so an exception fails the test that raised it.
    QStringList m_erros;

    QString valor(const QString& sql) { return queryValue(m_conn, sql); }
    // The tests expect false where the dialog stops on a message and true where the action goes
    // on. edtPedidoDestinoExit with the origin order shows a message and still returns true.
    bool roda(const std::function<void()>& h) { return guard(h); }
    // Snapshot of every batch as "id:item", ordered by id; the seeded state reads
    // "1:1001,2:1001,3:1011".
    QString lotes() {
        return valor("select string_agg(id_item_pedido_lote || ':' || sequencial_item_pedido, ','"
                     " order by id_item_pedido_lote) from brexa_ven.item_pedido_lote");
    }
    // Sets whether company 1 requires a reception on cancellation. init puts it back to 1 before
    // each test.
    void exige(int recepcao) {
        m_tdb.exec(QStringLiteral("update brexa_ven.parametros set exige_recepcao_cancelamento = %1 where"
                                  " codigo_empresa = 1")
                       .arg(recepcao));
    }

private slots:
    void initTestCase() {
        // Both the process and the PostgreSQL session are given the same zone, and tzset makes the
        // C library pick up TZ before any date is handled.
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        tzset();
        setMessageService(m_mensagens);
        // Each exception is rethrown here only to read its message into m_erros.
        setExceptionHandler([this](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                m_erros << QString::fromUtf8(x.what());
            }
        });
        // Seed: orders 100 and 101 are approved and hold the batches; 200 is approved and empty;
        // 300 has item 3002 whose product 5 is flagged as composition; 400 has situation 'F'.
        // Receptions 900 (closed) and 901 (open) belong to invoice 500 of order 100; 902 (closed)
        // belongs to invoice 501 of order 101.
        bindAfter(QStringLiteral(
            "insert into brexa_fis.empresa (codigo_empresa, razao_social) values (1, 'Frigorífico Modelo');\n"
            "insert into brexa_ven.parametros (codigo_empresa, exige_recepcao_cancelamento, realiza_recepcao_auto)\n"
            "  values (1, 1, 0) on conflict (codigo_empresa) do update set exige_recepcao_cancelamento = 1;\n"
            "insert into brexa_ven.entidade (id_entidade, codigo_entidade, fantasia) values\n"
            "  (801, 1, 'Um'), (802, 2, 'Dois'), (803, 3, 'Tres'), (804, 4, 'Quatro');\n"
            "insert into brexa_ven.romaneio (sequencial_romaneio, codigo_empresa, expedido) values (10, 1, 0);\n"
            "insert into brexa_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio,\n"
            "  codigo_cliente, data_emissao) values\n"
            "  (100, 1, 'A', 10, 1, '2018-11-04'), (101, 1, 'A', 10, 1, '2018-11-04'),\n"
            "  (200, 1, 'A', 10, 2, '2018-11-04'), (300, 1, 'A', 10, 3, '2018-11-04'),\n"
            "  (400, 1, 'F', 10, 4, '2018-11-04');\n"
            "insert into brexa_ven.produto (sequencial_produto, codigo_material, romaneio_composicao) values\n"
            "  (1, null, 0), (5, null, 1) on conflict (sequencial_produto) do update\n"
            "  set romaneio_composicao = excluded.romaneio_composicao;\n"
            "insert into brexa_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,\n"
            "  modo_embarque) values (1001, 100, 1, 'L'), (1011, 101, 1, 'L'), (2001, 200, 1, 'L'),\n"
            "  (3001, 300, 1, 'L'), (3002, 300, 5, 'L');\n"
            "insert into brexa_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto)\n"
            "  values (1, 1001, 1), (2, 1001, 1), (3, 1011, 1);\n"
            "insert into brexa_mat.nota_saida (sequencial_nota_saida, sequencial_pedido) values (500, 100), (501, 101);\n"
            "insert into brexa_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao,\n"
            "  data_recepcao, data_encerramento, sequencial_nota_saida) values\n"
            "  (900, 1, 'N', '2018-11-04', '2018-11-04', 500), (901, 1, 'N', '2018-11-04', null, 500),\n"
            "  (902, 1, 'N', '2018-11-04', '2018-11-04', 501);\n"
            "insert into brexa_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto) values\n"
            "  (9001, 900), (9011, 901), (9021, 902);\n"));
        g_conexao = m_conn;
        aberturaTransferenciaExpedicao() = [](QWidget*) { return std::make_unique<TransferenciaGravada>(); };
    }
    // Undoes the setup in reverse: the factory, then the binding, then the handler and the message
    // service.
    void cleanupTestCase() {
        aberturaTransferenciaExpedicao() = {};
        release();
        setExceptionHandler({});
        setMessageService(nullptr);
    }
    void init() {
        m_mensagens->clear();
        m_erros.clear();
        g_desfazFalha = false;
        exige(1);
        // Earlier tests move batches 1 and 2, and a confirmed transfer leaves them moved, so each
        // test starts from the seeded positions again.
        m_tdb.exec("update brexa_ven.item_pedido_lote set sequencial_item_pedido = 1001 where id_item_pedido_lote < 3;"
                   "update brexa_ven.item_pedido_lote set sequencial_item_pedido = 1011 where id_item_pedido_lote = 3");
    }
    void cleanup() { QCOMPARE(m_erros, QStringList()); }

    // Each statement is only prepared against the schema; nothing is opened or compared.
    void instrucoesPreparam() {
        db::Query q;
        for (const QString& sql :
             {TF_eDocCancelamento::SqlParametros(), TF_eDocCancelamento::SqlRecepcaoFisica(),
              TF_eDocCancelamento::SqlPedidoDestino(), TF_eDocCancelamento::SqlSimilares(),
              TF_eDocCancelamento::SqlComposicao()}) {
            q.setSQL(sql);
            q.prepare();
        }
    }

    // The searches of the current row: closed receptions of its invoice with items; approved
    // orders with a loading list and no shipped batch.
    void pesquisas() {
        GerenciadorGravado g;
        g.linhas = {documento(2, "124", 1)};
        TF_eDocCancelamento d(g);
        d.show();
        // Opens the query and joins its first column with commas, in the order the query returns
        // it.
        const auto coluna = [](const QString& sql) {
            db::Query q;
            q.setSQL(sql);
            q.open();
            QStringList r;
            for (; !q.eof(); q.next()) r << q.field(0).asString();
            return r.join(QLatin1Char(','));
        };
        // Only 900 qualifies: 901 has no closing date and 902 belongs to invoice 501.
        QCOMPARE(coluna(d.SQLPesquisaRecepcaoFisica()), QStringLiteral("900"));
        // 100 and 101 hold batches and 400 is not 'A', which leaves 300 and 200 in the order the
        // query returns them.
        QCOMPARE(coluna(d.SQLPesquisaPedidoDestino()), QStringLiteral("300,200"));
        d.close();
    }

    // The CT-e and MDF-e roads: only the justification; 14 characters refused, 15 accepted.
    void somenteJustificativa() {
        GerenciadorGravado g;
        // No rows are handed to the dialog, which takes the justification-only path.
        g.comLinhas = false;
        TF_eDocCancelamento d(g);
        d.imprime = 1;
        d.show();
        QVERIFY(!d.pnlMotivoCancelamento->isVisible());
        QVERIFY(!d.pnlDocumentosItensLeitor->isVisible());
        d.MemoJustificativaCancelamento->setPlainText(QString(14, QLatin1Char('j')));
        QVERIFY(!roda([&] { d.SpeedButton3Click(); }));
        QCOMPARE(m_mensagens->texts().last(), QStringLiteral("A justificativa deve conter mais de 15 caracteres!"));
        d.MemoJustificativaCancelamento->setPlainText(QString(15, QLatin1Char('j')));
        QVERIFY(roda([&] { d.SpeedButton3Click(); }));
        QVERIFY(!d.isVisible());
        QCOMPARE(g.dados.justificativa, QString(15, QLatin1Char('j')));
        QCOMPARE(g.dados.motivo, QStringLiteral("D"));
        QVERIFY(!g.dados.reimprimir); // utiliza_nfe = 1 forces no reprint
        // Neither a reception nor a destination order was entered, so both come back as zero.
        QCOMPARE(g.dados.idRecepcaoFisica, 0.0);
        QCOMPARE(g.dados.pedidoDestino, 0.0);
        QVERIFY(g.dados.cancelar);
    }

    // One document with reader items, "Desistência da Venda", a closed reception required.
    void umDocumentoDesistencia() {
        GerenciadorGravado g;
        // The first row has no reader items and no order, so only "124" counts and the dialog
        // treats this as a single document.
        g.linhas = {documento(1, "123", 0, 0, 0), documento(2, "124", 2)};
        g.utilizaNFe = 0;
        TF_eDocCancelamento d(g);
        d.imprime = 1;
        d.show();
        QVERIFY(d.pnlMotivoCancelamento->isVisible());
        QVERIFY(d.pnlRecepcaoFisica->isVisible());
        QVERIFY(d.edtRecepcaoFisica->isEnabled());
        QVERIFY(!d.pnlDocumentosItensLeitor->isVisible());
        d.MemoJustificativaCancelamento->setPlainText(kJustificativa);
        QVERIFY(!roda([&] { d.SpeedButton3Click(); }));
        QVERIFY(m_mensagens->texts().last().startsWith(
            QStringLiteral("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção")));
        // 901 exists for invoice 500 but has no closing date.
        d.edtRecepcaoFisica->setText(QStringLiteral("901"));
        QVERIFY(!roda([&] { d.edtRecepcaoFisicaExit(); }));
        QVERIFY(m_mensagens->texts().last().contains(QStringLiteral("não foi Encerrado")));
        // The letter o makes the text fail as an integer before any lookup.
        d.edtRecepcaoFisica->setText(QStringLiteral("9o1"));
        QVERIFY(!roda([&] { d.edtRecepcaoFisicaExit(); }));
        QVERIFY(m_mensagens->texts().last().contains(QStringLiteral("número inteiro")));
        // 900 is closed, belongs to invoice 500 and has an item.
        d.edtRecepcaoFisica->setText(QStringLiteral("900"));
        QVERIFY(roda([&] { d.edtRecepcaoFisicaExit(); }));
        QVERIFY(roda([&] { d.SpeedButton3Click(); }));
        QVERIFY(!d.isVisible());
        QCOMPARE(g.dados.motivo, QStringLiteral("D"));
        QVERIFY(g.dados.reimprimir);
        QCOMPARE(g.dados.idRecepcaoFisica, 900.0);
        QCOMPARE(g.dados.pedidoDestino, 0.0);
        QVERIFY(g.dados.cancelar);
    }

    // "Novo Faturamento": a destination order with a composition further down is refused; the
    // origin itself is refused; a good one transfers the boxes and is handed back.
    void umDocumentoNovoFaturamento() {
        GerenciadorGravado g;
        g.linhas = {documento(2, "124", 1)};
        TF_eDocCancelamento d(g);
        d.show();
        d.rdbNovoFaturamento->setChecked(true);
        // The handler is called directly after setChecked, so the fields switch as they would on a
        // click.
        d.rdbNovoFaturamentoClick();
        QVERIFY(d.edtPedidoDestino->isEnabled());
        QVERIFY(d.btnTranferenciaExpedicao->isVisible());
        // Order 300 holds item 3002, whose product is marked as composition.
        d.edtPedidoDestino->setText(QStringLiteral("300"));
        QVERIFY(!roda([&] { d.edtPedidoDestinoExit(); }));
        QVERIFY(m_mensagens->texts().last().startsWith(QStringLiteral("O Pedido de Destino informado possui itens de Composição")));
        // Order 400 has situation 'F', not approved.
        d.edtPedidoDestino->setText(QStringLiteral("400"));
        QVERIFY(!roda([&] { d.edtPedidoDestinoExit(); }));
        QVERIFY(m_mensagens->texts().last().contains(QStringLiteral("não está na situação de Aprovado")));
        // 100 is the row's own order. It is reported with a message, yet roda still returns true.
        d.edtPedidoDestino->setText(QStringLiteral("100"));
        QVERIFY(roda([&] { d.edtPedidoDestinoExit(); }));
        QCOMPARE(m_mensagens->texts().last(),
                 QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "));
        // 200 is approved, has a loading list and holds no batches, so it passes.
        d.edtPedidoDestino->setText(QStringLiteral("200"));
        QVERIFY(roda([&] { d.edtPedidoDestinoExit(); }));
        d.MemoJustificativaCancelamento->setPlainText(kJustificativa);
        // Not transferred yet: refused.
        QVERIFY(!roda([&] { d.SpeedButton3Click(); }));
        QVERIFY(m_mensagens->texts().last().startsWith(QStringLiteral("ATENÇÃO!\rNão é possível prosseguir")));
        QVERIFY(roda([&] { d.btnTranferenciaExpedicaoClick(); }));
        QVERIFY(d.ckbRealizaTransferencia->isChecked());
        // Only the origin's batches (1 and 2) move to 2001; batch 3 belongs to order 101.
        QCOMPARE(lotes(), QStringLiteral("1:2001,2:2001,3:1011"));
        QVERIFY(roda([&] { d.SpeedButton3Click(); }));
        QCOMPARE(g.dados.motivo, QStringLiteral("N"));
        QCOMPARE(g.dados.pedidoDestino, 200.0);
        QCOMPARE(g.dados.idRecepcaoFisica, 0.0);
        QVERIFY(g.dados.cancelar);
        // Confirmed: the transfer stays.
        QCOMPARE(lotes(), QStringLiteral("1:2001,2:2001,3:1011"));
    }

    // Several documents: a reception on every listed row; the manager reads them from the rows.
    void variosDocumentos() {
        GerenciadorGravado g;
        // "123" uses order 100 and invoice 500, "124" has no reader items, and "125" uses order
        // 101 and invoice 501, whose closed reception is 902.
        g.linhas = {documento(1, "123", 1), documento(2, "124", 0, 0, 0), documento(3, "125", 1, 101, 501)};
        TF_eDocCancelamento d(g);
        d.show();
        QVERIFY(d.vVariosDocumentosComLeitor);
        QVERIFY(d.pnlDocumentosItensLeitor->isVisible());
        // Only the two rows with reader items are listed.
        QCOMPARE(d.linhasListadas(), 2);
        d.MemoJustificativaCancelamento->setPlainText(kJustificativa);
        QVERIFY(!roda([&] { d.SpeedButton3Click(); }));
        QVERIFY(m_mensagens->texts().last().contains(QStringLiteral("Documento Nº 123,\r")));
        // Cell rows index the listed rows, so list row 1 below maps to g.linhas[2]; the unlisted
        // "124" is skipped.
        QVERIFY(roda([&] { d.confirmaCelula(0, QStringLiteral("900")); }));
        QVERIFY(!roda([&] { d.SpeedButton3Click(); }));
        QVERIFY(m_mensagens->texts().last().contains(QStringLiteral("Documento Nº 125,\r")));
        QVERIFY(roda([&] { d.confirmaCelula(1, QStringLiteral("902")); }));
        QVERIFY(roda([&] { d.SpeedButton3Click(); }));
        QCOMPARE(g.linhas[0].id_recepcao_produto.value_or(0), 900);
        QCOMPARE(g.linhas[2].id_recepcao_produto.value_or(0), 902);
        // The unlisted row never receives a reception.
        QVERIFY(!g.linhas[1].id_recepcao_produto);
        QVERIFY(g.dados.cancelar);
    }

    // Leaving after a transfer moves the boxes back; when that fails the dialog stays open.
    void sairDesfazTransferencia_data() {
        QTest::addColumn<bool>("falha");
        // One row where the undo succeeds and one where it fails.
        QTest::newRow("desfeita") << false;
        QTest::newRow("falha") << true;
    }
    void sairDesfazTransferencia() {
        QFETCH(bool, falha);
        GerenciadorGravado g;
        g.linhas = {documento(2, "124", 1)};
        TF_eDocCancelamento d(g);
        d.show();
        d.rdbNovoFaturamento->setChecked(true);
        d.rdbNovoFaturamentoClick();
        d.edtPedidoDestino->setText(QStringLiteral("200"));
        QVERIFY(roda([&] { d.edtPedidoDestinoExit(); }));
        QVERIFY(roda([&] { d.btnTranferenciaExpedicaoClick(); }));
        QCOMPARE(lotes(), QStringLiteral("1:2001,2:2001,3:1011"));
        // Set only after the transfer, so the transfer still goes through and only the undo fails.
        g_desfazFalha = falha;
        QVERIFY(roda([&] { d.B_SairClick(); }));
        QVERIFY(!g.dados.cancelar);
        QCOMPARE(d.isVisible(), falha);
        // A successful undo runs move(200, 100); the lowest item of order 100 is 1001, which
        // restores the seed.
        QCOMPARE(lotes(), falha ? QStringLiteral("1:2001,2:2001,3:1011") : QStringLiteral("1:1001,2:1001,3:1011"));
        // Cleared here as well as in init, so the close below runs with a working undo.
        g_desfazFalha = false;
        d.close();
        // close hides the dialog even when B_SairClick has kept it open.
        QVERIFY(!d.isVisible());
    }

    // Without the transfer screen the button says so and nothing moves.
    void semTelaDeTransferencia() {
        const AberturaTransferenciaExpedicao guardada = aberturaTransferenciaExpedicao();
        aberturaTransferenciaExpedicao() = {};
        GerenciadorGravado g;
        g.linhas = {documento(2, "124", 1)};
        TF_eDocCancelamento d(g);
        d.show();
        d.rdbNovoFaturamento->setChecked(true);
        d.rdbNovoFaturamentoClick();
        // The destination is typed but edtPedidoDestinoExit is never called; the button still
        // reports that the screen is unavailable.
        d.edtPedidoDestino->setText(QStringLiteral("200"));
        QVERIFY(roda([&] { d.btnTranferenciaExpedicaoClick(); }));
        QVERIFY(m_mensagens->texts().contains(
            QStringLiteral("A tela de transferência dos produtos expedidos não está disponível nesta versão.")));
        QVERIFY(!d.ckbRealizaTransferencia->isChecked());
        // With no screen, no batch moves.
        QCOMPARE(lotes(), QStringLiteral("1:1001,2:1001,3:1011"));
        aberturaTransferenciaExpedicao() = guardada;
        d.close();
    }
};

// Provides main, which builds the application object (QApplication for this widget test) before
// running every slot in declaration order.
QTEST_MAIN(TstEdocCancelamento)
#include "tst_edoc_cancelamento.moc"
