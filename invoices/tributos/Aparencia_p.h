#pragma once
// Appearances the rules share: released and not released values, enabled and locked edits.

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

} // namespace brexa::invoices::tributos::detalhe
