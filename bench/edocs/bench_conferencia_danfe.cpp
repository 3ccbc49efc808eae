// The DANFE conference of a 990-item NF-e written to PDF (layout with its note header, instalments
// and items, then the file) beside a bare listing of the same rows on the same report engine;
// the ratio of the two is printed at the end (goal: at most 2).
#include "ConferenciaDanfe.h"

#include "db/dataset.h"
#include "db/decimal.h"
#include "db/field.h"
#include "report/Output.h"
#include "report/Report.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace brexa;

constexpr int kItens = 990;
double g_nsConferencia = 0;
double g_nsListagem = 0;

db::DataSet& itens() {
    static db::DataSet ds;
    if (ds.active()) return ds;
    ds.addField(QStringLiteral("ID_NOTA_FISCAL"), db::FieldType::LargeInt);
    ds.addField(QStringLiteral("NUMERO_DOCUMENTO"), db::FieldType::String, 10);
    ds.addField(QStringLiteral("SERIE"), db::FieldType::String, 3);
    ds.addField(QStringLiteral("DATA_EMISSAO"), db::FieldType::Date);
    ds.addField(QStringLiteral("VALOR_TOTAL_NOTA"), db::FieldType::Decimal);
    ds.addField(QStringLiteral("NOME_DEST"), db::FieldType::String, 100);
    ds.addField(QStringLiteral("CHAVE_ACESSO"), db::FieldType::String, 44);
    ds.addField(QStringLiteral("SITUACAO"), db::FieldType::String, 1);
    ds.addField(QStringLiteral("CODIGO_PRODUTO"), db::FieldType::String, 60);
    ds.addField(QStringLiteral("DESCRICAO"), db::FieldType::String, 120);
    ds.addField(QStringLiteral("QUANTIDADE"), db::FieldType::Decimal);
    ds.addField(QStringLiteral("VALOR_UNITARIO"), db::FieldType::Decimal);
    ds.addField(QStringLiteral("VALOR_TOTAL"), db::FieldType::Decimal);
    ds.open();
    for (int i = 0; i < kItens; ++i) {
        ds.append();
        ds.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).setAsInteger(9501);
        ds.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).setAsString(QStringLiteral("7001"));
        ds.fieldByName(QStringLiteral("SERIE")).setAsString(QStringLiteral("1"));
        ds.fieldByName(QStringLiteral("DATA_EMISSAO")).setValue(QDate(2024, 3, 5));
        ds.fieldByName(QStringLiteral("VALOR_TOTAL_NOTA")).setAsDecimal(*db::Decimal::fromString(QStringLiteral("12226.50")));
        ds.fieldByName(QStringLiteral("NOME_DEST")).setAsString(QStringLiteral("Açougue São João Ltda"));
        ds.fieldByName(QStringLiteral("CHAVE_ACESSO")).setAsString(QStringLiteral("35240312345678000195550010000070011000070013"));
        ds.fieldByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("D"));
        ds.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(QStringLiteral("P%1").arg(i + 1));
        ds.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("Picanha maturada lote %1").arg(i + 1));
        ds.fieldByName(QStringLiteral("QUANTIDADE")).setAsDecimal(*db::Decimal::fromString(QStringLiteral("1.2345")));
        ds.fieldByName(QStringLiteral("VALOR_UNITARIO")).setAsDecimal(*db::Decimal::fromString(QStringLiteral("10.0000001")));
        ds.fieldByName(QStringLiteral("VALOR_TOTAL")).setAsDecimal(*db::Decimal::fromString(QStringLiteral("12.35")));
        ds.post();
    }
    ds.first();
    return ds;
}

report::ReportDefinition listagemBruta() {
    using namespace report;
    ReportDefinition d;
    Band& det = d.addBand(BandKind::Detail, QStringLiteral("Linha"), 5);
    det.add(field(QStringLiteral("c1"), {0, 0, 25, 5}, QStringLiteral("CODIGO_PRODUTO")));
    det.add(field(QStringLiteral("c2"), {25, 0, 90, 5}, QStringLiteral("DESCRICAO")));
    det.add(field(QStringLiteral("c3"), {115, 0, 20, 5}, QStringLiteral("QUANTIDADE"), QStringLiteral("#,0.0000")));
    det.add(field(QStringLiteral("c4"), {135, 0, 25, 5}, QStringLiteral("VALOR_UNITARIO"), QStringLiteral("#,0.0000")));
    det.add(field(QStringLiteral("c5"), {160, 0, 30, 5}, QStringLiteral("VALOR_TOTAL"), QStringLiteral("#,0.00")));
    return d;
}

void BM_ListagemBruta(benchmark::State& state) {
    QTemporaryDir pasta;
    db::DataSet& ds = itens();
    report::Report r(listagemBruta());
    r.setDataSet(&ds);
    QElapsedTimer t;
    t.start();
    qint64 vezes = 0;
    for (auto _ : state) {
        report::exportPdf(r.run(), pasta.filePath(QStringLiteral("listagem.pdf")));
        ++vezes;
    }
    g_nsListagem = double(t.nsecsElapsed()) / double(vezes);
}

void BM_ConferenciaDanfe(benchmark::State& state) {
    QTemporaryDir pasta;
    db::DataSet& ds = itens();
    edocs::ConferenciaDanfe conferencia;
    const auto fatura = [](qint64) {
        return QStringList{QStringLiteral("001  05/04/2024  R$ 6.113,25"), QStringLiteral("002  05/05/2024  R$ 6.113,25")};
    };
    QElapsedTimer t;
    t.start();
    qint64 vezes = 0;
    for (auto _ : state) {
        report::exportPdf(conferencia.gera(ds, fatura, false), pasta.filePath(QStringLiteral("danfe.pdf")));
        ++vezes;
    }
    g_nsConferencia = double(t.nsecsElapsed()) / double(vezes);
}

} // namespace

BENCHMARK(BM_ListagemBruta)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ConferenciaDanfe)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", "America/Sao_Paulo");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_nsListagem > 0 && g_nsConferencia > 0)
        std::printf("razao conferencia DANFE / listagem bruta: %.2f (meta: <= 2.00)\n", g_nsConferencia / g_nsListagem);
    return 0;
}
