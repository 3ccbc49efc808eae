#pragma once
// The small OK/Cancel dialog bases of both families, over which parameter dialogs put their own
// fields. TFilter's buttons both close the dialog (a close answers Cancel unless the descendant
// sets the OK result after calling the base); TFilter5's OK answers OK. Enter moves to the next
// control, or the next column in a data grid.
#include "forms/TF_Global_Form.h"

class QKeyEvent;
class QToolButton;

namespace brexa::framework {

class TFilter : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TFilter(QWidget* parent = nullptr);

    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;

    virtual void B_OKClick();
    virtual void B_CancelaClick();
    virtual bool FormKeyPress(QWidget* foco, QKeyEvent* tecla);
};

class TFilter5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    QToolButton* SpeedButton2 = nullptr; // OK
    QToolButton* SpeedButton1 = nullptr; // Cancel

    // The field being typed in hands its text over (its exit step), then OK or Cancel.
    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();
    virtual bool FormKeyPress(QWidget* foco, QKeyEvent* tecla);
};

} // namespace brexa::framework
