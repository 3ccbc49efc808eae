// The grid model over a dataset and the data-aware controls, on an in-memory dataset: the exit
// step and its refusals, F3 and picked values, check boxes, radio groups, lookups and states.
#include "db/dataset.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "widgets/datasetmodel.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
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

    std::shared_ptr<brexa::RecordingMessageService> m_mensagens =
        std::make_shared<brexa::RecordingMessageService>();

private slots:
    void initTestCase() { brexa::setMessageService(m_mensagens); }
    void cleanupTestCase() { brexa::setMessageService(nullptr); }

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

    // A refused exit holds the focus where it is: the control passed to is never entered and its
    // exit handler never runs, whichever way the clerk tried to leave.
    void refusedExitDoesNotBounce_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("tab") << "tab";
        QTest::newRow("shift+tab") << "backtab";
        QTest::newRow("click on the next edit") << "click";
        QTest::newRow("the program moves the focus") << "program";
    }
    void refusedExitDoesNotBounce() {
        QFETCH(QString, how);
        DataSet ds;
        fill(ds);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* antes = new QLineEdit(&window);
        auto* a = new DBEdit(&ds, "NOME", &window);
        auto* b = new DBEdit(&ds, "VALOR", &window);
        for (QWidget* w : {static_cast<QWidget*>(antes), static_cast<QWidget*>(a), static_cast<QWidget*>(b)})
            layout->addWidget(w);
        int saidasA = 0, saidasB = 0, entradasB = 0;
        a->link()->onExit = [&](QWidget*) {
            ++saidasA;
            if (ds.fieldByName("NOME").asString() == "ruim") brexa::db::abort();
        };
        b->link()->onExit = [&](QWidget*) {
            ++saidasB;
            if (b->text().isEmpty()) brexa::db::abort();
        };
        b->link()->onEnter = [&](QWidget*) { ++entradasB; };
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ds.edit();
        ds.fieldByName("VALOR").clear(); // B would refuse too, were it ever entered
        a->setFocus();
        QTRY_VERIFY(a->hasFocus());
        a->selectAll();
        QTest::keyClicks(a, "ruim");
        if (how == "tab")
            QTest::keyClick(a, Qt::Key_Tab);
        else if (how == "backtab")
            QTest::keyClick(a, Qt::Key_Backtab);
        else if (how == "click")
            QTest::mouseClick(b, Qt::LeftButton);
        else
            b->setFocus();
        QTest::qWait(50);
        QVERIFY(a->hasFocus());
        QCOMPARE(saidasA, 1);
        QCOMPARE(saidasB, 0);
        QCOMPARE(entradasB, 0);
        QCOMPARE(a->text(), QString("ruim"));
        // Mended, the same way out passes and runs A's handler once more.
        a->selectAll();
        QTest::keyClicks(a, "bom");
        QTest::keyClick(a, Qt::Key_Tab);
        QTRY_VERIFY(b->hasFocus());
        QCOMPARE(saidasA, 2);
        QCOMPARE(saidasB, 0);
        QCOMPARE(entradasB, 1);
    }

    // A refused exit brings the control's tab page back to the front.
    void refusedExitBringsItsTabBack() {
        DataSet ds;
        fill(ds);
        QTabWidget tabs;
        auto* pagina1 = new QWidget;
        auto* pagina2 = new QWidget;
        auto* nome = new DBEdit(&ds, "NOME", pagina1);
        auto* outro = new QLineEdit(pagina2);
        new QVBoxLayout(pagina1);
        pagina1->layout()->addWidget(nome);
        new QVBoxLayout(pagina2);
        pagina2->layout()->addWidget(outro);
        tabs.addTab(pagina1, "Um");
        tabs.addTab(pagina2, "Dois");
        nome->link()->onExit = [&](QWidget*) { brexa::db::abort(); };
        tabs.show();
        QVERIFY(QTest::qWaitForWindowActive(&tabs));
        nome->setFocus();
        QTRY_VERIFY(nome->hasFocus());
        tabs.setCurrentIndex(1);
        QTRY_COMPARE(tabs.currentIndex(), 0);
        QTRY_VERIFY(nome->hasFocus());
    }

    // A post with text the field refuses fails: the record stays in edit, the field keeps its
    // value and the edit keeps what was typed.
    void postWithRefusedTextFails() {
        DataSet ds;
        fill(ds);
        QWidget window;
        auto* valor = new DBEdit(&ds, "VALOR", &window);
        new QVBoxLayout(&window);
        window.layout()->addWidget(valor);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        valor->setFocus();
        QTRY_VERIFY(valor->hasFocus());
        valor->selectAll();
        QTest::keyClicks(valor, "doze");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, ds.post());
        QCOMPARE(ds.state(), DataSet::State::Edit);
        QCOMPARE(ds.fieldByName("VALOR").asFloat(), 1234.5);
        QCOMPARE(valor->text(), QString("doze"));
        valor->selectAll();
        QTest::keyClicks(valor, "12,5");
        ds.post();
        QCOMPARE(ds.fieldByName("VALOR").asFloat(), 12.5);
    }

    // F3 clicks the field's search button when it is enabled; the value picked there is written
    // and the exit handler runs as if it had been typed.
    void f3AndPickedValue() {
        DataSet ds;
        fill(ds);
        QWidget window;
        auto* nome = new DBEdit(&ds, "NOME", &window);
        auto* busca = new QPushButton("...", &window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(nome);
        layout->addWidget(busca);
        nome->link()->setSearchButton(busca);
        QStringList vistos;
        nome->link()->onExit = [&](QWidget*) {
            vistos << ds.fieldByName("NOME").asString();
            if (ds.fieldByName("NOME").asString() == "Proibido") brexa::db::abort();
        };
        int buscas = 0;
        QObject::connect(busca, &QPushButton::clicked, [&] {
            ++buscas;
            nome->link()->pick(buscas == 1 ? "Escolhido" : "Proibido");
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        nome->setFocus();
        QTRY_VERIFY(nome->hasFocus());
        QTest::keyClick(nome, Qt::Key_F3);
        QCOMPARE(buscas, 1);
        QCOMPARE(ds.fieldByName("NOME").asString(), QString("Escolhido"));
        QCOMPARE(nome->text(), QString("Escolhido"));
        QCOMPARE(vistos, QStringList{"Escolhido"});
        QTest::keyClick(nome, Qt::Key_F3);
        QCOMPARE(buscas, 2);
        QVERIFY(nome->hasFocus()); // refused: the clerk stays on the field
        busca->setEnabled(false);
        QTest::keyClick(nome, Qt::Key_F3);
        QCOMPARE(buscas, 2);
    }

    void checkBoxWritesOneAndZero() {
        DataSet ds;
        fill(ds);
        QWidget window;
        auto* caixa = new DBCheckBox("Selecionado", &ds, "SELECIONADO", &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(!caixa->isChecked());
        caixa->click();
        QCOMPARE(ds.state(), DataSet::State::Edit);
        QCOMPARE(ds.fieldByName("SELECIONADO").asInteger(), 1);
        caixa->click();
        QCOMPARE(ds.fieldByName("SELECIONADO").asInteger(), 0);
        ds.post();
        caixa->setValues("S", "N");
        m_mensagens->clear();
        ds.edit();
        caixa->click();
        QCOMPARE(ds.fieldByName("SELECIONADO").asInteger(), 0); // "S" is no integer: refused, and said
        QCOMPARE(m_mensagens->records().size(), 1);
    }

    void radioGroupItemsAndValues() {
        DataSet ds;
        ds.addField("TIPO", FieldType::String, 1);
        ds.open();
        ds.append();
        ds.fieldByName("TIPO").setAsString("J");
        ds.post();
        QWidget window;
        auto* grupo = new DBRadioGroup("Pessoa", &ds, "TIPO", &window);
        grupo->setItems({"Física", "Jurídica", "Estrangeira"}, {"F", "J", "E"});
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(grupo->itemIndex(), 1);
        grupo->setItemEnabled(2, false);
        QVERIFY(!grupo->itemEnabled(2));
        QTest::mouseClick(grupo->button(2), Qt::LeftButton);
        QCOMPARE(grupo->itemIndex(), 1); // a disabled item cannot be chosen
        QTest::mouseClick(grupo->button(0), Qt::LeftButton);
        QCOMPARE(ds.fieldByName("TIPO").asString(), QString("F"));
        ds.cancel();
        QCOMPARE(grupo->itemIndex(), 1);
        ds.edit();
        ds.fieldByName("TIPO").clear();
        QCOMPARE(grupo->itemIndex(), -1);
    }

    void lookupComboWritesTheKey() {
        DataSet cidades;
        cidades.addField("CODIGO", FieldType::Integer);
        cidades.addField("NOME", FieldType::String, 30);
        cidades.open();
        for (const auto& [c, n] : QList<QPair<int, QString>>{{10, "Campinas"}, {20, "Santos"}}) {
            cidades.append();
            cidades.fieldByName("CODIGO").setAsInteger(c);
            cidades.fieldByName("NOME").setAsString(n);
            cidades.post();
        }
        DataSet ds;
        ds.addField("CIDADE", FieldType::Integer);
        ds.open();
        ds.append();
        ds.fieldByName("CIDADE").setAsInteger(20);
        ds.post();
        QWidget window;
        auto* combo = new DBLookupComboBox(&ds, "CIDADE", &window);
        combo->setListSource(&cidades, "CODIGO", "NOME");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(combo->currentText(), QString("Santos"));
        combo->setCurrentIndex(0);
        emit combo->activated(0);
        QCOMPARE(ds.fieldByName("CIDADE").asInteger(), 10);
    }

    // Read-only and locked values keep out of the tab order but can be clicked into and copied.
    void fieldStates_data() {
        QTest::addColumn<int>("estado");
        QTest::addColumn<bool>("editavel");
        QTest::addColumn<QColor>("cor");
        QTest::newRow("editable") << int(FieldState::Editable) << true << QColor(Qt::white);
        QTest::newRow("locked") << int(FieldState::Locked) << false << QColor(0xD4, 0xD0, 0xC8);
        QTest::newRow("read-only") << int(FieldState::ReadOnly) << false << QColor(0xF0, 0xF0, 0xF0);
        QTest::newRow("released") << int(FieldState::Released) << true << QColor(0xFF, 0xFF, 0xAE);
    }
    void fieldStates() {
        QFETCH(int, estado);
        QFETCH(bool, editavel);
        QFETCH(QColor, cor);
        DataSet ds;
        fill(ds);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* outro = new QLineEdit(&window);
        auto* nome = new DBEdit(&ds, "NOME", &window);
        layout->addWidget(outro);
        layout->addWidget(nome);
        setFieldState(nome, FieldState(estado));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(nome->isReadOnly(), !editavel);
        QCOMPARE(nome->palette().color(QPalette::Base), cor);
        outro->setFocus();
        QTest::keyClick(outro, Qt::Key_Tab);
        QCOMPARE(nome->hasFocus(), editavel);
        QTest::mouseClick(nome, Qt::LeftButton);
        QTRY_VERIFY(nome->hasFocus());
        QTest::keyClicks(nome, "X");
        QCOMPARE(nome->text().endsWith("X"), editavel);
    }

    // A control over a field the clerk may not change takes no typing and no choice, is passed
    // over by Tab and Shift+Tab, can be clicked into to copy its text, and is left without a
    // word; when the field may be changed again the edit is as the screen set it.
    void unchangeableField_data() {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("campo");
        for (const char* c : {"edit", "number", "date", "memo", "check"})
            for (const char* f : {"read-only", "calculated"})
                QTest::addRow("%s over a %s field", c, f) << QString(c) << QString(f);
    }
    void unchangeableField() {
        QFETCH(QString, controle);
        QFETCH(QString, campo);
        DataSet ds;
        ds.addField("NOME", FieldType::String, 30);
        ds.addField("VALOR", FieldType::Float);
        ds.addField("DATA", FieldType::Date);
        ds.addField("ATIVO", FieldType::Integer);
        const bool calculado = campo == "calculated";
        const QString nome = controle == "number" ? "VALOR"
                             : controle == "date" ? "DATA"
                             : controle == "check" ? "ATIVO"
                                                   : "NOME";
        if (calculado) {
            ds.addCalculatedField("C_" + nome, ds.fieldByName(nome).dataType(), 30);
            ds.onCalcFields = [nome](DataSet& d) {
                d.fieldByName("C_" + nome).setValue(d.fieldByName(nome).value());
            };
        }
        ds.open();
        ds.append();
        ds.fieldByName("NOME").setAsString("Ana");
        ds.fieldByName("VALOR").setAsFloat(1234.5);
        ds.fieldByName("DATA").setValue(QDate(2018, 11, 4));
        ds.fieldByName("ATIVO").setAsInteger(1);
        ds.post();
        const QString ligado = calculado ? "C_" + nome : nome;
        if (!calculado) ds.fieldByName(nome).setReadOnly(true);
        const QString antes = ds.fieldByName(ligado).displayText();

        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* primeiro = new QLineEdit(&window);
        QWidget* c = nullptr;
        if (controle == "edit") c = new DBEdit(&ds, ligado, &window);
        if (controle == "number") c = new DBNumEdit(&ds, ligado, &window);
        if (controle == "date") c = new DBDateEdit(&ds, ligado, &window);
        if (controle == "memo") c = new DBMemo(&ds, ligado, &window);
        if (controle == "check") c = new DBCheckBox("Ativo", &ds, ligado, &window);
        auto* ultimo = new QLineEdit(&window);
        for (QWidget* w : {static_cast<QWidget*>(primeiro), c, static_cast<QWidget*>(ultimo)})
            layout->addWidget(w);
        int saidas = 0;
        FieldLink::of(c)->onExit = [&](QWidget*) { ++saidas; };
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        m_mensagens->clear();
        const bool texto = controle != "check";
        if (texto) {
            primeiro->setFocus();
            QTest::keyClick(primeiro, Qt::Key_Tab);
            QTRY_VERIFY(ultimo->hasFocus());
            QTest::keyClick(ultimo, Qt::Key_Backtab);
            QTRY_VERIFY(primeiro->hasFocus());
        }
        QTest::mouseClick(c, Qt::LeftButton, {}, controle == "check" ? QPoint(5, c->height() / 2) : QPoint());
        if (texto) {
            QTRY_VERIFY(c->hasFocus());
            QTest::keyClicks(c, "9");
            QTest::keyClick(c, Qt::Key_Delete);
        }
        QCOMPARE(ds.state(), DataSet::State::Browse);
        if (auto* e = qobject_cast<QLineEdit*>(c)) {
            QCOMPARE(e->text(), antes);
            e->selectAll();
            QCOMPARE(e->selectedText(), antes);
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(c)) {
            QCOMPARE(m->toPlainText(), antes);
        } else {
            QVERIFY(static_cast<QCheckBox*>(c)->isChecked());
        }
        if (texto) {
            QTest::keyClick(c, Qt::Key_Tab);
            QTRY_VERIFY(ultimo->hasFocus());
            QCOMPARE(saidas, 1);
        }
        QCOMPARE(ds.fieldByName(ligado).displayText(), antes);
        QCOMPARE(m_mensagens->texts(), QStringList());

        // The screen asks for an editable value meanwhile: it holds once the field may be changed.
        if (texto && !calculado) {
            setFieldState(c, FieldState::Editable);
            primeiro->setFocus();
            QTest::keyClick(primeiro, Qt::Key_Tab);
            QTRY_VERIFY(ultimo->hasFocus());
            ds.fieldByName(nome).setReadOnly(false);
            ds.first(); // the record shown again
            primeiro->setFocus();
            QTest::keyClick(primeiro, Qt::Key_Tab);
            QTRY_VERIFY(c->hasFocus());
            if (auto* e = qobject_cast<QLineEdit*>(c)) QVERIFY(!e->isReadOnly());
            if (auto* m = qobject_cast<QPlainTextEdit*>(c)) QVERIFY(!m->isReadOnly());
        }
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
