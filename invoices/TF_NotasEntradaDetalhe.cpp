/*
 * Builds and runs the detail form for one incoming invoice, working directly on the browser's
 * query instead of a copy. The header edits, a tabbed body of item, tax, freight, conference and
 * cost-distribution grids, and the panels shown all depend on the invoice's origin, its category
 * flags and the company configuration. AbreNotaEntradaDetalhe builds the form on that query, and
 * Abre installs the form's header check as the query's beforePost until Abre returns. FormShow
 * then reopens every child query with the invoice's sequence number and calls MostraFolders,
 * Valida_UF_Destino and ConfiguraNotaEnergiaEletrica to choose tabs and panels. Secondary screens
 * are looked up at click time in a shared action registry, and a static initializer registers the
 * opener in the browser's screen table.
 */
#include "TF_NotasEntradaDetalhe.h"

#include "GravacaoNota.h"

#include "ItensNotaEntrada.h"
#include "ListasNotaEntrada.h"
#include "ItemEntradaDados.h"
#include "NotaEntradaDetalhe_p.h"
#include "NotasEntradaSql.h"
#include "TelasNotaEntrada.h"

#include "U_BREXA.h"

#include "db/errors.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "pesquisa/TF_PesquisaGlobal.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QValidator>

namespace brexa::invoices {

using detalhe::executaComandoNota;

// A function-local static, so a single registry of screen actions exists for the whole process and
// is built on first use. ligaBotao and FormClose read from it whatever actions other code has
// stored, and they do so at click or close time, not when the form is built.
TelasNotaEntradaDetalhe& telasNotaEntradaDetalhe() {
    static TelasNotaEntradaDetalhe t;
    return t;
}

// The form lives on the stack, so it is destroyed when Abre returns; its destructor then clears
// the session's supply-invoice mark. When the company is blocked, its code edit and search button
// are disabled before Abre runs. Abre may still force consult mode on an empty list.
void AbreNotaEntradaDetalhe(db::Query& notas, bool somenteConsulta, bool empresaBloqueada) {
    TF_NotasEntradaDetalhe form(notas);
    form.DBEdit5->setEnabled(!empresaBloqueada);
    form.b_empresa->setEnabled(!empresaBloqueada);
    form.Abre(somenteConsulta);
}

namespace {

// Typed text in capitals (plates, states, species of volumes).
class MaiusculasNotaValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Upper-cases the text in place and accepts every input: typing "ab-1" leaves "AB-1" in the
    // edit. It never returns Invalid or Intermediate, so it converts case but never rejects
    // anything.
    State validate(QString& texto, int&) const override {
        texto = texto.toUpper();
        return Acceptable;
    }
};

// Lays out the given controls in one borderless row with a stretch at the end, so they stay packed
// to the left. Null entries are skipped, which lets callers pass controls that may not exist.
QWidget* linhaNota(QWidget* pai, std::initializer_list<QWidget*> controles) {
    auto* w = new QWidget(pai);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* c : controles)
        if (c) l->addWidget(c);
    l->addStretch();
    return w;
}

} // namespace

// ===== Construction ================================================================================

db::Query* TF_NotasEntradaDetalhe::consulta(const char* nome, const char* texto) {
    // Each query uses the connection named Data_Base and is parented to the form, so Qt deletes it
    // together with the form. Its object name is the one passed in, and its SQL text is read as
    // UTF-8.
    auto* q = new db::Query(QStringLiteral("Data_Base"), this);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSQL(QString::fromUtf8(texto));
    return q;
}

// m_notas and MainTable point at the caller's query. Every header edit, post and lock done here
// acts on the browser's own dataset and current row.
TF_NotasEntradaDetalhe::TF_NotasEntradaDetalhe(db::Query& notas, QWidget* parent)
    : TF_DetailGrid2(parent), m_notas(&notas) {
    MainTable = m_notas;
    setObjectName(QStringLiteral("F_NotasEntradaDetalhe"));
    setWindowTitle(tr("Detalhes Nota Entrada"));
    // The form corrects invoices that exist; it never creates one (no new-record button or key).
    B_Novo->setVisible(false);
    Novo1->setVisible(false);
    Novo1->setEnabled(false);
    // After a commit or delete the base calls aposGravar with the delete flag. OnLock locks the
    // invoice row identified by the current SEQUENCIAL_NOTA_ENTRADA.
    OnCommit = [this](bool excluindo) { aposGravar(excluindo); };
    OnLock = [this] {
        TravaNotaEntrada(m_notas->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    };

    Q_Item_Entrada = consulta("Q_Item_Entrada", sql::Q_Item_Entrada);
    // Item changes stay in memory until they are applied. The update object gets modify and delete
    // statements and an empty insert text.
    Q_Item_Entrada->setCachedUpdates(true);
    Upd_Item_Entrada = db::UpdateSQL(QString::fromUtf8(sql::Upd_Item_Entrada_Modify), QString(),
                                     QString::fromUtf8(sql::Upd_Item_Entrada_Delete));
    Q_Item_Entrada->setUpdateObject(&Upd_Item_Entrada);
    Q_Ordem_Compra_Entregue = consulta("Q_Ordem_Compra_Entregue", sql::Q_Ordem_Compra_Entregue);
    Q_Titulo_Pagar = consulta("Q_Titulo_Pagar", sql::Q_Titulo_Pagar);
    Q_Vencimentos_Nota = consulta("Q_Vencimentos_Nota", sql::Q_Vencimentos_Nota);
    Q_Frete_Nota = consulta("Q_Frete_Nota", sql::Q_Frete_Nota);
    Q_Grid_Tributacao = consulta("Q_Grid_Tributacao", sql::Q_Grid_Tributacao);
    // The tax lines are also cached, but their update object only has a modify statement set.
    Q_Grid_Tributacao->setCachedUpdates(true);
    UPD_grid_Tributacao.setModifySQL(QString::fromUtf8(sql::UPD_grid_Tributacao_Modify));
    Q_Grid_Tributacao->setUpdateObject(&UPD_grid_Tributacao);
    Q_Outra_Tributacao = consulta("Q_Outra_Tributacao", sql::Q_Outra_Tributacao);
    // The other taxes get modify, insert and delete statements, which matches the add, modify and
    // delete buttons built for that grid in montaListas.
    Q_Outra_Tributacao->setCachedUpdates(true);
    Upd_Outra_Tributacao = db::UpdateSQL(QString::fromUtf8(sql::Upd_Outra_Tributacao_Modify),
                                         QString::fromUtf8(sql::Upd_Outra_Tributacao_Insert),
                                         QString::fromUtf8(sql::Upd_Outra_Tributacao_Delete));
    Q_Outra_Tributacao->setUpdateObject(&Upd_Outra_Tributacao);
    Q_ItemNFe = consulta("Q_ItemNFe", sql::Q_ItemNFe);
    Q_ItemNotaServico = consulta("Q_ItemNotaServico", sql::Q_ItemNotaServico);
    Q_ItemEspecieNota = consulta("Q_ItemEspecieNota", sql::Q_ItemEspecieNota);
    Q_Item_Devolucao = consulta("Q_Item_Devolucao", sql::Q_Item_Devolucao);
    Q_DistribuicaoCusto = consulta("Q_DistribuicaoCusto", sql::Q_DistribuicaoCusto);
    // The cost distribution is cached too. PageControl1Change relies on this: it skips reopening
    // this query while hasPendingChanges reports edits not yet applied.
    Q_DistribuicaoCusto->setCachedUpdates(true);
    Upd_DistribuicaoCusto = db::UpdateSQL(QString::fromUtf8(sql::Upd_DistribuicaoCusto_Modify),
                                          QString::fromUtf8(sql::Upd_DistribuicaoCusto_Insert),
                                          QString::fromUtf8(sql::Upd_DistribuicaoCusto_Delete));
    Q_DistribuicaoCusto->setUpdateObject(&Upd_DistribuicaoCusto);
    Q_Total_Custo = consulta("Q_Total_Custo", sql::Q_Total_Custo);
    Q_Compra = consulta("Q_Compra", sql::Q_Compra);
    Q_Parametros = consulta("Q_Parametros", sql::Q_Parametros);
    Q_UF = consulta("Q_UF", sql::Q_UF);
    // Uses the same SQL as Q_UF but is a separate dataset. Valida_UF_Destino can close it for
    // categories without freight without emptying the origin-state lookup.
    Q_UF_Destino = consulta("Q_UF_Destino", sql::Q_UF);
    Q_ModalidadeFrete = consulta("Q_ModalidadeFrete", sql::Q_ModalidadeFrete);
    qryTipoLigacao = consulta("qryTipoLigacao", sql::qryTipoLigacao);
    qryGrupoTensao = consulta("qryGrupoTensao", sql::qryGrupoTensao);
    Q_ContaContabil = consulta("Q_ContaContabil", sql::Q_ContaContabil);

    auto* topo = new QWidget(this);
    // aplicaSomenteConsulta finds this widget by the name Panel2. If it is renamed, consult mode
    // stops locking the header edits.
    topo->setObjectName(QStringLiteral("Panel2"));
    Corpo()->addWidget(topo);
    montaCabecalho(topo);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // A stretch factor of 1 gives the tabs all the extra vertical space, while the header keeps
    // its natural height.
    Corpo()->addWidget(PageControl1, 1);
    // montaDados runs first so that Dados is tab index 0, which FormShow selects. montaListas must
    // come before ItensNotaEntrada is built, because that object is handed DBGrid3, DBGrid10 and
    // b_modifica_item, which montaListas creates.
    montaDados(PageControl1);
    montaListas();
    ligaCampos();
    // Each tab switch runs PageControl1Change inside guard, as the other UI handlers in this form
    // do.
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this] { guard([this] { PageControl1Change(); }); });
    resize(1000, 680);

    // The goods items keep their own rules and open their own form; an item's save saves this header
    // through Grava, with every header check, inside the item's transaction.
    ItensNota = new ItensNotaEntrada(*m_notas, *Q_Item_Entrada, DBGrid3, DBGrid10, b_modifica_item, this);
    // The goods-item handler shares this form's tax-line query, so the tax lines it edits are the
    // ones shown on the Impostos tab.
    ItensNota->Q_Grid_Tributacao = Q_Grid_Tributacao;
    Listas = new ListasNotaEntrada(*this);
    // An item save writes the header through the locked save path. If that save leaves the header
    // in Browse, it is put back into Edit so the clerk can go on changing the invoice.
    ItensNota->gravaCabecalho = [this] {
        gravaCabecalhoTravado();
        if (m_notas->state() == db::DataSet::State::Browse) m_notas->edit();
    };
    // Runs the header checks that need no lock before the item code takes its lock.
    ItensNota->confereCabecalho = [this] { confereCabecalhoAntesDaTrava(); };
}

// Runs inside guard because a destructor must not let an exception escape.
TF_NotasEntradaDetalhe::~TF_NotasEntradaDetalhe() {
    // The session's supply-invoice mark goes with the form; a session already lost has none.
    guard([this] {
        // Sends 0 for the session's supply mark. A DatabaseError for a lost connection is
        // swallowed, since such a session holds no mark; any other DatabaseError is rethrown into
        // guard.
        try {
            SetarNotaSuprimento(false);
        } catch (const db::DatabaseError& e) {
            if (!e.isConnectionLost()) throw;
        }
    });
}

// Chooses between consult and edit mode and wraps the whole run of the base form with this form's
// header check.
void TF_NotasEntradaDetalhe::Abre(bool somenteConsulta) {
    db::Query& notas = *m_notas;
    // An empty list holds no invoice to correct: putting it into edit would start a blank one.
    if (notas.active() && notas.isEmpty()) somenteConsulta = true;
    m_somenteConsulta = somenteConsulta;
    // The header's checks are the form's while it is open; the browser itself never posts.
    m_beforePostAnterior = notas.beforePost;
    notas.beforePost = [this](db::DataSet&) { Q_Nota_EntradaBeforePost(); };
    // The scope guard restores the handler on every exit from Abre, including an exception thrown
    // while the form runs.
    const auto restaura = qScopeGuard([&] { notas.beforePost = m_beforePostAnterior; });
    if (somenteConsulta)
        ConsultaRegistro(notas);
    else
        AlteraRegistro(notas);
}

// Each edit lambda creates a DBEdit bound to a field of MainTable. The mostra lambda makes a
// read-only display, and the botao lambda makes a "..." search button with a tooltip.
void TF_NotasEntradaDetalhe::montaCabecalho(QWidget* pai) {
    db::Query* ds = MainTable;
    auto* l = new QGridLayout(pai);
    const auto edit = [&](const char* nome, const char* campo, int largura = 0) {
        auto* e = new widgets::DBEdit(ds, QString::fromLatin1(campo), pai);
        e->setObjectName(QString::fromLatin1(nome));
        if (largura) e->setMaximumWidth(largura);
        return static_cast<QLineEdit*>(e);
    };
    const auto mostra = [&](const char* campo, int largura = 0) {
        // mostra creates the edit with an empty name and then renames it. For example, the field
        // RAZAO_SOCIAL_EMPRESA becomes the control DBText_RAZAO_SOCIAL_EMPRESA.
        QLineEdit* e = edit("", campo, largura);
        e->setObjectName(QStringLiteral("DBText_") + QString::fromLatin1(campo));
        core::HabilitaEdicaoControle(e, false);
        return e;
    };
    const auto botao = [&](const char* nome, const QString& dica) {
        auto* b = new QToolButton(pai);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QStringLiteral("..."));
        b->setToolTip(dica);
        return b;
    };
    lblParte = new QLabel(tr("Fornecedor"), pai);
    lblParte->setObjectName(QStringLiteral("lblParte"));
    // DBEdit1 and DBEditNomeParte are plain line edits with no field here. ligaParte binds them
    // later to either the supplier columns or the customer columns.
    DBEdit1 = new QLineEdit(pai);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setMaximumWidth(160);
    DBEditNomeParte = new QLineEdit(pai);
    DBEditNomeParte->setObjectName(QStringLiteral("DBEditNomeParte"));
    b_fornecedor = botao("b_fornecedor", tr("Consulta Fornecedor"));
    DBEdit4 = edit("DBEdit4", "NOTA_ENTRADA", 110);
    DBEditDocumento = edit("DBEditDocumento", "DOCUMENTO", 110);
    lblNumeroComplemento = new QLabel(tr("a"), pai);
    lblNumeroComplemento->setObjectName(QStringLiteral("lblNumeroComplemento"));
    DBEditNumeroComplemento = edit("DBEditNumeroComplemento", "NUMERO_COMPLEMENTO", 110);
    DBEdit5 = edit("DBEdit5", "CODIGO_EMPRESA", 60);
    b_empresa = botao("b_empresa", tr("Consulta Empresa"));
    DBEdit28 = edit("DBEdit28", "SEQUENCIAL_CATEGORIA_ENTRADA", 60);
    b_categoria = botao("b_categoria", tr("Consulta Categoria"));
    DBEdit32 = edit("DBEdit32", "ID_PROPRIEDADE_RURAL", 80);
    SpeedButton5 = botao("SpeedButton5", tr("Consulta Propriedade Rural"));
    DBEditChaveAcesso = edit("DBEditChaveAcesso", "CHAVE_ACESSO_NFE");
    DBEditChaveAcesso->setMinimumWidth(380);

    // A four-column grid: a label, a row of controls, a second label and a second row. r moves
    // down one line per pair.
    int r = 0;
    l->addWidget(lblParte, r, 0);
    l->addWidget(linhaNota(pai, {DBEdit1, b_fornecedor, DBEditNomeParte}), r, 1);
    l->addWidget(new QLabel(tr("Nota"), pai), r, 2);
    l->addWidget(linhaNota(pai, {DBEdit4, DBEditDocumento, lblNumeroComplemento, DBEditNumeroComplemento}), r,
                 3);
    ++r;
    l->addWidget(new QLabel(tr("Empresa"), pai), r, 0);
    l->addWidget(linhaNota(pai, {DBEdit5, b_empresa, mostra("RAZAO_SOCIAL_EMPRESA")}), r, 1);
    l->addWidget(new QLabel(tr("Categoria"), pai), r, 2);
    l->addWidget(linhaNota(pai, {DBEdit28, b_categoria, mostra("NOME_CATEGORIA")}), r, 3);
    ++r;
    l->addWidget(new QLabel(tr("Propriedade Rural"), pai), r, 0);
    l->addWidget(linhaNota(pai, {DBEdit32, SpeedButton5, mostra("PROPRIEDADE_RURAL")}), r, 1);
    l->addWidget(new QLabel(tr("Chave de Acesso"), pai), r, 2);
    l->addWidget(DBEditChaveAcesso, r, 3);
    ++r;
    auto* situacao = new QGroupBox(tr("Situação"), pai);
    situacao->setObjectName(QStringLiteral("GrSituacao"));
    auto* ls = new QHBoxLayout(situacao);
    ls->addWidget(mostra("DESCRICAO_SITUACAO"));
    ls->addWidget(new QLabel(tr("Senha"), situacao));
    ls->addWidget(mostra("SEQUENCIAL_NOTA_ENTRADA", 90));
    // The situation box spans columns 0 and 1. It shows the situation description and the sequence
    // number, both read-only.
    l->addWidget(situacao, r, 0, 1, 2);

    // Stamped invoices of the second country.
    PnlControleTimbrado = new QGroupBox(tr("Timbrado"), pai);
    // The stamped-invoice group fills columns 2 and 3 of the same line. FormShow hides it unless
    // the company country code is 5860.
    PnlControleTimbrado->setObjectName(QStringLiteral("PnlControleTimbrado"));
    auto* lt = new QHBoxLayout(PnlControleTimbrado);
    DBETimbrado = new widgets::DBEdit(ds, QStringLiteral("NUMERO_TIMBRADO"), PnlControleTimbrado);
    DBETimbrado->setObjectName(QStringLiteral("DBETimbrado"));
    DBCBFormaPagamento = new widgets::DBComboBox(ds, QStringLiteral("FORMA_PAGAMENTO"), PnlControleTimbrado);
    DBCBFormaPagamento->setObjectName(QStringLiteral("DBCBFormaPagamento"));
    // The payment-form combo only offers these two fixed texts.
    DBCBFormaPagamento->addItems({QStringLiteral("CONTADO"), QStringLiteral("CREDITO")});
    auto* validade = new widgets::DBEdit(ds, QStringLiteral("DATA_VALIDADE"), PnlControleTimbrado);
    validade->setObjectName(QStringLiteral("DBText_DATA_VALIDADE"));
    // The validity date is shown but cannot be typed.
    core::HabilitaEdicaoControle(validade, false);
    lt->addWidget(new QLabel(tr("Nº Timbrado"), PnlControleTimbrado));
    lt->addWidget(DBETimbrado);
    lt->addWidget(new QLabel(tr("Validade"), PnlControleTimbrado));
    lt->addWidget(validade);
    lt->addWidget(new QLabel(tr("Forma Pagamento"), PnlControleTimbrado));
    lt->addWidget(DBCBFormaPagamento);
    l->addWidget(PnlControleTimbrado, r, 2, 1, 2);
}

void TF_NotasEntradaDetalhe::montaDados(QWidget* pai) {
    db::Query* ds = MainTable;
    TabSheet1 = new QWidget(pai);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, tr("Dados"));
    auto* l = new QGridLayout(TabSheet1);
    // dono is captured by reference by the lambdas below. Each reassignment makes the controls
    // created afterwards belong to the new panel, so the order of assignments and creations
    // decides which panel holds each control.
    QWidget* dono = TabSheet1;
    const auto edit = [&](const char* nome, const char* campo, int largura = 0) -> QLineEdit* {
        auto* e = new widgets::DBEdit(ds, QString::fromLatin1(campo), dono);
        e->setObjectName(QString::fromLatin1(nome));
        if (largura) e->setMaximumWidth(largura);
        return e;
    };
    const auto num = [&](const char* nome, const char* campo) -> QLineEdit* {
        // Numeric values use DBNumEdit with one shared maximum width of 130.
        auto* e = new widgets::DBNumEdit(ds, QString::fromLatin1(campo), dono);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaximumWidth(130);
        return e;
    };
    const auto mostra = [&](const char* campo) -> QLineEdit* {
        QLineEdit* e = edit("", campo);
        e->setObjectName(QStringLiteral("DBText_") + QString::fromLatin1(campo));
        core::HabilitaEdicaoControle(e, false);
        return e;
    };
    const auto botao = [&](const char* nome, const QString& dica) {
        auto* b = new QToolButton(dono);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QStringLiteral("..."));
        b->setToolTip(dica);
        return b;
    };
    const auto combo = [&](const char* nome, const char* campo, db::Query* lista, const char* chave,
                           const char* texto) {
        // A lookup combo bound to the header field. Its list comes from the given query, with
        // separate key and display columns.
        auto* c = new widgets::DBLookupComboBox(ds, QString::fromLatin1(campo), dono);
        c->setObjectName(QString::fromLatin1(nome));
        c->setListSource(lista, QString::fromLatin1(chave), QString::fromLatin1(texto));
        return c;
    };
    const auto rotulo = [&](const QString& t) { return new QLabel(t, dono); };

    // Values.
    Panel3 = new QGroupBox(tr("Valores"), TabSheet1);
    // Panel3 holds the values and spans rows 0 to 2 of column 0. FormShow disables the whole panel
    // when ORIGEM is R.
    Panel3->setObjectName(QStringLiteral("Panel3"));
    dono = Panel3;
    auto* lv = new QFormLayout(Panel3);
    DBEditTotalProdutos = num("DBEditTotalProdutos", "TOTAL_PRODUTOS");
    DBEditDescontos = num("DBEditDescontos", "DESCONTOS");
    DBEditValorTotal = num("DBEditValorTotal", "VALOR_TOTAL");
    DBEditSubstituicaoICMS = num("DBEditSubstituicaoICMS", "SUBSTITUICAO_ICMS");
    DBEditEspecie = edit("DBEditEspecie", "ESPECIE", 70);
    // The species is forced to capitals as it is typed, just like the plate, plate state and
    // volume species further down.
    DBEditEspecie->setValidator(new MaiusculasNotaValidator(DBEditEspecie));
    DBEditSerie = edit("DBEditSerie", "SERIE", 70);
    DBEdit50 = edit("DBEdit50", "CODIGO_INDICE", 60);
    SpeedButton8 = botao("SpeedButton8", tr("Consulta Índice"));
    DBDateEntrada = new widgets::DBDateEdit(ds, QStringLiteral("DATA_ENTRADA"), Panel3);
    DBDateEntrada->setObjectName(QStringLiteral("DBDateEntrada"));
    DBDateEmissao = new widgets::DBDateEdit(ds, QStringLiteral("DATA_EMISSAO"), Panel3);
    DBDateEmissao->setObjectName(QStringLiteral("DBDateEmissao"));
    DBLookupUF = combo("DBLookupUF", "UF", Q_UF, "UF", "NOME");
    DBEdtModeloDocumento = edit("DBEdtModeloDocumento", "CODIGO_MODELO_DOCUMENTO", 60);
    B_ModeloDocumento = botao("B_ModeloDocumento", tr("Consulta Modelo do Documento"));
    lblUFDestino = rotulo(tr("UF Destino"));
    lblUFDestino->setObjectName(QStringLiteral("lblUFDestino"));
    DBLookupUFDestino = combo("DBLookupUFDestino", "UF_DESTINO", Q_UF_Destino, "UF", "NOME");
    lv->addRow(tr("Total Produtos"), DBEditTotalProdutos);
    lv->addRow(tr("Descontos"), DBEditDescontos);
    // Freight, expenses, IPI and service value are created inline. Since they are not members,
    // later code cannot reach them one by one, only through their panel.
    lv->addRow(tr("Frete"), num("DBEditFrete", "FRETE"));
    lv->addRow(tr("Despesas Acessórias"), num("DBEditDespesas", "DESPESAS_ACESSORIAS"));
    lv->addRow(tr("Valor IPI"), num("DBEditValorIPI", "VALOR_IPI"));
    lv->addRow(tr("ICMS Substituição"), DBEditSubstituicaoICMS);
    lv->addRow(tr("Valor Serviço"), num("DBEditValorServico", "VALOR_SERVICO"));
    lv->addRow(tr("Valor Total"), DBEditValorTotal);
    lv->addRow(tr("Espécie / Série"), linhaNota(Panel3, {DBEditEspecie, DBEditSerie}));
    lv->addRow(tr("Índice"), linhaNota(Panel3, {DBEdit50, SpeedButton8, mostra("DESCRICAO_INDICE")}));
    lv->addRow(tr("Entrada / Emissão"), linhaNota(Panel3, {DBDateEntrada, DBDateEmissao}));
    lv->addRow(tr("UF"), DBLookupUF);
    // The model row also shows the model description read-only. A change of model is what
    // ConfiguraNotaEnergiaEletrica reacts to.
    lv->addRow(tr("Modelo Documento"), linhaNota(Panel3, {DBEdtModeloDocumento, B_ModeloDocumento,
                                                          mostra("DESCRICAO_MODELO_DOCUMENTO")}));
    lv->addRow(lblUFDestino, DBLookupUFDestino);
    // The values panel fills three rows so that the observation, complement and cost-object blocks
    // sit next to it in column 1.
    l->addWidget(Panel3, 0, 0, 3, 1);

    // Observations.
    dono = TabSheet1;
    // The observation box holds the invoice observation and the manual note for the tax book.
    auto* obs = new QGroupBox(tr("Observações"), TabSheet1);
    obs->setObjectName(QStringLiteral("GrObservacoes"));
    auto* lo = new QVBoxLayout(obs);
    DBMemoObservacoes = new widgets::DBMemo(ds, QStringLiteral("OBSERVACOES"), obs);
    DBMemoObservacoes->setObjectName(QStringLiteral("DBMemoObservacoes"));
    DBMemoObservacaoLivro = new widgets::DBMemo(ds, QStringLiteral("OBSERVACAO_MANUAL_LIVRO"), obs);
    DBMemoObservacaoLivro->setObjectName(QStringLiteral("DBMemoObservacaoLivro"));
    for (widgets::DBMemo* m : {DBMemoObservacoes, DBMemoObservacaoLivro}) {
        // Tab moves focus to the next control instead of typing a tab character, and each memo is
        // limited to 60 pixels high.
        m->setTabChangesFocus(true);
        m->setMaximumHeight(60);
    }
    lo->addWidget(DBMemoObservacoes);
    lo->addWidget(new QLabel(tr("Observação Livro Fiscal"), obs));
    lo->addWidget(DBMemoObservacaoLivro);
    l->addWidget(obs, 0, 1);

    // Complement: transport, freight cities, cattle order, weights.
    GrComplemento = new QGroupBox(tr("Complemento"), TabSheet1);
    // MostraFolders shows or hides the transport, modality, body, complement and order sub-panels
    // one by one according to the category.
    GrComplemento->setObjectName(QStringLiteral("GrComplemento"));
    auto* lc = new QVBoxLayout(GrComplemento);
    PnlTransportadora = new QWidget(GrComplemento);
    PnlTransportadora->setObjectName(QStringLiteral("PnlTransportadora"));
    // dono is reassigned before each sub-panel, so the edits built after it become children of
    // that sub-panel and hide with it.
    dono = PnlTransportadora;
    auto* lt = new QFormLayout(PnlTransportadora);
    lblModalidadeFrete = rotulo(tr("Modalidade Frete"));
    lblModalidadeFrete->setObjectName(QStringLiteral("lblModalidadeFrete"));
    DBLookupModalidadeFrete =
        combo("DBLookupModalidadeFrete", "TIPO_FRETE", Q_ModalidadeFrete, "CODIGO", "DESCRICAO");
    lt->addRow(lblModalidadeFrete, DBLookupModalidadeFrete);
    PnlModalidadeTransporte = new QWidget(PnlTransportadora);
    PnlModalidadeTransporte->setObjectName(QStringLiteral("PnlModalidadeTransporte"));
    dono = PnlModalidadeTransporte;
    // DBEdit17 and its button sit in PnlModalidadeTransporte, which MostraFolders hides for
    // origins F and E.
    DBEdit17 = edit("DBEdit17", "CODIGO_MODALIDADE_TRANSPORTE", 60);
    b_modalidade = botao("b_modalidade", tr("Consulta Modalidade de Transporte"));
    {
        auto* h = new QHBoxLayout(PnlModalidadeTransporte);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(tr("Modalidade Transporte"), PnlModalidadeTransporte));
        h->addWidget(DBEdit17);
        h->addWidget(b_modalidade);
        h->addWidget(mostra("DESCRICAO_MODALIDADE_TRANSP"));
    }
    lt->addRow(PnlModalidadeTransporte);
    PnlCarroceria = new QWidget(PnlTransportadora);
    PnlCarroceria->setObjectName(QStringLiteral("PnlCarroceria"));
    dono = PnlCarroceria;
    DBEdit52 = edit("DBEdit52", "SEQUENCIAL_TRANSPORTADORA", 70);
    SpeedButton10 = botao("SpeedButton10", tr("Consulta Transportadora"));
    lblPlaca = rotulo(tr("Placa Veículo / UF"));
    lblPlaca->setObjectName(QStringLiteral("lblPlaca"));
    // Plate and plate state share the upper-case validator. MostraPlacaVeiculo shows or hides
    // these two edits and their label together.
    DBEditPlaca = edit("DBEditPlaca", "PLACA_VEICULO", 90);
    DBEditUFPlaca = edit("DBEditUFPlaca", "UF_PLACA", 40);
    for (QLineEdit* e : {DBEditPlaca, DBEditUFPlaca})
        e->setValidator(new MaiusculasNotaValidator(e));
    {
        auto* h = new QHBoxLayout(PnlCarroceria);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(tr("Transportadora"), PnlCarroceria));
        h->addWidget(DBEdit52);
        h->addWidget(SpeedButton10);
        h->addWidget(mostra("RAZAO_SOCIAL_TRANSPORTADORA"));
        h->addWidget(lblPlaca);
        h->addWidget(DBEditPlaca);
        h->addWidget(DBEditUFPlaca);
    }
    lt->addRow(PnlCarroceria);
    lc->addWidget(PnlTransportadora);

    PnlComplemento = new QWidget(GrComplemento);
    PnlComplemento->setObjectName(QStringLiteral("PnlComplemento"));
    dono = PnlComplemento;
    auto* lp = new QFormLayout(PnlComplemento);
    DBEdit19 = edit("DBEdit19", "ORIGEM_FRETE", 80);
    btnCidadeOrigem = botao("btnCidadeOrigem", tr("Consulta Cidade"));
    DBEdit22 = edit("DBEdit22", "DESTINO_FRETE", 80);
    btnCidadeDestino = botao("btnCidadeDestino", tr("Consulta Cidade"));
    lp->addRow(tr("Origem Frete"),
               linhaNota(PnlComplemento, {DBEdit19, btnCidadeOrigem, mostra("CID_ORIG_DESC")}));
    lp->addRow(tr("Destino Frete"),
               linhaNota(PnlComplemento, {DBEdit22, btnCidadeDestino, mostra("CID_DEST_DESC")}));
    // The cattle purchase order row is its own widget, so MostraFolders can hide it for import
    // categories while the rest of the complement stays visible.
    PnlOrdemCompra = new QWidget(PnlComplemento);
    PnlOrdemCompra->setObjectName(QStringLiteral("PnlOrdemCompra"));
    dono = PnlOrdemCompra;
    DBEdit51 = edit("DBEdit51", "ID_ORDEM_COMPRA_GADO", 80);
    SpeedButton9 = botao("SpeedButton9", tr("Consulta Ordem de Compra"));
    {
        auto* h = new QHBoxLayout(PnlOrdemCompra);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(tr("Ordem Compra"), PnlOrdemCompra));
        h->addWidget(DBEdit51);
        h->addWidget(SpeedButton9);
        h->addStretch();
    }
    lp->addRow(PnlOrdemCompra);
    // dono goes back to PnlComplemento once the order row is built. Without this, the volume
    // species and the weights would be created inside PnlOrdemCompra.
    dono = PnlComplemento;
    QLineEdit* especieVolumes = edit("DBEditEspecieVolumes", "ESPECIE_VOLUMES", 160);
    especieVolumes->setValidator(new MaiusculasNotaValidator(especieVolumes));
    lp->addRow(tr("Peso Bruto / Líquido"),
               linhaNota(PnlComplemento,
                         {num("DBEditPesoBruto", "PESO_BRUTO"), num("DBEditPesoLiquido", "PESO_LIQUIDO")}));
    lp->addRow(tr("Espécie Volumes"), especieVolumes);
    lc->addWidget(PnlComplemento);
    l->addWidget(GrComplemento, 1, 1);

    // Commitment and cost object.
    pnlEmpenho = new QWidget(TabSheet1);
    // When the unified chart of accounts is on, FormShow relabels this row as the ledger account.
    // It hides the panel when the configuration does not use cost objects.
    pnlEmpenho->setObjectName(QStringLiteral("pnlEmpenho"));
    dono = pnlEmpenho;
    auto* le = new QFormLayout(pnlEmpenho);
    lblEmpenho = rotulo(tr("Empenho"));
    lblEmpenho->setObjectName(QStringLiteral("lblEmpenho"));
    DBEdit46 = edit("DBEdit46", "CODIGO_EMPENHO", 120);
    SpeedButton6 = botao("SpeedButton6", tr("Consulta Empenho"));
    DBEdit47 = edit("DBEdit47", "CODIGO_OBJETO_CUSTO", 90);
    SpeedButton7 = botao("SpeedButton7", tr("Consulta Objeto de Custo"));
    le->addRow(lblEmpenho, linhaNota(pnlEmpenho, {DBEdit46, SpeedButton6, mostra("DESCRICAO_EMPENHO")}));
    le->addRow(tr("Objeto Custo"),
               linhaNota(pnlEmpenho, {DBEdit47, SpeedButton7, mostra("DESCRICAO_OBJETO_CUSTO")}));
    l->addWidget(pnlEmpenho, 2, 1);

    // Electricity invoices.
    pnlEnergiaEletrica = new QGroupBox(tr("Energia Elétrica"), TabSheet1);
    // ConfiguraNotaEnergiaEletrica shows this panel only for the model codes 06, 28 and 29.
    pnlEnergiaEletrica->setObjectName(QStringLiteral("pnlEnergiaEletrica"));
    dono = pnlEnergiaEletrica;
    auto* lg = new QFormLayout(pnlEnergiaEletrica);
    DBLookupTipoLigacao =
        combo("DBLookupTipoLigacao", "CODIGO_TIPO_LIGACAO", qryTipoLigacao, "CODIGO", "DESCRICAO");
    DBLookupGrupoTensao =
        combo("DBLookupGrupoTensao", "CODIGO_GRUPO_TENSAO", qryGrupoTensao, "CODIGO", "DESCRICAO");
    lg->addRow(tr("Tipo Ligação"), DBLookupTipoLigacao);
    lg->addRow(tr("Grupo Tensão"), DBLookupGrupoTensao);
    l->addWidget(pnlEnergiaEletrica, 3, 0, 1, 2);
}

// acao is a pointer to a member of the registry and is resolved when the button is clicked, not
// when it is connected. So an action stored after the form was built still works.
void TF_NotasEntradaDetalhe::ligaBotao(QToolButton* b,
                                       TelasNotaEntradaDetalhe::Acao TelasNotaEntradaDetalhe::*acao,
                                       const QString& tela) {
    connect(b, &QToolButton::clicked, this, [this, acao, tela] {
        guard([this, acao, tela] {
            const auto& abre = telasNotaEntradaDetalhe().*acao;
            // If the action is unset, the clerk is told the screen is not available. Abort then
            // ends the handler, so nothing after the message runs.
            if (!abre) {
                MessageDlg(
                    TextosNotaEntradaDetalhe::tr("A tela \"%1\" ainda não está disponível neste módulo.")
                        .arg(tela),
                    MsgDlgType::Information, MsgDlgBtn::OK);
                throw Abort();
            }
            // The action gets the whole form and can reach its queries and fields.
            abre(*this);
        });
    });
}

void TF_NotasEntradaDetalhe::montaListas() {
    const auto aba = [this](QWidget*& pagina, const char* nome, const QString& titulo) {
        pagina = new QWidget(PageControl1);
        pagina->setObjectName(QString::fromLatin1(nome));
        PageControl1->addTab(pagina, titulo);
        auto* l = new QVBoxLayout(pagina);
        return l;
    };
    // Every list grid is read-only. Changes go through the buttons and menus wired below.
    const auto grade = [](QWidget* pai, const char* nome, db::Query* q) {
        auto* g = new widgets::DBGrid(pai);
        g->setObjectName(QString::fromLatin1(nome));
        g->setDataSet(q);
        g->setReadOnly(true);
        return g;
    };
    const auto botao = [](QWidget* pai, const char* nome, const QString& texto) {
        auto* b = new QToolButton(pai);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(texto);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    const auto barra = [](QWidget* pai, std::initializer_list<QToolButton*> botoes) {
        auto* w = new QWidget(pai);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        for (QToolButton* b : botoes)
            h->addWidget(b);
        h->addStretch();
        return w;
    };
    // Builds one grid column from a field name, a title and a width in pixels.
    const auto coluna = [](const char* campo, const QString& titulo, int largura) {
        widgets::DBGrid::Column c{QString::fromLatin1(campo), titulo};
        c.width = largura;
        return c;
    };
    const QString modifica = tr("&Modifica");

    // Goods items: the full grid and the short one of service and freight categories.
    QVBoxLayout* l = aba(TabSheet2, "TabSheet2", tr("Itens"));
    DBGrid3 = grade(TabSheet2, "DBGrid3", Q_Item_Entrada);
    // Column order matters: the ninth column, at index 8, is ICMS. FormShow renames colunas[8] to
    // IVA for country 5860, so inserting a column earlier would retitle the wrong one.
    DBGrid3->setColumns(
        {coluna("SEQUENCIAL_ITEM_ENTRADA", tr("Seq."), 50), coluna("MATERIAL", tr("Material"), 240),
         coluna("ALMOXARIFADO", tr("Almoxarifado"), 140), coluna("CODIGO_NATUREZA_OPERACAO", tr("CFOP"), 50),
         coluna("CODIGO_SITUACAO_TRIBUTARIA", tr("CST"), 40), coluna("QUANTIDADE_UND", tr("Quantidade"), 80),
         coluna("UNIDADE_ENTRADA", tr("Un."), 40), coluna("VALOR_UNITARIO", tr("Valor Unitário"), 100),
         coluna("ICMS", tr("ICMS"), 60), coluna("VALOR_MERCADORIA", tr("Valor Mercadoria"), 110),
         coluna("VALOR_IPI", tr("Valor IPI"), 90), coluna("VALOR_TOTAL", tr("Valor Total"), 110)});
    b_modifica_item = botao(TabSheet2, "b_modifica_item", modifica);
    l->addWidget(DBGrid3, 1);
    l->addWidget(barra(TabSheet2, {b_modifica_item}));
    l = aba(TabSheet10, "TabSheet10", tr("Itens"));
    // A shorter view of the same goods items. MostraFolders shows it only for service or freight
    // categories and then hides TabSheet2.
    DBGrid10 = grade(TabSheet10, "DBGrid10", Q_Item_Entrada);
    DBGrid10->setColumns({coluna("SEQUENCIAL_ITEM_ENTRADA", tr("Seq."), 50),
                          coluna("MATERIAL", tr("Material"), 260),
                          coluna("CODIGO_NATUREZA_OPERACAO", tr("CFOP"), 50),
                          coluna("VALOR_MERCADORIA", tr("Valor Mercadoria"), 110),
                          coluna("VALOR_TOTAL", tr("Valor Total"), 110)});
    b_modifica_item10 = botao(TabSheet10, "b_modifica_item10", modifica);
    l->addWidget(DBGrid10, 1);
    l->addWidget(barra(TabSheet10, {b_modifica_item10}));
    // b_modifica_item and the grids' double click are the goods items' own (ItensNotaEntrada).
    connect(b_modifica_item10, &QToolButton::clicked, b_modifica_item, &QToolButton::click);
    // Both grids show the same goods items: a title orders them by the column clicked.
    for (widgets::DBGrid* g : {DBGrid3, DBGrid10})
        connect(g, &widgets::DBGrid::titleClicked, this,
                [g](int c) { guard([g, c] { framework::OrdenaConsultaPelaColuna(g, c); }); });
    // The items context menu just clicks b_modifica_item, so it follows the same rules and enabled
    // state as the button.
    MenuItens = new QMenu(this);
    Modifica3 = framework::ItemMenu(this, MenuItens, "Modifica3", tr("&Modifica"));
    connect(Modifica3, &QAction::triggered, b_modifica_item, &QToolButton::click);

    // Described, livestock and return items.
    l = aba(TabSheet7, "TabSheet7", tr("Itens"));
    DBGrid11 = grade(TabSheet7, "DBGrid11", Q_ItemNotaServico);
    b_modifica_item_nota = botao(TabSheet7, "b_modifica_item_nota", modifica);
    l->addWidget(DBGrid11, 1);
    l->addWidget(barra(TabSheet7, {b_modifica_item_nota}));
    // Opens the described-item screen from the registry, or reports that it is missing.
    ligaBotao(b_modifica_item_nota, &TelasNotaEntradaDetalhe::modificaItemNota, tr("Item Descrição da Nota"));
    l = aba(TabSheet8, "TabSheet8", tr("Itens"));
    DBGrid12 = grade(TabSheet8, "DBGrid12", Q_ItemEspecieNota);
    SpeedButton3 = botao(TabSheet8, "SpeedButton3", modifica);
    l->addWidget(DBGrid12, 1);
    l->addWidget(barra(TabSheet8, {SpeedButton3}));
    // The species-item screen, also reachable through the Modifica6 menu entry below.
    ligaBotao(SpeedButton3, &TelasNotaEntradaDetalhe::modificaItemEspecie, tr("Item Espécie da Nota"));
    MenuEspecie = new QMenu(this);
    Modifica6 = framework::ItemMenu(this, MenuEspecie, "Modifica6", tr("Modifica"));
    connect(Modifica6, &QAction::triggered, SpeedButton3, &QToolButton::click);
    l = aba(TabSheet4, "TabSheet4", tr("Itens"));
    DBGrid8 = grade(TabSheet4, "DBGrid8", Q_Item_Devolucao);
    b_modifica_item_devolucao = botao(TabSheet4, "b_modifica_item_devolucao", modifica);
    l->addWidget(DBGrid8, 1);
    l->addWidget(barra(TabSheet4, {b_modifica_item_devolucao}));
    ligaBotao(b_modifica_item_devolucao, &TelasNotaEntradaDetalhe::modificaItemDevolucao,
              tr("Item de Devolução"));
    // Double-clicking a return item acts like pressing its modify button.
    connect(DBGrid8, &widgets::DBGrid::recordDoubleClicked, b_modifica_item_devolucao, &QToolButton::click);
    MenuDevolucao = new QMenu(this);
    MenuItem4 = framework::ItemMenu(this, MenuDevolucao, "MenuItem4", tr("Modifica"));
    connect(MenuItem4, &QAction::triggered, b_modifica_item_devolucao, &QToolButton::click);

    // Taxes: the tax lines and the other taxes.
    l = aba(TabSheet3, "TabSheet3", tr("Impostos"));
    GrIcmsIpi = new QGroupBox(tr("ICMS/IPI/PIS/COFINS/ISS"), TabSheet3);
    GrIcmsIpi->setObjectName(QStringLiteral("GrIcmsIpi"));
    auto* li = new QVBoxLayout(GrIcmsIpi);
    DBGrid4 = grade(GrIcmsIpi, "DBGrid4", Q_Grid_Tributacao);
    b_update_tributacao = botao(GrIcmsIpi, "b_update_tributacao", modifica);
    li->addWidget(DBGrid4, 1);
    li->addWidget(barra(GrIcmsIpi, {b_update_tributacao}));
    ligaBotao(b_update_tributacao, &TelasNotaEntradaDetalhe::modificaTributacao, tr("Tributação da Nota"));
    // A double click only forwards when the button is enabled, so consult mode and country 5860,
    // which disable it, also block the shortcut.
    connect(DBGrid4, &widgets::DBGrid::recordDoubleClicked, this, [this] {
        if (b_update_tributacao->isEnabled()) b_update_tributacao->click();
    });
    MenuTributacao = new QMenu(this);
    // Excluir1 and Adicionar1 are only created and toggled here and in
    // HabilitaDesabilitaTributacao; only Modificar1 is connected to a button.
    Excluir1 = framework::ItemMenu(this, MenuTributacao, "Excluir1", tr("Excluir"));
    Adicionar1 = framework::ItemMenu(this, MenuTributacao, "Adicionar1", tr("Adicionar"));
    Modificar1 = framework::ItemMenu(this, MenuTributacao, "Modificar1", tr("Modifica"));
    connect(Modificar1, &QAction::triggered, b_update_tributacao, &QToolButton::click);
    GrOutrosImpostos = new QGroupBox(tr("Outros Impostos"), TabSheet3);
    GrOutrosImpostos->setObjectName(QStringLiteral("GrOutrosImpostos"));
    auto* lo = new QVBoxLayout(GrOutrosImpostos);
    DBGrid5 = grade(GrOutrosImpostos, "DBGrid5", Q_Outra_Tributacao);
    b_adiciona_outros_impostos = botao(GrOutrosImpostos, "b_adiciona_outros_impostos", tr("&Adiciona"));
    b_modifica_outros_impostos = botao(GrOutrosImpostos, "b_modifica_outros_impostos", modifica);
    b_del_tributacao = botao(GrOutrosImpostos, "b_del_tributacao", tr("&Exclui"));
    lo->addWidget(DBGrid5, 1);
    lo->addWidget(
        barra(GrOutrosImpostos, {b_adiciona_outros_impostos, b_modifica_outros_impostos, b_del_tributacao}));
    ligaBotao(b_adiciona_outros_impostos, &TelasNotaEntradaDetalhe::adicionaOutroImposto,
              tr("Outros Impostos"));
    ligaBotao(b_modifica_outros_impostos, &TelasNotaEntradaDetalhe::modificaOutroImposto,
              tr("Outros Impostos"));
    ligaBotao(b_del_tributacao, &TelasNotaEntradaDetalhe::excluiOutroImposto, tr("Outros Impostos"));
    // As with the tax lines, the double click respects the modify button's enabled state.
    connect(DBGrid5, &widgets::DBGrid::recordDoubleClicked, this, [this] {
        if (b_modifica_outros_impostos->isEnabled()) b_modifica_outros_impostos->click();
    });
    MenuOutrosImpostos = new QMenu(this);
    Adiciona5 = framework::ItemMenu(this, MenuOutrosImpostos, "Adiciona5", tr("Adiciona"));
    Modifica5 = framework::ItemMenu(this, MenuOutrosImpostos, "Modifica5", tr("Modifica"));
    Exclui5 = framework::ItemMenu(this, MenuOutrosImpostos, "Exclui5", tr("Exclui"));
    connect(Adiciona5, &QAction::triggered, b_adiciona_outros_impostos, &QToolButton::click);
    connect(Modifica5, &QAction::triggered, b_modifica_outros_impostos, &QToolButton::click);
    connect(Exclui5, &QAction::triggered, b_del_tributacao, &QToolButton::click);
    l->addWidget(GrIcmsIpi, 1);
    l->addWidget(GrOutrosImpostos, 1);
    // Scrolling or a data change in the tax lines re-checks whether the current row may be
    // deleted, since the rule depends on that row's ORIGEM.
    connect(Q_Grid_Tributacao, &db::DataSet::dataEvent, this, [this](db::DataSet::Event e, db::Field*) {
        if (e == db::DataSet::Event::Scrolled || e == db::DataSet::Event::DataSetChanged)
            guard([this] { HabilitaDesabilitaTributacao(); });
    });

    // Freight, conference, financial distribution.
    l = aba(TabSheet5, "TabSheet5", tr("Rateio de Frete"));
    DBGrid6 = grade(TabSheet5, "DBGrid6", Q_Frete_Nota);
    b_modifica_frete = botao(TabSheet5, "b_modifica_frete", modifica);
    l->addWidget(DBGrid6, 1);
    l->addWidget(barra(TabSheet5, {b_modifica_frete}));
    ligaBotao(b_modifica_frete, &TelasNotaEntradaDetalhe::modificaFrete, tr("Rateio de Frete"));
    l = aba(TabSheet6, "TabSheet6", tr("Conferência"));
    DBGrid7 = grade(TabSheet6, "DBGrid7", Q_Compra);
    // Rows whose TIPO is "O" are painted red and all others black. If the query has no TIPO field,
    // nullopt leaves the grid's default colour.
    DBGrid7->setRowTextColor([this](int registro) -> std::optional<QColor> {
        const db::Field* tipo = Q_Compra->findField(QStringLiteral("TIPO"));
        if (!tipo) return std::nullopt;
        return Q_Compra->valueAt(registro, *tipo).toString() == u"O" ? QColor(Qt::red) : QColor(Qt::black);
    });
    l->addWidget(DBGrid7, 1);
    // The conference tab starts hidden. When it is selected, PageControl1Change reopens its query.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), false);
    l = aba(TabSheet9, "TabSheet9", tr("Financeiro"));
    // The cost distribution tab. FormShow shows it only for origin M when the system cost date is
    // configured.
    DBGrid9 = grade(TabSheet9, "DBGrid9", Q_DistribuicaoCusto);
    b_adiciona_custo = botao(TabSheet9, "b_adiciona_custo", tr("&Adiciona"));
    b_modifica_custo = botao(TabSheet9, "b_modifica_custo", modifica);
    b_exclui_custo = botao(TabSheet9, "b_exclui_custo", tr("&Exclui"));
    l->addWidget(DBGrid9, 1);
    l->addWidget(barra(TabSheet9, {b_adiciona_custo, b_modifica_custo, b_exclui_custo}));
    ligaBotao(b_adiciona_custo, &TelasNotaEntradaDetalhe::adicionaCusto, tr("Distribuição de Custo"));
    ligaBotao(b_modifica_custo, &TelasNotaEntradaDetalhe::modificaCusto, tr("Distribuição de Custo"));
    ligaBotao(b_exclui_custo, &TelasNotaEntradaDetalhe::excluiCusto, tr("Distribuição de Custo"));
}

// ===== Opening =====================================================================================

QString TF_NotasEntradaDetalhe::campoTexto(const char* campo) const {
    // Reads the current header row's value as text through dados::TextoDe.
    return dados::TextoDe(*MainTable, campo);
}

bool TF_NotasEntradaDetalhe::ehDevolucao() const {
    // Compares exactly with DEVOLUCAO, so the case must match.
    return campoTexto("DESC_ORIGEM") == u"DEVOLUCAO";
}

bool TF_NotasEntradaDetalhe::origemFE() const {
    const QString origem = campoTexto("ORIGEM");
    // True only for an origin of exactly F or E, compared case-sensitively.
    return origem == u"F" || origem == u"E";
}

bool TF_NotasEntradaDetalhe::emEdicao() const {
    // False when there is no MainTable or the dataset is in Browse; Insert counts as editing just
    // like Edit.
    return MainTable && (MainTable->state() == db::DataSet::State::Edit ||
                         MainTable->state() == db::DataSet::State::Insert);
}

// Closing and opening re-runs the query with the parameters it currently has.
void TF_NotasEntradaDetalhe::reabre(db::Query* q) {
    q->close();
    q->open();
}

namespace {
void mostraAbaNota(QTabWidget* abas, QWidget* pagina, bool visivel) {
    abas->setTabVisible(abas->indexOf(pagina), visivel);
}
bool abaNotaVisivel(const QTabWidget* abas, QWidget* pagina) {
    return abas->isTabVisible(abas->indexOf(pagina));
}
} // namespace

// The label always follows cliente. The links are rebuilt only when DBEdit1 is not already bound
// to the wanted CGC field, so repeated calls with the same side keep the existing links.
void TF_NotasEntradaDetalhe::ligaParte(bool cliente) {
    m_parteCliente = cliente;
    lblParte->setText(cliente ? tr("Cliente") : tr("Fornecedor"));
    const QString cgc = cliente ? QStringLiteral("CGC_CLIENTE") : QStringLiteral("CGC_FORNECEDOR");
    const QString nome =
        cliente ? QStringLiteral("RAZAO_SOCIAL_CLIENTE") : QStringLiteral("RAZAO_SOCIAL_FORNECEDOR");
    widgets::FieldLink* atual = widgets::FieldLink::of(DBEdit1);
    if (atual && atual->fieldName() == cgc) return;
    // Switching from supplier to customer deletes both old links and binds CGC_CLIENTE and
    // RAZAO_SOCIAL_CLIENTE. The party name stays read-only, and leaving the CGC edit calls
    // ParteExit.
    delete atual;
    delete widgets::FieldLink::of(DBEditNomeParte);
    auto* link = new widgets::FieldLink(DBEdit1, MainTable, cgc);
    link->onExit = [this](QWidget*) { ParteExit(); };
    link->setSearchButton(b_fornecedor);
    new widgets::FieldLink(DBEditNomeParte, MainTable, nome);
    core::HabilitaEdicaoControle(DBEditNomeParte, false);
}

void TF_NotasEntradaDetalhe::FormShow() {
    // m_abrindo stays true until FormShow returns, even on an exception. The two change flags are
    // reset, so code run while opening does not clear transport, destination state or electricity
    // codes.
    m_abrindo = true;
    m_categoriaMudou = false;
    m_modeloMudou = false;
    const auto fim = qScopeGuard([this] { m_abrindo = false; });
    db::Query& nota = *MainTable;
    // Category and model as they were when the form opened.
    m_categoriaMostrada = nota.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).value();
    m_modeloMostrado = nota.fieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).value();
    const QVariant sequencial = nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
    const QVariant empresa = nota.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();

    // 1-2
    ExibeChaveAcesso();
    core::HabilitaEdicaoControle(DBEditSubstituicaoICMS, false);
    PageControl1->setCurrentIndex(0);
    // FirstTabField must be set before the base FormShow runs.
    FirstTabField = DBEdit28;
    TF_DetailGrid2::FormShow();

    // 3
    Q_Parametros->close();
    // The company's parameters are reopened first, because MostraFolders later reads
    // VERSAO_XML_NFE from them.
    Q_Parametros->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    Q_Parametros->open();
    GERAR_ITEM_ENTRADA = core::LeConfiguracao(QString::fromUtf8(sql::configuracao::GerarItemEntrada)).toInt();
    alterou_tributacao = false;
    codigoPaisEmpresa = core::LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt();

    // 4
    const bool retorno = ehDevolucao();
    // A return invoice has a customer as its party, any other a supplier. For returns the exit
    // button is enabled.
    ligaParte(retorno);
    if (retorno) B_Sair->setEnabled(true);

    // 5
    const double frete = nota.fieldByName(QStringLiteral("EH_FRETE")).asFloat();
    // Each query gets the sequence number through whichever of the two parameter names it
    // declares. A missing name is skipped by findParam, not treated as an error.
    for (db::Query* q :
         {Q_Ordem_Compra_Entregue, Q_Titulo_Pagar, Q_Vencimentos_Nota, Q_Item_Entrada, Q_Frete_Nota}) {
        q->close();
        if (db::Param* p = q->findParam(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))) p->setValue(sequencial);
        if (db::Param* p = q->findParam(QStringLiteral("SEQUENCIAL_NOTA_FRETE"))) p->setValue(sequencial);
        q->open();
    }
    reabre(Q_UF);
    DBLookupUF->reload();
    Q_Grid_Tributacao->close();
    Q_Grid_Tributacao->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(sequencial);
    Q_Grid_Tributacao->paramByName(QStringLiteral("FRETE")).setAsFloat(frete);
    Q_Grid_Tributacao->open();
    Q_ItemNFe->close();
    Q_ItemNFe->paramByName(QStringLiteral("ID_NOTA_FISCAL"))
        .setValue(nota.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).value());
    Q_ItemNFe->open();
    Q_Outra_Tributacao->close();
    Q_Outra_Tributacao->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(sequencial);
    // The country parameter comes from a one-off query for the invoice's company.
    Q_Outra_Tributacao->paramByName(QStringLiteral("CODIGO_PAIS"))
        .setValue(dados::Consulta(sql::Q_PaisEmpresa, {{"CODIGO_EMPRESA", empresa}})
                      ->fieldByName(QStringLiteral("CODIGO_PAIS"))
                      .value());
    Q_Outra_Tributacao->paramByName(QStringLiteral("FRETE")).setAsFloat(frete);
    Q_Outra_Tributacao->open();

    // 6
    const auto configuracao = [](const char* coluna) {
        return core::LeConfiguracao(QString::fromUtf8(coluna)).toInt();
    };
    // Each of these screen options is on only when its configuration value is exactly 1.
    const bool documento = configuracao(sql::configuracao::DocumentoNotaEntrada) == 1;
    DBEditDocumento->setVisible(documento);
    const bool complemento = configuracao(sql::configuracao::VisualizaNumeroComplemento) == 1;
    DBEditNumeroComplemento->setVisible(complemento);
    lblNumeroComplemento->setVisible(complemento);
    // Tab order runs from DBEdit4 to the document edit and then to the complement, or straight to
    // the complement when the document edit is hidden.
    QWidget::setTabOrder(DBEdit4, documento ? DBEditDocumento : DBEditNumeroComplemento);
    if (documento) QWidget::setTabOrder(DBEditDocumento, DBEditNumeroComplemento);
    const bool objetoCusto = configuracao(sql::configuracao::UtilizaObjetoCustoEntrada) == 1;
    pnlEmpenho->setVisible(objetoCusto);

    // 7
    reabre(qryTipoLigacao);
    reabre(qryGrupoTensao);
    DBLookupTipoLigacao->reload();
    DBLookupGrupoTensao->reload();
    ConfiguraNotaEnergiaEletrica();

    // 8
    if (nota.state() == db::DataSet::State::Edit)
        numero_antigo = nota.fieldByName(QStringLiteral("NOTA_ENTRADA")).asInteger();

    // 9
    Panel3->setEnabled(campoTexto("ORIGEM") != u"R");

    // 10: the item tab by origin.
    bool suprimento = false;
    // A non-return invoice from an origin other than F or E shows the goods tab and sets supply
    // mode. For origins F and E, AUTOMATICA picks the species tab (nonzero) or the described tab
    // (zero), and only that item query is reopened.
    if (!retorno) {
        mostraAbaNota(PageControl1, TabSheet4, false);
        b_adiciona_outros_impostos->setEnabled(true);
        b_del_tributacao->setEnabled(true);
        if (!origemFE()) {
            mostraAbaNota(PageControl1, TabSheet2, true);
            GrComplemento->setVisible(true);
            PnlComplemento->setVisible(true);
            mostraAbaNota(PageControl1, TabSheet7, false);
            mostraAbaNota(PageControl1, TabSheet8, false);
            suprimento = true;
        } else {
            mostraAbaNota(PageControl1, TabSheet2, false);
            const bool especie = nota.fieldByName(QStringLiteral("AUTOMATICA")).asInteger() != 0;
            mostraAbaNota(PageControl1, TabSheet8, especie);
            mostraAbaNota(PageControl1, TabSheet7, !especie);
            db::Query* itens = especie ? Q_ItemEspecieNota : Q_ItemNotaServico;
            itens->close();
            itens->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(sequencial);
            itens->open();
        }
    } else {
        // A return shows only the return items tab and turns off adding and deleting other taxes,
        // both the buttons and the menu entries.
        for (QWidget* aba : {TabSheet2, TabSheet7, TabSheet8})
            mostraAbaNota(PageControl1, aba, false);
        mostraAbaNota(PageControl1, TabSheet4, true);
        for (QToolButton* b : {b_adiciona_outros_impostos, b_del_tributacao})
            b->setEnabled(false);
        for (QAction* a : {Excluir1, Adicionar1, Adiciona5, Exclui5})
            a->setEnabled(false);
        Q_Item_Devolucao->close();
        Q_Item_Devolucao->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(sequencial);
        Q_Item_Devolucao->open();
    }

    // 11
    MostraFolders();
    // MostraFolders runs after step 10 and may change the goods tab again from the category flags.
    // Only then is the supply mark sent to the session.
    SetarNotaSuprimento(suprimento);

    // 12: who may change the values.
    const auto totais = [this](bool editaveis) {
        // With editaveis true, both totals are enabled and editable; with false, both are disabled
        // and read-only.
        for (QLineEdit* e : {DBEditTotalProdutos, DBEditValorTotal}) {
            e->setEnabled(editaveis);
            core::HabilitaEdicaoControle(e, editaveis);
            if (!editaveis) e->setEnabled(false);
        }
    };
    const QString origem = campoTexto("ORIGEM");
    // For origins F and E the rural property can be chosen, and the totals are editable only for a
    // user authorized to change invoice values.
    if (origemFE()) {
        DBEdit32->setEnabled(true);
        SpeedButton5->setEnabled(true);
        totais(usuario_autorizado_alterar_notas());
    } else if (origem == u"D") {
        if (campoTexto("SITUACAO_NFE") != u"A") {
            core::HabilitaComponentes(Panel3, true);
            DBEdit32->setEnabled(false);
            SpeedButton5->setEnabled(false);
            GrComplemento->setVisible(false);
            totais(usuario_autorizado_alterar_notas());
        } else {
            core::HabilitaComponentes(Panel3, false);
        }
    } else if (!retorno) {
        DBEdit32->setEnabled(false);
        SpeedButton5->setEnabled(false);
        totais(true);
    }

    // 13
    Valida_UF_Destino();

    // 14
    plano_contas_unificado = configuracao(sql::configuracao::PlanoContasUnificado);
    if (nota.state() == db::DataSet::State::Edit && plano_contas_unificado == 1)
        verifica_conta_contabil(campoTexto("CODIGO_EMPENHO"));
    lblEmpenho->setText(plano_contas_unificado == 1 ? tr("Conta Contábil") : tr("Empenho"));

    // 15
    HabilitaDesabilitaTributacao();
    // The goods items' handshake lives with the item list.
    ItensNota->v_AlterouQuery = ItensNota->v_ConfirmaAlteracao = false;
    // When the return tab is visible, adding and modifying other taxes are switched off after
    // HabilitaDesabilitaTributacao has run.
    if (abaNotaVisivel(PageControl1, TabSheet4)) {
        b_adiciona_outros_impostos->setEnabled(false);
        b_modifica_outros_impostos->setEnabled(false);
        Modifica5->setEnabled(false);
    }

    // 16
    const bool financeiro =
        origem == u"M" &&
        !core::LeConfiguracao(QString::fromUtf8(sql::configuracao::DataSistemaCustoNE)).isNull();
    // For example, origin M with the cost date configured shows the Financeiro tab; origin F hides
    // it. Both distribution queries are reopened either way.
    mostraAbaNota(PageControl1, TabSheet9, financeiro);
    for (db::Query* q : {Q_DistribuicaoCusto, Q_Total_Custo}) {
        q->close();
        q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(sequencial);
        q->open();
    }

    // 17
    old_descontos = nota.fieldByName(QStringLiteral("DESCONTOS")).asFloat();
    // At opening the new discount equals the old one, so the two only differ after the clerk
    // changes DESCONTOS.
    new_descontos = old_descontos;

    // 18: the second country's stamped invoices and value-added tax.
    const bool segundoPais = codigoPaisEmpresa == 5860;
    // Country code 5860 shows the stamped-invoice panel and renames the tax group and the ninth
    // goods column to IVA.
    PnlControleTimbrado->setVisible(segundoPais);
    GrIcmsIpi->setTitle(segundoPais ? tr("IVA") : tr("ICMS/IPI/PIS/COFINS/ISS"));
    QList<widgets::DBGrid::Column> colunas = DBGrid3->columns();
    // The size check keeps a grid with fewer than nine columns from being indexed out of range.
    if (colunas.size() > 8) {
        colunas[8].title = segundoPais ? tr("IVA") : tr("ICMS");
        DBGrid3->setColumns(colunas);
    }
    // Tax-line editing is off for country 5860 and in consult mode.
    b_update_tributacao->setEnabled(!segundoPais && !m_somenteConsulta);
    Modificar1->setEnabled(!segundoPais && !m_somenteConsulta);

    // Runs last so it overrides everything enabled above. NO_Update from the base has the same
    // effect as consult mode.
    if (m_somenteConsulta || NO_Update) aplicaSomenteConsulta();

    // Runs after MostraFolders and Valida_UF_Destino have set the three category keys, so the item
    // code gets the current values.
    passaChavesCategoriaItens();
}

void TF_NotasEntradaDetalhe::passaChavesCategoriaItens() {
    // Copies the transfer, special regime and return-of-remittance keys into the goods-item
    // handler.
    ItensNota->vnotaTransferenciaICMS = vnotaTransferenciaICMS;
    ItensNota->V_PossuiRegimeEspecial = V_PossuiRegimeEspecial;
    ItensNota->vRealizaApontamentoRetornoNotaRemessa = vRealizaApontamentoRetornoNotaRemessa;
}

void TF_NotasEntradaDetalhe::aplicaSomenteConsulta() {
    // Nothing on the header can change: its edits are read-only and its searches off.
    for (QWidget* w : {static_cast<QWidget*>(findChild<QWidget*>(QStringLiteral("Panel2"))), TabSheet1})
        core::HabilitaEdicaoComponentes(w, 0);
    for (QToolButton* b : {b_update_tributacao, b_adiciona_outros_impostos, b_modifica_outros_impostos,
                           b_del_tributacao, b_adiciona_custo, b_modifica_custo, b_exclui_custo})
        b->setEnabled(false);
}

// ===== Tabs and panels =============================================================================

void TF_NotasEntradaDetalhe::MostraFolders() {
    // Rebuilds the tab and panel layout from the category's flags. Run while editing, it also
    // refreshes the category name and keys, and it clears dependent fields only after the category
    // has changed.
    db::Query& nota = *MainTable;
    // Transport and complement start hidden, and each branch below shows only what its case needs.
    PnlTransportadora->setVisible(false);
    GrComplemento->setVisible(false);
    const QVariant categoria = nota.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).value();
    const bool edicao = emEdicao();
    // Outside edit mode the category name and the two keys are left untouched. An unknown category
    // clears the stored name.
    if (edicao) {
        auto c = dados::Consulta(sql::Q_CategoriaPermitida, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
        db::Field& nome = nota.fieldByName(QStringLiteral("NOME_CATEGORIA"));
        if (!c->eof()) {
            const QVariant descricao = c->fieldByName(QStringLiteral("DESCRICAO")).value();
            // The name is written only when it differs, so an unchanged category leaves the field
            // alone.
            if (nome.value() != descricao) nome.setValue(descricao);
            vnotaTransferenciaICMS = c->fieldByName(QStringLiteral("NOTA_TRANSFERENCIA_ICMS")).asFloat();
            V_PossuiRegimeEspecial = c->fieldByName(QStringLiteral("POSSUI_REGIME_ESPECIAL")).asFloat();
        } else if (!nome.isNull()) {
            nome.clear();
        }
    }
    auto c = dados::Consulta(sql::Q_CategoriaPastas, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
    // Without a folder row for the category, the method returns with transport and complement
    // hidden and the tabs as they were.
    if (c->eof()) return;
    // Each flag is read as an integer, and the tests below compare it with 1 or 0.
    const auto flag = [&](const char* nome) { return c->fieldByName(QString::fromLatin1(nome)).asInteger(); };
    const qint64 servicos = flag("SERVICOS"), frete = flag("FRETE"), estoque = flag("ESTOQUE"),
                 livro = flag("LIVRO_FISCAL"), debito = flag("CONTA_DEBITO"),
                 objetoItem = flag("OBJETO_CUSTO_ITEM_NOTA_ENTRADA"), devolucao = flag("DEVOLUCAO"),
                 imprime = flag("IMPRIME_NOTA_DEVOLUCAO"), registro88 = flag("REGISTRO_88_GRF"),
                 importacao = flag("IMPORTACAO"), complemento = flag("NOTA_COMPLEMENTO");
    if (edicao) {
        db::Field& f = nota.fieldByName(QStringLiteral("IMPRIME_NOTA"));
        // While editing, IMPRIME_NOTA follows the category's print flag, and a null value counts
        // as different.
        if (f.isNull() || f.asInteger() != imprime) f.setAsInteger(imprime);
    }
    const bool retorno = ehDevolucao();
    const bool fe = origemFE();
    const QString origem = campoTexto("ORIGEM");

    // 4: the goods tab.
    if (!retorno) {
        // A non-return category with neither stock nor complement hides the goods tab. Otherwise
        // origins F and E choose between the species and described tabs.
        if (estoque != 1 && complemento != 1) {
            mostraAbaNota(PageControl1, TabSheet2, false);
        } else if (!fe) {
            mostraAbaNota(PageControl1, TabSheet2, true);
        } else {
            mostraAbaNota(PageControl1, TabSheet2, false);
            const bool especie = nota.fieldByName(QStringLiteral("AUTOMATICA")).asInteger() != 0;
            mostraAbaNota(PageControl1, TabSheet8, especie);
            mostraAbaNota(PageControl1, TabSheet7, !especie);
        }
    } else {
        for (QWidget* aba : {TabSheet2, TabSheet7, TabSheet8})
            mostraAbaNota(PageControl1, aba, false);
        mostraAbaNota(PageControl1, TabSheet4, true);
    }

    // 5: complement and transport.
    GrComplemento->setVisible(true);
    PnlComplemento->setVisible(false);
    if (!fe) {
        // Outside F and E, transport is shown only for import categories, or for register-88
        // categories when the origin is M. For example, importacao 0, registro88 1 and origin M
        // shows transport together with the order row; importacao 1 shows transport without the
        // order row.
        if (importacao != 1 && !(registro88 == 1 && origem == u"M")) {
            GrComplemento->setVisible(false);
            // Only a change of category clears the transport; opening the invoice keeps it.
            if (edicao && m_categoriaMudou)
                for (const char* campo : {"CODIGO_MODALIDADE_TRANSPORTE", "SEQUENCIAL_TRANSPORTADORA",
                                          "PLACA_VEICULO", "UF_PLACA", "DESCRICAO_MODALIDADE_TRANSP",
                                          "RAZAO_SOCIAL_TRANSPORTADORA", "PESO_LIQUIDO", "PESO_BRUTO"})
                    nota.fieldByName(QString::fromLatin1(campo)).clear();
        } else {
            PnlTransportadora->setVisible(true);
            lblModalidadeFrete->setVisible(true);
            DBLookupModalidadeFrete->setVisible(true);
            PnlModalidadeTransporte->setVisible(true);
            PnlCarroceria->setVisible(true);
            core::HabilitaComponentes(PnlTransportadora, true);
            PnlComplemento->setVisible(true);
            PnlOrdemCompra->setVisible(importacao != 1);
        }
    } else {
        // For F and E, transport is visible with its fields disabled and the modality row hidden.
        PnlTransportadora->setVisible(true);
        lblModalidadeFrete->setVisible(true);
        DBLookupModalidadeFrete->setVisible(true);
        PnlModalidadeTransporte->setVisible(false);
        core::HabilitaComponentes(PnlTransportadora, false);
        PnlCarroceria->setVisible(true);
    }

    // 6: the freight modalities of the company's layout version.
    Q_ModalidadeFrete->close();
    // When the parameters are closed or empty, the freight modalities are listed for version
    // "3.10".
    Q_ModalidadeFrete->paramByName(QStringLiteral("VERSAO_XML_NFE"))
        .setAsString(Q_Parametros->active() && !Q_Parametros->eof()
                         ? Q_Parametros->fieldByName(QStringLiteral("VERSAO_XML_NFE")).asString()
                         : QStringLiteral("3.10"));
    Q_ModalidadeFrete->open();
    DBLookupModalidadeFrete->reload();
    // A freight category whose transport was left hidden still shows the read-only freight
    // modality, and only that.
    if (frete == 1 && PnlTransportadora->isHidden()) {
        GrComplemento->setVisible(true);
        PnlTransportadora->setVisible(true);
        lblModalidadeFrete->setVisible(true);
        DBLookupModalidadeFrete->setVisible(true);
        PnlModalidadeTransporte->setVisible(false);
        PnlCarroceria->setVisible(false);
        PnlComplemento->setVisible(false);
        core::HabilitaComponentes(PnlTransportadora, false);
    }

    // 7-8
    mostraAbaNota(PageControl1, TabSheet5, false);
    mostraAbaNota(PageControl1, TabSheet3, livro != 0 || debito != 0);
    GrIcmsIpi->setVisible(livro == 1);
    // Other taxes show for debit categories, origins F and E, and every return.
    const bool outros = debito == 1 || fe || retorno;
    GrOutrosImpostos->setVisible(outros);

    // 9
    if (core::LeConfiguracao(QString::fromUtf8(sql::configuracao::UtilizaObjetoCustoEntrada)).toInt() == 1 &&
        objetoItem == 1)
        pnlEmpenho->setVisible(false);

    // 10: the party. Only a change of category empties the other party's CNPJ.
    const bool limpa = edicao && m_categoriaMudou;
    // Fields are emptied only while editing after a category change, so simply opening an invoice
    // never erases its party.
    const auto esvazia = [&](const char* campo) {
        if (limpa) nota.fieldByName(QString::fromLatin1(campo)).clear();
    };
    // A non-return invoice under a return category takes a customer as its party, and the supplier
    // CNPJ may be emptied.
    if (!retorno && devolucao == 1) {
        ligaParte(true);
        if (!m_somenteConsulta && m_categoriaMudou && !edicao) nota.edit();
        if (!m_somenteConsulta) esvazia("CGC_FORNECEDOR");
    } else if (!retorno) {
        ligaParte(false);
        esvazia("CGC_CLIENTE");
    } else {
        ligaParte(true);
        esvazia("CGC_FORNECEDOR");
    }

    // 11: the short goods grid of service and freight categories.
    const bool descritos = abaNotaVisivel(PageControl1, TabSheet7) || abaNotaVisivel(PageControl1, TabSheet8);
    // For example, a services category with neither described tab visible gets the short grid. A
    // freight category also needs the return tab hidden. In both cases the full goods tab is
    // hidden.
    const bool curta = (servicos == 1 && !descritos) ||
                       (frete == 1 && !descritos && !abaNotaVisivel(PageControl1, TabSheet4));
    mostraAbaNota(PageControl1, TabSheet10, curta);
    if (curta) mostraAbaNota(PageControl1, TabSheet2, false);
}

void TF_NotasEntradaDetalhe::Valida_UF_Destino() {
    db::Query& nota = *MainTable;
    // Reads the category's freight flag and the return-of-remittance key, which
    // passaChavesCategoriaItens later hands to the items.
    auto c = dados::Consulta(sql::Q_CategoriaUFDestino,
                              {{"SEQUENCIAL_CATEGORIA_ENTRADA",
                                nota.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).value()}});
    vRealizaApontamentoRetornoNotaRemessa =
        c->eof() ? 0 : int(c->fieldByName(QStringLiteral("REALIZAR_APONTAMENTO_RET_REM")).asInteger());
    const bool frete = !c->eof() && c->fieldByName(QStringLiteral("FRETE")).asInteger() == 1;
    lblUFDestino->setVisible(frete);
    DBLookupUFDestino->setVisible(frete);
    if (frete) {
        reabre(Q_UF_Destino);
        DBLookupUFDestino->reload();
    } else {
        Q_UF_Destino->close();
        // Only a change of category drops the destination state; opening the invoice keeps it.
        db::Field& uf = nota.fieldByName(QStringLiteral("UF_DESTINO"));
        // UF_DESTINO is cleared only while editing after a category change, and only when it holds
        // a value.
        if (emEdicao() && m_categoriaMudou && !uf.isNull()) uf.clear();
    }
}

void TF_NotasEntradaDetalhe::ExibeChaveAcesso() {
    const db::Field& imprime = MainTable->fieldByName(QStringLiteral("IMPRIME_NOTA"));
    const QVariant modelo = MainTable->fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD")).value();
    bool eletronico = false;
    if (!modelo.isNull()) {
        auto q = dados::Consulta(sql::Q_ModeloEletronico, {{"ID_MODELO_DOCUMENTO_EFD", modelo}});
        eletronico = !q->eof() && q->fieldByName(QStringLiteral("ELETRONICO")).asInteger() == 1;
    }
    // For example, a null IMPRIME_NOTA or a value of 1 keeps the access key locked. It opens only
    // when the invoice is not printed (0) and its EFD model is electronic.
    const bool habilita = !imprime.isNull() && imprime.asInteger() == 0 && eletronico;
    DBEditChaveAcesso->setEnabled(habilita);
    core::HabilitaEdicaoControle(DBEditChaveAcesso, habilita);
    DBEditChaveAcesso->setEnabled(habilita);
}

void TF_NotasEntradaDetalhe::HabilitaDesabilitaTributacao() {
    // Guards against calls made before montaListas has created the menu actions.
    if (!Excluir1) return;
    if (m_somenteConsulta) {
        for (QAction* a : {Excluir1, Adicionar1, Modificar1, Adiciona5, Modifica5, Exclui5})
            a->setEnabled(false);
        for (QToolButton* b :
             {b_update_tributacao, b_adiciona_outros_impostos, b_modifica_outros_impostos, b_del_tributacao})
            b->setEnabled(false);
        return;
    }
    // Returns are left as FormShow set them.
    if (ehDevolucao()) return;
    if (abaNotaVisivel(PageControl1, TabSheet2)) {
        const db::Field* origem =
            Q_Grid_Tributacao->active() ? Q_Grid_Tributacao->findField(QStringLiteral("ORIGEM")) : nullptr;
        // With the goods tab shown, delete is blocked only for a current tax row whose ORIGEM is
        // A. An empty or closed grid keeps it enabled.
        Excluir1->setEnabled(!origem || Q_Grid_Tributacao->isEmpty() || origem->asString() != u"A");
    } else {
        Adicionar1->setEnabled(true);
        Excluir1->setEnabled(true);
    }
}

bool TF_NotasEntradaDetalhe::usuario_autorizado_alterar_notas() const {
    auto q = dados::Consulta(sql::Q_UsuarioAutorizadoAlterarNotas, {});
    // True only when the query returns a row with ALTERAR_VALOR_NOTA equal to 1; no row means not
    // authorized.
    return !q->eof() && q->fieldByName(QStringLiteral("ALTERAR_VALOR_NOTA")).asInteger() == 1;
}

void TF_NotasEntradaDetalhe::SetarNotaSuprimento(bool suprimento) {
    // Sends the session flag p_nota_suprimento as 1 or 0.
    executaComandoNota(sql::Q_SetarNotaSuprimento, {{"p_nota_suprimento", suprimento ? 1 : 0}});
}

void TF_NotasEntradaDetalhe::MostraPlacaVeiculo(bool visivel) {
    // Shows or hides the plate label and both plate edits together.
    lblPlaca->setVisible(visivel);
    DBEditPlaca->setVisible(visivel);
    DBEditUFPlaca->setVisible(visivel);
}

void TF_NotasEntradaDetalhe::ConfiguraNotaEnergiaEletrica() {
    db::Query& nota = *MainTable;
    const QString modelo = campoTexto("CODIGO_MODELO_DOCUMENTO");
    // Compared as text, so the leading zero matters: "6" would not match "06".
    const bool energia = modelo == u"06" || modelo == u"28" || modelo == u"29";
    pnlEnergiaEletrica->setVisible(energia);
    // Outside edit mode only the panel's visibility changes.
    if (!emEdicao()) return;
    db::Field& ligacao = nota.fieldByName(QStringLiteral("CODIGO_TIPO_LIGACAO"));
    db::Field& tensao = nota.fieldByName(QStringLiteral("CODIGO_GRUPO_TENSAO"));
    if (energia) {
        auto p = dados::Consulta(
            sql::Q_ParametroMateriaisEnergia,
            {{"CODIGO_EMPRESA", nota.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}});
        if (p->eof()) return;
        for (const auto& [campo, coluna] :
             {std::pair{&ligacao, "CODIGO_TIPO_LIGACAO"}, std::pair{&tensao, "CODIGO_GRUPO_TENSAO"}}) {
            const db::Field& padrao = p->fieldByName(QString::fromLatin1(coluna));
            // A default is copied only into a null or zero field, and only when the company
            // default is positive. For example, a field of 0 with a default of 3 becomes 3, while
            // a field of 2 stays 2.
            if ((campo->isNull() || campo->asInteger() == 0) && !padrao.isNull() && padrao.asInteger() > 0)
                campo->setValue(padrao.value());
        }
    } else if (m_modeloMudou) {
        // Another model was chosen: its invoice has no electricity codes. Opening keeps them.
        for (db::Field* campo : {&ligacao, &tensao})
            if (campo->isNull() || campo->asInteger() != 0) campo->setAsInteger(0);
    }
}

void TF_NotasEntradaDetalhe::verifica_conta_contabil(const QString& empenho) {
    db::Query& nota = *MainTable;
    // Looks up the commitment's account for the invoice's company.
    Q_ContaContabil->close();
    Q_ContaContabil->paramByName(QStringLiteral("CODIGO_EMPENHO")).setAsString(empenho);
    Q_ContaContabil->paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(nota.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    Q_ContaContabil->open();
    // Puts the header into Edit when it is not already editing, except in consult mode.
    if (!emEdicao() && !m_somenteConsulta) nota.edit();
    const bool conta = !Q_ContaContabil->eof();
    const qint64 centro =
        conta ? Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asInteger() : 0;
    const qint64 objetos =
        conta ? Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInteger() : 0;
    // Opening shows the state of the cost object; its value changes only when the clerk acts.
    const bool escreve = emEdicao() && !m_abrindo;
    // When the account has both a cost centre and a cost object, the object comes from the account
    // and its controls are locked. With a nonzero centre only, the clerk picks the object unless
    // in consult mode. With no centre, the object is emptied and locked.
    if (centro == 1 && objetos == 1) {
        if (escreve) {
            nota.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))
                .setValue(Q_ContaContabil->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value());
            nota.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
                .setValue(Q_ContaContabil->fieldByName(QStringLiteral("DESCRICAO")).value());
        }
        SpeedButton7->setEnabled(false);
        core::HabilitaEdicaoControle(DBEdit47, false);
    } else if (centro != 0) {
        SpeedButton7->setEnabled(!m_somenteConsulta);
        core::HabilitaEdicaoControle(DBEdit47, !m_somenteConsulta);
    } else {
        if (escreve) {
            nota.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).clear();
            nota.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).clear();
        }
        SpeedButton7->setEnabled(false);
        core::HabilitaEdicaoControle(DBEdit47, false);
    }
}

bool TF_NotasEntradaDetalhe::validar_emissao_compra() const {
    auto q =
        dados::Consulta(sql::Q_ValidarEmissaoCompra,
                         {{"sequencial_categoria_entrada",
                           MainTable->fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).value()}});
    // True only when the category row has VALIDAR_EMISSAO_ORDEM_COMPRA equal to 1.
    return !q->eof() && q->fieldByName(QStringLiteral("VALIDAR_EMISSAO_ORDEM_COMPRA")).asInteger() == 1;
}

void TF_NotasEntradaDetalhe::PageControl1Change() {
    QWidget* pagina = PageControl1->currentWidget();
    // The conference list is reread each time its tab is selected.
    if (pagina == TabSheet6) reabre(Q_Compra);
    HabilitaDesabilitaTributacao();
    // The distribution is read again unless its editor left changes to save.
    for (db::Query* q : {Q_DistribuicaoCusto, Q_Total_Custo})
        if (q->active() && !q->hasPendingChanges()) reabre(q);
    // Entering the taxes tab rereads the tax lines with the header's current EH_FRETE, unless tax
    // edits are still pending.
    if (pagina == TabSheet3 && !Q_Grid_Tributacao->hasPendingChanges()) {
        Q_Grid_Tributacao->close();
        Q_Grid_Tributacao->paramByName(QStringLiteral("FRETE"))
            .setAsFloat(MainTable->fieldByName(QStringLiteral("EH_FRETE")).asFloat());
        Q_Grid_Tributacao->open();
    }
    // Repaints the goods grid so its row display is refreshed after the tab switch.
    DBGrid3->viewport()->update();
}

// ===== Closing =====================================================================================

void TF_NotasEntradaDetalhe::FormClose(bool& fechar) {
    db::Query& nota = *MainTable;
    // An invoice in situation D that is not from origin F or E, and not already editing, is put
    // into Edit before the base close runs.
    if (!m_somenteConsulta && nota.active() && !nota.isEmpty() && campoTexto("SITUACAO") == u"D" &&
        !origemFE() && !emEdicao())
        nota.edit();
    // The base may set fechar to false, and then nothing below runs.
    TF_DetailGrid2::FormClose(fechar);
    if (!fechar) return;
    // After tax edits, the server's invoice tax validation runs with the sequence number.
    if (alterou_tributacao)
        executaComandoNota(
            sql::Q_ValidarNotaImposto,
            {{"SEQUENCIAL_NOTA", nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()}});
    // A registered distribution check that returns false keeps the form open.
    if (const auto& verifica = telasNotaEntradaDetalhe().verificaTotalDistribuicao)
        if (!verifica(*this)) fechar = false;
}

namespace {
// Linked into the module, the browser's change command opens this form.
const bool g_detalheRegistrado = (telasNotaEntrada().notaEntradaDetalhe = AbreNotaEntradaDetalhe, true);
} // namespace

} // namespace brexa::invoices
