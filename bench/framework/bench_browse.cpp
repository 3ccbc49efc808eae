// A browse screen of the "5" family opening 100,000 rows of 12 mixed columns until its first page
// is drawn, side by side with raw libpq fetching the same rows: reading only the first page (the
// floor), and converting every value as a screen needs it. Peak heap use is counted by wrapping the C
// allocator, so libpq's own buffers are counted too. Run the two one at a time (--benchmark_filter) for their
// own peaks.
#include "forms/TF_EntryGrid5.h"

#include "db/database.h"
#include "db/format.h"
#include "PicoMemoria.h"
#include "testdatabase.h"
#include "widgets/dbgrid.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include <atomic>
#include <charconv>
#include <cstdlib>
namespace {
// Starts counting the peak afresh; returns the heap in use now.
long long zeraPico() {
    brexa::bench::zeraPicoMemoria();
    return brexa::bench::memoriaEmUso();
}
} // namespace

namespace {

using namespace brexa;

constexpr int kLinhas = 100000;
constexpr int kPagina = 30; // rows on the first page
PGconn* g_conn = nullptr;
const char* kSql = "SELECT id, codigo, nome, descricao, preco, quantidade, emissao, alterado, situacao, "
                   "qtd_itens, observacao, valor FROM bench_item ORDER BY id";

// The browse screen under test: the base's own query, a grid of its twelve columns.
struct Navegador : framework::TF_EntryGrid5 {
    widgets::DBGrid* grade = new widgets::DBGrid(this);
    Navegador() {
        MainTable->setSQL(QString::fromLatin1(kSql));
        grade->setDataSet(MainTable);
        grade->setReadOnly(true);
        Corpo()->addWidget(grade);
        Grid = grade;
        resize(1000, 700);
    }
};

// The first page as a screen shows it: every cell of its rows as text.
QStringList primeiraPagina(const PGresult* r) {
    QStringList pagina;
    for (int i = 0; i < kPagina && i < PQntuples(r); ++i)
        for (int c = 0; c < 12; ++c)
            pagina << QString::fromUtf8(PQgetvalue(r, i, c));
    return pagina;
}

int dois(const char* p) {
    return (p[0] - '0') * 10 + (p[1] - '0');
}

void BM_LibpqBruto(benchmark::State& state) {
    long long pico = 0;
    for (auto _ : state) {
        const long long base = zeraPico();
        PGresult* r = PQexec(g_conn, kSql);
        const int linhas = PQntuples(r);
        long long inteiros = 0;
        double reais = 0;
        qint64 dias = 0;
        qsizetype letras = 0;
        for (int i = 0; i < linhas; ++i) {
            for (int c = 0; c < 12; ++c) {
                if (PQgetisnull(r, i, c)) continue;
                const char* v = PQgetvalue(r, i, c);
                const int n = PQgetlength(r, i, c);
                switch (c) {
                case 0:
                case 1:
                case 9: {
                    long long x = 0;
                    std::from_chars(v, v + n, x);
                    inteiros += x;
                    break;
                }
                case 4:
                case 5:
                case 11: {
                    double x = 0;
                    std::from_chars(v, v + n, x);
                    reais += x;
                    break;
                }
                case 6:
                case 7:
                    dias += QDate(std::atoi(v), dois(v + 5), dois(v + 8)).toJulianDay();
                    break;
                default:
                    letras += QString::fromUtf8(v, n).size();
                    break;
                }
            }
        }
        const QStringList pagina = primeiraPagina(r);
        PQclear(r);
        pico = brexa::bench::picoMemoria() - base;
        benchmark::DoNotOptimize(inteiros + reais + dias + letras);
        benchmark::DoNotOptimize(pagina);
    }
    state.counters["pico_MB"] = double(pico) / 1e6;
}

// The floor: the rows fetched and only the first page's cells read.
void BM_LibpqSoBusca(benchmark::State& state) {
    long long pico = 0;
    for (auto _ : state) {
        const long long base = zeraPico();
        PGresult* r = PQexec(g_conn, kSql);
        const QStringList pagina = primeiraPagina(r);
        PQclear(r);
        pico = brexa::bench::picoMemoria() - base;
        benchmark::DoNotOptimize(pagina);
    }
    state.counters["pico_MB"] = double(pico) / 1e6;
}

void BM_NavegadorPrimeiraPagina(benchmark::State& state) {
    long long pico = 0;
    int desenhadas = 0;
    for (auto _ : state) {
        const long long base = zeraPico();
        {
            Navegador tela;
            tela.show();
            // The first page drawn: the window rendered as the screen would show it.
            const QPixmap imagem = tela.grab();
            desenhadas = tela.grade->rowAt(tela.grade->viewport()->height() - 1) + 1;
            pico = brexa::bench::picoMemoria() - base;
            benchmark::DoNotOptimize(imagem.cacheKey());
            if (tela.MainTable->recordCount() != kLinhas) state.SkipWithError("rows missing");
        }
    }
    state.counters["pico_MB"] = double(pico) / 1e6;
    state.counters["linhas_na_pagina"] = desenhadas;
}

BENCHMARK(BM_LibpqSoBusca)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_LibpqBruto)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_NavegadorPrimeiraPagina)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    test::TestDatabase tdb;
    tdb.exec(QStringLiteral(
                 "CREATE TABLE public.bench_item (id integer, codigo bigint, nome varchar(40), "
                 "descricao varchar(60), preco numeric(12,2), quantidade double precision, emissao date,"
                 " alterado timestamp, situacao char(1), qtd_itens smallint, observacao text,"
                 " valor numeric(15,4));"
                 "INSERT INTO public.bench_item SELECT g, g::bigint * 1000003, 'Produto ' || g, "
                 "'Descrição do produto número ' || g, (g % 10000) / 100.0, g / 7.0,"
                 " date '2020-01-01' + (g % 1500), timestamp '2020-01-01 08:00' + g * interval '17 minutes',"
                 " CASE WHEN g % 3 = 0 THEN 'C' ELSE 'A' END, g % 300,"
                 " CASE WHEN g % 5 = 0 THEN NULL ELSE 'obs ' || g END, g * 1.2345"
                 " FROM generate_series(1, %1) g;"
                 "GRANT SELECT ON public.bench_item TO brexa_user;")
                 .arg(kLinhas));
    g_conn = tdb.connect();
    // The screens find their database by name.
    db::Database banco(QStringLiteral("Data_Base"));
    banco.bind(g_conn);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    banco.unbind();
    PQfinish(g_conn);
    return 0;
}
