// The invoice form's due dates as payable titles: a title added for the invoice, stored at once
// or when the clerk saves it, changed and deleted through the title browser used unseen.
#include "boundfixture.h"
#include "notas_fixture.h"
#include "quandoabrir.h"

#include "TF_NotasEntrada.h"
#include "TF_NotasEntradaDetalhe.h"
#include "TF_Titulo_Pagar_Detalhe.h"
#include "TelasNotaEntrada.h"
#include "VencimentosNotaEntrada.h"

#include "dialogs/RecordingMessages.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include <QToolButton>
#include <QtTest>

#include <memory>

using brexa::MsgDlgBtn;
using brexa::payables::TF_Titulo_Pagar_Detalhe;

namespace {
const char* const kTitulosNota = R"SQL(
INSERT INTO brexa_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DUP', 'Duplicata');
INSERT INTO brexa_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, 'OPERADOR');
INSERT INTO brexa_rh.funcionario (username, visualizar_titulo_pagar) VALUES ('OPERADOR', 1)
  ON CONFLICT (username) DO UPDATE SET visualizar_titulo_pagar = 1;
INSERT INTO brexa_fin.parametros (codigo_empresa, codigo_empresa_local_tit_pagar) VALUES (1, 1)
  ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE brexa_fis.empresa SET codigo_indice = 1;
SELECT setval('brexa_fin.sq_titulo_pagar', 500);
)SQL";
// Types text into a line edit the way a clerk would: it takes focus, selects everything, and a
// Backspace clears the old text before the new keys arrive. If the edit has a field link, the
// result is whether that link accepted the value on leaving the field (tryExit). An edit without a
// link always counts as accepted.
bool digita(QLineEdit* e, const QString& texto) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, texto);
    auto* link = brexa::widgets::FieldLink::of(e);
    return link ? link->tryExit() : true;
}
} // namespace

// Each test opens invoice 1 from the invoice browser and drives the form's due-date title action,
// with a recording message service answering its questions. init creates a new fixture and a new
// service for each test row. cleanup ends the message scope before it releases the fixture.
class TstTitulosVencimentos : public QObject {
    Q_OBJECT
    std::unique_ptr<BoundFixture> m_f;
    std::shared_ptr<brexa::RecordingMessageService> m_msgs;
    std::unique_ptr<brexa::ScopedMessageService> m_escopo;

    // Runs a query on the test database and returns its single value as text.
    QString banco(const QString& sql) const { return m_f->m_tdb.value(sql); }

    // The invoice form on invoice 1, `passo` while it is up.
    void abreNota(const std::function<void(brexa::invoices::TF_NotasEntradaDetalhe*)>& passo) {
        // The browser is filtered by date and run. Locating invoice 1 makes it the current row, so
        // B_Altera opens the detail form on it.
        brexa::invoices::TF_NotasEntrada nav;
        nav.show();
        nav.AdrockDateTimeEdit1->setDate(QDate(2024, 3, 10));
        nav.AdrockDateTimeEdit2->setDate(QDate(2024, 3, 13));
        nav.b_executa->click();
        QVERIFY(nav.Q_Nota_Entrada->locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 1));
        bool abriu = false;
        // quandoAbrir hands the callback the detail form that B_Altera opens. abriu proves the
        // callback ran; without it, a form that never opened would pass silently.
        quandoAbrir<brexa::invoices::TF_NotasEntradaDetalhe>([&](brexa::invoices::TF_NotasEntradaDetalhe* f) {
            abriu = true;
            passo(f);
            // The invoice form's own close question, answered after the step's questions.
            m_msgs->answer(MsgDlgBtn::No);
            f->B_Sair->click();
        });
        nav.B_Altera->click();
        QVERIFY(abriu);
    }

private slots:
    // When no opener is registered, AbreNotaEntradaDetalhe is used so B_Altera can open the form.
    // The vencimentoTitulo action that every test calls must exist.
    void initTestCase() {
        auto& telas = brexa::invoices::telasNotaEntrada();
        if (!telas.notaEntradaDetalhe) telas.notaEntradaDetalhe = brexa::invoices::AbreNotaEntradaDetalhe;
        QVERIFY(brexa::invoices::telasNotaEntradaDetalhe().vencimentoTitulo);
    }
    // The shared invoice fixture and kTitulosNota are bound together. A new recording service is
    // installed for the scope, so answers queued in one row never reach the next.
    void init() {
        m_f = std::make_unique<BoundFixture>();
        m_f->bindAfter(QString::fromUtf8(brexa::teste::kFixture) + QString::fromUtf8(kTitulosNota));
        m_msgs = std::make_shared<brexa::RecordingMessageService>();
        m_escopo = std::make_unique<brexa::ScopedMessageService>(m_msgs);
    }
    // The message scope is ended before the fixture is released, the reverse of the order init
    // sets them up.
    void cleanup() {
        m_escopo.reset();
        m_f->release();
        m_f.reset();
    }

    // `esperado` is "count|origin|species|bank number" of the invoice's titles, as built by the
    // query in adiciona. When there is no title, coalesce leaves just the count, "0". With
    // automatic insert on, the title is stored even though its editor is closed. With it off, only
    // B_Grava stores it.
    void adiciona_data() {
        QTest::addColumn<int>("automatico");
        QTest::addColumn<bool>("grava");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("automatic insert on, editor closed") << 1 << false << QStringLiteral("1|M|1|.");
        QTest::newRow("automatic insert off, saved") << 0 << true << QStringLiteral("1|M|1|.");
        QTest::newRow("automatic insert off, left") << 0 << false << QStringLiteral("0");
    }
    void adiciona() {
        QFETCH(int, automatico);
        QFETCH(bool, grava);
        QFETCH(QString, esperado);
        // Sets the configuration flag that decides whether adding a title stores it before its
        // editor is shown.
        m_f->m_tdb.exec(QStringLiteral("UPDATE brexa.config_brexa SET insere_titulo_automatico_nf = %1").arg(automatico));
        abreNota([&](brexa::invoices::TF_NotasEntradaDetalhe* nota) {
            bool editor = false;
            // The title editor opened by the action must have its origin choice disabled. Saving
            // must close the editor; if it stays open, the recorded message texts explain why.
            // Leaving queues No for the editor's close question.
            quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
                editor = true;
                QVERIFY(!f->RG_Origem->isEnabled());
                if (grava) {
                    f->B_Grava->click();
                    QVERIFY2(!f->isVisible(), qPrintable(m_msgs->texts().join(u'|')));
                } else {
                    m_msgs->answer(MsgDlgBtn::No);
                    f->B_Sair->click();
                }
            });
            // Operation 0 adds a title for the due date at index 0. modificaExclui passes 1 to
            // change a title and 2 to delete it.
            brexa::invoices::telasNotaEntradaDetalhe().vencimentoTitulo(*nota, 0);
            QVERIFY(editor);
        });
        // The query runs after both forms are closed, so it sees only what was stored. For
        // example, one title with origin M, species 1 and bank number '.' gives "1|M|1|.".
        const QString linha = banco(QStringLiteral(
            "SELECT count(*) || coalesce('|' || max(origem) || '|' || max(sequencial_especie_titulo) || '|' || "
            "max(numero_titulo_banco), '') FROM brexa_fin.titulo_pagar WHERE sequencial_nota_entrada = 1"));
        QCOMPARE(linha, esperado);
    }

    // A due date's title changed or deleted through the browser used unseen.
    void modificaExclui_data() {
        QTest::addColumn<int>("operacao");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("esperado"); // titles of the invoice | their bank numbers | titles left
        QTest::newRow("changed") << 1 << QStringLiteral("M") << QStringLiteral("1|NOVO|1");
        QTest::newRow("deleted") << 2 << QStringLiteral("M") << QStringLiteral("0||0");
    }
    void modificaExclui() {
        QFETCH(int, operacao);
        QFETCH(QString, origem);
        QFETCH(QString, esperado);
        // Automatic insert is on, so the first call stores the title while its editor is merely
        // closed with B_Sair.
        m_f->m_tdb.exec(QStringLiteral("UPDATE brexa.config_brexa SET insere_titulo_automatico_nf = 1"));
        abreNota([&](brexa::invoices::TF_NotasEntradaDetalhe* nota) {
            quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) { f->B_Sair->click(); });
            brexa::invoices::telasNotaEntradaDetalhe().vencimentoTitulo(*nota, 0);
            // The stored title's origin is forced to the row's value. Q_Titulo_Pagar is then
            // closed and reopened so the form's list holds the row as stored.
            m_f->m_tdb.exec(QStringLiteral("UPDATE brexa_fin.titulo_pagar SET origem = '%1' WHERE "
                                           "sequencial_nota_entrada = 1").arg(origem));
            nota->Q_Titulo_Pagar->close();
            nota->Q_Titulo_Pagar->open();
            bool editor = false;
            // DBEdit11 is enabled and made writable, then NOVO is typed into it and saved. The
            // editor must close, or the recorded texts are shown.
            quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
                editor = true;
                f->DBEdit11->setEnabled(true);
                f->DBEdit11->setReadOnly(false);
                QVERIFY(digita(f->DBEdit11, QStringLiteral("NOVO")));
                f->B_Grava->click();
                QVERIFY2(!f->isVisible(), qPrintable(m_msgs->texts().join(u'|')));
            });
            // Yes is queued for the question the action asks before it acts. With operation 2 the
            // editor must never open, as the next check shows.
            m_msgs->answer(MsgDlgBtn::Yes);
            brexa::invoices::telasNotaEntradaDetalhe().vencimentoTitulo(*nota, operacao);
            QCOMPARE(editor, operacao == 1);
        });
        // Counting only keys above 500, which the sequence set in kTitulosNota hands out, gives
        // three parts: the invoice's titles, their highest bank number, and all titles created
        // here. A change gives "1|NOVO|1"; a delete gives "0||0", because coalesce turns the
        // missing maximum into an empty string.
        QCOMPARE(banco(QStringLiteral(
                     "SELECT count(*) FILTER (WHERE sequencial_nota_entrada = 1) || '|' || coalesce(max(numero_titulo_banco) "
                     "FILTER (WHERE sequencial_nota_entrada = 1), '') || '|' || count(*) FROM brexa_fin.titulo_pagar "
                     "WHERE sequencial_titulo_pagar > 500")),
                 esperado);
    }
};

// QTEST_MAIN gives the test a full application object, which the forms and widgets need.
QTEST_MAIN(TstTitulosVencimentos)
#include "tst_titulos_vencimentos.moc"
