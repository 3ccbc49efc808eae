#pragma once
// The browse screen of the older family: a list from one query with New, Change, Delete,
// Filter, Print and Exit, the clerk's rights deciding which work. The descendant puts its grid
// and query on the form, sets MainTable in its creation step and implements the buttons, usually
// by opening a record editor of the same family. The base keeps the filter road with its
// remembered criterion and order, the ordering by a title click, the refresh of one row, the
// listing and the audit switch.
#include "forms/BaseCadastro.h"
#include "forms/TF_Global_Form.h"

#include <QPointer>

class QAction;
class QKeyEvent;
class QMenu;
class QToolButton;

namespace brexa::framework {

class TF_EntryGrid2 : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(QWidget* parent = nullptr);
    ~TF_EntryGrid2() override;

    db::Query* MainTable = nullptr;
    db::Query* MainTableFiltro = nullptr;
    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Listing sources: the first one set is printed.
    widgets::DBGrid* Grid = nullptr;
    widgets::DBGrid* cxGridTV = nullptr;
    widgets::DBGrid* cxGridBandTV = nullptr;
    QString Log_Brexa;

    QToolButton* B_Novo = nullptr;
    QToolButton* B_Altera = nullptr;
    QToolButton* B_Exclui = nullptr;
    QToolButton* B_Filtro = nullptr;
    QToolButton* B_Print = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Altera1 = nullptr;
    QAction* Exclui1 = nullptr;
    QAction* Filtro1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Sair1 = nullptr;
    QAction* Permisses1 = nullptr;

    void SetMaintableFiltro(db::Query* Query) { MainTableFiltro = Query; }
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // The remembered filter plus an extra condition, without the dialog.
    void AplicaFiltro(const QString& Condicao);
    // Reads the current row again from the server by its key column, leaving no pending change.
    void AtualizaValueFields(const QString& pChaveUnica);
    // Title click: ascending, then descending.
    void OnCliqueTitulo(widgets::DBGrid* grade, int coluna);

    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormDestroy();
    virtual bool FormKeyPress(QWidget* foco, QKeyEvent* tecla);
    virtual void B_NovoClick();
    virtual void B_AlteraClick();
    virtual void B_ExcluiClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    void B_SairClick() override;
    virtual void Novo1Click();
    virtual void Altera1Click();
    virtual void Exclui1Click();
    virtual void Filtro1Click();
    virtual void Imprime1Click();
    virtual void Sair1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void filtra(bool oculto, const QString& condicao);
    QPointer<db::Query> m_aberta;
};

// Orders the grid's query by the clicked column, one direction (the descendants' own title clicks).
void OrdenaPelaColuna(widgets::DBGrid* grade, int coluna);

} // namespace brexa::framework
