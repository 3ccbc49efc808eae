#pragma once
// The data-aware controls of the screens, each bound to one field through its FieldLink: edits,
// numeric and date edits, check boxes writing 1/0, radio groups whose items can be disabled one
// by one, fixed-list combos, lookup combos over another dataset, memos; and the colour states
// of editable values.
#include "fieldlink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

class QButtonGroup;
class QRadioButton;

namespace brexa::widgets {

// How an editable value stands: editable (window colour), locked because it does not apply
// (inactive-border colour), read-only by the clerk's rights (menu colour) or released by hand
// (light yellow with black text). A value that is not editable stays out of the tab order but
// can be clicked into, so its text can still be selected and copied.
enum class FieldState { Editable, Locked, ReadOnly, Released };
void setFieldState(QWidget* control, FieldState state);
QColor fieldStateColor(FieldState state);

class DBEdit : public QLineEdit {
    Q_OBJECT
public:
    DBEdit(db::DataSet* dataSet, const QString& fieldName, QWidget* parent = nullptr);
    FieldLink* link() const { return m_link; }

private:
    FieldLink* m_link;
};

// Numbers typed the Brazilian way, shown through the field's display format, right-aligned.
class DBNumEdit : public QLineEdit {
    Q_OBJECT
public:
    DBNumEdit(db::DataSet* dataSet, const QString& fieldName, QWidget* parent = nullptr);
    FieldLink* link() const { return m_link; }

private:
    FieldLink* m_link;
};

// A date typed into "__/__/____"; an untouched mask is an empty (null) date.
class DBDateEdit : public QLineEdit {
    Q_OBJECT
public:
    DBDateEdit(db::DataSet* dataSet, const QString& fieldName, QWidget* parent = nullptr);
    FieldLink* link() const { return m_link; }

private:
    FieldLink* m_link;
};

// Writes 1 when ticked and 0 when not, unless other values are set.
class DBCheckBox : public QCheckBox {
    Q_OBJECT
public:
    DBCheckBox(const QString& caption, db::DataSet* dataSet, const QString& fieldName,
               QWidget* parent = nullptr);
    FieldLink* link() const { return m_link; }
    void setValues(const QVariant& checked, const QVariant& unchecked) {
        m_link->setCheckValues(checked, unchecked);
    }

private:
    FieldLink* m_link;
};

// One choice among items, each with the value it writes; items can be disabled one by one.
class DBRadioGroup : public QGroupBox, public ValueControl {
    Q_OBJECT
public:
    DBRadioGroup(const QString& caption, db::DataSet* dataSet, const QString& fieldName,
                 QWidget* parent = nullptr);
    FieldLink* link() const { return m_link; }
    // Replaces the items; with no values each item writes its caption.
    void setItems(const QStringList& captions, const QVariantList& values = {});
    int count() const;
    QRadioButton* button(int index) const;
    void setItemEnabled(int index, bool enabled);
    bool itemEnabled(int index) const;
    // The chosen item; -1 when none (the field holds no item's value).
    int itemIndex() const;
    void setItemIndex(int index);

    QVariant controlValue() const override;
    void setControlValue(const QVariant& value) override;

private:
    QButtonGroup* m_group;
    QVariantList m_values;
    FieldLink* m_link = nullptr;
};

// A fixed list (the text is the value); editable when the clerk may type other values.
class DBComboBox : public QComboBox {
    Q_OBJECT
public:
    DBComboBox(db::DataSet* dataSet, const QString& fieldName, QWidget* parent = nullptr);
    FieldLink* link() const { return m_link; }

private:
    FieldLink* m_link;
};

// The rows of another dataset, shown by a list field, writing the key field's value.
class DBLookupComboBox : public QComboBox, public ValueControl {
    Q_OBJECT
public:
    DBLookupComboBox(db::DataSet* dataSet, const QString& fieldName, QWidget* parent = nullptr);
    FieldLink* link() const { return m_link; }
    void setListSource(db::DataSet* list, const QString& keyField, const QString& listField);
    // Reads the list dataset's rows again.
    void reload();

    QVariant controlValue() const override;
    void setControlValue(const QVariant& value) override;

private:
    QPointer<db::DataSet> m_list;
    QString m_keyField;
    QString m_listField;
    QVariant m_pending;
    FieldLink* m_link = nullptr;
};

class DBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    DBMemo(db::DataSet* dataSet, const QString& fieldName, QWidget* parent = nullptr);
    FieldLink* link() const { return m_link; }

private:
    FieldLink* m_link;
};

} // namespace brexa::widgets
