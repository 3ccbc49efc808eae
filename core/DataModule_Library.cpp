#include "DataModule_Library.h"

#include "db/query.h"
#include "text/TextoBrexa.h"

#include "dialogs/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>

namespace brexa::core {

TDataModule_Library* DataModule_Library = nullptr;

namespace {
QString& hostFolderOverride() {
    static QString folder;
    return folder;
}

// "DEFAULT COMPANY" as a number; 1 when missing or not a number.
double companyOf(const db::Database& database) {
    bool ok = false;
    const double v = database.param(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    return ok ? v : 1;
}
} // namespace

TDataModule_Library::TDataModule_Library(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("DataModule_Library"));
    siLangDispatcher_Main.setParent(this);
    Database1.setAfterConnect([this](db::Database& d) { Database1AfterConnect(d); });
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library() {
    // The dispatcher is a member: take it out of the object tree before QObject frees children.
    siLangDispatcher_Main.setParent(nullptr);
    if (DataModule_Library == this) DataModule_Library = nullptr;
}

QString TDataModule_Library::hostFolder() {
    return hostFolderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : hostFolderOverride();
}

void TDataModule_Library::setHostFolderForTests(const QString& folder) {
    hostFolderOverride() = folder;
}

void TDataModule_Library::DataModuleCreate() {
    LeConfiguracaoLocal();
    const QString path = QDir(hostFolder()).filePath(QStringLiteral("traducaodevexpress.ini"));
    if (!QFileInfo::exists(path)) return;
    const GridTranslation t = readGridTranslation(path);
    if (t.languages.isEmpty()) return;
    const int index = std::min<int>(1, t.languages.size() - 1);
    cxLocalizer = t.texts.at(index);
    cxLocalizerLanguage = t.languages.at(index);
}

QVariant TDataModule_Library::installationSetting(const QString& key) {
    const QString path = QDir(hostFolder()).filePath(QStringLiteral("notasentrada.ini"));
    if (!QFileInfo::exists(path)) return {};
    return QSettings(path, QSettings::IniFormat).value(key);
}

std::chrono::milliseconds TDataModule_Library::installationSeconds(const QString& key,
                                                                   std::chrono::milliseconds padrao) {
    bool ok = false;
    const int segundos = installationSetting(key).toInt(&ok);
    return ok && segundos > 0 ? std::chrono::seconds(segundos) : padrao;
}

void TDataModule_Library::LeConfiguracaoLocal() {
    // The installation's own key of the reversible text encoder lives in "notasentrada.ini"
    // beside the host, never in the code; without the file the encoder keeps its default key.
    const QString path = QDir(hostFolder()).filePath(QStringLiteral("notasentrada.ini"));
    if (!QFileInfo::exists(path)) return;
    const QSettings ini(path, QSettings::IniFormat);
    try {
        DefineChaveFixaCodificaTexto(ini.value(QStringLiteral("Codificacao/Chave")).toString());
    } catch (const ChaveCodificacaoInvalida& e) {
        // The module still loads; the encoder stays without a key (and says so when used), and
        // whoever keeps the settings learns now why.
        DefineChaveFixaCodificaTexto(QString());
        MessageDlg(QString::fromStdString(e.what()) + QStringLiteral("\n(") + path +
                       QStringLiteral(", [Codificacao] Chave)"),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
    }
}

void TDataModule_Library::Database1AfterConnect(db::Database& database) {
    PreparaSessaoERP(database);
}

void PreparaSessaoERP(db::Database& database) {
    db::Query q(database);
    // PostgreSQL's SET ROLE takes no password: the login's own credentials (libpq password
    // file or the server's local authentication) stand where the role password stood.
    q.setSQL(QStringLiteral("SET ROLE BREXA_USER"));
    q.execSQL();
    q.setSQL(QStringLiteral("CALL BREXA.SET_NLS_PARAMETERS()"));
    q.execSQL();
    q.setSQL(QStringLiteral("CALL PKG_BREXA.SET_EMPRESA(:empresa)"));
    q.paramByName(QStringLiteral("empresa")).setAsFloat(companyOf(database));
    q.execSQL();
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    db::Query q(Database1);
    q.setSQL(QStringLiteral("CALL PKG_BREXA.SET_EMPRESA(:empresa)"));
    q.paramByName(QStringLiteral("empresa")).setAsFloat(codigo_empresa);
    q.execSQL();
}

QString LeParametrosSessao() {
    db::Query q(DataModule_Library->Database1);
    q.setSQL(QStringLiteral("select * from brexa.brexa_session where name like '*BDE*%' order by n_value"));
    q.open();
    QStringList lines;
    while (!q.eof()) {
        QString name = q.fieldByName(QStringLiteral("name")).asString();
        name.remove(QStringLiteral("*BDE*"));
        lines << name + QLatin1Char('=') + q.fieldByName(QStringLiteral("c_value")).asString();
        q.next();
    }
    q.close();
    q.setSQL(QStringLiteral("delete from brexa.brexa_session where name like '*BDE*%'"));
    q.execSQL();
    return lines.join(QLatin1Char('\n'));
}

GridTranslation readGridTranslation(const QString& path) {
    GridTranslation t;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return t;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            t.languages << line.mid(1, line.size() - 2).trimmed();
            t.texts.append(QHash<QString, QString>());
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && !t.texts.isEmpty()) t.texts.last().insert(line.left(eq).trimmed(), line.mid(eq + 1));
    }
    return t;
}

} // namespace brexa::core
