/*
 * Builds the frame every search dialog shares: a modal dialog with OK, Cancel and a hidden Tabela
 * button on the tool bar, a search panel holding the word field, and a read-only grid that selects
 * whole rows over a query on "Data_Base". Each subclass names its search button through
 * defineBotaoPesquisa. F3, Enter in the panel and the panel's Localizar item all click that one
 * button, and its click runs the virtual Pesquisa under the guard. Enter in the grid, a double
 * click and the OK menu item all end in B_OK's click, so changing what OK does changes every one
 * of those paths.
 */
#include "pesquisa/TF_PesquisaBase.h"

#include "forms/BaseCadastro.h"
#include "sql/ClausulasSQL.h"

#include "dialogs/Guard.h"
#include "widgets/dbgrid.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace brexa::framework {

TF_PesquisaBase::TF_PesquisaBase(QWidget* parent) : TF_Global_Form(parent) {
    setWindowTitle(tr("Pesquisa "));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    B_OK = BotaoBarra(ToolBar1, "B_OK", tr("&OK"), QString());
    B_Cancela = BotaoBarra(ToolBar1, "B_Cancela", tr("&Cancela"), QString());
    B_Tabela = BotaoBarra(ToolBar1, "B_Tabela", tr("&Tabela"), QString());
    mostraBotao(B_Tabela, false);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* painel = new QHBoxLayout(Panel1);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    painel->addWidget(Word_Search, 1);
    Corpo()->addWidget(Panel1);

    Query = new db::Query(QStringLiteral("Data_Base"), this);
    Query->setObjectName(QStringLiteral("Query"));
    DBGrid1 = new widgets::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setDataSet(Query);
    Corpo()->addWidget(DBGrid1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = ItemMenu(this, PopupMenu1, "Pesquisar1", tr("&Pesquisar"), QKeySequence(Qt::Key_F3));
    PopupMenu1->addSeparator();
    OK1 = ItemMenu(this, PopupMenu1, "OK1", tr("OK"));
    // Enter inside the grid is also caught by eventFilter, which triggers this same action
    // directly.
    OK1->setShortcut(QKeySequence(Qt::Key_Return)); // in the grid
    Cancela1 = ItemMenu(this, PopupMenu1, "Cancela1", tr("Cancela"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // customContextMenuRequested on an item view reports viewport coordinates, so the point is
    // mapped from the viewport to place the menu under the mouse.
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(p)); });

    // Button and title clicks run their handlers through guard. The menu items click the buttons
    // instead, so every path reaches the same guarded handler.
    connect(B_OK, &QToolButton::clicked, this, [this] { guard([this] { B_OKClick(); }); });
    connect(B_Cancela, &QToolButton::clicked, this, [this] { guard([this] { B_CancelaClick(); }); });
    connect(Pesquisar1, &QAction::triggered, this, [this] { clicaPesquisa(); });
    connect(OK1, &QAction::triggered, this, [this] { B_OK->click(); });
    connect(Cancela1, &QAction::triggered, this, [this] { B_Cancela->click(); });
    // The multi-select report dialog disconnects this and connects its own double-click handler.
    connect(DBGrid1, &widgets::DBGrid::recordDoubleClicked, this, [this] { B_OK->click(); });
    connect(DBGrid1, &widgets::DBGrid::titleClicked, this,
            [this](int c) { guard([this, c] { OrdenaTitulo(c); }); });
    // Both filters are needed because eventFilter takes Enter from the grid and from the word
    // field before they act on it.
    DBGrid1->installEventFilter(this);
    Word_Search->installEventFilter(this);
    resize(640, 420);
}

TF_PesquisaBase::~TF_PesquisaBase() = default;

// The tool bar shows its buttons through their actions, so visibility is switched on the action
// whose widget is the button; a button not on ToolBar1 is left as it is.
void TF_PesquisaBase::mostraBotao(QToolButton* botao, bool visivel) {
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == botao) a->setVisible(visivel);
}

bool TF_PesquisaBase::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (watched == DBGrid1) {
                // Returning true keeps the grid from acting on the key itself.
                OK1->trigger();
                return true;
            }
            if (watched == Word_Search) {
                // Enter in the search panel searches and takes the clerk to the rows.
                clicaPesquisa();
                // The search may already have closed the dialog (the "5" dialogs click OK when
                // exactly one row is found), so the focus moves to the grid only while the dialog
                // is still shown.
                if (isVisible()) DBGrid1->setFocus();
                return true;
            }
        }
    }
    // Any other event or key goes through the base form's filtering unchanged.
    return TF_Global_Form::eventFilter(watched, event);
}

void TF_PesquisaBase::clicaPesquisa() {
    // Nothing happens when no search button was defined, or when Pesquisar1 is disabled, which the
    // subclasses do whenever the panel is off.
    if (m_botaoPesquisa && Pesquisar1->isEnabled()) m_botaoPesquisa->click();
}

void TF_PesquisaBase::defineBotaoPesquisa(QToolButton* botao) {
    m_botaoPesquisa = botao;
    // The click runs Pesquisa under the guard, so F3, Enter in the panel and the Localizar item
    // all share this one search path.
    connect(botao, &QToolButton::clicked, this, [this] { guard([this] { Pesquisa(); }); });
}

QAction* TF_PesquisaBase::itemLocalizar(const char* nome, const QString& texto) {
    auto* item = new QAction(texto, this);
    item->setObjectName(QString::fromLatin1(nome));
    PopupMenu2->addAction(item);
    connect(item, &QAction::triggered, this, [this] {
        // Unlike clicaPesquisa, this does not look at Pesquisar1's state, and it moves the focus
        // to the grid in every case.
        if (m_botaoPesquisa) m_botaoPesquisa->click();
        DBGrid1->setFocus();
    });
    return item;
}

void TF_PesquisaBase::B_OKClick() {
    // The callers' Open methods read the current row only when exec returns Accepted.
    done(QDialog::Accepted);
}

void TF_PesquisaBase::B_CancelaClick() {
    done(QDialog::Rejected);
}

void TF_PesquisaBase::OrdenaTitulo(int coluna) {
    CursorEspera espera;
    // An empty name means the column has no server field behind it, and the order is left
    // unchanged.
    const QString campo = ColunaServidor(DBGrid1, coluna);
    if (campo.isEmpty()) return;
    // The ORDER BY of the statement's lines is rewritten with the quoted field name, and the query
    // is reopened so the grid shows rows in the new order.
    Query->sql().setLines(sql::OrdenaLinhas(Query->sql().lines(), sql::Identificador(campo), true));
    Query->open();
}

} // namespace brexa::framework
