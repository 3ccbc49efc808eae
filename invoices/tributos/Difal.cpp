// The difference of ICMS rates between states: the DIFAL tab's figures and the choice of the
// calculation form.

#include "invoices/tributos/Tributos.h"

#include <QCoreApplication>

namespace brexa::invoices::tributos {

namespace {

Decimal rv2(Decimal v) {
    return RedondaValores(v, 2);
}

} // namespace

bool PodeRecalcularDiferencialAliquota(const QString& material, const QString& classificacao,
                                       const QString& cfop, const QString& cst) {
    return !material.trimmed().isEmpty() && !classificacao.trimmed().isEmpty() && !cfop.trimmed().isEmpty() &&
           !cst.trimmed().isEmpty();
}

bool DifalJaCalculado(const ItemEntrada& i) {
    // Only positive values count; zero or negative ones read as not yet computed.
    return i.DIFAL_VALOR_ICMS_INICIO > 0 || i.DIFAL_VALOR_ICMS_DESTINO > 0 ||
           i.DIFAL_VALOR_COMBATE_POBREZA > 0;
}

ResultadoDifal CalculaDifal(const ItemEntrada& item, const QString& forma,
                            const std::function<DifalBanco(const ArgumentosDifalBanco&)>& banco) {
    ResultadoDifal r;
    r.item = item;
    ItemEntrada& i = r.item;
    i.FORMA_CALCULO_DIFAL = forma;
    // A zero share gives everything to the destination state; a negative poverty rate counts as
    // none.
    if (i.DIFAL_PERCENTUAL_PARTILHA.zero()) i.DIFAL_PERCENTUAL_PARTILHA = 100;
    if (i.DIFAL_PERCENTUAL_POBREZA <= 0) i.DIFAL_PERCENTUAL_POBREZA = Decimal();

    const Decimal m = i.VALOR_MERCADORIA, ad = i.DIFAL_ALIQUOTA_ICMS_DESTINO,
                  ai = i.DIFAL_ALIQUOTA_INTERESTADUAL, p = i.DIFAL_PERCENTUAL_PARTILHA,
                  fp = i.DIFAL_PERCENTUAL_POBREZA, red = i.DIFAL_ALIQUOTA_REDUCAO_DESTINO;
    // Without both rates and a positive share, the three values are cleared and nothing is
    // refused.
    if (ad <= 0 || ai <= 0 || p <= 0) {
        i.DIFAL_VALOR_ICMS_INICIO = i.DIFAL_VALOR_ICMS_DESTINO = i.DIFAL_VALOR_COMBATE_POBREZA = Decimal();
        return r;
    }
    // A merchandise value of zero or less returns the item with its earlier DIFAL values kept.
    if (m <= 0) return r;

    const bool unica = forma == QLatin1String("U");
    // Only a form other than "U" with a reduction or a poverty rate is grossed up, and those items
    // skip the server call.
    const bool porDentro = !unica && (red > 0 || fp > 0);
    // The base grossed up "por dentro" divides by 1 − rate: a destination rate of 100 % or more
    // has no such base (a division by zero, or a negative base and negative values).
    if (porDentro && ad >= 100) {
        r.recusa =
            Mensagem{Mensagem::Tipo::Erro, QString(),
                     QCoreApplication::translate("Tributos", "A Alíquota UF Término deve ser menor que 100% "
                                                             "para calcular o DIFAL. Por favor verifique!")};
        return r;
    }

    // The grossed-up base does not use the server's base and value.
    const DifalBanco b =
        porDentro ? DifalBanco{} : banco(ArgumentosDifalBanco{forma, m, DiferencaAliquotas(ad, ai), ai, ad});
    Decimal v = b.valor;
    // Origin ICMS on the merchandise: 1000 at 12 % gives 120.
    const Decimal icmsOrigem = rv2(m * ai / 100);

    if (unica) {
        i.DIFAL_BASE_ICMS_DESTINO = b.base;
        // With a reduction, the server's value is replaced: base 1000, reduction 10 %, destination
        // 18 % and origin 120 give 900 × 18 % − 120 = 42.
        if (red > 0) {
            // The reduced base goes through the server's rounding (halves away from zero), as the
            // destination bases stored so far were rounded.
            const Decimal reduzida = Redonda(b.base - red * b.base / 100, 2);
            v = rv2(ad * reduzida / 100) - icmsOrigem;
        }
        // Each share is rounded on its own, and the poverty fund is taken on the server's
        // destination base, not on the reduced one.
        i.DIFAL_VALOR_ICMS_DESTINO = rv2(p * v / 100);
        i.DIFAL_VALOR_ICMS_INICIO = rv2((Decimal(100) - p) * v / 100);
        i.DIFAL_VALOR_COMBATE_POBREZA = fp <= 0 ? Decimal() : rv2(fp * i.DIFAL_BASE_ICMS_DESTINO / 100);
        return r;
    }

    if (!porDentro) {
        i.DIFAL_BASE_ICMS_DESTINO = b.base;
    } else {
        Decimal base = rv2(m - icmsOrigem);
        if (red > 0) base = rv2(base - red * base / 100);
        // The poverty fund joins the grossing-up rate unless both reach 100 %.
        Decimal taxa = ad + fp;
        // The fallback is the destination rate alone, which the check above keeps below 100 %, so
        // the divisor stays positive.
        if (taxa >= 100) taxa = ad;
        // Merchandise 1000, origin 12 %, destination 18 %, poverty 2 %, no reduction: base 880,
        // rate 20, grossed base 880 × 100 / 80 = 1100, and value 220 − 120 = 100.
        i.DIFAL_BASE_ICMS_DESTINO = rv2(base * 100 / (Decimal(100) - taxa));
        v = rv2(i.DIFAL_BASE_ICMS_DESTINO * taxa / 100) - icmsOrigem;
    }
    // Outside form "U", the poverty fund is taken on the merchandise value and comes off first,
    // and the origin takes what is left after the destination share. In the example above: poverty
    // 20, destination 80 at a 100 % share, origin 0.
    i.DIFAL_VALOR_COMBATE_POBREZA = fp <= 0 ? Decimal() : rv2(fp * m / 100);
    i.DIFAL_VALOR_ICMS_DESTINO = rv2((v - i.DIFAL_VALOR_COMBATE_POBREZA) * p / 100);
    i.DIFAL_VALOR_ICMS_INICIO = rv2(v - i.DIFAL_VALOR_COMBATE_POBREZA - i.DIFAL_VALOR_ICMS_DESTINO);
    return r;
}

bool ImpostoEntradaAutomatico(const QString& inicioImpostoEntradaAuto, Decimal ativaNotaEntradaUnificada) {
    // Needs a non-blank start setting and a positive unification flag.
    return !inicioImpostoEntradaAuto.trimmed().isEmpty() && ativaNotaEntradaUnificada > 0;
}

namespace {

bool casaNumero(qint64 daLinha, qint64 doItem) {
    // Zero on either side is a wildcard.
    return daLinha == 0 || daLinha == doItem || doItem == 0;
}

bool casaSituacao(const QString& daLinha, const QString& doItem) {
    const QString l = daLinha.trimmed(), d = doItem.trimmed();
    // A blank or "0" row situation, or a blank item situation, matches any; otherwise the two must
    // be equal after trimming.
    return l.isEmpty() || l == QLatin1String("0") || l == d || d.isEmpty();
}

bool vigente(const ParametroDifal& p, const QDate& data) {
    // A missing bound is open. Once a bound is set, an item without a date never matches, and both
    // bounds are inclusive.
    if (!p.dataInicial.isNull() && (data.isNull() || p.dataInicial > data)) return false;
    if (!p.dataFinal.isNull() && (data.isNull() || p.dataFinal < data)) return false;
    return true;
}

// Order of a parameter row by which of nature, classification (enquadramento) and fiscal
// classification it names: the more it names, the sooner it applies.
int ordem(const ParametroDifal& p) {
    const bool n = p.naturezaEstabelecimento != 0, e = p.enquadramentoEstabelecimento != 0,
               c = p.idClassificacaoFiscal != 0;
    // Among rows naming the same number of fields, nature with enquadramento comes before nature
    // with fiscal class, then enquadramento with fiscal class. Among rows naming one field:
    // nature, then fiscal class, then enquadramento.
    if (n && e && c) return 0;
    if (n && e) return 1;
    if (n && c) return 2;
    if (e && c) return 3;
    if (n) return 4;
    if (c) return 5;
    if (e) return 6;
    return 7;
}

} // namespace

QString BuscaFormaCalculoDifal(const ItemDifal& item, bool automatico,
                               const std::vector<ParametroDifal>& parametros,
                               const std::optional<std::optional<QString>>& excecaoClassificacao,
                               const std::optional<std::optional<QString>>& fornecedor) {
    const ParametroDifal* melhor = nullptr;
    if (automatico) {
        for (const ParametroDifal& p : parametros) {
            // Origin, destination, category and validity must agree exactly; the other fields may
            // be wildcards.
            if (p.ufOrigem != item.ufOrigem || p.ufDestino != item.ufDestino ||
                p.sequencialCategoriaEntrada != item.categoria || !vigente(p, item.dataEntrada))
                continue;
            if (!casaNumero(p.naturezaEstabelecimento, item.naturezaEstabelecimento) ||
                !casaNumero(p.enquadramentoEstabelecimento, item.enquadramento) ||
                !casaNumero(p.idClassificacaoFiscal, item.idClassificacaoFiscal) ||
                !casaNumero(p.codigoNaturezaOperacao, item.cfop) ||
                !casaSituacao(p.codigoSituacaoTributaria, item.cst))
                continue;
            // A row replaces the current choice only with a strictly lower rank, so of two equal
            // rows the earlier in the vector wins.
            if (!melhor || ordem(p) < ordem(*melhor)) melhor = &p;
        }
    }
    // A chosen row without a form gives an empty form instead of falling back; so does an
    // exception or a supplier that was found but holds no form.
    if (melhor) return melhor->difalFormaCalculo.value_or(QString());
    if (excecaoClassificacao) return excecaoClassificacao->value_or(QString());
    if (fornecedor) return fornecedor->value_or(QString());
    // With nothing found, the form is "U".
    return QStringLiteral("U");
}

} // namespace brexa::invoices::tributos
