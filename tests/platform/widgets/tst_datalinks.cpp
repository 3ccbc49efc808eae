// The grid model over a dataset and the data-aware edit binding, on an in-memory dataset.
#include "db/dataset.h"
#include "dialogs/Guard.h"
#include "widgets/datasetmodel.h"
#include "widgets/fieldlink.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace brexa::db;
using namespace brexa::widgets;

class TestDataLinks : public QObject {
    Q_OBJECT

    // Three recipients, as the notification screen fills its grid.
    static void fill(DataSet& ds) {
        ds.addField("SELECIONADO", FieldType::Integer);
        ds.addField("NOME", FieldType::String, 30);
        ds.addField("VALOR", FieldType::Float);
        ds.open();
        const QList<QPair<QString, double>> rows{{"Ana", 1234.5}, {"Bia", -2}, {"Caio", 0}};
        for (const auto& [nome, valor] : rows) {
            ds.append();
            ds.fieldByName("SELECIONADO").setAsInteger(0);
            ds.fieldByName("NOME").setAsString(nome);
            ds.fieldByName("VALOR").setAsFloat(valor);
            ds.post();
        }
        ds.fieldByName("VALOR").setDisplayFormat("###,###,##0.00");
        ds.first();
    }

private slots:
    void modelShowsFormattedRecords() {
        DataSet ds;
        fill(ds);
        DataSetModel model(&ds);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("NOME"));
        QCOMPARE(model.data(model.index(0, 2), Qt::DisplayRole).toString(), QString("1.234,50"));
        QCOMPARE(model.data(model.index(1, 2), Qt::DisplayRole).toString(), QString("-2,00"));
        QCOMPARE(ds.recNo(), 1); // reading other rows does not move the cursor
    }

    void checkBoxColumnPostsAtOnce() {
        DataSet ds;
        fill(ds);
        DataSetModel model(&ds);
        model.setColumns({{"SELECIONADO", "", false, true, 1, 0}, {"NOME", "Razão Social", true}});
        const QModelIndex box = model.index(1, 0);
        QVERIFY(model.flags(box) & Qt::ItemIsUserCheckable);
        QVERIFY(!(model.flags(model.index(1, 1)) & Qt::ItemIsEditable));
        QVERIFY(model.setData(box, Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(ds.state(), DataSet::State::Browse);
        QCOMPARE(ds.recNo(), 2);
        QCOMPARE(ds.fieldByName("SELECIONADO").asInteger(), 1);
        QCOMPARE(model.data(box, Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Razão Social"));
    }

    void rowColourComesFromTheCallback() {
        DataSet ds;
        fill(ds);
        DataSetModel model(&ds);
        model.rowColor = [&](int record) -> std::optional<QColor> {
            if (ds.valueAt(record, ds.fieldByName("VALOR")).toDouble() < 0) return QColor(Qt::red);
            return std::nullopt;
        };
        QCOMPARE(model.data(model.index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
        QVERIFY(!model.data(model.index(0, 0), Qt::BackgroundRole).isValid());
    }

    // The browser paints its text by the row's state and one column in its own colour.
    void textColourByRowAndColumnColour() {
        DataSet ds;
        fill(ds);
        DataSetModel model(&ds);
        DataSetModel::Column valor{"VALOR"};
        valor.color = QColor(251, 253, 204);
        model.setColumns({{"NOME"}, valor});
        model.rowTextColor = [&](int record) -> std::optional<QColor> {
            if (ds.valueAt(record, ds.fieldByName("NOME")).toString() == "Bia") return QColor(Qt::blue);
            return std::nullopt;
        };
        QCOMPARE(model.data(model.index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
        QVERIFY(!model.data(model.index(0, 0), Qt::ForegroundRole).isValid());
        QCOMPARE(model.data(model.index(0, 1), Qt::BackgroundRole).value<QColor>(), QColor(251, 253, 204));
        QVERIFY(!model.data(model.index(0, 0), Qt::BackgroundRole).isValid());
    }

    void editHandsItsTextBeforeTheExitHandler_data() {
        QTest::addColumn<bool>("refuse");
        QTest::newRow("accepted") << false;
        QTest::newRow("refused keeps the focus") << true;
    }
    void editHandsItsTextBeforeTheExitHandler() {
        QFETCH(bool, refuse);
        DataSet ds;
        fill(ds);
        QString seenByHandler;
        QWidget window;
        auto* nome = new QLineEdit(&window);
        auto* outro = new QLineEdit(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(nome);
        layout->addWidget(outro);
        auto* link = new FieldLink(nome, &ds, "NOME");
        link->onExit = [&](QWidget*) {
            seenByHandler = ds.fieldByName("NOME").asString();
            if (refuse) brexa::db::abort();
        };
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(nome->text(), QString("Ana"));
        nome->setFocus();
        QTRY_VERIFY(nome->hasFocus());
        nome->selectAll();
        QTest::keyClicks(nome, "Beatriz");
        QCOMPARE(ds.state(), DataSet::State::Edit);
        outro->setFocus();
        QCOMPARE(seenByHandler, QString("Beatriz"));
        QCOMPARE(ds.fieldByName("NOME").asString(), QString("Beatriz"));
        if (refuse)
            QTRY_VERIFY(nome->hasFocus());
        else
            QVERIFY(outro->hasFocus());
        ds.post();
        ds.next();
        QCOMPARE(nome->text(), QString("Bia"));
    }

    // The access key is typed into its mask and stored as its 44 digits only.
    void maskedEditStoresTheValueWithoutLiterals() {
        DataSet ds;
        Field& chave = ds.addField("CHAVE_ACESSO_NFE", FieldType::String, 44);
        chave.setEditMask("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
        ds.open();
        ds.append();
        ds.post();
        QWidget window;
        auto* edit = new QLineEdit(&window);
        auto* outro = new QLineEdit(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(outro);
        new FieldLink(edit, &ds, "CHAVE_ACESSO_NFE");
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        edit->home(false);
        const QString digits = "35240312345678000190550010000001231000001234";
        QTest::keyClicks(edit, digits);
        outro->setFocus();
        QCOMPARE(chave.asString(), digits);
        QCOMPARE(chave.displayText(), QString("35-2403-12.345.678/0001-90-55-001-000000123-100000123-4"));
        QCOMPARE(edit->text(), chave.displayText());
        ds.edit();
        chave.clear();
        ds.post();
        QVERIFY(chave.isNull());
        QCOMPARE(edit->text(), QString("--../------")); // the empty mask: literals only
    }

    void refusedTextKeepsTheFocusAndReportsTheError() {
        DataSet ds;
        fill(ds);
        QString reported;
        QWidget window;
        auto* valor = new QLineEdit(&window);
        auto* outro = new QLineEdit(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(valor);
        layout->addWidget(outro);
        new FieldLink(valor, &ds, "VALOR");
        brexa::setExceptionHandler([&](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const DatabaseError& err) {
                reported = err.message();
            }
        });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        valor->setFocus();
        QTRY_VERIFY(valor->hasFocus());
        valor->selectAll();
        QTest::keyClicks(valor, "doze");
        outro->setFocus();
        QVERIFY(reported.contains("doze"));
        QTRY_VERIFY(valor->hasFocus());
        QCOMPARE(ds.fieldByName("VALOR").asFloat(), 1234.5);
        brexa::setExceptionHandler(nullptr);
    }
};

QTEST_MAIN(TestDataLinks)
#include "tst_datalinks.moc"
