#pragma once
// The record editor of the "5" family: the protocol of the older editor with its confirmations
// in the clerk's language, the exit step of the control being typed in run by the buttons and the
// close rather than inside Grava, no virtual operation of its own, a delete that may take the
// caller's answer, and the ordering of a detail grid by a title click.
#include "forms/BaseCadastro.h"
#include "forms/TF_Global_Form.h"

#include "dialogs/Messages.h"

#include <functional>

class QAction;
class QKeyEvent;
class QMenu;
class QToolButton;

namespace brexa::framework {

class TF_DetailGrid5 : public TF_Global_Form5, public CamposEditor {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);
    ~TF_DetailGrid5() override;

    QAction* Template_Separator1 = nullptr;
    QAction* Template_Separator2 = nullptr;
    QAction* N1 = nullptr;

    // Entry operations: the caller's dataset becomes MainTable.
    void NovoRegistro(db::Query& MTable);
    void AlteraRegistro(db::Query& MTable);
    // With Pergunta the clerk is asked; without, Retorno is the caller's answer (Yes deletes).
    void ExcluiRegistro(db::Query& MTable, bool Pergunta, MsgDlgBtn Retorno = MsgDlgBtn::No);
    void ConsultaRegistro(db::Query& MTable);

    void Novo();
    void Altera();
    void Grava();
    void Cancela();
    // The exit handler of the control being typed in runs before saving (throws on refusal).
    void ExecutaOnExit();
    // Orders the grid's query by the clicked column (ascending), replacing an earlier click's.
    void CliqueTitulo(widgets::DBGrid* grade, int coluna);

    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormActivate();
    // fechar := false keeps the form open.
    virtual void FormClose(bool& fechar);
    virtual bool FormKeyPress(QWidget* foco, QKeyEvent* tecla);
    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();
    virtual void Novo1Click();
    virtual void Grava1Click();
    virtual void Sair1Click();

    // Whether the show handler runs on show (a view-only activation takes it off).
    bool showHandlerAttached() const { return !m_showHandlerSaved; }

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void done(int r) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_showHandlerSaved = false;
};

} // namespace brexa::framework
