#pragma once
// The statements of the tax-line, other-tax and freight-link editors. Parameters are :NAME; every
// value is bound.
#include "NotasEntradaSql.h"

#include <span>

namespace brexa::invoices::sqleditores {

extern const char* const Ins_Grid_Tributacao;     // a typed tax line ("&Novo" of the tax-line editor)
extern const char* const Upd_Frete_Nota_Modify;   // the link's two invoices by its old key
extern const char* const TipoImpostoLinha;        // :CODIGO_TIPO_IMPOSTO, :CATEGORIA
extern const char* const PesquisaTipoImposto;     // :CODIGO_PAIS, :CATEGORIA
extern const char* const PesquisaNaturezaItens;   // :SEQUENCIAL_NOTA_ENTRADA
extern const char* const NaturezaDosItens;        // :CODIGO_NATUREZA_OPERACAO, :SEQUENCIAL_NOTA_ENTRADA
extern const char* const RetencaoDoImposto;       // :CODIGO_RETENCAO, :CODIGO_TIPO_IMPOSTO
extern const char* const PesquisaRetencao;        // :CODIGO_TIPO_IMPOSTO
extern const char* const PesquisaFornecedor;
extern const char* const NotaDoFrete;             // :NOTA_ENTRADA, :CODIGO_FORNECEDOR, :CODIGO_EMPRESA

std::span<const sql::Comando> comandos();

} // namespace brexa::invoices::sqleditores
