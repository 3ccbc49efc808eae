// Cached updates written through update objects, transactions and master-detail, on the server.
#include "boundfixture.h"
#include "db/database.h"
#include "db/query.h"
#include "testdatabase.h"

#include <QtTest>

using namespace brexa::db;
using brexa::test::TestDatabase;

// Orders and their items: the items a cached detail that follows the order, both open.
struct Orders {
    // UpdateSQL takes the modify, insert and delete statements in that order. Only the insert
    // statements are given here, so Orders can save new rows only.
    UpdateSQL orderInsert{"", "INSERT INTO t_ped (id, cliente) VALUES (:ID, :CLIENTE)", ""};
    UpdateSQL itemInsert{"", "INSERT INTO t_ped_item (id_ped, produto) VALUES (:ID_PED, :PRODUTO)", ""};
    // Members are built in declaration order, so both update objects exist before the queries that
    // point to them and are destroyed after them.
    Query master, detail;
    explicit Orders(Database& db) : master(db), detail(db) {
        master.setObjectName("Q_Pedido");
        master.setSQL("SELECT id, cliente FROM t_ped ORDER BY id");
        master.setCachedUpdates(true);
        master.setUpdateObject(&orderInsert);
        // The detail's :ID parameter is taken from the master's current ID through
        // setMasterSource. The master is opened first so the detail has a record to follow.
        detail.setSQL("SELECT id_ped, produto FROM t_ped_item WHERE id_ped = :ID ORDER BY produto");
        detail.setMasterSource(&master);
        detail.setCachedUpdates(true);
        detail.setUpdateObject(&itemInsert);
        master.open();
        detail.open();
    }
};

// The fixture supplies m_db, the connection under test, and m_tdb, a separate session for setting
// up and reading back. m_upd writes by :OLD_ID, so a modify can change the key itself.
// initTestCase creates the tables once, init resets t_prod before every test, and cleanup rolls
// back a transaction a failed test left open.
class TestCachedUpdates : public QObject, BoundFixture {
    Q_OBJECT
    UpdateSQL m_upd{"UPDATE t_prod SET id = :ID, nome = :NOME, preco = :PRECO WHERE id = :OLD_ID",
                    "INSERT INTO t_prod (id, nome, preco) VALUES (:ID, :NOME, :PRECO)",
                    "DELETE FROM t_prod WHERE id = :OLD_ID"};

    // Returns a new, open, cached query over t_prod that saves through m_upd. The caller owns it.
    std::unique_ptr<Query> products() {
        auto q = std::make_unique<Query>(*m_db);
        q->setSQL("SELECT id, nome, preco FROM t_prod ORDER BY id");
        q->setCachedUpdates(true);
        q->setUpdateObject(&m_upd);
        q->open();
        return q;
    }
    // The table as text, "id:nome:preco" per row, NULL as "-".
    QString table() {
        // Right after init this reads "1:um:1.00 2:dois:2.00 3:tres:-".
        return m_tdb.value(
            "SELECT string_agg(id || ':' || coalesce(nome, '-') || ':' || coalesce(preco::text, '-'), ' '"
            " ORDER BY id) FROM t_prod");
    }

private slots:
    // t_ped and t_ped_item are seeded only here, and init never resets them. Tests that add items
    // remove them again with scope guards.
    void initTestCase() {
        bindAfter(
            "CREATE TABLE public.t_prod (id integer PRIMARY KEY, nome varchar(20), preco numeric(10,2));"
            "GRANT ALL ON public.t_prod TO brexa_user;"
            "CREATE TABLE public.t_ped (id integer PRIMARY KEY, cliente varchar(20));"
            "CREATE TABLE public.t_ped_item (id_ped integer, produto varchar(20));"
            "INSERT INTO public.t_ped VALUES (1, 'Ana'), (2, 'Bia'), (3, 'Caio');"
            "INSERT INTO public.t_ped_item VALUES (1, 'arroz'), (1, 'feijão'), (2, 'café');"
            "GRANT ALL ON public.t_ped, public.t_ped_item TO brexa_user;"
            "CREATE TABLE public.t_arquivo (id integer PRIMARY KEY, conteudo bytea, nota varchar(10));"
            "GRANT ALL ON public.t_arquivo TO brexa_user;");
    }
    void cleanupTestCase() { release(); }
    // Row 3 has a NULL price, so every test starts with a NULL to read and write.
    void init() {
        m_tdb.exec("DELETE FROM t_prod; INSERT INTO t_prod VALUES (1, 'um', 1.00), (2, 'dois', 2.00), (3, "
                   "'tres', NULL)");
    }
    void cleanup() {
        if (m_db->inTransaction()) m_db->rollback();
    }

    // `change` lists comma-separated steps applied in order to one cached query. `expected` is the
    // table after applyUpdates.
    void applyUpdates_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("expected");
        QTest::newRow("modify by old key") << "modify"
                                           << "1:um:1.00 2:DOIS:2.50 3:tres:-";
        // Rekeying 2 to 20 works because the WHERE clause uses :OLD_ID, the key as it was read.
        QTest::newRow("modify the key itself") << "rekey"
                                               << "1:um:1.00 3:tres:- 20:dois:2.00";
        QTest::newRow("modify to NULL") << "null"
                                        << "1:um:1.00 2:-:- 3:tres:-";
        QTest::newRow("insert with NULL") << "insert"
                                          << "1:um:1.00 2:dois:2.00 3:tres:- 4:quatro:-";
        QTest::newRow("delete") << "delete"
                                << "1:um:1.00 3:tres:-";
        // A row inserted and then deleted before saving cancels out: nothing is written, and no
        // change is left pending.
        QTest::newRow("insert then delete writes nothing") << "insert,delete"
                                                           << "1:um:1.00 2:dois:2.00 3:tres:-";
        // Record 2 is modified, 4 inserted and 1 deleted, all written by a single applyUpdates.
        QTest::newRow("all three in order") << "modify,insert,delete"
                                            << "2:DOIS:2.50 3:tres:- 4:quatro:-";
    }
    void applyUpdates() {
        QFETCH(QString, change);
        QFETCH(QString, expected);
        auto q = products();
        for (const QString& c : change.split(',')) {
            if (c == "modify" || c == "rekey" || c == "null") {
                QVERIFY(q->locate("ID", 2));
                q->edit();
                if (c == "modify") {
                    q->fieldByName("NOME").setAsString("DOIS");
                    q->fieldByName("PRECO").setAsFloat(2.5);
                } else if (c == "rekey") {
                    q->fieldByName("ID").setAsInteger(20);
                } else {
                    q->fieldByName("NOME").clear();
                    q->fieldByName("PRECO").clear();
                }
                q->post();
            } else if (c == "insert") {
                q->append();
                q->fieldByName("ID").setAsInteger(4);
                q->fieldByName("NOME").setAsString("quatro");
                q->post();
            } else if (c == "delete") {
                // The record to delete depends on the whole change string. "delete" alone removes
                // 2, "insert,delete" removes the new 4, and "modify,insert,delete" removes 1.
                const int target = change == "delete" ? 2 : change == "insert,delete" ? 4 : 1;
                QVERIFY(q->locate("ID", target));
                q->deleteRecord();
            }
        }
        // applyUpdates writes the log to the server but keeps it. The check below shows changes
        // are still pending afterwards, except when insert and delete left nothing to write.
        q->applyUpdates();
        QCOMPARE(table(), expected);
        QCOMPARE(q->updatesPending(), change != "insert,delete"); // only CommitUpdates clears the log
        q->commitUpdates();
        QVERIFY(!q->updatesPending());
    }

    void failedApplyKeepsTheLogAndARetrySucceeds() {
        auto q = products();
        // Right after opening, the current record is the first one, id 1.
        q->edit();
        q->fieldByName("NOME").setAsString("primeiro");
        q->post();
        q->append();
        q->fieldByName("ID").setAsInteger(2); // duplicate key
        q->fieldByName("NOME").setAsString("repetido");
        q->post();
        // The duplicate key makes the server refuse the save with SQLSTATE 23505, PostgreSQL's
        // unique-violation code.
        try {
            q->applyUpdates();
            QFAIL("no error");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.sqlState(), QString("23505"));
        }
        // After the failure, the whole log is still pending and the table shows neither change, so
        // the save can be retried once the cause is fixed.
        QVERIFY(q->updatesPending());
        QCOMPARE(table(), QString("1:um:1.00 2:dois:2.00 3:tres:-")); // the first row's change went too
        // Only the pending insert is rekeyed to 5. The next applyUpdates writes both the earlier
        // rename of 1 and the new row 5.
        q->edit();
        q->fieldByName("ID").setAsInteger(5);
        q->post();
        q->applyUpdates();
        q->commitUpdates();
        QCOMPARE(table(), QString("1:primeiro:1.00 2:dois:2.00 3:tres:- 5:repetido:-"));
    }

    // Row 3 is changed directly inside the transaction before the cached save fails on duplicate
    // key 1. The transaction stays open and usable: cancelUpdates drops the failed insert, and
    // commit still keeps 'antes'.
    void failedApplyInsideATransactionLeavesItUsable() {
        auto q = products();
        m_db->startTransaction();
        m_db->execute("UPDATE t_prod SET nome = 'antes' WHERE id = 3");
        q->append();
        q->fieldByName("ID").setAsInteger(1);
        q->post();
        QVERIFY_THROWS_EXCEPTION(DatabaseError, q->applyUpdates());
        QVERIFY(m_db->inTransaction());
        q->cancelUpdates();
        m_db->commit();
        QCOMPARE(table(), QString("1:um:1.00 2:dois:2.00 3:antes:-"));
    }

    // Another session deletes row 1 after the read, so the modify's WHERE clause matches nothing.
    // That counts as an error, and the change stays pending.
    void modifyThatFindsNoRowFails() {
        auto q = products();
        m_tdb.exec("DELETE FROM t_prod WHERE id = 1");
        q->edit();
        q->fieldByName("NOME").setAsString("sumiu");
        q->post();
        QVERIFY_THROWS_EXCEPTION(DatabaseError, q->applyUpdates());
        QVERIFY(q->updatesPending());
    }

    // A guarded modify against another session's committed change: only the changed columns are
    // written, a column the other session changed since the read is refused by name (nothing
    // written, the change still pending), a recomputed column is written unchecked, and a record
    // nothing changed in sends no statement at all.
    void guardedModify_data() {
        QTest::addColumn<QString>("other");      // the other session's statement
        QTest::addColumn<int>("id");             // the record this dataset changes
        QTest::addColumn<QString>("field");      // ... its field
        QTest::addColumn<QVariant>("value");     // ... to this value
        QTest::addColumn<QString>("recomputed"); // fields written unchecked
        QTest::addColumn<QString>("expected");   // the table afterwards
        QTest::addColumn<QString>("refused");    // the start of the conflict; empty: written
        QTest::newRow("other column kept")
            << "UPDATE t_prod SET preco = 9 WHERE id = 2" << 2 << "NOME" << QVariant("DOIS") << ""
            << "1:um:1.00 2:DOIS:9.00 3:tres:-"
            << "";
        // The other session changed the same column that this dataset edits. The conflict text
        // names the column in lower case, and the other session's value stays.
        QTest::newRow("same column refused")
            << "UPDATE t_prod SET nome = 'Bia' WHERE id = 2" << 2 << "NOME" << QVariant("DOIS") << ""
            << "1:um:1.00 2:Bia:2.00 3:tres:-"
            << "Outro usuário alterou este registro depois que ele foi aberto (nome).";
        QTest::newRow("recomputed column written")
            << "UPDATE t_prod SET preco = 9 WHERE id = 2" << 2 << "PRECO" << QVariant(3.0) << "PRECO"
            << "1:um:1.00 2:dois:3.00 3:tres:-"
            << "";
        // The record no longer exists, so the guarded modify is refused with a message about
        // deletion, and the table keeps the other session's delete.
        QTest::newRow("record deleted")
            << "DELETE FROM t_prod WHERE id = 2" << 2 << "NOME" << QVariant("DOIS") << ""
            << "1:um:1.00 3:tres:-"
            << "Outro usuário excluiu este registro";
        // The value set equals the value read, 'dois', so the record counts as unchanged and no
        // statement is sent. The other session's 'Bia' is not overwritten.
        QTest::newRow("nothing changed, nothing written")
            << "UPDATE t_prod SET nome = 'Bia' WHERE id = 2" << 2 << "NOME" << QVariant("dois") << ""
            << "1:um:1.00 2:Bia:2.00 3:tres:-"
            << "";
        // Row 3 was read with a NULL price. Setting that price to 5 passes the guard even though
        // the other session renamed the row, because only the written column is compared.
        QTest::newRow("NULL read, other column changed")
            << "UPDATE t_prod SET nome = 'Tres' WHERE id = 3" << 3 << "PRECO" << QVariant(5.0) << ""
            << "1:um:1.00 2:dois:2.00 3:Tres:5.00"
            << "";
    }
    // The guard works on a copy of m_upd, so the member stays unguarded for the other tests.
    // Splitting with SkipEmptyParts turns an empty `recomputed` into an empty list. The other
    // session's statement runs after the query is opened, so the dataset holds the older values.
    void guardedModify() {
        QFETCH(QString, other);
        QFETCH(int, id);
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QString, recomputed);
        QFETCH(QString, expected);
        QFETCH(QString, refused);
        UpdateSQL guarded = m_upd;
        guarded.setChangedColumnsOnly(true);
        guarded.setRecomputedFields(recomputed.split(';', Qt::SkipEmptyParts));
        auto q = products();
        q->setUpdateObject(&guarded);
        m_tdb.exec(other);
        QVERIFY(q->locate("ID", id));
        q->edit();
        q->fieldByName(field).setValue(value);
        q->post();
        if (refused.isEmpty()) {
            q->applyUpdates();
            q->commitUpdates();
        } else {
            try {
                q->applyUpdates();
                QFAIL("the save went through");
            } catch (const DatabaseError& e) {
                // A refusal must be reported as a conflict raised by the database, not as an error
                // of the layer itself, and its message must start with the row's text.
                QVERIFY(e.isConflict());
                QVERIFY(!e.isLayerError());
                QVERIFY2(e.message().startsWith(refused), qPrintable(e.message()));
            }
            QVERIFY(q->updatesPending());
        }
        QCOMPARE(table(), expected);
    }

    // A name read with a fallback ('sem nome' where the row has none) beside the row's own: the
    // fallback shown is stored with the save, and the guard compares the row's own value.
    void guardedFallback_data() {
        QTest::addColumn<QString>("other");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("refused");
        // With no other session involved, saving the price of row 3 also stores the fallback name
        // 'sem nome' that the row showed.
        QTest::newRow("fallback stored with another change")
            << "" << 3 << "PRECO" << QVariant(5.0) << "1:um:1.00 2:dois:2.00 3:sem nome:5.00" << "";
        // The other session renamed row 2. Only the price is written, so its 'Dois' stays, and row
        // 3, untouched, keeps its NULL name, shown as "3:-:-".
        QTest::newRow("own value kept, only the change written")
            << "UPDATE t_prod SET nome = 'Dois' WHERE id = 2" << 2 << "PRECO" << QVariant(5.0)
            << "1:um:1.00 2:Dois:5.00 3:-:-" << "";
        // The guard compares PROPRIO_NOME, the row's own NULL, with the server's 'Tres', not the
        // shown fallback. So the save is refused and the table keeps the other session's name.
        QTest::newRow("another clerk filled the empty name")
            << "UPDATE t_prod SET nome = 'Tres' WHERE id = 3" << 3 << "PRECO" << QVariant(5.0)
            << "1:um:1.00 2:dois:2.00 3:Tres:-" << "Outro usuário alterou este registro depois que ele foi aberto (nome).";
    }
    void guardedFallback() {
        QFETCH(QString, other);
        QFETCH(int, id);
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        QFETCH(QString, refused);
        // Row 3's name is cleared before the query opens, so that row is read as 'sem nome' with a
        // NULL PROPRIO_NOME.
        m_tdb.exec("UPDATE t_prod SET nome = NULL WHERE id = 3");
        UpdateSQL guarded = m_upd;
        guarded.setChangedColumnsOnly(true);
        // NOME is paired with PROPRIO_NOME, the row's own column read next to the coalesced one in
        // the statement below.
        guarded.setFallbackFields({{"NOME", "PROPRIO_NOME"}});
        Query q(*m_db);
        q.setSQL("SELECT id, coalesce(nome, 'sem nome') nome, nome proprio_nome, preco FROM t_prod ORDER BY id");
        q.setCachedUpdates(true);
        q.setUpdateObject(&guarded);
        q.open();
        if (!other.isEmpty()) m_tdb.exec(other);
        QVERIFY(q.locate("ID", id));
        q.edit();
        q.fieldByName(field).setValue(value);
        q.post();
        // A save that succeeds is only correct when the row expects no refusal. A save that throws
        // must match a non-empty `refused`.
        try {
            q.applyUpdates();
            QVERIFY2(refused.isEmpty(), "the save went through");
            q.commitUpdates();
        } catch (const DatabaseError& e) {
            QVERIFY(e.isConflict());
            QVERIFY2(e.message().startsWith(refused) && !refused.isEmpty(), qPrintable(e.message()));
        }
        QCOMPARE(table(), expected);
    }

    // An edit, an append and a delete are all undone by cancelUpdates. The cache shows the three
    // original records again, and the table was never touched because nothing was applied.
    void cancelUpdatesRevertsEveryChange() {
        auto q = products();
        q->edit();
        q->fieldByName("NOME").setAsString("mudou");
        q->post();
        q->append();
        q->fieldByName("ID").setAsInteger(9);
        q->post();
        QVERIFY(q->locate("ID", 2));
        q->deleteRecord();
        q->cancelUpdates();
        QVERIFY(!q->updatesPending());
        QStringList rows;
        for (q->first(); !q->eof(); q->next())
            rows << q->fieldByName("ID").asString() + ":" + q->fieldByName("NOME").asString();
        QCOMPARE(rows.join(' '), QString("1:um 2:dois 3:tres"));
        QCOMPARE(table(), QString("1:um:1.00 2:dois:2.00 3:tres:-"));
    }

    // CancelUpdates puts every record back where it was, whatever order the changes came in.
    void cancelUpdatesKeepsTheOrder_data() {
        // A step is "edit N", "delete N", "insert N before M" (locate M, then insert before it) or
        // "append N". Rows 4 and 5 are added first, so there are five records.
        QTest::addColumn<QString>("steps"); // edit N, delete N, insert N (before the current), append N
        QTest::newRow("edit 1, delete 2, delete 1") << "edit 1,delete 2,delete 1";
        QTest::newRow("deletes from the end") << "delete 5,delete 4,delete 1";
        QTest::newRow("deletes from both ends, then the middle") << "delete 1,delete 5,delete 3";
        QTest::newRow("every record") << "delete 3,delete 1,delete 5,delete 2,delete 4";
        QTest::newRow("insert, delete its neighbour, delete it") << "insert 9 before 2,delete 2,delete 9";
        QTest::newRow("edits and deletes around inserts")
            << "edit 3,append 8,delete 3,insert 9 before 1,delete 4,edit 9,delete 1";
    }
    void cancelUpdatesKeepsTheOrder() {
        QFETCH(QString, steps);
        m_tdb.exec("INSERT INTO t_prod VALUES (4, 'quatro', 4), (5, 'cinco', 5)");
        auto q = products();
        // The last record, id 5, is made current before any change. After cancelUpdates it must
        // again be the last record.
        q->last();
        const QString currentBefore = q->fieldByName("ID").asString();
        for (const QString& step : steps.split(',')) {
            const QStringList w = step.split(' ');
            const int id = w[1].toInt();
            if (w[0] == "edit") {
                QVERIFY(q->locate("ID", id));
                q->edit();
                q->fieldByName("NOME").setAsString("mudou");
                q->post();
            } else if (w[0] == "delete") {
                QVERIFY(q->locate("ID", id));
                q->deleteRecord();
            } else {
                // insert places the new record before the current one, which is why M is located
                // first. append puts it at the end.
                if (w[0] == "insert") QVERIFY(q->locate("ID", w[3].toInt()));
                w[0] == "insert" ? q->insert() : q->append();
                q->fieldByName("ID").setAsInteger(id);
                q->post();
            }
        }
        q->cancelUpdates();
        QStringList rows;
        for (q->first(); !q->eof(); q->next())
            rows << q->fieldByName("ID").asString() + ":" + q->fieldByName("NOME").asString();
        QCOMPARE(rows.join(' '), QString("1:um 2:dois 3:tres 4:quatro 5:cinco"));
        q->last();
        QCOMPARE(q->fieldByName("ID").asString(), currentBefore);
    }

    // Undoing one record's change (a failed delete of a browse screen) puts it back in its place
    // among the others, whatever order the changes and the undoing come in; the rest stay pending.
    void revertRecordKeepsTheOrder_data() {
        // `reverts` lists the ids whose changes are undone one by one. `rows` is the ids the cache
        // shows afterwards.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("reverts");
        QTest::addColumn<QString>("rows");
        QTest::newRow("two deletes, undone in the order made") << "delete 3,delete 2" << "3,2" << "1 2 3 4 5";
        QTest::newRow("two deletes, the first undone") << "delete 3,delete 2" << "3" << "1 3 4 5";
        QTest::newRow("edit, deletes, undone last first") << "edit 1,delete 2,delete 1" << "1" << "1 3 4 5";
        QTest::newRow("deletes at both ends") << "delete 1,delete 5,delete 3" << "5,1" << "1 2 4 5";
    }
    void revertRecordKeepsTheOrder() {
        QFETCH(QString, steps);
        QFETCH(QString, reverts);
        QFETCH(QString, rows);
        m_tdb.exec("INSERT INTO t_prod VALUES (4, 'quatro', 4), (5, 'cinco', 5)");
        auto q = products();
        QHash<int, Bookmark> marks;
        for (const QString& step : steps.split(',')) {
            const QStringList w = step.split(' ');
            const int id = w[1].toInt();
            QVERIFY(q->locate("ID", id));
            // The bookmark is taken before the change, so revertRecord can find a record even
            // after it was deleted. An id changed twice keeps the bookmark of its last step.
            marks[id] = q->bookmark();
            if (w[0] == "edit") {
                q->edit();
                q->fieldByName("NOME").setAsString("mudou");
                q->post();
            } else {
                q->deleteRecord();
            }
        }
        for (const QString& id : reverts.split(','))
            QVERIFY(q->revertRecord(marks[id.toInt()]));
        QStringList ids;
        for (q->first(); !q->eof(); q->next())
            ids << q->fieldByName("ID").asString();
        QCOMPARE(ids.join(' '), rows);
        // Changes stay pending exactly when more steps were made than reverted. For example,
        // "delete 3,delete 2" with revert "3" gives 2 > 1, so pending is true; reverting "3,2"
        // gives 2 > 2, so pending is false.
        QCOMPARE(q->updatesPending(), steps.count(',') + 1 > reverts.count(',') + 1);
    }

    // The layer never drops pending changes by itself: where following the master or a new
    // statement would close the query, it refuses and keeps them; the screen's own Close and
    // CancelUpdates keep their meaning.
    void pendingDetailChangesAreNeverDropped_data() {
        // `action` is comma-separated steps run one after another. `refused` says whether any step
        // threw the "grave ou cancele" error. `items` is the detail's products afterwards, empty
        // when the detail is closed.
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("items"); // the detail's products afterwards
        QTest::newRow("master scroll") << "master next" << true << "arroz,feijão,pimenta";
        QTest::newRow("master last") << "master last" << true << "arroz,feijão,pimenta";
        QTest::newRow("master locate") << "master locate" << true << "arroz,feijão,pimenta";
        QTest::newRow("master insert") << "master append" << true << "arroz,feijão,pimenta";
        QTest::newRow("master delete") << "master delete" << true << "arroz,feijão,pimenta";
        QTest::newRow("new statement (grid ordering)") << "detail order" << true << "arroz,feijão,pimenta";
        QTest::newRow("master scroll with controls disabled and back")
            << "master loop" << false << "arroz,feijão,pimenta";
        QTest::newRow("master scroll after CancelUpdates") << "cancel,master next" << false << "café";
        QTest::newRow("master scroll after saving") << "apply,master next" << false << "café";
        QTest::newRow("explicit close") << "detail close" << false << "";
    }
    void pendingDetailChangesAreNeverDropped() {
        QFETCH(QString, action);
        QFETCH(bool, refused);
        QFETCH(QString, items);
        // The guard removes the pending item from the server even when a step saved it, because
        // t_ped_item is never reset by init.
        const auto cleanup =
            qScopeGuard([&] { m_tdb.exec("DELETE FROM t_ped_item WHERE produto = 'pimenta'"); });
        Orders orders(*m_db);
        Query& master = orders.master;
        Query& detail = orders.detail;
        // A cached item for order 1 is left pending before every action, so each action meets
        // unsaved detail changes.
        detail.append();
        detail.fieldByName("ID_PED").setAsInteger(1);
        detail.fieldByName("PRODUTO").setAsString("pimenta");
        detail.post();
        const QString sqlBefore = detail.sql().text();
        auto products = [&] {
            QStringList p;
            if (!detail.active()) return QString();
            for (detail.first(); !detail.eof(); detail.next())
                p << detail.fieldByName("PRODUTO").asString();
            return p.join(',');
        };
        bool threw = false;
        for (const QString& step : action.split(',')) {
            try {
                if (step == "master next")
                    master.next();
                else if (step == "master last")
                    master.last();
                else if (step == "master locate")
                    master.locate("ID", 2);
                else if (step == "master append")
                    master.append();
                else if (step == "master delete")
                    master.deleteRecord();
                else if (step == "detail order")
                    detail.sql().replace(detail.sql().count() - 1, "ORDER BY produto DESC");
                else if (step == "master loop") {
                    // With controls disabled, scrolling the master does not move the detail.
                    // Returning to the first record before enabling them leaves the detail on the
                    // same order, so nothing has to close.
                    master.disableControls();
                    for (master.first(); !master.eof(); master.next()) {
                    }
                    master.first();
                    master.enableControls();
                } else if (step == "cancel")
                    detail.cancelUpdates();
                else if (step == "apply") {
                    detail.applyUpdates();
                    detail.commitUpdates();
                } else if (step == "detail close")
                    detail.close();
            } catch (const DatabaseError& e) {
                threw = true;
                QVERIFY2(e.message().contains("grave ou cancele"), qPrintable(e.message()));
            }
        }
        QCOMPARE(threw, refused);
        // After a refusal the master is still on order 1 in Browse state, and the detail still has
        // its changes and its original statement.
        if (refused) {
            QVERIFY(detail.updatesPending());
            QCOMPARE(master.fieldByName("ID").asInteger(), 1);
            QCOMPARE(master.state(), DataSet::State::Browse);
            QCOMPARE(detail.sql().text(), sqlBefore);
        }
        QCOMPARE(products(), items);
        // 'pimenta' reaches the table only in the row that applied and committed the detail.
        QCOMPARE(m_tdb.value("SELECT count(*) FROM t_ped_item WHERE produto = 'pimenta'"),
                 QString(action.startsWith("apply") ? "1" : "0"));
    }

    // A new master record and its items, all cached: the master's post gives the record its key
    // and the items stay its detail until both are saved.
    void newMasterKeepsItsPendingItems() {
        const auto cleanup = qScopeGuard(
            [&] { m_tdb.exec("DELETE FROM t_ped_item WHERE id_ped = 4; DELETE FROM t_ped WHERE id = 4"); });
        Orders orders(*m_db);
        Query& master = orders.master;
        Query& detail = orders.detail;
        // The master record is new and has no key yet, while its items are appended. The detail
        // keeps them as pending rows under the new master.
        master.append();
        master.fieldByName("CLIENTE").setAsString("Davi");
        for (const char* p : {"sal", "azeite"}) {
            detail.append();
            detail.fieldByName("PRODUTO").setAsString(p);
            detail.post();
        }
        master.fieldByName("ID").setAsInteger(4); // the key, set as the record is saved
        master.post();
        // After the master's post, both items are still in the detail, and its parameter follows
        // the new key, 4.
        QCOMPARE(detail.recordCount(), 2);
        QCOMPARE(detail.paramByName("ID").asInteger(), 4);
        // Items appended before the key existed are given the master's ID explicitly before they
        // are saved.
        for (detail.first(); !detail.eof(); detail.next()) {
            detail.edit();
            detail.fieldByName("ID_PED").setAsInteger(master.fieldByName("ID").asInteger());
            detail.post();
        }
        // Master and detail are written in one transaction, the master first. Their logs are
        // cleared only after commit, so a failure before that would leave both pending.
        m_db->startTransaction();
        master.applyUpdates();
        detail.applyUpdates();
        m_db->commit();
        master.commitUpdates();
        detail.commitUpdates();
        QCOMPARE(
            m_tdb.value("SELECT string_agg(produto, ',' ORDER BY produto) FROM t_ped_item WHERE id_ped = 4"),
            QString("azeite,sal"));
    }

    // The price is changed, then the same current record, 1, is deleted, and the result is applied
    // inside a transaction. Rollback undoes the writes. The log survives because commitUpdates was
    // never called, so the save can be retried.
    void rollbackAfterApplyLeavesTheTableAsItWas() {
        auto q = products();
        m_db->startTransaction();
        q->edit();
        q->fieldByName("PRECO").setAsFloat(99);
        q->post();
        q->deleteRecord();
        q->applyUpdates();
        QCOMPARE(m_db->inTransaction(), true);
        m_db->rollback();
        QCOMPARE(table(), QString("1:um:1.00 2:dois:2.00 3:tres:-"));
        QVERIFY(q->updatesPending());
    }

    // A failing query and a duplicate-key insert each fail on their own without ending the
    // transaction. The insert of 7 made before them and the insert of 8 made after them are both
    // committed.
    void failedStatementInsideATransactionUndoesOnlyItself() {
        m_db->startTransaction();
        m_db->execute("INSERT INTO t_prod VALUES (7, 'sete', 7)");
        Query bad(*m_db);
        bad.setSQL("SELECT 1 / 0 AS x FROM dual");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, bad.open());
        QVERIFY_THROWS_EXCEPTION(DatabaseError, m_db->execute("INSERT INTO t_prod VALUES (7, 'de novo', 7)"));
        QVERIFY(m_db->inTransaction());
        m_db->execute("INSERT INTO t_prod VALUES (8, 'oito', 8)");
        m_db->commit();
        QCOMPARE(table(), QString("1:um:1.00 2:dois:2.00 3:tres:- 7:sete:7.00 8:oito:8.00"));
    }

    // A second startTransaction is refused while one is open. After rollback there is no
    // transaction, so commit is refused as well.
    void transactionsDoNotNest() {
        m_db->startTransaction();
        QVERIFY_THROWS_EXCEPTION(DatabaseError, m_db->startTransaction());
        m_db->rollback();
        QVERIFY(!m_db->inTransaction());
        QVERIFY_THROWS_EXCEPTION(DatabaseError, m_db->commit());
    }

    // The modify, insert and delete statements are SQL comments only, so saving sends nothing to
    // the server. The appended record stays in the cache after applyUpdates and commitUpdates.
    void placeholderStatementsKeepRowsInTheCache() {
        UpdateSQL placeholders("/* inserido para permitir alterar */", "/* inserido para permitir inserir */",
                               "/* inserido para permitir excluir */");
        Query q(*m_db);
        q.setSQL("select rpad(' ',2) conector, rpad(' ',30) campo from dual where 1 = 0");
        q.setCachedUpdates(true);
        q.setUpdateObject(&placeholders);
        q.open();
        // The query returns no rows (1 = 0), yet its fields still exist; CONECTOR reports size 0.
        QCOMPARE(q.fieldByName("CONECTOR").size(), 0);
        q.append();
        q.fieldByName("CAMPO").setAsString("NOME");
        q.post();
        q.applyUpdates();
        q.commitUpdates();
        QCOMPARE(q.recordCount(), 1);
    }

    // Only a modify statement is given. Saving a delete must fail with a message naming the
    // deletion, rather than silently skipping it.
    void missingStatementIsAClearError() {
        UpdateSQL onlyModify("UPDATE t_prod SET nome = :NOME WHERE id = :OLD_ID", "", "");
        auto q = products();
        q->setUpdateObject(&onlyModify);
        q->deleteRecord();
        try {
            q->applyUpdates();
            QFAIL("no error");
        } catch (const DatabaseError& e) {
            QVERIFY(e.message().contains("exclusão"));
        }
    }

    // refreshRecord rereads the current record by its ID column from the server, replacing the
    // local, pending change and staying on record 1. When the row is gone it returns false and
    // keeps the values last shown.
    void refreshRecordShowsTheServerRowWithoutPendingChange() {
        auto q = products();
        q->edit();
        q->fieldByName("NOME").setAsString("local");
        q->post();
        m_tdb.exec("UPDATE t_prod SET nome = 'servidor', preco = 10 WHERE id = 1");
        QVERIFY(q->refreshRecord("ID"));
        QCOMPARE(q->fieldByName("NOME").asString(), QString("servidor"));
        QCOMPARE(q->fieldByName("PRECO").asFloat(), 10.0);
        QVERIFY(!q->updatesPending());
        QCOMPARE(q->recNo(), 1);
        m_tdb.exec("DELETE FROM t_prod WHERE id = 1");
        QVERIFY(!q->refreshRecord("ID"));
        QCOMPARE(q->fieldByName("NOME").asString(), QString("servidor"));
    }

    // Without cached updates, post writes through m_upd at once, so nothing is left pending.
    void postWithoutCacheWritesAtOnce() {
        Query q(*m_db);
        q.setSQL("SELECT id, nome, preco FROM t_prod ORDER BY id");
        q.setUpdateObject(&m_upd);
        q.open();
        q.edit();
        q.fieldByName("NOME").setAsString("direto");
        q.post();
        QVERIFY(!q.updatesPending());
        QCOMPARE(table(), QString("1:direto:1.00 2:dois:2.00 3:tres:-"));
    }

    // `opens` counts detail opens: the first open plus two master moves gives 3. last lands on the
    // record already current and does not reopen. first with controls disabled does not reopen
    // either. Enabling the controls reopens the detail once on the new master record, giving 4.
    void detailFollowsTheMaster() {
        Query master(*m_db);
        master.setSQL("SELECT id, cliente FROM t_ped ORDER BY id");
        Query detail(*m_db);
        detail.setSQL("SELECT produto FROM t_ped_item WHERE id_ped = :ID ORDER BY produto");
        detail.setMasterSource(&master);
        int opens = 0;
        detail.afterOpen = [&](DataSet&) { ++opens; };
        master.open();
        detail.open();
        auto products = [&] {
            QStringList p;
            for (detail.first(); !detail.eof(); detail.next())
                p << detail.fieldByName("PRODUTO").asString();
            return p.join(',');
        };
        QCOMPARE(products(), QString("arroz,feijão"));
        master.next();
        QCOMPARE(products(), QString("café"));
        master.next();
        QCOMPARE(products(), QString());
        QCOMPARE(opens, 3);
        master.last(); // same record: the detail stays as it is
        QCOMPARE(opens, 3);
        master.disableControls();
        master.first();
        QCOMPARE(opens, 3);
        master.enableControls();
        QCOMPARE(products(), QString("arroz,feijão"));
        QCOMPARE(opens, 4);
    }

    // The blob holds each byte value 0 to 255 once. The empty string given for nota is stored as
    // NULL.
    void blobRoundTripAndEmptyTextAsNull() {
        QByteArray bytes;
        for (int i = 0; i < 256; ++i)
            bytes.append(char(i));
        Query ins(*m_db);
        ins.setSQL("INSERT INTO t_arquivo (id, conteudo, nota) VALUES (:id, :conteudo, :nota)");
        ins.paramByName("id").setAsInteger(1);
        ins.paramByName("conteudo").setAsBlob(bytes);
        ins.paramByName("nota").setAsString("");
        ins.execSQL();
        QCOMPARE(m_tdb.value("SELECT count(*) FROM t_arquivo WHERE nota IS NULL"), QString("1"));

        UpdateSQL upd("UPDATE t_arquivo SET conteudo = :CONTEUDO, nota = :NOTA WHERE id = :OLD_ID", "", "");
        Query q(*m_db);
        q.setSQL("SELECT id, conteudo, nota FROM t_arquivo");
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        q.open();
        QCOMPARE(q.fieldByName("CONTEUDO").dataType(), FieldType::Blob);
        QCOMPARE(q.fieldByName("CONTEUDO").asBytes(), bytes);
        q.edit();
        // Entering edit does not mark the blob as modified; only setting new bytes does.
        QVERIFY(!q.fieldByName("CONTEUDO").isModified());
        QByteArray reversed = bytes;
        std::reverse(reversed.begin(), reversed.end());
        q.fieldByName("CONTEUDO").setAsBytes(reversed);
        QVERIFY(q.fieldByName("CONTEUDO").isModified());
        q.fieldByName("NOTA").setAsString("x");
        q.post();
        q.applyUpdates();
        q.commitUpdates();
        q.close();
        q.open();
        QCOMPARE(q.fieldByName("CONTEUDO").asBytes(), reversed);
        // The reversed blob starts with bytes 255 and 254, so its first two bytes in hex read
        // "fffe", confirming the write reached the server.
        QCOMPARE(m_tdb.value("SELECT encode(substr(conteudo, 1, 2), 'hex') FROM t_arquivo"), QString("fffe"));
    }
};

// QTEST_GUILESS_MAIN runs without a widget application; these tests use only datasets and the
// database.
QTEST_GUILESS_MAIN(TestCachedUpdates)
#include "tst_cachedupdates.moc"
