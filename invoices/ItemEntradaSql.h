#pragma once
// The statements of the goods-item list and of the goods-item form: the list's SELECT and update
// statements, the form's own datasets and lookups, the situation and CFOP reads of the tax rules
// and the server calls. Parameters are :NAME; every value is bound, also the supplier and material
// codes of the remittance-note lookup.
#include "NotasEntradaSql.h"

#include <span>

namespace brexa::invoices {

namespace sqlitem {

// --- Item list (before post, after post) ---------------------------------------------------------

// QUANTIDADE_CONVERTIDA(:MATERIAL,:QUANTIDADE,:UNIDADE) as QTDE: the stock quantity of an entry unit.
extern const char* const QuantidadeConvertida;
// Lot total of an item: QUANTIDADE (SEQUENCIAL_ITEM_ENTRADA).
extern const char* const Q_TotalLote;
// The item's empty lots deleted (SEQUENCIAL_ITEM_ENTRADA).
extern const char* const ExcluiLotesVazios;
// The NCM is in the fiscal classifications (NCM): one row when it is.
extern const char* const NcmCadastrado;
// SOMAICMSST: SUBSTITUICAO_ICMS of the invoice (SEQUENCIAL_NOTA_ENTRADA).
extern const char* const SomaIcmsSt;
// The invoice's tax lines generated again (sequencial_nota), inside the caller's transaction.
extern const char* const GeraTributacaoItem;

// --- Fiscal tables of the tax rules -----------------------------------------------------------------

// BREXA_FIS.SITUACAO_TRIBUTARIA by code (CST): type, reduction, substitution, deferral, description.
extern const char* const SituacaoIcms;
// BREXA_FIS.SITUACAO_TRIBUTARIA_IPI by code (CST).
extern const char* const SituacaoIpi;
// BREXA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS by code (CST).
extern const char* const SituacaoPisCofins;
// The CFOP's row (CFOP): type, name, operation, DIEF operations.
extern const char* const NaturezaOperacao;
// A credit type / credit base linked to the CFOP (CFOP, CREDITO): code and description.
extern const char* const TipoCreditoCfop;
extern const char* const BaseCreditoCfop;
// The supplier's entity type and the code's natural-person permission (FORNECEDOR, CST).
extern const char* const PessoaFisica;
// ExisteObservacaoImposto (sequencial_natureza_operacao, tipo_imposto, codigo_empresa).
extern const char* const ExisteObservacaoImposto;
// Q_BaseCreditoCFOP (codigo_natureza_operacao).
extern const char* const Q_BaseCreditoCFOP;
// The fiscal classification of an NCM (NCM) and the supplier's entity type (FORNECEDOR).
extern const char* const ClassificacaoDoNcm;
extern const char* const TipoEntidadeFornecedor;
// The classification's PIS/COFINS rule for legal entities / natural persons (CLASSIFICACAO, CFOP, CST).
extern const char* const RegraPisCofinsJuridica;
extern const char* const RegraPisCofinsFisica;
// The default rule: the code's row with the company's regime (CST, EMPRESA).
extern const char* const RegraPisCofinsPadrao;

// --- DIFAL --------------------------------------------------------------------------------------------

// The configuration's automatic-tax columns.
extern const char* const ConfigImpostoAutomatico;
// Parameter rows of a state pair and category (UF_ORIGEM, UF_DESTINO, CATEGORIA).
extern const char* const ParametrosDifal;
// The material's classification exception (MATERIAL) and the supplier's form (FORNECEDOR).
extern const char* const ExcecaoDifalClassificacao;
extern const char* const FormaDifalFornecedor;
// CALCULA_BASE_DIF_ALIQUOTA and CALCULA_VALOR_DIF_ALIQUOTA through a one-row select.
extern const char* const CalculaBaseDifAliquota;
extern const char* const CalculaValorDifAliquota;

// --- The item form's own datasets and reads ----------------------------------------------------------

extern const char* const Q_Unidade;            // material
extern const char* const Q_UndEquivalente;     // CODIGO_MATERIAL (twice)
extern const char* const F_UNIDADE_COMPRA;     // SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL
extern const char* const FatorConversaoCompra; // cod_material, unidade
extern const char* const TipoMaterial;         // MATERIAL
extern const char* const Q_NF_Item;            // sequencial_nota_entrada, codigo_material
extern const char* const Q_NF_Origem;          // cli_for, devolucao, sequencial_nota_entrada, empresa
extern const char* const Q_NF_Complementar;
extern const char* const Q_FormatoICMSSTRetido;
extern const char* const qryDief;              // p_tipo, p_valor, p_operacao
extern const char* const Q_Bloqueado;          // CODIGO_MATERIAL
extern const char* const CategoriaObjetoCusto; // the category's OBJETO_CUSTO_ITEM_NOTA_ENTRADA (CATEGORIA)
extern const char* const CategoriaQuantidadeCaixa; // the category's UTILIZA_QUANTIDADE_CAIXA (CATEGORIA)
extern const char* const CategoriaDevolucao;       // the category's DEVOLUCAO (CATEGORIA)
extern const char* const MaterialDados;            // name, unit, classification (MATERIAL)
extern const char* const MaterialDoFornecedor;     // FORNECEDOR, CODIGO
extern const char* const Almoxarifado;             // ALMOXARIFADO
// The remittance note of the item (NOTA, FORNECEDOR, MATERIAL), every value bound.
extern const char* const NotaRemessa;

// Searches; the codes of the item and header rows they list by are bound.
extern const char* const PesquisaMaterial;
extern const char* const PesquisaMaterialFornecedor; // CODIGO_FORNECEDOR
extern const char* const PesquisaAlmoxarifado;       // empresa
extern const char* const PesquisaNotaRemessa;        // CODIGO_FORNECEDOR, CODIGO_MATERIAL
extern const char* const PesquisaCfop;               // TIPO_NATUREZA (NULL lists every CFOP)
extern const char* const PesquisaSituacaoIcms;
extern const char* const PesquisaSituacaoIpi;
extern const char* const PesquisaBaseCredito; // CODIGO_NATUREZA_OPERACAO
extern const char* const PesquisaTipoCredito; // CODIGO_NATUREZA_OPERACAO
extern const char* const PesquisaSituacaoPisCofins;

// Every statement above, with its name.
std::span<const sql::Comando> comandos();

} // namespace sqlitem
} // namespace brexa::invoices
