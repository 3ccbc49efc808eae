// The payable-title editor's links outside the payables: the invoice title's cost generation, the
// installment generator, the contract and enrolment searches and the apportionment table.
#include "TF_GerarParcelasContasPagar.h"
#include "TF_Titulo_Pagar.h"
#include "TF_Titulo_Pagar_Detalhe.h"

#include "U_BREXA.h"
#include "pesquisa/TF_PesquisaGlobal2.h"

#include "base/Abort.h"
#include "db/database.h"
#include "db/errors.h"
#include "db/format.h"
#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace brexa::payables {

using db::Decimal;

namespace {

// Stores only VALOR for the title's key, so the cost procedure that runs next in the same unit of
// work reads the value the clerk typed rather than the stored one.
const char* const kAtualizaValor =
    "UPDATE /*PRG #4044*/ BREXA_FIN.TITULO_PAGAR SET VALOR = :VALOR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL";
// The date parameter is cast so that it binds as a date even when it is sent as a typed null for a
// title without a due date.
const char* const kGeraCusto =
    "CALL pkg_nota_entrada_custo.gera_custo_titulo_pagar(:SEQUENCIAL_NOTA_ENTRADA, :SEQUENCIAL_TITULO_PAGAR, "
    "CAST(:DATA_VENCIMENTO AS date))";
// Adds the apportionment table's lines to the title's cost lines; SpeedButton5Click runs it in a
// unit of work of its own.
const char* const kIncluiTabela =
    "CALL pkg_tabela_rateio_item.incluir_custo_titulo_pagar(:p_id_tabela_rateio, :p_sequencial_titulo_pagar)";
// The contract typed, with what decides whether it fits the title.
const char* const kContrato =
    "SELECT /*PRG #4044*/ T.TIPO, C.CODIGO_FORNECEDOR FROM BREXA_FIN.CONTRATO C\n"
    "  JOIN BREXA_FIN.TIPO_CONTRATO T ON T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
    " WHERE C.ID_CONTRATO = :ID_CONTRATO";
// Searches every apportionment table, showing its id and description; SpeedButton4Click puts the
// chosen value into Edit2.
const char* const kPesquisaTabela =
    "select /*PRG #4044*/ id_tabela_rateio \"Tabela\", descricao \"Descrição\" from brexa_ger.tabela_rateio";

// A key read from a numeric field, as the literal a search's statement takes (never a clerk's text).
QString literalNumero(const db::Field& f) {
    // A null field, or a value toInt64 rejects, becomes the literal NULL so the statement stays
    // well-formed. Because of SQL null comparison, a search whose filter is "= NULL" then lists no
    // rows.
    qint64 n = 0;
    if (f.isNull() || !f.asDecimal().toInt64(&n)) return QStringLiteral("NULL");
    return QString::number(n);
}

// Runs a statement in the shared F_PesquisaGlobal5 search dialog and returns the value it gives
// back. An empty QVariant means there is no dialog or nothing was chosen, and every caller treats
// null as no choice. The dialog's query is closed before its SQL is replaced.
QVariant pesquisaCinco(const QString& sql, int resultado, int campo) {
    framework::TF_PesquisaGlobal5* d = framework::F_PesquisaGlobal5;
    if (!d) return {};
    d->Query->close();
    d->Query->setSQL(sql);
    return d->Open(sql, resultado, campo, 1, framework::pgWordSearch, QString());
}

} // namespace

// Builds the apportionment-table row inside PanelTabela: a caption, the id edit, the search
// button, the description label taking the spare width, and the apply button. It also creates the
// installment generator and wires the handlers of this file to their buttons and edits.
void TF_Titulo_Pagar_Detalhe::montaParcelas() {
    auto* l = new QHBoxLayout(PanelTabela);
    l->setContentsMargins(0, 0, 0, 0);
    Edit2 = new QLineEdit(PanelTabela);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaximumWidth(80);
    SpeedButton4 = new QToolButton(PanelTabela);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setText(QStringLiteral("..."));
    Label44 = new QLabel(PanelTabela);
    Label44->setObjectName(QStringLiteral("Label44"));
    SpeedButton5 = new QToolButton(PanelTabela);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    SpeedButton5->setText(tr("Aplicar"));
    l->addWidget(new QLabel(tr("Tabela Rateio"), PanelTabela));
    l->addWidget(Edit2);
    l->addWidget(SpeedButton4);
    l->addWidget(Label44, 1);
    l->addWidget(SpeedButton5);
    F_GerarParcelasContasPagar = new TF_GerarParcelasContasPagar(*this, this);

    // Connects a button's click to a member handler; the handler runs inside guard, and the editor
    // is the connection's context.
    const auto botao = [this](QToolButton* b, void (TF_Titulo_Pagar_Detalhe::*h)()) {
        connect(b, &QToolButton::clicked, this, [this, h] { guard([this, h] { (this->*h)(); }); });
    };
    botao(b_parcela, &TF_Titulo_Pagar_Detalhe::b_parcelaClick);
    botao(b_Contrato, &TF_Titulo_Pagar_Detalhe::B_ContratoClick);
    botao(b_Matricula, &TF_Titulo_Pagar_Detalhe::b_MatriculaClick);
    botao(SpeedButton4, &TF_Titulo_Pagar_Detalhe::SpeedButton4Click);
    botao(SpeedButton5, &TF_Titulo_Pagar_Detalhe::SpeedButton5Click);
    connect(Edit2, &QLineEdit::editingFinished, this, [this] { guard([this] { Edit2Exit(); }); });
    // The contract edit searches through b_Contrato and is checked on exit by DBEdit18Exit. The
    // document edit searches through b_Matricula.
    widgets::FieldLink::of(DBEdit_Contrato)->setSearchButton(b_Contrato);
    widgets::FieldLink::of(DBEdit_Contrato)->onExit = [this](QWidget*) { DBEdit18Exit(); };
    widgets::FieldLink::of(DBEdit_Documento)->setSearchButton(b_Matricula);
    widgets::FieldLink::of(RG_Origem)->onExit = [this](QWidget*) { RG_OrigemExit(); };
}

// --- Cost generation ---------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
    if (!MainTable || !MainTable->active()) return;
    // Focus leaves the value's edit before VALOR is read below, so that edit's exit handling
    // happens first.
    if (DBEdit7->hasFocus() && dbMultaPerc->isEnabled()) dbMultaPerc->setFocus();
    db::Query& q = *MainTable;
    db::Field& valor = q.fieldByName(QStringLiteral("VALOR"));
    // In insert, the value always counts as changed. In edit, it counts as changed when the
    // nullness differs or the amounts differ. For example, read 100.00 and typed 120.00 gives
    // true; both null gives false.
    const QVariant lido = valor.oldValue();
    const bool emEdicaoAgora = q.state() == db::DataSet::State::Edit;
    const bool valorMudou = q.state() == db::DataSet::State::Insert ||
                            (emEdicaoAgora && (lido.isNull() != valor.isNull() ||
                                               (!valor.isNull() && db::decimalOf(lido) != valor.asDecimal())));
    // A missing configuration reaches GeracaoCustoDevida as nullopt instead of an invalid date.
    const QVariant inicio = core::LeConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    const db::Field& nota = q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    // The decision comes from whether there is an invoice, whether the cost lines are empty,
    // whether the value changed, the configured start date and the emission date. When no
    // generation is due, the row is left untouched.
    if (!GeracaoCustoDevida(!nota.isNull(), Q_Custo_Titulo_Pagar->isEmpty(), valorMudou,
                            inicio.isNull() ? std::nullopt : std::optional<QDate>(inicio.toDate()),
                            q.fieldByName(QStringLiteral("DATA_EMISSAO")).asDate()))
        return;
    // Looking at a title changes nothing.
    if (!AtivaOuDesativa || NO_Update) return;
    const QVariant chave = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value();
    db::Database& banco = *db::Database::find(QStringLiteral("Data_Base"));
    // Only an edited row has a stored value to overwrite; an inserted title only passes its key to
    // the procedure.
    const bool gravaValor = emEdicaoAgora && valorMudou;
    try {
        // The value and the lines it gives, and nothing else of the clerk's title.
        db::Database::Unit unidade(banco);
        // The new value is written before the procedure runs, inside the same unit, so the
        // procedure sees it.
        if (gravaValor) {
            db::Params p;
            p.add(QStringLiteral("VALOR")).setAsDecimal(valor.asDecimal());
            p.add(QStringLiteral("SEQUENCIAL")).setValue(chave);
            banco.execute(QString::fromUtf8(kAtualizaValor), p);
        }
        db::Params p;
        p.add(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota.value());
        p.add(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(chave);
        const QDate vencimento = q.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDate();
        // Without a valid due date, the parameter is still declared as a date with no value set.
        if (vencimento.isValid())
            p.add(QStringLiteral("DATA_VENCIMENTO")).setAsDate(vencimento);
        else
            p.add(QStringLiteral("DATA_VENCIMENTO")).setDataType(db::FieldType::Date);
        banco.execute(QString::fromUtf8(kGeraCusto), p);
        unidade.finish(true);
    } catch (const db::DatabaseError& e) {
        // The database's detail is shown when it has one, otherwise its message. The Abort that
        // follows stops the caller, so b_parcelaClick neither saves nor opens the generator.
        MessageDlg(tr("A distribuição financeira da nota não foi gerada; o valor e as linhas do título ficam como "
                      "estavam.\n\n%1")
                       .arg(e.detail().isEmpty() ? e.message() : e.detail()),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    }
    // The row's old values become the ones read, except VALOR, which takes its now-stored value.
    // The row goes back into edit, and only the fields the clerk had modified get their typed
    // values again. For example, with VALOR read as 100 and typed as 120, and HISTORICO changed,
    // VALOR ends with old value 120 and current value 120, while HISTORICO stays pending.
    if (gravaValor) {
        // The value now stored is the one read, so the title's save does not take it for another
        // clerk's change; the clerk's other changes stay pending.
        QVariantList lidos, atuais;
        QList<int> mudados;
        for (int i = 0; i < q.fieldCount(); ++i) {
            db::Field& f = q.field(i);
            lidos << (&f == &valor ? f.value() : f.oldValue());
            atuais << f.value();
            if (&f != &valor && f.isModified()) mudados << i;
        }
        q.replaceCurrentRecord(lidos);
        q.edit();
        for (int i : mudados)
            q.field(i).setValue(atuais[i]);
    }
    // Reopened on the title's key so that the generated lines show.
    Q_Custo_Titulo_Pagar->close();
    Q_Custo_Titulo_Pagar->paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(chave);
    Q_Custo_Titulo_Pagar->open();
}

// --- Installments --------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::b_parcelaClick() {
    db::Query& q = *MainTable;
    // An empty value edit stops everything before any saving or cost generation.
    if (DBEdit7->text().trimmed().isEmpty()) {
        MessageDlg(tr("Valor deve ser digitado !"), MsgDlgType::Error, MsgDlgBtn::OK);
        DBEdit4->setFocus();
        return;
    }
    // A title that is only being viewed, or a clerk without the insert right, gets no
    // installments.
    if (!AtivaOuDesativa || NO_Insert) {
        MessageDlg(TextosParcelas::tr("Este título só pode ser consultado: nenhuma parcela foi gerada."),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        return;
    }
    // Any Abort from the cost generation ends the click here.
    GeraCustoTituloPagar();
    // Only a title without a settlement date that is being edited is saved first. In refund mode,
    // Gravar saves within the caller's unit of work; otherwise Grava is used.
    if (q.fieldByName(QStringLiteral("DATA_BAIXA")).isNull() && emEdicao()) {
        if (m_nav.utiliza_devolucao == 1)
            Gravar(q);
        else
            Grava();
    }
    TF_GerarParcelasContasPagar& g = *F_GerarParcelasContasPagar;
    const Decimal valor = q.fieldByName(QStringLiteral("VALOR")).asDecimal();
    // The generator's base date is the original due date; an invalid date leaves its edit blank.
    const QDate base = q.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).asDate();
    g.Label7->setText(ValorParcelaTexto(valor));
    g.cxDateEdit1->setText(base.isValid() ? base.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    // With a contract, QuantidadeContrato derives the installment count from the contract value
    // rounded to 2 places and the installment value. When it yields no count, the generator never
    // opens.
    const bool contrato = m_nav.v_CadastroContrato;
    if (contrato) {
        const Decimal valorContrato = m_nav.v_ValorContrato.rounded(2);
        const auto n = QuantidadeContrato(valorContrato, valor);
        if (!n) {
            MessageDlg(tr("O valor do contrato (%1) não é um múltiplo do valor da parcela (%2): não é possível "
                          "calcular a quantidade de parcelas.")
                           .arg(ValorParcelaTexto(valorContrato), ValorParcelaTexto(valor)),
                       MsgDlgType::Error, MsgDlgBtn::OK);
            return;
        }
        g.Edit1->setText(QString::number(*n));
    } else {
        g.Edit1->setText(QStringLiteral("1"));
    }
    // The three contract labels are shown only for a contract.
    for (QWidget* w : {static_cast<QWidget*>(g.Label5), static_cast<QWidget*>(g.Label8), static_cast<QWidget*>(g.Label6)})
        w->setVisible(contrato);
    // Mode 0 is used with a contract and 2 without.
    g.setModo(contrato ? 0 : 2);
    // The base date is written again after setModo, so the generator opens on the original due
    // date whatever setModo did to that edit.
    g.cxDateEdit1->setText(base.isValid() ? base.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    g.exec();
    // After a contract's generation, the editor closes through B_Sair instead of reloading the
    // row.
    if (contrato) {
        B_Sair->click();
        return;
    }
    // A nonzero v_new_sequencial from the generator selects the new title; otherwise the current
    // title's key is kept.
    const QVariant chave = g.v_new_sequencial != 0 ? QVariant(g.v_new_sequencial)
                                                   : q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value();
    // Pending changes are cancelled before the query is closed and reopened with the browser's
    // main SQL, when it has one. It is reopened on a single key, with EMPRESA 0.0, the trimmed
    // database user, and S for each of ABERTO, LIQUIDADO and VENCIDO.
    if (q.state() != db::DataSet::State::Browse) q.cancel();
    q.close();
    if (!m_nav.GetSQLPrincipal().isEmpty()) q.setSQL(m_nav.GetSQLPrincipal());
    q.paramByName(QStringLiteral("EMPRESA")).setValue(0.0);
    q.paramByName(QStringLiteral("USUARIO")).setValue(core::UsuarioBanco().trimmed());
    q.paramByName(QStringLiteral("CHAVE")).setValue(chave);
    for (const char* s : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.paramByName(QString::fromLatin1(s)).setValue(QStringLiteral("S"));
    q.open();
    // Only a found row is put back into edit.
    if (!q.eof()) q.edit();
    Q_Custo_Titulo_Pagar->close();
    Q_Custo_Titulo_Pagar->paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(chave);
    Q_Custo_Titulo_Pagar->open();
    PageControl1->setCurrentWidget(TabSheet1);
    if (DBDateEdit2->isEnabled()) DBDateEdit2->setFocus();
    // This marks that installments were generated from this editor.
    gerou_parcela = 1;
}

// --- Contract and enrolment -------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::B_ContratoClick() {
    DBEdit_Contrato->setFocus();
    // The search lists contracts of type FO, DP or CG whose supplier is the title's supplier or is
    // empty. A title without a supplier lists none, because the filter becomes "= NULL".
    const QString fornecedor = literalNumero(MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")));
    const QString sql =
        QStringLiteral("select /*PRG #4044*/ C.codigo_empresa \"Empresa\", C.id_contrato \"Contrato\", "
                       "F.razao_social \"Fornecedor\", C.data \"Emissão\", C.data_vencimento \"Vencimento\", "
                       "C.valor \"Valor\" from brexa_fin.contrato C "
                       "join brexa_fin.tipo_contrato T on T.id_tipo_contrato = C.id_tipo_contrato "
                       "left join brexa_mat.fornecedor F on F.codigo_fornecedor = "
                       "coalesce(C.codigo_fornecedor, T.codigo_fornecedor_tit) "
                       "where T.tipo in ('FO', 'DP', 'CG') and coalesce(C.codigo_fornecedor, %1) = %1 "
                       "order by C.id_contrato")
            .arg(fornecedor);
    const QVariant v = pesquisaCinco(sql, 2, 1);
    // The choice is written only when there is one, the row is being edited, the clerk may update,
    // and the contract edit is enabled and writable.
    if (v.isNull() || !emEdicao() || !AtivaOuDesativa || NO_Update || !DBEdit_Contrato->isEnabled() ||
        DBEdit_Contrato->isReadOnly())
        return;
    MainTable->fieldByName(QStringLiteral("ID_CONTRATO")).setValue(v);
}

void TF_Titulo_Pagar_Detalhe::DBEdit18Exit() {
    // Only titles whose ORIGEM is T are checked, and an empty contract edit is accepted.
    if (!MainTable || MainTable->fieldByName(QStringLiteral("ORIGEM")).asString() != u"T") return;
    const QString texto = DBEdit_Contrato->text().trimmed();
    if (texto.isEmpty()) return;
    const db::Field& fornecedor = MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"));
    // The check fails when the text is not an integer, the contract does not exist, or the title's
    // supplier does not fit in qint64. ContratoServe then decides from the contract type, the
    // contract's nullable supplier and the title's supplier.
    bool serve = false;
    if (const auto id = InteiroDoTexto(texto)) {
        db::Query c(QStringLiteral("Data_Base"));
        c.setSQL(QString::fromUtf8(kContrato));
        c.paramByName(QStringLiteral("ID_CONTRATO")).setAsInteger(*id);
        c.open();
        qint64 f = 0;
        if (!c.eof() && fornecedor.asDecimal().toInt64(&f))
            serve = ContratoServe(c.field(0).asString(),
                                  c.field(1).isNull() ? std::nullopt : std::optional<qint64>(c.field(1).asInteger()), f);
    }
    // The Abort keeps the clerk on the contract edit.
    if (!serve) {
        MessageDlg(tr("Este contrato não pertence a este fornecedor !"), MsgDlgType::Warning, MsgDlgBtn::OK);
        DBEdit_Contrato->setFocus();
        throw Abort();
    }
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemExit() {
    if (!MainTable) return;
    // The chosen item maps to T through ValorOrigem for the academic mode. Without an exchange
    // contract, focus goes to the contract edit.
    if (ValorOrigem(m_academico, RG_Origem->itemIndex()) == u"T" &&
        MainTable->fieldByName(QStringLiteral("CONTRATO_CAMBIO")).asInteger() == 0 && DBEdit_Contrato->isEnabled())
        DBEdit_Contrato->setFocus();
}

void TF_Titulo_Pagar_Detalhe::b_MatriculaClick() {
    DBEdit_Documento->setFocus();
    // Enrolments are listed for the title's company only; a null company lists none.
    const QString empresa = literalNumero(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")));
    const QString sql = QStringLiteral("select /*PRG #4044*/ M.Id_Matricula \"Matricula\", M.ano \"Ano\", "
                                       "M.id_pessoa_matriculada \"Código\", P.Nome \"Aluno\", M.Situacao \"Situação\" "
                                       "from brexa_acad.matricula M "
                                       "join brexa_acad.pessoa P on P.id_pessoa = M.id_pessoa_matriculada "
                                       "join brexa_acad.serie S on S.Id_Serie = M.Id_Serie "
                                       "join brexa_acad.curso C on C.id_curso = S.Id_Curso "
                                       "where C.Codigo_Empresa = %1 order by P.nome, M.ano")
                            .arg(empresa);
    const QVariant v = pesquisaCinco(sql, 1, 1);
    if (v.isNull() || !emEdicao() || !AtivaOuDesativa || NO_Update || !DBEdit_Documento->isEnabled() ||
        DBEdit_Documento->isReadOnly())
        return;
    // The chosen enrolment is stored as text in DOCUMENTO.
    MainTable->fieldByName(QStringLiteral("DOCUMENTO")).setAsString(v.toString());
}

// --- Apportionment table --------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::SpeedButton4Click() {
    Edit2->setFocus();
    const QVariant v = pesquisaCinco(QString::fromUtf8(kPesquisaTabela), 1, 2);
    // With no choice made, Edit2 keeps its text.
    if (v.isNull()) return;
    Edit2->setText(v.toString());
    Edit2Exit();
}

void TF_Titulo_Pagar_Detalhe::Edit2Exit() {
    const auto id = InteiroDoTexto(Edit2->text());
    // Only integer text is looked up; anything else clears the description.
    Label44->setText(id ? core::BuscaCampo(QStringLiteral("BREXA_GER.TABELA_RATEIO"), QStringLiteral("DESCRICAO"),
                                           QStringLiteral("ID_TABELA_RATEIO"), {}, QString::number(*id))
                              .toString()
                        : QString());
}

void TF_Titulo_Pagar_Detalhe::SpeedButton5Click() {
    // Looking at a title changes nothing.
    if (!AtivaOuDesativa || NO_Update) return;
    db::Query& q = *MainTable;
    const db::Field& valor = q.fieldByName(QStringLiteral("VALOR"));
    // Unlike GeraCustoTituloPagar, this compares the decimals without a nullness check.
    const bool valorMudou = q.state() == db::DataSet::State::Edit && db::decimalOf(valor.oldValue()) != valor.asDecimal();
    // The title is saved before the table's lines are added. An inserted title, a changed value,
    // or any edited title without a settlement date triggers the save, through Gravar in refund
    // mode and Grava otherwise.
    if (q.state() == db::DataSet::State::Insert || valorMudou ||
        (q.state() == db::DataSet::State::Edit && q.fieldByName(QStringLiteral("DATA_BAIXA")).isNull())) {
        if (m_nav.utiliza_devolucao == 1)
            Gravar(q);
        else
            Grava();
    }
    const QString texto = Edit2->text().trimmed();
    // An empty id ends the click after the save, adding nothing.
    if (texto.isEmpty()) return;
    const auto id = InteiroDoTexto(texto);
    if (!id) {
        MessageDlg(tr("A tabela de rateio \"%1\" não é um número: nenhuma linha foi incluída.").arg(texto),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        Edit2->setFocus();
        throw Abort();
    }
    // The confirmation names the table by the description shown in Label44; any answer other than
    // Yes adds nothing.
    if (MessageDlg(tr("Deseja incluir a Distribuição Financeira com base na Tabela ") + Label44->text() +
                       QStringLiteral("?"),
                   MsgDlgType::Confirmation, MsgDlgBtn::Yes | MsgDlgBtn::No) != MsgDlgBtn::Yes)
        return;
    const QVariant chave = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value();
    db::Database& banco = *db::Database::find(QStringLiteral("Data_Base"));
    try {
        // Its own unit of work: only the table's lines, never what the clerk left pending.
        db::Database::Unit unidade(banco);
        db::Params p;
        p.add(QStringLiteral("p_id_tabela_rateio")).setAsInteger(*id);
        p.add(QStringLiteral("p_sequencial_titulo_pagar")).setValue(chave);
        banco.execute(QString::fromUtf8(kIncluiTabela), p);
        unidade.finish(true);
    } catch (const db::DatabaseError& e) {
        MessageDlg(tr("A Distribuição Financeira da Tabela %1 não foi incluída; nenhuma linha foi gravada.\n\n%2")
                       .arg(*id)
                       .arg(e.detail().isEmpty() ? e.message() : e.detail()),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    }
    // Reopened on the title's key so that the added lines show.
    Q_Custo_Titulo_Pagar->close();
    Q_Custo_Titulo_Pagar->paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(chave);
    Q_Custo_Titulo_Pagar->open();
}

// The invoice title's cost generation for the roads that reach the editor through the hooks.
const bool g_custoRegistrado = [] {
    // Installed during static initialization, before any editor exists. Code that calls the hook
    // with an editor runs that editor's GeraCustoTituloPagar.
    ganchosTituloPagar().geraCustoTituloPagar = [](TF_Titulo_Pagar_Detalhe& e) { e.GeraCustoTituloPagar(); };
    return true;
}();

} // namespace brexa::payables
