// The item's tax situation: controls and recomputed bases and values for its three situation codes.

#include "invoices/tributos/Aparencia_p.h"

namespace brexa::invoices::tributos {

using namespace detalhe;

namespace {

// Rate × base / 100, less the deferred share.
Decimal icmsDiferido(const ItemEntrada& i) {
    // For example, rate 18, base 1000 and 25 deferred give 180 × 0.75 = 135.
    return i.ICMS * i.BASE_CALCULO_ICMS / 100 * (Decimal(1) - i.ICMS_DIFERIDO / 100);
}

// Opens one of two ICMS ST groups: with credit, or withheld without credit. It clears the numbers
// of the group that is closed and rebinds the withheld-value edit to the field the chosen format
// shows.
void icmsSt(ItemEntrada& i, EstadosControles& c, bool comCredito) {
    static const char* const credito[] = {"DbEdtBaseCalculoAproveitamentoICMSST",
                                          "DbEdtAliquotaAproveitamentoICMSST",
                                          "DbEdtAliquotaRedAproveitamentoICMSST",
                                          "DbEdtValorAproveitamentoICMSST", "DBEdtANULACAO_PROPORCIONAL"};
    static const char* const retido[] = {"DbEdtBaseCalculoSAproveitamentoICMSST",
                                         "DbEdtAliquotaSAproveitamentoICMSST",
                                         "DbEdtAliquotaRedSAproveitamentoICMSST"};
    const char* const valorRetido = "DbEdtValorSAproveitamentoICMSST";
    c["GBAproveitamentoCreditoICMSST"].habilitado = comCredito;
    for (const char* e : credito)
        habilita(c[e], comCredito, Cor::BordaInativa);
    c["GBSemAproveitamentoCreditoICMSST"].habilitado = !comCredito;
    habilita(c["DBLCBFormatoICMSST"], !comCredito, Cor::BordaInativa);
    habilita(c[valorRetido], !comCredito, Cor::BordaInativa);
    // With credit, the withheld format, base and rates are cleared, but the withheld value is
    // kept.
    if (comCredito) {
        for (const char* e : retido)
            habilita(c[e], false, Cor::BordaInativa);
        i.FORMATO_ICMS_ST_RETIDO.reset();
        i.BASE_CALCULO_ICMS_ST_RETIDO = i.ALIQUOTA_ICMS_ST_RETIDO = i.ALIQUOTA_RED_ICMS_ST_RETIDO = Decimal();
        return;
    }
    // Without credit, the credit base, rates and proportional annulment are zeroed.
    i.BASE_CALCULO_ICMS_ST = i.ALIQUOTA_ICMS_ST = i.ALIQUOTA_REDUCAO_ICMS_ST = i.ANULACAO_PROPORCIONAL =
        Decimal();
    const int formato = i.FORMATO_ICMS_ST_RETIDO.value_or(0);
    // Formats 1 and 2 open the withheld edits, and the value edit shows VALOR_ICMS_ST_RETIDO.
    if (formato == 1 || formato == 2) {
        for (const char* e : retido)
            habilita(c[e], true, Cor::BordaInativa);
        c[valorRetido].campo = QStringLiteral("VALOR_ICMS_ST_RETIDO");
        // In format 1, a withheld value of zero also zeroes the ST value.
        if (formato == 1 && i.VALOR_ICMS_ST_RETIDO.zero()) i.VALOR_ICMS_ST = Decimal();
    } else {
        for (const char* e : retido)
            habilita(c[e], false, Cor::BordaInativa);
        habilita(c[valorRetido], false, Cor::BordaInativa);
        // The form is reused from item to item: without a format the edit shows the ST value again,
        // not the withheld value of a format chosen on an earlier item.
        c[valorRetido].campo = QStringLiteral("VALOR_ICMS_ST");
    }
}

} // namespace

// Discount and expenses are spread through parte over goods plus services. The result starts from
// a default Rateio, and any header amount that is not above zero adds nothing.
Rateio RateioCabecalho(const ItemEntrada& item, const CabecalhoNota& cab) {
    Rateio r;
    const Decimal totalNota = cab.TOTAL_PRODUTOS + cab.VALOR_SERVICO;
    if (cab.DESCONTOS > 0) r.desconto = parte(cab.DESCONTOS, item.VALOR_MERCADORIA, totalNota);
    if (cab.DESPESAS_ACESSORIAS > 0)
        r.despesas = parte(cab.DESPESAS_ACESSORIAS, item.VALOR_MERCADORIA, totalNota);
    // Freight is spread over the goods alone.
    if (cab.FRETE > 0) r.despesas += parte(cab.FRETE, item.VALOR_MERCADORIA, cab.TOTAL_PRODUTOS);
    return r;
}

// Rebuilds the PIS and COFINS bases with the court-order deductions; nothing happens unless the
// header carries the court order.
void DeduzIcmsBasePisCofins(ItemEntrada& item, const CabecalhoNota& cabecalho, const DeducoesEmpresa& empresa,
                            Decimal valorMercadoria, Decimal despesas, Decimal desconto, Decimal ajuste) {
    if (!cabecalho.LIMINAR_EXCLUIR_ICMS_BASE_PIS) return;
    const bool excecao = item.POSSUI_EXCECAO_BASE_PIS_COFINS;
    // An item with its own exception uses its four flags; otherwise the company's flags apply,
    // each flag chosen separately.
    const bool icmsPis = excecao ? item.DEDUZ_ICMS_BASE_PIS : empresa.DEDUZ_ICMS_PIS;
    const bool icmsCofins = excecao ? item.DEDUZ_ICMS_BASE_COFINS : empresa.DEDUZ_ICMS_COFINS;
    const bool fecpPis = excecao ? item.DEDUZ_FECP_BASE_PIS : empresa.DEDUZ_FECP_BASE_PIS;
    const bool fecpCofins = excecao ? item.DEDUZ_FECP_BASE_COFINS : empresa.DEDUZ_FECP_BASE_COFINS;
    // For example, goods 1000, expenses 50, discount 30 and adjustment 0 give 1020. Deducting ICMS
    // 120 for PIS leaves 900, while COFINS without the deduction stays 1020.
    const Decimal base = valorMercadoria + despesas - desconto + ajuste;
    const Decimal icms = item.VALOR_ICMS_DESTACADO_NFE, fecp = item.DIFAL_VALOR_COMBATE_POBREZA;
    item.BASE_CALCULO_PIS = naoNegativo(base - (icmsPis ? icms : Decimal()) - (fecpPis ? fecp : Decimal()));
    item.BASE_CALCULO_COFINS =
        naoNegativo(base - (icmsCofins ? icms : Decimal()) - (fecpCofins ? fecp : Decimal()));
}

// Turns the event that called the situation check into recompute flags. A released value turns its
// value flag off, and `mudou` drives the base recomputes and the question.
FlagsSituacao FlagsPara(ChamadaSituacao chamada, const ItemEntrada& item, bool mudou, bool liminar) {
    const bool lb = item.TRIBUTACAO_ALTERADA_MANUAL, li = item.LIBERADO_VALOR_ICMS_NFE,
               lipi = item.LIBERADO_VALOR_IPI_NFE, lp = item.LIBERADO_VALOR_PIS_NFE,
               lc = item.LIBERADO_VALOR_COFINS_NFE, ls = item.LIBERADO_VALOR_ISS,
               ld = item.LIBERA_VALOR_DESONERACAO;
    FlagsSituacao f;
    const auto pisCofins = [&] {
        f.atualiza_valor_pis = !lp;
        f.atualiza_valor_cofins = !lc;
    };
    using C = ChamadaSituacao;
    switch (chamada) {
    // Showing the form or closing the ST format list recomputes nothing beyond what
    // verifica_situacao always does.
    case C::FormShow:
    case C::DBLCBFormatoICMSSTCloseUp:
        break;
    case C::DBEdit4Exit:
    case C::edtIcmsDiferidoExit:
    case C::DBEdit18Exit:
        f.atualiza_valor_imposto = !li;
        break;
    case C::DBEdit12Exit:
    case C::DBEdit14Exit:
    case C::DBEdit19Exit:
        // The question and the IPI, PIS/COFINS and ISS base recomputes happen only when the field
        // changed. The ICMS base follows the base release instead.
        f.pergunta = f.atualiza_base_ipi = f.atualiza_base_pis_cofins = f.atualiza_base_iss = mudou;
        f.atualiza_base = !lb;
        f.atualiza_valor_imposto = !li;
        f.atualiza_valor_ipi = !lipi;
        f.atualiza_valor_iss = !ls;
        pisCofins();
        break;
    case C::edtDifaValorCombatePobrezaExit:
    case C::DBEdit23ExitPisCofins:
    case C::btnCalculoDifalClick:
        f.atualiza_base_pis_cofins = true;
        pisCofins();
        break;
    case C::Edt_BaseCalculoCofinsExit:
    case C::DBEdit52Exit:
        pisCofins();
        break;
    case C::Edt_ValorIcmsDestacadoNfeExit:
    case C::AtualizaIcmsDestacado:
        // A new highlighted ICMS changes what the court order deducts from the PIS/COFINS bases.
        f.atualiza_base_pis_cofins = liminar;
        pisCofins();
        break;
    case C::DBEdit23Exit:
        f.atualiza_base = mudou;
        f.atualiza_valor_imposto = !li;
        break;
    case C::DBEdit25Exit:
        f.atualiza_valor_desoneracao = !ld;
        break;
    case C::DBEdit20Exit:
        f.atualiza_base = !lb;
        f.atualiza_valor_imposto = !li;
        break;
    case C::DBEdit21Exit:
    case C::DBEdit47Exit:
        f.atualiza_valor_ipi = !lipi;
        break;
    case C::DBEdit38Exit:
        f.atualiza_base_ipi = mudou;
        f.atualiza_valor_ipi = !lipi;
        break;
    case C::DBEdit51Exit:
        f.atualiza_base_pis_cofins = mudou;
        pisCofins();
        break;
    case C::DBEdit53Exit:
        f.atualiza_valor_pis = !lp;
        break;
    case C::DBEdit54Exit:
        f.atualiza_valor_cofins = !lc;
        break;
    case C::DBEdit58Exit:
    case C::DBEdit59Exit:
        f.atualiza_valor_iss = !ls;
        break;
    case C::DBEditRubroExit:
    case C::DBEditAliquotaIVAExit:
        f.atualiza_base = f.atualiza_valor_imposto = mudou;
        break;
    case C::DBEditBaseIVAExit:
        f.atualiza_valor_imposto = mudou;
        break;
    // Release events force the value flag on. verifica_situacao still skips any value whose
    // release flag is set.
    case C::LiberaBaseIcms:
        f.atualiza_base = f.atualiza_base_pis_cofins = f.atualiza_valor_pis = f.atualiza_valor_cofins = !lb;
        f.atualiza_valor_imposto = true;
        break;
    case C::LiberaValorIcms:
        f.atualiza_valor_imposto = true;
        break;
    case C::LiberaValorIpi:
        f.atualiza_valor_ipi = true;
        break;
    case C::LiberaValorIss:
        f.atualiza_valor_iss = true;
        break;
    case C::LiberaValorPis:
        f.atualiza_valor_pis = true;
        break;
    case C::LiberaValorCofins:
        f.atualiza_valor_cofins = true;
        break;
    case C::LiberaValorDesoneracao:
        f.atualiza_valor_desoneracao = true;
        break;
    }
    return f;
}

// Works on a copy of the item and returns it with the controls, in one fixed order: ICMS, IPI, ST,
// PIS/COFINS, ISS, credit boxes, then relief. Later steps read numbers set by earlier ones, such
// as the ICMS base the relief is computed from. `confirmaReprocessar` is called at most once.
ResultadoSituacao verifica_situacao(const ItemEntrada& item, const ContextoSituacao& ctx,
                                    const FlagsSituacao& flags,
                                    const std::function<bool()>& confirmaReprocessar) {
    ResultadoSituacao r;
    r.item = item;
    ItemEntrada& i = r.item;
    EstadosControles& c = r.controles;

    // A value released for typing keeps what the clerk typed, whichever caller asks.
    const bool valorIcms = flags.atualiza_valor_imposto && !i.LIBERADO_VALOR_ICMS_NFE;
    const bool valorIpi = flags.atualiza_valor_ipi && !i.LIBERADO_VALOR_IPI_NFE;
    const bool valorPis = flags.atualiza_valor_pis && !i.LIBERADO_VALOR_PIS_NFE;
    const bool valorCofins = flags.atualiza_valor_cofins && !i.LIBERADO_VALOR_COFINS_NFE;
    const bool valorIss = flags.atualiza_valor_iss && !i.LIBERADO_VALOR_ISS;

    // A missing ICMS row behaves as a default-constructed row. A missing IPI or PIS/COFINS row
    // gives type 0, which is untaxed below.
    const LinhaSituacaoIcms icms = ctx.icms.value_or(LinhaSituacaoIcms{});
    const int ti = icms.CODIGO_TIPO_TRIBUTACAO;
    const int tp = ctx.ipi ? ctx.ipi->CODIGO_TIPO_TRIBUTACAO : 0;
    const int tc = ctx.pisCofins ? ctx.pisCofins->CODIGO_TIPO_TRIBUTACAO : 0;
    const bool especial = ctx.notaTransferenciaIcms || ctx.possuiRegimeEspecial;

    habilita(c["DBEdit45"], false, Cor::BordaInativa);
    // The CFOP's nature edit opens only for nature "FE".
    habilita(c["DBEdit37"], ctx.tipoNaturezaCfop == QLatin1String("FE"), Cor::BordaInativa);

    const Habilitacao diferimento = HabilitaDiferimento(QStringLiteral("edtIcmsDiferido"), icms.DIFERIMENTO);
    c.junta(diferimento.controles);
    if (diferimento.zeraCampos) i.ICMS_DIFERIDO = Decimal();

    const Rateio rateio = RateioCabecalho(i, ctx.cabecalho);
    // `m` is the goods value with its share of expenses and discount, and `t` is the item total
    // with the same shares. Every recomputed base starts from one of them.
    const Decimal m = i.VALOR_MERCADORIA + rateio.despesas - rateio.desconto;
    const Decimal t = i.VALOR_TOTAL + rateio.despesas - rateio.desconto;

    // Type 1 on the ICMS row is the taxed case.
    if (ti == 1) {
        habilita(c["DBEdit20"], icms.CODIGO_TIPO_REDUCAO != 0, Cor::BordaInativa);
        if (icms.CODIGO_TIPO_REDUCAO == 0) i.REDUCAO_ICMS = Decimal();
        // For example, m 1000, t 1100 and reduction 10 give 1000 − 110 = 890. The confirmation
        // callback is asked only when the base is already set and no recompute was requested.
        if (i.BASE_CALCULO_ICMS.zero() || flags.atualiza_base)
            i.BASE_CALCULO_ICMS = naoNegativo(m - i.REDUCAO_ICMS * t / 100);
        else if (flags.pergunta && confirmaReprocessar())
            i.BASE_CALCULO_ICMS = naoNegativo(m - i.REDUCAO_ICMS * m / 100);
        if (valorIcms) i.VALOR_ICMS_NFE = icmsDiferido(i);
    } else {
        // `k` marks code "090" under transfer or special regime, the untaxed case that still takes
        // a rate, from ctx.aliqNew, and opens the base and rate edits.
        const bool k = especial && i.CODIGO_SITUACAO_TRIBUTARIA == QLatin1String("090");
        habilita(c["DBEdit20"], false, Cor::BordaInativa);
        if (k) {
            i.ICMS = ctx.aliqNew;
            habilita(c["DBEdit4"], true, Cor::BordaInativa);
            habilita(c["DBEdit18"], true, Cor::BordaInativa);
        } else {
            i.ICMS = Decimal();
        }
        i.REDUCAO_ICMS = Decimal();
        if (i.BASE_CALCULO_ICMS.zero() || flags.atualiza_base) i.BASE_CALCULO_ICMS = naoNegativo(m);
        // Outside `k`, the rate was just zeroed, so the line below also gives zero under a special
        // regime.
        if (!k) i.VALOR_ICMS_NFE = Decimal();
        if (valorIcms && especial) i.VALOR_ICMS_NFE = icmsDiferido(i);
    }

    // A taxed IPI computes its value from its own base. An untaxed one zeroes the rate and adds
    // the IPI amount to the base.
    if (tp == 1) {
        if (flags.atualiza_base_ipi) i.BASE_CALCULO_IPI = naoNegativo(m);
        if (valorIpi) i.VALOR_IPI_NFE = i.IPI * i.BASE_CALCULO_IPI / 100;
    } else {
        i.IPI = Decimal();
        if (flags.atualiza_base_ipi) i.BASE_CALCULO_IPI = naoNegativo(m + i.VALOR_IPI);
        if (flags.atualiza_valor_ipi) i.VALOR_IPI_NFE = Decimal();
    }

    // Type 1 in SUBSTITUICAO_TRIBUTARIA selects the ST group with credit.
    icmsSt(i, c, icms.SUBSTITUICAO_TRIBUTARIA == 1);

    // Both bases are set to the same value first, and the court-order deduction below may then
    // split them.
    if (flags.atualiza_base_pis_cofins) {
        i.BASE_CALCULO_PIS = naoNegativo(m);
        i.BASE_CALCULO_COFINS = i.BASE_CALCULO_PIS;
        // The court-order deduction belongs to the recomputed base: a base the clerk typed stays.
        if (i.VALOR_ICMS_DESTACADO_NFE > 0)
            DeduzIcmsBasePisCofins(i, ctx.cabecalho, ctx.empresa, i.VALOR_MERCADORIA, rateio.despesas,
                                   rateio.desconto, Decimal());
    }
    // PIS and COFINS values are computed only for types 1 and 3.
    if (tc == 1 || tc == 3) {
        if (valorPis) i.VALOR_PIS_NFE = i.ALIQUOTA_PERCENTUAL_PIS * i.BASE_CALCULO_PIS / 100;
        if (valorCofins) i.VALOR_COFINS_NFE = i.ALIQUOTA_PERCENTUAL_COFINS * i.BASE_CALCULO_COFINS / 100;
    }

    if (flags.atualiza_base_iss) i.BASE_CALCULO_ISS = naoNegativo(m);
    if (valorIss) i.VALOR_ISS = i.ALIQUOTA_ISS * i.BASE_CALCULO_ISS / 100;

    c["cbIcms"].marcado = i.CREDITA_ICMS;
    c["CBICMSST"].marcado = i.CREDITA_ICMS_ST;
    c["cbIpi"].marcado = i.CREDITA_IPI;
    // Only type 1 ticks the PIS and COFINS boxes, and only an item being edited has its credit
    // flags updated to match.
    c["cbPis"].marcado = tc == 1;
    c["cbCofins"].marcado = tc == 1;
    if (ctx.itemEmEdicao) {
        MarcaCreditoPis(i, tc == 1);
        MarcaCreditoCofins(i, tc == 1);
    }

    // The relief is recomputed only when asked, under a special regime, and on an item being
    // edited. The V_ values are reset first so they never carry an earlier item's numbers.
    if (flags.atualiza_valor_desoneracao && ctx.possuiRegimeEspecial && ctx.itemEmEdicao) {
        r.V_Valor_ICMS = Decimal();
        r.V_Valor_Desonerado = Decimal();
        // The computed ICMS and relief both come back in V_, and each one reaches the item only
        // when its own value is not released.
        if (i.ALIQUOTA_DESONERACAO > 0) {
            const IcmsDesonerado d =
                CalculaIcmsDesonerado(i.BASE_CALCULO_ICMS, i.ICMS, i.ALIQUOTA_DESONERACAO);
            r.V_Valor_ICMS = d.ValorIcms;
            r.V_Valor_Desonerado = d.ValorDesonerado;
            if (!i.LIBERADO_VALOR_ICMS_NFE) i.VALOR_ICMS_NFE = d.ValorIcms;
            if (!i.LIBERA_VALOR_DESONERACAO) i.VALOR_DESONERACAO = d.ValorDesonerado;
        } else if (i.VALOR_DESONERACAO > 0 && !i.LIBERA_VALOR_DESONERACAO) {
            i.VALOR_DESONERACAO = Decimal();
        }
    }
    return r;
}

} // namespace brexa::invoices::tributos
