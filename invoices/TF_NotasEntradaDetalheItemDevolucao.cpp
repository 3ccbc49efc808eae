// The customer-return item editor.
#include "TF_NotasEntradaDetalheItensOutros.h"

#include "ItemEntradaDados.h"
#include "ItemEntradaSql.h"
#include "ListasNotaEntrada.h"
#include "ListasNotaEntradaSql.h"
#include "NotaEntradaDetalhe_p.h"
#include "TF_NotasEntradaDetalhe.h"

#include "U_BREXA.h"

#include "base/Abort.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/fieldlink.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace brexa::invoices {

namespace t = tributos;

namespace {

// Maps each decimal column of the item row to its member of t::ItemDevolucao, so that item() can
// read every listed column into the struct with leDecimais and the recalculation methods can pass
// the struct back to escreveDecimais. A column left out here is neither read into the tax rules
// nor written back from them.
const CampoDecimalItem<t::ItemDevolucao> kCamposDevolucao[] = {
    {"QUANTIDADE", &t::ItemDevolucao::QUANTIDADE},
    {"PESO", &t::ItemDevolucao::PESO},
    {"VALOR_UNITARIO", &t::ItemDevolucao::VALOR_UNITARIO},
    {"VALOR_TOTAL", &t::ItemDevolucao::VALOR_TOTAL},
    {"VALOR_FRETE", &t::ItemDevolucao::VALOR_FRETE},
    {"VALOR_SEGURO", &t::ItemDevolucao::VALOR_SEGURO},
    {"ALIQUOTA_ICMS_NFE", &t::ItemDevolucao::ALIQUOTA_ICMS_NFE},
    {"REDUCAO_BASE_ICMS", &t::ItemDevolucao::REDUCAO_BASE_ICMS},
    {"BASE_CALCULO_ICMS", &t::ItemDevolucao::BASE_CALCULO_ICMS},
    {"VALOR_ICMS_NFE", &t::ItemDevolucao::VALOR_ICMS_NFE},
    {"ICMS_DIFERIDO", &t::ItemDevolucao::ICMS_DIFERIDO},
    {"BASE_CALCULO_ICMS_ST", &t::ItemDevolucao::BASE_CALCULO_ICMS_ST},
    {"ALIQUOTA_ICMS_ST", &t::ItemDevolucao::ALIQUOTA_ICMS_ST},
    {"ALIQUOTA_REDUCAO_ICMS_ST", &t::ItemDevolucao::ALIQUOTA_REDUCAO_ICMS_ST},
    {"VALOR_ICMS_ST", &t::ItemDevolucao::VALOR_ICMS_ST},
    {"ALIQUOTA_IPI_NFE", &t::ItemDevolucao::ALIQUOTA_IPI_NFE},
    {"BASE_CALCULO_IPI", &t::ItemDevolucao::BASE_CALCULO_IPI},
    {"VALOR_IPI_NFE", &t::ItemDevolucao::VALOR_IPI_NFE},
    {"BASE_CALCULO_PIS", &t::ItemDevolucao::BASE_CALCULO_PIS},
    {"ALIQUOTA_PERCENTUAL_PIS", &t::ItemDevolucao::ALIQUOTA_PERCENTUAL_PIS},
    {"VALOR_PIS_NFE", &t::ItemDevolucao::VALOR_PIS_NFE},
    {"ALIQUOTA_PERCENTUAL_COFINS", &t::ItemDevolucao::ALIQUOTA_PERCENTUAL_COFINS},
    {"VALOR_COFINS_NFE", &t::ItemDevolucao::VALOR_COFINS_NFE},
    {"BASE_ICMS_ISENTAS_OUTRAS", &t::ItemDevolucao::BASE_ICMS_ISENTAS_OUTRAS},
    {"BASE_REDUCAO", &t::ItemDevolucao::BASE_REDUCAO},
    {"ALIQUOTA_DESCONTO_ICMS_ISENTO", &t::ItemDevolucao::ALIQUOTA_DESCONTO_ICMS_ISENTO},
    {"VALOR_DESCONTO_ICMS_ISENTO", &t::ItemDevolucao::VALOR_DESCONTO_ICMS_ISENTO},
    {"DESCONTO_PROMOCIONAL", &t::ItemDevolucao::DESCONTO_PROMOCIONAL},
    {"DESCONTO_CONCEDIDO", &t::ItemDevolucao::DESCONTO_CONCEDIDO},
    {"VALOR_UNITARIO_PAUTA", &t::ItemDevolucao::VALOR_UNITARIO_PAUTA},
    {"MARGEM_LUCRO", &t::ItemDevolucao::MARGEM_LUCRO},
    {"ANULACAO_PROPORCIONAL", &t::ItemDevolucao::ANULACAO_PROPORCIONAL},
};
// BASE_CALCULO_COFINS is written from the PIS base by the update statement (one base on screen).

int inteiroDevolucao(const db::DataSet& ds, const char* campo) {
    // Missing and null both read as 0. For example, a row without a MODALIDADE_ICMS column gives
    // MODALIDADE_ICMS = 0 in item(), the same as a row where that column is null.
    const db::Field* f = ds.findField(QString::fromLatin1(campo));
    return f && !f->isNull() ? int(f->asInteger()) : 0;
}

} // namespace

// Builds the whole editor in code: a product panel, then a "Tributação" group with header fields
// and four tabs. It then wires exit handlers and search buttons to the field names used by the
// rest of this class.
TF_NotasEntradaDetalheItemDevolucao::TF_NotasEntradaDetalheItemDevolucao(ListasNotaEntrada& listas)
    : EditorItemOutro(listas, "F_NotasEntradaDetalheItemDevolucao", tr("Detalhes Item Entrada - Devolução")) {
    // Every dataset read or write in this editor goes through the detail form's return-item query,
    // shared with the parent note form through listas.
    MainTable = listas.form().Q_Item_Devolucao;
    // Only sets the flag; whatever reads gravou afterwards sees that at least one commit happened
    // while the editor was open.
    OnCommit = [this](bool) { gravou = true; };
    auto* raiz = new QWidget(this);
    auto* v = new QVBoxLayout(raiz);
    Corpo()->addWidget(raiz);
    auto* produto = new QWidget(raiz);
    produto->setObjectName(QStringLiteral("PanelProduto"));
    v->addWidget(produto);
    auto* g = new QGridLayout(produto);
    // Each edit() call given one of these pointers fills it with the search button it creates next
    // to the edit; the pesquisa calls below need them non-null.
    QToolButton *b_produto = nullptr, *btn_cfop = nullptr, *btn_STributaria = nullptr, *Btn_STributariaIPI = nullptr,
                *b_base_credito = nullptr, *b_tipo_credito = nullptr, *b_sit_pis_cofins = nullptr;
    edit(produto, g, 0, 0, "DBEdit1", tr("Produto"), "CODIGO_PRODUTO", &b_produto, "b_produto");
    edit(produto, g, 0, 1, "DBTextDescricaoProduto", QString(), "DESCRICAO_PRODUTO")->setReadOnly(true);
    edit(produto, g, 1, 0, "DBEdit3", tr("Quantidade"), "QUANTIDADE");
    edit(produto, g, 1, 1, "DBEdit2", tr("Peso"), "PESO");
    edit(produto, g, 2, 0, "DBEdit4", tr("Valor Unitário"), "VALOR_UNITARIO");
    edit(produto, g, 2, 1, "DBEdit7", tr("Unidade"), "CODIGO_UNIDADE_MEDIDA");
    // The total is read-only here because Valor_Total() derives it from quantity, weight and unit
    // price when those edits are left.
    edit(produto, g, 3, 0, "DBTextValorTotal", tr("Valor Total"), "VALOR_TOTAL")->setReadOnly(true);

    auto* gb = new QGroupBox(tr("Tributação"), raiz);
    v->addWidget(gb, 1);
    auto* vg = new QVBoxLayout(gb);
    auto* cab = new QWidget(gb);
    vg->addWidget(cab);
    auto* gc = new QGridLayout(cab);
    edit(cab, gc, 0, 0, "DBEditCFOP", tr("CFOP"), "CODIGO_NATUREZA_OPERACAO", &btn_cfop, "btn_cfop");
    edit(cab, gc, 0, 1, "DBTextCFOP", QString(), "DESCRICAO_NATUREZA_OPERACAO")->setReadOnly(true);
    edit(cab, gc, 1, 0, "DBEdit5", tr("NCM"), "NCM_ITEM");
    edit(cab, gc, 1, 1, "DBEditFrete", tr("Frete"), "VALOR_FRETE");
    edit(cab, gc, 2, 0, "DBEditSeguro", tr("Seguro"), "VALOR_SEGURO");
    // Tab order sets the indexes used by the validators: 0 ICMS, 1 ICMS ST, 2 IPI, 3 PIS/COFINS.
    // Adding or moving an aba() call shifts the setCurrentIndex targets in the exit handlers.
    PageControl2 = new QTabWidget(gb);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    vg->addWidget(PageControl2, 1);
    QWidget* icms = aba(PageControl2, "TabIcms", tr("ICMS"));
    auto* gi = new QGridLayout(icms);
    edit(icms, gi, 0, 0, "DBEdtSTributariaICMS", tr("Situação Tributária"), "SITUACAO_TRIBUTARIA_ICMS",
         &btn_STributaria, "btn_STributaria");
    edit(icms, gi, 0, 1, "DBTextSituacaoIcms", QString(), "DESCRICAO_SITUACAO_TRIBUTARIA")->setReadOnly(true);
    edit(icms, gi, 1, 0, "DBEdtAliquotaICMS", tr("Alíquota"), "ALIQUOTA_ICMS_NFE");
    edit(icms, gi, 1, 1, "DBEdtReducaoICMS", tr("Redução"), "REDUCAO_BASE_ICMS");
    edit(icms, gi, 2, 0, "DBEdtBCICMS", tr("Base Cálculo"), "BASE_CALCULO_ICMS");
    edit(icms, gi, 2, 1, "DBEdtValorICMS", tr("Valor ICMS"), "VALOR_ICMS_NFE");
    edit(icms, gi, 3, 0, "edtIcmsDiferido", tr("ICMS Diferido"), "ICMS_DIFERIDO");
    QWidget* st = aba(PageControl2, "TabIcmsSt", tr("ICMS ST"));
    auto* gs = new QGridLayout(st);
    // The ICMS ST edits start disabled, yet their exit handlers and onEnter recording are still
    // bound below.
    edit(st, gs, 0, 0, "DBEdtBCICMSST", tr("Base Cálculo"), "BASE_CALCULO_ICMS_ST")->setEnabled(false);
    edit(st, gs, 0, 1, "DBEdtAliquotaICMSST", tr("Alíquota"), "ALIQUOTA_ICMS_ST")->setEnabled(false);
    edit(st, gs, 1, 0, "DBEdtReducaoICMSST", tr("Redução"), "ALIQUOTA_REDUCAO_ICMS_ST")->setEnabled(false);
    edit(st, gs, 1, 1, "DBEdtValorICMSST", tr("Valor"), "VALOR_ICMS_ST")->setEnabled(false);
    QWidget* ipi = aba(PageControl2, "TabIpi", tr("IPI"));
    auto* gp = new QGridLayout(ipi);
    edit(ipi, gp, 0, 0, "DBEditSTributariaIPI", tr("Situação Tributária"), "SITUACAO_TRIBUTARIA_IPI",
         &Btn_STributariaIPI, "Btn_STributariaIPI");
    edit(ipi, gp, 0, 1, "DBTextSituacaoIpi", QString(), "DESCRICAO_SITUACAO_IPI")->setReadOnly(true);
    edit(ipi, gp, 1, 0, "DBEdtAliquotaIPI", tr("Alíquota"), "ALIQUOTA_IPI_NFE");
    edit(ipi, gp, 1, 1, "DBEdtBCIPI", tr("Base Cálculo"), "BASE_CALCULO_IPI");
    edit(ipi, gp, 2, 0, "DBEdtValorImpostoIPI", tr("Valor Imposto"), "VALOR_IPI_NFE");
    QWidget* pis = aba(PageControl2, "TabPisCofins", tr("PIS/COFINS"));
    auto* gq = new QGridLayout(pis);
    edit(pis, gq, 0, 0, "DBEdit49", tr("Base de Crédito"), "CODIGO_BASE_CREDITO", &b_base_credito, "b_base_credito");
    edit(pis, gq, 0, 1, "DBTextBaseCredito", QString(), "DESCRICAO_BASE_CREDITO")->setReadOnly(true);
    edit(pis, gq, 1, 0, "DBEdit50", tr("Tipo de Crédito"), "CODIGO_TIPO_CREDITO", &b_tipo_credito, "b_tipo_credito");
    edit(pis, gq, 1, 1, "DBTextTipoCredito", QString(), "DESCRICAO_TIPO_CREDITO")->setReadOnly(true);
    edit(pis, gq, 2, 0, "DBEdit51", tr("Situação Tributária"), "SITUACAO_TRIBUTARIA_PIS", &b_sit_pis_cofins,
         "b_sit_pis_cofins");
    edit(pis, gq, 2, 1, "DBTextSituacaoPis", QString(), "DESCRICAO_SITUACAO_PIS")->setReadOnly(true);
    edit(pis, gq, 3, 0, "DBEdit52", tr("Base Cálculo"), "BASE_CALCULO_PIS");
    edit(pis, gq, 4, 0, "DBEdit53", tr("Alíquota PIS"), "ALIQUOTA_PERCENTUAL_PIS");
    edit(pis, gq, 4, 1, "DBEdit54", tr("Alíquota COFINS"), "ALIQUOTA_PERCENTUAL_COFINS");
    edit(pis, gq, 5, 0, "DBEdit56", tr("Valor PIS"), "VALOR_PIS_NFE");
    edit(pis, gq, 5, 1, "DBEdit57", tr("Valor COFINS"), "VALOR_COFINS_NFE");

    // What a watched field held when it was entered.
    for (const char* nome : {"DBEdit3", "DBEdit2", "DBEditCFOP", "DBEdit5", "DBEdtSTributariaICMS", "DBEdtAliquotaICMS",
                             "DBEdtReducaoICMS", "DBEdtBCICMS", "DBEdtReducaoICMSST", "DBEdtAliquotaICMSST",
                             "DBEditSTributariaIPI", "DBEdtAliquotaIPI", "DBEditSeguro", "DBEditFrete"})
        if (widgets::FieldLink* l = widgets::FieldLink::of(controle(QString::fromLatin1(nome))))
            l->onEnter = [this, l](QWidget*) { m_entrada[l->fieldName()] = l->field() ? l->field()->value() : QVariant(); };
    // Two sets of tax parts passed to recalcula_impostos_devolucao. Quantity, weight, freight and
    // insurance recompute todas; rate, reduction and situation changes recompute only the
    // icmsStIpi parts.
    const auto todas = t::PartesDevolucao::todas();
    const auto icmsStIpi = t::PartesDevolucao::icmsStIpi();
    aoSair("DBEdit1", [this] { DBEdit1Exit(); });
    // The total is refreshed before the tax recalculation, so the recalculation reads the new
    // VALOR_TOTAL through item().
    aoSair("DBEdit3", [this, todas] { Valor_Total(); valorExit("QUANTIDADE", todas, false); });
    aoSair("DBEdit2", [this, todas] { Valor_Total(); valorExit("PESO", todas, false); });
    // The unit edit is not in the onEnter list, so this valorExit compares PESO against its value
    // when the weight edit was last entered.
    aoSair("DBEdit7", [this, todas] { Valor_Total(); valorExit("PESO", todas, false); });
    aoSair("DBEdit4", [this] { Valor_Total(); });
    aoSair("DBEditCFOP", [this] { DBEditCFOPExit(); });
    aoSair("DBEdit5", [this] { DBEditCFOPExit(); });
    aoSair("DBEdtSTributariaICMS", [this] { DBEdtSTributariaICMSExit(); });
    aoSair("DBEdtAliquotaICMS", [this, icmsStIpi] { valorExit("ALIQUOTA_ICMS_NFE", icmsStIpi, true); });
    aoSair("DBEdtReducaoICMS", [this, icmsStIpi] { valorExit("REDUCAO_BASE_ICMS", icmsStIpi, false); });
    // Deferred ICMS has no onEnter record, so every exit re-runs the situation check and the
    // recalculation, whether or not the value changed.
    aoSair("edtIcmsDiferido", [this, icmsStIpi] {
        verifica_situacao_devolucao();
        recalcula_impostos_devolucao(icmsStIpi);
    });
    aoSair("DBEdtReducaoICMSST", [this, icmsStIpi] { valorExit("ALIQUOTA_REDUCAO_ICMS_ST", icmsStIpi, false); });
    aoSair("DBEdtAliquotaICMSST", [this, icmsStIpi] { valorExit("ALIQUOTA_ICMS_ST", icmsStIpi, false); });
    aoSair("DBEditSTributariaIPI", [this] { DBEditSTributariaIPIExit(); });
    aoSair("DBEdtAliquotaIPI", [this, icmsStIpi] { valorExit("ALIQUOTA_IPI_NFE", icmsStIpi, false); });
    aoSair("DBEditSeguro", [this, todas] { valorExit("VALOR_SEGURO", todas, false); });
    aoSair("DBEditFrete", [this, todas] { valorExit("VALOR_FRETE", todas, false); });
    aoSair("DBEdit49", [this] { DBEdit49Exit(); });
    aoSair("DBEdit50", [this] { DBEdit50Exit(); });
    aoSair("DBEdit51", [this] { DBEdit51Exit(); });
    // The PIS and COFINS rate edits only re-run the situation check; they never trigger
    // recalcula_impostos_devolucao.
    aoSair("DBEdit53", [this] { verifica_situacao_devolucao(); });
    aoSair("DBEdit54", [this] { verifica_situacao_devolucao(); });

    // Shared wiring for every search button. A click is ignored when podeAlterar refuses the edit;
    // otherwise the edit gets focus before the search opens, so guardaPesquisa stores the chosen
    // value into the field behind that edit.
    const auto pesquisa = [this](QToolButton* b, const char* editNome, std::function<QVariant()> abre) {
        aoClicar(b, [this, editNome, abre] {
            if (!podeAlterar(editNome)) return;
            foca(editNome);
            guardaPesquisa(editNome, abre());
        });
    };
    // Builds a search that needs no parameters from the current item, capturing only the SQL text
    // and the two column indexes.
    const auto simples = [](const char* sql, int resultado, int campo) {
        return [sql, resultado, campo] { return detalhe::pesquisaCincoNota(QString::fromUtf8(sql), resultado, campo, 1); };
    };
    pesquisa(b_produto, "DBEdit1", simples(sqllistas::PesquisaProduto, 2, 2));
    // The CFOP search is filtered by the nature type derived from the note header. An empty type
    // is passed as a null parameter rather than an empty string.
    pesquisa(btn_cfop, "DBEditCFOP", [this] {
        const t::CabecalhoNota c = dados::LeCabecalho(*m_listas.form().Q_Nota_Entrada());
        const QString tipo = t::TipoNaturezaDaNota(c);
        return detalhe::pesquisaCincoNota(QString::fromUtf8(sqllistas::PesquisaCfop), 2, 1, 1,
                                          {{"TIPO_NATUREZA", tipo.isEmpty() ? QVariant() : QVariant(tipo)}});
    });
    pesquisa(btn_STributaria, "DBEdtSTributariaICMS", simples(sqllistas::PesquisaSituacaoIcms, 1, 2));
    pesquisa(Btn_STributariaIPI, "DBEditSTributariaIPI", simples(sqllistas::PesquisaSituacaoIpi, 1, 2));
    // Base and type of credit searches are both filtered by the item's current CFOP, so changing
    // the CFOP first changes what they offer.
    pesquisa(b_base_credito, "DBEdit49", [this] {
        return detalhe::pesquisaCincoNota(QString::fromUtf8(sqlitem::PesquisaBaseCredito), 1, 2, 1,
                                          {{"CODIGO_NATUREZA_OPERACAO", valor("CODIGO_NATUREZA_OPERACAO")}});
    });
    pesquisa(b_tipo_credito, "DBEdit50", [this] {
        return detalhe::pesquisaCincoNota(QString::fromUtf8(sqlitem::PesquisaTipoCredito), 1, 2, 1,
                                          {{"CODIGO_NATUREZA_OPERACAO", valor("CODIGO_NATUREZA_OPERACAO")}});
    });
    pesquisa(b_sit_pis_cofins, "DBEdit51", simples(sqllistas::PesquisaSituacaoPisCofins, 1, 2));
    resize(760, 560);
}

// Reads the current row into the struct the tax rules work on. It takes the decimals through
// kCamposDevolucao, the unit as text and six integer flags through inteiroDevolucao, so a null
// flag reaches the rules as 0.
t::ItemDevolucao TF_NotasEntradaDetalheItemDevolucao::item() const {
    t::ItemDevolucao i;
    leDecimais(i, kCamposDevolucao);
    i.CODIGO_UNIDADE_MEDIDA = texto("CODIGO_UNIDADE_MEDIDA");
    i.SUBSTITUICAO_TRIBUTARIA = inteiroDevolucao(ds(), "SUBSTITUICAO_TRIBUTARIA");
    i.MODALIDADE_ICMS = inteiroDevolucao(ds(), "MODALIDADE_ICMS");
    i.AGREGAR_IPI_ICMS = inteiroDevolucao(ds(), "AGREGAR_IPI_ICMS");
    i.VENDA_ORGAO_PUBLICO = inteiroDevolucao(ds(), "VENDA_ORGAO_PUBLICO");
    i.CODIGO_TIPO_TRIBUTACAO_ICMS = inteiroDevolucao(ds(), "CODIGO_TIPO_TRIBUTACAO_ICMS");
    i.CODIGO_TIPO_TRIBUTACAO_IPI = inteiroDevolucao(ds(), "CODIGO_TIPO_TRIBUTACAO_IPI");
    return i;
}

// Collects the note-level inputs the recalculation needs from the parent note dataset, together
// with the company branch cached by FormShow.
t::NotaDevolucao TF_NotasEntradaDetalheItemDevolucao::nota() const {
    const db::DataSet& h = *m_listas.form().Q_Nota_Entrada();
    t::NotaDevolucao n;
    const db::Field* suframa = h.findField(QStringLiteral("SUFRAMA"));
    // A SUFRAMA value made only of spaces counts as absent. For example, "   " trims to empty, so
    // temSuframa is false.
    n.temSuframa = suframa && !suframa->asString().trimmed().isEmpty();
    // Null dates are left at the struct's default instead of being converted.
    if (const db::Field* f = h.findField(QStringLiteral("DATA_VALIDADE_SUFRAMA")); f && !f->isNull())
        n.dataValidadeSuframa = f->asDate();
    // The invoice's emission date for every SUFRAMA test.
    if (const db::Field* f = h.findField(QStringLiteral("DATA_EMISSAO")); f && !f->isNull()) n.dataEmissao = f->asDate();
    // Each of these three flags is true only when the column holds exactly 1; null reads as 0 and
    // any other number as false.
    n.beneficioPisCofins = inteiroDevolucao(h, "BENEFICIO_PIS_COFINS") == 1;
    n.deduzIcmsPis = inteiroDevolucao(h, "DEDUZ_ICMS_PIS") == 1;
    n.deduzIcmsCofins = inteiroDevolucao(h, "DEDUZ_ICMS_COFINS") == 1;
    n.ramoAtividade = ramoAtividade;
    return n;
}

// Prepares the editor each time it is shown. It resets the tab, computes edit permission and
// colours, caches the company branch, and reseeds the remembered values that the exit handlers
// compare against.
void TF_NotasEntradaDetalheItemDevolucao::FormShow() {
    TF_DetailGrid5::FormShow();
    PageControl2->setCurrentIndex(0);
    // A query-only editor is never authorised, whatever the user's rights on notes.
    const bool autorizado = !m_somenteConsulta && m_listas.form().usuario_autorizado_alterar_notas();
    t::EstadosControles cores;
    for (const char* nome : {"DBEdit3", "DBEdit2", "DBEdit4"})
        cores[QString::fromLatin1(nome)].cor = autorizado ? t::Cor::Janela : t::Cor::Menu;
    // ramoAtividade must be set before any call to Valor_Total, nota() or the recalculation, since
    // all of them read it.
    ramoAtividade = core::RamoAtividadeEmpresa(
        m_listas.form().Q_Nota_Entrada()->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    // Every remembered value is this item's: opening an item shows its taxes as stored.
    m_entrada.clear();
    // Seeding these three values means a situation or rate that differs from the stored one on
    // exit counts as a change. The ICMS situation check also needs a non-empty seed before it
    // recalculates anything.
    for (const char* campo : {"SITUACAO_TRIBUTARIA_ICMS", "ALIQUOTA_ICMS_NFE", "SITUACAO_TRIBUTARIA_IPI"})
        m_entrada[QString::fromLatin1(campo)] = valor(campo);
    // Starting point for the changed-CFOP test in DBEditCFOPExit. Without it, the first exit would
    // see every CFOP as changed.
    m_cfopOld = valor("CODIGO_NATUREZA_OPERACAO");
    const t::ItemDevolucao antes = item();
    // The last argument is false here and true in verifica_situacao_devolucao. Only r.controles is
    // used, so opening an item sets the control states without writing any computed value back to
    // the row.
    const t::ResultadoDevolucao r = t::VerificaSituacaoDevolucao(
        antes, dados::LeSituacaoIcms(texto("SITUACAO_TRIBUTARIA_ICMS")),
        linhaTipo<t::LinhaSituacaoIpi>(sqllistas::SituacaoIpiLinha, texto("SITUACAO_TRIBUTARIA_IPI")),
        linhaTipo<t::LinhaSituacaoPisCofins>(sqllistas::SituacaoPisCofinsLinha, texto("SITUACAO_TRIBUTARIA_PIS")),
        false);
    aplica(r.controles);
    // The product panel is disabled after the situation states are applied, so those states cannot
    // leave it enabled.
    if (QWidget* painel = controle(QStringLiteral("PanelProduto"))) core::HabilitaComponentes(painel, false);
    // Colours are applied last. Quantity, weight and unit price show the window colour when the
    // user may change notes and the menu colour otherwise.
    aplica(cores);
}

void TF_NotasEntradaDetalheItemDevolucao::B_GravaClick() {
    EditorItemOutro::B_GravaClick();
}

void TF_NotasEntradaDetalheItemDevolucao::Valor_Total() {
    // Outside edit mode nothing is written, so leaving the quantity edit while only browsing
    // changes no row.
    if (!emEdicao()) return;
    poeDec("VALOR_TOTAL", t::ValorTotalDevolucao(item(), ramoAtividade));
}

// Recomputes the taxes of the given parts and writes the results into the row. The rules receive
// the item as it now stands, the note-level data from nota(), and the tax type codes configured
// for this CFOP, company, client and fiscal classification.
void TF_NotasEntradaDetalheItemDevolucao::recalcula_impostos_devolucao(t::PartesDevolucao partes) {
    // In query-only mode the row is never recalculated, even when a situation or rate exit
    // triggers it.
    if (m_somenteConsulta) return;
    const db::DataSet& h = *m_listas.form().Q_Nota_Entrada();
    const auto q = dados::Consulta(sqllistas::AliquotaPisCofinsCfop,
                                   {{"CFOP", valor("CODIGO_NATUREZA_OPERACAO")},
                                    {"CODIGO_EMPRESA", h.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()},
                                    {"CODIGO_CLIENTE", h.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value()},
                                    {"ID_CLASSIFICACAO_FISCAL", valor("ID_CLASSIFICACAO_FISCAL")}});
    std::vector<int> tipos;
    // Codes are kept in query order, one per returned row. No matching row gives an empty list,
    // which the rules receive as it is.
    for (q->first(); !q->eof(); q->next())
        tipos.push_back(int(q->fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).asInteger()));
    const t::ItemDevolucao antes = item();
    const t::ItemDevolucao depois = t::RecalculaImpostosDevolucao(antes, nota(), partes, tipos);
    escreveDecimais(antes, depois, kCamposDevolucao);
    // MODALIDADE_ICMS is the only integer the recalculation writes back, and only when its value
    // differs.
    if (antes.MODALIDADE_ICMS != depois.MODALIDADE_ICMS) poe("MODALIDADE_ICMS", depois.MODALIDADE_ICMS);
}

// Runs the situation rules with writing enabled. It applies the resulting control states, writes
// the decimals the rules produce, and writes back the ICMS ST flag and ICMS taxation type when
// they differ from the row.
void TF_NotasEntradaDetalheItemDevolucao::verifica_situacao_devolucao() {
    const t::ItemDevolucao antes = item();
    const t::ResultadoDevolucao r = t::VerificaSituacaoDevolucao(
        antes, dados::LeSituacaoIcms(texto("SITUACAO_TRIBUTARIA_ICMS")),
        linhaTipo<t::LinhaSituacaoIpi>(sqllistas::SituacaoIpiLinha, texto("SITUACAO_TRIBUTARIA_IPI")),
        linhaTipo<t::LinhaSituacaoPisCofins>(sqllistas::SituacaoPisCofinsLinha, texto("SITUACAO_TRIBUTARIA_PIS")),
        true);
    aplica(r.controles);
    escreveDecimais(antes, r.item, kCamposDevolucao);
    if (antes.SUBSTITUICAO_TRIBUTARIA != r.item.SUBSTITUICAO_TRIBUTARIA)
        poe("SUBSTITUICAO_TRIBUTARIA", r.item.SUBSTITUICAO_TRIBUTARIA);
    if (antes.CODIGO_TIPO_TRIBUTACAO_ICMS != r.item.CODIGO_TIPO_TRIBUTACAO_ICMS)
        poe("CODIGO_TIPO_TRIBUTACAO_ICMS", r.item.CODIGO_TIPO_TRIBUTACAO_ICMS);
}

// Central change filter for the watched numeric edits. A field with no recorded entry value is
// ignored, and an unchanged value is ignored too, so tabbing through an edit costs no query.
void TF_NotasEntradaDetalheItemDevolucao::valorExit(const char* campo, t::PartesDevolucao partes, bool situacao) {
    const QString nome = QString::fromLatin1(campo);
    if (!m_entrada.contains(nome)) return;
    const QVariant antes = m_entrada.value(nome);
    const QVariant agora = valor(campo);
    // Null and non-null always count as a change, even when both convert to the same decimal. For
    // example, entering 10 and leaving 10 returns here, while 10 changed to 12, or null changed to
    // 0, goes on to recalculate.
    if (antes.isNull() == agora.isNull() && dados::DecimalDeVariant(antes) == dados::DecimalDeVariant(agora)) return;
    // The new value becomes the baseline first, so a second exit without another entry compares
    // against 12, not the old 10.
    m_entrada[nome] = agora;
    // situacao is true only for the ICMS rate, so the situation rules see the new rate before the
    // taxes are recomputed.
    if (situacao) verifica_situacao_devolucao();
    recalcula_impostos_devolucao(partes);
}

void TF_NotasEntradaDetalheItemDevolucao::DBEdit1Exit() {
    // An empty code or "0" means no product was given and leaves the row as it is.
    const QString codigo = texto("CODIGO_PRODUTO").trimmed();
    // The product belongs to the sales side's return: it changes only where the clerk may change it.
    if (codigo.isEmpty() || codigo == QLatin1String("0") || !emEdicao() || !podeAlterar("DBEdit1")) return;
    // When the product is not found, the code is cleared before recusa is called with the message
    // and the edit name.
    const auto p = dados::Consulta(sqllistas::Produto, {{"CODIGO_PRODUTO", codigo}});
    if (p->isEmpty()) {
        poe("CODIGO_PRODUTO", QVariant());
        recusa(tr("Produto inexistente !"), "DBEdit1");
    }
    // Copies the stored product keys and description into the item from the product row.
    poe("SEQUENCIAL_PRODUTO", p->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
    poe("DESCRICAO_PRODUTO", p->fieldByName(QStringLiteral("DESCRICAO")).value());
    poe("CODIGO_ALMOXARIFADO", p->fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value());
}

// Validates the CFOP against the entry rules and the note's states, then derives the default
// credit base and type for it. After that it always re-runs the ICMS, IPI and PIS/COFINS situation
// exits, even when the CFOP is null.
void TF_NotasEntradaDetalheItemDevolucao::DBEditCFOPExit() {
    const QVariant cfop = valor("CODIGO_NATUREZA_OPERACAO");
    if (!cfop.isNull()) {
        const std::optional<dados::Cfop> linha = dados::LeCfop(cfop);
        // A CFOP missing from the table is passed as no operation, so ValidaCfopEntrada decides
        // that case before the "CFOP inexistente" refusal below.
        const t::Resposta entrada = t::ValidaCfopEntrada(linha ? std::optional<QString>(linha->operacao) : std::nullopt);
        if (!entrada.valido) {
            poe("DESCRICAO_NATUREZA_OPERACAO", QVariant());
            dados::Mostra(*entrada.mensagem);
            foca("DBEditCFOP");
            // Abort ends the exit here, after the description is cleared and focus is back on the
            // CFOP edit, so the situation exits at the end do not run.
            throw Abort();
        }
        if (!linha) recusa(tr("CFOP inexistente !"), "DBEditCFOP");
        const t::CabecalhoNota cabecalho = dados::LeCabecalho(*m_listas.form().Q_Nota_Entrada());
        // Freight notes skip the state check. Otherwise the CFOP nature type must match where the
        // client or supplier is. For example, company and client both in the same state need "DE",
        // a client state of "EX" needs "EI", and any other state needs "FE".
        if (!cabecalho.EH_FRETE) {
            const bool mesmoEstado = cabecalho.UF_EMPRESA == cabecalho.UF_CLIENTE_FORNECEDOR;
            const bool exterior = cabecalho.UF_CLIENTE_FORNECEDOR == QLatin1String("EX");
            const QString tipo = linha->tipoNatureza.trimmed();
            if (mesmoEstado && tipo != QLatin1String("DE"))
                recusa(tr("Não pode utilizar este CFOP, pois não é de Dentro do Estado!"), "DBEditCFOP");
            if (exterior && tipo != QLatin1String("EI"))
                recusa(tr("Não pode utilizar esta CFOP, pois não é Exportação/Importação !"), "DBEditCFOP");
            if (!mesmoEstado && !exterior && tipo != QLatin1String("FE"))
                recusa(tr("Não pode utilizar este CFOP, pois não é Fora do Estado!"), "DBEditCFOP");
        }
        poe("DESCRICAO_NATUREZA_OPERACAO", linha->nome);
        // Reads the credit base and type configured for this CFOP. No row leaves credito empty,
        // and a null code leaves that code unset while its description is still taken.
        const auto q = dados::Consulta(sqlitem::Q_BaseCreditoCFOP, {{"codigo_natureza_operacao", cfop}});
        std::optional<t::CreditoCfop> credito;
        if (!q->isEmpty()) {
            credito = t::CreditoCfop{};
            if (const db::Field& f = q->fieldByName(QStringLiteral("CODIGO_BASE_CREDITO")); !f.isNull())
                credito->codigoBase = f.asInteger();
            credito->descricaoBase = q->fieldByName(QStringLiteral("DESCRICAO_BASE_CREDITO")).asString();
            if (const db::Field& f = q->fieldByName(QStringLiteral("CODIGO_TIPO_CREDITO")); !f.isNull())
                credito->codigoTipo = f.asInteger();
            credito->descricaoTipo = q->fieldByName(QStringLiteral("DESCRICAO_TIPO_CREDITO")).asString();
        }
        // The CFOP counts as changed against the value at open or at the last accepted exit.
        // DefaultsCreditoCfop also gets whether each credit code is still empty, so it can decide
        // which defaults to write over.
        const bool mudou = cfop != m_cfopOld;
        const t::DefaultsCredito d = t::DefaultsCreditoCfop(credito, cfop.toLongLong(), mudou,
                                                            valor("CODIGO_BASE_CREDITO").isNull(),
                                                            valor("CODIGO_TIPO_CREDITO").isNull());
        // On refusal all four credit fields are cleared before recusa is called with the returned
        // text.
        if (d.recusa) {
            for (const char* c : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO",
                                  "DESCRICAO_TIPO_CREDITO"})
                poe(c, QVariant());
            recusa(d.recusa->texto, "DBEditCFOP");
        }
        if (d.trocaBase) {
            poe("CODIGO_BASE_CREDITO", *credito->codigoBase);
            poe("DESCRICAO_BASE_CREDITO", credito->descricaoBase);
        }
        if (d.trocaTipo) {
            poe("CODIGO_TIPO_CREDITO", *credito->codigoTipo);
            poe("DESCRICAO_TIPO_CREDITO", credito->descricaoTipo);
        }
        // The baseline moves only after every check above has passed, so a refused CFOP is still
        // compared against the last accepted one.
        m_cfopOld = cfop;
    }
    // The order matters: a new CFOP can change which situations are valid, so each situation is
    // checked again, and each check may recalculate the taxes.
    DBEdtSTributariaICMSExit();
    DBEditSTributariaIPIExit();
    DBEdit51Exit();
}

// Checks the ICMS situation against the rate and value edits, the note's transfer flag and the
// company's special regime, then fills the description. Taxes are recomputed only when the
// situation differs from the remembered one.
void TF_NotasEntradaDetalheItemDevolucao::DBEdtSTributariaICMSExit() {
    const QString cst = texto("SITUACAO_TRIBUTARIA_ICMS").trimmed();
    const t::ResultadoValidacao v = t::ValidaSituacaoIcms(
        cst, false, dados::AlvoDe(ds(), "DBEdtAliquotaICMS", "DBEdtValorICMS", "ALIQUOTA_ICMS_NFE", "VALOR_ICMS_NFE"),
        m_listas.form().vnotaTransferenciaICMS == 1, m_listas.form().V_PossuiRegimeEspecial == 1, 0,
        dados::LeSituacaoIcms(cst));
    // Invalid situations show every message, switch to the ICMS tab and abort the exit.
    if (!v.valido) {
        for (const t::Mensagem& m : v.mensagens)
            dados::Mostra(m);
        PageControl2->setCurrentIndex(0);
        foca("DBEdtSTributariaICMS");
        throw Abort();
    }
    // An empty situation only warns and returns; it does not abort, so the caller in
    // DBEditCFOPExit goes on to the IPI and PIS/COFINS checks.
    if (cst.isEmpty()) {
        MessageDlg(tr("Informe uma situação tributária válida"), MsgDlgType::Error, MsgDlgBtn::OK);
        foca("DBEdtSTributariaICMS");
        return;
    }
    const auto s = dados::Consulta(sqllistas::SituacaoIcmsLinha, {{"CODIGO", cst}});
    // A code not in the table gets a null description instead of a refusal.
    poe("DESCRICAO_SITUACAO_TRIBUTARIA", s->isEmpty() ? QVariant() : s->fieldByName(QStringLiteral("DESCRICAO")).value());
    const QString lembrada = m_entrada.value(QStringLiteral("SITUACAO_TRIBUTARIA_ICMS")).toString().trimmed();
    // A remembered situation that is empty never triggers a recalculation. The first non-empty
    // value then becomes the compared value only once the seeded one is non-empty, since the
    // baseline is set only inside this branch.
    if (cst != lembrada && !lembrada.isEmpty()) {
        m_entrada[QStringLiteral("SITUACAO_TRIBUTARIA_ICMS")] = cst;
        verifica_situacao_devolucao();
        recalcula_impostos_devolucao(t::PartesDevolucao::icmsStIpi());
    }
}

// Unlike ICMS, an empty IPI situation is accepted: the description is cleared and no check runs.
void TF_NotasEntradaDetalheItemDevolucao::DBEditSTributariaIPIExit() {
    const QString cst = texto("SITUACAO_TRIBUTARIA_IPI").trimmed();
    if (cst.isEmpty()) {
        poe("DESCRICAO_SITUACAO_IPI", QVariant());
        return;
    }
    // The entry situation lookup runs before validation, but its result is used only once the
    // validation has passed.
    const auto s = dados::Consulta(sqllistas::SituacaoIpiEntrada, {{"CODIGO", cst}});
    std::optional<t::LinhaSituacaoIpi> linha = dados::LeSituacaoIpi(cst);
    const t::ResultadoValidacao v = t::ValidaSituacaoIpi(
        false, dados::AlvoDe(ds(), "DBEdtAliquotaIPI", "DBEdtValorImpostoIPI", "ALIQUOTA_IPI_NFE", "VALOR_IPI_NFE"),
        linha);
    if (!v.valido) {
        for (const t::Mensagem& m : v.mensagens)
            dados::Mostra(m);
        // Tab index 2 is the IPI tab.
        PageControl2->setCurrentIndex(2);
        foca("DBEditSTributariaIPI");
        throw Abort();
    }
    if (s->isEmpty()) {
        MessageDlg(tr("Informe uma situação tributária válida"), MsgDlgType::Error, MsgDlgBtn::OK);
        foca("DBEditSTributariaIPI");
        return;
    }
    poe("DESCRICAO_SITUACAO_IPI", s->fieldByName(QStringLiteral("DESCRICAO")).value());
    // The taxation type from the entry situation row is written on every successful exit, before
    // the change test, so item() reads the current type in the recalculation.
    poe("CODIGO_TIPO_TRIBUTACAO_IPI", s->fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).value());
    // Here an empty remembered value differs from any non-empty situation, so the first situation
    // typed into an item with no stored IPI situation does trigger a recalculation.
    if (cst != m_entrada.value(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).toString().trimmed()) {
        m_entrada[QStringLiteral("SITUACAO_TRIBUTARIA_IPI")] = cst;
        verifica_situacao_devolucao();
        recalcula_impostos_devolucao(t::PartesDevolucao::icmsStIpi());
    }
}

// Validates the shared PIS/COFINS situation against both rate and value pairs and fills its
// description. It then re-runs only the situation rules, never the tax recalculation.
void TF_NotasEntradaDetalheItemDevolucao::DBEdit51Exit() {
    const QString cst = texto("SITUACAO_TRIBUTARIA_PIS").trimmed();
    if (cst.isEmpty()) {
        // The descriptions the list reads for the item's one PIS/COFINS situation.
        poe("DESCRICAO_SITUACAO_PIS", QVariant());
        poe("DESCRICAO_SITUACAO_COFINS", QVariant());
        return;
    }
    // The PIS rate goes with the PIS value, the COFINS rate with the COFINS value.
    const t::ResultadoValidacao v = t::ValidaSituacaoPisCofins(
        false, dados::AlvoDe(ds(), "DBEdit53", "DBEdit56", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE"),
        dados::AlvoDe(ds(), "DBEdit54", "DBEdit57", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"),
        dados::LeSituacaoPisCofins(cst));
    if (!v.valido) {
        for (const t::Mensagem& m : v.mensagens)
            dados::Mostra(m);
        // Tab index 3 is the PIS/COFINS tab.
        PageControl2->setCurrentIndex(3);
        foca("DBEdit51");
        throw Abort();
    }
    const auto s = dados::Consulta(sqllistas::SituacaoPisCofinsEntrada, {{"CODIGO", cst}});
    // Only the PIS description is refreshed here; a null is written when the code is not in the
    // entry situation table.
    poe("DESCRICAO_SITUACAO_PIS", s->isEmpty() ? QVariant() : s->fieldByName(QStringLiteral("DESCRICAO")).value());
    verifica_situacao_devolucao();
}

// Looks up the chosen credit base for the current CFOP and lets ValidaBaseCreditoCfop decide. A
// base not found for the CFOP is passed as no description, and the returned description is written
// on success.
void TF_NotasEntradaDetalheItemDevolucao::DBEdit49Exit() {
    const QVariant cfop = valor("CODIGO_NATUREZA_OPERACAO");
    const auto c = dados::Consulta(sqlitem::BaseCreditoCfop, {{"CFOP", cfop}, {"CREDITO", valor("CODIGO_BASE_CREDITO")}});
    const t::RespostaCredito r = t::ValidaBaseCreditoCfop(
        c->isEmpty() ? std::nullopt : std::optional<QString>(c->fieldByName(QStringLiteral("DESCRICAO")).asString()),
        cfop.toLongLong());
    // The message is optional: a refusal with no message still focuses the edit and aborts.
    if (!r.valido) {
        if (r.mensagem) dados::Mostra(*r.mensagem);
        foca("DBEdit49");
        throw Abort();
    }
    poe("DESCRICAO_BASE_CREDITO", r.descricao);
}

// Same check as DBEdit49Exit for the credit type, except that an empty type is accepted here: it
// clears the description without any lookup.
void TF_NotasEntradaDetalheItemDevolucao::DBEdit50Exit() {
    if (valor("CODIGO_TIPO_CREDITO").isNull()) {
        poe("DESCRICAO_TIPO_CREDITO", QVariant());
        return;
    }
    const QVariant cfop = valor("CODIGO_NATUREZA_OPERACAO");
    const auto c = dados::Consulta(sqlitem::TipoCreditoCfop, {{"CFOP", cfop}, {"CREDITO", valor("CODIGO_TIPO_CREDITO")}});
    const t::RespostaCredito r = t::ValidaTipoCreditoCfop(
        c->isEmpty() ? std::nullopt : std::optional<QString>(c->fieldByName(QStringLiteral("DESCRICAO")).asString()),
        cfop.toLongLong());
    if (!r.valido) {
        if (r.mensagem) dados::Mostra(*r.mensagem);
        foca("DBEdit50");
        throw Abort();
    }
    poe("DESCRICAO_TIPO_CREDITO", r.descricao);
}

} // namespace brexa::invoices
