/*
 * Raw libpq baselines for the benchmarks. mede_libpq_bruto runs a statement with text parameters,
 * converts the first page of the named columns to QStrings, and reports the heap peak through the
 * allocator wrapper, which sees libpq's buffers too. linhasTX2Bruto turns one result row into
 * name=value entries.
 */
#include "LibpqBruto.h"

#include "PicoMemoria.h"

#include <QString>
#include <QStringList>

namespace brexa::bench {

// Parameters go as text, and a null pointer is SQL NULL. The peak is reset and the live heap read
// at the start of each iteration, so pico is the rise of the last iteration: the whole result plus
// the page strings.
void mede_libpq_bruto(benchmark::State& state, PGconn* conn, const char* texto,
                      const std::vector<const char*>& parametros, const std::vector<const char*>& colunas,
                      int linhasDaPagina) {
    long long pico = 0;
    int linhas = 0;
    for (auto _ : state) {
        zeraPicoMemoria();
        const long long base = memoriaEmUso();
        PGresult* r = PQexecParams(conn, texto, int(parametros.size()), nullptr, parametros.data(), nullptr,
                                   nullptr, 0);
        // After an error the result has no rows, so the page stays empty and the loop goes on.
        if (PQresultStatus(r) != PGRES_TUPLES_OK) state.SkipWithError(PQresultErrorMessage(r));
        linhas = PQntuples(r);
        // What the grid would draw of it: the first page of its columns, as text.
        QStringList pagina;
        for (const char* nome : colunas) {
            const int c = PQfnumber(r, nome);
            // Bounded by both the page size and the rows returned; a column missing from the
            // result (c < 0) yields nothing.
            for (int i = 0; i < linhasDaPagina && i < linhas && c >= 0; ++i)
                pagina << QString::fromUtf8(PQgetvalue(r, i, c));
        }
        PQclear(r);
        // Read after PQclear, but the peak still holds the moment the result was largest.
        pico = picoMemoria() - base;
        benchmark::DoNotOptimize(pagina);
    }
    state.counters["pico_MB"] = double(pico) / 1e6;
    state.counters["linhas"] = linhas;
}

void linhasTX2Bruto(PGresult* r, int linha, QStringList& tx2) {
    const int colunas = PQnfields(r);
    // Stops one short, so the last column is never written.
    for (int c = 0; c < colunas - 1; ++c) {
        if (PQgetisnull(r, linha, c)) continue;
        // The length is passed, so the value is not read up to a terminating zero.
        tx2 << QString::fromUtf8(PQfname(r, c)) + QLatin1Char('=') +
                   QString::fromUtf8(PQgetvalue(r, linha, c), PQgetlength(r, linha, c)).trimmed();
    }
}

} // namespace brexa::bench
