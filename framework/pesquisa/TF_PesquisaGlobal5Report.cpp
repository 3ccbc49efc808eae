/*
 * Runs the report search, a "5"-style dialog set up through parametrosPesquisa that can return
 * many rows. Open wraps the statement for the report, detects an active/inactive column, fills the
 * column list and builds the grid, then blocks in exec; the first search starts by itself once the
 * dialog shows. With multiple selection the first query column holds ticks that the buttons and
 * the double click set. On OK the chosen column of each ticked row comes back as text.
 * parametrosPesquisa is reset to ParametrosIniciais after every Open, whether it returns or
 * throws, and on any close other than OK.
 */
#include "pesquisa/TF_PesquisaGlobal5Report.h"

#include "forms/BaseCadastro.h"

#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbgrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace brexa::framework {

QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : TF_PesquisaColunas(OperadoresCinco(), parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    // cxGrid1 is the base dialog's grid under a second name, not another grid.
    cxGrid1 = DBGrid1;
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    Query->setCachedUpdates(true);
    Query->setUpdateObject(&UPD_Query); // the ticks live only in the cache

    ToolBar1->addSeparator()->setObjectName(QStringLiteral("ToolButton2"));
    B_Localiza = BotaoBarra(ToolBar1, "B_Localiza", tr("&Localizar"), tr("Localiza um registro"), true);
    B_Localiza->setEnabled(false);
    Pesquisar1->setText(tr("&Localizar"));
    Localizar1 = itemLocalizar("Localizar1", tr("Localizar"));

    pnlAtivo = new QWidget(Panel1);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    auto* la = new QHBoxLayout(pnlAtivo);
    la->setContentsMargins(0, 0, 0, 0);
    chkAtivos = new QCheckBox(tr("Ativos"), pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(tr("Inativos"), pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    la->addWidget(chkAtivos);
    la->addWidget(chkInativos);
    Panel1->layout()->addWidget(pnlAtivo);

    pnlMultiplasSelecao = new QWidget(this);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    auto* lm = new QHBoxLayout(pnlMultiplasSelecao);
    auto botao = [&](const char* nome, const QString& texto) {
        auto* b = new QToolButton(pnlMultiplasSelecao);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(texto);
        lm->addWidget(b);
        return b;
    };
    b_SelecionarTodos = botao("b_SelecionarTodos", tr("Selecionar Todos"));
    b_DesmarcarTodos = botao("b_DesmarcarTodos", tr("Desmarcar Todos"));
    b_InverterSelecao = botao("b_InverterSelecao", tr("Inverter Seleção"));
    lm->addStretch();
    Corpo()->addWidget(pnlMultiplasSelecao);

    connect(Word_Search, &QLineEdit::textChanged, this,
            [this] { B_Localiza->setEnabled(!Word_Search->text().isEmpty()); });
    connect(chkAtivos, &QCheckBox::clicked, this, [this] { guard([this] { Pesquisa(); }); });
    connect(chkInativos, &QCheckBox::clicked, this, [this] { guard([this] { Pesquisa(); }); });
    connect(b_SelecionarTodos, &QToolButton::clicked, this,
            [this] { guard([this] { b_SelecionarTodosClick(); }); });
    connect(b_DesmarcarTodos, &QToolButton::clicked, this,
            [this] { guard([this] { b_DesmarcarTodosClick(); }); });
    connect(b_InverterSelecao, &QToolButton::clicked, this,
            [this] { guard([this] { b_InverterSelecaoClick(); }); });
    // This removes the base connection that clicked OK on a double click, so the only handler left
    // is cxGrid1DBTableView1DblClick.
    disconnect(cxGrid1, &widgets::DBGrid::recordDoubleClicked, this, nullptr);
    connect(cxGrid1, &widgets::DBGrid::recordDoubleClicked, this,
            [this] { guard([this] { cxGrid1DBTableView1DblClick(); }); });
    // The selected row white on dark blue; an inactive row shown by "Inativos" in red.
    cxGrid1->drawCell = [this](QPainter*, QStyleOptionViewItem& opt, int registro, int) {
        opt.palette.setColor(QPalette::Highlight, QColor(10, 36, 106));
        opt.palette.setColor(QPalette::HighlightedText, Qt::white);
        // Text is black when the active panel is hidden, when there is no active field, or when
        // the row's active value reads "1". Any other value, such as "0", paints the row red.
        bool preto = pnlAtivo->isHidden();
        if (const db::Field* f = preto ? nullptr : campoAtivo())
            preto = Query->valueAt(registro, *f).toString() == QLatin1String("1");
        opt.palette.setColor(QPalette::Text, preto ? Qt::black : Qt::red);
        return false;
    };
    defineBotaoPesquisa(B_Localiza);
}

const db::Field* TF_PesquisaGlobal5Report::campoAtivo() const {
    // An empty name gives null. Otherwise the lookup is in the open query's fields, and it is null
    // too when the statement has no such column.
    return parametrosPesquisa.nomeCampoAtivo.isEmpty() ? nullptr
                                                       : Query->findField(parametrosPesquisa.nomeCampoAtivo);
}

void TF_PesquisaGlobal5Report::montaGrade() {
    const bool multi = parametrosPesquisa.utilizaMultiplasSelecao;
    const db::Field* ativo = campoAtivo();
    QList<widgets::DBGrid::Column> colunas;
    int dados = 0;
    for (int i = 0; i < Query->fieldCount(); ++i) {
        const db::Field& f = Query->field(i);
        // With multiple selection, the first field becomes a 30-pixel tick column with a blank
        // title, and it is the only column left editable.
        if (multi && i == 0) {
            widgets::DBGrid::Column sel{f.fieldName(), QStringLiteral(" "), false, true, 1, 0};
            sel.width = 30;
            colunas << sel;
            continue;
        }
        // The active column is never shown. With 11 data fields only the first nine appear, each
        // read-only and 120 wide.
        if (&f == ativo || dados == 9) continue; // nine data columns at most
        widgets::DBGrid::Column c{f.fieldName()};
        c.readOnly = true;
        c.width = 120;
        colunas << c;
        ++dados;
    }
    // The grid is writable only in multi-select mode, so the tick column can be changed.
    cxGrid1->setReadOnly(!multi);
    cxGrid1->setColumns(colunas);
    // More than three searchable columns get interactive widths sized to their contents; three or
    // fewer stretch to fill the grid.
    if (ComboBox1->count() > 3) {
        cxGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        cxGrid1->resizeColumnsToContents();
    } else {
        cxGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    }
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open() {
    std::optional<QStringList> valores;
    try {
        TParametrosPesquisa& p = parametrosPesquisa;
        const bool multi = p.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->setVisible(multi);
        // With no explicit name, any "ATIVO" in the upper-cased statement proposes a column named
        // ATIVO, which is checked against the opened fields below.
        if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO")))
            p.nomeCampoAtivo = QStringLiteral("ATIVO");
        Query->close();
        Query->sql().setLines(sql::BasePesquisaRelatorio(p.Sql));
        Query->open();
        // The active filter needs its column: a statement that only names "ATIVO" elsewhere (a
        // table's name) has none, and is searched without the filter.
        if (!p.nomeCampoAtivo.isEmpty() && !Query->findField(p.nomeCampoAtivo)) p.nomeCampoAtivo.clear();
        pnlAtivo->setHidden(p.nomeCampoAtivo.isEmpty());
        mostraBotao(B_Localiza, true);
        Panel1->setVisible(true);
        Pesquisar1->setEnabled(true);
        ComboBox1->clear();
        for (const db::Field* f : Query->fieldList()) {
            // The active column, and in multi-select mode a column named SEL in any case, are not
            // offered for searching.
            if (f == campoAtivo()) continue;
            if (multi && f->fieldName().compare(QLatin1String("SEL"), Qt::CaseInsensitive) == 0) continue;
            ComboBox1->addItem(f->fieldName());
        }
        montaGrade();
        // Both defaults are 1-based and come from the parameter record as numbers; 0 leaves the
        // combo with no current item.
        ComboBox1->setCurrentIndex(p.DefaultField.toInt() - 1);
        ComboBox2->setCurrentIndex(p.DefaultOperator.toInt() - 1);
        // The report dialog always shows its panel, so FormShow always puts the focus on the word.
        Tag = 1;
        if (exec() == QDialog::Accepted && Query->active()) {
            QStringList lista;
            // With multiple selection, ResultField is used as a 0-based index because column 0
            // holds the ticks. ResultField 2 reads field index 2 with multiple selection and index
            // 1 without it.
            const int campo = multi ? p.ResultField.toInt() : p.ResultField.toInt() - 1;
            if (campo < 0 || campo >= Query->fieldCount())
                throw db::DatabaseError(
                    tr("Coluna de resultado inexistente na pesquisa: %1").arg(p.ResultField.toInt()));
            // With several rows or none, only the ticked rows are collected. A single row is
            // returned ticked or not, and so is the current row without multiple selection. OK
            // therefore always yields a list, possibly empty, while a cancel yields none.
            if (multi && Query->recordCount() != 1) {
                const db::Field& sel = Query->field(0);
                for (Query->first(); !Query->eof(); Query->next())
                    if (sel.asInteger() == 1) lista << Query->field(campo).asString();
            } else if (!Query->isEmpty()) {
                lista << Query->field(campo).asString();
            }
            valores = lista;
        }
    } catch (...) {
        // The reset and the close happen on any exception as well, before it is rethrown to the
        // caller.
        parametrosPesquisa = ParametrosIniciais();
        Query->close();
        throw;
    }
    parametrosPesquisa = ParametrosIniciais();
    Query->close();
    return valores;
}

void TF_PesquisaGlobal5Report::FormShow() {
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        cxGrid1->setFocus();
    }
    // The filter goes back to active rows only on each show, before the first search runs.
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    // The first search runs once the dialog is up: a single row closes it at once.
    QTimer::singleShot(0, this, [this] { guard([this] { Pesquisa(); }); });
}

void TF_PesquisaGlobal5Report::showEvent(QShowEvent* event) {
    TF_PesquisaColunas::showEvent(event);
    guard([this] { FormShow(); });
}

bool TF_PesquisaGlobal5Report::FormCloseQuery() {
    // Cancel, Esc or closing the window resets the parameters; Open resets them again after exec
    // in every case.
    if (result() != QDialog::Accepted) parametrosPesquisa = ParametrosIniciais();
    return true;
}

void TF_PesquisaGlobal5Report::done(int r) {
    // The result is set before the check so FormCloseQuery sees whether the dialog is closing with
    // OK; its answer is always true.
    setResult(r);
    FormCloseQuery();
    TF_PesquisaColunas::done(r);
}

void TF_PesquisaGlobal5Report::Pesquisa() {
    // This applies only while the active panel shows: with both boxes unticked, a message appears
    // and no search runs.
    if (!pnlAtivo->isHidden() && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        MessageDlg(tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"), MsgDlgType::Information,
                   MsgDlgBtn::OK);
        return;
    }
    {
        CursorEspera espera;
        // The statement is rebuilt from the caller's SQL on every search, so earlier conditions
        // and extra filters do not pile up, since AplicaCondicao appends the extra lines.
        Query->sql().setLines(sql::BasePesquisaRelatorio(parametrosPesquisa.Sql));
        QStringList extra;
        if (const db::Field* ativo = pnlAtivo->isHidden() ? nullptr : campoAtivo()) {
            const QString coluna = sql::Identificador(ativo->serverName());
            // Ativos alone adds " AND col = 1 ", Inativos alone adds " AND col = 0 ", and both
            // ticked add no filter, so every row is listed.
            if (chkAtivos->isChecked() && !chkInativos->isChecked())
                extra << QStringLiteral(" AND ") + coluna + QStringLiteral(" = 1 ");
            else if (chkInativos->isChecked() && !chkAtivos->isChecked())
                extra << QStringLiteral(" AND ") + coluna + QStringLiteral(" = 0 ");
        }
        AplicaCondicao(extra);
    }
    // One row closes the dialog with it, several rows move to the first, and none leave the dialog
    // open.
    if (Query->recordCount() == 1)
        B_OK->click();
    else if (Query->recordCount() > 1)
        Query->first();
}

// modo 1 ticks every row, 0 unticks every row, and a negative modo flips each row, turning 0 into
// 1 and any other value into 0. Each row is edited and posted in turn, and the saved bookmark
// brings back the current row when it is still valid.
void TF_PesquisaGlobal5Report::marca(int modo) {
    if (!Query->active()) Query->open();
    if (Query->isEmpty()) return;
    const db::Bookmark atual = Query->bookmark();
    db::Field& sel = Query->field(0);
    for (Query->first(); !Query->eof(); Query->next()) {
        Query->edit();
        sel.setAsInteger(modo < 0 ? (sel.asInteger() == 0 ? 1 : 0) : modo);
        Query->post();
    }
    if (Query->bookmarkValid(atual)) Query->gotoBookmark(atual);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick() {
    marca(1);
}
void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick() {
    marca(0);
}
void TF_PesquisaGlobal5Report::b_InverterSelecaoClick() {
    marca(-1);
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick() {
    if (!Query->active() || Query->isEmpty()) return;
    // In multi-select mode the double-clicked row is ticked first, so it is returned along with
    // the other ticked rows.
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        Query->edit();
        Query->field(0).setAsInteger(1);
        Query->post();
    }
    B_OK->click();
}

} // namespace brexa::framework
