// The hub's webhook and the card checkout seen from outside: the outcome class of every status
// border, the log rows each reply leaves, what the service receives, secrets kept out of every
// row and text, identifiers as one path segment, redirects, the token's expiry, amounts in
// hundredths at their limits, dates across daylight-saving changes, bad answers, and recordings
// that fail halfway. Run in the clerks' time zone against the loopback fakes.
#include "CheckoutConexao.h"
#include "CieloCheckout.h"
#include "ConexaoIntegracao.h"
#include "DataModule_Library.h"
#include "FakeIntegracoes.h"
#include "Reclassificacao.h"

#include "boundfixture.h"
#include "db/decimal.h"
#include "db/wallclock.h"

#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using namespace brexa::integrations;
using brexa::db::Decimal;
using brexa::db::WallClock;
using brexa::fakes::FakeCheckout;
using brexa::fakes::FakeHubIntegracao;
using brexa::fakes::RegraFake;
using brexa::fakes::RequisicaoRegistrada;
using brexa::fakes::RespostaFake;

namespace {

const QString kUsuarioHubExterno = QStringLiteral("hub.user");
const QString kSenhaHubExterno = QStringLiteral("Pa55:Hub#Zq");
const QString kUsuarioCo = QStringLiteral("co.user");
const QString kSenhaCo = QStringLiteral("C0Secret$Qw");

const char* const kFixtureExterno =
    "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa Teste');\n"
    "INSERT INTO brexa_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES\n"
    "  (31, 'VexlantaWebhooks', 'http://127.0.0.1:1', ' hub.user ', ' Pa55:Hub#Zq '),\n"
    "  (32, 'CheckoutCielo', 'http://127.0.0.1:1', 'co.user', 'C0Secret$Qw');\n"
    "INSERT INTO brexa_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES\n"
    "  (31, 31, 'Reclassificacao', 'hooks/reclass'),\n"
    "  (40, 32, 'Token', 'api/public/v2/token'),\n"
    "  (41, 32, 'CriarLinkPagamento', 'api/public/v1/products'),\n"
    "  (42, 32, 'AtualizarLinkPagamento', 'api/public/v1/products'),\n"
    "  (43, 32, 'ConsultarLinkPagamento', 'api/public/v1/products'),\n"
    "  (44, 32, 'ExcluirLinkPagamento', 'api/public/v1/products'),\n"
    "  (45, 32, 'ConsultarPagamentoIDLink', 'api/public/v1/products'),\n"
    "  (46, 32, 'ConsultarPagamentoCheckoutOrderNumber', 'api/public/v2/orders'),\n"
    "  (47, 32, 'CapturarTransacao', 'api/public/v2/orders'),\n"
    "  (48, 32, 'CancelarTransacao', 'api/public/v2/orders');\n"
    "INSERT INTO brexa_mat.material (codigo_material, nome, tipo_item_efd) VALUES (100, 'Carcaca', '04');\n"
    "INSERT INTO brexa_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, codigo_material)\n"
    "  VALUES (10, 'P10', 'Meia carcaca', 100), (20, 'P20', 'Dianteiro', 100);\n"
    "INSERT INTO brexa_pcp.estoque (id_estoque, sequencial_produto) VALUES (1, 10);\n"
    "INSERT INTO brexa_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_romaneio, data_emissao)\n"
    "  VALUES (9501, 81, 1, 950, DATE '2024-03-10'), (9502, 82, 1, 951, DATE '2024-03-11');\n"
    "INSERT INTO brexa_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, id_estoque)\n"
    "  VALUES (51, 9501, 10, 1), (52, 9502, 10, 1);\n"
    "INSERT INTO brexa_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,\n"
    "                                        codigo_almoxarifado, peso)\n"
    "  VALUES (51, 51, 20, 3, 10.5), (52, 51, 20, 3, 12.25), (53, 52, 10, 3, 4);\n"
    "INSERT INTO brexa_fin.especie_cobranca (id_especie_cobranca, descricao, tipo_documento, perc_acresc_pre_autorizado,\n"
    "                                        tipo_integracao_api, id_integracao_api)\n"
    "  VALUES (7, 'Cartao Checkout', 'CT', 0, 1, 32);\n"
    "INSERT INTO brexa_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, id_especie_cobranca, id_link,\n"
    "                              url_link, order_number_link, situacao, cartao_situacao, data_entrega)\n"
    "  VALUES (9601, 601, 1, 7, 'L-1', 'https://pay.fake/L-1', 'ORD-9', 'A', 'A', DATE '2024-03-20');\n"
    "INSERT INTO brexa_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,\n"
    "                                   valor_total)\n"
    "  VALUES (61, 9601, 10, 2, 2, 200.00);\n"
    "INSERT INTO brexa_fin.titulo_receber (sequencial_titulo_receber, sequencial_pedido, valor) VALUES (61, 9601, 200.00);\n"
    "CREATE FUNCTION brexa_mat.recusa_log() RETURNS trigger LANGUAGE plpgsql AS $$\n"
    "BEGIN RAISE EXCEPTION 'log recusado'; END $$;\n";

RegraFake regraExterno(const QByteArray& metodo, const QByteArray& caminho, int status, const QByteArray& corpo) {
    RegraFake r;
    r.metodo = metodo;
    r.caminho = caminho;
    r.exigeCookie = false;
    r.resposta.status = status;
    r.resposta.tipo = "application/json";
    r.resposta.corpo = corpo;
    return r;
}

quint16 portaFechada() {
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost)) return 0;
    const quint16 p = s.serverPort();
    s.close();
    return p;
}

QByteArray basica(const QString& u, const QString& s) {
    return "Basic " + (u + QLatin1Char(':') + s).toUtf8().toBase64();
}

Decimal dec(const char* t) { return *Decimal::fromString(QString::fromLatin1(t)); }

} // namespace

class TstExternoIntegracoes : public QObject {
    Q_OBJECT
    BoundFixture f;
    FakeHubIntegracao m_hub;
    FakeCheckout m_checkout;
    QTemporaryDir m_pastaHost;

    QString valor(const QString& sql) { return f.m_tdb.value(sql); }
    QString todoLog() {
        return valor("SELECT coalesce(string_agg(concat_ws('|', id_integracao_log, id_integracao_recurso, timestamp_log, "
                     "identificador, chave, situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao, "
                     "id_resolve_integracao), E'\\n' ORDER BY id_integracao_log), '') FROM brexa_mat.integracao_log");
    }
    // The secrets in any form they could leak: the passwords, the Basic lines, the live token.
    void semSegredo(const QString& texto) {
        const QStringList segredos{kSenhaHubExterno, kSenhaCo, QString::fromLatin1(basica(kUsuarioHubExterno, kSenhaHubExterno).mid(6)),
                                   QString::fromLatin1(basica(kUsuarioCo, kSenhaCo).mid(6))};
        for (const QString& s : segredos) QVERIFY2(!texto.contains(s), qPrintable(texto));
        const QByteArray token = m_checkout.tokenAtual();
        if (!token.isEmpty()) QVERIFY2(!texto.contains(QString::fromLatin1(token)), qPrintable(texto));
    }
    QList<RequisicaoRegistrada> semToken() const {
        QList<RequisicaoRegistrada> r;
        for (const auto& q : m_checkout.requisicoes())
            if (q.caminho != FakeCheckout::caminhoToken()) r << q;
        return r;
    }
    ValorJson objetoTeste() {
        ValorJson o = ValorJson::objeto();
        o.define("zeta", ValorJson::texto(QStringLiteral("ção")));
        o.define("alfa", ValorJson::numero("12.50"));
        return o;
    }
    QString chamaHub(const QString& operacao, const QString& metodoLog, const QString& retorno, int& status,
                     QString* erro = nullptr) {
        TConexao c;
        try {
            return c.RequestJson("VexlantaWebhooks", operacao, "hooks/reclass", "7", objetoTeste(), status, metodoLog,
                                 retorno);
        } catch (const ErroIntegracao& e) {
            if (erro) *erro = e.mensagem();
            return QString();
        }
    }

private slots:
    void initTestCase() {
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        f.bindAfter(QString::fromUtf8(kFixtureExterno));
        f.m_db->setName(QStringLiteral("Data_Base"));
        f.m_db->setParams({"SERVER NAME=" + f.m_tdb.conninfo(), "DEFAULT COMPANY=1"});
        QVERIFY(m_pastaHost.isValid());
        QFile ini(m_pastaHost.filePath("notasentrada.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Integracao]\nTempoLimite=3\n");
        ini.close();
        brexa::core::TDataModule_Library::setHostFolderForTests(m_pastaHost.path());
        m_hub.defineCredenciais(kUsuarioHubExterno, kSenhaHubExterno);
        QVERIFY(m_hub.inicia() != 0);
        m_checkout.defineCredenciais(kUsuarioCo, kSenhaCo);
        QVERIFY(m_checkout.inicia() != 0);
    }
    void init() {
        f.m_tdb.exec(
            "ALTER SEQUENCE IF EXISTS brexa_mat.sq_integracao_log_x RENAME TO sq_integracao_log;"
            "DROP TRIGGER IF EXISTS recusa_log ON brexa_mat.integracao_log;"
            "DELETE FROM brexa_mat.integracao_log;"
            "UPDATE brexa_mat.integracao_recurso SET ponteiro_integracao = NULL, ultima_mensagem = NULL;"
            "DELETE FROM brexa_ven.historico_transacao_cartao;"
            "INSERT INTO brexa_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, "
            "operacao, data, data_evento, vigencia_autorizacao, valor, status) VALUES "
            "(nextval('brexa_ven.sq_historico_transacao_cartao'), 9601, 'A', TIMESTAMP '2024-03-01 09:00:00', "
            "TIMESTAMP '2024-03-01 09:00:00', TIMESTAMP '2024-03-16 09:00:00', 200.00, 1);"
            "UPDATE brexa_ven.pedido SET id_link = 'L-1', url_link = 'https://pay.fake/L-1', order_number_link = 'ORD-9', "
            "situacao = 'A', cartao_situacao = 'A' WHERE sequencial_pedido = 9601;"
            "UPDATE brexa_fin.titulo_receber SET valor = 200.00 WHERE sequencial_titulo_receber = 61;"
            "DELETE FROM brexa_ven.falha_historico_cartao;"
            "UPDATE brexa_mat.integracao_api SET token = NULL, validade_token = NULL;");
        f.m_tdb.exec(QStringLiteral("UPDATE brexa_mat.integracao_api SET url = '%1' WHERE id_integracao_api = 31;"
                                    "UPDATE brexa_mat.integracao_api SET url = '%2' WHERE id_integracao_api = 32")
                         .arg(QString::fromLatin1(m_hub.base()), QString::fromLatin1(m_checkout.base())));
        m_hub.limpaRegras();
        m_hub.limpaRequisicoes();
        m_checkout.limpaRegras();
        m_checkout.limpaRequisicoes();
        m_checkout.defineExpiresIn(1200);
        FakeCheckout::Pedido p;
        p.unitPrice = "20000";
        m_checkout.definePedido("ORD-9", p);
    }
    void cleanupTestCase() { f.release(); }

    // --- Pure rules ---------------------------------------------------------------------------

    void classeDoStatus_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("curta");
        QTest::addColumn<bool>("pendente");
        const QString ok = QStringLiteral("Integração Concluida"), cli = QStringLiteral("Integração Pendente (Cliente)"),
                      srv = QStringLiteral("Integração Pendente (Servidor)"), desc = QStringLiteral("ERRO DESCONHECIDO"),
                      pend = QStringLiteral("Integração com pendências");
        QTest::newRow("199") << 199 << desc << pend << true;
        QTest::newRow("200") << 200 << ok << QStringLiteral("Integração OK") << false;
        QTest::newRow("299") << 299 << ok << QStringLiteral("Integração OK") << false;
        QTest::newRow("300") << 300 << cli << pend << true;
        QTest::newRow("399") << 399 << cli << pend << true;
        QTest::newRow("400") << 400 << cli << pend << true;
        QTest::newRow("414") << 414 << cli << pend << true;
        QTest::newRow("415") << 415 << desc << pend << true;
        QTest::newRow("499") << 499 << desc << pend << true;
        QTest::newRow("500") << 500 << srv << pend << true;
        QTest::newRow("511") << 511 << srv << pend << true;
        QTest::newRow("512") << 512 << desc << pend << true;
        QTest::newRow("10061") << 10061 << QStringLiteral("Conexão Recusada (Servidor não está online)")
                               << QStringLiteral("Não Houve Integração") << true;
    }
    void classeDoStatus() {
        QFETCH(int, status);
        QFETCH(QString, situacao);
        QFETCH(QString, curta);
        QFETCH(bool, pendente);
        const ClasseResultado c = ClassificaStatus(status);
        QCOMPARE(c.situacao, situacao);
        QCOMPARE(c.ultimaMensagem, curta);
        QCOMPARE(c.pendente, pendente);
    }

    void erroLocalNaOrdem() {
        QCOMPARE(ErroLocal(QStringLiteral("a \"b\"")),
                 QStringLiteral("{\"errorCode\":\"404\",\"status\":\"Erro\",\"message\":\"a \\\"b\\\"\"}"));
        QCOMPARE(QString::fromUtf8(RetornaHeadJson("Reclassificacao", "D", "500").escreve()),
                 QStringLiteral("{\"documento\":\"Reclassificacao\",\"operacao\":\"D\",\"id_integracao\":500}"));
        QVERIFY_THROWS_EXCEPTION(ErroIntegracao, RetornaHeadJson("Reclassificacao", "D", "5x0"));
    }

    void leituraHub_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QString>("retorno");
        QTest::addColumn<bool>("falhou");
        QTest::addColumn<QString>("resultadoOuFalha");
        QTest::addColumn<QList<int>>("statusLog");
        const QString foraPadrao = QStringLiteral(
            "Atenção Json fora do padrão esperado pelo Vexlanta ERP! Campos esperados: status e message, por favor "
            "verifique!");
        QTest::newRow("ok com mensagem") << 200 << QByteArray("{\"status\":\"OK\",\"mensagem\":\"m\"}") << "N" << false
                                         << "OK" << QList<int>{200};
        QTest::newRow("recusada pelo hub") << 200 << QByteArray("{\"status\":\"ERRO\",\"message\":\"X\"}") << "N"
                                           << true << "X" << QList<int>{200, 404};
        QTest::newRow("recusada sem leitura") << 200 << QByteArray("{\"status\":\"ERRO\",\"message\":\"X\"}") << "S"
                                              << false << "{\"status\":\"ERRO\",\"message\":\"X\"}" << QList<int>{200};
        QTest::newRow("2xx sem status") << 201 << QByteArray("{\"ok\":true}") << "N" << true << foraPadrao
                                        << QList<int>{404};
        QTest::newRow("palavras so no valor") << 200 << QByteArray("{\"erro\":\"status message\"}") << "N" << true
                                              << foraPadrao << QList<int>{404};
        QTest::newRow("403 vazio") << 403 << QByteArray() << "N" << false
                                   << ErroLocal(QStringLiteral("403 : Permissão negada")) << QList<int>{403};
        QTest::newRow("404 sem ERRO") << 404 << QByteArray("{\"detail\":\"nada\"}") << "N" << false
                                      << ErroLocal(QStringLiteral("{\"detail\":\"nada\"}")) << QList<int>{404};
        QTest::newRow("500 com erro") << 500 << QByteArray("{\"message\":\"Erro interno\"}") << "N" << false
                                      << "{\"message\":\"Erro interno\"}" << QList<int>{500};
    }
    void leituraHub() {
        QFETCH(int, status);
        QFETCH(QByteArray, corpo);
        QFETCH(QString, retorno);
        QFETCH(bool, falhou);
        QFETCH(QString, resultadoOuFalha);
        QFETCH(QList<int>, statusLog);
        RespostaJson r;
        r.status = status;
        r.corpo = corpo;
        const LeituraRespostaHub l = LeRespostaHub(r, retorno);
        QCOMPARE(l.falhou, falhou);
        QCOMPARE(falhou ? l.mensagemFalha : l.resultado, resultadoOuFalha);
        QList<int> obtidos;
        for (const auto& linha : l.registros) obtidos << linha.status;
        QCOMPARE(obtidos, statusLog);
    }

    void leituraCheckout_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<bool>("verifica");
        QTest::addColumn<bool>("vigente");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("expirada");
        QTest::newRow("200") << 200 << QByteArray("{}") << false << true << true << false;
        QTest::newRow("201") << 201 << QByteArray("{\"id\":\"1\"}") << false << true << true << false;
        QTest::newRow("299") << 299 << QByteArray("{}") << false << true << true << false;
        QTest::newRow("300") << 300 << QByteArray("{}") << false << true << false << false;
        QTest::newRow("404 vencida") << 404 << QByteArray() << true << false << true << true;
        QTest::newRow("404 vigente") << 404 << QByteArray() << true << true << false << false;
        QTest::newRow("404 sem verificar") << 404 << QByteArray() << false << false << false << false;
        QTest::newRow("404 com corpo") << 404 << QByteArray("{\"x\":1}") << true << false << false << false;
        QTest::newRow("500") << 500 << QByteArray("falhou") << false << true << false << false;
    }
    void leituraCheckout() {
        QFETCH(int, status);
        QFETCH(QByteArray, corpo);
        QFETCH(bool, verifica);
        QFETCH(bool, vigente);
        QFETCH(bool, ok);
        QFETCH(bool, expirada);
        RespostaJson r;
        r.status = status;
        r.corpo = corpo;
        const LeituraRespostaCheckout l = LeRespostaCheckout(r, verifica, vigente);
        QCOMPARE(l.resultado == QLatin1String("OK"), ok);
        QCOMPARE(l.registro.status, status);
        if (!ok) {
            QVERIFY(l.resultado.startsWith(QLatin1String("{\"errorCode\":\"404\",\"status\":\"Erro\",\"message\":")));
            // The failure names what went wrong, not a bare prefix.
            QVERIFY2(!l.resultado.endsWith(QLatin1String("\"Erro ao executar \"}")) || corpo.isEmpty(),
                     qPrintable(l.resultado));
        }
        if (expirada) {
            const auto j = LeJson(l.jsonRetorno.toUtf8());
            QVERIFY(j);
            QCOMPARE(j->chaves(), (std::vector<QString>{"$id", "productId", "createdDate", "orders"}));
            const ValorJson& pedido = j->membro("orders")->itens().at(0);
            QCOMPARE(pedido.membro("payment")->membro("status")->valor(), QStringLiteral("EXPIRED"));
            QCOMPARE(pedido.membro("payment")->membro("price")->tipo(), ValorJson::Tipo::Texto);
        }
    }

    void estadosDoPagamento_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("numero");
        QTest::newRow("nao finalizado minusculo") << QStringLiteral("não finalizado") << 6;
        QTest::newRow("Paid") << QStringLiteral("Paid") << 2;
        QTest::newRow("pendente") << QStringLiteral("pendente") << 1;
        QTest::newRow("Denied") << QStringLiteral("Denied") << 3;
        QTest::newRow("expirado") << QStringLiteral("Expirado") << 4;
        QTest::newRow("voided") << QStringLiteral("voided") << 5;
        QTest::newRow("anulado") << QStringLiteral("Anulado") << 5;
        QTest::newRow("not finished") << QStringLiteral("Not Finished") << 6;
        QTest::newRow("authorized") << QStringLiteral("authorized") << 7;
        QTest::newRow("chargeback") << QStringLiteral("ChargeBack") << 8;
        QTest::newRow("desconhecido") << QStringLiteral("Paidd") << 0;
        QTest::newRow("vazio") << QString() << 0;
    }
    void estadosDoPagamento() {
        QFETCH(QString, texto);
        QFETCH(int, numero);
        QCOMPARE(EstadoPagamento(texto), numero);
    }

    void centavos_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado"); // "" when refused
        QTest::newRow("1") << "1" << "0.01";
        QTest::newRow("99") << "99" << "0.99";
        QTest::newRow("100") << "100" << "1.00";
        QTest::newRow("13 digitos") << "9999999999999" << "99999999999.99";
        QTest::newRow("meio centavo") << "12.5" << "";
        QTest::newRow("alem da coluna") << "1000000000000000" << "";
        QTest::newRow("texto") << "dez" << "";
    }
    void centavos() {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QString erro;
        const auto v = CentavosParaValor(texto, &erro);
        if (esperado.isEmpty()) {
            QVERIFY(!v);
            QVERIFY(!erro.isEmpty());
            return;
        }
        QVERIFY2(v, qPrintable(erro));
        QVERIFY(*v == *Decimal::fromString(esperado));
        QCOMPARE(*CentavosParaValor(ValorParaCentavos(*v)), *v);
    }

    void momentosNoFuso_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QDateTime>("esperado");
        // 2018-11-04 00:00 jumped to 01:00 in the clerks' zone.
        QTest::newRow("hora pulada com offset") << "2018-11-04T00:30:00-03:00" << QDateTime(QDate(2018, 11, 4), QTime(1, 30));
        QTest::newRow("utc") << "2018-11-04T03:30:00Z" << QDateTime(QDate(2018, 11, 4), QTime(1, 30));
        QTest::newRow("depois da mudanca") << "2018-11-04T01:30:00-02:00" << QDateTime(QDate(2018, 11, 4), QTime(1, 30));
        QTest::newRow("sem offset") << "2024-03-10T10:05:00" << QDateTime(QDate(2024, 3, 10), QTime(10, 5));
        QTest::newRow("ilegivel") << "10/03/2024" << QDateTime();
    }
    void momentosNoFuso() {
        QFETCH(QString, texto);
        QFETCH(QDateTime, esperado);
        const auto m = LeMomentoIso(texto);
        if (!esperado.isValid()) {
            QVERIFY(!m);
            return;
        }
        QVERIFY(m);
        QVERIFY(*m == WallClock(esperado.date(), esperado.time()));
    }

    void mais360Horas_data() {
        QTest::addColumn<QDateTime>("de");
        QTest::addColumn<QDateTime>("ate");
        QTest::newRow("atravessa o inicio do horario de verao")
            << QDateTime(QDate(2018, 11, 3), QTime(12, 0)) << QDateTime(QDate(2018, 11, 18), QTime(13, 0));
        QTest::newRow("atravessa o fim do horario de verao")
            << QDateTime(QDate(2019, 2, 10), QTime(12, 0)) << QDateTime(QDate(2019, 2, 25), QTime(11, 0));
        QTest::newRow("sem mudanca") << QDateTime(QDate(2024, 3, 10), QTime(10, 5))
                                     << QDateTime(QDate(2024, 3, 25), QTime(10, 5));
    }
    void mais360Horas() {
        QFETCH(QDateTime, de);
        QFETCH(QDateTime, ate);
        QVERIFY(Mais360Horas(WallClock(de.date(), de.time())) == WallClock(ate.date(), ate.time()));
    }

    void vencimentoDoToken_data() {
        QTest::addColumn<int>("desvio"); // seconds from now to the expiry; 9999: none
        QTest::addColumn<bool>("vencido");
        QTest::newRow("nulo") << 9999 << true;
        QTest::newRow("segundo exato") << 0 << true;
        QTest::newRow("passou um segundo") << -1 << true;
        QTest::newRow("falta um segundo") << 1 << false;
    }
    void vencimentoDoToken() {
        QFETCH(int, desvio);
        QFETCH(bool, vencido);
        const QDateTime agora(QDate(2024, 3, 10), QTime(10, 0, 0));
        std::optional<WallClock> validade;
        if (desvio != 9999) {
            const QDateTime v = agora.addSecs(desvio);
            validade = WallClock(v.date(), v.time());
        }
        QCOMPARE(TokenVencido(validade, WallClock(agora.date(), agora.time())), vencido);
    }

    void camposJson_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("chave com espacos") << "{\"a\":{\" Id \":\"x\"}}" << "id" << "x";
        QTest::newRow("primeiro da lista") << "{\"l\":[{\"id\":\"p\"},{\"id\":\"s\"}]}" << "ID" << "p";
        QTest::newRow("profundidade primeiro") << "{\"o\":{\"id\":\"dentro\"},\"id\":\"fora\"}" << "id" << "dentro";
        QTest::newRow("ausente") << "{\"a\":\"b\"}" << "id" << "";
        QTest::newRow("lista no topo") << "[{\"id\":\"x\"}]" << "id" << "";
        QTest::newRow("nao json") << "id: x" << "id" << "";
    }
    void camposJson() {
        QFETCH(QString, json);
        QFETCH(QString, chave);
        QFETCH(QString, esperado);
        QCOMPARE(getCamposJsonString(json, chave), esperado);
    }

    // --- The hub over loopback ----------------------------------------------------------------

    void statusDoHubNoLog_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("pendente");
        QTest::addColumn<QString>("curta");
        const QString ok = QStringLiteral("Integração Concluida"), cli = QStringLiteral("Integração Pendente (Cliente)"),
                      srv = QStringLiteral("Integração Pendente (Servidor)"), desc = QStringLiteral("ERRO DESCONHECIDO"),
                      pend = QStringLiteral("Integração com pendências"), iok = QStringLiteral("Integração OK");
        QTest::newRow("200") << 200 << ok << 0 << iok;
        QTest::newRow("299") << 299 << ok << 0 << iok;
        QTest::newRow("300") << 300 << cli << 1 << pend;
        QTest::newRow("399") << 399 << cli << 1 << pend;
        QTest::newRow("400") << 400 << cli << 1 << pend;
        QTest::newRow("414") << 414 << cli << 1 << pend;
        QTest::newRow("415") << 415 << desc << 1 << pend;
        QTest::newRow("418") << 418 << desc << 1 << pend;
        QTest::newRow("499") << 499 << desc << 1 << pend;
        QTest::newRow("500") << 500 << srv << 1 << pend;
        QTest::newRow("511") << 511 << srv << 1 << pend;
    }
    void statusDoHubNoLog() {
        QFETCH(int, status);
        QFETCH(QString, situacao);
        QFETCH(int, pendente);
        QFETCH(QString, curta);
        const QByteArray corpo = "{\"status\":\"ERRO\",\"message\":\"resposta " + QByteArray::number(status) + "\"}";
        m_hub.adicionaRegra(regraExterno("POST", "/hooks/reclass", status, corpo));
        int st = 0;
        QString erro;
        const QString r = chamaHub("I", "I", "S", st, &erro);
        QCOMPARE(st, status);
        QCOMPARE(erro, QString());
        QCOMPARE(r, QString::fromLatin1(corpo));
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.integracao_log"), QStringLiteral("1"));
        QCOMPARE(valor("SELECT concat_ws('|', id_integracao_recurso, identificador, chave, situacao, resolve_integracao, "
                       "json_retorno, mensagem_retorno) FROM brexa_mat.integracao_log"),
                 QStringLiteral("31|INCLUSÃO|7|%1|%2|%3|%3").arg(situacao).arg(pendente).arg(QString::fromLatin1(corpo)));
        QCOMPARE(valor("SELECT ultima_mensagem FROM brexa_mat.integracao_recurso WHERE id_integracao_recurso = 31"), curta);
        QVERIFY(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$")
                    .match(valor("SELECT timestamp_log FROM brexa_mat.integracao_log"))
                    .hasMatch());
    }

    void pedidoDoHub_data() {
        QTest::addColumn<QString>("letra");
        QTest::addColumn<QByteArray>("metodo");
        QTest::addColumn<QString>("palavra");
        QTest::newRow("I") << "I" << QByteArray("POST") << QStringLiteral("INCLUSÃO");
        QTest::newRow("U") << "U" << QByteArray("PUT") << QStringLiteral("ALTERAÇÃO");
        QTest::newRow("D") << "D" << QByteArray("DELETE") << QStringLiteral("EXCLUSÃO");
        QTest::newRow("G") << "G" << QByteArray("GET") << QStringLiteral("CONSULTA");
        QTest::newRow("X") << "X" << QByteArray("PATCH") << QStringLiteral("PATCH");
    }
    void pedidoDoHub() {
        QFETCH(QString, letra);
        QFETCH(QByteArray, metodo);
        QFETCH(QString, palavra);
        m_hub.adicionaRegra(regraExterno(metodo, "/hooks/reclass", 200, "{\"status\":\"OK\",\"message\":\"ok\"}"));
        int st = 0;
        QCOMPARE(chamaHub(letra, letra, "N", st), QStringLiteral("OK"));
        QCOMPARE(m_hub.requisicoes().size(), 1);
        const RequisicaoRegistrada& q = m_hub.requisicoes().first();
        QCOMPARE(q.metodo, metodo);
        QCOMPARE(q.caminho, QByteArray("/hooks/reclass"));
        QCOMPARE(q.corpo, QByteArray("{\"zeta\":\"ção\",\"alfa\":12.50}"));
        QCOMPARE(q.cabecalho("Content-Type"), QByteArray("application/json"));
        QCOMPARE(q.cabecalho("Content-Encoding"), QByteArray("UTF-8"));
        QCOMPARE(q.cabecalho("Accept"), QByteArray("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"));
        QCOMPARE(q.cabecalho("User-Agent"), QByteArray("Mozilla/3.0 (compatible; Indy Library)"));
        QCOMPARE(q.cabecalho("Authorization"), basica(kUsuarioHubExterno, kSenhaHubExterno));
        QCOMPARE(valor("SELECT identificador || '|' || json_envio FROM brexa_mat.integracao_log"),
                 palavra + QStringLiteral("|{\"zeta\":\"ção\",\"alfa\":12.50}"));
        semSegredo(todoLog());
    }

    void falhasDoHub_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("mensagem"); // part of mensagem_retorno and of the raised text
        QTest::newRow("recusada") << "recusada" << QStringLiteral("Conexão Recusada (Servidor não está online)") << "";
        QTest::newRow("lenta") << "lenta" << QStringLiteral("Integração Pendente (Cliente)") << "";
        QTest::newRow("sem status")
            << "semstatus" << QStringLiteral("Integração Pendente (Cliente)") << QStringLiteral("Json fora do padrão");
        QTest::newRow("derrubada") << "derrubada" << QStringLiteral("Integração Pendente (Cliente)") << "";
    }
    void falhasDoHub() {
        QFETCH(QString, caso);
        QFETCH(QString, situacao);
        QFETCH(QString, mensagem);
        if (caso == "recusada") {
            const quint16 p = portaFechada();
            QVERIFY(p);
            f.m_tdb.exec(QStringLiteral("UPDATE brexa_mat.integracao_api SET url = 'http://127.0.0.1:%1' "
                                        "WHERE id_integracao_api = 31")
                             .arg(p));
        } else if (caso == "lenta") {
            RegraFake r = regraExterno("POST", "/hooks/reclass", 200, "{\"status\":\"OK\",\"message\":\"tarde\"}");
            r.resposta.modo = RespostaFake::Modo::Lenta;
            r.resposta.atrasoMs = 1500;
            m_hub.adicionaRegra(r);
        } else if (caso == "semstatus") {
            m_hub.adicionaRegra(regraExterno("POST", "/hooks/reclass", 200, "{\"ok\":true}"));
        } else {
            RegraFake r = regraExterno("POST", "/hooks/reclass", 200, "");
            r.resposta.modo = RespostaFake::Modo::DerrubaConexao;
            m_hub.adicionaRegra(r);
        }
        TConexao c;
        c.idHTTP().defineTempoLimite(std::chrono::milliseconds(400));
        int st = 0;
        QString erro;
        bool levantou = false;
        try {
            c.RequestJson("VexlantaWebhooks", "I", "hooks/reclass", "7", objetoTeste(), st, "I", "N");
        } catch (const ErroIntegracao& e) {
            levantou = true;
            erro = e.mensagem();
        }
        QVERIFY(levantou);
        QVERIFY(!erro.isEmpty());
        if (!mensagem.isEmpty()) QVERIFY2(erro.contains(mensagem), qPrintable(erro));
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.integracao_log"), QStringLiteral("1"));
        QCOMPARE(valor("SELECT situacao || '|' || resolve_integracao FROM brexa_mat.integracao_log"),
                 situacao + QStringLiteral("|1"));
        QVERIFY(!valor("SELECT mensagem_retorno FROM brexa_mat.integracao_log").isEmpty());
        semSegredo(erro);
        semSegredo(todoLog());
    }

    void substituiPendentes() {
        m_hub.adicionaRegra(regraExterno("POST", "/hooks/reclass", 500, "{\"status\":\"ERRO\",\"message\":\"fora\"}"));
        int st = 0;
        chamaHub("I", "I", "S", st);                       // row 1: pending, moves the pointer
        chamaHub("I", "U", "S", st);                       // row 2: another word, pending
        f.m_tdb.exec("UPDATE brexa_mat.integracao_recurso SET ponteiro_integracao = NULL, ultima_mensagem = NULL");
        chamaHub("I", "I", "S", st);                       // row 3: supersedes row 1
        m_hub.limpaRegras();
        m_hub.adicionaRegra(regraExterno("POST", "/hooks/reclass", 200, "{\"status\":\"OK\",\"message\":\"ok\"}"));
        chamaHub("I", "I", "S", st);                       // row 4: supersedes row 3
        const QString ids = valor("SELECT string_agg(id_integracao_log::text, ',' ORDER BY id_integracao_log) "
                                  "FROM brexa_mat.integracao_log");
        const QStringList id = ids.split(',');
        QCOMPARE(id.size(), 4);
        QCOMPARE(valor("SELECT string_agg(concat_ws(':', identificador, resolve_integracao, "
                       "coalesce(id_resolve_integracao::text, '-')), ' ' ORDER BY id_integracao_log) "
                       "FROM brexa_mat.integracao_log"),
                 QStringLiteral("INCLUSÃO:0:%1 ALTERAÇÃO:1:- INCLUSÃO:0:%2 INCLUSÃO:0:-").arg(id[2], id[3]));
        // Calls that closed earlier pending ones leave the pointer where it was.
        QCOMPARE(valor("SELECT coalesce(ultima_mensagem, '-') FROM brexa_mat.integracao_recurso "
                       "WHERE id_integracao_recurso = 31"),
                 QStringLiteral("-"));
    }

    void logQueNaoGravaNaoSubstitui() {
        f.m_tdb.exec("INSERT INTO brexa_mat.integracao_log (id_integracao_log, id_integracao_recurso, identificador, "
                     "chave, situacao, resolve_integracao) VALUES (-5, 31, 'INCLUSÃO', '7', 'ERRO DESCONHECIDO', 1);"
                     "CREATE TRIGGER recusa_log BEFORE INSERT ON brexa_mat.integracao_log "
                     "FOR EACH ROW EXECUTE FUNCTION brexa_mat.recusa_log()");
        m_hub.adicionaRegra(regraExterno("POST", "/hooks/reclass", 200, "{\"status\":\"OK\",\"message\":\"ok\"}"));
        int st = 0;
        QString erro;
        chamaHub("I", "I", "N", st, &erro);
        QCOMPARE(m_hub.requisicoes().size(), 1);
        QCOMPARE(valor("SELECT concat_ws('|', count(*), max(resolve_integracao), coalesce(max(id_resolve_integracao)::text, '-')) "
                       "FROM brexa_mat.integracao_log"),
                 QStringLiteral("1|1|-"));
    }

    void sequenciaAusenteNaoEscondeResposta() {
        f.m_tdb.exec("ALTER SEQUENCE brexa_mat.sq_integracao_log RENAME TO sq_integracao_log_x");
        m_hub.adicionaRegra(regraExterno("POST", "/hooks/reclass", 200, "{\"status\":\"OK\",\"message\":\"recebido\"}"));
        TReclassificacao r;
        const QString resultado = r.Post_Reclassificacao("950", "D", "FAT", "N");
        f.m_tdb.exec("ALTER SEQUENCE brexa_mat.sq_integracao_log_x RENAME TO sq_integracao_log");
        QCOMPARE(m_hub.requisicoes().size(), 1);
        QCOMPARE(resultado, QStringLiteral("OK"));
    }

    void mensagemFatComoOHubRecebe() {
        m_hub.adicionaRegra(regraExterno("POST", "/hooks/reclass", 200, "{\"status\":\"OK\",\"mensagem\":\"recebido\"}"));
        TReclassificacao r;
        QCOMPARE(r.Post_Reclassificacao("950", "D", "FAT", "N"), QStringLiteral("OK"));
        QCOMPARE(m_hub.requisicoes().size(), 1);
        const RequisicaoRegistrada& q = m_hub.requisicoes().first();
        QCOMPARE(q.metodo, QByteArray("POST"));
        QVERIFY2(q.corpo.startsWith("{\"documento\":\"Reclassificacao\",\"operacao\":\"delete\",\"id_integracao\":950,"
                                    "\"dados\":{\"codigo_empresa\":1,\"data\":\"2024-03-10\",\"documento\":\"ROM950\","
                                    "\"itens\":[{\"codigo_produto_origem\":"),
                 q.corpo.constData());
        const auto j = LeJson(q.corpo);
        QVERIFY(j);
        const ValorJson& itens = *j->membro("dados")->membro("itens");
        QCOMPARE(itens.itens().size(), size_t(1));
        const ValorJson& item = itens.itens().front();
        QCOMPARE(item.chaves(), (std::vector<QString>{"codigo_produto_origem", "codigo_almoxarifado_origem",
                                                      "id_endereco_origem", "codigo_produto_destino",
                                                      "codigo_almoxarifado_destino", "id_endereco_destino",
                                                      "quantidade", "peso"}));
        QCOMPARE(item.membro("id_endereco_origem")->valor(), QStringLiteral(" "));
        QVERIFY(*Decimal::fromString(item.membro("quantidade")->valor()) == dec("2"));
        QVERIFY(*Decimal::fromString(item.membro("peso")->valor()) == dec("22.75"));
        QCOMPARE(valor("SELECT concat_ws('|', identificador, chave, situacao) FROM brexa_mat.integracao_log"),
                 QStringLiteral("EXCLUSÃO|950|Integração Concluida"));
        QCOMPARE(valor("SELECT json_envio FROM brexa_mat.integracao_log").toUtf8(), q.corpo);
    }

    void nadaAEnviar_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("id que nao e numero") << "abc";
        QTest::newRow("romaneio sem lote trocado") << "951";
        QTest::newRow("romaneio inexistente") << "999";
    }
    void nadaAEnviar() {
        QFETCH(QString, id);
        m_hub.adicionaRegra(regraExterno("POST", "/hooks/reclass", 200, "{\"status\":\"OK\",\"message\":\"ok\"}"));
        TReclassificacao r;
        const QString resultado = r.Post_Reclassificacao(id, "D", "FAT", "N");
        QVERIFY(!resultado.isEmpty());
        QCOMPARE(m_hub.requisicoes().size(), 0);
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.integracao_log"), QStringLiteral("0"));
    }

    void rollbackDoChamadorMantemLog() {
        m_hub.adicionaRegra(regraExterno("POST", "/hooks/reclass", 200, "{\"status\":\"ERRO\",\"message\":\"recusado\"}"));
        f.m_db->startTransaction();
        f.m_db->execute("UPDATE brexa_ven.pedido SET numero_pedido = 999 WHERE sequencial_pedido = 9501");
        TReclassificacao r;
        const QString resultado = r.Post_Reclassificacao("950", "D", "FAT", "N");
        f.m_db->rollback();
        QCOMPARE(resultado, QStringLiteral("recusado"));
        QCOMPARE(valor("SELECT numero_pedido FROM brexa_ven.pedido WHERE sequencial_pedido = 9501"), QStringLiteral("81"));
        QCOMPARE(valor("SELECT string_agg(situacao, ',' ORDER BY id_integracao_log) FROM brexa_mat.integracao_log"),
                 QStringLiteral("Integração Concluida,Integração Pendente (Cliente)"));
        semSegredo(resultado);
    }

    // --- The checkout over loopback -----------------------------------------------------------

    void tokenRenovadoNoVencimento() {
        m_checkout.defineExpiresIn(3600);
        const int antes = m_checkout.tokensEmitidos();
        TCieloCheckout c;
        QString json;
        QCOMPARE(c.ConsultarPagamentoCheckoutOrderNumber("9601", json), QStringLiteral("OK"));
        QCOMPARE(m_checkout.tokensEmitidos(), antes + 1);
        const QByteArray token = m_checkout.tokenAtual();
        QCOMPARE(valor("SELECT token FROM brexa_mat.integracao_api WHERE id_integracao_api = 32").toLatin1(), token);
        QCOMPARE(valor("SELECT abs(extract(epoch FROM validade_token - (localtimestamp + interval '3600 seconds'))) < 30 "
                       "FROM brexa_mat.integracao_api WHERE id_integracao_api = 32"),
                 QStringLiteral("t"));
        QCOMPARE(semToken().last().cabecalho("Authorization"), "Bearer " + token);
        for (const auto& q : m_checkout.requisicoes())
            if (q.caminho == FakeCheckout::caminhoToken()) QCOMPARE(q.cabecalho("Authorization"), basica(kUsuarioCo, kSenhaCo));
        // Still valid: no new token.
        QCOMPARE(c.ConsultarPagamentoCheckoutOrderNumber("9601", json), QStringLiteral("OK"));
        QCOMPARE(m_checkout.tokensEmitidos(), antes + 1);
        // The expiry's very second counts as expired.
        f.m_tdb.exec("UPDATE brexa_mat.integracao_api SET validade_token = date_trunc('second', localtimestamp) "
                     "WHERE id_integracao_api = 32");
        QCOMPARE(c.ConsultarPagamentoCheckoutOrderNumber("9601", json), QStringLiteral("OK"));
        QCOMPARE(m_checkout.tokensEmitidos(), antes + 2);
        // Past it too.
        f.m_tdb.exec("UPDATE brexa_mat.integracao_api SET validade_token = localtimestamp - interval '1 hour' "
                     "WHERE id_integracao_api = 32");
        QCOMPARE(c.ConsultarPagamentoCheckoutOrderNumber("9601", json), QStringLiteral("OK"));
        QCOMPARE(m_checkout.tokensEmitidos(), antes + 3);
        QCOMPARE(semToken().last().cabecalho("Authorization"), "Bearer " + m_checkout.tokenAtual());
        semSegredo(todoLog());
        semSegredo(json);
    }

    void centavosNaConsulta_data() {
        QTest::addColumn<QByteArray>("preco");
        QTest::addColumn<QString>("gravado"); // "" when refused
        QTest::newRow("1") << QByteArray("1") << "0.01";
        QTest::newRow("99") << QByteArray("99") << "0.99";
        QTest::newRow("13 digitos") << QByteArray("9999999999999") << "99999999999.99";
        QTest::newRow("meio centavo") << QByteArray("12.5") << "";
        QTest::newRow("grande demais") << QByteArray("100000000000000000") << "";
    }
    void centavosNaConsulta() {
        QFETCH(QByteArray, preco);
        QFETCH(QString, gravado);
        FakeCheckout::Pedido p;
        p.unitPrice = preco;
        p.criado = QStringLiteral("2018-11-04T00:30:00-03:00");
        p.finalizado = QStringLiteral("2018-11-03T12:00:00-03:00");
        m_checkout.definePedido("ORD-9", p);
        f.m_tdb.exec("UPDATE brexa_ven.pedido SET cartao_situacao = 'P' WHERE sequencial_pedido = 9601");
        TCieloCheckout c;
        QString json;
        const QString r = c.ConsultarPagamentoCheckoutOrderNumber("9601", json);
        if (gravado.isEmpty()) {
            QVERIFY(r != QLatin1String("OK"));
            QVERIFY(!r.isEmpty());
            QCOMPARE(valor("SELECT count(*) FROM brexa_ven.historico_transacao_cartao"), QStringLiteral("1"));
            QCOMPARE(valor("SELECT cartao_situacao FROM brexa_ven.pedido WHERE sequencial_pedido = 9601"),
                     QStringLiteral("P"));
            QCOMPARE(valor("SELECT count(*) FROM brexa_mat.integracao_log"), QStringLiteral("1"));
            return;
        }
        QCOMPARE(r, QStringLiteral("OK"));
        QCOMPARE(valor("SELECT concat_ws('|', operacao, valor::text, status, to_char(data_evento, 'YYYY-MM-DD HH24:MI:SS'), "
                       "to_char(vigencia_autorizacao, 'YYYY-MM-DD HH24:MI:SS'), bandeira, codigo_autorizacao) "
                       "FROM brexa_ven.historico_transacao_cartao WHERE operacao = 'F'"),
                 QStringLiteral("F|%1|7|2018-11-04 01:30:00|2018-11-18 13:00:00|Visa|123456").arg(gravado));
        QCOMPARE(valor("SELECT cartao_situacao FROM brexa_ven.pedido WHERE sequencial_pedido = 9601"), QStringLiteral("A"));
    }

    void respostasRuins_data() {
        QTest::addColumn<QByteArray>("corpo");
        QTest::newRow("nao json") << QByteArray("<html>ok</html>");
        QTest::newRow("utf8 ruim") << QByteArray("{\"cart\":{\"items\":[{\"unitPrice\":100}]},\"payment\":{\"status\":\"Pa\xC3\x28id\","
                                                 "\"createdDate\":\"2024-03-10T10:00:00-03:00\",\"finishedDate\":\"2024-03-10T10:00:00-03:00\"}}");
        QTest::newRow("tipo errado") << QByteArray("{\"cart\":{\"items\":[{\"unitPrice\":100}]},\"payment\":\"Paid\"}");
        QTest::newRow("preco em texto") << QByteArray("{\"cart\":{\"items\":[{\"unitPrice\":{\"v\":1}}]},\"payment\":{\"status\":\"Paid\","
                                                      "\"createdDate\":\"2024-03-10T10:00:00-03:00\",\"finishedDate\":\"2024-03-10T10:00:00-03:00\"}}");
        QTest::newRow("data ilegivel") << QByteArray("{\"cart\":{\"items\":[{\"unitPrice\":100}]},\"payment\":{\"status\":\"Paid\","
                                                     "\"createdDate\":\"ontem\",\"finishedDate\":\"2024-03-10T10:00:00-03:00\"}}");
        QTest::newRow("enorme") << QByteArray(9 * 1024 * 1024, ' ').prepend("{\"a\":1}");
    }
    void respostasRuins() {
        QFETCH(QByteArray, corpo);
        m_checkout.adicionaRegra(regraExterno("GET", "/api/public/v2/orders/ORD-9", 200, corpo));
        f.m_tdb.exec("UPDATE brexa_ven.pedido SET cartao_situacao = 'P' WHERE sequencial_pedido = 9601");
        TCieloCheckout c;
        QString json;
        const QString r = c.ConsultarPagamentoCheckoutOrderNumber("9601", json);
        QVERIFY2(r != QLatin1String("OK") && !r.isEmpty(), qPrintable(r));
        QCOMPARE(valor("SELECT count(*) FROM brexa_ven.historico_transacao_cartao"), QStringLiteral("1"));
        QCOMPARE(valor("SELECT cartao_situacao FROM brexa_ven.pedido WHERE sequencial_pedido = 9601"), QStringLiteral("P"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.integracao_log"), QStringLiteral("1"));
        semSegredo(r);
    }

    void captura_data() {
        QTest::addColumn<QString>("titulos");
        QTest::addColumn<qint64>("centavos"); // 0: no amount; -1: no request
        QTest::addColumn<QString>("valorGravado");
        QTest::newRow("igual ao enviado") << "200.00" << qint64(0) << "200.00";
        QTest::newRow("menor que o enviado") << "150.01" << qint64(15001) << "150.01";
        QTest::newRow("um centavo") << "0.01" << qint64(1) << "0.01";
        QTest::newRow("noventa e nove centavos") << "0.99" << qint64(99) << "0.99";
        QTest::newRow("maior que o enviado") << "200.01" << qint64(-1) << "";
    }
    void captura() {
        QFETCH(QString, titulos);
        QFETCH(qint64, centavos);
        QFETCH(QString, valorGravado);
        f.m_tdb.exec(QStringLiteral("UPDATE brexa_fin.titulo_receber SET valor = %1 WHERE sequencial_titulo_receber = 61; "
                                    "UPDATE brexa_ven.pedido SET cartao_situacao = 'P' WHERE sequencial_pedido = 9601")
                         .arg(titulos));
        m_checkout.adicionaRegra(regraExterno("PUT", "/api/public/v2/orders/ORD-9/capture", 200, "{\"status\":2}"));
        TCieloCheckout c;
        QString json;
        const QString r = c.CapturarTransacao("9601", json);
        if (centavos < 0) {
            QCOMPARE(r, QStringLiteral("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão "
                                       "de Crédito, Verifique."));
            QCOMPARE(semToken().size(), 0);
            QCOMPARE(valor("SELECT count(*) FROM brexa_ven.historico_transacao_cartao"), QStringLiteral("1"));
            return;
        }
        QCOMPARE(r, QStringLiteral("OK"));
        QCOMPARE(semToken().size(), 1);
        QCOMPARE(semToken().first().metodo, QByteArray("PUT"));
        QCOMPARE(semToken().first().caminho, QByteArray("/api/public/v2/orders/ORD-9/capture"));
        const QByteArray consulta = semToken().first().consulta;
        if (centavos == 0) {
            QCOMPARE(consulta, QByteArray());
        } else {
            QVERIFY2(consulta.startsWith("amount="), consulta.constData());
            bool ok = false;
            QCOMPARE(consulta.mid(7).toLongLong(&ok), centavos);
            QVERIFY(ok);
        }
        QCOMPARE(valor("SELECT concat_ws('|', operacao, valor::text, status) FROM brexa_ven.historico_transacao_cartao "
                       "WHERE operacao = 'V'"),
                 QStringLiteral("V|%1|2").arg(valorGravado));
        QCOMPARE(valor("SELECT cartao_situacao FROM brexa_ven.pedido WHERE sequencial_pedido = 9601"), QStringLiteral("A"));
    }

    void cancelamentoJaCancelado() {
        f.m_tdb.exec("UPDATE brexa_ven.pedido SET cartao_situacao = 'C' WHERE sequencial_pedido = 9601");
        TCieloCheckout c;
        QString json;
        QCOMPARE(c.CancelarTransacao("9601", json),
                 QStringLiteral("A Transação já está cancelado no sistema Cielo, Verifique."));
        QCOMPARE(m_checkout.requisicoes().size(), 0);
        QCOMPARE(valor("SELECT count(*) FROM brexa_ven.historico_transacao_cartao"), QStringLiteral("1"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.integracao_log"), QStringLiteral("0"));
    }

    void linkVencidoResponde404() {
        m_checkout.adicionaRegra(regraExterno("GET", "/api/public/v1/products/L-1/payments", 404, ""));
        TCieloCheckout c;
        QString json;
        QCOMPARE(c.ConsultarPagamentoIDLink("9601", json), QStringLiteral("OK"));
        QCOMPARE(valor("SELECT situacao || cartao_situacao || order_number_link FROM brexa_ven.pedido "
                       "WHERE sequencial_pedido = 9601"),
                 QStringLiteral("CCORD-9"));
        QCOMPARE(valor("SELECT concat_ws('|', operacao, valor::text, status) FROM brexa_ven.historico_transacao_cartao "
                       "WHERE operacao <> 'A'"),
                 QStringLiteral("C|0.00|4"));
        QCOMPARE(valor("SELECT concat_ws('|', id_integracao_recurso, situacao, coalesce(json_retorno, '')) "
                       "FROM brexa_mat.integracao_log"),
                 QStringLiteral("45|Integração Pendente (Cliente)|"));
    }

    void identificadorComoUmSegmento_data() {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QByteArray>("prefixo");
        QTest::addColumn<QByteArray>("sufixo");
        QTest::newRow("link") << "link" << QByteArray("/api/public/v1/products/") << QByteArray("/payments");
        QTest::newRow("numero do pedido") << "pedido" << QByteArray("/api/public/v2/orders/") << QByteArray();
    }
    void identificadorComoUmSegmento() {
        QFETCH(QString, operacao);
        QFETCH(QByteArray, prefixo);
        QFETCH(QByteArray, sufixo);
        f.m_tdb.exec("UPDATE brexa_ven.pedido SET id_link = '../x?y', order_number_link = '../x?y' "
                     "WHERE sequencial_pedido = 9601");
        TCieloCheckout c;
        QString json;
        if (operacao == "link")
            c.ConsultarPagamentoIDLink("9601", json);
        else
            c.ConsultarPagamentoCheckoutOrderNumber("9601", json);
        const auto reqs = semToken();
        QCOMPARE(reqs.size(), 1);
        const QByteArray caminho = reqs.first().caminho;
        QVERIFY2(caminho.startsWith(prefixo) && caminho.endsWith(sufixo), caminho.constData());
        const QByteArray segmento = caminho.mid(prefixo.size(), caminho.size() - prefixo.size() - sufixo.size());
        QVERIFY2(!segmento.contains('/') && !segmento.contains('?'), segmento.constData());
        QCOMPARE(QUrl::fromPercentEncoding(segmento), QStringLiteral("../x?y"));
        QCOMPARE(reqs.first().consulta, QByteArray());
    }

    void redirecionamentos_data() {
        QTest::addColumn<bool>("outraOrigem");
        QTest::newRow("mesma origem") << false;
        QTest::newRow("outra origem") << true;
    }
    void redirecionamentos() {
        QFETCH(bool, outraOrigem);
        FakeHubIntegracao outro;
        QVERIFY(outro.inicia() != 0);
        const QByteArray corpo = "{\"cart\":{\"items\":[{\"unitPrice\":20000}]},\"payment\":{\"status\":\"Authorized\","
                                 "\"createdDate\":\"2024-03-10T10:00:00-03:00\",\"finishedDate\":\"2024-03-10T10:05:00-03:00\"}}";
        brexa::fakes::FakeManagerEdoc& destino = outraOrigem ? static_cast<brexa::fakes::FakeManagerEdoc&>(outro)
                                                             : static_cast<brexa::fakes::FakeManagerEdoc&>(m_checkout);
        RegraFake r = regraExterno("GET", "/api/public/v2/orders/ORD-9", 307, "");
        r.vezes = 1;
        r.resposta.cabecalhos << qMakePair(QByteArray("Location"), destino.base() + "/novo/ORD-9");
        m_checkout.adicionaRegra(r);
        destino.adicionaRegra(regraExterno("GET", "/novo/ORD-9", 200, corpo));
        TCieloCheckout c;
        QString json;
        c.ConsultarPagamentoCheckoutOrderNumber("9601", json);
        const RequisicaoRegistrada* seguida = nullptr;
        for (const auto& q : destino.requisicoes())
            if (q.caminho == "/novo/ORD-9") seguida = &q;
        QVERIFY(seguida);
        if (outraOrigem)
            QCOMPARE(seguida->cabecalho("Authorization"), QByteArray());
        else
            QCOMPARE(seguida->cabecalho("Authorization"), "Bearer " + m_checkout.tokenAtual());
    }

    void falhaDeTransporteNaoConclui() {
        f.m_tdb.exec(QStringLiteral("UPDATE brexa_mat.integracao_api SET url = 'http://127.0.0.1:%1', token = 'tok-velho', "
                                    "validade_token = localtimestamp + interval '1 day' WHERE id_integracao_api = 32")
                         .arg(portaFechada()));
        TCieloCheckout c;
        QString json;
        const QString r = c.ConsultarPagamentoCheckoutOrderNumber("9601", json);
        QVERIFY(r != QLatin1String("OK"));
        QVERIFY2(!r.contains(QLatin1String("\"Erro ao executar \"")), qPrintable(r));
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.integracao_log"), QStringLiteral("1"));
        const QString sit = valor("SELECT situacao || '|' || resolve_integracao FROM brexa_mat.integracao_log");
        QVERIFY2(sit != QLatin1String("Integração Concluida|0"), qPrintable(sit));
        QVERIFY(sit.endsWith(QLatin1String("|1")));
        QCOMPARE(valor("SELECT count(*) FROM brexa_ven.historico_transacao_cartao"), QStringLiteral("1"));
    }

    void gravacaoQueFalhaNoMeio_data() {
        QTest::addColumn<int>("falha");
        QTest::newRow("historico recusado") << 1;
        QTest::newRow("sessao encerrada") << 2;
    }
    void gravacaoQueFalhaNoMeio() {
        QFETCH(int, falha);
        f.m_tdb.exec(QStringLiteral("UPDATE brexa_ven.pedido SET cartao_situacao = 'P' WHERE sequencial_pedido = 9601;"
                                    "INSERT INTO brexa_ven.falha_historico_cartao (ativa) VALUES (%1)")
                         .arg(falha));
        TCieloCheckout c;
        QString json;
        const QString r = c.ConsultarPagamentoCheckoutOrderNumber("9601", json);
        f.m_tdb.exec("DELETE FROM brexa_ven.falha_historico_cartao");
        QVERIFY2(r != QLatin1String("OK") && !r.isEmpty(), qPrintable(r));
        QCOMPARE(valor("SELECT cartao_situacao FROM brexa_ven.pedido WHERE sequencial_pedido = 9601"), QStringLiteral("P"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_ven.historico_transacao_cartao"), QStringLiteral("1"));
        semSegredo(r);
    }

    void loginSoDeLeitura() {
        f.m_tdb.exec("UPDATE brexa_ven.pedido SET cartao_situacao = 'P' WHERE sequencial_pedido = 9601");
        f.m_db->setParams({"SERVER NAME=" + f.m_tdb.conninfo(QStringLiteral("leitor")), "DEFAULT COMPANY=1"});
        TCieloCheckout c;
        QString json;
        const QString r = c.ConsultarPagamentoCheckoutOrderNumber("9601", json);
        f.m_db->setParams({"SERVER NAME=" + f.m_tdb.conninfo(), "DEFAULT COMPANY=1"});
        QVERIFY2(r.contains(QLatin1String("read-only"), Qt::CaseInsensitive) ||
                     r.contains(QLatin1String("somente leitura"), Qt::CaseInsensitive),
                 qPrintable(r));
        QCOMPARE(valor("SELECT cartao_situacao FROM brexa_ven.pedido WHERE sequencial_pedido = 9601"), QStringLiteral("P"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_ven.historico_transacao_cartao"), QStringLiteral("1"));
        QCOMPARE(valor("SELECT coalesce(token, '-') FROM brexa_mat.integracao_api WHERE id_integracao_api = 32"),
                 QStringLiteral("-"));
        semSegredo(r);
    }

    // An https checkout is verified; once trusted, a redirect down to plain http is refused and
    // nothing reaches the http address.
    void httpsVerificadoSemRebaixamento() {
        QFile arquivoCertificado(QFINDTESTDATA("../edocs/fixtures/certificado.pem"));
        QFile arquivoChave(QFINDTESTDATA("../edocs/fixtures/chave.pem"));
        QVERIFY(arquivoCertificado.open(QIODevice::ReadOnly) && arquivoChave.open(QIODevice::ReadOnly));
        const QSslCertificate certificado(arquivoCertificado.readAll());
        FakeCheckout seguro;
        seguro.defineCredenciais(kUsuarioCo, kSenhaCo);
        seguro.sslSetup(certificado, QSslKey(arquivoChave.readAll(), QSsl::Rsa));
        QVERIFY(seguro.inicia() != 0);
        f.m_tdb.exec(QStringLiteral("UPDATE brexa_ven.pedido SET cartao_situacao = 'P' WHERE sequencial_pedido = 9601;"
                                    "UPDATE brexa_mat.integracao_api SET url = 'https://127.0.0.1:%1' "
                                    "WHERE id_integracao_api = 32")
                         .arg(seguro.porta()));
        QString json;
        const QString semConfianca = TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber("9601", json);
        QVERIFY2(semConfianca != QLatin1String("OK") && !semConfianca.isEmpty(), qPrintable(semConfianca));
        QVERIFY(seguro.requisicoes().isEmpty());
        semSegredo(semConfianca);

        RegraFake r = regraExterno("GET", "/api/public/v2/orders/ORD-9", 307, "");
        r.resposta.cabecalhos << qMakePair(QByteArray("Location"), m_checkout.base() + "/api/public/v2/orders/ORD-9");
        seguro.adicionaRegra(r);
        const QSslConfiguration antes = QSslConfiguration::defaultConfiguration();
        QSslConfiguration confia = antes;
        confia.addCaCertificate(certificado);
        QSslConfiguration::setDefaultConfiguration(confia);
        const QString rebaixada = TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber("9601", json);
        QSslConfiguration::setDefaultConfiguration(antes);
        QVERIFY2(rebaixada != QLatin1String("OK") && !rebaixada.isEmpty(), qPrintable(rebaixada));
        bool chegouAoSeguro = false;
        for (const auto& q : seguro.requisicoes())
            if (q.caminho == "/api/public/v2/orders/ORD-9") chegouAoSeguro = true;
        QVERIFY(chegouAoSeguro);
        QCOMPARE(m_checkout.requisicoes().size(), 0);
        QCOMPARE(valor("SELECT cartao_situacao FROM brexa_ven.pedido WHERE sequencial_pedido = 9601"), QStringLiteral("P"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_ven.historico_transacao_cartao"), QStringLiteral("1"));
        semSegredo(rebaixada);
    }

    void textosDaCaptura_data() {
        QTest::addColumn<int>("estado");
        QTest::addColumn<QString>("texto"); // "" when recorded
        const QString p = QStringLiteral("Erro ao capturar a transação: ");
        QTest::newRow("1") << 1 << p + QStringLiteral("Transação em processamento");
        QTest::newRow("2") << 2 << QString();
        QTest::newRow("3") << 3 << p + QStringLiteral("Transação não autorizada");
        QTest::newRow("4") << 4 << p + QStringLiteral("Transação expirada");
        QTest::newRow("5") << 5 << p + QStringLiteral("Transação cancelada pelo logista");
        QTest::newRow("6") << 6 << p + QStringLiteral("Transação em processamento");
        QTest::newRow("7") << 7 << QString();
        QTest::newRow("8") << 8 << p + QStringLiteral("Transação cancelada pelo cliente");
    }
    void textosDaCaptura() {
        QFETCH(int, estado);
        QFETCH(QString, texto);
        f.m_tdb.exec("UPDATE brexa_ven.pedido SET cartao_situacao = 'P' WHERE sequencial_pedido = 9601");
        m_checkout.adicionaRegra(regraExterno("PUT", "/api/public/v2/orders/ORD-9/capture", 200,
                                       "{\"status\":" + QByteArray::number(estado) + "}"));
        QString json;
        const QString r = TCieloCheckout().CapturarTransacao("9601", json);
        if (!texto.isEmpty()) {
            QCOMPARE(r, texto);
            QCOMPARE(valor("SELECT cartao_situacao FROM brexa_ven.pedido WHERE sequencial_pedido = 9601"), QStringLiteral("P"));
            QCOMPARE(valor("SELECT count(*) FROM brexa_ven.historico_transacao_cartao"), QStringLiteral("1"));
            return;
        }
        QCOMPARE(r, QStringLiteral("OK"));
        QCOMPARE(valor("SELECT concat_ws('|', operacao, valor::text, status) FROM brexa_ven.historico_transacao_cartao "
                       "WHERE operacao = 'V'"),
                 QStringLiteral("V|200.00|%1").arg(estado));
    }

    void renovacaoRecusadaNaoUsaTokenVencido() {
        f.m_tdb.exec("UPDATE brexa_mat.integracao_api SET token = 'tok-vencido', "
                     "validade_token = localtimestamp - interval '1 minute' WHERE id_integracao_api = 32;"
                     "UPDATE brexa_ven.pedido SET cartao_situacao = 'P' WHERE sequencial_pedido = 9601");
        m_checkout.adicionaRegra(regraExterno("POST", FakeCheckout::caminhoToken(), 401, "{\"error\":\"invalid_client\"}"));
        const int emitidos = m_checkout.tokensEmitidos();
        QString json;
        const QString r = TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber("9601", json);
        QVERIFY2(r != QLatin1String("OK") && !r.isEmpty(), qPrintable(r));
        QCOMPARE(m_checkout.tokensEmitidos(), emitidos);
        QCOMPARE(valor("SELECT token FROM brexa_mat.integracao_api WHERE id_integracao_api = 32"),
                 QStringLiteral("tok-vencido"));
        QCOMPARE(valor("SELECT cartao_situacao FROM brexa_ven.pedido WHERE sequencial_pedido = 9601"), QStringLiteral("P"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_ven.historico_transacao_cartao"), QStringLiteral("1"));
        semSegredo(r);
        semSegredo(todoLog());
    }

    void pagamentoPorLinkAutorizado() {
        m_checkout.defineLink("L-1", {"ORD-77"});
        FakeCheckout::Pedido p;
        p.unitPrice = "20000";
        p.criado = QStringLiteral("2018-11-04T00:30:00-03:00");
        m_checkout.definePedido("ORD-77", p);
        f.m_tdb.exec("UPDATE brexa_ven.pedido SET situacao = 'E', cartao_situacao = 'P', order_number_link = NULL, "
                     "data_alteracao = NULL WHERE sequencial_pedido = 9601");
        QString json;
        QCOMPARE(TCieloCheckout().ConsultarPagamentoIDLink("9601", json), QStringLiteral("OK"));
        QCOMPARE(valor("SELECT concat_ws('|', situacao, cartao_situacao, order_number_link, data_alteracao IS NOT NULL) "
                       "FROM brexa_ven.pedido WHERE sequencial_pedido = 9601"),
                 QStringLiteral("A|A|ORD-77|t"));
        QCOMPARE(valor("SELECT concat_ws('|', operacao, status, to_char(data_evento, 'YYYY-MM-DD HH24:MI:SS'), "
                       "abs(extract(epoch FROM vigencia_autorizacao - (localtimestamp + interval '360 hours'))) < 60) "
                       "FROM brexa_ven.historico_transacao_cartao WHERE operacao = 'P'"),
                 QStringLiteral("P|7|2018-11-04 01:30:00|t"));
    }

    void moduloDoCheckout_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("parametro");
        QTest::addColumn<bool>("ok");
        QTest::newRow("201 com cauda livre") << 201 << "x/y?z=1" << true;
        QTest::newRow("299") << 299 << "" << true;
        QTest::newRow("300") << 300 << "" << false;
        QTest::newRow("400") << 400 << "" << false;
        QTest::newRow("500") << 500 << "" << false;
    }
    void moduloDoCheckout() {
        QFETCH(int, status);
        QFETCH(QString, parametro);
        QFETCH(bool, ok);
        f.m_tdb.exec("UPDATE brexa_mat.integracao_api SET token = 'tok-fixo' WHERE id_integracao_api = 32");
        const QByteArray caminho = parametro.isEmpty() ? QByteArray("/api/public/v2/orders") : QByteArray("/api/public/v2/orders/x/y");
        m_checkout.adicionaRegra(regraExterno("", caminho, status, "{\"r\":\"" + QByteArray::number(status) + "\"}"));
        TVexlantaCheckoutConn c;
        int st = 0;
        QString retorno;
        const QString r = c.RequestJson("32", "U", "api/public/v2/orders", "CapturarTransacao", "9601", objetoTeste(),
                                        parametro, st, retorno, "U", TAutenticacao::OAUTH2, false, true);
        QCOMPARE(st, status);
        QCOMPARE(r == QLatin1String("OK"), ok);
        QCOMPARE(retorno, "{\"r\":\"" + QString::number(status) + "\"}");
        QCOMPARE(m_checkout.requisicoes().size(), 1);
        const RequisicaoRegistrada& q = m_checkout.requisicoes().first();
        QCOMPARE(q.metodo, QByteArray("PUT"));
        QCOMPARE(q.caminho, caminho);
        QCOMPARE(q.consulta, parametro.isEmpty() ? QByteArray() : QByteArray("z=1"));
        QCOMPARE(q.cabecalho("Authorization"), QByteArray("Bearer tok-fixo"));
        QCOMPARE(q.corpo, QByteArray("{\"zeta\":\"ção\",\"alfa\":12.50}"));
        QCOMPARE(valor("SELECT concat_ws('|', count(*), max(id_integracao_recurso), max(identificador), max(situacao)) "
                       "FROM brexa_mat.integracao_log"),
                 QStringLiteral("1|47|ALTERAÇÃO|%1").arg(ClassificaStatus(status).situacao));
    }

    void moduloSemEndereco() {
        f.m_tdb.exec("UPDATE brexa_mat.integracao_api SET url = NULL WHERE id_integracao_api = 32");
        TVexlantaCheckoutConn c;
        int st = 0;
        QString retorno;
        const QString r = c.RequestJson("32", "G", "api/public/v2/orders", "CapturarTransacao", "9601", objetoTeste(),
                                        QString(), st, retorno, "G", TAutenticacao::BASIC, false, true);
        QCOMPARE(st, 500);
        QCOMPARE(r, ErroLocal(QStringLiteral("URL API não informado.")));
        QCOMPARE(m_checkout.requisicoes().size(), 0);
    }

    void criaLinkDePagamento() {
        f.m_tdb.exec("UPDATE brexa_ven.pedido SET id_link = NULL, url_link = NULL, situacao = 'P', cartao_situacao = NULL "
                     "WHERE sequencial_pedido = 9601; DELETE FROM pkg_pedido.chamada");
        QString json;
        QCOMPARE(TCieloCheckout().CriarLinkPagamento("9601", json), QStringLiteral("OK"));
        const auto reqs = semToken();
        QCOMPARE(reqs.size(), 1);
        QCOMPARE(reqs.first().metodo, QByteArray("POST"));
        QCOMPARE(reqs.first().caminho, QByteArray("/api/public/v1/products"));
        const auto corpo = LeJson(reqs.first().corpo);
        QVERIFY(corpo);
        QCOMPARE(corpo->chaves(), (std::vector<QString>{"Type", "name", "description", "showDescription", "price", "weight",
                                                        "shipping", "SoftDescriptor"}));
        QCOMPARE(corpo->membro("Type")->valor(), QStringLiteral("Asset"));
        QCOMPARE(corpo->membro("name")->valor(), QStringLiteral("Pedido (601)"));
        QCOMPARE(corpo->membro("showDescription")->tipo(), ValorJson::Tipo::Texto);
        QCOMPARE(corpo->membro("showDescription")->valor(), QStringLiteral("true"));
        QCOMPARE(corpo->membro("price")->tipo(), ValorJson::Tipo::Texto);
        QCOMPARE(corpo->membro("price")->valor().toLongLong(), 20000);
        QCOMPARE(corpo->membro("weight")->valor().toLongLong(), 2000);
        QCOMPARE(QString::fromUtf8(corpo->membro("shipping")->escreve()), QStringLiteral("{\"type\":\"Free\"}"));
        QCOMPARE(corpo->membro("SoftDescriptor")->valor(), QStringLiteral("Pedido601"));
        QCOMPARE(valor("SELECT concat_ws('|', situacao, cartao_situacao, id_link IS NOT NULL) FROM brexa_ven.pedido "
                       "WHERE sequencial_pedido = 9601"),
                 QStringLiteral("E|P|t"));
        QCOMPARE(valor("SELECT concat_ws('|', count(*), max(valor)::text, max(status)) FROM brexa_ven.historico_transacao_cartao "
                       "WHERE operacao = 'A' AND data_evento > TIMESTAMP '2024-03-02 00:00:00'"),
                 QStringLiteral("1|200.00|1"));
        QCOMPARE(valor("SELECT string_agg(rotina, ',' ORDER BY id_chamada) FROM pkg_pedido.chamada WHERE sequencial_pedido = 9601"),
                 QStringLiteral("ATUALIZA_PERC_PRE_AUTORIZACAO,INSERIR_NOTIFICACAO_LINK_PGTO"));
    }

    void gravacaoPorLinkQueFalha_data() {
        QTest::addColumn<int>("falha");
        QTest::newRow("historico recusado") << 1;
        QTest::newRow("sessao encerrada") << 2;
    }
    void gravacaoPorLinkQueFalha() {
        QFETCH(int, falha);
        m_checkout.defineLink("L-1", {"ORD-78"});
        m_checkout.definePedido("ORD-78", FakeCheckout::Pedido());
        f.m_tdb.exec(QStringLiteral("UPDATE brexa_ven.pedido SET situacao = 'E', cartao_situacao = 'P' WHERE sequencial_pedido = 9601;"
                                    "INSERT INTO brexa_ven.falha_historico_cartao (ativa) VALUES (%1)")
                         .arg(falha));
        QString json;
        const QString r = TCieloCheckout().ConsultarPagamentoIDLink("9601", json);
        f.m_tdb.exec("DELETE FROM brexa_ven.falha_historico_cartao");
        QVERIFY2(r != QLatin1String("OK") && !r.isEmpty(), qPrintable(r));
        QCOMPARE(valor("SELECT concat_ws('|', situacao, cartao_situacao, order_number_link) FROM brexa_ven.pedido "
                       "WHERE sequencial_pedido = 9601"),
                 QStringLiteral("E|P|ORD-9"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_ven.historico_transacao_cartao"), QStringLiteral("1"));
    }

    void excluiLinkDePagamento() {
        m_checkout.adicionaRegra(regraExterno("DELETE", "/api/public/v1/products/L-1", 204, ""));
        QString json;
        const QString r = TCieloCheckout().ExcluirLinkPagamento("9601", json);
        const auto reqs = semToken();
        QCOMPARE(reqs.size(), 1);
        QCOMPARE(reqs.first().metodo, QByteArray("DELETE"));
        QCOMPARE(reqs.first().corpo, QByteArray("{}"));
        QCOMPARE(reqs.first().cabecalho("Content-Type"), QByteArray("application/json"));
        QCOMPARE(r, QStringLiteral("OK"));
        QCOMPARE(valor("SELECT concat_ws('|', coalesce(id_link, '-'), coalesce(url_link, '-'), situacao, cartao_situacao) "
                       "FROM brexa_ven.pedido WHERE sequencial_pedido = 9601"),
                 QStringLiteral("-|-|A|C"));
        QCOMPARE(valor("SELECT concat_ws('|', operacao, status, coalesce(valor::text, '-'), "
                       "coalesce(vigencia_autorizacao::text, '-'), coalesce(link_preautorizacao, '-')) "
                       "FROM brexa_ven.historico_transacao_cartao WHERE operacao <> 'A'"),
                 QStringLiteral("C|5|-|-|-"));
        QCOMPARE(valor("SELECT identificador FROM brexa_mat.integracao_log"), QStringLiteral("EXCLUSÃO"));
    }
};

QTEST_MAIN(TstExternoIntegracoes)
#include "tst_externo_integracoes.moc"
