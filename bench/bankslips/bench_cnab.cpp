// A remittance of 100,000 titles in every layout the module writes (banks 341 and 653 CNAB 400,
// bank 104 CNAB 240 and CNAB 400) written to a file and a return of as many titles read back,
// against a plain loop that writes the same fixed-width lines with the same fields and slices them
// back. Reports both times and their ratio (goal: at most 1.5).
//
// Both sides run once before they are timed, so that each layout is measured on a process whose
// heap has already grown to the size of the work: the first pass of the first layout run in the
// process pays for its fresh memory (about 3 KB of title object per title read back, well over
// 300 MB here), which on a virtual machine costs more than the work itself and would be charged to
// whichever layout happens to run first. That first pass is reported too (razao_primeira).

#include "bankslips/engine/gbcobranca.h"
#include "bankslips/engine/gbregras.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

using namespace brexa::bankslips;

namespace {

constexpr int kTitulosCnab = 100000;

void preencherCnab(TgbCobranca& c, const QString& banco, TLayoutArquivo layout) {
    std::mt19937 m(20240510);
    c.LayoutArquivo = layout;
    c.DataArquivo = QDateTime(QDate(2024, 5, 10), QTime(14, 30), Qt::UTC);
    c.NumeroArquivo = 1;
    for (int i = 0; i < kTitulosCnab; ++i) {
        TgbTitulo t;
        t.Cedente.TipoInscricao = tiPessoaJuridica;
        t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000195");
        t.Cedente.Nome = QStringLiteral("FRIGORIFICO SAO JOAO LTDA");
        t.Cedente.CodigoCedente = QStringLiteral("123456");
        auto& conta = t.Cedente.ContaBancaria;
        conta.Banco.setCodigo(banco);
        conta.CodigoAgencia = QStringLiteral("1234");
        conta.NumeroConta = QStringLiteral("67890");
        conta.DigitoConta = QStringLiteral("1");
        t.Carteira = QStringLiteral("109");
        t.NossoNumero = QString::number(1 + m() % 9999999);
        t.SeuNumero = QStringLiteral("NF%1").arg(i);
        t.NumeroDocumento = t.SeuNumero;
        t.DataDocumento = QDate(2024, 5, 2);
        t.DataVencimento = QDate(2024, 6, 1).addDays(m() % 300);
        t.ValorDocumento = Currency::fromCents(1 + m() % 100000000);
        t.Sacado.TipoInscricao = tiPessoaFisica;
        t.Sacado.NumeroCPFCGC = QStringLiteral("12345678909");
        t.Sacado.Nome = QStringLiteral("José da Conceição %1").arg(i);
        t.Sacado.Endereco.Rua = QStringLiteral("Rua das Palmeiras");
        t.Sacado.Endereco.Numero = QString::number(i % 1000);
        t.Sacado.Endereco.Bairro = QStringLiteral("Centro");
        t.Sacado.Endereco.CEP = QStringLiteral("79002000");
        t.Sacado.Endereco.Cidade = QStringLiteral("Campo Grande");
        t.Sacado.Endereco.Estado = QStringLiteral("MS");
        c.Titulos.Add(t);
    }
}

// The return the bank would send for the remittance's titles.
QByteArray retornoDe(const QStringList& remessa, const QString& banco, TLayoutArquivo layout) {
    QByteArray saida;
    auto linha = [&saida](int largura, std::initializer_list<std::pair<int, QByteArray>> campos) {
        QByteArray l(largura, ' ');
        for (const auto& [pos, texto] : campos)
            l.replace(pos - 1, texto.size(), texto);
        saida += l + "\r\n";
    };
    const QByteArray zeros(13, '0');
    if (layout == laCNAB240) {
        linha(240, {{1, "1040000"}, {8, "0"}, {143, "2"}});
        linha(240, {{1, "10400011"}, {9, "T01"}, {184, "00000001"}, {192, "10052024"}});
        for (int i = 2; i < remessa.size() - 2; i += 2) {
            const QByteArray p = remessa.at(i).toLatin1();
            linha(240, {{14, "T"}, {16, "06"}, {47, p.mid(47, 10)}, {74, p.mid(77, 8)}, {82, p.mid(85, 15)},
                        {199, "000000000000000"}});
            linha(240, {{14, "U"}, {18, "000000000000000"}, {33, "000000000000000"}, {48, "000000000000000"},
                        {63, "000000000000000"}, {108, "000000000000000"}, {123, "000000000000000"},
                        {146, "12062024"}});
        }
        linha(240, {{1, "10400015"}});
        linha(240, {{1, "10499999"}});
    } else if (banco == QLatin1String("104")) {
        linha(400, {{1, "02RETORNO01COBRANCA"}, {77, "104"}, {95, "100524"}, {390, "00001"}});
        for (int i = 1; i < remessa.size() - 1; ++i) {
            const QByteArray d = remessa.at(i).toLatin1();
            linha(400, {{1, "1"}, {63, d.mid(62, 10)}, {80, "021"}, {153, d.mid(126, 13)}, {176, zeros},
                        {215, zeros}, {228, zeros}, {241, zeros}, {267, zeros}, {280, zeros}, {294, "120624"}});
        }
        linha(400, {{1, "9"}});
    } else {
        linha(400, {{1, "02RETORNO01COBRANCA"}, {77, banco.toLatin1()}, {95, "100524"}, {109, "00001"}});
        for (int i = 1; i < remessa.size() - 1; ++i) {
            const QByteArray d = remessa.at(i).toLatin1();
            linha(400, {{1, "1"}, {63, d.mid(62, 8)}, {109, "06"}, {153, d.mid(126, 13)}, {174, "01"},
                        {176, zeros}, {215, zeros}, {228, zeros}, {241, zeros}, {267, zeros}, {280, zeros},
                        {296, "120624"}});
        }
        linha(400, {{1, "9"}});
    }
    return saida;
}

// The plain loop: the same fields put side by side into lines of the same width, written out,
// then read back and sliced into numbers.
qint64 linhasCruas(const TgbCobranca& c, int largura, int linhasPorTitulo, const QString& arquivo) {
    QByteArray saida;
    saida.reserve(qsizetype(c.Titulos.Count()) * linhasPorTitulo * (largura + 2));
    for (int i = 0; i < c.Titulos.Count(); ++i) {
        const TgbTitulo& t = c.Titulos[i];
        for (int k = 0; k < linhasPorTitulo; ++k) {
            QByteArray l;
            l.reserve(largura + 2);
            l += t.NossoNumero.toLatin1().rightJustified(11, '0');
            l += QByteArray::number(t.ValorDocumento.centavos()).rightJustified(15, '0');
            l += t.DataVencimento.toString(QStringLiteral("ddMMyyyy")).toLatin1();
            l += t.Sacado.Nome.toUpper().toLatin1().leftJustified(40, ' ', true);
            l += t.Sacado.Endereco.Rua.toUpper().toLatin1().leftJustified(40, ' ', true);
            l += QByteArray(largura - l.size(), ' ');
            saida += l + "\r\n";
        }
    }
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly);
    f.write(saida);
    f.close();
    f.open(QIODevice::ReadOnly);
    const QByteArray lido = f.readAll();
    qint64 soma = 0;
    for (const QByteArray& l : lido.split('\n')) {
        if (l.size() < largura) continue;
        soma += l.mid(11, 15).toLongLong() + l.mid(0, 11).toLongLong() + QDate::fromString(QString::fromLatin1(l.mid(26, 8)), QStringLiteral("ddMMyyyy")).day();
        benchmark::DoNotOptimize(QString::fromLatin1(l.mid(34, 40)).trimmed());
    }
    return soma;
}

void medirCnab(benchmark::State& state, const QString& banco, TLayoutArquivo layout) {
    QTemporaryDir dir;
    TgbCobranca c;
    preencherCnab(c, banco, layout);
    const bool cnab240 = layout == laCNAB240;
    QStringList remessa;
    DespacharGerarRemessa(c, remessa);
    const QString nomeRetorno = dir.filePath(QStringLiteral("retorno.ret"));
    {
        QFile f(nomeRetorno);
        f.open(QIODevice::WriteOnly);
        f.write(retornoDe(remessa, banco, layout));
    }
    auto modulo = [&]() -> double {
        QElapsedTimer relogio;
        relogio.start();
        c.NomeArquivo = dir.filePath(QStringLiteral("remessa.rem"));
        c.TipoMovimento = tmRemessa;
        c.GerarRemessa();
        TgbCobranca retorno;
        retorno.NomeArquivo = nomeRetorno;
        retorno.LerRetorno();
        if (retorno.Titulos.Count() != kTitulosCnab) state.SkipWithError("return lost titles");
        return double(relogio.nsecsElapsed()) / 1e6;
    };
    auto cru = [&]() -> double {
        QElapsedTimer relogio;
        relogio.start();
        benchmark::DoNotOptimize(
            linhasCruas(c, cnab240 ? 240 : 400, cnab240 ? 2 : 1, dir.filePath(QStringLiteral("cru.txt"))));
        return double(relogio.nsecsElapsed()) / 1e6;
    };
    const double msModuloPrimeira = modulo();
    const double msCruPrimeira = cru();

    double msModulo = 0, msCru = 0;
    for (auto _ : state) {
        msModulo += modulo();
        msCru += cru();
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["ms_modulo"] = msModulo / n;
    state.counters["ms_linhas_cruas"] = msCru / n;
    state.counters["razao"] = msCru > 0 ? msModulo / msCru : 0;
    state.counters["razao_primeira"] = msCruPrimeira > 0 ? msModuloPrimeira / msCruPrimeira : 0;
}

void BM_Cnab400Banco341(benchmark::State& state) {
    medirCnab(state, QStringLiteral("341"), laCNAB400);
}
void BM_Cnab400Banco653(benchmark::State& state) {
    medirCnab(state, QStringLiteral("653"), laCNAB400);
}
void BM_Cnab240Banco104(benchmark::State& state) {
    medirCnab(state, QStringLiteral("104"), laCNAB240);
}
void BM_Cnab400Banco104(benchmark::State& state) {
    medirCnab(state, QStringLiteral("104"), laCNAB400);
}
BENCHMARK(BM_Cnab400Banco341)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Cnab400Banco653)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Cnab240Banco104)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Cnab400Banco104)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
