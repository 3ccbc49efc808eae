#pragma once
// The statements of the invoice's other lists and of their item editors: the update objects of
// the described, livestock and return items, the checks before a post, the server routines that
// rebuild the summary tax lines and a return's totals, the editors' lookups and searches, and the
// lots and cost-object lines of a goods item. Parameters are :NAME; every value is bound.
#include "NotasEntradaSql.h"

#include <span>

namespace brexa::invoices::sqllistas {

// --- Update objects ----------------------------------------------------------------------------
extern const char* const Upd_ItemNota_Modify;
extern const char* const Upd_ItemEspecieNota_Modify;
extern const char* const Upd_Item_Devolucao_Modify;

// --- Checks and defaults of the lists -----------------------------------------------------------
extern const char* const TipoImpostoPermitido;       // :CODIGO_PAIS, :CODIGO_TIPO_IMPOSTO, :CATEGORIA, :EH_FRETE
extern const char* const RetencaoPermitida;          // :CODIGO_RETENCAO, :CODIGO_TIPO_IMPOSTO
extern const char* const OrdemCompraDoFornecedor;    // :NUMERO_ORDEM, :CGC
extern const char* const PrimeiroCfopIcms;           // :SEQUENCIAL_NOTA_ENTRADA
extern const char* const NotaFiscalDaNota;           // :SEQUENCIAL_NOTA_ENTRADA
extern const char* const SequencialProduto;          // :CODIGO_PRODUTO
extern const char* const EmpresaPermitida;           // :CODIGO_EMPRESA
extern const char* const ItensComEstoque;            // :SEQUENCIAL_NOTA_ENTRADA
extern const char* const TotalVencimentos;           // :SEQUENCIAL_NOTA_ENTRADA
extern const char* const CategoriaTituloObrigatorio; // :CATEGORIA

// --- Server routines ----------------------------------------------------------------------------
extern const char* const GeraTribGadoAvulsa;       // :p_sequencial_nota_entrada, :p_codigo_empresa
extern const char* const GeraTributacaoResumida;   // :p_sequencial_nota_entrada
extern const char* const AtualizarNotaDevolucao;   // :id_devolucao_cliente, :sequencial_nota_entrada
extern const char* const SomaFreteSeguroDevolucao; // :ID_DEVOLUCAO_CLIENTE
extern const char* const GravaFreteNota;           // :FRETE, :SEQUENCIAL_NOTA_ENTRADA
extern const char* const GravaFreteSeguroDevolucao; // :VALOR_FRETE, :VALOR_SEGURO, :ID_DEVOLUCAO_CLIENTE
extern const char* const GeraLoteValidade;         // :sequencial_item, :codigo_material

// --- Lookups of the editors ---------------------------------------------------------------------
extern const char* const SituacaoIcmsLinha;      // :CODIGO
extern const char* const SituacaoIpiLinha;       // :CODIGO
extern const char* const SituacaoIpiEntrada;     // :CODIGO (OPERACAO 'E')
extern const char* const SituacaoPisCofinsLinha; // :CODIGO
extern const char* const SituacaoPisCofinsEntrada; // :CODIGO (OPERACAO 'E')
extern const char* const AliquotasPisCofinsPadrao; // :CODIGO, :CODIGO_EMPRESA
extern const char* const UnidadeMedida;          // :CODIGO
extern const char* const ClassificacaoFiscal;    // :CODIGO
extern const char* const BaseCreditoPisCofins;   // :CODIGO
extern const char* const TipoCreditoPisCofins;   // :CODIGO
extern const char* const EspecieGado;            // :CODIGO
extern const char* const NaturezaOperacao;       // :CODIGO
extern const char* const Produto;                // :CODIGO_PRODUTO
extern const char* const RamoAtividade;          // :CODIGO_EMPRESA
extern const char* const AliquotaPisCofinsCfop;  // :CFOP, :CODIGO_EMPRESA, :CODIGO_CLIENTE, :ID_CLASSIFICACAO_FISCAL
extern const char* const BaseCreditoCfop;        // :CFOP

// --- Searches -------------------------------------------------------------------------------------
extern const char* const PesquisaUnidade;
extern const char* const PesquisaClassificacao;
extern const char* const PesquisaSituacaoIcms;
extern const char* const PesquisaSituacaoIpi;
extern const char* const PesquisaBaseCredito;
extern const char* const PesquisaTipoCredito;
extern const char* const PesquisaSituacaoPisCofins;
extern const char* const PesquisaEspecie;
extern const char* const PesquisaCfop; // :TIPO_NATUREZA (empty: every CFOP)
extern const char* const PesquisaProduto;

// --- Lots and cost objects of a goods item ------------------------------------------------------
extern const char* const Q_LoteValidade;      // :SEQUENCIAL_ITEM_ENTRADA
extern const char* const Upd_LoteValidade_Modify;
extern const char* const Upd_LoteValidade_ModifyValidade; // origin 'R': only the validity
extern const char* const Upd_LoteValidade_Insert;
extern const char* const Upd_LoteValidade_Delete;
extern const char* const Q_TotalLoteItem;     // :SEQUENCIAL_ITEM_ENTRADA
extern const char* const LoteValidadeCompra;  // :codigo_material
extern const char* const DataServidor;
extern const char* const QtdeProdutosUnitarios;   // :p_codigo_material
extern const char* const PesquisaProdutosMaterial; // :Material
extern const char* const ProdutoDoLote;            // :CODIGO
extern const char* const SoltaLoteCompra;          // :id_lote_validade
extern const char* const Q_Verifica_Lote_Compra;   // :sequencial_item_entrada
extern const char* const PesquisaLotesCompra;      // the lots in the IN-list of key 0
extern const char* const VinculaLoteCompra;        // :sequencial_item_entrada, :id_lote_validade
extern const char* const PesquisaProdutosOutraUnidade; // :material
extern const char* const IsentaIpiEmpresa;         // :CODIGO_EMPRESA
extern const char* const Q_Objeto_Custo_Empenho; // :material, :almoxarifado, :SEQUENCIAL_NOTA_ENTRADA
extern const char* const TotalDistribuidoItem;
extern const char* const UPD_Objeto_Custo_Empenho_Modify;
extern const char* const Q_Total_Custo_Item;      // :material, :nota_entrada
extern const char* const EmpenhoVisivel;          // :empenho, :empresa
extern const char* const EmpenhoVisivelUnificado; // :empenho, :empresa
extern const char* const EmpenhoExiste;           // :empenho
extern const char* const EmpenhoSituacao;         // :empenho
extern const char* const ObjetoCustoVisivel;      // :objeto_custo, :Codigo_Empenho, :Codigo_Empresa
extern const char* const ObjetoCustoVisivelUnificado; // :objeto_custo, :Codigo_Empenho, :Codigo_Empresa
extern const char* const ObjetoCustoSituacao;     // :objeto_custo
extern const char* const MaterialEhCombustivel;   // :codigo_material, :codigo_empresa
extern const char* const PesquisaObjetoCustoEmpenho; // :Codigo_Empenho, :Codigo_Empresa // :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO

std::span<const sql::Comando> comandos();

} // namespace brexa::invoices::sqllistas
