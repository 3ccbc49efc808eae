/*
 * Computes the installment generator's numbers, due dates, values and cost splits from plain
 * values. NumerosParcelas chains DivideNumeroTitulo, PrimeiraParcela and NumeroParcela;
 * CalculaValoresParcelas sets the copies' values and refuses runs that exceed a contract or an
 * invoice; DivideLinhasCusto spreads a copy's value over cost lines to the cent.
 */
#include "RegrasParcelas.h"

#include "db/format.h"

namespace brexa::payables {

using db::Decimal;

// "NF/3-A" becomes "NF-3-A" and splits into "NF", "3" and "A". Only the first two separators
// split, so "A-B-C-D" leaves "C-D" as the suffix.
NumeroTitulo DivideNumeroTitulo(const QString& numero) {
    QString t = numero;
    t.replace(u'/', u'-');
    NumeroTitulo n;
    const qsizetype p1 = t.indexOf(u'-');
    if (p1 < 0) {
        n.parcela = t;
    } else {
        n.prefixo = t.left(p1);
        const qsizetype p2 = t.indexOf(u'-', p1 + 1);
        if (p2 < 0) {
            n.parcela = t.mid(p1 + 1);
        } else {
            n.parcela = t.mid(p1 + 1, p2 - p1 - 1);
            n.sufixo = t.mid(p2 + 1);
        }
    }
    n.prefixo = n.prefixo.trimmed();
    n.parcela = n.parcela.trimmed();
    n.sufixo = n.sufixo.trimmed();
    if (n.parcela.isEmpty()) n.parcela = QStringLiteral("1");
    return n;
}

std::optional<qint64> InteiroDoTexto(const QString& texto) {
    const QString t = texto.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ++i;
    // Capping at 15 digits keeps toLongLong within qint64. Empty text or a lone sign gives none.
    if (i == t.size() || t.size() - i > 15) return std::nullopt;
    for (qsizetype j = i; j < t.size(); ++j)
        if (t[j] < u'0' || t[j] > u'9') return std::nullopt;
    return t.toLongLong();
}

qint64 PrimeiraParcela(const NumeroTitulo& n, bool contrato) {
    // PARCELA "3" makes the first copy number 4.
    if (const auto p = InteiroDoTexto(n.parcela)) return *p + 1;
    return contrato ? 2 : 1;
}

QString NumeroParcela(const NumeroTitulo& n, qint64 parcela) {
    // Separators are rewritten: "NF/3/A" gives copies "NF-4/A", "NF-5/A".
    QString r = n.prefixo + u'-' + QString::number(parcela);
    if (!n.sufixo.isEmpty()) r += u'/' + n.sufixo;
    return r;
}

QStringList NumerosParcelas(const QString& numero, int copias, bool contrato) {
    const NumeroTitulo n = DivideNumeroTitulo(numero);
    QStringList r;
    qint64 proxima = PrimeiraParcela(n, contrato);
    for (int i = 0; i < copias; ++i)
        r << NumeroParcela(n, proxima++);
    return r;
}

QList<QDate> VencimentosCalendario(ModoVencimento modo, const QDate& base, int prazo, int copias) {
    QList<QDate> r;
    if (modo == ModoVencimento::DiaFixo) return r;
    for (int i = 1; i <= copias; ++i)
        r << (modo == ModoVencimento::DataFixa ? base : base.addDays(qint64(i) * prazo));
    return r;
}

ValoresParcelas CalculaValoresParcelas(const PedidoValores& p) {
    ValoresParcelas r;
    if (p.quantidade <= 0 || (p.contrato && p.quantidade < 2)) {
        r.recusa = RecusaValores::Quantidade;
        return r;
    }
    // In contract mode the count includes the title itself, so one copy fewer is made.
    const int copias = p.contrato ? p.quantidade - 1 : p.quantidade;
    QList<Decimal> v;
    for (int i = 0; i < copias; ++i)
        v << p.valor;
    if (!p.previsao && p.contrato) {
        // A contract of 1000 with quantity 4 and value 240 gives a difference of 40. The last copy
        // is worth 280, so 240 × 3 + 280 = 1000.
        const Decimal diferenca = p.valorContrato - Decimal(p.quantidade) * p.valor;
        r.ultima = p.valor + diferenca;
        if (r.ultima.sign() <= 0) {
            r.recusa = RecusaValores::ContratoExcedido;
            return r;
        }
        v.last() = r.ultima;
    } else if (!p.previsao && p.temNota) {
        // The last copy takes what the invoice still lacks once the other copies are written.
        const Decimal restante = p.totalNota - p.somaTitulosNota - Decimal(copias - 1) * p.valor;
        if (restante.sign() <= 0) {
            r.recusa = RecusaValores::NotaExcedida;
            // The refused sum counts every copy at full value.
            r.somaTitulos = p.somaTitulosNota + Decimal(copias) * p.valor;
            return r;
        }
        v.last() = restante;
    }
    r.valores = v;
    return r;
}

std::optional<int> QuantidadeContrato(const Decimal& valorContrato, const Decimal& valor) {
    if (valor.sign() <= 0 || valorContrato.sign() <= 0) return std::nullopt;
    // Multiplying back rejects any quotient that does not reproduce the contract value exactly:
    // 1000 over 250 gives 4, 1000 over 300 gives none.
    const Decimal q = Decimal::divide(valorContrato, valor, 0);
    if (!(q * valor == valorContrato)) return std::nullopt;
    qint64 n = 0;
    if (!q.toInt64(&n) || n > 100000) return std::nullopt;
    return int(n);
}

QList<Decimal> DivideLinhasCusto(const QList<Decimal>& linhas, const Decimal& valorCopia) {
    QList<Decimal> r;
    if (linhas.isEmpty()) return r;
    Decimal total;
    for (const Decimal& l : linhas)
        total += l;
    // A zero total gives 0 to each line but the last, which takes the whole copy value.
    if (total.isZero()) {
        for (qsizetype i = 0; i + 1 < linhas.size(); ++i)
            r << Decimal(0);
        r << valorCopia;
        return r;
    }
    Decimal acumulado, anterior;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        acumulado += linhas[i];
        // The running total is rounded, not each line. Three equal lines over 10 reach 3.33, 6.67
        // and 10, giving 3.33, 3.34 and 3.33.
        const Decimal ate =
            i + 1 == linhas.size() ? valorCopia : Decimal::divide(valorCopia * acumulado, total, 2);
        r << ate - anterior;
        anterior = ate;
    }
    return r;
}

QString ValorParcelaTexto(const Decimal& v) {
    return db::formatDecimal(QStringLiteral("##,###,##0.00"), v);
}

bool GeracaoCustoDevida(bool temNota, bool semLinhas, bool valorMudou, const std::optional<QDate>& inicio,
                        const QDate& emissao) {
    // Without an invoice, or with lines present and no value changed, the lines are never
    // generated again, whatever the dates.
    if (!temNota || !(semLinhas || valorMudou)) return false;
    return inicio && inicio->isValid() && emissao.isValid() && *inicio <= emissao;
}

bool ContratoServe(const QString& tipo, const std::optional<qint64>& fornecedorContrato, qint64 fornecedorTitulo) {
    const QString t = tipo.trimmed().toUpper();
    // The type is compared trimmed and in any case. A contract with no supplier fits any title of
    // these types.
    if (t != u"FO" && t != u"DP" && t != u"CG") return false;
    return fornecedorContrato.value_or(fornecedorTitulo) == fornecedorTitulo;
}

} // namespace brexa::payables
