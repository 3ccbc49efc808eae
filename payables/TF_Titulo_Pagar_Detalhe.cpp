/*
 * Shows one payable title in a modal detail dialog whose controls are all bound to the navigator's
 * Q_TituloPagar. The constructor builds the header, the tabs and the grids over the dialog's own
 * queries, and wires each edit's exit and each search button to a handler. Visualiza, AlteraTitulo
 * and MostraNaLinha point MainTable at the title, read the rights and run the dialog. FormShow
 * then opens the detail queries and decides what is enabled, visible and read-only in numbered
 * steps, each of which may override the steps before it. OnCommit detaches the title's invoices in
 * the title's transaction once the clerk has confirmed a change of origin.
 */
#include "TF_Titulo_Pagar_Detalhe.h"

#include "TF_Titulo_Pagar.h"
#include "TituloPagarSql.h"
#include "TF_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "U_BREXA.h"
#include "pesquisa/TF_PesquisaGlobal.h"
#include "pesquisa/TF_PesquisaGlobal2.h"
#include "ValoresTituloPagar.h"
#include "widgets/dbgrid.h"
#include "forms/EditorRegistro.h"

#include "db/database.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace brexa::payables {

namespace {

// Makes a "..." search button. The object name matters because aplicaEstados and findChild look
// controls up by that name.
QToolButton* botaoBusca(QWidget* pai, const char* nome) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    return b;
}

// Adds a page to the tab widget, so tab order is creation order. Pages keep object names so that
// aplicaEstados can find them and map them to tab indices through indexOf.
QWidget* aba(QTabWidget* abas, const char* nome, const QString& titulo) {
    auto* w = new QWidget(abas);
    w->setObjectName(QString::fromLatin1(nome));
    abas->addTab(w, titulo);
    return w;
}

} // namespace

// Every data control created here is bound to the navigator's title query (ds). MainTable is not
// set until a title is shown, so handlers that need it check it first.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar& navegador, QWidget* parent)
    : TF_DetailGrid2(parent), m_nav(navegador) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    setWindowTitle(tr("Título Pagar Detalhe"));
    db::Query* ds = navegador.Q_TituloPagar;
    nao_gravou = false;

    // Bound text edit. A width of 0 leaves the width free. Each edit is also appended to
    // m_editaveis, so that FormShow and FormClose can lock and unlock all editable controls
    // together.
    const auto edit = [this, ds](QWidget* pai, const char* nome, const char* campo, int largura = 0) {
        auto* e = new widgets::DBEdit(ds, QString::fromLatin1(campo), pai);
        e->setObjectName(QString::fromLatin1(nome));
        if (largura) e->setMaximumWidth(largura);
        m_editaveis << e;
        return static_cast<QLineEdit*>(e);
    };
    // Numeric edit bound to a field, registered in m_editaveis like the others. It gets no width
    // cap.
    const auto num = [this, ds](QWidget* pai, const char* nome, const char* campo) {
        auto* e = new widgets::DBNumEdit(ds, QString::fromLatin1(campo), pai);
        e->setObjectName(QString::fromLatin1(nome));
        m_editaveis << e;
        return static_cast<QLineEdit*>(e);
    };
    // Date edit bound to a field, registered in m_editaveis for the shared lock and unlock passes.
    const auto data = [this, ds](QWidget* pai, const char* nome, const char* campo) {
        auto* e = new widgets::DBDateEdit(ds, QString::fromLatin1(campo), pai);
        e->setObjectName(QString::fromLatin1(nome));
        m_editaveis << e;
        return static_cast<QLineEdit*>(e);
    };
    // Read-only display of a field, named "lb_" plus the field name. It stays out of m_editaveis,
    // so the lock and unlock loops never touch it. Click-only focus keeps the Tab key from
    // stopping on it.
    const auto mostra = [ds](QWidget* pai, const char* campo) {
        auto* e = new widgets::DBEdit(ds, QString::fromLatin1(campo), pai);
        e->setObjectName(QStringLiteral("lb_") + QString::fromLatin1(campo));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        return e;
    };
    // Lays several widgets out in one zero-margin row so that a whole row fits into one grid cell.
    const auto linha = [](QWidget* pai, std::initializer_list<QWidget*> ws) {
        auto* w = new QWidget(pai);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        for (QWidget* x : ws)
            l->addWidget(x);
        return w;
    };

    // Header.
    PanelCabecalho = new QWidget(this);
    PanelCabecalho->setObjectName(QStringLiteral("PanelCabecalho"));
    auto* cab = new QGridLayout(PanelCabecalho);
    // The header edits are created before any row is laid out because the rows below place them.
    // The widths only cap each edit's maximum width.
    DBEdit20 = edit(PanelCabecalho, "DBEdit20", "CODIGO_EMPRESA", 60);
    b_Empresa = botaoBusca(PanelCabecalho, "b_Empresa");
    DBEdit15 = edit(PanelCabecalho, "DBEdit15", "CODIGO_ESPECIE", 60);
    B_Especie = botaoBusca(PanelCabecalho, "B_Especie");
    DBEdit1 = edit(PanelCabecalho, "DBEdit1", "NUMERO_TITULO", 140);
    DBEdit2 = edit(PanelCabecalho, "DBEdit2", "CODIGO_FORNECEDOR", 80);
    b_Fornecedor = botaoBusca(PanelCabecalho, "b_Fornecedor");
    DBEdit13 = edit(PanelCabecalho, "DBEdit13", "CODIGO_EMPRESA_LOCAL", 60);
    B_Local = botaoBusca(PanelCabecalho, "B_Local");
    DBEdit_Contrato = edit(PanelCabecalho, "DBEdit_Contrato", "ID_CONTRATO", 80);
    b_Contrato = botaoBusca(PanelCabecalho, "b_Contrato");
    DBEdit_Documento = edit(PanelCabecalho, "DBEdit_Documento", "DOCUMENTO", 100);
    b_Matricula = botaoBusca(PanelCabecalho, "b_Matricula");
    // r counts the header rows and ends as the row span of RG_Origem in column 2. For example, the
    // six r++ below leave r = 6, so the origin group spans rows 0 to 5.
    int r = 0;
    cab->addWidget(new QLabel(tr("Chave"), PanelCabecalho), r, 0);
    cab->addWidget(mostra(PanelCabecalho, "SEQUENCIAL_TITULO_PAGAR"), r++, 1);
    cab->addWidget(new QLabel(tr("Empresa"), PanelCabecalho), r, 0);
    cab->addWidget(linha(PanelCabecalho, {DBEdit20, b_Empresa, mostra(PanelCabecalho, "RAZAO_SOCIAL_EMPRESA")}), r++, 1);
    cab->addWidget(new QLabel(tr("Espécie"), PanelCabecalho), r, 0);
    cab->addWidget(linha(PanelCabecalho, {DBEdit15, B_Especie, mostra(PanelCabecalho, "DESCRICAO_ESPECIE_TITULO"),
                                          new QLabel(tr("Número"), PanelCabecalho), DBEdit1}),
                   r++, 1);
    cab->addWidget(new QLabel(tr("Fornecedor"), PanelCabecalho), r, 0);
    cab->addWidget(linha(PanelCabecalho, {DBEdit2, b_Fornecedor, mostra(PanelCabecalho, "RAZAO_SOCIAL_FORNECEDOR"),
                                          new QLabel(tr("CNPJ"), PanelCabecalho), mostra(PanelCabecalho, "CGC_FORNECEDOR")}),
                   r++, 1);
    cab->addWidget(new QLabel(tr("Local"), PanelCabecalho), r, 0);
    cab->addWidget(linha(PanelCabecalho, {DBEdit13, B_Local, mostra(PanelCabecalho, "RAZAO_SOCIAL_LOCAL")}), r++, 1);
    auto* lbContrato = new QLabel(tr("Contrato"), PanelCabecalho);
    lbContrato->setObjectName(QStringLiteral("lbContrato"));
    auto* lbDocumento = new QLabel(tr("Documento"), PanelCabecalho);
    lbDocumento->setObjectName(QStringLiteral("lbDocumento"));
    // The contract and document row has no label in column 0. origemMudou shows and hides its
    // parts, finding the labels by the names lbContrato and lbDocumento.
    cab->addWidget(linha(PanelCabecalho, {lbContrato, DBEdit_Contrato, b_Contrato, lbDocumento, DBEdit_Documento,
                                          b_Matricula}),
                   r++, 1);
    // A setting of 1 picks the academic origin list. ItensOrigem, ValorOrigem and ItemOrigem all
    // take this same flag, so item indices map to the same origin codes wherever they are used.
    m_academico = core::LeConfiguracao(QStringLiteral("utiliza_academico")).toInt() == 1;
    RG_Origem = new widgets::DBRadioGroup(tr("Origem"), ds, QStringLiteral("ORIGEM"), PanelCabecalho);
    RG_Origem->setObjectName(QStringLiteral("RG_Origem"));
    {
        // The values are built in step with the items: item i stores ValorOrigem(m_academico, i),
        // so the index the clerk picks maps back to an origin code.
        QVariantList valores;
        for (int i = 0; i < ItensOrigem(m_academico).size(); ++i)
            valores << ValorOrigem(m_academico, i);
        RG_Origem->setItems(ItensOrigem(m_academico), valores);
    }
    // Item 2 starts enabled only when AdiantamentoFornecedorDetalhe is set. AplicaItensOrigem sets
    // the item mapped from "A" with the same flag whenever a title is shown.
    RG_Origem->setItemEnabled(2, AdiantamentoFornecedorDetalhe);
    cab->addWidget(RG_Origem, 0, 2, r, 1);
    Corpo()->addWidget(PanelCabecalho);

    // Tabs.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = aba(PageControl1, "TabSheet1", tr("Documento"));
    TabSheet2 = aba(PageControl1, "TabSheet2", tr("Distribuição Financeira"));
    tbFavorecido = aba(PageControl1, "tbFavorecido", tr("Favorecido"));
    TabSheet4 = aba(PageControl1, "TabSheet4", tr("Modalidade Pagamento"));
    TabSheet3 = aba(PageControl1, "TabSheet3", tr("Histórico Pagamento"));
    TabSheet5 = aba(PageControl1, "TabSheet5", tr("Ocorrências"));
    tabAnexos = aba(PageControl1, "tabAnexos", tr("Anexos"));
    TabSheet6 = aba(PageControl1, "TabSheet6", tr("Nota Entrada"));
    TabSheet7 = aba(PageControl1, "TabSheet7", tr("Histórico Cancelamento PagFor"));
    tbs_Conversao = aba(PageControl1, "tbs_Conversao", tr("Conversão"));
    tabTitulosAdiantamento = aba(PageControl1, "tabTitulosAdiantamento", tr("Títulos de Adiantamento"));
    tbHistoricoCancelamentoBaixa = aba(PageControl1, "tbHistoricoCancelamentoBaixa", tr("Hist. Cancelamento Baixa"));
    // These three tabs start hidden. abreDetalhes shows TabSheet7, and abreConversoes shows the
    // conversion and advance tabs, only when their queries return rows.
    for (QWidget* t : {TabSheet7, tbs_Conversao, tabTitulosAdiantamento})
        PageControl1->setTabVisible(PageControl1->indexOf(t), false);
    Corpo()->addWidget(PageControl1, 1);

    // The Documento tab puts three form columns (f1, f2, f3) side by side in row 0, with the two
    // observation memos in a tab widget across all three columns of row 1.
    auto* doc = new QGridLayout(TabSheet1);
    lbEmissao = new QLabel(tr("Emissão"), TabSheet1);
    lbEmissao->setObjectName(QStringLiteral("lbEmissao"));
    DBDateEdit1 = data(TabSheet1, "DBDateEdit1", "DATA_EMISSAO");
    // The emission date starts disabled. Step 28 of FormShow enables it as the navigator's
    // habilitarDataEmissao decides, and FormClose disables it again.
    DBDateEdit1->setEnabled(false);
    DBDateEdit2 = data(TabSheet1, "DBDateEdit2", "DATA_VENCIMENTO_ORIGINAL");
    DBDateEdit3 = data(TabSheet1, "DBDateEdit3", "DATA_VENCIMENTO");
    DBDateEdit4 = data(TabSheet1, "DBDateEdit4", "DATA_DESCONTO");
    DBEdit7 = num(TabSheet1, "DBEdit7", "VALOR");
    DBEdit4 = edit(TabSheet1, "DBEdit4", "CODIGO_INDICE", 60);
    b_indice = botaoBusca(TabSheet1, "b_indice");
    dbMultaPerc = num(TabSheet1, "dbMultaPerc", "JUROS_MULTA");
    DBEdit8 = num(TabSheet1, "DBEdit8", "MULTA");
    dbMoraPerc = num(TabSheet1, "dbMoraPerc", "JUROS_MORA");
    DBEdit9 = num(TabSheet1, "DBEdit9", "MORA_DIARIA");
    DBEdit12 = num(TabSheet1, "DBEdit12", "VALOR_JUROS");
    AdrockDBCalcEdit4 = num(TabSheet1, "AdrockDBCalcEdit4", "DESCONTO");
    // The discount type is a bound combo box with the two items "%" and "$".
    DBComboBox1 = new widgets::DBComboBox(ds, QStringLiteral("DESC_TIPO_DESCONTO"), TabSheet1);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBComboBox1->addItems({QStringLiteral("%"), QStringLiteral("$")});
    DBEdit16 = num(TabSheet1, "DBEdit16", "DESCONTO_DIARIO");
    DBEdit14 = num(TabSheet1, "DBEdit14", "DESPESAS");
    dbEdtTaxaBoleto = num(TabSheet1, "dbEdtTaxaBoleto", "TAXA_BOLETO");
    DBEdit11 = edit(TabSheet1, "DBEdit11", "NUMERO_TITULO_BANCO", 160);
    DBEdit10 = edit(TabSheet1, "DBEdit10", "CODIGO_BANCO", 60);
    b_Banco = botaoBusca(TabSheet1, "b_Banco");
    edmObservacao = new widgets::DBMemo(ds, QStringLiteral("OBSERVACAO"), TabSheet1);
    edmObservacao->setObjectName(QStringLiteral("edmObservacao"));
    edmObservacaoPagEletronico = new widgets::DBMemo(ds, QStringLiteral("OBSERVACAO_PAGFOR"), TabSheet1);
    edmObservacaoPagEletronico->setObjectName(QStringLiteral("edmObservacaoPagEletronico"));
    // The combo box and both memos are not made by the helper lambdas, so they join m_editaveis
    // here to be locked and unlocked with the rest.
    m_editaveis << DBComboBox1 << edmObservacao << edmObservacaoPagEletronico;
    auto* f1 = new QFormLayout;
    f1->addRow(lbEmissao, DBDateEdit1);
    f1->addRow(tr("Vencimento Original"), DBDateEdit2);
    f1->addRow(tr("Vencimento"), DBDateEdit3);
    f1->addRow(tr("Valor"), DBEdit7);
    f1->addRow(tr("Moeda"), linha(TabSheet1, {DBEdit4, b_indice, mostra(TabSheet1, "DESCRICAO_INDICE")}));
    lbCotacaoDia = new QLabel(TabSheet1);
    lbCotacaoDia->setObjectName(QStringLiteral("lbCotacaoDia"));
    f1->addRow(lbCotacaoDia);
    f1->addRow(tr("Valor Atualizado"), mostra(TabSheet1, "VALOR_ATUALIZADO"));
    auto* f2 = new QFormLayout;
    f2->addRow(tr("Multa (%)"), linha(TabSheet1, {dbMultaPerc, DBEdit8}));
    f2->addRow(tr("Mora (%)"), linha(TabSheet1, {dbMoraPerc, DBEdit9}));
    f2->addRow(tr("Juros"), DBEdit12);
    f2->addRow(tr("Desconto"), linha(TabSheet1, {AdrockDBCalcEdit4, DBComboBox1, new QLabel(tr("Até"), TabSheet1),
                                                 DBDateEdit4}));
    f2->addRow(tr("Desconto Diário"), DBEdit16);
    f2->addRow(tr("Despesas"), DBEdit14);
    f2->addRow(tr("Abatimento"), mostra(TabSheet1, "ABATIMENTO"));
    f2->addRow(tr("Taxa de Boleto"), dbEdtTaxaBoleto);
    auto* f3 = new QFormLayout;
    f3->addRow(tr("Nº Título Banco"), DBEdit11);
    f3->addRow(tr("Banco Portador"), linha(TabSheet1, {DBEdit10, b_Banco, mostra(TabSheet1, "NOME_BANCO")}));
    f3->addRow(tr("Criação"), linha(TabSheet1, {mostra(TabSheet1, "USUARIO_CRIACAO"), mostra(TabSheet1, "DATA_CRIACAO")}));
    f3->addRow(tr("Visto"), linha(TabSheet1, {mostra(TabSheet1, "USUARIO_VISTO"), mostra(TabSheet1, "DATA_VISTO")}));
    f3->addRow(tr("Aprovação"),
               linha(TabSheet1, {mostra(TabSheet1, "USUARIO_APROVACAO"), mostra(TabSheet1, "DATA_APROVACAO")}));
    // The exchange-closing panel's date and value edits are not kept in members. The value edit is
    // found later by its object name, DBEditFechamentoCambio, to hook its exit.
    PainelFechamentoCambio = new QWidget(TabSheet1);
    PainelFechamentoCambio->setObjectName(QStringLiteral("PainelFechamentoCambio"));
    {
        auto* l = new QFormLayout(PainelFechamentoCambio);
        l->setContentsMargins(0, 0, 0, 0);
        l->addRow(new QLabel(tr("Fechamento Câmbio"), PainelFechamentoCambio));
        l->addRow(tr("Data"), data(PainelFechamentoCambio, "DBDateFechamentoCambio", "DATA_FECHAMENTO_CAMBIO"));
        l->addRow(tr("Valor"), num(PainelFechamentoCambio, "DBEditFechamentoCambio", "VALOR_FECHAMENTO_CAMBIO"));
    }
    f3->addRow(PainelFechamentoCambio);
    doc->addLayout(f1, 0, 0);
    doc->addLayout(f2, 0, 1);
    doc->addLayout(f3, 0, 2);
    auto* obs = new QTabWidget(TabSheet1);
    obs->setObjectName(QStringLiteral("PageControlObservacao"));
    obs->addTab(edmObservacao, tr("Observação"));
    obs->addTab(edmObservacaoPagEletronico, tr("Observação Pagamento Eletrônico"));
    doc->addWidget(obs, 1, 0, 1, 3);

    // Adds a button to the parent's layout, first creating a horizontal one if the parent has
    // none. TabSheet2 gets its layout this way, and PanelTabela and the cost grid are later added
    // to that same layout.
    const auto botao = [](QWidget* pai, const char* nome, const QString& texto) {
        auto* b = new QToolButton(pai);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(texto);
        auto* l = pai->layout() ? pai->layout() : new QHBoxLayout(pai);
        l->addWidget(b);
        return b;
    };
    b_adiciona = botao(TabSheet2, "b_adiciona", tr("&Adiciona"));
    b_modifica = botao(TabSheet2, "b_modifica", tr("&Modifica"));
    b_exclui = botao(TabSheet2, "b_exclui", tr("&Exclui"));
    b_add_ocorrencia = botao(TabSheet5, "b_add_ocorrencia", tr("Adiciona"));
    b_del_ocorrencia = botao(TabSheet5, "b_del_ocorrencia", tr("Exclui"));
    // cxGridAnexos is only an empty named widget on the attachments tab; it has no layout and no
    // data set.
    cxGridAnexos = new QWidget(tabAnexos);
    cxGridAnexos->setObjectName(QStringLiteral("cxGridAnexos"));
    // b_parcela goes on the inherited toolbar, not on a tab. FormShow disables it for origin "A",
    // and B_NovoClick enables it again.
    b_parcela = framework::BotaoBarra(ToolBar1, "b_parcela", tr("G&erar Parcelas"), QString());

    // Screens of the cost lines and occurrences come later: their buttons say so.
    for (QToolButton* b : {b_Empresa, B_Local, B_Especie, b_Fornecedor, b_Banco, b_indice})
        connect(b, &QToolButton::clicked, this, [this, b] { guard([this, b] { pesquisa(b); }); });
    // Each of these five buttons shows an information dialog naming its own caption with the '&'
    // removed. For example, "&Adiciona" is shown as "Adiciona".
    for (QToolButton* b : {b_adiciona, b_modifica, b_exclui, b_add_ocorrencia, b_del_ocorrencia})
        connect(b, &QToolButton::clicked, this, [b] {
            guard([b] {
                MessageDlg(TextosTituloPagar::tr("A tela \"%1\" ainda não está disponível neste módulo.")
                               .arg(b->text().remove(u'&')),
                           MsgDlgType::Information, MsgDlgBtn::OK);
            });
        });

    // Installs one exit callback on the edit's field link, calling the given member function on
    // the dialog. Assigning again replaces the earlier callback, so each edit has exactly one exit
    // handler.
    const auto saida = [](QLineEdit* e, auto h, TF_Titulo_Pagar_Detalhe* self) {
        widgets::FieldLink::of(e)->onExit = [self, h](QWidget*) { (self->*h)(); };
    };
    // The header exits validate the typed code and fill in the matching name fields.
    saida(DBEdit20, &TF_Titulo_Pagar_Detalhe::DBEdit20Exit, this);
    saida(DBEdit13, &TF_Titulo_Pagar_Detalhe::DBEdit13Exit, this);
    saida(DBEdit15, &TF_Titulo_Pagar_Detalhe::DBEdit15Exit, this);
    saida(DBEdit2, &TF_Titulo_Pagar_Detalhe::DBEdit2Exit, this);
    saida(DBEdit10, &TF_Titulo_Pagar_Detalhe::DBEdit10Exit, this);
    saida(DBEdit1, &TF_Titulo_Pagar_Detalhe::DBEdit1Exit, this);
    saida(DBDateEdit2, &TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit, this);
    saida(DBDateEdit3, &TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit, this);
    // Entering the origin group records the current index, so that RG_OrigemClick can put it back
    // when the clerk refuses to drop the invoices.
    widgets::FieldLink::of(RG_Origem)->onEnter = [this](QWidget*) { RG_OrigemEnter(); };
    // Every radio item's click runs RG_OrigemClick, so each change of origin re-applies the
    // company lock, the collection place and the visible rows.
    for (int i = 0; i < RG_Origem->count(); ++i)
        connect(RG_Origem->button(i), &QRadioButton::clicked, this, [this] { guard([this] { RG_OrigemClick(); }); });
    // Links each coded edit to its search button.
    widgets::FieldLink::of(DBEdit20)->setSearchButton(b_Empresa);
    widgets::FieldLink::of(DBEdit13)->setSearchButton(B_Local);
    widgets::FieldLink::of(DBEdit15)->setSearchButton(B_Especie);
    widgets::FieldLink::of(DBEdit2)->setSearchButton(b_Fornecedor);
    widgets::FieldLink::of(DBEdit10)->setSearchButton(b_Banco);
    widgets::FieldLink::of(DBEdit4)->setSearchButton(b_indice);

    // The charge edits each get their own exit handler. The discount limit date (DBDateEdit4)
    // shares DBEdit8Exit with the fine value.
    saida(dbMultaPerc, &TF_Titulo_Pagar_Detalhe::dbMultaPercExit, this);
    saida(DBEdit8, &TF_Titulo_Pagar_Detalhe::DBEdit8Exit, this);
    saida(DBDateEdit4, &TF_Titulo_Pagar_Detalhe::DBEdit8Exit, this);
    saida(dbMoraPerc, &TF_Titulo_Pagar_Detalhe::dbMoraPercExit, this);
    saida(DBEdit9, &TF_Titulo_Pagar_Detalhe::DBEdit9Exit, this);
    saida(DBEdit12, &TF_Titulo_Pagar_Detalhe::DBEdit12Exit, this);
    saida(AdrockDBCalcEdit4, &TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit, this);
    saida(DBEdit16, &TF_Titulo_Pagar_Detalhe::DBEdit16Exit, this);
    saida(DBEdit4, &TF_Titulo_Pagar_Detalhe::DBEdit4Exit, this);
    saida(dbEdtTaxaBoleto, &TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit, this);
    saida(DBEdit7, &TF_Titulo_Pagar_Detalhe::DBEdit7Exit, this);
    // The exchange value edit was not kept in a member, so it is looked up by object name. Its
    // exit runs the same handler as the title value, DBEdit7Exit.
    if (auto* e = findChild<QLineEdit*>(QStringLiteral("DBEditFechamentoCambio")))
        saida(e, &TF_Titulo_Pagar_Detalhe::DBEdit7Exit, this);
    // The combo box is not a line edit, so its exit is hooked directly rather than through saida.
    widgets::FieldLink::of(DBComboBox1)->onExit = [this](QWidget*) { DBComboBox1Exit(); };

    // The payment history: its grid, the liquidated amounts per currency and the open amount.
    sql_baixa = QString::fromUtf8(sql::Q_Baixa);
    // Each query runs on the "Data_Base" connection, is owned by the dialog, and takes its SQL
    // text from the sql namespace.
    const auto consulta = [this](const char* nome, const char* texto) {
        auto* q = new db::Query(QStringLiteral("Data_Base"), this);
        q->setObjectName(QString::fromLatin1(nome));
        q->setSQL(QString::fromUtf8(texto));
        return q;
    };
    Q_Baixa = consulta("Q_Baixa", sql::Q_Baixa);
    Q_ConfigBrexa = consulta("Q_ConfigBrexa", sql::Q_ConfigBrexa);
    Q_Resumo = consulta("Q_Resumo", sql::Q_Resumo);
    Q_Cotacao = consulta("Q_Cotacao", sql::Q_Cotacao);
    Q_Custo_Titulo_Pagar = consulta("Q_Custo_Titulo_Pagar", sql::Q_Custo_Titulo_Pagar);
    Q_Titulo_Modalidade = consulta("Q_Titulo_Modalidade", sql::Q_Titulo_Modalidade);
    Q_Total_Modalidade = consulta("Q_Total_Modalidade", sql::Q_Total_Modalidade);
    // The modality rows are written through three statements, for modify, insert and delete.
    Upd_Titulo_Modalidade = db::UpdateSQL(QString::fromUtf8(sql::Upd_Titulo_Modalidade_Modify),
                                          QString::fromUtf8(sql::Upd_Titulo_Modalidade_Insert),
                                          QString::fromUtf8(sql::Upd_Titulo_Modalidade_Delete));
    // Only changed columns are sent on modify.
    Upd_Titulo_Modalidade.setChangedColumnsOnly(true);
    {
        // Walks the null-terminated list CamposComAlternativa and maps each field to a fallback
        // named "PROPRIO_" plus its name; a field X falls back to PROPRIO_X. The loop stops at the
        // first null pointer.
        QHash<QString, QString> proprios;
        for (const char* const* c = sql::CamposComAlternativa; *c; ++c)
            proprios.insert(QString::fromLatin1(*c), QStringLiteral("PROPRIO_") + QString::fromLatin1(*c));
        Upd_Titulo_Modalidade.setFallbackFields(proprios);
    }
    // With cached updates, modality changes are held in the query until they are applied through
    // Upd_Titulo_Modalidade. They are not written row by row.
    Q_Titulo_Modalidade->setCachedUpdates(true);
    Q_Titulo_Modalidade->setUpdateObject(&Upd_Titulo_Modalidade);
    Q_HistoricoOcorrencia = consulta("Q_HistoricoOcorrencia", sql::Q_HistoricoOcorrencia);
    Q_TituloPagarAnexos = consulta("Q_TituloPagarAnexos", sql::Q_TituloPagarAnexos);
    Q_HistoricoCancelamentoPagFor = consulta("Q_HistoricoCancelamentoPagFor", sql::Q_HistoricoCancelamentoPagFor);
    Q_NotaEntrada = consulta("Q_NotaEntrada", sql::Q_NotaEntrada);
    Q_TipoBaixa = consulta("Q_TipoBaixa", sql::Q_TipoBaixa);
    Q_ConversaoOrigem = consulta("Q_ConversaoOrigem", sql::Q_ConversaoOrigem);
    Q_ConversaoDestino = consulta("Q_ConversaoDestino", sql::Q_ConversaoDestino);
    Q_TitulosAdiantamento = consulta("Q_TitulosAdiantamento", sql::Q_TitulosAdiantamento);
    Q_HistoricoCancelamento = consulta("Q_HistoricoCancelamento", sql::Q_HistoricoCancelamento);
    Q_Total = consulta("Q_Total", sql::Q_Total);
    // Must run after the queries above exist: it binds grids to Q_NotaEntrada, Q_TipoBaixa and
    // Q_TitulosAdiantamento, and installs open, scroll and close handlers on them and on Q_Total.
    montaVinculos();
    {
        // Adds a read-only grid over a query to a tab, reusing the tab's layout or giving it a
        // vertical one.
        const auto grade = [](QWidget* aba, const char* nome, db::Query* q, const QList<widgets::DBGrid::Column>& cs) {
            auto* l = aba->layout() ? aba->layout() : new QVBoxLayout(aba);
            auto* g = new widgets::DBGrid(aba);
            g->setObjectName(QString::fromLatin1(nome));
            g->setDataSet(q);
            g->setReadOnly(true);
            g->setColumns(cs);
            l->addWidget(g);
            return g;
        };
        const auto col = [](const char* campo, const QString& titulo) {
            return widgets::DBGrid::Column{QString::fromLatin1(campo), titulo};
        };
        // The cost lines as stored; adding and changing them comes with their own screen.
        PanelTabela = new QWidget(TabSheet2);
        PanelTabela->setObjectName(QStringLiteral("PanelTabela"));
        PanelTabela->setVisible(false);
        // TabSheet2 already has the horizontal layout that botao created for its three buttons. So
        // PanelTabela, and then the cost grid, sit in that same row after the buttons.
        TabSheet2->layout()->addWidget(PanelTabela);
        montaParcelas();
        // The column order fixes index 2 as CODIGO_EMPENHO. Step 17 of FormShow retitles
        // columns()[2] to "Conta Contábil" or "Empenho", so inserting a column before it would
        // retitle the wrong one.
        cxGridCusto = grade(TabSheet2, "cxGridCusto", Q_Custo_Titulo_Pagar,
                            {col("CODIGO_OBJETO_CUSTO", tr("Objeto Custo")), col("VALOR", tr("Valor")),
                             col("CODIGO_EMPENHO", tr("Empenho")), col("OBSERVACAO", tr("Observação"))});
        grade(TabSheet7, "DBGridCancelamentoPagFor", Q_HistoricoCancelamentoPagFor,
              {col("SEQUENCIAL_PAGAMENTO", tr("Chave")), col("NUMERO_PAGAMENTO", tr("Número Pagamento")),
               col("DATA_PAGAMENTO", tr("Data Pagamento")), col("MODALIDADE_PAGAMENTO", tr("Modalidade")),
               col("RETORNO", tr("Retorno")), col("DATA_BAIXA", tr("Data Baixa")),
               col("USUARIO_CANCELAMENTO", tr("Usuário")), col("DATA_CANCELAMENTO", tr("Data"))});
        grade(tbHistoricoCancelamentoBaixa, "DBGridCancelamentoBaixa", Q_HistoricoCancelamento,
              {col("DATA_CRIACAO", tr("Cancelamento")), col("USUARIO", tr("Usuário")), col("DATA", tr("Baixa")),
               col("VALOR", tr("Valor"))});
    }
    {
        // The history tab has the payment grid, which takes the stretch, with a summary grid of
        // labels under it.
        auto* l = new QVBoxLayout(TabSheet3);
        auto* grade = new widgets::DBGrid(TabSheet3);
        grade->setObjectName(QStringLiteral("DBGridBaixa"));
        grade->setDataSet(Q_Baixa);
        grade->setReadOnly(true);
        const auto col = [](const char* campo, const QString& titulo) {
            return widgets::DBGrid::Column{QString::fromLatin1(campo), titulo};
        };
        grade->setColumns({col("SITUACAO", tr("Situação")), col("DATA", tr("Data")),
                           col("CODIGO_TIPO_BAIXA", tr("Tipo Baixa")), col("USUARIO", tr("Usuário")),
                           col("CODIGO_BANCO", tr("Banco")), col("CODIGO_AGENCIA", tr("Agência")),
                           col("NUMERO_CONTA", tr("Conta")), col("DOCUMENTO", tr("Documento")),
                           col("ACRESCIMOS", tr("Acréscimos")), col("DESCONTOS", tr("Descontos")),
                           col("VALOR_LIQUIDO", tr("Valor Líquido")), col("VALOR_BRUTO", tr("Valor Bruto")),
                           col("CIFRA", tr("Moeda")), col("CONCILIADO", tr("Conciliado"))});
        l->addWidget(grade, 1);
        auto* resumo = new QGridLayout;
        // Makes a named label on the history tab; its text defaults to empty.
        const auto rotulo = [this](const char* nome, const QString& texto = {}) {
            auto* r = new QLabel(texto, TabSheet3);
            r->setObjectName(QString::fromLatin1(nome));
            return r;
        };
        // FormClose resets lbMoedaNacional, lbLiquidado1 and lbLiquidado2 to the texts given here.
        // lbMoedaEstrangeira and the value labels start empty.
        lbMoedaNacional = rotulo("lbMoedaNacional", tr("Moeda Nacional"));
        lbMoedaEstrangeira = rotulo("lbMoedaEstrangeira");
        lbLiquidado1 = rotulo("lbLiquidado1", tr("Liquidado"));
        lbLiquidado2 = rotulo("lbLiquidado2", tr("Liquidado"));
        lbLiquidadoNacional = rotulo("lbLiquidadoNacional");
        lbLiquidadoEstrangeira1 = rotulo("lbLiquidadoEstrangeira1");
        lbLiquidadoEstrangeira2 = rotulo("lbLiquidadoEstrangeira2");
        lbEmAberto = rotulo("lbEmAberto");
        // The national figures fill columns 0 and 1 and the foreign ones columns 2 and 3. Rows 1
        // and 2 hold liquidated and open, or the two foreign liquidated lines.
        resumo->addWidget(lbMoedaNacional, 0, 0);
        resumo->addWidget(rotulo("lbLiquidadoN", tr("Liquidado")), 1, 0);
        resumo->addWidget(lbLiquidadoNacional, 1, 1);
        resumo->addWidget(rotulo("lbAberto", tr("Em Aberto")), 2, 0);
        resumo->addWidget(lbEmAberto, 2, 1);
        resumo->addWidget(lbMoedaEstrangeira, 0, 2);
        resumo->addWidget(lbLiquidado1, 1, 2);
        resumo->addWidget(lbLiquidadoEstrangeira1, 1, 3);
        resumo->addWidget(lbLiquidado2, 2, 2);
        resumo->addWidget(lbLiquidadoEstrangeira2, 2, 3);
        l->addLayout(resumo);
    }
    // Switching to the history tab rebuilds the history with false, and only once a title is
    // shown. FormShow's step 6 builds it with true when the dialog opens.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (PageControl1->widget(i) == TabSheet3 && MainTable) guard([this] { MontaHistoricoPagamento(false); });
    });

    // The invoices of a title whose origin changed go in the same transaction as the title.
    OnCommit = [this](bool exclusao) {
        // Does nothing for a delete, or unless RG_OrigemClick got a Yes. FormShow clears the flag
        // for each title and B_GravaClick clears it after the save. Otherwise the title's invoice
        // link is cleared and its invoice due dates deleted, both keyed by the title.
        if (exclusao || !m_desligaNota) return;
        db::Database* banco = db::Database::find(QStringLiteral("Data_Base"));
        db::Params p;
        p.add(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
            .setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
        // The two statements run in this order with the same parameter, clearing the link before
        // deleting the due dates.
        banco->execute(QString::fromUtf8(sql::Upd_DesligaNota), p);
        banco->execute(QString::fromUtf8(sql::Del_VencimentosNota), p);
    };
    resize(980, 640);
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() = default;

// True only while a title is set and its query is in Edit or Insert. Browse, or no title at all,
// gives false.
bool TF_Titulo_Pagar_Detalhe::emEdicao() const {
    return MainTable && (MainTable->state() == db::DataSet::State::Edit ||
                         MainTable->state() == db::DataSet::State::Insert);
}

// Read-only entry point: it points MainTable at the title, reads the rights, sets SaveObjectsNow
// and runs the dialog modally.
void TF_Titulo_Pagar_Detalhe::Visualiza(db::Query& titulo) {
    MainTable = &titulo;
    framework::editor::leDireitos(this);
    SaveObjectsNow = true;
    exec();
}

// The rights are read before NO_Update is checked. With update rights the title goes to the
// inherited AlteraRegistro. Without them it is only viewed, and anything left pending is cancelled
// after the dialog closes.
void TF_Titulo_Pagar_Detalhe::AlteraTitulo(db::Query& titulo) {
    framework::editor::leDireitos(this);
    if (!NO_Update) {
        AlteraRegistro(titulo);
        return;
    }
    Visualiza(titulo);
    framework::editor::cancelaPendente(this);
}

// Like Visualiza, except that SaveObjectsNow follows NO_Update and anything pending is cancelled
// after the dialog closes.
void TF_Titulo_Pagar_Detalhe::MostraNaLinha(db::Query& titulo) {
    MainTable = &titulo;
    framework::editor::leDireitos(this);
    SaveObjectsNow = NO_Update;
    exec();
    framework::editor::cancelaPendente(this);
}

// Applies state entries keyed by object name; names not found are skipped. Actions take only the
// enabled flag. An entry with visivel >= 0 sets only visibility: 1 shows, 0 hides. Otherwise it
// sets enabled, read-only for line and plain-text edits, and a colour.
void TF_Titulo_Pagar_Detalhe::aplicaEstados(const EstadosControles& estados) {
    for (auto it = estados.cbegin(); it != estados.cend(); ++it) {
        QObject* o = findChild<QObject*>(it.key());
        if (!o) continue;
        const EstadoControle& s = it.value();
        if (auto* a = qobject_cast<QAction*>(o)) {
            a->setEnabled(s.habilitado);
            continue;
        }
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) continue;
        // A page of PageControl1 is shown or hidden as its tab. For example, {visivel: 0} on
        // "TabSheet7" hides that tab, where setVisible on the page would leave the tab header
        // showing.
        if (s.visivel >= 0) {
            if (PageControl1->indexOf(w) >= 0)
                PageControl1->setTabVisible(PageControl1->indexOf(w), s.visivel == 1);
            else
                w->setVisible(s.visivel == 1);
            continue;
        }
        w->setEnabled(s.habilitado);
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(s.somenteLeitura);
        if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setReadOnly(s.somenteLeitura);
        // A radio group has no read-only mode, so read-only is shown on it as disabled.
        if (w == RG_Origem && s.somenteLeitura) w->setEnabled(false);
        if (!s.cor.isEmpty()) {
            QPalette p = w->palette();
            // "clWindow" paints a white background; any other non-empty colour name gets the
            // shared read-only colour.
            p.setColor(QPalette::Base, s.cor == u"clWindow" ? QColor(Qt::white) : core::CorSomenteLeitura());
            w->setPalette(p);
        }
    }
}

// The navigator's block query gives the alteraTituloPagar input: the first column of its current
// row while it is open and not at eof, otherwise 0. The rule's result is then applied by object
// name.
void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
    EntradaControles e;
    e.aprovacao = aprovacao;
    e.ativaOuDesativa = AtivaOuDesativa;
    e.alteraDistribuicao = altera_distribuicao;
    e.replicacaoDados = core::LeConfiguracao(QStringLiteral("utiliza_replicacao_dados")).toInt();
    db::Query* b = m_nav.Q_BloqueiaAlteracaoTitulo;
    e.alteraTituloPagar = b->active() && !b->eof() ? int(b->field(0).asInteger()) : 0;
    aplicaEstados(payables::AtivaDesativaControle(e));
}

// One enabled flag per radio item, in item order, as the input the origin rules expect.
QList<bool> itensAtuais(const widgets::DBRadioGroup* g) {
    QList<bool> r;
    for (int i = 0; i < g->count(); ++i)
        r << g->itemEnabled(i);
    return r;
}

// Applies flags up to the shorter of the two lengths. Items beyond the list keep their current
// state.
void aplicaItens(widgets::DBRadioGroup* g, const QList<bool>& itens) {
    for (int i = 0; i < itens.size() && i < g->count(); ++i)
        g->setItemEnabled(i, itens.at(i));
}

// The rule returns a new item list only when something changes; an empty result leaves the group
// as it is.
void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {
    if (!MainTable) return;
    if (const auto r = DesabilitaOrigemAvulso(itensAtuais(RG_Origem), m_nav.isVisible(),
                                              MainTable->fieldByName(QStringLiteral("ORIGEM")).asString()))
        aplicaItens(RG_Origem, *r);
}

// When the rule returns a list, a fixed set of controls is enabled before the items are applied.
// This can undo locks set by earlier FormShow steps, such as step 22's.
void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao() {
    if (!MainTable) return;
    const auto r = HabilitaOrigemPrevisao(itensAtuais(RG_Origem), MainTable->state() == db::DataSet::State::Edit,
                                          MainTable->fieldByName(QStringLiteral("ORIGEM")).asString(),
                                          MainTable->fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString(),
                                          m_nav.v_CadastroContrato);
    if (!r) return;
    for (QWidget* w : std::initializer_list<QWidget*>{DBDateEdit2, DBDateEdit3, DBEdit7, DBEdit1, DBEdit15, B_Especie,
                                                      edmObservacao, edmObservacaoPagEletronico, b_adiciona,
                                                      b_modifica, b_exclui, RG_Origem})
        w->setEnabled(true);
    aplicaItens(RG_Origem, *r);
}

// Origin "O" disables the whole group; any other origin disables only the "O" item. The "L" item
// is always disabled, and the "A" item follows AdiantamentoFornecedorDetalhe.
// desabilita_origem_avulso runs last, so its changes win over these.
void TF_Titulo_Pagar_Detalhe::AplicaItensOrigem() {
    if (!MainTable) return;
    const QString origem = MainTable->fieldByName(QStringLiteral("ORIGEM")).asString();
    const int conversao = ItemOrigem(m_academico, QStringLiteral("O"));
    if (origem == u"O") {
        RG_Origem->setEnabled(false);
    } else {
        RG_Origem->setItemEnabled(conversao, false);
    }
    RG_Origem->setItemEnabled(ItemOrigem(m_academico, QStringLiteral("L")), false);
    RG_Origem->setItemEnabled(ItemOrigem(m_academico, QStringLiteral("A")), AdiantamentoFornecedorDetalhe);
    desabilita_origem_avulso();
}

// Focuses a control by object name, only when it exists and is enabled.
void TF_Titulo_Pagar_Detalhe::focaCampo(const char* nome) {
    if (auto* w = findChild<QWidget*>(QString::fromLatin1(nome)); w && w->isEnabled()) core::FocaControle(w);
}

// Disables the emission date and paints its background in the dialog's button colour.
void TF_Titulo_Pagar_Detalhe::travaDataEmissao() {
    DBDateEdit1->setEnabled(false);
    QPalette p = DBDateEdit1->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Button));
    DBDateEdit1->setPalette(p);
}

// Makes the company code read-only and disabled and turns its search button off.
void TF_Titulo_Pagar_Detalhe::travaEmpresa() {
    DBEdit20->setReadOnly(true);
    DBEdit20->setEnabled(false);
    b_Empresa->setEnabled(false);
}

// The steps run in order and later ones may override earlier ones. For example, step 16 enables
// the company code on insert, step 26 disables it for origin "M", and the closing block makes
// every editable control read-only when the title is not being edited.
void TF_Titulo_Pagar_Detalhe::FormShow() {
    db::Query& q = *m_nav.Q_TituloPagar;
    MainTable = &q;
    // Cleared for each title, so a detach confirmed for an earlier title is never committed with
    // this one.
    m_desligaNota = false;
    const auto f = [&q](const char* n) -> db::Field& { return q.fieldByName(QString::fromLatin1(n)); };
    const QString origem0 = f("ORIGEM").asString();
    // 1
    PageControl1->setTabText(PageControl1->indexOf(TabSheet6), origem0 == u"A" ? tr("Compensação") : tr("Nota Entrada"));
    p_Total->setVisible(origem0 == u"A");
    GroupBoxTipoBaixa->setVisible(origem0 == u"A");
    // An advance title caps the invoice box at 132 pixels to leave room for the other two parts;
    // any other origin leaves it unbounded.
    GroupBoxNotaEntrada->setMaximumHeight(origem0 == u"A" ? 132 : QWIDGETSIZE_MAX);
    // Q_Total is always closed, and reopened only for an advance title. Its close handler from
    // montaVinculos empties the totals edits, so other titles show them blank.
    Q_Total->close();
    if (origem0 == u"A") {
        Q_Total->paramByName(QStringLiteral("CHAVE")).setValue(f("SEQUENCIAL_TITULO_PAGAR").value());
        Q_Total->open();
    }
    // 2
    aprovacao = false;
    // Under the METODO_C billing setting the emission date is labelled as the movement date.
    if (core::LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == u"METODO_C")
        lbEmissao->setText(tr("Movimento"));
    // 3
    FirstTabField = RG_Origem->isEnabled() ? static_cast<QWidget*>(RG_Origem)
                    : DBEdit13->isEnabled() ? static_cast<QWidget*>(DBEdit13)
                    : DBEdit20->isEnabled() ? static_cast<QWidget*>(DBEdit20)
                                            : static_cast<QWidget*>(DBEdit15);
    // The first focus field is chosen just above, before the inherited show: the first enabled of
    // the origin group, the local edit and the company edit, with the species edit as the default.
    TF_DetailGrid2::FormShow();
    // 4
    plano_contas_unificado = core::LeConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    // MainTable is set again after the inherited show, so that every later step works on the
    // navigator's title query.
    MainTable = &q;
    // Each showing starts on the Documento tab.
    PageControl1->setCurrentWidget(TabSheet1);
    // 5
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO",
                          "DESCONTO_DIARIO"})
        f(c).setDisplayFormat(f("VALOR").displayFormat());
    // 6
    MontaHistoricoPagamento(true);
    // The daily-rate label's visibility depends on the title's index and the national and first
    // foreign currency settings. A null index or a null foreign setting is passed as an empty
    // optional.
    lbCotacaoDia->setVisible(CotacaoDiaVisivel(
        f("CODIGO_INDICE").isNull() ? std::nullopt : std::optional<int>(f("CODIGO_INDICE").asInteger()),
        core::LeConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toInt(),
        core::LeConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1")).isNull()
            ? std::nullopt
            : std::optional<int>(core::LeConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1")).toInt())));
    // The label shows COTACAO_DIA as the field's string; a null rate gives "Cotação Dia: " plus
    // whatever asString returns for null.
    lbCotacaoDia->setText(tr("Cotação Dia: %1").arg(f("COTACAO_DIA").asString()));
    // 7
    abreDetalhes();
    // 8
    if (emEdicao() && f("ORIGEM").isNull()) f("ORIGEM").setAsString(QStringLiteral("M"));
    // 9
    if (!f("SEQUENCIAL_TITULO_PAGAR").isNull() && q.state() != db::DataSet::State::Insert) {
        // Only for a stored title that is not being inserted: a pedido_cheque value of 1 shows a
        // warning that a cheque request was already made. It does not lock anything.
        db::Query p(QStringLiteral("Data_Base"));
        p.sql() << QStringLiteral("SELECT /*PRG #4044*/ pedido_cheque FROM BREXA_FIN.TITULO_PAGAR ")
                << QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo ");
        p.paramByName(QStringLiteral("sequencial_titulo")).setValue(f("SEQUENCIAL_TITULO_PAGAR").value());
        p.open();
        if (!p.eof() && p.field(0).asInteger() == 1)
            MessageDlg(tr("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"), MsgDlgType::Information,
                       MsgDlgBtn::OK);
    }
    // 10
    EntradaPasso10 e10;
    // Step 10's rule decides control states from insert mode, the payment-approval setting, the
    // approval situation, the origin, contract registration and replication.
    e10.inclusao = q.state() == db::DataSet::State::Insert;
    e10.aprovacaoPagamento = core::LeConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1;
    e10.situacaoAprovacao = f("SITUACAO_APROVACAO").asString();
    e10.origem = f("ORIGEM").asString();
    e10.cadastroContrato = m_nav.v_CadastroContrato;
    e10.replicacaoDados = core::LeConfiguracao(QStringLiteral("utiliza_replicacao_dados")).toInt();
    aplicaEstados(EstadosPasso10(e10));
    // For an existing title with payment approval on and situation "A" or "V", the session user's
    // employee row decides whether the distribution buttons work.
    if (!e10.inclusao && e10.aprovacaoPagamento && (e10.situacaoAprovacao == u"A" || e10.situacaoAprovacao == u"V")) {
        db::Query d(QStringLiteral("Data_Base"));
        d.sql() << QStringLiteral("SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO FROM BREXA_RH.FUNCIONARIO")
                << QStringLiteral("WHERE USERNAME = UPPER(SESSION_USER)");
        d.open();
        // A non-zero ALTERAR_DISTRIBUICAO enables the three distribution buttons. When the user
        // has no row, altera_distribuicao and the buttons keep their earlier state.
        if (!d.eof()) {
            altera_distribuicao = d.field(0).asInteger() != 0;
            for (QWidget* b : {b_adiciona, b_modifica, b_exclui})
                b->setEnabled(altera_distribuicao);
        }
    }
    // 11
    gerou_parcela = 0;
    // 12
    AtivaDesativaControle();
    // 13
    aplicaPasso13();
    // 14
    if (m_nav.utiliza_devolucao == 1 && emEdicao()) {
        // With returns in use on a title being edited, the return's company, supplier, supplier
        // name and value come from the navigator. The emission date becomes the server's date, new
        // titles are blocked and focus goes to the number.
        f("CODIGO_EMPRESA").setValue(m_nav.v_EmpresaDevolucao);
        f("CODIGO_FORNECEDOR").setValue(m_nav.v_ClienteDevolucao);
        f("RAZAO_SOCIAL_FORNECEDOR").setValue(core::BuscaCampo(QStringLiteral("BREXA_MAT.Fornecedor"),
                                                               QStringLiteral("Razao_Social"),
                                                               QStringLiteral("Codigo_Fornecedor"), {},
                                                               m_nav.v_ClienteDevolucao));
        // The navigator's double is converted to an exact decimal when it is stored, so the field
        // keeps whatever the double held.
        f("VALOR").setAsDecimal(db::Decimal::fromDouble(m_nav.v_ValorDevolucao));
        f("DATA_EMISSAO").setAsDate(core::DataHoraServidor().date());
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
        DBEdit1->setFocus();
    }
    // 15: the currency of a title with payments stays.
    if (DBEdit4->isEnabled()) DBEdit4->setEnabled(Q_Baixa->eof());
    // 16
    if (q.state() == db::DataSet::State::Insert) {
        // A title being inserted always gets an editable company code here, whatever step 10 or 12
        // decided. Later steps may still lock it again.
        DBEdit20->setEnabled(true);
        DBEdit20->setReadOnly(false);
    }
    // For origin "M", this may fill in and lock the collection place from the company's registered
    // place.
    AplicaLocalCobranca();
    // 17
    {
        // Under the unified chart of accounts, the cost panel is shown and cost column 2 is titled
        // "Conta Contábil"; otherwise the panel is hidden and the column is titled "Empenho".
        const bool unificado = plano_contas_unificado == 1;
        PanelTabela->setVisible(unificado);
        QList<widgets::DBGrid::Column> cs = cxGridCusto->columns();
        cs[2].title = unificado ? tr("Conta Contábil") : tr("Empenho");
        cxGridCusto->setColumns(cs);
    }
    // 18
    AplicaItensOrigem();
    // 19
    if (f("ORIGEM").asString() == u"L") {
        // Origin "L" locks every editable control except the electronic-payment observation, and
        // the origin group.
        for (QWidget* w : m_editaveis)
            if (w != edmObservacaoPagEletronico) w->setEnabled(false);
        RG_Origem->setEnabled(false);
    }
    // 20
    if (f("ORIGEM").asString() == u"A") {
        // Advance titles keep their origin and supplier, and cannot generate instalments.
        RG_Origem->setEnabled(false);
        DBEdit2->setEnabled(false);
        b_parcela->setEnabled(false);
    }
    MostraPainelFechamentoCambio();
    // 21
    aplicaEstados(EstadosPasso21(q.state() == db::DataSet::State::Edit, m_nav.isVisible()));
    // 22
    if (v_nota_entrada_fechado || !f("SEQUENCIAL_TRIBUTACAO_ENTRADA").isNull()) {
        // A closed invoice, or a title with a tax entry, disables everything in the header and the
        // tabs. EstadosPasso22's entries are then applied by name, so they can re-enable specific
        // controls.
        core::HabilitaComponentes(PanelCabecalho, false);
        core::HabilitaComponentes(PageControl1, false);
        aplicaEstados(EstadosPasso22(v_nota_entrada_fechado));
    }
    // 23
    habilita_origem_previsao();
    // 24
    abreConversoes();
    // 25
    const bool contrato = f("ORIGEM").asString() == u"T" || (f("ORIGEM").asString() == u"P" && m_nav.v_CadastroContrato);
    // Contract titles (origin "T", or "P" with contract registration) hide and disable both ways
    // of starting a new title.
    if (contrato) {
        B_Novo->setVisible(false);
        B_Novo->setEnabled(false);
        Novo1->setVisible(false);
        Novo1->setEnabled(false);
    }
    // 26
    if (f("ORIGEM").asString() == u"M") {
        // Origin "M" locks the company and the supplier.
        DBEdit20->setEnabled(false);
        DBEdit2->setEnabled(false);
    }
    // 27
    if (m_nav.vCapitalGiro) {
        // In capital-giro mode the header and the Documento tab become non-editable, except the
        // due date.
        core::HabilitaEdicaoComponentes(PanelCabecalho, 0);
        core::HabilitaEdicaoComponentes(TabSheet1, 0);
        core::HabilitaEdicaoControle(DBDateEdit3, true);
    }
    // 28
    DBDateEdit1->setEnabled(m_nav.habilitarDataEmissao(q));
    // The cancellation-of-settlement history is reopened for every title, keyed by the title's
    // number.
    Q_HistoricoCancelamento->close();
    Q_HistoricoCancelamento->paramByName(QStringLiteral("sequencial_titulo")).setValue(f("SEQUENCIAL_TITULO_PAGAR").value());
    Q_HistoricoCancelamento->open();
    // A title that may not be changed, or a clerk without the update right, only looks.
    if (!AtivaOuDesativa || NO_Update || !emEdicao()) {
        // Line edits and memos become read-only, so they still show and select text; any other
        // editable control is disabled instead.
        for (QWidget* w : m_editaveis) {
            if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(true);
            else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setReadOnly(true);
            else w->setEnabled(false);
        }
        RG_Origem->setEnabled(false);
    }
    // Applied last, so a locked origin stays disabled whatever the earlier steps did.
    if (origemBloqueada) RG_Origem->setEnabled(false);
}

// Reopens each detail query with the title's key: close, set the parameter, open. The cancellation
// tab appears only when the electronic-payment cancellation history has rows.
void TF_Titulo_Pagar_Detalhe::abreDetalhes() {
    const QVariant chave = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value();
    AbreCotacao();
    const auto abre = [&chave](db::Query* q, const char* parametro) {
        q->close();
        q->paramByName(QString::fromLatin1(parametro)).setValue(chave);
        q->open();
    };
    abre(Q_Custo_Titulo_Pagar, "SEQUENCIAL_TITULO_PAGAR");
    abre(Q_Titulo_Modalidade, "SEQUENCIAL_TITULO_PAGAR");
    abre(Q_Total_Modalidade, "SEQUENCIAL_TITULO_PAGAR");
    abre(Q_HistoricoOcorrencia, "SEQUENCIAL_TITULO_PAGAR");
    abre(Q_TituloPagarAnexos, "SEQUENCIAL_TITULO_PAGAR");
    // This query's parameter is named in lower case, unlike the others, and paramByName is given
    // the name exactly as it appears here.
    abre(Q_HistoricoCancelamentoPagFor, "sequencial_titulo_pagar");
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet7), !Q_HistoricoCancelamentoPagFor->isEmpty());
    abre(Q_NotaEntrada, "SEQUENCIAL_TITULO_PAGAR");
    // Q_TipoBaixa takes the key through its "CHAVE" parameter.
    abre(Q_TipoBaixa, "CHAVE");
}

// Looks up the title's conversion and opens its sources and destinations. A title with no
// conversion passes a null id, so the conversion tab shows only if the destination query still
// returns rows.
void TF_Titulo_Pagar_Detalhe::abreConversoes() {
    const QVariant chave = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value();
    db::Query c(QStringLiteral("Data_Base"));
    c.setSQL(QString::fromUtf8(sql::Q_ConversaoTitulo));
    c.paramByName(QStringLiteral("SEQUENCIAL_TITULO")).setValue(chave);
    c.open();
    const QVariant conversao = c.eof() ? QVariant() : c.field(0).value();
    for (db::Query* q : {Q_ConversaoOrigem, Q_ConversaoDestino}) {
        q->close();
        q->paramByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).setValue(conversao);
        q->open();
    }
    // The destinations decide: a title that only gave to a conversion shows it too, as one of its sources.
    PageControl1->setTabVisible(PageControl1->indexOf(tbs_Conversao), !Q_ConversaoDestino->isEmpty());
    // The advance tab shows only when some advance paid this title. Opening the query also fills
    // the total edit through the handler installed in montaVinculos.
    Q_TitulosAdiantamento->close();
    Q_TitulosAdiantamento->paramByName(QStringLiteral("sequencial_titulo_pagar")).setValue(chave);
    Q_TitulosAdiantamento->open();
    PageControl1->setTabVisible(PageControl1->indexOf(tabTitulosAdiantamento), !Q_TitulosAdiantamento->isEmpty());
}

// Runs only under METODO_C. For a title in insert or edit it reads the title's integrated row,
// keyed by original due date and title number, to fill the rule's inputs. With no row, the rule
// gets the defaults of EntradaPasso13.
void TF_Titulo_Pagar_Detalhe::aplicaPasso13() {
    if (core::LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() != u"METODO_C") return;
    db::Query& q = *MainTable;
    EntradaPasso13 e;
    e.metodoC = true;
    e.recnoNaLinha = !q.fieldByName(QStringLiteral("NUMERO_RECNO_DATAFLEX")).isNull();
    e.inclusao = q.state() == db::DataSet::State::Insert;
    e.edicao = q.state() == db::DataSet::State::Edit;
    e.titulo = m_nav.titulo;
    if (e.inclusao || e.edicao) {
        db::Query g(QStringLiteral("Data_Base"));
        g.setSQL(QString::fromUtf8(sql::Q_TituloIntegrado));
        g.paramByName(QStringLiteral("data_vencimento_original"))
            .setValue(q.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).value());
        g.paramByName(QStringLiteral("sequencial_titulo_pagar"))
            .setValue(q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
        g.open();
        if (!g.eof()) {
            e.recnoGravado = !g.fieldByName(QStringLiteral("NUMERO_RECNO_DATAFLEX")).isNull();
            const db::Field& dias = g.fieldByName(QStringLiteral("DIAS"));
            if (!dias.isNull()) e.dias = int(dias.asInteger());
            e.situacaoGravada = g.fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString();
        }
    }
    // An empty r.local leaves the local edit alone. For example, r.local = false disables it,
    // makes it read-only and turns its search off. r.fornecedor can only unlock the supplier,
    // never lock it.
    const Passo13 r = EstadosPasso13(e);
    if (r.local) {
        DBEdit13->setEnabled(*r.local);
        DBEdit13->setReadOnly(!*r.local);
        B_Local->setEnabled(*r.local);
    }
    if (r.fornecedor) {
        DBEdit2->setEnabled(true);
        DBEdit2->setReadOnly(false);
        b_Fornecedor->setEnabled(true);
    }
}

// The inherited close may refuse. Once it agrees, the controls return to their unlocked state for
// the next title, and a pending edit or insert is cancelled, so unsaved changes are dropped.
void TF_Titulo_Pagar_Detalhe::FormClose(bool& fechar) {
    TF_DetailGrid2::FormClose(fechar);
    if (!fechar) return;
    // The controls return to their design state for the next title.
    for (QWidget* w : m_editaveis) {
        w->setEnabled(true);
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(false);
        if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setReadOnly(false);
    }
    DBDateEdit1->setEnabled(false);
    RG_Origem->setEnabled(true);
    lbMoedaNacional->setText(tr("Moeda Nacional"));
    for (QLabel* l : {lbLiquidado1, lbLiquidado2})
        l->setText(tr("Liquidado"));
    if (emEdicao()) MainTable->cancel();
}

// Puts the title in edit before the inherited new so that it runs from an editing state. It then
// unlocks the company, the discount and the memos, which FormShow's steps may have locked.
void TF_Titulo_Pagar_Detalhe::B_NovoClick() {
    if (!emEdicao()) MainTable->edit();
    TF_DetailGrid2::B_NovoClick();
    b_parcela->setEnabled(true);
    DBEdit20->setEnabled(true);
    DBEdit20->setReadOnly(false);
    for (QWidget* w : std::initializer_list<QWidget*>{b_Empresa, AdrockDBCalcEdit4, DBDateEdit4, edmObservacao,
                                                      edmObservacaoPagEletronico})
        w->setEnabled(true);
}

// Pending exit handlers run first, so the number has already been cleaned by DBEdit1Exit when it
// is checked. An empty number or species shows an error, focuses the field if it is enabled, and
// aborts the save.
void TF_Titulo_Pagar_Detalhe::B_GravaClick() {
    ExecutaOnExit();
    db::Query& q = *MainTable;
    if (q.fieldByName(QStringLiteral("NUMERO_TITULO")).asString().trimmed().isEmpty()) {
        MessageDlg(tr("Numero do Titulo Precisa Ser Preenchido !"), MsgDlgType::Error, MsgDlgBtn::OK);
        focaCampo("DBEdit1");
        throw Abort();
    }
    if (q.fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString().trimmed().isEmpty()) {
        MessageDlg(tr("Espécie de Título não permitida para o usuário! Por favor, verifique!"), MsgDlgType::Error,
                   MsgDlgBtn::OK);
        focaCampo("DBEdit15");
        throw Abort();
    }
    if (!emEdicao()) q.edit();
    // With returns in use the title is saved through Gravar and the dialog closes, so the
    // inherited save is skipped.
    if (m_nav.utiliza_devolucao == 1) {
        Gravar(q);
        close();
        return;
    }
    TF_DetailGrid2::B_GravaClick();
    // Cleared after the inherited save, so a later save in the same showing does not detach the
    // invoices again.
    m_desligaNota = false;
}

// Posts, applies and commits the cached updates, then goes back to edit. On any failure a table
// left in browse is put back in edit before the exception propagates, so the clerk can correct and
// retry.
void TF_Titulo_Pagar_Detalhe::Gravar(db::Query& tabela) {
    try {
        tabela.post();
        tabela.applyUpdates();
        tabela.commitUpdates();
        tabela.edit();
    } catch (...) {
        if (tabela.state() == db::DataSet::State::Browse) tabela.edit();
        throw;
    }
}

// Only for origin "M". When the company has a collection place, it fills the local code and name
// (columns 0 and 1) on insert, or in edit when the local is null or 0, and locks the local. For
// example, an edit with local 0 is replaced; one with local 5 keeps 5 but is still locked.
void TF_Titulo_Pagar_Detalhe::AplicaLocalCobranca() {
    db::Query& q = *MainTable;
    if (q.fieldByName(QStringLiteral("ORIGEM")).asString() != u"M") return;
    db::Query l(QStringLiteral("Data_Base"));
    l.setSQL(QString::fromUtf8(sql::Q_LocalCobranca));
    l.paramByName(QStringLiteral("codigo_empresa")).setValue(q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    l.open();
    if (!l.eof()) {
        db::Field& local = q.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"));
        if (q.state() == db::DataSet::State::Insert ||
            (emEdicao() && (local.isNull() || local.asInteger() == 0))) {
            local.setValue(l.field(0).value());
            q.fieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL")).setValue(l.field(1).value());
        }
        DBEdit13->setEnabled(false);
        B_Local->setEnabled(false);
    } else {
        // A company without a registered place leaves the local free to type or search.
        DBEdit13->setEnabled(true);
        B_Local->setEnabled(true);
    }
}

// The company must have a row in the permitted-companies table; otherwise the given control takes
// focus, an error is shown and the current action aborts.
void TF_Titulo_Pagar_Detalhe::VerificaEmpresaPermitida(const QVariant& empresa, QWidget* sender) {
    db::Query v(QStringLiteral("Data_Base"));
    v.setSQL(QStringLiteral("select * from brexa.empresas_permitidas where codigo_empresa = :codigo_empresa"));
    v.paramByName(QStringLiteral("codigo_empresa")).setValue(empresa);
    v.open();
    if (v.eof()) {
        if (sender) sender->setFocus();
        MessageDlg(tr("Empresa não permitida!"), MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    }
}

namespace {
// The header exits act only on a typed value of a title in insert or edit.
bool exitAtivo(const QLineEdit* e, const db::DataSet* q) {
    // Blank text, no title, or a browsing title all make the exit do nothing.
    return !e->text().trimmed().isEmpty() && q &&
           (q->state() == db::DataSet::State::Edit || q->state() == db::DataSet::State::Insert);
}
} // namespace

void TF_Titulo_Pagar_Detalhe::DBEdit20Exit() {
    if (!exitAtivo(DBEdit20, MainTable)) return;
    // The permission check runs before anything is written, so an Abort leaves the collection
    // place and the company name as they were.
    const QVariant empresa = MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    VerificaEmpresaPermitida(empresa, DBEdit20);
    AplicaLocalCobranca();
    MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
        .setValue(core::BuscaCampo(QStringLiteral("BREXA_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                   QStringLiteral("Codigo_Empresa"), {}, empresa));
}

// The local code is checked against the same permitted-companies list, and its name comes from the
// company table.
void TF_Titulo_Pagar_Detalhe::DBEdit13Exit() {
    if (!exitAtivo(DBEdit13, MainTable)) return;
    const QVariant local = MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).value();
    VerificaEmpresaPermitida(local, DBEdit13);
    MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL"))
        .setValue(core::BuscaCampo(QStringLiteral("BREXA_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                   QStringLiteral("Codigo_Empresa"), {}, local));
}

void TF_Titulo_Pagar_Detalhe::DBEdit15Exit() {
    if (!exitAtivo(DBEdit15, MainTable)) return;
    // The description is looked up only among species linked to the session user in
    // ESPECIE_TITULO_USUARIO, so an existing species the user may not use comes back empty.
    const QVariant descricao = core::BuscaCampo(
        QStringLiteral("BREXA_FIN.ESPECIE_TITULO E"), QStringLiteral("E.Descricao"), QStringLiteral("E.Codigo_Especie"),
        QStringLiteral("EXISTS (SELECT 1 FROM BREXA_FIN.ESPECIE_TITULO_USUARIO EU WHERE EU.ID_ESPECIE_TITULO = "
                       "E.SEQUENCIAL_ESPECIE_TITULO AND EU.USUARIO = TRIM(UPPER(SESSION_USER)))"),
        MainTable->fieldByName(QStringLiteral("CODIGO_ESPECIE")).value());
    if (descricao.toString().isEmpty()) {
        MessageDlg(tr("Espécie de título não permitida para o usuário! Por favor, verifique!"),
                   MsgDlgType::Information, MsgDlgBtn::OK);
        // Clears the edit, the code and the description before aborting, so the refused code is
        // not kept.
        DBEdit15->clear();
        MainTable->fieldByName(QStringLiteral("CODIGO_ESPECIE")).clear();
        MainTable->fieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).clear();
        throw Abort();
    }
    MainTable->fieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).setValue(descricao);
}

void TF_Titulo_Pagar_Detalhe::DBEdit2Exit() {
    if (!exitAtivo(DBEdit2, MainTable)) return;
    db::Query& q = *MainTable;
    db::Query s(QStringLiteral("Data_Base"));
    s.setSQL(QString::fromUtf8(sql::Q_FornecedorHeader));
    // The supplier's header data comes from one query. A code with no row clears only the name;
    // the CNPJ and person-type fields keep their earlier values.
    s.paramByName(QStringLiteral("codigo_fornecedor")).setValue(q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
    s.open();
    if (s.eof()) {
        q.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).clear();
        return;
    }
    q.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).setValue(s.fieldByName(QStringLiteral("RAZAO_SOCIAL")).value());
    q.fieldByName(QStringLiteral("CGC_FORNECEDOR")).setValue(s.fieldByName(QStringLiteral("CGC")).value());
    q.fieldByName(QStringLiteral("TIPO_PESSOA_FORNECEDOR")).setValue(s.fieldByName(QStringLiteral("TIPO_PESSOA")).value());
    const QVariant entidade = s.fieldByName(QStringLiteral("ID_ENTIDADE")).value();
    // The name, CNPJ and person type are written before these checks, so a supplier refused as
    // inactive or blocked ("B") still leaves them filled in when the exit aborts.
    if (!entidade.isNull() && core::EntidadeAtiva(entidade.toDouble()) == 0) {
        MessageDlg(tr("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    }
    if (s.fieldByName(QStringLiteral("SITUACAO")).asString() == u"B") {
        MessageBox(tr("Não é possível realizar esta operação com um fornecedor bloqueado"), tr("Fornecedor bloqueado"),
                   MB_OK | MB_ICONWARNING);
        DBEdit2->setFocus();
        throw Abort();
    }
}

// Fills the bank name from the bank code. It does not check that the code exists, so an unknown
// code leaves the name as the lookup returns it.
void TF_Titulo_Pagar_Detalhe::DBEdit10Exit() {
    if (!exitAtivo(DBEdit10, MainTable)) return;
    MainTable->fieldByName(QStringLiteral("NOME_BANCO"))
        .setValue(core::BuscaCampo(QStringLiteral("BREXA_FIN.Banco"), QStringLiteral("Nome"),
                                   QStringLiteral("Codigo_Banco"), {},
                                   MainTable->fieldByName(QStringLiteral("CODIGO_BANCO")).value()));
}

// Unlike the other header exits, this one also runs on a blank number while editing. It writes the
// cleaned number only when it differs from the field.
void TF_Titulo_Pagar_Detalhe::DBEdit1Exit() {
    if (!emEdicao()) return;
    const QString limpo = SanitizaNumeroTitulo(DBEdit1->text());
    db::Field& f = MainTable->fieldByName(QStringLiteral("NUMERO_TITULO"));
    if (f.asString() != limpo) f.setAsString(limpo);
}

// Copies the original due date into an empty due date, but only while the due-date edit is
// enabled.
void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit() {
    if (!emEdicao()) return;
    db::Field& venc = MainTable->fieldByName(QStringLiteral("DATA_VENCIMENTO"));
    const db::Field& original = MainTable->fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    if (DBDateEdit3->isEnabled() && venc.isNull() && !original.isNull()) venc.setValue(original.value());
}

// The due date is required. For example, a due date of 10/05 with a discount limit of 15/05 clears
// the limit and focuses it; equal dates are kept.
void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit() {
    if (!emEdicao()) return;
    db::Field& venc = MainTable->fieldByName(QStringLiteral("DATA_VENCIMENTO"));
    if (venc.isNull()) {
        MessageDlg(tr("Atenção! Informe a data de vencimento! "), MsgDlgType::Information, MsgDlgBtn::OK);
        throw Abort();
    }
    db::Field& desconto = MainTable->fieldByName(QStringLiteral("DATA_DESCONTO"));
    if (!desconto.isNull() && venc.asDate() < desconto.asDate()) {
        MessageDlg(tr("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!"),
                   MsgDlgType::Information, MsgDlgBtn::OK);
        desconto.clear();
        if (DBDateEdit4->isEnabled()) DBDateEdit4->setFocus();
    }
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter() {
    // Saved on enter, so RG_OrigemClick can put back the origin the clerk started from.
    oldOrigem = RG_Origem->itemIndex();
}

// The invoice tab shows for origins "M", "T" and "A". The contract row shows for "T", or "P" with
// contract registration, when CONTRATO_CAMBIO is 0. The document row shows only for "C".
void TF_Titulo_Pagar_Detalhe::origemMudou() {
    const QString v = MainTable->fieldByName(QStringLiteral("ORIGEM")).asString();
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), v == u"M" || v == u"T" || v == u"A");
    lbEmissao->setVisible(true);
    const bool contrato = (v == u"T" || (v == u"P" && m_nav.v_CadastroContrato)) &&
                          MainTable->fieldByName(QStringLiteral("CONTRATO_CAMBIO")).asInteger() == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{findChild<QWidget*>(QStringLiteral("lbContrato")),
                                                      DBEdit_Contrato, b_Contrato})
        if (w) w->setVisible(contrato);
    for (QWidget* w : std::initializer_list<QWidget*>{findChild<QWidget*>(QStringLiteral("lbDocumento")),
                                                      DBEdit_Documento, b_Matricula})
        if (w) w->setVisible(v == u"C");
}

// Only item 0 writes "M" into ORIGEM here. For origins "M", "T" and "A" the company is locked. In
// edit mode, replication keeps the company disabled and read-only whatever the origin.
void TF_Titulo_Pagar_Detalhe::RG_OrigemClick() {
    if (!MainTable) return;
    const int item = RG_Origem->itemIndex();
    const QString valor = ValorOrigem(m_academico, item);
    if (item == 0 && emEdicao()) MainTable->fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("M"));
    const bool comNota = valor == u"M" || valor == u"T" || valor == u"A";
    DBEdit20->setEnabled(!comNota);
    if (MainTable->state() == db::DataSet::State::Edit) {
        const bool replica = core::LeConfiguracao(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1;
        DBEdit20->setEnabled(!replica && !comNota);
        DBEdit20->setReadOnly(replica);
    }
    AplicaLocalCobranca();
    origemMudou();
    // The invoice check is keyed by item index: items above 2 of a stored title with invoices ask
    // whether the invoices may go. Yes only sets the flag for OnCommit; No puts back the index
    // saved on enter.
    if (item > 2 && !MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).isNull()) {
        db::Query n(QStringLiteral("Data_Base"));
        n.setSQL(QString::fromUtf8(sql::Q_NotaEntradaTitulo));
        n.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
            .setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
        n.open();
        if (!n.eof()) {
            if (MessageDlg(tr("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?"),
                           MsgDlgType::Warning, MsgDlgBtn::Yes | MsgDlgBtn::No) == MsgDlgBtn::Yes) {
                // Detached with the save that keeps the new origin; a cancelled edit keeps them.
                m_desligaNota = true;
            } else {
                RG_Origem->setItemIndex(oldOrigem);
                RG_Origem->setFocus();
            }
        }
    }
}

// The header's searches: the edit takes the focus, the chosen value goes into the field and the
// edit's exit runs. A locked field or a title that may not be written takes nothing.
void TF_Titulo_Pagar_Detalhe::pesquisa(QToolButton* botao) {
    // One entry per search button: its edit, the query text, which dialog to use and its column
    // settings.
    struct Pesquisa {
        QToolButton* botao;
        QLineEdit* edit;
        const char* texto;
        bool cinco;      // the dialog with its search panel
        int resultado;   // the result column
        int campo;       // the panel's default column
        bool palavra;    // the old dialog's word search
    };
    // For example, b_Fornecedor uses the dialog with the search panel, taking the result from
    // column 2 with column 1 as the default search column.
    const Pesquisa pesquisas[] = {
        {b_Empresa, DBEdit20, sql::Q_Pesquisa_Empresa, true, 1, 2, false},
        {B_Local, DBEdit13, sql::Q_Pesquisa_Empresa, true, 1, 2, false},
        {B_Especie, DBEdit15, sql::Q_Pesquisa_Especie, false, 2, 0, false},
        {b_Fornecedor, DBEdit2, sql::Q_Pesquisa_Fornecedor, true, 2, 1, false},
        {b_Banco, DBEdit10, sql::Q_Pesquisa_Banco, false, 2, 0, true},
        {b_indice, DBEdit4, sql::Q_Pesquisa_Indice, false, 2, 0, false},
    };
    const Pesquisa* p = nullptr;
    // No break: if two entries shared a button, the last one would win. An unknown button returns
    // without doing anything.
    for (const Pesquisa& c : pesquisas)
        if (c.botao == botao) p = &c;
    if (!p) return;
    // The edit takes the focus before the dialog opens.
    p->edit->setFocus();
    QVariant escolhido;
    if (p->cinco) {
        // The search dialogs are shared global instances; when one does not exist the search does
        // nothing.
        framework::TF_PesquisaGlobal5* d = framework::F_PesquisaGlobal5;
        if (!d) return;
        d->Query->close();
        d->Query->setSQL(QString::fromUtf8(p->texto));
        escolhido = d->Open(QString::fromUtf8(p->texto), p->resultado, p->campo, 1, framework::pgWordSearch, QString());
    } else {
        framework::TF_PesquisaGlobal* d = framework::F_PesquisaGlobal;
        if (!d) return;
        d->Query->close();
        d->Query->setSQL(QString::fromUtf8(p->texto));
        d->ResultField = p->resultado;
        d->WordSearch = p->palavra;
        escolhido = d->Open();
    }
    // A null choice (the dialog cancelled or nothing picked) changes nothing.
    if (escolhido.isNull()) return;
    // Checked after the dialog: nothing typed there reaches a field the clerk may not change.
    if (!emEdicao() || !AtivaOuDesativa || !p->edit->isEnabled() || p->edit->isReadOnly()) return;
    // The value goes in through the edit's field link, as its pick.
    if (widgets::FieldLink* l = widgets::FieldLink::of(p->edit)) l->pick(escolhido);
}

// The invoices behind the title, the payments an advance made and what is left of it, and the
// advances that paid this title: read-only grids over their queries.
void TF_Titulo_Pagar_Detalhe::montaVinculos() {
    // A grid column with an optional footer sum.
    const auto col = [](const char* campo, const QString& titulo, bool soma = false) {
        widgets::DBGrid::Column c{QString::fromLatin1(campo), titulo};
        c.footerSum = soma;
        return c;
    };
    // Unlike the constructor's helper, this one requires the parent to have a layout already. The
    // group boxes get theirs before it is called, and the advance tab gets its own just before its
    // grid.
    const auto grade = [](QWidget* pai, const char* nome, db::Query* q, const QList<widgets::DBGrid::Column>& cs) {
        auto* g = new widgets::DBGrid(pai);
        g->setObjectName(QString::fromLatin1(nome));
        g->setDataSet(q);
        g->setReadOnly(true);
        g->setColumns(cs);
        pai->layout()->addWidget(g);
        return g;
    };
    // The invoice tab stacks three parts: the invoice box, the settlement box and the totals
    // panel. FormShow shows the last two only for advance titles.
    auto* l = TabSheet6->layout() ? TabSheet6->layout() : new QVBoxLayout(TabSheet6);
    auto* notas = new QGroupBox(tr("Nota Entrada"), TabSheet6);
    GroupBoxNotaEntrada = notas;
    notas->setObjectName(QStringLiteral("GroupBoxNotaEntrada"));
    auto* ln = new QVBoxLayout(notas);
    auto* barra = new QHBoxLayout;
    ln->addLayout(barra);
    SpeedButton6 = new QToolButton(notas);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    SpeedButton6->setText(tr("&Vencimentos"));
    B_AnexosNotaEntrada = new QToolButton(notas);
    B_AnexosNotaEntrada->setObjectName(QStringLiteral("B_AnexosNotaEntrada"));
    B_AnexosNotaEntrada->setText(tr(" &Anexos"));
    // Starts disabled. The invoice query's open, scroll and close handlers enable it only while
    // there is an invoice row.
    B_AnexosNotaEntrada->setEnabled(false);
    barra->addWidget(SpeedButton6);
    barra->addWidget(B_AnexosNotaEntrada);
    barra->addStretch();
    cxGridDBTableView2 =
        grade(notas, "cxGridDBTableView2", Q_NotaEntrada,
              {col("NOTA_ENTRADA", tr("Nota Entrada")), col("ESPECIE", tr("Espécie")), col("SERIE", tr("Série")),
               col("DATA_ENTRADA", tr("Data Entrada")), col("DATA_EMISSAO", tr("Data Emissão")),
               col("DESC_CATEGORIA", tr("Categoria")), col("VALOR_TOTAL", tr("Valor Total")),
               col("VALOR_PAGO", tr("Valor Pago"), true), col("ADIANTAMENTO", tr("Valor Adiantamento")),
               col("ORDEM_COMPRA", tr("Ordem Compra"))});
    {
        QList<widgets::DBGrid::Column> cs = cxGridDBTableView2->columns();
        // Looks up the VALOR_PAGO column by field, so the footer format stays on that column even
        // if the column order changes.
        cs[cxGridDBTableView2->columnOfField(QStringLiteral("VALOR_PAGO"))].footerFormat =
            QStringLiteral(",0.00;,0.00;,0.00");
        cxGridDBTableView2->setColumns(cs);
    }
    // Alt+V on the grid's context menu clicks the due-dates button, but only while that button is
    // enabled.
    Vencimentos1 = new QAction(tr("&Vencimentos"), cxGridDBTableView2);
    Vencimentos1->setObjectName(QStringLiteral("Vencimentos1"));
    Vencimentos1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_V));
    cxGridDBTableView2->setContextMenuPolicy(Qt::ActionsContextMenu);
    cxGridDBTableView2->addAction(Vencimentos1);
    l->addWidget(notas);

    auto* baixas = new QGroupBox(tr("Tipo Baixa"), TabSheet6);
    GroupBoxTipoBaixa = baixas;
    baixas->setObjectName(QStringLiteral("GroupBoxTipoBaixa"));
    // The layout is created without keeping a pointer, only so that grade can add the grid to the
    // box.
    new QVBoxLayout(baixas);
    cxGridDBTableView1 = grade(baixas, "cxGridDBTableView1", Q_TipoBaixa,
                               {col("SEQUENCIAL_TITULO_PAGAR", tr("Chave")), col("NUMERO_TITULO", tr("Número")),
                                col("RAZAO_SOCIAL", tr("Fornecedor")), col("DATA_BAIXA", tr("Data Baixa")),
                                col("VALOR_PAGO", tr("Valor Pago"), true)});
    l->addWidget(baixas);

    // Each total edit is named "p_Total_" plus its field name; the fill step below finds them by
    // that name.
    p_Total = new QWidget(TabSheet6);
    p_Total->setObjectName(QStringLiteral("p_Total"));
    auto* lt = new QHBoxLayout(p_Total);
    const auto valor = [this, lt](const char* campo, const QString& rotulo) {
        lt->addWidget(new QLabel(rotulo, p_Total));
        auto* e = new QLineEdit(p_Total);
        e->setObjectName(QStringLiteral("p_Total_") + QString::fromLatin1(campo));
        e->setReadOnly(true);
        lt->addWidget(e);
    };
    valor("VALOR_ADIANTAMENTO", tr("Valor Título"));
    valor("T_COMPENSADO", tr("Compensado"));
    valor("T_RESARCIDO", tr("Ressarcido"));
    valor("SALDO", tr("Saldo"));
    l->addWidget(p_Total);

    // The advance tab's layout is cast to a box layout to add the total row. A layout created here
    // is a vertical box.
    auto* la = tabTitulosAdiantamento->layout() ? tabTitulosAdiantamento->layout()
                                                : new QVBoxLayout(tabTitulosAdiantamento);
    DBGrid7 = grade(tabTitulosAdiantamento, "DBGrid7", Q_TitulosAdiantamento,
                    {col("SEQUENCIAL_TITULO_PAGAR", tr("Chave")), col("NUMERO_TITULO", tr("Número Título")),
                     col("VALOR", tr("Valor Título")), col("DATA_BAIXA", tr("Data Baixa")),
                     col("RAZAO_SOCIAL", tr("Fornecedor")), col("VALOR_PAGO", tr("Valor Pago"))});
    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(new QLabel(tr("Total Pago"), tabTitulosAdiantamento));
    txtTotalPagoAdiantamento = new QLineEdit(tabTitulosAdiantamento);
    txtTotalPagoAdiantamento->setObjectName(QStringLiteral("txtTotalPagoAdiantamento"));
    txtTotalPagoAdiantamento->setReadOnly(true);
    total->addWidget(txtTotalPagoAdiantamento);
    static_cast<QBoxLayout*>(la)->addLayout(total);

    // Replaces the query's afterOpen so that, on each open, the listed fields take the given
    // display format. For example, ",0.00;-,0.00" gives negatives a leading minus.
    const auto formato = [](db::Query* q, std::initializer_list<const char*> campos, const char* f) {
        q->afterOpen = [q, campos = QList<const char*>(campos), f](db::DataSet&) {
            for (const char* c : campos)
                q->fieldByName(QString::fromLatin1(c)).setDisplayFormat(QString::fromLatin1(f));
        };
    };
    formato(Q_Total, {"SALDO", "VALOR_ADIANTAMENTO", "T_RESARCIDO", "T_COMPENSADO"}, "##,###,##0.00");
    formato(Q_TipoBaixa, {"VALOR_PAGO"}, ",0.00");
    formato(Q_TitulosAdiantamento, {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"}, ",0.00;-,0.00");
    // The totals' edits show the first row, as formatted; empty without one.
    const auto mostra = [](db::Query* q, QList<std::pair<QLineEdit*, const char*>> edits) {
        const db::DataSet::Handler antes = q->afterOpen;
        const auto preenche = [q, edits](db::DataSet&) {
            for (const auto& [e, c] : edits)
                e->setText(q->active() && !q->isEmpty() ? q->fieldByName(QString::fromLatin1(c)).displayText() : QString());
        };
        q->afterOpen = [antes, preenche](db::DataSet& d) {
            antes(d);
            preenche(d);
        };
        // Closing the query empties the edits, so a closed Q_Total leaves the totals blank.
        q->afterClose = preenche;
    };
    {
        QList<std::pair<QLineEdit*, const char*>> edits;
        for (const char* c : {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"})
            edits.append({p_Total->findChild<QLineEdit*>(QStringLiteral("p_Total_") + QString::fromLatin1(c)), c});
        mostra(Q_Total, edits);
        mostra(Q_TitulosAdiantamento, {{txtTotalPagoAdiantamento, "TOTAL_PAGO"}});
    }
    // The invoice's attachments can be asked for while there is an invoice row.
    const auto anexos = [this](db::DataSet&) { B_AnexosNotaEntrada->setEnabled(!Q_NotaEntrada->isEmpty()); };
    // This afterOpen is set directly: the amounts are formatted and the attachments button updated
    // on each open.
    Q_NotaEntrada->afterOpen = [this, anexos](db::DataSet& d) {
        for (const char* c : {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"})
            Q_NotaEntrada->fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.00"));
        anexos(d);
    };
    // Scrolling and closing also update the attachments button, so it follows whichever invoice
    // row is current.
    Q_NotaEntrada->afterScroll = anexos;
    Q_NotaEntrada->afterClose = anexos;

    connect(SpeedButton6, &QToolButton::clicked, this, [this] { guard([this] { SpeedButton6Click(); }); });
    connect(Vencimentos1, &QAction::triggered, this, [this] {
        if (SpeedButton6->isEnabled()) SpeedButton6->click();
    });
    connect(B_AnexosNotaEntrada, &QToolButton::clicked, this, [this] {
        if (B_AnexosNotaEntrada->isEnabled()) guard([this] { B_AnexosNotaEntradaClick(); });
    });
    // The attachment editor comes with the attachments' own screen; until then a double click says so.
    for (widgets::DBGrid* g : {cxGridDBTableView2, cxGridDBTableView1})
        connect(g, &widgets::DBGrid::recordDoubleClicked, this, [this] {
            guard([] {
                MessageDlg(TextosTituloPagar::tr("A tela \"%1\" ainda não está disponível neste módulo.")
                               .arg(tr("Anexos")),
                           MsgDlgType::Information, MsgDlgBtn::OK);
            });
        });
}

// Needs an open invoice query with a current row whose SEQUENCIAL_NOTA_ENTRADA is at least 1. The
// due-dates dialog is given that number and runs modally.
void TF_Titulo_Pagar_Detalhe::SpeedButton6Click() {
    if (!Q_NotaEntrada->active() || Q_NotaEntrada->isEmpty()) return;
    const db::Field& n = Q_NotaEntrada->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    if (n.isNull() || n.asInteger() < 1) return;
    TF_Titulo_Pagar_Vencimentos_Notas_Entrada form(this);
    form.pb_Sequencial_Nota_Entrada = n.asInteger();
    form.exec();
}

// Shows an information dialog naming "Anexos".
void TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick() {
    MessageDlg(TextosTituloPagar::tr("A tela \"%1\" ainda não está disponível neste módulo.").arg(tr("Anexos")),
               MsgDlgType::Information, MsgDlgBtn::OK);
}

} // namespace brexa::payables
