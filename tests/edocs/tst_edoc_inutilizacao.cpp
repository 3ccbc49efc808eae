// The voiding dialogs against the fake manager over loopback and the stand-in database, in
// America/Sao_Paulo on a DST-start day: NF-e, NFS-e and CT-e ranges voided (the request as sent
// and the row stored with its protocol, the server's time and the user), answers that refuse or
// never come, the record failing after a grant, a clerk denied insert.
#include "FakeManagerEdoc.h"
#include "NFeFake.h"
#include "TF_Inutilizacao.h"

#include "boundfixture.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include <ctime>

using namespace brexa;
using namespace brexa::edoc_dialogs;
using brexa::fakes::CampoFormulario;
using brexa::fakes::CamposFormulario;
using brexa::fakes::FakeManagerEdoc;
using brexa::fakes::RegraFake;
using brexa::fakes::RespostaFake;
using brexa::test::queryValue;

namespace {
// The cookie the fake hands out and expects back: the test checks that the request's Cookie header
// equals it byte for byte, so the dialog must send exactly what it was given.
const QByteArray kCookie = "ManagerAPIWeb=cnpj=12345678000195&grupo=GRUPO1&usuario=fiscal&senha=S3gr3d0!;";
// The CT-e cookie carries company 2's tax number, which is also the tax number of entity 700, the
// carrier that the CT-e case picks as emitter.
const QByteArray kCookieCTe = "ManagerAPIWeb=cnpj=98765432000110&grupo=GRUPO1&usuario=fiscal&senha=S3gr3d0!;";
// 60 characters, accents and an ampersand: the whole motive travels and is stored as typed.
const QString kMotivo = QStringLiteral("Numeração saltada & perdida na emissão, série única ação ção");

// Keeps only the field names, in their order, so a test can assert the order of the form fields
// while it checks each value separately with CampoFormulario.
QStringList nomes(const QList<QPair<QString, QString>>& campos) {
    QStringList r;
    for (const auto& c : campos) r << c.first;
    return r;
}
} // namespace

// The tests drive the voiding dialogs directly. m_conn is the dialogs' own session and m_tdb runs
// setup SQL. Both, together with bindAfter and release, are used through BoundFixture.
class TstEdocInutilizacao : public QObject, BoundFixture {
    Q_OBJECT

    FakeManagerEdoc m_fake;
    // Records every message box the dialogs show and plays back the answers queued with answer(),
    // so a confirmation question is answered without a user.
    std::shared_ptr<RecordingMessageService> m_mensagens = std::make_shared<RecordingMessageService>();
    // Collects what() of each exception that reaches the handler. cleanup requires this list to be
    // empty, so any stray exception fails the test that raised it.
    QStringList m_erros;

    // Reads through the dialogs' own connection, so upper(session_user) gives the same user the
    // dialog writes into usuario_criacao.
    QString valor(const QString& sql) { return queryValue(m_conn, sql); }
    // Fills the same four fields that both dialog kinds share. The motive defaults to the
    // 60-character kMotivo, so each case also checks the full text round trip.
    void preenche(TF_InutilizacaoBase& d, const QString& serie, const QString& ini, const QString& fim,
                  const QString& motivo = kMotivo) {
        d.edSerie->setText(serie);
        d.edNumeroInicial->setText(ini);
        d.edNumeroFinal->setText(fim);
        d.edMotivo->setText(motivo);
    }
    // Runs the handler as a button would: the silent abort and errors end it.
    bool roda(const std::function<void()>& h) { return guard(h); }

private slots:
    // TZ and PGTZ are set before tzset so that both the client's local time and the server session
    // use America/Sao_Paulo.
    void initTestCase() {
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        tzset();
        setMessageService(m_mensagens);
        setExceptionHandler([this](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                m_erros << QString::fromUtf8(x.what());
            }
        });
        // The fake must already be listening here, because its port is written as %1 into both
        // parameter rows.
        QVERIFY(m_fake.inicia() != 0);
        // Seeds two companies that both point at the fake. Company 1's NFS-e series is set to 900
        // with an upsert so that any existing parameter row is overwritten. Entity 700 shares
        // company 2's tax number and 701 matches neither company. The server clock is fixed, so
        // data_criacao can be compared exactly. The check constraint refuses series 666, which
        // gravacaoFalhaAposConcessao uses to make the insert fail after the grant.
        bindAfter(QStringLiteral(
            "insert into brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade) values\n"
            "(1, 'Frigorífico Modelo Ltda', '12.345.678/0001-95', 'SP', 'Birigui'),\n"
            "(2, 'Transportes Modelo Ltda', '98.765.432/0001-10', 'SP', 'Birigui');\n"
            "insert into brexa_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario,\n"
            "edoc_senha, edoc_delimitador) values\n"
            "(1, '127.0.0.1', %1, 'GRUPO1', 'fiscal', 'S3gr3d0!', '|'),\n"
            "(2, '127.0.0.1', %1, 'GRUPO1', 'fiscal', 'S3gr3d0!', '|');\n"
            "insert into brexa_ven.parametros (codigo_empresa, serie_nfse) values (1, '900')\n"
            "on conflict (codigo_empresa) do update set serie_nfse = '900';\n"
            "insert into brexa_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) values\n"
            "(700, 70, 'Transportes Modelo', '98.765.432/0001-10'),\n"
            "(701, 71, 'Outra Transportadora', '11.111.111/0001-11');\n"
            "insert into brexa_ven.transportadora (sequencial_transportadora, id_entidade,\n"
            "gerar_conhecimento_transporte) values (1, 700, 1), (2, 701, 1);\n"
            "insert into brexa.relogio_servidor (fixo) values ('2018-11-04 00:30:00');\n"
            "alter table brexa_mat.inutilizacao_nfe add constraint serie_recusada check (serie <> '666');\n"
            "\n")
                      .arg(m_fake.porta()));
    }
    // Releases the binding first, then unhooks the handler and the message service that the
    // dialogs were calling.
    void cleanupTestCase() {
        release();
        setExceptionHandler({});
        setMessageService(nullptr);
    }
    // Resets the fake's rules, its request log and its cookie, then empties both voiding tables
    // and the user rights. This keeps every count and row check in a case absolute.
    void init() {
        m_fake.limpaRegras();
        m_fake.limpaRequisicoes();
        m_fake.defineCookie(QByteArray());
        m_mensagens->clear();
        m_erros.clear();
        m_tdb.exec("delete from brexa_mat.inutilizacao_nfe; delete from brexa_fis.cte_inutilizacao;"
                   "delete from brexa.direito_usuario");
    }
    // Any exception that escaped to the handler during the case fails it here.
    void cleanup() { QCOMPARE(m_erros, QStringList()); }

    // Prepares, without running, every statement that both dialogs expose, so that a statement
    // which no longer matches the seeded schema fails in this case rather than inside a dialog
    // flow.
    void instrucoesPreparam() {
        db::Query q;
        for (const QString& sql :
             {TF_Inutilizacao_eDoc::SqlInsere(), TF_Inutilizacao_eDoc::SqlInutilizacoes(), TF_Inutilizacao_eDoc::SqlPedido(),
              TF_Inutilizacao_CTe::SqlInsere(), TF_Inutilizacao_CTe::SqlInutilizacoes(), TF_Inutilizacao_CTe::SqlPedido(),
              TF_Inutilizacao_CTe::SqlEmpresas(), TF_Inutilizacao_CTe::SqlEmitenteDefault(),
              TF_Inutilizacao_CTe::SqlEmitentePorCodigo()}) {
            q.setSQL(sql);
            q.prepare();
        }
    }

    // tipo is the double that setarTipoInutilizacao takes: 0 for NF-e and 1 for NFS-e. Each row
    // pairs it with the path the request must use and a series of that kind; 900 is company 1's
    // seeded NFS-e series.
    void nfe_data() {
        QTest::addColumn<double>("tipo");
        QTest::addColumn<QByteArray>("caminho");
        QTest::addColumn<QString>("serie");
        QTest::newRow("NF-e") << 0.0 << QByteArray("/ManagerAPIWeb/nfe/inutiliza") << "1";
        QTest::newRow("NFS-e") << 1.0 << QByteArray("/ManagerAPIWeb/nfse/inutiliza") << "900";
    }
    void nfe() {
        QFETCH(double, tipo);
        QFETCH(QByteArray, caminho);
        QFETCH(QString, serie);
        m_fake.defineCookie(kCookie);
        // A pre-existing NF-e row with id -1. The NF-e list shows it (1 row, then 2 after voiding)
        // and the NFS-e list does not (0, then 1). The final select keeps id > 0 so that only the
        // new row is read.
        m_tdb.exec("insert into brexa_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final,"
                   " numero_protocolo, codigo_empresa, data_criacao) values (-1, '1', 1, 1, '1', 1, '2018-01-01')");
        TF_Inutilizacao_eDoc d;
        d.setarTipoInutilizacao(tipo);
        d.FormShow();
        // The NFS-e kind lists only the company's NFS-e series.
        QCOMPARE(d.Q_Inutilizacoes->recordCount(), tipo == 0 ? 1 : 0);
        // 999999999 at both ends voids a one-number range at the widest nine-digit value.
        preenche(d, serie, QStringLiteral("999999999"), QStringLiteral("999999999"));
        d.cmbOperacao->setCurrentIndex(0); // changed after the typing: the recorded value follows it
        // Queues Yes for the dialog's confirmation question before the click.
        m_mensagens->answer(MsgDlgBtn::Yes);
        QVERIFY(roda([&] { d.B_GravaClick(); }));
        QCOMPARE(m_fake.requisicoes().size(), 1);
        const auto& r = m_fake.requisicoes().first();
        QCOMPARE(r.metodo, QByteArray("POST"));
        QCOMPARE(r.caminho, caminho);
        QCOMPARE(r.cabecalho("Cookie"), kCookie);
        const auto campos = CamposFormulario(r.corpo);
        // Both kinds send the same seven fields in this order.
        QCOMPARE(nomes(campos), (QStringList{"Grupo", "CNPJ", "Ano", "Serie", "NFIni", "NFFin", "Justificativa"}));
        // Ano is the two-digit year of the fixed server clock: 2018 gives "18".
        QCOMPARE(CampoFormulario(campos, "Ano"), QStringLiteral("18"));
        // The CNPJ field is company 1's cgc with its punctuation dropped: 12.345.678/0001-95
        // becomes 12345678000195.
        QCOMPARE(CampoFormulario(campos, "CNPJ"), QStringLiteral("12345678000195"));
        QCOMPARE(CampoFormulario(campos, "Justificativa"), kMotivo);
        // A single concatenated row checks the whole record. data_criacao must equal the server
        // clock and not local time. The user is the session user in upper case. indicador_operacao
        // 0 follows the combo index set after typing. The protocol must be exactly 15 digits.
        QCOMPARE(valor("select serie || ';' || numero_inicial || ';' || numero_final || ';' || motivo || ';' ||"
                       " to_char(data_criacao, 'YYYY-MM-DD HH24:MI:SS') || ';' || usuario_criacao || ';' ||"
                       " codigo_empresa || ';' || indicador_operacao || ';' || (numero_protocolo ~ '^[0-9]{15}$')"
                       " from brexa_mat.inutilizacao_nfe where id_inutilizacao_nfe > 0"),
                 serie + ";999999999;999999999;" + kMotivo + ";2018-11-04 00:30:00;" +
                     valor("select upper(session_user)") + ";1;0;true");
        // An Information box as the last message marks success. After it, the entry is cleared and
        // the list requeried.
        QCOMPARE(m_mensagens->records().last().type, MsgDlgType::Information);
        QVERIFY(d.edSerie->text().isEmpty());
        QCOMPARE(d.Q_Inutilizacoes->recordCount(), tipo == 0 ? 2 : 1);
    }

    // The dialog starts on company 1, whose tax number matches neither seeded carrier.
    void cte() {
        m_fake.defineCookie(kCookieCTe);
        TF_Inutilizacao_CTe d;
        d.FormShow();
        // Company 1's tax number matches no emitting carrier: no default emitter.
        QVERIFY(!d.idEmitente());
        preenche(d, QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"));
        // Without an emitter, inutiliza aborts before any request; the later check of exactly one
        // request proves nothing was sent here.
        QVERIFY(!roda([&] { d.inutiliza(); }));
        QCOMPARE(m_mensagens->texts().last(), QStringLiteral("O Emitente deve ser preenchido!"));
        // The carrier of company 2 chosen by hand: the company chosen stays on the row.
        d.edtEmitente->setText(QStringLiteral("70"));
        d.edtEmitenteExit();
        QCOMPARE(d.idEmitente().value_or(0), 700);
        QVERIFY(roda([&] { QVERIFY(d.inutiliza()); }));
        QCOMPARE(m_fake.requisicoes().size(), 1);
        const auto& r = m_fake.requisicoes().first();
        QCOMPARE(r.caminho, QByteArray("/ManagerAPIWeb/cte/inutiliza"));
        QCOMPARE(r.cabecalho("Cookie"), kCookieCTe);
        const auto campos = CamposFormulario(r.corpo);
        // The CT-e form differs from the NF-e one: it uses a lower-case cnpj, CTIni/CTFin, and a
        // trailing arquivo field.
        QCOMPARE(nomes(campos), (QStringList{"Ano", "cnpj", "Serie", "CTIni", "CTFin", "Justificativa", "arquivo"}));
        QCOMPARE(CampoFormulario(campos, "Justificativa"), kMotivo);
        // arquivo repeats the other six fields as name=value lines joined by CRLF, with
        // Justificativa last and no CRLF after it.
        QCOMPARE(CampoFormulario(campos, "arquivo"),
                 QStringLiteral("Ano=18\r\ncnpj=98765432000110\r\nSerie=1\r\nCTIni=10\r\nCTFin=12\r\nJustificativa=") +
                     kMotivo);
        // The row keeps codigo_empresa 1, the dialog's company, next to emitter 700, which belongs
        // to company 2. Its date is again the fixed server clock.
        QCOMPARE(valor("select codigo_empresa || ';' || id_entidade_emit || ';' || numero_inicial || ';' ||"
                       " to_char(data_criacao, 'YYYY-MM-DD HH24:MI:SS') || ';' || (numero_protocolo IS NOT NULL)"
                       " from brexa_fis.cte_inutilizacao"),
                 QStringLiteral("1;700;10;2018-11-04 00:30:00;true"));
        QCOMPARE(d.Q_Inutilizacoes->recordCount(), 1);
    }

    // Choosing company 2 in the combo and closing it sets the default emitter to entity 700, whose
    // tax number matches that company, and shows its code 70.
    void cteEmitentePadrao() {
        TF_Inutilizacao_CTe d;
        d.FormShow();
        const int i = d.DBLookupComboBox1->findData(2);
        QVERIFY(i >= 0);
        d.DBLookupComboBox1->setCurrentIndex(i);
        d.DBLookupComboBox1CloseUp();
        QCOMPARE(d.emitenteDefault(), 700);
        QCOMPARE(d.edtEmitente->text(), QStringLiteral("70"));
    }

    // Answers that refuse or never come: a clear message, nothing stored, the entry kept.
    void falhas_data() {
        // Each row gives the fake's body, its answer mode and a text the message must contain. For
        // the two rows whose motive is empty, contains("") always holds, so only the message
        // prefix is checked.
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("rejeicao") << QByteArray("135240000000999|102|Rejeição: Numeração já inutilizada,18,Faixa já usada")
                                  << int(RespostaFake::Modo::Responde) << "Faixa já usada";
        QTest::newRow("sem 102") << QByteArray("135240000000999|563|Duplicidade")
                                 << int(RespostaFake::Modo::Responde) << "135240000000999|563|Duplicidade";
        QTest::newRow("EXCEPTION") << QByteArray("EXCEPTION,EHTTP,Certificado vencido")
                                   << int(RespostaFake::Modo::Responde) << "Certificado vencido";
        QTest::newRow("102 sem protocolo") << QByteArray("|102|Inutilizacao de numero homologado,x")
                                           << int(RespostaFake::Modo::Responde) << "não traz o protocolo";
        QTest::newRow("derrubada") << QByteArray() << int(RespostaFake::Modo::DerrubaConexao) << "";
        QTest::newRow("sem resposta") << QByteArray() << int(RespostaFake::Modo::Silencio) << "";
    }
    // The rule answers only the NF-e voiding path, and the dialog starts on NF-e.
    void falhas() {
        QFETCH(QByteArray, corpo);
        QFETCH(int, modo);
        QFETCH(QString, motivo);
        RegraFake regra;
        regra.caminho = "/ManagerAPIWeb/nfe/inutiliza";
        regra.resposta.corpo = corpo;
        regra.resposta.modo = RespostaFake::Modo(modo);
        m_fake.adicionaRegra(regra);
        TF_Inutilizacao_eDoc d;
        d.FormShow();
        // A 400 ms limit makes the Silencio row end quickly through the client's timeout.
        d.cliente().defineTempoLimite(std::chrono::milliseconds(400));
        preenche(d, QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("6"));
        // Starting at true means the later check proves that inutiliza ran and returned false.
        bool voidou = true;
        QVERIFY(roda([&] { voidou = d.inutiliza(); }));
        QVERIFY(!voidou);
        const QString texto = m_mensagens->texts().last();
        // Every failure shares this prefix, which ends with a carriage return before the detail.
        QVERIFY2(texto.startsWith(QStringLiteral("Problemas ao inutilizar faixa de numeração!\r")), qPrintable(texto));
        QVERIFY2(texto.contains(motivo), qPrintable(texto));
        // Nothing is stored and the typed range stays on screen for another try.
        QCOMPARE(valor("select count(*) from brexa_mat.inutilizacao_nfe"), QStringLiteral("0"));
        QCOMPARE(d.edNumeroInicial->text(), QStringLiteral("5"));
    }

    // Granted, then the record fails: the clerk gets the protocol and is told the range is voided.
    void gravacaoFalhaAposConcessao() {
        // With no rule set, the fake grants, as the nfe case shows. Series 666 then violates the
        // seeded serie_recusada check on insert.
        TF_Inutilizacao_eDoc d;
        d.FormShow();
        preenche(d, QStringLiteral("666"), QStringLiteral("1"), QStringLiteral("2"));
        bool voidou = false;
        // roda returning true and cleanup's empty error list show that the failed insert reaches
        // neither the abort path nor the exception handler.
        QVERIFY(roda([&] { voidou = d.inutiliza(); }));
        // Voided at the tax authority, recorded or not.
        QVERIFY(voidou);
        QVERIFY(!d.protocolo().isEmpty());
        const QString texto = m_mensagens->texts().last();
        QVERIFY2(texto.contains(d.protocolo()) && texto.contains(QStringLiteral("inutilizada")) &&
                     texto.contains(QStringLiteral("não foi registrada")),
                 qPrintable(texto));
        QCOMPARE(valor("select count(*) from brexa_mat.inutilizacao_nfe"), QStringLiteral("0"));
        // No grant box, and the range stays on screen beside the protocol.
        QCOMPARE(m_mensagens->texts().size(), 1);
        QCOMPARE(d.edNumeroInicial->text(), QStringLiteral("1"));
        QCOMPARE(d.edNumeroFinal->text(), QStringLiteral("2"));
    }

    // A direito_usuario row with no_insert for the session user must stop the click before any
    // request.
    void semDireitoDeIncluir() {
        m_tdb.exec(QStringLiteral("insert into brexa.direito_usuario (usuario, no_insert) values ('%1', 1)")
                       .arg(valor("select upper(session_user)")));
        TF_Inutilizacao_eDoc d;
        d.FormShow();
        preenche(d, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
        QVERIFY(!roda([&] { d.B_GravaClick(); }));
        QVERIFY(m_fake.requisicoes().isEmpty());
        QCOMPARE(m_mensagens->texts().last(), QStringLiteral("Atenção! Usuário sem permissão para inutilizar numeração."));
    }

    // "1,5" is not an integer, so validation rejects the start of the range and nothing reaches
    // the fake.
    void faixaInvalidaNaoEnvia() {
        TF_Inutilizacao_eDoc d;
        d.FormShow();
        preenche(d, QStringLiteral("1"), QStringLiteral("1,5"), QStringLiteral("2"));
        QVERIFY(!roda([&] { d.inutiliza(); }));
        QCOMPARE(m_mensagens->texts().last(), QStringLiteral("O Campo faixa inicial deve conter um número inteiro!"));
        QVERIFY(m_fake.requisicoes().isEmpty());
    }
};

QTEST_MAIN(TstEdocInutilizacao)
#include "tst_edoc_inutilizacao.moc"
