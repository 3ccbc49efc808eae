// Manual release of NF-e values: the release boxes' handler and the releases a changed field
// withdraws.

#include "invoices/tributos/Aparencia_p.h"

namespace brexa::invoices::tributos {

using namespace detalhe;

namespace {

// One row per release box: the box's control name, the value edit that the release unlocks, and
// the item flag that records the release.
struct Liberacao {
    const char* caixa;
    const char* edit;
    bool ItemEntrada::*campo;
};

// Rows are looked up by the box's integer value, so the seven rows must keep the order of
// CaixaLiberacao's enumerators, which must stay within 0 to 6.
const Liberacao& dados(CaixaLiberacao c) {
    static const Liberacao tabela[] = {
        {"chkLiberadaBaseICMS", "DBEdit4", &ItemEntrada::TRIBUTACAO_ALTERADA_MANUAL},
        {"chkLiberadoICMS", "DBEdit5", &ItemEntrada::LIBERADO_VALOR_ICMS_NFE},
        {"chkLiberadaValorDesoneracao", "DBEdit26", &ItemEntrada::LIBERA_VALOR_DESONERACAO},
        {"chkLiberadoIPI", "DBEdit48", &ItemEntrada::LIBERADO_VALOR_IPI_NFE},
        {"chkLiberadoPIS", "DBEdit56", &ItemEntrada::LIBERADO_VALOR_PIS_NFE},
        {"chkLiberadoCOFINS", "DBEdit57", &ItemEntrada::LIBERADO_VALOR_COFINS_NFE},
        {"chkLiberadoISS", "DBEdit60", &ItemEntrada::LIBERADO_VALOR_ISS},
    };
    return tabela[int(c)];
}

// A box whose tax cannot be released: unticked, and its edit shown as a value not released
// (read-only, button face, grey), whatever the tick had made of it a moment before.
void semLiberacao(ResultadoLiberacao& r, CaixaLiberacao c) {
    const Liberacao& d = dados(c);
    // The item flag is cleared along with the tick so that the item and the screen agree, and
    // verifica_situacao computes the value again instead of keeping a typed one.
    r.item.*d.campo = false;
    r.controles[d.caixa].marcado = false;
    EstadoControle& e = r.controles[d.edit];
    e.somenteLeitura = true;
    e.cor = Cor::FaceBotao;
    e.fonte = CorFonte::Cinza;
}

// What a situation check did to its box and to the rate and value fields, carried into the item.
void aplica(ResultadoLiberacao& r, const ResultadoValidacao& v) {
    r.controles.junta(v.controles);
    r.mensagens.insert(r.mensagens.end(), v.mensagens.begin(), v.mensagens.end());
    // Only these four boxes are carried back into the item, because they are the only boxes this
    // file hands to a situation check.
    for (CaixaLiberacao c : {CaixaLiberacao::ValorIcms, CaixaLiberacao::ValorIpi, CaixaLiberacao::ValorPis,
                             CaixaLiberacao::ValorCofins}) {
        // The item flag is cleared only when the check's controls hold this box and show it
        // unticked. A box the check left out keeps the flag the click set.
        const EstadoControle* e = v.controles.busca(QString::fromLatin1(dados(c).caixa));
        if (e && e->marcado == false) r.item.*dados(c).campo = false;
    }
}

AlvoSituacao alvo(const char* aliquota, const char* valor, CaixaLiberacao c, Decimal vAliquota,
                  Decimal vValor, bool marcada) {
    // Packs the rate edit, the value edit, the box's control name and the current rate and value
    // for the Valida* checks. `marcada` is the tick as it stands after the click.
    return AlvoSituacao{QString::fromLatin1(aliquota),
                        QString::fromLatin1(valor),
                        QString::fromLatin1(dados(c).caixa),
                        vAliquota,
                        vValor,
                        marcada};
}

// Reads the result's copy of the item, so it sees any untick that aplica or semLiberacao made
// after the click set the flag.
bool marcada(const ResultadoLiberacao& r, CaixaLiberacao c) {
    return r.item.*dados(c).campo;
}

} // namespace

// Takes the name from the same table the handler uses, so callers and the handler always name a
// box the same way.
QString NomeCaixa(CaixaLiberacao caixa) {
    return QString::fromLatin1(dados(caixa).caixa);
}

// Works on a copy of the item and returns it with the controls to change, the messages, the edit
// to focus and the recompute flags, which the caller applies. `ativa` reads as the box being the
// active control, and a case asks for a recompute only when it is set.
ResultadoLiberacao chkLiberadoICMSClick(const CliqueLiberacao& clique, const ItemEntrada& item,
                                        const ContextoLiberacao& ctx) {
    using C = CaixaLiberacao;
    ResultadoLiberacao r;
    r.item = item;
    ItemEntrada& i = r.item;
    const Liberacao& d = dados(clique.caixa);
    // The flag follows the tick first. The cases below may clear it again when the tax turns out
    // not to be releasable.
    i.*d.campo = clique.marcada;
    const auto foco = [&] { r.foco = QString::fromLatin1(d.edit); };

    switch (clique.caixa) {
    case C::BaseIcms: {
        r.controles.junta(AplicaLiberacaoCampo(QStringLiteral("DBEdit4"), true, clique.marcada));
        // Focus goes to the base edit only when the box is ticked and the edit can take focus. In
        // that case neither the withdrawal nor the recompute below happens.
        const bool focou = clique.marcada && clique.editPodeFocar;
        if (focou) foco();
        // The focus moved to the base: the box is no longer the active control.
        if (!clique.ativa || focou) break;
        // Changing the base by hand withdraws a released ICMS value. The nested call runs with
        // every flag false, so it relocks the value edit and returns its messages but asks for no
        // recompute.
        if (i.LIBERADO_VALOR_ICMS_NFE) {
            r.controles[NomeCaixa(C::ValorIcms)].marcado = false;
            const ResultadoLiberacao valor =
                chkLiberadoICMSClick({C::ValorIcms, false, false, false}, i, ctx);
            i = valor.item;
            r.controles.junta(valor.controles);
            r.mensagens.insert(r.mensagens.end(), valor.mensagens.begin(), valor.mensagens.end());
        }
        // Same flags that FlagsPara gives LiberaBaseIcms. Unticking recomputes the base, the
        // PIS/COFINS base and their values, and the ICMS value is recomputed either way.
        FlagsSituacao f;
        f.atualiza_base = f.atualiza_base_pis_cofins = f.atualiza_valor_pis = f.atualiza_valor_cofins =
            !clique.marcada;
        f.atualiza_valor_imposto = true;
        r.recalcula = f;
        break;
    }
    case C::ValorIcms: {
        // Without an ICMS situation code there is nothing to validate against, so the box is
        // forced off and the value edit is locked.
        if (i.CODIGO_SITUACAO_TRIBUTARIA.isEmpty()) {
            semLiberacao(r, C::ValorIcms);
            return r;
        }
        // With mostra false and ressarcimento 0, the zero-rate and zero-value messages are never
        // raised here. Only an unknown code's refusal, the controls and the zeroing flag come
        // back.
        const ResultadoValidacao v = ValidaSituacaoIcms(
            i.CODIGO_SITUACAO_TRIBUTARIA, false,
            alvo("DBEdit18", "DBEdit5", C::ValorIcms, i.ICMS, i.VALOR_ICMS_NFE, clique.marcada),
            ctx.notaTransferenciaIcms, ctx.possuiRegimeEspecial, 0, ctx.icms);
        aplica(r, v);
        // A situation that locks the rate and value edits also loses their numbers, so no earlier
        // ICMS amount is left under a locked edit.
        if (v.zeraAliquotaEValor) i.ICMS = i.VALOR_ICMS_NFE = Decimal();
        // If the box is still ticked after the check, the clerk types the value. If it is
        // unticked, the value goes back to being computed, but only when the box itself was
        // active.
        if (marcada(r, C::ValorIcms))
            foco();
        else if (clique.ativa)
            r.recalcula = FlagsSituacao{.atualiza_valor_imposto = true};
        break;
    }
    case C::ValorIpi: {
        if (i.SITUACAO_TRIBUTARIA_IPI.isEmpty()) {
            // The value edit is what the release unlocks, so it is the one locked here.
            semLiberacao(r, C::ValorIpi);
            return r;
        }
        const ResultadoValidacao v = ValidaSituacaoIpi(
            false, alvo("DBEdit21", "DBEdit48", C::ValorIpi, i.IPI, i.VALOR_IPI_NFE, clique.marcada),
            ctx.ipi);
        aplica(r, v);
        if (v.zeraAliquotaEValor) i.IPI = i.VALOR_IPI_NFE = Decimal();
        if (marcada(r, C::ValorIpi))
            foco();
        else if (clique.ativa)
            r.recalcula = FlagsSituacao{.atualiza_valor_ipi = true};
        break;
    }
    case C::ValorIss: {
        // ISS has no situation code. Its value is releasable only when both the base and the rate
        // are above zero; for example, base 500 with rate 0 locks the box.
        if (i.BASE_CALCULO_ISS <= 0 || i.ALIQUOTA_ISS <= 0) {
            semLiberacao(r, C::ValorIss);
            return r;
        }
        r.controles.junta(AplicaLiberacaoValor(QStringLiteral("DBEdit60"), NomeCaixa(C::ValorIss),
                                               i.BASE_CALCULO_ISS, i.ALIQUOTA_ISS, clique.marcada));
        if (clique.marcada)
            foco();
        else if (clique.ativa)
            r.recalcula = FlagsSituacao{.atualiza_valor_iss = true};
        break;
    }
    case C::ValorPis:
    case C::ValorCofins: {
        // PIS and COFINS share one situation code, so a missing code locks both boxes, whichever
        // one was clicked.
        if (i.SITUACAO_TRIBUTARIA_PIS.isEmpty()) {
            semLiberacao(r, C::ValorPis);
            semLiberacao(r, C::ValorCofins);
            return r;
        }
        // Each target passes its own item flag. The clicked one already holds the new tick from
        // the start of the handler, and the other keeps its current state.
        const ResultadoValidacao v =
            ValidaSituacaoPisCofins(false,
                                    alvo("DBEdit53", "DBEdit56", C::ValorPis, i.ALIQUOTA_PERCENTUAL_PIS,
                                         i.VALOR_PIS_NFE, i.LIBERADO_VALOR_PIS_NFE),
                                    alvo("DBEdit54", "DBEdit57", C::ValorCofins, i.ALIQUOTA_PERCENTUAL_COFINS,
                                         i.VALOR_COFINS_NFE, i.LIBERADO_VALOR_COFINS_NFE),
                                    ctx.pisCofins);
        aplica(r, v);
        if (v.zeraAliquotaEValor)
            i.ALIQUOTA_PERCENTUAL_PIS = i.VALOR_PIS_NFE = i.ALIQUOTA_PERCENTUAL_COFINS = i.VALOR_COFINS_NFE =
                Decimal();
        if (marcada(r, clique.caixa)) {
            foco();
        } else if (clique.ativa) {
            FlagsSituacao f;
            // Only the clicked tax's value is recomputed. The other tax's value is left as it is.
            f.atualiza_valor_pis = clique.caixa == C::ValorPis;
            f.atualiza_valor_cofins = clique.caixa == C::ValorCofins;
            r.recalcula = f;
        }
        break;
    }
    case C::ValorDesoneracao: {
        // This runs before the code check, so when there is no ICMS code, semLiberacao then
        // overrides both the edit's look and the tick.
        r.controles.junta(AplicaLiberacaoCampo(QStringLiteral("DBEdit26"), true, clique.marcada));
        if (i.CODIGO_SITUACAO_TRIBUTARIA.isEmpty()) {
            semLiberacao(r, C::ValorDesoneracao);
            return r;
        }
        // The edit's state is overridden here: it is writable either way, but it is enabled, in
        // the released colour and in black font only while ticked.
        EstadoControle& e = r.controles["DBEdit26"];
        e.somenteLeitura = false;
        if (clique.marcada)
            foco();
        else if (clique.ativa)
            r.recalcula = FlagsSituacao{.atualiza_valor_desoneracao = true};
        e.habilitado = clique.marcada;
        e.cor = clique.marcada ? Cor::Liberado : Cor::FaceBotao;
        e.fonte = clique.marcada ? CorFonte::Preta : CorFonte::Cinza;
        break;
    }
    }
    return r;
}

// Maps a field-exit event to the boxes whose typed value depends on that field, so leaving the
// field withdraws their release. Any event not listed withdraws nothing.
std::vector<CaixaLiberacao> LiberacoesRetiradas(ChamadaSituacao saida) {
    using C = CaixaLiberacao;
    using S = ChamadaSituacao;
    switch (saida) {
    case S::DBEdit4Exit:
    case S::DBEdit18Exit:
    case S::DBEdit20Exit:
    case S::DBEdit23Exit:
        return {C::ValorIcms};
    case S::DBEdit21Exit:
    case S::DBEdit47Exit:
    case S::DBEdit38Exit:
        return {C::ValorIpi};
    case S::DBEdit52Exit:
    case S::DBEdit51Exit:
        return {C::ValorPis, C::ValorCofins};
    case S::DBEdit53Exit:
        return {C::ValorPis};
    case S::DBEdit54Exit:
    case S::Edt_BaseCalculoCofinsExit:
        return {C::ValorCofins};
    case S::DBEdit58Exit:
    case S::DBEdit59Exit:
        return {C::ValorIss};
    case S::DBEdit25Exit:
        return {C::ValorDesoneracao};
    case S::DBEdit12Exit:
    case S::DBEdit14Exit:
    case S::DBEdit19Exit:
        // The three base-level exits withdraw six releases, every box except the ICMS relief.
        return {C::BaseIcms, C::ValorIcms, C::ValorIpi, C::ValorCofins, C::ValorPis, C::ValorIss};
    default:
        return {};
    }
}

// Calls the click handler once per withdrawn box, unticked and with every flag false, so no focus
// moves and no recompute is requested. Each call starts from the item the previous call returned.
ResultadoLiberacao RetiraLiberacoes(ChamadaSituacao saida, const ItemEntrada& item,
                                    const ContextoLiberacao& ctx) {
    ResultadoLiberacao r;
    r.item = item;
    for (CaixaLiberacao c : LiberacoesRetiradas(saida)) {
        const ResultadoLiberacao um = chkLiberadoICMSClick({c, false, false, false}, r.item, ctx);
        r.item = um.item;
        r.controles.junta(um.controles);
        // Set after the merge so the box reads unticked even when a case leaves its control alone,
        // as the base case does when `ativa` is false.
        r.controles[NomeCaixa(c)].marcado = false;
        r.mensagens.insert(r.mensagens.end(), um.mensagens.begin(), um.mensagens.end());
    }
    return r;
}

} // namespace brexa::invoices::tributos
