#pragma once
// The invoice form: one incoming invoice viewed and corrected on the browser's own header row.
// The header's fields, searches and checks, the detail lists of the invoice on their tabs (which
// tabs show follows the invoice's category and origin), the header's validations in their order
// and the save through the record editor with the server's recomputation of the invoice.
//
// The item, tax, freight, cost and divergence editors are other screens: the form reaches them
// through telasNotaEntradaDetalhe(); until one is registered its command says so.
#include "forms/TF_DetailGrid2.h"

#include "db/query.h"

#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QToolButton;

namespace brexa::widgets {
class DBGrid;
class DBLookupComboBox;
class DBComboBox;
class DBMemo;
} // namespace brexa::widgets

namespace brexa::invoices {

class TF_NotasEntradaDetalhe;
class ItensNotaEntrada;
class ListasNotaEntrada;

// The editors of the invoice's lists, registered by the screens that build them.
struct TelasNotaEntradaDetalhe {
    using Acao = std::function<void(TF_NotasEntradaDetalhe&)>;
    Acao modificaTributacao;    // b_update_tributacao: the tax line
    Acao adicionaOutroImposto;  // b_adiciona_outros_impostos
    Acao modificaOutroImposto;  // b_modifica_outros_impostos
    Acao excluiOutroImposto;    // b_del_tributacao
    Acao modificaFrete;         // b_modifica_frete: the freight link
    Acao modificaItemNota;      // the described item
    Acao modificaItemEspecie;   // SpeedButton3: the livestock item
    Acao modificaItemDevolucao; // b_modifica_item_devolucao: the return item
    Acao adicionaCusto;         // the cost distribution's lines
    Acao modificaCusto;
    Acao excluiCusto;
    // The close step's check of the cost distribution; false keeps the form open.
    std::function<bool(TF_NotasEntradaDetalhe&)> verificaTotalDistribuicao;
    // The due dates' payable titles: 0 adds, 1 changes, 2 deletes the current one.
    std::function<void(TF_NotasEntradaDetalhe&, int operacao)> vencimentoTitulo;
};
TelasNotaEntradaDetalhe& telasNotaEntradaDetalhe();

// Opens the form on the browser's current header row (the browser's change command).
void AbreNotaEntradaDetalhe(db::Query& notas, bool somenteConsulta, bool empresaBloqueada);

class TF_NotasEntradaDetalhe : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    // The form over the browser's header dataset `notas`: its controls are bound to it.
    explicit TF_NotasEntradaDetalhe(db::Query& notas, QWidget* parent = nullptr);
    ~TF_NotasEntradaDetalhe() override;

    // Opens on the header's current row: editable through the record editor, or view-only.
    void Abre(bool somenteConsulta);

    // --- What the lists' own behaviour attaches to -----------------------------------------------
    db::Query* Q_Nota_Entrada() const { return m_notas; }
    db::Query* itemEntrada() const { return Q_Item_Entrada; }
    widgets::DBGrid* gradeItens() const { return DBGrid3; }
    widgets::DBGrid* gradeItensServico() const { return DBGrid10; }
    // The goods items' own rules and their item form, attached to Q_Item_Entrada and its grids.
    ItensNotaEntrada* itensNota() const { return ItensNota; }
    // For a save of the invoice's lines that saves the header under the invoice's lock (a goods
    // item, a return item): the header's checks as its save runs them, before the lock is taken,
    // so the clerk answers their messages while no other save of the invoice waits; the header is
    // left as it was.
    void confereCabecalhoAntesDaTrava();
    // That save's header save (edit state, Grava), under the lock: a refusal of the
    // checks there (another clerk changed the invoice since) comes as RecusaAdiada (GravacaoNota.h).
    void gravaCabecalhoTravado();
    // The other lists' own behaviour and their item editors.
    ListasNotaEntrada* Listas = nullptr;
    bool somenteConsulta() const { return m_somenteConsulta; }

    // --- Form state ------------------------------------------------------------------------------
    int GERAR_ITEM_ENTRADA = 0;
    bool alterou_tributacao = false;
    qint64 numero_antigo = 0;
    QString Log_Brexa;
    QString Usuario;
    double new_descontos = 0;
    double old_descontos = 0;
    double vnotaTransferenciaICMS = 0;
    double V_PossuiRegimeEspecial = 0;
    int plano_contas_unificado = 0;
    int vRealizaApontamentoRetornoNotaRemessa = 0;
    int codigoPaisEmpresa = 0;

    // --- Datasets --------------------------------------------------------------------------------
    db::Query* Q_Item_Entrada = nullptr;
    ItensNotaEntrada* ItensNota = nullptr;
    db::UpdateSQL Upd_Item_Entrada;
    db::Query* Q_Ordem_Compra_Entregue = nullptr;
    db::Query* Q_Titulo_Pagar = nullptr;
    db::Query* Q_Vencimentos_Nota = nullptr;
    db::Query* Q_Frete_Nota = nullptr;
    db::Query* Q_Grid_Tributacao = nullptr;
    db::UpdateSQL UPD_grid_Tributacao;
    db::Query* Q_Outra_Tributacao = nullptr;
    db::UpdateSQL Upd_Outra_Tributacao;
    db::Query* Q_ItemNFe = nullptr;
    db::Query* Q_ItemNotaServico = nullptr;
    db::Query* Q_ItemEspecieNota = nullptr;
    db::Query* Q_Item_Devolucao = nullptr;
    db::Query* Q_DistribuicaoCusto = nullptr;
    db::UpdateSQL Upd_DistribuicaoCusto;
    db::Query* Q_Total_Custo = nullptr;
    db::Query* Q_Compra = nullptr;
    db::Query* Q_Parametros = nullptr;
    db::Query* Q_UF = nullptr;
    db::Query* Q_UF_Destino = nullptr;
    db::Query* Q_ModalidadeFrete = nullptr;
    db::Query* qryTipoLigacao = nullptr;
    db::Query* qryGrupoTensao = nullptr;
    db::Query* Q_ContaContabil = nullptr;

    // --- Controls --------------------------------------------------------------------------------
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;  // Dados
    QWidget* TabSheet2 = nullptr;  // Itens: goods, full grid
    QWidget* TabSheet10 = nullptr; // Itens: goods, short grid
    QWidget* TabSheet7 = nullptr;  // Itens: described
    QWidget* TabSheet8 = nullptr;  // Itens: livestock
    QWidget* TabSheet4 = nullptr;  // Itens: customer returns
    QWidget* TabSheet3 = nullptr;  // Impostos
    QWidget* TabSheet5 = nullptr;  // Rateio de Frete
    QWidget* TabSheet6 = nullptr;  // Conferência
    QWidget* TabSheet9 = nullptr;  // Financeiro

    QLabel* lblParte = nullptr;
    QLineEdit* DBEdit1 = nullptr; // the party's CNPJ: CGC_FORNECEDOR or CGC_CLIENTE
    QLineEdit* DBEditNomeParte = nullptr;
    QToolButton* b_fornecedor = nullptr;
    QLineEdit* DBEdit4 = nullptr; // NOTA_ENTRADA
    QLineEdit* DBEdit5 = nullptr; // CODIGO_EMPRESA
    QToolButton* b_empresa = nullptr;
    QLineEdit* DBEditDocumento = nullptr;
    QLabel* lblNumeroComplemento = nullptr;
    QLineEdit* DBEditNumeroComplemento = nullptr;
    QLineEdit* DBEdit28 = nullptr; // SEQUENCIAL_CATEGORIA_ENTRADA
    QToolButton* b_categoria = nullptr;
    QLineEdit* DBEdit32 = nullptr; // ID_PROPRIEDADE_RURAL
    QToolButton* SpeedButton5 = nullptr;
    QLineEdit* DBEditChaveAcesso = nullptr;

    QWidget* PnlControleTimbrado = nullptr;
    QLineEdit* DBETimbrado = nullptr;
    widgets::DBComboBox* DBCBFormaPagamento = nullptr;

    QWidget* Panel3 = nullptr; // values
    QLineEdit* DBEditTotalProdutos = nullptr;
    QLineEdit* DBEditDescontos = nullptr;
    QLineEdit* DBEditValorTotal = nullptr;
    QLineEdit* DBEditSubstituicaoICMS = nullptr;
    QLineEdit* DBEditEspecie = nullptr;
    QLineEdit* DBEditSerie = nullptr;
    QLineEdit* DBEdit50 = nullptr; // CODIGO_INDICE
    QToolButton* SpeedButton8 = nullptr;
    QLineEdit* DBDateEntrada = nullptr;
    QLineEdit* DBDateEmissao = nullptr;
    widgets::DBLookupComboBox* DBLookupUF = nullptr;
    QLineEdit* DBEdtModeloDocumento = nullptr;
    QToolButton* B_ModeloDocumento = nullptr;
    QLabel* lblUFDestino = nullptr;
    widgets::DBLookupComboBox* DBLookupUFDestino = nullptr;
    widgets::DBMemo* DBMemoObservacoes = nullptr;
    widgets::DBMemo* DBMemoObservacaoLivro = nullptr;

    QGroupBox* GrComplemento = nullptr;
    QWidget* PnlComplemento = nullptr;
    QWidget* PnlTransportadora = nullptr;
    QLabel* lblModalidadeFrete = nullptr;
    widgets::DBLookupComboBox* DBLookupModalidadeFrete = nullptr;
    QWidget* PnlModalidadeTransporte = nullptr;
    QLineEdit* DBEdit17 = nullptr; // CODIGO_MODALIDADE_TRANSPORTE
    QToolButton* b_modalidade = nullptr;
    QWidget* PnlCarroceria = nullptr; // carrier and plate
    QLineEdit* DBEdit52 = nullptr;    // SEQUENCIAL_TRANSPORTADORA
    QToolButton* SpeedButton10 = nullptr;
    QLabel* lblPlaca = nullptr;
    QLineEdit* DBEditPlaca = nullptr;
    QLineEdit* DBEditUFPlaca = nullptr;
    QLineEdit* DBEdit19 = nullptr; // ORIGEM_FRETE
    QToolButton* btnCidadeOrigem = nullptr;
    QLineEdit* DBEdit22 = nullptr; // DESTINO_FRETE
    QToolButton* btnCidadeDestino = nullptr;
    QWidget* PnlOrdemCompra = nullptr;
    QLineEdit* DBEdit51 = nullptr; // ID_ORDEM_COMPRA_GADO
    QToolButton* SpeedButton9 = nullptr;

    QWidget* pnlEmpenho = nullptr;
    QLabel* lblEmpenho = nullptr;
    QLineEdit* DBEdit46 = nullptr; // CODIGO_EMPENHO
    QToolButton* SpeedButton6 = nullptr;
    QLineEdit* DBEdit47 = nullptr; // CODIGO_OBJETO_CUSTO
    QToolButton* SpeedButton7 = nullptr;

    QWidget* pnlEnergiaEletrica = nullptr;
    widgets::DBLookupComboBox* DBLookupTipoLigacao = nullptr;
    widgets::DBLookupComboBox* DBLookupGrupoTensao = nullptr;

    widgets::DBGrid* DBGrid3 = nullptr;
    QToolButton* b_modifica_item = nullptr;
    widgets::DBGrid* DBGrid10 = nullptr;
    QToolButton* b_modifica_item10 = nullptr;
    widgets::DBGrid* DBGrid11 = nullptr; // described items
    QToolButton* b_modifica_item_nota = nullptr;
    widgets::DBGrid* DBGrid12 = nullptr; // livestock items
    QToolButton* SpeedButton3 = nullptr;
    widgets::DBGrid* DBGrid8 = nullptr; // return items
    QToolButton* b_modifica_item_devolucao = nullptr;
    QGroupBox* GrIcmsIpi = nullptr;
    widgets::DBGrid* DBGrid4 = nullptr;
    QToolButton* b_update_tributacao = nullptr;
    QToolButton* b_modifica_frete = nullptr;
    QGroupBox* GrOutrosImpostos = nullptr;
    widgets::DBGrid* DBGrid5 = nullptr;
    QToolButton* b_adiciona_outros_impostos = nullptr;
    QToolButton* b_modifica_outros_impostos = nullptr;
    QToolButton* b_del_tributacao = nullptr;
    widgets::DBGrid* DBGrid6 = nullptr; // freight
    widgets::DBGrid* DBGrid7 = nullptr; // divergences
    widgets::DBGrid* DBGrid9 = nullptr; // cost distribution
    QToolButton* b_adiciona_custo = nullptr;
    QToolButton* b_modifica_custo = nullptr;
    QToolButton* b_exclui_custo = nullptr;

    // Menus of the lists.
    QMenu* MenuItens = nullptr;
    QAction* Modifica3 = nullptr;
    QMenu* MenuTributacao = nullptr;
    QAction* Adicionar1 = nullptr;
    QAction* Excluir1 = nullptr;
    QAction* Modificar1 = nullptr;
    QMenu* MenuOutrosImpostos = nullptr;
    QAction* Adiciona5 = nullptr;
    QAction* Modifica5 = nullptr;
    QAction* Exclui5 = nullptr;
    QMenu* MenuDevolucao = nullptr;
    QAction* MenuItem4 = nullptr;
    QMenu* MenuEspecie = nullptr;
    QAction* Modifica6 = nullptr;

    // --- Steps -------------------------------------------------------------------------------------
    void FormShow() override;
    void FormClose(bool& fechar) override;
    void Grava() override;
    void B_GravaClick() override;
    void B_NovoClick() override;
    void Novo1Click() override;
    virtual void PageControl1Change();

    void MostraFolders();
    void Valida_UF_Destino();
    void ExibeChaveAcesso();
    void HabilitaDesabilitaTributacao();
    bool usuario_autorizado_alterar_notas() const;
    void SetarNotaSuprimento(bool suprimento);
    void MostraPlacaVeiculo(bool visivel);
    void ConfiguraNotaEnergiaEletrica();
    void verifica_conta_contabil(const QString& empenho);
    bool validar_emissao_compra() const;

    // The header's validations before it is posted, in their order (a refusal shows its message,
    // focuses the field on its tab and stops the save silently).
    void Q_Nota_EntradaBeforePost();

    // Exit handlers of the header's fields.
    void ParteExit();
    void EmpresaExit();
    void CategoriaExit();
    void PropriedadeRuralExit();
    void TransportadoraExit();
    void IndiceExit();
    void EmpenhoExit();
    void ObjetoCustoExit();
    void ModalidadeTransporteExit();
    void ModeloDocumentoExit();
    void TimbradoExit();
    void CidadeOrigemExit();
    void CidadeDestinoExit();
    void DescontosExit();

private:
    // --- construction (TF_NotasEntradaDetalhe.cpp) ---
    db::Query* consulta(const char* nome, const char* texto);
    void montaCabecalho(QWidget* pai);
    void montaDados(QWidget* pai);
    void montaListas();
    void ligaBotao(QToolButton* b, TelasNotaEntradaDetalhe::Acao TelasNotaEntradaDetalhe::*acao,
                   const QString& tela);
    void reabre(db::Query* q);
    void escolheAbaItens(bool retorno, bool servicoOuFrete);
    bool ehDevolucao() const;
    bool origemFE() const;
    bool emEdicao() const;
    QString campoTexto(const char* campo) const;
    // The party edit bound to CGC_CLIENTE (true) or CGC_FORNECEDOR.
    void ligaParte(bool cliente);
    void aplicaSomenteConsulta();
    // The category's switches handed to the goods items' rules, as the header now has them.
    void passaChavesCategoriaItens();

    // --- header fields (TF_NotasEntradaDetalheCampos.cpp) ---
    void ligaCampos();
    void pesquisa(QToolButton* botao);
    void verificaDesconto();
    // A check that refuses: the message, the field focused on its tab, the silent abort.
    [[noreturn]] void recusa(const QString& texto, int tipo, QWidget* foco);

    // --- save (TF_NotasEntradaDetalheGrava.cpp) ---
    // Saves the header (edit, post, apply, server recomputation, commit) and shows the server's
    // values; a lost connection is told in the clerk's words. `saiDoCampo` runs the focused
    // control's exit first.
    void gravaCabecalho(bool saiDoCampo);
    void aposGravar(bool excluindo);
    void confereNotaArmazenada();
    void confereDatas();
    void conferePlanoContas();
    void confereCategoria();
    void confereChaveAcesso();

    db::Query* m_notas = nullptr;
    bool m_somenteConsulta = false;
    bool m_abrindo = false; // the show step: nothing the clerk did not change is cleared
    // What the clerk changed since the tabs were last chosen: only a new category clears the
    // transport, the other party and the destination state; only a new model the energy codes.
    bool m_categoriaMudou = false;
    bool m_modeloMudou = false;
    QVariant m_categoriaMostrada;
    QVariant m_modeloMostrado;
    bool m_parteCliente = false; // the party edit is on CGC_CLIENTE
    bool m_renumerada = false;   // the save writes the renumbering audit line
    bool m_recusaAdiada = false; // the invoice is locked: a refusal is thrown as RecusaAdiada
    db::DataSet::Handler m_beforePostAnterior;
};

class TextosNotaEntradaDetalhe {
    Q_DECLARE_TR_FUNCTIONS(TextosNotaEntradaDetalhe)
};

} // namespace brexa::invoices
