// The incoming-invoice statements against the database stand-in: every statement prepares; the
// browser's filters, the header's writing, the server's recomputation and the situation texts
// give what the screens read; the demo data holds every situation.
#include "GravacaoNota.h"
#include "NotasEntradaSql.h"
#include "notas_fixture.h"

#include "boundfixture.h"
#include "db/query.h"
#include "db/storedproc.h"
#include "testdatabase.h"
#include "text/TextoBrexa.h"

#include <QDir>
#include <QtTest>

#include <ctime>

using namespace brexa::db;
namespace sql = brexa::invoices::sql;

namespace {

using brexa::teste::kFixture;

// Walks every row of the dataset from the first and collects NOTA_ENTRADA as text, so the result
// covers the whole result set; an empty dataset gives the empty string that the "nothing" rows
// expect.
QString numeros(Query& q) {
    QStringList l;
    for (q.first(); !q.eof(); q.next())
        l << q.fieldByName("NOTA_ENTRADA").asString();
    // Sorting by integer value instead of by text makes rows 9, 10 and 1 give "1 9 10", not "1 10
    // 9", and keeps the comparison independent of the statement's own ORDER BY.
    std::sort(l.begin(), l.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return l.join(' ');
}

} // namespace

// The m_db connection, the m_tdb helper, bindAfter and release used below come from BoundFixture;
// each test slot opens its own queries on m_db, and cleanup rolls back whatever transaction a slot
// leaves open.
class TstNotasEntradaSql : public QObject, BoundFixture {
    Q_OBJECT

    // The browser's own update object.
    UpdateSQL m_updNota = brexa::invoices::UpdNotaEntrada();

    // The browser's dataset as its before-open step fills it.
    std::unique_ptr<Query> notas(double empresa, const QString& canceladas, const QString& denegadas,
                                 const QString& fechadas, double chave = 0, QDate inicio = QDate(2024, 3, 1),
                                 QDate fim = QDate(2024, 3, 31)) {
        // Builds the browser's statement on the shared connection and opens it at once, so callers
        // read rows straight away; the default period is March 2024, which the fixture's invoices
        // fall in except invoice 10.
        auto q = std::make_unique<Query>(*m_db);
        q->setSQL(sql::Q_Nota_Entrada);
        // With cached updates, edits stay in the dataset until applyUpdates sends them through
        // m_updNota, the order gravaCabecalho follows.
        q->setCachedUpdates(true);
        q->setUpdateObject(&m_updNota);
        // Company 0 lists every company, as the "every company" row shows next to company 1 and
        // company 2.
        q->paramByName("CODIGO_EMPRESA").setAsFloat(empresa);
        q->paramByName("DATA_INICIAL").setAsDate(inicio);
        q->paramByName("DATA_FINAL").setAsDate(fim);
        // Key 0 filters on no single invoice; a non-zero key narrows to that invoice but still
        // inside the boxes, as "a key the boxes exclude" shows.
        q->paramByName("CHAVE").setAsFloat(chave);
        // The three boxes take "S" or "N" text, not booleans.
        q->paramByName("CANCELADA").setAsString(canceladas);
        q->paramByName("DENEGADA").setAsString(denegadas);
        q->paramByName("FECHADA").setAsString(fechadas);
        q->open();
        return q;
    }

    // Reads one value as text straight from the database, bypassing the dataset's cache; a NULL
    // reads back as the empty string, which is why one row wraps its column in coalesce.
    QString valor(const QString& sqlText) { return m_tdb.value(sqlText); }

private slots:
    // Sets the zone variables before binding, since libpq reads PGTZ when a connection opens and
    // tzset makes the C library pick up TZ.
    void initTestCase() {
        // The clerks' time zone, with its historic daylight-saving days.
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        tzset();
        bindAfter(kFixture);
    }
    void cleanupTestCase() { release(); }
    // Runs after every test function, so a slot that fails between startTransaction and commit
    // does not leave its transaction to the next one.
    void cleanup() {
        if (m_db->inTransaction()) m_db->rollback();
    }

    // Every statement the screens hold parses against the stand-in.
    void prepara_data() {
        // One data row per statement that sql::comandos returns, named by its nome, so a failing
        // statement is reported by name.
        QTest::addColumn<QString>("texto");
        for (const sql::Comando& c : sql::comandos())
            QTest::newRow(c.nome) << QString::fromUtf8(c.texto);
        // The searches the screens assemble at run time.
        QTest::newRow("Q_Pesquisa_OrdemCompraGado by supplier")
            << QString::fromUtf8(sql::Q_Pesquisa_OrdemCompraGado) + '\n' +
                   QString::fromUtf8(sql::Q_Pesquisa_OrdemCompraGado_Fornecedor);
        // The run-time searches are their base text followed by a newline and the suffix, the two
        // pieces being joined as the screens join them.
        QTest::newRow("Q_Pesquisa_ObjetoCusto of the account")
            << QString::fromUtf8(sql::Q_Pesquisa_ObjetoCusto) + '\n' +
                   QString::fromUtf8(sql::Q_Pesquisa_ObjetoCusto_Conta);
        // The configuration columns the invoice form reads.
        for (const char* coluna :
             {sql::configuracao::DocumentoNotaEntrada, sql::configuracao::VisualizaNumeroComplemento,
              sql::configuracao::UtilizaObjetoCustoEntrada, sql::configuracao::GerarItemEntrada,
              sql::configuracao::PlanoContasUnificado, sql::configuracao::DataSistemaCustoNE,
              sql::configuracao::ImprimeNotaEntrada})
            QTest::newRow(coluna) << QStringLiteral("SELECT %1 FROM BREXA.CONFIG_BREXA").arg(coluna);
    }
    // Only prepares the text; nothing is bound or fetched, so this checks parsing and the names
    // the statement refers to, not its results.
    void prepara() {
        QFETCH(QString, texto);
        Query q(*m_db);
        q.setSQL(texto);
        q.prepare();
    }

    // The browser's header row has each column once: the invoice form binds its fields by name.
    void colunasUnicas() {
        // Every company and every box, so the header holds the full column list the form reads.
        auto q = notas(0, "S", "S", "S");
        QSet<QString> nomes;
        for (Field* f : q->fieldList()) {
            // Names are compared upper-cased, so "CCe" and "CCE" would count as the same column.
            QVERIFY2(!nomes.contains(f->fieldName().toUpper()), qPrintable(f->fieldName()));
            nomes.insert(f->fieldName().toUpper());
        }
        // The columns the form binds by name must all be present, in any case.
        for (const char* campo : {"SEQUENCIAL_NOTA_ENTRADA",
                                  "CCe",
                                  "DESC_SITUACAO",
                                  "DESC_FORMA_EMISSAO",
                                  "CRIACAO",
                                  "DESCRICAO_SITUACAO",
                                  "CGC_FORNECEDOR",
                                  "CGC_CLIENTE",
                                  "UF_CLIENTE_FORNECEDOR",
                                  "CODIGO_CLIENTE_FORNECEDOR",
                                  "NOME_CLIENTE_FORNECEDOR",
                                  "HISTORICO",
                                  "EH_FRETE",
                                  "NOME_CATEGORIA",
                                  "RAZAO_SOCIAL_EMPRESA",
                                  "UF_EMPRESA",
                                  "ID_ENTIDADE",
                                  "CODIGO_MODALIDADE_TRANSPORTE",
                                  "UTILIZA_PLACA",
                                  "CODIGO_MODELO_DOCUMENTO",
                                  "NUMERO_TIMBRADO",
                                  "DATA_VALIDADE",
                                  "ENQUADRAMENTO",
                                  "TRANSFERENCIA"})
            QVERIFY2(nomes.contains(QString::fromLatin1(campo).toUpper()), campo);
    }

    // Company, period, key and the three situation boxes.
    void filtrosDoBrowser_data() {
        QTest::addColumn<double>("empresa");
        QTest::addColumn<QString>("canceladas");
        QTest::addColumn<QString>("denegadas");
        QTest::addColumn<QString>("fechadas");
        QTest::addColumn<double>("chave");
        QTest::addColumn<QString>("esperadas");
        // Expected lists are the invoice numbers as numeros gives them: ascending and
        // space-separated; invoice 7 belongs to company 2, so it is missing here and is the only
        // one under company 2.
        QTest::newRow("every box, company 1") << 1.0 << "S"
                                              << "S"
                                              << "S" << 0.0 << "1 2 3 5 9";
        QTest::newRow("every box, every company") << 0.0 << "S"
                                                  << "S"
                                                  << "S" << 0.0 << "1 2 3 5 7 9";
        QTest::newRow("company 2") << 2.0 << "S"
                                   << "S"
                                   << "S" << 0.0 << "7";
        // With every box "N" nothing is listed, so no invoice here escapes all three situation
        // filters.
        QTest::newRow("no box: nothing") << 0.0 << "N"
                                         << "N"
                                         << "N" << 0.0 << "";
        // Invoice 3 is the only denied one; row 172 relies on this.
        QTest::newRow("only denied") << 0.0 << "N"
                                     << "S"
                                     << "N" << 0.0 << "3";
        QTest::newRow("only cancelled") << 0.0 << "S"
                                        << "N"
                                        << "N" << 0.0 << "2 5";
        // A cancelled invoice whose divergence was written off is listed with the closed ones too.
        QTest::newRow("only closed") << 0.0 << "N"
                                     << "N"
                                     << "S" << 0.0 << "1 5 7 9";
        QTest::newRow("one invoice by key") << 0.0 << "S"
                                            << "S"
                                            << "S" << 2.0 << "2";
        // Key 3 is the denied invoice, and with only the closed box set it is not listed: the key
        // narrows the boxes' result and does not override it.
        QTest::newRow("a key the boxes exclude") << 0.0 << "N"
                                                 << "N"
                                                 << "S" << 3.0 << "";
    }
    // Each row opens the browser with the March 2024 default period.
    void filtrosDoBrowser() {
        QFETCH(double, empresa);
        QFETCH(QString, canceladas);
        QFETCH(QString, denegadas);
        QFETCH(QString, fechadas);
        QFETCH(double, chave);
        QFETCH(QString, esperadas);
        auto q = notas(empresa, canceladas, denegadas, fechadas, chave);
        QCOMPARE(numeros(*q), esperadas);
    }

    // A user restricted to some companies or categories sees only those.
    void permissoes_data() {
        QTest::addColumn<QString>("permissao");
        QTest::addColumn<QString>("esperadas");
        // Granting OPERADOR only company 2 hides every other company's invoices.
        QTest::newRow("restricted to company 2") << "INSERT INTO brexa.empresa_usuario VALUES ('OPERADOR', 2)"
                                                 << "7";
        // Invoice 8 appears only when OPERADOR itself is granted category 11; the full list
        // without any grant, row 196, lacks it.
        QTest::newRow("allowed on the restricted category")
            << "INSERT INTO brexa_mat.categoria_entrada_usuario VALUES (11, 'OPERADOR')"
            << "1 2 3 5 7 8 9";
        QTest::newRow("another user's category")
            << "INSERT INTO brexa_mat.categoria_entrada_usuario VALUES (11, 'OUTRO')"
            << "1 2 3 5 7 9";
    }
    void permissoes() {
        QFETCH(QString, permissao);
        QFETCH(QString, esperadas);
        m_tdb.exec(permissao);
        auto q = notas(0, "S", "S", "S");
        const QString obtidas = numeros(*q);
        // The grants are removed before comparing, so a failed QCOMPARE, which leaves the
        // function, cannot carry a grant into the next row.
        m_tdb.exec("DELETE FROM brexa.empresa_usuario; DELETE FROM brexa_mat.categoria_entrada_usuario");
        QCOMPARE(obtidas, esperadas);
    }

    // What the grid and the invoice form read of a row.
    void colunasDaLinha_data() {
        QTest::addColumn<double>("chave");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("esperado");
        // Each row picks one invoice by key with every box set; invoice 1 has an NF-e, invoice 2
        // has none, and invoice 9 is a customer return.
        QTest::newRow("own NF-e: its situation") << 1.0 << "DESC_SITUACAO"
                                                 << "Autorizada";
        QTest::newRow("own NF-e: its emission mode") << 1.0 << "DESC_FORMA_EMISSAO"
                                                     << "Contingência FS-DA";
        QTest::newRow("own NF-e: who created it") << 1.0 << "CRIACAO"
                                                  << "ANA 10/03/2024 14:35";
        QTest::newRow("correction letters") << 1.0 << "CCe"
                                            << "2";
        QTest::newRow("supplier as the party") << 1.0 << "NOME_CLIENTE_FORNECEDOR"
                                               << "Fornecedor Um Ltda";
        QTest::newRow("party state") << 1.0 << "UF_CLIENTE_FORNECEDOR"
                                     << "RS";
        QTest::newRow("simple supplier") << 1.0 << "ENQUADRAMENTO"
                                         << "2";
        QTest::newRow("no NF-e: the invoice's situation") << 2.0 << "DESC_SITUACAO"
                                                          << "Cancelada";
        QTest::newRow("no NF-e: no mode") << 2.0 << "DESC_FORMA_EMISSAO"
                                          << "";
        // Invoice 5 is listed with the cancelled ones, yet its description reads closed because
        // its divergence was written off.
        QTest::newRow("written-off divergence reads closed") << 5.0 << "DESCRICAO_SITUACAO"
                                                             << "FECHADA";
        QTest::newRow("customer return") << 9.0 << "DESC_ORIGEM"
                                         << "DEVOLUCAO";
        QTest::newRow("its return") << 9.0 << "ID_DEVOLUCAO_CLIENTE"
                                    << "77";
        QTest::newRow("customer as the party") << 9.0 << "NOME_CLIENTE_FORNECEDOR"
                                               << "Cliente Dois Ltda";
        QTest::newRow("customer's code") << 9.0 << "CODIGO_CLIENTE_FORNECEDOR"
                                         << "200";
        QTest::newRow("customer's CNPJ") << 9.0 << "CGC_CLIENTE"
                                         << "22.222.222/0001-22";
        QTest::newRow("model from the category") << 2.0 << "CODIGO_MODELO_DOCUMENTO"
                                                 << "55";
    }
    void colunasDaLinha() {
        QFETCH(double, chave);
        QFETCH(QString, campo);
        QFETCH(QString, esperado);
        auto q = notas(0, "S", "S", "S", chave);
        // The key must narrow the dataset to exactly one row before the field is read.
        QCOMPARE(q->recordCount(), 1);
        QCOMPARE(q->fieldByName(campo).asString(), esperado);
    }

    // The period is of whole days, on a daylight-saving start day as on any other.
    void periodoEmDiaDeHorarioDeVerao() {
        // The test's own comment calls this date a daylight-saving start day in the zone set in
        // initTestCase; invoice 10 must be found with both bounds on that day, and its entry date
        // must read back as the same day, not the day before.
        const QDate dia(2018, 11, 4);
        auto q = notas(1, "S", "S", "S", 0, dia, dia);
        QCOMPARE(numeros(*q), QStringLiteral("10"));
        QCOMPARE(q->fieldByName("DATA_ENTRADA").asDateTime().date(), dia);
    }

    // The header written back through the update object, read from the table.
    void gravaCabecalho_data() {
        QTest::addColumn<double>("chave");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QVariant>("novo");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("gravado");
        // Each row sets one field of one invoice and reads the stored column back; an empty
        // freight is stored as 0.00, not NULL.
        QTest::newRow("empty freight stores 0") << 2.0 << "FRETE" << QVariant() << "frete"
                                                << "0.00";
        // A code of 0 is stored as NULL, which valor reads back as the empty string.
        QTest::newRow("customer 0 stores none") << 2.0 << "CODIGO_CLIENTE" << QVariant(0) << "codigo_cliente"
                                                << "";
        QTest::newRow("supplier 0 stores none")
            << 2.0 << "CODIGO_FORNECEDOR" << QVariant(0) << "codigo_fornecedor"
            << "";
        // coalesce tells a stored NULL from a stored empty text, which valor would both show as
        // "".
        QTest::newRow("empty text is null")
            << 2.0 << "OBSERVACOES" << QVariant(QString()) << "coalesce(observacoes, '<null>')"
            << "<null>";
        // Thirteen integer digits and two decimals must round-trip without loss or rounding.
        QTest::newRow("largest amount") << 2.0 << "VALOR_TOTAL" << QVariant(9999999999999.99) << "valor_total"
                                        << "9999999999999.99";
        QTest::newRow("cents") << 2.0 << "DESCONTOS" << QVariant(0.01) << "descontos"
                               << "0.01";
        QTest::newRow("issue on a daylight-saving start day")
            << 2.0 << "DATA_EMISSAO" << QVariant(QDate(2018, 11, 4)) << "data_emissao"
            << "2018-11-04";
        // Invoice 10 has origin D: setting its carrier to 1 leaves the stored 2, while on invoice
        // 2 in the next row the new value 2 is stored.
        QTest::newRow("origin D keeps its carrier")
            << 10.0 << "SEQUENCIAL_TRANSPORTADORA" << QVariant(1) << "sequencial_transportadora"
            << "2";
        QTest::newRow("other origins take the new carrier")
            << 2.0 << "SEQUENCIAL_TRANSPORTADORA" << QVariant(2) << "sequencial_transportadora"
            << "2";
    }
    void gravaCabecalho() {
        QFETCH(double, chave);
        QFETCH(QString, campo);
        QFETCH(QVariant, novo);
        QFETCH(QString, coluna);
        QFETCH(QString, gravado);
        const QDate dia(2018, 11, 4);
        // Invoice 10 is dated on the daylight-saving day, so its period is narrowed to that day;
        // the other keys use March 2024.
        auto q = notas(0, "S", "S", "S", chave, chave == 10.0 ? dia : QDate(2024, 3, 1),
                       chave == 10.0 ? dia : QDate(2024, 3, 31));
        QCOMPARE(q->recordCount(), 1);
        q->edit();
        // A setValue that throws is reported with the database's message instead of ending the
        // slot with an unhandled exception.
        try {
            q->fieldByName(campo).setValue(novo);
        } catch (const DatabaseError& e) {
            QVERIFY2(false, qPrintable(e.message()));
        }
        // post ends the edit in the cache, applyUpdates sends it through the update object, and
        // commitUpdates clears the cache; skipping applyUpdates would leave the table unchanged.
        q->post();
        q->applyUpdates();
        q->commitUpdates();
        // arg(chave) formats 2.0 as "2", so the WHERE clause gets an integer literal.
        QCOMPARE(
            valor(QStringLiteral("SELECT %1 FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = %2")
                      .arg(coluna)
                      .arg(chave)),
            gravado);
    }

    // BREXA_MAT.ATUALIZA_NOTA_ENTRADA: the header's totals from its items.
    void atualizaNotaEntrada_data() {
        QTest::addColumn<double>("chave");
        QTest::addColumn<QString>("totais"); // products/IPI/ICMS-ST/total
        // 100.10 + 200.25 products, 10.01 IPI, 5.50 ICMS-ST, 12.34 freight, 2.22 expenses, 1.11 discount.
        QTest::newRow("goods items") << 1.0 << "300.35/10.01/5.50/329.31";
        QTest::newRow("livestock items") << 7.0 << "1500.50/0.00/0.00/1500.50";
        // With no items the stored products stay at 50.00 instead of being reset to zero.
        QTest::newRow("no items: products kept") << 3.0 << "50.00/0.00/0.00/55.00";
    }
    void atualizaNotaEntrada() {
        QFETCH(double, chave);
        QFETCH(QString, totais);
        Query q(*m_db);
        q.setSQL(sql::Q_AtualizaNotaEntrada);
        q.paramByName("SEQUENCIAL_NOTA").setAsFloat(chave);
        q.execSQL();
        // The four columns are joined with '/' in the database, so their numeric text keeps two
        // decimals, as in "0.00".
        QCOMPARE(valor(QStringLiteral(
                           "SELECT total_produtos || '/' || valor_ipi || '/' || substituicao_icms || '/' || "
                           "valor_total FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = %1")
                           .arg(chave)),
                 totais);
        // What the browser then shows.
        auto n = notas(0, "S", "S", "S", chave);
        // Section 3 of the expected string is the total; the browser must show the recomputed
        // value, not a stale one.
        QCOMPARE(n->fieldByName("VALOR_TOTAL").asFloat(), totais.section(QLatin1Char('/'), 3).toDouble());
    }
    // Key 999 has no invoice: the procedure must raise an error whose message contains "não
    // encontrada", and returning normally fails the test.
    void atualizaNotaEntradaSemNota() {
        Query q(*m_db);
        q.setSQL(sql::Q_AtualizaNotaEntrada);
        q.paramByName("SEQUENCIAL_NOTA").setAsFloat(999);
        try {
            q.execSQL();
            QFAIL("an invoice that is not stored was recomputed");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.message().contains("não encontrada"), qPrintable(e.message()));
        }
    }

    // BREXA_NFE.DESCRICAO_SITUACAO_TELAS: caption and colour name of the browser's boxes.
    void descricaoSituacaoTelas_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("cor");
        QTest::newRow("cancelled") << "C"
                                   << "Canceladas"
                                   << "clRed";
        QTest::newRow("denied") << "R"
                                << "Denegadas"
                                << "clPurple";
        QTest::newRow("closed") << "F"
                                << "Fechadas"
                                << "clNavy";
        // An unknown code comes back unchanged as its own caption, in clBlack.
        QTest::newRow("unknown keeps its text") << "X"
                                                << "X"
                                                << "clBlack";
    }
    void descricaoSituacaoTelas() {
        QFETCH(QString, situacao);
        QFETCH(QString, legenda);
        QFETCH(QString, cor);
        StoredProc sp(*m_db, sql::SP_DESCRICAO_SITUACAO_TELAS);
        // SITUACAO is both input and output: the code goes in and the caption comes back in the
        // same parameter, while COR_LABEL is output only.
        QCOMPARE(sp.paramByName("SITUACAO").direction(), ParamDirection::InputOutput);
        QCOMPARE(sp.paramByName("COR_LABEL").direction(), ParamDirection::Output);
        sp.paramByName("SITUACAO").setAsString(situacao);
        sp.execProc();
        QCOMPARE(sp.paramByName("SITUACAO").asString(), legenda);
        QCOMPARE(sp.paramByName("COR_LABEL").asString(), cor);
    }

    // The supply-invoice mark is the session's: setting it leaves the clerk's transaction open.
    void notaSuprimento_data() {
        QTest::addColumn<int>("marca");
        QTest::addColumn<bool>("emTransacao");
        QTest::newRow("supply invoice, inside a transaction") << 1 << true;
        QTest::newRow("other invoice, outside one") << 0 << false;
    }
    void notaSuprimento() {
        QFETCH(int, marca);
        QFETCH(bool, emTransacao);
        // The supply row opens a transaction first; the other row runs with none open.
        if (emTransacao) m_db->startTransaction();
        Query q(*m_db);
        q.setSQL(sql::Q_SetarNotaSuprimento);
        q.paramByName("p_nota_suprimento").setAsInteger(marca);
        q.execSQL();
        // Setting the mark must neither commit an open transaction nor leave a new one open.
        QCOMPARE(m_db->inTransaction(), emTransacao);
        // Committing before the read shows the mark outlives the transaction, so it belongs to the
        // session.
        if (emTransacao) m_db->commit();
        Query v(*m_db);
        // current_setting with true as its second argument gives NULL instead of an error when the
        // setting was never made.
        v.setSQL("SELECT current_setting('brexa.nota_suprimento', true) MARCA FROM DUAL");
        v.open();
        QCOMPARE(v.fieldByName("MARCA").asString(), QString::number(marca));
    }

    // Closing the form after a tax line changed runs the server's tax validation of the invoice.
    void validarNotaImposto() {
        Query q(*m_db);
        q.setSQL(sql::Q_ValidarNotaImposto);
        // Invoice 3 is validated.
        q.paramByName("SEQUENCIAL_NOTA").setAsFloat(3);
        q.execSQL();
        // The validation must leave exactly one queued row, pairing invoice 3 with the connected
        // user OPERADOR.
        QCOMPARE(valor("SELECT string_agg(sequencial_nota_entrada || ':' || usuario, ' ') "
                       "FROM pkg_nota_entrada.validacao_imposto"),
                 QStringLiteral("3:OPERADOR"));
    }

    // Spreading the discount: the items' shares add up to the discount, hand-made taxes are gone
    // and the tax lines come back from the items.
    void rateioDesconto() {
        // Gives invoice 1 a discount of 10.00 and marks all its items as hand-taxed at 12% ICMS,
        // so the call must both undo and rebuild.
        m_tdb.exec("UPDATE brexa_mat.nota_entrada SET descontos = 10.00 WHERE sequencial_nota_entrada = 1;"
                   "UPDATE brexa_mat.item_entrada SET tributacao_alterada_manual = 1, base_calculo_icms = "
                   "valor_mercadoria, icms = 12, valor_icms_nfe = round(valor_mercadoria * 0.12, 2), "
                   "credita_icms = 1,"
                   " codigo_natureza_operacao = 2101 WHERE sequencial_nota_entrada = 1");
        Query q(*m_db);
        q.setSQL(sql::Q_GeraRateioItens);
        q.paramByName("p_sequencial_nota_entrada").setAsFloat(1);
        q.execSQL();
        // Shares follow item values: 10 × 100.10 / 300.35 rounds to 3.33, and the other item takes
        // 6.67, so the sum is exactly 10.00; a max of 0 shows every item's manual flag was
        // cleared.
        QCOMPARE(valor("SELECT sum(desconto_nota) || '/' || max(tributacao_alterada_manual) || '/' || "
                       "string_agg(desconto_nota::text, ' ' ORDER BY sequencial_item_entrada) "
                       "FROM brexa_mat.item_entrada WHERE sequencial_nota_entrada = 1"),
                 QStringLiteral("10.00/0/3.33 6.67"));
        // One automatic tax line rebuilt from the items: base 300.35, and 12.01 + 24.03 = 36.04
        // credited.
        QCOMPARE(valor("SELECT string_agg(codigo_tipo_imposto || ':' || codigo_natureza_operacao || ':' || "
                       "base_calculo "
                       "|| ':' || imposto_creditado, ' ') FROM brexa_mat.tributacao_entrada "
                       "WHERE sequencial_nota_entrada = 1 AND origem = 'A'"),
                 QStringLiteral("1:2101:300.35:36.04"));
    }

    // The demo database: every situation and every kind of invoice, a browser worth opening
    // today, and access keys the save's check accepts.
    void demo() {
        // The demo is loaded into its own database, apart from the fixture that m_db uses.
        brexa::test::TestDatabase demo;
        QVERIFY(brexa::teste::carregaDemo(demo));
        // Distinct situations, with '*' marking a written-off divergence, so "F" and "F*" are both
        // required.
        QCOMPARE(
            demo.value(
                "SELECT string_agg(DISTINCT situacao || CASE WHEN data_baixa_divergencia IS NULL THEN '' "
                "ELSE '*' END, ' ') FROM brexa_mat.nota_entrada"),
            QStringLiteral("A C D F F* R V"));
        // PostgreSQL returns a boolean as the text "t", so every count condition must hold.
        QCOMPARE(demo.value("SELECT (SELECT count(DISTINCT sequencial_nota_entrada) FROM "
                            "brexa_pec.item_especie_nota) > 0 "
                            "AND (SELECT count(*) FROM brexa_pec.item_descricao_nota) > 0 "
                            "AND (SELECT count(*) FROM brexa_ven.devolucao_cliente) > 0 "
                            "AND (SELECT count(*) FROM brexa_mat.frete_nota_entrada) > 0 "
                            "AND (SELECT count(*) FROM brexa_mat.nota_entrada_divergencia) > 0 "
                            "AND (SELECT count(DISTINCT codigo_empresa) FROM brexa_mat.nota_entrada) = 2"),
                 QStringLiteral("t"));
        // Every goods invoice has its items and the server's tax lines, and totals that add up.
        QCOMPARE(demo.value(
                     "SELECT count(*) FROM brexa_mat.nota_entrada n WHERE n.origem = 'M' "
                     "AND n.sequencial_categoria_entrada NOT IN (7) AND (NOT EXISTS (SELECT 1 FROM "
                     "brexa_mat.item_entrada i WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada) "
                     "OR NOT EXISTS (SELECT 1 FROM brexa_mat.tributacao_entrada t WHERE "
                     "t.sequencial_nota_entrada = n.sequencial_nota_entrada AND t.origem = 'A') "
                     "OR n.valor_total <> n.total_produtos + n.frete + n.despesas_acessorias + n.valor_ipi "
                     "+ n.substituicao_icms - n.descontos)"),
                 QStringLiteral("0"));

        // A raw libpq connection wrapped in a Database; the inner block destroys the Database and
        // its queries before PQfinish closes the connection.
        PGconn* conn = demo.connect();
        {
            Database db(QStringLiteral("Demo"));
            db.bind(conn);
            Query hoje(db);
            hoje.setSQL(sql::Q_Nota_Entrada);
            hoje.paramByName("CODIGO_EMPRESA").setAsFloat(0);
            // Only today's date: at least 20 invoices, showing exactly the situations C, F and R,
            // so the demo's dates are tied to the day it is loaded.
            hoje.paramByName("DATA_INICIAL").setAsDate(QDate::currentDate());
            hoje.paramByName("DATA_FINAL").setAsDate(QDate::currentDate());
            hoje.paramByName("CHAVE").setAsFloat(0);
            for (const char* caixa : {"CANCELADA", "DENEGADA", "FECHADA"})
                hoje.paramByName(caixa).setAsString("S");
            hoje.open();
            QSet<QString> situacoes;
            for (hoje.first(); !hoje.eof(); hoje.next())
                situacoes.insert(hoje.fieldByName("SITUACAO").asString());
            QVERIFY2(hoje.recordCount() >= 20, qPrintable(QString::number(hoje.recordCount())));
            QCOMPARE(situacoes, (QSet<QString>{"C", "F", "R"}));

            // The quarter, and the keys of the invoices whose key the save checks.
            Query trimestre(db);
            trimestre.setSQL(sql::Q_Nota_Entrada);
            // Copies every parameter from hoje and then widens only the start date to 100 days
            // back.
            for (int i = 0; i < hoje.paramCount(); ++i)
                trimestre.paramByName(hoje.params()[i].name()).setValue(hoje.params()[i].value());
            trimestre.paramByName("DATA_INICIAL").setAsDate(QDate::currentDate().addDays(-100));
            trimestre.open();
            Query sefaz(db);
            sefaz.setSQL(sql::Q_EstadoSefaz);
            int chaves = 0;
            for (trimestre.first(); !trimestre.eof(); trimestre.next()) {
                const QString modelo = trimestre.fieldByName("CODIGO_MODELO_DOCUMENTO").asString();
                // Only models 55 and 57 with IMPRIME_NOTA 0 have their key checked; the rest are
                // skipped.
                if ((modelo != "55" && modelo != "57") ||
                    trimestre.fieldByName("IMPRIME_NOTA").asInteger() != 0)
                    continue;
                // Closed before its UF parameter is rebound, so open fetches the current row's
                // state.
                sefaz.close();
                sefaz.paramByName("UF").setAsString(
                    trimestre.fieldByName("UF_CLIENTE_FORNECEDOR").asString());
                sefaz.open();
                // An empty result means the key was accepted; the state code is the first column
                // that Q_EstadoSefaz returns.
                const QString erro = brexa::ValidaChaveAcesso(
                    trimestre.fieldByName("CHAVE_ACESSO_NFE").asString(), int(sefaz.field(0).asInteger()),
                    trimestre.fieldByName("CGC_FORNECEDOR").asString(),
                    trimestre.fieldByName("DATA_EMISSAO").asDateTime(), modelo.toInt(),
                    trimestre.fieldByName("SERIE").asString().toInt(),
                    int(trimestre.fieldByName("NOTA_ENTRADA").asInteger()), QString());
                QVERIFY2(erro.isEmpty(),
                         qPrintable(trimestre.fieldByName("NOTA_ENTRADA").asString() + ": " + erro));
                ++chaves;
            }
            // More than 100 keys must have been checked, so the loop cannot pass by skipping
            // everything.
            QVERIFY(chaves > 100);
        }
        PQfinish(conn);
    }
};

// Generates main, which runs every private slot in declaration order, with its _data rows.
QTEST_MAIN(TstNotasEntradaSql)
#include "tst_notasentrada_sql.moc"
