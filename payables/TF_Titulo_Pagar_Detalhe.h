#pragma once
// The payable-title editor: the header (company, species, number, supplier, local company,
// origin), the "Documento" tab with the dates, amounts, bank and observations, and the tabs of
// what hangs off the title. Its controls are bound to the browser's query; the rows's rules are
// the browser's. The tabs whose screens come later show nothing yet.
#include "RegrasTituloPagar.h"

#include "forms/TF_DetailGrid2.h"

#include "db/query.h"

#include <QDate>
#include <QPointer>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class QWidget;

namespace brexa::widgets {
class DBGrid;
class DBRadioGroup;
class DBComboBox;
class DBMemo;
} // namespace brexa::widgets

namespace brexa::payables {

class TF_Titulo_Pagar;
class TF_GerarParcelasContasPagar;

class TF_Titulo_Pagar_Detalhe : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar& navegador, QWidget* parent = nullptr);
    ~TF_Titulo_Pagar_Detalhe() override;

    // --- Public fields -------------------------------------------------------------------------
    int gerou_parcela = 0;
    QString numero;
    bool aprovacao = false;
    bool v_nota_entrada_fechado = false;
    bool altera_distribuicao = false;
    int plano_contas_unificado = 0;
    bool nao_gravou = false;
    bool AtivaOuDesativa = true;
    bool AdiantamentoFornecedorDetalhe = false;
    // The invoice form's due dates show the origin group read-only.
    bool origemBloqueada = false;

    // --- Controls (by the names the rules use) --------------------------------------------------
    widgets::DBRadioGroup* RG_Origem = nullptr;
    QLineEdit *DBEdit20 = nullptr, *DBEdit15 = nullptr, *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit13 = nullptr;
    QLineEdit *DBEdit_Contrato = nullptr, *DBEdit_Documento = nullptr;
    QLineEdit *DBDateEdit1 = nullptr, *DBDateEdit2 = nullptr, *DBDateEdit3 = nullptr, *DBDateEdit4 = nullptr;
    QLineEdit *DBEdit7 = nullptr, *AdrockDBCalcEdit4 = nullptr, *DBEdit4 = nullptr, *dbMultaPerc = nullptr,
              *dbMoraPerc = nullptr, *DBEdit12 = nullptr, *DBEdit8 = nullptr, *DBEdit9 = nullptr,
              *DBEdit16 = nullptr, *DBEdit10 = nullptr, *DBEdit11 = nullptr, *DBEdit14 = nullptr,
              *dbEdtTaxaBoleto = nullptr;
    widgets::DBComboBox* DBComboBox1 = nullptr;
    widgets::DBMemo *edmObservacao = nullptr, *edmObservacaoPagEletronico = nullptr;
    QToolButton *b_Empresa = nullptr, *B_Especie = nullptr, *b_Fornecedor = nullptr, *B_Local = nullptr,
                *b_indice = nullptr, *b_Banco = nullptr, *b_Matricula = nullptr, *b_Contrato = nullptr;
    QToolButton *b_parcela = nullptr, *b_adiciona = nullptr, *b_modifica = nullptr, *b_exclui = nullptr,
                *b_add_ocorrencia = nullptr, *b_del_ocorrencia = nullptr;
    QWidget* cxGridAnexos = nullptr;
    QWidget* PanelCabecalho = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *tbFavorecido = nullptr, *TabSheet4 = nullptr,
            *TabSheet3 = nullptr, *TabSheet5 = nullptr, *tabAnexos = nullptr, *TabSheet6 = nullptr,
            *TabSheet7 = nullptr, *tbs_Conversao = nullptr, *tabTitulosAdiantamento = nullptr,
            *tbHistoricoCancelamentoBaixa = nullptr;
    QLabel* lbEmissao = nullptr;

    // --- Operations ---------------------------------------------------------------------------------
    // The title that may not be changed: shown on the unchanged row, nothing can be written.
    void Visualiza(db::Query& titulo);
    // A change of the title: the row enters edit only for a clerk with the update right; without
    // it the title is shown as stored, in browse, and nothing can be written.
    void AlteraTitulo(db::Query& titulo);
    // Shows the editor on the row the caller already put in insert or edit.
    void MostraNaLinha(db::Query& titulo);
    void FormShow() override;
    void FormClose(bool& fechar) override;
    void B_NovoClick() override;
    void B_GravaClick() override;
    // Saves the title without a transaction of its own (the caller's unit of work).
    void Gravar(db::Query& tabela);
    void AtivaDesativaControle();
    void desabilita_origem_avulso();
    void habilita_origem_previsao();
    void AplicaLocalCobranca();
    void VerificaEmpresaPermitida(const QVariant& empresa, QWidget* sender);
    // The origin items of the refresh on edit and of the follow-up after a post.
    void AplicaItensOrigem();
    // Steps of the rules that reach the editor's controls.
    void focaCampo(const char* nome);
    void travaDataEmissao();
    void travaEmpresa();
    // The states of a map applied to the controls named in it.
    void aplicaEstados(const EstadosControles& estados);
    bool academico() const { return m_academico; }
    // The browser whose row this editor edits (refund mode, the title's supplier).
    TF_Titulo_Pagar& navegador() const { return m_nav; }

    // Field exits of the header and the "Documento" tab.
    void DBEdit20Exit();
    void DBEdit13Exit();
    void DBEdit15Exit();
    void DBEdit2Exit();
    void DBEdit10Exit();
    void DBEdit1Exit();
    void DBDateEdit2Exit();
    void DBDateEdit3Exit();
    void RG_OrigemEnter();
    // The search of a header field's button (F3 in its edit).
    void pesquisa(QToolButton* botao);
    void RG_OrigemClick();

    int oldOrigem = -1;

    // --- Amounts, currencies and the payment history ------------------------------------------------
    // The workstation's date the amount due today counts from (tests set it).
    std::function<QDate()> hoje = [] { return QDate::currentDate(); };
    db::Query *Q_Baixa = nullptr, *Q_ConfigBrexa = nullptr, *Q_Resumo = nullptr;
    QString sql_baixa;
    QWidget* PainelFechamentoCambio = nullptr;
    QLabel *lbCotacaoDia = nullptr, *lbMoedaNacional = nullptr, *lbMoedaEstrangeira = nullptr,
           *lbLiquidado1 = nullptr, *lbLiquidado2 = nullptr, *lbLiquidadoNacional = nullptr,
           *lbLiquidadoEstrangeira1 = nullptr, *lbLiquidadoEstrangeira2 = nullptr, *lbEmAberto = nullptr;
    db::Decimal ValorDevidoHoje() const;
    void Calcula_Valor_Liquido();
    // Payments less reversals, those bound to a payment instruction left out; Q_Baixa keeps its rows.
    db::Decimal TotalBrutoBaixado();
    // The exchange-closing panel shown for a title outside the national currency (true when shown);
    // opening the editor only shows it, the title stays as stored.
    bool MostraPainelFechamentoCambio();
    // The currency's exit: the panel, and the closing of a title now national cleared.
    void AtualizaPainelFechamentoCambio();
    // Show step 6 (with the captions) and the tab change (without them).
    void MontaHistoricoPagamento(bool naAbertura);
    void dbMultaPercExit();
    void dbMoraPercExit();
    void DBEdit12Exit();
    void DBEdit9Exit();
    void DBEdit8Exit();
    void AdrockDBCalcEdit4Exit();
    void DBEdit16Exit();
    void DBEdit4Exit();
    // The discount kind and the slip fee recompute the amount due; the value brings the fine and the
    // daily interest along and, on a new title, its exchange amounts.
    void DBComboBox1Exit();
    void dbEdtTaxaBoletoExit();
    void DBEdit7Exit();
    // The index's value on the server's date; 1 when it has none.
    db::Decimal CotacaoIndiceHoje(const QVariant& indice);
    // Q_Cotacao for the title: its origin as chosen, its exchange value, emission date and index.
    void AbreCotacao();

    // --- What hangs off the title, opened on show ------------------------------------------------
    // The instructions' changes: only what the clerk changed, never over another clerk's change.
    db::UpdateSQL Upd_Titulo_Modalidade;
    db::Query *Q_Cotacao = nullptr, *Q_Custo_Titulo_Pagar = nullptr, *Q_Titulo_Modalidade = nullptr,
              *Q_Total_Modalidade = nullptr, *Q_HistoricoOcorrencia = nullptr, *Q_TituloPagarAnexos = nullptr,
              *Q_HistoricoCancelamentoPagFor = nullptr, *Q_NotaEntrada = nullptr, *Q_TipoBaixa = nullptr,
              *Q_ConversaoOrigem = nullptr, *Q_ConversaoDestino = nullptr, *Q_TitulosAdiantamento = nullptr,
              *Q_HistoricoCancelamento = nullptr, *Q_Total = nullptr;
    // --- The linked invoices, the advance's compensation and the advances that paid this title -------
    QWidget *GroupBoxNotaEntrada = nullptr, *GroupBoxTipoBaixa = nullptr, *p_Total = nullptr;
    widgets::DBGrid *cxGridDBTableView2 = nullptr, *cxGridDBTableView1 = nullptr, *DBGrid7 = nullptr;
    QToolButton *B_AnexosNotaEntrada = nullptr, *SpeedButton6 = nullptr;
    QAction* Vencimentos1 = nullptr;
    QLineEdit* txtTotalPagoAdiantamento = nullptr;
    void SpeedButton6Click();
    void B_AnexosNotaEntradaClick();
    QWidget* PanelTabela = nullptr; // the apportionment table of a unified chart of accounts
    widgets::DBGrid* cxGridCusto = nullptr;

    // --- Cost generation, installments, contract, enrolment, apportionment table ----------------------
    // The invoice title's cost lines rebuilt by the database, with the value typed, in one unit of
    // work that commits none of the clerk's other fields.
    void GeraCustoTituloPagar();
    void b_parcelaClick();
    void B_ContratoClick();
    void DBEdit18Exit();
    void RG_OrigemExit();
    void b_MatriculaClick();
    void SpeedButton4Click();
    void Edit2Exit();
    void SpeedButton5Click();
    TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar = nullptr;
    QLineEdit* Edit2 = nullptr; // the apportionment table's id
    QToolButton *SpeedButton4 = nullptr, *SpeedButton5 = nullptr;
    QLabel* Label44 = nullptr;

private:
    void montaParcelas();
    void abreDetalhes();
    void abreConversoes();
    void montaVinculos();
    void aplicaPasso13();
    void saidaDoDesconto(bool doTipo);
    bool emEdicao() const;
    void origemMudou();
    TF_Titulo_Pagar& m_nav;
    bool m_academico = false;
    bool m_desligaNota = false; // the invoices go with the save that keeps the new origin
    QList<QWidget*> m_editaveis;
};

} // namespace brexa::payables
