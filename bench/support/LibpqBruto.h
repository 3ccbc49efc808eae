#pragma once
// The raw baseline of a browser benchmark: the screen's statement run whole by libpq with the
// same parameters, the first page of the listed columns read as text, the heap's peak counted.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QStringList>

#include <vector>

namespace brexa::bench {

void mede_libpq_bruto(benchmark::State& state, PGconn* conn, const char* texto,
                      const std::vector<const char*>& parametros, const std::vector<const char*>& colunas,
                      int linhasDaPagina);

// The raw baseline of a TX2 writer: "name=value" for every column of a result row but the last
// (the key), nulls left out, values trimmed.
void linhasTX2Bruto(PGresult* r, int linha, QStringList& tx2);

} // namespace brexa::bench
