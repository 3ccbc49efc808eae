// Payment receipts: the layout a company prints, the payment date the queries take, the
// "referente" sentence, the memos of the receipt with the payment list and the closing sentence.
#include "boundfixture.h"
#include "quandoabrir.h"
#include "recibos_fixture.h"

#include "RecibosRegras.h"
#include "TF_Titulo_Pagar.h"
#include "TF_Titulo_Pagar_DataPagamento.h"

#include "dialogs/RecordingMessages.h"
#include "report/Output.h"
#include "report/Report.h"
#include "report/Viewer.h"
#include "reports/TF_Preview.h"
#include "widgets/dbgrid.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace brexa::payables;

namespace {

// Runs pdftotext with -layout, sending the text to stdout ("-") so nothing else is written to
// disk, and waits up to 60 s. If the process cannot start or does not finish in time, the function
// returns the marker "<sem resposta>" rather than an empty string, so a failed extraction is not
// mistaken for "nothing printed".
QString textoPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000)) return QStringLiteral("<sem resposta>");
    // Only stdout is read, decoded as UTF-8 so that accented words such as "Março" match. Anything
    // pdftotext writes to stderr is dropped.
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Runs of blanks as one: the words as a reader reads them on a line.
QString simples(QString t) {
    // -layout pads columns with blanks, so "Valor    :   950,00" becomes "Valor : 950,00".
    // Newlines are kept, so an expected phrase must still lie on one printed line.
    return t.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

} // namespace

// Each test function, and each data row of one, gets a fresh fixture from init() and loses it in
// cleanup(). The GUI tests go through recibo(); the pure-function tests below call the rules
// directly.
class TstRecibos : public QObject {
    Q_OBJECT

    std::unique_ptr<BoundFixture> m_f;
    // Every message the code under test shows is recorded here instead of being displayed. The
    // tests compare texts() against the exact messages they expect.
    std::shared_ptr<brexa::RecordingMessageService> m_msgs;
    // Keeps m_msgs installed as the message service for as long as the scope object lives.
    std::unique_ptr<brexa::ScopedMessageService> m_escopo;
    // Created on the first recibo() call of a test and reused by later calls in the same test, as
    // sessaoEncerrada does. It is destroyed in cleanup().
    std::unique_ptr<TF_Titulo_Pagar> m_nav;
    // Holds every exported PDF for the whole run, because the test object outlives the individual
    // tests.
    QTemporaryDir m_pasta;

    // The browser listing every title, the given titles marked (the first one current), and the
    // receipt button clicked; the date prompt (when it comes) answered with `data` or cancelled.
    // The PDF text of the receipts shown, empty when none was shown.
    QString recibo(const QString& layout, const QList<qint64>& marcados, const QDate& data = {}, bool ok = true) {
        // The layout is written again on every call, even when the browser already exists. An
        // empty layout stores SQL NULL, which escolheLayout maps to layout A. Any other value is
        // put between single quotes as it is.
        m_f->m_tdb.exec(QStringLiteral("UPDATE brexa.config_brexa SET imprime_recibo_pagar = %1")
                            .arg(layout.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + layout + QLatin1Char('\'')));
        // The browser is built only once per test, so its query stays open across calls. That is
        // what lets sessaoEncerrada run a second receipt on the same browser after its session is
        // killed.
        if (!m_nav) {
            m_nav = std::make_unique<TF_Titulo_Pagar>();
            m_nav->show();
            // All three boxes are checked before the search so the grid can list the titles the
            // tests mark.
            for (QCheckBox* c : {m_nav->CheckBox1, m_nav->CheckBox2, m_nav->CheckBox3})
                c->setChecked(true);
            m_nav->B_Pesquisa->click();
        }
        brexa::db::Query& t = *m_nav->Q_TituloPagar;
        auto* sel = m_nav->DBGrid1->selectionModel();
        // Moves the query onto the first marked title, which becomes the current row. When the
        // title is not in the list, "<não listado>" comes back instead of an empty string, so a
        // missing fixture row cannot pass as "nothing printed". With no marks the locate is
        // skipped, and the "no marked row" case reaches the button with nothing selected.
        if (!marcados.isEmpty() && !t.locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), marcados.first()))
            return QStringLiteral("<não listado>");
        // The clerk marks the rows (Ctrl+click), the first one current.
        sel->clearSelection();
        // The key field is looked up once. valueAt then reads it row by row without moving the
        // current record that locate set.
        const brexa::db::Field& chave = t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
        // Whole rows are selected for every record whose key is in marcados. Only the first key
        // decides the current row; the order of the rest does not matter.
        for (int r = 0; r < t.recordCount(); ++r)
            if (marcados.contains(t.valueAt(r, chave).toLongLong()))
                sel->select(m_nav->DBGrid1->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Answers the date prompt if it opens; layouts that never open it leave this unused. An
        // invalid date clears the field rather than setting it, which is how "C, empty date"
        // reaches the validation message. ok picks OK or Cancel.
        AoAbrir<TF_Titulo_Pagar_DataPagamento> prompt([&](TF_Titulo_Pagar_DataPagamento* f) {
            if (data.isValid()) f->setDataPagamento(data);
            else f->data_pagamento->clear();
            (ok ? f->B_OK : f->B_Cancela)->click();
        });
        // Both strings are filled from inside the timer callback. pdf stays empty when no preview
        // ever became visible.
        QString pdf;
        QString erro;
        // pdf is read right after B_Recibo->click() returns, so this timer has to fire while the
        // click is still running. It polls every 5 ms.
        QTimer relogio;
        relogio.setInterval(5);
        QObject::connect(&relogio, &QTimer::timeout, [&] {
            brexa::framework::TF_Preview* w = brexa::framework::F_Preview;
            // The global preview may not exist yet, or may exist but still be hidden, until a
            // report is shown.
            if (!w || !w->isVisible()) return;
            // The timer stops at the first visible preview, so each call exports at most one PDF.
            relogio.stop();
            // The running counter gives each export its own name (recibo1.pdf, recibo2.pdf, …)
            // within the shared folder.
            pdf = m_pasta.filePath(QStringLiteral("recibo%1.pdf").arg(++m_impressos));
            try {
                // Exceptions are caught here so none leaves the timer slot. The text is handed
                // back as "<erro> …" by the return below.
                brexa::report::exportPdf(*w->ppViewer1->report(), pdf);
            } catch (const std::exception& e) {
                erro = QString::fromUtf8(e.what());
            }
            // Closing the preview is what lets the click finish.
            w->close();
        });
        // The timer is started before the click so it is already running when the preview appears.
        relogio.start();
        m_nav->B_Recibo->click();
        // An export error takes precedence over the extracted text.
        if (!erro.isEmpty()) return QStringLiteral("<erro> ") + erro;
        // An empty string means no preview was shown, which the "nothing printed" tests compare
        // against QString().
        return pdf.isEmpty() ? QString() : textoPdf(pdf);
    }
    // init() never resets this counter, so the numbering continues across tests and PDF names stay
    // unique in m_pasta.
    int m_impressos = 0;

private slots:
    // Binds a new fixture loaded with the receipts data, then installs a new recorder, so no
    // message carries over from an earlier test.
    void init() {
        m_f = std::make_unique<BoundFixture>();
        m_f->bindAfter(QString::fromUtf8(brexa::teste::kRecibos));
        m_msgs = std::make_shared<brexa::RecordingMessageService>();
        m_escopo = std::make_unique<brexa::ScopedMessageService>(m_msgs);
    }
    // The browser is destroyed first, while the database is still bound. Then the message scope
    // ends, and only then is the fixture released and dropped.
    void cleanup() {
        m_nav.reset();
        m_escopo.reset();
        m_f->release();
        m_f.reset();
    }

    // Every statement of the receipts, prepared against the stand-in.
    void comandos() {
        // Prepares each of the seven receipt statements of the date dialog without running a
        // receipt, so a statement error surfaces here on its own.
        TF_Titulo_Pagar_DataPagamento f;
        for (brexa::db::Query* q : {f.Q_Empresa_Report, f.Q_Firma, f.Q_Recibo, f.Q_Pagamento, f.Q_FormaPagamento,
                                    f.Q_HistoricoPagamento, f.Q_Recibo_layoutA})
            q->prepare();
    }

    // Two payees with two titles each: one receipt (with two copies) per payee and settled
    // flag, each stating what was paid to that payee, figures and words alike.
    void layoutsDoisFornecedores_data() {
        QTest::addColumn<QString>("layout");
        QTest::newRow("B") << "LAYOUT_B";
        QTest::newRow("E") << "LAYOUT_E";
        QTest::newRow("F") << "LAYOUT_F";
    }
    void layoutsDoisFornecedores() {
        QFETCH(QString, layout);
        // Titles 11 and 12 belong to one payee and 21 to Maria. No date is passed because B, E and
        // F do not prompt.
        const QString t = simples(recibo(layout, {11, 12, 21}));
        // When nothing printed, the recorded messages joined by '|' become the failure text.
        QVERIFY2(!t.isEmpty(), qPrintable(m_msgs->texts().join(u'|')));
        // Fornecedor Um: 400 + 350 + 250 + 300 paid; Maria: 950 (the 80,00 reversed).
        QVERIFY2(t.contains(QStringLiteral("1.300,00")), qPrintable(t));
        QVERIFY(t.contains(QStringLiteral("(mil e trezentos reais)")));
        QVERIFY(t.contains(QStringLiteral("950,00")));
        QVERIFY2(t.contains(QStringLiteral("(novecentos e cinquenta reais)")), qPrintable(t));
        // The words of the title's value (1.000,00) are not printed beside 950,00.
        QVERIFY(!t.contains(QStringLiteral("(mil reais)")));
        QVERIFY(t.contains(QStringLiteral("NF-11, NF-12")));
        QVERIFY(t.contains(QStringLiteral("RC-21")));
        QVERIFY(t.contains(QStringLiteral("Frigorífico Modelo Ltda")));
        QVERIFY(t.contains(QStringLiteral("12.345.678/0001-95")));
        QVERIFY(t.contains(QStringLiteral("123.456.789-09")));
        // Both copies are expected in all three layouts.
        QVERIFY(t.contains(QStringLiteral("1ª Via")) && t.contains(QStringLiteral("2ª Via")));
        // Layout E lists each title's payment date, here 10/03/2026 once per title.
        if (layout == u"LAYOUT_E") QVERIFY(t.contains(QStringLiteral("10/03/2026, 10/03/2026")));
        if (layout == u"LAYOUT_F") {
            // Layout F prints each payment's own value, including the reversed -80,00.
            QVERIFY(t.contains(QStringLiteral("Valor : 950,00")));
            QVERIFY(t.contains(QStringLiteral("Valor : -80,00")));
            QVERIFY(t.contains(QStringLiteral("Por ser verdade, firmo o presente recibo.")));
            QVERIFY(t.contains(QStringLiteral("dando ampla, geral e irrevogável quitação")));
        }
        // Today's date, not one asked before.
        QCOMPARE(m_msgs->texts(), QStringList());
    }

    // One title: the single-title receipt with its four amounts and the value in words.
    void layoutA() {
        // An empty layout stores NULL, which chooses layout A, the single-title receipt.
        const QString t = simples(recibo(QString(), {21}));
        // All blanks are removed before the match, so "RECIBO" is found however its letters are
        // spaced in the extracted text.
        QVERIFY2(QString(t).remove(QLatin1Char(' ')).contains(QStringLiteral("RECIBO")), qPrintable(t));
        QVERIFY(t.contains(QStringLiteral("(mil reais)")));
        QVERIFY(t.contains(QStringLiteral("Recebemos de FRIGORÍFICO MODELO LTDA")));
        // Layout A writes the month in title case, while layout C (below) writes it in capitals.
        QVERIFY(t.contains(QStringLiteral("CAMPO GRANDE, 10 de Março de 2026")));
        QVERIFY(t.contains(QStringLiteral("RC-21")));
    }

    // The receipt with the payment list on 10/03: three payments, two of one title; the first
    // title was settled that day by its third payment ("final"); on 05/03 it was not ("parcial");
    // a title settled by its only payment is paid in "total".
    void layoutC_data() {
        QTest::addColumn<QList<qint64>>("marcados");
        QTest::addColumn<QDate>("data");
        QTest::addColumn<QString>("referente");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("extenso");
        QTest::addColumn<int>("recibos");
        // NF-11 settled and NF-12 open make two receipts of the same payee, each of the day's total.
        QTest::newRow("final") << QList<qint64>{11, 12} << QDate(2026, 3, 10) << "pagamento final do(s):" << "900,00"
                               << "(novecentos reais)" << 2;
        QTest::newRow("parcial") << QList<qint64>{11} << QDate(2026, 3, 5) << "pagamento parcial do(s):" << "400,00"
                                 << "(quatrocentos reais)" << 1;
        // 13 integer digits still print. The 14-digit total in nadaImpresso is refused.
        QTest::newRow("total") << QList<qint64>{22} << QDate(2026, 3, 12) << "pagamento total do(s):"
                               << "9.999.999.999.999,99"
                               << "(nove trilhões novecentos e noventa e nove bilhões" << 1;
    }
    void layoutC() {
        QFETCH(QList<qint64>, marcados);
        QFETCH(QDate, data);
        QFETCH(QString, referente);
        QFETCH(QString, valor);
        QFETCH(QString, extenso);
        QFETCH(int, recibos);
        // Layout C prompts, so the date is passed for the prompt to answer.
        const QString t = simples(recibo(QStringLiteral("LAYOUT_C"), marcados, data));
        QVERIFY2(t.contains(QStringLiteral("referente ao ") + referente), qPrintable(t));
        // The amount received and the liquid amount, on both copies of each receipt.
        QCOMPARE(t.count(QStringLiteral("R$ ") + valor), 4 * recibos);
        QVERIFY(t.contains(extenso));
        // The payment list and the notes are checked only for the "final" row.
        if (QTest::currentDataTag() == QLatin1String("final")) {
            QVERIFY(t.contains(QStringLiteral("Cheque Nº 000102 do Banco 237 - Bradesco no valor de R$ 350,00")));
            QVERIFY(t.contains(QStringLiteral("PIX do Banco 237 - Bradesco no valor de R$ 250,00")));
            QVERIFY(t.contains(QStringLiteral("Cheque Nº 000104 do Banco 237 - Bradesco")));
            QVERIFY(t.contains(QStringLiteral("Título No. NF-11:")));
            QVERIFY(t.contains(QStringLiteral("Compra de gado")));
            QVERIFY(t.contains(QStringLiteral("10 de MARÇO de 2026")));
        }
    }

    // A payment on a day the clerks' clock skipped midnight (DST start) is dated that day.
    void diaDeInicioDoHorarioDeVerao() {
        // Adds a 12,34 payment to title 12 on 2018-11-04.
        m_f->m_tdb.exec(QStringLiteral("INSERT INTO brexa_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, "
                                       "data_pagamento, valor, codigo_indice) VALUES (50, 12, DATE '2018-11-04', 12.34, 1)"));
        const QString t = simples(recibo(QStringLiteral("LAYOUT_C"), {12}, QDate(2018, 11, 4)));
        // The receipt must keep the 4th and not slide back to the 3rd. The blank before the comma
        // is kept as this layout prints it.
        QVERIFY2(t.contains(QStringLiteral("Campo Grande , 4 de NOVEMBRO de 2018")), qPrintable(t));
        QVERIFY(t.contains(QStringLiteral("R$ 12,34")));
        QVERIFY(t.contains(QStringLiteral("(doze reais e trinta e quatro centavos)")));
    }

    // The receipt with one copy and every payment of the date.
    void layoutD() {
        // Layout D prompts like C, so the date 10/03 is passed.
        const QString t = simples(recibo(QStringLiteral("LAYOUT_D"), {11, 12}, QDate(2026, 3, 10)));
        QVERIFY2(t.contains(QStringLiteral("referente ao pagamento final do(s):")), qPrintable(t));
        // Two matches here, where each layout C receipt gives four.
        QCOMPARE(t.count(QStringLiteral("R$ 900,00")), 2);
        QVERIFY(t.contains(QStringLiteral("(novecentos reais)")));
        QVERIFY(t.contains(QStringLiteral("Cheque Nº 000104 do Banco 237 - Bradesco")));
        QVERIFY(!t.contains(QStringLiteral("2ª Via")));
    }

    // What stops a run before anything prints.
    void nadaImpresso_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QList<qint64>>("marcados");
        QTest::addColumn<QDate>("data");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("mensagem");
        // An empty list skips the locate and clears the selection, so the run meets no marked
        // title.
        QTest::newRow("no marked row") << "LAYOUT_B" << QList<qint64>{} << QDate() << true
                                       << "ATENÇÃO: É necessário selecionar o(s) Título(s) !";
        // The title's payments are deleted in the test body before this row runs.
        QTest::newRow("no payment at all, B") << "LAYOUT_B" << QList<qint64>{12} << QDate() << true << QString();
        // Cancelling the prompt stops the run without any message.
        QTest::newRow("C, prompt cancelled") << "LAYOUT_C" << QList<qint64>{11} << QDate(2026, 3, 10) << false
                                             << QString();
        // The invalid date makes the prompt clear its field before OK is clicked.
        QTest::newRow("C, empty date") << "LAYOUT_C" << QList<qint64>{11} << QDate() << true
                                       << "Informe uma data válida !";
        // Titles 21 and 22 add up to 14 integer digits. The message quotes the full amount.
        QTest::newRow("14 integer digits paid")
            << "LAYOUT_B" << QList<qint64>{21, 22} << QDate() << true
            << "O campo \"Valor Recebido\" do recibo de Maria da Silva (10.000.000.000.949,99) passa do que o recibo "
               "imprime: nada foi impresso.";
    }
    void nadaImpresso() {
        QFETCH(QString, layout);
        QFETCH(QList<qint64>, marcados);
        QFETCH(QDate, data);
        QFETCH(bool, ok);
        QFETCH(QString, mensagem);
        if (QTest::currentDataTag() == QLatin1String("no payment at all, B"))
            m_f->m_tdb.exec(QStringLiteral("DELETE FROM brexa_fin.pagamento_titulo WHERE sequencial_titulo_pagar = 12"));
        // Every row expects no preview at all.
        QCOMPARE(recibo(layout, marcados, data, ok), QString());
        // This row's message names the title, so it is written here and its column is left empty.
        if (QTest::currentDataTag() == QLatin1String("no payment at all, B"))
            QCOMPARE(m_msgs->texts(), QStringList{QStringLiteral("Não existe pagamento para o título NF-12!")});
        else
            QCOMPARE(m_msgs->texts(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    }

    // A title without a qualifying payment gets no receipt with the payment list.
    void semPagamentoQualificado() {
        // Sets codigo_tipo_baixa to 9 on title 12 before the layout C run.
        m_f->m_tdb.exec(QStringLiteral("UPDATE brexa_fin.titulo_pagar SET codigo_tipo_baixa = 9 WHERE sequencial_titulo_pagar = 12"));
        QCOMPARE(recibo(QStringLiteral("LAYOUT_C"), {12}), QString());
        // Exactly one message is recorded, and it is this one.
        QCOMPARE(m_msgs->texts(), QStringList{QStringLiteral("Não existe Pagamento nesta data!")});
    }

    // Two clerks on their own sessions mark titles at the same time: each receipt holds only
    // the titles its own clerk marked.
    void doisEscriturarios() {
        // A second connection logged in as operador2 acts as the other clerk's own session.
        PGconn* outro = m_f->m_tdb.connect(QStringLiteral("operador2"));
        // The other clerk's marks under chave 0 are replaced with 21 and 22 before this clerk's
        // run.
        brexa::test::execOn(outro, QStringLiteral("DELETE FROM brexa.clausula_in WHERE chave = 0"));
        brexa::test::execOn(outro, QStringLiteral("INSERT INTO brexa.clausula_in (chave, numero) VALUES (0, 21), (0, 22)"));
        // This clerk marks 11 and 12 on the fixture connection.
        const QString t = simples(recibo(QStringLiteral("LAYOUT_B"), {11, 12}));
        QVERIFY2(t.contains(QStringLiteral("NF-11, NF-12")), qPrintable(t));
        QVERIFY(!t.contains(QStringLiteral("RC-21")) && !t.contains(QStringLiteral("Maria da Silva")));
        // The other clerk's marks are still his, and the run's stay until the next run.
        QCOMPARE(brexa::test::queryValue(outro, QStringLiteral("SELECT string_agg(CAST(numero AS text), ',' ORDER BY numero) "
                                                               "FROM brexa.clausula_in WHERE chave = 0")),
                 QStringLiteral("21,22"));
        // The same query on this clerk's connection shows the run's own marks, 11 and 12.
        QCOMPARE(brexa::test::queryValue(m_f->m_conn, QStringLiteral("SELECT string_agg(CAST(numero AS text), ',' ORDER BY numero) "
                                                                     "FROM brexa.clausula_in WHERE chave = 0")),
                 QStringLiteral("11,12"));
        // Closes the second clerk's connection.
        PQfinish(outro);
    }

    // The clerk's session ended by the server: the marks cannot be written, it is said, and
    // nothing prints.
    void sessaoEncerrada() {
        // The first run builds the browser and opens its query while the session is still alive.
        recibo(QStringLiteral("LAYOUT_B"), {11});
        // Clears the messages from the first run so the count below sees only the second run.
        m_msgs->clear();
        // The backend pid is read on the clerk's own connection, then terminated from the
        // fixture's other connection.
        const QString pid = brexa::test::queryValue(m_f->m_conn, QStringLiteral("SELECT pg_backend_pid()"));
        m_f->m_tdb.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
        QCOMPARE(recibo(QStringLiteral("LAYOUT_B"), {11}), QString());
        QCOMPARE(m_msgs->texts().size(), 1);
        // Only the start of the message is compared; the rest is not fixed by this test.
        QVERIFY2(m_msgs->texts().first().startsWith(QStringLiteral("Os títulos marcados não puderam ser passados ao recibo")),
                 qPrintable(m_msgs->texts().first()));
    }

    // The login that may not write: the receipt's titles cannot be marked, and it says so.
    void leitor() {
        // Releases the fixture's binding before rebinding. A new "leitor" connection and Database
        // replace it, and cleanup() releases this one in turn.
        m_f->release();
        m_f->m_conn = m_f->m_tdb.connect(QStringLiteral("leitor"));
        m_f->m_db = std::make_unique<brexa::db::Database>();
        m_f->m_db->bind(m_f->m_conn);
        QCOMPARE(recibo(QStringLiteral("LAYOUT_B"), {11}), QString());
        QCOMPARE(m_msgs->texts().size(), 1);
        QVERIFY2(m_msgs->texts().first().startsWith(QStringLiteral("Os títulos marcados não puderam ser passados ao recibo")),
                 qPrintable(m_msgs->texts().first()));
    }

    // The tests declared here call the receipt rules directly, with no GUI and no database.
    void escolheLayout_data();
    void escolheLayout();
    void dataPagamento_data();
    void dataPagamento();
    void referente_data();
    void referente();
    void memosLayoutC_data();
    void memosLayoutC();
    void fechamentoLayoutF_data();
    void fechamentoLayoutF();
};

// Config text maps to a layout, compared as int in the QTest columns, and to whether that layout
// asks for a date. Only C and D ask. Case and surrounding blanks are ignored, and an empty or
// unknown value falls back to A.
void TstRecibos::escolheLayout_data() {
    QTest::addColumn<QString>("config");
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("pedeData");
    QTest::newRow("empty") << QString() << int(LayoutRecibo::A) << false;
    QTest::newRow("LAYOUT_A") << "LAYOUT_A" << int(LayoutRecibo::A) << false;
    QTest::newRow("LAYOUT_B") << "LAYOUT_B" << int(LayoutRecibo::B) << false;
    QTest::newRow("LAYOUT_C") << "LAYOUT_C" << int(LayoutRecibo::C) << true;
    QTest::newRow("LAYOUT_D") << "LAYOUT_D" << int(LayoutRecibo::D) << true;
    QTest::newRow("LAYOUT_E") << "LAYOUT_E" << int(LayoutRecibo::E) << false;
    QTest::newRow("LAYOUT_F") << "LAYOUT_F" << int(LayoutRecibo::F) << false;
    QTest::newRow("lower case, blanks") << " layout_f " << int(LayoutRecibo::F) << false;
    QTest::newRow("LAYOUT_G") << "LAYOUT_G" << int(LayoutRecibo::A) << false;
}

void TstRecibos::escolheLayout() {
    QFETCH(QString, config);
    QFETCH(int, layout);
    QFETCH(bool, pedeData);
    // Cast to int so QCOMPARE sees the same type as the column.
    QCOMPARE(int(EscolheLayoutRecibo(config)), layout);
    QCOMPARE(LayoutPedeData(EscolheLayoutRecibo(config)), pedeData);
}

// The accepted range runs from 01/01/1970 to 3650 days after today; one day outside either end
// gives no date. An empty input also gives none.
void TstRecibos::dataPagamento_data() {
    QTest::addColumn<QDate>("informada");
    QTest::addColumn<QDate>("esperada");
    const QDate hoje(2026, 12, 17);
    QTest::newRow("empty") << QDate() << QDate();
    QTest::newRow("31/12/1969") << QDate(1969, 12, 31) << QDate();
    QTest::newRow("01/01/1970") << QDate(1970, 1, 1) << QDate(1970, 1, 1);
    QTest::newRow("today") << hoje << hoje;
    QTest::newRow("today + 3650") << hoje.addDays(3650) << hoje.addDays(3650);
    QTest::newRow("today + 3651") << hoje.addDays(3651) << QDate();
}

void TstRecibos::dataPagamento() {
    QFETCH(QDate, informada);
    QFETCH(QDate, esperada);
    // "Today" is fixed as 17/12/2026, so the bounds do not depend on the clock.
    const std::optional<QDate> d = DataPagamentoRecibo(informada, QDate(2026, 12, 17));
    // value_or turns "no date" into an invalid QDate, so one column covers both outcomes.
    QCOMPARE(d.value_or(QDate()), esperada);
}

// Takes the title's payment count, its settlement date and the payment date. Several payments
// settled that day give "final"; a single payment settled that day gives "total". A settlement on
// another day, or none, gives "parcial". Zero payments give an empty string.
void TstRecibos::referente_data() {
    QTest::addColumn<int>("qtdBaixas");
    QTest::addColumn<QDate>("dataBaixa");
    QTest::addColumn<QString>("texto");
    const QDate pagamento(2026, 3, 10);
    const QString parcial = QStringLiteral("referente ao pagamento parcial do(s):");
    QTest::newRow("3 payments, settled that day") << 3 << pagamento << "referente ao pagamento final do(s):";
    QTest::newRow("3 payments, settled later") << 3 << pagamento.addDays(5) << parcial;
    QTest::newRow("2 payments, unsettled") << 2 << QDate() << parcial;
    QTest::newRow("1 payment, settled that day") << 1 << pagamento << "referente ao pagamento total do(s):";
    QTest::newRow("1 payment, settled earlier") << 1 << pagamento.addDays(-1) << parcial;
    QTest::newRow("1 payment, unsettled") << 1 << QDate() << parcial;
    QTest::newRow("none") << 0 << pagamento << QString();
}

void TstRecibos::referente() {
    QFETCH(int, qtdBaixas);
    QFETCH(QDate, dataBaixa);
    QFETCH(QString, texto);
    QCOMPARE(TextoReferente(qtdBaixas, dataBaixa, QDate(2026, 3, 10)), texto);
}

void TstRecibos::memosLayoutC_data() {
    // Each row is "descricao|observacao|titulo". Every row needs both bars, because c[2] is read
    // without a check.
    QTest::addColumn<QStringList>("linhas"); // descricao|observacao|titulo
    QTest::addColumn<QStringList>("pagamentos");
    QTest::addColumn<QStringList>("titulos");
    QTest::addColumn<QStringList>("observacoes");
    // The second payment of title 1 gets " " instead of repeating "Título No. 1: ".
    QTest::newRow("three payments, two of one title")
        << QStringList{"PIX|obs a|1", "TED|obs b|1", "Cheque|obs c|2"}
        << QStringList{"PIX", "TED", "Cheque"}
        << QStringList{"Título No. 1: ", " ", "Título No. 2: "}
        << QStringList{"obs a", "obs b", "obs c"};
    // Payments stop at four, but P5's note still prints. The empty notes of P1–P4 add no note
    // line.
    QTest::newRow("five payments: the fifth is not printed")
        << QStringList{"P1||1", "P2||1", "P3||2", "P4||2", "P5|obs|3"}
        << QStringList{"P1", "P2", "P3", "P4"} << QStringList{"Título No. 3: "} << QStringList{"obs"};
    // Tracing it: x keeps title 1's label, P2's empty note is skipped, y and z get " " because
    // title 1 is already named, and w starts title 3. v is dropped because notes also stop at
    // four. titulos and observacoes stay aligned one to one.
    QTest::newRow("empty observations skipped, the title keeps its number once")
        << QStringList{"P1|x|1", "P2||2", "P3|y|1", "P4|z|1", "P5|w|3", "P6|v|3"}
        << QStringList{"P1", "P2", "P3", "P4"}
        << QStringList{"Título No. 1: ", " ", " ", "Título No. 3: "}
        << QStringList{"x", "y", "z", "w"};
    QTest::newRow("none") << QStringList{} << QStringList{} << QStringList{} << QStringList{};
}

void TstRecibos::memosLayoutC() {
    QFETCH(QStringList, linhas);
    QFETCH(QStringList, pagamentos);
    QFETCH(QStringList, titulos);
    QFETCH(QStringList, observacoes);
    std::vector<PagamentoRecibo> rows;
    for (const QString& l : linhas) {
        const QStringList c = l.split(QLatin1Char('|'));
        // The label is built in the same "Título No. %1: " form the expected titles use.
        rows.push_back({c[0], c[1], c[2].toLongLong(), QStringLiteral("Título No. %1: ").arg(c[2])});
    }
    const MemosLayoutC m = MontaMemosLayoutC(rows);
    QCOMPARE(m.pagamentos, pagamentos);
    QCOMPARE(m.titulos, titulos);
    QCOMPARE(m.observacoes, observacoes);
}

// Both closing sentences end with a trailing blank, and the comparison is exact.
void TstRecibos::fechamentoLayoutF_data() {
    QTest::addColumn<bool>("liquidada");
    QTest::addColumn<QString>("texto");
    QTest::newRow("settled") << true
                             << "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável "
                                "quitação, nada mais tendo a receber. ";
    QTest::newRow("open") << false << "Por ser verdade, firmo o presente recibo. ";
}

void TstRecibos::fechamentoLayoutF() {
    QFETCH(bool, liquidada);
    QFETCH(QString, texto);
    QCOMPARE(FechamentoLayoutF(liquidada), texto);
}

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TstRecibos)
#include "tst_recibos.moc"
