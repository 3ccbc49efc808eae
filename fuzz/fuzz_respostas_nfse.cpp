// The NFS-e road's readers of the service's answers: each answer line as the batch loop reads it
// (handle, existing-RPS notice, the eleven-field answer and what it does to the invoice) and the
// located/not-found test. Whatever arrives, they answer or refuse with their own error.
#include "ErroEdoc.h"
#include "RegrasNFSe.h"
#include "RetornoNFe.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <cstddef>
#include <cstdint>

using namespace brexa::edocs;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const int tamanho = size ? 1 + data[0] % 3 : 1;
    const QString delimitador = QString::fromLatin1(bytes.mid(1, tamanho));
    const QString texto = QString::fromUtf8(bytes.mid(1 + tamanho));

    (void)NFSeLocalizada(texto);
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    for (const QString& linha : texto.split(quebra)) {
        if (LinhaNFSeJaExiste(linha)) {
            try {
                const RpsExistente rps = LeRpsExistente(linha);
                // A number is read or the line refused; neither part runs past its ")".
                if (rps.numero.isEmpty() || rps.numero.contains(u')') || rps.serie.contains(u')'))
                    __builtin_trap();
            } catch (const ErroEdoc&) {
            }
            continue;
        }
        const QString handle = HandleLinhaNFSe(linha, delimitador);
        if (handle.size() > linha.size()) __builtin_trap();
        (void)LetraSituacaoNFSe(linha);
        try {
            const TRetornoManager r = LerRetornoNFSe(linha, delimitador, 0);
            // A line read has a known situation and therefore something to do.
            if (r.situacao.isEmpty() || PlanoRetornoNFSe(r) == AcaoRetornoNFSe::Nenhuma) __builtin_trap();
            if (!r.chaveAcesso.isEmpty() && r.id_documento <= 0) __builtin_trap();
            (void)ExibeRetornoNFe(r, QStringLiteral("NFS-e"));
        } catch (const ErroEdoc&) {
        }
    }
    return 0;
}
