// The TX2 text of a CT-e with 990 documents (read through the tag view and the block queries,
// written line by line and stored on the CT-e), side by side with raw libpq reading the same rows,
// joining their "name=value" lines and storing the text.
#include "TX2CTe.h"

#include "db/database.h"
#include "LibpqBruto.h"
#include "testdatabase.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStringList>

namespace {

constexpr int kDocumentosCTe = 990;
PGconn* g_conexaoCTe = nullptr;

void BM_RawLibpqCTe(benchmark::State& state) {
    for (auto _ : state) {
        QStringList tx2{QStringLiteral("incluirCTe")};
        PGresult* h = PQexec(g_conexaoCTe, "SELECT * FROM brexa_fis.v_cte WHERE id_cte = 9001");
        brexa::bench::linhasTX2Bruto(h, 0, tx2);
        PQclear(h);
        tx2 << QStringLiteral("salvarCTe");
        PGresult* d = PQexec(g_conexaoCTe,
                             "SELECT nfe_chave_acesso \"chave_156\", pin \"pin_157\", ordem FROM brexa_fis.cte_documento "
                             "WHERE id_cte = 9001 ORDER BY ordem");
        for (int l = 0; l < PQntuples(d); ++l) {
            tx2 << QStringLiteral("incluirInfNFe");
            brexa::bench::linhasTX2Bruto(d, l, tx2);
            tx2 << QStringLiteral("salvarInfNFe");
        }
        PQclear(d);
        const QByteArray texto = tx2.join(QStringLiteral("\r\n")).toUtf8();
        const char* valores[] = {texto.constData()};
        PGresult* u = PQexecParams(g_conexaoCTe, "UPDATE brexa_fis.cte SET arquivo_tx2 = $1 WHERE id_cte = 9001", 1,
                                   nullptr, valores, nullptr, nullptr, 0);
        PQclear(u);
        benchmark::DoNotOptimize(texto.size());
    }
}

void BM_MontaTX2CTe(benchmark::State& state) {
    brexa::edocs::ContextoTX2CTe contexto;
    contexto.versaoCteModal = QStringLiteral("3.00");
    for (auto _ : state) {
        brexa::edocs::TCTe cte;
        cte.id_cte = 9001;
        brexa::edocs::MontaTX2CTe(cte, contexto);
        benchmark::DoNotOptimize(cte.CTe.size());
    }
}

BENCHMARK(BM_RawLibpqCTe)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_MontaTX2CTe)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    brexa::test::TestDatabase tdb;
    tdb.exec(QStringLiteral(
                 "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf) VALUES (82, 'Transportes', "
                 "'12.345.678/0001-95', 'SP');"
                 "INSERT INTO brexa_nfe.parametros (codigo_empresa, edoc_delimitador, versao_cte_modal) VALUES "
                 "(82, '|', '3.00');"
                 "INSERT INTO brexa_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, chave_acesso, "
                 "data_emissao, versao_modal, tipo_cte, valor_prest_servico_total, tags) VALUES (9001, 82, 9001, '1', "
                 "'D', '35240312345678000195570010000090011000090010', '2024-03-05 10:00:00', '3.00', 0, 99000, "
                 "'{\"CFOP_7\": \"5353\", \"natOp_8\": \"PRESTACAO DE SERVICO\"}');"
                 "INSERT INTO brexa_fis.cte_documento (id_cte, ordem, tipo, nfe_chave_acesso) SELECT 9001, g, 'NFE', "
                 "'352403123456780001955500100' || lpad(CAST(g AS varchar), 6, '0') || '10000' || "
                 "lpad(CAST(g AS varchar), 6, '0') FROM generate_series(1, %1) g;")
                 .arg(kDocumentosCTe));
    g_conexaoCTe = tdb.connect();
    PGconn* sessao = tdb.connect();
    brexa::db::Database db;
    db.bind(sessao);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    db.unbind();
    PQfinish(sessao);
    PQfinish(g_conexaoCTe);
    return 0;
}
