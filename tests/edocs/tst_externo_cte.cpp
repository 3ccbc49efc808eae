// The CT-e road from outside: its rules as plain functions (status, modes, answers, resolve,
// cancellation, paused service, state codes, tag checks, ticked buttons, the insurer's envelope
// and answers, what a registration records, the freight letter's reprint), then the insurer's
// recording on the stand-in database.
// The road's header uses the database types without including them.
#include "boundfixture.h"
#include "db/query.h"

#include "AverbacaoSeguroCTe.h"
#include "FakeSeguradora.h"
#include "ErroEdoc.h"
#include "RetornoCTe.h"
#include "RoteiroCTe.h"
#include "TX2CTe.h"

#include <QtTest>

#include <thread>
#include <time.h>

using namespace brexa::edocs;

// Checks the CT-e rules one plain function at a time, then how an insurer's answer is written to
// the database. Each `_data` slot fills a QTest table and the slot of the same name reads one row
// per run with QFETCH. The database slots share one insurance row and one MDF-e insurance row:
// initTestCase loads them once, and init resets them before every slot, so the order of slots
// never matters. The insurer slot talks SOAP to a FakeSeguradora on loopback. These
// Q_DECLARE_METATYPE lines let the enums and lists below serve as QTest columns.
Q_DECLARE_METATYPE(brexa::edocs::CorLog)
Q_DECLARE_METATYPE(brexa::edocs::AcaoRetornoCTe)
Q_DECLARE_METATYPE(brexa::edocs::BotoesCTe::Modo)
Q_DECLARE_METATYPE(brexa::edocs::TTipoRetorno)
Q_DECLARE_METATYPE(QList<brexa::edocs::VeiculoTagsCTe>)
Q_DECLARE_METATYPE(brexa::edocs::ICMSTagsCTe)
Q_DECLARE_METATYPE(QList<brexa::edocs::LinhaTickCTe>)

namespace {
// A 44-digit access key. It is used whole as the valid key, and cut, lengthened or spoiled in
// chave_data to build the invalid ones.
const QString kChave = QStringLiteral("35240112345678000195570010000001011000001015");

// Builds a status answer of pipe-separated KEY=value fields with a trailing "[Estatística]"
// section, putting the given mode in MODOATUAL. SCAN and NORMAL carry a four-digit code before
// their text, so status() proves ExibeStatusCTe drops it: "0000 Inativo" becomes "Inativo".
QString statusCTe(const QString& modo) {
    return QStringLiteral("AMBIENTE=Homologação|MODOATUAL=%1|SCAN=0000 Inativo|NORMAL=0000 Em operação|"
                          "[Estatística]Tempo médio 1s")
        .arg(modo);
}

QString respostaAverbacao(const QString& corpo) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Response>%1</Response>").arg(corpo);
}

// A CT-e with one insurance row of its issuer, listed by an MDF-e that has one insurance row.
const char kFixtureAverbacao[] =
    "INSERT INTO brexa_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, usuario_web_service,"
    " senha_web_service) VALUES (1, 'SEGURADORA TESTE', 1, 'ATM1', 'usuario', 'senha');"
    "INSERT INTO brexa_fis.cte (id_cte) VALUES (900);"
    "INSERT INTO brexa_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, situacao_averbacao)"
    " VALUES (1, 900, 1, 4, 'P');"
    "INSERT INTO brexa_fis.mdfe (id_mdfe) VALUES (50);"
    "INSERT INTO brexa_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, id_cte) VALUES (50, 50, 1, 900);"
    "INSERT INTO brexa_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe) VALUES (70, 50);";

// A registered answer for document 101 with its date as DD/MM/YYYY and its time as HH:MM:SS.
// retornoAverbacaoRecusado edits this date into ISO form and into 31/02 to show both are refused.
// A fully lower-cased copy must still be accepted.
const char kAverbado[] =
    "<AVERBADO><NUMDOC>101</NUMDOC><SERIEDOC>1</SERIEDOC><FILIALDOC>1</FILIALDOC>"
    "<CNPJEMISSOR>12345678000195</CNPJEMISSOR><PROTOCOLO><DATA>15/01/2024</DATA><HORA>10:20:30</HORA>"
    "<PROTOCOLONUMERO>0654321</PROTOCOLONUMERO></PROTOCOLO></AVERBADO>";
} // namespace

// BoundFixture supplies m_tdb, used here for raw SQL (value, exec, connect), and m_db, the bound
// database handed to the code under test. bindAfter and release bracket the whole run.
class TstExternoCTe : public QObject, private BoundFixture {
    Q_OBJECT

    QString valor(const QString& sql) const { return m_tdb.value(sql); }
    // Reads one column of insurance row 1, the only CT-e insurance row in the fixture. The
    // argument is pasted into the SELECT list, so callers can pass expressions such as
    // to_char(...) or coalesce(...), not only plain column names.
    QString seguro(const QString& coluna) const {
        return valor(QStringLiteral("SELECT %1 FROM brexa_fis.cte_seguro WHERE id_cte_seguro = 1").arg(coluna));
    }
    // Gives "count:numbers" for MDF-e insurance row 70. One recording gives "1:0654321". With no
    // rows string_agg yields null, and coalesce turns that into an empty tail, giving "0:".
    QString averbacoesMDFe() const {
        return valor(QStringLiteral("SELECT count(*) || ':' || coalesce(string_agg(numero_averbacao, ','), '')"
                                    " FROM brexa_fis.mdfe_seguro_averbacao WHERE id_mdfe_seguro = 70"));
    }
    // A registered answer for document 101 with a fixed date and time. Only the protocol varies,
    // so slots can tell recordings apart, and the value "FALHA" can trip the CHECK constraint in
    // gravaUmaUnidade.
    static TXMLAverbacao averbado(const QString& protocolo) {
        TXMLAverbacao r;
        r.tipoRetorno = TTipoRetorno::trAverbado;
        r.XML = QStringLiteral("<Response><AVERBADO/></Response>");
        r.NumDoc = QStringLiteral("101");
        r.DataAverbacao = QStringLiteral("15/01/2024");
        r.HoraAverbacao = QStringLiteral("10:20:30");
        r.ProtocoloAverbacao = protocolo;
        return r;
    }

private slots:
    // TZ and PGTZ name the same zone, and tzset makes the C runtime take TZ at once. Dates written
    // from DataAverbacao/HoraAverbacao then read back unchanged through to_char, and
    // gravaSemData's comparison with localtimestamp holds.
    void initTestCase() {
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        tzset();
        // Loads the insurer, CT-e 900 with its insurance row, and MDF-e 50 linking CT-e 900 with
        // its insurance row 70, before any slot runs.
        bindAfter(QString::fromUtf8(kFixtureAverbacao));
    }
    // Releases what bindAfter set up, after the last slot.
    void cleanupTestCase() { release(); }
    // Runs before every slot. It returns insurance row 1 to pending 'P', clears every registration
    // and cancellation field, and deletes all MDF-e registrations. The fixture's links and insurer
    // row are left alone, so each slot starts from the same state.
    void init() {
        m_tdb.exec(QStringLiteral(
            "UPDATE brexa_fis.cte_seguro SET situacao_averbacao = 'P', numero_averbacao = NULL,"
            " xml_retorno_averbacao = NULL, xml_retorno_cancelamento = NULL, data_averbacao = NULL,"
            " data_cancelamento = NULL, usuario_averbacao = NULL, usuario_cancelamento = NULL, origem_averbacao = NULL;"
            "DELETE FROM brexa_fis.mdfe_seguro_averbacao;"));
    }

    // --- Recording a registration on the database ---------------------------------------------
    void gravaRegistro() {
        // Records a registration for CT-e 900 (false means not a cancellation). The MDF-e row
        // follows the fixture's link: mdfe_documento ties CT-e 900 to MDF-e 50, whose insurance
        // row is 70.
        AverbacaoSeguroCTe::GravaRetornoAverbacao(*m_db, averbado(QStringLiteral("0654321")), false, 900);
        QCOMPARE(seguro(QStringLiteral("situacao_averbacao")), QStringLiteral("A"));
        QCOMPARE(seguro(QStringLiteral("numero_averbacao")), QStringLiteral("0654321"));
        QCOMPARE(seguro(QStringLiteral("origem_averbacao")), QStringLiteral("A"));
        // The stored timestamp is DataAverbacao and HoraAverbacao combined: "15/01/2024" with
        // "10:20:30" reads back as "15/01/2024 10:20:30".
        QCOMPARE(seguro(QStringLiteral("to_char(data_averbacao, 'DD/MM/YYYY HH24:MI:SS')")),
                 QStringLiteral("15/01/2024 10:20:30"));
        // The insurer's answer is kept verbatim in xml_retorno_averbacao.
        QCOMPARE(seguro(QStringLiteral("xml_retorno_averbacao")), QStringLiteral("<Response><AVERBADO/></Response>"));
        QCOMPARE(averbacoesMDFe(), QStringLiteral("1:0654321"));
        // The same answer again adds no second MDF-e registration.
        AverbacaoSeguroCTe::GravaRetornoAverbacao(*m_db, averbado(QStringLiteral("0654321")), false, 900);
        // A repeated recording must give "1:0654321", not "2:0654321,0654321".
        QCOMPARE(averbacoesMDFe(), QStringLiteral("1:0654321"));
    }
    // A registered answer with no date or time is still recorded as 'A'. Its timestamp then comes
    // from the current time, which the next check confirms.
    void gravaSemData() {
        TXMLAverbacao r = averbado(QStringLiteral("0654322"));
        r.DataAverbacao.clear();
        r.HoraAverbacao.clear();
        AverbacaoSeguroCTe::GravaRetornoAverbacao(*m_db, r, false, 900);
        QCOMPARE(seguro(QStringLiteral("situacao_averbacao")), QStringLiteral("A"));
        // Passes when data_averbacao is within 120 seconds of the database's current local time.
        // PostgreSQL returns the boolean as text, hence "t".
        QCOMPARE(seguro(QStringLiteral("abs(extract(epoch from (data_averbacao - localtimestamp(0)))) < 120")),
                 QStringLiteral("t"));
    }
    // An error answer arriving after a registration must not wipe it out.
    void gravaErroMarcaPendente() {
        AverbacaoSeguroCTe::GravaRetornoAverbacao(*m_db, averbado(QStringLiteral("0654321")), false, 900);
        TXMLAverbacao erro;
        erro.tipoRetorno = TTipoRetorno::trErroAverbacao;
        erro.CodigoErro = QStringLiteral("002");
        erro.XML = QStringLiteral("<Response><ERRO/></Response>");
        // Error code "002" arrives with the cancellation flag set. The row goes back to 'P', yet
        // the earlier number and its MDF-e registration stay.
        AverbacaoSeguroCTe::GravaRetornoAverbacao(*m_db, erro, true, 900);
        QCOMPARE(seguro(QStringLiteral("situacao_averbacao")), QStringLiteral("P"));
        QCOMPARE(seguro(QStringLiteral("numero_averbacao")), QStringLiteral("0654321"));
        QCOMPARE(averbacoesMDFe(), QStringLiteral("1:0654321"));
    }
    // A cancelled registration removes the MDF-e registration of the number it cancelled and
    // keeps that number on the CT-e's insurance row.
    void gravaCancelamento() {
        AverbacaoSeguroCTe::GravaRetornoAverbacao(*m_db, averbado(QStringLiteral("0654321")), false, 900);
        QCOMPARE(averbacoesMDFe(), QStringLiteral("1:0654321"));
        // The cancellation answer reuses the registered shape with protocol "C0777" and its own
        // XML. The flag true sends it to the cancellation columns.
        TXMLAverbacao c = averbado(QStringLiteral("C0777"));
        c.XML = QStringLiteral("<Response><AVERBADO>cancelado</AVERBADO></Response>");
        AverbacaoSeguroCTe::GravaRetornoAverbacao(*m_db, c, true, 900);
        QCOMPARE(seguro(QStringLiteral("situacao_averbacao")), QStringLiteral("C"));
        QCOMPARE(seguro(QStringLiteral("xml_retorno_cancelamento")), c.XML);
        QCOMPARE(seguro(QStringLiteral("to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')")),
                 QStringLiteral("15/01/2024 10:20:30"));
        // The MDF-e registration matched on the number being cancelled, "0654321", is deleted.
        QCOMPARE(averbacoesMDFe(), QStringLiteral("0:"));
        // The cancellation protocol "C0777" does not replace the registered number.
        QCOMPARE(seguro(QStringLiteral("numero_averbacao")), QStringLiteral("0654321"));
    }
    // A failure while adding the MDF-e registration leaves the insurance rows as they were.
    void gravaUmaUnidade() {
        // This constraint makes the MDF-e insert fail only for the number 'FALHA'. The assertions
        // then show the insurance row update and that insert succeed or fail together.
        m_tdb.exec(QStringLiteral("ALTER TABLE brexa_fis.mdfe_seguro_averbacao ADD CONSTRAINT sem_falha"
                                  " CHECK (numero_averbacao <> 'FALHA')"));
        // The attempt must throw a std::exception, not merely return.
        bool falhou = false;
        try {
            AverbacaoSeguroCTe::GravaRetornoAverbacao(*m_db, averbado(QStringLiteral("FALHA")), false, 900);
        } catch (const std::exception&) { falhou = true; }
        // The constraint is dropped before any assertion. A failing QVERIFY returns from the slot,
        // and if it did so first the constraint would stay and break later slots.
        m_tdb.exec(QStringLiteral("ALTER TABLE brexa_fis.mdfe_seguro_averbacao DROP CONSTRAINT sem_falha"));
        QVERIFY(falhou);
        QCOMPARE(seguro(QStringLiteral("situacao_averbacao")), QStringLiteral("P"));
        // Insurance row 1 keeps NULL in numero_averbacao, shown as "-" by coalesce.
        QCOMPARE(seguro(QStringLiteral("coalesce(numero_averbacao, '-')")), QStringLiteral("-"));
        QCOMPARE(averbacoesMDFe(), QStringLiteral("0:"));
        // The session goes on: the next answer is recorded.
        AverbacaoSeguroCTe::GravaRetornoAverbacao(*m_db, averbado(QStringLiteral("0654300")), false, 900);
        // Had the failure left the session inside an aborted PostgreSQL transaction, this second
        // recording would throw.
        QCOMPARE(averbacoesMDFe(), QStringLiteral("1:0654300"));
    }
    // Two clerks record the same registration at once, each on its own session: one MDF-e row.
    void duasEstacoes() {
        // A second connection bound into its own Database, so the two threads below do not share a
        // session.
        PGconn* outra = m_tdb.connect();
        QVERIFY(outra);
        brexa::db::Database segunda;
        segunda.bind(outra);
        QString erro1, erro2;
        // Both threads record the same protocol for CT-e 900 at once. Failures are caught into
        // strings because QTest's check macros belong on the test thread.
        std::thread a([&] {
            try {
                AverbacaoSeguroCTe::GravaRetornoAverbacao(*m_db, averbado(QStringLiteral("0654399")), false, 900);
            } catch (const std::exception& e) { erro1 = QString::fromUtf8(e.what()); }
        });
        std::thread b([&] {
            try {
                AverbacaoSeguroCTe::GravaRetornoAverbacao(segunda, averbado(QStringLiteral("0654399")), false, 900);
            } catch (const std::exception& e) { erro2 = QString::fromUtf8(e.what()); }
        });
        // Both threads are joined before PQfinish, so the second connection is never closed while
        // thread b may still use it.
        a.join();
        b.join();
        PQfinish(outra);
        // Both recordings must succeed. On failure the message shows both errors joined by '|'.
        QVERIFY2(erro1.isEmpty() && erro2.isEmpty(), qPrintable(erro1 + u'|' + erro2));
        // Exactly one MDF-e row results, even though both sessions wrote the same registration.
        QCOMPARE(averbacoesMDFe(), QStringLiteral("1:0654399"));
        QCOMPARE(seguro(QStringLiteral("situacao_averbacao")), QStringLiteral("A"));
    }
    // The read-only login records nothing.
    void leitorNaoGrava() {
        // Connects under the "leitor" login. With it, the recording must be refused.
        PGconn* leitor = m_tdb.connect(QStringLiteral("leitor"));
        QVERIFY(leitor);
        brexa::db::Database d;
        d.bind(leitor);
        bool recusou = false;
        try {
            AverbacaoSeguroCTe::GravaRetornoAverbacao(d, averbado(QStringLiteral("0654388")), false, 900);
        } catch (const std::exception&) { recusou = true; }
        // The connection is closed before the checks, so a failing QVERIFY cannot leave it open.
        PQfinish(leitor);
        QVERIFY(recusou);
        QCOMPARE(seguro(QStringLiteral("situacao_averbacao")), QStringLiteral("P"));
        // The refused attempt leaves the row pending and adds no MDF-e registration.
        QCOMPARE(averbacoesMDFe(), QStringLiteral("0:"));
    }
    // No insurer row for the issuer: nothing to send.
    void dadosSemSeguradora() {
        // CT-e 901 is not in the fixture. The result is retorno -1, no web service, and empty
        // credentials.
        const TEnvioAverbacao e = DadosAverbacao(901);
        QCOMPARE(e.retorno, -1);
        QVERIFY(!e.utilizaWebService);
        QVERIFY(e.usuario.isEmpty() && e.senha.isEmpty());
    }

    // The lot header: numbered from the sequence before layout 4.00, nothing with 4.00.
    void lote_data() {
        QTest::addColumn<QString>("versao");
        QTest::addColumn<bool>("cabecalho");
        QTest::newRow("3.00") << "3.00" << true;
        QTest::newRow("4.00") << "4.00" << false;
        // Blanks around the version are ignored, so " 4.00 " behaves like "4.00".
        QTest::newRow("4.00 com brancos") << " 4.00 " << false;
    }
    void lote() {
        QFETCH(QString, versao);
        QFETCH(bool, cabecalho);
        QStringList l;
        // Called twice with the same version: n2 must exceed n1, so each call draws a fresh lot
        // number, even for 4.00, where no header lines are written.
        const qint64 n1 = MontaLoteCTe(l, versao);
        QStringList l2;
        const qint64 n2 = MontaLoteCTe(l2, versao);
        QVERIFY2(n2 > n1, qPrintable(QStringLiteral("%1 %2").arg(n1).arg(n2)));
        if (!cabecalho) {
            QVERIFY2(l.isEmpty(), qPrintable(l.join(u'\n')));
            return;
        }
        // Before 4.00 the header is exactly these four lines, in this order, with idLote holding
        // the first call's number.
        QCOMPARE(l, (QStringList{QStringLiteral("incluirenviCTe"), QStringLiteral("idLote=%1").arg(n1),
                                 QStringLiteral("versao=") + versao, QStringLiteral("salvarenviCTe")}));
    }
    // Send needs every CT-e in typing, resolve every one in processing.
    void selecaoEnvio_data() {
        // "E" is a send, which needs every selected CT-e in 'D'. "R" is resolve, which needs every
        // one in 'P'. An empty selection is refused.
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QStringList>("situacoes");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("envio D") << "E" << QStringList{"D", "D"} << true;
        QTest::newRow("envio D e A") << "E" << QStringList{"D", "A"} << false;
        QTest::newRow("envio vazio") << "E" << QStringList{} << false;
        QTest::newRow("resolve P") << "R" << QStringList{"P"} << true;
        QTest::newRow("resolve P e D") << "R" << QStringList{"P", "D"} << false;
    }
    void selecaoEnvio() {
        QFETCH(QString, operacao);
        QFETCH(QStringList, situacoes);
        QFETCH(bool, aceita);
        QList<CTeSelecionado> l;
        qint64 id = 1;
        // id++ yields the id and then advances it, so the first row gets id_cte 1 and
        // numero_documento 100 + 2 = "102".
        for (const QString& s : situacoes) {
            CTeSelecionado c;
            c.id_cte = id++;
            c.numero_documento = QString::number(100 + id);
            c.especie = QStringLiteral("CTe");
            c.situacao = s;
            c.chave_acesso = kChave;
            l << c;
        }
        // No value means the selection is accepted. A value carries the refusal text.
        const std::optional<QString> recusa = RoteiroCTe::ValidaSelecaoEnvioCTe(operacao, l);
        QCOMPARE(!recusa.has_value(), aceita);
    }

    // The insurer's service over loopback: each reply kind, the password never recorded.
    void seguradora_data() {
        // Each row pairs a reply kind the FakeSeguradora can send with whether reading must throw
        // and the type expected. Error 001 counts as registered, as in retornoAverbacao's "erro
        // 001" row. A SOAP fault or a non-XML body throws.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("recusa");
        QTest::addColumn<TTipoRetorno>("retorno");
        using T = brexa::fakes::FakeSeguradora::Tipo;
        QTest::newRow("averbado") << int(T::Averbado) << false << TTipoRetorno::trAverbado;
        QTest::newRow("teste") << int(T::Teste) << false << TTipoRetorno::trTeste;
        QTest::newRow("erro 001") << int(T::Erro001) << false << TTipoRetorno::trAverbado;
        QTest::newRow("erro") << int(T::Erro) << false << TTipoRetorno::trErroAverbacao;
        QTest::newRow("fault") << int(T::Fault) << true << TTipoRetorno::trErroAverbacao;
        QTest::newRow("nao xml") << int(T::NaoXML) << true << TTipoRetorno::trErroAverbacao;
    }
    void seguradora() {
        QFETCH(int, tipo);
        QFETCH(bool, recusa);
        QFETCH(TTipoRetorno, retorno);
        brexa::fakes::FakeSeguradora fake;
        // inicia returns the listening port, and 0 means it could not listen.
        const quint16 porta = fake.inicia();
        QVERIFY(porta != 0);
        fake.padrao = static_cast<brexa::fakes::FakeSeguradora::Tipo>(tipo);
        // The password holds '<' and '&', so senhaConfere proves it arrived intact after escaping
        // in the envelope.
        fake.senhaEsperada = QStringLiteral("s<e&nha");
        ATMWebSvrPortType servico(QUrl(QStringLiteral("http://127.0.0.1:%1/index.soap").arg(porta)));
        const QString xml = QStringLiteral("<cteProc><chCTe>%1</chCTe></cteProc>").arg(kChave);
        // When the reply is read, the row must not expect a refusal. When ErroEdoc is thrown, the
        // row must expect one, and the message must not contain the password.
        try {
            const TXMLAverbacao r = LeRetornoAverbacao(
                servico.averbaCTe20(QStringLiteral("usuario"), QStringLiteral("s<e&nha"), QStringLiteral("ATM1"), xml));
            QVERIFY2(!recusa, "a refused reply was accepted");
            QCOMPARE(r.tipoRetorno, retorno);
        } catch (const ErroEdoc& e) {
            QVERIFY2(recusa, qPrintable(e.mensagem()));
            QVERIFY2(!e.mensagem().contains(QLatin1String("s<e&nha")), qPrintable(e.mensagem()));
        }
        // Exactly one request reaches the server for one call, whether or not the reply was
        // accepted. It carries the CT-e XML unchanged.
        QCOMPARE(fake.envios.size(), 1);
        QVERIFY(fake.envios.first().senhaConfere);
        QCOMPARE(fake.envios.first().xmlCTe, xml);
        // SOAP 1.1 quotes the action's URI in its header.
        QCOMPARE(fake.envios.first().acao, QStringLiteral("\"urn:ATMWebSvr#averbaCTe20\""));
    }

    // --- Modes and status -------------------------------------------------------------------
    void formaEmissao_data() {
        // The index selects an entry of ModosCTe, mapping to codes 1, 5, 7 and 8. An index past
        // the end (4) or no selection (-1) falls back to 1.
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("codigo");
        QTest::newRow("Normal") << 0 << 1;
        QTest::newRow("FS-DA") << 1 << 5;
        QTest::newRow("SVC-RS") << 2 << 7;
        QTest::newRow("SVC-SP") << 3 << 8;
        QTest::newRow("fora da lista") << 4 << 1;
        QTest::newRow("nenhuma") << -1 << 1;
    }
    void formaEmissao() {
        QFETCH(int, indice);
        QFETCH(int, codigo);
        QCOMPARE(FormaEmissaoCTe(indice).codigo, codigo);
        // The list's order defines the indices used by formaEmissao_data and status_data.
        QCOMPARE(ModosCTe(), (QStringList{"Normal", "FS-DA", "SVC-RS", "SVC-SP"}));
    }
    void modoServico() {
        // Turns a mode as the user sees it into the service's name by dropping hyphens and
        // surrounding blanks: " FS-DA " gives "FSDA". "Normal" passes through unchanged.
        QCOMPARE(ModoServicoCTe(QStringLiteral("SVC-RS")), QStringLiteral("SVCRS"));
        QCOMPARE(ModoServicoCTe(QStringLiteral(" FS-DA ")), QStringLiteral("FSDA"));
        QCOMPARE(ModoServicoCTe(QStringLiteral("Normal")), QStringLiteral("Normal"));
    }

    void status_data() {
        // The service's mode names in MODOATUAL map back to ModosCTe indices 0 to 3. An unknown
        // mode gives -1 rather than an error.
        QTest::addColumn<QString>("modo");
        QTest::addColumn<int>("indice");
        QTest::newRow("Normal") << "Normal" << 0;
        QTest::newRow("FSDA") << "FSDA" << 1;
        QTest::newRow("SVCRS") << "SVCRS" << 2;
        QTest::newRow("SVCSP") << "SVCSP" << 3;
        // "Normal" is compared case-exact: the upper-case word leaves the list alone.
        QTest::newRow("NORMAL maiusculo") << "NORMAL" << -1;
        QTest::newRow("desconhecido") << "XPTO" << -1;
    }
    void status() {
        QFETCH(QString, modo);
        QFETCH(int, indice);
        // Every row also checks the environment, and SCAN and NORMAL with their four-digit codes
        // removed.
        const StatusCTe s = ExibeStatusCTe(statusCTe(modo));
        QCOMPARE(s.indiceModo, indice);
        QCOMPARE(s.ambiente, QStringLiteral("Homologação"));
        QCOMPARE(s.scan, QStringLiteral("Inativo"));
        QCOMPARE(s.sefaz, QStringLiteral("Em operação"));
    }
    void statusSemMarcador_data() {
        // An empty answer, one missing MODOATUAL or NORMAL, or one starting with "EXCEPTION:"
        // makes ExibeStatusCTe throw ErroEdoc.
        QTest::addColumn<QString>("retorno");
        QTest::newRow("vazio") << "";
        QTest::newRow("sem MODOATUAL") << "AMBIENTE=Produção|SCAN=0000 x|NORMAL=0000 y";
        QTest::newRow("sem NORMAL") << "AMBIENTE=Produção|MODOATUAL=Normal|SCAN=0000 x";
        QTest::newRow("excecao") << "EXCEPTION: EspdManCTeException falha";
    }
    void statusSemMarcador() {
        QFETCH(QString, retorno);
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, ExibeStatusCTe(retorno));
    }

    void modoConfigurado_data() {
        // Keys are matched regardless of case (MODOOPERACAO and ModoOperacao). FSDA is reported as
        // "CONTINGENCIA", with AMBIENTE 1 read as Produção and 2 as Homologação.
        QTest::addColumn<QString>("retorno");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("ambiente");
        QTest::newRow("normal") << "MODOOPERACAO=NORMAL\r\nAMBIENTE=2" << "NORMAL" << "";
        QTest::newRow("fsda homologacao") << "ModoOperacao=FSDA\r\nAmbiente=2" << "CONTINGENCIA" << "Homologação";
        QTest::newRow("fsda producao") << "MODOOPERACAO=FSDA\r\nAMBIENTE=1" << "CONTINGENCIA" << "Produção";
    }
    void modoConfigurado() {
        QFETCH(QString, retorno);
        QFETCH(QString, modo);
        QFETCH(QString, ambiente);
        const ModoConfiguradoCTe m = retornaModoCTe(retorno);
        QCOMPARE(m.modo, modo);
        // The environment is checked only in contingency, so the normal row's empty expected value
        // is never compared.
        if (modo == QLatin1String("CONTINGENCIA")) QCOMPARE(m.ambiente, ambiente);
    }

    // --- Answers ------------------------------------------------------------------------------
    void planoRetorno_data() {
        // A, G and C give their action with resolvendo false, and P gives Processamento with it
        // true. D is discarded only while resolving and ignored during a send. An empty or
        // lower-case situation gives Nenhuma.
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<bool>("resolvendo");
        QTest::addColumn<AcaoRetornoCTe>("acao");
        QTest::newRow("A") << "A" << false << AcaoRetornoCTe::Autoriza;
        QTest::newRow("G") << "G" << false << AcaoRetornoCTe::Denega;
        QTest::newRow("C") << "C" << false << AcaoRetornoCTe::Cancela;
        QTest::newRow("P") << "P" << true << AcaoRetornoCTe::Processamento;
        QTest::newRow("D resolvendo") << "D" << true << AcaoRetornoCTe::DescartaDigitacao;
        QTest::newRow("D no envio") << "D" << false << AcaoRetornoCTe::Nenhuma;
        QTest::newRow("vazia") << "" << true << AcaoRetornoCTe::Nenhuma;
        QTest::newRow("minuscula") << "a" << false << AcaoRetornoCTe::Nenhuma;
    }
    void planoRetorno() {
        QFETCH(QString, situacao);
        QFETCH(bool, resolvendo);
        QFETCH(AcaoRetornoCTe, acao);
        // Only situacao is set, so the action is decided from it and the flag alone.
        TRetornoManager r;
        r.situacao = situacao;
        QCOMPARE(PlanoRetornoCTe(r, resolvendo), acao);
    }

    void exibeRetorno_data() {
        // The code " 100 " is trimmed and followed by two spaces: "CTe: 101 : Resultado: " + "100"
        // + "  " + description. P under FS-DA and C show only the description, in green. A is
        // green too. G, D and P in normal mode are red, and any other situation is black.
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<CorLog>("cor");
        QTest::newRow("A") << "A" << "Normal" << "CTe: 101 : Resultado: 100  Autorizado o uso" << CorLog::Verde;
        QTest::newRow("G") << "G" << "Normal" << "CTe: 101 : Resultado: 100  Autorizado o uso" << CorLog::Vermelho;
        QTest::newRow("D") << "D" << "Normal" << "CTe: 101 : Resultado: 100  Autorizado o uso" << CorLog::Vermelho;
        QTest::newRow("P") << "P" << "Normal" << "CTe: 101 : Resultado: 100  Autorizado o uso" << CorLog::Vermelho;
        QTest::newRow("P FS-DA") << "P" << "FS-DA" << "CTe: 101 : Resultado: Autorizado o uso" << CorLog::Verde;
        QTest::newRow("C") << "C" << "Normal" << "CTe: 101 : Resultado: Autorizado o uso" << CorLog::Verde;
        QTest::newRow("outra") << "X" << "Normal" << "CTe: 101 : Resultado: 100  Autorizado o uso" << CorLog::Preto;
    }
    void exibeRetorno() {
        QFETCH(QString, situacao);
        QFETCH(QString, forma);
        QFETCH(QString, texto);
        QFETCH(CorLog, cor);
        TRetornoManager r;
        r.situacao = situacao;
        r.numero_documento = QStringLiteral("101");
        r.codigoRetorno = QStringLiteral(" 100 ");
        r.descricaoRetorno = QStringLiteral("Autorizado o uso");
        r.descricaoFormaEmissao = forma;
        const LinhaLog l = ExibeRetornoCTe(r);
        QCOMPARE(l.texto, texto);
        QCOMPARE(l.cor, cor);
    }

    void resolve_data() {
        // An empty situation, P and the in-flight or rejected words go to resolve. Final ones, A,
        // AUTORIZADA, C, G and D, do not.
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<bool>("resolve");
        QTest::newRow("vazia") << "" << true;
        for (const char* s : {"P", "REGISTRADA", "ENVIADA", "REJEITADA"}) QTest::newRow(s) << s << true;
        for (const char* s : {"A", "AUTORIZADA", "C", "G", "D"}) QTest::newRow(s) << s << false;
    }
    void resolve() {
        QFETCH(QString, situacao);
        QFETCH(bool, resolve);
        QCOMPARE(ResolveCTeEnviaParaResolver(situacao), resolve);
    }
    void resolveModoEFalha() {
        // Resolve is allowed only for code 1, the normal mode in formaEmissao_data. Codes 5, 7, 8
        // and 0 are refused.
        QVERIFY(ResolveCTePermitido(1));
        for (int c : {5, 7, 8, 0}) QVERIFY(!ResolveCTePermitido(c));
        // A handle-not-found exception keeps the CT-e, while another exception, such as a
        // rejection, discards it.
        QVERIFY(!ResolveCTeDescartaAposFalha(
            QStringLiteral("EXCEPTION: EspdManCTeHandleNotFoundException: handle 12 not found")));
        QVERIFY(ResolveCTeDescartaAposFalha(QStringLiteral("EXCEPTION: EspdManCTeException: rejeicao 215")));
        // An empty description is replaced by the standard advice. Any other description is kept
        // as given.
        QCOMPARE(DescricaoCTeResolvido(QString()), QStringLiteral("CTe Resolvido, faça as correções e transmita novamente"));
        QCOMPARE(DescricaoCTeResolvido(QStringLiteral("Rejeicao: CFOP")), QStringLiteral("Rejeicao: CFOP"));
    }

    void cancelamento_data() {
        // The answer is protocol, code and reason split by the delimiter. Only the first two
        // delimiters split, so with "#$" the reason "Evento#$registrado" keeps its inner
        // delimiter. Codes 101 and 135 are accepted, and 155 is not.
        QTest::addColumn<QString>("retorno");
        QTest::addColumn<QString>("delimitador");
        QTest::addColumn<QString>("protocolo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("101") << "135240000012345|101|Cancelamento homologado" << "|" << "135240000012345" << "101"
                             << "Cancelamento homologado" << true;
        QTest::newRow("135") << "135240000012345|135|Evento registrado" << "|" << "135240000012345" << "135"
                             << "Evento registrado" << true;
        QTest::newRow("155") << "135240000012345|155|Fora de prazo" << "|" << "135240000012345" << "155"
                             << "Fora de prazo" << false;
        QTest::newRow("motivo com delimitador") << "1#$135#$Evento#$registrado" << "#$" << "1" << "135"
                                                << "Evento#$registrado" << true;
    }
    void cancelamento() {
        QFETCH(QString, retorno);
        QFETCH(QString, delimitador);
        QFETCH(QString, protocolo);
        QFETCH(QString, codigo);
        QFETCH(QString, motivo);
        QFETCH(bool, aceito);
        // The third argument is the document number, which appears in the error raised for a short
        // answer (see cancelamentoCurto).
        const RetornoCancelamentoCTe r = LeRetornoCancelamentoCTe(retorno, delimitador, QStringLiteral("101"));
        QCOMPARE(r.protocolo, protocolo);
        QCOMPARE(r.codigo, codigo);
        QCOMPARE(r.motivo, motivo);
        QCOMPARE(CancelamentoCTeAceito(r.codigo), aceito);
    }
    void cancelamentoCurto() {
        try {
            // An answer with only protocol and code throws ErroEdoc whose message names document
            // "777".
            LeRetornoCancelamentoCTe(QStringLiteral("135240000012345|135"), QStringLiteral("|"), QStringLiteral("777"));
            QFAIL("a cancellation answer without its reason was accepted");
        } catch (const ErroEdoc& e) {
            QVERIFY2(e.mensagem().contains(QLatin1String("777")), qPrintable(e.mensagem()));
        }
        // The code is trimmed before matching. The empty code and "1011" are refused, so it
        // matches exactly, not by prefix.
        QVERIFY(CancelamentoCTeAceito(QStringLiteral(" 135 ")));
        QVERIFY(!CancelamentoCTeAceito(QString()));
        QVERIFY(!CancelamentoCTeAceito(QStringLiteral("1011")));
    }

    void paralisado_data() {
        // A pause is reported only when the answer holds code 108 or 109 and the word PARALISADO
        // in any case. This holds in the EXCEPTION form and in the pipe form alike. 108 maps to
        // the momentary text and 109 to the no-forecast text.
        QTest::addColumn<QString>("retorno");
        QTest::addColumn<QString>("linha");
        QTest::newRow("108") << "EXCEPTION: 108 - Servico Paralisado Momentaneamente"
                             << "SEFAZ: Serviço paralizado Momentaneamente";
        QTest::newRow("109") << "109|Servico PARALISADO sem previsao" << "SEFAZ: Serviço paralizado sem Previsão";
        QTest::newRow("108 sem PARALISADO") << "108|Lote recebido" << "";
        QTest::newRow("PARALISADO sem codigo") << "999|paralisado" << "";
        QTest::newRow("vazio") << "" << "";
    }
    void paralisado() {
        QFETCH(QString, retorno);
        QFETCH(QString, linha);
        // No value means the service is not paused. A paused line is always red.
        const std::optional<LinhaLog> l = VerificaSefazParalisado(retorno);
        QCOMPARE(l.has_value(), !linha.isEmpty());
        if (!linha.isEmpty()) {
            QCOMPARE(l->texto, linha);
            QCOMPARE(l->cor, CorLog::Vermelho);
        }
    }

    void chave_data() {
        // Valid means exactly 44 ASCII digits. Lengths 43 and 45, a letter, "&a=1", a leading
        // blank and the empty string are refused. So are 44 ARABIC-INDIC DIGIT ONE characters, so
        // other Unicode digits do not count.
        QTest::addColumn<QString>("chave");
        QTest::addColumn<bool>("valida");
        QTest::newRow("44 digitos") << kChave << true;
        QTest::newRow("43 digitos") << kChave.left(43) << false;
        QTest::newRow("45 digitos") << kChave + u'1' << false;
        QTest::newRow("letra") << kChave.left(43) + u'X' << false;
        QTest::newRow("com e comercial") << kChave.left(40) + QStringLiteral("&a=1") << false;
        QTest::newRow("com espaco") << QStringLiteral(" ") + kChave.left(43) << false;
        QTest::newRow("vazia") << "" << false;
        QTest::newRow("digitos arabes") << QString(44, QChar(0x0661)) << false;
    }
    void chave() {
        QFETCH(QString, chave);
        QFETCH(bool, valida);
        QCOMPARE(ChaveCTeValida(chave), valida);
    }

    // --- Checks before a send ---------------------------------------------------------------------
    void uf_data() {
        // An empty state counts as valid, and letter case is ignored ("pr", "to", "Ac"). "FN" is
        // accepted, while "BR", "EX", unknown pairs, any length other than two and a trailing
        // blank are refused.
        QTest::addColumn<QString>("uf");
        QTest::addColumn<bool>("valida");
        QTest::newRow("vazia") << "" << true;
        for (const char* s : {"RS", "pr", "FN", "SP", "RO", "to", "Ac"}) QTest::newRow(s) << s << true;
        for (const char* s : {"XX", "SS", "S", "SPM", "RJRS", "P", "MGR", "PMG", "R ", "BR", "EX"})
            QTest::newRow(s) << s << false;
    }
    void uf() {
        QFETCH(QString, uf);
        QFETCH(bool, valida);
        QCOMPARE(UFValida(uf), valida);
    }

    void tags_data() {
        // A vehicle's fields are plate, capacity in kg, plate state and owner's state, in the
        // order the messages below confirm.
        QTest::addColumn<QList<VeiculoTagsCTe>>("veiculos");
        QTest::addColumn<ICMSTagsCTe>("icms");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<QString>("mensagem");
        const VeiculoTagsCTe bom{QStringLiteral("ABC1D23"), QStringLiteral("123456"), QStringLiteral("SP"), QString()};
        ICMSTagsCTe vazio;
        QTest::newRow("tudo certo") << QList<VeiculoTagsCTe>{bom} << vazio << true << "";
        // No vehicle still counts as valid, yet it yields this message. tags() then requires that
        // line not to be red.
        QTest::newRow("sem veiculo") << QList<VeiculoTagsCTe>{} << vazio << true
                                     << "ERRO CTE: 101. É necessário informar um veículo.";
        // The capacity "1234567" has seven characters, one over the limit of six.
        QTest::newRow("capacidade 7")
            << QList<VeiculoTagsCTe>{{QStringLiteral("ABC1D23"), QStringLiteral("1234567"), QStringLiteral("SP"), QString()}}
            << vazio << false << "ERRO TAG CTe 101.O campo Capacidade (KG) do Veículo ABC1D23 ultrapassou 6 caracteres.";
        QTest::newRow("uf placa XX")
            << QList<VeiculoTagsCTe>{{QStringLiteral("ABC1D23"), QStringLiteral("10"), QStringLiteral("XX"), QString()}}
            << vazio << false << "ERRO TAG CTe 101.O campo UF Placa do Veículo ABC1D23 está incorreto.";
        // Only the second vehicle's owner state is wrong, so the message names plate XYZ9A88, not
        // the first vehicle's plate.
        QTest::newRow("uf proprietario SS")
            << QList<VeiculoTagsCTe>{bom, {QStringLiteral("XYZ9A88"), QStringLiteral("10"), QStringLiteral("RS"), QStringLiteral("SS")}}
            << vazio << false << "ERRO TAG CTe 101.O campo UF do Proprietário do Veículo XYZ9A88 está incorreto.";
        // With a CST in the 609 group and rate and value filled, the empty base is reported.
        ICMSTagsCTe semBase;
        semBase.cst609 = QStringLiteral("00");
        semBase.pICMS611 = QStringLiteral("12.00");
        semBase.vICMS612 = QStringLiteral("12.00");
        semBase.vBC610 = QStringLiteral("");
        QTest::newRow("cst 609 sem base") << QList<VeiculoTagsCTe>{bom} << semBase << false
                                          << "ERRO TAG CTe 101.O campo Base de Cálculo ICMS deverá ser preenchido.";
        // A reduction of "0.00" counts as unfilled once CST 613 is set.
        ICMSTagsCTe reducaoZero;
        reducaoZero.cst613 = QStringLiteral("20");
        reducaoZero.pRedBC614 = QStringLiteral("0.00");
        reducaoZero.vBC615 = QStringLiteral("100.00");
        reducaoZero.pICMS616 = QStringLiteral("12.00");
        reducaoZero.vICMS617 = QStringLiteral("12.00");
        QTest::newRow("cst 613 reducao zero") << QList<VeiculoTagsCTe>{bom} << reducaoZero << false
                                              << "ERRO TAG CTe 101.O campo Alíquota Redução ICMS deverá ser preenchido.";
        // The 619 group has base and rate but no tax value, which names the missing value field.
        ICMSTagsCTe stSemValor;
        stSemValor.cst619 = QStringLiteral("60");
        stSemValor.vBCSTRet620 = QStringLiteral("100.00");
        stSemValor.pICMSSTRet622 = QStringLiteral("12.00");
        QTest::newRow("cst 619 sem valor") << QList<VeiculoTagsCTe>{bom} << stSemValor << false
                                           << "ERRO TAG CTe 101.O campo Valor Imposto ICMS deverá ser preenchido.";
        // Without a CST the group's empty fields ask nothing.
        ICMSTagsCTe semCst;
        semCst.vBC610 = QStringLiteral("");
        semCst.pRedBC614 = QStringLiteral("0.00");
        QTest::newRow("sem cst") << QList<VeiculoTagsCTe>{bom} << semCst << true << "";
    }
    void tags() {
        QFETCH(QList<VeiculoTagsCTe>, veiculos);
        QFETCH(ICMSTagsCTe, icms);
        QFETCH(bool, valido);
        QFETCH(QString, mensagem);
        // Document "101" is the number that appears in every expected message.
        const ResultadoTagsCTe r = ValidaTagsCTe(QStringLiteral("101"), veiculos, icms);
        QCOMPARE(r.valido, valido);
        QStringList textos;
        bool vermelha = false;
        for (const LinhaLog& l : r.linhas) {
            textos << l.texto;
            // Only red lines with visible text count as errors. A blank red line does not.
            if (l.cor == CorLog::Vermelho && !l.texto.trimmed().isEmpty()) vermelha = true;
        }
        // A red line appears exactly when the result is invalid.
        QCOMPARE(vermelha, !valido);
        // With an expected message it must be among the lines. Without one, no red line may
        // appear.
        if (!mensagem.isEmpty()) QVERIFY2(textos.contains(mensagem), qPrintable(textos.join(u'\n')));
        else QVERIFY2(!vermelha, qPrintable(textos.join(u'\n')));
    }

    // --- Ticked CT-e and the buttons --------------------------------------------------------------
    void botoes_data() {
        QTest::addColumn<QList<LinhaTickCTe>>("linhas");
        QTest::addColumn<BotoesCTe::Modo>("modo");
        QTest::addColumn<bool>("cancela");
        using M = BotoesCTe::Modo;
        const LinhaTickCTe cte{QStringLiteral("CTe"), false};
        const LinhaTickCTe ct{QStringLiteral("CT"), false};
        const LinhaTickCTe fora{QStringLiteral("CTe"), true};
        const LinhaTickCTe outra{QStringLiteral("NFe"), false};
        QTest::newRow("CTe") << QList<LinhaTickCTe>{cte} << M::Todos << true;
        QTest::newRow("CT") << QList<LinhaTickCTe>{ct} << M::SoImpressao << false;
        QTest::newRow("nenhuma") << QList<LinhaTickCTe>{} << M::Nenhum << false;
        QTest::newRow("outra especie") << QList<LinhaTickCTe>{outra} << M::Nenhum << false;
        QTest::newRow("CT antes de CTe") << QList<LinhaTickCTe>{ct, cte} << M::SoImpressao << false;
        QTest::newRow("CTe antes de CT") << QList<LinhaTickCTe>{cte, ct} << M::SoImpressao << false;
        QTest::newRow("outra antes de CTe") << QList<LinhaTickCTe>{outra, cte} << M::Nenhum << false;
        // A ticked CTe may be cancelled whether it was issued inside or outside the system.
        QTest::newRow("fora do sistema") << QList<LinhaTickCTe>{fora} << M::Todos << true;
        QTest::newRow("fora e dentro") << QList<LinhaTickCTe>{fora, cte} << M::Todos << true;
        QTest::newRow("dentro e fora") << QList<LinhaTickCTe>{cte, fora} << M::Todos << true;
        // Paper CT: cancel only when every ticked one was issued outside the system.
        const LinhaTickCTe ctFora{QStringLiteral("CT"), true};
        QTest::newRow("CT fora e CT") << QList<LinhaTickCTe>{ctFora, ct} << M::SoImpressao << false;
        QTest::newRow("CT e CT fora") << QList<LinhaTickCTe>{ct, ctFora} << M::SoImpressao << false;
        QTest::newRow("outra e CT fora") << QList<LinhaTickCTe>{outra, ctFora} << M::Nenhum << false;
        // A single CT issued outside the system may be cancelled, while a mixed CT pair may not.
        QTest::newRow("CT fora do sistema") << QList<LinhaTickCTe>{{QStringLiteral("CT"), true}} << M::SoImpressao << true;
    }
    void botoes() {
        QFETCH(QList<LinhaTickCTe>, linhas);
        QFETCH(BotoesCTe::Modo, modo);
        QFETCH(bool, cancela);
        const BotoesCTe b = EstadoBotoesCTe(linhas);
        QCOMPARE(b.modo, modo);
        QCOMPARE(b.cancela, cancela);
    }

    // --- The insurer's envelope and answers ---------------------------------------------------------
    void envelope() {
        // The action here has no quotes. The request header in seguradora() carries it quoted.
        QCOMPARE(AcaoSoapAverbacao(), QByteArray("urn:ATMWebSvr#averbaCTe20"));
        const QString xml = QStringLiteral("<cteProc><xObs>Peças & ação</xObs></cteProc>");
        const QByteArray e = EnvelopeAverbaCTe(QStringLiteral("usu\"ario"), QStringLiteral("s<e&n>ha€"),
                                               QStringLiteral("COD1"), xml);
        // The envelope declares ISO-8859-1. The euro sign has no Latin-1 code, so it must appear
        // as character reference 8364, in decimal or in either hex case.
        QVERIFY2(e.startsWith("<?xml"), e.left(80).constData());
        QVERIFY(e.left(100).toLower().contains("iso-8859-1"));
        // The password's markup characters never reach the envelope raw.
        QVERIFY2(!e.contains("s<e&n>ha"), e.constData());
        QVERIFY2(e.contains("s&lt;e&amp;n&gt;ha&#8364;") || e.contains("s&lt;e&amp;n&gt;ha&#x20ac;")
                     || e.contains("s&lt;e&amp;n&gt;ha&#x20AC;"),
                 e.constData());
        // The CT-e XML travels as text inside its part, not as markup.
        QVERIFY2(!e.contains("<cteProc>"), e.constData());
        // The literal is split after \xe7 because a hex escape swallows every following hex digit,
        // and 'a' is one. The accented letters travel as single Latin-1 bytes and '&' as &amp;.
        QVERIFY2(e.contains("Pe\xe7" "as &amp; a\xe7\xe3o"), e.constData());
        QVERIFY(e.contains("urn:ATMWebSvr"));
        QVERIFY(e.contains("averbaCTe20"));
        // Each of the four part names must appear, and then the ATM code's value.
        for (const char* parte : {"usuario", "senha", "codatm", "xmlCTe"}) QVERIFY2(e.contains(parte), parte);
        QVERIFY(e.contains("COD1"));
    }

    void respostaSoap_data() {
        // The inner Response holds escaped XML, and the reader returns it unescaped. A fault is
        // refused with its faultstring in the message. A non-XML body, an empty one, one with a
        // DTD and one without a response are refused.
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QString>("resposta"); // empty: refused
        QTest::addColumn<QString>("erro");
        const QByteArray ok =
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><SOAP-ENV:Envelope "
            "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:ns1=\"urn:ATMWebSvr\"><SOAP-ENV:Body>"
            "<ns1:averbaCTe20Response><Response>&lt;Response&gt;&lt;AVERBADO/&gt;&lt;/Response&gt;</Response>"
            "</ns1:averbaCTe20Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
        QTest::newRow("resposta") << ok << "<Response><AVERBADO/></Response>" << "";
        const QByteArray fault =
            "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
            "<SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>"
            "<faultstring>Usuario invalido</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";
        QTest::newRow("fault") << fault << "" << "Usuario invalido";
        QTest::newRow("nao xml") << QByteArray("<html>502 Bad Gateway") << "" << "";
        QTest::newRow("vazio") << QByteArray() << "" << "";
        const QByteArray dtd =
            "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
            "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
            "<ns1:averbaCTe20Response xmlns:ns1=\"urn:ATMWebSvr\"><Response>&x;</Response></ns1:averbaCTe20Response>"
            "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
        // The DTD declares an external entity used inside Response, and the whole answer must be
        // refused.
        QTest::newRow("dtd") << dtd << "" << "";
        const QByteArray semResposta =
            "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
            "<SOAP-ENV:Body/></SOAP-ENV:Envelope>";
        QTest::newRow("sem resposta") << semResposta << "" << "";
    }
    void respostaSoap() {
        QFETCH(QByteArray, corpo);
        QFETCH(QString, resposta);
        QFETCH(QString, erro);
        if (!resposta.isEmpty()) {
            QCOMPARE(LeRespostaSoapAverbacao(corpo), resposta);
            return;
        }
        try {
            const QString r = LeRespostaSoapAverbacao(corpo);
            QFAIL(qPrintable(QStringLiteral("accepted: ") + r));
        } catch (const ErroEdoc& e) {
            if (!erro.isEmpty()) QVERIFY2(e.mensagem().contains(erro), qPrintable(e.mensagem()));
            // No refusal message may contain "root:".
            QVERIFY2(!e.mensagem().contains(QLatin1String("root:")), qPrintable(e.mensagem()));
        }
    }

    void retornoAverbacao_data() {
        // Error 001 counts as registered: its protocol is taken from the PROTOCOLO inside
        // ERRODETALHE, and CodigoErro keeps "001". Error 002 has no protocol.
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<TTipoRetorno>("tipo");
        QTest::addColumn<QString>("protocolo");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("averbado") << respostaAverbacao(QString::fromUtf8(kAverbado)) << TTipoRetorno::trAverbado
                                  << "0654321" << "";
        QTest::newRow("teste")
            << respostaAverbacao(QStringLiteral("<TESTE><NUMDOC>101</NUMDOC><PROTOCOLO><DATA>15/01/2024</DATA>"
                                                "<HORA>10:20:30</HORA><PROTOCOLONUMERO>T1</PROTOCOLONUMERO>"
                                                "</PROTOCOLO></TESTE>"))
            << TTipoRetorno::trTeste << "T1" << "";
        QTest::newRow("erro 002")
            << respostaAverbacao(QStringLiteral("<ERRO><NUMDOC>101</NUMDOC><ERRODETALHE><CODIGO>002</CODIGO>"
                                                "<DESCCOMPLETA>Valor acima do limite</DESCCOMPLETA>"
                                                "<LIMITE>1000</LIMITE></ERRODETALHE></ERRO>"))
            << TTipoRetorno::trErroAverbacao << "" << "002";
        QTest::newRow("erro 001")
            << respostaAverbacao(QStringLiteral("<ERRO><NUMDOC>101</NUMDOC><ERRODETALHE><CODIGO>001</CODIGO>"
                                                "<DESCCOMPLETA>Ja averbado</DESCCOMPLETA><PROTOCOLO>"
                                                "<DATA>14/01/2024</DATA><HORA>09:00:00</HORA>"
                                                "<PROTOCOLONUMERO>0600001</PROTOCOLONUMERO></PROTOCOLO>"
                                                "</ERRODETALHE></ERRO>"))
            << TTipoRetorno::trAverbado << "0600001" << "001";
        // The registered tag in lower case counts, and its children are read too.
        QTest::newRow("averbado minusculo")
            << respostaAverbacao(QString::fromUtf8(kAverbado).toLower()) << TTipoRetorno::trAverbado << "0654321" << "";
    }
    void retornoAverbacao() {
        QFETCH(QString, resposta);
        QFETCH(TTipoRetorno, tipo);
        QFETCH(QString, protocolo);
        QFETCH(QString, codigo);
        const TXMLAverbacao r = LeRetornoAverbacao(resposta);
        QCOMPARE(r.tipoRetorno, tipo);
        QCOMPARE(r.ProtocoloAverbacao, protocolo);
        QCOMPARE(r.CodigoErro, codigo);
        QCOMPARE(r.NumDoc, QStringLiteral("101"));
        // XML keeps the whole answer as received.
        QCOMPARE(r.XML, resposta);
        // A registered or test answer must carry a date.
        if (tipo != TTipoRetorno::trErroAverbacao) QVERIFY(!r.DataAverbacao.isEmpty());
    }
    void retornoAverbacaoRecusado_data() {
        // A registration without protocol is refused. So are a date in ISO form, an impossible
        // date such as 31/02, text that is not XML, and any DTD, even one declaring only an
        // internal entity.
        QTest::addColumn<QString>("resposta");
        QTest::newRow("averbado sem protocolo")
            << respostaAverbacao(QStringLiteral("<AVERBADO><NUMDOC>101</NUMDOC></AVERBADO>"));
        QTest::newRow("data ISO") << respostaAverbacao(QString::fromUtf8(kAverbado).replace(
            QStringLiteral("15/01/2024"), QStringLiteral("2024-01-15")));
        QTest::newRow("data impossivel") << respostaAverbacao(QString::fromUtf8(kAverbado).replace(
            QStringLiteral("15/01/2024"), QStringLiteral("31/02/2024")));
        QTest::newRow("nao xml") << "AVERBADO <AVERBADO> ok";
        QTest::newRow("dtd") << "<?xml version=\"1.0\"?><!DOCTYPE Response [<!ENTITY p \"0654321\">]><Response>"
                                "<AVERBADO><NUMDOC>101</NUMDOC><PROTOCOLO><DATA>15/01/2024</DATA><HORA>10:20:30</HORA>"
                                "<PROTOCOLONUMERO>&p;</PROTOCOLONUMERO></PROTOCOLO></AVERBADO></Response>";
    }
    void retornoAverbacaoRecusado() {
        QFETCH(QString, resposta);
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, LeRetornoAverbacao(resposta));
    }

    // Error 001 and the two no-service kinds are not recorded. Error 002 is recorded with its
    // document number taken from the third argument, "000101". Error 001 shows NumDoc "101". A
    // test answer with the cancellation flag still reports Averbado. The no-service kinds produce
    // no lines at all.
    void planoAverba_data() {
        QTest::addColumn<TTipoRetorno>("tipo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("cancelamento");
        QTest::addColumn<bool>("grava");
        QTest::addColumn<QString>("depois");
        QTest::addColumn<CorLog>("cor");
        QTest::newRow("averbado") << TTipoRetorno::trAverbado << "" << false << true
                                  << "Averbação Seguro. CTe 101 Averbado com Sucesso! Protocolo Averbação: P1" << CorLog::Verde;
        QTest::newRow("cancelado") << TTipoRetorno::trAverbado << "" << true << true
                                   << "Averbação Seguro. CTe 101 Cancelamento Averbação com Sucesso! Protocolo Averbação: P1"
                                   << CorLog::Verde;
        QTest::newRow("teste") << TTipoRetorno::trTeste << "" << true << true
                               << "Averbação Seguro. CTe 101 Averbado com Sucesso! Protocolo Averbação: P1" << CorLog::Verde;
        QTest::newRow("erro") << TTipoRetorno::trErroAverbacao << "002" << false << true
                              << "Averbação Seguro. CTe 000101. Erro: 002 | Limite" << CorLog::Vermelho;
        QTest::newRow("erro 001") << TTipoRetorno::trErroAverbacao << "001" << false << false
                                  << "Averbação Seguro. CTe 101. Erro: 001 | Limite" << CorLog::Vermelho;
        QTest::newRow("sem web service") << TTipoRetorno::trNaoUtilizaWebService << "" << false << false << ""
                                         << CorLog::Preto;
        QTest::newRow("sem seguradora") << TTipoRetorno::trNaoPossuiSeguradora << "" << false << false << ""
                                        << CorLog::Preto;
    }
    void planoAverba() {
        QFETCH(TTipoRetorno, tipo);
        QFETCH(QString, codigo);
        QFETCH(bool, cancelamento);
        QFETCH(bool, grava);
        QFETCH(QString, depois);
        QFETCH(CorLog, cor);
        TXMLAverbacao r;
        r.tipoRetorno = tipo;
        r.CodigoErro = codigo;
        r.NumDoc = QStringLiteral("101");
        r.ProtocoloAverbacao = QStringLiteral("P1");
        r.DescCompletaErro = QStringLiteral("Limite");
        const PassoAverbacao p = PlanoAverbaCTe(r, cancelamento, QStringLiteral("000101"));
        QCOMPARE(p.grava, grava);
        QStringList todas;
        // The lines before and after recording are checked together. Every line must have the
        // row's colour.
        for (const LinhaLog& l : p.antes + p.depois) todas << l.texto;
        if (depois.isEmpty()) {
            QVERIFY2(todas.isEmpty(), qPrintable(todas.join(u'\n')));
            return;
        }
        QVERIFY2(todas.contains(depois), qPrintable(todas.join(u'\n')));
        for (const LinhaLog& l : p.antes + p.depois) QCOMPARE(l.cor, cor);
    }

    // Registered and test answers give 'A', a registered cancellation gives 'C', and any error
    // gives 'P'. The text is date, a space, then time. A blank date such as "   " gives empty
    // text.
    void planoGrava_data() {
        QTest::addColumn<TTipoRetorno>("tipo");
        QTest::addColumn<bool>("cancelamento");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QChar>("situacao");
        QTest::addColumn<QString>("texto");
        QTest::newRow("averbado") << TTipoRetorno::trAverbado << false << "15/01/2024" << QChar('A') << "15/01/2024 10:20:30";
        QTest::newRow("teste") << TTipoRetorno::trTeste << false << "15/01/2024" << QChar('A') << "15/01/2024 10:20:30";
        QTest::newRow("cancelado") << TTipoRetorno::trAverbado << true << "15/01/2024" << QChar('C') << "15/01/2024 10:20:30";
        QTest::newRow("erro") << TTipoRetorno::trErroAverbacao << false << "15/01/2024" << QChar('P') << "15/01/2024 10:20:30";
        QTest::newRow("erro no cancelamento") << TTipoRetorno::trErroAverbacao << true << "" << QChar('P') << "";
        QTest::newRow("sem data") << TTipoRetorno::trAverbado << false << "   " << QChar('A') << "";
    }
    void planoGrava() {
        QFETCH(TTipoRetorno, tipo);
        QFETCH(bool, cancelamento);
        QFETCH(QString, data);
        QFETCH(QChar, situacao);
        QFETCH(QString, texto);
        TXMLAverbacao r;
        r.tipoRetorno = tipo;
        r.DataAverbacao = data;
        r.HoraAverbacao = QStringLiteral("10:20:30");
        const GravacaoAverbacao g = PlanoGravaRetornoAverbacao(r, cancelamento);
        QCOMPARE(g.situacao, situacao);
        QCOMPARE(g.data, texto);
    }

    // --- Freight-letter reprint ---------------------------------------------------------------------
    void reimpressao_data() {
        // The columns are: the right to reprint, the user's answer, whether it is a draft, and
        // whether it prints or shows on screen. Without the right the letter is reprinted without
        // values whatever the answer. With the right, "Não" stops the reprint. A draft also
        // reprints without values. Only a valued letter sent to the printer records its issues.
        QTest::addColumn<bool>("direito");
        QTest::addColumn<bool>("sim");
        QTest::addColumn<bool>("rascunho");
        QTest::addColumn<bool>("imprimir");
        QTest::addColumn<bool>("reimprime");
        QTest::addColumn<bool>("semValor");
        QTest::addColumn<bool>("registra");
        QTest::newRow("sem direito") << false << true << false << true << true << true << false;
        QTest::newRow("sem direito, nao") << false << false << false << true << true << true << false;
        QTest::newRow("com direito, nao") << true << false << false << true << false << false << false;
        QTest::newRow("rascunho") << true << true << true << true << true << true << false;
        QTest::newRow("valorizada impressa") << true << true << false << true << true << false << true;
        QTest::newRow("valorizada em tela") << true << true << false << false << true << false << false;
    }
    void reimpressao() {
        QFETCH(bool, direito);
        QFETCH(bool, sim);
        QFETCH(bool, rascunho);
        QFETCH(bool, imprimir);
        QFETCH(bool, reimprime);
        QFETCH(bool, semValor);
        QFETCH(bool, registra);
        const DecisaoReimpressao d = DecideReimpressaoCartaFrete(
            direito, sim ? RespostaReimpressao::Sim : RespostaReimpressao::Nao, rascunho, imprimir);
        QCOMPARE(d.reimprime, reimprime);
        // Whether values are left out matters only when a reprint happens.
        if (reimprime) QCOMPARE(d.semValor, semValor);
        QCOMPARE(d.registraEmissoes, registra);
    }
    void textoReimpressao() {
        // Leading zeros are dropped, so "0001" and "020" read "[1, 20]". "Carta Frete" is followed
        // by two spaces.
        const QString t = TextoReimpressaoCartaFrete({QStringLiteral("0001"), QStringLiteral("020")});
        QVERIFY2(t.startsWith(QStringLiteral("Carta Frete  Nº [1, 20] já impressa.")), qPrintable(t));
        QVERIFY2(t.endsWith(QStringLiteral("Deseja reimprimir?")), qPrintable(t));
    }

    // --- Lot header ---------------------------------------------------------------------------------
    void loteNumerado_data() {
        // The lot is numbered only for layouts before 4.00, blanks trimmed, matching the header
        // rule checked in lote().
        QTest::addColumn<QString>("versao");
        QTest::addColumn<bool>("numerado");
        QTest::newRow("4.00") << "4.00" << false;
        QTest::newRow("4.00 com brancos") << " 4.00 " << false;
        QTest::newRow("3.00") << "3.00" << true;
        QTest::newRow("2.00") << "2.00" << true;
    }
    void loteNumerado() {
        QFETCH(QString, versao);
        QFETCH(bool, numerado);
        QCOMPARE(LoteCTeNumerado(versao), numerado);
    }
};

// QTEST_MAIN supplies main. The moc include below is needed because this Q_OBJECT class is
// declared in a .cpp file.
QTEST_MAIN(TstExternoCTe)
#include "tst_externo_cte.moc"
