// Title numbers as clerks type them, split into their pieces and numbered for the installments.
#include "RegrasParcelas.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brexa::payables;
    const QString numero = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const NumeroTitulo n = DivideNumeroTitulo(numero);
    // The installment is never empty and the prefix never holds a separator.
    if (n.parcela.isEmpty() || n.prefixo.contains(u'-') || n.prefixo.contains(u'/')) __builtin_trap();
    for (const bool contrato : {false, true}) {
        const QStringList copias = NumerosParcelas(numero, 3, contrato);
        if (copias.size() != 3) __builtin_trap();
        for (const QString& c : copias) {
            if (!c.startsWith(n.prefixo + u'-')) __builtin_trap();
            // A copy's number splits back into the same prefix and a whole installment.
            const NumeroTitulo d = DivideNumeroTitulo(c);
            if (d.prefixo != n.prefixo.trimmed() || !InteiroDoTexto(d.parcela)) __builtin_trap();
        }
    }
    return 0;
}
