// The openers of the line editors on the invoice form, and the tax-line editor.
#include "EditoresLinhasNota.h"

#include "EditoresLinhasNotaSql.h"
#include "GravacaoNota.h"
#include "ItemEntradaDados.h"
#include "ListasNotaEntrada.h"
#include "TF_NotasEntradaDetalhe.h"

#include "U_BREXA.h"

#include "base/Abort.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace brexa::invoices {

namespace t = tributos;

// ===== Openers =========================================================================================

EditoresLinhasNota::EditoresLinhasNota(ListasNotaEntrada& listas)
    : QObject(&listas.form()), m_listas(listas) {
    // de() finds the set by this object name among the form's direct children, so the two strings
    // must match, or each click would build another set.
    setObjectName(QStringLiteral("EditoresLinhasNota"));
    TF_NotasEntradaDetalhe& f = listas.form();
    // Gives the tax list's update object its insert statement, so a line typed through the
    // tax-line editor's "&Novo" can be stored.
    f.UPD_grid_Tributacao.setInsertSQL(QString::fromUtf8(sqleditores::Ins_Grid_Tributacao));
    // The link list is corrected through its editor: its changes wait in the list until saved.
    m_updFrete.setModifySQL(QString::fromUtf8(sqleditores::Upd_Frete_Nota_Modify));
    // With cached updates the editor's changes stay in the query until applied, using m_updFrete's
    // modify statement. m_updFrete is a member of this object, which is a child of the form.
    f.Q_Frete_Nota->setCachedUpdates(true);
    f.Q_Frete_Nota->setUpdateObject(&m_updFrete);
    // Each construction rewrites the same hooks; they reach the set only through de(), so nothing
    // here depends on which instance registered them.
    registra();
}

EditoresLinhasNota::~EditoresLinhasNota() = default;

EditoresLinhasNota& EditoresLinhasNota::de(TF_NotasEntradaDetalhe& form) {
    // A set missing here is built on form.Listas. Its constructor parents it to that list's form,
    // so the next call finds it and the form deletes it.
    auto* e = form.findChild<EditoresLinhasNota*>(QStringLiteral("EditoresLinhasNota"), Qt::FindDirectChildrenOnly);
    if (!e) e = new EditoresLinhasNota(*form.Listas);
    return *e;
}

void EditoresLinhasNota::registra() {
    TelasNotaEntradaDetalhe& t = telasNotaEntradaDetalhe();
    // Each hook takes the form it fires on rather than a captured set, so one registration serves
    // every invoice form.
    t.modificaTributacao = [](TF_NotasEntradaDetalhe& f) { de(f).b_update_tributacaoClick(); };
    t.adicionaOutroImposto = [](TF_NotasEntradaDetalhe& f) { de(f).b_adiciona_outros_impostosClick(); };
    t.modificaOutroImposto = [](TF_NotasEntradaDetalhe& f) { de(f).b_modifica_outros_impostosClick(); };
    t.excluiOutroImposto = [](TF_NotasEntradaDetalhe& f) { de(f).b_del_tributacaoClick(); };
    t.modificaFrete = [](TF_NotasEntradaDetalhe& f) { de(f).b_modifica_freteClick(); };
}

// Each of the three editors is built on first request and then kept, so its widgets persist
// between openings on the same form.
TF_NotasEntradaDetalheTributacao& EditoresLinhasNota::F_NotasEntradaDetalheTributacao() {
    if (!m_tributacao) m_tributacao = std::make_unique<TF_NotasEntradaDetalheTributacao>(m_listas);
    return *m_tributacao;
}

TF_NotasEntradaDetalheOutraTributacao& EditoresLinhasNota::F_NotasEntradaDetalheOutraTributacao() {
    if (!m_outra) m_outra = std::make_unique<TF_NotasEntradaDetalheOutraTributacao>(m_listas);
    return *m_outra;
}

TF_NotasEntradaFrete& EditoresLinhasNota::F_NotasEntradaFrete() {
    if (!m_frete) m_frete = std::make_unique<TF_NotasEntradaFrete>(m_listas);
    return *m_frete;
}

void EditoresLinhasNota::b_update_tributacaoClick() {
    TF_NotasEntradaDetalhe& f = m_listas.form();
    db::Query& q = *f.Q_Grid_Tributacao;
    TF_NotasEntradaDetalheTributacao& e = F_NotasEntradaDetalheTributacao();
    // Set before every opening, even when nothing opens. A return invoice is one whose TabSheet4
    // tab is visible, and FormShow reads this flag.
    e.nota_devolucao = f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabSheet4)) ? 1 : 0;
    if (!q.active() || q.isEmpty()) return;
    // The tax kind stays fixed on an opened line; only B_NovoClick enables it, for a new line.
    e.cxDBRadioGroup1->setEnabled(false);
    e.PnlTributacao->setVisible(true);
    // Keeps the width and sizes the height to the panel's hinted height plus 80.
    e.resize(e.width(), e.PnlTributacao->sizeHint().height() + 80);
    // Opens on the tax list's current row, read-only when the clerk may only consult.
    e.Abre(q, m_listas.somenteConsulta());
}

void EditoresLinhasNota::b_adiciona_outros_impostosClick() {
    TF_NotasEntradaDetalhe& f = m_listas.form();
    // Adding is refused to a view-only clerk and also whenever the form's add button is disabled,
    // so the hook follows the button's state.
    if (m_listas.somenteConsulta() || !f.b_adiciona_outros_impostos->isEnabled()) return;
    F_NotasEntradaDetalheOutraTributacao().NovoRegistro(*f.Q_Outra_Tributacao);
}

void EditoresLinhasNota::b_modifica_outros_impostosClick() {
    TF_NotasEntradaDetalhe& f = m_listas.form();
    db::Query& q = *f.Q_Outra_Tributacao;
    // The editor works on the list's current row, so an inactive or empty list opens nothing.
    if (!q.active() || q.isEmpty()) return;
    TF_NotasEntradaDetalheOutraTributacao& e = F_NotasEntradaDetalheOutraTributacao();
    // A view-only clerk gets the same editor in consult mode instead of edit mode.
    if (m_listas.somenteConsulta()) e.ConsultaRegistro(q);
    else e.AlteraRegistro(q);
}

void EditoresLinhasNota::b_del_tributacaoClick() {
    TF_NotasEntradaDetalhe& f = m_listas.form();
    db::Query& q = *f.Q_Outra_Tributacao;
    // Deleting needs a writable session and a current row; ExcluiRegistro removes that row.
    if (m_listas.somenteConsulta() || !q.active() || q.isEmpty()) return;
    F_NotasEntradaDetalheOutraTributacao().ExcluiRegistro(q);
}

void EditoresLinhasNota::b_modifica_freteClick() {
    TF_NotasEntradaDetalhe& f = m_listas.form();
    db::Query& q = *f.Q_Frete_Nota;
    // Freight links cannot be opened while the items are in approval mode, whatever the clerk's
    // rights.
    if (!q.active() || q.isEmpty() || f.itensNota()->modoAprovacao) return;
    TF_NotasEntradaFrete& e = F_NotasEntradaFrete();
    if (m_listas.somenteConsulta()) e.ConsultaRegistro(q);
    else e.AlteraRegistro(q);
    // The list shows what was stored (a closed editor leaves nothing pending).
    if (!q.updatesPending()) {
        // Reloading only when nothing is pending keeps unapplied link changes in the cache. The
        // key is taken first so the cursor can return to the same link: a link with
        // SEQUENCIAL_FRETE_NOTA_ENTRADA 7 is located again after reopening. An empty list gives a
        // null key and no locate.
        const QVariant chave = q.isEmpty() ? QVariant() : q.fieldByName(QStringLiteral("SEQUENCIAL_FRETE_NOTA_ENTRADA")).value();
        q.close();
        q.open();
        if (!chave.isNull()) q.locate(QStringLiteral("SEQUENCIAL_FRETE_NOTA_ENTRADA"), chave);
    }
}

// ===== Tax line ========================================================================================

TF_NotasEntradaDetalheTributacao::TF_NotasEntradaDetalheTributacao(ListasNotaEntrada& listas)
    : EditorItemOutro(listas, "F_NotasEntradaDetalheTributacao", tr("Nota Entrada Tributacão  Detalhes")) {
    // The radio groups and edits below bind to this query, so they always show the form's current
    // tax row.
    MainTable = listas.form().Q_Grid_Tributacao;
    // A line may be typed here ("&Novo").
    B_Novo->setVisible(true);
    Novo1->setVisible(true);
    Novo1->setEnabled(true);
    // The panel holds every tax-line control, and the opener sizes the window by its hint.
    PnlTributacao = new QWidget(this);
    PnlTributacao->setObjectName(QStringLiteral("PnlTributacao"));
    Corpo()->addWidget(PnlTributacao);
    auto* g = new QGridLayout(PnlTributacao);
    cx = new widgets::DBRadioGroup(tr("Tipo"), MainTable, QStringLiteral("CODIGO_TIPO_TRIBUTACAO"), PnlTributacao);
    cx->setObjectName(QStringLiteral("cx"));
    // Positions 0 to 4 store codes 1 to 5, which is why aplicaResultado writes a chosen position
    // plus one.
    cx->setItems({tr("Tributado"), tr("Isentas"), tr("Outras"), tr("Difirença"), tr("Substituição Tributária")},
                 {1, 2, 3, 4, 5});
    cx->setEnabled(false);
    cxDBRadioGroup1 =
        new widgets::DBRadioGroup(tr("Tipo Imposto"), MainTable, QStringLiteral("CODIGO_TIPO_IMPOSTO"), PnlTributacao);
    cxDBRadioGroup1->setObjectName(QStringLiteral("cxDBRadioGroup1"));
    // The codes are not consecutive: the fifth button stores 11. cxDBRadioGroup1Click passes the
    // position (4) to the rules, while HabilitaDesabilita passes the stored code (11).
    cxDBRadioGroup1->setItems({tr("ICMS"), tr("IPI"), tr("PIS"), tr("COFINS"), tr("ISS")}, {1, 2, 3, 4, 11});
    cxDBRadioGroup1->setEnabled(false);
    g->addWidget(cx, 0, 0, 1, 4);
    g->addWidget(cxDBRadioGroup1, 1, 0, 1, 4);
    // The object names given here are the keys that aplica, controle and aoSair use later.
    edit(PnlTributacao, g, 2, 0, "DBEdit6", tr("Base Cálculo"), "BASE_CALCULO");
    edit(PnlTributacao, g, 2, 1, "DBEdit7", tr("Alíquota %"), "ALIQUOTA");
    edit(PnlTributacao, g, 3, 0, "DBEdit8", tr("Valor Imposto"), "IMPOSTO_CREDITADO");
    edit(PnlTributacao, g, 3, 1, "DBEdit5", tr("Alíquota Correspondente %"), "ALIQUOTA_ICMS_CORRESP");
    edit(PnlTributacao, g, 4, 0, "DBEdit9", tr("Observações"), "OBSERVACOES");
    // The four amount edits start disabled and painted Menu until a later aplica changes them.
    t::EstadosControles inicio;
    for (const char* n : {"DBEdit6", "DBEdit7", "DBEdit8", "DBEdit5"}) {
        inicio[QString::fromLatin1(n)].habilitado = false;
        inicio[QString::fromLatin1(n)].cor = t::Cor::Menu;
    }
    aplica(inicio);
    // Leaving the rate edit recomputes the tax amount.
    aoSair("DBEdit7", [this] { DBEdit7Exit(); });
    // clicked fires on the user's click, not when the field's value checks a button, so the rules
    // run only on a real choice of tax kind.
    for (int i = 0; i < cxDBRadioGroup1->count(); ++i)
        connect(cxDBRadioGroup1->button(i), &QRadioButton::clicked, this,
                [this] { guard([this] { cxDBRadioGroup1Click(); }); });
    for (int i = 0; i < cx->count(); ++i)
        connect(cx->button(i), &QRadioButton::clicked, this, [this] { cxClick(); });
}

void TF_NotasEntradaDetalheTributacao::FormShow() {
    // FirstTabField becomes the first enabled edit in this order, with the remarks last; with none
    // enabled it keeps its previous value.
    for (const char* n : {"DBEdit6", "DBEdit7", "DBEdit8", "DBEdit5", "DBEdit9"})
        if (QWidget* w = controle(QString::fromLatin1(n)); w && w->isEnabled()) {
            FirstTabField = w;
            break;
        }
    TF_DetailGrid5::FormShow();
    // This runs after the base FormShow, so on a return line being edited these states are the
    // last applied. Inserting a line still follows the normal rules.
    if (nota_devolucao == 1 && ds().state() == db::DataSet::State::Edit) {
        // On a return invoice only the remarks can be changed.
        t::EstadosControles e;
        for (const char* n : {"cx", "cxDBRadioGroup1"})
            e[QString::fromLatin1(n)].habilitado = false;
        for (const char* n : {"DBEdit6", "DBEdit7", "DBEdit5", "DBEdit8"}) {
            e[QString::fromLatin1(n)].habilitado = false;
            e[QString::fromLatin1(n)].cor = t::Cor::Menu;
        }
        e[QStringLiteral("DBEdit9")].habilitado = true;
        aplica(e);
    }
}

void TF_NotasEntradaDetalheTributacao::B_NovoClick() {
    TF_DetailGrid5::B_NovoClick();
    // Runs after the base starts the new row, because a typed line needs a tax kind while opened
    // lines keep theirs fixed.
    cxDBRadioGroup1->setEnabled(true);
}

void TF_NotasEntradaDetalheTributacao::DBEdit7Exit() {
    if (!emEdicao()) return;
    // Overwrites whatever amount was typed with the one the rules derive from the stored rate and
    // base.
    poeDec("IMPOSTO_CREDITADO", t::ImpostoDaLinha(dec("ALIQUOTA"), dec("BASE_CALCULO")));
}

void TF_NotasEntradaDetalheTributacao::aplicaResultado(const t::ResultadoTributacao& r) {
    aplica(r.controles);
    // An empty entry leaves that tax-position button's enabled state as it is.
    for (int i = 0; i < 5; ++i)
        if (r.itensTributacao[i]) cx->setItemEnabled(i, *r.itensTributacao[i]);
    // Positions are zero-based and codes one-based: position 2 stores code 3.
    if (r.novaPosicaoTributacao) poe("CODIGO_TIPO_TRIBUTACAO", *r.novaPosicaoTributacao + 1);
    if (r.zeraAliquota) poe("ALIQUOTA", 0);
    if (r.zeraImposto) poe("IMPOSTO_CREDITADO", 0);
}

void TF_NotasEntradaDetalheTributacao::cxDBRadioGroup1Click() {
    // Any non-zero number turns the setting on; text that is not a number reads as 0, so off.
    const bool recupera = core::LeConfiguracao(QStringLiteral("RECUPERA_IPI")).toInt() != 0;
    aplicaResultado(t::TipoImpostoEscolhido(cxDBRadioGroup1->itemIndex(), cx->itemIndex(), recupera));
}

void TF_NotasEntradaDetalheTributacao::HabilitaDesabilita() {
    TF_NotasEntradaDetalhe& f = m_listas.form();
    t::LinhaTributacao l;
    // Only EH_FRETE equal to 1 marks a freight invoice.
    l.notaFrete = f.Q_Nota_Entrada()->fieldByName(QStringLiteral("EH_FRETE")).asInteger() == 1;
    l.abaItensVisivel = f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabSheet2));
    // Insert and edit map to their own states; every other dataset state counts as consulting.
    l.estado = ds().state() == db::DataSet::State::Insert ? t::EstadoLinha::Insercao
               : ds().state() == db::DataSet::State::Edit ? t::EstadoLinha::Edicao
                                                          : t::EstadoLinha::Consulta;
    l.origem = texto("ORIGEM");
    l.tipoImposto = valor("CODIGO_TIPO_IMPOSTO").toInt();
    // This is the position in the tax-position group, whereas tipoImposto above is a stored code.
    l.posicaoTributacao = cx->itemIndex();
    l.recuperaIpi = core::LeConfiguracao(QStringLiteral("RECUPERA_IPI")).toInt() != 0;
    aplicaResultado(t::HabilitaDesabilitaTributacao(l));
}

} // namespace brexa::invoices
