#include "forms/TF_Consult_Form5.h"

#include "forms/BaseCadastro.h"
#include "sql/ClausulasSQL.h"

#include "db/query.h"
#include "dialogs/Guard.h"

#include <QToolBar>
#include <QToolButton>

namespace brexa::framework {

namespace {
QToolButton* botao(QToolBar* barra, const QString& nome, const QString& texto, const QString& dica) {
    auto* b = new QToolButton(barra);
    b->setObjectName(nome);
    b->setText(texto);
    b->setToolTip(dica);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    barra->addWidget(b);
    return b;
}
} // namespace

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_Consult_Form5"));
    setWindowTitle(QStringLiteral("F_Consult_Form5"));
    ToolButton1 = ToolBar1->addSeparator();
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    B_Localiza = botao(ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                       QStringLiteral("Localiza um registro"));
    b_detalhe = botao(ToolBar1, QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                      QStringLiteral("Exibir detalhes do item selecionado"));
    b_imprime = botao(ToolBar1, QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                      QStringLiteral("Imprimir os dados da consulta"));
    b_grafico = botao(ToolBar1, QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                      QStringLiteral("Exibir o gráfico da consulta"));
    // A widget in a tool bar is shown through its action.
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == b_grafico) a->setVisible(false);
    connect(B_Localiza, &QToolButton::clicked, this, [this] { guard([this] { B_LocalizaClick(); }); });
}

void TF_Consult_Form5::B_LocalizaClick() {
    if (QWidget* foco = focusWidget()) foco->clearFocus();
}

void TF_Consult_Form5::CliqueTitulo(db::Query& consulta, const db::Field& campo) {
    CursorEspera espera;
    // The server's own spelling of the column: a quoted name is taken as written.
    consulta.sql().setLines(
        sql::OrdenaLinhas(consulta.sql().lines(), sql::Identificador(campo.serverName()), true));
    consulta.open();
}

} // namespace brexa::framework
