#pragma once
// The browse screen of the "5" family: the browse query is the base's own (the descendant fills
// in its SQL and update statements and puts its grid over it), buttons follow the rows present
// and the clerk's rights, the criteria-grid filter remembers its rows while the form is open,
// a title click orders the query through the SQL markers, and the grid can be listed.
#include "forms/BaseCadastro.h"
#include "forms/TF_Global_Form.h"

class QAction;
class QKeyEvent;
class QMenu;
class QToolButton;

namespace brexa::framework {

class TF_FiltroGlobal2;

class TF_EntryGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    db::Query* MainTable = nullptr;
    db::UpdateSQL UPD_MainTable;
    // The criteria rows of the last confirmed filter, offered again by the next one.
    db::Query* Q_Criterio_Filtro2 = nullptr;
    db::UpdateSQL Upd_Criterio;
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    widgets::DBGrid* Grid = nullptr;
    widgets::DBGrid* cxGridTV = nullptr;
    widgets::DBGrid* cxGridBandTV = nullptr;
    QString Log_Brexa;

    QAction* Template_Separator1 = nullptr;
    QToolButton* B_Novo = nullptr;
    QToolButton* B_Altera = nullptr;
    QToolButton* B_Exclui = nullptr;
    QAction* Template_Separator2 = nullptr;
    QToolButton* B_Localiza = nullptr;
    QToolButton* B_Pesquisa_Principal = nullptr;
    QToolButton* B_Filtro = nullptr;
    QToolButton* B_Print = nullptr;
    QAction* Template_Separator3 = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Altera1 = nullptr;
    QAction* Exclui1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Filtro1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* N2 = nullptr;
    QAction* Sair1 = nullptr;

    // Enables the buttons for the rows present and the rights.
    void Ativa_Desativa_Botoes();
    // Shows or hides a tool-bar button (hidden ones keep their last enabled state).
    void setBotaoVisivel(QToolButton* botao, bool visivel);
    bool botaoVisivel(const QToolButton* botao) const;

    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormClose();
    virtual void FormDestroy();
    virtual bool FormKeyPress(QWidget* foco, QKeyEvent* tecla);
    virtual void B_NovoClick();
    virtual void B_AlteraClick();
    virtual void B_ExcluiClick();
    virtual void B_LocalizaClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();
    virtual void Novo1Click();
    virtual void Altera1Click();
    virtual void Exclui1Click();
    virtual void Filtro1Click();
    virtual void Imprime1Click();
    virtual void Sair1Click();
    virtual void MainTableAfterOpen();
    virtual void MainTableAfterPost();
    virtual void MainTableAfterDelete();
    // Orders the grid's query by the clicked column (ascending).
    virtual void CliqueTitulo(widgets::DBGrid* grade, int coluna);
    // The same with a direction: descending when the column is ordered ascending now.
    virtual void CliqueTituloCxGrid(widgets::DBGrid* pGrid, int coluna);

    // The statement of the remembered criteria (it returns no row).
    static void CopiaCriterios(db::DataSet& destino, db::DataSet& origem);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int r) override;

private:
    void ordena(widgets::DBGrid* grade, int coluna, const QString& direcao);
};

} // namespace brexa::framework
