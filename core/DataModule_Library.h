#pragma once
// The module's one data module: the database bound to the host's session, the language
// dispatcher and the grid texts of the translation file beside the host.
#include "LangDispatcher.h"

#include "db/database.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <chrono>

namespace brexa::core {

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* parent = nullptr);
    ~TDataModule_Library() override;

    db::Database Database1{QStringLiteral("Data_Base")};
    TLangDispatcher siLangDispatcher_Main;
    // Grid texts from "traducaodevexpress.ini" (identifier -> text of the chosen language).
    QHash<QString, QString> cxLocalizer;
    QString cxLocalizerLanguage;

    void DataModuleCreate();
    // Settings of the installation kept beside the host ("notasentrada.ini").
    void LeConfiguracaoLocal();
    // Runs only when Database1 opens a connection of its own (never on the host road).
    void Database1AfterConnect(db::Database& database);
    void SetEmpresa(double codigo_empresa);

    // Folder whose "traducaodevexpress.ini" is read; the host's folder unless a test says otherwise.
    static QString hostFolder();
    // A setting of the installation ("Section/Key" of "notasentrada.ini" beside the host);
    // invalid when the file or the key is absent.
    static QVariant installationSetting(const QString& key);
    // A positive whole number of seconds set there, else the given default.
    static std::chrono::milliseconds installationSeconds(const QString& key, std::chrono::milliseconds padrao);
    static void setHostFolderForTests(const QString& folder);
};

extern TDataModule_Library* DataModule_Library;

// A session of the module's own: the ERP role, the NLS settings and the "DEFAULT COMPANY" of
// the database's parameters (1 when missing or not a number).
void PreparaSessaoERP(db::Database& database);

// The mailbox lines of the host (name=value, in order), read and deleted on Database1.
QString LeParametrosSessao();

// Parses a grid translation file: its languages in file order and each one's texts.
struct GridTranslation {
    QStringList languages;
    QList<QHash<QString, QString>> texts;
};
GridTranslation readGridTranslation(const QString& path);

} // namespace brexa::core
