/*
 * Implements TF_FiltroGlobal2, where the criteria are rows of connector, field, operator and two
 * values held in Q_Criterio. Q_Criterio is a cached-update query over a select that returns no
 * rows, so every row lives only in the cache. The combo boxes and edits are bound to the current
 * row's columns, and the read-only grid lists all rows. Filtro fills the field choices and shows
 * the dialog. On acceptance it turns the rows into sql::Criterio, assembles them, and test-opens
 * the result on QryTeste. Only then does it rewrite the browse query's lines, open it and set OK.
 * The chosen operator decides which value edits accept typing.
 */
#include "filtro/TF_FiltroGlobal2.h"

#include "forms/BaseCadastro.h"
#include "sql/ClausulasSQL.h"

#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

namespace brexa::framework {

// The rpad blanks give the columns fixed widths (2, 30, 15, 40 and 40 characters), and where 1 = 0
// returns no row.
const char* const TF_FiltroGlobal2::SqlCriterio = "select  rpad(' ',2) conector, \n"
                                                  "           rpad(' ',30) campo,\n"
                                                  "           rpad(' ',15) operador,\n"
                                                  "           rpad(' ',40) valor1,\n"
                                                  "           rpad(' ',40) valor2\n"
                                                  "    from dual\n"
                                                  "where 1 = 0";

// Each of the update object's three statements is only an SQL comment, so inserting, changing and
// deleting cached rows names no table.
TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent)
    : TF_Global_Form(parent), Upd_Criterio(QStringLiteral("/* inserido para permitir alterar */"),
                                           QStringLiteral("/* inserido para permitir inserir */"),
                                           QStringLiteral("/* inserido para permitir excluir */")) {
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setWindowTitle(tr("Filtro"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    B_OK = BotaoBarra(ToolBar1, "B_OK", tr("&OK"), QString());
    B_Cancela = BotaoBarra(ToolBar1, "B_Cancela", tr("&Cancela"), QString());
    for (QToolButton* b : {B_OK, B_Cancela})
        b->setMinimumSize(67, 25);

    Q_Criterio = new db::Query(QStringLiteral("Data_base"), this);
    Q_Criterio->setObjectName(QStringLiteral("Q_Criterio"));
    Q_Criterio->setSQL(QString::fromUtf8(SqlCriterio));
    Q_Criterio->setCachedUpdates(true);
    Q_Criterio->setUpdateObject(&Upd_Criterio);
    // Every new row gets its defaults through Q_CriterioAfterInsert.
    Q_Criterio->afterInsert = [this](db::DataSet&) { Q_CriterioAfterInsert(); };
    QryTeste = new db::Query(QStringLiteral("Data_Base"), this);
    QryTeste->setObjectName(QStringLiteral("QryTeste"));

    // Titles and the insert and delete buttons.
    auto* panel2 = new QWidget(this);
    panel2->setObjectName(QStringLiteral("Panel2"));
    auto* l2 = new QHBoxLayout(panel2);
    auto* label5 = new QLabel(tr("Critério de Seleção"), panel2);
    label5->setObjectName(QStringLiteral("Label5"));
    l2->addWidget(label5);
    l2->addStretch();
    DBNavigator1 = new QWidget(panel2);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto* ln = new QHBoxLayout(DBNavigator1);
    ln->setContentsMargins(0, 0, 0, 0);
    auto* insere = new QToolButton(DBNavigator1);
    insere->setObjectName(QStringLiteral("DBNavigator1_Insere"));
    insere->setText(QStringLiteral("+"));
    insere->setToolTip(tr("Inserir registro"));
    auto* exclui = new QToolButton(DBNavigator1);
    exclui->setObjectName(QStringLiteral("DBNavigator1_Exclui"));
    exclui->setText(QStringLiteral("-"));
    exclui->setToolTip(tr("Excluir registro"));
    ln->addWidget(insere);
    ln->addWidget(exclui);
    l2->addWidget(DBNavigator1);
    Corpo()->addWidget(panel2);

    // The rows, and the row being edited under the column titles.
    auto* panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto* l1 = new QVBoxLayout(panel1);
    auto* titulos = new QHBoxLayout;
    for (const auto& [nome, texto] : {std::pair{"Label1", tr("Campo")}, std::pair{"Label2", tr("Operador")},
                                      std::pair{"Label3", tr("Valor")}}) {
        auto* l = new QLabel(texto, panel1);
        l->setObjectName(QString::fromLatin1(nome));
        titulos->addWidget(l);
    }
    l1->addLayout(titulos);
    auto* linha = new QHBoxLayout;
    // The combos are editable, so the clerk can type any text, not just the listed connectors,
    // fields and operators.
    DBComboBox3 = new widgets::DBComboBox(Q_Criterio, QStringLiteral("CONECTOR"), panel1);
    DBComboBox3->setObjectName(QStringLiteral("DBComboBox3"));
    DBComboBox3->setEditable(true);
    DBComboBox3->addItems({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox1 = new widgets::DBComboBox(Q_Criterio, QStringLiteral("CAMPO"), panel1);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBComboBox1->setEditable(true);
    DBComboBox2 = new widgets::DBComboBox(Q_Criterio, QStringLiteral("OPERADOR"), panel1);
    DBComboBox2->setObjectName(QStringLiteral("DBComboBox2"));
    DBComboBox2->setEditable(true);
    DBComboBox2->addItems({QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"), QStringLiteral("DIFERENTE"),
                           QStringLiteral("ENTRE"), QStringLiteral("FINALIZADO"), QStringLiteral("IGUAL"),
                           QStringLiteral("INICIADO"), QStringLiteral("MAIOR"), QStringLiteral("MAIOR IGUAL"),
                           QStringLiteral("MENOR"), QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")});
    DBEdit1 = new widgets::DBEdit(Q_Criterio, QStringLiteral("VALOR1"), panel1);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit2 = new widgets::DBEdit(Q_Criterio, QStringLiteral("VALOR2"), panel1);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    for (QWidget* w : {static_cast<QWidget*>(DBComboBox3), static_cast<QWidget*>(DBComboBox1),
                       static_cast<QWidget*>(DBComboBox2)})
        w->setCursor(Qt::PointingHandCursor);
    DBEdit1->setCursor(Qt::IBeamCursor);
    // DBEdit2 starts closed to typing; only the ENTRE operator opens it.
    DBEdit2->setCursor(Qt::ForbiddenCursor);
    linha->addWidget(DBComboBox3, 1);
    linha->addWidget(DBComboBox1, 4);
    linha->addWidget(DBComboBox2, 3);
    linha->addWidget(DBEdit1, 4);
    linha->addWidget(DBEdit2, 4);
    l1->addLayout(linha);
    DBCtrlGrid1 = new widgets::DBGrid(panel1);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    // The grid only shows rows; editing happens in the bound widgets above it, which follow the
    // current record.
    DBCtrlGrid1->setReadOnly(true);
    DBCtrlGrid1->setDataSet(Q_Criterio);
    DBCtrlGrid1->setColumns({{QStringLiteral("CONECTOR"), tr("Conector")},
                             {QStringLiteral("CAMPO"), tr("Campo")},
                             {QStringLiteral("OPERADOR"), tr("Operador")},
                             {QStringLiteral("VALOR1"), tr("Valor")},
                             {QStringLiteral("VALOR2"), tr("Valor final")}});
    // A minimum height of 8 * 29 = 232 pixels.
    DBCtrlGrid1->setMinimumHeight(8 * 29);
    l1->addWidget(DBCtrlGrid1);
    Corpo()->addWidget(panel1);

    connect(B_OK, &QToolButton::clicked, this, [this] { guard([this] { B_OK1Click(); }); });
    connect(B_Cancela, &QToolButton::clicked, this, [this] { guard([this] { B_Cancela1Click(); }); });
    // The + button opens Q_Criterio on first use; the - button does nothing on a closed or empty
    // set.
    connect(insere, &QToolButton::clicked, this, [this] {
        guard([this] {
            if (!Q_Criterio->active()) Q_Criterio->open();
            Q_Criterio->insert();
        });
    });
    connect(exclui, &QToolButton::clicked, this, [this] {
        guard([this] {
            if (Q_Criterio->active() && !Q_Criterio->isEmpty()) Q_Criterio->deleteRecord();
        });
    });
    connect(DBComboBox2, &QComboBox::textActivated, this, [this] { guard([this] { DBComboBox2Change(); }); });
    // Scrolling or a data-set change re-applies the operator's rules, so the value edits always
    // match the row on view.
    connect(Q_Criterio, &db::DataSet::dataEvent, this, [this](db::DataSet::Event e, db::Field*) {
        if (e == db::DataSet::Event::Scrolled || e == db::DataSet::Event::DataSetChanged) acertaValores();
    });
    DBEdit1->installEventFilter(this);
    DBEdit2->installEventFilter(this);
    resize(640, 360);
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() = default;

// DBEdit2 is checked on press, double-click and focus-in, so tabbing into it also applies the
// ENTRE rule; DBEdit1 only on mouse press. The event is always passed on, never consumed.
bool TF_FiltroGlobal2::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if (watched == DBEdit1 && t == QEvent::MouseButtonPress) guard([this] { DBEdit1Click(); });
    if (watched == DBEdit2 &&
        (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick || t == QEvent::FocusIn))
        guard([this] { DBEdit2Click(); });
    return TF_Global_Form::eventFilter(watched, event);
}

// The value edits as the row's operator allows them, as the row comes into view.
void TF_FiltroGlobal2::acertaValores() {
    // The NULO rule for the first value comes from DBEdit1Click, then the ENTRE rule for the
    // second.
    DBEdit1Click();
    const QString op = DBComboBox2->currentText().trimmed().toUpper();
    DBEdit2->setReadOnly(op != QLatin1String("ENTRE"));
    DBEdit2->setCursor(op == QLatin1String("ENTRE") ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

void TF_FiltroGlobal2::Filtro(db::Query& MTable) {
    DBComboBox1->clear();
    for (const db::Field* f : MTable.fieldList())
        DBComboBox1->addItem(f->fieldName());
    // CampoDefault is the first field's name, or empty when the query has no fields; new rows take
    // it when no field is chosen.
    CampoDefault = MTable.fieldCount() > 0 ? MTable.field(0).fieldName() : QString();
    ParametersValues.clear();
    for (int i = 0; i < MTable.paramCount(); ++i)
        ParametersValues << MTable.params().at(i).value();
    // The statement's lines as they stand, before AplicaCriterios rewrites them.
    const QStringList s = MTable.sql().lines();
    // Opened only when closed, so rows from an earlier call to Filtro are still there.
    if (!Q_Criterio->active()) Q_Criterio->open();
    Q_Criterio->first();
    // OK stays false on cancel, on invalid criteria and on a refused test; only a reopened MTable
    // sets it.
    OK = false;
    if (exec() != QDialog::Accepted) return;

    QList<sql::Criterio> criterios;
    // Reads every row, first to last, as text in column order.
    for (Q_Criterio->first(); !Q_Criterio->eof(); Q_Criterio->next()) {
        auto texto = [&](const char* campo) {
            return Q_Criterio->fieldByName(QString::fromLatin1(campo)).asString();
        };
        criterios.append(
            {texto("CONECTOR"), texto("CAMPO"), texto("OPERADOR"), texto("VALOR1"), texto("VALOR2")});
    }
    const sql::CriteriosMontados m = sql::MontaCriterios(criterios, MTable);
    // A bad date clears the saved values, shows the expected format and throws Abort, leaving
    // MTable untouched.
    if (m.situacao == sql::CriteriosMontados::Situacao::DataInvalida) {
        ParametersValues.clear();
        MessageDlg(tr("Data Inválida!") + u'\n' + tr("Formato válido : DD/MM/AAAA"), MsgDlgType::Error,
                   MsgDlgBtn::OK);
        throw Abort();
    }
    // Only a Situacao::Ok result goes on to the server test.
    bool valido = m.situacao == sql::CriteriosMontados::Situacao::Ok;
    const sql::FiltroMontado f = sql::AplicaCriterios(s, m.linhas);
    // The browse query's own parameters by position, then the criteria's values.
    auto passaParametros = [&](db::Query& q) {
        // The i-th saved value goes to q's parameter named like MTable's i-th parameter, when q
        // has one; the loop stops at the shorter of the two counts.
        for (int i = 0; i < MTable.paramCount() && i < ParametersValues.size(); ++i)
            if (db::Param* p = q.findParam(MTable.params().at(i).name())) {
                p->setDataType(MTable.params().at(i).dataType());
                p->setValue(ParametersValues[i]);
            }
        for (const auto& [nome, valor] : m.parametros)
            q.paramByName(nome).setValue(valor);
    };
    if (valido) {
        try {
            // QryTeste runs f.teste, kept apart from f.sql. A DatabaseError only marks the
            // criteria invalid, and QryTeste is closed in both cases.
            QryTeste->close();
            QryTeste->sql().setLines(f.teste);
            passaParametros(*QryTeste);
            QryTeste->open();
        } catch (const db::DatabaseError&) {
            valido = false; // the server refused the criteria
        }
        QryTeste->close();
    }
    // Unlike a bad date, this path throws nothing. The dialog has already closed, and MTable and
    // its statement are left unchanged.
    if (!valido) {
        ParametersValues.clear();
        MessageDlg(tr("Erro no Critério de Seleção!"), MsgDlgType::Error, MsgDlgBtn::OK);
        return;
    }
    // MTable is rewritten only here, after the test passed, and its parameters are set against the
    // new lines.
    MTable.sql().setLines(f.sql);
    passaParametros(MTable);
    ParametersValues.clear();
    MTable.open();
    // Set only once MTable.open() has returned.
    OK = true;
}

void TF_FiltroGlobal2::B_OK1Click() {
    done(QDialog::Accepted);
}

void TF_FiltroGlobal2::B_Cancela1Click() {
    done(QDialog::Rejected);
}

// A new row starts with connector E and operator IGUAL. CAMPO gets CampoDefault only when the
// field combo has no current choice or text.
void TF_FiltroGlobal2::Q_CriterioAfterInsert() {
    Q_Criterio->fieldByName(QStringLiteral("CONECTOR")).setAsString(QStringLiteral("E"));
    Q_Criterio->fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("IGUAL"));
    if (DBComboBox1->currentIndex() < 0 || DBComboBox1->currentText().isEmpty())
        Q_Criterio->fieldByName(QStringLiteral("CAMPO")).setAsString(CampoDefault);
}

void TF_FiltroGlobal2::DBEdit1Click() {
    // NULO compares with no value, so VALOR1 is closed to typing.
    const bool nulo = DBComboBox2->currentText().trimmed().toUpper() == QLatin1String("NULO");
    DBEdit1->setReadOnly(nulo);
    DBEdit1->setCursor(nulo ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TF_FiltroGlobal2::DBEdit2Click() {
    const bool entre = DBComboBox2->currentText().trimmed().toUpper() == QLatin1String("ENTRE");
    DBEdit2->setReadOnly(!entre);
    DBEdit2->setCursor(entre ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

// ENTRE keeps both values. Any other operator clears VALOR2, and NULO clears VALOR1 as well; for
// example, switching from ENTRE to IGUAL drops the final value. A row in Browse state is put into
// edit first so the clearing lands in it, and nothing happens on a closed or empty set.
void TF_FiltroGlobal2::DBComboBox2Change() {
    const QString op = DBComboBox2->currentText().trimmed().toUpper();
    if (op == QLatin1String("ENTRE")) return;
    if (!Q_Criterio->active() || Q_Criterio->isEmpty()) return;
    if (Q_Criterio->state() == db::DataSet::State::Browse) Q_Criterio->edit();
    if (op == QLatin1String("NULO")) Q_Criterio->fieldByName(QStringLiteral("VALOR1")).clear();
    Q_Criterio->fieldByName(QStringLiteral("VALOR2")).clear();
    acertaValores();
}

} // namespace brexa::framework
