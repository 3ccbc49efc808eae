// The statement reader: parameters, quotes, comments and column spellings of any text.
#include "db/sqltext.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    brexa::db::parseSql(sql);
    brexa::db::columnSpellings(sql);
    return 0;
}
