// The incoming-invoice browser on a small fixture: the filters of its panel, the situation texts
// and colours from the server, the row colours, the change command by the clerk's rights, the
// commands whose screens are not linked in, and that looking never writes the header.
#include "NotasEntradaSql.h"
#include "TF_NotasEntrada.h"
#include "TelasNotaEntrada.h"
#include "notas_fixture.h"

#include "boundfixture.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "widgets/dbgrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QToolButton>
#include <QtTest>

#include <ctime>

using namespace brexa;
using namespace brexa::invoices;

// Test fixture that drives the incoming-invoice browser through its widgets and keys; the
// inherited m_tdb runs SQL straight against the fixture database, both to set state up before a
// test and to check afterwards what the browser wrote.
class TstNotasEntradaBrowser : public QObject, BoundFixture {
    Q_OBJECT

    std::shared_ptr<RecordingMessageService> m_mensagens;
    // Holds the what() text of every std::exception handed to the handler set up in initTestCase;
    // cleanup fails the running test if any were collected.
    QStringList m_erros;

    // The browser up, on March 2024, with the given company and boxes.
    std::unique_ptr<TF_NotasEntrada> abre(int empresa = 1, bool c = true, bool r = true, bool f = true) {
        // Each call builds a new browser that the caller owns; if the window is never exposed it
        // returns nullptr, which is why every test starts with QVERIFY(b).
        auto b = std::make_unique<TF_NotasEntrada>();
        b->show();
        if (!QTest::qWaitForWindowExposed(b.get())) return nullptr;
        // The company is chosen by item data, not by position, so 0 picks the entry that the
        // filtros rows call <Todas>.
        b->Combo_Empresa->setCurrentIndex(b->Combo_Empresa->findData(empresa));
        b->AdrockDateTimeEdit1->setDate(QDate(2024, 3, 1));
        b->AdrockDateTimeEdit2->setDate(QDate(2024, 3, 31));
        b->CkbCanceladas->setChecked(c);
        b->CkbDenegadas->setChecked(r);
        b->CkbFechadas->setChecked(f);
        // All the filters are set before this click, so the query that opens already reflects the
        // company, the March period and the three boxes.
        b->b_executa->click();
        return b;
    }
    // Walks the whole result and leaves the cursor at eof; sorting numerically keeps "10" after
    // "9" (a plain string sort would put it after "1"), and an empty result gives "".
    static QString numeros(db::Query& q) {
        QStringList l;
        for (q.first(); !q.eof(); q.next())
            l << q.fieldByName("NOTA_ENTRADA").asString();
        std::sort(l.begin(), l.end(),
                  [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        return l.join(' ');
    }
    // Tests pick rows by the sequential key, so the numbers passed here are
    // SEQUENCIAL_NOTA_ENTRADA values; the result is false when no row matches.
    static bool vaiPara(db::Query& q, int nota) { return q.locate("SEQUENCIAL_NOTA_ENTRADA", nota); }
    // Replaces all rights with a single OPERADOR row whose third column is noUpdate, so only that
    // one value changes between data rows.
    void direitos(int noUpdate) {
        m_tdb.exec(QStringLiteral("DELETE FROM brexa.direito_usuario; "
                                  "INSERT INTO brexa.direito_usuario VALUES ('OPERADOR', 0, %1, 0)")
                       .arg(noUpdate));
    }

private slots:
    void initTestCase() {
        // TZ is set and tzset() called before anything is bound, so local date limits such as the
        // 2018-11-04 DST-start day are worked out in this zone; PGTZ gives the server session the
        // same zone.
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        tzset();
        bindAfter(QString::fromUtf8(teste::kFixture));
        // Exceptions are recorded instead of reported as they happen, so a failure inside a slot
        // shows up through cleanup's check.
        setExceptionHandler([this](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                m_erros << QString::fromUtf8(x.what());
            }
        });
    }
    void cleanupTestCase() {
        setExceptionHandler(nullptr);
        setMessageService(nullptr);
        // Hooks assigned by the tests capture locals by reference; clearing them here and in init
        // keeps none of them alive after its test ends.
        telasNotaEntrada() = {};
        release();
    }
    void init() {
        // A new recorder for each test means texts() holds only the messages of the current test.
        m_mensagens = std::make_shared<RecordingMessageService>();
        setMessageService(m_mensagens);
        m_erros.clear();
        telasNotaEntrada() = {};
        // Undoes what the tests change: the rights, the history rows, correction letters above id
        // 2 (olharNaoGrava adds id 3), categories set to 'N' by altera, and the print routine set
        // by impressaoConfigurada.
        m_tdb.exec("DELETE FROM brexa.direito_usuario; DELETE FROM brexa_mat.historico_alteracao_nf_entrada; "
                   "DELETE FROM brexa_nfe.nota_fiscal_cce WHERE id_nota_fiscal_cce > 2; "
                   "UPDATE brexa_mat.categoria_nota_entrada SET atualiza_estoque_entrada = 'S'; "
                   "UPDATE brexa.config_brexa SET imprime_nota_entrada = NULL");
    }
    void cleanup() { QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join('\n'))); }

    // Company, period and each situation box, as the clerk sets them on the panel.
    void filtros_data() {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<bool>("canceladas");
        QTest::addColumn<bool>("denegadas");
        QTest::addColumn<bool>("fechadas");
        QTest::addColumn<QString>("esperadas");
        // Invoice 7 belongs to company 2, so it appears only under 0 and 2; invoice 10 lies
        // outside March and is never listed here.
        QTest::newRow("company 1, every box") << 1 << true << true << true << "1 2 3 5 9";
        QTest::newRow("<Todas>") << 0 << true << true << true << "1 2 3 5 7 9";
        QTest::newRow("company 2") << 2 << true << true << true << "7";
        // With every box cleared nothing is listed, even with all companies selected.
        QTest::newRow("no box") << 0 << false << false << false << "";
        QTest::newRow("only Canceladas") << 1 << true << false << false << "2 5";
        QTest::newRow("only Denegadas") << 1 << false << true << false << "3";
        // Invoice 5 also appears under Canceladas only, so a written-off divergence passes both
        // the cancelled and the closed box.
        QTest::newRow("only Fechadas: written-off divergences too") << 1 << false << false << true << "1 5 9";
    }
    void filtros() {
        QFETCH(int, empresa);
        QFETCH(bool, canceladas);
        QFETCH(bool, denegadas);
        QFETCH(bool, fechadas);
        QFETCH(QString, esperadas);
        auto b = abre(empresa, canceladas, denegadas, fechadas);
        QVERIFY(b);
        QCOMPARE(numeros(*b->Q_Nota_Entrada), esperadas);
    }

    // The period: an entry on the DST-start day is found by that day alone.
    void periodo() {
        auto b = abre();
        QVERIFY(b);
        // A single-day period; F9 on the window has to run the query again with the new dates,
        // since nothing else is clicked.
        b->AdrockDateTimeEdit1->setDate(QDate(2018, 11, 4));
        b->AdrockDateTimeEdit2->setDate(QDate(2018, 11, 4));
        QTest::keyClick(b.get(), Qt::Key_F9);
        QCOMPARE(numeros(*b->Q_Nota_Entrada), QStringLiteral("10"));
    }

    // The boxes take the server's captions and colours; each row is painted in its box's colour,
    // a written-off divergence in the closed one's.
    void cores() {
        auto b = abre();
        QVERIFY(b);
        QCOMPARE(b->CkbCanceladas->text(), QStringLiteral("Canceladas"));
        QCOMPARE(b->CkbDenegadas->text(), QStringLiteral("Denegadas"));
        QCOMPARE(b->CkbFechadas->text(), QStringLiteral("Fechadas"));
        // Expected colours: 1 closed and navy, 2 cancelled and red, 3 denied and purple, 5 a
        // written-off divergence painted navy like the closed ones, not red.
        const QList<std::pair<int, QColor>> linhas{{1, QColor(0, 0, 0x80)},
                                                   {2, QColor(0xFF, 0, 0)},
                                                   {3, QColor(0x80, 0, 0x80)},
                                                   {5, QColor(0, 0, 0x80)}};
        for (const auto& [nota, cor] : linhas) {
            QVERIFY(vaiPara(*b->Q_Nota_Entrada, nota));
            // recNo() counts from one while CorDaLinha and the grid model count rows from zero,
            // hence the -1 on both.
            QCOMPARE(b->CorDaLinha(b->Q_Nota_Entrada->recNo() - 1), cor);
            const QModelIndex i = b->DBGrid1->model()->index(b->Q_Nota_Entrada->recNo() - 1, 0);
            // The grid has to show the same colour through the model's ForegroundRole, not only
            // report it from CorDaLinha.
            QCOMPARE(b->DBGrid1->model()->data(i, Qt::ForegroundRole).value<QColor>(), cor);
        }
    }
    void corPorNome_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QColor>("cor");
        QTest::newRow("name") << "clPurple" << QColor(0x80, 0, 0x80);
        QTest::newRow("any case") << "CLNAVY" << QColor(0, 0, 0x80);
        // The lowest byte is red: 13434363 = 0xCCFDFB, so red 0xFB = 251, green 0xFD = 253, blue
        // 0xCC = 204.
        QTest::newRow("decimal, blue-green-red") << "13434363" << QColor(251, 253, 204);
        // Same byte order in hex: $0000FF has 0xFF in the low byte, so it is red and not blue.
        QTest::newRow("hex") << "$0000FF" << QColor(0xFF, 0, 0);
        QTest::newRow("unknown") << "clNada" << QColor();
        QTest::newRow("empty") << "" << QColor();
        // 16777216 = 0x1000000 needs a 25th bit, so it gives an invalid QColor like an unknown
        // name.
        QTest::newRow("too large") << "16777216" << QColor();
    }
    void corPorNome() {
        QFETCH(QString, nome);
        QFETCH(QColor, cor);
        QCOMPARE(CorPorNome(nome), cor);
    }

    // The change command: editable or view-only by the rights and the approval mode; a category
    // that does not move stock locks the company.
    void altera_data() {
        QTest::addColumn<int>("noUpdate");
        QTest::addColumn<int>("aprovacao");
        QTest::addColumn<QString>("estoque");
        QTest::addColumn<bool>("somenteConsulta");
        QTest::addColumn<bool>("bloqueada");
        QTest::newRow("may update") << 0 << 0 << "S" << false << false;
        QTest::newRow("update denied") << 1 << 0 << "S" << true << false;
        // Approval mode makes the form view-only and locks the company, whatever the rights say.
        QTest::newRow("approval mode") << 0 << 1 << "S" << true << true;
        // A category that does not move stock locks the company but leaves the form editable.
        QTest::newRow("category without stock") << 0 << 0 << "N" << false << true;
    }
    void altera() {
        QFETCH(int, noUpdate);
        QFETCH(int, aprovacao);
        QFETCH(QString, estoque);
        QFETCH(bool, somenteConsulta);
        QFETCH(bool, bloqueada);
        direitos(noUpdate);
        // The update has no WHERE, so every category gets the value, including invoice 3's.
        m_tdb.exec(
            QStringLiteral("UPDATE brexa_mat.categoria_nota_entrada SET atualiza_estoque_entrada = '%1'")
                .arg(estoque));
        auto b = abre();
        QVERIFY(b);
        // Set after the browser opens, so the mode is read when the command runs and not when the
        // browser is built.
        b->v_AprovacaoTituloPagar = aprovacao;
        QVERIFY(vaiPara(*b->Q_Nota_Entrada, 3));
        int chamadas = 0;
        // The form has to receive the browser's own query, already on invoice 3, together with the
        // two flags worked out from the row.
        telasNotaEntrada().notaEntradaDetalhe = [&](db::Query& q, bool consulta, bool empresa) {
            ++chamadas;
            QCOMPARE(&q, b->Q_Nota_Entrada);
            QCOMPARE(q.fieldByName("SEQUENCIAL_NOTA_ENTRADA").asInteger(), 3);
            QCOMPARE(consulta, somenteConsulta);
            QCOMPARE(empresa, bloqueada);
            q.last(); // the form may move; the browser comes back to the invoice
        };
        // Ctrl+Return on the grid starts the change command; the hook must run exactly once.
        QTest::keyClick(b->DBGrid1, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(chamadas, 1);
        QCOMPARE(b->Q_Nota_Entrada->fieldByName("SEQUENCIAL_NOTA_ENTRADA").asInteger(), 3);
    }

    // Without the screen linked in, each command says so and nothing else happens.
    void telasAusentes_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("tela");
        // Each row gives a button's object name and the screen caption that the message must
        // quote.
        QTest::newRow("change") << "B_Altera"
                                << "Nota Fiscal de Entrada";
        QTest::newRow("eDoc") << "BtneDoc"
                              << "Gerenciador eDoc";
        QTest::newRow("correction letters") << "btnCartaCorrecao"
                                            << "Carta de Correção Eletrônica";
    }
    void telasAusentes() {
        QFETCH(QString, botao);
        QFETCH(QString, tela);
        auto b = abre();
        QVERIFY(b);
        QVERIFY(vaiPara(*b->Q_Nota_Entrada, 1));
        b->findChild<QToolButton*>(botao)->click();
        // Exactly one message is expected, so the command does nothing else that reports to the
        // clerk.
        QCOMPARE(
            m_mensagens->texts(),
            QStringList{QStringLiteral("A tela \"%1\" ainda não está disponível neste módulo.").arg(tela)});
    }

    // eDoc on an invoice without NF-e: the box, and the manager is not opened.
    void eDocSemNFe() {
        auto b = abre();
        QVERIFY(b);
        // Invoice 2 has no NF-e, so the manager hook must not be reached.
        QVERIFY(vaiPara(*b->Q_Nota_Entrada, 2));
        bool aberto = false;
        telasNotaEntrada().gerenciarNFe = [&](qint64) { aberto = true; };
        QTest::keyClick(b->DBGrid1, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(!aberto);
        QCOMPARE(m_mensagens->texts(),
                 QStringList{"Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"});
    }

    // Scrolling over an invoice whose history was written after the query opened, and counting
    // its correction letters, show the new facts without posting the header: nothing is left to
    // be written, whatever the clerk's rights.
    void olharNaoGrava_data() {
        QTest::addColumn<int>("noUpdate");
        QTest::newRow("update denied") << 1;
        QTest::newRow("may update") << 0;
    }
    void olharNaoGrava() {
        QFETCH(int, noUpdate);
        direitos(noUpdate);
        auto b = abre();
        QVERIFY(b);
        db::Query& q = *b->Q_Nota_Entrada;
        // The history row is inserted after the query opened, so only a refresh on scrolling can
        // show it.
        m_tdb.exec(
            "INSERT INTO brexa_mat.historico_alteracao_nf_entrada (sequencial_nota_entrada, data, usuario) "
            "VALUES (1, '2018-11-04 00:00:00', 'ANA')");
        // Moving off invoice 1 and back again is what brings the new history row into the button
        // states.
        QVERIFY(vaiPara(q, 2));
        QVERIFY(!b->btnHistorico->isEnabled());
        QVERIFY(vaiPara(q, 1));
        QVERIFY(b->btnHistorico->isEnabled());
        QVERIFY(b->Histrico1->isEnabled());
        // Correction letter 3 is added for nota fiscal 500, the one linked to invoice 1, as the
        // hook's argument shows below.
        m_tdb.exec(
            "INSERT INTO brexa_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, sequencial_evento) "
            "VALUES (3, 500, 3)");
        qint64 recebido = 0;
        telasNotaEntrada().gerenciarCCE = [&](qint64 id) {
            recebido = id;
            // The count returned by the hook is the one the CCE field must then show.
            return std::int16_t(3);
        };
        QTest::keyClick(b->DBGrid1, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(recebido, qint64(500));
        QCOMPARE(q.fieldByName("SEQUENCIAL_NOTA_ENTRADA").asInteger(), 1);
        QCOMPARE(q.fieldByName("CCE").asInteger(), 3);
        // Browse state with nothing pending means neither the refreshed fields nor the CCE count
        // left the header changed or posted.
        QCOMPARE(q.state(), db::DataSet::State::Browse);
        QVERIFY(!q.updatesPending());
        // Only the row inserted by this test exists, so looking wrote no history of its own.
        QCOMPARE(m_tdb.value("SELECT count(*) FROM brexa_mat.historico_alteracao_nf_entrada"),
                 QStringLiteral("1"));
        double historico = 0;
        telasNotaEntrada().historicoAlteracao = [&](double s) { historico = s; };
        QTest::keyClick(b->DBGrid1, Qt::Key_H, Qt::ControlModifier);
        // The history screen gets invoice 1's sequential number as a double.
        QCOMPARE(historico, 1.0);
    }

    // The print routine named by configuration is only looked for among the module's own; a
    // name of anything else, an exported entry point included, is refused with the message.
    void impressaoConfigurada_data() {
        QTest::addColumn<QString>("nome");
        QTest::newRow("empty") << "";
        QTest::newRow("an entry point of the library") << "DBSync";
        // Quotes in the name are doubled before they go into the UPDATE, so this text is stored as
        // a plain value.
        QTest::newRow("hostile text") << "x'; DROP TABLE brexa_mat.nota_entrada; --";
    }
    void impressaoConfigurada() {
        QFETCH(QString, nome);
        // An empty name is stored as SQL NULL rather than as an empty string.
        m_tdb.exec(
            QStringLiteral("UPDATE brexa.config_brexa SET imprime_nota_entrada = %1")
                .arg(nome.isEmpty() ? QStringLiteral("NULL") : "'" + QString(nome).replace("'", "''") + "'"));
        auto b = abre();
        QVERIFY(b);
        QVERIFY(vaiPara(*b->Q_Nota_Entrada, 1));
        // Print parameters always accept, so the click reaches the lookup of the configured
        // routine.
        telasNotaEntrada().parametrosImpressao = [](double) { return true; };
        // guard wraps the click, and the test requires it to report success even when the name is
        // refused.
        QVERIFY(guard([&] { b->b_imprime_notaClick(); }));
        QCOMPARE(m_mensagens->texts(), QStringList{"Não foi possível executar a impressão da nota!"});
        // A routine of the module's own runs.
        double impresso = 0;
        // A routine the module knows under this name, so the lookup can find it.
        rotinasImpressaoNota()[QStringLiteral("ImprimeNotaTeste")] = [&](double s) { impresso = s; };
        // The stored name has spaces around it; the routine still has to run, so the lookup trims
        // the name.
        m_tdb.exec("UPDATE brexa.config_brexa SET imprime_nota_entrada = ' ImprimeNotaTeste '");
        QVERIFY(guard([&] { b->b_imprime_notaClick(); }));
        // Cleared before the check, so a failing QCOMPARE cannot leave behind a routine that
        // captures this test's local.
        rotinasImpressaoNota().clear();
        // The routine receives invoice 1's sequential number.
        QCOMPARE(impresso, 1.0);
    }
};

QTEST_MAIN(TstNotasEntradaBrowser)
#include "tst_notasentrada_browser.moc"
