// The TX2 text of an MDF-e carrying 990 NF-e in two unloading towns (read through the tag
// queries, written block by block and stored on the manifest), side by side with raw libpq
// reading the manifest's row and its documents, joining their "name=value" lines and storing the
// text.
#include "TX2MDFe.h"

#include "db/database.h"
#include "testdatabase.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStringList>

namespace {

// main seeds this many documents. Their ids run from 810001 to 810990, and g % 2 sends odd g to
// city 8102 and even g to 8101, 495 documents each.
constexpr int kDocumentos = 990;
// Only the raw road uses this connection. The module road runs on its own session, bound to a
// Database in main.
PGconn* g_conn = nullptr;

// Appends one "name=value" line per column of row linha, using the result's field name and the
// trimmed value. NULL columns give no line, and the loop stops before the last column, so that
// column is never written. For example, a documents row (3509502, key, 810002) yields only
// "codigo_municipio_ibge=3509502" and "chave_acesso=…".
void linhasDe(PGresult* r, int linha, QStringList& tx2) {
    const int colunas = PQnfields(r);
    for (int c = 0; c < colunas - 1; ++c) {
        if (PQgetisnull(r, linha, c)) continue;
        tx2 << QString::fromUtf8(PQfname(r, c)) + QLatin1Char('=') +
                   QString::fromUtf8(PQgetvalue(r, linha, c), PQgetlength(r, linha, c)).trimmed();
    }
}

void BM_RawLibpq(benchmark::State& state) {
    for (auto _ : state) {
        QStringList tx2{QStringLiteral("incluirenviMDFe")};
        // Only row 0 is read. main seeds id_mdfe 8101 exactly once.
        PGresult* h = PQexec(g_conn, "SELECT * FROM brexa_fis.v_mdfe WHERE id_mdfe = 8101");
        linhasDe(h, 0, tx2);
        PQclear(h);
        tx2 << QStringLiteral("salvarenviMDFe");
        // ORDER BY 1, 3 sorts by IBGE code, then by document id. The 495 documents for 3509502
        // therefore come before the 495 for 4106902, each group in id order. id_mdfe_documento is
        // selected only for this ordering, since linhasDe leaves out the last column.
        PGresult* d = PQexec(g_conn,
                             "SELECT c.codigo_municipio_ibge, d.chave_acesso, d.id_mdfe_documento FROM "
                             "brexa_fis.mdfe_documento d JOIN brexa_fin.cidade c ON c.id_cidade = "
                             "d.municipio_descarregamento_id WHERE d.id_mdfe = 8101 ORDER BY 1, 3");
        for (int l = 0; l < PQntuples(d); ++l) {
            tx2 << QStringLiteral("incluirinfNFe");
            linhasDe(d, l, tx2);
            tx2 << QStringLiteral("salvarinfNFe");
        }
        PQclear(d);
        // texto must stay alive while valores points into it. With null types, lengths and
        // formats, PQexecParams sends the value as text and lets the server infer its type.
        const QByteArray texto = tx2.join(QStringLiteral("\r\n")).toUtf8();
        const char* valores[] = {texto.constData()};
        PGresult* u = PQexecParams(g_conn, "UPDATE brexa_fis.mdfe SET arquivo_tx2 = $1 WHERE id_mdfe = 8101", 1,
                                   nullptr, valores, nullptr, nullptr, 0);
        PQclear(u);
        // Reading the size keeps the built text from being optimised away.
        benchmark::DoNotOptimize(texto.size());
    }
}

// Each iteration starts from a fresh TMDFe holding only the id, so nothing carries over between
// runs. The other arguments are passed as they stand.
void BM_GerarMDFe(benchmark::State& state) {
    for (auto _ : state) {
        brexa::edocs::TMDFe m;
        m.id_mdfe = 8101;
        brexa::edocs::gerarMDFe(m, 1, brexa::edocs::ContextoTX2MDFe{});
        benchmark::DoNotOptimize(m.MDFe.size());
    }
}

// MinTime(3) keeps each benchmark running for at least three seconds, reported in milliseconds.
BENCHMARK(BM_RawLibpq)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_GerarMDFe)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    brexa::test::TestDatabase tdb;
    // arg puts 990 into both total_quantidade_nfe and generate_series, so the header count matches
    // the rows. lpad pads g to 17 digits (g = 1 gives sixteen zeros and a 1), so every key has the
    // same length.
    tdb.exec(QStringLiteral(
                 "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social) VALUES (81, 'Frigorífico');"
                 "INSERT INTO brexa_nfe.parametros (codigo_empresa, edoc_delimitador) VALUES (81, '|');"
                 "INSERT INTO brexa_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES "
                 "(8101, 'Campinas', 'SP', 3509502), (8102, 'Curitiba', 'PR', 4106902);"
                 "INSERT INTO brexa_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, situacao_mdfe, chave_acesso, "
                 "data_emissao, emitente_cnpj, emitente_uf_codigo_ibge, total_quantidade_nfe, "
                 "total_valor_mercadoria_transp, peso_bruto, veiculo1_codigo, veiculo1_placa) VALUES (8101, 81, 8101, "
                 "'1', 'D', '35240312345678000195580010000081011000081019', '2024-03-05 10:00:00', "
                 "'12345678000195', 35, %1, 9999999999999.99, 25000, 'V1', 'ABC1D23');"
                 "INSERT INTO brexa_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, "
                 "municipio_descarregamento_id, chave_acesso) SELECT 810000 + g, 8101, 3, 8101 + g % 2, "
                 "'352403123456780001955500100' || lpad(CAST(g AS varchar), 17, '0') FROM generate_series(1, %1) g;")
                 .arg(kDocumentos));
    // The rows are inserted before either connection opens. g_conn serves the raw road, and sessao
    // serves the module through db.
    g_conn = tdb.connect();
    PGconn* sessao = tdb.connect();
    brexa::db::Database db;
    db.bind(sessao);
    // benchmark::Initialize reads flags such as --benchmark_filter from the same argc/argv the
    // application received.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The Database is unbound before its connection is closed, so it never holds a finished
    // PGconn.
    db.unbind();
    PQfinish(sessao);
    PQfinish(g_conn);
    return 0;
}
