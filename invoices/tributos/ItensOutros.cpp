/*
 * Pure functions for the item editors of an invoice's other lists: each takes a copy of the item's
 * values and the looked-up situation rows, and returns the changed item with the states of the
 * editor's controls, or a refusal. The situation routines merge the deferral controls from
 * HabilitaDiferimento first. They then enable or lock fields by the situation's type and zero the
 * fields a locked tax no longer uses. The recomputations derive bases and values from unit value,
 * quantity or weight and percentage rates over kCem, leaving results unrounded except in
 * ValorTotalDevolucao and VerificaRateio. The lot, other-tax and cost-split checks return the
 * first rule that fails, and FormataValorBr writes the amounts of the cost-split refusal.
 */
#include "invoices/tributos/ItensOutros.h"

#include "invoices/tributos/Aparencia_p.h"

#include <QCoreApplication>

namespace brexa::invoices::tributos {

using detalhe::habilita;

namespace {

// Both helpers build a Mensagem with an empty QString in its middle field; they differ only in the
// type, error here and warning in avisoOutros.
Mensagem erroOutros(const QString& texto) {
    return Mensagem{Mensagem::Tipo::Erro, QString(), texto};
}

Mensagem avisoOutros(const QString& texto) {
    return Mensagem{Mensagem::Tipo::Aviso, QString(), texto};
}

// Every rate and share in this file is a percentage, so each one is divided by this constant.
const Decimal kCem(100);

// value × (1 − share/100)
Decimal semParte(Decimal valor, Decimal percentual) {
    // Example: valor 200 with percentual 25 gives 200 − 200×25/100 = 150; a share of 0 leaves the
    // value as it is and 100 gives zero.
    return valor - valor * percentual / kCem;
}

} // namespace

// ===== Described items ===========================================================================

Decimal ValorTotalDescrito(const ItemDescrito& item) {
    const QString unidade = item.CODIGO_UNIDADE_MEDIDA.trimmed();
    // The unit is trimmed but compared case-sensitively, so " KG " takes the weight road and "kg"
    // takes quantity. Example: unit "UN", quantity 3, unit value 10 gives 30.
    if (!unidade.isEmpty() && unidade != QLatin1String("KG")) return item.VALOR_UNITARIO * item.QUANTIDADE;
    return item.VALOR_UNITARIO * item.PESO;
}

ItemDescrito CalculaImpostoDescrito(ItemDescrito item, ImpostoDescrito imposto) {
    const Decimal vt = ValorTotalDescrito(item);
    // Only the tax named by `imposto` is written; the other three values keep what the item
    // carried.
    switch (imposto) {
    case ImpostoDescrito::Icms:
        item.VALOR_ICMS_NFE = item.ALIQUOTA_ICMS * vt / kCem;
        // Example: total 1000 at 12% gives 120; a deferral of 50 leaves 60. A zero or negative
        // deferral skips the reduction.
        if (item.ICMS_DIFERIDO > Decimal()) item.VALOR_ICMS_NFE = semParte(item.VALOR_ICMS_NFE, item.ICMS_DIFERIDO);
        break;
    case ImpostoDescrito::Ipi:
        item.VALOR_IPI = item.ALIQUOTA_IPI * vt / kCem;
        break;
    case ImpostoDescrito::Pis:
        item.VALOR_PIS_NFE = item.ALIQUOTA_PERCENTUAL_PIS * vt / kCem;
        break;
    case ImpostoDescrito::Cofins:
        item.VALOR_COFINS_NFE = item.ALIQUOTA_PERCENTUAL_COFINS * vt / kCem;
        break;
    }
    return item;
}

ResultadoDescrito SituacaoIcmsDescrito(const ItemDescrito& item, const LinhaSituacaoIcms& linha) {
    // The result starts as an unchanged copy with no controls and no refusal, so any field the
    // branches below don't touch comes back as it went in.
    ResultadoDescrito r{item, {}, std::nullopt};
    const Habilitacao diferimento = HabilitaDiferimento(QStringLiteral("Edt_IcmsDiferido"), linha.DIFERIMENTO);
    // The deferral states are merged first, so the habilita calls below on "Edt_IcmsDiferido" are
    // applied after the merge.
    r.controles.junta(diferimento.controles);
    if (diferimento.zeraCampos) r.item.ICMS_DIFERIDO = Decimal();
    // Type 1 is the only type that unlocks the rate and value fields; every other type locks them
    // and zeroes rate, value and deferral.
    if (linha.CODIGO_TIPO_TRIBUTACAO == 1) {
        habilita(r.controles["DBEdit6"], true, Cor::BordaInativa);
        habilita(r.controles["dbeValorIcms"], true, Cor::BordaInativa);
    } else {
        for (const char* nome : {"DBEdit6", "dbeValorIcms", "Edt_IcmsDiferido"})
            habilita(r.controles[QString::fromLatin1(nome)], false, Cor::BordaInativa);
        r.item.ALIQUOTA_ICMS = r.item.VALOR_ICMS_NFE = r.item.ICMS_DIFERIDO = Decimal();
    }
    return r;
}

ResultadoDescrito SituacaoIpiDescrito(const ItemDescrito& item, const std::optional<LinhaSituacaoIpi>& linha) {
    ResultadoDescrito r{item, {}, std::nullopt};
    // Without an IPI row the item and controls are returned untouched, and only the refusal is
    // set.
    if (!linha) {
        r.recusa = erroOutros(QCoreApplication::translate("ItensOutros", "Situação Tributária do IPI inválida!"));
        return r;
    }
    const bool tributado = linha->CODIGO_TIPO_TRIBUTACAO == 1;
    for (const char* nome : {"DBEdit8", "dbeValorIpi"})
        habilita(r.controles[QString::fromLatin1(nome)], tributado, Cor::BordaInativa);
    // A non-taxed IPI zeroes both rate and value, so CalculaImpostoDescrito would then give zero
    // as well.
    if (!tributado) r.item.ALIQUOTA_IPI = r.item.VALOR_IPI = Decimal();
    return r;
}

ResultadoDescrito HabilitaPisCofinsDescrito(const ItemDescrito& item,
                                            const std::optional<LinhaSituacaoPisCofins>& linha) {
    ResultadoDescrito r{item, {}, std::nullopt};
    // A missing row counts as "not type 2", so all four fields stay enabled and nothing is zeroed.
    const bool semValor = linha && linha->CODIGO_TIPO_TRIBUTACAO == 2;
    for (const char* nome : {"dbeAliquotaPis", "dbeAliquotaCofins", "dbeValorPis", "dbeValorCofins"})
        habilita(r.controles[QString::fromLatin1(nome)], !semValor, Cor::BordaInativa);
    if (semValor)
        r.item.ALIQUOTA_PERCENTUAL_PIS = r.item.VALOR_PIS_NFE = r.item.ALIQUOTA_PERCENTUAL_COFINS =
            r.item.VALOR_COFINS_NFE = r.item.CRED_PRESUMIDO_PISCOFINS = Decimal();
    return r;
}

// ===== Livestock items ===========================================================================

FlagsEspecie FlagsEspecieDe(ChamadaEspecie chamada) {
    // The fields are pergunta, atualiza, atualiza_base_ipi, atualiza_valor_ipi,
    // atualiza_pis_cofins. An ICMS situation change asks before recomputing a stored ICMS base, an
    // IPI situation change neither asks nor forces it, and every caller updates the IPI and
    // PIS/COFINS values.
    switch (chamada) {
    case ChamadaEspecie::SituacaoIcms:
        return {true, false, true, true, true};
    case ChamadaEspecie::SituacaoIpi:
        return {false, false, true, true, true};
    case ChamadaEspecie::FormShow:
    case ChamadaEspecie::Total:
    case ChamadaEspecie::SituacaoPisCofins:
    case ChamadaEspecie::TaxaOuBase:
        break;
    }
    // The four other callers land here: they force the ICMS recomputation without asking.
    return {false, true, true, true, true};
}

ResultadoEspecie VerificaSituacaoEspecie(const ItemEspecie& item, const std::optional<LinhaSituacaoIcms>& icms,
                                         const std::optional<LinhaSituacaoIpi>& ipi,
                                         const std::optional<LinhaSituacaoPisCofins>& pisCofins,
                                         const FlagsEspecie& flags, const std::function<bool()>& confirma) {
    ResultadoEspecie r{item, {}};
    ItemEspecie& i = r.item;
    EstadosControles& c = r.controles;
    // With no ICMS row a default-constructed row is used, while IPI and PIS/COFINS fall back
    // explicitly to type 0 on the next lines.
    const LinhaSituacaoIcms si = icms.value_or(LinhaSituacaoIcms{});
    const int tipoIpi = ipi ? ipi->CODIGO_TIPO_TRIBUTACAO : 0;
    const int tipoPis = pisCofins ? pisCofins->CODIGO_TIPO_TRIBUTACAO : 0;
    const Decimal vt = i.VALOR_TOTAL;

    const Habilitacao diferimento = HabilitaDiferimento(QStringLiteral("Edt_IcmsDiferido"), si.DIFERIMENTO);
    c.junta(diferimento.controles);
    if (diferimento.zeraCampos) i.ICMS_DIFERIDO = Decimal();

    if (si.CODIGO_TIPO_TRIBUTACAO == 1) {
        habilita(c["DBEdit16"], si.CODIGO_TIPO_REDUCAO != 0, Cor::BordaInativa);
        if (si.CODIGO_TIPO_REDUCAO == 0) i.REDUCAO_BASE_ICMS = Decimal();
        habilita(c["DBEdit6"], true, Cor::BordaInativa);
        habilita(c["DBEdit43"], true, Cor::BordaInativa);
        // A zero stored base is always recomputed. Otherwise, with atualiza off, `confirma` is
        // called only when pergunta is set and a callback was given. Example: the SituacaoIcms
        // flags with a stored base of 500 ask; answering no keeps base and value.
        bool recalcula = i.BASE_CALCULO_ICMS.zero() || flags.atualiza;
        if (!recalcula && flags.pergunta && confirma) recalcula = confirma();
        if (recalcula) {
            // Example: total 1000 with reduction 20 gives base 800; at 12% that is 96, and a 25%
            // deferral leaves 72.
            i.BASE_CALCULO_ICMS = vt - i.REDUCAO_BASE_ICMS * vt / kCem;
            i.VALOR_ICMS_NFE = i.ALIQUOTA_ICMS * i.BASE_CALCULO_ICMS / kCem;
            i.VALOR_ICMS_NFE = semParte(i.VALOR_ICMS_NFE, i.ICMS_DIFERIDO);
        }
    } else {
        habilita(c["DBEdit6"], false, Cor::BordaInativa);
        habilita(c["DBEdit16"], false, Cor::BordaInativa);
        i.ALIQUOTA_ICMS = i.REDUCAO_BASE_ICMS = Decimal();
        // A non-taxed ICMS keeps a stored base unless it is zero or atualiza is set; then the base
        // becomes the total.
        if (i.BASE_CALCULO_ICMS.zero() || flags.atualiza) i.BASE_CALCULO_ICMS = vt;
        i.VALOR_ICMS_NFE = Decimal();
    }

    if (tipoIpi == 1) {
        habilita(c["DBEdit8"], true, Cor::BordaInativa);
        habilita(c["DBEdit48"], true, Cor::BordaInativa);
        if (flags.atualiza_base_ipi) i.BASE_CALCULO_IPI = vt;
        if (flags.atualiza_valor_ipi) i.VALOR_IPI_NFE = i.ALIQUOTA_IPI_NFE * i.BASE_CALCULO_IPI / kCem;
    } else {
        habilita(c["DBEdit8"], false, Cor::BordaInativa);
        habilita(c["DBEdit48"], false, Cor::BordaInativa);
        i.ALIQUOTA_IPI_NFE = Decimal();
        // This line must run before the next one, because it adds the IPI value the item still
        // carries before that value is zeroed.
        if (flags.atualiza_base_ipi) i.BASE_CALCULO_IPI = vt + i.VALOR_IPI_NFE;
        if (flags.atualiza_valor_ipi) i.VALOR_IPI_NFE = Decimal();
    }

    for (const char* nome : {"DBEdit53", "DBEdit54", "DBEdit55", "DBEdit56", "DBEdit57"})
        habilita(c[QString::fromLatin1(nome)], tipoPis == 1, Cor::BordaInativa);
    // Without this flag the PIS/COFINS values are left untouched. COFINS is computed on the PIS
    // base, since the item has no COFINS base of its own.
    if (flags.atualiza_pis_cofins) {
        i.BASE_CALCULO_PIS = vt;
        if (tipoPis == 1) {
            i.VALOR_PIS_NFE = i.ALIQUOTA_PERCENTUAL_PIS * i.BASE_CALCULO_PIS / kCem;
            i.VALOR_COFINS_NFE = i.ALIQUOTA_PERCENTUAL_COFINS * i.BASE_CALCULO_PIS / kCem;
        } else {
            i.ALIQUOTA_PERCENTUAL_PIS = i.ALIQUOTA_PERCENTUAL_COFINS = i.CRED_PRESUMIDO_PISCOFINS = i.VALOR_PIS_NFE =
                i.VALOR_COFINS_NFE = Decimal();
        }
    }
    return r;
}

// ===== Customer-return items =====================================================================

bool SuframaValida(const NotaDevolucao& nota) {
    // Both dates must be valid, and an invoice emitted on the validity day itself still counts.
    return nota.temSuframa && nota.dataEmissao.isValid() && nota.dataValidadeSuframa.isValid() &&
           nota.dataEmissao <= nota.dataValidadeSuframa;
}

ItemDevolucao RecalculaImpostosDevolucao(ItemDevolucao i, const NotaDevolucao& nota, PartesDevolucao partes,
                                         const std::vector<int>& tiposPisCofins) {
    const Decimal vu = i.VALOR_UNITARIO, dp = i.DESCONTO_PROMOCIONAL, dc = i.DESCONTO_CONCEDIDO,
                  red = i.REDUCAO_BASE_ICMS, rate = i.ALIQUOTA_ICMS_NFE, seg = i.VALOR_SEGURO;
    const bool kg = i.CODIGO_UNIDADE_MEDIDA.trimmed() == QLatin1String("KG");
    // Weight is used for any "KG" item with a positive weight, regardless of the company's branch.
    const Decimal q = kg && i.PESO > Decimal() ? i.PESO : i.QUANTIDADE;
    i.VALOR_TOTAL = vu * q;

    // Example: total 1000 with reduction 10 gives 900; promotional discount 5 gives 855; insurance
    // 20 gives 875. The granted discount takes no part in this base.
    Decimal b = (i.VENDA_ORGAO_PUBLICO != 0 || rate <= Decimal() || red <= Decimal()) ? i.VALOR_TOTAL
                                                                                      : semParte(i.VALOR_TOTAL, red);
    b = b - dp * b / kCem;
    b = b + seg;

    const bool suframa = SuframaValida(nota);
    // The IPI is cleared before its rate is read, so a cleared rate flows into every IPI value
    // computed below.
    if (partes.ipi && !suframa && i.CODIGO_TIPO_TRIBUTACAO_IPI != 1) i.VALOR_IPI_NFE = i.ALIQUOTA_IPI_NFE = Decimal();
    const Decimal ipir = i.ALIQUOTA_IPI_NFE;

    Decimal bi, vi, bp, vp, ra, ag, aliquotaUsada = rate;
    // Both discounts are applied in turn. Example: 10 × 100 with discounts 5 and 10 gives 1000 ×
    // 0.95 × 0.90 = 855.
    const Decimal liquido = vu * q * (kCem - dp) / kCem * (kCem - dc) / kCem;
    // A zero rate or a public-body sale writes a zero ICMS rate and value. With the PIS/COFINS
    // benefit, both percentages of b come off the base; a valid SUFRAMA then takes the rate's
    // share off as well.
    if (rate.zero() || i.VENDA_ORGAO_PUBLICO == 1) {
        bi = b;
        if (nota.beneficioPisCofins)
            bi = b - b * i.ALIQUOTA_PERCENTUAL_PIS / kCem - b * i.ALIQUOTA_PERCENTUAL_COFINS / kCem;
        if (suframa) bi = bi - bi * rate / kCem;
        bp = bi;
        vp = ipir / kCem * bp;
        aliquotaUsada = Decimal();
        vi = Decimal();
    } else if (nota.ramoAtividade == QLatin1String("FRIG") || nota.ramoAtividade == QLatin1String("SOAP")) {
        const Decimal precoLiquido = vu * (kCem - dp) / kCem * (kCem - dc) / kCem;
        // The net unit price is compared with the reference price. Example: net 10 against a
        // reference of 12 takes the else road, where the ICMS base is 12 × quantity plus insurance
        // while the IPI base stays the net value.
        if (precoLiquido >= i.VALOR_UNITARIO_PAUTA) {
            const Decimal n = liquido + seg;
            bp = n;
            vp = ipir / kCem * bp;
            // The IPI value is added to the ICMS base only when AGREGAR_IPI_ICMS is 1.
            ag = i.AGREGAR_IPI_ICMS == 1 ? vp : Decimal();
            ra = red * n / kCem;
            bi = n + ag - ra;
            i.MODALIDADE_ICMS = 3;
        } else {
            bp = liquido;
            vp = ipir / kCem * bp;
            ag = i.AGREGAR_IPI_ICMS == 1 ? vp : Decimal();
            const Decimal n = i.VALOR_UNITARIO_PAUTA * q + seg;
            ra = red * n / kCem;
            bi = n + ag - ra;
            i.MODALIDADE_ICMS = 1;
        }
        vi = rate / kCem * bi;
    } else {
        bi = b;
        bp = b;
        vi = rate / kCem * b;
        vp = ipir / kCem * bp;
    }

    // `ra` is nonzero only after the FRIG/SOAP road, so on other roads BASE_REDUCAO keeps the
    // value the item carried.
    if (partes.icms) {
        i.ALIQUOTA_ICMS_NFE = aliquotaUsada;
        i.BASE_CALCULO_ICMS = bi;
        // The ICMS value is written only for type 1, then reduced by the deferral; the isento
        // discount applies only to type 2.
        i.VALOR_ICMS_NFE = i.CODIGO_TIPO_TRIBUTACAO_ICMS == 1 ? vi : Decimal();
        i.VALOR_ICMS_NFE = semParte(i.VALOR_ICMS_NFE, i.ICMS_DIFERIDO);
        i.BASE_ICMS_ISENTAS_OUTRAS = bi;
        if (i.VENDA_ORGAO_PUBLICO == 0 && ra > Decimal()) i.BASE_REDUCAO = ra;
        i.VALOR_DESCONTO_ICMS_ISENTO = i.CODIGO_TIPO_TRIBUTACAO_ICMS == 2
                                           ? i.BASE_ICMS_ISENTAS_OUTRAS * i.ALIQUOTA_DESCONTO_ICMS_ISENTO / kCem
                                           : Decimal();
    }
    // A valid SUFRAMA leaves the IPI base and value as they were.
    if (partes.ipi && !suframa) {
        if (i.CODIGO_TIPO_TRIBUTACAO_IPI == 1) i.VALOR_IPI_NFE = vp;
        i.BASE_CALCULO_IPI = bp;
    }
    // This block runs after the ICMS block, so it reads the ICMS rate just written there, which is
    // zero on the public-body or zero-rate road. Example: net 1000, no freight or IPI, margin 30
    // gives 1300; ST 18% gives 234, less 12% of 1000 = 114.
    if (partes.icmsSt && i.SUBSTITUICAO_TRIBUTARIA == 1) {
        const Decimal n = liquido + seg;
        const Decimal t = n + i.VALOR_FRETE + i.VALOR_IPI_NFE;
        const Decimal s = semParte(semParte(t + t * i.MARGEM_LUCRO / kCem, i.ALIQUOTA_REDUCAO_ICMS_ST),
                                   i.ANULACAO_PROPORCIONAL);
        // When the base or the ST rate is not positive, the stored ST fields are left as they
        // were.
        if (s > Decimal() && i.ALIQUOTA_ICMS_ST > Decimal()) {
            i.BASE_CALCULO_ICMS_ST = s;
            i.VALOR_ICMS_ST = i.ALIQUOTA_ICMS_ST / kCem * s -
                              i.ALIQUOTA_ICMS_NFE / kCem * semParte(n, i.ALIQUOTA_REDUCAO_ICMS_ST);
        }
    }
    // Each row overwrites the values of its tax, so a repeated type leaves the last row's result.
    // The deduction subtracts `vi`, the computed ICMS, even where the type kept VALOR_ICMS_NFE at
    // zero.
    for (const int tipo : tiposPisCofins) {
        if (tipo == 3) {
            if (!partes.pis) continue;
            i.BASE_CALCULO_PIS = nota.deduzIcmsPis ? bi - vi : bi;
            i.VALOR_PIS_NFE = i.BASE_CALCULO_PIS * i.ALIQUOTA_PERCENTUAL_PIS / kCem;
        } else {
            if (!partes.cofins) continue;
            i.BASE_CALCULO_COFINS = nota.deduzIcmsCofins ? bi - vi : bi;
            i.VALOR_COFINS_NFE = i.BASE_CALCULO_COFINS * i.ALIQUOTA_PERCENTUAL_COFINS / kCem;
        }
    }
    return i;
}

ResultadoDevolucao VerificaSituacaoDevolucao(const ItemDevolucao& item, const std::optional<LinhaSituacaoIcms>& icms,
                                             const std::optional<LinhaSituacaoIpi>& ipi,
                                             const std::optional<LinhaSituacaoPisCofins>& pis, bool recalcula) {
    ResultadoDevolucao r{item, {}};
    ItemDevolucao& i = r.item;
    EstadosControles& c = r.controles;
    const LinhaSituacaoIcms si = icms.value_or(LinhaSituacaoIcms{});
    const int tipoIpi = ipi ? ipi->CODIGO_TIPO_TRIBUTACAO : 0;
    const int tipoPis = pis ? pis->CODIGO_TIPO_TRIBUTACAO : 0;
    // The ICMS type is stored on the item, because RecalculaImpostosDevolucao reads it to decide
    // whether to write the ICMS value.
    i.CODIGO_TIPO_TRIBUTACAO_ICMS = si.CODIGO_TIPO_TRIBUTACAO;

    const Habilitacao diferimento = HabilitaDiferimento(QStringLiteral("edtIcmsDiferido"), si.DIFERIMENTO);
    c.junta(diferimento.controles);
    if (diferimento.zeraCampos) i.ICMS_DIFERIDO = Decimal();

    if (si.CODIGO_TIPO_TRIBUTACAO == 1) {
        habilita(c["DBEdtReducaoICMS"], si.CODIGO_TIPO_REDUCAO != 0, Cor::BordaInativa);
        if (si.CODIGO_TIPO_REDUCAO == 0) i.REDUCAO_BASE_ICMS = Decimal();
        habilita(c["DBEdtBCICMS"], true, Cor::BordaInativa);
    } else {
        habilita(c["DBEdtReducaoICMS"], false, Cor::BordaInativa);
        i.ALIQUOTA_ICMS_NFE = i.REDUCAO_BASE_ICMS = i.VALOR_ICMS_NFE = Decimal();
    }

    const bool st = si.SUBSTITUICAO_TRIBUTARIA == 1;
    for (const char* nome : {"DBEdtBCICMSST", "DBEdtAliquotaICMSST", "DBEdtReducaoICMSST", "DBEdtValorICMSST"})
        habilita(c[QString::fromLatin1(nome)], st, Cor::BordaInativa);
    if (st) {
        // SUBSTITUICAO_TRIBUTARIA is rewritten from the situation, and RecalculaImpostosDevolucao
        // computes ST only when it is 1.
        i.SUBSTITUICAO_TRIBUTARIA = 1;
    } else {
        i.BASE_CALCULO_ICMS_ST = i.ALIQUOTA_ICMS_ST = i.ALIQUOTA_REDUCAO_ICMS_ST = i.VALOR_ICMS_ST = Decimal();
        i.SUBSTITUICAO_TRIBUTARIA = 0;
    }

    // The IPI rate is cleared for a non-taxed type whether or not `recalcula` is set.
    if (tipoIpi != 1) i.ALIQUOTA_IPI_NFE = Decimal();
    if (recalcula) {
        i.BASE_CALCULO_IPI = i.VALOR_TOTAL;
        i.VALOR_IPI_NFE = tipoIpi == 1 ? i.ALIQUOTA_IPI_NFE * i.BASE_CALCULO_IPI / kCem : Decimal();
        // Only BASE_CALCULO_PIS receives the total; both PIS and COFINS are computed on it, and
        // types 1 and 3 keep their rates.
        i.BASE_CALCULO_PIS = i.VALOR_TOTAL;
        if (tipoPis == 1 || tipoPis == 3) {
            i.VALOR_PIS_NFE = i.ALIQUOTA_PERCENTUAL_PIS * i.BASE_CALCULO_PIS / kCem;
            i.VALOR_COFINS_NFE = i.ALIQUOTA_PERCENTUAL_COFINS * i.BASE_CALCULO_PIS / kCem;
        } else {
            i.ALIQUOTA_PERCENTUAL_PIS = i.ALIQUOTA_PERCENTUAL_COFINS = i.VALOR_PIS_NFE = i.VALOR_COFINS_NFE = Decimal();
        }
    }
    return r;
}

Decimal ValorTotalDevolucao(const ItemDevolucao& item, const QString& ramoAtividade) {
    // Unlike RecalculaImpostosDevolucao, weight applies here only for a "FRIG" company.
    const bool peso = ramoAtividade == QLatin1String("FRIG") &&
                      item.CODIGO_UNIDADE_MEDIDA.trimmed() == QLatin1String("KG") && item.PESO > Decimal();
    return RedondaValores(item.VALOR_UNITARIO * (peso ? item.PESO : item.QUANTIDADE), 2);
}

// ===== Lots ======================================================================================

std::optional<RecusaLote> ValidaLote(const LoteDigitado& lote, const QDate& hoje, bool clickAdiciona) {
    // A click on add skips straight to the sequential check. Otherwise the order is quantity, null
    // validity, lot number, and validity against `hoje`, so a lot expiring today is refused with
    // column 5.
    if (!clickAdiciona) {
        if (lote.QUANTIDADE.zero()) return RecusaLote{QCoreApplication::translate("ItensOutros", "Quantidade do Lote não pode ser zero! "), 4};
        if (!lote.DATA_VALIDADE.isValid())
            return RecusaLote{QCoreApplication::translate("ItensOutros", "Data de Validade não pode ser nula! "), 5};
        if (!lote.NUMERO_LOTE_FABRICA || lote.NUMERO_LOTE_FABRICA->isEmpty())
            return RecusaLote{QCoreApplication::translate("ItensOutros", "Número do Lote não pode ser nulo! "), 6};
        if (lote.DATA_VALIDADE <= hoje)
            return RecusaLote{QCoreApplication::translate("ItensOutros", "Data de Validade tem que ser maior que a Data Atual !"), 5};
    }
    if (!lote.temSequencialItem) return RecusaLote{QCoreApplication::translate("ItensOutros", "Sequencial Item Entrada não pode ser nulo !"), -1};
    return std::nullopt;
}

// ===== Other taxes ===============================================================================

ResultadoOutroImposto ValidaOutroImposto(const OutroImposto& linha) {
    ResultadoOutroImposto r;
    // Each refusal returns at once with the field to focus. The nature check is the last one, so
    // its refusal can come back with idTipoRetencao already set.
    if (!linha.tipoPermitido) {
        r.recusa = erroOutros(QCoreApplication::translate("ItensOutros", "Tipo imposto inválido !"));
        r.foco = QStringLiteral("CODIGO_TIPO_IMPOSTO");
        return r;
    }
    const bool semCodigo = linha.codigoRetencao.trimmed().isEmpty();
    // An all-blank code counts as none once it is trimmed.
    if (linha.painelRetencao && semCodigo) {
        r.recusa = avisoOutros(QCoreApplication::translate("ItensOutros", "Atenção! É obrigatório informar o Código de Retenção. Por favor verifique."));
        r.foco = QStringLiteral("CODIGO_RETENCAO");
        return r;
    }
    if (!semCodigo) {
        if (!linha.retencaoPermitida) {
            r.recusa = avisoOutros(QCoreApplication::translate("ItensOutros", "Atenção! Este tipo de retenção não é permitido para este imposto! "
                                            "Verifique o cadastro de Tipo Imposto!"));
            r.foco = QStringLiteral("CODIGO_RETENCAO");
            return r;
        }
        // The permitted withholding type is copied only when a code was given; without a code,
        // idTipoRetencao stays empty.
        r.idTipoRetencao = linha.retencaoPermitida;
    }
    if (!linha.temNatureza) {
        r.recusa = avisoOutros(QCoreApplication::translate("ItensOutros", "É obrigatório informar a Natureza de Operação! Por favor Verifique!"));
        r.foco = QStringLiteral("CODIGO_NATUREZA_OPERACAO");
    }
    return r;
}

// ===== Cost objects ==============================================================================

bool PlanoContasUnificado(int valor) {
    return valor == 1;
}

Decimal ValorEsperadoRateio(const RateioCusto& r) {
    // The item's discount is subtracted only when the invoice has discounts and a positive
    // products-plus-services total. Example: 1000 − 50 + freight 30 + expenses 20 = 1000.
    const bool semDesconto = r.descontosNota <= Decimal() || r.totalProdutosNota + r.valorServicoNota <= Decimal();
    Decimal esperado = semDesconto ? r.VALOR_TOTAL : r.VALOR_TOTAL - r.DESCONTO_NOTA;
    return esperado + r.VALOR_FRETE + r.DESPESAS_ACESSORIAS;
}

std::optional<Mensagem> VerificaRateio(const RateioCusto& r) {
    // Both amounts are rounded to the cent before the exact comparison, so differences below half
    // a cent pass.
    const Decimal esperado = Redonda(ValorEsperadoRateio(r), 2);
    const Decimal distribuido = Redonda(r.distribuido, 2);
    if (esperado == distribuido) return std::nullopt;
    // The first placeholder is the distributed sum and the second the expected amount.
    return erroOutros(QCoreApplication::translate("ItensOutros", "O total do rateio custo ( %1 ) não confere com o \nvalor da nota ( %2 ) !")
                          .arg(FormataValorBr(distribuido), FormataValorBr(esperado)));
}

QString FormataValorBr(Decimal valor) {
    QString t = valor.texto(2);
    const bool negativo = t.startsWith(u'-');
    if (negativo) t.remove(0, 1);
    // The code expects a '.' before the two decimals of the text from texto(2).
    const qsizetype ponto = t.indexOf(u'.');
    QString inteiro = t.left(ponto);
    const QString casas = t.mid(ponto + 1);
    // Dots are inserted from the right, so earlier insertion points don't shift. Example:
    // "1234567" becomes "1234.567" and then "1.234.567", so -1234567.89 is written as
    // "-1.234.567,89".
    for (qsizetype p = inteiro.size() - 3; p > 0; p -= 3)
        inteiro.insert(p, u'.');
    // A value that rounds to zero shows no sign.
    const bool zero = inteiro == QLatin1String("0") && casas == QLatin1String("00");
    return (negativo && !zero ? QStringLiteral("-") : QString()) + inteiro + u',' + casas;
}

} // namespace brexa::invoices::tributos
