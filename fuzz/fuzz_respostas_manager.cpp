// Answers of the e-document manager: the HTTP answer read in two pieces, its text, the fields cut
// at a delimiter (one to three characters taken from the input) and the exception answers of
// every caller. Whatever arrives, the readers answer or refuse with their own error.
#include "CodificaURL.h"
#include "RespostaHttp.h"
#include "RetornoManager.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

using namespace brexa::edocs;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    LeitorRespostaHttp leitor(64 * 1024);
    const qsizetype corte = size ? qsizetype(data[0]) % qsizetype(size + 1) : 0;
    leitor.alimenta(bytes.left(corte));
    leitor.alimenta(bytes.mid(corte));
    if (leitor.fecha() == LeitorRespostaHttp::Estado::Completa && leitor.resposta().corpo.size() > 64 * 1024)
        __builtin_trap();

    QString texto;
    try {
        texto = DecodificaRetorno(bytes, size % 2 ? QByteArray("text/html; charset=ISO-8859-1") : QByteArray());
    } catch (const ErroManagerEdoc&) {
        texto = QString::fromLatin1(bytes);
    }
    const QString delimitador = texto.left(int(size % 3) + 1);
    const QStringList campos = DivideRetorno(texto, delimitador, int(size % 5));
    if (campos.isEmpty() || (size % 5 && campos.size() > int(size % 5))) __builtin_trap();
    LeitorRetorno l(texto, delimitador);
    while (!l.fim()) l.proximo();

    try {
        validaException(texto, delimitador);
    } catch (const ErroManagerEdoc&) {
    }
    try {
        validaExceptionCCe(texto, delimitador);
    } catch (const ErroManagerEdoc&) {
    }
    try {
        ValidaExcecaoSAT(texto, delimitador);
    } catch (const ErroManagerEdoc&) {
    }
    validaExceptionSemRetornarExcecao(texto);
    CodificaURL(texto);
    CodificaCampoFormulario(texto);
    return 0;
}
