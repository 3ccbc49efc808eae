// One traceability order of 5,000 boxes and 500 entries built and written as its XML, side by
// side with raw libpq running the same two statements (boxes, entries) and writing every column
// of every row as an element with QXmlStreamWriter. The ratio is the module's cost over the raw
// reading and writing; the goal is at most 1.5.
#include "U_IntegracaoSafeTrace.h"

#include "db/database.h"
#include "db/sqltext.h"
#include "testdatabase.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QXmlStreamWriter>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace brexa;

// Boxes and production tables seeded by main. BM_PedidoSafeTrace checks that the order comes back
// with exactly these counts.
constexpr int kCaixas = 5000;
constexpr int kTabelas = 500;
PGconn* g_conn = nullptr;
// Wall time per iteration of each road, for the ratio printed at the end.
double g_msBruto = 0, g_msModulo = 0;

// Elapsed wall time in milliseconds, taken from the monotonic steady_clock.
double msDesde(std::chrono::steady_clock::time_point inicio) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
}


// Keeps parseSql's server-side text as a std::string, so its c_str stays valid through every
// iteration.
std::string textoServidor(const QString& sql) {
    return db::parseSql(sql).text.toStdString();
}

// The raw road: both statements through libpq, every value written as an element.
void BM_LibpqBruto(benchmark::State& state) {
    // Entries 4 and 6 of the module's statement list are the boxes and entries statements. Each is
    // given exactly one parameter below.
    const QStringList sqls = integrations::sqlSafeTrace();
    const std::string caixas = textoServidor(sqls.at(4));
    const std::string entradas = textoServidor(sqls.at(6));
    QString tabelas = QStringLiteral("{");
    // Builds the array literal "{1,2,…,500}": t from 1 to 499 is followed by a comma and t = 500
    // by the closing brace. It is sent as text to the entries statement.
    for (int t = 1; t <= kTabelas; ++t) tabelas += QString::number(t) + (t < kTabelas ? "," : "}");
    const std::string listaTabelas = tabelas.toStdString();
    qint64 tamanho = 0;
    // The clock starts after the setup above, so each road's per-iteration time covers only the
    // loop.
    const auto inicio = std::chrono::steady_clock::now();
    for (auto _ : state) {
        QString saida;
        QXmlStreamWriter w(&saida);
        w.writeStartElement(QStringLiteral("pedido"));
        // Writes each row as an element named item, with one child per column named after its
        // field, then clears the result. Each result is therefore freed as soon as it has been
        // written.
        const auto escreve = [&w](PGresult* r, const char* item) {
            const int n = PQntuples(r), c = PQnfields(r);
            for (int i = 0; i < n; ++i) {
                w.writeStartElement(QLatin1String(item));
                for (int j = 0; j < c; ++j)
                    w.writeTextElement(QLatin1String(PQfname(r, j)), QString::fromUtf8(PQgetvalue(r, i, j)));
                w.writeEndElement();
            }
            PQclear(r);
        };
        // Order 1 is the one main seeds.
        const char* pedido[] = {"1"};
        escreve(PQexecParams(g_conn, caixas.c_str(), 1, nullptr, pedido, nullptr, nullptr, 0), "caixa");
        const char* lista[] = {listaTabelas.c_str()};
        escreve(PQexecParams(g_conn, entradas.c_str(), 1, nullptr, lista, nullptr, nullptr, 0), "entrada");
        w.writeEndElement();
        // Only the last iteration's character count is kept for the counter.
        tamanho = saida.size();
    }
    // Average milliseconds per iteration, saved for the ratio that main prints.
    g_msBruto = msDesde(inicio) / double(state.iterations());
    state.counters["caracteres"] = double(tamanho);
}

// The module's road: the order's export built from the session and written as its XML.
void BM_PedidoSafeTrace(benchmark::State& state) {
    qint64 caixas = 0, entradas = 0, tamanho = 0;
    const auto inicio = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The arguments are passed as they stand, and only the first order of the result is used.
        const integrations::RomaneioSafeTrace r = integrations::CriaRomaneioSafeTrace(1, 1, 1);
        const QString xml = integrations::XMLPedidoSafeTrace(r.pedidos.first());
        caixas = r.pedidos.first().caixas.size();
        entradas = r.pedidos.first().entradas.size();
        tamanho = xml.size();
    }
    g_msModulo = msDesde(inicio) / double(state.iterations());
    // Checked once after the loop on the last iteration's counts. A short export is flagged as an
    // error rather than timed as a success.
    if (caixas != kCaixas || entradas != kTabelas) state.SkipWithError("boxes or entries missing");
    state.counters["caixas"] = double(caixas);
    state.counters["entradas"] = double(entradas);
    state.counters["caracteres"] = double(tamanho);
}

// Each road runs exactly five times, not for a minimum time.
BENCHMARK(BM_LibpqBruto)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PedidoSafeTrace)->Unit(benchmark::kMillisecond)->Iterations(5);

// One company and customer taking part; manifest 1's order 1 with 5,000 boxes from 500
// production tables, each table deboned from one quartered carcass of its own.
const char* const kPedidoBench = R"SQL(
INSERT INTO brexa_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'Lages', 'SC');
INSERT INTO brexa_fin.cep (cep, codigo_cidade) VALUES ('88500000', 1);
INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc, sif, uf, cidade)
  VALUES (1, 'Frigorífico Modelo Ltda', '12.345.678/0001-90', '1234', 'SC', 'Lages');
INSERT INTO brexa_ven.parametros (codigo_empresa, integra_safe_trace, destinatario_safe_trace)
  VALUES (1, 1, 'rastreio@frigorifico.com.br');
INSERT INTO brexa_fin.cliente (codigo_cliente, razao_social, cgc, ativo_safe_trace) VALUES (1, 'Atacado', '11.222.333/0001-44', 1);
INSERT INTO brexa_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (1, 1);
INSERT INTO brexa_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio)
  VALUES (1, 1, 1, 1, 1);
INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, situacao, sequencial_pedido)
  VALUES (1, 1, 9001, '1', 'I', 1);
INSERT INTO brexa_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_barra)
  VALUES (1, '1010', 'Contrafilé maturado', '7891234567895');
INSERT INTO brexa_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (1, 1, 1);
INSERT INTO brexa_pcp.familia (id_familia, descricao) VALUES (1, 'Traseiro');
INSERT INTO brexa_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (1, 'Mediana');
INSERT INTO brexa_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (1, 'José Pecuarista', '123.456.789-09');
INSERT INTO brexa_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, cep) VALUES (1, 'Fazenda', 1, '88500000');
INSERT INTO brexa_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural) VALUES (1, 1);
INSERT INTO brexa_pec.lote_abate (id_lote_abate, data, sequencia, id_ordem_compra_gado) VALUES (1, TIMESTAMP '2018-11-01 05:30:00', 17, 1);
INSERT INTO brexa_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_familia) SELECT g, 1, 1 FROM generate_series(1, %2) g;
INSERT INTO brexa_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) SELECT g, g FROM generate_series(1, %2) g;
INSERT INTO brexa_pec.registro_abate (id_registro_abate, sequencia_abate, sexo, numero_dentes, id_lote_abate,
  id_qualidade_carcaca, codigo_empresa) SELECT g, g, 'M', 4, 1, 1, 1 FROM generate_series(1, %2) g;
INSERT INTO brexa_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, peso1, peso2)
  SELECT g, g, 130.25, 128.5 FROM generate_series(1, %2) g;
INSERT INTO brexa_pcp.quarteio (id_quarteio, banda, id_registro_abate) SELECT g, '1', g FROM generate_series(1, %2) g;
INSERT INTO brexa_pcp.lote_entrada (id_lote_entrada, numero_caixa, codigo_sif, id_quarteio)
  SELECT 100000 + g, 'Q' || g, '1234', g FROM generate_series(1, %2) g;
INSERT INTO brexa_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, data_movimento, id_lote_entrada)
  SELECT g, g, TIMESTAMP '2018-11-03 22:10:05', 100000 + g FROM generate_series(1, %2) g;
INSERT INTO brexa_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, numero_caixa, data_producao, data_abate, codigo_sif)
  SELECT g, 1 + g % %2, 'CX' || g, TIMESTAMP '2018-11-04 00:00:00', TIMESTAMP '2018-11-01 00:00:00', '1234'
    FROM generate_series(1, %1) g;
INSERT INTO brexa_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, id_lote)
  SELECT g, 1, 1, 18.25, g FROM generate_series(1, %1) g;
ANALYZE;
)SQL";

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    test::TestDatabase tdb;
    // arg fills %1 with 5000 boxes and %2 with 500 tables. Box g goes to table 1 + g % 500, giving
    // ten boxes per table: g = 499 goes to 500 and g = 500 to 1. The carcass lots use ids 100001
    // to 100500, which stay clear of boxes 1 to 5000.
    tdb.exec(QString::fromUtf8(kPedidoBench).arg(kCaixas).arg(kTabelas));
    // ALTER DATABASE … SET takes effect for sessions opened afterwards, so it must come before
    // tdb.connect().
    tdb.exec(QStringLiteral("ALTER DATABASE \"%1\" SET jit = off").arg(tdb.name()));
    g_conn = tdb.connect();
    // The module looks its database up by this name.
    db::Database banco(QStringLiteral("Data_Base"));
    banco.bind(g_conn);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Printed only when both roads ran. For example, 15 ms against 10 ms prints 1.50. A filter
    // that runs just one road leaves the other at 0, so nothing is printed.
    if (g_msBruto > 0 && g_msModulo > 0)
        std::printf("module / raw libpq: %.2f (goal: at most 1.5)\n", g_msModulo / g_msBruto);
    // banco is unbound before g_conn is finished.
    banco.unbind();
    PQfinish(g_conn);
    return 0;
}
