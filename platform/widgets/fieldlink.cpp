#include "fieldlink.h"

#include "db/format.h"
#include "dialogs/Guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace brexa::widgets {

using db::DataSet;

FieldLink::FieldLink(QWidget* control, DataSet* dataSet, const QString& fieldName)
    : QObject(control), m_control(control), m_ds(dataSet), m_fieldName(fieldName) {
    control->setProperty("brexaFieldLink", QVariant::fromValue(static_cast<QObject*>(this)));
    control->installEventFilter(this);
    connect(m_ds, &DataSet::dataEvent, this, [this](DataSet::Event e, db::Field* f) {
        if (e == DataSet::Event::UpdateRecord) {
            updateRecord();
            return;
        }
        if (e == DataSet::Event::FieldChanged && f &&
            f->fieldName().compare(m_fieldName, Qt::CaseInsensitive) != 0)
            return;
        if (!m_updating) refresh();
    });
    if (auto* e = qobject_cast<QLineEdit*>(control))
        connect(e, &QLineEdit::textEdited, this, &FieldLink::userEdited);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(control))
        connect(p, &QPlainTextEdit::textChanged, this, [this] {
            if (!m_updating && m_control && m_control->hasFocus()) userEdited();
        });
    else if (auto* c = qobject_cast<QComboBox*>(control))
        connect(c, &QComboBox::textActivated, this, &FieldLink::userEdited);
    else if (auto* d = qobject_cast<QDateEdit*>(control))
        connect(d, &QDateEdit::dateChanged, this, [this] {
            if (!m_updating) userEdited();
        });
    else if (auto* b = qobject_cast<QCheckBox*>(control))
        connect(b, &QCheckBox::clicked, this, [this] {
            // A check box writes its value at the click.
            userEdited();
            updateRecord();
        });
    refresh();
}

FieldLink* FieldLink::of(const QWidget* control) {
    return control ? qobject_cast<FieldLink*>(control->property("brexaFieldLink").value<QObject*>())
                   : nullptr;
}

db::Field* FieldLink::field() const {
    return m_ds->active() ? m_ds->findField(m_fieldName) : nullptr;
}

QString FieldLink::controlText() const {
    if (auto* e = qobject_cast<QLineEdit*>(m_control)) {
        const db::Field* f = field();
        if (!f || f->editMask().isEmpty()) return e->text();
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
    if (auto* e = qobject_cast<QLineEdit*>(m_control)) {
        // The field's edit mask guides the typing; the edit gets the value and lays it out.
        const db::Field* f = field();
        const QString mask =
            f && !f->editMask().isEmpty() ? db::EditMask::parse(f->editMask()).qtInputMask() : QString();
        if (e->inputMask() != mask) e->setInputMask(mask);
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

void FieldLink::refresh() {
    if (!m_control) return;
    const db::Field* f = field();
    m_modified = false;
    if (!f) {
        setControlText(QString());
        return;
    }
    const bool editing = m_ds->state() == DataSet::State::Edit || m_ds->state() == DataSet::State::Insert;
    const bool masked = !f->editMask().isEmpty() && qobject_cast<QLineEdit*>(m_control);
    setControlText(masked || (editing && m_control->hasFocus()) ? f->editText() : f->displayText());
}

void FieldLink::userEdited() {
    if (m_updating) return;
    // Entering edit must not put the field's text back over what the user is typing.
    m_updating = true;
    guard([&] {
        if (m_ds->state() == DataSet::State::Browse) m_ds->edit();
    });
    m_updating = false;
    m_modified = true;
}

bool FieldLink::updateRecord() {
    if (!m_modified || !m_control) return true;
    db::Field* f = field();
    if (!f) return true;
    m_updating = true;
    const bool ok = guard([&] {
        if (m_ds->state() == DataSet::State::Browse) m_ds->edit();
        f->setEditText(controlText());
    });
    m_updating = false;
    if (ok) m_modified = false;
    return ok;
}

void FieldLink::keepFocus() {
    QPointer<QWidget> c = m_control;
    QTimer::singleShot(0, this, [c] {
        if (c) c->setFocus(Qt::OtherFocusReason);
    });
}

bool FieldLink::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_control) return false;
    if (event->type() == QEvent::FocusOut) {
        // Another window or a pop-up taking the focus is not an exit from the control.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason) return false;
        // The field gets the text first, so the screen's handler reads the new value.
        if (!updateRecord()) {
            keepFocus();
            return false;
        }
        if (onExit && !guard([&] { onExit(m_control); }))
            keepFocus();
        else
            refresh();
    } else if (event->type() == QEvent::FocusIn) {
        refresh();
    }
    return false;
}

} // namespace brexa::widgets
