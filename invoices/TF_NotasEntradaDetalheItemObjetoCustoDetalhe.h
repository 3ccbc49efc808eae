#pragma once
// One cost-object line of a goods item: its commitment (or ledger account in the unified chart),
// its cost object, its value and, for fuel, the vehicle's odometer. The line is the goods-item
// form's current row of Q_Objeto_Custo_Empenho; its save takes the invoice's lock and writes only
// what the clerk changed.
#include "forms/TF_DetailGrid2.h"

#include "db/query.h"

#include <QCoreApplication>

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace brexa::invoices {

class TF_NotasEntradaDetalheItem;

class TF_NotasEntradaDetalheItemObjetoCustoDetalhe : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_NotasEntradaDetalheItemObjetoCustoDetalhe(TF_NotasEntradaDetalheItem& item);

    // The configuration's plano_contas_unificado, read on show (1: unified chart).
    int plano_contas_unificado = 0;
    bool unificado() const;

    void FormShow() override;
    void verifica_conta_contabil(const QVariant& codigoEmpenho);
    void DBEdit2Exit();
    void DBEdit1Exit();
    void Atualiza_Valores();
    void b_empenhoClick();
    void b_objeto_custoClick();
    bool MaterialEhCombustivel();
    // The line's account checks before it is posted (unified chart only).
    void Q_Objeto_Custo_EmpenhoBeforePost();

    QLabel* lblEmpenho = nullptr;
    QLineEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *edtKMAtual = nullptr;
    QToolButton *b_empenho = nullptr, *b_objeto_custo = nullptr;
    QGroupBox* gpbFrotas = nullptr;
    db::Query* Q_ContaContabil = nullptr;

private:
    db::Query& linha() const { return *MainTable; }
    QVariant empresa() const;
    bool metodoC() const;
    [[noreturn]] void recusa(const QString& texto, QLineEdit* foco, int tipo);

    TF_NotasEntradaDetalheItem& m_item;
};

class TextosObjetoCustoItem {
    Q_DECLARE_TR_FUNCTIONS(TextosObjetoCustoItem)
};

} // namespace brexa::invoices
