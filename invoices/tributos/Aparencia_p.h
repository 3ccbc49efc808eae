#pragma once
// What the rules share: released and not released values, enabled and locked edits, the share of
// a header amount and the floor of a base.

#include "invoices/tributos/Tributos.h"

namespace brexa::invoices::tributos::detalhe {

inline void liberado(EstadoControle& e, bool sim) {
    e.somenteLeitura = !sim;
    e.cor = sim ? Cor::Liberado : Cor::FaceBotao;
    e.fonte = sim ? CorFonte::Preta : CorFonte::Cinza;
}

inline void habilita(EstadoControle& e, bool sim, Cor desligado) {
    e.habilitado = sim;
    e.cor = sim ? Cor::Janela : desligado;
}

// A release box that cannot be ticked: disabled and unticked.
inline void caixa(EstadoControle& e, bool habilitada) {
    e.habilitado = habilitada;
    if (!habilitada) e.marcado = false;
}

// The share of a header amount that falls on a merchandise value: amount × value / total, with one
// division at the end so that an exact share stays exact. A zero total spreads nothing.
inline Decimal parte(Decimal montante, Decimal valor, Decimal total) {
    return total.zero() ? Decimal() : montante * valor / total;
}

// No tax base is ever below zero, whatever reduction, discount or deduction was typed.
inline Decimal naoNegativo(Decimal v) {
    return v.negativo() ? Decimal() : v;
}

} // namespace brexa::invoices::tributos::detalhe
