/*
 * Builds and runs the screen preview of a report: a maximised modal window with a toolbar for
 * closing, printing, page navigation and zoom, the report::Viewer showing the pages, a status line
 * and a context menu whose shortcuts act anywhere in the window. Every button, menu item, viewer
 * signal and page-box signal reaches its handler through guard. Visualiza creates the form, and
 * Execute hands the report to the viewer and blocks in exec until the form is closed. Each showing
 * runs FormShow, which clears Executed, so the first time the page box is entered the report is
 * regenerated. Keys typed in the page box scroll or turn the viewer's pages, and page changes in
 * the viewer write the page number back into the box.
 */
#include "reports/TF_Preview.h"

#include "report/Report.h"
#include "report/Viewer.h"
#include "widgets/NumEdit.h"

#include "db/format.h"
#include "dialogs/Guard.h"
#include "text/ConversionError.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

namespace brexa::framework {

// As a QPointer it turns null by itself when the form it points at is destroyed, so once Visualiza
// returns it reads null.
QPointer<TF_Preview> F_Preview;

namespace {

// Frames get a sunken panel border only when rebaixado is set; otherwise QFrame's default applies.
QFrame* painel(const QString& nome, QWidget* pai, bool rebaixado) {
    auto* p = new QFrame(pai);
    p->setObjectName(nome);
    if (rebaixado) p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return p;
}

// The buttons take no focus, so clicking one leaves the keyboard with the page box or the viewer.
QToolButton* botao(QWidget* pai, const QString& nome, const QString& texto, const QString& dica) {
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(texto);
    b->setToolTip(dica);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The action is owned by the form and added to the form as well as to the menu, so its window-wide
// shortcut works while the menu is closed.
QAction* item(QDialog* form, QMenu* menu, const QString& nome, const QString& texto,
              const QKeySequence& atalho) {
    auto* a = new QAction(texto, form);
    a->setObjectName(nome);
    a->setShortcut(atalho);
    a->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(a);
    form->addAction(a);
    return a;
}

} // namespace

TF_Preview::TF_Preview(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(QObject::tr("Visualização"));
    // The minimise and maximise buttons are asked for explicitly, since a plain dialog's title bar
    // does not get them.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    auto* corpo = new QVBoxLayout(this);
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->setSpacing(0);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setStyleSheet(QStringLiteral("QToolBar { border-bottom: 1px solid palette(mid); }"
                                           "QToolBar > QToolButton { min-width: 87px; min-height: 50px; }"));
    B_Sair = botao(ToolBar1, QStringLiteral("B_Sair"), QObject::tr("&Sair"), QObject::tr("Fechar a janela"));
    B_Imprime = botao(ToolBar1, QStringLiteral("B_Imprime"), QObject::tr("&Imprime"),
                      QObject::tr("Imprimir o relatório"));
    ToolBar1->addWidget(B_Sair);
    ToolBar1->addWidget(B_Imprime);
    // The separator is kept as an action so it carries a name like the other controls.
    ToolButton7 = ToolBar1->addSeparator();
    ToolButton7->setObjectName(QStringLiteral("ToolButton7"));
    Panel4 = painel(QStringLiteral("Panel4"), ToolBar1, false);
    auto* linha4 = new QHBoxLayout(Panel4);
    linha4->setContentsMargins(4, 2, 4, 2);
    Panel2 = painel(QStringLiteral("Panel2"), Panel4, true);
    auto* linha2 = new QHBoxLayout(Panel2);
    SpeedButton3 =
        botao(Panel2, QStringLiteral("SpeedButton3"), QStringLiteral("|<"), QObject::tr("Primeira página"));
    SpeedButton4 =
        botao(Panel2, QStringLiteral("SpeedButton4"), QStringLiteral("<"), QObject::tr("Página anterior"));
    Label2 = new QLabel(QObject::tr("Paginação"), Panel2);
    Label2->setObjectName(QStringLiteral("Label2"));
    NumEdit1 = new widgets::TNumEdit(Panel2);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setToolTip(QObject::tr("Ir para a página ..."));
    NumEdit1->setAlignment(Qt::AlignCenter);
    // No decimals, because the box holds whole page numbers; it starts at page 1.
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(true);
    NumEdit1->setValue(1);
    NumEdit1->setFixedWidth(60);
    SpeedButton5 =
        botao(Panel2, QStringLiteral("SpeedButton5"), QStringLiteral(">"), QObject::tr("Próxima página"));
    SpeedButton6 =
        botao(Panel2, QStringLiteral("SpeedButton6"), QStringLiteral(">|"), QObject::tr("Última página"));
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton3, SpeedButton4, Label2, NumEdit1,
                                                      SpeedButton5, SpeedButton6})
        linha2->addWidget(w);
    Panel3 = painel(QStringLiteral("Panel3"), Panel4, true);
    auto* linha3 = new QHBoxLayout(Panel3);
    Label3 = new QLabel(QObject::tr("Zoom"), Panel3);
    Label3->setObjectName(QStringLiteral("Label3"));
    AdrockComboBox1 = new QComboBox(Panel3);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setToolTip(QObject::tr("Zoom"));
    // The order of these items matters: AdrockComboBox1Change maps indexes 0, 1 and 2 to fixed
    // settings and reads every later item as a percentage.
    AdrockComboBox1->addItems({QObject::tr("Largura da Página"), QObject::tr("Página Inteira"),
                               QObject::tr("Tamanho Normal"), QStringLiteral("10%"), QStringLiteral("25%"),
                               QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                               QStringLiteral("150%")});
    linha3->addWidget(Label3);
    linha3->addWidget(AdrockComboBox1);
    linha4->addWidget(Panel2);
    linha4->addWidget(Panel3);
    ToolBar1->addWidget(Panel4);
    corpo->addWidget(ToolBar1);

    ppViewer1 = new report::Viewer(this);
    ppViewer1->setDeadSpace(30);
    // Page width matches item 0 of the zoom list, which FormShow selects without signalling.
    ppViewer1->setZoomSetting(report::Viewer::ZoomSetting::PageWidth);
    Label1 = new QLabel(QStringLiteral("Label1"), ppViewer1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();
    // Stretch 1 gives the viewer all the height the toolbar and status panel leave.
    corpo->addWidget(ppViewer1, 1);

    Panel1 = painel(QStringLiteral("Panel1"), this, false);
    auto* linha1 = new QHBoxLayout(Panel1);
    linha1->setContentsMargins(6, 2, 6, 2);
    L_Status = new QLabel(QStringLiteral("..."), Panel1);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    linha1->addWidget(L_Status);
    corpo->addWidget(Panel1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Imprime1 = item(this, PopupMenu1, QStringLiteral("Imprime1"), QObject::tr("Imprime"),
                    QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Irparapgina1 = item(this, PopupMenu1, QStringLiteral("Irparapgina1"), QObject::tr("Ir para página ..."),
                        QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = item(this, PopupMenu1, QStringLiteral("Zoom1"), QObject::tr("Zoom"),
                 QKeySequence(Qt::CTRL | Qt::Key_Z));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N3"));
    Sair1 =
        item(this, PopupMenu1, QStringLiteral("Sair1"), QObject::tr("Sair"), QKeySequence(Qt::Key_Escape));
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The click position is in form coordinates, so it is mapped to the screen before the menu
    // pops up there.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    // Connects a signal to a member handler that takes no arguments, running it inside guard; the
    // signal's own arguments are dropped.
    auto liga = [this](auto* emissor, auto sinal, void (TF_Preview::*manipulador)()) {
        connect(emissor, sinal, this,
                [this, manipulador] { guard([this, manipulador] { (this->*manipulador)(); }); });
    };
    liga(B_Sair, &QToolButton::clicked, &TF_Preview::B_SairClick);
    liga(B_Imprime, &QToolButton::clicked, &TF_Preview::B_ImprimeClick);
    liga(SpeedButton3, &QToolButton::clicked, &TF_Preview::SpeedButton3Click);
    liga(SpeedButton4, &QToolButton::clicked, &TF_Preview::SpeedButton4Click);
    liga(SpeedButton5, &QToolButton::clicked, &TF_Preview::SpeedButton5Click);
    liga(SpeedButton6, &QToolButton::clicked, &TF_Preview::SpeedButton6Click);
    liga(NumEdit1, &widgets::TNumEdit::entered, &TF_Preview::NumEdit1Enter);
    liga(NumEdit1, &widgets::TNumEdit::exited, &TF_Preview::NumEdit1Exit);
    liga(ppViewer1, &report::Viewer::pageChanged, &TF_Preview::ppViewer1PageChange);
    liga(ppViewer1, &report::Viewer::statusChanged, &TF_Preview::ppViewer1StatusChange);
    liga(Imprime1, &QAction::triggered, &TF_Preview::Imprime1Click);
    liga(Irparapgina1, &QAction::triggered, &TF_Preview::Irparapgina1Click);
    liga(Zoom1, &QAction::triggered, &TF_Preview::Zoom1Click);
    liga(Sair1, &QAction::triggered, &TF_Preview::Sair1Click);
    connect(AdrockComboBox1, &QComboBox::currentIndexChanged, this,
            [this] { guard([this] { AdrockComboBox1Change(); }); });
    // The key handler needs the key and the modifiers, so it cannot go through liga, whose
    // handlers take none; capturing by reference is fine because guard runs at once.
    connect(NumEdit1, &widgets::TNumEdit::keyDown, this, [this](int tecla, Qt::KeyboardModifiers estado) {
        guard([&] { NumEdit1KeyDown(tecla, estado); });
    });
    // The menu's shortcuts win over the page box's own editing keys (Ctrl+Z).
    NumEdit1->installEventFilter(this);
}

TF_Preview::~TF_Preview() {
    // The base class hides the form after this part of it is gone; the page box losing the
    // focus then, or any other control signalling, must not reach the handlers.
    NumEdit1->removeEventFilter(this);
    // findChildren searches recursively, so controls nested in the toolbar panels are disconnected
    // too.
    for (QObject* filho : findChildren<QObject*>())
        disconnect(filho, nullptr, this, nullptr);
}

bool TF_Preview::eventFilter(QObject* watched, QEvent* event) {
    // ShortcutOverride lets a focused editor claim a key before the window's shortcuts see it;
    // swallowing it here keeps the box from claiming Ctrl+P, Ctrl+G or Ctrl+Z, so the menu actions
    // fire instead. Escape is not in the list, so the box still gets the first chance at it.
    if (watched == NumEdit1 && event->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(event);
        const QKeySequence tecla(k->keyCombination());
        for (QAction* a : {Imprime1, Irparapgina1, Zoom1})
            if (a->shortcut() == tecla) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TF_Preview::Prepara(report::Report& report) {
    // Only the address is handed over, so the report must stay alive until the form has closed.
    ppViewer1->setReport(&report);
}

void TF_Preview::Execute(report::Report& report) {
    Prepara(report);
    // Shown maximised first; exec then keeps it as it is and blocks until the form is closed.
    showMaximized();
    exec();
}

void TF_Preview::Visualiza(report::Report& report) {
    // The unique_ptr deletes the form when Execute returns or throws; the active window becomes
    // its parent.
    std::unique_ptr<TF_Preview> viewer(new TF_Preview(QApplication::activeWindow()));
    F_Preview = viewer.get();
    viewer->Execute(report);
}

void TF_Preview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FormShow runs after the base class has shown the form, and clears Executed on every showing.
    guard([this] { FormShow(); });
    // The pages have the keyboard at first; the page box runs the report again when entered.
    ppViewer1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::FormShow() {
    Executed = false;
    // Showing the first choice does not change the zoom: the viewer starts at the page width.
    const QSignalBlocker calado(AdrockComboBox1);
    AdrockComboBox1->setCurrentIndex(0);
}

void TF_Preview::B_SairClick() {
    // Closing the dialog ends the exec loop that Execute is waiting in.
    close();
}

void TF_Preview::B_ImprimeClick() {
    ppViewer1->print();
}

void TF_Preview::SpeedButton1Click() {
    B_ImprimeClick();
}

void TF_Preview::SpeedButton2Click() {
    B_SairClick();
}

void TF_Preview::SpeedButton3Click() {
    ppViewer1->firstPage();
}

void TF_Preview::SpeedButton4Click() {
    ppViewer1->priorPage();
}

void TF_Preview::SpeedButton5Click() {
    ppViewer1->nextPage();
}

void TF_Preview::SpeedButton6Click() {
    ppViewer1->lastPage();
}

void TF_Preview::NumEdit1Enter() {
    // Later entries into the box during the same showing skip the regeneration.
    if (Executed) return;
    // So that every page exists before the clerk asks for one.
    ppViewer1->regenerate();
    Executed = true;
}

void TF_Preview::NumEdit1Exit() {
    // The box's value goes through floatToText and toInt; text that toInt cannot read becomes a
    // ConversionError carrying that text, which goes up to the guard wrapping the handler, and
    // gotoPage is not called.
    const QString texto = db::floatToText(NumEdit1->Value());
    bool ok = false;
    const int pagina = texto.toInt(&ok);
    if (!ok) throw ConversionError(QObject::tr("'%1' não é um valor inteiro válido").arg(texto));
    ppViewer1->gotoPage(pagina);
}

// Turns keys pressed in the page box into viewer scrolling and paging, so the clerk can read the
// pages without leaving the box.
void TF_Preview::NumEdit1KeyDown(int key, Qt::KeyboardModifiers shift) {
    QScrollBar* v = ppViewer1->verticalScrollBar();
    QScrollBar* h = ppViewer1->horizontalScrollBar();
    // Only Shift, Ctrl and Alt count, so Ctrl+End pressed with the keypad flag still matches;
    // Ctrl+Shift+End does not match and scrolls to the bottom instead.
    const Qt::KeyboardModifiers so = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter jumps to the typed page at once, without waiting for the box to lose focus.
        NumEdit1Exit();
        break;
    case Qt::Key_PageUp:
        // Away from the top it scrolls up ten single steps, and setValue clamps at 0. At the top
        // it turns to the prior page and shows that page's bottom, so paging flows across the page
        // break.
        if (v->value() != 0) {
            v->setValue(v->value() - 10 * v->singleStep());
        } else {
            ppViewer1->priorPage();
            v->setValue(v->maximum());
        }
        break;
    case Qt::Key_PageDown:
        // The mirror of PageUp: at the bottom it turns to the next page and shows its top.
        if (v->value() != v->maximum()) {
            v->setValue(v->value() + 10 * v->singleStep());
        } else {
            ppViewer1->nextPage();
            v->setValue(0);
        }
        break;
    case Qt::Key_End:
        // Ctrl jumps to the last page; End alone scrolls to the bottom of the current page. Home
        // works the same way at the other end.
        if (so == Qt::ControlModifier)
            ppViewer1->lastPage();
        else
            v->setValue(v->maximum());
        break;
    case Qt::Key_Home:
        if (so == Qt::ControlModifier)
            ppViewer1->firstPage();
        else
            v->setValue(0);
        break;
    case Qt::Key_Left:
        // Left and Right move the horizontal bar one single step; Up and Down do the same with the
        // vertical bar.
        h->setValue(h->value() - h->singleStep());
        break;
    case Qt::Key_Right:
        h->setValue(h->value() + h->singleStep());
        break;
    case Qt::Key_Up:
        v->setValue(v->value() - v->singleStep());
        break;
    case Qt::Key_Down:
        v->setValue(v->value() + v->singleStep());
        break;
    default:
        break;
    }
}

void TF_Preview::ppViewer1PageChange() {
    // The box always shows the viewer's absolute page number, however the page changed.
    NumEdit1->setValue(ppViewer1->absolutePageNo());
}

void TF_Preview::ppViewer1StatusChange() {
    L_Status->setText(ppViewer1->status());
}

void TF_Preview::AdrockComboBox1Change() {
    // Index 2, normal size, is 100 percent; later items lose their '%' and are read as a number,
    // so "25%" gives 25.
    const QString escolha = AdrockComboBox1->currentText();
    if (AdrockComboBox1->currentIndex() == 0)
        ppViewer1->setZoomSetting(report::Viewer::ZoomSetting::PageWidth);
    else if (AdrockComboBox1->currentIndex() == 1)
        ppViewer1->setZoomSetting(report::Viewer::ZoomSetting::WholePage);
    else if (AdrockComboBox1->currentIndex() == 2)
        ppViewer1->setZoomPercentage(100);
    else
        ppViewer1->setZoomPercentage(QString(escolha).remove(QLatin1Char('%')).toInt());
    // The focus goes back to the page box, so the arrow and page keys drive the viewer again after
    // a zoom choice.
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::Imprime1Click() {
    // Clicking the button sends the request through the button's own connection and guard, just as
    // a mouse click does; Sair1Click does the same with B_Sair.
    B_Imprime->click();
}

void TF_Preview::Irparapgina1Click() {
    // Ctrl+G puts the keyboard in the page box, ready for a page number.
    NumEdit1->setFocus(Qt::ShortcutFocusReason);
}

void TF_Preview::Zoom1Click() {
    AdrockComboBox1->setFocus(Qt::ShortcutFocusReason);
}

void TF_Preview::Sair1Click() {
    B_Sair->click();
}

} // namespace brexa::framework
