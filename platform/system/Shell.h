#pragma once
// Opening a file in its associated program and printing it, behind one replaceable service so
// tests can record the calls instead of starting programs.
#include <QString>

#include <memory>

namespace brexa {

class ShellService {
public:
    virtual ~ShellService() = default;
    // Opens the file with the desktop's associated program; false when it could not be started.
    virtual bool open(const QString& path) = 0;
    // Sends the file to the default printer; false when it could not be started.
    virtual bool print(const QString& path) = 0;
};

// The desktop's own programs: xdg-open to open, CUPS lp to print. The programs are started with
// the path as one argument, never through a shell command line.
class DesktopShellService : public ShellService {
public:
    explicit DesktopShellService(QString openProgram = QStringLiteral("xdg-open"),
                                 QString printProgram = QStringLiteral("lp"));
    bool open(const QString& path) override;
    bool print(const QString& path) override;

private:
    QString m_openProgram;
    QString m_printProgram;
};

// The service in use: the installed one, else the desktop's.
ShellService& shellService();
// Installs a service (nullptr goes back to the desktop's) and returns the one it replaces.
std::shared_ptr<ShellService> setShellService(std::shared_ptr<ShellService> service);

} // namespace brexa
