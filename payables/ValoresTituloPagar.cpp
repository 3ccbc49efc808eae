#include "ValoresTituloPagar.h"

namespace brexa::payables {

namespace {
const db::Decimal zero;
db::Decimal percentual(const db::Decimal& taxa, const db::Decimal& valor) {
    // The column keeps two decimals; the percentage is exact up to there.
    return db::Decimal::divide(taxa * valor, db::Decimal(100), 2);
}
} // namespace

ValoresSaida SaidaJurosMulta(ValoresSaida a) {
    if (a.jurosMulta > zero) a.multa = percentual(a.jurosMulta, a.valor);
    return a;
}

ValoresSaida SaidaJurosMora(ValoresSaida a) {
    if (a.jurosMora > zero) a.moraDiaria = percentual(a.jurosMora, a.valor);
    if (!a.moraDiaria.isZero() && !a.valorJuros.isZero()) a.valorJuros = zero;
    return a;
}

ValoresSaida SaidaValorJuros(ValoresSaida a) {
    if (!a.valorJuros.isZero() && !a.moraDiaria.isZero()) {
        a.moraDiaria = zero;
        a.jurosMora = zero;
    }
    return a;
}

ValoresSaida SaidaDesconto(ValoresSaida a) {
    if (!a.desconto.isZero())
        a.descontoDiario = zero;
    else
        a.dataDescontoVazia = true;
    return a;
}

ValoresSaida SaidaDescontoDiario(ValoresSaida a) {
    if (a.descontoDiario > zero && a.desconto > zero) {
        a.desconto = zero;
        a.dataDescontoVazia = true;
    }
    return a;
}

ResumoLiquidado Resumo(const SomasResumo& s, int contaMoedaInternacional) {
    if (contaMoedaInternacional != 0) return {s.nacional, s.internacional1, s.internacional2};
    return {s.nacional, s.estrangeira1.isZero() ? s.internacional1 : s.estrangeira1,
            s.estrangeira2.isZero() ? s.internacional2 : s.estrangeira2};
}

PainelResumo MontaPainelResumo(const ConfigResumo& c, const QString& cifraTitulo, const QString& legendaNacional,
                               const QString& legendaLiquidado) {
    PainelResumo p{legendaNacional, cifraTitulo, legendaLiquidado, legendaLiquidado};
    if (!c.temLinha) return p;
    const auto entre = [](const QString& cifra) { return QStringLiteral(" (") + cifra + QStringLiteral(") "); };
    p.legendaNacional += entre(c.cifraNacional);
    const bool semInternacional = c.cifraInternacional1.isEmpty() && c.cifraInternacional2.isEmpty();
    if (c.cifraEstrangeira1.isEmpty() && c.contaMoedaInternacional == 0 && semInternacional) return p;
    if (c.contaMoedaInternacional != 1 && semInternacional) {
        p.legendaLiquidado1 += entre(c.cifraEstrangeira1);
        p.liquidado1Visivel = true;
        p.linhas = 1;
        return p;
    }
    p.legendaEstrangeira += entre(c.cifraInternacional1);
    p.liquidado1Visivel = !c.cifraInternacional1.isEmpty();
    p.liquidado2Visivel = !c.cifraInternacional2.isEmpty();
    if (p.liquidado1Visivel) p.legendaLiquidado1 += entre(c.cifraInternacional1);
    if (p.liquidado2Visivel) p.legendaLiquidado2 += entre(c.cifraInternacional2);
    p.linhas = int(p.liquidado1Visivel) + int(p.liquidado2Visivel);
    return p;
}

db::Decimal TotalBrutoBaixado(const QList<LinhaBaixa>& linhas) {
    db::Decimal total;
    for (const LinhaBaixa& l : linhas) total += l.estorno ? -l.valorBruto : l.valorBruto;
    return total;
}

bool CotacaoDiaVisivel(const std::optional<int>& indice, int moedaNacional, const std::optional<int>& estrangeira1) {
    return indice && *indice != moedaNacional && indice != estrangeira1;
}

bool FechamentoCambioVisivel(const std::optional<int>& indice, const std::optional<int>& moedaNacional) {
    return indice && moedaNacional && *indice != *moedaNacional;
}

CambioValor CambioDoValor(const db::Decimal& valor, const std::optional<int>& indice, const db::Decimal& taxa) {
    const db::Decimal cotado = valor * taxa;
    if (indice && *indice == 1) return {cotado, valor, cotado, valor};
    return {valor, cotado, cotado, valor};
}

db::Decimal TaxaOuUm(const std::optional<db::Decimal>& valorIndice) {
    return valorIndice ? *valorIndice : db::Decimal(1);
}

} // namespace brexa::payables
