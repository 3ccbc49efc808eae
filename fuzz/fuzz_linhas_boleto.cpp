// Bar codes and digitable lines as they are typed or read: the checks answer or refuse, the
// slip engine's line and bars of any code end in a text or a clear error.
#include "bankslips/engine/gbcobranca.h"
#include "bankslips/engine/gbrotinas.h"
#include "text/ConversionError.h"
#include "text/Rotinas.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        brexa::ValidaLinhaDigitavel(texto);
        brexa::ValidaCodigoBarrasBoleto(texto);
        brexa::DigitoNossoNumero(texto);
    } catch (const brexa::ConversionError&) {
    }
    brexa::bankslips::TgbCobCodBar cb;
    cb.Codigo = texto;
    try {
        cb.LinhaDigitavel();
    } catch (const brexa::bankslips::EgbErro&) {
    }
    cb.GerarBarras();
    return 0;
}
