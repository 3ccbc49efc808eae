#pragma once
// The amounts and currencies of a payable title that need no widget: the field exits that keep the
// fine, the daily interest and the discounts in step, the liquidated amounts per currency, the
// captions of the payment history's summary, the gross amount settled and the visibility of the
// day's quotation and of the exchange-closing panel. Exact decimals throughout.
#include "db/decimal.h"

#include <QList>
#include <QString>

#include <optional>

namespace brexa::payables {

// The amounts of the title row the exits read and write.
struct ValoresSaida {
    db::Decimal valor, jurosMulta, multa, jurosMora, moraDiaria, valorJuros, desconto, descontoDiario;
    bool dataDescontoVazia = true;
    bool operator==(const ValoresSaida&) const = default;
};
// JUROS_MULTA left: the fine follows its percentage of the value.
ValoresSaida SaidaJurosMulta(ValoresSaida a);
// JUROS_MORA left: the daily interest follows its percentage; a single interest amount gives way.
ValoresSaida SaidaJurosMora(ValoresSaida a);
// VALOR_JUROS left: a single interest amount clears the daily interest and its percentage.
ValoresSaida SaidaValorJuros(ValoresSaida a);
// DESCONTO left: a discount clears the daily discount (and the discount date goes with no discount).
ValoresSaida SaidaDesconto(ValoresSaida a);
// DESCONTO_DIARIO left: a daily discount clears the discount and its date.
ValoresSaida SaidaDescontoDiario(ValoresSaida a);

// The exchange amounts a new title takes when its value is typed, at the day's rate of its index:
// index 1 totals in the quoted amount and keeps the value as the title's; any other index totals the
// value and gives the title its quoted amount. Exact: the products keep every decimal.
struct CambioValor {
    db::Decimal valorTotal, valorTitulo, valorAtualizado, valorAberto;
    bool operator==(const CambioValor&) const = default;
};
CambioValor CambioDoValor(const db::Decimal& valor, const std::optional<int>& indice, const db::Decimal& taxa);
// The day's rate as the value exit takes it: 1 when the index has no value on that day.
db::Decimal TaxaOuUm(const std::optional<db::Decimal>& valorIndice);

// The liquidated sums of Q_Resumo by currency, and which two foreign sums the summary shows.
struct SomasResumo {
    db::Decimal nacional, estrangeira1, estrangeira2; // by the configured foreign currencies
    db::Decimal internacional1, internacional2;       // by the title's international payment currencies
};
struct ResumoLiquidado {
    db::Decimal nacional, estrangeira1, estrangeira2;
    bool operator==(const ResumoLiquidado&) const = default;
};
ResumoLiquidado Resumo(const SomasResumo& s, int contaMoedaInternacional);

// The captions of the payment history's summary (show step 6).
struct ConfigResumo {
    bool temLinha = false;
    QString cifraNacional, cifraEstrangeira1, cifraInternacional1, cifraInternacional2;
    int contaMoedaInternacional = 0;
};
struct PainelResumo {
    QString legendaNacional, legendaEstrangeira, legendaLiquidado1, legendaLiquidado2;
    bool liquidado1Visivel = false, liquidado2Visivel = false;
    int linhas = 0; // foreign liquidated lines shown: the panel's height follows them
    bool operator==(const PainelResumo&) const = default;
};
PainelResumo MontaPainelResumo(const ConfigResumo& c, const QString& cifraTitulo, const QString& legendaNacional,
                               const QString& legendaLiquidado);

// A payment-history row as the gross total reads it.
struct LinhaBaixa {
    db::Decimal valorBruto;
    bool estorno = false;
};
// The gross amount settled: payments less their reversals.
db::Decimal TotalBrutoBaixado(const QList<LinhaBaixa>& linhas);

// "Cotação Dia" is shown for a foreign currency other than the first one.
bool CotacaoDiaVisivel(const std::optional<int>& indice, int moedaNacional, const std::optional<int>& estrangeira1);
// The exchange-closing panel is shown for a title outside the national currency.
bool FechamentoCambioVisivel(const std::optional<int>& indice, const std::optional<int>& moedaNacional);

} // namespace brexa::payables
