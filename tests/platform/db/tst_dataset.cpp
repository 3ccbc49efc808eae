// Dataset behaviour: events in order, states, the silent abort, navigation, in-memory,
// calculated and lookup fields.
#include "boundfixture.h"
#include "db/database.h"
#include "db/query.h"
#include "testdatabase.h"

#include <QtTest>

using namespace brexa::db;
using brexa::test::TestDatabase;

class TestDataSet : public QObject, BoundFixture {
    Q_OBJECT
    QStringList m_events;

    // Records every dataset and field event under its name.
    void watch(DataSet& ds) {
        auto rec = [this](const char* name) { return [this, name](DataSet&) { m_events << name; }; };
        ds.beforeOpen = rec("beforeOpen");
        ds.afterOpen = rec("afterOpen");
        ds.beforeClose = rec("beforeClose");
        ds.afterClose = rec("afterClose");
        ds.beforeInsert = rec("beforeInsert");
        ds.afterInsert = rec("afterInsert");
        ds.onNewRecord = rec("onNewRecord");
        ds.beforeEdit = rec("beforeEdit");
        ds.afterEdit = rec("afterEdit");
        ds.beforePost = rec("beforePost");
        ds.afterPost = rec("afterPost");
        ds.beforeCancel = rec("beforeCancel");
        ds.afterCancel = rec("afterCancel");
        ds.beforeDelete = rec("beforeDelete");
        ds.afterDelete = rec("afterDelete");
        ds.beforeScroll = rec("beforeScroll");
        ds.afterScroll = rec("afterScroll");
    }

    std::unique_ptr<Query> itemQuery() {
        auto q = std::make_unique<Query>(*m_db);
        q->setSQL("SELECT id, nome, preco FROM t_ev ORDER BY id");
        q->setCachedUpdates(true);
        return q;
    }

private slots:
    void initTestCase() {
        bindAfter("CREATE TABLE public.t_ev (id integer PRIMARY KEY, nome varchar(20), preco numeric(10,2));"
                  "INSERT INTO public.t_ev VALUES (1, 'um', 1.00), (2, 'dois', 2.00), (3, 'tres', 3.00);"
                  "GRANT ALL ON public.t_ev TO brexa_user;");
    }
    void cleanupTestCase() { release(); }
    void init() { m_events.clear(); }

    void eventOrder_data() {
        QTest::addColumn<QString>("before"); // steps run before the events are recorded
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("expected");
        QTest::newRow("open") << "close"
                              << "open"
                              << "beforeOpen,afterOpen,afterScroll";
        QTest::newRow("close") << ""
                               << "close"
                               << "beforeClose,afterClose";
        QTest::newRow("insert") << ""
                                << "insert"
                                << "beforeInsert,beforeScroll,onNewRecord,afterInsert,afterScroll";
        QTest::newRow("append") << ""
                                << "append"
                                << "beforeInsert,beforeScroll,onNewRecord,afterInsert,afterScroll";
        QTest::newRow("edit") << ""
                              << "edit"
                              << "beforeEdit,afterEdit";
        QTest::newRow("set field") << "edit"
                                   << "set"
                                   << "validate,change";
        QTest::newRow("post edit") << "edit,set"
                                   << "post"
                                   << "beforePost,afterPost";
        QTest::newRow("post insert") << "insert,set"
                                     << "post"
                                     << "beforePost,afterPost";
        QTest::newRow("cancel edit") << "edit,set"
                                     << "cancel"
                                     << "beforeCancel,afterCancel";
        QTest::newRow("cancel insert") << "insert"
                                       << "cancel"
                                       << "beforeCancel,afterCancel";
        QTest::newRow("delete") << ""
                                << "delete"
                                << "beforeDelete,beforeScroll,afterDelete,afterScroll";
        QTest::newRow("delete while inserting") << "insert"
                                                << "delete"
                                                << "beforeCancel,afterCancel";
        QTest::newRow("next") << ""
                              << "next"
                              << "beforeScroll,afterScroll";
        QTest::newRow("next posts a changed edit") << "edit,set"
                                                   << "next"
                                                   << "beforePost,afterPost,beforeScroll,afterScroll";
        QTest::newRow("next cancels an unchanged edit")
            << "edit"
            << "next"
            << "beforeCancel,afterCancel,beforeScroll,afterScroll";
        QTest::newRow("next at the end") << "last"
                                         << "next"
                                         << "beforeScroll";
        QTest::newRow("locate found") << ""
                                      << "locate 3"
                                      << "beforeScroll,afterScroll";
        QTest::newRow("locate not found still warns of the scroll") << ""
                                                                    << "locate 9"
                                                                    << "beforeScroll";
        QTest::newRow("edit on empty dataset")
            << "empty"
            << "edit"
            << "beforeInsert,beforeScroll,onNewRecord,afterInsert,afterScroll";
    }
    void eventOrder() {
        QFETCH(QString, before);
        QFETCH(QString, action);
        QFETCH(QString, expected);
        auto q = itemQuery();
        q->open();
        watch(*q);
        Field& nome = q->fieldByName("NOME");
        nome.onValidate = [this](Field&) { m_events << "validate"; };
        nome.onChange = [this](Field&) { m_events << "change"; };
        auto run = [&](const QString& step) {
            if (step == "open")
                q->open();
            else if (step == "close")
                q->close();
            else if (step == "insert")
                q->insert();
            else if (step == "append")
                q->append();
            else if (step == "edit")
                q->edit();
            else if (step == "set")
                nome.setAsString("novo");
            else if (step == "post")
                q->post();
            else if (step == "cancel")
                q->cancel();
            else if (step == "delete")
                q->deleteRecord();
            else if (step == "next")
                q->next();
            else if (step == "last")
                q->last();
            else if (step.startsWith("locate "))
                q->locate("ID", step.mid(7).toInt());
            else if (step == "empty") {
                while (!q->isEmpty())
                    q->deleteRecord();
            } else
                QFAIL(qPrintable("unknown step " + step));
        };
        for (const QString& s : before.split(',', Qt::SkipEmptyParts))
            run(s);
        m_events.clear();
        run(action);
        QCOMPARE(m_events.join(','), expected);
    }

    void silentAbortInBeforePostKeepsTheEdit() {
        auto q = itemQuery();
        q->open();
        q->beforePost = [](DataSet& ds) {
            if (ds.fieldByName("NOME").asString() == "recusado") brexa::db::abort();
        };
        q->edit();
        q->fieldByName("NOME").setAsString("recusado");
        QVERIFY_THROWS_EXCEPTION(Abort, q->post());
        QCOMPARE(q->state(), DataSet::State::Edit);
        QCOMPARE(q->fieldByName("NOME").asString(), QString("recusado"));
        QVERIFY(!q->updatesPending());
        q->fieldByName("NOME").setAsString("aceito");
        q->post();
        QCOMPARE(q->state(), DataSet::State::Browse);
        QCOMPARE(q->fieldByName("NOME").asString(), QString("aceito"));
        QVERIFY(q->updatesPending());
    }

    void exceptionInBeforeInsertStopsTheInsert() {
        auto q = itemQuery();
        q->open();
        q->beforeInsert = [](DataSet&) { throw DatabaseError("não pode"); };
        QVERIFY_THROWS_EXCEPTION(DatabaseError, q->insert());
        QCOMPARE(q->state(), DataSet::State::Browse);
        QCOMPARE(q->recordCount(), 3);
    }

    void failedValidationKeepsTheOldValue() {
        auto q = itemQuery();
        q->open();
        Field& preco = q->fieldByName("PRECO");
        preco.onValidate = [](Field& f) {
            if (f.asFloat() < 0) throw DatabaseError("Preço negativo");
        };
        q->edit();
        QVERIFY_THROWS_EXCEPTION(DatabaseError, preco.setAsFloat(-5));
        QCOMPARE(preco.asFloat(), 1.0);
        QVERIFY(!preco.isModified());
    }

    void fieldsRefuseWritesOutsideEdit() {
        auto q = itemQuery();
        q->open();
        QVERIFY_THROWS_EXCEPTION(DatabaseError, q->fieldByName("NOME").setAsString("x"));
        q->close();
        q->setCachedUpdates(false); // a plain query without an update object is read-only
        q->open();
        QVERIFY_THROWS_EXCEPTION(DatabaseError, q->edit());
    }

    void navigationAndBookmarks() {
        auto q = itemQuery();
        q->open();
        QVERIFY(q->bof());
        QCOMPARE(q->recNo(), 1);
        q->last();
        QVERIFY(q->eof());
        QCOMPARE(q->fieldByName("ID").asInteger(), 3);
        q->prior();
        QCOMPARE(q->recNo(), 2);
        const Bookmark b = q->bookmark();
        q->first();
        q->gotoBookmark(b);
        QCOMPARE(q->fieldByName("ID").asInteger(), 2);
        QVERIFY(q->locate("nome", "TRES", DataSet::CaseInsensitive));
        QCOMPARE(q->fieldByName("ID").asInteger(), 3);
        QVERIFY(!q->locate("nome", "quatro"));
        QCOMPARE(q->fieldByName("ID").asInteger(), 3);
        QVERIFY(q->locate("ID;NOME", QVariantList{1, "um"}));
        QCOMPARE(q->recNo(), 1);
        QCOMPARE(q->lookup("ID", 2, "NOME").toString(), QString("dois"));
        QCOMPARE(q->recNo(), 1);
    }

    void insertPutsTheRecordBeforeTheCurrentOne() {
        auto q = itemQuery();
        q->open();
        q->next();
        q->insert();
        q->fieldByName("ID").setAsInteger(10);
        q->post();
        QCOMPARE(q->recNo(), 2);
        q->append();
        q->fieldByName("ID").setAsInteger(11);
        q->post();
        QCOMPARE(q->recNo(), 5);
        QStringList ids;
        for (q->first(); !q->eof(); q->next())
            ids << q->fieldByName("ID").asString();
        QCOMPARE(ids.join(','), QString("1,10,2,3,11"));
    }

    void oldAndNewValues() {
        auto q = itemQuery();
        q->open();
        q->edit();
        q->fieldByName("NOME").setAsString("alterado");
        QCOMPARE(q->fieldByName("NOME").oldValue().toString(), QString("um"));
        q->post();
        q->edit();
        q->fieldByName("NOME").setAsString("de novo");
        q->post();
        // The old value stays the one the server has until the changes are applied.
        QCOMPARE(q->fieldByName("NOME").oldValue().toString(), QString("um"));
        QCOMPARE(q->fieldByName("NOME").value().toString(), QString("de novo"));
    }

    void emptyTextIsNull() {
        auto q = itemQuery();
        q->open();
        q->edit();
        q->fieldByName("NOME").setAsString("");
        QVERIFY(q->fieldByName("NOME").isNull());
        q->fieldByName("NOME").setAsString(" ");
        QVERIFY(!q->fieldByName("NOME").isNull());
    }

    void inMemoryDataSetWithCalculatedAndLookupFields() {
        DataSet unidades;
        unidades.addField("SIGLA", FieldType::String, 3);
        unidades.addField("DESCRICAO", FieldType::String, 20);
        unidades.open();
        for (auto [s, d] : {std::pair{"UN", "Unidade"}, std::pair{"KG", "Quilograma"}}) {
            unidades.append();
            unidades.fieldByName("sigla").setAsString(s);
            unidades.fieldByName("descricao").setAsString(d);
            unidades.post();
        }
        DataSet itens;
        itens.addField("QTD", FieldType::Float);
        itens.addField("UNIDADE", FieldType::String, 3);
        itens.addCalculatedField("DOBRO", FieldType::Float);
        itens.addLookupField("NOME_UNIDADE", FieldType::String, &unidades, "UNIDADE", "SIGLA", "DESCRICAO",
                             20);
        itens.onCalcFields = [](DataSet& ds) {
            ds.fieldByName("DOBRO").setAsFloat(ds.fieldByName("QTD").asFloat() * 2);
        };
        itens.open();
        itens.append();
        itens.fieldByName("QTD").setAsFloat(1.5);
        itens.fieldByName("UNIDADE").setAsString("KG");
        QCOMPARE(itens.fieldByName("DOBRO").asFloat(), 3.0);
        itens.post();
        itens.append();
        itens.fieldByName("QTD").setAsFloat(4);
        itens.fieldByName("UNIDADE").setAsString("UN");
        itens.post();
        QCOMPARE(itens.fieldByName("NOME_UNIDADE").asString(), QString("Unidade"));
        QCOMPARE(itens.valueAt(0, itens.fieldByName("NOME_UNIDADE")).toString(), QString("Quilograma"));
        QCOMPARE(itens.valueAt(0, itens.fieldByName("DOBRO")).toDouble(), 3.0);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, itens.edit(), itens.fieldByName("DOBRO").setAsFloat(1));
        itens.setCachedUpdates(true);
        itens.deleteRecord();
        QVERIFY(itens.updatesPending());
        itens.applyUpdates(); // nowhere to write: nothing happens
        itens.cancelUpdates();
        QCOMPARE(itens.recordCount(), 2);
    }

    void disableControlsHoldsNotifications() {
        auto q = itemQuery();
        q->open();
        int heard = 0;
        connect(q.get(), &DataSet::dataEvent, this, [&](DataSet::Event, Field*) { ++heard; });
        q->disableControls();
        q->next();
        q->next();
        QCOMPARE(heard, 0);
        q->enableControls();
        QCOMPARE(heard, 1);
    }

    void displayAndEditTexts() {
        auto q = itemQuery();
        q->open();
        Field& preco = q->fieldByName("PRECO");
        preco.setDisplayFormat("###,###,##0.00");
        q->edit();
        preco.setEditText("1.234,5");
        QCOMPARE(preco.asFloat(), 1234.5);
        QCOMPARE(preco.displayText(), QString("1.234,50"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, preco.setEditText("1.5"));
        preco.setEditText("");
        QVERIFY(preco.isNull());
        q->cancel();
    }

    // A date shown as "mmm/yyyy" is still typed as a short date, so its edit text reads back.
    void dateEditTextIgnoresTheDisplayFormat_data() {
        QTest::addColumn<FieldType>("type");
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("edit");
        const QDateTime noon(QDate(2024, 3, 5), QTime(12, 30));
        QTest::newRow("date") << FieldType::Date << noon << "mar/2024"
                              << "05/03/2024";
        QTest::newRow("date-time") << FieldType::DateTime << noon << "mar/2024"
                                   << "05/03/2024 12:30:00";
    }
    void dateEditTextIgnoresTheDisplayFormat() {
        QFETCH(FieldType, type);
        QFETCH(QDateTime, value);
        QFETCH(QString, display);
        QFETCH(QString, edit);
        DataSet ds;
        Field& f = ds.addField("DATA", type);
        f.setDisplayFormat("mmm/yyyy");
        ds.open();
        ds.append();
        f.setValue(value);
        QCOMPARE(f.displayText(), display);
        QCOMPARE(f.editText(), edit);
        f.setEditText(f.editText());
        QCOMPARE(f.displayText(), display);
    }
};

QTEST_GUILESS_MAIN(TestDataSet)
#include "tst_dataset.moc"
