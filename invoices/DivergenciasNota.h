#pragma once
// The divergences between an incoming invoice and its purchase: their list
// (TF_Consulta_Divergencia_Detalhe, rows of type "O" in red), the justification of a write-off
// (TF_Consulta_Divergencia_Baixar) and the write-off road on the invoice form, which marks the
// invoice closed with the session's user, the server's time and the justification; the invoice's
// own save stores it. No control of this module reaches them: each has an entry of its own.
#include "filtro/TFilter.h"
#include "forms/TF_Single_Form.h"

#include <QCoreApplication>

class QPlainTextEdit;

namespace brexa::db {
class Query;
}
namespace brexa::widgets {
class DBGrid;
}

namespace brexa::invoices {

class TF_NotasEntradaDetalhe;

class TF_Consulta_Divergencia_Baixar : public framework::TFilter {
    Q_OBJECT
public:
    explicit TF_Consulta_Divergencia_Baixar(QWidget* parent = nullptr);
    void B_OKClick() override;
    void B_CancelaClick() override;

    // At most 250 characters can be typed.
    QPlainTextEdit* Memo1 = nullptr;
};

class TF_Consulta_Divergencia_Detalhe : public framework::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Consulta_Divergencia_Detalhe(QWidget* parent = nullptr);
    ~TF_Consulta_Divergencia_Detalhe() override;
    void FormShow() override;

    db::Query* Q_Compra = nullptr;
    widgets::DBGrid* grdDivergencias = nullptr;
};

// The divergences of the invoice, listed modally.
void MostraDivergenciasNota(double sequencialNota);
// b_baixarClick of the invoice form: asks the justification and marks the form's invoice record
// as written off (nothing is stored until the invoice is saved). A view-only form or a clerk
// without the update right changes nothing.
void BaixaDivergenciaNota(TF_NotasEntradaDetalhe& form);

class TextosDivergencia {
    Q_DECLARE_TR_FUNCTIONS(TextosDivergencia)
};

} // namespace brexa::invoices
