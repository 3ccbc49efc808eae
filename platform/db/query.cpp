/*
 * Runs SQL for a Query data set against the server through libpq. SqlLines holds the statement
 * text; around every edit it asks its owner to refuse the edit while work is pending, and
 * afterwards to reparse the text and reopen. FetchSink turns each text-format result row into a
 * packed Row, choosing a converter per column from the type OID and modifier, and either defines
 * the data set's fields or checks that they still match. Query binds named parameters, follows a
 * master data set by taking parameter values from its fields, and applies edits through an update
 * object. For a modify, it can rewrite the statement to write only changed columns and to detect
 * records changed by others.
 */
#include "query.h"

#include "sqltext.h"

#include <charconv>
#include <cstring>

namespace brexa::db {

// ---- SQL lines -------------------------------------------------------------------------------

int SqlLines::indexOf(const QString& marker, int from) const {
    // A negative from starts at the first line. The marker is matched as a substring without
    // regard to case, so it can sit anywhere in a line.
    for (int i = std::max(0, from); i < m_lines.size(); ++i)
        if (m_lines[i].contains(marker, Qt::CaseInsensitive)) return i;
    return -1;
}

void SqlLines::changed() {
    // Every edit ends here: the owner closes, reparses and rebuilds its parameters.
    m_owner->sqlChanged();
}

void SqlLines::aboutToChange() {
    // Called before any edit, so an edit refused for pending work throws with the lines untouched.
    m_owner->checkSqlChange();
}

void SqlLines::setText(const QString& text) {
    aboutToChange();
    QString t = text;
    // Windows line ends are folded first, so split leaves no trailing '\r' in a line. An empty
    // text gives no lines, not one empty line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_lines = t.isEmpty() ? QStringList() : t.split(u'\n');
    changed();
}

void SqlLines::setLines(const QStringList& lines) {
    aboutToChange();
    m_lines = lines;
    changed();
}

void SqlLines::append(const QString& line) {
    aboutToChange();
    m_lines.append(line);
    changed();
}

void SqlLines::insert(int i, const QString& line) {
    aboutToChange();
    // An out-of-range index is clamped, so insert never raises: -3 inserts at the front and 100
    // appends.
    m_lines.insert(std::clamp(i, 0, int(m_lines.size())), line);
    changed();
}

void SqlLines::removeAt(int i) {
    // Unlike insert, a bad index raises before aboutToChange, so the owner is neither checked nor
    // closed.
    if (i < 0 || i >= m_lines.size())
        raiseDataSetError(QStringLiteral("Linha %1 fora dos limites do SQL").arg(i));
    aboutToChange();
    m_lines.removeAt(i);
    changed();
}

void SqlLines::replace(int i, const QString& line) {
    if (i < 0 || i >= m_lines.size())
        raiseDataSetError(QStringLiteral("Linha %1 fora dos limites do SQL").arg(i));
    aboutToChange();
    m_lines[i] = line;
    changed();
}

void SqlLines::clear() {
    aboutToChange();
    m_lines.clear();
    changed();
}

// ---- fetching --------------------------------------------------------------------------------

namespace {

// Per-column converter chosen by describe: it says how the server's text is parsed and which
// RowBuilder call stores it.
enum class Conv : std::uint8_t {
    Int32,
    Int64,
    Double,
    Decimal,
    Money,
    Bool,
    Date,
    DateTime,
    DateTimeTz,
    Time,
    Text,
    Bytea
};

// Field type of a result column (type OID and modifier).
ColumnSpec describe(const QString& name, const QString& serverName, Oid oid, int mod, Conv& conv) {
    // A type id not matched below stays String and is read as text.
    ColumnSpec c{name, serverName, FieldType::String, 0, 0, 0};
    switch (oid) {
    case 21:
        c.type = FieldType::SmallInt;
        conv = Conv::Int32;
        break;
    case 23:
        c.type = FieldType::Integer;
        conv = Conv::Int32;
        break;
    case 20:
    case 26:
        c.type = FieldType::LargeInt;
        conv = Conv::Int64;
        break;
    case 700:
    case 701:
        c.type = FieldType::Float;
        conv = Conv::Double;
        break;
    case 1700:
        // Exact: a value goes back to the server with the digits it came with.
        conv = Conv::Decimal;
        c.type = FieldType::Decimal;
        // With mod below 4 no precision is known, and the column stays Decimal. Otherwise, for
        // example, mod = (10 << 16 | 0) + 4 gives precision 10 and scale 0, which is too wide for
        // Int32 and becomes LargeInt. Precision 5 with scale 0 becomes Integer, and any scale
        // above 0 stays Decimal.
        if (mod >= 4) {
            c.precision = ((mod - 4) >> 16) & 0xffff;
            c.scale = (mod - 4) & 0xffff;
            if (c.scale == 0 && c.precision <= 9) {
                c.type = FieldType::Integer;
                conv = Conv::Int32;
            } else if (c.scale == 0 && c.precision <= 18) {
                c.type = FieldType::LargeInt;
                conv = Conv::Int64;
            }
        }
        break;
    case 790:
        c.type = FieldType::Currency;
        conv = Conv::Money;
        break;
    case 16:
        c.type = FieldType::Boolean;
        conv = Conv::Bool;
        break;
    case 1082:
        c.type = FieldType::Date;
        conv = Conv::Date;
        break;
    case 1114:
        c.type = FieldType::DateTime;
        conv = Conv::DateTime;
        break;
    case 1184:
        c.type = FieldType::DateTime;
        c.zoned = true;
        conv = Conv::DateTimeTz;
        break;
    case 1083:
    case 1266:
        c.type = FieldType::Time;
        conv = Conv::Time;
        break;
    case 25:
        c.type = FieldType::Memo;
        conv = Conv::Text;
        break;
    case 17:
        c.type = FieldType::Blob;
        conv = Conv::Bytea;
        break;
    case 1042:
        c.type = FieldType::FixedChar;
        // The declared size is the modifier less 4, or 0 when there is no modifier.
        c.size = mod >= 4 ? mod - 4 : 0;
        conv = Conv::Text;
        break;
    case 18:
        c.size = 1;
        conv = Conv::Text;
        break;
    default: // varchar and the rest (orafce's varchar2 too) are text of a declared size
        c.size = mod >= 4 ? mod - 4 : 0;
        conv = Conv::Text;
        break;
    }
    return c;
}

inline int digits(const char* p, int n) {
    // Reads exactly n characters as digits without checking them; callers have already placed the
    // digits by position.
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (p[i] - '0');
    return v;
}

// A value before Christ ends in " BC" (after the time and offset of a date-time); it is cut
// off here and its year counts back (QDate's negative years: -1 is 1 BC, as the server's).
bool cutEraBC(int& len, const char* p) {
    if (len < 3 || std::memcmp(p + len - 3, " BC", 3) != 0) return false;
    len -= 3;
    return true;
}

// "YYYY-MM-DD" (DateStyle ISO, the server's default); more than four year digits allowed.
bool parseDate(const char* p, int len, bool beforeChrist, QDate& d, int& used) {
    // Up to nine year digits are read and at least four are required, then "-MM-DD" must fit. For
    // "12345-01-02", i = 5 and used = 11. Month and day come from fixed positions, and isValid
    // refuses impossible ones.
    int y = 0, i = 0;
    while (i < len && i < 9 && p[i] >= '0' && p[i] <= '9')
        y = y * 10 + (p[i++] - '0');
    if (i < 4 || i + 6 > len || p[i] != '-' || p[i + 3] != '-') return false;
    d = QDate(beforeChrist ? -y : y, digits(p + i + 1, 2), digits(p + i + 4, 2));
    used = i + 6;
    return d.isValid();
}

// "HH:MM:SS[.ffffff]"; returns microseconds of the day.
bool parseTime(const char* p, int len, qint64& us, int& used) {
    // Fixed positions: HH at 0, MM at 3, SS at 6. Fraction digits after the sixth are skipped and
    // shorter fractions are padded, so ".5" gives frac 5, then 500000 µs.
    if (len < 8 || p[2] != ':' || p[5] != ':') return false;
    us = qint64(digits(p, 2) * 3600 + digits(p + 3, 2) * 60 + digits(p + 6, 2)) * 1000000;
    int i = 8;
    if (i < len && p[i] == '.') {
        int frac = 0, n = 0;
        ++i;
        while (i < len && p[i] >= '0' && p[i] <= '9') {
            if (n < 6) {
                frac = frac * 10 + (p[i] - '0');
                ++n;
            }
            ++i;
        }
        while (n++ < 6)
            frac *= 10;
        us += frac;
    }
    used = i;
    return true;
}

constexpr qint64 kServerEpochDay = 2451545; // Julian day of 01/01/2000, where the server counts from

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

class FetchSink : public RowSink {
public:
    FetchSink(Query& q, bool defineFields, std::vector<Row>* rows, std::uint32_t fixedId = 0)
        : m_q(q), m_define(defineFields), m_rows(rows), m_fixedId(fixedId) {}

    void columns(const PGresult* res) override {
        // The RowBuilder is not given more than 0xFFFF columns.
        const int n = PQnfields(res);
        if (n > 0xFFFF) throw DatabaseError(QStringLiteral("Colunas demais no resultado"));
        const QHash<QString, QString> spelling = columnSpellings(m_q.sql().text());
        std::vector<ColumnSpec> specs;
        m_conv.resize(n);
        for (int c = 0; c < n; ++c) {
            const QString server = QString::fromUtf8(PQfname(res, c));
            QString name = server;
            // The server gives folded names in lower case. An all-lower-case name takes the
            // spelling columnSpellings finds in the SQL text; a name with capitals is kept as the
            // server gave it.
            if (server == server.toLower()) name = spelling.value(server, server);
            specs.push_back(describe(name, server, PQftype(res, c), PQfmod(res, c), m_conv[c]));
        }
        // On open, the fields are defined from this result. On a record refresh only the column
        // count is checked, since the row is stored in the data set's existing layout.
        if (m_define) {
            m_q.defineDataFields(specs);
        } else if (int(specs.size()) != m_q.dataColumnCount()) {
            throw DatabaseError(QStringLiteral("O resultado não tem as colunas do conjunto de dados"));
        }
    }

    void row(const PGresult* res) override {
        const int n = int(m_conv.size());
        // Only row 0 of res is read.
        m_b.begin(n);
        for (int c = 0; c < n; ++c) {
            if (PQgetisnull(res, 0, c)) {
                m_b.setNull();
                continue;
            }
            const char* v = PQgetvalue(res, 0, c);
            const int len = PQgetlength(res, 0, c);
            switch (m_conv[c]) {
            case Conv::Int32: {
                std::int32_t x = 0;
                if (std::from_chars(v, v + len, x).ec != std::errc()) bad(v);
                m_b.addInt32(x);
                break;
            }
            case Conv::Int64: {
                std::int64_t x = 0;
                if (std::from_chars(v, v + len, x).ec != std::errc()) bad(v);
                m_b.addInt64(x);
                break;
            }
            case Conv::Double: {
                double x = 0;
                if (std::from_chars(v, v + len, x).ec != std::errc()) {
                    const QByteArray t(v, len); // NaN, Infinity
                    // from_chars does not accept the server's NaN and Infinity spellings, so they
                    // are matched by hand. Any other text throws through bad, whose double return
                    // type lets it sit inside the conditional.
                    x = t == "NaN" ? qQNaN() : t == "Infinity" ? qInf() : t == "-Infinity" ? -qInf() : bad(v);
                }
                m_b.addDouble(x);
                break;
            }
            case Conv::Decimal: {
                const std::optional<Decimal> d = Decimal::fromLatin1(QByteArrayView(v, len));
                if (!d) bad(v); // NaN, or more digits than a NUMBER holds
                m_b.addDecimal(*d);
                break;
            }
            case Conv::Money: {
                QByteArray t;
                for (int i = 0; i < len; ++i)
                    if ((v[i] >= '0' && v[i] <= '9') || v[i] == '.' || v[i] == '-') t += v[i];
                bool ok = false;
                const double x = t.toDouble(&ok);
                if (!ok) bad(v);
                m_b.addDouble(x);
                break;
            }
            case Conv::Bool:
                // The server writes booleans as 't' or 'f'; they are stored as 1 or 0.
                m_b.addInt32(v[0] == 't' ? 1 : 0);
                break;
            case Conv::Date: {
                QDate d;
                int used = 0, dlen = len;
                const bool bc = cutEraBC(dlen, v);
                if (!parseDate(v, dlen, bc, d, used)) {
                    m_b.setNull(); // infinity has no place in a date field
                    break;
                }
                // Dates are stored as Julian day numbers in an Int32.
                m_b.addInt32(static_cast<std::int32_t>(d.toJulianDay()));
                break;
            }
            case Conv::DateTime:
            case Conv::DateTimeTz: {
                QDate d;
                int used = 0, tused = 0, dlen = len;
                qint64 us = 0;
                const bool bc = cutEraBC(dlen, v);
                // used >= dlen means there is no time part. One separator character follows the
                // date and is skipped by used + 1.
                if (!parseDate(v, dlen, bc, d, used) || used >= dlen ||
                    !parseTime(v + used + 1, dlen - used - 1, us, tused)) {
                    m_b.setNull();
                    break;
                }
                // Microseconds since the server's epoch: 2000-01-02 12:00 gives 1 × 86400000000 +
                // 43200000000 = 129600000000.
                us += (d.toJulianDay() - kServerEpochDay) * WallClock::kUSecsPerDay;
                if (m_conv[c] == Conv::DateTimeTz) {
                    // The instant itself: the offset the server wrote ("-03", "+05:30", "-03:06:28").
                    const char* z = v + used + 1 + tused;
                    const int zl = int(v + dlen - z);
                    qint64 offset = 0;
                    // For "-03", offset = 3 × 3600 = 10800, negated to -10800. Subtracting it adds
                    // three hours, which gives the UTC instant. "+05:30" gives 19800.
                    if (zl >= 3) {
                        offset = digits(z + 1, 2) * 3600;
                        if (zl >= 6 && z[3] == ':') offset += digits(z + 4, 2) * 60;
                        if (zl >= 9 && z[6] == ':') offset += digits(z + 7, 2);
                        if (z[0] == '-') offset = -offset;
                    }
                    us -= offset * 1000000;
                }
                m_b.addInt64(us);
                break;
            }
            case Conv::Time: {
                qint64 us = 0;
                int used = 0;
                if (!parseTime(v, len, us, used)) bad(v);
                m_b.addInt64(us);
                break;
            }
            case Conv::Text:
                m_b.addBytes(v, std::size_t(len));
                break;
            case Conv::Bytea: {
                // The hex form "\x0a1b" is decoded into the reused m_bytes buffer. Any other form
                // goes to PQunescapeBytea, whose buffer must be freed with PQfreemem after being
                // copied in.
                if (len >= 2 && v[0] == '\\' && v[1] == 'x') {
                    m_bytes.resize((len - 2) / 2);
                    for (int i = 2, o = 0; i + 1 < len; i += 2, ++o) {
                        const int hi = hexValue(v[i]), lo = hexValue(v[i + 1]);
                        if (hi < 0 || lo < 0) bad(v);
                        m_bytes[o] = char(hi << 4 | lo);
                    }
                    m_b.addBytes(m_bytes.data(), m_bytes.size());
                } else {
                    std::size_t n2 = 0;
                    unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(v), &n2);
                    m_b.addBytes(reinterpret_cast<const char*>(raw), n2);
                    PQfreemem(raw);
                }
                break;
            }
            }
        }
        // A refresh passes the current row's id so the reread row stays the same record; otherwise
        // each row gets a new id.
        m_rows->push_back(m_b.finish(m_fixedId ? m_fixedId : m_q.newRowId()));
    }

private:
    [[noreturn]] double bad(const char* v) {
        throw DatabaseError(QStringLiteral("Valor inesperado do servidor: '%1'").arg(QString::fromUtf8(v)));
    }
    Query& m_q;
    bool m_define;
    std::vector<Row>* m_rows;
    std::uint32_t m_fixedId;
    std::vector<Conv> m_conv;
    RowBuilder m_b;
    std::vector<char> m_bytes;
};

// ---- query -----------------------------------------------------------------------------------

Query::Query(Database& db, QObject* parent)
    : DataSet(parent), m_databaseName(db.name()), m_fixedDatabase(&db) {}

// The database is looked up by name on each use, so one registered after this query is created is
// still found.
Query::Query(const QString& databaseName, QObject* parent) : DataSet(parent), m_databaseName(databaseName) {}

Query::~Query() {
    // Detaches from the master before leaving the database's registry, so the master no longer
    // signals or lists this query.
    if (m_master) {
        disconnect(m_masterConnection);
        m_master->removeDetail(this);
    }
    if (Database* db = database()) db->unregisterDataSet(this);
}

Database* Query::database() const {
    return m_fixedDatabase ? m_fixedDatabase : Database::find(m_databaseName);
}

void Query::setDatabaseName(const QString& name) {
    // Refused while changes are pending. Closing and dropping any fixed database makes the name
    // the only source from now on.
    checkNothingPending(QStringLiteral("trocar o banco de dados"));
    close();
    m_databaseName = name;
    m_fixedDatabase = nullptr;
}

Database& Query::requireDatabase() const {
    Database* db = database();
    if (!db) raiseDataSetError(QStringLiteral("Banco de dados '%1' não encontrado").arg(m_databaseName));
    return *db;
}

void Query::checkSqlChange() {
    checkNothingPending(QStringLiteral("alterar o comando SQL"));
}

void Query::sqlChanged() {
    close();
    // Parsing on every edit keeps m_parsed and the parameter list in step with the text;
    // parameters whose names remain keep their values.
    m_parsed = parseSql(m_sql.text());
    m_parsedValid = true;
    m_params.rebuild(m_parsed.names);
}

std::vector<const Param*> Query::boundParams(const ParsedSql& parsed, const Params& params) const {
    std::vector<const Param*> out;
    out.reserve(parsed.names.size());
    // A name with no parameter raises through paramByName, so a statement never runs with a
    // parameter left unbound.
    for (const QString& n : parsed.names)
        out.push_back(&params.paramByName(n));
    return out;
}

namespace {

// A field's value as it goes to the server: a double read from a float column goes with every
// digit it has, so it finds and writes back the same double.
QVariant storedValue(const Field& f, const QVariant& v) {
    if (f.dataType() == FieldType::Float && v.typeId() == QMetaType::Double && qIsFinite(v.toDouble()))
        return QVariant::fromValue(Decimal::fromDouble(v.toDouble(), 0));
    return v;
}

} // namespace

void Query::takeMasterValues() {
    if (!m_master || !m_master->active()) return;
    // Each parameter named like a master field takes that field's type and exact value; the others
    // keep their own.
    for (int i = 0; i < m_params.count(); ++i) {
        Param& p = m_params[i];
        if (const Field* f = m_master->findField(p.name())) {
            p.setDataType(f->dataType());
            p.setValue(storedValue(*f, m_master->exactValue(*f)));
        }
    }
    // The master's record identity is kept so masterChanged can tell whether the master still sits
    // on the record these rows were read for.
    m_masterRecord = m_master->recordIdentity();
    m_waitingForMaster = false;
}

bool Query::masterValuesDiffer(int record) const {
    for (int i = 0; i < m_params.count(); ++i) {
        const Param& p = m_params[i];
        if (const Field* f = m_master->findField(p.name())) {
            const QVariant a = p.value();
            const QVariant b =
                storedValue(*f, record == -1 ? m_master->exactValue(*f) : m_master->exactValueAt(record, *f));
            // Values differ when exactly one is null, or when they are unequal both as variants
            // and as text, so an int 5 and the text "5" count as equal.
            if (a.isNull() != b.isNull() || (!a.isNull() && a != b && a.toString() != b.toString()))
                return true;
        }
    }
    return false;
}

void Query::internalOpen() {
    Database& db = requireDatabase();
    if (m_sql.isEmpty()) raiseDataSetError(QStringLiteral("A consulta não tem comando SQL"));
    // Master values are taken before running, so a detail opens on the master's current record.
    takeMasterValues();
    std::vector<Row>& out = rows();
    FetchSink sink(*this, true, &out);
    const qint64 n = db.run(m_parsed.text, boundParams(m_parsed, m_params), &sink);
    // A negative count from run is taken as a statement that returns no records; rows already
    // added to out are cleared before raising.
    if (n < 0) {
        out.clear();
        raiseDataSetError(QStringLiteral("O comando não retorna registros"));
    }
}

void Query::prepare() {
    Database& db = requireDatabase();
    PGconn* c = db.handle();
    if (!c) raiseDataSetError(QStringLiteral("O banco de dados '%1' não está conectado").arg(db.name()));
    // Parse only: an unnamed prepared statement, inside a savepoint when a transaction is open
    // (set here directly: run() would release its own savepoint, and this one with it, at once).
    const bool guarded = db.inTransaction();
    if (guarded) {
        PGresult* sp = PQexec(c, "SAVEPOINT brexa_prepare");
        const bool set = PQresultStatus(sp) == PGRES_COMMAND_OK;
        PQclear(sp);
        // A savepoint that fails raises before anything is prepared.
        if (!set) db.raise(nullptr); // the connection's own message
    }
    PGresult* r = PQprepare(c, "", m_parsed.text.toUtf8().constData(), int(m_parsed.names.size()), nullptr);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    if (guarded) {
        // A failed prepare inside a transaction would leave it aborted; rolling back to the
        // savepoint keeps the transaction usable, and the savepoint is released in either case.
        if (!ok) PQclear(PQexec(c, "ROLLBACK TO SAVEPOINT brexa_prepare"));
        PQclear(PQexec(c, "RELEASE SAVEPOINT brexa_prepare"));
    }
    if (!ok) {
        // r is passed to raise and is freed only after raise throws.
        try {
            db.raise(r);
        } catch (...) {
            PQclear(r);
            throw;
        }
    }
    PQclear(r);
}

void Query::execSQL() {
    Database& db = requireDatabase();
    if (m_sql.isEmpty()) raiseDataSetError(QStringLiteral("A consulta não tem comando SQL"));
    takeMasterValues();
    // Master values are taken as in open, then the statement runs without a sink, and the count
    // run returns is kept.
    m_rowsAffected = db.run(m_parsed.text, boundParams(m_parsed, m_params));
}

void Query::setMasterSource(DataSet* master) {
    if (m_master) {
        disconnect(m_masterConnection);
        m_master->removeDetail(this);
    }
    m_master = master;
    m_waitingForMaster = false;
    if (master) {
        master->addDetail(this);
        // Only data-set-wide events (no field) of scrolling, data change or activation reach
        // masterChanged; field-level changes do not.
        m_masterConnection = connect(master, &DataSet::dataEvent, this, [this](DataSet::Event e, Field* f) {
            if (!f && (e == DataSet::Event::Scrolled || e == DataSet::Event::DataSetChanged ||
                       e == DataSet::Event::ActiveChanged))
                masterChanged();
        });
    }
}

// The master is about to move: following it would reopen this query, so a changed record of a
// query that writes at once is saved first, as the platform does, and pending cached changes
// stop the move.
void Query::checkMasterMove(DataSet& master, int record) {
    // Nothing is done unless this is the current master, the query is open, and the record the
    // master moves to would give different parameter values.
    if (&master != m_master || !active() || !masterValuesDiffer(record < 0 ? -2 : record)) return;
    // An edit outside cached updates is posted now. Any change still pending afterwards raises
    // through checkNothingPending and stops the move.
    if (!cachedUpdates() && (state() == State::Edit || state() == State::Insert)) checkBrowseMode();
    checkNothingPending(
        QStringLiteral("mudar de registro em '%1'")
            .arg(master.objectName().isEmpty() ? QStringLiteral("mestre") : master.objectName()));
}

void Query::masterChanged() {
    if (!active() || !m_master || !m_master->active()) return;
    if (!masterValuesDiffer(-1)) return;
    if (hasPendingChanges()) {
        // Never reopened over pending work. The master is still on the record these rows were
        // read for (its key was set or changed by a post): the rows are its detail and take its
        // values. Otherwise they stay as they are until applied or cancelled, then follow.
        if (m_master->recordIdentity() == m_masterRecord)
            takeMasterValues();
        else
            m_waitingForMaster = true;
        return;
    }
    // Reopening runs internalOpen, which takes the master's new values.
    close();
    open();
}

void Query::pendingResolved() {
    // Called once pending changes are applied or cancelled, to catch up with a master move that
    // masterChanged deferred.
    if (m_waitingForMaster && !hasPendingChanges()) masterChanged();
}

namespace {

// Whether a field holds the same value in both rows (a value of the same amount is the same).
bool sameInRows(const Row& a, const Row& b, int column, const QVariant& va, const QVariant& vb) {
    // Two nulls are equal, and a null never equals a value. Equal bytes are equal; otherwise both
    // must read as Decimals of the same amount, so 1.50 and 1.5 match.
    if (a.isNull(column) || b.isNull(column)) return a.isNull(column) && b.isNull(column);
    if (a.bytes(column) == b.bytes(column)) return true;
    const std::optional<Decimal> da = decimalOf(va), db = decimalOf(vb);
    return da && db && *da == *db;
}

bool listed(const QStringList& names, const QString& name) {
    return names.contains(name, Qt::CaseInsensitive);
}

} // namespace

QString Query::guardedModify(const QString& modify, const Row& oldRow, const Row& newRow,
                             QStringList* checkedColumns, QStringList* checks,
                             QStringList* checkedFields) const {
    // Keeps only the assignments whose field parameters changed between oldRow and newRow. For
    // each written column it adds a WHERE check that the stored value still equals the old one.
    const UpdateStatement u = splitUpdate(modify);
    if (!u.ok)
        raiseDataSetError(QStringLiteral("O comando de alteração não é um UPDATE ... SET que a gravação "
                                         "só dos campos alterados possa reescrever"));
    const QStringList& recomputed = m_updateObject->recomputedFields();
    const QHash<QString, QString>& fallback = m_updateObject->fallbackFields();
    // The field that holds the record's own value of a field read with a fallback; null otherwise.
    const auto ownOf = [&](const Field* f) -> const Field* {
        const auto it = fallback.constFind(f->fieldName().toUpper());
        if (it == fallback.constEnd()) return nullptr;
        const Field* own = findField(*it);
        return own && own->kind() == FieldKind::Data ? own : nullptr;
    };
    const auto changed = [&](const QString& name) {
        const Field* f = findField(name);
        if (!f || f->kind() != FieldKind::Data) return false;
        if (!sameInRows(oldRow, newRow, columnOf(*f), rowValue(oldRow, *f), rowValue(newRow, *f))) return true;
        // A fallback shown where the record's own value is empty is stored with the save.
        const Field* own = ownOf(f);
        return own && oldRow.isNull(columnOf(*own)) && !newRow.isNull(columnOf(*f));
    };
    QStringList written;
    QStringList constant;
    for (const UpdateStatement::Assignment& a : u.assignments) {
        bool escrito = false, temCampo = false;
        for (const QString& p : a.params) {
            // OLD_ parameters carry old values, not written data, so they neither mark an
            // assignment as written nor make it field-based.
            if (p.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) continue;
            temCampo = true;
            escrito = escrito || changed(p);
        }
        if (!temCampo) {
            // A value of the server's own (a stamp): it goes with whatever else is written.
            constant << a.text;
            continue;
        }
        if (!escrito) continue;
        written << a.text;
        // A column listed as recomputed, or built from a recomputed field, is written without a
        // check.
        if (listed(recomputed, a.column) ||
            std::any_of(a.params.begin(), a.params.end(),
                        [&](const QString& p) { return listed(recomputed, p); }))
            continue;
        // The column is compared with the field read from it, or with the one field it is made of.
        const Field* f = findField(a.column);
        // When the column is not itself a data field, an assignment made from a single parameter
        // is checked against that field; one built from several parameters gets no check.
        if (!f || f->kind() != FieldKind::Data) {
            f = nullptr;
            if (a.params.size() == 1) f = findField(a.params.first());
        }
        if (!f || f->kind() != FieldKind::Data) continue;
        // With a fallback, the check uses the field holding the record's own value, not the
        // fallback shown in its place.
        if (const Field* own = ownOf(f)) f = own;
        checkedColumns->append(a.column);
        checkedFields->append(f->fieldName());
        // An empty text is bound as NULL: a stored '' and a NULL are the same value to the clerk,
        // so a text column is compared with its empty text read as NULL.
        const bool texto = f->dataType() == FieldType::String || f->dataType() == FieldType::FixedChar ||
                           f->dataType() == FieldType::Memo;
        // For a text field NOME whose column is spelled nome, this gives "NULLIF(nome, '') IS NOT
        // DISTINCT FROM :OLD_NOME".
        checks->append((texto ? QStringLiteral("NULLIF(") + a.spelling + QStringLiteral(", '')") : a.spelling) +
                       QStringLiteral(" IS NOT DISTINCT FROM :OLD_") + f->fieldName());
    }
    // When nothing changed, the empty text tells applyRecord there is nothing to write, so
    // constant assignments are never written alone.
    if (written.isEmpty()) return QString();
    written << constant;
    QString text = QStringLiteral("UPDATE ") + u.target + QStringLiteral(" SET\n  ") +
                   written.join(QStringLiteral(",\n  "));
    QStringList where;
    // The statement's own condition is wrapped in parentheses, so an OR inside it cannot absorb
    // the added checks.
    if (!u.condition.isEmpty()) where << QStringLiteral("(") + u.condition + QStringLiteral(")");
    where << *checks;
    if (!where.isEmpty()) text += QStringLiteral("\nWHERE ") + where.join(QStringLiteral("\n  AND "));
    return text;
}

void Query::raiseConflict(const QString& modify, const Row& oldRow, const QStringList& checkedColumns,
                          const QStringList& checks, const QStringList& checkedFields) {
    // The stored row, looked for as the statement looked for it, tells what changed.
    const UpdateStatement u = splitUpdate(modify);
    // With k checks, column 0 is the constant 1, columns 1 to k are the check flags, and columns
    // k+1 to 2k are the stored values. Each value is its check with the comparison chopped off,
    // leaving the column spelling or its NULLIF form.
    QString probe = QStringLiteral("SELECT 1");
    for (const QString& c : checks)
        probe += QStringLiteral(", CASE WHEN ") + c + QStringLiteral(" THEN 1 ELSE 0 END");
    // Each checked column's value as stored, as its check reads it.
    for (int i = 0; i < checks.size(); ++i)
        probe += QStringLiteral(", ") +
                 checks[i].chopped(QStringLiteral(" IS NOT DISTINCT FROM :OLD_").size() + checkedFields[i].size());    probe += QStringLiteral(" FROM ") + u.target;
    if (!u.condition.isEmpty()) probe += QStringLiteral(" WHERE ") + u.condition;
    Query q(requireDatabase());
    q.setSQL(probe);
    // The probe binds the OLD_ names from the checks and any parameter in the condition. The
    // four-character prefix is stripped to find the field, falling back to the full name, and each
    // parameter takes the old row's value.
    for (int i = 0; i < q.paramCount(); ++i) {
        Param& p = q.params()[i];
        const Field* f = findField(p.name().mid(4));
        if (!f) f = findField(p.name());
        if (!f) continue;
        p.setDataType(f->dataType());
        p.setValue(storedValue(*f, rowValue(oldRow, *f)));
    }
    q.open();
    // No row matched the statement's own condition, so the record is gone.
    if (q.isEmpty())
        throw DatabaseError::conflict(
            tr("Outro usuário excluiu este registro depois que ele foi aberto. Nada foi gravado."));
    QStringList outros;
    std::vector<std::pair<const Field*, QVariant>> gravados;
    for (int i = 0; i < checkedColumns.size(); ++i) {
        // A flag of 0 marks a failed check: that column was changed by someone else, and its
        // stored value is collected.
        if (q.field(i + 1).asInteger() != 0) continue;
        outros << checkedColumns[i];
        if (const Field* f = findField(checkedFields[i]))
            gravados.emplace_back(f, q.field(1 + int(checks.size()) + i).value());
    }
    // The collected stored values go to takeStoredValues before the conflict is thrown.
    takeStoredValues(oldRow.id(), gravados);
    throw DatabaseError::conflict(
        tr("Outro usuário alterou este registro depois que ele foi aberto (%1). Nada foi gravado, para não "
           "desfazer a alteração dele: feche e abra o registro novamente para ver o que está gravado.")
            .arg(outros.join(QStringLiteral(", "))));
}

void Query::applyRecord(UpdateKind kind, const Row& oldRow, const Row& newRow) {
    static const char* const kinds[] = {"alteração", "inclusão", "exclusão"};
    if (!m_updateObject)
        raiseDataSetError(
            QStringLiteral("A consulta não tem objeto de atualização para gravar as alterações"));
    QString text = m_updateObject->sql(kind);
    if (text.trimmed().isEmpty())
        raiseDataSetError(QStringLiteral("O objeto de atualização não tem comando de %1")
                              .arg(QString::fromUtf8(kinds[int(kind)])));
    // Only a modify is guarded, and only when the update object asks to write changed columns
    // alone.
    const bool guarded = kind == UpdateKind::Modify && m_updateObject->changedColumnsOnly();
    QStringList checkedColumns, checks, checkedFields;
    if (guarded) {
        text = guardedModify(text, oldRow, newRow, &checkedColumns, &checks, &checkedFields);
        if (text.isEmpty()) return; // nothing of the record changed: nothing to write
    }
    const ParsedSql parsed = parseSql(text);
    Params values;
    std::vector<const Param*> bound;
    for (const QString& name : parsed.names) {
        // OLD_ names bind the old row, and for a delete every name does; other names bind the new
        // row. A field whose own name begins with OLD_ is found by its full name when the stripped
        // name finds nothing.
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const Field* f = findField(old ? name.mid(4) : name);
        if (old && !f) f = findField(name);
        if (!f || f->kind() != FieldKind::Data)
            raiseDataSetError(
                QStringLiteral("O parâmetro '%1' do objeto de atualização não corresponde a um campo")
                    .arg(name));
        const Row& src = (old || kind == UpdateKind::Delete) ? oldRow : newRow;
        Param& p = values.add(name, f->dataType());
        // An invalid source row binds NULL.
        p.setValue(src.isValid() ? storedValue(*f, rowValue(src, *f)) : QVariant());
        bound.push_back(&p);
    }
    const qint64 n = requireDatabase().run(parsed.text, bound);
    // Under a guarded modify, zero rows means a check failed or the record is gone. raiseConflict
    // ends in a throw either way, using the unrewritten statement.
    if (guarded && n == 0) raiseConflict(m_updateObject->sql(kind), oldRow, checkedColumns, checks, checkedFields);
    // A statement that reports a row count must touch exactly the one record.
    if (n >= 0 && n != 1)
        throw DatabaseError(QStringLiteral("Falha na %1 do registro: %2 registros afetados")
                                .arg(QString::fromUtf8(kinds[int(kind)]))
                                .arg(n));
}

bool Query::refreshRecord(const QString& keyFields) {
    if (!active() || isEmpty()) return false;
    // An edit in progress is cancelled before the reread.
    if (state() == State::Edit || state() == State::Insert) cancel();
    const QStringList keys = keyFields.split(u';', Qt::SkipEmptyParts);
    if (keys.isEmpty()) raiseDataSetError(QStringLiteral("Informe o campo chave do registro"));
    QString where;
    Params params;
    // The query's own parameters are copied, so the wrapped SQL binds as it did when the query was
    // opened.
    params.rebuild(m_params.names());
    params.assignValues(m_params);
    // Key fields are split on ';'. For "ID;ANO" this gives two conditions joined by AND, bound to
    // BREXA_CHAVE_0 and BREXA_CHAVE_1 with the current record's exact values.
    for (int i = 0; i < keys.size(); ++i) {
        const Field& f = fieldByName(keys[i].trimmed());
        const QString pname = QStringLiteral("BREXA_CHAVE_%1").arg(i);
        where += (i ? QStringLiteral(" AND ") : QString()) + quoteIdentifier(f.serverName()) +
                 QStringLiteral(" = :") + pname;
        Param& p = params.add(pname, f.dataType());
        p.setValue(storedValue(f, exactValue(f)));
    }
    const QString text = QStringLiteral("SELECT * FROM (\n") + m_sql.text() +
                         QStringLiteral("\n) brexa_registro WHERE ") + where;
    const ParsedSql parsed = parseSql(text);
    std::vector<Row> found;
    // The sink checks the column count against the data set and keeps the current row id. Only the
    // first found row replaces the current one; when none is found the record stays as it is and
    // false is returned.
    FetchSink sink(*this, false, &found, currentRowId());
    requireDatabase().run(parsed.text, boundParams(parsed, params), &sink);
    if (found.empty()) return false;
    replaceCurrentRow(found.front());
    return true;
}

} // namespace brexa::db
