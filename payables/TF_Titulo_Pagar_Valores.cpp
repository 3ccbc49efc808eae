// The amounts and currencies of the title editor: the amount due today, the exits that keep the
// fine, interest and discounts in step, the currency exit, the exchange-closing panel and the
// payment history with its liquidated amounts per currency.
#include "TF_Titulo_Pagar_Detalhe.h"
#include "TF_Titulo_Pagar.h"
#include "TituloPagarSql.h"
#include "U_BREXA.h"
#include "ValoresTituloPagar.h"
#include "dialogs/Messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace brexa::payables {

namespace {
// Turns a null field into an empty optional and anything else into its integer, so a title without
// a currency code stays apart from one whose code is 0.
std::optional<int> indiceDe(const db::Field& f) {
    return f.isNull() ? std::nullopt : std::optional<int>(f.asInteger());
}
} // namespace

// Copies the row's amount, rebate, fine, interest, discount, boleto fee and dates into
// ValoresTitulo and hands them with hoje() to payables::ValorDevidoHoje. It reads the row as it
// stands, unsaved edits included, so the exits call it only after gravaSaida has written their
// changes.
db::Decimal TF_Titulo_Pagar_Detalhe::ValorDevidoHoje() const {
    const auto f = [this](const char* n) -> const db::Field& { return MainTable->fieldByName(QString::fromLatin1(n)); };
    ValoresTitulo t;
    t.valor = f("VALOR").asDecimal();
    t.abatimento = f("ABATIMENTO").asDecimal();
    t.multa = f("MULTA").asDecimal();
    t.moraDiaria = f("MORA_DIARIA").asDecimal();
    t.valorJuros = f("VALOR_JUROS").asDecimal();
    t.desconto = f("DESCONTO").asDecimal();
    t.descontoDiario = f("DESCONTO_DIARIO").asDecimal();
    t.taxaBoleto = f("TAXA_BOLETO").asDecimal();
    t.tipoDesconto = f("DESC_TIPO_DESCONTO").asString();
    t.dataBaixa = f("DATA_BAIXA").asDate();
    t.vencimentoOriginal = f("DATA_VENCIMENTO_ORIGINAL").asDate();
    t.vencimento = f("DATA_VENCIMENTO").asDate();
    t.dataDesconto = f("DATA_DESCONTO").asDate();
    return payables::ValorDevidoHoje(t, hoje());
}

// VALOR_ATUALIZADO comes from the stored title found by its key, so it ignores unsaved edits.
// VALOR_LIQUIDO comes from the row as edited. The query runs even outside edit mode, but its
// result is only written in edit mode.
void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido() {
    if (!MainTable) return;
    db::Query q(QStringLiteral("Data_Base"));
    q.sql() << QStringLiteral("select /* PRG #4044 */ PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, "
                              "CAST(BREXA.SYSDATE() AS date)) valor_atualizado")
            << QStringLiteral("from brexa_fin.titulo_pagar t where t.sequencial_titulo_pagar = :sequencial");
    q.paramByName(QStringLiteral("sequencial")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
    q.open();
    if (!emEdicao()) return;
    // A key that matches no stored title leaves VALOR_ATUALIZADO empty rather than keeping its old
    // value.
    MainTable->fieldByName(QStringLiteral("VALOR_ATUALIZADO")).setValue(q.eof() ? QVariant() : q.field(0).value());
    // Written after VALOR_ATUALIZADO so both fields are refreshed by the same exit.
    MainTable->fieldByName(QStringLiteral("VALOR_LIQUIDO")).setAsDecimal(ValorDevidoHoje());
}

namespace {
// The exits' amounts read from the row and written back where they changed.
ValoresSaida leSaida(db::DataSet& q) {
    // The last member records whether DATA_DESCONTO is null, which lets gravaSaida tell when a new
    // computation empties the date.
    const auto d = [&q](const char* n) { return q.fieldByName(QString::fromLatin1(n)).asDecimal(); };
    return {d("VALOR"), d("JUROS_MULTA"), d("MULTA"), d("JUROS_MORA"), d("MORA_DIARIA"), d("VALOR_JUROS"),
            d("DESCONTO"), d("DESCONTO_DIARIO"), q.fieldByName(QStringLiteral("DATA_DESCONTO")).isNull()};
}
// Writes a field only when its new value differs, so a field the computation left alone is never
// marked changed. VALOR and JUROS_MULTA are inputs only and are never written back. DATA_DESCONTO
// can only be cleared here, never filled.
void gravaSaida(db::DataSet& q, const ValoresSaida& antes, const ValoresSaida& depois) {
    const auto g = [&q](const char* n, const db::Decimal& a, const db::Decimal& d) {
        if (a != d) q.fieldByName(QString::fromLatin1(n)).setAsDecimal(d);
    };
    g("MULTA", antes.multa, depois.multa);
    g("JUROS_MORA", antes.jurosMora, depois.jurosMora);
    g("MORA_DIARIA", antes.moraDiaria, depois.moraDiaria);
    g("VALOR_JUROS", antes.valorJuros, depois.valorJuros);
    g("DESCONTO", antes.desconto, depois.desconto);
    g("DESCONTO_DIARIO", antes.descontoDiario, depois.descontoDiario);
    if (depois.dataDescontoVazia && !antes.dataDescontoVazia) q.fieldByName(QStringLiteral("DATA_DESCONTO")).clear();
}
} // namespace

// Unlike the other amount exits, this one refreshes the amount due even when the title is not
// being edited; only the fine and interest recomputation needs edit mode.
void TF_Titulo_Pagar_Detalhe::dbMultaPercExit() {
    if (emEdicao()) {
        const ValoresSaida a = leSaida(*MainTable);
        gravaSaida(*MainTable, a, SaidaJurosMulta(a));
    }
    Calcula_Valor_Liquido();
}

// Runs nothing outside edit mode, not even the amount-due refresh.
void TF_Titulo_Pagar_Detalhe::dbMoraPercExit() {
    if (!emEdicao()) return;
    const ValoresSaida a = leSaida(*MainTable);
    gravaSaida(*MainTable, a, SaidaJurosMora(a));
    Calcula_Valor_Liquido();
}

// Same flow as the interest exit, with SaidaValorJuros deciding what changes.
void TF_Titulo_Pagar_Detalhe::DBEdit12Exit() {
    if (!emEdicao()) return;
    const ValoresSaida a = leSaida(*MainTable);
    gravaSaida(*MainTable, a, SaidaValorJuros(a));
    Calcula_Valor_Liquido();
}

// Nothing to recompute from this edit's value beyond the amount due itself.
void TF_Titulo_Pagar_Detalhe::DBEdit9Exit() {
    Calcula_Valor_Liquido();
}

// The dates come from the edits' text, not the fields, so a date typed but not yet posted is
// checked. Either text that is empty or not in dd/MM/yyyy gives an invalid date and skips the
// check.
void TF_Titulo_Pagar_Detalhe::DBEdit8Exit() {
    // The dates as typed in their edits.
    const QDate venc = QDate::fromString(DBDateEdit3->text(), QStringLiteral("dd/MM/yyyy"));
    const QDate desconto = QDate::fromString(DBDateEdit4->text(), QStringLiteral("dd/MM/yyyy"));
    // A discount date equal to the due date passes. For example, a due date on the 10th with a
    // discount limit on the 15th shows the message and clears the limit.
    if (venc.isValid() && desconto.isValid() && venc < desconto) {
        MessageDlg(tr("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!"),
                   MsgDlgType::Information, MsgDlgBtn::OK);
        if (emEdicao()) MainTable->fieldByName(QStringLiteral("DATA_DESCONTO")).clear();
        // Focus is moved only to an enabled date edit.
        if (DBDateEdit4->isEnabled()) DBDateEdit4->setFocus();
    }
    Calcula_Valor_Liquido();
}

// This is the discount amount's exit: saidaDoDesconto(false) also enables the kind combo and moves
// focus to it.
void TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit() {
    if (emEdicao()) saidaDoDesconto(false);
}

// The discount and its kind: a discount clears the daily discount and opens its date, none empties
// the date and leads to the daily discount; the amount due follows.
void TF_Titulo_Pagar_Detalhe::saidaDoDesconto(bool doTipo) {
    // These values are written before the edits are enabled, so the amount-due refresh at the end
    // sees the discount fields already settled.
    const ValoresSaida a = leSaida(*MainTable);
    gravaSaida(*MainTable, a, SaidaDesconto(a));
    // Decided from the discount as read, before SaidaDesconto's values were written.
    const bool temDesconto = !a.desconto.isZero();
    DBDateEdit4->setEnabled(temDesconto);
    // Only the amount's exit toggles the kind combo and its colour; from the combo itself, the
    // combo is left as it is.
    if (!doTipo) {
        DBComboBox1->setEnabled(temDesconto);
        DBComboBox1->setProperty("cor", temDesconto ? QStringLiteral("clWindow") : QStringLiteral("clMenu"));
    }
    // Focus goes to the daily discount when there is no discount, to the date after the kind is
    // chosen, and to the kind after the amount is entered.
    if (!temDesconto)
        DBEdit16->setFocus();
    else if (doTipo)
        DBDateEdit4->setFocus();
    else
        DBComboBox1->setFocus();
    Calcula_Valor_Liquido();
}

// Same flow as the interest exits, with SaidaDescontoDiario deciding what changes.
void TF_Titulo_Pagar_Detalhe::DBEdit16Exit() {
    if (!emEdicao()) return;
    const ValoresSaida a = leSaida(*MainTable);
    gravaSaida(*MainTable, a, SaidaDescontoDiario(a));
    Calcula_Valor_Liquido();
}

// Passing true keeps the combo enabled as it is and sends focus on to the discount date.
void TF_Titulo_Pagar_Detalhe::DBComboBox1Exit() {
    if (emEdicao()) saidaDoDesconto(true);
}

void TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit() {
    // Also when the fee went back to 0: the amount due must lose the fee it carried.
    if (emEdicao()) Calcula_Valor_Liquido();
}

// This is the title amount's exit. It first recomputes the fine and interest, each of which
// refreshes the amount due; the interest step does so only in edit mode. Only a title being
// inserted then gets its totals from the currency conversion.
void TF_Titulo_Pagar_Detalhe::DBEdit7Exit() {
    // The cost hook is optional and runs only when it was set.
    if (const auto& gera = ganchosTituloPagar().geraCustoTituloPagar) gera(*this);
    dbMultaPercExit();
    dbMoraPercExit();
    db::Query& q = *MainTable;
    // A title already saved keeps its totals; a change of amount does not reconvert it.
    if (q.state() != db::DataSet::State::Insert) return;
    // Must come before the copies of VALOR_CAMBIO and COTACAO_HOJE below, which read the reopened
    // Q_Cotacao.
    AbreCotacao();
    const db::Field& indice = q.fieldByName(QStringLiteral("CODIGO_INDICE"));
    const CambioValor c =
        CambioDoValor(q.fieldByName(QStringLiteral("VALOR")).asDecimal(), indiceDe(indice), CotacaoIndiceHoje(indice.value()));
    q.fieldByName(QStringLiteral("VALOR_TOTAL")).setAsDecimal(c.valorTotal);
    q.fieldByName(QStringLiteral("VALOR_TITULO")).setAsDecimal(c.valorTitulo);
    q.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).setAsDecimal(c.valorAtualizado);
    q.fieldByName(QStringLiteral("VALOR_ABERTO")).setAsDecimal(c.valorAberto);
    q.fieldByName(QStringLiteral("VALOR_CAMBIO")).setValue(Q_Cotacao->fieldByName(QStringLiteral("VALOR_CAMBIO")).value());
    q.fieldByName(QStringLiteral("COTACAO_HOJE")).setValue(Q_Cotacao->fieldByName(QStringLiteral("COTACAO_HOJE")).value());
}

// The rate is for the server's date, not the workstation's. No row, or a null rate, passes an
// empty optional to TaxaOuUm.
db::Decimal TF_Titulo_Pagar_Detalhe::CotacaoIndiceHoje(const QVariant& indice) {
    db::Query q(QStringLiteral("Data_Base"));
    q.setSQL(QString::fromUtf8(sql::Q_CotacaoIndiceHoje));
    q.paramByName(QStringLiteral("INDICE")).setValue(indice);
    q.paramByName(QStringLiteral("DATA")).setValue(core::DataHoraServidor().date());
    q.open();
    return TaxaOuUm(q.eof() || q.field(0).isNull() ? std::nullopt : std::optional<db::Decimal>(q.field(0).asDecimal()));
}

// Closes before setting parameters so the open runs with the row's current exchange value, issue
// date and index. The display formats are set after the open, once the fields exist.
void TF_Titulo_Pagar_Detalhe::AbreCotacao() {
    db::Query& t = *MainTable;
    Q_Cotacao->close();
    // The origin parameter comes from m_academico and the radio group's chosen index.
    Q_Cotacao->paramByName(QStringLiteral("ORIGEM")).setValue(ValorOrigem(m_academico, RG_Origem->itemIndex()));
    Q_Cotacao->paramByName(QStringLiteral("VALOR")).setValue(t.fieldByName(QStringLiteral("VALOR_CAMBIO")).value());
    Q_Cotacao->paramByName(QStringLiteral("HOJE")).setValue(t.fieldByName(QStringLiteral("DATA_EMISSAO")).value());
    Q_Cotacao->paramByName(QStringLiteral("CODIGO_INDICE")).setValue(t.fieldByName(QStringLiteral("CODIGO_INDICE")).value());
    Q_Cotacao->open();
    for (const char* c : {"VALOR_CAMBIO", "COTACAO_HOJE"})
        Q_Cotacao->fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.00"));
}

// This is the currency exit. In edit mode it fills the currency description or warns, and gives
// four amount fields VALOR's display format. In any mode it then redraws the day-rate label, the
// exchange-closing panel and the payment history, but not the summary.
void TF_Titulo_Pagar_Detalhe::DBEdit4Exit() {
    db::Field& indice = MainTable->fieldByName(QStringLiteral("CODIGO_INDICE"));
    if (emEdicao()) {
        if (!indice.isNull()) {
            MainTable->fieldByName(QStringLiteral("DESCRICAO_INDICE"))
                .setValue(core::BuscaCampo(QStringLiteral("BREXA_FIN.indice"), QStringLiteral("Descricao"),
                                           QStringLiteral("Codigo_indice"), {}, indice.value()));
        } else {
            // Only a warning here: the save refuses a title without currency.
            MessageDlg(tr("Moeda Inválida"), MsgDlgType::Warning, MsgDlgBtn::OK);
            DBEdit4->setFocus();
        }
        for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
            MainTable->fieldByName(QString::fromLatin1(c))
                .setDisplayFormat(MainTable->fieldByName(QStringLiteral("VALOR")).displayFormat());
    }
    // A missing foreign-currency setting becomes an empty optional. The national one is read with
    // toInt, so a missing setting counts as 0.
    const int nacional = core::LeConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toInt();
    const QVariant e1 = core::LeConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1"));
    const bool cotacao =
        CotacaoDiaVisivel(indiceDe(indice), nacional, e1.isNull() ? std::nullopt : std::optional<int>(e1.toInt()));
    if (cotacao) {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSQL(QString::fromUtf8(sql::Q_CotacaoDia));
        q.paramByName(QStringLiteral("codigo_indice")).setValue(indice.value());
        q.open();
        // Shows the first column of the day-rate query as text.
        lbCotacaoDia->setText(tr("Cotação Dia: %1").arg(q.field(0).asString()));
    }
    lbCotacaoDia->setVisible(cotacao);
    AtualizaPainelFechamentoCambio();
    MontaHistoricoPagamento(false);
}

// Any std::exception while reading the currency or the setting hides the panel. The visibility is
// returned so AtualizaPainelFechamentoCambio can act on a hidden panel.
bool TF_Titulo_Pagar_Detalhe::MostraPainelFechamentoCambio() {
    bool visivel = false;
    try {
        const QVariant nacional = core::LeConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
        visivel = FechamentoCambioVisivel(indiceDe(MainTable->fieldByName(QStringLiteral("CODIGO_INDICE"))),
                                          nacional.isNull() ? std::nullopt : std::optional<int>(nacional.toInt()));
    } catch (const std::exception&) {
        visivel = false;
    }
    PainelFechamentoCambio->setVisible(visivel);
    return visivel;
}

void TF_Titulo_Pagar_Detalhe::AtualizaPainelFechamentoCambio() {
    // A view-only editor writes nothing: the closing is cleared only on a title being edited.
    if (MostraPainelFechamentoCambio() || !emEdicao() || !AtivaOuDesativa) return;
    // Reached only when the panel is hidden, the title is being edited and AtivaOuDesativa is set.
    db::Field& data = MainTable->fieldByName(QStringLiteral("DATA_FECHAMENTO_CAMBIO"));
    db::Field& valor = MainTable->fieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO"));
    // Cleared only when set, for the same reason as the value below.
    if (!data.isNull()) data.clear();
    // An empty value is no closing already (the save stores it as 0): a 0 put over it would be a
    // change of a column the clerk never touched, and refuse another clerk's save of the title.
    if (!valor.isNull() && !valor.asDecimal().isZero()) valor.setAsDecimal(db::Decimal());
}

// The bracketed filter in sql_baixa is replaced by one that drops payments with a modality. Each
// row becomes a LinhaBaixa of its gross amount and whether ESTORNO is nonzero. The total itself is
// left to payables::TotalBrutoBaixado.
db::Decimal TF_Titulo_Pagar_Detalhe::TotalBrutoBaixado() {
    // A query of its own, so the history keeps the payments bound to a payment instruction.
    db::Query q(QStringLiteral("Data_Base"));
    q.setSQL(sql_baixa);
    core::SubstituiTextoSQL(q, QStringLiteral("/*FILTRO*/"), QString::fromLatin1(sql::FiltroBaixaSemModalidade));
    q.paramByName(QStringLiteral("sequencial")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
    q.paramByName(QStringLiteral("HOJE")).setValue(core::DataHoraServidor().date());
    q.open();
    QList<LinhaBaixa> linhas;
    for (q.first(); !q.eof(); q.next())
        linhas.append({q.fieldByName(QStringLiteral("VALOR_BRUTO")).asDecimal(),
                       q.fieldByName(QStringLiteral("ESTORNO")).asInteger() != 0});
    return payables::TotalBrutoBaixado(linhas);
}

// Always shows or hides the foreign-currency label and reopens the payment list. Only when
// naAbertura is true does it also rebuild the per-currency captions and the liquidated summary.
void TF_Titulo_Pagar_Detalhe::MontaHistoricoPagamento(bool naAbertura) {
    const QVariant chave = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value();
    const QString cifraTitulo = MainTable->fieldByName(QStringLiteral("CIFRA")).asString();
    const bool estrangeira = MainTable->fieldByName(QStringLiteral("CODIGO_INDICE")).asInteger() !=
                             core::LeConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toInt();
    if (estrangeira) {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSQL(QString::fromUtf8(sql::Q_CifraMoeda));
        q.paramByName(QStringLiteral("CODIGO_MOEDA")).setValue(MainTable->fieldByName(QStringLiteral("CODIGO_INDICE")).value());
        q.open();
        // With no matching currency the label text is empty. When naAbertura is true, the caption
        // from MontaPainelResumo replaces this text.
        lbMoedaEstrangeira->setText(q.eof() ? QString() : q.field(0).asString());
    }
    lbMoedaEstrangeira->setVisible(estrangeira);
    if (naAbertura) {
        Q_ConfigBrexa->close();
        Q_ConfigBrexa->paramByName(QStringLiteral("sequencial")).setValue(chave);
        Q_ConfigBrexa->open();
        ConfigResumo c;
        // With no configuration row, ConfigResumo keeps its defaults and both
        // international-currency parameters below are null.
        c.temLinha = !Q_ConfigBrexa->eof();
        if (c.temLinha) {
            const auto t = [this](const char* n) { return Q_ConfigBrexa->fieldByName(QString::fromLatin1(n)).asString(); };
            c.cifraNacional = t("CIFRA_NACIONAL");
            c.cifraEstrangeira1 = t("CIFRA_ESTRANGEIRA1");
            c.cifraInternacional1 = t("CIFRA_INTERNACIONAL1");
            c.cifraInternacional2 = t("CIFRA_INTERNACIONAL2");
            c.contaMoedaInternacional = Q_ConfigBrexa->fieldByName(QStringLiteral("CONTA_MOEDA_INTERNACIONAL")).asInteger();
        }
        const PainelResumo p = MontaPainelResumo(c, cifraTitulo, tr("Moeda Nacional"), tr("Liquidado"));
        lbMoedaNacional->setText(p.legendaNacional);
        lbMoedaEstrangeira->setText(p.legendaEstrangeira);
        lbLiquidado1->setText(p.legendaLiquidado1);
        lbLiquidado2->setText(p.legendaLiquidado2);
        lbLiquidado1->setVisible(p.liquidado1Visivel);
        lbLiquidadoEstrangeira1->setVisible(p.liquidado1Visivel);
        lbLiquidado2->setVisible(p.liquidado2Visivel);
        lbLiquidadoEstrangeira2->setVisible(p.liquidado2Visivel);

        Q_Resumo->close();
        Q_Resumo->paramByName(QStringLiteral("sequencial")).setValue(chave);
        for (const char* m : {"moeda_internacional1", "moeda_internacional2"})
            Q_Resumo->paramByName(QString::fromLatin1(m))
                .setValue(c.temLinha ? Q_ConfigBrexa->fieldByName(QString::fromLatin1(m).toUpper()).value() : QVariant());
        Q_Resumo->open();
        const auto d = [this](const char* n) { return Q_Resumo->fieldByName(QString::fromLatin1(n)).asDecimal(); };
        // Resumo folds the national, converted and foreign liquidated amounts into three totals,
        // using contaMoedaInternacional. Each total is shown rounded to two places.
        const ResumoLiquidado r =
            Resumo({d("VALOR_LIQUIDADO_N"), d("VALOR_LIQUIDADO1_C"), d("VALOR_LIQUIDADO2_C"), d("VALOR_LIQUIDADO1_E"),
                    d("VALOR_LIQUIDADO2_E")},
                   c.contaMoedaInternacional);
        lbLiquidadoNacional->setText(r.nacional.rounded(2).toString());
        lbLiquidadoEstrangeira1->setText(r.estrangeira1.rounded(2).toString());
        lbLiquidadoEstrangeira2->setText(r.estrangeira2.rounded(2).toString());
    }
    Q_Baixa->close();
    // Q_Baixa takes sql_baixa with its bracketed filter left as a plain SQL comment, so the
    // history lists every payment, unlike TotalBrutoBaixado's own query.
    Q_Baixa->setSQL(sql_baixa);
    Q_Baixa->paramByName(QStringLiteral("sequencial")).setValue(chave);
    Q_Baixa->paramByName(QStringLiteral("HOJE")).setValue(core::DataHoraServidor().date());
    Q_Baixa->open();
    for (const char* c : {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO",
                          "VALOR_COTACAO", "VALOR_LIQUIDADO"})
        Q_Baixa->fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    // With no payment rows the open amount shown is VALOR_ATUALIZADO. Otherwise it is the first
    // row's VALOR_ABERTO, rounded to two places.
    lbEmAberto->setText(Q_Baixa->eof() ? MainTable->fieldByName(QStringLiteral("VALOR_ATUALIZADO")).asString()
                                       : Q_Baixa->fieldByName(QStringLiteral("VALOR_ABERTO")).asDecimal().rounded(2).toString());
}

} // namespace brexa::payables
