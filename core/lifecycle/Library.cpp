#include "lifecycle/Library.h"

#include "Application.h"
#include "DataModule_Library.h"
#include "U_BREXA.h"
#include "Workspace.h"
#include "erro/TF_Erro.h"
#include "pesquisa/Pesquisas.h"

#include "dialogs/Guard.h"
#include "dialogs/Messages.h"

#include <QApplication>

namespace brexa::core {

QPointer<QDialog> F_NotasEntrada;

namespace {
bool g_loaded = false;

LocalClock& localClock() {
    static LocalClock clock;
    return clock;
}

QDateTime agora() {
    return localClock() ? localClock()() : QDateTime::currentDateTime();
}

void avisa(const QString& texto) {
    MessageDlg(texto, MsgDlgType::Warning, MsgDlgBtn::OK);
}
} // namespace

void setLocalClock(LocalClock clock) {
    localClock() = std::move(clock);
}

bool RelogiosDivergentes(const QDateTime& servidor, const QDateTime& local) {
    constexpr qint64 tresHoras = 3LL * 60 * 60 * 1000;
    const qint64 diferenca = local.msecsTo(servidor);
    return diferenca > tresHoras || diferenca < -tresHoras;
}

bool Loaded() {
    return g_loaded;
}

void Load() {
    Application::ensureQApplication();
    QObject* owner = Application::owner();
    // Created here, in this order: the search dialogs F_PesquisaGlobal, F_PesquisaGlobal2,
    // F_PesquisaGlobal5, F_PesquisaGlobal5Report and the error form F_Erro; the data module
    // comes last.
    framework::CriaPesquisas(owner);
    if (!F_Erro) {
        // A widget cannot be a child of the application object: it goes when that goes.
        TF_Erro* erro = new TF_Erro;
        F_Erro = erro;
        QObject::connect(owner, &QObject::destroyed, erro, [erro] { delete erro; });
    }
    if (!DataModule_Library) DataModule_Library = new TDataModule_Library(owner);
    g_loaded = true;
}

void DBSync(PGconn* handle) {
    Load();
    // Every exception a handler does not catch is shown by the error form.
    brexa::setExceptionHandler([](const std::exception_ptr& erro) {
        if (F_Erro)
            F_Erro->Translate(erro);
        else
            brexa::showException(erro);
    });
    db::Database& database = DataModule_Library->Database1;
    database.closeDataSets();
    database.close();
    database.bind(handle);
    // A failure here leaves the handle bound and the parameter list as it was.
    const QString linhas = LeParametrosSessao();
    database.unbind();
    database.setParams(linhas.isEmpty() ? QStringList() : linhas.split(QLatin1Char('\n')));
    database.bind(handle);

    bool ok = false;
    const int language = database.param(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(ok ? language : 1);
}

void Ex_F_NotasEntrada(bool modal) {
    Load();
    std::unique_ptr<QDialog> created(createBrowser());
    // Both roads read the two clocks; only the modal road compares them.
    const QDateTime servidor = DataHoraServidor();
    const QDateTime local = agora();
    QDialog* browser = created.release();
    F_NotasEntrada = browser; // a later modeless call puts its new browser here
    if (modal) {
        if (RelogiosDivergentes(servidor, local))
            avisa(QObject::tr("Data/hora do servidor é muito diferente do computador local."));
        else
            browser->exec();
        delete browser;
        F_NotasEntrada.clear();
    } else {
        // Closing only hides the browser; it goes with the application object.
        QObject::connect(Application::owner(), &QObject::destroyed, browser, [browser] { delete browser; });
        browser->show();
    }
}

void LibExit() {
    // The search dialogs (the multi-select one goes with the application object) and the error
    // form, before the data module.
    framework::LiberaPesquisas();
    delete F_Erro.data();
    TDataModule_Library* dm = DataModule_Library;
    DataModule_Library = nullptr;
    delete dm;
}

} // namespace brexa::core
