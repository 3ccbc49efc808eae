// The payable-title browser and editor on a real database, as the clerk uses them: what the list
// shows, the search, a new title through the checks, changes by approval, refused deletions, what a
// save writes (only what changed, never over another clerk's work), view-only titles and values at
// their limits. Every case works on its own copy of the database.
#include "boundfixture.h"
#include "escrivao.h"
#include "quandoabrir.h"
#include "titulos_fixture.h"

#include "TF_Titulo_Pagar.h"
#include "TF_Titulo_Pagar_Detalhe.h"
#include "TF_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "TituloPagarSql.h"

#include "db/database.h"
#include "pesquisa/Pesquisas.h"
#include "pesquisa/TF_PesquisaGlobal.h"
#include "pesquisa/TF_PesquisaGlobal2.h"
#include "report/Output.h"
#include "report/Report.h"
#include "dialogs/RecordingMessages.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"
#include "widgets/fieldlink.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <memory>

using brexa::MsgDlgBtn;
using brexa::RecordingMessageService;
using brexa::payables::TF_Titulo_Pagar;
using brexa::payables::TF_Titulo_Pagar_Detalhe;

namespace {

// Clears the control the way a clerk would (select all, then Backspace) before typing, so the
// field's own key handling and masks run instead of a direct setText. The result is the field
// link's exit check: false when the bound field refuses the text, true when it accepts or the
// control has no link.
bool digita(QWidget* controle, const QString& texto) {
    controle->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(controle)) {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        // Keys for plain letters, the rest as the keyboard's input method hands it.
        for (const QChar c : texto)
            c.unicode() < 0x80 ? QTest::keyClick(e, c.toLatin1()) : e->insert(QString(c));
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(controle)) {
        // A plain-text edit takes the whole text through keyClicks; an empty text only clears it,
        // which is how an observation is emptied.
        m->selectAll();
        QTest::keyClick(m, Qt::Key_Backspace);
        if (!texto.isEmpty()) QTest::keyClicks(m, texto);
    }
    // tryExit runs the same exit logic as leaving the field, so the bound dataset field holds the
    // typed value only after this call.
    auto* link = brexa::widgets::FieldLink::of(controle);
    return link ? link->tryExit() : true;
}

// The browser listing every title, kept out of sight: the editor opened over a hidden list leaves
// the dates and the value open to change, as on the roads that open it from other screens.
void listaTodos(TF_Titulo_Pagar& navegador) {
    // The three boxes select open, settled and overdue titles; with all of them checked every
    // title the user may see is listed.
    navegador.CheckBox1->setChecked(true);
    navegador.CheckBox2->setChecked(true);
    navegador.CheckBox3->setChecked(true);
    // The browser is never shown here, unlike abreNavegador; the callers that need the dates and
    // the value open to change rely on that.
    navegador.B_Pesquisa->click();
}

// The editor as the clerk's window, so typing reaches it.
bool ativaEditor(QWidget* janela) {
    // Key events only reach a window that is active, so typing into the editor waits for this;
    // false means the window manager never activated it.
    QApplication::setActiveWindow(janela);
    return QTest::qWaitForWindowActive(janela);
}

// One clerk in a process of his own (tests_payables EscrivaoTitulo <conninfo> <title> <edit> <text>):
// opens the title in the editor through the list's change command, types <text> into the edit named
// <edit> and leaves it, says "PRONTO" and saves when told on his input. A save that closed the editor
// says "GRAVADO"; a refused one "RECUSA <messages> DIGITADO <the edit's text>". Errors say "ERRO".
int escrivaoTitulo(int argc, char* argv[]) {
    // Started without its four arguments, the function only prints what it is and returns 0.
    if (argc < 5) {
        std::puts("EscrivaoTitulo: a clerk saving a payable title (not a test of its own)");
        return 0;
    }
    // Sets the zone before QApplication and before any date is formatted; tzset makes the C
    // library read the new TZ, so day boundaries and date text come out the same in every run.
    qputenv("TZ", "America/Sao_Paulo");
    tzset();
    QApplication app(argc, argv);
    // toLongLong gives 0 for a key that is not a number, and that key then fails the locate below.
    const qint64 chave = QByteArray(argv[2]).toLongLong();
    const QString edit = QString::fromLatin1(argv[3]);
    const QString texto = QString::fromUtf8(argv[4]);
    using brexa::test::diz;
    brexa::test::SessaoEscrivao sessao(argv[1]);
    // Without its own session the clerk ends with status 1 and prints nothing, so the parent's
    // wait for "PRONTO" fails.
    if (!sessao.ok()) return 1;
    // A hidden browser listing every title, the same as the parent clerk's list, so both editors
    // open with the due date and the value editable.
    TF_Titulo_Pagar navegador;
    listaTodos(navegador);
    // locate makes the title the current row, which is the row the change command opens; on
    // failure the clerk reports an error but carries on, and the parent sees the error in the
    // output.
    if (!navegador.Q_TituloPagar->locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave))
        diz(QStringLiteral("ERRO título %1 não listado").arg(chave));
    // The callback must be registered before B_Altera is clicked, because the editor runs its own
    // loop and the rest of the clerk's work happens inside it.
    quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
        if (!ativaEditor(f)) diz(QStringLiteral("ERRO o editor não ficou ativo"));
        auto* controle = f->findChild<QLineEdit*>(edit);
        // A missing edit or one whose exit refuses the text is reported but does not stop the
        // clerk, so the parent still gets a final word.
        if (!controle || !digita(controle, texto)) diz(QStringLiteral("ERRO %1 recusou %2").arg(edit, texto));
        // The clerk waits here for the parent's order; the save below comes only after it, so the
        // parent decides which of the two clerks saves first.
        brexa::test::esperaOrdem();
        f->B_Grava->click();
        // A successful save closes the editor, so its visibility is the only signal needed to tell
        // a stored change from a refused one.
        if (!f->isVisible()) {
            diz(QStringLiteral("GRAVADO"));
            return;
        }
        // On a refusal the clerk reports every recorded message and the edit's text at that
        // moment, so the parent can check both that the refusal named the column and that the
        // typed text survived.
        diz(QStringLiteral("RECUSA ") + sessao.mensagens->texts().join(QStringLiteral(" | ")) +
            QStringLiteral(" DIGITADO ") + (controle ? controle->text() : QString()));
        // Queues "No" for the question the editor asks when left with unsaved changes, then leaves
        // without saving.
        sessao.mensagens->answer(MsgDlgBtn::No);
        f->B_Sair->click();
    });
    // Opening the current title with the change command starts the editor; the callback above runs
    // while it is up and the function returns only after it closes.
    navegador.B_Altera->click();
    return 0;
}

// Registers the clerk under the name the parent passes as its first argument, so the test binary,
// started again by Escrivao, can run as a clerk instead of the test cases.
const brexa::test::TestRegistration registroEscrivaoTitulo("EscrivaoTitulo", &escrivaoTitulo);

// A clerk process of the cases, and what it said.
struct Escrivao {
    // The clerk runs as a second copy of this same test binary; each case owns one for its
    // duration.
    QProcess processo;
    // Everything read from the clerk's standard output (and, after grava, its standard error),
    // kept in full so a later word is still found after several reads.
    QByteArray saida;

    Escrivao(const QString& conninfo, qint64 chave, const QString& edit, const QString& texto) {
        // The program is this executable and the first argument is the registered name, which
        // sends the child to escrivaoTitulo with the connection, key, edit name and text after it.
        processo.setProgram(QCoreApplication::applicationFilePath());
        processo.setArguments({QStringLiteral("EscrivaoTitulo"), conninfo, QString::number(chave), edit, texto});
        processo.start();
    }
    ~Escrivao() {
        // A clerk still running when the case ends (a failed wait, a hung editor) is killed and
        // given ten seconds to finish, so no process outlives its case.
        if (processo.state() != QProcess::NotRunning) {
            processo.kill();
            processo.waitForFinished(10000);
        }
    }
    // Waits until it said the word; false when it ended or went silent first.
    bool ate(const QByteArray& palavra) {
        // Reads in chunks until the word appears anywhere in the output so far; a word split
        // across two reads is still found because the output accumulates.
        while (!saida.contains(palavra)) {
            // Returns false when two minutes pass with no output or when the process has ended,
            // since waitForReadyRead then returns false too.
            if (!processo.waitForReadyRead(120000)) return false;
            saida += processo.readAllStandardOutput();
        }
        return true;
    }
    // Tells it to save and waits until it is done.
    bool grava() {
        // The clerk is waiting for this line; after it the clerk saves, reports and exits, so
        // waiting for the process to finish is waiting for its save.
        processo.write("GRAVA\n");
        processo.waitForBytesWritten(10000);
        const bool terminou = processo.waitForFinished(120000);
        // Both channels are collected after the exit so a failure message on standard error shows
        // up in the assertion text.
        saida += processo.readAllStandardOutput();
        saida += processo.readAllStandardError();
        return terminou;
    }
    QString tudo() const { return QString::fromUtf8(saida); }
};

} // namespace

// Cases run in declaration order with the _data function of each case feeding its rows; init and
// cleanup give every row a fresh database, message recorder and browser.
class TstTitulosPagar : public QObject {
    Q_OBJECT

    std::unique_ptr<BoundFixture> m_f;
    // Records each message the screens show and gives back the answers queued with answer, in
    // place of a dialog.
    std::shared_ptr<RecordingMessageService> m_msgs;
    // Installs the recorder as the message service from init to cleanup; it is reset before the
    // database is released.
    std::unique_ptr<brexa::ScopedMessageService> m_escopo;
    // Owned by the case; deleted in cleanup and left null by the cases that never open it.
    TF_Titulo_Pagar* m_nav = nullptr;

    // Reads one value, as text, through the test database's own connection, outside the screens'
    // session and their transactions.
    QString banco(const QString& sql) const { return m_f->m_tdb.value(sql); }
    // The browser's list query; the editor edits this same dataset, so a field read here is the
    // field the editor shows.
    brexa::db::Query& titulos() const { return *m_nav->Q_TituloPagar; }

    // Unlike listaTodos, the browser is shown, so an editor opened from it behaves as from the
    // list itself; the defaults list every title.
    void abreNavegador(bool abertos = true, bool liquidados = true, bool vencidos = true) {
        m_nav = new TF_Titulo_Pagar;
        m_nav->show();
        m_nav->CheckBox1->setChecked(abertos);
        m_nav->CheckBox2->setChecked(liquidados);
        m_nav->CheckBox3->setChecked(vencidos);
        m_nav->B_Pesquisa->click();
    }
    // Collects the keys of all rows without moving the current row, then sorts them, so the
    // comparisons below do not depend on the list's order.
    QList<qint64> listados() const {
        QList<qint64> r;
        const auto& f = titulos().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
        for (int i = 0; i < titulos().recordCount(); ++i)
            r << titulos().valueAt(i, f).toLongLong();
        std::sort(r.begin(), r.end());
        return r;
    }
    // Opens a title in the editor through the change command; `passo` runs while it is up.
    void abreTitulo(qint64 chave, const std::function<void(TF_Titulo_Pagar_Detalhe*)>& passo) {
        // The change command opens the current row, so a title missing from the list fails here
        // with its key in the message instead of opening some other title.
        QVERIFY2(titulos().locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave), qPrintable(QString::number(chave)));
        // The flag proves the editor actually opened; a callback that never ran would otherwise
        // pass every check inside it silently.
        bool abriu = false;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            passo(f);
        });
        m_nav->B_Altera->click();
        QVERIFY2(abriu, "the editor did not open");
    }

    // Answers the next search dialog with the row whose result column holds `valor`.
    static void escolheNaPesquisa(const QString& valor, bool* escolheu, bool cinco) {
        // ResultField counts from 1, hence the minus one; the loop stops on the first row whose
        // result column, trimmed, equals the value, or at the end.
        const auto escolhe = [valor, escolheu](brexa::framework::TF_PesquisaBase* d) {
            brexa::db::Query& q = *d->Query;
            const brexa::db::Field& r = q.field(d->ResultField - 1);
            for (q.first(); !q.eof() && r.asString().trimmed() != valor;)
                q.next();
            *escolheu = !q.eof();
            d->B_OK->click();
        };
        // The supplier and the two company searches use the TF_PesquisaGlobal5 dialog, whose query
        // may still be closed when it appears, so it is opened before scanning.
        if (cinco)
            quandoAbrir<brexa::framework::TF_PesquisaGlobal5>([escolhe](brexa::framework::TF_PesquisaGlobal5* d) {
                if (!d->Query->active()) d->Query->open();
                escolhe(d);
            });
        else
            quandoAbrir<brexa::framework::TF_PesquisaGlobal>([escolhe](brexa::framework::TF_PesquisaGlobal* d) { escolhe(d); });
    }

private slots:
    // Runs once before the first case; the F3 searches of pesquisas and pesquisaCampoTravado
    // depend on what CriaPesquisas sets up.
    void initTestCase() { brexa::framework::CriaPesquisas(nullptr); }

    // F3 in a header field opens its search; the chosen value goes into the field and its exit runs.
    void pesquisas_data() {
        // Each row names the edit, the code chosen in the search, the title field it must land in
        // and the description its exit must fill.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("descricao");
        QTest::newRow("species") << "DBEdit15" << "TIT" << "CODIGO_ESPECIE" << "Título";
        QTest::newRow("supplier") << "DBEdit2" << "100" << "CODIGO_FORNECEDOR" << "Fornecedor Um Ltda";
        QTest::newRow("bank") << "DBEdit10" << "237" << "CODIGO_BANCO" << "Bradesco";
        QTest::newRow("currency") << "DBEdit4" << "2" << "CODIGO_INDICE" << "Dólar";
        QTest::newRow("company") << "DBEdit20" << "1" << "CODIGO_EMPRESA" << "Frigorífico Modelo Ltda";
        QTest::newRow("local company") << "DBEdit13" << "1" << "CODIGO_EMPRESA_LOCAL" << "Frigorífico Modelo Ltda";
    }
    void pesquisas() {
        QFETCH(QString, edit);
        QFETCH(QString, valor);
        QFETCH(QString, campo);
        QFETCH(QString, descricao);
        // Maps each code field to the description field its exit fills, so the check covers both
        // what the search wrote and what the exit derived from it.
        const QMap<QString, QString> descricoes{{"CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO"},
                                                {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR"},
                                                {"CODIGO_BANCO", "NOME_BANCO"},
                                                {"CODIGO_INDICE", "DESCRICAO_INDICE"},
                                                {"CODIGO_EMPRESA", "RAZAO_SOCIAL_EMPRESA"},
                                                {"CODIGO_EMPRESA_LOCAL", "RAZAO_SOCIAL_LOCAL"}};
        abreNavegador();
        bool abriu = false, escolheu = false;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            auto* e = f->findChild<QLineEdit*>(edit);
            QVERIFY(e && e->isEnabled());
            // Both fields are cleared first, so finding the chosen code and its description
            // afterwards proves the search and the exit wrote them.
            titulos().fieldByName(campo).clear();
            titulos().fieldByName(descricoes[campo]).clear();
            // The third argument picks the dialog type: true only for the supplier and the two
            // company edits.
            escolheNaPesquisa(valor, &escolheu, edit == u"DBEdit2" || edit == u"DBEdit20" || edit == u"DBEdit13");
            e->setFocus();
            QTest::keyClick(e, Qt::Key_F3);
            QVERIFY(escolheu);
            QCOMPARE(titulos().fieldByName(campo).asString(), valor);
            QCOMPARE(titulos().fieldByName(descricoes[campo]).asString(), descricao);
            // Queues "No" for the question asked when the changed new title is left without
            // saving.
            m_msgs->answer(MsgDlgBtn::No);
            f->B_Sair->click();
        });
        // The editor opens over a new title, so every header edit is enabled; the data row's edit
        // is checked for that before F3.
        m_nav->B_Novo->click();
        QVERIFY(abriu);
    }

    // A search never writes into a locked field: the company of a title being changed stays.
    void pesquisaCampoTravado() {
        abreNavegador();
        abreTitulo(11, [&](TF_Titulo_Pagar_Detalhe* f) {
            // The company edit of an existing title is either disabled or read-only; the search
            // below is then called directly, the way its button calls it.
            QVERIFY(!f->DBEdit20->isEnabled() || f->DBEdit20->isReadOnly());
            bool escolheu = false;
            escolheNaPesquisa(QStringLiteral("2"), &escolheu, true);
            f->pesquisa(f->b_Empresa);
            // The search dialog did open and a row was chosen, so the unchanged company code shows
            // the editor discarded the choice instead of the search never running.
            QVERIFY(escolheu);
            QCOMPARE(titulos().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asString(), QStringLiteral("1"));
            m_msgs->answer(MsgDlgBtn::No);
            f->B_Sair->click();
        });
    }
    void init() {
        // Each case gets a new fixture with the titles' data bound, so a row changed by one case
        // never reaches the next.
        m_f = std::make_unique<BoundFixture>();
        m_f->bindAfter(QString::fromUtf8(brexa::teste::kTitulos));
        m_msgs = std::make_shared<RecordingMessageService>();
        m_escopo = std::make_unique<brexa::ScopedMessageService>(m_msgs);
    }
    void cleanup() {
        // The browser goes first so none of its queries outlives the connection released below.
        delete m_nav;
        m_nav = nullptr;
        m_escopo.reset();
        m_f->release();
        m_f.reset();
    }

    // Every statement of the screens, prepared against the stand-in.
    void comandos() {
        // Comandos fills the count and returns the table of named statements the screens use.
        int n = 0;
        const auto* c = brexa::payables::sql::Comandos(&n);
        for (int i = 0; i < n; ++i) {
            // A fresh query on the screens' database for each statement, so one failed prepare
            // leaves no state for the next.
            brexa::db::Query q(QStringLiteral("Data_Base"));
            q.setSQL(QString::fromUtf8(c[i].texto));
            try {
                q.prepare();
            } catch (const brexa::db::DatabaseError& e) {
                // The failure names the statement and carries the server's message, so a statement
                // broken by a schema change points at itself.
                QFAIL(qPrintable(QString::fromLatin1(c[i].nome) + QStringLiteral(": ") + e.message()));
            }
        }
    }

    void situacoes_data() {
        QTest::addColumn<bool>("abertos");
        QTest::addColumn<bool>("liquidados");
        QTest::addColumn<bool>("vencidos");
        QTest::addColumn<QList<qint64>>("esperados");
        // From these rows, title 12 is the only overdue one, 13 the only settled one, and the
        // other six are open and not yet due.
        QTest::newRow("open, not yet due") << true << false << false << QList<qint64>{11, 14, 15, 16, 17, 18};
        QTest::newRow("open and overdue") << true << false << true << QList<qint64>{11, 12, 14, 15, 16, 17, 18};
        QTest::newRow("overdue only") << false << false << true << QList<qint64>{12};
        QTest::newRow("settled only") << false << true << false << QList<qint64>{13};
        QTest::newRow("all") << true << true << true << QList<qint64>{11, 12, 13, 14, 15, 16, 17, 18};
    }
    void situacoes() {
        QFETCH(bool, abertos);
        QFETCH(bool, liquidados);
        QFETCH(bool, vencidos);
        QFETCH(QList<qint64>, esperados);
        // The three flags come straight from the data row; the rows check each filter alone and in
        // combination.
        abreNavegador(abertos, liquidados, vencidos);
        QCOMPARE(listados(), esperados);
        // A search that lists titles must show no message at all.
        QVERIFY2(m_msgs->texts().isEmpty(), qPrintable(m_msgs->texts().join(u'|')));
    }

    // A clerk without visualizar_titulo_pagar sees only his own titles of his species.
    void somenteProprios() {
        // The fixture's session is dropped and a new Database is bound to a connection as
        // operador2, so every query of the browser runs as that user.
        m_f->release();
        m_f->m_conn = m_f->m_tdb.connect(QStringLiteral("operador2"));
        m_f->m_db = std::make_unique<brexa::db::Database>();
        m_f->m_db->bind(m_f->m_conn);
        abreNavegador();
        // Of the eight titles only 17 belongs to operador2 and to a species he may use.
        QCOMPARE(listados(), QList<qint64>{17});
    }

    // A search with ">=" and a reopening by the company list keep the operator once.
    void pesquisaReabre() {
        abreNavegador();
        // The column chosen by this index is the one whose condition the SQL check below finds as
        // T.VALOR.
        m_nav->ComboBox1->setCurrentIndex(9);
        m_nav->ComboBox2->setCurrentText(QStringLiteral(">="));
        m_nav->Word_Search->setText(QStringLiteral("500,00"));
        m_nav->B_Pesquisa->click();
        // Titles 15 to 18 are those whose value is at least 500.00; the search text uses the comma
        // decimal the clerk types.
        QCOMPARE(listados(), (QList<qint64>{15, 16, 17, 18}));
        // Called twice on purpose: each reopening rebuilds the SQL, and the check below shows the
        // operator is not added again on the second pass.
        m_nav->Combo_EmpresaCloseUp();
        m_nav->Combo_EmpresaCloseUp();
        QCOMPARE(listados(), (QList<qint64>{15, 16, 17, 18}));
        QVERIFY(titulos().sql().text().contains(QStringLiteral("T.VALOR >= :VALOR")));
        QVERIFY(!titulos().sql().text().contains(QStringLiteral(">>=")));
        // With "=" only title 15, whose value is exactly 500.00, remains, which shows the operator
        // from the combo replaced ">=" in the rebuilt SQL.
        m_nav->ComboBox2->setCurrentText(QStringLiteral("="));
        m_nav->B_Pesquisa->click();
        QCOMPARE(listados(), QList<qint64>{15});
    }

    void pesquisaInvalida() {
        abreNavegador();
        const QList<qint64> antes = listados();
        // This index selects the due-date search; the expected message naming Data_Vencimento
        // shows which column the date text was checked for.
        m_nav->ComboBox1->setCurrentIndex(7);
        // A day that does not exist in that month, so the text has the right shape and still fails
        // as a date.
        m_nav->Word_Search->setText(QStringLiteral("31/02/2024"));
        m_nav->B_Pesquisa->click();
        QCOMPARE(m_msgs->texts().size(), 1);
        QVERIFY(m_msgs->texts().first().contains(QStringLiteral("Data_Vencimento")));
        // The refused search leaves the previous listing in place instead of an empty one.
        QCOMPARE(listados(), antes);
    }

    // A new title through the checks, with its defaults, written as the list reads it.
    void novoTitulo() {
        abreNavegador();
        bool abriu = false;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            // The defaults of a new title are set before anything is typed: species DUP and origin
            // D.
            QCOMPARE(titulos().fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString(), QStringLiteral("DUP"));
            QCOMPARE(titulos().fieldByName(QStringLiteral("ORIGEM")).asString(), QStringLiteral("D"));
            // Without supplier the post is refused and the editor stays.
            QVERIFY(digita(f->DBEdit1, QStringLiteral("NF-Ação/2º")));
            f->B_Grava->click();
            QVERIFY(f->isVisible());
            QVERIFY(m_msgs->texts().contains(QStringLiteral("Fornecedor inexistente ou inativo!")));
            QVERIFY(digita(f->DBEdit2, QStringLiteral("100")));
            // A due date fifteen days ahead avoids any check against past or today's dates.
            QVERIFY(digita(f->DBDateEdit3, QDate::currentDate().addDays(15).toString(QStringLiteral("dd/MM/yyyy"))));
            // The largest value the column holds, typed with thousands dots and a decimal comma;
            // it is stored as 9999999999999.99.
            QVERIFY(digita(f->DBEdit7, QStringLiteral("9.999.999.999.999,99")));
            f->B_Grava->click();
            QVERIFY2(!f->isVisible(), qPrintable(m_msgs->texts().join(u'|')));
        });
        m_nav->B_Novo->click();
        QVERIFY(abriu);
        // The expected row pins the number as the save writes it, the value at full precision,
        // origin D, species sequence 1, local company 1, the bank number the save fills in and a
        // zero rebate.
        QCOMPARE(banco(QStringLiteral("SELECT numero_titulo || '|' || valor || '|' || origem || '|' || "
                                      "sequencial_especie_titulo || '|' || codigo_empresa_local || '|' || "
                                      "numero_titulo_banco || '|' || abatimento FROM brexa_fin.titulo_pagar WHERE "
                                      "sequencial_titulo_pagar = 101")),
                 QStringLiteral("NF-Açao/2.|9999999999999.99|D|1|1|.|0.00"));
    }

    // The payment history of a dollar title: every payment and reversal listed, the gross total
    // without the payments bound to an instruction (the history keeps them), the international
    // currencies in the order of their movements and the liquidated sums per currency.
    void historicoPagamento() {
        // Four payments on title 17: 100.00 in index 3, 200.00 and 25.00 in index 2, and 50.00 in
        // index 1 bound to instruction 7; the 25.00 is then reversed.
        m_f->m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES (3, 'Euro', '###,##0.00', 'EUR');"
            "INSERT INTO brexa_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor,"
            " codigo_indice, id_movimento_bancario, id_titulo_pagar_modalidade) VALUES"
            " (1, 17, current_date, 100.00, 3, 20, NULL), (2, 17, current_date, 200.00, 2, 10, NULL),"
            " (3, 17, current_date, 50.00, 1, 5, 7), (4, 17, current_date, 25.00, 2, 30, NULL);"
            "INSERT INTO brexa_fin.estorno_pagamento_titulo (id_estorno_pagamento, id_pagamento_titulo,"
            " sequencial_titulo_pagar, data_estorno, valor) VALUES (1, 4, 17, current_date, 25.00);"));
        abreNavegador();
        abreTitulo(17, [&](TF_Titulo_Pagar_Detalhe* f) {
            // Five rows: the four payments plus the one reversal.
            QCOMPARE(f->Q_Baixa->recordCount(), 5);
            // 300.00 leaves out the 50.00 bound to an instruction; 100.00 + 200.00 + 25.00 less
            // the 25.00 reversed gives that sum.
            QCOMPARE(f->TotalBrutoBaixado(), *brexa::db::Decimal::fromString(QStringLiteral("300.00")));
            // Counted again after the total so computing it is shown not to filter or close the
            // history.
            QCOMPARE(f->Q_Baixa->recordCount(), 5);
            // Ordered by movement, index 2 comes first (movement 10) and index 3 second (movement
            // 20); the national index 1 at movement 5 is not an international currency.
            QCOMPARE(f->Q_ConfigBrexa->fieldByName(QStringLiteral("MOEDA_INTERNACIONAL1")).asInteger(), 2);
            QCOMPARE(f->Q_ConfigBrexa->fieldByName(QStringLiteral("MOEDA_INTERNACIONAL2")).asInteger(), 3);
            QCOMPARE(f->lbLiquidado1->text(), QStringLiteral("Liquidado (US$) "));
            QCOMPARE(f->lbLiquidado2->text(), QStringLiteral("Liquidado (EUR) "));
            QCOMPARE(f->lbLiquidadoNacional->text(), QStringLiteral("50.00"));
            // Index 2 totals 200.00 + 25.00 − 25.00 = 200.00, index 3 holds its 100.00 and the
            // national column the 50.00.
            QCOMPARE(f->lbLiquidadoEstrangeira1->text(), QStringLiteral("200.00"));
            QCOMPARE(f->lbLiquidadoEstrangeira2->text(), QStringLiteral("100.00"));
            QVERIFY(!f->PainelFechamentoCambio->isHidden());
            // A title that already has payments shows the exchange closing panel and locks its
            // currency.
            QVERIFY(!f->DBEdit4->isEnabled());
            f->B_Sair->click();
        });
    }

    // A title leaving the invoices' origin detaches its invoice only with the save that keeps the new
    // origin: an edit left unsaved or a refused save keeps the link and the due dates.
    void origemDesligaNota_data() {
        // The case is run three ways: saved, left without saving and refused on save.
        QTest::addColumn<int>("fim"); // 0 saved, 1 left unsaved, 2 refused save
        QTest::addColumn<QString>("esperado");
        QTest::newRow("saved") << 0 << QStringLiteral("0|0|D");
        QTest::newRow("left unsaved") << 1 << QStringLiteral("1|1|M");
        QTest::newRow("refused save") << 2 << QStringLiteral("1|1|M");
    }
    void origemDesligaNota() {
        QFETCH(int, fim);
        QFETCH(QString, esperado);
        // Title 16 is tied to invoice 900 and has one due-date row for it, so both the link and
        // the due dates can be seen disappearing or staying.
        m_f->m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa) VALUES (900, 1);"
            "UPDATE brexa_fin.titulo_pagar SET sequencial_nota_entrada = 900 WHERE sequencial_titulo_pagar = 16;"
            "INSERT INTO brexa_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, data_vencimento,"
            " valor) VALUES (900, 16, current_date + 30, 600.00);"));
        abreNavegador();
        abreTitulo(16, [&](TF_Titulo_Pagar_Detalhe* f) {
            // The enter handler records the origin before the change, which the click handler
            // compares against.
            f->RG_OrigemEnter();
            // Queued for the confirmation the click raises before detaching the invoices.
            m_msgs->answer(MsgDlgBtn::Yes);
            // The field and the radio group both move to the new origin, as a clerk's click would,
            // before the click handler runs.
            titulos().fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("D"));
            f->RG_Origem->setItemIndex(3);
            f->RG_OrigemClick();
            // The click handler warns about the related invoices, yet nothing in the database has
            // changed yet.
            QVERIFY(m_msgs->texts().join(u'|').contains(QStringLiteral("As notas relacionadas")));
            // A cleared currency makes the save refused, the same way semMoeda shows it.
            if (fim == 2) titulos().fieldByName(QStringLiteral("CODIGO_INDICE")).clear();
            if (fim != 1) f->B_Grava->click();
            QCOMPARE(f->isVisible(), fim != 0);
            if (f->isVisible()) {
                m_msgs->answer(MsgDlgBtn::No);
                f->B_Sair->click();
            }
        });
        // "0|0|D": no due-date row, no invoice link, origin D after a save; "1|1|M": all three as
        // they were when the editor was left or its save refused.
        QCOMPARE(banco(QStringLiteral(
                     "SELECT (SELECT count(*) FROM brexa_mat.vencimentos_nota WHERE sequencial_titulo_pagar = 16) || '|' "
                     "|| count(sequencial_nota_entrada) || '|' || max(origem) FROM brexa_fin.titulo_pagar "
                     "WHERE sequencial_titulo_pagar = 16")),
                 esperado);
    }

    // The listing's totals are exact at 10^13 and its date reads day, month, year.
    void listagem() {
        // Title 11 gets the largest value, 12 a single cent and the rest zero, so the listing's
        // total must be exactly 9999999999999.99 + 0.01 = 10000000000000.00.
        m_f->m_tdb.exec(QStringLiteral(
            "UPDATE brexa_fin.titulo_pagar SET valor = CASE sequencial_titulo_pagar WHEN 11 THEN 9999999999999.99 "
            "WHEN 12 THEN 0.01 ELSE 0 END"));
        abreNavegador();
        QVERIFY(listados().contains(11) && listados().contains(12));
        std::unique_ptr<brexa::report::Report> r = m_nav->RelatorioListagem();
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("listagem.pdf"));
        // The report is exported and read back as text, so the check sees the figures as printed
        // rather than as held in memory.
        brexa::report::exportPdf(*r, pdf);
        QProcess p;
        // Needs pdftotext on the path; -layout keeps each line's figures together and "-" sends
        // the text to standard output.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished());
        const QString texto = QString::fromUtf8(p.readAllStandardOutput());
        // Both the exact total and the largest single value must appear in the thousands-dot,
        // decimal-comma format.
        QVERIFY2(texto.contains(QStringLiteral("10.000.000.000.000,00")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("9.999.999.999.999,99")), qPrintable(texto));
        QVERIFY2(texto.contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))), qPrintable(texto));
        // Producing the listing leaves the browser's query open.
        QVERIFY(titulos().active());
    }

    // A title without currency is refused on save, naming the currency, and nothing is written.
    void semMoeda() {
        abreNavegador();
        bool abriu = false;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            QVERIFY(digita(f->DBEdit2, QStringLiteral("100")));
            QVERIFY(digita(f->DBDateEdit3, QDate::currentDate().addDays(15).toString(QStringLiteral("dd/MM/yyyy"))));
            QVERIFY(digita(f->DBEdit7, QStringLiteral("10,00")));
            // Emptying the currency runs its exit, which shows "Moeda Inválida" at once.
            digita(f->DBEdit4, QString());
            QVERIFY(m_msgs->texts().contains(QStringLiteral("Moeda Inválida")));
            // The messages are cleared so the save's own refusal is checked as the first message
            // after it.
            m_msgs->clear();
            f->B_Grava->click();
            QVERIFY(f->isVisible());
            QVERIFY2(m_msgs->texts().value(0) == QStringLiteral("Moeda Inválida"), qPrintable(m_msgs->texts().join(u'|')));
            f->B_Sair->click();
        });
        m_nav->B_Novo->click();
        QVERIFY(abriu);
        // Nothing above key 100 exists afterwards, so the refused new title left no row.
        QCOMPARE(banco(QStringLiteral("SELECT count(*) FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar > 100")),
                 QStringLiteral("0"));
    }

    // An approved title opens for change only when its company allows it.
    void aprovadoPorParametro_data() {
        QTest::addColumn<qint64>("chave");
        QTest::addColumn<bool>("alteravel");
        // Title 14 is approved in company 1, whose parameter forbids changes; title 15 is approved
        // in company 2, whose parameter allows them.
        QTest::newRow("company 1, parameter 0") << qint64(14) << false;
        QTest::newRow("company 2, parameter 1") << qint64(15) << true;
    }
    void aprovadoPorParametro() {
        QFETCH(qint64, chave);
        QFETCH(bool, alteravel);
        abreNavegador();
        // xmin changes with every update of the row, even one writing the same values, so an equal
        // xmin afterwards shows no UPDATE ran at all.
        const QString antes = banco(QStringLiteral("SELECT xmin::text FROM brexa_fin.titulo_pagar WHERE "
                                                   "sequencial_titulo_pagar = %1").arg(chave));
        abreTitulo(chave, [&](TF_Titulo_Pagar_Detalhe* f) {
            QCOMPARE(f->AtivaOuDesativa, alteravel);
            // The save button follows AtivaOuDesativa, so a title that cannot be changed cannot be
            // saved either.
            QCOMPARE(f->B_Grava->isEnabled(), alteravel);
            QCOMPARE(f->DBEdit7->isReadOnly() || !f->DBEdit7->isEnabled(), true); // step 21 locks the value
            f->B_Sair->click();
        });
        QCOMPARE(banco(QStringLiteral("SELECT xmin::text FROM brexa_fin.titulo_pagar WHERE "
                                      "sequencial_titulo_pagar = %1").arg(chave)),
                 antes);
    }

    void exclusaoRecusada_data() {
        QTest::addColumn<qint64>("chave");
        QTest::addColumn<QString>("mensagem");
        // A title from invoices may be deleted only from its own screen.
        QTest::newRow("invoice title") << qint64(16) << QStringLiteral("Atenção! Só é permitido excluir Títulos de "
                                                                       "Origem Notas de Entrada, Contratos, "
                                                                       "Adiantamentos e Conversão por suas "
                                                                       "respectivas Telas!");
        QTest::newRow("approved") << qint64(14) << QStringLiteral("Atenção! Não é permitido excluir um título já "
                                                                  "aprovado!");
        // An empty message means the deletion is allowed and the row must be gone.
        QTest::newRow("allowed") << qint64(11) << QString();
    }
    void exclusaoRecusada() {
        QFETCH(qint64, chave);
        QFETCH(QString, mensagem);
        abreNavegador();
        QVERIFY(titulos().locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
        // Queued for the delete confirmation, so the refusals come from the title's own checks and
        // not from a "No".
        m_msgs->answer(MsgDlgBtn::Yes);
        m_nav->B_Exclui->click();
        const QString existe = banco(QStringLiteral("SELECT count(*) FROM brexa_fin.titulo_pagar WHERE "
                                                    "sequencial_titulo_pagar = %1").arg(chave));
        if (mensagem.isEmpty()) {
            QCOMPARE(existe, QStringLiteral("0"));
        } else {
            QCOMPARE(existe, QStringLiteral("1"));
            QVERIFY2(m_msgs->texts().contains(mensagem), qPrintable(m_msgs->texts().join(u'|')));
        }
    }

    // A change writes only what changed: another clerk's observation, saved meanwhile, survives; a
    // change over another clerk's change of the same title is refused and the editor keeps the text.
    void outroUsuario() {
        abreNavegador();
        // A second session, as another clerk, used below to change title 11 while this clerk's
        // editor is open.
        PGconn* outro = m_f->m_tdb.connect(QStringLiteral("operador2"));
        const QString longa = banco(QStringLiteral("SELECT observacao FROM brexa_fin.titulo_pagar WHERE "
                                                   "sequencial_titulo_pagar = 18"));
        // An observation longer than 255 characters, to show the editor loads it whole and a save
        // of another field leaves it whole.
        QVERIFY(longa.size() > 255);
        abreTitulo(18, [&](TF_Titulo_Pagar_Detalhe* f) {
            QCOMPARE(f->edmObservacao->toPlainText(), longa);
            // Only the expenses change; the long observation is not touched.
            QVERIFY(digita(f->DBEdit14, QStringLiteral("12,34")));
            f->B_Grava->click();
            QVERIFY2(!f->isVisible(), qPrintable(m_msgs->texts().join(u'|')));
        });
        // The saved expenses read 12.34 and the observation is still the long text, character for
        // character.
        QCOMPARE(banco(QStringLiteral("SELECT despesas || '|' || observacao FROM brexa_fin.titulo_pagar "
                                      "WHERE sequencial_titulo_pagar = 18")),
                 QStringLiteral("12.34|") + longa);
        abreTitulo(11, [&](TF_Titulo_Pagar_Detalhe* f) {
            // The other clerk changes the observation after the editor loaded it, so the typed
            // text below would overwrite his change.
            brexa::test::execOn(outro, QStringLiteral("UPDATE brexa_fin.titulo_pagar SET observacao = 'do outro' "
                                                      "WHERE sequencial_titulo_pagar = 11"));
            QVERIFY(digita(f->edmObservacao, QStringLiteral("minha")));
            f->B_Grava->click();
            // The save is refused; the editor stays open, still in Edit, holding the clerk's text
            // for him to decide on.
            QVERIFY(f->isVisible());
            QCOMPARE(titulos().state(), brexa::db::DataSet::State::Edit);
            QCOMPARE(f->edmObservacao->toPlainText(), QStringLiteral("minha"));
            f->B_Sair->click();
        });
        // The other clerk's observation is what the database keeps.
        QCOMPARE(banco(QStringLiteral("SELECT observacao FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 11")),
                 QStringLiteral("do outro"));
        // The second session is closed explicitly because it belongs to no fixture.
        PQfinish(outro);
    }

    // A clerk without the update right looks and writes nothing.
    void somenteLeitura() {
        // OPERADOR, the fixture's clerk, gets the no-update right before the browser opens and
        // reads his rights.
        m_f->m_tdb.exec(QStringLiteral("INSERT INTO brexa.direito_usuario (usuario, no_update) VALUES ('OPERADOR', 1)"));
        abreNavegador();
        const QString antes = banco(QStringLiteral("SELECT xmin::text FROM brexa_fin.titulo_pagar WHERE "
                                                   "sequencial_titulo_pagar = 11"));
        abreTitulo(11, [&](TF_Titulo_Pagar_Detalhe* f) {
            // A read-only edit and a disabled save button are both required; either alone would
            // leave a way to change the title.
            QVERIFY(f->DBEdit11->isReadOnly());
            QVERIFY(!f->B_Grava->isEnabled());
            f->B_Sair->click();
        });
        QCOMPARE(banco(QStringLiteral("SELECT xmin::text FROM brexa_fin.titulo_pagar WHERE "
                                      "sequencial_titulo_pagar = 11")),
                 antes);
    }

    // Values at their limits come back as they went in.
    void idaEVolta() {
        abreNavegador();
        abreTitulo(11, [&](TF_Titulo_Pagar_Detalhe* f) {
            // Four decimal places on the exchange closing, to show the save and the read back keep
            // every digit.
            titulos().fieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO"))
                .setAsDecimal(*brexa::db::Decimal::fromString(QStringLiteral("5.1234")));
            // A cleared bank number is written as the save fills it, the same text novoTitulo
            // finds on a new title.
            titulos().fieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).clear();
            // Both due dates are set to the day the local zone skips at midnight, to check that a
            // date with no midnight survives the round trip as the same day.
            titulos().fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).setAsDate(QDate(2018, 11, 4));
            titulos().fieldByName(QStringLiteral("DATA_VENCIMENTO")).setAsDate(QDate(2018, 11, 4));
            // An empty observation is stored as NULL, as the SQL's IS NULL test below expects.
            titulos().fieldByName(QStringLiteral("OBSERVACAO")).setAsString(QString());
            f->B_Grava->click();
            QVERIFY2(!f->isVisible(), qPrintable(m_msgs->texts().join(u'|')));
        });
        QCOMPARE(banco(QStringLiteral("SELECT valor_fechamento_cambio || '|' || numero_titulo_banco || '|' || "
                                      "data_vencimento || '|' || (observacao IS NULL) FROM brexa_fin.titulo_pagar "
                                      "WHERE sequencial_titulo_pagar = 11")),
                 QStringLiteral("5.1234|.|2018-11-04|true"));
        // The list is searched again so the values below are read back from the database and not
        // from the edited buffer.
        m_nav->B_Pesquisa->click();
        QVERIFY(titulos().locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 11));
        QCOMPARE(titulos().fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDate(), QDate(2018, 11, 4));
        QCOMPARE(titulos().fieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO")).asDecimal(),
                 *brexa::db::Decimal::fromString(QStringLiteral("5.1234")));
    }

    // The cheque request marks only the titles whose request was printed, the keys bound as a list.
    void solicitacaoCheque_data() {
        QTest::addColumn<bool>("imprime");
        QTest::addColumn<QString>("marcados");
        // When printing works titles 11 and 12 are marked; when it throws, no title is marked.
        QTest::newRow("printed") << true << QStringLiteral("11,12");
        QTest::newRow("printing failed") << false << QString();
    }
    void solicitacaoCheque() {
        QFETCH(bool, imprime);
        QFETCH(QString, marcados);
        abreNavegador();
        QStringList recebidas;
        // The printing hook is replaced: it records the keys it receives and throws when the row
        // asks for a failed print.
        m_nav->imprimeSolicitacaoCheque = [&](brexa::db::Query& t) {
            for (t.first(); !t.eof(); t.next())
                recebidas << t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asString();
            if (!imprime) throw brexa::db::DatabaseError(QStringLiteral("Impressora indisponível"));
        };
        QList<int> linhas;
        for (qint64 chave : {11, 12}) {
            QVERIFY(titulos().locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
            // recNo counts from 1 and the grid's model rows from 0.
            linhas << titulos().recNo() - 1;
        }
        // The clerk marks both rows (Ctrl+click).
        auto* sel = m_nav->DBGrid1->selectionModel();
        sel->clearSelection();
        // Each row is selected whole through the grid's selection model, as Ctrl+click would, so
        // the command reads the same selection a clerk makes.
        for (int linha : linhas)
            sel->select(m_nav->DBGrid1->model()->index(linha, 0),
                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        m_nav->b_solicitacao->click();
        // The hook received exactly the two selected titles, in key order, in both rows of the
        // case.
        QCOMPARE(recebidas, (QStringList{QStringLiteral("11"), QStringLiteral("12")}));
        // coalesce turns "no marked title" into an empty text, matching the failed-print row.
        QCOMPARE(banco(QStringLiteral("SELECT coalesce(string_agg(sequencial_titulo_pagar::text, ',' ORDER BY 1), '') "
                                      "FROM brexa_fin.titulo_pagar WHERE pedido_cheque = 1")),
                 marcados);
    }

    // The audit entry keeps its texts as typed, quotes included, and commits nothing of the caller.
    void registraLog() {
        abreNavegador();
        // The screens' database is looked up by its name so the transaction below is the one the
        // browser's calls run in.
        brexa::db::Database* db = brexa::db::Database::find(QStringLiteral("Data_Base"));
        // A transaction opened by the caller; the log call must write inside it and leave
        // committing to the caller.
        db->startTransaction();
        // The text carries quotes, a parenthesis, a semicolon and a comment marker, which would
        // break the statement if spliced into the SQL.
        QString log = QStringLiteral("Chave: 11; O'Brien'); DROP TABLE x; --");
        m_nav->Registra_Log_Brexa(log, QStringLiteral("Altera"), QStringLiteral("F_Titulo_Pagar"));
        // The call takes the text by reference and empties it after writing.
        QVERIFY(log.isEmpty());
        // The test's own connection sees no log row yet, so the call did not commit the caller's
        // transaction.
        QCOMPARE(banco(QStringLiteral("SELECT count(*) FROM brexa.log_brexa")), QStringLiteral("0"));
        db->commit();
        // After the caller's commit the row holds the text exactly as passed.
        QCOMPARE(banco(QStringLiteral("SELECT observacao FROM brexa.log_brexa")),
                 QStringLiteral("Chave: 11; O'Brien'); DROP TABLE x; --"));
    }

    // A session ended in the middle of a save leaves no title; the editor keeps what was typed.
    void conexaoEncerrada() {
        abreNavegador();
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            QVERIFY(digita(f->DBEdit1, QStringLiteral("PERDIDO")));
            QVERIFY(digita(f->DBEdit2, QStringLiteral("100")));
            QVERIFY(digita(f->DBDateEdit3, QDate::currentDate().addDays(3).toString(QStringLiteral("dd/MM/yyyy"))));
            // The process id of the screens' own session, read through the fixture's connection.
            const QString pid = brexa::test::queryValue(m_f->m_conn, QStringLiteral("SELECT pg_backend_pid()"));
            // Ended from the test database's connection, so the save below finds its session gone.
            m_f->m_tdb.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
            f->B_Grava->click();
            QVERIFY(f->isVisible());
            // After the failed save the clerk's typed number is still in the edit.
            QCOMPARE(f->DBEdit1->text(), QStringLiteral("PERDIDO"));
            f->B_Sair->click();
        });
        // Queued before the editor opens, for the question asked when the unsaved title is left.
        m_msgs->answer(MsgDlgBtn::No);
        m_nav->B_Novo->click();
        // The title number typed before the session ended reached no row.
        QCOMPARE(banco(QStringLiteral("SELECT count(*) FROM brexa_fin.titulo_pagar WHERE numero_titulo = 'PERDIDO'")),
                 QStringLiteral("0"));
    }
    // Two clerks on one title: the other clerk's change, saved while this one edits, survives when
    // they touched different fields; over the same field (or a deleted title) nothing is written and
    // the clerk is told why. A stored empty text and a NULL are the same observation.
    void gravacaoConcorrente_data() {
        QTest::addColumn<QString>("outro");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem"); // empty: saved
        QTest::addColumn<QString>("esperado");
        // Each row's first column is what the other clerk runs before this clerk types; the last
        // is despesas|observacao|valor as stored afterwards.
        const QString obs = QStringLiteral("UPDATE brexa_fin.titulo_pagar SET observacao = %1 WHERE sequencial_titulo_pagar = 11");
        // Different fields: the other clerk's observation and this clerk's 12.34 expenses are both
        // stored, and the value stays 100.00.
        QTest::newRow("other field") << obs.arg(QStringLiteral("'do outro'")) << "DBEdit14" << "12,34" << QString()
                                     << "12.34|do outro|100.00";
        // The other clerk sets the value to the largest one; this clerk's expenses go in beside it
        // and the observation stays NULL.
        QTest::newRow("value and expenses")
            << QStringLiteral("UPDATE brexa_fin.titulo_pagar SET valor = 9999999999999.99 WHERE sequencial_titulo_pagar = 11")
            << "DBEdit14" << "0,01" << QString() << "0.01|<null>|9999999999999.99";
        // Same field: the later save is refused and the other clerk's observation is kept.
        QTest::newRow("same field") << obs.arg(QStringLiteral("'do outro'")) << "edmObservacao" << "minha"
                                    << "Outro usuário alterou este registro" << "0.00|do outro|100.00";
        // The other clerk stores an empty text where there was NULL; the two count as the same
        // observation, so this clerk's save goes through.
        QTest::newRow("empty text over NULL") << obs.arg(QStringLiteral("''")) << "edmObservacao" << "minha" << QString()
                                              << "0.00|minha|100.00";
        // With the row deleted the save is refused and the query returns nothing, so the expected
        // text is empty.
        QTest::newRow("deleted") << QStringLiteral("DELETE FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 11")
                                 << "DBEdit14" << "1,00" << "Outro usuário excluiu este registro" << QString();
    }
    void gravacaoConcorrente() {
        QFETCH(QString, outro);
        QFETCH(QString, controle);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        QFETCH(QString, esperado);
        abreNavegador();
        // The other clerk's session, opened before the editor so his statement can run while the
        // editor holds the title.
        PGconn* segundo = m_f->m_tdb.connect(QStringLiteral("operador2"));
        abreTitulo(11, [&](TF_Titulo_Pagar_Detalhe* f) {
            // Runs after the editor has loaded the row and before this clerk types, so the
            // editor's copy is the older one.
            brexa::test::execOn(segundo, outro);
            QApplication::setActiveWindow(f);
            QVERIFY(QTest::qWaitForWindowActive(f));
            QWidget* c = f->findChild<QWidget*>(controle);
            QVERIFY(c);
            QVERIFY(digita(c, texto));
            // The bound field holds the typed text before the save, so a refusal cannot come from
            // a value that never reached the field.
            QVERIFY2(titulos().fieldByName(controle == u"edmObservacao" ? QStringLiteral("OBSERVACAO")
                                                                          : QStringLiteral("DESPESAS"))
                         .asString() == texto,
                     qPrintable(texto));
            f->B_Grava->click();
            QCOMPARE(f->isVisible(), !mensagem.isEmpty());
            if (f->isVisible()) {
                QVERIFY2(m_msgs->texts().join(u'|').contains(mensagem), qPrintable(m_msgs->texts().join(u'|')));
                // A refused save leaves the dataset in Edit, so the clerk can still change the
                // text and save again.
                QCOMPARE(titulos().state(), brexa::db::DataSet::State::Edit);
                m_msgs->answer(MsgDlgBtn::No);
                f->B_Sair->click();
            }
        });
        PQfinish(segundo);
        QCOMPARE(banco(QStringLiteral("SELECT despesas || '|' || coalesce(observacao, '<null>') || '|' || valor "
                                      "FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 11")),
                 esperado);
    }

    // Opening a title and leaving it changes no field and writes nothing: neither the row (not even
    // a new version of it) nor the audit log. Saved without a change it stays as it was too.
    void aberturaNaoGrava_data() {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<int>("chave");
        QTest::addColumn<QString>("saida"); // the button that leaves the editor
        // Stores an exchange closing on title 11, for the row that opens a national title carrying
        // one.
        const QString fechamento = QStringLiteral(
            "UPDATE brexa_fin.titulo_pagar SET data_fechamento_cambio = DATE '2018-11-04', "
            "valor_fechamento_cambio = 5.1234 WHERE sequencial_titulo_pagar = 11");
        QTest::newRow("national title without exchange closing, left") << QString() << 11 << "B_Sair";
        // Saving with no change must also leave the row and its version untouched.
        QTest::newRow("national title without exchange closing, saved unchanged") << QString() << 11 << "B_Grava";
        QTest::newRow("national title with a stored exchange closing") << fechamento << 11 << "B_Sair";
        // Title 17 is in dollars and has its exchange fields filled on opening.
        QTest::newRow("title in dollars") << QString() << 17 << "B_Sair";
        QTest::newRow("invoice title") << QString() << 16 << "B_Sair";
    }
    void aberturaNaoGrava() {
        QFETCH(QString, preparo);
        QFETCH(int, chave);
        QFETCH(QString, saida);
        if (!preparo.isEmpty()) m_f->m_tdb.exec(preparo);
        // The row's version and its whole content together: a change in either shows the open
        // wrote something.
        const QString linha = QStringLiteral("SELECT xmin::text || ' ' || row_to_json(t)::text FROM "
                                             "brexa_fin.titulo_pagar t WHERE sequencial_titulo_pagar = %1")
                                  .arg(chave);
        const QString log = QStringLiteral("SELECT count(*) FROM brexa.log_brexa");
        const QString antes = banco(linha), logAntes = banco(log);
        abreNavegador();
        bool alterado = true, fechou = false;
        abreTitulo(chave, [&](TF_Titulo_Pagar_Detalhe* f) {
            // updateRecord moves what the controls hold into the fields, so modified() then
            // reports any change opening caused, even one made only in a control.
            titulos().updateRecord();
            alterado = titulos().modified();
            // The button named by the data row leaves the editor, by cancelling or by saving.
            f->findChild<QToolButton*>(saida)->click();
            fechou = !f->isVisible();
        });
        QVERIFY2(!alterado, "opening changed a field");
        QVERIFY2(fechou, qPrintable(m_msgs->texts().join(u'|')));
        QVERIFY2(m_msgs->texts().isEmpty(), qPrintable(m_msgs->texts().join(u'|')));
        // Nothing is left waiting to be applied either.
        QVERIFY(!titulos().hasPendingChanges());
        QCOMPARE(banco(linha), antes);
        QCOMPARE(banco(log), logAntes);
    }

    // Two clerks, each in his own process and session, change the same title in the editor. Changes
    // of different fields are both stored; over the same field the later save is refused naming it,
    // and the editor keeps what its clerk typed.
    void doisEscrivaesNoEditor_data() {
        QTest::addColumn<QString>("editA");
        QTest::addColumn<QString>("textoA");
        QTest::addColumn<QString>("editB");
        QTest::addColumn<QString>("textoB");
        QTest::addColumn<QString>("nomeado"); // the column A's refusal names; empty: A's save is stored
        QTest::addColumn<QString>("esperado"); // valor|data_vencimento|valor_fechamento_cambio stored
        // Different fields: both are stored, the due date from A and the value 250.00 from B.
        QTest::newRow("A the due date, B the value") << "DBDateEdit3" << "19/01/2027" << "DBEdit7" << "250,00"
                                                     << QString() << "250.00|2027-01-19|<null>";
        QTest::newRow("A the value, B the due date") << "DBEdit7" << "250,00" << "DBDateEdit3" << "27/12/2026"
                                                     << QString() << "250.00|2026-12-27|<null>";
        // Both the due date: B's date is stored, the value keeps 100.00 and A's refusal names
        // DATA_VENCIMENTO.
        QTest::newRow("both the due date") << "DBDateEdit3" << "19/01/2027" << "DBDateEdit3" << "27/12/2026"
                                           << "DATA_VENCIMENTO" << "100.00|2026-12-27|<null>";
        // Both the value: B's 175.50 is stored, the due date keeps the one set below and A's
        // refusal names VALOR.
        QTest::newRow("both the value") << "DBEdit7" << "250,00" << "DBEdit7" << "175,50"
                                        << "VALOR" << "175.50|2026-12-20|<null>";
    }
    void doisEscrivaesNoEditor() {
        QFETCH(QString, editA);
        QFETCH(QString, textoA);
        QFETCH(QString, editB);
        QFETCH(QString, textoB);
        QFETCH(QString, nomeado);
        QFETCH(QString, esperado);
        // The second clerk may see and use the title's species; the title's exchange closing is empty,
        // as on every title written before the closing existed.
        m_f->m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, 'OPERADOR2');"
            "INSERT INTO brexa_rh.funcionario (username, visualizar_titulo_pagar) VALUES ('OPERADOR2', 1);"
            "UPDATE brexa_fin.titulo_pagar SET data_vencimento = DATE '2026-12-20', valor_fechamento_cambio = NULL "
            "WHERE sequencial_titulo_pagar = 11;"));
        // Like the clerk process, the browser lists every title and stays hidden, so the due date
        // and the value can be typed in the editor.
        m_nav = new TF_Titulo_Pagar;
        listaTodos(*m_nav);
        // B runs in a separate process and session as operador2, typing into its edit and waiting
        // before saving.
        Escrivao b(m_f->m_tdb.conninfo(QStringLiteral("operador2")), 11, editB, textoB);
        // B has opened the title and typed before A opens it, so both editors start from the same
        // version of the row.
        QVERIFY2(b.ate("PRONTO"), qPrintable(b.tudo()));
        bool gravou = false, emEdicao = false;
        QString mensagens, digitado;
        abreTitulo(11, [&](TF_Titulo_Pagar_Detalhe* f) {
            QVERIFY(ativaEditor(f));
            auto* controle = f->findChild<QLineEdit*>(editA);
            QVERIFY(controle);
            QVERIFY(digita(controle, textoA));
            // B saves and exits first; A's save below is therefore always the later one.
            QVERIFY2(b.grava(), qPrintable(b.tudo()));
            f->B_Grava->click();
            gravou = !f->isVisible();
            mensagens = m_msgs->texts().join(u'|');
            digitado = controle->text();
            emEdicao = titulos().state() == brexa::db::DataSet::State::Edit;
            if (f->isVisible()) {
                m_msgs->answer(MsgDlgBtn::No);
                f->B_Sair->click();
            }
        });
        // The newline anchors the word at the start of a line, so only B's own report of a
        // successful save matches.
        QVERIFY2(b.tudo().contains(QStringLiteral("\nGRAVADO")), qPrintable(b.tudo()));
        QCOMPARE(gravou, nomeado.isEmpty());
        if (nomeado.isEmpty()) {
            QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens));
        } else {
            // Named alone: the columns A wrote that B had not changed are not in it.
            QVERIFY2(mensagens.contains(QStringLiteral("(") + nomeado + QStringLiteral(")")), qPrintable(mensagens));
            QVERIFY2(emEdicao, "the refused save left the edit");
            // After a refusal the edit still shows exactly what A typed.
            QCOMPARE(digitado, textoA);
        }
        // The NULL exchange closing survives in every row: neither clerk's save writes a column it
        // did not change.
        QCOMPARE(banco(QStringLiteral("SELECT concat_ws('|', valor, data_vencimento, "
                                      "coalesce(valor_fechamento_cambio::text, '<null>')) FROM brexa_fin.titulo_pagar "
                                      "WHERE sequencial_titulo_pagar = 11")),
                 esperado);
    }

    // The day's quotation of an index on the server's date: the latest value up to today, 1 when none.
    void cotacaoIndiceHoje_data() {
        QTest::addColumn<QVariant>("indice");
        QTest::addColumn<QString>("relogio"); // the server's clock held there; empty: its own
        QTest::addColumn<QString>("esperado");
        // Index 2 gets no value in this case, so its 5.1234 comes from the titles' loaded data.
        QTest::newRow("old value") << QVariant(2) << QString() << "5.1234";
        // Index 3 has a value for today and one for tomorrow; today's 4.5678 is the latest up to
        // today.
        QTest::newRow("today, not tomorrow") << QVariant(3) << QString() << "4.5678";
        // Index 4 has only yesterday's value, returned with all six decimal places.
        QTest::newRow("six decimals") << QVariant(4) << QString() << "123456789.123456";
        // An index without values and a null index both give 1.
        QTest::newRow("no value") << QVariant(5) << QString() << "1";
        QTest::newRow("no index") << QVariant() << QString() << "1";
        // Half past midnight of a day whose midnight the station's zone skips is still that day.
        QTest::newRow("DST start") << QVariant(3) << "2018-11-04 00:30:00" << "3.3333";
    }
    void cotacaoIndiceHoje() {
        QFETCH(QVariant, indice);
        QFETCH(QString, relogio);
        QFETCH(QString, esperado);
        // A fixed server time inserted here becomes the clock the server's date is taken from.
        if (!relogio.isEmpty())
            m_f->m_tdb.exec(QStringLiteral("INSERT INTO brexa.relogio_servidor (fixo) VALUES ('%1')").arg(relogio));
        // With the clock fixed, index 3's latest value up to the fixed day is that day's 3.3333;
        // the values for today and later are after it.
        m_f->m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_fin.valor_indice (codigo_indice, data, valor) VALUES (3, DATE '2018-11-03', 2.2222),"
            " (3, DATE '2018-11-04', 3.3333), (3, DATE '2018-11-05', 4.4444);"
            "INSERT INTO brexa_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES (3, 'Euro', '###,##0.00', 'EUR'),"
            " (4, 'Iene', '###,##0.00', 'JPY'), (5, 'Libra', '###,##0.00', 'GBP');"
            "INSERT INTO brexa_fin.valor_indice (codigo_indice, data, valor) VALUES (3, current_date, 4.5678),"
            " (3, current_date + 1, 9.9999), (4, current_date - 1, 123456789.123456)"));
        abreNavegador();
        abreTitulo(11, [&](TF_Titulo_Pagar_Detalhe* f) {
            // The argument is a QVariant so the null-index row can pass no index at all.
            QCOMPARE(f->CotacaoIndiceHoje(indice), *brexa::db::Decimal::fromString(esperado));
            f->B_Sair->click();
        });
    }

    // Leaving the value: the fine follows its percentage; a new title takes its exchange amounts at
    // the day's rate, an existing one keeps them.
    void saidaValor_data() {
        QTest::addColumn<qint64>("chave"); // 0: a new title
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("juros");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("esperado"); // multa;total;titulo;atualizado;aberto;cambio;cotacao ("-" untouched, "" null)
        // A new dollar title at 5.1234: 2.5125% of 100.00 is 2.5125, kept as a fine of 2.51; the
        // title value is 100.00 × 5.1234 = 512.34.
        QTest::newRow("new dollar title") << qint64(0) << 2 << "2.5125" << "100.00"
                                          << "2.51;100.00;512.34;512.34;100.00;5.1234;5.1234";
        // National index 1: 2% of 9999999999999.99 rounds to 200000000000.00, and the exchange
        // rate and quotation are left null.
        QTest::newRow("new title at the limit") << qint64(0) << 1 << "2" << "9999999999999.99"
                                                << "200000000000.00;9999999999999.99;9999999999999.99;9999999999999.99;"
                                                   "9999999999999.99;;";
        // An existing title keeps its exchange amounts; only the fine, 10% of 200.00 = 20.00, and
        // the updated value change.
        QTest::newRow("existing dollar title") << qint64(17) << 2 << "10" << "200.00" << "20.00;-;-;700.00;-;-;-"; // the updated value as the server's package gives it
    }
    void saidaValor() {
        QFETCH(qint64, chave);
        QFETCH(int, indice);
        QFETCH(QString, juros);
        QFETCH(QString, valor);
        QFETCH(QString, esperado);
        // Each part of the expected text belongs to the field at the same position in campos.
        const QStringList e = esperado.split(u';');
        const char* const campos[] = {"MULTA", "VALOR_TOTAL", "VALOR_TITULO", "VALOR_ATUALIZADO", "VALOR_ABERTO",
                                      "VALOR_CAMBIO", "COTACAO_HOJE"};
        abreNavegador();
        bool abriu = false;
        const auto passo = [&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            QStringList antes;
            // The values from before the exit are kept so a "-" entry can be checked as left
            // exactly as it was.
            for (const char* c : campos)
                antes << titulos().fieldByName(QString::fromLatin1(c)).asString();
            // The value edit is locked on an existing title opened from the list: the fields take the
            // values and the exit runs as it would.
            titulos().fieldByName(QStringLiteral("CODIGO_INDICE")).setAsInteger(indice);
            titulos().fieldByName(QStringLiteral("JUROS_MULTA")).setAsDecimal(*brexa::db::Decimal::fromString(juros));
            titulos().fieldByName(QStringLiteral("VALOR")).setAsDecimal(*brexa::db::Decimal::fromString(valor));
            int geracoes = 0;
            // The cost-generation hook is replaced by a counter: the exit must call it exactly
            // once, and nothing is generated in the database.
            brexa::payables::ganchosTituloPagar().geraCustoTituloPagar = [&geracoes](TF_Titulo_Pagar_Detalhe&) {
                ++geracoes;
            };
            f->DBEdit7Exit();
            // Reset at once so the counter never reaches another case.
            brexa::payables::ganchosTituloPagar().geraCustoTituloPagar = nullptr;
            QCOMPARE(geracoes, 1);
            for (int i = 0; i < e.size(); ++i) {
                const brexa::db::Field& c = titulos().fieldByName(QString::fromLatin1(campos[i]));
                if (e[i] == u"-")
                    QCOMPARE(c.asString(), antes[i]);
                else if (e[i].isEmpty())
                    QVERIFY2(c.isNull(), campos[i]);
                else
                    QVERIFY2(c.asDecimal() == *brexa::db::Decimal::fromString(e[i]),
                             qPrintable(QString::fromLatin1(campos[i]) + QStringLiteral(": ") + c.asString()));
            }
            m_msgs->answer(MsgDlgBtn::No);
            f->B_Sair->click();
        };
        // A key of 0 opens a new title with the new command; any other key opens that title with
        // the change command.
        if (chave) {
            abreTitulo(chave, passo);
        } else {
            quandoAbrir<TF_Titulo_Pagar_Detalhe>(passo);
            m_nav->B_Novo->click();
            QVERIFY(abriu);
        }
        // Still eight titles afterwards: the exit changed fields in memory only and the editor was
        // left without saving.
        QCOMPARE(banco(QStringLiteral("SELECT count(*) FROM brexa_fin.titulo_pagar")), QStringLiteral("8"));
    }

    // The discount kind and the slip fee recompute the amount due of the title being edited.
    void saidasDesconto_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("desconto");
        QTest::addColumn<QString>("diario");
        QTest::addColumn<QString>("taxaAntes");
        QTest::addColumn<QString>("taxa");
        QTest::addColumn<QString>("liquido");
        QTest::addColumn<bool>("dataDesconto"); // still set after the exit
        // Title 11 is worth 100.00: a 10% discount leaves 90.00 and clears the daily discount.
        QTest::newRow("percent discount clears the daily one") << "%" << "10" << "3" << "0" << "0" << "90.00" << true;
        // An amount discount of 10.00 plus a 2.50 fee gives 100.00 − 10.00 + 2.50 = 92.50.
        QTest::newRow("amount discount and a fee") << "$" << "10" << "0" << "0" << "2,50" << "92.50" << true;
        // With no discount amount the daily discount alone leaves 95.00, and the discount date is
        // cleared.
        QTest::newRow("daily discount only") << "$" << "0" << "0.5" << "0" << "0" << "95.00" << false;
        // A fee of 5 typed back to nothing, with a 1.00 discount, gives 99.00.
        QTest::newRow("fee back to nothing") << "$" << "1" << "0" << "5" << "0" << "99.00" << true;
    }
    void saidasDesconto() {
        QFETCH(QString, tipo);
        QFETCH(QString, desconto);
        QFETCH(QString, diario);
        QFETCH(QString, taxaAntes);
        QFETCH(QString, taxa);
        QFETCH(QString, liquido);
        QFETCH(bool, dataDesconto);
        // The server's current date, so the editor and the stored discount date count days from
        // the same day.
        const QDate hoje = QDate::fromString(banco(QStringLiteral("SELECT current_date::text")), Qt::ISODate);
        abreNavegador();
        abreTitulo(11, [&](TF_Titulo_Pagar_Detalhe* f) {
            // The editor's day is taken from the server's date in place of the local clock.
            f->hoje = [hoje] { return hoje; };
            const auto d = [](const QString& t) { return *brexa::db::Decimal::fromString(t); };
            titulos().fieldByName(QStringLiteral("DESCONTO")).setAsDecimal(d(desconto));
            titulos().fieldByName(QStringLiteral("DESC_TIPO_DESCONTO")).setAsString(tipo);
            titulos().fieldByName(QStringLiteral("DATA_DESCONTO")).setAsDate(hoje.addDays(5));
            titulos().fieldByName(QStringLiteral("DESCONTO_DIARIO")).setAsDecimal(d(diario));
            titulos().fieldByName(QStringLiteral("TAXA_BOLETO")).setAsDecimal(d(taxaAntes));
            // The kind's exit runs before the fee is typed, so the fee's exit recomputes on top of
            // it.
            f->DBComboBox1Exit();
            QVERIFY(digita(f->dbEdtTaxaBoleto, taxa));
            QCOMPARE(titulos().fieldByName(QStringLiteral("VALOR_LIQUIDO")).asDecimal(), d(liquido));
            QCOMPARE(!titulos().fieldByName(QStringLiteral("DATA_DESCONTO")).isNull(), dataDesconto);
            if (!d(desconto).isZero())
                QVERIFY(titulos().fieldByName(QStringLiteral("DESCONTO_DIARIO")).asDecimal().isZero());
            m_msgs->answer(MsgDlgBtn::No);
            f->B_Sair->click();
        });
    }

    // What hangs off a title opens with it, and the tabs that only some titles have show for those.
    void abasDoTitulo_data() {
        QTest::addColumn<qint64>("chave");
        // One character each for the PagFor, conversion and advance-titles tabs, in that order.
        QTest::addColumn<QString>("abas");      // PagFor, conversion, advance titles: 1 shown
        QTest::addColumn<QString>("contagens"); // cost|instructions|pagfor|invoices|advance payments|advance titles|cancellations|origins
        // Title 11 has one cost and one instruction, two PagFor cancellations, two 'P'
        // cancellations (the 'R' one is not its own) and two conversion items bringing value into
        // it.
        QTest::newRow("cancelled payments and a conversion") << qint64(11) << "110" << "1|1|2|0|0|0|2|2";
        QTest::newRow("source of the conversion") << qint64(12) << "010" << "0|0|0|0|0|0|0|2";
        // Title 13 was paid by advances 14 and 15, 60.00 and 40.00.
        QTest::newRow("paid with advances, a source too") << qint64(13) << "011" << "0|0|0|0|0|2|0|2";
        QTest::newRow("an advance that paid") << qint64(14) << "000" << "0|0|0|0|1|0|0|0";
        QTest::newRow("invoice title") << qint64(16) << "000" << "0|0|0|1|0|0|0|0";
    }
    // The links of a title: the invoices behind it, the advance's compensation and its balance, and
    // the invoice's due dates.
    void vinculos_data() {
        QTest::addColumn<qint64>("chave");
        // Each row of the grid joined by colons, the rows by "|"; empty when the title has no
        // invoice.
        QTest::addColumn<QString>("notas");       // NOTA_ENTRADA:VALOR_PAGO:ADIANTAMENTO:ORDEM_COMPRA of each row
        QTest::addColumn<QString>("rodapeNotas"); // the invoice grid's footer
        QTest::addColumn<QString>("total");       // valor|compensado|ressarcido|saldo; empty: panel hidden
        QTest::addColumn<QString>("vencimentos"); // the due-date form's rows; "-" when it does not open
        // Title 18 has no invoice: empty grid, no advance panel and no due-date form.
        QTest::newRow("no invoice") << qint64(18) << "" << "" << "" << "-";
        // Title 12 has a 150.00 payment on invoice 701, delivered against purchase order 5 of its
        // year.
        QTest::newRow("invoice split by due dates")
            << qint64(12) << "701:150.00:0:5/2024" << "150,00" << ""
            << "Outras Despesas 12 200.00|Outras Despesas 11 100.00|Notas de Entradas 16 600.00";
        // Title 13 pays a livestock settlement of two invoices; each row shows 30.00, the 10.00
        // and 20.00 of the settlement's two invoices together.
        QTest::newRow("livestock settlement")
            << qint64(13) << "702:250.00:30.00:77 - 10/03/2024|703:350.00:30.00:77 - 10/03/2024" << "600,00" << ""
            << "";
        // Title 14's advance: the title's 400.00 (not the 999.00 on the advance record), 60.00 +
        // 40.00 = 100.00 compensated, 50.00 reimbursed, leaving 400.00 − 100.00 − 50.00 = 250.00.
        QTest::newRow("advance consumed by two payments and reimbursed")
            << qint64(14) << "" << "" << "400.00|100.00|50.00|250.00" << "-";
    }
    void vinculos() {
        QFETCH(qint64, chave);
        QFETCH(QString, notas);
        QFETCH(QString, rodapeNotas);
        QFETCH(QString, total);
        QFETCH(QString, vencimentos);
        m_f->m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, valor_total)"
            " VALUES (900, 1, 701, 1000.00), (901, 1, 702, 250.00), (902, 1, 703, 350.00);"
            "INSERT INTO brexa_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra) VALUES (2024, 5);"
            "INSERT INTO brexa_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)"
            " VALUES (900, 2024, 5);"
            "INSERT INTO brexa_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, data_vencimento,"
            " valor, valor_pago) VALUES (900, 11, current_date, 100.00, 100.00), (900, 12, current_date, 200.00, 150.00);"
            "UPDATE brexa_fin.titulo_pagar SET sequencial_nota_entrada = 900 WHERE sequencial_titulo_pagar = 16;"
            "INSERT INTO brexa_pec.acerto (sequencial_acerto, id_ordem_compra_gado, codigo_empresa, data_acerto)"
            " VALUES (5, 77, 1, '2024-03-10');"
            "INSERT INTO brexa_pec.acerto_nota_fiscal (sequencial_acerto, sequencial_nota_entrada, valor_adiantamento)"
            " VALUES (5, 901, 10.00), (5, 902, 20.00);"
            "INSERT INTO brexa_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, sequencial_acerto,"
            " sequencial_titulo_pagar) VALUES (1, 5, 13);"
            // The advance: 400.00, its own record says 999.00, paid 60.00 and 40.00 to other titles and
            // reimbursed 50.00 by a settled receivable.
            "INSERT INTO brexa_ger.empenho (codigo_empenho) VALUES ('E9');"
            "INSERT INTO brexa_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,"
            " codigo_objeto_custo, valor) VALUES (9, 14, 'E9', 10, 400.00);"
            "INSERT INTO brexa_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, codigo_fornecedor, valor)"
            " VALUES (3, 100, 999.00);"
            "INSERT INTO brexa_fin.titulo_receber (sequencial_titulo_receber, valor, data_baixa)"
            " VALUES (8001, 50.00, current_date - 1);"
            "INSERT INTO brexa_fin.adiantamento_resarcimento (id_adiantamento_resarcimento, id_adiantamento_fornecedor,"
            " sequencial_titulo_receber) VALUES (1, 3, 8001);"
            "UPDATE brexa_fin.titulo_pagar SET origem = 'A', id_adiantamento_fornecedor = 3"
            " WHERE sequencial_titulo_pagar = 14;"
            "INSERT INTO brexa_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiantamento,"
            " sequencial_titulo_pagar, sequencial_titulo_adiantamento, codigo_fornecedor, valor_pago, data)"
            " VALUES (1, 11, 14, 100, 60.00, current_date), (2, 12, 14, 100, 40.00, current_date)"));
        abreNavegador();
        abreTitulo(chave, [&](TF_Titulo_Pagar_Detalhe* f) {
            QStringList linhas;
            brexa::db::Query& n = *f->Q_NotaEntrada;
            for (n.first(); !n.eof(); n.next())
                linhas << QStringList{n.fieldByName(QStringLiteral("NOTA_ENTRADA")).asString(),
                                      n.fieldByName(QStringLiteral("VALOR_PAGO")).asDecimal().toString(),
                                      n.fieldByName(QStringLiteral("ADIANTAMENTO")).asDecimal().toString(),
                                      n.fieldByName(QStringLiteral("ORDEM_COMPRA")).asString()}
                              .join(u':');
            QCOMPARE(linhas.join(u'|'), notas);
            // The grid is put back on its first row so the due-date button below has an invoice to
            // open from.
            n.first();
            // The attachments button is enabled only for a title with invoice rows.
            QCOMPARE(f->B_AnexosNotaEntrada->isEnabled(), !notas.isEmpty());
            if (!notas.isEmpty())
                QCOMPARE(f->cxGridDBTableView2->footerText(
                             f->cxGridDBTableView2->columnOfField(QStringLiteral("VALOR_PAGO"))),
                         rodapeNotas);
            // The total panel and the payment-kind box show only for an advance.
            QCOMPARE(!f->p_Total->isHidden(), !total.isEmpty());
            QCOMPARE(!f->GroupBoxTipoBaixa->isHidden(), !total.isEmpty());
            if (!total.isEmpty()) {
                QCOMPARE(f->Q_Total->recordCount(), 1);
                QStringList t;
                for (const char* c : {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"})
                    t << f->Q_Total->fieldByName(QString::fromLatin1(c)).asDecimal().toString();
                QCOMPARE(t.join(u'|'), total);
                // The saldo control shows the 250.00 in the decimal-comma format.
                QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("p_Total_SALDO"))->text(), QStringLiteral("250,00"));
                // The two payments that used the advance, 60.00 and 40.00, total 100,00 in the
                // footer.
                QCOMPARE(f->Q_TipoBaixa->recordCount(), 2);
                QCOMPARE(f->cxGridDBTableView1->footerText(
                             f->cxGridDBTableView1->columnOfField(QStringLiteral("VALOR_PAGO"))),
                         QStringLiteral("100,00"));
            }
            QStringList lista;
            bool abriu = false;
            // The form is expected only where the row gives a list; "-" means the button must open
            // nothing.
            if (vencimentos != u"-")
                quandoAbrir<brexa::payables::TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(
                    [&](brexa::payables::TF_Titulo_Pagar_Vencimentos_Notas_Entrada* v) {
                        abriu = true;
                        brexa::db::Query& q = *v->Q_VencimentosNotaEntrada;
                        for (q.first(); !q.eof(); q.next())
                            lista << QStringLiteral("%1 %2 %3")
                                         .arg(q.fieldByName(QStringLiteral("ORIGEM")).asString(),
                                              q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asString(),
                                              q.fieldByName(QStringLiteral("VALOR")).asDecimal().toString());
                        // Closes the form from inside its own loop so the click below returns.
                        v->close();
                    });
            // Without an invoice row the button opens nothing (a modal form here would never close).
            f->SpeedButton6->click();
            // The flag proves whether the form opened, matching the data row.
            QCOMPARE(abriu, vencimentos != u"-");
            if (abriu) QCOMPARE(lista.join(u'|'), vencimentos);
        });
    }
    void abasDoTitulo() {
        QFETCH(qint64, chave);
        QFETCH(QString, abas);
        QFETCH(QString, contagens);
        // One data set serves every row of the case, each title seeing only what hangs off it.
        m_f->m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,"
            " codigo_objeto_custo, valor) VALUES (1, 11, 'E1', 10, 100.00);"
            "INSERT INTO brexa_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
            " modalidade_pagamento, descricao_modalidade, valor) VALUES (70, 11, '31', 'Boleto', 100.00);"
            "INSERT INTO brexa_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, data_pagamento)"
            " VALUES (500, 12345, current_date - 2);"
            "INSERT INTO brexa_fin.historico_cancelamento_pagfor (id_historico, sequencial_titulo_pagar,"
            " sequencial_pagamento, retorno, data_baixa, usuario_cancelamento, data_cancelamento,"
            " id_titulo_pagar_modalidade) VALUES (1, 11, 500, 'R', current_date - 1, 'OPERADOR', '2024-03-10 10:00', 70),"
            " (2, 11, NULL, 'F', NULL, 'OPERADOR2', '2024-03-11 09:00', NULL);"
            "INSERT INTO brexa_fin.historico_cancelamento_liquida (id_historico, tipo, id_documento, data, valor, usuario,"
            " data_criacao) VALUES (1, 'P', 11, current_date - 3, 50.00, 'OPERADOR', '2024-03-01 08:00'),"
            " (2, 'P', 11, current_date - 3, 9999999999999.99, 'OPERADOR', '2024-03-02 08:00'),"
            " (3, 'R', 11, current_date - 3, 1.00, 'OPERADOR', '2024-03-03 08:00');"
            "INSERT INTO brexa_fin.conversao_titulo_pagar (sequencial_conversao, codigo_empresa, data, valor)"
            " VALUES (1, 1, current_date, 300.00);"
            "INSERT INTO brexa_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao,"
            " sequencial_titulo_origem, sequencial_titulo_destino, valor) VALUES (1, 1, 12, 11, 120.00),"
            " (2, 1, 13, 11, 180.00);"
            "INSERT INTO brexa_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiantamento,"
            " sequencial_titulo_pagar, sequencial_titulo_adiantamento, codigo_fornecedor, valor_pago, data)"
            " VALUES (1, 13, 14, 100, 60.00, current_date), (2, 13, 15, 100, 40.00, current_date);"
            "INSERT INTO brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, valor_total) VALUES (900, 1, 600.00);"
            "UPDATE brexa_fin.titulo_pagar SET sequencial_nota_entrada = 900 WHERE sequencial_titulo_pagar = 16"));
        abreNavegador();
        abreTitulo(chave, [&](TF_Titulo_Pagar_Detalhe* f) {
            QString vistas;
            // isTabVisible is asked by index, so each tab is looked up in the page control first.
            for (QWidget* t : {f->TabSheet7, f->tbs_Conversao, f->tabTitulosAdiantamento})
                vistas += f->PageControl1->isTabVisible(f->PageControl1->indexOf(t)) ? u'1' : u'0';
            QCOMPARE(vistas, abas);
            QStringList n;
            // The queries are read in the order of the data's "contagens" column.
            for (brexa::db::Query* q : {f->Q_Custo_Titulo_Pagar, f->Q_Titulo_Modalidade, f->Q_HistoricoCancelamentoPagFor,
                                        f->Q_NotaEntrada, f->Q_TipoBaixa, f->Q_TitulosAdiantamento,
                                        f->Q_HistoricoCancelamento, f->Q_ConversaoOrigem})
                n << QString::number(q->recordCount());
            QCOMPARE(n.join(u'|'), contagens);
            if (chave == 11) {
                f->Q_HistoricoCancelamentoPagFor->first();
                // The stored return code is shown as its label.
                QCOMPARE(f->Q_HistoricoCancelamentoPagFor->fieldByName(QStringLiteral("RETORNO")).asString(),
                         QStringLiteral("Finalizado"));
                f->Q_HistoricoCancelamento->first();
                // The largest value among the cancellations is read back exact.
                QCOMPARE(f->Q_HistoricoCancelamento->fieldByName(QStringLiteral("VALOR")).asDecimal(),
                         *brexa::db::Decimal::fromString(QStringLiteral("9999999999999.99")));
                QCOMPARE(f->Q_ConversaoDestino->recordCount(), 1);
                // The instruction's wallet value is the 100.00 of its one modality.
                QCOMPARE(f->Q_Total_Modalidade->fieldByName(QStringLiteral("VALOR_CARTEIRA")).asDecimal(),
                         *brexa::db::Decimal::fromString(QStringLiteral("100.00")));
            }
            if (chave == 13)
                QCOMPARE(f->Q_TitulosAdiantamento->fieldByName(QStringLiteral("TOTAL_PAGO")).asDecimal(),
                         *brexa::db::Decimal::fromString(QStringLiteral("100.00")));
            if (chave == 16)
                QCOMPARE(f->Q_NotaEntrada->fieldByName(QStringLiteral("VALOR_PAGO")).asDecimal(),
                         *brexa::db::Decimal::fromString(QStringLiteral("600.00")));
            f->B_Sair->click();
        });
    }

    // Billing by "METODO_C" opens the local company of integrated, pending or not yet due titles;
    // a unified chart of accounts shows the apportionment table and names the account column.
    void localEPlano_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("recno");
        // An empty due date leaves title 12 overdue; a date is set as both the original and
        // current due date.
        QTest::addColumn<QString>("vencimento"); // the original due date; empty: as it is (overdue)
        QTest::addColumn<bool>("local");
        QTest::addColumn<int>("plano");
        // A pending title opens its local company, and the unified chart shows the apportionment
        // table.
        QTest::newRow("overdue, pending") << "N" << "NULL" << QString() << true << 1;
        QTest::newRow("overdue, visaed") << "V" << "NULL" << QString() << false << 0;
        // An integrated title (a record number present) opens its local company even after the
        // visa.
        QTest::newRow("overdue, visaed, integrated") << "V" << "7" << QString() << true << 0;
        // The server on 03/11/2018: the clocks go forward the next night, and a day is still a day.
        QTest::newRow("two days across the DST start") << "V" << "NULL" << "2018-11-05" << true << 0;
        // A due date the next day, the day the zone skips midnight, does not count as not yet due.
        QTest::newRow("one day, the DST start") << "V" << "NULL" << "2018-11-04" << false << 0;
    }
    void localEPlano() {
        QFETCH(QString, situacao);
        QFETCH(QString, recno);
        QFETCH(QString, vencimento);
        QFETCH(bool, local);
        QFETCH(int, plano);
        if (!vencimento.isEmpty())
            m_f->m_tdb.exec(QStringLiteral("INSERT INTO brexa.relogio_servidor (fixo) VALUES ('2018-11-03 23:30:00');"
                                           "UPDATE brexa_fin.titulo_pagar SET data_vencimento_original = DATE '%1',"
                                           " data_vencimento = DATE '%1' WHERE sequencial_titulo_pagar = 12")
                                .arg(vencimento));
        // METODO_C billing and the chart flag from the data row apply to the whole company
        // configuration, read when the editor opens.
        m_f->m_tdb.exec(QStringLiteral("UPDATE brexa.config_brexa SET calculo_faturamento = 'METODO_C', "
                                       "plano_contas_unificado = %1;"
                                       "UPDATE brexa_fin.titulo_pagar SET situacao_aprovacao = '%2', "
                                       "numero_recno_dataflex = %3 WHERE sequencial_titulo_pagar = 12")
                            .arg(plano)
                            .arg(situacao, recno));
        abreNavegador();
        abreTitulo(12, [&](TF_Titulo_Pagar_Detalhe* f) {
            // The local company edit must be both enabled and writable for the row to count as
            // open.
            QCOMPARE(f->DBEdit13->isEnabled() && !f->DBEdit13->isReadOnly(), local);
            // Under this billing method the issue-date label reads "Movimento".
            QCOMPARE(f->lbEmissao->text(), QStringLiteral("Movimento"));
            QCOMPARE(!f->PanelTabela->isHidden(), plano == 1);
            // The cost grid's third column is named for the account under the unified chart and
            // for the commitment otherwise.
            QCOMPARE(f->cxGridCusto->columns().at(2).title,
                     plano == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
            m_msgs->answer(MsgDlgBtn::No);
            f->B_Sair->click();
        });
    }
};

// QTEST_MAIN builds the QApplication and runs the slots in declaration order, each _data function
// before its case, with init and cleanup around every row.
QTEST_MAIN(TstTitulosPagar)
#include "tst_titulos_pagar.moc"
