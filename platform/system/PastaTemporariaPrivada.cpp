#include "system/PastaTemporariaPrivada.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace brexa {

QString PastaTemporariaPrivada() {
    static std::unique_ptr<QTemporaryDir> pasta;
    if (!pasta || !pasta->isValid() || !QDir(pasta->path()).exists()) {
        // QTemporaryDir makes the folder with a random name and owner-only access (0700).
        pasta = std::make_unique<QTemporaryDir>(
            QDir(QDir::tempPath()).filePath(QStringLiteral("notasentrada-XXXXXX")));
        if (!pasta->isValid())
            throw std::runtime_error(
                ("Não foi possível criar a pasta temporária: " + pasta->errorString()).toStdString());
    }
    return pasta->path();
}

} // namespace brexa
