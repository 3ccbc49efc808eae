#pragma once
// The invoice's cost distribution on the "Financeiro" tab of the invoice form: the roads that add,
// change and delete a line (DistribuicaoCusto, a child of the form made with its lists), the line
// editor TF_NotasEntradaDetalheCusto over the form's Q_DistribuicaoCusto (commitment chart when
// plano_contas_unificado is 0, unified chart when 1), the line's checks before it is posted, the
// totals footer and the import of a stored allocation table.
//
// Every line save takes the invoice's lock first and writes only what the clerk changed; the
// import runs in the module's own unit of work and commits nothing a caller left pending.
#include "forms/TF_DetailGrid2.h"

#include "db/query.h"

#include <QCoreApplication>
#include <QObject>
#include <QVariant>

#include <memory>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class QWidget;

namespace brexa::invoices {

class TF_NotasEntradaDetalhe;

// --- Line editor ------------------------------------------------------------------------------------

class TF_NotasEntradaDetalheCusto : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    // objectName "F_NotasEntradaDetalheCusto"; its controls are bound to the form's
    // Q_DistribuicaoCusto (the line) and Q_Total_Custo (the two totals).
    explicit TF_NotasEntradaDetalheCusto(TF_NotasEntradaDetalhe& nota);
    ~TF_NotasEntradaDetalheCusto() override;

    // The configuration's plano_contas_unificado, read on every show (1: unified chart).
    int plano_contas_unificado = 0;
    bool unificado() const { return plano_contas_unificado == 1; }
    // Set once the editor was shown and its first field focused; the three field exits do nothing
    // while it is false. The change road clears it before opening the editor.
    bool vchecaFormShow = false;

    // The account a commitment proposes (commitment chart).
    db::Query* Q_ConsultaConta = nullptr;
    // The cost-object data of the line's account (unified chart).
    db::Query* Q_ContaContabil = nullptr;

    void FormShow() override;
    // The line's account from its commitment (unified chart): fixes, opens or clears the cost object.
    void verifica_conta_contabil(const QVariant& codigoEmpenho);
    void DBEdit2Exit(); // commitment (or account, unified chart)
    void DBEdit1Exit(); // cost object
    void DBEdit3Exit(); // account (commitment chart)
    void b_empenhoClick();
    void b_ObjetoCustoClick();
    void b_ContaContabilClick();

    // Controls, by objectName.
    QGroupBox* GroupBox1 = nullptr; // "Destino"
    QLabel* Label2 = nullptr;       // "Empenho" / "Conta Contábil"
    QLineEdit* DBEdit2 = nullptr;   // CODIGO_EMPENHO
    QToolButton* b_empenho = nullptr;
    QLineEdit* DBEdit1 = nullptr; // CODIGO_OBJETO_CUSTO
    QToolButton* b_ObjetoCusto = nullptr;
    QWidget* Panel1 = nullptr;    // the account row (hidden in the unified chart)
    QLineEdit* DBEdit3 = nullptr; // CONTA
    QToolButton* b_ContaContabil = nullptr;
    QLineEdit* DBEdit4 = nullptr;   // VALOR, the first field
    QLabel* DBText1 = nullptr;      // VALOR_DISTRIBUIDO ("Distribuído R$ ")
    QLabel* DBText2 = nullptr;      // A_DISTRIBUIR ("A Distribuir R$ ", red)

    TF_NotasEntradaDetalhe& nota() const { return m_nota; }

private:
    friend class DistribuicaoCusto;
    db::Query& linha() const;
    QVariant empresa() const;
    void mostraTotais();
    // Q_ContaContabil opened for the commitment, the line left as it is.
    void abreContaContabil(const QVariant& codigoEmpenho);
    // A column of Q_ContaContabil, 0 without a row.
    qint64 contaContabil(const char* campo) const;
    // The account Q_ConsultaConta proposes for the line, checked as if typed (commitment chart).
    void consultaConta();
    // The cost-object statement's filter: the chart, whether the line's account must list the cost
    // object (unified chart, account with several), the commitment, the company and that account.
    struct FiltroObjetoCusto {
        int unificado = 0;
        int ligaConta = 0;
        QVariant empenho;
        QVariant empresa;
        QVariant conta;
    };
    FiltroObjetoCusto filtroObjetoCusto() const;
    bool podePesquisar(QLineEdit* edit) const;
    [[noreturn]] void recusa(const QString& texto, QWidget* foco, int tipo);
    TF_NotasEntradaDetalhe& m_nota;
};

// --- The tab's roads ----------------------------------------------------------------------------

class DistribuicaoCusto : public QObject {
    Q_OBJECT
public:
    // Attaches to the form's Q_DistribuicaoCusto and Q_Total_Custo, adds the footer, the
    // allocation-table panel and the list's menu (custo::RegistraDistribuicao opens its roads).
    explicit DistribuicaoCusto(TF_NotasEntradaDetalhe& form);
    ~DistribuicaoCusto() override;
    // The form's own.
    static DistribuicaoCusto& de(TF_NotasEntradaDetalhe& form);

    // Add, change and delete a line (the buttons, the grid's double click, the menu's items).
    void b_AdicionaCustoClick();
    void b_ModificaCustoClick();
    void b_ExcluiCustoClick();
    // The allocation table: pick one, then bring its shares in as lines.
    void SpeedButton11Click();
    void SpeedButton12Click();
    // The import of table `idTabela` (the text typed) into the invoice, in its own unit of work;
    // a text that is not a number is refused and nothing runs. False when nothing was stored.
    bool IncluiTabelaRateio(const QString& idTabela);

    // Dataset steps of the list.
    void Q_DistribuicaoCustoAfterOpen();
    void Q_DistribuicaoCustoAfterInsert();
    void Q_DistribuicaoCustoAfterScroll();
    void Q_DistribuicaoCustoBeforePost();
    // Closes and opens the totals for the invoice, and shows them in the footer.
    void ReabreTotais();
    // A column of the totals as last read (0 without a row).
    db::Decimal total(const char* campo) const;

    TF_NotasEntradaDetalheCusto& F_NotasEntradaDetalheCusto();

    // Controls added to the "Financeiro" tab.
    QWidget* Panel19 = nullptr;
    QLineEdit* Edit2 = nullptr; // table id
    QToolButton* SpeedButton11 = nullptr;
    QToolButton* SpeedButton12 = nullptr;
    QLabel* Label39 = nullptr;
    QLabel* lblValorNota = nullptr;   // "Valor Nota"
    QLabel* lblDistribuido = nullptr; // "Distribuído"
    QLabel* lblADistribuir = nullptr; // "A Distribuir"
    QMenu* PopupMenu10 = nullptr;
    QAction* MenuItem6 = nullptr; // "A&diciona" (Insert)
    QAction* MenuItem7 = nullptr; // "&Modifica" (Enter)
    QAction* MenuItem8 = nullptr; // "&Exclui" (Ctrl+Del)

private:
    bool somenteConsulta() const;
    QVariant sequencialNota() const;
    void mostraTotais();
    // The table id typed, or a message and nothing when it is not a number.
    static std::optional<qint64> tabelaDigitada(const QString& texto);
    // Stops the road when the invoice's entry date is before the cost system's start.
    void verificaDataSistemaCusto();
    // Saves the invoice's pending changes and puts it back into edit.
    void gravaNotaAntes();
    void mostraModo();
    TF_NotasEntradaDetalhe& m_form;
    std::unique_ptr<TF_NotasEntradaDetalheCusto> m_editor;
};

class TextosCustoNota {
    Q_DECLARE_TR_FUNCTIONS(TextosCustoNota)
};

} // namespace brexa::invoices
