#pragma once
// What the invoice browser calls to manage a note's correction letters, without the screens'
// headers.
#include <QVariant>

class QWidget;

namespace brexa::edoc_dialogs {

// Shows the correction-letter browser of the note modally and returns the number of letters it
// has afterwards, or -1 when the browser did not open (a note that is not authorised: the
// warning was shown; another failure: shown by the guard). The caller stores the number in its row.
int AbreCartasCorrecao(const QVariant& idNotaFiscal, QWidget* parent = nullptr);

} // namespace brexa::edoc_dialogs
