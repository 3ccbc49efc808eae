#pragma once
// How the saves of an incoming invoice meet other clerks' saves of the same invoice.
//
// Every save of something that belongs to an invoice (its header on the invoice form, a goods
// item, and the tax, cost and other lines) takes the invoice's lock first, inside its transaction,
// after its checks and before it writes anything: the header row of BREXA_MAT.NOTA_ENTRADA is
// locked, so the saves of one invoice queue one behind the other instead of interleaving (the
// server's tax lines generated twice) or deadlocking, whatever road each comes by. The lock goes
// with the commit or the rollback.
//
// The header's own write is guarded: it writes only the columns the clerk (or the save's checks)
// changed and refuses to overwrite a column another clerk changed since the invoice was read. The
// ICMS-ST total is recomputed from the stored items under the lock, so it is written unchecked.
#include "db/query.h"

#include <QVariant>

#include <functional>

namespace brexa::invoices {

// Locks the invoice (its SEQUENCIAL_NOTA_ENTRADA) for the rest of the current transaction; waits
// while another save of it runs. Raises the layer's error outside a transaction.
void TravaNotaEntrada(const QVariant& sequencialNotaEntrada);

// A refusal of the header's checks met while a save holds the invoice's lock. No box may wait
// there, holding every other clerk's save of the invoice, so the message travels as this
// exception: the save rolls back (the lock goes with it) and whoever started it shows it then.
struct RecusaAdiada {
    std::function<void()> mostra; // the message and the field focused
};

// The header's update object (Q_Nota_Entrada): modify guarded, insert and delete as they stand.
db::UpdateSQL UpdNotaEntrada();

} // namespace brexa::invoices
