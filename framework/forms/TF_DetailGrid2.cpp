#include "forms/TF_DetailGrid2.h"

#include "forms/EditorRegistro.h"

#include "widgets/fieldlink.h"

namespace brexa::framework {

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent) : TF_Global_Form(parent) {
    setObjectName(QStringLiteral("F_DetailGrid2"));
    editor::monta(this, {tr("&Novo"), tr("Grava e insere um novo registro"), tr("&Grava"),
                         tr("Grava e fecha a tela"), tr("&Sair"), tr("Fechar a tela"), tr("&Adiciona"),
                         tr("&Modifica"), tr("&Exclui"), QKeySequence(Qt::ALT | Qt::Key_Return), false});
    TF_DetailGrid2::FormCreate();
}

TF_DetailGrid2::~TF_DetailGrid2() = default;

void TF_DetailGrid2::NovoRegistro(db::Query& MTable) {
    editor::leDireitos(this);
    m_showHandlerSaved = false;
    RestauraObjetos(SavedObjects, SavedObjectsCount);
    MainTable = &MTable;
    SaveObjectsNow = false;
    Novo();
    exec();
    editor::cancelaPendente(this);
}

void TF_DetailGrid2::AlteraRegistro(db::Query& MTable) {
    MainTable = &MTable;
    editor::leDireitos(this);
    m_showHandlerSaved = false; // only the show handler: the controls stay as a view-only run left them
    SaveObjectsNow = NO_Update;
    Altera();
    exec();
    editor::cancelaPendente(this);
}

void TF_DetailGrid2::ExcluiRegistro(db::Query& MTable) {
    if (MessageDlg(tr("Deseja excluir registro?"), MsgDlgType::Confirmation,
                   MsgDlgBtn::Yes | MsgDlgBtn::No) != MsgDlgBtn::Yes)
        return;
    MainTable = &MTable;
    ExcluiRegistroGravado(MTable, OnCommit, OnLock);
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
    GravaRegistro(
        *MainTable, OnCommit, [this] { Altera(); }, OnLock);
}

void TF_DetailGrid2::Cancela() {
    MainTable->cancelUpdates();
}

void TF_DetailGrid2::ExecutaOnExit() {
    widgets::FieldLink::exitFocused(this);
    // Every other bound edit hands over the text it still holds: a save step may read the row
    // before the post (which would hand it over only then).
    if (MainTable) MainTable->updateRecord();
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
    editor::ativaSomenteLeitura(this, m_showHandlerSaved);
}

void TF_DetailGrid2::FormClose(bool& fechar) {
    if (!MainTable || NO_Update || !MainTable->active()) return;
    editor::pergunta(this, tr("Dados alterados. Deseja gravar o registro?"), fechar);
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
    editor::mostrado(this);
}

bool TF_DetailGrid2::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) guard([this] { FormActivate(); });
    return TF_Global_Form::event(event);
}

void TF_DetailGrid2::done(int r) {
    if (editor::podeFechar(this, tr("Dados alterados. Deseja gravar o registro?"))) TF_Global_Form::done(r);
}

void TF_DetailGrid2::keyPressEvent(QKeyEvent* event) {
    if (!editor::esc(this, event)) TF_Global_Form::keyPressEvent(event);
}

} // namespace brexa::framework
