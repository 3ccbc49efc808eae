#pragma once
// The one-page summary of an incoming invoice: its print dialog (TF_RelNotasEntradaUnica: the
// invoice, its origin company and the destination company the clerk names) and the banded report
// (TF_Relatorio_Nota_Entrada_Unica: the header data and the goods items with their average cost).
// Both read the invoice by its key.
#include "reports/TF_Print_Form.h"
#include "reports/TF_Relatorio_Default.h"

#include <QCoreApplication>

#include <memory>

class QLineEdit;
class QToolButton;

namespace brexa::db {
class Query;
}

namespace brexa::invoices {

class TF_Relatorio_Nota_Entrada_Unica : public framework::TF_Relatorio_Default {
public:
    explicit TF_Relatorio_Nota_Entrada_Unica(double sequencialNota);
    ~TF_Relatorio_Nota_Entrada_Unica() override;

    void setEmpresaDestino(const QString& texto) { FEmpresaDestinoID = texto; }
    void F_Relatorio_Nota_Entrada_UnicaBeforePrint();

    std::unique_ptr<db::Query> Q_Nota;
    std::unique_ptr<db::Query> Q_Item_Entrada;

private:
    double m_sequencialNota;
    QString FEmpresaDestinoID;
};

class TF_RelNotasEntradaUnica : public framework::TF_Print_Form {
    Q_OBJECT
public:
    explicit TF_RelNotasEntradaUnica(double sequencialNota, QWidget* parent = nullptr);
    ~TF_RelNotasEntradaUnica() override;

    void FormShow() override;
    void BtnPesquisaEmpresaDestinoClick();
    void EmpresaDestinoIDExit();
    // Both buttons: preview, or the printer question and print. A destination company that was
    // not found prints nothing.
    void B_VisualizaClick(QObject* sender) override;

    QLineEdit *NotaEntradaID = nullptr, *EmpresaOrigemID = nullptr, *EmpresaOrigemRazaoSocial = nullptr,
              *EmpresaDestinoID = nullptr, *EmpresaDestinoRazaoSocial = nullptr;
    QToolButton* BtnPesquisaEmpresaDestino = nullptr;
    bool EmpresaDestinoOK = false;

private:
    double m_sequencialNota;
};

// The dialog for the invoice, shown modally.
void ImprimeNotaEntradaUnica(double sequencialNota);

class TextosNotaUnica {
    Q_DECLARE_TR_FUNCTIONS(TextosNotaUnica)
};

} // namespace brexa::invoices
