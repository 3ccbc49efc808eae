// Slips of mixed banks written as PDF: 10,000 slips each to its own file (fill, lay out, write, as
// the slip dialog does per title), and 10,000 slips in one file. Beside them, the simplest way to
// put the same page in a PDF: QPdfWriter drawing the slip's texts, rules and bars where they go,
// taken once from a laid-out slip. The steps alone show where the time goes. Peak memory is the
// heap in use above what was there before the run (the C allocator is wrapped).
#include "PicoMemoria.h"

#include "bankslips/engine/gbregras.h"
#include "bankslips/impressao/gbdocumento.h"
#include "bankslips/impressao/gbimpressao.h"
#include "bankslips/layout/gbpreenchimento.h"
#include "gbtitulos.h"
#include "report/Output.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <functional>

namespace {

using namespace brexa;
using namespace brexa::bankslips;

constexpr int kBoletos = 10000;

// Titles of every bank in turn, each with its own amount, due date and document number.
const std::vector<TgbTitulo>& titulos() {
    static std::vector<TgbTitulo> lista;
    if (!lista.empty()) return lista;
    const QStringList bancos = TgbRegistroBancos::Padrao().Codigos();
    lista.reserve(kBoletos);
    for (int i = 0; i < kBoletos; ++i) {
        TgbTitulo t = teste::titulo(bancos.at(i % bancos.size()));
        t.ValorDocumento = Currency::fromCents(1000 + qint64(i) * 7919 % 10000000);
        t.DataVencimento = QDate(2024, 5, 10).addDays(i % 365);
        t.NumeroDocumento = QStringLiteral("NF%1-%2").arg(100000 + i / 3).arg(i % 3 + 1);
        t.Instrucoes << QStringLiteral("Não receber após 30 dias do vencimento")
                     << QStringLiteral("Multa de 2% após o vencimento");
        lista.push_back(std::move(t));
    }
    return lista;
}

// Runs `umaVez` (10,000 slips) per iteration; reports milliseconds per slip (wall clock) and, when
// asked, the heap's peak above what was in use before.
void roda(benchmark::State& state, bool pico, const std::function<void()>& umaVez) {
    const long long base = bench::memoriaEmUso();
    long long maior = 0;
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) {
        bench::zeraPicoMemoria();
        umaVez();
        maior = std::max(maior, bench::picoMemoria());
    }
    state.counters["boletos"] = kBoletos;
    state.counters["ms_por_boleto"] =
        double(relogio.nsecsElapsed()) / 1e6 / kBoletos / double(std::max<int64_t>(1, state.iterations()));
    if (pico) state.counters["pico_MB"] = double(maior - base) / (1024.0 * 1024.0);
}

// 10,000 files through the slip dialog's own call.
void BM_GerarPDF_ArquivoPorBoleto(benchmark::State& state) {
    std::vector<TgbTitulo> lista = titulos();
    QTemporaryDir pasta;
    QStringList instrucoes;
    roda(state, true, [&] {
        for (TgbTitulo& t : lista)
            // Each name carries the second it was made in; a slip of the same second replaces it.
            benchmark::DoNotOptimize(
                GerarPDF(t, QStringLiteral("X"), QStringLiteral("A"), instrucoes, pasta.path()));
    });
}

// 10,000 slips in one file.
void BM_PdfUnico(benchmark::State& state) {
    std::vector<TgbTitulo> lista = titulos();
    QTemporaryDir pasta;
    roda(state, true, [&] {
        TPdfBoletos lote(pasta.filePath(QStringLiteral("lote.pdf")));
        for (TgbTitulo& t : lista)
            lote.Adicionar(t);
        lote.Concluir();
    });
}

// The steps alone: the fill, and the fill with the drawing into pages.
void BM_SoPreenchimento(benchmark::State& state) {
    std::vector<TgbTitulo> lista = titulos();
    roda(state, false, [&] {
        for (TgbTitulo& t : lista)
            benchmark::DoNotOptimize(PreencherBoleto(t).Paginas);
    });
}

void BM_PreenchimentoEDesenho(benchmark::State& state) {
    std::vector<TgbTitulo> lista = titulos();
    roda(state, false, [&] {
        for (TgbTitulo& t : lista)
            benchmark::DoNotOptimize(DocumentoBoleto(PreencherBoleto(t)).pageCount());
    });
}

// The baseline's page: what a slip draws, as plain texts, rules and bars.
struct PaginaDireta {
    struct Texto {
        int fonte;
        QPointF pos;
        QString texto;
    };
    std::vector<QFont> fontes;
    std::vector<Texto> textos;
    std::vector<QLineF> linhas;
    std::vector<QRectF> barras;
};

// The slips of the 27 banks laid out once; the baseline draws them in turn.
const std::vector<PaginaDireta>& paginasDiretas() {
    static std::vector<PaginaDireta> paginas;
    if (!paginas.empty()) return paginas;
    std::vector<TgbTitulo> lista(titulos().begin(), titulos().begin() + 27);
    for (TgbTitulo& t : lista) {
        const report::Document d = DocumentoBoleto(PreencherBoleto(t));
        PaginaDireta p;
        for (const report::DrawItem& it : d.page(0)) {
            switch (it.kind) {
            case report::DrawItem::Kind::Text:
                if (int(p.fontes.size()) <= it.font) p.fontes.resize(it.font + 1);
                p.fontes[it.font] = d.font(it.font);
                p.textos.push_back({it.font, it.pos, it.text});
                break;
            case report::DrawItem::Kind::Line:
                p.linhas.emplace_back(it.rect.topLeft(), it.rect.bottomRight());
                break;
            case report::DrawItem::Kind::Rect:
                p.barras.push_back(it.rect);
                break;
            default:
                break;
            }
        }
        paginas.push_back(std::move(p));
    }
    return paginas;
}

void desenhaDireto(QPainter& p, const PaginaDireta& pg) {
    p.setPen(QPen(Qt::black, 0.2 * report::kUnitsPerMm));
    for (const QLineF& l : pg.linhas)
        p.drawLine(l);
    for (const QRectF& b : pg.barras)
        p.fillRect(b, Qt::black);
    int fonte = -1;
    for (const PaginaDireta::Texto& t : pg.textos) {
        if (t.fonte != fonte) p.setFont(pg.fontes[t.fonte]);
        fonte = t.fonte;
        p.drawText(t.pos, t.texto);
    }
}

// The baseline's writer: A4 in the pages' own unit.
void preparaPdf(QPdfWriter& pdf) {
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(720);
}

void BM_QPdfWriterDireto_ArquivoPorBoleto(benchmark::State& state) {
    const std::vector<PaginaDireta>& paginas = paginasDiretas();
    QTemporaryDir pasta;
    roda(state, true, [&] {
        for (int i = 0; i < kBoletos; ++i) {
            QPdfWriter pdf(pasta.filePath(QStringLiteral("direto%1.pdf").arg(i % 100)));
            preparaPdf(pdf);
            QPainter p(&pdf);
            desenhaDireto(p, paginas[i % paginas.size()]);
        }
    });
}

void BM_QPdfWriterDireto_PdfUnico(benchmark::State& state) {
    const std::vector<PaginaDireta>& paginas = paginasDiretas();
    QTemporaryDir pasta;
    roda(state, true, [&] {
        QPdfWriter pdf(pasta.filePath(QStringLiteral("direto.pdf")));
        preparaPdf(pdf);
        QPainter p(&pdf);
        for (int i = 0; i < kBoletos; ++i) {
            if (i > 0) pdf.newPage();
            desenhaDireto(p, paginas[i % paginas.size()]);
        }
    });
}

} // namespace

BENCHMARK(BM_SoPreenchimento)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PreenchimentoEDesenho)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_QPdfWriterDireto_ArquivoPorBoleto)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GerarPDF_ArquivoPorBoleto)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_QPdfWriterDireto_PdfUnico)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PdfUnico)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", "America/Sao_Paulo");
    QApplication app(argc, argv);
    titulos();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
