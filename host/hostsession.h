#pragma once
// What the ERP's main program does before it hands its session to a module: log in, set the
// session up as an ERP session (role, NLS, company) and write the session mailbox.
#include <libpq-fe.h>

#include <QList>
#include <QPair>
#include <QString>

namespace brexa::host {

struct SessionOptions {
    QString conninfo;       // standard libpq connection settings; empty takes the environment's
    QString serverName;     // "SERVER NAME" handed to the module
    QString defaultCompany = QStringLiteral("1");
    QString language = QStringLiteral("1");
    bool setupSession = true; // enable the ERP role, NLS and company as the ERP does after login
};

// Opens the session; throws std::runtime_error with libpq's message on failure.
PGconn* openSession(const SessionOptions& opt);

// Mailbox rows "*BDE*" + name with their order; the password never travels this way.
QList<QPair<QString, QString>> mailboxParameters(PGconn* conn, const SessionOptions& opt);
void writeMailbox(PGconn* conn, const QList<QPair<QString, QString>>& params);

} // namespace brexa::host
