// brexa-host: the stand-in for the ERP's main program. It logs in, writes the session mailbox,
// loads the module, hands it the session (DBSync), opens the incoming-invoice workspace
// (Ex_F_NotasEntrada), then releases the module (LibExit) and unloads it.
#include "hostsession.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <dlfcn.h>

namespace {
using DBSyncFn = void (*)(void*, void*, void*);
using ExNotasEntradaFn = void (*)(void*, std::uintptr_t);
using LibExitFn = void (*)();

int fail(const QString& text) {
    std::fprintf(stderr, "brexa-host: %s\n", qPrintable(text));
    return 1;
}

// Qt's own options, which QApplication takes off the command line itself (the flag: the option
// takes the next argument as its value); the host leaves them to it.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"geometry", true},
    {"title", true},           {"icon", true},
    {"display", true},         {"name", true},
    {"visual", true},          {"session", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"testability", false},    {"widgetcount", false},
    {"sync", false},           {"nograb", false},
    {"dograb", false},
};

// The command line without Qt's own options, which are no mistake of the host's.
QStringList hostArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const QtOption* qt = nullptr;
        if (i > 0 && argument.startsWith('-')) {
            const QString name =
                argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1).section('=', 0, 0);
            for (const QtOption& o : kQtOptions)
                if (name == QLatin1String(o.name)) qt = &o;
        }
        if (!qt)
            arguments << argument;
        else if (qt->takesValue && !argument.contains('='))
            ++i;
    }
    return arguments;
}

// Saves what the screen shows (or, without a screen grab, the module's windows) and closes them.
bool algumaJanelaVisivel() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return true;
    return false;
}

void snapshotAndClose(const QString& file, int tentativas = 150) {
    // The timer can fire inside a loop the module runs while it is still opening (a busy
    // machine): wait for the workspace to show, or the modal workspace would never be closed.
    if (!algumaJanelaVisivel() && tentativas > 0) {
        QTimer::singleShot(200, qApp, [file, tentativas] { snapshotAndClose(file, tentativas - 1); });
        return;
    }
    QPixmap shot;
    if (QScreen* screen = QGuiApplication::primaryScreen()) shot = screen->grabWindow(0);
    if (shot.isNull() || shot.toImage().allGray()) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) {
                shot = w->grab();
                break;
            }
    }
    if (!file.isEmpty()) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (!shot.save(file)) std::fprintf(stderr, "brexa-host: could not save %s\n", qPrintable(file));
        else std::printf("brexa-host: screenshot saved to %s\n", qPrintable(QFileInfo(file).absoluteFilePath()));
    }
    QApplication::closeAllWindows();
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("brexa-host"));

    QCommandLineParser cl;
    cl.setApplicationDescription(QStringLiteral("Loads the incoming-invoice module on a database session."));
    const QCommandLineOption help = cl.addHelpOption();
    QCommandLineOption conninfo("conninfo", "libpq connection settings (default: the environment).",
                                "settings");
    QCommandLineOption server("server", "SERVER NAME handed to the module (default: the database name).",
                              "name");
    QCommandLineOption company("company", "DEFAULT COMPANY of the session.", "code", "1");
    QCommandLineOption language("language", "LANGUAGE: 1 Portuguese, 2 Spanish, 3 English.", "n", "1");
    QCommandLineOption modeless("modeless", "Open the workspace without waiting (modeless).");
    QCommandLineOption module("module", "Path of the module to load.", "file", BREXA_MODULE_PATH);
    QCommandLineOption screenshot("screenshot", "Save a screenshot of what the host shows, then close.",
                                  "file");
    QCommandLineOption delay("screenshot-after", "Milliseconds before the screenshot.", "ms", "2500");
    cl.addOptions({conninfo, server, company, language, modeless, module, screenshot, delay});

    // The command line is read before the windowing system is started, so help and a mistaken
    // option need no display; they are told by an application object that needs none.
    const QStringList arguments = hostArguments(argc, argv);
    if (!cl.parse(arguments) || cl.isSet(help) || cl.isSet(QStringLiteral("help-all"))) {
        QCoreApplication core(argc, argv);
        cl.process(arguments); // prints the help or the mistake and ends the program
        return 1;
    }

    QApplication app(argc, argv);

    brexa::host::SessionOptions opt;
    opt.conninfo = cl.value(conninfo);
    opt.serverName = cl.value(server);
    opt.defaultCompany = cl.value(company);
    opt.language = cl.value(language);

    PGconn* conn = nullptr;
    try {
        conn = brexa::host::openSession(opt);
        brexa::host::writeMailbox(conn, brexa::host::mailboxParameters(conn, opt));
    } catch (const std::exception& e) {
        if (conn) PQfinish(conn);
        return fail(QStringLiteral("cannot open the session: %1").arg(QString::fromUtf8(e.what()).trimmed()));
    }

    void* lib = dlopen(cl.value(module).toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        PQfinish(conn);
        return fail(QStringLiteral("cannot load the module: %1").arg(QString::fromLocal8Bit(dlerror())));
    }
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(lib, "DBSync"));
    auto exNotas = reinterpret_cast<ExNotasEntradaFn>(dlsym(lib, "Ex_F_NotasEntrada"));
    auto libExit = reinterpret_cast<LibExitFn>(dlsym(lib, "LibExit"));
    if (!dbSync || !exNotas || !libExit) {
        dlclose(lib);
        PQfinish(conn);
        return fail(QStringLiteral("the module lacks one of DBSync, Ex_F_NotasEntrada, LibExit"));
    }

    if (cl.isSet(screenshot)) {
        const QString file = cl.value(screenshot);
        QTimer::singleShot(cl.value(delay).toInt(), &app, [file] { snapshotAndClose(file); });
    }

    int rc = 0;
    // The module's errors reach the host as exceptions, as the ERP's main program expects.
    try {
        dbSync(nullptr, conn, nullptr);
        const bool modal = !cl.isSet(modeless);
        exNotas(nullptr, modal ? 1 : 0);
        if (!modal && !QApplication::topLevelWidgets().isEmpty()) rc = app.exec();
    } catch (const std::exception& e) {
        rc = fail(QString::fromUtf8(e.what()));
    }

    libExit();
    dlclose(lib);
    PQfinish(conn);
    return rc;
}
