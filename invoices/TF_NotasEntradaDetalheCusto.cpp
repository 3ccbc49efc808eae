/*
 * Builds and drives the cost-distribution tab of an incoming invoice. It has two parts: a line
 * editor for one row of the invoice's Q_DistribuicaoCusto, and DistribuicaoCusto, a QObject child
 * of the invoice form that sets up the tab's grid, context menu, allocation-table panel and totals
 * footer. Add, modify and delete go through DistribuicaoCusto, which checks the system cost date,
 * rights and balance, saves the invoice header first, then hands the row to the editor. The
 * editor's field exits and the dataset's beforePost check codes against lookup queries and fill in
 * descriptions. Any refusal shows a message and throws Abort. Q_Total_Custo is reopened after each
 * change, and its afterOpen refreshes the totals in both the footer and the editor. The setting
 * "plano_contas_unificado" switches labels, columns and lookups between the unified-chart mode and
 * the commitment mode.
 */
#include "TF_NotasEntradaDetalheCusto.h"

#include "DistribuicaoCustoNota.h"
#include "DistribuicaoCustoSql.h"
#include "GravacaoNota.h"
#include "ItemEntradaDados.h"
#include "ListasNotaEntradaSql.h"
#include "NotaEntradaDetalhe_p.h"
#include "NotasEntradaSql.h"
#include "TF_NotasEntradaDetalhe.h"

#include "U_BREXA.h"

#include "base/Abort.h"
#include "db/database.h"
#include "db/errors.h"
#include "db/format.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "pesquisa/TF_PesquisaGlobal.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"
#include "widgets/fieldlink.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace brexa::invoices {

namespace {

// Database sequence that Q_DistribuicaoCustoAfterInsert draws each new line's
// ID_NOTA_ENTRADA_CUSTO from.
const QString kSequenciaCusto = QStringLiteral("BREXA_MAT.SQ_NOTA_ENTRADA_CUSTO");

// Null or whitespace-only counts as empty, so "  " is empty, but 0 is not because its text is "0".
bool vazioCusto(const QVariant& v) {
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// Writes the value only when it differs, so a look changes nothing.
void poeCusto(db::DataSet& q, const char* campo, const QVariant& valor) {
    db::Field& f = q.fieldByName(QString::fromLatin1(campo));
    // Two nulls are equal, and two non-nulls are compared by value. A null field receiving a value
    // always writes, and a null value clears a non-null field.
    if (f.isNull() && valor.isNull()) return;
    if (!f.isNull() && !valor.isNull() && f.value() == valor) return;
    if (valor.isNull()) f.clear();
    else f.setValue(valor);
}

// Creates the caption and delegates the row to detalhe::editLinhaNota. When a label pointer is
// asked for, the caption is named "Label2" and handed back so FormShow can retitle it for the
// current mode.
QLineEdit* editLinhaCusto(QWidget* pai, QGridLayout* g, int linha, db::DataSet* ds, const char* nome,
                          const QString& rotulo, const char* campo, QToolButton** botao = nullptr,
                          const char* nomeBotao = nullptr, QLabel** label = nullptr) {
    auto* l = new QLabel(rotulo, pai);
    if (label) {
        l->setObjectName(QStringLiteral("Label2"));
        *label = l;
    }
    return detalhe::editLinhaNota(pai, g, linha, ds, nome, l, campo, botao, nomeBotao);
}

// Read-only description shown in column 3 beside a code edit. ClickFocus keeps it out of the tab
// order, and the field exits fill it.
QLineEdit* descricaoCusto(QWidget* pai, QGridLayout* g, int linha, db::DataSet* ds, const char* campo) {
    auto* e = new widgets::DBEdit(ds, QString::fromLatin1(campo), pai);
    e->setObjectName(QString::fromLatin1(campo));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    g->addWidget(e, linha, 3);
    return e;
}

// Returns a default Decimal when the query is missing, closed or has no row, so totals show before
// the first open.
db::Decimal decimalTotal(const db::Query* q, const char* campo) {
    if (!q || !q->active() || q->isEmpty()) return db::Decimal();
    return q->fieldByName(QString::fromLatin1(campo)).asDecimal();
}

// Formats a total with the ",0.00" pattern that this file uses for every money display.
QString totalCusto(const db::Query* q, const char* campo) {
    return db::formatDecimal(QStringLiteral(",0.00"), decimalTotal(q, campo));
}

} // namespace

// ===== Line editor =================================================================================

TF_NotasEntradaDetalheCusto::TF_NotasEntradaDetalheCusto(TF_NotasEntradaDetalhe& nota)
    : TF_DetailGrid2(&nota), m_nota(nota) {
    setObjectName(QStringLiteral("F_NotasEntradaDetalheCusto"));
    setWindowTitle(tr("Detalhes Distribuição Financeira"));
    // The base grid editor posts into the invoice's own line dataset, so edits here are the rows
    // the tab's grid shows.
    MainTable = nota.Q_DistribuicaoCusto;
    // A line belongs to the invoice: its save queues behind the invoice's other saves.
    OnLock = [this] { TravaNotaEntrada(dados::ValorDe(*m_nota.Q_Nota_Entrada(), "SEQUENCIAL_NOTA_ENTRADA")); };
    // Q_ConsultaConta serves consultaConta. Q_ContaContabil is reopened by abreContaContabil and
    // stays open, so contaContabil, filtroObjetoCusto and beforePost read its current row
    // afterwards.
    Q_ConsultaConta = new db::Query(QStringLiteral("Data_Base"), this);
    Q_ConsultaConta->setObjectName(QStringLiteral("Q_ConsultaConta"));
    Q_ConsultaConta->setSQL(QString::fromUtf8(sqlcusto::Q_ConsultaConta));
    Q_ContaContabil = new db::Query(QStringLiteral("Data_Base"), this);
    Q_ContaContabil->setObjectName(QStringLiteral("Q_ContaContabil"));
    Q_ContaContabil->setSQL(QString::fromUtf8(sql::Q_ContaContabil));

    db::DataSet* d = MainTable;
    auto* raiz = new QWidget(this);
    auto* v = new QVBoxLayout(raiz);
    Corpo()->addWidget(raiz);

    auto* totais = new QWidget(raiz);
    auto* ht = new QHBoxLayout(totais);
    ht->setContentsMargins(0, 0, 0, 0);
    ht->addWidget(new QLabel(tr("Distribuído R$ "), totais));
    // DBText1 and DBText2 are filled by mostraTotais from the invoice's Q_Total_Custo, not from
    // this dialog's row.
    DBText1 = new QLabel(totais);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    ht->addWidget(DBText1);
    ht->addSpacing(24);
    ht->addWidget(new QLabel(tr("A Distribuir R$ "), totais));
    DBText2 = new QLabel(totais);
    DBText2->setObjectName(QStringLiteral("DBText2"));
    DBText2->setStyleSheet(QStringLiteral("color: red;"));
    ht->addWidget(DBText2);
    ht->addStretch();
    v->addWidget(totais);

    GroupBox1 = new QGroupBox(tr("Destino"), raiz);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    v->addWidget(GroupBox1);
    auto* g = new QGridLayout(GroupBox1);
    // The commitment row's caption is kept as Label2 because in unified mode the same
    // CODIGO_EMPENHO field is typed as the account.
    DBEdit2 = editLinhaCusto(GroupBox1, g, 0, d, "DBEdit2", tr("Empenho"), "CODIGO_EMPENHO", &b_empenho, "b_empenho",
                             &Label2);
    descricaoCusto(GroupBox1, g, 0, d, "DESCRICAO_EMPENHO");
    DBEdit1 = editLinhaCusto(GroupBox1, g, 1, d, "DBEdit1", tr("Objeto Custo"), "CODIGO_OBJETO_CUSTO", &b_ObjetoCusto,
                             "b_ObjetoCusto");
    descricaoCusto(GroupBox1, g, 1, d, "DESCRICAO_OBJETO_CUSTO");
    // Panel1 holds the account row, which FormShow hides in unified mode because
    // verifica_conta_contabil then fills CONTA itself.
    Panel1 = new QWidget(GroupBox1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* gp = new QGridLayout(Panel1);
    gp->setContentsMargins(0, 0, 0, 0);
    DBEdit3 = editLinhaCusto(Panel1, gp, 0, d, "DBEdit3", tr("Conta Contábil"), "CONTA", &b_ContaContabil,
                             "b_ContaContabil");
    descricaoCusto(Panel1, gp, 0, d, "DESCRICAO_CONTA_CONTABIL");
    g->addWidget(Panel1, 2, 0, 1, 4);

    auto* valores = new QWidget(raiz);
    auto* gv = new QGridLayout(valores);
    // VALOR has no search button. FormShow makes it the first tab field and focuses it on the
    // first show.
    DBEdit4 = editLinhaCusto(valores, gv, 0, d, "DBEdit4", tr("Valor"), "VALOR");
    v->addWidget(valores);

    // F3 clicks the field's search button when it is enabled; a pick runs the field's exit.
    widgets::FieldLink::of(DBEdit2)->setSearchButton(b_empenho);
    widgets::FieldLink::of(DBEdit1)->setSearchButton(b_ObjetoCusto);
    widgets::FieldLink::of(DBEdit3)->setSearchButton(b_ContaContabil);
    // Each exit runs that field's validation. A search pick also reaches these exits through
    // FieldLink.
    widgets::FieldLink::of(DBEdit2)->onExit = [this](QWidget*) { DBEdit2Exit(); };
    widgets::FieldLink::of(DBEdit1)->onExit = [this](QWidget*) { DBEdit1Exit(); };
    widgets::FieldLink::of(DBEdit3)->onExit = [this](QWidget*) { DBEdit3Exit(); };
    // Each search click runs inside guard, so an Abort thrown by recusa or a failed pick ends only
    // that click.
    connect(b_empenho, &QToolButton::clicked, this, [this] { guard([this] { b_empenhoClick(); }); });
    connect(b_ObjetoCusto, &QToolButton::clicked, this, [this] { guard([this] { b_ObjetoCustoClick(); }); });
    connect(b_ContaContabil, &QToolButton::clicked, this, [this] { guard([this] { b_ContaContabilClick(); }); });
}

TF_NotasEntradaDetalheCusto::~TF_NotasEntradaDetalheCusto() = default;

// Always the invoice's line dataset, the same object as MainTable.
db::Query& TF_NotasEntradaDetalheCusto::linha() const {
    return *m_nota.Q_DistribuicaoCusto;
}

// The company of the invoice header, passed to every lookup as CODIGO_EMPRESA.
QVariant TF_NotasEntradaDetalheCusto::empresa() const {
    return dados::ValorDe(*m_nota.Q_Nota_Entrada(), "CODIGO_EMPRESA");
}

// Never returns normally. It shows the message, moves the focus and throws Abort, so callers can
// read a lookup's row right after the empty check without testing again.
void TF_NotasEntradaDetalheCusto::recusa(const QString& texto, QWidget* foco, int tipo) {
    MessageDlg(texto, MsgDlgType(tipo), MsgDlgBtn::OK);
    if (foco) core::FocaControle(foco);
    throw Abort();
}

void TF_NotasEntradaDetalheCusto::mostraTotais() {
    DBText1->setText(totalCusto(m_nota.Q_Total_Custo, "VALOR_DISTRIBUIDO"));
    DBText2->setText(totalCusto(m_nota.Q_Total_Custo, "A_DISTRIBUIR"));
}

// vchecaFormShow gates every field exit. It stays false until the first show, so exits fired while
// the editor is being set up are skipped.
void TF_NotasEntradaDetalheCusto::FormShow() {
    FirstTabField = DBEdit4;
    if (!vchecaFormShow) {
        core::FocaControle(DBEdit4);
        vchecaFormShow = true;
    }
    TF_DetailGrid2::FormShow();
    // Read on every show, so a changed setting takes effect the next time the editor opens.
    plano_contas_unificado = core::LeConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    // When an existing line is opened in unified mode, the account check reruns so the cost-object
    // lock matches the stored commitment.
    if (linha().state() == db::DataSet::State::Edit && unificado())
        verifica_conta_contabil(dados::ValorDe(linha(), "CODIGO_EMPENHO"));
    // Same field, two meanings: in unified mode the commitment edit is captioned as the account,
    // and the separate account row is hidden.
    Label2->setText(unificado() ? tr("Conta Contábil") : tr("Empenho"));
    Panel1->setVisible(!unificado());
    mostraTotais();
}

// Closes before setting parameters, so the row that contaContabil reads always belongs to this
// commitment and the invoice's company.
void TF_NotasEntradaDetalheCusto::abreContaContabil(const QVariant& codigoEmpenho) {
    Q_ContaContabil->close();
    Q_ContaContabil->paramByName(QStringLiteral("CODIGO_EMPENHO")).setValue(codigoEmpenho);
    Q_ContaContabil->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa());
    Q_ContaContabil->open();
}

// A closed or empty account query reads as 0, which verifica_conta_contabil treats as having no
// cost center.
qint64 TF_NotasEntradaDetalheCusto::contaContabil(const char* campo) const {
    if (!Q_ContaContabil->active() || Q_ContaContabil->isEmpty()) return 0;
    return Q_ContaContabil->fieldByName(QString::fromLatin1(campo)).asInteger();
}

// Used in unified mode. It copies the commitment code into CONTA and decides from the account's
// flags whether the cost object is filled, free or cleared.
void TF_NotasEntradaDetalheCusto::verifica_conta_contabil(const QVariant& codigoEmpenho) {
    abreContaContabil(codigoEmpenho);
    db::Query& l = linha();
    // The row is put in edit first, because poeCusto writes fields directly.
    if (l.state() != db::DataSet::State::Edit && l.state() != db::DataSet::State::Insert) l.edit();
    poeCusto(l, "CONTA", dados::ValorDe(l, "CODIGO_EMPENHO"));
    const qint64 centro = contaContabil("POSSUI_CENTRO_CUSTO");
    const qint64 objetos = contaContabil("POSSUI_OBJETO_CUSTO");
    const auto trava = [this](bool travado) {
        b_ObjetoCusto->setEnabled(!travado);
        // Locking makes the cost-object edit read-only with ClickFocus and disables its search.
        // Unlocking restores StrongFocus.
        widgets::FieldLink::of(DBEdit1)->setEditState(travado, travado ? Qt::ClickFocus : Qt::StrongFocus);
    };
    // centro=1 and objetos=1 means the account fixes the object, so it is copied and locked.
    // centro=1 with objetos=2, or any other nonzero centro, leaves the clerk free to choose.
    // centro=0, which includes an empty account query, clears and locks.
    if (centro == 1 && objetos == 1) {
        poeCusto(l, "CODIGO_OBJETO_CUSTO", dados::ValorDe(*Q_ContaContabil, "CODIGO_OBJETO_CUSTO"));
        poeCusto(l, "DESCRICAO_OBJETO_CUSTO", dados::ValorDe(*Q_ContaContabil, "DESCRICAO"));
        trava(true);
    } else if (centro != 0) {
        trava(false);
    } else {
        poeCusto(l, "CODIGO_OBJETO_CUSTO", QVariant());
        poeCusto(l, "DESCRICAO_OBJETO_CUSTO", QVariant());
        trava(true);
    }
}

// Used in commitment mode. It finds the account for the current commitment and cost-object pair.
// With no row, CONTA is left as typed. Otherwise CONTA is set and DBEdit3Exit validates it and
// fills its code and description.
void TF_NotasEntradaDetalheCusto::consultaConta() {
    db::Query& l = linha();
    Q_ConsultaConta->close();
    Q_ConsultaConta->paramByName(QStringLiteral("CODIGO_EMPENHO")).setValue(dados::ValorDe(l, "CODIGO_EMPENHO"));
    Q_ConsultaConta->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa());
    Q_ConsultaConta->paramByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(dados::ValorDe(l, "CODIGO_OBJETO_CUSTO"));
    Q_ConsultaConta->open();
    if (Q_ConsultaConta->isEmpty()) return;
    poeCusto(l, "CONTA", dados::ValorDe(*Q_ConsultaConta, "CONTA"));
    DBEdit3Exit();
}

void TF_NotasEntradaDetalheCusto::DBEdit2Exit() {
    db::Query& l = linha();
    const QVariant empenho = dados::ValorDe(l, "CODIGO_EMPENHO");
    // Skipped before the first show and on an empty code, so clearing the field raises no message.
    if (!vchecaFormShow || vazioCusto(empenho)) return;
    // The account or account pairing is refreshed before the commitment lookup, so even a refused
    // commitment has already updated CONTA and the object lock.
    if (unificado()) verifica_conta_contabil(empenho);
    else consultaConta();
    const auto q = dados::Consulta(unificado() ? sqlcusto::EmpenhoCustoUnificado : sqlcusto::EmpenhoCusto,
                                             {{"CODIGO_EMPENHO", empenho}, {"CODIGO_EMPRESA", empresa()}});
    // Mode picks the lookup and the message. recusa throws, so the description read below only
    // runs with a row.
    if (q->isEmpty())
        recusa(unificado() ? tr("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar "
                                "marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!")
                           : tr("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode "
                                "não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!"),
               DBEdit2, int(MsgDlgType::Warning));
    // The lookup's description column is named "Descrição", unlike the "DESCRICAO" columns used
    // elsewhere.
    poeCusto(l, "DESCRICAO_EMPENHO", q->fieldByName(QStringLiteral("Descrição")).value());
}

TF_NotasEntradaDetalheCusto::FiltroObjetoCusto TF_NotasEntradaDetalheCusto::filtroObjetoCusto() const {
    // The account filter is applied only when the unified account allows more than one cost
    // object. It relies on Q_ContaContabil having been opened for this commitment. Example:
    // unified with POSSUI_OBJETO_CUSTO=2 gives {1, 1, commitment, company, account code}.
    // Commitment mode gives {0, 0, commitment, company, null}.
    const bool ligaConta = unificado() && contaContabil("POSSUI_OBJETO_CUSTO") > 1;
    return {unificado() ? 1 : 0, ligaConta ? 1 : 0, dados::ValorDe(linha(), "CODIGO_EMPENHO"), empresa(),
            ligaConta ? dados::ValorDe(*Q_ContaContabil, "CODIGO_CONTA_CONTABIL") : QVariant()};
}

void TF_NotasEntradaDetalheCusto::DBEdit1Exit() {
    db::Query& l = linha();
    const QVariant objeto = dados::ValorDe(l, "CODIGO_OBJETO_CUSTO");
    if (!vchecaFormShow || vazioCusto(objeto)) return;
    // In unified mode the account row is reloaded first, so the filter below matches the
    // commitment now on the line.
    if (unificado()) verifica_conta_contabil(dados::ValorDe(l, "CODIGO_EMPENHO"));
    const FiltroObjetoCusto f = filtroObjetoCusto();
    const auto q = dados::Consulta(sqlcusto::ObjetoCustoLinha,
                                             {{"UNIFICADO", f.unificado},
                                              {"LIGA_CONTA", f.ligaConta},
                                              {"CODIGO_EMPENHO", f.empenho},
                                              {"CODIGO_EMPRESA", f.empresa},
                                              {"CODIGO_CONTA_CONTABIL", f.conta},
                                              {"CODIGO_OBJETO_CUSTO", dados::ValorDe(l, "CODIGO_OBJETO_CUSTO")}});
    // The first refusal covers an unknown or disallowed object. The next one covers an inactive
    // object (ATIVO 0). Each throws, so the description is written only for an active match.
    if (q->isEmpty())
        recusa(tr("Objeto Custo não cadastrado ou não permitido para o usuário!"), DBEdit1, int(MsgDlgType::Warning));
    if (q->fieldByName(QStringLiteral("ATIVO")).asInteger() == 0)
        recusa(tr("Objeto de Custo não esta Ativo!!"), DBEdit1, int(MsgDlgType::Warning));
    poeCusto(l, "DESCRICAO_OBJETO_CUSTO", dados::ValorDe(*q, "DESCRICAO"));
    // In commitment mode, changing the object can change the account, so the pair is looked up
    // again.
    if (!unificado()) consultaConta();
}

// Validates a typed account against the company's active accounts and stores its internal code
// with its description.
void TF_NotasEntradaDetalheCusto::DBEdit3Exit() {
    db::Query& l = linha();
    const QVariant conta = dados::ValorDe(l, "CONTA");
    if (!vchecaFormShow || vazioCusto(conta)) return;
    const auto q = dados::Consulta(sqlcusto::ContaCustoAtiva, {{"CONTA", conta}, {"CODIGO_EMPRESA", empresa()}});
    if (q->isEmpty()) recusa(tr("Conta contábil não cadastrada ou inativa!"), DBEdit3, int(MsgDlgType::Warning));
    poeCusto(l, "CODIGO_CONTA_CONTABIL", dados::ValorDe(*q, "CODIGO_CONTA_CONTABIL"));
    poeCusto(l, "DESCRICAO_CONTA_CONTABIL", dados::ValorDe(*q, "DESCRICAO"));
}

// NO_Update blocks every search, even when the edit itself is enabled.
bool TF_NotasEntradaDetalheCusto::podePesquisar(QLineEdit* edit) const {
    // A search writes only into a field the clerk may change.
    return edit->isEnabled() && !edit->isReadOnly() && !NO_Update;
}

void TF_NotasEntradaDetalheCusto::b_empenhoClick() {
    if (!podePesquisar(DBEdit2)) return;
    // Focus moves to the edit first, so the picked value lands in this field and its exit runs
    // from there.
    core::FocaControle(DBEdit2);
    const QVariant r = detalhe::pesquisaAntigaNota(
        unificado() ? sqlcusto::PesquisaEmpenhoCustoUnificado : sqlcusto::PesquisaEmpenhoCusto, 2, false,
        {{"CODIGO_EMPRESA", empresa()}});
    // A null result is a cancelled search and changes nothing. A pick the field rejects ends the
    // click with Abort.
    if (r.isNull()) return;
    if (!widgets::FieldLink::of(DBEdit2)->pick(r)) throw Abort();
}

void TF_NotasEntradaDetalheCusto::b_ObjetoCustoClick() {
    if (!podePesquisar(DBEdit1)) return;
    core::FocaControle(DBEdit1);
    // The unified check can lock the cost object, so permission is tested again after it. This way
    // a search never opens for an object the account already fixes.
    if (unificado()) verifica_conta_contabil(dados::ValorDe(linha(), "CODIGO_EMPENHO"));
    if (!podePesquisar(DBEdit1)) return;
    const FiltroObjetoCusto f = filtroObjetoCusto();
    const QVariant r = detalhe::pesquisaAntigaNota(sqlcusto::PesquisaObjetoCustoLinha, 2, false,
                                                   {{"UNIFICADO", f.unificado},
                                                    {"LIGA_CONTA", f.ligaConta},
                                                    {"CODIGO_EMPENHO", f.empenho},
                                                    {"CODIGO_EMPRESA", f.empresa},
                                                    {"CODIGO_CONTA_CONTABIL", f.conta}});
    if (r.isNull()) return;
    if (!widgets::FieldLink::of(DBEdit1)->pick(r)) throw Abort();
}

void TF_NotasEntradaDetalheCusto::b_ContaContabilClick() {
    if (!podePesquisar(DBEdit3)) return;
    core::FocaControle(DBEdit3);
    // The account search takes only the company, so the account row is searched independently of
    // the commitment.
    const QVariant r =
        detalhe::pesquisaAntigaNota(sqlcusto::PesquisaContaCusto, 1, false, {{"CODIGO_EMPRESA", empresa()}});
    if (r.isNull()) return;
    if (!widgets::FieldLink::of(DBEdit3)->pick(r)) throw Abort();
}

// ===== The tab's roads =============================================================================

DistribuicaoCusto::DistribuicaoCusto(TF_NotasEntradaDetalhe& form) : QObject(&form), m_form(form) {
    setObjectName(QStringLiteral("DistribuicaoCusto"));
    TF_NotasEntradaDetalhe& f = form;
    // Clerks keep one invoice open side by side: a line's change writes only what was changed.
    f.Upd_DistribuicaoCusto.setChangedColumnsOnly(true);
    // One editor per tab, owned here and reused for every add and modify.
    m_editor = std::make_unique<TF_NotasEntradaDetalheCusto>(form);

    // The hooks are set after the editor exists, so beforePost and afterOpen always find m_editor.
    f.Q_DistribuicaoCusto->afterOpen = [this](db::DataSet&) { Q_DistribuicaoCustoAfterOpen(); };
    f.Q_DistribuicaoCusto->afterInsert = [this](db::DataSet&) { Q_DistribuicaoCustoAfterInsert(); };
    f.Q_DistribuicaoCusto->afterScroll = [this](db::DataSet&) { Q_DistribuicaoCustoAfterScroll(); };
    f.Q_DistribuicaoCusto->beforePost = [this](db::DataSet&) { Q_DistribuicaoCustoBeforePost(); };
    // Every reopen of the totals, including each ReabreTotais, refreshes the footer and the
    // editor's labels through this hook.
    f.Q_Total_Custo->afterOpen = [this](db::DataSet&) { mostraTotais(); };

    // The grid's columns, the allocation-table panel above it and the totals below it.
    const auto coluna = [](const char* campo, const QString& titulo, int largura) {
        widgets::DBGrid::Column c{QString::fromLatin1(campo), titulo};
        c.width = largura;
        return c;
    };
    // Column order matters: mostraModo retitles index 1 and hides indexes 4 and 5, the account
    // code and description, in unified mode.
    f.DBGrid9->setColumns({coluna("CODIGO_EMPENHO", tr("Cód."), 70), coluna("DESCRICAO_EMPENHO", tr("Empenho"), 200),
                           coluna("CODIGO_OBJETO_CUSTO", tr("Cód."), 60),
                           coluna("DESCRICAO_OBJETO_CUSTO", tr("Objeto Custo"), 180), coluna("CONTA", tr("Cód."), 80),
                           coluna("DESCRICAO_CONTA_CONTABIL", tr("Conta Contábil"), 180),
                           coluna("VALOR", tr("Valor"), 100)});
    // When the tab's layout is not a QVBoxLayout, the table panel and footer are created but never
    // placed.
    auto* layout = qobject_cast<QVBoxLayout*>(f.TabSheet9->layout());
    Panel19 = new QWidget(f.TabSheet9);
    Panel19->setObjectName(QStringLiteral("Panel19"));
    auto* hp = new QHBoxLayout(Panel19);
    hp->setContentsMargins(0, 0, 0, 0);
    hp->addWidget(new QLabel(tr("Tabela"), Panel19));
    Edit2 = new QLineEdit(Panel19);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    hp->addWidget(Edit2);
    SpeedButton11 = new QToolButton(Panel19);
    SpeedButton11->setObjectName(QStringLiteral("SpeedButton11"));
    SpeedButton11->setText(QStringLiteral("..."));
    SpeedButton11->setToolTip(tr("Consulta Tabela de Rateio"));
    hp->addWidget(SpeedButton11);
    SpeedButton12 = new QToolButton(Panel19);
    SpeedButton12->setObjectName(QStringLiteral("SpeedButton12"));
    SpeedButton12->setText(tr("Aplicar"));
    SpeedButton12->setToolTip(tr("Inclui a Distribuição Financeira da Tabela de Rateio"));
    hp->addWidget(SpeedButton12);
    Label39 = new QLabel(Panel19);
    Label39->setObjectName(QStringLiteral("Label39"));
    hp->addWidget(Label39);
    hp->addStretch();
    // Hidden until mostraModo decides, from mode and the items tab, whether the allocation table
    // applies.
    Panel19->setVisible(false);
    auto* rodape = new QWidget(f.TabSheet9);
    rodape->setObjectName(QStringLiteral("PanelTotalCusto"));
    auto* hr = new QHBoxLayout(rodape);
    hr->setContentsMargins(0, 0, 0, 0);
    const auto total = [&](const QString& titulo, const char* nome) {
        hr->addWidget(new QLabel(titulo, rodape));
        auto* l = new QLabel(rodape);
        l->setObjectName(QString::fromLatin1(nome));
        hr->addWidget(l);
        hr->addSpacing(24);
        return l;
    };
    lblValorNota = total(tr("Valor Nota"), "lblValorNota");
    lblDistribuido = total(tr("Distribuído"), "lblDistribuido");
    lblADistribuir = total(tr("A Distribuir"), "lblADistribuir");
    hr->addStretch();
    if (layout) {
        layout->insertWidget(0, Panel19);
        // The footer is placed right after the grid, so it follows the grid wherever the tab's
        // layout put it.
        layout->insertWidget(layout->indexOf(f.DBGrid9) + 1, rodape);
    }

    // The grid's double click and context menu; the menu's keys work while the grid has the focus.
    PopupMenu10 = new QMenu(f.DBGrid9);
    PopupMenu10->setObjectName(QStringLiteral("PopupMenu10"));
    // road is a pointer to one of this class's click methods, called under guard so an Abort ends
    // only that action.
    const auto item = [this, &f](const char* nome, const QString& texto, const QKeySequence& tecla, auto road) {
        auto* a = new QAction(texto, f.DBGrid9);
        a->setObjectName(QString::fromLatin1(nome));
        a->setShortcut(tecla);
        a->setShortcutContext(Qt::WidgetShortcut);
        f.DBGrid9->addAction(a);
        PopupMenu10->addAction(a);
        connect(a, &QAction::triggered, this, [this, road] { guard([this, road] { (this->*road)(); }); });
        return a;
    };
    // Insert adds, Return modifies and Ctrl+Delete deletes. Each shortcut is live only while the
    // grid has the focus.
    MenuItem6 = item("MenuItem6", tr("A&diciona"), QKeySequence(Qt::Key_Insert), &DistribuicaoCusto::b_AdicionaCustoClick);
    MenuItem7 = item("MenuItem7", tr("&Modifica"), QKeySequence(Qt::Key_Return), &DistribuicaoCusto::b_ModificaCustoClick);
    MenuItem8 = item("MenuItem8", tr("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
                     &DistribuicaoCusto::b_ExcluiCustoClick);
    f.DBGrid9->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(f.DBGrid9, &QWidget::customContextMenuRequested, this,
            [this, &f](const QPoint& p) { PopupMenu10->popup(f.DBGrid9->viewport()->mapToGlobal(p)); });
    connect(f.DBGrid9, &widgets::DBGrid::recordDoubleClicked, this,
            [this] { guard([this] { b_ModificaCustoClick(); }); });
    // Clicking a column title reorders the grid's query by that column.
    connect(f.DBGrid9, &widgets::DBGrid::titleClicked, this,
            [&f](int c) { guard([&f, c] { framework::OrdenaConsultaPelaColuna(f.DBGrid9, c); }); });
    connect(SpeedButton11, &QToolButton::clicked, this, [this] { guard([this] { SpeedButton11Click(); }); });
    connect(SpeedButton12, &QToolButton::clicked, this, [this] { guard([this] { SpeedButton12Click(); }); });
}

DistribuicaoCusto::~DistribuicaoCusto() = default;

// Returns at most one instance per form. The constructor makes the form its QObject parent, so the
// next call finds it as a direct child and the form owns it.
DistribuicaoCusto& DistribuicaoCusto::de(TF_NotasEntradaDetalhe& form) {
    auto* d = form.findChild<DistribuicaoCusto*>(QString(), Qt::FindDirectChildrenOnly);
    if (!d) d = new DistribuicaoCusto(form);
    return *d;
}

TF_NotasEntradaDetalheCusto& DistribuicaoCusto::F_NotasEntradaDetalheCusto() {
    return *m_editor;
}

// Read-only when the form is in consult mode or NO_Update is set. Add, modify and delete all check
// this.
bool DistribuicaoCusto::somenteConsulta() const {
    return m_form.somenteConsulta() || m_form.NO_Update;
}

QVariant DistribuicaoCusto::sequencialNota() const {
    return dados::ValorDe(*m_form.Q_Nota_Entrada(), "SEQUENCIAL_NOTA_ENTRADA");
}

// Called from Q_Total_Custo's afterOpen, so display formats are applied on every open. The invoice
// total comes from the header's VALOR_TOTAL, and the distributed and remaining totals come from
// the totals query.
void DistribuicaoCusto::mostraTotais() {
    db::Query* t = m_form.Q_Total_Custo;
    for (const char* c : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
        if (db::Field* campo = t->findField(QString::fromLatin1(c))) campo->setDisplayFormat(QStringLiteral(",0.00"));
    lblValorNota->setText(
        db::formatDecimal(QStringLiteral(",0.00"), m_form.Q_Nota_Entrada()->fieldByName(QStringLiteral("VALOR_TOTAL")).asDecimal()));
    lblDistribuido->setText(totalCusto(t, "VALOR_DISTRIBUIDO"));
    lblADistribuir->setText(totalCusto(t, "A_DISTRIBUIR"));
    if (m_editor) m_editor->mostraTotais();
}

// Close, set and open, in that order. The parameter takes the current invoice's sequence, and the
// open fires afterOpen, which redraws the totals.
void DistribuicaoCusto::ReabreTotais() {
    db::Query& t = *m_form.Q_Total_Custo;
    t.close();
    t.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(sequencialNota());
    t.open();
}

db::Decimal DistribuicaoCusto::total(const char* campo) const {
    return decimalTotal(m_form.Q_Total_Custo, campo);
}

// The grid's columns are rebuilt only when column 1's title differs from the mode's, so an
// unchanged mode does not reset them.
void DistribuicaoCusto::mostraModo() {
    TF_NotasEntradaDetalhe& f = m_form;
    const bool unificado = core::LeConfiguracao(QStringLiteral("plano_contas_unificado")).toInt() == 1;
    QList<widgets::DBGrid::Column> colunas = f.DBGrid9->columns();
    if (colunas.size() > 1 && colunas[1].title != (unificado ? tr("Conta Contábil") : tr("Empenho"))) {
        colunas[1].title = unificado ? tr("Conta Contábil") : tr("Empenho");
        f.DBGrid9->setColumns(colunas);
    }
    for (int c : {4, 5})
        f.DBGrid9->setColumnVisible(c, !unificado);
    const bool itensVisivel = f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabSheet2));
    // The allocation-table panel shows only in unified mode and only while the items tab
    // (TabSheet2) is hidden.
    Panel19->setVisible(unificado && !itensVisivel);
}

void DistribuicaoCusto::Q_DistribuicaoCustoAfterOpen() {
    if (db::Field* v = m_form.Q_DistribuicaoCusto->findField(QStringLiteral("VALOR")))
        v->setDisplayFormat(QStringLiteral(",0.00"));
    mostraModo();
}

// Fills the keys of a new line: an ID from the sequence, the invoice's sequence, and ORIGEM "M".
void DistribuicaoCusto::Q_DistribuicaoCustoAfterInsert() {
    db::Query& l = *m_form.Q_DistribuicaoCusto;
    l.fieldByName(QStringLiteral("ID_NOTA_ENTRADA_CUSTO")).setValue(core::ProximoSequencial(kSequenciaCusto));
    l.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(sequencialNota());
    l.fieldByName(QStringLiteral("ORIGEM")).setValue(QStringLiteral("M"));
    // The totals are reopened before A_DISTRIBUIR is read, so the proposal reflects the lines
    // stored now. If it returns 300.00, the new line's VALOR starts at 300.00.
    ReabreTotais();
    // The whole remainder is proposed, negative too when the lines already pass the total.
    l.fieldByName(QStringLiteral("VALOR")).setAsDecimal(total("A_DISTRIBUIR"));
}

void DistribuicaoCusto::Q_DistribuicaoCustoAfterScroll() {
    // An invoice whose SITUACAO is "F" keeps its totals as they are while scrolling, and no query
    // runs.
    if (m_form.Q_Nota_Entrada()->fieldByName(QStringLiteral("SITUACAO")).asString() == u"F") return;
    ReabreTotais();
}

// Last check before a line is stored. Every refusal goes through the editor's recusa, whose Abort
// cancels the post.
void DistribuicaoCusto::Q_DistribuicaoCustoBeforePost() {
    db::Query& l = *m_form.Q_DistribuicaoCusto;
    TF_NotasEntradaDetalheCusto& e = *m_editor;
    const QVariant empresa = dados::ValorDe(*m_form.Q_Nota_Entrada(), "CODIGO_EMPRESA");
    const auto recusa = [&e](const QString& texto, QWidget* foco, MsgDlgType tipo) { e.recusa(texto, foco, int(tipo)); };
    QVariant empenho = dados::ValorDe(l, "CODIGO_EMPENHO");
    // 1. The cost object permitted with the commitment, and an expense commitment.
    if (!vazioCusto(empenho) && !vazioCusto(dados::ValorDe(l, "CODIGO_OBJETO_CUSTO"))) {
        const QVariant objeto = dados::ValorDe(l, "CODIGO_OBJETO_CUSTO");
        const bool permitido =
            e.unificado()
                ? !dados::Consulta(sqlcusto::PermissaoObjetoContaUnificado,
                                             {{"CODIGO_OBJETO_CUSTO", objeto}, {"CODIGO_EMPENHO", empenho},
                                              {"CODIGO_EMPRESA", empresa}})
                       ->isEmpty()
                : !dados::Consulta(sqllistas::ObjetoCustoVisivel,
                                             {{"objeto_custo", objeto}, {"Codigo_Empenho", empenho},
                                              {"Codigo_Empresa", empresa}})
                       ->isEmpty();
        // In commitment mode, a disallowed pair refuses at once.
        if (!permitido && !e.unificado())
            recusa(TextosCustoNota::tr("Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!"),
                   e.DBEdit1, MsgDlgType::Warning);
        // In unified mode, a disallowed pair is refused only when the line's account allows more
        // than one cost object. With POSSUI_OBJETO_CUSTO=1 it passes, because that single object
        // is the account's own.
        if (!permitido) {
            // The line's own account decides, not the invoice header's.
            e.abreContaContabil(empenho);
            if (e.contaContabil("POSSUI_OBJETO_CUSTO") > 1)
                recusa(TextosCustoNota::tr("Objeto Custo e Conta Contábil não cadastrados ou não permitido para o "
                                           "usuário!"),
                       e.DBEdit1, MsgDlgType::Warning);
        }
        // In both modes, the commitment must belong to an expense-type group. This message has no
        // field to focus.
        if (dados::Consulta(sqlcusto::EmpenhoDespesa, {{"CODIGO_EMPENHO", empenho}})->isEmpty())
            recusa(TextosCustoNota::tr("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não "
                                       "Operacionais' !"),
                   nullptr, MsgDlgType::Error);
    }
    // 2. A line without commitment is taken as it is.
    if (vazioCusto(empenho)) return;
    // 3. The account of the number typed: of the company and of the last level.
    const QVariant conta = dados::ValorDe(l, "CONTA");
    // A typed account must exist for the company and have no children. Its internal code is then
    // stored on the line.
    if (!vazioCusto(conta)) {
        const auto c = dados::Consulta(sqlcusto::ContaCustoLinha, {{"CONTA", conta}, {"CODIGO_EMPRESA", empresa}});
        if (c->isEmpty()) recusa(TextosCustoNota::tr("Conta Contábil inválida !"), e.DBEdit3, MsgDlgType::Error);
        if (c->fieldByName(QStringLiteral("POSSUI_FILHOS")).asInteger() == 1)
            recusa(TextosCustoNota::tr("Conta Contábil não é do último nível !"), e.DBEdit3, MsgDlgType::Error);
        poeCusto(l, "CODIGO_CONTA_CONTABIL", dados::ValorDe(*c, "CODIGO_CONTA_CONTABIL"));
    }
    // 4. Unified chart: the account's cost objects and its place in the financial module.
    if (!e.unificado()) return;
    // The unified check may rewrite CONTA and the cost object, so the commitment is read again
    // from the line afterwards.
    e.verifica_conta_contabil(empenho);
    empenho = dados::ValorDe(l, "CODIGO_EMPENHO");
    // When the account has cost objects, the line's object must be counted among them. A count of
    // 0 refuses.
    if (e.contaContabil("POSSUI_OBJETO_CUSTO") >= 1) {
        const auto q = dados::Consulta(
            sql::Q_ObjetoCustoDaConta, {{"codigo_objeto_custo", dados::ValorDe(l, "CODIGO_OBJETO_CUSTO")},
                                        {"codigo_conta_contabil", dados::ValorDe(*e.Q_ContaContabil, "CODIGO_CONTA_CONTABIL")}});
        if (q->fieldByName(QStringLiteral("QTDE")).asInteger() == 0)
            recusa(TextosCustoNota::tr("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de "
                                       "Rateio! "),
                   nullptr, MsgDlgType::Error);
    }
    // Clears the object only when the account row exists and has no cost center. An empty account
    // query leaves it untouched.
    if (e.Q_ContaContabil->active() && !e.Q_ContaContabil->isEmpty() && e.contaContabil("POSSUI_CENTRO_CUSTO") == 0)
        poeCusto(l, "CODIGO_OBJETO_CUSTO", QVariant());
    // The account behind the commitment must be valid for the company and visible to the financial
    // module. A count of 0 refuses.
    if (dados::Consulta(sql::Q_ContaContabilValida, {{"CODIGO_EMPENHO", empenho}, {"CODIGO_EMPRESA", empresa}})
            ->fieldByName(QStringLiteral("QTDE"))
            .asInteger() == 0)
        recusa(TextosCustoNota::tr("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                                   "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "),
               nullptr, MsgDlgType::Error);
}

// No check runs when either the setting or the entry date is missing. The setting may come back as
// a QDate or as a date-time, and the latter is reduced to its wall-clock date. A start on day 10
// refuses an entry on day 5, while equal days pass.
void DistribuicaoCusto::verificaDataSistemaCusto() {
    const QVariant inicio = core::LeConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    const db::Field& entrada = m_form.Q_Nota_Entrada()->fieldByName(QStringLiteral("DATA_ENTRADA"));
    if (inicio.isNull() || entrada.isNull()) return;
    const QDate dataInicio = inicio.typeId() == QMetaType::QDate ? inicio.toDate() : db::wallClockOf(inicio).date();
    if (dataInicio > entrada.asDate()) {
        MessageDlg(TextosCustoNota::tr("Data de Entrada menor que a Data do Sistema de Custo!!!"), MsgDlgType::Warning,
                   MsgDlgBtn::OK);
        throw Abort();
    }
}

// Acts only while the header is being edited or inserted. After Grava it returns the header to
// edit, so the clerk keeps editing the same invoice.
void DistribuicaoCusto::gravaNotaAntes() {
    db::Query& n = *m_form.Q_Nota_Entrada();
    if (n.state() != db::DataSet::State::Edit && n.state() != db::DataSet::State::Insert) return;
    m_form.Grava();
    if (n.state() == db::DataSet::State::Browse) n.edit();
}

// Order: date check, header save, fresh totals, balance check. Then the editor opens a new row and
// the totals are read again for whatever it stored.
void DistribuicaoCusto::b_AdicionaCustoClick() {
    if (somenteConsulta() || !m_form.b_adiciona_custo->isEnabled()) return;
    verificaDataSistemaCusto();
    gravaNotaAntes();
    // What the invoice's save left stored is weighed, not a footer read before it.
    ReabreTotais();
    if (!custo::podeAdicionar(total("A_DISTRIBUIR"), total("VALOR_DISTRIBUIDO"))) {
        MessageDlg(TextosCustoNota::tr("Não há mais Saldo a ser Distribuído!!!"), MsgDlgType::Warning, MsgDlgBtn::OK);
        throw Abort();
    }
    m_editor->NovoRegistro(*m_form.Q_DistribuicaoCusto);
    ReabreTotais();
}

void DistribuicaoCusto::b_ModificaCustoClick() {
    db::Query& q = *m_form.Q_DistribuicaoCusto;
    // An empty or closed grid makes Return and double click do nothing.
    if (!q.active() || q.isEmpty()) return;
    // A line that comes from the item cost objects is changed through the item.
    if (!dados::Consulta(sqlcusto::Q_validaAlteracaoDistribuicao,
                                   {{"SEQUENCIAL_NOTA_ENTRADA", sequencialNota()},
                                    {"CODIGO_EMPENHO", dados::ValorDe(q, "CODIGO_EMPENHO")}})
             ->isEmpty()) {
        MessageDlg(TextosCustoNota::tr("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente "
                                       "da distribuição do item. Por favor, altere a distribuição pelo item !"),
                   MsgDlgType::Information, MsgDlgBtn::OK);
        throw Abort();
    }
    if (somenteConsulta() || !m_form.b_modifica_custo->isEnabled()) return;
    // Any refusal other than Nenhuma is told with the modify wording and ends the action.
    const custo::RecusaDistribuicao r = custo::VerificaDireito(sequencialNota());
    if (r != custo::RecusaDistribuicao::Nenhuma) {
        MessageDlg(custo::mensagemRecusa(r, custo::OperacaoDistribuicao::Alteracao), MsgDlgType::Information,
                   MsgDlgBtn::OK);
        throw Abort();
    }
    // A failure of the invoice's save or of the opening is told; the clerk's typing stays and no
    // line editor opens over an invoice that was not saved.
    try {
        gravaNotaAntes();
        // Field exits stay silent until the editor's FormShow sets the flag again, so loading the
        // row runs no lookups.
        m_editor->vchecaFormShow = false;
        m_editor->AlteraRegistro(q);
        ReabreTotais();
    } catch (const Abort&) {
        throw;
    } catch (const std::exception& e) {
        MessageBox(QString::fromUtf8(e.what()), TextosCustoNota::tr("Atenção"), MB_OK | MB_ICONWARNING);
        throw Abort();
    }
}

// Same order as modify without the item-origin check: read-only, button, data, then rights.
void DistribuicaoCusto::b_ExcluiCustoClick() {
    db::Query& q = *m_form.Q_DistribuicaoCusto;
    if (somenteConsulta() || !m_form.b_exclui_custo->isEnabled() || !q.active() || q.isEmpty()) return;
    const custo::RecusaDistribuicao r = custo::VerificaDireito(sequencialNota());
    if (r != custo::RecusaDistribuicao::Nenhuma) {
        MessageDlg(custo::mensagemRecusa(r, custo::OperacaoDistribuicao::Exclusao), MsgDlgType::Information,
                   MsgDlgBtn::OK);
        throw Abort();
    }
    m_editor->ExcluiRegistro(q);
    ReabreTotais();
}

// Only fills Edit2 with the chosen table. Applying it is left to SpeedButton12.
void DistribuicaoCusto::SpeedButton11Click() {
    if (somenteConsulta()) return;
    core::FocaControle(Edit2);
    const QVariant r = detalhe::pesquisaCincoNota(QString::fromUtf8(sqlcusto::PesquisaTabelaRateio), 1, 2, 1);
    if (!r.isNull()) Edit2->setText(r.toString());
}

// Parses the trimmed text as a whole number. " 12 " gives 12. "12a" shows an error and gives
// nullopt.
std::optional<qint64> DistribuicaoCusto::tabelaDigitada(const QString& texto) {
    bool numero = false;
    const qint64 id = texto.trimmed().toLongLong(&numero);
    if (!numero) {
        MessageDlg(TextosCustoNota::tr("\"%1\" não é um número de Tabela de Rateio.").arg(texto.trimmed()),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        return std::nullopt;
    }
    return id;
}

void DistribuicaoCusto::SpeedButton12Click() {
    if (somenteConsulta()) return;
    verificaDataSistemaCusto();
    // The header is saved before the empty test, so pressing Apply with no table still stores
    // pending header changes.
    gravaNotaAntes();
    const QString texto = Edit2->text().trimmed();
    if (texto.isEmpty()) return;
    // A non-numeric table has already been told by tabelaDigitada. Abort only stops the click.
    if (!tabelaDigitada(texto)) throw Abort();
    // The question's text includes Label39's current text.
    if (MessageDlg(TextosCustoNota::tr("Deseja incluir a Distribuição Financeira com base na Tabela ") +
                       Label39->text() + QStringLiteral("?"),
                   MsgDlgType::Confirmation, MsgDlgBtn::Yes | MsgDlgBtn::No) != MsgDlgBtn::Yes)
        return;
    if (!IncluiTabelaRateio(texto)) throw Abort();
}

bool DistribuicaoCusto::IncluiTabelaRateio(const QString& idTabela) {
    if (somenteConsulta()) return false;
    // Parses again, so a direct caller gets the same check as the button.
    const std::optional<qint64> id = tabelaDigitada(idTabela);
    if (!id) return false;
    db::Query q(QStringLiteral("Data_Base"));
    q.setSQL(QString::fromUtf8(sqlcusto::IncluirNotaEntradaCusto));
    q.paramByName(QStringLiteral("p_id_tabela_rateio")).setValue(*id);
    q.paramByName(QStringLiteral("p_sequencial_nota_entrada")).setValue(sequencialNota());
    try {
        // Its own unit of work: committing only the table's lines, never what a caller left pending.
        db::Database::Unit unidade(*q.database());
        q.execSQL();
        unidade.finish(true);
    } catch (const db::DatabaseError& e) {
        // Shows the database's detail when it has one and its message otherwise, then returns
        // false so SpeedButton12Click ends with Abort.
        MessageDlg(TextosCustoNota::tr("A Distribuição Financeira da Tabela %1 não foi incluída; nenhuma linha foi "
                                       "gravada.\n\n%2")
                       .arg(*id)
                       .arg(e.detail().isEmpty() ? e.message() : e.detail()),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        return false;
    }
    db::Query& l = *m_form.Q_DistribuicaoCusto;
    // The lines are reopened only when nothing is pending, so unsaved edits are never discarded.
    // In that case the new lines appear on the next open.
    if (!l.hasPendingChanges()) {
        l.close();
        l.open();
    }
    ReabreTotais();
    return true;
}

} // namespace brexa::invoices
