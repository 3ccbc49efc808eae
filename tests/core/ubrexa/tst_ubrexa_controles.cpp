// The control walkers: whole screens made read-only or editable, and focus on a hidden tab.
#include "U_BREXA.h"

#include "db/dataset.h"
#include "dialogs/RecordingMessages.h"
#include "widgets/datasetmodel.h"

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <limits>

using namespace brexa;

namespace {
// Runs the external unzip tool with -p so the named archive member is printed to standard output.
// If the process does not finish or exits non-zero, it returns an empty string, and the parsers
// below then find no matches.
QString membroXlsx(const QString& xlsx, const QString& nome) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, nome});
    if (!unzip.waitForFinished() || unzip.exitCode() != 0) return {};
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// The sheet as the clerk would read it: each row's cells as text, in column order.
QList<QStringList> folhaLida(const QString& xlsx) {
    QStringList textos;
    // Each <t> text is collected in document order, so its position in textos is the shared-string
    // index a cell's value refers to.
    static const QRegularExpression texto(QStringLiteral("<t[^>]*>([^<]*)</t>"));
    for (const auto& m : texto.globalMatch(membroXlsx(xlsx, QStringLiteral("xl/sharedStrings.xml"))))
        textos << m.captured(1);
    QList<QStringList> linhas;
    // Capture 1 is the column letters, 2 the row number, 3 the remaining attributes and 4 the <v>
    // text. A self-closing or empty cell still matches, with an empty value.
    static const QRegularExpression celula(
        QStringLiteral("<c r=\"([A-Z]+)(\\d+)\"([^>]*?)(?:/>|>(?:<v>([^<]*)</v>)?</c>)"));
    for (const auto& m : celula.globalMatch(membroXlsx(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")))) {
        // References are 1-based, so "B3" lands in list row 2.
        const int linha = m.captured(2).toInt() - 1;
        // Only the first column letter is read: "C5" gives column 2.
        const int coluna = m.captured(1).at(0).unicode() - 'A';
        // Padding with empty rows and then empty strings keeps every row index-addressable, so a
        // skipped cell reads as "" in the comparison.
        while (linhas.size() <= linha)
            linhas << QStringList();
        while (linhas[linha].size() <= coluna)
            linhas[linha] << QString();
        // With t="s" the value is an index into the shared strings, and textos.value gives "" when
        // the index is out of range. Any other type keeps the raw <v> text.
        const bool compartilhado = m.captured(3).contains(QStringLiteral("t=\"s\""));
        linhas[linha][coluna] = compartilhado ? textos.value(m.captured(4).toInt()) : m.captured(4);
    }
    return linhas;
}

// A cell of a written sheet: its type ("n" number, "s" text, "b" flag), its value (the text of a
// text cell) and the number format its style gives ("" for the general one).
struct CelulaLida {
    QString tipo;
    QString valor;
    QString formato;
};

// The cells of the first sheet by reference ("B2"), with their types and number formats.
QMap<QString, CelulaLida> celulasLidas(const QString& xlsx) {
    QStringList textos;
    static const QRegularExpression texto(QStringLiteral("<t[^>]*>([^<]*)</t>"));
    for (const auto& m : texto.globalMatch(membroXlsx(xlsx, QStringLiteral("xl/sharedStrings.xml"))))
        textos << m.captured(1);
    // Custom number formats are read from styles.xml. The &quot; entity is turned back into a
    // quote, so the currency code compares equal to the expected string, which contains literal
    // quotes.
    const QString estilos = membroXlsx(xlsx, QStringLiteral("xl/styles.xml"));
    QMap<int, QString> codigos; // custom number formats by id
    static const QRegularExpression numFmt(
        QStringLiteral("<numFmt numFmtId=\"(\\d+)\" formatCode=\"([^\"]*)\""));
    for (const auto& m : numFmt.globalMatch(estilos))
        codigos.insert(m.captured(1).toInt(),
                       m.captured(2).replace(QStringLiteral("&quot;"), QStringLiteral("\"")));
    QList<int> formatoDoEstilo; // numFmtId of each cell style, in order
    // Only the text between <cellXfs and </cellXfs> is scanned, so xf entries elsewhere in
    // styles.xml do not shift the list. The position of each entry in this list is the cell's s
    // attribute.
    const QString xfs =
        estilos.section(QStringLiteral("<cellXfs"), 1).section(QStringLiteral("</cellXfs>"), 0, 0);
    static const QRegularExpression xf(QStringLiteral("<xf numFmtId=\"(\\d+)\""));
    for (const auto& m : xf.globalMatch(xfs))
        formatoDoEstilo << m.captured(1).toInt();
    QMap<QString, CelulaLida> celulas;
    // The pattern expects s before t. A cell with no t attribute is taken to be a number, as
    // SpreadsheetML defaults it.
    static const QRegularExpression celula(QStringLiteral(
        "<c r=\"([A-Z]+\\d+)\"(?: s=\"(\\d+)\")?(?: t=\"(\\w+)\")?(?:/>|>(?:<v>([^<]*)</v>)?</c>)"));
    for (const auto& m : celula.globalMatch(membroXlsx(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")))) {
        CelulaLida c;
        c.tipo = m.captured(3).isEmpty() ? QStringLiteral("n") : m.captured(3);
        c.valor = c.tipo == u"s" ? textos.value(m.captured(4).toInt()) : m.captured(4);
        // A missing s captures "", and toInt gives 0, so such a cell reads style 0. An index past
        // the list also yields 0.
        const int id = formatoDoEstilo.value(m.captured(2).toInt());
        // Id 0 is the general format and reads as "". Another id with no custom entry reads, for
        // example, "built-in 14", so a test expecting a custom code fails and shows which id was
        // written.
        c.formato = id == 0 ? QString() : codigos.value(id, QStringLiteral("built-in %1").arg(id));
        celulas.insert(m.captured(1), c);
    }
    return celulas;
}
} // namespace

namespace {
// A screen: a panel with one edit, a panel with two edits, a button and a grid, a tab widget whose only
// page holds a memo, and a second tab widget with an edit on its hidden second page.
struct Tela {
    QDialog form;
    QWidget* painelUm = new QWidget(&form);
    QLineEdit* sozinho = new QLineEdit(painelUm);
    QWidget* painelDois = new QWidget(&form);
    QLineEdit* editA = new QLineEdit(painelDois);
    QLineEdit* editB = new QLineEdit(painelDois);
    QPushButton* botao = new QPushButton("OK", painelDois);
    QTableView* grade = new QTableView(painelDois);
    QTabWidget* abas = new QTabWidget(&form);
    // Created without a parent; addTab in the constructor makes it the page of abas.
    QPlainTextEdit* memo = new QPlainTextEdit;
    QTabWidget* abas2 = new QTabWidget(&form);
    // Placed on the second page of abas2, which is not the current page, so it starts hidden.
    QLineEdit* escondido = new QLineEdit;
    // Only painelUm gets a layout; the children of painelDois sit unmanaged. The first page of
    // abas2 is an anonymous edit, which keeps page "Dois" in the background.
    Tela() {
        new QVBoxLayout(painelUm);
        painelUm->layout()->addWidget(sozinho);
        abas->addTab(memo, "Obs");
        abas2->addTab(new QLineEdit, "Um");
        auto* pagina = new QWidget;
        auto* l = new QVBoxLayout(pagina);
        l->addWidget(escondido);
        abas2->addTab(pagina, "Dois");
    }
    // The three visible line edits; the hidden one and the anonymous first-page edit are checked
    // separately or not at all.
    QList<QLineEdit*> edits() const { return {sozinho, editA, editB}; }
};
} // namespace

class TstControles : public QObject {
    Q_OBJECT
private slots:
    // Set before any test runs, so the export converts local times in the São Paulo zone that the
    // date rows rely on.
    void initTestCase() { qputenv("TZ", "America/Sao_Paulo"); }

    void edicaoDaTelaToda() {
        Tela t;
        // A second argument of 0 switches the screen to read-only. The edits must stay enabled,
        // leave the tab order and take the read-only colour.
        core::HabilitaEdicaoComponentes(&t.form, 0);
        // Also the lone edit of a panel and the memo on the only page of a tab widget.
        for (QLineEdit* e : t.edits()) {
            QVERIFY2(e->isReadOnly(), qPrintable(e->objectName()));
            QCOMPARE(e->focusPolicy(), Qt::ClickFocus); // out of the tab order, still clickable
            QCOMPARE(e->palette().color(QPalette::Base), core::CorSomenteLeitura());
            QVERIFY(e->isEnabled());
        }
        QVERIFY(t.memo->isReadOnly());
        QCOMPARE(t.memo->focusPolicy(), Qt::StrongFocus); // still reachable with Tab
        // The button is disabled rather than made read-only.
        QVERIFY(!t.botao->isEnabled());
        QVERIFY(t.grade->isEnabled()); // a grid is not an edit: it stays as it was
        // The walker also reaches the page of a tab widget that is not current.
        QVERIFY(t.escondido->isReadOnly());

        // Argument 1 reverses the read-only step: edits become writable again, go back to
        // StrongFocus and get a white background.
        core::HabilitaEdicaoComponentes(&t.form, 1);
        for (QLineEdit* e : t.edits()) {
            QVERIFY(!e->isReadOnly());
            QCOMPARE(e->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(e->palette().color(QPalette::Base), QColor(Qt::white));
        }
        QVERIFY(!t.memo->isReadOnly());
        QVERIFY(t.botao->isEnabled());
    }

    // Unlike HabilitaEdicaoComponentes, this leaves line edits enabled but read-only, while the
    // memo, the button and the grid are disabled outright.
    void habilitaComponentes() {
        Tela t;
        core::HabilitaComponentes(&t.form, false);
        for (QLineEdit* e : t.edits())
            QVERIFY(e->isReadOnly() && e->isEnabled());
        QVERIFY(!t.memo->isEnabled());
        QVERIFY(!t.botao->isEnabled());
        QVERIFY(!t.grade->isEnabled());
        core::HabilitaComponentes(&t.form, true);
        for (QLineEdit* e : t.edits())
            QVERIFY(!e->isReadOnly());
        QVERIFY(t.memo->isEnabled() && t.botao->isEnabled() && t.grade->isEnabled());
    }

    void focaControleEmAbaEscondida() {
        Tela t;
        // Focus is only given within an active window, so the form is shown and the test waits for
        // activation before checking focusWidget.
        t.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&t.form));
        QCOMPARE(t.abas2->currentIndex(), 0);
        // FocaControle must first switch abas2 to page 1, which holds the hidden edit, and then
        // give that edit focus.
        core::FocaControle(t.escondido);
        QCOMPARE(t.abas2->currentIndex(), 1);
        QCOMPARE(t.form.focusWidget(), t.escondido);
        QVERIFY(t.escondido->isVisible());
    }

    // The export writes what the clerk sees: the visible columns in the order shown, the
    // visible rows, cells in their own types.
    // A dataset's grid writes each cell in its own type, a number with its column's display
    // format, and values at their types' limits come back whole.
    void exportaDataSetNosTiposProprios_data() {
        QTest::addColumn<QString>("celula");
        QTest::addColumn<QString>("tipo"); // empty: no cell
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("formato");
        const QString dinheiro = QStringLiteral("\"R$ \"#,##0.00;\"-R$ \"#,##0.00");
        const QString data = QStringLiteral("dd/mm/yyyy");
        // Excel's day numbers: 2018-11-04 (the first day of summer time) is 43408.
        QTest::newRow("largest integer, as text") << "A2"
                                                  << "s"
                                                  << "9223372036854775807"
                                                  << "";
        QTest::newRow("fifteen-digit integer") << "A3"
                                               << "n"
                                               << "999999999999999"
                                               << "";
        // This custom format comes from setDisplayFormat on VALOR, applied after the dataset is
        // opened.
        QTest::newRow("four-decimal amount") << "B2"
                                             << "n"
                                             << "1234.5678"
                                             << "###,###,##0.0000";
        QTest::newRow("negative amount") << "B3"
                                         << "n"
                                         << "-0.0001"
                                         << "###,###,##0.0000";
        QTest::newRow("currency") << "C2"
                                  << "n"
                                  << "-1234.5" << dinheiro;
        QTest::newRow("currency zero") << "C3"
                                       << "n"
                                       << "0" << dinheiro;
        QTest::newRow("date on a summer-time start") << "D2"
                                                     << "n"
                                                     << "43408" << data;
        // 1850 lies before Excel's first day, so the date is written as text in the dd/mm/yyyy
        // form.
        QTest::newRow("date before 1900, as text") << "D3"
                                                   << "s"
                                                   << "01/01/1850"
                                                   << "";
        // The fraction is the time of day: 12:34:56 is 45296 seconds, and 45296 / 86400 gives
        // 0.524259259.
        QTest::newRow("date and time") << "E2"
                                       << "n"
                                       << "43408.524259259"
                                       << "dd/mm/yyyy hh:mm:ss";
        QTest::newRow("NULL date") << "E3"
                                   << ""
                                   << ""
                                   << "";
        // 23:59:59 is 86399 seconds, and 86399 / 86400 gives 0.999988426.
        QTest::newRow("time") << "F2"
                              << "n"
                              << "0.999988426"
                              << "hh:mm:ss";
        // The raw "12345678000195" is written with its edit mask applied, as the grid displays it.
        QTest::newRow("masked text as shown") << "G2"
                                              << "s"
                                              << "12.345.678/0001-95"
                                              << "";
        QTest::newRow("empty text is NULL") << "H2"
                                            << ""
                                            << ""
                                            << "";
        QTest::newRow("text") << "H3"
                              << "s"
                              << "Açougue São João"
                              << "";
        QTest::newRow("flag") << "I2"
                              << "b"
                              << "1"
                              << "";
        QTest::newRow("flag off") << "I3"
                                  << "b"
                                  << "0"
                                  << "";
    }
    void exportaDataSetNosTiposProprios() {
        QFETCH(QString, celula);
        QFETCH(QString, tipo);
        QFETCH(QString, valor);
        QFETCH(QString, formato);
        db::DataSet ds;
        ds.addField("NUMERO", db::FieldType::LargeInt);
        ds.addField("VALOR", db::FieldType::Float);
        ds.addField("TOTAL", db::FieldType::Currency);
        ds.addField("EMISSAO", db::FieldType::Date);
        ds.addField("REGISTRO", db::FieldType::DateTime);
        ds.addField("HORA", db::FieldType::Time);
        // Fourteen characters hold the bare digits; the mask only adds the dots, the slash and the
        // dash for display.
        ds.addField("CNPJ", db::FieldType::String, 14).setEditMask("00\\.000\\.000\\/0000\\-00;0;_");
        ds.addField("OBS", db::FieldType::String, 20);
        ds.addField("ATIVO", db::FieldType::Boolean);
        ds.open();
        ds.fieldByName("VALOR").setDisplayFormat("###,###,##0.0000");
        // Each inner list is one record, with values in field order, because the loop below
        // assigns them by field index.
        const QList<QVariantList> linhas{
            // The day as the server hands it: its midnight does not exist in the station's zone.
            {std::numeric_limits<qint64>::max(), 1234.5678, -1234.5,
             QDateTime(QDate(2018, 11, 4), QTime(0, 0), Qt::UTC),
             QDateTime(QDate(2018, 11, 4), QTime(12, 34, 56)), QTime(23, 59, 59), "12345678000195", "", true},
            {qint64(999999999999999), -0.0001, 0.0, QDate(1850, 1, 1), QVariant(), QVariant(), QVariant(),
             "Açougue São João", false}};
        for (const QVariantList& l : linhas) {
            // Each record is appended, filled field by field and posted before the next one
            // starts.
            ds.append();
            for (int i = 0; i < l.size(); ++i)
                ds.field(i).setValue(l.at(i));
            ds.post();
        }
        widgets::DataSetModel modelo(&ds);
        // Putting a proxy between model and view checks that the export works through whatever
        // model the view holds.
        QSortFilterProxyModel ordem; // as a sorting grid shows it
        ordem.setSourceModel(&modelo);
        QTableView grade;
        grade.setModel(&ordem);

        // The temporary directory and the exported file are removed when the test returns.
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("grade.xlsx");
        // The recording service answers the save-file prompt with arquivo, so the export writes
        // there without user input. ScopedMessageService installs the service for this scope.
        auto servico = std::make_shared<RecordingMessageService>();
        ScopedMessageService escopo(servico);
        servico->answerSaveFile(arquivo);
        core::ExportaGridExcel(grade);
        const QMap<QString, CelulaLida> celulas = celulasLidas(arquivo);
        // The header row takes the field names.
        QCOMPARE(celulas.value("A1").valor, QStringLiteral("NUMERO"));
        // A row with an empty type expects no cell at all, which is how NULL and empty text are
        // checked.
        QCOMPARE(celulas.contains(celula), !tipo.isEmpty());
        if (tipo.isEmpty()) return;
        const CelulaLida c = celulas.value(celula);
        QCOMPARE(c.tipo, tipo);
        if (tipo == u"n")
            QVERIFY2(qAbs(c.valor.toDouble() - valor.toDouble()) < 1e-9, qPrintable(c.valor));
        else
            QCOMPARE(c.valor, valor);
        QCOMPARE(c.formato, formato);
    }

    void exportaOQueOGridMostra_data() {
        QTest::addColumn<QList<int>>("escondidas");
        // Columns are hidden before the move. In "moved column in its place", Fornecedor is hidden
        // and Valor moves from visual 2 to visual 0, giving Valor, Número, Interno.
        QTest::addColumn<QList<int>>("movida"); // from, to (visual positions); empty: none
        QTest::addColumn<QList<int>>("linhasEscondidas");
        QTest::addColumn<QList<QStringList>>("esperado");
        const QStringList cabecalho{"Número", "Fornecedor", "Valor", "Interno"};
        // The cells are compared as the raw sheet text, so numbers appear as their written values,
        // "1234.5" and "0.0001".
        QTest::newRow("all shown") << QList<int>{} << QList<int>{} << QList<int>{}
                                   << QList<QStringList>{cabecalho,
                                                         {"4711", "Açougue São João", "1234.5", "x1"},
                                                         {"4712", "Frigorífico Sul", "0.0001", "x2"}};
        QTest::newRow("hidden column left out") << QList<int>{3} << QList<int>{} << QList<int>{}
                                                << QList<QStringList>{{"Número", "Fornecedor", "Valor"},
                                                                      {"4711", "Açougue São João", "1234.5"},
                                                                      {"4712", "Frigorífico Sul", "0.0001"}};
        QTest::newRow("moved column in its place, hidden left out")
            << QList<int>{1} << QList<int>{2, 0} << QList<int>{}
            << QList<QStringList>{
                   {"Valor", "Número", "Interno"}, {"1234.5", "4711", "x1"}, {"0.0001", "4712", "x2"}};
        QTest::newRow("hidden row left out")
            << QList<int>{3} << QList<int>{} << QList<int>{0}
            << QList<QStringList>{{"Número", "Fornecedor", "Valor"}, {"4712", "Frigorífico Sul", "0.0001"}};
    }
    void exportaOQueOGridMostra() {
        QFETCH(QList<int>, escondidas);
        QFETCH(QList<int>, movida);
        QFETCH(QList<int>, linhasEscondidas);
        QFETCH(QList<QStringList>, esperado);
        QStandardItemModel modelo(0, 4);
        modelo.setHorizontalHeaderLabels({"Número", "Fornecedor", "Valor", "Interno"});
        const QList<QVariantList> linhas{{4711, "Açougue São João", 1234.5, "x1"},
                                         {4712, "Frigorífico Sul", 0.0001, "x2"}};
        for (const QVariantList& valores : linhas) {
            QList<QStandardItem*> itens;
            for (const QVariant& v : valores) {
                auto* item = new QStandardItem;
                // Values are set in the edit role, which QStandardItem shares with the display
                // role, so the grid shows them and the export sees their types.
                item->setData(v, Qt::EditRole);
                itens << item;
            }
            modelo.appendRow(itens);
        }
        QTableView grade;
        grade.setModel(&modelo);
        for (const int c : escondidas)
            grade.setColumnHidden(c, true);
        // moveSection takes visual positions and changes only the view, not the model's column
        // order.
        if (!movida.isEmpty()) grade.horizontalHeader()->moveSection(movida.at(0), movida.at(1));
        for (const int r : linhasEscondidas)
            grade.setRowHidden(r, true);

        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("grade.xlsx");
        auto servico = std::make_shared<RecordingMessageService>();
        ScopedMessageService escopo(servico);
        servico->answerSaveFile(arquivo);
        core::ExportaGridExcel(grade);
        // Exactly one message may be shown: the completion notice.
        QCOMPARE(servico->texts(), QStringList{"Exportação do grid concluída."});
        // The whole sheet is compared, header row included, in visual column order.
        QCOMPARE(folhaLida(arquivo), esperado);
    }
};

// Creates the application object the widgets need and runs each private slot, together with its
// _data rows, in turn.
QTEST_MAIN(TstControles)
#include "tst_ubrexa_controles.moc"
