// The hub's webhook against the fake hub over loopback and the stand-in database, in the clerks'
// time zone: the reclassification message of a loading manifest as the hub receives it, the
// replies and failures of the road with the log rows they leave, superseding of pending rows,
// the log kept through the caller's rollback, and no credential in any row or text.
#include "ConexaoIntegracao.h"
#include "DataModule_Library.h"
#include "FakeIntegracoes.h"
#include "Reclassificacao.h"

#include "boundfixture.h"
#include "db/query.h"

#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using namespace brexa::integrations;
using brexa::fakes::FakeHubIntegracao;
using brexa::fakes::RegraFake;
using brexa::fakes::RespostaFake;
using brexa::test::queryValue;

namespace {

// Password the test hub demands. Every case that reaches the hub checks that it never shows up in
// a log row or in returned text. The fixture stores it with a space on each side, yet the
// Authorization header is compared against this bare value, so the spaces are trimmed before
// sending.
const QString kSenhaHub = QStringLiteral("S3nh@Hub!9x");
// User name the hub demands. Like the password, it is stored padded with spaces in integracao_api
// and expected bare in the Basic header.
const QString kUsuarioHub = QStringLiteral("hub.integracao");

// Seed rows that set the expected numbers. Manifest 500 has lots 1 and 2 relabelled from 20 to 10,
// weighing 10.5 + 12.25 = 22.75, which gives "quantidade":2,"peso":22.750; lot 3 already has
// product 10 and is left out. In table 800, weighing 806 is tied to movement 807, whose type 2 is
// classified 'T', so only 802 (7.5) counts. In invoice 700, quantidade is 2 even though the
// received quantities add up to 3.
const char* const kFixture = R"SQL(
INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Modelo Ltda');
INSERT INTO brexa_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)
  VALUES (1, 'VexlantaWebhooks', 'http://127.0.0.1:1/', ' hub.integracao ', ' S3nh@Hub!9x ');
INSERT INTO brexa_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
  VALUES (1, 1, 'Reclassificacao', 'webhooks/reclassificacao');
INSERT INTO brexa_mat.material (codigo_material, nome, tipo_item_efd) VALUES (100, 'Carcaça', '04'), (200, 'Corte', NULL);
INSERT INTO brexa_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, codigo_material)
  VALUES (10, 'P10', 'Meia carcaça', 100), (20, 'P20', 'Dianteiro', 100), (30, 'P30', 'Corte sem EFD', 200);
INSERT INTO brexa_pcp.estoque (id_estoque, sequencial_produto) VALUES (1, 10), (2, 30);
-- Manifest 500: two lots relabelled from product 20 and one kept as 10.
INSERT INTO brexa_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_romaneio, data_emissao)
  VALUES (9001, 71, 1, 500, DATE '2024-03-10'), (9002, 72, 1, 501, DATE '2024-03-11'),
         (9003, 73, 1, 502, DATE '2024-03-12');
INSERT INTO brexa_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, id_estoque)
  VALUES (1, 9001, 10, 1), (2, 9002, 10, 1), (3, 9003, 30, 2);
INSERT INTO brexa_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
                                        codigo_almoxarifado, peso)
  VALUES (1, 1, 20, 3, 10.5), (2, 1, 20, 3, 12.25), (3, 1, 10, 3, 5),
         (4, 2, 10, 3, 7),
         (5, 3, 20, 3, 9);
-- Planning table 600: order of product 10, planned item 20 with two entry lots.
INSERT INTO brexa_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, operacao, data_criacao)
  VALUES (600, 1, 'C', DATE '2024-03-05'), (800, 1, 'P', DATE '2024-03-07');
INSERT INTO brexa_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto) VALUES (601, 600, 10), (801, 800, 10);
INSERT INTO brexa_pcp.item_planejado (id_item_planejado, id_tabela_pcp, sequencial_produto) VALUES (602, 600, 20);
INSERT INTO brexa_pcp.lote_entrada (id_lote_entrada, id_item_planejado, codigo_almoxarifado, peso)
  VALUES (603, 602, 2, 1.5), (604, 602, 2, 2.5);
-- Planning table 800: boning of product 10 (made of 30) weighed once, its outgoing movement of 30.
UPDATE brexa_ven.produto SET codigo_almoxarifado = 4 WHERE sequencial_produto = 10;
INSERT INTO brexa_pcp.composicao_produto (id_composicao_produto, sequencial_produto_pai, sequencial_produto, quantidade)
  VALUES (805, 10, 30, 2);
INSERT INTO brexa_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso) VALUES (802, 801, 7.5), (806, 801, 1);
INSERT INTO brexa_mat.tipo_movimento_estoque (codigo_tipo_movimento, classificacao) VALUES (1, 'R'), (2, 'T');
INSERT INTO brexa_mat.movimento_estoque (id_movimento_estoque, entrada_saida, codigo_tipo_movimento, sequencial_produto,
                                         quantidade, id_documento, id_origem)
  VALUES (803, 'S', 1, 30, 1, 800, 802), (807, 'S', 2, 30, 1, 800, 806);
-- Invoice 700: product 30 received, a part of 10, whose material 100 is an item of the invoice.
INSERT INTO brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_fornecedor,
                                    data_entrada)
  VALUES (700, 1, 4455, '1', NULL, DATE '2024-03-06');
UPDATE brexa_mat.nota_entrada SET codigo_fornecedor = 0 WHERE sequencial_nota_entrada = 700;
INSERT INTO brexa_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material) VALUES (701, 700, 100);
INSERT INTO brexa_ven.recepcao_produto (id_recepcao_produto, nota_entrada, serie, codigo_fornecedor, sequencial_produto,
                                        codigo_almoxarifado, quantidade, peso)
  VALUES (702, 4455, '1', 0, 30, 5, 0, 12.5), (703, 4455, '1', 0, 30, 5, 3, 2.5);
)SQL";

// The message the hub gets for manifest 500 undone, byte for byte.
const QByteArray kMensagemFat =
    R"({"documento":"Reclassificacao","operacao":"delete","id_integracao":500,)"
    R"("dados":{"codigo_empresa":1,"data":"2024-03-10","documento":"ROM500","itens":[)"
    R"({"codigo_produto_origem":20,"codigo_almoxarifado_origem":3,"id_endereco_origem":" ",)"
    R"("codigo_produto_destino":10,"codigo_almoxarifado_destino":3,"id_endereco_destino":" ",)"
    R"("quantidade":2,"peso":22.750}]}})";

// Builds a rule for a POST to /webhooks/reclassificacao that answers with a JSON body. This is the
// resource's stored_procedure after the base URL and its trailing slash. The delay is in
// milliseconds, and the mode chooses between answering, being slow or dropping the connection.
RegraFake regra(int status, const QByteArray& corpo, RespostaFake::Modo modo = RespostaFake::Modo::Responde,
                int atraso = 0) {
    RegraFake r;
    r.metodo = "POST";
    r.caminho = "/webhooks/reclassificacao";
    r.exigeCookie = false;
    r.resposta.status = status;
    r.resposta.tipo = "application/json";
    r.resposta.corpo = corpo;
    r.resposta.modo = modo;
    r.resposta.atrasoMs = atraso;
    return r;
}

} // namespace

// Slots share one bound database, one hub server and one temporary host folder. Before every slot,
// init empties the log, clears the resource's pointer and message, repoints the API at the hub,
// and drops the hub's rules and recorded requests.
class TstIntegracoesHub : public QObject {
    Q_OBJECT
    BoundFixture f;
    // Hub server on loopback. It records each request and answers according to the rules added in
    // each slot.
    FakeHubIntegracao m_hub;
    // Host folder that holds the installation's ini file. It must outlive every slot, because the
    // module reads its time limit from there.
    QTemporaryDir m_pastaHost;

    // First column of the first row, read as text through the test's own connection rather than
    // the module's.
    QString valor(const QString& sql) { return f.m_tdb.value(sql); }
    // Rewrites the address of API 1, which the module reads on its next call. Slots that break it
    // rely on init to point it back at the hub.
    void apontaHub(const QString& url) {
        f.m_tdb.exec(QStringLiteral("UPDATE brexa_mat.integracao_api SET url = '%1' WHERE id_integracao_api = 1").arg(url));
    }
    // Every column of every log row, one line per row.
    QString linhasLog() {
        // concat_ws skips NULL columns and string_agg keeps rows in id order. The result is one
        // text that can be searched for the password across every stored column.
        return valor("SELECT string_agg(concat_ws('|', id_integracao_log, identificador, chave, situacao, "
                     "resolve_integracao, id_resolve_integracao, json_envio, json_retorno, mensagem_retorno, "
                     "timestamp_log), E'\\n' ORDER BY id_integracao_log) FROM brexa_mat.integracao_log");
    }

private slots:
    // TZ and PGTZ are set before any connection exists. This makes the Qt side and the database
    // session agree on the zone used for dates and timestamps.
    void initTestCase() {
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        f.bindAfter(QString::fromUtf8(kFixture));
        // The module finds its database under this name. "DEFAULT COMPANY=1" matches the only
        // empresa row.
        f.m_db->setName(QStringLiteral("Data_Base"));
        f.m_db->setParams({"SERVER NAME=" + f.m_tdb.conninfo(), "DEFAULT COMPANY=1"});
        QVERIFY(m_pastaHost.isValid());
        // A TempoLimite of 2 in this ini gives the 2000 ms default checked in
        // tempoLimiteDaInstalacao. It also gives the "2 segundos" text when the hub waits 4000 ms.
        QFile ini(m_pastaHost.filePath("notasentrada.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Integracao]\nTempoLimite=2\n");
        ini.close();
        // Must come before any client is built, or the time limit would be read from elsewhere.
        brexa::core::TDataModule_Library::setHostFolderForTests(m_pastaHost.path());
        m_hub.defineCredenciais(kUsuarioHub, kSenhaHub);
        // A zero result means the hub did not start, and the whole run stops here.
        QVERIFY(m_hub.inicia() != 0);
    }
    // Each slot counts log rows from zero. The URL is restored because conexaoRecusada,
    // recursoNaoHabilitado and servicoSemRecurso overwrite it.
    void init() {
        f.m_tdb.exec("DELETE FROM brexa_mat.integracao_log; "
                     "UPDATE brexa_mat.integracao_recurso SET ponteiro_integracao = NULL, ultima_mensagem = NULL");
        // The trailing slash joins with "webhooks/reclassificacao" to form the path every rule
        // matches.
        apontaHub(QString::fromLatin1(m_hub.base()) + "/");
        m_hub.limpaRegras();
        m_hub.limpaRequisicoes();
    }
    // Releases the bound database once, after the last slot.
    void cleanupTestCase() { f.release(); }

    void tempoLimiteDaInstalacao() {
        // Traces the ini value: TempoLimite=2 is read as seconds and becomes 2000 ms.
        QCOMPARE(ClienteHttpJson::tempoLimitePadrao(), std::chrono::milliseconds(2000));
    }

    // Undoing manifest 500's billing posts its relabelled lots, logged as a deletion.
    void webhookDoRomaneio() {
        m_hub.adicionaRegra(regra(200, R"({"status":"OK","mensagem":"Reclassificação recebida"})"));
        QCOMPARE(TReclassificacao().Post_Reclassificacao("500", "D", "FAT", "N"), QString("OK"));
        QCOMPARE(m_hub.requisicoes().size(), 1);
        const auto& r = m_hub.requisicoes().first();
        QCOMPARE(r.metodo, QByteArray("POST"));
        QCOMPARE(r.caminho, QByteArray("/webhooks/reclassificacao"));
        // Compared byte for byte, so key order, the spacing in id_endereco and the three decimals
        // of peso are all part of the contract.
        QCOMPARE(r.corpo, kMensagemFat);
        QCOMPARE(r.cabecalho("Content-Type"), QByteArray("application/json"));
        QCOMPARE(r.cabecalho("Content-Encoding"), QByteArray("UTF-8"));
        QCOMPARE(r.cabecalho("Accept"), QByteArray("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"));
        QCOMPARE(r.cabecalho("User-Agent"), QByteArray("Mozilla/3.0 (compatible; Indy Library)"));
        // Built from the bare constants. The padded database values would give a different base64
        // string, so this check proves the trimming.
        QCOMPARE(r.cabecalho("Authorization"), "Basic " + (kUsuarioHub + ':' + kSenhaHub).toUtf8().toBase64());
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.integracao_log"), QString("1"));
        // resolve_integracao 0 marks a row that needs nothing more; pending rows in the other
        // slots carry 1.
        QCOMPARE(valor("SELECT identificador || '|' || chave || '|' || situacao || '|' || resolve_integracao "
                       "FROM brexa_mat.integracao_log"),
                 QString("EXCLUSÃO|500|Integração Concluida|0"));
        QCOMPARE(valor("SELECT json_envio FROM brexa_mat.integracao_log").toUtf8(), kMensagemFat);
        // The hub answered with the key "mensagem", yet the stored reply has "message". The row
        // keeps a rewritten form of the reply, not the raw bytes.
        QCOMPARE(valor("SELECT json_retorno FROM brexa_mat.integracao_log"),
                 QString(R"({"status":"OK","message":"Reclassificação recebida"})"));
        QCOMPARE(valor("SELECT ultima_mensagem FROM brexa_mat.integracao_recurso"), QString("Integração OK"));
        const QString ponteiro = valor("SELECT ponteiro_integracao FROM brexa_mat.integracao_recurso");
        // The pointer is stored as text in day/month/year order. Only its form is checked, since
        // its value depends on the clock.
        QVERIFY2(QDateTime::fromString(ponteiro, "dd/MM/yyyy HH:mm:ss").isValid(), qPrintable(ponteiro));
        QVERIFY(!linhasLog().contains(kSenhaHub));
    }

    // What the hub answers, or what the road does, and the rows the log keeps.
    void respostasDoHub_data() {
        // modo travels as int so QFETCH needs no metatype registered for the enum.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("situacoes");
        const QString fora = QStringLiteral("Atenção Json fora do padrão esperado pelo Vexlanta ERP! Campos esperados: "
                                            "status e message, por favor verifique!");
        using M = RespostaFake::Modo;
        // A 200 whose status is not OK still returns the hub's message. It leaves a concluded row
        // followed by a pending (client) row.
        QTest::newRow("refused message: two rows") << 200 << QByteArray(R"({"status":"ERRO","message":"Produto 20 bloqueado"})")
                                                   << int(M::Responde) << "Produto 20 bloqueado"
                                                   << "Integração Concluida;Integração Pendente (Cliente)";
        // Any 2xx without both expected keys yields the fixed warning text `fora`.
        QTest::newRow("2xx without status") << 200 << QByteArray(R"({"ok":true})") << int(M::Responde) << fora
                                            << "Integração Pendente (Cliente)";
        // Both words appear inside a value, but neither is a key, so the body still counts as
        // outside the pattern.
        QTest::newRow("keys only in a value") << 200 << QByteArray(R"({"erro":"status message"})") << int(M::Responde)
                                              << fora << "Integração Pendente (Cliente)";
        // An unlisted status has the raw body wrapped in a built JSON carrying errorCode "404",
        // and the row is marked unknown error.
        QTest::newRow("418") << 418 << QByteArray("teapot") << int(M::Responde)
                             << R"({"errorCode":"404","status":"Erro","message":"teapot"})" << "ERRO DESCONHECIDO";
        // A 5xx whose body already fits the pattern is returned unchanged and marked pending on
        // the server side.
        QTest::newRow("500 with ERRO") << 500 << QByteArray(R"({"status":"ERRO","message":"falhou"})") << int(M::Responde)
                                       << R"({"status":"ERRO","message":"falhou"})" << "Integração Pendente (Servidor)";
        // An empty 403 body is replaced by a text made from the status number.
        QTest::newRow("403 empty") << 403 << QByteArray() << int(M::Responde)
                                   << R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})"
                                   << "Integração Pendente (Cliente)";
        // The hub waits 4000 ms against the two-second limit read from the ini.
        QTest::newRow("slow past the limit") << 200 << QByteArray(R"({"status":"OK","message":"tarde"})") << int(M::Lenta)
                                             << "O serviço não respondeu em 2 segundos" << "Integração Pendente (Cliente)";
        QTest::newRow("dropped connection") << 200 << QByteArray() << int(M::DerrubaConexao)
                                            << "Falha na comunicação com o serviço" << "Integração Pendente (Cliente)";
    }
    void respostasDoHub() {
        QFETCH(int, status);
        QFETCH(QByteArray, corpo);
        QFETCH(int, modo);
        QFETCH(QString, resultado);
        QFETCH(QString, situacoes);
        // The 4000 ms delay goes into every row, but only the slow mode is expected to reach the
        // limit. The other rows still finish well inside the test's time.
        m_hub.adicionaRegra(regra(status, corpo, RespostaFake::Modo(modo), 4000));
        const QString obtido = TReclassificacao().Post_Reclassificacao("500", "D", "FAT", "N");
        // startsWith is used because the returned text may carry more after the expected part.
        QVERIFY2(obtido.startsWith(resultado), qPrintable(obtido));
        QCOMPARE(m_hub.requisicoes().size(), 1);
        QCOMPARE(valor("SELECT string_agg(situacao, ';' ORDER BY id_integracao_log) FROM brexa_mat.integracao_log"),
                 situacoes);
        QVERIFY(!linhasLog().contains(kSenhaHub));
        // The returned text must not leak the password either, even when it carries the hub's body
        // or an error built around it.
        QVERIFY(!obtido.contains(kSenhaHub));
    }

    void conexaoRecusada() {
        // Binds a free loopback port and closes it at once. The later connection then finds no
        // listener and is refused rather than timing out.
        QTcpServer fechado;
        QVERIFY(fechado.listen(QHostAddress::LocalHost));
        const quint16 porta = fechado.serverPort();
        fechado.close();
        apontaHub(QStringLiteral("http://127.0.0.1:%1").arg(porta));
        const QString obtido = TReclassificacao().Post_Reclassificacao("500", "D", "FAT", "N");
        QVERIFY2(obtido.startsWith("Conexão recusada"), qPrintable(obtido));
        // Refusal gets its own situation and resolve flag 1. The resource message records that no
        // integration happened.
        QCOMPARE(valor("SELECT situacao || '|' || resolve_integracao FROM brexa_mat.integracao_log"),
                 QString("Conexão Recusada (Servidor não está online)|1"));
        QCOMPARE(valor("SELECT ultima_mensagem FROM brexa_mat.integracao_recurso"), QString("Não Houve Integração"));
    }

    // A later call of the same resource, operation and key resolves the pending rows; the
    // resource's pointer stays with the call that closed nothing.
    void substituiPendentes() {
        // A non-JSON body under 503 comes back verbatim and leaves one pending row with resolve 1.
        m_hub.adicionaRegra(regra(503, "Erro: indisponivel"));
        QCOMPARE(TReclassificacao().Post_Reclassificacao("500", "D", "FAT", "N"), QString("Erro: indisponivel"));
        const QString primeiro = valor("SELECT max(id_integracao_log) FROM brexa_mat.integracao_log");
        // Captured only to show that the failed call did set a pointer.
        const QString ponteiro = valor("SELECT ponteiro_integracao FROM brexa_mat.integracao_recurso");
        // Another operation word does not resolve it.
        m_hub.limpaRegras();
        m_hub.adicionaRegra(regra(200, R"({"status":"OK","message":"ok"})"));
        // Same key and resource but operation "I", so the pending "D" row keeps resolve 1.
        QCOMPARE(TReclassificacao().Post_Reclassificacao("500", "I", "FAT", "N"), QString("OK"));
        QCOMPARE(valor("SELECT resolve_integracao FROM brexa_mat.integracao_log WHERE id_integracao_log = " + primeiro),
                 QString("1"));
        // Sentinel value. It survives only if the next call, which closes the pending row, leaves
        // the resource's message untouched.
        f.m_tdb.exec("UPDATE brexa_mat.integracao_recurso SET ultima_mensagem = 'marca'");
        QCOMPARE(TReclassificacao().Post_Reclassificacao("500", "D", "FAT", "N"), QString("OK"));
        const QString ultimo = valor("SELECT max(id_integracao_log) FROM brexa_mat.integracao_log");
        // The closed row gets resolve 0 and points at the id of the call that closed it, here the
        // newest row.
        QCOMPARE(valor("SELECT resolve_integracao || '|' || id_resolve_integracao FROM brexa_mat.integracao_log "
                       "WHERE id_integracao_log = " + primeiro),
                 "0|" + ultimo);
        QCOMPARE(valor("SELECT ultima_mensagem FROM brexa_mat.integracao_recurso"), QString("marca"));
        QVERIFY(!ponteiro.isEmpty());
    }

    // Nothing to tell the hub: no request, "OK".
    void semEnvio_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("tipo");
        // Manifest 501's only lot already has product 10, so nothing is relabelled.
        QTest::newRow("every lot kept its product") << "501" << "FAT";
        // Manifest 502's product 30 belongs to material 200, whose tipo_item_efd is NULL.
        QTest::newRow("stock entry without EFD type") << "502" << "FAT";
        // A non-numeric id finds no document, yet still reports OK.
        QTest::newRow("not a number") << "ROM500" << "FAT";
        // These three ids exist only as a manifest, so the other kinds find no document numbered
        // 500.
        QTest::newRow("no such planning table") << "500" << "OP";
        QTest::newRow("no such invoice") << "500" << "NF";
        QTest::newRow("no weighings") << "500" << "EP";
    }
    void semEnvio() {
        QFETCH(QString, id);
        QFETCH(QString, tipo);
        m_hub.adicionaRegra(regra(200, R"({"status":"OK","message":"ok"})"));
        // Every row answers OK and neither sends nor logs anything, even though a rule is ready to
        // accept a request.
        QCOMPARE(TReclassificacao().Post_Reclassificacao(id, "D", tipo, "N"), QString("OK"));
        QVERIFY(m_hub.requisicoes().isEmpty());
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.integracao_log"), QString("0"));
    }

    void recursoNaoHabilitado() {
        // With no URL the resource counts as not enabled. The post returns plain OK, unlike a
        // direct RequestJson, which returns an error JSON.
        f.m_tdb.exec("UPDATE brexa_mat.integracao_api SET url = NULL");
        QCOMPARE(TReclassificacao().Post_Reclassificacao("500", "D", "FAT", "N"), QString("OK"));
        QVERIFY(m_hub.requisicoes().isEmpty());
    }

    // Sent but not logged: a path that matches no configured resource.
    void servicoSemRecurso() {
        m_hub.adicionaRegra(regra(200, R"({"status":"OK","message":"ok"})"));
        // A second rule on /outro so the direct call below has an answer.
        RegraFake outra = regra(200, R"({"status":"OK","message":"ok"})");
        outra.caminho = "/outro";
        m_hub.adicionaRegra(outra);
        TConexao conexao;
        int status = 0;
        // The call reaches the hub and fills status with 200. No log row is written, because no
        // integracao_recurso row names "outro".
        QCOMPARE(conexao.RequestJson("VexlantaWebhooks", "I", "outro", "1", ValorJson::objeto(), status, "I", "N"),
                 QString("OK"));
        QCOMPARE(status, 200);
        QCOMPARE(m_hub.requisicoes().size(), 1);
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.integracao_log"), QString("0"));
        // An API without address is answered locally, nothing sent.
        f.m_tdb.exec("UPDATE brexa_mat.integracao_api SET url = NULL");
        // Without a URL, RequestJson builds the error itself; the request count stays at 1,
        // proving nothing was sent.
        QCOMPARE(conexao.RequestJson("VexlantaWebhooks", "I", "outro", "1", ValorJson::objeto(), status, "I", "N"),
                 QString(R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})"));
        QCOMPARE(m_hub.requisicoes().size(), 1);
    }

    // "G" sends GET, other letters PATCH; both carry the JSON body.
    void metodosComCorpo_data() {
        // Rows map G to GET, D to DELETE, U to PUT, and another letter such as X to PATCH. Each
        // one must carry the JSON body.
        QTest::addColumn<QString>("letra");
        QTest::addColumn<QByteArray>("metodo");
        QTest::newRow("G") << "G" << QByteArray("GET");
        QTest::newRow("D") << "D" << QByteArray("DELETE");
        QTest::newRow("X") << "X" << QByteArray("PATCH");
        QTest::newRow("U") << "U" << QByteArray("PUT");
    }
    void metodosComCorpo() {
        QFETCH(QString, letra);
        QFETCH(QByteArray, metodo);
        RegraFake r = regra(200, R"({"status":"OK","message":"ok"})");
        // An empty method lets one rule answer every method in the table. Without this, only POST
        // would match and the call would not return OK.
        r.metodo.clear();
        m_hub.adicionaRegra(r);
        TConexao conexao;
        int status = 0;
        ValorJson corpo = ValorJson::objeto();
        // A number made from "1" is written unquoted, giving {"a":1}.
        corpo.define("a", ValorJson::numero("1"));
        QCOMPARE(conexao.RequestJson("VexlantaWebhooks", letra, "webhooks/reclassificacao", "7", corpo, status, letra,
                                     "N"),
                 QString("OK"));
        QCOMPARE(m_hub.requisicoes().first().metodo, metodo);
        QCOMPARE(m_hub.requisicoes().first().corpo, QByteArray(R"({"a":1})"));
    }

    // The log is written on the module's own session: the caller's rollback keeps it.
    void rollbackDoChamadorMantemLog() {
        m_hub.adicionaRegra(regra(200, R"({"status":"OK","message":"ok"})"));
        // The caller's change and the webhook run inside the same open transaction of the module's
        // connection.
        f.m_db->startTransaction();
        f.m_db->execute("UPDATE brexa_ven.pedido SET numero_pedido = 99 WHERE sequencial_pedido = 9001");
        QCOMPARE(TReclassificacao().Post_Reclassificacao("500", "D", "FAT", "N"), QString("OK"));
        // Undoes the caller's change. The log row must remain, because it was written outside this
        // transaction.
        f.m_db->rollback();
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.integracao_log"), QString("1"));
        // Shows the rollback did take effect, so the kept row is not explained by a rollback that
        // did nothing.
        QCOMPARE(valor("SELECT numero_pedido FROM brexa_ven.pedido WHERE sequencial_pedido = 9001"), QString("71"));
    }

    // A missing log sequence does not turn the hub's acceptance into a failure.
    void sequenciaAusenteNaoEscondeResposta() {
        m_hub.adicionaRegra(regra(200, R"({"status":"OK","message":"ok"})"));
        // With the sequence renamed, the log insert cannot get an id, while the request itself
        // still goes out.
        f.m_tdb.exec("ALTER SEQUENCE brexa_mat.sq_integracao_log RENAME TO sq_integracao_log_x");
        const QString obtido = TReclassificacao().Post_Reclassificacao("500", "D", "FAT", "N");
        // Restored before any check, because a failing QCOMPARE returns at once and would
        // otherwise leave the sequence renamed for later slots.
        f.m_tdb.exec("ALTER SEQUENCE brexa_mat.sq_integracao_log_x RENAME TO sq_integracao_log");
        QCOMPARE(obtido, QString("OK"));
        QCOMPARE(m_hub.requisicoes().size(), 1);
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.integracao_log"), QString("0"));
    }

    // A login that may only read: the hub is told, the log is refused by the server, no row changes.
    void loginSomenteLeitura() {
        m_hub.adicionaRegra(regra(200, R"({"status":"OK","message":"ok"})"));
        const QStringList antes = f.m_db->params();
        // Connects the module as the "leitor" login. Reading the document and posting succeed, but
        // writing the log is refused.
        f.m_db->setParams({"SERVER NAME=" + f.m_tdb.conninfo("leitor"), "DEFAULT COMPANY=1"});
        const QString obtido = TReclassificacao().Post_Reclassificacao("500", "D", "FAT", "N");
        // Put back before the checks, for the same early-return reason as the sequence rename.
        f.m_db->setParams(antes);
        QCOMPARE(obtido, QString("OK"));
        // Neither the log nor the resource's message was written. The hub's OK is still returned.
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.integracao_log"), QString("0"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.integracao_recurso WHERE ultima_mensagem IS NOT NULL"),
                 QString("0"));
    }

    // The four kinds: the document and its item lines as the hub would get them.
    void documentosDeCadaTipo_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("dados");
        // Table 600: order product 10 is relabelled as planned item 20 in store 2. Its two entry
        // lots give quantidade 2 and peso 1.5 + 2.5 = 4.000.
        QTest::newRow("OP") << "OP" << 600
                            << QByteArray(R"({"codigo_empresa":1,"data":"2024-03-05","documento":"OP600","itens":[)"
                                          R"({"codigo_produto_origem":10,"codigo_almoxarifado_origem":2,"id_endereco_origem":" ",)"
                                          R"("codigo_produto_destino":20,"codigo_almoxarifado_destino":2,"id_endereco_destino":" ",)"
                                          R"("quantidade":2,"peso":4.000}]})");
        // Invoice 700: material 100 of the invoice item becomes material 200 of product 30 in
        // store 5, with peso 12.5 + 2.5 = 15.000.
        QTest::newRow("NF") << "NF" << 700
                            << QByteArray(R"({"codigo_empresa":1,"data":"2024-03-06","documento":"NE700","itens":[)"
                                          R"({"codigo_produto_origem":100,"codigo_almoxarifado_origem":5,"id_endereco_origem":" ",)"
                                          R"("codigo_produto_destino":200,"codigo_almoxarifado_destino":5,"id_endereco_destino":" ",)"
                                          R"("quantidade":2,"peso":15.000}]})");
        QTest::newRow("FAT") << "FAT" << 500
                             << QByteArray(R"({"codigo_empresa":1,"data":"2024-03-10","documento":"ROM500","itens":[)"
                                           R"({"codigo_produto_origem":20,"codigo_almoxarifado_origem":3,"id_endereco_origem":" ",)"
                                           R"("codigo_produto_destino":10,"codigo_almoxarifado_destino":3,"id_endereco_destino":" ",)"
                                           R"("quantidade":2,"peso":22.750}]})");
        // Table 800: material 200 becomes product 10 in store 4, taken from the product's
        // codigo_almoxarifado, with peso 7.5 from weighing 802 only.
        QTest::newRow("EP") << "EP" << 800
                            << QByteArray(R"({"codigo_empresa":1,"data":"2024-03-07","documento":"EP800","itens":[)"
                                          R"({"codigo_produto_origem":200,"codigo_almoxarifado_origem":4,"id_endereco_origem":" ",)"
                                          R"("codigo_produto_destino":10,"codigo_almoxarifado_destino":4,"id_endereco_destino":" ",)"
                                          R"("quantidade":1,"peso":7.500}]})");
    }
    void documentosDeCadaTipo() {
        QFETCH(QString, tipo);
        QFETCH(int, id);
        QFETCH(QByteArray, dados);
        m_hub.adicionaRegra(regra(200, R"({"status":"OK","message":"ok"})"));
        // Operation "U" gives "update" in the envelope around each kind's dados.
        QCOMPARE(TReclassificacao().Post_Reclassificacao(QString::number(id), "U", tipo, "N"), QString("OK"));
        QCOMPARE(m_hub.requisicoes().size(), 1);
        QCOMPARE(m_hub.requisicoes().first().corpo,
                 R"({"documento":"Reclassificacao","operacao":"update","id_integracao":)" + QByteArray::number(id) +
                     R"(,"dados":)" + dados + "}");
    }
};

// Builds a QApplication-backed main that runs every private slot. The data slots feed their
// table-driven pairs.
QTEST_MAIN(TstIntegracoesHub)
#include "tst_integracoes_hub.moc"
