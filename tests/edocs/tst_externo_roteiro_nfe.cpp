// The NF-e road from outside, against the fake manager over loopback and the stand-in database:
// a lot of several notes with mixed outcomes, another delimiter, a lot line cut short, an XML
// fetch answered with an exception and the service down.
#include "ClienteManagerEdoc.h"
#include "ParametrosEdoc.h"
#include "RoteiroNFe.h"
#include "TX2NFe.h"

#include "FakeManagerEdoc.h"
#include "NFeFake.h"
#include "boundfixture.h"

#include <QTcpServer>
#include <QtTest>

#include <time.h>

using namespace brexa::edocs;
using brexa::fakes::DesfechoNFe;
using brexa::fakes::FakeManagerEdoc;
using brexa::fakes::RegraFake;

namespace {
// Keys of model 55, series 1, numbers 101 to 103, emission type 1.
const QString kChave1 = QStringLiteral("35240112345678000195550010000001011000001011");
const QString kChave2 = QStringLiteral("35240112345678000195550010000001021000001022");
const QString kChave3 = QStringLiteral("35240112345678000195550010000001031000001033");
// Number 104 issued in EPEC (emission type 4).
const QString kChaveEpecRoteiro = QStringLiteral("35240112345678000195550010000001044000001044");

// Seeds one company, its NF-e and sales parameters, and four notes (501 to 504) in situation 'D'
// with a nfe2_dados row each. Each chave_acesso equals one of the keys above, so outcomes the fake
// looks up by key land on the matching row. Only 504 has forma_emissao 4. The host and port stored
// here are not what the tests connect to, because each test configures its client from
// parametros().
const char kFixtureRoteiro[] =
    "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf, tipo_pessoa, regime_tributario)"
    " VALUES (1, 'EMPRESA DE TESTE LTDA', '12345678000195', 'SP', 'J', 3);"
    "INSERT INTO brexa_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario,"
    " edoc_senha, edoc_delimitador, edoc_motivos_contingencia, identificacao_ambiente_nfe,"
    " envia_hash_resp_tecnico, ativa_controle_epec)"
    " VALUES (1, '127.0.0.1', '1', 'grupo', 'fiscal', 'segredo', '|', 'SEFAZ fora do ar', 2, 0, 0);"
    "INSERT INTO brexa_ven.parametros (codigo_empresa, utiliza_nfe, permite_contigencia_fsda, versao_xml_nfe)"
    " VALUES (1, 1, 1, '4.00');"
    "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, especie, serie, numero_documento, chave_acesso,"
    " data_emissao, valor_total, situacao, codigo_empresa, tipo_documento, uf, emitente, forma_emissao, origem,"
    " senha_chave_acesso)"
    " VALUES (501, 'NFE', '1', 101, '35240112345678000195550010000001011000001011', '2024-01-15 10:00:00', 100.00,"
    "         'D', 1, 1, 35, 0, 1, 'VE', '00000101'),"
    "        (502, 'NFE', '1', 102, '35240112345678000195550010000001021000001022', '2024-01-15 10:00:00', 200.00,"
    "         'D', 1, 1, 35, 0, 1, 'VE', '00000102'),"
    "        (503, 'NFE', '1', 103, '35240112345678000195550010000001031000001033', '2024-01-15 10:00:00', 300.00,"
    "         'D', 1, 1, 35, 0, 1, 'VE', '00000103'),"
    "        (504, 'NFE', '1', 104, '35240112345678000195550010000001044000001044', '2024-01-15 10:00:00', 400.00,"
    "         'D', 1, 1, 35, 0, 4, 'VE', '00000104');"
    "INSERT INTO brexa_nfe.nfe2_dados (id_nota_fiscal, natop_b04, tpamb_b24, finnfe_b25, vprod_w07)"
    " VALUES (501, 'VENDA', '2', '1', '100.00'), (502, 'VENDA', '2', '1', '200.00'),"
    "        (503, 'VENDA', '2', '1', '300.00'), (504, 'VENDA', '2', '1', '400.00');";

// Turns a log colour into a label for textoLog; any colour other than green or red prints as
// "preto".
QString corTexto(CorLog c) {
    switch (c) {
    case CorLog::Verde: return QStringLiteral("verde");
    case CorLog::Vermelho: return QStringLiteral("vermelho");
    default: return QStringLiteral("preto");
    }
}
} // namespace

// The private BoundFixture base supplies m_tdb, bindAfter and release, used for every database
// read and write. m_fake lives for the whole run and is reset in init, so no test sees another's
// rules, requests or lots.
class TstExternoRoteiroNFe : public QObject, private BoundFixture {
    Q_OBJECT

    FakeManagerEdoc m_fake;
    // Every line the route reports through its callback lands here; it is cleared in init and, in
    // resolveSemHandleNaoDescarta, between the two commands.
    QList<LinhaLog> m_log;

    // Builds the client configuration in memory rather than reading the fixture row, so a test can
    // aim at the fake's port or at a closed one and choose the delimiter; the cnpj matches the
    // fixture company.
    ParametrosEdoc parametros(const QString& delimitador, quint16 porta) const {
        ParametrosEdoc p;
        p.codigo_empresa = 1;
        p.edoc_host = QStringLiteral("127.0.0.1");
        p.edoc_porta = QString::number(porta);
        p.edoc_grupo = QStringLiteral("grupo");
        p.edoc_usuario = QStringLiteral("fiscal");
        p.edoc_senha = QStringLiteral("segredo");
        p.edoc_delimitador = delimitador;
        p.cnpj = QStringLiteral("12345678000195");
        p.svc = QStringLiteral("SVC-AN");
        return p;
    }
    // Returns a single query result as text; tests that must tell NULL from empty wrap the column
    // in coalesce.
    QString valor(const QString& sql) const { return m_tdb.value(sql); }
    QString situacao(qint64 id) const {
        return valor(QStringLiteral("SELECT situacao FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(id));
    }
    // Renders the whole log as "colour: text" lines, used as the failure message so a broken
    // assertion shows what the route reported.
    QString textoLog() const {
        QStringList l;
        for (const LinhaLog& x : m_log) l << corTexto(x.cor) + QStringLiteral(": ") + x.texto;
        return l.join(u'\n');
    }
    // True when an entry has exactly this colour and contains the fragment anywhere; for example
    // "102" in red matches "NFe: 102 : Código ...".
    bool logTem(const QString& trecho, CorLog cor) const {
        for (const LinhaLog& x : m_log)
            if (x.cor == cor && x.texto.contains(trecho)) return true;
        return false;
    }
    // Counts the requests the fake recorded for an exact path, whatever the method; init clears
    // the record, so the count belongs to the current test.
    int pedidos(const QByteArray& caminho) const {
        int n = 0;
        for (const auto& r : m_fake.requisicoes())
            if (r.caminho == caminho) ++n;
        return n;
    }

private slots:
    // TZ and PGTZ are set and tzset is called so the process and the database session share one
    // local time; authorisation and cancellation dates are compared as DD/MM/YYYY HH24:MI:SS text,
    // and a mismatch would shift the hour.
    void initTestCase() {
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        tzset();
        // The suite stops here unless inicia() returns nonzero, since every later test talks to
        // the fake.
        QVERIFY(m_fake.inicia() != 0);
        m_fake.defineCookie(QByteArray());
        // Loads the fixture rows once for the whole run; init only resets the columns the tests
        // change.
        bindAfter(QString::fromUtf8(kFixtureRoteiro));
    }
    void cleanupTestCase() { release(); }
    // Restores the fake's rules, recorded requests, per-key outcomes, issued documents, lots,
    // delimiter and default outcome before each test.
    void init() {
        m_fake.limpaRegras();
        m_fake.limpaRequisicoes();
        m_fake.nfe().porChave.clear();
        m_fake.nfe().documentos.clear();
        m_fake.nfe().lotes.clear();
        m_fake.nfe().delimitador = QStringLiteral("|");
        m_fake.nfe().padrao = DesfechoNFe{};
        m_log.clear();
        // Puts all four notes back in typing with no protocol, date or stored files, and normal
        // emission for now.
        m_tdb.exec(QStringLiteral(
            "UPDATE brexa_nfe.nota_fiscal SET situacao = 'D', forma_emissao = 1, numero_protocolo = NULL,"
            " data_autorizacao = NULL, arquivo_nfe = NULL, arquivo_tx2 = NULL WHERE id_nota_fiscal IN (501, 502, 503, 504)"));
        // Runs after the previous statement because that one sets forma_emissao to 1 on 504 too;
        // 504 must stay an EPEC note.
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET forma_emissao = 4 WHERE id_nota_fiscal = 504"));
        // Empties the routine-call record so the counts of denial and replication calls belong to
        // this test alone.
        m_tdb.exec(QStringLiteral("DELETE FROM brexa_nfe.chamada_manager"));
    }

    // A lot of three notes: one authorised, one denied, one rejected; each note gets its own outcome.
    void loteMisto_data() {
        // The two-character delimiter checks that splitting does not assume one character.
        QTest::addColumn<QString>("delimitador");
        QTest::newRow("barra") << "|";
        QTest::newRow("ponto e virgula") << ";";
        QTest::newRow("dois caracteres") << "#$";
    }
    void loteMisto() {
        QFETCH(QString, delimitador);
        // The fake answers with the same delimiter the client is given at its configuration, so
        // each row exercises both sides with that separator.
        m_fake.nfe().delimitador = delimitador;
        DesfechoNFe autoriza;
        DesfechoNFe denega;
        denega.tipo = DesfechoNFe::Tipo::Denega;
        DesfechoNFe rejeita;
        rejeita.tipo = DesfechoNFe::Tipo::Rejeita;
        rejeita.cStat = QStringLiteral("209");
        rejeita.motivo = QStringLiteral("Rejeicao: IE do emitente invalida");
        // Outcomes are chosen per access key; the default-constructed DesfechoNFe is the one
        // expected to end in authorisation.
        m_fake.nfe().porChave.insert(kChave1, autoriza);
        m_fake.nfe().porChave.insert(kChave2, denega);
        m_fake.nfe().porChave.insert(kChave3, rejeita);

        ClienteManagerEdoc cliente;
        cliente.configura(parametros(delimitador, m_fake.porta()));
        // Ten seconds bounds each call so a stuck exchange fails the test instead of hanging it.
        cliente.defineTempoLimite(std::chrono::milliseconds(10000));
        RoteiroNFe roteiro(cliente, [this](const LinhaLog& l) { m_log << l; });
        // Selection reads the notes from the database by id; all three must be found before the
        // send means anything.
        const QList<NotaSelecionada> notas = roteiro.selecionarNFe({501, 502, 503});
        QCOMPARE(notas.size(), 3);
        try {
            // Mixed outcomes must not raise; any exception fails the test with the log attached.
            roteiro.EnviaLoteNFe(notas);
        } catch (const std::exception& e) {
            QFAIL(qPrintable(QStringLiteral("the lot raised: ") + TextoErro(e) + u'\n' + textoLog()));
        }

        // One lot holding all three documents shows the notes went out in a single send, not one
        // by one.
        QCOMPARE(m_fake.nfe().lotes.size(), 1);
        QCOMPARE(m_fake.nfe().lotes.first().documentos.size(), 3);

        // Authorised: protocol, date and XML as the service gave them.
        QVERIFY2(situacao(501) == QStringLiteral("A"), qPrintable(textoLog()));
        // The fake keeps what it issued per key, so protocol and date are compared with its own
        // values rather than fixed text.
        const auto e1 = m_fake.nfe().documentos.value(kChave1);
        QVERIFY(!e1.protocolo.isEmpty());
        QCOMPARE(valor(QStringLiteral("SELECT numero_protocolo FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 501")),
                 e1.protocolo);
        QCOMPARE(valor(QStringLiteral("SELECT to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS')"
                                      " FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 501")),
                 e1.dataAutorizacao);
        const QString xml = valor(QStringLiteral("SELECT arquivo_nfe FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 501"));
        // The stored XML must be the whole processed document, starting at a tag and ending with
        // the closing nfeProc.
        QVERIFY2(xml.startsWith(QStringLiteral("<")) && xml.endsWith(QStringLiteral("</nfeProc>")), qPrintable(xml));
        QVERIFY(xml.contains(kChave1));

        // Denied through the database's routine.
        QCOMPARE(situacao(502), QStringLiteral("G"));
        // The denial is proved by exactly one recorded call to denegar_nfe_facade with argument
        // '502'.
        QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM brexa_nfe.chamada_manager"
                                      " WHERE rotina = 'denegar_nfe_facade' AND argumentos = '502'")),
                 QStringLiteral("1"));
        // Rejected: back in typing, in normal emission, discarded from the service.
        QCOMPARE(situacao(503), QStringLiteral("D"));
        // Rejection also resets the emission form to normal (1).
        QCOMPARE(valor(QStringLiteral("SELECT forma_emissao FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 503")),
                 QStringLiteral("1"));
        // Exactly one discard request: only the rejected note is discarded, not the authorised or
        // denied ones.
        QCOMPARE(pedidos("/ManagerAPIWeb/nfe/descarta"), 1);
        QVERIFY(valor(QStringLiteral("SELECT numero_protocolo FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 503")).isEmpty());

        // The log: the authorised note in green, the others in red with their codes.
        QVERIFY2(logTem(QStringLiteral("NFe: 101 : "), CorLog::Verde), qPrintable(textoLog()));
        // The denial line only has to carry the "Código " prefix; its code is not fixed by this
        // test.
        QVERIFY2(logTem(QStringLiteral("NFe: 102 : Código "), CorLog::Vermelho), qPrintable(textoLog()));
        // The two spaces between the code and the reason are part of the expected format.
        QVERIFY2(logTem(QStringLiteral("NFe: 103 : Código 209  Rejeicao: IE do emitente invalida"), CorLog::Vermelho),
                 qPrintable(textoLog()));
        // The text sent is stored on each note.
        for (int id : {501, 502, 503}) {
            // Every sent note keeps its text, and each stored text must contain both the INCLUIR
            // and SALVAR commands.
            const QString tx2 = valor(QStringLiteral("SELECT arquivo_tx2 FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(id));
            QVERIFY2(tx2.contains(QStringLiteral("INCLUIR")) && tx2.contains(QStringLiteral("SALVAR")), qPrintable(tx2));
        }
    }

    // A hostile lot line (cut short, an unknown situation): its note is left as it was and named
    // in the log; the others are applied.
    void linhaCortadaSoAfetaSuaNota_data() {
        // Each row gives the middle line of the query answer and whether its note must be reported
        // in red.
        QTest::addColumn<QString>("linha");
        QTest::addColumn<bool>("vermelha");
        // Cut right after the status code, so the fields that follow it are absent.
        QTest::newRow("cortada") << QString("135240000000902|" + kChave2 + "|100") << true;
        // Full length but with an unknown situation XPTO; the note only has to be named in the
        // log, in any colour.
        QTest::newRow("situacao desconhecida")
            << QString("135240000000902|" + kChave2 + "|100|Autorizado|XPTO|N|||15/01/2024 10:05:00|102|1||") << false;
    }
    void linhaCortadaSoAfetaSuaNota() {
        QFETCH(QString, linha);
        QFETCH(bool, vermelha);
        ClienteManagerEdoc cliente;
        cliente.configura(parametros(QStringLiteral("|"), m_fake.porta()));
        cliente.defineTempoLimite(std::chrono::milliseconds(10000));
        // Replaces the fake's query answer with a fixed body, with no cookie required, so the
        // three result lines are exactly as written here.
        RegraFake consulta;
        consulta.metodo = "GET";
        consulta.caminho = "/ManagerAPIWeb/nfe/consulta";
        consulta.exigeCookie = false;
        // Three CRLF-separated lines in key order: 501 authorised with its XML in CDATA, the data
        // row's line for 502, then 503 denied with status 302.
        consulta.resposta.corpo =
            ("135240000000901|" + kChave1 + "|100|Autorizado o uso da NF-e|AUTORIZADA|N|||15/01/2024 10:05:00|101|1||"
             "<![CDATA[<nfeProc><NFe>" + kChave1 + "</NFe></nfeProc>]]>\r\n"
             + linha + "\r\n"
             "135240000000903|" + kChave3 + "|302|Uso Denegado|DENEGADA|N|||15/01/2024 10:05:00|103|1||\r\n")
                .toUtf8();
        m_fake.adicionaRegra(consulta);
        RoteiroNFe roteiro(cliente, [this](const LinhaLog& l) { m_log << l; });
        const QList<NotaSelecionada> notas = roteiro.selecionarNFe({501, 502, 503});
        QCOMPARE(notas.size(), 3);
        try {
            roteiro.EnviaLoteNFe(notas);
        } catch (const std::exception& e) {
            // An exception is logged instead of failing, because the assertions are about what
            // each note ended up storing.
            m_log << LinhaLog{TextoErro(e), CorLog::Vermelho};
        }
        // Protocol and date come from the first fixed line, which shows the good line before the
        // bad one was applied in full.
        QVERIFY2(situacao(501) == QStringLiteral("A"), qPrintable(textoLog()));
        QCOMPARE(valor(QStringLiteral("SELECT numero_protocolo FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 501")),
                 QStringLiteral("135240000000901"));
        QCOMPARE(valor(QStringLiteral("SELECT to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS')"
                                      " FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 501")),
                 QStringLiteral("15/01/2024 10:05:00"));
        // The cut line's note stays as the lot left it (sent, pending).
        QCOMPARE(situacao(502), QStringLiteral("P"));
        // A cut line must produce a red entry naming 102; the unknown situation only needs the
        // "NFe: 102 : " prefix somewhere in the log.
        if (vermelha) QVERIFY2(logTem(QStringLiteral("102"), CorLog::Vermelho), qPrintable(textoLog()));
        else QVERIFY2(textoLog().contains(QStringLiteral("NFe: 102 : ")), qPrintable(textoLog()));
        // The note after it still gets its answer.
        QVERIFY2(situacao(503) == QStringLiteral("G"), qPrintable(textoLog()));
    }

    // An XML fetch answered with an exception stores nothing on the authorised note.
    void xmlComExcecaoNaoGrava() {
        // The note is marked authorised first, the state in which its XML is fetched.
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 501"));
        RegraFake xml;
        xml.metodo = "GET";
        xml.caminho = "/ManagerAPIWeb/nfe/xml";
        xml.exigeCookie = false;
        // An answer of the form EXCEPTION|class|message, which must not be stored as XML.
        xml.resposta.corpo = "EXCEPTION|EspdManNFeXmlNotFoundException|Documento nao encontrado";
        m_fake.adicionaRegra(xml);
        ClienteManagerEdoc cliente;
        cliente.configura(parametros(QStringLiteral("|"), m_fake.porta()));
        cliente.defineTempoLimite(std::chrono::milliseconds(10000));
        RoteiroNFe roteiro(cliente, [this](const LinhaLog& l) { m_log << l; });
        // The return is built by hand so GravaXMLNFe runs alone, without a lot or a query.
        TRetornoManager r;
        r.id_documento = 501;
        r.defineChaveAcesso(kChave1);
        r.situacao = QStringLiteral("A");
        try {
            roteiro.GravaXMLNFe(r);
        } catch (const std::exception&) {
            // Told to the clerk or not, what matters is what was stored.
        }
        // Exactly one fetch: the failure is not retried.
        QCOMPARE(pedidos("/ManagerAPIWeb/nfe/xml"), 1);
        // coalesce turns NULL into '<nulo>', so an empty stored string would fail the check too.
        QCOMPARE(valor(QStringLiteral("SELECT coalesce(arquivo_nfe, '<nulo>') FROM brexa_nfe.nota_fiscal"
                                      " WHERE id_nota_fiscal = 501")),
                 QStringLiteral("<nulo>"));
    }

    // An EPEC note answered pending in a lot is discarded and sent once more, alone, with the
    // mode ignored; that single send triggers no other.
    void epecDescartadaEReenviada() {
        // A rejection with status 301 on the EPEC key; after the resend the note is expected in
        // 'P', pending.
        DesfechoNFe rejeita;
        rejeita.tipo = DesfechoNFe::Tipo::Rejeita;
        rejeita.cStat = QStringLiteral("301");
        rejeita.motivo = QStringLiteral("Rejeicao: evento EPEC ainda nao compartilhado");
        m_fake.nfe().porChave.insert(kChaveEpecRoteiro, rejeita);
        ClienteManagerEdoc cliente;
        cliente.configura(parametros(QStringLiteral("|"), m_fake.porta()));
        cliente.defineTempoLimite(std::chrono::milliseconds(10000));
        RoteiroNFe roteiro(cliente, [this](const LinhaLog& l) { m_log << l; });
        // The normal note and the EPEC note go out together in the first lot.
        const QList<NotaSelecionada> notas = roteiro.selecionarNFe({501, 504});
        QCOMPARE(notas.size(), 2);
        try {
            roteiro.EnviaLoteNFe(notas);
        } catch (const std::exception& e) {
            QFAIL(qPrintable(TextoErro(e) + u'\n' + textoLog()));
        }
        QCOMPARE(situacao(501), QStringLiteral("A"));
        QCOMPARE(situacao(504), QStringLiteral("P"));
        const auto& lotes = m_fake.nfe().lotes;
        // Exactly two lots: the first with both notes, the second the single resend, and nothing
        // after it.
        QCOMPARE(lotes.size(), 2);
        QVERIFY(!lotes.at(0).ignorarModo);
        QCOMPARE(lotes.at(0).documentos.size(), 2);
        QVERIFY(lotes.at(1).ignorarModo);
        QCOMPARE(lotes.at(1).documentos.size(), 1);
        QCOMPARE(lotes.at(1).documentos.first().chave, kChaveEpecRoteiro);
        // The resend marks itself with a final "ignorarmodo=true" line in the lot text.
        QCOMPARE(lotes.at(1).linhas.last(), QStringLiteral("ignorarmodo=true"));
        // One discard, of the EPEC note before its resend.
        QCOMPARE(pedidos("/ManagerAPIWeb/nfe/descarta"), 1);
    }

    // Resolve of a note whose handle the service lost: the note is not discarded, it goes back
    // to typing and the clerk sees why.
    void resolveSemHandleNaoDescarta() {
        // Keeps the note processing and makes the fake forget its handle, so a later resolve
        // cannot find it.
        DesfechoNFe processando;
        processando.tipo = DesfechoNFe::Tipo::Processando;
        processando.perdeHandle = true;
        m_fake.nfe().porChave.insert(kChave1, processando);
        ClienteManagerEdoc cliente;
        cliente.configura(parametros(QStringLiteral("|"), m_fake.porta()));
        cliente.defineTempoLimite(std::chrono::milliseconds(10000));
        RoteiroNFe roteiro(cliente, [this](const LinhaLog& l) { m_log << l; });
        try {
            // The send leaves the note pending, which is the state resolve works on.
            roteiro.EnviaLoteNFe(roteiro.selecionarNFe({501}));
        } catch (const std::exception& e) {
            QFAIL(qPrintable(TextoErro(e) + u'\n' + textoLog()));
        }
        QCOMPARE(situacao(501), QStringLiteral("P"));
        // The log is cleared so the red-line check below sees only what resolve reported.
        m_log.clear();
        try {
            roteiro.resolverNFeFacade(roteiro.selecionarNFe({501}));
        } catch (const std::exception& e) {
            m_log << LinhaLog{TextoErro(e), CorLog::Vermelho};
        }
        // Resolve is asked exactly once and no discard follows, yet the note returns to 'D' and
        // the log names EspdManNFeHandleNotFoundException in red.
        QVERIFY2(pedidos("/ManagerAPIWeb/nfe/resolve") == 1, qPrintable(textoLog()));
        QCOMPARE(pedidos("/ManagerAPIWeb/nfe/descarta"), 0);
        QCOMPARE(situacao(501), QStringLiteral("D"));
        QVERIFY2(logTem(QStringLiteral("EspdManNFeHandleNotFoundException"), CorLog::Vermelho), qPrintable(textoLog()));
    }

    // A cancellation answer records the cancellation inside the replication switch.
    void canceladaDentroDaReplicacao() {
        // Cancellation is applied to a note already authorised.
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 501"));
        ClienteManagerEdoc cliente;
        cliente.configura(parametros(QStringLiteral("|"), m_fake.porta()));
        cliente.defineTempoLimite(std::chrono::milliseconds(10000));
        RoteiroNFe roteiro(cliente, [this](const LinhaLog& l) { m_log << l; });
        TRetornoManager r;
        r.id_documento = 501;
        r.defineChaveAcesso(kChave1);
        // Situation 'C' with protocol and date text, the fields the cancellation path stores.
        r.situacao = QStringLiteral("C");
        r.protocoloCancelamento = QStringLiteral("135240000009999");
        r.dataCancelamento = QStringLiteral("16/01/2024 09:30:00");
        try {
            roteiro.AplicaRetornoNFe(r, true);
        } catch (const std::exception& e) {
            QFAIL(qPrintable(TextoErro(e) + u'\n' + textoLog()));
        }
        QCOMPARE(situacao(501), QStringLiteral("C"));
        QCOMPARE(valor(QStringLiteral("SELECT numero_protocolo_cancelamento || ' ' ||"
                                      " to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')"
                                      " FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 501")),
                 QStringLiteral("135240000009999 16/01/2024 09:30:00"));
        // string_agg ordered by ordem must give enable then disable exactly once each, so the
        // cancellation was recorded between the two calls.
        QCOMPARE(valor(QStringLiteral("SELECT string_agg(rotina, ',' ORDER BY ordem) FROM brexa_nfe.chamada_manager"
                                      " WHERE rotina LIKE '%replication%'")),
                 QStringLiteral("enable_replication_mode,disable_replication_mode"));
    }

    // The service down: the command ends with a red line and no note changes.
    void servicoForaDoAr() {
        // Listening on port 0 takes a free port; the server closes when the block ends, so
        // connections to that port are refused.
        quint16 porta = 0;
        {
            QTcpServer s;
            QVERIFY(s.listen(QHostAddress::LocalHost, 0));
            porta = s.serverPort();
        }
        ClienteManagerEdoc cliente;
        cliente.configura(parametros(QStringLiteral("|"), porta));
        // A shorter timeout, since nothing will answer.
        cliente.defineTempoLimite(std::chrono::milliseconds(5000));
        RoteiroNFe roteiro(cliente, [this](const LinhaLog& l) { m_log << l; });
        const QList<NotaSelecionada> notas = roteiro.selecionarNFe({501, 502});
        QCOMPARE(notas.size(), 2);
        try {
            // The facade command is used here instead of the lot call, and its failure is caught
            // and logged rather than failing the test.
            roteiro.EnviaNFeFacade(notas);
        } catch (const std::exception& e) {
            m_log << LinhaLog{TextoErro(e), CorLog::Vermelho};
        }
        // A blank red line does not count; at least one red line with text is required.
        bool vermelha = false;
        for (const LinhaLog& l : m_log)
            vermelha = vermelha || (l.cor == CorLog::Vermelho && !l.texto.trimmed().isEmpty());
        QVERIFY2(vermelha, qPrintable(textoLog()));
        QCOMPARE(situacao(501), QStringLiteral("D"));
        QCOMPARE(situacao(502), QStringLiteral("D"));
        // No text is stored on either note, so a failed connection leaves the notes untouched.
        QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM brexa_nfe.nota_fiscal"
                                      " WHERE id_nota_fiscal IN (501, 502) AND arquivo_tx2 IS NOT NULL")),
                 QStringLiteral("0"));
    }

    // The NF-e text always carries the FCP total ('0' when there is none) after the destination
    // field, each item's taxable-unit GTIN (the EAN or "SEM GTIN") after the item's value, and a
    // blank CNPJ line for a recipient without a tax number.
    void tx2TresCampos_data() {
        // Inputs for the header FCP, item EAN, recipient CNPJ and CPF, then the exact lines
        // expected in the text.
        QTest::addColumn<QString>("fcp");
        QTest::addColumn<QString>("ean");
        QTest::addColumn<QString>("cnpj");
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<QString>("linhaFcp");
        QTest::addColumn<QString>("linhaEanTrib");
        QTest::addColumn<QString>("linhaDocumento");
        // Empty inputs become SQL NULL through the texto helper below, the "none" case for all
        // three fields.
        QTest::newRow("sem FCP, sem GTIN, sem documento")
            << "" << "" << "" << "" << "vFCP_W04H=0" << "cEANTrib_I12=SEM GTIN" << "CNPJ_E02=";
        QTest::newRow("FCP, EAN, CNPJ") << "12.34" << "7891234567895" << "11222333000181" << ""
                                        << "vFCP_W04H=12.34" << "cEANTrib_I12=7891234567895" << "CNPJ_E02=11222333000181";
        QTest::newRow("CPF") << "0.50" << "" << "" << "12345678909" << "vFCP_W04H=0.50" << "cEANTrib_I12=SEM GTIN"
                             << "CPF_E03=12345678909";
    }
    void tx2TresCampos() {
        QFETCH(QString, fcp);
        QFETCH(QString, ean);
        QFETCH(QString, cnpj);
        QFETCH(QString, cpf);
        QFETCH(QString, linhaFcp);
        QFETCH(QString, linhaEanTrib);
        QFETCH(QString, linhaDocumento);
        // Turns an empty value into NULL and anything else into a quoted literal for the SQL
        // below.
        auto texto = [](const QString& v) { return v.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(v); };
        // Sets the header fields and the anchor fields idDest_B11a and CNPJ_ZD02 used in the
        // position checks, then replaces item 50101 using the same EAN for cean_i03 and
        // ceantrib_i12.
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.nfe2_dados SET vfcp_w04h = %1, cnpj_e02 = %2, cpf_e03 = %3,"
                                  " idestrangeiro_e03a = NULL, iddest_b11a = '1', cnpj_zd02 = '11222333000181'"
                                  " WHERE id_nota_fiscal = 501;"
                                  "DELETE FROM brexa_nfe.item_nfe2_dados WHERE id_item_nota = 50101;"
                                  "INSERT INTO brexa_nfe.item_nfe2_dados (id_item_nota, id_nota_fiscal, cprod_i02, cean_i03,"
                                  " xprod_i04, cfop_i08, ucom_i09, qcom_i10, vuncom_i10a, vprod_i11, ceantrib_i12, utrib_i13,"
                                  " qtrib_i14, vuntrib_i14a) VALUES (50101, 501, 'P1', %4, 'PICANHA', '5101', 'KG', '2.0000',"
                                  " '50.0000000000', '100.00', %4, 'KG', '2.0000', '50.0000000000')")
                      .arg(texto(fcp), texto(cnpj), texto(cpf), texto(ean)));
        // MontaTX2NFe reads note 501 from the database and fills nfe.NFe with "field=value" lines.
        TNFe nfe;
        nfe.id_nota = 501;
        ContextoTX2NFe ctx;
        ctx.ambiente = QString::fromUtf8("Homologação");
        QString erro;
        try {
            MontaTX2NFe(nfe, ctx);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        // Undone before any assertion, because init does not reset nfe2_dados or the items; a
        // failing check would otherwise leave them for the next row.
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.nfe2_dados SET vfcp_w04h = NULL, cnpj_e02 = NULL, cpf_e03 = NULL,"
                                  " iddest_b11a = NULL, cnpj_zd02 = NULL WHERE id_nota_fiscal = 501;"
                                  "DELETE FROM brexa_nfe.item_nfe2_dados WHERE id_item_nota = 50101"));
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        const QStringList& t = nfe.NFe;
        const QString tudo = t.join(u'\n');
        // Index of the first line that starts with the field name followed by '=', or -1; the '='
        // keeps a field from matching a longer name that starts with it.
        auto posicao = [&t](const QString& campo) {
            for (int i = 0; i < t.size(); ++i)
                if (t[i].startsWith(campo + u'=')) return i;
            return -1;
        };
        // How many lines carry the field, so duplicates are caught as well as absences.
        auto vezes = [&t](const QString& campo) {
            int n = 0;
            for (const QString& l : t) n += l.startsWith(campo + u'=') ? 1 : 0;
            return n;
        };
        // Exactly one item line, and not the first line; later positions are measured against it.
        const int item = t.indexOf(QStringLiteral("INCLUIRITEM"));
        QVERIFY2(item > 0 && t.count(QStringLiteral("INCLUIRITEM")) == 1, qPrintable(tudo));

        // vFCP_W04H: once, in the header, after the destination and before the technical responsible.
        QCOMPARE(vezes(QStringLiteral("vFCP_W04H")), 1);
        // Positions are only checked when the field occurs once, so the index is a real line.
        if (vezes(QStringLiteral("vFCP_W04H")) == 1) {
            const int p = posicao(QStringLiteral("vFCP_W04H"));
            QCOMPARE(t[p], linhaFcp);
            // Header placement: after idDest_B11a, before CNPJ_ZD02, and before the item.
            QVERIFY2(posicao(QStringLiteral("idDest_B11a")) < p && p < posicao(QStringLiteral("CNPJ_ZD02")) && p < item,
                     qPrintable(tudo));
        }

        // cEANTrib_I12: once, inside the item, after its value and before its taxable unit.
        QCOMPARE(vezes(QStringLiteral("cEANTrib_I12")), 1);
        if (vezes(QStringLiteral("cEANTrib_I12")) == 1) {
            const int p = posicao(QStringLiteral("cEANTrib_I12"));
            QCOMPARE(t[p], linhaEanTrib);
            // Item placement: after the item starts and after vProd_I11, before uTrib_I13.
            QVERIFY2(item < p && posicao(QStringLiteral("vProd_I11")) < p && p < posicao(QStringLiteral("uTrib_I13")),
                     qPrintable(tudo));
        }
        // The commercial GTIN follows the same rule, "SEM GTIN" when the EAN is empty.
        const int pEan = posicao(QStringLiteral("cEAN_I03"));
        QCOMPARE(pEan < 0 ? QString() : t[pEan], ean.isEmpty() ? QStringLiteral("cEAN_I03=SEM GTIN")
                                                                        : QStringLiteral("cEAN_I03=") + ean);

        // The recipient's document: exactly one of the two lines, before the recipient's name.
        const QString campoDoc = linhaDocumento.section(u'=', 0, 0);
        // The field the row does not expect, which must not appear at all.
        const QString outro = campoDoc == QLatin1String("CNPJ_E02") ? QStringLiteral("CPF_E03") : QStringLiteral("CNPJ_E02");
        QCOMPARE(vezes(campoDoc), 1);
        if (vezes(campoDoc) == 1) {
            const int p = posicao(campoDoc);
            QCOMPARE(t[p], linhaDocumento);
            QVERIFY2(p < posicao(QStringLiteral("xNome_E04")) && p < item, qPrintable(tudo));
        }
        // Only one of CNPJ and CPF is written, and a foreign id is never written, since it was set
        // to NULL above.
        QCOMPARE(vezes(outro), 0);
        QCOMPARE(vezes(QStringLiteral("idEstrangeiro_E03a")), 0);
    }
};

// QTEST_MAIN runs the slots in declaration order, with init before each and the data functions
// feeding their rows.
QTEST_MAIN(TstExternoRoteiroNFe)
#include "tst_externo_roteiro_nfe.moc"
