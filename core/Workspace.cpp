#include "Workspace.h"

#include "DataModule_Library.h"
#include "U_BREXA.h"

#include <QFormLayout>
#include <QLabel>
#include <QLocale>

#include <memory>

namespace brexa::core {

namespace {
BrowserFactory& factory() {
    static BrowserFactory f;
    return f;
}

// The session as the module received it: shown while no invoice browser is registered.
QDialog* sessionWindow() {
    // Owned here until it is complete: a failed query takes the half-built window with it.
    auto janela = std::make_unique<QDialog>();
    QDialog* dlg = janela.get();
    dlg->setObjectName(QStringLiteral("F_NotasEntrada"));
    dlg->setWindowTitle(QObject::tr("Notas Fiscais de Entrada"));
    auto* form = new QFormLayout(dlg);
    const auto add = [&](const QString& label, const QString& value, const char* name) {
        auto* v = new QLabel(value, dlg);
        v->setObjectName(QString::fromLatin1(name));
        form->addRow(label, v);
    };
    const db::Database& db = DataModule_Library->Database1;
    add(QObject::tr("Servidor:"), db.param(QStringLiteral("SERVER NAME")), "lbServidor");
    add(QObject::tr("Usuário:"), UsuarioBanco(), "lbUsuario");
    add(QObject::tr("Empresa:"), EmpresaAtual().toString(), "lbEmpresa");
    add(QObject::tr("Data/hora do servidor:"),
        DataHoraServidor().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), "lbDataHora");
    dlg->resize(480, 200);
    return janela.release();
}
} // namespace

void setBrowserFactory(BrowserFactory f) {
    factory() = std::move(f);
}

QDialog* createBrowser() {
    return factory() ? factory()() : sessionWindow();
}

} // namespace brexa::core
