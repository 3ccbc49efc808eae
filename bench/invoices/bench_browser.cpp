// The incoming-invoice browser opening a period of 100,000 invoices until its first rows are
// drawn, side by side with raw libpq running the browser's own statement with the same
// parameters and reading the first page: the whole result at once, and streamed row by row. Peak heap use is
// counted by wrapping the C allocator, so libpq's own buffers are counted too. Run the two one at a time
// (--benchmark_filter) for their own peaks.
#include "NotasEntradaSql.h"
#include "TF_NotasEntrada.h"

#include "LibpqBruto.h"
#include "PicoMemoria.h"
#include "db/database.h"
#include "db/sqltext.h"
#include "testdatabase.h"
#include "widgets/dbgrid.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPixmap>
#include <QToolButton>

#include <string>
#include <vector>

namespace {

using namespace brexa;

constexpr int kNotas = 100000;
constexpr int kPagina = 30; // rows on the first page
const QDate kInicio(2024, 3, 1);
const QDate kFim(2024, 3, 31);
PGconn* g_conn = nullptr;

// The statement as the server gets it, and its parameters by name as the browser sets them for
// company 1, March 2024 and every situation box ticked.
struct ConsultaBruta {
    std::string texto;
    std::vector<std::string> valores;
    std::vector<const char*> ponteiros;
};
ConsultaBruta consultaBruta() {
    const db::ParsedSql p = db::parseSql(QString::fromUtf8(invoices::sql::Q_Nota_Entrada));
    ConsultaBruta c;
    c.texto = p.text.toStdString();
    for (const QString& nome : p.names) {
        const QString n = nome.toUpper();
        if (n == u"CODIGO_EMPRESA")
            c.valores.emplace_back("1");
        else if (n == u"DATA_INICIAL")
            c.valores.push_back(kInicio.toString(Qt::ISODate).toStdString());
        else if (n == u"DATA_FINAL")
            c.valores.push_back(kFim.toString(Qt::ISODate).toStdString());
        else if (n == u"CHAVE")
            c.valores.emplace_back("0");
        else
            c.valores.emplace_back("S"); // CANCELADA, DENEGADA, FECHADA
    }
    for (const std::string& v : c.valores)
        c.ponteiros.push_back(v.c_str());
    return c;
}

// The grid's columns, read as text on its first page.
const std::vector<const char*> kColunas = {"codigo_modelo_documento",
                                           "especie",
                                           "serie",
                                           "nota_entrada",
                                           "desc_situacao",
                                           "desc_forma_emissao",
                                           "sequencial_categoria_entrada",
                                           "codigo_cliente_fornecedor",
                                           "nome_cliente_fornecedor",
                                           "data_emissao",
                                           "data_entrada",
                                           "valor_total",
                                           "cce",
                                           "criacao"};

// The first page as the grid shows it: the cells of its columns as text.
QStringList primeiraPagina(const PGresult* r) {
    QStringList pagina;
    for (const char* nome : kColunas) {
        const int c = PQfnumber(r, nome);
        for (int i = 0; i < kPagina && i < PQntuples(r) && c >= 0; ++i)
            pagina << QString::fromUtf8(PQgetvalue(r, i, c));
    }
    return pagina;
}

void BM_LibpqBruto(benchmark::State& state) {
    const ConsultaBruta c = consultaBruta();
    brexa::bench::mede_libpq_bruto(state, g_conn, c.texto.c_str(), c.ponteiros, kColunas, kPagina);
}

// The stricter floor: the rows streamed one at a time (single-row mode), each freed as soon as
// it is read, the first page kept as text.
void BM_LibpqLinhaALinha(benchmark::State& state) {
    const ConsultaBruta c = consultaBruta();
    long long pico = 0;
    int linhas = 0;
    for (auto _ : state) {
        brexa::bench::zeraPicoMemoria();
        const long long base = brexa::bench::memoriaEmUso();
        QStringList pagina;
        linhas = 0;
        if (!PQsendQueryParams(g_conn, c.texto.c_str(), int(c.ponteiros.size()), nullptr, c.ponteiros.data(),
                               nullptr, nullptr, 0) ||
            !PQsetSingleRowMode(g_conn))
            state.SkipWithError(PQerrorMessage(g_conn));
        while (PGresult* r = PQgetResult(g_conn)) {
            if (PQresultStatus(r) == PGRES_SINGLE_TUPLE) {
                if (linhas < kPagina) pagina << primeiraPagina(r);
                ++linhas;
            } else if (PQresultStatus(r) != PGRES_TUPLES_OK) {
                state.SkipWithError(PQresultErrorMessage(r));
            }
            PQclear(r);
        }
        pico = brexa::bench::picoMemoria() - base;
        benchmark::DoNotOptimize(pagina);
    }
    state.counters["pico_MB"] = double(pico) / 1e6;
    state.counters["linhas"] = linhas;
}

// The clerk's road: the browser open (on today, no invoices), the period typed, "Executa", and
// the window drawn with its first rows.
void BM_NavegadorNotasEntrada(benchmark::State& state) {
    long long pico = 0;
    int linhas = 0;
    int desenhadas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            invoices::TF_NotasEntrada tela;
            tela.show();
            tela.Combo_Empresa->setCurrentIndex(tela.Combo_Empresa->findData(1));
            tela.AdrockDateTimeEdit1->setDate(kInicio);
            tela.AdrockDateTimeEdit2->setDate(kFim);
            brexa::bench::zeraPicoMemoria();
            const long long base = brexa::bench::memoriaEmUso();
            state.ResumeTiming();
            tela.b_executa->click();
            const QPixmap imagem = tela.grab();
            state.PauseTiming();
            pico = brexa::bench::picoMemoria() - base;
            linhas = tela.Q_Nota_Entrada->recordCount();
            desenhadas = tela.DBGrid1->rowAt(tela.DBGrid1->viewport()->height() - 1) + 1;
            benchmark::DoNotOptimize(imagem.cacheKey());
        }
        state.ResumeTiming();
    }
    if (linhas != kNotas) state.SkipWithError("invoices missing");
    state.counters["pico_MB"] = double(pico) / 1e6;
    state.counters["linhas"] = linhas;
    state.counters["linhas_na_pagina"] = desenhadas;
}

BENCHMARK(BM_LibpqBruto)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_LibpqLinhaALinha)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_NavegadorNotasEntrada)->Unit(benchmark::kMillisecond)->MinTime(3);

// One company, its supplier and customer, and 100,000 invoices of March 2024 in the three
// situations the browser lists, half of them with an NF-e (some with correction letters), a few
// with change history.
const char* const kNotasDoPeriodo = R"SQL(
INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico Modelo Ltda', 'SP');
INSERT INTO brexa.config_brexa (ativa_log_auditoria, codigo_pais_empresa) VALUES (0, 1058);
INSERT INTO brexa_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');
INSERT INTO brexa_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES ('SP', 'São Paulo', 35);
INSERT INTO brexa_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico)
  VALUES (1, '55', 'Nota Fiscal Eletrônica', 1);
INSERT INTO brexa_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, utiliza_permissao_usuario, devolucao, id_modelo_documento_efd)
  VALUES (10, 'Compras', 0, 0, 1);
INSERT INTO brexa_ven.entidade (id_entidade, razao_social) VALUES (1000, 'Fornecedor Um Ltda');
INSERT INTO brexa_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, id_entidade)
  VALUES (100, 'Fornecedor Um Ltda', '11.111.111/0001-11', 'SP', 1000);
INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, situacao, emitente, forma_emissao, usuario_criacao, data_criacao)
  SELECT g, 'A', 0, 1, 'ANA', timestamp '2024-03-01 08:00' + g * interval '20 seconds'
    FROM generate_series(1, %1, 2) g;
INSERT INTO brexa_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, sequencial_evento)
  SELECT g, g * 2 - 1, 1 FROM generate_series(1, 1000) g;
INSERT INTO brexa_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, data_entrada, situacao,
   origem, sequencial_categoria_entrada, codigo_fornecedor, codigo_indice, id_nota_fiscal,
   total_produtos, frete, descontos, despesas_acessorias, valor_total)
  SELECT g, 1, g, '1', 'NFE', date '2024-03-01' + (g % 31), date '2024-03-01' + (g % 31),
         CASE WHEN g % 50 = 0 THEN 'C' WHEN g % 97 = 0 THEN 'R' ELSE 'F' END, 'M', 10, 100, 1,
         CASE WHEN g % 2 = 1 THEN g END, g * 1.25, 10.00, 0.5, 0, g * 1.25 + 10
    FROM generate_series(1, %1) g;
INSERT INTO brexa_mat.historico_alteracao_nf_entrada (sequencial_nota_entrada, data, usuario)
  SELECT g * 100, timestamp '2024-04-01 10:00', 'ANA' FROM generate_series(1, 500) g;
ANALYZE;
)SQL";

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    test::TestDatabase tdb;
    tdb.exec(QString::fromUtf8(kNotasDoPeriodo).arg(kNotas));
    // The stand-in server would spend seconds compiling this wide statement to machine code on
    // every run, the same for both sides; without it the module's own share shows.
    tdb.exec(QStringLiteral("ALTER DATABASE \"%1\" SET jit = off").arg(tdb.name()));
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
