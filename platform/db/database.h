#pragma once
// The module's database: a name screens look it up by ("Data_Base"), the host's session
// parameters, the connection (the host's handle, or one it opens itself) and transactions.
#include "errors.h"
#include "param.h"

#include <libpq-fe.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace brexa::db {

class DataSet;

// Receives the rows of a query as the server sends them, one at a time.
class RowSink {
public:
    virtual ~RowSink() = default;
    // Column descriptions; called once, before the first row (also for an empty result).
    virtual void columns(const PGresult* res) = 0;
    virtual void row(const PGresult* res) = 0;
};

class Database {
public:
    explicit Database(QString name = QStringLiteral("Data_Base"));
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The live database of that name, matched without regard to case; nullptr when none.
    static Database* find(const QString& name);
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    // The host's session: bound, never owned (unbind does not close it).
    void bind(PGconn* conn);
    void unbind();
    PGconn* handle() const { return m_conn; }
    bool connected() const;

    // Session parameters, one "NAME=value" line each.
    QStringList params() const { return m_params; }
    void setParams(const QStringList& lines) { m_params = lines; }
    // Value of NAME (matched without regard to case); "" when missing.
    QString param(const QString& name) const;

    // Own-connection road: connects with libpq from "SERVER NAME" (a database name or a libpq
    // connection string), "USER NAME" and "PASSWORD", then runs the after-connect hook.
    void setAfterConnect(std::function<void(Database&)> hook) { m_afterConnect = std::move(hook); }
    void open();
    // Closes the datasets; frees the connection only when open() made it, else unbinds.
    void close();
    bool ownsConnection() const { return m_owned; }

    void closeDataSets();
    int dataSetCount() const { return int(m_dataSets.size()); }

    // One transaction at a time; outside it every statement commits by itself.
    bool inTransaction() const;
    void startTransaction();
    void commit();
    void rollback();

    // Runs one statement already in the server's form ($n placeholders). Inside a transaction a
    // savepoint guards it, so a failure undoes only this statement. With a sink, rows stream to
    // it. Returns the number of rows the command reports (-1 when it reports none).
    qint64 run(const QString& pgSql, const std::vector<const Param*>& params, RowSink* sink = nullptr);
    // Runs a statement with :NAME parameters taken from `params`.
    qint64 execute(const QString& sql, const Params& params = {});
    // Next value of a sequence, e.g. "BREXA.SQ_NOTIFICACAO".
    qint64 nextValue(const QString& sequence);

    // Server-side guard used by ApplyUpdates: a savepoint inside a transaction, a transaction of
    // its own outside one. finish(true) keeps the work, finish(false) undoes it.
    class Unit {
    public:
        explicit Unit(Database& db);
        ~Unit();
        void finish(bool keep);

    private:
        Database& m_db;
        bool m_ownTransaction = false;
        bool m_done = false;
    };

    // Datasets register while open so closeDataSets can reach them.
    void registerDataSet(DataSet* ds);
    void unregisterDataSet(DataSet* ds);

    // Raises the DatabaseError that describes a failed result (or the connection's error).
    [[noreturn]] void raise(const PGresult* res) const;

private:
    PGconn* checkedHandle() const;
    void simple(const char* sql);
    qint64 runOnce(const QString& pgSql, const std::vector<const Param*>& params, RowSink* sink, bool typed);
    // Inside a transaction: the statement guarded by its savepoint, in one pipeline, or one
    // command at a time where a pipeline cannot be used. `typed` starts from the savepoint again.
    qint64 runGuarded(const QString& pgSql, const std::vector<const Param*>& params, RowSink* sink, bool typed);
    qint64 runSerial(const QString& pgSql, const std::vector<const Param*>& params, RowSink* sink, bool typed);
    // Undoes the guarded statement and drops its savepoint; a failure here leaves the one raised.
    void undoStatement() noexcept;
    // A failed result; without one, the session's message given (libpq's own text).
    [[noreturn]] void raise(const PGresult* res, const char* sessionMessage) const;

    QString m_name;
    PGconn* m_conn = nullptr;
    bool m_owned = false;
    QStringList m_params;
    std::function<void(Database&)> m_afterConnect;
    std::vector<DataSet*> m_dataSets;
};

} // namespace brexa::db
