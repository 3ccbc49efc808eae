#pragma once
// The keyboard of the screens: the form sees Enter before its controls (key preview), and Enter
// moves to the next control, or to the next column of a data grid, or stays in a memo, by the
// family's rule. Leaving a data-bound control runs its exit step first; a refusal keeps the
// focus where it is.
#include <QWidget>

#include <functional>

class QKeyEvent;

namespace brexa::framework {

// A data grid: the table views of the screens (a list box is not one).
bool EhGrade(const QWidget* w);
bool EhMemo(const QWidget* w);
// Enter in a data grid: the current column moves one to the right, wrapping to the first.
// True when the control is a grid.
bool ProximaColunaGrid(QWidget* foco);
// Moves the focus to the next control in the tab order, once the exit step of the focused one
// has passed. False when it refused.
bool ProximoControle(QWidget* form);

// Which controls keep the Enter.
enum class RegraEnter {
    Simples, // none: every control passes it on
    Antiga,  // grids (next column); memos pass it on
    Nova,    // grids (next column) and memos (a new line)
};
// Enter on the focused control by the rule; true when the key was swallowed.
bool TrataEnter(QWidget* form, QWidget* foco, QKeyEvent* tecla, RegraEnter regra);

// Key preview: every Enter pressed on the form's focused control goes to `formKeyPress` before
// the control sees it; a true answer swallows the key. The handler runs under the guard.
void InstalaPreviaEnter(QWidget* form, std::function<bool(QWidget* foco, QKeyEvent* tecla)> formKeyPress);

} // namespace brexa::framework
