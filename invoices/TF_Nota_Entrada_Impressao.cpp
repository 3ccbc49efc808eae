/*
 * A dialog where the clerk completes the client, rural property and carrier of one invoice before
 * printing. The constructor opens a cached-update query on the invoice row and reads the
 * configured method into m_metodo. That method decides which row of controls stays visible and
 * which property table is searched. Each show runs FormShow, which fills the labels and puts the
 * row in edit. The edits' exit handlers look names up through campoImpressao. B_OKClick validates
 * the entries, completes the row and saves it. ParametrosImpressaoNota runs the dialog modally and
 * drops anything left pending; it is registered into telasNotaEntrada() at start-up.
 */
#include "TF_Nota_Entrada_Impressao.h"

#include "TelasNotaEntrada.h"

#include "forms/BaseCadastro.h"
#include "pesquisa/TF_PesquisaGlobal2.h"

#include "U_BREXA.h"

#include "base/Abort.h"
#include "db/errors.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace brexa::invoices {

namespace {

const char* const Q_NotaImpressao = R"SQL(SELECT /*PRG# 6774*/ N.SEQUENCIAL_NOTA_ENTRADA, N.CODIGO_CLIENTE,
       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.CGC CGC_CLIENTE, F.CGC CGC_FORNECEDOR,
       N.ID_PROPRIEDADE_RURAL, N.SEQUENCIAL_TRANSPORTADORA
  FROM BREXA_MAT.NOTA_ENTRADA N
  LEFT JOIN BREXA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
  LEFT JOIN BREXA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)SQL";

// The statement writes only these three columns, keyed by the old value of the invoice key. The
// joined columns the dialog changes, such as the client's name and CGC, stay in the dataset only.
const char* const Upd_NotaImpressao = R"SQL(UPDATE BREXA_MAT.NOTA_ENTRADA
   SET CODIGO_CLIENTE = :CODIGO_CLIENTE,
       ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL,
       SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA)SQL";

// Each column alias is the caption the search dialog shows. Only these strings are passed to it;
// the numeric arguments of Open are the same for every search.
const char* const PesquisaClienteImpressao = R"SQL(SELECT RAZAO_SOCIAL "Razão Social", CODIGO_CLIENTE "Código",
       CGC "CGC", NOME_FANTAZIA "Fantasia"
  FROM BREXA_FIN.CLIENTE)SQL";
const char* const PesquisaTransportadoraImpressao =
    R"SQL(SELECT RAZAO_SOCIAL "Razão Social", SEQUENCIAL_TRANSPORTADORA "Código" FROM BREXA_VEN.TRANSPORTADORA)SQL";
const char* const PesquisaPropriedadeCoop = R"SQL(SELECT P.ENDERECO "Endereço", P.ID_PROPRIEDADE_RURAL "Código"
  FROM BREXA_COOP.PROPRIEDADE_RURAL P)SQL";
// The cooperative table is searched under METODO_A; this one is searched under every other method.
const char* const PesquisaPropriedadePec = R"SQL(SELECT P.DESCRICAO "Descrição", P.ID_PROPRIEDADE_RURAL "Código"
  FROM BREXA_PEC.PROPRIEDADE_RURAL P)SQL";

// A null key returns null without touching the database. DBEdit1Exit, DBEdit2Exit and the client
// check in B_OKClick all rely on this, so an empty code gives an empty name or fails the check.
QVariant campoImpressao(const QString& tabela, const char* campo, const char* chave, const QVariant& valor) {
    if (valor.isNull()) return {};
    return core::BuscaCampo(tabela, QString::fromLatin1(campo), QString::fromLatin1(chave), QString(), valor);
}

} // namespace

TF_Nota_Entrada_Impressao::TF_Nota_Entrada_Impressao(double sequencialNota, QWidget* parent) : TFilter(parent) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Impressao"));
    setWindowTitle(tr("Impressão"));
    // With changed columns only, a save sends just the columns the clerk altered, as the header
    // comment describes.
    m_upd = db::UpdateSQL(QString::fromUtf8(Upd_NotaImpressao), QString(), QString());
    m_upd.setChangedColumnsOnly(true);
    Q_Nota = new db::Query(QStringLiteral("Data_Base"), this);
    Q_Nota->setSQL(QString::fromUtf8(Q_NotaImpressao));
    // Cached updates keep the edits in the dataset until they are saved, so
    // ParametrosImpressaoNota can still discard them.
    Q_Nota->setCachedUpdates(true);
    Q_Nota->setUpdateObject(&m_upd);
    Q_Nota->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(sequencialNota);
    // The query is opened in the constructor so the fields exist before FormShow reads them.
    Q_Nota->open();
    // The value is trimmed and then compared exactly and case-sensitively with "METODO_A" and
    // "METODO_C"; any other value takes the third branch everywhere.
    m_metodo = core::LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString().trimmed();

    auto* corpo = new QWidget(this);
    Corpo()->addWidget(corpo, 1);
    auto* g = new QGridLayout(corpo);
    // The buttons take no focus, so clicking one leaves the focus in the edit next to it.
    const auto botao = [corpo](const char* nome) {
        auto* b = new QToolButton(corpo);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QStringLiteral("..."));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    auto* Label2 = new QLabel(tr("Cliente"), corpo);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto* DBEdit1 = new widgets::DBNumEdit(Q_Nota, QStringLiteral("CODIGO_CLIENTE"), corpo);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    QToolButton* b_Cliente = botao("b_Cliente");
    auto* DBText1 = new widgets::DBEdit(Q_Nota, QStringLiteral("RAZAO_SOCIAL_CLIENTE"), corpo);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText1->setReadOnly(true);
    DBText1->setFocusPolicy(Qt::NoFocus);
    auto* Label1 = new QLabel(tr("Propriedade"), corpo);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit_Propriedade = new QLineEdit(corpo);
    Edit_Propriedade->setObjectName(QStringLiteral("Edit_Propriedade"));
    QToolButton* b_propriedade = botao("b_propriedade");
    Lb_Propriedade = new QLabel(QStringLiteral("-"), corpo);
    Lb_Propriedade->setObjectName(QStringLiteral("Lb_Propriedade"));
    auto* Label3 = new QLabel(tr("Transportadora"), corpo);
    auto* DBEdit2 = new widgets::DBNumEdit(Q_Nota, QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), corpo);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    QToolButton* b_transportadora = botao("b_transportadora");
    Lb_Transportadora = new QLabel(QStringLiteral("-"), corpo);
    Lb_Transportadora->setObjectName(QStringLiteral("Lb_Transportadora"));
    // Row l, column c of the list becomes the grid cell (l, c). FormShow hides whole rows through
    // controle(), which looks widgets up by the object names set above. A renamed widget would
    // make controle return null there.
    const QList<QList<QWidget*>> linhas = {{Label2, DBEdit1, b_Cliente, DBText1},
                                           {Label1, Edit_Propriedade, b_propriedade, Lb_Propriedade},
                                           {Label3, DBEdit2, b_transportadora, Lb_Transportadora}};
    for (int l = 0; l < linhas.size(); ++l)
        for (int c = 0; c < linhas[l].size(); ++c)
            g->addWidget(linhas[l][c], l, c);
    widgets::FieldLink::of(DBEdit1)->setSearchButton(b_Cliente);
    widgets::FieldLink::of(DBEdit1)->onExit = [this](QWidget*) { DBEdit1Exit(); };
    widgets::FieldLink::of(DBEdit2)->setSearchButton(b_transportadora);
    widgets::FieldLink::of(DBEdit2)->onExit = [this](QWidget*) { DBEdit2Exit(); };
    // editingFinished fires on Return or when the focus leaves, so a typed property code is
    // checked before the clerk moves on.
    connect(Edit_Propriedade, &QLineEdit::editingFinished, this, [this] { guard([this] { Edit_PropriedadeExit(); }); });
    const auto clique = [this](QToolButton* b, void (TF_Nota_Entrada_Impressao::*h)()) {
        connect(b, &QToolButton::clicked, this, [this, h] { guard([this, h] { (this->*h)(); }); });
    };
    clique(b_Cliente, &TF_Nota_Entrada_Impressao::b_ClienteClick);
    clique(b_propriedade, &TF_Nota_Entrada_Impressao::b_propriedadeClick);
    clique(b_transportadora, &TF_Nota_Entrada_Impressao::b_transportadoraClick);
}

TF_Nota_Entrada_Impressao::~TF_Nota_Entrada_Impressao() = default;

// findChild searches all descendants and returns nullptr when no widget has that name.
QWidget* TF_Nota_Entrada_Impressao::controle(const QString& nome) const {
    return findChild<QWidget*>(nome);
}

void TF_Nota_Entrada_Impressao::showEvent(QShowEvent* e) {
    TFilter::showEvent(e);
    // Runs after the base show event on every show, so a reshown dialog fills its labels and
    // enters edit again.
    guard([this] { FormShow(); });
}

// The carrier label is always refreshed. The rest depends on the method. Under METODO_A the
// property code is copied into the edit and its label is looked up. The print type becomes "I" for
// a non-null, non-zero client and "G" otherwise: a null or 0 client gives "G", and 1502 gives "I".
// Under the other methods tipoImpressao stays as it was.
void TF_Nota_Entrada_Impressao::FormShow() {
    DBEdit2Exit();
    const QVariant propriedade = Q_Nota->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).value();
    if (m_metodo == u"METODO_A") {
        Lb_Propriedade->setText(QStringLiteral("-"));
        Edit_Propriedade->setText(propriedade.isNull() ? QString() : Q_Nota->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asString());
        Edit_PropriedadeExit();
        const QVariant cliente = Q_Nota->fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
        tipoImpressao = !cliente.isNull() && cliente.toLongLong() != 0 ? QStringLiteral("I") : QStringLiteral("G");
    } else if (m_metodo == u"METODO_C") {
        // METODO_C hides the client row. The property edit is filled, but no lookup runs, so its
        // label keeps its last text.
        for (const char* n : {"Label2", "DBEdit1", "b_Cliente", "DBText1"})
            controle(QString::fromLatin1(n))->setVisible(false);
        Edit_Propriedade->setText(propriedade.isNull() ? QString() : Q_Nota->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asString());
    } else {
        // Any other method hides the property row and empties the edit. B_OKClick therefore clears
        // ID_PROPRIEDADE_RURAL when it saves.
        for (const char* n : {"Label1", "b_propriedade", "Edit_Propriedade", "Lb_Propriedade"})
            controle(QString::fromLatin1(n))->setVisible(false);
        Edit_Propriedade->clear();
    }
    // The row enters edit only from browse, so a second show does not call edit on a record that
    // is already being edited.
    if (Q_Nota->state() == db::DataSet::State::Browse) Q_Nota->edit();
    propriedadeEscolhida = 0;
}

// The search's choice written into the bound edit and its exit run, only while the edit is enabled.
void TF_Nota_Entrada_Impressao::pesquisaCampo(const char* edit, const char* texto) {
    framework::TF_PesquisaGlobal2* d = framework::F_PesquisaGlobal2;
    QWidget* e = controle(QString::fromLatin1(edit));
    // Nothing happens when no search dialog exists or the edit is disabled.
    if (!d || !e->isEnabled()) return;
    const QVariant r = d->Open(QString::fromUtf8(texto), 2, 1, 1, framework::pgWordSearch);
    // A null result leaves the edit as it was. A value that pick rejects throws Abort.
    if (!r.isNull() && !widgets::FieldLink::of(e)->pick(r)) throw Abort();
}

void TF_Nota_Entrada_Impressao::b_ClienteClick() {
    pesquisaCampo("DBEdit1", PesquisaClienteImpressao);
}

void TF_Nota_Entrada_Impressao::DBEdit1Exit() {
    // The name goes into the joined field of the row, not into the update statement.
    const QVariant codigo = Q_Nota->fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
    Q_Nota->fieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE"))
        .setValue(campoImpressao(QStringLiteral("BREXA_FIN.CLIENTE"), "RAZAO_SOCIAL", "CODIGO_CLIENTE", codigo));
}

void TF_Nota_Entrada_Impressao::b_transportadoraClick() {
    pesquisaCampo("DBEdit2", PesquisaTransportadoraImpressao);
}

void TF_Nota_Entrada_Impressao::DBEdit2Exit() {
    const QVariant chave = Q_Nota->fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).value();
    // A null carrier gives an empty label, because a null QVariant converts to an empty string.
    Lb_Transportadora->setText(
        campoImpressao(QStringLiteral("BREXA_VEN.TRANSPORTADORA"), "RAZAO_SOCIAL", "SEQUENCIAL_TRANSPORTADORA", chave)
            .toString());
}

void TF_Nota_Entrada_Impressao::b_propriedadeClick() {
    framework::TF_PesquisaGlobal2* d = framework::F_PesquisaGlobal2;
    // The method chooses the table: cooperative under METODO_A, otherwise the other one. The
    // chosen code is then checked and resolved through Edit_PropriedadeExit.
    if (!d || !Edit_Propriedade->isEnabled()) return;
    const QVariant r = d->Open(QString::fromUtf8(m_metodo == u"METODO_A" ? PesquisaPropriedadeCoop : PesquisaPropriedadePec),
                               2, 1, 1, framework::pgWordSearch);
    if (r.isNull()) return;
    Edit_Propriedade->setText(r.toString());
    Edit_PropriedadeExit();
}

void TF_Nota_Entrada_Impressao::Edit_PropriedadeExit() {
    // Surrounding blanks are ignored. "  42 " parses as 42, while "A7" fails the parse and aborts
    // with the focus back in the edit.
    const QString texto = Edit_Propriedade->text().trimmed();
    if (texto.isEmpty()) {
        Lb_Propriedade->setText(QStringLiteral("-"));
        return;
    }
    bool numero = false;
    const qlonglong id = texto.toLongLong(&numero);
    if (!numero) {
        // Nothing is looked up for a code that is not a number.
        MessageDlg(tr("%1 não é um código de propriedade válido.").arg(texto), MsgDlgType::Error, MsgDlgBtn::OK);
        Edit_Propriedade->setFocus();
        throw Abort();
    }
    // Under METODO_A only the label is set, and the field is written later by B_OKClick. Under the
    // other methods the field is written here as well.
    if (m_metodo == u"METODO_A") {
        Lb_Propriedade->setText(
            campoImpressao(QStringLiteral("BREXA_COOP.PROPRIEDADE_RURAL"), "ENDERECO", "ID_PROPRIEDADE_RURAL", id).toString());
        return;
    }
    Lb_Propriedade->setText(
        campoImpressao(QStringLiteral("BREXA_PEC.PROPRIEDADE_RURAL"), "DESCRICAO", "ID_PROPRIEDADE_RURAL", id).toString());
    Q_Nota->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(id);
}

void TF_Nota_Entrada_Impressao::B_OKClick() {
    // Runs the exit handler of whichever bound editor has focus, so a code still being typed is
    // resolved before the checks.
    widgets::FieldLink::exitFocused(this);
    db::Query& q = *Q_Nota;
    const QVariant cliente = q.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
    // Except under METODO_C, the client must exist. The code is looked up against itself, so a
    // null or unknown code yields null and aborts the confirmation.
    if (m_metodo != u"METODO_C" &&
        campoImpressao(QStringLiteral("BREXA_FIN.CLIENTE"), "CODIGO_CLIENTE", "CODIGO_CLIENTE", cliente).isNull()) {
        MessageDlg(tr("Cliente não cadastrado !"), MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    }
    // An empty client CGC is filled from the client whose CGC equals the supplier's CGC. If there
    // is none, campoImpressao returns null, and a null supplier CGC skips the query.
    if (q.fieldByName(QStringLiteral("CGC_CLIENTE")).asString().trimmed().isEmpty())
        q.fieldByName(QStringLiteral("CGC_CLIENTE"))
            .setValue(campoImpressao(QStringLiteral("BREXA_FIN.CLIENTE"), "CGC", "CGC",
                                     q.fieldByName(QStringLiteral("CGC_FORNECEDOR")).value()));
    const QString texto = Edit_Propriedade->text().trimmed();
    if (!texto.isEmpty()) {
        bool numero = false;
        const qlonglong id = texto.toLongLong(&numero);
        if (!numero) {
            MessageDlg(tr("%1 não é um código de propriedade válido.").arg(texto), MsgDlgType::Error, MsgDlgBtn::OK);
            Edit_Propriedade->setFocus();
            throw Abort();
        }
        // The code parsed here, not the label, is what the print routine reads through
        // propriedadeEscolhida.
        propriedadeEscolhida = double(id);
        q.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(id);
    } else {
        q.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).clear();
    }
    // Saved through the record editor's save: its own unit of work (a savepoint inside a
    // caller's transaction), only the columns changed, never over another clerk's change. A
    // failure keeps the dialog open with what was typed.
    if (q.state() != db::DataSet::State::Browse)
        framework::GravaRegistro(q, [](bool) {}, [&q] { q.edit(); });
    TFilter::B_OKClick();
    setResult(QDialog::Accepted);
}

void TF_Nota_Entrada_Impressao::B_CancelaClick() {
    // Cancelling resets the choice, so a print routine reading propriedadeEscolhida sees 0.
    propriedadeEscolhida = 0;
    TFilter::B_CancelaClick();
    setResult(QDialog::Rejected);
}

bool ParametrosImpressaoNota(double sequencialNota) {
    // The dialog lives on the stack and opens its query in its constructor, so each call reads the
    // invoice anew.
    TF_Nota_Entrada_Impressao d(sequencialNota);
    const bool ok = d.exec() == QDialog::Accepted;
    // Nothing the clerk left unsaved stays pending.
    if (d.Q_Nota->state() != db::DataSet::State::Browse) d.Q_Nota->cancel();
    // cancelUpdates drops cached changes that were never saved. The function returns true only
    // when the dialog ended as Accepted.
    d.Q_Nota->cancelUpdates();
    return ok;
}

namespace {
// Registration at static initialisation, the same way the history form registers; the browser's
// print command calls it through this slot.
const bool g_impressaoRegistrada = (telasNotaEntrada().parametrosImpressao = ParametrosImpressaoNota, true);
} // namespace

} // namespace brexa::invoices
