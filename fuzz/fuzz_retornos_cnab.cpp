// Return files as a bank or a clerk's copy may bring them: the CNAB 400 reader of bank 341 and
// the CNAB 240 and 400 readers of bank 104 end in titles or a clear error, never a crash or a hang.
#include "bankslips/engine/gbcobranca.h"
#include "bankslips/engine/gbregras.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString texto = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList linhas = texto.split(QLatin1Char('\n'));
    for (QString& l : linhas)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    for (const char* banco : {"341", "653", "104"}) {
        brexa::bankslips::TgbCobranca c;
        try {
            brexa::bankslips::DespacharLerRetorno(QString::fromLatin1(banco), c, linhas);
        } catch (const brexa::bankslips::EgbErro&) {
        }
    }
    return 0;
}
