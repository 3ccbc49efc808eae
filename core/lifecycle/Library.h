#pragma once
// The three calls of the host and the module's lifecycle.
#include <QDateTime>
#include <QDialog>
#include <QPointer>

#include <functional>

typedef struct pg_conn PGconn;

namespace brexa::core {

// The library's main block: module-wide instances and the short date format. Runs at load
// when the host already has its Qt application, otherwise at the first DBSync.
void Load();
bool Loaded();

void DBSync(PGconn* handle);
void Ex_F_NotasEntrada(bool modal);
void LibExit();

// The workspace's browser while it exists (modeless road), else null.
extern QPointer<QDialog> F_NotasEntrada;

// The station's clock, replaceable so the server-clock check can be exercised at its edges.
using LocalClock = std::function<QDateTime()>;
void setLocalClock(LocalClock clock);

// True when the two clocks differ by more than three hours (exactly three still passes).
bool RelogiosDivergentes(const QDateTime& servidor, const QDateTime& local);

} // namespace brexa::core
