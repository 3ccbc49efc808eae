/*
 * Edits one cost-object line of a goods item, which is the goods-item form's current
 * Q_Objeto_Custo_Empenho row, through data-bound edits for commitment, cost object, value and fuel
 * odometer. FormShow reads the plano_contas_unificado setting, and unificado() depends on it.
 * Under the unified chart, verifica_conta_contabil loads the ledger account for the commitment
 * into Q_ContaContabil and locks, unlocks or fills the cost-object edit. The exit handlers, the
 * search buttons and the before-post check all read Q_ContaContabil's current row. Every rejection
 * goes through recusa, which shows a message, focuses the edit and throws Abort.
 */
#include "TF_NotasEntradaDetalheItemObjetoCustoDetalhe.h"

#include "GravacaoNota.h"
#include "ItemEntradaDados.h"
#include "ItensNotaEntrada.h"
#include "ListasNotaEntradaSql.h"
#include "NotaEntradaDetalhe_p.h"
#include "NotasEntradaSql.h"
#include "TF_NotasEntradaDetalheItem.h"

#include "invoices/tributos/ItensOutros.h"

#include "U_BREXA.h"

#include "base/Abort.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace brexa::invoices {

namespace {

// True when the query, run with the given named parameters, returns at least one row.
bool existeCusto(const char* sql, std::initializer_list<std::pair<const char*, QVariant>> valores) {
    return !dados::Consulta(sql, valores)->isEmpty();
}

} // namespace

namespace detalhe {

// Builds one grid row: the label goes in column 0 and a DBEdit bound to campo of ds goes in column
// 1. When botao is given, a "..." button is created in column 2 and stored through it. The button
// has NoFocus so that Tab moves from edit to edit. The caller owns nothing here, because every
// widget is parented to pai.
QLineEdit* editLinhaNota(QWidget* pai, QGridLayout* g, int linha, db::DataSet* ds, const char* nome, QLabel* rotulo,
                         const char* campo, QToolButton** botao, const char* nomeBotao) {
    auto* e = new widgets::DBEdit(ds, QString::fromLatin1(campo), pai);
    e->setObjectName(QString::fromLatin1(nome));
    g->addWidget(rotulo, linha, 0);
    g->addWidget(e, linha, 1);
    if (botao) {
        *botao = new QToolButton(pai);
        (*botao)->setObjectName(QString::fromLatin1(nomeBotao));
        (*botao)->setText(QStringLiteral("..."));
        (*botao)->setFocusPolicy(Qt::NoFocus);
        g->addWidget(*botao, linha, 2);
    }
    return e;
}

} // namespace detalhe

using detalhe::editLinhaNota;

TF_NotasEntradaDetalheItemObjetoCustoDetalhe::TF_NotasEntradaDetalheItemObjetoCustoDetalhe(
    TF_NotasEntradaDetalheItem& item)
    : TF_DetailGrid2(&item), m_item(item) {
    setObjectName(QStringLiteral("F_NotasEntradaDetalheItemObjetoCustoDetalhe"));
    setWindowTitle(tr("Detalhes da Distribuição Financeira"));
    // The form edits the goods-item form's own dataset rather than a query of its own, and linha()
    // dereferences this pointer, so it must be set before any handler runs.
    MainTable = item.Q_Objeto_Custo_Empenho;
    // The new-record controls are hidden and disabled, so this form only edits the line it was
    // opened on.
    B_Novo->setVisible(false);
    Novo1->setVisible(false);
    Novo1->setEnabled(false);
    // A line belongs to the invoice: its save queues behind the invoice's other saves.
    OnLock = [this] {
        // The invoice's sequential number is read when the lock is taken, not at construction, so
        // it follows the invoice header's current row.
        TravaNotaEntrada(m_item.nota().Q_Nota_Entrada().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    };
    // Its CODIGO_EMPENHO and CODIGO_EMPRESA parameters are set by verifica_conta_contabil. The
    // query stays open afterwards, and later handlers read its current row.
    Q_ContaContabil = new db::Query(QStringLiteral("Data_Base"), this);
    Q_ContaContabil->setObjectName(QStringLiteral("Q_ContaContabil"));
    Q_ContaContabil->setSQL(QString::fromUtf8(sql::Q_ContaContabil));

    auto* raiz = new QWidget(this);
    auto* v = new QVBoxLayout(raiz);
    Corpo()->addWidget(raiz);
    auto* destino = new QGroupBox(tr("Destino"), raiz);
    v->addWidget(destino);
    auto* g = new QGridLayout(destino);
    db::DataSet* d = MainTable;
    lblEmpenho = new QLabel(tr("Empenho"), destino);
    lblEmpenho->setObjectName(QStringLiteral("lblEmpenho"));
    // Row 0 carries lblEmpenho because FormShow relabels it as the ledger account under the
    // unified chart.
    DBEdit2 = editLinhaNota(destino, g, 0, d, "DBEdit2", lblEmpenho, "CODIGO_EMPENHO", &b_empenho, "b_empenho");
    // The description rows have blank labels and are read-only, because the exit handlers fill
    // them from lookup queries.
    auto* descEmpenho = editLinhaNota(destino, g, 1, d, "DESCRICAO_EMPENHO", new QLabel(QString(), destino),
                                  "DESCRICAO_EMPENHO");
    descEmpenho->setReadOnly(true);
    DBEdit1 = editLinhaNota(destino, g, 2, d, "DBEdit1", new QLabel(tr("Objeto Custo"), destino), "CODIGO_OBJETO_CUSTO",
                        &b_objeto_custo, "b_objeto_custo");
    auto* descObjeto = editLinhaNota(destino, g, 3, d, "DESCRICAO_OBJETO_CUSTO", new QLabel(QString(), destino),
                                 "DESCRICAO_OBJETO_CUSTO");
    descObjeto->setReadOnly(true);
    auto* valores = new QWidget(raiz);
    v->addWidget(valores);
    auto* gv = new QGridLayout(valores);
    DBEdit3 = editLinhaNota(valores, gv, 0, d, "DBEdit3", new QLabel(tr("Valor"), valores), "VALOR");
    gpbFrotas = new QGroupBox(tr("Frotas"), raiz);
    gpbFrotas->setObjectName(QStringLiteral("gpbFrotas"));
    v->addWidget(gpbFrotas);
    auto* gf = new QGridLayout(gpbFrotas);
    // The fuel quantity is shown read-only, and the whole Frotas group is shown only when
    // MaterialEhCombustivel holds.
    editLinhaNota(gpbFrotas, gf, 0, d, "DBEditQuantidadeCombustivel", new QLabel(tr("Quantidade"), gpbFrotas),
              "QUANTIDADE_COMBUSTIVEL")
        ->setReadOnly(true);
    edtKMAtual = editLinhaNota(gpbFrotas, gf, 1, d, "edtKMAtual", new QLabel(tr("KM Atual"), gpbFrotas), "KM_ATUAL");

    widgets::FieldLink::of(DBEdit2)->setSearchButton(b_empenho);
    widgets::FieldLink::of(DBEdit1)->setSearchButton(b_objeto_custo);
    widgets::FieldLink::of(DBEdit2)->onExit = [this](QWidget*) { DBEdit2Exit(); };
    widgets::FieldLink::of(DBEdit1)->onExit = [this](QWidget*) { DBEdit1Exit(); };
    // Leaving the value or odometer edit reruns the item form's totals query, so its totals
    // reflect the edited line.
    widgets::FieldLink::of(DBEdit3)->onExit = [this](QWidget*) { Atualiza_Valores(); };
    widgets::FieldLink::of(edtKMAtual)->onExit = [this](QWidget*) { Atualiza_Valores(); };
    // The click handlers can throw Abort, through recusa or through a failed pick, so each one
    // runs inside guard and never directly in the slot.
    connect(b_empenho, &QToolButton::clicked, this, [this] { guard([this] { b_empenhoClick(); }); });
    connect(b_objeto_custo, &QToolButton::clicked, this, [this] { guard([this] { b_objeto_custoClick(); }); });
}

// Until FormShow reads the setting, plano_contas_unificado is 0, and this is what gets passed.
bool TF_NotasEntradaDetalheItemObjetoCustoDetalhe::unificado() const {
    return tributos::PlanoContasUnificado(plano_contas_unificado);
}

QVariant TF_NotasEntradaDetalheItemObjetoCustoDetalhe::empresa() const {
    return m_item.nota().Q_Nota_Entrada().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
}

// Compares the trimmed calculo_faturamento setting with METODO_C. When it matches, the exit
// handlers check only that a code exists, not that it is visible to the user.
bool TF_NotasEntradaDetalheItemObjetoCustoDetalhe::metodoC() const {
    return core::LeConfiguracao(QStringLiteral("calculo_faturamento")).toString().trimmed() == QLatin1String("METODO_C");
}

// Never returns. Callers rely on the thrown Abort to stop at the rejected step, so nothing after a
// recusa call runs.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::recusa(const QString& texto, QLineEdit* foco, int tipo) {
    MessageDlg(texto, MsgDlgType(tipo), MsgDlgBtn::OK);
    if (foco) core::FocaControle(foco);
    throw Abort();
}

// FirstTabField must be set before the base FormShow runs. The setting is read after it and before
// the first unificado() call.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::FormShow() {
    FirstTabField = DBEdit3;
    TF_DetailGrid2::FormShow();
    Atualiza_Valores();
    plano_contas_unificado = core::LeConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    // For a line opened in edit state, the account check is rerun, so the cost-object edit is
    // locked or unlocked to match the stored commitment.
    if (linha().state() == db::DataSet::State::Edit && unificado())
        verifica_conta_contabil(linha().fieldByName(QStringLiteral("CODIGO_EMPENHO")).value());
    lblEmpenho->setText(unificado() ? tr("Conta Contábil") : tr("Empenho"));
    const bool frota = MaterialEhCombustivel();
    gpbFrotas->setVisible(frota);
    // The form is taller when the Frotas group is shown: 325 against 240.
    resize(width(), frota ? 325 : 240);
}

// The company comes from the item dataset when that dataset has a CODIGO_EMPRESA field, and from
// the invoice header otherwise.
bool TF_NotasEntradaDetalheItemObjetoCustoDetalhe::MaterialEhCombustivel() {
    return existeCusto(sqllistas::MaterialEhCombustivel,
                       {{"codigo_material", linha().fieldByName(QStringLiteral("CODIGO_MATERIAL")).value()},
                        {"codigo_empresa", m_item.nota().Q_Item_Entrada().findField(QStringLiteral("CODIGO_EMPRESA"))
                                               ? m_item.nota().Q_Item_Entrada().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()
                                               : empresa()}});
}

// Close then open reruns the totals query. It does nothing when the item form has no totals query.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::Atualiza_Valores() {
    if (!m_item.Q_Total_Custo) return;
    m_item.Q_Total_Custo->close();
    m_item.Q_Total_Custo->open();
}

// Three outcomes: POSSUI_CENTRO_CUSTO=1 with POSSUI_OBJETO_CUSTO=1 copies the account's single
// cost object into the line and locks the edit. Any other nonzero centre value unlocks it for a
// free choice. A zero centre value, including the no-account case where both flags default to 0,
// clears the cost object and locks it. Example: centro 1 with objetos 2 takes the second branch.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::verifica_conta_contabil(const QVariant& codigoEmpenho) {
    Q_ContaContabil->close();
    Q_ContaContabil->paramByName(QStringLiteral("CODIGO_EMPENHO")).setValue(codigoEmpenho);
    Q_ContaContabil->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa());
    Q_ContaContabil->open();
    db::Query& l = linha();
    // The later branches write fields, so a browsing row is first put into edit.
    if (l.state() == db::DataSet::State::Browse) l.edit();
    const bool conta = !Q_ContaContabil->isEmpty();
    const qint64 centro = conta ? Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asInteger() : 0;
    const qint64 objetos = conta ? Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInteger() : 0;
    // Locked means the search button is disabled and the edit is switched by its FieldLink to the
    // locked state, with ClickFocus so Tab skips it.
    const auto trava = [this](bool travado) {
        b_objeto_custo->setEnabled(!travado);
        widgets::FieldLink::of(DBEdit1)->setEditState(travado, travado ? Qt::ClickFocus : Qt::StrongFocus);
    };
    if (centro == 1 && objetos == 1) {
        l.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))
            .setValue(Q_ContaContabil->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value());
        l.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
            .setValue(Q_ContaContabil->fieldByName(QStringLiteral("DESCRICAO")).value());
        trava(true);
    } else if (centro != 0) {
        trava(false);
    } else {
        // Fields are cleared only when they hold a value, so an already-empty line receives no
        // write.
        if (!l.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).isNull())
            l.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).clear();
        if (!l.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).isNull())
            l.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).clear();
        trava(true);
    }
}

// An empty code skips every check. Under the unified chart the account is refreshed first, so the
// checks below see the row for the newly typed code.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit2Exit() {
    const QString codigo = DBEdit2->text().trimmed();
    if (codigo.isEmpty()) return;
    if (unificado()) verifica_conta_contabil(codigo);
    const QString semPermissao = tr("Empenho não cadastrado ou não permitido para o usuário!");
    if (!metodoC()) {
        // Under the plain chart, any code not visible is rejected. Under the unified chart, an
        // invisible code is rejected only when its account has POSSUI_OBJETO_CUSTO above 1. For
        // example, an account with value 1 lets an invisible code through.
        const bool visivel = existeCusto(unificado() ? sqllistas::EmpenhoVisivelUnificado : sqllistas::EmpenhoVisivel,
                                         {{"empenho", codigo}, {"empresa", empresa()}});
        // A closed or empty account query never causes a unified rejection.
        const bool recusaUnificado = !Q_ContaContabil->active() || Q_ContaContabil->isEmpty()
                                         ? false
                                         : Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInteger() > 1;
        if (!visivel && (!unificado() || recusaUnificado)) recusa(semPermissao, DBEdit2, int(MsgDlgType::Warning));
    } else if (!existeCusto(sqllistas::EmpenhoExiste, {{"empenho", codigo}})) {
        recusa(semPermissao, DBEdit2, int(MsgDlgType::Warning));
    }
    // The description is updated before the active checks, so a rejected commitment still shows
    // its name. With no situation row, the description is emptied and the active checks are
    // skipped.
    const auto e = dados::Consulta(sqllistas::EmpenhoSituacao, {{"empenho", codigo}});
    db::Field& descricao = linha().fieldByName(QStringLiteral("DESCRICAO_EMPENHO"));
    const QVariant texto = e->isEmpty() ? QVariant() : e->fieldByName(QStringLiteral("DESCRICAO")).value();
    if (descricao.value() != texto) descricao.setValue(texto);
    if (e->isEmpty()) return;
    if (e->fieldByName(QStringLiteral("ATIVO")).asInteger() == 0)
        recusa(tr("Empenho Desativado!!"), DBEdit2, int(MsgDlgType::Warning));
    if (e->fieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).asInteger() == 0)
        recusa(tr("Empenho não ativado para Financeiro!!"), DBEdit2, int(MsgDlgType::Warning));
}

// The code typed in the edit is used only for the empty test, while the lookups use the line's
// stored CODIGO_OBJETO_CUSTO and CODIGO_EMPENHO values.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit1Exit() {
    const QString codigo = DBEdit1->text().trimmed();
    if (codigo.isEmpty()) return;
    const QVariant objeto = linha().fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value();
    const QVariant empenho = linha().fieldByName(QStringLiteral("CODIGO_EMPENHO")).value();
    const QString semPermissao = tr("Objeto Custo não cadastrado ou não permitido para o usuário!");
    if (!metodoC()) {
        const bool visivel =
            existeCusto(unificado() ? sqllistas::ObjetoCustoVisivelUnificado : sqllistas::ObjetoCustoVisivel,
                        {{"objeto_custo", objeto}, {"Codigo_Empenho", empenho}, {"Codigo_Empresa", empresa()}});
        // Same rule as for the commitment: under the unified chart, an invisible cost object is
        // rejected only when the account has POSSUI_OBJETO_CUSTO above 1.
        const bool recusaUnificado = Q_ContaContabil->active() && !Q_ContaContabil->isEmpty() &&
                                     Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInteger() > 1;
        if (!visivel && (!unificado() || recusaUnificado)) recusa(semPermissao, DBEdit1, int(MsgDlgType::Warning));
    } else if (dados::Consulta(sqllistas::ObjetoCustoSituacao, {{"objeto_custo", objeto}})->isEmpty()) {
        recusa(semPermissao, DBEdit1, int(MsgDlgType::Warning));
    }
    const auto o = dados::Consulta(sqllistas::ObjetoCustoSituacao, {{"objeto_custo", objeto}});
    db::Field& descricao = linha().fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"));
    const QVariant texto = o->isEmpty() ? QVariant() : o->fieldByName(QStringLiteral("DESCRICAO")).value();
    if (descricao.value() != texto) descricao.setValue(texto);
    // Unlike the commitment, a cost object with no situation row is rejected as inactive.
    if (o->isEmpty() || o->fieldByName(QStringLiteral("ATIVO")).asInteger() == 0)
        recusa(tr("Objeto de Custo não esta Ativo!!"), DBEdit1, int(MsgDlgType::Warning));
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::b_empenhoClick() {
    // A search writes only into a field the clerk may change.
    if (DBEdit2->isReadOnly() || !DBEdit2->isEnabled()) return;
    core::FocaControle(DBEdit2);
    // Under the unified chart the search is restricted to the invoice's company. A null result
    // means the search was cancelled and nothing changes.
    const QVariant r = unificado()
                           ? detalhe::pesquisaAntigaNota(sql::Q_Pesquisa_EmpenhoUnificado, 2, false,
                                                         {{"CODIGO_EMPRESA", empresa()}})
                           : detalhe::pesquisaAntigaNota(sql::Q_Pesquisa_Empenho, 2, false);
    if (r.isNull()) return;
    // A result the field link refuses aborts the click.
    if (!widgets::FieldLink::of(DBEdit2)->pick(r)) throw Abort();
}

// Under the unified chart the account is refreshed first. This may lock the edit, which is why the
// read-only test is repeated before searching.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::b_objeto_custoClick() {
    if (DBEdit1->isReadOnly() || !DBEdit1->isEnabled()) return;
    core::FocaControle(DBEdit1);
    const QVariant empenho = linha().fieldByName(QStringLiteral("CODIGO_EMPENHO")).value();
    if (unificado()) verifica_conta_contabil(empenho);
    if (DBEdit1->isReadOnly()) return;
    QVariant r;
    // Under the plain chart, only cost objects of the line's commitment and company are listed.
    // Under the unified chart with POSSUI_OBJETO_CUSTO above 1, the list is narrowed to the
    // account. Otherwise the whole list is shown.
    if (!unificado()) {
        r = detalhe::pesquisaAntigaNota(sqllistas::PesquisaObjetoCustoEmpenho, 2, true,
                                        {{"Codigo_Empenho", empenho}, {"Codigo_Empresa", empresa()}});
    } else if (!Q_ContaContabil->isEmpty() &&
               Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInteger() > 1) {
        // The account filter is appended to the base search text on a new line. The local array
        // holds the bytes while the search runs.
        const QByteArray texto = QByteArray(sql::Q_Pesquisa_ObjetoCusto) + "\n" + sql::Q_Pesquisa_ObjetoCusto_Conta;
        r = detalhe::pesquisaAntigaNota(texto.constData(), 2, false,
                                        {{"codigo_conta_contabil",
                                          Q_ContaContabil->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value()}});
    } else {
        r = detalhe::pesquisaAntigaNota(sql::Q_Pesquisa_ObjetoCusto, 2, false);
    }
    if (r.isNull()) return;
    if (!widgets::FieldLink::of(DBEdit1)->pick(r)) throw Abort();
}

// The account check is rerun first, so the line's cost object is set, cleared or kept by the same
// rules as on edit before it is validated.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::Q_Objeto_Custo_EmpenhoBeforePost() {
    if (!unificado()) return;
    db::Query& l = linha();
    const QVariant empenho = l.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value();
    verifica_conta_contabil(empenho);
    const bool conta = !Q_ContaContabil->isEmpty();
    const qint64 objetos = conta ? Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInteger() : 0;
    // When the account has cost objects, the line's cost object must be linked to it in the
    // apportionment table (QTDE nonzero), or the post is refused.
    if (objetos >= 1) {
        const auto q = dados::Consulta(
            sql::Q_ObjetoCustoDaConta,
            {{"codigo_objeto_custo", l.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value()},
             {"codigo_conta_contabil", Q_ContaContabil->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value()}});
        if (q->fieldByName(QStringLiteral("QTDE")).asInteger() == 0)
            recusa(tr("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "), DBEdit1,
                   int(MsgDlgType::Error));
    }
    // An account with no cost centre keeps no cost object on the line.
    if (conta && Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asInteger() == 0 &&
        !l.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).isNull())
        l.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).clear();
    // A non-null commitment must map to an account that the financial module accepts. A zero count
    // refuses the post and focuses the commitment edit.
    if (!empenho.isNull() && dados::Consulta(sql::Q_ContaContabilValida, {{"CODIGO_EMPENHO", empenho},
                                                                           {"CODIGO_EMPRESA", empresa()}})
                                     ->fieldByName(QStringLiteral("QTDE"))
                                     .asInteger() == 0)
        recusa(tr("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no "
                  "cadastro de Plano de Contas! "),
               DBEdit2, int(MsgDlgType::Error));
}

} // namespace brexa::invoices
