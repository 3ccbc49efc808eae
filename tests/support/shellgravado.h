#pragma once
// A recording stand-in for the desktop's shell: what the module asked to open or print, installed
// for one scope and the previous service put back when it ends (a failed check included).
#include "system/Shell.h"

#include <QStringList>

#include <memory>

class ShellGravadoTeste : public brexa::ShellService {
public:
    QStringList abertos;
    QStringList impressos;
    bool open(const QString& path) override {
        abertos << path;
        return true;
    }
    bool print(const QString& path) override {
        impressos << path;
        return true;
    }
};

class ShellInstalado {
public:
    ShellInstalado() : m_gravado(std::make_shared<ShellGravadoTeste>()), m_anterior(brexa::setShellService(m_gravado)) {}
    ~ShellInstalado() { brexa::setShellService(m_anterior); }
    ShellInstalado(const ShellInstalado&) = delete;
    ShellInstalado& operator=(const ShellInstalado&) = delete;
    ShellGravadoTeste* operator->() const { return m_gravado.get(); }

private:
    std::shared_ptr<ShellGravadoTeste> m_gravado;
    std::shared_ptr<brexa::ShellService> m_anterior;
};
