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
#include <QSettings>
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

    // Only the view is the clerks': the base tables behind a session's own rows and the server
    // clock's shift are out of their reach, whatever role the session has enabled.
    void clerkCannotReachAroundTheViews_data() {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("sql");
        const QStringList roles{"", "brexa_user"};
        const QStringList statements{
            "select c_value from brexa.brexa_session_data where name = '*BDE*PASSWORD'",
            "insert into brexa.brexa_session_data (session_key, name, c_value) values ('1@1', '*BDE*SERVER "
            "NAME', "
            "'outro')",
            "update brexa.brexa_session_data set c_value = 'outro'",
            "delete from brexa.brexa_session_data",
            "select caracter from brexa.clausula_in_data",
            "insert into brexa.clausula_in_data (session_key, chave, numero) values ('1@1', 1, 1)",
            "update brexa.relogio_servidor set ajuste = interval '1 day'",
            "insert into brexa.relogio_servidor (ajuste) values (interval '1 day')",
            "delete from brexa.relogio_servidor",
        };
        for (const QString& role : roles)
            for (const QString& sql : statements)
                QTest::newRow(qPrintable((role.isEmpty() ? "login: " : "role " + role + ": ") + sql.left(60)))
                    << role << sql;
    }
    void clerkCannotReachAroundTheViews() {
        QFETCH(QString, role);
        QFETCH(QString, sql);
        m_db->exec("insert into brexa.relogio_servidor (ajuste) values (interval '0')");
        PGconn* clerk = m_db->connect("operador2");
        if (!role.isEmpty()) execOn(clerk, "set role " + role);
        PGresult* r = PQexec(clerk, sql.toUtf8().constData());
        const QString state = QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        PQclear(r);
        // The views and the clock still work for the clerk.
        execOn(clerk, "insert into brexa.brexa_session (name, c_value, n_value) values ('*BDE*X', 'v', 1)");
        QCOMPARE(queryValue(clerk, "select c_value from brexa.brexa_session"), QString("v"));
        QCOMPARE(queryValue(clerk, "select brexa.sysdate() is not null"), QString("t"));
        PQfinish(clerk);
        m_db->exec("delete from brexa.relogio_servidor");
        QCOMPARE(state, QString("42501"));
    }

    // The clock's owner sets the shift; every session reads it.
    void ownerShiftsTheClock() {
        PGconn* owner = m_db->connect("postgres");
        execOn(owner, "set role brexa");
        execOn(owner, "insert into brexa.relogio_servidor (fixo) values ('2018-11-04 12:00:00')");
        QCOMPARE(queryValue(m_conn, "select brexa.sysdate()"), QString("2018-11-04 12:00:00"));
        execOn(owner, "delete from brexa.relogio_servidor");
        PQfinish(owner);
    }

    // The rows a session kept under its key go when a later write finds the session ended.
    void rowsOfEndedSessionsAreRemoved() {
        PGconn* ended = m_db->connect("operador2");
        const QString pid = queryValue(ended, "select pg_backend_pid()");
        execOn(ended,
               "insert into brexa.brexa_session (name, c_value, n_value) values ('*BDE*PASSWORD', 's', 1)");
        execOn(ended, "insert into brexa.clausula_in (chave, numero) values (1, 1)");
        PQfinish(ended);
        QTRY_COMPARE(m_db->value("select count(*) from pg_stat_activity where pid = " + pid), QString("0"));
        PGconn* live = m_db->connect("operador2");
        execOn(live,
               "insert into brexa.brexa_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '1', 1)");
        execOn(live, "insert into brexa.clausula_in (chave, numero) values (2, 2)");
        QCOMPARE(m_db->value("select string_agg(name, ',') from brexa.brexa_session_data"),
                 QString("*BDE*LANGUAGE"));
        QCOMPARE(m_db->value("select string_agg(chave::text, ',') from brexa.clausula_in_data"),
                 QString("2"));
        PQfinish(live);
    }

    void languageInstallsItsTranslation() {
        writeMailbox(m_conn, {{"*BDE*LANGUAGE", "2", 1}});
        core::DBSync(m_conn);
        QCOMPARE(QObject::tr("Atenção"), QString("Atención"));
        writeMailbox(m_conn, {{"*BDE*LANGUAGE", "1", 1}});
        core::DBSync(m_conn);
        QCOMPARE(QObject::tr("Atenção"), QString("Atenção"));
    }

    // Message boxes speak the host's language: caption and buttons.
    void messageBoxesFollowTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("Portuguese") << "1" << QStringList{"Atenção", "Erro", "Informação", "Confirmação"}
                                    << QStringList{"Sim", "Não", "OK", "Cancelar"};
        QTest::newRow("Spanish") << "2" << QStringList{"Atención", "Error", "Información", "Confirmación"}
                                 << QStringList{"Sí", "No", "Aceptar", "Cancelar"};
        QTest::newRow("English") << "3" << QStringList{"Warning", "Error", "Information", "Confirmation"}
                                 << QStringList{"Yes", "No", "OK", "Cancel"};
    }
    void messageBoxesFollowTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, buttons);
        writeMailbox(m_conn, {{"*BDE*LANGUAGE", language, 1}});
        core::DBSync(m_conn);
        auto messages = std::make_shared<RecordingMessageService>();
        {
            ScopedMessageService scope(messages);
            for (const MsgDlgType type :
                 {MsgDlgType::Warning, MsgDlgType::Error, MsgDlgType::Information, MsgDlgType::Confirmation})
                MessageDlg("texto", type, MsgDlgBtn::OK);
        }
        QStringList shown;
        for (const auto& record : messages->records())
            shown << record.caption;
        QStringList labels;
        for (const MsgDlgBtn b : {MsgDlgBtn::Yes, MsgDlgBtn::No, MsgDlgBtn::OK, MsgDlgBtn::Cancel})
            labels << buttonText(b);
        writeMailbox(m_conn, {{"*BDE*LANGUAGE", "1", 1}});
        core::DBSync(m_conn);
        QCOMPARE(shown, captions);
        QCOMPARE(labels, buttons);
    }

    void setEmpresaChangesTheSessionsCompany() {
        core::DBSync(m_conn);
        core::DataModule_Library->SetEmpresa(9999);
        QCOMPARE(queryValue(m_conn, "select pkg_brexa.get_empresa()"), QString("9999"));
        core::DataModule_Library->SetEmpresa(1);
        QCOMPARE(queryValue(m_conn, "select pkg_brexa.get_empresa()"), QString("1"));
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

    // A key the encoder cannot work with is refused when it is read, with a clear message; the
    // module still loads and the encoder says it has no key.
    void encoderKeyAboveLatin1IsRefused_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("character");
        QTest::newRow("euro sign") << "CHAVE € DA INSTALACAO"
                                   << "'€' (U+20AC)";
        QTest::newRow("letter outside Latin-1") << "chave ŵ"
                                                << "'ŵ' (U+0175)";
        QTest::newRow("emoji") << "chave \U0001F511"
                               << "'\U0001F511' (U+1F511)";
    }
    void encoderKeyAboveLatin1IsRefused() {
        QFETCH(QString, key);
        QFETCH(QString, character);
        QTemporaryDir dir;
        QSettings ini(dir.filePath("notasentrada.ini"), QSettings::IniFormat);
        ini.setValue("Codificacao/Chave", key);
        ini.sync();
        auto messages = std::make_shared<RecordingMessageService>();
        ScopedMessageService scope(messages);
        DefineChaveFixaCodificaTexto("CHAVE ANTERIOR");
        core::TDataModule_Library::setHostFolderForTests(dir.path());
        {
            core::TDataModule_Library dm;
            QCOMPARE(messages->records().size(), 1);
            QCOMPARE(messages->records().first().type, MsgDlgType::Warning);
            const QString text = messages->texts().first();
            QVERIFY2(text.startsWith("A chave de codificação da instalação contém o caractere"),
                     qPrintable(text));
            QVERIFY2(text.contains(character), qPrintable(text));
            QVERIFY2(text.contains("[Codificacao] Chave"), qPrintable(text));
            QCOMPARE(ChaveFixaCodificaTexto(), QString());
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, CodificaTexto("E", "texto", ""));
        }
        core::TDataModule_Library::setHostFolderForTests({});
    }

    // The session window is built whole or not at all: a failed query leaves no window behind.
    void sessionWindowLeavesNothingWhenItsQueryFails() {
        core::DBSync(m_conn);
        const qsizetype before = QApplication::topLevelWidgets().size();
        m_db->exec("revoke execute on function brexa.sysdate() from public, brexa_user");
        for (int i = 0; i < 3; ++i)
            QVERIFY_THROWS_EXCEPTION(std::exception, core::Ex_F_NotasEntrada(false));
        m_db->exec("grant execute on function brexa.sysdate() to public");
        QCOMPARE(QApplication::topLevelWidgets().size(), before);
        QVERIFY(!core::F_NotasEntrada || !core::F_NotasEntrada->isVisible());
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
        m_db->exec("delete from brexa.relogio_servidor");
        m_db->exec("insert into brexa.relogio_servidor (fixo) values ('2026-12-17 10:00:00')");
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
        m_db->exec("delete from brexa.relogio_servidor");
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
