// A layout B receipt run over 5,000 marked titles of 50 suppliers (the keys written under the
// session's key 0 one by one, the receipt query opened, the receipts laid out with each payee's
// amount read), side by side with raw libpq writing the same keys and running the receipt query.
#include "ReciboSql.h"
#include "TF_Titulo_Pagar_DataPagamento.h"

#include "U_BREXA.h"
#include "db/database.h"
#include "db/sqltext.h"
#include "report/Report.h"
#include "testdatabase.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>

namespace {

using namespace brexa;

// Both the number of titles the seed generates through %1 and the number of keys written under key
// 0 on each iteration.
constexpr int kTitulos = 5000;
PGconn* g_conn = nullptr;

// Parses the receipt query into its positional text and parameter names. Every parameter is sent
// as SQL NULL except LISTA_VALOR_LIQUIDADO (matched without regard to case), which is "N".
void BM_LibpqBruto(benchmark::State& state) {
    const db::ParsedSql p = db::parseSql(QString::fromUtf8(payables::sql::Q_Recibo));
    const std::string texto = p.text.toStdString();
    std::vector<const char*> valores;
    for (const QString& nome : p.names)
        valores.push_back(nome.compare(QLatin1String("LISTA_VALOR_LIQUIDADO"), Qt::CaseInsensitive) == 0 ? "N" : nullptr);
    int linhas = 0;
    for (auto _ : state) {
        // Clears key 0, then writes 5000 keys with one INSERT each and no surrounding transaction,
        // so each key costs one round trip, as on the application side.
        PQclear(PQexec(g_conn, "DELETE FROM brexa.clausula_in WHERE chave = 0"));
        for (int i = 1; i <= kTitulos; ++i) {
            const std::string n = std::to_string(i);
            const char* v[] = {n.c_str()};
            PQclear(PQexecParams(g_conn, "INSERT INTO brexa.clausula_in (chave, numero) VALUES (0, $1)", 1, nullptr, v,
                                 nullptr, nullptr, 0));
        }
        // Every cell of every row goes through DoNotOptimize, so reading the result is part of the
        // time and not only fetching it.
        PGresult* r = PQexecParams(g_conn, texto.c_str(), int(valores.size()), nullptr, valores.data(), nullptr,
                                   nullptr, 0);
        linhas = PQntuples(r);
        for (int i = 0; i < linhas; ++i)
            for (int c = 0; c < PQnfields(r); ++c)
                benchmark::DoNotOptimize(PQgetvalue(r, i, c));
        PQclear(r);
    }
    // Receipt rows from the last iteration.
    state.counters["recibos"] = linhas;
}

// One form serves all iterations. Each iteration rewrites the keys under 0 one by one, reopens the
// company queries for company 1, reopens the receipt query, then builds and runs the layout B
// report.
void BM_ReciboLayoutB(benchmark::State& state) {
    payables::TF_Titulo_Pagar_DataPagamento f;
    int paginas = 0;
    for (auto _ : state) {
        core::LimpaClausulaIn(0);
        for (int i = 1; i <= kTitulos; ++i)
            core::InsereClausulaIn(0, QVariant::fromValue(db::Decimal(i)));
        // Closing before setting CODIGO_EMPRESA and reopening makes each query run again on every
        // iteration.
        for (db::Query* q : {f.Q_Empresa_Report, f.Q_Firma}) {
            q->close();
            q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
            q->open();
        }
        f.Q_Recibo->close();
        f.Q_Recibo->open();
        // The report is destroyed at the end of each iteration; only the page count of the last
        // run is kept.
        std::unique_ptr<report::Report> r = f.Relatorio(payables::LayoutRecibo::B);
        paginas = r->run().pageCount();
    }
    state.counters["paginas"] = paginas;
}

// Three fixed iterations for each side, in this order.
BENCHMARK(BM_LibpqBruto)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReciboLayoutB)->Unit(benchmark::kMillisecond)->Iterations(3);

// Titles g = 1..5000 go to supplier 1 + g % 50, so each of the 50 suppliers gets 100: title 1 goes
// to supplier 2, title 50 to supplier 1. Each title is worth g × 1.25, is fully paid by one
// payment, and the configuration selects LAYOUT_B. ANALYZE gives the planner statistics for the
// new rows.
const char* const kRecibosBench = R"SQL(
INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cidade, tipo_pessoa, cgc, codigo_indice)
  VALUES (1, 'Frigorífico Modelo Ltda', 'Campo Grande', 'J', '12345678000195', 1);
INSERT INTO brexa.config_brexa (ativa_log_auditoria, moeda_nacional, imprime_recibo_pagar) VALUES (0, 1, 'LAYOUT_B');
INSERT INTO brexa_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');
INSERT INTO brexa_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES (1, 'Cheque', 1, 'B');
INSERT INTO brexa_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, cidade)
  SELECT g, 'Fornecedor ' || g, lpad(CAST(g AS text), 14, '0'), 'J', 'Dourados' FROM generate_series(1, 50) g;
INSERT INTO brexa_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo, data_emissao,
   data_vencimento_original, data_vencimento, codigo_indice, valor, valor_pago, origem, situacao_aprovacao,
   data_baixa, codigo_tipo_baixa)
  SELECT g, 1, 1, 1 + g % 50, 'T' || g, current_date - 30, current_date - 10, current_date - 10, 1, g * 1.25,
         g * 1.25, 'D', 'N', current_date - 10, 1
    FROM generate_series(1, %1) g;
INSERT INTO brexa_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor)
  SELECT g, g, current_date - 10, g * 1.25 FROM generate_series(1, %1) g;
ANALYZE;
)SQL";

} // namespace

// The offscreen platform is set only when none is given, because QApplication needs one for the
// form. The JIT setting is changed before connecting, so it applies to the session the benchmarks
// use.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    test::TestDatabase tdb;
    tdb.exec(QString::fromUtf8(kRecibosBench).arg(kTitulos));
    tdb.exec(QStringLiteral("ALTER DATABASE \"%1\" SET jit = off").arg(tdb.name()));
    g_conn = tdb.connect();
    db::Database banco(QStringLiteral("Data_Base"));
    banco.bind(g_conn);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    banco.unbind();
    PQfinish(g_conn);
    return 0;
}
