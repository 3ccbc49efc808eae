// Replies of the integration hub and the card checkout: the JSON reader (and its writer, which
// must read back the same), the hub's and the checkout's reply readers over an HTTP status taken
// from the input, the field search, amounts in hundredths and ISO times, and the trip-monitoring
// SOAP reply. Whatever arrives, the
// readers answer or refuse with their own error.
#include "CheckoutConexao.h"
#include "CieloCheckout.h"
#include "ConexaoIntegracao.h"
#include "JsonOrdenado.h"
#include "MensagensMonitoramento.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

using namespace brexa::integrations;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    ErroJson erro;
    if (const auto v = LeJson(bytes, &erro)) {
        const QByteArray escrito = v->escreve();
        const auto relido = LeJson(escrito);
        if (!relido || relido->escreve() != escrito) __builtin_trap();
    } else if (erro.mensagem.isEmpty() || erro.linha < 0 || erro.coluna < 0) {
        __builtin_trap();
    }

    RespostaJson r;
    r.status = size ? 100 + int(data[0]) * 2 : 200;
    r.corpo = bytes.mid(1);
    for (const QString& n : {QStringLiteral("N"), QStringLiteral("S")}) {
        const LeituraRespostaHub l = LeRespostaHub(r, n);
        if (l.registros.isEmpty() || (l.falhou && l.mensagemFalha.isNull())) __builtin_trap();
    }
    const LeituraRespostaCheckout c = LeRespostaCheckout(r, size % 2, size % 3);
    if (c.resultado.isEmpty()) __builtin_trap();

    const QString texto = QString::fromUtf8(bytes);
    getCamposJsonString(texto, QStringLiteral("status"));
    QString motivo;
    if (!CentavosParaValor(texto, &motivo) && motivo.isEmpty()) __builtin_trap();
    LeMomentoIso(texto);
    EstadoPagamento(texto);

    // The trip-monitoring reply: read or refused with a text, never both, never neither.
    for (const TServico s : {TServico::ImportarViagem, TServico::CancelarViagem}) {
        const LeituraRetornoMonitoramento m = LeRetornoMonitoramento(r, s);
        if (m.ok == !m.erro.isEmpty()) __builtin_trap();
        if (m.ok) GeraXMLEspelho(m.retorno, QString(), QStringLiteral("urn:x"), true, s);
    }
    return 0;
}
