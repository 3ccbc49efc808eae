// The point-of-sale coupons' readers of outside answers: the consult, cancellation and voiding
// answers of the manager, its status texts and the SAT station's send, query and cancellation
// answers (delimiter of one to three characters taken from the input). Whatever arrives, they
// answer or refuse with their own error.
#include "ErroEdoc.h"
#include "RegrasPDV.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

using namespace brexa::edocs;
using namespace brexa::edocs::pdv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const int tamanho = size ? 1 + data[0] % 3 : 1;
    const QString d = QString::fromLatin1(bytes.mid(1, tamanho));
    const QString texto = QString::fromUtf8(bytes.mid(1 + tamanho));
    try {
        const TRetornoManager r = MontarRetornoNFCe(texto, QStringLiteral("FS-DA"), TTipoEnvioNFCe::teNFCE, 1, d);
        (void)AtualizarSituacaoNFCe(r.situacao);
        (void)DataManager(r.dataAutorizacao);
    } catch (const ErroManagerEdoc&) {
    }
    (void)LerRetornoCancelamento(texto, d);
    (void)ValidarRetornoInutilizacao(texto, d);
    (void)LimparCDATA(texto);
    const TStatusNFCe s = ValidarStatusNFCe(texto);
    const TStatusNFCe n = ValidarStatusNFeParametros(texto);
    if (s.Modo < 0 || s.Modo > 3 || n.Modo < 0 || n.Modo > 5) __builtin_trap();
    try {
        (void)LeRetornoEnvio(texto, d);
    } catch (const ErroManagerEdoc&) {
    }
    try {
        (void)ResultadoCancelamentoSAT(LeRetornoCancelamento(texto, d));
    } catch (const ErroManagerEdoc&) {
    }
    try {
        TRetornoManager r;
        ResultadoConsultaSAT(LeRetornoConsulta(texto, d, QStringLiteral("1")), r);
        if (!r.situacao.isEmpty() && r.situacao != QLatin1String("A") && r.situacao != QLatin1String("C")) __builtin_trap();
    } catch (const ErroManagerEdoc&) {
    }
    return 0;
}
