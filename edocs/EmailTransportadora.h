#pragma once
// The carrier's e-mail of a romaneio: after the invoices of a romaneio are sent (or their e-mail
// sent again), each romaneio that holds one of the authorised invoices queues, per address of its
// carrier, notifications listing its authorised invoices (ten per mail) from the carrier's text
// template. Nothing is sent from here: the notification service sends the queued rows.
#include "RoteiroNFe.h"

#include <QList>

#include <functional>

namespace brexa::edocs {

// The invoices of the selection (their ids and situations) drive it; the log gets its lines.
void EnviarEmailTransportadora(db::Database& db, const QList<NotaSelecionada>& selecao,
                               const std::function<void(const LinhaLog&)>& log);

// Adds the carrier e-mail to the billing steps after the send and after the e-mail re-send (once);
// `romaneioVisivel` tells whether the romaneio sheet shows, the only time it runs.
void RegistraEmailTransportadora(std::function<bool()> romaneioVisivel);

} // namespace brexa::edocs
