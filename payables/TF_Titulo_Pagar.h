#pragma once
#include <memory>

#include <QImage>
// The payable-title browser: the company's titles by situation and by one searched field. Its
// query is also the title the editor edits: the rules that give a new title its defaults, check
// it before it is posted, refresh it in edit and refuse a deletion are this browser's dataset
// events. Callers (the invoice form's due dates) use it without showing it.

#include "forms/TF_EntryGrid2.h"

#include "db/decimal.h"
#include "db/query.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace brexa::widgets {
class DBGrid;
}

namespace brexa::report {
class Report;
}

namespace brexa::payables {

class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_DataPagamento;

// Hooks that later screens of the title fill in (cost lines, instructions...): each runs inside
// the save's transaction and commits nothing. Empty: nothing to do.
struct GanchosTituloPagar {
    // Regenerates the cost lines of an invoice title (after a post).
    std::function<void(TF_Titulo_Pagar_Detalhe&)> geraCustoTituloPagar;
    // Whether the cost lines hold a row (the due-date horizon applies only then).
    std::function<bool(TF_Titulo_Pagar_Detalhe&)> temLinhasCusto;
    // The invoice prefill of a new title from an invoice screen outside the module.
    std::function<void(db::Query& titulo)> preencheDaNota;
    // The payment-instruction editor on the title editor's Q_Titulo_Modalidade: a new instruction,
    // a change, a delete, or (refund mode) the editor shown on the row the title editor put in
    // insert or edit.
    enum class OperacaoModalidade { Novo, Altera, Exclui, Mostra };
    std::function<void(TF_Titulo_Pagar_Detalhe&, OperacaoModalidade)> abreModalidade;
    // Before the instruction is posted: the bar-code field grid's values into the row (true).
    std::function<void(TF_Titulo_Pagar_Detalhe&, bool)> setaValorCampoBoleto;
    // The instruction editor's remittance layout, and its bank edit (DBEdit1) or modality list
    // (DBComboBox1) focused for a refused check.
    std::function<QString(TF_Titulo_Pagar_Detalhe&)> leiautePagforModalidade;
    std::function<void(TF_Titulo_Pagar_Detalhe&, const char* controle)> focaModalidade;
    // The cost distribution's check before each installment is written (false: the run stops).
    std::function<bool(TF_Titulo_Pagar_Detalhe&)> verificaRateio;
};
GanchosTituloPagar& ganchosTituloPagar();

class TF_Titulo_Pagar : public framework::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar(QWidget* parent = nullptr);
    ~TF_Titulo_Pagar() override;

    // --- Public fields --------------------------------------------------------------------------
    QString sql_titulo_pagar;
    bool titulo = false;
    bool v_CadastroContrato = false;
    bool vCapitalGiro = false;
    QString v_origem = QStringLiteral("O");
    int utiliza_devolucao = 0;
    double v_EmpresaDevolucao = 0, v_ClienteDevolucao = 0, v_ValorDevolucao = 0;
    db::Decimal v_ValorContrato;

    // --- Components ------------------------------------------------------------------------------
    db::Query* Q_TituloPagar = nullptr;
    db::UpdateSQL UpdateSQL1;
    db::Query* Q_Empresa = nullptr;
    db::Query* Q_BloqueiaAlteracaoTitulo = nullptr;
    db::Query* Q_Ocorrencias = nullptr;
    db::Query* Q_ValidaEmpresa = nullptr;
    QComboBox* Combo_Empresa = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QToolButton* B_Pesquisa = nullptr;
    widgets::DBGrid* DBGrid1 = nullptr;
    QToolButton* B_Recibo = nullptr;
    QToolButton* b_solicitacao = nullptr;
    TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;
    TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento = nullptr; // the receipts' prompt

    // --- Handlers ----------------------------------------------------------------------------------
    void FormShow() override;
    bool FormKeyPress(QWidget* foco, QKeyEvent* tecla) override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    virtual void B_PesquisaClick();
    virtual void Combo_EmpresaCloseUp();
    virtual void ComboBox1Change();
    virtual void CheckBox4Click();
    virtual void CheckBox2Click();
    virtual void B_ReciboClick();
    // A test of inserting a title; nothing calls it.
    void InserirTituloPagar();
    virtual void b_solicitacaoClick();

    // The cheque request's printing: given the keys in list order; replaceable (the printer).
    std::function<void(db::Query& titulos)> imprimeSolicitacaoCheque;

    bool habilitarDataEmissao(db::DataSet& DataSet);
    int DiasEmissaoTituloAvulso();
    bool ValidaDataEmissao(db::DataSet& DataSet);
    void AjustaTipoDesconto();
    // The audit entry: its texts bound, in the caller's transaction, nothing of his committed.
    void Registra_Log_Brexa(QString& Log, const QString& Action, const QString& Form);
    // The row's text colour by its situation (Algorithms of the painting); invalid: default.
    QColor CorDaLinha(int registro) const;
    // The listing's report definition (also its totals), over the list's rows.
    void ImprimeListagemTitulos();
    // The listing over the list's rows, ready to run (the viewer or a test runs it).
    std::unique_ptr<report::Report> RelatorioListagem();

    // The dataset events.
    void Q_TituloPagarBeforeOpen();
    void Q_TituloPagarAfterOpen();
    void Q_TituloPagarAfterInsert();
    void Q_TituloPagarBeforePost();
    void Q_TituloPagarBeforeEdit();
    void Q_TituloPagarAfterEdit();
    void Q_TituloPagarAfterPost();
    void Q_TituloPagarBeforeDelete();

private:
    void reabreComFiltros(bool restauraRetorno);
    void preencheLog(bool exclusao);
    QDate hoje() const;
    bool m_mostrado = false;
    int m_campoPesquisa = -1;
    QString m_operador;
    QVariant m_valorPesquisa; // the searched text as its field's value
    QVariantMap m_situacaoGravada; // approval and due date stored, read when the row enters edit
    bool m_logoLido = false; // the company logo is read once per browser
    QImage m_logo;
};

class TextosTituloPagar {
    Q_DECLARE_TR_FUNCTIONS(TextosTituloPagar)
};

} // namespace brexa::payables
