// The NF-e road's readers of the manager's answers: the status text, the lot-query lines with
// their keys (delimiter of one to three characters taken from the input) and each line parsed as
// a document's answer. Whatever arrives, they answer or refuse with their own error.
#include "ErroEdoc.h"
#include "RetornoNFe.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

using namespace brexa::edocs;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const int tamanho = size ? 1 + data[0] % 3 : 1;
    const QString delimitador = QString::fromLatin1(bytes.mid(1, tamanho));
    const QString texto = QString::fromUtf8(bytes.mid(1 + tamanho));

    try {
        const StatusServico s = ValidaStatus(texto);
        if (s.indiceModo < -1 || s.indiceModo > 3) __builtin_trap();
    } catch (const ErroEdoc&) {
    }
    for (const QString& linha : LinhasRetornoLote(texto)) {
        if (linha.contains(QLatin1Char('\n')) || linha.contains(QLatin1Char('\r'))) __builtin_trap();
        const QString chave = ChaveLinhaLote(linha, delimitador);
        if (chave.size() > linha.size()) __builtin_trap();
        try {
            const TRetornoManager r = InterpretaRetornoNFe(linha, 1, delimitador, AbaDocumento::NFe);
            const TRetornoManager p = ProcessaRetornoManager(1, linha, QStringLiteral("EPEC"), r);
            (void)PlanoRetornoNFe(p, true);
            (void)ExibeRetornoNFe(p, QStringLiteral("NFe"));
        } catch (const ErroEdoc&) {
        }
    }
    return 0;
}
