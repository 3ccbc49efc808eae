#include "system/Shell.h"

#include <QFileInfo>
#include <QProcess>

namespace brexa {

DesktopShellService::DesktopShellService(QString openProgram, QString printProgram)
    : m_openProgram(std::move(openProgram)), m_printProgram(std::move(printProgram)) {}

// An absolute path never starts with '-', so the programs cannot take it for an option.
bool DesktopShellService::open(const QString& path) {
    return QProcess::startDetached(m_openProgram, {QFileInfo(path).absoluteFilePath()});
}

bool DesktopShellService::print(const QString& path) {
    return QProcess::startDetached(m_printProgram, {QFileInfo(path).absoluteFilePath()});
}

namespace {

std::shared_ptr<ShellService>& instalado() {
    static std::shared_ptr<ShellService> servico;
    return servico;
}

} // namespace

ShellService& shellService() {
    if (!instalado()) instalado() = std::make_shared<DesktopShellService>();
    return *instalado();
}

std::shared_ptr<ShellService> setShellService(std::shared_ptr<ShellService> service) {
    std::shared_ptr<ShellService> anterior = std::move(instalado());
    instalado() = std::move(service);
    return anterior;
}

} // namespace brexa
