// Payable titles seen from outside: the amount due today and the amount exits in exact decimals,
// the currency captions, the list's criteria and operator rewrite, the search values, the change
// and deletion decisions, the default species, the emission window, the title number's clean-up,
// the editor's control states and origin items; then, on a real database, the checks a title goes
// through before it is stored (in their order), the values at their column's limits coming back as
// they went, two clerks saving the same title, the searches of the list and the deletion rules.
#include "payables/RegrasTituloPagar.h"
#include "payables/TF_Titulo_Pagar.h"
#include "payables/TF_Titulo_Pagar_Detalhe.h"
#include "payables/TituloPagarSql.h"
#include "payables/ValoresTituloPagar.h"

#include "boundfixture.h"
#include "escrivao.h"
#include "palavraspdf.h"
#include "quandoabrir.h"
#include "titulos_fixture.h"

#include "db/errors.h"
#include "db/field.h"
#include "db/format.h"
#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "report/Document.h"
#include "report/Output.h"
#include "report/Report.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"
#include "widgets/fieldlink.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

using brexa::MsgDlgBtn;
using brexa::RecordingMessageService;
using brexa::db::Decimal;
using namespace brexa::payables;

namespace {

// Parses a decimal from a test table exactly. A text that Decimal::fromString rejects stops the
// whole run through qFatal, so a typo in a table can never pass as some default value and make a
// case test nothing.
Decimal dx(const QString& texto) {
    const auto d = Decimal::fromString(texto);
    if (!d) qFatal("bad decimal in test table: %s", qPrintable(texto));
    return *d;
}

// "valor;jurosMulta;multa;jurosMora;moraDiaria;valorJuros;desconto;descontoDiario;dataVazia"
ValoresSaida saida(const QString& s) {
    // The parts are read by position, nine in all, in the order given in the layout comment above.
    // Every table row therefore spells out all nine parts; a shorter row would index past the end
    // of the list.
    const QStringList p = s.split(u';');
    ValoresSaida v;
    v.valor = dx(p[0]);
    v.jurosMulta = dx(p[1]);
    v.multa = dx(p[2]);
    v.jurosMora = dx(p[3]);
    v.moraDiaria = dx(p[4]);
    v.valorJuros = dx(p[5]);
    v.desconto = dx(p[6]);
    v.descontoDiario = dx(p[7]);
    // Only the exact text "1" marks the discount date as empty. "0", or any other text, means a
    // date is set.
    v.dataDescontoVazia = p[8] == QLatin1String("1");
    return v;
}

QString textoSaida(const ValoresSaida& v) {
    // Every amount is normalized before it becomes text, so "20", "20.0" and "20.00" give the same
    // string. A rule's result then compares equal to the expected row whatever scale either side
    // carries, while any real digit of difference still fails.
    return QStringList{v.valor.normalized().toString(),
                       v.jurosMulta.normalized().toString(),
                       v.multa.normalized().toString(),
                       v.jurosMora.normalized().toString(),
                       v.moraDiaria.normalized().toString(),
                       v.valorJuros.normalized().toString(),
                       v.desconto.normalized().toString(),
                       v.descontoDiario.normalized().toString(),
                       v.dataDescontoVazia ? QStringLiteral("1") : QStringLiteral("0")}
        .join(u';');
}

// Section names without their prefix ("CRITERIO-A" -> "A").
QSet<QString> secoes(const QStringList& ligadas) {
    // A set, so a section named twice in the list counts once.
    QSet<QString> r;
    // The prefix is removed without regard to case, and the rest is trimmed. "criterio-A " and
    // "CRITERIO-A" therefore both become "A".
    for (QString s : ligadas)
        r.insert(s.remove(QStringLiteral("CRITERIO-"), Qt::CaseInsensitive).trimmed());
    return r;
}

// The line of the statement holding the section's name.
QString linhaDa(const QString& sql, const QString& secao) {
    // Returns the first line that mentions the section, matched without regard to case, or an
    // empty string when no line does. A caller searching that empty result for an operator then
    // fails its check rather than passing.
    for (const QString& l : sql.split(u'\n'))
        if (l.contains(secao, Qt::CaseInsensitive)) return l;
    return {};
}

// A control the state map does not list gives nullopt. This keeps "not listed" apart from "listed
// but disabled".
std::optional<EstadoControle> estado(const EstadosControles& m, const char* nome) {
    const auto it = m.constFind(QString::fromLatin1(nome));
    if (it == m.constEnd()) return std::nullopt;
    return *it;
}
// True only for a control that is listed and enabled. For an unlisted control, habilitado and
// desabilitado are both false, so an absent control never satisfies either check.
bool habilitado(const EstadosControles& m, const char* nome) {
    const auto e = estado(m, nome);
    return e && e->habilitado;
}
// True only for a control that is listed and disabled, the mirror of habilitado. The same
// unlisted-control rule applies.
bool desabilitado(const EstadosControles& m, const char* nome) {
    const auto e = estado(m, nome);
    return e && !e->habilitado;
}

// Whether the clerk can type in the control (or press it).
bool editavel(QWidget* w) {
    // A null or disabled widget is never editable. Line edits and memos must also not be
    // read-only. Any other enabled widget, such as a button or combo, counts as editable because
    // it can be pressed or chosen.
    if (!w || !w->isEnabled()) return false;
    if (auto* e = qobject_cast<QLineEdit*>(w)) return !e->isReadOnly();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return !m->isReadOnly();
    return true;
}

// A field set from a table's text: empty clears, ISO dates, exact decimals for numbers.
void poe(brexa::db::Field& f, const QString& valor) {
    using brexa::db::FieldType;
    // The field's data type picks the setter. Empty text clears the field to null. Date and
    // DateTime parse the text as an ISO "yyyy-MM-dd" date. String and FixedChar take the text as
    // it is. The three integer types go through toLongLong. Every other type, decimals and
    // currency included, takes an exact decimal.
    if (valor.isEmpty())
        f.clear();
    else if (f.dataType() == FieldType::Date || f.dataType() == FieldType::DateTime)
        f.setAsDate(QDate::fromString(valor, Qt::ISODate));
    else if (f.dataType() == FieldType::String || f.dataType() == FieldType::FixedChar)
        f.setAsString(valor);
    else if (f.dataType() == FieldType::SmallInt || f.dataType() == FieldType::Integer ||
             f.dataType() == FieldType::LargeInt)
        f.setAsInteger(valor.toLongLong());
    else
        f.setAsDecimal(*Decimal::fromString(valor));
}

// One item per character: '1' gives true and any other character gives false. For example,
// "0001000" gives seven items with only the fourth switched on.
QList<bool> itens(const QString& s) {
    QList<bool> r;
    for (QChar c : s)
        r << (c == u'1');
    return r;
}
// The inverse of itens: one '1' or '0' per item, in order. A list that itens produced turns back
// into the same text.
QString itensTexto(const QList<bool>& l) {
    QString r;
    for (bool b : l)
        r += b ? u'1' : u'0';
    return r;
}

// The printer question answered as a test says.
class ImpressoraDeTeste : public brexa::report::PrintDialogService {
public:
    // The answer choose gives. A case sets it to false to decline printing, as a clerk cancelling
    // the dialog would.
    bool confirma = true;
    // How many times the print question was asked.
    int perguntas = 0;
    // Counts the question and returns the set answer; the print setup, the page count and the
    // parent widget are left untouched.
    bool choose(brexa::report::PrintSetup&, int, QWidget*) override {
        ++perguntas;
        return confirma;
    }
};

// The texts the checks show. They are compared whole against the first recorded message, so any
// change of wording, accent or spacing in a message makes the matching cases fail.
const char* const kMsgDescontoSemData =
    "Foi informado Desconto para este Título mas não foi informado a Data Limite do "
    "Desconto. Por favor, verifique!";
const char* const kMsgEspecie = "Espécie de título não permitida para o usuário! Por favor, verifique!";
const char* const kMsgInativo = "ATENÇÃO: Este fornecedor está inativo !";
const char* const kMsgFavorecido = "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso "
                                   "necessário desfaça o processo de aprovação!";
const char* const kMsgContrato = "É necessário informar o contrato !";
const char* const kMsgMatricula = "A matrícula informada não pertence a mesma empresa do título!";
const char* const kMsgEmpresa = "Empresa não permitida para este usuário!";
const char* const kMsgHorizonte = "Data vencimento maior que 90 dias!";

// Every row written to the application's tables from here on, one line per row, so a case can say
// that a look at a title wrote nothing. Added after the case's own rows.
const char* const kEscritas = R"SQL(
CREATE TABLE public.escritas (tabela text, operacao text);
CREATE FUNCTION public.anota_escrita() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  INSERT INTO public.escritas VALUES (TG_TABLE_SCHEMA || '.' || TG_TABLE_NAME, TG_OP);
  RETURN NULL;
END $$;
DO $$
DECLARE t record;
BEGIN
  FOR t IN SELECT schemaname, tablename FROM pg_tables WHERE schemaname LIKE 'brexa%' LOOP
    EXECUTE format('CREATE TRIGGER anota_escrita AFTER INSERT OR UPDATE OR DELETE ON %I.%I '
                   'FOR EACH ROW EXECUTE FUNCTION public.anota_escrita()', t.schemaname, t.tablename);
  END LOOP;
END $$;
)SQL";
// Gives every recorded write as "OPERATION schema.table", comma-separated. coalesce turns the
// no-rows case into an empty string instead of NULL, and that empty string is what the cases
// expect.
const char* const kEscritasFeitas =
    "SELECT coalesce(string_agg(operacao || ' ' || tabela, ', '), '') FROM public.escritas";

// A save of a title that waits, in the middle of its transaction, while the test holds advisory
// lock 4343: the title's row is being written when it waits.
const char* const kEsperaNaGravacao = R"SQL(
CREATE FUNCTION public.espera_gravacao() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  PERFORM pg_advisory_lock_shared(4343);
  PERFORM pg_advisory_unlock_shared(4343);
  RETURN NEW;
END $$;
CREATE TRIGGER espera_gravacao BEFORE UPDATE ON brexa_fin.titulo_pagar
  FOR EACH ROW EXECUTE FUNCTION public.espera_gravacao();
)SQL";

const char* const kPerguntaGravar = "Dados alterados. Deseja gravar o registro?";

// The field's value as text: ISO dates, exact decimals, "NULL" when empty.
QString textoDoCampo(const brexa::db::Field& f) {
    using brexa::db::FieldType;
    // Null is tested first, so an empty date or amount reads "NULL" rather than an invalid date or
    // a zero.
    if (f.isNull()) return QStringLiteral("NULL");
    // Only the Date type takes the ISO branch. DateTime and the other non-numeric types fall
    // through to asString.
    if (f.dataType() == FieldType::Date) return f.asDate().toString(Qt::ISODate);
    if (f.dataType() == FieldType::Decimal || f.dataType() == FieldType::Currency ||
        brexa::db::isIntegerType(f.dataType()))
        return f.asDecimal().normalized().toString();
    return f.asString();
}

// The row's stored fields as "NAME=value", in the query's order.
QStringList valoresDaLinha(const brexa::db::DataSet& ds) {
    // Lists only the fields of kind Data, each formatted by textoDoCampo. Two snapshots of the
    // same row then compare entry by entry, and a change shows as a differing "NAME=value" string.
    QStringList r;
    for (const brexa::db::Field* f : ds.fieldList())
        if (f->kind() == brexa::db::FieldKind::Data) r << f->fieldName() + u'=' + textoDoCampo(*f);
    return r;
}
// Returns the entries of the later snapshot that the earlier one lacks. A field whose value
// changed shows once, with its new value. A field present only in the earlier snapshot does not
// show.
QStringList mudancas(const QStringList& antes, const QStringList& depois) {
    QStringList r;
    for (const QString& d : depois)
        if (!antes.contains(d)) r << d;
    return r;
}

// The control where a clerk types a column of the title, and the text it shows.
QWidget* controleDaColuna(brexa::payables::TF_Titulo_Pagar_Detalhe* f, const QString& coluna) {
    // Maps the three column names used by the two-clerk cases to the detail editor's controls. Any
    // other name gives null, and escreveNoControle then reports the typing as refused.
    if (coluna == QLatin1String("DATA_VENCIMENTO")) return f->DBDateEdit3;
    if (coluna == QLatin1String("VALOR")) return f->DBEdit7;
    if (coluna == QLatin1String("OBSERVACAO")) return f->edmObservacao;
    return nullptr;
}
// Line edits give text() and memos toPlainText(). Any other widget, or null, gives an empty
// string.
QString textoNaTela(QWidget* c) {
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(c)) return m->toPlainText();
    return {};
}
// The text put in the control as a clerk leaves it; false when the field or its exit refused it.
// A clerk's keys reach only the focused control of the active window: the editor is made active
// first, or the keys would land in a control that has no focus (which a memo takes as no typing).
bool escreveNoControle(QWidget* c, const QString& texto) {
    // A null control, meaning an unknown column, fails at once without touching any window.
    if (!c) return false;
    // The window is made active first, and the wait below checks that it really became active. If
    // it never does, the typing is reported as refused instead of landing in some other window.
    QApplication::setActiveWindow(c->window());
    if (!QTest::qWaitForWindowActive(c->window())) return false;
    brexa::widgets::FieldLink::bringToFront(c);
    c->setFocus();
    // Selecting the whole content and then pressing Delete empties the control. The typed text
    // then replaces the old value instead of being added to it.
    if (auto* e = qobject_cast<QLineEdit*>(c))
        e->selectAll();
    else if (auto* m = qobject_cast<QPlainTextEdit*>(c))
        m->selectAll();
    // Delete and the keys go to the control itself, as a clerk's keystrokes would.
    QTest::keyClick(c, Qt::Key_Delete);
    QTest::keyClicks(c, texto);
    // The control's field link decides whether the text is accepted. The result is false when the
    // control has no link or when tryExit refuses the text.
    auto* link = brexa::widgets::FieldLink::of(c);
    return link && link->tryExit();
}

// What a clerk types for a table's text ("D+n": today plus n days, as dates are typed), and how the
// server gives it back.
QString digitado(const QString& t) {
    // "D+40" becomes today plus 40 days, written day/month/year as the editor's date controls take
    // it. Any other text is typed exactly as it stands.
    if (t.startsWith(QLatin1String("D+")))
        return QDate::currentDate().addDays(t.mid(2).toInt()).toString(QStringLiteral("dd/MM/yyyy"));
    return t;
}
// The form the server gives back. A "D+n" date comes back in ISO form, today plus n days.
QString gravado(const QString& t) {
    if (t.startsWith(QLatin1String("D+")))
        return QDate::currentDate().addDays(t.mid(2).toInt()).toString(Qt::ISODate);
    // A typed number uses a decimal comma, so the comma becomes a point: "150,00" becomes
    // "150.00".
    QString ponto = t;
    ponto.replace(u',', u'.');
    // When the text with points is not a number, for example an observation such as "do outro
    // escrivao", the original text is returned with its commas.
    return Decimal::fromString(ponto) ? ponto : t;
}
// The same text, or the same number however many decimals it shows.
bool mesmoValor(const QString& a, const QString& b) {
    // True for equal text, or when both texts parse as decimals of equal value. "150.00" therefore
    // matches "150" and "150.0", while "abc" matches only "abc".
    const auto x = Decimal::fromString(a), y = Decimal::fromString(b);
    return a == b || (x && y && *x == *y);
}
// "texto na tela|valor do campo" against what was typed.
bool mantemDigitado(const QString& dito, const QString& digitadoNaTabela) {
    // The report must split into exactly two parts on '|'. The control's text must equal exactly
    // what a clerk types, for example "D+40" written as dd/MM/yyyy. The field's value needs only
    // the same value as the server's form, whatever its scale.
    const QStringList p = dito.split(u'|');
    return p.size() == 2 && p[0] == digitado(digitadoNaTabela) && mesmoValor(p[1], gravado(digitadoNaTabela));
}
// The stored columns of the two-clerk cases (due date, value, observation, exchange closing) with
// some replaced.
QString comColunas(QStringList linha, const QList<QPair<QString, QString>>& novas) {
    // The first three positions of the split query row are due date, value and observation, in
    // that order. Only these three names can be replaced; the two exchange-closing parts that
    // follow stay as they were read.
    const QStringList ordem{QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("VALOR"),
                            QStringLiteral("OBSERVACAO")};
    // Each replacement goes to the position of its column name. The rebuilt row is joined with '|'
    // so it can be compared with the server's concat_ws output.
    for (const auto& [coluna, valor] : novas)
        linha[ordem.indexOf(coluna)] = valor;
    return linha.join(u'|');
}
// The caption a refusal names a column by.
QString legenda(const QString& coluna) {
    // The captions of the two named columns. Any other name is taken as the observation.
    if (coluna == QLatin1String("DATA_VENCIMENTO")) return QStringLiteral("Vencimento");
    if (coluna == QLatin1String("VALOR")) return QStringLiteral("Valor");
    return QStringLiteral("Observação");
}

using brexa::test::diz;

// A clerk of a payable title in a process of his own (tests_payables EscrivaoTituloPagar
// <conninfo> <key> <column> <text>): says "PID <backend>", opens the title from the list, types
// <text> in the column's control, says "DIGITADO <control's text>|<field's value>" and "PRONTO";
// then on each line of his input: "GRAVA" (optionally followed by a new text typed first) saves,
// said as "GRAVADO" when the editor closed or "RECUSA <messages> DIGITADO <control's text>|<field's
// value>"; "SAI" leaves without saving, said as "FECHOU" or "PRESO <messages>". Errors that reach
// the handler are said as "ERRO <text>".
int escrivaoTituloPagar(int argc, char* argv[]) {
    // With fewer than four arguments after the program name, the entry only prints what it is and
    // returns success. A call without a clerk's arguments therefore never fails a run.
    if (argc < 5) {
        std::puts("EscrivaoTituloPagar: a clerk of the payable-title editor (not a test of its own)");
        return 0;
    }
    // The time zone is set, and tzset applied, before the application is built. Every date
    // conversion in this process then follows that zone, the one the skipped-hour rows of the
    // table are written for.
    qputenv("TZ", "America/Sao_Paulo");
    tzset();
    // The rest of argv holds conninfo, key, column and text, in the order ProcessoEscrivao passes
    // them.
    QApplication app(argc, argv);
    // The key arrives as decimal text; text that is not a number gives 0, which no title uses.
    const qint64 chave = QByteArray(argv[2]).toLongLong();
    const QString coluna = QString::fromLatin1(argv[3]);
    const QString texto = QString::fromUtf8(argv[4]);
    // The session opens its own connection from the conninfo. If that fails, the process exits
    // with 1 before saying anything, and the parent's wait then returns empty.
    brexa::test::SessaoEscrivao sessao(argv[1]);
    if (!sessao.ok()) return 1;
    // The backend PID is said first, so the parent can watch this clerk's server session and end
    // it.
    diz(QStringLiteral("PID %1").arg(PQbackendPID(sessao.conexao())));
    const auto& mensagens = sessao.mensagens;
    brexa::payables::TF_Titulo_Pagar navegador;
    // The same four boxes pesquisa sets in the parent: the first three on and the fourth off. The
    // clerk's list therefore holds the titles the parent expects.
    navegador.CheckBox1->setChecked(true);
    navegador.CheckBox2->setChecked(true);
    navegador.CheckBox3->setChecked(true);
    navegador.CheckBox4->setChecked(false);
    // guard runs the search and catches whatever it throws. A failed search leaves the query
    // inactive, which the next check reports as "not listed" instead of ending the process
    // abruptly.
    brexa::guard([&] { navegador.B_PesquisaClick(); });
    auto& titulo = *navegador.Q_TituloPagar;
    // The query must be active and must hold the key; otherwise the clerk says ERRO and exits with
    // 1.
    if (!titulo.active() || !titulo.locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave)) {
        diz(QStringLiteral("ERRO título %1 não listado").arg(chave));
        return 1;
    }
    bool abriu = false;
    // The callback runs when the detail editor opens from B_AlteraClick further down. The whole
    // dialogue with the parent happens inside it, while the editor is shown.
    quandoAbrir<brexa::payables::TF_Titulo_Pagar_Detalhe>([&](brexa::payables::TF_Titulo_Pagar_Detalhe* f) {
        abriu = true;
        QWidget* controle = controleDaColuna(f, coluna);
        // Joins the messages recorded from index antes onward with " | ". Called with 0, it gives
        // every message of the session.
        auto novas = [&](qsizetype antes) {
            return mensagens->texts().mid(antes).join(QStringLiteral(" | "));
        };
        // A refused typing is reported as ERRO, but the clerk still reports what the control and
        // the field hold and carries on, so the parent sees both.
        if (!escreveNoControle(controle, texto)) diz(QStringLiteral("ERRO digitação recusada: ") + novas(0));
        diz(QStringLiteral("DIGITADO ") + textoNaTela(controle) + u'|' +
            textoDoCampo(titulo.fieldByName(coluna)));
        // The first save runs only after esperaOrdem returns.
        brexa::test::esperaOrdem();
        // One save. The message count is taken first, so a refusal reports only the messages the
        // save added.
        auto grava = [&] {
            const qsizetype antes = mensagens->texts().size();
            brexa::guard([f] { f->B_GravaClick(); });
            // A successful save closes the editor. If it is still visible afterwards, a check or
            // the database refused the save.
            if (!f->isVisible()) {
                diz(QStringLiteral("GRAVADO"));
                return;
            }
            diz(QStringLiteral("RECUSA ") + novas(antes) + QStringLiteral(" DIGITADO ") +
                textoNaTela(controle) + u'|' + textoDoCampo(titulo.fieldByName(coluna)));
        };
        grava();
        std::string linha;
        // Reads orders while the editor is open. The loop, and with it the callback, ends when the
        // editor closes or standard input ends.
        while (f->isVisible() && std::getline(std::cin, linha)) {
            const QString ordem = QString::fromStdString(linha);
            // "GRAVA" alone saves again. "GRAVA text" first types the text that follows the space.
            if (ordem.startsWith(QLatin1String("GRAVA"))) {
                // mid(6) skips "GRAVA " including its space. For a bare "GRAVA" it gives an empty
                // string, and nothing is typed.
                const QString outro = ordem.mid(6);
                if (!outro.isEmpty() && !escreveNoControle(controle, outro))
                    diz(QStringLiteral("ERRO digitação recusada: ") + novas(0));
                grava();
                continue;
            }
            // Any other line, "SAI" included, means leave. The message count is taken so that only
            // the messages of leaving are reported.
            const qsizetype antes = mensagens->texts().size();
            // A No answer is queued for the "save changes?" question, so leaving drops the unsaved
            // change instead of storing it.
            mensagens->answer(MsgDlgBtn::No);
            brexa::guard([f] { f->B_SairClick(); });
            // Still visible after Sair means the editor would not let the clerk go; that is
            // reported as PRESO, otherwise as FECHOU, followed by the new messages.
            diz((f->isVisible() ? QStringLiteral("PRESO ") : QStringLiteral("FECHOU ")) + novas(antes));
            break;
        }
    });
    // Opens the located title in the editor, which fires the callback registered above.
    brexa::guard([&] { navegador.B_AlteraClick(); });
    // abriu stays false when the editor never opened, for example when B_AlteraClick refused the
    // title. The messages recorded by then explain why.
    if (!abriu)
        diz(QStringLiteral("ERRO o editor não abriu: ") + mensagens->texts().join(QStringLiteral(" | ")));
    return 0;
}

// Registers the clerk under the name ProcessoEscrivao passes as its first argument. The same test
// executable then runs as a clerk when started with that name.
const brexa::test::TestRegistration registroEscrivaoTituloPagar("EscrivaoTituloPagar", &escrivaoTituloPagar);

// The parent's side of such a clerk: what he said, and the lines sent to him.
class ProcessoEscrivao {
public:
    // Starts this same executable as a clerk, passing the key as decimal text and the text exactly
    // as typed. start returns at once; the output is collected later by espera.
    ProcessoEscrivao(const QString& conninfo, qint64 chave, const QString& coluna, const QString& texto) {
        m_processo.setProgram(QCoreApplication::applicationFilePath());
        m_processo.setArguments(
            {QStringLiteral("EscrivaoTituloPagar"), conninfo, QString::number(chave), coluna, texto});
        m_processo.start();
    }
    // A clerk that is still running gets up to 30 seconds to end, which it does after "SAI", and
    // is killed after that. No clerk outlives its case.
    ~ProcessoEscrivao() {
        if (m_processo.state() != QProcess::NotRunning && !m_processo.waitForFinished(30000))
            m_processo.kill();
    }
    // Waits for the first of the words said after what was already read; the word said, or empty
    // when the process ended or went silent first.
    QByteArray espera(const QByteArrayList& palavras) {
        // Searches the unread part of the output, starting at m_lido. The words are tried in the
        // order given, and the first one found with a complete line wins, even if another word
        // appears earlier in the text.
        for (;;) {
            for (const QByteArray& p : palavras) {
                const qsizetype i = m_saida.indexOf(p, m_lido);
                if (i >= 0) {
                    // The line must be complete: the search needs the newline after the word.
                    const qsizetype fim = m_saida.indexOf('\n', i);
                    // When that line has no newline yet, the search stops, more output is read,
                    // and the whole search starts again.
                    if (fim < 0) break;
                    // m_ultima takes everything from the previous read point to the end of that
                    // line, so it can include earlier lines such as DIGITADO. m_lido then moves
                    // just past the newline.
                    m_ultima = m_saida.mid(m_lido, fim - m_lido);
                    m_lido = fim + 1;
                    return p;
                }
            }
            // Waits up to two minutes for more output. On silence or exit, standard error is
            // appended for the failure report and an empty word is returned, so callers see the
            // failure instead of hanging.
            if (!m_processo.waitForReadyRead(120000)) {
                m_saida += m_processo.readAllStandardError();
                return {};
            }
            m_saida += m_processo.readAllStandardOutput();
        }
    }
    // An order sent to a clerk that is no longer running is dropped; the next espera then returns
    // empty.
    void ordem(const QString& linha) {
        if (m_processo.state() != QProcess::Running) return;
        m_processo.write(linha.toUtf8() + '\n');
        // Each order is one UTF-8 line ending in a newline, matching the clerk's getline.
        m_processo.waitForBytesWritten(10000);
    }
    int pid() const {
        // Reads the number after the first "PID " in the whole output, up to the end of its line.
        // Before that line has arrived it gives 0, which the cases reject.
        const qsizetype i = m_saida.indexOf("PID ");
        return i < 0 ? 0 : m_saida.mid(i + 4, m_saida.indexOf('\n', i) - i - 4).toInt();
    }
    // What he said up to the word last waited for (from the one before).
    QString ultima() const { return QString::fromUtf8(m_ultima); }
    QString tudo() const { return QString::fromUtf8(m_saida); }

private:
    // The clerk, started in the constructor.
    QProcess m_processo;
    // m_saida holds all standard output so far, plus standard error after a failed wait. m_ultima
    // holds the span handed out by the last successful espera.
    QByteArray m_saida, m_ultima;
    // Where the next espera starts searching. It only moves forward, so a word already consumed is
    // never matched again.
    qsizetype m_lido = 0;
};

} // namespace

// Runs every case against the payable-title code. Pure rules are called directly. The database
// cases use the browser TF_Titulo_Pagar and its detail editor on a fresh fixture built by abre,
// and the two-clerk cases use child processes. init installs an exception recorder before each
// case and cleanup tears everything down afterwards, so a database case must call abre before
// touching m_nav or titulos().
class TstExternoTitulos : public QObject {
    Q_OBJECT

    std::unique_ptr<BoundFixture> m_f;
    // Records the text of every message shown, and hands out, in order, the answers queued with
    // answer().
    std::shared_ptr<RecordingMessageService> m_msgs;
    // Installs m_msgs as the message service for as long as it lives. It is reset in cleanup
    // before m_msgs.
    std::unique_ptr<brexa::ScopedMessageService> m_escopo;
    // The browser under test. Its query Q_TituloPagar and its editor F_Titulo_Pagar_Detalhe are
    // reached through it.
    std::unique_ptr<TF_Titulo_Pagar> m_nav;
    // Filled by the handler installed in init, and cleared at its start and before steps whose
    // messages are checked.
    QStringList m_erros; // errors that reached the error form

    // The first value of a query run on the fixture's own database handle, as text. Numeric
    // columns come back at their stored scale, for example "100.00".
    QString banco(const QString& sql) const { return m_f->m_tdb.value(sql); }
    brexa::db::Query& titulos() const { return *m_nav->Q_TituloPagar; }
    // The recorded messages followed by the caught errors, joined with " | ". Used in failure
    // reports and in contains checks.
    QString mensagens() const { return (m_msgs->texts() + m_erros).join(QStringLiteral(" | ")); }

    // A fresh copy of the titles, a clerk (OPERADOR) on it, and the browser listing every title.
    void abre(const QString& extra = {}) {
        // A new fixture on every call. The standard titles data is bound first and the case's
        // extra SQL after it, so a case can update or add to the standard rows.
        m_f = std::make_unique<BoundFixture>();
        m_f->bindAfter(QString::fromUtf8(brexa::teste::kTitulos) + extra);
        m_msgs = std::make_shared<RecordingMessageService>();
        // The scope is set up before the browser is built, so messages raised while it is built
        // and while it first searches are recorded too.
        m_escopo = std::make_unique<brexa::ScopedMessageService>(m_msgs);
        m_nav = std::make_unique<TF_Titulo_Pagar>();
        // The first search lists every title under the default criteria.
        pesquisa();
    }
    // The four situation boxes are always reset: open, settled and overdue on, the fourth off. A
    // negative campo keeps the current field and operator and only sets the search text.
    void pesquisa(int campo = -1, const QString& operador = {}, const QString& texto = {}) {
        m_nav->CheckBox1->setChecked(true);
        m_nav->CheckBox2->setChecked(true);
        m_nav->CheckBox3->setChecked(true);
        m_nav->CheckBox4->setChecked(false);
        if (campo >= 0) {
            m_nav->ComboBox1->setCurrentIndex(campo);
            m_nav->ComboBox1Change();
            // ComboBox1Change runs before the operator is chosen because it refills ComboBox2 for
            // the new field. findText gives -1 for an operator the field does not offer, leaving
            // no operator selected.
            m_nav->ComboBox2->setCurrentIndex(m_nav->ComboBox2->findText(operador));
        }
        m_nav->Word_Search->setText(texto);
        // guard catches a failing search. The query may then stay inactive, and chavesListadas
        // returns an empty set.
        brexa::guard([&] { m_nav->B_PesquisaClick(); });
    }
    // Walks the query from first to eof and leaves the cursor at eof. Callers use noTitulo to move
    // to a title again before reading it.
    QSet<int> chavesListadas() const {
        QSet<int> r;
        if (!titulos().active()) return r;
        titulos().first();
        while (!titulos().eof()) {
            r.insert(int(titulos().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger()));
            titulos().next();
        }
        return r;
    }
    // Moves the cursor to the title with that key. Returns false when the list does not hold it.
    bool noTitulo(qint64 chave) { return titulos().locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave); }
    brexa::db::Field& campo(const char* nome) const {
        return titulos().fieldByName(QString::fromLatin1(nome));
    }
    // The title saved as the editor saves it; false when a check refused it or the save failed.
    bool grava() {
        // Calls the editor's Gravar on the browser's query directly, without the save button's own
        // checks (gravaSemNumeroOuEspecie covers those). guard returns false when Gravar throws.
        return brexa::guard([&] { m_nav->F_Titulo_Pagar_Detalhe->Gravar(titulos()); });
    }

private slots:
    // Runs before each case. It clears the caught errors and routes every uncaught exception to
    // m_erros: database errors by their message, standard exceptions by what(), anything else as
    // "?".
    void init() {
        m_erros.clear();
        brexa::setExceptionHandler([this](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const brexa::db::DatabaseError& x) {
                m_erros << x.message();
            } catch (const std::exception& x) {
                m_erros << QString::fromUtf8(x.what());
            } catch (...) {
                m_erros << QStringLiteral("?");
            }
        });
    }
    // Runs after each case, whether or not it called abre.
    void cleanup() {
        brexa::setExceptionHandler(nullptr);
        // The cost-line hook a case may set is cleared, so it cannot carry over into the next
        // case.
        ganchosTituloPagar().temLinhasCusto = nullptr;
        // Torn down in the reverse order of abre: the browser first, then the message scope and
        // its service, then the fixture, which is released before it is destroyed.
        m_nav.reset();
        m_escopo.reset();
        m_msgs.reset();
        if (m_f) m_f->release();
        m_f.reset();
    }

    // --- Amount due today -------------------------------------------------------------------------

    void valorDevidoHoje_data() {
        // Amounts are decimal text. tipo is "%" for a percentage discount or "$" for an amount.
        // baixa is the settlement date, invalid while the title is open. original is the due date
        // and limiteDesconto the discount deadline. hoje is the day asked and devido the expected
        // amount.
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("abatimento");
        QTest::addColumn<QString>("multa");
        QTest::addColumn<QString>("mora");
        QTest::addColumn<QString>("juros");
        QTest::addColumn<QString>("desconto");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("diario");
        QTest::addColumn<QString>("taxa");
        QTest::addColumn<QDate>("baixa");
        QTest::addColumn<QDate>("original");
        QTest::addColumn<QDate>("limiteDesconto");
        QTest::addColumn<QDate>("hoje");
        QTest::addColumn<QString>("devido");

        // Days of March 2024 named by weekday, as the row names use them. depois is a due date
        // still ahead of all of them.
        const QDate sab(2024, 3, 9), dom(2024, 3, 10), seg(2024, 3, 11), ter(2024, 3, 12), qua(2024, 3, 13);
        const QDate depois(2024, 3, 20);
        // A Saturday due date asked on the next Monday, the 11th, is not late: the value alone,
        // with no fine and no interest.
        QTest::newRow("monday after a saturday due date: nothing late")
            << "1000"
            << "0"
            << "20"
            << "1.50"
            << "0"
            << "0"
            << "%"
            << "0"
            << "0" << QDate() << sab << QDate() << seg << "1000";
        // The same title asked on Tuesday the 12th. Fine 20, plus three days of 1.50 counted from
        // the Saturday: 1000 + 20 + 4.50 = 1024.50.
        QTest::newRow("tuesday after a saturday due date: fine and three days")
            << "1000"
            << "0"
            << "20"
            << "1.50"
            << "0"
            << "0"
            << "%"
            << "0"
            << "0" << QDate() << sab << QDate() << ter << "1024.50";
        // Due on Saturday 17 February, asked on Monday 11 March. The 21 days count from Monday 19
        // February: 1000 + 20 + 21 × 1.50 = 1051.50.
        QTest::newRow("monday, saturday three weeks earlier counts from its monday")
            << "1000"
            << "0"
            << "20"
            << "1.50"
            << "0"
            << "0"
            << "%"
            << "0"
            << "0" << QDate() << QDate(2024, 2, 17) << QDate() << seg << "1051.50";
        // A Sunday due date asked on the Monday after is not late.
        QTest::newRow("monday after a sunday due date: nothing late")
            << "1000"
            << "0"
            << "20"
            << "1.50"
            << "0"
            << "0"
            << "%"
            << "0"
            << "0" << QDate() << dom << QDate() << seg << "1000";
        // Sunday the 10th to Wednesday the 13th is three days: 1000 + 20 + 3 × 1.50 = 1024.50.
        QTest::newRow("wednesday after a sunday due date counts from the sunday")
            << "1000"
            << "0"
            << "20"
            << "1.50"
            << "0"
            << "0"
            << "%"
            << "0"
            << "0" << QDate() << dom << QDate() << qua << "1024.50";
        // A settlement date makes the amount due zero, even with fine, daily interest, an interest
        // amount and a slip fee set.
        QTest::newRow("settled title owes nothing")
            << "1000"
            << "0"
            << "20"
            << "1.50"
            << "5"
            << "0"
            << "%"
            << "0"
            << "2.50" << QDate(2024, 3, 1) << sab << QDate() << qua << "0";
        // 10% of 1000 comes off while the deadline, the 20th, is still ahead: 900.
        QTest::newRow("discount in percent") << "1000"
                                             << "0"
                                             << "0"
                                             << "0"
                                             << "0"
                                             << "10"
                                             << "%"
                                             << "0"
                                             << "0" << QDate() << depois << depois << seg << "900";
        // "$" takes the 10 as an amount: 1000 − 10 = 990.
        QTest::newRow("discount as an amount") << "1000"
                                               << "0"
                                               << "0"
                                               << "0"
                                               << "0"
                                               << "10"
                                               << "$"
                                               << "0"
                                               << "0" << QDate() << depois << depois << seg << "990";
        // A deadline equal to the day asked still grants the discount.
        QTest::newRow("discount on its last day") << "1000"
                                                  << "0"
                                                  << "0"
                                                  << "0"
                                                  << "0"
                                                  << "10"
                                                  << "%"
                                                  << "0"
                                                  << "0" << QDate() << depois << seg << seg << "900";
        // The deadline, Sunday the 10th, has passed by Monday the 11th: the full 1000.
        QTest::newRow("discount after its deadline") << "1000"
                                                     << "0"
                                                     << "0"
                                                     << "0"
                                                     << "0"
                                                     << "10"
                                                     << "%"
                                                     << "0"
                                                     << "0" << QDate() << depois << dom << seg << "1000";
        // 12.5% of 1234.56 is exactly 154.32, which leaves 1080.24.
        QTest::newRow("percent discount with cents")
            << "1234.56"
            << "0"
            << "0"
            << "0"
            << "0"
            << "12.5"
            << "%"
            << "0"
            << "0" << QDate() << depois << depois << seg << "1080.24";
        // No rebate, so both discounts apply: 10 off, plus 2 for each of the nine days from the
        // 11th to the 20th. 1000 − 10 − 18 = 972.
        QTest::newRow("no rebate: discount and daily discount both off")
            << "1000"
            << "0"
            << "0"
            << "0"
            << "0"
            << "10"
            << "$"
            << "2"
            << "0" << QDate() << depois << depois << seg << "972";
        // A rebate of 50 with a discount: only the 10 comes off besides the rebate. 1000 − 50 − 10
        // = 940.
        QTest::newRow("rebate: only the discount comes off")
            << "1000"
            << "50"
            << "0"
            << "0"
            << "0"
            << "10"
            << "$"
            << "2"
            << "0" << QDate() << depois << depois << seg << "940";
        // A rebate with no discount: the daily 2 × 9 days comes off instead. 1000 − 50 − 18 = 932.
        QTest::newRow("rebate without discount: the daily discount comes off")
            << "1000"
            << "50"
            << "0"
            << "0"
            << "0"
            << "0"
            << "$"
            << "2"
            << "0" << QDate() << depois << QDate() << seg << "932";
        // The slip fee is added even before the due date: 1003.45.
        QTest::newRow("slip fee on a title not yet due")
            << "1000"
            << "0"
            << "20"
            << "1.50"
            << "0"
            << "0"
            << "%"
            << "0"
            << "3.45" << QDate() << depois << QDate() << seg << "1003.45";
        // A single interest amount is added before the due date too: 1012.34.
        QTest::newRow("single interest amount applies before the due date")
            << "1000"
            << "0"
            << "0"
            << "0"
            << "12.34"
            << "0"
            << "%"
            << "0"
            << "0" << QDate() << depois << QDate() << seg << "1012.34";
        // 0.0001 a day for three days, Sunday to Wednesday, keeps all four decimals: 100.0003.
        QTest::newRow("four-decimal daily interest stays exact")
            << "100"
            << "0"
            << "0"
            << "0.0001"
            << "0"
            << "0"
            << "%"
            << "0"
            << "0" << QDate() << dom << QDate() << qua << "100.0003";
        // The thirteen-digit value plus a cent of fee rolls over to fourteen integer digits,
        // exactly.
        QTest::newRow("thirteen-digit value with its slip fee")
            << "9999999999999.99"
            << "0"
            << "0"
            << "0"
            << "0"
            << "0"
            << "%"
            << "0"
            << "0.01" << QDate() << depois << QDate() << seg << "10000000000000.00";
        // Due Sunday 4 November 2018, asked Tuesday the 6th: two days. 1000 + 20 + 2 × 1.50 =
        // 1023.00; the skipped hour neither adds nor removes a day.
        QTest::newRow("due on the day clocks skipped an hour, two days late")
            << "1000"
            << "0"
            << "20"
            << "1.50"
            << "0"
            << "0"
            << "%"
            << "0"
            << "0" << QDate() << QDate(2018, 11, 4) << QDate() << QDate(2018, 11, 6) << "1023.00";
        // Saturday the 3rd to Wednesday the 7th is four days: 1000 + 20 + 4 × 1.50 = 1026.00.
        QTest::newRow("saturday before the skipped hour, wednesday after")
            << "1000"
            << "0"
            << "20"
            << "1.50"
            << "0"
            << "0"
            << "%"
            << "0"
            << "0" << QDate() << QDate(2018, 11, 3) << QDate() << QDate(2018, 11, 7) << "1026.00";
        // Saturday the 3rd asked on Monday the 5th, across the skipped-hour Sunday, is still not
        // late.
        QTest::newRow("saturday before the skipped hour, monday after")
            << "1000"
            << "0"
            << "20"
            << "1.50"
            << "0"
            << "0"
            << "%"
            << "0"
            << "0" << QDate() << QDate(2018, 11, 3) << QDate() << QDate(2018, 11, 5) << "1000";
    }
    void valorDevidoHoje() {
        QFETCH(QString, valor);
        QFETCH(QString, abatimento);
        QFETCH(QString, multa);
        QFETCH(QString, mora);
        QFETCH(QString, juros);
        QFETCH(QString, desconto);
        QFETCH(QString, tipo);
        QFETCH(QString, diario);
        QFETCH(QString, taxa);
        QFETCH(QDate, baixa);
        QFETCH(QDate, original);
        QFETCH(QDate, limiteDesconto);
        QFETCH(QDate, hoje);
        QFETCH(QString, devido);
        // Only the fields a row provides are set; the rest keep ValoresTitulo's defaults.
        ValoresTitulo t;
        t.valor = dx(valor);
        t.abatimento = dx(abatimento);
        t.multa = dx(multa);
        t.moraDiaria = dx(mora);
        t.valorJuros = dx(juros);
        t.desconto = dx(desconto);
        t.tipoDesconto = tipo;
        t.descontoDiario = dx(diario);
        t.taxaBoleto = dx(taxa);
        t.dataBaixa = baixa;
        t.vencimentoOriginal = original;
        // The current due date is set equal to the original in every row.
        t.vencimento = original;
        t.dataDesconto = limiteDesconto;
        // Compared after normalizing, so "1023.00" and "1023" agree while any difference in value
        // fails.
        const Decimal r = ValorDevidoHoje(t, hoje);
        QCOMPARE(r.normalized().toString(), dx(devido).normalized().toString());
    }

    // A title with no due date at all owes its value: no lateness counted from the zero date.
    void valorDevidoSemVencimento() {
        // Both due dates keep their defaults. A null QDate must not count as a due date long past.
        ValoresTitulo t;
        t.valor = dx("1000");
        t.multa = dx("20");
        t.moraDiaria = dx("1.50");
        t.tipoDesconto = QStringLiteral("%");
        // A Wednesday asked with fine and daily interest set still owes only the value.
        QCOMPARE(ValorDevidoHoje(t, QDate(2024, 3, 13)).normalized().toString(), QStringLiteral("1000"));
    }

    // --- Amount exits -----------------------------------------------------------------------------

    void saidasValores_data() {
        // regra picks one field exit, numbered as in the comment below. antes and depois use
        // saida's nine-part layout.
        QTest::addColumn<int>("regra");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("depois");
        // 0 JUROS_MULTA, 1 JUROS_MORA, 2 VALOR_JUROS, 3 DESCONTO, 4 DESCONTO_DIARIO
        QTest::newRow("fine follows its percentage") << 0 << "1000;2;5;0;0;0;0;0;1"
                                                     << "1000;2;20;0;0;0;0;0;1";
        // 1.2345% of 10000 is 123.45: a four-decimal percentage gives a two-decimal fine.
        QTest::newRow("fine of a four-decimal percentage") << 0 << "10000;1.2345;0;0;0;0;0;0;1"
                                                           << "10000;1.2345;123.45;0;0;0;0;0;1";
        // A zero percentage leaves a typed fine of 7 as it is.
        QTest::newRow("fine percentage zero keeps the fine") << 0 << "1000;0;7;0;0;0;0;0;1"
                                                             << "1000;0;7;0;0;0;0;0;1";
        // 0.5% of 1000 is 5 a day, and the interest amount of 9 drops to 0.
        QTest::newRow("daily interest follows its percentage and clears the interest amount")
            << 1 << "1000;0;0;0.5;0;9;0;0;1"
            << "1000;0;0;0.5;5;0;0;0;1";
        // 0.01% of 1000000000000 is exactly 100000000 a day.
        QTest::newRow("thirteen-digit value, daily percentage") << 1 << "1000000000000;0;0;0.01;0;0;0;0;1"
                                                                << "1000000000000;0;0;0.01;100000000;0;0;0;1";
        // An interest amount of 9 zeroes both the daily interest and its percentage.
        QTest::newRow("interest amount clears daily interest and its percentage")
            << 2 << "1000;0;0;0.5;5;9;0;0;1"
            << "1000;0;0;0;0;9;0;0;1";
        // An interest amount of zero leaves the daily interest and its percentage alone.
        QTest::newRow("interest amount zero keeps the daily interest") << 2 << "1000;0;0;0.5;5;0;0;0;1"
                                                                       << "1000;0;0;0.5;5;0;0;0;1";
        // A discount of 10 zeroes the daily discount of 3; the date flag stays 0.
        QTest::newRow("a discount clears the daily discount") << 3 << "1000;0;0;0;0;0;10;3;0"
                                                              << "1000;0;0;0;0;0;10;0;0";
        // With no discount, its date is emptied (flag 1) while the daily 3 is kept.
        QTest::newRow("no discount clears its date") << 3 << "1000;0;0;0;0;0;0;3;0"
                                                     << "1000;0;0;0;0;0;0;3;1";
        // A daily discount zeroes the discount and empties its date.
        QTest::newRow("a daily discount clears the discount and its date") << 4 << "1000;0;0;0;0;0;10;3;0"
                                                                           << "1000;0;0;0;0;0;0;3;1";
        // With no daily discount, the discount of 10 and its date stay.
        QTest::newRow("no daily discount keeps the discount") << 4 << "1000;0;0;0;0;0;10;0;0"
                                                              << "1000;0;0;0;0;0;10;0;0";
    }
    void saidasValores() {
        QFETCH(int, regra);
        QFETCH(QString, antes);
        QFETCH(QString, depois);
        const ValoresSaida a = saida(antes);
        ValoresSaida r;
        // Any regra above 3 reaches the daily-discount exit.
        switch (regra) {
        case 0:
            r = SaidaJurosMulta(a);
            break;
        case 1:
            r = SaidaJurosMora(a);
            break;
        case 2:
            r = SaidaValorJuros(a);
            break;
        case 3:
            r = SaidaDesconto(a);
            break;
        default:
            r = SaidaDescontoDiario(a);
            break;
        }
        // Both sides go through textoSaida, so differences of scale do not count but the date flag
        // does.
        QCOMPARE(textoSaida(r), textoSaida(saida(depois)));
    }

    // --- Currencies and the payment history's summary ------------------------------------------------

    void resumoLiquidado_data() {
        QTest::addColumn<int>("conta");
        QTest::addColumn<QString>(
            "somas"); // nacional;estrangeira1;estrangeira2;internacional1;internacional2
        QTest::addColumn<QString>("mostradas");
        // conta 0 with non-zero configured sums shows those configured sums: 10 and 20.
        QTest::newRow("configured currencies when they have sums") << 0 << "1;10;20;30;40"
                                                                   << "1;10;20";
        // conta 0 with both configured sums zero falls back to the international ones: 30 and 40.
        QTest::newRow("international ones when the configured are zero") << 0 << "1;0;0;30;40"
                                                                         << "1;30;40";
        // conta 1 shows the international sums even though the configured ones are non-zero.
        QTest::newRow("international count: always the international ones") << 1 << "1;10;20;30;40"
                                                                            << "1;30;40";
        // Four-decimal sums, thirteen integer digits among them, come through exactly.
        QTest::newRow("four decimals kept") << 1 << "0.0001;0;0;1234567890123.4567;0.0002"
                                            << "0.0001;1234567890123.4567;0.0002";
    }
    void resumoLiquidado() {
        QFETCH(int, conta);
        QFETCH(QString, somas);
        QFETCH(QString, mostradas);
        const QStringList s = somas.split(u';'), m = mostradas.split(u';');
        SomasResumo e{dx(s[0]), dx(s[1]), dx(s[2]), dx(s[3]), dx(s[4])};
        // Only the three shown sums are compared. In every row the national one passes through
        // unchanged.
        const ResumoLiquidado r = Resumo(e, conta);
        QCOMPARE(r.nacional, dx(m[0]));
        QCOMPARE(r.estrangeira1, dx(m[1]));
        QCOMPARE(r.estrangeira2, dx(m[2]));
    }

    // An empty list totals zero.
    void totalBrutoBaixado() {
        QCOMPARE(TotalBrutoBaixado({}), Decimal(0));
        // The line flagged true counts against the others: 100.10 − 50.05 + 25.2525 = 75.3025.
        const QList<LinhaBaixa> linhas{{dx("100.10"), false}, {dx("50.05"), true}, {dx("25.2525"), false}};
        QCOMPARE(TotalBrutoBaixado(linhas).normalized().toString(), QStringLiteral("75.3025"));
    }

    // indice is the title's currency code. In the calls below, 1 is national and 2 the first
    // foreign currency.
    void visibilidadeCambio_data() {
        QTest::addColumn<QVariant>("indice");
        QTest::addColumn<bool>("cotacaoDia");
        QTest::addColumn<bool>("fechamento");
        QTest::newRow("national currency") << QVariant(1) << false << false;
        QTest::newRow("first foreign currency") << QVariant(2) << false << true;
        QTest::newRow("another foreign currency") << QVariant(3) << true << true;
    }
    void visibilidadeCambio() {
        QFETCH(QVariant, indice);
        QFETCH(bool, cotacaoDia);
        QFETCH(bool, fechamento);
        // A null QVariant stands for no currency chosen and becomes nullopt; every row here sets a
        // code.
        const std::optional<int> i = indice.isNull() ? std::nullopt : std::optional<int>(indice.toInt());
        // CotacaoDiaVisivel gets the national and first-foreign codes, FechamentoCambioVisivel
        // only the national one. Code 2 shows the closing panel but not the quotation; code 3
        // shows both.
        QCOMPARE(CotacaoDiaVisivel(i, 1, 2), cotacaoDia);
        QCOMPARE(FechamentoCambioVisivel(i, 1), fechamento);
    }
    // With no currency chosen, the day's quotation stays hidden.
    void cotacaoDiaSemMoeda() { QVERIFY(!CotacaoDiaVisivel(std::nullopt, 1, 2)); }

    // temLinha says whether a configuration row exists. The cifra columns are configured symbols,
    // empty when not set. conta is the international-currency setting, and "-" means the settled
    // caption is hidden.
    void painelResumo_data() {
        QTest::addColumn<bool>("temLinha");
        QTest::addColumn<QString>("est1");
        QTest::addColumn<QString>("int1");
        QTest::addColumn<QString>("int2");
        QTest::addColumn<int>("conta");
        QTest::addColumn<QString>("nacional");
        QTest::addColumn<QString>("estrangeira");
        QTest::addColumn<QString>("liq1"); // "-" hidden
        QTest::addColumn<QString>("liq2");
        QTest::addColumn<int>("linhas");
        // Without a configuration row the national caption carries no symbol and no settled line
        // is shown.
        QTest::newRow("no configuration row") << false << ""
                                              << ""
                                              << "" << 0 << "Moeda Nacional"
                                              << "US$"
                                              << "-"
                                              << "-" << 0;
        // With only the national symbol, the caption gains " (R$) " and no settled line is shown.
        QTest::newRow("national only") << true << ""
                                       << ""
                                       << "" << 0 << "Moeda Nacional (R$) "
                                       << "US$"
                                       << "-"
                                       << "-" << 0;
        // A configured first foreign currency gives one settled line captioned with its symbol.
        QTest::newRow("first foreign configured") << true << "EUR"
                                                  << ""
                                                  << "" << 0 << "Moeda Nacional (R$) "
                                                  << "US$"
                                                  << "Liquidado (EUR) "
                                                  << "-" << 1;
        // With conta 1 and two international symbols, the foreign caption and both settled
        // captions use them, on two lines.
        QTest::newRow("two international currencies") << true << "EUR"
                                                      << "US$"
                                                      << "GBP" << 1 << "Moeda Nacional (R$) "
                                                      << "US$ (US$) "
                                                      << "Liquidado (US$) "
                                                      << "Liquidado (GBP) " << 2;
        // With conta 1 but a single international symbol, only one settled line is shown.
        QTest::newRow("one international currency") << true << "EUR"
                                                    << "US$"
                                                    << "" << 1 << "Moeda Nacional (R$) "
                                                    << "US$ (US$) "
                                                    << "Liquidado (US$) "
                                                    << "-" << 1;
    }
    void painelResumo() {
        QFETCH(bool, temLinha);
        QFETCH(QString, est1);
        QFETCH(QString, int1);
        QFETCH(QString, int2);
        QFETCH(int, conta);
        QFETCH(QString, nacional);
        QFETCH(QString, estrangeira);
        QFETCH(QString, liq1);
        QFETCH(QString, liq2);
        QFETCH(int, linhas);
        ConfigResumo c;
        c.temLinha = temLinha;
        c.cifraNacional = QStringLiteral("R$");
        c.cifraEstrangeira1 = est1;
        c.cifraInternacional1 = int1;
        c.cifraInternacional2 = int2;
        c.contaMoedaInternacional = conta;
        // The three base captions. The panel appends " (symbol) ", trailing space included, so
        // "Moeda Nacional" becomes "Moeda Nacional (R$) " when a row exists.
        const PainelResumo p = MontaPainelResumo(c, QStringLiteral("US$"), QStringLiteral("Moeda Nacional"),
                                                 QStringLiteral("Liquidado"));
        QCOMPARE(p.legendaNacional, nacional);
        // Without a configuration row, the foreign caption and the second settled line are not
        // compared.
        if (temLinha) QCOMPARE(p.legendaEstrangeira, estrangeira);
        QCOMPARE(p.liquidado1Visivel, liq1 != QLatin1String("-"));
        if (temLinha) QCOMPARE(p.liquidado2Visivel, liq2 != QLatin1String("-"));
        if (p.liquidado1Visivel) QCOMPARE(p.legendaLiquidado1, liq1);
        if (p.liquidado2Visivel) QCOMPARE(p.legendaLiquidado2, liq2);
        QCOMPARE(p.linhas, linhas);
    }

    // --- Criteria of the list ------------------------------------------------------------------

    void secoesSituacao_data() {
        QTest::addColumn<bool>("aberto");
        QTest::addColumn<bool>("liquidado");
        QTest::addColumn<bool>("vencido");
        QTest::addColumn<QString>("ligadas");
        // Each combination of boxes switches on its own set of situation sections.
        QTest::newRow("open only") << true << false << false << "A,B";
        QTest::newRow("open and settled") << true << true << false << "F";
        QTest::newRow("open and overdue") << true << false << true << "A";
        QTest::newRow("settled only") << false << true << false << "D";
        QTest::newRow("settled and overdue") << false << true << true << "C";
        QTest::newRow("overdue only") << false << false << true << "A,C";
        // All three boxes, or none, switch on no situation section at all.
        QTest::newRow("all three") << true << true << true << "";
        QTest::newRow("none") << false << false << false << "";
    }
    void secoesSituacao() {
        QFETCH(bool, aberto);
        QFETCH(bool, liquidado);
        QFETCH(bool, vencido);
        QFETCH(QString, ligadas);
        Criterios c;
        c.aberto = aberto;
        c.liquidado = liquidado;
        c.vencido = vencido;
        // Sections U2, U, E and R are not situation sections. U2 must be on in every combination;
        // all four are removed before comparing, so only the situation ones count.
        QSet<QString> situacao = secoes(SecoesLigadas(c));
        const QSet<QString> outras{QStringLiteral("U2"), QStringLiteral("U"), QStringLiteral("E"),
                                   QStringLiteral("R")};
        QVERIFY(situacao.contains(QStringLiteral("U2")));
        situacao -= outras;
        QSet<QString> esperadas;
        for (const QString& s : ligadas.split(u',', Qt::SkipEmptyParts))
            esperadas.insert(s);
        QCOMPARE(situacao, esperadas);
    }

    void secoesDoUsuarioEChave() {
        Criterios c;
        c.somenteProprios = true;
        c.empresa = 2;
        c.retornoPagfor = true;
        c.campoPesquisa = 9;
        // Own titles only, a company, the bank-return filter and search field 9 switch on U, U2,
        // E, R and "09". The default open box adds A and B.
        const QSet<QString> s = secoes(SecoesLigadas(c));
        for (const char* n : {"U", "U2", "E", "R", "09", "A", "B"})
            QVERIFY2(s.contains(QLatin1String(n)), n);
        // A key switches on the key section "01" and turns off every situation, user and company
        // section, even with aberto set.
        Criterios k;
        k.chave = 14;
        k.aberto = true;
        const QSet<QString> sk = secoes(SecoesLigadas(k));
        QVERIFY(sk.contains(QStringLiteral("01")));
        for (const char* n : {"A", "B", "C", "D", "F", "U", "E"})
            QVERIFY2(!sk.contains(QLatin1String(n)), n);
        // Twenty sections exist in all.
        QCOMPARE(TodasSecoes().size(), 20);
    }

    void operadorPesquisa_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("secao");
        QTest::addColumn<QString>("espera");
        // campo indexes the search fields, secao is that field's criterion section, and espera is
        // the comparison that should appear after the rewrite.
        QTest::newRow("value at least") << 9 << ">="
                                        << "CRITERIO-09"
                                        << "T.VALOR >= :VALOR";
        QTest::newRow("value different") << 9 << "<>"
                                         << "CRITERIO-09"
                                         << "T.VALOR <> :VALOR";
        // "Contendo" becomes LIKE; the wildcards come from ValorPesquisa, not from the statement.
        QTest::newRow("number containing") << 0 << "Contendo"
                                           << "CRITERIO-00"
                                           << "T.NUMERO_TITULO LIKE :NUMERO_TITULO";
        QTest::newRow("due date before") << 7 << "<"
                                         << "CRITERIO-07"
                                         << "T.DATA_VENCIMENTO < :DATA_VENCIMENTO";
    }
    void operadorPesquisa() {
        QFETCH(int, campo);
        QFETCH(QString, operador);
        QFETCH(QString, secao);
        QFETCH(QString, espera);
        // The design-time text of the list query, the starting point of every search.
        const QString design = QString::fromUtf8(sql::Q_TituloPagar);
        // The rewrite takes the text and returns a new string, so the design text itself stays as
        // it was.
        const QString feito = AplicaOperadorPesquisa(design, campo, operador);
        // A switched-off section doubles its parameter colons; the operator is what counts.
        const QString linha =
            linhaDa(feito, secao).simplified().replace(QStringLiteral("::"), QStringLiteral(":"));
        // The chosen operator must appear on the section's line.
        QVERIFY2(linha.contains(espera), qPrintable(linha));
        const QStringList a = design.split(u'\n'), b = feito.split(u'\n');
        // The same number of lines, and every line not mentioning the section unchanged: only the
        // chosen field's line is rewritten.
        QCOMPARE(b.size(), a.size());
        for (int i = 0; i < a.size(); ++i)
            if (!a[i].contains(secao, Qt::CaseInsensitive)) QCOMPARE(b[i], a[i]);
        // A new search starts from the design text: "=" is exact again.
        QVERIFY(linhaDa(design, secao).contains(u'='));
    }

    void operadorValido_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<bool>("valido");
        // A text field accepts "Contendo"; a value field does not, though it does accept ">=".
        QTest::newRow("text field containing") << 0 << "Contendo" << true;
        QTest::newRow("value cannot be containing") << 9 << "Contendo" << false;
        QTest::newRow("value at least") << 9 << ">=" << true;
        // An operator outside the offered list, such as an embedded condition, or an empty
        // operator, is rejected.
        QTest::newRow("injected operator") << 9 << "= 1 OR 1 =" << false;
        QTest::newRow("empty operator") << 0 << "" << false;
    }
    void operadorValido() {
        QFETCH(int, campo);
        QFETCH(QString, operador);
        QFETCH(bool, valido);
        // campo is the search-field index, as in the list's field combo.
        QCOMPARE(OperadorValido(campo, operador), valido);
    }

    void valorPesquisa_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("caixa");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QVariant>("valor"); // invalid: refused
        // Caixa 0 means capitals. " abc " is trimmed, upper-cased and wrapped for Contendo:
        // "%ABC%".
        QTest::newRow("containing in capitals")
            << 0 << " abc " << 0 << "Contendo" << QVariant(QStringLiteral("%ABC%"));
        // Caixa 1 lowers the text and Iniciado appends the wildcard: "abc%".
        QTest::newRow("starting in small letters")
            << 0 << "AbC" << 1 << "Iniciado" << QVariant(QStringLiteral("abc%"));
        // Caixa 2 keeps the case as typed and Finalizado prepends the wildcard: "%AbC".
        QTest::newRow("ending as typed")
            << 0 << "AbC" << 2 << "Finalizado" << QVariant(QStringLiteral("%AbC"));
        // "=" adds no wildcard, only the case change.
        QTest::newRow("equal in capitals")
            << 4 << "Fornecedor um" << 0 << "=" << QVariant(QStringLiteral("FORNECEDOR UM"));
        // The comma is read as the decimal separator, so "1234567890123,45" binds as exactly
        // 1234567890123.45.
        QTest::newRow("thirteen-digit value with cents")
            << 9 << "1234567890123,45" << 2 << ">=" << QVariant::fromValue(dx("1234567890123.45"));
        // The key binds as a decimal, not as text.
        QTest::newRow("key") << 1 << "14" << 2 << "=" << QVariant::fromValue(dx("14"));
        // A dd/MM/yyyy text binds as that calendar day, the skipped-hour day included.
        QTest::newRow("due date on the skipped hour day")
            << 7 << "04/11/2018" << 2 << "=" << QVariant(QDate(2018, 11, 4));
        // Text that is not a number, or a date that does not exist, is refused instead of being
        // bound.
        QTest::newRow("value not a number") << 9 << "abc" << 2 << "=" << QVariant();
        QTest::newRow("key not a number") << 1 << "12x" << 2 << "=" << QVariant();
        QTest::newRow("date that does not exist") << 7 << "31/02/2024" << 2 << "=" << QVariant();
        QTest::newRow("emission not a date") << 6 << "ontem" << 2 << "=" << QVariant();
    }
    void valorPesquisa() {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(int, caixa);
        QFETCH(QString, operador);
        QFETCH(QVariant, valor);
        QString erro;
        // erro receives the refusal text when nothing is returned.
        const auto r = ValorPesquisa(campo, texto, static_cast<Caixa>(caixa), operador, &erro);
        // An invalid expected value means the search text must be refused, with a non-blank
        // reason.
        if (!valor.isValid()) {
            QVERIFY(!r.has_value());
            QVERIFY(!erro.trimmed().isEmpty());
            // A refusal for the value field (9) must name "Valor".
            if (campo == 9)
                QVERIFY2(erro.contains(QStringLiteral("Valor"), Qt::CaseInsensitive), qPrintable(erro));
            return;
        }
        QVERIFY2(r.has_value(), qPrintable(erro));
        // The expected type picks the comparison: decimals by exact value through decimalOf, dates
        // as dates, anything else as text.
        if (valor.userType() == qMetaTypeId<Decimal>()) {
            const auto d = brexa::db::decimalOf(*r);
            QVERIFY(d.has_value());
            QCOMPARE(*d, valor.value<Decimal>());
        } else if (valor.userType() == QMetaType::QDate) {
            QCOMPARE(r->toDate(), valor.toDate());
        } else {
            QCOMPARE(r->toString(), valor.toString());
        }
    }

    // --- Change and deletion decisions ------------------------------------------------------------

    void alteravel_data() {
        QTest::addColumn<int>("aprovacoes");
        QTest::addColumn<int>("vistos");
        QTest::addColumn<QVariant>("altera");
        QTest::addColumn<bool>("pode");
        // With no approvals and no visas, a title can always be changed.
        QTest::newRow("neither approved nor visaed") << 0 << 0 << QVariant(0) << true;
        // An approval or a visa needs the company's parameter set to 1.
        QTest::newRow("approved, company forbids") << 1 << 0 << QVariant(0) << false;
        QTest::newRow("approved, company allows") << 1 << 0 << QVariant(1) << true;
        // A null parameter, meaning no parameter row, refuses.
        QTest::newRow("visaed, no parameter row") << 0 << 1 << QVariant() << false;
        QTest::newRow("both, company allows") << 2 << 1 << QVariant(1) << true;
    }
    void alteravel() {
        QFETCH(int, aprovacoes);
        QFETCH(int, vistos);
        QFETCH(QVariant, altera);
        QFETCH(bool, pode);
        // aprovacoes and vistos are counts; altera is the company's parameter as a QVariant.
        QCOMPARE(TituloAlteravel(aprovacoes, vistos, altera), pode);
    }

    void exclusao_data() {
        QTest::addColumn<QString>("vOrigem");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<bool>("aprovacaoPagamento");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("recusa");
        // The refusal kinds as ints, so rows compare plain numbers.
        const int nenhuma = int(RecusaExclusao::Nenhuma), origem = int(RecusaExclusao::Origem),
                  aprovado = int(RecusaExclusao::Aprovado), vistado = int(RecusaExclusao::Vistado),
                  reprovado = int(RecusaExclusao::Reprovado);
        // The columns are the origin-rule value vOrigem, the title's origin code, whether payment
        // approval is on, then the counts of approvals (a), visas (v) and rejections (r).
        QTest::newRow("other expenses") << "T"
                                        << "D" << true << 0 << 0 << 0 << nenhuma;
        // With vOrigem "T", origins M, T, A and O are refused and must be deleted through their
        // own screens; D and P pass.
        QTest::newRow("invoice title once shown") << "T"
                                                  << "M" << true << 0 << 0 << 0 << origem;
        QTest::newRow("contract title") << "T"
                                        << "T" << false << 0 << 0 << 0 << origem;
        QTest::newRow("advance title") << "T"
                                       << "A" << false << 0 << 0 << 0 << origem;
        QTest::newRow("conversion title") << "T"
                                          << "O" << false << 0 << 0 << 0 << origem;
        QTest::newRow("forecast title") << "T"
                                        << "P" << false << 0 << 0 << 0 << nenhuma;
        // With vOrigem "O", an invoice title passes the origin rule.
        QTest::newRow("invoice title, browser never shown") << "O"
                                                            << "M" << true << 0 << 0 << 0 << nenhuma;
        // Refusals have an order: origin first, then approved, visaed and rejected. Approvals are
        // named before visas when both exist.
        QTest::newRow("approved before visaed") << "T"
                                                << "D" << true << 1 << 1 << 1 << aprovado;
        QTest::newRow("visaed before rejected") << "T"
                                                << "D" << true << 0 << 1 << 1 << vistado;
        // A rejection refuses even where the origin rule lets the title pass.
        QTest::newRow("rejected") << "O"
                                  << "M" << true << 0 << 0 << 1 << reprovado;
        // With payment approval off, none of the three counts refuses.
        QTest::newRow("approval off: approvals do not count") << "T"
                                                              << "D" << false << 1 << 1 << 1 << nenhuma;
        // Origin comes before approval: an approved invoice title is refused for its origin.
        QTest::newRow("origin before approval") << "T"
                                                << "M" << true << 1 << 0 << 0 << origem;
    }
    void exclusao() {
        QFETCH(QString, vOrigem);
        QFETCH(QString, origem);
        QFETCH(bool, aprovacaoPagamento);
        QFETCH(int, a);
        QFETCH(int, v);
        QFETCH(int, r);
        QFETCH(int, recusa);
        // Compared as ints, so a mismatch prints both numbers.
        QCOMPARE(int(DecideExclusao(vOrigem, origem, aprovacaoPagamento, a, v, r)), recusa);
    }

    void textosExclusao() {
        // The refusal texts, compared whole.
        QCOMPARE(
            TextoRecusaExclusao(RecusaExclusao::Origem),
            QStringLiteral("Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, "
                           "Adiantamentos e Conversão por suas respectivas Telas!"));
        QCOMPARE(TextoRecusaExclusao(RecusaExclusao::Aprovado),
                 QStringLiteral("Atenção! Não é permitido excluir um título já aprovado!"));
        QCOMPARE(TextoRecusaExclusao(RecusaExclusao::Vistado),
                 QStringLiteral("Atenção! Não é permitido excluir um título já vistado!"));
        QCOMPARE(TextoRecusaExclusao(RecusaExclusao::Reprovado),
                 QStringLiteral("Atenção! Não é permitido excluir um título reprovado!"));
    }

    // --- Defaults and the emission window -----------------------------------------------------------

    void especiePadrao_data() {
        QTest::addColumn<QString>("permitidas"); // seq:code,...
        QTest::addColumn<int>("sequencial");
        QTest::addColumn<QString>("codigo");
        // DUP is preferred over TIT, whatever their order in the list.
        QTest::newRow("TIT and XYZ, no DUP") << "3:XYZ,2:TIT" << 2 << "TIT";
        // With DUP present it wins, even when listed last.
        QTest::newRow("DUP before TIT") << "3:XYZ,2:TIT,1:DUP" << 1 << "DUP";
        // Without DUP or TIT, the one other species allowed is chosen.
        QTest::newRow("any other") << "3:XYZ" << 3 << "XYZ";
        // With none allowed, the result is sequential 0 and an empty code.
        QTest::newRow("none allowed") << "" << 0 << "";
    }
    void especiePadrao() {
        QFETCH(QString, permitidas);
        QFETCH(int, sequencial);
        QFETCH(QString, codigo);
        QList<Especie> l;
        // "seq:code" items: section 0 is the sequential and section 1 the code.
        for (const QString& p : permitidas.split(u',', Qt::SkipEmptyParts))
            l << Especie{p.section(u':', 0, 0).toInt(), p.section(u':', 1)};
        // EspeciePadrao returns an Especie value; the sequential and the code are compared apart.
        const Especie e = EspeciePadrao(l);
        QCOMPARE(e.sequencial, sequencial);
        QCOMPARE(e.codigo, codigo);
    }

    void janelaEmissao_data() {
        QTest::addColumn<QDate>("hoje");
        QTest::addColumn<int>("dias");
        QTest::addColumn<QDate>("emissao");
        QTest::addColumn<bool>("permitida");
        const QDate hoje(2024, 3, 10);
        // 10 March minus 5 days is 5 March, the first day allowed. 4 March is outside the window.
        QTest::newRow("five days back") << hoje << 5 << QDate(2024, 3, 5) << true;
        QTest::newRow("six days back") << hoje << 5 << QDate(2024, 3, 4) << false;
        // Today is the last day allowed and tomorrow is refused.
        QTest::newRow("today") << hoje << 5 << hoje << true;
        QTest::newRow("tomorrow") << hoje << 5 << QDate(2024, 3, 11) << false;
        // From Monday 5 November 2018, one day back reaches the skipped-hour Sunday, the 4th,
        // which is allowed. Saturday the 3rd is two days back and refused.
        QTest::newRow("back to the skipped hour day")
            << QDate(2018, 11, 5) << 1 << QDate(2018, 11, 4) << true;
        QTest::newRow("one day too far over the skipped hour")
            << QDate(2018, 11, 5) << 1 << QDate(2018, 11, 3) << false;
    }
    void janelaEmissao() {
        QFETCH(QDate, hoje);
        QFETCH(int, dias);
        QFETCH(QDate, emissao);
        QFETCH(bool, permitida);
        // EmissaoPermitida takes the emission date, then today, then the allowed days back.
        QCOMPARE(EmissaoPermitida(emissao, hoje, dias), permitida);
        // For a loose title the window runs from today minus dias through today, both ends
        // included.
        const JanelaEmissao j = JanelaEmissaoAvulso(hoje, dias);
        QCOMPARE(j.inicio, hoje.addDays(-dias));
        QCOMPARE(j.fim, hoje);
    }

    // --- Title number ------------------------------------------------------------------------------

    void numeroTitulo_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("gravado");
        // Accented vowels lose their accents (ã becomes a) and º becomes "."; ç is kept.
        QTest::newRow("invoice number with accents")
            << QStringLiteral("NF-Ação/2º") << QStringLiteral("NF-Açao/2.");
        // Each of these eight symbols becomes one dot, so the length stays the same.
        QTest::newRow("symbols become dots") << QStringLiteral("$@^`~ª´º") << QStringLiteral("........");
        // Every accented capital vowel maps to its plain capital.
        QTest::newRow("capital vowels")
            << QStringLiteral("ÀÁÂÃÄÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜ") << QStringLiteral("AAAAAEEEEIIIIOOOOOUUUU");
        QTest::newRow("small vowels")
            << QStringLiteral("àáâãäèéêëìíîïòóôõöùúûü") << QStringLiteral("aaaaaeeeeiiiiooooouuuu");
        // Ç, ç, ñ and Ñ are kept along with digits and hyphens.
        QTest::newRow("cedilla and tilde n kept") << QStringLiteral("ÇçñÑ-123") << QStringLiteral("ÇçñÑ-123");
        // A character outside the basic plane, two UTF-16 units, is kept whole, while the é after
        // it becomes e.
        QTest::newRow("character beyond the basic plane kept")
            << QString::fromUtf8("A\xF0\x9D\x84\x9E\xC3\xA9")
            << QString::fromUtf8("A\xF0\x9D\x84\x9E"
                                 "e");
        // Empty in, empty out.
        QTest::newRow("empty") << QString() << QString();
    }
    void numeroTitulo() {
        QFETCH(QString, digitado);
        QFETCH(QString, gravado);
        // SanitizaNumeroTitulo is called straight on the typed text.
        QCOMPARE(SanitizaNumeroTitulo(digitado), gravado);
    }

    // --- Control states -----------------------------------------------------------------------------

    void ativaDesativaEditavel_data() {
        // replicacao is the company's data-replication setting. 1 locks the company field.
        QTest::addColumn<int>("replicacao");
        QTest::newRow("company editable") << 0;
        QTest::newRow("company replicated") << 1;
    }
    void ativaDesativaEditavel() {
        QFETCH(int, replicacao);
        EntradaControles e;
        // ativaOuDesativa true is the editable mode.
        e.ativaOuDesativa = true;
        e.replicacaoDados = replicacao;
        // The result maps control names to their states. Controls not in the map are not checked.
        const EstadosControles m = AtivaDesativaControle(e);
        // The company edit, DBEdit20, must always be listed in this mode.
        const auto empresa = estado(m, "DBEdit20");
        QVERIFY(empresa);
        // The company edit is enabled and writable unless the company is replicated, in which case
        // it is disabled and read-only.
        QCOMPARE(empresa->habilitado, replicacao != 1);
        QCOMPARE(empresa->somenteLeitura, replicacao == 1);
        // The company lookup button follows the company edit.
        QCOMPARE(habilitado(m, "b_Empresa"), replicacao != 1);
        // These controls are enabled in editable mode, with or without replication.
        for (const char* n :
             {"DBEdit13", "B_Local",     "b_parcela",       "b_adiciona",       "b_modifica",
              "b_exclui", "DBEdit4",     "dbMultaPerc",     "dbMoraPerc",       "DBEdit12",
              "DBEdit8",  "DBEdit9",     "DBEdit16",        "DBEdit10",         "DBEdit11",
              "DBEdit14", "b_indice",    "b_Banco",         "b_add_ocorrencia", "b_del_ocorrencia",
              "DBEdit1",  "b_Matricula", "dbEdtTaxaBoleto", "cxGridAnexos"})
            QVERIFY2(habilitado(m, n), n);
        // Both observation memos are writable in editable mode.
        for (const char* n : {"edmObservacao", "edmObservacaoPagEletronico"}) {
            const auto memo = estado(m, n);
            QVERIFY2(memo && !memo->somenteLeitura, n);
        }
        // The origin radio group is writable too.
        const auto origem = estado(m, "RG_Origem");
        QVERIFY(origem && !origem->somenteLeitura);
    }

    void ativaDesativaSomenteVer_data() {
        QTest::addColumn<int>("alteraTitulo");
        QTest::addColumn<bool>("alteraDistribuicao");
        // alteraTitulo is the company's permission to change titles. alteraDistribuicao is the
        // user's permission to change the distribution.
        QTest::newRow("company forbids changes") << 0 << false;
        QTest::newRow("company allows changes") << 1 << false;
        QTest::newRow("forbids, user may change the distribution") << 0 << true;
    }
    void ativaDesativaSomenteVer() {
        QFETCH(int, alteraTitulo);
        QFETCH(bool, alteraDistribuicao);
        EntradaControles e;
        // View-only mode.
        e.ativaOuDesativa = false;
        e.alteraTituloPagar = alteraTitulo;
        e.alteraDistribuicao = alteraDistribuicao;
        const EstadosControles m = AtivaDesativaControle(e);
        // The local company edit and its button are always disabled in this mode.
        QVERIFY(desabilitado(m, "DBEdit13"));
        QVERIFY(desabilitado(m, "B_Local"));
        const auto origem = estado(m, "RG_Origem");
        // The origin group is locked, either read-only or disabled.
        QVERIFY(origem && (origem->somenteLeitura || !origem->habilitado));
        // The installment button stays enabled even when viewing only.
        QVERIFY2(habilitado(m, "b_parcela"), "installments stay enabled");
        // These controls and menu items are disabled in view-only mode whatever the permissions.
        for (const char* n : {"Novo1", "Adiciona1", "Modifica1", "Exclui1", "B_Novo", "DBEdit4",
                              "dbMultaPerc", "dbMoraPerc", "DBEdit12", "DBEdit8", "DBEdit9", "DBEdit16",
                              "DBEdit10", "DBEdit11", "DBEdit14", "b_indice", "b_Banco", "dbEdtTaxaBoleto"})
            QVERIFY2(desabilitado(m, n), n);
        // The three distribution buttons follow the user's permission.
        for (const char* n : {"b_adiciona", "b_modifica", "b_exclui"})
            QVERIFY2(alteraDistribuicao ? !desabilitado(m, n) : desabilitado(m, n), n);
        // A non-zero company permission releases the header controls below; zero disables them.
        const bool libera = alteraTitulo != 0;
        // Each header control is enabled exactly when the company allows changes.
        for (const char* n :
             {"DBEdit15", "DBEdit2", "B_Especie", "b_Fornecedor", "DBDateEdit2", "DBDateEdit3", "DBEdit7",
              "AdrockDBCalcEdit4", "DBComboBox1", "DBDateEdit4", "DBEdit1", "b_Matricula"})
            QVERIFY2(libera ? habilitado(m, n) : desabilitado(m, n), n);
        // With changes forbidden, the emission date is disabled too. Nothing is checked for it
        // when changes are allowed.
        if (!libera) QVERIFY(desabilitado(m, "DBDateEdit1"));
        const auto tipo = estado(m, "DBComboBox1");
        QVERIFY(tipo);
        // The type combo's colour name: clWindow when changes are allowed, clMenu when locked.
        QCOMPARE(tipo->cor, libera ? QStringLiteral("clWindow") : QStringLiteral("clMenu"));
        const auto obs = estado(m, "edmObservacao");
        const auto obsPag = estado(m, "edmObservacaoPagEletronico");
        QVERIFY(obs && obsPag);
        QCOMPARE(obs->somenteLeitura, !libera);
        // The electronic-payment observation stays read-only in view-only mode whatever the
        // permissions.
        QVERIFY(obsPag->somenteLeitura);
    }

    void ativaDesativaComAprovacao() {
        EntradaControles e;
        // With approval set, no control state is returned at all, so the editor keeps what it has.
        e.aprovacao = true;
        e.ativaOuDesativa = false;
        // With approval set, the result is empty.
        QVERIFY(AtivaDesativaControle(e).isEmpty());
    }

    void passo10_data() {
        QTest::addColumn<bool>("inclusao");
        QTest::addColumn<bool>("aprovacaoPagamento");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<int>("replicacao");
        QTest::addColumn<QString>("abertos");
        QTest::addColumn<QString>("travados");
        // aba6 is TabSheet6's expected visibility: -1 not checked, 0 hidden, 1 shown.
        QTest::addColumn<int>("aba6"); // -1 as it is, 0 hidden, 1 shown
        // A new invoice title opens its header for typing and shows TabSheet6.
        QTest::newRow("new invoice title")
            << true << false << ""
            << "M" << 0
            << "RG_Origem,DBEdit20,DBEdit15,DBEdit1,DBDateEdit2,DBDateEdit3,DBEdit4,"
               "DBEdit7,DBEdit2"
            << "" << 1;
        // A new other expense opens only the origin and the value, and hides TabSheet6.
        QTest::newRow("new other expense") << true << false << ""
                                           << "D" << 0 << "RG_Origem,DBEdit7"
                                           << "" << 0;
        // A pending title with approval on keeps its header open, the company included.
        QTest::newRow("pending, approval on")
            << false << true << "N"
            << "D" << 0
            << "RG_Origem,DBEdit15,DBEdit1,DBDateEdit2,DBDateEdit3,DBEdit4,DBEdit7,"
               "DBEdit2,AdrockDBCalcEdit4,DBComboBox1,DBDateEdit4,DBEdit20"
            << "" << 0;
        // Replication moves the company to the locked list while the value stays open.
        QTest::newRow("pending, approval on, replicated company") << false << true << "N"
                                                                  << "D" << 1 << "DBEdit7"
                                                                  << "DBEdit20" << 0;
        // An approved title locks its header except the number.
        QTest::newRow("approved other expense")
            << false << true << "A"
            << "D" << 0 << "DBEdit1"
            << "DBEdit13,RG_Origem,DBEdit15,DBDateEdit1,DBDateEdit2,DBDateEdit3,DBEdit4,DBEdit7,DBEdit2,"
               "AdrockDBCalcEdit4,DBComboBox1,DBDateEdit4"
            << 1;
        // A visaed forecast keeps species, number, dates, currency and value open.
        QTest::newRow("visaed forecast")
            << false << true << "V"
            << "P" << 0 << "DBEdit15,DBEdit1,DBDateEdit2,DBDateEdit3,DBEdit4,DBEdit7"
            << "" << 0;
    }
    void passo10() {
        QFETCH(bool, inclusao);
        QFETCH(bool, aprovacaoPagamento);
        QFETCH(QString, situacao);
        QFETCH(QString, origem);
        QFETCH(int, replicacao);
        QFETCH(QString, abertos);
        QFETCH(QString, travados);
        QFETCH(int, aba6);
        EntradaPasso10 e;
        e.inclusao = inclusao;
        e.aprovacaoPagamento = aprovacaoPagamento;
        e.situacaoAprovacao = situacao;
        e.origem = origem;
        e.replicacaoDados = replicacao;
        // EstadosPasso10 computes the states from the entry alone.
        const EstadosControles m = EstadosPasso10(e);
        // Every name in abertos must be listed, enabled and writable.
        for (const QString& n : abertos.split(u',', Qt::SkipEmptyParts)) {
            const auto s = m.value(n);
            QVERIFY2(m.contains(n) && s.habilitado && !s.somenteLeitura, qPrintable(n));
        }
        // Every name in travados must be listed and either disabled or read-only.
        for (const QString& n : travados.split(u',', Qt::SkipEmptyParts)) {
            const auto s = m.value(n);
            QVERIFY2(m.contains(n) && (!s.habilitado || s.somenteLeitura), qPrintable(n));
        }
        const auto aba = estado(m, "TabSheet6");
        // TabSheet6 is compared only when aba6 is not negative.
        if (aba6 >= 0) {
            QVERIFY(aba);
            QCOMPARE(aba->visivel, aba6);
        }
    }

    void passo10NovoPrevisaoDeContrato() {
        EntradaPasso10 e;
        e.inclusao = true;
        e.origem = QStringLiteral("P");
        e.cadastroContrato = true;
        // A new forecast opened from the contract register does not get the origin group enabled.
        QVERIFY(!habilitado(EstadosPasso10(e), "RG_Origem"));
    }

    void passo10SemAprovacaoNadaMuda() {
        EntradaPasso10 e;
        e.aprovacaoPagamento = false;
        e.situacaoAprovacao = QStringLiteral("A");
        e.origem = QStringLiteral("D");
        // With payment approval off nothing is returned, even for an approved other expense.
        QVERIFY(EstadosPasso10(e).isEmpty());
    }

    void passo21_data() {
        QTest::addColumn<bool>("emEdicao");
        QTest::addColumn<bool>("visivel");
        QTest::addColumn<bool>("trava");
        // emEdicao says whether an existing title is edited. visivel says whether the browser is
        // shown. trava is the lock expected.
        QTest::newRow("edit from the shown browser") << true << true << true;
        QTest::newRow("edit from a caller") << true << false << false;
        QTest::newRow("new title") << false << true << false;
    }
    void passo21() {
        QFETCH(bool, emEdicao);
        QFETCH(bool, visivel);
        QFETCH(bool, trava);
        // The lock applies only when editing from the shown browser. Otherwise the map is empty.
        const EstadosControles m = EstadosPasso21(emEdicao, visivel);
        if (!trava) {
            QVERIFY(m.isEmpty());
            return;
        }
        // Under the lock, the header, the dates, the value and the origin are all disabled.
        for (const char* n :
             {"DBEdit20", "DBEdit15", "DBEdit1", "DBEdit2", "DBDateEdit2", "DBDateEdit3", "DBEdit4",
              "DBEdit7", "DBEdit11", "RG_Origem", "AdrockDBCalcEdit4", "DBDateEdit4"})
            QVERIFY2(desabilitado(m, n), n);
    }

    // --- Origin items -----------------------------------------------------------------------------

    void itensOrigem() {
        // Seven origin items normally, eight with the academic layout.
        const QStringList sete = ItensOrigem(false), oito = ItensOrigem(true);
        QCOMPARE(sete.size(), 7);
        QCOMPARE(oito.size(), 8);
        // Items 1 to 6 of the seven-item list; item 0 is not compared.
        QCOMPARE(sete.mid(1), (QStringList{QStringLiteral("Contratos"), QStringLiteral("Adiantamento"),
                                           QStringLiteral("Outras Despesas"), QStringLiteral("Previsões"),
                                           QStringLiteral("Conversão"), QStringLiteral("Folha Pagamento")}));
        // The academic item sits at index 5 of the eight-item list and pushes the items after it
        // down by one.
        QCOMPARE(oito.at(5), QStringLiteral("Acadêmico"));
        // Index 5 therefore means "O" in the seven-item list but "C" in the eight-item one.
        QCOMPARE(ValorOrigem(false, 5), QStringLiteral("O"));
        QCOMPARE(ValorOrigem(true, 5), QStringLiteral("C"));
        // "L", payroll, is item 6 of seven and item 7 of eight.
        QCOMPARE(ItemOrigem(false, QStringLiteral("L")), 6);
        QCOMPARE(ItemOrigem(true, QStringLiteral("L")), 7);
        // "M" is item 0 in the eight-item list.
        QCOMPARE(ItemOrigem(true, QStringLiteral("M")), 0);
    }

    void origemAvulso_data() {
        QTest::addColumn<QString>("atuais");
        QTest::addColumn<bool>("visivel");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("depois"); // "-": left as they are
        // atuais gives each item's current enabled state. For an other expense, only item 3
        // (Outras Despesas) stays enabled.
        QTest::newRow("other expense, seven items") << "1111111" << true << "D"
                                                    << "0001000";
        // For a forecast with eight items, item 3 and the last item, payroll, stay enabled.
        QTest::newRow("forecast, eight items keep payroll") << "11111111" << true << "P"
                                                            << "00010001";
        // With eight items and payroll already off, payroll stays off.
        QTest::newRow("eight items, payroll already off") << "11111110" << true << "D"
                                                          << "00010000";
        // An invoice title, or a browser that is not shown, gets no change: nullopt.
        QTest::newRow("invoice title untouched") << "1111111" << true << "M"
                                                 << "-";
        QTest::newRow("browser not shown") << "1111111" << false << "D"
                                           << "-";
    }
    void origemAvulso() {
        QFETCH(QString, atuais);
        QFETCH(bool, visivel);
        QFETCH(QString, origem);
        QFETCH(QString, depois);
        // The result is the new item list, or nullopt when the items are to be left as they are.
        const auto r = DesabilitaOrigemAvulso(itens(atuais), visivel, origem);
        // "-" expects nullopt.
        if (depois == QLatin1String("-")) {
            QVERIFY(!r.has_value());
            return;
        }
        QVERIFY(r.has_value());
        QCOMPARE(itensTexto(*r), depois);
    }

    void origemPrevisao_data() {
        QTest::addColumn<QString>("atuais");
        QTest::addColumn<bool>("emEdicao");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<bool>("contrato");
        QTest::addColumn<QString>("depois");
        // A pending forecast being edited keeps only item 3 enabled.
        QTest::newRow("pending forecast") << "1111111" << true << "P"
                                          << "N" << false << "0001000";
        // A visaed forecast of a contract keeps items 0, 1 and 3 enabled.
        QTest::newRow("visaed forecast of a contract") << "1111111" << true << "P"
                                                       << "V" << true << "1101000";
        // An approved forecast, a forecast being inserted, or another origin gets no change.
        QTest::newRow("approved forecast") << "1111111" << true << "P"
                                           << "A" << false << "-";
        QTest::newRow("forecast being inserted") << "1111111" << false << "P"
                                                 << "N" << false << "-";
        QTest::newRow("other expense") << "1111111" << true << "D"
                                       << "N" << false << "-";
    }
    void origemPrevisao() {
        QFETCH(QString, atuais);
        QFETCH(bool, emEdicao);
        QFETCH(QString, origem);
        QFETCH(QString, situacao);
        QFETCH(bool, contrato);
        QFETCH(QString, depois);
        // The result is nullopt when the items are to be left alone.
        const auto r = HabilitaOrigemPrevisao(itens(atuais), emEdicao, origem, situacao, contrato);
        if (depois == QLatin1String("-")) {
            QVERIFY(!r.has_value());
            return;
        }
        QVERIFY(r.has_value());
        QCOMPARE(itensTexto(*r), depois);
    }

    // --- On the database: the checks before a title is stored ------------------------------------------

    void verificacoes_data() {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<int>("chave");
        QTest::addColumn<QString>("campos"); // FIELD=value;... ("" empties)
        QTest::addColumn<bool>("linhasCusto");
        QTest::addColumn<QString>("mensagem"); // "" accepted
        // preparo is SQL applied after the standard data. campos lists the typed fields.
        // linhasCusto makes the cost-line hook answer true. mensagem is the single expected
        // refusal.
        QTest::newRow("discount without its date")
            << "" << 11 << "DESCONTO=5" << false << kMsgDescontoSemData;
        // Species 4, 'NOP', exists but is not linked to the user.
        const char* const semPermissao = "INSERT INTO brexa_fin.especie_titulo (sequencial_especie_titulo, "
                                         "codigo_especie, descricao) VALUES (4, 'NOP', 'Sem permissão');";
        // A species the user may not use is refused.
        QTest::newRow("species not allowed")
            << semPermissao << 11 << "CODIGO_ESPECIE=NOP" << false << kMsgEspecie;
        // With both a discount lacking its date and a forbidden species, the discount is reported;
        // the checks stop at the first refusal.
        QTest::newRow("discount checked before the species")
            << semPermissao << 11 << "CODIGO_ESPECIE=NOP;DESCONTO=5" << false << kMsgDescontoSemData;
        // An inactive supplier 100 is reported before the discount.
        QTest::newRow("inactive supplier before the discount")
            << "UPDATE brexa_mat.fornecedor SET situacao = 'I' WHERE codigo_fornecedor = 100;" << 11
            << "DESCONTO=5" << false << kMsgInativo;
        // Linking OPERADOR to company 1 only makes company 2 forbidden.
        QTest::newRow("company not allowed to the user")
            << "INSERT INTO brexa.empresa_usuario (usuario, codigo_empresa) VALUES ('OPERADOR', 1);" << 11
            << "CODIGO_EMPRESA=2" << false << kMsgEmpresa;
        // Origin T without a contract is refused.
        QTest::newRow("contract title without contract") << "" << 11 << "ORIGEM=T" << false << kMsgContrato;
        // Contracts: 1 of kind 1 with no supplier, 2 of kind 1 for supplier 999, 3 of kind 2 for
        // supplier 100, and 4 of kind 1 for supplier 100.
        const char* const contratos =
            "INSERT INTO brexa_fin.tipo_contrato VALUES (1, 'FO'), (2, 'XX');"
            "INSERT INTO brexa_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor) VALUES "
            "(1, 1, NULL), (2, 1, 999), (3, 2, 100), (4, 1, 100);";
        // A contract with no supplier is accepted for any title.
        QTest::newRow("contract of any supplier")
            << contratos << 11 << "ORIGEM=T;ID_CONTRATO=1" << false << "";
        // A contract of the title's own supplier is accepted.
        QTest::newRow("contract of the title's supplier")
            << contratos << 11 << "ORIGEM=T;ID_CONTRATO=4" << false << "";
        // A contract of another supplier is refused.
        QTest::newRow("contract of another supplier") << contratos << 11 << "ORIGEM=T;ID_CONTRATO=2" << false
                                                      << "Este contrato não pertence a este fornecedor !";
        // Contract 3 is refused with the same text, though it has supplier 100, because its kind
        // differs.
        QTest::newRow("contract of another kind") << contratos << 11 << "ORIGEM=T;ID_CONTRATO=3" << false
                                                  << "Este contrato não pertence a este fornecedor !";
        // An enrolment that belongs to no course of the title's company is refused.
        QTest::newRow("enrolment of no course of the company")
            << "" << 11 << "ORIGEM=C;DOCUMENTO=77" << false << kMsgMatricula;
        // Title 14 is approved. Setting a favoured party on it is refused.
        QTest::newRow("favoured party of an approved title changed")
            << "" << 14 << "CODIGO_FAVORECIDO=100" << false << kMsgFavorecido;
        // Clearing the favoured party of the same approved title is accepted.
        QTest::newRow("favoured party of an approved title cleared")
            << "UPDATE brexa_fin.titulo_pagar SET codigo_favorecido = 100 WHERE sequencial_titulo_pagar = 14;"
            << 14 << "CODIGO_FAVORECIDO=" << false << "";
        // From emission on 1 January to due on 1 April 2024 is 91 days (31 + 29 + 31). That is
        // beyond the horizon of 90 days, so it is refused when the title has cost lines.
        QTest::newRow("far due date with cost lines")
            << "UPDATE brexa_fin.parametros SET dias_vencimento_futuro_pagar = 90 WHERE codigo_empresa = 1;"
            << 11 << "DATA_EMISSAO=2024-01-01;DATA_VENCIMENTO=2024-04-01" << true << kMsgHorizonte;
        // Without cost lines, the same far due date is accepted.
        QTest::newRow("far due date without cost lines")
            << "UPDATE brexa_fin.parametros SET dias_vencimento_futuro_pagar = 90 WHERE codigo_empresa = 1;"
            << 11 << "DATA_EMISSAO=2024-01-01;DATA_VENCIMENTO=2024-04-01" << false << "";
        // 31 March is day 90, within the horizon, so it is accepted even with cost lines.
        QTest::newRow("due date within the horizon with cost lines")
            << "UPDATE brexa_fin.parametros SET dias_vencimento_futuro_pagar = 90 WHERE codigo_empresa = 1;"
            << 11 << "DATA_EMISSAO=2024-01-01;DATA_VENCIMENTO=2024-03-31" << true << "";
    }
    void verificacoes() {
        QFETCH(QString, preparo);
        QFETCH(int, chave);
        QFETCH(QString, campos);
        QFETCH(bool, linhasCusto);
        QFETCH(QString, mensagem);
        // abre runs the row's preparation after the standard data.
        abre(preparo);
        // The hook answers true for any editor; cleanup resets it.
        if (linhasCusto) ganchosTituloPagar().temLinhasCusto = [](TF_Titulo_Pagar_Detalhe&) { return true; };
        QVERIFY2(noTitulo(chave), qPrintable(mensagens()));
        // The stored value is read before editing, to show later that a refused save changed
        // nothing.
        const QString valorAntes = banco(
            QStringLiteral("SELECT valor FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                .arg(chave));
        // VALOR 123.45 is set in every row, so an accepted save shows in the stored value.
        QVERIFY(brexa::guard([&] {
            titulos().edit();
            campo("VALOR").setAsDecimal(dx("123.45"));
            // Each FIELD=value pair goes through poe; an empty value clears the field.
            for (const QString& par : campos.split(u';', Qt::SkipEmptyParts))
                poe(titulos().fieldByName(par.section(u'=', 0, 0)), par.section(u'=', 1));
        }));
        // Messages are cleared just before the save, so only the check's own messages are counted.
        m_msgs->clear();
        // grava bypasses the save button and runs the checks inside Gravar.
        const bool gravou = grava();
        const QString gravado = banco(
            QStringLiteral("SELECT valor FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                .arg(chave));
        // An empty mensagem means the save must succeed and store 123.45.
        if (mensagem.isEmpty()) {
            QVERIFY2(gravou, qPrintable(mensagens()));
            QCOMPARE(gravado, QStringLiteral("123.45"));
            return;
        }
        // A refusal must report false.
        QVERIFY(!gravou);
        QVERIFY2(!m_msgs->texts().isEmpty(), "no message");
        QCOMPARE(m_msgs->texts().constFirst().trimmed(), mensagem.trimmed());
        // Exactly one message: a check stops at its first refusal.
        QCOMPARE(m_msgs->texts().size(), 1);
        // The stored value is unchanged after a refusal.
        QCOMPARE(gravado, valorAntes);
        // The clerk keeps what he typed.
        QCOMPARE(campo("VALOR").asDecimal(), dx("123.45"));
    }

    // The rebate is the occurrences' sum whatever was typed.
    void abatimentoDasOcorrencias_data() {
        QTest::addColumn<QString>("ocorrencias");
        QTest::addColumn<QString>("abatimento");
        QTest::newRow("no rebate occurrences") << ""
                                               << "0.00";
        // Occurrence 1 is the rebate, its last column set to 1. Its complements 12.34 and 0.66 sum
        // to 13.00. Occurrence 2's 99 is not counted.
        QTest::newRow("two rebate occurrences")
            << "INSERT INTO brexa_fin.ocorrencia_pagar VALUES (1, 'Abatimento', 'N', 'A', 'A', 1), "
               "(2, 'Outra', 'N', 'A', 'A', 0);"
               "INSERT INTO brexa_fin.historico_ocorrencia (id_historico_ocorrencia, "
               "sequencial_titulo_pagar, "
               "id_ocorrencia_pagar, complemento) VALUES (1, 11, 1, '12.34'), (2, 11, 1, '0.66'), (3, 11, 2, "
               "'99');"
            << "13.00";
    }
    void abatimentoDasOcorrencias() {
        QFETCH(QString, ocorrencias);
        QFETCH(QString, abatimento);
        // abre runs the occurrence rows after the standard data.
        abre(ocorrencias);
        QVERIFY(noTitulo(11));
        QVERIFY(brexa::guard([&] {
            titulos().edit();
            // The typed rebate of 50 must be replaced by the occurrences' sum when the title is
            // saved.
            campo("ABATIMENTO").setAsDecimal(dx("50"));
        }));
        QVERIFY2(grava(), qPrintable(mensagens()));
        // The stored rebate is the sum, 0.00 when there are no rebate occurrences.
        QCOMPARE(banco(QStringLiteral(
                     "SELECT abatimento FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 11")),
                 abatimento);
        // The list's field shows the recomputed rebate too.
        QCOMPARE(campo("ABATIMENTO").asDecimal(), dx(abatimento));
    }

    // An occurrence whose complement is not a number does not block every save of its title.
    void complementoNaoNumerico() {
        // One complement of the rebate occurrence is a word, not a number.
        abre(QStringLiteral(
            "INSERT INTO brexa_fin.ocorrencia_pagar VALUES (1, 'Abatimento', 'N', 'A', 'A', 1);"
            "INSERT INTO brexa_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, "
            "id_ocorrencia_pagar, complemento) VALUES (1, 11, 1, '12.34'), (2, 11, 1, 'doze');"));
        QVERIFY(noTitulo(11));
        QVERIFY(brexa::guard([&] {
            titulos().edit();
            campo("VALOR").setAsDecimal(dx("123.45"));
        }));
        // The save still succeeds and stores the new value.
        QVERIFY2(grava(), qPrintable(mensagens()));
        QCOMPARE(banco(QStringLiteral(
                     "SELECT valor FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 11")),
                 QStringLiteral("123.45"));
    }

    // Leaving a header or date field of a title being edited.
    void saidasDoCampo_data() {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QString>("campos"); // FIELD=value;... ("" empties)
        QTest::addColumn<QString>("saida");
        QTest::addColumn<QString>("mensagem"); // "" none
        QTest::addColumn<QString>("depois");   // FIELD=value;... after the exit ("" empty)
        // Entities 3000, active, and 4000, inactive. Supplier 300 is blocked. Supplier 400 is
        // active itself but belongs to the inactive entity.
        const char* const fornecedores =
            "INSERT INTO brexa_ven.entidade (id_entidade, razao_social, ativa) VALUES (3000, 'Bloqueado "
            "Ltda', 1), "
            "(4000, 'Inativa Ltda', 0);"
            "INSERT INTO brexa_mat.fornecedor (codigo_fornecedor, razao_social, cgc, id_entidade, situacao, "
            "bloqueado) "
            "VALUES (300, 'Bloqueado Ltda', '33.333.333/0001-33', 3000, 'A', 1), "
            "(400, 'Inativa Ltda', '44.444.444/0001-44', 4000, 'A', 0);";
        // Leaving the species edit with a species not linked to the user shows the message and
        // clears the code and its description.
        QTest::newRow("species not linked to the user")
            << "INSERT INTO brexa_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
               "VALUES (4, 'NOP', 'Sem permissão');"
            << "CODIGO_ESPECIE=NOP"
            << "DBEdit15" << kMsgEspecie << "CODIGO_ESPECIE=;DESCRICAO_ESPECIE_TITULO=";
        // A species of the user fills in its description.
        QTest::newRow("species of the user") << ""
                                             << "CODIGO_ESPECIE=TIT"
                                             << "DBEdit15"
                                             << ""
                                             << "CODIGO_ESPECIE=TIT;DESCRICAO_ESPECIE_TITULO=Título";
        // A blocked supplier is refused with a message.
        QTest::newRow("blocked supplier")
            << fornecedores << "CODIGO_FORNECEDOR=300"
            << "DBEdit2"
            << "Não é possível realizar esta operação com um fornecedor bloqueado"
            << "";
        // A supplier whose entity is inactive is refused with its own message.
        QTest::newRow("supplier of an inactive entity")
            << fornecedores << "CODIGO_FORNECEDOR=400"
            << "DBEdit2"
            << "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades!"
            << "";
        // An unknown supplier gives no message, only an empty name.
        QTest::newRow("unknown supplier") << ""
                                          << "CODIGO_FORNECEDOR=999"
                                          << "DBEdit2"
                                          << ""
                                          << "RAZAO_SOCIAL_FORNECEDOR=";
        // A company the user may not use is refused when the company edit is left.
        QTest::newRow("company not allowed")
            << "INSERT INTO brexa.empresa_usuario (usuario, codigo_empresa) VALUES ('OPERADOR', 1);"
            << "CODIGO_EMPRESA=2"
            << "DBEdit20"
            << "Empresa não permitida!"
            << "";
        // A known bank fills in the bank's name.
        QTest::newRow("bearer bank") << ""
                                     << "CODIGO_BANCO=237"
                                     << "DBEdit10"
                                     << ""
                                     << "NOME_BANCO=Bradesco";
        // An empty currency is refused as invalid.
        QTest::newRow("empty currency") << ""
                                        << "CODIGO_INDICE="
                                        << "DBEdit4"
                                        << "Moeda Inválida"
                                        << "";
        // Currency 2 fills in its description.
        QTest::newRow("first foreign currency") << ""
                                                << "CODIGO_INDICE=2"
                                                << "DBEdit4"
                                                << ""
                                                << "DESCRICAO_INDICE=Dólar";
        // Leaving the fine percentage gives 1.2345% of 10000 = 123.45 as the fine.
        QTest::newRow("fine percentage of four decimals") << ""
                                                          << "VALOR=10000;JUROS_MULTA=1.2345"
                                                          << "dbMultaPerc"
                                                          << ""
                                                          << "MULTA=123.45";
        // Leaving the daily percentage gives 0.05% of 10000 = 5.00 a day and zeroes the interest
        // amount of 7.
        QTest::newRow("daily interest percentage clears the interest amount")
            << ""
            << "VALOR=10000;JUROS_MORA=0.05;VALOR_JUROS=7"
            << "dbMoraPerc"
            << ""
            << "MORA_DIARIA=5.00;VALOR_JUROS=0";
        // Leaving the interest amount keeps 7.00 and zeroes the daily interest and its percentage.
        QTest::newRow("interest amount clears the daily interest")
            << ""
            << "MORA_DIARIA=5;JUROS_MORA=0.05;VALOR_JUROS=7"
            << "DBEdit12"
            << ""
            << "MORA_DIARIA=0;JUROS_MORA=0;VALOR_JUROS=7.00";
        // Leaving the discount keeps 5.00 and zeroes the daily discount.
        QTest::newRow("discount clears the daily discount") << ""
                                                            << "DESCONTO=5;DESCONTO_DIARIO=3"
                                                            << "AdrockDBCalcEdit4"
                                                            << ""
                                                            << "DESCONTO=5.00;DESCONTO_DIARIO=0";
        // Leaving the daily discount zeroes the discount and empties its date.
        QTest::newRow("daily discount clears the discount and its date")
            << ""
            << "DESCONTO=5;DATA_DESCONTO=2024-03-01;DESCONTO_DIARIO=3"
            << "DBEdit16"
            << ""
            << "DESCONTO=0;DATA_DESCONTO=;DESCONTO_DIARIO=3.00";
        // An empty due date is refused.
        QTest::newRow("empty due date") << ""
                                        << "DATA_VENCIMENTO="
                                        << "DBDateEdit3"
                                        << "Atenção! Informe a data de vencimento!"
                                        << "";
        // A due date of 10 March before the discount deadline of 20 March is refused. The deadline
        // is emptied and the due date kept.
        QTest::newRow("due date before the discount deadline")
            << ""
            << "DESCONTO=5;DATA_DESCONTO=2024-03-20;DATA_VENCIMENTO=2024-03-10"
            << "DBDateEdit3"
            << "ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!"
            << "DATA_DESCONTO=;DATA_VENCIMENTO=2024-03-10";
    }
    void saidasDoCampo() {
        QFETCH(QString, preparo);
        QFETCH(QString, campos);
        QFETCH(QString, saida);
        QFETCH(QString, mensagem);
        QFETCH(QString, depois);
        abre(preparo);
        QVERIFY(noTitulo(11));
        auto* ed = m_nav->F_Titulo_Pagar_Detalhe;
        QVERIFY(brexa::guard([&] {
            titulos().edit();
            for (const QString& par : campos.split(u';', Qt::SkipEmptyParts))
                poe(titulos().fieldByName(par.section(u'=', 0, 0)), par.section(u'=', 1));
        }));
        // Messages and errors are cleared, so only those of the exit are checked.
        m_msgs->clear();
        m_erros.clear();
        // The exit handler is chosen by control name; any name not listed runs the due-date exit.
        brexa::guard([&] {
            if (saida == QLatin1String("DBEdit15"))
                ed->DBEdit15Exit();
            else if (saida == QLatin1String("DBEdit2"))
                ed->DBEdit2Exit();
            else if (saida == QLatin1String("DBEdit20"))
                ed->DBEdit20Exit();
            else if (saida == QLatin1String("DBEdit10"))
                ed->DBEdit10Exit();
            else if (saida == QLatin1String("DBEdit4"))
                ed->DBEdit4Exit();
            else if (saida == QLatin1String("dbMultaPerc"))
                ed->dbMultaPercExit();
            else if (saida == QLatin1String("dbMoraPerc"))
                ed->dbMoraPercExit();
            else if (saida == QLatin1String("DBEdit12"))
                ed->DBEdit12Exit();
            else if (saida == QLatin1String("AdrockDBCalcEdit4"))
                ed->AdrockDBCalcEdit4Exit();
            else if (saida == QLatin1String("DBEdit16"))
                ed->DBEdit16Exit();
            else
                ed->DBDateEdit3Exit();
        });
        // A row with no message expects neither a message nor an error at all.
        if (mensagem.isEmpty())
            QVERIFY2(m_msgs->texts().isEmpty() && m_erros.isEmpty(), qPrintable(mensagens()));
        else
            QVERIFY2(mensagens().contains(mensagem), qPrintable(mensagens()));
        // Checks after the exit: an empty value means null or empty text, DATA_ names compare as
        // dates, numbers by value, and anything else as text.
        for (const QString& par : depois.split(u';', Qt::SkipEmptyParts)) {
            const QString nome = par.section(u'=', 0, 0), valor = par.section(u'=', 1);
            auto& f = titulos().fieldByName(nome);
            if (valor.isEmpty())
                QVERIFY2(f.isNull() || f.asString().isEmpty(), qPrintable(nome));
            else if (nome.startsWith(QLatin1String("DATA_")))
                QCOMPARE(f.asDate(), QDate::fromString(valor, Qt::ISODate));
            else if (const auto d = Decimal::fromString(valor))
                QCOMPARE(f.asDecimal().normalized().toString(), d->normalized().toString());
            else
                QCOMPARE(f.asString(), valor);
        }
    }

    // --- On the database: values at their limits ---------------------------------------------------

    void idaEVolta() {
        // Title 17 starts with bank number '123' and observation 'antes', so clearing them shows
        // in the stored row.
        abre(QStringLiteral(
            "UPDATE brexa_fin.titulo_pagar SET numero_titulo_banco = '123', observacao = 'antes' "
            "WHERE sequencial_titulo_pagar = 17;"));
        QVERIFY(noTitulo(17));
        QVERIFY(brexa::guard([&] {
            titulos().edit();
            // The column's largest value, thirteen integer digits with cents.
            campo("VALOR").setAsDecimal(dx("9999999999999.99"));
            // The skipped-hour day goes into all three date columns.
            campo("DATA_VENCIMENTO_ORIGINAL").setAsDate(QDate(2018, 11, 4));
            campo("DATA_VENCIMENTO").setAsDate(QDate(2018, 11, 4));
            campo("DATA_FECHAMENTO_CAMBIO").setAsDate(QDate(2018, 11, 4));
            campo("VALOR_FECHAMENTO_CAMBIO").setAsDecimal(dx("5.1234"));
            // The bank number and the observation are emptied: one cleared to null, the other set
            // to an empty string.
            campo("NUMERO_TITULO_BANCO").clear();
            campo("OBSERVACAO").setAsString(QString());
        }));
        QVERIFY2(grava(), qPrintable(mensagens()));
        // Every column read in one row, NULL spelled out for the observation.
        const QString sql = QStringLiteral(
            "SELECT concat_ws('|', valor, data_vencimento_original, data_vencimento, data_fechamento_cambio, "
            "valor_fechamento_cambio, numero_titulo_banco, coalesce(observacao, 'NULL')) "
            "FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 17");
        // The cleared bank number is stored as ".", and the empty observation is stored as NULL.
        QCOMPARE(banco(sql),
                 QStringLiteral("9999999999999.99|2018-11-04|2018-11-04|2018-11-04|5.1234|.|NULL"));
        // Read again as the list reads it.
        brexa::guard([&] { titulos().cancel(); });
        // A new search reads the row back as the list does.
        pesquisa();
        QVERIFY(noTitulo(17));
        // The value comes back without losing a digit and the date without moving.
        QCOMPARE(campo("VALOR").asDecimal().toString(), QStringLiteral("9999999999999.99"));
        QCOMPARE(campo("DATA_VENCIMENTO").asDate(), QDate(2018, 11, 4));
        QCOMPARE(campo("VALOR_FECHAMENTO_CAMBIO").asDecimal(), dx("5.1234"));
    }

    // A title whose observation is NULL keeps it NULL (not an empty text) when another field is saved.
    void observacaoNulaFicaNula() {
        // Title 12 has an empty observation, which must read as empty text. Title 11 is the one
        // saved.
        abre(QStringLiteral(
            "UPDATE brexa_fin.titulo_pagar SET observacao = '' WHERE sequencial_titulo_pagar = 12;"));
        QVERIFY(noTitulo(12));
        // An empty stored observation reads as empty text.
        QVERIFY(campo("OBSERVACAO").asString().isEmpty());
        // Title 11's observation must still be NULL after another field is saved.
        QVERIFY(noTitulo(11));
        QVERIFY(brexa::guard([&] {
            titulos().edit();
            campo("VALOR").setAsDecimal(dx("101.01"));
        }));
        QVERIFY2(grava(), qPrintable(mensagens()));
        // coalesce shows NULL apart from an empty string.
        QCOMPARE(banco(QStringLiteral("SELECT coalesce(observacao, 'NULL') FROM brexa_fin.titulo_pagar "
                                      "WHERE sequencial_titulo_pagar = 11")),
                 QStringLiteral("NULL"));
    }

    // The whole observation is read and survives a save of another field.
    void observacaoLongaInteira() {
        abre();
        QVERIFY(noTitulo(18));
        // The observation as stored, read in full.
        const QString inteira = banco(QStringLiteral(
            "SELECT observacao FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 18"));
        // It is longer than 255 characters, so any cut at that length would show.
        QVERIFY(inteira.size() > 255);
        // The list reads the whole observation.
        QCOMPARE(campo("OBSERVACAO").asString(), inteira);
        QVERIFY(brexa::guard([&] {
            titulos().edit();
            campo("VALOR").setAsDecimal(dx("801.00"));
        }));
        QVERIFY2(grava(), qPrintable(mensagens()));
        // Saving another field leaves the observation exactly as it was.
        QCOMPARE(banco(QStringLiteral(
                     "SELECT observacao FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 18")),
                 inteira);
    }

    // Amounts left empty are stored as 0; the key at its column's largest value finds its row.
    void nulosComoZeroNaChaveMaxima() {
        // A title with key 9999999999, beyond the 32-bit integer range, and non-zero amounts that
        // the case then clears.
        abre(QStringLiteral("INSERT INTO brexa_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                            "codigo_empresa_local, "
                            "codigo_fornecedor, numero_titulo, data_emissao, data_vencimento_original, "
                            "data_vencimento, codigo_indice, "
                            "valor, origem, situacao_aprovacao, sequencial_especie_titulo, "
                            "numero_titulo_banco, usuario_criacao, "
                            "modalidade_pagamento, tipo_desconto, desconto, despesas, abatimento, multa, "
                            "mora_diaria, desconto_diario, "
                            "juros_multa, juros_mora, valor_juros, valor_fechamento_cambio) VALUES "
                            "(9999999999, 1, 1, 100, 'MAXIMA', "
                            "current_date, current_date + 10, current_date + 10, 1, 10.00, 'D', 'N', 1, '.', "
                            "'OPERADOR', '00', 'P', 0, "
                            "1.11, 0, 2.22, 3.33, 4.44, 5.5555, 6.6666, 7.77, 8.8888);"));
        // The LL literal keeps the key 64-bit.
        QVERIFY2(noTitulo(9999999999LL), qPrintable(mensagens()));
        QVERIFY(brexa::guard([&] {
            titulos().edit();
            // Eight amounts are cleared to null before the save.
            for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "DESCONTO_DIARIO", "JUROS_MULTA",
                                  "JUROS_MORA", "VALOR_JUROS", "VALOR_FECHAMENTO_CAMBIO"})
                campo(c).clear();
        }));
        QVERIFY2(grava(), qPrintable(mensagens()));
        // Cleared amounts are stored as zero at their column's scale: two decimals for amounts,
        // four for the percentages and the exchange rate.
        QCOMPARE(banco(QStringLiteral(
                     "SELECT concat_ws('|', multa, mora_diaria, despesas, desconto_diario, juros_multa, "
                     "juros_mora, valor_juros, valor_fechamento_cambio) FROM brexa_fin.titulo_pagar "
                     "WHERE sequencial_titulo_pagar = 9999999999")),
                 QStringLiteral("0.00|0.00|0.00|0.00|0.0000|0.0000|0.00|0.0000"));
    }

    // The favoured party's account: the supplier's account in its favour; none without a favoured party.
    void contaDoFavorecido_data() {
        QTest::addColumn<QString>("favorecido");
        QTest::addColumn<QString>("conta");
        // Supplier 200's entity, 2000, is favoured by account 7, so that account is stored.
        QTest::newRow("favoured supplier with an account") << "200"
                                                           << "7";
        // Clearing the favoured party clears the account too.
        QTest::newRow("favoured party cleared") << ""
                                                << "NULL";
        // No account favours supplier 300's entity, 3000, so the account is cleared.
        QTest::newRow("favoured supplier without an account") << "300"
                                                              << "NULL";
    }
    void contaDoFavorecido() {
        QFETCH(QString, favorecido);
        QFETCH(QString, conta);
        // The title starts with favoured party 300 and account 6. Account 7 favours entity 2000
        // and account 8 belongs to entity 2000 itself.
        abre(QStringLiteral(
            "INSERT INTO brexa_ven.entidade (id_entidade, razao_social, ativa) VALUES (2000, 'Favorecido "
            "Ltda', 1), "
            "(3000, 'Terceiro Ltda', 1);"
            "INSERT INTO brexa_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, "
            "id_entidade, situacao) "
            "VALUES (200, 'Favorecido Ltda', 'Fav', '22.222.222/0001-22', 2000, 'A'), "
            "(300, 'Terceiro Ltda', 'Ter', '33.333.333/0001-33', 3000, 'A');"
            "INSERT INTO brexa_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, "
            "id_entidade_favorecido) VALUES (6, 1000, 3001), (7, 1000, 2000), (8, 2000, 1000);"
            "UPDATE brexa_fin.titulo_pagar SET codigo_favorecido = 300, id_conta_corrente_entidade = 6 "
            "WHERE sequencial_titulo_pagar = 11;"));
        QVERIFY(noTitulo(11));
        QVERIFY(brexa::guard([&] {
            titulos().edit();
            if (favorecido.isEmpty())
                campo("CODIGO_FAVORECIDO").clear();
            else
                campo("CODIGO_FAVORECIDO").setAsString(favorecido);
        }));
        QVERIFY2(grava(), qPrintable(mensagens()));
        // The stored account, or NULL.
        QCOMPARE(banco(QStringLiteral(
                     "SELECT coalesce(id_conta_corrente_entidade::text, 'NULL') FROM brexa_fin.titulo_pagar "
                     "WHERE sequencial_titulo_pagar = 11")),
                 conta);
    }

    // Putting a title in edit takes the approval and due date another clerk stored since the list was
    // read; the clerk then saves another field, and the stored due date and approval stay.
    void edicaoReleTitulo() {
        // The list is read before the other clerk's change.
        abre();
        QVERIFY(noTitulo(11));
        // A second connection, as operador2, stores a due date and a visa on title 11 behind the
        // open list.
        PGconn* segundo = m_f->m_tdb.connect(QStringLiteral("operador2"));
        brexa::test::execOn(
            segundo, QStringLiteral("UPDATE brexa_fin.titulo_pagar SET data_vencimento = DATE '2018-11-04', "
                                    "situacao_aprovacao = 'V' WHERE sequencial_titulo_pagar = 11"));
        // The second connection is closed once its update has run.
        PQfinish(segundo);
        QList<bool> fechou;
        QDate vencimento;
        QString situacao;
        // The editor is opened at most twice. A second opening happens only when the first save
        // left the editor open.
        for (int vez = 0; vez < 2 && (fechou.isEmpty() || !fechou.last()); ++vez) {
            // The callback records what the editor shows, changes the value and saves.
            quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
                vencimento = campo("DATA_VENCIMENTO").asDate();
                situacao = campo("SITUACAO").asString();
                // The value is changed inside the editor before saving.
                brexa::guard([&] { campo("VALOR").setAsDecimal(dx("123.45")); });
                brexa::guard([f] { f->B_GravaClick(); });
                fechou << !f->isVisible();
                // If the editor is still open, the change is dropped (No) and the editor left.
                if (f->isVisible()) {
                    m_msgs->answer(MsgDlgBtn::No);
                    brexa::guard([f] { f->B_SairClick(); });
                }
            });
            brexa::guard([&] { m_nav->B_AlteraClick(); });
        }
        // The editor shows the due date the other clerk stored, not the one in the list.
        QCOMPARE(vencimento, QDate(2018, 11, 4));
        // 'V' is shown as "Vistado".
        QCOMPARE(situacao, QStringLiteral("Vistado"));
        // The first save must close the editor.
        QVERIFY2(!fechou.isEmpty() && fechou.first(), qPrintable(mensagens()));
        // The save stored only the value; the other clerk's due date and visa stay.
        QCOMPARE(banco(QStringLiteral("SELECT concat_ws('|', valor, data_vencimento, situacao_aprovacao) "
                                      "FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 11")),
                 QStringLiteral("123.45|2018-11-04|V"));
    }

    // --- On the database: two clerks -------------------------------------------------------------------

    void doisEscrivaes_data() {
        QTest::addColumn<QString>("outro"); // what the other clerk stores meanwhile
        QTest::addColumn<bool>("grava");
        QTest::addColumn<QString>("final"); // valor|observacao on the server
        // The other clerk changes only the observation. This save of the value succeeds and the
        // other clerk's observation stays.
        QTest::newRow("other clerk's observation survives")
            << "UPDATE brexa_fin.titulo_pagar SET observacao = 'do outro' WHERE sequencial_titulo_pagar = 11"
            << true << "150.00|do outro";
        // The other clerk changed the value itself. This save is refused and the other clerk's
        // 175.00 stays.
        QTest::newRow("other clerk's value is not overwritten")
            << "UPDATE brexa_fin.titulo_pagar SET valor = 175 WHERE sequencial_titulo_pagar = 11" << false
            << "175.00|NULL";
        // A title deleted meanwhile is refused too; banco then finds no row and gives empty.
        QTest::newRow("title deleted by the other clerk")
            << "DELETE FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 11" << false << "";
    }
    void doisEscrivaes() {
        QFETCH(QString, outro);
        QFETCH(bool, grava);
        QFETCH(QString, final);
        abre();
        QVERIFY(noTitulo(11));
        QVERIFY(brexa::guard([&] {
            titulos().edit();
            campo("VALOR").setAsDecimal(dx("150"));
        }));
        // The other clerk's change is made on a separate connection after this clerk has started
        // editing.
        PGconn* segundo = m_f->m_tdb.connect(QStringLiteral("operador2"));
        brexa::test::execOn(segundo, outro);
        PQfinish(segundo);
        bool conflito = false;
        bool gravou = true;
        // Gravar is called without guard, so the database error's conflict flag can be read.
        try {
            m_nav->F_Titulo_Pagar_Detalhe->Gravar(titulos());
        } catch (const brexa::db::DatabaseError& e) {
            gravou = false;
            // isConflict tells a refusal caused by another clerk's change from other errors.
            conflito = e.isConflict();
        } catch (...) {
            gravou = false;
        }
        QCOMPARE(gravou, grava);
        if (!grava) {
            QVERIFY2(conflito, "refused as another clerk's change");
            // After a refusal the row stays in edit and still holds the typed 150.
            QCOMPARE(titulos().state(), brexa::db::DataSet::State::Edit);
            QCOMPARE(campo("VALOR").asDecimal(), dx("150"));
        }
        // The server row after the save, or after the refusal.
        QCOMPARE(banco(QStringLiteral("SELECT concat_ws('|', valor, coalesce(observacao, 'NULL')) "
                                      "FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 11")),
                 final);
    }

    // Another clerk records a rebate occurrence while this one edits the value: both stay.
    void abatimentoDeOutroEscrivao() {
        // Occurrence 1 is the rebate kind.
        abre(QStringLiteral(
            "INSERT INTO brexa_fin.ocorrencia_pagar VALUES (1, 'Abatimento', 'N', 'A', 'A', 1);"));
        QVERIFY(noTitulo(11));
        QVERIFY(brexa::guard([&] {
            titulos().edit();
            campo("VALOR").setAsDecimal(dx("150"));
        }));
        PGconn* segundo = m_f->m_tdb.connect(QStringLiteral("operador2"));
        // The other clerk records a rebate of 5.25 for title 11.
        brexa::test::execOn(
            segundo,
            QStringLiteral(
                "INSERT INTO brexa_fin.historico_ocorrencia (id_historico_ocorrencia, "
                "sequencial_titulo_pagar, id_ocorrencia_pagar, complemento) VALUES (1, 11, 1, '5.25')"));
        // The other clerk also updates the rebate column.
        brexa::test::execOn(
            segundo,
            QStringLiteral(
                "UPDATE brexa_fin.titulo_pagar SET abatimento = 5.25 WHERE sequencial_titulo_pagar = 11"));
        PQfinish(segundo);
        // This clerk's save of the value succeeds.
        QVERIFY2(grava(), qPrintable(mensagens()));
        // Both changes stay: 150.00 from this clerk and 5.25 from the other.
        QCOMPARE(banco(QStringLiteral("SELECT concat_ws('|', valor, abatimento) FROM brexa_fin.titulo_pagar "
                                      "WHERE sequencial_titulo_pagar = 11")),
                 QStringLiteral("150.00|5.25"));
    }

    // A clerk whose session ends in the middle keeps what he typed and the title stays as it was.
    void sessaoEncerrada() {
        abre();
        QVERIFY(noTitulo(11));
        QVERIFY(brexa::guard([&] {
            titulos().edit();
            campo("VALOR").setAsDecimal(dx("150"));
        }));
        // The backend PID of the fixture's own session.
        const QString pid = brexa::test::queryValue(m_f->m_conn, QStringLiteral("SELECT pg_backend_pid()"));
        // The session is ended through the test database's other handle.
        m_f->m_tdb.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
        // A short wait lets the server end the session before the save.
        QTest::qWait(100);
        // The save fails.
        QVERIFY(!grava());
        QCOMPARE(titulos().state(), brexa::db::DataSet::State::Edit);
        QCOMPARE(campo("VALOR").asDecimal(), dx("150"));
        // The stored value is still the standard 100.00.
        QCOMPARE(banco(QStringLiteral(
                     "SELECT valor FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 11")),
                 QStringLiteral("100.00"));
    }

    // --- On the database: a new title -------------------------------------------------------------------

    void novoTitulo_data() {
        QTest::addColumn<int>("diasAvulso"); // p$dias_emissao_titulo_avulso, -1 none
        QTest::addColumn<int>("emissao");    // days before today
        QTest::addColumn<bool>("aceito");
        // Without the back-dating parameter, an emission 40 days back is accepted.
        QTest::newRow("no back-dating parameter, any date") << -1 << 40 << true;
        // With 5 days allowed, five days back is accepted, six days back is refused, and tomorrow
        // (-1) is refused.
        QTest::newRow("five days back allowed") << 5 << 5 << true;
        QTest::newRow("six days back refused") << 5 << 6 << false;
        QTest::newRow("tomorrow refused") << 5 << -1 << false;
    }
    void novoTitulo() {
        QFETCH(int, diasAvulso);
        QFETCH(int, emissao);
        QFETCH(bool, aceito);
        // A negative diasAvulso adds no parameter row.
        abre(diasAvulso < 0
                 ? QString()
                 : QStringLiteral("INSERT INTO brexa_fis.parametro_contabil (nome, valor_n) VALUES "
                                  "('p$dias_emissao_titulo_avulso', %1);")
                       .arg(diasAvulso));
        QVariant chave;
        QVERIFY2(brexa::guard([&] {
                     // Appending fills the defaults checked below and assigns the key.
                     titulos().append();
                     // The key is taken at append time to read the row later.
                     chave = campo("SEQUENCIAL_TITULO_PAGAR").value();
                     QCOMPARE(campo("ORIGEM").asString(), QStringLiteral("D"));
                     QCOMPARE(campo("MODALIDADE_PAGAMENTO").asString(), QStringLiteral("00"));
                     QCOMPARE(campo("CODIGO_ESPECIE").asString(), QStringLiteral("DUP"));
                     QCOMPARE(campo("DATA_EMISSAO").asDate(), QDate::currentDate());
                     campo("CODIGO_FORNECEDOR").setAsInteger(100);
                     campo("RAZAO_SOCIAL_FORNECEDOR").setAsString(QStringLiteral("Fornecedor Um Ltda"));
                     campo("NUMERO_TITULO").setAsString(QStringLiteral("NOVO-1"));
                     // The emission date is set emissao days back; -1 means tomorrow.
                     campo("DATA_EMISSAO").setAsDate(QDate::currentDate().addDays(-emissao));
                     campo("DATA_VENCIMENTO_ORIGINAL").setAsDate(QDate::currentDate().addDays(30));
                     campo("DATA_VENCIMENTO").setAsDate(QDate::currentDate().addDays(30));
                     // A four-decimal value.
                     campo("VALOR").setAsDecimal(dx("1234.5678"));
                 }),
                 qPrintable(mensagens()));
        QVERIFY(!chave.isNull());
        m_msgs->clear();
        const bool gravou = grava();
        // The new row's stored columns; empty when no row was stored.
        const QString linha =
            banco(QStringLiteral("SELECT concat_ws('|', origem, modalidade_pagamento, tipo_desconto, "
                                 "sequencial_especie_titulo, "
                                 "usuario_criacao, valor, numero_titulo_banco) FROM brexa_fin.titulo_pagar "
                                 "WHERE sequencial_titulo_pagar = %1")
                      .arg(chave.toString()));
        // A refused emission date shows "Data de Emissão não permitida!" and stores no row.
        if (!aceito) {
            QVERIFY(!gravou);
            QVERIFY2(mensagens().contains(QStringLiteral("Data de Emissão não permitida!")),
                     qPrintable(mensagens()));
            // Nothing was stored, so the query finds no row.
            QVERIFY(linha.isEmpty());
            return;
        }
        QVERIFY2(gravou, qPrintable(mensagens()));
        // VALOR keeps the column's two decimals; the empty bank number is written ".".
        QCOMPARE(linha, QStringLiteral("D|00|P|1|OPERADOR|1234.57|."));
    }

    // --- On the database: the list's searches -------------------------------------------------------

    // Reopening through the company after a ">=" search keeps the operator; a new "=" search is exact.
    void pesquisaEReabertura() {
        abre();
        // Field 9, value, with ">= 600".
        pesquisa(9, QStringLiteral(">="), QStringLiteral("600"));
        QVERIFY2(titulos().active(), qPrintable(mensagens()));
        QSet<int> l = chavesListadas();
        // Titles 16, 17 and 18 are listed; 11 and 14 are not.
        QVERIFY(l.contains(16) && l.contains(17) && l.contains(18));
        QVERIFY(!l.contains(11) && !l.contains(14));
        m_msgs->clear();
        // Choosing the company re-runs the list, and must keep ">=".
        QVERIFY2(brexa::guard([&] { m_nav->Combo_EmpresaCloseUp(); }), qPrintable(mensagens()));
        QVERIFY2(titulos().active(), qPrintable(mensagens()));
        l = chavesListadas();
        QVERIFY(l.contains(16) && l.contains(17) && l.contains(18));
        QVERIFY(!l.contains(11) && !l.contains(14));
        // The statement must not carry the operator applied twice.
        QVERIFY2(!titulos().sql().text().contains(QStringLiteral(">>=")), "operator applied twice");
        // A new search with "=" is exact again: only title 16.
        pesquisa(9, QStringLiteral("="), QStringLiteral("600"));
        QCOMPARE(chavesListadas(), QSet<int>{16});
    }

    // Searched values are bound as typed: a date on the day clocks skipped an hour, a thirteen-digit
    // value with cents, a text with an apostrophe.
    void pesquisaNoBanco_data() {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("chaves");
        // A due date on the skipped-hour day finds title 12.
        QTest::newRow("due date on the skipped-hour day")
            << "UPDATE brexa_fin.titulo_pagar SET data_vencimento = DATE '2018-11-04' WHERE "
               "sequencial_titulo_pagar = 12;"
            << 7 << "="
            << "04/11/2018"
            << "12";
        // A thirteen-digit value typed with a decimal comma finds title 11.
        QTest::newRow("thirteen-digit value with cents")
            << "UPDATE brexa_fin.titulo_pagar SET valor = 9999999999999.99 WHERE sequencial_titulo_pagar = "
               "11;"
            << 9 << "="
            << "9999999999999,99"
            << "11";
        // chr(39) stores an apostrophe in the number. Contendo in capitals finds it from "d'avila"
        // typed in small letters.
        QTest::newRow("number with an apostrophe")
            << "UPDATE brexa_fin.titulo_pagar SET numero_titulo = 'D' || chr(39) || 'AVILA-1' WHERE "
               "sequencial_titulo_pagar = 11;"
            << 0 << "Contendo" << QStringLiteral("d%1avila").arg(QChar(0x27)) << "11";
        QTest::newRow("key") << "" << 1 << "="
                             << "14"
                             << "14";
        // The species typed in small letters finds TIT in capitals.
        QTest::newRow("species in capitals") << "" << 2 << "="
                                             << "tit"
                                             << "17";
        // Contendo on the bank number finds "bc1" inside "ABC123".
        QTest::newRow("bank number containing") << "UPDATE brexa_fin.titulo_pagar SET numero_titulo_banco = "
                                                   "'ABC123' WHERE sequencial_titulo_pagar = 11;"
                                                << 3 << "Contendo"
                                                << "bc1"
                                                << "11";
        // Emission before today lists titles 12 and 13.
        QTest::newRow("emission before today")
            << "" << 6 << "<" << QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) << "12,13";
        // The settlement date five days back lists title 13.
        QTest::newRow("settlement date")
            << "" << 8 << "=" << QDate::currentDate().addDays(-5).toString(QStringLiteral("dd/MM/yyyy"))
            << "13";
        // Value different from 100 lists every title but 11.
        QTest::newRow("value different") << "" << 9 << "<>"
                                         << "100"
                                         << "12,13,14,15,16,17,18";
        // Supplier code 100 lists every standard title.
        QTest::newRow("supplier code") << "" << 10 << "="
                                       << "100"
                                       << "11,12,13,14,15,16,17,18";
    }
    void pesquisaNoBanco() {
        QFETCH(QString, preparo);
        QFETCH(int, campo);
        QFETCH(QString, operador);
        QFETCH(QString, texto);
        QFETCH(QString, chaves);
        abre(preparo);
        m_msgs->clear();
        // The search runs through the browser's own controls and its search button.
        pesquisa(campo, operador, texto);
        QVERIFY2(titulos().active(), qPrintable(mensagens()));
        QSet<int> esperadas;
        // Each row lists at least one key, so empty parts are not skipped.
        for (const QString& k : chaves.split(u','))
            esperadas.insert(k.toInt());
        QCOMPARE(chavesListadas(), esperadas);
    }

    // A caller that opens the list for one key gets that title whatever the situation says.
    void chaveDoChamador_data() {
        QTest::addColumn<int>("chave");
        QTest::addColumn<QString>("chaves");
        // A caller asking for key 13 with only open titles still gets the settled title 13.
        QTest::newRow("settled title with only open asked") << 13 << "13";
        // A key that selects nothing gives an empty list.
        QTest::newRow("key that selects nothing") << 99999 << "";
    }
    void chaveDoChamador() {
        QFETCH(int, chave);
        QFETCH(QString, chaves);
        abre();
        QVERIFY2(brexa::guard([&] {
                     // The query is closed and its parameters set directly, as a caller would set
                     // them.
                     titulos().close();
                     // The key parameter.
                     titulos().paramByName(QStringLiteral("chave")).setValue(chave);
                     // Company 0, then the user and the situation flags: open only.
                     titulos().paramByName(QStringLiteral("empresa")).setValue(0);
                     titulos().paramByName(QStringLiteral("Usuario")).setValue(QStringLiteral("OPERADOR"));
                     titulos().paramByName(QStringLiteral("aberto")).setValue(QStringLiteral("S"));
                     titulos().paramByName(QStringLiteral("liquidado")).setValue(QStringLiteral("N"));
                     titulos().paramByName(QStringLiteral("vencido")).setValue(QStringLiteral("N"));
                     titulos().open();
                 }),
                 qPrintable(mensagens()));
        QSet<int> esperadas;
        for (const QString& k : chaves.split(u',', Qt::SkipEmptyParts))
            esperadas.insert(k.toInt());
        QCOMPARE(chavesListadas(), esperadas);
    }

    // The company chosen after a search narrows the same search.
    void empresaDepoisDaPesquisa() {
        abre();
        // FormShow fills the company combo.
        QVERIFY2(brexa::guard([&] { m_nav->FormShow(); }), qPrintable(mensagens()));
        // Value ">= 500" lists both 15 and 16.
        pesquisa(9, QStringLiteral(">="), QStringLiteral("500"));
        QVERIFY(chavesListadas().contains(15) && chavesListadas().contains(16));
        int item = -1;
        // The last item whose text starts with "(02)" is chosen.
        for (int i = 0; i < m_nav->Combo_Empresa->count(); ++i)
            if (m_nav->Combo_Empresa->itemText(i).startsWith(QStringLiteral("(02)"))) item = i;
        QVERIFY2(item >= 0, qPrintable(m_nav->Combo_Empresa->itemText(0)));
        // Company 2 is chosen after the search.
        m_nav->Combo_Empresa->setCurrentIndex(item);
        QVERIFY2(brexa::guard([&] { m_nav->Combo_EmpresaCloseUp(); }), qPrintable(mensagens()));
        // The same search, narrowed to company 2, lists only 15.
        QCOMPARE(chavesListadas(), QSet<int>{15});
    }

    // What the list computes for each title, exact.
    void colunasDaLista_data() {
        QTest::addColumn<int>("chave");
        QTest::addColumn<QString>("colunas"); // FIELD=value;...
        // 700 dollars at 5.1234 is 3586.38.
        QTest::newRow("foreign title at the day's rate")
            << 17
            << "VALOR_TITULO=3586.38;COTACAO_HOJE=5.1234;VALOR_ATUALIZADO=3586.38;VALOR_ATUALIZADO_DOLAR=700;"
               "VALOR_CAMBIO=5.1234;CIFRA=US$";
        // An approved title: its situation, approval flags, user, date, discount type and totals.
        QTest::newRow("approved title") << 14
                                        << "SITUACAO=Aprovado;EXISTE_APROVACAO=1;EXISTE_VISTO=0;"
                                           "USUARIO_APROVACAO=OPERADOR;DATA_APROVACAO=10/03/2024 10:00:00;"
                                           "DESC_TIPO_DESCONTO=%;VALOR_TITULO=400;VALOR_TOTAL=400";
        // An electronic-payment item with no return marks title 11 as awaiting the bank.
        QTest::newRow("awaiting the bank's return") << 11 << "RETORNO=1;SITUACAO=Pendente";
        // Settled title 13 awaits nothing, though its item also has no return.
        QTest::newRow("settled title awaits nothing") << 13 << "RETORNO=0";
    }
    void colunasDaLista() {
        QFETCH(int, chave);
        QFETCH(QString, colunas);
        // Electronic-payment items: 11 and 13 with no return, 12 already returned with 'O'.
        abre(QStringLiteral(
            "INSERT INTO brexa_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, "
            "sequencial_titulo_pagar, retorno) VALUES (1, 11, NULL), (2, 13, NULL), (3, 12, 'O');"));
        QVERIFY2(noTitulo(chave), qPrintable(mensagens()));
        for (const QString& par : colunas.split(u';')) {
            const QString nome = par.section(u'=', 0, 0), valor = par.section(u'=', 1);
            auto& f = titulos().fieldByName(nome);
            // The expected text is tried as a decimal first.
            const auto d = Decimal::fromString(valor);
            // Numeric fields compare by value, so "400" matches "400.00". String fields compare as
            // text.
            if (d && f.dataType() != brexa::db::FieldType::String)
                QVERIFY2(f.asDecimal() == *d, qPrintable(nome + QStringLiteral(" = ") + f.asString()));
            else
                QVERIFY2(f.asString() == valor, qPrintable(nome + QStringLiteral(" = ") + f.asString()));
        }
    }

    // "PagFor" lists only open titles whose electronic payment awaits the bank's return.
    void listaPagFor() {
        // Title 12 has one returned item and one still waiting. Title 13 is settled.
        abre(QStringLiteral(
            "INSERT INTO brexa_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, "
            "sequencial_titulo_pagar, retorno) VALUES (1, 11, NULL), (2, 13, NULL), (3, 12, 'O'), "
            "(4, 12, NULL);"));
        // CheckBox4Click applies the box's effect on the other boxes before the search.
        m_nav->CheckBox4->setChecked(true);
        m_nav->CheckBox4Click();
        QVERIFY2(brexa::guard([&] { m_nav->B_PesquisaClick(); }), qPrintable(mensagens()));
        // Open titles with an item still waiting: 11 and 12.
        QCOMPARE(chavesListadas(), (QSet<int>{11, 12}));
    }

    // A search text that is not a number for "Valor" is refused with a message naming the field.
    void pesquisaValorInvalido() {
        abre();
        m_msgs->clear();
        // "cem" is not a number.
        pesquisa(9, QStringLiteral("="), QStringLiteral("cem"));
        // The refusal names the field "Valor".
        QVERIFY2(mensagens().contains(QStringLiteral("Valor"), Qt::CaseInsensitive), qPrintable(mensagens()));
    }

    // A user with visualizar_titulo_pagar 0 lists only his own titles.
    void somenteOsProprios() {
        // visualizar_titulo_pagar 0 for OPERADOR.
        abre(QStringLiteral(
            "UPDATE brexa_rh.funcionario SET visualizar_titulo_pagar = 0 WHERE username = 'OPERADOR';"));
        // The list as read by abre under that setting.
        const QSet<int> l = chavesListadas();
        QVERIFY2(!l.isEmpty(), qPrintable(mensagens()));
        // Title 17 was created by another user and must not be listed.
        QVERIFY2(!l.contains(17), "a title created by another user was listed");
        QVERIFY(l.contains(11));
    }

    // Bad input on a title: refused with a message naming the field, nothing stored.
    void entradaInvalida_data() {
        QTest::addColumn<QString>("campos");
        QTest::addColumn<QString>("nomeado");
        // A non-integer enrolment for origin C is refused, with "Documento" named.
        QTest::newRow("enrolment not an integer") << "ORIGEM=C;DOCUMENTO=abc"
                                                  << "Documento";
        // An unknown species is refused, with a text containing "Esp".
        QTest::newRow("unknown species") << "CODIGO_ESPECIE=ZZZ"
                                         << "Esp";
    }
    void entradaInvalida() {
        QFETCH(QString, campos);
        QFETCH(QString, nomeado);
        abre();
        QVERIFY(noTitulo(11));
        QVERIFY(brexa::guard([&] {
            titulos().edit();
            campo("VALOR").setAsDecimal(dx("123.45"));
            // setAsString for every field, so the bad text reaches the save as typed.
            for (const QString& par : campos.split(u';'))
                titulos().fieldByName(par.section(u'=', 0, 0)).setAsString(par.section(u'=', 1));
        }));
        m_msgs->clear();
        m_erros.clear();
        // The save fails.
        QVERIFY(!grava());
        QVERIFY2(mensagens().contains(nomeado, Qt::CaseInsensitive), qPrintable(mensagens()));
        // The stored value stays 100.00.
        QCOMPARE(banco(QStringLiteral(
                     "SELECT valor FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 11")),
                 QStringLiteral("100.00"));
    }

    // The audit entry: texts stored as given, nothing of the caller's work committed by it.
    void registraLog_data() {
        // ativaLog 0 means audit on and 1 means audit off, as the rows name them.
        QTest::addColumn<int>("ativaLog");
        QTest::newRow("audit on") << 0;
        QTest::newRow("audit off") << 1;
    }
    void registraLog() {
        QFETCH(int, ativaLog);
        // The audit flag set before the browser is built.
        abre(QStringLiteral("UPDATE brexa.config_brexa SET ativa_log_auditoria = %1;").arg(ativaLog));
        // An audit text with an apostrophe and a decimal comma.
        const QString texto = QStringLiteral("Chave: 11; Obs: D%1Avila; Valor: 1.234,56").arg(QChar(0x27));
        QString log = texto;
        auto& db = *m_f->m_db;
        QVERIFY(brexa::guard([&] {
            // The caller's update and the audit entry run inside one transaction, which is then
            // rolled back.
            db.startTransaction();
            db.execute(QStringLiteral(
                "UPDATE brexa_fin.titulo_pagar SET valor = 1 WHERE sequencial_titulo_pagar = 11"));
            // Registra_Log_Brexa takes the log text by reference.
            m_nav->Registra_Log_Brexa(log, QStringLiteral("Alteração"), QStringLiteral("F_Titulo_Pagar"));
            db.rollback();
        }));
        // A transaction left open by a failure is rolled back before reading.
        if (db.inTransaction()) db.rollback();
        // The caller's update is still undone, so the audit write committed nothing of it.
        QCOMPARE(banco(QStringLiteral(
                     "SELECT valor FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 11")),
                 QStringLiteral("100.00"));
        // With audit off the text is left as it was and no entry exists.
        if (ativaLog != 0) {
            QCOMPARE(log, texto);
            QCOMPARE(banco(QStringLiteral("SELECT count(*) FROM brexa.log_brexa")), QStringLiteral("0"));
            return;
        }
        // With audit on the text is emptied after use.
        QVERIFY(log.isEmpty());
        // Written now outside a transaction: the entry keeps the texts as they were.
        log = texto;
        // The entry is written again outside any transaction.
        QVERIFY(brexa::guard([&] {
            m_nav->Registra_Log_Brexa(log, QStringLiteral("Alteração"), QStringLiteral("F_Titulo_Pagar"));
        }));
        // The newest entry with an observation holds user, form, action and the text exactly.
        QCOMPARE(banco(QStringLiteral(
                     "SELECT concat_ws('|', usuario, form, action, observacao) FROM brexa.log_brexa "
                     "WHERE observacao IS NOT NULL ORDER BY data DESC LIMIT 1")),
                 QStringLiteral("OPERADOR|F_Titulo_Pagar|Alteração|") + texto);
    }

    // The emission date opens only on a new loose title while back-dating is allowed.
    void dataEmissaoHabilitada_data() {
        QTest::addColumn<int>("dias");
        QTest::addColumn<bool>("novo");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<bool>("habilita");
        // A new loose title opens the emission date when back-dating is allowed.
        QTest::newRow("new loose title") << 5 << true << "D" << true;
        // A new forecast, an existing title, a parameter of zero, or no parameter: closed.
        QTest::newRow("new forecast") << 5 << true << "P" << false;
        QTest::newRow("existing loose title") << 5 << false << "D" << false;
        QTest::newRow("parameter zero") << 0 << true << "D" << false;
        QTest::newRow("no parameter") << -1 << true << "D" << false;
    }
    void dataEmissaoHabilitada() {
        QFETCH(int, dias);
        QFETCH(bool, novo);
        QFETCH(QString, origem);
        QFETCH(bool, habilita);
        // A negative dias adds no parameter row.
        abre(dias < 0 ? QString()
                      : QStringLiteral("INSERT INTO brexa_fis.parametro_contabil (nome, valor_n) VALUES "
                                       "('p$dias_emissao_titulo_avulso', %1);")
                            .arg(dias));
        // DiasEmissaoTituloAvulso reads the parameter, 0 when it is absent.
        QCOMPARE(m_nav->DiasEmissaoTituloAvulso(), dias < 0 ? 0 : dias);
        QVERIFY(noTitulo(11));
        QVERIFY(brexa::guard([&] {
            if (novo)
                titulos().append();
            else
                titulos().edit();
            campo("ORIGEM").setAsString(origem);
        }));
        // The decision is taken from the query's current row.
        QCOMPARE(m_nav->habilitarDataEmissao(titulos()), habilita);
    }

    // Overdue open titles red, open titles not yet due blue, settled ones as they are.
    void corDaLinha_data() {
        QTest::addColumn<int>("chave");
        QTest::addColumn<QString>("cor"); // "" default
        // Title 12 is overdue: red.
        QTest::newRow("overdue") << 12 << "red";
        // Title 11 is open and not yet due: blue.
        QTest::newRow("not yet due") << 11 << "blue";
        // Title 13 is settled: default colour.
        QTest::newRow("settled") << 13 << "";
    }
    void corDaLinha() {
        QFETCH(int, chave);
        QFETCH(QString, cor);
        abre();
        QVERIFY(noTitulo(chave));
        // recNo counts from 1 and grid rows from 0.
        const QColor c = m_nav->CorDaLinha(titulos().recNo() - 1); // the grid row, from 0
        // An empty cor expects an invalid QColor, meaning the default.
        if (cor.isEmpty()) {
            QVERIFY2(!c.isValid(), qPrintable(c.name()));
            return;
        }
        QVERIFY(c.isValid());
        QCOMPARE(c, QColor(cor));
    }

    // The situation boxes and the operators of each search field.
    void caixasEOperadores() {
        abre();
        // Box 4 (PagFor) checked with 2 on and 1, 3 off.
        m_nav->CheckBox1->setChecked(false);
        m_nav->CheckBox2->setChecked(true);
        m_nav->CheckBox3->setChecked(false);
        m_nav->CheckBox4->setChecked(true);
        // Its click turns boxes 1 and 3 on and box 2 off.
        m_nav->CheckBox4Click();
        QVERIFY(m_nav->CheckBox1->isChecked());
        QVERIFY(!m_nav->CheckBox2->isChecked());
        QVERIFY(m_nav->CheckBox3->isChecked());
        // Checking box 2 afterwards turns box 4 off through its own click handler.
        m_nav->CheckBox2->setChecked(true);
        m_nav->CheckBox2Click();
        QVERIFY(!m_nav->CheckBox4->isChecked());
        const QStringList numero{QStringLiteral("="), QStringLiteral("<"),  QStringLiteral("<="),
                                 QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
        // The operators offered for each field.
        for (int campo = 0; campo < m_nav->ComboBox1->count(); ++campo) {
            m_nav->ComboBox1->setCurrentIndex(campo);
            m_nav->ComboBox1Change();
            QStringList ops;
            for (int i = 0; i < m_nav->ComboBox2->count(); ++i)
                ops << m_nav->ComboBox2->itemText(i);
            // Numeric fields 1, 6, 7, 8 and 9 offer the six comparisons; text fields offer
            // Contendo, Iniciado and Finalizado before them.
            const bool numerico = campo == 1 || campo == 6 || campo == 7 || campo == 8 || campo == 9;
            const QStringList texto = QStringList{QStringLiteral("Contendo"), QStringLiteral("Iniciado"),
                                                  QStringLiteral("Finalizado")} +
                                      numero;
            QCOMPARE(ops, numerico ? numero : texto);
            // The first operator is selected after each field change.
            QCOMPARE(m_nav->ComboBox2->currentIndex(), 0);
        }
        // Eleven search fields in all.
        QCOMPARE(m_nav->ComboBox1->count(), 11);
    }

    // The title number typed in its edit is stored cleaned.
    void numeroDigitado() {
        abre();
        QVERIFY(noTitulo(11));
        auto* ed = m_nav->F_Titulo_Pagar_Detalhe;
        QVERIFY(brexa::guard([&] {
            titulos().edit();
            // The text is put in the edit and its exit handler run, as a clerk leaving the edit
            // would.
            ed->DBEdit1->setText(QStringLiteral("NF-Ação/2º"));
            ed->DBEdit1Exit();
        }));
        // The field holds the cleaned number: ã becomes a and º becomes "."; ç stays.
        QCOMPARE(campo("NUMERO_TITULO").asString(), QStringLiteral("NF-Açao/2."));
        QVERIFY2(grava(), qPrintable(mensagens()));
        QCOMPARE(banco(QStringLiteral(
                     "SELECT numero_titulo FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 11")),
                 QStringLiteral("NF-Açao/2."));
    }

    // The save button refuses a title without number or species before anything is written.
    void gravaSemNumeroOuEspecie_data() {
        QTest::addColumn<QString>("campoVazio");
        QTest::addColumn<QString>("mensagem");
        // An empty number is refused with its own message.
        QTest::newRow("no number") << "NUMERO_TITULO"
                                   << "Numero do Titulo Precisa Ser Preenchido !";
        // An empty species is refused with the species message.
        QTest::newRow("no species")
            << "CODIGO_ESPECIE"
            << "Espécie de Título não permitida para o usuário! Por favor, verifique!";
    }
    void gravaSemNumeroOuEspecie() {
        QFETCH(QString, campoVazio);
        QFETCH(QString, mensagem);
        abre();
        QVERIFY(noTitulo(11));
        QVERIFY(brexa::guard([&] {
            titulos().edit();
            campo("VALOR").setAsDecimal(dx("123.45"));
            // The chosen field is emptied with an empty string.
            titulos().fieldByName(campoVazio).setAsString(QString());
        }));
        m_msgs->clear();
        // The button refuses, and guard reports false.
        QVERIFY(!brexa::guard([&] { m_nav->F_Titulo_Pagar_Detalhe->B_GravaClick(); }));
        // The first message is the refusal.
        QCOMPARE(m_msgs->texts().value(0), mensagem);
        // The stored row is unchanged: value 100.00 and number ABERTO.
        QCOMPARE(
            banco(QStringLiteral("SELECT concat_ws('|', valor, numero_titulo) FROM brexa_fin.titulo_pagar "
                                 "WHERE sequencial_titulo_pagar = 11")),
            QStringLiteral("100.00|ABERTO"));
        QCOMPARE(campo("VALOR").asDecimal(), dx("123.45"));
    }

    // A title without currency is not stored (it would leave the list).
    void semMoeda() {
        abre();
        QVERIFY(noTitulo(11));
        QVERIFY(brexa::guard([&] {
            titulos().edit();
            // The currency is cleared.
            campo("CODIGO_INDICE").clear();
        }));
        // The save is refused and the stored currency stays 1.
        QVERIFY(!grava());
        QCOMPARE(banco(QStringLiteral(
                     "SELECT codigo_indice FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 11")),
                 QStringLiteral("1"));
    }

    // The updated value from the server and the amount due on the station's day, both exact.
    void valorLiquidoNoEditor() {
        // Fine 5 and daily interest 0.5 on the overdue title 12.
        abre(QStringLiteral("UPDATE brexa_fin.titulo_pagar SET multa = 5, mora_diaria = 0.5 "
                            "WHERE sequencial_titulo_pagar = 12;"));
        QVERIFY(noTitulo(12));
        auto* ed = m_nav->F_Titulo_Pagar_Detalhe;
        // The editor's "today" is the station's current date.
        ed->hoje = [] { return QDate::currentDate(); };
        QVERIFY2(brexa::guard([&] {
                     titulos().edit();
                     // Computes the net value into the row's fields.
                     ed->Calcula_Valor_Liquido();
                 }),
                 qPrintable(mensagens()));
        // The list's net and updated values both come out at exactly 210.
        QCOMPARE(campo("VALOR_LIQUIDO").asDecimal(), dx("210"));
        QCOMPARE(campo("VALOR_ATUALIZADO").asDecimal(), dx("210"));
        // The amount due on the station's day is the same 210.
        QCOMPARE(ed->ValorDevidoHoje(), dx("210"));
    }

    // The exchange-closing panel of a national title: cleared on a title being edited, nothing
    // touched on one only viewed.
    void fechamentoCambio_data() {
        QTest::addColumn<bool>("emEdicao");
        QTest::newRow("viewed") << false;
        QTest::newRow("edited") << true;
    }
    void fechamentoCambio() {
        QFETCH(bool, emEdicao);
        // Title 11 is national and has a stored exchange closing.
        abre(QStringLiteral("UPDATE brexa_fin.titulo_pagar SET data_fechamento_cambio = DATE '2018-11-04', "
                            "valor_fechamento_cambio = 5.1234 WHERE sequencial_titulo_pagar = 11;"));
        QVERIFY(noTitulo(11));
        auto* ed = m_nav->F_Titulo_Pagar_Detalhe;
        QVERIFY(brexa::guard([&] {
            if (emEdicao) titulos().edit();
            // The closing panel is refreshed with the title either viewed or in edit.
            ed->AtualizaPainelFechamentoCambio();
        }));
        // A national title hides the panel either way.
        QVERIFY(ed->PainelFechamentoCambio->isHidden());
        // A viewed title is left in browse, with nothing pending, and its rate is still 5.1234.
        if (!emEdicao) {
            QCOMPARE(titulos().state(), brexa::db::DataSet::State::Browse);
            QVERIFY(!titulos().hasPendingChanges());
            QCOMPARE(campo("VALOR_FECHAMENTO_CAMBIO").asDecimal(), dx("5.1234"));
        } else {
            QVERIFY(campo("DATA_FECHAMENTO_CAMBIO").isNull());
            QCOMPARE(campo("VALOR_FECHAMENTO_CAMBIO").asDecimal(), Decimal(0));
        }
        // The server row keeps its closing either way, since nothing is saved.
        QCOMPARE(
            banco(QStringLiteral("SELECT concat_ws('|', data_fechamento_cambio, valor_fechamento_cambio) "
                                 "FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 11")),
            QStringLiteral("2018-11-04|5.1234"));
    }

    // The gross amount settled leaves out the payments bound to an instruction; the history keeps them.
    void totalBrutoNoEditor() {
        // Three payments: 60.00 and 0.01 without an instruction, 30.00 bound to instruction 5.
        abre(QStringLiteral(
            "INSERT INTO brexa_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, "
            "data_pagamento, "
            "valor, codigo_indice, id_titulo_pagar_modalidade) VALUES "
            "(1, 11, current_date - 2, 60.00, 1, NULL), (2, 11, current_date - 1, 30.00, 1, 5), "
            "(3, 11, current_date - 1, 0.01, 1, NULL);"));
        QVERIFY(noTitulo(11));
        auto* ed = m_nav->F_Titulo_Pagar_Detalhe;
        // Builds the payment history.
        QVERIFY2(brexa::guard([&] { ed->MontaHistoricoPagamento(true); }), qPrintable(mensagens()));
        QVERIFY(ed->Q_Baixa->active());
        // All three payments are in the history.
        const int antes = ed->Q_Baixa->recordCount();
        QCOMPARE(antes, 3);
        Decimal total;
        QVERIFY2(brexa::guard([&] { total = ed->TotalBrutoBaixado(); }), qPrintable(mensagens()));
        // 60.00 + 0.01 = 60.01. The 30.00 bound to an instruction is left out.
        QCOMPARE(total, dx("60.01"));
        // Computing the total leaves the history's three rows in place.
        QCOMPARE(ed->Q_Baixa->recordCount(), antes);
    }

    // Changing a title from the list: an approved one of a company that forbids it opens for viewing
    // only, and viewing writes nothing (not even the exchange closing of a national title).
    void alteraTitulo_data() {
        QTest::addColumn<int>("chave");
        QTest::addColumn<bool>("alteravel");
        // Title 14 is approved in a company that forbids changes; title 15 is approved in one that
        // allows them; title 11 is neither approved nor visaed.
        QTest::newRow("approved, company forbids changes") << 14 << false;
        QTest::newRow("approved, company allows changes") << 15 << true;
        QTest::newRow("neither approved nor visaed") << 11 << true;
    }
    void alteraTitulo() {
        QFETCH(int, chave);
        QFETCH(bool, alteravel);
        abre(QStringLiteral(
            "UPDATE brexa_fin.titulo_pagar SET data_fechamento_cambio = DATE '2018-11-04', "
            "valor_fechamento_cambio = 5.1234 WHERE sequencial_titulo_pagar IN (11, 14, 15);"));
        QVERIFY2(noTitulo(chave), qPrintable(mensagens()));
        // ativa starts opposite to the expected value, so an editor that never opens fails the
        // comparison.
        bool abriu = false, ativa = !alteravel;
        brexa::db::DataSet::State modo = brexa::db::DataSet::State::Inactive;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            // Whether the editor opened in editable mode.
            ativa = f->AtivaOuDesativa;
            modo = titulos().state();
            // Two No answers are queued for any questions asked on leaving.
            m_msgs->answer(MsgDlgBtn::No);
            m_msgs->answer(MsgDlgBtn::No);
            // The editor is left at once.
            brexa::guard([f] { f->B_SairClick(); });
        });
        brexa::guard([&] { m_nav->B_AlteraClick(); });
        QVERIFY(abriu);
        QCOMPARE(ativa, alteravel);
        // A view-only title is left in browse with nothing pending; a changeable one is in edit.
        if (!alteravel) {
            QCOMPARE(modo, brexa::db::DataSet::State::Browse);
            QVERIFY(!titulos().hasPendingChanges());
        } else {
            QCOMPARE(modo, brexa::db::DataSet::State::Edit);
        }
        // The stored row is compared with the same values written as constants: value unchanged,
        // closing 2018-11-04 and 5.1234 still there.
        QCOMPARE(
            banco(QStringLiteral(
                      "SELECT concat_ws('|', valor, data_fechamento_cambio, valor_fechamento_cambio) "
                      "FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                      .arg(chave)),
            banco(QStringLiteral(
                      "SELECT concat_ws('|', valor, DATE '2018-11-04', 5.1234) FROM brexa_fin.titulo_pagar "
                      "WHERE sequencial_titulo_pagar = %1")
                      .arg(chave)));
    }

    // Leaving an invoice origin detaches the title's invoices only with the save that keeps it.
    void mudaOrigem_data() {
        QTest::addColumn<bool>("salva");
        QTest::addColumn<QString>("final"); // origem|nota|due dates of the invoice
        // Left without saving: origin M, invoice 50 and one due date remain.
        QTest::newRow("editor left without saving") << false << "M|50|1";
        // Saved: origin D, no invoice and no due dates.
        QTest::newRow("title saved") << true << "D|NULL|0";
    }
    void mudaOrigem() {
        QFETCH(bool, salva);
        QFETCH(QString, final);
        // Invoice 50 is linked to title 16, with one due date of 600.
        abre(QStringLiteral("INSERT INTO brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, "
                            "nota_entrada, serie, especie, "
                            "data_emissao, data_entrada, situacao, origem, codigo_fornecedor, codigo_indice) "
                            "VALUES (50, 1, 50, '1', 'NFE', current_date, current_date, 'F', 'M', 100, 1);"
                            "UPDATE brexa_fin.titulo_pagar SET sequencial_nota_entrada = 50 WHERE "
                            "sequencial_titulo_pagar = 16;"
                            "INSERT INTO brexa_mat.vencimentos_nota (sequencial_nota_entrada, "
                            "sequencial_titulo_pagar, data_vencimento, "
                            "valor) VALUES (50, 16, current_date + 30, 600);"));
        QVERIFY(noTitulo(16));
        bool abriu = false, comNotas = false, fechou = false;
        QString origemNaLinha;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            // The editor lists the invoice behind the title.
            comNotas = f->Q_NotaEntrada->active() && !f->Q_NotaEntrada->isEmpty();
            // Yes answers the question about detaching the invoices.
            m_msgs->answer(MsgDlgBtn::Yes); // detach the invoices
            brexa::guard([&] {
                // RG_OrigemEnter runs before the click, as when a clerk enters the group.
                f->RG_OrigemEnter();
                // The item for origin D depends on the academic layout.
                f->RG_Origem->button(ItemOrigem(f->academico(), QStringLiteral("D")))->click();
            });
            // The row already holds D before any save.
            origemNaLinha = campo("ORIGEM").asString();
            // Either save, or leave with No.
            if (salva) {
                brexa::guard([f] { f->B_GravaClick(); });
            } else {
                m_msgs->answer(MsgDlgBtn::No);
                brexa::guard([f] { f->B_SairClick(); });
            }
            // Both ways must close the editor.
            fechou = !f->isVisible();
        });
        brexa::guard([&] { m_nav->B_AlteraClick(); });
        QVERIFY(abriu);
        QVERIFY2(comNotas, "the invoice behind the title is not listed");
        QCOMPARE(origemNaLinha, QStringLiteral("D"));
        QVERIFY2(mensagens().contains(QStringLiteral("As notas relacionadas ao título serão excluidas!")),
                 qPrintable(mensagens()));
        QVERIFY2(fechou, qPrintable(mensagens()));
        // The title's origin, its invoice and the invoice's due dates, as stored.
        QCOMPARE(
            banco(QStringLiteral(
                "SELECT concat_ws('|', t.origem, coalesce(t.sequencial_nota_entrada::text, 'NULL'), "
                "(SELECT count(*) FROM brexa_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = 16)) "
                "FROM brexa_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = 16")),
            final);
    }

    // Leaving a changed title: yes saves it, no drops the change, cancel keeps the editor open.
    void perguntaAoSair_data() {
        QTest::addColumn<int>("resposta"); // MsgDlgBtn
        QTest::addColumn<bool>("fecha");
        QTest::addColumn<QString>("valor");
        // Yes saves 123.45, No keeps 100.00, and Cancel keeps the editor open.
        QTest::newRow("yes") << int(MsgDlgBtn::Yes) << true << "123.45";
        QTest::newRow("no") << int(MsgDlgBtn::No) << true << "100.00";
        QTest::newRow("cancel") << int(MsgDlgBtn::Cancel) << false << "100.00";
    }
    void perguntaAoSair() {
        QFETCH(int, resposta);
        QFETCH(bool, fecha);
        QFETCH(QString, valor);
        abre();
        QVERIFY(noTitulo(11));
        bool abriu = false, fechou = false, perguntou = false;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            // The value is changed inside the editor.
            brexa::guard([&] { campo("VALOR").setAsDecimal(dx("123.45")); });
            // Messages are cleared so the leave question can be found.
            m_msgs->clear();
            // The answer is queued before Sair.
            m_msgs->answer(static_cast<MsgDlgBtn>(resposta));
            brexa::guard([f] { f->B_SairClick(); });
            // The editor must ask about saving the changed data.
            perguntou =
                m_msgs->texts().contains(QStringLiteral("Dados alterados. Deseja gravar o registro?"));
            fechou = !f->isVisible();
            // If the editor is still open (Cancel), it is left with No afterwards.
            if (f->isVisible()) {
                m_msgs->answer(MsgDlgBtn::No);
                brexa::guard([f] { f->B_SairClick(); });
            }
        });
        brexa::guard([&] { m_nav->B_AlteraClick(); });
        QVERIFY(abriu);
        QVERIFY2(perguntou, qPrintable(mensagens()));
        QCOMPARE(fechou, fecha);
        // The stored value after leaving.
        QCOMPARE(banco(QStringLiteral(
                     "SELECT valor FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 11")),
                 valor);
    }

    // A save whose session ends leaves the invoices attached and the editor open with what was typed.
    void sessaoEncerradaAoMudarOrigem() {
        abre(QStringLiteral("INSERT INTO brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, "
                            "nota_entrada, serie, especie, "
                            "data_emissao, data_entrada, situacao, origem, codigo_fornecedor, codigo_indice) "
                            "VALUES (50, 1, 50, '1', 'NFE', current_date, current_date, 'F', 'M', 100, 1);"
                            "UPDATE brexa_fin.titulo_pagar SET sequencial_nota_entrada = 50 WHERE "
                            "sequencial_titulo_pagar = 16;"
                            "INSERT INTO brexa_mat.vencimentos_nota (sequencial_nota_entrada, "
                            "sequencial_titulo_pagar, data_vencimento, "
                            "valor) VALUES (50, 16, current_date + 30, 600);"));
        QVERIFY(noTitulo(16));
        // abriu says the editor opened; aberto that it is still visible after the failed save.
        bool abriu = false, aberto = false;
        QString origem, valorDigitado;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            // Yes answers the question about detaching the invoices.
            m_msgs->answer(MsgDlgBtn::Yes);
            brexa::guard([&] {
                f->RG_OrigemEnter();
                f->RG_Origem->button(ItemOrigem(f->academico(), QStringLiteral("D")))->click();
                // The value is typed after the origin change.
                campo("VALOR").setAsDecimal(dx("654.32"));
            });
            // The fixture's own session is ended after the changes and before the save.
            const QString pid =
                brexa::test::queryValue(m_f->m_conn, QStringLiteral("SELECT pg_backend_pid()"));
            // Ended through the test database's other handle.
            m_f->m_tdb.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
            QTest::qWait(100);
            // The save fails.
            brexa::guard([f] { f->B_GravaClick(); });
            aberto = f->isVisible();
            origem = campo("ORIGEM").asString();
            valorDigitado = campo("VALOR").asDecimal().normalized().toString();
            // Two No answers are queued for leaving.
            m_msgs->answer(MsgDlgBtn::No);
            m_msgs->answer(MsgDlgBtn::No);
            brexa::guard([f] { f->B_SairClick(); });
        });
        brexa::guard([&] { m_nav->B_AlteraClick(); });
        QVERIFY(abriu);
        QVERIFY(aberto);
        QCOMPARE(origem, QStringLiteral("D"));
        QCOMPARE(valorDigitado, QStringLiteral("654.32"));
        // The stored row is untouched: origin M, value 600.00, invoice 50 and one due date.
        QCOMPARE(
            banco(QStringLiteral(
                "SELECT concat_ws('|', t.origem, t.valor, coalesce(t.sequencial_nota_entrada::text, 'NULL'), "
                "(SELECT count(*) FROM brexa_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = 16)) "
                "FROM brexa_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = 16")),
            QStringLiteral("M|600.00|50|1"));
    }

    // A title saved with a due date short of the company's minimum term still closes: the term is
    // checked only while changes are pending.
    void prazoMinimoDepoisDeGravar() {
        // The company's minimum term is 10 days.
        abre(QStringLiteral(
            "UPDATE brexa_fin.parametros SET dias_minimo_vencimento = 10 WHERE codigo_empresa = 1;"));
        QVERIFY(noTitulo(11));
        bool abriu = false, fechou = false;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            brexa::guard([&] {
                // A due date only 5 days ahead is set while editing.
                campo("DATA_VENCIMENTO").setAsDate(QDate::currentDate().addDays(5));
                campo("DATA_VENCIMENTO_ORIGINAL").setAsDate(QDate::currentDate().addDays(5));
            });
            // The save closes the editor.
            brexa::guard([f] { f->B_GravaClick(); });
            fechou = !f->isVisible();
        });
        brexa::guard([&] { m_nav->B_AlteraClick(); });
        QVERIFY(abriu);
        QVERIFY2(fechou, qPrintable(mensagens()));
        // The stored due date is 5 days after today.
        QCOMPARE(banco(QStringLiteral("SELECT data_vencimento - current_date FROM brexa_fin.titulo_pagar "
                                      "WHERE sequencial_titulo_pagar = 11")),
                 QStringLiteral("5"));
    }

    // A clerk without the update right sees the title and writes nothing: the save is not offered,
    // leaving with "yes" to every question stores nothing, and the title is shown as stored (the
    // exchange closing of a national title is not cleared on a title he cannot edit).
    void semDireitoDeAlterar() {
        // OPERADOR has no_update set to 1.
        abre(QStringLiteral(
            "INSERT INTO brexa.direito_usuario (usuario, no_insert, no_update, no_delete) "
            "VALUES ('OPERADOR', 0, 1, 0);"
            "UPDATE brexa_fin.titulo_pagar SET data_fechamento_cambio = DATE '2018-11-04', "
            "valor_fechamento_cambio = 5.1234, observacao = 'antes' WHERE sequencial_titulo_pagar = 11;"));
        QVERIFY(noTitulo(11));
        // The save controls start enabled, so an editor that never opened fails.
        bool abriu = false, botaoGrava = true, menuGrava = true;
        QString fechamento;
        brexa::db::DataSet::State modo = brexa::db::DataSet::State::Inactive;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            modo = titulos().state();
            fechamento = campo("VALOR_FECHAMENTO_CAMBIO").asDecimal().normalized().toString();
            botaoGrava = f->B_Grava->isEnabled();
            // A missing menu item counts as disabled.
            menuGrava = f->Grava1 && f->Grava1->isEnabled();
            // Three Yes answers are queued, so any question on leaving is answered yes.
            for (int i = 0; i < 3; ++i)
                m_msgs->answer(MsgDlgBtn::Yes);
            brexa::guard([f] { f->B_SairClick(); });
        });
        brexa::guard([&] { m_nav->B_AlteraClick(); });
        QVERIFY(abriu);
        QVERIFY(!botaoGrava);
        QVERIFY(!menuGrava);
        // Nothing stored: value, closing and observation as before.
        QCOMPARE(banco(QStringLiteral(
                     "SELECT concat_ws('|', valor, data_fechamento_cambio, valor_fechamento_cambio, "
                     "observacao) FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 11")),
                 QStringLiteral("100.00|2018-11-04|5.1234|antes"));
        // Nothing pending, the row viewed in browse, and the closing shown as stored.
        QVERIFY(!titulos().hasPendingChanges());
        QCOMPARE(modo, brexa::db::DataSet::State::Browse);
        QCOMPARE(fechamento, QStringLiteral("5.1234"));
    }

    // A new title as the clerk makes it: "Novo", the supplier typed and left, the rest filled in, "Grava".
    void novoPeloEditor() {
        abre();
        // emissaoAberta starts true, so an editor that never opened fails the check.
        bool abriu = false, fechou = false, emissaoAberta = true;
        QString fornecedor, origem;
        brexa::db::DataSet::State modo = brexa::db::DataSet::State::Inactive;
        QVariant chave;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            modo = titulos().state();
            origem = campo("ORIGEM").asString();
            // The emission date is disabled without a back-dating parameter.
            emissaoAberta = f->DBDateEdit1->isEnabled();
            // The key assigned to the new row.
            chave = campo("SEQUENCIAL_TITULO_PAGAR").value();
            brexa::guard([&] {
                // The text and the field are both set before the exit.
                f->DBEdit2->setText(QStringLiteral("100"));
                campo("CODIGO_FORNECEDOR").setAsInteger(100);
                // The exit looks up supplier 100 and fills in its name.
                f->DBEdit2Exit();
            });
            fornecedor = campo("RAZAO_SOCIAL_FORNECEDOR").asString();
            brexa::guard([&] {
                campo("NUMERO_TITULO").setAsString(QStringLiteral("NOVO-2"));
                campo("DATA_VENCIMENTO_ORIGINAL").setAsDate(QDate(2018, 11, 4));
                campo("DATA_VENCIMENTO").setAsDate(QDate(2018, 11, 4));
                campo("VALOR").setAsDecimal(dx("9999999999999.99"));
            });
            brexa::guard([f] { f->B_GravaClick(); });
            fechou = !f->isVisible();
        });
        // B_NovoClick opens the editor in insert mode.
        brexa::guard([&] { m_nav->B_NovoClick(); });
        QVERIFY(abriu);
        QCOMPARE(modo, brexa::db::DataSet::State::Insert);
        QCOMPARE(origem, QStringLiteral("D"));
        // The emission date must stay closed without back-dating.
        QVERIFY2(!emissaoAberta, "emission date open without back-dating");
        QCOMPARE(fornecedor, QStringLiteral("Fornecedor Um Ltda"));
        QVERIFY2(fechou, qPrintable(mensagens()));
        // Number, largest value, skipped-hour due date, supplier and origin stored; the empty bank
        // number is stored as ".".
        QCOMPARE(banco(QStringLiteral(
                           "SELECT concat_ws('|', numero_titulo, valor, data_vencimento, codigo_fornecedor, "
                           "origem, numero_titulo_banco) FROM brexa_fin.titulo_pagar "
                           "WHERE sequencial_titulo_pagar = %1")
                           .arg(chave.toString())),
                 QStringLiteral("NOVO-2|9999999999999.99|2018-11-04|100|D|."));
    }

    // What the editor leaves open on show, by the title's origin, payments and currency.
    void estadosNaAbertura_data() {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<int>("chave");
        QTest::addColumn<QString>("abertos");
        QTest::addColumn<QString>("fechados");
        // preparo adds rows. abertos must be editable and fechados not, both comma-separated.
        QTest::newRow("open other expense") << "" << 11 << "DBEdit4,DBEdit1,edmObservacao"
                                            << "";
        // A payment on the title locks its currency.
        QTest::newRow("payments lock the currency")
            << "INSERT INTO brexa_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, "
               "data_pagamento, "
               "valor, codigo_indice) VALUES (1, 11, current_date, 10.00, 1);"
            << 11 << "DBEdit1"
            << "DBEdit4";
        // An invoice title locks its company and supplier and leaves the local company open.
        QTest::newRow("invoice title: company and supplier locked") << "" << 16 << "DBEdit13,B_Local"
                                                                    << "DBEdit20,DBEdit2";
        // A billing place for the user locks the local company of an invoice title.
        QTest::newRow("invoice title with a billing place: local company locked")
            << "INSERT INTO brexa_fin.parametro_local_cobranca (codigo_empresa, codigo_empresa_local, "
               "usuario) "
               "VALUES (1, 2, 'operador');"
            << 16 << ""
            << "DBEdit13,B_Local";
        // On an other-expense title the same billing place leaves the local company open.
        QTest::newRow("billing place applies to invoice titles only")
            << "INSERT INTO brexa_fin.parametro_local_cobranca (codigo_empresa, codigo_empresa_local, "
               "usuario) "
               "VALUES (1, 2, 'operador');"
            << 11 << "DBEdit13,B_Local"
            << "";
        // A payroll title leaves open only the electronic-payment observation.
        QTest::newRow("payroll title: only the electronic-payment observation")
            << "UPDATE brexa_fin.titulo_pagar SET origem = 'L' WHERE sequencial_titulo_pagar = 11;" << 11
            << "edmObservacaoPagEletronico"
            << "DBEdit4,DBEdit7,DBEdit1,DBEdit2,DBDateEdit3,edmObservacao,RG_Origem";
        // A taxed invoice title locks value, currency, due date and installments, but keeps its
        // observations and occurrences open.
        QTest::newRow("taxed invoice title locked but its observations")
            << "UPDATE brexa_fin.titulo_pagar SET sequencial_tributacao_entrada = 5 WHERE "
               "sequencial_titulo_pagar = 16;"
            << 16 << "edmObservacao,edmObservacaoPagEletronico,b_modifica,b_add_ocorrencia,b_del_ocorrencia"
            << "DBEdit7,DBEdit4,DBDateEdit3,b_parcela,b_adiciona,b_exclui";
    }
    void estadosNaAbertura() {
        QFETCH(QString, preparo);
        QFETCH(int, chave);
        QFETCH(QString, abertos);
        QFETCH(QString, fechados);
        abre(preparo);
        QVERIFY(noTitulo(chave));
        bool abriu = false;
        QStringList errados;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            // Every name in abertos must be editable; a failure reports its enabled and read-only
            // flags.
            for (const QString& n : abertos.split(u',', Qt::SkipEmptyParts))
                if (!editavel(f->findChild<QWidget*>(n))) {
                    auto* w = f->findChild<QWidget*>(n);
                    auto* m = qobject_cast<QPlainTextEdit*>(w);
                    errados << n + QStringLiteral(" locked (enabled %1, read-only %2)")
                                       .arg(w && w->isEnabled())
                                       .arg(m && m->isReadOnly());
                }
            // Every name in fechados must exist and not be editable; a missing control counts as
            // wrong.
            for (const QString& n : fechados.split(u',', Qt::SkipEmptyParts)) {
                auto* w = f->findChild<QWidget*>(n);
                if (!w || editavel(w)) errados << n + QStringLiteral(" open");
            }
            // Two No answers are queued for leaving.
            m_msgs->answer(MsgDlgBtn::No);
            m_msgs->answer(MsgDlgBtn::No);
            brexa::guard([f] { f->B_SairClick(); });
        });
        brexa::guard([&] { m_nav->B_AlteraClick(); });
        QVERIFY2(abriu, qPrintable(mensagens()));
        // The wrong controls are also printed, so all of them show in the log.
        if (!errados.isEmpty()) qInfo("%s", qPrintable(errados.join(QStringLiteral(", "))));
        QVERIFY2(errados.isEmpty(), qPrintable(errados.join(QStringLiteral(", "))));
    }

    // The exchange closing shows for a title outside the national currency; the day's quotation for a
    // foreign currency other than the first.
    void paineisDeMoeda_data() {
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("fechamento");
        QTest::addColumn<bool>("cotacao");
        // National (1) shows neither panel, the first foreign (2) only the closing, and another
        // foreign (3) both.
        QTest::newRow("national") << 1 << false << false;
        QTest::newRow("first foreign") << 2 << true << false;
        QTest::newRow("another foreign") << 3 << true << true;
    }
    void paineisDeMoeda() {
        QFETCH(int, indice);
        QFETCH(bool, fechamento);
        QFETCH(bool, cotacao);
        // Euro, code 3, with one rate, so a title can use it.
        abre(QStringLiteral(
                 "INSERT INTO brexa_fin.indice (codigo_indice, descricao, mascara, cifra) "
                 "VALUES (3, 'Euro', '###,###,##0.00', 'EUR');"
                 "INSERT INTO brexa_fin.valor_indice (codigo_indice, data, valor) VALUES (3, DATE "
                 "'2000-01-01', 6.25);"
                 "UPDATE brexa_fin.titulo_pagar SET codigo_indice = %1 WHERE sequencial_titulo_pagar = 11;")
                 .arg(indice));
        QVERIFY(noTitulo(11));
        bool abriu = false, painel = false, rotulo = false;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            // Read while the editor is shown.
            painel = !f->PainelFechamentoCambio->isHidden();
            // The day's quotation label.
            rotulo = !f->lbCotacaoDia->isHidden();
            m_msgs->answer(MsgDlgBtn::No);
            m_msgs->answer(MsgDlgBtn::No);
            brexa::guard([f] { f->B_SairClick(); });
        });
        brexa::guard([&] { m_nav->B_AlteraClick(); });
        QVERIFY2(abriu, qPrintable(mensagens()));
        QCOMPARE(painel, fechamento);
        QCOMPARE(rotulo, cotacao);
    }

    // A title whose cheque was already requested says so, and still opens.
    void avisoPedidoCheque() {
        // Title 11 already has a cheque request.
        abre(QStringLiteral(
            "UPDATE brexa_fin.titulo_pagar SET pedido_cheque = 1 WHERE sequencial_titulo_pagar = 11;"));
        QVERIFY(noTitulo(11));
        bool abriu = false;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            m_msgs->answer(MsgDlgBtn::No);
            brexa::guard([f] { f->B_SairClick(); });
        });
        brexa::guard([&] { m_nav->B_AlteraClick(); });
        QVERIFY(abriu);
        // The warning is shown and the editor still opens.
        QVERIFY2(m_msgs->texts().contains(
                     QStringLiteral("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !")),
                 qPrintable(mensagens()));
    }

    // The listing up to the columns' limit (13 integer digits with cents), negative, mixed, zero
    // and a cent: read back from the PDF, every amount of every title and every total is whole,
    // inside its column, touching no other word and smaller only where it must be; the totals
    // are exact and the print date reads day, month, year.
    void listagem_data() {
        QTest::addColumn<QString>("valores"); // the changes to the titles
        QTest::addColumn<QString>("limite");  // an amount that must be printed
        // Every title's value and payment are zeroed first, so only the changed titles carry
        // amounts.
        const QString base = QStringLiteral("UPDATE brexa_fin.titulo_pagar SET valor = 0, valor_pago = 0;");
        // {s} is replaced by nothing or by "-", making the positive and the negative rows from one
        // text.
        const QString limite = QStringLiteral(
            "UPDATE brexa_fin.titulo_pagar SET valor = {s}9999999999999.99,"
            "  valor_pago = {s}9999999999999.99 WHERE sequencial_titulo_pagar = 11;"
            "UPDATE brexa_fin.titulo_pagar SET valor = {s}9999999999999.98 WHERE sequencial_titulo_pagar = 12;"
            "UPDATE brexa_fin.titulo_pagar SET valor = 0.01 WHERE sequencial_titulo_pagar = 13;");
        // Title 11 at the limit in value and payment, title 12 one cent below, title 13 a cent.
        QTest::newRow("positive") << base + QString(limite).replace(QStringLiteral("{s}"), QString())
                                  << "9.999.999.999.999,99";
        // The same amounts, negative.
        QTest::newRow("negative") << base + QString(limite).replace(QStringLiteral("{s}"), QStringLiteral("-"))
                                  << "-9.999.999.999.999,99";
        // Opposite signs in one title, and across titles.
        QTest::newRow("mixed signs")
            << base + QStringLiteral(
                          "UPDATE brexa_fin.titulo_pagar SET valor = 9999999999999.99, valor_pago = -0.01"
                          "  WHERE sequencial_titulo_pagar = 11;"
                          "UPDATE brexa_fin.titulo_pagar SET valor = -9999999999999.99, valor_pago = 9999999999999.99"
                          "  WHERE sequencial_titulo_pagar = 12;"
                          "UPDATE brexa_fin.titulo_pagar SET valor = 0.01 WHERE sequencial_titulo_pagar = 13;")
            << "-9.999.999.999.999,99";
        // Only a cent on title 13 and zero elsewhere.
        QTest::newRow("zero and a cent")
            << base + QStringLiteral("UPDATE brexa_fin.titulo_pagar SET valor = 0.01 WHERE sequencial_titulo_pagar = 13;")
            << "0,01";
        // Twelve integer digits on three titles, each paid 1.
        QTest::newRow("twelve digits, several rows")
            << base + QStringLiteral("UPDATE brexa_fin.titulo_pagar SET valor = 999999999999.99, valor_pago = 1"
                                     "  WHERE sequencial_titulo_pagar IN (11, 12, 13);")
            << "999.999.999.999,99";
    }
    void listagem() {
        QFETCH(QString, valores);
        QFETCH(QString, limite);
        abre(valores);
        // Titles 11 and 12 must be listed.
        QVERIFY2(chavesListadas().contains(11) && chavesListadas().contains(12), qPrintable(mensagens()));
        // The PDF goes in a temporary directory removed with the case.
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("titulos.pdf"));
        std::unique_ptr<brexa::report::Report> relatorio;
        QStringList textos;
        QVERIFY2(brexa::guard([&] {
                     // The report is built, run, its texts gathered page by page and exported to
                     // PDF.
                     relatorio = m_nav->RelatorioListagem();
                     const brexa::report::Document doc = relatorio->run();
                     for (int i = 0; i < doc.pageCount(); ++i)
                         textos += doc.pageTexts(i);
                     brexa::report::exportPdf(doc, pdf);
                 }),
                 qPrintable(mensagens()));
        const QString tudo = textos.join(QStringLiteral(" | "));
        // The limit amount must appear as one whole text.
        QVERIFY2(textos.contains(limite), qPrintable(tudo));
        // The print date reads day, month, year.
        QVERIFY2(tudo.contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))),
                 qPrintable(tudo));
        QVERIFY2(!tudo.contains(QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"))),
                 qPrintable(tudo));

        // The title band, the column header, one row per title, the totals: all on the first page.
        using brexa::report::BandKind;
        const brexa::report::ReportDefinition& d = relatorio->definition();
        // The first detail row starts below the page's top margin, the title band and the column
        // header.
        const double primeira = d.page.top + d.band(BandKind::Title)->height + d.band(BandKind::ColumnHeader)->height;
        // Each detail row has the band's height, so row k starts at primeira + k × linha.
        const double linha = d.band(BandKind::Detail)->height;
        // Words with their positions, read back from the PDF.
        const QList<brexa::teste::PalavraDoPdf> palavras = brexa::teste::palavrasDoPdf(pdf);
        QVERIFY2(!palavras.isEmpty(), "pdftotext read nothing");
        // The favoured party's name (a text, never shrunk) gives a point's full height.
        const brexa::report::Element* favorecido = d.element(QStringLiteral("ppDet_RAZAO_SOCIAL_FORNECEDOR"));
        QVERIFY(favorecido);
        // The height of the favoured party's word per point of its font. A shrunk amount shows a
        // smaller height per point.
        const double porPonto = brexa::teste::alturaDe(palavras, QStringLiteral("Forn")) / favorecido->font.size;
        QVERIFY(porPonto > 0);
        // Formats the amount as the report does ("##,##0.00") and checks it in the element's
        // rectangle, shifted by the left margin and the row's top. Returns an empty string when
        // right, or the reason.
        const auto confere = [&](const QString& elemento, const brexa::db::Decimal& v, double topo) {
            const brexa::report::Element* e = d.element(elemento);
            if (!e) return elemento + QStringLiteral(" is not in the listing");
            // The expected height is the height per point times the element's font size.
            return brexa::teste::confereValor(palavras, brexa::db::formatDecimal(QStringLiteral("##,##0.00"), v),
                                              e->rect.translated(d.page.left, topo), porPonto * e->font.size);
        };
        const QStringList colunas{QStringLiteral("VALOR"), QStringLiteral("VALOR_ABERTO"),
                                  QStringLiteral("VALOR_ATUALIZADO"), QStringLiteral("VALOR_PAGO")};
        // One running sum per column, made from the list's own values.
        std::vector<brexa::db::Decimal> somas(std::size_t(colunas.size()));
        int k = 0;
        // k counts the rows in list order.
        for (titulos().first(); !titulos().eof(); titulos().next(), ++k)
            for (int c = 0; c < colunas.size(); ++c) {
                const brexa::db::Field& f = titulos().fieldByName(colunas[c]);
                // Null amounts are neither checked nor summed.
                if (f.isNull()) continue;
                somas[std::size_t(c)] += f.asDecimal();
                // Each amount is checked in its detail element on row k.
                const QString erro = confere(QStringLiteral("ppDet_") + colunas[c], f.asDecimal(), primeira + k * linha);
                QVERIFY2(erro.isEmpty(), qPrintable(colunas[c] + QStringLiteral(": ") + erro));
            }
        // At least three titles printed.
        QVERIFY(k >= 3);
        for (int c = 0; c < colunas.size(); ++c) {
            // The totals sit just below the last row, at primeira + k × linha.
            const QString erro = confere(QStringLiteral("ppSoma_") + colunas[c], somas[std::size_t(c)], primeira + k * linha);
            QVERIFY2(erro.isEmpty(), qPrintable(colunas[c] + QStringLiteral(": ") + erro));
        }
    }

    // The cheque request prints one line per marked title and marks them requested only when printed.
    void solicitacaoCheque_data() {
        QTest::addColumn<QString>("marcados");
        QTest::addColumn<bool>("confirma"); // false: the screen's own printing
        QTest::addColumn<bool>("falha");
        QTest::addColumn<QString>("impressos");
        QTest::addColumn<QString>("pedidos");
        // Titles marked as 12 then 11 are printed in key order and both marked as requested.
        QTest::newRow("two titles printed") << "12,11" << true << false << "11,12"
                                            << "11,12";
        // A failure while printing marks nothing.
        QTest::newRow("printing failed") << "11,12" << true << true << "11,12"
                                         << "";
        // When the screen's own printing is declined, nothing is printed or marked.
        QTest::newRow("screen's own printing not done") << "11" << false << false << ""
                                                        << "";
        // With nothing marked, nothing is printed.
        QTest::newRow("nothing marked") << "" << true << false << ""
                                        << "";
    }
    void solicitacaoCheque() {
        QFETCH(QString, marcados);
        QFETCH(bool, confirma);
        QFETCH(bool, falha);
        QFETCH(QString, impressos);
        QFETCH(QString, pedidos);
        abre();
        // A printer dialog answering as the row says.
        auto impressora = std::make_shared<ImpressoraDeTeste>();
        impressora->confirma = confirma;
        // The previous print dialog service is kept.
        auto anterior = brexa::report::setPrintDialogService(impressora);
        // Put back whatever happens in the case.
        auto volta = qScopeGuard([&] { brexa::report::setPrintDialogService(anterior); });
        QStringList chaves;
        // Without a printing of the test's the screen's own runs (nothing printed: nothing marked).
        if (confirma)
            m_nav->imprimeSolicitacaoCheque = [&](brexa::db::Query& q) {
                // The printing hook records each key of the query it receives, then throws when
                // the row asks for a failure.
                q.first();
                while (!q.eof()) {
                    chaves << q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asString();
                    q.next();
                }
                // Throwing here stands for a failed printing.
                if (falha) throw std::runtime_error("impressora sem papel");
            };
        // The list's grid.
        auto* grade = m_nav->DBGrid1;
        QVERIFY(grade->model());
        // No row selected at first.
        grade->clearSelection();
        // Rows found first: moving the cursor moves the grid's selection with it.
        QList<int> linhas;
        // Each marked title is located and its grid row noted (recNo − 1).
        for (const QString& k : marcados.split(u',', Qt::SkipEmptyParts)) {
            QVERIFY(noTitulo(k.toLongLong()));
            // recNo counts from 1.
            linhas << titulos().recNo() - 1;
        }
        // The cursor moves to the first row, and the selection it dragged along is cleared again.
        titulos().first();
        grade->clearSelection();
        // The noted rows are selected only after the cursor has stopped moving.
        for (int l : linhas)
            grade->selectionModel()->select(grade->model()->index(l, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The cheque request runs on the selected rows.
        brexa::guard([&] { m_nav->b_solicitacaoClick(); });
        // The keys printed, in print order.
        QCOMPARE(chaves.join(u','), impressos);
        // The keys stored as requested, in key order; empty when none.
        QCOMPARE(banco(QStringLiteral(
                     "SELECT coalesce(string_agg(sequencial_titulo_pagar::text, ',' ORDER BY "
                     "sequencial_titulo_pagar), '') FROM brexa_fin.titulo_pagar WHERE pedido_cheque = 1")),
                 pedidos);
    }

    // --- On the database: deletion ------------------------------------------------------------------------

    void exclusaoNoBanco_data() {
        QTest::addColumn<int>("chave");
        QTest::addColumn<bool>("mostrado");
        QTest::addColumn<QString>("mensagem");
        // An other-expense title is deleted.
        QTest::newRow("other expense deleted") << 11 << false << "";
        // An approved title is kept, with its message.
        QTest::newRow("approved title kept")
            << 14 << false << "Atenção! Não é permitido excluir um título já aprovado!";
        // Invoice title 16 is deleted while the browser was never shown.
        QTest::newRow("invoice title, browser never shown") << 16 << false << "";
        // Once the browser was shown, the same invoice title is kept, with the origin message.
        QTest::newRow("invoice title kept once the browser was shown")
            << 16 << true
            << "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos "
               "e "
               "Conversão por suas respectivas Telas!";
        // An other-expense title is deleted even from the shown browser.
        QTest::newRow("other expense deleted from the shown browser") << 11 << true << "";
    }
    void exclusaoNoBanco() {
        QFETCH(int, chave);
        QFETCH(bool, mostrado);
        QFETCH(QString, mensagem);
        abre();
        // FormShow marks the browser as shown, which brings in the origin rule.
        if (mostrado) QVERIFY2(brexa::guard([&] { m_nav->FormShow(); }), qPrintable(mensagens()));
        QVERIFY(noTitulo(chave));
        m_msgs->clear();
        // Two Yes answers are queued for the confirmations.
        m_msgs->answer(MsgDlgBtn::Yes);
        m_msgs->answer(MsgDlgBtn::Yes);
        // ExcluiRegistro runs on the browser's query.
        brexa::guard([&] { m_nav->F_Titulo_Pagar_Detalhe->ExcluiRegistro(titulos()); });
        // 0 when the row is gone, 1 when it was kept.
        const QString resta = banco(
            QStringLiteral("SELECT count(*) FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                .arg(chave));
        if (mensagem.isEmpty()) {
            QCOMPARE(resta, QStringLiteral("0"));
            return;
        }
        // A kept title shows the expected message.
        QCOMPARE(resta, QStringLiteral("1"));
        QVERIFY2(m_msgs->texts().contains(mensagem), qPrintable(mensagens()));
    }

    // --- From outside: a look writes nothing, two clerks in their own processes, a lost session -------

    // A look at a title of every kind: opened from the list, every tab gone through, left, the list
    // scrolled through. No row is written anywhere, no field of the row changes, nothing is asked.
    void olharNaoEscreve_data() {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<int>("chave");
        // Sets an exchange closing on the key given as %1.
        const QString fechamento =
            QStringLiteral("UPDATE brexa_fin.titulo_pagar SET data_fechamento_cambio = DATE '2018-11-04', "
                           "valor_fechamento_cambio = 5.1234 WHERE sequencial_titulo_pagar = %1;");
        // Adds one payment: the key, the amount and the currency code.
        const QString pagamento =
            QStringLiteral("INSERT INTO brexa_fin.pagamento_titulo (id_pagamento_titulo, "
                           "sequencial_titulo_pagar, data_pagamento, "
                           "valor, codigo_indice) VALUES (1, %1, current_date - 1, %2, %3);");
        // Each row picks a kind of title and what it carries before the look.
        QTest::newRow("national, no closing") << QString() << 11;
        QTest::newRow("national, closing stored") << fechamento.arg(11) << 11;
        QTest::newRow("foreign, no closing") << QString() << 17;
        QTest::newRow("foreign, closing stored") << fechamento.arg(17) << 17;
        // A foreign title paid 70.00 in currency 2.
        QTest::newRow("foreign, with a payment")
            << pagamento.arg(17).arg(QStringLiteral("70.00")).arg(2) << 17;
        // An overdue title with fine, daily interest and a fine percentage.
        QTest::newRow("overdue, fine and daily interest")
            << QStringLiteral(
                   "UPDATE brexa_fin.titulo_pagar SET multa = 5, mora_diaria = 0.5, juros_multa = 2.5 "
                   "WHERE sequencial_titulo_pagar = 12;")
            << 12;
        // Title 13 paid 300.00.
        QTest::newRow("paid") << pagamento.arg(13).arg(QStringLiteral("300.00")).arg(1) << 13;
        // Approved title 14 opens for viewing only, title 15 for change.
        QTest::newRow("approved, viewed only") << QString() << 14;
        QTest::newRow("approved, changeable") << QString() << 15;
        // Title 16 behind invoice 50, with one due date.
        QTest::newRow("invoice title")
            << QStringLiteral(
                   "INSERT INTO brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, "
                   "nota_entrada, serie, especie, data_emissao, data_entrada, situacao, origem, "
                   "codigo_fornecedor, codigo_indice) VALUES (50, 1, 50, '1', 'NFE', current_date, "
                   "current_date, 'F', 'M', 100, 1);"
                   "UPDATE brexa_fin.titulo_pagar SET sequencial_nota_entrada = 50 WHERE "
                   "sequencial_titulo_pagar = 16;"
                   "INSERT INTO brexa_mat.vencimentos_nota (sequencial_nota_entrada, "
                   "sequencial_titulo_pagar, data_vencimento, valor) VALUES (50, 16, current_date + 30, "
                   "600);")
            << 16;
        // Title 11 as a forecast not yet approved.
        QTest::newRow("forecast not yet approved")
            << QStringLiteral(
                   "UPDATE brexa_fin.titulo_pagar SET origem = 'P' WHERE sequencial_titulo_pagar = 11;")
            << 11;
    }
    void olharNaoEscreve() {
        QFETCH(QString, preparo);
        QFETCH(int, chave);
        // The write log goes after the row's preparation, so the setup rows are not recorded.
        abre(preparo + QString::fromUtf8(kEscritas));
        QVERIFY2(noTitulo(chave), qPrintable(mensagens()));
        // The whole stored row as one text.
        const QString linha =
            QStringLiteral("SELECT t::text FROM brexa_fin.titulo_pagar t WHERE sequencial_titulo_pagar = %1")
                .arg(chave);
        // The stored row before the look.
        const QString gravada = banco(linha);
        // The list's fields before the look.
        const QStringList antes = valoresDaLinha(titulos());
        m_msgs->clear();
        // The pending flags start true, so an editor that never opened fails.
        bool abriu = false, fechou = false, pendenteAoAbrir = true, pendenteNasAbas = true;
        QStringList mudouAoAbrir, mudouNasAbas;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            // What opening the editor changed in the row.
            mudouAoAbrir = mudancas(antes, valoresDaLinha(titulos()));
            pendenteAoAbrir = titulos().hasPendingChanges();
            // Every tab is visited, then the first one again.
            for (int i = 0; i < f->PageControl1->count(); ++i)
                brexa::guard([&] { f->PageControl1->setCurrentIndex(i); });
            brexa::guard([&] { f->PageControl1->setCurrentIndex(0); });
            // What the tabs changed in the row.
            mudouNasAbas = mudancas(antes, valoresDaLinha(titulos()));
            pendenteNasAbas = titulos().hasPendingChanges();
            brexa::guard([f] { f->B_SairClick(); }); // an unscripted question is cancelled
            fechou = !f->isVisible();
            // If leaving left the editor open, it is left with two No answers.
            if (!fechou) {
                m_msgs->answer(MsgDlgBtn::No);
                m_msgs->answer(MsgDlgBtn::No);
                brexa::guard([f] { f->B_SairClick(); });
            }
        });
        brexa::guard([&] { m_nav->B_AlteraClick(); });
        const QSet<int> listados = chavesListadas(); // the list scrolled through after the look
        QVERIFY(listados.contains(chave));
        QVERIFY2(abriu, qPrintable(mensagens()));
        QVERIFY2(mudouAoAbrir.isEmpty(), qPrintable(mudouAoAbrir.join(u' ')));
        QVERIFY(!pendenteAoAbrir);
        QVERIFY2(mudouNasAbas.isEmpty(), qPrintable(mudouNasAbas.join(u' ')));
        QVERIFY(!pendenteNasAbas);
        QVERIFY2(fechou, qPrintable(mensagens()));
        // Not a single message or error during the whole look.
        QVERIFY2(m_msgs->texts().isEmpty() && m_erros.isEmpty(), qPrintable(mensagens()));
        QVERIFY(!titulos().hasPendingChanges());
        // No row was written in any table.
        QCOMPARE(banco(QString::fromLatin1(kEscritasFeitas)), QString());
        // The stored row is the same text as before.
        QCOMPARE(banco(linha), gravada);
    }

    // Two clerks on one title, each in a process and session of his own, both with the editor open:
    // B saves first, then A. Different columns: both stored. The same column: A is refused with the
    // field named, his typed text stays in the control and the field, B's value stays stored; A's
    // second save, after typing again, is stored.
    void doisEscrivaesEmProcessos_data() {
        QTest::addColumn<int>("chave");
        QTest::addColumn<QString>("colunaA");
        QTest::addColumn<QString>("digitaA"); // "D+n": today plus n days as the clerk types it
        QTest::addColumn<QString>("colunaB");
        QTest::addColumn<QString>("digitaB");
        QTest::addColumn<QString>("corrigeA"); // typed again after a refusal
        // National title 11: A types the due date and B the value, so different columns.
        QTest::newRow("due date and value, national") << 11 << "DATA_VENCIMENTO"
                                                      << "D+40"
                                                      << "VALOR"
                                                      << "150,00"
                                                      << "";
        QTest::newRow("value and observation, national") << 11 << "VALOR"
                                                         << "123,45"
                                                         << "OBSERVACAO"
                                                         << "do outro escrivao"
                                                         << "";
        QTest::newRow("due date and value, foreign") << 17 << "DATA_VENCIMENTO"
                                                     << "D+40"
                                                     << "VALOR"
                                                     << "750,00"
                                                     << "";
        // Both clerks type the due date. A is refused, then types 45 days and saves.
        QTest::newRow("same due date, national") << 11 << "DATA_VENCIMENTO"
                                                 << "D+40"
                                                 << "DATA_VENCIMENTO"
                                                 << "D+20"
                                                 << "D+45";
        // Foreign title 17: both type the value. A is refused, then types 730,00.
        QTest::newRow("same value, foreign") << 17 << "VALOR"
                                             << "710,00"
                                             << "VALOR"
                                             << "720,00"
                                             << "730,00";
    }
    void doisEscrivaesEmProcessos() {
        QFETCH(int, chave);
        QFETCH(QString, colunaA);
        QFETCH(QString, digitaA);
        QFETCH(QString, colunaB);
        QFETCH(QString, digitaB);
        QFETCH(QString, corrigeA);
        abre();
        // Due date, value, observation, closing date and closing rate, with NULL spelled out.
        const QString consulta =
            QStringLiteral("SELECT concat_ws('|', data_vencimento, valor, coalesce(observacao, 'NULL'), "
                           "coalesce(data_fechamento_cambio::text, 'NULL'), "
                           "coalesce(valor_fechamento_cambio::text, 'NULL')) "
                           "FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                .arg(chave);
        // The stored row before either clerk.
        const QStringList original = banco(consulta).split(u'|');
        // Both clerks connect with the test database's conninfo.
        const QString conninfo = m_f->m_tdb.conninfo();
        // B is started before A. Each opens the editor and types its text.
        ProcessoEscrivao b(conninfo, chave, colunaB, digitado(digitaB));
        ProcessoEscrivao a(conninfo, chave, colunaA, digitado(digitaA));
        // Both must be ready, with the editor open and the text typed, before any save.
        QVERIFY2(!b.espera({"PRONTO"}).isEmpty(), qPrintable(b.tudo()));
        QVERIFY2(!a.espera({"PRONTO"}).isEmpty(), qPrintable(a.tudo()));
        // The typing must not have been refused.
        QVERIFY2(!b.ultima().contains(QLatin1String("ERRO")), qPrintable(b.tudo()));
        QVERIFY2(!a.ultima().contains(QLatin1String("ERRO")), qPrintable(a.tudo()));
        // B saves first.
        b.ordem(QStringLiteral("GRAVA"));
        QVERIFY2(b.espera({"GRAVADO", "RECUSA"}) == "GRAVADO", qPrintable(b.tudo()));
        // After B's save, only B's column has changed.
        QVERIFY2(banco(consulta) == comColunas(original, {{colunaB, gravado(digitaB)}}),
                 qPrintable(banco(consulta) + u'\n' + b.tudo()));

        // A saves second.
        a.ordem(QStringLiteral("GRAVA"));
        const QByteArray respostaA = a.espera({"GRAVADO", "RECUSA"});
        // Different columns: A's save succeeds and both values are stored.
        if (colunaA != colunaB) {
            QCOMPARE(respostaA, QByteArray("GRAVADO"));
            QCOMPARE(banco(consulta),
                     comColunas(original, {{colunaB, gravado(digitaB)}, {colunaA, gravado(digitaA)}}));
        } else {
            // The same column: A is refused.
            QCOMPARE(respostaA, QByteArray("RECUSA"));
            const QString recusa = a.ultima();
            QVERIFY2(recusa.contains(legenda(colunaA), Qt::CaseInsensitive), qPrintable(recusa));
            // The part after the last " DIGITADO " is control|field.
            const QString digitadoA = recusa.mid(recusa.lastIndexOf(QLatin1String(" DIGITADO ")) + 10);
            // A's typed text stays in both the control and the field.
            QVERIFY2(mantemDigitado(digitadoA, digitaA), qPrintable(recusa));
            QCOMPARE(banco(consulta), comColunas(original, {{colunaB, gravado(digitaB)}}));
            // A types the correction and saves again.
            a.ordem(QStringLiteral("GRAVA ") + digitado(corrigeA));
            QVERIFY2(a.espera({"GRAVADO", "RECUSA"}) == "GRAVADO", qPrintable(a.ultima()));
            // The stored row now holds A's corrected value, in place of B's.
            QCOMPARE(banco(consulta), comColunas(original, {{colunaA, gravado(corrigeA)}}));
        }
        // Both clerks leave; their destructors wait for them to exit.
        a.ordem(QStringLiteral("SAI"));
        b.ordem(QStringLiteral("SAI"));
    }

    // A clerk's session ended while his save writes the title (the save held in the middle of its
    // transaction): nothing of it is stored, the failure is told, what he typed stays, and he can
    // still leave the editor.
    void sessaoPerdidaNaGravacao_data() {
        QTest::addColumn<int>("chave");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("digita");
        // National title 11 loses the save of its due date.
        QTest::newRow("national, due date") << 11 << "DATA_VENCIMENTO"
                                            << "D+40";
        // Foreign title 17 loses the save of its value.
        QTest::newRow("foreign, value") << 17 << "VALOR"
                                        << "777,00";
    }
    void sessaoPerdidaNaGravacao() {
        QFETCH(int, chave);
        QFETCH(QString, coluna);
        QFETCH(QString, digita);
        // The waiting trigger and the write log.
        abre(QString::fromUtf8(kEsperaNaGravacao) + QString::fromUtf8(kEscritas));
        // The whole stored row as one text.
        const QString linha =
            QStringLiteral("SELECT t::text FROM brexa_fin.titulo_pagar t WHERE sequencial_titulo_pagar = %1")
                .arg(chave);
        // The stored row before the save.
        const QString gravada = banco(linha);
        // One clerk, with the editor open and the text typed.
        ProcessoEscrivao a(m_f->m_tdb.conninfo(), chave, coluna, digitado(digita));
        QVERIFY2(!a.espera({"PRONTO"}).isEmpty(), qPrintable(a.tudo()));
        // Its backend PID is known.
        QVERIFY2(a.pid() > 0, qPrintable(a.tudo()));
        // The exclusive lock is held here, so the trigger's shared lock waits and the save stalls
        // while the row is being written.
        m_f->m_tdb.exec(QStringLiteral("SELECT pg_advisory_lock(4343)"));
        // The lock is released whatever happens in the case.
        auto solta = qScopeGuard([&] { m_f->m_tdb.exec(QStringLiteral("SELECT pg_advisory_unlock_all()")); });
        // The clerk's save starts and stalls.
        a.ordem(QStringLiteral("GRAVA"));
        bool esperou = false;
        // Polls up to 600 × 50 ms, that is 30 seconds, until the clerk's backend waits on the
        // advisory lock.
        for (int vez = 0; vez < 600 && !esperou; ++vez) {
            esperou = banco(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1 AND "
                                           "wait_event_type = 'Lock' AND wait_event = 'advisory'")
                                .arg(a.pid())) == QLatin1String("1");
            if (!esperou) QTest::qWait(50);
        }
        QVERIFY2(esperou, qPrintable(a.tudo()));
        // The clerk's backend is ended while it waits.
        m_f->m_tdb.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(a.pid()));
        // The lock is released right away instead of at the end.
        solta.dismiss();
        // All of this test's advisory locks are released.
        m_f->m_tdb.exec(QStringLiteral("SELECT pg_advisory_unlock_all()"));
        // The save is refused.
        QCOMPARE(a.espera({"GRAVADO", "RECUSA"}), QByteArray("RECUSA"));
        const QString recusa = a.ultima();
        // The text before " DIGITADO ".
        const QString contado = recusa.left(recusa.lastIndexOf(QLatin1String(" DIGITADO ")));
        // The failure must be told: an ERRO, or some message after "RECUSA".
        QVERIFY2(contado.contains(QLatin1String("ERRO ")) || contado.trimmed() != QLatin1String("RECUSA"),
                 qPrintable(recusa));
        // What the clerk typed stays in the control and the field.
        QVERIFY2(mantemDigitado(recusa.mid(recusa.lastIndexOf(QLatin1String(" DIGITADO ")) + 10), digita),
                 qPrintable(recusa));
        // The stored row is unchanged.
        QCOMPARE(banco(linha), gravada);
        // No row was written anywhere.
        QCOMPARE(banco(QString::fromLatin1(kEscritasFeitas)), QString());
        // The clerk can still leave.
        a.ordem(QStringLiteral("SAI"));
        // Leaving closes the editor.
        QCOMPARE(a.espera({"FECHOU", "PRESO"}), QByteArray("FECHOU"));
        // Leaving wrote nothing either.
        QCOMPARE(banco(linha), gravada);
    }
};

QTEST_MAIN(TstExternoTitulos)
#include "tst_externo_titulos.moc"
