// The other-tax editor: a tax outside ICMS, IPI, PIS and COFINS, or a withholding, with its
// operation code, base, rate, amount, withholding code and whether the document shows it.
#include "EditoresLinhasNota.h"

#include "EditoresLinhasNotaSql.h"
#include "GravacaoNota.h"
#include "ItemEntradaDados.h"
#include "ListasNotaEntrada.h"
#include "NotaEntradaDetalhe_p.h"
#include "TF_NotasEntradaDetalhe.h"

#include "base/Abort.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace brexa::invoices {

namespace t = tributos;

namespace {

// A labelled edit bound to the row, with its search button and its description when given.
QLineEdit* editOutraTributacao(QWidget* pai, QGridLayout* g, int linha, db::Query* q, const char* nome,
                               const QString& rotulo, const char* campo, QToolButton** botao = nullptr,
                               const char* nomeBotao = nullptr, QLabel** texto = nullptr,
                               const char* nomeTexto = nullptr) {
    const db::Field* f = q->findField(QString::fromLatin1(campo));
    const bool numero = f && !db::isTextType(f->dataType());
    QLineEdit* e = numero ? static_cast<QLineEdit*>(new widgets::DBNumEdit(q, QString::fromLatin1(campo), pai))
                          : static_cast<QLineEdit*>(new widgets::DBEdit(q, QString::fromLatin1(campo), pai));
    e->setObjectName(QString::fromLatin1(nome));
    auto* l = new QLabel(rotulo, pai);
    l->setBuddy(e);
    g->addWidget(l, linha, 0);
    g->addWidget(e, linha, 1);
    if (botao) {
        *botao = new QToolButton(pai);
        (*botao)->setObjectName(QString::fromLatin1(nomeBotao));
        (*botao)->setText(QStringLiteral("..."));
        (*botao)->setFocusPolicy(Qt::NoFocus);
        // With no search button the edit has no search; the button takes no focus, so Tab moves
        // from edit to edit and only the edits run exits.
        g->addWidget(*botao, linha, 2);
        widgets::FieldLink::of(e)->setSearchButton(*botao);
    }
    if (texto) {
        *texto = new QLabel(pai);
        (*texto)->setObjectName(QString::fromLatin1(nomeTexto));
        g->addWidget(*texto, linha, 3);
    }
    return e;
}

} // namespace

// Builds the editor on the invoice form's other-tax query: operation nature and tax type, each
// with a search and a description label; the retention code in a panel of its own; then base,
// rate, amount and the shown flag. Exits and search clicks are wired last, once every named
// control exists.
TF_NotasEntradaDetalheOutraTributacao::TF_NotasEntradaDetalheOutraTributacao(ListasNotaEntrada& listas)
    : framework::TF_DetailGrid2(nullptr), m_listas(listas) {
    setObjectName(QStringLiteral("F_NotasEntradaDetalheOutraTributacao"));
    setWindowTitle(tr("Detalhes Imposto"));
    // The form offers no New of its own, yet FormShow still handles a row that is already in
    // insert state.
    B_Novo->setVisible(false);
    Novo1->setVisible(false);
    Novo1->setEnabled(false);
    // The line belongs to the invoice: its save queues behind any other save of the invoice.
    OnLock = [this] { m_listas.travaNota(); };
    db::Query* q = m_listas.form().Q_Outra_Tributacao;
    // The editor works directly on the current row of Q_Outra_Tributacao; nothing is copied.
    MainTable = q;
    auto* Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Corpo()->addWidget(Panel1);
    auto* g1 = new QGridLayout(Panel1);
    QToolButton *btnNatureza = nullptr, *b_imposto = nullptr, *b_CodigoRetencao = nullptr;
    editOutraTributacao(Panel1, g1, 0, q, "DBEdit5", tr("Natureza Operação"), "CODIGO_NATUREZA_OPERACAO",
                        &btnNatureza, "btnNatureza", &DBText1, "DBText1");
    editOutraTributacao(Panel1, g1, 1, q, "DBEdit4", tr("Imposto"), "CODIGO_TIPO_IMPOSTO", &b_imposto, "b_imposto",
                        &DBText3, "DBText3");
    // The retention code has a panel of its own so that mostraPainelRetencao can hide the whole
    // row, search button and description included.
    PanelCodigoRetencao = new QWidget(this);
    PanelCodigoRetencao->setObjectName(QStringLiteral("PanelCodigoRetencao"));
    Corpo()->addWidget(PanelCodigoRetencao);
    auto* g2 = new QGridLayout(PanelCodigoRetencao);
    editOutraTributacao(PanelCodigoRetencao, g2, 0, q, "DBEdit6", tr("Código Retenção"), "CODIGO_RETENCAO",
                        &b_CodigoRetencao, "b_CodigoRetencao", &DBText2, "DBText2");
    auto* Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    // Panel2 takes the stretch factor, so any extra height goes to the amounts area.
    Corpo()->addWidget(Panel2, 1);
    auto* g3 = new QGridLayout(Panel2);
    editOutraTributacao(Panel2, g3, 0, q, "DBEdit1", tr("Base Cálculo"), "BASE_CALCULO");
    editOutraTributacao(Panel2, g3, 1, q, "DBEdit2", tr("Alíquota %"), "ALIQUOTA");
    editOutraTributacao(Panel2, g3, 2, q, "DBEdit3", tr("Valor"), "IMPOSTO_CREDITADO");
    AdrockDBCheckBox1 = new widgets::DBCheckBox(tr("Destacado"), q, QStringLiteral("DESTACADO"), Panel2);
    AdrockDBCheckBox1->setObjectName(QStringLiteral("AdrockDBCheckBox1"));
    // DESTACADO holds 1 when checked and 0 when unchecked.
    AdrockDBCheckBox1->setValues(1, 0);
    g3->addWidget(AdrockDBCheckBox1, 3, 1);

    // Finds an edit by name and sets its FieldLink exit to a member handler of this form. A name
    // with no FieldLink gets no handler, so the names must match those given above.
    const auto aoSair = [this](const char* edit, void (TF_NotasEntradaDetalheOutraTributacao::*h)()) {
        if (widgets::FieldLink* l = widgets::FieldLink::of(controle(QString::fromLatin1(edit))))
            l->onExit = [this, h](QWidget*) { (this->*h)(); };
    };
    aoSair("DBEdit1", &TF_NotasEntradaDetalheOutraTributacao::DBEdit1Exit);
    aoSair("DBEdit2", &TF_NotasEntradaDetalheOutraTributacao::DBEdit2Exit);
    aoSair("DBEdit4", &TF_NotasEntradaDetalheOutraTributacao::DBEdit4Exit);
    aoSair("DBEdit5", &TF_NotasEntradaDetalheOutraTributacao::DBEdit5Exit);
    aoSair("DBEdit6", &TF_NotasEntradaDetalheOutraTributacao::DBEdit6Exit);
    // The click handlers can throw Abort (pesquisa on a refused pick, and the exits a pick may
    // trigger), so each one runs inside guard instead of straight from the signal.
    const auto clique = [this](QToolButton* b, void (TF_NotasEntradaDetalheOutraTributacao::*h)()) {
        connect(b, &QToolButton::clicked, this, [this, h] { guard([this, h] { (this->*h)(); }); });
    };
    clique(b_imposto, &TF_NotasEntradaDetalheOutraTributacao::b_impostoClick);
    clique(btnNatureza, &TF_NotasEntradaDetalheOutraTributacao::btnNaturezaClick);
    clique(b_CodigoRetencao, &TF_NotasEntradaDetalheOutraTributacao::b_CodigoRetencaoClick);
}

// Any descendant widget, found by object name; the result is null when no widget has that name.
QWidget* TF_NotasEntradaDetalheOutraTributacao::controle(const QString& nome) const {
    return findChild<QWidget*>(nome);
}

// Leaves an edit as the clerk would. The edit is brought to the front first, then its FieldLink
// exit is tried. The result is false when the edit has no FieldLink or the exit refuses.
bool TF_NotasEntradaDetalheOutraTributacao::sai(const char* edit) {
    QWidget* w = controle(QString::fromLatin1(edit));
    widgets::FieldLink* l = widgets::FieldLink::of(w);
    if (!l) return false;
    widgets::FieldLink::bringToFront(w);
    return l->tryExit();
}

// Enables or disables a single control and colours it to match (window colour when enabled, menu
// colour when not), applied through AplicaEstados.
void TF_NotasEntradaDetalheOutraTributacao::pinta(const char* edit, bool habilitado) {
    t::EstadosControles e;
    e[QString::fromLatin1(edit)].habilitado = habilitado;
    e[QString::fromLatin1(edit)].cor = habilitado ? t::Cor::Janela : t::Cor::Menu;
    dados::AplicaEstados(this, e);
}

void TF_NotasEntradaDetalheOutraTributacao::mostraPainelRetencao(bool visivel) {
    PanelCodigoRetencao->setVisible(visivel);
    // The list's check before a post asks for the code only while the panel shows.
    m_listas.painelRetencaoVisivel = visivel;
}

// Rebuilds the state that follows from the row rather than from clerk actions. The retention panel
// shows for tax type "5". The shown checkbox appears only on an existing row whose RETENCAO_FONTE
// is 1. The descriptions come from the names stored in the row.
void TF_NotasEntradaDetalheOutraTributacao::FormShow() {
    db::Query& q = *MainTable;
    FirstTabField = controle(QStringLiteral("DBEdit5"));
    TF_DetailGrid2::FormShow();
    mostraPainelRetencao(dados::TextoDe(q, "CODIGO_TIPO_IMPOSTO") == u"5");
    const bool novo = q.state() == db::DataSet::State::Insert;
    AdrockDBCheckBox1->setVisible(!novo && dados::TextoDe(q, "RETENCAO_FONTE") == u"1");
    DBText1->setText(dados::TextoDe(q, "DESCRICAO_NATUREZA_OPERACAO"));
    DBText3->setText(dados::TextoDe(q, "NOME_IMPOSTO"));
    // The retention description is filled only when DBEdit6Exit runs, so it opens empty.
    DBText2->clear();
    // A customer-return invoice shows its other taxes read-only.
    HabilitaControles(dados::TextoDe(*m_listas.form().Q_Nota_Entrada(), "DESC_ORIGEM") != u"DEVOLUCAO");
    // This has to come after HabilitaControles, which re-enables every edit; a stored fixed rate
    // ("F") then keeps the rate greyed even on an editable invoice.
    if (!novo && dados::TextoDe(q, "TIPO_ALIQUOTA_IMP_RETENCAO") == u"F") pinta("DBEdit2", false);
}

// Enables or disables the editor as a whole. Only edits that have a FieldLink are switched, and
// their background follows (palette Base when enabled, Window when not). Combo boxes, check boxes,
// tool buttons and every action follow Value too.
void TF_NotasEntradaDetalheOutraTributacao::HabilitaControles(bool Value) {
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        if (!widgets::FieldLink::of(e)) continue;
        e->setEnabled(Value);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, palette().color(Value ? QPalette::Base : QPalette::Window));
        e->setPalette(p);
    }
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QToolButton*>(w))
            w->setEnabled(Value);
    for (QAction* a : findChildren<QAction*>())
        a->setEnabled(Value);
    // Whatever Value is, New stays off, as it is in the constructor.
    Novo1->setEnabled(false);
    // The form can always be closed with its button; its menu item (Esc) follows Value.
    B_Sair->setEnabled(true);
}

// Leaving the base recomputes IMPOSTO_CREDITADO from base and rate with OutroImpostoPelaBase. In
// browse state nothing is written.
void TF_NotasEntradaDetalheOutraTributacao::DBEdit1Exit() {
    db::Query& q = *MainTable;
    if (q.state() == db::DataSet::State::Browse) return;
    dados::GravaDecimal(q, "IMPOSTO_CREDITADO",
                        t::OutroImpostoPelaBase(dados::DecimalDe(q, "BASE_CALCULO"), dados::DecimalDe(q, "ALIQUOTA")));
}

// Leaving the rate uses OutroImpostoPelaAliquota instead, and it also sets the amount's display
// format to grouped with two decimals.
void TF_NotasEntradaDetalheOutraTributacao::DBEdit2Exit() {
    db::Query& q = *MainTable;
    if (q.state() == db::DataSet::State::Browse) return;
    dados::GravaDecimal(
        q, "IMPOSTO_CREDITADO",
        t::OutroImpostoPelaAliquota(dados::DecimalDe(q, "BASE_CALCULO"), dados::DecimalDe(q, "ALIQUOTA")));
    q.fieldByName(QStringLiteral("IMPOSTO_CREDITADO")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
}

// Applies the chosen tax type, which is looked up with the invoice's entry category. An unknown
// type returns without changes. Its description is always shown but written to the row only while
// editing.
void TF_NotasEntradaDetalheOutraTributacao::DBEdit4Exit() {
    db::Query& q = *MainTable;
    const db::DataSet& nota = *m_listas.form().Q_Nota_Entrada();
    const auto tipo = dados::Consulta(
        sqleditores::TipoImpostoLinha,
        {{"CODIGO_TIPO_IMPOSTO", q.fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).value()},
         {"CATEGORIA", nota.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).value()}});
    if (tipo->isEmpty()) return;
    const auto campo = [&](const char* c) { return tipo->fieldByName(QString::fromLatin1(c)); };
    const bool edita = q.state() != db::DataSet::State::Browse;
    if (edita) q.fieldByName(QStringLiteral("NOME_IMPOSTO")).setValue(campo("DESCRICAO").value());
    DBText3->setText(campo("DESCRICAO").asString());
    // The type is refused only when both checks fail, that is PERMITIR_TODAS_CATEGORIAS is 0 and
    // POSSUI_CATEGORIA is 0 or less. For example, flags 0 and 1 pass, 1 and 0 pass, and 0 and 0
    // abort after the warning.
    if (campo("PERMITIR_TODAS_CATEGORIAS").asInteger() == 0 && campo("POSSUI_CATEGORIA").asInteger() <= 0) {
        MessageDlg(tr("Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique o "
                      "cadastro de Tipo Imposto!"),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
        throw Abort();
    }
    // A fixed-rate type greys the rate and copies its fixed rate into the row. Any other type
    // makes the rate editable again.
    if (campo("TIPO_ALIQUOTA_IMP_RETENCAO").asString() == u"F") {
        pinta("DBEdit2", false);
        if (edita) q.fieldByName(QStringLiteral("ALIQUOTA")).setValue(campo("ALIQUOTA_FIXA_IMP_RETENCAO").value());
    } else {
        pinta("DBEdit2", true);
    }
    // A type whose INCLUIR_DIRF is not 1 hides the retention panel and clears the code, and focus
    // moves to the base. Otherwise the panel shows and focus goes to the code.
    if (campo("INCLUIR_DIRF").asInteger() != 1) {
        mostraPainelRetencao(false);
        if (edita && q.findField(QStringLiteral("CODIGO_RETENCAO")))
            q.fieldByName(QStringLiteral("CODIGO_RETENCAO")).clear();
        DBText2->clear();
        controle(QStringLiteral("DBEdit1"))->setFocus();
    } else {
        mostraPainelRetencao(true);
        controle(QStringLiteral("DBEdit6"))->setFocus();
    }
    if (campo("RETENCAO_FONTE").asInteger() != 1) {
        AdrockDBCheckBox1->setVisible(false);
    } else {
        // DESTACADO resets to 0 on a new row, or when the checkbox was hidden until now because
        // the type just changed. If it was already visible, the clerk's choice is kept.
        if (edita && (q.state() == db::DataSet::State::Insert || !AdrockDBCheckBox1->isVisible()))
            q.fieldByName(QStringLiteral("DESTACADO")).setValue(0);
        AdrockDBCheckBox1->setVisible(true);
    }
}

// Hands a search result to the edit's FieldLink pick. A null result (a cancelled search), an edit
// with no FieldLink, a disabled edit, or a row in browse state leaves the row as it is. A refused
// pick aborts.
void TF_NotasEntradaDetalheOutraTributacao::pesquisa(const char* edit, const QVariant& resultado) {
    QWidget* w = controle(QString::fromLatin1(edit));
    widgets::FieldLink* l = widgets::FieldLink::of(w);
    if (resultado.isNull() || !l || !w->isEnabled() || MainTable->state() == db::DataSet::State::Browse) return;
    w->setFocus();
    if (!l->pick(resultado)) throw Abort();
}

// Tax types are filtered by the query's CODIGO_PAIS parameter and by the invoice's entry category,
// the same category DBEdit4Exit checks against.
void TF_NotasEntradaDetalheOutraTributacao::b_impostoClick() {
    const db::DataSet& nota = *m_listas.form().Q_Nota_Entrada();
    controle(QStringLiteral("DBEdit4"))->setFocus();
    pesquisa("DBEdit4", detalhe::pesquisaAntigaNota(
                            sqleditores::PesquisaTipoImposto, 1, false,
                            {{"CODIGO_PAIS", MainTable->paramByName(QStringLiteral("CODIGO_PAIS")).value()},
                             {"CATEGORIA", nota.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).value()}}));
}

// Only operation natures used by this invoice's items are offered, which matches the check in
// DBEdit5Exit.
void TF_NotasEntradaDetalheOutraTributacao::btnNaturezaClick() {
    controle(QStringLiteral("DBEdit5"))->setFocus();
    pesquisa("DBEdit5",
             detalhe::pesquisaCincoNota(
                 QString::fromUtf8(sqleditores::PesquisaNaturezaItens), 1, 2, 1,
                 {{"SEQUENCIAL_NOTA_ENTRADA", MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()}}));
}

// An empty code is accepted without any check. A code that no item of the invoice uses is refused,
// and the edit is refocused only when it is enabled and visible. In browse state only the label is
// updated.
void TF_NotasEntradaDetalheOutraTributacao::DBEdit5Exit() {
    db::Query& q = *MainTable;
    const QVariant codigo = q.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value();
    if (codigo.isNull()) return;
    const auto n = dados::Consulta(
        sqleditores::NaturezaDosItens,
        {{"CODIGO_NATUREZA_OPERACAO", codigo},
         {"SEQUENCIAL_NOTA_ENTRADA", q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()}});
    if (n->isEmpty()) {
        MessageDlg(tr("Natureza de Operação informada não pertence a nenhum dos itens da nota! Por favor verifique!"),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        if (QWidget* w = controle(QStringLiteral("DBEdit5")); w->isEnabled() && w->isVisible()) w->setFocus();
        throw Abort();
    }
    const QString nome = n->fieldByName(QStringLiteral("NOME")).asString();
    if (q.state() != db::DataSet::State::Browse)
        if (db::Field* f = q.findField(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO"))) f->setValue(nome);
    DBText1->setText(nome);
}

// The code must parse as a positive integer, and it is then looked up as trimmed text for the
// row's tax type. For example, " 0123 " is looked up as "0123", while "", "abc" or "0" are refused
// before any query runs.
void TF_NotasEntradaDetalheOutraTributacao::DBEdit6Exit() {
    db::Query& q = *MainTable;
    const QString codigo = dados::TextoDe(q, "CODIGO_RETENCAO").trimmed();
    bool numero = false;
    const qlonglong valor = codigo.toLongLong(&numero);
    if (!numero || valor <= 0) {
        MessageDlg(tr("Atenção! Código Retenção não localizado. Por favor verifique."), MsgDlgType::Warning,
                   MsgDlgBtn::OK);
        throw Abort();
    }
    const auto r = dados::Consulta(
        sqleditores::RetencaoDoImposto,
        {{"CODIGO_RETENCAO", codigo},
         {"CODIGO_TIPO_IMPOSTO", q.fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).value()}});
    if (r->isEmpty()) {
        MessageDlg(tr("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de "
                      "Tipo Imposto!"),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
        throw Abort();
    }
    DBText2->setText(r->fieldByName(QStringLiteral("DESCRICAO")).asString());
}

// Retention codes are offered only for the row's current tax type, so they depend on DBEdit4
// having been chosen first.
void TF_NotasEntradaDetalheOutraTributacao::b_CodigoRetencaoClick() {
    controle(QStringLiteral("DBEdit6"))->setFocus();
    pesquisa("DBEdit6",
             detalhe::pesquisaAntigaNota(
                 sqleditores::PesquisaRetencao, 1, false,
                 {{"CODIGO_TIPO_IMPOSTO", MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).value()}}));
}

} // namespace brexa::invoices
