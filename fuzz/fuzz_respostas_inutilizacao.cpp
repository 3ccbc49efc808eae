// Answers of the e-document manager to a number-range voiding: the judge and both protocol
// readers over any text. Whatever arrives, a grant yields a protocol of 1 to 20 digits or is
// refused, and a failure always names a text.
#include "RegrasDialogosEdoc.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <cstddef>
#include <cstdint>

using namespace brexa::edoc_dialogs;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString resposta = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,20}$"));
    const auto falha = FalhaInutilizacao(resposta);
    if (falha && falha->isEmpty()) __builtin_trap();
    if (!falha && !resposta.contains(QLatin1String("|102|"))) __builtin_trap();
    for (const auto& p : {LeProtocoloNFe(resposta), LeProtocoloCTe(resposta)})
        if (p && !digitos.match(p->protocolo).hasMatch()) __builtin_trap();
    (void)AnoInutilizacao(resposta.left(4));
    return 0;
}
