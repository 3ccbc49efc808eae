#include "dbcontrols.h"

#include "dialogs/Guard.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace brexa::widgets {

QColor fieldStateColor(FieldState state) {
    switch (state) {
    case FieldState::Editable:
        return Qt::white;
    case FieldState::Locked:
        return QColor(0xD4, 0xD0, 0xC8); // inactive border
    case FieldState::ReadOnly:
        return QColor(0xF0, 0xF0, 0xF0); // menu
    case FieldState::Released:
        return QColor(0xFF, 0xFF, 0xAE); // light yellow
    }
    return Qt::white;
}

void setFieldState(QWidget* control, FieldState state) {
    if (!control) return;
    const bool editable = state == FieldState::Editable || state == FieldState::Released;
    QPalette p = control->palette();
    p.setColor(QPalette::Base, fieldStateColor(state));
    p.setColor(QPalette::Text, Qt::black);
    control->setPalette(p);
    if (FieldLink* l = FieldLink::of(control);
        l && (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control))) {
        l->setEditState(!editable, editable ? Qt::StrongFocus : Qt::ClickFocus);
        return;
    }
    if (auto* e = qobject_cast<QLineEdit*>(control))
        e->setReadOnly(!editable);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(control))
        m->setReadOnly(!editable);
    else if (auto* c = qobject_cast<QComboBox*>(control)) {
        // A combo has no read-only mode of its own: its list stays shut.
        c->setProperty("brexaReadOnly", !editable);
        c->setEnabled(editable || c->isEditable());
        if (c->isEditable() && c->lineEdit()) c->lineEdit()->setReadOnly(!editable);
    } else {
        control->setEnabled(editable);
        return;
    }
    control->setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
}

DBEdit::DBEdit(db::DataSet* dataSet, const QString& fieldName, QWidget* parent)
    : QLineEdit(parent), m_link(new FieldLink(this, dataSet, fieldName)) {}

DBNumEdit::DBNumEdit(db::DataSet* dataSet, const QString& fieldName, QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Digits, "." grouping, "," decimals, a sign in front; the field judges the rest.
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[-+]?[0-9.]*(,[0-9]*)?$")), this));
    m_link = new FieldLink(this, dataSet, fieldName);
}

DBDateEdit::DBDateEdit(db::DataSet* dataSet, const QString& fieldName, QWidget* parent) : QLineEdit(parent) {
    setProperty("brexaOwnMask", true);
    setInputMask(QStringLiteral("99/99/9999;_"));
    m_link = new FieldLink(this, dataSet, fieldName);
}

DBCheckBox::DBCheckBox(const QString& caption, db::DataSet* dataSet, const QString& fieldName,
                       QWidget* parent)
    : QCheckBox(caption, parent), m_link(new FieldLink(this, dataSet, fieldName)) {}

DBRadioGroup::DBRadioGroup(const QString& caption, db::DataSet* dataSet, const QString& fieldName,
                           QWidget* parent)
    : QGroupBox(caption, parent), m_group(new QButtonGroup(this)) {
    m_group->setExclusive(true);
    new QHBoxLayout(this);
    connect(m_group, &QButtonGroup::idClicked, this, [this] {
        if (userChanged) userChanged();
    });
    m_link = new FieldLink(this, dataSet, fieldName);
}

void DBRadioGroup::setItems(const QStringList& captions, const QVariantList& values) {
    for (QAbstractButton* b : m_group->buttons()) {
        m_group->removeButton(b);
        delete b;
    }
    m_values.clear();
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QRadioButton(captions[i], this);
        b->setObjectName(objectName() + QStringLiteral("_%1").arg(i));
        m_group->addButton(b, i);
        layout()->addWidget(b);
        m_values.append(i < values.size() ? values[i] : QVariant(captions[i]));
    }
    if (db::Field* f = m_link ? m_link->field() : nullptr) setControlValue(f->value());
}

int DBRadioGroup::count() const {
    return int(m_values.size());
}

QRadioButton* DBRadioGroup::button(int index) const {
    return qobject_cast<QRadioButton*>(m_group->button(index));
}

void DBRadioGroup::setItemEnabled(int index, bool enabled) {
    if (QRadioButton* b = button(index)) b->setEnabled(enabled);
}

bool DBRadioGroup::itemEnabled(int index) const {
    const QRadioButton* b = button(index);
    return b && b->isEnabled();
}

int DBRadioGroup::itemIndex() const {
    return m_group->checkedId();
}

void DBRadioGroup::setItemIndex(int index) {
    if (QRadioButton* b = button(index)) {
        b->setChecked(true);
    } else if (QAbstractButton* c = m_group->checkedButton()) {
        m_group->setExclusive(false);
        c->setChecked(false);
        m_group->setExclusive(true);
    }
}

QVariant DBRadioGroup::controlValue() const {
    const int i = itemIndex();
    return i >= 0 && i < m_values.size() ? m_values[i] : QVariant();
}

void DBRadioGroup::setControlValue(const QVariant& value) {
    int found = -1;
    if (!value.isNull())
        for (int i = 0; i < m_values.size(); ++i)
            if (m_values[i].toString() == value.toString()) found = i;
    setItemIndex(found);
}

DBComboBox::DBComboBox(db::DataSet* dataSet, const QString& fieldName, QWidget* parent)
    : QComboBox(parent), m_link(new FieldLink(this, dataSet, fieldName)) {}

DBLookupComboBox::DBLookupComboBox(db::DataSet* dataSet, const QString& fieldName, QWidget* parent)
    : QComboBox(parent) {
    connect(this, qOverload<int>(&QComboBox::activated), this, [this] {
        if (userChanged) userChanged();
    });
    m_link = new FieldLink(this, dataSet, fieldName);
}

void DBLookupComboBox::setListSource(db::DataSet* list, const QString& keyField, const QString& listField) {
    if (m_list) disconnect(m_list, nullptr, this, nullptr);
    m_list = list;
    m_keyField = keyField;
    m_listField = listField;
    if (list)
        connect(list, &db::DataSet::dataEvent, this, [this](db::DataSet::Event e, db::Field*) {
            if (e == db::DataSet::Event::ActiveChanged || e == db::DataSet::Event::DataSetChanged) reload();
        });
    reload();
}

void DBLookupComboBox::reload() {
    const QVariant keep = m_link && m_link->field() ? m_link->field()->value() : m_pending;
    clear();
    if (m_list && m_list->active()) {
        const db::Field* key = m_list->findField(m_keyField);
        const db::Field* shown = m_list->findField(m_listField);
        if (key && shown)
            for (int r = 0; r < m_list->recordCount(); ++r)
                addItem(m_list->displayTextAt(r, *shown), m_list->valueAt(r, *key));
    }
    setControlValue(keep);
}

QVariant DBLookupComboBox::controlValue() const {
    return currentIndex() >= 0 ? currentData() : QVariant();
}

void DBLookupComboBox::setControlValue(const QVariant& value) {
    m_pending = value;
    int found = -1;
    if (!value.isNull())
        for (int i = 0; i < count(); ++i)
            if (itemData(i).toString() == value.toString()) found = i;
    setCurrentIndex(found);
}

DBMemo::DBMemo(db::DataSet* dataSet, const QString& fieldName, QWidget* parent)
    : QPlainTextEdit(parent), m_link(new FieldLink(this, dataSet, fieldName)) {}

} // namespace brexa::widgets
