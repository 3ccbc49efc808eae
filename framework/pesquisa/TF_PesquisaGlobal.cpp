/*
 * Runs the old search dialog, whose whole statement the caller writes into Query beforehand. Each
 * show clears the word, shows or hides the panel according to WordSearch, and reopens the query.
 * Each search turns the typed word into a pattern with % by the chosen mode and binds it to
 * :WordSearch before reopening. Open blocks in exec; on OK with rows it returns column ResultField
 * of the current row and keeps every column for GetResults. The grid-title ordering shared with
 * other screens' grids lives here too.
 */
#include "pesquisa/TF_PesquisaGlobal.h"

#include "forms/BaseCadastro.h"
#include "sql/ClausulasSQL.h"

#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbgrid.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

namespace brexa::framework {

// The QPointer becomes null when the dialog is deleted, so callers can test it before use.
QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;

void OrdenaConsultaPelaColuna(widgets::DBGrid* grade, int coluna) {
    db::Query* consulta = ConsultaDaGrade(grade);
    const QString campo = ColunaServidor(grade, coluna);
    if (!consulta || campo.isEmpty()) return;
    CursorEspera espera;
    // The old text is kept so a failed reorder can be undone: on a database error the message
    // shows, the statement goes back and is reopened, and Abort propagates to the caller.
    const QString anterior = consulta->sql().text();
    try {
        // The parameters keep their values: the statement keeps their names.
        consulta->setSQL(sql::OrdenaTexto(anterior, campo, true));
        consulta->open();
    } catch (const db::DatabaseError&) {
        MessageDlg(TF_PesquisaGlobal::tr("Erro no filtro!"), MsgDlgType::Error, MsgDlgBtn::OK);
        consulta->setSQL(anterior);
        consulta->open();
        throw Abort();
    }
}

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : TF_PesquisaBase(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    auto* painel = static_cast<QHBoxLayout*>(Panel1->layout());
    B_Pesquisa = new QToolButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setText(tr("&Pesquisar"));
    Label1 = new QLabel(tr("Modo de Pesquisa:"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Word_Search->setText(QStringLiteral("%"));
    RadioButton1 = new QRadioButton(tr("Conteúdo"), Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setToolTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(tr("Iniciado por"), Panel1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setToolTip(tr("Considera o início do campo para executar a pesquisa"));
    RadioButton3 = new QRadioButton(tr("Finalizado por"), Panel1);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton3->setToolTip(tr("Considera o final do campo para executar a pesquisa"));
    painel->insertWidget(0, B_Pesquisa);
    painel->addWidget(Label1);
    painel->addWidget(RadioButton1);
    painel->addWidget(RadioButton2);
    painel->addWidget(RadioButton3);
    Pesquisar2 = itemLocalizar("Pesquisar2", tr("&Localizar"));
    defineBotaoPesquisa(B_Pesquisa);
}

void TF_PesquisaGlobal::poePalavra() {
    // Example: the word " abc " gives "%ABC%" with Conteúdo, "ABC%" with Iniciado por and "%ABC"
    // with Finalizado por; an empty word with Conteúdo gives "%%".
    QString texto = Word_Search->text().toUpper().trimmed();
    if (RadioButton1->isChecked())
        texto = u'%' + texto + u'%';
    else if (RadioButton2->isChecked())
        texto += u'%';
    else
        texto.prepend(u'%');
    // The statement must declare :WordSearch whenever the panel is on. This runs only from
    // FormShow with the panel on, or from Pesquisa, which the disabled Pesquisar1 blocks when the
    // panel is off.
    Query->paramByName(QStringLiteral("WordSearch")).setValue(texto);
}

QVariant TF_PesquisaGlobal::Open() {
    QVariant resultado;
    const int r = exec();
    // The value read is whichever row is current in the grid when the dialog closes. A cancel, or
    // an empty or closed query, gives a null result and leaves Results as the previous Open set
    // it.
    if (r == QDialog::Accepted && Query->active() && !Query->isEmpty()) {
        // ResultField is 1-based: 1 is the first column, while 0 or a number above fieldCount
        // throws before anything is read.
        if (ResultField < 1 || ResultField > Query->fieldCount())
            throw db::DatabaseError(tr("Coluna de resultado inexistente na pesquisa: %1").arg(ResultField));
        resultado = Query->field(ResultField - 1).value();
        Results.clear();
        for (int i = 0; i < Query->fieldCount(); ++i)
            Results << Query->field(i).value();
    }
    // The query is closed once the value is read, so the grid holds no rows between uses.
    Query->close();
    return resultado;
}

QVariant TF_PesquisaGlobal::GetResults(int index) const {
    // With three columns, GetResults(3) is the third column, while GetResults(0) and GetResults(4)
    // are null.
    return index >= 1 && index <= Results.size() ? Results[index - 1] : QVariant();
}

void TF_PesquisaGlobal::FormShow() {
    Pesquisar1->setEnabled(WordSearch);
    // The word is cleared on every show, so the first bind with Conteúdo is "%%".
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus();
        poePalavra();
    }
    // Closing first makes the statement run again with the new parameter even if the query was
    // left open.
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::showEvent(QShowEvent* event) {
    TF_PesquisaBase::showEvent(event);
    guard([this] { FormShow(); });
}

void TF_PesquisaGlobal::Pesquisa() {
    poePalavra();
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::OrdenaTitulo(int coluna) {
    OrdenaConsultaPelaColuna(DBGrid1, coluna);
}

} // namespace brexa::framework
