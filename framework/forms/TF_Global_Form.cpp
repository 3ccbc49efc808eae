#include "forms/TF_Global_Form.h"

#include <QFrame>
#include <QToolBar>
#include <QVBoxLayout>

namespace brexa::framework {

namespace {

QFrame* painelBranco(const QString& nome, QWidget* pai) {
    auto* p = new QFrame(pai);
    p->setObjectName(nome);
    p->setAutoFillBackground(true);
    QPalette paleta = p->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    p->setPalette(paleta);
    p->setFrameShape(QFrame::NoFrame);
    return p;
}

struct Moldura {
    QVBoxLayout* corpo;
    QFrame* toolBarPanel;
    QFrame* bevel;
    QFrame* topPanel;
    QToolBar* toolBar;
};

// Panel_ToolBar (top, white, no bevel) holding Panel_TopToolBar, ToolBar1 and the bottom line.
Moldura montaMoldura(QDialog* form) {
    Moldura m{};
    m.corpo = new QVBoxLayout(form);
    m.corpo->setContentsMargins(0, 0, 0, 0);
    m.corpo->setSpacing(0);
    m.toolBarPanel = painelBranco(QStringLiteral("Panel_ToolBar"), form);
    auto* barra = new QVBoxLayout(m.toolBarPanel);
    barra->setContentsMargins(0, 0, 0, 0);
    barra->setSpacing(0);
    m.topPanel = painelBranco(QStringLiteral("Panel_TopToolBar"), m.toolBarPanel);
    m.toolBar = new QToolBar(m.toolBarPanel);
    m.toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m.toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m.toolBar->setStyleSheet(QStringLiteral("QToolBar { background: white; border: none; }"
                                            "QToolButton { min-width: 70px; min-height: 26px; }"));
    m.bevel = new QFrame(m.toolBarPanel);
    m.bevel->setObjectName(QStringLiteral("Bevel_Panel"));
    m.bevel->setFrameShape(QFrame::HLine);
    m.bevel->setFrameShadow(QFrame::Sunken);
    barra->addWidget(m.topPanel);
    barra->addWidget(m.toolBar);
    barra->addWidget(m.bevel);
    m.corpo->addWidget(m.toolBarPanel);
    return m;
}

// Both families wear the same frame; returns the form's layout.
template <class Form> QVBoxLayout* vesteMoldura(Form* f) {
    const Moldura m = montaMoldura(f);
    f->Panel_ToolBar = m.toolBarPanel;
    f->Bevel_Panel = m.bevel;
    f->Panel_TopToolBar = m.topPanel;
    f->ToolBar1 = m.toolBar;
    return m.corpo;
}

} // namespace

TF_Global_Form::TF_Global_Form(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Global_Form"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    m_corpo = vesteMoldura(this);
}

void TF_Global_Form::B_SairClick() {
    close();
}

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Global_Form5"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    m_corpo = vesteMoldura(this);
    Panel_Separator_1 = painelBranco(QStringLiteral("Panel_Separator_1"), ToolBar1);
    Panel_Separator_1->setFixedHeight(2);
}

} // namespace brexa::framework
