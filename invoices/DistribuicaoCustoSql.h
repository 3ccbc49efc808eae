#pragma once
// The statements of the invoice's cost distribution: the line editor's checks and searches, the
// line's checks before it is posted, the allocation tables and their import. Parameters are
// :NAME; every value is bound.
#include "NotasEntradaSql.h"

#include <span>

namespace brexa::invoices::sqlcusto {

extern const char* const Q_validaAlteracaoDistribuicao; // :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPENHO
extern const char* const Q_ConsultaConta;        // :CODIGO_EMPENHO, :CODIGO_EMPRESA, :CODIGO_OBJETO_CUSTO
extern const char* const EmpenhoCustoUnificado;  // :CODIGO_EMPENHO, :CODIGO_EMPRESA
extern const char* const EmpenhoCusto;           // :CODIGO_EMPENHO, :CODIGO_EMPRESA
extern const char* const PesquisaEmpenhoCustoUnificado; // :CODIGO_EMPRESA
extern const char* const PesquisaEmpenhoCusto;          // :CODIGO_EMPRESA
extern const char* const ObjetoCustoLinha;       // :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, :CODIGO_EMPRESA, ...
extern const char* const PesquisaObjetoCustoLinha;
extern const char* const ContaCustoAtiva;        // :CONTA, :CODIGO_EMPRESA
extern const char* const PesquisaContaCusto;     // :CODIGO_EMPRESA
extern const char* const PermissaoObjetoContaUnificado; // :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, :CODIGO_EMPRESA
extern const char* const EmpenhoDespesa;         // :CODIGO_EMPENHO
extern const char* const ContaCustoLinha;        // :CONTA, :CODIGO_EMPRESA
extern const char* const PesquisaTabelaRateio;
extern const char* const IncluirNotaEntradaCusto; // :p_id_tabela_rateio, :p_sequencial_nota_entrada

std::span<const sql::Comando> comandos();

} // namespace brexa::invoices::sqlcusto
