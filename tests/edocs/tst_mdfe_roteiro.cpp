// The MDF-e road against the fake manager over HTTP and the stand-in database, from the demo
// manifest: its TX2 text (golden, technical-note switches on and off) read back by the fake; a
// lot ending authorised, rejected and in contingency; resolve; cancellation accepted and refused
// and a session lost in the middle; closing; drivers added; e-mail per address; the XML as
// received; the DAMDFE downloaded; two clerks sending one manifest; a read-only login.
#include "EmailTransportadora.h"
#include "ErroEdoc.h"
#include "FakeManagerEdoc.h"
#include "MDFeFake.h"
#include "ParametrosEdoc.h"
#include "RoteiroMDFe.h"
#include "TF_eDoc.h"
#include "U_BREXA.h"

#include "boundfixture.h"
#include "testdatabase.h"
#include "db/query.h"
#include "dialogs/RecordingMessages.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <future>
#include <thread>

using namespace brexa;
using namespace brexa::edocs;
using brexa::fakes::DesfechoMDFe;
using brexa::fakes::FakeManagerEdoc;

namespace {

// Access key of the demo manifest 6501; several tests compare what was generated or stored against
// it.
const QString kChaveDemo = QStringLiteral("35240312345678000195580010000000121000065019");

// Returns the demo SQL, or an empty string when the file cannot be opened. initTestCase rejects
// the empty case before anything is bound.
QString demoMDFe() {
    QFile f(QStringLiteral(BREXA_SOURCE_DIR "/database/demo/65_mdfe.sql"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The demo manifest copied under another id and key (same documents, insurance and payment).
QString copiaMDFe(int id, const QString& chave) {
    // Reads row 6501 as a record and overrides only id_mdfe, numero_mdfe and chave_acesso through
    // jsonb_populate_record, so every other column is copied unchanged. For example,
    // copiaMDFe(6502, key) yields id 6502 with numero 6502. Log lines for the copies therefore
    // show 6502 or 6503, while 6501 shows its demo number 12.
    return QStringLiteral(
               "INSERT INTO brexa_fis.mdfe SELECT (r).* FROM (SELECT jsonb_populate_record(m, jsonb_build_object("
               "'id_mdfe', %1, 'numero_mdfe', %1, 'chave_acesso', '%2')) r FROM brexa_fis.mdfe m WHERE id_mdfe = 6501) x;")
        .arg(id)
        .arg(chave);
}

QString fixtureMDFe(quint16 porta) {
    return QStringLiteral(
               "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Demonstração Ltda');"
               "INSERT INTO brexa.config_brexa (ativa_log_auditoria) VALUES (0);"
               "INSERT INTO brexa_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
               "edoc_senha, edoc_delimitador) VALUES (1, '127.0.0.1', %1, 'G1', 'fiscal', 'S3gr3d0', '|');")
               .arg(porta) +
           demoMDFe() + copiaMDFe(6502, QStringLiteral("35240312345678000195580010000065021000065026")) +
           copiaMDFe(6503, QStringLiteral("35240312345678000195580010000065031000065033"));
}

} // namespace

// Qt runs the slots in declaration order, and the fake's documents, lots and events persist from
// one slot to the next. Later slots therefore either reset what they depend on, as
// autorizadaNoServico does, or count relative to the current state.
class TstMDFeRoteiro : public QObject, BoundFixture {
    Q_OBJECT
    FakeManagerEdoc m_fake;
    // Configured once in initTestCase from company 1's parameters; every RoteiroMDFe built by
    // roteiro() shares it.
    ClienteManagerEdoc m_cliente;
    // Collects every LinhaLog that the route reports through roteiro()'s callback; init empties it
    // before each test.
    QList<LinhaLog> m_log;

    // Reads through the test database's own connection, not m_conn, so it still works while the
    // fixture connection is dead or swapped.
    QString valor(const QString& sql) { return m_tdb.value(sql); }
    QString situacao(int id) {
        return valor(QStringLiteral("SELECT situacao_mdfe FROM brexa_fis.mdfe WHERE id_mdfe = %1").arg(id));
    }
    // Matches text and colour together, so a right message in the wrong colour does not count.
    bool registrou(const LinhaLog& l) const { return m_log.contains(l); }
    // Joins the log texts with newlines, used only as the failure message of QVERIFY2.
    QString textoLog() const {
        QStringList t;
        for (const LinhaLog& l : m_log)
            t << l.texto;
        return t.join(QLatin1Char('\n'));
    }
    // Builds a fresh route each call, appending its log lines to m_log.
    RoteiroMDFe roteiro() { return RoteiroMDFe(m_cliente, [this](const LinhaLog& l) { m_log << l; }); }
    // Sets situacao_mdfe directly in the database, bypassing the route.
    void poe(int id, const QString& situacao) {
        m_tdb.exec(QStringLiteral("UPDATE brexa_fis.mdfe SET situacao_mdfe = '%2' WHERE id_mdfe = %1").arg(id).arg(situacao));
    }
    // The manifest known to the service as authorised.
    void autorizadaNoServico(int id) {
        // The fake keys its documents by access key, so the row's key is read first.
        const QString chave = valor(QStringLiteral("SELECT chave_acesso FROM brexa_fis.mdfe WHERE id_mdfe = %1").arg(id));
        // operator[] creates the entry when the key is unknown to the fake yet.
        auto& e = m_fake.mdfe().documentos[chave];
        e.situacao = QStringLiteral("AUTORIZADA");
        e.cStat = QStringLiteral("100");
        e.protocolo = QStringLiteral("935240000012345");
        e.numero = QString::number(id);
        // The XML carries non-ASCII text and a bare ampersand, so the export and storage checks
        // prove the bytes travel exactly as received.
        e.xml = QStringLiteral("<mdfeProc versao=\"3.00\"><chMDFe>%1</chMDFe><xObs>Ação & reação</xObs></mdfeProc>").arg(chave);
        // The database side is made to agree: situation A plus the same protocol number and an
        // authorisation time.
        poe(id, QStringLiteral("A"));
        m_tdb.exec(QStringLiteral("UPDATE brexa_fis.mdfe SET numero_protocolo = '935240000012345', data_autorizacao = "
                                  "'2024-03-05 10:00:00' WHERE id_mdfe = %1").arg(id));
    }

private slots:
    // Order matters here. The fake must be listening before the fixture stores its port, and
    // parameters can only be read after the fixture is bound.
    void initTestCase() {
        QVERIFY(!demoMDFe().isEmpty());
        // A zero result from inicia() fails the whole case before any fixture is loaded.
        QVERIFY(m_fake.inicia() != 0);
        bindAfter(fixtureMDFe(m_fake.porta()));
        const ParametrosEdoc p = LeParametrosEdoc(1);
        m_cliente.configura(p);
        // The fake is given the cookie built from the same parameters and CNPJ the client uses.
        // telaReenviaEmail swaps this cookie and restores it.
        m_fake.defineCookie(MontaCookie(p, p.cnpj));
        m_fake.mdfe();
        // Fixes the session zone, so the dhEmi and DHEvento offsets in the data rows follow that
        // zone's daylight-saving rules.
        m_tdb.exec(QStringLiteral("SET TIME ZONE 'America/Sao_Paulo'"));
    }
    void cleanupTestCase() { release(); }
    void init() {
        // Only the log and the request record are reset per test. Documents, lots and events on
        // the fake persist.
        m_log.clear();
        m_fake.limpaRequisicoes();
    }

    // Each row pairs a switch setting with its own golden file; all three technical-note flags
    // move together.
    void tx2Golden_data() {
        QTest::addColumn<bool>("notas");
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("notas tecnicas vigentes") << true << "mdfe_6501_nt.tx2";
        QTest::newRow("sem notas tecnicas") << false << "mdfe_6501.tx2";
    }
    void tx2Golden() {
        QFETCH(bool, notas);
        QFETCH(QString, arquivo);
        TMDFe m;
        m.id_mdfe = 6501;
        ContextoTX2MDFe c;
        c.nt2021001 = c.nt2021002 = c.nt2022001 = notas;
        // 77 is the lot id. It reappears as idLote when the fake parses the text.
        gerarMDFe(m, 77, c);
        QCOMPARE(m.chave_acesso, kChaveDemo);
        QFile golden(QStringLiteral(BREXA_SOURCE_DIR "/tests/edocs/fixtures/") + arquivo);
        QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(golden.fileName()));
        // Empty lines, including a trailing newline in the file, are dropped before the
        // line-by-line comparison.
        const QStringList esperado = QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(m.MDFe, esperado);
        // Stored as written, and the fake reads one manifest with its key back.
        QCOMPARE(valor("SELECT arquivo_tx2 FROM brexa_fis.mdfe WHERE id_mdfe = 6501"), TextoTX2(m.MDFe));
        // The TX2 is prefixed with the same header the lot carries (see
        // loteAutorizadaRejeitadaContingencia), so the fake's parser sees a complete lot of one
        // manifest.
        const auto lote = fakes::LeTX2MDFe(TextoTX2(QStringList{QStringLiteral("Formato=tx2")} + m.MDFe));
        QCOMPARE(lote.manifestos.size(), 1);
        QCOMPARE(lote.manifestos.first().chave, kChaveDemo);
        QCOMPARE(lote.idLote, QStringLiteral("77"));
        QCOMPARE(lote.manifestos.first().valor(QStringLiteral("vContrato_189")), QStringLiteral("9999999999999.99"));
    }
    void tx2DhEmi_data() {
        QTest::addColumn<QString>("emissao");
        QTest::addColumn<QString>("linha");
        QTest::newRow("vespera do horario de verao") << "2018-11-03 23:30:00" << "dhEmi_14=2018-11-03T23:30:00-03:00";
        QTest::newRow("no horario de verao") << "2018-11-04 01:30:00" << "dhEmi_14=2018-11-04T01:30:00-02:00";
        QTest::newRow("depois do fim") << "2019-02-17 10:00:00" << "dhEmi_14=2019-02-17T10:00:00-03:00";
    }
    // The date is written to copy 6503, leaving 6501 for the golden comparison.
    void tx2DhEmi() {
        QFETCH(QString, emissao);
        m_tdb.exec(QStringLiteral("UPDATE brexa_fis.mdfe SET data_emissao = '%1' WHERE id_mdfe = 6503").arg(emissao));
        TMDFe m;
        m.id_mdfe = 6503;
        // The failure message shows only the dhEmi lines, which keeps a mismatch readable.
        gerarMDFe(m, 1, {});
        QFETCH(QString, linha);
        QVERIFY2(m.MDFe.contains(linha), qPrintable(m.MDFe.filter(QStringLiteral("dhEmi")).join(' ')));
    }
    // A NULL key must make generation throw ErroEdoc rather than emit a manifest without a key.
    void tx2ChaveEmBranco() {
        m_tdb.exec(QStringLiteral("UPDATE brexa_fis.mdfe SET chave_acesso = NULL WHERE id_mdfe = 6503"));
        TMDFe m;
        m.id_mdfe = 6503;
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, gerarMDFe(m, 1, {}));
        // The key is written back so that 6503 keeps a valid key for the slots that run after this
        // one.
        m_tdb.exec(QStringLiteral("UPDATE brexa_fis.mdfe SET chave_acesso = '35240312345678000195580010000065031000065033' "
                                  "WHERE id_mdfe = 6503"));
    }
    // The switch is turned on in the parameters and in the context alike.
    void tx2HashCSRT() {
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.parametros SET envia_hash_resp_tecnico = 1, id_csrt_resp_tecnico = 3"));
        TMDFe m;
        m.id_mdfe = 6501;
        ContextoTX2MDFe c;
        c.enviaHashRespTecnico = 1;
        // The CSRT code comes from a callable, so generation asks for it only when it needs it.
        c.codigoCSRT = [] { return QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"); };
        gerarMDFe(m, 1, c);
        // The parameter is reset before the assertions; a failing QVERIFY returns early and would
        // otherwise leave hashing on for later tests.
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.parametros SET envia_hash_resp_tecnico = 0"));
        QVERIFY(m.MDFe.contains(QStringLiteral("idCSRT_183=3")));
        QVERIFY(m.MDFe.contains(QStringLiteral("hashCSRT_184=") + HashCSRT(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"), kChaveDemo)));
        // Only the id and the hash may appear in the TX2, never the CSRT itself, checked across
        // all lines joined together.
        QVERIFY(!m.MDFe.join(QString()).contains(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO")));
    }

    // A lot of two in normal mode (authorised, rejected), then one in contingency.
    void loteAutorizadaRejeitadaContingencia() {
        // porChave picks each key's outcome. A key that is not listed, such as the demo key, is
        // authorised with status 100.
        auto& f = m_fake.mdfe();
        DesfechoMDFe rej;
        rej.tipo = DesfechoMDFe::Tipo::Rejeita;
        rej.cStat = QStringLiteral("611");
        rej.motivo = QStringLiteral("Rejeição: Existe MDF-e não encerrado");
        f.porChave.insert(QStringLiteral("35240312345678000195580010000065021000065026"), rej);
        DesfechoMDFe cont;
        cont.tipo = DesfechoMDFe::Tipo::Contingencia;
        f.porChave.insert(QStringLiteral("35240312345678000195580010000065031000065033"), cont);
        RoteiroMDFe r = roteiro();
        // Both manifests go in one call, so the fake must receive a single lot holding two
        // manifests.
        r.enviarMDFe(r.selecionarMDFe({6502, 6501}));
        QCOMPARE(situacao(6501), QStringLiteral("A"));
        // Protocol and XML stored on the row must equal exactly what the fake issued for that key.
        QCOMPARE(valor("SELECT numero_protocolo FROM brexa_fis.mdfe WHERE id_mdfe = 6501"), f.documentos.value(kChaveDemo).protocolo);
        QCOMPARE(valor("SELECT arquivo_mdfe FROM brexa_fis.mdfe WHERE id_mdfe = 6501"), f.documentos.value(kChaveDemo).xml);
        // Rejected in a send: still processing until a resolve reads it again.
        QCOMPARE(situacao(6502), QStringLiteral("P"));
        QVERIFY(registrou({QStringLiteral("MDFe: 12 : Resultado: 100  Autorizado o uso do MDF-e"), CorLog::Verde}));
        QVERIFY2(registrou({QStringLiteral("MDFe: 6502 : Resultado: 611  Rejeição: Existe MDF-e não encerrado"),
                            CorLog::Vermelho}),
                 qPrintable(textoLog()));
        // An absolute count, which holds only because no earlier slot posts a lot.
        QCOMPARE(f.lotes.size(), 1);
        QCOMPARE(f.lotes.first().manifestos.size(), 2);
        QCOMPARE(f.lotes.first().linhas.first(), QStringLiteral("Formato=tx2"));

        m_log.clear();
        // Contingency is chosen on the route itself. The form built with 1 is stored on the row as
        // forma_emissao 2, together with the justification and a timestamp.
        r.forma = FormaEmissaoMDFe(1, QStringLiteral("Queda da SEFAZ & rede"));
        r.enviarMDFe(r.selecionarMDFe({6503}));
        QCOMPARE(situacao(6503), QStringLiteral("P"));
        // Concatenating the three columns checks them in one query. An ampersand in the
        // justification must survive unchanged.
        QCOMPARE(valor("SELECT forma_emissao || '|' || contingencia_justificativa || '|' || (contingencia_data IS NOT NULL) "
                       "FROM brexa_fis.mdfe WHERE id_mdfe = 6503"),
                 QStringLiteral("2|Queda da SEFAZ & rede|true"));
        QVERIFY2(registrou({QStringLiteral("MDFe: 6503 : Resultado: MDFe emitido em Contingência"), CorLog::Verde}),
                 qPrintable(textoLog()));

        // Resolve in contingency only warns; in normal it asks the service again.
        m_log.clear();
        // In contingency the first log line is the warning.
        r.resolverMDFe(r.selecionarMDFe({6503}));
        QCOMPARE(m_log.first().texto, QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
        // Back in normal mode, the same resolve asks the fake again and brings 6503 to A.
        r.forma = FormaEmissaoMDFe(0);
        r.resolverMDFe(r.selecionarMDFe({6503}));
        QCOMPARE(situacao(6503), QStringLiteral("A"));
    }

    // The resolve request without any answer keeps the manifest in processing, not discarded.
    void resolveSemResposta() {
        // Uses copy 6502, which the fake already knows from the lot test.
        const QString chave = QStringLiteral("35240312345678000195580010000065021000065026");
        poe(6502, QStringLiteral("P"));
        m_fake.mdfe().documentos[chave].situacao = QStringLiteral("ENVIADA");
        fakes::RegraFake queda;
        queda.caminho = "/ManagerAPIWeb/mdfe/resolve";
        queda.vezes = 1;
        // The fake drops the connection once on the resolve path and then answers normally.
        queda.resposta.modo = fakes::RespostaFake::Modo::DerrubaConexao;
        m_fake.adicionaRegra(queda);
        RoteiroMDFe r = roteiro();
        r.resolverMDFe(r.selecionarMDFe({6502}));
        QCOMPARE(situacao(6502), QStringLiteral("P"));
        // With no answer, the manifest must neither leave P nor be discarded on the service.
        QVERIFY(!m_fake.mdfe().descartes.contains(chave));
        // Rules are cleared before the second resolve, so this time the service really answers.
        m_fake.limpaRegras();
        // Refused by the service: back to typing and discarded there.
        m_fake.mdfe().documentos[chave].situacao = QStringLiteral("REJEITADA");
        m_fake.mdfe().documentos[chave].motivo = QStringLiteral("Falha");
        r.resolverMDFe(r.selecionarMDFe({6502}));
        QCOMPARE(situacao(6502), QStringLiteral("D"));
        QVERIFY(m_fake.mdfe().descartes.contains(chave));
    }

    void cancelamento_data() {
        QTest::addColumn<QString>("recusa");
        QTest::addColumn<QString>("esperado");
        // An empty refusal means the fake accepts. Otherwise the text before the pipe is the
        // status and the rest is the message carried by ErroEdoc.
        QTest::newRow("aceito") << "" << "C";
        QTest::newRow("recusado") << "573|Rejeição: Duplicidade de evento" << "A";
    }
    void cancelamento() {
        QFETCH(QString, recusa);
        // Resets 6501 to authorised, whatever earlier slots did to it.
        autorizadaNoServico(6501);
        m_fake.mdfe().recusaCancelamento = recusa;
        RoteiroMDFe r = roteiro();
        // The ampersand, equals sign and accent check that the justification reaches the event
        // unescaped and unchanged.
        const QString justificativa = QStringLiteral("Carga desistida & devolvida=ação");
        bool erro = false;
        try {
            // On acceptance the call returns nullopt. On refusal it throws, and the catch checks
            // that only the message part reaches the exception.
            QCOMPARE(r.cancelarUmMDFe(6501, justificativa), std::nullopt);
        } catch (const ErroEdoc& e) {
            erro = true;
            QCOMPARE(e.mensagem(), QStringLiteral("Rejeição: Duplicidade de evento"));
        }
        QCOMPARE(erro, !recusa.isEmpty());
        // The fake records the event even when it refuses it, so the justification is checked in
        // both rows.
        QTEST(situacao(6501), "esperado");
        const auto ev = m_fake.mdfe().eventos.last();
        QCOMPARE(ev.campos.value(QStringLiteral("Justificativa")), justificativa);
        if (recusa.isEmpty())
            QCOMPARE(valor("SELECT justificativa_cancelamento || '|' || numero_protocolo_cancelamento FROM brexa_fis.mdfe "
                           "WHERE id_mdfe = 6501"),
                     justificativa + QLatin1Char('|') + m_fake.mdfe().documentos.value(kChaveDemo).protocoloCancelamento);
        // Reset so the refusal does not leak into later slots.
        m_fake.mdfe().recusaCancelamento.clear();
    }
    // The session dies while the service answers: the manifest stays as it was.
    void cancelamentoSessaoPerdida() {
        autorizadaNoServico(6501);
        // A second login used to read the row after the fixture's own session has been killed.
        PGconn* outro = m_tdb.connect(QStringLiteral("operador2"));
        // PID of the fixture's own backend, the one to be terminated.
        const QString pid = test::queryValue(m_conn, QStringLiteral("SELECT pg_backend_pid()"));
        fakes::RegraFake lenta;
        lenta.caminho = "/ManagerAPIWeb/mdfe/cancela";
        lenta.vezes = 1;
        lenta.resposta.modo = fakes::RespostaFake::Modo::Lenta;
        // The reply is delayed 400 ms, and the timer below kills the session 150 ms in, so the
        // answer arrives after the session is gone.
        lenta.resposta.atrasoMs = 400;
        lenta.resposta.corpo = "935|135|Evento registrado";
        m_fake.adicionaRegra(lenta);
        QTimer::singleShot(150, [&] { m_tdb.value(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid)); });
        RoteiroMDFe r = roteiro();
        // The cancellation must surface as ErroEdoc, not a crash, when the database session
        // vanishes.
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, r.cancelarUmMDFe(6501, QStringLiteral("x")));
        // Read through the other login: the row must still be A, since the killed session could
        // not have stored the cancellation.
        QCOMPARE(test::queryValue(outro, QStringLiteral("SELECT situacao_mdfe FROM brexa_fis.mdfe WHERE id_mdfe = 6501")),
                 QStringLiteral("A"));
        PQfinish(outro);
        m_fake.limpaRegras();
        // m_conn is dead after pg_terminate_backend, so the fixture reconnects and rebinds a new
        // Database before the next slot.
        release();
        m_conn = m_tdb.connect();
        m_db = std::make_unique<db::Database>();
        m_db->bind(m_conn);
    }

    void encerramento_data() {
        QTest::addColumn<QString>("hoje");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("dh");
        // In each row, dh carries the offset the session zone gives that moment, -02:00 during
        // daylight saving and -03:00 otherwise.
        QTest::newRow("inicio do horario de verao 2018") << "2018-11-04 12:00:00" << "2018-11-04" << "2018-11-04T12:00:00-02:00";
        QTest::newRow("fim do horario de verao 2019") << "2019-02-16 22:00:00" << "2019-02-16" << "2019-02-16T22:00:00-02:00";
        QTest::newRow("inverno") << "2024-03-05 10:00:00" << "2024-03-05" << "2024-03-05T10:00:00-03:00";
    }
    void encerramento() {
        QFETCH(QString, hoje);
        autorizadaNoServico(6502);
        m_fake.mdfe().eventos.clear();
        // The server clock is fixed to the row's moment, so the closing date and DHEvento come
        // from it rather than from the real time.
        m_tdb.exec(QStringLiteral("DELETE FROM brexa.relogio_servidor; INSERT INTO brexa.relogio_servidor (fixo) VALUES ('%1')").arg(hoje));
        m_tdb.exec(QStringLiteral("UPDATE brexa_fis.mdfe SET data_encerramento = NULL WHERE id_mdfe = 6502"));
        RoteiroMDFe r = roteiro();
        QCOMPARE(r.encerrarUmMDFe(6502), std::nullopt);
        // The clock is released right after the call, before any assertion can return early.
        m_tdb.exec(QStringLiteral("DELETE FROM brexa.relogio_servidor"));
        QCOMPARE(situacao(6502), QStringLiteral("E"));
        const auto ev = m_fake.mdfe().eventos.last();
        QCOMPARE(ev.tipo, QStringLiteral("encerra"));
        QTEST(ev.campos.value(QStringLiteral("DataEncerramento")), "data");
        QTEST(ev.campos.value(QStringLiteral("DHEvento")), "dh");
        // The closing municipality is taken from the demo manifest's data; the value is checked
        // verbatim.
        QCOMPARE(ev.campos.value(QStringLiteral("CodMunicipioEncerramento")), QStringLiteral("3550308"));
        QFETCH(QString, data);
        QCOMPARE(valor("SELECT to_char(data_encerramento, 'YYYY-MM-DD') FROM brexa_fis.mdfe WHERE id_mdfe = 6502"), data);
        QVERIFY(registrou({QStringLiteral("MDFe: 6502 : Resultado: 135  Encerramento de MDF-e homologado"), CorLog::Verde}));
        // Not authorised any more: only the warning, nothing sent.
        const int eventos = int(m_fake.mdfe().eventos.size());
        QVERIFY(r.encerrarUmMDFe(6502).has_value());
        QCOMPARE(m_fake.mdfe().eventos.size(), eventos);
    }

    void condutores() {
        autorizadaNoServico(6503);
        RoteiroMDFe r = roteiro();
        // Two passes with the same driver. The event sequence must grow 1, 2, and each inclusion
        // is stored with its own sequence.
        for (int i = 1; i <= 2; ++i) {
            // The selection is reread each pass so it reflects the state after the previous
            // inclusion.
            const MDFeSelecionado m = r.selecionarMDFe({6503}).value(0);
            QCOMPARE(r.incluirCondutorMDFe(m, 6513), std::nullopt);
            const auto ev = m_fake.mdfe().eventos.last();
            QCOMPARE(ev.tipo, QStringLiteral("inccond"));
            QCOMPARE(ev.sequencia, i);
            QCOMPARE(ev.campos.value(QStringLiteral("NomeCondutor")), QStringLiteral("João Condutor"));
        }
        QCOMPARE(valor("SELECT string_agg(nome || ':' || sequencia_evento, ',' ORDER BY sequencia_evento) FROM "
                       "brexa_fis.mdfe_motorista WHERE id_mdfe = 6503 AND sequencia_evento IS NOT NULL"),
                 QStringLiteral("João Condutor:1,João Condutor:2"));
        // The driver search takes the configured functions as a list, bound.
        db::Query q;
        // The driver search SQL must open as is on the fixture database and find the demo driver
        // by Nome.
        q.setSQL(RoteiroMDFe::SqlPesquisaCondutor());
        q.open();
        QCOMPARE(q.fieldByName(QStringLiteral("Nome")).asString(), QStringLiteral("João Condutor"));
    }

    void emailXmlDamdfe() {
        autorizadaNoServico(6501);
        RoteiroMDFe r = roteiro();
        // One mail is posted per recipient address, and the log line is checked for one of them.
        r.enviarEmailMDFe(kChaveDemo, 6501, QStringLiteral("12"));
        QStringList enderecos;
        for (const auto& e : m_fake.mdfe().emails)
            enderecos << e.value(QStringLiteral("EmailDestinatario"));
        // Sorted because the order of the fake's mails is not asserted.
        enderecos.sort();
        QCOMPARE(enderecos, (QStringList{"compras@atacado.example", "faturamento@frigorifico.example"}));
        QVERIFY(registrou({QStringLiteral("Email enviado! MDFe: 12 ! Destinatário :compras@atacado.example"), CorLog::Verde}));

        QTemporaryDir pasta;
        // The file is named after the key, and its bytes must equal the XML the fake holds.
        r.exportarXMLMDFe(kChaveDemo, pasta.path());
        QFile xml(pasta.filePath(kChaveDemo + QStringLiteral(".xml")));
        QVERIFY(xml.open(QIODevice::ReadOnly));
        QCOMPARE(xml.readAll(), m_fake.mdfe().documentos.value(kChaveDemo).xml.toUtf8());
        // A key that is a relative path must be rejected with ErroEdoc instead of being used as a
        // file name.
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, r.exportarXMLMDFe(QStringLiteral("../../etc/passwd"), pasta.path()));

        // Returns one PDF path per selected manifest, inside the given folder and named by key.
        const QStringList pdfs = r.baixarDAMDFE(r.selecionarMDFe({6501}), pasta.path());
        QCOMPARE(pdfs, QStringList{pasta.filePath(kChaveDemo + QStringLiteral(".pdf"))});
        QFile pdf(pdfs.first());
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
    }

    // "Reenvia Email" on the manager's MDF-e sheet: an authorised manifest goes to each address
    // after the question; one in typing is refused before anything is posted.
    void telaReenviaEmail_data() {
        // Each row sets the situation, the addresses expected to receive mail, and the first
        // question or warning the sheet must show.
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QStringList>("enderecos");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("authorised") << "A"
                                    << QStringList{"compras@atacado.example", "faturamento@frigorifico.example"}
                                    << "Deseja reenviar o email da MDFe?";
        QTest::newRow("typing") << "D" << QStringList{}
                                << "Para a(s) mdfe(s) 12 selecionada(s) não é permitido envio de email! Somente é "
                                   "permitido enviar e-mail de MDFes Autorizadas ou Canceladas! ";
    }
    void telaReenviaEmail() {
        QFETCH(QString, estado);
        QFETCH(QStringList, enderecos);
        QFETCH(QString, mensagem);
        const QString antes = situacao(6501);
        // The scope guards restore the situation, the message service and the cookie even when a
        // QCOMPARE returns early.
        const auto repoe = qScopeGuard([&] { poe(6501, antes); });
        autorizadaNoServico(6501);
        poe(6501, estado);
        m_fake.mdfe().emails.clear();
        // The recording service captures the texts the sheet shows and supplies the Yes answer
        // instead of a user.
        auto mensagens = std::make_shared<RecordingMessageService>();
        setMessageService(mensagens);
        const auto solta = qScopeGuard([] { setMessageService(nullptr); });
        // The in-clause list is emptied and given only id 6501 before the sheet is prepared.
        core::LimpaClausulaIn(16);
        core::InsereClausulaIn(16, 6501.0);
        // The sheet speaks to the manager as the manifest's issuer.
        m_fake.defineCookie(MontaCookie(
            LeParametrosEdoc(1), valor(QStringLiteral("SELECT emitente_cnpj FROM brexa_fis.mdfe WHERE id_mdfe = 6501"))));
        // Restores the company's own cookie, which the other slots and initTestCase rely on.
        const auto cookie = qScopeGuard([this] {
            const ParametrosEdoc p = LeParametrosEdoc(1);
            m_fake.defineCookie(MontaCookie(p, p.cnpj));
        });
        TF_eDoc f;
        QVERIFY(f.preparaMDFe());
        f.b_SelecionarTodos->click();
        // Messages shown while preparing and selecting are dropped, so text 0 is the reply to the
        // resend button.
        mensagens->clear();
        mensagens->answer(MsgDlgBtn::Yes);
        f.btnReenvia->click();
        QCOMPARE(mensagens->texts().value(0), mensagem);
        QStringList enviados;
        for (const auto& e : m_fake.mdfe().emails)
            enviados << e.value(QStringLiteral("EmailDestinatario"));
        enviados.sort();
        QCOMPARE(enviados, enderecos);
        // Progress text appears only when mail was sent; the typing row posts nothing.
        QCOMPARE(f.RichProgresso->toPlainText().contains(QStringLiteral("! MDFe: 12 ! Destinatário :")),
                 !enderecos.isEmpty());
        // The button must be enabled again afterwards in both rows.
        QVERIFY(f.btnReenvia->isEnabled());
    }

    // After the send, each romaneio of a ticked authorised invoice: its authorised invoices, ten per mail,
    // per carrier address, each with its own company.
    void notificacoesTransportadora() {
        // All inserts are gathered into one string and executed once.
        QString sql = QStringLiteral(
            "UPDATE brexa_fis.empresa SET mail_faturamento_saida = 'nfe@frigorifico.example' WHERE codigo_empresa = 1;"
            "INSERT INTO brexa_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, placa_veiculo) "
            "VALUES (65901, 1, 6512, 'QWE4R56');");
        // Each invoice gets a nota_fiscal row and a nota_saida row tying it to a romaneio. Its id
        // doubles as number and key suffix.
        const auto nota = [&](int id, int romaneio, const char* situacao) {
            sql += QStringLiteral("INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, "
                                  "chave_acesso, situacao, data_emissao, valor_total, peso_bruto) VALUES (%1, 1, %1, "
                                  "'3524031234567800019555001000%1', '%3', '2024-03-05', 10.5, 2);"
                                  "INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, "
                                  "sequencial_romaneio, id_nota_fiscal, sequencial_pedido) VALUES (%1, 1, %1, %2, %1, 7);")
                       .arg(id)
                       .arg(romaneio)
                       .arg(QLatin1String(situacao));
        };
        // Romaneio 65900 receives 22 authorised invoices, then one in D and one in C that must
        // never appear in any mail.
        for (int i = 0; i < 22; ++i)
            nota(7000000 + i, 65900, "A");
        nota(7000100, 65900, "D");
        nota(7000101, 65900, "C");
        // Romaneio 65901, on the plate inserted above, gets three authorised invoices.
        for (int i = 0; i < 3; ++i)
            nota(7000200 + i, 65901, "A");
        m_tdb.exec(sql);
        // The registered check always returns true.
        RegistraEmailTransportadora([] { return true; });
        QList<NotaSelecionada> sel;
        NotaSelecionada a;
        a.id_nota_fiscal = 65901;
        a.situacao = QStringLiteral("A");
        NotaSelecionada b = a;
        b.id_nota_fiscal = 7000201;
        NotaSelecionada digitada = a;
        digitada.id_nota_fiscal = 7000100;
        digitada.situacao = QStringLiteral("D");
        // Only the invoices whose situation is A drive the step; the D selection must add nothing.
        EtapaFaturamento etapa{*m_db, {a, b, digitada}, [this](const LinhaLog& l) { m_log << l; }};
        ExecutaEtapasFaturamento(etapasFaturamentoNFe().aposEnvio, etapa);
        // Four notifications to the same carrier and sender for company 1, tipo E and enviado 0,
        // are expected.
        QCOMPARE(valor("SELECT string_agg(destinatario || '/' || remetente || '/' || codigo_empresa || '/' || tipo || '/' "
                       "|| enviado, ',') FROM brexa.notificacao"),
                 QStringLiteral("logistica@rapidos.example/nfe@frigorifico.example/1/E/0,").repeated(4).chopped(1));
        const QStringList mensagens = valor("SELECT string_agg(mensagem, '#' ORDER BY id_notificacao) FROM brexa.notificacao")
                                          .split(QLatin1Char('#'));
        QCOMPARE(mensagens.size(), 4);
        // The first mail holds three invoices and names the plate QWE4R56. The next three hold 10,
        // 10 and 3, the first two ending with CONTINUE... and the last with none, so the last
        // subject names romaneio 65900.
        const QList<int> notasPorMail{3, 10, 10, 3};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(int(mensagens[i].count(QStringLiteral("     Nota: "))), notasPorMail[i]);
            QCOMPARE(mensagens[i].endsWith(QStringLiteral("CONTINUE...")), i == 1 || i == 2);
            QVERIFY(mensagens[i].startsWith(QStringLiteral("Prezados Transportes Rápidos Ltda,\r\n")));
            QVERIFY(!mensagens[i].contains(QStringLiteral("Nota: 7000100")));
            QVERIFY(!mensagens[i].contains(QStringLiteral("Nota: 7000101")));
        }
        QVERIFY(mensagens[0].contains(QStringLiteral("veículo QWE4R56")));
        QVERIFY(mensagens[1].contains(QStringLiteral("     Valor Total: R$ 9999999999999.99\r\n")));
        QCOMPARE(valor("SELECT assunto FROM brexa.notificacao ORDER BY id_notificacao DESC LIMIT 1"),
                 QStringLiteral("Romaneio 65900 - Frigorífico Demonstração Ltda"));
        QVERIFY(registrou({QStringLiteral("E-mail do Romaneio (65900) enviado para Transportadora (6512)."), CorLog::Preto}));
        // The final line closes the run after the per-romaneio lines.
        QCOMPARE(m_log.last().texto, QStringLiteral("Envio de email para Transportadora finalizado."));
        // No authorised invoice in the selection: no line at all.
        m_log.clear();
        // With only a D invoice selected, the resend step must log nothing at all.
        EtapaFaturamento nenhuma{*m_db, {digitada}, [this](const LinhaLog& l) { m_log << l; }};
        ExecutaEtapasFaturamento(etapasFaturamentoNFe().aposReenvioEmail, nenhuma);
        QVERIFY(m_log.isEmpty());
    }

    // Two clerks send one manifest at once: one lot carries it, the other is refused.
    void doisBalconistas() {
        poe(6502, QStringLiteral("D"));
        // Lots are counted relative to now, since earlier slots have already posted lots.
        const int lotes = int(m_fake.mdfe().lotes.size());
        std::promise<void> tomou;
        // The other clerk takes the row from D to P inside an open transaction and holds it 400 ms
        // before committing.
        std::thread outro([&] {
            PGconn* c = m_tdb.connect(QStringLiteral("operador2"));
            test::execOn(c, QStringLiteral("BEGIN"));
            test::execOn(c, QStringLiteral("UPDATE brexa_fis.mdfe SET situacao_mdfe = 'P' WHERE id_mdfe = 6502 AND "
                                           "situacao_mdfe = 'D'"));
            tomou.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            test::execOn(c, QStringLiteral("COMMIT"));
            PQfinish(c);
        });
        // Waits until the other update has run, so the send starts while that transaction still
        // holds the row.
        tomou.get_future().wait();
        RoteiroMDFe r = roteiro();
        r.enviarMDFe(r.selecionarMDFe({6502}));
        outro.join();
        // No new lot may reach the fake. The send must notice the manifest is no longer in D and
        // log the red warning.
        QCOMPARE(m_fake.mdfe().lotes.size(), lotes);
        QVERIFY(registrou({QStringLiteral("Atenção! O MDFe não está mais em Digitação: outro usuário já o enviou."),
                           CorLog::Vermelho}));
        // The row keeps the P written by the other clerk.
        QCOMPARE(situacao(6502), QStringLiteral("P"));
    }

    // A login that may only read: the first setter is refused and nothing is posted.
    void somenteLeitura() {
        poe(6502, QStringLiteral("D"));
        // The selection is taken on the normal login before switching to the read-only one.
        const QList<MDFeSelecionado> sel = roteiro().selecionarMDFe({6502});
        release();
        m_conn = m_tdb.connect(QStringLiteral("leitor"));
        m_db = std::make_unique<db::Database>();
        m_db->bind(m_conn);
        // Cleared so that only requests made under the read-only login are checked.
        m_fake.limpaRequisicoes();
        roteiro().enviarMDFe(sel);
        // The normal login is restored before any assertion, so an early return cannot leave later
        // slots read-only.
        release();
        m_conn = m_tdb.connect();
        m_db = std::make_unique<db::Database>();
        m_db->bind(m_conn);
        // No request may reach the envia path.
        for (const auto& q : m_fake.requisicoes())
            QVERIFY2(q.caminho != "/ManagerAPIWeb/mdfe/envia", q.caminho.constData());
        // The refusal must be the last, red log line and mention read-only. The row stays in D.
        QVERIFY2(m_log.last().cor == CorLog::Vermelho && m_log.last().texto.contains(QStringLiteral("read-only")),
                 qPrintable(textoLog()));
        QCOMPARE(situacao(6502), QStringLiteral("D"));
    }
};

// Generates main() running this class's private slots in order.
QTEST_MAIN(TstMDFeRoteiro)
#include "tst_mdfe_roteiro.moc"
