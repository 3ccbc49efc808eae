#pragma once
// The manager's commands on its outputs for the NF-e sheet: cancel, export XML, re-send e-mail and
// print. Each runs the selection check, asks for confirmation, disables the action buttons while
// it works (re-enabled whatever happens) and hands each document to SaidasEdoc. The form gives
// them what they need of it through AmbienteSaidas; tests give lambdas.
#include "SaidasEdoc.h"

#include "report/Document.h"

#include <functional>

namespace brexa::edocs {

struct AmbienteSaidas {
    std::function<QList<NotaSelecionada>()> seleciona;     // fills IN-list key 1
    std::function<bool(const QString&)> confirma;          // Yes/No question
    std::function<void(const QString&, bool)> avisa;       // warning (false) or information (true)
    std::function<QString()> escolhePasta;                 // empty when cancelled
    std::function<void()> abreCancelamento;                // the cancellation dialog, filling the data
    std::function<void(bool)> habilitaBotoes;
    std::function<void()> marcaSelecionados;               // re-ticks the selection
    std::function<void()> limpaLog;
    std::function<void()> mostraGrupoCancelamento;
    // The previews: the ticked CT-e (fills IN-list key 1), the report viewer for a conference,
    // and the word that a road is not available yet.
    std::function<QList<qint64>()> selecionaCTe;
    std::function<void(const report::Document&)> visualiza;
    std::function<void()> naoDisponivel;
};

// The notes of IN-list key 1 with their printing settings, in the selection's order.
QList<NotaImpressao> NotasDaSelecao();

void cancelarFacade(const AmbienteSaidas& a, SaidasEdoc& s);
void exportarXmlFacade(const AmbienteSaidas& a, SaidasEdoc& s);
void reenviarEmailFacade(const AmbienteSaidas& a, SaidasEdoc& s);
// Prints the selection; returns the run's result (the conference ids stay in IN-list key 5).
ResultadoImpressao imprimeFacade(const AmbienteSaidas& a, SaidasEdoc& s, const QString& impressora,
                                 const QString& nomeInstalacao);

} // namespace brexa::edocs
