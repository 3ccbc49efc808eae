#pragma once
// The report-parameter search: instead of one value it returns a list, from the chosen row or,
// in multi-selection mode, from every row the clerk ticks (the caller's statement then gives a
// 0/1 column "SEL" first). Rows can be filtered by an active flag column, inactive ones in red.
#include "pesquisa/TF_PesquisaGlobal2.h"

#include <QPointer>

#include <optional>

class QCheckBox;

namespace brexa::framework {

struct TParametrosPesquisa {
    QString Sql;
    QVariant ResultField = 1;
    QVariant DefaultField = 2;
    QVariant DefaultOperator = 3;
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public TF_PesquisaColunas {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    widgets::DBGrid* cxGrid1 = nullptr; // the dialog's grid
    db::UpdateSQL UPD_Query;
    QToolButton* B_Localiza = nullptr;
    QAction* Localizar1 = nullptr;
    QWidget* pnlAtivo = nullptr;
    QCheckBox* chkAtivos = nullptr;
    QCheckBox* chkInativos = nullptr;
    QWidget* pnlMultiplasSelecao = nullptr;
    QToolButton* b_SelecionarTodos = nullptr;
    QToolButton* b_DesmarcarTodos = nullptr;
    QToolButton* b_InverterSelecao = nullptr;
    int Tag = 0;

    // The chosen values as text, or nothing when cancelled. A failure of the caller's statement
    // is reported (the parameters reset all the same).
    std::optional<QStringList> Open();

    void Pesquisa() override;
    virtual void FormShow();
    virtual bool FormCloseQuery();
    virtual void b_SelecionarTodosClick();
    virtual void b_DesmarcarTodosClick();
    virtual void b_InverterSelecaoClick();
    virtual void cxGrid1DBTableView1DblClick();

    // The reset values of the parameters.
    static TParametrosPesquisa ParametrosIniciais() { return {}; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int r) override;

private:
    void marca(int modo); // 1 all, 0 none, -1 invert
    void montaGrade();
    const db::Field* campoAtivo() const;
};

extern QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

} // namespace brexa::framework
