#include "database.h"

#include "dataset.h"
#include "field.h"
#include "sqltext.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace brexa::db {

namespace {

QList<Database*>& registry() {
    static QList<Database*> list;
    return list;
}

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

// SQLSTATEs of a parameter whose type the server could not infer from an untyped value (or
// inferred two types for, where one parameter feeds columns of different types); the statement
// is tried again with the parameters' own types.
bool untypedParamFailure(const PGresult* r) {
    const char* s = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    if (!s) return false;
    const QLatin1String st(s);
    return st == QLatin1String("42P18") || st == QLatin1String("42804") || st == QLatin1String("42725") ||
           st == QLatin1String("42P08");
}

bool isDecimal(const QVariant& v) {
    return v.metaType() == QMetaType::fromType<Decimal>();
}

// A double as the screens show it: 15 significant digits.
QByteArray doubleText(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    return Decimal::fromDouble(d).toLatin1();
}

QByteArray numberText(const QVariant& v) {
    if (isDecimal(v)) return v.value<Decimal>().toLatin1();
    if (v.typeId() == QMetaType::QString) {
        if (const std::optional<Decimal> d = Decimal::fromString(v.toString())) return d->toLatin1();
        return v.toString().toUtf8(); // the server's own error names what is wrong
    }
    return doubleText(v.toDouble());
}

// "+hh:mm" of an offset in seconds (the seconds too when there are any).
QByteArray offsetText(int seconds) {
    const char sign = seconds < 0 ? '-' : '+';
    const int a = std::abs(seconds);
    QByteArray t = QByteArray(1, sign) + QByteArray::number(a / 3600).rightJustified(2, '0') + ':' +
                   QByteArray::number(a % 3600 / 60).rightJustified(2, '0');
    if (a % 60) t += ':' + QByteArray::number(a % 60).rightJustified(2, '0');
    return t;
}

// "HH:MM:SS.ffffff" of the microseconds into a day: every digit the server holds, and the
// 24:00:00 a `time` column may hold.
QByteArray timeOfDayText(qint64 us) {
    char buf[32];
    const int n = std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld.%06lld", us / 3600000000LL,
                                us / 60000000LL % 60, us / 1000000 % 60, us % 1000000);
    return QByteArray(buf, n);
}

// "YYYY-MM-DD" in the server's form: four digits or more of year; a year before Christ (a
// negative QDate year) is written as such and takes " BC" at the very end of the value.
QByteArray dateText(const QDate& d) {
    char buf[32];
    const int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", std::abs(d.year()), d.month(), d.day());
    return QByteArray(buf, n);
}

QByteArray eraText(const QDate& d) {
    return d.year() < 0 ? QByteArrayLiteral(" BC") : QByteArray();
}

// A date and time without zone, to the microsecond, with the offset given (if any).
QByteArray wallClockText(const WallClock& w, const QByteArray& offset = QByteArray()) {
    const QDate d = w.date();
    return dateText(d) + ' ' + timeOfDayText(WallClock(d).usecsTo(w)) + offset + eraText(d);
}

// A date-time parameter: a wall clock as it is; a QDateTime with its offset, so a zoned column
// gets the instant while a column without zone takes the date and time shown (the server
// ignores the offset there); a QDateTime for an hour the station's zone skips as shown.
QByteArray dateTimeText(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Instant>()) {
        // An instant read from a zoned column: the station's date and time with their offset,
        // to the microsecond.
        int offset = 0;
        const WallClock local = v.value<Instant>().toLocalWallClock(&offset);
        return local.isValid() ? wallClockText(local, offsetText(offset)) : QByteArray();
    }
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime d = v.toDateTime();
        if (d.isValid()) return wallClockText(WallClock::fromDateTime(d), offsetText(d.offsetFromUtc()));
    }
    const WallClock w = wallClockOf(v);
    return w.isValid() ? wallClockText(w) : QByteArray();
}

Oid typedOid(FieldType t) {
    switch (t) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
        return 20; // int8
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Decimal:
        return 1700; // numeric
    case FieldType::Boolean:
        return 16;
    case FieldType::Date:
        return 1082;
    case FieldType::Time:
        return 1083;
    case FieldType::DateTime:
        return 1114; // timestamp
    case FieldType::Blob:
        return 17;
    default:
        return 25; // text
    }
}

// Parameter values in the server's text form. Values go untyped (like a quoted literal), so
// the server takes the column's type: an integer key compares with an integer column, a date
// with a date column. Blobs go as binary bytea.
struct Binding {
    std::vector<QByteArray> store;
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    std::vector<Oid> types;

    Binding(const std::vector<const Param*>& params, bool typed) {
        const std::size_t n = params.size();
        store.resize(n);
        values.assign(n, nullptr);
        lengths.assign(n, 0);
        formats.assign(n, 0);
        types.assign(n, 0);
        for (std::size_t i = 0; i < n; ++i) {
            const Param& p = *params[i];
            FieldType t = p.dataType();
            if (t == FieldType::Unknown) t = typeOfVariant(p.value());
            if (typed) types[i] = typedOid(t);
            if (p.isNull() || p.direction() == ParamDirection::Output) continue;
            const QVariant& v = p.value();
            QByteArray& b = store[i];
            switch (t) {
            case FieldType::Blob:
                b = v.toByteArray();
                formats[i] = 1;
                types[i] = 17;
                break;
            case FieldType::Boolean:
                b = v.toBool() ? "true" : "false";
                break;
            case FieldType::SmallInt:
            case FieldType::Integer:
            case FieldType::LargeInt: {
                // Rounded half away from zero; beyond 64 bits the number goes as it is and the
                // server refuses it.
                qint64 n = 0;
                const double d = v.typeId() == QMetaType::Double ? std::round(v.toDouble()) : 0.0;
                if (isDecimal(v))
                    b = v.value<Decimal>().toInt64(&n) ? QByteArray::number(n) : numberText(v);
                else if (v.typeId() == QMetaType::Double)
                    b = d >= -9223372036854775808.0 && d < 9223372036854775808.0
                            ? QByteArray::number(qint64(d))
                            : numberText(v);
                else
                    b = QByteArray::number(v.toLongLong());
                break;
            }
            case FieldType::Float:
            case FieldType::Currency:
            case FieldType::Decimal:
                b = numberText(v);
                break;
            case FieldType::Date: {
                const QDate d = wallClockOf(v).date();
                if (!d.isValid()) continue;
                b = dateText(d) + eraText(d);
                break;
            }
            case FieldType::DateTime:
                b = dateTimeText(v);
                if (b.isEmpty()) continue;
                break;
            case FieldType::Time: {
                const WallClock w = v.typeId() == QMetaType::QTime
                                        ? WallClock(WallClock::timeOnlyDay(), v.toTime())
                                        : wallClockOf(v);
                if (!w.isValid()) continue;
                b = timeOfDayText(w.timeOfDayUSecs());
                break;
            }
            default:
                b = v.toString().toUtf8();
                // Oracle habit: empty text is NULL.
                if (b.isEmpty()) continue;
                break;
            }
            values[i] = b.constData();
            lengths[i] = int(b.size());
        }
    }
};

} // namespace

DatabaseError::DatabaseError(QString message, QString sqlState, QString detail)
    : m_message(std::move(message)), m_sqlState(std::move(sqlState)), m_detail(std::move(detail)),
      m_what(m_message.toStdString()) {}

DatabaseError DatabaseError::conflict(QString message) {
    DatabaseError e(std::move(message));
    e.m_conflict = true;
    return e;
}

bool DatabaseError::isRetryable() const {
    // 40001 serialization failure, 40P01 deadlock detected, 55P03 lock not available.
    return m_sqlState == QLatin1String("40001") || m_sqlState == QLatin1String("40P01") ||
           m_sqlState == QLatin1String("55P03");
}

bool DatabaseError::isConnectionLost() const {
    // Class 08 (connection exception); 57P01-57P03: the server ended or refused the session.
    return m_sqlState.startsWith(QLatin1String("08")) || m_sqlState == QLatin1String("57P01") ||
           m_sqlState == QLatin1String("57P02") || m_sqlState == QLatin1String("57P03");
}

Database::Database(QString name) : m_name(std::move(name)) {
    registry().append(this);
}

Database::~Database() {
    try {
        close();
    } catch (...) {
    }
    registry().removeAll(this);
}

Database* Database::find(const QString& name) {
    for (Database* d : registry())
        if (d->m_name.compare(name, Qt::CaseInsensitive) == 0) return d;
    return nullptr;
}

void Database::bind(PGconn* conn) {
    if (m_owned && m_conn && m_conn != conn) PQfinish(m_conn);
    m_conn = conn;
    m_owned = false;
}

void Database::unbind() {
    if (m_owned && m_conn) PQfinish(m_conn);
    m_conn = nullptr;
    m_owned = false;
}

bool Database::connected() const {
    return m_conn && PQstatus(m_conn) == CONNECTION_OK;
}

QString Database::param(const QString& name) const {
    for (const QString& line : m_params) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        if (QStringView(line).left(eq).trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return QString();
}

void Database::open() {
    if (connected()) return;
    const QByteArray server = param(QStringLiteral("SERVER NAME")).toUtf8();
    const QByteArray user = param(QStringLiteral("USER NAME")).toUtf8();
    const QByteArray password = param(QStringLiteral("PASSWORD")).toUtf8();
    std::vector<const char*> keys, values;
    if (!server.isEmpty()) {
        keys.push_back("dbname");
        values.push_back(server.constData());
    }
    if (!user.isEmpty()) {
        keys.push_back("user");
        values.push_back(user.constData());
    }
    if (!password.isEmpty()) {
        keys.push_back("password");
        values.push_back(password.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* c = PQconnectdbParams(keys.data(), values.data(), 1);
    if (PQstatus(c) != CONNECTION_OK) {
        // libpq's message names host, port and user, never the password.
        const QString msg = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        PQfinish(c);
        throw DatabaseError(msg, QStringLiteral("08001"));
    }
    bind(c);
    m_owned = true;
    if (m_afterConnect) {
        try {
            m_afterConnect(*this);
        } catch (...) {
            close();
            throw;
        }
    }
}

void Database::close() {
    closeDataSets();
    unbind();
}

void Database::closeDataSets() {
    const std::vector<DataSet*> open = m_dataSets;
    for (DataSet* ds : open)
        ds->close();
    m_dataSets.clear();
}

void Database::registerDataSet(DataSet* ds) {
    if (std::find(m_dataSets.begin(), m_dataSets.end(), ds) == m_dataSets.end()) m_dataSets.push_back(ds);
}

void Database::unregisterDataSet(DataSet* ds) {
    m_dataSets.erase(std::remove(m_dataSets.begin(), m_dataSets.end(), ds), m_dataSets.end());
}

PGconn* Database::checkedHandle() const {
    if (!m_conn) throw DatabaseError(QStringLiteral("O banco de dados '%1' não está conectado").arg(m_name));
    if (PQstatus(m_conn) == CONNECTION_BAD)
        throw DatabaseError(QStringLiteral("A conexão com o banco de dados '%1' foi perdida").arg(m_name),
                            QStringLiteral("08003"));
    return m_conn;
}

bool Database::inTransaction() const {
    if (!m_conn) return false;
    const PGTransactionStatusType s = PQtransactionStatus(m_conn);
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

void Database::raise(const PGresult* res) const {
    raise(res, m_conn ? PQerrorMessage(m_conn) : "");
}

void Database::raise(const PGresult* res, const char* sessionMessage) const {
    const char* primary = res ? PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const char* state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
    const char* detail = res ? PQresultErrorField(res, PG_DIAG_MESSAGE_DETAIL) : nullptr;
    QString msg = QString::fromUtf8(primary);
    if (msg.isEmpty()) {
        // libpq's own text: its first line, without the severity the server put before it.
        msg = QString::fromUtf8(sessionMessage).trimmed().section(u'\n', 0, 0);
        static const QRegularExpression severity(QStringLiteral("^[A-Z]+:\\s+"));
        msg.remove(severity);
    }
    if (msg.isEmpty()) msg = QStringLiteral("Falha de comunicação com o banco de dados");
    QString sqlState = state ? QString::fromLatin1(state) : QString();
    // A session that is gone says so, whatever the last result held: an empty SQLSTATE is the
    // layer's own, and a server error's class would send the screen the wrong way.
    if (m_conn && PQstatus(m_conn) == CONNECTION_BAD) {
        const DatabaseError lost(msg, sqlState);
        if (!lost.isConnectionLost()) sqlState = QStringLiteral("08006");
    }
    throw DatabaseError(msg, sqlState, detail ? QString::fromUtf8(detail) : QString());
}

void Database::simple(const char* sql) {
    ResultPtr r(PQexec(checkedHandle(), sql));
    const ExecStatusType st = PQresultStatus(r.get());
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) raise(r.get());
}

void Database::startTransaction() {
    if (inTransaction()) throw DatabaseError(QStringLiteral("Já existe uma transação ativa"));
    simple("BEGIN");
}

void Database::commit() {
    if (!inTransaction()) throw DatabaseError(QStringLiteral("Não há transação ativa"));
    simple("COMMIT");
}

void Database::rollback() {
    if (!inTransaction()) throw DatabaseError(QStringLiteral("Não há transação ativa"));
    simple("ROLLBACK");
}

namespace {

// What one statement's results came to, read up to the null that ends them.
struct StatementResults {
    qint64 count = -1; // rows given to the sink, or the rows the command reports; -1 when none
    ResultPtr failure;
    std::exception_ptr sinkError;
    bool aborted = false; // skipped: an earlier command of the same pipeline failed
};

// Rows stream to the sink (when there is one); after a failure or an exception of the sink the
// rest is drained, so the connection is ready for the next command.
StatementResults readStatement(PGconn* c, RowSink* sink) {
    StatementResults out;
    bool described = false;
    qint64 rows = 0;
    while (PGresult* raw = PQgetResult(c)) {
        ResultPtr r(raw);
        if (out.failure || out.sinkError) continue;
        const ExecStatusType st = PQresultStatus(raw);
        try {
            if (st == PGRES_PIPELINE_ABORTED) {
                out.aborted = true;
            } else if (sink && (st == PGRES_SINGLE_TUPLE || st == PGRES_TUPLES_OK)) {
                if (!described) {
                    sink->columns(raw);
                    described = true;
                }
                if (st == PGRES_SINGLE_TUPLE) {
                    sink->row(raw);
                    ++rows;
                }
            } else if (!sink && (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK)) {
                const char* t = PQcmdTuples(raw);
                out.count = (t && *t) ? QByteArray(t).toLongLong() : -1;
            } else if (st != PGRES_COMMAND_OK && st != PGRES_EMPTY_QUERY) {
                out.failure = std::move(r);
            }
        } catch (...) {
            out.sinkError = std::current_exception();
        }
    }
    if (sink) out.count = described ? rows : -1;
    return out;
}

bool sendCommand(PGconn* c, const char* sql) {
    return PQsendQueryParams(c, sql, 0, nullptr, nullptr, nullptr, nullptr, 0) != 0;
}

// Reads what is left of a pipeline up to its sync point and leaves pipeline mode. Two nulls in a
// row mean nothing more will come (a session lost before the sync); one only ends a command.
void endPipeline(PGconn* c) {
    int nulls = 0;
    while (nulls < 2) {
        PGresult* raw = PQgetResult(c);
        if (!raw) {
            ++nulls;
            continue;
        }
        nulls = 0;
        const bool sync = PQresultStatus(raw) == PGRES_PIPELINE_SYNC;
        PQclear(raw);
        if (sync) break;
    }
    PQexitPipelineMode(c);
}

// A session the caller set to non-blocking, or with a command of its own under way, keeps the
// one-command-at-a-time form.
bool enterPipeline(PGconn* c) {
    return !PQisnonblocking(c) && PQpipelineStatus(c) == PQ_PIPELINE_OFF && PQenterPipelineMode(c);
}

constexpr const char* kSavepoint = "SAVEPOINT brexa_statement";
constexpr const char* kRollbackTo = "ROLLBACK TO SAVEPOINT brexa_statement";
constexpr const char* kRelease = "RELEASE SAVEPOINT brexa_statement";

} // namespace

qint64 Database::runOnce(const QString& pgSql, const std::vector<const Param*>& params, RowSink* sink,
                         bool typed) {
    PGconn* c = checkedHandle();
    const QByteArray text = pgSql.toUtf8();
    Binding b(params, typed);
    const int n = int(params.size());
    if (!sink) {
        ResultPtr r(PQexecParams(c, text.constData(), n, b.types.data(), b.values.data(), b.lengths.data(),
                                 b.formats.data(), 0));
        const ExecStatusType st = PQresultStatus(r.get());
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY) {
            if (!typed && untypedParamFailure(r.get())) return -2;
            raise(r.get());
        }
        const char* t = PQcmdTuples(r.get());
        return (t && *t) ? QByteArray(t).toLongLong() : -1;
    }
    if (!PQsendQueryParams(c, text.constData(), n, b.types.data(), b.values.data(), b.lengths.data(),
                           b.formats.data(), 0))
        raise(nullptr);
    PQsetSingleRowMode(c);
    StatementResults res = readStatement(c, sink);
    if (res.sinkError) std::rethrow_exception(res.sinkError);
    if (res.failure) {
        if (!typed && untypedParamFailure(res.failure.get())) return -2;
        raise(res.failure.get());
    }
    return res.count;
}

void Database::undoStatement() noexcept {
    if (!inTransaction()) return;
    try {
        simple(kRollbackTo);
        simple(kRelease);
    } catch (...) {
    }
}

qint64 Database::runGuarded(const QString& pgSql, const std::vector<const Param*>& params, RowSink* sink,
                            bool typed) {
    // The savepoint (on the typed retry, the return to it), the statement and, without a sink,
    // the release go in one pipeline: one round trip when all goes well. With a sink the release
    // waits for the rows, so a sink that refuses them still undoes the statement.
    PGconn* c = checkedHandle();
    const QByteArray text = pgSql.toUtf8();
    Binding b(params, typed);
    const bool releaseInPipeline = !sink;
    const bool guardSent = sendCommand(c, typed ? kRollbackTo : kSavepoint);
    const bool stmtSent = guardSent && PQsendQueryParams(c, text.constData(), int(params.size()), b.types.data(),
                                                         b.values.data(), b.lengths.data(), b.formats.data(), 0);
    const bool releaseSent = stmtSent && releaseInPipeline && sendCommand(c, kRelease);
    QByteArray sendError; // libpq's own words, kept before reading the results replaces them
    if (!stmtSent || (releaseInPipeline && !releaseSent) || !PQpipelineSync(c)) {
        sendError = PQerrorMessage(c);
        if (PQstatus(c) != CONNECTION_BAD) PQpipelineSync(c);
    }
    StatementResults guard, stmt, release;
    if (guardSent) guard = readStatement(c, nullptr);
    if (stmtSent) {
        if (sink) PQsetSingleRowMode(c);
        stmt = readStatement(c, sink);
    }
    if (releaseSent) release = readStatement(c, nullptr);
    endPipeline(c);

    if (!guardSent || guard.failure) {
        // No savepoint was set (an aborted transaction, a lost session): nothing to undo, as when
        // it failed on its own; a failed return to it on the retry is undone as any failure.
        if (typed) undoStatement();
        if (guard.failure) raise(guard.failure.get());
        raise(nullptr, sendError.constData());
    }
    if (stmt.sinkError) {
        undoStatement();
        std::rethrow_exception(stmt.sinkError);
    }
    if (stmt.failure) {
        if (!typed && untypedParamFailure(stmt.failure.get())) return -2;
        undoStatement();
        raise(stmt.failure.get());
    }
    if (!stmtSent || (releaseInPipeline && !releaseSent) || PQstatus(c) == CONNECTION_BAD) {
        // A session lost on the way takes the transaction, and this statement's work, with it.
        undoStatement();
        raise(release.failure.get(), sendError.isEmpty() ? PQerrorMessage(c) : sendError.constData());
    }
    if (releaseInPipeline) {
        // The statement may itself have ended the transaction (a COMMIT): the release then
        // failed outside it, and there is nothing left to release.
        if (release.failure && inTransaction()) {
            undoStatement();
            raise(release.failure.get());
        }
    } else if (inTransaction()) {
        try {
            simple(kRelease);
        } catch (...) {
            undoStatement();
            throw;
        }
    }
    return stmt.count;
}

qint64 Database::runSerial(const QString& pgSql, const std::vector<const Param*>& params, RowSink* sink,
                           bool typed) {
    simple(typed ? kRollbackTo : kSavepoint);
    try {
        qint64 n = runOnce(pgSql, params, sink, typed);
        if (n == -2) {
            simple(kRollbackTo);
            n = runOnce(pgSql, params, sink, true);
        }
        // The statement may itself have ended the transaction (a COMMIT).
        if (inTransaction()) simple(kRelease);
        return n;
    } catch (...) {
        undoStatement();
        throw;
    }
}

qint64 Database::run(const QString& pgSql, const std::vector<const Param*>& params, RowSink* sink) {
    PGconn* c = checkedHandle();
    if (!inTransaction()) {
        const qint64 n = runOnce(pgSql, params, sink, false);
        return n == -2 ? runOnce(pgSql, params, sink, true) : n;
    }
    if (!enterPipeline(c)) return runSerial(pgSql, params, sink, false);
    const qint64 n = runGuarded(pgSql, params, sink, false);
    if (n != -2) return n;
    // Tried again with the parameters' own types, from the savepoint.
    return enterPipeline(c) ? runGuarded(pgSql, params, sink, true) : runSerial(pgSql, params, sink, true);
}

qint64 Database::execute(const QString& sql, const Params& params) {
    const ParsedSql p = parseSql(sql);
    std::vector<const Param*> bound;
    for (const QString& n : p.names)
        bound.push_back(&params.paramByName(n));
    return run(p.text, bound);
}

qint64 Database::nextValue(const QString& sequence) {
    struct One : RowSink {
        qint64 v = 0;
        void columns(const PGresult*) override {}
        void row(const PGresult* r) override { v = QByteArray(PQgetvalue(r, 0, 0)).toLongLong(); }
    } sink;
    Param p(QStringLiteral("seq"), FieldType::String);
    p.setAsString(sequence.trimmed());
    run(QStringLiteral("SELECT nextval($1::text::regclass)"), {&p}, &sink);
    return sink.v;
}

Database::Unit::Unit(Database& db) : m_db(db) {
    if (db.inTransaction()) {
        db.simple("SAVEPOINT brexa_unit");
    } else {
        db.simple("BEGIN");
        m_ownTransaction = true;
    }
}

Database::Unit::~Unit() {
    if (!m_done) {
        try {
            finish(false);
        } catch (...) {
        }
    }
}

void Database::Unit::finish(bool keep) {
    m_done = true;
    if (m_ownTransaction) {
        m_db.simple(keep ? "COMMIT" : "ROLLBACK");
    } else if (m_db.inTransaction()) {
        if (!keep) m_db.simple("ROLLBACK TO SAVEPOINT brexa_unit");
        m_db.simple("RELEASE SAVEPOINT brexa_unit");
    }
}

} // namespace brexa::db
