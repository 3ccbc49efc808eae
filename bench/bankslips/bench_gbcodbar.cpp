// Bar code plus digitable line for titles of every bank, one title per iteration.

#include "bankslips/engine/gbcobranca.h"
#include "bankslips/engine/gbregras.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace brexa::bankslips;

namespace {

QString digitos(std::mt19937& m, int n) {
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar('0' + int(m() % 10));
    return s;
}

// A thousand titles per bank with plausible account data, cycled through by the benchmark.
std::vector<TgbTitulo> titulos() {
    std::mt19937 m(20240610);
    std::vector<TgbTitulo> v;
    for (const QString& banco : TgbRegistroBancos::Padrao().Codigos()) {
        for (int i = 0; i < 1000; ++i) {
            TgbTitulo t;
            auto& conta = t.Cedente.ContaBancaria;
            conta.Banco.setCodigo(banco);
            conta.CodigoAgencia = digitos(m, 4);
            conta.DigitoAgencia = digitos(m, 1);
            conta.PostoAgencia = digitos(m, 2);
            conta.NumeroConta = digitos(m, 6);
            conta.DigitoConta = digitos(m, 1);
            conta.TipoContrato = digitos(m, 2);
            conta.NumeroContrato = digitos(m, 7);
            conta.DigitoContrato = digitos(m, 1);
            t.Cedente.CodigoCedente = digitos(m, 6);
            t.Cedente.DigitoCodigoCedente = digitos(m, 1);
            t.Cedente.CodigoConvenio = digitos(m, 7);
            t.Cedente.CodigoEmpresaBanco = digitos(m, 8);
            t.Carteira = digitos(m, 2);
            t.Parcela = QStringLiteral("001");
            t.DataJuliana = digitos(m, 4);
            t.NossoNumero = digitos(m, 7);
            t.DataVencimento = QDate(2024, 1, 1).addDays(m() % 1000);
            t.ValorDocumento = Currency::fromCents(m() % 100000000);
            v.push_back(t);
        }
    }
    return v;
}

void BM_CodigoBarraELinhaDigitavel(benchmark::State& state) {
    std::vector<TgbTitulo> v = titulos();
    size_t i = 0;
    for (auto _ : state) {
        TgbTitulo& t = v[i];
        const TgbCobCodBar cb = t.CodigoBarra();
        benchmark::DoNotOptimize(cb.LinhaDigitavel());
        if (++i == v.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["titulos_por_segundo"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CodigoBarraELinhaDigitavel)->Iterations(1000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
