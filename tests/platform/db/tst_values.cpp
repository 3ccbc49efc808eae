// Values come back as they went in: integers at their limits, exact amounts, dates and times on
// the days São Paulo's clocks skipped, instants of zoned columns, one parameter feeding columns
// of different types. Run in America/Sao_Paulo (the test's CTest environment).
#include "boundfixture.h"
#include "db/database.h"
#include "db/format.h"
#include "db/query.h"
#include "testdatabase.h"

#include <QtTest>

using namespace brexa::db;
using brexa::test::TestDatabase;

// Round-trip tests against the table t_val. m_db is the Database under test, and m_tdb is a direct
// connection that sets rows up and reads them back as text. Most tests read row 1 through a cached
// query and write it through m_upd.
class TestValues : public QObject, BoundFixture {
    Q_OBJECT
    UpdateSQL m_upd{"UPDATE t_val SET nome = :NOME, i = :I, s = :S, b = :B, m = :M, n = :N, g = :G, d = :D,"
                    " ts = :TS, t = :T, tz = :TZ, obs = :OBS WHERE id = :OLD_ID",
                    "INSERT INTO t_val (id, nome, i, s, b, m, n, g, d, ts, t, tz, obs)"
                    " VALUES (:ID, :NOME, :I, :S, :B, :M, :N, :G, :D, :TS, :T, :TZ, :OBS)",
                    "DELETE FROM t_val WHERE id = :OLD_ID"};

    // The record `id` of t_val in a cached query that writes through m_upd.
    std::unique_ptr<Query> record(int id, Database* db = nullptr) {
        // With no db given, the fixture's database is used. zonedInstants passes its own UTC
        // session instead.
        auto q = std::make_unique<Query>(db ? *db : *m_db);
        q->setSQL("SELECT id, nome, i, s, b, m, n, g, d, ts, t, tz, obs FROM t_val WHERE id = :ID");
        q->paramByName("ID").setAsInteger(id);
        // Cached updates keep edits on the client until save() sends them through m_upd. Without
        // the update object there would be no SQL to write them.
        q->setCachedUpdates(true);
        q->setUpdateObject(&m_upd);
        q->open();
        return q;
    }
    void save(Query& q) {
        // post ends the edit, applyUpdates writes the cached changes and commitUpdates finishes
        // the round. Only after that can server() see the new value.
        q.post();
        q.applyUpdates();
        q.commitUpdates();
    }
    // A column of row `id` as the server writes it; instants in UTC.
    QString server(const QString& column, int id) {
        // Turning tz into UTC text keeps the expected strings independent of the session zone. The
        // coalesce makes NULL read as "<NULL>", which is distinct from an empty string.
        const QString expr = column == "tz" ? "to_char(tz AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI:SS')"
                                            : "CAST(" + column + " AS text)";
        return m_tdb.value(
            QString("SELECT coalesce(%1, '<NULL>') FROM t_val WHERE id = %2").arg(expr).arg(id));
    }
    // Sets a field the way the row says: "int", "float", "decimal", "text" (typed), "value".
    static void put(Field& f, const QString& how, const QString& input) {
        // The "decimal" branch takes value() of fromString directly, so such rows must hold
        // well-formed amounts. QFAIL returns only from put, while the failure is still recorded.
        if (how == "int")
            f.setAsInteger(input.toLongLong());
        else if (how == "float")
            f.setAsFloat(input.toDouble());
        else if (how == "decimal")
            f.setAsDecimal(Decimal::fromString(input).value());
        else if (how == "text")
            f.setEditText(input);
        else
            QFAIL(qPrintable("unknown setter " + how));
    }

private slots:
    void initTestCase() {
        // The zone must be one whose clocks skipped midnight, or the date rows prove nothing.
        QVERIFY2(!QDateTime(QDate(2018, 11, 4), QTime(0, 0)).isValid(),
                 "run in TZ=America/Sao_Paulo (set by the test's CTest environment)");
        // One column per type under test. The grant lets the brexa_user role reach the table.
        bindAfter(
            "CREATE TABLE public.t_val (id integer PRIMARY KEY, nome varchar(20), i integer, s smallint,"
            " b bigint, m numeric(18,4), n numeric, g numeric(20,0), d date, ts timestamp, t time,"
            " tz timestamptz, obs text);"
            "GRANT ALL ON public.t_val TO brexa_user;");
    }
    // Pairs with the bindAfter call in initTestCase.
    void cleanupTestCase() { release(); }
    // Runs before every test function. Row 1 restarts with 7 in i, s and b, 3 in g, and 1.5 and
    // 2.5 in m and n, and the refusal checks compare against these values.
    void init() {
        m_tdb.exec("DELETE FROM t_val; INSERT INTO t_val (id, nome, i, s, b, m, n, g) VALUES"
                   " (1, 'um', 7, 7, 7, 1.5, 2.5, 3)");
    }

    // An integer that does not fit is refused at once, naming the field; nothing is stored.
    void integersAtTheirLimits_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("stored"); // empty: refused, the old value stays
        QTest::newRow("integer: largest") << "i"
                                          << "int"
                                          << "2147483647"
                                          << "2147483647";
        QTest::newRow("integer: smallest") << "i"
                                           << "int"
                                           << "-2147483648"
                                           << "-2147483648";
        // 3000000000 is above the integer maximum of 2147483647.
        QTest::newRow("integer: 3000000000") << "i"
                                             << "int"
                                             << "3000000000"
                                             << "";
        QTest::newRow("integer: -2147483649") << "i"
                                              << "int"
                                              << "-2147483649"
                                              << "";
        QTest::newRow("integer: typed 2.147.483.647") << "i"
                                                      << "text"
                                                      << "2.147.483.647"
                                                      << "2147483647";
        QTest::newRow("integer: typed 3.000.000.000") << "i"
                                                      << "text"
                                                      << "3.000.000.000"
                                                      << "";
        // 2147483647.4 rounds to 2147483647, which fits. The next row's .5 rounds up to
        // 2147483648, one past the limit, and is refused.
        QTest::newRow("integer: float rounding to the largest") << "i"
                                                                << "float"
                                                                << "2147483647.4"
                                                                << "2147483647";
        QTest::newRow("integer: float rounding past it") << "i"
                                                         << "float"
                                                         << "2147483647.5"
                                                         << "";
        QTest::newRow("smallint: largest") << "s"
                                           << "int"
                                           << "32767"
                                           << "32767";
        QTest::newRow("smallint: 32768") << "s"
                                         << "int"
                                         << "32768"
                                         << "";
        QTest::newRow("bigint: largest") << "b"
                                         << "int"
                                         << "9223372036854775807"
                                         << "9223372036854775807";
        QTest::newRow("bigint: smallest") << "b"
                                          << "int"
                                          << "-9223372036854775808"
                                          << "-9223372036854775808";
        QTest::newRow("bigint: typed largest, every digit") << "b"
                                                            << "text"
                                                            << "9.223.372.036.854.775.807"
                                                            << "9223372036854775807";
        QTest::newRow("bigint: typed one past") << "b"
                                                << "text"
                                                << "9.223.372.036.854.775.808"
                                                << "";
        // 1e19 is above the bigint maximum of 9223372036854775807.
        QTest::newRow("bigint: float 1e19") << "b"
                                            << "float"
                                            << "1e19"
                                            << "";
        // g is numeric(20,0), so twenty nines fit where a bigint would overflow.
        QTest::newRow("numeric(20,0): 20 digits") << "g"
                                                  << "text"
                                                  << "99999999999999999999"
                                                  << "99999999999999999999";
    }
    void integersAtTheirLimits() {
        QFETCH(QString, column);
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, stored);
        auto q = record(1);
        Field& f = q->fieldByName(column);
        q->edit();
        // An empty stored marks a refused row.
        if (stored.isEmpty()) {
            try {
                put(f, how, input);
                // Reaching this line means put accepted the value.
                QFAIL("accepted");
            } catch (const DatabaseError& e) {
                // The message must name the column in single quotes. isLayerError marks the
                // refusal as raised on the client side rather than by the server.
                QVERIFY2(e.message().contains("'" + column + "'"), qPrintable(e.message()));
                QVERIFY(e.isLayerError());
            }
            // After a refusal the field keeps row 1's value and is not marked modified.
            QCOMPARE(f.asString(), QString(column == "g" ? "3" : "7"));
            QVERIFY(!f.isModified());
        } else {
            put(f, how, input);
        }
        // The refused rows are saved too, so the next check proves nothing invalid reached the
        // server.
        save(*q);
        // When refused, the server still holds the value init wrote: 3 for g, 7 for the others.
        QCOMPARE(server(column, 1), stored.isEmpty() ? QString(column == "g" ? "3" : "7") : stored);
    }

    // Exact amounts: written back with the digits read, set with the digits shown, the column's
    // scale kept, never more digits than it holds.
    void exactNumbers_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("how"); // "untouched": read from the server, another column saved
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::addColumn<QString>("shown");  // displayText with "###,###,##0.0000" on m, plain on n
        // The amount is written on the server and only nome is edited. This checks that an
        // unchanged amount goes back with all eighteen digits.
        QTest::newRow("18 digits, 4 decimals, untouched") << "m"
                                                          << "untouched"
                                                          << "12345678901234.5678"
                                                          << "12345678901234.5678"
                                                          << "12.345.678.901.234,5678";
        QTest::newRow("18 digits, 4 decimals, typed") << "m"
                                                      << "text"
                                                      << "12.345.678.901.234,5678"
                                                      << "12345678901234.5678"
                                                      << "12.345.678.901.234,5678";
        QTest::newRow("18 digits, 4 decimals, exact number") << "m"
                                                             << "decimal"
                                                             << "-12345678901234.5678"
                                                             << "-12345678901234.5678"
                                                             << "-12.345.678.901.234,5678";
        QTest::newRow("smallest amount") << "m"
                                         << "text"
                                         << "-0,0001"
                                         << "-0.0001"
                                         << "-0,0001";
        // 0.1 + 0.2 as a double is 0.30000000000000004 at 17 digits. At m's scale of 4 it is
        // stored as 0.3000.
        QTest::newRow("0.1 + 0.2 as a double") << "m"
                                               << "float" << QString::number(0.1 + 0.2, 'g', 17) << "0.3000"
                                               << "0,3000";
        // 1,23455 has a 5 in the fifth decimal, so at scale 4 it rounds up to 1.2346.
        QTest::newRow("a fifth decimal rounds half away from zero") << "m"
                                                                    << "text"
                                                                    << "1,23455"
                                                                    << "1.2346"
                                                                    << "1,2346";
        // numeric(18,4) leaves 14 integer digits. This value has 15, so it is refused.
        QTest::newRow("one integer digit too many") << "m"
                                                    << "text"
                                                    << "123.456.789.012.345"
                                                    << ""
                                                    << "";
        // n has no scale, yet the expected 0.3 shows the double's trailing noise is not stored.
        // The same holds for 1.1 x 3, whose double is 3.3000000000000003.
        QTest::newRow("free numeric: 0.1 + 0.2") << "n"
                                                 << "float" << QString::number(0.1 + 0.2, 'g', 17) << "0.3"
                                                 << "0,3";
        QTest::newRow("free numeric: 1.1 x 3") << "n"
                                               << "float" << QString::number(1.1 * 3, 'g', 17) << "3.3"
                                               << "3,3";
        QTest::newRow("free numeric: 18 digits untouched") << "n"
                                                           << "untouched"
                                                           << "0.123456789012345678"
                                                           << "0.123456789012345678"
                                                           << "0,123456789012345678";
        QTest::newRow("free numeric: 38 digits typed") << "n"
                                                       << "text"
                                                       << "12345678901234567890123456789012345678"
                                                       << "12345678901234567890123456789012345678"
                                                       << "12345678901234567890123456789012345678";
        // The test expects n to take 38 digits and refuse a 39th, although the column itself
        // declares no precision.
        QTest::newRow("free numeric: 39 digits refused") << "n"
                                                         << "text"
                                                         << "123456789012345678901234567890123456789"
                                                         << ""
                                                         << "";
    }
    void exactNumbers() {
        QFETCH(QString, column);
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        if (how == "untouched")
            m_tdb.exec(QString("UPDATE t_val SET %1 = %2 WHERE id = 1").arg(column, input));
        // Kept to show that a refused value leaves the server unchanged.
        const QString before = server(column, 1);
        auto q = record(1);
        Field& f = q->fieldByName(column);
        // Both numeric columns must arrive as exact decimals, not doubles.
        QCOMPARE(f.dataType(), FieldType::Decimal);
        // The format gives m grouped thousands and four decimals. n is left with its plain text.
        if (column == "m") f.setDisplayFormat("###,###,##0.0000");
        q->edit();
        if (how == "untouched") {
            q->fieldByName("nome").setAsString("outro");
        } else if (stored.isEmpty()) {
            // Refused rows end here, before any save.
            QVERIFY_THROWS_EXCEPTION(DatabaseError, put(f, how, input));
            QCOMPARE(server(column, 1), before);
            return;
        } else {
            put(f, how, input);
        }
        // Checked before save, so the text comes from the edited field, not from the server.
        QCOMPARE(f.displayText(), shown);
        save(*q);
        QCOMPARE(server(column, 1), stored);
        // After save the field holds exactly the stored amount.
        QCOMPARE(f.asDecimal(), Decimal::fromString(stored).value());
        // Screens still read a double where they want one.
        QCOMPARE(f.asFloat(), stored.toDouble());
    }

    // Dates and times are wall clocks: a day or hour the station's clock skipped is shown,
    // typed, bound and written back like any other.
    void wallClockValues_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored"); // as the server writes it
        QTest::addColumn<QString>("shown");  // as the clerk sees and types it
        QTest::newRow("date: DST start 2018-11-04") << "d"
                                                    << "2018-11-04"
                                                    << "04/11/2018";
        QTest::newRow("date: DST start 2017-10-15") << "d"
                                                    << "2017-10-15"
                                                    << "15/10/2017";
        QTest::newRow("date: DST start 2016-10-16") << "d"
                                                    << "2016-10-16"
                                                    << "16/10/2016";
        QTest::newRow("date: first day") << "d"
                                         << "0001-01-01"
                                         << "01/01/0001";
        QTest::newRow("date: last day of 9999") << "d"
                                                << "9999-12-31"
                                                << "31/12/9999";
        // A timestamp at midnight is shown as a date alone.
        QTest::newRow("timestamp: skipped midnight") << "ts"
                                                     << "2018-11-04 00:00:00"
                                                     << "04/11/2018";
        QTest::newRow("timestamp: inside the skipped hour") << "ts"
                                                            << "2018-11-04 00:30:15"
                                                            << "04/11/2018 00:30:15";
        // This local hour occurs twice when summer time ends. A plain timestamp carries no zone,
        // so it is a single value.
        QTest::newRow("timestamp: the hour lived twice") << "ts"
                                                         << "2019-02-16 23:30:00"
                                                         << "16/02/2019 23:30:00";
        QTest::newRow("time: last second") << "t"
                                           << "23:59:59"
                                           << "23:59:59";
    }
    void wallClockValues() {
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // The value goes in as an SQL literal, so it does not pass through the library on the way
        // in.
        m_tdb.exec(QString("UPDATE t_val SET %1 = '%2' WHERE id = 1").arg(column, stored));
        auto q = record(1);
        Field& f = q->fieldByName(column);
        QVERIFY(!f.isNull());
        QCOMPARE(f.displayText(), shown);
        // Saving another column writes the value back as it was.
        q->edit();
        q->fieldByName("nome").setAsString("outro");
        save(*q);
        QCOMPARE(server(column, 1), stored);
        // Typed by the clerk into a new record.
        q->append();
        // Row 2 gets the same value, so the count queries below expect two matching rows.
        q->fieldByName("id").setAsInteger(2);
        // setEditText must parse the shown form back to the same value, making it the exact
        // inverse of displayText.
        q->fieldByName(column).setEditText(shown);
        QCOMPARE(q->fieldByName(column).displayText(), shown);
        save(*q);
        QCOMPARE(server(column, 2), stored);
        // As a parameter, from the field's value and from its accessors.
        Query find(*m_db);
        find.setSQL(QString("SELECT count(*) n FROM t_val WHERE %1 = :V").arg(column));
        // Each call closes and reopens find, so it runs again with the parameter as currently set.
        const auto count = [&] {
            find.close();
            find.open();
            return find.fieldByName("n").asInteger();
        };
        Param& v = find.paramByName("V");
        // The field's own value must bind as the same type and instant and match both rows.
        v.setValue(f.value());
        QCOMPARE(count(), 2);
        if (column == "d") {
            v.setAsDate(f.asDate());
            QCOMPARE(count(), 2);
        } else if (column == "ts") {
            v.setAsWallClock(f.asWallClock());
            QCOMPARE(count(), 2);
            // asDate and asTime are joined into a local QDateTime instead of taking the field's
            // own date-time.
            v.setAsDateTime(QDateTime(f.asDate(), f.asTime())); // a local time the zone may skip
            QCOMPARE(count(), 2);
        }
        v.setAsDateTime(f.asDateTime());
        // For a time column asDateTime has no date to compare, so only the binding is exercised
        // there, not the count.
        if (column != "t") QCOMPARE(count(), 2);
    }

    // Dates and times go back with every digit the server holds, also at their types' limits:
    // untouched when another column is saved, found again by their old values, as a master's
    // key for its detail and as the key a record is read again by.
    void dateTimesToTheMicrosecond_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("literal");
        QTest::addColumn<QString>("text"); // the server's text (a zoned value in UTC)
        auto row = [](const char* tag, const char* c, const char* lit, const char* text) {
            QTest::newRow(tag) << c << lit << text;
        };
        row("timestamp: microseconds on a skipped midnight", "ts", "2018-11-04 00:00:00.123456",
            "2018-11-04 00:00:00.123456");
        row("timestamp: one microsecond", "ts", "2016-10-16 00:00:00.000001", "2016-10-16 00:00:00.000001");
        // The largest and smallest rows sit at the server's range limits for timestamp and date.
        row("timestamp: largest", "ts", "294276-12-31 23:59:59.999999", "294276-12-31 23:59:59.999999");
        row("timestamp: smallest", "ts", "4714-11-24 00:00:00 BC", "4714-11-24 00:00:00 BC");
        row("time: last microsecond", "t", "23:59:59.999999", "23:59:59.999999");
        // 24:00:00 is a valid time on the server, one microsecond after the last one of the day.
        row("time: 24:00", "t", "24:00:00", "24:00:00");
        row("timestamptz: a microsecond after the skip", "tz", "2018-11-04 03:00:00.000001+00",
            "2018-11-04 03:00:00.000001");
        row("timestamptz: largest", "tz", "294276-12-31 23:59:59.999999+00", "294276-12-31 23:59:59.999999");
        row("date: largest", "d", "5874897-12-31", "5874897-12-31");
        row("date: smallest", "d", "4714-11-24 BC", "4714-11-24 BC");
    }
    void dateTimesToTheMicrosecond() {
        QFETCH(QString, column);
        QFETCH(QString, literal);
        QFETCH(QString, text);
        const QString expr =
            column == "tz" ? "CAST(tz AT TIME ZONE 'UTC' AS text)" : "CAST(" + column + " AS text)";
        auto now = [&] { return m_tdb.value(QString("SELECT %1 FROM t_val WHERE id = 1").arg(expr)); };
        m_tdb.exec(QString("UPDATE t_val SET %1 = '%2' WHERE id = 1").arg(column, literal));
        QCOMPARE(now(), text);
        UpdateSQL upd(
            QString("UPDATE t_val SET %1 = :%1, obs = :OBS WHERE id = :OLD_ID AND %1 IS NOT DISTINCT "
                    "FROM :OLD_%1")
                .arg(column),
            {}, {});
        Query q(*m_db);
        q.setSQL(QString("SELECT id, %1, obs FROM t_val WHERE id = 1").arg(column));
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        q.open();
        q.edit();
        q.fieldByName("obs").setAsString("x");
        save(q);
        QCOMPARE(now(), text);
        // obs set to x proves the WHERE on the old value matched.
        QCOMPARE(server("obs", 1), QString("x"));
        Query detail(*m_db);
        // The parameter carries the column's name and q is the master. One row found shows the
        // master's value was bound with every digit.
        detail.setSQL(QString("SELECT id FROM t_val WHERE %1 = :%1").arg(column));
        detail.setMasterSource(&q);
        detail.open();
        QCOMPARE(detail.recordCount(), 1);
        // refreshRecord rereads the record by the given column. Success, with obs still x, means
        // the exact value found the row again.
        QVERIFY(q.refreshRecord(column));
        QCOMPARE(q.fieldByName("obs").asString(), QString("x"));
    }

    // The screens' getters keep Qt's types, to the millisecond; asWallClock has the microseconds.
    void microsecondsThroughTheGetters() {
        m_tdb.exec("UPDATE t_val SET ts = '2018-11-04 00:30:00.123456', t = '13:14:15.999999',"
                   " tz = '2018-11-04 03:00:00.000999+00' WHERE id = 1");
        auto q = record(1);
        const Field& ts = q->fieldByName("ts");
        // ts holds 00:30:00.123456. The wall clock keeps all six digits, while asTime and
        // asDateTime stop at 123 milliseconds.
        QCOMPARE(ts.asWallClock(), WallClock(QDate(2018, 11, 4), QTime(0, 30, 0, 123)).addUSecs(456));
        QCOMPARE(ts.asTime(), QTime(0, 30, 0, 123));
        QCOMPARE(ts.asDateTime().time(), QTime(0, 30, 0, 123));
        // The display drops the fraction of a second.
        QCOMPARE(ts.displayText(), QString("04/11/2018 00:30:00"));
        const Field& t = q->fieldByName("t");
        QCOMPARE(t.value().typeId(), QMetaType::QTime);
        QCOMPARE(t.asTime(), QTime(13, 14, 15, 999));
        // QTime stops at 999 milliseconds, while the wall clock keeps all 999999 microseconds.
        QCOMPARE(t.asWallClock().microsecond(), 999999);
        QCOMPARE(t.displayText(), QString("13:14:15"));
        const Field& tz = q->fieldByName("tz");
        QCOMPARE(tz.value().typeId(), QMetaType::QDateTime);
        // A zoned column comes back as a UTC QDateTime. Its 999 microseconds are below a
        // millisecond and vanish.
        QCOMPARE(tz.asDateTime(), QDateTime(QDate(2018, 11, 4), QTime(3, 0), Qt::UTC));
        // As a wall clock the instant is read in the station's zone, UTC-2 under summer time, so
        // 03:00 UTC becomes 01:00, keeping the 999 microseconds.
        QCOMPARE(tz.asWallClock(), WallClock(QDate(2018, 11, 4), QTime(1, 0)).addUSecs(999));
        // A wall clock as a parameter takes its microseconds with it.
        Query find(*m_db);
        find.setSQL("SELECT count(*) n FROM t_val WHERE ts = :V");
        find.paramByName("V").setAsWallClock(ts.asWallClock());
        find.open();
        // A count of 1 shows all six fractional digits were bound. The millisecond value 123 alone
        // would not match.
        QCOMPARE(find.fieldByName("n").asInteger(), 1);
    }

    // Zoned columns hold instants: shown in the station's zone, written back as the same instant
    // whatever zone the session has.
    void zonedInstants_data() {
        QTest::addColumn<QString>("stored"); // UTC
        QTest::addColumn<QString>("shown");  // São Paulo
        // Outside summer time São Paulo is UTC-3, so noon UTC shows 09:00.
        QTest::newRow("noon UTC") << "2024-03-05 12:00:00"
                                  << "05/03/2024 09:00:00";
        // 01:30 UTC at UTC-2 and 02:30 UTC at UTC-3 both show as 23:30 local. The write-back must
        // still keep each one's own instant.
        QTest::newRow("23:30 of the first pass (summer time)") << "2019-02-17 01:30:00"
                                                               << "16/02/2019 23:30:00";
        QTest::newRow("23:30 of the second pass") << "2019-02-17 02:30:00"
                                                  << "16/02/2019 23:30:00";
        // 03:00 UTC, at UTC-2 after the skip, shows as 01:00.
        QTest::newRow("the instant after the skipped midnight") << "2018-11-04 03:00:00"
                                                                << "04/11/2018 01:00:00";
    }
    void zonedInstants() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // The +00 fixes the instant whatever zone the writing session uses.
        m_tdb.exec(QString("UPDATE t_val SET tz = TIMESTAMPTZ '%1+00' WHERE id = 1").arg(stored));
        // A second raw connection gets its own Database, so this session can run in UTC without
        // changing the fixture's.
        PGconn* utc = m_tdb.connect();
        {
            Database db("Sessao_UTC");
            db.bind(utc);
            // The display below must still follow the station's zone, not this session's UTC.
            db.execute("SET TIME ZONE 'UTC'");
            auto q = record(1, &db);
            Field& f = q->fieldByName("tz");
            QVERIFY(f.hasTimeZone());
            QCOMPARE(f.displayText(), shown);
            q->edit();
            q->fieldByName("nome").setAsString("outro");
            save(*q);
            QCOMPARE(server("tz", 1), stored);
            Query find(db);
            find.setSQL("SELECT count(*) n FROM t_val WHERE tz = :V");
            find.paramByName("V").setAsDateTime(f.asDateTime());
            find.open();
            QCOMPARE(find.fieldByName("n").asInteger(), 1);
            // A time typed by the clerk is the station's.
            q->edit();
            f.setEditText("05/03/2024 10:00:00");
            save(*q);
            // 10:00 typed at UTC-3 is 13:00 UTC.
            QCOMPARE(server("tz", 1), QString("2024-03-05 13:00:00"));
        }
        PQfinish(utc);
    }

    // Empty text is NULL (the Oracle habit); a blank is a blank; NULL stays NULL.
    void emptyTextNextToNull_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("stored");
        QTest::newRow("varchar: empty is NULL") << "nome"
                                                << ""
                                                << "<NULL>";
        QTest::newRow("varchar: a blank stays") << "nome"
                                                << " "
                                                << " ";
        QTest::newRow("text: empty is NULL") << "obs"
                                             << ""
                                             << "<NULL>";
        // "-" leaves the column alone and changes i instead, so the row is saved with obs
        // untouched.
        QTest::newRow("text: untouched NULL stays NULL") << "obs"
                                                         << "-"
                                                         << "<NULL>";
    }
    void emptyTextNextToNull() {
        QFETCH(QString, column);
        QFETCH(QString, input);
        QFETCH(QString, stored);
        auto q = record(1);
        q->edit();
        if (input == "-")
            q->fieldByName("i").setAsInteger(8);
        else
            q->fieldByName(column).setAsString(input);
        // Empty text already makes the field NULL in the edit buffer, before saving. A blank does
        // not.
        QCOMPARE(q->fieldByName(column).isNull(), stored == "<NULL>");
        save(*q);
        QCOMPARE(server(column, 1), stored);
    }

    // One parameter feeding columns of different types.
    void oneParameterInColumnsOfDifferentTypes_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("inTransaction");
        QTest::addColumn<QString>("check"); // columns of row 5, '|'-joined
        QTest::addColumn<QString>("expected");
        // :V is used twice, for varchar and for text. One bound value must serve both columns.
        const QString insert = "INSERT INTO t_val (id, nome, obs) VALUES (:K, :V, :V)";
        const QString update = "UPDATE t_val SET nome = :V, obs = :V WHERE id = :K";
        // A date bound into a timestamp column becomes midnight of that day.
        const QString dates = "UPDATE t_val SET d = :D, ts = :D WHERE id = :K";
        QTest::newRow("insert into varchar and text") << insert << false << "nome|obs"
                                                      << "texto|texto";
        QTest::newRow("update of varchar and text") << update << false << "nome|obs"
                                                    << "texto|texto";
        QTest::newRow("inside a transaction") << update << true << "nome|obs"
                                              << "texto|texto";
        QTest::newRow("a date into date and timestamp") << dates << false << "d|ts"
                                                        << "2018-11-04|2018-11-04 00:00:00";
    }
    void oneParameterInColumnsOfDifferentTypes() {
        QFETCH(QString, sql);
        QFETCH(bool, inTransaction);
        QFETCH(QString, check);
        QFETCH(QString, expected);
        // The update rows need row 5 to exist. The insert row creates it itself.
        if (!sql.startsWith("INSERT")) m_tdb.exec("INSERT INTO t_val (id) VALUES (5)");
        if (inTransaction) m_db->startTransaction();
        Query q(*m_db);
        q.setSQL(sql);
        q.paramByName("K").setAsInteger(5);
        // findParam returns null for a name the statement lacks, so each row binds only the
        // parameters its SQL uses.
        if (Param* v = q.findParam("V")) v->setAsString("texto");
        if (Param* d = q.findParam("D")) d->setAsDate(QDate(2018, 11, 4));
        q.execSQL();
        QCOMPARE(q.rowsAffected(), 1);
        if (inTransaction) {
            // execSQL must not end the explicit transaction. It is committed here, before the rows
            // are read back.
            QVERIFY(m_db->inTransaction());
            m_db->commit();
        }
        QStringList got;
        for (const QString& c : check.split('|'))
            got << server(c, 5);
        QCOMPARE(got.join('|'), expected);
    }
};

QTEST_GUILESS_MAIN(TestValues)
#include "tst_values.moc"
