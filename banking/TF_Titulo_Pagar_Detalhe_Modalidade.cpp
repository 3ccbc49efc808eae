/*
 * Builds and runs the payment-instruction editor of a payable title. Every bank tab, inner page
 * and control is made in code from the tables below and bound to the title's Q_Titulo_Modalidade
 * dataset. The constructor calls monta, then FormCreate; monta calls montaAbas, which calls
 * montaEntradasCodigoBarra, montaContasTributo, montaPix and montaLeitor in that order. Pages are
 * then found through m_paginas and radio groups by objectName. FormShow resets each opening and
 * applies the presentation rules; Grava, B_GravaClick and OnLock (travaTitulo) add the Banrisul
 * PIX checks, refund-mode saving and the title-total check. A static initializer hooks the title
 * editor, which reaches its single editor through de().
 */
#include "TF_Titulo_Pagar_Detalhe_Modalidade.h"

#include "LeitorCodBar.h"
#include "ModalidadeSql.h"
#include "VocabulariosModalidade.h"

#include "TF_Titulo_Pagar.h"
#include "TF_Titulo_Pagar_Detalhe.h"

#include "U_BREXA.h"

#include "base/Abort.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "db/format.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace brexa::banking {

namespace {

using widgets::DBRadioGroup;

// The bank tabs in their order: objectName, caption, the suffix of their favoured-party controls,
// the page control and its pages (objectName, caption).
struct PaginaBanco {
    const char* nome;
    const char* titulo;
};
struct AbaBanco {
    const char* nome;
    const char* titulo;
    // Appended to the names of the favoured-party controls, for example "dbRazaoFav" + "BB". The
    // values "PagFor" and "HSBC" also decide which tabs get a modality combo.
    const char* sufixo;
    const char* paginas;
    std::vector<PaginaBanco> folhas;
};

// QT_TRANSLATE_NOOP only marks the text for extraction. montaAbas translates it with tr_ under the
// same context.
const char* const kCredito = QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Crédito em Conta Corrente");
const char* const kLiquidacao =
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Liquidação de Títulos em Carteira de Cobrança");
const char* const kTributo = QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Tributo");
const char* const kIpva = QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Ipva");
const char* const kContasTributos =
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Contas e Tributos com Código de Barras");
const char* const kPix = QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "PIX");

// Built once, on first call. Its order is the order of PageControl1's tabs. Two tabs share the
// caption "Bradesco", PagFor and CNAB 240, and differ only by name.
const std::vector<AbaBanco>& abasBanco() {
    static const std::vector<AbaBanco> abas{
        {"TabBradesco",
         QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Bradesco"),
         "PagFor",
         "PageControl2",
         {{"TabSheet_cc", kCredito},
          {"TabSheet_doc", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "DOC - Documento de Ordem de Crédito")},
          {"TabSheet_terceiro", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Título de Terceiro")},
          {"TabSheet_ChequeOp", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Cheque OP")},
          {"TabDDA", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Rastreamento de Títulos (DDA)")}}},
        {"TabHSBC",
         QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "HSBC"),
         "HSBC",
         "PageControl3",
         {{"TabSheet1", kCredito},
          {"TabSheet2",
           QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Liquidação de Títulos em Carteira de Cobrança no HSBC")}}},
        {"TabBrasil",
         QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Banco do Brasil"),
         "BB",
         "pgFormaLancBB",
         {{"TabCreditoCCBB", kCredito}, {"TabDupBancariaBB", kLiquidacao}, {"TabTributoBB", kTributo}}},
        {"TabReal",
         QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Banco Real"),
         "Real",
         "pgFormaLancReal",
         {{"TabCreditoCCReal", kCredito},
          {"TabDupBancariaReal", kLiquidacao},
          {"TabTributoReal", kTributo},
          {"TabIpvaReal", kIpva}}},
        {"TabUnibanco",
         QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Unibanco"),
         "Unb",
         "pgFormaLancUnb",
         {{"TabCreditoCCUnb", kCredito}, {"TabDupBancariaUnb", kLiquidacao}, {"TabTributoUnb", kTributo}}},
        {"TabCitibank",
         QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "CitiBank"),
         "Ctb",
         "pgFormaLancCtb",
         {{"TabCreditoCCCtb", kCredito}, {"TabDupBancariaCtb", kLiquidacao}}},
        {"TabItau",
         QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Itaú"),
         "Itau",
         "pgFormaLancItau",
         {{"TabCreditoCCItau", kCredito},
          {"TabDupBancariaItau", kLiquidacao},
          {"TabTributoItau", kTributo},
          {"TabIpvaItau", kIpva},
          {"tbPIX", kPix}}},
        {"TabSantander",
         QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Santander"),
         "Santander",
         "pgFormaLancSantander",
         {{"TabCreditoCCSantander", kCredito},
          {"TabDupBancariaSantander", kLiquidacao},
          {"TabTributoSantander", kTributo},
          {"TabIpvaSantander", kIpva},
          {"TabContasTributosComCodigoBarrasSantander", kContasTributos}}},
        {"TabBradescoCNAB240",
         QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Bradesco"),
         "Bradesco",
         "pgFormaLancBradesco",
         {{"TabCreditoCCBradesco", kCredito},
          {"TabDupBancariaBradesco", kLiquidacao},
          {"TabTributoBradesco", kTributo},
          {"TabIpvaBradeco", kIpva},
          {"TabContasTributosComCodigoBarras", kContasTributos},
          {"TabPix", kPix}}},
        {"TbSSicoob",
         QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "SICOOB"),
         "Sicoob",
         "PgCSicoob",
         {{"TbSCreditoCCSicoob", kCredito},
          {"TbSDupBancariaSicoob", kLiquidacao},
          {"TbSContasTributosComCodigoBarrasSicoob", kContasTributos},
          {"TbSTributoSicoob", kTributo}}},
        {"tabSofisa",
         QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Sofisa"),
         "Sofisa",
         "pgcSofisaTipoDocumentos",
         {{"tabSofisaContaCorrente", kCredito},
          {"tabSofisaTT", kLiquidacao},
          {"tabSofisaContasTributosComCodigoBarras", kContasTributos},
          {"tabSofisaTributo", kTributo},
          {"tabSofisaPIX", kPix}}},
        {"tabBanrisul",
         QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Banrisul"),
         "Banrisul",
         "pgcBanrisulTipoDocumentos",
         {{"tabBanrisulContaCorrente", kCredito},
          {"tabBanrisulTT", kLiquidacao},
          {"tabBanrisulContasTributosComCodigoBarras", kContasTributos},
          {"tabBanrisulTributo", kTributo}}},
    };
    return abas;
}

// The layout groups of the liquidation pages: group, page, the page's bar-code label.
struct GrupoLayout {
    const char* grupo;
    const char* pagina;
    // With a label, the group is handled by rgTipoLayoutClick; with nullptr, by
    // rg_Linha_BarraClick.
    const char* rotulo; // nullptr: the group's handler is another's (rg_Linha_Barra)
};
// One "Tipo" group per liquidation page.
const GrupoLayout kLayoutsLiquidacao[] = {
    {"rg_Linha_Barra", "TabSheet_terceiro", nullptr},
    {"rgTipoLayoutHSBC", "TabSheet2", "Label20"},
    {"rgTipoLayoutBB", "TabDupBancariaBB", "lblCodBarBB"},
    {"rgTipoLayoutReal", "TabDupBancariaReal", "lblCodBarReal"},
    {"rgTipoLayoutUnb", "TabDupBancariaUnb", "lblCodBarUnb"},
    {"rgTipoLayoutCtb", "TabDupBancariaCtb", "lblCodBarCtb"},
    {"rgTipoLayoutItau", "TabDupBancariaItau", "lblCodBarItau"},
    {"rgTipoLayoutSantander", "TabDupBancariaSantander", "lblCodBarSantander"},
    {"rgpBanrisulTipoLayout", "tabBanrisulTT", "lblBanrisulCodBarras"},
    {"rgpSofisaTipoLayout", "tabSofisaTT", "lblSofisaCodBarras"},
    {"RdGTipoLayoutSicoob", "TbSDupBancariaSicoob", "Label296"},
    {"rgTipoLayoutBradesco", "TabDupBancariaBradesco", "Label230"},
};
// The layout groups of the bar-code tax pages.
const GrupoLayout kLayoutsTributo[] = {
    {"rgTipoLayoutBradescoCtaTriComCodigoBarra", "TabContasTributosComCodigoBarras", nullptr},
    {"rgTipoLayoutSantanderCtaTriComCodigoBarra", "TabContasTributosComCodigoBarrasSantander", nullptr},
    {"RdGTipoLayoutTributosSicoob", "TbSContasTributosComCodigoBarrasSicoob", nullptr},
    {"RdGTipoLayoutTributosSofisa", "tabSofisaContasTributosComCodigoBarras", nullptr},
    {"RdGTipoLayoutTributosBanrisul", "tabBanrisulContasTributosComCodigoBarras", nullptr},
};
// The bar-code edits FormShow empties, with their pages.
const std::pair<const char*, const char*> kEditsCodigoBarra[] = {
    {"ed_Codigo_Barra", "TabSheet_terceiro"}, {"edtCodBarHSBC", "TabSheet2"},
    {"edtCodBarBB", "TabDupBancariaBB"},       {"edtCodBarReal", "TabDupBancariaReal"},
    {"edtCodBarUnb", "TabDupBancariaUnb"},     {"edtCodBarCtb", "TabDupBancariaCtb"},
    {"edtCodBarItau", "TabDupBancariaItau"},   {"edtCodBarSantander", "TabDupBancariaSantander"},
    {"edtCodBarBradesco", "TabDupBancariaBradesco"}};
// The creditor-bank search buttons a favoured party disables, by the tab or page they serve.
const std::pair<const char*, const char*> kBuscasBancoCredor[] = {
    {"SpeedButton29", "TabSheet_cc"},   {"SpeedButton2", "TabSheet1"},        {"SpeedButton8", "TabSheet_doc"},
    {"psqBancoBB1", "TabBrasil"},       {"psqBancoReal1", "TabReal"},         {"psqBancoUnb1", "TabUnibanco"},
    {"psqBancoCtb1", "TabCitibank"},    {"psqBancoItau1", "TabItau"},         {"psqBancoSantander1", "TabSantander"},
    {"psqBancoBradesco", "TabBradescoCNAB240"}};
// The "Pagamento de FGTS" boxes, by page.
const std::pair<const char*, const char*> kCaixasFgts[] = {{"cxDBCheckBox1", "TabTributoBB"},
                                                           {"ckPagFGTSReal", "TabTributoReal"},
                                                           {"CkBPgtoFGTSSicoob", "TbSTributoSicoob"},
                                                           {"CkBPgtoFGTSSofisa", "tabSofisaTributo"},
                                                           {"CkBPgtoFGTSBanrisul", "tabBanrisulTributo"}};

// The favoured party's and creditor's columns a favoured party of the title locks.
const char* const kCamposFavorecido[] = {"CODIGO_BANCO_FORNECEDOR",   "CODIGO_AGENCIA_FORNECEDOR",
                                         "DIGITO_AGENCIA_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
                                         "RAZAO_SOCIAL_FAVORECIDO",   "CONTA_CORRENTE_FORNECEDOR",
                                         "CNPJ_CPF_FAVORECIDO"};

// The modality lists of Bradesco PagFor and HSBC change only with the mouse.
class EngoleTeclas : public QObject {
public:
    using QObject::QObject;
    // Swallows every key and input-method event, so DBComboBox1 and DBComboBox2 change only with
    // the mouse.
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease ||
               e->type() == QEvent::ShortcutOverride || e->type() == QEvent::InputMethod;
    }
};

} // namespace

// The fixed objectName is what de() searches for. monta must run before FormCreate, because
// FormCreate's base call and later steps expect the controls to exist.
TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(payables::TF_Titulo_Pagar_Detalhe& titulo)
    : TF_DetailGrid2(&titulo), m_titulo(titulo) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"));
    setWindowTitle(tr("Modalidade de Pagamento"));
    monta();
    FormCreate();
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade() = default;

// One editor per title. It is searched among the title's direct children by its fixed name; if
// none is found, a new one is built and returned by reference.
TF_Titulo_Pagar_Detalhe_Modalidade& TF_Titulo_Pagar_Detalhe_Modalidade::de(payables::TF_Titulo_Pagar_Detalhe& titulo) {
    auto* f = titulo.findChild<TF_Titulo_Pagar_Detalhe_Modalidade*>(QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"),
                                                                    Qt::FindDirectChildrenOnly);
    return f ? *f : *new TF_Titulo_Pagar_Detalhe_Modalidade(titulo);
}

// Header row: bank code edit, search and register buttons, and a label showing the modality bank's
// name. Below it sits the bank tab widget.
void TF_Titulo_Pagar_Detalhe_Modalidade::monta() {
    db::Query* ds = m_titulo.Q_Titulo_Modalidade;
    B_AtualizaCadForn = framework::BotaoBarra(ToolBar1, "B_AtualizaCadForn", tr("&Atualizar Fornecedor"),
                                              tr("Atualizar dados de conta corrente no cadastro do fornecedor"));
    B_Leitor = framework::BotaoBarra(ToolBar1, "B_Leitor", tr("&Leitor"),
                                     tr("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"));

    auto* cabecalho = new QWidget(this);
    cabecalho->setObjectName(QStringLiteral("Panel1"));
    auto* lc = new QHBoxLayout(cabecalho);
    lc->addWidget(new QLabel(tr("Banco"), cabecalho));
    DBEdit2 = new widgets::DBEdit(ds, QStringLiteral("CODIGO_BANCO_MODALIDADE"), cabecalho);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    lc->addWidget(DBEdit2);
    SpeedButton6 = new QToolButton(cabecalho);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    SpeedButton6->setText(QStringLiteral("..."));
    SpeedButton6->setToolTip(tr("Pesquisa Banco"));
    lc->addWidget(SpeedButton6);
    SpeedButton7 = new QToolButton(cabecalho);
    SpeedButton7->setObjectName(QStringLiteral("SpeedButton7"));
    SpeedButton7->setText(QStringLiteral("+"));
    SpeedButton7->setToolTip(tr("Cadastrar Bancos"));
    lc->addWidget(SpeedButton7);
    DBText2 = new QLabel(cabecalho);
    DBText2->setObjectName(QStringLiteral("DBText2"));
    lc->addWidget(DBText2, 1);
    // DBText2 follows the modality bank's name as the row shows it.
    const auto mostraBanco = [this, ds] {
        // The dataset may be closed or lack the column. Either way the label is emptied rather
        // than failing.
        const db::Field* f = ds->active() ? ds->findField(QStringLiteral("BANCO_MODALIDADE")) : nullptr;
        DBText2->setText(f ? f->asString() : QString());
    };
    connect(ds, &db::DataSet::dataEvent, DBText2, mostraBanco);
    Corpo()->addWidget(cabecalho);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    Corpo()->addWidget(PageControl1, 1);
    montaAbas();
    // Connected only after montaAbas. Adding the first tab emits currentChanged, and
    // PageControl1Change would otherwise run while the tabs are half built.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { guard([this] { PageControl1Change(); }); });
    FirstTabField = DBEdit2;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::montaAbas() {
    db::Query* ds = m_titulo.Q_Titulo_Modalidade;
    // Translates the texts marked with QT_TRANSLATE_NOOP, under the same context as the markers.
    const auto tr_ = [](const char* t) { return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Modalidade", t); };
    // Creates a DBEdit bound to a column and adds it to the parent's layout, so the parent must
    // already have a layout.
    const auto edit = [ds](QWidget* pai, const QString& nome, const char* campo) {
        auto* e = new widgets::DBEdit(ds, QString::fromLatin1(campo), pai);
        e->setObjectName(nome);
        pai->layout()->addWidget(e);
        return e;
    };
    for (const AbaBanco& a : abasBanco()) {
        auto* aba = new QWidget(PageControl1);
        aba->setObjectName(QString::fromLatin1(a.nome));
        new QVBoxLayout(aba);
        PageControl1->addTab(aba, tr_(a.titulo));
        // Top tabs and inner pages share m_paginas, so their names must be unique across both. A
        // repeated name would replace the earlier entry.
        m_paginas.insert(aba->objectName(), aba);
        const QString s = QString::fromLatin1(a.sufixo);

        // The favoured party and the creditor's account.
        auto* fav = new QWidget(aba);
        fav->setObjectName(QStringLiteral("pnlFavorecido") + s);
        new QHBoxLayout(fav);
        aba->layout()->addWidget(fav);
        edit(fav, QStringLiteral("dbRazaoFav") + s, "RAZAO_SOCIAL_FAVORECIDO");
        edit(fav, QStringLiteral("dbCnpjCpfFav") + s, "CNPJ_CPF_FAVORECIDO");
        edit(fav, QStringLiteral("dbeCodBancoForn") + s, "CODIGO_BANCO_FORNECEDOR");
        edit(fav, QStringLiteral("dbAgForn") + s, "CODIGO_AGENCIA_FORNECEDOR");
        edit(fav, QStringLiteral("dbDigAgForn") + s, "DIGITO_AGENCIA_FORNECEDOR");
        edit(fav, QStringLiteral("dbCcForn") + s, "CONTA_CORRENTE_FORNECEDOR");
        edit(fav, QStringLiteral("dbDigCcForn") + s, "DIGITO_CONTA_FORNECEDOR");

        // The modality and the amount.
        auto* mod = new QWidget(aba);
        mod->setObjectName(QStringLiteral("pnlModalidade") + s);
        new QHBoxLayout(mod);
        aba->layout()->addWidget(mod);
        if (a.sufixo == std::string_view("PagFor") || a.sufixo == std::string_view("HSBC")) {
            auto* lista = new widgets::DBComboBox(ds, QStringLiteral("DESCRICAO_MODALIDADE"), mod);
            lista->setObjectName(a.sufixo == std::string_view("PagFor") ? QStringLiteral("DBComboBox1")
                                                                          : QStringLiteral("DBComboBox2"));
            lista->installEventFilter(new EngoleTeclas(lista));
            mod->layout()->addWidget(lista);
            (a.sufixo == std::string_view("PagFor") ? DBComboBox1 : DBComboBox2) = lista;
        }
        auto* valor = new widgets::DBNumEdit(ds, QStringLiteral("VALOR"), mod);
        // Only PagFor keeps the name DBEdit1 and its member. Other tabs get "edValor" plus the
        // suffix.
        valor->setObjectName(a.sufixo == std::string_view("PagFor") ? QStringLiteral("DBEdit1")
                                                                      : QStringLiteral("edValor") + s);
        mod->layout()->addWidget(valor);
        if (a.sufixo == std::string_view("PagFor")) DBEdit1 = valor;

        auto* paginas = new QTabWidget(aba);
        paginas->setObjectName(QString::fromLatin1(a.paginas));
        aba->layout()->addWidget(paginas);
        for (const PaginaBanco& p : a.folhas) {
            auto* w = new QWidget(paginas);
            w->setObjectName(QString::fromLatin1(p.nome));
            new QVBoxLayout(w);
            paginas->addTab(w, tr_(p.titulo));
            m_paginas.insert(w->objectName(), w);
        }
    }
    // The Itaú payer and drawer panel. FormShow hides it on every opening.
    if (QWidget* itau = pagina(QStringLiteral("TabItau"))) {
        pnlPagadorItau = new QWidget(itau);
        pnlPagadorItau->setObjectName(QStringLiteral("pnlPagadorItau"));
        new QHBoxLayout(pnlPagadorItau);
        itau->layout()->addWidget(pnlPagadorItau);
        edit(pnlPagadorItau, QStringLiteral("dbRazaoPagadorItau"), "RAZAO_SOCIAL_PAGADOR");
        edit(pnlPagadorItau, QStringLiteral("dbCnpjCpfPagadorItau"), "CNPJ_CPF_PAGADOR");
        edit(pnlPagadorItau, QStringLiteral("dbRazaoSacadorItau"), "RAZAO_SOCIAL_SACADOR");
        edit(pnlPagadorItau, QStringLiteral("dbCnpjCpfSacadorItau"), "CNPJ_CPF_SACADOR");
    }

    // The creditor-bank search buttons and the PagFor credit page's creditor bank.
    for (const auto& [nome, onde] : kBuscasBancoCredor) {
        // Some entries name a top tab (TabBrasil) rather than a page. pagina() finds both kinds.
        QWidget* p = pagina(QString::fromLatin1(onde));
        auto* b = new QToolButton(p);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QStringLiteral("..."));
        b->setToolTip(tr("Pesquisa Banco"));
        p->layout()->addWidget(b);
    }
    // FormShow runs DBEdit19Exit when this edit has text and the modality is neither "45" nor
    // "47".
    DBEdit19 = edit(pagina(QStringLiteral("TabSheet_cc")), QStringLiteral("DBEdit19"), "CODIGO_BANCO_FORNECEDOR");

    // Bank slips: due and payment dates, the PagFor balance check time.
    edit(pagina(QStringLiteral("TabSheet_terceiro")), QStringLiteral("dbHoraConsultaSaldo"), "HORA_CONSULTA_SALDO");
    // Each of these four slip pages gets its own due-date and payment-date edits, named with the
    // page suffix.
    for (const char* p : {"TabSheet_terceiro", "TabDupBancariaBB", "TabDupBancariaItau", "TabDupBancariaBradesco"}) {
        QWidget* w = pagina(QString::fromLatin1(p));
        auto* v = new widgets::DBDateEdit(ds, QStringLiteral("DATA_VENCIMENTO_BOLETO"), w);
        v->setObjectName(QStringLiteral("dbVencimento_") + QString::fromLatin1(p));
        w->layout()->addWidget(v);
        auto* g = new widgets::DBDateEdit(ds, QStringLiteral("DATA_PAGAMENTO_BOLETO"), w);
        g->setObjectName(QStringLiteral("dbPagamento_") + QString::fromLatin1(p));
        w->layout()->addWidget(g);
    }
    // The Banrisul PIX panel and its key.
    if (QWidget* b = pagina(QStringLiteral("tabBanrisulContaCorrente"))) {
        // Built before the vocabulary groups, because the two Banrisul PIX groups are placed
        // inside this panel.
        auto* pix = new QWidget(b);
        pix->setObjectName(QStringLiteral("pnlBanrisulPix"));
        new QVBoxLayout(pix);
        b->layout()->addWidget(pix);
        edit(pix, QStringLiteral("edt_Banrisul_chave_pix"), "CHAVE_PIX");
    }

    // The radio groups of the code vocabularies.
    for (const Vocabulario& v : Vocabularios()) {
        QWidget* p = pagina(QString::fromLatin1(v.pagina));
        // Putting these groups in the panel lets rgpBanrisulCamaraCompensacaoClick enable or
        // disable them together with it.
        if (QString::fromLatin1(v.grupo) == u"ckb_Banrisul_tipo_chave_pix" ||
            QString::fromLatin1(v.grupo) == u"ckb_Banrisul_tipo_conta_pix")
            p = findChild<QWidget*>(QStringLiteral("pnlBanrisulPix"));
        auto* g = new DBRadioGroup(LegendaVocabulario(v.titulo), ds, QString::fromLatin1(v.coluna), p);
        g->setObjectName(QString::fromLatin1(v.grupo));
        QStringList legendas;
        QVariantList valores;
        for (const ItemVocabulario& i : v.itens) {
            legendas << LegendaVocabulario(i.legenda);
            // Example: an item value "2" becomes the integer 2 when the vocabulary is numeric, and
            // stays the string "2" otherwise.
            valores << (v.numero ? QVariant(QString::fromLatin1(i.valor).toInt()) : QVariant(QString::fromLatin1(i.valor)));
        }
        g->setItems(legendas, valores);
        p->layout()->addWidget(g);
    }
    // Records each handler in m_cliques so posicionaGrupo can replay it. Setting an item from code
    // emits no clicked signal.
    const auto clique = [this](DBRadioGroup* g, std::function<void()> h) {
        m_cliques.insert(g, h);
        for (int i = 0; i < g->count(); ++i)
            connect(g->button(i), &QRadioButton::clicked, this, [h] { guard(h); });
    };
    // Only widgets with a FieldLink get an exit handler; others are left without one.
    const auto saida = [](QWidget* w, std::function<void()> h) {
        if (auto* l = widgets::FieldLink::of(w)) l->onExit = [h](QWidget*) { h(); };
    };
    // These groups come from the vocabulary loop above, so these lines must follow it.
    clique(grupo(QStringLiteral("AdrockRadioGroup2")), [this] { AdrockRadioGroup2Click(); });
    saida(grupo(QStringLiteral("AdrockRadioGroup2")), [this] { AdrockRadioGroup2Exit(); });
    saida(grupo(QStringLiteral("AdrockRadioGroup3")), [this] { AdrockRadioGroup3Exit(); });
    saida(grupo(QStringLiteral("AdrockDBRadioGroup6")), [this] { AdrockDBRadioGroup6Exit(); });
    saida(grupo(QStringLiteral("cxDBRadioGroup10")), [this] { cxDBRadioGroup10Exit(); });
    clique(grupo(QStringLiteral("rgpBanrisulCamaraCompensacao")), [this] { rgpBanrisulCamaraCompensacaoClick(); });

    // The layout groups: "Código de Barra" or "Linha Digitável", not bound to the row.
    const QStringList itensLayout{tr("Código de Barra"), tr("Linha Digitável")};
    montaEntradasCodigoBarra();
    const auto grupoLayout = [&](const GrupoLayout& l) {
        QWidget* p = pagina(QString::fromLatin1(l.pagina));
        // Built with no dataset, so the choice lives only in the widget and never reaches the row.
        // FormShow puts the groups listed in GruposLayoutReiniciados back to item 0.
        auto* g = new DBRadioGroup(tr("Tipo"), nullptr, QString(), p);
        g->setObjectName(QString::fromLatin1(l.grupo));
        g->setItems(itensLayout);
        g->setItemIndex(0);
        p->layout()->addWidget(g);
        return g;
    };
    for (const GrupoLayout& l : kLayoutsLiquidacao) {
        DBRadioGroup* g = grupoLayout(l);
        if (l.rotulo) {
            QWidget* p = g->parentWidget();
            // The label starts with the caption of item 0, which matches the group's starting
            // choice.
            auto* r = new QLabel(itensLayout.first(), p);
            r->setObjectName(QString::fromLatin1(l.rotulo));
            p->layout()->addWidget(r);
            clique(g, [this, g] { rgTipoLayoutClick(g); });
        } else {
            clique(g, [this] { rg_Linha_BarraClick(); });
        }
    }
    for (const GrupoLayout& l : kLayoutsTributo) {
        DBRadioGroup* g = grupoLayout(l);
        clique(g, [this, g] { rgTipoLayoutTributoClick(g); });
    }
    montaContasTributo();
    // montaPix must come after the vocabulary groups, because it looks up the PIX type groups by
    // name.
    montaPix();
    montaLeitor();
    for (const auto& [nome, onde] : kCaixasFgts) {
        QWidget* p = pagina(QString::fromLatin1(onde));
        auto* c = new widgets::DBCheckBox(tr("Pagamento de FGTS"), ds, QStringLiteral("PAGAMENTO_FGTS"), p);
        c->setObjectName(QString::fromLatin1(nome));
        p->layout()->addWidget(c);
        // The box state is passed in, because the pages hold five different boxes sharing one
        // handler.
        connect(c, &QCheckBox::clicked, this, [this, c] { guard([this, c] { PagamentoFGTSChange(c); }); });
    }
    for (const char* t : {"TabBrasil", "TabReal", "TabCreditoCCBB", "TabCreditoCCReal", "TabCreditoCCUnb",
                          "TabCreditoCCItau", "TabCreditoCCSantander", "TabCreditoCCBradesco"}) {
        QWidget* w = pagina(QString::fromLatin1(t));
        // A tab page sits in the QTabWidget's internal stacked widget, so its tab widget is its
        // grandparent.
        auto* abas = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
        if (!abas) continue;
        // Runs only when this particular page becomes current. TabBrasil and TabReal have their
        // own handlers; every credit page shares TabCreditoCCBBShow.
        connect(abas, &QTabWidget::currentChanged, this, [this, abas, w](int i) {
            if (abas->widget(i) != w) return;
            guard([this, w] {
                if (w->objectName() == u"TabBrasil") TabBrasilShow();
                else if (w->objectName() == u"TabReal") TabRealShow();
                else TabCreditoCCBBShow();
            });
        });
    }
}

QWidget* TF_Titulo_Pagar_Detalhe_Modalidade::pagina(const QString& nome) const {
    // Returns null for a name that was never registered.
    return m_paginas.value(nome);
}

DBRadioGroup* TF_Titulo_Pagar_Detalhe_Modalidade::grupo(const QString& nome) const {
    // Searches all descendants and returns the first group with that name, or null.
    return findChild<DBRadioGroup*>(nome);
}

// The 13 layout groups FormShow puts back on "Código de Barra" at each opening.
const QStringList& TF_Titulo_Pagar_Detalhe_Modalidade::GruposLayoutReiniciados() {
    static const QStringList g{QStringLiteral("rg_Linha_Barra"),
                               QStringLiteral("rgTipoLayoutHSBC"),
                               QStringLiteral("rgTipoLayoutBB"),
                               QStringLiteral("rgTipoLayoutReal"),
                               QStringLiteral("rgTipoLayoutUnb"),
                               QStringLiteral("rgTipoLayoutCtb"),
                               QStringLiteral("rgTipoLayoutItau"),
                               QStringLiteral("rgTipoLayoutSantander"),
                               QStringLiteral("rgTipoLayoutBradesco"),
                               QStringLiteral("RdGTipoLayoutSicoob"),
                               QStringLiteral("RdGTipoLayoutTributosSicoob"),
                               QStringLiteral("rgTipoLayoutSantanderCtaTriComCodigoBarra"),
                               QStringLiteral("rgTipoLayoutBradescoCtaTriComCodigoBarra")};
    return g;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::posicionaGrupo(DBRadioGroup* g, int item) {
    // Nothing happens for a null group or one already on the item. Otherwise its recorded click
    // handler runs. Example: rgTipoLayoutBB on 1 is moved to 0, then rgTipoLayoutClick relabels
    // lblCodBarBB and rebuilds the slip grid.
    if (!g || g->itemIndex() == item) return;
    g->setItemIndex(item);
    if (const auto h = m_cliques.value(g)) h();
}

// --- The title ---------------------------------------------------------------------------------------

db::DataSet& TF_Titulo_Pagar_Detalhe_Modalidade::tituloLinha() const {
    // The title's own row, as opposed to this instruction's row.
    return *m_titulo.MainTable;
}

QVariant TF_Titulo_Pagar_Detalhe_Modalidade::campoTitulo(const char* nome) const {
    const db::Field* f = tituloLinha().findField(QString::fromLatin1(nome));
    // An absent column gives an invalid QVariant, not an error.
    return f ? f->value() : QVariant();
}

QString TF_Titulo_Pagar_Detalhe_Modalidade::modalidade() const {
    // Compared as text by its callers: "45" and "47".
    return MainTable->fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::inserindo() const {
    return MainTable->state() == db::DataSet::State::Insert;
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::modoDevolucao() const {
    return m_titulo.navegador().utiliza_devolucao == 1;
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::somenteLeitura() const {
    // A closed entry invoice always reads only. Otherwise an existing row reads only under
    // NO_Update, while a new row stays editable.
    return m_titulo.v_nota_entrada_fechado || (!inserindo() && NO_Update);
}

// --- Lifecycle ----------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate() {
    // The statements are made once, guarded by Q_EmpresaLocal being null, and parented to the
    // form. OnLock is what the save runs under the title's lock.
    TF_DetailGrid2::FormCreate();
    SQL_TipoDocUnb = sql::TipoDocUnb();
    SQL_FilialCitiBank = sql::FilialCitiBank();
    const auto consulta = [this](const char* nome, const char* texto) {
        auto* q = new db::Query(QStringLiteral("Data_Base"), this);
        q->setObjectName(QString::fromLatin1(nome));
        q->setSQL(QString::fromUtf8(texto));
        return q;
    };
    if (!Q_EmpresaLocal) {
        Q_EmpresaLocal = consulta("Q_EmpresaLocal", sql::Q_EmpresaLocal);
        Q_ParametroPerifericos = consulta("Q_ParametroPerifericos", sql::Q_ParametroPerifericos);
        Q_ModalidadePagFor = consulta("Q_ModalidadePagFor", sql::Q_ModalidadePagFor);
        Q_FinalidadeDocPagto = consulta("Q_FinalidadeDocPagto", sql::Q_FinalidadeDocPagto);
        Q_CompTipoServicoPagto = consulta("Q_CompTipoServicoPagto", sql::Q_CompTipoServicoPagto);
        Q_FinalidadeTedPagto = consulta("Q_FinalidadeTedPagto", sql::Q_FinalidadeTedPagto);
    }
    OnLock = [this] { travaTitulo(); };
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow() {
    db::Query& q = *MainTable;
    const bool olha = somenteLeitura();
    // 1
    FirstTabField = DBEdit2;
    // 2
    B_Novo->setEnabled(!modoDevolucao());
    // 3
    if (!inserindo()) leiaute_pagfor = q.fieldByName(QStringLiteral("LEIAUTE_PAGFOR")).asString();
    // 4
    pnlPagadorItau->setVisible(false);
    // 5
    MostraTabBanco();
    // 6
    TF_DetailGrid2::FormShow();
    // 7
    FechaGridCampoBoleto();
    // 8
    const QString mod = modalidade();
    // Reruns the creditor-bank exit for a writable instruction that is not PIX and already has a
    // bank code.
    if (!olha && mod != u"45" && mod != u"47" && !DBEdit19->text().isEmpty()) DBEdit19Exit();
    // 9
    for (const auto& [nome, onde] : kEditsCodigoBarra) {
        Q_UNUSED(onde);
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome))) e->clear();
    }
    // Goes through posicionaGrupo, so each group's handler runs for the reset choice.
    for (const QString& g : GruposLayoutReiniciados())
        posicionaGrupo(grupo(g), 0);
    // 10
    if (PageControl1->isTabVisible(PageControl1->indexOf(pagina(QStringLiteral("TabBradesco")))) &&
        leiaute_pagfor != u"CNAB 240")
        RegrasPaginasPagFor();
    else if (PageControl1->isTabVisible(PageControl1->indexOf(pagina(QStringLiteral("TabHSBC")))))
        RegrasPaginasHSBC();
    // 11
    if (auto* abas = qobject_cast<QTabWidget*>(findChild<QTabWidget*>(QStringLiteral("pgFormaLancBradesco"))))
        abas->setTabVisible(abas->indexOf(pagina(QStringLiteral("TabPix"))), false);
    AplicaModalidadeBancoBrasil();
    ConfiguraTelaModalidade();
    // 12, 13: an opening that only looks writes nothing into the row.
    if (!olha) {
        if (inserindo()) preencheContaFornecedor();
        // Modality "45" always drops the creditor account. "47" drops it only for an existing row.
        if (mod == u"45" || (mod == u"47" && !inserindo())) limpaContaCredora();
    }
    // 14
    const QVariant favorecido = campoTitulo("CODIGO_FAVORECIDO");
    // Example: "0", an empty string or null counts as no favoured party, which leaves
    // B_AtualizaCadForn enabled.
    const bool temFavorecido = !favorecido.isNull() && favorecido.toString() != u"0" && !favorecido.toString().isEmpty();
    B_AtualizaCadForn->setEnabled(!temFavorecido);
    // 15
    ConfiguraLeitorCodBar();
    // 16: a closed invoice, or a login that may only read, locks every control of the instruction.
    if (olha) {
        core::HabilitaComponentes(PageControl1, false);
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit2, SpeedButton6, SpeedButton7, B_Novo, B_Grava,
                                                          B_AtualizaCadForn, B_Leitor})
            w->setEnabled(false);
        for (QAction* a : {Novo1, Grava1})
            a->setEnabled(false);
    }
    // 17
    if (temFavorecido && favorecido.toLongLong() > 0) travaFavorecido();
    // 18
    NovoCodBanco = q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).value();
}

// Fills only columns that are null or empty. Each one is looked up in the supplier's row by the
// title's supplier code. Example: an empty conta_corrente_fornecedor takes the supplier's
// conta_corrente_fornecedor, while a filled one is left as it is.
void TF_Titulo_Pagar_Detalhe_Modalidade::preencheContaFornecedor() {
    db::Query& q = *MainTable;
    const QVariant fornecedor = campoTitulo("CODIGO_FORNECEDOR");
    static const char* const pares[][2] = {{"codigo_banco_fornecedor", "codigo_banco"},
                                           {"conta_corrente_fornecedor", "conta_corrente_fornecedor"},
                                           {"digito_conta_fornecedor", "digito_conta_corrente"},
                                           {"codigo_agencia_fornecedor", "codigo_agencia"},
                                           {"digito_agencia_fornecedor", "digito_agencia"}};
    for (const auto& [coluna, origem] : pares) {
        db::Field& f = q.fieldByName(QString::fromLatin1(coluna));
        if (!f.isNull() && !f.asString().isEmpty()) continue;
        // No supplier row or an empty column leaves the instruction's own empty; any other failure
        // (a lost session) reaches the clerk.
        const QVariant v = core::BuscaCampo(QStringLiteral("BREXA_MAT.Fornecedor"), QString::fromLatin1(origem),
                                            QStringLiteral("Codigo_Fornecedor"), QString(), fornecedor);
        if (v.isNull()) continue;
        // Text columns are set through setAsString. Every other column takes the looked-up value
        // as it is.
        if (f.dataType() == db::FieldType::String || f.dataType() == db::FieldType::FixedChar)
            f.setAsString(v.toString());
        else
            f.setValue(v);
    }
}

// Clears the creditor's bank account. Modality "45" also drops the QR code; any other modality
// drops the key type and the key.
void TF_Titulo_Pagar_Detalhe_Modalidade::limpaContaCredora() {
    db::Query& q = *MainTable;
    for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                          "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
        q.fieldByName(QString::fromLatin1(c)).clear();
    if (modalidade() == u"45") {
        q.fieldByName(QStringLiteral("PIX_QRCODE")).clear();
    } else {
        q.fieldByName(QStringLiteral("TIPO_CHAVE")).clear();
        q.fieldByName(QStringLiteral("CHAVE_PIX")).clear();
    }
}

// Disables every creditor-bank search button and makes the favoured-party edits read-only. Every
// read-only DBEdit, whatever made it read-only, gets the button colour as its background. Groups
// bound to TIPO_PESSOA_FAVORECIDO are disabled.
void TF_Titulo_Pagar_Detalhe_Modalidade::travaFavorecido() {
    for (const auto& [nome, onde] : kBuscasBancoCredor) {
        Q_UNUSED(onde);
        if (auto* b = findChild<QToolButton*>(QString::fromLatin1(nome))) b->setEnabled(false);
    }
    const QColor face = QApplication::palette().color(QPalette::Button);
    const QList<widgets::DBEdit*> edits = findChildren<widgets::DBEdit*>();
    for (auto it = edits.rbegin(); it != edits.rend(); ++it) {
        widgets::DBEdit* e = *it;
        const QString campo = e->link()->fieldName().toUpper();
        for (const char* c : kCamposFavorecido)
            if (campo == QLatin1String(c)) e->setReadOnly(true);
        if (e->isReadOnly()) {
            QPalette p = e->palette();
            p.setColor(QPalette::Base, face);
            e->setPalette(p);
        }
    }
    for (DBRadioGroup* g : findChildren<DBRadioGroup*>())
        if (g->link() && g->link()->fieldName().compare(u"TIPO_PESSOA_FAVORECIDO", Qt::CaseInsensitive) == 0)
            g->setEnabled(false);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormClose(bool& fechar) {
    // An opening that only looks asks nothing: whatever the row holds is dropped on return.
    if (MainTable && somenteLeitura()) return;
    TF_DetailGrid2::FormClose(fechar);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava() {
    // A closed invoice ends the save silently.
    if (m_titulo.v_nota_entrada_fechado) throw Abort();
    db::Query& q = *MainTable;
    // Example for bank "41": compensation choice 2 with a modality other than "45" is refused.
    // With "45", a missing key type is refused, and a type below 4 also needs a non-blank key.
    // Type 4 with an empty key passes.
    if (q.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asString() == u"41") {
        // The whole code is compared: "4" or "5" is no PIX transfer.
        const bool pix = modalidade() == u"45";
        const auto recusa = [](const QString& texto) {
            MessageBox(texto, QStringLiteral(".:: Opção Não Disponível ::."), MB_ICONINFORMATION);
            throw Abort();
        };
        if (grupo(QStringLiteral("rgpBanrisulCamaraCompensacao"))->itemIndex() == 2 && !pix)
            recusa(tr("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""));
        if (pix) {
            const int tipo = grupo(QStringLiteral("ckb_Banrisul_tipo_chave_pix"))->itemIndex();
            if (tipo < 0)
                recusa(tr("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
                          "\"Tipo PIX\" prenchido! Por favor verifique"));
            if (tipo < 4 && findChild<QLineEdit*>(QStringLiteral("edt_Banrisul_chave_pix"))->text().trimmed().isEmpty())
                recusa(tr("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
                          "\"CHAVE PIX\" prenchido! Por favor verifique"));
        }
    }
    TF_DetailGrid2::Grava();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick() {
    // A PIX modality checks its key before either save path runs.
    if (modalidade() == u"45") DBM_chave_pixExit();
    if (!modoDevolucao()) {
        TF_DetailGrid2::B_GravaClick();
        return;
    }
    if (m_titulo.v_nota_entrada_fechado) throw Abort();
    // Refund mode: the form saves by itself, in the caller's transaction when one is open, else in
    // its own; the cache is cleared after, so a second save sends nothing again.
    DBM_chave_pixExit();
    ExecutaOnExit();
    framework::GravaRegistro(*MainTable, {}, [this] { Altera(); }, OnLock);
    close();
}

// The lock is always taken. An existing row whose VALOR is unchanged returns without checking the
// sum. Otherwise the other live instructions plus this value are compared with the title. Example:
// title 1,000.00, others 700.00, this 350.00 gives 1,050.00, so a warning appears and Abort is
// thrown.
void TF_Titulo_Pagar_Detalhe_Modalidade::travaTitulo() {
    db::Query& q = *MainTable;
    const QVariant titulo = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value();
    db::Query trava(QStringLiteral("Data_Base"));
    trava.setSQL(QString::fromUtf8(sql::Q_TravaTitulo));
    trava.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(titulo);
    trava.open();
    const db::Field& valor = q.fieldByName(QStringLiteral("VALOR"));
    // Another clerk's instruction saved meanwhile counts: the total is read under the title's lock.
    if (!inserindo() && q.updateStatus() != db::UpdateKind::Insert &&
        db::decimalOf(valor.oldValue()) == db::decimalOf(valor.value()))
        return;
    db::Query saldo(QStringLiteral("Data_Base"));
    saldo.setSQL(QString::fromUtf8(sql::Q_SaldoTitulo));
    saldo.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(titulo);
    // The instruction's id lets the statement leave this instruction out of VALOR_OUTRAS.
    saldo.paramByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"))
        .setValue(q.fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).value());
    saldo.open();
    const db::Decimal total = saldo.fieldByName(QStringLiteral("VALOR_OUTRAS")).asDecimal() + valor.asDecimal();
    const db::Decimal doTitulo = saldo.fieldByName(QStringLiteral("VALOR_TITULO")).asDecimal();
    if (total > doTitulo) {
        MessageDlg(tr("A soma das modalidades de pagamento (%1) ultrapassa o valor do título (%2).")
                       .arg(db::formatDecimal(QStringLiteral("###,###,##0.00"), total),
                            db::formatDecimal(QStringLiteral("###,###,##0.00"), doTitulo)),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
        throw Abort();
    }
}

// --- Handlers ----------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Click() {
    // Item 1 shows AdrockRadioGroup4 and hides group 3. Any other choice, none included, does the
    // reverse.
    const bool mesma = grupo(QStringLiteral("AdrockRadioGroup2"))->itemIndex() == 1;
    grupo(QStringLiteral("AdrockRadioGroup3"))->setVisible(!mesma);
    grupo(QStringLiteral("AdrockRadioGroup4"))->setVisible(mesma);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Exit() {
    db::Field& f = MainTable->fieldByName(QStringLiteral("FINALIDADE_DOC"));
    // Only an empty FINALIDADE_DOC gets the default 1. Focus then moves to whichever follow-up
    // group is visible.
    if (!f.isNull()) return;
    f.setValue(1);
    DBRadioGroup* g3 = grupo(QStringLiteral("AdrockRadioGroup3"));
    (g3->isVisible() ? g3 : grupo(QStringLiteral("AdrockRadioGroup4")))->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup3Exit() {
    db::Field& f = MainTable->fieldByName(QStringLiteral("TIPO_CONTA"));
    // Example: null, "1" or "2" becomes "01" and focus moves on. "01" or any other value is kept.
    if (!f.isNull() && f.asString() != u"1" && f.asString() != u"2") return;
    f.setAsString(QStringLiteral("01"));
    grupo(QStringLiteral("AdrockDBRadioGroup1"))->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBRadioGroup6Exit() {
    db::Field& f = MainTable->fieldByName(QStringLiteral("FINALIDADE_DOC"));
    // An empty FINALIDADE_DOC defaults to 20 on leaving this group.
    if (f.isNull()) f.setValue(20);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRadioGroup10Exit() {
    DBRadioGroup* g = grupo(QStringLiteral("cxDBRadioGroup18"));
    // Acts only when the follow-up group is visible. It then defaults TIPO_DOCUMENTO to "01" if
    // empty and focuses that group.
    if (!g->isVisible()) return;
    db::Field& f = MainTable->fieldByName(QStringLiteral("TIPO_DOCUMENTO"));
    if (f.isNull()) f.setAsString(QStringLiteral("01"));
    g->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rgpBanrisulCamaraCompensacaoClick() {
    DBRadioGroup* g = grupo(QStringLiteral("rgpBanrisulCamaraCompensacao"));
    // A disabled group changes nothing.
    if (!g->isEnabled()) return;
    const bool pix = g->itemIndex() == 2;
    findChild<QWidget*>(QStringLiteral("pnlBanrisulPix"))->setEnabled(pix);
    for (const char* c : {"ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"})
        grupo(QString::fromLatin1(c))->setEnabled(pix);
    findChild<QLineEdit*>(QStringLiteral("edt_Banrisul_chave_pix"))->setEnabled(pix);
    db::Query& q = *MainTable;
    const bool editando = q.state() == db::DataSet::State::Edit || q.state() == db::DataSet::State::Insert;
    // Outside modality "45", a row being edited loses its key and key type on every click.
    if (modalidade() != u"45" && editando) {
        q.fieldByName(QStringLiteral("CHAVE_PIX")).clear();
        q.fieldByName(QStringLiteral("TIPO_CHAVE")).clear();
    }
    // Runs after the panel was enabled and the key cleared. Choosing PIX outside modality "45"
    // shows a message and throws Abort.
    if (pix && modalidade() != u"45") {
        MessageBox(tr("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""),
                   QStringLiteral(".:: Opção Não Disponível ::."), MB_ICONINFORMATION);
        throw Abort();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rgTipoLayoutClick(DBRadioGroup* g) {
    // Only groups with a label are relabelled. The label shows the chosen item's caption, or
    // nothing when no item is chosen.
    for (const GrupoLayout& l : kLayoutsLiquidacao)
        if (l.rotulo && g->objectName() == QLatin1String(l.grupo))
            if (auto* r = findChild<QLabel*>(QString::fromLatin1(l.rotulo)))
                r->setText(g->itemIndex() >= 0 ? g->button(g->itemIndex())->text() : QString());
    MontaGridCampoBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rgTipoLayoutTributoClick(DBRadioGroup* g) {
    // Item 1 selects entry mode "L". Any other index, -1 included, selects "B".
    SetaModoEntradaContaTributo(g->itemIndex() == 1 ? QStringLiteral("L") : QStringLiteral("B"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PagamentoFGTSChange(widgets::DBCheckBox* caixa) {
    db::Query& q = *MainTable;
    // Acts only while the row is being edited or inserted.
    if (q.state() != db::DataSet::State::Edit && q.state() != db::DataSet::State::Insert) return;
    // Only a new row with the box ticked gets TIPO_CONTRIBUINTE 2.
    if (q.state() == db::DataSet::State::Insert && caixa->isChecked())
        q.fieldByName(QStringLiteral("TIPO_CONTRIBUINTE")).setValue(2);
    ConfiguraTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PageControl1Change() {
    ConfiguraTelaModalidade();
}

namespace {
// Regular font style again on a group a presentation rule emphasised.
void fonteNormal(QWidget* w) {
    // Clears bold, italic and underline, keeping the rest of the font.
    QFont f = w->font();
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    w->setFont(f);
}
} // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::TabBrasilShow() {
    fonteNormal(grupo(QStringLiteral("rgTipoPessoaBB")));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TabRealShow() {
    fonteNormal(grupo(QStringLiteral("rgTipoPessoaReal")));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TabCreditoCCBBShow() {
    fonteNormal(grupo(QStringLiteral("rgCamaraCompensacaoReal")));
    fonteNormal(grupo(QStringLiteral("rgTipoServicoReal")));
}

// --- The title editor's hooks ------------------------------------------------------------------------

namespace {

// Every operation uses the title's single editor. Mostra points it at the title's instruction
// dataset and runs it modally.
void AbreModalidade(payables::TF_Titulo_Pagar_Detalhe& titulo, payables::GanchosTituloPagar::OperacaoModalidade op) {
    using Op = payables::GanchosTituloPagar::OperacaoModalidade;
    TF_Titulo_Pagar_Detalhe_Modalidade& f = TF_Titulo_Pagar_Detalhe_Modalidade::de(titulo);
    db::Query& q = *titulo.Q_Titulo_Modalidade;
    switch (op) {
    case Op::Novo:
        f.NovoRegistro(q);
        break;
    case Op::Altera:
        f.AlteraRegistro(q);
        break;
    case Op::Exclui:
        f.ExcluiRegistro(q);
        break;
    case Op::Mostra:
        f.MainTable = &q;
        f.exec();
        break;
    }
}

// Runs during static initialization of this file and fills the title editor's hooks. Each hook
// goes through de(), so its first use builds the editor.
const bool g_modalidadeRegistrada = [] {
    auto& g = payables::ganchosTituloPagar();
    g.abreModalidade = &AbreModalidade;
    g.setaValorCampoBoleto = [](payables::TF_Titulo_Pagar_Detalhe& t, bool gravando) {
        TF_Titulo_Pagar_Detalhe_Modalidade::de(t).SetaValorCampoBoleto(gravando);
    };
    g.leiautePagforModalidade = [](payables::TF_Titulo_Pagar_Detalhe& t) {
        return TF_Titulo_Pagar_Detalhe_Modalidade::de(t).leiaute_pagfor;
    };
    g.focaModalidade = [](payables::TF_Titulo_Pagar_Detalhe& t, const char* controle) {
        if (auto* w = TF_Titulo_Pagar_Detalhe_Modalidade::de(t).findChild<QWidget*>(QString::fromLatin1(controle)))
            w->setFocus();
    };
    return true;
}();

} // namespace

} // namespace brexa::banking
