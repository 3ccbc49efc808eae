// The document manager's outputs seen from outside: what the clerk reads (messages, labels, log
// lines), what the manager service receives (decoded by the fake on loopback), what lands in the
// database (read back as the superuser) and in the files the clerk chose.
#include "CartaFrete.h"
#include "ConferenciaDacte.h"
#include "ConferenciaDanfe.h"
#include "FacadesSaidas.h"
#include "ModoEmissaoSaidas.h"
#include "RegrasSaidas.h"
#include "RotinasSaidas.h"
#include "SaidasEdoc.h"
#include "VisualizacaoSaidas.h"

#include "ErroEdoc.h"
#include "shellgravado.h"
#include "TX2NFe.h"

#include "FakeManagerEdoc.h"
#include "FakeManagerEdocSaidas.h"

#include "boundfixture.h"
#include "db/query.h"
#include "report/Output.h"
#include "system/PastaTemporariaPrivada.h"
#include "system/Shell.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>

using namespace brexa;
using namespace brexa::edocs;

namespace {

// Four distinct 44-character NF-e access keys used across the tests. The fake keeps its per-key
// tables (refusals, short answers, failed downloads) keyed on the key, so a test picks one of
// these and can match what the fake recorded back to that single note.
const QString kChave1 = QStringLiteral("35261212345678000199550010000001231000001231");
const QString kChave2 = QStringLiteral("35261212345678000199550010000001241000001242");
const QString kChave3 = QStringLiteral("35261212345678000199550010000001251000001253");
const QString kChave4 = QStringLiteral("35261212345678000199550010000001261000001264");
// CT-e keys, kept apart from the NF-e ones so CT-e cancellations and CT-e e-mail bodies cannot be
// confused with NF-e traffic on the fake. The rows of cancelamentoCTe pick among them, and
// conferenciaDactePdf uses two of them as the keys of its two conference documents.
const QString kChaveCte = QStringLiteral("35261212345678000199570010000000771000000771");
const QString kChaveCte2 = QStringLiteral("35261212345678000199570010000000781000000782");
const QString kChaveCte3 = QStringLiteral("35261212345678000199570010000000791000000793");

// The shell as the print road sees it: every file it was asked to open or print.
using ShellGravador = ShellGravadoTeste;

// Every catch block goes through this wrapper so that assertions compare the text TextoErro gives
// for the caught exception, whatever its concrete type. The same text is used as the failure
// message, so a failing check shows what the clerk would have read.
QString textoDe(const std::exception& e) { return TextoErro(e); }

// Every "n/m" standing alone on a page's text (dates, with their two slashes, are not).
QStringList rotulosPagina(const QString& texto) {
    // The lookbehind rejects a digit or slash just before the match and the lookahead rejects one
    // just after. In a dd/MM/yyyy date, each candidate pair touches a slash or another digit, so
    // nothing is taken; a standalone "2/3" is taken. The pattern is static, so it is compiled once
    // per process.
    static const QRegularExpression re(QStringLiteral("(?<![0-9/])([0-9]+/[0-9]+)(?![0-9/])"));
    QStringList r;
    // globalMatch yields the non-overlapping hits from left to right, and captured(1) keeps only
    // the n/m text. A page with a single label therefore gives a one-element list, and
    // conferenciaDactePdf relies on that when it compares the whole list.
    for (auto it = re.globalMatch(texto); it.hasNext();) r << it.next().captured(1);
    return r;
}

// Runs the external pdfinfo tool on the file. It returns -1 when the process does not finish
// within 20 seconds, including when it cannot start, or when no "Pages:" line is printed. A
// missing tool therefore makes the page-count comparison fail instead of hanging the run.
int paginasPdf(const QString& arquivo) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {arquivo});
    if (!p.waitForFinished(20000)) return -1;
    // The output is split on LF only. mid(6) skips the six characters of "Pages:" and trimmed()
    // drops the padding, so a line "Pages:   2" yields 2. Any text that does not read as a number
    // turns into 0 through toInt.
    const QStringList linhas = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
    for (const QString& l : linhas)
        if (l.startsWith(QStringLiteral("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}

} // namespace

// A Qt Test class: each private slot is a test case, run in declaration order, with init() before
// each one and initTestCase/cleanupTestCase around the whole run. The fake manager, the client,
// the database fixture and the recording shell live for the entire run; per-test state is reset in
// init().
class TstExternoSaidas : public QObject {
    Q_OBJECT

    BoundFixture m_fx;
    // The loopback fake of the manager service. It records every request as path, query and body,
    // and answers either by rules a test adds or through the tables in saidas() that tests fill
    // and read back.
    std::unique_ptr<fakes::FakeManagerEdoc> m_fake;
    // The connection and company parameters, set once in initTestCase and handed to every
    // SaidasEdoc and RotinasSaidas built here. A test that needs another value, such as a
    // different town, copies this struct and builds its own object instead of changing it for
    // everyone.
    ParametrosEdoc m_par;
    // One HTTP client for the whole run, configured from m_par in initTestCase. Each SaidasEdoc
    // and RotinasSaidas in this file is built on it, so its timeout and settings apply to all of
    // them.
    std::unique_ptr<ClienteManagerEdoc> m_cliente;
    // Holds the cancellation dialog's answers: justification, reason, reprint and confirmation. It
    // is reset to a default-constructed value in init(), so a test that sets cancelar to true
    // cannot leave a confirmation for the next test.
    DadosCancelamento m_dados;
    // Every line the code under test logged, together with its colour. It is cleared in
    // novoSaidas(), which init() calls, so each test sees only the lines it caused itself.
    QList<LinhaLog> m_log;
    // Rebuilt before every test by novoSaidas(), so per-object flags such as abaNFSe that one test
    // sets do not carry into the next.
    std::unique_ptr<SaidasEdoc> m_saidas;
    // The recording shell, installed process-wide in initTestCase. Files the print road asks to
    // open are collected in abertos and files it asks to print in impressos, and init() clears
    // both lists.
    std::shared_ptr<ShellGravador> m_shell;

    // Reads one value through m_tdb, the superuser side described in the file header, rather than
    // through the clerk's m_db session. Assertions on the clerk's writes therefore look at the
    // database from outside the code under test.
    QString valor(const QString& sql) const { return m_fx.m_tdb.value(sql); }
    // Runs SQL through the same superuser side. It is used to seed and clean fixture rows; when a
    // row has to be written on the clerk's own session, the tests use a db::Query on m_db instead.
    void exec(const QString& sql) const { m_fx.m_tdb.exec(sql); }

    // An authorised NF-e of company 1 for the recipient entity 501.
    void insereNota(qint64 id, int numero, const QString& chave, const QString& situacao = QStringLiteral("A"),
                    const QString& justificativa = QString()) {
        // The delete comes first so the same id can be inserted again with another state, key or
        // justification. Ids such as 1001 are reused by several tests and by several data rows of
        // one test.
        exec(QStringLiteral("DELETE FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(id));
        // The values are formatted straight into the SQL text. A null justification becomes SQL
        // NULL and any other string is single-quoted, so the cancellation tests can tell "nothing
        // stored" apart from a stored text. Entity 501 is the recipient that initTestCase gives
        // billing addresses.
        exec(QStringLiteral("INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, "
                            "chave_acesso, situacao, data_emissao, id_entidade_dest, nome_dest, forma_emissao, "
                            "tipo_documento, valor_total, justificativa_cancelamento) VALUES (%1, 1, %2, '1', '%3', '%4', "
                            "TIMESTAMP '2026-12-10 09:30:00', 501, 'Cliente Ltda', 1, 1, 1234.56, %5)")
                 .arg(id)
                 .arg(numero)
                 .arg(chave, situacao,
                      justificativa.isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(justificativa)));
    }

    // Keeps the lines of one colour, in the order they were logged. Tests use red lines for
    // failures the clerk is shown and green lines for confirmations.
    QStringList textosLog(CorLog cor) const {
        QStringList r;
        for (const LinhaLog& l : m_log)
            if (l.cor == cor) r << l.texto;
        return r;
    }
    // All log lines of every colour joined by LF. It serves both for substring checks and as the
    // failure message, so a failing assertion prints everything the clerk saw.
    QString logInteiro() const {
        QStringList r;
        for (const LinhaLog& l : m_log) r << l.texto;
        return r.join(u'\n');
    }

    // Clears the log first, then builds a fresh SaidasEdoc whose log callback appends to m_log.
    // The lambda captures this; m_saidas is declared after m_log, so it is destroyed first and the
    // callback never outlives the list it writes to.
    void novoSaidas() {
        m_log.clear();
        m_saidas = std::make_unique<SaidasEdoc>(*m_cliente, m_par, m_dados, [this](const LinhaLog& l) { m_log << l; });
    }

    // A shortcut to the fake's output tables. Before a call, tests put refusals, short answers,
    // download failures and canned XML in them; after the call they read back the recorded
    // cancellations, e-mails, printers and PDF requests.
    fakes::SaidasFake& sf() { return m_fake->saidas(); }

    // The bodies the manager received on a path, as they came on the wire.
    QList<QByteArray> corposPara(const QByteArray& caminho) const {
        // Matches the request path exactly; the query string is kept separately in consulta, so it
        // takes no part in the match. The bodies come back in the order the fake recorded them,
        // still URL-encoded as they were sent.
        QList<QByteArray> r;
        for (const auto& q : m_fake->requisicoes())
            if (q.caminho == caminho) r << q.corpo;
        return r;
    }
    // The NFS-e image requests the manager received.
    QList<fakes::RequisicaoRegistrada> pedidosImpressaoNFSe() const {
        // Collects every request on the NFS-e image path, keeping the query of each, so tests can
        // count how many were made and inspect the printer, URL and key parameters.
        QList<fakes::RequisicaoRegistrada> r;
        for (const auto& q : m_fake->requisicoes())
            if (q.caminho == "/ManagerAPIWeb/nfse/imprime") r << q;
        return r;
    }
    // Entity 504 with one billing address, stored as given (control characters included).
    void enderecoUnico504(const QString& endereco) {
        // Removes entity 504's addresses and creates the entity only if it is missing. Calling it
        // once per data row therefore always leaves exactly one billing address, whatever earlier
        // rows stored.
        exec(QStringLiteral("DELETE FROM brexa_ven.entidade_email WHERE id_entidade = 504;"
                            "INSERT INTO brexa_ven.entidade (id_entidade) SELECT 504 WHERE NOT EXISTS "
                            "(SELECT 1 FROM brexa_ven.entidade WHERE id_entidade = 504);"));
        db::Query q(*m_fx.m_db);
        // The address is bound as a parameter instead of being formatted into the text, so CR, LF,
        // quotes, percent signs and ampersands reach the column exactly as the test wrote them.
        q.setSQL(QStringLiteral("INSERT INTO brexa_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
                                "VALUES (9041, 504, 'FA', :email)"));
        q.paramByName(QStringLiteral("email")).setValue(endereco);
        q.execSQL();
    }
    // The manager renders an NFS-e: its image request answers an address of its own serving a PDF.
    void adicionaPdfNFSe() {
        // The first rule answers the image request with a URL text built on the fake's own base
        // address. The second serves the sample PDF on that path, so the download stays on the
        // same host and port.
        fakes::RegraFake imprime;
        imprime.metodo = "GET";
        imprime.caminho = "/ManagerAPIWeb/nfse/imprime";
        imprime.resposta.corpo = "{base}/files/nfse4573.pdf";
        m_fake->adicionaRegra(imprime);
        fakes::RegraFake pdf;
        pdf.caminho = "/files/nfse4573.pdf";
        // The PDF path is the only one here that needs no session cookie; setting exigeCookie to
        // false lets the plain download succeed without the cookie that the API paths are left to
        // require.
        pdf.exigeCookie = false;
        pdf.resposta.tipo = "application/pdf";
        pdf.resposta.corpo = fakes::FakeManagerEdoc::pdfExemplo();
        m_fake->adicionaRegra(pdf);
    }

private slots:
    // Fixes the process's and the database session's time zone before anything reads a clock.
    // tzset makes the C runtime take the new TZ value. The daylight-saving cases, at a midnight
    // this zone skips, depend on it.
    void initTestCase() {
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        tzset();

        // The fake listens on a port it picks for itself; 0 means it could not start. Every later
        // request goes to this port, and it is also written into the database parameters row
        // below.
        m_fake = std::make_unique<fakes::FakeManagerEdoc>();
        const quint16 porta = m_fake->inicia();
        QVERIFY(porta != 0);

        m_par.codigo_empresa = 1;
        m_par.edoc_host = QStringLiteral("127.0.0.1");
        m_par.edoc_porta = QString::number(porta);
        m_par.edoc_grupo = QStringLiteral("GRUPO1");
        m_par.edoc_usuario = QStringLiteral("admin");
        m_par.edoc_senha = QStringLiteral("segredo");
        // The manager's answers are split on this delimiter. The cancellation reply tests pass the
        // same "|" to LeRetornoCancelamento, so the parsing rules they check apply here too.
        m_par.edoc_delimitador = QStringLiteral("|");
        m_par.cnpj = QStringLiteral("12345678000199");
        m_par.cidade = QStringLiteral("SÃO PAULO");
        // The certificate warning window in days. The vencimentoCertificado rows that expect red
        // at 10 and 3 days left, and no warning at about a year, rely on this value of 50.
        m_par.qtd_dias_notificacao = 50;
        // A semicolon-separated list of printer names in the shape PreencheImpressoras splits,
        // trimming each name and skipping empty ones.
        m_par.impressoras_edoc = QStringLiteral("Impressora Padrão eDoc;HP LaserJet 1020");

        m_cliente = std::make_unique<ClienteManagerEdoc>();
        m_cliente->configura(m_par);
        // Limits how long the client waits for each request to the fake, so a test whose rule gets
        // no answer fails after seconds instead of stalling the whole run.
        m_cliente->defineTempoLimite(std::chrono::milliseconds(8000));

        // Seeds the shared fixture. The company's state carries the offset "-03:00", which the
        // CT-e cancellation later reports. The parameters row turns on the cancelled-note banner
        // and PDF printing. Entity 501 has three FA rows, two of them with the same address, plus
        // one CO row; entity 503 has the carrier's address.
        m_fx.bindAfter(QStringLiteral(
            "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade) "
            "VALUES (1, 'Frigorifico Teste', '12345678000199', 'SP', 'SAO PAULO');"
            "INSERT INTO brexa_mat.estado (codigo_orgao_sefaz, uf, fuso_horario) VALUES (35, 'SP', '-03:00');"
            "INSERT INTO brexa_ven.parametros (codigo_empresa, utiliza_nfe, nfe_tarja_cancelada, imprime_documento_pdf) "
            "VALUES (1, 1, 1, 1);"
            "INSERT INTO brexa_ven.entidade (id_entidade) VALUES (501), (502), (503), (601), (602);"
            "INSERT INTO brexa_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES "
            "(9001, 501, 'FA', 'a@cliente.com.br'), (9002, 501, 'FA', 'b+fiscal@cliente.com.br'), "
            "(9003, 501, 'CO', 'compras@cliente.com.br'), (9004, 501, 'FA', 'a@cliente.com.br'), "
            "(9005, 503, 'FA', 'frete@transp.com.br');"));
        // Stores the manager connection in the database too, with the port chosen at run time, so
        // code that reads its parameters from this table reaches the same fake as m_cliente does.
        exec(QStringLiteral("INSERT INTO brexa_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, "
                            "edoc_usuario, edoc_senha, edoc_delimitador) VALUES (1, '127.0.0.1', %1, 'GRUPO1', 'admin', "
                            "'segredo', '|')")
                 .arg(porta));

        // Installs the recording shell as the process-wide shell service for the rest of the run;
        // the print and preview roads hand their files to it.
        m_shell = std::make_shared<ShellGravador>();
        setShellService(m_shell);
    }

    // Uninstalls the shell first, then destroys the SaidasEdoc that could use it, and releases the
    // database fixture last, after everything that queries it is gone.
    void cleanupTestCase() {
        setShellService(nullptr);
        m_saidas.reset();
        m_fx.release();
    }

    // Resets everything a test may change. Rules and recorded requests are dropped, and each
    // output table of the fake listed here is emptied. xmlsNFSe, xmlsCTe, chavesNFSe and
    // consultasXmlCTe are not in the list, so the tests that fill them manage them themselves.
    void init() {
        m_dados = DadosCancelamento{};
        m_fake->limpaRequisicoes();
        m_fake->limpaRegras();
        auto& s = sf();
        s.recusas.clear();
        s.respostasCurtas.clear();
        s.falhasDownload.clear();
        s.cancelamentos.clear();
        s.cancelamentosCTe.clear();
        s.emails.clear();
        s.emailsCTe.clear();
        s.impressoras.clear();
        s.pdfsPedidos.clear();
        s.unidadesTributadas.clear();
        s.pedidosCertificado.clear();
        s.exportacoesNFSe.clear();
        s.enderecoExportacaoNFSe.clear();
        s.vencimentoCertificado.clear();
        m_shell->abertos.clear();
        m_shell->impressos.clear();
        // Runs last so that each test starts with an empty log and a SaidasEdoc built after all
        // the resets above.
        novoSaidas();
    }

    // --- Print addresses, conference rule, closing messages, merged name --------------------------

    void urlImpressao_data() {
        // Each row fixes the exact query string for one document kind and mode. NF-e and MDF-e in
        // printer mode end in Url=0. CT-e uses Url=2 and a lowercase "impressora", and always
        // sends an empty printer. PDF mode drops the printer fields and asks for url=1.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("impressora");
        QTest::addColumn<QString>("esperado");
        const QString k = kChave1;
        QTest::newRow("nfe impressora") << int(TipoImpressao::NFe) << false << QStringLiteral("HP LaserJet")
                                        << QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + k +
                                               QStringLiteral("&Impressora=HP+LaserJet&ModoImpressao=Impressora&quantidade=1&Url=0");
        // An empty printer name is still sent, as an empty Impressora= field, rather than being
        // left out of the query.
        QTest::newRow("nfe impressora padrao") << int(TipoImpressao::NFe) << false << QString()
                                               << QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + k +
                                                      QStringLiteral("&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0");
        // A name holding & and = is percent-encoded to %26 and %3D. It cannot add a parameter of
        // its own, and the Url=1 inside it stays part of the name.
        QTest::newRow("nfe impressora com e comercial")
            << int(TipoImpressao::NFe) << false << QStringLiteral("Sala2&Url=1")
            << QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + k +
                   QStringLiteral("&Impressora=Sala2%26Url%3D1&ModoImpressao=Impressora&quantidade=1&Url=0");
        QTest::newRow("nfe pdf") << int(TipoImpressao::NFe) << true << QStringLiteral("HP")
                                 << QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + k +
                                        QStringLiteral("&url=1&ModoImpressao=PDF");
        // For NFS-e, the town comes first: upper case, Ã as its UTF-8 percent pair and the space
        // as "+". The document's RPS number and series follow, and the key comes after them.
        QTest::newRow("nfse impressora")
            << int(TipoImpressao::NFSe) << false << QStringLiteral("HP")
            << QStringLiteral("/ManagerAPIWeb/nfse/imprime?NomeCidade=S%C3%83O+PAULO&NumRPS=15&SerieRPS=2&ChaveNota=") + k +
                   QStringLiteral("&Impressora=HP&ModoImpressao=Impressora&quantidade=1&Url=0");
        QTest::newRow("nfse pdf") << int(TipoImpressao::NFSe) << true << QStringLiteral("HP")
                                  << QStringLiteral("/ManagerAPIWeb/nfse/imprime?NomeCidade=S%C3%83O+PAULO&NumRPS=15&SerieRPS=2&ChaveNota=") +
                                         k + QStringLiteral("&url=1");
        QTest::newRow("cte impressora sempre a padrao")
            << int(TipoImpressao::CTe) << false << QStringLiteral("HP")
            << QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") + k +
                   QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1");
        QTest::newRow("cte pdf") << int(TipoImpressao::CTe) << true << QString()
                                 << QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") + k + QStringLiteral("&url=1");
        QTest::newRow("mdfe impressora") << int(TipoImpressao::MDFe) << false << QStringLiteral("HP")
                                         << QStringLiteral("/ManagerAPIWeb/mdfe/imprime?ChaveNota=") + k +
                                                QStringLiteral("&Impressora=HP&ModoImpressao=Impressora&quantidade=1&Url=0");
    }
    // A single document, with number 15, series 2 and the town, serves every row. Only the NFS-e
    // rows use the number, series and town; the other kinds take just the key.
    void urlImpressao() {
        QFETCH(int, tipo);
        QFETCH(bool, pdf);
        QFETCH(QString, impressora);
        QFETCH(QString, esperado);
        DocumentoImpressao d;
        d.chave = kChave1;
        d.numero = QStringLiteral("15");
        d.serie = QStringLiteral("2");
        d.cidade = QStringLiteral("SÃO PAULO");
        QCOMPARE(UrlImpressao(static_cast<TipoImpressao>(tipo), pdf, d, impressora), esperado);
    }

    // With normal emission (form 1), every state except authorised needs the local conference
    // print. With forms 4 and 5, no row here needs it, whatever the state.
    void precisaConferencia_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("forma");
        QTest::addColumn<bool>("esperado");
        QTest::newRow("autorizada normal") << "A" << 1 << false;
        QTest::newRow("digitacao normal") << "D" << 1 << true;
        QTest::newRow("cancelada normal") << "C" << 1 << true;
        QTest::newRow("denegada normal") << "G" << 1 << true;
        QTest::newRow("processando normal") << "P" << 1 << true;
        QTest::newRow("digitacao fs-da") << "D" << 5 << false;
        QTest::newRow("digitacao epec") << "D" << 4 << false;
        QTest::newRow("autorizada fs-da") << "A" << 5 << false;
    }
    void precisaConferencia() {
        QFETCH(QString, situacao);
        QFETCH(int, forma);
        QFETCH(bool, esperado);
        QCOMPARE(PrecisaConferencia(situacao, forma), esperado);
    }

    // Three outcomes. When nothing was printed, the warning lists the numbers. When part was
    // printed, a second sentence is appended after a bare CR. When everything was printed, the
    // information message is used.
    void mensagemFimImpressao_data() {
        QTest::addColumn<bool>("imprimiu");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("informacao");
        const QString fim = QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
        QTest::newRow("nada impresso") << false << QStringLiteral("12, 13") << QStringLiteral("Os Documentos 12, 13") + fim
                                       << false;
        // With an empty list the text becomes "Os Documentos " followed by the ending, which
        // itself starts with a space, so two spaces end up in the middle.
        QTest::newRow("nada impresso lista vazia") << false << QString() << QStringLiteral("Os Documentos ") + fim << false;
        QTest::newRow("parte impressa")
            << true << QStringLiteral("12") << QStringLiteral("Os Documentos 12") + fim +
                                                   QStringLiteral("\rOS outros Documentos Selecionados foram impressos!")
            << false;
        QTest::newRow("tudo impresso") << true << QString() << QStringLiteral("Documentos impressos na impressora padrão!")
                                       << true;
    }
    void mensagemFimImpressao() {
        QFETCH(bool, imprimiu);
        QFETCH(QString, lista);
        QFETCH(QString, texto);
        QFETCH(bool, informacao);
        const MensagemImpressao m = MensagemFimImpressao(imprimiu, lista);
        QCOMPARE(m.texto, texto);
        QCOMPARE(m.informacao, informacao);
    }

    // The name is the prefix, then ddMMyyyy, then HHmmss on a 24-hour clock, then ".pdf", all
    // zero-padded. A time of 07:08:09 becomes 070809 and noon becomes 120000, so two merges in the
    // same second get the same name.
    void nomeArquivoMesclado_data() {
        QTest::addColumn<QString>("prefixo");
        QTest::addColumn<QDateTime>("quando");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("danfe manha") << "Danfe" << QDateTime(QDate(2026, 3, 5), QTime(7, 8, 9))
                                     << "Danfe05032026070809.pdf";
        QTest::newRow("dactes noite") << "Dactes" << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))
                                      << "Dactes31122026235959.pdf";
        QTest::newRow("danfe meio-dia") << "Danfe" << QDateTime(QDate(2027, 1, 2), QTime(12, 0, 0))
                                        << "Danfe02012027120000.pdf";
    }
    void nomeArquivoMesclado() {
        QFETCH(QString, prefixo);
        QFETCH(QDateTime, quando);
        QFETCH(QString, esperado);
        QCOMPARE(NomeArquivoMesclado(prefixo, quando), esperado);
    }

    // The label is plain n/total, without padding or spaces. That is the same shape rotulosPagina
    // looks for in the rendered conference PDFs.
    void rotuloPaginaDacte() {
        QCOMPARE(RotuloPaginaDacte(1, 2), QStringLiteral("1/2"));
        QCOMPARE(RotuloPaginaDacte(2, 2), QStringLiteral("2/2"));
        QCOMPARE(RotuloPaginaDacte(1, 1), QStringLiteral("1/1"));
    }

    // The names are split on ";", trimmed, and empty entries are dropped. The preferred printer's
    // index is found by exact, case-sensitive comparison and falls back to 0 when the name is not
    // in the list.
    void impressoras_data() {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("atual");
        QTest::addColumn<QStringList>("nomes");
        QTest::addColumn<int>("indice");
        const QStringList tres{QStringLiteral("Padrão"), QStringLiteral("HP 1020"), QStringLiteral("Epson")};
        // " HP 1020 " is trimmed and matches at index 1. The empty entry between ";;" is skipped,
        // so the last name stays at index 2.
        QTest::newRow("aparados e vazio pulado") << QStringLiteral("Padrão; HP 1020 ;;  Epson  ") << "HP 1020" << tres << 1;
        QTest::newRow("preferida fora da lista") << QStringLiteral("Padrão;HP 1020;Epson") << "Canon" << tres << 0;
        QTest::newRow("comparacao exata") << QStringLiteral("Padrão;HP 1020;Epson") << "hp 1020" << tres << 0;
        QTest::newRow("ultima sem separador") << QStringLiteral("Padrão;HP 1020;Epson") << "Epson" << tres << 2;
    }
    void impressoras() {
        QFETCH(QString, lista);
        QFETCH(QString, atual);
        QFETCH(QStringList, nomes);
        QFETCH(int, indice);
        const ListaImpressorasCCe l = PreencheImpressoras(lista, atual);
        QCOMPARE(l.nomes, nomes);
        QCOMPARE(l.indice, indice);
    }

    // Index 0 is the manager's default entry. Choosing it, or unticking the box, gives an empty
    // name, which UrlImpressao sends as an empty Impressora= field.
    void impressoraSelecionada_data() {
        QTest::addColumn<bool>("utiliza");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("escolhida") << true << 1 << "HP 1020" << "HP 1020";
        QTest::newRow("padrao do manager") << true << 0 << "Impressora Padrão eDoc" << "";
        QTest::newRow("caixa desmarcada") << false << 2 << "Epson" << "";
    }
    void impressoraSelecionada() {
        QFETCH(bool, utiliza);
        QFETCH(int, indice);
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(ImpressoraSelecionada(utiliza, indice, texto), esperado);
    }

    // --- Cancellation rules -----------------------------------------------------------------------

    void retornoCancelamento_data() {
        // The answer reads protocol|code|message, and everything after the second delimiter is the
        // message, further delimiters included. An answer with fewer than three fields is refused
        // with an error that names the document, here the 123 of "NF-e 123".
        QTest::addColumn<QString>("retorno");
        QTest::addColumn<bool>("recusado");
        QTest::addColumn<QString>("protocolo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("aceito") << "135260000012345|135|Evento registrado" << false << "135260000012345" << "135"
                                << "Evento registrado";
        QTest::newRow("mensagem com delimitador") << "P1|573|Rejeicao|duplicidade" << false << "P1" << "573"
                                                  << "Rejeicao|duplicidade";
        QTest::newRow("mensagem vazia") << "P1|101|" << false << "P1" << "101" << "";
        QTest::newRow("curto") << "P1|135" << true << "" << "" << "";
        QTest::newRow("vazio") << "" << true << "" << "" << "";
    }
    void retornoCancelamento() {
        QFETCH(QString, retorno);
        QFETCH(bool, recusado);
        QFETCH(QString, protocolo);
        QFETCH(QString, codigo);
        QFETCH(QString, mensagem);
        // Exactly one branch may run for a row: a returned value is allowed only for accepted
        // rows, and an exception only for refused ones. Each branch asserts that it was expected.
        try {
            const RetornoCancelamento r = LeRetornoCancelamento(retorno, QStringLiteral("|"), QStringLiteral("NF-e 123"));
            QVERIFY2(!recusado, "a short answer was read as a cancellation answer");
            QCOMPARE(r.protocolo, protocolo);
            QCOMPARE(r.codigo, codigo);
            QCOMPARE(r.mensagem, mensagem);
        } catch (const std::exception& e) {
            QVERIFY2(recusado, qPrintable(textoDe(e)));
            QVERIFY2(textoDe(e).contains(QStringLiteral("123")), qPrintable(textoDe(e)));
        }
    }

    // Only codes 101 and 135 count as accepted here; any other code, and an empty one, does not.
    void cancelamentoCTeAceito_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("101") << "101" << true;
        QTest::newRow("135") << "135" << true;
        QTest::newRow("155") << "155" << false;
        QTest::newRow("573") << "573" << false;
        QTest::newRow("vazio") << "" << false;
    }
    void cancelamentoCTeAceito() {
        QFETCH(QString, codigo);
        QFETCH(bool, aceito);
        QCOMPARE(CancelamentoCTeAceito(codigo), aceito);
    }

    // With the reader flag (varios) the note's value is used, otherwise the dialog's. When both
    // are below 1, there is no value at all: 0.5 and 0 give nullopt. A note value of 7 without the
    // reader gives 0 rather than nothing, because the dialog's 0 is taken once not both are below
    // 1.
    void valorCancelamento_data() {
        QTest::addColumn<double>("dialogo");
        QTest::addColumn<double>("nota");
        QTest::addColumn<bool>("varios");
        QTest::addColumn<bool>("nulo");
        QTest::addColumn<double>("esperado");
        QTest::newRow("ambos abaixo de 1") << 0.0 << 0.0 << false << true << 0.0;
        QTest::newRow("ambos abaixo de 1 com leitor") << 0.5 << 0.0 << true << true << 0.0;
        QTest::newRow("do dialogo") << 5.0 << 7.0 << false << false << 5.0;
        QTest::newRow("da nota com leitor") << 5.0 << 7.0 << true << false << 7.0;
        QTest::newRow("so a nota sem leitor") << 0.0 << 7.0 << false << false << 0.0;
    }
    void valorCancelamento() {
        QFETCH(double, dialogo);
        QFETCH(double, nota);
        QFETCH(bool, varios);
        QFETCH(bool, nulo);
        QFETCH(double, esperado);
        const std::optional<double> v = ValorCancelamento(dialogo, nota, varios);
        QCOMPARE(!v.has_value(), nulo);
        if (v) QCOMPARE(*v, esperado);
    }

    // Typed text wins unless it is blank after trimming; then the stored justification is used,
    // and then a fixed default. A dialog holding only spaces behaves like an empty one.
    void justificativa_data() {
        QTest::addColumn<QString>("dialogo");
        QTest::addColumn<QString>("gravada");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("digitada") << "Preço errado" << "Antiga" << "Preço errado";
        QTest::newRow("gravada") << "" << "Antiga" << "Antiga";
        QTest::newRow("em branco usa gravada") << "   " << "Antiga" << "Antiga";
        QTest::newRow("padrao") << "" << "" << "Erro na Digitação da Nota Fiscal";
    }
    void justificativa() {
        QFETCH(QString, dialogo);
        QFETCH(QString, gravada);
        QFETCH(QString, esperado);
        QCOMPARE(JustificativaCancelamento(dialogo, gravada), esperado);
    }

    // Keeps the text from the opening procCancNFe tag through its closing tag, dropping the
    // leading digits and anything after. Without a closing tag the result is an empty string, not
    // a partial document.
    void recortaXmlCancelamento() {
        QCOMPARE(RecortaXMLCancelamento(QStringLiteral("123456789<procCancNFe versao=\"1\"><x/></procCancNFe>resto")),
                 QStringLiteral("<procCancNFe versao=\"1\"><x/></procCancNFe>"));
        QCOMPARE(RecortaXMLCancelamento(QStringLiteral("123456789<procCancNFe>sem fim")), QString());
    }

    // --- E-mail rules ------------------------------------------------------------------------------

    void textoRetornoEmail_data() {
        // Every "OK," is removed wherever it appears and the rest is kept as it is: "OK,a OK,b
        // OK," becomes "a b ". Text without any "OK," passes unchanged.
        QTest::addColumn<QString>("retorno");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("inicio") << "OK,Email enviado" << "Email enviado";
        QTest::newRow("varios") << "OK,a OK,b OK," << "a b ";
        QTest::newRow("sem ok") << "Falha SMTP" << "Falha SMTP";
    }
    void textoRetornoEmail() {
        QFETCH(QString, retorno);
        QFETCH(QString, esperado);
        QCOMPARE(TextoRetornoEmail(retorno), esperado);
    }

    // Builds lines in the manager's key=value form. Recipients go to EmailDestinatario. Carriers
    // go to EmailCCo when there are recipients, and otherwise become the recipients. Blank inputs
    // are trimmed, and with neither the list is empty. The NFS-e variant turns commas into
    // semicolons, uses its own subject and text, and has no AnexaPDF line.
    void linhasEmail_data() {
        QTest::addColumn<bool>("nfse");
        QTest::addColumn<QString>("destinatarios");
        QTest::addColumn<QString>("transportadoras");
        QTest::addColumn<QStringList>("esperado");
        const QString assunto = QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : 123");
        const QString texto = QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ");
        QTest::newRow("ambos") << false << "a@x.com,b@x.com" << "t@y.com"
                               << QStringList{"EmailDestinatario=a@x.com,b@x.com", "EmailCCo=t@y.com", assunto, texto,
                                              "AnexaPDF=1"};
        // Surrounding spaces are trimmed from the address, and a carrier list that is empty adds
        // no EmailCCo line.
        QTest::newRow("so destinatario") << false << " a@x.com " << ""
                                         << QStringList{"EmailDestinatario=a@x.com", assunto, texto, "AnexaPDF=1"};
        QTest::newRow("so transportadora") << false << "  " << "t@y.com"
                                           << QStringList{"EmailDestinatario=t@y.com", assunto, texto, "AnexaPDF=1"};
        QTest::newRow("nenhum") << false << "" << " " << QStringList{};
        QTest::newRow("nfse virgulas viram ponto e virgula")
            << true << "a@x.com,b@x.com" << "t@y.com,u@y.com"
            << QStringList{"EmailDestinatario=a@x.com;b@x.com", "EmailCCo=t@y.com;u@y.com",
                           QStringLiteral("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 123"),
                           QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ")};
    }
    void linhasEmail() {
        QFETCH(bool, nfse);
        QFETCH(QString, destinatarios);
        QFETCH(QString, transportadoras);
        QFETCH(QStringList, esperado);
        const QStringList l = nfse ? LinhasEmailNFSe(destinatarios, transportadoras, QStringLiteral("123"))
                                   : LinhasEmailNFe(destinatarios, transportadoras, QStringLiteral("123"));
        QCOMPARE(l, esperado);
    }

    // The role code picks which of the five participants gets the e-mail, 0 through 4 in argument
    // order. Any other code gives an empty participant with id 0 and an empty name.
    void destinatarioEmailCTe_data() {
        QTest::addColumn<int>("papel");
        QTest::addColumn<qint64>("entidade");
        QTest::addColumn<QString>("nome");
        QTest::newRow("0 remetente") << 0 << qint64(10) << "Remetente";
        QTest::newRow("1 expedidor") << 1 << qint64(11) << "Expedidor";
        QTest::newRow("2 recebedor") << 2 << qint64(12) << "Recebedor";
        QTest::newRow("3 destinatario") << 3 << qint64(13) << "Destinatario";
        QTest::newRow("4 tomador") << 4 << qint64(14) << "Tomador";
        QTest::newRow("outro ninguem") << 7 << qint64(0) << "";
    }
    void destinatarioEmailCTe() {
        QFETCH(int, papel);
        QFETCH(qint64, entidade);
        QFETCH(QString, nome);
        const ParticipanteCTe p = DestinatarioEmailCTe(papel, {10, QStringLiteral("Remetente")}, {11, QStringLiteral("Expedidor")},
                                                       {12, QStringLiteral("Recebedor")}, {13, QStringLiteral("Destinatario")},
                                                       {14, QStringLiteral("Tomador")});
        QCOMPARE(p.idEntidade, entidade);
        QCOMPARE(p.razaoSocial, nome);
    }

    // --- Modes, certificate, dates, series ---------------------------------------------------------

    void intervaloEPEC_data() {
        // Minutes are turned into milliseconds for the contingency timer: 15 gives 900000.
        // Switched off, there is no value whatever the minutes. Switched on with 0 minutes,
        // ErroEdoc is thrown with the configuration message. In the expected column, -1 means no
        // value and -2 means that exception.
        QTest::addColumn<int>("ativa");
        QTest::addColumn<int>("minutos");
        QTest::addColumn<int>("esperado"); // -1 off, -2 warning
        QTest::newRow("15 minutos") << 1 << 15 << 900000;
        QTest::newRow("1 minuto") << 1 << 1 << 60000;
        QTest::newRow("desligado") << 0 << 15 << -1;
        QTest::newRow("desligado sem intervalo") << 0 << 0 << -1;
        QTest::newRow("ligado sem intervalo") << 1 << 0 << -2;
    }
    void intervaloEPEC() {
        QFETCH(int, ativa);
        QFETCH(int, minutos);
        QFETCH(int, esperado);
        // A returned value must match the row; a row marked -2 fails if no exception came. An
        // ErroEdoc is accepted only on the -2 row, and its message must be exactly the
        // configuration text.
        try {
            const std::optional<int> i = IntervaloControleEPEC(ativa, minutos);
            QVERIFY2(esperado != -2, "a control without interval armed the timer");
            QCOMPARE(i.has_value(), esperado >= 0);
            if (i) QCOMPARE(*i, esperado);
        } catch (const ErroEdoc& e) {
            QCOMPARE(esperado, -2);
            QCOMPARE(e.mensagem(), QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos "
                                                  "Parametros da NFe. Por favor Verique!"));
        }
    }

    // The interval column holds five digits: the timer never gets a negative or wrapped interval.
    void intervaloEPECNoLimite() {
        // 99999 minutes is 5,999,940,000 milliseconds, past the largest 32-bit int, 2,147,483,647.
        // The function may throw or return; a returned value must be positive, so a wrapped or
        // negative interval fails the check.
        try {
            const std::optional<int> i = IntervaloControleEPEC(1, 99999);
            if (i) QVERIFY2(*i > 0, qPrintable(QString::number(*i)));
        } catch (const ErroEdoc&) {
        }
    }

    // The warning is shown only strictly inside the window: fewer days than the window gives the
    // count in red, while equal or more gives no text. Zero days is "vence hoje" and any negative
    // count is "expirou", both in red.
    void avisoCertificado_data() {
        QTest::addColumn<int>("dias");
        QTest::addColumn<int>("notificacao");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("vermelho");
        QTest::newRow("1 dia") << 1 << 50 << "Faltam 1 Dia(s) para vencer o Certificado Digital!" << true;
        QTest::newRow("49 dias") << 49 << 50 << "Faltam 49 Dia(s) para vencer o Certificado Digital!" << true;
        QTest::newRow("50 dias sem aviso") << 50 << 50 << "" << false;
        QTest::newRow("200 dias sem aviso") << 200 << 50 << "" << false;
        QTest::newRow("9 de 10") << 9 << 10 << "Faltam 9 Dia(s) para vencer o Certificado Digital!" << true;
        QTest::newRow("10 de 10") << 10 << 10 << "" << false;
        QTest::newRow("hoje") << 0 << 50 << "O Certificado Digital Vence Hoje!" << true;
        QTest::newRow("ontem") << -1 << 50 << "O Certificado Digital expirou!" << true;
        QTest::newRow("ha um ano") << -365 << 50 << "O Certificado Digital expirou!" << true;
    }
    void avisoCertificado() {
        QFETCH(int, dias);
        QFETCH(int, notificacao);
        QFETCH(QString, texto);
        QFETCH(bool, vermelho);
        const AvisoCertificado a = AvisoVencimentoCertificado(dias, notificacao);
        QCOMPARE(a.texto, texto);
        QCOMPARE(a.vermelho, vermelho);
    }

    // Parses day/month/year and time, then counts calendar days from hoje, ignoring the hour:
    // 23:59:59 on the same day gives 0 and midnight of the next day gives 1. Across a year end it
    // is still a plain day count, 50 here. Text that is not a date, or a day that does not exist,
    // gives no value.
    void diasParaVencer_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QDate>("hoje");
        QTest::addColumn<int>("esperado"); // -9999: no date
        QTest::newRow("vence hoje no fim do dia") << "17/12/2026 23:59:59" << QDate(2026, 12, 17) << 0;
        QTest::newRow("amanha a meia-noite") << "18/12/2026 00:00:00" << QDate(2026, 12, 17) << 1;
        QTest::newRow("ontem") << "16/12/2026 10:00:00" << QDate(2026, 12, 17) << -1;
        QTest::newRow("virada de ano") << "05/02/2027 08:00:00" << QDate(2026, 12, 17) << 50;
        // A midnight that the station's zone skips at the start of daylight saving time. The count
        // must still be 1.
        QTest::newRow("inicio do horario de verao") << "04/11/2018 00:00:00" << QDate(2018, 11, 3) << 1;
        QTest::newRow("texto") << "Certificado nao encontrado" << QDate(2026, 12, 17) << -9999;
        QTest::newRow("dia inexistente") << "31/02/2026 00:00:00" << QDate(2026, 12, 17) << -9999;
    }
    void diasParaVencer() {
        QFETCH(QString, resposta);
        QFETCH(QDate, hoje);
        QFETCH(int, esperado);
        const std::optional<int> d = DiasParaVencer(resposta, hoje);
        QCOMPARE(d.has_value(), esperado != -9999);
        if (d) QCOMPARE(*d, esperado);
    }

    // The expiry query against the manager, on an injected date: the labels the clerk reads.
    void vencimentoCertificado_data() {
        // Each row sets what the fake answers for the expiry query and reads back the labels. The
        // day is passed in as a fixed date, so the counts do not move: ten days ahead gives 10 and
        // the NFS-e row, three days ahead, gives 3. The request's own form is checked after the
        // labels.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("dataMostrada");
        QTest::addColumn<bool>("vermelho");
        QTest::addColumn<bool>("erro");
        // An empty answer is not an error: the info label says the date was not found, nothing is
        // red and erro stays empty.
        QTest::newRow("vazia") << "nfe" << "" << "Data de Validade do Certificado não encontrada!" << "" << false << false;
        QTest::newRow("dez dias") << "nfe" << "27/12/2026 10:00:00" << "Faltam 10 Dia(s) para vencer o Certificado Digital!"
                                  << "27/12/2026 10:00:00" << true << false;
        QTest::newRow("vence hoje") << "cte" << "17/12/2026 18:00:00" << "O Certificado Digital Vence Hoje!"
                                    << "17/12/2026 18:00:00" << true << false;
        QTest::newRow("expirou") << "mdfe" << "01/12/2026 00:00:00" << "O Certificado Digital expirou!"
                                 << "01/12/2026 00:00:00" << true << false;
        QTest::newRow("longe") << "nfe" << "17/12/2027 00:00:00" << "" << "17/12/2027 00:00:00" << false << false;
        QTest::newRow("nfse com cidade") << "nfse" << "20/12/2026 00:00:00"
                                         << "Faltam 3 Dia(s) para vencer o Certificado Digital!" << "20/12/2026 00:00:00"
                                         << true << false;
        // An answer that is not a date fills erro; both labels are left unchecked against a date,
        // and the info label is empty.
        QTest::newRow("nao e data") << "nfe" << "sem certificado" << "" << "" << false << true;
    }
    void vencimentoCertificado() {
        QFETCH(QString, tipo);
        QFETCH(QString, resposta);
        QFETCH(QString, info);
        QFETCH(QString, dataMostrada);
        QFETCH(bool, vermelho);
        QFETCH(bool, erro);
        sf().vencimentoCertificado = resposta;
        // The kind is both the path segment and the switch that adds the town for NFS-e. The date
        // is passed in rather than read from the clock.
        const ResultadoCertificado r = m_saidas->VerificaVencimentoCertificado(tipo, QDate(2026, 12, 17));
        QCOMPARE(r.lblInfoCertificado, info);
        if (!erro) QCOMPARE(r.lblInfoDataCertificado, dataMostrada);
        QCOMPARE(r.vermelho, vermelho);
        QCOMPARE(!r.erro.isEmpty(), erro);
        // An unreadable answer must produce the lookup message as the start of erro. The date
        // label is compared only when there is no error.
        if (erro)
            QVERIFY2(r.erro.startsWith(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o "
                                                      "cadastro no Manager eDoc!")),
                     qPrintable(r.erro));
        // The request went to the kind's own path with the group and tax number (the town for NFS-e).
        QCOMPARE(sf().pedidosCertificado.size(), 1);
        const QString pedido = sf().pedidosCertificado.first();
        QVERIFY2(pedido.contains(QStringLiteral("GETVENCIMENTOCERTIFICADO")), qPrintable(pedido));
        QVERIFY2(pedido.contains(QStringLiteral("Grupo=GRUPO1")), qPrintable(pedido));
        QVERIFY2(pedido.contains(QStringLiteral("CNPJ=12345678000199")), qPrintable(pedido));
        // The town is compared without regard to case, and it must appear only in the NFS-e
        // request.
        QCOMPARE(pedido.contains(QStringLiteral("nomecidade=SÃO PAULO"), Qt::CaseInsensitive), tipo == QLatin1String("nfse"));
        // The path is built from the kind, for example /ManagerAPIWeb/cte/modo for "cte"; at least
        // one recorded request must have used it.
        bool noCaminho = false;
        for (const auto& r2 : m_fake->requisicoes())
            if (r2.caminho == QByteArray("/ManagerAPIWeb/") + tipo.toUtf8() + "/modo") noCaminho = true;
        QVERIFY(noCaminho);
    }

    // Finds "certificado vencido em" in any case and shows 43 characters starting there, after
    // "Atenção! ". A shorter tail is shown whole: "CERTIFICADO VENCIDO EM 1" has 24 characters and
    // appears entire. Without the phrase there is no value.
    void certificadoVencido_data() {
        QTest::addColumn<QString>("retorno");
        QTest::addColumn<QString>("painel"); // empty: not found
        const QString r1 = QStringLiteral("999|Rejeicao: CERTIFICADO VENCIDO EM 10/12/2026 10:00:00 - renove o certificado");
        QTest::newRow("maiusculas") << r1 << QStringLiteral("Atenção! ") + r1.mid(r1.indexOf(QStringLiteral("CERTIFICADO")), 43);
        const QString r2 = QStringLiteral("erro: certificado vencido em 01/01/2026 00:00:00 qualquer coisa");
        QTest::newRow("minusculas") << r2 << QStringLiteral("Atenção! ") + r2.mid(r2.indexOf(QStringLiteral("certificado")), 43);
        QTest::newRow("curta") << "CERTIFICADO VENCIDO EM 1" << "Atenção! CERTIFICADO VENCIDO EM 1";
        QTest::newRow("ausente") << "5|Servico em operacao" << "";
    }
    void certificadoVencido() {
        QFETCH(QString, retorno);
        QFETCH(QString, painel);
        const std::optional<QString> p = CertificadoVencido(retorno);
        QCOMPARE(p.has_value(), !painel.isEmpty());
        if (p) QCOMPARE(*p, painel);
    }

    // "-" marks the case with no control row and becomes nullopt. No row, "P" or an empty status
    // means the day was not opened, and "F" means closed. Otherwise the note's date must equal the
    // billing date, and earlier and later dates get different messages. Any other letter, such as
    // "X", counts as open.
    void dataFaturamento_data() {
        QTest::addColumn<QString>("situacao"); // "-": no row
        QTest::addColumn<QDate>("nota");
        QTest::addColumn<QString>("erro");
        const QDate fat(2026, 5, 10);
        QTest::newRow("sem linha") << "-" << fat
                                   << "Operação não permitida! A Data de Faturamento escolhida não foi aberta! ";
        QTest::newRow("P") << "P" << fat << "Operação não permitida! A Data de Faturamento escolhida não foi aberta! ";
        QTest::newRow("vazia") << "" << fat << "Operação não permitida! A Data de Faturamento escolhida não foi aberta! ";
        QTest::newRow("fechada") << "F" << fat << "Operação não permitida! A Data de Faturamento escolhida está Fechada! ";
        QTest::newRow("nota anterior")
            << "A" << QDate(2026, 5, 9)
            << "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela "
               "principal! (Data Saída Nota: 09/05/2026 Data de Faturamento: 10/05/2026)";
        QTest::newRow("nota posterior") << "A" << QDate(2026, 5, 11)
                                        << "A Data Movimento 11/05/2026 maior que a Data do Faturamento 10/05/2026";
        QTest::newRow("mesmo dia") << "A" << fat << "";
        QTest::newRow("outra situacao aberta") << "X" << fat << "";
    }
    void dataFaturamento() {
        QFETCH(QString, situacao);
        QFETCH(QDate, nota);
        QFETCH(QString, erro);
        // Turns the "-" marker into nullopt, so the function sees "no row" rather than a status
        // string.
        const std::optional<QString> s = situacao == QLatin1String("-") ? std::nullopt : std::optional<QString>(situacao);
        const std::optional<QString> r =
            ValidaDataFaturamento(s, QDate(2026, 5, 10), nota, QStringLiteral("10/05/2026"), nota.toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(r.has_value(), !erro.isEmpty());
        if (r) QCOMPARE(*r, erro);
    }

    // The same check reading the control table of the company.
    void dataFaturamentoBanco_data() {
        // Reads the status from the control table for one company and date. Company 1 has three
        // consecutive days: A, F and P. Company 2 has no row, so the day that is open for company
        // 1 reads as "not opened" for it.
        QTest::addColumn<QDate>("faturamento");
        QTest::addColumn<QDate>("nota");
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QString>("erro");
        QTest::newRow("aberta e igual") << QDate(2026, 5, 10) << QDate(2026, 5, 10) << 1 << "";
        QTest::newRow("fechada") << QDate(2026, 5, 11) << QDate(2026, 5, 11) << 1
                                 << "Operação não permitida! A Data de Faturamento escolhida está Fechada! ";
        QTest::newRow("nao aberta") << QDate(2026, 5, 12) << QDate(2026, 5, 12) << 1
                                    << "Operação não permitida! A Data de Faturamento escolhida não foi aberta! ";
        QTest::newRow("outra empresa") << QDate(2026, 5, 10) << QDate(2026, 5, 10) << 2
                                       << "Operação não permitida! A Data de Faturamento escolhida não foi aberta! ";
        QTest::newRow("nota posterior") << QDate(2026, 5, 10) << QDate(2026, 5, 11) << 1
                                        << "A Data Movimento 11/05/2026 maior que a Data do Faturamento 10/05/2026";
    }
    void dataFaturamentoBanco() {
        QFETCH(QDate, faturamento);
        QFETCH(QDate, nota);
        QFETCH(int, empresa);
        QFETCH(QString, erro);
        // The table is emptied and seeded on every row, so one row's state cannot affect the next.
        // The values follow the table's column order: date, company, status.
        exec(QStringLiteral("DELETE FROM brexa_fis.controle_data_faturamento;"
                            "INSERT INTO brexa_fis.controle_data_faturamento VALUES "
                            "(DATE '2026-05-10', 1, 'A'), (DATE '2026-05-11', 1, 'F'), (DATE '2026-05-12', 1, 'P')"));
        QString obtido;
        try {
            // A static call that throws on refusal. The whole message is compared, and it stays
            // empty when nothing was thrown.
            SaidasEdoc::ValidaDataFaturamento(faturamento, nota, empresa);
        } catch (const std::exception& e) {
            obtido = textoDe(e);
        }
        QCOMPARE(obtido, erro);
    }

    // The loading list's check walks the normal-emission invoices and gives the cursor back.
    void dataFaturamentoRomaneio_data() {
        // Only rows with emission form 1 are checked. In the first row, form 5 with an earlier
        // date passes. In the second, a form 1 row with an earlier date is refused. Parameter 0
        // turns the check off.
        QTest::addColumn<int>("parametro");
        QTest::addColumn<QString>("linhas");
        QTest::addColumn<bool>("recusa");
        QTest::newRow("todas no dia") << 1 << "(1, DATE '2026-05-10'), (5, DATE '2026-05-09'), (1, DATE '2026-05-10')" << false;
        QTest::newRow("uma fora do dia") << 1 << "(1, DATE '2026-05-10'), (1, DATE '2026-05-09'), (1, DATE '2026-05-10')"
                                         << true;
        QTest::newRow("controle desligado") << 0 << "(1, DATE '2026-05-10'), (1, DATE '2026-05-09'), (1, DATE '2026-05-10')"
                                            << false;
    }
    void dataFaturamentoRomaneio() {
        QFETCH(int, parametro);
        QFETCH(QString, linhas);
        QFETCH(bool, recusa);
        exec(QStringLiteral("DELETE FROM brexa_fis.controle_data_faturamento;"
                            "INSERT INTO brexa_fis.controle_data_faturamento VALUES (DATE '2026-05-10', 1, 'A')"));
        db::Query q(*m_fx.m_db);
        // Builds a result set with only the two columns these rows give, so the check runs on
        // exactly the data shown in each row.
        q.setSQL(QStringLiteral("SELECT * FROM (VALUES %1) v(forma_emissao, data_saida_entrada)").arg(linhas));
        q.open();
        // The cursor is placed on the second record before the call. After the check walks the
        // rows, it must stand on record 2 again, not at the end, as the recNo and eof assertions
        // confirm.
        q.setRecNo(2);
        bool recusou = false;
        try {
            ValidarDataFaturamentoRomaneio(q, parametro, QDate(2026, 5, 10), 1);
        } catch (const std::exception&) {
            recusou = true;
        }
        QCOMPARE(recusou, recusa);
        QCOMPARE(q.recNo(), 2);
        QVERIFY(!q.eof());
    }

    // For an individual issuer, only series 920 through 969 inclusive pass; 919, 970 and 1 are
    // refused with the range in the message. In these rows a company issuer is not refused.
    void seriePessoaFisica_data() {
        QTest::addColumn<QString>("serie");
        QTest::addColumn<bool>("pessoaFisica");
        QTest::addColumn<bool>("recusa");
        QTest::newRow("919 pf") << "919" << true << true;
        QTest::newRow("920 pf") << "920" << true << false;
        QTest::newRow("969 pf") << "969" << true << false;
        QTest::newRow("970 pf") << "970" << true << true;
        QTest::newRow("1 pf") << "1" << true << true;
        QTest::newRow("919 empresa") << "919" << false << false;
        QTest::newRow("970 empresa") << "970" << false << false;
    }
    void seriePessoaFisica() {
        QFETCH(QString, serie);
        QFETCH(bool, pessoaFisica);
        QFETCH(bool, recusa);
        QString erro;
        try {
            ValidaSeriePessoaFisica(serie, pessoaFisica);
        } catch (const std::exception& e) {
            erro = textoDe(e);
        }
        QCOMPARE(!erro.isEmpty(), recusa);
        if (recusa)
            QCOMPARE(erro, QStringLiteral("Atenção! Série ") + serie +
                               QStringLiteral(" não permitida para emitente Pessoa Física. Para este tipo de emitente "
                                              "utilize série entre 920 e 969"));
    }

    // The flag is "1" when any item's unit differs and "0" otherwise, except for the installation
    // in the third row, where it is "1" even with equal units.
    void unidadeTributada_data() {
        QTest::addColumn<bool>("diferente");
        QTest::addColumn<QString>("instalacao");
        QTest::addColumn<QString>("flag");
        QTest::newRow("item com unidade diferente") << true << "CLIENTE" << "1";
        QTest::newRow("todas iguais") << false << "CLIENTE" << "0";
        QTest::newRow("instalacao que sempre imprime") << false << "QSNVIRK" << "1";
    }
    void unidadeTributada() {
        QFETCH(bool, diferente);
        QFETCH(QString, instalacao);
        QFETCH(QString, flag);
        QCOMPARE(FlagUnidadeTributada(diferente, instalacao), flag);
    }

    // The date is in force only when it comes after the first row's date and is not after the
    // server's today. That first date itself is not in force; the next day is; today is; tomorrow
    // is not. dadosMDFe shows ValidadeNotaTecnica returning that first date for an MDF-e with no
    // row.
    void notaTecnicaVigente_data() {
        QTest::addColumn<QDate>("validade");
        QTest::addColumn<bool>("vigente");
        QTest::newRow("01/01/2021 nao vale") << QDate(2021, 1, 1) << false;
        QTest::newRow("dia seguinte") << QDate(2021, 1, 2) << true;
        QTest::newRow("hoje do servidor") << QDate(2026, 12, 17) << true;
        QTest::newRow("amanha") << QDate(2026, 12, 18) << false;
    }
    void notaTecnicaVigente() {
        QFETCH(QDate, validade);
        QFETCH(bool, vigente);
        QCOMPARE(NotaTecnicaVigente(validade, QDate(2026, 12, 17)), vigente);
    }

    // The cut-off is 100 characters. Shorter messages get two CR LF pairs in front, 12 points,
    // bold and centred. Messages of 100 characters or more stay as they are, at 8 points, plain.
    void estiloFalha_data() {
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<bool>("grande");
        QTest::newRow("99 grande") << 99 << true;
        QTest::newRow("100 pequeno") << 100 << false;
        QTest::newRow("curto") << 5 << true;
    }
    void estiloFalha() {
        QFETCH(int, tamanho);
        QFETCH(bool, grande);
        const QString t(tamanho, u'x');
        const EstiloFalha e = EstiloFalhaComunicacao(t);
        if (grande) {
            QCOMPARE(e.texto, QStringLiteral("\r\n\r\n") + t);
            QCOMPARE(e.pontos, 12);
            QVERIFY(e.negrito);
            QVERIFY(e.centralizado);
        } else {
            QCOMPARE(e.texto, t);
            QCOMPARE(e.pontos, 8);
            QVERIFY(!e.negrito);
            QVERIFY(!e.centralizado);
        }
    }

    void modoDesabilitado() {
        QComboBox c;
        c.addItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("EPEC")});
        c.setCurrentIndex(1);
        // The call is made twice on purpose: the suffix must appear only once. The item keeps its
        // data, and the combo's "Tag" property becomes -1.
        MarcaItemModoDesabilitado(&c, 1, false, true);
        MarcaItemModoDesabilitado(&c, 1, false, true);
        QCOMPARE(c.itemText(1), QStringLiteral("FS-DA (Desabilitado)"));
        QCOMPARE(c.itemData(1).toInt(), 1);
        QCOMPARE(c.property("Tag").toInt(), -1);
        // An index outside the list and a null combo are both ignored: the item count stays 3 and
        // nothing throws.
        MarcaItemModoDesabilitado(&c, 7, false, true);
        MarcaItemModoDesabilitado(nullptr, 1, false, true);
        QCOMPARE(c.count(), 3);

        QComboBox permitido;
        permitido.addItems({QStringLiteral("Normal"), QStringLiteral("FS-DA")});
        // With the third argument true, or the fourth false, the item keeps its text and Tag is
        // not set to -1.
        MarcaItemModoDesabilitado(&permitido, 1, true, true);
        MarcaItemModoDesabilitado(&permitido, 1, false, false);
        QCOMPARE(permitido.itemText(1), QStringLiteral("FS-DA"));
        QVERIFY(permitido.property("Tag").toInt() != -1);
    }

    // An empty selection, more than 50 notes, and any note not in "D" each get their own message.
    // Exactly 50 notes in "D" pass.
    void selecaoImpressao_data() {
        QTest::addColumn<QStringList>("situacoes");
        QTest::addColumn<QString>("erro");
        QTest::newRow("vazia") << QStringList{} << "Atenção! Selecione uma nota para prosseguir! ";
        QStringList cinquenta;
        for (int i = 0; i < 50; ++i) cinquenta << QStringLiteral("D");
        QTest::newRow("50 em digitacao") << cinquenta << "";
        QTest::newRow("51 em digitacao") << (cinquenta + QStringList{"D"})
                                         << "Atenção! Envio não permitido, selecione no máximo 50 Notas";
        QTest::newRow("uma autorizada") << QStringList{"D", "A"} << "Atenção! Somente é permitido imprimir Notas em Digitação!";
    }
    void selecaoImpressao() {
        QFETCH(QStringList, situacoes);
        QFETCH(QString, erro);
        const std::optional<QString> r = ValidaSelecaoImpressao(situacoes);
        QCOMPARE(r.has_value(), !erro.isEmpty());
        if (r) QCOMPARE(*r, erro);
    }

    // --- Cancellation against the manager and the database -----------------------------------------

    void cancelamentoAceito() {
        insereNota(1001, 123, kChave1);
        exec(QStringLiteral("DELETE FROM brexa_nfe.chamada_cancelamento"));
        // The justification holds &, =, % and parentheses, to show it reaches the manager's record
        // and the database row character for character.
        m_dados.justificativa = QStringLiteral("Preço errado & quantidade = 2 (50% a mais)");
        m_dados.motivo = QStringLiteral("Erro de digitação");
        m_dados.reimprimir = true;
        m_dados.cancelar = true;
        m_saidas->CancelaNFe(kChave1, 1001);

        // After the call no transaction may be left open on the clerk's session, so the
        // cancellation was committed or rolled back inside it.
        QVERIFY(!m_fx.m_db->inTransaction());
        QCOMPARE(valor(QStringLiteral("SELECT situacao FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 1001")),
                 QStringLiteral("C"));
        QCOMPARE(sf().cancelamentos.size(), 1);
        const auto c = sf().cancelamentos.first();
        QCOMPARE(c.chave, kChave1);
        QCOMPARE(c.justificativa, m_dados.justificativa);
        QCOMPARE(c.cnpj, QStringLiteral("12345678000199"));
        QCOMPARE(c.grupo, QStringLiteral("GRUPO1"));
        // The protocol the fake issued must be non-empty and is the same value that the note row
        // stores.
        QVERIFY(!c.protocolo.isEmpty());
        QCOMPARE(valor(QStringLiteral("SELECT numero_protocolo_cancelamento FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 1001")),
                 c.protocolo);
        const QString xml = valor(QStringLiteral("SELECT xml_cancelamento FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 1001"));
        // The stored XML is cut to the procCancNFe element, as RecortaXMLCancelamento does, with
        // no protocol prefix and no trailing text.
        QVERIFY2(xml.startsWith(QStringLiteral("<procCancNFe")) && xml.endsWith(QStringLiteral("</procCancNFe>")),
                 qPrintable(xml));
        QVERIFY(!valor(QStringLiteral("SELECT data_cancelamento FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 1001")).isEmpty());

        // The database cancellation got the dialog's data, the user, and no reception or order.
        QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM brexa_nfe.chamada_cancelamento WHERE rotina = 'cancelar_nfe' "
                                      "AND id_documento = 1001")),
                 QStringLiteral("1"));
        // The columns are joined with "|" and NULLs are shown as "null", so one comparison covers
        // them all: reprint 1, no reception, no order, and the user name in lower case.
        QCOMPARE(valor(QStringLiteral("SELECT justificativa || '|' || motivo_cancelamento || '|' || reimprime_nota || '|' || "
                                      "coalesce(id_recepcao_fisica::text, 'null') || '|' || "
                                      "coalesce(sequencia_pedido_destino::text, 'null') || '|' || lower(usuario_erp) "
                                      "FROM brexa_nfe.chamada_cancelamento WHERE id_documento = 1001")),
                 m_dados.justificativa + QStringLiteral("|Erro de digitação|1|null|null|operador"));
        QVERIFY(textosLog(CorLog::Vermelho).isEmpty());
    }

    // A refusal leaves the note exactly as it was and tells the clerk why.
    void cancelamentoRecusado() {
        insereNota(1002, 124, kChave2);
        exec(QStringLiteral("DELETE FROM brexa_nfe.chamada_cancelamento"));
        // The fake refuses this key with a code and a message instead of registering the
        // cancellation.
        sf().recusas.insert(kChave2, {QStringLiteral("501"), QStringLiteral("Rejeicao: Prazo de cancelamento superior")});
        // The manager still holds the note as authorised.
        fakes::RegraFake consulta;
        consulta.metodo = "GET";
        consulta.caminho = "/ManagerAPIWeb/nfe/consulta";
        // The consult rule is limited to requests carrying this key; its answer reports the note
        // as still authorised on the manager's side.
        consulta.contem = kChave2.toUtf8();
        consulta.resposta.corpo = "141260000011111|" + kChave2.toUtf8() +
                                  "|100|Autorizado o uso da NF-e|AUTORIZADA|||||124|1|";
        m_fake->adicionaRegra(consulta);
        m_dados.justificativa = QStringLiteral("Cliente desistiu da compra");
        m_dados.cancelar = true;
        QString erro;
        try {
            m_saidas->CancelaNFe(kChave2, 1002);
        } catch (const std::exception& e) {
            erro = textoDe(e);
        }
        // A refusal is reported through the log, not thrown, so erro must stay empty.
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QVERIFY(!m_fx.m_db->inTransaction());
        QCOMPARE(valor(QStringLiteral("SELECT situacao FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 1002")),
                 QStringLiteral("A"));
        QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM brexa_nfe.chamada_cancelamento")), QStringLiteral("0"));
        // A refused cancellation stores no justification on the note either.
        QVERIFY(valor(QStringLiteral("SELECT justificativa_cancelamento FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 1002"))
                    .isEmpty());
        QVERIFY(sf().cancelamentos.isEmpty());
        QVERIFY2(logInteiro().contains(QStringLiteral("Prazo de cancelamento superior")), qPrintable(logInteiro()));
    }

    // An answer short of its fields: nothing is committed and the error names the document.
    void cancelamentoRespostaCurta() {
        insereNota(1003, 125, kChave3);
        exec(QStringLiteral("DELETE FROM brexa_nfe.chamada_cancelamento"));
        // The fake answers this key with fewer fields than protocol|code|message, the case
        // LeRetornoCancelamento refuses, so the call must throw.
        sf().respostasCurtas.insert(kChave3);
        m_dados.justificativa = QStringLiteral("Cliente desistiu da compra");
        m_dados.cancelar = true;
        QString erro;
        try {
            m_saidas->CancelaNFe(kChave3, 1003);
        } catch (const std::exception& e) {
            erro = textoDe(e);
        }
        QVERIFY2(!erro.isEmpty(), "a short answer was taken as a cancellation");
        // The message has to identify the document, by its number (125) or by its key.
        QVERIFY2(erro.contains(QStringLiteral("125")) || erro.contains(kChave3), qPrintable(erro));
        QVERIFY(!m_fx.m_db->inTransaction());
        QCOMPARE(valor(QStringLiteral("SELECT situacao FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 1003")),
                 QStringLiteral("A"));
        QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM brexa_nfe.chamada_cancelamento")), QStringLiteral("0"));
    }

    // The cancellation takes the server's date when the note has none, exactly as the server
    // holds it, also at a time the station's zone skips (a DST-start midnight).
    void cancelamentoDataDoServidor_data() {
        // The fixed server clock sets the instant used for the cancellation. The stored date must
        // read as that instant in dd/MM/yyyy HH:mm:ss, including a midnight the station's zone
        // skips.
        QTest::addColumn<QString>("relogio");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("tarde comum") << "2026-12-17 15:16:17" << "17/12/2026 15:16:17";
        QTest::newRow("meia-noite do horario de verao") << "2018-11-04 00:30:00" << "04/11/2018 00:30:00";
    }
    void cancelamentoDataDoServidor() {
        QFETCH(QString, relogio);
        QFETCH(QString, esperado);
        // A key of its own: the first 40 characters of kChave2 with a new four-character tail, 44
        // characters like the others.
        const QString chave = kChave2.left(40) + QStringLiteral("9121");
        insereNota(1121, 421, chave);
        exec(QStringLiteral("DELETE FROM brexa_nfe.chamada_cancelamento; DELETE FROM brexa.relogio_servidor;"
                            "INSERT INTO brexa.relogio_servidor (fixo) VALUES (TIMESTAMP '%1')")
                 .arg(relogio));
        m_dados.justificativa = QStringLiteral("Cliente desistiu da compra");
        m_dados.cancelar = true;
        QString erro;
        try {
            m_saidas->CancelaNFe(chave, 1121);
        } catch (const std::exception& e) {
            erro = textoDe(e);
        }
        // The clock row is removed before any assertion, so a failing check cannot leave the
        // server clock fixed for later tests.
        exec(QStringLiteral("DELETE FROM brexa.relogio_servidor"));
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QCOMPARE(valor(QStringLiteral("SELECT data_cancelamento FROM brexa_nfe.chamada_cancelamento WHERE id_documento = 1121")),
                 esperado);
        QCOMPARE(valor(QStringLiteral("SELECT situacao FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 1121")),
                 QStringLiteral("C"));
    }

    // A note that is not authorised, or a cancellation the clerk did not confirm, sends nothing
    // and changes nothing.
    void cancelamentoNaoFeito_data() {
        // A note in "D", a note already in "C", and an authorised note whose cancellation the
        // clerk did not confirm.
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<bool>("confirmado");
        QTest::newRow("em digitacao") << "D" << true;
        QTest::newRow("ja cancelada") << "C" << true;
        QTest::newRow("autorizada sem confirmacao") << "A" << false;
    }
    void cancelamentoNaoFeito() {
        QFETCH(QString, situacao);
        QFETCH(bool, confirmado);
        insereNota(1004, 126, kChave4, situacao);
        exec(QStringLiteral("DELETE FROM brexa_nfe.chamada_cancelamento"));
        m_dados.justificativa = QStringLiteral("Cliente desistiu da compra");
        m_dados.cancelar = confirmado;
        // Whether the call throws or returns does not matter; only the absence of any effect is
        // checked below.
        try {
            m_saidas->CancelaNFe(kChave4, 1004);
        } catch (const std::exception&) {
        }
        QVERIFY(!m_fx.m_db->inTransaction());
        QCOMPARE(valor(QStringLiteral("SELECT situacao FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 1004")), situacao);
        QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM brexa_nfe.chamada_cancelamento")), QStringLiteral("0"));
        // No request path ending in /cancela may have reached the fake.
        for (const auto& r : m_fake->requisicoes()) QVERIFY2(!r.caminho.endsWith("/cancela"), r.caminho.constData());
    }

    // Without a typed justification the stored one goes to the database, else the default text.
    void cancelamentoJustificativaGravada_data() {
        QTest::addColumn<QString>("gravada");
        QTest::addColumn<QString>("esperada");
        QTest::newRow("gravada") << "Devolucao total da mercadoria" << "Devolucao total da mercadoria";
        QTest::newRow("nenhuma") << QString() << "Erro na Digitação da Nota Fiscal";
    }
    void cancelamentoJustificativaGravada() {
        QFETCH(QString, gravada);
        QFETCH(QString, esperada);
        // The justification is stored on the note row. m_dados.justificativa stays empty after
        // init, so JustificativaCancelamento falls back to the stored text or, with a null column,
        // to the default.
        insereNota(1005, 127, kChave1.left(40) + QStringLiteral("9995"), QStringLiteral("A"), gravada);
        exec(QStringLiteral("DELETE FROM brexa_nfe.chamada_cancelamento"));
        m_dados.cancelar = true;
        try {
            m_saidas->CancelaNFe(kChave1.left(40) + QStringLiteral("9995"), 1005);
        } catch (const std::exception& e) {
            // Here any exception is a failure, since both rows expect a completed cancellation.
            QFAIL(qPrintable(textoDe(e)));
        }
        QCOMPARE(valor(QStringLiteral("SELECT justificativa FROM brexa_nfe.chamada_cancelamento WHERE id_documento = 1005")),
                 esperada);
        QCOMPARE(valor(QStringLiteral("SELECT situacao FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 1005")),
                 QStringLiteral("C"));
    }

    // --- CT-e cancellation -------------------------------------------------------------------------

    void cancelamentoCTe_data() {
        // Four cases. Accepted: state "C" and one database cancellation. Refused: stays "A".
        // Issued outside the system: "C" without asking the manager. A receivable already
        // received: stays "A" and nothing is sent.
        QTest::addColumn<QString>("chave");
        QTest::addColumn<int>("foraSistema");
        QTest::addColumn<bool>("recusa");
        QTest::addColumn<bool>("tituloRecebido");
        QTest::addColumn<QString>("situacaoFinal");
        QTest::addColumn<bool>("pedido");
        QTest::newRow("aceito") << kChaveCte << 0 << false << false << "C" << true;
        QTest::newRow("recusado") << kChaveCte2 << 0 << true << false << "A" << true;
        QTest::newRow("emitido fora do sistema") << kChaveCte3 << 1 << false << false << "C" << false;
        QTest::newRow("titulo ja recebido") << kChaveCte << 0 << false << true << "A" << false;
    }
    void cancelamentoCTe() {
        QFETCH(QString, chave);
        QFETCH(int, foraSistema);
        QFETCH(bool, recusa);
        QFETCH(bool, tituloRecebido);
        QFETCH(QString, situacaoFinal);
        QFETCH(bool, pedido);
        // Every row starts from CT-e 4001 in state "A" with no receivable link and no cancellation
        // rows, so the rows cannot affect each other.
        exec(QStringLiteral("DELETE FROM brexa_fis.cte_titulo_receber; DELETE FROM brexa_fis.cte WHERE id_cte = 4001;"
                            "DELETE FROM brexa_nfe.chamada_cancelamento;"
                            "INSERT INTO brexa_fis.cte (id_cte, codigo_empresa, numero_documento, chave_acesso, situacao, "
                            "id_entidade_emitente, documento_emitido_fora_sistema) VALUES (4001, 1, 77, '%1', 'A', 501, %2)")
                 .arg(chave)
                 .arg(foraSistema));
        // Links the CT-e to a receivable with a received amount above zero, which is what the row
        // "titulo ja recebido" expects to block the cancellation.
        if (tituloRecebido)
            exec(QStringLiteral("DELETE FROM brexa_fin.titulo_receber WHERE sequencial_titulo_receber = 8801;"
                                "INSERT INTO brexa_fin.titulo_receber (sequencial_titulo_receber, valor_recebido) VALUES (8801, 10.00);"
                                "INSERT INTO brexa_fis.cte_titulo_receber VALUES (4001, 8801)"));
        if (recusa) sf().recusas.insert(chave, {QStringLiteral("220"), QStringLiteral("Rejeicao: prazo excedido")});
        m_dados.justificativa = QStringLiteral("Frete lançado em duplicidade");
        m_dados.cancelar = true;
        // CT-e cancellation goes through RotinasSaidas, built here on the same client, parameters,
        // dialog data and log sink as the SaidasEdoc.
        RotinasSaidas r(*m_cliente, m_par, m_dados, [this](const LinhaLog& l) { m_log << l; });
        try {
            r.CancelaCTe(4001);
        } catch (const std::exception&) {
        }
        QVERIFY(!m_fx.m_db->inTransaction());
        QCOMPARE(valor(QStringLiteral("SELECT situacao FROM brexa_fis.cte WHERE id_cte = 4001")), situacaoFinal);
        bool enviou = false;
        for (const auto& q : m_fake->requisicoes())
            if (q.caminho == "/ManagerAPIWeb/cte/cancela") enviou = true;
        QCOMPARE(enviou, pedido);
        // On success there is exactly one database cancellation for the CT-e routine. When the
        // manager was asked, the fake recorded the justification, and its data field holds the
        // offset of the company's state.
        if (situacaoFinal == QLatin1String("C")) {
            QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM brexa_nfe.chamada_cancelamento WHERE rotina = 'cancelar_cte'")),
                     QStringLiteral("1"));
            if (pedido) {
                QCOMPARE(sf().cancelamentosCTe.size(), 1);
                QCOMPARE(sf().cancelamentosCTe.first().justificativa, m_dados.justificativa);
                QCOMPARE(sf().cancelamentosCTe.first().data, QStringLiteral("-03:00"));
            }
        } else {
            // On any other outcome, no cancellation row exists at all.
            QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM brexa_nfe.chamada_cancelamento")), QStringLiteral("0"));
        }
        // Removes the receivable link so the next row, and later tests, start without it.
        exec(QStringLiteral("DELETE FROM brexa_fis.cte_titulo_receber"));
    }

    // --- E-mail ------------------------------------------------------------------------------------

    void emailCadaEnderecoFA() {
        // Entity 501 has three FA rows, two with the same address, plus one CO row. Exactly two
        // e-mails go out, one for each distinct FA address, each with the key, subject, text and
        // attachment flag, and no copy fields.
        m_saidas->EnviaEmailNFe(kChave1, QStringLiteral("Cliente Ltda"), QStringLiteral("123"), 501);
        const auto& emails = sf().emails;
        QCOMPARE(emails.size(), 2);
        QSet<QString> enderecos;
        for (const auto& e : emails) {
            enderecos << e.value(QStringLiteral("EmailDestinatario"));
            QCOMPARE(e.value(QStringLiteral("ChaveNota")), kChave1);
            QCOMPARE(e.value(QStringLiteral("Assunto")), QStringLiteral("NOTA FISCAL ELETRÔNICA : 123"));
            QCOMPARE(e.value(QStringLiteral("Texto")), QStringLiteral("Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica"));
            QCOMPARE(e.value(QStringLiteral("AnexaPDF")), QStringLiteral("1"));
            QVERIFY(!e.contains(QStringLiteral("EmailCC")));
            QVERIFY(!e.contains(QStringLiteral("EmailCCo")));
        }
        QCOMPARE(enderecos, (QSet<QString>{QStringLiteral("a@cliente.com.br"), QStringLiteral("b+fiscal@cliente.com.br")}));
        const QStringList verdes = textosLog(CorLog::Verde);
        int confirmados = 0;
        // A confirmation ends with the note number and the recipient name, and must not show the
        // manager's "OK," prefix.
        for (const QString& v : verdes)
            if (v.endsWith(QStringLiteral("! Nota: 123 ! Destinatário :Cliente Ltda"))) {
                ++confirmados;
                QVERIFY2(!v.contains(QStringLiteral("OK,")), qPrintable(v));
            }
        QCOMPARE(confirmados, 2);
        QVERIFY(textosLog(CorLog::Vermelho).isEmpty());
    }

    void emailSemEndereco() {
        // Entity 502 has no address rows. The red line is compared exactly, including the two
        // spaces after "Não".
        m_saidas->EnviaEmailNFe(kChave1, QStringLiteral("Sem Email SA"), QStringLiteral("123"), 502);
        QVERIFY(sf().emails.isEmpty());
        QCOMPARE(textosLog(CorLog::Vermelho),
                 QStringList{QStringLiteral("Não  existe email cadastrado para destinatário: Sem Email SA, nota :123")});
    }

    void destinatariosEmail() {
        // A carrier whose entity, 503, holds the transport address seeded in initTestCase.
        exec(QStringLiteral("DELETE FROM brexa_ven.transportadora WHERE sequencial_transportadora = 77;"
                            "INSERT INTO brexa_ven.transportadora (sequencial_transportadora, razao_social, id_entidade) "
                            "VALUES (77, 'Transp', 503)"));
        insereNota(1006, 128, kChave1.left(40) + QStringLiteral("9996"));
        exec(QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET sequencial_transportadora = 77 WHERE id_nota_fiscal = 1006"));
        // The recipients come comma-joined and the carrier's address separately. The order of the
        // recipients is not asserted, hence the sort.
        const SaidasEdoc::Destinatarios d = SaidasEdoc::DestinatariosEmail(1006);
        QStringList dest = d.destinatarios.split(u',');
        dest.sort();
        QCOMPARE(dest, (QStringList{QStringLiteral("a@cliente.com.br"), QStringLiteral("b+fiscal@cliente.com.br")}));
        QCOMPARE(d.transportadoras, QStringLiteral("frete@transp.com.br"));
        QCOMPARE(d.numero, QStringLiteral("128"));
    }

    // --- XML export --------------------------------------------------------------------------------

    void exportaXmlBytes() {
        // XML with accented UTF-8, "&", an en dash and a CR LF inside a value. The file must equal
        // the bytes served, so neither the encoding nor the line ends may change on the way.
        const QByteArray xml = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nfeProc><NFe><xNome>") +
                               QStringLiteral("AÇÚCAR & CAFÉ SÃO JOÃO LTDA – filial").toUtf8() +
                               QByteArray("</xNome>\n<infCpl>linha1\r\nlinha2</infCpl></NFe></nfeProc>");
        fakes::RegraFake regra;
        regra.metodo = "GET";
        regra.caminho = "/ManagerAPIWeb/nfe/xml";
        regra.resposta.tipo = "text/xml; charset=utf-8";
        regra.resposta.corpo = xml;
        m_fake->adicionaRegra(regra);
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        const QString caminho = m_saidas->ExportaXMLNFe(kChave1, pasta.path(), 1001);
        // The file is named <key>.xml and placed directly in the chosen folder.
        QCOMPARE(QFileInfo(caminho).absoluteFilePath(), QFileInfo(pasta.path() + u'/' + kChave1 + QStringLiteral(".xml")).absoluteFilePath());
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), xml);
        bool pediu = false;
        for (const auto& r : m_fake->requisicoes())
            if (r.caminho == "/ManagerAPIWeb/nfe/xml" && r.consulta.contains(kChave1.toUtf8())) pediu = true;
        QVERIFY(pediu);
    }

    void exportaXmlChaveRecusada_data() {
        // Keys that are not 44 digits are refused: 43 digits, a letter, a "../" prefix, and an
        // empty key.
        QTest::addColumn<QString>("chave");
        QTest::newRow("43 digitos") << kChave1.left(43);
        QTest::newRow("letra") << kChave1.left(43) + u'X';
        QTest::newRow("caminho") << QStringLiteral("../") + kChave1.left(41);
        QTest::newRow("vazia") << QString();
    }
    void exportaXmlChaveRecusada() {
        QFETCH(QString, chave);
        fakes::RegraFake regra;
        regra.caminho = "/ManagerAPIWeb/nfe/xml";
        regra.resposta.corpo = "<nfeProc/>";
        m_fake->adicionaRegra(regra);
        QTemporaryDir raiz;
        QVERIFY(QDir(raiz.path()).mkdir(QStringLiteral("escolhida")));
        const QString pasta = raiz.path() + QStringLiteral("/escolhida");
        bool recusou = false;
        try {
            m_saidas->ExportaXMLNFe(chave, pasta, 1001);
        } catch (const std::exception&) {
            recusou = true;
        }
        QVERIFY(recusou);
        // No file may appear in the chosen folder or in its parent, which would catch a write that
        // left the folder.
        QVERIFY(QDir(pasta).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
        QCOMPARE(QDir(raiz.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{});
    }

    // The NF-e XML answered empty is a bad answer: no file is left behind.
    void exportaXmlVazio() {
        // An empty answer body must be refused, and no file may be left behind.
        fakes::RegraFake regra;
        regra.caminho = "/ManagerAPIWeb/nfe/xml";
        regra.resposta.corpo = "";
        m_fake->adicionaRegra(regra);
        QTemporaryDir pasta;
        bool recusou = false;
        try {
            m_saidas->ExportaXMLNFe(kChave1, pasta.path(), 1001);
        } catch (const std::exception&) {
            recusou = true;
        }
        QVERIFY(recusou);
        QVERIFY(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
    }

    // The NFS-e export asks for the note's own number and town and takes the file only from the
    // manager itself.
    void exportaXmlNFSe() {
        // The NFS-e export is driven by the note's number, 4567; the key only needs to be a
        // distinct 44-character value.
        insereNota(1007, 4567, kChave2.left(40) + QStringLiteral("9997"));
        const QByteArray xml = QStringLiteral("<CompNfse><Discriminacao>Serviço de manutenção – São José</Discriminacao></CompNfse>")
                                   .toUtf8();
        sf().xmlsNFSe.insert(QStringLiteral("4567"), xml);
        // Switches this SaidasEdoc to the NFS-e tab; the next init() builds a new object, so the
        // switch ends with this test.
        m_saidas->abaNFSe = true;
        QTemporaryDir pasta;
        const QString caminho = m_saidas->ExportaXMLNFSe(1007, pasta.path());
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), xml);
        // The file is named after the note's number, not after its key.
        QCOMPARE(QFileInfo(caminho).fileName(), QStringLiteral("4567.xml"));
        QCOMPARE(sf().exportacoesNFSe.size(), 1);
        const auto campos = sf().exportacoesNFSe.first();
        // NInicial and NFinal both carry the note's own number, so the export covers that single
        // note.
        QCOMPARE(campos.value(QStringLiteral("NInicial")), QStringLiteral("4567"));
        QCOMPARE(campos.value(QStringLiteral("NFinal")), QStringLiteral("4567"));
        QCOMPARE(campos.value(QStringLiteral("NomeCidade")), QStringLiteral("SÃO PAULO"));
    }

    void exportaXmlNFSeOutroEndereco() {
        insereNota(1008, 4568, kChave3.left(40) + QStringLiteral("9998"));
        // A second fake on another port serves the XML, and the main fake answers the export with
        // that other address.
        fakes::FakeManagerEdoc outro;
        QVERIFY(outro.inicia() != 0);
        outro.defineCookie(QByteArray());
        fakes::RegraFake regra;
        regra.caminho = "/x.xml";
        regra.exigeCookie = false;
        regra.resposta.corpo = "<CompNfse/>";
        outro.adicionaRegra(regra);
        sf().xmlsNFSe.insert(QStringLiteral("4568"), QByteArray("<CompNfse/>"));
        sf().enderecoExportacaoNFSe = outro.base() + "/x.xml";
        m_saidas->abaNFSe = true;
        QTemporaryDir pasta;
        bool recusou = false;
        try {
            m_saidas->ExportaXMLNFSe(1008, pasta.path());
        } catch (const std::exception&) {
            recusou = true;
        }
        QVERIFY(recusou);
        // The export must be refused without a single request reaching the second fake, and
        // without leaving a file.
        QVERIFY(outro.requisicoes().isEmpty());
        QVERIFY(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
    }

    // --- Printing ----------------------------------------------------------------------------------

    void impressaoPdf_data() {
        // One case where both authorised notes download, and one where the second download fails.
        QTest::addColumn<bool>("falhaDownload");
        QTest::newRow("dois baixados") << false;
        QTest::newRow("um download falha") << true;
    }
    void impressaoPdf() {
        QFETCH(bool, falhaDownload);
        // Two authorised notes and one in "D" with a single item, so the conference has something
        // to show.
        insereNota(1011, 311, kChave1);
        insereNota(1012, 312, kChave2);
        insereNota(1013, 313, kChave3, QStringLiteral("D"));
        exec(QStringLiteral("DELETE FROM brexa_nfe.item_nota WHERE id_item_nota = 3013;"
                            "INSERT INTO brexa_nfe.item_nota (id_item_nota, id_nota_fiscal, ordem, codigo_produto, descricao, "
                            "quantidade, valor_unitario, valor_total, unidade_medida, unidade_tributavel) VALUES "
                            "(3013, 1013, 1, 'P1', 'Picanha', 2.5, 10.1234567, 25.31, 'KG', 'KG')"));
        // Makes the PDF download for kChave2 fail.
        if (falhaDownload) sf().falhasDownload.insert(kChave2);
        QList<NotaImpressao> notas;
        // The last field picks PDF mode, as chaveNFSeImprimeVisualiza shows by passing its mode
        // there; here every note is in PDF mode.
        notas << NotaImpressao{1011, QStringLiteral("311"), QStringLiteral("1"), QStringLiteral("A"), 1, kChave1, 0, 1}
              << NotaImpressao{1012, QStringLiteral("312"), QStringLiteral("1"), QStringLiteral("A"), 1, kChave2, 0, 1}
              << NotaImpressao{1013, QStringLiteral("313"), QStringLiteral("1"), QStringLiteral("D"), 1, kChave3, 0, 1};
        const QDateTime agora(QDate(2026, 12, 17), QTime(14, 5, 9));
        // The time is passed in, so the merged file's name can be predicted.
        const ResultadoImpressao r = m_saidas->ImprimeNFe(notas, QString(), agora);

        // Only the authorised notes are asked for a PDF, in selection order; the note in "D" is
        // not.
        QCOMPARE(sf().pdfsPedidos, (QStringList{kChave1, kChave2}));
        QCOMPARE(QFileInfo(r.mesclado).fileName(), QStringLiteral("Danfe17122026140509.pdf"));
        QVERIFY2(m_shell->impressos.contains(r.mesclado), qPrintable(m_shell->impressos.join(u',')));
        // The merged file has one page fewer when a download fails: 2 pages, or 1.
        QCOMPARE(paginasPdf(r.mesclado), falhaDownload ? 1 : 2);
        // Each downloaded file must sit directly in the private temporary folder.
        for (const QString& a : r.arquivos)
            QVERIFY2(QFileInfo(a).absolutePath() == QFileInfo(PastaTemporariaPrivada()).absoluteFilePath(), qPrintable(a));
        // The note the manager cannot render is printed as the local conference, not dropped.
        QCOMPARE(r.conferencia, QList<qint64>{1013});
        QVERIFY(!r.conferencias.isEmpty());
        for (const QString& c : r.conferencias) {
            QVERIFY(m_shell->impressos.contains(c));
            // Each conference file goes through pdftotext and must show the item description and
            // the "Conferência" title.
            QProcess p;
            p.start(QStringLiteral("pdftotext"), {c, QStringLiteral("-")});
            QVERIFY(p.waitForFinished(20000));
            const QString texto = QString::fromUtf8(p.readAllStandardOutput());
            QVERIFY2(texto.contains(QStringLiteral("Picanha")) && texto.contains(QStringLiteral("Conferência")),
                     qPrintable(texto));
        }
        QVERIFY(r.imprimiu);
        // A failed download names the note among those not printed, and the message starts with
        // its number.
        if (falhaDownload) {
            QCOMPARE(r.naoImpressos, QStringList{QStringLiteral("312")});
            QVERIFY(r.mensagem.texto.startsWith(QStringLiteral("Os Documentos 312 não serão impressos")));
        } else {
            QVERIFY(r.naoImpressos.isEmpty());
            QCOMPARE(r.mensagem.texto, QStringLiteral("Documentos impressos na impressora padrão!"));
            QVERIFY(r.mensagem.informacao);
        }
    }

    void impressaoImpressora_data() {
        // Names with a space, with & and =, and with accents must reach the fake unchanged.
        QTest::addColumn<QString>("impressora");
        QTest::newRow("nome com espaco") << "HP LaserJet 1020";
        QTest::newRow("nome com e comercial") << "Sala 2 & 3 = Fiscal";
        QTest::newRow("acentos") << "Expedição Câmara Fria";
    }
    void impressaoImpressora() {
        QFETCH(QString, impressora);
        insereNota(1021, 321, kChave1);
        QList<NotaImpressao> notas;
        // Printer mode: no PDF is requested and nothing is merged; the manager prints on the named
        // printer.
        notas << NotaImpressao{1021, QStringLiteral("321"), QStringLiteral("1"), QStringLiteral("A"), 1, kChave1, 0, 0};
        const ResultadoImpressao r = m_saidas->ImprimeNFe(notas, impressora, QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        QCOMPARE(sf().impressoras, QStringList{impressora});
        QVERIFY(sf().pdfsPedidos.isEmpty());
        QVERIFY(r.mesclado.isEmpty());
        QVERIFY(r.imprimiu);
        // The success text is the fixed one, even though a named printer was used.
        QCOMPARE(r.mensagem.texto, QStringLiteral("Documentos impressos na impressora padrão!"));
    }

    // A cancelled note with the banner is printed as the conference wherever it stands in the
    // selection, and counts as printed.
    void impressaoCanceladaComTarja() {
        // A cancelled note with one item and an authorised one; the banner option was turned on in
        // initTestCase's parameters row.
        insereNota(1031, 331, kChave1, QStringLiteral("C"));
        insereNota(1032, 332, kChave2);
        exec(QStringLiteral("DELETE FROM brexa_nfe.item_nota WHERE id_item_nota = 3031;"
                            "INSERT INTO brexa_nfe.item_nota (id_item_nota, id_nota_fiscal, ordem, codigo_produto, descricao, "
                            "quantidade, valor_unitario, valor_total) VALUES (3031, 1031, 1, 'P9', 'Alcatra', 1, 30, 30)"));
        QList<NotaImpressao> notas;
        // The seventh field is 1 here and 0 in impressaoCanceladaSemTarja; it is the only input in
        // which the two tests differ.
        notas << NotaImpressao{1031, QStringLiteral("331"), QStringLiteral("1"), QStringLiteral("C"), 1, kChave1, 1, 0}
              << NotaImpressao{1032, QStringLiteral("332"), QStringLiteral("1"), QStringLiteral("A"), 1, kChave2, 1, 0};
        const ResultadoImpressao r = m_saidas->ImprimeNFe(notas, QStringLiteral("HP"), QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        QCOMPARE(r.conferencia, QList<qint64>{1031});
        QVERIFY(!r.conferencias.isEmpty());
        QVERIFY(r.naoImpressos.isEmpty());
        // Only the authorised note goes to the manager's printer; the cancelled one is printed as
        // the conference.
        QCOMPARE(sf().impressoras, QStringList{QStringLiteral("HP")});
        QVERIFY(r.imprimiu);
    }

    // A cancelled note without the banner cannot be printed and is named in the warning.
    void impressaoCanceladaSemTarja() {
        insereNota(1041, 341, kChave1, QStringLiteral("C"));
        QList<NotaImpressao> notas;
        // Cancelled, with the seventh field 0: it is neither printed nor sent, and it is named in
        // the warning.
        notas << NotaImpressao{1041, QStringLiteral("341"), QStringLiteral("1"), QStringLiteral("C"), 1, kChave1, 0, 0};
        const ResultadoImpressao r = m_saidas->ImprimeNFe(notas, QStringLiteral("HP"), QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        QCOMPARE(r.naoImpressos, QStringList{QStringLiteral("341")});
        QVERIFY(!r.imprimiu);
        QVERIFY(sf().impressoras.isEmpty());
        QCOMPARE(r.mensagem.texto, QStringLiteral("Os Documentos 341 não serão impressos pois não se encontram Autorizados, "
                                                  "Cancelados ou Denegados!"));
    }

    void unidadeTributadaNoManager() {
        insereNota(1051, 351, kChave1);
        // Item 3052 has a unit that differs from its taxable unit, so the first call gives "1".
        // After the update both items match and the second call gives "0".
        exec(QStringLiteral("DELETE FROM brexa_nfe.item_nota WHERE id_item_nota IN (3051, 3052);"
                            "INSERT INTO brexa_nfe.item_nota (id_item_nota, id_nota_fiscal, unidade_medida, unidade_tributavel) "
                            "VALUES (3051, 1051, 'KG', 'KG'), (3052, 1051, 'CX', 'KG')"));
        // The IN-list is per session: fill it on the clerk's own session.
        db::Query q(*m_fx.m_db);
        // Key 1 of the IN-list holds the ids of the selected notes that ConfiguraUnidadeTributada
        // looks at.
        q.setSQL(QStringLiteral("DELETE FROM brexa.clausula_in WHERE chave = 1"));
        q.execSQL();
        q.setSQL(QStringLiteral("INSERT INTO brexa.clausula_in (chave, numero) VALUES (1, 1051)"));
        q.execSQL();
        QCOMPARE(m_saidas->ConfiguraUnidadeTributada(QStringLiteral("CLIENTE")), QStringLiteral("1"));
        exec(QStringLiteral("UPDATE brexa_nfe.item_nota SET unidade_medida = 'KG' WHERE id_item_nota = 3052"));
        QCOMPARE(m_saidas->ConfiguraUnidadeTributada(QStringLiteral("CLIENTE")), QStringLiteral("0"));
        // The fake recorded both flags, in call order.
        QCOMPARE(sf().unidadesTributadas, (QStringList{QStringLiteral("1"), QStringLiteral("0")}));
    }

    // The manager refuses to print (an exception answer): the clerk is not told it printed.
    void impressaoImpressoraRecusada() {
        insereNota(1091, 391, kChave1);
        fakes::RegraFake regra;
        regra.metodo = "GET";
        regra.caminho = "/ManagerAPIWeb/nfe/imprime";
        // The answer is built with the EXCEPTION marker in its middle field.
        regra.resposta.corpo = "0|EPrinterError|Impressora HP nao encontrada no servidor";
        regra.resposta.corpo.replace("EPrinterError", "EXCEPTION EPrinterError");
        m_fake->adicionaRegra(regra);
        QList<NotaImpressao> notas;
        notas << NotaImpressao{1091, QStringLiteral("391"), QStringLiteral("1"), QStringLiteral("A"), 1, kChave1, 0, 0};
        QString erro;
        ResultadoImpressao r;
        try {
            r = m_saidas->ImprimeNFe(notas, QStringLiteral("HP"), QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        } catch (const std::exception& e) {
            erro = textoDe(e);
        }
        // Either outcome is accepted: a thrown error that carries the cause, or a result that
        // lists 391 as not printed and does not claim success.
        if (erro.isEmpty()) {
            QVERIFY2(r.naoImpressos.contains(QStringLiteral("391")), qPrintable(r.mensagem.texto));
            QVERIFY(r.mensagem.texto != QStringLiteral("Documentos impressos na impressora padrão!"));
        } else {
            QVERIFY2(erro.contains(QStringLiteral("nao encontrada")), qPrintable(erro));
        }
    }

    // An NFS-e cancellation the manager refuses is not recorded, and no NF-e query follows it.
    void cancelamentoNFSeRecusado() {
        insereNota(1101, 4601, kChave4.left(40) + QStringLiteral("9901"));
        exec(QStringLiteral("DELETE FROM brexa_nfe.chamada_cancelamento"));
        fakes::RegraFake regra;
        regra.metodo = "POST";
        regra.caminho = "/ManagerAPIWeb/nfse/cancela";
        // The answer has an empty protocol, followed by a code and the refusal text.
        regra.resposta.corpo = "|999|Rejeicao: RPS nao encontrado na prefeitura";
        m_fake->adicionaRegra(regra);
        m_saidas->abaNFSe = true;
        m_dados.justificativa = QStringLiteral("Servico nao prestado");
        m_dados.cancelar = true;
        try {
            // The key passed is empty; in NFS-e mode the call still reaches /nfse/cancela, as
            // asserted below.
            m_saidas->CancelaNFe(QString(), 1101);
        } catch (const std::exception&) {
        }
        QVERIFY(!m_fx.m_db->inTransaction());
        bool pediuNFSe = false;
        for (const auto& r : m_fake->requisicoes()) {
            if (r.caminho == "/ManagerAPIWeb/nfse/cancela") pediuNFSe = true;
        }
        QVERIFY(pediuNFSe);
        // No NF-e consult may follow an NFS-e refusal.
        for (const auto& r : m_fake->requisicoes())
            QVERIFY2(r.caminho != "/ManagerAPIWeb/nfe/consulta", r.consulta.constData());
        QCOMPARE(valor(QStringLiteral("SELECT situacao FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 1101")),
                 QStringLiteral("A"));
        QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM brexa_nfe.chamada_cancelamento")), QStringLiteral("0"));
        QVERIFY2(!logInteiro().contains(QStringLiteral("Cancelamento de NFSe feito com sucesso!")), qPrintable(logInteiro()));
        // The refusal's own text must reach the log.
        QVERIFY2(logInteiro().contains(QStringLiteral("RPS nao encontrado")), qPrintable(logInteiro()));
    }

    // The DANFE conference as a file: the note's items and its instalments above zero, the title
    // by the note's state and the page label.
    void conferenciaDanfePdf_data() {
        // The title depends on the flag: "Conferência" for a draft and "Cancelado" for a cancelled
        // note.
        QTest::addColumn<bool>("cancelado");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("para conferencia") << false << "Conferência";
        QTest::newRow("cancelado") << true << "Cancelado";
    }
    void conferenciaDanfePdf() {
        QFETCH(bool, cancelado);
        QFETCH(QString, titulo);
        insereNota(1111, 411, kChave1, QStringLiteral("D"));
        // Two items and three instalments; the last instalment has value 0 and must not be shown.
        // Values appear with a decimal comma.
        exec(QStringLiteral("DELETE FROM brexa_nfe.item_nota WHERE id_nota_fiscal = 1111;"
                            "DELETE FROM brexa_nfe.nota_fiscal_duplicata WHERE id_nota_fiscal = 1111;"
                            "INSERT INTO brexa_nfe.item_nota (id_item_nota, id_nota_fiscal, ordem, codigo_produto, descricao, "
                            "quantidade, valor_unitario, valor_total) VALUES "
                            "(3111, 1111, 1, 'P1', 'Picanha Maturada', 2.5, 40, 100), "
                            "(3112, 1111, 2, 'P2', 'Costela Janela', 1, 1134.56, 1134.56);"
                            "INSERT INTO brexa_nfe.nota_fiscal_duplicata (id_nota_fiscal, numero, vencimento, valor) VALUES "
                            "(1111, '411-A', DATE '2027-01-15', 617.28), (1111, '411-B', DATE '2027-02-15', 617.28), "
                            "(1111, '411-Z', DATE '2027-03-15', 0)"));
        // Key 5 of the IN-list lists the notes the conference report reads.
        db::Query q(*m_fx.m_db);
        q.setSQL(QStringLiteral("DELETE FROM brexa.clausula_in WHERE chave = 5"));
        q.execSQL();
        q.setSQL(QStringLiteral("INSERT INTO brexa.clausula_in (chave, numero) VALUES (5, 1111)"));
        q.execSQL();
        ConferenciaDanfe c(ConferenciaDanfe::Tipo::NFe);
        const report::Document doc = c.geraDoBanco(cancelado);
        QTemporaryDir pasta;
        const QString pdf = pasta.path() + QStringLiteral("/conf.pdf");
        report::exportPdf(doc, pdf);
        QProcess p;
        // -layout keeps the columns apart, so values and descriptions come out as separate words.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(20000));
        const QString texto = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(texto.contains(QStringLiteral("Picanha Maturada")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("Costela Janela")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("411-A")) && texto.contains(QStringLiteral("411-B")), qPrintable(texto));
        QVERIFY2(!texto.contains(QStringLiteral("411-Z")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("617,28")), qPrintable(texto));
        QVERIFY2(texto.contains(titulo), qPrintable(texto));
        // Page 1 carries "1/total" for the document's own page count.
        QVERIFY2(rotulosPagina(texto).contains(QStringLiteral("1/%1").arg(doc.pageCount())), qPrintable(texto));
    }

    // A long note breaks across pages: every item printed once, each page labelled n/total.
    void conferenciaDanfeVariasPaginas() {
        insereNota(1151, 451, kChave2, QStringLiteral("D"));
        // 150 items from generate_series, named with three-digit zero padding, "Corte 001" to
        // "Corte 150", so no name is part of another and each can be counted exactly.
        exec(QStringLiteral("DELETE FROM brexa_nfe.item_nota WHERE id_nota_fiscal = 1151;"
                            "INSERT INTO brexa_nfe.item_nota (id_item_nota, id_nota_fiscal, ordem, codigo_produto, descricao, "
                            "quantidade, valor_unitario, valor_total) SELECT 50000 + g, 1151, g, 'C' || g, "
                            "'Corte ' || lpad(g::text, 3, '0'), 1, 1.5, 1.5 FROM generate_series(1, 150) g"));
        db::Query q(*m_fx.m_db);
        q.setSQL(QStringLiteral("DELETE FROM brexa.clausula_in WHERE chave = 5"));
        q.execSQL();
        q.setSQL(QStringLiteral("INSERT INTO brexa.clausula_in (chave, numero) VALUES (5, 1151)"));
        q.execSQL();
        ConferenciaDanfe c(ConferenciaDanfe::Tipo::NFe);
        const report::Document doc = c.geraDoBanco(false);
        QVERIFY2(doc.pageCount() >= 2, qPrintable(QString::number(doc.pageCount())));
        QTemporaryDir pasta;
        const QString pdf = pasta.path() + QStringLiteral("/longa.pdf");
        report::exportPdf(doc, pdf);
        QString todas;
        // Extracts one page at a time with -f and -l, so each page's label is checked on that
        // page.
        for (int pagina = 1; pagina <= doc.pageCount(); ++pagina) {
            QProcess p;
            p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                                                  QString::number(pagina), pdf, QStringLiteral("-")});
            QVERIFY(p.waitForFinished(20000));
            const QString texto = QString::fromUtf8(p.readAllStandardOutput());
            QVERIFY2(rotulosPagina(texto).contains(QStringLiteral("%1/%2").arg(pagina).arg(doc.pageCount())), qPrintable(texto));
            todas += texto;
        }
        // Each item appears exactly once over all pages: none is lost or repeated at a page break.
        for (int i = 1; i <= 150; ++i) {
            const QString corte = QStringLiteral("Corte %1").arg(i, 3, 10, QLatin1Char('0'));
            QCOMPARE(todas.count(corte), 1);
        }
    }

    // The user's print preference: none read as unticked, written once on close, a second close
    // updates the same row.
    void preferenciasImpressao() {
        // User OPERADOR is linked to entity 701 and has no preference row.
        exec(QStringLiteral("DELETE FROM brexa.usuario_preferencias;"
                            "DELETE FROM brexa_rh.funcionario WHERE upper(username) = 'OPERADOR';"
                            "INSERT INTO brexa_rh.funcionario (username, id_entidade) VALUES ('OPERADOR', 701)"));
        PreferenciasImpressao p = LePreferenciasImpressao();
        QCOMPARE(p.idEntidade, qint64(701));
        // Without a row, id is 0 and the flag reads as 0.
        QCOMPARE(p.id, qint64(0));
        QCOMPARE(p.utilizaImpressaoEdoc, 0);
        // Writing with id 0 creates exactly one row, with no printer and the session closed.
        GravaPreferenciasImpressao(p, false, QString());
        QVERIFY(!m_fx.m_db->inTransaction());
        QCOMPARE(valor(QStringLiteral("SELECT count(*) || '|' || max(utiliza_impressao_edoc) || '|' || max(id_entidade) || '|' || "
                                      "coalesce(max(impressora), 'null') FROM brexa.usuario_preferencias")),
                 QStringLiteral("1|0|701|null"));
        PreferenciasImpressao q = LePreferenciasImpressao();
        QVERIFY(q.id != 0);
        // Writing with the id just read updates that row: still one row, now with the flag and the
        // printer.
        GravaPreferenciasImpressao(q, true, QStringLiteral("HP LaserJet 1020"));
        QCOMPARE(valor(QStringLiteral("SELECT count(*) || '|' || max(utiliza_impressao_edoc) || '|' || max(impressora) "
                                      "FROM brexa.usuario_preferencias")),
                 QStringLiteral("1|1|HP LaserJet 1020"));
        const PreferenciasImpressao r = LePreferenciasImpressao();
        QCOMPARE(r.utilizaImpressaoEdoc, 1);
        QCOMPARE(r.impressora, QStringLiteral("HP LaserJet 1020"));
    }

    // The cancellation XML of a note the manager does not know comes back empty, silently.
    void xmlCancelamentoDesconhecido() {
        // A key the fake does not know gives an empty string, not an exception.
        QCOMPARE(m_saidas->BuscaXMLCancelamentoNFe(kChave4.left(40) + QStringLiteral("0000")), QString());
    }

    // A manager exception on one address ends that note's e-mail: logged in red, the other
    // addresses are not tried.
    void emailFalhaInterrompe() {
        fakes::RegraFake regra;
        regra.metodo = "POST";
        regra.caminho = "/ManagerAPIWeb/nfe/email";
        // Every e-mail POST gets an exception answer.
        regra.resposta.corpo = "0|EXCEPTION ESmtp|Servidor SMTP recusou a conexao";
        m_fake->adicionaRegra(regra);
        m_saidas->EnviaEmailNFe(kChave1, QStringLiteral("Cliente Ltda"), QStringLiteral("123"), 501);
        int pedidos = 0;
        for (const auto& r : m_fake->requisicoes())
            if (r.caminho == "/ManagerAPIWeb/nfe/email") ++pedidos;
        // Entity 501 has two distinct addresses, but only one request is made: the failure ends
        // that note's e-mails.
        QCOMPARE(pedidos, 1);
        QVERIFY2(textosLog(CorLog::Vermelho).join(u'\n').contains(QStringLiteral("SMTP recusou")), qPrintable(logInteiro()));
        // No green confirmation for the note may appear.
        for (const QString& v : textosLog(CorLog::Verde)) QVERIFY2(!v.contains(QStringLiteral("! Nota:")), qPrintable(v));
    }

    void emailCTe_data() {
        QTest::addColumn<qint64>("entidade");
        QTest::addColumn<int>("pedidos");
        QTest::newRow("dois enderecos FA") << qint64(501) << 2;
        QTest::newRow("sem endereco") << qint64(502) << 0;
    }
    void emailCTe() {
        QFETCH(qint64, entidade);
        QFETCH(int, pedidos);
        // Entity 501 gets two CT-e e-mails and entity 502, having no address, gets none.
        m_saidas->EnviaEmailCTe(kChaveCte, QStringLiteral("Transportes Rapido"), QStringLiteral("77"), entidade);
        QCOMPARE(sf().emailsCTe.size(), pedidos);
        // Each body is the manager's one-line form, byte for byte.
        QList<QByteArray> corpos, esperados;
        for (const auto& r : m_fake->requisicoes())
            if (r.caminho == "/ManagerAPIWeb/cte/email") corpos << r.corpo;
        // The expected bodies are in the order of the database rows; "+" becomes %2B, "=" %3D, CR
        // LF %0D%0A, a space "+", and accents their UTF-8 percent pairs. Unlike the NF-e body
        // test, there is no sort here.
        if (pedidos)
            for (const QByteArray endereco : {QByteArray("a@cliente.com.br"), QByteArray("b%2Bfiscal@cliente.com.br")})
                esperados << "EmailDestinatario%3D" + endereco + "%0D%0AChaveNota%3D" + kChaveCte.toLatin1() +
                                 "%0D%0AAssunto%3DEnvio+de+Conhecimento+Transporte+Eletr%C3%B4nico+CT-e%3A+77%0D%0A"
                                 "Texto%3DSegue+em+anexo+o+XML+e+o+PDF+do+Conhecimento+Transporte+Eletr%C3%B4nico"
                                 "%0D%0AAnexaPDF%3D1";
        QCOMPARE(corpos, esperados);
        for (const auto& e : sf().emailsCTe) {
            QCOMPARE(e.value(QStringLiteral("ChaveNota")), kChaveCte);
            QCOMPARE(e.value(QStringLiteral("Assunto")), QStringLiteral("Envio de Conhecimento Transporte Eletrônico CT-e: 77"));
            QCOMPARE(e.value(QStringLiteral("Texto")),
                     QStringLiteral("Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico"));
            QCOMPARE(e.value(QStringLiteral("AnexaPDF")), QStringLiteral("1"));
        }
        // The red text for CT-e uses a single space after "Não" and says "cte".
        if (pedidos == 0)
            QCOMPARE(textosLog(CorLog::Vermelho),
                     QStringList{QStringLiteral("Não existe email cadastrado para destinatário: Transportes Rapido, cte :77")});
        else {
            int verdes = 0;
            for (const QString& v : textosLog(CorLog::Verde))
                if (v.endsWith(QStringLiteral("! CTe: 77 ! Destinatário :Transportes Rapido"))) ++verdes;
            QCOMPARE(verdes, 2);
        }
    }

    // The CT-e XML lands as the manager sent it, accents and line ends included.
    void exportaXmlCTe() {
        const QByteArray xml = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cteProc><xNome>") +
                               QStringLiteral("TRANSPORTES ÁGUIA & CIA – São Paulo").toUtf8() +
                               QByteArray("</xNome>\n</cteProc>");
        // The fake serves the XML for this key.
        sf().xmlsCTe.insert(kChaveCte, xml);
        QTemporaryDir pasta;
        const QString caminho = m_saidas->ExportaXMLCTe(kChaveCte, pasta.path());
        QCOMPARE(QFileInfo(caminho).fileName(), kChaveCte + QStringLiteral(".xml"));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), xml);
        QCOMPARE(sf().consultasXmlCTe.size(), 1);
        // The recorded query must carry the group, the CNPJ and the lowercase "chavenota=" with
        // the key.
        const QString consulta = sf().consultasXmlCTe.first();
        QVERIFY2(consulta.contains(QStringLiteral("Grupo=GRUPO1")) && consulta.contains(QStringLiteral("CNPJ=12345678000199")) &&
                     consulta.contains(QStringLiteral("chavenota=") + kChaveCte),
                 qPrintable(consulta));
    }

    // Each command asks its own question; a No sends nothing and gives the buttons back.
    void comandosRespondidosComNao_data() {
        // Codes 0, 1 and 2 pick the cancel, export and e-mail facades below.
        QTest::addColumn<int>("comando");
        QTest::addColumn<QString>("pergunta");
        QTest::newRow("cancelar") << 0 << "Deseja realmente Cancelar esta(s) NFe(s)?";
        QTest::newRow("exportar") << 1 << "Deseja realmente Exportar o XML?";
        QTest::newRow("reenviar email") << 2 << "Deseja reenviar o email da nota Fiscal eletrônica?";
    }
    void comandosRespondidosComNao() {
        QFETCH(int, comando);
        QFETCH(QString, pergunta);
        insereNota(1131, 431, kChave3);
        QStringList perguntas;
        QList<bool> botoes;
        bool abriuDialogo = false;
        bool pediuPasta = false;
        // The environment's callbacks stand for the screen: the selection, the confirmation
        // question, warnings, the folder choice, the dialog and the buttons.
        AmbienteSaidas a;
        a.seleciona = [] {
            NotaSelecionada n;
            n.id_nota_fiscal = 1131;
            n.numero_documento = QStringLiteral("431");
            n.serie = QStringLiteral("1");
            n.situacao = QStringLiteral("A");
            n.chave_acesso = kChave3;
            n.codigo_empresa = 1;
            return QList<NotaSelecionada>{n};
        };
        // Records each question and answers No.
        a.confirma = [&perguntas](const QString& t) {
            perguntas << t;
            return false;
        };
        a.avisa = [](const QString&, bool) {};
        a.escolhePasta = [&pediuPasta] {
            pediuPasta = true;
            return QString();
        };
        a.abreCancelamento = [&abriuDialogo] { abriuDialogo = true; };
        a.habilitaBotoes = [&botoes](bool h) { botoes << h; };
        a.marcaSelecionados = [] {};
        a.limpaLog = [] {};
        a.mostraGrupoCancelamento = [] {};
        try {
            if (comando == 0) cancelarFacade(a, *m_saidas);
            if (comando == 1) exportarXmlFacade(a, *m_saidas);
            if (comando == 2) reenviarEmailFacade(a, *m_saidas);
        } catch (const std::exception&) {
        }
        // The first question asked must be the command's own.
        QVERIFY2(!perguntas.isEmpty() && perguntas.first() == pergunta, qPrintable(perguntas.join(u'|')));
        QVERIFY(!abriuDialogo);
        QVERIFY(!pediuPasta);
        // The buttons are either never touched or re-enabled by the last call.
        QVERIFY(botoes.isEmpty() || botoes.last());
        for (const auto& r : m_fake->requisicoes()) {
            QVERIFY2(!r.caminho.endsWith("/cancela") && !r.caminho.endsWith("/xml") && !r.caminho.endsWith("/email"),
                     r.caminho.constData());
        }
        QVERIFY(sf().emails.isEmpty());
    }

    // The export command writes each selected note into the chosen folder and says where.
    void exportarFacadeGrava() {
        fakes::RegraFake regra;
        regra.metodo = "GET";
        regra.caminho = "/ManagerAPIWeb/nfe/xml";
        regra.resposta.corpo = QStringLiteral("<nfeProc>Açaí</nfeProc>").toUtf8();
        m_fake->adicionaRegra(regra);
        QTemporaryDir pasta;
        QList<bool> botoes;
        AmbienteSaidas a;
        a.seleciona = [] {
            NotaSelecionada n;
            n.id_nota_fiscal = 1001;
            n.numero_documento = QStringLiteral("123");
            n.situacao = QStringLiteral("A");
            n.chave_acesso = kChave1;
            n.codigo_empresa = 1;
            return QList<NotaSelecionada>{n};
        };
        // Answers Yes and picks the temporary folder.
        a.confirma = [](const QString&) { return true; };
        a.avisa = [](const QString&, bool) {};
        const QString escolhida = pasta.path();
        a.escolhePasta = [escolhida] { return escolhida; };
        a.abreCancelamento = [] {};
        a.habilitaBotoes = [&botoes](bool h) { botoes << h; };
        a.marcaSelecionados = [] {};
        a.limpaLog = [] {};
        a.mostraGrupoCancelamento = [] {};
        exportarXmlFacade(a, *m_saidas);
        QFile f(pasta.path() + u'/' + kChave1 + QStringLiteral(".xml"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QStringLiteral("<nfeProc>Açaí</nfeProc>").toUtf8());
        // The green line names the folder that was chosen.
        QVERIFY2(textosLog(CorLog::Verde).contains(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta.path()),
                 qPrintable(logInteiro()));
        QVERIFY(!botoes.isEmpty());
        QCOMPARE(botoes.last(), true);
    }

    // The CT-e database cancellation keeps the server's date, also at a DST-start midnight.
    void cancelamentoCTeDataDoServidor() {
        // Issued outside the system, so only the database path runs; its date must be the server's
        // fixed instant.
        exec(QStringLiteral("DELETE FROM brexa_fis.cte WHERE id_cte = 4002; DELETE FROM brexa_nfe.chamada_cancelamento;"
                            "INSERT INTO brexa_fis.cte (id_cte, codigo_empresa, numero_documento, chave_acesso, situacao, "
                            "id_entidade_emitente, documento_emitido_fora_sistema) VALUES (4002, 1, 78, '%1', 'A', 501, 1);"
                            "DELETE FROM brexa.relogio_servidor;"
                            "INSERT INTO brexa.relogio_servidor (fixo) VALUES (TIMESTAMP '2018-11-04 00:30:00')")
                 .arg(kChaveCte2));
        m_dados.justificativa = QStringLiteral("Frete lançado em duplicidade");
        m_dados.cancelar = true;
        RotinasSaidas r(*m_cliente, m_par, m_dados, [this](const LinhaLog& l) { m_log << l; });
        QString erro;
        try {
            r.CancelaCTe(4002);
        } catch (const std::exception& e) {
            erro = textoDe(e);
        }
        exec(QStringLiteral("DELETE FROM brexa.relogio_servidor"));
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QCOMPARE(valor(QStringLiteral("SELECT data_cancelamento FROM brexa_nfe.chamada_cancelamento WHERE rotina = 'cancelar_cte'")),
                 QStringLiteral("04/11/2018 00:30:00"));
        QCOMPARE(valor(QStringLiteral("SELECT situacao FROM brexa_fis.cte WHERE id_cte = 4002")), QStringLiteral("C"));
    }

    // The DACTE conference as a file: one CT-e after the other, page n of the total on each page,
    // a carried NF-e shown by its key and another document by its description and issuer.
    void conferenciaDactePdf() {
        // Two CT-e. The first carries an NF-e key together with a description that must not
        // appear; the second has no key, so its description and its issuer's number must appear.
        exec(QStringLiteral(
            "DELETE FROM brexa_fis.cte_documento WHERE id_cte IN (4101, 4102);"
            "DELETE FROM brexa_fis.cte WHERE id_cte IN (4101, 4102);"
            "INSERT INTO brexa_fis.cte (id_cte, codigo_empresa, numero_documento, chave_acesso, situacao, serie, data_emissao, "
            "documento_manual, remetente_razao_social, destinatario_razao_social, valor_prest_servico_total) VALUES "
            "(4101, 1, 901, '%1', 'D', '1', TIMESTAMP '2026-12-10 08:00:00', 0, 'Remetente Alfa', 'Destino Beta', 1500.75), "
            "(4102, 1, 902, '%2', 'D', '1', TIMESTAMP '2026-12-11 08:00:00', 0, 'Remetente Gama', 'Destino Delta', 99.9);"
            "INSERT INTO brexa_fis.cte_documento (id_cte, ordem, nfe_chave_acesso, documento_descricao, cpf_emitente) VALUES "
            "(4101, 1, '%3', 'Nota de produtor 55', '123.456.789-01'), (4102, 1, NULL, 'Nota de produtor 77', '987.654.321-00')")
                 .arg(kChaveCte, kChaveCte2, kChave1));
        db::Query q(*m_fx.m_db);
        // Both IN-list keys are cleared, then key 5 lists the two CT-e.
        q.setSQL(QStringLiteral("DELETE FROM brexa.clausula_in WHERE chave IN (5, 25)"));
        q.execSQL();
        q.setSQL(QStringLiteral("INSERT INTO brexa.clausula_in (chave, numero) VALUES (5, 4101), (5, 4102)"));
        q.execSQL();
        ConferenciaDacte c(false);
        const report::Document doc = c.geraDoBanco();
        QVERIFY(doc.pageCount() >= 1);
        QTemporaryDir pasta;
        const QString pdf = pasta.path() + QStringLiteral("/dacte.pdf");
        report::exportPdf(doc, pdf);
        QString todas;
        for (int pagina = 1; pagina <= doc.pageCount(); ++pagina) {
            QProcess p;
            p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                                                  QString::number(pagina), pdf, QStringLiteral("-")});
            QVERIFY(p.waitForFinished(20000));
            const QString texto = QString::fromUtf8(p.readAllStandardOutput());
            // Each page holds exactly one label, and it is that page's n/total.
            QCOMPARE(rotulosPagina(texto), QStringList{QStringLiteral("%1/%2").arg(pagina).arg(doc.pageCount())});
            todas += texto;
        }
        QVERIFY2(todas.contains(QStringLiteral("Remetente Alfa")) && todas.contains(QStringLiteral("Remetente Gama")),
                 qPrintable(todas));
        QVERIFY2(todas.contains(kChave1), qPrintable(todas));
        QVERIFY2(!todas.contains(QStringLiteral("Nota de produtor 55")), qPrintable(todas));
        QVERIFY2(todas.contains(QStringLiteral("Nota de produtor 77")) && todas.contains(QStringLiteral("987.654.321-00")),
                 qPrintable(todas));
    }

    // A PDF address the manager answers on another host or port is not fetched: the note is
    // named among those not printed.
    void impressaoPdfOutroEndereco() {
        // A second fake serves the PDF, and the main fake answers the print request with its
        // address.
        fakes::FakeManagerEdoc outro;
        QVERIFY(outro.inicia() != 0);
        fakes::RegraFake pdf;
        pdf.caminho = "/danfe.pdf";
        pdf.exigeCookie = false;
        pdf.resposta.tipo = "application/pdf";
        pdf.resposta.corpo = fakes::FakeManagerEdoc::pdfExemplo();
        outro.adicionaRegra(pdf);
        fakes::RegraFake regra;
        regra.metodo = "GET";
        regra.caminho = "/ManagerAPIWeb/nfe/imprime";
        regra.resposta.corpo = outro.base() + "/danfe.pdf";
        m_fake->adicionaRegra(regra);
        insereNota(1141, 441, kChave1);
        QList<NotaImpressao> notas;
        notas << NotaImpressao{1141, QStringLiteral("441"), QStringLiteral("1"), QStringLiteral("A"), 1, kChave1, 0, 1};
        ResultadoImpressao r;
        try {
            // Either outcome of the call is accepted; only the effects are checked.
            r = m_saidas->ImprimeNFe(notas, QString(), QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        } catch (const std::exception&) {
        }
        // No request may reach the other fake, nothing is merged, and 441 is named as not printed.
        QVERIFY(outro.requisicoes().isEmpty());
        QVERIFY(r.mesclado.isEmpty());
        QVERIFY(!r.imprimiu);
        QCOMPARE(r.naoImpressos, QStringList{QStringLiteral("441")});
    }

    // --- Retained ICMS-ST across outgoing invoices of one entry ------------------------------------

    void icmsStRetido_data() {
        // The entry has 100 units of material 55. Row 1 is outgoing invoice 8001 with 30 used.
        // After recalculation for 8001, rows 2 and 3 get the entry's units minus the units used by
        // the other invoices, never below zero: 100−(20+50)=30; 100−(40+60)=0; 100−(70+50) gives
        // 0; 100−66.6666=33.3334.
        QTest::addColumn<QString>("usada2");
        QTest::addColumn<QString>("usada3");
        QTest::addColumn<QString>("disponivelAntes");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("sobra 30") << "20.0000" << "50.0000" << "50.0000" << "30.0000";
        QTest::newRow("sobra zero") << "40.0000" << "60.0000" << "25.0000" << "0.0000";
        QTest::newRow("usado alem da entrada") << "70.0000" << "50.0000" << "10.0000" << "0.0000";
        QTest::newRow("quatro casas") << "33.3333" << "33.3333" << "1.0000" << "33.3334";
    }
    void icmsStRetido() {
        QFETCH(QString, usada2);
        QFETCH(QString, usada3);
        QFETCH(QString, disponivelAntes);
        QFETCH(QString, esperado);
        exec(QStringLiteral(
                 "DELETE FROM brexa_ven.controle_icmsst_retido;"
                 "DELETE FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 7001;"
                 "INSERT INTO brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada) VALUES (7001, 1, 555);"
                 "INSERT INTO brexa_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade) VALUES "
                 "(7001, 55, 100), (7001, 56, 10);"
                 "INSERT INTO brexa_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_entrada, "
                 "sequencial_nota_saida, codigo_material, unidades_utilizadas, unidades_disponiveis) VALUES "
                 "(1, 7001, 8001, 55, 30, 70), (2, 7001, 8002, 55, %1, %3), (3, 7001, 8003, 55, %2, %3), "
                 "(4, 7001, 8002, 56, 4, 6)")
                 .arg(usada2, usada3, disponivelAntes));
        // The value given to rows 2 and 3 beforehand is replaced.
        RecalculaIcmsStRetido(8001);
        QCOMPARE(valor(QStringLiteral("SELECT unidades_disponiveis FROM brexa_ven.controle_icmsst_retido WHERE id_controle_icmsst_retido = 2")),
                 esperado);
        QCOMPARE(valor(QStringLiteral("SELECT unidades_disponiveis FROM brexa_ven.controle_icmsst_retido WHERE id_controle_icmsst_retido = 3")),
                 esperado);
        // Another material of the same entry is left alone.
        QCOMPARE(valor(QStringLiteral("SELECT unidades_disponiveis FROM brexa_ven.controle_icmsst_retido WHERE id_controle_icmsst_retido = 4")),
                 QStringLiteral("6.0000"));
        // Only invoice 8001's rows are removed.
        ExcluiControleIcmsStRetido(8001);
        QCOMPARE(valor(QStringLiteral("SELECT string_agg(id_controle_icmsst_retido::text, ',' ORDER BY id_controle_icmsst_retido) FROM "
                                      "brexa_ven.controle_icmsst_retido")),
                 QStringLiteral("2,3,4"));
    }

    // --- NF-e text additions -----------------------------------------------------------------------

    void autorizadosXml() {
        // Entity 601 gets a 14-digit number and 602 an 11-digit one.
        exec(QStringLiteral("UPDATE brexa_ven.entidade SET cnpj_cpf = '11222333000144' WHERE id_entidade = 601;"
                            "UPDATE brexa_ven.entidade SET cnpj_cpf = '12345678901' WHERE id_entidade = 602;"
                            "DELETE FROM brexa_nfe.nota_fiscal_autoriza_xml;"
                            "INSERT INTO brexa_nfe.nota_fiscal_autoriza_xml VALUES (1001, 601), (1001, 602)"));
        insereNota(1001, 123, kChave1);
        QStringList tx2{QStringLiteral("INCLUIR")};
        AdicionaAutorizadosXML(tx2, 1001);
        // Each authorised entity adds one INCLUIRPARTE/SALVARPARTE pair. The 14-digit number goes
        // to CNPJ_GA02 and the 11-digit one to CPF_GA03, each right after its INCLUIRPARTE.
        QCOMPARE(tx2.count(QStringLiteral("INCLUIRPARTE=AUTXML")), 2);
        QCOMPARE(tx2.count(QStringLiteral("SALVARPARTE=AUTXML")), 2);
        const int cnpj = tx2.indexOf(QStringLiteral("CNPJ_GA02=11222333000144"));
        const int cpf = tx2.indexOf(QStringLiteral("CPF_GA03=12345678901"));
        QVERIFY2(cnpj > 0 && cpf > 0, qPrintable(tx2.join(u'\n')));
        QCOMPARE(tx2.at(cnpj - 1), QStringLiteral("INCLUIRPARTE=AUTXML"));
        QCOMPARE(tx2.at(cpf - 1), QStringLiteral("INCLUIRPARTE=AUTXML"));
        QVERIFY(!tx2.contains(QStringLiteral("CNPJ_GA02=12345678901")));

        QStringList vazio{QStringLiteral("INCLUIR")};
        // A note with no rows leaves the list unchanged.
        AdicionaAutorizadosXML(vazio, 999999);
        QCOMPARE(vazio, QStringList{QStringLiteral("INCLUIR")});
    }

    void detExport_data() {
        // For each export line there is one detExport block, with nDraw repeated in each block
        // when the item has a drawback number. qExport has four decimals, and nRE keeps only the
        // first 12 characters.
        QTest::addColumn<qint64>("item");
        QTest::addColumn<QStringList>("esperado");
        const QString k1 = kChave1;
        const QString k2 = kChave2;
        QTest::newRow("duas linhas com drawback")
            << qint64(3101)
            << QStringList{"INCLUIRPARTE=detExport", "nDraw_I51=20269999999", "INCLUIRPARTE=ExportInd", "nRE_I53=123456789012",
                           "chNFe_I54=" + k1, "qExport_I55=12.5000", "SALVARPARTE=ExportInd", "SALVARPARTE=detExport",
                           "INCLUIRPARTE=detExport", "nDraw_I51=20269999999", "INCLUIRPARTE=ExportInd", "nRE_I53=000000000042",
                           "chNFe_I54=" + k2, "qExport_I55=0.0001", "SALVARPARTE=ExportInd", "SALVARPARTE=detExport"};
        // A drawback number with no export line gives a single block with only nDraw.
        QTest::newRow("so drawback") << qint64(3102)
                                     << QStringList{"INCLUIRPARTE=detExport", "nDraw_I51=2026888", "SALVARPARTE=detExport"};
        // Export lines without a drawback number give blocks with no nDraw line.
        QTest::newRow("linha sem drawback")
            << qint64(3104)
            << QStringList{"INCLUIRPARTE=detExport", "INCLUIRPARTE=ExportInd", "nRE_I53=111111111111", "chNFe_I54=" + k1,
                           "qExport_I55=99999999990.0000", "SALVARPARTE=ExportInd", "SALVARPARTE=detExport"};
        // An item with neither adds nothing.
        QTest::newRow("nada") << qint64(3103) << QStringList{};
    }
    void detExport() {
        QFETCH(qint64, item);
        QFETCH(QStringList, esperado);
        // The 15-character stored nRE value of item 3101's first line must come out as its first
        // 12 characters.
        exec(QStringLiteral(
                 "DELETE FROM brexa_nfe.item_nota WHERE id_item_nota BETWEEN 3101 AND 3104;"
                 "DELETE FROM brexa_nfe.item_nota_export_indireta;"
                 "INSERT INTO brexa_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_drawnback) VALUES "
                 "(3101, 1001, '20269999999'), (3102, 1001, '2026888'), (3103, 1001, NULL), (3104, 1001, NULL);"
                 "INSERT INTO brexa_nfe.item_nota_export_indireta VALUES "
                 "(3101, 1, '123456789012345', '%1', 12.5), (3101, 2, '000000000042', '%2', 0.0001), "
                 "(3104, 1, '111111111111', '%1', 99999999990)")
                 .arg(kChave1, kChave2));
        QStringList tx2;
        AdicionaDetExport(tx2, item);
        QCOMPARE(tx2, esperado);
    }

    // --- Small records and lookups -----------------------------------------------------------------

    void marcaNotaImpressa() {
        insereNota(1061, 361, kChave1, QStringLiteral("D"));
        // A note in "D" becomes "A", and no transaction is left open.
        MarcaNotaImpressa(1061);
        QVERIFY(!m_fx.m_db->inTransaction());
        QCOMPARE(valor(QStringLiteral("SELECT situacao FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 1061")),
                 QStringLiteral("A"));
    }

    void lookupsDaNota() {
        exec(QStringLiteral("DELETE FROM brexa_fis.modelo_documento_efd WHERE id_modelo_documento_efd = 65;"
                            "INSERT INTO brexa_fis.modelo_documento_efd VALUES (65, '65')"));
        insereNota(1071, 371, kChave1);
        insereNota(1072, 372, kChave2);
        exec(QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET id_modelo_documento_efd = 65, tipo_documento = 0 "
                            "WHERE id_nota_fiscal = 1072"));
        // The model defaults to "55" when the note has no model set and when the note does not
        // exist.
        QCOMPARE(SaidasEdoc::ModeloDocumentoNota(1071), QStringLiteral("55"));
        QCOMPARE(SaidasEdoc::ModeloDocumentoNota(1072), QStringLiteral("65"));
        QCOMPARE(SaidasEdoc::ModeloDocumentoNota(987654), QStringLiteral("55"));
        QCOMPARE(SaidasEdoc::TipoDocumentoNota(1071), 1);
        QCOMPARE(SaidasEdoc::TipoDocumentoNota(1072), 0);
        // An unknown note gives company 0.
        QCOMPARE(SaidasEdoc::empresaDaNota(1071), 1);
        QCOMPARE(SaidasEdoc::empresaDaNota(987654), 0);
    }

    void dadosMDFe() {
        exec(QStringLiteral("DELETE FROM brexa_fis.mdfe WHERE id_mdfe IN (5001, 5002);"
                            "INSERT INTO brexa_fis.mdfe (id_mdfe, codigo_empresa, modelo_codigo_documento) VALUES "
                            "(5001, 1, NULL), (5002, 3, '59')"));
        // A NULL model reads as "58".
        const auto a = SaidasEdoc::LeDadosMDFe(5001);
        QVERIFY(a.has_value());
        QCOMPARE(a->codigoEmpresa, 1);
        QCOMPARE(a->modelo, QStringLiteral("58"));
        const auto b = SaidasEdoc::LeDadosMDFe(5002);
        QVERIFY(b.has_value());
        QCOMPARE(b->codigoEmpresa, 3);
        QCOMPARE(b->modelo, QStringLiteral("59"));
        // A missing MDF-e gives no value, while ValidadeNotaTecnica still answers the first date
        // of notaTecnicaVigente, a date that is not in force.
        QVERIFY(!SaidasEdoc::LeDadosMDFe(5999).has_value());
        QCOMPARE(ValidadeNotaTecnica(QStringLiteral("2021.001"), QStringLiteral("1.01"), 5999, QStringLiteral("H")),
                 QDate(2021, 1, 1));
    }

    // The coupon lookups run on the point-of-sale connection handed in, not on the host's session.
    void cupomNaConexaoPdv() {
        exec(QStringLiteral("DELETE FROM brexa_pdv.cupom WHERE id_cupom = 6001;"
                            "DELETE FROM brexa_pdv.modelo_documento_efd WHERE id_modelo_documento_efd = 65;"
                            "INSERT INTO brexa_pdv.modelo_documento_efd VALUES (65, '65');"
                            "INSERT INTO brexa_pdv.cupom (id_cupom, codigo_empresa, id_modelo_documento_efd) VALUES (6001, 7, 65)"));
        // A second connection is opened and bound to a db::Database of its own; the lookups must
        // use it.
        PGconn* outra = m_fx.m_tdb.connect();
        {
            db::Database pdv(QStringLiteral("PDV_TESTE"));
            pdv.bind(outra);
            QCOMPARE(empresaDoCupom(pdv, 6001), 7);
            // An unknown coupon gives company 0 and an empty model.
            QCOMPARE(empresaDoCupom(pdv, 6999), 0);
            QCOMPARE(ModeloDocumentoCupom(pdv, 6001), QStringLiteral("65"));
            QCOMPARE(ModeloDocumentoCupom(pdv, 6999), QString());
        }
        PQfinish(outra);
    }

    // --- Commands ----------------------------------------------------------------------------------

    // The clerk closes the cancellation dialog without confirming: nothing is sent, the group stays
    // hidden and the buttons come back.
    void cancelarSemConfirmarNoDialogo() {
        insereNota(1081, 381, kChave1);
        QList<bool> botoes;
        bool grupo = false;
        AmbienteSaidas a;
        a.seleciona = [] {
            NotaSelecionada n;
            n.id_nota_fiscal = 1081;
            n.numero_documento = QStringLiteral("381");
            n.serie = QStringLiteral("1");
            n.situacao = QStringLiteral("A");
            n.chave_acesso = kChave1;
            n.codigo_empresa = 1;
            return QList<NotaSelecionada>{n};
        };
        a.confirma = [](const QString&) { return true; };
        a.avisa = [](const QString&, bool) {};
        a.escolhePasta = [] { return QString(); };
        // The dialog's callback clears the confirmation, as if the clerk had closed it.
        a.abreCancelamento = [this] { m_dados.cancelar = false; };
        a.habilitaBotoes = [&botoes](bool h) { botoes << h; };
        a.marcaSelecionados = [] {};
        a.limpaLog = [] {};
        a.mostraGrupoCancelamento = [&grupo] { grupo = true; };
        try {
            cancelarFacade(a, *m_saidas);
        } catch (const std::exception&) {
        }
        // The group stays hidden, the buttons come back, nothing goes to /cancela, and the note
        // stays "A".
        QVERIFY(!grupo);
        QVERIFY(!botoes.isEmpty());
        QCOMPARE(botoes.last(), true);
        for (const auto& r : m_fake->requisicoes()) QVERIFY2(!r.caminho.endsWith("/cancela"), r.caminho.constData());
        QCOMPARE(valor(QStringLiteral("SELECT situacao FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 1081")),
                 QStringLiteral("A"));
    }

    // The clerk cancels the folder choice: nothing is asked of the manager, the buttons come back.
    void exportarSemPasta() {
        QList<bool> botoes;
        AmbienteSaidas a;
        a.seleciona = [] {
            NotaSelecionada n;
            n.id_nota_fiscal = 1001;
            n.numero_documento = QStringLiteral("123");
            n.situacao = QStringLiteral("A");
            n.chave_acesso = kChave1;
            return QList<NotaSelecionada>{n};
        };
        a.confirma = [](const QString&) { return true; };
        a.avisa = [](const QString&, bool) {};
        // An empty folder means the choice was cancelled.
        a.escolhePasta = [] { return QString(); };
        a.abreCancelamento = [] {};
        a.habilitaBotoes = [&botoes](bool h) { botoes << h; };
        a.marcaSelecionados = [] {};
        a.limpaLog = [] {};
        a.mostraGrupoCancelamento = [] {};
        try {
            exportarXmlFacade(a, *m_saidas);
        } catch (const std::exception&) {
        }
        QVERIFY(!botoes.isEmpty());
        QCOMPARE(botoes.last(), true);
        for (const auto& r : m_fake->requisicoes()) QVERIFY2(!r.caminho.endsWith("/xml"), r.caminho.constData());
    }

    // --- The manager's one-line bodies, the NFS-e XML download, the NFS-e key ---------------------

    // Each NF-e e-mail body is the whole form text, fields joined by CR LF, URL-encoded into one
    // line, byte for byte as the manager receives it.
    void emailNFeCorpoUmaLinha() {
        m_saidas->EnviaEmailNFe(kChave1, QStringLiteral("Cliente Ltda"), QStringLiteral("123"), 501);
        // Both lists are sorted, since the order of the two addresses is not asserted here.
        QList<QByteArray> corpos = corposPara("/ManagerAPIWeb/nfe/email");
        std::sort(corpos.begin(), corpos.end());
        QList<QByteArray> esperados;
        for (const QByteArray endereco : {QByteArray("a@cliente.com.br"), QByteArray("b%2Bfiscal@cliente.com.br")})
            esperados << "EmailDestinatario%3D" + endereco + "%0D%0AChaveNota%3D" + kChave1.toLatin1() +
                             "%0D%0AAssunto%3DNOTA+FISCAL+ELETR%C3%94NICA+%3A+123"
                             "%0D%0ATexto%3DSegue+em+anexo+o+XML+e+o+PDF+da+Nota+Fiscal+Eletr%C3%B4nica"
                             "%0D%0AAnexaPDF%3D1";
        std::sort(esperados.begin(), esperados.end());
        QCOMPARE(corpos, esperados);
    }

    // A value holding CR or LF would add a field of its own once the manager splits the line: the
    // e-mail is refused before anything is sent, in red, and no other address of it is tried.
    void emailQuebraDeLinhaRecusada_data() {
        // Each row puts CR, LF or both into the address or the key, followed by an extra field.
        QTest::addColumn<bool>("cte");
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<QString>("chave");
        const QString intruso = QStringLiteral("EmailCCo=intruso@fora.example");
        QTest::newRow("nfe endereco CR LF") << false << QStringLiteral("x@cliente.com.br\r\n") + intruso << kChave1;
        QTest::newRow("nfe endereco LF") << false << QStringLiteral("x@cliente.com.br\n") + intruso << kChave1;
        QTest::newRow("nfe endereco CR") << false << QStringLiteral("x@cliente.com.br\r") + intruso << kChave1;
        QTest::newRow("nfe chave CR LF") << false << QStringLiteral("x@cliente.com.br") << kChave1 + QStringLiteral("\r\n") + intruso;
        QTest::newRow("cte endereco CR LF") << true << QStringLiteral("x@cliente.com.br\r\n") + intruso << kChaveCte;
        QTest::newRow("cte endereco LF") << true << QStringLiteral("x@cliente.com.br\n") + intruso << kChaveCte;
        QTest::newRow("cte chave LF") << true << QStringLiteral("x@cliente.com.br") << kChaveCte + QStringLiteral("\n") + intruso;
    }
    void emailQuebraDeLinhaRecusada() {
        QFETCH(bool, cte);
        QFETCH(QString, endereco);
        QFETCH(QString, chave);
        // The address is stored as given, control characters included.
        enderecoUnico504(endereco);
        bool levantou = false;
        try {
            if (cte)
                m_saidas->EnviaEmailCTe(chave, QStringLiteral("Quebra SA"), QStringLiteral("77"), 504);
            else
                m_saidas->EnviaEmailNFe(chave, QStringLiteral("Quebra SA"), QStringLiteral("123"), 504);
        } catch (const std::exception&) {
            levantou = true;
        }
        // The address row is removed before any assertion, so an early return cannot leave it for
        // later tests.
        exec(QStringLiteral("DELETE FROM brexa_ven.entidade_email WHERE id_entidade = 504"));
        const QByteArray caminho = cte ? "/ManagerAPIWeb/cte/email" : "/ManagerAPIWeb/nfe/email";
        const QList<QByteArray> corpos = corposPara(caminho);
        QVERIFY2(corpos.isEmpty(), corpos.isEmpty() ? "" : corpos.first().constData());
        if (!corpos.isEmpty()) return;
        QVERIFY(cte ? sf().emailsCTe.isEmpty() : sf().emails.isEmpty());
        // The clerk is told, in red, whether the road logs or raises it.
        QVERIFY2(levantou || !textosLog(CorLog::Vermelho).isEmpty(), qPrintable(logInteiro()));
        for (const QString& v : textosLog(CorLog::Verde))
            QVERIFY2(!v.contains(QStringLiteral("Destinatário :Quebra SA")), qPrintable(v));
    }

    // The NFS-e XML export posts the one-line form and downloads the address the manager answers
    // on its own host and port (/files/<key>.xml) into <folder>/<number>.xml, as UTF-8 text.
    void exportaXmlNFSeDownload_data() {
        // A town key made of digits, one with letters and signs, and no key at all; with no key
        // the download uses the note's number.
        QTest::addColumn<QString>("chaveManager");
        QTest::newRow("chave da prefeitura") << "24000000000077";
        QTest::newRow("chave com letras e traco") << "NFSE-2026_000123";
        QTest::newRow("sem chave: o numero") << "";
    }
    void exportaXmlNFSeDownload() {
        QFETCH(QString, chaveManager);
        insereNota(1201, 4571, QStringLiteral("24000000000077"));
        const QByteArray xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<CompNfse><Discriminacao>"
                                              "Manutenção de câmara fria – São José &amp; Cia</Discriminacao></CompNfse>")
                                   .toUtf8();
        sf().xmlsNFSe.insert(QStringLiteral("4571"), xml);
        // Removes any key an earlier row registered; it is removed again after the call.
        sf().chavesNFSe.remove(QStringLiteral("4571"));
        if (!chaveManager.isEmpty()) sf().chavesNFSe.insert(QStringLiteral("4571"), chaveManager);
        m_saidas->abaNFSe = true;
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        QString caminho, erro;
        try {
            caminho = m_saidas->ExportaXMLNFSe(1201, pasta.path());
        } catch (const std::exception& e) {
            erro = textoDe(e);
        }
        sf().chavesNFSe.remove(QStringLiteral("4571"));
        // The form, byte for byte: the day of issue, the note's number as both ends, the town,
        // the company.
        const QList<QByteArray> corpos = corposPara("/ManagerAPIWeb/nfse/exportaxml");
        // The dates come from the note's issue day, with "/" encoded as %2F; the town is upper
        // case with its accent as a UTF-8 pair.
        const QByteArray esperado = "DtInicial%3D10%2F12%2F2026%0D%0ADtFinal%3D10%2F12%2F2026%0D%0ANInicial%3D4571"
                                    "%0D%0ANFinal%3D4571%0D%0ATipo%3DEMISSAO%0D%0ANomeCidade%3DS%C3%83O+PAULO"
                                    "%0D%0AURL%3D1%0D%0ACNPJ%3D12345678000199";
        QCOMPARE(corpos, QList<QByteArray>{esperado});
        // The download asked for the manager's own address.
        const QByteArray baixado = "/files/" + (chaveManager.isEmpty() ? QByteArray("4571") : chaveManager.toLatin1()) + ".xml";
        bool pediu = false;
        for (const auto& r : m_fake->requisicoes()) pediu = pediu || r.caminho == baixado;
        QVERIFY2(pediu && erro.isEmpty(), qPrintable(erro));
        if (!pediu || !erro.isEmpty()) return;
        QCOMPARE(QFileInfo(caminho).absoluteFilePath(), QFileInfo(pasta.path() + QStringLiteral("/4571.xml")).absoluteFilePath());
        QFile f(pasta.path() + QStringLiteral("/4571.xml"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), xml);
        // Exactly one file, named after the number, and no other entry in the folder.
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{QStringLiteral("4571.xml")});
    }

    // A town holding CR or LF would add a field to the export: refused before anything is asked,
    // and no file.
    void exportaXmlNFSeQuebraDeLinhaRecusada_data() {
        QTest::addColumn<QString>("cidade");
        QTest::newRow("CR LF") << QStringLiteral("BIRIGUI\r\nCNPJ=99999999000199");
        QTest::newRow("LF") << QStringLiteral("BIRIGUI\nURL=0");
        QTest::newRow("CR") << QStringLiteral("BIRIGUI\rTipo=CANCELAMENTO");
    }
    void exportaXmlNFSeQuebraDeLinhaRecusada() {
        QFETCH(QString, cidade);
        insereNota(1202, 4572, QStringLiteral("24000000000078"));
        sf().xmlsNFSe.insert(QStringLiteral("4572"), QByteArray("<CompNfse/>"));
        // A copy of the parameters with a town holding CR or LF, and a local SaidasEdoc built on
        // it; m_saidas and m_par are left unchanged.
        ParametrosEdoc par = m_par;
        par.cidade = cidade;
        SaidasEdoc saidas(*m_cliente, par, m_dados, [this](const LinhaLog& l) { m_log << l; });
        saidas.abaNFSe = true;
        QTemporaryDir pasta;
        bool recusou = false;
        try {
            saidas.ExportaXMLNFSe(1202, pasta.path());
        } catch (const std::exception&) {
            recusou = true;
        }
        const QList<QByteArray> corpos = corposPara("/ManagerAPIWeb/nfse/exportaxml");
        // Nothing may be posted, the call must throw, and no file may be left.
        QVERIFY2(corpos.isEmpty(), corpos.isEmpty() ? "" : corpos.first().constData());
        if (!corpos.isEmpty()) return;
        QVERIFY(recusou);
        QVERIFY(QDir(pasta.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    }

    // An NFS-e key is its town's, not a 44-digit NF-e key: the PDF is asked and downloaded for any
    // key safe in a query and a file name; a key that could change the query or the path is
    // refused before anything is asked.
    void chaveNFSeImpressao_data() {
        // Accepted: 1 to 60 characters of letters, digits, "-" and "_". Refused: 61 or more
        // characters, an empty key, "..", and any slash, backslash, quote, &, %, space, CR, LF or
        // NUL.
        QTest::addColumn<QString>("chave");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("14 digitos") << "24000000000077" << true;
        QTest::newRow("letras, traco e sublinhado") << "NFSE-2026_000123" << true;
        QTest::newRow("um caractere") << "7" << true;
        QTest::newRow("60 caracteres") << QString(60, u'A') << true;
        QTest::newRow("61 caracteres") << QString(61, u'A') << false;
        QTest::newRow("muito longa") << QString(5000, u'9') << false;
        QTest::newRow("vazia") << "" << false;
        QTest::newRow("barra") << "2400/0000077" << false;
        QTest::newRow("contrabarra") << "2400\\0000077" << false;
        QTest::newRow("ponto ponto") << ".." << false;
        QTest::newRow("subindo pastas") << "../../../tmp/x" << false;
        QTest::newRow("aspas simples") << "24000'; DROP TABLE brexa_nfe.nota_fiscal; --" << false;
        QTest::newRow("aspas duplas") << "24000\"77" << false;
        QTest::newRow("e comercial") << "24000000000077&Impressora=x" << false;
        QTest::newRow("por cento") << "24000%2F77" << false;
        QTest::newRow("espaco") << "24000 77" << false;
        QTest::newRow("quebra de linha") << "24000000000077\r\nX" << false;
        QTest::newRow("nul") << QStringLiteral("24000") + QChar(0) + QStringLiteral("77") << false;
    }
    void chaveNFSeImpressao() {
        QFETCH(QString, chave);
        QFETCH(bool, aceita);
        // Registers both rules, the image request and the PDF download, before each row.
        adicionaPdfNFSe();
        m_saidas->abaNFSe = true;
        // The last field is 1, so the note is in PDF mode.
        const NotaImpressao n{1203, QStringLiteral("4573"), QStringLiteral("2"), QStringLiteral("A"), 1, chave, 0, 1};
        QString arquivo, erro;
        try {
            arquivo = m_saidas->BaixaPdf(TipoImpressao::NFSe, n);
        } catch (const std::exception& e) {
            erro = textoDe(e);
        }
        const QList<fakes::RequisicaoRegistrada> pedidos = pedidosImpressaoNFSe();
        if (aceita) {
            QVERIFY2(erro.isEmpty(), qPrintable(erro));
            if (!erro.isEmpty()) return;
            QCOMPARE(pedidos.size(), 1);
            // An accepted key appears unchanged in the query.
            QVERIFY2(pedidos.isEmpty() || pedidos.first().consulta.contains("ChaveNota=" + chave.toLatin1()),
                     pedidos.isEmpty() ? "" : pedidos.first().consulta.constData());
            QFile f(arquivo);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(arquivo));
            QCOMPARE(f.readAll(), fakes::FakeManagerEdoc::pdfExemplo());
            // The downloaded file equals the sample PDF and sits in the private temporary folder.
            QCOMPARE(QFileInfo(arquivo).absolutePath(), QFileInfo(PastaTemporariaPrivada()).absoluteFilePath());
        } else {
            // A refused key gives an error, no image request and no file.
            QVERIFY(!erro.isEmpty());
            QVERIFY2(pedidos.isEmpty(), pedidos.isEmpty() ? "" : pedidos.first().consulta.constData());
            QVERIFY(arquivo.isEmpty());
        }
    }

    // The NFS-e print and preview roads take the town's key: printed on the manager's printer, in
    // PDF mode downloaded and handed to the shell, in the preview merged and opened.
    void chaveNFSeImprimeVisualiza_data() {
        QTest::addColumn<int>("modo"); // 0 printer, 1 PDF, 2 preview
        QTest::newRow("impressora") << 0;
        QTest::newRow("pdf") << 1;
        QTest::newRow("visualizacao") << 2;
    }
    void chaveNFSeImprimeVisualiza() {
        QFETCH(int, modo);
        const QString chave = QStringLiteral("24000000000077");
        insereNota(1204, 4574, chave);
        adicionaPdfNFSe();
        m_saidas->abaNFSe = true;
        const QDateTime agora(QDate(2026, 12, 17), QTime(10, 11, 12));
        QString falha;
        // Modes 0 and 1 go through ImprimeNFe, with the mode in the note's last field.
        if (modo < 2) {
            QList<NotaImpressao> notas{
                NotaImpressao{1204, QStringLiteral("4574"), QStringLiteral("1"), QStringLiteral("A"), 1, chave, 0, modo}};
            ResultadoImpressao r;
            try {
                r = m_saidas->ImprimeNFe(notas, QStringLiteral("HP"), agora);
            } catch (const std::exception& e) {
                falha = textoDe(e);
            }
            QVERIFY2(r.imprimiu && falha.isEmpty() && r.naoImpressos.isEmpty(),
                     qPrintable(falha + r.mensagem.texto + logInteiro()));
            if (!r.imprimiu || !falha.isEmpty()) return;
            if (modo == 1) QVERIFY2(m_shell->impressos.contains(r.mesclado), qPrintable(m_shell->impressos.join(u',')));
        } else {
            db::Query q(*m_fx.m_db);
            AmbienteSaidas a;
            // Before returning the note, the selection writes its id under key 1 of the IN-list.
            a.seleciona = [&q] {
                q.setSQL(QStringLiteral("DELETE FROM brexa.clausula_in WHERE chave = 1"));
                q.execSQL();
                q.setSQL(QStringLiteral("INSERT INTO brexa.clausula_in (chave, numero) VALUES (1, 1204)"));
                q.execSQL();
                NotaSelecionada n;
                n.id_nota_fiscal = 1204;
                n.numero_documento = QStringLiteral("4574");
                n.serie = QStringLiteral("1");
                n.situacao = QStringLiteral("A");
                n.chave_acesso = QStringLiteral("24000000000077");
                n.codigo_empresa = 1;
                return QList<NotaSelecionada>{n};
            };
            a.confirma = [](const QString&) { return true; };
            QStringList avisos;
            a.avisa = [&avisos](const QString& t, bool) { avisos << t; };
            a.escolhePasta = [] { return QString(); };
            a.abreCancelamento = [] {};
            a.habilitaBotoes = [](bool) {};
            a.marcaSelecionados = [] {};
            a.limpaLog = [] {};
            a.mostraGrupoCancelamento = [] {};
            a.selecionaCTe = [] { return QList<qint64>{}; };
            a.visualiza = [](const report::Document&) {};
            a.naoDisponivel = [] {};
            ResultadoVisualizacao r;
            try {
                r = VisualizaNFSe(a, *m_saidas, agora);
            } catch (const std::exception& e) {
                falha = textoDe(e);
            }
            QVERIFY2(r.arquivos.size() == 1 && r.falhas.isEmpty(),
                     qPrintable(falha + avisos.join(u'|') + logInteiro()));
            if (r.arquivos.size() != 1 || !r.falhas.isEmpty()) return;
            // A merged file, when there is one, must have been opened through the shell.
            QVERIFY2(r.mesclado.isEmpty() || m_shell->abertos.contains(r.mesclado), qPrintable(m_shell->abertos.join(u',')));
        }
        QVERIFY2(!logInteiro().contains(QStringLiteral("Chave de acesso inválida")), qPrintable(logInteiro()));
        const QList<fakes::RequisicaoRegistrada> pedidos = pedidosImpressaoNFSe();
        QCOMPARE(pedidos.size(), 1);
        if (!pedidos.isEmpty()) {
            const QByteArray& c = pedidos.first().consulta;
            // The query starts with the town, the RPS number and series, and the key.
            QVERIFY2(c.startsWith("NomeCidade=S%C3%83O+PAULO&NumRPS=4574&SerieRPS=1&ChaveNota=24000000000077"), c.constData());
            // Printer mode ends with the printer fields, the other modes with url=1.
            QVERIFY2(modo == 0 ? c.endsWith("&Impressora=HP&ModoImpressao=Impressora&quantidade=1&Url=0") : c.endsWith("&url=1"),
                     c.constData());
        }
    }

    // Characters that mean something in a form are carried as data: encoded once, never decoded
    // on the way, so the manager reads back exactly the stored address.
    void emailNFeValoresEspeciais_data() {
        // & and = become %26 and %3D. An already written %0D%0A has its % turned into %25, so it
        // stays text. ã becomes %C3%A3 and ~ %7E. A space becomes "+" and "+" becomes %2B.
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<QByteArray>("codificado");
        QTest::newRow("e comercial e igual") << "a&EmailCC=b@x.example" << QByteArray("a%26EmailCC%3Db@x.example");
        QTest::newRow("escape ja escrito") << "a%0D%0Ab@x.example" << QByteArray("a%250D%250Ab@x.example");
        QTest::newRow("acento e til") << QStringLiteral("joão~1@x.example") << QByteArray("jo%C3%A3o%7E1@x.example");
        QTest::newRow("espaco e mais") << "a b+c@x.example" << QByteArray("a+b%2Bc@x.example");
    }
    void emailNFeValoresEspeciais() {
        QFETCH(QString, endereco);
        QFETCH(QByteArray, codificado);
        enderecoUnico504(endereco);
        m_saidas->EnviaEmailNFe(kChave1, QStringLiteral("Especial SA"), QStringLiteral("9"), 504);
        exec(QStringLiteral("DELETE FROM brexa_ven.entidade_email WHERE id_entidade = 504"));
        const QByteArray esperado = "EmailDestinatario%3D" + codificado + "%0D%0AChaveNota%3D" + kChave1.toLatin1() +
                                    "%0D%0AAssunto%3DNOTA+FISCAL+ELETR%C3%94NICA+%3A+9"
                                    "%0D%0ATexto%3DSegue+em+anexo+o+XML+e+o+PDF+da+Nota+Fiscal+Eletr%C3%B4nica"
                                    "%0D%0AAnexaPDF%3D1";
        QCOMPARE(corposPara("/ManagerAPIWeb/nfe/email"), QList<QByteArray>{esperado});
        QCOMPARE(sf().emails.size(), 1);
        // The fake decodes the address back to the stored text, and no copy field was added.
        QCOMPARE(sf().emails.first().value(QStringLiteral("EmailDestinatario")), endereco);
        QVERIFY(!sf().emails.first().contains(QStringLiteral("EmailCC")));
    }

    // The manager's download address answers nothing useful (not found): the export fails, is
    // told, and no file is left in the folder.
    void exportaXmlNFSeDownloadFalha() {
        insereNota(1205, 4575, QStringLiteral("24000000000079"));
        // The manager answers with an address on the same fake whose path returns 404.
        sf().enderecoExportacaoNFSe = "{base}/files/naoexiste.xml";
        fakes::RegraFake nada;
        nada.caminho = "/files/naoexiste.xml";
        nada.exigeCookie = false;
        nada.resposta.status = 404;
        nada.resposta.corpo = "not found";
        m_fake->adicionaRegra(nada);
        m_saidas->abaNFSe = true;
        QTemporaryDir pasta;
        QString erro;
        try {
            m_saidas->ExportaXMLNFSe(1205, pasta.path());
        } catch (const std::exception& e) {
            erro = textoDe(e);
        }
        QVERIFY2(erro.startsWith(QStringLiteral("Problemas ao exportar XML!")), qPrintable(erro));
        // Hidden files are included, so not even a partial temporary file may be left behind.
        QVERIFY(QDir(pasta.path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }
};

// Generates the main() that creates the application object Qt Test needs and runs every test slot
// of the class.
QTEST_MAIN(TstExternoSaidas)
#include "tst_externo_saidas.moc"
