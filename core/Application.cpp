#include "Application.h"

#include <QApplication>

namespace brexa::core {

namespace {
QObject* g_owner = nullptr;
QApplication* g_ownApplication = nullptr;
} // namespace

bool Application::ensureQApplication() {
    if (QCoreApplication::instance()) return true;
    // argc and argv must outlive the application object.
    static int argc = 1;
    static char name[] = "notasentrada";
    static char* argv[] = {name, nullptr};
    g_ownApplication = new QApplication(argc, argv);
    return true;
}

QObject* Application::owner() {
    if (!g_owner) {
        g_owner = new QObject;
        g_owner->setObjectName(QStringLiteral("Application"));
    }
    return g_owner;
}

void Application::release() {
    // Widgets cannot outlive the Qt application; when the host already destroyed it, the
    // process is ending and the memory goes with it.
    if (QCoreApplication::instance()) {
        delete g_owner;
        g_owner = nullptr;
    }
    delete g_ownApplication;
    g_ownApplication = nullptr;
}

} // namespace brexa::core
