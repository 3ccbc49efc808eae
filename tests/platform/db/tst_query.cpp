// Queries against the private server: opening, parameters, types, transactions.
#include "boundfixture.h"
#include "db/database.h"
#include "db/query.h"
#include "db/storedproc.h"
#include "testdatabase.h"

#include <QtTest>

using namespace brexa::db;
using brexa::test::TestDatabase;

// Tests of Query, StoredProc and Database against a test server. m_db, m_tdb and m_conn come from
// BoundFixture. initTestCase passes the tables, functions and grants to bindAfter, cleanupTestCase
// calls release, and cleanup rolls back any transaction a test left open.
class TestQuery : public QObject, BoundFixture {
    Q_OBJECT

private slots:
    // Declared here and defined after the class, since the column table is long.
    void fieldKinds_data();
    void fieldKinds();

    // Aliases keep the spelling they were given: quoted, after AS, or bare. Lookup by field name
    // ignores case, so "CODIGO_EMPRESA" finds "Codigo_Empresa".
    void aliasKeepsItsSpelling() {
        Query q(*m_db);
        q.setSQL("SELECT sysdate() \"Data\", 1 AS Codigo_Empresa, 2 total FROM DUAL");
        q.open();
        QCOMPARE(q.field(0).fieldName(), QString("Data"));
        QCOMPARE(q.field(1).fieldName(), QString("Codigo_Empresa"));
        QCOMPARE(q.field(2).fieldName(), QString("total"));
        QCOMPARE(q.fieldByName("CODIGO_EMPRESA").asInteger(), 1);
    }

    // :a is null and only given a type afterwards, while :b holds 5. nvl returns the first
    // non-null, so the query must run and yield 5.
    void untypedParametersAreRetriedWithTheirTypes() {
        Query q(*m_db);
        q.setSQL("SELECT nvl(:a, :b) AS v FROM dual");
        q.paramByName("a").setNull();
        q.paramByName("a").setDataType(FieldType::Integer);
        q.paramByName("b").setAsInteger(5);
        q.open();
        QCOMPARE(q.fieldByName("V").asInteger(), 5);
    }

    // The date parameter compares with the timestamp column. Only row 2 (2024-03-02 00:00) is on
    // or after it; row 1 is 1 March and row 3 is null, so the count is 1.
    void dateParameterComparesWithADateColumn() {
        Query q(*m_db);
        q.setSQL("SELECT count(*) n FROM t_item WHERE quando >= :desde");
        q.paramByName("desde").setAsDate(QDate(2024, 3, 2));
        q.open();
        QCOMPARE(q.fieldByName("n").asInteger(), 1);
    }

    void sqlEditsCloseTheQueryAndKeepParameterValues() {
        Query q(*m_db);
        // sql() is a list of lines. The comment line serves as a marker that later edits find by
        // text.
        q.sql() << "SELECT id FROM t_item"
                << "WHERE id >= :minimo"
                << "/* Clausula ORDER BY */"
                << "ORDER BY id";
        // Parameter names match without case, so "MINIMO" sets :minimo.
        q.paramByName("MINIMO").setAsInteger(2);
        q.open();
        QCOMPARE(q.fieldByName("ID").asInteger(), 2);
        const int marker = q.sql().indexOf("/* clausula order by */");
        QCOMPARE(marker, 2);
        // Replacing the ORDER BY line must close the open query.
        q.sql().replace(marker + 1, "ORDER BY id DESC");
        QVERIFY(!q.active());
        q.sql().insert(marker, "AND id <= :maximo");
        q.paramByName("maximo").setAsInteger(2);
        q.open();
        QCOMPARE(q.recordCount(), 1);
        QCOMPARE(q.paramByName("minimo").asInteger(), 2);
        q.sql().removeAt(marker);
        QCOMPARE(q.paramCount(), 1);
    }

    void prepareChecksTheSyntax_data() {
        QTest::addColumn<bool>("inTransaction");
        QTest::newRow("alone") << false;
        QTest::newRow("inside a transaction, which stays usable") << true;
    }
    void prepareChecksTheSyntax() {
        QFETCH(bool, inTransaction);
        if (inTransaction) m_db->startTransaction();
        Query q(*m_db);
        q.setSQL("SELEC id FROM t_item");
        // "SELEC" is a typo, so prepare must raise. The transaction row then checks the failure
        // did not end or spoil the transaction.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, q.prepare());
        q.setSQL("SELECT id FROM t_item WHERE id = :id");
        q.prepare();
        // prepare alone does not open the query.
        QVERIFY(!q.active());
        q.paramByName("id").setAsInteger(1);
        q.open();
        QCOMPARE(q.recordCount(), 1);
        // The transaction is still active after the failed prepare and the query that followed.
        QCOMPARE(m_db->inTransaction(), inTransaction);
        if (inTransaction) m_db->commit();
    }

    void storedProceduresAndFunctions() {
        // Parameters come from the server's signature by name. divide's OUT parameters are Output,
        // and 17/5 gives trunc 3 and mod 2.
        StoredProc div(*m_db, "PUBLIC.DIVIDE");
        div.paramByName("A").setAsFloat(17);
        div.paramByName("B").setAsFloat(5);
        QCOMPARE(div.paramByName("QUOCIENTE").direction(), ParamDirection::Output);
        div.execProc();
        QCOMPARE(div.paramByName("QUOCIENTE").asFloat(), 3.0);
        QCOMPARE(div.paramByName("RESTO").asFloat(), 2.0);

        StoredProc dobra(*m_db, "dobra");
        // dobra's INOUT parameter is InputOutput, and its new value replaces the input: 1.5 × 2 ×
        // 3 = 9.
        QCOMPARE(dobra.paramByName("valor").direction(), ParamDirection::InputOutput);
        dobra.paramByName("valor").setAsFloat(1.5);
        dobra.paramByName("vezes").setAsInteger(3);
        dobra.execProc();
        QCOMPARE(dobra.paramByName("valor").asFloat(), 9.0);
        // Exact numbers go in and out with every digit.
        dobra.paramByName("valor").setAsDecimal(Decimal::fromString("12345678901234.5678").value());
        dobra.execProc();
        // 12345678901234.5678 × 2 × 3 = 74074073407407.4068, every digit kept.
        QCOMPARE(dobra.paramByName("valor").asDecimal().toString(), QString("74074073407407.4068"));

        StoredProc set(*m_db, "BREXA.PKG_BREXA.SET_EMPRESA");
        QVERIFY(set.isProcedure());
        set.paramByName("P_EMPRESA").setAsInteger(7);
        set.execProc();
        StoredProc get(*m_db, "BREXA.PKG_BREXA.GET_EMPRESA");
        get.execProc();
        // A function's return value is read through the parameter named "Result".
        QCOMPARE(get.paramByName("Result").asInteger(), 7);

        StoredProc missing(*m_db, "PKG_BREXA.NAO_EXISTE");
        // An unknown routine raises on execProc; constructing the StoredProc above does not.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, missing.execProc());
    }

    void sequenceNextValue() {
        // Sequence names match without case. Each call advances the fresh sequence, giving 1 and
        // then 2.
        QCOMPARE(m_db->nextValue("PUBLIC.SQ_TESTE"), 1);
        QCOMPARE(m_db->nextValue("public.sq_teste"), 2);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, m_db->nextValue("public.sq_nenhuma"));
    }

    void ownConnectionFromParameters() {
        Database own("Privada");
        // The connection comes from NAME=value parameters; param() later reads "default company"
        // without regard to case.
        own.setParams({"SERVER NAME=" + m_tdb.conninfo(), "USER NAME=operador", "DEFAULT COMPANY=3"});
        QString company;
        // The callback runs inside open() with the new Database. It sets the company from the
        // parameters and reads it back, which fills company before open returns.
        own.setAfterConnect([&](Database& d) {
            StoredProc set(d, "BREXA.PKG_BREXA.SET_EMPRESA");
            set.paramByName("P_EMPRESA").setAsInteger(d.param("default company").toInt());
            set.execProc();
            Query q(d);
            q.setSQL("SELECT pkg_brexa.get_empresa() AS empresa FROM dual");
            q.open();
            company = q.fieldByName("EMPRESA").asString();
        });
        own.open();
        QVERIFY(own.connected());
        // ownsConnection is true here because open() made the connection, unlike a Database given
        // one through bind.
        QVERIFY(own.ownsConnection());
        QCOMPARE(company, QString("3"));
        own.close();
        QVERIFY(!own.connected());

        Database wrong("Errada");
        wrong.setParams({"SERVER NAME=" + m_tdb.conninfo(), "USER NAME=ninguem_aqui", "PASSWORD=segredo123"});
        try {
            wrong.open();
            QFAIL("connected");
        } catch (const DatabaseError& e) {
            // A failed login names the user but must not repeat the password.
            QVERIFY(!e.message().contains("segredo123"));
            QVERIFY(e.message().contains("ninguem_aqui"));
        }
    }

    // A lost session is told apart from a misuse of the layer and from a data error, whatever
    // statement meets it.
    void lostConnectionIsToldApart_data() {
        // Selects what runs after the session is ended: a query, a command, each inside a
        // transaction, or a second attempt.
        QTest::addColumn<QString>("statement");
        QTest::newRow("opening a query (rows streamed)") << "open";
        QTest::newRow("a command") << "exec";
        QTest::newRow("a command inside a transaction") << "transaction";
        QTest::newRow("a query inside a transaction, after work of its own") << "transaction query";
        QTest::newRow("the next statement") << "again";
    }
    void lostConnectionIsToldApart() {
        QFETCH(QString, statement);
        PGconn* conn = m_tdb.connect();
        Database db("Perdida");
        // The test owns conn; db only uses it, so it is unbound before PQfinish closes it.
        db.bind(conn);
        if (statement.startsWith("transaction")) {
            // The transaction rows first do work on the session, so the loss strikes
            // mid-transaction.
            db.startTransaction();
            db.execute("UPDATE t_item SET nome = nome WHERE id = 2");
        }
        // The server ends the session, as an administrator or a crash would.
        m_tdb.exec(QString("SELECT pg_terminate_backend(%1, 5000)").arg(PQbackendPID(conn)));
        Query q(db);
        q.setSQL("SELECT id FROM t_item");
        auto run = [&] {
            if (statement == "open" || statement == "transaction query")
                q.open();
            else
                db.execute("UPDATE t_item SET nome = nome WHERE id = 1");
        };
        // For "again" a first attempt must already fail; the checked attempt below is then the
        // second statement after the loss.
        if (statement == "again") QVERIFY_THROWS_EXCEPTION(DatabaseError, run());
        try {
            run();
            QFAIL("no error");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.isConnectionLost(), qPrintable(e.sqlState() + " " + e.message()));
            QVERIFY(!e.isLayerError());
            // The message must stay on one line.
            QVERIFY2(!e.message().contains('\n'), qPrintable(e.message()));
        }
        db.unbind();
        PQfinish(conn);
    }

    // Inside a transaction every statement undoes only itself: what came before and after it
    // stays, whether it fails on the server, is tried again with its parameters' types, ends the
    // transaction itself, or has rows its reader refuses.
    void statementsInsideATransaction_data() {
        QTest::addColumn<QString>("how"); // "exec": a command; "open": rows read into the query
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("state");    // SQLSTATE raised; "" the layer's own; "-" none
        QTest::addColumn<bool>("stillOpen");   // the transaction goes on after the statement
        QTest::addColumn<QString>("stored");   // t_guarda once the transaction is over
        // Id 1 was inserted just before, so this insert breaks the primary key with 23505. 'antes'
        // survives and 'depois' follows.
        QTest::newRow("a failing command") << "exec" << "INSERT INTO t_guarda VALUES (1, 'repetido')"
                                           << "23505" << true << "1:antes,2:depois";
        // 1 / (2 - g) divides by zero at g = 2, after row 1 has already been delivered, raising
        // 22012.
        QTest::newRow("a query failing after its first row")
            << "open" << "SELECT g, 1 / (2 - g) AS q FROM generate_series(1, 3) g" << "22012" << true
            << "1:antes,2:depois";
        // nvl(:a, :b) with a string-typed null :a needs the typed retry, after which it inserts
        // 3:'novo'.
        QTest::newRow("a command tried again with typed parameters")
            << "exec" << "INSERT INTO t_guarda VALUES (3, nvl(:a, :b))" << "-" << true << "1:antes,2:depois,3:novo";
        QTest::newRow("a query tried again with typed parameters")
            << "open" << "INSERT INTO t_guarda VALUES (3, nvl(:a, :b)) RETURNING nome" << "-" << true
            << "1:antes,2:depois,3:novo";
        // The typed retry reaches the server and breaks key 1, with no other effect.
        QTest::newRow("a typed retry that fails") << "exec" << "INSERT INTO t_guarda VALUES (1, nvl(:a, :b))"
                                                  << "23505" << true << "1:antes,2:depois";
        // COMMIT ends the transaction itself. The other session then sees 1:antes, and 'depois' is
        // stored outside any transaction.
        QTest::newRow("a COMMIT") << "exec" << "COMMIT" << "-" << false << "1:antes,2:depois";
        // numeric NaN is refused while reading the row, which is the layer's own error with no
        // SQLSTATE. The inserted row 4 is undone with it.
        QTest::newRow("rows the reader refuses") << "open"
                                                 << "INSERT INTO t_guarda VALUES (4, 'recusado') "
                                                    "RETURNING CAST('NaN' AS numeric) AS v"
                                                 << "" << true << "1:antes,2:depois";
        // The inserts make ids 10 to 500, and NaN appears at id 400 after many rows are streamed.
        // All 491 inserts are undone, and nothing else.
        QTest::newRow("rows the reader refuses, streamed")
            << "open"
            << "WITH n AS (INSERT INTO t_guarda SELECT g, 'lote' FROM generate_series(10, 500) g RETURNING id) "
               "SELECT id, CASE WHEN id = 400 THEN CAST('NaN' AS numeric) ELSE id END AS v FROM n ORDER BY id"
            << "" << true << "1:antes,2:depois";
    }
    void statementsInsideATransaction() {
        QFETCH(QString, how);
        QFETCH(QString, sql);
        QFETCH(QString, state);
        QFETCH(bool, stillOpen);
        QFETCH(QString, stored);
        // Cleared through m_tdb, the test's other session, which is also used below to see what is
        // committed.
        m_tdb.exec("DELETE FROM public.t_guarda");
        m_db->startTransaction();
        m_db->execute("INSERT INTO t_guarda VALUES (1, 'antes')");
        Query q(*m_db);
        q.setSQL(sql);
        // Only the nvl rows have :a. It becomes a null typed String, and :b gets the text those
        // rows expect to see stored.
        if (Param* a = q.params().findParam("a")) {
            a->setDataType(FieldType::String);
            a->setNull();
            q.paramByName("b").setAsString("novo");
        }
        try {
            how == "open" ? q.open() : q.execSQL();
            QVERIFY2(state == "-", "no error");
            // For the RETURNING row the field read back must be the value nvl chose.
            if (how == "open" && q.findField("nome")) QCOMPARE(q.fieldByName("nome").asString(), QString("novo"));
        } catch (const DatabaseError& e) {
            QVERIFY2(state != "-", qPrintable(e.message()));
            QCOMPARE(e.sqlState(), state);
        }
        QCOMPARE(m_db->inTransaction(), stillOpen);
        // What is kept so far is the session's own until it commits, unless the statement did.
        QCOMPARE(m_tdb.value("SELECT count(*) FROM public.t_guarda"), QString(stillOpen ? "0" : "1"));
        m_db->execute("INSERT INTO t_guarda VALUES (2, 'depois')");
        if (stillOpen) m_db->commit();
        // string_agg joins id:nome in id order, matching the stored column's form.
        QCOMPARE(m_tdb.value("SELECT string_agg(id || ':' || nome, ',' ORDER BY id) FROM public.t_guarda"), stored);
    }

    // What the server says in passing while a statement runs reaches the session, once, inside a
    // transaction as outside.
    void noticesReachTheSession_data() {
        // Each row runs a query or a command, inside a transaction or outside one.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("inTransaction");
        QTest::newRow("a command") << "exec" << false;
        QTest::newRow("a command inside a transaction") << "exec" << true;
        QTest::newRow("a query") << "open" << false;
        QTest::newRow("a query inside a transaction") << "open" << true;
    }
    void noticesReachTheSession() {
        QFETCH(QString, how);
        QFETCH(bool, inTransaction);
        QStringList notices;
        // Collects each notice's primary message on the bound connection. The earlier receiver is
        // put back once the statement is done.
        PQnoticeReceiver before = PQsetNoticeReceiver(
            m_conn,
            [](void* arg, const PGresult* r) {
                static_cast<QStringList*>(arg)->append(QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY)));
            },
            &notices);
        if (inTransaction) m_db->startTransaction();
        Query q(*m_db);
        q.setSQL("SELECT avisa('conferido') AS x FROM dual");
        how == "open" ? q.open() : q.execSQL();
        if (inTransaction) m_db->commit();
        PQsetNoticeReceiver(m_conn, before, nullptr);
        // Exactly one notice with the function's text, so it was neither lost nor delivered twice.
        QCOMPARE(notices, QStringList({"conferido"}));
    }

    void serverAndLayerErrorsAreNotLostConnections_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("state"); // empty: the layer's own
        // Id 1 already exists in t_item, so the insert fails with 23505.
        QTest::newRow("duplicate key") << "INSERT INTO t_item (id) VALUES (1)"
                                       << "23505";
        // numeric(12,2) allows 10 integer digits, while 1e12 needs 13, so the update fails with
        // 22003.
        QTest::newRow("value out of range") << "UPDATE t_item SET valor = 1e12 WHERE id = 1"
                                            << "22003";
        // :nada has no parameter once params() is cleared, so the layer refuses it before the
        // server sees it, with an empty sqlState.
        QTest::newRow("missing parameter") << "SELECT :nada FROM dual"
                                           << "";
    }
    void serverAndLayerErrorsAreNotLostConnections() {
        QFETCH(QString, sql);
        QFETCH(QString, state);
        Query q(*m_db);
        q.setSQL(sql);
        // Clearing removes the parameters parsed from the SQL; the two server rows have none to
        // lose.
        q.params().clear();
        try {
            q.execSQL();
            QFAIL("no error");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.sqlState(), state);
            QVERIFY(!e.isConnectionLost());
            QCOMPARE(e.isLayerError(), state.isEmpty());
        }
    }

    void closeDataSetsClosesTheOpenQueries() {
        Query a(*m_db), b(*m_db);
        a.setSQL("SELECT 1 AS x FROM dual");
        b.setSQL("SELECT 2 AS x FROM dual");
        a.open();
        b.open();
        // One call on the database closes every query open on it.
        m_db->closeDataSets();
        QVERIFY(!a.active());
        QVERIFY(!b.active());
    }

    void initTestCase() {
        // Creates the tables, sequence, functions and procedure the tests use. Grants go to
        // brexa_user, and t_item's three rows hold the nulls and dates the tests expect.
        bindAfter(
            "CREATE TABLE public.t_item (id integer PRIMARY KEY, nome varchar(30), valor numeric(12,2),"
            " quando timestamp, obs text);"
            "INSERT INTO public.t_item VALUES (1, 'Parafuso', 1.50, '2024-03-01 10:20:30', NULL),"
            " (2, 'Porca', 0.25, '2024-03-02 00:00:00', 'x'), (3, 'Arruela', NULL, NULL, '');"
            "GRANT ALL ON public.t_item TO brexa_user;"
            "CREATE TABLE public.t_tipos (c_varchar varchar(20), c_char char(3), c_num_escala numeric(12,2),"
            " c_num_inteiro numeric(5), c_num_longo numeric(15), c_num_livre numeric, c_smallint smallint,"
            " c_integer integer, c_bigint bigint, c_real real, c_double double precision, c_date date,"
            " c_timestamp timestamp, c_time time, c_text text, c_bytea bytea, c_boolean boolean);"
            "INSERT INTO public.t_tipos VALUES ('abc', 'x', 1234.5, 42, 123456789012, 0.125, 7, 8, 9, 1.5,"
            " 2.25, '2024-03-05', '2024-03-05 14:07:09', '10:20:30', 'longo', '\\x0102', true);"
            "GRANT ALL ON public.t_tipos TO brexa_user;"
            "CREATE SEQUENCE public.sq_teste; GRANT ALL ON public.sq_teste TO brexa_user;"
            "CREATE FUNCTION public.divide(a numeric, b numeric, OUT quociente numeric, OUT resto numeric)"
            " LANGUAGE sql AS 'SELECT trunc(a / b), mod(a, b)';"
            "CREATE PROCEDURE public.dobra(INOUT valor numeric, IN vezes integer) LANGUAGE plpgsql AS"
            " 'BEGIN valor := valor * 2 * vezes; END';"
            "GRANT EXECUTE ON FUNCTION public.divide TO brexa_user;"
            "GRANT EXECUTE ON PROCEDURE public.dobra TO brexa_user;"
            "CREATE TABLE public.t_guarda (id integer PRIMARY KEY, nome text);"
            "GRANT ALL ON public.t_guarda TO brexa_user;"
            "CREATE FUNCTION public.avisa(t text) RETURNS integer LANGUAGE plpgsql AS"
            " 'BEGIN RAISE NOTICE ''%'', t; RETURN 1; END';"
            "GRANT EXECUTE ON FUNCTION public.avisa TO brexa_user;");
    }
    void cleanupTestCase() { release(); }
    // Rolls back any transaction a test left open, so the next test starts outside one.
    void cleanup() {
        if (m_db->inTransaction()) m_db->rollback();
    }

    void findsDatabaseByNameWithoutCase() {
        // find ignores case and returns the fixture's own Database; an unknown name gives nullptr.
        QCOMPARE(Database::find("DATA_BASE"), m_db.get());
        QCOMPARE(Database::find("nada"), nullptr);
    }

    void opensAndWalksRows() {
        // A Query can be built from a database's name as well as from the object.
        Query q("data_base");
        q.setSQL("SELECT id, nome, valor FROM t_item ORDER BY id");
        q.open();
        QStringList seen;
        for (q.first(); !q.eof(); q.next())
            seen << QString("%1:%2:%3")
                        .arg(q.fieldByName("ID").asInteger())
                        .arg(q.fieldByName("Nome").asString())
                        .arg(q.fieldByName("valor").asFloat());
        // Arruela's null valor reads as 0 through asFloat, and 1.50 prints as 1.5.
        QCOMPARE(seen, QStringList({"1:Parafuso:1.5", "2:Porca:0.25", "3:Arruela:0"}));
        QCOMPARE(q.fields().count(), 3);
        QCOMPARE(q.recordCount(), 3);
    }

    void repeatedParameterSetsEveryOccurrence() {
        Query q(*m_db);
        // :ID and :id are one parameter, set once. Id 2 matches the first test and id 3 the
        // second, so n is 2.
        q.setSQL("SELECT count(*) n FROM t_item WHERE id = :ID OR (id - 1) = :id");
        QCOMPARE(q.paramCount(), 1);
        q.paramByName("Id").setAsInteger(2);
        q.open();
        QCOMPARE(q.fieldByName("N").asInteger(), 2);
    }

    void nullAndDateValues() {
        Query q(*m_db);
        q.setSQL("SELECT valor, quando FROM t_item WHERE id = :id");
        q.paramByName("id").setValue(1);
        q.open();
        QCOMPARE(q.fieldByName("quando").asDateTime(), QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30)));
        // The query is closed before the parameter changes and it is opened again.
        q.close();
        q.paramByName("id").setValue(3);
        q.open();
        // Row 3 has null valor and quando, and isNull reports both.
        QVERIFY(q.fieldByName("valor").isNull());
        QVERIFY(q.fieldByName("quando").isNull());
    }

    void execSqlReportsRowsAndServerErrors() {
        Query q(*m_db);
        q.setSQL("UPDATE t_item SET nome = nome WHERE id <= :n");
        q.paramByName("n").setAsInteger(2);
        q.execSQL();
        // Ids 1 and 2 satisfy id <= 2, so two rows are reported even though nothing changes.
        QCOMPARE(q.rowsAffected(), 2);
        q.setSQL("SELECT * FROM tabela_que_nao_existe");
        try {
            q.open();
            QFAIL("no error");
        } catch (const DatabaseError& e) {
            // 42P01 is the standard state for an undefined table, and the message names it.
            QCOMPARE(e.sqlState(), QString("42P01"));
            QVERIFY(e.message().contains("tabela_que_nao_existe"));
        }
    }
};

// Column names with the type, size and display text each must give. Size is only non-zero for
// varchar and char. numeric(5) maps to Integer, numeric(15) to LargeInt, and numeric with a scale
// or none to Decimal. Display text uses ',' decimals and dd/mm/yyyy dates.
void TestQuery::fieldKinds_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<FieldType>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("varchar") << "c_varchar" << FieldType::String << 20 << "abc";
    // char(3) keeps its padding, so 'x' reads back as "x" followed by two spaces.
    QTest::newRow("char") << "c_char" << FieldType::FixedChar << 3 << "x  ";
    QTest::newRow("numeric with scale") << "c_num_escala" << FieldType::Decimal << 0 << "1234,5";
    QTest::newRow("numeric(5)") << "c_num_inteiro" << FieldType::Integer << 0 << "42";
    QTest::newRow("numeric(15)") << "c_num_longo" << FieldType::LargeInt << 0 << "123456789012";
    QTest::newRow("numeric") << "c_num_livre" << FieldType::Decimal << 0 << "0,125";
    QTest::newRow("smallint") << "c_smallint" << FieldType::SmallInt << 0 << "7";
    QTest::newRow("integer") << "c_integer" << FieldType::Integer << 0 << "8";
    QTest::newRow("bigint") << "c_bigint" << FieldType::LargeInt << 0 << "9";
    QTest::newRow("real") << "c_real" << FieldType::Float << 0 << "1,5";
    QTest::newRow("double") << "c_double" << FieldType::Float << 0 << "2,25";
    QTest::newRow("date") << "c_date" << FieldType::Date << 0 << "05/03/2024";
    QTest::newRow("timestamp") << "c_timestamp" << FieldType::DateTime << 0 << "05/03/2024 14:07:09";
    QTest::newRow("time") << "c_time" << FieldType::Time << 0 << "10:20:30";
    QTest::newRow("text") << "c_text" << FieldType::Memo << 0 << "longo";
    QTest::newRow("bytea") << "c_bytea" << FieldType::Blob << 0 << "(BLOB)";
    QTest::newRow("boolean") << "c_boolean" << FieldType::Boolean << 0 << "True";
}

void TestQuery::fieldKinds() {
    QFETCH(QString, column);
    QFETCH(FieldType, type);
    QFETCH(int, size);
    QFETCH(QString, text);
    Query q(*m_db);
    q.setSQL("SELECT * FROM t_tipos");
    q.open();
    // The upper-cased name relies on lookup by field name ignoring case.
    const Field& f = q.fieldByName(column.toUpper());
    QCOMPARE(f.dataType(), type);
    QCOMPARE(f.size(), size);
    QCOMPARE(f.displayText(), text);
    QVERIFY(!f.isNull());
}

QTEST_GUILESS_MAIN(TestQuery)
#include "tst_query.moc"
