/*
 * Implements the column searches. TF_PesquisaColunas holds the column, operator and case choices
 * and turns them into a WHERE condition whose value is bound to one parameter; the "2" and "5"
 * dialogs add their search buttons and their Open. Open wraps the caller's SELECT with
 * sql::BasePesquisa, opens it, fills the column list from the result's fields and blocks in exec.
 * Each search replaces the wrapped statement's condition through AplicaCondicao and reopens the
 * query. On OK the value of column ResultField of the current row comes back, and the query is
 * closed.
 */
#include "pesquisa/TF_PesquisaGlobal2.h"

#include "forms/BaseCadastro.h"

#include "dialogs/Guard.h"
#include "widgets/dbgrid.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

namespace brexa::framework {

QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;

// CondicaoPesquisa receives this as the name of the parameter the condition binds; AplicaCondicao
// then sets whatever parameter the returned Condicao reports.
const QString TF_PesquisaColunas::ParametroPesquisa = QStringLiteral("BREXA_PESQUISA");

// This order puts Iniciado first, so DefaultOperator 1 means "starts with" in the "5" dialogs but
// "contains" in the "2" dialog, whose list starts with Contendo.
QStringList TF_PesquisaColunas::OperadoresCinco() {
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
}

TF_PesquisaColunas::TF_PesquisaColunas(const QStringList& operadores, QWidget* parent)
    : TF_PesquisaBase(parent) {
    auto* painel = static_cast<QHBoxLayout*>(Panel1->layout());
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The operator itself travels as the item's data; the clerk reads it in his language.
    for (const QString& op : operadores) {
        // Only the three word operators are translated and the symbols show as they are. The item
        // data keeps the untranslated name, which AplicaCondicao passes to Predicado.
        const QString texto = op == QLatin1String("Contendo")     ? tr("Contendo")
                              : op == QLatin1String("Iniciado")   ? tr("Iniciado")
                              : op == QLatin1String("Finalizado") ? tr("Finalizado")
                                                                  : op;
        ComboBox2->addItem(texto, op);
    }
    RadioMaiuscula = new QRadioButton(tr("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(tr("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(tr("&Idêntico"), Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    painel->insertWidget(0, ComboBox1);
    painel->insertWidget(1, ComboBox2);
    for (QRadioButton* r : {RadioMaiuscula, RadioMinuscula, RadioIdentico})
        painel->addWidget(r);
}

// Maiúsculas is the fallback whenever neither of the other two is checked.
sql::Caixa TF_PesquisaColunas::caixa() const {
    if (RadioMinuscula->isChecked()) return sql::Caixa::Minuscula;
    if (RadioIdentico->isChecked()) return sql::Caixa::Identica;
    return sql::Caixa::Maiuscula;
}

sql::Condicao TF_PesquisaColunas::Predicado(const QString& operador, const QString& valor) const {
    // The field is found by the combo's displayed text, which is the field name. An empty combo,
    // or a panel never filled, gives null and the error.
    const db::Field* campo = Query->findField(ComboBox1->currentText());
    if (!campo) throw db::DatabaseError(tr("Selecione a coluna da pesquisa."));
    return sql::CondicaoPesquisa(*campo, operador, valor, caixa(), ParametroPesquisa);
}

void TF_PesquisaColunas::AplicaCondicao(const QStringList& extra) {
    const sql::Condicao c = Predicado(ComboBox2->currentData().toString(), Word_Search->text());
    // The rewritten lines carry "WHERE " plus the chosen condition in place of the base one. The
    // extra lines are appended after them; the report dialog passes its active filter this way as
    // " AND ...".
    QStringList linhas = sql::TrocaCondicao(Query->sql().lines(), {QStringLiteral("WHERE ") + c.texto});
    linhas << extra;
    Query->sql().setLines(linhas);
    // The value is bound by the name the Condicao reports, and only then is the query opened.
    Query->paramByName(c.parametro).setValue(c.valor);
    Query->open();
}

void TF_PesquisaColunas::preencheColunas(int DefaultField, int DefaultOperator) {
    ComboBox1->clear();
    for (const db::Field* f : Query->fieldList())
        ComboBox1->addItem(f->fieldName());
    // Both defaults are 1-based: DefaultField 2 selects the second field, and 0 gives index -1,
    // which leaves the combo with no current item.
    ComboBox1->setCurrentIndex(DefaultField - 1);
    ComboBox2->setCurrentIndex(DefaultOperator - 1);
}

namespace {
// Shared by both Open methods. A closed or empty query gives null; with three fields, ResultField
// 3 reads field(2) and 4 throws.
QVariant resultado(db::Query* q, int ResultField) {
    if (!q->active() || q->isEmpty()) return {};
    if (ResultField < 1 || ResultField > q->fieldCount())
        throw db::DatabaseError(
            TF_PesquisaColunas::tr("Coluna de resultado inexistente na pesquisa: %1").arg(ResultField));
    return q->field(ResultField - 1).value();
}
} // namespace

// --- "2" -------------------------------------------------------------------------------------------

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : TF_PesquisaColunas({QStringLiteral("Contendo"), QStringLiteral("Iniciado"),
                          QStringLiteral("Finalizado"), QStringLiteral("="), QStringLiteral("<"),
                          QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="),
                          QStringLiteral("<>")},
                         parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    B_Pesquisa = new QToolButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setText(tr("&Pesquisar"));
    static_cast<QHBoxLayout*>(Panel1->layout())->insertWidget(0, B_Pesquisa);
    Localizar1 = itemLocalizar("Localizar1", tr("&Localizar"));
    defineBotaoPesquisa(B_Pesquisa);
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QVariantMap& Parametros) {
    Query->close();
    Query->sql().setLines(sql::BasePesquisa(SQL));
    // The caller's own parameters are set by name before the first open.
    for (auto it = Parametros.cbegin(); it != Parametros.cend(); ++it) Query->paramByName(it.key()).setValue(it.value());
    Query->open();
    this->ResultField = ResultField;
    // pgSingle hides the search button and the panel and disables F3, leaving only the grid, OK
    // and Cancel; the column list is filled only when the panel shows.
    const bool painel = Style == pgWordSearch;
    B_Pesquisa->setVisible(painel);
    Panel1->setVisible(painel);
    Pesquisar1->setEnabled(painel);
    if (painel) preencheColunas(DefaultField, DefaultOperator);
    QVariant r;
    if (exec() == QDialog::Accepted) r = resultado(Query, ResultField);
    Query->close();
    return r;
}

void TF_PesquisaGlobal2::Pesquisa() {
    CursorEspera espera;
    AplicaCondicao();
}

void TF_PesquisaGlobal2::FormShow() {
    // The focus goes to the word only when it would be visible with the dialog and is enabled;
    // otherwise it stays where Qt puts it.
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled()) Word_Search->setFocus();
}

void TF_PesquisaGlobal2::showEvent(QShowEvent* event) {
    TF_PesquisaColunas::showEvent(event);
    guard([this] { FormShow(); });
}

// --- "5" -------------------------------------------------------------------------------------------

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : TF_PesquisaColunas(OperadoresCinco(), parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    ToolBar1->addSeparator();
    B_Localiza = BotaoBarra(ToolBar1, "B_Localiza", tr("&Localizar"), tr("Localiza um registro"));
    Pesquisar1->setText(tr("&Localizar"));
    Localizar1 = itemLocalizar("Localizar1", tr("Localizar"));
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this] { B_Localiza->setEnabled(!Word_Search->text().isEmpty()); });
    B_Localiza->setEnabled(false);
    // afterOpen runs after every open of Query, each search included, so a ROWID column stays
    // hidden after every search.
    Query->afterOpen = [this](db::DataSet&) { escondeRowid(); };
    defineBotaoPesquisa(B_Localiza);
}

void TF_PesquisaGlobal5::escondeRowid() {
    // The name is compared without case, so "rowid" is hidden as well; a grid column with no field
    // is skipped.
    for (int c = 0; c < DBGrid1->columnCount(); ++c)
        if (const db::Field* f = DBGrid1->dataModel() ? DBGrid1->dataModel()->fieldOf(c) : nullptr;
            f && f->fieldName().compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0)
            DBGrid1->setColumnVisible(c, false);
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField) {
    Query->close();
    Query->sql().setLines(sql::BasePesquisa(SQL, OrderField));
    Query->open();
    this->ResultField = ResultField;
    const bool painel = Style == pgWordSearch;
    mostraBotao(B_Localiza, painel);
    Panel1->setVisible(painel);
    Pesquisar1->setEnabled(painel);
    if (painel) {
        preencheColunas(DefaultField, DefaultOperator);
        // The position chosen counts a ROWID column, which is not offered.
        const int rowid = ComboBox1->findText(QStringLiteral("ROWID"), Qt::MatchFixedString);
        if (rowid >= 0) ComboBox1->removeItem(rowid);
    }
    // Tag keeps the panel state for FormShow, which runs later from showEvent inside exec.
    Tag = painel ? 1 : 0;
    QVariant r;
    if (exec() == QDialog::Accepted) r = resultado(Query, ResultField);
    Query->close();
    return r;
}

void TF_PesquisaGlobal5::Pesquisa() {
    {
        CursorEspera espera;
        AplicaCondicao();
    }
    // The inner block ends CursorEspera's scope before OK is clicked. Exactly one row closes the
    // dialog with it, several rows move to the first, and zero rows leave the grid empty with the
    // dialog open.
    if (Query->recordCount() == 1)
        B_OK->click();
    else if (Query->recordCount() > 1)
        Query->first();
}

void TF_PesquisaGlobal5::FormShow() {
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal5::showEvent(QShowEvent* event) {
    TF_PesquisaColunas::showEvent(event);
    guard([this] { FormShow(); });
}

} // namespace brexa::framework
