// Merchandise value, item total, unit price and the average unit cost over a complement chain.

#include "invoices/tributos/Aparencia_p.h"

#include <QCoreApplication>
#include <set>

namespace brexa::invoices::tributos {

using namespace detalhe;

std::optional<Decimal> Valor_Total_Item(const ItemEntrada& item) {
    const Decimal bruto = Redonda(item.VALOR_UNITARIO_ITEM * item.QUANTIDADE_CONVERSAO, 2);
    if (bruto.zero()) return std::nullopt;
    const Decimal desconto = !item.PERCENTUAL_DESCONTO_ITEM.zero()
                                 ? item.PERCENTUAL_DESCONTO_ITEM * bruto / 100
                                 : item.VALOR_DESCONTO_ITEM;
    return bruto - desconto;
}

Decimal Valor_Total(const ItemEntrada& item) {
    return item.VALOR_MERCADORIA + item.VALOR_IPI + item.VALOR_ICMS_ST;
}

std::optional<Decimal> Valor_Unitario_Item(const ItemEntrada& item) {
    if (item.VALOR_MERCADORIA <= 0 || item.VALOR_UNITARIO_ITEM > 0) return std::nullopt;
    // Without a purchase quantity, or with the whole price discounted, no unit price follows from
    // the value: the field keeps what it holds.
    if (item.QUANTIDADE_CONVERSAO.zero()) return std::nullopt;
    if (item.PERCENTUAL_DESCONTO_ITEM > 0) {
        if (item.PERCENTUAL_DESCONTO_ITEM >= 100) return std::nullopt;
        return item.VALOR_MERCADORIA * 100 /
               ((Decimal(100) - item.PERCENTUAL_DESCONTO_ITEM) * item.QUANTIDADE_CONVERSAO);
    }
    return (item.VALOR_MERCADORIA + item.VALOR_DESCONTO_ITEM) / item.QUANTIDADE_CONVERSAO;
}

Decimal CustoItemNota(const ItemEntrada& l) {
    const Decimal vm = l.VALOR_MERCADORIA;
    const Decimal descontoNota = parte(l.DESCONTOS_NOTA, vm, l.TOTAL_PRODUTOS_NOTA);
    const Decimal despesas = parte(l.DESPESAS_ACESSORIAS_NOTA, vm, l.TOTAL_PRODUTOS_NOTA);
    const Decimal frete = parte(l.FRETE_NOTA, vm, l.TOTAL_PRODUTOS_NOTA);
    const Decimal descontoEstoque =
        !l.PERCENTUAL_DESCONTO.zero() ? l.PERCENTUAL_DESCONTO * vm / 100 : l.VALOR_DESCONTO;
    const Decimal acrescimo =
        !l.PERCENTUAL_ACRESCIMO.zero() ? l.PERCENTUAL_ACRESCIMO * vm / 100 : l.VALOR_ACRESCIMO;
    const Decimal creditoIpi = l.CREDITA_IPI ? l.IPI * vm / 100 : Decimal();
    Decimal creditoIcms;
    if (l.CREDITA_ICMS) {
        const Decimal liquido = vm - descontoNota - descontoEstoque + acrescimo;
        // The ICMS credited is the one on the reduced base: a full reduction leaves no ICMS to
        // credit, and no reduction makes the base negative.
        const Decimal base = naoNegativo(liquido - liquido * l.REDUCAO_ICMS / 100);
        creditoIcms = l.ICMS * base / 100;
    }
    const Decimal creditoPis = l.CREDITA_PIS ? l.VALOR_PIS_NFE : Decimal();
    const Decimal creditoCofins = l.CREDITA_COFINS ? l.VALOR_COFINS_NFE : Decimal();
    const Decimal diferencial = l.CREDITA_DIFERENCIAL_ALIQUOTA ? l.VALOR_DIFERENCIAL_ALIQUOTA : Decimal();
    return l.VALOR_IPI + vm - creditoIpi - creditoIcms - creditoPis - creditoCofins + acrescimo -
           descontoEstoque - descontoNota + despesas + frete + l.VALOR_ICMS_ST + diferencial;
}

void CopiaCabecalhoItem(ItemEntrada& item, const CabecalhoNota& cabecalho) {
    item.CODIGO_EMPRESA = cabecalho.CODIGO_EMPRESA;
    item.TOTAL_PRODUTOS_NOTA = cabecalho.TOTAL_PRODUTOS;
    item.DESCONTOS_NOTA = cabecalho.DESCONTOS;
    item.DESPESAS_ACESSORIAS_NOTA = cabecalho.DESPESAS_ACESSORIAS;
    item.FRETE_NOTA = cabecalho.FRETE;
}

CustoMedio Valor_Unitario(const NotaCadeia& nota, const ItemEntrada& item, const CabecalhoNota& cabecalho,
                          const CadeiaComplemento& cadeia) {
    // Forwards to the newest invoice of the chain. Two invoices that name each other as complement
    // would send the walk round for ever; an invoice already met ends it.
    NotaCadeia atual = nota;
    std::set<qint64> vistas{atual.sequencial};
    while (const auto proxima = cadeia.complementar(atual)) {
        if (!vistas.insert(proxima->sequencial).second) break;
        atual = *proxima;
    }

    CustoMedio r;
    Decimal total, quantidade;
    vistas = {atual.sequencial};
    for (;;) {
        if (atual.sequencial != nota.sequencial) {
            if (const auto linha = cadeia.itemDaNota(atual.sequencial)) {
                quantidade += linha->QUANTIDADE_UND;
                total += CustoItemNota(*linha);
            }
        } else {
            ItemEntrada proprio = item;
            CopiaCabecalhoItem(proprio, cabecalho);
            r.copiaCabecalho = true;
            quantidade += proprio.QUANTIDADE_UND;
            total += CustoItemNota(proprio);
        }
        const auto anterior = cadeia.origem(atual);
        if (!anterior || !vistas.insert(anterior->sequencial).second) break;
        atual = *anterior;
    }
    r.VALOR_UNITARIO = total / (quantidade.zero() ? Decimal(1) : quantidade);
    return r;
}

bool PrecisaConverterCompra(Decimal quantidadeConversao, Decimal qtdeOld) {
    return !quantidadeConversao.zero() && Redonda(quantidadeConversao, 4) != qtdeOld;
}

SaidaQuantidadeEstoque SaiQuantidadeEstoque(const ItemEntrada& item, Decimal qtdeConv, Decimal qtdeOld,
                                            const QString& tipoMaterial) {
    SaidaQuantidadeEstoque s;
    s.qtdeConv = qtdeConv.fracionario() ? item.QUANTIDADE_UND : qtdeConv;
    Decimal estoque = item.QUANTIDADE_UND;
    if (Redonda(item.QUANTIDADE_CONVERSAO, 4) != qtdeOld &&
        item.QUANTIDADE_UND == item.QUANTIDADE_CONVERSAO) {
        estoque = s.qtdeConv;
        s.QUANTIDADE_UND = estoque;
        s.recalculaCusto = true;
    }
    if (estoque <= 0 && tipoMaterial != QLatin1String("S"))
        s.recusa = Mensagem{
            Mensagem::Tipo::Erro, QString(),
            QCoreApplication::translate("Tributos", "Quantidade de estoque deve ser maior que ZERO !")};
    return s;
}

void MarcaCreditoPis(ItemEntrada& item, bool marcado) {
    item.CREDITA_PIS = marcado;
    item.ALIQUOTA_PIS = marcado ? item.ALIQUOTA_PERCENTUAL_PIS : Decimal();
}

void MarcaCreditoCofins(ItemEntrada& item, bool marcado) {
    item.CREDITA_COFINS = marcado;
    item.ALIQUOTA_COFINS = marcado ? item.ALIQUOTA_PERCENTUAL_COFINS : Decimal();
}

} // namespace brexa::invoices::tributos
