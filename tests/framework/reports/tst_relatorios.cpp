// The screens of reports without the database: the viewer's navigation, zoom, page box and
// printing; the numeric edit's keys, focus and range; the listing built from a grid and reached
// through the browse screens' hook; the print bases' guard against a second click.
#include "reports/TF_Listagem.h"
#include "reports/TF_Preview.h"
#include "reports/TF_Print_Form.h"

#include "db/dataset.h"
#include "dialogs/RecordingMessages.h"
#include "report/Output.h"
#include "report/Viewer.h"
#include "widgets/NumEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace brexa;
using namespace brexa::framework;
using widgets::TNumEdit;

namespace {

// One page per record: the detail starts a new page each time.
report::ReportDefinition paginas() {
    // Builds the layout that `navegacaoDoVisualizador` expects to produce five pages from five
    // records. It has a page header holding a title label, and a detail band holding the N field.
    report::ReportDefinition d;
    d.addBand(report::BandKind::PageHeader, QStringLiteral("Cabecalho"), 10)
        .add(report::label(QStringLiteral("Titulo"), {0, 0, 100, 6}, QStringLiteral("Relatório de páginas")));
    report::Band& det = d.addBand(report::BandKind::Detail, QStringLiteral("Detalhe"), 8);
    // With newPage set, each detail record opens its own page, so the count of records is the
    // count of pages: `numeros(ds, 5)` gives the viewer's `pageCount()` of 5.
    det.newPage = true;
    det.add(report::field(QStringLiteral("N"), {0, 0, 30, 6}, QStringLiteral("N")));
    return d;
}

// Fills `ds` with one Integer field N and n records numbered 1..n. Fields are added before
// `open()`, and each record goes through `append`, set and `post`. For n = 2 the records hold 1
// and 2.
void numeros(db::DataSet& ds, int n) {
    ds.addField(QStringLiteral("N"), db::FieldType::Integer);
    ds.open();
    for (int i = 1; i <= n; ++i) {
        ds.append();
        ds.fieldByName(QStringLiteral("N")).setAsInteger(i);
        ds.post();
    }
}

// A print dialog service that confirms at once with a fixed printer name. The viewer test expects
// the viewer to report that printer as not available and to send nothing.
class SemImpressora : public report::PrintDialogService {
public:
    // Returning true acts as the user confirming the dialog. The int and widget arguments are
    // ignored, and only `s.printer` is changed.
    bool choose(report::PrintSetup& s, int, QWidget*) override {
        s.printer = QStringLiteral("Impressora Desligada");
        return true;
    }
};

// A form with a numeric edit and a plain edit to move the focus to.
struct TelaNumero : QWidget {
    // Both edits are created with the form as parent, so the form's layout can place them and Qt
    // deletes them with it.
    TNumEdit* num = new TNumEdit(this);
    QLineEdit* outro = new QLineEdit(this);
    TelaNumero() {
        auto* l = new QVBoxLayout(this);
        l->addWidget(num);
        l->addWidget(outro);
        num->setObjectName(QStringLiteral("NumEdit1"));
        // The form is shown and waited on until active so that `setFocus` and simulated keys reach
        // the edits. QVERIFY failing here returns from the constructor and records the failure.
        show();
        QVERIFY(QTest::qWaitForWindowActive(this));
    }
};

// Packs a data set, its columns and the grid origin into the `GradeListagem` that `CriaRelatorio`
// and the listing hook take. The column list is moved in, not copied.
GradeListagem grade(db::DataSet* ds, std::vector<ColunaListagem> colunas, OrigemGrade origem) {
    GradeListagem g;
    g.dataSet = ds;
    g.colunas = std::move(colunas);
    g.origem = origem;
    return g;
}

// Declares String, SmallInt, Float, DateTime and Memo fields, so the listing tests can check how
// each type is aligned. Only one record is added, with just NOME and VALOR set; QTD, EMISSAO and
// OBS stay unset.
void tiposDeColuna(db::DataSet& ds) {
    ds.addField(QStringLiteral("NOME"), db::FieldType::String, 40);
    ds.addField(QStringLiteral("QTD"), db::FieldType::SmallInt);
    ds.addField(QStringLiteral("VALOR"), db::FieldType::Float);
    ds.addField(QStringLiteral("EMISSAO"), db::FieldType::DateTime);
    ds.addField(QStringLiteral("OBS"), db::FieldType::Memo);
    ds.open();
    ds.append();
    ds.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Fornecedor Um"));
    ds.fieldByName(QStringLiteral("VALOR")).setAsFloat(1234.5);
    ds.post();
}

// Left, width and alignment of the listing's detail texts.
QStringList colunasDe(report::Band& b) {
    // Each element becomes "field:left:width:E|D", with left and width divided by `kMmPorUnidade`
    // and rounded. D marks `Qt::AlignRight` and E anything else. An element starting at 211 units
    // and 100 wide, aligned right, reads "VALOR:211:100:D".
    QStringList s;
    for (const report::Element& e : b.elements)
        s << QStringLiteral("%1:%2:%3:%4")
                 .arg(e.field)
                 .arg(qRound(e.rect.left() / kMmPorUnidade))
                 .arg(qRound(e.rect.width() / kMmPorUnidade))
                 .arg((e.alignment & Qt::AlignRight) ? QStringLiteral("D") : QStringLiteral("E"));
    return s;
}

// A print dialog whose show-on-screen click clicks again while it runs.
struct DialogoDeImpressao : TF_Print_Form {
    // `visualizacoes` counts how many times the override body runs, and `falha` makes each run
    // throw after its nested click.
    int visualizacoes = 0;
    bool falha = false;
    void B_VisualizaClick(QObject*) override {
        ++visualizacoes;
        // The nested click happens while this override is still running. `segundoCliqueNaoRoda`
        // expects the counter to stay at 1, so the base class must not let that click reach this
        // override again.
        B_Visualiza->click(); // a second click while the report runs
        if (falha) throw std::runtime_error("relatório falhou");
    }
};

} // namespace

// QtTest runs each private slot as a test. A slot named `x_data` supplies the rows that slot `x`
// fetches with QFETCH, and `x` runs once per row.
class TstRelatorios : public QObject {
    Q_OBJECT

private slots:
    // --- The viewer --------------------------------------------------------------------------

    void navegacaoDoVisualizador() {
        db::DataSet ds;
        numeros(ds, 5);
        report::Report r(paginas());
        r.setDataSet(&ds);
        int execucoes = 0;
        // Counts report runs, so the test can tell when the page box triggers a new run and when
        // it does not.
        r.beforePrint = [&](report::Report&) { ++execucoes; };
        TF_Preview p;
        p.Prepara(r);
        p.resize(900, 500);
        p.show();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        // Preparing and showing the viewer ran the report exactly once. The page box starts at 1,
        // and the zoom list starts on page width.
        QCOMPARE(execucoes, 1);
        QCOMPARE(p.ppViewer1->pageCount(), 5);
        QCOMPARE(p.NumEdit1->Value(), 1.0);
        QCOMPARE(p.L_Status->text(), QStringLiteral("Página 1 de 5"));
        QCOMPARE(p.AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));

        // The buttons are checked by where they lead: 5 goes to the next page, 6 to the last, 4 to
        // the previous and 3 to the first, which gives the sequence 2, 5, 4, 1.
        p.SpeedButton5->click();
        QCOMPARE(p.ppViewer1->absolutePageNo(), 2);
        QCOMPARE(p.NumEdit1->Value(), 2.0);
        QCOMPARE(p.L_Status->text(), QStringLiteral("Página 2 de 5"));
        p.SpeedButton6->click();
        QCOMPARE(p.ppViewer1->absolutePageNo(), 5);
        p.SpeedButton4->click();
        QCOMPARE(p.ppViewer1->absolutePageNo(), 4);
        p.SpeedButton3->click();
        QCOMPARE(p.ppViewer1->absolutePageNo(), 1);

        // The page box: entered twice, the report runs again only the first time.
        p.NumEdit1->setFocus(Qt::TabFocusReason);
        // The first focus into the page box ran the report a second time and set `Executed`.
        // Leaving and entering again leaves the count at 2.
        QCOMPARE(execucoes, 2);
        QVERIFY(p.Executed);
        p.AdrockComboBox1->setFocus(Qt::TabFocusReason);
        p.NumEdit1->setFocus(Qt::TabFocusReason);
        QCOMPARE(execucoes, 2);
        // Typed page and Enter: the viewer goes there, the box keeps the focus.
        QVERIFY(p.NumEdit1->hasSelectedText());
        QTest::keyClicks(p.NumEdit1, QStringLiteral("3"));
        QTest::keyClick(p.NumEdit1, Qt::Key_Return);
        QCOMPARE(p.ppViewer1->absolutePageNo(), 3);
        QVERIFY(p.NumEdit1->hasFocus());
        // Beyond the last page the viewer shows the last.
        p.NumEdit1->selectAll();
        QTest::keyClicks(p.NumEdit1, QStringLiteral("7"));
        QTest::keyClick(p.NumEdit1, Qt::Key_Return);
        // Page 7 of 5 lands on the last page, and the box is rewritten to show 5 instead of the 7
        // that was typed.
        QCOMPARE(p.ppViewer1->absolutePageNo(), 5);
        QCOMPARE(p.NumEdit1->Value(), 5.0);

        // Zoom: a percentage, then back to the page box.
        p.AdrockComboBox1->setCurrentText(QStringLiteral("150%"));
        QCOMPARE(p.ppViewer1->zoomSetting(), report::Viewer::ZoomSetting::Percentage);
        QCOMPARE(p.ppViewer1->zoomPercentage(), 150);
        QVERIFY(p.NumEdit1->hasFocus());
        QScrollBar* v = p.ppViewer1->verticalScrollBar();
        // At 150% the page is taller than the view, and the scroll tests below depend on the
        // vertical bar having room to move.
        QVERIFY(v->maximum() > 0);

        // Page Up at the top of page 3: page 2, scrolled to its bottom.
        p.ppViewer1->gotoPage(3);
        // With page 3 at its top, Page Up goes to the previous page and scrolls to that page's
        // bottom, not its top.
        v->setValue(0);
        QTest::keyClick(p.NumEdit1, Qt::Key_PageUp);
        QCOMPARE(p.ppViewer1->absolutePageNo(), 2);
        QCOMPARE(v->value(), v->maximum());
        // Page Up inside the page: ten lines up, same page.
        QTest::keyClick(p.NumEdit1, Qt::Key_PageUp);
        QCOMPARE(p.ppViewer1->absolutePageNo(), 2);
        // Away from the top, Page Up scrolls ten single steps on the same page, stopping at 0.
        // `std::max` keeps the expected value within range when the bar is shorter than ten steps.
        QCOMPARE(v->value(), std::max(0, v->maximum() - 10 * v->singleStep()));
        // Page Down at the bottom: the next page from its top.
        v->setValue(v->maximum());
        // At the bottom, Page Down moves to the next page and starts it at its top. A plain Down
        // key then scrolls a single step.
        QTest::keyClick(p.NumEdit1, Qt::Key_PageDown);
        QCOMPARE(p.ppViewer1->absolutePageNo(), 3);
        QCOMPARE(v->value(), 0);
        QTest::keyClick(p.NumEdit1, Qt::Key_Down);
        QCOMPARE(v->value(), v->singleStep());
        // Ctrl+End: last page; Ctrl+Shift+End only scrolls; Home scrolls; Ctrl+Home: first page.
        QTest::keyClick(p.NumEdit1, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(p.ppViewer1->absolutePageNo(), 5);
        p.ppViewer1->gotoPage(2);
        v->setValue(0);
        // Adding Shift to Ctrl+End keeps page 2 and only scrolls to its bottom. Plain Home scrolls
        // to the top of the same page.
        QTest::keyClick(p.NumEdit1, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(p.ppViewer1->absolutePageNo(), 2);
        QCOMPARE(v->value(), v->maximum());
        QTest::keyClick(p.NumEdit1, Qt::Key_Home);
        QCOMPARE(p.ppViewer1->absolutePageNo(), 2);
        QCOMPARE(v->value(), 0);
        QTest::keyClick(p.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(p.ppViewer1->absolutePageNo(), 1);

        // Whole page, through Ctrl+Z and the list.
        QTest::keyClick(&p, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(p.AdrockComboBox1->hasFocus());
        p.AdrockComboBox1->setCurrentIndex(1);
        QCOMPARE(p.ppViewer1->zoomSetting(), report::Viewer::ZoomSetting::WholePage);

        // Printing to a printer that is not there: a clear message, nothing sent.
        auto gravadas = std::make_shared<RecordingMessageService>();
        // While `servico` lives, messages go to `gravadas`, so the test reads their text instead
        // of a dialog blocking it.
        ScopedMessageService servico(gravadas);
        // The previous dialog service is kept and put back right after the click, so no later code
        // uses `SemImpressora`.
        auto anterior = report::setPrintDialogService(std::make_shared<SemImpressora>());
        p.B_Imprime->click();
        report::setPrintDialogService(anterior);
        // Exactly one message comes out, and it names the printer chosen by `SemImpressora`.
        QCOMPARE(gravadas->texts(),
                 QStringList{QStringLiteral("A impressora \"Impressora Desligada\" não está disponível.")});

        // Escape hides the viewer.
        QTest::keyClick(&p, Qt::Key_Escape);
        QVERIFY(!p.isVisible());
    }

    void paginaQueNaoEhNumeroInteiro() {
        db::DataSet ds;
        numeros(ds, 2);
        report::Report r(paginas());
        r.setDataSet(&ds);
        TF_Preview p;
        p.Prepara(r);
        // 99999999999 is too large for an int page number. Leaving the box must throw and keep the
        // viewer on page 1. The messages are recorded so no dialog waits for a click.
        p.NumEdit1->setText(QStringLiteral("99999999999"));
        auto gravadas = std::make_shared<RecordingMessageService>();
        ScopedMessageService servico(gravadas);
        QVERIFY_THROWS_EXCEPTION(std::exception, p.NumEdit1Exit());
        QCOMPARE(p.ppViewer1->absolutePageNo(), 1);
    }

    // --- The numeric edit --------------------------------------------------------------------

    void valorDoTexto_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("valor");
        // Dots group thousands and the comma marks decimals, so "1.234,56" reads as 1234.56. A
        // minus after the digits is ignored, and with a second comma the digits go on as decimals,
        // so "1,2,3" gives 1.23.
        QTest::newRow("milhar e decimais") << "1.234,56" << 1234.56;
        QTest::newRow("negativo") << "-5" << -5.0;
        QTest::newRow("sinal no fim") << "5-" << 5.0;
        QTest::newRow("segundo separador ignorado") << "1,2,3" << 1.23;
        QTest::newRow("vazio") << "" << 0.0;
        QTest::newRow("só o sinal") << "-" << 0.0;
        // Empty text, a lone sign and text equal to the edit's object name all give 0.
        // `valorDoTexto` sets the object name to NumEdit1 to test that last case.
        QTest::newRow("o nome do controle") << "NumEdit1" << 0.0;
    }
    void valorDoTexto() {
        QFETCH(QString, texto);
        QFETCH(double, valor);
        TNumEdit e;
        e.setObjectName(QStringLiteral("NumEdit1"));
        e.setText(texto);
        QCOMPARE(e.Value(), valor);
    }

    // Every digit comes back: 18 digits, 4 decimals.
    void valorExato_data() {
        // The rows check 18 whole digits, and 14 whole digits with 4 decimals. `text()` uses a
        // comma and no grouping, while `textoExibido()` groups thousands with dots.
        QTest::addColumn<int>("decimais");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("exibido");
        QTest::newRow("18 dígitos") << 0 << "123456789012345678"
                                    << "123456789012345678"
                                    << "123.456.789.012.345.678";
        QTest::newRow("4 decimais") << 4 << "12345678901234.5678"
                                    << "12345678901234,5678"
                                    << "12.345.678.901.234,5678";
    }
    void valorExato() {
        QFETCH(int, decimais);
        QFETCH(QString, valor);
        QFETCH(QString, texto);
        QFETCH(QString, exibido);
        TNumEdit e;
        e.setDecimals(decimais);
        // The row strings are well formed, so the result of `fromString` is dereferenced without a
        // check.
        e.setValue(*db::Decimal::fromString(valor));
        QCOMPARE(e.text(), texto);
        QCOMPARE(e.textoExibido(), exibido);
        // `toString` gives back the same string used to set the value, with a dot as the decimal
        // mark. That shows no digit was lost through a double.
        QCOMPARE(e.valorExato().toString(), valor);
        e.setDecimals(decimais + 1); // more decimals keep the digits
        QCOMPARE(e.valorExato(), *db::Decimal::fromString(valor));
    }

    void teclas_data() {
        // Each row gives the starting text, the cursor position, whether everything is selected,
        // the decimals, the keys to type, and the expected text and cursor afterwards.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("tudo");
        QTest::addColumn<int>("decimais");
        QTest::addColumn<QString>("digitado"); // "\b" is Backspace
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<int>("cursorDepois");
        QTest::newRow("sem decimais recusa a vírgula") << "12" << 2 << false << 0 << ","
                                                       << "12" << 2;
        QTest::newRow("letra recusada") << "12" << 2 << false << 2 << "a"
                                        << "12" << 2;
        QTest::newRow("ponto vira vírgula") << "12" << 2 << false << 2 << "."
                                            << "12," << 3;
        QTest::newRow("nada antes do sinal") << "-12" << 0 << false << 2 << "5"
                                             << "-12" << 0;
        QTest::newRow("sinal no início torna positivo") << "-12" << 0 << false << 2 << "-"
                                                        << "12" << 0;
        // A minus anywhere flips the sign instead of being typed, and the cursor moves one place
        // to stay on the same digit: "12,5" with the cursor at 2 becomes "-12,5" at 3. Zero never
        // takes a sign.
        QTest::newRow("sinal troca sem digitar") << "12,5" << 2 << false << 2 << "-"
                                                 << "-12,5" << 3;
        QTest::newRow("sinal com tudo marcado substitui") << "5" << 0 << true << 2 << "-"
                                                          << "-" << 1;
        QTest::newRow("zero fica sem sinal") << "0" << 1 << false << 2 << "-"
                                             << "0" << 1;
        // With the decimals full and the cursor at the end, a further digit is refused. With the
        // cursor inside the decimals, a digit overwrites the next one: "12,34" at 3 plus "9" gives
        // "12,93".
        QTest::newRow("decimais cheios no fim") << "12,34" << 5 << false << 2 << "5"
                                                << "12,34" << 5;
        QTest::newRow("decimal digitado substitui") << "12,34" << 3 << false << 2 << "9"
                                                    << "12,93" << 4;
        QTest::newRow("backspace apaga um só") << "12,34" << 4 << false << 2 << "\b"
                                               << "12,4" << 3;
        QTest::newRow("backspace no fim") << "12,34" << 5 << false << 2 << "\b"
                                          << "12,3" << 4;
        // A second comma does not insert anything and moves the cursor past the existing one. A
        // comma typed inside "12345" at 1 with 2 decimals keeps only two digits after it, giving
        // "1,23".
        QTest::newRow("segunda vírgula pula") << "12,34" << 0 << false << 2 << ","
                                              << "12,34" << 3;
        QTest::newRow("vírgula corta o excesso") << "12345" << 1 << false << 2 << ","
                                                 << "1,23" << 2;
        QTest::newRow("dígitos comuns") << "" << 0 << true << 2 << "1234"
                                        << "1234" << 4;
    }
    void teclas() {
        QFETCH(QString, texto);
        QFETCH(int, cursor);
        QFETCH(bool, tudo);
        QFETCH(int, decimais);
        QFETCH(QString, digitado);
        QFETCH(QString, resultado);
        QFETCH(int, cursorDepois);
        TelaNumero t;
        t.num->setFocus();
        t.num->setDecimals(decimais);
        t.num->setText(texto);
        if (tudo)
            t.num->selectAll();
        else
            t.num->setCursorPosition(cursor);
        // Keys are sent one at a time. '\b' is turned into a real Backspace key, because sent as
        // text it would be a character instead of an edit.
        for (QChar c : digitado) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(t.num, Qt::Key_Backspace);
            else
                QTest::keyClicks(t.num, QString(c));
        }
        QCOMPARE(t.num->text(), resultado);
        QCOMPARE(t.num->cursorPosition(), cursorDepois);
    }

    void focoMostraONumeroSimples() {
        TelaNumero t;
        t.outro->setFocus();
        t.num->setDecimals(2);
        t.num->setShowSeparator(true);
        t.num->setValue(1234.5);
        // Unfocused, the edit shows dot grouping only while the separator is on: "1.234,50" with
        // it and "1234,50" without it.
        QCOMPARE(t.num->textoExibido(), QStringLiteral("1.234,50"));
        t.num->setShowSeparator(false);
        QCOMPARE(t.num->textoExibido(), QStringLiteral("1234,50"));
        t.num->setShowSeparator(true);
        QSignalSpy entrou(t.num, &TNumEdit::entered);
        // Entering by Tab emits `entered` once, and switches the text to the plain number with all
        // of it selected, ready to be replaced.
        t.num->setFocus(Qt::TabFocusReason);
        QCOMPARE(entrou.count(), 1);
        QCOMPARE(t.num->text(), QStringLiteral("1234,50"));
        QCOMPARE(t.num->selectedText(), QStringLiteral("1234,50"));
        // The first click into the edit selects the whole number.
        t.outro->setFocus();
        // The click lands 5 pixels in from the left, halfway down. The first click from another
        // widget must select everything, not just place the cursor.
        QTest::mouseClick(t.num, Qt::LeftButton, {}, QPoint(5, t.num->height() / 2));
        QVERIFY(t.num->hasFocus());
        QCOMPARE(t.num->selectedText(), QStringLiteral("1234,50"));
        t.num->setDecimals(0);
        // With 0 decimals, 1234.5 is shown as 1235.
        QCOMPARE(t.num->text(), QStringLiteral("1235"));
    }

    void foraDaFaixa_data() {
        QTest::addColumn<double>("minimo");
        QTest::addColumn<double>("maximo");
        QTest::addColumn<double>("valor");
        QTest::addColumn<bool>("sai");
        // A minimum and maximum of 0 mean no range. A maximum of 0 with a minimum of 1 is still
        // checked, so 5 counts as out of range there.
        QTest::newRow("sem faixa") << 0.0 << 0.0 << 5.0 << true;
        QTest::newRow("dentro") << 1.0 << 10.0 << 5.0 << true;
        QTest::newRow("nos limites") << 1.0 << 10.0 << 10.0 << true;
        QTest::newRow("máximo zero com mínimo") << 1.0 << 0.0 << 5.0 << false;
        QTest::newRow("abaixo") << 1.0 << 10.0 << 0.5 << false;
    }
    void foraDaFaixa() {
        QFETCH(double, minimo);
        QFETCH(double, maximo);
        QFETCH(double, valor);
        QFETCH(bool, sai);
        TelaNumero t;
        t.num->setMinValue(minimo);
        t.num->setMaxValue(maximo);
        t.num->setFocus(Qt::TabFocusReason);
        // The value is set only after the focus is inside, so leaving below is what triggers the
        // range check.
        t.num->setValue(valor);
        QSignalSpy saiu(t.num, &TNumEdit::exited);
        QSignalSpy fora(t.num, &TNumEdit::outOfRange);
        t.outro->setFocus(Qt::TabFocusReason);
        // Out of range, the focus stays, `outOfRange` fires instead of `exited`, and the whole
        // text is selected for retyping.
        QCOMPARE(t.num->hasFocus(), !sai);
        QCOMPARE(saiu.count(), sai ? 1 : 0);
        QCOMPARE(fora.count(), sai ? 0 : 1);
        if (!sai) QCOMPARE(t.num->selectedText(), t.num->text());
    }

    // --- Listings ----------------------------------------------------------------------------

    void listagemCabeNoRetrato() {
        db::DataSet ds;
        tiposDeColuna(ds);
        TF_Listagem l;
        // The last flag false hides QTD, so it is left out of the listing. VALOR then starts at 1
        // + 200 + 10 = 211. The page stays portrait.
        l.CriaRelatorio(grade(
            &ds,
            {{QStringLiteral("NOME"), QStringLiteral("Nome"), 200, Qt::AlignLeft, Qt::AlignLeft, true},
             {QStringLiteral("QTD"), QStringLiteral("Qtd"), 60, Qt::AlignCenter, Qt::AlignRight, false},
             {QStringLiteral("VALOR"), QStringLiteral("Valor"), 100, Qt::AlignRight, Qt::AlignRight, true}},
            OrigemGrade::DataGrid));
        QVERIFY(!l.definition().page.landscape);
        // The hidden column is not listed; each column 10 units right of the last.
        QCOMPARE(colunasDe(l.DetailBand1()), (QStringList{"NOME:1:200:E", "VALOR:211:100:D"}));
        QCOMPARE(l.ColumnHeaderBand1().elements.at(1).text, QStringLiteral("Valor"));
        QVERIFY(l.ColumnHeaderBand1().elements.at(1).font.bold);
        // QRShape1 is hidden, and QRLabel1 is given the title before `run()`, so the title appears
        // on the printed page.
        QVERIFY(!l.element(QStringLiteral("QRShape1")).visible);
        l.QRLabel1().text = QStringLiteral("Fornecedores");
        const report::Document doc = l.run();
        QCOMPARE(doc.pageCount(), 1);
        const QStringList textos = doc.pageTexts(0);
        // The float value 1234.5 prints as "1234,5". The page also carries the date and page
        // captions.
        for (const char* t :
             {"Fornecedores", "Nome", "Valor", "Fornecedor Um", "1234,5", "Emissão:", "Página:", "1"})
            QVERIFY2(textos.contains(QString::fromUtf8(t)), t);
    }

    void listagemViraPaisagemEDeixaDeFora() {
        db::DataSet ds;
        tiposDeColuna(ds);
        TF_Listagem5 l;
        const QRectF paginaAntes = l.element(QStringLiteral("QRSysData2")).rect;
        // The widths add up to more than a portrait page holds, so the page turns landscape. QTD
        // is listed even with its flag false, and it is aligned right as a number.
        l.CriaRelatorio(
            grade(&ds,
                  {{QStringLiteral("NOME"), QStringLiteral("Nome"), 300},
                   {QStringLiteral("QTD"), QStringLiteral("Qtd"), 300, Qt::AlignLeft, Qt::AlignLeft, false},
                   {QStringLiteral("VALOR"), QStringLiteral("Valor"), 300},
                   {QStringLiteral("OBS"), QStringLiteral("Obs"), 300},
                   {QStringLiteral("EMISSAO"), QStringLiteral("Emissão"), 100}},
                  OrigemGrade::DataGrid5));
        QVERIFY(l.definition().page.landscape);
        // The data grid's every column, numbers to the right; OBS does not fit and is left out,
        // the narrower column after it still goes in.
        QCOMPARE(colunasDe(l.DetailBand1()),
                 (QStringList{"NOME:1:300:E", "QTD:311:300:D", "VALOR:621:300:D", "EMISSAO:931:100:E"}));
        QCOMPARE(l.ColumnHeaderBand1().elements.size(), std::size_t(4));
        // QRSysData2 moves 328 units to the right with the wider page, and the document comes out
        // 297 by 210 mm.
        QCOMPARE(qRound((l.element(QStringLiteral("QRSysData2")).rect.left() - paginaAntes.left()) /
                        kMmPorUnidade),
                 328);
        QCOMPARE(l.run().pageSizeMm().toSize(), QSize(297, 210));
    }

    void listagemDaVisaoAlinhaTextosEDatas() {
        db::DataSet ds;
        tiposDeColuna(ds);
        TF_Listagem5 l;
        l.CriaRelatorio(grade(&ds,
                              {{QStringLiteral("NOME"), QStringLiteral("Nome"), 100},
                               {QStringLiteral("EMISSAO"), QStringLiteral("Emissão"), 100},
                               {QStringLiteral("OBS"), QStringLiteral("Obs"), 100}},
                              OrigemGrade::TableView5));
        // When the origin is `TableView5`, every column is aligned right, including the text and
        // the date.
        QCOMPARE(colunasDe(l.DetailBand1()),
                 (QStringList{"NOME:1:100:D", "EMISSAO:111:100:D", "OBS:221:100:D"}));
    }

    void listagemAlinhaNumerosExatos() {
        db::DataSet ds;
        ds.addField(QStringLiteral("NOME"), db::FieldType::String, 40);
        ds.addField(QStringLiteral("PRECO"), db::FieldType::Decimal);
        ds.open();
        TF_Listagem5 l;
        l.CriaRelatorio(grade(&ds,
                              {{QStringLiteral("NOME"), QStringLiteral("Nome"), 100},
                               {QStringLiteral("PRECO"), QStringLiteral("Preço"), 100}},
                              OrigemGrade::DataGrid5));
        // A Decimal field is aligned right like the other numbers.
        QCOMPARE(colunasDe(l.DetailBand1()), (QStringList{"NOME:1:100:E", "PRECO:111:100:D"}));
    }

    void listagemSemDados() {
        TF_Listagem l;
        // With no data set, the detail band gets no elements. The run still makes one page that
        // shows the default title.
        l.CriaRelatorio(
            grade(nullptr, {{QStringLiteral("NOME"), QStringLiteral("Nome"), 100}}, OrigemGrade::DataGrid));
        QVERIFY(l.DetailBand1().elements.empty());
        const report::Document doc = l.run();
        QCOMPARE(doc.pageCount(), 1);
        QVERIFY(doc.pageTexts(0).contains(QStringLiteral("Título do Relatório")));
    }

    void botaoImprimirDaGradeChegaAoVisualizador() {
        // The hook has to be set for the browse screens' print button to reach the listing.
        QVERIFY(imprimeListagemHook());
        db::DataSet ds;
        tiposDeColuna(ds);
        QStringList vistos;
        int paginasVistas = 0;
        // The zero timer fires once the hook's viewer is running its event loop. It reads the
        // viewer's page count and first page, then closes the viewer so the hook can return.
        // QVERIFY inside it returns only from the lambda.
        QTimer::singleShot(0, [&] {
            QVERIFY(F_Preview);
            paginasVistas = F_Preview->ppViewer1->pageCount();
            vistos = F_Preview->ppViewer1->document().pageTexts(0);
            F_Preview->B_Sair->click();
        });
        // The title passed to the hook is printed as the report title, next to the record's data.
        imprimeListagemHook()(
            grade(&ds, {{QStringLiteral("NOME"), QStringLiteral("Nome"), 200}}, OrigemGrade::DataGrid5),
            QStringLiteral("Notas Fiscais de Entrada"));
        QCOMPARE(paginasVistas, 1);
        QVERIFY(vistos.contains(QStringLiteral("Notas Fiscais de Entrada")));
        QVERIFY(vistos.contains(QStringLiteral("Fornecedor Um")));
        // After the hook returns, `F_Preview` is null again.
        QVERIFY(!F_Preview); // released when the viewer closed
    }

    // --- Print bases -------------------------------------------------------------------------

    void segundoCliqueNaoRoda_data() {
        QTest::addColumn<bool>("falha");
        QTest::newRow("relatório termina") << false;
        QTest::newRow("relatório falha") << true;
    }
    void segundoCliqueNaoRoda() {
        // On each row, one click runs the report once, whether it ends or throws. The nested click
        // adds no run, and `BotaoClicado` is cleared after the click finishes.
        QFETCH(bool, falha);
        auto gravadas = std::make_shared<RecordingMessageService>();
        ScopedMessageService servico(gravadas);
        DialogoDeImpressao d;
        d.falha = falha;
        d.B_Visualiza->click();
        QCOMPARE(d.visualizacoes, 1);
        QVERIFY(!d.BotaoClicado);
        // A failure produces exactly one recorded message, and a success produces none.
        QCOMPARE(gravadas->texts().size(), falha ? 1 : 0);
        // Once the first click has finished, the button works again and a new click runs the
        // report a second time.
        d.B_Visualiza->click();
        QCOMPARE(d.visualizacoes, 2);
    }
};

// Creates the application and runs the slots. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_MAIN(TstRelatorios)
#include "tst_relatorios.moc"
