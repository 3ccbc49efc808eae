// Codes typed, pasted or scanned into a payment instruction: the slip check in both layouts, the
// line turned into its code, a collection code cut up, the block checks, the field map with
// entries taken from the input, and the reader's stream cut into packets. Each answers or
// refuses; none may crash or read past the text.
#include "CodigoBarrasPagamento.h"
#include "LeitorCodBar.h"

#include <QString>

#include <cstddef>
#include <cstdint>

using namespace brexa::banking;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    VerificaBoleto(texto, 0);
    VerificaBoleto(texto, 1);
    if (const EntradaBoleto* e =
            EntradaDoBanco(size % 2 ? 756 : 237, size % 3 ? QString() : QStringLiteral("CNAB 240")))
        VerificaEntradaBoleto(*e, texto.left(2), int(size % 2), texto);
    const QString codigo = LinhaDigitavelParaCodBarra(texto);
    VerificaBoleto(codigo, 0);

    TCodBarFEBRABAN r;
    DecompoeCodBarArrecadacao(texto, QDate(2018, 11, 4), r);
    CodBarTemVencimento(texto, QDate());
    const QStringList blocos{texto.mid(0, 12), texto.mid(12, 12), texto.mid(24, 12), texto.mid(36, 12)};
    for (int b = 1; b <= 4; ++b)
        VerificaBlocoArrecadacao(b, blocos, b % 2 == 0);

    // The first bytes make map entries (position, length, one of a few columns); the rest is the
    // code they are applied to.
    static const char* const colunas[] = {"VALOR_DOCUMENTO", "NOSSO_NUMERO", "CAMPO_LIVRE",
                                          "ID_TITULO_PAGAR_MODALIDADE"};
    QList<CampoMapa> campos;
    size_t i = 0;
    for (; i + 3 <= size && campos.size() < 8 && data[i] != 0xff; i += 3)
        campos << CampoMapa{QString(), QString::fromLatin1(colunas[data[i] % 4]), int(data[i + 1] % 60) - 5,
                            int(data[i + 2] % 40) - 5};
    AplicaMapa(campos, QString::fromUtf8(reinterpret_cast<const char*>(data + i), qsizetype(size - i)));

    // The reader's stream in pieces cut where the input says.
    SeparadorPacotes separador;
    const QByteArray fluxo(reinterpret_cast<const char*>(data), qsizetype(size));
    for (qsizetype de = 0, passo = 1; de < fluxo.size(); de += passo, passo = passo * 3 % 17 + 1)
        separador.recebe(fluxo.mid(de, passo));
    return 0;
}
