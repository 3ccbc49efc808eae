#pragma once
// The record editor of the older family: a modal form over the current record of a caller's
// cached-updates query. The caller picks the road (new, change, delete, view); the editor reads
// the clerk's rights, turns view-only without the update right, asks before closing with
// unsaved changes, and saves in one transaction with a hook for the descendant's server work.
// Descendants place their bound controls, set FirstTabField, may replace OnCommit and may
// override Novo and Grava.
#include "forms/BaseCadastro.h"
#include "forms/TF_Global_Form.h"

#include <functional>

class QAction;
class QKeyEvent;
class QMenu;
class QToolButton;

namespace brexa::framework {

class TF_DetailGrid2 : public TF_Global_Form, public CamposEditor {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget* parent = nullptr);
    ~TF_DetailGrid2() override;

    QObject* CurrentComponent = nullptr;

    // Entry operations: the caller's dataset becomes MainTable.
    void NovoRegistro(db::Query& MTable);
    void AlteraRegistro(db::Query& MTable);
    void ExcluiRegistro(db::Query& MTable);
    void ConsultaRegistro(db::Query& MTable);

    virtual void Novo();
    void Altera();
    virtual void Grava();
    void Cancela();
    // The exit handler of the control being typed in runs before saving (throws on refusal), and
    // every other bound edit hands over the text it still holds.
    void ExecutaOnExit();

    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormActivate();
    // fechar := false keeps the form open.
    virtual void FormClose(bool& fechar);
    virtual bool FormKeyPress(QWidget* foco, QKeyEvent* tecla);
    virtual void B_NovoClick();
    virtual void B_GravaClick();
    void B_SairClick() override;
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
