// The installment generator writing 360 installments of a title with three cost lines, side by side
// with raw libpq running the same inserts (each title and its three lines) in one transaction.
// Reports both times and their ratio (goal: at most 1.5).
#include "TF_GerarParcelasContasPagar.h"

#include "U_BREXA.h"
#include "db/database.h"
#include "testdatabase.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <string>

namespace {

using namespace brexa;

// Number of installments asked of the generator and the bound of the raw loop, so both sides write
// 360 titles and 3 × 360 = 1080 cost lines.
constexpr int kParcelas = 360;
// The one connection opened in main: the raw side and limpa use it directly, and main binds it to
// the Database the generator finds by name, so both sides see the same session and seed.
PGconn* g_conn = nullptr;

const char* const kTitulo = R"SQL(
INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (1, 'Frigorífico Modelo Ltda', 1);
INSERT INTO brexa.config_brexa (ativa_log_auditoria, moeda_nacional) VALUES (0, 1);
INSERT INTO brexa_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DUP', 'Duplicata');
INSERT INTO brexa_mat.fornecedor (codigo_fornecedor, razao_social, cgc) VALUES (100, 'Fornecedor Um Ltda', '1');
INSERT INTO brexa_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo, data_emissao,
   data_vencimento_original, data_vencimento, codigo_indice, valor, origem, situacao_aprovacao,
   sequencial_especie_titulo, observacao)
  VALUES (1, 1, 1, 100, 'CT-1', DATE '2025-01-02', DATE '2025-01-10', DATE '2025-01-10', 1, 900.00, 'D', 'N', 1, 'x');
INSERT INTO brexa_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo, valor,
  codigo_empenho, origem) VALUES (1, 1, 10, 450.00, 'E1', 'M'), (2, 1, 20, 300.00, 'E2', 'M'), (3, 1, 30, 150.00, 'E3', 'M');
SELECT setval('brexa_fin.sq_titulo_pagar', 10);
)SQL";

// Removes every title and cost line except the seed's, cost lines first, so each side starts from
// the same tables; the benchmark calls it with timing paused.
void limpa() {
    PQclear(PQexec(g_conn, "DELETE FROM brexa_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar > 1;"
                           "DELETE FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar > 1"));
}

// Counts both command and tuples status as success; on anything else the benchmark is marked
// skipped with the server's message. The result is always cleared here, so callers must not touch
// it afterwards.
bool ok(PGresult* r, benchmark::State& state) {
    const bool bom = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!bom) state.SkipWithError(PQresultErrorMessage(r));
    PQclear(r);
    return bom;
}

// The same rows by raw libpq: the title copied from its source and its three lines, in one transaction.
double cru(benchmark::State& state) {
    // The clock runs from before BEGIN to after COMMIT, so the commit is part of the raw time.
    QElapsedTimer relogio;
    relogio.start();
    ok(PQexec(g_conn, "BEGIN"), state);
    // Title i gets key 1000 + i, number "CT-" followed by i + 1, and a due date 30 × i days after
    // the base. For example, i = 1 gives key 1001, "CT-2" and the base plus 30 days; i = 360 gives
    // key 1360 and the base plus 10800 days.
    for (int i = 1; i <= kParcelas; ++i) {
        const std::string chave = std::to_string(1000 + i), numero = "CT-" + std::to_string(i + 1);
        const std::string vencimento = QDate(2025, 1, 10).addDays(30 * i).toString(Qt::ISODate).toStdString();
        const char* p[] = {chave.c_str(), numero.c_str(), vencimento.c_str()};
        // INSERT ... SELECT copies every other column from the seed title 1, so only the key, the
        // number and the due dates vary; $3 fills both the original and the current due date.
        ok(PQexecParams(g_conn,
                        "INSERT INTO brexa_fin.titulo_pagar (sequencial_titulo_pagar, data_emissao, "
                        "data_vencimento_original, data_vencimento, valor, numero_titulo, origem, codigo_empresa_local, "
                        "codigo_fornecedor, sequencial_especie_titulo, codigo_empresa, codigo_indice, observacao) "
                        "SELECT $1, data_emissao, $3, $3, valor, $2, origem, codigo_empresa_local, codigo_fornecedor, "
                        "sequencial_especie_titulo, codigo_empresa, codigo_indice, observacao "
                        "FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1",
                        3, nullptr, p, nullptr, nullptr, 0),
           state);
        // Cost line l of title i gets id 100000 + 3i + l, so titles take consecutive blocks of
        // three: i = 1 gives 100004..100006, i = 2 gives 100007..100009. Its value repeats the
        // seed split, and $4 = l picks seed line l to copy the cost object, commitment and origin
        // from.
        for (int l = 1; l <= 3; ++l) {
            const std::string id = std::to_string(100000 + i * 3 + l), valor = l == 1 ? "450.00" : l == 2 ? "300.00" : "150.00";
            const std::string linha = std::to_string(l);
            const char* q[] = {id.c_str(), chave.c_str(), valor.c_str(), linha.c_str()};
            ok(PQexecParams(g_conn,
                            "INSERT INTO brexa_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
                            "codigo_objeto_custo, valor, codigo_empenho, origem) SELECT $1, $2, codigo_objeto_custo, $3, "
                            "codigo_empenho, origem FROM brexa_fin.custo_titulo_pagar WHERE id_custo_titulo_pagar = $4",
                            4, nullptr, q, nullptr, nullptr, 0),
               state);
        }
    }
    // Nanoseconds divided by 1e6 give milliseconds, the unit of the counters.
    ok(PQexec(g_conn, "COMMIT"), state);
    return double(relogio.nsecsElapsed()) / 1e6;
}

// Asks for 360 copies of title 1, with due dates projected every 30 days from the base, under the
// database user. The generator is built after the clock starts, so its setup is timed. On a
// refusal the benchmark is skipped with the message, and the elapsed time is still returned.
double gerador(benchmark::State& state, db::Database& banco) {
    payables::PedidoParcelas p;
    p.titulo = 1;
    p.quantidade = kParcelas;
    p.modo = payables::ModoVencimento::ProjecaoDias;
    p.base = QDate(2025, 1, 10);
    p.prazo = 30;
    p.codigoUsuario = core::CodigoUsuarioBanco();
    p.usuario = core::UsuarioBanco();
    QElapsedTimer relogio;
    relogio.start();
    payables::GeracaoParcelas g(banco);
    try {
        g.planeja(p);
        // planeja must run first, since grava(i) writes the i-th planned copy and copias() is
        // sized by the plan.
        for (int i = 0; i < g.copias().size(); ++i)
            g.grava(i);
    } catch (const payables::RecusaParcelas& r) {
        state.SkipWithError(r.mensagem.toStdString().c_str());
    }
    return double(relogio.nsecsElapsed()) / 1e6;
}

// Each iteration cleans up with timing paused, then times the generator, cleans up again and times
// the raw side. The framework's own time therefore covers both, and the per-side times come from
// the counters.
void BM_GeraParcelas(benchmark::State& state) {
    // The Database constructed in main under "Data_Base" must exist before this runs; the pointer
    // returned by find is dereferenced without a check.
    db::Database& banco = *db::Database::find(QStringLiteral("Data_Base"));
    double msGerador = 0, msCru = 0;
    for (auto _ : state) {
        state.PauseTiming();
        limpa();
        state.ResumeTiming();
        msGerador += gerador(state, banco);
        state.PauseTiming();
        limpa();
        state.ResumeTiming();
        msCru += cru(state);
    }
    // Leaves only the seed behind after the last iteration.
    limpa();
    // Iterations are floored at 1 so the averages never divide by zero.
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["ms_gerador"] = msGerador / n;
    state.counters["ms_libpq_bruto"] = msCru / n;
    // Generator time over raw time: for example, 30 ms against 20 ms gives 1.5. It is 0 when the
    // raw side measured nothing.
    state.counters["razao"] = msCru > 0 ? msGerador / msCru : 0;
}

BENCHMARK(BM_GeraParcelas)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// Order matters: the seed goes in through the test database before the connection is taken, and
// the connection is bound before the benchmarks look the Database up by name. The Database is
// unbound before PQfinish closes the connection under it.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    test::TestDatabase tdb;
    tdb.exec(QString::fromUtf8(kTitulo));
    g_conn = tdb.connect();
    db::Database banco(QStringLiteral("Data_Base"));
    banco.bind(g_conn);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    banco.unbind();
    PQfinish(g_conn);
    return 0;
}
