#include "testdatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtTest>

#include <stdexcept>
#include <unistd.h>

namespace brexa::test {

namespace {
QString quoted(const QString& v) {
    QString s = v;
    s.replace('\\', "\\\\").replace('\'', "\\'");
    return '\'' + s + '\'';
}

PGconn* open(const QString& conninfo) {
    PGconn* c = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(c) != CONNECTION_OK) {
        const QString err = QString::fromUtf8(PQerrorMessage(c));
        PQfinish(c);
        throw std::runtime_error(("cannot connect to the private database server (scripts/db start): " + err)
                                     .toStdString());
    }
    return c;
}
} // namespace

QString TestDatabase::host() {
    const QByteArray h = qgetenv("PGHOST");
    return h.isEmpty() ? QStringLiteral(BREXA_PGHOST) : QString::fromLocal8Bit(h);
}

QString TestDatabase::port() {
    const QByteArray p = qgetenv("PGPORT");
    return p.isEmpty() ? QStringLiteral("5432") : QString::fromLocal8Bit(p);
}

static QString adminInfo(const QString& db) {
    return QStringLiteral("host=%1 port=%2 user=postgres dbname=%3")
        .arg(quoted(TestDatabase::host()), TestDatabase::port(), db);
}

TestDatabase::TestDatabase(const QString& role) : m_role(role) {
    const QString app = QFileInfo(QCoreApplication::applicationFilePath()).baseName().toLower();
    m_name = QStringLiteral("t_%1_%2_%3")
                 .arg(app.left(30).replace(QRegularExpression("[^a-z0-9_]"), "_"))
                 .arg(getpid())
                 .arg(QRandomGenerator::global()->bounded(100000));
    PGconn* c = open(adminInfo("postgres"));
    execOn(c, QStringLiteral("CREATE DATABASE %1 TEMPLATE brexa_template").arg(m_name));
    PQfinish(c);
}

TestDatabase::~TestDatabase() {
    try {
        PGconn* c = open(adminInfo("postgres"));
        execOn(c, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
        PQfinish(c);
    } catch (const std::exception& e) {
        qWarning("test database %s not dropped: %s", qPrintable(m_name), e.what());
    }
}

QString TestDatabase::conninfo(const QString& role) const {
    return QStringLiteral("host=%1 port=%2 user=%3 dbname=%4")
        .arg(quoted(host()), port(), role.isEmpty() ? m_role : role, m_name);
}

PGconn* TestDatabase::connect(const QString& role) const { return open(conninfo(role)); }

void TestDatabase::exec(const QString& sql) const {
    PGconn* c = open(adminInfo(m_name));
    try {
        execOn(c, sql);
    } catch (...) {
        PQfinish(c);
        throw;
    }
    PQfinish(c);
}

QString TestDatabase::value(const QString& sql) const {
    PGconn* c = open(adminInfo(m_name));
    QString v;
    try {
        v = queryValue(c, sql);
    } catch (...) {
        PQfinish(c);
        throw;
    }
    PQfinish(c);
    return v;
}

QString queryValue(PGconn* conn, const QString& sql) {
    PGresult* r = PQexec(conn, sql.toUtf8().constData());
    const auto st = PQresultStatus(r);
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
        const QString err = QString::fromUtf8(PQresultErrorMessage(r));
        PQclear(r);
        throw std::runtime_error(err.toStdString());
    }
    QString v;
    if (st == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
        v = QString::fromUtf8(PQgetvalue(r, 0, 0));
    PQclear(r);
    return v;
}

void execOn(PGconn* conn, const QString& sql) { queryValue(conn, sql); }

} // namespace brexa::test
