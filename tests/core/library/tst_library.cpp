// The host hand-over: mailbox, parameters, language, rebinding, clock check and release.
#include "DataModule_Library.h"
#include "Workspace.h"
#include "lifecycle/Library.h"
#include "text/TextoBrexa.h"

#include "db/query.h"
#include "dialogs/RecordingMessages.h"
#include "testdatabase.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace brexa;
using brexa::test::execOn;
using brexa::test::queryValue;

using MailRows = QList<std::tuple<QString, QString, int>>;
Q_DECLARE_METATYPE(MailRows)

namespace {
// A browser that records being shown instead of waiting for the user.
struct RecordingBrowser : QDialog {
    static inline int shown = 0;
    int exec() override {
        ++shown;
        return Accepted;
    }
};
} // namespace

class TstLibrary : public QObject {
    Q_OBJECT
    test::TestDatabase* m_db = nullptr;
    PGconn* m_conn = nullptr;

    void writeMailbox(PGconn* conn, const MailRows& rows) {
        for (const auto& [name, value, order] : rows)
            execOn(conn, QStringLiteral("insert into brexa.brexa_session (name, c_value, n_value) values "
                                        "('%1', '%2', %3)")
                             .arg(name, value)
                             .arg(order));
    }

private slots:
    void initTestCase() {
        m_db = new test::TestDatabase;
        m_conn = m_db->connect();
        core::Load();
        QVERIFY(core::DataModule_Library);
    }

    void cleanupTestCase() {
        core::LibExit();
        PQfinish(m_conn);
        delete m_db;
    }

    void mailboxBecomesParameters_data() {
        QTest::addColumn<MailRows>("rows");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<int>("language");
        QTest::newRow("ordered by n_value, Spanish")
            << MailRows{{"*BDE*LANGUAGE", "2", 2}, {"*BDE*DEFAULT COMPANY", "7", 1}}
            << QStringList{"DEFAULT COMPANY=7", "LANGUAGE=2"} << 2;
        QTest::newRow("English") << MailRows{{"*BDE*LANGUAGE", "3", 1}} << QStringList{"LANGUAGE=3"} << 3;
        QTest::newRow("language not a number")
            << MailRows{{"*BDE*LANGUAGE", "x", 1}} << QStringList{"LANGUAGE=x"} << 1;
        QTest::newRow("language out of range")
            << MailRows{{"*BDE*LANGUAGE", "9", 1}} << QStringList{"LANGUAGE=9"} << 1;
        QTest::newRow("*BDE* twice") << MailRows{{"*BDE*A*BDE*", "v", 1}} << QStringList{"A=v"} << 1;
        QTest::newRow("other rows are not the mailbox")
            << MailRows{{"OTHER", "1", 1}, {"*BDE*USER NAME", "OPERADOR", 2}}
            << QStringList{"USER NAME=OPERADOR"} << 1;
        QTest::newRow("empty mailbox") << MailRows{} << QStringList{} << 1;
    }

    void mailboxBecomesParameters() {
        QFETCH(MailRows, rows);
        QFETCH(QStringList, params);
        QFETCH(int, language);
        execOn(m_conn, "delete from brexa.brexa_session");
        writeMailbox(m_conn, rows);
        core::DBSync(m_conn);
        auto* dm = core::DataModule_Library;
        QCOMPARE(dm->Database1.params(), params);
        QCOMPARE(dm->siLangDispatcher_Main.activeLanguage(), language);
        QCOMPARE(dm->Database1.handle(), m_conn);
        QCOMPARE(queryValue(m_conn, "select count(*) from brexa.brexa_session where name like '*BDE*%'"),
                 QString("0"));
    }

    // A session reads and deletes only its own mailbox.
    void anotherSessionsMailboxIsLeftAlone() {
        PGconn* other = m_db->connect("operador2");
        writeMailbox(other, {{"*BDE*LANGUAGE", "3", 1}});
        writeMailbox(m_conn, {{"*BDE*LANGUAGE", "2", 1}});
        core::DBSync(m_conn);
        QCOMPARE(core::DataModule_Library->Database1.params(), QStringList{"LANGUAGE=2"});
        QCOMPARE(queryValue(other, "select c_value from brexa.brexa_session"), QString("3"));
        PQfinish(other);
    }

    // The deletion is the host's transaction's to keep or undo: no commit of the module's own.
    void noCommitOfItsOwn() {
        writeMailbox(m_conn, {{"*BDE*LANGUAGE", "2", 1}});
        execOn(m_conn, "begin");
        core::DBSync(m_conn);
        QCOMPARE(queryValue(m_conn, "select count(*) from brexa.brexa_session"), QString("0"));
        execOn(m_conn, "rollback");
        QCOMPARE(queryValue(m_conn, "select count(*) from brexa.brexa_session"), QString("1"));
        execOn(m_conn, "delete from brexa.brexa_session");
    }

    void languageInstallsItsTranslation() {
        writeMailbox(m_conn, {{"*BDE*LANGUAGE", "2", 1}});
        core::DBSync(m_conn);
        QCOMPARE(QObject::tr("Atenção"), QString("Atención"));
        writeMailbox(m_conn, {{"*BDE*LANGUAGE", "1", 1}});
        core::DBSync(m_conn);
        QCOMPARE(QObject::tr("Atenção"), QString("Atenção"));
    }

    void databaseErrorKeepsPreviousParameters() {
        writeMailbox(m_conn, {{"*BDE*DEFAULT COMPANY", "5", 1}});
        core::DBSync(m_conn);
        PGconn* broken = m_db->connect("operador2");
        execOn(broken, "set role none");
        m_db->exec("revoke select, insert, update, delete on brexa.brexa_session from brexa_user");
        QVERIFY_THROWS_EXCEPTION(std::exception, core::DBSync(broken));
        m_db->exec("grant select, insert, update, delete on brexa.brexa_session to brexa_user");
        QCOMPARE(core::DataModule_Library->Database1.params(), QStringList{"DEFAULT COMPANY=5"});
        PQfinish(broken);
        core::DBSync(m_conn);
    }

    void secondDBSyncClosesOpenDatasets() {
        PGconn* other = m_db->connect();
        core::DBSync(m_conn);
        db::Query q(core::DataModule_Library->Database1);
        q.setSQL("select 1 as um from dual");
        q.open();
        QVERIFY(q.active());
        core::DBSync(other);
        QVERIFY(!q.active());
        QCOMPARE(core::DataModule_Library->Database1.handle(), other);
        core::DBSync(m_conn);
        PQfinish(other);
    }

    void translationFileBesideTheHost_data() {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("second language chosen")
            << "[English]\nGroupByBox=Drag here\n[Portuguese]\nGroupByBox=Arraste "
               "aqui\n[Spanish]\nGroupByBox=Arrastre"
            << "Portuguese"
            << "Arraste aqui";
        QTest::newRow("one language: clamped to it") << "[Portuguese]\nGroupByBox=Arraste aqui\n"
                                                     << "Portuguese"
                                                     << "Arraste aqui";
    }

    void translationFileBesideTheHost() {
        QFETCH(QString, ini);
        QFETCH(QString, language);
        QFETCH(QString, text);
        QTemporaryDir dir;
        QFile f(dir.filePath("traducaodevexpress.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini.toUtf8());
        f.close();
        core::TDataModule_Library::setHostFolderForTests(dir.path());
        core::TDataModule_Library dm;
        core::TDataModule_Library::setHostFolderForTests({});
        QCOMPARE(dm.cxLocalizerLanguage, language);
        QCOMPARE(dm.cxLocalizer.value("GroupByBox"), text);
    }

    void encoderKeyComesFromTheInstallationSettings() {
        QTemporaryDir dir;
        QFile f(dir.filePath("notasentrada.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Codificacao]\nChave=CHAVE DA INSTALACAO\n");
        f.close();
        core::TDataModule_Library::setHostFolderForTests(dir.path());
        {
            core::TDataModule_Library dm;
            QCOMPARE(ChaveFixaCodificaTexto(), QString("CHAVE DA INSTALACAO"));
            const QString codificado = CodificaTexto("E", "chave de homologação", "");
            QCOMPARE(CodificaTexto("D", codificado, ""), QString("chave de homologação"));
            DefineChaveFixaCodificaTexto("OUTRA CHAVE");
            QVERIFY(CodificaTexto("D", codificado, "") != QString("chave de homologação"));
        }
        core::TDataModule_Library::setHostFolderForTests({});
    }

    void noTranslationFileIsNoError() {
        QTemporaryDir dir;
        core::TDataModule_Library::setHostFolderForTests(dir.path());
        core::TDataModule_Library dm;
        core::TDataModule_Library::setHostFolderForTests({});
        QVERIFY(dm.cxLocalizer.isEmpty());
    }

    void serverClockCheck_data() {
        QTest::addColumn<bool>("modal");
        QTest::addColumn<int>("serverAheadSecs");
        QTest::addColumn<bool>("browserShown");
        QTest::newRow("equal clocks") << true << 0 << true;
        QTest::newRow("exactly 3 h ahead") << true << 3 * 3600 << true;
        QTest::newRow("exactly 3 h behind") << true << -3 * 3600 << true;
        QTest::newRow("3 h 1 s ahead") << true << 3 * 3600 + 1 << false;
        QTest::newRow("3 h 1 s behind") << true << -3 * 3600 - 1 << false;
        QTest::newRow("modeless, 10 h ahead") << false << 10 * 3600 << true;
    }

    void serverClockCheck() {
        QFETCH(bool, modal);
        QFETCH(int, serverAheadSecs);
        QFETCH(bool, browserShown);
        core::DBSync(m_conn);
        const QDateTime server(QDate(2026, 12, 17), QTime(10, 0, 0));
        execOn(m_conn, "delete from brexa.relogio_servidor");
        execOn(m_conn, "insert into brexa.relogio_servidor (fixo) values ('2026-12-17 10:00:00')");
        core::setLocalClock([&] { return server.addSecs(-serverAheadSecs); });
        RecordingBrowser::shown = 0;
        core::setBrowserFactory([] { return new RecordingBrowser; });
        auto messages = std::make_shared<RecordingMessageService>();
        ScopedMessageService scope(messages);
        core::Ex_F_NotasEntrada(modal);
        if (modal) {
            QCOMPARE(RecordingBrowser::shown, browserShown ? 1 : 0);
            const QStringList expected =
                browserShown ? QStringList{}
                             : QStringList{"Data/hora do servidor é muito diferente do computador local."};
            QCOMPARE(messages->texts(), expected);
            if (!browserShown) QCOMPARE(messages->records().first().type, MsgDlgType::Warning);
            QVERIFY(!core::F_NotasEntrada);
        } else {
            QVERIFY(core::F_NotasEntrada);
            QVERIFY(core::F_NotasEntrada->isVisible());
            core::F_NotasEntrada->close();
        }
        core::setLocalClock({});
        core::setBrowserFactory({});
        execOn(m_conn, "delete from brexa.relogio_servidor");
    }

    // Closing a modeless browser only hides it; a later call puts a new one in F_NotasEntrada.
    void modelessBrowserStaysUntilTheApplicationGoes() {
        core::DBSync(m_conn);
        core::Ex_F_NotasEntrada(false);
        QPointer<QDialog> primeiro = core::F_NotasEntrada;
        QVERIFY(primeiro && primeiro->isVisible());
        primeiro->close();
        QVERIFY(primeiro);
        QVERIFY(!primeiro->isVisible());
        core::Ex_F_NotasEntrada(false);
        QVERIFY(core::F_NotasEntrada && core::F_NotasEntrada != primeiro);
        QVERIFY(primeiro);
        core::F_NotasEntrada->close();
    }

    // Without a registered browser the workspace shows the session as the module received it.
    void sessionWindowShowsTheSession() {
        execOn(m_conn, "call pkg_brexa.set_empresa(4)");
        writeMailbox(m_conn, {{"*BDE*SERVER NAME", "demo", 1}});
        core::DBSync(m_conn);
        core::Ex_F_NotasEntrada(false);
        QVERIFY(core::F_NotasEntrada);
        QCOMPARE(core::F_NotasEntrada->findChild<QLabel*>("lbEmpresa")->text(), QString("4"));
        QCOMPARE(core::F_NotasEntrada->findChild<QLabel*>("lbUsuario")->text(), QString("OPERADOR"));
        QCOMPARE(core::F_NotasEntrada->findChild<QLabel*>("lbServidor")->text(), QString("demo"));
        core::F_NotasEntrada->close();
    }

    // Without a bound handle the database connects by itself and sets the session up.
    void ownConnectionRoadSetsRoleAndCompany() {
        db::Database own(QStringLiteral("Own_Road"));
        own.setParams({"SERVER NAME=" + m_db->name(), "USER NAME=operador", "DEFAULT COMPANY=9"});
        own.setAfterConnect([](db::Database& d) { core::DataModule_Library->Database1AfterConnect(d); });
        own.open();
        QCOMPARE(queryValue(own.handle(), "select current_role"), QString("brexa_user"));
        QCOMPARE(queryValue(own.handle(), "select pkg_brexa.get_empresa()"), QString("9"));
        own.close();
    }

    void libExitTwiceFreesNothingTheSecondTime() {
        core::LibExit();
        QVERIFY(!core::DataModule_Library);
        core::LibExit();
        QVERIFY(!core::DataModule_Library);
        core::Load();
        QVERIFY(core::DataModule_Library);
    }
};

QTEST_MAIN(TstLibrary)
#include "tst_library.moc"
