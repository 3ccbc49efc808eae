// Texts that come back from outside services: \u escapes, hexadecimal texts and the stored
// homologation keys. Whatever arrives, the routines answer or refuse with a conversion error.
#include "text/ConversionError.h"
#include "text/TFMXUtils.h"
#include "text/TextoBrexa.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    brexa::TFMXUtils::RemoveAcento(texto);
    // A broken escape or hexadecimal text is refused with a conversion error, never more.
    try {
        brexa::TFMXUtils::ReplaceHexToString(texto);
    } catch (const brexa::ConversionError&) {
    }
    try {
        brexa::TFMXUtils::HexToString(texto);
    } catch (const brexa::ConversionError&) {
    }
    brexa::DefineChaveFixaCodificaTexto(QStringLiteral("chave de fuzzing"));
    try {
        brexa::CodificaTexto(QStringLiteral("D"), texto, {});
    } catch (const brexa::ConversionError&) {
    }
    return 0;
}
