/*
 * Implements TF_FiltroGlobal's dialog and the comma-text helpers used to keep its ordering.
 * Filtro() copies the browse query's parameters and fields into the dialog. Then it either applies
 * the current criterion at once (hidden) or shows the dialog modal. Operator buttons append
 * fragments to MemoWhere through acrescenta; the field name goes through sql::Identificador and
 * the typed value through FormataValor. B_OKClick builds the condition and ORDER BY from MemoWhere
 * and ListFieldOrderSelect and test-opens the statement on Query1 with the copied parameters. Only
 * after that succeeds does it accept, leaving the statement in ResultCommand. MTable is set only
 * by Filtro, so field lookups find nothing before Filtro runs.
 */
#include "filtro/TF_FiltroGlobal.h"

#include "forms/BaseCadastro.h"
#include "sql/ClausulasSQL.h"
#include "sql/SomenteLeitura.h"

#include "db/format.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <stdexcept>

namespace brexa::framework {

namespace {

// Every operator and list button shares this shape: named for lookup, with a 60-pixel minimum
// width so short labels like "=" stay clickable.
QToolButton* botaoOperador(QWidget* pai, const char* nome, const QString& texto, const QString& dica) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolTip(dica);
    b->setMinimumWidth(60);
    return b;
}

// Stacks a caption above the widget with no margins, so captioned lists line up with their
// neighbours in the grid.
QWidget* comTitulo(const QString& titulo, QWidget* w, QWidget* pai) {
    auto* caixa = new QWidget(pai);
    auto* l = new QVBoxLayout(caixa);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(titulo, caixa));
    l->addWidget(w);
    return caixa;
}

} // namespace

// Quotes an item when it is empty or holds any character at or below a space, a double quote or a
// comma, doubling inner quotes. For example, {NOME desc, CODIGO} becomes "NOME desc",CODIGO, and
// {a"b} becomes "a""b".
QString TextoVirgulas(const QStringList& itens) {
    QStringList out;
    for (const QString& i : itens) {
        // An empty item is quoted as "" so it stays explicit; an unquoted trailing empty item
        // would vanish when read back.
        bool citar = i.isEmpty();
        for (const QChar c : i)
            citar = citar || c <= u' ' || c == u'"' || c == u',';
        if (citar) {
            QString v = i;
            v.replace(u'"', QStringLiteral("\"\""));
            out << u'"' + v + u'"';
        } else {
            out << i;
        }
    }
    return out.join(u',');
}

// The inverse of TextoVirgulas. For example, "NOME desc", CODIGO yields NOME desc and CODIGO. An
// unquoted item ends at a blank or a comma, so a b yields two items.
QStringList ItensVirgulas(const QString& texto) {
    QStringList out;
    const qsizetype n = texto.size();
    qsizetype i = 0;
    auto pulaBrancos = [&] {
        // Any character at or below U+0020, control characters included, counts as blank.
        while (i < n && texto[i] <= u' ')
            ++i;
    };
    pulaBrancos();
    while (i < n) {
        QString item;
        if (texto[i] == u'"') {
            ++i;
            while (i < n) {
                if (texto[i] == u'"') {
                    // Inside quotes, a doubled quote stands for one quote, so "a""b" yields a"b.
                    if (i + 1 < n && texto[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    // The closing quote ends the item. Text right after it starts a new item even
                    // without a comma, so "a"b yields a and b; an unclosed quote takes the rest of
                    // the text.
                    ++i;
                    break;
                }
                item += texto[i++];
            }
        } else {
            while (i < n && texto[i] > u' ' && texto[i] != u',')
                item += texto[i++];
        }
        out << item;
        pulaBrancos();
        // Only one comma is eaten per item, so a,,b yields a, an empty item, and b.
        if (i < n && texto[i] == u',') {
            ++i;
            pulaBrancos();
        }
    }
    return out;
}

// Builds two tabs, the criterion and the ordering, and wires every button through guard().
TF_FiltroGlobal::TF_FiltroGlobal(QWidget* parent) : TF_Global_Form(parent) {
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    setWindowTitle(tr("Filtro"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    B_OK = BotaoBarra(ToolBar1, "B_OK", tr("&OK"), QString());
    B_Cancela = BotaoBarra(ToolBar1, "B_Cancela", tr("&Cancela"), QString());

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    Corpo()->addWidget(PageControl1);

    // Selection criterion.
    auto* criterio = new QWidget;
    criterio->setObjectName(QStringLiteral("TabSheet1"));
    auto* gc = new QGridLayout(criterio);
    ListFieldWhere = new QListWidget(criterio);
    ListFieldWhere->setObjectName(QStringLiteral("ListFieldWhere"));
    MemoWhere = new QPlainTextEdit(criterio);
    MemoWhere->setObjectName(QStringLiteral("MemoWhere"));
    // The field list spans two grid rows so the criterion memo and its Limpar/Restaurar row sit
    // beside it.
    gc->addWidget(comTitulo(tr("Campos disponíveis"), ListFieldWhere, criterio), 0, 0, 2, 1);
    gc->addWidget(comTitulo(tr("Critério"), MemoWhere, criterio), 0, 1);
    auto* memoBotoes = new QHBoxLayout;
    SpeedButton1 = botaoOperador(criterio, "SpeedButton1", tr("&Limpar"), QString());
    SpeedButton2 = botaoOperador(criterio, "SpeedButton2", tr("&Restaurar"), QString());
    memoBotoes->addWidget(SpeedButton1);
    memoBotoes->addWidget(SpeedButton2);
    memoBotoes->addStretch();
    gc->addLayout(memoBotoes, 1, 1);
    auto* operadores = new QGroupBox(tr("Operadores"), criterio);
    operadores->setObjectName(QStringLiteral("GroupBox1"));
    auto* go = new QGridLayout(operadores);
    SpeedButton3 = botaoOperador(operadores, "SpeedButton3", QStringLiteral("="), tr("Igual"));
    SpeedButton6 = botaoOperador(operadores, "SpeedButton6", QStringLiteral("<>"), tr("Diferente"));
    SpeedButton14 = botaoOperador(operadores, "SpeedButton14", QStringLiteral("<"), tr("Menor"));
    SpeedButton16 = botaoOperador(operadores, "SpeedButton16", QStringLiteral(">"), tr("Maior"));
    SpeedButton13 = botaoOperador(operadores, "SpeedButton13", QStringLiteral("<="), tr("Menor ou Igual"));
    SpeedButton15 = botaoOperador(operadores, "SpeedButton15", QStringLiteral(">="), tr("Maior ou Igual"));
    SpeedButton9 = botaoOperador(operadores, "SpeedButton9", tr("E"), QString());
    SpeedButton8 = botaoOperador(operadores, "SpeedButton8", tr("OU"), QString());
    SpeedButton4 = botaoOperador(operadores, "SpeedButton4", QStringLiteral("("), tr("Abre Parênteses"));
    SpeedButton5 = botaoOperador(operadores, "SpeedButton5", QStringLiteral(")"), tr("Fecha Parênteses"));
    SpeedButton7 = botaoOperador(operadores, "SpeedButton7", tr("Iniciado por"), QString());
    SpeedButton11 = botaoOperador(operadores, "SpeedButton11", tr("Contendo"), QString());
    SpeedButton10 = botaoOperador(operadores, "SpeedButton10", tr("Finalizado por"), QString());
    SpeedButton12 = botaoOperador(operadores, "SpeedButton12", tr("Período"), QString());
    const QList<QToolButton*> ordem{SpeedButton3,  SpeedButton6,  SpeedButton14, SpeedButton16, SpeedButton13,
                                    SpeedButton15, SpeedButton9,  SpeedButton8,  SpeedButton4,  SpeedButton5,
                                    SpeedButton7,  SpeedButton11, SpeedButton10, SpeedButton12};
    // Four buttons per row in the order of ordem, so the 14 buttons fill rows 0 to 3 and the last
    // row holds two.
    for (int i = 0; i < ordem.size(); ++i)
        go->addWidget(ordem[i], i / 4, i % 4);
    gc->addWidget(operadores, 2, 0, 1, 2);
    PageControl1->addTab(criterio, tr("Critério de Seleção"));

    // Ordering.
    auto* classificacao = new QWidget;
    classificacao->setObjectName(QStringLiteral("TabSheet2"));
    auto* gl = new QGridLayout(classificacao);
    ListFieldOrder = new QListWidget(classificacao);
    ListFieldOrder->setObjectName(QStringLiteral("ListFieldOrder"));
    ListFieldOrderSelect = new QListWidget(classificacao);
    ListFieldOrderSelect->setObjectName(QStringLiteral("ListFieldOrderSelect"));
    B_adiciona = botaoOperador(classificacao, "B_adiciona", tr("&Adiciona >>"), QString());
    B_Remove = botaoOperador(classificacao, "B_Remove", tr("<< &Remove"), QString());
    ckDesc = new QCheckBox(tr("Decrescente"), classificacao);
    ckDesc->setObjectName(QStringLiteral("ckDesc"));
    auto* meio = new QVBoxLayout;
    meio->addStretch();
    meio->addWidget(B_adiciona);
    meio->addWidget(B_Remove);
    meio->addWidget(ckDesc);
    meio->addStretch();
    gl->addWidget(comTitulo(tr("Campos disponíveis"), ListFieldOrder, classificacao), 0, 0);
    gl->addLayout(meio, 0, 1);
    gl->addWidget(comTitulo(tr("Classificar por"), ListFieldOrderSelect, classificacao), 0, 2);
    PageControl1->addTab(classificacao, tr("Classificação"));

    // Query1 only test-opens the statement built in B_OKClick; it is closed again straight away.
    Query1 = new db::Query(QStringLiteral("Data_Base"), this);
    Query1->setObjectName(QStringLiteral("Query1"));

    // Each click runs inside guard(), so whatever a handler throws (Abort from FormataValor or
    // B_OKClick, std::runtime_error from ExpressaoLike) reaches guard and not the Qt slot.
    auto liga = [this](QToolButton* b, std::function<void()> f) {
        connect(b, &QToolButton::clicked, this, [f] { guard(f); });
    };
    liga(B_OK, [this] { B_OKClick(); });
    liga(B_Cancela, [this] { B_CancelaClick(); });
    liga(SpeedButton1, [this] { MemoWhere->clear(); });
    // Restaurar puts back StrWhere, the criterion as it stood when Filtro opened the dialog.
    liga(SpeedButton2, [this] { MemoWhere->setPlainText(StrWhere); });
    liga(SpeedButton3, [this] { acrescenta(Expressao(tr("Valor igual a"), QStringLiteral("="))); });
    liga(SpeedButton6, [this] { acrescenta(Expressao(tr("Diferente de"), QStringLiteral("<>"))); });
    liga(SpeedButton14, [this] { acrescenta(Expressao(tr("Menor que"), QStringLiteral("<"))); });
    liga(SpeedButton16, [this] { acrescenta(Expressao(tr("Maior que"), QStringLiteral(">"))); });
    liga(SpeedButton13, [this] { acrescenta(Expressao(tr("Menor ou igual a"), QStringLiteral("<="))); });
    liga(SpeedButton15, [this] { acrescenta(Expressao(tr("Maior ou igual a"), QStringLiteral(">="))); });
    liga(SpeedButton9, [this] { acrescenta(QStringLiteral(" AND ")); });
    liga(SpeedButton8, [this] { acrescenta(QStringLiteral(" OR ")); });
    liga(SpeedButton4, [this] { acrescenta(QStringLiteral(" ( ")); });
    liga(SpeedButton5, [this] { acrescenta(QStringLiteral(" ) ")); });
    // 1, 2 and 3 pick the starts-with, contains and ends-with patterns of ExpressaoLike.
    liga(SpeedButton7, [this] { acrescenta(ExpressaoLike(1)); });
    liga(SpeedButton11, [this] { acrescenta(ExpressaoLike(2)); });
    liga(SpeedButton10, [this] { acrescenta(ExpressaoLike(3)); });
    liga(SpeedButton12, [this] { SpeedButton12Click(); });
    // Moves the current field to the chosen list, with " desc" added when Decrescente is checked.
    // It also takes the field off the available list so it cannot be chosen twice; with nothing
    // current it does nothing.
    auto adiciona = [this] {
        QListWidgetItem* i = ListFieldOrder->currentItem();
        if (!i) return;
        ListFieldOrderSelect->addItem(i->text() +
                                      (ckDesc->isChecked() ? QStringLiteral(" desc") : QString()));
        delete ListFieldOrder->takeItem(ListFieldOrder->row(i));
    };
    auto remove = [this] {
        QListWidgetItem* i = ListFieldOrderSelect->currentItem();
        if (!i) return;
        QString nome = i->text();
        // Drops a trailing " desc" of any case (5 characters) before returning the name, so "NOME
        // desc" goes back as NOME.
        if (nome.endsWith(QLatin1String(" desc"), Qt::CaseInsensitive)) nome.chop(5);
        ListFieldOrder->addItem(nome);
        delete ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(i));
    };
    liga(B_adiciona, adiciona);
    liga(B_Remove, remove);
    // A double-click does what the buttons do, using copies of the same two lambdas.
    connect(ListFieldOrder, &QListWidget::itemDoubleClicked, this, [adiciona] { guard(adiciona); });
    connect(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this, [remove] { guard(remove); });
    resize(560, 420);
}

TF_FiltroGlobal::~TF_FiltroGlobal() = default;

// Joins the chosen list as comma text, for example "NOME desc",CODIGO.
QString TF_FiltroGlobal::ordemEscolhida() const {
    QStringList itens;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i)
        itens << ListFieldOrderSelect->item(i)->text();
    return TextoVirgulas(itens);
}

void TF_FiltroGlobal::setOrdemEscolhida(const QString& commaText) {
    ListFieldOrderSelect->clear();
    // Empty items are skipped, so a "" in the comma text never becomes a blank row.
    for (const QString& i : ItensVirgulas(commaText))
        if (!i.isEmpty()) ListFieldOrderSelect->addItem(i);
}

// Value, name and type of each parameter are copied so B_OKClick can set them again on Query1,
// whose statement is different.
QString TF_FiltroGlobal::Filtro(db::Query& MainTable, bool Oculto) {
    MTable = &MainTable;
    ParametersValues.clear();
    for (int i = 0; i < MainTable.paramCount(); ++i) {
        const db::Param& p = MainTable.params().at(i);
        ParametersValues.append({p.value(), p.name(), p.dataType()});
    }
    ParametersCount = int(ParametersValues.size());
    ListFieldWhere->clear();
    ListFieldOrder->clear();
    // ListFieldOrderSelect is not cleared here. Fields already in it, plain or with " desc" in any
    // case, are kept off the available list so an ordering set through setOrdemEscolhida is not
    // offered twice.
    QStringList escolhidos;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i)
        escolhidos << ListFieldOrderSelect->item(i)->text();
    for (const db::Field* f : MainTable.fieldList()) {
        ListFieldWhere->addItem(f->fieldName());
        const bool escolhido =
            escolhidos.contains(f->fieldName(), Qt::CaseInsensitive) ||
            escolhidos.contains(f->fieldName() + QStringLiteral(" desc"), Qt::CaseInsensitive);
        if (!escolhido) ListFieldOrder->addItem(f->fieldName());
    }
    // StrWhere snapshots the criterion before the clerk edits it; Restaurar returns to this text.
    StrWhere = MemoWhere->toPlainText();
    // Hidden, the current criterion and ordering are applied without showing anything. A failing
    // test throws out of Filtro through B_OKClick.
    if (Oculto) {
        B_OKClick();
        return ResultCommand;
    }
    // A rejected dialog returns MainTable's statement text unchanged.
    return exec() == QDialog::Accepted ? ResultCommand : MainTable.sql().text();
}

void TF_FiltroGlobal::B_OKClick() {
    const QString condicao = sql::CondicaoFiltro(MemoWhere->toPlainText(), CONDICAO_EXTRA);
    // The chosen fields by the names the server gave them; an item naming no field is left out.
    QList<sql::ItemOrdem> itens;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i) {
        // Each item is trimmed, its " desc" noted and removed, and enclosing double quotes
        // dropped. For example, "Nome" desc gives the name Nome with desc true.
        QString nome = ListFieldOrderSelect->item(i)->text().trimmed();
        const bool desc = nome.endsWith(QLatin1String(" desc"), Qt::CaseInsensitive);
        if (desc) nome = nome.chopped(5).trimmed();
        // The size check keeps a lone " from being cut down to nothing.
        if (nome.size() > 1 && nome.startsWith(u'"') && nome.endsWith(u'"'))
            nome = nome.mid(1, nome.size() - 2);
        const db::Field* f = MTable ? MTable->findField(nome) : nullptr;
        // Falls back to matching the server name exactly. The loop does not stop early, so the
        // last matching field wins.
        if (!f && MTable)
            for (const db::Field* c : MTable->fieldList())
                if (c->serverName() == nome) f = c;
        if (f) itens.append({f->serverName(), desc});
    }
    const QString ordem = sql::OrdemFiltro(itens);
    // ResultCommand is set before the test, so it holds the new statement even when the test then
    // fails. Query1 gets the same pieces with the last argument true.
    ResultCommand = sql::ComandoFiltro(SQL_MAINTABLE, condicao, ordem, false);
    try {
        Query1->close();
        Query1->setSQL(sql::ComandoFiltro(SQL_MAINTABLE, condicao, ordem, true));
        // Parameters are matched by name, and any the test statement does not contain are skipped.
        for (const ValorParametro& v : ParametersValues)
            if (db::Param* p = Query1->findParam(v.nome)) {
                p->setDataType(v.tipo);
                p->setValue(v.valor);
            }
        // Opened through AbreSomenteLeitura and closed at once; only whether the server accepts
        // the statement matters.
        AbreSomenteLeitura(*Query1);
        Query1->close();
    } catch (const db::DatabaseError& e) {
        MessageDlg(tr("Erro no filtro!") + u'\n' +
                       tr("Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.") + u'\n' + e.message(),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    }
    done(QDialog::Accepted);
}

void TF_FiltroGlobal::B_CancelaClick() {
    done(QDialog::Rejected);
}

// Looks up the highlighted field by name in MTable; null when nothing is highlighted or before
// Filtro has run.
const db::Field* TF_FiltroGlobal::campoSelecionado() const {
    const QListWidgetItem* i = ListFieldWhere->currentItem();
    return i && MTable ? MTable->findField(i->text()) : nullptr;
}

void TF_FiltroGlobal::acrescenta(const QString& texto) {
    // An empty fragment, from a cancelled box or no field, leaves the memo as it is.
    if (texto.isEmpty()) return;
    MemoWhere->setPlainText(MemoWhere->toPlainText() + texto);
}

// Produces a blank, the quoted field, the trimmed operator and the literal. For example, with a
// numeric field and 10 typed after "=", it gives the identifier followed by = 10.
QString TF_FiltroGlobal::Expressao(const QString& titulo, const QString& operador) {
    const db::Field* f = campoSelecionado();
    if (!f) {
        MessageDlg(tr("Selecione um campo disponível!"), MsgDlgType::Error, MsgDlgBtn::OK);
        return {};
    }
    QString valor;
    // A cancelled box or an empty value returns an empty string, which acrescenta ignores.
    if (!InputQuery(titulo, titulo, valor) || valor.isEmpty()) return {};
    return u' ' + sql::Identificador(f->serverName()) + u' ' + operador.trimmed() + u' ' +
           FormataValor(valor);
}

QString TF_FiltroGlobal::ExpressaoLike(int opcao) {
    const db::Field* f = campoSelecionado();
    // Unlike Expressao, no highlighted field throws here instead of showing a message; guard
    // receives the exception.
    if (!f) throw std::runtime_error(tr("Nenhum campo foi selecionado !").toStdString());
    const QString titulo = opcao == 1   ? tr("Iniciado por")
                           : opcao == 2 ? tr("Contendo")
                                        : tr("Finalizado por");
    QString valor;
    if (!InputQuery(titulo, titulo, valor) || valor.isEmpty()) return {};
    // The value is trimmed before the wildcards are added. For example, " SILVA " with opcao 2
    // becomes %SILVA%, passed as a text literal.
    const QString v = valor.trimmed();
    const QString padrao = opcao == 1 ? v + u'%' : opcao == 2 ? u'%' + v + u'%' : u'%' + v;
    return u' ' + sql::Identificador(f->serverName()) + QStringLiteral(" like ") + sql::LiteralTexto(padrao);
}

QString TF_FiltroGlobal::FormataValor(const QString& valor) {
    const db::Field* f = campoSelecionado();
    // With no highlighted field, the value is treated as text.
    const db::FieldType tipo = f ? f->dataType() : db::FieldType::String;
    if (tipo == db::FieldType::Date || tipo == db::FieldType::DateTime) {
        bool ok = false;
        // Dates must parse through db::textToDateTime. Failure shows the expected style and throws
        // Abort, and only the date part is kept, even for DateTime fields.
        const QDateTime d = db::textToDateTime(valor, &ok);
        if (!ok) {
            MessageDlg(tr("Data Inválida!") + u'\n' + tr("Estilo válido : DD/MM/AAAA"), MsgDlgType::Error,
                       MsgDlgBtn::OK);
            throw Abort();
        }
        return sql::LiteralData(d.date());
    }
    // A typed value becomes a literal, never SQL of its own: a number as a number, anything else
    // quoted (the server then judges it against the column).
    if (db::isNumericType(tipo) && sql::EhNumero(valor)) {
        // When sql::EhNumero accepts the text, a decimal comma becomes a point, so 12,5 is written
        // as 12.5.
        QString n = valor.trimmed();
        n.replace(u',', u'.');
        return n;
    }
    return sql::LiteralTexto(valor);
}

// Appends a BETWEEN for the highlighted field. Each value is formatted right after its box, so a
// bad first date aborts before the second box opens. Cancelling either box appends nothing.
void TF_FiltroGlobal::SpeedButton12Click() {
    const db::Field* f = campoSelecionado();
    if (!f) {
        MessageDlg(tr("Selecione um campo disponível!"), MsgDlgType::Error, MsgDlgBtn::OK);
        return;
    }
    QString inicial, final;
    if (!InputQuery(tr("Valor Inicial"), tr("Valor Inicial"), inicial)) return;
    // An empty value is not refused here; it goes to FormataValor as it is.
    const QString v1 = FormataValor(inicial);
    if (!InputQuery(tr("Valor Final"), tr("Valor Final"), final)) return;
    const QString v2 = FormataValor(final);
    // Appended directly rather than through acrescenta, with a leading blank to separate it from
    // earlier text.
    MemoWhere->setPlainText(MemoWhere->toPlainText() + u' ' + sql::Identificador(f->serverName()) +
                            QStringLiteral(" BETWEEN ") + v1 + QStringLiteral(" AND ") + v2);
}

} // namespace brexa::framework
