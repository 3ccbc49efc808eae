/*
 * Turns receipt configuration and payment data into the layout to print, the date the queries take
 * and the receipt's fixed sentences, without touching the database. Each function stands alone and
 * all output texts pass through the local tr, so they are translated under the "Recibos" context.
 */
#include "RecibosRegras.h"

#include <QCoreApplication>

namespace brexa::payables {

namespace {
// Routes every receipt text through the "Recibos" translation context.
QString tr(const char* texto) {
    return QCoreApplication::translate("Recibos", texto);
}
} // namespace

LayoutRecibo EscolheLayoutRecibo(const QString& imprimeReciboPagar) {
    const QString v = imprimeReciboPagar.trimmed().toUpper();
    if (v == QLatin1String("LAYOUT_B")) return LayoutRecibo::B;
    if (v == QLatin1String("LAYOUT_C")) return LayoutRecibo::C;
    if (v == QLatin1String("LAYOUT_D")) return LayoutRecibo::D;
    if (v == QLatin1String("LAYOUT_E")) return LayoutRecibo::E;
    if (v == QLatin1String("LAYOUT_F")) return LayoutRecibo::F;
    return LayoutRecibo::A;
}

bool LayoutPedeData(LayoutRecibo layout) {
    return layout == LayoutRecibo::C || layout == LayoutRecibo::D;
}

std::optional<QDate> DataPagamentoRecibo(const QDate& informada, const QDate& hoje) {
    if (!informada.isValid()) return std::nullopt;
    if (informada < QDate(1970, 1, 1) || informada > hoje.addDays(3650)) return std::nullopt;
    return informada;
}

QString TextoReferente(int qtdBaixas, const QDate& dataBaixa, const QDate& dataPagamento) {
    // An invalid settlement date always counts as differing. For example, two payments and a
    // settlement on the payment date give "final"; one payment settled the next day gives
    // "parcial".
    const bool difere = !dataBaixa.isValid() || dataBaixa != dataPagamento;
    if (qtdBaixas > 1)
        return difere ? tr("referente ao pagamento parcial do(s):")
                      : tr("referente ao pagamento final do(s):");
    if (qtdBaixas == 1)
        return difere ? tr("referente ao pagamento parcial do(s):")
                      : tr("referente ao pagamento total do(s):");
    // Zero or a negative count gives an empty text.
    return {};
}

MemosLayoutC MontaMemosLayoutC(const std::vector<PagamentoRecibo>& pagamentos) {
    MemosLayoutC m;
    for (const PagamentoRecibo& p : pagamentos) {
        // The two loops are independent: the descriptions take the first four payments whether or
        // not they carry an observation.
        if (m.pagamentos.size() == 4) break;
        m.pagamentos << p.descricao;
    }
    std::optional<qint64> anterior;
    for (const PagamentoRecibo& p : pagamentos) {
        if (m.observacoes.size() == 4) break;
        if (p.observacao.isEmpty()) continue;
        // anterior starts empty, so the first observation always carries its title's number.
        // Observations of titles 7, 7, 9 get number, " ", number; a skipped empty observation does
        // not reset the comparison.
        m.titulos << (anterior == p.sequencialTitulo ? QStringLiteral(" ") : p.numeroTitulo);
        m.observacoes << p.observacao;
        anterior = p.sequencialTitulo;
    }
    return m;
}

QString FechamentoLayoutF(bool baixaLiquidada) {
    return baixaLiquidada ? tr("Por ser verdade, firmo o presente recibo, dando ampla, geral e "
                                           "irrevogável quitação, nada mais tendo a receber. ")
                          : tr("Por ser verdade, firmo o presente recibo. ");
}

} // namespace brexa::payables
