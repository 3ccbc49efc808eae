// The freight-link editor: the goods invoice a freight invoice carried, named by its supplier and
// number and found in the freight invoice's company before every save.
#include "EditoresLinhasNota.h"

#include "EditoresLinhasNotaSql.h"
#include "GravacaoNota.h"
#include "ListasNotaEntrada.h"
#include "ItemEntradaDados.h"
#include "NotaEntradaDetalhe_p.h"
#include "TF_NotasEntradaDetalhe.h"

#include "U_BREXA.h"

#include "base/Abort.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "pesquisa/TF_PesquisaGlobal2.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace brexa::invoices {

// Builds the link editor on the invoice form's Q_Frete_Nota. It shows the supplier code with its
// search and a read-only name, plus the number of the carried invoice; the form has no New of its
// own.
TF_NotasEntradaFrete::TF_NotasEntradaFrete(ListasNotaEntrada& listas)
    : framework::TF_DetailGrid2(nullptr), m_listas(listas) {
    setObjectName(QStringLiteral("F_NotasEntradaFrete"));
    setWindowTitle(tr("Rateio de Frete"));
    B_Novo->setVisible(false);
    Novo1->setVisible(false);
    Novo1->setEnabled(false);
    // The link belongs to the freight invoice: its save queues behind any other save of it.
    OnLock = [this] { m_listas.travaNota(); };
    db::Query* q = m_listas.form().Q_Frete_Nota;
    MainTable = q;
    auto* corpo = new QWidget(this);
    Corpo()->addWidget(corpo, 1);
    auto* g = new QGridLayout(corpo);
    auto* DBEdit1 = new widgets::DBNumEdit(q, QStringLiteral("CODIGO_FORNECEDOR"), corpo);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    auto* Label1 = new QLabel(tr("Fornecedor"), corpo);
    Label1->setBuddy(DBEdit1);
    auto* b_fornecedor = new QToolButton(corpo);
    b_fornecedor->setObjectName(QStringLiteral("b_fornecedor"));
    b_fornecedor->setText(QStringLiteral("..."));
    b_fornecedor->setFocusPolicy(Qt::NoFocus);
    // The supplier's name can't be typed. Only DBEdit1Exit writes RAZAO_SOCIAL, and the name takes
    // no focus.
    auto* DBText1 = new widgets::DBEdit(q, QStringLiteral("RAZAO_SOCIAL"), corpo);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText1->setReadOnly(true);
    DBText1->setFocusPolicy(Qt::NoFocus);
    auto* DBEdit2 = new widgets::DBNumEdit(q, QStringLiteral("NOTA_ENTRADA"), corpo);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    auto* Label2 = new QLabel(tr("Nota Entrada"), corpo);
    Label2->setBuddy(DBEdit2);
    g->addWidget(Label1, 0, 0);
    g->addWidget(DBEdit1, 0, 1);
    g->addWidget(b_fornecedor, 0, 2);
    g->addWidget(DBText1, 0, 3);
    g->addWidget(Label2, 1, 0);
    g->addWidget(DBEdit2, 1, 1);
    widgets::FieldLink::of(DBEdit1)->setSearchButton(b_fornecedor);
    widgets::FieldLink::of(DBEdit1)->onExit = [this](QWidget*) { DBEdit1Exit(); };
    // The click runs inside guard because a refused pick throws Abort.
    connect(b_fornecedor, &QToolButton::clicked, this, [this] { guard([this] { b_fornecedorClick(); }); });
}

QWidget* TF_NotasEntradaFrete::controle(const QString& nome) const {
    return findChild<QWidget*>(nome);
}

void TF_NotasEntradaFrete::FormShow() {
    FirstTabField = controle(QStringLiteral("DBEdit1"));
    TF_DetailGrid2::FormShow();
}

// Does nothing when the global search dialog is absent, when the edit is disabled or when the row
// is in browse state. Focus moves to the code first, so the pick lands on that edit.
void TF_NotasEntradaFrete::b_fornecedorClick() {
    QWidget* edit = controle(QStringLiteral("DBEdit1"));
    edit->setFocus();
    framework::TF_PesquisaGlobal2* d = framework::F_PesquisaGlobal2;
    if (!d || !edit->isEnabled() || MainTable->state() == db::DataSet::State::Browse) return;
    const QVariant r = d->Open(QString::fromUtf8(sqleditores::PesquisaFornecedor), 2, 1, 1, framework::pgWordSearch);
    if (r.isNull()) return;
    if (!widgets::FieldLink::of(edit)->pick(r)) throw Abort();
}

// Fills the supplier's name from the supplier table by its code. A null code, or a code with no
// supplier, clears the name; in browse state nothing is written.
void TF_NotasEntradaFrete::DBEdit1Exit() {
    db::Query& q = *MainTable;
    if (q.state() == db::DataSet::State::Browse) return;
    const QVariant codigo = q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
    const QVariant razao =
        codigo.isNull() ? QVariant()
                        : core::BuscaCampo(QStringLiteral("BREXA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                           QStringLiteral("CODIGO_FORNECEDOR"), QString(), codigo);
    q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).setValue(razao.isNull() ? QVariant() : razao);
}

// Resolves the carried invoice's key from its number, the supplier and the freight invoice's
// company. Missing input, no match or more than one match each refuse with Abort, and focus goes
// to the number edit.
void TF_NotasEntradaFrete::ObtemSequencialNota() {
    db::Query& q = *MainTable;
    const QVariant numero = q.fieldByName(QStringLiteral("NOTA_ENTRADA")).value();
    const QVariant fornecedor = q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
    const QVariant empresa = m_listas.form().Q_Nota_Entrada()->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    const auto recusa = [this](const QString& texto) {
        MessageDlg(texto, MsgDlgType::Error, MsgDlgBtn::OK);
        if (QWidget* w = controle(QStringLiteral("DBEdit2")); w->isEnabled()) w->setFocus();
        throw Abort();
    };
    if (numero.isNull() || fornecedor.isNull())
        recusa(tr("Informe o fornecedor e o número da nota de entrada transportada."));
    const auto nota = dados::Consulta(
        sqleditores::NotaDoFrete, {{"NOTA_ENTRADA", numero}, {"CODIGO_FORNECEDOR", fornecedor}, {"CODIGO_EMPRESA", empresa}});
    // A link without its goods invoice, or to a guess among several, is never stored.
    if (nota->isEmpty())
        recusa(tr("Nota de entrada %1 do fornecedor %2 não encontrada nesta empresa. O vínculo não foi gravado.")
                   .arg(q.fieldByName(QStringLiteral("NOTA_ENTRADA")).asString(),
                        q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asString()));
    // For example, invoice 100 of supplier 7 that exists in two series gives two rows and is
    // refused, rather than taking the first one.
    if (nota->recordCount() > 1)
        recusa(tr("Há mais de uma nota de entrada %1 do fornecedor %2 nesta empresa (séries diferentes). O vínculo "
                  "não foi gravado.")
                   .arg(q.fieldByName(QStringLiteral("NOTA_ENTRADA")).asString(),
                        q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asString()));
    const QVariant chave = nota->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
    db::Field& destino = q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    // The key is written only when it differs, so a link that already resolves to the same invoice
    // is left untouched.
    if (destino.value() != chave) destino.setValue(chave);
}

void TF_NotasEntradaFrete::Grava() {
    // The lookup reads what the clerk typed: the focused edit runs its exit (the supplier's name)
    // and every other edit hands over the text it still holds.
    ExecutaOnExit();
    // The lookup runs only for a row that is being inserted or edited. A refusal aborts before
    // TF_DetailGrid2::Grava, so nothing is saved.
    if (MainTable->state() != db::DataSet::State::Browse) ObtemSequencialNota();
    TF_DetailGrid2::Grava();
}

} // namespace brexa::invoices
