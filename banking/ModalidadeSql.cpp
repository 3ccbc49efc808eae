/*
 * Builds SQL text for the payment-modality screens: two fixed lookup lists rendered as SELECT ...
 * FROM dual rows joined by UNION ALL, and named query constants with bind parameters. literal
 * turns each stored string into a quoted SQL literal, so the lists need no table. Q_SaldoTitulo
 * returns the title's value updated to the current date beside the sum of its other modalities,
 * leaving out the current one and those whose electronic payment item has return O or R, with 0
 * when none remain. Comandos exposes the query constants as name-and-text pairs through a static
 * array.
 */
#include "ModalidadeSql.h"

#include <QStringList>

namespace brexa::banking::sql {

namespace {

// One row of the lookup list: a numeric code, its description as UTF-8 text, and a one-character
// type that becomes both a column and the sort key.
struct CodigoGps {
    int codigo;
    const char* descricao;
    // Emitted as a quoted one-character string, so the type column is text, not a number.
    char tipo;
};

// The INSS GPS payment codes with their descriptions, by the identifier type each asks for.
const CodigoGps kCodigosGps[] = {
    {1201, "Contribuinte Individual - Débito/Parcelamento - DEBCAD", '1'},
    {3204, "Débito/Parcelamento de Contribuição Previdenciária - DEBCAD", '1'},
    {4006, "Pagamento de Débito - DEBCAD", '1'},
    {6440, "Pagamento de Parcelamento - DEBCAD", '1'},
    {6009, "Débito de Órgão Público - Referência", '2'},
    {6106, "Débito de Órgão Público - Parcelamento - Referência", '2'},
    {6203, "Débito de Órgão Público - Retenção FPM - Referência", '2'},
    {6300, "Débito de Órgão Público - Retenção FPE - Referência", '2'},
    {8001, "Financiamento de Débito - Referência", '2'},
    {8109, "Parcelamento de Débito - Referência", '2'},
    {8133, "Parcelamento Especial - Referência", '2'},
    {8141, "Parcelamento Excepcional - Referência", '2'},
    {8150, "Parcelamento Simplificado - Referência", '2'},
    {8168, "Parcelamento de Débito de Órgão Público - Referência", '2'},
    {8176, "Parcelamento de Débito de Clube de Futebol - Referência", '2'},
    {8206, "Parcelamento de Débito - Programa de Recuperação Fiscal - Referência", '2'},
    {8257, "Parcelamento de Débito - Lei nº 11.941/2009 - Referência", '2'},
    {2003, "Simples - CNPJ", '3'},
    {2011, "Simples - Recolhimento em Reclamatória Trabalhista - CNPJ", '3'},
    {2020, "Simples - Recolhimento exclusivo para Outras Entidades - CNPJ", '3'},
    {2100, "Empresas em Geral CNPJ", '3'},
    {2119, "Empresas em Geral - Recolhimento exclusivo para Outras Entidades (SESC, SESI, SENAI, etc.) - CNPJ", '3'},
    {2305, "Entidades Filantrópicas com Isenção Total ou Parcial - CNPJ", '3'},
    {2402, "Órgãos do Poder Público - CNPJ", '3'},
    {2437, "Órgãos do Poder Público - Recolhimento sobre aquisição de produto rural do produtor rural pessoa física - CNPJ", '3'},
    {2445, "Órgãos do Poder Público - Recolhimento sobre contratação de transportador rodoviário autônomo - CNPJ", '3'},
    {2500, "Recolhimento sobre Receita Bruta de Espetáculos Desportivos e Contrato de Patrocínio - CNPJ", '3'},
    {2607, "Recolhimento sobre Comercialização de Produto Rural - CNPJ", '3'},
    {2615, "Recolhimento sobre Comercialização de Produto Rural - Recolhimento exclusivo para o SENAR - CNPJ", '3'},
    {2631, "Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ", '3'},
    {2640, "Contribuição retida sobre a NF/Fatura da Prestadora de Serviço - CNPJ (uso exclusivo do Órgão do Poder Público)", '3'},
    {2909, "Reclamatória Trabalhista - CNPJ", '3'},
    {2917, "Reclamatória Trabalhista - Recolhimento exclusivo para Outras Entidades - CNPJ", '3'},
    {3000, "ACAL - CNPJ", '3'},
    {4103, "Pagamento de Débito - CNPJ", '3'},
    {4316, "Pagamento de Débito - Parcelamento - CNPJ", '3'},
    {5037, "Parcelamento de Débito do Simples Nacional - CNPJ", '3'},
    {5045, "Parcelamento de Débito - Microempresa e Empresa de Pequeno Porte - CNPJ", '3'},
    {5053, "Parcelamento de Débito - Órgão Público - CNPJ", '3'},
    {5061, "Parcelamento de Débito - Entidade Filantrópica - CNPJ", '3'},
    {5088, "Parcelamento de Débito - Clube de Futebol - CNPJ", '3'},
    {5096, "Parcelamento de Débito - Produção Rural - CNPJ", '3'},
    {5100, "Parcelamento de Débito - Reclamatória Trabalhista - CNPJ", '3'},
    {5118, "Parcelamento de Débito - Outras Entidades - CNPJ", '3'},
    {5126, "Parcelamento de Débito - Retenção sobre NF/Fatura - CNPJ", '3'},
    {5134, "Parcelamento de Débito - Empresas em Geral - CNPJ", '3'},
    {6408, "Pagamento de Parcelamento - CNPJ", '3'},
    {2208, "Empresas em Geral - CEI", '6'},
    {2216, "Empresas em Geral - Recolhimento exclusivo para Outras Entidades (SESC, SESI, SENAI, etc.) - CEI", '6'},
    {2321, "Entidades Filantrópicas com Isenção Total ou Parcial - CEI", '6'},
    {2429, "Órgãos do Poder Público - CEI", '6'},
    {2658, "Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço - CEI", '6'},
    {2682, "Contribuição retida sobre a NF/Fatura da Prestadora de Serviço - CEI (uso exclusivo do Órgão do Poder Público)", '6'},
    {2704, "Recolhimento sobre Comercialização de Produto Rural - CEI", '6'},
    {2712, "Recolhimento sobre Comercialização de Produto Rural - Recolhimento exclusivo para o SENAR - CEI", '6'},
    {2801, "Reclamatória Trabalhista - CEI", '6'},
    {2810, "Reclamatória Trabalhista - Recolhimento exclusivo para Outras Entidades - CEI", '6'},
    {3107, "ACAL - CEI", '6'},
    {6432, "Pagamento de Parcelamento - CEI", '6'},
    {1007, "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
    {1104, "Contribuinte Individual - Recolhimento Trimestral - NIT/PIS/PASEP", '7'},
    {1120, "Contribuinte Individual - Recolhimento Mensal - Com dedução de 45% (Lei nº 9.876/99) - NIT/PIS/PASEP", '7'},
    {1147, "Contribuinte Individual - Recolhimento Trimestral - Com dedução de 45% (Lei nº 9.876/99) - NIT/PIS/PASEP", '7'},
    {1406, "Segurado Facultativo - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
    {1457, "Segurado Facultativo - Recolhimento Trimestral - NIT/PIS/PASEP", '7'},
    {1503, "Segurado Especial - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
    {1554, "Segurado Especial - Recolhimento Trimestral - NIT/PIS/PASEP", '7'},
    {1600, "Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
    {1651, "Empregado Doméstico - Recolhimento Trimestral - NIT/PIS/PASEP", '7'},
    {1708, "Reclamatória Trabalhista - NIT/PIS/PASEP", '7'},
    {6467, "Pagamento de Parcelamento - NIT/PIS/PASEP", '7'},
    {6459, "Pagamento de Parcelamento - NB", '8'},
    {9008, "Devolução de Benefício - NB", '8'},
    {9016, "Devolução de Benefício - Complemento - NB", '8'},
    {4200, "Pagamento de Débito - Número do Título de Cobrança", '9'},
    {4308, "Pagamento de Débito - Parcelamento - Número do Título de Cobrança", '9'},
};
// Compilation fails if entries are added or removed without updating this count.
static_assert(std::size(kCodigosGps) == 76);

// Doubles every single quote and wraps the result in quotes, the SQL escape for string literals.
// Example: D'Água becomes 'D''Água'.
QString literal(const QString& texto) {
    // A copy is needed because QString::replace modifies in place and the argument is const.
    QString t = texto;
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

// Returns only the text; the caller runs it.
QString TipoDocUnb() {
    QStringList linhas;
    bool primeira = true;
    // Entries come out in table order, and only the first SELECT carries the leading query
    // comment.
    for (const CodigoGps& c : kCodigosGps) {
        // Example: the entry 1201 yields SELECT 1201 "Código", its quoted description "Descrição",
        // '1' "Tipo documento" FROM dual, with the code left as a numeric literal.
        linhas << (primeira ? QStringLiteral("SELECT /*PRG #6018 */ ") : QStringLiteral("SELECT ")) +
                      QString::number(c.codigo) + QStringLiteral(" \"Código\", ") +
                      literal(QString::fromUtf8(c.descricao)) + QStringLiteral(" \"Descrição\", ") +
                      literal(QString(QLatin1Char(c.tipo))) + QStringLiteral(" \"Tipo documento\" FROM dual");
        primeira = false;
    }
    // The trailing ORDER BY applies to the whole UNION ALL and groups rows by type; within one
    // type the order is left to the database.
    return linhas.join(QStringLiteral("\nUNION ALL\n")) + QStringLiteral("\nORDER BY \"Tipo documento\"");
}

QString FilialCitiBank() {
    // Codes are strings so their leading zeros survive: "001" becomes the literal '001', not the
    // number 1.
    static const char* const filiais[][2] = {
        {"001", "SÃO PAULO"},   {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},      {"006", "RECIFE"},
        {"007", "SALVADOR"},    {"008", "BRASILIA"},       {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},
        {"011", "PORTO ALEGRE"}, {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"}};
    QStringList linhas;
    bool primeira = true;
    // Descriptions are decoded as UTF-8 because some contain accented letters.
    for (const auto& f : filiais) {
        linhas << (primeira ? QStringLiteral("SELECT /*PRG #6018 */ ") : QStringLiteral("SELECT ")) +
                      literal(QString::fromLatin1(f[0])) + QStringLiteral(" \"Código\", ") +
                      literal(QString::fromUtf8(f[1])) + QStringLiteral(" \"Filial\" FROM dual");
        primeira = false;
    }
    // There is no ORDER BY here, so SQL does not guarantee that rows come back in array order.
    return linhas.join(QStringLiteral("\nUNION ALL\n"));
}

// Returns cgc, razao_social and tipo_pessoa for the company bound to :codigo_empresa.
const char* const Q_EmpresaLocal =
    "SELECT /*PRG #6018 */ cgc, razao_social, tipo_pessoa FROM BREXA_FIS.empresa WHERE codigo_empresa = :codigo_empresa";

// Same text as the query ConfiguraLeitorCodBar runs inline, where :estacao is bound to the
// upper-cased station name.
const char* const Q_ParametroPerifericos = "SELECT /*PRG #6018 */ * FROM brexa_pcp.parametro_balanca\n"
                                           " WHERE codigo_empresa = :codigo_empresa\n"
                                           "   AND estacao        = :estacao";

// Modalities of one bank, sorted by description for display.
const char* const Q_ModalidadePagFor =
    "SELECT /*PRG #6018 */ modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao\n"
    "  FROM BREXA_FIN.v_descricao_modalidade_pagto\n"
    " WHERE codigo_banco = :codigo_banco\n"
    " ORDER BY descricao_modalidade";
// This and the next two lookups share one shape (code, description, codigo_banco), each filtered
// by :codigo_banco.
const char* const Q_FinalidadeDocPagto = "SELECT /*PRG #6018 */ finalidade_doc, descricao_finalidade_doc, codigo_banco\n"
                                         "  FROM BREXA_FIN.v_finalidade_doc_pagto\n"
                                         " WHERE codigo_banco = :codigo_banco";
const char* const Q_CompTipoServicoPagto =
    "SELECT /*PRG #6018 */ comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco\n"
    "  FROM BREXA_FIN.v_comp_tipo_servico_pagto\n"
    " WHERE codigo_banco = :codigo_banco";
const char* const Q_FinalidadeTedPagto = "SELECT /*PRG #6018 */ finalidade_ted, descricao_finalidade_ted, codigo_banco\n"
                                         "  FROM BREXA_FIN.v_finalidade_ted_pagto\n"
                                         " WHERE codigo_banco = :codigo_banco";

// FOR UPDATE locks the title's row until the surrounding transaction ends, so another session
// running the same lock waits; no row comes back if the sequence does not exist.
const char* const Q_TravaTitulo = "SELECT /*PRG #6018 */ T.SEQUENCIAL_TITULO_PAGAR FROM BREXA_FIN.TITULO_PAGAR T\n"
                                  " WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR FOR UPDATE";

// Rejected and paid instructions no longer take from what is due.
const char* const Q_SaldoTitulo = R"SQL(SELECT /*PRG #6018 */
       PKG_TITULO_PAGAR.VALOR_ATUALIZADO(CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric), CAST(BREXA.SYSDATE() AS date))
         VALOR_TITULO,
       (SELECT COALESCE(SUM(M.VALOR), 0) FROM BREXA_FIN.TITULO_PAGAR_MODALIDADE M
         WHERE M.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric)
           AND M.ID_TITULO_PAGAR_MODALIDADE <> CAST(:ID_TITULO_PAGAR_MODALIDADE AS numeric)
           AND NOT EXISTS (SELECT 1 FROM BREXA_FIN.ITEM_PAGAMENTO_ELETRONICO I
                            WHERE I.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE
                              AND I.RETORNO IN ('O', 'R'))) VALOR_OUTRAS
  FROM DUAL)SQL";

// Stringizes the identifier, so each entry pairs the constant's own name with its text:
// BREXA_COMANDO(Q_TravaTitulo) becomes Comando{"Q_TravaTitulo", Q_TravaTitulo}.
#define BREXA_COMANDO(n) Comando{#n, n}
// quantos must point to writable storage and receives the entry count, 8; the returned array is
// static, so the pointer stays valid for the program's life and must not be freed.
const Comando* Comandos(int* quantos) {
    // The order here is the order callers see, and a new query constant is reachable through this
    // list only if it is added here.
    static const Comando c[] = {BREXA_COMANDO(Q_EmpresaLocal),       BREXA_COMANDO(Q_ParametroPerifericos),
                                BREXA_COMANDO(Q_ModalidadePagFor),   BREXA_COMANDO(Q_FinalidadeDocPagto),
                                BREXA_COMANDO(Q_CompTipoServicoPagto), BREXA_COMANDO(Q_FinalidadeTedPagto),
                                BREXA_COMANDO(Q_TravaTitulo),        BREXA_COMANDO(Q_SaldoTitulo)};
    *quantos = int(std::size(c));
    return c;
}
#undef BREXA_COMANDO

} // namespace brexa::banking::sql
