#pragma once
// The raw baseline of a browser benchmark: the screen's statement run whole by libpq with the
// same parameters, the first page of the listed columns read as text, the heap's peak counted.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <vector>

namespace brexa::bench {

void mede_libpq_bruto(benchmark::State& state, PGconn* conn, const char* texto,
                      const std::vector<const char*>& parametros, const std::vector<const char*>& colunas,
                      int linhasDaPagina);

} // namespace brexa::bench
