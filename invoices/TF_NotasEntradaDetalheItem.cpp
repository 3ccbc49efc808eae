// The goods-item form: its controls, the show, save and close steps, the quantities, values and
// unit cost, and the DIFAL of the item.
#include "TF_NotasEntradaDetalheItem.h"

#include "GravacaoNota.h"
#include "ItemEntradaDados.h"
#include "ItemEntradaSql.h"
#include "ItensNotaEntrada.h"
#include "ListasNotaEntradaSql.h"
#include "TF_NotasEntradaDetalheItemObjetoCustoDetalhe.h"

#include "U_BREXA.h"

#include "base/Abort.h"
#include "db/database.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace brexa::invoices {

namespace t = tributos;

namespace {

// Lays out labelled fields of the item row in rows of a grid, `colunas` fields a row.
class MontaCampos {
public:
    // The grid becomes the layout of `pai` and belongs to it through Qt parenting, so it outlives
    // this builder. Each label takes grid column 2*k and its widget 2*k+1, so a row of four fields
    // spans eight grid columns.
    MontaCampos(QWidget* pai, db::DataSet* ds, int colunas) : m_pai(pai), m_ds(ds), m_colunas(colunas) {
        m_grade = new QGridLayout(pai);
        m_grade->setContentsMargins(4, 4, 4, 4);
    }
    // Adds one bound editor and its label. `E` must be constructible from (DataSet*, field name,
    // parent). The editor is returned so the caller can make it read-only or keep a handle to it.
    template <class E>
    E* campo(const char* nome, const QString& rotulo, const char* campo, QToolButton** botao = nullptr,
             const char* nomeBotao = nullptr) {
        auto* e = new E(m_ds, QString::fromLatin1(campo), m_pai);
        e->setObjectName(QString::fromLatin1(nome));
        QWidget* alvo = e;
        // With a button, the editor and a "..." tool button share a container widget, so both fill
        // a single widget cell of the grid. `nomeBotao` is read only on this path.
        if (botao) {
            alvo = new QWidget(m_pai);
            auto* h = new QHBoxLayout(alvo);
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(e);
            *botao = new QToolButton(alvo);
            (*botao)->setObjectName(QString::fromLatin1(nomeBotao));
            (*botao)->setText(QStringLiteral("..."));
            (*botao)->setFocusPolicy(Qt::NoFocus);
            h->addWidget(*botao);
            // The button is handed to the editor's field link. The search opens through that link,
            // not through a handler set up here.
            e->link()->setSearchButton(*botao);
        }
        poe(rotulo, alvo);
        return e;
    }
    // Adds a bound checkbox with an empty label. It still takes a full label-and-widget pair of
    // the row, so checkboxes count toward `m_colunas` like any field.
    template <class E> E* caixa(const char* nome, const QString& texto, const char* campo) {
        auto* c = new E(texto, m_ds, QString::fromLatin1(campo), m_pai);
        c->setObjectName(QString::fromLatin1(nome));
        poe(QString(), c);
        return c;
    }
    // Places a label and widget in the next free pair of cells. Example: with four columns, the
    // fifth call lands on row 1, grid columns 0 and 1. The buddy ties the label's mnemonic to the
    // widget.
    void poe(const QString& rotulo, QWidget* w) {
        auto* l = new QLabel(rotulo, m_pai);
        l->setBuddy(w);
        m_grade->addWidget(l, m_linha, 2 * m_coluna);
        m_grade->addWidget(w, m_linha, 2 * m_coluna + 1);
        // The wrap happens right after the last pair of a row is placed. The label handle is
        // stored afterwards, so ultimoRotulo() still returns this label when a wrap has just
        // occurred.
        if (++m_coluna == m_colunas) quebra();
        m_ultimoRotulo = l;
    }
    // Does nothing at column 0, so calling it right after an automatic wrap adds no empty row.
    // Example: in the stock group, four fields fill row 0 and wrap. The cost field takes row 1,
    // column 0. The following call then moves the checkboxes to row 2.
    void quebra() {
        if (m_coluna == 0) return;
        m_coluna = 0;
        ++m_linha;
    }
    // Lets callers keep the label of the field just added, for example to hide it together with
    // its editor.
    QLabel* ultimoRotulo() const { return m_ultimoRotulo; }

private:
    QWidget* m_pai;
    db::DataSet* m_ds;
    int m_colunas;
    QGridLayout* m_grade = nullptr;
    int m_linha = 0, m_coluna = 0;
    QLabel* m_ultimoRotulo = nullptr;
};

// The page is appended as the last tab and named, so it can be found by name and compared against
// currentWidget().
QWidget* aba(QTabWidget* abas, const char* nome, const QString& titulo) {
    auto* w = new QWidget(abas);
    w->setObjectName(QString::fromLatin1(nome));
    abas->addTab(w, titulo);
    return w;
}

// The box is created but not put in any layout; each caller adds it where it belongs.
QGroupBox* grupo(QWidget* pai, const char* nome, const QString& titulo) {
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QString::fromLatin1(nome));
    return g;
}

} // namespace

// The queries must exist before montaTela(), because the lookup combos take their pointers as list
// sources while they are built. ligaHandlers() runs after montaTela() so every control it can
// refer to already exists. Each query gets only its SQL here; FormShow and the calculations set
// parameters and open them.
TF_NotasEntradaDetalheItem::TF_NotasEntradaDetalheItem(ItensNotaEntrada& itens, QWidget* parent)
    : TF_DetailGrid2(parent), m_nota(itens) {
    setObjectName(QStringLiteral("F_NotasEntradaDetalheItem"));
    setWindowTitle(tr("Detalhes Item Entrada - Suprimentos"));
    const auto consulta = [this](db::Query*& q, const char* nome, const char* sql) {
        q = new db::Query(QStringLiteral("Data_Base"), this);
        q->setObjectName(QString::fromLatin1(nome));
        q->setSQL(QString::fromUtf8(sql));
    };
    consulta(Q_Unidade, "Q_Unidade", sqlitem::Q_Unidade);
    consulta(Q_UndEquivalente, "Q_UndEquivalente", sqlitem::Q_UndEquivalente);
    consulta(Q_TotalLote, "Q_TotalLote", sqllistas::Q_TotalLoteItem);
    consulta(Q_FormatoICMSSTRetido, "Q_FormatoICMSSTRetido", sqlitem::Q_FormatoICMSSTRetido);
    consulta(qryDief, "qryDief", sqlitem::qryDief);
    consulta(Q_NF_Item, "Q_NF_Item", sqlitem::Q_NF_Item);
    consulta(Q_NF_Origem, "Q_NF_Origem", sqlitem::Q_NF_Origem);
    consulta(Q_NF_Complementar, "Q_NF_Complementar", sqlitem::Q_NF_Complementar);
    consulta(Q_BaseCreditoCFOP, "Q_BaseCreditoCFOP", sqlitem::Q_BaseCreditoCFOP);
    consulta(Q_Bloqueado, "Q_Bloqueado", sqlitem::Q_Bloqueado);
    montaTela();
    ligaHandlers();
    B_Novo->setVisible(false);
    Novo1->setVisible(false);
    // Deletes are left out; only a commit that saved the item reports back to the invoice.
    OnCommit = [this](bool excluindo) {
        if (!excluindo) m_nota.gravacaoAplicada();
    };
    // The item belongs to the invoice: its save queues behind any other save of the invoice.
    OnLock = [this] { m_nota.confereETrava(); };
}

TF_NotasEntradaDetalheItem::~TF_NotasEntradaDetalheItem() = default;

// The item row is owned by the invoice object, not by the form. Every read and write of the form
// goes to that shared dataset, so the invoice and the form always see the same row.
db::DataSet& TF_NotasEntradaDetalheItem::ds() const {
    return m_nota.Q_Item_Entrada();
}

// The invoice header dataset, also owned by the invoice object. Header fields decide several tabs
// and calculations below.
db::DataSet& TF_NotasEntradaDetalheItem::cab() const {
    return m_nota.Q_Nota_Entrada();
}

// True only in Edit or Insert. Browse and every other state count as not editing, and the writers
// below stop or call edit() on that.
bool TF_NotasEntradaDetalheItem::emEdicao() const {
    return ds().state() == db::DataSet::State::Edit || ds().state() == db::DataSet::State::Insert;
}

// findChild searches all descendants by object name and returns nullptr when none matches.
// FormShow uses results such as "DBEdit1", "DBEdit11" and "DBEdit19" without a check, so the
// object names given in montaTela() must stay as they are.
QWidget* TF_NotasEntradaDetalheItem::controle(const QString& nome) const {
    return findChild<QWidget*>(nome);
}

// An unknown name is silently ignored.
void TF_NotasEntradaDetalheItem::foca(const char* nome) {
    if (QWidget* w = controle(QString::fromLatin1(nome))) core::FocaControle(w);
}

// A dataset without POSSUI_EXCECAO_BASE_PIS_COFINS takes all five PIS/COFINS deduction flags from
// the member `deducoes`. The presence of that one field decides for all five.
t::ItemEntrada TF_NotasEntradaDetalheItem::item() const {
    t::ItemEntrada i = dados::LeItem(ds());
    if (!ds().findField(QStringLiteral("POSSUI_EXCECAO_BASE_PIS_COFINS"))) {
        i.POSSUI_EXCECAO_BASE_PIS_COFINS = deducoes.POSSUI_EXCECAO_BASE_PIS_COFINS;
        i.DEDUZ_ICMS_BASE_PIS = deducoes.DEDUZ_ICMS_BASE_PIS;
        i.DEDUZ_ICMS_BASE_COFINS = deducoes.DEDUZ_ICMS_BASE_COFINS;
        i.DEDUZ_FECP_BASE_PIS = deducoes.DEDUZ_FECP_BASE_PIS;
        i.DEDUZ_FECP_BASE_COFINS = deducoes.DEDUZ_FECP_BASE_COFINS;
    }
    return i;
}

// All bound controls receive the same item dataset pointer, taken once. Their object names are the
// keys that controle() and foca() look up later.
void TF_NotasEntradaDetalheItem::montaTela() {
    db::DataSet* d = &ds();
    auto* raiz = new QWidget(this);
    auto* v = new QVBoxLayout(raiz);
    v->setContentsMargins(4, 4, 4, 4);
    Corpo()->addWidget(raiz);

    // Warehouse and material.
    Panel1 = new QWidget(raiz);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    v->addWidget(Panel1);
    {
        // Two columns: the warehouse code with its search button, then the read-only warehouse
        // name beside it.
        MontaCampos m(Panel1, d, 2);
        m.campo<widgets::DBEdit>("DBEdit11", tr("Almoxarifado"), "CODIGO_ALMOXARIFADO", &b_almoxarifado,
                                 "b_almoxarifado");
        m.campo<widgets::DBEdit>("DBEditNomeAlmoxarifado", QString(), "NOME_ALMOXARIFADO")->setReadOnly(true);
    }
    GroupBox3 = grupo(raiz, "GroupBox3", tr("Material"));
    v->addWidget(GroupBox3);
    {
        auto* h = new QHBoxLayout(GroupBox3);
        pnlCodigoMaterial = new QWidget(GroupBox3);
        pnlCodigoMaterial->setObjectName(QStringLiteral("pnlCodigoMaterial"));
        // A temporary builder is enough, because the grid it installs stays on the panel after the
        // builder is gone.
        MontaCampos(pnlCodigoMaterial, d, 1)
            .campo<widgets::DBEdit>("DBEdit1", tr("Código"), "CODIGO_MATERIAL", &b_fornecedor,
                                    "b_fornecedor");
        pnlNotaSaida = new QWidget(GroupBox3);
        pnlNotaSaida->setObjectName(QStringLiteral("pnlNotaSaida"));
        MontaCampos(pnlNotaSaida, d, 1)
            .campo<widgets::DBEdit>("edtNotaRemessa", tr("Nota Remessa"), "NOTA_REMESSA", &btnNotaRemessa,
                                    "btnNotaRemessa");
        pnlFabricante = new QWidget(GroupBox3);
        pnlFabricante->setObjectName(QStringLiteral("pnlFabricante"));
        auto* f = new QHBoxLayout(pnlFabricante);
        f->setContentsMargins(0, 0, 0, 0);
        // The manufacturer code is a plain QLineEdit, not bound to the item row.
        f->addWidget(new QLabel(tr("Código Fabricante"), pnlFabricante));
        Edit1 = new QLineEdit(pnlFabricante);
        Edit1->setObjectName(QStringLiteral("Edit1"));
        f->addWidget(Edit1);
        auto* nome = new widgets::DBEdit(d, QStringLiteral("NOME_MATERIAL"), GroupBox3);
        nome->setObjectName(QStringLiteral("DBEditNomeMaterial"));
        nome->setReadOnly(true);
        CheckBox1 = new QCheckBox(tr("Aplicação Direta"), GroupBox3);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        // The casts give the initializer list a single element type, QWidget*.
        for (QWidget* w : {pnlCodigoMaterial, pnlNotaSaida, pnlFabricante, static_cast<QWidget*>(nome),
                           static_cast<QWidget*>(CheckBox1)})
            h->addWidget(w);
    }

    PageControl1 = new QTabWidget(raiz);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    v->addWidget(PageControl1, 1);
    TabSheet1 = aba(PageControl1, "TabSheet1", tr("Entrada"));
    TabSheet2 = aba(PageControl1, "TabSheet2", tr("Distribuição Financeira"));
    TabLoteValidade = aba(PageControl1, "TabLoteValidade", tr("Lote Validade"));
    montaLotesECustos(TabSheet2, TabLoteValidade);

    auto* entrada = new QVBoxLayout(TabSheet1);
    Panel5 = new QWidget(TabSheet1);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    entrada->addWidget(Panel5);
    {
        // Four columns over eleven pairs. Row 0 holds boxes, purchase quantity, purchase unit and
        // stock quantity. Row 1 holds entry unit, unit price, discount % and discount value. Row 2
        // holds total, IPI and freight.
        MontaCampos m(Panel5, d, 4);
        m.campo<widgets::DBNumEdit>("DBEdit19", tr("Quantidade Caixas / Peças"), "QUANTIDADE_CAIXA");
        // Taken right after the boxes field, so FormShow can hide this label together with
        // DBEdit19.
        LabelQuantidadeCaixa = m.ultimoRotulo();
        LabelQuantidadeCaixa->setObjectName(QStringLiteral("LabelQuantidadeCaixa"));
        m.campo<widgets::DBNumEdit>("DBEdit13", tr("Quantidade Compra"), "QUANTIDADE_CONVERSAO");
        DBLookupComboBox1 = new widgets::DBLookupComboBox(d, QStringLiteral("CODIGO_UNIDADE_MEDIDA"), Panel5);
        DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
        // Both the stored and the shown value are the unit code. The list comes from Q_Unidade,
        // which FormShow filters by the item's material.
        DBLookupComboBox1->setListSource(Q_Unidade, QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                                         QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
        m.poe(tr("Unidade Compra"), DBLookupComboBox1);
        m.campo<widgets::DBNumEdit>("DBEdit2", tr("Quantidade Estoque"), "QUANTIDADE_UND");
        DBLookupComboBox2 = new widgets::DBLookupComboBox(d, QStringLiteral("UNIDADE_ENTRADA"), Panel5);
        DBLookupComboBox2->setObjectName(QStringLiteral("DBLookupComboBox2"));
        DBLookupComboBox2->setListSource(Q_UndEquivalente, QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                                         QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
        m.poe(tr("Unidade Entrada"), DBLookupComboBox2);
        m.campo<widgets::DBNumEdit>("DBEdit3", tr("Valor Unitário"), "VALOR_UNITARIO_ITEM");
        m.campo<widgets::DBNumEdit>("DBEdit12", tr("Desconto %"), "PERCENTUAL_DESCONTO_ITEM");
        m.campo<widgets::DBNumEdit>("DBEdit17", tr("Valor Desconto"), "VALOR_DESCONTO_ITEM");
        m.campo<widgets::DBNumEdit>("DBEdit14", tr("Valor Total"), "VALOR_MERCADORIA");
        m.campo<widgets::DBNumEdit>("DBEdit15", tr("Valor IPI"), "VALOR_IPI");
        m.campo<widgets::DBNumEdit>("DBEdit16", tr("Valor Frete"), "VALOR_FRETE");
    }
    GroupBox2 = grupo(TabSheet1, "GroupBox2", tr("Estoque"));
    entrada->addWidget(GroupBox2);
    {
        MontaCampos m(GroupBox2, d, 4);
        m.campo<widgets::DBNumEdit>("DBEdit6", tr("Desconto %"), "PERCENTUAL_DESCONTO");
        m.campo<widgets::DBNumEdit>("DBEdit7", tr("Valor Desconto"), "VALOR_DESCONTO");
        m.campo<widgets::DBNumEdit>("DBEdit8", tr("Acréscimo %"), "PERCENTUAL_ACRESCIMO");
        m.campo<widgets::DBNumEdit>("DBEdit9", tr("Valor Acréscimo"), "VALOR_ACRESCIMO");
        // Read-only because Valor_Unitario() writes VALOR_UNITARIO.
        m.campo<widgets::DBNumEdit>("DBEdit10", tr("Custo Médio Unitário"), "VALOR_UNITARIO")
            ->setReadOnly(true);
        LabelCustoMedio = m.ultimoRotulo();
        // Starts the credit checkboxes on a new row after the cost field. Six boxes in four
        // columns fill the next row and half of the one after it.
        m.quebra();
        cbIcms = m.caixa<widgets::DBCheckBox>("cbIcms", tr("ICMS(-)"), "CREDITA_ICMS");
        cbIpi = m.caixa<widgets::DBCheckBox>("cbIpi", tr("IPI(+)"), "CREDITA_IPI");
        cbPis = m.caixa<widgets::DBCheckBox>("cbPis", tr("PIS(-)"), "CREDITA_PIS");
        cbCofins = m.caixa<widgets::DBCheckBox>("cbCofins", tr("COFINS(-)"), "CREDITA_COFINS");
        CBICMSST = m.caixa<widgets::DBCheckBox>("CBICMSST", tr("ICMS ST(+)"), "CREDITA_ICMS_ST");
        cbxDifAliquota =
            m.caixa<widgets::DBCheckBox>("cbxDifAliquota", tr("DIF(+)"), "CREDITA_DIFERENCIAL_ALIQUOTA");
    }
    auto* tributacao = grupo(TabSheet1, "GroupBox4", tr("Tributação"));
    entrada->addWidget(tributacao, 1);
    auto* vt = new QVBoxLayout(tributacao);
    {
        auto* topo = new QWidget(tributacao);
        vt->addWidget(topo);
        MontaCampos m(topo, d, 3);
        m.campo<widgets::DBEdit>("DBEdit22", tr("CFOP"), "CODIGO_NATUREZA_OPERACAO", &b_cfop, "b_cfop");
        m.campo<widgets::DBEdit>("DBEditDescricaoCfop", QString(), "DESCRICAO_NATUREZA_OPERACAO")
            ->setReadOnly(true);
        m.campo<widgets::DBEdit>("DBEdit24", tr("NCM"), "NCM_ITEM");
        lkpcb_Dief = new widgets::DBLookupComboBox(d, QStringLiteral("OPERACAO_ST_DIEF"), topo);
        lkpcb_Dief->setObjectName(QStringLiteral("lkpcb_Dief"));
        // Stores CODIGO and shows TEXTO from qryDief.
        lkpcb_Dief->setListSource(qryDief, QStringLiteral("CODIGO"), QStringLiteral("TEXTO"));
        m.poe(tr("Operação ST DIEF"), lkpcb_Dief);
    }
    PageControl2 = new QTabWidget(tributacao);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    vt->addWidget(PageControl2, 1);
    TabSheet3 = aba(PageControl2, "TabSheet3", tr("ICMS"));
    TabSheet4 = aba(PageControl2, "TabSheet4", tr("ICMS ST"));
    TabSheet5 = aba(PageControl2, "TabSheet5", tr("IPI"));
    TabSheet6 = aba(PageControl2, "TabSheet6", tr("PIS/COFINS"));
    TabSheet7 = aba(PageControl2, "TabSheet7", tr("ISS"));
    TabIVA = aba(PageControl2, "TabIVA", tr("IVA"));
    tbDifal = aba(PageControl2, "tbDifal", tr("DIFAL"));

    // Each release box has no text. It gets the values 1 and 0, is kept out of the tab order, and
    // sits in the pair right after the field it releases.
    const auto libera = [this](MontaCampos& m, const char* nome, const char* campo, const QString& dica) {
        auto* c = m.caixa<widgets::DBCheckBox>(nome, QString(), campo);
        c->setToolTip(dica);
        c->setFocusPolicy(Qt::NoFocus);
        c->setValues(1, 0);
        return c;
    };
    const QString dicaImposto = tr("Alterar o valor do imposto");
    const QString dicaBase = tr("Alterar o valor da base de cálculo");

    {
        auto* l = new QVBoxLayout(TabSheet3);
        auto* w = new QWidget(TabSheet3);
        l->addWidget(w);
        MontaCampos m(w, d, 3);
        m.campo<widgets::DBEdit>("DBEdit23", tr("Situação Tributária"), "CODIGO_SITUACAO_TRIBUTARIA",
                                 &b_STributaria, "b_STributaria");
        m.campo<widgets::DBEdit>("DBEditDescricaoSituacao", QString(), "DESCRICAO_SITUACAO_TRIBUTARIA")
            ->setReadOnly(true);
        // Places the rates on their own row below the situation code and its description.
        m.quebra();
        m.campo<widgets::DBNumEdit>("DBEdit18", tr("Alíquota"), "ICMS");
        m.campo<widgets::DBNumEdit>("DBEdit20", tr("Redução"), "REDUCAO_ICMS");
        m.campo<widgets::DBNumEdit>("edtIcmsDiferido", tr("ICMS Diferido %"), "ICMS_DIFERIDO");
        m.campo<widgets::DBNumEdit>("DBEdit4", tr("Base Cálculo"), "BASE_CALCULO_ICMS");
        chkLiberadaBaseICMS = libera(m, "chkLiberadaBaseICMS", "TRIBUTACAO_ALTERADA_MANUAL", dicaBase);
        m.campo<widgets::DBNumEdit>("DBEdit5", tr("Valor Imposto"), "VALOR_ICMS_NFE");
        chkLiberadoICMS = libera(m, "chkLiberadoICMS", "LIBERADO_VALOR_ICMS_NFE", dicaImposto);
        m.campo<widgets::DBNumEdit>("DBEdit25", tr("Alíquota Desoneração"), "ALIQUOTA_DESONERACAO");
        m.campo<widgets::DBNumEdit>("DBEdit26", tr("Valor Desoneração"), "VALOR_DESONERACAO");
        chkLiberadaValorDesoneracao =
            libera(m, "chkLiberadaValorDesoneracao", "LIBERA_VALOR_DESONERACAO", dicaBase);
        m.campo<widgets::DBNumEdit>("Edt_ValorIcmsDestacadoNfe", tr("ICMS Destacado NF-e"),
                                    "VALOR_ICMS_DESTACADO_NFE");
        auto* dif = grupo(TabSheet3, "GroupBoxDiferencial", tr("Diferencial de Alíquota"));
        l->addWidget(dif);
        // The rate-difference group has its own grid on the group box, three pairs a row, below
        // the ICMS fields.
        MontaCampos g(dif, d, 3);
        g.campo<widgets::DBNumEdit>("Edt_AliquotaEstadoOrigem", tr("Alíquota Estado Origem"),
                                    "ALIQUOTA_ESTADO_ORIGEM");
        g.campo<widgets::DBNumEdit>("DBEdit37", tr("Alíquota Interna"), "ALIQUOTA_ICMS_INTERNO");
        g.campo<widgets::DBNumEdit>("DBEdit45", tr("Diferencial"), "DIFERENCIAL_ALIQUOTA");
        g.campo<widgets::DBNumEdit>("DBEditbasedif", tr("Base Diferencial"), "BASE_DIFERENCIAL_ALIQUOTA");
        chkliberadifaliq = libera(g, "chkliberadifaliq", "LIBERA_BASE_DIF_ALIQUOTA",
                                  tr("Alterar o valor da base de cálculo diferencial aliquota"));
        g.campo<widgets::DBNumEdit>("DBEditValorDif", tr("Valor Diferencial"), "VALOR_DIFERENCIAL_ALIQUOTA")
            ->setReadOnly(true);
        l->addStretch();
    }
    {
        // The two group boxes sit side by side, each with a single-column grid. Both "Valor"
        // editors are bound to VALOR_ICMS_ST.
        auto* l = new QHBoxLayout(TabSheet4);
        auto* com = grupo(TabSheet4, "GBAproveitamentoCreditoICMSST", tr("Com Aproveitamento de Crédito"));
        auto* sem = grupo(TabSheet4, "GBSemAproveitamentoCreditoICMSST", tr("Sem Aproveitamento de Crédito"));
        l->addWidget(com);
        l->addWidget(sem);
        MontaCampos c(com, d, 1);
        c.campo<widgets::DBNumEdit>("DbEdtBaseCalculoAproveitamentoICMSST", tr("Base Cálculo"),
                                    "BASE_CALCULO_ICMS_ST");
        c.campo<widgets::DBNumEdit>("DbEdtAliquotaAproveitamentoICMSST", tr("Alíquota"), "ALIQUOTA_ICMS_ST");
        c.campo<widgets::DBNumEdit>("DbEdtAliquotaRedAproveitamentoICMSST", tr("Alíquota Redução"),
                                    "ALIQUOTA_REDUCAO_ICMS_ST");
        c.campo<widgets::DBNumEdit>("DbEdtValorAproveitamentoICMSST", tr("Valor"), "VALOR_ICMS_ST");
        c.campo<widgets::DBNumEdit>("DBEdtANULACAO_PROPORCIONAL", tr("Anulação Proporcional"),
                                    "ANULACAO_PROPORCIONAL");
        MontaCampos s(sem, d, 1);
        DBLCBFormatoICMSST = new widgets::DBLookupComboBox(d, QStringLiteral("FORMATO_ICMS_ST_RETIDO"), sem);
        DBLCBFormatoICMSST->setObjectName(QStringLiteral("DBLCBFormatoICMSST"));
        DBLCBFormatoICMSST->setListSource(Q_FormatoICMSSTRetido, QStringLiteral("CODIGO"),
                                          QStringLiteral("DESCRICAO"));
        s.poe(tr("Formato"), DBLCBFormatoICMSST);
        s.campo<widgets::DBNumEdit>("DbEdtBaseCalculoSAproveitamentoICMSST", tr("Base Cálculo"),
                                    "BASE_CALCULO_ICMS_ST_RETIDO");
        s.campo<widgets::DBNumEdit>("DbEdtAliquotaSAproveitamentoICMSST", tr("Alíquota"),
                                    "ALIQUOTA_ICMS_ST_RETIDO");
        s.campo<widgets::DBNumEdit>("DbEdtAliquotaRedSAproveitamentoICMSST", tr("Alíquota Redução"),
                                    "ALIQUOTA_RED_ICMS_ST_RETIDO");
        s.campo<widgets::DBNumEdit>("DbEdtValorSAproveitamentoICMSST", tr("Valor"), "VALOR_ICMS_ST");
    }
    {
        // IPI tab: situation code and description, then rate, base, value and its release box on
        // the next row.
        MontaCampos m(TabSheet5, d, 3);
        m.campo<widgets::DBEdit>("DBEdit38", tr("Situação Tributária"), "SITUACAO_TRIBUTARIA_IPI",
                                 &SpeedButton11, "SpeedButton11");
        m.campo<widgets::DBEdit>("DBEditDescricaoIpi", QString(), "DESCRICAO_SITUACAO_IPI")
            ->setReadOnly(true);
        m.quebra();
        m.campo<widgets::DBNumEdit>("DBEdit21", tr("Alíquota"), "IPI");
        m.campo<widgets::DBNumEdit>("DBEdit47", tr("Base Cálculo"), "BASE_CALCULO_IPI");
        m.campo<widgets::DBNumEdit>("DBEdit48", tr("Valor Imposto"), "VALOR_IPI_NFE");
        chkLiberadoIPI = libera(m, "chkLiberadoIPI", "LIBERADO_VALOR_IPI_NFE", dicaImposto);
    }
    {
        // Each code-and-description pair is closed with quebra(), so situation, credit base and
        // credit type each take a row before the PIS and COFINS values.
        MontaCampos m(TabSheet6, d, 3);
        m.campo<widgets::DBEdit>("DBEdit51", tr("Situação Tributária"), "SITUACAO_TRIBUTARIA_PIS",
                                 &b_sit_pis_cofins, "b_sit_pis_cofins");
        m.campo<widgets::DBEdit>("DBEditDescricaoPisCofins", QString(), "DESCRICAO_SITUACAO_PIS_COFINS")
            ->setReadOnly(true);
        m.quebra();
        m.campo<widgets::DBEdit>("DBEdit49", tr("Base de Crédito"), "CODIGO_BASE_CREDITO", &b_base_credito,
                                 "b_base_credito");
        m.campo<widgets::DBEdit>("DBText14", QString(), "DESCRICAO_BASE_CREDITO")->setReadOnly(true);
        m.quebra();
        m.campo<widgets::DBEdit>("DBEdit50", tr("Tipo de Crédito"), "CODIGO_TIPO_CREDITO", &b_tipo_credito,
                                 "b_tipo_credito");
        m.campo<widgets::DBEdit>("DBText15", QString(), "DESCRICAO_TIPO_CREDITO")->setReadOnly(true);
        m.quebra();
        m.campo<widgets::DBNumEdit>("DBEdit52", tr("Base Cálculo PIS"), "BASE_CALCULO_PIS");
        m.campo<widgets::DBNumEdit>("DBEdit53", tr("Alíquota PIS"), "ALIQUOTA_PERCENTUAL_PIS");
        m.campo<widgets::DBNumEdit>("DBEdit56", tr("Valor PIS"), "VALOR_PIS_NFE");
        chkLiberadoPIS = libera(m, "chkLiberadoPIS", "LIBERADO_VALOR_PIS_NFE", dicaImposto);
        m.campo<widgets::DBNumEdit>("Edt_BaseCalculoCofins", tr("Base Cálculo COFINS"),
                                    "BASE_CALCULO_COFINS");
        m.campo<widgets::DBNumEdit>("DBEdit54", tr("Alíquota COFINS"), "ALIQUOTA_PERCENTUAL_COFINS");
        m.campo<widgets::DBNumEdit>("DBEdit57", tr("Valor COFINS"), "VALOR_COFINS_NFE");
        chkLiberadoCOFINS = libera(m, "chkLiberadoCOFINS", "LIBERADO_VALOR_COFINS_NFE", dicaImposto);
    }
    {
        MontaCampos m(TabSheet7, d, 4);
        m.campo<widgets::DBNumEdit>("DBEdit58", tr("Base Cálculo"), "BASE_CALCULO_ISS");
        m.campo<widgets::DBNumEdit>("DBEdit59", tr("Alíquota"), "ALIQUOTA_ISS");
        m.campo<widgets::DBNumEdit>("DBEdit60", tr("Valor Imposto"), "VALOR_ISS");
        chkLiberadoISS = libera(m, "chkLiberadoISS", "LIBERADO_VALOR_ISS", dicaImposto);
    }
    {
        // The IVA tab binds the same fields as the ICMS tab: situation, ICMS, BASE_CALCULO_ICMS
        // and VALOR_ICMS_NFE. Both edit the same values, and FormShow makes only one of the two
        // tabs visible.
        MontaCampos m(TabIVA, d, 3);
        m.campo<widgets::DBEdit>("DBEditRubro", tr("Rubro"), "CODIGO_SITUACAO_TRIBUTARIA", &B_Rubro,
                                 "B_Rubro");
        m.campo<widgets::DBNumEdit>("DBEditAliquotaIVA", tr("Alíquota"), "ICMS");
        m.campo<widgets::DBNumEdit>("DBEditBaseIVA", tr("Base Cálculo"), "BASE_CALCULO_ICMS");
        m.campo<widgets::DBNumEdit>("DBEditImpostoIVA", tr("Valor Imposto"), "VALOR_ICMS_NFE");
        m.campo<widgets::DBEdit>("DBEditIvaInciso", tr("Inciso"), "IVA_INCISO");
        m.campo<widgets::DBEdit>("DBEditIvaCaixa", tr("Casilla"), "IVA_CAIXA");
    }
    {
        MontaCampos m(tbDifal, d, 3);
        m.campo<widgets::DBNumEdit>("edtDifaBaseCalcUFTermino", tr("Base Calc. UF Término"),
                                    "DIFAL_BASE_ICMS_DESTINO");
        m.campo<widgets::DBNumEdit>("edtDifalAliquotaUFTermino", tr("Alíquota UF Término"),
                                    "DIFAL_ALIQUOTA_ICMS_DESTINO");
        m.campo<widgets::DBNumEdit>("edtDifalReducaoUFTermino", tr("Alíq. Redução UF Término"),
                                    "DIFAL_ALIQUOTA_REDUCAO_DESTINO");
        m.campo<widgets::DBNumEdit>("edtDifalPartilha", tr("Percentual Partilha"),
                                    "DIFAL_PERCENTUAL_PARTILHA");
        m.campo<widgets::DBNumEdit>("edtDifalInterestadual", tr("Alíquota InterEstadual"),
                                    "DIFAL_ALIQUOTA_INTERESTADUAL");
        m.campo<widgets::DBNumEdit>("edtDifalValorInicio", tr("Valor ICMS Início"),
                                    "DIFAL_VALOR_ICMS_INICIO");
        m.campo<widgets::DBNumEdit>("edtDifalValorTermino", tr("Valor ICMS Término"),
                                    "DIFAL_VALOR_ICMS_DESTINO");
        m.campo<widgets::DBNumEdit>("edtDifalPobreza", tr("% Combate Pobreza"), "DIFAL_PERCENTUAL_POBREZA");
        m.campo<widgets::DBNumEdit>("edtDifaValorCombatePobreza", tr("Valor Combate Pobreza"),
                                    "DIFAL_VALOR_COMBATE_POBREZA");
        // The calculate button takes an empty-label pair after the nine DIFAL fields. Its action
        // is btnCalculoDifalClick().
        btnCalculoDifal = new QToolButton(tbDifal);
        btnCalculoDifal->setObjectName(QStringLiteral("btnCalculoDifal"));
        btnCalculoDifal->setText(tr("Calcular"));
        m.poe(QString(), btnCalculoDifal);
    }
}

// ---------------------------------------------------------------------------------------------------
// Show, save and close

void TF_NotasEntradaDetalheItem::FormShow() {
    db::DataSet& i = ds();
    db::DataSet& h = cab();
    // 1-2
    TabSheet1->setEnabled(true);
    // Opens on the entry tab; FormShow later also decides which tax tab is current.
    PageControl1->setCurrentWidget(TabSheet1);
    configurarDief(i.fieldByName(QStringLiteral("OPERACAO")).asString(),
                   i.fieldByName(QStringLiteral("TIPO_NATUREZA")).asString(),
                   i.fieldByName(QStringLiteral("VALOR_ICMS_ST")).asFloat());
    // Close and reopen refresh the retained-ST format list. The combo is reloaded afterwards so it
    // shows the fresh rows.
    Q_FormatoICMSSTRetido->close();
    Q_FormatoICMSSTRetido->open();
    DBLCBFormatoICMSST->reload();
    // 3. Material and warehouse.
    QWidget* material = controle(QStringLiteral("DBEdit1"));
    QWidget* almoxarifado = controle(QStringLiteral("DBEdit11"));
    material->setEnabled(true);
    // Only a new item may pick its warehouse. Edit or browse locks both the field and its search
    // button.
    const bool inserindo = i.state() == db::DataSet::State::Insert;
    if (!inserindo) {
        almoxarifado->setEnabled(false);
        widgets::setFieldState(almoxarifado, widgets::FieldState::ReadOnly);
        b_almoxarifado->setEnabled(false);
    }
    // Unless compra_grade is 1, the material stays editable. The first focus goes to the boxes
    // field when it is visible, else to the purchase quantity. With compra_grade 1 and Insert,
    // neither branch runs and FirstTabField keeps its value.
    if (core::LeConfiguracao(QStringLiteral("compra_grade")).toInt() != 1) {
        widgets::setFieldState(material, widgets::FieldState::Editable);
        b_fornecedor->setEnabled(true);
        QWidget* caixas = controle(QStringLiteral("DBEdit19"));
        FirstTabField = caixas->isVisibleTo(this) ? caixas : controle(QStringLiteral("DBEdit13"));
    } else if (!inserindo) {
        material->setEnabled(false);
        b_fornecedor->setEnabled(false);
        FirstTabField = almoxarifado;
    }
    // 4. The computed origin rate fills an empty one.
    if (i.fieldByName(QStringLiteral("ALIQUOTA_ESTADO_ORIGEM")).asString().trimmed().isEmpty() &&
        dados::DecimalDe(i, "ALIQUOTAESTADOORIGEM") > 0 && emEdicao())
        i.fieldByName(QStringLiteral("ALIQUOTA_ESTADO_ORIGEM"))
            .setValue(i.fieldByName(QStringLiteral("ALIQUOTAESTADOORIGEM")).value());
    // 5. Snapshots.
    const t::ItemEntrada it = item();
    valor_total_Old = valor_total_New = it.VALOR_MERCADORIA;
    desconto_Old = desconto_New = it.PERCENTUAL_DESCONTO_ITEM;
    qtde_caixas_Old = qtde_caixas_New = it.QUANTIDADE_CAIXA;
    base_Old = base_New = it.BASE_CALCULO_ICMS;
    aliq_Old = aliq_New = it.ICMS;
    aliq_red_Old = aliq_red_New = it.REDUCAO_ICMS;
    sit_trib_Old = sit_trib_New = it.CODIGO_SITUACAO_TRIBUTARIA;
    sitTribIPIOld = sitTribIPINew = it.SITUACAO_TRIBUTARIA_IPI;
    sit_trib_pis_cofins_new = sit_trib_pis_cofins_old = it.SITUACAO_TRIBUTARIA_PIS;
    aliq_Desoneracao_Old = aliq_Desoneracao_New = it.ALIQUOTA_DESONERACAO;
    aliq_estado_origem_new = aliq_estado_origem_old = it.ALIQUOTA_ESTADO_ORIGEM;
    aliq_icms_interno_new = aliq_icms_interno_old = it.ALIQUOTA_ICMS_INTERNO;
    // 6. Highlighted ICMS by the situation's type.
    V_CodigoTipoTributacao = it.CODIGO_SITUACAO_TRIBUTARIA.isEmpty()
                                 ? -1
                                 : int(i.fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).asInteger());
    HabilitaIcmsDestacado(V_CodigoTipoTributacao);
    // 7
    if (i.state() == db::DataSet::State::Edit) verifica_situacao({});
    // 8
    TF_DetailGrid2::FormShow();
    // 9
    if (i.fieldByName(QStringLiteral("UTILIZACAO")).asString().trimmed().isEmpty() && emEdicao())
        i.fieldByName(QStringLiteral("UTILIZACAO")).setAsString(QStringLiteral("C"));
    // 10
    const QVariant codigoMaterial = i.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value();
    // The two queries name their material parameter differently ("material" and
    // "CODIGO_MATERIAL"). Each is closed before its parameter changes, then reopened, and the
    // combos are reloaded so their lists follow the item's material.
    for (auto [q, param] :
         {std::pair{Q_Unidade, "material"}, std::pair{Q_UndEquivalente, "CODIGO_MATERIAL"}}) {
        q->close();
        q->paramByName(QString::fromLatin1(param)).setValue(codigoMaterial);
        q->open();
    }
    DBLookupComboBox1->reload();
    DBLookupComboBox2->reload();
    // Rounded to 4 decimal places, then stored as a double.
    Qtde_Old = t::Redonda(it.QUANTIDADE_CONVERSAO, 4).paraDouble();
    // 11 (cost objects) is not built here; 12
    LoteValidadeCompra = 0;
    // 13. Cost-object tab.
    const QVariant categoria = h.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).value();
    // An empty result, or a zero flag in objeto_custo_item_nota_entrada, means the category asks
    // for no cost objects.
    const auto objetoCusto = dados::Consulta(sqlitem::CategoriaObjetoCusto, {{"CATEGORIA", categoria}});
    const bool custoCategoria =
        !objetoCusto->isEmpty() &&
        objetoCusto->fieldByName(QStringLiteral("objeto_custo_item_nota_entrada")).asInteger() != 0;
    // 17 (before 13 decides, as the box's click then decides the tab).
    CheckBox1->setChecked(i.fieldByName(QStringLiteral("APLICACAO_DIRETA")).asInteger() == 1);
    // The financial distribution tab shows when the category asks for it or the item is direct
    // application.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), custoCategoria || CheckBox1->isChecked());
    // 14. Lot tab.
    const bool regraLote =
        i.fieldByName(QStringLiteral("UTILIZA_LOTE_VALIDADE")).asString() == QLatin1String("S") &&
        h.fieldByName(QStringLiteral("TRANSFERENCIA")).asInteger() == 0 &&
        h.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("C") &&
        h.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("R");
    PageControl1->setTabVisible(PageControl1->indexOf(TabLoteValidade), regraLote);
    // 15-16
    ClickAdiciona = false;
    const auto caixa = dados::Consulta(sqlitem::CategoriaQuantidadeCaixa, {{"CATEGORIA", categoria}});
    const bool usaCaixa =
        !caixa->isEmpty() && caixa->fieldByName(QStringLiteral("UTILIZA_QUANTIDADE_CAIXA")).asInteger() == 1;
    LabelQuantidadeCaixa->setVisible(usaCaixa);
    controle(QStringLiteral("DBEdit19"))->setVisible(usaCaixa);
    // 18
    const bool origemR = h.fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("R");
    for (QWidget* w : {Panel1, TabSheet1, TabSheet2})
        w->setEnabled(!origemR);
    abreLotesECustos();
    // 19
    plano_contas_unificado = core::LeConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    // 21
    const bool segundoPais = core::LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860;
    PageControl2->setCurrentWidget(segundoPais ? TabIVA : TabSheet3);
    // 22. Locking.
    core::HabilitaComponentes(GroupBox3, false);
    core::HabilitaComponentes(Panel1, false);
    core::HabilitaComponentes(Panel5, false);
    // 23. Releases as stored.
    for (widgets::DBCheckBox* c : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoPIS,
                                   chkLiberadoCOFINS, chkLiberadoISS})
        chkLiberadoICMSClick(c);
    chkliberadifaliqClick();
    // 24. The situation exits, without a sender.
    DBEdit23Exit(false);
    DBEdit38Exit(false);
    DBEdit51Exit(false);
    // 25. Country layout.
    for (QWidget* w : std::initializer_list<QWidget*>{
             cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, controle(QStringLiteral("DBEdit6")),
             controle(QStringLiteral("DBEdit7")), controle(QStringLiteral("DBEdit8")),
             controle(QStringLiteral("DBEdit9"))})
        w->setVisible(!segundoPais);
    for (QWidget* a : {TabSheet3, TabSheet4, TabSheet5, TabSheet6, TabSheet7})
        PageControl2->setTabVisible(PageControl2->indexOf(a), !segundoPais);
    PageControl2->setTabVisible(PageControl2->indexOf(TabIVA), segundoPais);
    PageControl2->setCurrentWidget(segundoPais ? TabIVA : TabSheet3);
    // 26
    ConfiguraAbaDifal();
    AtualizaIcmsDestacado();
    PosicionaPainelNotaRemessa();
}

void TF_NotasEntradaDetalheItem::FormClose(bool& fechar) {
    db::DataSet& i = ds();
    db::DataSet& h = cab();
    // The distribution check comes first and only for an open item outside lot query-only mode. A
    // failing check cancels the close.
    if (!loteSomenteConsulta() && i.active() && !Verifica_Rateio()) {
        fechar = false;
        return;
    }
    // The lots must add up to the stock quantity; a clerk who may only look (or an invoice opened
    // only to look) changes nothing, so neither is held back nor has lots deleted.
    const bool regraLote =
        i.active() &&
        i.fieldByName(QStringLiteral("UTILIZA_LOTE_VALIDADE")).asString() == QLatin1String("S") &&
        h.fieldByName(QStringLiteral("TRANSFERENCIA")).asInteger() == 0 &&
        h.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("C") &&
        h.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("R");
    // Example: an item of 10 stock units whose lots add up to 8 raises the error, returns the row
    // to edit and keeps the form open. When the totals match, the lots left empty for this item
    // are deleted.
    if (regraLote && !loteSomenteConsulta()) {
        const QVariant chave = i.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value();
        Q_TotalLote->close();
        Q_TotalLote->paramByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setValue(chave);
        Q_TotalLote->open();
        if (dados::DecimalDe(*Q_TotalLote, "QUANTIDADE") != dados::DecimalDe(i, "QUANTIDADE_UND")) {
            MessageDlg(tr("Quantidade da Nota divergente da Quantidade do Lote!"), MsgDlgType::Error,
                       MsgDlgBtn::OK);
            // Only a row in Browse is put back into edit. An Insert or Edit row is left as it is,
            // so the clerk can correct the quantity.
            if (i.state() == db::DataSet::State::Browse) i.edit();
            fechar = false;
            return;
        }
        db::Query exclui(QStringLiteral("Data_Base"));
        exclui.setSQL(QString::fromUtf8(sqlitem::ExcluiLotesVazios));
        exclui.paramByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setValue(chave);
        // The delete runs inside a unit on the query's database, and finish(true) ends that unit.
        db::Database::Unit unidade(*exclui.database());
        exclui.execSQL();
        unidade.finish(true);
    }
    // The base close is reached only after the distribution and lot checks have passed.
    TF_DetailGrid2::FormClose(fechar);
}

void TF_NotasEntradaDetalheItem::Grava() {
    try {
        // A RecusaAdiada from the save is shown only here, then turned into Abort, so callers stop
        // as on any other aborted save.
        TF_DetailGrid2::Grava();
    } catch (const RecusaAdiada& recusa) {
        // The save rolled back and let go of the invoice: only now the clerk reads why.
        recusa.mostra();
        throw Abort();
    }
}

void TF_NotasEntradaDetalheItem::B_GravaClick() {
    // Valor_Total() runs first. It puts the row into edit when needed, so Valor_Unitario()'s edit
    // guard passes, and the total it writes is already in the row when the unit cost reads it. The
    // base save runs only after both.
    Valor_Total();
    Valor_Unitario();
    TF_DetailGrid2::B_GravaClick();
}

void TF_NotasEntradaDetalheItem::PageControl1Change() {
    // Entering the lot tab starts the lot step; leaving it or switching to other tabs does
    // nothing.
    if (PageControl1->currentWidget() == TabLoteValidade) passoAbaLote();
}

void TF_NotasEntradaDetalheItem::CheckBox1Click() {
    // Here the distribution tab follows the box alone. The category rule that FormShow also uses
    // is not consulted.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), CheckBox1->isChecked());
}

// ---------------------------------------------------------------------------------------------------
// Values and unit cost

void TF_NotasEntradaDetalheItem::Valor_Total_Item() {
    // No value leaves the field untouched. An equal value is not written again, so the field is
    // written only on a real change.
    if (const std::optional<t::Decimal> v = t::Valor_Total_Item(item()))
        if (*v != dados::DecimalDe(ds(), "VALOR_MERCADORIA"))
            dados::GravaDecimal(ds(), "VALOR_MERCADORIA", *v);
}

void TF_NotasEntradaDetalheItem::Valor_Total() {
    // Puts the row into edit before the write below. Unlike Valor_Total_Item(), a value always
    // comes back.
    if (!emEdicao()) ds().edit();
    const t::Decimal v = t::Valor_Total(item());
    if (v != dados::DecimalDe(ds(), "VALOR_TOTAL")) dados::GravaDecimal(ds(), "VALOR_TOTAL", v);
}

void TF_NotasEntradaDetalheItem::Valor_Unitario_Item() {
    // Writes whenever a value comes back, even when it equals the stored one.
    if (const std::optional<t::Decimal> v = t::Valor_Unitario_Item(item()))
        dados::GravaDecimal(ds(), "VALOR_UNITARIO_ITEM", *v);
}

void TF_NotasEntradaDetalheItem::Valor_Unitario() {
    // Does nothing on a closed row or a row that is not being edited, so it never calls edit()
    // itself.
    if (!ds().active() || !emEdicao()) return;
    db::DataSet& h = cab();
    // A missing or null field reads as 0, so the chain keys of a header or query row never fail on
    // absent data.
    const auto inteiro = [](const db::DataSet& d, const char* c) {
        const db::Field* f = d.findField(QString::fromLatin1(c));
        return f && !f->isNull() ? f->asInteger() : 0;
    };
    const auto devolucao = dados::Consulta(
        sqlitem::CategoriaDevolucao,
        {{"CATEGORIA", h.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).value()}});
    t::NotaCadeia nota;
    nota.sequencial = inteiro(h, "SEQUENCIAL_NOTA_ENTRADA");
    nota.empresa = inteiro(h, "CODIGO_EMPRESA");
    nota.devolucao =
        !devolucao->isEmpty() && devolucao->fieldByName(QStringLiteral("DEVOLUCAO")).asInteger() != 0;
    // A return is keyed by the client, any other entry by the supplier.
    nota.cliFor = nota.devolucao ? inteiro(h, "CODIGO_CLIENTE") : inteiro(h, "CODIGO_FORNECEDOR");
    // Moves one step along the chain of notes. The query is rerun with the keys of note `n`, and
    // its first row becomes the next note. An empty result returns nullopt, which gives the chain
    // calculation its stopping point.
    const auto segue = [&inteiro](db::Query* q, const t::NotaCadeia& n) -> std::optional<t::NotaCadeia> {
        q->close();
        q->paramByName(QStringLiteral("empresa")).setValue(n.empresa);
        q->paramByName(QStringLiteral("sequencial_nota_entrada")).setValue(n.sequencial);
        q->paramByName(QStringLiteral("devolucao")).setValue(n.devolucao ? 1 : 0);
        q->paramByName(QStringLiteral("cli_for")).setValue(n.cliFor);
        q->open();
        if (q->isEmpty()) return std::nullopt;
        // The cli/for key comes back as COD_CLI_FOR, not under the header's client or supplier
        // names.
        return t::NotaCadeia{inteiro(*q, "SEQUENCIAL_NOTA_ENTRADA"), inteiro(*q, "CODIGO_EMPRESA"),
                             inteiro(*q, "COD_CLI_FOR"), inteiro(*q, "DEVOLUCAO") != 0};
    };
    const QVariant material = ds().fieldByName(QStringLiteral("CODIGO_MATERIAL")).value();
    t::CadeiaComplemento cadeia;
    cadeia.complementar = [&](const t::NotaCadeia& n) { return segue(Q_NF_Complementar, n); };
    cadeia.origem = [&](const t::NotaCadeia& n) { return segue(Q_NF_Origem, n); };
    // Loads the row of the same material from another note. The query is closed again after
    // reading, so the next call starts from a closed query.
    cadeia.itemDaNota = [&](qint64 sequencial) -> std::optional<t::ItemEntrada> {
        Q_NF_Item->close();
        Q_NF_Item->paramByName(QStringLiteral("sequencial_nota_entrada")).setValue(sequencial);
        Q_NF_Item->paramByName(QStringLiteral("codigo_material")).setValue(material);
        Q_NF_Item->open();
        std::optional<t::ItemEntrada> linha;
        if (!Q_NF_Item->isEmpty()) linha = dados::LeItem(*Q_NF_Item);
        Q_NF_Item->close();
        return linha;
    };
    // The item's own DIFAL enters its cost as it is now.
    if (ds().fieldByName(QStringLiteral("CREDITA_DIFERENCIAL_ALIQUOTA")).asInteger() == 1)
        CalculaDiferencialAliquota();
    const t::ItemEntrada antes = item();
    // When the result asks for it, header values are copied into the item. Apart from that, only
    // VALOR_UNITARIO changes. EscreveItem receives both states of the item.
    const t::CustoMedio custo = t::Valor_Unitario(nota, antes, dados::LeCabecalho(h), cadeia);
    t::ItemEntrada depois = antes;
    if (custo.copiaCabecalho) t::CopiaCabecalhoItem(depois, dados::LeCabecalho(h));
    depois.VALOR_UNITARIO = custo.VALOR_UNITARIO;
    dados::EscreveItem(ds(), antes, depois);
}

// ---------------------------------------------------------------------------------------------------
// DIFAL

namespace {

// Finds the DIFAL calculation form for the item. Automatic mode is active only when the
// configuration row exists and ImpostoEntradaAutomatico accepts its start text and unified-entry
// flag. Only in that mode are the DIFAL parameter rows for the origin state, destination state and
// category loaded. The material exception and the supplier form are always read, and
// BuscaFormaCalculoDifal picks the result.
QString formaDifal(const db::DataSet& item, const db::DataSet& cabecalho) {
    const auto valor = [](const db::DataSet& d, const char* c) {
        const db::Field* f = d.findField(QString::fromLatin1(c));
        return f ? f->value() : QVariant();
    };
    // A missing field gives an empty QVariant, which converts to 0.
    const auto inteiro = [&](const db::DataSet& d, const char* c) { return valor(d, c).toLongLong(); };
    const auto config = dados::Consulta(sqlitem::ConfigImpostoAutomatico, {});
    const bool automatico = !config->isEmpty() &&
                            t::ImpostoEntradaAutomatico(
                                config->fieldByName(QStringLiteral("INICIO_IMPOSTO_ENTRADA_AUTO")).asString(),
                                dados::DecimalDe(*config, "ATIVA_NOTA_ENTRADA_UNIFICADA"));
    t::ItemDifal i;
    i.cst = valor(item, "CODIGO_SITUACAO_TRIBUTARIA").toString().trimmed();
    i.ufOrigem = valor(cabecalho, "UF_CLIENTE_FORNECEDOR").toString().trimmed();
    i.ufDestino = valor(cabecalho, "UF_EMPRESA").toString().trimmed();
    i.categoria = inteiro(cabecalho, "SEQUENCIAL_CATEGORIA_ENTRADA");
    i.naturezaEstabelecimento = inteiro(cabecalho, "NATUREZA_ESTABELECIMENTO");
    i.enquadramento = inteiro(cabecalho, "ENQUADRAMENTO");
    i.idClassificacaoFiscal = inteiro(item, "ID_CLASSIFICACAO_FISCAL");
    i.cfop = inteiro(item, "CODIGO_NATUREZA_OPERACAO");
    i.dataEntrada = valor(cabecalho, "DATA_ENTRADA").toDate();
    std::vector<t::ParametroDifal> parametros;
    if (automatico) {
        const auto p = dados::Consulta(
            sqlitem::ParametrosDifal,
            {{"UF_ORIGEM", i.ufOrigem}, {"UF_DESTINO", i.ufDestino}, {"CATEGORIA", i.categoria}});
        // One parameter line per row. A null DIFAL_FORMA_CALCULO leaves that member at its
        // default.
        for (p->first(); !p->eof(); p->next()) {
            t::ParametroDifal l;
            if (!p->fieldByName(QStringLiteral("DIFAL_FORMA_CALCULO")).isNull())
                l.difalFormaCalculo = p->fieldByName(QStringLiteral("DIFAL_FORMA_CALCULO")).asString();
            l.naturezaEstabelecimento = inteiro(*p, "NATUREZA_ESTABELECIMENTO");
            l.enquadramentoEstabelecimento = inteiro(*p, "ENQUADRAMENTO_ESTABELECIMENTO");
            l.idClassificacaoFiscal = inteiro(*p, "ID_CLASSIFICACAO_FISCAL");
            l.codigoNaturezaOperacao = inteiro(*p, "CODIGO_NATUREZA_OPERACAO");
            l.codigoSituacaoTributaria =
                p->fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString();
            l.dataInicial = p->fieldByName(QStringLiteral("DATA_INICIAL")).asDate();
            l.dataFinal = p->fieldByName(QStringLiteral("DATA_FINAL")).asDate();
            l.ufOrigem = p->fieldByName(QStringLiteral("UF_ORIGEM")).asString();
            l.ufDestino = p->fieldByName(QStringLiteral("UF_DESTINO")).asString();
            l.sequencialCategoriaEntrada = inteiro(*p, "SEQUENCIAL_CATEGORIA_ENTRADA");
            parametros.push_back(l);
        }
    }
    // Three outcomes: nullopt when there is no row, an empty optional when the row has a null
    // form, and otherwise the trimmed form text.
    const auto linhaForma = [](const db::Query& q) -> std::optional<std::optional<QString>> {
        if (q.isEmpty()) return std::nullopt;
        const db::Field& f = q.fieldByName(QStringLiteral("FORMA_CALCULO_DIFAL"));
        return f.isNull() ? std::optional<QString>() : std::optional<QString>(f.asString().trimmed());
    };
    const auto excecao = linhaForma(
        *dados::Consulta(sqlitem::ExcecaoDifalClassificacao, {{"MATERIAL", valor(item, "CODIGO_MATERIAL")}}));
    const auto fornecedor = linhaForma(*dados::Consulta(
        sqlitem::FormaDifalFornecedor, {{"FORNECEDOR", valor(cabecalho, "CODIGO_FORNECEDOR")}}));
    return t::BuscaFormaCalculoDifal(i, automatico, parametros, excecao, fornecedor);
}

t::DifalBanco difalDoBanco(const QString& forma, t::Decimal mercadoria, t::Decimal diferencial,
                           t::Decimal origem, t::Decimal interno, bool libera, t::Decimal baseDigitada) {
    const auto n = [](t::Decimal d) { return QVariant(d.texto()); };
    // Each decimal is passed as its text form. The base query runs first, and its result feeds the
    // value query.
    const auto base =
        dados::Consulta(sqlitem::CalculaBaseDifAliquota, {{"P_FORMA_CALCULO_DIFAL", forma},
                                                          {"P_VALOR_MERCADORIA", n(mercadoria)},
                                                          {"P_DIFERENCIAL_ALIQUOTA", n(diferencial)},
                                                          {"P_ALIQUOTA_ESTADO_ORIGEM", n(origem)},
                                                          {"P_ALIQUOTA_ICMS_INTERNO", n(interno)},
                                                          {"P_LIBERA_BASE_DIF_ALIQUOTA", libera ? 1 : 0},
                                                          {"P_BASE_DIFERENCIAL_ALIQUOTA", n(baseDigitada)}});
    t::DifalBanco r;
    // An empty result leaves r.base at its default, and that default is what the value query then
    // receives as its base.
    if (!base->isEmpty()) r.base = dados::DecimalDe(*base, "BASE_DIFERENCIAL_ALIQUOTA");
    const auto valor =
        dados::Consulta(sqlitem::CalculaValorDifAliquota, {{"P_FORMA_CALCULO_DIFAL", forma},
                                                           {"P_VALOR_MERCADORIA", n(mercadoria)},
                                                           {"P_BASE_DIFERENCIAL_ALIQUOTA", n(r.base)},
                                                           {"P_DIFERENCIAL_ALIQUOTA", n(diferencial)},
                                                           {"P_ALIQUOTA_ICMS_INTERNO", n(interno)},
                                                           {"P_ALIQUOTA_ESTADO_ORIGEM", n(origem)}});
    if (!valor->isEmpty()) r.valor = dados::DecimalDe(*valor, "VALOR_DIFERENCIAL_ALIQUOTA");
    return r;
}

} // namespace

void TF_NotasEntradaDetalheItem::ConfiguraAbaDifal() {
    // The enable and visible states come from the CFOP text alone and are applied to this form's
    // controls.
    dados::AplicaEstados(
        this, t::ConfiguraAbaDifal(ds().fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).asString()));
}

void TF_NotasEntradaDetalheItem::RecalculaDiferencialAliquota() {
    // Recalculates only on a row being edited, and only when the material, fiscal classification,
    // CFOP and situation permit it.
    if (!emEdicao()) return;
    const auto texto = [this](const char* c) { return ds().fieldByName(QString::fromLatin1(c)).asString(); };
    if (t::PodeRecalcularDiferencialAliquota(texto("CODIGO_MATERIAL"), texto("ID_CLASSIFICACAO_FISCAL"),
                                             texto("CODIGO_NATUREZA_OPERACAO"),
                                             texto("CODIGO_SITUACAO_TRIBUTARIA")))
        CalculaDiferencialAliquota();
}

void TF_NotasEntradaDetalheItem::CalculaDiferencialAliquota() {
    const QString forma = formaDifal(ds(), cab());
    db::Field& campoForma = ds().fieldByName(QStringLiteral("FORMA_CALCULO_DIFAL"));
    // The form is written only when it differs from the stored one, and this happens before the
    // value test below.
    if (campoForma.asString() != forma) campoForma.setAsString(forma);
    const t::ItemEntrada i = item();
    // Example: VALOR_MERCADORIA of 0 keeps the refreshed form but skips both queries, so base and
    // value stay as stored.
    if (i.VALOR_MERCADORIA <= 0) return;
    const t::DifalBanco r =
        difalDoBanco(forma, i.VALOR_MERCADORIA, i.DIFERENCIAL_ALIQUOTA, i.ALIQUOTA_ESTADO_ORIGEM,
                     i.ALIQUOTA_ICMS_INTERNO, chkliberadifaliq->isChecked(), i.BASE_DIFERENCIAL_ALIQUOTA);
    t::ItemEntrada depois = i;
    depois.VALOR_DIFERENCIAL_ALIQUOTA = r.valor;
    depois.BASE_DIFERENCIAL_ALIQUOTA = r.base;
    dados::EscreveItem(ds(), i, depois);
}

void TF_NotasEntradaDetalheItem::AtualizaDiferencialAliquota() {
    if (!emEdicao()) return;
    const t::ItemEntrada i = item();
    t::ItemEntrada depois = i;
    // Only the rate difference changes; it is computed from the origin rate and the internal rate.
    depois.DIFERENCIAL_ALIQUOTA = t::DiferencaAliquotas(i.ALIQUOTA_ESTADO_ORIGEM, i.ALIQUOTA_ICMS_INTERNO);
    dados::EscreveItem(ds(), i, depois);
}

void TF_NotasEntradaDetalheItem::CalculaDifal() {
    // When the header's SOLICITAR_BOLETIM_OCORRENCIA is 1, the stored form is kept; otherwise it
    // is looked up again.
    const bool boletim = dados::DecimalDe(cab(), "SOLICITAR_BOLETIM_OCORRENCIA") == 1;
    const t::ItemEntrada antes = item();
    const QString forma = boletim ? antes.FORMA_CALCULO_DIFAL : formaDifal(ds(), cab());
    // The database step always passes the release flag as false and an empty base, so a typed
    // DIFAL base is never used here.
    const t::ResultadoDifal r = t::CalculaDifal(antes, forma, [](const t::ArgumentosDifalBanco& a) {
        return difalDoBanco(a.forma, a.valorMercadoria, a.diferencialAliquota, a.aliquotaEstadoOrigem,
                            a.aliquotaIcmsInterno, false, t::Decimal());
    });
    // The result is written even when it carries a refusal. The refusal message follows, and focus
    // moves to the destination rate.
    dados::EscreveItem(ds(), antes, r.item);
    if (r.recusa) {
        dados::Mostra(*r.recusa);
        foca("edtDifalAliquotaUFTermino");
    }
}

void TF_NotasEntradaDetalheItem::btnCalculoDifalClick() {
    // The clerk is asked only when a DIFAL already exists; a first calculation runs without a
    // question.
    if (!t::DifalJaCalculado(item()) ||
        MessageBox(tr("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados."), QString(),
                   MB_YESNO | MB_ICONQUESTION) == IDYES)
        CalculaDifal();
    // This runs whether or not the clerk agreed to recalculate. It needs
    // LIMINAR_EXCLUIR_ICMS_BASE_PIS to be 1 and the highlighted ICMS to be above zero.
    if (dados::DecimalDe(cab(), "LIMINAR_EXCLUIR_ICMS_BASE_PIS") == 1 && item().VALOR_ICMS_DESTACADO_NFE > 0)
        chamaSituacao(t::ChamadaSituacao::btnCalculoDifalClick, false);
}

} // namespace brexa::invoices
