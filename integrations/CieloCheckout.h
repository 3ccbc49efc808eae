#pragma once
// The card checkout client: payment links of an order, the payment's consult by link or by the
// service's order number, capture and cancel; the bearer token kept fresh; every event recorded
// in the order's card history. Operations never raise: the result is "OK" or the failure text.
#include "db/decimal.h"
#include "db/wallclock.h"

#include <QString>

#include <optional>

namespace brexa::integrations {

class TVexlantaCheckoutConn;
class ValorJson;

// The service's payment state text, upper-cased as Unicode, as the order's state number (0 for
// a text the map does not hold).
int EstadoPagamento(const QString& texto);
// An amount the service writes in hundredths (a JSON number's text or a string of digits) in
// currency units, exact; nullopt with `erro` set when it is not a whole number of hundredths
// that fits the history's amount.
std::optional<db::Decimal> CentavosParaValor(const QString& texto, QString* erro = nullptr);
// An amount as the service wants it: hundredths as digits, no separators ("12345" for 123.45).
QString ValorParaCentavos(const db::Decimal& valor);
// An ISO 8601 time as the station's wall clock: a time with an offset is the same instant, one
// without is kept as written. nullopt when unreadable.
std::optional<db::WallClock> LeMomentoIso(const QString& texto);
// 360 hours after a wall clock, counted on the station's clock as elapsed time.
db::WallClock Mais360Horas(const db::WallClock& momento);
// The token's expiry: true when there is none or the moment has come.
bool TokenVencido(const std::optional<db::WallClock>& validade, const db::WallClock& agora);

// The value of the first key equal to `value` (case-insensitive, keys trimmed), depth-first
// through objects and the first element of arrays; "" when absent or not a JSON object.
QString getCamposJsonString(const QString& json, const QString& value);

class TCieloCheckout {
public:
    enum class Operacao {
        CriarLinkPagamento,
        AtualizarLinkPagamento,
        ConsultarLinkPagamento,
        ExcluirLinkPagamento,
        ConsultarPagamentoIDLink,
        ConsultarPagamentoCheckoutOrderNumber,
        CapturarTransacao,
        CancelarTransacao
    };
    static QString nomeOperacao(Operacao op);
    // The path tail after the resource's path; identifiers from the service go as one encoded
    // path segment each. Raises ErroIntegracao for an identifier that cannot be a segment.
    static QString CaudaCaminho(Operacao op, const QString& idLink, const QString& orderNumber,
                                const db::Decimal& valorTotalNota, const db::Decimal& valorEnviado);

    QString CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno);
    QString CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno);
    QString CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno);

    // Every statement the client runs, for the tests that prepare them.
    static QStringList sqlDaClasse();

private:
    QString executa(Operacao op, const QString& AIdPedido, QString& AJsonRetorno);
};

} // namespace brexa::integrations
