/*
 * Builds, once per process, a fixed table of radio-group descriptions for the payment-instruction
 * editor, and answers lookups into it. Each record ties a group's object name to the column it
 * writes, the page holding it, a caption and the value/caption pairs it offers. monta fills the
 * table through a small add helper from shared item lists, and many groups on different pages
 * reuse the same list. Vocabularios keeps the result in a function-local static,
 * VocabularioDoGrupo scans it by name, and LegendaVocabulario turns a stored caption into the
 * clerk's language. Every caption is marked with the "VocabulariosModalidade" context, and
 * LegendaVocabulario translates with that same context.
 */
#include "VocabulariosModalidade.h"

#include <QCoreApplication>

namespace brexa::banking {

namespace {

using Itens = std::vector<ItemVocabulario>;

// QT_TRANSLATE_NOOP only marks the literal for translation extraction and yields it unchanged, so
// each legenda holds the source text. The context string must stay identical to the one in
// LegendaVocabulario, or lookups find no translation. Each brace pair fills ItemVocabulario as
// {valor, legenda}.
const Itens kTipoPessoa{{"F", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Física")}, {"J", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Jurídica")}};
// The values are the bare digits "1" and "2". The number shown to the clerk lives only in the
// caption text.
const Itens kTipoContaCorrentePoupanca{{"1", QT_TRANSLATE_NOOP("VocabulariosModalidade", "1 - Conta Corrente")}, {"2", QT_TRANSLATE_NOOP("VocabulariosModalidade", "2 - Poupança")}};
// Two-digit codes. Going by the captions, 01 to 03 are the individual forms and 11 to 13 the joint
// forms of the same three account kinds.
const Itens kTipoContaDoc{{"01", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Conta Corrente Individual")},
                          {"02", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Conta Poupança Individual")},
                          {"03", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Cota Depósito judicial/Dep. consignação Individual")},
                          {"11", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Conta Corrente Conjunta")},
                          {"12", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Conta Poupança Conjunta")},
                          {"13", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Conta depósito judicial/Dep. consignação conjunta")}};
// Same captions as kTipoContaCorrentePoupanca, but the group using it writes "CC" or "PP" to
// TIPO_CONTA instead of "1" or "2". Swapping the two lists would store codes of the wrong shape.
const Itens kTipoContaSantander{{"CC", QT_TRANSLATE_NOOP("VocabulariosModalidade", "1 - Conta Corrente")}, {"PP", QT_TRANSLATE_NOOP("VocabulariosModalidade", "2 - Poupança")}};
// Shared by the four PIX account-type groups in monta, so editing it changes all four pages at
// once.
const Itens kTipoContaPix{{"01", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Conta Corrente")}, {"02", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Conta Pagamento")}, {"03", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Conta Poupança")}};
const Itens kTipoDocumento{{"01", QT_TRANSLATE_NOOP("VocabulariosModalidade", "01- Nota Fiscal / Fatura")},
                           {"02", QT_TRANSLATE_NOOP("VocabulariosModalidade", "02 - Fatura")},
                           {"03", QT_TRANSLATE_NOOP("VocabulariosModalidade", "03 - Nota Fiscal")},
                           {"04", QT_TRANSLATE_NOOP("VocabulariosModalidade", "04 - Duplicata")},
                           {"05", QT_TRANSLATE_NOOP("VocabulariosModalidade", "05 - Outros")}};
// Stored in the CAMPO_LIVRE column by AdrockRadioGroup2, not in a column of its own.
const Itens kTipoDocTed{{"C", QT_TRANSLATE_NOOP("VocabulariosModalidade", "C (Outra Titularidade)")}, {"D", QT_TRANSLATE_NOOP("VocabulariosModalidade", "D (Mesma Titularidade)")}};
// The codes keep their leading zeros, e.g. "018". They stay intact because the groups using this
// list are added with numero false, so the values are written as text. Read as a number, "018"
// would become 18.
const Itens kCompensacao{{"700", QT_TRANSLATE_NOOP("VocabulariosModalidade", "DOC")}, {"018", QT_TRANSLATE_NOOP("VocabulariosModalidade", "TED")}};
// kCompensacao with the same two entries in the same order, plus "009" appended as a third choice.
const Itens kCompensacaoBanrisul{{"700", QT_TRANSLATE_NOOP("VocabulariosModalidade", "DOC")}, {"018", QT_TRANSLATE_NOOP("VocabulariosModalidade", "TED")}, {"009", QT_TRANSLATE_NOOP("VocabulariosModalidade", "PIX")}};
// Four choices. "888" is captioned as accepting either TED route, next to the two single-route
// codes "018" and "810".
const Itens kCompensacaoSantander{
    {"018", QT_TRANSLATE_NOOP("VocabulariosModalidade", "TED CIP")}, {"810", QT_TRANSLATE_NOOP("VocabulariosModalidade", "TED STR")}, {"700", QT_TRANSLATE_NOOP("VocabulariosModalidade", "DOC")}, {"888", QT_TRANSLATE_NOOP("VocabulariosModalidade", "TED CIP ou STR")}};
// Uses single-digit codes for DOC and TED instead of the three-digit codes in kCompensacao, so the
// two lists are not interchangeable.
const Itens kCompensacaoUnibanco{{"5", QT_TRANSLATE_NOOP("VocabulariosModalidade", "DOC")}, {"7", QT_TRANSLATE_NOOP("VocabulariosModalidade", "TED")}, {"8", QT_TRANSLATE_NOOP("VocabulariosModalidade", "TED Especial")}};
// kTipoChaveBanrisul below repeats these four entries and adds a fifth. A change here must be
// copied there by hand.
const Itens kTipoChave{{"01", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Telefone")}, {"02", QT_TRANSLATE_NOOP("VocabulariosModalidade", "E-mail")}, {"03", QT_TRANSLATE_NOOP("VocabulariosModalidade", "CPF/CNPJ")}, {"04", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Chave Aleatória")}};
const Itens kTipoChaveBanrisul{{"01", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Telefone")},
                               {"02", QT_TRANSLATE_NOOP("VocabulariosModalidade", "E-mail")},
                               {"03", QT_TRANSLATE_NOOP("VocabulariosModalidade", "CPF/CNPJ")},
                               {"04", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Chave Aleatória")},
                               {"05", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Dados Bancários")}};
// Shared by the two INDICATIVO_FORMA_PAGAMENTO groups in monta.
const Itens kFormaPagamento{{"01", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Débito em Conta Corrente")},
                            {"02", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Débito Empréstimo/Financiamento")},
                            {"03", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Débito Cartão de Crédito")}};
// There is no value "5", so the eight values run 1 to 4 and then 6 to 9. The groups using this
// list are added with numero true, so the chosen value is written as a number.
const Itens kContribuinte{{"1", QT_TRANSLATE_NOOP("VocabulariosModalidade", "CNPJ")}, {"2", QT_TRANSLATE_NOOP("VocabulariosModalidade", "CPF")}, {"3", QT_TRANSLATE_NOOP("VocabulariosModalidade", "NIT / PIS / PASEP")}, {"4", QT_TRANSLATE_NOOP("VocabulariosModalidade", "CEI")},
                          {"6", QT_TRANSLATE_NOOP("VocabulariosModalidade", "NB")},   {"7", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Nº do Título")}, {"8", QT_TRANSLATE_NOOP("VocabulariosModalidade", "DEBCAD")}, {"9", QT_TRANSLATE_NOOP("VocabulariosModalidade", "REFERÊNCIA")}};
// Same captions, order and other values as kContribuinte, but the codes for CNPJ and CPF are
// exchanged: here CNPJ writes 2 and CPF writes 1. The two loops in monta decide which pages get
// which list.
const Itens kContribuinteCpfUm{{"2", QT_TRANSLATE_NOOP("VocabulariosModalidade", "CNPJ")}, {"1", QT_TRANSLATE_NOOP("VocabulariosModalidade", "CPF")}, {"3", QT_TRANSLATE_NOOP("VocabulariosModalidade", "NIT / PIS / PASEP")}, {"4", QT_TRANSLATE_NOOP("VocabulariosModalidade", "CEI")},
                               {"6", QT_TRANSLATE_NOOP("VocabulariosModalidade", "NB")},   {"7", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Nº do Título")}, {"8", QT_TRANSLATE_NOOP("VocabulariosModalidade", "DEBCAD")}, {"9", QT_TRANSLATE_NOOP("VocabulariosModalidade", "REFERÊNCIA")}};
// Eight choices with values "1" to "8": two single-instalment options, then instalments 1 to 6.
const Itens kParcela{{"1", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Parcela Única com Desconto")},
                     {"2", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Parcela Única sem Desconto")},
                     {"3", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Parcela Nº 1")},
                     {"4", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Parcela Nº 2")},
                     {"5", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Parcela Nº 3")},
                     {"6", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Parcela Nº 4")},
                     {"7", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Parcela Nº 5")},
                     {"8", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Parcela Nº 6")}};
// The immediately invoked lambda copies kParcela and appends the extra "0" entry, so the result
// has nine items with "0" last even though it is the smallest value. This depends on kParcela
// being defined above: within one file, namespace-scope objects are initialized in order of
// definition, so the copy sees a filled vector.
const Itens kParcelaDpvat = [] {
    Itens i = kParcela;
    i.push_back({"0", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de DPVAT")});
    return i;
}();

// FINALIDADE_DOC per page.
const Itens kFinalidadeDocOutra{{"1", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Crédito em Conta Corrente")},
                                {"2", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Aluguel/Condomínios")},
                                {"3", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Duplicatas/Títulos")},
                                {"4", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Dividendos")},
                                {"5", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Mensalidades Escolares")},
                                {"6", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Salários")},
                                {"7", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Fornec/Honor.")},
                                {"8", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Operações de Câmbio/Fundos/Bolsa Valores")},
                                {"9", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Repasse Arrec./Pagto Tributos")},
                                {"10", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Transferência Internac. em Reais")},
                                {"11", QT_TRANSLATE_NOOP("VocabulariosModalidade", "DOC/TED para Poupança")},
                                {"12", QT_TRANSLATE_NOOP("VocabulariosModalidade", "DOC/TED para Depósito Judicial")},
                                {"13", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pensão Alimentícia")},
                                {"14", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Restituição de Imposto de Renda")},
                                {"99", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Outros")}};
// Offers only two of the purposes, "1" and "12". AdrockRadioGroup3 and AdrockRadioGroup4 stand on
// the same page and write the same FINALIDADE_DOC column, and differ only in which list they
// offer.
const Itens kFinalidadeDocMesma{{"1", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Crédito em Conta Corrente")}, {"12", QT_TRANSLATE_NOOP("VocabulariosModalidade", "DOC para Depósito Judicial")}};
// Two-digit zero-padded codes from "01" to "19", with 14 and 15 absent. Three groups use this
// list, and two of them carry the caption kTipoPagamento instead of kFinalidade.
const Itens kFinalidadeBradesco240{{"01", QT_TRANSLATE_NOOP("VocabulariosModalidade", " Crédito em Conta")},
                                   {"02", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Aluguel/Condomínio")},
                                   {"03", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Duplicata/Títulos")},
                                   {"04", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Dividendos")},
                                   {"05", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Mensalidade Escolar")},
                                   {"06", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Salários")},
                                   {"07", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento a Fornecedores")},
                                   {"08", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Operações de Câmbios/Fundos/Bolsa de Valores")},
                                   {"09", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Repasse de Arrecadação/Pagamento de Tributos")},
                                   {"10", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Transferência Internacional em Real")},
                                   {"11", QT_TRANSLATE_NOOP("VocabulariosModalidade", "DOC para Poupança")},
                                   {"12", QT_TRANSLATE_NOOP("VocabulariosModalidade", "DOC para Depósito Judicial")},
                                   {"13", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Outros")},
                                   {"16", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de bolsa auxílio")},
                                   {"17", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Remuneração à cooperado")},
                                   {"18", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de honorários")},
                                   {"19", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de prebenda (Remuneração a padres e sacerdotes)")}};
// The items are not in numeric order: "30" to "39" come after "95". Nothing here sorts a list, so
// each group shows its items in vector order.
const Itens kFinalidadeHSBC{{"10", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Dividendos")},
                            {"20", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Fornecedores")},
                            {"22", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Paramento de Tributos de Impostos")},
                            {"34", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Empréstimos")},
                            {"36", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Comissões")},
                            {"40", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Lojistas ")},
                            {"60", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Despesas Viajante em Trânsito")},
                            {"61", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pag. Adiantamento/Acerto despesa de Viagens")},
                            {"62", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Reembolso de Despesas")},
                            {"70", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Reembolso Autorizado")},
                            {"90", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Benefícios (Complementação Aposentaria/Pensão)")},
                            {"91", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Assistência Médica/Odontológica")},
                            {"92", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento PIS/PASEP")},
                            {"95", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento da Guia da Previdência Social")},
                            {"30", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Salário")},
                            {"31", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Adiantamento Salário")},
                            {"32", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Décimo Terceiro")},
                            {"33", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Férias")},
                            {"39", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Aposentadoria/Outras")}};
// "22" is listed last, after "98", and that is the order the group receives.
const Itens kFinalidadeBB{{"20", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Fornecedor")},
                          {"30", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Salários")},
                          {"50", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Sinistros Segurados")},
                          {"60", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Despesas Viajante em Trânsito")},
                          {"70", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Autorizado")},
                          {"75", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Credenciados")},
                          {"80", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagto Representantes/Vendedores Autorizados")},
                          {"90", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Benefícios")},
                          {"98", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Diversos")},
                          {"22", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Contas, Tributos e Impostos")}};
// Fourteen codes in ascending order. kFinalidadeSantander below has the same codes except "30".
const Itens kFinalidadeReal{{"03", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Bloqueto Eletrônico")},
                            {"10", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Dividendos")},
                            {"14", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Consulta de Tributos a pagar")},
                            {"20", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Fornecedor")},
                            {"22", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Contas, Tributos e Impostos")},
                            {"29", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Alegação do Sacado")},
                            {"30", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Salários")},
                            {"50", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Sinistros Segurados")},
                            {"60", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Despesas Viajante em Trânsito")},
                            {"70", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Autorizado")},
                            {"75", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Credenciados")},
                            {"80", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Representantes/Vendedores Autorizados")},
                            {"90", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Benefícios")},
                            {"98", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamentos Diversos")}};
// Shared by two groups on different pages, TabCreditoCCSantander and TabDupBancariaSantander.
const Itens kFinalidadeSantander{{"03", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Bloqueto Eletrônico")},
                                 {"10", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Dividendos")},
                                 {"14", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Consulta de Tributos a Pagar")},
                                 {"20", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Fornecedor")},
                                 {"22", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Contas, Tributos e Impostos")},
                                 {"29", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Alegação do Sacado")},
                                 {"50", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Sinistros Segurados")},
                                 {"60", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Despesas Viajante em Trânsito")},
                                 {"70", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Autorizado")},
                                 {"75", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Credenciados")},
                                 {"80", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Representantes/Vendedores ")},
                                 {"90", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Benefícios")},
                                 {"98", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamentos Diversos")}};
// Single-digit codes 1, 2, 3, 4, 7 and 8. Its values overlap nothing in the two-digit lists, so a
// stored value only makes sense together with the page that wrote it.
const Itens kFinalidadeUnibanco{{"1", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Salários")},   {"2", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Fornecedores")},
                                {"3", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Terceiros")}, {"4", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Seviços")},
                                {"7", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Ordem de Pagamento")},    {"8", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Cheque Administrativo")}};
// Used by both rgTipoServicoItau and rgTipoServicoPixItau, on a credit page and a PIX page.
const Itens kFinalidadeItau{{"10", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Dividendos")},
                            {"15", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Debêntures ")},
                            {"20", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Fornecedores")},
                            {"22", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Tributos")},
                            {"30", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Salários")},
                            {"40", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Fundos De Investimentos")},
                            {"50", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Sinistros De Seguros")},
                            {"60", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Despesas Viajante Em Trânsito")},
                            {"80", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Representantes Autorizados")},
                            {"90", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Benefícios")},
                            {"98", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Diversos")}};
// The common list for the seven groups added in the loop near the end of monta.
const Itens kFinalidadeLiquidacaoTributo{{"14", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Consulta de Tributos a pagar")},
                                         {"22", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Contas, Tributos e Impostos")},
                                         {"90", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Benefícios")},
                                         {"98", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamentos Diversos")}};
// Ordered 20, 98, 22. Used by the Dup pages of both TabDupBancariaItau and TabDupBancariaBradesco
// despite its name.
const Itens kFinalidadeLiquidacaoItau{
    {"20", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Fornecedores")}, {"98", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamentos Diversos")}, {"22", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Tributos")}};
// Used by TabTributoItau and TabTributoBradesco. Its "22" caption differs from the "22" caption in
// kFinalidadeLiquidacaoItau.
const Itens kFinalidadeTributoItau{
    {"22", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento de Tributos")}, {"90", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamento Benefícios")}, {"98", QT_TRANSLATE_NOOP("VocabulariosModalidade", "Pagamentos Diversos")}};

// Group captions are marked the same way as item captions and stored untranslated in titulo. They
// go through LegendaVocabulario for display.
const char* const kPessoa = QT_TRANSLATE_NOOP("VocabulariosModalidade", "Tipo Pessoa");
const char* const kConta = QT_TRANSLATE_NOOP("VocabulariosModalidade", "Tipo Conta");
const char* const kCamara = QT_TRANSLATE_NOOP("VocabulariosModalidade", "Câmara de Compensação");
const char* const kChave = QT_TRANSLATE_NOOP("VocabulariosModalidade", "Tipo Chave PIX");
const char* const kContrib = QT_TRANSLATE_NOOP("VocabulariosModalidade", "Tipo Contribuinte");
const char* const kParcelaTit = QT_TRANSLATE_NOOP("VocabulariosModalidade", "Parcela / Notificação");
const char* const kFinalidade = QT_TRANSLATE_NOOP("VocabulariosModalidade", "Finalidade");
const char* const kDocumento = QT_TRANSLATE_NOOP("VocabulariosModalidade", "Tipo Documento");
const char* const kForma = QT_TRANSLATE_NOOP("VocabulariosModalidade", "Forma de Pagamento");
// Used as the caption of the two PIX purpose groups. Those groups share kFinalidadeBradesco240
// with a group captioned kFinalidade.
const char* const kTipoPagamento = QT_TRANSLATE_NOOP("VocabulariosModalidade", "Tipo do Pagamento");
const char* const kTipoDocTedTitulo = QT_TRANSLATE_NOOP("VocabulariosModalidade", "Tipo DOC/TED");

// Returns the records in the order the add calls run, and the form builds its groups in that
// order. Moving a call moves the group. Several records share a page, such as four on
// TabSheet_doc, and many share a column.
std::vector<Vocabulario> monta() {
    std::vector<Vocabulario> v;
    // The parameters run group, column, page, caption, items, flag, while the struct stores the
    // flag before the items, so the lambda reorders them. The flag defaults to false, and only the
    // TIPO_CONTRIBUINTE loops pass true. The list is copied into the record's own vector.
    const auto add = [&v](const char* g, const char* c, const char* p, const char* t, const Itens& i, bool n = false) {
        v.push_back({g, c, p, t, n, i});
    };
    // The favoured party's person type, on every bank tab; the Itaú payer and drawer.
    for (const auto& [g, p] : std::initializer_list<std::pair<const char*, const char*>>{
             {"rgTipoPessoaBradesco", "TabBradesco"},
             {"rgTipoPessoaHSBC", "TabHSBC"},
             {"rgTipoPessoaBB", "TabBrasil"},
             {"rgTipoPessoaReal", "TabReal"},
             {"rgTipoPessoaUnb", "TabUnibanco"},
             {"rgTipoPessoaCtb", "TabCitibank"},
             {"rgTipoPessoaItau", "TabItau"},
             {"rgTipoPessoaSantander", "TabSantander"},
             {"rgTipoPessoaBradescoCNAB240", "TabBradescoCNAB240"},
             {"rgTipoPessoaSicoob", "TbSSicoob"},
             {"rgTipoPessoaSofisa", "tabSofisa"},
             {"rgTipoPessoaBanrisul", "tabBanrisul"}})
        add(g, "TIPO_PESSOA_FAVORECIDO", p, kPessoa, kTipoPessoa);
    add("rgTipoPessoaPagadorItau", "TIPO_PESSOA_PAGADOR", "TabItau", kPessoa, kTipoPessoa);
    add("rgTipoPessoaSacadorItau", "TIPO_PESSOA_SACADOR", "TabItau", kPessoa, kTipoPessoa);

    // Every TIPO_CONTA group writes the same column; the page decides which coding is offered. For
    // example, TabCreditoCCSantander stores "CC" or "PP" while TabSheet_cc stores "1" or "2".
    add("rgTipoContaPagFor", "TIPO_CONTA", "TabSheet_cc", kConta, kTipoContaCorrentePoupanca);
    add("cxDBRadioGroup10", "TIPO_CONTA", "TabDDA", kConta, kTipoContaCorrentePoupanca);
    add("AdrockDBRadioGroup6", "TIPO_CONTA", "TabSheet1", kConta, kTipoContaCorrentePoupanca);
    // The only TIPO_CONTA group offering the two-digit individual/joint codes of kTipoContaDoc.
    add("AdrockDBRadioGroup1", "TIPO_CONTA", "TabSheet_doc", kConta, kTipoContaDoc);
    add("rgTipoContaSantander", "TIPO_CONTA", "TabCreditoCCSantander", kConta, kTipoContaSantander);
    add("rgTipoContaPixBradesco", "TIPO_CONTA", "TabPix", kConta, kTipoContaPix);
    add("rgTipoContaPixItau", "TIPO_CONTA", "tbPIX", kConta, kTipoContaPix);
    add("ckb_Sofisa_tipo_conta_pix", "TIPO_CONTA", "tabSofisaPIX", kConta, kTipoContaPix);
    add("ckb_Banrisul_tipo_conta_pix", "TIPO_CONTA", "tabBanrisulContaCorrente", kConta, kTipoContaPix);

    add("rgTipoDocumentoPagFor", "TIPO_DOCUMENTO", "TabSheet_cc", kDocumento, kTipoDocumento);
    add("cxDBRadioGroup18", "TIPO_DOCUMENTO", "TabDDA", kDocumento, kTipoDocumento);
    // Shares TabSheet_doc with AdrockRadioGroup1, 3 and 4. It writes CAMPO_LIVRE and carries its
    // own caption.
    add("AdrockRadioGroup2", "CAMPO_LIVRE", "TabSheet_doc", kTipoDocTedTitulo, kTipoDocTed);

    // All CODIGO_COMPENSACAO groups keep numero false, so codes such as "018" are stored as text
    // with the leading zero.
    add("rgCamaraCompensacaoBB", "CODIGO_COMPENSACAO", "TabCreditoCCBB", kCamara, kCompensacao);
    add("rgCamaraCompensacaoHSBC", "CODIGO_COMPENSACAO", "TabSheet1", kCamara, kCompensacao);
    add("rgCamaraCompensacaoReal", "CODIGO_COMPENSACAO", "TabCreditoCCReal", kCamara, kCompensacao);
    add("RdGCamaraCompensacaoSicoob", "CODIGO_COMPENSACAO", "TbSCreditoCCSicoob", kCamara, kCompensacao);
    add("rgpSofisaCamaraCompensacao", "CODIGO_COMPENSACAO", "tabSofisaContaCorrente", kCamara, kCompensacao);
    add("rgpBanrisulCamaraCompensacao", "CODIGO_COMPENSACAO", "tabBanrisulContaCorrente", kCamara,
        kCompensacaoBanrisul);
    add("rgCamaraCompensacaoSantander", "CODIGO_COMPENSACAO", "TabCreditoCCSantander", kCamara,
        kCompensacaoSantander);
    add("rgCamaraCompensacaoUnb", "CODIGO_COMPENSACAO", "TabCreditoCCUnb", kCamara, kCompensacaoUnibanco);

    // tabBanrisulContaCorrente holds a key-type group, an account-type group and a clearing group
    // at once, each writing a different column.
    add("cxDBRG_tipo_chave_pix", "TIPO_CHAVE", "TabPix", kChave, kTipoChave);
    add("cxDBRG_itau_pix", "TIPO_CHAVE", "tbPIX", kChave, kTipoChave);
    add("ckb_Sofisa_tipo_chave_pix", "TIPO_CHAVE", "tabSofisaPIX", kChave, kTipoChave);
    add("ckb_Banrisul_tipo_chave_pix", "TIPO_CHAVE", "tabBanrisulContaCorrente", kChave, kTipoChaveBanrisul);

    add("RdGFormaPagamentoSicoob", "INDICATIVO_FORMA_PAGAMENTO", "TbSCreditoCCSicoob", kForma, kFormaPagamento);
    add("rgpSofisaFormaPagamento", "INDICATIVO_FORMA_PAGAMENTO", "tabSofisaContaCorrente", kForma, kFormaPagamento);

    // Contributor groups are the only records added with numero true. This loop gives these seven
    // pages the list in which CPF writes 2. TabTributoBB also holds rgTipoServicoTributoBB from
    // the FINALIDADE_DOC loop below.
    for (const auto& [g, p] : std::initializer_list<std::pair<const char*, const char*>>{
             {"rgTipoContribuinteBB", "TabTributoBB"},
             {"rgTipoContribuinteReal", "TabTributoReal"},
             {"rgTipoContribuinteIpvaReal", "TabIpvaReal"},
             {"rgTipoContribuinteBradesco", "TabTributoBradesco"},
             {"rgTipoContribuinteIpvaBradesco", "TabIpvaBradeco"},
             {"rgTipoContribuinteIpvaItau", "TabIpvaItau"},
             {"rgTipoContribuinteIpvaSantander", "TabIpvaSantander"}})
        add(g, "TIPO_CONTRIBUINTE", p, kContrib, kContribuinte, true);
    // These six pages get kContribuinteCpfUm, where CPF writes 1 and CNPJ writes 2. A page moved
    // between the two loops changes the number stored for the same caption.
    for (const auto& [g, p] : std::initializer_list<std::pair<const char*, const char*>>{
             {"rgTipoContribuinteUnb", "TabTributoUnb"},
             {"rgTipoContribuinteItau", "TabTributoItau"},
             {"rgTipoContribuinteSantander", "TabTributoSantander"},
             {"RdGTipoContribuinteSicoob", "TbSTributoSicoob"},
             {"rgpSofisaTipoContribuinte", "tabSofisaTributo"},
             {"rgpBanrisulTipoContribuinte", "tabBanrisulTributo"}})
        add(g, "TIPO_CONTRIBUINTE", p, kContrib, kContribuinteCpfUm, true);

    // Two IPVA pages get the plain eight-item list.
    add("rgParcelaIpvaReal", "NUMERO_PARCELA_NOTIFICACAO", "TabIpvaReal", kParcelaTit, kParcela);
    add("rgParcelaIpvaSantander", "NUMERO_PARCELA_NOTIFICACAO", "TabIpvaSantander", kParcelaTit, kParcela);
    // The other two IPVA pages get the nine-item list that ends with the "0" entry.
    add("rgParcelaIpvaItau", "NUMERO_PARCELA_NOTIFICACAO", "TabIpvaItau", kParcelaTit, kParcelaDpvat);
    add("rgParcelaIpvaBradesco", "NUMERO_PARCELA_NOTIFICACAO", "TabIpvaBradeco", kParcelaTit, kParcelaDpvat);

    // Both groups share page and column, so each record must keep its own group name for
    // VocabularioDoGrupo to tell them apart.
    add("AdrockRadioGroup3", "FINALIDADE_DOC", "TabSheet_doc", kFinalidade, kFinalidadeDocOutra);
    add("AdrockRadioGroup4", "FINALIDADE_DOC", "TabSheet_doc", kFinalidade, kFinalidadeDocMesma);
    add("rgTipoServicoBradesco", "FINALIDADE_DOC", "TabCreditoCCBradesco", kFinalidade, kFinalidadeBradesco240);
    // Same list as the group above, but a different caption and a PIX page.
    add("cxDBRG_tipo_do_pagamento", "FINALIDADE_DOC", "TabPix", kTipoPagamento, kFinalidadeBradesco240);
    add("ckb_sofisa_tipo_do_pagamento", "FINALIDADE_DOC", "tabSofisaPIX", kTipoPagamento, kFinalidadeBradesco240);
    add("rgFinalidadeHSBC", "FINALIDADE_DOC", "TabSheet1", kFinalidade, kFinalidadeHSBC);
    add("rgTipoServicoBB", "FINALIDADE_DOC", "TabCreditoCCBB", kFinalidade, kFinalidadeBB);
    add("rgTipoServicoReal", "FINALIDADE_DOC", "TabCreditoCCReal", kFinalidade, kFinalidadeReal);
    add("rgTipoServicoSantander", "FINALIDADE_DOC", "TabCreditoCCSantander", kFinalidade, kFinalidadeSantander);
    add("rgTipoServicoDupSantander", "FINALIDADE_DOC", "TabDupBancariaSantander", kFinalidade,
        kFinalidadeSantander);
    add("rgTipoServicoUnb", "FINALIDADE_DOC", "TabCreditoCCUnb", kFinalidade, kFinalidadeUnibanco);
    add("rgTipoServicoItau", "FINALIDADE_DOC", "TabCreditoCCItau", kFinalidade, kFinalidadeItau);
    add("rgTipoServicoPixItau", "FINALIDADE_DOC", "tbPIX", kFinalidade, kFinalidadeItau);
    // Seven Dup and Tributo pages of several banks share kFinalidadeLiquidacaoTributo. All are
    // added in this loop's listed order.
    for (const auto& [g, p] : std::initializer_list<std::pair<const char*, const char*>>{
             {"rgTipoServicoDupBB", "TabDupBancariaBB"},
             {"rgTipoServicoTributoBB", "TabTributoBB"},
             {"rgTipoServicoDupReal", "TabDupBancariaReal"},
             {"rgTipoServicoTributoReal", "TabTributoReal"},
             {"rgTipoServicoDupUnb", "TabDupBancariaUnb"},
             {"rgTipoServicoTributoUnb", "TabTributoUnb"},
             {"rgTipoServicoTributoSantander", "TabTributoSantander"}})
        add(g, "FINALIDADE_DOC", p, kFinalidade, kFinalidadeLiquidacaoTributo);
    // Both Dup groups use kFinalidadeLiquidacaoItau, whichever tab they stand on.
    add("rgTipoServicoDupItau", "FINALIDADE_DOC", "TabDupBancariaItau", kFinalidade, kFinalidadeLiquidacaoItau);
    add("rgTipoServicoDupBradesco", "FINALIDADE_DOC", "TabDupBancariaBradesco", kFinalidade,
        kFinalidadeLiquidacaoItau);
    // Both Tributo groups use kFinalidadeTributoItau, whichever tab they stand on.
    add("rgTipoServicoTributoItau", "FINALIDADE_DOC", "TabTributoItau", kFinalidade, kFinalidadeTributoItau);
    add("rgTipoServicoTributoBradesco", "FINALIDADE_DOC", "TabTributoBradesco", kFinalidade,
        kFinalidadeTributoItau);
    return v;
}

} // namespace

// The function-local static is built on the first call, and the language makes that initialization
// run once even with concurrent callers. Later calls return the same vector, so references and
// pointers into it stay valid for the rest of the program. The char pointers inside point at
// string literals, which also live for the whole program.
const std::vector<Vocabulario>& Vocabularios() {
    static const std::vector<Vocabulario> v = monta();
    return v;
}

// A linear scan over the table in build order. The first record whose group name equals the
// argument wins, and the match is case-sensitive. QLatin1String reads the stored name as Latin-1
// for the comparison. The returned pointer addresses the static vector, so the caller must not
// free it.
const Vocabulario* VocabularioDoGrupo(const QString& grupo) {
    for (const Vocabulario& v : Vocabularios())
        if (grupo == QLatin1String(v.grupo)) return &v;
    return nullptr;
}

// Looks up the exact literal in the "VocabulariosModalidade" context, the one every caption in
// this file is marked with. Text marked under another context, or not marked at all, finds no
// translation, and Qt then returns the source text as is.
QString LegendaVocabulario(const char* legenda) {
    return QCoreApplication::translate("VocabulariosModalidade", legenda);
}

} // namespace brexa::banking
