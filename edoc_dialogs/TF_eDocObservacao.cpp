/*
 * Holds three small dialogs. The first edits the observation text of the documents selected in the
 * document manager and saves it to the table for the current document kind. The second accepts a
 * typed note number only when ConfereNumeroNota finds it equal to the expected one. The third lets
 * the user pick delivery receipt and stub list before printing or previewing. The observation
 * dialog learns the kind from the current row of the manager's observation query. The same kind
 * picks which selection and which UPDATE statement grava uses.
 */
#include "TF_eDocObservacao.h"

#include "ErroEdoc.h"
#include "RegrasDialogosEdoc.h"

#include "db/database.h"
#include "db/field.h"
#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace brexa::edoc_dialogs {

// --- Observations ----------------------------------------------------------------------------

TF_eDocObservacao::TF_eDocObservacao(edocs::GerenciadorEdoc& gerenciador, QWidget* parent)
    : TF_DetailGrid5(parent), m_gerenciador(gerenciador) {
    // The new-record action is hidden, since this dialog only edits the text of documents that
    // already exist.
    setObjectName(QStringLiteral("F_eDocObservacao"));
    setWindowTitle(tr("Observações"));
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == B_Novo) a->setVisible(false);
    Novo1->setVisible(false);
    auto* rotulo = new QLabel(tr("Observações"), this);
    DBMemo1 = new QPlainTextEdit(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    rotulo->setBuddy(DBMemo1);
    Corpo()->addWidget(rotulo);
    Corpo()->addWidget(DBMemo1, 1);
    // FirstTabField points at the memo, the only field that can be edited.
    FirstTabField = DBMemo1;
    resize(560, 360);
}

QString TF_eDocObservacao::tipo() const {
    db::Query* q = m_gerenciador.Q_Observacoes();
    // The kind is trimmed and lowercased, so "NE " becomes "ne". With no query, an inactive one or
    // no current row it is empty, and then gravaObservacoes saves nothing.
    return q && q->active() && !q->eof() ? q->fieldByName(QStringLiteral("TIPO")).asString().trimmed().toLower()
                                          : QString();
}

void TF_eDocObservacao::FormShow() {
    TF_DetailGrid5::FormShow();
    const framework::Direitos d = framework::LeDireitos(this);
    // The rights are copied into the members, so B_GravaClick can check them again when saving.
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    db::Query* q = m_gerenciador.Q_Observacoes();
    DBMemo1->setPlainText(q && q->active() && !q->eof() ? q->fieldByName(QStringLiteral("OBSERVACOES")).asString()
                                                        : QString());
    // A cancelled document of the dialog's own kind keeps its text as it is.
    const QList<edocs::DocumentoSelecionado> docs = m_gerenciador.selecaoDocumentos(tipo());
    // Only the first selected document is checked for situation C.
    const bool cancelado = !docs.isEmpty() && docs.first().situacao == QLatin1String("C");
    DBMemo1->setReadOnly(cancelado || NO_Update);
    B_Grava->setEnabled(!cancelado && !NO_Update);
    // The Grava1 menu entry follows the button's state.
    Grava1->setEnabled(B_Grava->isEnabled());
    DBMemo1->moveCursor(QTextCursor::End);
}

void TF_eDocObservacao::B_GravaClick() {
    // Checked again at click time, because the shortcut or the menu can still reach this handler.
    if (NO_Update || DBMemo1->isReadOnly()) {
        MessageDlg(tr("Atenção! Usuário sem permissão para alterar as observações."), MsgDlgType::Warning,
                   MsgDlgBtn::OK);
        throw Abort();
    }
    // The dialog closes unless grava reports a failure; a declined confirmation also counts as
    // success here.
    if (gravaObservacoes()) close();
}

bool TF_eDocObservacao::gravaObservacoes() {
    const QString t = tipo();
    if (t == QLatin1String("ne")) return gravarObservacaoEntrada(m_gerenciador.selecaoDocumentos(t));
    if (t == QLatin1String("ct")) return gravarObservacaoCTe(m_gerenciador.selecaoDocumentos(t));
    if (t == QLatin1String("ns")) return gravarObservacaoSaida(m_gerenciador.selecaoDocumentos(t));
    if (t == QLatin1String("mdf")) return gravarObservacaoMDFe(m_gerenciador.selecaoDocumentos(t));
    // An unknown or empty kind returns true, so the dialog closes without writing anything.
    return true;
}

QString TF_eDocObservacao::SqlGravaSaida() {
    return QStringLiteral(
        "UPDATE brexa_mat.nota_saida SET observacoes_corpo = :observacoes WHERE id_nota_fiscal = :id_nota_fiscal");
}
QString TF_eDocObservacao::SqlGravaEntrada() {
    return QStringLiteral("UPDATE brexa_mat.nota_entrada SET observacoes_adicionais = :observacoes\n"
                          " WHERE id_nota_fiscal = :id_nota_fiscal");
}
QString TF_eDocObservacao::SqlGravaCTe() {
    return QStringLiteral("UPDATE brexa_fis.cte SET observacoes_gerais = :observacoes WHERE id_cte = :id_cte");
}
QString TF_eDocObservacao::SqlGravaMDFe() {
    return QStringLiteral(
        "UPDATE brexa_fis.mdfe SET informacao_complementar = :observacoes WHERE id_mdfe = :id_mdfe");
}

namespace {
// The text is only marked for translation in the class's context; tr() at the point of use looks
// up the translated version.
const char* const kPerguntaNFe = QT_TRANSLATE_NOOP(
    "brexa::edoc_dialogs::TF_eDocObservacao",
    "Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s selecionadas.\r"
    "Cofirma a operação?");
const char* const kPerguntaCTe = QT_TRANSLATE_NOOP(
    "brexa::edoc_dialogs::TF_eDocObservacao",
    "Atenção! Existe mais de uma CTe selecionada. Esta observação será aplicada em todas CTe´s selecionadas.\r"
    "Cofirma a operação?");
const char* const kPerguntaMDFe = QT_TRANSLATE_NOOP(
    "brexa::edoc_dialogs::TF_eDocObservacao",
    "Atenção! Existe mais de uma MDFe selecionada. Esta observação será aplicada em todas MDFe´s selecionadas.\r"
    "Cofirma a operação?");
} // namespace

bool TF_eDocObservacao::gravarObservacaoSaida(const QList<edocs::DocumentoSelecionado>& notas) {
    // Outgoing and incoming notes use the same key name and the same question, but update
    // different tables.
    return grava(notas, SqlGravaSaida(), QStringLiteral("id_nota_fiscal"), tr(kPerguntaNFe));
}
bool TF_eDocObservacao::gravarObservacaoEntrada(const QList<edocs::DocumentoSelecionado>& notas) {
    return grava(notas, SqlGravaEntrada(), QStringLiteral("id_nota_fiscal"), tr(kPerguntaNFe));
}
bool TF_eDocObservacao::gravarObservacaoCTe(const QList<edocs::DocumentoSelecionado>& ctes) {
    return grava(ctes, SqlGravaCTe(), QStringLiteral("id_cte"), tr(kPerguntaCTe));
}
bool TF_eDocObservacao::gravarObservacaoMDFe(const QList<edocs::DocumentoSelecionado>& mdfes) {
    return grava(mdfes, SqlGravaMDFe(), QStringLiteral("id_mdfe"), tr(kPerguntaMDFe));
}

bool TF_eDocObservacao::grava(const QList<edocs::DocumentoSelecionado>& docs, const QString& sql,
                              const QString& chave, const QString& pergunta) {
    // With more than one document the user must confirm, and answering No returns true. Example:
    // two selected CTe and No means the dialog closes and nothing is saved.
    if (docs.size() > 1 &&
        MessageDlg(pergunta, MsgDlgType::Warning, MsgDlgBtn::Yes | MsgDlgBtn::No, MsgDlgBtn::No) != MsgDlgBtn::Yes)
        return true;
    db::Database* base = db::Database::find(QStringLiteral("Data_Base"));
    try {
        // A missing connection is thrown inside the try, so it ends in the same message and false
        // result as a failed UPDATE.
        if (!base) throw edocs::ErroEdoc(tr("Banco de dados não conectado."));
        // Every selected document or none: a transaction of its own, or a savepoint inside the
        // caller's, whose commit stays the caller's.
        db::Database::Unit unidade(*base);
        db::Query q(*base);
        q.setSQL(sql);
        for (const edocs::DocumentoSelecionado& d : docs) {
            // The same memo text goes to every document; only the key parameter changes from row
            // to row.
            q.paramByName(QStringLiteral("observacoes")).setAsString(DBMemo1->toPlainText());
            q.paramByName(chave).setAsInteger(d.id);
            q.execSQL();
        }
        unidade.finish(true);
    } catch (const std::exception& e) {
        MessageDlg(tr("Problemas ao gravar Observações!") + QLatin1Char('\r') + edocs::TextoErro(e),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        // false keeps the dialog open with the text still in the memo.
        return false;
    }
    return true;
}

// --- Form-number check -----------------------------------------------------------------------

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(QWidget* parent) : TFilter5(parent) {
    setObjectName(QStringLiteral("F_eDocValidaNumeroNota"));
    setWindowTitle(tr("Formulário de Confirmação"));
    auto* grupo = new QGroupBox(tr("Informe o Número da Nota"), this);
    auto* v = new QVBoxLayout(grupo);
    v->addWidget(new QLabel(tr("Número"), grupo));
    Edit1 = new QLineEdit(grupo);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    v->addWidget(Edit1);
    Corpo()->addWidget(grupo);
}

void TF_eDocValidaNumeroNota::SpeedButton2Click() {
    // Only Igual reaches the base handler, which passes the typed number on to whatever follows.
    switch (ConfereNumeroNota(Edit1->text(), v_numero_nota)) {
    case ConferenciaNumero::Vazio:
        MessageDlg(tr("É necessário informar o número da Nota!"), MsgDlgType::Error, MsgDlgBtn::OK);
        Edit1->setFocus();
        // Empty and non-numeric input put the focus back in the edit box; a different number only
        // shows the message.
        return;
    case ConferenciaNumero::NaoNumero:
        MessageDlg(tr("O Número de Documento informado (%1) não é um número inteiro. Por favor, verifique!")
                       .arg(Edit1->text()),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        Edit1->setFocus();
        return;
    case ConferenciaNumero::Diferente:
        MessageDlg(tr("O Número de Documento informado (") + Edit1->text() +
                       tr(") não corresponde com a Sequencia correta de Numeração das Notas (") +
                       QString::number(v_numero_nota, 'g', 15) + tr("). Por favor, verifique!"),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        return;
    case ConferenciaNumero::Igual:
        break;
    }
    TFilter5::SpeedButton2Click();
}

// --- Delivery documents chooser --------------------------------------------------------------

TF_eDoc_Impressao_Comprovantes::TF_eDoc_Impressao_Comprovantes(QWidget* parent) : TF_Print_Form5(parent) {
    setObjectName(QStringLiteral("F_eDoc_Impressao_Comprovantes"));
    setWindowTitle(tr("Impressão Comprovantes"));
    B_Imprime->setText(tr("Im&prime"));
    cbxComprovanteEntrega = new QCheckBox(tr("Comprovante de Entrega"), this);
    cbxComprovanteEntrega->setObjectName(QStringLiteral("cbxComprovanteEntrega"));
    // Both options start checked, so printing right away produces both documents.
    cbxComprovanteEntrega->setChecked(true);
    cbxRelacaoCanhotos = new QCheckBox(tr("Relação de Canhotos"), this);
    cbxRelacaoCanhotos->setObjectName(QStringLiteral("cbxRelacaoCanhotos"));
    cbxRelacaoCanhotos->setChecked(true);
    Corpo()->addWidget(cbxComprovanteEntrega);
    Corpo()->addWidget(cbxRelacaoCanhotos);
}

void TF_eDoc_Impressao_Comprovantes::FormShow() {
    TF_Print_Form5::FormShow();
    // Starting from Rejected means closing the dialog without a button counts as cancelled.
    setResult(QDialog::Rejected);
    // vVisualiza is reset on every show, so a preview chosen earlier does not carry over.
    vVisualiza = false;
}

void TF_eDoc_Impressao_Comprovantes::B_ImprimeClick(QObject*) {
    // At least one option must be checked; otherwise the click is aborted and the dialog stays
    // open.
    if (!cbxComprovanteEntrega->isChecked() && !cbxRelacaoCanhotos->isChecked()) {
        MessageDlg(tr("Não foi selecionado uma opção para impressão!"), MsgDlgType::Warning, MsgDlgBtn::OK);
        throw Abort();
    }
    // vVisualiza is false for printing and true for preview; both choices close the dialog as
    // Accepted.
    vVisualiza = false;
    done(QDialog::Accepted);
}

void TF_eDoc_Impressao_Comprovantes::B_VisualizaClick(QObject* sender) {
    // The base handler runs before the options are checked, so it runs even when the check then
    // aborts.
    TF_Print_Form5::B_VisualizaClick(sender);
    if (!cbxComprovanteEntrega->isChecked() && !cbxRelacaoCanhotos->isChecked()) {
        MessageDlg(tr("Não foi selecionado uma opção para impressão!"), MsgDlgType::Warning, MsgDlgBtn::OK);
        throw Abort();
    }
    vVisualiza = true;
    done(QDialog::Accepted);
}

void TF_eDoc_Impressao_Comprovantes::B_SairClick() {
    // Leaving through Sair gives Rejected, the same result as closing without choosing.
    done(QDialog::Rejected);
}

} // namespace brexa::edoc_dialogs
