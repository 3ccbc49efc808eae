// Values through the dataset layer, tried from outside against the real server: integers at their
// limits, wall-clock dates on the days the station's zone skipped midnight, zoned instants,
// exact numbers, a parameter used with two types, pending changes of a detail, the order after
// CancelUpdates, a lost session, and empty text next to NULL.
#include "boundfixture.h"
#include "db/query.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

#include <limits>

using namespace brexa::db;
using brexa::test::execOn;
using brexa::test::queryValue;

namespace {

const char* kFixture = R"SQL(
CREATE SCHEMA ext;
CREATE TABLE ext.nums (id integer PRIMARY KEY, qtd_int integer, qtd_small smallint, qtd_big bigint,
                       valor numeric(18,4), livre numeric, obs varchar(20));
CREATE TABLE ext.dts (id integer PRIMARY KEY, d date, t time, ts timestamp, tz timestamptz, obs varchar(20));
CREATE TABLE ext.par (k integer, v varchar(20), m text, d date, ts timestamp);
CREATE TABLE ext.mestre (id integer PRIMARY KEY, nome varchar(20));
CREATE TABLE ext.det (id integer PRIMARY KEY, mestre integer, txt varchar(20));
CREATE TABLE ext.ord (id integer PRIMARY KEY, txt varchar(20));
CREATE TABLE ext.txt (id integer PRIMARY KEY, a varchar(20), b varchar(20), obs varchar(20));
GRANT USAGE ON SCHEMA ext TO PUBLIC;
GRANT ALL ON ALL TABLES IN SCHEMA ext TO PUBLIC;
)SQL";

// A session of its own (the lost-connection and UTC cases end or change it).
struct Session {
    PGconn* conn = nullptr;
    std::unique_ptr<Database> db;
    Session(const brexa::test::TestDatabase& tdb, const QString& name) {
        conn = tdb.connect();
        db = std::make_unique<Database>(name);
        db->bind(conn);
    }
    ~Session() {
        db.reset();
        PQfinish(conn);
    }
};

struct Caught {
    bool raised = false;
    QString message;
    QString sqlState;
    bool layer = false;
    bool lost = false;
};

template <typename F> Caught attempt(F&& f) {
    Caught c;
    try {
        f();
    } catch (const DatabaseError& e) {
        c.raised = true;
        c.message = e.message();
        c.sqlState = e.sqlState();
        c.layer = e.isLayerError();
        c.lost = e.isConnectionLost();
    }
    return c;
}

QList<int> idsInOrder(DataSet& ds, const QString& key = QStringLiteral("id")) {
    QList<int> ids;
    ds.first();
    while (!ds.eof()) {
        ids << int(ds.fieldByName(key).asInteger());
        ds.next();
    }
    return ids;
}

} // namespace

class TstExternoDados : public QObject {
    Q_OBJECT
    BoundFixture f;

    QString server(const QString& sql) { return f.m_tdb.value(sql); }

private slots:
    void initTestCase() {
        QCOMPARE(QString::fromUtf8(qgetenv("TZ")), QStringLiteral("America/Sao_Paulo"));
        QCOMPARE(QTimeZone::systemTimeZoneId(), QByteArray("America/Sao_Paulo"));
        // The zone really skipped midnight on 2018-11-04.
        QVERIFY(!QDateTime(QDate(2018, 11, 4), QTime(0, 0)).isValid());
        f.bindAfter(QString::fromUtf8(kFixture));
        QCOMPARE(queryValue(f.m_conn, QStringLiteral("SHOW TimeZone")), QStringLiteral("America/Sao_Paulo"));
    }
    void cleanupTestCase() { f.release(); }

    // ---- integers at their limits, by every setter and typed text -------------------------
    void integerLimits_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("setter");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<QString>("stored");
        auto row = [](const char* tag, const char* c, const char* s, const char* in, bool fits,
                      const char* st) { QTest::newRow(tag) << c << s << in << fits << st; };
        row("int max by integer", "qtd_int", "integer", "2147483647", true, "2147483647");
        row("int max+1 by integer", "qtd_int", "integer", "2147483648", false, "");
        row("int 3e9 by integer", "qtd_int", "integer", "3000000000", false, "");
        row("int min by integer", "qtd_int", "integer", "-2147483648", true, "-2147483648");
        row("int min-1 by integer", "qtd_int", "integer", "-2147483649", false, "");
        row("int 3e9 typed", "qtd_int", "text", "3.000.000.000", false, "");
        row("int max typed", "qtd_int", "text", "2.147.483.647", true, "2147483647");
        row("int min-1 typed", "qtd_int", "text", "-2147483649", false, "");
        row("int max+1 by float", "qtd_int", "float", "2147483648", false, "");
        row("int max by float", "qtd_int", "float", "2147483647", true, "2147483647");
        row("int 1e19 by float", "qtd_int", "float", "1e19", false, "");
        row("int max+1 by string", "qtd_int", "string", "2147483648", false, "");
        row("int max+1 by decimal", "qtd_int", "decimal", "2147483648", false, "");
        row("small max by integer", "qtd_small", "integer", "32767", true, "32767");
        row("small max+1 by integer", "qtd_small", "integer", "32768", false, "");
        row("small min-1 by integer", "qtd_small", "integer", "-32769", false, "");
        row("small 40000 typed", "qtd_small", "text", "40.000", false, "");
        row("small 2^31 by integer", "qtd_small", "integer", "2147483648", false, "");
        row("big max by integer", "qtd_big", "integer", "9223372036854775807", true, "9223372036854775807");
        row("big min by integer", "qtd_big", "integer", "-9223372036854775808", true, "-9223372036854775808");
        row("big 1e19 by float", "qtd_big", "float", "1e19", false, "");
        row("big -1e19 by float", "qtd_big", "float", "-1e19", false, "");
        row("big 2^63 by float", "qtd_big", "float", "9223372036854775808", false, "");
        row("big 2^63 typed", "qtd_big", "text", "9.223.372.036.854.775.808", false, "");
        row("big min typed", "qtd_big", "text", "-9.223.372.036.854.775.808", true, "-9223372036854775808");
        row("big 1e19 typed", "qtd_big", "text", "10.000.000.000.000.000.000", false, "");
        row("big 2^63 by string", "qtd_big", "string", "9223372036854775808", false, "");
        row("big 2^63 by decimal", "qtd_big", "decimal", "9223372036854775808", false, "");
        row("big -2^63-1 by decimal", "qtd_big", "decimal", "-9223372036854775809", false, "");
        row("int max+1 by variant double", "qtd_int", "vdouble", "2147483648", false, "");
        row("int max+1 by variant text", "qtd_int", "vstring", "2147483648", false, "");
        row("int max+1 by variant qint64", "qtd_int", "vint64", "2147483648", false, "");
        row("int 2^32 by integer (wraps to 0)", "qtd_int", "integer", "4294967296", false, "");
        row("small 65536 by integer (wraps to 0)", "qtd_small", "integer", "65536", false, "");
        row("big 2^64 by float (wraps to 0)", "qtd_big", "float", "18446744073709551616", false, "");
        row("int 2.5 by float (rounds)", "qtd_int", "float", "2.5", true, "3");
        row("int -2.5 by float (rounds)", "qtd_int", "float", "-2.5", true, "-3");
        row("int 1,5 typed", "qtd_int", "text", "1,5", true, "2");
        row("int NaN by float", "qtd_int", "float", "nan", false, "");
        row("big inf by float", "qtd_big", "float", "inf", false, "");
    }
    void integerLimits() {
        QFETCH(QString, column);
        QFETCH(QString, setter);
        QFETCH(QString, input);
        QFETCH(bool, fits);
        QFETCH(QString, stored);
        f.m_tdb.exec(
            QStringLiteral("DELETE FROM ext.nums; INSERT INTO ext.nums (id, qtd_int, qtd_small, qtd_big) "
                           "VALUES (1, 7, 7, 7)"));
        UpdateSQL upd(QStringLiteral("UPDATE ext.nums SET qtd_int = :QTD_INT, qtd_small = :QTD_SMALL, "
                                     "qtd_big = :QTD_BIG WHERE id = :OLD_ID"),
                      {}, {});
        Query q(*f.m_db);
        q.setSQL(QStringLiteral("SELECT id, qtd_int, qtd_small, qtd_big FROM ext.nums WHERE id = 1"));
        q.setUpdateObject(&upd);
        q.setCachedUpdates(true);
        q.open();
        q.edit();
        Field& fld = q.fieldByName(column);
        Caught c = attempt([&] {
            if (setter == "integer")
                fld.setAsInteger(input.toLongLong());
            else if (setter == "float")
                fld.setAsFloat(input.toDouble());
            else if (setter == "text")
                fld.setEditText(input);
            else if (setter == "string")
                fld.setAsString(input);
            else if (setter == "decimal")
                fld.setAsDecimal(*Decimal::fromString(input));
            else if (setter == "vdouble")
                fld.setValue(QVariant(input.toDouble()));
            else if (setter == "vstring")
                fld.setValue(QVariant(input));
            else if (setter == "vint64")
                fld.setValue(QVariant(input.toLongLong()));
            else
                QFAIL("unknown setter");
        });
        if (fits) {
            QVERIFY2(!c.raised, qPrintable(c.message));
        } else {
            QVERIFY2(c.raised,
                     qPrintable(QStringLiteral("no error; the field holds %1").arg(fld.asString())));
            QVERIFY2(c.message.contains(column, Qt::CaseInsensitive), qPrintable(c.message));
            QVERIFY(c.layer);
            QCOMPARE(fld.asInteger(), qint64(7));
        }
        Caught w = attempt([&] {
            q.post();
            q.applyUpdates();
            q.commitUpdates();
        });
        QString now =
            server(QStringLiteral("SELECT CAST(%1 AS text) FROM ext.nums WHERE id = 1").arg(column));
        QCOMPARE(now, fits ? stored : QStringLiteral("7"));
        QVERIFY2(!w.raised, qPrintable(w.message));
    }

    // An integer parameter too large for its column is the server's error, never a wrapped value.
    void integerParamOverflow() {
        f.m_tdb.exec(
            QStringLiteral("DELETE FROM ext.nums; INSERT INTO ext.nums (id, qtd_int) VALUES (1, 7)"));
        Params p;
        p.add(QStringLiteral("V")).setAsInteger(3000000000LL);
        Caught c = attempt(
            [&] { f.m_db->execute(QStringLiteral("UPDATE ext.nums SET qtd_int = :V WHERE id = 1"), p); });
        QVERIFY(c.raised);
        QCOMPARE(c.sqlState, QStringLiteral("22003"));
        QCOMPARE(server(QStringLiteral("SELECT CAST(qtd_int AS text) FROM ext.nums")), QStringLiteral("7"));
    }

    // ---- wall-clock values on the days São Paulo skipped midnight -------------------------
    void dstGapReadAndWriteBack_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QTime>("time");
        for (QDate d : {QDate(2016, 10, 16), QDate(2017, 10, 15), QDate(2018, 11, 4)}) {
            for (QTime t : {QTime(0, 0), QTime(0, 30)})
                QTest::newRow(qPrintable(d.toString(Qt::ISODate) + u' ' + t.toString(u"hh:mm"))) << d << t;
        }
        QTest::newRow("2018-11-04 01:00 (after the gap)") << QDate(2018, 11, 4) << QTime(1, 0);
        QTest::newRow("2019-02-16 23:30 (hour lived twice)") << QDate(2019, 2, 16) << QTime(23, 30);
    }

    // Read, shown and written back unchanged when another column of the record is saved.
    void dstGapReadAndWriteBack() {
        QFETCH(QDate, day);
        QFETCH(QTime, time);
        const QString iso = day.toString(Qt::ISODate);
        const QString isoTs = iso + u' ' + time.toString(u"hh:mm:ss");
        f.m_tdb.exec(
            QStringLiteral(
                "DELETE FROM ext.dts; INSERT INTO ext.dts (id, d, t, ts) VALUES (1, '%1', '%2', '%3')")
                .arg(iso, time.toString(u"hh:mm:ss"), isoTs));
        UpdateSQL upd(
            QStringLiteral("UPDATE ext.dts SET d = :D, t = :T, ts = :TS, obs = :OBS WHERE id = :OLD_ID"), {},
            {});
        Query q(*f.m_db);
        q.setSQL(QStringLiteral("SELECT id, d, t, ts, obs FROM ext.dts WHERE id = 1"));
        q.setUpdateObject(&upd);
        q.setCachedUpdates(true);
        q.open();
        const QString shownDay = day.toString(u"dd/MM/yyyy");
        QVERIFY(!q.fieldByName("d").isNull());
        QCOMPARE(q.fieldByName("d").asDate(), day);
        QCOMPARE(q.fieldByName("ts").asWallClock(), WallClock(day, time));
        QCOMPARE(q.fieldByName("t").asTime(), time);
        QVERIFY2(q.fieldByName("d").displayText().contains(shownDay),
                 qPrintable(q.fieldByName("d").displayText()));
        QVERIFY2(q.fieldByName("ts").displayText().contains(shownDay),
                 qPrintable(q.fieldByName("ts").displayText()));
        QVERIFY2(q.displayTextAt(0, q.fieldByName("d")).contains(shownDay),
                 qPrintable(q.displayTextAt(0, q.fieldByName("d"))));
        if (time != QTime(0, 0))
            QVERIFY2(q.fieldByName("ts").displayText().contains(time.toString(u"hh:mm")),
                     qPrintable(q.fieldByName("ts").displayText()));
        q.edit();
        q.fieldByName("obs").setAsString(QStringLiteral("outro"));
        q.post();
        q.applyUpdates();
        q.commitUpdates();
        QCOMPARE(server("SELECT CAST(d AS text) FROM ext.dts"), iso);
        QCOMPARE(server("SELECT CAST(t AS text) FROM ext.dts"), time.toString(u"hh:mm:ss"));
        QCOMPARE(server("SELECT CAST(ts AS text) FROM ext.dts"), isoTs);
        QCOMPARE(server("SELECT obs FROM ext.dts"), QStringLiteral("outro"));
    }

    // Typed by the clerk into a date and a timestamp field.
    void dstGapTyped_data() { dstGapReadAndWriteBack_data(); }
    void dstGapTyped() {
        QFETCH(QDate, day);
        QFETCH(QTime, time);
        f.m_tdb.exec(QStringLiteral("DELETE FROM ext.dts; INSERT INTO ext.dts (id) VALUES (1)"));
        UpdateSQL upd(QStringLiteral("UPDATE ext.dts SET d = :D, ts = :TS WHERE id = :OLD_ID"), {}, {});
        Query q(*f.m_db);
        q.setSQL(QStringLiteral("SELECT id, d, ts FROM ext.dts WHERE id = 1"));
        q.setUpdateObject(&upd);
        q.setCachedUpdates(true);
        q.open();
        q.edit();
        const QString typedDay = day.toString(u"dd/MM/yyyy");
        Caught c1 = attempt([&] { q.fieldByName("d").setEditText(typedDay); });
        QVERIFY2(!c1.raised, qPrintable(c1.message));
        Caught c2 =
            attempt([&] { q.fieldByName("ts").setEditText(typedDay + u' ' + time.toString(u"hh:mm")); });
        QVERIFY2(!c2.raised, qPrintable(c2.message));
        QCOMPARE(q.fieldByName("d").asDate(), day);
        QCOMPARE(q.fieldByName("ts").asWallClock(), WallClock(day, time));
        q.post();
        q.applyUpdates();
        q.commitUpdates();
        QCOMPARE(server("SELECT CAST(d AS text) FROM ext.dts"), day.toString(Qt::ISODate));
        QCOMPARE(server("SELECT CAST(ts AS text) FROM ext.dts"),
                 day.toString(Qt::ISODate) + u' ' + time.toString(u"hh:mm:ss"));
    }

    // Set through the accessors a screen uses (a QDateTime the zone calls invalid included).
    void dstGapSetters_data() { dstGapReadAndWriteBack_data(); }
    void dstGapSetters() {
        QFETCH(QDate, day);
        QFETCH(QTime, time);
        const QString isoTs = day.toString(Qt::ISODate) + u' ' + time.toString(u"hh:mm:ss");
        for (int how = 0; how < 3; ++how) {
            f.m_tdb.exec(QStringLiteral("DELETE FROM ext.dts; INSERT INTO ext.dts (id) VALUES (1)"));
            UpdateSQL upd(QStringLiteral("UPDATE ext.dts SET d = :D, ts = :TS WHERE id = :OLD_ID"), {}, {});
            Query q(*f.m_db);
            q.setSQL(QStringLiteral("SELECT id, d, ts FROM ext.dts WHERE id = 1"));
            q.setUpdateObject(&upd);
            q.setCachedUpdates(true);
            q.open();
            q.edit();
            Caught c = attempt([&] {
                if (how == 0) {
                    q.fieldByName("d").setAsDate(day);
                    q.fieldByName("ts").setAsWallClock(WallClock(day, time));
                } else if (how == 1) {
                    q.fieldByName("d").setAsDateTime(QDateTime(day, QTime(0, 0)));
                    q.fieldByName("ts").setAsDateTime(QDateTime(day, time));
                } else {
                    q.fieldByName("d").setValue(QVariant(day));
                    q.fieldByName("ts").setValue(QVariant(QDateTime(day, time)));
                }
            });
            QVERIFY2(!c.raised, qPrintable(QString::number(how) + QStringLiteral(": ") + c.message));
            q.post();
            q.applyUpdates();
            q.commitUpdates();
            QCOMPARE(server("SELECT CAST(d AS text) FROM ext.dts"), day.toString(Qt::ISODate));
            QCOMPARE(server("SELECT CAST(ts AS text) FROM ext.dts"), isoTs);
        }
    }

    // Bound as parameters: written to a column and used as a filter.
    void dstGapParams_data() { dstGapReadAndWriteBack_data(); }
    void dstGapParams() {
        QFETCH(QDate, day);
        QFETCH(QTime, time);
        const QString isoTs = day.toString(Qt::ISODate) + u' ' + time.toString(u"hh:mm:ss");
        for (int how = 0; how < 2; ++how) {
            f.m_tdb.exec(QStringLiteral("DELETE FROM ext.dts; INSERT INTO ext.dts (id) VALUES (1)"));
            Params p;
            if (how == 0) {
                p.add(QStringLiteral("D")).setAsDate(day);
                p.add(QStringLiteral("TS")).setAsWallClock(WallClock(day, time));
            } else {
                p.add(QStringLiteral("D")).setAsDate(QDateTime(day, QTime(0, 0)));
                p.add(QStringLiteral("TS")).setAsDateTime(QDateTime(day, time));
            }
            QVERIFY2(!p.at(0).isNull() && !p.at(1).isNull(), "a parameter became NULL");
            f.m_db->execute(QStringLiteral("UPDATE ext.dts SET d = :D, ts = :TS WHERE id = 1"), p);
            QCOMPARE(server("SELECT CAST(d AS text) FROM ext.dts"), day.toString(Qt::ISODate));
            QCOMPARE(server("SELECT CAST(ts AS text) FROM ext.dts"), isoTs);
            Query q(*f.m_db);
            q.setSQL(QStringLiteral("SELECT id FROM ext.dts WHERE d = :D AND ts = :TS"));
            q.params().assignValues(p);
            q.open();
            QCOMPARE(q.recordCount(), 1);
        }
    }

    // ---- timestamptz with the session in UTC ----------------------------------------------
    void zonedRoundTrip_data() {
        QTest::addColumn<QString>("instant"); // as the server reads it, in UTC
        QTest::newRow("noon UTC") << "2018-06-01 12:00:00+00";
        QTest::newRow("local 23:30 before the gap") << "2018-11-04 02:30:00+00";
        QTest::newRow("first instant after the gap") << "2018-11-04 03:00:00+00";
        QTest::newRow("hour lived twice, first") << "2019-02-17 01:30:00+00";
        QTest::newRow("hour lived twice, second") << "2019-02-17 02:30:00+00";
    }
    void zonedRoundTrip() {
        QFETCH(QString, instant);
        Session s(f.m_tdb, QStringLiteral("Sessao_UTC"));
        execOn(s.conn, QStringLiteral("SET TIME ZONE 'UTC'"));
        f.m_tdb.exec(QStringLiteral("DELETE FROM ext.dts; INSERT INTO ext.dts (id, tz) VALUES (1, '%1')")
                         .arg(instant));
        const QDateTime utc =
            QDateTime::fromString(instant.left(19), u"yyyy-MM-dd HH:mm:ss").toTimeZone(QTimeZone::utc());
        const QDateTime expected(QDate::fromString(instant.left(10), Qt::ISODate),
                                 QTime::fromString(instant.mid(11, 8), u"HH:mm:ss"), QTimeZone::utc());
        Q_UNUSED(utc);
        UpdateSQL upd(QStringLiteral("UPDATE ext.dts SET tz = :TZ, obs = :OBS WHERE id = :OLD_ID"), {}, {});
        Query q(*s.db);
        q.setSQL(QStringLiteral("SELECT id, tz, obs FROM ext.dts WHERE id = 1"));
        q.setUpdateObject(&upd);
        q.setCachedUpdates(true);
        q.open();
        QVERIFY(q.fieldByName("tz").hasTimeZone());
        QCOMPARE(q.fieldByName("tz").asDateTime().toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
        // Saved with another column changed: the same instant.
        q.edit();
        q.fieldByName("obs").setAsString(QStringLiteral("x"));
        q.post();
        q.applyUpdates();
        q.commitUpdates();
        QCOMPARE(server(QStringLiteral(
                     "SELECT to_char(tz AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI:SS') FROM ext.dts")),
                 instant.left(19));
        // Set one hour later, from a UTC and from a local QDateTime.
        for (const QDateTime& later : {expected.addSecs(3600), expected.addSecs(3600).toLocalTime()}) {
            q.edit();
            q.fieldByName("tz").setAsDateTime(later);
            q.post();
            q.applyUpdates();
            q.commitUpdates();
            QCOMPARE(server(QStringLiteral("SELECT CAST(EXTRACT(EPOCH FROM tz) AS bigint) FROM ext.dts")),
                     QString::number(later.toSecsSinceEpoch()));
        }
        // As a parameter.
        Params p;
        p.add(QStringLiteral("T")).setAsDateTime(expected);
        s.db->execute(QStringLiteral("UPDATE ext.dts SET tz = :T WHERE id = 1"), p);
        QCOMPARE(server(QStringLiteral(
                     "SELECT to_char(tz AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI:SS') FROM ext.dts")),
                 instant.left(19));
    }

    // ---- exact numbers ---------------------------------------------------------------------
    void numericKept_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::newRow("numeric(18,4) max") << "valor"
                                           << "99999999999999.9999";
        QTest::newRow("numeric(18,4) min") << "valor"
                                           << "-99999999999999.9999";
        QTest::newRow("numeric(18,4) 12345678901234.5678") << "valor"
                                                           << "12345678901234.5678";
        QTest::newRow("numeric(18,4) 0.0001") << "valor"
                                              << "0.0001";
        QTest::newRow("numeric(18,4) -0.0001") << "valor"
                                               << "-0.0001";
        QTest::newRow("numeric 0.3") << "livre"
                                     << "0.3";
        QTest::newRow("numeric 38 digits") << "livre"
                                           << "1234567890123456789012345678.9012345678";
        QTest::newRow("numeric 18 digits integer") << "livre"
                                                   << "999999999999999999";
        QTest::newRow("numeric -0.000000001") << "livre"
                                              << "-0.000000001";
    }
    // A value the clerk did not change goes back with exactly the digits it was read with.
    void numericKept() {
        QFETCH(QString, column);
        QFETCH(QString, value);
        f.m_tdb.exec(QStringLiteral("DELETE FROM ext.nums; INSERT INTO ext.nums (id, %1) VALUES (1, %2)")
                         .arg(column, value));
        UpdateSQL upd(
            QStringLiteral(
                "UPDATE ext.nums SET valor = :VALOR, livre = :LIVRE, obs = :OBS WHERE id = :OLD_ID"),
            {}, {});
        Query q(*f.m_db);
        q.setSQL(QStringLiteral("SELECT id, valor, livre, obs FROM ext.nums WHERE id = 1"));
        q.setUpdateObject(&upd);
        q.setCachedUpdates(true);
        q.open();
        QCOMPARE(q.fieldByName(column).asDecimal(), *Decimal::fromString(value));
        QString digits = value;
        digits.remove(u'-');
        QString shown = q.fieldByName(column).displayText();
        shown.remove(u'.').replace(u',', u'.').remove(u'-');
        QVERIFY2(shown == digits || shown.startsWith(digits),
                 qPrintable(q.fieldByName(column).displayText()));
        q.edit();
        q.fieldByName("obs").setAsString(QStringLiteral("x"));
        q.post();
        q.applyUpdates();
        q.commitUpdates();
        QCOMPARE(server(QStringLiteral(
                            "SELECT CASE WHEN %1 = %2 THEN 'same' ELSE CAST(%1 AS text) END FROM ext.nums")
                            .arg(column, value)),
                 QStringLiteral("same"));
    }

    void numericSet_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("setter");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::newRow("0.1+0.2 by float, numeric") << "livre"
                                                   << "float"
                                                   << "0.1+0.2"
                                                   << "0.3";
        QTest::newRow("1.1*3 by float, numeric") << "livre"
                                                 << "float"
                                                 << "1.1*3"
                                                 << "3.3";
        QTest::newRow("0.1+0.2 by float, numeric(18,4)") << "valor"
                                                         << "float"
                                                         << "0.1+0.2"
                                                         << "0.3";
        QTest::newRow("max typed, numeric(18,4)") << "valor"
                                                  << "text"
                                                  << "99.999.999.999.999,9999"
                                                  << "99999999999999.9999";
        QTest::newRow("min typed, numeric(18,4)") << "valor"
                                                  << "text"
                                                  << "-99999999999999,9999"
                                                  << "-99999999999999.9999";
        QTest::newRow("max by decimal, numeric(18,4)") << "valor"
                                                       << "decimal"
                                                       << "99999999999999.9999"
                                                       << "99999999999999.9999";
        QTest::newRow("too many integer digits typed") << "valor"
                                                       << "text"
                                                       << "100.000.000.000.000"
                                                       << "";
        QTest::newRow("too many integer digits by decimal") << "valor"
                                                            << "decimal"
                                                            << "100000000000000"
                                                            << "";
        QTest::newRow("too many integer digits by float") << "valor"
                                                          << "float"
                                                          << "1e15"
                                                          << "";
        QTest::newRow("0,1 typed, numeric") << "livre"
                                            << "text"
                                            << "0,1"
                                            << "0.1";
    }
    void numericSet() {
        QFETCH(QString, column);
        QFETCH(QString, setter);
        QFETCH(QString, input);
        QFETCH(QString, stored);
        f.m_tdb.exec(
            QStringLiteral("DELETE FROM ext.nums; INSERT INTO ext.nums (id, valor, livre) VALUES (1, 5, 5)"));
        UpdateSQL upd(QStringLiteral("UPDATE ext.nums SET valor = :VALOR, livre = :LIVRE WHERE id = :OLD_ID"),
                      {}, {});
        Query q(*f.m_db);
        q.setSQL(QStringLiteral("SELECT id, valor, livre FROM ext.nums WHERE id = 1"));
        q.setUpdateObject(&upd);
        q.setCachedUpdates(true);
        q.open();
        q.edit();
        Field& fld = q.fieldByName(column);
        Caught c = attempt([&] {
            if (setter == "float") {
                double v = input == "0.1+0.2" ? 0.1 + 0.2 : input == "1.1*3" ? 1.1 * 3 : input.toDouble();
                fld.setAsFloat(v);
            } else if (setter == "text") {
                fld.setEditText(input);
            } else {
                fld.setAsDecimal(*Decimal::fromString(input));
            }
        });
        if (stored.isEmpty()) {
            QVERIFY2(c.raised,
                     qPrintable(QStringLiteral("no error; the field holds %1").arg(fld.asString())));
            QVERIFY2(c.message.contains(column, Qt::CaseInsensitive), qPrintable(c.message));
        } else {
            QVERIFY2(!c.raised, qPrintable(c.message));
        }
        Caught w = attempt([&] {
            q.post();
            q.applyUpdates();
            q.commitUpdates();
        });
        QCOMPARE(server(QStringLiteral("SELECT CAST(%1 AS text) FROM ext.nums")
                            .arg(column == "livre" ? "livre" : "CAST(valor AS numeric(30,10))"))
                     .remove(QRegularExpression("\\.?0+$")),
                 (stored.isEmpty() ? QStringLiteral("5") : stored));
        QVERIFY2(!w.raised, qPrintable(w.message));
    }

    // A double as a parameter goes as the digits shown.
    void floatParam() {
        Params p;
        p.add(QStringLiteral("V")).setAsFloat(0.1 + 0.2);
        p.add(QStringLiteral("W")).setAsFloat(1.1 * 3);
        Query q(*f.m_db);
        q.setSQL(QStringLiteral(
            "SELECT CAST(CAST(:V AS numeric) AS text) AS v, CAST(CAST(:W AS numeric) AS text) AS w"));
        q.params().assignValues(p);
        q.open();
        QCOMPARE(q.fieldByName("v").asString(), QStringLiteral("0.3"));
        QCOMPARE(q.fieldByName("w").asString(), QStringLiteral("3.3"));
    }

    // ---- one parameter in places of different types ----------------------------------------
    void paramTwoTypes_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("check"); // server text after the statement
        QTest::addColumn<QString>("expected");
        QTest::newRow("insert varchar and text") << "INSERT INTO ext.par (k, v, m) VALUES (:K, :V, :V)"
                                                 << "SELECT v || '|' || m FROM ext.par WHERE k = 1"
                                                 << "abc|abc";
        QTest::newRow("update varchar and text") << "UPDATE ext.par SET v = :V, m = :V WHERE k = :K"
                                                 << "SELECT v || '|' || m FROM ext.par WHERE k = 1"
                                                 << "abc|abc";
        QTest::newRow("date and timestamp")
            << "INSERT INTO ext.par (k, d, ts) VALUES (:K, :D, :D)"
            << "SELECT CAST(d AS text) || '|' || CAST(ts AS text) FROM ext.par WHERE k = 1"
            << "2018-11-04|2018-11-04 00:00:00";
        QTest::newRow("select date and timestamp") << "SELECT k FROM ext.par WHERE d = :D OR ts = :D"
                                                   << "SELECT 'ok'"
                                                   << "ok";
        QTest::newRow("integer and text") << "INSERT INTO ext.par (k, v, m) VALUES (:K, :V, CAST(:K AS text))"
                                          << "SELECT v || '|' || m FROM ext.par WHERE k = 1"
                                          << "abc|1";
    }
    void paramTwoTypes() {
        QFETCH(QString, sql);
        QFETCH(QString, check);
        QFETCH(QString, expected);
        f.m_tdb.exec(QStringLiteral("DELETE FROM ext.par; INSERT INTO ext.par (k) VALUES (1)"));
        if (sql.startsWith("INSERT")) f.m_tdb.exec(QStringLiteral("DELETE FROM ext.par"));
        for (int how = 0; how < 2; ++how) {
            if (how == 1) {
                f.m_tdb.exec(QStringLiteral("DELETE FROM ext.par; INSERT INTO ext.par (k) VALUES (1)"));
                if (sql.startsWith("INSERT")) f.m_tdb.exec(QStringLiteral("DELETE FROM ext.par"));
            }
            Params p;
            p.add(QStringLiteral("K")).setAsInteger(1);
            p.add(QStringLiteral("V")).setAsString(QStringLiteral("abc"));
            p.add(QStringLiteral("D")).setAsDate(QDate(2018, 11, 4));
            Caught c = attempt([&] {
                if (how == 0) {
                    f.m_db->execute(sql, p);
                } else {
                    Query q(*f.m_db);
                    q.setSQL(sql);
                    q.params().assignValues(p);
                    if (sql.startsWith("SELECT"))
                        q.open();
                    else
                        q.execSQL();
                }
            });
            QVERIFY2(
                !c.raised,
                qPrintable(
                    QStringLiteral("%1: %2 %3").arg(how ? "Query" : "Database").arg(c.sqlState, c.message)));
            QCOMPARE(server(check), expected);
        }
    }

    // ---- pending changes of a cached detail -----------------------------------------------
    void detailPending_data() {
        QTest::addColumn<QString>("pending"); // insert, edit, delete, unposted
        QTest::addColumn<QString>("action");  // next, last, settext, append, locate
        for (const char* pend : {"insert", "edit", "delete", "unposted", "appended"})
            for (const char* act : {"next", "last", "locate", "settext", "append"})
                QTest::newRow(qPrintable(QStringLiteral("%1 then %2").arg(pend, act))) << pend << act;
    }
    void detailPending() {
        QFETCH(QString, pending);
        QFETCH(QString, action);
        f.m_tdb.exec(QStringLiteral("DELETE FROM ext.mestre; DELETE FROM ext.det;"
                                    "INSERT INTO ext.mestre VALUES (1, 'um'), (2, 'dois');"
                                    "INSERT INTO ext.det VALUES (10, 1, 'a'), (11, 1, 'b'), (20, 2, 'c')"));
        Query master(*f.m_db);
        master.setSQL(QStringLiteral("SELECT id, nome FROM ext.mestre ORDER BY id"));
        master.open();
        UpdateSQL upd(QStringLiteral("UPDATE ext.det SET txt = :TXT WHERE id = :OLD_ID"),
                      QStringLiteral("INSERT INTO ext.det (id, mestre, txt) VALUES (:ID, :MESTRE, :TXT)"),
                      QStringLiteral("DELETE FROM ext.det WHERE id = :OLD_ID"));
        Query det(*f.m_db);
        det.setSQL(QStringLiteral("SELECT id, mestre, txt FROM ext.det WHERE mestre = :ID ORDER BY id"));
        det.setMasterSource(&master);
        det.setUpdateObject(&upd);
        det.setCachedUpdates(true);
        det.open();
        QCOMPARE(det.recordCount(), 2);
        if (pending == "insert") {
            det.append();
            det.fieldByName("id").setAsInteger(12);
            det.fieldByName("mestre").setAsInteger(1);
            det.fieldByName("txt").setAsString(QStringLiteral("novo"));
            det.post();
        } else if (pending == "appended") {
            det.append();
            det.fieldByName("id").setAsInteger(12);
            det.fieldByName("mestre").setAsInteger(1);
            det.fieldByName("txt").setAsString(QStringLiteral("novo"));
        } else if (pending == "edit" || pending == "unposted") {
            det.first();
            det.edit();
            det.fieldByName("txt").setAsString(QStringLiteral("mudado"));
            if (pending == "edit") det.post();
        } else {
            det.first();
            det.deleteRecord();
        }
        QVERIFY(det.hasPendingChanges());
        Caught c = attempt([&] {
            if (action == "next")
                master.next();
            else if (action == "last")
                master.last();
            else if (action == "locate")
                master.locate(QStringLiteral("id"), 2);
            else if (action == "settext")
                det.sql().setText(QStringLiteral(
                    "SELECT id, mestre, txt FROM ext.det WHERE mestre = :ID ORDER BY id DESC"));
            else
                det.sql().append(QStringLiteral("-- ordenado"));
        });
        QVERIFY2(c.raised,
                 qPrintable(QStringLiteral("no error; pending changes: %1, detail rows: %2, active %3")
                                .arg(det.hasPendingChanges())
                                .arg(det.recordCount())
                                .arg(det.active())));
        QVERIFY(c.layer);
        QVERIFY2(c.message.contains(QStringLiteral("alterações"), Qt::CaseInsensitive),
                 qPrintable(c.message));
        QVERIFY(det.hasPendingChanges());
        QVERIFY(det.active());
        QCOMPARE(master.fieldByName("id").asInteger(), qint64(1));
        // The kept change still goes to the server.
        if (det.state() != DataSet::State::Browse) det.post();
        det.applyUpdates();
        det.commitUpdates();
        const QString rows = server(QStringLiteral(
            "SELECT string_agg(id || ':' || txt, ',' ORDER BY id) FROM ext.det WHERE mestre = 1"));
        if (pending == "insert" || pending == "appended")
            QCOMPARE(rows, QStringLiteral("10:a,11:b,12:novo"));
        else if (pending == "delete")
            QCOMPARE(rows, QStringLiteral("11:b"));
        else
            QCOMPARE(rows, QStringLiteral("10:mudado,11:b"));
        // Nothing pending: the master moves and the detail follows.
        master.next();
        QCOMPARE(idsInOrder(det), QList<int>{20});
    }

    // An explicit Close by the screen keeps its meaning: the changes go.
    void detailExplicitClose() {
        f.m_tdb.exec(QStringLiteral("DELETE FROM ext.det; INSERT INTO ext.det VALUES (10, 1, 'a')"));
        UpdateSQL upd(QStringLiteral("UPDATE ext.det SET txt = :TXT WHERE id = :OLD_ID"), {}, {});
        Query det(*f.m_db);
        det.setSQL(QStringLiteral("SELECT id, mestre, txt FROM ext.det ORDER BY id"));
        det.setUpdateObject(&upd);
        det.setCachedUpdates(true);
        det.open();
        det.edit();
        det.fieldByName("txt").setAsString(QStringLiteral("z"));
        det.post();
        det.close();
        QVERIFY(!det.updatesPending());
        det.open();
        QCOMPARE(det.fieldByName("txt").asString(), QStringLiteral("a"));
    }

    // ---- CancelUpdates puts the records back in their order -------------------------------
    void cancelOrder_data() {
        QTest::addColumn<QString>("steps"); // eN edit, dN delete, aN append, iN@M insert before M
        QTest::newRow("edit 1, delete 2, delete 1") << "e1 d2 d1";
        QTest::newRow("delete 2, delete 1") << "d2 d1";
        QTest::newRow("delete 5, 1, 3") << "d5 d1 d3";
        QTest::newRow("edit+delete 3 then 1") << "e3 d3 e1 d1";
        QTest::newRow("insert before 2, delete 2, delete it") << "i8@2 d2 d8";
        QTest::newRow("append, delete 1, edit 5, delete 4, insert before 3") << "a9 d1 e5 d4 i7@3";
        QTest::newRow("delete all forwards") << "d1 d2 d3 d4 d5";
        QTest::newRow("edit and delete all backwards") << "e5 d5 e4 d4 d3 d2 d1";
        QTest::newRow("edit 4 twice, delete 2, delete 4") << "e4 e4 d2 d4";
    }
    void cancelOrder() {
        QFETCH(QString, steps);
        f.m_tdb.exec(QStringLiteral(
            "DELETE FROM ext.ord; INSERT INTO ext.ord SELECT g, 't' || g FROM generate_series(1, 5) g"));
        UpdateSQL upd(QStringLiteral("UPDATE ext.ord SET txt = :TXT WHERE id = :OLD_ID"),
                      QStringLiteral("INSERT INTO ext.ord (id, txt) VALUES (:ID, :TXT)"),
                      QStringLiteral("DELETE FROM ext.ord WHERE id = :OLD_ID"));
        Query q(*f.m_db);
        q.setSQL(QStringLiteral("SELECT id, txt FROM ext.ord ORDER BY id"));
        q.setUpdateObject(&upd);
        q.setCachedUpdates(true);
        q.open();
        for (const QString& st : steps.split(u' ')) {
            const QChar op = st.at(0);
            const int at = st.indexOf(u'@');
            const int n = st.mid(1, at < 0 ? -1 : at - 1).toInt();
            if (op == u'e' || op == u'd') {
                QVERIFY2(q.locate(QStringLiteral("id"), n), qPrintable(st));
                if (op == u'd') {
                    q.deleteRecord();
                } else {
                    q.edit();
                    q.fieldByName("txt").setAsString(q.fieldByName("txt").asString() + u'x');
                    q.post();
                }
            } else {
                if (op == u'i') {
                    QVERIFY2(q.locate(QStringLiteral("id"), st.mid(at + 1).toInt()), qPrintable(st));
                    q.insert();
                } else {
                    q.append();
                }
                q.fieldByName("id").setAsInteger(n);
                q.fieldByName("txt").setAsString(QStringLiteral("n"));
                q.post();
            }
        }
        q.cancelUpdates();
        QVERIFY(!q.updatesPending());
        QCOMPARE(idsInOrder(q), (QList<int>{1, 2, 3, 4, 5}));
        QStringList texts;
        for (q.first(); !q.eof(); q.next())
            texts << q.fieldByName("txt").asString();
        QCOMPARE(texts, (QStringList{"t1", "t2", "t3", "t4", "t5"}));
        q.applyUpdates();
        QCOMPARE(server("SELECT string_agg(id || txt, ',' ORDER BY id) FROM ext.ord"),
                 QStringLiteral("1t1,2t2,3t3,4t4,5t5"));
    }

    // ---- a lost session, told apart from a data error and a misuse ------------------------
    void lostConnection_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("open") << "open";
        QTest::newRow("execute") << "execute";
        QTest::newRow("execSQL") << "execSQL";
        QTest::newRow("applyUpdates") << "apply";
        QTest::newRow("in a transaction") << "transaction";
        QTest::newRow("commit") << "commit";
        QTest::newRow("prepare") << "prepare";
        QTest::newRow("nextValue") << "sequence";
    }
    void lostConnection() {
        QFETCH(QString, what);
        f.m_tdb.exec(QStringLiteral("DELETE FROM ext.ord; INSERT INTO ext.ord VALUES (1, 'a')"));
        Session s(f.m_tdb, QStringLiteral("Sessao_Perdida"));
        UpdateSQL upd(QStringLiteral("UPDATE ext.ord SET txt = :TXT WHERE id = :OLD_ID"), {}, {});
        Query q(*s.db);
        q.setSQL(QStringLiteral("SELECT id, txt FROM ext.ord"));
        q.setUpdateObject(&upd);
        q.setCachedUpdates(true);
        if (what == "apply") {
            q.open();
            q.edit();
            q.fieldByName("txt").setAsString(QStringLiteral("b"));
            q.post();
        }
        if (what == "commit") {
            s.db->startTransaction();
            s.db->execute(QStringLiteral("UPDATE ext.ord SET txt = 'c'"));
        }
        const int pid = PQbackendPID(s.conn);
        PGconn* other = f.m_tdb.connect();
        QCOMPARE(queryValue(other, QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid)),
                 QStringLiteral("t"));
        // Wait until the backend has gone.
        for (int i = 0;
             i < 100 &&
             queryValue(other,
                        QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1").arg(pid)) !=
                 "0";
             ++i)
            QTest::qWait(20);
        PQfinish(other);
        Caught c = attempt([&] {
            if (what == "open")
                q.open();
            else if (what == "execute")
                s.db->execute(QStringLiteral("UPDATE ext.ord SET txt = 'z'"));
            else if (what == "execSQL") {
                Query e(*s.db);
                e.setSQL(QStringLiteral("UPDATE ext.ord SET txt = 'z'"));
                e.execSQL();
            } else if (what == "apply")
                q.applyUpdates();
            else if (what == "transaction") {
                s.db->startTransaction();
                s.db->execute(QStringLiteral("UPDATE ext.ord SET txt = 'z'"));
            } else if (what == "commit")
                s.db->commit();
            else if (what == "prepare") {
                q.prepare();
            } else
                s.db->nextValue(QStringLiteral("pg_catalog.nosuch_seq_for_lost"));
        });
        QVERIFY2(c.raised, "no error");
        QVERIFY2(c.lost, qPrintable(QStringLiteral("SQLSTATE '%1': %2").arg(c.sqlState, c.message)));
        QVERIFY2(c.sqlState.startsWith("08") || c.sqlState.startsWith("57P0"), qPrintable(c.sqlState));
        QVERIFY(!c.layer);
        QCOMPARE(server("SELECT txt FROM ext.ord"), QStringLiteral("a"));
    }

    void errorKinds() {
        f.m_tdb.exec(QStringLiteral("DELETE FROM ext.ord; INSERT INTO ext.ord VALUES (1, 'a')"));
        Caught data =
            attempt([&] { f.m_db->execute(QStringLiteral("INSERT INTO ext.ord VALUES (1, 'b')")); });
        QVERIFY(data.raised);
        QCOMPARE(data.sqlState, QStringLiteral("23505"));
        QVERIFY(!data.lost);
        QVERIFY(!data.layer);
        Query q(*f.m_db);
        q.setSQL(QStringLiteral("SELECT id, txt FROM ext.ord"));
        Caught misuse = attempt([&] { q.edit(); });
        QVERIFY(misuse.raised);
        QVERIFY(misuse.layer);
        QVERIFY(!misuse.lost);
        q.open();
        Caught noField = attempt([&] { q.fieldByName(QStringLiteral("nada")); });
        QVERIFY(noField.raised && noField.layer && !noField.lost);
        // The session still works after both.
        QCOMPARE(q.recordCount(), 1);
        QCOMPARE(queryValue(f.m_conn, QStringLiteral("SELECT 1")), QStringLiteral("1"));
    }

    // ---- empty text next to NULL ----------------------------------------------------------
    void emptyAndNull_data() {
        QTest::addColumn<QString>("a"); // SQL literal of column a
        QTest::addColumn<QString>("b");
        QTest::newRow("'' and NULL") << "''"
                                     << "NULL";
        QTest::newRow("NULL and ''") << "NULL"
                                     << "''";
        QTest::newRow("' ' and ''") << "' '"
                                    << "''";
        QTest::newRow("'x' and NULL") << "'x'"
                                      << "NULL";
    }
    void emptyAndNull() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        f.m_tdb.exec(QStringLiteral("DELETE FROM ext.txt; INSERT INTO ext.txt (id, a, b) VALUES (1, %1, %2)")
                         .arg(a, b));
        UpdateSQL upd(QStringLiteral("UPDATE ext.txt SET a = :A, b = :B, obs = :OBS WHERE id = :OLD_ID"), {},
                      {});
        Query q(*f.m_db);
        q.setSQL(QStringLiteral("SELECT id, a, b, obs FROM ext.txt"));
        q.setUpdateObject(&upd);
        q.setCachedUpdates(true);
        q.open();
        QCOMPARE(q.fieldByName("a").isNull(), a == "NULL");
        QCOMPARE(q.fieldByName("b").isNull(), b == "NULL");
        q.edit();
        q.fieldByName("obs").setAsString(QStringLiteral("x"));
        q.post();
        q.applyUpdates();
        q.commitUpdates();
        // An empty text goes back as NULL: the ERP's database holds no empty text (Oracle's rule,
        // kept by the layer), so a '' read is saved as the NULL the ERP means by it.
        auto state = [](const QString& lit) {
            return lit == "NULL" || lit == "''" ? QStringLiteral("null")
                                                : u'[' + lit.mid(1, lit.size() - 2) + u']';
        };
        QCOMPARE(server("SELECT CASE WHEN a IS NULL THEN 'null' ELSE '[' || a || ']' END FROM ext.txt"),
                 state(a));
        QCOMPARE(server("SELECT CASE WHEN b IS NULL THEN 'null' ELSE '[' || b || ']' END FROM ext.txt"),
                 state(b));
    }

    // Typing nothing makes the field NULL, and NULL reaches the server.
    void emptyTypedIsNull() {
        f.m_tdb.exec(
            QStringLiteral("DELETE FROM ext.txt; INSERT INTO ext.txt (id, a, b) VALUES (1, 'x', 'y')"));
        UpdateSQL upd(QStringLiteral("UPDATE ext.txt SET a = :A, b = :B WHERE id = :OLD_ID"), {}, {});
        Query q(*f.m_db);
        q.setSQL(QStringLiteral("SELECT id, a, b FROM ext.txt"));
        q.setUpdateObject(&upd);
        q.setCachedUpdates(true);
        q.open();
        q.edit();
        q.fieldByName("a").setEditText(QString());
        q.fieldByName("b").setAsString(QString());
        QVERIFY(q.fieldByName("a").isNull());
        QVERIFY(q.fieldByName("b").isNull());
        q.post();
        q.applyUpdates();
        q.commitUpdates();
        QCOMPARE(server("SELECT CASE WHEN a IS NULL AND b IS NULL THEN 'nulls' ELSE 'not' END FROM ext.txt"),
                 QStringLiteral("nulls"));
    }
    // An overflowing value typed into a new record: the record is not stored with a wrapped value.
    void integerLimitsOnInsert() {
        f.m_tdb.exec(QStringLiteral("DELETE FROM ext.nums"));
        UpdateSQL upd({}, QStringLiteral("INSERT INTO ext.nums (id, qtd_int) VALUES (:ID, :QTD_INT)"), {});
        Query q(*f.m_db);
        q.setSQL(QStringLiteral("SELECT id, qtd_int FROM ext.nums"));
        q.setUpdateObject(&upd);
        q.setCachedUpdates(true);
        q.open();
        q.append();
        q.fieldByName("id").setAsInteger(1);
        Caught c = attempt([&] { q.fieldByName("qtd_int").setEditText(QStringLiteral("3.000.000.000")); });
        QVERIFY(c.raised);
        QVERIFY(q.fieldByName("qtd_int").isNull());
        q.post();
        q.applyUpdates();
        q.commitUpdates();
        QCOMPARE(server("SELECT COALESCE(CAST(qtd_int AS text), 'null') FROM ext.nums WHERE id = 1"),
                 QStringLiteral("null"));
    }

    // The old values read go back exactly: an update whose WHERE compares every one of them still
    // finds the record.
    void oldValuesMatch_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("literal");
        QTest::addColumn<bool>("found"); // the update finds the record by its old values
        QTest::newRow("numeric(18,4) max") << "nums"
                                           << "valor"
                                           << "99999999999999.9999" << true;
        QTest::newRow("numeric(18,4) -12345678901234.5678") << "nums"
                                                            << "valor"
                                                            << "-12345678901234.5678" << true;
        QTest::newRow("numeric 0.3") << "nums"
                                     << "livre"
                                     << "0.3" << true;
        QTest::newRow("numeric 38 digits") << "nums"
                                           << "livre"
                                           << "1234567890123456789012345678.9012345678" << true;
        QTest::newRow("bigint max") << "nums"
                                    << "qtd_big"
                                    << "9223372036854775807" << true;
        QTest::newRow("integer min") << "nums"
                                     << "qtd_int"
                                     << "-2147483648" << true;
        QTest::newRow("date 2018-11-04") << "dts"
                                         << "d"
                                         << "'2018-11-04'" << true;
        QTest::newRow("timestamp 2016-10-16 00:00") << "dts"
                                                    << "ts"
                                                    << "'2016-10-16 00:00:00'" << true;
        QTest::newRow("timestamp 2017-10-15 00:30") << "dts"
                                                    << "ts"
                                                    << "'2017-10-15 00:30:00'" << true;
        QTest::newRow("timestamp with ms") << "dts"
                                           << "ts"
                                           << "'2018-11-04 00:30:00.123'" << true;
        QTest::newRow("timestamp with us") << "dts"
                                           << "ts"
                                           << "'2018-11-04 00:30:00.123456'" << true;
        QTest::newRow("time 00:00") << "dts"
                                    << "t"
                                    << "'00:00:00'" << true;
        QTest::newRow("timestamptz") << "dts"
                                     << "tz"
                                     << "'2018-11-04 03:00:00+00'" << true;
        QTest::newRow("text ''") << "txt"
                                 << "a"
                                 << "''" << false;
        QTest::newRow("text ' '") << "txt"
                                  << "a"
                                  << "' '" << true;
    }
    void oldValuesMatch() {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, literal);
        QFETCH(bool, found);
        f.m_tdb.exec(QStringLiteral("DELETE FROM ext.%1; INSERT INTO ext.%1 (id, %2) VALUES (1, %3)")
                         .arg(table, column, literal));
        UpdateSQL upd(
            QStringLiteral(
                "UPDATE ext.%1 SET obs = :OBS WHERE id = :OLD_ID AND %2 IS NOT DISTINCT FROM :OLD_%2")
                .arg(table, column.toUpper()),
            {}, {});
        Query q(*f.m_db);
        q.setSQL(QStringLiteral("SELECT id, %1, obs FROM ext.%2").arg(column, table));
        q.setUpdateObject(&upd);
        q.setCachedUpdates(true);
        q.open();
        q.edit();
        q.fieldByName("obs").setAsString(QStringLiteral("x"));
        q.post();
        Caught c = attempt([&] {
            q.applyUpdates();
            q.commitUpdates();
        });
        if (!found) {
            // An empty text goes as NULL (the ERP's database holds none), so a record whose column
            // holds '' is not found by its old value: the save says so and the change stays pending.
            QVERIFY(c.raised);
            QVERIFY(c.layer);
            QVERIFY2(c.message.contains(QStringLiteral("0 registros")), qPrintable(c.message));
            QVERIFY(q.updatesPending());
            QCOMPARE(server(QStringLiteral("SELECT COALESCE(obs, 'null') FROM ext.%1").arg(table)),
                     QStringLiteral("null"));
            return;
        }
        QCOMPARE(server(QStringLiteral("SELECT COALESCE(obs, 'null') FROM ext.%1").arg(table)),
                 QStringLiteral("x"));
        QVERIFY2(!c.raised, qPrintable(c.message));
    }

    // Exact numbers with the screens' display formats.
    void numericFormats_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        QTest::newRow("max ,0.0000") << "99999999999999.9999"
                                     << ",0.0000"
                                     << "99.999.999.999.999,9999";
        QTest::newRow("min ,0.0000") << "-99999999999999.9999"
                                     << ",0.0000"
                                     << "-99.999.999.999.999,9999";
        QTest::newRow("max ###,###,##0.00") << "99999999999999.9999"
                                            << "###,###,##0.00"
                                            << "100.000.000.000.000,00";
        QTest::newRow("12345678901234.5678 ,0.0000") << "12345678901234.5678"
                                                     << ",0.0000"
                                                     << "12.345.678.901.234,5678";
        QTest::newRow("0.005 ,0.00 half away") << "0.005"
                                               << ",0.00"
                                               << "0,01";
        QTest::newRow("-0.005 ,0.00 half away") << "-0.005"
                                                << ",0.00"
                                                << "-0,01";
    }
    void numericFormats() {
        QFETCH(QString, value);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        f.m_tdb.exec(QStringLiteral("DELETE FROM ext.nums; INSERT INTO ext.nums (id, valor) VALUES (1, %1)")
                         .arg(value));
        Query q(*f.m_db);
        q.setSQL(QStringLiteral("SELECT id, valor FROM ext.nums"));
        q.open();
        q.fieldByName("valor").setDisplayFormat(format);
        QCOMPARE(q.fieldByName("valor").displayText(), shown);
        QCOMPARE(q.displayTextAt(0, q.fieldByName("valor")), shown);
    }

    // Finding records by a date the zone skipped.
    void dstGapLocate() {
        f.m_tdb.exec(
            QStringLiteral("DELETE FROM ext.dts; INSERT INTO ext.dts (id, d, ts) VALUES "
                           "(1, '2018-11-03', '2018-11-03 23:30'), (2, '2018-11-04', '2018-11-04 00:00'), "
                           "(3, '2018-11-05', '2018-11-04 00:30')"));
        Query q(*f.m_db);
        q.setSQL(QStringLiteral("SELECT id, d, ts FROM ext.dts ORDER BY id"));
        q.open();
        QVERIFY(q.locate(QStringLiteral("d"), QDate(2018, 11, 4)));
        QCOMPARE(q.fieldByName("id").asInteger(), qint64(2));
        q.first();
        QVERIFY(
            q.locate(QStringLiteral("ts"), QVariant::fromValue(WallClock(QDate(2018, 11, 4), QTime(0, 30)))));
        QCOMPARE(q.fieldByName("id").asInteger(), qint64(3));
        q.first();
        QVERIFY(
            q.locate(QStringLiteral("ts"), QVariant::fromValue(WallClock(QDate(2018, 11, 4), QTime(0, 0)))));
        QCOMPARE(q.fieldByName("id").asInteger(), qint64(2));
        QCOMPARE(q.lookup(QStringLiteral("d"), QDate(2018, 11, 4), QStringLiteral("id")).toInt(), 2);
        // Order and distance between the values hold across the gap.
        q.first();
        const WallClock a = q.fieldByName("ts").asWallClock();
        q.next();
        const WallClock b = q.fieldByName("ts").asWallClock();
        QVERIFY(a < b);
        QCOMPARE(a.secsTo(b), qint64(1800));
    }

    // A master keyed by a date the zone skipped feeds its detail.
    void dstGapMasterDetail() {
        f.m_tdb.exec(
            QStringLiteral("DELETE FROM ext.dts; DELETE FROM ext.par;"
                           "INSERT INTO ext.dts (id, d) VALUES (1, '2018-11-04');"
                           "INSERT INTO ext.par (k, d) VALUES (1, '2018-11-04'), (2, '2018-11-05')"));
        Query master(*f.m_db);
        master.setSQL(QStringLiteral("SELECT id, d FROM ext.dts"));
        master.open();
        Query det(*f.m_db);
        det.setSQL(QStringLiteral("SELECT k FROM ext.par WHERE d = :D"));
        det.setMasterSource(&master);
        det.open();
        QCOMPARE(idsInOrder(det, QStringLiteral("k")), QList<int>{1});
    }

    // A detail whose master reopens keeps its pending rows; a new master record waits for them.
    void detailPendingMasterReopen() {
        f.m_tdb.exec(QStringLiteral("DELETE FROM ext.mestre; DELETE FROM ext.det;"
                                    "INSERT INTO ext.mestre VALUES (1, 'um'), (2, 'dois');"
                                    "INSERT INTO ext.det VALUES (10, 1, 'a')"));
        Query master(*f.m_db);
        master.setSQL(QStringLiteral("SELECT id, nome FROM ext.mestre ORDER BY id"));
        master.open();
        UpdateSQL upd(QStringLiteral("UPDATE ext.det SET txt = :TXT WHERE id = :OLD_ID"), {}, {});
        Query det(*f.m_db);
        det.setSQL(QStringLiteral("SELECT id, mestre, txt FROM ext.det WHERE mestre = :ID ORDER BY id"));
        det.setMasterSource(&master);
        det.setUpdateObject(&upd);
        det.setCachedUpdates(true);
        det.open();
        det.edit();
        det.fieldByName("txt").setAsString(QStringLiteral("mudado"));
        det.post();
        Caught c = attempt([&] {
            master.close();
            master.open();
        });
        Q_UNUSED(c);
        QVERIFY(det.updatesPending());
        det.applyUpdates();
        det.commitUpdates();
        QCOMPARE(server("SELECT txt FROM ext.det WHERE id = 10"), QStringLiteral("mudado"));
    }

    // Undoing one record at a time also puts it back where it was.
    void revertOrder_data() {
        QTest::addColumn<QList<int>>("deleted"); // in this order, 1 edited first
        QTest::addColumn<QList<int>>("reverted");
        QTest::newRow("delete 2,1 revert 1,2") << QList<int>{2, 1} << QList<int>{1, 2};
        QTest::newRow("delete 2,1 revert 2,1") << QList<int>{2, 1} << QList<int>{2, 1};
        QTest::newRow("delete 5,3,1 revert 3,1,5") << QList<int>{5, 3, 1} << QList<int>{3, 1, 5};
        QTest::newRow("delete 1..5 revert 4,2,5,1,3")
            << QList<int>{1, 2, 3, 4, 5} << QList<int>{4, 2, 5, 1, 3};
    }
    void revertOrder() {
        QFETCH(QList<int>, deleted);
        QFETCH(QList<int>, reverted);
        f.m_tdb.exec(QStringLiteral(
            "DELETE FROM ext.ord; INSERT INTO ext.ord SELECT g, 't' || g FROM generate_series(1, 5) g"));
        UpdateSQL upd(QStringLiteral("UPDATE ext.ord SET txt = :TXT WHERE id = :OLD_ID"), {},
                      QStringLiteral("DELETE FROM ext.ord WHERE id = :OLD_ID"));
        Query q(*f.m_db);
        q.setSQL(QStringLiteral("SELECT id, txt FROM ext.ord ORDER BY id"));
        q.setUpdateObject(&upd);
        q.setCachedUpdates(true);
        q.open();
        QHash<int, Bookmark> marks;
        for (q.first(); !q.eof(); q.next())
            marks[int(q.fieldByName("id").asInteger())] = q.bookmark();
        QVERIFY(q.locate(QStringLiteral("id"), 1));
        q.edit();
        q.fieldByName("txt").setAsString(QStringLiteral("x"));
        q.post();
        for (int id : deleted) {
            QVERIFY(q.locate(QStringLiteral("id"), id));
            q.deleteRecord();
        }
        for (int id : reverted)
            QVERIFY(q.revertRecord(marks[id]));
        QCOMPARE(idsInOrder(q), (QList<int>{1, 2, 3, 4, 5}));
    }

    // After a lost session every further call still says so.
    void lostConnectionTwice() {
        Session s(f.m_tdb, QStringLiteral("Sessao_Perdida2"));
        PGconn* other = f.m_tdb.connect();
        const int pid = PQbackendPID(s.conn);
        queryValue(other, QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
        for (int i = 0;
             i < 100 &&
             queryValue(other,
                        QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1").arg(pid)) !=
                 "0";
             ++i)
            QTest::qWait(20);
        PQfinish(other);
        for (int i = 0; i < 2; ++i) {
            Caught c = attempt([&] {
                Query q(*s.db);
                q.setSQL(QStringLiteral("SELECT 1 AS um"));
                q.open();
            });
            QVERIFY2(c.raised && c.lost && !c.layer,
                     qPrintable(QStringLiteral("%1: '%2' %3").arg(i).arg(c.sqlState, c.message)));
        }
    }
    // Sub-millisecond digits the server holds are not cut when another column is saved.
    void fractionKept_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("literal");
        QTest::addColumn<QString>("text"); // the server's text of the column, unchanged
        QTest::newRow("timestamp .123456") << "ts"
                                           << "2018-11-04 00:30:00.123456"
                                           << "2018-11-04 00:30:00.123456";
        QTest::newRow("timestamp .000001") << "ts"
                                           << "2016-10-16 00:00:00.000001"
                                           << "2016-10-16 00:00:00.000001";
        QTest::newRow("time .123456") << "t"
                                      << "00:00:00.123456"
                                      << "00:00:00.123456";
        QTest::newRow("timestamptz .123456") << "tz"
                                             << "2018-11-04 03:00:00.123456+00"
                                             << "2018-11-04 01:00:00.123456-02";
        QTest::newRow("timestamp .5 ms") << "ts"
                                         << "2017-10-15 00:00:00.0005"
                                         << "2017-10-15 00:00:00.0005";
    }
    void fractionKept() {
        QFETCH(QString, column);
        QFETCH(QString, literal);
        QFETCH(QString, text);
        f.m_tdb.exec(QStringLiteral("DELETE FROM ext.dts; INSERT INTO ext.dts (id, %1) VALUES (1, '%2')")
                         .arg(column, literal));
        UpdateSQL upd(QStringLiteral("UPDATE ext.dts SET %1 = :%2, obs = :OBS WHERE id = :OLD_ID")
                          .arg(column, column.toUpper()),
                      {}, {});
        Query q(*f.m_db);
        q.setSQL(QStringLiteral("SELECT id, %1, obs FROM ext.dts").arg(column));
        q.setUpdateObject(&upd);
        q.setCachedUpdates(true);
        q.open();
        q.edit();
        q.fieldByName("obs").setAsString(QStringLiteral("x"));
        q.post();
        q.applyUpdates();
        q.commitUpdates();
        QCOMPARE(server(QStringLiteral("SELECT CAST(%1 AS text) FROM ext.dts").arg(column)), text);
    }
    // Numbers as parameters reach the server with the digits given (a double: those shown).
    void paramNumber_data() {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("stored");
        QTest::newRow("decimal 38 digits") << "decimal"
                                           << "1234567890123456789012345678.9012345678"
                                           << "1234567890123456789012345678.9012345678";
        QTest::newRow("decimal -0.0001") << "decimal"
                                         << "-0.0001"
                                         << "-0.0001";
        QTest::newRow("float 1e-7") << "float"
                                    << "1e-7"
                                    << "0.0000001";
        QTest::newRow("float 1e20") << "float"
                                    << "1e20"
                                    << "100000000000000000000";
        QTest::newRow("float 123456789.123456789") << "float"
                                                   << "123456789.123456789"
                                                   << "123456789.123457";
        QTest::newRow("float 99999999999999.99") << "float"
                                                 << "99999999999999.99"
                                                 << "99999999999999.99"; // 16 digits: shown as 15
        QTest::newRow("integer int64 max") << "integer"
                                           << "9223372036854775807"
                                           << "9223372036854775807";
        QTest::newRow("currency 1234.565") << "currency"
                                           << "1234.565"
                                           << "1234.565";
    }
    void paramNumber() {
        QFETCH(QString, setter);
        QFETCH(QString, input);
        QFETCH(QString, stored);
        f.m_tdb.exec(QStringLiteral("DELETE FROM ext.nums; INSERT INTO ext.nums (id) VALUES (1)"));
        Params p;
        Param& v = p.add(QStringLiteral("V"));
        if (setter == "decimal")
            v.setAsDecimal(*Decimal::fromString(input));
        else if (setter == "float")
            v.setAsFloat(input.toDouble());
        else if (setter == "currency")
            v.setAsCurrency(input.toDouble());
        else
            v.setAsInteger(input.toLongLong());
        f.m_db->execute(QStringLiteral("UPDATE ext.nums SET livre = :V WHERE id = 1"), p);
        const QString now = server("SELECT CAST(livre AS text) FROM ext.nums");
        if (QTest::currentDataTag() == QByteArray("float 99999999999999.99"))
            QVERIFY2(now == "99999999999999.99" || now == "100000000000000", qPrintable(now));
        else
            QCOMPARE(now, stored);
    }

    // Short forms a clerk types on those days.
    void dstGapTypedShort_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("4/11/18") << "4/11/18"
                                 << "2018-11-04 00:00:00";
        QTest::newRow("16/10/2016 0:30") << "16/10/2016 0:30"
                                         << "2016-10-16 00:30:00";
        QTest::newRow("15/10/2017 00:00:59") << "15/10/2017 00:00:59"
                                             << "2017-10-15 00:00:59";
    }
    void dstGapTypedShort() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        f.m_tdb.exec(QStringLiteral("DELETE FROM ext.dts; INSERT INTO ext.dts (id) VALUES (1)"));
        UpdateSQL upd(QStringLiteral("UPDATE ext.dts SET ts = :TS WHERE id = :OLD_ID"), {}, {});
        Query q(*f.m_db);
        q.setSQL(QStringLiteral("SELECT id, ts FROM ext.dts"));
        q.setUpdateObject(&upd);
        q.setCachedUpdates(true);
        q.open();
        q.edit();
        q.fieldByName("ts").setEditText(typed);
        q.post();
        q.applyUpdates();
        q.commitUpdates();
        QCOMPARE(server("SELECT CAST(ts AS text) FROM ext.dts"), stored);
    }
};

QTEST_GUILESS_MAIN(TstExternoDados)
#include "tst_externo_dados.moc"
