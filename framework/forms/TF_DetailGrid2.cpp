#include "forms/TF_DetailGrid2.h"

#include "forms/Teclado.h"

#include "U_BREXA.h"

#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/fieldlink.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace brexa::framework {

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent) : TF_Global_Form(parent) {
    setObjectName(QStringLiteral("F_DetailGrid2"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setModal(true);
    B_Novo = BotaoBarra(ToolBar1, "B_Novo", tr("&Novo"), tr("Grava e insere um novo registro"));
    B_Grava = BotaoBarra(ToolBar1, "B_Grava", tr("&Grava"), tr("Grava e fecha a tela"));
    B_Sair = BotaoBarra(ToolBar1, "B_Sair", tr("&Sair"), tr("Fechar a tela"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = ItemMenu(this, PopupMenu1, "Novo1", tr("&Novo"), QKeySequence(Qt::Key_Insert));
    Grava1 = ItemMenu(this, PopupMenu1, "Grava1", tr("&Grava"), QKeySequence(Qt::CTRL | Qt::Key_S));
    PopupMenu1->addSeparator();
    Sair1 = ItemMenu(this, PopupMenu1, "Sair1", tr("&Sair"), QKeySequence(Qt::Key_Escape));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    // The detail lists' menu: its shortcuts work where a descendant puts it.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = ItemMenu(this, PopupMenu2, "Adiciona1", tr("&Adiciona"));
    Adiciona1->setShortcut(QKeySequence(Qt::Key_Insert));
    Modifica1 = ItemMenu(this, PopupMenu2, "Modifica1", tr("&Modifica"));
    Modifica1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = ItemMenu(this, PopupMenu2, "Exclui1", tr("&Exclui"));
    Exclui1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));

    connect(B_Novo, &QToolButton::clicked, this, [this] { guard([this] { B_NovoClick(); }); });
    connect(B_Grava, &QToolButton::clicked, this, [this] { guard([this] { B_GravaClick(); }); });
    connect(B_Sair, &QToolButton::clicked, this, [this] { guard([this] { B_SairClick(); }); });
    connect(Novo1, &QAction::triggered, this, [this] { guard([this] { Novo1Click(); }); });
    connect(Grava1, &QAction::triggered, this, [this] { guard([this] { Grava1Click(); }); });
    connect(Sair1, &QAction::triggered, this, [this] { guard([this] { Sair1Click(); }); });
    InstalaPreviaEnter(this, [this](QWidget* foco, QKeyEvent* tecla) { return FormKeyPress(foco, tecla); });
    TF_DetailGrid2::FormCreate();
}

TF_DetailGrid2::~TF_DetailGrid2() = default;

void TF_DetailGrid2::leDireitos() {
    const Direitos d = LeDireitos(this);
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

void TF_DetailGrid2::cancelaPendente() {
    if (MainTable &&
        (MainTable->state() == db::DataSet::State::Edit || MainTable->state() == db::DataSet::State::Insert))
        MainTable->cancel();
}

void TF_DetailGrid2::NovoRegistro(db::Query& MTable) {
    leDireitos();
    m_showHandlerSaved = false;
    RestauraObjetos(SavedObjects, SavedObjectsCount);
    MainTable = &MTable;
    SaveObjectsNow = false;
    Novo();
    exec();
    cancelaPendente();
}

void TF_DetailGrid2::AlteraRegistro(db::Query& MTable) {
    MainTable = &MTable;
    leDireitos();
    m_showHandlerSaved = false; // only the show handler: the controls stay as a view-only run left them
    SaveObjectsNow = NO_Update;
    Altera();
    exec();
    cancelaPendente();
}

void TF_DetailGrid2::ExcluiRegistro(db::Query& MTable) {
    if (MessageDlg(tr("Deseja excluir registro?"), MsgDlgType::Confirmation,
                   MsgDlgBtn::Yes | MsgDlgBtn::No) != MsgDlgBtn::Yes)
        return;
    MainTable = &MTable;
    ExcluiRegistroGravado(MTable, OnCommit);
}

void TF_DetailGrid2::ConsultaRegistro(db::Query& MTable) {
    MainTable = &MTable;
    for (QToolButton* b : {B_Grava, B_Novo})
        b->setEnabled(false);
    for (QAction* a : {Grava1, Novo1})
        a->setEnabled(false);
    exec();
    for (QToolButton* b : {B_Grava, B_Novo})
        b->setEnabled(true);
    for (QAction* a : {Grava1, Novo1})
        a->setEnabled(true);
}

void TF_DetailGrid2::Novo() {
    MainTable->insert();
}

void TF_DetailGrid2::Altera() {
    MainTable->edit();
}

void TF_DetailGrid2::Grava() {
    ExecutaOnExit();
    GravaRegistro(*MainTable, OnCommit, [this] { Altera(); });
}

void TF_DetailGrid2::Cancela() {
    MainTable->cancelUpdates();
}

void TF_DetailGrid2::ExecutaOnExit() {
    widgets::FieldLink::exitFocused(this);
}

void TF_DetailGrid2::FormCreate() {
    OnCommit = [](bool) {};
    OnCancel = [] {};
    SavedObjectsCount = 0;
}

void TF_DetailGrid2::FormShow() {
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->focusPolicy() != Qt::NoFocus &&
        FirstTabField->isVisibleTo(this))
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid2::FormActivate() {
    if (!SaveObjectsNow) return;
    m_showHandlerSaved = true;
    SavedObjectsCount = SalvaObjetos(this, B_Sair, Sair1, SavedObjects);
    SaveObjectsNow = false;
}

void TF_DetailGrid2::FormClose(bool& fechar) {
    if (!MainTable || NO_Update || !MainTable->active()) return;
    // Text still in the focused edit counts as a change (a refused one stops the close).
    MainTable->updateRecord();
    if (!MainTable->cachedUpdates()) return;
    if (!MainTable->updatesPending() && !core::RegistroAlterado(MainTable)) return;
    switch (MessageDlg(tr("Dados alterados. Deseja gravar o registro?"), MsgDlgType::Confirmation,
                       MsgDlgBtn::Yes | MsgDlgBtn::No | MsgDlgBtn::Cancel)) {
    case MsgDlgBtn::Yes:
        Grava();
        break;
    case MsgDlgBtn::No:
        Cancela();
        break;
    default:
        fechar = false;
        break;
    }
}

bool TF_DetailGrid2::FormKeyPress(QWidget* foco, QKeyEvent* tecla) {
    return TrataEnter(this, foco, tecla, RegraEnter::Nova);
}

void TF_DetailGrid2::B_NovoClick() {
    Grava();
    Novo();
    if (showHandlerAttached()) FormShow();
}

void TF_DetailGrid2::B_GravaClick() {
    Grava();
    close();
}

void TF_DetailGrid2::B_SairClick() {
    close();
}

void TF_DetailGrid2::Novo1Click() {
    B_Novo->click();
}

void TF_DetailGrid2::Grava1Click() {
    B_Grava->click();
}

void TF_DetailGrid2::Sair1Click() {
    B_Sair->click();
}

void TF_DetailGrid2::showEvent(QShowEvent* event) {
    TF_Global_Form::showEvent(event);
    if (showHandlerAttached()) guard([this] { FormShow(); });
    // The view-only activation runs at once: the rights must hold from the first moment shown.
    guard([this] { FormActivate(); });
}

bool TF_DetailGrid2::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) guard([this] { FormActivate(); });
    return TF_Global_Form::event(event);
}

void TF_DetailGrid2::done(int r) {
    bool fechar = true;
    if (!guard([&] { FormClose(fechar); }) || !fechar) return;
    TF_Global_Form::done(r);
}

void TF_DetailGrid2::keyPressEvent(QKeyEvent* event) {
    // Esc is the exit item's: the close goes through its question.
    if (event->key() == Qt::Key_Escape) {
        Sair1->trigger();
        return;
    }
    TF_Global_Form::keyPressEvent(event);
}

} // namespace brexa::framework
