#pragma once
// Binds a data-aware control to a dataset field: the control shows the field of the current
// record; typing puts the dataset in edit; on exit the control hands its text to the field and
// only then runs the screen's exit handler, which may refuse (throw, or abort) and keep the focus.
// Supported controls: QLineEdit, QPlainTextEdit, QComboBox, QCheckBox, QDateEdit. A line edit
// types through its field's edit mask and hands over the value as the mask stores it.
#include "db/dataset.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace brexa::widgets {

class FieldLink : public QObject {
    Q_OBJECT
public:
    // The link belongs to the control.
    FieldLink(QWidget* control, db::DataSet* dataSet, const QString& fieldName);

    QWidget* control() const { return m_control; }
    db::Field* field() const;
    // The screen's exit handler (the control is passed). Throwing refuses the exit.
    std::function<void(QWidget*)> onExit;
    // Values a check box writes (1 and 0 unless set).
    void setCheckValues(const QVariant& checked, const QVariant& unchecked) {
        m_checked = checked;
        m_unchecked = unchecked;
    }
    bool modified() const { return m_modified; }
    // Hands pending text to the field; false when the field refused it (the error was reported).
    bool updateRecord();
    // Finds the link of a control, if any.
    static FieldLink* of(const QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void userEdited();
    QString controlText() const;
    void setControlText(const QString& text);
    void keepFocus();
    QPointer<QWidget> m_control;
    db::DataSet* m_ds;
    QString m_fieldName;
    QVariant m_checked = 1;
    QVariant m_unchecked = 0;
    bool m_modified = false;
    bool m_updating = false;
};

} // namespace brexa::widgets
