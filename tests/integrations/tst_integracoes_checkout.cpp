// The card checkout against the fake checkout over loopback and the stand-in database, in the
// clerks' time zone: the token's refresh, the consult by order number and the capture recorded,
// payment links created, consulted and deleted, the expired link, refusals before any request,
// bad answers, redirects and certificates, amounts to the cent and times across DST, and each
// recording as one unit when the server refuses it or the session is lost.
#include "CheckoutConexao.h"
#include "CieloCheckout.h"
#include "ConexaoIntegracao.h"
#include "FakeIntegracoes.h"

#include "boundfixture.h"
#include "db/query.h"

#include <QSslCertificate>
#include <QSslKey>
#include <QtTest>

using namespace brexa::integrations;
using brexa::fakes::FakeCheckout;
using brexa::fakes::FakeHubIntegracao;
using brexa::fakes::RegraFake;
using brexa::fakes::RespostaFake;

namespace {

// The fake checkout accepts these credentials, and the fixture stores the same pair. semSegredos
// checks that the password never shows in the log.
const QString kUsuario = QStringLiteral("cliente.cielo");
const QString kSenha = QStringLiteral("Cl13nt!S3cr3t");

// Rows every test starts from. The API row's URL is replaced in init. Each resource maps an
// operation name to a path. Species 5 is the card species, with a 10% pre-authorised surcharge
// tied to API 2; species 6 has no API. Order 8001 has a link and order number, 8002 uses species
// 6, and 8003 is a card order with no link. The one 'A' history row's event time serves as the
// marker that every cleanup keeps. The two titles of 8001 add up to 150.75, the amount sent.
const char* const kFixtureCheckout = R"SQL(
INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Modelo Ltda');
INSERT INTO brexa_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)
  VALUES (2, 'CheckoutCielo', 'http://127.0.0.1:1', 'cliente.cielo', 'Cl13nt!S3cr3t');
INSERT INTO brexa_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (10, 2, 'Token', 'api/public/v2/token'),
  (11, 2, 'CriarLinkPagamento', 'api/public/v1/products'),
  (12, 2, 'AtualizarLinkPagamento', 'api/public/v1/products'),
  (13, 2, 'ConsultarLinkPagamento', 'api/public/v1/products'),
  (14, 2, 'ExcluirLinkPagamento', 'api/public/v1/products'),
  (15, 2, 'ConsultarPagamentoIDLink', 'api/public/v1/products'),
  (16, 2, 'ConsultarPagamentoCheckoutOrderNumber', 'api/public/v2/orders'),
  (17, 2, 'CapturarTransacao', 'api/public/v2/orders'),
  (18, 2, 'CancelarTransacao', 'api/public/v2/orders');
INSERT INTO brexa_fin.especie_cobranca (id_especie_cobranca, descricao, tipo_documento, perc_acresc_pre_autorizado,
                                        tipo_integracao_api, id_integracao_api)
  VALUES (5, 'Cartão Checkout', 'CT', 10, 1, 2), (6, 'Boleto', 'BO', 0, 0, NULL);
INSERT INTO brexa_ven.produto (sequencial_produto, descricao_faturamento) VALUES (10, 'Picanha bovina resfriada');
INSERT INTO brexa_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, id_especie_cobranca, id_link,
                              url_link, order_number_link, situacao, cartao_situacao, data_entrega)
  VALUES (8001, 501, 1, 5, 'lnk-100', 'https://cielo.fake/lnk-100', 'ORD-1', 'A', 'A', DATE '2024-03-20'),
         (8002, 502, 1, 6, NULL, NULL, NULL, 'P', NULL, NULL),
         (8003, 503, 1, 5, NULL, NULL, NULL, 'P', NULL, NULL);
INSERT INTO brexa_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
                                   valor_total)
  VALUES (11, 8001, 10, 10, 10, 150.75), (12, 8003, 10, 2.5, 2.5, 100.00);
INSERT INTO brexa_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data,
                                                  data_evento, vigencia_autorizacao, valor, status)
  VALUES (nextval('brexa_ven.sq_historico_transacao_cartao'), 8001, 'A', TIMESTAMP '2024-03-01 09:00:00',
          TIMESTAMP '2024-03-01 09:00:00', TIMESTAMP '2024-03-16 09:00:00', 150.75, 1);
INSERT INTO brexa_fin.titulo_receber (sequencial_titulo_receber, sequencial_pedido, valor)
  VALUES (1, 8001, 100.75), (2, 8001, 50.00);
)SQL";

// Builds a fake rule answering the method and path with a JSON body and no cookie check.
RegraFake regra(const QByteArray& metodo, const QByteArray& caminho, int status, const QByteArray& corpo) {
    RegraFake r;
    r.metodo = metodo;
    r.caminho = caminho;
    r.exigeCookie = false;
    r.resposta.status = status;
    r.resposta.tipo = "application/json";
    r.resposta.corpo = corpo;
    return r;
}

// Builds the service's by-order-number answer. The price is spliced in raw, so a caller can pass a
// number, a quoted text or a decimal.
QByteArray consultaPedido(const QByteArray& preco, const QByteArray& criado, const QByteArray& finalizado,
                          const QByteArray& status = "Authorized") {
    return R"({"orderNumber":"ORD-1","cart":{"items":[{"unitPrice":)" + preco + R"(}]},"payment":{"status":")" +
           status + R"(","createdDate":")" + criado + R"(","finishedDate":")" + finalizado +
           R"(","brand":"Master","authorizationCode":"A1B2"}})";
}

} // namespace

// The fixture is bound once for the whole case. Each test resets order 8001 in init and deletes
// the rows it adds itself.
class TstIntegracoesCheckout : public QObject {
    Q_OBJECT
    BoundFixture f;
    // The checkout server the API row is pointed at. Its rules and recorded requests are cleared
    // before each test.
    FakeCheckout m_checkout;

    QString valor(const QString& sql) { return f.m_tdb.value(sql); }
    // Rewrites the URL of API row 2.
    void apontaApi(const QString& url) {
        f.m_tdb.exec(QStringLiteral("UPDATE brexa_mat.integracao_api SET url = '%1' WHERE id_integracao_api = 2").arg(url));
    }
    // Returns the order's history except the fixture's authorisation: fields joined by '|' with
    // nulls made empty, and rows joined by ';' in id order.
    QString historico(int pedido) {
        return valor(QStringLiteral("SELECT string_agg(concat_ws('|', operacao, "
                                    "coalesce(to_char(data_evento, 'YYYY-MM-DD HH24:MI:SS'), ''), "
                                    "coalesce(to_char(vigencia_autorizacao, 'YYYY-MM-DD HH24:MI:SS'), ''), "
                                    "coalesce(CAST(valor AS text), ''), coalesce(CAST(status AS text), ''), "
                                    "coalesce(bandeira, ''), coalesce(codigo_autorizacao, ''), "
                                    "coalesce(link_preautorizacao, '')), ';' ORDER BY id_historico_transacao_cartao) "
                                    "FROM brexa_ven.historico_transacao_cartao "
                                    "WHERE sequencial_pedido = %1 AND data_evento <> TIMESTAMP '2024-03-01 09:00:00'")
                         .arg(pedido));
    }
    // Returns "link|order number|situation|card situation", with '-' for a null link or number,
    // e.g. "lnk-100|ORD-1|A|A".
    QString pedido(int pedido) {
        return valor(QStringLiteral("SELECT concat_ws('|', coalesce(id_link, '-'), coalesce(order_number_link, '-'), "
                                    "situacao, cartao_situacao) FROM brexa_ven.pedido WHERE sequencial_pedido = %1")
                         .arg(pedido));
    }
    // Every text of the log and the API's token must hold no credential.
    void semSegredos(const QString& resultado) {
        // Every JSON sent, JSON received and message in the integration log, in one text.
        const QString log = valor("SELECT string_agg(concat_ws('|', json_envio, json_retorno, mensagem_retorno), ';') "
                                  "FROM brexa_mat.integracao_log");
        // The token check is skipped while the fake has issued no token.
        const QByteArray token = m_checkout.tokenAtual();
        for (const QString& texto : {log, resultado}) {
            QVERIFY(!texto.contains(kSenha));
            if (!token.isEmpty()) QVERIFY(!texto.contains(QString::fromLatin1(token)));
        }
    }

private slots:
    // TZ and PGTZ are set to the same zone before binding, so the client's and the server's local
    // times agree.
    void initTestCase() {
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        f.bindAfter(QString::fromUtf8(kFixtureCheckout));
        // Gives the class its connection string and company 1.
        f.m_db->setParams({"SERVER NAME=" + f.m_tdb.conninfo(), "DEFAULT COMPANY=1"});
        m_checkout.defineCredenciais(kUsuario, kSenha);
        // inicia returns the listening port, and 0 when the server did not start.
        QVERIFY(m_checkout.inicia() != 0);
        FakeCheckout::Pedido p;
        // 15075 hundredths is the 150.75 the titles add up to.
        p.unitPrice = "15075";
        m_checkout.definePedido("ORD-1", p);
    }
    void init() {
        // Every test starts from the fixture's order 8001 and its one authorisation.
        f.m_tdb.exec("DELETE FROM brexa_ven.historico_transacao_cartao WHERE data_evento <> TIMESTAMP '2024-03-01 09:00:00';"
                     "UPDATE brexa_ven.historico_transacao_cartao SET vigencia_autorizacao = TIMESTAMP '2024-03-16 09:00:00';"
                     "UPDATE brexa_ven.pedido SET id_link = 'lnk-100', url_link = 'https://cielo.fake/lnk-100', "
                     "order_number_link = 'ORD-1', situacao = 'A', cartao_situacao = 'A' WHERE sequencial_pedido = 8001;"
                     "UPDATE brexa_fin.titulo_receber SET valor = 100.75 WHERE sequencial_titulo_receber = 1;"
                     "DELETE FROM brexa_ven.falha_historico_cartao; DELETE FROM pkg_pedido.chamada");
        // The base address gets a trailing slash before the resource paths are appended to it.
        apontaApi(QString::fromLatin1(m_checkout.base()) + "/");
        // Requests are cleared so each test counts only its own.
        m_checkout.limpaRegras();
        m_checkout.limpaRequisicoes();
    }
    void cleanupTestCase() { f.release(); }

    // Every SQL text the class declares must prepare against the schema.
    void consultasPreparadas() {
        for (const QString& sql : TCieloCheckout::sqlDaClasse()) {
            brexa::db::Query q(*f.m_db);
            q.setSQL(sql);
            q.prepare();
        }
    }

    // The billing road: consult by the service's order number, then capture the same amount.
    void consultaECaptura() {
        QString retorno;
        TCieloCheckout checkout;
        QCOMPARE(checkout.ConsultarPagamentoCheckoutOrderNumber("8001", retorno), QString("OK"));
        QVERIFY(retorno.contains("\"unitPrice\":15075"));
        const auto& pedidos = m_checkout.requisicoes();
        // The first call fetches a token and then sends the consult: two requests.
        QCOMPARE(pedidos.size(), 2);
        QCOMPARE(pedidos[0].caminho, QByteArray("/api/public/v2/token"));
        // Basic authentication carries base64 of "user:password".
        QCOMPARE(pedidos[0].cabecalho("Authorization"), "Basic " + (kUsuario + ':' + kSenha).toUtf8().toBase64());
        QCOMPARE(pedidos[1].metodo, QByteArray("GET"));
        QCOMPARE(pedidos[1].caminho, QByteArray("/api/public/v2/orders/ORD-1"));
        QCOMPARE(pedidos[1].corpo, QByteArray("{}"));
        QCOMPARE(pedidos[1].cabecalho("Authorization"), "Bearer " + m_checkout.tokenAtual());
        // The 'F' row takes its event time, brand, code, amount and status 7 from the fake's
        // default order.
        QCOMPARE(historico(8001), QString("F|2024-03-10 10:00:00|2024-03-25 10:05:00|150.75|7|Visa|123456|"));
        // The fresh token is stored with a validity at least 19 minutes ahead.
        QCOMPARE(valor("SELECT token = '" + QString::fromLatin1(m_checkout.tokenAtual()) +
                       "' AND validade_token > localtimestamp + interval '19 minutes' FROM brexa_mat.integracao_api"),
                 QString("t"));

        QCOMPARE(checkout.CapturarTransacao("8001", retorno), QString("OK"));
        // The capture reuses the stored token, so the fake has still issued only one.
        QCOMPARE(m_checkout.tokensEmitidos(), 1);
        QCOMPARE(pedidos.last().metodo, QByteArray("PUT"));
        QCOMPARE(pedidos.last().caminho, QByteArray("/api/public/v2/orders/ORD-1/capture"));
        // The titles equal the sent amount (100.75 + 50.00 = 150.75), so the capture carries no
        // amount query.
        QCOMPARE(pedidos.last().consulta, QByteArray());
        // The 'V' row's event time is not fixed, so it is cut out of the row's own text and only
        // the remaining fields are compared.
        QVERIFY(historico(8001).endsWith(";V|" + historico(8001).section(";V|", 1).section('|', 0, 0) +
                                        "||150.75|2|||"));
        QCOMPARE(pedido(8001), QString("lnk-100|ORD-1|A|A"));
        QCOMPARE(valor("SELECT string_agg(identificador || '/' || chave || '/' || situacao, ';' ORDER BY "
                       "id_integracao_log) FROM brexa_mat.integracao_log"),
                 QString("CONSULTA/8001/Integração Concluida;ALTERAÇÃO/8001/Integração Concluida"));
        semSegredos(retorno);
        // Deletes the rows this test added.
        f.m_tdb.exec("DELETE FROM brexa_ven.historico_transacao_cartao WHERE data_evento <> TIMESTAMP '2024-03-01 09:00:00'");
    }

    // Titles below the sent amount: the capture names the amount in hundredths.
    void capturaParcial() {
        // The titles now add up to 50.25 + 50.00 = 100.25, below the 150.75 sent.
        f.m_tdb.exec("UPDATE brexa_fin.titulo_receber SET valor = 50.25 WHERE sequencial_titulo_receber = 1");
        QString retorno;
        QCOMPARE(TCieloCheckout().CapturarTransacao("8001", retorno), QString("OK"));
        QCOMPARE(m_checkout.requisicoes().last().caminho, QByteArray("/api/public/v2/orders/ORD-1/capture"));
        // 100.25 is sent as 10025 hundredths.
        QCOMPARE(m_checkout.requisicoes().last().consulta, QByteArray("amount=10025"));
        QVERIFY(historico(8001).contains("|100.25|2|"));
        f.m_tdb.exec("UPDATE brexa_fin.titulo_receber SET valor = 100.75 WHERE sequencial_titulo_receber = 1;"
                     "DELETE FROM brexa_ven.historico_transacao_cartao WHERE data_evento <> TIMESTAMP '2024-03-01 09:00:00'");
    }

    // The capture's and the cancel's reply states: the failure texts, and what is recorded.
    void estadosDaCaptura_data() {
        QTest::addColumn<QByteArray>("acao");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("gravado");
        const QString erro = QStringLiteral("Erro ao capturar a transação: ");
        QTest::newRow("capture 1") << QByteArray("capture") << QByteArray("1") << erro + "Transação em processamento" << "";
        QTest::newRow("capture 6") << QByteArray("capture") << QByteArray("6") << erro + "Transação em processamento" << "";
        QTest::newRow("capture 3") << QByteArray("capture") << QByteArray("3") << erro + "Transação não autorizada" << "";
        QTest::newRow("capture 4") << QByteArray("capture") << QByteArray("4") << erro + "Transação expirada" << "";
        QTest::newRow("capture 5") << QByteArray("capture") << QByteArray("5") << erro + "Transação cancelada pelo logista" << "";
        QTest::newRow("capture 8") << QByteArray("capture") << QByteArray("8") << erro + "Transação cancelada pelo cliente" << "";
        QTest::newRow("capture 2") << QByteArray("capture") << QByteArray("2") << "OK" << "V|150.75|2|A";
        QTest::newRow("capture 7 as text") << QByteArray("capture") << QByteArray("\"7\"") << "OK" << "V|150.75|7|A";
        QTest::newRow("capture 9 records nothing") << QByteArray("capture") << QByteArray("9") << "OK" << "";
        QTest::newRow("void 5") << QByteArray("void") << QByteArray("5") << "OK" << "C|150.75|5|C";
        QTest::newRow("void 3") << QByteArray("void") << QByteArray("3") << "OK" << "C|150.75|3|C";
        QTest::newRow("void without status") << QByteArray("void") << QByteArray("null") << "CancelarTransacao: a resposta do serviço não traz um \"status\" numérico." << "";
    }
    void estadosDaCaptura() {
        QFETCH(QByteArray, acao);
        QFETCH(QByteArray, status);
        QFETCH(QString, resultado);
        QFETCH(QString, gravado);
        // One rule answers the chosen action with {"status": X}, X taken as given.
        m_checkout.adicionaRegra(regra("PUT", "/api/public/v2/orders/ORD-1/" + acao, 200, R"({"status":)" + status + "}"));
        QString retorno;
        TCieloCheckout c;
        const QString obtido = acao == "void" ? c.CancelarTransacao("8001", retorno) : c.CapturarTransacao("8001", retorno);
        QCOMPARE(obtido, resultado);
        // The join shows each new history row next to the order's card situation.
        QCOMPARE(valor("SELECT coalesce(string_agg(concat_ws('|', h.operacao, h.valor, h.status, p.cartao_situacao), ';'), '') "
                       "FROM brexa_ven.historico_transacao_cartao h JOIN brexa_ven.pedido p USING (sequencial_pedido) "
                       "WHERE h.sequencial_pedido = 8001 AND h.operacao <> 'A'"),
                 gravado);
        // When nothing is recorded, the order's link and situations must not change either.
        if (gravado.isEmpty()) QCOMPARE(pedido(8001), QString("lnk-100|ORD-1|A|A"));
    }

    // Refusals before any request.
    void recusasAntesDoEnvio_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("pedido");
        QTest::addColumn<int>("operacao");
        QTest::addColumn<QString>("resultado");
        using O = TCieloCheckout::Operacao;
        QTest::newRow("cancel in state C") << "UPDATE brexa_ven.pedido SET cartao_situacao = 'C' WHERE sequencial_pedido = 8001"
                                           << "8001" << int(O::CancelarTransacao)
                                           << "A Transação já está cancelado no sistema Cielo, Verifique.";
        QTest::newRow("titles above the sent amount") << "UPDATE brexa_fin.titulo_receber SET valor = 100.76 WHERE sequencial_titulo_receber = 1"
                                                      << "8001" << int(O::CapturarTransacao)
                                                      << "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.";
        QTest::newRow("no link") << "" << "8003" << int(O::ConsultarPagamentoIDLink)
                                 << "ID Link Checkout Cielo não localizado, Verifique.";
        QTest::newRow("no order") << "" << "9999" << int(O::ConsultarLinkPagamento) << "Pedido não foi encontrado, Verifique.";
        QTest::newRow("not a number") << "" << "80O1" << int(O::ConsultarLinkPagamento) << "Pedido não foi encontrado, Verifique.";
        QTest::newRow("species not card") << "" << "8002" << int(O::CapturarTransacao)
                                          << "Espécie de Cobrança não configurada para Checkout Cielo, Verifique.";
        QTest::newRow("delete without its resource") << "DELETE FROM brexa_mat.integracao_recurso WHERE nome_recurso = 'ExcluirLinkPagamento'"
                                                     << "8001" << int(O::ExcluirLinkPagamento)
                                                     << "Recurso ExcluirLinkPagamento não habilitado na API do Checkout: o link de pagamento não foi excluído.";
        QTest::newRow("capture without its resource") << "DELETE FROM brexa_mat.integracao_recurso WHERE nome_recurso = 'CapturarTransacao'"
                                                      << "8001" << int(O::CapturarTransacao)
                                                      << "Retorno da API vazio. Por favor verifique.";
    }
    void recusasAntesDoEnvio() {
        QFETCH(QString, sql);
        QFETCH(QString, pedido);
        QFETCH(int, operacao);
        QFETCH(QString, resultado);
        // The snapshot is taken before the setup SQL runs.
        const QString antes = this->pedido(8001) + historico(8001);
        if (!sql.isEmpty()) f.m_tdb.exec(sql);
        QString retorno;
        TCieloCheckout c;
        QString obtido;
        // The default branch covers the two ConsultarLinkPagamento rows.
        switch (TCieloCheckout::Operacao(operacao)) {
        case TCieloCheckout::Operacao::CancelarTransacao: obtido = c.CancelarTransacao(pedido, retorno); break;
        case TCieloCheckout::Operacao::CapturarTransacao: obtido = c.CapturarTransacao(pedido, retorno); break;
        case TCieloCheckout::Operacao::ConsultarPagamentoIDLink: obtido = c.ConsultarPagamentoIDLink(pedido, retorno); break;
        case TCieloCheckout::Operacao::ExcluirLinkPagamento: obtido = c.ExcluirLinkPagamento(pedido, retorno); break;
        default: obtido = c.ConsultarLinkPagamento(pedido, retorno); break;
        }
        // Undo the fixture's change (the test database's own statements commit by themselves).
        f.m_tdb.exec("UPDATE brexa_ven.pedido SET cartao_situacao = 'A' WHERE sequencial_pedido = 8001;"
                     "UPDATE brexa_fin.titulo_receber SET valor = 100.75 WHERE sequencial_titulo_receber = 1;"
                     "INSERT INTO brexa_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) "
                     "SELECT 14, 2, 'ExcluirLinkPagamento', 'api/public/v1/products' WHERE NOT EXISTS (SELECT 1 FROM "
                     "brexa_mat.integracao_recurso WHERE id_integracao_recurso = 14);"
                     "INSERT INTO brexa_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) "
                     "SELECT 17, 2, 'CapturarTransacao', 'api/public/v2/orders' WHERE NOT EXISTS (SELECT 1 FROM "
                     "brexa_mat.integracao_recurso WHERE id_integracao_recurso = 17)");
        QCOMPARE(obtido, resultado);
        // No path under "/api/public/v" was requested. That includes the token path, which shares
        // the prefix.
        for (const auto& r : m_checkout.requisicoes()) QVERIFY2(!r.caminho.startsWith("/api/public/v"), r.caminho);
        QCOMPARE(this->pedido(8001) + historico(8001), antes);
    }

    // The link's road: create (the message as the service gets it), consult (a read), delete.
    void linkDePagamento() {
        QString retorno;
        TCieloCheckout c;
        // Order 8003 has a 100.00 line and a species with a 10% surcharge, so the price sent is
        // 110.00 = "11000". The weight is 2.5 kg = "2500".
        QCOMPARE(c.CriarLinkPagamento("8003", retorno), QString("OK"));
        const auto& r = m_checkout.requisicoes().last();
        QCOMPARE(r.metodo, QByteArray("POST"));
        QCOMPARE(r.caminho, QByteArray("/api/public/v1/products"));
        QCOMPARE(r.corpo, QByteArray(R"J({"Type":"Asset","name":"Pedido (503)","description":"Picanha bovina resfr - )J"
                                     R"J(2.500(KG) - 100.00|","showDescription":"true","price":"11000","weight":"2500",)J"
                                     R"J("shipping":{"type":"Free"},"SoftDescriptor":"Pedido503"})J"));
        const QString link = valor("SELECT id_link FROM brexa_ven.pedido WHERE sequencial_pedido = 8003");
        QVERIFY(link.startsWith("lnk-"));
        // After creation the order holds the new link but no order number, with situation E and
        // card situation P.
        QCOMPARE(pedido(8003), link + "|-|E|P");
        // The operation and the event time are skipped. The row records validity, 110.00, status 1
        // and the link's URL.
        QCOMPARE(historico(8003).section('|', 2), QString("2024-03-25 10:00:00|110.00|1|||https://cielo.fake/") + link);
        QCOMPARE(valor("SELECT string_agg(rotina, ',' ORDER BY id_chamada) FROM pkg_pedido.chamada WHERE sequencial_pedido = 8003"),
                 QString("ATUALIZA_PERC_PRE_AUTORIZACAO,INSERIR_NOTIFICACAO_LINK_PGTO"));

        // A consult reads the link and changes nothing.
        f.m_tdb.exec("UPDATE brexa_ven.pedido SET situacao = 'A', cartao_situacao = 'A' WHERE sequencial_pedido = 8003");
        const QString antes = historico(8003);
        QCOMPARE(c.ConsultarLinkPagamento("8003", retorno), QString("OK"));
        QCOMPARE(m_checkout.requisicoes().last().metodo, QByteArray("GET"));
        QVERIFY(retorno.contains(link));
        QCOMPARE(pedido(8003), link + "|-|A|A");
        QCOMPARE(historico(8003), antes);

        // The delete removes the link from the fake and from the order, and the card situation
        // becomes C.
        QCOMPARE(c.ExcluirLinkPagamento("8003", retorno), QString("OK"));
        QCOMPARE(m_checkout.requisicoes().last().metodo, QByteArray("DELETE"));
        QVERIFY(!m_checkout.linkExiste(link));
        QCOMPARE(pedido(8003), QString("-|-|A|C"));
        // The 'C' row's own event time is cut out and reused, so only its empty amount, status 5
        // and empty fields are compared.
        QVERIFY(historico(8003).endsWith(";C|" + historico(8003).section(";C|", 1).section('|', 0, 0) + "|||5|||"));
        semSegredos(retorno);
    }

    // A link's payments, answered 404 with no body for a pre-authorisation no longer valid: expired.
    void linkExpirado() {
        // The fake has no link "lnk-sumiu", so it answers 404. The authorisation's stored validity
        // lies in the past.
        f.m_tdb.exec("UPDATE brexa_ven.pedido SET id_link = 'lnk-sumiu' WHERE sequencial_pedido = 8001");
        QString retorno;
        QCOMPARE(TCieloCheckout().ConsultarPagamentoIDLink("8001", retorno), QString("OK"));
        QVERIFY(retorno.contains("\"status\":\"EXPIRED\""));
        QCOMPARE(m_checkout.requisicoes().last().caminho, QByteArray("/api/public/v1/products/lnk-sumiu/payments"));
        // Expiry cancels the order and its card situation.
        QCOMPARE(pedido(8001), QString("lnk-sumiu|ORD-1|C|C"));
        // An expiry is recorded with 0.00 and status 4.
        QVERIFY(historico(8001).contains("|0.00|4|"));
        QCOMPARE(valor("SELECT situacao || '|' || coalesce(json_retorno, '<null>') FROM brexa_mat.integracao_log "
                       "ORDER BY id_integracao_log DESC LIMIT 1"),
                 QString("Integração Pendente (Cliente)|<null>"));

        // Still valid: the same 404 is a failure and nothing is recorded.
        f.m_tdb.exec("UPDATE brexa_ven.historico_transacao_cartao SET vigencia_autorizacao = localtimestamp + interval '2 days' "
                     "WHERE operacao = 'A' AND sequencial_pedido = 8001");
        const QString antes = historico(8001);
        QCOMPARE(TCieloCheckout().ConsultarPagamentoIDLink("8001", retorno),
                 QString(R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "})"));
        QCOMPARE(historico(8001), antes);
        // Puts back the link, the situations and the validity, and drops the added rows.
        f.m_tdb.exec("UPDATE brexa_ven.pedido SET id_link = 'lnk-100', situacao = 'A', cartao_situacao = 'A' "
                     "WHERE sequencial_pedido = 8001;"
                     "UPDATE brexa_ven.historico_transacao_cartao SET vigencia_autorizacao = TIMESTAMP '2024-03-16 09:00:00' "
                     "WHERE operacao = 'A' AND sequencial_pedido = 8001;"
                     "DELETE FROM brexa_ven.historico_transacao_cartao WHERE data_evento <> TIMESTAMP '2024-03-01 09:00:00'");
    }

    // Amounts in hundredths to the cent, and event times in the clerks' zone.
    void valoresEMomentos_data() {
        QTest::addColumn<QByteArray>("preco");
        QTest::addColumn<QByteArray>("criado");
        QTest::addColumn<QByteArray>("finalizado");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("1 hundredth") << QByteArray("1") << QByteArray("2024-03-10T10:00:00-03:00")
                                     << QByteArray("2024-03-10T10:00:00-03:00")
                                     << "F|2024-03-10 10:00:00|2024-03-25 10:00:00|0.01|7|Master|A1B2|";
        QTest::newRow("99 hundredths as text") << QByteArray("\"99\"") << QByteArray("2024-03-10T13:00:00Z")
                                               << QByteArray("2024-03-10T13:00:00Z")
                                               << "F|2024-03-10 10:00:00|2024-03-25 10:00:00|0.99|7|Master|A1B2|";
        QTest::newRow("13 digits") << QByteArray("9999999999999") << QByteArray("2024-03-10T10:00:00-03:00")
                                   << QByteArray("2024-03-10T10:00:00-03:00")
                                   << "F|2024-03-10 10:00:00|2024-03-25 10:00:00|99999999999.99|7|Master|A1B2|";
        QTest::newRow("skipped hour, same instant, DST in the validity")
            << QByteArray("100") << QByteArray("2018-11-04T00:30:00-03:00") << QByteArray("2018-10-30T12:00:00-03:00")
            << "F|2018-11-04 01:30:00|2018-11-14 13:00:00|1.00|7|Master|A1B2|";
    }
    void valoresEMomentos() {
        QFETCH(QByteArray, preco);
        QFETCH(QByteArray, criado);
        QFETCH(QByteArray, finalizado);
        QFETCH(QString, gravado);
        // This rule replaces the fake's default answer to the order consult.
        m_checkout.adicionaRegra(regra("GET", "/api/public/v2/orders/ORD-1", 200, consultaPedido(preco, criado, finalizado)));
        QString retorno;
        QCOMPARE(TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber("8001", retorno), QString("OK"));
        QCOMPARE(historico(8001), gravado);
        // Deletes the row this test added.
        f.m_tdb.exec("DELETE FROM brexa_ven.historico_transacao_cartao WHERE data_evento <> TIMESTAMP '2024-03-01 09:00:00'");
    }

    // Bad answers: a result naming the operation and the fault; only the log row is written.
    void respostasRuins_data() {
        QTest::addColumn<QByteArray>("caminho");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QString>("pedido");
        QTest::addColumn<int>("operacao");
        QTest::addColumn<QString>("resultado");
        using O = TCieloCheckout::Operacao;
        const QByteArray porNumero = "/api/public/v2/orders/ORD-1";
        const QString c = "ConsultarPagamentoCheckoutOrderNumber: ";
        QTest::newRow("not json") << porNumero << QByteArray("<html>ok</html>") << "8001" << int(O::ConsultarPagamentoCheckoutOrderNumber)
                                  << c + "a resposta do serviço não é um JSON válido: valor JSON esperado (linha 1, coluna 1)";
        QTest::newRow("bad utf-8") << porNumero << QByteArray("{\"a\":\"\xc3\x28\"}") << "8001"
                                   << int(O::ConsultarPagamentoCheckoutOrderNumber)
                                   << R"({"errorCode":"404","status":"Erro","message":"Erro ao executar a resposta do serviço não é UTF-8 válido"})";
        QTest::newRow("wrong type") << porNumero << QByteArray(R"({"payment":{"status":["Paid"]}})") << "8001"
                                    << int(O::ConsultarPagamentoCheckoutOrderNumber)
                                    << c + "o campo \"status\" da resposta tem um tipo inesperado.";
        QTest::newRow("half a cent") << porNumero << consultaPedido("1.5", "2024-03-10T10:00:00Z", "2024-03-10T10:00:00Z")
                                     << "8001" << int(O::ConsultarPagamentoCheckoutOrderNumber)
                                     << c + "o valor \"unitPrice\" da resposta é inválido: \"1.5\" não é um número inteiro de centavos";
        QTest::newRow("too big") << porNumero << consultaPedido("1000000000000000", "2024-03-10T10:00:00Z", "2024-03-10T10:00:00Z")
                                 << "8001" << int(O::ConsultarPagamentoCheckoutOrderNumber)
                                 << c + "o valor \"unitPrice\" da resposta é inválido: \"1000000000000000\" excede o maior valor aceito";
        QTest::newRow("unreadable date") << porNumero << consultaPedido("100", "10/03/2024", "2024-03-10T10:00:00Z")
                                         << "8001" << int(O::ConsultarPagamentoCheckoutOrderNumber)
                                         << c + "a data \"createdDate\" da resposta não pôde ser lida: 10/03/2024";
        QTest::newRow("empty orders") << QByteArray("/api/public/v1/products/lnk-100/payments") << QByteArray(R"({"orders":[]})")
                                      << "8001" << int(O::ConsultarPagamentoIDLink)
                                      << "ConsultarPagamentoIDLink: a resposta do serviço não traz pedidos (\"orders\").";
        QTest::newRow("id too long") << QByteArray("/api/public/v1/products")
                                     << QByteArray(R"({"id":")" + QByteArray("x").repeated(101) + R"(","price":100})") << "8003"
                                     << int(O::CriarLinkPagamento)
                                     << "CriarLinkPagamento: o campo \"id\" da resposta excede 100 caracteres.";
        QTest::newRow("oversized") << porNumero << QByteArray(" ").repeated(9 * 1024 * 1024) << "8001"
                                   << int(O::ConsultarPagamentoCheckoutOrderNumber)
                                   << "{\"errorCode\":\"404\",\"status\":\"Erro\",\"message\":\"Erro ao executar A resposta do serviço excede 8 MB e foi recusada";
    }
    void respostasRuins() {
        QFETCH(QByteArray, caminho);
        QFETCH(QByteArray, corpo);
        QFETCH(QString, pedido);
        QFETCH(int, operacao);
        QFETCH(QString, resultado);
        // The rule is given an empty method and only a path.
        m_checkout.adicionaRegra(regra("", caminho, 200, corpo));
        const QString antes = this->pedido(pedido.toInt()) + historico(pedido.toInt());
        const QString logAntes = valor("SELECT count(*) FROM brexa_mat.integracao_log");
        QString retorno;
        TCieloCheckout c;
        const QString obtido = TCieloCheckout::Operacao(operacao) == TCieloCheckout::Operacao::ConsultarPagamentoIDLink
                                   ? c.ConsultarPagamentoIDLink(pedido, retorno)
                               : TCieloCheckout::Operacao(operacao) == TCieloCheckout::Operacao::CriarLinkPagamento
                                   ? c.CriarLinkPagamento(pedido, retorno)
                                   : c.ConsultarPagamentoCheckoutOrderNumber(pedido, retorno);
        // Only the prefix is compared.
        QVERIFY2(obtido.startsWith(resultado), qPrintable(obtido));
        QCOMPARE(this->pedido(pedido.toInt()) + historico(pedido.toInt()), antes);
        // Exactly one log row is added for the failed call.
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.integracao_log").toInt(), logAntes.toInt() + 1);
        // Clears any pkg_pedido calls the creation rows may have logged.
        f.m_tdb.exec("DELETE FROM pkg_pedido.chamada");
    }

    // A refused history insert, and a session lost in the middle of a recording: the order and
    // its history stay as they were, and the result says why.
    void gravacaoEmUmaUnidade_data() {
        QTest::addColumn<int>("falha");
        QTest::addColumn<int>("operacao");
        QTest::addColumn<QString>("resultado");
        using O = TCieloCheckout::Operacao;
        QTest::newRow("refused, by order number") << 1 << int(O::ConsultarPagamentoCheckoutOrderNumber)
                                                  << "ORA-20001: Histórico de transação de cartão recusado";
        QTest::newRow("refused, capture") << 1 << int(O::CapturarTransacao) << "ORA-20001: Histórico de transação de cartão recusado";
        QTest::newRow("refused, by link") << 1 << int(O::ConsultarPagamentoIDLink) << "ORA-20001: Histórico de transação de cartão recusado";
        QTest::newRow("session lost, by link") << 2 << int(O::ConsultarPagamentoIDLink) << "terminating connection";
        QTest::newRow("session lost, capture") << 2 << int(O::CapturarTransacao) << "terminating connection";
    }
    void gravacaoEmUmaUnidade() {
        QFETCH(int, falha);
        QFETCH(int, operacao);
        QFETCH(QString, resultado);
        // The link is made to list ORD-1 and the order is set to Paid, so each operation reaches a
        // recording.
        m_checkout.defineLink("lnk-100", {"ORD-1"});
        FakeCheckout::Pedido p = m_checkout.pedido("ORD-1");
        p.status = "Paid";
        m_checkout.definePedido("ORD-1", p);
        f.m_tdb.exec(QStringLiteral("INSERT INTO brexa_ven.falha_historico_cartao VALUES (%1)").arg(falha));
        const QString antes = pedido(8001) + historico(8001);
        QString retorno;
        TCieloCheckout c;
        const auto op = TCieloCheckout::Operacao(operacao);
        const QString obtido = op == TCieloCheckout::Operacao::ConsultarPagamentoIDLink ? c.ConsultarPagamentoIDLink("8001", retorno)
                               : op == TCieloCheckout::Operacao::CapturarTransacao ? c.CapturarTransacao("8001", retorno)
                                                                                   : c.ConsultarPagamentoCheckoutOrderNumber("8001", retorno);
        // The fault row is cleared before the assertions, so a failure does not carry it into
        // later tests.
        f.m_tdb.exec("DELETE FROM brexa_ven.falha_historico_cartao");
        QVERIFY2(obtido.startsWith(resultado), qPrintable(obtido));
        QCOMPARE(pedido(8001) + historico(8001), antes);
        // No session is left idle in transaction once the failed recording is over.
        QCOMPARE(valor("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND state = 'idle in transaction'"),
                 QString("0"));
        // Restores the fake order's status for later tests.
        p.status = "Authorized";
        p.statusNumero = 7;
        m_checkout.definePedido("ORD-1", p);
    }

    // A login that may only read gets the server's refusal; no row changes.
    void loginSomenteLeitura() {
        QString retorno;
        // A token fetched by a login that may write, so the read-only one reaches the recording.
        QCOMPARE(TCieloCheckout().ConsultarLinkPagamento("8001", retorno), QString("OK"));
        const QString antes = pedido(8001) + historico(8001);
        const QStringList params = f.m_db->params();
        // Swaps in the reader login for one call, then restores the writing one.
        f.m_db->setParams({"SERVER NAME=" + f.m_tdb.conninfo("leitor"), "DEFAULT COMPANY=1"});
        const QString obtido = TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber("8001", retorno);
        f.m_db->setParams(params);
        QVERIFY2(obtido.contains("read-only transaction"), qPrintable(obtido));
        QCOMPARE(pedido(8001) + historico(8001), antes);
    }

    // A refused token refresh stops the operation; nothing goes out with the old token.
    void tokenRecusado() {
        // The token has expired and the stored password is wrong, so the refresh is refused.
        f.m_tdb.exec("UPDATE brexa_mat.integracao_api SET validade_token = localtimestamp - interval '1 second', "
                     "senha = 'errada'");
        QString retorno;
        const QString obtido = TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber("8001", retorno);
        f.m_tdb.exec("UPDATE brexa_mat.integracao_api SET senha = 'Cl13nt!S3cr3t'");
        QVERIFY2(obtido.startsWith("Falha ao gerar o Token de Autenticação. {\"errorCode\":\"404\""), qPrintable(obtido));
        // Only the token request reached the fake. The consult was never sent.
        QCOMPARE(m_checkout.requisicoes().size(), 1);
        QCOMPARE(m_checkout.requisicoes().first().caminho, QByteArray("/api/public/v2/token"));
        QVERIFY(!obtido.contains("errada"));
        // The resource "Token" missing: the Part's own message.
        f.m_tdb.exec("UPDATE brexa_mat.integracao_recurso SET id_integracao_api = NULL WHERE nome_recurso = 'Token'");
        QCOMPARE(TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber("8001", retorno),
                 QString("Falha ao gerar o Token de Autenticação."));
        f.m_tdb.exec("UPDATE brexa_mat.integracao_recurso SET id_integracao_api = 2 WHERE nome_recurso = 'Token'");
    }

    // Redirects: the credentials follow only to the same origin.
    void redirecionamentos() {
        // A second server on another port, that is another origin.
        FakeHubIntegracao outro;
        QVERIFY(outro.inicia() != 0);
        outro.adicionaRegra(regra("GET", "/outro", 200, consultaPedido("100", "2024-03-10T10:00:00Z", "2024-03-10T10:00:00Z", "Pending")));
        // A 302 to the other origin is followed, but without the Authorization header.
        RegraFake salto = regra("GET", "/api/public/v2/orders/ORD-1", 302, {});
        salto.resposta.cabecalhos << qMakePair(QByteArray("Location"), outro.base() + "/outro");
        m_checkout.adicionaRegra(salto);
        QString retorno;
        QCOMPARE(TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber("8001", retorno), QString("OK"));
        QCOMPARE(outro.requisicoes().size(), 1);
        QVERIFY(outro.requisicoes().first().cabecalho("Authorization").isEmpty());

        m_checkout.limpaRegras();
        // A 307 on the same origin is followed, and the bearer token goes with it.
        RegraFake mesmo = regra("GET", "/api/public/v2/orders/ORD-1", 307, {});
        mesmo.resposta.cabecalhos << qMakePair(QByteArray("Location"), QByteArray("/api/public/v2/orders/ORD-2"));
        m_checkout.adicionaRegra(mesmo);
        m_checkout.adicionaRegra(regra("GET", "/api/public/v2/orders/ORD-2", 200,
                                       consultaPedido("100", "2024-03-10T10:00:00Z", "2024-03-10T10:00:00Z", "Pending")));
        QCOMPARE(TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber("8001", retorno), QString("OK"));
        QCOMPARE(m_checkout.requisicoes().last().caminho, QByteArray("/api/public/v2/orders/ORD-2"));
        QCOMPARE(m_checkout.requisicoes().last().cabecalho("Authorization"), "Bearer " + m_checkout.tokenAtual());
    }

    // An https peer whose certificate the station does not trust is refused before anything is sent.
    void httpsNaoConfiavel() {
        FakeCheckout seguro;
        // The server uses the certificate and key from the test data, which the station does not
        // trust.
        QFile cert(QFINDTESTDATA("../edocs/fixtures/certificado.pem"));
        QFile chave(QFINDTESTDATA("../edocs/fixtures/chave.pem"));
        QVERIFY(cert.open(QIODevice::ReadOnly) && chave.open(QIODevice::ReadOnly));
        seguro.sslSetup(QSslCertificate(cert.readAll()), QSslKey(chave.readAll(), QSsl::Rsa));
        QVERIFY(seguro.inicia() != 0);
        apontaApi(QStringLiteral("https://127.0.0.1:%1").arg(seguro.porta()));
        // With no token validity stored, the first request is the token fetch, and the handshake
        // refuses it.
        f.m_tdb.exec("UPDATE brexa_mat.integracao_api SET validade_token = NULL");
        QString retorno;
        const QString obtido = TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber("8001", retorno);
        QVERIFY2(obtido.contains("O certificado do servidor não foi aceito"), qPrintable(obtido));
        // The failed handshake leaves no request recorded on the server.
        QVERIFY(seguro.requisicoes().isEmpty());
    }
};

QTEST_MAIN(TstIntegracoesCheckout)
#include "tst_integracoes_checkout.moc"
