#pragma once
// The statements of the incoming-invoice browser and of the invoice form: the datasets' SELECTs,
// the update objects' statements, the server calls and the lookups, named after the dataset or
// the step that runs them. Parameters are :NAME; every value, a number pasted into a search
// among them, is bound.
//
// Lookups that the screens make through BuscaCampo are given here as statements too, so a
// screen may run either; both read the same table and column.
//
// Statements built at run time:
// - Q_Pesquisa_OrdemCompraGado: when the header's supplier code is not 0, the screen appends the
//   line Q_Pesquisa_OrdemCompraGado_Fornecedor and binds CODIGO_FORNECEDOR.
// - Q_Pesquisa_ObjetoCusto: in the unified chart of accounts, when the commitment's account has
//   more than one cost object, the screen appends Q_Pesquisa_ObjetoCusto_Conta and binds
//   CODIGO_CONTA_CONTABIL.
// - The commitment search is Q_Pesquisa_Empenho, or Q_Pesquisa_EmpenhoUnificado (bind
//   CODIGO_EMPRESA) in the unified chart of accounts.
// - The party search is Q_Pesquisa_Fornecedor, or Q_Pesquisa_Cliente while the party edit is
//   bound to CGC_CLIENTE.
#include <span>

namespace brexa::invoices::sql {

// --- Browser ---------------------------------------------------------------------------------

// Q_Nota_Entrada: the company's invoices of a period (closed, cancelled, denied), also the
// header the invoice form edits. CODIGO_EMPRESA 0 lists every permitted company; CHAVE 0 lists
// the period, another key only that invoice. CANCELADA, DENEGADA, FECHADA: 'S' or 'N'.
extern const char* const Q_Nota_Entrada;
// Upd_Nota_Entrada: the header's modify, insert and delete statements.
extern const char* const Upd_Nota_Entrada_Modify;
extern const char* const Upd_Nota_Entrada_Insert;
extern const char* const Upd_Nota_Entrada_Delete;
// Q_TravaNotaEntrada: the invoice's header row locked until the transaction ends (GravacaoNota.h).
extern const char* const Q_TravaNotaEntrada;
// Q_Empresa: the companies the user may see, with "<Todas>" (code 0).
extern const char* const Q_Empresa;
// Q_Categoria: the stock flag of a category.
extern const char* const Q_Categoria;
// Q_ConfigBrexa: the company's country (5860: second-country mode).
extern const char* const Q_ConfigBrexa;
// Q_NotaEntradaParametro: the document-number mask of second-country mode.
extern const char* const Q_NotaEntradaParametro;
// SP_DESCRICAO_SITUACAO_TELAS: the routine name for a stored-procedure call; SITUACAO (in and
// out) gets the caption, COR_LABEL the colour name.
extern const char* const SP_DESCRICAO_SITUACAO_TELAS;
// TemHistoricoAlteracao: history rows of an invoice.
extern const char* const Q_TemHistoricoAlteracao;

// --- Invoice form: opening, tabs and closing ----------------------------------------------------

// Q_Parametros: the sales parameters of the invoice's company.
extern const char* const Q_Parametros;
// Q_UF: the states with an empty first entry (Q_UF_Destino opens the same statement).
extern const char* const Q_UF;
// Q_ModalidadeFrete: freight modalities; VERSAO_XML_NFE above "3" lists them all.
extern const char* const Q_ModalidadeFrete;
extern const char* const qryTipoLigacao;
extern const char* const qryGrupoTensao;
// Q_Compra: divergences found in conference.
extern const char* const Q_Compra;
// Q_ContaContabil: account, cost-centre and cost-object facts of a commitment (unified chart).
extern const char* const Q_ContaContabil;
// Q_Update_Situacao: the situation of one stored invoice.
extern const char* const Q_Update_Situacao;
// Q_Empenho: the commitment of a supplier by CNPJ.
extern const char* const Q_Empenho;
// Q_OutrosImpostos: credited ISS and tax type 5 of the server's lines.
extern const char* const Q_OutrosImpostos;
// usuario_autorizado_alterar_notas: the staff flag of the session's user.
extern const char* const Q_UsuarioAutorizadoAlterarNotas;
// SetarNotaSuprimento: the supply-invoice mark of the session (1 or 0). Nothing to commit.
extern const char* const Q_SetarNotaSuprimento;
// Closing step: the server's tax validation after a tax line was posted.
extern const char* const Q_ValidarNotaImposto;
// ExibeChaveAcesso: whether the document model is electronic.
extern const char* const Q_ModeloEletronico;
// Show step: the country code of the invoice's company (parameter codigo_pais of Q_Outra_Tributacao).
extern const char* const Q_PaisEmpresa;
// ConfiguraNotaEnergiaEletrica: the company's electricity codes.
extern const char* const Q_ParametroMateriaisEnergia;
// MostraFolders: the category when active and permitted; then its flags.
extern const char* const Q_CategoriaPermitida;
extern const char* const Q_CategoriaPastas;
// Valida_UF_Destino: the category's return-shipment and freight flags.
extern const char* const Q_CategoriaUFDestino;

// Detail datasets the show step opens (master: the header's SEQUENCIAL_NOTA_ENTRADA).
extern const char* const Q_Item_Entrada;
extern const char* const Upd_Item_Entrada_Modify;
extern const char* const Upd_Item_Entrada_Delete;
extern const char* const Q_Ordem_Compra_Entregue;
extern const char* const Q_Titulo_Pagar;
extern const char* const Q_Vencimentos_Nota;
extern const char* const Q_Frete_Nota;
// Q_Grid_Tributacao: FRETE = the header's EH_FRETE.
extern const char* const Q_Grid_Tributacao;
extern const char* const UPD_grid_Tributacao_Modify;
// Q_Outra_Tributacao: CODIGO_PAIS = Q_PaisEmpresa, FRETE = the header's EH_FRETE.
extern const char* const Q_Outra_Tributacao;
extern const char* const Upd_Outra_Tributacao_Modify;
extern const char* const Upd_Outra_Tributacao_Insert;
extern const char* const Upd_Outra_Tributacao_Delete;
// Q_ItemNFe: ID_NOTA_FISCAL = the header's.
extern const char* const Q_ItemNFe;
extern const char* const Q_ItemNotaServico;
extern const char* const Q_ItemEspecieNota;
extern const char* const Q_Item_Devolucao;
extern const char* const Q_DistribuicaoCusto;
extern const char* const Upd_DistribuicaoCusto_Modify;
extern const char* const Upd_DistribuicaoCusto_Insert;
extern const char* const Upd_DistribuicaoCusto_Delete;
extern const char* const Q_Total_Custo;

// Configuration columns the invoice form reads with LeConfiguracao.
namespace configuracao {
inline constexpr const char* DocumentoNotaEntrada = "Documento_Nota_Entrada";
inline constexpr const char* VisualizaNumeroComplemento = "VISUALIZA_NUMERO_COMPLEMENTO";
inline constexpr const char* UtilizaObjetoCustoEntrada = "Utiliza_Objeto_Custo_Entrada";
inline constexpr const char* GerarItemEntrada = "GERAR_ITEM_ENTRADA";
inline constexpr const char* PlanoContasUnificado = "plano_contas_unificado";
inline constexpr const char* DataSistemaCustoNE = "Data_Sistema_Custo_NE";
inline constexpr const char* ImprimeNotaEntrada = "imprime_nota_entrada";
} // namespace configuracao

// --- Save and header validations -----------------------------------------------------------------

// Before post, step 2: the stored invoice, its NF-e and its category (no row without an NF-e).
extern const char* const Q_NotaArmazenada;
// Steps 3 and 4, and the party edit's exit: supplier or customer by CNPJ.
extern const char* const Q_Fornecedor_Cgc;
extern const char* const Q_Cliente_Cgc;
// validar_emissao_compra: the category validates order dates.
extern const char* const Q_ValidarEmissaoCompra;
// Step 5: delivered orders issued after the invoice.
extern const char* const Q_OrdemCompraEmissaoMaior;
// Step 7: the orders the invoice returns, the latest billing first.
extern const char* const Q_PedidosDevolvidos;
// Step 8b: the cost object is active and linked to the account.
extern const char* const Q_ObjetoCustoDaConta;
// Step 8d: the commitment is an active financial one whose account is the company's last level.
extern const char* const Q_ContaContabilValida;
// Step 9: whether a category prints its invoices.
extern const char* const Q_CategoriaImprimeNota;
// Step 10c: the SEFAZ code of a state.
extern const char* const Q_EstadoSefaz;
// Save button: the database user for the renumbering audit line.
extern const char* const Q_UsuarioBanco;
// After post: the server's recomputation of the invoice.
extern const char* const Q_AtualizaNotaEntrada;

// --- Header fields and lookups ---------------------------------------------------------------------

extern const char* const Q_Pesquisa_Fornecedor;
extern const char* const Q_Pesquisa_Cliente;
extern const char* const Q_Pesquisa_Empresa;
extern const char* const Q_Empresa_RazaoSocial;
extern const char* const Q_Pesquisa_Categoria;
extern const char* const Q_Pesquisa_PropriedadeRural;
extern const char* const Q_PropriedadeRural_Descricao;
extern const char* const Q_Pesquisa_OrdemCompraGado;
extern const char* const Q_Pesquisa_OrdemCompraGado_Fornecedor; // a line to append
extern const char* const Q_Pesquisa_Transportadora;
extern const char* const Q_Transportadora_RazaoSocial;
extern const char* const Q_Pesquisa_Indice;
extern const char* const Q_Indice_Descricao;
extern const char* const Q_Pesquisa_Empenho;
extern const char* const Q_Pesquisa_EmpenhoUnificado;
extern const char* const Q_Empenho_Dados;
extern const char* const Q_Pesquisa_ObjetoCusto;
extern const char* const Q_Pesquisa_ObjetoCusto_Conta; // a line to append
extern const char* const Q_ObjetoCusto_Dados;
extern const char* const Q_Pesquisa_ModalidadeTransporte;
extern const char* const Q_ModalidadeTransporte_Dados;
extern const char* const Q_Pesquisa_ModeloDocumento;
extern const char* const Q_ModeloDocumento_Dados;
extern const char* const Q_ControleTimbrado;
extern const char* const Q_Pesquisa_Cidade;
extern const char* const Q_Cidade_Descricao;
// Discount check: items counted and whether any has its taxation changed by hand.
extern const char* const Q_ItensTributacaoManual;
// Spreading the discount over the items.
extern const char* const Q_GeraRateioItens;
// Observacao_Imposto: the observation of a CFOP, tax type and taxation type (own company first).
extern const char* const Q_ObservacaoImposto;

// Every complete statement above (not the appended lines, not the routine name), with its name.
struct Comando {
    const char* nome;
    const char* texto;
};
std::span<const Comando> comandos();

} // namespace brexa::invoices::sql
