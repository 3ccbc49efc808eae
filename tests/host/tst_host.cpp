// The module as the host sees it: its exported symbols and the host's whole road.
#include "testdatabase.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TstHost : public QObject {
    Q_OBJECT
    brexa::test::TestDatabase* m_db = nullptr;

private slots:
    void initTestCase() { m_db = new brexa::test::TestDatabase; }
    void cleanupTestCase() { delete m_db; }

    void exportsOnlyTheHostsCalls() {
        QProcess nm;
        nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                        QStringLiteral(BREXA_MODULE_PATH)});
        QVERIFY(nm.waitForFinished());
        QCOMPARE(nm.exitCode(), 0);
        QStringList symbols;
        for (const QString& line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split('\n')) {
            const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
            if (parts.size() == 3) symbols << parts[2];
        }
        symbols.sort();
        QCOMPARE(symbols, (QStringList{"DBSync", "Ex_F_NotasEntrada", "LibExit"}));
    }

    // The host logs in, writes its mailbox, loads the module and opens the workspace; the
    // screenshot shows the workspace and the mailbox is empty afterwards.
    void hostOpensTheWorkspace() {
        QTemporaryDir dir;
        const QString shot = dir.filePath("host.png");
        QProcess host;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        host.setProcessEnvironment(env);
        host.start(QStringLiteral(BREXA_HOST_PATH),
                   {"--conninfo", m_db->conninfo(), "--company", "3", "--language", "2", "--screenshot", shot,
                    "--screenshot-after", "500"});
        if (!host.waitForFinished(60000)) {
            // Say where it stood: what the host wrote before it stopped answering.
            host.kill();
            host.waitForFinished(5000);
            QFAIL(qPrintable(QStringLiteral("host did not finish; stderr: ") +
                             QString::fromLocal8Bit(host.readAllStandardError()) +
                             QStringLiteral(" stdout: ") + QString::fromLocal8Bit(host.readAllStandardOutput())));
        }
        QVERIFY2(host.exitCode() == 0, host.readAllStandardError().constData());
        QImage image(shot);
        QVERIFY(!image.isNull());
        QVERIFY(image.width() > 100 && image.height() > 50);
        QCOMPARE(m_db->value("select count(*) from brexa.brexa_session_data"), QString("0"));
    }

    void aHostWithoutQtLoadsTheModule() {
        QProcess host;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        host.setProcessEnvironment(env);
        host.start(QStringLiteral(BREXA_C_HOST_PATH), {QStringLiteral(BREXA_MODULE_PATH), m_db->conninfo()});
        QVERIFY(host.waitForFinished(60000));
        QVERIFY2(host.exitStatus() == QProcess::NormalExit && host.exitCode() == 0,
                 host.readAllStandardError().constData());
        QVERIFY(host.readAllStandardOutput().contains("mailbox rows left: 0"));
    }

    // The command line is read before the windowing system starts: on a machine without a
    // display the host still prints its help, or the mistake, and ends as a command does.
    void commandLineWithoutDisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString none;
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--conninfo <settings>" << none;
        QTest::newRow("help with Qt's options")
            << QStringList{"--help-all"} << 0 << "--screenshot <file>" << none;
        QTest::newRow("Qt's own option is left to Qt")
            << QStringList{"-platform", "offscreen", "-h"} << 0 << "--company <code>" << none;
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << none << "Unknown option 'bogus'";
        QTest::newRow("missing value")
            << QStringList{"--company"} << 1 << none << "Missing value after '--company'";
    }

    void commandLineWithoutDisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        QProcess host;
        host.setProcessEnvironment(env);
        host.start(QStringLiteral(BREXA_HOST_PATH), arguments);
        QVERIFY(host.waitForFinished(60000));
        const QString stdOut = QString::fromLocal8Bit(host.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(host.readAllStandardError());
        QVERIFY2(host.exitStatus() == QProcess::NormalExit, qPrintable(stdErr));
        QCOMPARE(host.exitCode(), exitCode);
        QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
        QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
    }

    void hostReportsAFailedLogin() {
        QProcess host;
        host.start(QStringLiteral(BREXA_HOST_PATH), {"--conninfo", m_db->conninfo("nobody_here")});
        QVERIFY(host.waitForFinished(60000));
        QCOMPARE(host.exitCode(), 1);
        QVERIFY(QString::fromLocal8Bit(host.readAllStandardError()).contains("cannot open the session"));
    }
};

QTEST_GUILESS_MAIN(TstHost)
#include "tst_host.moc"
