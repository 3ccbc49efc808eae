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

class TF_DetailGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);
    ~TF_DetailGrid5() override;

    db::Query* MainTable = nullptr;
    QWidget* FirstTabField = nullptr;
    // Runs inside the save's transaction after the cached updates are applied and before the
    // commit; true when deleting.
    std::function<void(bool)> OnCommit;
    std::function<void()> OnCancel;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    bool SaveObjectsNow = false;
    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    QString LogBrexa;
    int ButtonResult = 0;

    QAction* Template_Separator1 = nullptr;
    QToolButton* B_Novo = nullptr;
    QToolButton* B_Grava = nullptr;
    QAction* Template_Separator2 = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Grava1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Sair1 = nullptr;
    // For descendants' detail lists.
    QMenu* PopupMenu2 = nullptr;
    QAction* Adiciona1 = nullptr;
    QAction* Modifica1 = nullptr;
    QAction* Exclui1 = nullptr;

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
    void leDireitos();
    void cancelaPendente();
    bool m_showHandlerSaved = false;
};

} // namespace brexa::framework
