#include "hostsession.h"

#include <stdexcept>

namespace brexa::host {

namespace {
void exec(PGconn* conn, const char* sql, const QList<QByteArray>& values = {}) {
    std::vector<const char*> p;
    for (const QByteArray& v : values) p.push_back(v.constData());
    PGresult* r = PQexecParams(conn, sql, int(p.size()), nullptr, p.data(), nullptr, nullptr, 0);
    const auto st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        const std::string err = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error(err);
    }
    PQclear(r);
}
} // namespace

PGconn* openSession(const SessionOptions& opt) {
    PGconn* conn = PQconnectdb(opt.conninfo.toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        const std::string err = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error(err);
    }
    if (opt.setupSession) {
        try {
            exec(conn, "SET ROLE brexa_user");
            exec(conn, "CALL brexa.set_nls_parameters()");
            exec(conn, "CALL pkg_brexa.set_empresa($1::numeric)", {opt.defaultCompany.toUtf8()});
        } catch (...) {
            PQfinish(conn);
            throw;
        }
    }
    return conn;
}

QList<QPair<QString, QString>> mailboxParameters(PGconn* conn, const SessionOptions& opt) {
    QString server = opt.serverName;
    if (server.isEmpty()) server = QString::fromUtf8(PQdb(conn));
    return {{QStringLiteral("SERVER NAME"), server},
            {QStringLiteral("USER NAME"), QString::fromUtf8(PQuser(conn))},
            {QStringLiteral("DEFAULT COMPANY"), opt.defaultCompany},
            {QStringLiteral("LANGUAGE"), opt.language}};
}

void writeMailbox(PGconn* conn, const QList<QPair<QString, QString>>& params) {
    int order = 0;
    for (const auto& [name, value] : params)
        exec(conn, "INSERT INTO brexa.brexa_session (name, c_value, n_value) VALUES ($1, $2, $3)",
             {("*BDE*" + name).toUtf8(), value.toUtf8(), QByteArray::number(++order)});
}

} // namespace brexa::host
