// The installment generator and the title's links on a real database: the copies written with
// their numbers, due dates, values and cost lines; the runs refused before anything is written; a
// duplicate stopping the run; two clerks on the same title; a session lost during a copy or a cost
// generation; forecast copies through the form; the browser moving to the new title; the cost
// generation, the apportionment table and the contract's check. Every case has its own database.
#include "boundfixture.h"
#include "quandoabrir.h"
#include "titulos_fixture.h"

#include "TF_GerarParcelasContasPagar.h"
#include "TF_Titulo_Pagar.h"
#include "TF_Titulo_Pagar_Detalhe.h"

#include "U_BREXA.h"
#include "base/Abort.h"
#include "db/database.h"
#include "db/errors.h"
#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "pesquisa/Pesquisas.h"
#include "pesquisa/TF_PesquisaGlobal2.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <thread>

using brexa::MsgDlgBtn;
using brexa::RecordingMessageService;
using brexa::db::Decimal;
using namespace brexa::payables;

namespace {

// Titles to copy: a plain one, one of an invoice with two cost lines, a contract title, one numbered
// without separator and one of an invoice already covered.
const char* const kParcelas = R"SQL(
INSERT INTO brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
  data_emissao, data_entrada, situacao, origem, codigo_fornecedor, codigo_indice, valor_total)
VALUES (70, 1, 70, '1', 'NFE', DATE '2025-01-02', DATE '2025-01-02', 'F', 'M', 100, 1, 1000.00),
       (71, 1, 71, '1', 'NFE', DATE '2025-01-02', DATE '2025-01-02', 'F', 'M', 100, 1, 700.00);
INSERT INTO brexa_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo, data_emissao,
   data_vencimento_original, data_vencimento, codigo_indice, valor, valor_pago, origem, situacao_aprovacao,
   sequencial_especie_titulo, sequencial_nota_entrada, id_contrato, observacao, multa, mora_diaria)
VALUES
  (51, 1, 1, 100, '123-1', DATE '2025-01-02', DATE '2025-01-10', DATE '2025-01-10', 1, 100.00, 0, 'D', 'N', 1,
   NULL, NULL, 'copiar', 1.50, 0.10),
  (52, 1, 1, 100, 'NF/A', DATE '2025-01-02', DATE '2025-01-10', DATE '2025-01-10', 1, 400.00, 0, 'M', 'N', 1,
   70, NULL, NULL, 0, 0),
  (53, 1, 1, 100, 'CT-1', DATE '2025-01-02', DATE '2025-01-10', DATE '2025-01-10', 1, 300.00, 0, 'T', 'N', 1,
   NULL, 900, NULL, 0, 0),
  (54, 1, 1, 100, '123', DATE '2025-01-02', DATE '2025-01-10', DATE '2025-01-10', 1, 100.00, 0, 'D', 'N', 1,
   NULL, NULL, NULL, 0, 0),
  (55, 1, 1, 100, 'LN-1', DATE '2025-01-02', DATE '2025-01-10', DATE '2025-01-10', 1, 300.00, 0, 'M', 'N', 1,
   71, NULL, NULL, 0, 0);
INSERT INTO brexa_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo,
  valor, codigo_empenho, origem) VALUES (1, 55, 10, 200.00, 'E1', 'M'), (2, 55, 20, 100.00, 'E2', 'M'),
  (3, 52, 10, 400.00, 'E1', 'M');
INSERT INTO brexa_fin.tipo_contrato (id_tipo_contrato, tipo, codigo_fornecedor_tit) VALUES (1, 'FO', NULL),
  (2, 'XX', NULL);
INSERT INTO brexa_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor, codigo_empresa, valor)
  VALUES (900, 1, 100, 1, 1000.00), (901, 1, 200, 1, 1000.00), (902, 1, NULL, 1, 500.00), (903, 2, 100, 1, 1.00);
INSERT INTO brexa_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_objeto_custo,
  codigo_empenho, valor) VALUES (1, 70, 10, 'E1', 750.00), (2, 70, 20, 'E2', 250.00);
INSERT INTO brexa_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (5, 'Meio a meio');
INSERT INTO brexa_acad.curso (id_curso, codigo_empresa) VALUES (1, 1), (2, 2);
INSERT INTO brexa_acad.serie (id_serie, id_curso) VALUES (1, 1), (2, 2);
INSERT INTO brexa_acad.pessoa (id_pessoa, nome) VALUES (1, 'Ana Souza'), (2, 'Bruno Lima');
INSERT INTO brexa_acad.matricula (id_matricula, id_serie, ano, id_pessoa_matriculada, situacao)
  VALUES (31, 1, 2025, 1, 'Ativa'), (32, 2, 2025, 2, 'Ativa');
INSERT INTO brexa_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_objeto_custo,
  codigo_empenho, percentual) VALUES (1, 5, 10, 'E1', 50), (2, 5, 20, 'E2', 50);
)SQL";

// The copies written (key above 100) as "number|due date|value", in key order.
const char* const kCopias =
    "SELECT coalesce(string_agg(numero_titulo || '|' || to_char(data_vencimento, 'DD/MM/YYYY') || '|' || valor, ';' "
    "ORDER BY sequencial_titulo_pagar), '') FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar > 100";

// Builds the request for one run with the defaults most rows use: mode 2 (the rows of geracao name
// mode 0 "Data Fixa", 1 "Dia Fixo" and 2 "Projeção Dias"), a base date of 10/01/2025 and a term of
// 30 days.
PedidoParcelas pedido(qint64 titulo, int quantidade, int modo = 2, QDate base = QDate(2025, 1, 10), int prazo = 30) {
    PedidoParcelas p;
    p.titulo = titulo;
    p.quantidade = quantidade;
    p.modo = ModoVencimento(modo);
    p.base = base;
    p.prazo = prazo;
    p.codigoUsuario = brexa::core::CodigoUsuarioBanco();
    p.usuario = brexa::core::UsuarioBanco();
    return p;
}

// A whole run as the form makes it: "" when it went through, else the refusal's message.
QString gera(brexa::db::Database& banco, const PedidoParcelas& p) {
    // The plan is made once by planeja and then written copy by copy with grava(i), in index
    // order, so a RecusaParcelas thrown at copy i leaves copies 0 to i-1 in the database, which
    // duplicadoInterrompe relies on. Any other exception, such as brexa::db::DatabaseError, is not
    // caught here and reaches the slot; this is how sessaoPerdidaNaCopia and leitor see the
    // server's failure.
    GeracaoParcelas g(banco);
    try {
        g.planeja(p);
        for (int i = 0; i < g.copias().size(); ++i)
            g.grava(i);
    } catch (const RecusaParcelas& r) {
        return r.mensagem;
    }
    return {};
}

} // namespace

// Each slot runs against its own BoundFixture, built in init and torn down in cleanup. The
// messages the forms show go to m_msgs. The browser form in m_nav is created only by the slots
// that drive the user interface.
class TstParcelas : public QObject {
    Q_OBJECT

    std::unique_ptr<BoundFixture> m_f;
    // Collects the texts of the messages the forms show (texts()) and supplies the answer set with
    // answer() to their questions.
    std::shared_ptr<RecordingMessageService> m_msgs;
    // Keeps m_msgs installed as the message service while it lives; cleanup resets it before the
    // fixture is released.
    std::unique_ptr<brexa::ScopedMessageService> m_escopo;
    // Owned here and deleted in cleanup. It stays null in the slots that never call abreNavegador,
    // and deleting null does nothing.
    TF_Titulo_Pagar* m_nav = nullptr;

    // Reads one value as text through the fixture's m_tdb handle, not through the
    // brexa::db::Database the code under test uses. The kCopias query coalesces to '', so an empty
    // result means no copy was written.
    QString banco(const QString& sql) const { return m_f->m_tdb.value(sql); }
    // Valid only after abreNavegador. The editor works on this same query, so its cursor, its
    // state and the field values typed into the editor are read and set here.
    brexa::db::Query& titulos() const { return *m_nav->Q_TituloPagar; }

    // The three check boxes are ticked before the search is clicked, so Q_TituloPagar is open with
    // the seeded titles when abreTitulo locates a key in it.
    void abreNavegador() {
        m_nav = new TF_Titulo_Pagar;
        m_nav->show();
        for (QCheckBox* c : {m_nav->CheckBox1, m_nav->CheckBox2, m_nav->CheckBox3})
            c->setChecked(true);
        m_nav->B_Pesquisa->click();
    }
    // The callback must be registered before B_Altera is clicked, because the editor runs passo
    // while the click is still being handled. abriu is set only inside that callback, so the final
    // check proves that passo ran. A failed locate means the key is not in the browser's result.
    void abreTitulo(qint64 chave, const std::function<void(TF_Titulo_Pagar_Detalhe*)>& passo) {
        QVERIFY2(titulos().locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave), qPrintable(QString::number(chave)));
        bool abriu = false;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            passo(f);
        });
        m_nav->B_Altera->click();
        QVERIFY2(abriu, "the editor did not open");
    }
    // A No is queued before B_Sair, so a question asked while leaving the editor is declined
    // instead of waiting for an answer. The editor slots close through here.
    void fecha(TF_Titulo_Pagar_Detalhe* f) {
        m_msgs->answer(MsgDlgBtn::No);
        f->B_Sair->click();
    }

private slots:
    // Runs once for the whole executable, so the searches it sets up are shared by every slot
    // while each slot still gets a fresh database.
    void initTestCase() { brexa::framework::CriaPesquisas(nullptr); }
    // kTitulos is put before kParcelas in one script, so the rows of kParcelas are inserted after
    // the shared title fixture. The message scope is installed last, so every form of the slot
    // reports into a fresh recorder.
    void init() {
        m_f = std::make_unique<BoundFixture>();
        m_f->bindAfter(QString::fromUtf8(brexa::teste::kTitulos) + QString::fromUtf8(kParcelas));
        m_msgs = std::make_shared<RecordingMessageService>();
        m_escopo = std::make_unique<brexa::ScopedMessageService>(m_msgs);
    }
    // The browser is deleted first, while the message service and the database it is bound to
    // still exist. Then the scope is reset, and the fixture is released before it is destroyed.
    void cleanup() {
        delete m_nav;
        m_nav = nullptr;
        m_escopo.reset();
        m_f->release();
        m_f.reset();
    }

    // The runs of the generator: what is written, and the refused runs that write nothing.
    void geracao_data() {
        // titulo, quantidade, modo and base go into pedido, while contrato and previsao set the
        // request's flags. copias is the exact kCopias output expected. recusa is the expected
        // start of the refusal text, and it is empty when the run must succeed.
        QTest::addColumn<qint64>("titulo");
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QDate>("base");
        QTest::addColumn<bool>("contrato");
        QTest::addColumn<bool>("previsao");
        QTest::addColumn<QString>("copias");
        QTest::addColumn<QString>("recusa");
        const QDate b(2025, 1, 10);
        // 10/01/2025 + 30 days = 09/02/2025, and 30 more days give 11/03/2025, since February 2025
        // has 28 days. The numbers follow 123-1 as 123-2 and 123-3, at the source's 100.00.
        QTest::newRow("Projeção Dias 30") << qint64(51) << 2 << 2 << b << false << false
                                          << "123-2|09/02/2025|100.00;123-3|11/03/2025|100.00" << "";
        // Every copy falls due on the base date itself.
        QTest::newRow("Data Fixa") << qint64(51) << 2 << 0 << b << false << false
                                   << "123-2|10/01/2025|100.00;123-3|10/01/2025|100.00" << "";
        // The due date is the same day of each following month: 10/02 and 10/03.
        QTest::newRow("Dia Fixo") << qint64(51) << 2 << 1 << b << false << false
                                  << "123-2|10/02/2025|100.00;123-3|10/03/2025|100.00" << "";
        // February has no 31st, so the first copy falls on 28/02 and the second goes back to
        // 31/03. Each month takes the base's day, not the previous copy's day.
        QTest::newRow("Dia Fixo from 31/01") << qint64(51) << 2 << 1 << QDate(2025, 1, 31) << false << false
                                             << "123-2|28/02/2025|100.00;123-3|31/03/2025|100.00" << "";
        // The base 28/02/2025 is the last day of its month, and the copy lands on 31/03, the last
        // day of March, not on 28/03.
        QTest::newRow("Dia Fixo from 28/02") << qint64(51) << 1 << 1 << QDate(2025, 2, 28) << false << false
                                             << "123-2|31/03/2025|100.00" << "";
        // 20/10/2018 + 30 days = 19/11/2018 by plain calendar counting. A clock change within that
        // span must not move the date by a day.
        QTest::newRow("across the DST start") << qint64(51) << 1 << 2 << QDate(2018, 10, 20) << false << false
                                              << "123-2|19/11/2018|100.00" << "";
        // In contract mode a count of 4 makes three copies, because the source is the first
        // installment. The source and two copies at 300 come to 900, which leaves 1,000 − 900 =
        // 100 for the last copy, CT-4.
        QTest::newRow("contract 1,000/300/4") << qint64(53) << 4 << 0 << b << true << false
                                              << "CT-2|10/01/2025|300.00;CT-3|10/01/2025|300.00;CT-4|10/01/2025|100.00"
                                              << "";
        // Five installments of 300 need 1,500, which is above the 1,000 contract. The last
        // installment would be 1,000 − 4 × 300 = −200, so the run is refused before any write.
        QTest::newRow("contract exceeded") << qint64(53) << 5 << 0 << b << true << false << ""
                                           << "O contrato de 1.000,00 não comporta 5 parcelas de 300,00";
        // A count of 1 in contract mode leaves nothing to copy, since the source is the only
        // installment. It is refused with the same text as a count of 0.
        QTest::newRow("contract count 1") << qint64(53) << 1 << 0 << b << true << false << ""
                                          << "Digite a quantidade de parcelas !";
        // Invoice 70 totals 1,000, and title 52's 400 is already titled. The first copy takes 400,
        // leaving 1,000 − 400 − 400 = 200 for the second. Here the count is the number of copies,
        // unlike contract mode. "NF/A" has a non-numeric installment, so numbering starts at NF-1.
        QTest::newRow("invoice 1,000/400/2") << qint64(52) << 2 << 2 << b << false << false
                                             << "NF-1|09/02/2025|400.00;NF-2|11/03/2025|200.00" << "";
        // 400 already titled + 3 × 400 = 1,600, which is above the invoice's 1,000. The run is
        // refused and nothing is written.
        QTest::newRow("invoice exceeded 1,000/400/3")
            << qint64(52) << 3 << 2 << b << false << false << ""
            << "A nota de entrada tem valor total de 1.000,00 e os seus títulos somariam 1.600,00";
        // With previsao set, the same three copies are accepted at the full 400 each. No remainder
        // is computed and the invoice limit is not applied.
        QTest::newRow("forecast skips the remainder")
            << qint64(52) << 3 << 2 << b << false << true
            << "NF-1|09/02/2025|400.00;NF-2|11/03/2025|400.00;NF-3|10/04/2025|400.00" << "";
        // "123" has no separator, so it is read as installment 123 with an empty prefix, and the
        // copies become -124 and -125.
        QTest::newRow("no separator") << qint64(54) << 2 << 0 << b << false << false
                                      << "-124|10/01/2025|100.00;-125|10/01/2025|100.00" << "";
        // Zero and negative counts are refused before anything is written.
        QTest::newRow("count 0") << qint64(51) << 0 << 2 << b << false << false << ""
                                 << "Digite a quantidade de parcelas !";
        QTest::newRow("count below 0") << qint64(51) << -3 << 2 << b << false << false << ""
                                       << "Digite a quantidade de parcelas !";
    }
    void geracao() {
        QFETCH(qint64, titulo);
        QFETCH(int, quantidade);
        QFETCH(int, modo);
        QFETCH(QDate, base);
        QFETCH(bool, contrato);
        QFETCH(bool, previsao);
        QFETCH(QString, copias);
        QFETCH(QString, recusa);
        // pedido's default term of 30 applies to every row. The contract value is 1,000.00 in
        // every row, and the contract rows' amounts are worked out from that total.
        PedidoParcelas p = pedido(titulo, quantidade, modo, base);
        p.contrato = contrato;
        p.valorContrato = *Decimal::fromString(QStringLiteral("1000.00"));
        p.previsao = previsao;
        // Only forecast runs set a local company and an emission date. The check below expects
        // every copy to carry origin P, local company 2 and emission 2025-03-01.
        if (previsao) {
            p.empresaLocal = 2;
            p.emissao = QDate(2025, 3, 1);
        }
        const QString r = gera(*m_f->m_db, p);
        // A refusal is matched by its start, so text after the expected part does not matter. An
        // empty recusa requires gera to have returned "".
        QVERIFY2(recusa.isEmpty() ? r.isEmpty() : r.startsWith(recusa), qPrintable(r));
        // Refused rows expect "", so the refusal must happen before the first copy is written.
        QCOMPARE(banco(QString::fromLatin1(kCopias)), copias);
        if (previsao)
            QCOMPARE(banco("SELECT string_agg(DISTINCT origem || codigo_empresa_local || to_char(data_emissao, "
                           "'YYYY-MM-DD'), ',') FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar > 100"),
                     QStringLiteral("P22025-03-01"));
    }

    // What a copy takes of the source, and who created it.
    void colunasCopiadas() {
        // This is one copy of title 51 in mode 2, so data_vencimento_original holds the copy's
        // 2025-02-09, not the source's 2025-01-10. concat_ws skips NULL columns, which is why the
        // expected text has twelve pieces for thirteen columns: situacao_aprovacao is 'N' on the
        // source but NULL on the copy.
        QVERIFY(gera(*m_f->m_db, pedido(51, 1)).isEmpty());
        QCOMPARE(banco("SELECT concat_ws('|', codigo_empresa, codigo_fornecedor, sequencial_especie_titulo, origem, "
                       "codigo_empresa_local, multa, mora_diaria, observacao, data_emissao, "
                       "data_vencimento_original, usuario_criacao, codigo_usuario IS NOT NULL, situacao_aprovacao) "
                       "FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar > 100"),
                 QStringLiteral("1|100|1|D|1|1.50|0.10|copiar|2025-01-02|2025-02-09|OPERADOR|t"));
    }

    // The cost lines of each copy add up to its value, each keeping its sign (66.67 + 33.33).
    void linhasCopiadas() {
        // Invoice 71 totals 700, and title 55's 300 is already titled. The first copy takes the
        // full 300 and the second takes 700 − 300 − 300 = 100. The source's lines of 200 and 100
        // are scaled to each copy: they stay as they are for 300, and for 100 they become 200 ×
        // 100 / 300 = 66.666… → 66.67, then 33.33.
        QVERIFY(gera(*m_f->m_db, pedido(55, 2)).isEmpty());
        QCOMPARE(banco(QString::fromLatin1(kCopias)), QStringLiteral("LN-2|09/02/2025|300.00;LN-3|11/03/2025|100.00"));
        QCOMPARE(banco("SELECT string_agg(t.numero_titulo || ':' || c.codigo_objeto_custo || '=' || c.valor || "
                       "c.codigo_empenho, ';' ORDER BY t.sequencial_titulo_pagar, c.id_custo_titulo_pagar) "
                       "FROM brexa_fin.custo_titulo_pagar c JOIN brexa_fin.titulo_pagar t USING "
                       "(sequencial_titulo_pagar) WHERE t.sequencial_titulo_pagar > 100"),
                 QStringLiteral("LN-2:10=200.00E1;LN-2:20=100.00E2;LN-3:10=66.67E1;LN-3:20=33.33E2"));
        // Counts the copies whose value differs from the sum of their lines. A result of 0 means
        // the sums match for every copy that has lines.
        QCOMPARE(banco("SELECT count(*) FROM brexa_fin.titulo_pagar t WHERE sequencial_titulo_pagar > 100 AND valor <> "
                       "(SELECT sum(valor) FROM brexa_fin.custo_titulo_pagar c WHERE c.sequencial_titulo_pagar = "
                       "t.sequencial_titulo_pagar)"),
                 QStringLiteral("0"));
    }

    // Exact to the cent: a 13-digit value in 3, and its lines.
    void valorTrezeDigitos() {
        // Title 51 gets a thirteen-digit value and two lines that sum to it exactly. 51 has no
        // invoice or contract, so each of the three copies keeps the whole value.
        m_f->m_tdb.exec("UPDATE brexa_fin.titulo_pagar SET valor = 9999999999999.99 WHERE sequencial_titulo_pagar = 51;"
                        "INSERT INTO brexa_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
                        "valor) VALUES (7, 51, 3333333333333.33), (8, 51, 6666666666666.66)");
        QVERIFY(gera(*m_f->m_db, pedido(51, 3)).isEmpty());
        // DISTINCT collapses the three equal copy values into one text, so a cent lost in any copy
        // would show up as a second value.
        QCOMPARE(banco("SELECT string_agg(DISTINCT valor::text, ',') FROM brexa_fin.titulo_pagar WHERE "
                       "sequencial_titulo_pagar > 100"),
                 QStringLiteral("9999999999999.99"));
        // The first copy's value equals the source's, so its lines must come out equal to the
        // source's lines, cent for cent.
        QCOMPARE(banco("SELECT string_agg(valor::text, ',' ORDER BY id_custo_titulo_pagar) FROM "
                       "brexa_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = (SELECT min(sequencial_titulo_pagar) "
                       "FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar > 100)"),
                 QStringLiteral("3333333333333.33,6666666666666.66"));
    }

    // A copy whose number exists stops the run before it; the copies before it stay.
    void duplicadoInterrompe() {
        // Title 54 takes the number 123-3, which the second copy of title 51 would get. The run of
        // three writes 123-2, is refused at 123-3 and never reaches 123-4.
        m_f->m_tdb.exec("UPDATE brexa_fin.titulo_pagar SET numero_titulo = '123-3' WHERE sequencial_titulo_pagar = 54");
        const QString r = gera(*m_f->m_db, pedido(51, 3));
        QVERIFY2(r.startsWith(QStringLiteral("Operação não permitida! Já existe um título a pagar")), qPrintable(r));
        QCOMPARE(banco(QString::fromLatin1(kCopias)), QStringLiteral("123-2|09/02/2025|100.00"));
    }

    // Two clerks generate from the same title at once: one set of numbers is written, the other refused.
    void doisEscrivaes() {
        // A second libpq connection to the same test database is bound to its own
        // brexa::db::Database, so the two runs go through separate sessions. The order of the two
        // runs is not fixed. The checks only ask that exactly one run returned "" and that only
        // one set of three numbers exists, so the losing run's first write must be refused.
        PGconn* outra = m_f->m_tdb.connect();
        QString r1, r2;
        {
            brexa::db::Database segundo(QStringLiteral("Segundo"));
            segundo.bind(outra);
            const PedidoParcelas p = pedido(51, 3);
            std::thread t([&] { r2 = gera(segundo, p); });
            r1 = gera(*m_f->m_db, p);
            t.join();
        }
        // PQfinish comes after the block, so segundo is destroyed while the connection it was
        // bound to is still open.
        PQfinish(outra);
        QVERIFY2(r1.isEmpty() != r2.isEmpty(), qPrintable(r1 + QStringLiteral(" / ") + r2));
        QVERIFY((r1 + r2).startsWith(QStringLiteral("Operação não permitida!")));
        QCOMPARE(banco(QString::fromLatin1(kCopias)),
                 QStringLiteral("123-2|09/02/2025|100.00;123-3|11/03/2025|100.00;123-4|10/04/2025|100.00"));
    }

    // A session lost while a copy's lines are written leaves no copy without its lines.
    void sessaoPerdidaNaCopia() {
        // The trigger ends the current server session with pg_terminate_backend(pg_backend_pid())
        // on the first cost line inserted for a copy (key above 100). SECURITY DEFINER runs the
        // function with its owner's rights. Title 55 has cost lines, so its first copy reaches the
        // trigger.
        m_f->m_tdb.exec("CREATE FUNCTION brexa_fin.derruba() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$ "
                        "BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $$;"
                        "CREATE TRIGGER derruba BEFORE INSERT ON brexa_fin.custo_titulo_pagar FOR EACH ROW "
                        "WHEN (NEW.sequencial_titulo_pagar > 100) EXECUTE FUNCTION brexa_fin.derruba()");
        // The lost session surfaces as brexa::db::DatabaseError, which gera does not catch. Both
        // checks after the catch require the copy row to be gone along with its lines.
        bool falhou = false;
        try {
            gera(*m_f->m_db, pedido(55, 2));
        } catch (const brexa::db::DatabaseError&) {
            falhou = true;
        }
        QVERIFY(falhou);
        QCOMPARE(banco(QString::fromLatin1(kCopias)), QString());
        QCOMPARE(banco("SELECT count(*) FROM brexa_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar > 100"),
                 QStringLiteral("0"));
    }

    // The login that may only read: the first copy is refused with the server's message, nothing written.
    void leitor() {
        // This connection is opened with the login "leitor". The Database is destroyed at the end
        // of the block, before PQfinish closes the connection it was bound to.
        PGconn* c = m_f->m_tdb.connect(QStringLiteral("leitor"));
        QString erro;
        {
            brexa::db::Database so(QStringLiteral("Leitura"));
            so.bind(c);
            try {
                gera(so, pedido(51, 2));
            } catch (const brexa::db::DatabaseError& e) {
                erro = e.message();
            }
        }
        PQfinish(c);
        QVERIFY2(erro.contains(QStringLiteral("read-only")), qPrintable(erro));
        QCOMPARE(banco(QString::fromLatin1(kCopias)), QString());
    }

    // Forecast copies through the form: local company, emission date, the success message; then the
    // browser and the editor are on the first new title.
    void previsaoPeloFormulario() {
        abreNavegador();
        qint64 primeira = 0;
        abreTitulo(51, [&](TF_Titulo_Pagar_Detalhe* f) {
            // The dialog opens from the editor's b_parcela with a count of 1 and mode 2, and the
            // local company field shows 1. The test sets the count to 2, switches forecast on, and
            // types local company 2 and emission 01/03/2025. The Yes is queued before B_OK, and
            // v_new_sequencial is read before the dialog is left.
            quandoAbrir<TF_GerarParcelasContasPagar>([&](TF_GerarParcelasContasPagar* g) {
                QCOMPARE(g->Edit1->text(), QStringLiteral("1"));
                QCOMPARE(g->modo(), 2);
                g->Edit1->setText(QStringLiteral("2"));
                g->setPrevisao(true);
                QCOMPARE(g->EditEmpresaLocal->text(), QStringLiteral("1"));
                g->EditEmpresaLocal->setText(QStringLiteral("2"));
                g->cxDateEdit2->setText(QStringLiteral("01/03/2025"));
                m_msgs->answer(MsgDlgBtn::Yes);
                g->B_OK->click();
                primeira = g->v_new_sequencial;
                g->B_Sair->click();
            });
            f->b_parcela->click();
            // These checks run after the dialog has closed and control is back in the editor,
            // still inside passo.
            QVERIFY(primeira > 100);
            QCOMPARE(titulos().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger(), primeira);
            QCOMPARE(titulos().state(), brexa::db::DataSet::State::Edit);
            QCOMPARE(f->gerou_parcela, 1);
            fecha(f);
        });
        QVERIFY2(m_msgs->texts().contains(QStringLiteral("Parcelas geradas com sucesso !")),
                 qPrintable(m_msgs->texts().join(u'|')));
        // Both copies carry the forecast origin P, local company 2 and the emission 2025-03-01
        // typed in the dialog.
        QCOMPARE(banco("SELECT string_agg(numero_titulo || origem || codigo_empresa_local || data_emissao, ',' ORDER BY "
                       "sequencial_titulo_pagar) FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar > 100"),
                 QStringLiteral("123-2P22025-03-01,123-3P22025-03-01"));
    }

    // Bad input names its field and writes nothing.
    void entradaInvalida_data() {
        // Edit1 holds the count and Edit2 the term. Text that is not a whole number is quoted back
        // after the field's name, and an empty count gets the same message as a count of 0.
        QTest::addColumn<QString>("parcelas");
        QTest::addColumn<QString>("prazo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("count not whole") << "2.5" << "30" << "\"Parcelas\" deve ser um número inteiro: 2.5";
        QTest::newRow("empty count") << "" << "30" << "Digite a quantidade de parcelas !";
        QTest::newRow("count 0") << "0" << "30" << "Digite a quantidade de parcelas !";
        QTest::newRow("Prazo not whole") << "2" << "3x" << "\"Prazo\" deve ser um número inteiro: 3x";
    }
    void entradaInvalida() {
        QFETCH(QString, parcelas);
        QFETCH(QString, prazo);
        QFETCH(QString, mensagem);
        abreNavegador();
        abreTitulo(51, [&](TF_Titulo_Pagar_Detalhe* f) {
            quandoAbrir<TF_GerarParcelasContasPagar>([&](TF_GerarParcelasContasPagar* g) {
                g->Edit1->setText(parcelas);
                g->Edit2->setText(prazo);
                brexa::guard([g] { g->B_OKClick(); });
                g->B_Sair->click();
            });
            f->b_parcela->click();
            fecha(f);
        });
        QVERIFY2(m_msgs->texts().contains(mensagem), qPrintable(m_msgs->texts().join(u'|')));
        QCOMPARE(banco(QString::fromLatin1(kCopias)), QString());
    }

    // A title opened only to look generates nothing.
    void somenteConsulta() {
        abreNavegador();
        abreTitulo(51, [&](TF_Titulo_Pagar_Detalhe* f) {
            // AtivaOuDesativa is false only for the click and is set back before fecha, so only
            // the generation sees the title as consult-only.
            f->AtivaOuDesativa = false;
            f->b_parcela->click();
            f->AtivaOuDesativa = true;
            fecha(f);
        });
        QVERIFY(m_msgs->texts().contains(QStringLiteral("Este título só pode ser consultado: nenhuma parcela foi gerada.")));
        QCOMPARE(banco(QString::fromLatin1(kCopias)), QString());
    }

    // The invoice title's cost lines: none before the configured start date, rebuilt with the value
    // typed once it is set, and a failing routine leaves value and lines as they were.
    void geracaoCusto_data() {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<bool>("falha");
        QTest::addColumn<QString>("linhas");
        QTest::newRow("no start date") << "NULL" << false << "10=400.00";
        QTest::newRow("emitted before the start") << "DATE '2025-01-03'" << false << "10=400.00";
        QTest::newRow("generated") << "DATE '2025-01-01'" << false << "10=600.00;20=200.00";
        QTest::newRow("routine fails") << "DATE '2025-01-01'" << true << "10=400.00";
        QTest::newRow("session lost") << "DATE '2025-01-01'" << true << "10=400.00";
    }
    void geracaoCusto() {
        QFETCH(QString, inicio);
        QFETCH(bool, falha);
        QFETCH(QString, linhas);
        m_f->m_tdb.exec(QStringLiteral("UPDATE brexa.config_brexa SET data_sistema_custo_ne = %1").arg(inicio));
        // The "session lost" row kills the session on any cost-line insert, without the key filter
        // used for copies, since title 52's key is below 100. The "routine fails" row instead adds
        // a row naming GERA_CUSTO_TITULO_PAGAR to brexa_mat.falha_rotina.
        if (QString::fromLatin1(QTest::currentDataTag()) == u"session lost")
            m_f->m_tdb.exec("CREATE FUNCTION brexa_fin.derruba() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS "
                            "$$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $$;"
                            "CREATE TRIGGER derruba BEFORE INSERT ON brexa_fin.custo_titulo_pagar FOR EACH ROW "
                            "EXECUTE FUNCTION brexa_fin.derruba()");
        else if (falha)
            m_f->m_tdb.exec("INSERT INTO brexa_mat.falha_rotina (rotina) VALUES ('GERA_CUSTO_TITULO_PAGAR')");
        abreNavegador();
        abreTitulo(52, [&](TF_Titulo_Pagar_Detalhe* f) {
            // The value 800 and the observation are typed into the browser's query and left
            // unsaved before the generation runs.
            titulos().fieldByName(QStringLiteral("VALOR")).setAsDecimal(*Decimal::fromString(QStringLiteral("800.00")));
            titulos().fieldByName(QStringLiteral("OBSERVACAO")).setAsString(QStringLiteral("não gravada"));
            brexa::guard([f] { f->GeraCustoTituloPagar(); });
            // Title 52's observation is NULL in the seed, so "-" shows that the generation did not
            // write the clerk's pending edit.
            QCOMPARE(banco("SELECT coalesce(observacao, '-') FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 52"),
                     QStringLiteral("-"));
            // The editor's cost query must show as many lines as the expected list has, which is
            // one more than its separators.
            if (!falha) QCOMPARE(f->Q_Custo_Titulo_Pagar->recordCount(), int(linhas.count(u';') + 1));
            QCOMPARE(m_msgs->texts().join(u'|').contains(QStringLiteral("não foi gerada")), falha);
            if (!falha) {
                // The clerk's other change is still pending, and his save is not taken for a conflict.
                QCOMPARE(titulos().fieldByName(QStringLiteral("OBSERVACAO")).asString(), QStringLiteral("não gravada"));
                // Saving afterwards must write the observation, even where the generation has
                // already written title 52.
                f->B_Grava->click();
                QCOMPARE(banco("SELECT observacao FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 52"),
                         QStringLiteral("não gravada"));
            }
            fecha(f);
        });
        // On success the value is 800, whether it was stored by the generation or by the save. A
        // failing row expects the seeded 400, since no save was clicked and a No was given on
        // leaving.
        QCOMPARE(banco("SELECT valor FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 52"),
                 falha ? QStringLiteral("400.00") : QStringLiteral("800.00"));
        QCOMPARE(banco("SELECT string_agg(codigo_objeto_custo || '=' || valor, ';' ORDER BY id_custo_titulo_pagar) "
                       "FROM brexa_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 52"),
                 linhas);
    }

    // Registering a contract: the generator opens with the contract's count, in contract mode; a
    // contract that the value does not divide is told and nothing opens.
    void contratoAbreGerador_data() {
        // Title 53's value is set per row. 1,000 / 250 = 4 exactly, so the generator opens showing
        // a count of 4. 1,000 / 300 is not whole, so only the message is expected and the dialog
        // never opens.
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("contagem");
        QTest::newRow("1,000 / 250") << "250.00" << "4";
        QTest::newRow("1,000 / 300") << "300.00" << "";
    }
    void contratoAbreGerador() {
        QFETCH(QString, valor);
        QFETCH(QString, contagem);
        m_f->m_tdb.exec(QStringLiteral("UPDATE brexa_fin.titulo_pagar SET valor = %1 WHERE sequencial_titulo_pagar = 53")
                            .arg(valor));
        abreNavegador();
        // The browser is put into contract registration with a contract of 1,000 before the editor
        // opens, and the flag is cleared again afterwards.
        m_nav->v_CadastroContrato = true;
        m_nav->v_ValorContrato = *brexa::db::Decimal::fromString(QStringLiteral("1000"));
        QString vista;
        bool contrato = false;
        abreTitulo(53, [&](TF_Titulo_Pagar_Detalhe* f) {
            // The dialog may not open at all. In that case vista stays empty and contrato stays
            // false, which is what the checks expect for 300.
            AoAbrir<TF_GerarParcelasContasPagar> gerador([&](TF_GerarParcelasContasPagar* g) {
                vista = g->Edit1->text();
                contrato = g->modoContrato() && g->modo() == 0;
                g->B_Sair->click();
            });
            f->b_parcela->click();
            // After a refusal the editor may no longer be shown, so it is closed only if it is
            // still visible.
            if (f->isVisible()) fecha(f);
        });
        m_nav->v_CadastroContrato = false;
        QCOMPARE(vista, contagem);
        QCOMPARE(contrato, !contagem.isEmpty());
        QCOMPARE(m_msgs->texts().join(u'|').contains(QStringLiteral("não é um múltiplo")), contagem.isEmpty());
        QCOMPARE(banco(QString::fromLatin1(kCopias)), QString());
    }

    // The contract, enrolment and table searches list what fits the title; the choice goes into its field.
    void pesquisas_data() {
        // botao is the object name looked up with findChild, and listados is every value the
        // search lists, in order. campo is the title field that must receive the first listed
        // value; it is empty for the table search, whose choice shows as Label44's description.
        // The contract search lists 900 (supplier 100) and 902 (no supplier) and leaves out 901
        // (supplier 200) and 903 (type XX). For enrolments, 31 is in a course of company 1 and 32
        // in one of company 2.
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QStringList>("listados");
        QTest::addColumn<QString>("campo");
        QTest::newRow("contracts of the supplier") << "b_Contrato" << QStringList{"900", "902"} << "ID_CONTRATO";
        QTest::newRow("enrolments of the company") << "b_Matricula" << QStringList{"31"} << "DOCUMENTO";
        QTest::newRow("tables") << "SpeedButton4" << QStringList{"5"} << "";
    }
    void pesquisas() {
        QFETCH(QString, botao);
        QFETCH(QStringList, listados);
        QFETCH(QString, campo);
        abreNavegador();
        QStringList vistos;
        abreTitulo(53, [&](TF_Titulo_Pagar_Detalhe* f) {
            // ResultField counts from 1, hence the −1. Every row is read to collect vistos, then
            // the cursor goes back to the first row, so B_OK picks listados.first().
            AoAbrir<brexa::framework::TF_PesquisaGlobal5> pesquisa([&](brexa::framework::TF_PesquisaGlobal5* d) {
                brexa::db::Query& q = *d->Query;
                if (!q.active()) q.open();
                const brexa::db::Field& r = q.field(d->ResultField - 1);
                for (q.first(); !q.eof(); q.next())
                    vistos << r.asString().trimmed();
                q.first();
                d->B_OK->click();
            });
            f->findChild<QToolButton*>(botao)->click();
            if (!campo.isEmpty())
                QCOMPARE(titulos().fieldByName(campo).asString(), listados.first());
            else
                QCOMPARE(f->Label44->text(), QStringLiteral("Meio a meio"));
            fecha(f);
        });
        QCOMPARE(vistos, listados);
    }

    // The apportionment table applied to the title; a table id that is not a number runs nothing.
    void tabelaRateio_data() {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("linhas");
        QTest::newRow("applied") << "5" << "10=400.00;10=200.00;20=200.00";
        QTest::newRow("not a number") << "5x" << "10=400.00";
    }
    void tabelaRateio() {
        QFETCH(QString, tabela);
        QFETCH(QString, linhas);
        abreNavegador();
        abreTitulo(52, [&](TF_Titulo_Pagar_Detalhe* f) {
            f->Edit2->setText(tabela);
            f->Edit2Exit();
            QCOMPARE(f->Label44->text(), tabela == u"5" ? QStringLiteral("Meio a meio") : QString());
            // A Yes is queued for any question SpeedButton5Click asks.
            m_msgs->answer(MsgDlgBtn::Yes);
            brexa::guard([f] { f->SpeedButton5Click(); });
            QCOMPARE(f->Q_Custo_Titulo_Pagar->recordCount(), int(linhas.count(u';') + 1));
            fecha(f);
        });
        QCOMPARE(banco("SELECT string_agg(codigo_objeto_custo || '=' || valor, ';' ORDER BY origem, "
                       "id_custo_titulo_pagar) FROM brexa_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 52"),
                 linhas);
    }

    // The contract typed into a contract title must be the supplier's.
    void contrato_data() {
        // Title 53 belongs to supplier 100. Contract 900 is that supplier's, of type FO; 902 has
        // no supplier; 901 belongs to supplier 200; 903 is of type XX; 999 does not exist; and 9x
        // is not a number.
        QTest::addColumn<QString>("contrato");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("the supplier's") << "900" << true;
        QTest::newRow("without supplier") << "902" << true;
        QTest::newRow("another supplier's") << "901" << false;
        QTest::newRow("another type") << "903" << false;
        QTest::newRow("none such") << "999" << false;
        QTest::newRow("not a number") << "9x" << false;
    }
    void contrato() {
        QFETCH(QString, contrato);
        QFETCH(bool, aceito);
        abreNavegador();
        abreTitulo(53, [&](TF_Titulo_Pagar_Detalhe* f) {
            f->DBEdit_Contrato->setText(contrato);
            bool abortou = false;
            try {
                // A rejected contract raises brexa::Abort out of DBEdit18Exit together with the
                // message. An accepted one returns normally and shows no such message.
                f->DBEdit18Exit();
            } catch (const brexa::Abort&) {
                abortou = true;
            }
            QCOMPARE(abortou, !aceito);
            QCOMPARE(m_msgs->texts().contains(QStringLiteral("Este contrato não pertence a este fornecedor !")), !aceito);
            fecha(f);
        });
    }
};

QTEST_MAIN(TstParcelas)
#include "tst_parcelas.moc"
