// The invoice's cost distribution: who may change or delete its lines (every payable title of the
// invoice weighed on both roads, however often the clerk asks), and the closing check that keeps
// the invoice form open while the lines do not add up to the invoice's total, whatever page shows.
#include "DistribuicaoCustoNota.h"
#include "NotasEntradaSql.h"
#include "GravacaoNota.h"
#include "TF_NotasEntradaDetalhe.h"
#include "notas_fixture.h"

#include "boundfixture.h"

#include "db/decimal.h"
#include "dialogs/RecordingMessages.h"

#include <QTabWidget>
#include <QTimer>
#include <QtTest>

using namespace brexa;
using namespace brexa::invoices;
using namespace brexa::invoices::custo;

namespace {

// Seeds invoice 40 with a total of 1300.99 on both total columns and turns payment approval on in
// the configuration, so the rights check has approvals to weigh and the closing check has a total
// to compare against.
const char* const kFixtureCusto = R"SQL(
INSERT INTO brexa_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, data_entrada, situacao,
   origem, sequencial_categoria_entrada, codigo_fornecedor, codigo_indice)
VALUES (40, 1, 40, '1', 'NFE', '2024-03-09', '2024-03-10', 'F', 'M', 10, 100, 1);
UPDATE brexa_mat.nota_entrada SET total_produtos = 1300.99, valor_total = 1300.99 WHERE sequencial_nota_entrada = 40;
UPDATE brexa.config_brexa SET data_sistema_custo_ne = DATE '2024-01-01', aprovacao_pagamento = 1;
)SQL";

// Runs before every test through init(), so each test starts with no rights row for the clerk, no
// payable titles and no cost lines on invoice 40.
const char* const kReinicioCusto = R"SQL(
DELETE FROM brexa_rh.funcionario WHERE username = 'OPERADOR';
DELETE FROM brexa_fin.titulo_pagar WHERE sequencial_nota_entrada = 40;
DELETE FROM brexa_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 40;
)SQL";

using Titulos = QList<TituloAprovacao>;

} // namespace

// Registering these types lets QTest data columns carry a list of titles and the refusal enum, and
// lets QCOMPARE print them.
Q_DECLARE_METATYPE(Titulos)
Q_DECLARE_METATYPE(brexa::invoices::custo::RecusaDistribuicao)

class TstDistribuicaoCusto : public QObject, BoundFixture {
    Q_OBJECT

    std::shared_ptr<RecordingMessageService> m_mensagens;
    // Kept as a member because nota() hands each query a pointer to it, so it must outlive every
    // query that function returns.
    db::UpdateSQL m_upd = UpdNotaEntrada();

    // Opens the invoice query on a single key. The company parameter is 0, the date window runs
    // from 2000 to 2100 so the 2024 invoice falls inside it, and the three status parameters are
    // "S". Cached updates keep edits in the dataset until they are applied, which the closing test
    // later cancels.
    std::unique_ptr<db::Query> nota(int sequencial) {
        auto q = std::make_unique<db::Query>(*m_db);
        q->setSQL(sql::Q_Nota_Entrada);
        q->setCachedUpdates(true);
        q->setUpdateObject(&m_upd);
        q->paramByName("CODIGO_EMPRESA").setAsFloat(0);
        q->paramByName("DATA_INICIAL").setAsDate(QDate(2000, 1, 1));
        q->paramByName("DATA_FINAL").setAsDate(QDate(2100, 1, 1));
        q->paramByName("CHAVE").setAsFloat(sequencial);
        for (const char* s : {"CANCELADA", "DENEGADA", "FECHADA"})
            q->paramByName(s).setAsString("S");
        q->open();
        return q;
    }

private slots:
    void initTestCase() {
        // The time zone is set for both the process and the PostgreSQL client before the database
        // is bound, and tzset makes the C library reread TZ.
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        tzset();
        bindAfter(QString::fromUtf8(teste::kFixture) + QString::fromUtf8(kFixtureCusto));
    }
    void cleanupTestCase() {
        // The message service is detached before the database is released so that nothing records
        // after teardown.
        setMessageService(nullptr);
        release();
    }
    void init() {
        // A fresh recorder for each test means texts() holds only that test's messages, and the
        // closing test relies on a count of exactly one.
        m_mensagens = std::make_shared<RecordingMessageService>();
        setMessageService(m_mensagens);
        m_tdb.exec(QString::fromUtf8(kReinicioCusto));
    }

    void prepara() {
        // Preparing both statements checks that they parse against the fixture schema before any
        // data is read through them.
        for (const char* texto : {sql::Q_Total_Custo, sql::Q_Titulo_Pagar}) {
            db::Query q(*m_db);
            q.setSQL(QString::fromUtf8(texto));
            q.prepare();
        }
        // The rights and the titles are read through the module's own statements.
        QVERIFY(LeTitulos(40).isEmpty());
        QVERIFY(!LeDireitos().possuiCadastro);
    }

    // The rights decision over plain values.
    void direito_data() {
        QTest::addColumn<bool>("cadastro");
        QTest::addColumn<int>("permite");
        QTest::addColumn<int>("alterar");
        QTest::addColumn<bool>("aprovacao");
        QTest::addColumn<Titulos>("titulos");
        QTest::addColumn<RecusaDistribuicao>("esperado");
        // Read the rows as follows. Refusal for an approved title needs approval on, alterar at 0,
        // and at least one title with status "A" or "V" whose origin is "M". A title of origin "P"
        // never counts. Without a rights row the result is SemPermissao, even when permite is 1.
        const Titulos aprovado{{"A", "M"}};
        QTest::newRow("sem cadastro") << false << 1 << 0 << true << aprovado << RecusaDistribuicao::SemPermissao;
        QTest::newRow("sem permissao") << true << 0 << 1 << true << Titulos{} << RecusaDistribuicao::SemPermissao;
        QTest::newRow("livre") << true << 1 << 0 << true << Titulos{{"", "M"}} << RecusaDistribuicao::Nenhuma;
        QTest::newRow("aprovado") << true << 1 << 0 << true << aprovado << RecusaDistribuicao::TituloAprovado;
        QTest::newRow("vistado") << true << 1 << 0 << true << Titulos{{"V", "M"}}
                                 << RecusaDistribuicao::TituloAprovado;
        QTest::newRow("origem P") << true << 1 << 0 << true << Titulos{{"A", "P"}} << RecusaDistribuicao::Nenhuma;
        // The approved title of origin "M" comes third, behind a free title and an approved "P"
        // one, so the decision must look at every title and not stop at the first.
        QTest::newRow("segundo titulo aprovado")
            << true << 1 << 0 << true << Titulos{{"", "M"}, {"A", "P"}, {"A", "M"}}
            << RecusaDistribuicao::TituloAprovado;
        QTest::newRow("pode alterar aprovados") << true << 1 << 1 << true << aprovado << RecusaDistribuicao::Nenhuma;
        QTest::newRow("sem aprovacao") << true << 1 << 0 << false << aprovado << RecusaDistribuicao::Nenhuma;
    }
    void direito() {
        QFETCH(bool, cadastro);
        QFETCH(int, permite);
        QFETCH(int, alterar);
        QFETCH(bool, aprovacao);
        QFETCH(Titulos, titulos);
        QFETCH(RecusaDistribuicao, esperado);
        // Aggregate order is cadastro, permite, alterar.
        const DireitosDistribuicao d{cadastro, permite, alterar};
        QCOMPARE(decideDireito(d, aprovacao, titulos), esperado);
    }

    // On the database: a title approved behind a free one refuses every road, the second time as
    // the first; a clerk without a row of rights may do nothing.
    void direitoNoBanco() {
        // No rights row exists yet, so any operation is refused with SemPermissao.
        QCOMPARE(VerificaDireito(40), RecusaDistribuicao::SemPermissao);
        QCOMPARE(mensagemRecusa(VerificaDireito(40), OperacaoDistribuicao::Exclusao),
                 QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira !"));
        m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_rh.funcionario (username, permite_excluir_distrib_fin, alterar_distribuicao) "
            "VALUES ('OPERADOR', 1, 0);"
            "INSERT INTO brexa_fin.titulo_pagar (sequencial_titulo_pagar, sequencial_nota_entrada, codigo_empresa, "
            "valor, origem, situacao_aprovacao) VALUES (4001, 40, 1, 650.49, 'M', NULL), "
            "(4002, 40, 1, 650.50, 'P', 'A')"));
        // Title 4001 is free and title 4002 is approved but of origin "P", so nothing is refused.
        QCOMPARE(VerificaDireito(40), RecusaDistribuicao::Nenhuma);
        m_tdb.exec(QStringLiteral("INSERT INTO brexa_fin.titulo_pagar (sequencial_titulo_pagar, "
                                  "sequencial_nota_entrada, codigo_empresa, valor, origem, situacao_aprovacao) "
                                  "VALUES (4003, 40, 1, 0.01, 'M', 'V')"));
        // Title 4003 has origin "M" and status "V". Asking twice checks that a repeated call gives
        // the same refusal.
        for (int vez = 0; vez < 2; ++vez)
            QCOMPARE(VerificaDireito(40), RecusaDistribuicao::TituloAprovado);
        QVERIFY(mensagemRecusa(RecusaDistribuicao::TituloAprovado, OperacaoDistribuicao::Alteracao)
                    .contains(QStringLiteral("alterar a Distribuição Financeira de Títulos Aprovados")));
    }

    // Exact comparison of decimals, up to the largest amount a line holds.
    void totalConfere_data() {
        QTest::addColumn<QString>("distribuido");
        QTest::addColumn<QString>("valorNota");
        QTest::addColumn<bool>("confere");
        // Parsing is decimal, so "1300.990" equals "1300.99" despite the extra digit. The
        // fraction-of-a-cent row shows that no rounding to cents happens.
        QTest::newRow("igual") << "1300.99" << "1300.990" << true;
        QTest::newRow("um centavo") << "1300.98" << "1300.99" << false;
        QTest::newRow("fracao de centavo") << "1300.9899" << "1300.99" << false;
        QTest::newRow("maior valor") << "9999999999999.99" << "9999999999999.99" << true;
        QTest::newRow("maior valor menos um centavo") << "9999999999999.98" << "9999999999999.99" << false;
        QTest::newRow("sem linhas") << "0" << "0.00" << true;
    }
    void totalConfere() {
        QFETCH(QString, distribuido);
        QFETCH(QString, valorNota);
        QFETCH(bool, confere);
        // fromString is dereferenced directly, so every string in the table must parse.
        QCOMPARE(custo::totalConfere(*db::Decimal::fromString(distribuido), *db::Decimal::fromString(valorNota)),
                 confere);
    }

    // Closing from the first page with a distribution a cent short keeps the form open on the
    // "Financeiro" page; once the lines add up, it closes.
    void fechamentoDeOutraPagina() {
        // The lines sum to 1000.00 + 300.98 = 1300.98, one cent below the invoice's 1300.99.
        m_tdb.exec(QStringLiteral("INSERT INTO brexa_mat.nota_entrada_custo (id_nota_entrada_custo, "
                                  "sequencial_nota_entrada, codigo_empenho, valor, origem) "
                                  "VALUES (4101, 40, '10', 1000.00, 'M'), (4102, 40, '11', 300.98, 'M')"));
        auto q = nota(40);
        TF_NotasEntradaDetalhe f(*q);
        bool primeira = true, segunda = false, naAba = false, rodou = false;
        // The zero-delay timer runs its lambda once Abre is processing events. The rodou flag
        // proves that the lambda ran at all.
        QTimer::singleShot(0, &f, [&] {
            rodou = true;
            // Starting on TabSheet1 means any move to TabSheet9 must come from the closing check
            // itself.
            f.PageControl1->setCurrentWidget(f.TabSheet1);
            // The flag goes in as true, and the test expects the check to clear it to refuse the
            // close.
            f.FormClose(primeira);
            naAba = f.PageControl1->currentWidget() == f.TabSheet9;
            // 300.98 becomes 300.99, so the lines now total 1300.99.
            m_tdb.exec(QStringLiteral("UPDATE brexa_mat.nota_entrada_custo SET valor = 300.99 "
                                      "WHERE id_nota_entrada_custo = 4102"));
            db::Query& n = *f.Q_Nota_Entrada();
            // The invoice dataset is returned to browse and its cached changes are dropped before
            // the second close.
            if (n.state() != db::DataSet::State::Browse) n.cancel();
            n.cancelUpdates();
            segunda = true;
            // This flag also goes in as true and must stay true for the close to be accepted.
            f.FormClose(segunda);
            f.hide();
        });
        f.Abre(false);
        QVERIFY(rodou);
        QVERIFY(!primeira);
        QVERIFY(naAba);
        // On failure, every recorded message is printed to show why the second close was refused.
        QVERIFY2(segunda, qPrintable(m_mensagens->texts().join('\n')));
        const QStringList textos = m_mensagens->texts();
        // Only the first close speaks. Its amounts use Brazilian separators, so 1300.98 prints as
        // 1.300,98.
        QCOMPARE(textos.size(), 1);
        QVERIFY2(textos.first().startsWith(QStringLiteral("O total do rateio custo ( 1.300,98 ) não confere com o ")),
                 qPrintable(textos.first()));
        QVERIFY2(textos.first().endsWith(QStringLiteral("valor da nota ( 1.300,99 ) !")), qPrintable(textos.first()));
    }
};

// The moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TstDistribuicaoCusto)
#include "tst_distribuicao_custo.moc"
