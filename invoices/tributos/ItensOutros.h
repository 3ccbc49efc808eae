#pragma once
// Arithmetic and checks of the invoice's other lists and their item editors, over plain values:
// described items, livestock-species items, customer-return items, the lots of a goods item, its
// cost-object lines and the invoice's other taxes. Nothing here reads the database or touches a
// widget: the screens read the row and the looked-up rows into these structures, call a routine
// and write back what it returns.

#include "invoices/tributos/Tributos.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace brexa::invoices::tributos {

// ---------------------------------------------------------------------------------------------
// Described items (BREXA_PEC.ITEM_DESCRICAO_NOTA)

struct ItemDescrito {
    QString CODIGO_UNIDADE_MEDIDA;
    Decimal QUANTIDADE, PESO, VALOR_UNITARIO;
    Decimal ALIQUOTA_ICMS, VALOR_ICMS_NFE, ICMS_DIFERIDO;
    Decimal ALIQUOTA_IPI, VALOR_IPI;
    Decimal ALIQUOTA_PERCENTUAL_PIS, VALOR_PIS_NFE, ALIQUOTA_PERCENTUAL_COFINS, VALOR_COFINS_NFE,
        CRED_PRESUMIDO_PISCOFINS;
    bool operator==(const ItemDescrito&) const = default;
};

// "Valor Total": unit value × weight for "KG" and for an item without unit (as the list computes
// it, so list and editor show one total), unit value × quantity for any other unit.
Decimal ValorTotalDescrito(const ItemDescrito& item);

enum class ImpostoDescrito { Icms, Ipi, Pis, Cofins };
// A rate field left: its tax value from the item's total (unrounded); the ICMS less its deferred
// share. The reduction and the PIS/COFINS bases take no part.
ItemDescrito CalculaImpostoDescrito(ItemDescrito item, ImpostoDescrito imposto);

struct ResultadoDescrito {
    ItemDescrito item;
    EstadosControles controles;
    std::optional<Mensagem> recusa; // the field keeps the focus, nothing else changes
};
// ICMS situation left (a null description stops before: the screen does nothing then).
ResultadoDescrito SituacaoIcmsDescrito(const ItemDescrito& item, const LinhaSituacaoIcms& linha);
// IPI situation left; without a row "Situação Tributária do IPI inválida!".
ResultadoDescrito SituacaoIpiDescrito(const ItemDescrito& item, const std::optional<LinhaSituacaoIpi>& linha);
// habilita_pis_cofins: type 2 zeroes both rates, both values and the presumed credit and locks them.
ResultadoDescrito HabilitaPisCofinsDescrito(const ItemDescrito& item,
                                            const std::optional<LinhaSituacaoPisCofins>& linha);

// ---------------------------------------------------------------------------------------------
// Livestock-species items (BREXA_PEC.ITEM_ESPECIE_NOTA)

struct ItemEspecie {
    Decimal VALOR_TOTAL;
    Decimal ALIQUOTA_ICMS, REDUCAO_BASE_ICMS, BASE_CALCULO_ICMS, VALOR_ICMS_NFE, ICMS_DIFERIDO;
    Decimal BASE_CALCULO_IPI, ALIQUOTA_IPI_NFE, VALOR_IPI_NFE;
    Decimal BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS, VALOR_PIS_NFE,
        VALOR_COFINS_NFE, CRED_PRESUMIDO_PISCOFINS;
    bool operator==(const ItemEspecie&) const = default;
};

struct FlagsEspecie {
    bool pergunta = false;
    bool atualiza = false;
    bool atualiza_base_ipi = false;
    bool atualiza_valor_ipi = false;
    bool atualiza_pis_cofins = false;
    bool operator==(const FlagsEspecie&) const = default;
};

// The callers of the livestock editor's verifica_situacao.
enum class ChamadaEspecie {
    FormShow,
    Total,             // quantity or unit value left
    SituacaoPisCofins, // a new PIS/COFINS situation with its default rates
    TaxaOuBase,        // ICMS rate, reduction, deferral, PIS base, PIS and COFINS rates, IPI rate
    SituacaoIcms,
    SituacaoIpi,
};
FlagsEspecie FlagsEspecieDe(ChamadaEspecie chamada);

struct ResultadoEspecie {
    ItemEspecie item;
    EstadosControles controles;
};
// verifica_situacao of the livestock editor; a situation without a row has type 0. `confirma`
// asks the reprocessing question and is called only when the answer matters.
ResultadoEspecie VerificaSituacaoEspecie(const ItemEspecie& item, const std::optional<LinhaSituacaoIcms>& icms,
                                         const std::optional<LinhaSituacaoIpi>& ipi,
                                         const std::optional<LinhaSituacaoPisCofins>& pisCofins,
                                         const FlagsEspecie& flags, const std::function<bool()>& confirma);

// ---------------------------------------------------------------------------------------------
// Customer-return items (BREXA_VEN.DEVOLUCAO_CLIENTE_ITEM)

struct ItemDevolucao {
    QString CODIGO_UNIDADE_MEDIDA;
    Decimal QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, VALOR_FRETE, VALOR_SEGURO;
    Decimal ALIQUOTA_ICMS_NFE, REDUCAO_BASE_ICMS, BASE_CALCULO_ICMS, VALOR_ICMS_NFE, ICMS_DIFERIDO;
    int SUBSTITUICAO_TRIBUTARIA = 0;
    Decimal BASE_CALCULO_ICMS_ST, ALIQUOTA_ICMS_ST, ALIQUOTA_REDUCAO_ICMS_ST, VALOR_ICMS_ST;
    Decimal ALIQUOTA_IPI_NFE, BASE_CALCULO_IPI, VALOR_IPI_NFE;
    Decimal BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS, VALOR_PIS_NFE, BASE_CALCULO_COFINS,
        ALIQUOTA_PERCENTUAL_COFINS, VALOR_COFINS_NFE;
    Decimal BASE_ICMS_ISENTAS_OUTRAS, BASE_REDUCAO, ALIQUOTA_DESCONTO_ICMS_ISENTO, VALOR_DESCONTO_ICMS_ISENTO;
    int MODALIDADE_ICMS = 0;
    int AGREGAR_IPI_ICMS = 0;
    int VENDA_ORGAO_PUBLICO = 0;
    Decimal DESCONTO_PROMOCIONAL, DESCONTO_CONCEDIDO, VALOR_UNITARIO_PAUTA, MARGEM_LUCRO, ANULACAO_PROPORCIONAL;
    int CODIGO_TIPO_TRIBUTACAO_ICMS = 0, CODIGO_TIPO_TRIBUTACAO_IPI = 0;
    bool operator==(const ItemDevolucao&) const = default;
};

// The invoice's values the recomputation reads.
struct NotaDevolucao {
    bool temSuframa = false;
    QDate dataValidadeSuframa, dataEmissao;
    bool beneficioPisCofins = false;
    bool deduzIcmsPis = false, deduzIcmsCofins = false;
    QString ramoAtividade; // "FRIG" or "SOAP" take the reference-price road
};
// Whether the invoice's SUFRAMA registration holds on its emission day (always the invoice's date).
bool SuframaValida(const NotaDevolucao& nota);

struct PartesDevolucao {
    bool icms = false, icmsSt = false, ipi = false, pis = false, cofins = false;
    static PartesDevolucao todas() { return {true, true, true, true, true}; }
    static PartesDevolucao icmsStIpi() { return {true, true, true, false, false}; }
};

// recalcula_impostos_devolucao. `tiposPisCofins` are the tax types of Q_AliquotaPisCofins's rows in
// their order (3 PIS, any other COFINS); none leaves PIS and COFINS as they are. The ST value is
// the ST rate on the ST base less the own ICMS rate on the ST-reduced net value, as the sale
// computed it.
ItemDevolucao RecalculaImpostosDevolucao(ItemDevolucao item, const NotaDevolucao& nota, PartesDevolucao partes,
                                         const std::vector<int>& tiposPisCofins);

struct ResultadoDevolucao {
    ItemDevolucao item;
    EstadosControles controles;
};
// verifica_situacao_devolucao: the ICMS, ST, IPI and PIS/COFINS fields that apply, by the
// situations' rows (none: type 0); with `recalcula` the IPI and PIS/COFINS values from the total.
ResultadoDevolucao VerificaSituacaoDevolucao(const ItemDevolucao& item, const std::optional<LinhaSituacaoIcms>& icms,
                                             const std::optional<LinhaSituacaoIpi>& ipi,
                                             const std::optional<LinhaSituacaoPisCofins>& pis, bool recalcula);

// Valor_Total of the return editor: unit value × quantity, or × weight for a "FRIG" company's item
// in "KG" with a weight; to the cent with halves to the even cent (0.125 to 0.12, 0.135 to 0.14), the
// rounding of the editor. The list shows the server's ROUND of the stored value and keeps it.
Decimal ValorTotalDevolucao(const ItemDevolucao& item, const QString& ramoAtividade);

// ---------------------------------------------------------------------------------------------
// Lots of a goods item

struct LoteDigitado {
    Decimal QUANTIDADE;
    QDate DATA_VALIDADE;                      // null: not given
    std::optional<QString> NUMERO_LOTE_FABRICA; // empty optional: NULL
    bool temSequencialItem = true;
};
struct RecusaLote {
    QString texto;
    int coluna = -1; // the grid column the refusal moves to; -1 none
};
// The checks before a lot is posted, in their order; `hoje` is the server's date (a validity on it
// or earlier is refused, as the server's clock is past its midnight).
std::optional<RecusaLote> ValidaLote(const LoteDigitado& lote, const QDate& hoje, bool clickAdiciona);

// ---------------------------------------------------------------------------------------------
// Other taxes of the invoice

struct OutroImposto {
    bool tipoPermitido = false;             // the type is allowed for the country and category
    bool painelRetencao = false;            // the withholding-code panel is shown
    QString codigoRetencao;                 // empty: NULL
    std::optional<qint64> retencaoPermitida; // the withholding type found for the code and the tax
    bool temNatureza = false;
};
struct ResultadoOutroImposto {
    std::optional<Mensagem> recusa;
    QString foco; // objectName of the field the refusal is about
    // The row's ID_TIPO_RETENCAO_IRRF after the checks (empty optional: NULL).
    std::optional<qint64> idTipoRetencao;
};
ResultadoOutroImposto ValidaOutroImposto(const OutroImposto& linha);

// ---------------------------------------------------------------------------------------------
// Cost objects of a goods item

// Any value of plano_contas_unificado other than 1 is the commitment chart, in every check.
bool PlanoContasUnificado(int valor);

struct RateioCusto {
    Decimal VALOR_TOTAL, DESCONTO_NOTA, VALOR_FRETE, DESPESAS_ACESSORIAS;
    Decimal descontosNota, totalProdutosNota, valorServicoNota;
    Decimal distribuido; // sum of the item's stored lines
};
// The amount the item's lines must add up to.
Decimal ValorEsperadoRateio(const RateioCusto& r);
// Verifica_Rateio: lines and expected amount compared to the cent; the refusal's text otherwise.
std::optional<Mensagem> VerificaRateio(const RateioCusto& r);

// "##,###,###,##0.00" of a Brazilian station (1.234,56), halves away from zero.
QString FormataValorBr(Decimal valor);

} // namespace brexa::invoices::tributos
