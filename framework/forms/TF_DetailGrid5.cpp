#include "forms/TF_DetailGrid5.h"

#include "forms/EditorRegistro.h"
#include "sql/ClausulasSQL.h"

#include "widgets/dbgrid.h"
#include "widgets/fieldlink.h"

namespace brexa::framework {

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_DetailGrid5"));
    editor::monta(this, {tr("&Novo"), tr("Gravar e inserir um registro"), tr("&Grava"),
                         tr("Gravar e fechar a tela"), tr("&Sair"), tr("Fechar a janela"), tr("&Adiciona"),
                         tr("&Modifica"), tr("&Exclui"), QKeySequence(Qt::Key_Return), true});
    TF_DetailGrid5::FormCreate();
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

void TF_DetailGrid5::NovoRegistro(db::Query& MTable) {
    MainTable = &MTable;
    editor::leDireitos(this);
    m_showHandlerSaved = false;
    RestauraObjetos(SavedObjects, SavedObjectsCount);
    SaveObjectsNow = false;
    Novo();
    exec();
    editor::cancelaPendente(this);
}

void TF_DetailGrid5::AlteraRegistro(db::Query& MTable) {
    MainTable = &MTable;
    editor::leDireitos(this);
    m_showHandlerSaved = false;
    SaveObjectsNow = NO_Update;
    Altera();
    exec();
    editor::cancelaPendente(this);
}

void TF_DetailGrid5::ExcluiRegistro(db::Query& MTable, bool Pergunta, MsgDlgBtn Retorno) {
    if (Pergunta)
        Retorno = MessageDlg(tr("Deseja excluir registro?"), MsgDlgType::Confirmation,
                             MsgDlgBtn::Yes | MsgDlgBtn::No);
    if (Retorno != MsgDlgBtn::Yes) return;
    MainTable = &MTable;
    ExcluiRegistroGravado(MTable, OnCommit, OnLock);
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
    GravaRegistro(
        *MainTable, OnCommit, [this] { Altera(); }, OnLock);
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
    editor::ativaSomenteLeitura(this, m_showHandlerSaved);
}

void TF_DetailGrid5::FormClose(bool& fechar) {
    if (!MainTable || NO_Update || !MainTable->active()) return;
    const bool editando =
        MainTable->state() == db::DataSet::State::Edit || MainTable->state() == db::DataSet::State::Insert;
    if (editando) ExecutaOnExit();
    editor::pergunta(this, tr("Dados alterados. Deseja gravar o registro?"), fechar);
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
    editor::mostrado(this);
}

bool TF_DetailGrid5::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) guard([this] { FormActivate(); });
    return TF_Global_Form5::event(event);
}

void TF_DetailGrid5::done(int r) {
    if (editor::podeFechar(this, tr("Dados alterados. Deseja gravar o registro?"))) TF_Global_Form5::done(r);
}

void TF_DetailGrid5::keyPressEvent(QKeyEvent* event) {
    if (!editor::esc(this, event)) TF_Global_Form5::keyPressEvent(event);
}

} // namespace brexa::framework
