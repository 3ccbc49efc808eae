#pragma once
// A private copy of the template database for one test binary: made from brexa_template
// when the object is built, dropped when it goes, so test binaries can run in parallel.
// The copy's drop runs on the server while the test goes on (the process waits for it before it
// ends), and a process that makes a copy per case gets the next one made ahead, beside the case.
#include <libpq-fe.h>

#include <QString>
#include <QStringList>

#include <functional>

namespace brexa::test {

class TestDatabase {
public:
    // role: the login the connections use ("operador" by default, the clerk's login); modelo: the
    // database copied, brexa_template when empty, or one made by modelo().
    explicit TestDatabase(const QString& role = QStringLiteral("operador"), const QString& modelo = {});
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const QString& name() const { return m_name; }
    // libpq connection string of the copy for a login (the default role when empty).
    QString conninfo(const QString& role = {}) const;
    // A new connection, owned by the caller (PQfinish). Fails the test when it cannot connect.
    PGconn* connect(const QString& role = {}) const;
    // Runs SQL as the superuser on the copy (fixtures); throws std::runtime_error on failure.
    // Every call is a statement of its own (autocommit) on one superuser session of the copy.
    void exec(const QString& sql) const;
    // First column of the first row, as text, as the superuser ("" for NULL or no row).
    QString value(const QString& sql) const;

    // A model database made once per process: a copy of brexa_template into which `carga` loaded
    // what many cases start from (demo rows), so each case copies it instead of loading it again.
    // The same `chave` gives the same model; empty when `carga` failed. Dropped when the process ends.
    static QString modelo(const QString& chave, const std::function<bool(const TestDatabase&)>& carga);

    // Socket folder and port of the private cluster.
    static QString host();
    static QString port();

private:
    PGconn* admin() const;

    QString m_name;
    QString m_role;
    mutable PGconn* m_admin = nullptr;
};

// Runs one statement on a connection and returns the first field ("" for NULL/no rows); throws on error.
QString queryValue(PGconn* conn, const QString& sql);
void execOn(PGconn* conn, const QString& sql);

} // namespace brexa::test
