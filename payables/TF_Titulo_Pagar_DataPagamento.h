#pragma once
// Payment receipts of the marked payable titles: the small payment-date prompt, which also holds
// the receipt queries and the six receipt layouts, and the receipt run the browser starts.
#include "filtro/TFilter.h"

#include "RecibosRegras.h"

#include "db/decimal.h"
#include "db/query.h"

#include <QDate>
#include <QImage>

#include <memory>

class QLabel;
class QLineEdit;

namespace brexa::report {
class Report;
}

namespace brexa::payables {

class TF_Titulo_Pagar;

class TF_Titulo_Pagar_DataPagamento : public framework::TFilter {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_DataPagamento(QWidget* parent = nullptr);
    ~TF_Titulo_Pagar_DataPagamento() override;

    // The receipt total of the layouts with the payment list (exact, as the server sums it).
    db::Decimal v_valor_titulo;
    QString v_lista_valor_liquidado = QStringLiteral("N");

    QLabel* Label1 = nullptr;
    QLineEdit* data_pagamento = nullptr; // dd/mm/yyyy; empty until the first prompt

    db::Query* Q_Empresa_Report = nullptr;
    db::Query* Q_Firma = nullptr;
    db::Query* Q_Recibo = nullptr;
    db::Query* Q_Pagamento = nullptr;
    db::Query* Q_FormaPagamento = nullptr;
    db::Query* Q_HistoricoPagamento = nullptr;
    db::Query* Q_Recibo_layoutA = nullptr;

    // The date typed (invalid when empty or not a date) and its setting.
    QDate dataPagamento() const;
    void setDataPagamento(const QDate& data);

    void B_OKClick() override;
    void Q_ReciboBeforeOpen();
    void Q_FormaPagamentoBeforeOpen();
    void Q_PagamentoBeforeOpen();

    // The layout's report over the prompt's queries, with its band handlers.
    std::unique_ptr<report::Report> Relatorio(LayoutRecibo layout);
    // Reopens the payment-history query for a payee on the prompt's date; its first row's
    // "referente" text, with v_valor_titulo its total (0 without rows).
    QString AbreHistorico(const QVariant& fornecedor);

private:
    QImage logo();
    bool m_logoLido = false;
    QImage m_logo;
};

// The receipt run of the browser's marked titles (on the screen, or else on the printer).
void ImprimeRecibos(TF_Titulo_Pagar& nav, TF_Titulo_Pagar_DataPagamento& prompt, bool naTela);

} // namespace brexa::payables
