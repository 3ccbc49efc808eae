// Opening and printing through the shell service, the workstation's name, folders and libraries.
#include "system/Shell.h"
#include "system/SystemRoutines.h"

#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace brexa;

namespace {

class RecordingShell : public ShellService {
public:
    QStringList calls;
    bool open(const QString& path) override {
        calls.append(u"open "_qs + path);
        return true;
    }
    bool print(const QString& path) override {
        calls.append(u"print "_qs + path);
        return true;
    }
};

} // namespace

class TstSystemRoutines : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_shell = std::make_shared<RecordingShell>();
        m_anterior = setShellService(m_shell);
    }
    void cleanup() {
        setShellService(m_anterior);
        qunsetenv("ClientName");
    }

    void abreEImprimeArquivo_data();
    void abreEImprimeArquivo();
    void desktopShellPassesThePathAsOneArgument();

    void nomeMaquinaCliente_data();
    void nomeMaquinaCliente();

    void pastas();
    void dllCarregavel_data();
    void dllCarregavel();
    void instalaPDFSplitMergeDoesNothing();

private:
    std::shared_ptr<RecordingShell> m_shell;
    std::shared_ptr<ShellService> m_anterior;
    QTemporaryDir m_dir;
};

void TstSystemRoutines::abreEImprimeArquivo_data() {
    QTest::addColumn<bool>("imprime");
    QTest::addColumn<bool>("existe");
    QTest::newRow("open an existing file") << false << true;
    QTest::newRow("open a missing file") << false << false;
    QTest::newRow("print an existing file") << true << true;
    QTest::newRow("print a missing file") << true << false;
}

void TstSystemRoutines::abreEImprimeArquivo() {
    QFETCH(bool, imprime);
    QFETCH(bool, existe);
    const QString arquivo = m_dir.filePath(u"boleto 001.pdf"_qs);
    QFile::remove(arquivo);
    if (existe) {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(imprime ? ImprimeArquivo(arquivo) : AbreArquivo(arquivo), existe);
    const QStringList esperado =
        existe ? QStringList{(imprime ? u"print "_qs : u"open "_qs) + arquivo} : QStringList{};
    QCOMPARE(m_shell->calls, esperado);
}

void TstSystemRoutines::desktopShellPassesThePathAsOneArgument() {
    // A stand-in program that writes each argument it gets on a line of its own.
    const QString registro = m_dir.filePath(u"args.txt"_qs);
    const QString programa = m_dir.filePath(u"registra.sh"_qs);
    {
        QFile f(programa);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.tmp'\nmv '%1.tmp' '%1'\n")
                    .arg(registro)
                    .toUtf8());
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    const QString arquivo = m_dir.filePath(u"nota $(touch pwned); echo x.pdf"_qs);
    DesktopShellService shell(programa, programa);
    QVERIFY(shell.open(arquivo));
    QTRY_VERIFY(QFile::exists(registro));
    QFile f(registro);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()), arquivo + u'\n');
    QVERIFY(!QFile::exists(m_dir.filePath(u"pwned"_qs)));
}

void TstSystemRoutines::nomeMaquinaCliente_data() {
    const QString computador = QSysInfo::machineHostName().left(15).toUpper();
    QTest::addColumn<bool>("definida");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("remote client name") << true << "estacao07"
                                        << "ESTACAO07";
    QTest::newRow("surrounding blanks kept") << true << "  caixa  "
                                             << "  CAIXA  ";
    QTest::newRow("not set") << false << "" << computador;
    QTest::newRow("blank") << true << "   " << computador;
    QTest::newRow("console session") << true << "Console" << computador;
    QTest::newRow("font name instead of a client") << true << "MS Sans Serif" << computador;
    QTest::newRow("shorter than four") << true << "abc" << computador;
    QTest::newRow("question mark") << true << "est?cao" << computador;
    QTest::newRow("y with diaeresis") << true << u"estÿcao"_qs << computador;
}

void TstSystemRoutines::nomeMaquinaCliente() {
    QFETCH(bool, definida);
    QFETCH(QString, valor);
    QFETCH(QString, esperado);
    if (definida) qputenv("ClientName", valor.toUtf8());
    QCOMPARE(NomeMaquinaCliente(), esperado);
}

void TstSystemRoutines::pastas() {
    QCOMPARE(PastaEspecial(0x0005), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QCOMPARE(PastaEspecial(0x0028), QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
    QCOMPARE(PastaEspecial(0x0023), PastaDadosComuns());
    QVERIFY(!PastaDadosComuns().isEmpty());
    QCOMPARE(PastaEspecial(0x7777), QString());
    QCOMPARE(PastaTemporaria(), QDir::tempPath());
}

void TstSystemRoutines::dllCarregavel_data() {
    QTest::addColumn<QString>("dll");
    QTest::addColumn<bool>("carrega");
    QTest::newRow("system library") << "libz.so.1" << true;
    QTest::newRow("missing file") << "/nao/existe/libnada.so" << false;
    QTest::newRow("not a library") << "/etc/hostname" << false;
}

void TstSystemRoutines::dllCarregavel() {
    QFETCH(QString, dll);
    QFETCH(bool, carrega);
    QCOMPARE(DLLCarregavel(dll), carrega);
}

void TstSystemRoutines::instalaPDFSplitMergeDoesNothing() {
    const QStringList antes = QDir(PastaDadosComuns()).entryList();
    QVERIFY(InstalaPDFSplitMerge(true));
    QCOMPARE(QDir(PastaDadosComuns()).entryList(), antes);
    QVERIFY(m_shell->calls.isEmpty());
}

QTEST_GUILESS_MAIN(TstSystemRoutines)
#include "tst_systemroutines.moc"
