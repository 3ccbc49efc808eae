#pragma once
// The one instance of each search dialog for the life of the module, created at its load and
// released at its exit.
#include <QObject>

namespace brexa::framework {

// Creates the four dialogs; they also go when `dono` goes.
void CriaPesquisas(QObject* dono);
// Creates the global search of two fields alone when it does not exist yet (a form that uses it
// outside the module's life); it goes when `dono` goes.
void CriaPesquisaGlobal2(QObject* dono);
// Releases the three the module's exit frees (the multi-select one goes with its owner).
void LiberaPesquisas();

} // namespace brexa::framework
