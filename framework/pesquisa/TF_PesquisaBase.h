#pragma once
// What the search dialogs share: a read-only grid over the dialog's query, OK and Cancel on a
// white tool bar, the grid's menu (search F3, OK Enter, Cancel Esc), the search panel with its
// word, and the column whose value the caller gets back.
#include "forms/TF_Global_Form.h"

#include "db/query.h"

class QAction;
class QFrame;
class QLineEdit;
class QMenu;
class QToolButton;

namespace brexa::widgets {
class DBGrid;
}

namespace brexa::framework {

// Style of the search dialogs: pgSingle without the search panel, pgWordSearch with it.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

class TF_PesquisaBase : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_PesquisaBase(QWidget* parent = nullptr);
    ~TF_PesquisaBase() override;

    db::Query* Query = nullptr;
    widgets::DBGrid* DBGrid1 = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QToolButton* B_Tabela = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Pesquisar1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QMenu* PopupMenu2 = nullptr;
    int ResultField = 1;
    QWidget* TableForm = nullptr;

    virtual void B_OKClick();
    virtual void B_CancelaClick();
    // The dialog's search (the search button's click).
    virtual void Pesquisa() = 0;
    // A click on a column's title.
    virtual void OrdenaTitulo(int coluna);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Shows or hides a tool-bar button.
    void mostraBotao(QToolButton* botao, bool visivel);
    // The button F3 and Enter in the panel click (a disabled one does nothing); its click searches.
    void defineBotaoPesquisa(QToolButton* botao);
    // The search panel's menu item (Enter): searches, then takes the clerk to the rows.
    QAction* itemLocalizar(const char* nome, const QString& texto);
    void clicaPesquisa();

private:
    QToolButton* m_botaoPesquisa = nullptr;
};

} // namespace brexa::framework
