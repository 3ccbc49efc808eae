/*
 * Gives the incoming invoice its divergence tools: a read-only modal list of the invoice's
 * divergence rows, a justification dialog and the write-off road. The list form opens its own
 * query bound to the invoice sequential before it is shown. The write-off runs in order: it gives
 * up on a view-only form or on an invoice that is not stored, asks the justification, reads the
 * session user and time from the server, puts the invoice record in edit, and writes the user,
 * time, justification and closed situation into it. Saving the invoice is left to the form.
 */
#include "DivergenciasNota.h"

#include "ListasNotaEntrada.h"
#include "TF_NotasEntradaDetalhe.h"

#include "base/Abort.h"
#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbgrid.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QToolButton>

namespace brexa::invoices {

namespace {

// Gives the description when present, otherwise the raw occurrence, under the single name
// OCORRENCIA that the grid's column uses.
const char* const Q_CompraDivergencia = R"SQL(SELECT COALESCE(D.DESCRICAO, D.OCORRENCIA) OCORRENCIA, D.VALOR_A, D.VALOR_B, D.TIPO
  FROM BREXA_MAT.NOTA_ENTRADA_DIVERGENCIA D
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)SQL";

// The user and the date come from the database session and the server's clock, not from the
// workstation.
const char* const UsuarioHoraServidor =
    R"SQL(SELECT /*PRG# 6774*/ UPPER(SESSION_USER) USUARIO, BREXA.SYSDATE() DATA FROM DUAL)SQL";

// This is the length the memo is cut to on every change.
constexpr int kTamanhoJustificativa = 250;

} // namespace

// ===== Justification =====================================================================================

TF_Consulta_Divergencia_Baixar::TF_Consulta_Divergencia_Baixar(QWidget* parent) : TFilter(parent) {
    setObjectName(QStringLiteral("F_Consulta_Divergencia_Baixar"));
    setWindowTitle(tr("Informe uma Justificativa..."));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Corpo()->addWidget(Memo1, 1);
    // The justification column holds what the memo lets the clerk type.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = Memo1->toPlainText();
        if (t.size() <= kTamanhoJustificativa) return;
        // Blocks the memo's signals so that setPlainText does not call this handler again.
        const QSignalBlocker b(Memo1);
        Memo1->setPlainText(t.left(kTamanhoJustificativa));
        // setPlainText moves the cursor to the start, so it is put back at the end of the kept
        // text.
        Memo1->moveCursor(QTextCursor::End);
    });
    auto* Cancela1 = new QAction(tr("&Cancela"), this);
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(Cancela1);
    // Escape cancels through guard, so an exception from the cancel path is handled there.
    connect(Cancela1, &QAction::triggered, this, [this] { guard([this] { B_CancelaClick(); }); });
    resize(420, 200);
}

void TF_Consulta_Divergencia_Baixar::B_OKClick() {
    // Only an empty memo is refused: text made only of spaces passes. Throwing Abort stops the OK
    // path before the base class accepts the dialog.
    if (Memo1->toPlainText().isEmpty()) {
        MessageDlg(tr("Justificativa inválida !"), MsgDlgType::Error, MsgDlgBtn::OK);
        Memo1->setFocus();
        throw Abort();
    }
    TFilter::B_OKClick();
    // The result is set after the base call, so the caller's exec() sees Accepted.
    setResult(QDialog::Accepted);
}

void TF_Consulta_Divergencia_Baixar::B_CancelaClick() {
    TFilter::B_CancelaClick();
    setResult(QDialog::Rejected);
}

// ===== List ==============================================================================================

TF_Consulta_Divergencia_Detalhe::TF_Consulta_Divergencia_Detalhe(QWidget* parent) : TF_Single_Form(parent) {
    setObjectName(QStringLiteral("F_Consulta_Divergencia_Detalhe"));
    setWindowTitle(tr("Detalhes Divergências"));
    // The query is created with the form as its parent and runs on the "Data_Base" connection. Its
    // text has the single parameter :SEQUENCIAL_NOTA_ENTRADA.
    Q_Compra = new db::Query(QStringLiteral("Data_Base"), this);
    Q_Compra->setSQL(QString::fromUtf8(Q_CompraDivergencia));
    grdDivergencias = new widgets::DBGrid(this);
    grdDivergencias->setObjectName(QStringLiteral("grdDivergencias"));
    grdDivergencias->setDataSet(Q_Compra);
    grdDivergencias->setReadOnly(true);
    // Builds one read-only column with a centred title for the given field, heading and width.
    const auto coluna = [](const char* campo, const QString& titulo, int largura) {
        widgets::DBGrid::Column c{QString::fromLatin1(campo), titulo};
        c.width = largura;
        c.readOnly = true;
        c.titleAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
        return c;
    };
    grdDivergencias->setColumns({coluna("TIPO", tr("Tipo"), 40), coluna("OCORRENCIA", tr("Ocorrência"), 520),
                                 coluna("VALOR_A", tr("Valor A"), 140), coluna("VALOR_B", tr("Valor B"), 140)});
    // Rows of type "O" in red, the others black.
    grdDivergencias->setRowTextColor([this](int registro) -> std::optional<QColor> {
        // The TIPO field is looked up on every row painted. Without it the grid keeps its default
        // colour.
        const db::Field* tipo = Q_Compra->findField(QStringLiteral("TIPO"));
        if (!tipo) return std::nullopt;
        // Only a value of exactly "O" is painted red; every other value, including an empty one,
        // is black.
        return Q_Compra->valueAt(registro, *tipo).toString() == u"O" ? QColor(Qt::red) : QColor(Qt::black);
    });
    Corpo()->addWidget(grdDivergencias, 1);
    resize(895, 360);
}

TF_Consulta_Divergencia_Detalhe::~TF_Consulta_Divergencia_Detalhe() = default;

void TF_Consulta_Divergencia_Detalhe::FormShow() {
    TF_Single_Form::FormShow();
    // Focus goes to the grid after the base class has shown the form, so the keyboard scrolls the
    // rows at once.
    grdDivergencias->setFocus();
}

void MostraDivergenciasNota(double sequencialNota) {
    // The form lives on the stack and is destroyed when exec() returns.
    TF_Consulta_Divergencia_Detalhe f;
    // The sequential is bound as a float, and the query is opened before exec() so the rows are
    // there when the form appears.
    f.Q_Compra->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(sequencialNota);
    f.Q_Compra->open();
    f.exec();
}

// ===== Write-off =========================================================================================

void BaixaDivergenciaNota(TF_NotasEntradaDetalhe& form) {
    // A clerk who may only look writes nothing off.
    if (form.somenteConsulta() || form.NO_Update || (form.Listas && form.Listas->somenteConsulta())) return;
    db::Query& nota = *form.Q_Nota_Entrada();
    // Only a stored invoice is written off: never a form without one, nor a blank record.
    if (!nota.active() || nota.isEmpty() || nota.state() == db::DataSet::State::Insert) return;
    TF_Consulta_Divergencia_Baixar d;
    // Any result other than Accepted leaves the invoice record untouched.
    if (d.exec() != QDialog::Accepted) return;
    db::Query q(QStringLiteral("Data_Base"));
    q.setSQL(QString::fromUtf8(UsuarioHoraServidor));
    q.open();
    // The fields can be set only in an edit state: Browse is moved to edit, and an Insert or Edit
    // state is left as it is.
    if (nota.state() == db::DataSet::State::Browse) nota.edit();
    // Writes a value only to a field the record has. A missing field is skipped without an error.
    const auto poe = [&](const char* campo, const QVariant& v) {
        if (db::Field* f = nota.findField(QString::fromLatin1(campo))) f->setValue(v);
    };
    poe("USUARIO_BAIXA_DIVERGENCIA", q.fieldByName(QStringLiteral("USUARIO")).value());
    // The date uses fieldByName rather than findField, so this column must exist on the invoice
    // query.
    nota.fieldByName(QStringLiteral("DATA_BAIXA_DIVERGENCIA"))
        .setAsWallClock(q.fieldByName(QStringLiteral("DATA")).asWallClock());
    poe("JUSTIFICATIVA_BAIXA_DIVERGEN", d.Memo1->toPlainText());
    // The description of the situation is written only when the field exists and is writable.
    if (db::Field* f = nota.findField(QStringLiteral("DESCRICAO_SITUACAO")); f && !f->readOnly())
        f->setValue(QStringLiteral("FECHADA"));
    // SITUACAO "F" goes into the record in edit and reaches the database only when the invoice is
    // saved.
    poe("SITUACAO", QStringLiteral("F"));
}

} // namespace brexa::invoices
