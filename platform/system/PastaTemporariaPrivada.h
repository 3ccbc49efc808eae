#pragma once
// A temporary folder only this user can enter, for files the module downloads and then hands to
// another program (PDFs to open or print): in the shared temporary folder a name chosen there
// could be taken over by another user beforehand.
#include <QString>

namespace brexa {

// The module's own folder inside the user's temporary folder, made on first use with access for
// the owner alone and removed with everything in it when the module unloads. Raises
// std::runtime_error when it cannot be made.
QString PastaTemporariaPrivada();

} // namespace brexa
