// The single-form bases: Enter moves to the next control, grids move to the next column,
// memos per family, Esc closes through B_Sair, and the name of the form on screen.
#include "forms/TF_Consult_Form5.h"
#include "forms/TF_Single_Form.h"

#include "U_BREXA.h"

#include "db/dataset.h"
#include "widgets/dbcontrols.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace brexa;
using namespace brexa::framework;

namespace {
// A form of either family with edit1, memo, edit2, a grid and edit3, in that tab order, that
// counts its exits.
template <class Base> struct Tela : Base {
    // Added to Corpo() in creation order below, which is the order Enter is expected to walk.
    QLineEdit* edit1 = new QLineEdit(this);
    QPlainTextEdit* memo = new QPlainTextEdit(this);
    QLineEdit* edit2 = new QLineEdit(this);
    QTableView* grid = new QTableView(this);
    // Two rows by three columns, so Enter from column 1 of row 1 reaches column 2 and then wraps.
    QStandardItemModel modelo{2, 3};
    QLineEdit* edit3 = new QLineEdit(this);
    // Counts calls to B_SairClick, so escFecha can show Esc went through it.
    int saidas = 0;
    Tela() {
        // The name nomeDoForm expects the form to report once shown.
        this->setObjectName("F_Teste");
        for (QWidget* w :
             {static_cast<QWidget*>(edit1), static_cast<QWidget*>(memo), static_cast<QWidget*>(edit2),
              static_cast<QWidget*>(grid), static_cast<QWidget*>(edit3)})
            this->Corpo()->addWidget(w);
        grid->setModel(&modelo);
    }
    // Counts first and then calls the base, so the form still closes as it would without the
    // override.
    void B_SairClick() override {
        ++saidas;
        Base::B_SairClick();
    }
    void mostra() {
        this->show();
        // Waiting for the window to become active lets the key clicks that follow reach the
        // focused child.
        QVERIFY(QTest::qWaitForWindowActive(this));
    }
};

// memoRecebe says what the family does: the memo keeps focus and takes a newline, or Enter moves
// on to edit2 and leaves the memo empty.
template <class Base> void enterNoMemo(bool memoRecebe) {
    Tela<Base> t;
    t.mostra();
    t.memo->setFocus();
    QTest::keyClick(t.memo, Qt::Key_Return);
    if (memoRecebe) {
        QCOMPARE(t.focusWidget(), static_cast<QWidget*>(t.memo));
        QCOMPARE(t.memo->toPlainText(), QString("\n"));
    } else {
        QCOMPARE(t.focusWidget(), static_cast<QWidget*>(t.edit2));
        QCOMPARE(t.memo->toPlainText(), QString());
    }
}

// Enter moves along the row, from (1,1) to (1,2), then wraps to (1,0) on the same row; focus never
// leaves the grid.
template <class Base> void enterNaGrade() {
    Tela<Base> t;
    t.mostra();
    t.grid->setFocus();
    t.grid->setCurrentIndex(t.modelo.index(1, 1));
    QTest::keyClick(t.grid, Qt::Key_Return);
    QCOMPARE(t.grid->currentIndex(), t.modelo.index(1, 2));
    QTest::keyClick(t.grid, Qt::Key_Return);
    QCOMPARE(t.grid->currentIndex(), t.modelo.index(1, 0)); // wrapped to the first column
    QCOMPARE(t.focusWidget(), static_cast<QWidget*>(t.grid));
}

// Both Return and the keypad Enter move focus; the A sent afterwards to edit2 must leave focus on
// the grid.
template <class Base> void enterNoEdit() {
    Tela<Base> t;
    t.mostra();
    t.edit1->setFocus();
    QTest::keyClick(t.edit1, Qt::Key_Return);
    QCOMPARE(t.focusWidget(), static_cast<QWidget*>(t.memo));
    t.edit2->setFocus();
    QTest::keyClick(t.edit2, Qt::Key_Enter);
    QCOMPARE(t.focusWidget(), static_cast<QWidget*>(t.grid));
    QTest::keyClick(t.edit2, Qt::Key_A); // other keys: nothing
    QCOMPARE(t.focusWidget(), static_cast<QWidget*>(t.grid));
}

// A list box is no data grid: Enter moves on from it.
template <class Base> void enterNaLista() {
    Base f;
    auto* lista = new QListWidget(&f);
    lista->addItems({"um", "dois"});
    auto* depois = new QLineEdit(&f);
    f.Corpo()->addWidget(lista);
    f.Corpo()->addWidget(depois);
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    lista->setFocus();
    // Row 0 is still current after Enter, showing Enter moved focus and not the selection.
    lista->setCurrentRow(0);
    QTest::keyClick(lista, Qt::Key_Return);
    QCOMPARE(f.focusWidget(), static_cast<QWidget*>(depois));
    QCOMPARE(lista->currentRow(), 0);
}

// Enter leaves a data-bound edit only when its exit step passes.
template <class Base> void enterComSaidaRecusada() {
    db::DataSet ds;
    ds.addField("NOME", db::FieldType::String, 20);
    ds.open();
    // append opens a new record so the bound edit accepts typing.
    ds.append();
    Base f;
    auto* nome = new widgets::DBEdit(&ds, "NOME", &f);
    auto* depois = new QLineEdit(&f);
    f.Corpo()->addWidget(nome);
    f.Corpo()->addWidget(depois);
    int saidas = 0;
    // The exit step runs on each Enter; db::abort() on "ruim" must keep focus on the edit, so
    // saidas reaches 1 and then 2.
    nome->link()->onExit = [&](QWidget*) {
        ++saidas;
        if (ds.fieldByName("NOME").asString() == "ruim") db::abort();
    };
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    nome->setFocus();
    QTest::keyClicks(nome, "ruim");
    QTest::keyClick(nome, Qt::Key_Return);
    QCOMPARE(f.focusWidget(), static_cast<QWidget*>(nome));
    QCOMPARE(saidas, 1);
    nome->clear();
    QTest::keyClicks(nome, "bom");
    QTest::keyClick(nome, Qt::Key_Return);
    QCOMPARE(f.focusWidget(), static_cast<QWidget*>(depois));
    QCOMPARE(saidas, 2);
}

// Enter passes over an edit whose field the clerk may not change, both ways into the form.
template <class Base> void enterPassaPeloCampoFixo(bool calculado) {
    db::DataSet ds;
    ds.addField("NOME", db::FieldType::String, 20);
    if (calculado) {
        ds.addCalculatedField("C_NOME", db::FieldType::String, 20);
        ds.onCalcFields = [](db::DataSet& d) { d.fieldByName("C_NOME").setValue(d.fieldByName("NOME").value()); };
    }
    ds.open();
    ds.append();
    ds.fieldByName("NOME").setAsString("Ana");
    ds.post();
    // Made read-only only after the value is posted, so "Ana" could be written first.
    if (!calculado) ds.fieldByName("NOME").setReadOnly(true);
    Base f;
    auto* antes = new QLineEdit(&f);
    auto* nome = new widgets::DBEdit(&ds, calculado ? "C_NOME" : "NOME", &f);
    auto* depois = new QLineEdit(&f);
    f.Corpo()->addWidget(antes);
    f.Corpo()->addWidget(nome);
    f.Corpo()->addWidget(depois);
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    antes->setFocus();
    // Enter from antes must skip the fixed edit and land on depois.
    QTest::keyClick(antes, Qt::Key_Return);
    QCOMPARE(f.focusWidget(), static_cast<QWidget*>(depois));
    // Clicked into to copy its text, it is left by Enter as any other control.
    QTest::mouseClick(nome, Qt::LeftButton);
    // QTRY gives the mouse click's focus change time to be processed.
    QTRY_COMPARE(f.focusWidget(), static_cast<QWidget*>(nome));
    QTest::keyClicks(nome, "x");
    QCOMPARE(nome->text(), QString("Ana"));
    QTest::keyClick(nome, Qt::Key_Return);
    QCOMPARE(f.focusWidget(), static_cast<QWidget*>(depois));
    // Still in Browse: the refused keystroke did not put the dataset into edit.
    QCOMPARE(ds.state(), db::DataSet::State::Browse);
}

// Esc must hide the form by way of B_SairClick, counted exactly once.
template <class Base> void escFecha() {
    Tela<Base> t;
    t.mostra();
    t.edit1->setFocus();
    QTest::keyClick(t.edit1, Qt::Key_Escape);
    QVERIFY(!t.isVisible());
    QCOMPARE(t.saidas, 1);
}

// Both globals are reset first, since earlier calls leave them set; building sets FormCriado but
// no name, showing sets the object name, and destroying clears it.
template <class Base> void nomeDoForm() {
    core::NomeFormAtual.clear();
    core::FormCriado = false;
    {
        Tela<Base> t;
        QVERIFY(core::FormCriado);
        QCOMPARE(core::NomeFormAtual, QString());
        t.mostra();
        QCOMPARE(core::NomeFormAtual, QString("F_Teste"));
    }
    QCOMPARE(core::NomeFormAtual, QString());
}
} // namespace

class TstSingleForms : public QObject {
    Q_OBJECT
private slots:
    void enterMovesToNextControl() {
        enterNoEdit<TF_Single_Form>();
        enterNoEdit<TF_Single_Form5>();
    }
    void enterInMemoPerFamily() {
        enterNoMemo<TF_Single_Form>(false);
        enterNoMemo<TF_Single_Form5>(true);
    }
    void enterInGridWrapsColumns() {
        enterNaGrade<TF_Single_Form>();
        enterNaGrade<TF_Single_Form5>();
    }
    void enterLeavesAListBox() {
        enterNaLista<TF_Single_Form>();
        enterNaLista<TF_Single_Form5>();
    }
    void enterRespectsTheExitStep() {
        enterComSaidaRecusada<TF_Single_Form>();
        enterComSaidaRecusada<TF_Single_Form5>();
    }
    // familia 1 runs TF_Single_Form and any other value TF_Single_Form5; two families by two field
    // kinds give four rows.
    void enterPassesOverAnUnchangeableField_data() {
        QTest::addColumn<int>("familia");
        QTest::addColumn<bool>("calculado");
        for (int familia : {1, 5})
            for (bool calculado : {false, true})
                QTest::addRow("family %d, %s field", familia, calculado ? "calculated" : "read-only")
                    << familia << calculado;
    }
    void enterPassesOverAnUnchangeableField() {
        QFETCH(int, familia);
        QFETCH(bool, calculado);
        if (familia == 1)
            enterPassaPeloCampoFixo<TF_Single_Form>(calculado);
        else
            enterPassaPeloCampoFixo<TF_Single_Form5>(calculado);
    }
    void escClosesThroughB_Sair() {
        escFecha<TF_Single_Form>();
        escFecha<TF_Single_Form5>();
    }
    void currentFormName() {
        nomeDoForm<TF_Single_Form>();
        nomeDoForm<TF_Single_Form5>();
    }

    // The older base carries Spanish texts and the "5" base Portuguese ones, with Esc bound as the
    // Sair1 shortcut.
    void frameAndTexts() {
        TF_Single_Form antigo;
        TF_Single_Form5 novo;
        TF_Consult_Form5 consulta;
        QCOMPARE(antigo.windowTitle(), QString("<Inserir um Título>"));
        QCOMPARE(antigo.B_Sair->toolTip(), QString("Cerra la pantalla"));
        QCOMPARE(antigo.Sair1->text(), QString("&Salir"));
        QCOMPARE(novo.B_Sair->toolTip(), QString("Fechar a tela"));
        QCOMPARE(novo.Sair1->text(), QString("&Sair"));
        QCOMPARE(novo.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
        for (const char* nome : {"Panel_ToolBar", "Bevel_Panel", "Panel_TopToolBar", "ToolBar1", "B_Sair"})
            QVERIFY2(novo.findChild<QWidget*>(nome), nome);
        QVERIFY(novo.findChild<QWidget*>("Panel_Separator_1"));
        QCOMPARE(consulta.windowTitle(), QString("F_Consult_Form5"));
        QCOMPARE(consulta.B_Localiza->text(), QString("&Localizar"));
        QCOMPARE(consulta.b_detalhe->toolTip(), QString("Exibir detalhes do item selecionado"));
        // Shown first, because isVisible() is false for any child of a hidden window.
        consulta.show();
        QVERIFY(QTest::qWaitForWindowExposed(&consulta));
        QVERIFY(!consulta.b_grafico->isVisible());
        QVERIFY(consulta.b_imprime->isVisible());
    }
};

QTEST_MAIN(TstSingleForms)
#include "tst_singleforms.moc"
