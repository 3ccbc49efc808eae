#include "fieldlink.h"

#include "db/format.h"
#include "dialogs/Guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

namespace brexa::widgets {

using db::DataSet;

namespace {

// Set while a refused exit brings the focus back: the focus changes this causes are no clerk's.
bool g_restoring = false;

struct Restoring {
    bool previous = g_restoring;
    Restoring() { g_restoring = true; }
    ~Restoring() { g_restoring = previous; }
};

// The link of the control that has the focus: the control itself, or the compound control whose
// inner editor holds the focus for it (an editable combo's line edit).
FieldLink* linkOfFocus(QWidget* focus) {
    if (!focus) return nullptr;
    if (FieldLink* l = FieldLink::of(focus)) return l;
    for (QWidget* p = focus->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (FieldLink* l = FieldLink::of(p)) {
            QWidget* proxy = p;
            while (proxy->focusProxy())
                proxy = proxy->focusProxy();
            return proxy == focus ? l : nullptr;
        }
    return nullptr;
}

QWidget* resolveProxy(QWidget* w) {
    while (w && w->focusProxy())
        w = w->focusProxy();
    return w;
}

// The widget a mouse press on `w` would give the focus to, as the platform decides it.
QWidget* clickFocusTarget(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        QWidget* f = resolveProxy(w);
        if (f && f->isEnabled() && (f->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) return f;
        if (w->isWindow()) break;
    }
    return nullptr;
}

// Holds back the clerk's ways of leaving a data-bound control (Tab, Shift+Tab, a click on
// another control) until its exit step has passed.
class ExitGate : public QObject {
public:
    static void install() {
        static ExitGate* gate = nullptr;
        if (!gate && qApp) {
            gate = new ExitGate(qApp);
            qApp->installEventFilter(gate);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        if (t != QEvent::KeyPress && t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick)
            return false;
        if (g_restoring) return false;
        QWidget* focus = QApplication::focusWidget();
        FieldLink* link = linkOfFocus(focus);
        if (!link) return false;
        if (t == QEvent::KeyPress) {
            if (watched != focus) return false;
            auto* k = static_cast<QKeyEvent*>(event);
            if ((k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) ||
                (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                return false;
            if (auto* memo = qobject_cast<QPlainTextEdit*>(link->control()); memo && !memo->tabChangesFocus())
                return false; // the memo takes the tab as text
        } else {
            // The platform moves the focus before the clicked widget hears of the click: the click
            // is judged when its window receives it.
            if (!watched->isWindowType()) return false;
            QWidget* top = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->windowHandle() == watched) top = w;
            if (!top || top != focus->window()) return false;
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            QWidget* clicked = top->childAt(at);
            QWidget* target = clickFocusTarget(clicked ? clicked : top);
            if (!target || target == focus) return false;
        }
        if (!link->tryExit()) return true;
        // An exit step that placed the focus itself keeps it there: the Tab that left is spent.
        return t == QEvent::KeyPress && QApplication::focusWidget() != focus;
    }

private:
    using QObject::QObject;
};

} // namespace

FieldLink::FieldLink(QWidget* control, DataSet* dataSet, const QString& fieldName)
    : QObject(control), m_control(control), m_ds(dataSet), m_fieldName(fieldName) {
    ExitGate::install();
    control->setProperty("brexaFieldLink", QVariant::fromValue(static_cast<QObject*>(this)));
    control->installEventFilter(this);
    connect(m_ds, &DataSet::dataEvent, this, [this](DataSet::Event e, db::Field* f) {
        if (e == DataSet::Event::UpdateRecord) {
            // A refused text stops the post (or scroll) that asked for it.
            handOver();
            return;
        }
        if (e == DataSet::Event::FieldChanged && f &&
            f->fieldName().compare(m_fieldName, Qt::CaseInsensitive) != 0)
            return;
        if (!m_updating) refresh();
    });
    if (auto* v = dynamic_cast<ValueControl*>(control)) {
        v->userChanged = [this] {
            // A choice is written at once, as a check box's click.
            userEdited();
            updateRecord();
        };
    } else if (auto* e = qobject_cast<QLineEdit*>(control)) {
        connect(e, &QLineEdit::textEdited, this, &FieldLink::userEdited);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(control)) {
        connect(p, &QPlainTextEdit::textChanged, this, [this] {
            if (!m_updating && m_control && m_control->hasFocus()) userEdited();
        });
    } else if (auto* c = qobject_cast<QComboBox*>(control)) {
        connect(c, &QComboBox::textActivated, this, &FieldLink::userEdited);
        // Typed text only: the line edit marks what the clerk typed, not what the list put there.
        connect(c, &QComboBox::editTextChanged, this, [this, c] {
            if (!m_updating && c->isEditable() && c->lineEdit() && c->lineEdit()->isModified()) userEdited();
        });
    } else if (auto* d = qobject_cast<QDateEdit*>(control)) {
        connect(d, &QDateEdit::dateChanged, this, [this] {
            if (!m_updating) userEdited();
        });
    } else if (auto* b = qobject_cast<QCheckBox*>(control)) {
        connect(b, &QCheckBox::clicked, this, [this] {
            // A check box writes its value at the click.
            userEdited();
            updateRecord();
        });
    }
    refresh();
}

FieldLink* FieldLink::of(const QWidget* control) {
    return control ? qobject_cast<FieldLink*>(control->property("brexaFieldLink").value<QObject*>())
                   : nullptr;
}

db::Field* FieldLink::field() const {
    return m_ds && m_ds->active() ? m_ds->findField(m_fieldName) : nullptr;
}

QString FieldLink::controlText() const {
    if (auto* e = qobject_cast<QLineEdit*>(m_control)) {
        const db::Field* f = field();
        if (f && !f->editMask().isEmpty()) {
            // The typed characters, without the blanks and, unless the mask keeps them, the literals.
            const db::EditMask m = db::EditMask::parse(f->editMask());
            const QString shown = e->displayText();
            QString out;
            bool typed = false;
            for (int i = 0; i < shown.size() && i < m.positions.size(); ++i) {
                const bool filled = !m.literal[i] && shown[i] != m.blank;
                typed = typed || filled;
                if (filled || (m.literal[i] && m.saveLiterals)) out += shown[i];
            }
            return typed ? out : QString(); // nothing typed: the field is empty
        }
        if (!e->inputMask().isEmpty()) {
            // The control's own mask (a date edit): only literals left means empty.
            const QString t = e->text();
            for (const QChar c : t)
                if (c.isLetterOrNumber()) return t;
            return QString();
        }
        return e->text();
    }
    if (auto* p = qobject_cast<QPlainTextEdit*>(m_control)) return p->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(m_control)) return c->currentText();
    if (auto* d = qobject_cast<QDateEdit*>(m_control))
        return d->date().toString(QStringLiteral("dd/MM/yyyy"));
    if (auto* b = qobject_cast<QCheckBox*>(m_control))
        return (b->isChecked() ? m_checked : m_unchecked).toString();
    return QString();
}

void FieldLink::setControlText(const QString& text) {
    m_updating = true;
    if (auto* v = dynamic_cast<ValueControl*>(m_control.data())) {
        const db::Field* f = field();
        v->setControlValue(f ? f->value() : QVariant());
    } else if (auto* e = qobject_cast<QLineEdit*>(m_control)) {
        // The field's edit mask guides the typing; the edit gets the value and lays it out. A
        // control with a mask of its own keeps it.
        const db::Field* f = field();
        if (!e->property("brexaOwnMask").toBool()) {
            const QString mask =
                f && !f->editMask().isEmpty() ? db::EditMask::parse(f->editMask()).qtInputMask() : QString();
            if (e->inputMask() != mask) e->setInputMask(mask);
        }
        e->setText(text);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(m_control))
        p->setPlainText(text);
    else if (auto* c = qobject_cast<QComboBox*>(m_control))
        c->setCurrentText(text);
    else if (auto* d = qobject_cast<QDateEdit*>(m_control)) {
        if (const db::Field* f = field(); f && !f->isNull()) d->setDate(f->asDate());
    } else if (auto* b = qobject_cast<QCheckBox*>(m_control)) {
        const db::Field* f = field();
        b->setChecked(f && !f->isNull() && f->value().toString() == m_checked.toString());
    }
    m_updating = false;
}

bool FieldLink::canModify() const {
    const db::Field* f = field();
    return f && !f->readOnly() && f->kind() == db::FieldKind::Data && m_ds->canModify();
}

namespace {
void applyEditState(QWidget* control, bool readOnly, Qt::FocusPolicy policy) {
    if (auto* e = qobject_cast<QLineEdit*>(control))
        e->setReadOnly(readOnly);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(control))
        p->setReadOnly(readOnly);
    else
        return;
    control->setFocusPolicy(policy);
}
} // namespace

void FieldLink::setEditState(bool readOnly, Qt::FocusPolicy policy) {
    if (m_held) {
        m_heldReadOnly = readOnly;
        m_heldPolicy = policy;
        return;
    }
    applyEditState(m_control, readOnly, policy);
}

void FieldLink::holdReadOnly() {
    auto* e = qobject_cast<QLineEdit*>(m_control);
    auto* p = qobject_cast<QPlainTextEdit*>(m_control);
    if (!e && !p) return;
    const bool hold = !canModify();
    if (hold && !m_held) {
        m_heldReadOnly = e ? e->isReadOnly() : p->isReadOnly();
        m_heldPolicy = m_control->focusPolicy();
    } else if (!hold && m_held) {
        applyEditState(m_control, m_heldReadOnly, m_heldPolicy);
    }
    m_held = hold;
    // Kept read-only, whatever was set on the edit itself meanwhile.
    if (hold) applyEditState(m_control, true, Qt::ClickFocus);
}

void FieldLink::refresh() {
    if (!m_control) return;
    const db::Field* f = field();
    m_modified = false;
    if (!f) {
        setControlText(QString());
        return;
    }
    holdReadOnly();
    const bool editing = m_ds->state() == DataSet::State::Edit || m_ds->state() == DataSet::State::Insert;
    const bool masked = !f->editMask().isEmpty() && qobject_cast<QLineEdit*>(m_control);
    setControlText(masked || (editing && m_control->hasFocus()) ? f->editText() : f->displayText());
}

void FieldLink::userEdited() {
    if (m_updating || !m_ds) return;
    if (field() && !canModify()) {
        // A choice the field cannot take is undone at once, so no exit is ever refused for it.
        refresh();
        return;
    }
    // Entering edit must not put the field's text back over what the user is typing.
    m_updating = true;
    guard([&] {
        if (m_ds->state() == DataSet::State::Browse) m_ds->edit();
    });
    m_updating = false;
    m_modified = true;
}

void FieldLink::handOver() {
    if (!m_modified || !m_control) return;
    db::Field* f = field();
    if (!f) return;
    m_updating = true;
    try {
        if (m_ds->state() == DataSet::State::Browse) m_ds->edit();
        if (auto* v = dynamic_cast<ValueControl*>(m_control.data()))
            f->setValue(v->controlValue());
        else
            f->setEditText(controlText());
    } catch (...) {
        m_updating = false;
        throw;
    }
    m_updating = false;
    m_modified = false;
}

bool FieldLink::updateRecord() {
    return guard([&] { handOver(); });
}

void FieldLink::runExit() {
    handOver();
    if (onExit) onExit(m_control);
}

void FieldLink::bringToFront(QWidget* control) {
    if (!control) return;
    QList<QWidget*> path;
    for (QWidget* w = control; w && !w->isWindow(); w = w->parentWidget())
        path.prepend(w);
    for (QWidget* w : path) {
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget())) {
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(w);
            else
                stack->setCurrentWidget(w);
        }
    }
    if (control->focusPolicy() != Qt::NoFocus && control->isEnabled())
        control->setFocus(Qt::OtherFocusReason);
}

void FieldLink::keepFocus() {
    if (!m_control) return;
    if (m_control->isVisibleTo(m_control->window())) {
        Restoring r;
        bringToFront(m_control);
        return;
    }
    // Hidden by a tab page the clerk switched to: bring it back once the switch is over.
    QPointer<QWidget> c = m_control;
    QTimer::singleShot(0, this, [c] {
        Restoring r;
        bringToFront(c);
    });
}

void FieldLink::markExitRan() {
    // The focus change that follows at once must not run the exit step again.
    m_exitRan = true;
    QTimer::singleShot(0, this, [this] { m_exitRan = false; });
}

bool FieldLink::tryExit() {
    if (!guard([&] { runExit(); })) {
        if (!m_control || !m_control->hasFocus()) keepFocus();
        return false;
    }
    markExitRan();
    return true;
}

bool FieldLink::pick(const QVariant& value) {
    const bool written = guard([&] {
        db::Field* f = field();
        if (!f) return;
        if (m_ds->state() == DataSet::State::Browse) m_ds->edit();
        f->setValue(value);
        m_modified = false;
        refresh();
        if (onExit) onExit(m_control);
    });
    if (!written) keepFocus();
    return written;
}

void FieldLink::exitFocused(QWidget* window) {
    if (!window) return;
    if (FieldLink* l = linkOfFocus(window->focusWidget())) l->runExit();
}

bool FieldLink::mayLeave(QWidget* window) {
    if (!window) return true;
    FieldLink* l = linkOfFocus(window->focusWidget());
    return !l || l->tryExit();
}

bool FieldLink::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_control) return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_F3 && k->modifiers() == Qt::NoModifier && m_searchButton &&
            m_searchButton->isEnabled()) {
            m_searchButton->click();
            return true;
        }
        break;
    }
    case QEvent::FocusOut: {
        // A window going away (hidden, or freed with its controls) is no exit of the clerk's.
        if (g_restoring || !m_ds || !m_control->window()->isVisible()) return false;
        // Another window or a pop-up taking the focus is not an exit from the control.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason) return false;
        if (m_exitRan) {
            m_exitRan = false;
            refresh();
            return false;
        }
        // A focus change nothing held back (the program's own, a tab page switched away).
        if (guard([&] { runExit(); }))
            refresh();
        else
            keepFocus();
        break;
    }
    case QEvent::FocusIn: {
        if (g_restoring || !m_ds) return false;
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (!m_modified) refresh();
        if (onEnter && why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
            guard([&] { onEnter(m_control); });
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace brexa::widgets
