#pragma once
// The screens the incoming-invoice browser opens and that other subsystems provide: each registers
// its opener here when it is linked in. Until one is registered, the browser's command tells the
// clerk that the screen is not available.
#include <QString>

#include <cstdint>
#include <functional>
#include <map>

namespace brexa::db {
class Query;
}

namespace brexa::invoices {

struct TelasNotaEntrada {
    // The invoice form on the browser's header row: view-only when `somenteConsulta`; the
    // company edit and its search locked when `empresaBloqueada`.
    std::function<void(db::Query& notas, bool somenteConsulta, bool empresaBloqueada)> notaEntradaDetalhe;
    // The e-document manager on an NF-e.
    std::function<void(qint64 idNotaFiscal)> gerenciarNFe;
    // The correction letters of an NF-e; gives back how many the invoice now has.
    std::function<std::int16_t(qint64 idNotaFiscal)> gerenciarCCE;
    // The change history of an invoice.
    std::function<void(double sequencialNota)> historicoAlteracao;
    // The print-parameter dialog of one invoice; true when the clerk confirmed.
    std::function<bool(double sequencialNota)> parametrosImpressao;
};
TelasNotaEntrada& telasNotaEntrada();

// The module's own invoice print routines, by the name the configuration column
// "imprime_nota_entrada" holds. Only these can be called; a name outside them is refused.
using ImpressaoNota = std::function<void(double sequencialNota)>;
std::map<QString, ImpressaoNota>& rotinasImpressaoNota();

} // namespace brexa::invoices
