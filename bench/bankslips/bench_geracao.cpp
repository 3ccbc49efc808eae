// A slip run of many titles through the slip dialog (fill, PDF, store, queue the e-mail) side by
// side with the least that work needs: the engine's PDF of the same slips (every field the run
// fills for these titles, so both draw the same page) and a raw libpq insert of its bytes.
// Reports milliseconds per title of each, their ratio, and the average size of the slips each
// stored (equal sizes: the same work). The number of titles is the first argument after the
// benchmark flags' (10,000 by default).
#include "bankslips/geracao/U_EdocImpressaoBoleto.h"
#include "bankslips/impressao/gbimpressao.h"

#include "U_BREXA.h"
#include "db/database.h"
#include "text/Rotinas.h"
#include "text/TextoBrexa.h"
#include "dialogs/RecordingMessages.h"
#include "testdatabase.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdlib>

namespace {

using namespace brexa;
using namespace brexa::bankslips;

int g_titulos = 10000;
test::TestDatabase* g_tdb = nullptr;
PGconn* g_conn = nullptr;
db::Database* g_db = nullptr;
double g_msDialogo = 0;
double g_msBase = 0;

double tamanhoMedio(const char* sql) {
    PGresult* r = PQexec(g_conn, sql);
    const double v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) ? std::atof(PQgetvalue(r, 0, 0)) : 0;
    PQclear(r);
    return v;
}

QString fixture(int n) {
    return QStringLiteral(R"SQL(
insert into brexa.config_brexa (ativa_log_auditoria) select 0 where not exists (select 1 from brexa.config_brexa);
insert into brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade) values
  (1, 'Frigorífico Teste Ltda', '12.345.678/0001-95', 'SP', 'Birigui') on conflict (codigo_empresa) do nothing;
insert into brexa_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, numero_boleto) values (341, 'ITAU', 'C', 0);
insert into brexa_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia) values (1, 341, '0057', '1');
insert into brexa_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, conta_default,
  numero_conta, digito, nome, numero_boleto, nosso_numero_ini, nosso_numero_fim, codigo_cedente, digito_cedente)
  values (10, 1, 1, 1, '12345', '6', 'MATRIZ', 10000000, 10000000, 99999999, '12345', '6');
insert into brexa_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, carteira, multa) values (1, 'ITAU', 'CO', '109', 2);
insert into brexa_fin.carteira_cobranca (codigo_banco, carteira, especie_boleto) values (341, '109', 'DM');
insert into brexa_ven.entidade (id_entidade, codigo_entidade, nome, tipo_pessoa, cnpj_cpf, endereco, bairro, cep, cidade, uf)
  values (500, 500, 'Açougue Cliente Ltda', 'J', '98.765.432/0001-10', 'Rua B, 20', 'Vila', '16201-000', 'Birigui', 'SP');
insert into brexa_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) values (1, 500, 'FI', 'fin@cliente.example');
insert into brexa.processo_notificacao values (1, 'Boletos', 'cobranca@empresa.example');
insert into brexa.auto_texto values (1, 1, 'Boleto', 'Segue <LISTA_ANEXO>.');
insert into brexa_fin.parametros (codigo_empresa, enviar_email_boleto, id_auto_texto) values (1, 1, 1)
  on conflict (codigo_empresa) do update set enviar_email_boleto = 1, id_auto_texto = 1;
insert into brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, situacao, numero_pedido)
  values (7001, 1, 1234, 'I', 55);
insert into brexa_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, id_entidade,
  codigo_banco, id_especie_cobranca, numero_titulo, data_emissao, data_vencimento, valor)
  select 100000 + g, 1, 1, 500, 341, 1, '1234/' || g, date '2024-03-05', date '2024-04-05' + g % 300, 100 + g / 100.0
    from generate_series(1, %1) g;
insert into brexa_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, numero_pedido)
  select 100000 + g, 7001, 55 from generate_series(1, %1) g;
create table brexa_fin.bench_boleto (id serial primary key, nome text, boleto bytea);
grant all on brexa_fin.bench_boleto, brexa_fin.bench_boleto_id_seq to brexa_user;
)SQL").arg(n);
}

void BM_GerarBoletoDialogo(benchmark::State& state) {
    for (auto _ : state) {
        core::LimpaClausulaIn(9);
        core::InsereClausulaIn(9, 7001.0);
        TF_eDocImpressaoBoleto f;
        f.Faturamento = 1;
        QElapsedTimer relogio;
        relogio.start();
        const bool ok = f.GerarBoleto(QStringLiteral("A"), QStringLiteral("I"), 0, QDate(2024, 3, 5), QString(), true,
                                      true, false);
        g_msDialogo = double(relogio.elapsed()) / g_titulos;
        if (!ok) state.SkipWithError("a slip run failed");
    }
    state.counters["ms_por_titulo"] = g_msDialogo;
    state.counters["bytes_por_boleto"] =
        tamanhoMedio("SELECT avg(octet_length(boleto_impresso)) FROM brexa_fin.titulo_receber_boleto");
}

void BM_GerarPDFEInsercaoLibpq(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        for (int i = 1; i <= g_titulos; ++i) {
            // What the run fills for these titles, as literals.
            TgbTitulo t;
            t.LocalPagamento = QStringLiteral("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ");
            t.Cedente.ContaBancaria.Banco.setCodigo(QStringLiteral("341"));
            t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("0057");
            t.Cedente.ContaBancaria.DigitoAgencia = QStringLiteral("1");
            t.Cedente.ContaBancaria.NumeroConta = QStringLiteral("12345");
            t.Cedente.ContaBancaria.DigitoConta = QStringLiteral("6");
            t.Cedente.ContaBancaria.CIP = QStringLiteral("000");
            t.Cedente.ContaBancaria.BoletoResponsabilidade = QStringLiteral("B");
            t.Cedente.CodigoCedente = QStringLiteral("000012345");
            t.Cedente.DigitoCodigoCedente = QStringLiteral("6");
            t.Cedente.Nome = QStringLiteral("Frigorífico Teste Ltda");
            t.Carteira = QStringLiteral("109");
            t.EspecieDocumento = edDuplicataMercantil;
            t.NossoNumero = QString::number(10000000 + i);
            t.NumeroDocumento = brexa::NomeArquivoValido(QStringLiteral("1234/%1").arg(i));
            t.DataDocumento = QDate(2024, 3, 5);
            t.DataProcessamento = QDate::currentDate();
            t.DataVencimento = QDate(2024, 4, 5).addDays(i % 300);
            t.DataJuliana = QStringLiteral("%1%2").arg(t.DataVencimento.dayOfYear(), 3, 10, QLatin1Char('0'))
                                .arg(t.DataVencimento.year() % 10);
            t.ValorDocumento = Currency::fromCents(10000 + i);
            t.Sacado.Nome = QStringLiteral("Açougue Cliente Ltda");
            t.Sacado.TipoInscricao = tiPessoaJuridica;
            t.Sacado.NumeroCPFCGC = brexa::SomenteDigitos15(QStringLiteral("98.765.432/0001-10"));
            t.Sacado.Endereco.Rua = QStringLiteral("Rua B, 20");
            t.Sacado.Endereco.setCEP(QStringLiteral("16201000"));
            t.Sacado.Endereco.Bairro = QStringLiteral("Vila");
            t.Sacado.Endereco.Cidade = QStringLiteral("Birigui");
            t.Sacado.Endereco.setEstado(QStringLiteral("SP"));
            QStringList mensagens;
            const QString caminho = GerarPDF(t, QStringLiteral("X"), QStringLiteral("A"), mensagens);
            QFile arquivo(caminho);
            arquivo.open(QIODevice::ReadOnly);
            const QByteArray bytes = arquivo.readAll();
            const QByteArray nome = caminho.toUtf8();
            const char* valores[2] = {nome.constData(), bytes.constData()};
            const int tamanhos[2] = {int(nome.size()), int(bytes.size())};
            const int formatos[2] = {0, 1};
            PGresult* r = PQexecParams(g_conn, "INSERT INTO brexa_fin.bench_boleto (nome, boleto) VALUES ($1, $2)", 2,
                                       nullptr, valores, tamanhos, formatos, 0);
            if (PQresultStatus(r) != PGRES_COMMAND_OK) state.SkipWithError(PQerrorMessage(g_conn));
            PQclear(r);
        }
        g_msBase = double(relogio.elapsed()) / g_titulos;
    }
    state.counters["ms_por_titulo"] = g_msBase;
    state.counters["bytes_por_boleto"] = tamanhoMedio("SELECT avg(octet_length(boleto)) FROM brexa_fin.bench_boleto");
    if (g_msBase > 0) state.counters["razao_dialogo_base"] = g_msDialogo / g_msBase;
}

BENCHMARK(BM_GerarBoletoDialogo)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GerarPDFEInsercaoLibpq)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "America/Sao_Paulo");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (argc > 1) g_titulos = std::atoi(argv[1]);
    test::TestDatabase tdb;
    g_tdb = &tdb;
    tdb.exec(fixture(g_titulos));
    g_conn = tdb.connect();
    db::Database banco;
    banco.bind(g_conn);
    g_db = &banco;
    DefineChaveFixaCodificaTexto(QStringLiteral("chave-da-medicao"));
    ScopedMessageService mensagens(std::make_shared<RecordingMessageService>());
    benchmark::RunSpecifiedBenchmarks();
    banco.unbind();
    PQfinish(g_conn);
    return 0;
}
