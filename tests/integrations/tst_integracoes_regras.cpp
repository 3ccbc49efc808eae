// The integrations' rules on their own: the services' JSON (key order, exact numbers, refused
// texts), the outcome classes, the operation letters, the hub's reply reading, the checkout's
// reply reading and expired reply, the payment states, amounts in hundredths, path tails, ISO
// times in the clerks' zone and the token's expiry.
#include "CheckoutConexao.h"
#include "CieloCheckout.h"
#include "ConexaoIntegracao.h"
#include "JsonOrdenado.h"

#include <QtTest>

using namespace brexa::integrations;
using brexa::db::Decimal;
using brexa::db::WallClock;

// Registers RespostaJson::Falha as a metatype, which QTest::addColumn and QFETCH need before the
// hub and checkout tables can carry the failure kind as a column.
Q_DECLARE_METATYPE(RespostaJson::Falha)

class TstIntegracoesRegras : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs input bytes with the exact bytes escreve must give back after LeJson. An
    // empty second column means the reader must refuse the text.
    void json_data() {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<QByteArray>("escrito"); // "" when refused
        QTest::newRow("key order kept") << QByteArray(R"({"z":1,"a":2,"m":{"y":true,"b":null}})")
                                        << QByteArray(R"({"z":1,"a":2,"m":{"y":true,"b":null}})");
        // 1e400 is far beyond the range of a double and 9999999999999.99 has more digits than a
        // double keeps, so an identical echo shows numbers are kept as their source text rather
        // than converted.
        QTest::newRow("number text kept") << QByteArray(R"([9999999999999.99,1e400,-0.0000000001])")
                                          << QByteArray(R"([9999999999999.99,1e400,-0.0000000001])");
        QTest::newRow("escapes and surrogates") << QByteArray("[\"a\\\"\\\\\\n\\u00e7\\ud83d\\ude00\"]")
                                                << QByteArray("[\"a\\\"\\\\\\n\xc3\xa7\xf0\x9f\x98\x80\"]");
        // With a duplicate key the first value wins and the later pair is dropped from the output,
        // so the result has one key.
        QTest::newRow("repeated key keeps the first") << QByteArray(R"({"a":1,"a":2})") << QByteArray(R"({"a":1})");
        QTest::newRow("not json") << QByteArray("<html>erro</html>") << QByteArray();
        QTest::newRow("bad utf-8") << QByteArray("{\"a\":\"\xc3\x28\"}") << QByteArray();
        QTest::newRow("overlong utf-8") << QByteArray("{\"a\":\"\xc0\xaf\"}") << QByteArray();
        QTest::newRow("lone surrogate") << QByteArray("[\"\\ud800\"]") << QByteArray();
        QTest::newRow("trailing text") << QByteArray(R"({} x)") << QByteArray();
        QTest::newRow("leading zero") << QByteArray(R"([01])") << QByteArray();
        // 100 nested empty arrays are refused even though the brackets balance, so the nesting
        // depth is bounded below 100.
        QTest::newRow("too deep") << QByteArray(100, '[') + QByteArray(100, ']') << QByteArray();
    }
    // On refusal the optional is empty and ErroJson still carries a message and a line of at least
    // 1. On success the rewrite must match byte for byte.
    void json() {
        QFETCH(QByteArray, texto);
        QFETCH(QByteArray, escrito);
        ErroJson erro;
        const auto v = LeJson(texto, &erro);
        if (escrito.isEmpty()) {
            QVERIFY(!v);
            QVERIFY(!erro.mensagem.isEmpty());
            QVERIFY(erro.linha >= 1);
        } else {
            QVERIFY2(v, qPrintable(erro.texto()));
            QCOMPARE(v->escreve(), escrito);
        }
    }

    void erroJsonNomeiaLinhaEColuna() {
        ErroJson erro;
        QVERIFY(!LeJson("{\n  \"a\": tru\n}", &erro));
        QCOMPARE(erro.linha, 2);
        QCOMPARE(erro.coluna, 8);
        QVERIFY(!LeJson("{\"a\":\n\"\xff\"}", &erro));
        QCOMPARE(erro.linha, 2);
        QCOMPARE(erro.coluna, 2);
    }

    // The rows sit on both sides of each band edge: 200 and 299 are concluded, 300 and 414 pending
    // on the client, and 500 and 511 pending on the server. The probes just outside (199, 415,
    // 499, 512) fall to the unknown-error text.
    void classes_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("ultima");
        QTest::addColumn<bool>("pendente");
        const QString ok = QStringLiteral("Integração OK"), pend = QStringLiteral("Integração com pendências");
        QTest::newRow("199") << 199 << "ERRO DESCONHECIDO" << pend << true;
        QTest::newRow("200") << 200 << "Integração Concluida" << ok << false;
        QTest::newRow("299") << 299 << "Integração Concluida" << ok << false;
        QTest::newRow("300") << 300 << "Integração Pendente (Cliente)" << pend << true;
        QTest::newRow("414") << 414 << "Integração Pendente (Cliente)" << pend << true;
        QTest::newRow("415") << 415 << "ERRO DESCONHECIDO" << pend << true;
        QTest::newRow("499") << 499 << "ERRO DESCONHECIDO" << pend << true;
        QTest::newRow("500") << 500 << "Integração Pendente (Servidor)" << pend << true;
        QTest::newRow("511") << 511 << "Integração Pendente (Servidor)" << pend << true;
        QTest::newRow("512") << 512 << "ERRO DESCONHECIDO" << pend << true;
        // 10061 is the status the hub and checkout readers log for a refused connection, and it
        // gets its own texts.
        QTest::newRow("10061") << 10061 << "Conexão Recusada (Servidor não está online)" << "Não Houve Integração"
                               << true;
    }
    // Checks all three fields of ClasseResultado for each status.
    void classes() {
        QFETCH(int, status);
        QFETCH(QString, situacao);
        QFETCH(QString, ultima);
        QFETCH(bool, pendente);
        const ClasseResultado c = ClassificaStatus(status);
        QCOMPARE(c.situacao, situacao);
        QCOMPARE(c.ultimaMensagem, ultima);
        QCOMPARE(c.pendente, pendente);
    }

    // The operation text chooses the HTTP method and the word logged for it. RetornaOperacao
    // separately chooses the webhook operation name.
    void letras_data() {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QByteArray>("metodo");
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<QString>("retornaOperacao");
        QTest::newRow("I") << "I" << QByteArray("POST") << "INCLUSÃO" << "insert";
        // The U row passes the whole word Update, and still expects PUT and ALTERAÇÃO.
        QTest::newRow("U") << "Update" << QByteArray("PUT") << "ALTERAÇÃO" << "update";
        QTest::newRow("D") << "D" << QByteArray("DELETE") << "EXCLUSÃO" << "delete";
        // A read (G) maps to GET but reports update, as do unknown and empty texts.
        QTest::newRow("G") << "G" << QByteArray("GET") << "CONSULTA" << "update";
        // Any unmatched text, including the empty one, falls back to PATCH, with the word PATCH as
        // well.
        QTest::newRow("other") << "X" << QByteArray("PATCH") << "PATCH" << "update";
        QTest::newRow("empty") << "" << QByteArray("PATCH") << "PATCH" << "update";
    }
    void letras() {
        QFETCH(QString, operacao);
        QFETCH(QByteArray, metodo);
        QFETCH(QString, palavra);
        QFETCH(QString, retornaOperacao);
        QCOMPARE(OperacaoDaLetra(operacao).metodo, metodo);
        QCOMPARE(OperacaoDaLetra(operacao).palavra, palavra);
        QCOMPARE(RetornaOperacao(operacao), retornaOperacao);
    }

    // RetornaHeadJson must throw for both the delete call with id 00123 and the id 1,5. The
    // 18-digit id must come out as a bare JSON number with every digit kept.
    void cabecalhoWebhook() {
        QVERIFY_THROWS_EXCEPTION(ErroIntegracao, RetornaHeadJson("R", "delete", "00123"));
        QCOMPARE(RetornaHeadJson("Reclassificacao", "insert", "123456789012345678").escreve(),
                 QByteArray(R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":123456789012345678})"));
        QVERIFY_THROWS_EXCEPTION(ErroIntegracao, RetornaHeadJson("R", "insert", "1,5"));
        // ErroLocal wraps a message in a fixed errorCode 404 and status Erro object, escaping the
        // quotes inside the message.
        QCOMPARE(ErroLocal("a \"b\""), QString("{\"errorCode\":\"404\",\"status\":\"Erro\",\"message\":\"a \\\"b\\\"\"}"));
    }

    // The second-to-last column is the expected log rows flattened to status|message, joined by
    // ';'. The jsonRetorno column is the flag passed to LeRespostaHub; rows use N, and one uses S
    // to show the difference.
    void respostaHub_data() {
        QTest::addColumn<RespostaJson::Falha>("falha");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QString>("jsonRetorno");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<bool>("falhou");
        QTest::addColumn<QString>("mensagemFalha");
        QTest::addColumn<QString>("registros"); // "status|mensagem;..."
        using F = RespostaJson::Falha;
        // This is the expected failure text whenever a 2xx reply cannot be read as an object with
        // status and message keys.
        const QString fora = QStringLiteral("Atenção Json fora do padrão esperado pelo Vexlanta ERP! Campos esperados: "
                                            "status e message, por favor verifique!");
        // With flag N and status OK the result is just OK. The logged copy has the mensagem key
        // rewritten as message.
        QTest::newRow("OK with mensagem, N") << F::Nenhuma << 200 << QByteArray(R"({"status":"OK","mensagem":"feito"})")
                                              << "N" << "OK" << false << "" << "200|{\"status\":\"OK\",\"message\":\"feito\"}";
        QTest::newRow("OK, not N returns reply") << F::Nenhuma << 201 << QByteArray(R"({"status":"OK","message":"x"})")
                                                 << "S" << R"({"status":"OK","message":"x"})" << false << ""
                                                 << R"(201|{"status":"OK","message":"x"})";
        // A status other than OK marks a failure with the reply's message. It logs two rows: the
        // raw reply under its HTTP status, then the message under 404.
        QTest::newRow("refused message, two rows") << F::Nenhuma << 200 << QByteArray(R"({"status":"ERRO","message":"X"})")
                                                   << "N" << R"({"status":"ERRO","message":"X"})" << true << "X"
                                                   << R"(200|{"status":"ERRO","message":"X"};404|X)";
        // A null status is not treated as a refusal, so the reply itself is returned with no
        // failure.
        QTest::newRow("null status returns reply") << F::Nenhuma << 200 << QByteArray(R"({"status":null,"message":"m"})")
                                                   << "N" << R"({"status":null,"message":"m"})" << false << ""
                                                   << R"(200|{"status":null,"message":"m"})";
        QTest::newRow("2xx without status") << F::Nenhuma << 200 << QByteArray(R"({"message":"sem status"})") << "N"
                                            << R"({"message":"sem status"})" << true << fora << "404|" + fora;
        // The check looks at keys, not at words inside values, so status and message appearing in
        // a string value still count as missing.
        QTest::newRow("words in a value are not keys") << F::Nenhuma << 200
                                                       << QByteArray(R"({"erro":"status message"})") << "N"
                                                       << R"({"erro":"status message"})" << true << fora << "404|" + fora;
        QTest::newRow("not json") << F::Nenhuma << 200 << QByteArray("status message") << "N" << "status message" << true
                                  << fora << "404|" + fora;
        // A 403 with an empty body is answered with a local error object naming the permission
        // denial. It is not flagged as a failure.
        QTest::newRow("403 empty") << F::Nenhuma << 403 << QByteArray() << "N"
                                   << R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})" << false
                                   << "" << R"(403|{"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})";
        // A 500 body is passed through and logged as is, without wrapping.
        QTest::newRow("500 with ERRO") << F::Nenhuma << 500 << QByteArray("Erro interno") << "N" << "Erro interno" << false
                                       << "" << "500|Erro interno";
        // Other non-2xx statuses have their body wrapped in the local error object instead.
        QTest::newRow("418 plain") << F::Nenhuma << 418 << QByteArray("teapot") << "N"
                                   << R"({"errorCode":"404","status":"Erro","message":"teapot"})" << false << ""
                                   << R"(418|{"errorCode":"404","status":"Erro","message":"teapot"})";
        // A refused connection logs 10061 and a timeout logs 404. Both wrap the failure message
        // and set falhou.
        QTest::newRow("refused connection") << F::Recusada << 0 << QByteArray() << "N"
                                            << R"({"errorCode":"404","status":"Erro","message":"recusada"})" << true
                                            << "recusada" << "10061|recusada";
        QTest::newRow("time limit") << F::TempoEsgotado << 0 << QByteArray() << "N"
                                    << R"({"errorCode":"404","status":"Erro","message":"recusada"})" << true << "recusada"
                                    << "404|recusada";
    }
    // Only the failure rows get a mensagemFalha, so the wrapped texts in the table can name it.
    void respostaHub() {
        QFETCH(RespostaJson::Falha, falha);
        QFETCH(int, status);
        QFETCH(QByteArray, corpo);
        QFETCH(QString, jsonRetorno);
        QFETCH(QString, resultado);
        QFETCH(bool, falhou);
        QFETCH(QString, mensagemFalha);
        QFETCH(QString, registros);
        RespostaJson r;
        r.falha = falha;
        r.status = status;
        r.corpo = corpo;
        if (falha != RespostaJson::Falha::Nenhuma) r.mensagemFalha = QStringLiteral("recusada");
        const LeituraRespostaHub l = LeRespostaHub(r, jsonRetorno);
        QCOMPARE(l.resultado, resultado);
        QCOMPARE(l.falhou, falhou);
        QCOMPARE(l.mensagemFalha, mensagemFalha);
        QStringList linhas;
        // Flattens the log rows into the same status|message form the table uses, so order and
        // count are compared in one QCOMPARE.
        for (const LinhaLogIntegracao& linha : l.registros) linhas << QString::number(linha.status) + '|' + linha.mensagem;
        QCOMPARE(linhas.join(';'), registros);
    }

    // verifica and vigente are the two flags given to LeRespostaCheckout. statusLog is the status
    // expected on the single log row, and expirada says whether the returned JSON is the synthetic
    // expired reply.
    void respostaCheckout_data() {
        QTest::addColumn<RespostaJson::Falha>("falha");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<bool>("verifica");
        QTest::addColumn<bool>("vigente");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<int>("statusLog");
        QTest::addColumn<bool>("expirada");
        using F = RespostaJson::Falha;
        // The %1 is filled with the body, the failure message or the decoding error, depending on
        // the row.
        const QString erro = R"({"errorCode":"404","status":"Erro","message":"Erro ao executar %1"})";
        QTest::newRow("201") << F::Nenhuma << 201 << QByteArray("{}") << false << true << "OK" << 201 << false;
        // Only a 404 with an empty body, with verifica on and vigente off, is read as an expired
        // link. Then the result is OK and the expired reply is returned.
        QTest::newRow("404 expired") << F::Nenhuma << 404 << QByteArray() << true << false << "OK" << 404 << true;
        // The same 404 while the link is still valid is an error with an empty message.
        QTest::newRow("404 still valid") << F::Nenhuma << 404 << QByteArray() << true << true << erro.arg("") << 404
                                         << false;
        // Any body on a 404 stops the expiry reading, even when not vigente.
        QTest::newRow("404 with body") << F::Nenhuma << 404 << QByteArray("nada") << true << false << erro.arg("nada")
                                       << 404 << false;
        QTest::newRow("refused names the failure") << F::Recusada << 0 << QByteArray() << false << true
                                                   << erro.arg("recusada") << 10061 << false;
        // A dropped connection logs 404 where a refused one logs 10061, though both name the
        // failure text.
        QTest::newRow("dropped names the failure") << F::Rede << 0 << QByteArray() << false << true
                                                   << erro.arg("recusada") << 404 << false;
        // A 200 body that is not valid UTF-8 still becomes an error, and the log keeps the HTTP
        // status 200.
        QTest::newRow("bad utf-8") << F::Nenhuma << 200 << QByteArray("\xff") << false << true
                                   << erro.arg("a resposta do serviço não é UTF-8 válido") << 200 << false;
    }
    void respostaCheckout() {
        QFETCH(RespostaJson::Falha, falha);
        QFETCH(int, status);
        QFETCH(QByteArray, corpo);
        QFETCH(bool, verifica);
        QFETCH(bool, vigente);
        QFETCH(QString, resultado);
        QFETCH(int, statusLog);
        QFETCH(bool, expirada);
        RespostaJson r;
        r.falha = falha;
        r.status = status;
        r.corpo = corpo;
        if (falha != RespostaJson::Falha::Nenhuma) r.mensagemFalha = QStringLiteral("recusada");
        const LeituraRespostaCheckout l = LeRespostaCheckout(r, verifica, vigente);
        QCOMPARE(l.resultado, resultado);
        QCOMPARE(l.registro.status, statusLog);
        // The expired case is recognised by the EXPIRED marker in jsonRetorno.
        QCOMPARE(l.jsonRetorno.contains("EXPIRED"), expirada);
        // For an expired link the log row carries no reply text.
        if (expirada) QCOMPARE(l.registro.retorno, QString());
    }

    // The synthetic expired reply must keep its key order and its $id counters 1, 2 and 3 in
    // nesting order, with price and numberOfPayments as strings. The createdDate values are not
    // checked; only the text around them is fixed.
    void respostaExpiradaNaOrdem() {
        const QByteArray t = RespostaExpirada().escreve();
        QVERIFY(t.startsWith(R"({"$id":"1","productId":"","createdDate":")"));
        QVERIFY(t.contains(R"(","orders":[{"$id":"2","orderNumber":"","createdDate":")"));
        QVERIFY(t.contains(R"(","payment":{"$id":"3","price":"0","numberOfPayments":"1","createdDate":")"));
        QVERIFY(t.endsWith(R"(","status":"EXPIRED"}}]})"));
    }

    // The text match ignores case (Paid, negado, EXPIRED) and accepts both Portuguese and English
    // names for states 5 and 6. It must cover the whole text, since Paid later gives 0, as does
    // the empty text.
    void estados_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("numero");
        QTest::newRow("pendente") << "Pendente" << 1;
        QTest::newRow("Paid") << "Paid" << 2;
        QTest::newRow("negado") << "negado" << 3;
        QTest::newRow("expired") << "EXPIRED" << 4;
        QTest::newRow("anulado") << "Anulado" << 5;
        QTest::newRow("voided") << "voided" << 5;
        QTest::newRow("não finalizado") << "não finalizado" << 6;
        QTest::newRow("not finished") << "Not Finished" << 6;
        QTest::newRow("authorized") << "Authorized" << 7;
        QTest::newRow("chargeback") << "chargeback" << 8;
        QTest::newRow("other") << "Paid later" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void estados() {
        QFETCH(QString, texto);
        QFETCH(int, numero);
        QCOMPARE(EstadoPagamento(texto), numero);
    }

    // The input is a whole count of hundredths, so 10050 would give 100.50. Up to 15 significant
    // digits are accepted, and a 16th is refused.
    void centavos_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("valor"); // "" when refused
        QTest::newRow("1") << "1" << "0.01";
        QTest::newRow("99") << "99" << "0.99";
        QTest::newRow("13 digits") << "9999999999999" << "99999999999.99";
        QTest::newRow("15 digits") << "999999999999999" << "9999999999999.99";
        // A fraction made only of zeros is accepted and divided as usual: 1500.00 becomes 15.00.
        QTest::newRow("zero fraction") << "1500.00" << "15.00";
        // Leading zeros do not count toward the digit limit: 18 characters here still give 0.42.
        QTest::newRow("leading zeros") << "000000000000000042" << "0.42";
        QTest::newRow("16 digits") << "1000000000000000" << "";
        // A fraction that is not zero would be part of a hundredth, so it is refused.
        QTest::newRow("half a cent") << "1.5" << "";
        QTest::newRow("negative") << "-1" << "";
        QTest::newRow("exponent") << "1e3" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("text") << "dez" << "";
    }
    // A refusal must also fill erro. An accepted value must match both as text, keeping two
    // decimals, and as a number.
    void centavos() {
        QFETCH(QString, texto);
        QFETCH(QString, valor);
        QString erro;
        const auto v = CentavosParaValor(texto, &erro);
        if (valor.isEmpty()) {
            QVERIFY(!v);
            QVERIFY(!erro.isEmpty());
        } else {
            QVERIFY2(v, qPrintable(erro));
            QCOMPARE(v->toString(), valor);
            QCOMPARE(*v, *Decimal::fromString(valor));
        }
    }

    // totalNota and enviado are the two Decimals given to CaudaCaminho. Capture and void add
    // ?amount= only when totalNota is below enviado, with the amount written in hundredths.
    void caudas_data() {
        QTest::addColumn<int>("operacao");
        QTest::addColumn<QString>("idLink");
        QTest::addColumn<QString>("orderNumber");
        QTest::addColumn<QString>("totalNota");
        QTest::addColumn<QString>("enviado");
        QTest::addColumn<QString>("cauda");
        using O = TCieloCheckout::Operacao;
        // Creating a link appends nothing to the base path.
        QTest::newRow("create") << int(O::CriarLinkPagamento) << "L1" << "N1" << "1" << "1" << "";
        QTest::newRow("update") << int(O::AtualizarLinkPagamento) << "L1" << "N1" << "1" << "1" << "L1";
        QTest::newRow("link payments") << int(O::ConsultarPagamentoIDLink) << "L1" << "N1" << "1" << "1" << "L1/payments";
        QTest::newRow("by order") << int(O::ConsultarPagamentoCheckoutOrderNumber) << "" << "N1" << "1" << "1" << "N1";
        // 150.75 and 150.750 compare equal as numbers, so no amount is added despite the different
        // scale.
        QTest::newRow("capture equal") << int(O::CapturarTransacao) << "" << "N1" << "150.75" << "150.750" << "N1/capture";
        // 100.5 is below 150.75, so its 10050 hundredths are sent.
        QTest::newRow("capture less") << int(O::CapturarTransacao) << "" << "N1" << "100.5" << "150.75"
                                      << "N1/capture?amount=10050";
        QTest::newRow("void less") << int(O::CancelarTransacao) << "" << "N1" << "0.01" << "150.75" << "N1/void?amount=1";
        // Slash, question mark, hash and space in an id are percent-encoded so the id stays one
        // path segment. Dots are left as they are.
        QTest::newRow("hostile id one segment") << int(O::ExcluirLinkPagamento) << "../x?y" << "" << "1" << "1"
                                                << "..%2Fx%3Fy";
        QTest::newRow("hostile order one segment") << int(O::CapturarTransacao) << "" << "a/b#c d" << "1" << "1"
                                                   << "a%2Fb%23c%20d/capture";
    }
    // The operation travels as an int because the enum has no registered metatype. It is cast back
    // here, and the amounts are parsed from text.
    void caudas() {
        QFETCH(int, operacao);
        QFETCH(QString, idLink);
        QFETCH(QString, orderNumber);
        QFETCH(QString, totalNota);
        QFETCH(QString, enviado);
        QFETCH(QString, cauda);
        QCOMPARE(TCieloCheckout::CaudaCaminho(TCieloCheckout::Operacao(operacao), idLink, orderNumber,
                                              *Decimal::fromString(totalNota), *Decimal::fromString(enviado)),
                 cauda);
    }
    // A segment that is exactly .. is refused with ErroIntegracao rather than encoded, unlike the
    // longer id in the hostile rows.
    void caudaRecusaSegmentoPonto() {
        QVERIFY_THROWS_EXCEPTION(ErroIntegracao,
                                 TCieloCheckout::CaudaCaminho(TCieloCheckout::Operacao::ConsultarLinkPagamento, "..", "",
                                                              Decimal(1), Decimal(1)));
    }

    // Results are the wall time in the clerks' zone: a UTC 13:00 in March 2024 reads 10:00.
    // Fractions of a second, even seven digits, are dropped.
    void momentos_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("local"); // "" when unreadable
        QTest::newRow("offset -03") << "2024-03-10T10:00:00-03:00" << "2024-03-10 10:00:00";
        QTest::newRow("utc") << "2024-03-10T13:00:00Z" << "2024-03-10 10:00:00";
        QTest::newRow("fraction") << "2024-03-10T13:00:00.1234567Z" << "2024-03-10 10:00:00";
        // 04/11/2018 00:30 did not exist in São Paulo: the instant is 01:30 of the new offset.
        QTest::newRow("skipped hour, same instant") << "2018-11-04T00:30:00-03:00" << "2018-11-04 01:30:00";
        // Without an offset the text is taken as local wall time and kept as written, even inside
        // the skipped hour.
        QTest::newRow("skipped hour, no offset kept") << "2018-11-04T00:30:00" << "2018-11-04 00:30:00";
        // An impossible calendar date is refused, like garbage and the empty text.
        QTest::newRow("not a date") << "2024-02-30T10:00:00" << "";
        QTest::newRow("garbage") << "ontem" << "";
        QTest::newRow("empty") << "" << "";
    }
    // Compares only the date and the whole-second time, formatted as text.
    void momentos() {
        QFETCH(QString, texto);
        QFETCH(QString, local);
        const auto m = LeMomentoIso(texto);
        if (local.isEmpty()) {
            QVERIFY(!m);
            return;
        }
        QVERIFY(m);
        QCOMPARE(m->date().toString("yyyy-MM-dd") + ' ' + m->time().toString("HH:mm:ss"), local);
    }

    // Both cases are needed. Adding 15 calendar days would pass the second case alone, and only
    // the first tells elapsed hours apart from calendar days.
    void mais360HorasAtravesDaMudanca() {
        // DST began at 00:00 of 04/11/2018: 360 elapsed hours end one wall hour later.
        const WallClock inicio(QDate(2018, 10, 30), QTime(12, 0));
        const WallClock fim = Mais360Horas(inicio);
        QCOMPARE(fim.date(), QDate(2018, 11, 14));
        QCOMPARE(fim.time(), QTime(13, 0));
        // Without a change: exactly 15 days.
        const WallClock b = Mais360Horas(WallClock(QDate(2024, 3, 1), QTime(8, 30)));
        QCOMPARE(b.date(), QDate(2024, 3, 16));
        QCOMPARE(b.time(), QTime(8, 30));
    }

    // The absent validity is expired, and so is a validity equal to now. One second left is still
    // valid, so expiry is validity at or before now.
    void tokenVencido_data() {
        QTest::addColumn<bool>("semValidade");
        QTest::addColumn<int>("segundos"); // validity - now
        QTest::addColumn<bool>("vencido");
        QTest::newRow("null") << true << 0 << true;
        QTest::newRow("exact second") << false << 0 << true;
        QTest::newRow("past") << false << -1 << true;
        QTest::newRow("one second left") << false << 1 << false;
    }
    void tokenVencido() {
        QFETCH(bool, semValidade);
        QFETCH(int, segundos);
        QFETCH(bool, vencido);
        const WallClock agora(QDate(2024, 3, 10), QTime(10, 0));
        // The validity is built as the fixed now plus the row's seconds, or left empty for the
        // null row.
        const std::optional<WallClock> validade =
            semValidade ? std::nullopt : std::optional<WallClock>(agora.addSecs(segundos));
        QCOMPARE(TokenVencido(validade, agora), vencido);
    }

    // Key matching ignores case (ID finds id) and trims spaces around the key. Values come back as
    // text, so the number 7 reads as 7.
    void camposJson_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::newRow("top") << R"({"id":"a"})" << "ID" << "a";
        // The first match in document order wins, even when it is nested deeper than a later
        // top-level key.
        QTest::newRow("nested first") << R"({"x":{"y":{"Status":7}},"status":1})" << "status" << "7";
        // Within an array only the first element's value is returned.
        QTest::newRow("first array element") << R"({"orders":[{"orderNumber":"N1"},{"orderNumber":"N2"}]})"
                                             << "orderNumber" << "N1";
        QTest::newRow("trimmed key") << R"({" price ":"10"})" << "price" << "10";
        QTest::newRow("missing") << R"({"a":1})" << "b" << "";
        // A top-level array and text that is not JSON both give the empty string, as a missing key
        // does.
        QTest::newRow("array top") << R"([{"a":1}])" << "a" << "";
        QTest::newRow("not json") << "status: 1" << "status" << "";
    }
    void camposJson() {
        QFETCH(QString, json);
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QCOMPARE(getCamposJsonString(json, campo), valor);
    }
};

// QTEST_MAIN builds the application and runs every private slot. The moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstIntegracoesRegras)
#include "tst_integracoes_regras.moc"
