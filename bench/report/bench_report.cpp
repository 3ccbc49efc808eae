// A 200-page grouped listing written to PDF by the report engine (run the report, lay out
// every page, write the file), beside the simplest way to put the same text in a PDF: QPdfWriter
// drawing each line where it goes. Peak memory is the process's peak resident size during the
// run: the heap in use above what was there before it (the C allocator is counted).
#include "PicoMemoria.h"
#include "report/Output.h"
#include "report/Report.h"

#include "db/dataset.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace {

using namespace brexa;

// 10,400 rows in groups of 400 give 26 branches, "Filial 01" to "Filial 26".
constexpr int kLinhas = 10400;
constexpr int kPorGrupo = 400;

// Built once in a static and shared by every benchmark; later calls find it active and return it
// as is. Rows are appended in branch order, so the group breaks every 400 rows. Row 401, for
// example, is "Filial 02", document 100401, the base date plus 101 days, supplier suffix 401 % 97
// = 13, and value (401 × 7919 % 1000000) / 100 = 1755.19.
db::DataSet& dados() {
    static db::DataSet ds;
    if (ds.active()) return ds;
    ds.addField(QStringLiteral("FILIAL"), db::FieldType::String, 30);
    ds.addField(QStringLiteral("DATA"), db::FieldType::Date);
    ds.addField(QStringLiteral("DOCUMENTO"), db::FieldType::Integer);
    ds.addField(QStringLiteral("FORNECEDOR"), db::FieldType::String, 60);
    ds.addField(QStringLiteral("VALOR"), db::FieldType::Float)
        .setDisplayFormat(QStringLiteral("###,###,##0.00"));
    ds.open();
    for (int i = 0; i < kLinhas; ++i) {
        ds.append();
        ds.fieldByName(QStringLiteral("FILIAL"))
            .setAsString(QStringLiteral("Filial %1").arg(i / kPorGrupo + 1, 2, 10, QLatin1Char('0')));
        ds.fieldByName(QStringLiteral("DATA")).setValue(QDate(2024, 1, 2).addDays(i % 300));
        ds.fieldByName(QStringLiteral("DOCUMENTO")).setAsInteger(100000 + i);
        ds.fieldByName(QStringLiteral("FORNECEDOR"))
            .setAsString(QStringLiteral("Fornecedor de Materiais Ltda %1").arg(i % 97));
        ds.fieldByName(QStringLiteral("VALOR")).setAsFloat((i * 7919 % 1000000) / 100.0);
        ds.post();
    }
    // Rewinds to the first row so that a report run starts from the top.
    ds.first();
    return ds;
}

// Page header with the right-aligned title and a rule, column headings, a group on FILIAL whose
// footer sums VALOR, a four-field detail line, and a footer with the issue time and "Página: n de
// total"; the total needs the page count of the whole run.
report::ReportDefinition listagem() {
    using namespace report;
    ReportDefinition d;
    d.title = QStringLiteral("Títulos a pagar por filial");
    Band& cab = d.addBand(BandKind::PageHeader, QStringLiteral("Cabecalho"), 12);
    cab.add(label(QStringLiteral("Titulo"), {0, 0, 190, 7}, d.title))
        .bold()
        .fontSize(12)
        .align(Qt::AlignRight);
    cab.add(line(QStringLiteral("Linha"), {0, 9}, {190, 9}, 0.3));
    Band& col = d.addBand(BandKind::ColumnHeader, QStringLiteral("Colunas"), 6);
    col.add(label(QStringLiteral("C1"), {0, 0, 22, 5}, QStringLiteral("Data"))).bold();
    col.add(label(QStringLiteral("C2"), {24, 0, 22, 5}, QStringLiteral("Documento"))).bold();
    col.add(label(QStringLiteral("C3"), {48, 0, 100, 5}, QStringLiteral("Fornecedor"))).bold();
    col.add(label(QStringLiteral("C4"), {150, 0, 40, 5}, QStringLiteral("Valor")))
        .bold()
        .align(Qt::AlignRight);
    Group& g = d.addGroup(QStringLiteral("Filial"), QStringLiteral("FILIAL"), 6, 6);
    g.header.add(field(QStringLiteral("GF"), {0, 0, 80, 5}, QStringLiteral("FILIAL"))).bold();
    g.footer.add(label(QStringLiteral("GT"), {0, 0, 40, 5}, QStringLiteral("Total da filial")));
    g.footer
        .add(field(QStringLiteral("GS"), {150, 0, 40, 5}, QStringLiteral("VALOR"),
                   QStringLiteral("###,###,##0.00")))
        .total(Aggregate::Sum)
        .align(Qt::AlignRight);
    Band& det = d.addBand(BandKind::Detail, QStringLiteral("Detalhe"), 4.8);
    det.add(field(QStringLiteral("D1"), {0, 0, 22, 4.5}, QStringLiteral("DATA")));
    det.add(field(QStringLiteral("D2"), {24, 0, 22, 4.5}, QStringLiteral("DOCUMENTO")));
    det.add(field(QStringLiteral("D3"), {48, 0, 100, 4.5}, QStringLiteral("FORNECEDOR")));
    det.add(field(QStringLiteral("D4"), {150, 0, 40, 4.5}, QStringLiteral("VALOR"))).align(Qt::AlignRight);
    Band& rod = d.addBand(BandKind::PageFooter, QStringLiteral("Rodape"), 8);
    rod.add(line(QStringLiteral("LR"), {0, 1}, {190, 1}));
    rod.add(sysData(QStringLiteral("Emissao"), {0, 2, 60, 5}, SysData::DateTime));
    rod.add(label(QStringLiteral("LP"), {150, 2, 15, 5}, QStringLiteral("Página:")));
    rod.add(sysData(QStringLiteral("P"), {165, 2, 10, 5}, SysData::PageNumber)).align(Qt::AlignRight);
    rod.add(label(QStringLiteral("LD"), {176, 2, 5, 5}, QStringLiteral("de")));
    rod.add(sysData(QStringLiteral("PC"), {181, 2, 9, 5}, SysData::PageCount));
    return d;
}

// The peak is reported in units of 1024 × 1024 bytes. The iteration-invariant rate multiplies
// pages by the iteration count and divides by the time, which gives pages per second.
void mede(benchmark::State& state, long long pico, long long base, int paginas) {
    state.counters["paginas"] = double(paginas);
    state.counters["paginas/s"] =
        benchmark::Counter(double(paginas), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pico_MB"] = double(pico - base) / (1024.0 * 1024.0);
}

// The definition and data binding are set up once. Each iteration runs the report and writes the
// same PDF path, overwriting it. base is read once before the loop, and pico keeps the highest
// absolute peak over all iterations.
void BM_Motor(benchmark::State& state) {
    QTemporaryDir pasta;
    db::DataSet& ds = dados();
    report::Report r(listagem());
    r.setDataSet(&ds);
    int paginas = 0;
    long long pico = 0;
    const long long base = bench::memoriaEmUso();
    for (auto _ : state) {
        bench::zeraPicoMemoria();
        const report::Document doc = r.run();
        report::exportPdf(doc, pasta.filePath(QStringLiteral("listagem.pdf")));
        paginas = doc.pageCount();
        pico = std::max(pico, bench::picoMemoria());
    }
    mede(state, pico, base, paginas);
}

// The same lines with the same font, drawn straight onto the PDF: no data, no layout.
void BM_PdfDireto(benchmark::State& state) {
    // Lays out nothing: fixed 50 lines per page at fixed positions, with the same header text and
    // page footer.
    QTemporaryDir pasta;
    db::DataSet& ds = dados();
    // The texts as the listing shows them, read once: the baseline only draws.
    std::vector<std::array<QString, 4>> linhas;
    // displayTextAt applies the fields' display formats, so VALOR arrives already formatted as
    // ###,###,##0.00.
    for (int r = 0; r < ds.recordCount(); ++r) {
        auto texto = [&](const char* campo) {
            return ds.displayTextAt(r, ds.fieldByName(QLatin1String(campo)));
        };
        linhas.push_back({texto("DATA"), texto("DOCUMENTO"), texto("FORNECEDOR"), texto("VALOR")});
    }
    const int porPagina = 50;
    // Pages rounded up: (10400 + 49) / 50 = 208.
    const int paginas = (int(linhas.size()) + porPagina - 1) / porPagina;
    int feitas = 0;
    long long pico = 0;
    const long long base = bench::memoriaEmUso();
    for (auto _ : state) {
        bench::zeraPicoMemoria();
        QPdfWriter pdf(pasta.filePath(QStringLiteral("direto.pdf")));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // At 720 dots per inch, 80 pixels are 1/9 inch, which is 8 points. The x positions 283,
        // 963 and 1643 lie 24 and 48 mm apart (680 and 1360 units), as do the listing's columns,
        // and the 136-unit row step is about 4.8 mm, the detail band's height.
        pdf.setResolution(720);
        QPainter p(&pdf);
        QFont fonte(QStringLiteral("Arial"));
        fonte.setPixelSize(80);
        p.setFont(fonte);
        feitas = 0;
        for (int i = 0; i < int(linhas.size()); ++i) {
            // Each page but the first opens with newPage, then draws the title and "Página: n de
            // 208"; feitas counts the pages drawn.
            if (i % porPagina == 0) {
                if (i > 0) pdf.newPage();
                ++feitas;
                p.drawText(QPointF(2000, 400), QStringLiteral("Títulos a pagar por filial"));
                p.drawText(QPointF(4800, 8000), QStringLiteral("Página: %1 de %2").arg(feitas).arg(paginas));
            }
            // Row position within the page: i = 51 is row 1 of page 2, so y = 900 + 136 = 1036.
            const double y = 900 + (i % porPagina) * 136;
            const auto& l = linhas[i];
            p.drawText(QPointF(283, y), l[0]);
            p.drawText(QPointF(963, y), l[1]);
            p.drawText(QPointF(1643, y), l[2]);
            p.drawText(QPointF(5000, y), l[3]);
        }
        // end() finishes the PDF file inside the timed loop, as export does for the engine.
        p.end();
        pico = std::max(pico, bench::picoMemoria());
    }
    mede(state, pico, base, feitas);
}

} // namespace

// The layout alone, to see where the time of the whole goes.
void BM_MotorSoLayout(benchmark::State& state) {
    // Runs without export or memory counting, so its time is layout alone and the gap to BM_Motor
    // is the writing.
    db::DataSet& ds = dados();
    report::Report r(listagem());
    r.setDataSet(&ds);
    int paginas = 0;
    for (auto _ : state)
        paginas = r.run().pageCount();
    state.counters["paginas/s"] =
        benchmark::Counter(double(paginas), benchmark::Counter::kIsIterationInvariantRate);
}

// MinTime repeats each benchmark for at least that many seconds rather than for a fixed number of
// iterations.
BENCHMARK(BM_MotorSoLayout)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_PdfDireto)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_Motor)->Unit(benchmark::kMillisecond)->MinTime(3);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The stations' zone; without TZ the C library looks at /etc/localtime for every date.
    if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", "America/Sao_Paulo");
    // A GUI application is needed for fonts and QPdfWriter; no database is opened here.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
