// The data grid over an in-memory dataset: columns as the screens describe them, the cursor
// shared with the dataset, title clicks, bands, footer sums, the cell-paint hook, and the work a
// grid over a hundred thousand records does to show its first page.
#include "db/dataset.h"
#include "dialogs/RecordingMessages.h"
#include "widgets/dbgrid.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

using namespace brexa::db;
using namespace brexa::widgets;

// Each slot builds its own dataset and grid, so no slot sees another's records; the recording
// message service is installed once for the whole run and removed at the end.
class TstDBGrid : public QObject {
    Q_OBJECT

    std::shared_ptr<brexa::RecordingMessageService> m_mensagens =
        std::make_shared<brexa::RecordingMessageService>();

    // Records are appended with controls disabled and enabled again after the loop. The cursor is
    // then left on the first record, which the slots that compare against recNo 1 rely on.
    static void fill(DataSet& ds, int linhas = 4) {
        ds.addField("CODIGO", FieldType::Integer);
        ds.addField("NOME", FieldType::String, 30);
        ds.addField("VALOR", FieldType::Float);
        ds.addField("EMISSAO", FieldType::Date);
        ds.addField("ATIVO", FieldType::Integer);
        ds.open();
        ds.disableControls();
        for (int i = 1; i <= linhas; ++i) {
            ds.append();
            ds.fieldByName("CODIGO").setAsInteger(i);
            ds.fieldByName("NOME").setAsString(QStringLiteral("Cliente %1").arg(i));
            // With the default four rows the values are 1000.25, 2000.50, 3000.75 and 4001.00,
            // which sum to 10002.50, the footer total that columnsAsDescribed expects.
            ds.fieldByName("VALOR").setAsFloat(i * 1000.25);
            ds.fieldByName("EMISSAO").setValue(QDate(2018, 11, 4).addDays(i));
            // This gives 1, 0, 1, 0. Row 0 is therefore checked, and rows 1 and 3 take the red
            // text colour in rowColoursAndPaintHook.
            ds.fieldByName("ATIVO").setAsInteger(i % 2);
            ds.post();
        }
        ds.enableControls();
        ds.first();
    }

    // Model column indices follow this list order, and the hidden ATIVO column still takes index
    // 4. NOME sits in band 0, and VALOR and EMISSAO in band 1, matching the two captions set later
    // with setBands.
    static QList<DBGrid::Column> colunas() {
        DBGrid::Column codigo{"CODIGO", "Código"};
        codigo.width = 50;
        DBGrid::Column nome{"NOME", "Razão Social"};
        nome.width = 200;
        nome.band = 0;
        DBGrid::Column valor{"VALOR", "Valor"};
        // Under this format the first row shows as "1.000,25": a dot groups thousands and a comma
        // marks decimals.
        valor.format = "###,###,##0.00";
        valor.footerSum = true;
        valor.band = 1;
        DBGrid::Column emissao{"EMISSAO", "Emissão"};
        // Only month and year are shown, so a full date collapses to a value such as "11/2018".
        emissao.format = "mm/yyyy";
        emissao.band = 1;
        DBGrid::Column ativo{"ATIVO", "Ativo", false, true, 1, 0};
        ativo.visible = false;
        return {codigo, nome, valor, emissao, ativo};
    }

    // The fixture's records in a grid of the columns above, shown.
    struct Grade {
        // The dataset is declared before the grid, so the grid is destroyed first and never
        // outlives the dataset it points at.
        DataSet ds;
        DBGrid grid;
        // The dataset is filled before the grid is attached, and the columns are set only after
        // setDataSet.
        Grade() {
            fill(ds);
            grid.setDataSet(&ds);
            grid.setColumns(colunas());
            grid.resize(600, 300);
        }
        // Returns false if the window is never exposed; every caller wraps it in QVERIFY.
        bool mostra() {
            grid.show();
            return QTest::qWaitForWindowExposed(&grid);
        }
    };

private slots:
    void initTestCase() { brexa::setMessageService(m_mensagens); }
    void cleanupTestCase() { brexa::setMessageService(nullptr); }

    void columnsAsDescribed() {
        Grade g;
        DataSet& ds = g.ds;
        DBGrid& grid = g.grid;
        QVERIFY(g.mostra());
        QAbstractItemModel* m = grid.model();
        QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QString("Razão Social"));
        QCOMPARE(grid.columnWidth(1), 200);
        QCOMPARE(m->data(m->index(0, 2)).toString(), QString("1.000,25"));
        QCOMPARE(m->data(m->index(1, 3)).toString(), QString("11/2018"));
        QVERIFY(grid.isColumnHidden(4));
        QVERIFY(!grid.columnVisible(4));
        QCOMPARE(grid.columns().at(1).width, 200);
        // ATIVO on row 0 is 1, which the model reports as Qt::Checked.
        QCOMPARE(m->data(m->index(0, 4), Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(grid.footerText(2), QString("10.002,50"));
        // Only a column marked footerSum has footer text; the others give an empty string.
        QCOMPARE(grid.footerText(1), QString());
        // The footer follows the records.
        ds.last();
        // Zeroing the last record takes 4001.00 off the total: 10002.50 - 4001.00 = 6001.50.
        ds.edit();
        ds.fieldByName("VALOR").setAsFloat(0);
        ds.post();
        QCOMPARE(grid.footerText(2), QString("6.001,50"));
        QVERIFY(grid.footer()->isVisible());
        // Bands: a row of captions above the titles.
        const int semBandas = grid.horizontalHeader()->sizeHint().height();
        grid.setBands({"Cliente", "Movimento"});
        // Setting bands adds a caption row of the same height, so the header hint doubles.
        QCOMPARE(grid.horizontalHeader()->sizeHint().height(), semBandas * 2);
    }

    // The footer adds money exactly, to the cent at thirteen integer digits, in the column's format.
    void footerSumsExactly_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<int>("vezes");
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("soma");
        // The field type is carried through the test data as an int and cast back to FieldType
        // when the field is created.
        const int dec = int(FieldType::Decimal), big = int(FieldType::LargeInt), flt = int(FieldType::Float);
        const QString br = "#,##0.00";
        // 9999999999999.99 - 9999999999999.98 + 0.01 = 0.02, summed to the cent at thirteen
        // integer digits.
        QTest::newRow("10^13 down to the cent")
            << dec << QStringList{"9999999999999.99", "-9999999999999.98", "0.01"} << 1 << br << "0,02";
        // 1000 times 9999999999.99 gives 9999999999990.00.
        QTest::newRow("1000 x 9 999 999 999,99")
            << dec << QStringList{"9999999999.99"} << 1000 << br << "9.999.999.999.990,00";
        // 500 repetitions of the pair 0.10 and 0.20 give 1000 rows, which sum to 150.00.
        QTest::newRow("1000 alternating 0,10 and 0,20") << dec << QStringList{"0.10", "0.20"} << 500 << br << "150,00";
        // Without a format the sum 0.6 is shown with a decimal comma and no padding to two places.
        QTest::newRow("no format") << dec << QStringList{"0.10", "0.20", "0.30"} << 1 << QString() << "0,6";
        // 4294967296 + (-1) = 4294967295, a value that does not fit in 32 bits.
        QTest::newRow("integers past 32 bits") << big << QStringList{"4294967296", "-1"} << 1 << QString()
                                               << "4294967295";
        // The binary sum of 0.1 and 0.2 is not exactly 0.3, but the two-decimal format shows
        // "0,30".
        QTest::newRow("doubles stay doubles") << flt << QStringList{"0.1", "0.2"} << 1 << br << "0,30";
    }
    void footerSumsExactly() {
        QFETCH(int, tipo);
        QFETCH(QStringList, valores);
        QFETCH(int, vezes);
        QFETCH(QString, formato);
        QFETCH(QString, soma);
        DataSet ds;
        ds.addField("V", FieldType(tipo));
        ds.open();
        for (int i = 0; i < vezes; ++i)
            for (const QString& v : valores) {
                ds.append();
                // Every value is parsed through Decimal::fromString and the result dereferenced,
                // whatever the field type, including LargeInt and Float rows.
                ds.fieldByName("V").setValue(QVariant::fromValue(*brexa::db::Decimal::fromString(v)));
                ds.post();
            }
        DBGrid grid;
        grid.setDataSet(&ds);
        DBGrid::Column c{"V", "Valor"};
        c.format = formato;
        c.footerSum = true;
        grid.setColumns({c});
        QCOMPARE(grid.footerText(0), soma);
    }

    void cursorIsTheDataSets() {
        Grade g;
        DataSet& ds = g.ds;
        DBGrid& grid = g.grid;
        QVERIFY(g.mostra());
        // Model row r is dataset record r + 1, so row 2 moves the cursor to record 3.
        grid.setCurrentIndex(grid.model()->index(2, 1));
        QCOMPARE(ds.recNo(), 3);
        ds.first();
        QCOMPARE(grid.currentIndex().row(), 0);
        QCOMPARE(grid.currentIndex().column(), 1); // the column stays
        // A record that refuses to be left keeps the grid on it.
        ds.edit();
        // Clearing NOME and then marking it required leaves record 1 unable to post, so leaving it
        // is refused.
        ds.fieldByName("NOME").clear();
        ds.fieldByName("NOME").setRequired(true);
        grid.setCurrentIndex(grid.model()->index(3, 1));
        // The refused move leaves the cursor on record 1, the grid on row 0 and the dataset still
        // in Edit.
        QCOMPARE(ds.recNo(), 1);
        QCOMPARE(grid.currentIndex().row(), 0);
        QCOMPARE(ds.state(), DataSet::State::Edit);
        // Cancelling discards the cleared name before the fixture is destroyed.
        ds.cancel();
    }

    void titleClickGoesToTheScreen() {
        Grade g;
        DataSet& ds = g.ds;
        DBGrid& grid = g.grid;
        QVERIFY(g.mostra());
        QSignalSpy titulos(&grid, &DBGrid::titleClicked);
        QHeaderView* h = grid.horizontalHeader();
        // The click lands 10 pixels inside section 1 at half the header height, on the "Razão
        // Social" title.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(1) + 10, h->height() / 2));
        QCOMPARE(titulos.size(), 1);
        QCOMPARE(titulos.at(0).at(0).toInt(), 1);
        QCOMPARE(ds.recNo(), 1); // the grid itself reorders nothing
    }

    void rowColoursAndPaintHook() {
        Grade g;
        DataSet& ds = g.ds;
        DBGrid& grid = g.grid;
        grid.setRowTextColor([&](int r) -> std::optional<QColor> {
            // Row 1 has ATIVO 0 and gets red; row 0 has ATIVO 1 and gets no foreground value at
            // all.
            if (ds.valueAt(r, ds.fieldByName("ATIVO")).toInt() == 0) return QColor(Qt::red);
            return std::nullopt;
        });
        QList<QPair<int, int>> pintadas;
        grid.drawCell = [&](QPainter*, QStyleOptionViewItem& opt, int r, int c) {
            pintadas.append({r, c});
            if (r == 0) opt.palette.setColor(QPalette::Text, Qt::blue);
            // Returning false lets the grid draw the cell itself after the hook has changed the
            // option.
            return false;
        };
        QVERIFY(g.mostra());
        QCOMPARE(grid.model()->data(grid.model()->index(1, 1), Qt::ForegroundRole).value<QColor>(),
                 QColor(Qt::red));
        QVERIFY(!grid.model()->data(grid.model()->index(0, 1), Qt::ForegroundRole).isValid());
        // repaint paints synchronously, so the list is filled before the checks that follow.
        grid.viewport()->repaint();
        QVERIFY(pintadas.contains(qMakePair(3, 2)));
        QVERIFY(!pintadas.contains(qMakePair(0, 4))); // hidden column: never painted
    }

    // A hundred thousand records: opening and painting the first page asks only for the rows on
    // screen (a calculated field counts every value the grid reads).
    void onlyDrawnRowsAreRead() {
        DataSet ds;
        ds.addField("CODIGO", FieldType::Integer);
        // The field reference is unused; only its registration matters here.
        Field& calc = ds.addCalculatedField("DOBRO", FieldType::Integer);
        (void)calc;
        int calculos = 0;
        ds.onCalcFields = [&](DataSet& d) {
            // Each call counts one calculated-field evaluation, so the counter measures how many
            // rows the grid read.
            ++calculos;
            d.fieldByName("DOBRO").setAsInteger(d.fieldByName("CODIGO").asInteger() * 2);
        };
        ds.open();
        ds.disableControls();
        for (int i = 0; i < 100000; ++i) {
            ds.append();
            ds.fieldByName("CODIGO").setAsInteger(i);
            ds.post();
        }
        ds.enableControls();
        ds.first();
        DBGrid grid;
        grid.resize(400, 300);
        // The counter is reset after the fill so that only the grid's reads are counted.
        calculos = 0;
        grid.setDataSet(&ds);
        grid.setColumns({{"CODIGO"}, {"DOBRO"}});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.viewport()->repaint();
        QCOMPARE(grid.model()->rowCount(), 100000);
        QVERIFY(calculos > 0); // the rows on screen were read
        // A 300-pixel viewport shows far fewer than 200 rows, so staying under that bound shows
        // the grid did not walk all 100000.
        QVERIFY2(calculos < 200, qPrintable(QString::number(calculos)));
        calculos = 0;
        // Moving to the last record scrolls the grid there; the new page must still cost under 200
        // evaluations.
        ds.last();
        grid.viewport()->repaint();
        QCOMPARE(grid.currentIndex().row(), 99999);
        QVERIFY2(calculos < 200, qPrintable(QString::number(calculos)));
    }
};

QTEST_MAIN(TstDBGrid)
#include "tst_dbgrid.moc"
