// The e-document manager's client and the correction letters against the fake manager over real
// HTTP on loopback and the stand-in database: settings per company, the requests as the manager
// receives them, the failures of the road, and a letter sent, recorded, e-mailed and printed.
#include "CartaCorrecaoEletronica.h"
#include "ClienteManagerEdoc.h"
#include "FakeManagerEdoc.h"
#include "ParametrosEdoc.h"
#include "RetornoManager.h"

#include "boundfixture.h"
#include "db/query.h"
#include "dialogs/RecordingMessages.h"
#include "system/PastaTemporariaPrivada.h"
#include "system/Shell.h"
#include "testdatabase.h"

#include <QSslCertificate>
#include <QSslKey>
#include "shellgravado.h"
#include <QtTest>

#include <ctime>

using namespace brexa;
using namespace brexa::edocs;
using brexa::fakes::FakeManagerEdoc;
using brexa::fakes::RegraFake;
using brexa::fakes::RespostaFake;
using brexa::test::execOn;
using brexa::test::queryValue;
using namespace std::chrono_literals;

namespace {

// The access key of note 123456789012 as initTestCase inserts it. The query's Filtro, the send's
// chavenota and the print and e-mail ChaveNota carry it unchanged, and the downloaded PDF is named
// after it.
const QByteArray kChaveManager = "35181112345678000195550010000012341000012347";
// The cookie m_fake expects on every request unless a rule sets exigeCookie to false. Its fields
// are company 1's cgc with the punctuation stripped, then its group, user and password from the
// settings row. The tests compare the Cookie header to it byte for byte.
const QByteArray kCookie = "ManagerAPIWeb=cnpj=12345678000195&grupo=GRUPO1&usuario=fiscal&senha=S3gr3d0!;";
// Company 1's edoc_senha. LeParametrosCCe must return it, and falhasDoCaminho checks that no error
// message contains it.
const QByteArray kSenha = "S3gr3d0!";
// The four manager paths a letter touches. The query and the print go by GET; the send and the
// e-mail go by POST, as caminhosRecebidos shows.
const QByteArray kCaminhoConsulta = "/ManagerAPIWeb/nfe/consulta";
const QByteArray kCaminhoEnvia = "/ManagerAPIWeb/nfe/envia";
const QByteArray kCaminhoEmail = "/ManagerAPIWeb/nfe/email";
const QByteArray kCaminhoImprime = "/ManagerAPIWeb/nfe/imprime";
// The query's answer, with fields split on company 1's "|" delimiter in the order the query's
// Campos asks for them: protocol, key, reason, situation, e-mail flag, e-mail, cancellation and
// authorisation. The fourth field, AUTORIZADA, lets the send go on.
const QByteArray kConsultaAutorizada = "135180000000000|" + kChaveManager +
                                       "|Autorizado o uso da NF-e|AUTORIZADA|1|compras@cliente.com.br||"
                                       "04/11/2018 00:10:00";
// The send's answer: situation, protocol, cStat and reason. protocolo() then returns
// 135180000000001, the second field, and getcStat() returns "135", the third.
const QByteArray kEnvioAutorizado = "AUTORIZADA|135180000000001|135|Evento registrado e vinculado a NF-e";
// The letter as the clerk typed it (a line break of the memo, a quote, form marks).
const QString kTexto = QStringLiteral("Onde se lê 10 caixas,\nleia-se 12 & mais 5% d'água");
// The send's body byte for byte: the server clock is held at 2018-11-04 00:30, an hour that did
// not exist in São Paulo's local time.
const QByteArray kCorpoEnvio =
    "DOCUMENTO=CCE&chavenota=35181112345678000195550010000012341000012347"
    "&dhEvento=2018-11-04T00:30:00&orgao=35&SeqEvento=1"
    "&correcao=Onde+se+l%C3%AA+10+caixas%2C++leia-se+12+%26+mais+5%25+d%C3%A1gua"
    "&lote=0&fuso=-03:00"
    "&arquivo=DOCUMENTO%3DCCE%0D%0Achavenota%3D35181112345678000195550010000012341000012347"
    "%0D%0AdhEvento%3D2018-11-04T00%3A30%3A00%0D%0Aorgao%3D35%0D%0ASeqEvento%3D1"
    "%0D%0Acorrecao%3DOnde+se+l%C3%AA+10+caixas%2C++leia-se+12+%26+mais+5%25+d%C3%A1gua"
    "%0D%0Alote%3D0%0D%0Afuso%3D-03%3A00";
// The note of company 1 with situacao 'A' and recipient 500, which has billing addresses. carta()
// builds its letter by default.
const QByteArray kIdNota = "123456789012";
// 2^53 + 1: a double would round it.
const QByteArray kPrimeiroIdCCe = "9007199254740993";

// Builds one FakeManagerEdoc rule for a method and path, with the answer body, mode and HTTP
// status. By default the rule answers at once with 200. Tests change exigeCookie, vezes, tipo or
// cabecalhos on the returned copy before adding it.
RegraFake regra(const QByteArray& metodo, const QByteArray& caminho, const QByteArray& corpo,
                RespostaFake::Modo modo = RespostaFake::Modo::Responde, int status = 200) {
    RegraFake r;
    r.metodo = metodo;
    r.caminho = caminho;
    r.resposta.corpo = corpo;
    r.resposta.modo = modo;
    r.resposta.status = status;
    return r;
}

using ShellGravado = ShellGravadoTeste;

// One line passed to the screen's exibirLog callback. Tests check that failures end on a red line
// and that a good send has none.
struct LinhaLogManager {
    QString texto;
    QColor cor;
};

} // namespace

// The test fixture. BoundFixture provides m_conn, m_db, m_tdb, bindAfter and release. m_fake is an
// HTTP server on loopback that company 1's settings point to, so the production client and letter
// code send real requests to it.
class TstEdocsManager : public QObject, BoundFixture {
    Q_OBJECT

    FakeManagerEdoc m_fake;
    // Installed as the message service in initTestCase. texts() lists the boxes shown, in order,
    // and init clears it so each test sees only its own.
    std::shared_ptr<RecordingMessageService> m_mensagens = std::make_shared<RecordingMessageService>();
    // Installed as the shell service. abertos and impressos record the paths handed over to open
    // and to print, so no file is really opened or printed.
    std::shared_ptr<ShellGravado> m_shell = std::make_shared<ShellGravado>();
    // These three lists are filled only by the Tela callbacks wired in carta(), and init empties
    // them before each test.
    QList<LinhaLogManager> m_log;
    QList<bool> m_controles;
    QVariantList m_atualizadas;

    // Runs a select that yields one value on m_conn and returns it as text. Tests join several
    // columns with || into one string to compare a whole row at once.
    QString valor(const QString& sql) { return queryValue(m_conn, sql); }

    // Builds the letter for a note read by LeNotaCCe, with each screen callback feeding a fixture
    // list. limparLog empties m_log, so m_log holds only lines written after the letter's last
    // clear. The lambdas capture this, so the letter must not outlive the fixture.
    CartaCorrecaoEletronica carta(const QByteArray& idNota = kIdNota) {
        CartaCorrecaoEletronica::Tela tela;
        tela.exibirLog = [this](const QString& t, const QColor& c) { m_log << LinhaLogManager{t, c}; };
        tela.habilitarControles = [this](bool h) { m_controles << h; };
        tela.limparLog = [this] { m_log.clear(); };
        tela.atualizaCartas = [this](const QVariant& id) { m_atualizadas << id; };
        return CartaCorrecaoEletronica(LeNotaCCe(idNota.toLongLong()), tela);
    }
    QStringList textosLog() const {
        QStringList t;
        for (const auto& l : m_log)
            t << l.texto;
        return t;
    }
    // Lists each request m_fake received as "METHOD path", in arrival order. The query string is
    // kept apart in consulta, so it does not appear here.
    QList<QByteArray> caminhosRecebidos() const {
        QList<QByteArray> c;
        for (const auto& r : m_fake.requisicoes())
            c << r.metodo + ' ' + r.caminho;
        return c;
    }
    // Counts every row in nota_fiscal_cce. init deletes them all, so the count is what the current
    // test recorded.
    int cartasGravadas() { return valor("select count(*) from brexa_nfe.nota_fiscal_cce").toInt(); }
    // Lets the pre-send query find the note authorised at the manager.
    void consultaAutorizada() { m_fake.adicionaRegra(regra("GET", kCaminhoConsulta, kConsultaAutorizada)); }
    // Answers every e-mail POST with "OK", so each billing address gets its own accepted request.
    void emailAceito() { m_fake.adicionaRegra(regra("POST", kCaminhoEmail, "OK")); }

private slots:
    // Runs once before all tests. It pins both the process zone and the database session zone to
    // the same zone, installs the recording services, starts m_fake, and binds the data with %1
    // set to m_fake's port so company 1 reaches it on loopback.
    void initTestCase() {
        // Dates are checked where the clocks moved.
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        // TZ changed after the process started. tzset makes the C library read it again; without
        // it, local-time conversions would keep the old zone.
        tzset();
        setMessageService(m_mensagens);
        setShellService(m_shell);
        // A zero return stops the whole run here. The port is needed below for company 1's
        // settings row.
        QVERIFY(m_fake.inicia() != 0);
        m_fake.defineCookie(kCookie);
        // Company 1 is complete. Company 2 has no password and a "#@#" delimiter. Company 3 has no
        // settings row. Of the notes, 012 is authorised, 013 has situacao 'C', and 014 goes to
        // recipient 501, which has no e-mail rows. Recipient 500 has two 'FA' addresses and one
        // 'CO', and letters mail only the two 'FA' ones. relogio_servidor fixes the server clock.
        // The trigger fails the protocol update of any letter whose text contains FALHA-REGISTRO.
        bindAfter(QStringLiteral(R"(
            insert into brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade) values
              (1, 'Frigorífico Modelo Ltda', '12.345.678/0001-95', 'SP', 'Birigui'),
              (2, 'Filial Sem Senha', '98.765.432/0001-10', 'BA', 'Salvador'),
              (3, 'Sem Parâmetros', '11.111.111/0001-11', 'SP', null);
            insert into brexa_mat.estado (codigo_orgao_sefaz, uf, fuso_horario) values (35, 'SP', '-03:00');
            insert into brexa_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario,
                edoc_senha, edoc_delimitador, impressoras_edoc, identificacao_ambiente_nfe) values
              (1, '127.0.0.1', %1, 'GRUPO1', 'fiscal', 'S3gr3d0!', '|', 'Padrão;HP LaserJet', null),
              (2, '10.0.0.9', 9999, 'GRUPO2', 'outro', null, '#@#', null, 1);
            insert into brexa_nfe.nota_fiscal (id_nota_fiscal, especie, serie, numero_documento, chave_acesso,
                situacao, codigo_empresa, tipo_documento, uf, id_entidade_dest, valor_total) values
              (123456789012, 'NFE', '1', 1234, '35181112345678000195550010000012341000012347', 'A', 1, 0, 35,
               500, 99999999999.99),
              (123456789013, 'NFE', '1', 1235, '35181112345678000195550010000012351000012358', 'C', 1, 0, 35,
               500, 1),
              (123456789014, 'NFE', '1', 1236, '35181112345678000195550010000012361000012369', 'A', 1, 1, 35,
               501, 1);
            insert into brexa_ven.entidade (id_entidade) values (500), (501) on conflict do nothing;
            insert into brexa_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) values
              (1, 500, 'FA', 'compras@cliente.com.br'), (2, 500, 'CO', 'comercial@cliente.com.br'),
              (3, 500, 'FA', 'fiscal@cliente.com.br');
            insert into brexa.relogio_servidor (fixo) values ('2018-11-04 00:30:00');
            -- Fails the protocol update of a letter whose text asks for it.
            create function brexa_nfe.falha_registro() returns trigger language plpgsql as $$
            begin
              if new.texto_correcao like '%FALHA-REGISTRO%' then raise exception 'falha simulada do registro'; end if;
              return new;
            end $$;
            create trigger falha_registro before update of numero_protocolo on brexa_nfe.nota_fiscal_cce
              for each row execute function brexa_nfe.falha_registro();
        )")
                      .arg(m_fake.porta()));
    }
    // Releases what bindAfter bound and uninstalls the two services installed in initTestCase.
    void cleanupTestCase() {
        release();
        setMessageService(nullptr);
        setShellService(nullptr);
    }
    // Runs before each test. Rules and received requests are cleared so a rule from one test never
    // answers another, and every letter row is deleted.
    void init() {
        m_fake.limpaRegras();
        m_fake.limpaRequisicoes();
        m_mensagens->clear();
        m_shell->abertos.clear();
        m_shell->impressos.clear();
        m_log.clear();
        m_controles.clear();
        m_atualizadas.clear();
        execOn(m_conn, "delete from brexa_nfe.nota_fiscal_cce");
        // With false as the third argument, the next nextval returns exactly kPrimeiroIdCCe. The
        // first letter of each test therefore gets that id, and any pass through a double would
        // show up as a different id in the row comparisons.
        m_tdb.exec("select setval('brexa_nfe.sq_nota_fiscal_cce', " + QString::fromLatin1(kPrimeiroIdCCe) +
                   ", false)");
    }

    // --- Statements ------------------------------------------------------------------------

    void todasAsInstrucoesPreparam() {
        // Only prepares each of the eleven statements and never opens one, so a wrong column or
        // table name fails here without needing matching data.
        for (const QString& sql :
             {SqlParametrosEdoc(), SqlParametrosCookieCCe(), SqlNFeCCe(), SqlCartasCCe(), SqlBuscaEventoCCe(),
              SqlDadosEmailCCe(), SqlParametrosImpressaoCCe(), SqlUsuarioPreferenciasCCe(), SqlInsereCCe(),
              SqlProtocoloCCe(), SqlUltimoEmailCCe()}) {
            db::Query q;
            q.setSQL(sql);
            q.prepare();
        }
    }

    // With no letter recorded, the letters query still returns one row for the note: a null letter
    // id, an e-mail of two blanks, and the total with its cents at eleven integer digits. The next
    // event number is 1.
    void notaSemCartas() {
        db::Query q;
        q.setSQL(SqlCartasCCe());
        q.paramByName("id_nota_fiscal").setValue(kIdNota.toLongLong());
        q.open();
        QCOMPARE(q.recordCount(), 1);
        QVERIFY(q.fieldByName("id_nota_fiscal_cce").isNull());
        QCOMPARE(q.fieldByName("email").asString(), QStringLiteral("  "));
        QCOMPARE(q.fieldByName("valor_total").asFloat(), 99999999999.99);
        QCOMPARE(QuantidadeCCe(kIdNota.toLongLong()), 0);
        db::Query evento;
        evento.setSQL(SqlBuscaEventoCCe());
        evento.paramByName("id_nota_fiscal").setValue(kIdNota.toLongLong());
        evento.open();
        QCOMPARE(evento.fieldByName("evento").asInteger(), 1);
    }

    // Note 013 has situacao 'C'. Opening it shows exactly one box and then throws Abort, while the
    // authorised note opens and returns its key.
    void notaNaoAutorizadaNaoAbre() {
        QVERIFY_THROWS_EXCEPTION(Abort, AbreNotaCCe(123456789013LL));
        QCOMPARE(m_mensagens->texts(),
                 QStringList{"Somente é possível gerar carta de correção eletrônica para NFe Autorizada!"});
        QCOMPARE(AbreNotaCCe(kIdNota.toLongLong()).chave_acesso, QString::fromLatin1(kChaveManager));
    }

    // --- Settings and client ---------------------------------------------------------------

    void parametrosPorEmpresa() {
        // Several values are derived, not copied from columns. The cnpj is the cgc without
        // punctuation (12.345.678/0001-95 gives 12345678000195). svc follows the UF: SP gives
        // SVC-AN and BA gives SVC-RS. A null environment reads as 2, and the city comes from the
        // company row.
        const ParametrosEdoc p = LeParametrosEdoc(1);
        QCOMPARE(p.edoc_host, QStringLiteral("127.0.0.1"));
        QCOMPARE(p.edoc_porta, QString::number(m_fake.porta()));
        QCOMPARE(p.cnpj, QStringLiteral("12345678000195"));
        QCOMPARE(p.svc, QStringLiteral("SVC-AN"));
        QCOMPARE(p.qtd_dias_notificacao, 50);
        QCOMPARE(p.identificacao_ambiente_nfe, 2);
        QCOMPARE(p.cidade, QStringLiteral("Birigui"));
        QCOMPARE(p.impressoras_edoc, QStringLiteral("Padrão;HP LaserJet"));
        const ParametrosEdoc outra = LeParametrosEdoc(2);
        QCOMPARE(outra.svc, QStringLiteral("SVC-RS"));
        QCOMPARE(outra.edoc_delimitador, QStringLiteral("#@#"));
        QCOMPARE(outra.identificacao_ambiente_nfe, 1);
        // LeParametrosCCe returns the password, which the cookie needs.
        QCOMPARE(LeParametrosCCe(1).edoc_senha, QString::fromLatin1(kSenha));
        // Company 3 has no settings row, so the read throws an error that names the company
        // number.
        try {
            LeParametrosEdoc(3);
            QFAIL("a company without settings was read");
        } catch (const ErroManagerEdoc& e) {
            QCOMPARE(e.mensagem(),
                     QStringLiteral("Atenção! Parâmetros do eDoc não cadastrados para a empresa 3!"));
        }
    }

    // A company whose settings fail never sends with the address and cookie of the one before.
    void configuracaoFalhaNaoReaproveitaAnterior() {
        // A failed configura must leave the client unconfigured, with an empty URL, rather than
        // keeping company 1's address and cookie. A later request then throws a Configuracao error
        // and reaches no server.
        ClienteManagerEdoc cliente;
        cliente.configura(LeParametrosEdoc(1));
        QVERIFY(cliente.configurado());
        try {
            // Company 2's edoc_senha is null, so configuring with it throws.
            cliente.configura(LeParametrosEdoc(2));
            QFAIL("settings without a password were accepted");
        } catch (const ErroManagerEdoc& e) {
            QCOMPARE(e.mensagem(), QStringLiteral("Atenção! Senha não configurada!"));
        }
        QVERIFY(!cliente.configurado());
        QCOMPARE(cliente.ServerURL(), QString());
        try {
            cliente.get("/ManagerAPIWeb/nfe/status");
            QFAIL("an unconfigured client sent a request");
        } catch (const ErroManagerEdoc& e) {
            QCOMPARE(e.tipo(), ErroManagerEdoc::Tipo::Configuracao);
        }
        QVERIFY(m_fake.requisicoes().isEmpty());
    }

    // get sends the path and query exactly as given, so percent-escapes already in them arrive
    // unchanged. post sends the added line first, then each defineCampo field in order, joined by
    // '&' and not encoded again, so the accented justification arrives as raw bytes.
    void formaDasRequisicoes() {
        m_fake.adicionaRegra(regra("GET", "/ManagerAPIWeb/nfe/consulta", "a|b"));
        m_fake.adicionaRegra(regra("POST", "/ManagerAPIWeb/nfe/cancela", "OK"));
        ClienteManagerEdoc cliente;
        cliente.configura(LeParametrosEdoc(1));
        QCOMPARE(cliente.ServerURL(), QStringLiteral("http://127.0.0.1:%1").arg(m_fake.porta()));
        QCOMPARE(cliente.get("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nprotenvio,chave&Filtro=chave=" +
                             kChaveManager + "&Impressora=HP+Laser%C3%A9%2B"),
                 QStringLiteral("a|b"));
        FormularioManager f;
        f.adicionaLinha("ChaveNota=" + kChaveManager + "&Justificativa=Erro de digitação");
        f.defineCampo("CNPJ", "12345678000195");
        f.defineCampo("Grupo", "GRUPO1");
        QCOMPARE(cliente.post("/ManagerAPIWeb/nfe/cancela", f), QStringLiteral("OK"));

        QCOMPARE(m_fake.requisicoes().size(), 2);
        const auto& get = m_fake.requisicoes()[0];
        QCOMPARE(get.metodo, QByteArray("GET"));
        QCOMPARE(get.caminho, QByteArray("/ManagerAPIWeb/nfe/consulta"));
        QCOMPARE(get.consulta,
                 "limite=1&Campos=nprotenvio,chave&Filtro=chave=" + kChaveManager + "&Impressora=HP+Laser%C3%A9%2B");
        QCOMPARE(get.cabecalho("Cookie"), kCookie);
        QCOMPARE(get.cabecalho("User-Agent"), QByteArray("Mozilla/3.0 (compatible; Indy Library)"));
        QCOMPARE(get.cabecalho("Accept"), QByteArray("*/*"));
        QCOMPARE(get.cabecalho("Content-Language"), QByteArray("pt-br"));
        const auto& post = m_fake.requisicoes()[1];
        QCOMPARE(post.metodo, QByteArray("POST"));
        QCOMPARE(post.cabecalho("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(post.corpo,
                 "ChaveNota=" + kChaveManager + "&Justificativa=Erro de digitação&CNPJ=12345678000195&Grupo=GRUPO1");

        // The construction-branch road puts the branch's number in the cookie instead.
        m_fake.defineCookie({});
        cliente.configura(LeParametrosEdoc(1), QStringLiteral("99888777000166"));
        cliente.get("/ManagerAPIWeb/nfe/consulta");
        m_fake.defineCookie(kCookie);
        QCOMPARE(m_fake.requisicoes().last().cabecalho("Cookie"),
                 QByteArray("ManagerAPIWeb=cnpj=99888777000166&grupo=GRUPO1&usuario=fiscal&senha=S3gr3d0!;"));
    }

    // Each row gives the request's method, how m_fake answers, the status and body, and then the
    // ErroManagerEdoc type and the start of the message the client must report.
    void falhasDoCaminho_data() {
        QTest::addColumn<QByteArray>("metodo");
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("inicio");
        using M = RespostaFake::Modo;
        using T = ErroManagerEdoc::Tipo;
        // Only this row shortens the client's limit to 1 s, which is why the message reads "1
        // segundos".
        QTest::newRow("no answer: the time limit ends it")
            << QByteArray("POST") << int(M::Silencio) << 200 << QByteArray() << int(T::TempoEsgotado)
            << "O Manager eDoc não respondeu em 1 segundos (http://127.0.0.1:";
        QTest::newRow("dropped connection")
            << QByteArray("POST") << int(M::DerrubaConexao) << 200 << QByteArray() << int(T::Comunicacao)
            << "Falha na comunicação com o Manager eDoc";
        QTest::newRow("dropped connection of a query")
            << QByteArray("GET") << int(M::DerrubaConexao) << 200 << QByteArray() << int(T::Comunicacao)
            << "Falha na comunicação com o Manager eDoc";
        QTest::newRow("HTTP error") << QByteArray("POST") << int(M::Responde) << 500 << QByteArray("falhou")
                                    << int(T::Comunicacao) << "O Manager eDoc respondeu com o erro HTTP 500";
        QTest::newRow("redirect is not followed")
            << QByteArray("GET") << int(M::Responde) << 302 << QByteArray() << int(T::Comunicacao)
            << "O Manager eDoc respondeu com o erro HTTP 302";
        // One byte more than kMaiorResposta is enough to refuse the whole answer.
        QTest::newRow("answer too long")
            << QByteArray("POST") << int(M::Responde) << 200
            << QByteArray(ClienteManagerEdoc::kMaiorResposta + 1, 'A') << int(T::RespostaInvalida)
            << "A resposta do Manager eDoc excede 32 MB e foi recusada";
        QTest::newRow("invalid UTF-8")
            << QByteArray("GET") << int(M::Responde) << 200 << QByteArray("AUTORIZADA|\xC3(")
            << int(T::RespostaInvalida)
            << "A resposta do Manager eDoc não é um texto UTF-8 válido (linha 1, coluna 12)";
    }
    // The rule answers text/html and carries a Location header pointing to /outro, which has its
    // own rule answering "seguiu". If the client followed the redirect, m_fake would record a
    // second request.
    void falhasDoCaminho() {
        QFETCH(QByteArray, metodo);
        QFETCH(int, modo);
        QFETCH(int, status);
        QFETCH(QByteArray, corpo);
        QFETCH(int, tipo);
        QFETCH(QString, inicio);
        RegraFake r = regra(metodo, "/ManagerAPIWeb/nfe/status", corpo, RespostaFake::Modo(modo), status);
        r.resposta.tipo = "text/html";
        // A redirect names another address on the same server.
        r.resposta.cabecalhos = {{"Location", "{base}/ManagerAPIWeb/nfe/outro"}};
        m_fake.adicionaRegra(regra("", "/ManagerAPIWeb/nfe/outro", "seguiu"));
        m_fake.adicionaRegra(r);
        ClienteManagerEdoc cliente;
        cliente.configura(LeParametrosEdoc(1));
        // Only the silent manager waits for the limit; a loaded machine may take its time otherwise.
        if (RespostaFake::Modo(modo) == RespostaFake::Modo::Silencio) cliente.defineTempoLimite(1s);
        try {
            if (metodo == "GET")
                cliente.get("/ManagerAPIWeb/nfe/status");
            else
                cliente.post("/ManagerAPIWeb/nfe/status", FormularioManager());
            QFAIL("the failure was not reported");
        } catch (const ErroManagerEdoc& e) {
            QCOMPARE(int(e.tipo()), tipo);
            QVERIFY2(e.mensagem().startsWith(inicio), qPrintable(e.mensagem()));
            // The message may include the server address, and the cookie carries the password, so
            // this checks that no credential leaks into what the user sees.
            QVERIFY(!e.mensagem().contains(QString::fromLatin1(kSenha)));
        }
        // A request that failed on the way is never sent again, and a redirect is not followed.
        QCOMPARE(m_fake.requisicoes().size(), 1);
    }

    // While a request waits, another on the same client (a timer's) is refused, not interleaved.
    void requisicoesNaoSeSobrepoem() {
        // The answer is held for 300 ms while a timer fires at 50 ms. The timer can fire only if
        // get keeps an event loop running while it waits. The second get on the same client must
        // throw at once and never reach m_fake.
        RegraFake lenta = regra("GET", "/ManagerAPIWeb/nfe/status", "OK", RespostaFake::Modo::Lenta);
        lenta.resposta.atrasoMs = 300;
        m_fake.adicionaRegra(lenta);
        ClienteManagerEdoc cliente;
        cliente.configura(LeParametrosEdoc(1));
        QString recusa;
        // Captures by reference the client and recusa, both still alive because the outer get only
        // returns after the timer has fired.
        QTimer::singleShot(50, [&] {
            QVERIFY(cliente.emAndamento());
            try {
                cliente.get("/ManagerAPIWeb/nfe/modo?GetConfig=1");
            } catch (const ErroManagerEdoc& e) {
                recusa = e.mensagem();
            }
        });
        QCOMPARE(cliente.get("/ManagerAPIWeb/nfe/status"), QStringLiteral("OK"));
        QVERIFY2(recusa.startsWith("Uma requisição ao Manager eDoc já está em andamento"),
                 qPrintable(recusa));
        QVERIFY(!cliente.emAndamento());
        QCOMPARE(m_fake.requisicoes().size(), 1);
    }

    // An https address is verified: an untrusted certificate is refused before any request is
    // sent; once the station trusts it, the same address is served.
    void httpsVerificaCertificado() {
        FakeManagerEdoc seguro;
        QFile arquivoCertificado(QFINDTESTDATA("fixtures/certificado.pem"));
        QFile arquivoChave(QFINDTESTDATA("fixtures/chave.pem"));
        QVERIFY(arquivoCertificado.open(QIODevice::ReadOnly) && arquivoChave.open(QIODevice::ReadOnly));
        const QSslCertificate certificado(arquivoCertificado.readAll());
        seguro.sslSetup(certificado, QSslKey(arquivoChave.readAll(), QSsl::Rsa));
        QVERIFY(seguro.inicia() != 0);
        seguro.adicionaRegra(regra("GET", "/ManagerAPIWeb/nfe/status", "OK"));
        ParametrosEdoc p = LeParametrosEdoc(1);
        p.edoc_host = QStringLiteral("https://127.0.0.1");
        p.edoc_porta = QString::number(seguro.porta());
        ClienteManagerEdoc cliente;
        cliente.configura(p);
        QVERIFY(cliente.ServerURL().startsWith("https://"));
        try {
            cliente.get("/ManagerAPIWeb/nfe/status");
            QFAIL("an untrusted certificate was accepted");
        } catch (const ErroManagerEdoc& e) {
            QCOMPARE(e.tipo(), ErroManagerEdoc::Tipo::Comunicacao);
            QVERIFY2(e.mensagem().contains("o certificado do servidor não foi aceito"),
                     qPrintable(e.mensagem()));
        }
        QVERIFY(seguro.requisicoes().isEmpty());

        // Adding the certificate as a trusted CA to the default configuration makes the same
        // client succeed. The client must therefore read the default configuration at request
        // time, not keep a copy from configura. The old default is put back right after, so later
        // tests do not trust this certificate.
        const QSslConfiguration antes = QSslConfiguration::defaultConfiguration();
        QSslConfiguration confia = antes;
        confia.addCaCertificate(certificado);
        QSslConfiguration::setDefaultConfiguration(confia);
        const QString resposta = cliente.get("/ManagerAPIWeb/nfe/status");
        QSslConfiguration::setDefaultConfiguration(antes);
        QCOMPARE(resposta, QStringLiteral("OK"));
        QCOMPARE(seguro.requisicoes().size(), 1);
        QCOMPARE(seguro.requisicoes()[0].cabecalho("Cookie"), kCookie);
    }

    // --- Correction letters ----------------------------------------------------------------

    void cartaAutorizadaRegistrada() {
        // The whole path of a good letter: query, send, and one e-mail for each billing address,
        // in that order. No box is shown, the row is recorded with the protocol, the controls are
        // disabled and then enabled again, and no log line is red.
        consultaAutorizada();
        m_fake.adicionaRegra(regra("POST", kCaminhoEnvia, kEnvioAutorizado));
        emailAceito();
        CartaCorrecaoEletronica c = carta();
        c.enviarCCE(kTexto);

        QCOMPARE(m_mensagens->texts(), QStringList());
        // The two billing addresses of recipient 500 each get their own POST, and the commercial
        // 'CO' address gets none.
        QCOMPARE(caminhosRecebidos(), (QList<QByteArray>{"GET " + kCaminhoConsulta, "POST " + kCaminhoEnvia,
                                                         "POST " + kCaminhoEmail, "POST " + kCaminhoEmail}));
        const auto& consulta = m_fake.requisicoes()[0];
        // The query asks for one row holding exactly the eight fields kConsultaAutorizada answers
        // with, filtered by the key.
        QCOMPARE(consulta.consulta,
                 "limite=1&Campos=nprotenvio,chave,motivo,situacao,envemail,email,dtCancelamento,"
                 "dtAutorizacao&Filtro=chave=" +
                     kChaveManager);
        QCOMPARE(consulta.cabecalho("Accept"), QByteArray("text/html, */*"));
        const auto& envio = m_fake.requisicoes()[1];
        QCOMPARE(envio.cabecalho("Cookie"), kCookie);
        QCOMPARE(envio.cabecalho("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        // dhEvento comes from the server clock, not the station's. orgao is 35 from the note's uf,
        // and fuso comes from that state's row. arquivo repeats the same fields joined by CR LF
        // and percent-encoded a second time.
        QCOMPARE(envio.corpo, kCorpoEnvio);
        QVERIFY(m_fake.requisicoes()[2].corpo.contains("EmailDestinatario%3Dcompras@cliente.com.br"));
        QVERIFY(m_fake.requisicoes()[3].corpo.contains("EmailDestinatario%3Dfiscal@cliente.com.br"));

        // The id is kPrimeiroIdCCe from the sequence, the event is 1, the registration and last
        // e-mail times are the server clock, the protocol is the send's second field, and xml
        // stays null.
        QCOMPARE(
            valor(
                "select id_nota_fiscal_cce || ';' || id_nota_fiscal || ';' || sequencial_evento || ';' || "
                "to_char(data_registro_evento, 'YYYY-MM-DD HH24:MI:SS') || ';' || numero_protocolo || ';' || "
                "coalesce(xml, '<null>') || ';' || usuario_criacao || ';' || usuario_ultimo_email || ';' || "
                "to_char(data_ultimo_email, 'YYYY-MM-DD HH24:MI:SS') from brexa_nfe.nota_fiscal_cce"),
            QString::fromLatin1(kPrimeiroIdCCe + ";" + kIdNota +
                                ";1;2018-11-04 00:30:00;135180000000001;<null>;OPERADOR;OPERADOR;"
                                "2018-11-04 00:30:00"));
        // The text is kept as typed.
        QCOMPARE(valor("select texto_correcao from brexa_nfe.nota_fiscal_cce"), kTexto);
        QCOMPARE(c.protocolo(), QStringLiteral("135180000000001"));
        QCOMPARE(c.getcStat(), QStringLiteral("135"));
        QVERIFY(c.getcStatusEmail());
        // atualizaCartas is called twice, each time with the new letter's id.
        QCOMPARE(m_atualizadas, (QVariantList{kPrimeiroIdCCe.toLongLong(), kPrimeiroIdCCe.toLongLong()}));
        QCOMPARE(m_controles, (QList<bool>{false, true}));
        const QStringList log = textosLog();
        QVERIFY(log.contains("CCe enviada com sucesso!"));
        // The last log line names the last address mailed, the second billing address.
        QCOMPARE(log.last(), QStringLiteral("    > XML enviado para fiscal@cliente.com.br"));
        for (const auto& l : m_log)
            QVERIFY2(l.cor != QColor(Qt::red), qPrintable(l.texto));

        // The next letter of the note takes the next event number.
        m_fake.limpaRequisicoes();
        c.enviarCCE(QStringLiteral("Segunda correção do texto"));
        QVERIFY(m_fake.requisicoes()[1].corpo.contains("&SeqEvento=2&"));
        QCOMPARE(QuantidadeCCe(kIdNota.toLongLong()), 2);
    }

    // The columns are the query's answer, how the send is answered and its body, how many sends
    // must reach m_fake (0 when the query stops the letter), the start of the one specific box
    // (empty when none), and the start of the final red log line.
    void cartaNaoRegistrada_data() {
        QTest::addColumn<QByteArray>("consulta");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QByteArray>("envio");
        QTest::addColumn<int>("envios");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("vermelho");
        using M = RespostaFake::Modo;
        // %1 holds the rejection's cStat, or nothing when there is no code.
        const QString falha = QStringLiteral("    > %1\r\n    > \r\rFalha no envio, CCe não registrada.");
        QTest::newRow("rejected with a code")
            << kConsultaAutorizada << int(M::Responde)
            << QByteArray("REJEITADA||573|Rejeição: Duplicidade de Evento") << 1 << "" << falha.arg("573");
        QTest::newRow("exception answer")
            << kConsultaAutorizada << int(M::Responde)
            << QByteArray("EXCEPTION|EspdManCCeException|Falha ao assinar o evento") << 1
            << "Problemas ao enviar CCe!\rFalha ao assinar o evento" << falha.arg("");
        QTest::newRow("no answer in time")
            << kConsultaAutorizada << int(M::Silencio) << QByteArray() << 1
            << "Problemas ao enviar CCe!\rO Manager eDoc não respondeu em 1 segundos" << falha.arg("");
        QTest::newRow("dropped connection")
            << kConsultaAutorizada << int(M::DerrubaConexao) << QByteArray() << 1
            << "Problemas ao enviar CCe!\rFalha na comunicação com o Manager eDoc" << falha.arg("");
        // The send's prefix "AUTORIZADA|1|135|" adds 17 bytes to kMaiorResposta, so the answer is
        // over the limit.
        QTest::newRow("answer too long")
            << kConsultaAutorizada << int(M::Responde)
            << QByteArray("AUTORIZADA|1|135|") + QByteArray(ClienteManagerEdoc::kMaiorResposta, 'x') << 1
            << "Problemas ao enviar CCe!\rA resposta do Manager eDoc excede 32 MB" << falha.arg("");
        // With ';' in place of company 1's "|" delimiter, the whole answer is one field, so no
        // protocol or cStat can be read.
        QTest::newRow("wrong delimiter")
            << kConsultaAutorizada << int(M::Responde) << QByteArray("AUTORIZADA;135180000000001;135;ok") << 1
            << "Problemas ao enviar CCe!\rA resposta do Manager eDoc ao envio da CCe "
               "não tem os campos esperados (delimitador \"|\")"
            << falha.arg("");
        QTest::newRow("authorised without a protocol")
            << kConsultaAutorizada << int(M::Responde) << QByteArray("AUTORIZADA") << 1
            << "Problemas ao enviar CCe!\rO Manager eDoc informou a CCe "
               "como autorizada sem um número de protocolo válido"
            << falha.arg("");
        // The byte 0xFF can never appear in UTF-8, so the protocol field cannot be decoded.
        QTest::newRow("invalid UTF-8")
            << kConsultaAutorizada << int(M::Responde) << QByteArray("AUTORIZADA|1351\xFF|135|ok") << 1
            << "Problemas ao enviar CCe!\rA resposta do Manager eDoc não é um texto UTF-8" << falha.arg("");
        // The manager reports CANCELADA in the fourth field, so no send is made and the red line
        // quotes that situation.
        QTest::newRow("note not authorised at the manager")
            << QByteArray("1|" + kChaveManager + "|Cancelamento homologado|CANCELADA") << int(M::Responde)
            << QByteArray() << 0 << ""
            << "A NF-e não consta como autorizada no Manager eDoc (situação \"CANCELADA\").";
        // An answer with only one field has no reason or situation to check, so the letter stops
        // before sending.
        QTest::newRow("query without the situation")
            << QByteArray("AUTORIZADA") << int(M::Responde) << QByteArray() << 0 << ""
            << "A resposta do Manager eDoc à consulta da NF-e não traz o "
               "motivo e a situação";
        // An EXCEPTION answer to the query stops the letter, and its third field becomes the red
        // line as it stands.
        QTest::newRow("query with an exception")
            << QByteArray("EXCEPTION|EspdManNFeHandleNotFoundException|Nota "
                          "não encontrada")
            << int(M::Responde) << QByteArray() << 0 << ""
            << "Nota não encontrada";
    }
    // Each failure must record nothing, show the general box last, end on a red log line, enable
    // the controls again, and leave cStat empty and the e-mail status false.
    void cartaNaoRegistrada() {
        QFETCH(QByteArray, consulta);
        QFETCH(int, modo);
        QFETCH(QByteArray, envio);
        QFETCH(int, envios);
        QFETCH(QString, caixa);
        QFETCH(QString, vermelho);
        m_fake.adicionaRegra(regra("GET", kCaminhoConsulta, consulta));
        m_fake.adicionaRegra(regra("POST", kCaminhoEnvia, envio, RespostaFake::Modo(modo)));
        emailAceito();
        CartaCorrecaoEletronica c = carta();
        // cliente() gives access to the letter's own client, so only the silent case waits 1 s
        // instead of the default limit.
        if (RespostaFake::Modo(modo) == RespostaFake::Modo::Silencio) c.cliente().defineTempoLimite(1s);
        c.enviarCCE(kTexto);

        QCOMPARE(cartasGravadas(), 0);
        QCOMPARE(m_fake.requisicoes().size(), 1 + envios);
        QStringList caixas = m_mensagens->texts();
        // takeLast removes the general box, so what remains must be either nothing or the one
        // specific box.
        QCOMPARE(caixas.takeLast(),
                 QStringLiteral("Ocorreu um erro durante a transmissão da CCe.\rVerifique a "
                                "mensagem destacada em vermelho no campo \"Progresso da "
                                "Operação\" !"));
        if (caixa.isEmpty())
            QCOMPARE(caixas, QStringList());
        else
            QVERIFY2(caixas.size() == 1 && caixas[0].startsWith(caixa), qPrintable(caixas.join('\n')));
        QCOMPARE(m_log.last().cor, QColor(Qt::red));
        QVERIFY2(m_log.last().texto.startsWith(vermelho), qPrintable(m_log.last().texto));
        QCOMPARE(m_controles.last(), true);
        QCOMPARE(c.getcStat(), QString());
        QVERIFY(!c.getcStatusEmail());
    }

    // situacao() returns the rejection's cStat, the third field. The reason, the fourth field,
    // gets its own red line with exactly its text.
    void rejeicaoMostraOTexto() {
        consultaAutorizada();
        m_fake.adicionaRegra(regra("POST", kCaminhoEnvia, "REJEITADA||573|Rejeição: Duplicidade de Evento"));
        CartaCorrecaoEletronica c = carta();
        c.enviarCCE(kTexto);
        QCOMPARE(c.situacao(), QStringLiteral("573"));
        const auto rejeicao = std::find_if(m_log.begin(), m_log.end(), [](const LinhaLogManager& l) {
            return l.texto == "Rejeição: Duplicidade de Evento";
        });
        QVERIFY(rejeicao != m_log.end());
        QCOMPARE(rejeicao->cor, QColor(Qt::red));
    }

    // After a failed send the next one starts from an empty form.
    void segundoEnvioComecaDoZero() {
        // The exception rule has vezes set to 1, so it answers only the first send, and the rule
        // after it answers the second. Index 3 is the second send: query, failed send, query,
        // send, with no e-mail after the failure.
        consultaAutorizada();
        RegraFake excecao = regra("POST", kCaminhoEnvia, "EXCEPTION|EspdManCCeException|Falhou");
        excecao.vezes = 1;
        m_fake.adicionaRegra(excecao);
        m_fake.adicionaRegra(regra("POST", kCaminhoEnvia, kEnvioAutorizado));
        emailAceito();
        CartaCorrecaoEletronica c = carta();
        c.enviarCCE(QStringLiteral("PRIMEIRO-TEXTO que falhou"));
        QCOMPARE(cartasGravadas(), 0);
        m_mensagens->clear();
        c.enviarCCE(kTexto);
        QCOMPARE(m_mensagens->texts(), QStringList());
        QCOMPARE(cartasGravadas(), 1);
        const QByteArray segundo = m_fake.requisicoes()[3].corpo;
        // Matching kCorpoEnvio byte for byte shows that nothing of the first text or its form is
        // kept, and that SeqEvento is still 1 because nothing was recorded.
        QCOMPARE(segundo, kCorpoEnvio);
        QVERIFY(!segundo.contains("PRIMEIRO"));
    }

    // Authorised but not recorded: nothing stays half written and the message names the protocol.
    void falhaAoRegistrarNomeiaOProtocolo() {
        // The trigger fails the protocol update after the row is inserted. A count of 0 and no
        // open transaction show that the insert is rolled back with it. The red line still names
        // the protocol the manager gave, and no e-mail request follows.
        consultaAutorizada();
        m_fake.adicionaRegra(regra("POST", kCaminhoEnvia, kEnvioAutorizado));
        emailAceito();
        CartaCorrecaoEletronica c = carta();
        c.enviarCCE(QStringLiteral("Texto com FALHA-REGISTRO no banco"));
        QCOMPARE(cartasGravadas(), 0);
        QVERIFY(!m_db->inTransaction());
        QCOMPARE(m_log.last().cor, QColor(Qt::red));
        QVERIFY2(
            m_log.last().texto.startsWith("A CCe foi autorizada pelo Manager eDoc com o protocolo "
                                          "135180000000001, mas não foi registrada no banco de dados: falha "
                                          "simulada do registro"),
            qPrintable(m_log.last().texto));
        // No e-mail for a letter that is not recorded.
        QCOMPARE(caminhosRecebidos(),
                 (QList<QByteArray>{"GET " + kCaminhoConsulta, "POST " + kCaminhoEnvia}));
    }

    // A transaction already open on m_db stops the letter before any request, even the query. The
    // rollback afterwards frees the connection for later tests.
    void transacaoAbertaImpedeOEnvio() {
        consultaAutorizada();
        m_fake.adicionaRegra(regra("POST", kCaminhoEnvia, kEnvioAutorizado));
        CartaCorrecaoEletronica c = carta();
        m_db->startTransaction();
        c.enviarCCE(kTexto);
        m_db->rollback();
        QVERIFY(m_fake.requisicoes().isEmpty());
        QVERIFY(m_log.last().texto.startsWith("Há uma transação aberta no banco de dados"));
    }

    // Blanks, a line break, a tab and a single quote count as no text. The query is already sent
    // before the text is checked, but the send is never made.
    void textoVazioRecusado() {
        consultaAutorizada();
        m_fake.adicionaRegra(regra("POST", kCaminhoEnvia, kEnvioAutorizado));
        CartaCorrecaoEletronica c = carta();
        c.enviarCCE(QStringLiteral(" \n\t'"));
        QCOMPARE(caminhosRecebidos(), QList<QByteArray>{"GET " + kCaminhoConsulta});
        QCOMPARE(m_mensagens->texts().first(),
                 QStringLiteral("Problemas ao enviar CCe!\rAtenção! Informe o texto da correção."));
        QCOMPARE(cartasGravadas(), 0);
    }

    // The stored column's size, read from the database, bounds the letter: a longer text is refused
    // before the manager is asked anything, so no authorised letter goes unrecorded.
    void textoMaiorQueAColuna_data() {
        // The first row has 3999 + 1 = 4000 characters and is accepted, while 4001 is refused. The
        // third row has 4000 code points but 4001 UTF-16 units and is accepted, so the limit
        // counts code points. The last row reads a 1000 column as 1000, not 4000.
        QTest::addColumn<int>("coluna"); // the declared size of texto_correcao
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceito");
        const QString letras = QString(3999, QLatin1Char('a'));
        QTest::newRow("4000 characters fill the column") << 4000 << letras + "b" << true;
        QTest::newRow("4001 characters refused") << 4000 << letras + "bc" << false;
        // One character outside the basic plane is one character of the column, two of UTF-16.
        QTest::newRow("3999 characters and one beyond the basic plane")
            << 4000 << letras + QString::fromUcs4(U"\U0001F69A") << true;
        QTest::newRow("a narrower column is read, not assumed")
            << 1000 << QString(1001, QLatin1Char('x')) << false;
    }
    void textoMaiorQueAColuna() {
        QFETCH(int, coluna);
        QFETCH(QString, texto);
        QFETCH(bool, aceito);
        // Declares the column's size directly in the database. The letter must read that size, not
        // assume one.
        const auto declara = [this](int tamanho) {
            m_tdb.exec(QStringLiteral("alter table brexa_nfe.nota_fiscal_cce alter column texto_correcao "
                                      "type varchar(%1)")
                           .arg(tamanho));
        };
        if (coluna != 4000) declara(coluna);
        // A failing QCOMPARE returns from the function early. The guard still restores 4000 for
        // the rows and tests that follow.
        auto restaura = qScopeGuard([&] {
            if (coluna != 4000) declara(4000);
        });
        consultaAutorizada();
        m_fake.adicionaRegra(regra("POST", kCaminhoEnvia, kEnvioAutorizado));
        emailAceito();
        CartaCorrecaoEletronica c = carta();
        c.enviarCCE(texto);
        if (aceito) {
            QCOMPARE(c.getcStat(), QStringLiteral("135"));
            QCOMPARE(valor("select texto_correcao from brexa_nfe.nota_fiscal_cce"), texto);
            return;
        }
        // Unlike an empty text, a long text is refused before the query, so m_fake receives
        // nothing at all.
        QCOMPARE(caminhosRecebidos(), QList<QByteArray>());
        QCOMPARE(cartasGravadas(), 0);
        QCOMPARE(c.getcStat(), QString());
        const QString mensagem =
            QStringLiteral("O texto da correção tem %1 caracteres; o máximo que a CCe pode registrar é %2. "
                           "Encurte o texto e envie novamente.")
                .arg(texto.size())
                .arg(coluna);
        QCOMPARE(m_log.last().texto, mensagem);
        QCOMPARE(m_log.last().cor, QColor(Qt::red));
        QCOMPARE(m_mensagens->texts().size(), 1);
    }

    // --- E-mail --------------------------------------------------------------------------------

    void reenvioParaCadaEnderecoDeFaturamento() {
        // Letter 7 is inserted directly, with no send. The resend posts one e-mail per billing
        // address. The second body shows the fields joined by CR LF and encoded once more, so the
        // '+' and '%' already in Assunto and Texto become %2B and %25.
        execOn(m_conn,
               "insert into brexa_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, texto_correcao, "
               "sequencial_evento, numero_protocolo) values (7, 123456789012, 'x', 1, '1')");
        emailAceito();
        CartaCorrecaoEletronica c = carta();
        c.EnviarXMLCCeDestinatario(true, 7);
        QCOMPARE(caminhosRecebidos(), (QList<QByteArray>{"POST " + kCaminhoEmail, "POST " + kCaminhoEmail}));
        QCOMPARE(m_fake.requisicoes()[0].corpo,
                 MontaFormularioEmailCCe(QString::fromLatin1(kChaveManager), "compras@cliente.com.br").corpo());
        QCOMPARE(m_fake.requisicoes()[1].corpo,
                 QByteArray(
                     "DOCUMENTO%3DCCE%0D%0AEmailDestinatario%3Dfiscal@cliente.com.br%0D%0AChaveNota%3D"
                     "35181112345678000195550010000012341000012347%0D%0AAssunto%3DEnvio%2Bde%2BNota%2BFiscal"
                     "%2BEletr%25C3%25B4nica%0D%0ATexto%3DSegue%2Bem%2Banexo%2Bo%2BXML%2Bda%2BCarta%2Bde"
                     "%2BCorre%25C3%25A7%25C3%25A3o%2BEletr%25C3%25B4nica%0D%0AAnexaPDF%3D1"));
        // The box names only the last address the resend mailed.
        QCOMPARE(m_mensagens->texts(),
                 QStringList{
                     "XML da Carta de Correção Eletrônica enviado com sucesso para o Destinatário da NFe!\r"
                     "Enviada para: fiscal@cliente.com.br"});
        // The resend records the user and the server time on letter 7.
        QCOMPARE(
            valor("select usuario_ultimo_email || ' ' || to_char(data_ultimo_email, 'YYYY-MM-DD HH24:MI') "
                  "from brexa_nfe.nota_fiscal_cce where id_nota_fiscal_cce = 7"),
            QStringLiteral("OPERADOR 2018-11-04 00:30"));
        QVERIFY(c.getcStatusEmail());
    }

    // Note 014's recipient 501 has no e-mail rows. The resend throws before any request, even
    // though no letter 7 exists after init.
    void reenvioSemEnderecoFalha() {
        CartaCorrecaoEletronica c = carta("123456789014");
        try {
            c.EnviarXMLCCeDestinatario(true, 7);
            QFAIL("a resend without addresses did not fail");
        } catch (const std::exception& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("Não Existe Emails Cadastrados para o Destinatário."));
        }
        QVERIFY(m_fake.requisicoes().isEmpty());
        QVERIFY(!c.getcStatusEmail());
    }

    // The first address's request gets an EXCEPTION answer, which throws ErroManagerEdoc. The
    // second address is never tried, and no success box is shown.
    void reenvioComExcecaoFalha() {
        m_fake.adicionaRegra(
            regra("POST", kCaminhoEmail, "EXCEPTION|EspdManEmailException|SMTP indisponível"));
        CartaCorrecaoEletronica c = carta();
        QVERIFY_THROWS_EXCEPTION(ErroManagerEdoc, c.EnviarXMLCCeDestinatario(true, 7));
        QCOMPARE(m_fake.requisicoes().size(), 1);
        QCOMPARE(m_mensagens->texts(), QStringList());
    }

    // --- Preview and print ---------------------------------------------------------------------

    void visualizacaoBaixaOPdf() {
        // The imprime query returns a download address. The second rule serves the PDF without
        // requiring the cookie. The file is saved in the private temporary folder under the key's
        // name and handed to the shell to open.
        m_fake.adicionaRegra(regra("GET", kCaminhoImprime, "{base}/download/cce-7.pdf"));
        RegraFake pdf = regra("GET", "/download/cce-7.pdf", FakeManagerEdoc::pdfExemplo());
        pdf.exigeCookie = false;
        pdf.resposta.tipo = "application/pdf";
        m_fake.adicionaRegra(pdf);
        CartaCorrecaoEletronica c = carta();
        c.visualizaCCe();

        QCOMPARE(m_fake.requisicoes().size(), 2);
        // A preview asks for a URL (url=1) in PDF mode, not for a print.
        QCOMPARE(m_fake.requisicoes()[0].consulta,
                 "DOCUMENTO=CCE&ChaveNota=" + kChaveManager + "&url=1&ModoImpressao=PDF");
        // The download goes without the cookie: its address came in an answer.
        QCOMPARE(m_fake.requisicoes()[1].cabecalho("Cookie"), QByteArray());
        const QString esperado =
            QDir(PastaTemporariaPrivada()).filePath(QString::fromLatin1(kChaveManager) + ".pdf");
        QCOMPARE(m_shell->abertos, QStringList{esperado});
        QFile f(esperado);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), FakeManagerEdoc::pdfExemplo());
        // The private folder must not be readable by its group or by others.
        QCOMPARE(QFileInfo(PastaTemporariaPrivada()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
                 QFileDevice::Permissions());
    }

    // Printing locally (false) downloads the same PDF and hands the saved file to the shell's
    // print.
    void impressaoPelaImpressoraPadrao() {
        m_fake.adicionaRegra(regra("GET", kCaminhoImprime, "{base}/download/cce-7.pdf"));
        RegraFake pdf = regra("GET", "/download/cce-7.pdf", FakeManagerEdoc::pdfExemplo());
        pdf.exigeCookie = false;
        m_fake.adicionaRegra(pdf);
        CartaCorrecaoEletronica c = carta();
        c.imprimeCCe(false, QString());
        QCOMPARE(m_shell->impressos.size(), 1);
        QVERIFY(m_shell->impressos[0].endsWith(QString::fromLatin1(kChaveManager) + ".pdf"));
        QCOMPARE(m_mensagens->texts(), QStringList{"Documento impresso na impressora padrão!"});
    }

    // Printing through the manager sends the printer name in the query with its blank as '+'. An
    // empty name is sent as an empty Impressora= value.
    void impressaoPeloManager_data() {
        QTest::addColumn<QString>("impressora");
        QTest::addColumn<QByteArray>("consulta");
        QTest::newRow("printer with a blank")
            << "HP LaserJet"
            << "DOCUMENTO=CCE&ChaveNota=" + kChaveManager +
                   "&Impressora=HP+LaserJet&ModoImpressao=Impressora&quantidade=1&Url=0";
        QTest::newRow("the manager's default printer")
            << ""
            << "DOCUMENTO=CCE&ChaveNota=" + kChaveManager +
                   "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0";
    }
    // The manager prints, so nothing reaches the shell's print. The same success box appears in
    // both rows.
    void impressaoPeloManager() {
        QFETCH(QString, impressora);
        QFETCH(QByteArray, consulta);
        m_fake.adicionaRegra(regra("GET", kCaminhoImprime, "OK"));
        CartaCorrecaoEletronica c = carta();
        c.imprimeCCe(true, impressora);
        QCOMPARE(m_fake.requisicoes().size(), 1);
        QCOMPARE(m_fake.requisicoes()[0].consulta, consulta);
        QCOMPARE(m_shell->impressos, QStringList());
        QCOMPARE(m_mensagens->texts(), QStringList{"Documento impresso na impressora padrão!"});
    }

    // An EXCEPTION answer to the print throws with its third field as the message, and no box
    // claims the document was printed.
    void impressaoComExcecaoNaoDizQueImprimiu() {
        m_fake.adicionaRegra(
            regra("GET", kCaminhoImprime, "EXCEPTION|EspdManPrintException|Impressora offline"));
        CartaCorrecaoEletronica c = carta();
        try {
            c.imprimeCCe(true, QStringLiteral("HP LaserJet"));
            QFAIL("a print refused by the manager was reported as printed");
        } catch (const ErroManagerEdoc& e) {
            QCOMPARE(e.mensagem(), QStringLiteral("Impressora offline"));
        }
        QCOMPARE(m_mensagens->texts(), QStringList());
    }

    // Each row gives what the imprime query answers and what the download serves. The first three
    // addresses are refused before any download, and the fourth downloads content that is not a
    // PDF.
    void downloadRecusado_data() {
        QTest::addColumn<QByteArray>("endereco");
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("inicio");
        QTest::newRow("a local file") << QByteArray("file:///etc/passwd") << QByteArray()
                                      << "O Manager eDoc não devolveu um endereço de download válido";
        QTest::newRow("a Windows path") << QByteArray("C:\\Temp\\..\\cce.pdf") << QByteArray()
                                        << "O Manager eDoc não devolveu um endereço de download válido";
        QTest::newRow("credentials in the address")
            << QByteArray("http://u:p@127.0.0.1/x.pdf") << QByteArray()
            << "O Manager eDoc não devolveu um endereço de download válido";
        QTest::newRow("not a PDF") << QByteArray("{base}/download/x.pdf") << QByteArray("<html>erro</html>")
                                   << "O arquivo baixado do Manager eDoc não é um PDF";
    }
    void downloadRecusado() {
        QFETCH(QByteArray, endereco);
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, inicio);
        m_fake.adicionaRegra(regra("GET", kCaminhoImprime, endereco));
        RegraFake arquivo = regra("GET", "/download/x.pdf", conteudo);
        arquivo.exigeCookie = false;
        m_fake.adicionaRegra(arquivo);
        // The target is removed first, so the check at the end proves the refused download left no
        // file behind.
        const QString destino = QDir(PastaTemporariaPrivada()).filePath(QString::fromLatin1(kChaveManager) + ".pdf");
        QFile::remove(destino);
        CartaCorrecaoEletronica c = carta();
        try {
            c.visualizaCCe();
            QFAIL("the download was accepted");
        } catch (const ErroManagerEdoc& e) {
            QVERIFY2(e.mensagem().startsWith(inicio), qPrintable(e.mensagem()));
        }
        QVERIFY(!QFile::exists(destino));
        QCOMPARE(m_shell->abertos, QStringList());
    }
};

// Builds the application and runs each private slot with its _data rows. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstEdocsManager)
#include "tst_edocs_manager.moc"
