// brexa-demo: opens one of the module's roads that the incoming-invoice workspace does not reach,
// on the demo database, as the ERP's other programs would (they link the same units). Demo only:
// the module exports nothing new for it.
#include "DemoRoads.h"

#include "../hostsession.h"
#include "DataModule_Library.h"
#include "lifecycle/Library.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <map>
#include <string>

namespace brexa::demo {
namespace {
struct Entrada {
    QString descricao;
    Rota rota;
};
std::map<std::string, Entrada>& rotas() {
    static std::map<std::string, Entrada> r;
    return r;
}

void usage() {
    std::fprintf(stderr, "usage: brexa-demo <road> [--screenshot file] [arguments]\nroads:\n");
    for (const auto& [nome, e] : rotas()) std::fprintf(stderr, "  %-10s %s\n", nome.c_str(), qPrintable(e.descricao));
}

// Saves what the screen shows once a window of the road is up, and closes the road's windows.
void fotografaEFecha(const QString& arquivo, int tentativas = 150) {
    QWidget* visivel = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) visivel = w;
    if (!visivel && tentativas > 0) {
        QTimer::singleShot(200, qApp, [arquivo, tentativas] { fotografaEFecha(arquivo, tentativas - 1); });
        return;
    }
    if (visivel) {
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        if (visivel->grab().save(arquivo))
            std::printf("brexa-demo: screenshot saved to %s\n", qPrintable(QFileInfo(arquivo).absoluteFilePath()));
    }
    while (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        if (QApplication::activeModalWidget() == modal) break;
    }
    QApplication::closeAllWindows();
}
} // namespace

bool registraRota(const char* nome, const char* descricao, Rota rota) {
    rotas()[nome] = Entrada{QString::fromUtf8(descricao), std::move(rota)};
    return true;
}
} // namespace brexa::demo

int main(int argc, char** argv) {
    using namespace brexa;
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || !demo::rotas().count(args.first().toStdString())) {
        demo::usage();
        return 2;
    }
    const std::string nome = args.takeFirst().toStdString();
    QString tela;
    const int i = args.indexOf(QStringLiteral("--screenshot"));
    if (i >= 0 && i + 1 < args.size()) {
        tela = args.at(i + 1);
        args.remove(i, 2);
    }

    host::SessionOptions opt;
    PGconn* conn = nullptr;
    try {
        conn = host::openSession(opt);
        host::writeMailbox(conn, host::mailboxParameters(conn, opt));
    } catch (const std::exception& e) {
        if (conn) PQfinish(conn);
        std::fprintf(stderr, "brexa-demo: cannot open the session: %s\n", e.what());
        return 1;
    }
    if (!tela.isEmpty()) QTimer::singleShot(2500, &app, [tela] { demo::fotografaEFecha(tela); });

    int rc = 0;
    try {
        core::DBSync(conn);
        demo::Contexto c{core::DataModule_Library->Database1, args};
        rc = demo::rotas()[nome].rota(c);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brexa-demo: %s\n", e.what());
        rc = 1;
    }
    core::LibExit();
    PQfinish(conn);
    return rc;
}
