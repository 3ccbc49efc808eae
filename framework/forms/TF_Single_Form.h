#pragma once
// The single-form bases of both families: the exit button B_Sair and its Esc menu item Sair1,
// Enter moving to the next control, and the name of the form on screen in NomeFormAtual.
// Descendants redeclare the handlers and call the base's; the creation step runs in the
// constructor, the show step on every show, the destroy step when the form goes.
#include "forms/TF_Global_Form.h"
#include "forms/Teclado.h"

class QAction;
class QKeyEvent;
class QMenu;
class QToolButton;

namespace brexa::framework {

class TF_Single_Form : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Single_Form(QWidget* parent = nullptr);
    ~TF_Single_Form() override;

    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* Sair1 = nullptr;

    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormDestroy();
    // Enter moves to the next control (a memo too); in a grid it moves to the next column.
    // Returns true when the key was swallowed.
    virtual bool FormKeyPress(QWidget* foco, QKeyEvent* tecla);
    void B_SairClick() override;
    virtual void Sair1Click();

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
};

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);
    ~TF_Single_Form5() override;

    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* Sair1 = nullptr;

    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormDestroy();
    // Enter moves to the next control; a grid moves to its next column and a memo gets its new
    // line. Returns true when the key was swallowed.
    virtual bool FormKeyPress(QWidget* foco, QKeyEvent* tecla);
    virtual void B_SairClick();
    virtual void Sair1Click();

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
};

} // namespace brexa::framework
