#pragma once
// The installment generator's decisions that need no database and no widget: the title number's
// pieces and the numbers of the copies, the due dates of the modes counted on the calendar, the
// values of the copies (the contract's difference, the invoice's remainder) with the runs they
// refuse, the cost lines of a copy, and when an invoice title's cost lines are generated again.
// Every amount is an exact decimal; nothing is rounded but the cost lines, to the cent.
#include "db/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace brexa::payables {

// --- The title number ----------------------------------------------------------------------------

// PREFIXO, PARCELA and SUFIXO of a title number: "/" is read as "-"; PREFIXO is what stands before
// the first separator, PARCELA what stands between the first and the second (or after the first,
// or the whole number without one), SUFIXO what follows the second; each trimmed, PARCELA "1" when
// empty.
struct NumeroTitulo {
    QString prefixo, parcela, sufixo;
};
NumeroTitulo DivideNumeroTitulo(const QString& numero);
// A whole number as the count, "Prazo" and PARCELA are read: an optional sign and digits.
std::optional<qint64> InteiroDoTexto(const QString& texto);
// The installment of the first copy: PARCELA + 1, or 2 in contract mode (1 otherwise) when
// PARCELA is not a whole number.
qint64 PrimeiraParcela(const NumeroTitulo& n, bool contrato);
// PREFIXO + "-" + parcela, then "/" + SUFIXO when there is one.
QString NumeroParcela(const NumeroTitulo& n, qint64 parcela);
// The numbers of `copias` copies of the title numbered `numero`.
QStringList NumerosParcelas(const QString& numero, int copias, bool contrato);

// --- Due dates -------------------------------------------------------------------------------------

// The items of the due-date group, in their order.
enum class ModoVencimento { DataFixa = 0, DiaFixo = 1, ProjecaoDias = 2 };
// "Data Fixa": every copy falls on the base date; "Projeção Dias": the i-th copy i × prazo calendar
// days after it. "Dia Fixo" is the database's month addition (not computed here): empty.
QList<QDate> VencimentosCalendario(ModoVencimento modo, const QDate& base, int prazo, int copias);

// --- Values ------------------------------------------------------------------------------------------

struct PedidoValores {
    db::Decimal valor;           // the title's value
    int quantidade = 0;          // the count typed
    bool contrato = false;       // the count includes the title, the last copy takes the difference
    db::Decimal valorContrato;   // the contract's value (contract mode)
    bool previsao = false;       // forecast copies: no difference, no remainder
    bool temNota = false;        // an invoice row was read for the title
    db::Decimal totalNota;       // the invoice's VALOR_TOTAL
    db::Decimal somaTitulosNota; // the values of the invoice's titles already stored
};
enum class RecusaValores {
    Nenhuma,
    Quantidade,       // a count of 0 or below, or of 1 in contract mode
    ContratoExcedido, // the last copy of a contract would be worth 0 or less
    NotaExcedida,     // the invoice's remainder for the last copy is 0 or less
};
struct ValoresParcelas {
    QList<db::Decimal> valores; // one per copy, in order
    RecusaValores recusa = RecusaValores::Nenhuma;
    db::Decimal ultima;     // what the last copy would be worth (contract) ...
    db::Decimal somaTitulos; // ... or what the invoice's titles would sum to (invoice)
};
// The copies' values; a refused run gives no value. The copies are quantidade (or quantidade - 1 in
// contract mode).
ValoresParcelas CalculaValoresParcelas(const PedidoValores& p);
// The contract's count: its value over the title's, when that is a whole number above 0.
std::optional<int> QuantidadeContrato(const db::Decimal& valorContrato, const db::Decimal& valor);

// --- Cost lines ---------------------------------------------------------------------------------------

// The source's lines split over a copy's value by each line's share of the lines' total, rounded to
// the cent by the running total, so every line keeps its sign and the lines add up to the copy's
// value exactly (200 + 100 copied to 100: 66.67 + 33.33). Lines of total 0 give 0, the last the
// whole value.
QList<db::Decimal> DivideLinhasCusto(const QList<db::Decimal>& linhas, const db::Decimal& valorCopia);

// An amount as the generator shows it ("##,###,##0.00").
QString ValorParcelaTexto(const db::Decimal& v);

// --- Cost generation and contracts --------------------------------------------------------------------

// Whether an invoice title's cost lines are generated again: it has an invoice, no line yet or a
// value changed, and the configured start date is set and not after the title's emission.
bool GeracaoCustoDevida(bool temNota, bool semLinhas, bool valorMudou, const std::optional<QDate>& inicio,
                        const QDate& emissao);
// Whether a contract fits a title: its type is 'FO', 'DP' or 'CG' and its supplier, or when it has
// none the title's, is the title's supplier.
bool ContratoServe(const QString& tipo, const std::optional<qint64>& fornecedorContrato, qint64 fornecedorTitulo);

} // namespace brexa::payables
