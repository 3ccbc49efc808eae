#include "forms/Teclado.h"

#include "dialogs/Guard.h"
#include "widgets/fieldlink.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

namespace brexa::framework {

bool EhGrade(const QWidget* w) {
    return qobject_cast<const QTableView*>(w) != nullptr;
}

bool EhMemo(const QWidget* w) {
    return qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

bool ProximaColunaGrid(QWidget* foco) {
    auto* grid = qobject_cast<QTableView*>(foco);
    if (!grid || !grid->model()) return false;
    const QAbstractItemModel* m = grid->model();
    if (m->columnCount() == 0) return true;
    const QModelIndex atual = grid->currentIndex();
    const int linha = atual.isValid() ? atual.row() : 0;
    int coluna = atual.isValid() ? atual.column() : -1;
    // Hidden columns are skipped as the clerk does not see them.
    for (int i = 0; i < m->columnCount(); ++i) {
        coluna = (coluna + 1) % m->columnCount();
        if (!grid->isColumnHidden(coluna)) break;
    }
    if (m->rowCount() > 0) grid->setCurrentIndex(m->index(linha, coluna));
    return true;
}

bool ProximoControle(QWidget* form) {
    QWidget* antes = form->focusWidget();
    if (!widgets::FieldLink::mayLeave(form)) return false;
    QWidget* foco = form->focusWidget();
    // An exit step that placed the focus itself keeps it there.
    if (!foco || foco != antes) return true;
    // The next control that Tab would reach in this window.
    for (QWidget* w = foco->nextInFocusChain(); w && w != foco; w = w->nextInFocusChain()) {
        if (w->window() != form->window() || !w->isVisibleTo(form->window()) || !w->isEnabled()) continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || w->focusProxy()) continue;
        w->setFocus(Qt::TabFocusReason);
        break;
    }
    return true;
}

bool TrataEnter(QWidget* form, QWidget* foco, QKeyEvent* tecla, RegraEnter regra) {
    if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) return false;
    if (regra != RegraEnter::Simples && ProximaColunaGrid(foco)) return false; // the key stays with the grid
    if (regra == RegraEnter::Nova && EhMemo(foco)) return false;               // the memo takes its new line
    ProximoControle(form);
    return true;
}

namespace {

// The form's key preview: a filter on the application that hands the form the Enter of its own
// focused control (a key an inner control passes on to its parents is not seen twice).
class PreviaEnter : public QObject {
public:
    PreviaEnter(QWidget* form, std::function<bool(QWidget*, QKeyEvent*)> tratador)
        : QObject(form), m_form(form), m_tratador(std::move(tratador)) {
        qApp->installEventFilter(this);
    }
    ~PreviaEnter() override {
        if (qApp) qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return false;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) return false;
        auto* w = qobject_cast<QWidget*>(alvo);
        if (!w || w->window() != m_form || w != m_form->focusWidget()) return false;
        bool engolida = false;
        guard([&] { engolida = m_tratador(w, tecla); });
        return engolida;
    }

private:
    QWidget* m_form;
    std::function<bool(QWidget*, QKeyEvent*)> m_tratador;
};

} // namespace

void InstalaPreviaEnter(QWidget* form, std::function<bool(QWidget*, QKeyEvent*)> formKeyPress) {
    new PreviaEnter(form, std::move(formKeyPress));
}

} // namespace brexa::framework
