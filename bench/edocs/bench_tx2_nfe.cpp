// The TX2 text of a 990-item NF-e (read through the tag queries, written line by line and stored
// on the invoice), side by side with raw libpq reading the same view rows, joining their
// "name=value" lines and storing the text.
#include "TX2NFe.h"

#include "db/database.h"
#include "LibpqBruto.h"
#include "testdatabase.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStringList>

namespace {

// main seeds 990 identical items with ids 800001 to 800990, so the text carries 990 item blocks.
constexpr int kItens = 990;
PGconn* g_conn = nullptr;

// This road shares its shape with the MDF-e raw road but goes through linhasTX2Bruto. INCLUIR
// opens the text, each item sits between INCLUIRITEM and SALVARITEM, and SALVAR closes the text
// only after the last item.
void BM_RawLibpq(benchmark::State& state) {
    for (auto _ : state) {
        QStringList tx2{QStringLiteral("INCLUIR")};
        // Only row 0 is read; nota 8001 is seeded once.
        PGresult* h = PQexec(g_conn, "SELECT * FROM brexa_nfe.vw_nfe2 WHERE id_nota = 8001");
        brexa::bench::linhasTX2Bruto(h, 0, tx2);
        PQclear(h);
        PGresult* i =
            PQexec(g_conn, "SELECT * FROM brexa_nfe.vw_item_nfe2 WHERE id_nota = 8001 ORDER BY id_item_nota");
        for (int l = 0; l < PQntuples(i); ++l) {
            tx2 << QStringLiteral("INCLUIRITEM");
            brexa::bench::linhasTX2Bruto(i, l, tx2);
            tx2 << QStringLiteral("SALVARITEM");
        }
        PQclear(i);
        tx2 << QStringLiteral("SALVAR");
        // Lines are joined with CRLF. texto must outlive valores, whose pointer PQexecParams reads
        // as a text parameter.
        const QByteArray texto = tx2.join(QStringLiteral("\r\n")).toUtf8();
        const char* valores[] = {texto.constData()};
        PGresult* u = PQexecParams(
            g_conn, "UPDATE brexa_nfe.nota_fiscal SET arquivo_tx2 = $1 WHERE id_nota_fiscal = 8001", 1,
            nullptr, valores, nullptr, nullptr, 0);
        PQclear(u);
        // Reading the size keeps the text from being optimised away.
        benchmark::DoNotOptimize(texto.size());
    }
}

// A fresh TNFe holding only the id is filled on each pass with a default context. Its NFe size is
// read afterwards so the work is kept.
void BM_MontaTX2NFe(benchmark::State& state) {
    for (auto _ : state) {
        brexa::edocs::TNFe nfe;
        nfe.id_nota = 8001;
        brexa::edocs::MontaTX2NFe(nfe, brexa::edocs::ContextoTX2NFe{});
        benchmark::DoNotOptimize(nfe.NFe.size());
    }
}

BENCHMARK(BM_RawLibpq)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_MontaTX2NFe)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    brexa::test::TestDatabase tdb;
    // The figures agree with each other. Each item is 10 × 10.00 = 100.00, with ICMS 12% = 12.00,
    // PIS 1.65% = 1.65 and COFINS 7.60% = 7.60. valor_total 99000 and vprod_w07 99000.00 equal 990
    // × 100.00.
    tdb.exec(
        QStringLiteral(
            "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf) VALUES (81, "
            "'Frigorífico', "
            "'12.345.678/0001-95', 'SP');"
            "INSERT INTO brexa_nfe.parametros (codigo_empresa, edoc_delimitador) VALUES (81, '|');"
            "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, numero_documento, "
            "chave_acesso, situacao, tipo_documento, forma_emissao, data_emissao, valor_total, uf) VALUES "
            "(8001, 81, '1', 8001, '35240312345678000195550010000080011000080017', 'D', 1, 1, "
            "'2024-03-05 10:00:00', 99000, 35);"
            "INSERT INTO brexa_nfe.nfe2_dados (id_nota_fiscal, natop_b04, cmunfg_b12, cnpj_c02, xnome_c03, "
            "cnpj_e02, xnome_e04, vprod_w07) VALUES (8001, 'VENDA', '3506508', '12345678000195', "
            "'Frigorífico', "
            "'98765432000110', 'Cliente', '99000.00');"
            "INSERT INTO brexa_nfe.item_nfe2_dados (id_item_nota, id_nota_fiscal, cprod_i02, cean_i03, "
            "xprod_i04, "
            "ncm_i05, cfop_i08, ucom_i09, qcom_i10, vuncom_i10a, vprod_i11, orig_n11, cst_n12, vbc_n15, "
            "picms_n16, vicms_n17, cst_q06, vbc_q07, ppis_q08, vpis_q09, cst_s06, vbc_s07, pcofins_s08, "
            "vcofins_s11) SELECT 800000 + g, 8001, 'P' || g, 'SEM GTIN', 'Produto cárneo número ' || g, "
            "'02013000', '5102', 'KG', '10.0000', '10.0000000000', '100.00', '0', '00', '100.00', '12.00', "
            "'12.00', '01', '100.00', '1.65', '1.65', '01', '100.00', '7.60', '7.60' "
            "FROM generate_series(1, %1) g;")
            .arg(kItens));
    // g_conn serves the raw road, and sessao is bound to db for MontaTX2NFe. Both open after the
    // rows exist.
    g_conn = tdb.connect();
    PGconn* sessao = tdb.connect();
    brexa::db::Database db;
    db.bind(sessao);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // db is unbound before sessao is finished, so it never holds a closed connection.
    db.unbind();
    PQfinish(sessao);
    PQfinish(g_conn);
    return 0;
}
