// The cost distribution's rights and closing check on the invoice form.
#include "DistribuicaoCustoNota.h"

#include "ItemEntradaDados.h"
#include "TF_NotasEntradaDetalhe.h"
#include "TF_NotasEntradaDetalheCusto.h"

#include "U_BREXA.h"

#include "db/format.h"
#include "dialogs/Messages.h"
#include "widgets/dbgrid.h"

#include <QTabWidget>

namespace brexa::invoices::custo {

namespace {

// Reads the two distribution rights from the FUNCIONARIO row whose USERNAME equals the trimmed,
// upper-cased session user. When no row matches, LeDireitos keeps the struct's defaults.
const char* const kDireitosDistribuicao = R"SQL(SELECT F.PERMITE_EXCLUIR_DISTRIB_FIN, F.ALTERAR_DISTRIBUICAO
  FROM BREXA_RH.FUNCIONARIO F
 WHERE F.USERNAME = TRIM(UPPER(SESSION_USER)))SQL";

const char* const kTitulosAprovacao = R"SQL(SELECT T.SITUACAO_APROVACAO, T.ORIGEM
  FROM BREXA_FIN.V_TITULO_PAGAR T
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY T.SEQUENCIAL_TITULO_PAGAR)SQL";

// A title holds the distribution back when its trimmed approval situation is exactly "A" or "V"
// and its trimmed origin is not "P". For example, (" V ", "") holds it back, while ("A", "P") and
// ("a", "") do not, because the comparison is case-sensitive.
bool tituloSegura(const TituloAprovacao& t) {
    const QString s = t.situacaoAprovacao.trimmed();
    return (s == u"A" || s == u"V") && t.origem.trimmed() != u"P";
}

} // namespace

// The checks run in a fixed order. A missing row or a zero PERMITE_EXCLUIR_DISTRIB_FIN refuses
// before any title is looked at. With the setting off or ALTERAR_DISTRIBUICAO nonzero, every title
// is ignored. Otherwise the first title that holds the distribution back refuses. For example,
// with the right, the setting on and alterar 0, the titles [("V","P"), ("A","X")] give
// TituloAprovado, and an empty list gives Nenhuma.
RecusaDistribuicao decideDireito(const DireitosDistribuicao& direitos, bool aprovacaoPagamento,
                                 const QList<TituloAprovacao>& titulos) {
    if (!direitos.possuiCadastro || direitos.permiteExcluirDistribFin == 0) return RecusaDistribuicao::SemPermissao;
    if (!aprovacaoPagamento || direitos.alterarDistribuicao != 0) return RecusaDistribuicao::Nenhuma;
    for (const TituloAprovacao& t : titulos)
        if (tituloSegura(t)) return RecusaDistribuicao::TituloAprovado;
    return RecusaDistribuicao::Nenhuma;
}

// Nenhuma gives an empty string. The operation only chooses between the "alterar" and "excluir"
// wording of the same refusal.
QString mensagemRecusa(RecusaDistribuicao recusa, OperacaoDistribuicao operacao) {
    const bool altera = operacao == OperacaoDistribuicao::Alteracao;
    switch (recusa) {
    case RecusaDistribuicao::Nenhuma:
        return {};
    case RecusaDistribuicao::SemPermissao:
        return altera ? TextosDistribuicao::tr("Usuário não possui permissão para alterar a Distribuição Financeira !")
                      : TextosDistribuicao::tr("Usuário não possui permissão para excluir a Distribuição Financeira !");
    case RecusaDistribuicao::TituloAprovado:
        return altera ? TextosDistribuicao::tr("Usuário não possui permissão para alterar a Distribuição Financeira de "
                                               "Títulos Aprovados ou Vistados !")
                      : TextosDistribuicao::tr("Usuário não possui permissão para excluir a Distribuição Financeira de "
                                               "Títulos Aprovados ou Vistados !");
    }
    // This is reached only by a value outside the enum's three named ones.
    return {};
}

// Adding is refused only when nothing is left to distribute (aDistribuir equals a
// default-constructed Decimal) and something is already distributed. For example, (0, 150) is
// refused, while (0, 0) and (20, 130) are allowed.
bool podeAdicionar(const db::Decimal& aDistribuir, const db::Decimal& distribuido) {
    return !(aDistribuir == db::Decimal() && distribuido > db::Decimal());
}

// There is no tolerance: 99.99 against 100.00 fails the close.
bool totalConfere(const db::Decimal& distribuido, const db::Decimal& valorNota) {
    return distribuido == valorNota;
}

// Both amounts use the same grouping mask. The CR LF splits the dialog text over two lines.
QString mensagemTotal(const db::Decimal& distribuido, const db::Decimal& valorNota) {
    const QString formato = QStringLiteral("#,###,##0.00");
    return TextosDistribuicao::tr("O total do rateio custo ( %1 ) não confere com o \r\nvalor da nota ( %2 ) !")
        .arg(db::formatDecimal(formato, distribuido), db::formatDecimal(formato, valorNota));
}

// An empty result returns the defaults (no row, permite 0, alterar 1), which decideDireito turns
// into SemPermissao.
DireitosDistribuicao LeDireitos() {
    const auto q = dados::Consulta(kDireitosDistribuicao, {});
    DireitosDistribuicao d;
    if (q->isEmpty()) return d;
    d.possuiCadastro = true;
    d.permiteExcluirDistribFin = int(q->fieldByName(QStringLiteral("PERMITE_EXCLUIR_DISTRIB_FIN")).asInteger());
    d.alterarDistribuicao = int(q->fieldByName(QStringLiteral("ALTERAR_DISTRIBUICAO")).asInteger());
    return d;
}

// Every row is collected in the statement's order. A note without titles gives an empty list.
QList<TituloAprovacao> LeTitulos(const QVariant& sequencialNota) {
    const auto q = dados::Consulta(kTitulosAprovacao, {{"SEQUENCIAL_NOTA_ENTRADA", sequencialNota}});
    QList<TituloAprovacao> titulos;
    for (q->first(); !q->eof(); q->next())
        titulos.append({q->fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString(),
                        q->fieldByName(QStringLiteral("ORIGEM")).asString()});
    return titulos;
}

// Only the value 1 switches the approval check on. A missing or non-numeric setting converts to 0
// and leaves it off.
bool AprovacaoPagamento() {
    return core::LeConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1;
}

// Both the rights and the setting are read on every call. The title condition mirrors the only
// branch in which decideDireito reaches its loop, so skipping the read never changes the result.
RecusaDistribuicao VerificaDireito(const QVariant& sequencialNota) {
    const DireitosDistribuicao d = LeDireitos();
    const bool aprovacao = AprovacaoPagamento();
    // The titles are read only when they can matter.
    const QList<TituloAprovacao> titulos =
        (d.possuiCadastro && d.permiteExcluirDistribFin != 0 && aprovacao && d.alterarDistribuicao == 0)
            ? LeTitulos(sequencialNota)
            : QList<TituloAprovacao>{};
    return decideDireito(d, aprovacao, titulos);
}

namespace {

// The close step's check: whenever the tab is part of the form, whatever page is on display.
bool verificaTotalDistribuicao(TF_NotasEntradaDetalhe& f) {
    QTabWidget* abas = f.PageControl1;
    // When the distribution tab is absent or hidden, the check passes and closing goes on.
    if (!abas || !f.TabSheet9 || !abas->isTabVisible(abas->indexOf(f.TabSheet9))) return true;
    db::Query* nota = f.Q_Nota_Entrada();
    if (!f.Q_Total_Custo || !nota) return true;
    // Read afresh: the lines may have changed since the footer was last shown.
    DistribuicaoCusto& d = DistribuicaoCusto::de(f);
    // ReabreTotais must run before total(), otherwise the footer's older sum would be compared.
    d.ReabreTotais();
    const db::Decimal distribuido = d.total("VALOR_DISTRIBUIDO");
    const db::Decimal valorNota = nota->fieldByName(QStringLiteral("VALOR_TOTAL")).asDecimal();
    if (totalConfere(distribuido, valorNota)) return true;
    MessageDlg(mensagemTotal(distribuido, valorNota), MsgDlgType::Error, MsgDlgBtn::OK);
    // On a mismatch the clerk is taken to the tab and its grid, and the method returns false so
    // the close stops.
    abas->setCurrentWidget(f.TabSheet9);
    if (f.DBGrid9) f.DBGrid9->setFocus();
    // The invoice record is put back in edit only when it is not already there and the form is not
    // view-only.
    if (nota->state() != db::DataSet::State::Edit && !f.somenteConsulta()) nota->edit();
    return false;
}

} // namespace

// Installs the hooks into the shared telasNotaEntradaDetalhe table. Each lambda looks up the
// form's DistribuicaoCusto through de() at the moment it is called, so it must be registered
// before the invoice form uses these hooks.
void RegistraDistribuicao() {
    TelasNotaEntradaDetalhe& t = telasNotaEntradaDetalhe();
    t.adicionaCusto = [](TF_NotasEntradaDetalhe& n) { DistribuicaoCusto::de(n).b_AdicionaCustoClick(); };
    t.modificaCusto = [](TF_NotasEntradaDetalhe& n) { DistribuicaoCusto::de(n).b_ModificaCustoClick(); };
    t.excluiCusto = [](TF_NotasEntradaDetalhe& n) { DistribuicaoCusto::de(n).b_ExcluiCustoClick(); };
    t.verificaTotalDistribuicao = verificaTotalDistribuicao;
}

} // namespace brexa::invoices::custo
