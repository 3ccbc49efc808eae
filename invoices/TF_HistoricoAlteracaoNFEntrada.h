#pragma once
// The recorded changes of one incoming invoice, read-only: when, by whom, which table and field,
// and the old and new values (their first 255 characters). The rows are written by the database;
// the browser's "&Histórico" opens this form (telasNotaEntrada().historicoAlteracao).
#include "forms/TF_Single_Form.h"

namespace brexa::db {
class Query;
}
namespace brexa::widgets {
class DBGrid;
}

namespace brexa::invoices {

class TF_HistoricoAlteracaoNFEntrada : public framework::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_HistoricoAlteracaoNFEntrada(QWidget* parent = nullptr);
    ~TF_HistoricoAlteracaoNFEntrada() override;

    // The invoice whose history is shown; set before showing.
    void setSequencialNota(double valor) { FSequencialNota = valor; }

    void FormShow() override;
    void Q_HistoricoBeforeOpen();
    void DBGrid1TitleClick(int coluna);

    db::Query* Q_Historico = nullptr;
    widgets::DBGrid* DBGrid1 = nullptr;

private:
    double FSequencialNota = 0;
};

// The browser's "&Histórico": the form created, shown modally and released.
void MostraHistoricoAlteracao(double sequencialNota);

} // namespace brexa::invoices
