/*
 * The browser of payable titles: a filter panel over a read-only grid bound to one cached-update
 * query, and toolbar actions that hand the current row to the detail editor, print a listing or
 * receipts, and mark cheque requests. Every open of the list passes through
 * Q_TituloPagarBeforeOpen, which rebuilds the statement from the design text kept in the
 * constructor, the parameter values the caller set and the last search, so B_PesquisaClick and
 * Combo_EmpresaCloseUp only set parameters and open. The last search's field, operator and value
 * live in members, so any later reopen repeats it. Changes are written through UpdateSQL1, column
 * by column.
 */
#include "TF_Titulo_Pagar.h"
#include "reports/TF_Preview.h"
#include "report/Definition.h"
#include "report/Report.h"

#include <QScopeGuard>

#include "RegrasTituloPagar.h"
#include "TF_Titulo_Pagar_DataPagamento.h"
#include "TF_Titulo_Pagar_Detalhe.h"
#include "TituloPagarSql.h"

#include "U_BREXA.h"

#include "db/database.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbgrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

namespace brexa::payables {

// One function-local static, built on the first call and shared by every caller for the rest of
// the program; C++ makes its first construction thread-safe.
GanchosTituloPagar& ganchosTituloPagar() {
    static GanchosTituloPagar g;
    return g;
}

namespace {

// The query is owned by dono, so it goes with the form; the object name lets it be found by name,
// and the text is read as UTF-8.
db::Query* consultaTitulos(QObject* dono, const char* nome, const char* texto) {
    auto* q = new db::Query(QStringLiteral("Data_Base"), dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSQL(QString::fromUtf8(texto));
    return q;
}

// Turns a box into the "S"/"N" flag of the situation parameters; Q_TituloPagarBeforeOpen trims and
// upper-cases the value before comparing it with "S".
QString sn(const QCheckBox* c) {
    return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace

TF_Titulo_Pagar::TF_Titulo_Pagar(QWidget* parent) : TF_EntryGrid2(parent) {
    setObjectName(QStringLiteral("F_Titulo_Pagar"));
    setWindowTitle(tr("Título a Pagar"));

    // Cached updates keep changes in memory until applied, which is why the destructor cancels any
    // still pending before closing.
    Q_TituloPagar = new db::Query(QStringLiteral("Data_Base"), this);
    Q_TituloPagar->setObjectName(QStringLiteral("Q_TituloPagar"));
    Q_TituloPagar->setSQL(QString::fromUtf8(sql::Q_TituloPagar));
    Q_TituloPagar->setCachedUpdates(true);
    UpdateSQL1 = db::UpdateSQL(QString::fromUtf8(sql::Upd_TituloPagar_Modify),
                               QString::fromUtf8(sql::Upd_TituloPagar_Insert),
                               QString::fromUtf8(sql::Upd_TituloPagar_Delete));
    // Clerks keep the same title open side by side: a change writes only what this clerk changed and
    // never over another's change; the rebate is summed afresh from the occurrences on every post.
    UpdateSQL1.setChangedColumnsOnly(true);
    UpdateSQL1.setRecomputedFields({QStringLiteral("ABATIMENTO")});
    Q_TituloPagar->setUpdateObject(&UpdateSQL1);
    // Each stage of the query's life goes to this form's handler: before-open rebuilds the
    // statement, before-delete may refuse the deletion by throwing.
    Q_TituloPagar->beforeOpen = [this](db::DataSet&) { Q_TituloPagarBeforeOpen(); };
    Q_TituloPagar->afterOpen = [this](db::DataSet&) { Q_TituloPagarAfterOpen(); };
    Q_TituloPagar->afterInsert = [this](db::DataSet&) { Q_TituloPagarAfterInsert(); };
    Q_TituloPagar->beforePost = [this](db::DataSet&) { Q_TituloPagarBeforePost(); };
    Q_TituloPagar->beforeEdit = [this](db::DataSet&) { Q_TituloPagarBeforeEdit(); };
    Q_TituloPagar->afterEdit = [this](db::DataSet&) { Q_TituloPagarAfterEdit(); };
    Q_TituloPagar->afterPost = [this](db::DataSet&) { Q_TituloPagarAfterPost(); };
    Q_TituloPagar->beforeDelete = [this](db::DataSet&) { Q_TituloPagarBeforeDelete(); };
    Q_Empresa = consultaTitulos(this, "Q_Empresa", sql::Q_Empresa);
    Q_BloqueiaAlteracaoTitulo = consultaTitulos(this, "Q_BloqueiaAlteracaoTitulo", sql::Q_BloqueiaAlteracaoTitulo);
    Q_Ocorrencias = consultaTitulos(this, "Q_Ocorrencias", sql::Q_Ocorrencias);
    Q_ValidaEmpresa = consultaTitulos(this, "Q_ValidaEmpresa", sql::Q_ValidaEmpresa);

    // Filter panel.
    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("Panel1"));
    auto* linha = new QHBoxLayout(painel);
    Combo_Empresa = new QComboBox(painel);
    Combo_Empresa->setObjectName(QStringLiteral("Combo_Empresa"));
    Combo_Empresa->setMinimumWidth(260);
    auto* lbEmpresa = new QLabel(tr("E&mpresa"), painel);
    lbEmpresa->setBuddy(Combo_Empresa);
    ComboBox1 = new QComboBox(painel);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The index in this combo is the field number handed to OperadorValido, ValorPesquisa and
    // ParametroPesquisa, so its item order must match what those expect.
    ComboBox1->addItems(CamposPesquisa());
    auto* lbCampo = new QLabel(tr("&Campo"), painel);
    lbCampo->setBuddy(ComboBox1);
    ComboBox2 = new QComboBox(painel);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // Starts with the text operators; ComboBox1Change swaps in the numeric set when the chosen
    // field is a number or a date.
    ComboBox2->addItems(OperadoresTexto());
    auto* lbOperador = new QLabel(tr("&Operador"), painel);
    lbOperador->setBuddy(ComboBox2);
    Word_Search = new QLineEdit(painel);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    auto* lbConteudo = new QLabel(tr("Co&nteúdo"), painel);
    lbConteudo->setBuddy(Word_Search);
    RadioMaiuscula = new QRadioButton(tr("&Maiúsculas"), painel);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(tr("Mi&núsculas"), painel);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(tr("&Idêntico"), painel);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    auto* situacao = new QGroupBox(tr("Situação"), painel);
    auto* ls = new QHBoxLayout(situacao);
    // Each box is named for lookup and placed in the situation group's own row.
    const auto caixa = [situacao, ls](const char* nome, const QString& texto, bool marcada) {
        auto* c = new QCheckBox(texto, situacao);
        c->setObjectName(QString::fromLatin1(nome));
        c->setChecked(marcada);
        ls->addWidget(c);
        return c;
    };
    // With only this box ticked, the first search (from FormShow) sends ABERTO as "S" and
    // LIQUIDADO and VENCIDO as "N".
    CheckBox1 = caixa("CheckBox1", tr("Abertos"), true);
    CheckBox2 = caixa("CheckBox2", tr("Liquidados"), false);
    CheckBox3 = caixa("CheckBox3", tr("Vencidos"), false);
    CheckBox4 = caixa("CheckBox4", tr("PagFor"), false);
    B_Pesquisa = new QToolButton(painel);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setText(tr("Pesquisa"));
    for (QWidget* w : std::initializer_list<QWidget*>{lbEmpresa, Combo_Empresa, lbCampo, ComboBox1, lbOperador,
                                                      ComboBox2, lbConteudo, Word_Search, RadioMaiuscula,
                                                      RadioMinuscula, RadioIdentico, situacao, B_Pesquisa})
        linha->addWidget(w);
    linha->addStretch();
    Corpo()->addWidget(painel);

    DBGrid1 = new widgets::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSet(Q_TituloPagar);
    // Edits go through the detail editor, not the grid; the multi-row selection is what
    // b_solicitacaoClick reads as the marked titles.
    DBGrid1->setReadOnly(true);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A column given no width gets 90, as NUMERO_TITULO and the bank columns do below.
    const auto col = [](const char* campo, const QString& titulo, int largura = 90) {
        widgets::DBGrid::Column c{QString::fromLatin1(campo), titulo};
        c.width = largura;
        return c;
    };
    DBGrid1->setColumns({col("CODIGO_EMPRESA", tr("Empresa"), 55), col("SEQUENCIAL_TITULO_PAGAR", tr("Chave"), 70),
                         col("CODIGO_ESPECIE", tr("Espécie"), 50), col("NUMERO_TITULO", tr("Número")),
                         col("CODIGO_FORNECEDOR", tr("Fornecedor"), 70),
                         col("RAZAO_SOCIAL_FORNECEDOR", tr("Favorecido"), 220),
                         col("DATA_VENCIMENTO", tr("Vencimento"), 80), col("CIFRA", tr("Moeda"), 45),
                         col("VALOR", tr("Valor"), 100), col("SITUACAO", tr("Situação"), 90),
                         col("RETORNO", tr("PagFor"), 40), col("VALOR_ATUALIZADO", tr("Valor Atualizado"), 110),
                         col("VALOR_PAGO", tr("Valor Pago"), 100), col("NUMERO_TITULO_BANCO", tr("Nº Título Banco")),
                         col("DATA_VENCIMENTO_ORIGINAL", tr("Vencto Original"), 90),
                         col("DATA_BAIXA", tr("Liquidação"), 80), col("CODIGO_TIPO_BAIXA", tr("Tipo Baixa"), 60),
                         col("DESCRICAO_MODALIDADE_PAGAMENTO", tr("Modalidade Pagamento"), 140),
                         col("CODIGO_BANCO_PAGAMENTO", tr("Banco Pagamento")),
                         col("CODIGO_AGENCIA_PAGAMENTO", tr("Agência Pagamento")),
                         col("NUMERO_CONTA_PAGAMENTO", tr("Conta Corrente Pagamento"), 120),
                         col("DOCUMENTO_PAGAMENTO", tr("Documento Pagamento"), 140)});
    // CorDaLinha returns an invalid colour for a settled row; that becomes nullopt, so the grid
    // keeps its default text colour there.
    DBGrid1->setRowTextColor([this](int r) -> std::optional<QColor> {
        const QColor c = CorDaLinha(r);
        return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
    });
    Corpo()->addWidget(DBGrid1, 1);
    Grid = DBGrid1;

    ToolBar1->addSeparator();
    B_Recibo = framework::BotaoBarra(ToolBar1, "B_Recibo", tr("&Recibo"), tr("Imprime o recibo de pagamento"));
    b_solicitacao = framework::BotaoBarra(ToolBar1, "b_solicitacao", tr("Solicitação de C&heque"), QString());
    b_solicitacao->setVisible(false);

    // h is a pointer to a member handler; each signal calls it on this form inside guard(), the
    // same wrapping the title click below uses.
    const auto liga = [this](auto* emissor, auto sinal, void (TF_Titulo_Pagar::*h)()) {
        connect(emissor, sinal, this, [this, h] { guard([this, h] { (this->*h)(); }); });
    };
    liga(B_Pesquisa, &QToolButton::clicked, &TF_Titulo_Pagar::B_PesquisaClick);
    liga(B_Recibo, &QToolButton::clicked, &TF_Titulo_Pagar::B_ReciboClick);
    liga(b_solicitacao, &QToolButton::clicked, &TF_Titulo_Pagar::b_solicitacaoClick);
    liga(CheckBox4, &QCheckBox::clicked, &TF_Titulo_Pagar::CheckBox4Click);
    liga(CheckBox2, &QCheckBox::clicked, &TF_Titulo_Pagar::CheckBox2Click);
    // currentIndexChanged carries the new index, which the lambda drops; ComboBox1Change reads the
    // index itself.
    liga(ComboBox1, &QComboBox::currentIndexChanged, &TF_Titulo_Pagar::ComboBox1Change);
    // activated is emitted only on the user's choice, so filling and setting the combo in FormShow
    // does not reopen the list.
    liga(Combo_Empresa, &QComboBox::activated, &TF_Titulo_Pagar::Combo_EmpresaCloseUp);
    // A double-click presses the change button, so it goes through the same approval check as
    // B_AlteraClick.
    connect(DBGrid1, &widgets::DBGrid::recordDoubleClicked, B_Altera, &QToolButton::click);
    connect(DBGrid1, &widgets::DBGrid::titleClicked, this,
            [this](int c) { guard([this, c] { OnCliqueTitulo(DBGrid1, c); }); });

    // Creation: the editor, the main table, the design text and the company's change rule.
    F_Titulo_Pagar_Detalhe = new TF_Titulo_Pagar_Detalhe(*this, this);
    F_Titulo_Pagar_DataPagamento = new TF_Titulo_Pagar_DataPagamento(this);
    MainTable = Q_TituloPagar;
    F_Titulo_Pagar_Detalhe->MainTable = Q_TituloPagar;
    v_origem = QStringLiteral("O");
    vCapitalGiro = false;
    // The design text is kept before any search rewrites the query; B_PesquisaClick restores it
    // and Q_TituloPagarBeforeOpen always rebuilds from it.
    sql_titulo_pagar = Q_TituloPagar->sql().text();
    // Opened here for the current company; B_AlteraClick reopens it with the row's own company.
    Q_BloqueiaAlteracaoTitulo->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(core::EmpresaAtual());
    Q_BloqueiaAlteracaoTitulo->open();
    resize(1150, 620);
}

TF_Titulo_Pagar::~TF_Titulo_Pagar() {
    // Edits not yet applied are cancelled, so closing the form leaves the server untouched by
    // them.
    if (Q_TituloPagar->active() && Q_TituloPagar->updatesPending()) Q_TituloPagar->cancelUpdates();
    Q_TituloPagar->close();
}

QDate TF_Titulo_Pagar::hoje() const {
    return core::DataHoraServidor().date();
}

// The companies are reloaded on every show, and the settings below are reset each time, with
// v_origem turned from "O" to "T".
void TF_Titulo_Pagar::FormShow() {
    Q_Empresa->close();
    Q_Empresa->open();
    Combo_Empresa->clear();
    for (Q_Empresa->first(); !Q_Empresa->eof(); Q_Empresa->next())
        Combo_Empresa->addItem(Q_Empresa->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString(),
                               Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger());
    // findData gives -1 when no company carries the value 0; std::max turns that into the first
    // item.
    Combo_Empresa->setCurrentIndex(std::max(0, Combo_Empresa->findData(0)));
    ComboBox1->setCurrentIndex(0);
    // Called directly because setCurrentIndex(0) emits nothing when the index is already 0, and
    // the operators still need resetting.
    ComboBox1Change();
    B_PesquisaClick();
    // The receipt button appears only when the setting reads exactly 1.
    B_Recibo->setVisible(core::LeConfiguracao(QStringLiteral("Recibo_Titulo_Pagar")).toInt() == 1);
    titulo = false;
    utiliza_devolucao = 0;
    v_CadastroContrato = false;
    v_origem = QStringLiteral("T");
    m_mostrado = true;
    TF_EntryGrid2::FormShow();
}

bool TF_Titulo_Pagar::FormKeyPress(QWidget* foco, QKeyEvent* tecla) {
    if (tecla->key() == Qt::Key_F9) {
        // Going through the button's click runs the search inside the same guard as a mouse click.
        B_Pesquisa->click();
        return true;
    }
    return TF_EntryGrid2::FormKeyPress(foco, tecla);
}

void TF_Titulo_Pagar::ComboBox1Change() {
    const int campo = ComboBox1->currentIndex();
    ComboBox2->clear();
    // The operator list is rebuilt from scratch, so an operator chosen for the former field never
    // stays selected.
    ComboBox2->addItems(CampoNumericoOuData(campo) ? OperadoresNumero() : OperadoresTexto());
    ComboBox2->setCurrentIndex(0);
}

void TF_Titulo_Pagar::CheckBox4Click() {
    // Ticking PagFor forces Abertos and Vencidos on and Liquidados off; unticking it changes
    // nothing.
    if (!CheckBox4->isChecked()) return;
    CheckBox1->setChecked(true);
    CheckBox3->setChecked(true);
    CheckBox2->setChecked(false);
}

void TF_Titulo_Pagar::CheckBox2Click() {
    // Ticking or unticking Liquidados clears PagFor, keeping the two apart.
    CheckBox4->setChecked(false);
}

void TF_Titulo_Pagar::B_PesquisaClick() {
    // The search text is checked against its field before anything runs: a bad one leaves the
    // list as it is.
    int campo = -1;
    QVariant valor;
    const QString operador = ComboBox2->currentText();
    // A blank search text means no field: campo stays -1 and valor null, so the list is filtered
    // by company and situation only.
    if (!Word_Search->text().trimmed().isEmpty()) {
        campo = ComboBox1->currentIndex();
        if (!OperadorValido(campo, operador)) {
            MessageDlg(tr("Operador inválido para o campo %1.").arg(ComboBox1->currentText()), MsgDlgType::Error,
                       MsgDlgBtn::OK);
            ComboBox2->setFocus();
            // Abort leaves the earlier search and the open list as they were, since the members
            // are set only after every check passes.
            throw Abort();
        }
        // Identical case is taken when neither of the first two buttons is checked.
        const Caixa caixa = RadioMaiuscula->isChecked()   ? Caixa::Maiuscula
                            : RadioMinuscula->isChecked() ? Caixa::Minuscula
                                                          : Caixa::Identico;
        QString erro;
        const auto v = ValorPesquisa(campo, Word_Search->text(), caixa, operador, &erro);
        if (!v) {
            MessageDlg(erro, MsgDlgType::Error, MsgDlgBtn::OK);
            Word_Search->setFocus();
            throw Abort();
        }
        valor = *v;
    }
    framework::CursorEspera espera;
    // Stored before the reopen because Q_TituloPagarBeforeOpen reads these members, not the
    // widgets.
    m_campoPesquisa = campo;
    m_operador = operador;
    m_valorPesquisa = valor;
    db::Query& q = *Q_TituloPagar;
    q.close();
    q.setSQL(sql_titulo_pagar);
    // Set only here, so a reopen from the company combo keeps the PagFor flag of the last search.
    q.paramByName(QStringLiteral("RETORNO_PAGFOR")).setValue(CheckBox4->isChecked() ? 1 : 0);
    reabreComFiltros(false);
}

void TF_Titulo_Pagar::Combo_EmpresaCloseUp() {
    framework::CursorEspera espera;
    // The reopen keeps the last search but reads the situation boxes afresh, so boxes changed
    // without pressing Pesquisa take effect here.
    Q_TituloPagar->close();
    reabreComFiltros(true);
}

void TF_Titulo_Pagar::reabreComFiltros(bool) {
    db::Query& q = *Q_TituloPagar;
    // A combo with no current item sends company 0.
    q.paramByName(QStringLiteral("EMPRESA")).setValue(Combo_Empresa->currentData().isValid()
                                                          ? Combo_Empresa->currentData().toDouble()
                                                          : 0.0);
    q.paramByName(QStringLiteral("USUARIO")).setValue(core::UsuarioBanco().trimmed());
    // CHAVE is always 0 from this road: a list opened here never restricts to a caller's key.
    q.paramByName(QStringLiteral("CHAVE")).setValue(0.0);
    q.paramByName(QStringLiteral("ABERTO")).setValue(sn(CheckBox1));
    q.paramByName(QStringLiteral("LIQUIDADO")).setValue(sn(CheckBox2));
    q.paramByName(QStringLiteral("VENCIDO")).setValue(sn(CheckBox3));
    q.open();
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen() {
    db::Query& q = *Q_TituloPagar;
    // Every open starts from the design text, so the operator of a search rewrites its line once
    // whatever road reopens the list.
    const QVariantList valores = [&q] {
        QVariantList v;
        for (int i = 0; i < q.paramCount(); ++i)
            v << q.params()[i].value();
        return v;
    }();
    const QStringList nomes = q.params().names();
    // Starting from the design text with every section of TodasSecoes switched off means a section
    // turned on by an earlier open never carries over.
    QString texto = core::AlternaSecoesTexto(sql_titulo_pagar, TodasSecoes(), false);
    const auto valor = [&](const char* nome) {
        const int i = int(nomes.indexOf(QString::fromLatin1(nome), 0));
        // A parameter the query lacks reads as a null value, so CHAVE and EMPRESA become 0 and
        // RETORNO_PAGFOR counts as off.
        return i >= 0 ? valores.at(i) : QVariant();
    };
    const auto texto_ = [&](const char* nome) { return valor(nome).toString().trimmed().toUpper(); };
    Criterios c;
    c.chave = valor("CHAVE").toDouble();
    c.empresa = valor("EMPRESA").toDouble();
    c.retornoPagfor = valor("RETORNO_PAGFOR").toInt() == 1;
    c.aberto = texto_("ABERTO") == u"S";
    c.liquidado = texto_("LIQUIDADO") == u"S";
    c.vencido = texto_("VENCIDO") == u"S";
    c.campoPesquisa = m_campoPesquisa;
    {
        db::Query r(QStringLiteral("Data_Base"));
        r.setSQL(QString::fromUtf8(sql::Q_RestringeTitulosUsuario));
        r.open();
        // The restriction holds when the check returns no row or a first column of 0; only a
        // non-zero value lifts it.
        c.somenteProprios = r.eof() || r.field(0).asInteger() == 0;
    }
    texto = core::AlternaSecoesTexto(texto, SecoesLigadas(c), true);
    // The operator rewrite, like the value below, needs both a field and an operator valid for it,
    // so a stale pair is never applied.
    if (m_campoPesquisa >= 0 && OperadorValido(m_campoPesquisa, m_operador))
        texto = AplicaOperadorPesquisa(texto, m_campoPesquisa, m_operador);
    q.setSQL(texto);
    for (int i = 0; i < nomes.size(); ++i)
        if (db::Param* p = q.findParam(nomes.at(i))) p->setValue(valores.at(i));
    // The searched value goes to its field's parameter once the sections are chosen: a key searched
    // by the clerk is not a caller's key, so the situation boxes still apply to it.
    if (m_campoPesquisa >= 0 && OperadorValido(m_campoPesquisa, m_operador))
        q.paramByName(ParametroPesquisa(m_campoPesquisa)).setValue(m_valorPesquisa);
    // HOJE takes the server's date and USUARIO the trimmed database user, both set last so a saved
    // value never overrides them.
    q.paramByName(QStringLiteral("HOJE")).setAsDate(hoje());
    q.paramByName(QStringLiteral("USUARIO")).setAsString(core::UsuarioBanco().trimmed());
}

void TF_Titulo_Pagar::Q_TituloPagarAfterOpen() {
    db::Query& q = *Q_TituloPagar;
    // Amounts show two decimals with thousands grouping; the exchange columns below show four.
    // Applied after each open.
    for (const char* campo : {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO",
                              "DESCONTO", "MULTA", "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO",
                              "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_ATUALIZADO", "VALOR_TOTAL",
                              "VALOR_ATUALIZADO_DOLAR", "VALOR_LIQUIDO_DOLAR"})
        q.fieldByName(QString::fromLatin1(campo)).setDisplayFormat(QStringLiteral(",0.00"));
    for (const char* campo : {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        q.fieldByName(QString::fromLatin1(campo)).setDisplayFormat(QStringLiteral(",0.0000"));
}

QColor TF_Titulo_Pagar::CorDaLinha(int registro) const {
    const db::Query& q = *Q_TituloPagar;
    // A settled row (DATA_BAIXA filled) keeps the grid's default colour.
    if (!q.isNullAt(registro, q.fieldByName(QStringLiteral("DATA_BAIXA")))) return {};
    const QDate venc = q.valueAt(registro, q.fieldByName(QStringLiteral("DATA_VENCIMENTO"))).toDate();
    // Uses the workstation's date: a title due yesterday and unpaid is red; one due today, later,
    // or with no due date is blue.
    return venc.isValid() && venc < QDate::currentDate() ? QColor(Qt::red) : QColor(Qt::blue);
}

void TF_Titulo_Pagar::preencheLog(bool exclusao) {
    db::Query& q = *Q_TituloPagar;
    const auto txt = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asString(); };
    const auto val = [&q](const char* c) {
        return db::formatDecimal(QStringLiteral("###,###,##0.00"), q.fieldByName(QString::fromLatin1(c)).asDecimal());
    };
    // A deletion logs the title number, a change logs the key; only a change adds the local of
    // collection.
    Log_Brexa = (exclusao ? tr("Número: ") + txt("NUMERO_TITULO") : tr("Chave: ") + txt("SEQUENCIAL_TITULO_PAGAR")) +
                tr("; Emissao: ") + txt("DATA_EMISSAO") + tr("; Vencimento: ") + txt("DATA_VENCIMENTO") +
                tr("; Valor: ") + val("VALOR") + tr("; Baixa: ") + txt("DATA_BAIXA") + tr("; Valor Pago: ") +
                val("VALOR_PAGO");
    if (!exclusao) Log_Brexa += tr("; Local de cobrança: ") + txt("CODIGO_EMPRESA_LOCAL");
}

void TF_Titulo_Pagar::Registra_Log_Brexa(QString& Log, const QString& Action, const QString& Form) {
    // The row is written only when the setting reads 0; any other value returns here with Log left
    // as it was.
    if (core::LeConfiguracao(QStringLiteral("ativa_log_auditoria")).toInt() != 0) return;
    db::Database* banco = db::Database::find(QStringLiteral("Data_Base"));
    db::Params p;
    p.add(QStringLiteral("FORM"), db::FieldType::String).setValue(Form);
    p.add(QStringLiteral("ACAO"), db::FieldType::String).setValue(Action);
    p.add(QStringLiteral("LOG"), db::FieldType::String).setValue(Log);
    // A row the server refuses is dropped: the clerk's action goes on, and inside the caller's
    // transaction only this statement is undone.
    try {
        // With no connection named "Data_Base" nothing is written and Log is still cleared below.
        if (banco) banco->execute(QString::fromUtf8(sql::Ins_LogBrexa), p);
    } catch (const db::DatabaseError& e) {
        // A lost connection is the one server failure passed on to the caller.
        if (e.isConnectionLost()) throw;
    }
    Log.clear();
}

void TF_Titulo_Pagar::B_NovoClick() {
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    // The installment button is on only for a new title; B_AlteraClick turns it off for a change.
    F_Titulo_Pagar_Detalhe->b_parcela->setEnabled(true);
    F_Titulo_Pagar_Detalhe->NovoRegistro(*Q_TituloPagar);
}

void TF_Titulo_Pagar::B_AlteraClick() {
    db::Query& q = *Q_TituloPagar;
    // Does nothing when the list is closed or empty.
    if (!q.active() || q.isEmpty()) return;
    QVariant altera;
    const int aprovacoes = int(q.fieldByName(QStringLiteral("EXISTE_APROVACAO")).asInteger());
    const int vistos = int(q.fieldByName(QStringLiteral("EXISTE_VISTO")).asInteger());
    // The company rule is looked up only for a row with an approval or a visa; otherwise, or when
    // the company has no rule row, altera stays null for TituloAlteravel.
    if (aprovacoes != 0 || vistos != 0) {
        Q_BloqueiaAlteracaoTitulo->close();
        Q_BloqueiaAlteracaoTitulo->paramByName(QStringLiteral("CODIGO_EMPRESA"))
            .setValue(q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
        Q_BloqueiaAlteracaoTitulo->open();
        if (!Q_BloqueiaAlteracaoTitulo->eof()) altera = Q_BloqueiaAlteracaoTitulo->field(0).value();
    }
    if (TituloAlteravel(aprovacoes, vistos, altera)) {
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
        // The log is filled before editing starts, so it records the row as it stood.
        preencheLog(false);
        TF_EntryGrid2::B_AlteraClick();
        F_Titulo_Pagar_Detalhe->b_parcela->setEnabled(false);
        F_Titulo_Pagar_Detalhe->AlteraTitulo(q);
    } else {
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = false;
        // A title that may not change opens in the editor for viewing only.
        F_Titulo_Pagar_Detalhe->Visualiza(q);
    }
}

void TF_Titulo_Pagar::B_ExcluiClick() {
    db::Query& q = *Q_TituloPagar;
    if (!q.active() || q.isEmpty()) return;
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    // The log is filled while the row still holds the title about to be deleted.
    preencheLog(true);
    TF_EntryGrid2::B_ExcluiClick();
    F_Titulo_Pagar_Detalhe->ExcluiRegistro(q);
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeDelete() {
    db::Query& q = *Q_TituloPagar;
    int aprovados = 0, vistados = 0, reprovados = 0;
    // Without payment approval the three counts stay 0 for DecideExclusao.
    const bool aprovacaoPagamento = core::LeConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1;
    if (aprovacaoPagamento) {
        db::Query a(QStringLiteral("Data_Base"));
        a.setSQL(QString::fromUtf8(sql::Q_AprovacoesPorTipo));
        a.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
            .setValue(q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
        a.open();
        aprovados = int(a.fieldByName(QStringLiteral("APROVADO")).asInteger());
        vistados = int(a.fieldByName(QStringLiteral("VISTADO")).asInteger());
        reprovados = int(a.fieldByName(QStringLiteral("REPROVADO")).asInteger());
    }
    const RecusaExclusao r = DecideExclusao(v_origem, q.fieldByName(QStringLiteral("ORIGEM")).asString(),
                                            aprovacaoPagamento, aprovados, vistados, reprovados);
    if (r != RecusaExclusao::Nenhuma) {
        MessageDlg(TextoRecusaExclusao(r), MsgDlgType::Information, MsgDlgBtn::OK);
        // After the message Abort is thrown, so the deletion stops in this hook.
        throw Abort();
    }
}

void TF_Titulo_Pagar::B_PrintClick() {
    ImprimeListagemTitulos();
}

void TF_Titulo_Pagar::B_ReciboClick() {
    // Started by the button: the receipts go to the screen.
    ImprimeRecibos(*this, *F_Titulo_Pagar_DataPagamento, true);
}

void TF_Titulo_Pagar::InserirTituloPagar() {
    MessageDlg(tr("Teste"), MsgDlgType::Warning, MsgDlgBtn::OK);
}

void TF_Titulo_Pagar::b_solicitacaoClick() {
    db::Query& q = *Q_TituloPagar;
    if (!q.active() || q.isEmpty()) return;
    // The marked rows in the order of the list.
    QList<int> linhas;
    for (const QModelIndex& i : DBGrid1->selectionModel()->selectedRows())
        linhas << i.row();
    // selectedRows follows the order of clicking; sorting puts the keys in list order.
    std::sort(linhas.begin(), linhas.end());
    QStringList chaves;
    const db::Field& chave = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    for (int r : linhas)
        chaves << db::decimalOf(q.valueAt(r, chave))->toString();
    // No marked rows means nothing is printed or marked.
    if (chaves.isEmpty()) return;
    // With no printing hook set, the clerk gets a message and no title is marked.
    if (!imprimeSolicitacaoCheque) {
        MessageDlg(tr("A tela \"%1\" ainda não está disponível neste módulo.").arg(tr("Solicitação de Cheque")),
                   MsgDlgType::Information, MsgDlgBtn::OK);
        return;
    }
    db::Query titulos(QStringLiteral("Data_Base"));
    titulos.setSQL(QString::fromUtf8(sql::Q_SolicitacaoCheque));
    titulos.paramByName(QStringLiteral("CHAVES")).setAsString(chaves.join(u','));
    titulos.open();
    // Only titles whose request was printed are marked as requested.
    imprimeSolicitacaoCheque(titulos);
    db::Params p;
    p.add(QStringLiteral("CHAVES"), db::FieldType::String).setValue(chaves.join(u','));
    // The same key list, comma-joined, is marked after the print call returns; an exception from
    // printing leaves every title unmarked.
    db::Database::find(QStringLiteral("Data_Base"))->execute(QString::fromUtf8(sql::Upd_PedidoCheque), p);
}

// Builds the listing anew on each call: a title band with logo, the four situation boxes as they
// stand, the company, then header, detail and summary bands for the columns below, and a footer.
std::unique_ptr<report::Report> TF_Titulo_Pagar::RelatorioListagem() {
    using namespace report;
    ReportDefinition d;
    d.name = QStringLiteral("ppRelatorio");
    d.title = tr("Listagem de Títulos a Pagar");
    Band& titulo = d.addBand(BandKind::Title, QStringLiteral("Titulo"), 30);
    titulo.add(image(QStringLiteral("ppLogo"), {0, 0, 30, 15}));
    titulo.add(label(QStringLiteral("ppTitulo"), {40, 0, 110, 8}, tr("Listagem de Títulos a Pagar"))).fontSize(12);
    const QCheckBox* caixas[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4};
    const QString nomes[] = {tr("Abertos"), tr("Liquidados"), tr("Vencidos"), tr("PagFor")};
    // Each box label is 30 wide from x 40: at 40, 70, 100 and 130.
    for (int i = 0; i < 4; ++i)
        titulo.add(label(QStringLiteral("ppCheck%1").arg(i + 1), {40.0 + 30 * i, 10, 30, 5},
                         (caixas[i]->isChecked() ? QStringLiteral("[X] ") : QStringLiteral("[  ] ")) + nomes[i]));
    // The company name comes from the company query's current record; it is empty when that query
    // is closed or has no rows.
    const QString empresa = Q_Empresa->active() && !Q_Empresa->isEmpty()
                                ? Q_Empresa->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString()
                                : QString();
    titulo.add(label(QStringLiteral("ppEmpresa"), {0, 18, 190, 5}, tr("Empresa:") + QLatin1Char(' ') + empresa));
    struct Coluna {
        const char* campo;
        QString cabecalho;
        double x, largura;
        bool valor;
    };
    const Coluna colunas[] = {
        {"CODIGO_EMPRESA", tr("Emp."), 0, 8, false},          {"SEQUENCIAL_TITULO_PAGAR", tr("Chave"), 8, 14, false},
        {"CODIGO_ESPECIE", tr("Esp."), 22, 9, false},         {"NUMERO_TITULO", tr("Número"), 31, 20, false},
        {"RAZAO_SOCIAL_FORNECEDOR", tr("Favorecido"), 51, 30, false},
        {"DATA_EMISSAO", tr("Emissão"), 81, 14, false},       {"DATA_VENCIMENTO", tr("Vencimento"), 95, 15, false},
        {"VALOR", tr("Vr. Original"), 110, 20, true},         {"VALOR_ABERTO", tr("Vr. Aberto"), 130, 20, true},
        {"VALOR_ATUALIZADO", tr("Vr. Atualizado"), 150, 20, true}, {"VALOR_PAGO", tr("Vr.Pago"), 170, 20, true},
    };
    Band& cab = d.addBand(BandKind::ColumnHeader, QStringLiteral("Cabecalho"), 6);
    Band& det = d.addBand(BandKind::Detail, QStringLiteral("Detalhe"), 5);
    Band& resumo = d.addBand(BandKind::Summary, QStringLiteral("Resumo"), 6);
    resumo.add(label(QStringLiteral("ppTotal"), {90, 1, 20, 5}, tr("Total")));
    const QString formato = QStringLiteral("##,##0.00");
    for (const Coluna& c : colunas) {
        const QString campo = QString::fromLatin1(c.campo);
        const Qt::Alignment lado = c.valor ? Qt::AlignRight : Qt::AlignLeft;
        // An amount keeps a millimetre from the column on its left, so two amounts that fill their
        // columns never read as one number; its total stays under it, not over the total beside.
        const QRectF lugar = c.valor ? QRectF(c.x + 1, 0, c.largura - 1, 5) : QRectF(c.x, 0, c.largura, 5);
        cab.add(label(QStringLiteral("ppCab_") + campo, {c.x, 0, c.largura, 5}, c.cabecalho)).align(lado);
        det.add(field(QStringLiteral("ppDet_") + campo, lugar, campo, c.valor ? formato : QString()))
            .fontSize(7)
            .align(lado);
        // Only amount columns get a sum in the summary band; the others print in the detail only.
        if (c.valor)
            resumo.add(field(QStringLiteral("ppSoma_") + campo, lugar.translated(0, 1), campo, formato))
                .fontSize(7)
                .align(lado)
                .total(Aggregate::Sum);
    }
    Band& rodape = d.addBand(BandKind::PageFooter, QStringLiteral("Rodape"), 6);
    rodape.add(label(QStringLiteral("ppSistema"), {0, 0, 60, 5}, tr("BREXA - Sistemas Corporativos")));
    rodape.add(label(QStringLiteral("ppEmissao"), {62, 0, 15, 5}, tr("Emissão:")));
    // The date as the clerks read it: day, month, year.
    rodape.add(sysData(QStringLiteral("ppDataHora"), {77, 0, 40, 5}, SysData::DateTime,
                       QStringLiteral("dd/mm/yyyy h:nn:ss")));
    rodape.add(sysData(QStringLiteral("ppPagina"), {120, 0, 20, 5}, SysData::PageNumber));
    rodape.add(label(QStringLiteral("ppNomeUsuario"), {142, 0, 48, 5},
                     tr("Usuário: ") + core::UsuarioBanco()));
    auto r = std::make_unique<Report>(std::move(d));
    r->setDataSet(Q_TituloPagar);
    // The logo is read once per form; a failure leaves it empty and is not tried again, since the
    // flag is already set.
    if (!m_logoLido) {
        m_logoLido = true;
        try {
            m_logo = core::LogotipoEmpresa();
        } catch (const std::exception&) {
            // Without a logo the listing prints all the same.
        }
    }
    r->element(QStringLiteral("ppLogo")).picture = m_logo;
    return r;
}

void TF_Titulo_Pagar::ImprimeListagemTitulos() {
    std::unique_ptr<report::Report> r = RelatorioListagem();
    // The list's controls stay off while the viewer is up, and come back also on failure.
    const QList<QWidget*> controles{DBGrid1, B_Pesquisa, ToolBar1};
    for (QWidget* w : controles)
        w->setEnabled(false);
    // The guard re-enables the controls on every way out of this method, a throw from the viewer
    // included.
    const auto volta = qScopeGuard([&controles] {
        for (QWidget* w : controles)
            w->setEnabled(true);
    });
    framework::TF_Preview::Visualiza(*r);
}

} // namespace brexa::payables
