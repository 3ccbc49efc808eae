#pragma once
// Every title of one incoming invoice, with what is open and what was settled: the titles that
// name the invoice without a due date, and the titles of its due dates.
#include "forms/TF_Single_Form.h"

namespace brexa::db {
class Query;
}
namespace brexa::widgets {
class DBGrid;
}

namespace brexa::payables {

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* parent = nullptr);

    int pb_Sequencial_Nota_Entrada = 0;
    db::Query* Q_VencimentosNotaEntrada = nullptr;
    widgets::DBGrid* DBGrid1 = nullptr;

    void FormShow() override;
};

// The query's text, shared with the tests that read its rows.
extern const char* const SqlVencimentosNotaEntrada;

} // namespace brexa::payables
