#pragma once
// The incoming-invoice browser reaches the core through this registration, so the core builds
// and runs before the invoice screens exist and without depending on them.
#include <QDialog>

#include <functional>

namespace brexa::core {

// Creates the incoming-invoice browser (the form behind F_NotasEntrada). The invoices
// subsystem registers its browser; until one is registered the core shows its session window.
using BrowserFactory = std::function<QDialog*()>;
void setBrowserFactory(BrowserFactory factory);
QDialog* createBrowser();

} // namespace brexa::core
