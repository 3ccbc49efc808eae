#pragma once
// The module's helper library for small database questions every screen asks.
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace brexa::core {

// The server's date and time.
QDateTime DataHoraServidor();
// The database user as the session logged in (the login, not an enabled role).
QString UsuarioBanco();
// The session's current company.
QVariant EmpresaAtual();

} // namespace brexa::core
