#pragma once
// Tax arithmetic and tax rules of an incoming goods item, over plain values.
//
// Nothing here reads the database or touches a widget. The item form reads the item's fields and
// the looked-up rows of the fiscal tables into the structures below, calls a routine, and writes
// back what it returns: new field values, the state of each named control (enabled, read-only,
// colours, ticked) and the messages to show. Amounts are exact decimals; a field that is NULL
// reads as 0 unless a member says otherwise.

#include "invoices/tributos/Decimal.h"

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace brexa::invoices::tributos {

// ---------------------------------------------------------------------------------------------
// Controls and messages

// Background colours the rules give an edit.
enum class Cor {
    Janela,       // clWindow: editable
    Menu,         // clMenu: rate and value locked by the situation, or by the user's rights
    BordaInativa, // clInactiveBorder: the tax does not apply
    FaceBotao,    // clBtnFace: a releasable value that is not released
    Branco,       // clWhite: the deferral edit when the situation allows deferral
    Liberado,     // light yellow ($AEFFFF as a Windows colour): a value released for typing
};

enum class CorFonte {
    Preta,      // a released value
    Cinza,      // $808080: a releasable value that is not released
    TextoJanela // clWindowText
};

// What a rule sets on one control; what it leaves alone stays empty.
struct EstadoControle {
    std::optional<bool> habilitado;
    std::optional<bool> somenteLeitura;
    std::optional<Cor> cor;
    std::optional<CorFonte> fonte;
    std::optional<bool> marcado;  // check boxes
    std::optional<bool> visivel;  // tabs
    std::optional<QString> campo; // the edit is bound to this field from now on
    bool operator==(const EstadoControle&) const = default;
};

// State per control, by objectName; a later assignment of a property wins.
class EstadosControles {
public:
    EstadoControle& operator[](const QString& nome) { return m_estados[nome]; }
    const EstadoControle* busca(const QString& nome) const;
    bool vazio() const { return m_estados.empty(); }
    // Properties set in `depois` override these.
    void junta(const EstadosControles& depois);
    const std::map<QString, EstadoControle>& todos() const { return m_estados; }

private:
    std::map<QString, EstadoControle> m_estados;
};

struct Mensagem {
    enum class Tipo { Erro, Aviso };
    Tipo tipo = Tipo::Erro;
    QString titulo; // empty: the message service's default caption
    QString texto;
    bool operator==(const Mensagem&) const = default;
};

// Answer of a check: refused checks carry the message to show.
struct Resposta {
    bool valido = true;
    std::optional<Mensagem> mensagem;
};

// ---------------------------------------------------------------------------------------------
// The item, the header and the looked-up rows

struct ItemEntrada {
    // quantities and units
    Decimal QUANTIDADE_CAIXA, QUANTIDADE_CONVERSAO, QUANTIDADE_UND, QUANTIDADE;
    // values
    Decimal VALOR_UNITARIO_ITEM, PERCENTUAL_DESCONTO_ITEM, VALOR_DESCONTO_ITEM, VALOR_MERCADORIA, VALOR_IPI,
        VALOR_FRETE, VALOR_TOTAL, VALOR_UNITARIO;
    // stock-cost adjustments and credit flags (1 = true)
    Decimal PERCENTUAL_DESCONTO, VALOR_DESCONTO, PERCENTUAL_ACRESCIMO, VALOR_ACRESCIMO;
    bool CREDITA_ICMS = false, CREDITA_IPI = false, CREDITA_PIS = false, CREDITA_COFINS = false,
         CREDITA_ICMS_ST = false, CREDITA_DIFERENCIAL_ALIQUOTA = false;
    // header values copied into the item by the unit cost
    qint64 CODIGO_EMPRESA = 0;
    Decimal TOTAL_PRODUTOS_NOTA, DESCONTOS_NOTA, DESPESAS_ACESSORIAS_NOTA, FRETE_NOTA;
    // ICMS
    QString CODIGO_SITUACAO_TRIBUTARIA;
    Decimal ICMS, REDUCAO_ICMS, BASE_CALCULO_ICMS, VALOR_ICMS_NFE, VALOR_ICMS_DESTACADO_NFE, ICMS_DIFERIDO,
        ALIQUOTA_DESONERACAO, VALOR_DESONERACAO;
    // rate differential of the ICMS tab
    Decimal ALIQUOTA_ESTADO_ORIGEM, ALIQUOTA_ICMS_INTERNO, DIFERENCIAL_ALIQUOTA, BASE_DIFERENCIAL_ALIQUOTA,
        VALOR_DIFERENCIAL_ALIQUOTA;
    QString FORMA_CALCULO_DIFAL;
    // ICMS ST, with credit and withheld
    Decimal VALOR_ICMS_ST, BASE_CALCULO_ICMS_ST, ALIQUOTA_ICMS_ST, ALIQUOTA_REDUCAO_ICMS_ST,
        ANULACAO_PROPORCIONAL;
    std::optional<int> FORMATO_ICMS_ST_RETIDO; // NULL kept apart from a code
    Decimal BASE_CALCULO_ICMS_ST_RETIDO, ALIQUOTA_ICMS_ST_RETIDO, ALIQUOTA_RED_ICMS_ST_RETIDO,
        VALOR_ICMS_ST_RETIDO;
    // IPI
    QString SITUACAO_TRIBUTARIA_IPI;
    Decimal IPI, BASE_CALCULO_IPI, VALOR_IPI_NFE;
    // PIS/COFINS: one situation code for both taxes
    QString SITUACAO_TRIBUTARIA_PIS;
    Decimal ALIQUOTA_PIS, ALIQUOTA_COFINS, ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS,
        BASE_CALCULO_PIS, BASE_CALCULO_COFINS, VALOR_PIS_NFE, VALOR_COFINS_NFE;
    bool POSSUI_EXCECAO_BASE_PIS_COFINS = false, DEDUZ_ICMS_BASE_PIS = false, DEDUZ_ICMS_BASE_COFINS = false,
         DEDUZ_FECP_BASE_PIS = false, DEDUZ_FECP_BASE_COFINS = false;
    // ISS
    Decimal BASE_CALCULO_ISS, ALIQUOTA_ISS, VALOR_ISS;
    // DIFAL tab
    Decimal DIFAL_BASE_ICMS_DESTINO, DIFAL_ALIQUOTA_ICMS_DESTINO, DIFAL_ALIQUOTA_REDUCAO_DESTINO,
        DIFAL_PERCENTUAL_PARTILHA, DIFAL_ALIQUOTA_INTERESTADUAL, DIFAL_VALOR_ICMS_INICIO,
        DIFAL_VALOR_ICMS_DESTINO, DIFAL_PERCENTUAL_POBREZA, DIFAL_VALOR_COMBATE_POBREZA;
    // manual releases of NF-e values (check boxes bound to these fields)
    bool LIBERADO_VALOR_ICMS_NFE = false, TRIBUTACAO_ALTERADA_MANUAL = false,
         LIBERA_VALOR_DESONERACAO = false, LIBERADO_VALOR_IPI_NFE = false, LIBERADO_VALOR_PIS_NFE = false,
         LIBERADO_VALOR_COFINS_NFE = false, LIBERADO_VALOR_ISS = false, LIBERA_BASE_DIF_ALIQUOTA = false;

    bool operator==(const ItemEntrada&) const = default;
};

// The invoice header as the item rules read it.
struct CabecalhoNota {
    qint64 CODIGO_EMPRESA = 0;
    Decimal DESCONTOS, DESPESAS_ACESSORIAS, FRETE, TOTAL_PRODUTOS, VALOR_SERVICO;
    bool LIMINAR_EXCLUIR_ICMS_BASE_PIS = false; // court order excluding ICMS from the PIS/COFINS base
    QString UF_EMPRESA, UF_CLIENTE_FORNECEDOR;
    bool EH_FRETE = false;
};

// Row of BREXA_FIS.SITUACAO_TRIBUTARIA.
struct LinhaSituacaoIcms {
    int CODIGO_TIPO_TRIBUTACAO = 0; // 1 = taxed
    int CODIGO_TIPO_REDUCAO = 0;    // not 0 = base reduction allowed
    int SUBSTITUICAO_TRIBUTARIA = 0;
    int DIFERIMENTO = 0;
};

// Row of BREXA_FIS.SITUACAO_TRIBUTARIA_IPI.
struct LinhaSituacaoIpi {
    int CODIGO_TIPO_TRIBUTACAO = 0;
    QString OPERACAO; // "E" = entry
    int TRIBUTADO_ALIQUOTA_ZERO = 0;
};

// Row of BREXA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS.
struct LinhaSituacaoPisCofins {
    int CODIGO_TIPO_TRIBUTACAO = 0; // 1 and 3 carry a value, 2 none
    QString OPERACAO;
    int TRIBUTADO_ALIQUOTA_ZERO = 0;
    int INCIDE_CUSTO_MEDIO = 0;
};

// Base-deduction switches of the invoice's company (BREXA_FIS.EMPRESA, each NVL 0).
struct DeducoesEmpresa {
    bool DEDUZ_ICMS_PIS = false, DEDUZ_ICMS_COFINS = false, DEDUZ_FECP_BASE_PIS = false,
         DEDUZ_FECP_BASE_COFINS = false;
};

// ---------------------------------------------------------------------------------------------
// Values, quantities and unit cost

// Valor_Total_Item: merchandise value from unit price, purchase quantity and item discount; empty
// when the gross value is 0 (the field keeps its value).
std::optional<Decimal> Valor_Total_Item(const ItemEntrada& item);
// Valor_Total: VALOR_MERCADORIA + VALOR_IPI + VALOR_ICMS_ST.
Decimal Valor_Total(const ItemEntrada& item);
// Valor_Unitario_Item: unit price from a typed merchandise value, only while the unit price is not
// positive; empty when it stays as it is, also when it cannot be derived (purchase quantity 0, item
// discount of 100 % or more).
std::optional<Decimal> Valor_Unitario_Item(const ItemEntrada& item);

// CustoItemNota: cost of one item row, with the header values copied into it (…_NOTA fields); the
// DIFAL value is taken as the row holds it, so the form recomputes the item's DIFAL first when it
// credits the differential.
Decimal CustoItemNota(const ItemEntrada& linha);

// One invoice of a complement chain: key, company, partner (supplier or customer) and whether it is
// a customer-return invoice.
struct NotaCadeia {
    qint64 sequencial = 0;
    qint64 empresa = 0;
    qint64 cliFor = 0;
    bool devolucao = false;
};

// The chain's lookups: the first row of Q_NF_Complementar, of Q_NF_Origem and of Q_NF_Item.
struct CadeiaComplemento {
    std::function<std::optional<NotaCadeia>(const NotaCadeia&)> complementar;
    std::function<std::optional<NotaCadeia>(const NotaCadeia&)> origem;
    std::function<std::optional<ItemEntrada>(qint64 sequencialNota)> itemDaNota;
};

struct CustoMedio {
    Decimal VALOR_UNITARIO;
    // The invoice being edited was reached: the form copies the header's company and totals into
    // the item (CopiaCabecalhoItem), as its cost was taken with them.
    bool copiaCabecalho = false;
};

// Valor_Unitario: average unit cost in the stock unit over the complement chain, the item being
// edited counted with its unsaved values. An invoice met twice ends the walk.
CustoMedio Valor_Unitario(const NotaCadeia& nota, const ItemEntrada& item, const CabecalhoNota& cabecalho,
                          const CadeiaComplemento& cadeia);
void CopiaCabecalhoItem(ItemEntrada& item, const CabecalhoNota& cabecalho);

// DBEdit2Enter: whether the purchase quantity left needs the conversion factor (then Qtde_Conv and
// QUANTIDADE_UND := factor × QUANTIDADE_CONVERSAO).
bool PrecisaConverterCompra(Decimal quantidadeConversao, Decimal qtdeOld);

// DBEdit2Exit: the stock quantity left.
struct SaidaQuantidadeEstoque {
    Decimal qtdeConv;                      // new Qtde_Conv
    std::optional<Decimal> QUANTIDADE_UND; // set when it takes the converted quantity
    bool recalculaCusto = false;           // Valor_Unitario runs (step 2)
    std::optional<Mensagem> recusa;        // focus to DBEdit13 and abort
};
SaidaQuantidadeEstoque SaiQuantidadeEstoque(const ItemEntrada& item, Decimal qtdeConv, Decimal qtdeOld,
                                            const QString& tipoMaterial);

// cbPisClick / cbCofinsClick: the credit flag and the credited rate.
void MarcaCreditoPis(ItemEntrada& item, bool marcado);
void MarcaCreditoCofins(ItemEntrada& item, bool marcado);
// Credit-box refresh of the PIS/COFINS exits: cbPis and cbCofins ticked exactly when the situation is
// of type 1 and enters the average cost, both disabled; nothing without a row.
EstadosControles CaixasCreditoPisCofins(const std::optional<LinhaSituacaoPisCofins>& linha);

// ---------------------------------------------------------------------------------------------
// Item tax situation

// The eleven switches of verifica_situacao.
struct FlagsSituacao {
    bool pergunta = false;
    bool atualiza_base = false;
    bool atualiza_valor_imposto = false;
    bool atualiza_base_ipi = false;
    bool atualiza_valor_ipi = false;
    bool atualiza_base_pis_cofins = false;
    bool atualiza_base_iss = false;
    bool atualiza_valor_pis = false;
    bool atualiza_valor_cofins = false;
    bool atualiza_valor_iss = false;
    bool atualiza_valor_desoneracao = false;
    bool operator==(const FlagsSituacao&) const = default;
};

// The callers of verifica_situacao, by handler.
enum class ChamadaSituacao {
    FormShow,
    DBEdit4Exit,                    // ICMS base
    DBEdit12Exit,                   // item discount %       (mudou: desconto_Old ≠ desconto_New)
    DBEdit14Exit,                   // merchandise value     (mudou: valor_total_Old ≠ valor_total_New)
    DBEdit19Exit,                   // box quantity          (mudou: qtde_caixas_Old ≠ qtde_caixas_New)
    edtDifaValorCombatePobrezaExit, // poverty-fund value
    edtIcmsDiferidoExit,            // deferral
    Edt_BaseCalculoCofinsExit,      // COFINS base
    Edt_ValorIcmsDestacadoNfeExit,  // highlighted ICMS
    DBEdit23Exit,                   // ICMS situation, first call (mudou: sit_trib changed)
    DBEdit23ExitPisCofins,          // ICMS situation, second call
    DBEdit25Exit,                   // relief rate
    DBEdit18Exit,                   // ICMS rate
    DBEdit20Exit,                   // reduction
    DBEdit21Exit,                   // IPI rate
    DBEdit47Exit,                   // IPI base
    DBEdit38Exit,                   // IPI situation (mudou: IPI situation changed)
    DBEdit51Exit,                   // PIS/COFINS situation (mudou: situation changed)
    DBEdit52Exit,                   // PIS base
    DBEdit53Exit,                   // PIS rate
    DBEdit54Exit,                   // COFINS rate
    DBEdit58Exit,                   // ISS base
    DBEdit59Exit,                   // ISS rate
    DBLCBFormatoICMSSTCloseUp,      // withheld ST format
    DBEditRubroExit,                // IVA code (mudou: changed from a non-empty code)
    DBEditAliquotaIVAExit,          // IVA rate (mudou: rate changed)
    DBEditBaseIVAExit,              // IVA base (mudou: base changed)
    btnCalculoDifalClick,
    AtualizaIcmsDestacado,
    LiberaBaseIcms,  // chkLiberadaBaseICMS clicked by the clerk (after TRIBUTACAO_ALTERADA_MANUAL follows it)
    LiberaValorIcms, // a value box unticked by the clerk
    LiberaValorIpi,
    LiberaValorIss,
    LiberaValorPis,
    LiberaValorCofins,
    LiberaValorDesoneracao,
};

// The flags each caller passes, from the item's release fields (the boxes bound to them), whether
// the field just left changed and whether the header has the court order on the PIS/COFINS base.
// A new highlighted ICMS (Edt_ValorIcmsDestacadoNfeExit) recomputes the PIS/COFINS bases under the
// court order, as the deduction follows only a recomputed base.
FlagsSituacao FlagsPara(ChamadaSituacao chamada, const ItemEntrada& item, bool mudou, bool liminar);

struct ContextoSituacao {
    CabecalhoNota cabecalho;
    DeducoesEmpresa empresa;
    // Lookups of the item's three codes; empty when the code is empty or not in its table.
    std::optional<LinhaSituacaoIcms> icms;
    std::optional<LinhaSituacaoIpi> ipi;
    std::optional<LinhaSituacaoPisCofins> pisCofins;
    QString tipoNaturezaCfop;           // TIPO_NATUREZA of the item's CFOP; empty without a CFOP or row
    bool notaTransferenciaIcms = false; // vnotaTransferenciaICMS = 1
    bool possuiRegimeEspecial = false;  // V_PossuiRegimeEspecial = 1
    Decimal aliqNew;                    // aliq_New: the rate last typed in the ICMS rate edit
    bool itemEmEdicao = true;           // the item dataset is in edit or insert state
};

struct ResultadoSituacao {
    ItemEntrada item; // the item with every recomputed field
    EstadosControles controles;
    // V_Valor_ICMS and V_Valor_Desonerado when the relief step ran.
    std::optional<Decimal> V_Valor_ICMS, V_Valor_Desonerado;
};

// verifica_situacao: controls and recomputed bases and values for the item's three situation codes.
// `confirmaReprocessar` asks the clerk the Yes/No question about a filled ICMS base; it is called
// only when the routine needs the answer. A value whose release field is set is never recomputed,
// whichever flags the caller passes; no base comes out below zero; the court order's deduction from
// the PIS/COFINS bases goes with their recomputation, so a base the clerk typed stays.
// Afterwards the form sets sit_trib_Old := sit_trib_New, recomputes the ICMS-tab DIFAL
// (RecalculaDiferencialAliquota), then the unit cost (the credit boxes' click step), and, when
// VALOR_ICMS_NFE changed, runs AtualizaIcmsDestacado as the value edit's change event does.
ResultadoSituacao verifica_situacao(const ItemEntrada& item, const ContextoSituacao& contexto,
                                    const FlagsSituacao& flags,
                                    const std::function<bool()>& confirmaReprocessar);

// DeduzIcmsBasePisCofins: PIS and COFINS bases under the court order; the item unchanged without it.
void DeduzIcmsBasePisCofins(ItemEntrada& item, const CabecalhoNota& cabecalho, const DeducoesEmpresa& empresa,
                            Decimal valorMercadoria, Decimal despesas, Decimal desconto, Decimal ajuste);

// The item's shares of the header's discount (D) and of its expenses plus freight (E); a share of a
// zero total is 0.
struct Rateio {
    Decimal desconto, despesas;
};
Rateio RateioCabecalho(const ItemEntrada& item, const CabecalhoNota& cabecalho);

// HabilitaIcmsDestacado: Edt_ValorIcmsDestacadoNfe by the ICMS situation's taxation type.
EstadosControles HabilitaIcmsDestacado(int tipoTributacao);

struct Habilitacao {
    EstadosControles controles;
    bool zeraCampos = false; // the fields of the edits := 0
};
// HabilitaDesoneracao: DBEdit25 and DBEdit26 (relief rate and value) by the special regime.
Habilitacao HabilitaDesoneracao(int regime);
// HabilitaDiferimento: the deferral edit (named) by the situation's deferral flag.
Habilitacao HabilitaDiferimento(const QString& edit, int diferimento);

// ---------------------------------------------------------------------------------------------
// Incoming-item tax rules: answers

// ValidaCfopEntrada: `operacao` of the CFOP's row of BREXA_MAT.NATUREZA_OPERACAO, empty without a row.
Resposta ValidaCfopEntrada(const std::optional<QString>& operacao);

// ValidaTipoCreditoCfop / ValidaBaseCreditoCfop: the description of the credit linked to the CFOP,
// empty without a link. `descricao` is what the label's field takes.
struct RespostaCredito {
    bool valido = true;
    QString descricao;
    std::optional<Mensagem> mensagem;
};
RespostaCredito ValidaTipoCreditoCfop(const std::optional<QString>& descricaoVinculada, qint64 cfop);
RespostaCredito ValidaBaseCreditoCfop(const std::optional<QString>& descricaoVinculada, qint64 cfop);

// ValidaPisCofinsPessoaFisica: the supplier's `tipo_entidade` and the code's `permite_pessoa_fisica`,
// empty when the joined row is missing.
struct LinhaPessoaFisica {
    QString tipoEntidade;
    int permitePessoaFisica = 0;
};
Resposta ValidaPisCofinsPessoaFisica(const QString& cst, const std::optional<LinhaPessoaFisica>& linha);

// CalculaIcmsDesonerado: ICMS on the relieved base and the relieved ICMS, both to 2 places halves
// to even.
struct IcmsDesonerado {
    Decimal ValorIcms, ValorDesonerado;
};
IcmsDesonerado CalculaIcmsDesonerado(Decimal base, Decimal aliquota, Decimal aliquotaDesoneracao);

// DiferencaAliquotas: |AliquotaIcms − AliquotaOrigem|.
Decimal DiferencaAliquotas(Decimal aliquotaIcms, Decimal aliquotaOrigem);

// ---------------------------------------------------------------------------------------------
// Incoming-item tax rules: situation checks that change controls

// Result of a situation check: whether it passed, the messages to show in order, the controls, and
// whether the fields of the rate and value edits passed are set to 0.
struct ResultadoValidacao {
    bool valido = true;
    std::vector<Mensagem> mensagens;
    EstadosControles controles;
    bool zeraAliquotaEValor = false;
    // The edit a refusal is about (objectName: the rate or value edit of the target); empty: the
    // situation code's own.
    QString foco;
};

// The edits and the release box a check works on (objectName; `liberacao` empty when absent) and
// the values of their fields.
struct AlvoSituacao {
    QString editAliquota, editValor, liberacao;
    Decimal aliquota, valor;
    bool liberacaoMarcada = false;
};

// ValidaSituacaoIcms. `ressarcimentoSt` is the category's ressarcimento_st (0 without a row).
ResultadoValidacao ValidaSituacaoIcms(const QString& cst, bool mostra, const AlvoSituacao& alvo,
                                      bool transferencia, bool regime, int ressarcimentoSt,
                                      const std::optional<LinhaSituacaoIcms>& linha);
// ValidaSituacaoIpi.
ResultadoValidacao ValidaSituacaoIpi(bool mostra, const AlvoSituacao& alvo,
                                     const std::optional<LinhaSituacaoIpi>& linha);
// ValidaSituacaoPisCofins: `zeraAliquotaEValor` covers all four fields.
ResultadoValidacao ValidaSituacaoPisCofins(bool mostra, const AlvoSituacao& pis, const AlvoSituacao& cofins,
                                           const std::optional<LinhaSituacaoPisCofins>& linha);

// AplicaLiberacaoCampo: the edit is writable exactly while the box is ticked.
EstadosControles AplicaLiberacaoCampo(const QString& edit, bool caixaPresente, bool caixaMarcada);
// AplicaLiberacaoValor: the box can be ticked only with base and rate above 0.
EstadosControles AplicaLiberacaoValor(const QString& editValor, const QString& caixa, Decimal base,
                                      Decimal aliquota, bool caixaMarcada);

// ---------------------------------------------------------------------------------------------
// Manual release of NF-e values

// The seven boxes that share chkLiberadoICMSClick.
enum class CaixaLiberacao {
    BaseIcms,         // chkLiberadaBaseICMS, TRIBUTACAO_ALTERADA_MANUAL, DBEdit4
    ValorIcms,        // chkLiberadoICMS, LIBERADO_VALOR_ICMS_NFE, DBEdit5
    ValorDesoneracao, // chkLiberadaValorDesoneracao, LIBERA_VALOR_DESONERACAO, DBEdit26
    ValorIpi,         // chkLiberadoIPI, LIBERADO_VALOR_IPI_NFE, DBEdit48
    ValorPis,         // chkLiberadoPIS, LIBERADO_VALOR_PIS_NFE, DBEdit56
    ValorCofins,      // chkLiberadoCOFINS, LIBERADO_VALOR_COFINS_NFE, DBEdit57
    ValorIss,         // chkLiberadoISS, LIBERADO_VALOR_ISS, DBEdit60
};
QString NomeCaixa(CaixaLiberacao caixa);

// A click of a release box, or a call of its handler by another handler.
struct CliqueLiberacao {
    CaixaLiberacao caixa = CaixaLiberacao::ValorIcms;
    bool marcada = false;      // the box's state now
    bool ativa = false;        // the box is the form's active control: the clerk clicked it
    bool editPodeFocar = true; // the released edit can take the focus
};

// What the situation checks of the handler read.
struct ContextoLiberacao {
    std::optional<LinhaSituacaoIcms> icms;
    std::optional<LinhaSituacaoIpi> ipi;
    std::optional<LinhaSituacaoPisCofins> pisCofins;
    bool notaTransferenciaIcms = false; // vnotaTransferenciaICMS = 1
    bool possuiRegimeEspecial = false;  // V_PossuiRegimeEspecial = 1
};

struct ResultadoLiberacao {
    // The release fields as the boxes end, and the rate and value fields a situation check zeroed.
    ItemEntrada item;
    // The boxes' and edits' states, including those of a box the handler unticks on its way.
    EstadosControles controles;
    std::vector<Mensagem> mensagens;
    QString foco; // the edit that takes the focus, when it can
    // verifica_situacao to run afterwards, with these flags.
    std::optional<FlagsSituacao> recalcula;
};

// chkLiberadoICMSClick, over plain values: every effect of the click, including the boxes it
// unticks (whose handlers would run in turn), so the form applies the result once.
ResultadoLiberacao chkLiberadoICMSClick(const CliqueLiberacao& clique, const ItemEntrada& item,
                                        const ContextoLiberacao& contexto);

// The releases a field's exit withdraws when its value changed, in the order they are withdrawn
// (the box quantity's exit only when the old quantity was above 0 as well).
std::vector<CaixaLiberacao> LiberacoesRetiradas(ChamadaSituacao saida);
// Withdraws them: each box unticked and its handler run as by another handler.
ResultadoLiberacao RetiraLiberacoes(ChamadaSituacao saida, const ItemEntrada& item,
                                    const ContextoLiberacao& contexto);

// ---------------------------------------------------------------------------------------------
// CFOP rules of the goods item

// The TIPO_NATUREZA the CFOP search lists for the header ('DE', 'EI', 'FE'); empty: every CFOP.
QString TipoNaturezaDaNota(const CabecalhoNota& cabecalho);
// State rules of the CFOP exit: a refusal message, or nothing.
std::optional<Mensagem> ValidaCfopEstado(const CabecalhoNota& cabecalho, const QString& tipoNatureza);

// Q_BaseCreditoCFOP's row: the CFOP's lowest credit base and credit type with their descriptions.
struct CreditoCfop {
    std::optional<qint64> codigoBase;
    QString descricaoBase;
    std::optional<qint64> codigoTipo;
    QString descricaoTipo;
};
struct DefaultsCredito {
    std::optional<Mensagem> recusa; // the four credit fields are cleared and the exit aborts
    bool trocaBase = false;         // CODIGO_BASE_CREDITO and its description take the CFOP's
    bool trocaTipo = false;         // CODIGO_TIPO_CREDITO and its description take the CFOP's
};
DefaultsCredito DefaultsCreditoCfop(const std::optional<CreditoCfop>& linha, qint64 cfop, bool cfopMudou,
                                    bool baseNula, bool tipoNulo);

// ConfiguraAbaDifal: tbDifal shown for interstate and foreign entries (CFOP starting with 2 or 3).
EstadosControles ConfiguraAbaDifal(const QString& cfop);

// ---------------------------------------------------------------------------------------------
// DIFAL

// RecalculaDiferencialAliquota's condition: material, fiscal classification, CFOP and ICMS
// situation all filled.
bool PodeRecalcularDiferencialAliquota(const QString& material, const QString& classificacao,
                                       const QString& cfop, const QString& cst);

// btnCalculoDifalClick: whether the tab's values are already filled, so the clerk is asked first.
bool DifalJaCalculado(const ItemEntrada& item);

// What the database functions CALCULA_BASE_DIF_ALIQUOTA (base not released, typed base 0) and then
// CALCULA_VALOR_DIF_ALIQUOTA (with that base) receive for the DIFAL tab, and what they return.
struct ArgumentosDifalBanco {
    QString forma;
    Decimal valorMercadoria, diferencialAliquota, aliquotaEstadoOrigem, aliquotaIcmsInterno;
};
struct DifalBanco {
    Decimal base, valor;
};

struct ResultadoDifal {
    ItemEntrada item;               // DIFAL tab fields and FORMA_CALCULO_DIFAL
    std::optional<Mensagem> recusa; // nothing computed; the tab's values stay
};
// CalculaDifal: the DIFAL tab's destination base, start and end shares and poverty fund for the
// calculation form; `banco` is called only when the figures depend on it.
ResultadoDifal CalculaDifal(const ItemEntrada& item, const QString& forma,
                            const std::function<DifalBanco(const ArgumentosDifalBanco&)>& banco);

// BuscaFormaCalculoDifal, over the rows read.
struct ParametroDifal { // a row of BREXA_FIS.PARAMETRO_IMP_ENT_ICMS
    std::optional<QString> difalFormaCalculo;
    qint64 naturezaEstabelecimento = 0, enquadramentoEstabelecimento = 0, idClassificacaoFiscal = 0,
           codigoNaturezaOperacao = 0;
    QString codigoSituacaoTributaria; // empty or "0": every situation
    QDate dataInicial, dataFinal;     // null: open
    QString ufOrigem, ufDestino;
    qint64 sequencialCategoriaEntrada = 0;
};
struct ItemDifal {
    QString cst, ufOrigem, ufDestino;
    qint64 categoria = 0, naturezaEstabelecimento = 0, enquadramento = 0, idClassificacaoFiscal = 0, cfop = 0;
    QDate dataEntrada;
};
// The automatic-tax flag of the configuration row.
bool ImpostoEntradaAutomatico(const QString& inicioImpostoEntradaAuto, Decimal ativaNotaEntradaUnificada);
// `excecaoClassificacao`: the classification's form when it has possui_excecao_regra_difal = 1 (the
// inner optional is the column, NULL apart); `fornecedor`: the supplier's row likewise.
QString BuscaFormaCalculoDifal(const ItemDifal& item, bool automatico,
                               const std::vector<ParametroDifal>& parametros,
                               const std::optional<std::optional<QString>>& excecaoClassificacao,
                               const std::optional<std::optional<QString>>& fornecedor);

} // namespace brexa::invoices::tributos
