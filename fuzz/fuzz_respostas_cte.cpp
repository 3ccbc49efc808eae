// The CT-e road's readers of outside answers: the manager's status text, the lot-query lines with
// their keys and each line as a CT-e's answer, the cancellation answer, and the insurer's SOAP
// reply and answer XML. Whatever arrives, they answer or refuse with their own error.
#include "ErroEdoc.h"
#include "RetornoCTe.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

using namespace brexa::edocs;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const int tamanho = size ? 1 + data[0] % 3 : 1;
    const QString delimitador = QString::fromLatin1(bytes.mid(1, tamanho));
    const QByteArray corpo = bytes.mid(1 + tamanho);
    const QString texto = QString::fromUtf8(corpo);

    try {
        const StatusCTe s = ExibeStatusCTe(texto);
        if (s.indiceModo < -1 || s.indiceModo > 3) __builtin_trap();
    } catch (const ErroEdoc&) {
    }
    for (const QString& linha : LinhasRetornoLote(texto)) {
        const QString chave = ChaveLinhaLote(linha, delimitador);
        if (chave.size() > linha.size()) __builtin_trap();
        try {
            const TRetornoManager r = InterpretaRetornoNFe(linha, 1, delimitador, AbaDocumento::CTe);
            (void)PlanoRetornoCTe(r, true);
            (void)ExibeRetornoCTe(r);
        } catch (const ErroEdoc&) {
        }
    }
    try {
        const RetornoCancelamentoCTe c = LeRetornoCancelamentoCTe(texto, delimitador, QStringLiteral("CTe"));
        (void)CancelamentoCTeAceito(c.codigo);
    } catch (const ErroEdoc&) {
    }
    (void)VerificaSefazParalisado(texto);
    try {
        (void)LeRetornoAverbacao(LeRespostaSoapAverbacao(corpo));
    } catch (const ErroEdoc&) {
    }
    try {
        const TXMLAverbacao x = LeRetornoAverbacao(texto);
        if (x.tipoRetorno != TTipoRetorno::trErroAverbacao && x.ProtocoloAverbacao.isEmpty()) __builtin_trap();
        (void)PlanoGravaRetornoAverbacao(x, false);
    } catch (const ErroEdoc&) {
    }
    return 0;
}
