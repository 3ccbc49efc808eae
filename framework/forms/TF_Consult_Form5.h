#pragma once
// Read-only consultation form of the "5" family: Find, Details and Print buttons after the exit
// button, and ordering of the consulted query by a clicked column.
#include "forms/TF_Single_Form.h"

namespace brexa::db {
class Field;
class Query;
} // namespace brexa::db

namespace brexa::framework {

class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);

    QAction* ToolButton1 = nullptr;
    QToolButton* B_Localiza = nullptr;
    QToolButton* b_detalhe = nullptr;
    QToolButton* b_imprime = nullptr;
    QToolButton* b_grafico = nullptr;

    // Takes the focus from the control being typed in, so its exit step runs.
    virtual void B_LocalizaClick();
    // Orders the query by the field (ascending), replacing an ordering of an earlier click.
    virtual void CliqueTitulo(db::Query& consulta, const db::Field& campo);
};

} // namespace brexa::framework
