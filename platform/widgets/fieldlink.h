#pragma once
// Binds a data-aware control to a dataset field: the control shows the field of the current
// record; typing puts the dataset in edit; leaving the control hands its text to the field and
// only then runs the screen's exit handler, which may refuse (throw, or abort).
//
// A refused exit keeps the focus where it was: Tab, Shift+Tab and a click on another control are
// held back before the focus moves, so no other control is entered and no other control's exit
// handler runs; a focus change the link cannot hold back (a tab page switched away) brings the
// control and its tab page back without running the handlers of the control passed through.
//
// Supported controls: QLineEdit, QPlainTextEdit, QComboBox, QCheckBox, QDateEdit and controls
// implementing ValueControl. A line edit types through its field's edit mask (or its own input
// mask) and hands over the value as the mask stores it.
#include "db/dataset.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

#include <QAbstractButton>

namespace brexa::widgets {

// A control whose value is not its text (a radio group, a lookup list): the link reads and
// writes the value, and the control reports the clerk's changes through userChanged.
class ValueControl {
public:
    virtual ~ValueControl() = default;
    virtual QVariant controlValue() const = 0;
    virtual void setControlValue(const QVariant& value) = 0;
    std::function<void()> userChanged;
};

class FieldLink : public QObject {
    Q_OBJECT
public:
    // The link belongs to the control.
    FieldLink(QWidget* control, db::DataSet* dataSet, const QString& fieldName);

    QWidget* control() const { return m_control; }
    db::DataSet* dataSet() const { return m_ds.data(); }
    const QString& fieldName() const { return m_fieldName; }
    db::Field* field() const;
    // The screen's exit handler (the control is passed). Throwing refuses the exit.
    std::function<void(QWidget*)> onExit;
    // Runs when the clerk enters the control (not when a refused exit brings the focus back).
    std::function<void(QWidget*)> onEnter;
    // Values a check box writes (1 and 0 unless set).
    void setCheckValues(const QVariant& checked, const QVariant& unchecked) {
        m_checked = checked;
        m_unchecked = unchecked;
    }
    bool modified() const { return m_modified; }
    // Whether the clerk may change the field: a data field, not read-only, of a dataset that
    // takes changes. A text edit over a field that may not be changed is read-only and out of
    // the tab order (it can still be clicked into and its text copied); no control takes a
    // change of it.
    bool canModify() const;
    // A text edit's state as the screen wants it (read-only, focus policy): applied now, or,
    // while its field may not be changed, once the field may be changed again.
    void setEditState(bool readOnly, Qt::FocusPolicy policy);

    // Hands pending text to the field; throws when the field refuses it (the text stays typed).
    void handOver();
    // The same under the guard: false when refused (the error was reported).
    bool updateRecord();
    // The exit step: pending text to the field, then the exit handler. Throws when either refuses.
    void runExit();
    // The exit step under the guard, as when the clerk leaves the control. On refusal the control
    // keeps (or gets back) the focus, its tab page in front, and false is returned.
    bool tryExit();
    // A value chosen in a search: written to the field, shown, and the exit handler run as if the
    // clerk had typed it and left. False when the field or the handler refused it.
    bool pick(const QVariant& value);

    // The field's search button: F3 in the control clicks it when it is enabled.
    void setSearchButton(QAbstractButton* button) { m_searchButton = button; }
    QAbstractButton* searchButton() const { return m_searchButton; }

    // Finds the link of a control, if any.
    static FieldLink* of(const QWidget* control);
    // The exit step of the window's focused control when it is data-bound (throws on refusal);
    // the focus stays. Buttons that save or search call this first.
    static void exitFocused(QWidget* window);
    // Whether the focus may leave the window's focused control: its exit step under the guard.
    static bool mayLeave(QWidget* window);
    // Brings every tab page on the way to the front and focuses the control.
    static void bringToFront(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void userEdited();
    QString controlText() const;
    void setControlText(const QString& text);
    void keepFocus();
    void markExitRan();
    void holdReadOnly();
    QPointer<QWidget> m_control;
    QPointer<db::DataSet> m_ds; // a form may free its dataset before its controls
    QString m_fieldName;
    QVariant m_checked = 1;
    QVariant m_unchecked = 0;
    QPointer<QAbstractButton> m_searchButton;
    bool m_modified = false;
    bool m_updating = false;
    bool m_exitRan = false;
    bool m_held = false; // the edit is read-only because its field may not be changed
    bool m_heldReadOnly = false;
    Qt::FocusPolicy m_heldPolicy = Qt::StrongFocus; // the screen's state, back when released
};

} // namespace brexa::widgets
