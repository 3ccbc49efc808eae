// The control walkers: whole screens made read-only or editable, and focus on a hidden tab.
#include "U_BREXA.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

using namespace brexa;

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
    QPlainTextEdit* memo = new QPlainTextEdit;
    QTabWidget* abas2 = new QTabWidget(&form);
    QLineEdit* escondido = new QLineEdit;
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
    QList<QLineEdit*> edits() const { return {sozinho, editA, editB}; }
};
} // namespace

class TstControles : public QObject {
    Q_OBJECT
private slots:
    void edicaoDaTelaToda() {
        Tela t;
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
        QVERIFY(!t.botao->isEnabled());
        QVERIFY(t.grade->isEnabled()); // a grid is not an edit: it stays as it was
        QVERIFY(t.escondido->isReadOnly());

        core::HabilitaEdicaoComponentes(&t.form, 1);
        for (QLineEdit* e : t.edits()) {
            QVERIFY(!e->isReadOnly());
            QCOMPARE(e->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(e->palette().color(QPalette::Base), QColor(Qt::white));
        }
        QVERIFY(!t.memo->isReadOnly());
        QVERIFY(t.botao->isEnabled());
    }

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
        t.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&t.form));
        QCOMPARE(t.abas2->currentIndex(), 0);
        core::FocaControle(t.escondido);
        QCOMPARE(t.abas2->currentIndex(), 1);
        QCOMPARE(t.form.focusWidget(), t.escondido);
        QVERIFY(t.escondido->isVisible());
    }
};

QTEST_MAIN(TstControles)
#include "tst_ubrexa_controles.moc"
