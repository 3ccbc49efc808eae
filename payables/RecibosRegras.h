#pragma once
// The rules of the payment receipts that need neither database nor screen: which layout a
// company prints, which payment date the receipt queries take, the "referente" sentence, the
// payment and observation memos of the two-copy receipt with its payment list, and the closing
// sentence of the receipt with the payment-form list.
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace brexa::payables {

enum class LayoutRecibo { A, B, C, D, E, F };

// "LAYOUT_B" to "LAYOUT_F" (as configured, without regard to case or blanks around it); anything
// else is layout A.
LayoutRecibo EscolheLayoutRecibo(const QString& imprimeReciboPagar);
// Layouts C and D ask for the payment date before they print.
bool LayoutPedeData(LayoutRecibo layout);

// The date the receipt queries take: the prompt's date when it lies between 01/01/1970 and
// today + 3650 days, else none (the queries then use the server's today).
std::optional<QDate> DataPagamentoRecibo(const QDate& informada, const QDate& hoje);

// "referente ao pagamento parcial/final/total do(s):" from the first payment row of the date:
// with more than one payment of the title "final" when it was settled on that date, else
// "parcial"; with exactly one "total" when settled on that date, else "parcial"; otherwise
// empty. An unsettled title (no settlement date) counts as not settled on the date.
QString TextoReferente(int qtdBaixas, const QDate& dataBaixa, const QDate& dataPagamento);

// One payment of the chosen date, as the payment-history query gives it.
struct PagamentoRecibo {
    QString descricao;
    QString observacao;
    qint64 sequencialTitulo = 0;
    QString numeroTitulo; // "Título No. 123: "
};

// The memos of the two-copy receipt with the payment list: the first four payments'
// descriptions; the first four non-empty observations, each beside its title's number text
// when the title differs from the previous one written, else beside " ".
struct MemosLayoutC {
    QStringList pagamentos;
    QStringList titulos;
    QStringList observacoes;
};
MemosLayoutC MontaMemosLayoutC(const std::vector<PagamentoRecibo>& pagamentos);

// The closing sentence of the receipt with the payment-form list: a full discharge only when
// the title is settled.
QString FechamentoLayoutF(bool baixaLiquidada);

} // namespace brexa::payables
