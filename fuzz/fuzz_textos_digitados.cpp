// Numbers, dates and times as clerks type them.
#include "db/format.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    bool ok = false;
    brexa::db::textToFloat(texto, &ok);
    brexa::db::textToDateTime(texto, &ok);
    brexa::db::textToTime(texto, &ok);
    return 0;
}
