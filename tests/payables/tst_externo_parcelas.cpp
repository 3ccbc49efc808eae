// The installment generator seen from outside: the title number's pieces and the copies' numbers,
// the due dates counted on the calendar (across a daylight-saving start), the copies' values with
// the contract's difference and the invoice's remainder exact to the cent and the runs refused, the
// cost lines split over a copy, when cost lines are generated again and which contracts fit; then,
// on a real database, whole runs as the clerk makes them, refused runs writing nothing, a duplicate
// number stopping the run, two clerks generating from the same title at once, a session ended in
// the middle of a copy and the read-only login.
#include "payables/RegrasParcelas.h"
#include "payables/TF_GerarParcelasContasPagar.h"
#include "payables/TF_Titulo_Pagar.h"
#include "payables/TF_Titulo_Pagar_Detalhe.h"

#include "boundfixture.h"
#include "quandoabrir.h"
#include "titulos_fixture.h"

#include "db/database.h"
#include "db/errors.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"

#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

using brexa::db::Decimal;
using namespace brexa::payables;

namespace {

// Parses a decimal from a test table's text. Bad text ends the whole run through qFatal, instead
// of becoming a wrong value a comparison might still accept. For example, dx("0.01") yields one
// cent.
Decimal dx(const QString& texto) {
    const auto d = Decimal::fromString(texto);
    if (!d) qFatal("bad decimal in test table: %s", qPrintable(texto));
    return *d;
}
// Every comparison goes through this form, so the tables write amounts without trailing zeros
// ("300", "66.67") and both sides of a check are rendered the same way.
QString tx(const Decimal& d) { return d.normalized().toString(); }
// Renders a list with ';' between items, the separator the tables use; an empty list gives an
// empty string.
QString lista(const QList<Decimal>& l) {
    QStringList r;
    for (const Decimal& d : l)
        r << tx(d);
    return r.join(u';');
}
// Parses a ';'-separated table cell into decimals. The empty case returns early because splitting
// "" yields one empty piece, which dx would reject through qFatal.
QList<Decimal> decimais(const QString& s) {
    QList<Decimal> r;
    if (s.isEmpty()) return r;
    for (const QString& p : s.split(u';'))
        r << dx(p);
    return r;
}
// Keeps only the digits, so a message's amounts can be matched whatever thousands and decimal
// marks it prints: "1.000,00" and "1,000.00" both give "100000".
QString digitos(const QString& s) {
    QString r;
    for (QChar c : s)
        if (c.isDigit()) r += c;
    return r;
}

// Titles the generator starts from, besides the list's: 123-1 (100, lines 60 + 40), an invoice's
// title NF/A (400 of an invoice of 1,000, lines 300 + 100), a contract title C-1 (300, lines 200 +
// 100) and a 13-digit title G-1 of a 13-digit invoice.
const char* const kParcelas = R"SQL(
INSERT INTO brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, valor_total) VALUES
  (500, 1, 1000.00), (501, 1, 9999999999999.99), (502, 1, 0.03);
INSERT INTO brexa_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo, data_emissao,
   data_vencimento_original, data_vencimento, codigo_indice, valor, valor_pago, origem, situacao_aprovacao,
   sequencial_especie_titulo, numero_titulo_banco, usuario_criacao, data_baixa, observacao, modalidade_pagamento,
   tipo_desconto, desconto, despesas, abatimento, multa, mora_diaria, sequencial_nota_entrada)
VALUES
  (30, 1, 1, 100, '123-1', DATE '2025-01-02', DATE '2025-01-10', DATE '2025-01-10', 1, 100.00, 0, 'D', 'N', 1, '.',
   'OPERADOR', NULL, 'fonte', '00', 'P', 0, 0, 0, 0, 0, NULL),
  (31, 1, 1, 100, 'NF/A', DATE '2025-01-02', DATE '2025-01-10', DATE '2025-01-10', 1, 400.00, 0, 'M', 'N', 1, '.',
   'OPERADOR', NULL, NULL, '00', 'P', 0, 0, 0, 0, 0, 500),
  (32, 1, 1, 100, 'C-1', DATE '2025-01-02', DATE '2025-01-10', DATE '2025-01-10', 1, 300.00, 0, 'T', 'N', 1, '.',
   'OPERADOR', NULL, NULL, '00', 'P', 0, 0, 0, 0, 0, NULL),
  (33, 1, 1, 100, 'G-1', DATE '2025-01-02', DATE '2025-01-10', DATE '2025-01-10', 1, 3333333333333.32, 0, 'M', 'N', 1,
   '.', 'OPERADOR', NULL, NULL, '00', 'P', 0, 0, 0, 0, 0, 501),
  (34, 1, 1, 100, 'P-1', DATE '2025-01-02', DATE '2025-01-10', DATE '2025-01-10', 1, 0.01, 0, 'M', 'N', 1,
   '.', 'OPERADOR', NULL, NULL, '00', 'P', 0, 0, 0, 0, 0, 502);
INSERT INTO brexa_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo, valor)
VALUES (1, 30, 7, 60.00), (2, 30, 8, 40.00), (3, 31, 7, 300.00), (4, 31, 8, 100.00), (5, 32, 7, 200.00),
  (6, 32, 8, 100.00), (7, 33, 7, 1111111111111.11), (8, 33, 8, 2222222222222.21), (9, 34, 7, 0.01);
)SQL";

// A clerk's line insert waits while the test holds advisory lock 4345: the copy's title is written
// and its unit of work still open when it waits.
const char* const kEsperaNasLinhas = R"SQL(
CREATE FUNCTION public.espera_linhas() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  PERFORM pg_advisory_lock_shared(4345);
  PERFORM pg_advisory_unlock_shared(4345);
  RETURN NEW;
END $$;
CREATE TRIGGER espera_linhas BEFORE INSERT ON brexa_fin.custo_titulo_pagar
  FOR EACH ROW EXECUTE FUNCTION public.espera_linhas();
)SQL";

// The copies written (keys above the list's sequence start), in key order.
const char* const kCopias =
    "SELECT coalesce(string_agg(concat_ws('|', numero_titulo, to_char(data_vencimento, 'YYYY-MM-DD'), "
    "to_char(data_vencimento_original, 'YYYY-MM-DD'), valor, origem), ';' ORDER BY sequencial_titulo_pagar), '') "
    "FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar > 100";
// Copies whose lines do not add up to their value, or hold a negative line.
const char* const kLinhasErradas =
    "SELECT count(*) FROM brexa_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar > 100 AND "
    "(t.valor IS DISTINCT FROM (SELECT sum(c.valor) FROM brexa_fin.custo_titulo_pagar c "
    " WHERE c.sequencial_titulo_pagar = t.sequencial_titulo_pagar) OR EXISTS (SELECT 1 FROM "
    " brexa_fin.custo_titulo_pagar c WHERE c.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND c.valor < 0))";
// Counts cost lines that belong to a new copy (key above 100) or to no stored title at all. A
// refused or failed run must leave this at zero, so neither a copy's lines nor lines left behind
// by an undone title insert may remain.
const char* const kLinhasNovas =
    "SELECT count(*) FROM brexa_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar > 100 OR "
    "sequencial_titulo_pagar NOT IN (SELECT sequencial_titulo_pagar FROM brexa_fin.titulo_pagar)";

// Builds a generator request for the clerk OPERADOR with user code 1. In the seed, OPERADOR may
// use species 1, the species of titles 30 to 35.
PedidoParcelas pedido(qint64 titulo, int quantidade, ModoVencimento modo, const QDate& base, int prazo = 30) {
    PedidoParcelas p;
    p.titulo = titulo;
    p.quantidade = quantidade;
    p.modo = modo;
    p.base = base;
    p.prazo = prazo;
    p.codigoUsuario = 1;
    p.usuario = QStringLiteral("OPERADOR");
    return p;
}

// Prints one line to stdout and flushes it at once. Newlines inside the text become spaces, so a
// multi-line server error stays one line: the parent matches words followed by '\n' and reads the
// PID up to the first newline. Without the flush, output sent to a pipe could sit in a buffer
// while the parent waits for it.
void diz(const QString& linha) {
    std::puts(qPrintable(QString(linha).replace(u'\n', u' ')));
    std::fflush(stdout);
}

// A clerk generating in a process of his own (EscrivaoParcelas <conninfo> <title> <count>): says
// "PID <backend>", plans a "Projeção Dias" run from 10/01/2025, says "PRONTO" (or "RECUSA <why>"),
// waits for a line, writes every copy saying "GRAVOU <key>" for each, and ends with "RECUSA
// <message>" or "ERRO <text>" when one is refused or fails, then "FIM".
int escrivaoParcelas(int argc, char* argv[]) {
    // Without a connection string, title key and count, the process only prints its purpose and
    // returns success, writing nothing.
    if (argc < 4) {
        std::puts("EscrivaoParcelas: a clerk of the installment generator (not a test of its own)");
        return 0;
    }
    // The zone is set before the application object is built, so every date the clerk computes
    // uses that zone's calendar.
    qputenv("TZ", "America/Sao_Paulo");
    QCoreApplication app(argc, argv);
    // PQconnectdb returns a connection object even when it fails, so the status is checked. A
    // failed connection still ends with FIM, which lets the parent's wait for FIM return instead
    // of timing out.
    PGconn* conexao = PQconnectdb(argv[1]);
    if (PQstatus(conexao) != CONNECTION_OK) {
        diz(QStringLiteral("ERRO ") + QString::fromUtf8(PQerrorMessage(conexao)));
        diz(QStringLiteral("FIM"));
        return 1;
    }
    {
        // The inner block ends the Database's life, after unbind, before PQfinish closes the
        // connection it was bound to.
        brexa::db::Database banco;
        banco.bind(conexao);
        // The backend's process id lets the parent find this session in pg_stat_activity and
        // terminate it.
        diz(QStringLiteral("PID %1").arg(PQbackendPID(conexao)));
        GeracaoParcelas g(banco);
        // Runs one step and turns each failure into a single line, returning whether the step
        // completed. Refusals print as RECUSA, and database and other errors as ERRO. The specific
        // kinds are caught before std::exception so each keeps its own word.
        auto fala = [&](const std::function<void()>& passo) {
            try {
                passo();
                return true;
            } catch (const RecusaParcelas& r) {
                diz(QStringLiteral("RECUSA ") + r.mensagem);
            } catch (const brexa::db::DatabaseError& e) {
                diz(QStringLiteral("ERRO ") + e.message());
            } catch (const std::exception& e) {
                diz(QStringLiteral("ERRO ") + QString::fromUtf8(e.what()));
            }
            return false;
        };
        // A refused plan is told here, and PRONTO still follows, so the parent's wait for PRONTO
        // succeeds either way with the refusal line already in the output before it.
        const bool planejou = fala([&] {
            g.planeja(pedido(QByteArray(argv[2]).toLongLong(), QByteArray(argv[3]).toInt(),
                             ModoVencimento::ProjecaoDias, QDate(2025, 1, 10)));
        });
        diz(QStringLiteral("PRONTO"));
        // Blocks until the parent sends a line or closes this process's stdin; either way the
        // writes then go ahead. This lets the parent choose when they start relative to the other
        // clerk and to its own locks.
        std::string ordem;
        std::getline(std::cin, ordem);
        // Copies are written in index order. The first refused or failed copy stops the loop, so
        // later copies are not tried, and only completed copies are reported with GRAVOU.
        if (planejou)
            for (int i = 0; i < g.copias().size(); ++i) {
                qint64 chave = 0;
                if (!fala([&] { chave = g.grava(i); })) break;
                diz(QStringLiteral("GRAVOU %1").arg(chave));
            }
        // FIM is said on every path once connected, so the parent can always wait for it.
        diz(QStringLiteral("FIM"));
        banco.unbind();
    }
    PQfinish(conexao);
    return 0;
}
// Registered under the name that ProcessoParcelas passes as the first argument when it starts this
// same executable, so one test binary also serves as the clerk.
const brexa::test::TestRegistration registroEscrivaoParcelas("EscrivaoParcelas", &escrivaoParcelas);

// The parent's side of such a clerk.
class ProcessoParcelas {
public:
    // Starts this test executable again as a clerk. The arguments follow escrivaoParcelas's order:
    // name, connection string, title key, count. start() does not wait; espera reads whatever
    // arrives.
    ProcessoParcelas(const QString& conninfo, qint64 titulo, int quantidade) {
        m_p.setProgram(QCoreApplication::applicationFilePath());
        m_p.setArguments({QStringLiteral("EscrivaoParcelas"), conninfo, QString::number(titulo),
                          QString::number(quantidade)});
        m_p.start();
    }
    // If the clerk still runs, closing its stdin ends its getline with an empty line, so it goes
    // on to its writes and exits. It gets 20 seconds before it is killed.
    ~ProcessoParcelas() {
        if (m_p.state() != QProcess::NotRunning) {
            m_p.closeWriteChannel();
            if (!m_p.waitForFinished(20000)) m_p.kill();
        }
    }
    // Waits until the word was said; false when the process ended or went silent first.
    bool espera(const QByteArray& palavra, int ms = 60000) {
        // m_saida keeps every byte read so far and is never cleared, so a word said before this
        // call still counts. The word must be followed by '\n', so a word still being written is
        // not matched. Each pass waits up to 200 ms for output.
        QElapsedTimer t;
        t.start();
        while (!m_saida.contains(palavra + '\n')) {
            if (t.elapsed() > ms) return false;
            // waitForReadyRead returns false both on its 200 ms timeout and when the process has
            // ended. Only in the second case is the remaining output read and the answer final.
            if (!m_p.waitForReadyRead(200) && m_p.state() == QProcess::NotRunning) {
                m_saida += m_p.readAllStandardOutput();
                return m_saida.contains(palavra + '\n');
            }
            m_saida += m_p.readAllStandardOutput();
        }
        return true;
    }
    // Sends the line the clerk's getline waits for, and waits until it is written to the pipe, so
    // the clerk can act before the test next polls the database.
    void ordem() {
        m_p.write("VAI\n");
        m_p.waitForBytesWritten(10000);
    }
    // Reads the number after the first "PID " up to its newline, or 0 before the clerk has said
    // it. For output "PID 4242\nPRONTO\n", i is 0 and the newline is at 8, so mid(4, 4) gives
    // "4242".
    int pid() const {
        const qsizetype i = m_saida.indexOf("PID ");
        return i < 0 ? 0 : m_saida.mid(i + 4, m_saida.indexOf('\n', i) - i - 4).toInt();
    }
    QString tudo() const { return QString::fromUtf8(m_saida); }

private:
    // The clerk process; everything it prints is appended to m_saida by espera.
    QProcess m_p;
    QByteArray m_saida;
};

// Title 35, open, issued today and due in 10 days, numbered and worth as given.
QString tituloDeHoje(const QString& numero, const QString& valor) {
    // The value is placed into the statement unquoted, so it must be a numeric literal such as
    // "100.00"; the number is quoted. Key 35 is fixed, so each fixture can hold one such title.
    return QStringLiteral(
               "INSERT INTO brexa_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, "
               "codigo_fornecedor, numero_titulo, data_emissao, data_vencimento_original, data_vencimento, "
               "codigo_indice, valor, valor_pago, origem, situacao_aprovacao, sequencial_especie_titulo, "
               "numero_titulo_banco, usuario_criacao, modalidade_pagamento, tipo_desconto, desconto, despesas, "
               "abatimento, multa, mora_diaria) VALUES (35, 1, 1, 100, '%1', current_date, current_date + 10, "
               "current_date + 10, 1, %2, 0, 'D', 'N', 1, '.', 'OPERADOR', '00', 'P', 0, 0, 0, 0, 0);")
        .arg(numero, valor);
}

// The clerk's screens: the messages recorded, the errors that reach the handler, and the browser
// listing the open, overdue and settled titles.
struct Tela {
    // Shared with escopo, which is built from it; tests queue answers on it and read back the
    // texts it recorded.
    std::shared_ptr<brexa::RecordingMessageService> msgs = std::make_shared<brexa::RecordingMessageService>();
    // Declared after msgs because members are built in declaration order and this initializer
    // reads msgs; it is also destroyed before msgs.
    brexa::ScopedMessageService escopo{msgs};
    // Messages of the exceptions that reach the handler set in the constructor.
    QStringList erros;
    std::unique_ptr<TF_Titulo_Pagar> nav;
    Tela() {
        // Rethrows the captured exception to tell its kind: a database error gives its message,
        // and any other standard exception gives its what() text.
        brexa::setExceptionHandler([this](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const brexa::db::DatabaseError& x) {
                erros << x.message();
            } catch (const std::exception& x) {
                erros << QString::fromUtf8(x.what());
            }
        });
        nav = std::make_unique<TF_Titulo_Pagar>();
        // The filter boxes are set before the search so it lists what they select: the first three
        // on, the fourth off.
        nav->CheckBox1->setChecked(true);
        nav->CheckBox2->setChecked(true);
        nav->CheckBox3->setChecked(true);
        nav->CheckBox4->setChecked(false);
        // The search runs under brexa::guard after the handler is installed, as every screen
        // action in these tests does, so its errors can land in erros rather than escape the
        // constructor.
        brexa::guard([this] { nav->B_PesquisaClick(); });
    }
    // The browser goes first while the handler is still set. Then the handler is cleared, because
    // its lambda holds this and must not outlive the Tela.
    ~Tela() {
        nav.reset();
        brexa::setExceptionHandler(nullptr);
    }
};

} // namespace

class TstExternoParcelas : public QObject {
    Q_OBJECT

    std::unique_ptr<BoundFixture> m_f;

    // Reads one value through the fixture's m_tdb connection; every database check in these tests
    // is read this way.
    QString banco(const QString& sql) const { return m_f->m_tdb.value(sql); }
    // Each test gets a fresh fixture seeded by one script: the list's titles, the generator's
    // titles 30 to 34, then the test's extra SQL. The extra SQL comes last so it can refer to rows
    // seeded before it.
    void abre(const QString& extra = {}) {
        m_f = std::make_unique<BoundFixture>();
        m_f->bindAfter(QString::fromUtf8(brexa::teste::kTitulos) + QString::fromUtf8(kParcelas) + extra);
    }
    // Plans and writes every copy; the refusal's message ("" when none) and the keys written.
    QString gera(const PedidoParcelas& p, QList<qint64>* chaves = nullptr, brexa::db::Database* outro = nullptr) {
        // Writes through another Database when one is given, otherwise through the fixture's. The
        // first exception stops the run, so chaves holds the keys written up to it. The result is
        // empty on success, or prefixed RECUSA or ERRO like the clerk process's lines.
        GeracaoParcelas g(outro ? *outro : *m_f->m_db);
        try {
            g.planeja(p);
            for (int i = 0; i < g.copias().size(); ++i) {
                const qint64 k = g.grava(i);
                if (chaves) *chaves << k;
            }
        } catch (const RecusaParcelas& r) {
            return QStringLiteral("RECUSA ") + r.mensagem;
        } catch (const brexa::db::DatabaseError& e) {
            return QStringLiteral("ERRO ") + e.message();
        } catch (const std::exception& e) {
            return QStringLiteral("ERRO ") + QString::fromUtf8(e.what());
        }
        return {};
    }

private slots:
    // Runs after every test function and data row. m_f is null when a test never called abre, so
    // release only happens for a fixture that exists.
    void cleanup() {
        if (m_f) m_f->release();
        m_f.reset();
    }

    // --- The title number -------------------------------------------------------------------------

    void divideNumero_data() {
        // Expected pieces are joined with '|', and an empty piece shows as nothing between bars.
        // Worked: "123-2/A" gives prefix 123, installment 2, suffix A. With no '-', a slash takes
        // its place ("NF/A" gives NF and A). A number with neither separator is all installment.
        // An empty installment reads as 1.
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("pedacos"); // prefixo|parcela|sufixo
        QTest::newRow("123-2/A") << "123-2/A" << "123|2|A";
        QTest::newRow("123-2") << "123-2" << "123|2|";
        QTest::newRow("123/A") << "123/A" << "123|A|";
        QTest::newRow("123") << "123" << "|123|";
        QTest::newRow("NF/A") << "NF/A" << "NF|A|";
        QTest::newRow("empty") << "" << "|1|";
        QTest::newRow("1-2-3") << "1-2-3" << "1|2|3";
        QTest::newRow("slashes only") << "1/2/3" << "1|2|3";
        QTest::newRow("empty installment") << "123-/A" << "123|1|A";
        QTest::newRow("spaces trimmed") << " 12 - 7 / B " << "12|7|B";
        QTest::newRow("third separator kept in suffix") << "1-2-3-4" << "1|2|3-4";
    }
    void divideNumero() {
        QFETCH(QString, numero);
        QFETCH(QString, pedacos);
        const NumeroTitulo n = DivideNumeroTitulo(numero);
        QCOMPARE(QStringList({n.prefixo, n.parcela, n.sufixo}).join(u'|'), pedacos);
    }

    // Copies are numbered from the source's installment plus one, without zero padding: "X-9"
    // gives X-10, X-11. An installment that is not a number ("NF/A") starts the copies at 1, or at
    // 2 in contract mode. A number with no separator is all installment, so "123" gives an empty
    // prefix and -124, -125. A suffix is carried along: "123-2/A" gives 123-3/A.
    void numerosParcelas_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<int>("copias");
        QTest::addColumn<bool>("contrato");
        QTest::addColumn<QString>("numeros");
        QTest::newRow("123-1") << "123-1" << 2 << false << "123-2;123-3";
        QTest::newRow("no separator") << "123" << 2 << false << "-124;-125";
        QTest::newRow("NF/A") << "NF/A" << 2 << false << "NF-1;NF-2";
        QTest::newRow("NF/A contract") << "NF/A" << 2 << true << "NF-2;NF-3";
        QTest::newRow("suffix kept") << "123-2/A" << 2 << false << "123-3/A;123-4/A";
        QTest::newRow("contract, whole installment") << "C-1" << 3 << true << "C-2;C-3;C-4";
        QTest::newRow("crossing a digit") << "X-9" << 2 << false << "X-10;X-11";
    }
    void numerosParcelas() {
        QFETCH(QString, numero);
        QFETCH(int, copias);
        QFETCH(bool, contrato);
        QFETCH(QString, numeros);
        QCOMPARE(NumerosParcelas(numero, copias, contrato).join(u';'), numeros);
    }

    // Only whole numbers, signed ones included, are read. "" in lido stands for a refusal;
    // decimals with either mark, letters, mixed text and empty text are all refused.
    void inteiroDoTexto_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("lido"); // "" when refused
        QTest::newRow("30") << "30" << "30";
        QTest::newRow("negative") << "-3" << "-3";
        QTest::newRow("decimal") << "3.5" << "";
        QTest::newRow("comma decimal") << "3,5" << "";
        QTest::newRow("letters") << "A" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("digits and letters") << "3x" << "";
    }
    void inteiroDoTexto() {
        QFETCH(QString, texto);
        QFETCH(QString, lido);
        const auto n = InteiroDoTexto(texto);
        // A refusal is shown as the empty string so it matches the table's "".
        QCOMPARE(n ? QString::number(*n) : QString(), lido);
    }

    // --- Due dates on the calendar ------------------------------------------------------------------

    void vencimentos_data() {
        // modo is the enum's number: 0 for a fixed date, 2 for a term in days. From 10/01/2025
        // with a 30-day term, copy 1 falls on 09/02 (21 days to 31/01, then 9 more) and copy 2 on
        // 11/03 (19 days to 28/02, then 11 more). So copy i falls on base plus term times i. Each
        // expected date is a plain calendar count, unaffected by the clock change or the leap day.
        QTest::addColumn<int>("modo");
        QTest::addColumn<QDate>("base");
        QTest::addColumn<int>("prazo");
        QTest::addColumn<int>("copias");
        QTest::addColumn<QString>("datas");
        QTest::newRow("Prazo 30 from 10/01/2025") << 2 << QDate(2025, 1, 10) << 30 << 2 << "2025-02-09;2025-03-11";
        QTest::newRow("Data Fixa") << 0 << QDate(2025, 1, 10) << 30 << 2 << "2025-01-10;2025-01-10";
        QTest::newRow("Prazo 30 across a DST start") << 2 << QDate(2018, 10, 20) << 30 << 1 << "2018-11-19";
        QTest::newRow("Prazo 1 on the DST start") << 2 << QDate(2018, 11, 3) << 1 << 3
                                                  << "2018-11-04;2018-11-05;2018-11-06";
        QTest::newRow("Prazo across a leap day") << 2 << QDate(2024, 2, 28) << 1 << 2 << "2024-02-29;2024-03-01";
    }
    void vencimentos() {
        QFETCH(int, modo);
        QFETCH(QDate, base);
        QFETCH(int, prazo);
        QFETCH(int, copias);
        QFETCH(QString, datas);
        QStringList r;
        for (const QDate& d : VencimentosCalendario(ModoVencimento(modo), base, prazo, copias))
            r << d.toString(Qt::ISODate);
        QCOMPARE(r.join(u';'), datas);
    }

    // --- Values -------------------------------------------------------------------------------------------

    void valores_data() {
        // recusa is the refusal code: 0 none, 1 count not accepted, 2 the contract's last copy not
        // positive, 3 the invoice's titles passing its total. On acceptance, valores lists the
        // copies' values. For code 2 it holds the last copy's value, and for code 3 the invoice
        // titles' sum.
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<bool>("contrato");
        QTest::addColumn<QString>("valorContrato");
        QTest::addColumn<bool>("previsao");
        QTest::addColumn<bool>("temNota");
        QTest::addColumn<QString>("totalNota");
        QTest::addColumn<QString>("somaNota");
        QTest::addColumn<int>("recusa");
        QTest::addColumn<QString>("valores"); // or, refused, what the last / the invoice's titles would be
        // In contract mode the count includes the source. The source and two copies of 300 make
        // 900, so the last of the three copies takes 1000 − 900 = 100.
        QTest::newRow("contract 1000/300/4") << "300" << 4 << true << "1000" << false << false << "0" << "0" << 0
                                             << "300;300;100";
        // Invoice mode: 400 already stands against the invoice's 1000, the first copy repeats 400,
        // and the last takes 1000 − 400 − 400 = 200.
        QTest::newRow("invoice 1000/400/2") << "400" << 2 << false << "0" << false << true << "1000" << "400" << 0
                                            << "400;200";
        QTest::newRow("plain title") << "100" << 2 << false << "0" << false << false << "0" << "0" << 0 << "100;100";
        // Three copies of 400 on top of the 400 stored sum to 1600 against 1000, so the run is
        // refused with that sum.
        QTest::newRow("invoice 1000/400/3 would sum 1600") << "400" << 3 << false << "0" << false << true << "1000"
                                                           << "400" << 3 << "1600";
        // 500 stored plus one copy of 500 leave 0 for the last copy, which is refused too: 500 + 2
        // × 500 = 1500.
        QTest::newRow("invoice remainder exactly 0") << "500" << 2 << false << "0" << false << true << "1000"
                                                     << "500" << 3 << "1500";
        QTest::newRow("invoice already covered, one copy") << "500" << 1 << false << "0" << false << true << "1000"
                                                           << "1000" << 3 << "1500";
        QTest::newRow("forecast skips the remainder") << "400" << 3 << false << "0" << true << true << "1000"
                                                      << "400" << 0 << "400;400;400";
        QTest::newRow("forecast skips the difference") << "300" << 4 << true << "1000" << true << false << "0"
                                                       << "0" << 0 << "300;300;300";
        QTest::newRow("count 0") << "100" << 0 << false << "0" << false << false << "0" << "0" << 1 << "";
        QTest::newRow("count -1") << "100" << -1 << false << "0" << false << false << "0" << "0" << 1 << "";
        QTest::newRow("contract count 1") << "300" << 1 << true << "1000" << false << false << "0" << "0" << 1 << "";
        // The source and three copies of 300 reach 1200, which would leave −200 for the last copy.
        QTest::newRow("contract passed") << "300" << 5 << true << "1000" << false << false << "0" << "0" << 2
                                         << "-200";
        // The source and three copies of 250 already make 1000, so the last copy would be 0 and is
        // refused.
        QTest::newRow("contract last copy zero") << "250" << 5 << true << "1000" << false << false << "0" << "0" << 2
                                                 << "0";
        // 9999999999999.99 − 2 × 3333333333333.32 = 3333333333333.35: the difference stays exact
        // to the cent at 13 digits.
        QTest::newRow("13 digits, contract in 3") << "3333333333333.32" << 3 << true << "9999999999999.99" << false
                                                  << false << "0" << "0" << 0 << "3333333333333.32;3333333333333.35";
        QTest::newRow("13 digits, invoice in 3") << "3333333333333.32" << 2 << false << "0" << false << true
                                                 << "9999999999999.99" << "3333333333333.32" << 0
                                                 << "3333333333333.32;3333333333333.35";
        // 0.03 − 0.01 − 0.01 leaves 0.01 for the last copy.
        QTest::newRow("0.01 in 3, invoice") << "0.01" << 2 << false << "0" << false << true << "0.03" << "0.01" << 0
                                            << "0.01;0.01";
        QTest::newRow("0.01 in 3, contract") << "0.01" << 3 << true << "0.03" << false << false << "0" << "0" << 0
                                             << "0.01;0.01";
        // A value with a third decimal is carried as given, not rounded to the cent.
        QTest::newRow("values not rounded") << "100.005" << 2 << false << "0" << false << false << "0" << "0" << 0
                                            << "100.005;100.005";
    }
    void valores() {
        QFETCH(QString, valor);
        QFETCH(int, quantidade);
        QFETCH(bool, contrato);
        QFETCH(QString, valorContrato);
        QFETCH(bool, previsao);
        QFETCH(bool, temNota);
        QFETCH(QString, totalNota);
        QFETCH(QString, somaNota);
        QFETCH(int, recusa);
        QFETCH(QString, valores);
        PedidoValores p;
        p.valor = dx(valor);
        p.quantidade = quantidade;
        p.contrato = contrato;
        p.valorContrato = dx(valorContrato);
        p.previsao = previsao;
        p.temNota = temNota;
        p.totalNota = dx(totalNota);
        p.somaTitulosNota = dx(somaNota);
        const ValoresParcelas v = CalculaValoresParcelas(p);
        // When a run is refused no value is produced, and the code picks which single figure is
        // compared.
        QCOMPARE(int(v.recusa), recusa);
        if (recusa == 0) QCOMPARE(lista(v.valores), valores);
        if (recusa != 0) QVERIFY(v.valores.isEmpty());
        if (recusa == 2) QCOMPARE(tx(v.ultima), valores);
        if (recusa == 3) QCOMPARE(tx(v.somaTitulos), valores);
    }

    // A count exists only when both amounts are positive and the value divides the contract
    // exactly. 1000 / 250 gives 4, while 1000 / 300 has no whole count. 3333333333333.33 × 3 =
    // 9999999999999.99, so the 13-digit row gives 3.
    void quantidadeContrato_data() {
        QTest::addColumn<QString>("contrato");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("quantidade"); // -1: none
        QTest::newRow("1000 / 250") << "1000" << "250" << 4;
        QTest::newRow("1000 / 300 is 3.333") << "1000" << "300" << -1;
        QTest::newRow("value 0") << "1000" << "0" << -1;
        QTest::newRow("negative value") << "1000" << "-250" << -1;
        QTest::newRow("0.03 / 0.01") << "0.03" << "0.01" << 3;
        QTest::newRow("13 digits") << "9999999999999.99" << "3333333333333.33" << 3;
        QTest::newRow("contract 0") << "0" << "250" << -1;
    }
    void quantidadeContrato() {
        QFETCH(QString, contrato);
        QFETCH(QString, valor);
        QFETCH(int, quantidade);
        const auto q = QuantidadeContrato(dx(contrato), dx(valor));
        // No count is compared as -1, the table's mark for none.
        QCOMPARE(q ? *q : -1, quantidade);
    }

    // --- Cost lines ---------------------------------------------------------------------------------------

    void linhasCusto_data() {
        QTest::addColumn<QString>("linhas");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("esperado"); // "" when only the sum, the signs and the shares are checked
        QTest::newRow("200 + 100 to 100") << "200;100" << "100" << "66.67;33.33";
        QTest::newRow("100 + 200 to 100") << "100;200" << "100" << "33.33;66.67";
        QTest::newRow("60 + 40 to 100") << "60;40" << "100" << "60;40";
        QTest::newRow("300 + 100 to 200") << "300;100" << "200" << "150;50";
        QTest::newRow("shares of 33.33%") << "3333;3333;3334" << "100" << "33.33;33.33;33.34";
        QTest::newRow("0.01 in 3") << "1;1;1" << "0.01" << "";
        QTest::newRow("13 digits in 7") << "1;1;1;1;1;1;1" << "9999999999999.99" << "";
        QTest::newRow("one line") << "300" << "100" << "100";
        QTest::newRow("lines of 0") << "0;0" << "50" << "0;50";
        QTest::newRow("13-digit lines to a 13-digit copy")
            << "1111111111111.11;2222222222222.21" << "3333333333333.35" << "";
    }
    // The split must keep one result per line, none negative, each in whole cents and each within
    // a cent of its exact share computed to 6 places. The results must also sum exactly to the
    // copy's value.
    void linhasCusto() {
        QFETCH(QString, linhas);
        QFETCH(QString, valor);
        QFETCH(QString, esperado);
        const QList<Decimal> fonte = decimais(linhas);
        const QList<Decimal> r = DivideLinhasCusto(fonte, dx(valor));
        QCOMPARE(r.size(), fonte.size());
        Decimal soma = dx(QStringLiteral("0")), total = soma;
        for (const Decimal& d : fonte)
            total += d;
        for (int i = 0; i < r.size(); ++i) {
            soma += r[i];
            QVERIFY2(r[i] >= dx(QStringLiteral("0")), qPrintable(lista(r)));
            const QString t = tx(r[i]);
            // A normalized amount has at most two digits after its point. In "66.67" the point is
            // at index 2 of 5 characters, and 5 − 2 = 3; "66.675" would give 4.
            QVERIFY2(!t.contains(u'.') || t.size() - t.indexOf(u'.') <= 3, qPrintable(t)); // whole cents
            // With a zero total there is no share to compare, as in the row of zero lines.
            if (total > dx(QStringLiteral("0"))) {
                // Each line within a cent of its share.
                const Decimal parte = Decimal::divide(fonte[i] * dx(valor), total, 6);
                // For 200 of 300 split to 100, the share is 66.666667 and the result 66.67, a
                // difference of 0.003333, within the 0.01 allowed.
                const Decimal diferenca = r[i] > parte ? r[i] - parte : parte - r[i];
                QVERIFY2(diferenca <= dx(QStringLiteral("0.01")), qPrintable(lista(r)));
            }
        }
        // Compared in normalized form, so "100" and "100.00" count as equal.
        QCOMPARE(tx(soma), tx(dx(valor)));
        if (!esperado.isEmpty()) QCOMPARE(lista(r), lista(decimais(esperado)));
    }

    // --- Cost generation and contracts ----------------------------------------------------------------------

    void geracaoDevida_data() {
        // Generation is due only for an invoice title whose lines are missing or whose value
        // changed, and only with a start date on or before the emission, 10/01/2025 here. An empty
        // start date, or one a day later, is not due.
        QTest::addColumn<bool>("temNota");
        QTest::addColumn<bool>("semLinhas");
        QTest::addColumn<bool>("valorMudou");
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<bool>("devida");
        const QDate emissao(2025, 1, 10);
        QTest::newRow("no invoice") << false << true << true << QDate(2020, 1, 1) << false;
        QTest::newRow("lines, value unchanged") << true << false << false << QDate(2020, 1, 1) << false;
        QTest::newRow("no lines") << true << true << false << QDate(2020, 1, 1) << true;
        QTest::newRow("value changed") << true << false << true << QDate(2020, 1, 1) << true;
        QTest::newRow("start empty") << true << true << true << QDate() << false;
        QTest::newRow("start after emission") << true << true << true << emissao.addDays(1) << false;
        QTest::newRow("start on emission") << true << true << true << emissao << true;
    }
    void geracaoDevida() {
        QFETCH(bool, temNota);
        QFETCH(bool, semLinhas);
        QFETCH(bool, valorMudou);
        QFETCH(QDate, inicio);
        QFETCH(bool, devida);
        // An invalid QDate in the table stands for no start date.
        const std::optional<QDate> i = inicio.isValid() ? std::optional<QDate>(inicio) : std::nullopt;
        QCOMPARE(GeracaoCustoDevida(temNota, semLinhas, valorMudou, i, QDate(2025, 1, 10)), devida);
    }

    // Types FO and CG serve when the contract's supplier is the title's, 100 in every row. DP
    // serves with no supplier given. An unknown or empty type does not serve.
    void contratoServe_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<qint64>("fornecedor"); // 0: none
        QTest::addColumn<bool>("serve");
        QTest::newRow("FO, same supplier") << "FO" << qint64(100) << true;
        QTest::newRow("DP, no supplier") << "DP" << qint64(0) << true;
        QTest::newRow("CG, same supplier") << "CG" << qint64(100) << true;
        QTest::newRow("FO, other supplier") << "FO" << qint64(200) << false;
        QTest::newRow("other type") << "XX" << qint64(100) << false;
        QTest::newRow("empty type") << "" << qint64(0) << false;
    }
    void contratoServe() {
        QFETCH(QString, tipo);
        QFETCH(qint64, fornecedor);
        QFETCH(bool, serve);
        // Supplier 0 in the table is passed as no supplier.
        QCOMPARE(ContratoServe(tipo, fornecedor ? std::optional<qint64>(fornecedor) : std::nullopt, 100), serve);
    }

    // --- On the database: whole runs --------------------------------------------------------------------

    void runs_data() {
        // Dia Fixo rows: from 31/01 come 28/02 and then 31/03, and from 28/02/2025 comes 31/03.
        // Invoice and contract rows repeat the values worked out in valores, now stored with two
        // decimals and carrying the source's origin.
        QTest::addColumn<qint64>("titulo");
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QDate>("base");
        QTest::addColumn<int>("prazo");
        QTest::addColumn<QString>("contrato"); // "" outside contract mode
        QTest::addColumn<QString>("copias");   // numero|vencimento|original|valor|origem;...
        const QDate b(2025, 1, 10);
        QTest::newRow("Prazo 30") << qint64(30) << 2 << 2 << b << 30 << ""
                                  << "123-2|2025-02-09|2025-02-09|100.00|D;123-3|2025-03-11|2025-03-11|100.00|D";
        QTest::newRow("Data Fixa") << qint64(30) << 2 << 0 << b << 30 << ""
                                   << "123-2|2025-01-10|2025-01-10|100.00|D;123-3|2025-01-10|2025-01-10|100.00|D";
        QTest::newRow("Dia Fixo") << qint64(30) << 2 << 1 << b << 30 << ""
                                  << "123-2|2025-02-10|2025-02-10|100.00|D;123-3|2025-03-10|2025-03-10|100.00|D";
        QTest::newRow("Dia Fixo from 31/01") << qint64(30) << 2 << 1 << QDate(2025, 1, 31) << 30 << ""
                                             << "123-2|2025-02-28|2025-02-28|100.00|D;"
                                                "123-3|2025-03-31|2025-03-31|100.00|D";
        QTest::newRow("Dia Fixo from 28/02/2025") << qint64(30) << 1 << 1 << QDate(2025, 2, 28) << 30 << ""
                                                  << "123-2|2025-03-31|2025-03-31|100.00|D";
        QTest::newRow("Prazo 30 across a DST start") << qint64(30) << 1 << 2 << QDate(2018, 10, 20) << 30 << ""
                                                     << "123-2|2018-11-19|2018-11-19|100.00|D";
        QTest::newRow("Prazo 1 on the DST start") << qint64(30) << 2 << 2 << QDate(2018, 11, 3) << 1 << ""
                                                  << "123-2|2018-11-04|2018-11-04|100.00|D;"
                                                     "123-3|2018-11-05|2018-11-05|100.00|D";
        // Title 31 is the only title of invoice 500, which is worth 1000, and it holds 400. So the
        // copies are 400 and the remaining 200.
        QTest::newRow("invoice remainder") << qint64(31) << 2 << 2 << b << 30 << ""
                                           << "NF-1|2025-02-09|2025-02-09|400.00|M;NF-2|2025-03-11|2025-03-11|200.00|M";
        // A contract of 1000 over title 32's 300, count 4: two copies of 300 and the difference of
        // 100, all on the fixed base date.
        QTest::newRow("contract difference") << qint64(32) << 4 << 0 << b << 30 << "1000"
                                             << "C-2|2025-01-10|2025-01-10|300.00|T;C-3|2025-01-10|2025-01-10|300.00|T;"
                                                "C-4|2025-01-10|2025-01-10|100.00|T";
        QTest::newRow("13-digit invoice") << qint64(33) << 2 << 0 << b << 30 << ""
                                          << "G-2|2025-01-10|2025-01-10|3333333333333.32|M;"
                                             "G-3|2025-01-10|2025-01-10|3333333333333.35|M";
        QTest::newRow("0.01 in 3") << qint64(34) << 2 << 0 << b << 30 << ""
                                   << "P-2|2025-01-10|2025-01-10|0.01|M;P-3|2025-01-10|2025-01-10|0.01|M";
    }
    void runs() {
        QFETCH(qint64, titulo);
        QFETCH(int, quantidade);
        QFETCH(int, modo);
        QFETCH(QDate, base);
        QFETCH(int, prazo);
        QFETCH(QString, contrato);
        QFETCH(QString, copias);
        abre();
        PedidoParcelas p = pedido(titulo, quantidade, ModoVencimento(modo), base, prazo);
        p.contrato = !contrato.isEmpty();
        if (p.contrato) p.valorContrato = dx(contrato);
        // The source's whole row as text, taken before the run, so a change to any of its columns
        // shows at the end.
        const QString fonte = banco(QStringLiteral("SELECT t::text FROM brexa_fin.titulo_pagar t "
                                                   "WHERE sequencial_titulo_pagar = %1")
                                        .arg(titulo));
        QList<qint64> chaves;
        const QString r = gera(p, &chaves);
        QVERIFY2(r.isEmpty(), qPrintable(r));
        QCOMPARE(banco(QString::fromLatin1(kCopias)), copias);
        QCOMPARE(banco(QString::fromLatin1(kLinhasErradas)), QStringLiteral("0"));
        // The copies carry the source's supplier, company, species and the creating user.
        QCOMPARE(banco(QStringLiteral("SELECT count(*) FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar > 100 "
                                      "AND (codigo_fornecedor, codigo_empresa, sequencial_especie_titulo, "
                                      "codigo_empresa_local, data_emissao) = (SELECT codigo_fornecedor, codigo_empresa, "
                                      "sequencial_especie_titulo, codigo_empresa_local, data_emissao FROM "
                                      "brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1) "
                                      "AND usuario_criacao = 'OPERADOR'")
                           .arg(titulo)),
                 QString::number(chaves.size()));
        // One key per copy string, counted by its separators.
        QCOMPARE(chaves.size(), copias.count(u';') + 1);
        // The source stays as it was.
        QCOMPARE(banco(QStringLiteral("SELECT t::text FROM brexa_fin.titulo_pagar t "
                                      "WHERE sequencial_titulo_pagar = %1")
                           .arg(titulo)),
                 fonte);
    }

    // Forecast copies: origin 'P', the chosen local company and emission date, no remainder.
    void previsao() {
        // Title 31 in three forecast copies: each is 400 even though 400 + 3 × 400 passes the
        // invoice's 1000. The same count is refused outside forecast mode in recusadas.
        abre();
        PedidoParcelas p = pedido(31, 3, ModoVencimento::DataFixa, QDate(2025, 1, 10));
        p.previsao = true;
        p.empresaLocal = 2;
        p.emissao = QDate(2025, 1, 5);
        const QString r = gera(p);
        QVERIFY2(r.isEmpty(), qPrintable(r));
        QCOMPARE(banco(QStringLiteral(
                     "SELECT string_agg(concat_ws('|', numero_titulo, valor, origem, codigo_empresa_local, "
                     "to_char(data_emissao, 'YYYY-MM-DD')), ';' ORDER BY sequencial_titulo_pagar) "
                     "FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar > 100")),
                 QStringLiteral("NF-1|400.00|P|2|2025-01-05;NF-2|400.00|P|2|2025-01-05;"
                                "NF-3|400.00|P|2|2025-01-05"));
        QCOMPARE(banco(QString::fromLatin1(kLinhasErradas)), QStringLiteral("0"));
    }

    // Runs refused before anything is written: the message, and no title nor line written.
    void recusadas_data() {
        // A mensagem beginning with '#' lists digit runs the message must hold, so amounts match
        // whatever format they are printed in. 100000 and 160000 are the digits of 1000.00 and
        // 1600.00: the invoice total, and the sum three copies of title 31 would reach. An empty
        // mensagem only requires a refusal.
        QTest::addColumn<qint64>("titulo");
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<QString>("contrato");
        QTest::addColumn<int>("previsao"); // 0 no, 1 without local company, 2 without emission date
        QTest::addColumn<QString>("mensagem"); // the message holds it; "#digits" its digits hold them
        QTest::newRow("invoice would pass its total")
            << qint64(31) << 3 << "" << 0 << "#100000|160000";
        QTest::newRow("count 0") << qint64(30) << 0 << "" << 0 << "Digite a quantidade de parcelas !";
        QTest::newRow("count -2") << qint64(30) << -2 << "" << 0 << "Digite a quantidade de parcelas !";
        QTest::newRow("contract count 1") << qint64(32) << 1 << "1000" << 0 << "Digite a quantidade de parcelas !";
        QTest::newRow("contract passed") << qint64(32) << 5 << "1000" << 0 << "";
        QTest::newRow("13-digit invoice would pass its total") << qint64(33) << 4 << "" << 0 << "";
    }
    void recusadas() {
        QFETCH(qint64, titulo);
        QFETCH(int, quantidade);
        QFETCH(QString, contrato);
        QFETCH(int, previsao);
        QFETCH(QString, mensagem);
        abre();
        PedidoParcelas p = pedido(titulo, quantidade, ModoVencimento::ProjecaoDias, QDate(2025, 1, 10));
        p.contrato = !contrato.isEmpty();
        if (p.contrato) p.valorContrato = dx(contrato);
        if (previsao) {
            p.previsao = true;
            // A null QVariant stands for no local company, and an invalid QDate for no emission
            // date.
            p.empresaLocal = previsao == 1 ? QVariant() : QVariant(2);
            p.emissao = previsao == 2 ? QDate() : QDate(2025, 1, 5);
        }
        const QString r = gera(p);
        QVERIFY2(r.startsWith(QLatin1String("RECUSA ")), qPrintable(r));
        if (mensagem.startsWith(u'#')) {
            for (const QString& d : mensagem.mid(1).split(u'|'))
                QVERIFY2(digitos(r).contains(d), qPrintable(r));
        } else if (!mensagem.isEmpty()) {
            QVERIFY2(r.contains(mensagem), qPrintable(r));
        }
        // kCopias folds no rows into an empty string, so nothing written compares equal to an
        // empty QString.
        QCOMPARE(banco(QString::fromLatin1(kCopias)), QString());
        QCOMPARE(banco(QString::fromLatin1(kLinhasNovas)), QStringLiteral("0"));
    }

    // A number already stored stops the run before that copy; the copies before it stay.
    void duplicadaParaARodada() {
        // Title 40 takes the number 123-3 for the same supplier, species and company as title 30.
        // So of 123-2, 123-3 and 123-4, the second copy collides.
        abre(QStringLiteral(
            "INSERT INTO brexa_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, "
            "numero_titulo, sequencial_especie_titulo, valor, data_emissao, data_vencimento, origem) "
            "VALUES (40, 1, 100, '123-3', 1, 5, DATE '2025-01-02', DATE '2025-01-10', 'D');"));
        GeracaoParcelas g(*m_f->m_db);
        QString recusa;
        int gravadas = 0;
        bool aviso = false;
        try {
            // The refusal at copy 2 leaves copy 1 in the table, and copy 3 is never tried.
            g.planeja(pedido(30, 3, ModoVencimento::ProjecaoDias, QDate(2025, 1, 10)));
            for (int i = 0; i < g.copias().size(); ++i) {
                g.grava(i);
                ++gravadas;
            }
        } catch (const RecusaParcelas& r) {
            recusa = r.mensagem;
            aviso = r.aviso;
        }
        QVERIFY2(recusa.contains(QString::fromUtf8("Operação não permitida! Já existe um título a pagar com este mesmo "
                                                   "número, fornecedor, espécie e empresa!")),
                 qPrintable(recusa));
        // The duplicate's refusal carries aviso set.
        QVERIFY(aviso);
        QCOMPARE(gravadas, 1);
        QCOMPARE(banco(QString::fromLatin1(kCopias)), QStringLiteral("123-2|2025-02-09|2025-02-09|100.00|D"));
        QCOMPARE(banco(QStringLiteral("SELECT count(*) FROM brexa_fin.titulo_pagar WHERE numero_titulo = '123-3'")),
                 QStringLiteral("1"));
        QCOMPARE(banco(QString::fromLatin1(kLinhasErradas)), QStringLiteral("0"));
    }

    // The read-only login: the first copy is refused with the server's message; nothing is written.
    void leitor() {
        abre();
        // Logs in as the role named leitor. The server refuses its first write with a message
        // saying read-only, which reaches gera as a database error, hence ERRO rather than RECUSA.
        PGconn* c = m_f->m_tdb.connect(QStringLiteral("leitor"));
        QString r;
        {
            brexa::db::Database leitura;
            leitura.bind(c);
            r = gera(pedido(30, 2, ModoVencimento::ProjecaoDias, QDate(2025, 1, 10)), nullptr, &leitura);
            leitura.unbind();
        }
        PQfinish(c);
        QVERIFY2(r.startsWith(QLatin1String("ERRO ")), qPrintable(r));
        QVERIFY2(r.contains(QLatin1String("read-only")), qPrintable(r));
        QCOMPARE(banco(QString::fromLatin1(kCopias)), QString());
        QCOMPARE(banco(QString::fromLatin1(kLinhasNovas)), QStringLiteral("0"));
    }

    // A run leaves nothing pending in the clerk's session: what he had open stays his to commit.
    void naoLevaOPendente() {
        abre();
        // An open transaction with an uncommitted change to title 11 stands for work the clerk has
        // pending, and the run uses the same Database. If the run committed it, observacao would
        // still read 'pendente' after the rollback below.
        m_f->m_db->startTransaction();
        m_f->m_db->execute(QStringLiteral("UPDATE brexa_fin.titulo_pagar SET observacao = 'pendente' "
                                          "WHERE sequencial_titulo_pagar = 11"));
        const QString r = gera(pedido(30, 1, ModoVencimento::ProjecaoDias, QDate(2025, 1, 10)));
        // Rolls back whatever is still open, which undoes the pending update unless the run
        // already committed it.
        if (m_f->m_db->inTransaction()) m_f->m_db->rollback();
        // A refusal is acceptable here; only a failure counts against the run.
        QVERIFY2(!r.startsWith(QLatin1String("ERRO")), qPrintable(r));
        QCOMPARE(banco(QStringLiteral("SELECT coalesce(observacao, 'NULL') FROM brexa_fin.titulo_pagar "
                                      "WHERE sequencial_titulo_pagar = 11")),
                 QStringLiteral("NULL"));
    }

    // Contract registration from the editor: a 13-digit contract in 3 installments of a third; the
    // generator opens with the count, and the last copy takes the difference to the cent.
    void contratoPeloEditor() {
        // Title 35, K-1, is worth 3333333333333.33, and the contract of 9999999999999.99 is
        // exactly three times it, so the generator opens with count 3. The copies K-2 and K-3 take
        // 3333333333333.33 each, the last being 9999999999999.99 − 2 × 3333333333333.33.
        abre(tituloDeHoje(QStringLiteral("K-1"), QStringLiteral("3333333333333.33")));
        Tela tela;
        auto& msgs = tela.msgs;
        auto& erros = tela.erros;
        auto& nav = *tela.nav;
        QVERIFY(nav.Q_TituloPagar->locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 35));
        nav.v_CadastroContrato = true;
        nav.v_ValorContrato = *brexa::db::Decimal::fromString(QStringLiteral("9999999999999.99"));
        QString contagem;
        bool abriu = false, gerou = false;
        // Registered before B_AlteraClick, which opens the editor, so the hook runs when the
        // editor shows. The generator hook inside it lives only while b_parcelaClick runs.
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            AoAbrir<TF_GerarParcelasContasPagar> gerador([&](TF_GerarParcelasContasPagar* g) {
                gerou = true;
                contagem = g->Edit1->text();
                // Answers are queued before B_OKClick because the dialogs they answer appear
                // inside that click.
                msgs->answer(brexa::MsgDlgBtn::Yes);
                msgs->answer(brexa::MsgDlgBtn::OK);
                brexa::guard([g] { g->B_OKClick(); });
            });
            brexa::guard([f] { f->b_parcelaClick(); });
            // If the editor is still open, it is left through Sair, with No answering the question
            // Sair asks.
            if (f->isVisible()) {
                msgs->answer(brexa::MsgDlgBtn::No);
                brexa::guard([f] { f->B_SairClick(); });
            }
        });
        brexa::guard([&] { nav.B_AlteraClick(); });
        QVERIFY(abriu);
        QVERIFY2(gerou, qPrintable((msgs->texts() + erros).join(QStringLiteral(" | "))));
        QCOMPARE(contagem, QStringLiteral("3"));
        QCOMPARE(banco(QStringLiteral("SELECT string_agg(concat_ws('|', numero_titulo, valor), ';' ORDER BY "
                                      "sequencial_titulo_pagar) FROM brexa_fin.titulo_pagar "
                                      "WHERE sequencial_titulo_pagar > 100")),
                 QStringLiteral("K-2|3333333333333.33;K-3|3333333333333.33"));
    }

    // The generator as the clerk fills it in from the editor's "G&erar Parcelas": bad input gets a
    // message and writes nothing; a good run is told, and the browser and the editor move to the
    // first new title.
    void geradorNaTela_data() {
        // quantidade and prazo are the texts typed, and previsao 3 fills both forecast fields. An
        // empty mensagem only requires that something is told; otherwise the told text must
        // contain it. copias is how many titles must exist above key 100 afterwards.
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("prazo");
        QTest::addColumn<int>("previsao"); // 0 no, 1 without local company, 2 without emission date, 3 both given
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("copias");
        QTest::newRow("good run") << "2" << 2 << "" << "30" << 0 << "Parcelas geradas com sucesso !" << 2;
        QTest::newRow("forecast") << "2" << 2 << "" << "30" << 3 << "Parcelas geradas com sucesso !" << 2;
        QTest::newRow("count 0") << "0" << 2 << "" << "30" << 0 << "Digite a quantidade de parcelas !" << 0;
        QTest::newRow("count empty") << "" << 2 << "" << "30" << 0 << "Digite a quantidade de parcelas !" << 0;
        QTest::newRow("count not whole") << "2.5" << 2 << "" << "30" << 0 << "Parcelas" << 0;
        QTest::newRow("count letters") << "dois" << 2 << "" << "30" << 0 << "Parcelas" << 0;
        QTest::newRow("Prazo not whole") << "2" << 2 << "" << "3,5" << 0 << "Prazo" << 0;
        QTest::newRow("Prazo letters") << "2" << 2 << "" << "abc" << 0 << "Prazo" << 0;
        // 31/02/2025 is not a date; it is typed in the fixed-date mode (0), whose copies fall on
        // the base date.
        QTest::newRow("base date not a date") << "2" << 0 << "31/02/2025" << "30" << 0 << "" << 0;
        QTest::newRow("forecast without local company")
            << "2" << 2 << "" << "30" << 1 << "É necessário informar a Empresa Local!" << 0;
        QTest::newRow("forecast without emission date")
            << "2" << 2 << "" << "30" << 2 << "É necessário informar data de Emissão!" << 0;
    }
    void geradorNaTela() {
        QFETCH(QString, quantidade);
        QFETCH(int, modo);
        QFETCH(QString, base);
        QFETCH(QString, prazo);
        QFETCH(int, previsao);
        QFETCH(QString, mensagem);
        QFETCH(int, copias);
        abre(tituloDeHoje(QStringLiteral("F-1"), QStringLiteral("100.00")));
        Tela tela;
        auto& msgs = tela.msgs;
        auto& erros = tela.erros;
        auto& nav = *tela.nav;
        QVERIFY(nav.Q_TituloPagar->locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 35));
        bool abriu = false, gerou = false;
        QString ditas;
        qint64 chaveNoEditor = 0;
        int gerouParcela = 0;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            AoAbrir<TF_GerarParcelasContasPagar> gerador([&](TF_GerarParcelasContasPagar* g) {
                gerou = true;
                g->Edit1->setText(quantidade);
                // After setModo and setPrevisao, the click handlers are called as a clerk's click
                // runs them, before the fields they govern are filled.
                g->setModo(modo);
                g->AdrockRadioGroup1Click();
                if (!base.isEmpty()) g->cxDateEdit1->setText(base);
                g->Edit2->setText(prazo);
                if (previsao) {
                    g->setPrevisao(true);
                    g->cxRadioGroup1Click();
                    g->EditEmpresaLocal->setText(previsao == 1 ? QString() : QStringLiteral("2"));
                    g->cxDateEdit2->setText(previsao == 2 ? QString() : QStringLiteral("05/01/2025"));
                }
                // Only texts recorded from here on count as told by this click; all errors
                // recorded so far are added to them.
                const qsizetype antes = msgs->texts().size();
                msgs->answer(brexa::MsgDlgBtn::Yes);
                brexa::guard([g] { g->B_OKClick(); });
                ditas = (msgs->texts().mid(antes) + erros).join(QStringLiteral(" | "));
                // A generator left open by bad input is closed so b_parcelaClick can return.
                if (g->isVisible()) g->close();
            });
            brexa::guard([f] { f->b_parcelaClick(); });
            // Read right after generation: the browser must now sit on the first new title, the
            // smallest key above 100.
            chaveNoEditor = nav.Q_TituloPagar->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger();
            gerouParcela = f->gerou_parcela;
            if (f->isVisible()) {
                msgs->answer(brexa::MsgDlgBtn::No);
                brexa::guard([f] { f->B_SairClick(); });
            }
        });
        brexa::guard([&] { nav.B_AlteraClick(); });
        QVERIFY(abriu);
        QVERIFY2(gerou, qPrintable((msgs->texts() + erros).join(QStringLiteral(" | "))));
        if (mensagem.isEmpty())
            QVERIFY2(!ditas.isEmpty(), "the bad input is told");
        else
            QVERIFY2(ditas.contains(mensagem), qPrintable(ditas));
        // A bad input writes no title at all; a good run writes exactly the count typed.
        QCOMPARE(banco(QStringLiteral("SELECT count(*) FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar > 100")),
                 QString::number(copias));
        if (copias > 0) {
            QCOMPARE(QString::number(chaveNoEditor),
                     banco(QStringLiteral("SELECT min(sequencial_titulo_pagar) FROM brexa_fin.titulo_pagar "
                                          "WHERE sequencial_titulo_pagar > 100")));
            QCOMPARE(gerouParcela, 1);
        }
    }

    // An invoice title's value changed in the editor with its cost lines not to be generated, or the
    // generation refused by the database: the stored value and lines stay as they were.
    void custoNaoGerado_data() {
        // Title 31 was issued on 02/01/2025. A start date of 03/01/2025 is after it, and an empty
        // one means none, so in those rows no generation is due. With 01/01/2020 generation is
        // due, and the row naming GERA_CUSTO_TITULO_PAGAR in brexa_mat.falha_rotina goes with the
        // routine's failure.
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<bool>("falha"); // the database's routine fails: the failure is told
        QTest::newRow("start date empty") << "UPDATE brexa.config_brexa SET data_sistema_custo_ne = NULL;" << false;
        QTest::newRow("start date after the emission")
            << "UPDATE brexa.config_brexa SET data_sistema_custo_ne = DATE '2025-01-03';" << false;
        QTest::newRow("routine refused")
            << "UPDATE brexa.config_brexa SET data_sistema_custo_ne = DATE '2020-01-01';"
               "INSERT INTO brexa_mat.falha_rotina (rotina) VALUES ('GERA_CUSTO_TITULO_PAGAR');"
            << true;
    }
    void custoNaoGerado() {
        QFETCH(QString, preparo);
        QFETCH(bool, falha);
        abre(preparo);
        // Reads title 31's stored value and lines as "value#line|line".
        const QString linhas = QStringLiteral(
            "SELECT concat_ws('#', (SELECT valor FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 31), "
            "(SELECT string_agg(valor::text, '|' ORDER BY id_custo_titulo_pagar) FROM brexa_fin.custo_titulo_pagar "
            "WHERE sequencial_titulo_pagar = 31))");
        // Baseline: 400.00, with lines of 300.00 and 100.00.
        QCOMPARE(banco(linhas), QStringLiteral("400.00#300.00|100.00"));
        Tela tela;
        auto& msgs = tela.msgs;
        auto& erros = tela.erros;
        auto& nav = *tela.nav;
        QVERIFY(nav.Q_TituloPagar->locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 31));
        bool abriu = false;
        QString durante;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            // The value changes to 450 in the editor's data only. The cost generation is then
            // asked for while the editor is open, and the stored rows are read at that moment.
            brexa::guard([&] { nav.Q_TituloPagar->fieldByName(QStringLiteral("VALOR")).setAsDecimal(dx("450")); });
            brexa::guard([f] { f->GeraCustoTituloPagar(); });
            durante = banco(linhas);
            msgs->answer(brexa::MsgDlgBtn::No);
            brexa::guard([f] { f->B_SairClick(); });
        });
        brexa::guard([&] { nav.B_AlteraClick(); });
        QVERIFY(abriu);
        QCOMPARE(durante, QStringLiteral("400.00#300.00|100.00"));
        QCOMPARE(banco(linhas), QStringLiteral("400.00#300.00|100.00"));
        const QString contado = (msgs->texts() + erros).join(QStringLiteral(" | "));
        // The routine's name must appear in what was told exactly when it was made to fail, and be
        // absent otherwise.
        QVERIFY2(contado.contains(QLatin1String("GERA_CUSTO_TITULO_PAGAR"), Qt::CaseInsensitive) == falha,
                 qPrintable(contado));
    }

    // The apportionment table applied to a title: a table id that is not a number runs nothing and
    // is told; a table confirmed fills the lines, which the editor shows.
    void tabelaRateio_data() {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("descricao"); // shown after the id is left
        QTest::addColumn<QString>("linhas");    // count|sum of the title's lines
        QTest::newRow("table applied") << "1" << "Meio a meio" << "2|100.00";
        QTest::newRow("id not a number") << "abc" << "" << "0";
    }
    void tabelaRateio() {
        QFETCH(QString, tabela);
        QFETCH(QString, descricao);
        QFETCH(QString, linhas);
        // Table 1 gives 50 % each to cost objects 7 and 8. Title 11 is worth 100.00, so applying
        // the table gives two lines summing to 100.00.
        abre(QStringLiteral("UPDATE brexa.config_brexa SET plano_contas_unificado = 1;"
                            "INSERT INTO brexa_ger.tabela_rateio VALUES (1, 'Meio a meio');"
                            "INSERT INTO brexa_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, "
                            "codigo_objeto_custo, percentual) VALUES (1, 1, 7, 50), (2, 1, 8, 50);"));
        Tela tela;
        auto& msgs = tela.msgs;
        auto& erros = tela.erros;
        auto& nav = *tela.nav;
        QVERIFY(nav.Q_TituloPagar->locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 11));
        bool abriu = false;
        QString rotulo, contado;
        int mostradas = -1;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            f->Edit2->setText(tabela);
            // Leaving the id field fills Label44 with the table's description, or leaves it empty
            // for an id that is not a number.
            brexa::guard([f] { f->Edit2Exit(); });
            rotulo = f->Label44->text();
            const qsizetype antes = msgs->texts().size();
            // Yes is queued before SpeedButton5Click for the question it asks.
            msgs->answer(brexa::MsgDlgBtn::Yes);
            brexa::guard([f] { f->SpeedButton5Click(); });
            contado = (msgs->texts().mid(antes) + erros).join(QStringLiteral(" | "));
            mostradas = 0;
            // Counts the lines the editor's query shows. An inactive query counts as none, and -1
            // remains only if the hook never ran.
            if (f->Q_Custo_Titulo_Pagar->active())
                for (f->Q_Custo_Titulo_Pagar->first(); !f->Q_Custo_Titulo_Pagar->eof(); f->Q_Custo_Titulo_Pagar->next())
                    ++mostradas;
            msgs->answer(brexa::MsgDlgBtn::No);
            brexa::guard([f] { f->B_SairClick(); });
        });
        brexa::guard([&] { nav.B_AlteraClick(); });
        QVERIFY(abriu);
        QCOMPARE(rotulo, descricao);
        QCOMPARE(banco(QStringLiteral("SELECT concat_ws('|', count(*), sum(valor)) FROM brexa_fin.custo_titulo_pagar "
                                      "WHERE sequencial_titulo_pagar = 11")),
                 linhas);
        // The editor must show as many lines as are stored, the part before '|': "2" or "0".
        QCOMPARE(QString::number(mostradas), linhas.section(u'|', 0, 0));
        if (tabela == QLatin1String("abc")) QVERIFY2(!contado.isEmpty(), "the bad table id is told");
    }

    // --- On the database: two clerks, a session lost -----------------------------------------------------

    // Two clerks generate from the same title at once: the first holds his copy's unit open while
    // the second writes; one set of numbers is written, the other run is refused.
    void doisEscrivaes() {
        // The trigger makes every line insert wait while the test holds advisory lock 4345
        // exclusively, since the trigger's shared lock conflicts with it. Each clerk therefore
        // stops after inserting its copy's title, inside an open unit.
        abre(QString::fromLatin1(kEsperaNasLinhas));
        m_f->m_tdb.exec(QStringLiteral("SELECT pg_advisory_lock(4345)"));
        // Releases the lock if a check below returns early, so blocked clerks can finish before
        // their processes are reaped.
        auto solta = qScopeGuard([&] { m_f->m_tdb.exec(QStringLiteral("SELECT pg_advisory_unlock_all()")); });
        ProcessoParcelas a(m_f->m_tdb.conninfo(), 30, 1);
        // The second clerk connects as operador2, a separate login, with the same title 30 and
        // count 1, so both aim at number 123-2.
        ProcessoParcelas b(m_f->m_tdb.conninfo(QStringLiteral("operador2")), 30, 1);
        // Both plan before either writes, so both plans are made from the same stored state.
        QVERIFY2(a.espera("PRONTO"), qPrintable(a.tudo()));
        QVERIFY2(b.espera("PRONTO"), qPrintable(b.tudo()));
        a.ordem();
        // Polls pg_stat_activity up to 200 times at 50 ms, about 10 seconds, for the backend
        // waiting on a lock whose event matches the pattern: "advisory" for the trigger's lock, or
        // '%' for any.
        auto esperando = [&](int pid, const char* tipo) {
            for (int vez = 0; vez < 200; ++vez) {
                if (banco(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1 AND "
                                         "wait_event_type = 'Lock' AND wait_event LIKE '%2'")
                              .arg(pid)
                              .arg(QLatin1String(tipo))) == QLatin1String("1"))
                    return true;
                QTest::qWait(50);
            }
            return false;
        };
        // Clerk A must be stuck in the trigger, with its title row inserted and uncommitted,
        // before B is told to write.
        QVERIFY2(esperando(a.pid(), "advisory"), qPrintable(a.tudo()));
        // The wait on B that follows is not checked; it only gives B time to reach its own wait.
        b.ordem();
        // The second waits, on the source's lock or, writing, on the lines' insert.
        esperando(b.pid(), "%");
        // The guard is dismissed and the unlock done now, once, letting A continue and either
        // commit or fail.
        solta.dismiss();
        m_f->m_tdb.exec(QStringLiteral("SELECT pg_advisory_unlock_all()"));
        QVERIFY2(a.espera("FIM"), qPrintable(a.tudo()));
        QVERIFY2(b.espera("FIM"), qPrintable(b.tudo()));
        // Exactly one 123-2 exists, exactly one clerk reported a write, and at least one was
        // refused.
        QCOMPARE(banco(QStringLiteral("SELECT count(*) FROM brexa_fin.titulo_pagar WHERE numero_titulo = '123-2'")),
                 QStringLiteral("1"));
        QVERIFY2(a.tudo().contains(QLatin1String("GRAVOU")) != b.tudo().contains(QLatin1String("GRAVOU")),
                 qPrintable(a.tudo() + b.tudo()));
        QVERIFY2(a.tudo().contains(QLatin1String("RECUSA")) || b.tudo().contains(QLatin1String("RECUSA")),
                 qPrintable(a.tudo() + b.tudo()));
        QCOMPARE(banco(QString::fromLatin1(kLinhasErradas)), QStringLiteral("0"));
    }

    // The clerk's session ends while his copy's lines are written: no title is left without its
    // lines, and the failure is told.
    void sessaoPerdidaNaCopia() {
        // Two copies are asked for. The first copy's line insert blocks in the trigger, with its
        // title row inserted and not yet committed.
        abre(QString::fromLatin1(kEsperaNasLinhas));
        m_f->m_tdb.exec(QStringLiteral("SELECT pg_advisory_lock(4345)"));
        auto solta = qScopeGuard([&] { m_f->m_tdb.exec(QStringLiteral("SELECT pg_advisory_unlock_all()")); });
        ProcessoParcelas a(m_f->m_tdb.conninfo(), 30, 2);
        QVERIFY2(a.espera("PRONTO"), qPrintable(a.tudo()));
        a.ordem();
        bool esperou = false;
        for (int vez = 0; vez < 200 && !esperou; ++vez) {
            esperou = banco(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1 AND "
                                           "wait_event_type = 'Lock' AND wait_event = 'advisory'")
                                .arg(a.pid())) == QLatin1String("1");
            if (!esperou) QTest::qWait(50);
        }
        QVERIFY2(esperou, qPrintable(a.tudo()));
        // The session is ended while A waits and before the lock is released, so A cannot get past
        // the trigger first. The title inserted in the same unit must vanish with the session.
        m_f->m_tdb.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(a.pid()));
        solta.dismiss();
        m_f->m_tdb.exec(QStringLiteral("SELECT pg_advisory_unlock_all()"));
        QVERIFY2(a.espera("FIM"), qPrintable(a.tudo()));
        // The clerk reports the lost connection as ERRO, and no copy was reported written.
        QVERIFY2(a.tudo().contains(QLatin1String("ERRO")), qPrintable(a.tudo()));
        QVERIFY2(!a.tudo().contains(QLatin1String("GRAVOU")), qPrintable(a.tudo()));
        QCOMPARE(banco(QString::fromLatin1(kCopias)), QString());
        QCOMPARE(banco(QString::fromLatin1(kLinhasNovas)), QStringLiteral("0"));
    }
};

// QTEST_MAIN provides main; the same executable also runs as the clerk when ProcessoParcelas
// starts it.
QTEST_MAIN(TstExternoParcelas)
#include "tst_externo_parcelas.moc"
