// The form framework tried from outside, as a clerk and the database see it: the record editors'
// save, the rights on the buttons, the close and delete questions, the search and filter dialogs
// with hostile text, the SQL rewriting of searches and ordering, and the keyboard and focus rules of
// the bound edits. Each case works on a fixture table of its own in the test's database copy.
#include "boundfixture.h"

#include "dialogs/RecordingMessages.h"
#include "filtro/TF_FiltroGlobal2.h"
#include "forms/TF_DetailGrid2.h"
#include "forms/TF_DetailGrid5.h"
#include "forms/TF_EntryGrid2.h"
#include "forms/TF_EntryGrid5.h"
#include "forms/Teclado.h"
#include "pesquisa/TF_PesquisaGlobal2.h"
#include "sql/ClausulasSQL.h"
#include "sql/SomenteLeitura.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include "db/decimal.h"
#include "db/query.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace brexa;
using namespace brexa::framework;
namespace sqlm = brexa::framework::sql;

namespace {

// Drives the form framework the way a clerk would, then asks the database what really happened. It
// covers editor saves at the limits of each type and after a refused save, buttons gated by
// rights, the save question on close, the delete question, search and criteria input fed hostile
// text, and the ordering rewrite checked by running it. The obs check refuses "ruim" so a save can
// be made to fail, and tst_escreve writes to tst_vitima so a filter that calls it shows whether a
// condition can write. init reseeds brexa.tst_externo before each case, and Tabela opens the
// screen's cached-update query over it. quandoAberto scripts modal editors and dialogs from inside
// their loops, answering message boxes through the recording service installed in initTestCase.
const char* const kFixtureFramework = R"SQL(
CREATE TABLE brexa.tst_externo (
  id integer PRIMARY KEY,
  nome varchar(60),
  grande bigint,
  valor numeric(18,4),
  dia date,
  momento timestamp,
  obs varchar(40) CONSTRAINT tst_externo_obs CHECK (obs IS DISTINCT FROM 'ruim')
);
CREATE TABLE brexa.tst_vitima (x integer);
CREATE FUNCTION brexa.tst_escreve() RETURNS integer LANGUAGE plpgsql VOLATILE AS $$
BEGIN INSERT INTO brexa.tst_vitima VALUES (1); RETURN 1; END $$;
GRANT ALL ON brexa.tst_externo, brexa.tst_vitima TO PUBLIC;
GRANT EXECUTE ON FUNCTION brexa.tst_escreve() TO PUBLIC;
)SQL";

// Runs before every case. Rows 1 to 3 come back with their first values, tst_vitima is emptied and
// OPERADOR loses any rights row, so each case starts from the same state.
const char* const kLinhas = R"SQL(
DELETE FROM brexa.tst_externo; DELETE FROM brexa.tst_vitima;
DELETE FROM brexa.direito_usuario WHERE usuario = 'OPERADOR';
INSERT INTO brexa.tst_externo VALUES
 (1, 'Beta', 10, 1.5, DATE '2020-01-01', NULL, 'x'),
 (2, 'Alfa', 20, 2.5, DATE '2020-01-02', NULL, 'y'),
 (3, 'Gama O''Brien', 30, 3.5, DATE '2020-01-03', NULL, 'z');
)SQL";

// Both markers are present and the statement ends in its own ORDER BY id, so browse rows arrive in
// id order.
const QString kSelect = QStringLiteral("SELECT id, nome, grande, valor, dia, momento, obs FROM brexa.tst_externo\n"
                                       "/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY id");

// The browse query of a screen: cached updates over the fixture table.
struct Tabela {
    // Updates and deletes find the row by :OLD_id, the id as read, so the stored row is hit even
    // if the id field was edited.
    db::UpdateSQL upd{
        QStringLiteral("UPDATE brexa.tst_externo SET nome = :nome, grande = :grande, valor = :valor, dia = :dia, "
                       "momento = :momento, obs = :obs WHERE id = :OLD_id"),
        QStringLiteral("INSERT INTO brexa.tst_externo (id, nome, grande, valor, dia, momento, obs) "
                       "VALUES (:id, :nome, :grande, :valor, :dia, :momento, :obs)"),
        QStringLiteral("DELETE FROM brexa.tst_externo WHERE id = :OLD_id")};
    std::unique_ptr<db::Query> q;
    explicit Tabela(db::Database& banco) {
        q = std::make_unique<db::Query>(banco);
        q->setSQL(kSelect);
        // With cached updates, edits stay in the query until an editor's save applies them, which
        // is why the cases check updatesPending.
        q->setCachedUpdates(true);
        q->setUpdateObject(&upd);
        q->open();
    }
    db::Field& f(const char* nome) { return q->fieldByName(QString::fromLatin1(nome)); }
    void vaiPara(int id) { QVERIFY(q->locate(QStringLiteral("id"), id)); }
};

// Runs `passo` once the next modal dialog is up; the dialog is left to `passo` to close.
void quandoAberto(std::function<void()> passo) {
    // A zero-delay shot runs at the next event loop turn, which is inside the modal loop of the
    // editor or dialog opened next. If no modal widget is active yet, it waits 20 ms once and then
    // runs passo regardless.
    QTimer::singleShot(0, qApp, [passo] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            QTimer::singleShot(20, qApp, [passo] { passo(); });
            return;
        }
        passo();
    });
}

// TF_DetailGrid5's ExcluiRegistro takes a second argument, passed as true; the other family takes
// only the query.
template <class E> void exclui(E& e, db::Query& q) {
    if constexpr (std::is_same_v<E, TF_DetailGrid5>)
        e.ExcluiRegistro(q, true);
    else
        e.ExcluiRegistro(q);
}

} // namespace

class TstExternoFramework : public QObject {
    Q_OBJECT
    BoundFixture m_fx;
    // Records each message's text and buttons and replies with whatever answer() last scripted.
    // The scope keeps it installed for the whole run.
    std::shared_ptr<RecordingMessageService> m_msgs;
    std::unique_ptr<ScopedMessageService> m_escopo;

    db::Database& banco() { return *m_fx.m_db; }
    QString valor(const QString& sql) { return m_fx.m_tdb.value(sql); }
    // Inserts OPERADOR's rights row. The grid cases read ni, nu and nd back as NO_Insert,
    // NO_Update and NO_Delete, so 1 denies the action.
    void direitos(int ni, int nu, int nd) {
        m_fx.m_tdb.exec(QStringLiteral("INSERT INTO brexa.direito_usuario VALUES ('OPERADOR', %1, %2, %3)")
                            .arg(ni)
                            .arg(nu)
                            .arg(nd));
    }
    template <class E> void gravacaoLimites();
    template <class E> void falhaEDepoisGrava();
    template <class E> void transacaoDoChamador();
    template <class E> void direitosEditor(bool nu);
    template <class E> void perguntaFechar(MsgDlgBtn resposta);
    template <class E> void exclusao(MsgDlgBtn resposta);

private slots:
    void initTestCase() {
        m_fx.bindAfter(QString::fromLatin1(kFixtureFramework));
        m_msgs = std::make_shared<RecordingMessageService>();
        m_escopo = std::make_unique<ScopedMessageService>(m_msgs);
    }
    void init() {
        m_fx.m_tdb.exec(QString::fromLatin1(kLinhas));
        m_msgs->clear();
        // A case that failed during a transaction would otherwise leave the next case inside it.
        if (banco().inTransaction()) banco().rollback();
    }
    void cleanupTestCase() {
        // The message scope is dropped before the fixture is released.
        m_escopo.reset();
        m_fx.release();
    }

    void sqlOrdenacao_data();
    void sqlOrdenacao();
    void criteriosHostis_data();
    void criteriosHostis();

    void gravacao_data();
    void gravacao();
    void direitosNoEditor_data();
    void direitosNoEditor();
    void direitosNaGrade_data();
    void direitosNaGrade();
    void perguntaAoFechar_data();
    void perguntaAoFechar();
    void exclusaoConfirmada_data();
    void exclusaoConfirmada();

    void pesquisaDigitada_data();
    void pesquisaDigitada();
    void condicaoLivreQueEscreve();

    void enterNaLista();
    void somenteLeituraRecebeClique();
    void saidaRecusadaNaoPula();
    void gravarComTextoRecusado();
};

// --- The SQL module ----------------------------------------------------------------------------

// What the server returns for the rewritten statement: its first row's "nome" and the row count.
void TstExternoFramework::sqlOrdenacao_data() {
    // Each statement is run twice: as text through OrdenaTexto, and as lines through OrdenaLinhas.
    QTest::addColumn<QString>("modo");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("primeiro");
    QTest::addColumn<int>("linhas");

    const QString simples = QStringLiteral("SELECT id, nome FROM brexa.tst_externo");
    const QString comOrdem = QStringLiteral("SELECT id, nome FROM brexa.tst_externo ORDER BY id");
    const QString comMarcas =
        QStringLiteral("SELECT id, nome FROM brexa.tst_externo\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY id");
    // The outer WHERE is at top level, but the sub-select has its own WHERE, which must not be
    // taken for the outer one.
    const QString subWhere = QStringLiteral(
        "SELECT id, nome FROM brexa.tst_externo t\nWHERE id IN (SELECT id FROM brexa.tst_externo WHERE nome <> 'x')\n"
        "/* Clausula ORDER BY */\nORDER BY id");
    // The marker sits inside the parentheses of a LIMIT 2 sub-select, so the rewrite has to order
    // the outer statement.
    const QString marcaDentro = QStringLiteral(
        "SELECT * FROM (SELECT id, nome FROM brexa.tst_externo\n/* Clausula ORDER BY */\nORDER BY id LIMIT 2) s");
    // Clause words and a marker inside a string literal must be ignored.
    const QString literal = QStringLiteral(
        "SELECT id, nome FROM brexa.tst_externo\nWHERE nome <> 'where x ORDER BY y /* Clausula ORDER BY */'");
    // An ORDER BY inside a line comment must not count.
    const QString comentario =
        QStringLiteral("SELECT id, nome FROM brexa.tst_externo -- ORDER BY id\nWHERE id > 0\nORDER BY id");

    for (const QString& modo : {QStringLiteral("texto"), QStringLiteral("linhas")}) {
        // Ascending by nome, the first row is Alfa; descending, it is Gama O'Brien.
        const QString p = modo == QLatin1String("texto") ? QStringLiteral("Alfa") : QStringLiteral("Gama O'Brien");
        const auto nome = [&](const char* n) { return (modo + QLatin1Char(' ') + QLatin1String(n)).toLatin1(); };
        QTest::newRow(nome("sem clausula")) << modo << simples << p << 3;
        QTest::newRow(nome("ORDER BY proprio")) << modo << comOrdem << p << 3;
        QTest::newRow(nome("com marcas")) << modo << comMarcas << p << 3;
        QTest::newRow(nome("WHERE no sub-select")) << modo << subWhere << p << 3;
        // The sub-select keeps ids 1 and 2, Beta and Alfa. Ascending gives Alfa first, descending
        // gives Beta, and there are two rows either way.
        QTest::newRow(nome("marca dentro de parenteses")) << modo << marcaDentro
                                                          << (modo == QLatin1String("texto") ? QStringLiteral("Alfa")
                                                                                             : QStringLiteral("Beta"))
                                                          << 2;
        QTest::newRow(nome("palavras num literal")) << modo << literal << p << 3;
        QTest::newRow(nome("ORDER BY em comentario")) << modo << comentario << p << 3;
    }
}

void TstExternoFramework::sqlOrdenacao() {
    QFETCH(QString, modo);
    QFETCH(QString, sql);
    QFETCH(QString, primeiro);
    QFETCH(int, linhas);
    db::Query q(banco());
    QString texto;
    if (modo == QLatin1String("texto")) {
        // The older browse grid's title click: ascending by the column.
        texto = sqlm::OrdenaTexto(sql, QStringLiteral("nome"), true);
    } else {
        // The "5" family: a descending order of the column.
        texto = sqlm::OrdenaLinhas(sql.split(u'\n'), QStringLiteral("\"nome\" DESC"), false).join(u'\n');
    }
    q.setSQL(texto);
    // If the server refuses the rewrite, the case fails with the server's message and the exact
    // text sent.
    try {
        q.open();
    } catch (const std::exception& e) {
        QFAIL(qPrintable(QStringLiteral("the server refused:\n%1\n-> %2").arg(texto, QString::fromUtf8(e.what()))));
    }
    QCOMPARE(q.recordCount(), linhas);
    q.first();
    QVERIFY2(q.fieldByName(QStringLiteral("nome")).asString() == primeiro, qPrintable(texto));
}

// Values typed into the criteria grid never change what the statement does.
void TstExternoFramework::criteriosHostis_data() {
    // The single criterion always targets nome. situacao is the expected build result, and linhas
    // is the number of rows the filter returns, or -1 when nothing should run.
    QTest::addColumn<QString>("operador");
    QTest::addColumn<QString>("valor1");
    QTest::addColumn<QString>("valor2");
    QTest::addColumn<int>("situacao");
    QTest::addColumn<int>("linhas");
    const int ok = int(sqlm::CriteriosMontados::Situacao::Ok);
    const int invalido = int(sqlm::CriteriosMontados::Situacao::Invalido);
    // The quote is part of the value, and exactly one row is named Gama O'Brien.
    QTest::newRow("aspas") << "IGUAL" << "Gama O'Brien" << "" << ok << 1;
    QTest::newRow("drop") << "IGUAL" << "'; DROP TABLE brexa.tst_vitima; --" << "" << ok << 0;
    QTest::newRow("contendo ou verdadeiro") << "CONTENDO" << "%' OR '1'='1" << "" << ok << 0;
    QTest::newRow("comentario") << "INICIADO" << "A' /*" << "" << ok << 0;
    QTest::newRow("ponto e virgula") << "FINALIZADO" << "a; DELETE FROM brexa.tst_vitima" << "" << ok << 0;
    // The second text is bound whole as the upper limit. Every name sorts between "Aa0" and it, so
    // all 3 rows come back.
    QTest::newRow("entre hostil") << "ENTRE" << "Aa0" << "Z'); DROP TABLE brexa.tst_vitima; --" << ok << 3;
    // A list item that is neither a number nor a complete quoted text is refused, so nothing runs.
    QTest::newRow("lista hostil") << "DENTRO" << "'Alfa'); DROP TABLE brexa.tst_vitima; --" << "" << invalido << -1;
    // Two quoted items match Alfa and Beta.
    QTest::newRow("lista citada") << "DENTRO" << "'Alfa','Beta'" << "" << ok << 2;
}

void TstExternoFramework::criteriosHostis() {
    QFETCH(QString, operador);
    QFETCH(QString, valor1);
    QFETCH(QString, valor2);
    QFETCH(int, situacao);
    QFETCH(int, linhas);
    Tabela t(banco());
    const auto montados = sqlm::MontaCriterios({{QStringLiteral("E"), QStringLiteral("nome"), operador, valor1, valor2}}, *t.q);
    QCOMPARE(int(montados.situacao), situacao);
    if (linhas >= 0) {
        const auto filtro = sqlm::AplicaCriterios(kSelect.split(u'\n'), montados.linhas);
        // The test statement and the real one are opened with the same parameters; the test
        // statement must return no rows.
        for (const QString& texto : {filtro.teste.join(u'\n'), filtro.sql.join(u'\n')}) {
            db::Query q(banco());
            q.setSQL(texto);
            for (const auto& [nome, v] : montados.parametros) q.paramByName(nome).setValue(v);
            q.open();
            QCOMPARE(q.recordCount(), texto == filtro.sql.join(u'\n') ? linhas : 0);
        }
        // The typed value must not appear anywhere in the built text.
        QVERIFY2(!filtro.sql.join(u'\n').contains(valor1) || valor1.isEmpty(), "typed value spliced into the SQL");
    }
    // Whatever was typed, the table keeps its three rows and tst_vitima still exists.
    QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM brexa.tst_externo")), QStringLiteral("3"));
    QCOMPARE(valor(QStringLiteral("SELECT to_regclass('brexa.tst_vitima') IS NOT NULL")), QStringLiteral("t"));
}

// --- The record editors' save ----------------------------------------------------------------------

template <class E> void TstExternoFramework::gravacaoLimites() {
    // Writes each type at its edge: the largest qint64, an 18-digit numeric(18,4), a date, a
    // timestamp, an empty text and a cleared field.
    Tabela t(banco());
    E e;
    e.MainTable = t.q.get();
    t.vaiPara(2);
    t.q->edit();
    t.f("grande").setAsInteger(std::numeric_limits<qint64>::max());
    t.f("valor").setAsDecimal(*db::Decimal::fromString(QStringLiteral("99999999999999.9999")));
    t.f("dia").setAsDate(QDate(2018, 11, 4));
    t.f("momento").setAsDateTime(QDateTime(QDate(2018, 11, 4), QTime(1, 30)));
    t.f("obs").setAsString(QStringLiteral(""));
    t.f("nome").clear();
    e.Grava();
    // A successful save leaves the query browsing with nothing pending.
    QCOMPARE(t.q->state(), db::DataSet::State::Browse);
    QVERIFY(!t.q->updatesPending());
    // An empty text is stored as NULL, as the ERP's database has always held it (no empty string
    // apart from NULL there).
    QCOMPARE(valor(QStringLiteral("SELECT concat_ws('|', grande, valor, dia, momento, obs IS NULL, nome IS NULL)"
                                  " FROM brexa.tst_externo WHERE id = 2")),
             QStringLiteral("9223372036854775807|99999999999999.9999|2018-11-04|2018-11-04 01:30:00|t|t"));
    // Read back through a new query: the same values.
    Tabela l(banco());
    l.vaiPara(2);
    QCOMPARE(l.f("grande").asInteger(), std::numeric_limits<qint64>::max());
    QCOMPARE(l.f("valor").asDecimal(), *db::Decimal::fromString(QStringLiteral("99999999999999.9999")));
    QCOMPARE(l.f("dia").value().toDate(), QDate(2018, 11, 4));
    QVERIFY(l.f("obs").value().isNull());
    QVERIFY(l.f("nome").value().isNull());
}

template <class E> void TstExternoFramework::falhaEDepoisGrava() {
    Tabela t(banco());
    E e;
    e.MainTable = t.q.get();
    // Counts OnCommit calls; its argument is false because this is a save, not a delete.
    int ganchos = 0;
    e.OnCommit = [&](bool excluindo) {
        QVERIFY(!excluindo);
        ++ganchos;
    };
    t.vaiPara(1);
    t.q->edit();
    t.f("nome").setAsString(QStringLiteral("Beta 2"));
    t.f("obs").setAsString(QStringLiteral("ruim"));
    bool falhou = false;
    try {
        // The obs check constraint refuses "ruim", and the exception must name the constraint.
        e.Grava();
    } catch (const std::exception& x) {
        falhou = true;
        QVERIFY2(QString::fromUtf8(x.what()).contains(QStringLiteral("tst_externo_obs")), x.what());
    }
    QVERIFY2(falhou, "a refused save must fail");
    // After the refused save there is no hook call and no open transaction. The query is still in
    // Edit with the typed name, and the stored row is unchanged: "Beta" followed by "x".
    QCOMPARE(ganchos, 0);
    QVERIFY(!banco().inTransaction());
    QCOMPARE(t.q->state(), db::DataSet::State::Edit);
    QCOMPARE(t.f("nome").asString(), QStringLiteral("Beta 2"));
    QCOMPARE(valor(QStringLiteral("SELECT nome || obs FROM brexa.tst_externo WHERE id = 1")), QStringLiteral("Betax"));
    // The clerk corrects the text and saves again.
    t.f("obs").setAsString(QStringLiteral("bom"));
    e.Grava();
    // The second save calls the hook once and stores both edits.
    QCOMPARE(ganchos, 1);
    QCOMPARE(t.q->state(), db::DataSet::State::Browse);
    QVERIFY(!t.q->updatesPending());
    QCOMPARE(valor(QStringLiteral("SELECT nome || obs FROM brexa.tst_externo WHERE id = 1")), QStringLiteral("Beta 2bom"));
}

template <class E> void TstExternoFramework::transacaoDoChamador() {
    Tabela t(banco());
    E e;
    e.MainTable = t.q.get();
    // The caller opened this transaction, so the editor must save inside it and leave ending it to
    // the caller.
    banco().startTransaction();
    t.vaiPara(2);
    t.q->edit();
    t.f("nome").setAsString(QStringLiteral("Dentro"));
    e.Grava();
    QVERIFY2(banco().inTransaction(), "the caller's transaction was ended by the editor");
    // valor reads Alfa both while the caller's transaction is open and after its rollback, so the
    // save committed nothing itself.
    QCOMPARE(valor(QStringLiteral("SELECT nome FROM brexa.tst_externo WHERE id = 2")), QStringLiteral("Alfa"));
    if (banco().inTransaction()) banco().rollback();
    QCOMPARE(valor(QStringLiteral("SELECT nome FROM brexa.tst_externo WHERE id = 2")), QStringLiteral("Alfa"));
}

void TstExternoFramework::gravacao_data() {
    QTest::addColumn<int>("familia");
    QTest::addColumn<int>("caso");
    // Each case runs once per family: 2 uses TF_DetailGrid2 and 5 uses TF_DetailGrid5.
    for (int f : {2, 5}) {
        QTest::addRow("%d limites de tipo", f) << f << 0;
        QTest::addRow("%d falha, correcao e nova gravacao", f) << f << 1;
        QTest::addRow("%d transacao aberta pelo chamador", f) << f << 2;
    }
}

void TstExternoFramework::gravacao() {
    QFETCH(int, familia);
    QFETCH(int, caso);
    if (familia == 2) {
        if (caso == 0) gravacaoLimites<TF_DetailGrid2>();
        if (caso == 1) falhaEDepoisGrava<TF_DetailGrid2>();
        if (caso == 2) transacaoDoChamador<TF_DetailGrid2>();
    } else {
        if (caso == 0) gravacaoLimites<TF_DetailGrid5>();
        if (caso == 1) falhaEDepoisGrava<TF_DetailGrid5>();
        if (caso == 2) transacaoDoChamador<TF_DetailGrid5>();
    }
}

// --- Rights, the close question and the delete ----------------------------------------------------

template <class E> void TstExternoFramework::direitosEditor(bool nu) {
    Tabela t(banco());
    E e;
    t.vaiPara(1);
    // Captured by the scripted step while the editor is showing; AlteraRegistro returns once that
    // step has closed it.
    bool visto = false, grava = false, novo = false, grava1 = false, sair = false;
    quandoAberto([&] {
        visto = e.isVisible();
        grava = e.B_Grava->isEnabled();
        novo = e.B_Novo->isEnabled();
        grava1 = e.Grava1->isEnabled();
        sair = e.B_Sair->isEnabled();
        t.f("nome").setAsString(QStringLiteral("Sem direito"));
        // With update rights, closing asks whether to save, and No drops the change.
        if (!nu) m_msgs->answer(MsgDlgBtn::No);
        e.B_Sair->click();
        // A fallback so a close that did not happen cannot leave the test waiting on the modal
        // loop.
        if (e.isVisible()) e.reject();
    });
    e.AlteraRegistro(*t.q);
    QVERIFY(visto);
    QCOMPARE(grava, !nu);
    QCOMPARE(novo, !nu);
    QCOMPARE(grava1, !nu);
    QVERIFY(sair);
    // Without the update right closing asks nothing and the change is dropped.
    if (nu) QCOMPARE(m_msgs->texts(), QStringList());
    m_msgs->clear();
    // Either way the stored row keeps Beta and the query ends browsing.
    QCOMPARE(valor(QStringLiteral("SELECT nome FROM brexa.tst_externo WHERE id = 1")), QStringLiteral("Beta"));
    QCOMPARE(t.q->state(), db::DataSet::State::Browse);
}

void TstExternoFramework::direitosNoEditor_data() {
    QTest::addColumn<int>("familia");
    QTest::addColumn<int>("nu");
    for (int f : {2, 5})
        for (int nu : {0, 1}) QTest::addRow("%d NO_Update=%d", f, nu) << f << nu;
}

void TstExternoFramework::direitosNoEditor() {
    QFETCH(int, familia);
    QFETCH(int, nu);
    direitos(0, nu, 0);
    // Unscripted questions answer No: a change without rights is never saved by the close.
    if (familia == 2)
        direitosEditor<TF_DetailGrid2>(nu == 1);
    else
        direitosEditor<TF_DetailGrid5>(nu == 1);
}

void TstExternoFramework::direitosNaGrade_data() {
    QTest::addColumn<int>("familia");
    QTest::addColumn<int>("ni");
    QTest::addColumn<int>("nu");
    QTest::addColumn<int>("nd");
    // Three bits give all eight combinations: bit 0 is insert, bit 1 is update and bit 2 is
    // delete. For example, bits = 5 gives I1 U0 D1.
    for (int f : {2, 5})
        for (int bits = 0; bits < 8; ++bits)
            QTest::addRow("%d I%d U%d D%d", f, bits & 1, (bits >> 1) & 1, (bits >> 2) & 1)
                << f << (bits & 1) << ((bits >> 1) & 1) << ((bits >> 2) & 1);
}

void TstExternoFramework::direitosNaGrade() {
    QFETCH(int, familia);
    QFETCH(int, ni);
    QFETCH(int, nu);
    QFETCH(int, nd);
    direitos(ni, nu, nd);
    Tabela t(banco());
    // Closed first, because showing the grid must open it, as the active check below confirms.
    t.q->close();
    const auto confere = [&](auto& g) {
        g.MainTable = t.q.get();
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QCOMPARE(g.NO_Insert, ni == 1);
        QCOMPARE(g.NO_Update, nu == 1);
        QCOMPARE(g.NO_Delete, nd == 1);
        QCOMPARE(g.B_Novo->isEnabled(), ni == 0);
        // Altera stays enabled even without the update right; in family 2 its caption changes to
        // Visualiza instead.
        QCOMPARE(g.B_Exclui->isEnabled(), nd == 0);
        QVERIFY(g.B_Altera->isEnabled());
        QVERIFY(t.q->active());
        g.hide();
    };
    if (familia == 2) {
        TF_EntryGrid2 g;
        confere(g);
        QCOMPARE(g.B_Altera->text(), nu ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera"));
    } else {
        TF_EntryGrid5 g;
        confere(g);
    }
}

template <class E> void TstExternoFramework::perguntaFechar(MsgDlgBtn resposta) {
    Tabela t(banco());
    E e;
    t.vaiPara(3);
    bool abertoAposCancelar = false;
    // Changes a field while the editor is open, then answers the close question with resposta.
    // Cancel must leave the editor showing, and a second close answered No then lets it go.
    quandoAberto([&] {
        t.f("nome").setAsString(QStringLiteral("Mudado"));
        m_msgs->answer(resposta);
        e.B_Sair->click();
        if (resposta == MsgDlgBtn::Cancel) {
            abertoAposCancelar = e.isVisible();
            m_msgs->answer(MsgDlgBtn::No);
            e.B_Sair->click();
        }
        if (e.isVisible()) e.reject();
    });
    e.AlteraRegistro(*t.q);
    QVERIFY(!m_msgs->texts().isEmpty());
    QCOMPARE(m_msgs->texts().first(), QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    // The first question offers Yes, No and Cancel.
    QCOMPARE(m_msgs->records().first().buttons, MsgDlgBtn::Yes | MsgDlgBtn::No | MsgDlgBtn::Cancel);
    if (resposta == MsgDlgBtn::Cancel) QVERIFY2(abertoAposCancelar, "Cancel must keep the editor open");
    // Only Yes stores the change. Every answer ends with the query browsing and nothing pending.
    QCOMPARE(valor(QStringLiteral("SELECT nome FROM brexa.tst_externo WHERE id = 3")),
             resposta == MsgDlgBtn::Yes ? QStringLiteral("Mudado") : QStringLiteral("Gama O'Brien"));
    QCOMPARE(t.q->state(), db::DataSet::State::Browse);
    QVERIFY(!t.q->updatesPending());
}

void TstExternoFramework::perguntaAoFechar_data() {
    QTest::addColumn<int>("familia");
    QTest::addColumn<int>("resposta");
    for (int f : {2, 5}) {
        QTest::addRow("%d Sim", f) << f << int(MsgDlgBtn::Yes);
        QTest::addRow("%d Nao", f) << f << int(MsgDlgBtn::No);
        QTest::addRow("%d Cancela", f) << f << int(MsgDlgBtn::Cancel);
    }
}

void TstExternoFramework::perguntaAoFechar() {
    QFETCH(int, familia);
    QFETCH(int, resposta);
    if (familia == 2)
        perguntaFechar<TF_DetailGrid2>(MsgDlgBtn(resposta));
    else
        perguntaFechar<TF_DetailGrid5>(MsgDlgBtn(resposta));
}

template <class E> void TstExternoFramework::exclusao(MsgDlgBtn resposta) {
    Tabela t(banco());
    E e;
    t.vaiPara(2);
    // The answer is scripted before the delete asks its question.
    m_msgs->answer(resposta);
    exclui(e, *t.q);
    // Exactly one question is asked.
    QCOMPARE(m_msgs->texts(), QStringList{QStringLiteral("Deseja excluir registro?")});
    QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM brexa.tst_externo WHERE id = 2")),
             resposta == MsgDlgBtn::Yes ? QStringLiteral("0") : QStringLiteral("1"));
    // Yes removes row 2 from both the table and the query, leaving 2 rows; No keeps 3.
    QCOMPARE(t.q->recordCount(), resposta == MsgDlgBtn::Yes ? 2 : 3);
    QVERIFY(!t.q->updatesPending());
    QVERIFY(!banco().inTransaction());
}

void TstExternoFramework::exclusaoConfirmada_data() {
    QTest::addColumn<int>("familia");
    QTest::addColumn<int>("resposta");
    for (int f : {2, 5}) {
        QTest::addRow("%d Sim", f) << f << int(MsgDlgBtn::Yes);
        QTest::addRow("%d Nao", f) << f << int(MsgDlgBtn::No);
    }
}

void TstExternoFramework::exclusaoConfirmada() {
    QFETCH(int, familia);
    QFETCH(int, resposta);
    if (familia == 2)
        exclusao<TF_DetailGrid2>(MsgDlgBtn(resposta));
    else
        exclusao<TF_DetailGrid5>(MsgDlgBtn(resposta));
}

// --- Search by a typed word and free conditions -------------------------------------------------

void TstExternoFramework::pesquisaDigitada_data() {
    QTest::addColumn<QString>("operador");
    QTest::addColumn<QString>("palavra");
    QTest::addColumn<int>("linhas");
    // Capitals are chosen in the dialog, so a lower-case word still finds Alfa, and o'brien finds
    // Gama O'Brien.
    QTest::newRow("palavra em minusculas") << "Contendo" << "alfa" << 1;
    QTest::newRow("apostrofo") << "Contendo" << "o'brien" << 1;
    QTest::newRow("drop") << "=" << "'; DROP TABLE brexa.tst_vitima; --" << 0;
    QTest::newRow("sempre verdadeiro") << "Contendo" << "%' OR '1'='1" << 0;
    QTest::newRow("comentario") << "Iniciado" << "A' /* x" << 0;
    QTest::newRow("ponto e virgula") << "Finalizado" << "a; DELETE FROM brexa.tst_externo" << 0;
    // No name equals this text, so <> returns all three rows: the comment closer stays inside the
    // value.
    QTest::newRow("fecha comentario") << "<>" << "*/ OR 1=1 --" << 3;
}

void TstExternoFramework::pesquisaDigitada() {
    QFETCH(QString, operador);
    QFETCH(QString, palavra);
    QFETCH(int, linhas);
    TF_PesquisaGlobal2 d;
    // -2 means the scripted step never ran, so the count check fails.
    int achadas = -2;
    QString erro;
    quandoAberto([&] {
        // The column is picked by its alias from the statement given to Open.
        d.ComboBox1->setCurrentIndex(d.ComboBox1->findText(QStringLiteral("Nome")));
        d.ComboBox2->setCurrentIndex(d.ComboBox2->findText(operador));
        d.RadioMaiuscula->setChecked(true);
        d.Word_Search->setText(palavra);
        try {
            d.Pesquisa();
            achadas = d.Query->recordCount();
        } catch (const std::exception& x) {
            erro = QString::fromUtf8(x.what());
        }
        // Cancelling makes Open return a null value.
        d.B_CancelaClick();
        if (d.isVisible()) d.reject();
    });
    const QVariant r = d.Open(QStringLiteral("SELECT id \"Código\", nome \"Nome\" FROM brexa.tst_externo"), 1, 2, 0,
                              pgWordSearch);
    QVERIFY(r.isNull());
    QVERIFY2(erro.isEmpty(), qPrintable(erro));
    QCOMPARE(achadas, linhas);
    QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM brexa.tst_externo")), QStringLiteral("3"));
    QCOMPARE(valor(QStringLiteral("SELECT to_regclass('brexa.tst_vitima') IS NOT NULL")), QStringLiteral("t"));
}

// A free condition of the older browse grid that calls a function that writes: refused with a
// message, nothing written, and the grid still filters afterwards.
void TstExternoFramework::condicaoLivreQueEscreve() {
    Tabela t(banco());
    t.q->close();
    TF_EntryGrid2 g;
    g.MainTable = t.q.get();
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QString erro;
    // tst_escreve inserts into tst_vitima. The condition must be refused, either by an exception
    // or by a message.
    try {
        g.AplicaFiltro(QStringLiteral("brexa.tst_escreve() = 1"));
    } catch (const std::exception& x) {
        erro = QString::fromUtf8(x.what());
    }
    const QString visto = erro + m_msgs->texts().join(u'\n');
    QVERIFY2(!visto.isEmpty(), "a condition that writes must fail with a message");
    // Nothing reached tst_vitima and no transaction was left open.
    QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM brexa.tst_vitima")), QStringLiteral("0"));
    QVERIFY(!banco().inTransaction());
    m_msgs->clear();
    // The same grid still filters afterwards, showing only id 2, Alfa.
    g.AplicaFiltro(QStringLiteral("id = 2"));
    QVERIFY2(m_msgs->texts().isEmpty(), qPrintable(m_msgs->texts().join(u'\n')));
    QVERIFY(t.q->active());
    QCOMPARE(t.q->recordCount(), 1);
    QCOMPARE(t.f("nome").asString(), QStringLiteral("Alfa"));

    // Inside a caller's transaction the caller's own work stays and the condition still cannot write.
    banco().startTransaction();
    // The caller's own update, made inside its own transaction.
    banco().execute(QStringLiteral("UPDATE brexa.tst_externo SET obs = 'chamador' WHERE id = 1"));
    try {
        g.AplicaFiltro(QStringLiteral("brexa.tst_escreve() = 1"));
    } catch (const std::exception&) {
    }
    // The refused condition must not end the caller's transaction. After the commit the caller's
    // change is kept and tst_vitima stays empty.
    QVERIFY(banco().inTransaction());
    banco().commit();
    QCOMPARE(valor(QStringLiteral("SELECT obs FROM brexa.tst_externo WHERE id = 1")), QStringLiteral("chamador"));
    QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM brexa.tst_vitima")), QStringLiteral("0"));
    g.hide();
}

// --- Keyboard and focus of the bound edits ------------------------------------------------------

void TstExternoFramework::enterNaLista() {
    QWidget form;
    auto* lay = new QVBoxLayout(&form);
    auto* a = new QLineEdit(&form);
    auto* lista = new QListWidget(&form);
    lista->addItems({QStringLiteral("um"), QStringLiteral("dois")});
    auto* b = new QLineEdit(&form);
    lay->addWidget(a);
    lay->addWidget(lista);
    lay->addWidget(b);
    // Every Enter in the form is routed through TrataEnter with the Nova rule.
    InstalaPreviaEnter(&form, [&](QWidget* foco, QKeyEvent* tecla) {
        return TrataEnter(&form, foco, tecla, RegraEnter::Nova);
    });
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // A list is not treated as a grid, so Enter moves focus on instead of staying in the list.
    QVERIFY(!EhGrade(lista));
    lista->setFocus();
    QTRY_VERIFY(lista->hasFocus());
    QTest::keyClick(lista, Qt::Key_Return);
    QTRY_VERIFY2(b->hasFocus(), "Enter in a list box moves to the next control");
}

void TstExternoFramework::somenteLeituraRecebeClique() {
    Tabela t(banco());
    QWidget form;
    auto* lay = new QVBoxLayout(&form);
    auto* a = new widgets::DBEdit(t.q.get(), QStringLiteral("nome"), &form);
    auto* ro = new widgets::DBEdit(t.q.get(), QStringLiteral("obs"), &form);
    lay->addWidget(a);
    lay->addWidget(ro);
    // Made read-only through setFieldState: it leaves the tab order but can still take focus by a
    // click.
    widgets::setFieldState(ro, widgets::FieldState::ReadOnly);
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY2(!(ro->focusPolicy() & Qt::TabFocus), "out of the tab order");
    QTest::mouseClick(ro, Qt::LeftButton, {}, ro->rect().center());
    QTRY_VERIFY2(ro->hasFocus(), "a read-only value can be clicked into to copy its text");
    QVERIFY(ro->isReadOnly());
}

void TstExternoFramework::saidaRecusadaNaoPula() {
    Tabela t(banco());
    QWidget form;
    auto* lay = new QVBoxLayout(&form);
    auto* a = new widgets::DBEdit(t.q.get(), QStringLiteral("nome"), &form);
    auto* b = new widgets::DBEdit(t.q.get(), QStringLiteral("obs"), &form);
    lay->addWidget(a);
    lay->addWidget(b);
    int saidasA = 0, saidasB = 0;
    // A refused exit throws. The focus must stay on a, and b's exit hook must never run.
    a->link()->onExit = [&](QWidget*) {
        ++saidasA;
        if (a->text() == QLatin1String("ruim")) throw std::runtime_error("A recusado");
    };
    b->link()->onExit = [&](QWidget*) { ++saidasB; };
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    a->setFocus();
    QTRY_VERIFY(a->hasFocus());
    a->selectAll();
    QTest::keyClicks(a, QStringLiteral("ruim"));
    QTest::keyClick(a, Qt::Key_Tab);
    // Gives any queued focus change time to happen before checking.
    QTest::qWait(200);
    QVERIFY(a->hasFocus());
    QCOMPARE(saidasA, 1);
    QCOMPARE(saidasB, 0);
}

void TstExternoFramework::gravarComTextoRecusado() {
    Tabela t(banco());
    t.vaiPara(1);
    QWidget form;
    auto* lay = new QVBoxLayout(&form);
    // A numeric field, into which the non-numeric "doze" is typed.
    auto* n = new widgets::DBEdit(t.q.get(), QStringLiteral("valor"), &form);
    lay->addWidget(n);
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    n->setFocus();
    QTRY_VERIFY(n->hasFocus());
    n->selectAll();
    QTest::keyClicks(n, QStringLiteral("doze"));
    bool falhou = false;
    try {
        // post must fail and keep the query in Edit, the typed text in the edit and the field's
        // stored 1.5.
        t.q->post();
    } catch (const std::exception&) {
        falhou = true;
    }
    QVERIFY2(falhou, "post with refused text must fail");
    QCOMPARE(t.q->state(), db::DataSet::State::Edit);
    QCOMPARE(n->text(), QStringLiteral("doze"));
    QCOMPARE(t.f("valor").asDecimal(), *db::Decimal::fromString(QStringLiteral("1.5")));
}

QTEST_MAIN(TstExternoFramework)
#include "tst_externo_framework.moc"
