// Opening and walking a 100,000-row query of 12 mixed columns through the dataset layer, side by
// side with raw libpq fetching and converting the same rows. Peak heap use is counted by
// wrapping the C allocator, so libpq's own buffers are counted too.
#include "db/database.h"
#include "db/query.h"
#include "PicoMemoria.h"
#include "testdatabase.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>

#include <atomic>
#include <charconv>
#include <cstdlib>
namespace {

using namespace brexa::db;

constexpr int kRows = 100000;
brexa::test::TestDatabase* g_tdb = nullptr;
PGconn* g_conn = nullptr;
const char* kSql = "SELECT id, codigo, nome, descricao, preco, quantidade, emissao, alterado, situacao, "
                   "qtd_itens, observacao, valor FROM bench_item ORDER BY id";
long long g_textBytes = 0;

void resetPeak() {
    brexa::bench::zeraPicoMemoria();
}
long long peakAbove(long long base) {
    return brexa::bench::picoMemoria() - base;
}

// What a screen does with every row: read each column as its type.
struct Sink {
    long long ints = 0;
    double floats = 0;
    qsizetype chars = 0;
    qint64 days = 0;
};

int parse2(const char* p) {
    return (p[0] - '0') * 10 + (p[1] - '0');
}

void BM_RawLibpq(benchmark::State& state) {
    long long peak = 0;
    for (auto _ : state) {
        const long long base = brexa::bench::memoriaEmUso();
        resetPeak();
        Sink s;
        long long text = 0;
        PGresult* r = PQexec(g_conn, kSql);
        const int rows = PQntuples(r);
        for (int i = 0; i < rows; ++i) {
            for (int c = 0; c < 12; ++c) {
                if (PQgetisnull(r, i, c)) continue;
                const char* v = PQgetvalue(r, i, c);
                const int len = PQgetlength(r, i, c);
                text += len;
                switch (c) {
                case 0:
                case 1:
                case 9: {
                    long long x = 0;
                    std::from_chars(v, v + len, x);
                    s.ints += x;
                    break;
                }
                case 4:
                case 5:
                case 11: {
                    double x = 0;
                    std::from_chars(v, v + len, x);
                    s.floats += x;
                    break;
                }
                case 6: {
                    const QDate d(std::atoi(v), parse2(v + 5), parse2(v + 8));
                    s.days += QDateTime(d, QTime(0, 0)).date().toJulianDay();
                    break;
                }
                case 7: {
                    const QDate d(std::atoi(v), parse2(v + 5), parse2(v + 8));
                    const QDateTime dt(d, QTime(parse2(v + 11), parse2(v + 14), parse2(v + 17)));
                    s.days += dt.date().toJulianDay();
                    break;
                }
                default:
                    s.chars += QString::fromUtf8(v, len).size();
                    break;
                }
            }
        }
        PQclear(r);
        peak = peakAbove(base);
        g_textBytes = text;
        benchmark::DoNotOptimize(s);
    }
    state.counters["peak_MB"] = double(peak) / 1e6;
    state.counters["text_MB"] = double(g_textBytes) / 1e6;
    state.counters["peak/text"] = double(peak) / double(g_textBytes);
}

void BM_Query(benchmark::State& state) {
    Database db("Bench");
    db.bind(g_conn);
    long long peak = 0;
    for (auto _ : state) {
        const long long base = brexa::bench::memoriaEmUso();
        resetPeak();
        Sink s;
        {
            Query q(db);
            q.setSQL(QString::fromLatin1(kSql));
            q.open();
            std::vector<Field*> f;
            for (int c = 0; c < 12; ++c)
                f.push_back(&q.field(c));
            for (q.first(); !q.eof(); q.next()) {
                for (int c = 0; c < 12; ++c) {
                    Field& fl = *f[c];
                    switch (c) {
                    case 0:
                    case 1:
                    case 9:
                        s.ints += fl.asInteger();
                        break;
                    case 4:
                    case 5:
                    case 11:
                        s.floats += fl.asFloat();
                        break;
                    case 6:
                    case 7:
                        s.days += fl.asDateTime().date().toJulianDay();
                        break;
                    default:
                        s.chars += fl.asString().size();
                        break;
                    }
                }
            }
            peak = peakAbove(base);
        }
        benchmark::DoNotOptimize(s);
    }
    state.counters["peak_MB"] = double(peak) / 1e6;
    state.counters["text_MB"] = double(g_textBytes) / 1e6;
    state.counters["peak/text"] = double(peak) / double(g_textBytes);
}

BENCHMARK(BM_RawLibpq)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_Query)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    brexa::test::TestDatabase tdb;
    g_tdb = &tdb;
    tdb.exec(
        QStringLiteral("CREATE TABLE public.bench_item (id integer, codigo bigint, nome varchar(40), "
                       "descricao varchar(60),"
                       " preco numeric(12,2), quantidade double precision, emissao date, alterado timestamp,"
                       " situacao char(1), qtd_itens smallint, observacao text, valor numeric(15,4));"
                       "INSERT INTO public.bench_item SELECT g, g::bigint * 1000003, 'Produto ' || g, "
                       "'Descrição do produto número ' || g,"
                       " (g % 10000) / 100.0, g / 7.0, date '2020-01-01' + (g % 1500),"
                       " timestamp '2020-01-01 08:00' + g * interval '17 minutes', CASE WHEN g % 3 = 0 THEN "
                       "'C' ELSE 'A' END,"
                       " g % 300, CASE WHEN g % 5 = 0 THEN NULL ELSE 'obs ' || g END, g * 1.2345"
                       " FROM generate_series(1, %1) g;"
                       "GRANT SELECT ON public.bench_item TO brexa_user;")
            .arg(kRows));
    g_conn = tdb.connect();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PQfinish(g_conn);
    return 0;
}
