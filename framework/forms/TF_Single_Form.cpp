#include "forms/TF_Single_Form.h"

#include "U_BREXA.h"

#include "dialogs/Guard.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace brexa::framework {

namespace {

QToolButton* botaoSair(QToolBar* barra, const QString& dica) {
    auto* b = new QToolButton(barra);
    b->setObjectName(QStringLiteral("B_Sair"));
    b->setText(QStringLiteral("&Sair"));
    b->setToolTip(dica);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    barra->addWidget(b);
    return b;
}

QAction* itemSair(QDialog* form, QMenu* menu, const QString& texto) {
    auto* a = new QAction(texto, form);
    a->setObjectName(QStringLiteral("Sair1"));
    a->setShortcut(QKeySequence(Qt::Key_Escape));
    a->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(a);
    form->addAction(a);
    return a;
}

// The exit of both families: B_Sair on the tool bar, PopupMenu3 with Sair1 (Esc), key preview.
template <class Form> void montaSaida(Form* f, const QString& dica, const QString& textoItem) {
    f->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    f->B_Sair = botaoSair(f->ToolBar1, dica);
    f->PopupMenu3 = new QMenu(f);
    f->PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    f->Sair1 = itemSair(f, f->PopupMenu3, textoItem);
    f->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(f, &QWidget::customContextMenuRequested, f,
                     [f](const QPoint& p) { f->PopupMenu3->popup(f->mapToGlobal(p)); });
    QObject::connect(f->B_Sair, &QToolButton::clicked, f, [f] { guard([f] { f->B_SairClick(); }); });
    QObject::connect(f->Sair1, &QAction::triggered, f, [f] { guard([f] { f->Sair1Click(); }); });
    InstalaPreviaEnter(f, [f](QWidget* foco, QKeyEvent* tecla) { return f->FormKeyPress(foco, tecla); });
}

} // namespace

// --- Older family ----------------------------------------------------------------------------

TF_Single_Form::TF_Single_Form(QWidget* parent) : TF_Global_Form(parent) {
    setObjectName(QStringLiteral("F_Single_Form"));
    montaSaida(this, QStringLiteral("Cerra la pantalla"), QStringLiteral("&Salir"));
    TF_Single_Form::FormCreate();
}

TF_Single_Form::~TF_Single_Form() {
    TF_Single_Form::FormDestroy();
}

void TF_Single_Form::FormCreate() {
    QCoreApplication::processEvents();
    core::FormCriado = true;
}

void TF_Single_Form::FormShow() {
    core::NomeFormAtual = objectName();
}

void TF_Single_Form::FormDestroy() {
    core::NomeFormAtual.clear();
}

bool TF_Single_Form::FormKeyPress(QWidget* foco, QKeyEvent* tecla) {
    return TrataEnter(this, foco, tecla, RegraEnter::Antiga);
}

void TF_Single_Form::B_SairClick() {
    TF_Global_Form::B_SairClick();
    close();
}

void TF_Single_Form::Sair1Click() {
    B_Sair->click();
}

void TF_Single_Form::showEvent(QShowEvent* evento) {
    TF_Global_Form::showEvent(evento);
    guard([this] { FormShow(); });
}

void TF_Single_Form::keyPressEvent(QKeyEvent* evento) {
    // Esc reaches the form when no shortcut took it (an inactive window): same road.
    if (evento->key() == Qt::Key_Escape) {
        Sair1->trigger();
        return;
    }
    TF_Global_Form::keyPressEvent(evento);
}

// --- "5" family ------------------------------------------------------------------------------

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Single_Form5"));
    montaSaida(this, QStringLiteral("Fechar a tela"), QStringLiteral("&Sair"));
    B_Sair->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    TF_Single_Form5::FormCreate();
}

TF_Single_Form5::~TF_Single_Form5() {
    TF_Single_Form5::FormDestroy();
}

void TF_Single_Form5::FormCreate() {
    QCoreApplication::processEvents();
    core::FormCriado = true;
}

void TF_Single_Form5::FormShow() {
    core::NomeFormAtual = objectName();
}

void TF_Single_Form5::FormDestroy() {
    core::NomeFormAtual.clear();
}

bool TF_Single_Form5::FormKeyPress(QWidget* foco, QKeyEvent* tecla) {
    return TrataEnter(this, foco, tecla, RegraEnter::Nova);
}

void TF_Single_Form5::B_SairClick() {
    close();
}

void TF_Single_Form5::Sair1Click() {
    B_Sair->click();
}

void TF_Single_Form5::showEvent(QShowEvent* evento) {
    TF_Global_Form5::showEvent(evento);
    guard([this] { FormShow(); });
}

void TF_Single_Form5::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) {
        Sair1->trigger();
        return;
    }
    TF_Global_Form5::keyPressEvent(evento);
}

} // namespace brexa::framework
