#include "forms/TF_DetailGrid5.h"

#include "forms/Teclado.h"
#include "sql/ClausulasSQL.h"

#include "U_BREXA.h"

#include "dialogs/Guard.h"
#include "widgets/dbgrid.h"
#include "widgets/fieldlink.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace brexa::framework {

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_DetailGrid5"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setModal(true);
    Template_Separator1 = ToolBar1->addSeparator();
    Template_Separator1->setObjectName(QStringLiteral("Template_Separator1"));
    B_Novo = BotaoBarra(ToolBar1, "B_Novo", tr("&Novo"), tr("Gravar e inserir um registro"), true);
    B_Grava = BotaoBarra(ToolBar1, "B_Grava", tr("&Grava"), tr("Gravar e fechar a tela"), true);
    Template_Separator2 = ToolBar1->addSeparator();
    Template_Separator2->setObjectName(QStringLiteral("Template_Separator2"));
    B_Sair = BotaoBarra(ToolBar1, "B_Sair", tr("&Sair"), tr("Fechar a janela"), true);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = ItemMenu(this, PopupMenu1, "Novo1", tr("&Novo"), QKeySequence(Qt::Key_Insert));
    Grava1 = ItemMenu(this, PopupMenu1, "Grava1", tr("&Grava"), QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = PopupMenu1->addSeparator();
    Sair1 = ItemMenu(this, PopupMenu1, "Sair1", tr("&Sair"), QKeySequence(Qt::Key_Escape));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = ItemMenu(this, PopupMenu2, "Adiciona1", tr("&Adiciona"));
    Adiciona1->setShortcut(QKeySequence(Qt::Key_Insert));
    Modifica1 = ItemMenu(this, PopupMenu2, "Modifica1", tr("&Modifica"));
    Modifica1->setShortcut(QKeySequence(Qt::Key_Return));
    Exclui1 = ItemMenu(this, PopupMenu2, "Exclui1", tr("&Exclui"));
    Exclui1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));

    connect(B_Novo, &QToolButton::clicked, this, [this] { guard([this] { B_NovoClick(); }); });
    connect(B_Grava, &QToolButton::clicked, this, [this] { guard([this] { B_GravaClick(); }); });
    connect(B_Sair, &QToolButton::clicked, this, [this] { guard([this] { B_SairClick(); }); });
    connect(Novo1, &QAction::triggered, this, [this] { guard([this] { Novo1Click(); }); });
    connect(Grava1, &QAction::triggered, this, [this] { guard([this] { Grava1Click(); }); });
    connect(Sair1, &QAction::triggered, this, [this] { guard([this] { Sair1Click(); }); });
    InstalaPreviaEnter(this, [this](QWidget* foco, QKeyEvent* tecla) { return FormKeyPress(foco, tecla); });
    TF_DetailGrid5::FormCreate();
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

void TF_DetailGrid5::leDireitos() {
    const Direitos d = LeDireitos(this);
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

void TF_DetailGrid5::cancelaPendente() {
    if (MainTable &&
        (MainTable->state() == db::DataSet::State::Edit || MainTable->state() == db::DataSet::State::Insert))
        MainTable->cancel();
}

void TF_DetailGrid5::NovoRegistro(db::Query& MTable) {
    MainTable = &MTable;
    leDireitos();
    m_showHandlerSaved = false;
    RestauraObjetos(SavedObjects, SavedObjectsCount);
    SaveObjectsNow = false;
    Novo();
    exec();
    cancelaPendente();
}

void TF_DetailGrid5::AlteraRegistro(db::Query& MTable) {
    MainTable = &MTable;
    leDireitos();
    m_showHandlerSaved = false;
    SaveObjectsNow = NO_Update;
    Altera();
    exec();
    cancelaPendente();
}

void TF_DetailGrid5::ExcluiRegistro(db::Query& MTable, bool Pergunta, MsgDlgBtn Retorno) {
    if (Pergunta)
        Retorno = MessageDlg(tr("Deseja excluir registro?"), MsgDlgType::Confirmation,
                             MsgDlgBtn::Yes | MsgDlgBtn::No);
    if (Retorno != MsgDlgBtn::Yes) return;
    MainTable = &MTable;
    ExcluiRegistroGravado(MTable, OnCommit);
}

void TF_DetailGrid5::ConsultaRegistro(db::Query& MTable) {
    MainTable = &MTable;
    const bool grava = B_Grava->isEnabled(), novo = B_Novo->isEnabled();
    const bool grava1 = Grava1->isEnabled(), novo1 = Novo1->isEnabled();
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    exec();
    B_Grava->setEnabled(grava);
    B_Novo->setEnabled(novo);
    Grava1->setEnabled(grava1);
    Novo1->setEnabled(novo1);
}

void TF_DetailGrid5::Novo() {
    MainTable->insert();
}

void TF_DetailGrid5::Altera() {
    MainTable->edit();
}

void TF_DetailGrid5::Grava() {
    GravaRegistro(*MainTable, OnCommit, [this] { Altera(); });
}

void TF_DetailGrid5::Cancela() {
    MainTable->cancelUpdates();
}

void TF_DetailGrid5::ExecutaOnExit() {
    widgets::FieldLink::exitFocused(this);
}

void TF_DetailGrid5::CliqueTitulo(widgets::DBGrid* grade, int coluna) {
    CursorEspera espera;
    db::Query* consulta = ConsultaDaGrade(grade);
    const QString campo = ColunaServidor(grade, coluna);
    if (!consulta || campo.isEmpty()) return;
    consulta->sql().setLines(sql::OrdenaLinhas(consulta->sql().lines(), sql::Identificador(campo), true));
    consulta->open();
}

void TF_DetailGrid5::FormCreate() {
    OnCommit = [](bool) {};
    OnCancel = [] {};
    SavedObjectsCount = 0;
}

void TF_DetailGrid5::FormShow() {
    if (FirstTabField && FirstTabField->focusPolicy() != Qt::NoFocus && FirstTabField->isEnabled() &&
        FirstTabField->isVisibleTo(this))
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid5::FormActivate() {
    if (!SaveObjectsNow) return;
    m_showHandlerSaved = true;
    SavedObjectsCount = SalvaObjetos(this, B_Sair, Sair1, SavedObjects);
    SaveObjectsNow = false;
}

void TF_DetailGrid5::FormClose(bool& fechar) {
    if (!MainTable || NO_Update || !MainTable->active()) return;
    const bool editando =
        MainTable->state() == db::DataSet::State::Edit || MainTable->state() == db::DataSet::State::Insert;
    if (editando) {
        ExecutaOnExit();
        // Text still in another bound edit counts as a change (a refused one stops the close).
        MainTable->updateRecord();
    }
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

bool TF_DetailGrid5::FormKeyPress(QWidget* foco, QKeyEvent* tecla) {
    return TrataEnter(this, foco, tecla, RegraEnter::Nova);
}

void TF_DetailGrid5::B_NovoClick() {
    ExecutaOnExit();
    Grava();
    Novo();
    if (showHandlerAttached()) FormShow();
}

void TF_DetailGrid5::B_GravaClick() {
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick() {
    close();
}

void TF_DetailGrid5::Novo1Click() {
    B_Novo->click();
}

void TF_DetailGrid5::Grava1Click() {
    B_Grava->click();
}

void TF_DetailGrid5::Sair1Click() {
    B_Sair->click();
}

void TF_DetailGrid5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    if (showHandlerAttached()) guard([this] { FormShow(); });
    guard([this] { FormActivate(); });
}

bool TF_DetailGrid5::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) guard([this] { FormActivate(); });
    return TF_Global_Form5::event(event);
}

void TF_DetailGrid5::done(int r) {
    bool fechar = true;
    if (!guard([&] { FormClose(fechar); }) || !fechar) return;
    TF_Global_Form5::done(r);
}

void TF_DetailGrid5::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Sair1->trigger();
        return;
    }
    TF_Global_Form5::keyPressEvent(event);
}

} // namespace brexa::framework
