// The payable-title browser opening 100,000 titles until its first rows are drawn, side by side
// with raw libpq running the browser's own statement (the same text and parameters the browser
// sends, taken from one opening) and reading the first page. Peak heap use is counted by wrapping
// the C allocator, so libpq's own buffers are counted too.
#include "TF_Titulo_Pagar.h"

#include "LibpqBruto.h"
#include "PicoMemoria.h"
#include "db/database.h"
#include "db/sqltext.h"
#include "testdatabase.h"
#include "widgets/dbgrid.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QPixmap>
#include <QToolButton>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace brexa;

// Seed size and the row count the browser must report, checked at the end of its benchmark.
constexpr int kTitulos = 100000;
// Rows of the first page that the raw side converts to text.
constexpr int kPagina = 30;
PGconn* g_conn = nullptr;

// texto is the positional statement. valores owns each parameter's text, with nullopt for SQL
// NULL. ponteiros points into valores' strings and is what libpq receives.
struct ConsultaBruta {
    std::string texto;
    std::vector<std::optional<std::string>> valores;
    std::vector<const char*> ponteiros;
};
// Filled once by capturaConsulta in main before any benchmark runs; BM_LibpqBruto only reads it.
ConsultaBruta g_bruta;

// The statement and parameters of one opening of the browser with every situation ticked.
void capturaConsulta() {
    payables::TF_Titulo_Pagar tela;
    tela.show();
    for (QCheckBox* c : {tela.CheckBox1, tela.CheckBox2, tela.CheckBox3})
        c->setChecked(true);
    tela.B_Pesquisa->click();
    db::Query& q = *tela.Q_TituloPagar;
    const db::ParsedSql p = db::parseSql(q.sql().text());
    g_bruta.texto = p.text.toStdString();
    for (const QString& nome : p.names) {
        const QVariant v = q.paramByName(nome).value();
        if (v.isNull())
            g_bruta.valores.emplace_back(std::nullopt);
        else if (v.typeId() == QMetaType::QDate)
            g_bruta.valores.emplace_back(v.toDate().toString(Qt::ISODate).toStdString());
        else if (const auto d = db::decimalOf(v); d && v.typeId() != QMetaType::QString)
            g_bruta.valores.emplace_back(d->toString().toStdString());
        else
            g_bruta.valores.emplace_back(v.toString().toStdString());
    }
    // Pointers are taken only after valores has stopped growing, because growing it can move the
    // strings and leave earlier pointers dangling.
    for (const auto& v : g_bruta.valores)
        g_bruta.ponteiros.push_back(v ? v->c_str() : nullptr);
}

// Columns read for the raw page; a name the result lacks is skipped by the reader.
const std::vector<const char*> kColunas = {"codigo_empresa", "sequencial_titulo_pagar", "codigo_especie",
                                           "numero_titulo", "codigo_fornecedor", "razao_social_fornecedor",
                                           "data_vencimento", "cifra", "valor", "situacao", "retorno",
                                           "valor_atualizado", "valor_pago", "numero_titulo_banco"};

void BM_LibpqBruto(benchmark::State& state) {
    brexa::bench::mede_libpq_bruto(state, g_conn, g_bruta.texto.c_str(), g_bruta.ponteiros, kColunas, kPagina);
}

// The clerk's road: the browser shown, every situation ticked, "Pesquisa", the window drawn.
void BM_NavegadorTitulos(benchmark::State& state) {
    long long pico = 0;
    int linhas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            payables::TF_Titulo_Pagar tela;
            tela.show();
            for (QCheckBox* c : {tela.CheckBox1, tela.CheckBox2, tela.CheckBox3})
                c->setChecked(true);
            brexa::bench::zeraPicoMemoria();
            const long long base = brexa::bench::memoriaEmUso();
            state.ResumeTiming();
            tela.B_Pesquisa->click();
            const QPixmap imagem = tela.grab();
            state.PauseTiming();
            pico = brexa::bench::picoMemoria() - base;
            linhas = tela.Q_TituloPagar->recordCount();
            benchmark::DoNotOptimize(imagem.cacheKey());
        }
        state.ResumeTiming();
    }
    // With every situation ticked, all 100,000 seeded titles are expected; fewer means the browser
    // filtered some out.
    if (linhas != kTitulos) state.SkipWithError("titles missing");
    state.counters["pico_MB"] = double(pico) / 1e6;
    state.counters["linhas"] = linhas;
}

// One iteration each, given the 100,000-row result.
BENCHMARK(BM_LibpqBruto)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NavegadorTitulos)->Unit(benchmark::kMillisecond)->Iterations(1);

// One company, a supplier, two species, and 100,000 titles: open, overdue and settled, some in
// dollars, some approved or visaed, some paid.
const char* const kTitulosBench = R"SQL(
INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (1, 'Frigorífico Modelo Ltda', 1);
INSERT INTO brexa.config_brexa (ativa_log_auditoria, moeda_nacional) VALUES (0, 1);
INSERT INTO brexa_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$');
INSERT INTO brexa_fin.valor_indice (codigo_indice, data, valor) VALUES (2, DATE '2000-01-01', 5.1234);
INSERT INTO brexa_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
  VALUES (1, 'DUP', 'Duplicata'), (2, 'TIT', 'Título');
INSERT INTO brexa_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, 'OPERADOR'), (2, 'OPERADOR');
INSERT INTO brexa_rh.funcionario (username, visualizar_titulo_pagar) VALUES ('OPERADOR', 1);
INSERT INTO brexa_mat.fornecedor (codigo_fornecedor, razao_social, cgc) VALUES (100, 'Fornecedor Um Ltda', '1');
INSERT INTO brexa_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo, data_emissao,
   data_vencimento_original, data_vencimento, codigo_indice, valor, valor_pago, origem, situacao_aprovacao,
   sequencial_especie_titulo, numero_titulo_banco, usuario_criacao, data_baixa, tipo_desconto, despesas,
   abatimento, multa, mora_diaria)
  SELECT g, 1, 1, 100, 'T' || g, current_date - 60 + g % 90, current_date - 30 + g % 90, current_date - 30 + g % 90,
         CASE WHEN g % 10 = 0 THEN 2 ELSE 1 END, g * 1.25, 0, 'D',
         CASE WHEN g % 7 = 0 THEN 'A' WHEN g % 11 = 0 THEN 'V' ELSE 'N' END, 1 + g % 2, '.', 'OPERADOR',
         CASE WHEN g % 5 = 0 THEN current_date - 1 END, 'P', 0, 0, 1, 0.05
    FROM generate_series(1, %1) g;
INSERT INTO brexa_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data)
  SELECT g, g, 'A', 'OPERADOR', timestamp '2024-03-01 10:00' FROM generate_series(7, %1, 7) g;
INSERT INTO brexa_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor)
  SELECT g, g, current_date - 1, g * 1.25 FROM generate_series(5, %1, 5) g;
ANALYZE;
)SQL";

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    test::TestDatabase tdb;
    // %1 becomes 100,000. For example, title 70 is in dollars (70 % 10 = 0), approved with an
    // approval row (70 % 7 = 0), and settled with a payment (70 % 5 = 0); title 11 is visaed.
    tdb.exec(QString::fromUtf8(kTitulosBench).arg(kTitulos));
    tdb.exec(QStringLiteral("ALTER DATABASE \"%1\" SET jit = off").arg(tdb.name()));
    g_conn = tdb.connect();
    db::Database banco(QStringLiteral("Data_Base"));
    banco.bind(g_conn);
    // Runs after the bind, because the window's query needs the Database, and before the
    // benchmarks, because BM_LibpqBruto replays what it captures.
    capturaConsulta();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    banco.unbind();
    PQfinish(g_conn);
    return 0;
}
