// The goods-item form's field handlers: the tax situation and its recomputation, the manual
// releases, the CFOP with its credits, the quantity and value exits, and the searches.
#include "TF_NotasEntradaDetalheItem.h"

#include "ItemEntradaDados.h"
#include "ItemEntradaSql.h"
#include "ItensNotaEntrada.h"
#include "NotaEntradaDetalhe_p.h"

#include "U_BREXA.h"
#include "pesquisa/TF_PesquisaGlobal.h"
#include "pesquisa/TF_PesquisaGlobal2.h"

#include "base/Abort.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"
#include "widgets/fieldlink.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace brexa::invoices {

namespace t = tributos;
using C = t::ChamadaSituacao;

namespace {

// Maps a release box's objectName to its release kind by comparing it with NomeCaixa of each of
// the seven kinds in turn. The map in chkLiberadoICMSClick has an edit for every one of these
// kinds, so the lookup there always finds an entry.
t::CaixaLiberacao caixaDe(const QString& nome) {
    for (t::CaixaLiberacao c :
         {t::CaixaLiberacao::BaseIcms, t::CaixaLiberacao::ValorIcms, t::CaixaLiberacao::ValorDesoneracao,
          t::CaixaLiberacao::ValorIpi, t::CaixaLiberacao::ValorPis, t::CaixaLiberacao::ValorCofins,
          t::CaixaLiberacao::ValorIss})
        if (t::NomeCaixa(c) == nome) return c;
    // A name that matches none of the seven kinds falls back to the ICMS value release.
    return t::CaixaLiberacao::ValorIcms;
}

// Gives the field's text trimmed, or an empty string when the dataset has no such field or the
// field is null. Callers can therefore treat absent, null and blank codes the same way.
QString textoCampo(const db::DataSet& d, const char* c) {
    const db::Field* f = d.findField(QString::fromLatin1(c));
    return f && !f->isNull() ? f->asString().trimmed() : QString();
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Wiring

void TF_NotasEntradaDetalheItem::ligaHandlers() {
    // Installs an exit handler on the field link of the named control. A control that does not
    // exist, or has no field link, is skipped without error. A later call for the same name
    // replaces the earlier handler.
    const auto saida = [this](const char* nome, std::function<void()> h) {
        if (widgets::FieldLink* l = widgets::FieldLink::of(controle(QString::fromLatin1(nome))))
            l->onExit = [h = std::move(h)](QWidget*) { h(); };
    };
    // Same as saida, but for entry. It shares onEnter with guarda, so a control should get only
    // one of the two.
    const auto entrada = [this](const char* nome, std::function<void()> h) {
        if (widgets::FieldLink* l = widgets::FieldLink::of(controle(QString::fromLatin1(nome))))
            l->onEnter = [h = std::move(h)](QWidget*) { h(); };
    };
    // On entry, snapshots the field's decimal into the referenced Old member. The matching exit
    // compares that snapshot with the value on leaving to decide whether anything changed. The
    // member is held by reference and the field name by pointer to a literal, so both outlive the
    // handler.
    const auto guarda = [this](const char* nome, const char* campo, t::Decimal& antigo) {
        if (widgets::FieldLink* l = widgets::FieldLink::of(controle(QString::fromLatin1(nome))))
            l->onEnter = [this, campo, &antigo](QWidget*) { antigo = dados::DecimalDe(ds(), campo); };
    };
    // Connects a button to a member handler. Like every other signal handler in this file, the
    // call runs inside guard.
    const auto botao = [this](QAbstractButton* b, void (TF_NotasEntradaDetalheItem::*h)()) {
        connect(b, &QAbstractButton::clicked, this, [this, h] { guard([this, h] { (this->*h)(); }); });
    };

    // Quantities and values.
    saida("DBEdit13", [this] { DBEdit2Enter(); });
    // Changing the purchase unit reruns the quantity conversion, just as leaving the purchase
    // quantity edit (DBEdit13) does.
    if (widgets::FieldLink* l = DBLookupComboBox1->link()) l->onExit = [this](QWidget*) { DBEdit2Enter(); };
    // The stock quantity check runs when the clerk leaves DBEdit2. A refusal throws, so the clerk
    // stays in the edit.
    saida("DBEdit2", [this] { DBEdit2Exit(); });
    // The entry unit combo recomputes QUANTIDADE from QUANTIDADE_UND through the material's
    // conversion.
    if (widgets::FieldLink* l = DBLookupComboBox2->link())
        l->onExit = [this](QWidget*) { DBLookupComboBox2Exit(); };
    // These edits feed the item total. They follow the order used by every value exit here: item
    // total, then invoice total, with the unit cost last.
    for (const char* nome : {"DBEdit3", "DBEdit17"})
        saida(nome, [this] {
            Valor_Total_Item();
            Valor_Total();
            Valor_Unitario();
        });
    // These edits only need the invoice total and the unit cost recomputed.
    for (const char* nome : {"DBEdit15", "DBEdit16"})
        saida(nome, [this] {
            Valor_Total();
            Valor_Unitario();
        });
    // Changes to these values only move the unit cost.
    for (const char* nome : {"DBEdit6", "DBEdit7", "DBEdit8", "DBEdit9", "DBEdit45", "DBEditImpostoIVA"})
        saida(nome, [this] { Valor_Unitario(); });
    // Entering the goods value snapshots VALOR_MERCADORIA into valor_total_Old, so saidaValor can
    // tell whether it changed.
    guarda("DBEdit14", "VALOR_MERCADORIA", valor_total_Old);
    // The totals and unit costs are recomputed before saidaValor. That way the tax recomputation
    // it triggers reads the new goods value.
    saida("DBEdit14", [this] {
        Valor_Total();
        Valor_Unitario();
        Valor_Unitario_Item();
        saidaValor(C::DBEdit14Exit, "VALOR_MERCADORIA", valor_total_Old, valor_total_New);
    });
    // Snapshots the discount percentage for the change check on exit.
    guarda("DBEdit12", "PERCENTUAL_DESCONTO_ITEM", desconto_Old);
    saida("DBEdit12", [this] {
        Valor_Total_Item();
        Valor_Total();
        Valor_Unitario();
        saidaValor(C::DBEdit12Exit, "PERCENTUAL_DESCONTO_ITEM", desconto_Old, desconto_New);
    });
    // Snapshots the box quantity. saidaValor treats this field specially when its old value was 0.
    guarda("DBEdit19", "QUANTIDADE_CAIXA", qtde_caixas_Old);
    saida("DBEdit19", [this] {
        // After the recomputation, the PIS/COFINS credit boxes are realigned with the situation
        // rule.
        saidaValor(C::DBEdit19Exit, "QUANTIDADE_CAIXA", qtde_caixas_Old, qtde_caixas_New);
        refrescaCaixasCredito();
    });

    // Material, warehouse, remittance note, CFOP.
    saida("DBEdit1", [this] { DBEdit1Exit(); });
    // Edit1 is a plain line edit with no field link, so the supplier-code lookup hangs on
    // editingFinished instead of an exit handler.
    connect(Edit1, &QLineEdit::editingFinished, this, [this] { guard([this] { Edit1Exit(); }); });
    saida("DBEdit11", [this] { DBEdit11Exit(); });
    saida("edtNotaRemessa", [this] { edtNotaRemessaExit(); });
    // Both CFOP edits share one snapshot (Cfop_Old) and one exit. A change in either is judged
    // against the same previous CFOP.
    for (const char* nome : {"DBEdit22", "DBEdit24"}) {
        guarda(nome, "CODIGO_NATUREZA_OPERACAO", Cfop_Old);
        saida(nome, [this] { DBEdit22Exit(); });
    }

    // ICMS.
    entrada("DBEdit23", [this] { sit_trib_Old = textoCampo(ds(), "CODIGO_SITUACAO_TRIBUTARIA"); });
    // Entering DBEdit23 stores the old ICMS situation code in sit_trib_Old. DBEdit23Exit compares
    // against it to decide whether releases are withdrawn.
    saida("DBEdit23", [this] { DBEdit23Exit(); });
    // The ICMS base snapshot is shared with DBEditBaseIVA, which edits the same BASE_CALCULO_ICMS
    // field.
    guarda("DBEdit4", "BASE_CALCULO_ICMS", base_Old);
    saida("DBEdit4", [this] {
        Valor_Unitario();
        saidaValor(C::DBEdit4Exit, "BASE_CALCULO_ICMS", base_Old, base_New);
        // The DIFAL base follows the ICMS base only while it has not been released by hand
        // (LIBERA_BASE_DIF_ALIQUOTA is 0), and only while the row is being edited.
        if (ds().fieldByName(QStringLiteral("LIBERA_BASE_DIF_ALIQUOTA")).asInteger() == 0 && emEdicao())
            CalculaDiferencialAliquota();
    });
    // Snapshots the ICMS rate. DBEditAliquotaIVA shares this snapshot because it edits the same
    // field.
    guarda("DBEdit18", "ICMS", aliq_Old);
    saida("DBEdit18", [this] {
        Valor_Unitario();
        saidaValor(C::DBEdit18Exit, "ICMS", aliq_Old, aliq_New);
    });
    guarda("DBEdit20", "REDUCAO_ICMS", aliq_red_Old);
    // A reduction changes the item total, so the totals are recomputed before the situation
    // recomputation.
    saida("DBEdit20", [this] {
        Valor_Total_Item();
        Valor_Total();
        Valor_Unitario();
        saidaValor(C::DBEdit20Exit, "REDUCAO_ICMS", aliq_red_Old, aliq_red_New);
    });
    // A hand-typed ICMS value moves the unit cost. It also refreshes the highlighted ICMS value,
    // which AtualizaIcmsDestacado copies only for tax type 1.
    saida("DBEdit5", [this] {
        Valor_Unitario();
        AtualizaIcmsDestacado();
    });
    // The deferred ICMS exit always recomputes, reporting no change. It therefore never withdraws
    // releases.
    saida("edtIcmsDiferido", [this] { chamaSituacao(C::edtIcmsDiferidoExit, false); });
    guarda("DBEdit25", "ALIQUOTA_DESONERACAO", aliq_Desoneracao_Old);
    saida("DBEdit25", [this] {
        saidaValor(C::DBEdit25Exit, "ALIQUOTA_DESONERACAO", aliq_Desoneracao_Old, aliq_Desoneracao_New);
    });
    guarda("Edt_ValorIcmsDestacadoNfe", "VALOR_ICMS_DESTACADO_NFE", Valor_Icms_Destacado_Nfe_Old);
    // Only a real change to the highlighted ICMS value triggers the recomputation, and it is
    // reported as changed.
    saida("Edt_ValorIcmsDestacadoNfe", [this] {
        Valor_Icms_Destacado_Nfe_New = dados::DecimalDe(ds(), "VALOR_ICMS_DESTACADO_NFE");
        if (Valor_Icms_Destacado_Nfe_New != Valor_Icms_Destacado_Nfe_Old)
            chamaSituacao(C::Edt_ValorIcmsDestacadoNfeExit, true);
    });
    guarda("Edt_AliquotaEstadoOrigem", "ALIQUOTA_ESTADO_ORIGEM", aliq_estado_origem_old);
    // A new origin-state rate refreshes the DIFAL fields and recomputes the differential. An
    // unchanged rate does nothing.
    saida("Edt_AliquotaEstadoOrigem", [this] {
        aliq_estado_origem_new = dados::DecimalDe(ds(), "ALIQUOTA_ESTADO_ORIGEM");
        if (aliq_estado_origem_new != aliq_estado_origem_old) {
            AtualizaDiferencialAliquota();
            RecalculaDiferencialAliquota();
        }
    });
    guarda("DBEdit37", "ALIQUOTA_ICMS_INTERNO", aliq_icms_interno_old);
    // Same rule as the origin-state rate, for the internal ICMS rate.
    saida("DBEdit37", [this] {
        aliq_icms_interno_new = dados::DecimalDe(ds(), "ALIQUOTA_ICMS_INTERNO");
        if (aliq_icms_interno_new != aliq_icms_interno_old) {
            AtualizaDiferencialAliquota();
            RecalculaDiferencialAliquota();
        }
    });
    // Leaving the DIFAL base always refreshes and recomputes the differential, without a change
    // check.
    saida("DBEditbasedif", [this] {
        AtualizaDiferencialAliquota();
        RecalculaDiferencialAliquota();
    });

    // ICMS ST.
    for (const char* nome : {"DbEdtValorAproveitamentoICMSST", "DbEdtValorSAproveitamentoICMSST"})
        saida(nome, [this] {
            // Under withheld-ST formats 1 and 2, the withheld value is copied into VALOR_ICMS_ST.
            // DBEdit22Exit is then rerun because it picks the DIEF operation and reloads the DIEF
            // list from VALOR_ICMS_ST and VALOR_ICMS_ST_RETIDO.
            const qint64 formato = ds().fieldByName(QStringLiteral("FORMATO_ICMS_ST_RETIDO")).asInteger();
            if (formato == 1 || formato == 2)
                ds().fieldByName(QStringLiteral("VALOR_ICMS_ST"))
                    .setValue(ds().fieldByName(QStringLiteral("VALOR_ICMS_ST_RETIDO")).value());
            Valor_Unitario();
            DBEdit22Exit();
        });
    // Choosing a withheld-ST format recomputes the situation. That recomputation can re-bind the
    // withheld value edit to another field (see religaValorRetido).
    connect(DBLCBFormatoICMSST, QOverload<int>::of(&QComboBox::activated), this, [this] {
        guard([this] {
            // The link's handOver runs before the recomputation, which reads the row.
            if (widgets::FieldLink* l = DBLCBFormatoICMSST->link()) l->handOver();
            chamaSituacao(C::DBLCBFormatoICMSSTCloseUp, false);
        });
    });

    // IPI.
    entrada("DBEdit38", [this] { sitTribIPIOld = textoCampo(ds(), "SITUACAO_TRIBUTARIA_IPI"); });
    // Entering DBEdit38 stores the old IPI code in sitTribIPIOld. DBEdit38Exit uses it for its
    // change check.
    saida("DBEdit38", [this] { DBEdit38Exit(); });
    guarda("DBEdit21", "IPI", aliq_IPI_Old);
    // The IPI rate and base go through saidaValor, so a change withdraws releases and recomputes.
    saida("DBEdit21", [this] { saidaValor(C::DBEdit21Exit, "IPI", aliq_IPI_Old, aliq_IPI_New); });
    guarda("DBEdit47", "BASE_CALCULO_IPI", base_ipi_old);
    saida("DBEdit47",
          [this] { saidaValor(C::DBEdit47Exit, "BASE_CALCULO_IPI", base_ipi_old, base_ipi_New); });

    // PIS/COFINS.
    entrada("DBEdit51", [this] { sit_trib_pis_cofins_old = textoCampo(ds(), "SITUACAO_TRIBUTARIA_PIS"); });
    // Entering DBEdit51 stores the old PIS/COFINS code in sit_trib_pis_cofins_old. DBEdit51Exit
    // compares against it.
    saida("DBEdit51", [this] { DBEdit51Exit(); });
    saida("DBEdit49", [this] { DBEdit49Exit(); });
    saida("DBEdit50", [this] { DBEdit50Exit(); });
    guarda("DBEdit52", "BASE_CALCULO_PIS", base_pis_cofins_old);
    // The PIS base, PIS rate and COFINS rate exits all recompute and then realign the credit boxes
    // with the situation's rule.
    saida("DBEdit52", [this] {
        saidaValor(C::DBEdit52Exit, "BASE_CALCULO_PIS", base_pis_cofins_old, base_pis_cofins_new);
        refrescaCaixasCredito();
    });
    guarda("DBEdit53", "ALIQUOTA_PERCENTUAL_PIS", aliq_pis_old);
    saida("DBEdit53", [this] {
        saidaValor(C::DBEdit53Exit, "ALIQUOTA_PERCENTUAL_PIS", aliq_pis_old, aliq_pis_new);
        refrescaCaixasCredito();
    });
    guarda("DBEdit54", "ALIQUOTA_PERCENTUAL_COFINS", aliq_cofins_old);
    saida("DBEdit54", [this] {
        saidaValor(C::DBEdit54Exit, "ALIQUOTA_PERCENTUAL_COFINS", aliq_cofins_old, aliq_cofins_new);
        refrescaCaixasCredito();
    });
    guarda("Edt_BaseCalculoCofins", "BASE_CALCULO_COFINS", Base_Calculo_Cofins_old);
    // The separate COFINS base is handled outside saidaValor. Releases are withdrawn only on a
    // change, but the recomputation always runs, with the change flag passed on.
    saida("Edt_BaseCalculoCofins", [this] {
        Base_Calculo_Cofins_new = dados::DecimalDe(ds(), "BASE_CALCULO_COFINS");
        const bool mudou = Base_Calculo_Cofins_new != Base_Calculo_Cofins_old;
        if (mudou) retiraLiberacoes(C::Edt_BaseCalculoCofinsExit);
        chamaSituacao(C::Edt_BaseCalculoCofinsExit, mudou);
    });

    // ISS.
    guarda("DBEdit58", "BASE_CALCULO_ISS", base_iss_old);
    // ISS base and rate follow the same pair-table rule as the other values.
    saida("DBEdit58",
          [this] { saidaValor(C::DBEdit58Exit, "BASE_CALCULO_ISS", base_iss_old, base_iss_new); });
    guarda("DBEdit59", "ALIQUOTA_ISS", aliq_iss_old);
    saida("DBEdit59", [this] { saidaValor(C::DBEdit59Exit, "ALIQUOTA_ISS", aliq_iss_old, aliq_iss_new); });

    // IVA.
    entrada("DBEditRubro", [this] { sit_trib_Old = textoCampo(ds(), "CODIGO_SITUACAO_TRIBUTARIA"); });
    // The IVA tab edits the same situation code as DBEdit23 and shares its sit_trib_Old snapshot.
    saida("DBEditRubro", [this] { DBEditRubroExit(); });
    guarda("DBEditBaseIVA", "BASE_CALCULO_ICMS", base_Old);
    // Unlike saidaValor, no release is withdrawn here. Only the recomputation gets the change
    // flag.
    saida("DBEditBaseIVA", [this] {
        Valor_Unitario();
        base_New = dados::DecimalDe(ds(), "BASE_CALCULO_ICMS");
        chamaSituacao(C::DBEditBaseIVAExit, base_Old != base_New);
    });
    guarda("DBEditAliquotaIVA", "ICMS", aliq_Old);
    // Same pattern for the IVA rate, which edits the ICMS field.
    saida("DBEditAliquotaIVA", [this] {
        Valor_Unitario();
        aliq_New = dados::DecimalDe(ds(), "ICMS");
        chamaSituacao(C::DBEditAliquotaIVAExit, aliq_Old != aliq_New);
    });

    // DIFAL tab.
    saida("edtDifaValorCombatePobreza", [this] {
        // The poverty-fund exit recomputes only when LIMINAR_EXCLUIR_ICMS_BASE_PIS is 1 on the
        // header and the item has a highlighted ICMS value above zero.
        if (dados::DecimalDe(cab(), "LIMINAR_EXCLUIR_ICMS_BASE_PIS") == 1 &&
            dados::DecimalDe(ds(), "VALOR_ICMS_DESTACADO_NFE") > 0)
            chamaSituacao(C::edtDifaValorCombatePobrezaExit, false);
    });
    botao(btnCalculoDifal, &TF_NotasEntradaDetalheItem::btnCalculoDifalClick);
    // Bringing the DIFAL tab forward focuses its base edit, but only if that edit exists and is
    // enabled.
    connect(PageControl2, &QTabWidget::currentChanged, this, [this] {
        if (PageControl2->currentWidget() == tbDifal)
            if (QWidget* w = controle(QStringLiteral("edtDifaBaseCalcUFTermino")); w && w->isEnabled())
                w->setFocus();
    });

    // Boxes.
    for (widgets::DBCheckBox* c : {cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota})
        connect(c, &QAbstractButton::clicked, this, [this, c] { guard([this, c] { cbCreditoClick(c); }); });
    // All seven release boxes share one handler, which tells them apart by objectName through
    // caixaDe. The true argument marks the call as coming from the clerk.
    for (widgets::DBCheckBox* c : {chkLiberadoICMS, chkLiberadaBaseICMS, chkLiberadaValorDesoneracao,
                                   chkLiberadoIPI, chkLiberadoPIS, chkLiberadoCOFINS, chkLiberadoISS})
        connect(c, &QAbstractButton::clicked, this,
                [this, c] { guard([this, c] { chkLiberadoICMSClick(c, true); }); });
    connect(chkliberadifaliq, &QAbstractButton::clicked, this,
            [this] { guard([this] { chkliberadifaliqClick(); }); });
    // toggled, not clicked, so a change made from code also runs CheckBox1Click.
    connect(CheckBox1, &QAbstractButton::toggled, this, [this] { guard([this] { CheckBox1Click(); }); });
    // Changing the main tab runs PageControl1Change. Bringing the lot tab forward is where lots
    // can be generated.
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this] { guard([this] { PageControl1Change(); }); });

    // Searches.
    botao(b_almoxarifado, &TF_NotasEntradaDetalheItem::b_almoxarifadoClick);
    botao(b_fornecedor, &TF_NotasEntradaDetalheItem::b_fornecedorClick);
    botao(btnNotaRemessa, &TF_NotasEntradaDetalheItem::btnNotaRemessaClick);
    botao(b_cfop, &TF_NotasEntradaDetalheItem::b_cfopClick);
    botao(b_STributaria, &TF_NotasEntradaDetalheItem::b_STributariaClick);
    botao(SpeedButton11, &TF_NotasEntradaDetalheItem::SpeedButton11Click);
    botao(b_base_credito, &TF_NotasEntradaDetalheItem::b_base_creditoClick);
    botao(b_tipo_credito, &TF_NotasEntradaDetalheItem::b_tipo_creditoClick);
    botao(b_sit_pis_cofins, &TF_NotasEntradaDetalheItem::b_sit_pis_cofinsClick);
    botao(B_Rubro, &TF_NotasEntradaDetalheItem::B_RubroClick);
}

// ---------------------------------------------------------------------------------------------------
// The tax situation

t::ContextoSituacao TF_NotasEntradaDetalheItem::contextoSituacao() const {
    // Builds the input of the situation rule. It takes the header, the company's deductions as
    // read from the header, and the ICMS, IPI and PIS/COFINS situation rows for the item's three
    // codes. It also takes the CFOP's nature type, left at its default when the CFOP is not found,
    // plus the two invoice flags, the current aliq_New and whether the row is in edit.
    t::ContextoSituacao c;
    c.cabecalho = dados::LeCabecalho(cab());
    c.empresa = dados::LeDeducoes(cab());
    const t::ItemEntrada i = item();
    c.icms = dados::LeSituacaoIcms(i.CODIGO_SITUACAO_TRIBUTARIA);
    c.ipi = dados::LeSituacaoIpi(i.SITUACAO_TRIBUTARIA_IPI);
    c.pisCofins = dados::LeSituacaoPisCofins(i.SITUACAO_TRIBUTARIA_PIS);
    if (const auto cfop = dados::LeCfop(ds().fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value()))
        c.tipoNaturezaCfop = cfop->tipoNatureza;
    c.notaTransferenciaIcms = m_nota.vnotaTransferenciaICMS == 1;
    c.possuiRegimeEspecial = m_nota.V_PossuiRegimeEspecial == 1;
    c.aliqNew = aliq_New;
    c.itemEmEdicao = emEdicao();
    return c;
}

// The release rules see the item together with the transfer and special-regime flags, each taken
// as true only when equal to 1.
t::ContextoLiberacao TF_NotasEntradaDetalheItem::contextoLiberacao() const {
    return dados::ContextoDoItem(item(), m_nota.vnotaTransferenciaICMS == 1,
                                 m_nota.V_PossuiRegimeEspecial == 1);
}

// Central recomputation. The rule gets the row before the change, the context, the caller's flags
// and a callback that asks the clerk whether to reprocess the ICMS base and value. The fields are
// written back only in edit mode, but the control states are applied in either case.
void TF_NotasEntradaDetalheItem::verifica_situacao(const t::FlagsSituacao& flags) {
    const t::ItemEntrada antes = item();
    // The confirmation runs only if the rule asks for it. Answering No leaves the rule to keep the
    // current base and value.
    const t::ResultadoSituacao r = t::verifica_situacao(antes, contextoSituacao(), flags, [] {
        return MessageDlg(
                   TextosItemNota::tr("Este item sofreu alterações que poderão refletir nos campos Base de "
                                      "Cálculo de ICMS e Valor Imposto! Deseja reprocessar o valor destes "
                                      "campos? "),
                   MsgDlgType::Confirmation, MsgDlgBtn::Yes | MsgDlgBtn::No) == MsgDlgBtn::Yes;
    });
    // EscreveItem gets both the before and after rows, so it can compare the two.
    if (emEdicao()) dados::EscreveItem(ds(), antes, r.item);
    dados::AplicaEstados(this, r.controles);
    // When the rule binds the withheld-ST value edit to a field, the edit is re-bound to match.
    if (const t::EstadoControle* e = r.controles.busca(QStringLiteral("DbEdtValorSAproveitamentoICMSST"));
        e && e->campo)
        religaValorRetido(*e->campo);
    // Each of these members is kept unless the result carries a new value. A pass that computes no
    // ICMS value leaves the previous one in place.
    if (r.V_Valor_ICMS) V_Valor_ICMS = r.V_Valor_ICMS;
    if (r.V_Valor_Desonerado) V_Valor_Desonerado = r.V_Valor_Desonerado;
    // The current ICMS code counts as seen after each recomputation.
    sit_trib_Old = sit_trib_New;
    // Outside edit mode, nothing derived is recomputed: DIFAL, unit cost and highlighted ICMS all
    // wait for editing.
    if (!emEdicao()) return;
    RecalculaDiferencialAliquota();
    Valor_Unitario();
    // AtualizaIcmsDestacado calls back into this recomputation. The check limits that re-entry to
    // passes that actually changed VALOR_ICMS_NFE.
    if (r.item.VALOR_ICMS_NFE != antes.VALOR_ICMS_NFE) AtualizaIcmsDestacado();
}

// Turns a caller into flags from the caller's identity, the current row, the change flag, and
// whether LIMINAR_EXCLUIR_ICMS_BASE_PIS is 1 on the header.
void TF_NotasEntradaDetalheItem::chamaSituacao(t::ChamadaSituacao chamada, bool mudou) {
    verifica_situacao(
        t::FlagsPara(chamada, item(), mudou, dados::DecimalDe(cab(), "LIMINAR_EXCLUIR_ICMS_BASE_PIS") == 1));
}

// Shared exit of the value pairs. It reads the new value into the form's New member, withdraws
// releases on a change and always recomputes. Example: a box quantity going from 0 to 5 keeps the
// releases, while 5 to 6 withdraws them. Any other field changing from 0 withdraws them.
void TF_NotasEntradaDetalheItem::saidaValor(t::ChamadaSituacao chamada, const char* campo, t::Decimal& antigo,
                                            t::Decimal& novo) {
    novo = dados::DecimalDe(ds(), campo);
    const bool mudou = antigo != novo;
    // The box quantity withdraws the releases only when it had a quantity before.
    if (mudou && (chamada != C::DBEdit19Exit || antigo > 0)) retiraLiberacoes(chamada);
    chamaSituacao(chamada, mudou);
}

// Only in edit mode and for tax type 1. The highlighted ICMS value is set equal to the ICMS value
// when the two differ, and the recomputation then runs with no change reported.
void TF_NotasEntradaDetalheItem::AtualizaIcmsDestacado() {
    if (!emEdicao() || V_CodigoTipoTributacao != 1) return;
    const t::Decimal valor = dados::DecimalDe(ds(), "VALOR_ICMS_NFE");
    if (valor != dados::DecimalDe(ds(), "VALOR_ICMS_DESTACADO_NFE"))
        dados::GravaDecimal(ds(), "VALOR_ICMS_DESTACADO_NFE", valor);
    chamaSituacao(C::AtualizaIcmsDestacado, false);
}

// The highlighted-ICMS edit's state comes entirely from the rule for the given tax type.
void TF_NotasEntradaDetalheItem::HabilitaIcmsDestacado(int tipoTributacao) {
    dados::AplicaEstados(this, t::HabilitaIcmsDestacado(tipoTributacao));
}

void TF_NotasEntradaDetalheItem::PosicionaPainelNotaRemessa() {
    // The remittance-note panel shows only when the invoice has
    // vRealizaApontamentoRetornoNotaRemessa equal to 1.
    pnlNotaSaida->setVisible(m_nota.vRealizaApontamentoRetornoNotaRemessa == 1);
}

void TF_NotasEntradaDetalheItem::configurarDief(const QString& operacao, const QString& localOperacao,
                                                double valorImposto) {
    // For local operation "EI", the DIEF combo is locked. In edit mode, any operation already
    // chosen is cleared.
    const bool exterior = localOperacao.trimmed() == QLatin1String("EI");
    lkpcb_Dief->setEnabled(!exterior);
    if (exterior && emEdicao() && !ds().fieldByName(QStringLiteral("OPERACAO_ST_DIEF")).isNull())
        ds().fieldByName(QStringLiteral("OPERACAO_ST_DIEF")).clear();
    // The DIEF list is reopened with trimmed operation and type plus the tax value, and the combo
    // is reloaded so its choices match the new list.
    qryDief->close();
    qryDief->paramByName(QStringLiteral("p_operacao")).setValue(operacao.trimmed());
    qryDief->paramByName(QStringLiteral("p_tipo")).setValue(localOperacao.trimmed());
    qryDief->paramByName(QStringLiteral("p_valor")).setValue(valorImposto);
    qryDief->open();
    lkpcb_Dief->reload();
}

// A DBNumEdit is bound to its field when it is built, so pointing the withheld-ST edit at another
// field means building a replacement. The field names are compared case-insensitively, and the
// current field is a no-op.
void TF_NotasEntradaDetalheItem::religaValorRetido(const QString& campo) {
    if (campo.compare(m_campoValorRetido, Qt::CaseInsensitive) == 0) return;
    auto* antigo =
        qobject_cast<widgets::DBNumEdit*>(controle(QStringLiteral("DbEdtValorSAproveitamentoICMSST")));
    if (!antigo) return;
    // The replacement takes over the old edit's name, enabled state, palette and exit handler. It
    // therefore keeps answering to controle and to the wiring made in ligaHandlers.
    auto* novo = new widgets::DBNumEdit(&ds(), campo, antigo->parentWidget());
    novo->setObjectName(antigo->objectName());
    novo->setEnabled(antigo->isEnabled());
    novo->setPalette(antigo->palette());
    novo->link()->onExit = antigo->link()->onExit;
    // replaceWidget hands back the layout item that held the old edit, which is deleted here.
    // Without a layout, the new edit only shares the parent.
    if (QLayout* l = antigo->parentWidget()->layout()) delete l->replaceWidget(antigo, novo);
    // The name is cleared before deleteLater, because the old edit lives until the event loop.
    // Until then, a lookup by name could still return it.
    antigo->setObjectName(QString());
    antigo->hide();
    antigo->deleteLater();
    novo->show();
    // Remembers the bound field, so a later request for the same field is skipped.
    m_campoValorRetido = campo;
}

// ---------------------------------------------------------------------------------------------------
// Releases

void TF_NotasEntradaDetalheItem::aplicaLiberacao(const t::ResultadoLiberacao& r) {
    // A release result is applied in a fixed order: fields first, then control states, then
    // messages. Focus comes next, only onto an edit that is enabled and visible. The recomputation
    // runs last, when requested, so it reads the row as already changed.
    dados::EscreveItem(ds(), item(), r.item);
    dados::AplicaEstados(this, r.controles);
    for (const t::Mensagem& m : r.mensagens)
        dados::Mostra(m);
    if (!r.foco.isEmpty())
        if (QWidget* w = controle(r.foco); w && w->isEnabled() && w->isVisible()) w->setFocus();
    if (r.recalcula) verifica_situacao(*r.recalcula);
}

void TF_NotasEntradaDetalheItem::retiraLiberacoes(t::ChamadaSituacao saida) {
    // Withdraws the releases that the given exit's change invalidates, according to the release
    // rule.
    aplicaLiberacao(t::RetiraLiberacoes(saida, item(), contextoLiberacao()));
}

void TF_NotasEntradaDetalheItem::chkLiberadoICMSClick(widgets::DBCheckBox* caixa, bool peloClerk) {
    // Outside edit mode, a click on a release box changes nothing in the row.
    if (!emEdicao()) return;
    const t::CaixaLiberacao c = caixaDe(caixa->objectName());
    static const std::map<t::CaixaLiberacao, const char*> edits = {
        {t::CaixaLiberacao::BaseIcms, "DBEdit4"},          {t::CaixaLiberacao::ValorIcms, "DBEdit5"},
        {t::CaixaLiberacao::ValorDesoneracao, "DBEdit26"}, {t::CaixaLiberacao::ValorIpi, "DBEdit48"},
        {t::CaixaLiberacao::ValorPis, "DBEdit56"},         {t::CaixaLiberacao::ValorCofins, "DBEdit57"},
        {t::CaixaLiberacao::ValorIss, "DBEdit60"}};
    // The value edit paired with the box. The rule is told whether it can take input (enabled and
    // visible). A missing edit counts as unable.
    QWidget* edit = controle(QString::fromLatin1(edits.at(c)));
    t::ItemEntrada atual = item();
    // Both PIS and COFINS fields follow their boxes, whichever was clicked.
    if (c == t::CaixaLiberacao::ValorPis || c == t::CaixaLiberacao::ValorCofins) {
        // Both PIS and COFINS release flags are read from the boxes' current state, not from the
        // row.
        atual.LIBERADO_VALOR_PIS_NFE = chkLiberadoPIS->isChecked();
        atual.LIBERADO_VALOR_COFINS_NFE = chkLiberadoCOFINS->isChecked();
    }
    const t::ResultadoLiberacao r = t::chkLiberadoICMSClick(
        {c, caixa->isChecked(), peloClerk, edit && edit->isEnabled() && edit->isVisible()}, atual,
        contextoLiberacao());
    aplicaLiberacao(r);
}

void TF_NotasEntradaDetalheItem::chkliberadifaliqClick() {
    // Outside edit mode the DIFAL release box does nothing.
    if (!emEdicao()) return;
    QWidget* base = controle(QStringLiteral("DBEditbasedif"));
    const bool marcada = chkliberadifaliq->isChecked();
    // LIBERA_BASE_DIF_ALIQUOTA is written only when it differs from the box (1 checked, 0 not), so
    // an unchanged click does not modify the row.
    if (ds().fieldByName(QStringLiteral("LIBERA_BASE_DIF_ALIQUOTA")).asInteger() != (marcada ? 1 : 0))
        ds().fieldByName(QStringLiteral("LIBERA_BASE_DIF_ALIQUOTA")).setAsInteger(marcada ? 1 : 0);
    // Unchecking gives the base back to the calculation. The differential is recomputed when the
    // base edit is enabled and visible.
    if (!marcada && base->isEnabled() && base->isVisible()) CalculaDiferencialAliquota();
    dados::AplicaEstados(this, t::AplicaLiberacaoCampo(QStringLiteral("DBEditbasedif"), true, marcada));
}

void TF_NotasEntradaDetalheItem::cbCreditoClick(widgets::DBCheckBox* caixa) {
    // Outside edit mode the credit boxes do not touch the row.
    if (!emEdicao()) return;
    const bool marcada = caixa->isChecked();
    const t::ItemEntrada antes = item();
    t::ItemEntrada depois = antes;
    // Each box sets only its own credit flag in a copy of the row. PIS and COFINS go through
    // MarcaCreditoPis and MarcaCreditoCofins, and the differences are then written and the unit
    // cost recomputed.
    if (caixa == cbIcms) depois.CREDITA_ICMS = marcada;
    if (caixa == cbIpi) depois.CREDITA_IPI = marcada;
    if (caixa == CBICMSST) depois.CREDITA_ICMS_ST = marcada;
    if (caixa == cbxDifAliquota) depois.CREDITA_DIFERENCIAL_ALIQUOTA = marcada;
    if (caixa == cbPis) t::MarcaCreditoPis(depois, marcada);
    if (caixa == cbCofins) t::MarcaCreditoCofins(depois, marcada);
    dados::EscreveItem(ds(), antes, depois);
    Valor_Unitario();
}

// Applies the box states that the PIS/COFINS situation's rule gives. An empty result leaves the
// boxes alone.
void TF_NotasEntradaDetalheItem::refrescaCaixasCredito() {
    const t::EstadosControles e =
        t::CaixasCreditoPisCofins(dados::LeSituacaoPisCofins(textoCampo(ds(), "SITUACAO_TRIBUTARIA_PIS")));
    if (e.vazio()) return;
    dados::AplicaEstados(this, e);
    // A box whose check differs from its CREDITA field (1 counts as checked) pushes its state into
    // the row through cbCreditoClick. Example: the rule checks cbPis while CREDITA_PIS is 0, so
    // CREDITA_PIS becomes 1.
    for (widgets::DBCheckBox* c : {cbPis, cbCofins})
        if (c->isChecked() != (dados::DecimalDe(ds(), c == cbPis ? "CREDITA_PIS" : "CREDITA_COFINS") == 1))
            cbCreditoClick(c);
}

// ---------------------------------------------------------------------------------------------------
// Quantities

void TF_NotasEntradaDetalheItem::DBEdit2Enter() {
    // Converts the purchase quantity only when PrecisaConverterCompra says so, compared with
    // Qtde_Old. A material with no conversion row uses factor 1. Example: 3 purchased at factor 12
    // gives QUANTIDADE_UND 36, and Qtde_Conv is 36.
    const t::Decimal compra = dados::DecimalDe(ds(), "QUANTIDADE_CONVERSAO");
    if (t::PrecisaConverterCompra(compra, t::Decimal::deDouble(Qtde_Old))) {
        const auto f =
            dados::Consulta(sqlitem::FatorConversaoCompra,
                            {{"cod_material", ds().fieldByName(QStringLiteral("CODIGO_MATERIAL")).value()},
                             {"unidade", ds().fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).value()}});
        const t::Decimal fator = f->isEmpty() ? t::Decimal(1) : dados::DecimalDe(*f, "FATOR_CONVERSAO");
        Qtde_Conv = (fator * compra).paraDouble();
        dados::GravaDecimal(ds(), "QUANTIDADE_UND", fator * compra);
    }
    // The item total and unit cost are recomputed whether or not a conversion happened.
    Valor_Total_Item();
    Valor_Unitario();
}

void TF_NotasEntradaDetalheItem::DBEdit2Exit() {
    QString tipo;
    // The material's type feeds the stock quantity rule. A missing material leaves it empty as
    // well.
    try {
        const auto q =
            dados::Consulta(sqlitem::TipoMaterial,
                            {{"MATERIAL", ds().fieldByName(QStringLiteral("CODIGO_MATERIAL")).value()}});
        if (!q->isEmpty()) tipo = q->fieldByName(QStringLiteral("TIPO_MATERIAL")).asString().trimmed();
    } catch (const db::DatabaseError&) {
        // An unreadable type counts as empty: the quantity check applies.
    }
    // The rule works from the converted and old quantities and the type. It returns the new
    // converted quantity, an optional stock quantity, whether to recompute cost, and an optional
    // refusal.
    const t::SaidaQuantidadeEstoque s = t::SaiQuantidadeEstoque(item(), t::Decimal::deDouble(Qtde_Conv),
                                                                t::Decimal::deDouble(Qtde_Old), tipo);
    // The converted quantity and the stock quantity are stored before the refusal check, so a
    // refused exit still keeps them.
    Qtde_Conv = s.qtdeConv.paraDouble();
    if (s.QUANTIDADE_UND) dados::GravaDecimal(ds(), "QUANTIDADE_UND", *s.QUANTIDADE_UND);
    if (s.recalculaCusto) Valor_Unitario();
    // A refusal shows its message, sends focus to the purchase quantity edit and throws, which
    // keeps the clerk from moving on.
    if (s.recusa) {
        dados::Mostra(*s.recusa);
        foca("DBEdit13");
        throw Abort();
    }
    Valor_Total_Item();
    Valor_Unitario();
}

void TF_NotasEntradaDetalheItem::DBLookupComboBox2Exit() {
    const auto q =
        dados::Consulta(sqlitem::QuantidadeConvertida,
                        {{"MATERIAL", ds().fieldByName(QStringLiteral("CODIGO_MATERIAL")).value()},
                         {"QUANTIDADE", ds().fieldByName(QStringLiteral("QUANTIDADE_UND")).value()},
                         {"UNIDADE", ds().fieldByName(QStringLiteral("UNIDADE_ENTRADA")).value()}});
    // QUANTIDADE takes the converted quantity from the query. Without a conversion row it takes
    // QUANTIDADE_CONVERSAO as it stands.
    ds().fieldByName(QStringLiteral("QUANTIDADE"))
        .setValue(q->isEmpty() ? ds().fieldByName(QStringLiteral("QUANTIDADE_CONVERSAO")).value()
                               : q->fieldByName(QStringLiteral("QTDE")).value());
    Valor_Total_Item();
}

// ---------------------------------------------------------------------------------------------------
// Material, warehouse and remittance note

void TF_NotasEntradaDetalheItem::DBEdit1Exit() {
    const QVariant material = ds().fieldByName(QStringLiteral("CODIGO_MATERIAL")).value();
    // Runs only for a material code that is set, and only when RegistroAlterado reports the record
    // changed.
    if (material.isNull() || !core::RegistroAlterado(&ds())) return;
    const auto m = dados::Consulta(sqlitem::MaterialDados, {{"MATERIAL", material}});
    // An unknown material leaves name, entry unit and fiscal class as they were, but the unit
    // lists below are still reopened.
    if (!m->isEmpty()) {
        ds().fieldByName(QStringLiteral("NOME_MATERIAL"))
            .setValue(m->fieldByName(QStringLiteral("NOME")).value());
        ds().fieldByName(QStringLiteral("UNIDADE_ENTRADA"))
            .setValue(m->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).value());
        ds().fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL"))
            .setValue(m->fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).value());
    }
    // The purchase unit recorded for this invoice and material replaces codigo_unidade_medida. A
    // database error leaves it unchanged.
    try {
        const auto u =
            dados::Consulta(sqlitem::F_UNIDADE_COMPRA,
                            {{"SEQUENCIAL_NOTA_ENTRADA",
                              cab().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()},
                             {"CODIGO_MATERIAL", material}});
        if (!u->isEmpty())
            ds().fieldByName(QStringLiteral("codigo_unidade_medida"))
                .setValue(u->fieldByName(QStringLiteral("UNIDADE")).value());
    } catch (const db::DatabaseError&) {
        // Without a purchase unit the item keeps its own.
    }
    // Both unit lists are reopened for the material, each with its own parameter name, and the two
    // combos are reloaded to match.
    for (auto [q, p] : {std::pair{Q_Unidade, "material"}, std::pair{Q_UndEquivalente, "CODIGO_MATERIAL"}}) {
        q->close();
        q->paramByName(QString::fromLatin1(p)).setValue(material);
        q->open();
    }
    DBLookupComboBox1->reload();
    DBLookupComboBox2->reload();
}

void TF_NotasEntradaDetalheItem::Edit1Exit() {
    const QString codigo = Edit1->text().trimmed();
    // An empty supplier code, or a row not in edit, is ignored.
    if (codigo.isEmpty() || !emEdicao()) return;
    const auto m = dados::Consulta(
        sqlitem::MaterialDoFornecedor,
        {{"FORNECEDOR", cab().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value()}, {"CODIGO", codigo}});
    // An unknown supplier code shows an error and moves focus to the material edit. This exit does
    // not throw.
    if (m->isEmpty()) {
        MessageDlg(tr("Código Material Fornecedor não Cadastrado !"), MsgDlgType::Error, MsgDlgBtn::OK);
        foca("DBEdit1");
        return;
    }
    // The material code and name are set only when CODIGO_MATERIAL is editable. The entry unit is
    // taken from the supplier's material in either case.
    if (!ds().fieldByName(QStringLiteral("CODIGO_MATERIAL")).readOnly()) {
        ds().fieldByName(QStringLiteral("NOME_MATERIAL"))
            .setValue(m->fieldByName(QStringLiteral("NOME")).value());
        ds().fieldByName(QStringLiteral("CODIGO_MATERIAL"))
            .setValue(m->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
    }
    ds().fieldByName(QStringLiteral("UNIDADE_ENTRADA"))
        .setValue(m->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).value());
}

void TF_NotasEntradaDetalheItem::DBEdit11Exit() {
    db::Field& codigo = ds().fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"));
    // A null or zero warehouse is accepted without a lookup.
    if (codigo.isNull() || codigo.asInteger() == 0) return;
    const auto a = dados::Consulta(sqlitem::Almoxarifado, {{"ALMOXARIFADO", codigo.value()}});
    // A warehouse that is missing, or found with a null name, is rejected. The code is cleared and
    // the exit throws.
    if (a->isEmpty() || a->fieldByName(QStringLiteral("NOME")).isNull()) {
        MessageDlg(tr("Almoxarifado não cadastrado ou inativo no Sistema !"), MsgDlgType::Error,
                   MsgDlgBtn::OK);
        codigo.clear();
        throw Abort();
    }
    ds().fieldByName(QStringLiteral("NOME_ALMOXARIFADO"))
        .setValue(a->fieldByName(QStringLiteral("NOME")).value());
}

void TF_NotasEntradaDetalheItem::edtNotaRemessaExit() {
    db::Field& saida = ds().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    const QString nota = textoCampo(ds(), "NOTA_REMESSA");
    // An empty remittance note also clears the linked outgoing invoice sequence.
    if (nota.isEmpty()) {
        if (!saida.isNull()) saida.clear();
        return;
    }
    const auto n = dados::Consulta(
        sqlitem::NotaRemessa, {{"NOTA", nota},
                               {"FORNECEDOR", cab().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value()},
                               {"MATERIAL", ds().fieldByName(QStringLiteral("CODIGO_MATERIAL")).value()}});
    // A note not found for this supplier and material clears the linked sequence and refuses the
    // exit.
    if (n->isEmpty()) {
        MessageDlg(tr("Atenção! Nota Remessa não localizada. Por favor verifique."), MsgDlgType::Information,
                   MsgDlgBtn::OK);
        saida.clear();
        throw Abort();
    }
    saida.setValue(n->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value());
}

// ---------------------------------------------------------------------------------------------------
// CFOP and credits

void TF_NotasEntradaDetalheItem::DBEdit22Exit() {
    // The DIFAL tab is configured when this exit ends, on every path, including the throws below.
    // guard keeps any exception from leaving a destructor, which during unwinding would terminate
    // the program.
    struct DifalNoFim {
        TF_NotasEntradaDetalheItem* f;
        ~DifalNoFim() {
            guard([this] { f->ConfiguraAbaDifal(); });
        }
    } difal{this};
    db::DataSet& i = ds();
    const QVariant cfop = i.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value();
    // Sets a credit box with its signals blocked, so its own handlers do not fire. cbCreditoClick
    // is then called once directly, only when the state actually changes.
    const auto marcaCaixa = [this](widgets::DBCheckBox* c, bool marcada) {
        if (c->isChecked() == marcada) return;
        {
            const QSignalBlocker b(c);
            c->setChecked(marcada);
        }
        cbCreditoClick(c);
    };
    // Without a CFOP, the PIS and COFINS credit boxes are cleared and no check runs.
    if (cfop.isNull()) {
        marcaCaixa(cbPis, false);
        marcaCaixa(cbCofins, false);
        return;
    }
    // A CFOP not found reaches the entry check as an empty operation.
    const std::optional<dados::Cfop> linha = dados::LeCfop(cfop);
    const t::Resposta entrada =
        t::ValidaCfopEntrada(linha ? std::optional<QString>(linha->operacao) : std::nullopt);
    // A CFOP refused for entry loses its description, and the exit throws.
    if (!entrada.valido) {
        dados::Mostra(*entrada.mensagem);
        i.fieldByName(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).clear();
        throw Abort();
    }
    // The CFOP's nature type is checked against the invoice header. A mismatch keeps focus on
    // DBEdit22.
    if (const std::optional<t::Mensagem> estado =
            t::ValidaCfopEstado(dados::LeCabecalho(cab()), linha->tipoNatureza)) {
        dados::Mostra(*estado);
        foca("DBEdit22");
        throw Abort();
    }
    // The description is written only when it differs.
    if (i.fieldByName(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).asString() != linha->nome)
        i.fieldByName(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).setAsString(linha->nome);
    const QVariant empresa = cab().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    // Tells whether the CFOP has a tax observation of the given type for the company. A database
    // error counts as no observation.
    const auto observacao = [&](int tipo) {
        try {
            return !dados::Consulta(sqlitem::ExisteObservacaoImposto, {{"sequencial_natureza_operacao", cfop},
                                                                       {"tipo_imposto", tipo},
                                                                       {"codigo_empresa", empresa}})
                        ->isEmpty();
        } catch (const db::DatabaseError&) {
            return false;
        }
    };
    // Observation types 3 and 4 drive the PIS and COFINS credit boxes respectively.
    marcaCaixa(cbPis, observacao(3));
    marcaCaixa(cbCofins, observacao(4));
    // The DIEF list is reloaded from the CFOP's operation and nature type and from the ST value.
    configurarDief(linha->operacao, linha->tipoNatureza,
                   i.fieldByName(QStringLiteral("VALOR_ICMS_ST")).asFloat());
    // Any ST value above zero, own or withheld, selects the CFOP's with-ST DIEF operation.
    // Example: VALOR_ICMS_ST 0 with a withheld value of 15 still counts as with ST.
    const bool comSt =
        dados::DecimalDe(i, "VALOR_ICMS_ST") > 0 || dados::DecimalDe(i, "VALOR_ICMS_ST_RETIDO") > 0;
    const QString dief = comSt ? linha->operacaoStDief : linha->operacaoStDiefSem;
    // An empty operation is stored as null. The field is written only when it differs.
    if (i.fieldByName(QStringLiteral("OPERACAO_ST_DIEF")).asString() != dief)
        i.fieldByName(QStringLiteral("OPERACAO_ST_DIEF"))
            .setValue(dief.isEmpty() ? QVariant() : QVariant(dief));

    // Reads the credit base and type defaults that the CFOP links to. A CFOP with no row leaves
    // credito empty.
    Q_BaseCreditoCFOP->close();
    Q_BaseCreditoCFOP->paramByName(QStringLiteral("codigo_natureza_operacao")).setValue(cfop);
    Q_BaseCreditoCFOP->open();
    std::optional<t::CreditoCfop> credito;
    if (!Q_BaseCreditoCFOP->isEmpty()) {
        const db::Field& base = Q_BaseCreditoCFOP->fieldByName(QStringLiteral("CODIGO_BASE_CREDITO"));
        const db::Field& tipo = Q_BaseCreditoCFOP->fieldByName(QStringLiteral("CODIGO_TIPO_CREDITO"));
        credito = t::CreditoCfop{
            base.isNull() ? std::nullopt : std::optional<qint64>(base.asInteger()),
            Q_BaseCreditoCFOP->fieldByName(QStringLiteral("DESCRICAO_BASE_CREDITO")).asString(),
            tipo.isNull() ? std::nullopt : std::optional<qint64>(tipo.asInteger()),
            Q_BaseCreditoCFOP->fieldByName(QStringLiteral("DESCRICAO_TIPO_CREDITO")).asString()};
    }
    // The CFOP counts as changed when it differs from Cfop_Old, which was snapshotted on entering
    // DBEdit22 or DBEdit24. Whether base and type are null also feeds the rule.
    const t::Decimal novo = dados::DecimalDe(i, "CODIGO_NATUREZA_OPERACAO");
    const t::DefaultsCredito d =
        t::DefaultsCreditoCfop(credito, cfop.toLongLong(), novo != Cfop_Old,
                               i.fieldByName(QStringLiteral("CODIGO_BASE_CREDITO")).isNull(),
                               i.fieldByName(QStringLiteral("CODIGO_TIPO_CREDITO")).isNull());
    // Puts the row in edit, so the defaults below can be written.
    if (!emEdicao()) i.edit();
    // A refusal clears all four credit fields that are set, then shows its message and throws.
    if (d.recusa) {
        for (const char* c : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO",
                              "DESCRICAO_TIPO_CREDITO"})
            if (!i.fieldByName(QString::fromLatin1(c)).isNull())
                i.fieldByName(QString::fromLatin1(c)).clear();
        dados::Mostra(*d.recusa);
        throw Abort();
    }
    // The rule only asks to swap a base or type when credito holds one, so the dereferences follow
    // its answer.
    if (d.trocaBase) {
        i.fieldByName(QStringLiteral("CODIGO_BASE_CREDITO")).setAsInteger(*credito->codigoBase);
        i.fieldByName(QStringLiteral("DESCRICAO_BASE_CREDITO")).setAsString(credito->descricaoBase);
    }
    if (d.trocaTipo) {
        i.fieldByName(QStringLiteral("CODIGO_TIPO_CREDITO")).setAsInteger(*credito->codigoTipo);
        i.fieldByName(QStringLiteral("DESCRICAO_TIPO_CREDITO")).setAsString(credito->descricaoTipo);
    }
    // Updated only after a successful exit. A second exit with the same CFOP then counts as
    // unchanged.
    Cfop_Old = novo;
}

void TF_NotasEntradaDetalheItem::DBEdit49Exit() {
    // An empty credit base is left without a check.
    if (textoCampo(ds(), "CODIGO_BASE_CREDITO").isEmpty()) return;
    const auto l =
        dados::Consulta(sqlitem::BaseCreditoCfop,
                        {{"CFOP", ds().fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value()},
                         {"CREDITO", ds().fieldByName(QStringLiteral("CODIGO_BASE_CREDITO")).value()}});
    const t::RespostaCredito r = t::ValidaBaseCreditoCfop(
        l->isEmpty() ? std::nullopt
                     : std::optional<QString>(l->fieldByName(QStringLiteral("DESCRICAO")).asString()),
        ds().fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).asInteger());
    // The description from the check is written even when the check fails, before the exit throws.
    if (ds().fieldByName(QStringLiteral("DESCRICAO_BASE_CREDITO")).asString() != r.descricao)
        ds().fieldByName(QStringLiteral("DESCRICAO_BASE_CREDITO")).setAsString(r.descricao);
    if (!r.valido) {
        dados::Mostra(*r.mensagem);
        throw Abort();
    }
}

void TF_NotasEntradaDetalheItem::DBEdit50Exit() {
    db::Field& descricao = ds().fieldByName(QStringLiteral("DESCRICAO_TIPO_CREDITO"));
    // A null credit type also clears its description.
    if (ds().fieldByName(QStringLiteral("CODIGO_TIPO_CREDITO")).isNull()) {
        if (!descricao.isNull()) descricao.clear();
        return;
    }
    const auto l =
        dados::Consulta(sqlitem::TipoCreditoCfop,
                        {{"CFOP", ds().fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value()},
                         {"CREDITO", ds().fieldByName(QStringLiteral("CODIGO_TIPO_CREDITO")).value()}});
    const t::RespostaCredito r = t::ValidaTipoCreditoCfop(
        l->isEmpty() ? std::nullopt
                     : std::optional<QString>(l->fieldByName(QStringLiteral("DESCRICAO")).asString()),
        ds().fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).asInteger());
    // Same as the base: description first, then the refusal.
    if (descricao.asString() != r.descricao) descricao.setAsString(r.descricao);
    if (!r.valido) {
        dados::Mostra(*r.mensagem);
        throw Abort();
    }
}

// ---------------------------------------------------------------------------------------------------
// Situation codes

void TF_NotasEntradaDetalheItem::DBEdit23Exit(bool peloClerk) {
    db::DataSet& i = ds();
    const QString cst = textoCampo(i, "CODIGO_SITUACAO_TRIBUTARIA");
    // An empty ICMS code clears the description in edit mode and returns. Unlike the IPI and
    // PIS/COFINS exits, it does not keep the clerk in the field.
    if (cst.isEmpty()) {
        if (emEdicao() && !i.fieldByName(QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA")).isNull())
            i.fieldByName(QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA")).clear();
        return;
    }
    // Releases are withdrawn only when the code differs from the one stored on entry.
    sit_trib_New = cst;
    const bool mudou = sit_trib_New != sit_trib_Old;
    if (mudou) retiraLiberacoes(C::DBEdit23Exit);
    const t::ItemEntrada it = item();
    const std::optional<t::LinhaSituacaoIcms> linha = dados::LeSituacaoIcms(cst);
    // Validates the code against the rate edit, the value edit and the release box of the ICMS
    // tab, with the row's rate, value and release flag.
    const t::ResultadoValidacao v = t::ValidaSituacaoIcms(
        cst, false,
        {QStringLiteral("DBEdit18"), QStringLiteral("DBEdit5"), QStringLiteral("chkLiberadoICMS"), it.ICMS,
         it.VALOR_ICMS_NFE, it.LIBERADO_VALOR_ICMS_NFE},
        m_nota.vnotaTransferenciaICMS == 1, m_nota.V_PossuiRegimeEspecial == 1, 0, linha);
    dados::AplicaEstados(this, v.controles);
    for (const t::Mensagem& m : v.mensagens)
        dados::Mostra(m);
    // An invalid code brings the ICMS tab forward, focuses the code and throws.
    if (!v.valido) {
        PageControl2->setCurrentWidget(TabSheet3);
        foca("DBEdit23");
        throw Abort();
    }
    // When the situation takes no rate, the ICMS rate and value are both zeroed, in edit mode
    // only.
    if (v.zeraAliquotaEValor && emEdicao()) {
        t::ItemEntrada depois = it;
        depois.ICMS = depois.VALOR_ICMS_NFE = t::Decimal();
        dados::EscreveItem(i, it, depois);
    }
    // The same situation row gives the description and the tax type. The tax type decides whether
    // the highlighted ICMS is copied and enabled.
    const auto q = dados::Consulta(sqlitem::SituacaoIcms, {{"CST", cst}});
    if (emEdicao() && i.fieldByName(QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA")).asString() !=
                          q->fieldByName(QStringLiteral("DESCRICAO")).asString())
        i.fieldByName(QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA"))
            .setValue(q->fieldByName(QStringLiteral("DESCRICAO")).value());
    V_CodigoTipoTributacao = int(q->fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).asInteger());
    // The exemption fields are enabled from the special-regime flag. When the rule says so, in
    // edit mode, any nonzero exemption value and rate are zeroed.
    const t::Habilitacao desoneracao = t::HabilitaDesoneracao(int(m_nota.V_PossuiRegimeEspecial));
    dados::AplicaEstados(this, desoneracao.controles);
    if (desoneracao.zeraCampos && emEdicao())
        for (const char* c : {"VALOR_DESONERACAO", "ALIQUOTA_DESONERACAO"})
            if (!dados::DecimalDe(i, c).zero()) dados::GravaDecimal(i, c, t::Decimal());
    // Recomputes with the change flag, then the unit cost. Focus moves to the rate edit only if it
    // can take focus.
    chamaSituacao(C::DBEdit23Exit, mudou);
    Valor_Unitario();
    // The rate comes next for a situation that takes one.
    if (QWidget* aliquota = controle(QStringLiteral("DBEdit18"));
        aliquota && aliquota->isVisible() && aliquota->isEnabled() && aliquota->focusPolicy() != Qt::NoFocus)
        aliquota->setFocus(Qt::OtherFocusReason);
    // A new code zeroes a nonzero highlighted ICMS value.
    if (mudou && emEdicao() && !dados::DecimalDe(i, "VALOR_ICMS_DESTACADO_NFE").zero())
        dados::GravaDecimal(i, "VALOR_ICMS_DESTACADO_NFE", t::Decimal());
    HabilitaIcmsDestacado(V_CodigoTipoTributacao);
    // With LIMINAR_EXCLUIR_ICMS_BASE_PIS set to 1 on the header, a code change also runs the
    // PIS/COFINS-side recomputation.
    if (mudou && dados::DecimalDe(cab(), "LIMINAR_EXCLUIR_ICMS_BASE_PIS") == 1)
        chamaSituacao(C::DBEdit23ExitPisCofins, true);
    (void)peloClerk;
}

void TF_NotasEntradaDetalheItem::DBEdit38Exit(bool peloClerk) {
    db::DataSet& i = ds();
    sitTribIPINew = textoCampo(i, "SITUACAO_TRIBUTARIA_IPI");
    // An empty IPI code clears the description. When the clerk leaves it empty, the exit throws
    // and the clerk stays in the field. The show step simply moves on.
    if (sitTribIPINew.isEmpty()) {
        if (emEdicao() && !i.fieldByName(QStringLiteral("DESCRICAO_SITUACAO_IPI")).isNull())
            i.fieldByName(QStringLiteral("DESCRICAO_SITUACAO_IPI")).clear();
        // Leaving the field empty keeps the clerk in it; the show step goes on.
        if (peloClerk) throw Abort();
        return;
    }
    // Releases are withdrawn only for a code different from the one stored on entry.
    const bool mudou = sitTribIPINew != sitTribIPIOld;
    if (mudou) retiraLiberacoes(C::DBEdit38Exit);
    const t::ItemEntrada it = item();
    const t::ResultadoValidacao v = t::ValidaSituacaoIpi(
        false,
        {QStringLiteral("DBEdit21"), QStringLiteral("DBEdit48"), QStringLiteral("chkLiberadoIPI"), it.IPI,
         it.VALOR_IPI_NFE, it.LIBERADO_VALOR_IPI_NFE},
        dados::LeSituacaoIpi(sitTribIPINew));
    dados::AplicaEstados(this, v.controles);
    for (const t::Mensagem& m : v.mensagens)
        dados::Mostra(m);
    // An invalid code brings the IPI tab forward, focuses the code and throws.
    if (!v.valido) {
        PageControl2->setCurrentWidget(TabSheet5);
        foca("DBEdit38");
        throw Abort();
    }
    // When the situation takes no rate, the IPI rate and value are zeroed, in edit mode only.
    if (v.zeraAliquotaEValor && emEdicao()) {
        t::ItemEntrada depois = it;
        depois.IPI = depois.VALOR_IPI_NFE = t::Decimal();
        dados::EscreveItem(i, it, depois);
    }
    // The description comes from the IPI situation table and is written only when it differs.
    const QVariant descricao =
        core::BuscaCampo(QStringLiteral("BREXA_FIS.SITUACAO_TRIBUTARIA_IPI"), QStringLiteral("DESCRICAO"),
                         QStringLiteral("CODIGO_SITUACAO_IPI"), QString(), sitTribIPINew);
    if (emEdicao() &&
        i.fieldByName(QStringLiteral("DESCRICAO_SITUACAO_IPI")).asString() != descricao.toString())
        i.fieldByName(QStringLiteral("DESCRICAO_SITUACAO_IPI")).setValue(descricao);
    chamaSituacao(C::DBEdit38Exit, mudou);
    // Stored only after a successful exit, so an invalid code is compared again on the next exit.
    sitTribIPIOld = sitTribIPINew;
}

void TF_NotasEntradaDetalheItem::DBEdit51Exit(bool peloClerk) {
    db::DataSet& i = ds();
    const QString cst = textoCampo(i, "SITUACAO_TRIBUTARIA_PIS");
    // An empty PIS/COFINS code clears the description. It keeps the clerk in the field, but not
    // during the show step.
    if (cst.isEmpty()) {
        if (emEdicao() && !i.fieldByName(QStringLiteral("DESCRICAO_SITUACAO_PIS_COFINS")).isNull())
            i.fieldByName(QStringLiteral("DESCRICAO_SITUACAO_PIS_COFINS")).clear();
        if (peloClerk) throw Abort();
        return;
    }
    sit_trib_pis_cofins_new = cst;
    const bool mudou = sit_trib_pis_cofins_new != sit_trib_pis_cofins_old;
    if (mudou) retiraLiberacoes(C::DBEdit51Exit);
    const t::ItemEntrada it = item();
    // One code governs both taxes. The PIS and COFINS tabs each supply their own rate edit, value
    // edit, release box and row values.
    const t::ResultadoValidacao v = t::ValidaSituacaoPisCofins(
        false,
        {QStringLiteral("DBEdit53"), QStringLiteral("DBEdit56"), QStringLiteral("chkLiberadoPIS"),
         it.ALIQUOTA_PERCENTUAL_PIS, it.VALOR_PIS_NFE, it.LIBERADO_VALOR_PIS_NFE},
        {QStringLiteral("DBEdit54"), QStringLiteral("DBEdit57"), QStringLiteral("chkLiberadoCOFINS"),
         it.ALIQUOTA_PERCENTUAL_COFINS, it.VALOR_COFINS_NFE, it.LIBERADO_VALOR_COFINS_NFE},
        dados::LeSituacaoPisCofins(cst));
    dados::AplicaEstados(this, v.controles);
    for (const t::Mensagem& m : v.mensagens)
        dados::Mostra(m);
    // An invalid code brings the PIS/COFINS tab forward, focuses the code and throws.
    if (!v.valido) {
        PageControl2->setCurrentWidget(TabSheet6);
        foca("DBEdit51");
        throw Abort();
    }
    // When the situation takes no rate, both rates and both values are zeroed, in edit mode only.
    if (v.zeraAliquotaEValor && emEdicao()) {
        t::ItemEntrada depois = it;
        depois.ALIQUOTA_PERCENTUAL_PIS = depois.VALOR_PIS_NFE = depois.ALIQUOTA_PERCENTUAL_COFINS =
            depois.VALOR_COFINS_NFE = t::Decimal();
        dados::EscreveItem(i, it, depois);
    }
    // The description is looked up only among entry situations (OPERACAO 'E').
    const QVariant descricao = core::BuscaCampo(
        QStringLiteral("BREXA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"), QStringLiteral("Descricao"),
        QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"), QStringLiteral(" OPERACAO = 'E' "), cst);
    if (emEdicao() &&
        i.fieldByName(QStringLiteral("DESCRICAO_SITUACAO_PIS_COFINS")).asString() != descricao.toString())
        i.fieldByName(QStringLiteral("DESCRICAO_SITUACAO_PIS_COFINS")).setValue(descricao);
    chamaSituacao(C::DBEdit51Exit, mudou);
    // After the situation recomputation, the classification rule can set the credit boxes and
    // rates.
    regraPisCofinsClassificacao(mudou);
    sit_trib_pis_cofins_old = sit_trib_pis_cofins_new;
}

// Chooses the PIS/COFINS rule for the item: NCM, then fiscal classification, then the supplier's
// entity type, then the legal- or natural-person rule for that classification, CFOP and code. When
// that chain finds no rule, the company's default rule for the code is used. Runs only in edit
// mode.
void TF_NotasEntradaDetalheItem::regraPisCofinsClassificacao(bool mudou) {
    if (!emEdicao()) return;
    db::DataSet& i = ds();
    const int cst = textoCampo(i, "SITUACAO_TRIBUTARIA_PIS").toInt();
    // Sets both credit boxes from the rule's tax type and average-cost flag. A changed box is
    // written through cbCreditoClick. Both boxes are then locked.
    const auto caixas = [this](int tipo, int incide) {
        t::LinhaSituacaoPisCofins l;
        l.CODIGO_TIPO_TRIBUTACAO = tipo;
        l.INCIDE_CUSTO_MEDIO = incide;
        const t::EstadosControles e = t::CaixasCreditoPisCofins(l);
        for (widgets::DBCheckBox* c : {cbPis, cbCofins}) {
            const bool marcada = *e.busca(c->objectName())->marcado;
            if (c->isChecked() != marcada) {
                const QSignalBlocker b(c);
                c->setChecked(marcada);
                cbCreditoClick(c);
            }
            c->setEnabled(false);
        }
    };
    // New rates are taken from the rule only when the code changed, followed by a recomputation.
    // An unchanged code keeps any hand-typed rates.
    const auto novasAliquotas = [&](const db::DataSet& regra) {
        if (!mudou) return;
        const t::ItemEntrada antes = item();
        t::ItemEntrada depois = antes;
        depois.ALIQUOTA_PERCENTUAL_PIS = dados::DecimalDe(regra, "ALIQUOTA_PIS");
        depois.ALIQUOTA_PERCENTUAL_COFINS = dados::DecimalDe(regra, "ALIQUOTA_COFINS");
        dados::EscreveItem(i, antes, depois);
        chamaSituacao(C::DBEdit51Exit, mudou);
    };
    // The item's NCM is preferred, with NCM_ITEM as the fallback when it is empty.
    const QString ncm = textoCampo(i, "NCM").isEmpty() ? textoCampo(i, "NCM_ITEM") : textoCampo(i, "NCM");
    const auto classificacao = dados::Consulta(sqlitem::ClassificacaoDoNcm, {{"NCM", ncm}});
    if (!classificacao->isEmpty()) {
        const auto entidade =
            dados::Consulta(sqlitem::TipoEntidadeFornecedor,
                            {{"FORNECEDOR", cab().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value()}});
        if (!entidade->isEmpty()) {
            // The entity type "J" selects the legal-person rule. Any other type selects the
            // natural-person rule.
            const bool juridica =
                entidade->fieldByName(QStringLiteral("TIPO_ENTIDADE")).asString().trimmed() ==
                QLatin1String("J");
            const auto regra = dados::Consulta(
                juridica ? sqlitem::RegraPisCofinsJuridica : sqlitem::RegraPisCofinsFisica,
                {{"CLASSIFICACAO",
                  classificacao->fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).value()},
                 {"CFOP", i.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value()},
                 {"CST", cst}});
            if (!regra->isEmpty()) {
                caixas(int(regra->fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).asInteger()),
                       int(regra->fieldByName(QStringLiteral("INCIDE_CUSTO_MEDIO")).asInteger()));
                novasAliquotas(*regra);
                return;
            }
        }
    }
    // The default rule is keyed by code and company. Without one, boxes and rates are left as they
    // are.
    const auto padrao = dados::Consulta(
        sqlitem::RegraPisCofinsPadrao,
        {{"CST", cst}, {"EMPRESA", cab().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}});
    if (padrao->isEmpty()) return;
    caixas(int(padrao->fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).asInteger()),
           int(padrao->fieldByName(QStringLiteral("INCIDE_CUSTO_MEDIO")).asInteger()));
    const t::ItemEntrada antes = item();
    t::ItemEntrada depois = antes;
    // Each deduction switch is true only when the rule's column is 1.
    depois.POSSUI_EXCECAO_BASE_PIS_COFINS = dados::DecimalDe(*padrao, "POSSUI_EXCECAO_BASE_PIS_COFINS") == 1;
    depois.DEDUZ_ICMS_BASE_PIS = dados::DecimalDe(*padrao, "DEDUZ_ICMS_BASE_PIS") == 1;
    depois.DEDUZ_ICMS_BASE_COFINS = dados::DecimalDe(*padrao, "DEDUZ_ICMS_BASE_COFINS") == 1;
    depois.DEDUZ_FECP_BASE_PIS = dados::DecimalDe(*padrao, "DEDUZ_FECP_BASE_PIS") == 1;
    depois.DEDUZ_FECP_BASE_COFINS = dados::DecimalDe(*padrao, "DEDUZ_FECP_BASE_COFINS") == 1;
    dados::EscreveItem(i, antes, depois);
    // The switches are kept in deducoes, so item() can report them when the row has no such
    // fields.
    deducoes = depois;
    novasAliquotas(*padrao);
}

void TF_NotasEntradaDetalheItem::DBEditRubroExit() {
    db::DataSet& i = ds();
    // The IVA tab validates the same ICMS code against its own rate and tax edits. It has no
    // release box, and its release flag is passed as false.
    const QString codigo = textoCampo(i, "CODIGO_SITUACAO_TRIBUTARIA");
    const t::ItemEntrada it = item();
    const t::ResultadoValidacao v =
        t::ValidaSituacaoIcms(codigo, false,
                              {QStringLiteral("DBEditAliquotaIVA"), QStringLiteral("DBEditImpostoIVA"),
                               QString(), it.ICMS, it.VALOR_ICMS_NFE, false},
                              m_nota.vnotaTransferenciaICMS == 1, m_nota.V_PossuiRegimeEspecial == 1, 0,
                              dados::LeSituacaoIcms(codigo));
    dados::AplicaEstados(this, v.controles);
    for (const t::Mensagem& m : v.mensagens)
        dados::Mostra(m);
    // An invalid code brings the IVA tab forward, focuses the code and throws.
    if (!v.valido) {
        PageControl2->setCurrentWidget(TabIVA);
        foca("DBEditRubro");
        throw Abort();
    }
    const auto q = dados::Consulta(sqlitem::SituacaoIcms, {{"CST", codigo}});
    // The description is set only when the situation is found, in edit mode.
    if (emEdicao() && !q->isEmpty())
        i.fieldByName(QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA"))
            .setValue(q->fieldByName(QStringLiteral("DESCRICAO")).value());
    sit_trib_New = codigo;
    // Counts as changed only when an earlier code existed and differs. A first code therefore
    // never reports a change.
    chamaSituacao(C::DBEditRubroExit, !sit_trib_Old.isEmpty() && sit_trib_Old != sit_trib_New);
    Valor_Unitario();
}

// ---------------------------------------------------------------------------------------------------
// Searches

namespace {

// A value chosen in a search written into the edit's field, its exit run as typing would.
void escolheNaPesquisa(QWidget* edit, const QVariant& valor) {
    // A cancelled search (null value), or a control that is not found, leaves the field untouched.
    if (valor.isNull() || !edit) return;
    if (widgets::FieldLink* l = widgets::FieldLink::of(edit)) l->pick(valor);
}

// The word search of the "5" dialog with the first column and operator preselected.
QVariant pesquisaItem(const char* sql, int resultado, detalhe::Valores valores = {}, int campoPadrao = 1) {
    // The search runs with the given SQL and result column. The default column is 1 unless the
    // caller passes another.
    return detalhe::pesquisaCincoNota(QString::fromUtf8(sql), resultado, campoPadrao, 1, valores);
}

} // namespace

void TF_NotasEntradaDetalheItem::b_almoxarifadoClick() {
    // The warehouse search is restricted to the invoice's company, and the choice goes through
    // DBEdit11's exit.
    escolheNaPesquisa(controle(QStringLiteral("DBEdit11")),
                      detalhe::pesquisaAntigaNota(
                          sqlitem::PesquisaAlmoxarifado, 2, false,
                          {{"empresa", cab().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}}));
}

bool TF_NotasEntradaDetalheItem::materialBloqueado(const QVariant& codigo) {
    // Answers from a per-code cache, so painting queries each code at most once during a search.
    const QString chave = codigo.toString();
    if (const auto i = m_bloqueados.constFind(chave); i != m_bloqueados.cend()) return *i;
    bool bloqueado = false;
    try {
        Q_Bloqueado->close();
        Q_Bloqueado->paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(codigo);
        Q_Bloqueado->open();
        // A material counts as blocked only when its row exists with BLOQUEADO equal to "B".
        bloqueado = !Q_Bloqueado->isEmpty() &&
                    Q_Bloqueado->fieldByName(QStringLiteral("BLOQUEADO")).asString() == QLatin1String("B");
        Q_Bloqueado->close();
    } catch (const db::DatabaseError&) {
        // Painting cannot stop for an error: the row is drawn as it is and the error is shown once
        // the grid has been painted.
        if (!m_falhaBloqueioMostrada) {
            // A failed read is cached as not blocked. Its error is shown once per search, by
            // rethrowing it in guard on the next turn of the event loop.
            m_falhaBloqueioMostrada = true;
            QTimer::singleShot(0, this,
                               [e = std::current_exception()] { guard([e] { std::rethrow_exception(e); }); });
        }
    }
    m_bloqueados.insert(chave, bloqueado);
    return bloqueado;
}

bool TF_NotasEntradaDetalheItem::CorGridPesquisa(QPainter*, QStyleOptionViewItem& opcao, int registro, int) {
    // Without the search dialog there is nothing to color.
    framework::TF_PesquisaGlobal5* d = framework::F_PesquisaGlobal5;
    if (!d) return false;
    // The selected cell of the focused grid is drawn white, and its blocked state is not checked.
    if ((opcao.state & QStyle::State_Selected) && d->DBGrid1->hasFocus()) {
        opcao.palette.setColor(QPalette::Text, Qt::white);
        opcao.palette.setColor(QPalette::HighlightedText, Qt::white);
        return false;
    }
    const db::Field* codigo = d->Query->findField(QStringLiteral("Código"));
    // The row index is checked against the record count before the code is read.
    if (codigo && registro >= 0 && registro < d->Query->recordCount() &&
        materialBloqueado(d->Query->valueAt(registro, *codigo))) {
        opcao.palette.setColor(QPalette::Text, Qt::red);
        opcao.palette.setColor(QPalette::HighlightedText, Qt::red);
    }
    // Every path returns false and only changes the palette in opcao.
    return false;
}

void TF_NotasEntradaDetalheItem::b_fornecedorClick() {
    const db::Field& fornecedor = cab().fieldByName(QStringLiteral("CODIGO_FORNECEDOR"));
    // The search lists only the supplier's materials when the utiliza_material_fornecedor setting
    // is 1 and the invoice has a supplier.
    const bool porFornecedor =
        core::LeConfiguracao(QStringLiteral("utiliza_material_fornecedor")).toInt() == 1 &&
        !fornecedor.isNull();
    QVariant valor;
    if (framework::TF_PesquisaGlobal5* d = framework::F_PesquisaGlobal5) {
        // The blocked materials in red while the search is open; the grid's own drawing after.
        widgets::DBGrid* grade = d->DBGrid1;
        // The grid's own cell drawing is saved. The cache and the once-only error flag are reset
        // for this search.
        const auto anterior = grade->drawCell;
        m_bloqueados.clear();
        m_falhaBloqueioMostrada = false;
        grade->drawCell = [this](QPainter* p, QStyleOptionViewItem& o, int r, int c) {
            return CorGridPesquisa(p, o, r, c);
        };
        // The previous drawing is restored when this block ends, even if the search throws.
        const auto volta = qScopeGuard([grade, anterior] { grade->drawCell = anterior; });
        valor = porFornecedor ? pesquisaItem(sqlitem::PesquisaMaterialFornecedor, 2,
                                             {{"CODIGO_FORNECEDOR", fornecedor.value()}})
                              : pesquisaItem(sqlitem::PesquisaMaterial, 2);
    }
    // When CODIGO_MATERIAL is read-only, the choice is discarded. Without the dialog the value is
    // null and nothing is written.
    if (!ds().fieldByName(QStringLiteral("CODIGO_MATERIAL")).readOnly())
        escolheNaPesquisa(controle(QStringLiteral("DBEdit1")), valor);
}

void TF_NotasEntradaDetalheItem::btnNotaRemessaClick() {
    // A disabled button does nothing, even when the handler is called directly.
    if (!btnNotaRemessa->isEnabled()) return;
    // Each search first focuses its edit. The choice is then written through that edit's link and
    // its exit runs.
    foca("edtNotaRemessa");
    // The remittance search is restricted to the invoice's supplier and the item's material.
    escolheNaPesquisa(
        controle(QStringLiteral("edtNotaRemessa")),
        pesquisaItem(sqlitem::PesquisaNotaRemessa, 1,
                     {{"CODIGO_FORNECEDOR", cab().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value()},
                      {"CODIGO_MATERIAL", ds().fieldByName(QStringLiteral("CODIGO_MATERIAL")).value()}}));
}

void TF_NotasEntradaDetalheItem::b_cfopClick() {
    // No type lists every CFOP (a freight invoice).
    const QString tipo = t::TipoNaturezaDaNota(dados::LeCabecalho(cab()));
    // The CFOP choice runs DBEdit22's exit, with its checks and credit defaults.
    foca("DBEdit22");
    escolheNaPesquisa(controle(QStringLiteral("DBEdit22")),
                      pesquisaItem(sqlitem::PesquisaCfop, 2, {{"TIPO_NATUREZA", tipo}}));
}

// The chosen ICMS code runs DBEdit23Exit just as typing it would.
void TF_NotasEntradaDetalheItem::b_STributariaClick() {
    foca("DBEdit23");
    escolheNaPesquisa(controle(QStringLiteral("DBEdit23")), pesquisaItem(sqlitem::PesquisaSituacaoIcms, 2));
}

// The chosen IPI code runs DBEdit38Exit.
void TF_NotasEntradaDetalheItem::SpeedButton11Click() {
    foca("DBEdit38");
    escolheNaPesquisa(controle(QStringLiteral("DBEdit38")), pesquisaItem(sqlitem::PesquisaSituacaoIpi, 2));
}

// Credit bases are listed for the item's CFOP, with the default column 2.
void TF_NotasEntradaDetalheItem::b_base_creditoClick() {
    foca("DBEdit49");
    escolheNaPesquisa(controle(QStringLiteral("DBEdit49")),
                      pesquisaItem(sqlitem::PesquisaBaseCredito, 1,
                                   {{"CODIGO_NATUREZA_OPERACAO",
                                     ds().fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value()}},
                                   2));
}

// Credit types are listed for the item's CFOP, with the default column 2.
void TF_NotasEntradaDetalheItem::b_tipo_creditoClick() {
    foca("DBEdit50");
    escolheNaPesquisa(controle(QStringLiteral("DBEdit50")),
                      pesquisaItem(sqlitem::PesquisaTipoCredito, 1,
                                   {{"CODIGO_NATUREZA_OPERACAO",
                                     ds().fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value()}},
                                   2));
}

// The chosen PIS/COFINS code runs DBEdit51Exit, including the classification rule.
void TF_NotasEntradaDetalheItem::b_sit_pis_cofinsClick() {
    foca("DBEdit51");
    escolheNaPesquisa(controle(QStringLiteral("DBEdit51")),
                      pesquisaItem(sqlitem::PesquisaSituacaoPisCofins, 1, {}, 2));
}

// The IVA tab searches the same ICMS situations as DBEdit23, and the choice runs DBEditRubroExit.
void TF_NotasEntradaDetalheItem::B_RubroClick() {
    foca("DBEditRubro");
    escolheNaPesquisa(controle(QStringLiteral("DBEditRubro")),
                      pesquisaItem(sqlitem::PesquisaSituacaoIcms, 2));
}

} // namespace brexa::invoices
