/*
 * Holds the SQL text of the invoice's cost distribution as named constants, assembled from four
 * macros that share fragments: the company filter, the unified chart of commitments whose code is
 * an account number, the commitment chart reached through the clerk's cost objects, and the
 * cost-object filter of a line. Each macro is spliced into several statements by literal
 * concatenation and undefined once the constants are built, so none reaches other files.
 * comandos() then lists every constant under its own identifier as an sql::Comando. Every
 * parameter is cast inside the text, so the statement, not the bound value, fixes its type.
 */
#include "DistribuicaoCustoSql.h"

namespace brexa::invoices::sqlcusto {

// An account of the invoice's company or of a company the invoice's company is a branch of.
#define BREXA_CUSTO_EMPRESA(cc)                                                                               \
    "(" cc ".CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS NUMERIC)\n"                                             \
    "        OR " cc ".CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM BREXA_FIS.FILIAL FI\n"                \
    "                                 WHERE FI.CODIGO_EMPRESA_FILIAL = CAST(:CODIGO_EMPRESA AS NUMERIC)))"

// Lines of the invoice whose commitment also stands in the item cost objects of the invoice.
const char* const Q_validaAlteracaoDistribuicao = R"SQL(SELECT /*PRG #1754*/ C.ID_NOTA_ENTRADA_CUSTO
  FROM BREXA_MAT.NOTA_ENTRADA_CUSTO C
 WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND C.CODIGO_EMPENHO = CAST(:CODIGO_EMPENHO AS VARCHAR)
   AND EXISTS (SELECT 1 FROM BREXA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
                WHERE O.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA
                  AND O.CODIGO_EMPENHO = C.CODIGO_EMPENHO))SQL";

// The account a commitment proposes: its own, else the one of its link to the company and cost
// object, and the account whose number is the commitment's code.
const char* const Q_ConsultaConta = R"SQL(SELECT /*PRG #1754*/ X.CONTA, X.CODIGO_CONTA_CONTABIL, X.DESCRICAO
  FROM (SELECT CC.CONTA, CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO
          FROM BREXA_GER.EMPENHO E
          JOIN BREXA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = E.CODIGO_CONTA_CONTABIL
         WHERE E.CODIGO_EMPENHO = CAST(:CODIGO_EMPENHO AS VARCHAR)
        UNION
        SELECT CC.CONTA, CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO
          FROM BREXA_GER.EMPENHO E
          JOIN BREXA_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO
          JOIN BREXA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = EC.CODIGO_CONTA_CONTABIL
         WHERE E.CODIGO_EMPENHO = CAST(:CODIGO_EMPENHO AS VARCHAR)
           AND E.CODIGO_CONTA_CONTABIL IS NULL
           AND EC.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS NUMERIC)
           AND EC.CODIGO_OBJETO_CUSTO = CAST(:CODIGO_OBJETO_CUSTO AS NUMERIC)
        UNION
        SELECT CC.CONTA, CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO
          FROM BREXA_FIS.CONTA_CONTABIL CC
         WHERE CC.CONTA = CAST(:CODIGO_EMPENHO AS VARCHAR)) X
 ORDER BY X.CODIGO_CONTA_CONTABIL)SQL";

// Unified chart: active financial expense commitments whose account is a last-level account of
// the company.
#define BREXA_EMPENHO_UNIFICADO                                                                              \
    "SELECT DISTINCT P.DESCRICAO \"Descrição\", P.CODIGO_EMPENHO \"Conta Contábil\"\n"                       \
    "  FROM BREXA_GER.EMPENHO P\n"                                                                            \
    "  LEFT JOIN BREXA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = P.CODIGO_GRUPO_EMPENHO\n"             \
    "  JOIN BREXA_FIS.CONTA_CONTABIL CC ON CC.CONTA = P.CODIGO_EMPENHO\n"                                     \
    " WHERE G.TIPO IN ('D', 'I')\n"                                                                           \
    "   AND P.ATIVO = 1\n"                                                                                    \
    "   AND P.TIPO_EMPENHO_FINANCEIRO = 1\n"                                                                  \
    "   AND " BREXA_CUSTO_EMPRESA("CC") "\n"                                                                  \
    "   AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"

// Commitment chart: active financial expense commitments linked to the company through a cost
// object permitted to the clerk.
#define BREXA_EMPENHO_CUSTO                                                                                  \
    "SELECT DISTINCT P.DESCRICAO \"Descrição\", P.CODIGO_EMPENHO \"Código Empenho\"\n"                       \
    "  FROM BREXA_GER.OBJETO_CUSTO_FUNCIONARIO O\n"                                                           \
    "  JOIN BREXA_GER.EMPENHO_CONTA E ON E.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"                     \
    "  JOIN BREXA_GER.EMPENHO P ON P.CODIGO_EMPENHO = E.CODIGO_EMPENHO\n"                                     \
    "  JOIN BREXA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = P.CODIGO_GRUPO_EMPENHO\n"                   \
    " WHERE E.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS NUMERIC)\n"                                            \
    "   AND G.TIPO IN ('D', 'I')\n"                                                                           \
    "   AND O.USERNAME = TRIM(UPPER(SESSION_USER))\n"                                                         \
    "   AND P.ATIVO = 1\n"                                                                                    \
    "   AND P.TIPO_EMPENHO_FINANCEIRO = 1"

// Unified chart for one code: active financial commitments (ATIVO and TIPO_EMPENHO_FINANCEIRO
// equal 1) whose group type is D or I, joined to an account whose CONTA equals the commitment's
// code. Because the WHERE tests G.TIPO, a commitment without a group drops out despite the LEFT
// JOIN. The company filter accepts the account's company when it equals :CODIGO_EMPRESA, or when
// FILIAL has a row pairing it with :CODIGO_EMPRESA as the branch. For example, with the invoice
// company 7 and a FILIAL row (2, 7), the accounts of 2 and 7 both pass. The account must also have
// no children according to POSSUI_FILHOS.
const char* const EmpenhoCustoUnificado =
    BREXA_EMPENHO_UNIFICADO "\n   AND P.CODIGO_EMPENHO = CAST(:CODIGO_EMPENHO AS VARCHAR)";
// Commitment chart for one code: the commitment must be linked through EMPENHO_CONTA to
// :CODIGO_EMPRESA and to a cost object granted to the session user. DISTINCT collapses the
// duplicates that several granted cost objects would give. Its second column heading differs from
// the unified chart's.
const char* const EmpenhoCusto = BREXA_EMPENHO_CUSTO "\n   AND P.CODIGO_EMPENHO = CAST(:CODIGO_EMPENHO AS VARCHAR)";
// Search form of the unified chart, with no code filter. Only :CODIGO_EMPRESA is bound.
const char* const PesquisaEmpenhoCustoUnificado = BREXA_EMPENHO_UNIFICADO;
// Search form of the commitment chart. It lists every commitment the clerk may reach for the
// company.
const char* const PesquisaEmpenhoCusto = BREXA_EMPENHO_CUSTO;

// Cost objects permitted to the clerk; in the commitment chart (:UNIFICADO 0) linked to the
// line's commitment and the company, in the unified chart with several cost objects on the
// account (:LIGA_CONTA 1) one of the account's.
#define BREXA_OBJETO_CUSTO_LINHA                                                                             \
    "  FROM BREXA_GER.OBJETO_CUSTO O\n"                                                                       \
    "  JOIN BREXA_GER.OBJETO_CUSTO_FUNCIONARIO F ON F.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"          \
    " WHERE F.USERNAME = TRIM(UPPER(SESSION_USER))\n"                                                         \
    "   AND (CAST(:UNIFICADO AS INTEGER) <> 0\n"                                                              \
    "        OR EXISTS (SELECT 1 FROM BREXA_GER.EMPENHO_CONTA EC\n"                                           \
    "                    WHERE EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"                              \
    "                      AND EC.CODIGO_EMPENHO = CAST(:CODIGO_EMPENHO AS VARCHAR)\n"                        \
    "                      AND EC.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS NUMERIC)))\n"                      \
    "   AND (CAST(:LIGA_CONTA AS INTEGER) = 0\n"                                                              \
    "        OR EXISTS (SELECT 1 FROM BREXA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"                             \
    "                     JOIN BREXA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL\n" \
    "                    WHERE CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"                              \
    "                      AND CO.CODIGO_CONTA_CONTABIL = CAST(:CODIGO_CONTA_CONTABIL AS NUMERIC)\n"          \
    "                      AND CC.CONTA = CAST(:CODIGO_EMPENHO AS VARCHAR)))"

// Both switches of the shared filter are plain integers. A nonzero :UNIFICADO drops the
// requirement that the cost object be linked to the line's commitment and company. A :LIGA_CONTA
// of 0 drops the requirement that it belong to the account :CODIGO_CONTA_CONTABIL numbered
// :CODIGO_EMPENHO. For example, UNIFICADO 1 with LIGA_CONTA 0 accepts any granted cost object with
// that code. Inactive objects are also returned, with ATIVO, so the caller can tell them apart.
const char* const ObjetoCustoLinha = "SELECT /*PRG #1754*/ O.DESCRICAO, O.CODIGO_OBJETO_CUSTO, O.ATIVO\n" BREXA_OBJETO_CUSTO_LINHA
                                     "\n   AND O.CODIGO_OBJETO_CUSTO = CAST(:CODIGO_OBJETO_CUSTO AS NUMERIC)";
// Search form of the same filter. It keeps only active cost objects and renames the columns for
// display, with no code filter.
const char* const PesquisaObjetoCustoLinha =
    "SELECT /*PRG #1754*/ O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"\n" BREXA_OBJETO_CUSTO_LINHA
    "\n   AND O.ATIVO = 1";

// An active last-level account of the company by its number.
const char* const ContaCustoAtiva = "SELECT /*PRG #1754*/ CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO\n"
                                    "  FROM BREXA_FIS.CONTA_CONTABIL CC\n"
                                    " WHERE CC.CONTA = CAST(:CONTA AS VARCHAR)\n"
                                    "   AND CC.ATIVA = 1\n"
                                    "   AND " BREXA_CUSTO_EMPRESA("CC") "\n"
                                    "   AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
                                    " ORDER BY CC.CODIGO_CONTA_CONTABIL";

// Active leaf accounts of the company or of the company it is a branch of, ordered by
// classification for the lookup. ContaCustoAtiva applies the same conditions to one CONTA, ordered
// by account code.
const char* const PesquisaContaCusto =
    "SELECT /*PRG #1754*/ CC.CONTA \"Conta\", CC.CLASSIFICACAO \"Classificação\", CC.DESCRICAO \"Descrição\"\n"
    "  FROM BREXA_FIS.CONTA_CONTABIL CC\n"
    " WHERE CC.ATIVA = 1\n"
    "   AND " BREXA_CUSTO_EMPRESA("CC") "\n"
    "   AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
    " ORDER BY CC.CLASSIFICACAO";

// Unified chart: an active cost object permitted to the clerk, with any account it belongs to
// being a last-level account of the company whose commitment is none or the line's.
const char* const PermissaoObjetoContaUnificado =
    "SELECT /*PRG #1754*/ 1 EXISTE\n"
    "  FROM BREXA_GER.OBJETO_CUSTO O\n"
    "  JOIN BREXA_GER.OBJETO_CUSTO_FUNCIONARIO F ON F.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
    "  LEFT JOIN BREXA_FIS.CONTA_CONTABIL_OBJETO_CUSTO E ON E.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
    "  LEFT JOIN BREXA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = E.CODIGO_CONTA_CONTABIL\n"
    "  LEFT JOIN BREXA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = CC.CONTA\n"
    " WHERE F.USERNAME = TRIM(UPPER(SESSION_USER))\n"
    "   AND O.ATIVO = 1\n"
    "   AND O.CODIGO_OBJETO_CUSTO = CAST(:CODIGO_OBJETO_CUSTO AS NUMERIC)\n"
    "   AND (EM.CODIGO_EMPENHO IS NULL OR EM.CODIGO_EMPENHO = CAST(:CODIGO_EMPENHO AS VARCHAR))\n"
    "   AND (CC.CODIGO_CONTA_CONTABIL IS NULL\n"
    "        OR (" BREXA_CUSTO_EMPRESA("CC") "\n"
    "            AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0))\n"
    " LIMIT 1";

// The commitment's group is of expenses ('D') or non-operating ('I').
const char* const EmpenhoDespesa = R"SQL(SELECT /*PRG #1754*/ 1 EXISTE
  FROM BREXA_GER.EMPENHO P
  JOIN BREXA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = P.CODIGO_GRUPO_EMPENHO
 WHERE P.CODIGO_EMPENHO = CAST(:CODIGO_EMPENHO AS VARCHAR)
   AND G.TIPO IN ('D', 'I'))SQL";

// The account of the line's number, of the company, whether it has children.
const char* const ContaCustoLinha =
    "SELECT /*PRG #1754*/ CC.CODIGO_CONTA_CONTABIL, PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) "
    "POSSUI_FILHOS\n"
    "  FROM BREXA_FIS.CONTA_CONTABIL CC\n"
    " WHERE CC.CONTA = CAST(:CONTA AS VARCHAR)\n"
    "   AND " BREXA_CUSTO_EMPRESA("CC") "\n"
    " ORDER BY CC.CODIGO_CONTA_CONTABIL";

// Every allocation table, with no filter and no ORDER BY, so the row order is the database's.
const char* const PesquisaTabelaRateio =
    R"SQL(SELECT /*PRG #1754*/ T.ID_TABELA_RATEIO "Tabela", T.DESCRICAO "Descrição" FROM BREXA_GER.TABELA_RATEIO T)SQL";

// A procedure call with lower-case parameter names: the allocation table's id and the invoice's
// sequential.
const char* const IncluirNotaEntradaCusto =
    "CALL pkg_tabela_rateio_item.incluir_nota_entrada_custo(:p_id_tabela_rateio, :p_sequencial_nota_entrada)";

#undef BREXA_CUSTO_EMPRESA
#undef BREXA_EMPENHO_UNIFICADO
#undef BREXA_EMPENHO_CUSTO
#undef BREXA_OBJETO_CUSTO_LINHA

// The stringized identifier becomes each entry's name, so renaming a constant also renames what a
// lookup by name finds.
#define BREXA_CUSTO(n) sql::Comando{#n, n}

// The static array is built on the first call, with thread-safe initialization as C++ guarantees
// for function-local statics. Later calls return a view of the same array.
std::span<const sql::Comando> comandos() {
    // There are 15 entries, one per constant above. A new constant is absent from the list until
    // it gets an entry here.
    static const sql::Comando lista[] = {
        BREXA_CUSTO(Q_validaAlteracaoDistribuicao),
        BREXA_CUSTO(Q_ConsultaConta),
        BREXA_CUSTO(EmpenhoCustoUnificado),
        BREXA_CUSTO(EmpenhoCusto),
        BREXA_CUSTO(PesquisaEmpenhoCustoUnificado),
        BREXA_CUSTO(PesquisaEmpenhoCusto),
        BREXA_CUSTO(ObjetoCustoLinha),
        BREXA_CUSTO(PesquisaObjetoCustoLinha),
        BREXA_CUSTO(ContaCustoAtiva),
        BREXA_CUSTO(PesquisaContaCusto),
        BREXA_CUSTO(PermissaoObjetoContaUnificado),
        BREXA_CUSTO(EmpenhoDespesa),
        BREXA_CUSTO(ContaCustoLinha),
        BREXA_CUSTO(PesquisaTabelaRateio),
        BREXA_CUSTO(IncluirNotaEntradaCusto),
    };
    // The span takes the array's size from its type, so it always covers every entry.
    return lista;
}

#undef BREXA_CUSTO

} // namespace brexa::invoices::sqlcusto
