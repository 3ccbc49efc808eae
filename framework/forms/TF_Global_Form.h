#pragma once
// The tool-bar frame every screen starts from: a white bar across the top with flat buttons.
// TF_Global_Form is the older family's frame, TF_Global_Form5 the "5" family's.
#include <QDialog>
#include <QVBoxLayout>

class QFrame;
class QToolBar;

namespace brexa::framework {

class TF_Global_Form : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form(QWidget* parent = nullptr);

    QFrame* Panel_ToolBar = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    QToolBar* ToolBar1 = nullptr;

    // Closes the form.
    virtual void B_SairClick();

    // The form's layout: the tool bar first, then what a descendant adds.
    QVBoxLayout* Corpo() const { return m_corpo; }

private:
    QVBoxLayout* m_corpo = nullptr;
};

class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    QFrame* Panel_ToolBar = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QFrame* Panel_Separator_1 = nullptr;

    QVBoxLayout* Corpo() const { return m_corpo; }

private:
    QVBoxLayout* m_corpo = nullptr;
};

} // namespace brexa::framework
