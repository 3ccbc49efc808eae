// The document manager's screen from outside: with the NF-e switched off in the sales settings,
// opening it asks the manager nothing, not even the start-up probe.
#include "TF_eDoc.h"

#include "FakeManagerEdoc.h"
#include "NFeFake.h"
#include "boundfixture.h"
#include "base/Abort.h"
#include "dialogs/RecordingMessages.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QtTest>

#include <time.h>

using namespace brexa::edocs;
using brexa::fakes::FakeManagerEdoc;

namespace {
// SQL that bindAfter loads once for the whole run. It sets up company 1 and its e-doc parameters,
// with edoc_porta '1' until initTestCase writes the fake's port over it. It also sets sales
// parameters with utiliza_nfe = 1, which each case overwrites, and note 501 in situation 'D',
// which every case hands to preparaNFe.
const char kFixture[] =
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
    "         'D', 1, 1, 35, 0, 1, 'VE', '00000101');";
} // namespace

// Drives the real TF_eDoc screen against FakeManagerEdoc and judges it by the requests the fake
// records. BoundFixture supplies m_tdb, bindAfter and release, which set up and tear down the
// database.
class TstExternoGerenciador : public QObject, private BoundFixture {
    Q_OBJECT

    FakeManagerEdoc m_fake;
    // Installed through setMessageService so the screen's messages are recorded instead of shown;
    // m_msgsAnterior holds whatever service was there before, so cleanupTestCase can put it back.
    std::shared_ptr<brexa::RecordingMessageService> m_msgs;
    std::shared_ptr<brexa::MessageService> m_msgsAnterior;

private slots:
    // The order matters: the timezone is set first, then the fake is started, then the fixture is
    // bound, then the port is rewritten, and the message service is swapped last.
    void initTestCase() {
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        // tzset re-reads TZ, so the C time functions in this process use the new zone and not the
        // one read at start-up.
        tzset();
        // The case requires inicia to return nonzero; porta() is read only after this succeeds.
        QVERIFY(m_fake.inicia() != 0);
        m_fake.defineCookie(QByteArray());
        m_fake.nfe().ambiente = QStringLiteral("Homologação");
        bindAfter(QString::fromUtf8(kFixture));
        // The UPDATE needs the parameters row that bindAfter inserts, so it must come after it.
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.parametros SET edoc_porta = '%1'").arg(m_fake.porta()));
        m_msgs = std::make_shared<brexa::RecordingMessageService>();
        m_msgsAnterior = brexa::setMessageService(m_msgs);
    }
    // Runs after every case; it removes the config_brexa row that pais5860SemConsulta inserts, so
    // later cases see no country code.
    void cleanup() { m_tdb.exec(QStringLiteral("DELETE FROM brexa.config_brexa")); }
    void cleanupTestCase() {
        // The previous message service is restored before release tears down the database binding.
        brexa::setMessageService(m_msgsAnterior);
        release();
    }

    // Three values of utiliza_nfe: only "1" expects the screen to reach the fake, while "0" and a
    // SQL NULL must both leave it untouched.
    void abertura_data() {
        QTest::addColumn<QString>("utilizaNFe");
        QTest::addColumn<bool>("consulta");
        QTest::newRow("utiliza") << "1" << true;
        QTest::newRow("nao utiliza") << "0" << false;
        QTest::newRow("nulo") << "NULL" << false;
    }
    void abertura() {
        QFETCH(QString, utilizaNFe);
        QFETCH(bool, consulta);
        // arg inserts the text unquoted, so "NULL" becomes a SQL NULL and "1" or "0" become
        // numbers.
        m_tdb.exec(QStringLiteral("UPDATE brexa_ven.parametros SET utiliza_nfe = %1").arg(utilizaNFe));
        // Clears the fake's log so only requests made by this opening are counted.
        m_fake.limpaRequisicoes();
        {
            // The inner block destroys the form before the checks, so any request made while it
            // closes is counted too.
            TF_eDoc f;
            f.preparaNFe(501);
            f.FormShow();
            // Delivers pending events, so work that FormShow queued runs and its requests reach
            // the fake before they are counted.
            QCoreApplication::processEvents();
        }
        // When consulta is true, at least one request is required; when it is false, none at all,
        // not even the mode probe.
        QCOMPARE(!m_fake.requisicoes().isEmpty(), consulta);
        if (consulta) {
            bool probe = false;
            for (const auto& r : m_fake.requisicoes())
                probe = probe || r.caminho == "/ManagerAPIWeb/nfe/modo";
            QVERIFY(probe);
        }
    }

    // One status query per interval: a second press of "Atualiza" before the timer's tick asks
    // nothing; after the tick the button asks again.
    void umaConsultaPorIntervalo() {
        m_tdb.exec(QStringLiteral("UPDATE brexa_ven.parametros SET utiliza_nfe = 1"));
        m_fake.limpaRequisicoes();
        // Counts only status-path requests, so the mode probe and other opening traffic do not
        // shift the numbers.
        auto statusPedidos = [this] {
            int n = 0;
            for (const auto& r : m_fake.requisicoes())
                if (r.caminho == "/ManagerAPIWeb/nfe/status") ++n;
            return n;
        };
        TF_eDoc f;
        f.preparaNFe(501);
        f.FormShow();
        // The baseline is whatever the opening itself asked; every later check is relative to it.
        const int aposAbrir = statusPedidos();
        // The timer's tick frees the button; one press asks, the next one within the interval does not.
        f.TimerAtualizaStatusTimer();
        QVERIFY(f.btnAtualizaStatus->isEnabled());
        // With aposAbrir = 1 the count goes to 2 on this press, stays at 2 on the press at 113,
        // and reaches 3 on the press at 117, after the second tick.
        f.btnAtualizaStatusClick();
        QCOMPARE(statusPedidos(), aposAbrir + 1);
        QVERIFY(!f.btnAtualizaStatus->isEnabled());
        f.btnAtualizaStatusClick();
        QCOMPARE(statusPedidos(), aposAbrir + 1);
        f.TimerAtualizaStatusTimer();
        QVERIFY(f.btnAtualizaStatus->isEnabled());
        f.btnAtualizaStatusClick();
        QCOMPARE(statusPedidos(), aposAbrir + 2);
        // The labels show what the service answered.
        QVERIFY2(!f.lblAmbiente->text().isEmpty(),
                 qPrintable(f.RichProgresso->toPlainText() + QStringLiteral(" / ") + f.lblSefaz->text()));
    }

    // In the second country's installations the status is never asked and the button keeps its state.
    void pais5860SemConsulta() {
        m_tdb.exec(QStringLiteral("UPDATE brexa_ven.parametros SET utiliza_nfe = 1"));
        // Country code 5860 in config_brexa is what switches the status query off; cleanup deletes
        // the row after the case.
        m_tdb.exec(QStringLiteral("INSERT INTO brexa.config_brexa (codigo_pais_empresa) VALUES (5860)"));
        m_fake.limpaRequisicoes();
        TF_eDoc f;
        f.preparaNFe(501);
        f.FormShow();
        f.TimerAtualizaStatusTimer();
        QVERIFY(f.btnAtualizaStatus->isEnabled());
        // Two presses in a row: in umaConsultaPorIntervalo the second press would find the button
        // disabled, but here it must stay enabled throughout.
        f.btnAtualizaStatusClick();
        f.btnAtualizaStatusClick();
        for (const auto& r : m_fake.requisicoes())
            QVERIFY2(r.caminho != "/ManagerAPIWeb/nfe/status", r.caminho.constData());
        QVERIFY(f.btnAtualizaStatus->isEnabled());
    }

    // The EPEC list opens only in the normal mode; in any contingency mode the clerk is warned
    // and nothing opens.
    void contingenciaSoNoModoNormal_data() {
        // EPEC and SVC-AN must both warn; only "Normal" may go ahead.
        QTest::addColumn<QString>("modo");
        QTest::addColumn<bool>("avisa");
        QTest::newRow("EPEC") << "EPEC" << true;
        QTest::newRow("SVC-AN") << "SVC-AN" << true;
        QTest::newRow("Normal") << "Normal" << false;
    }
    void contingenciaSoNoModoNormal() {
        QFETCH(QString, modo);
        QFETCH(bool, avisa);
        m_tdb.exec(QStringLiteral("UPDATE brexa_ven.parametros SET utiliza_nfe = 1"));
        TF_eDoc f;
        f.preparaNFe(501);
        f.FormShow();
        // If FormShow did not fill the combo with the wanted mode, CarregaModosNFe is called
        // explicitly before the index is looked up.
        if (f.comboModo->findText(modo) < 0) f.CarregaModosNFe();
        const int indice = f.comboModo->findText(modo);
        QVERIFY2(indice >= 0, qPrintable(modo));
        f.comboModo->setCurrentIndex(indice);
        QCOMPARE(f.comboModo->currentText(), modo);
        // Drops messages left over from opening, so only those from the button are compared.
        m_msgs->clear();
        // A window opened modally is noted and closed, so the case never waits on it.
        QStringList modais;
        QTimer fecha;
        // Polls every 50 ms; the lambda runs inside a modal dialog's own event loop, so closing
        // the widget lets that exec return and the button call finish.
        fecha.setInterval(50);
        QObject::connect(&fecha, &QTimer::timeout, [&modais] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                modais << QString::fromLatin1(w->metaObject()->className());
                w->close();
            }
        });
        fecha.start();
        // A refusal ends in the silent abort, which the screen's event loop swallows.
        try {
            // Only brexa::Abort is caught; any other exception still fails the case.
            f.btnContingenciaClick();
        } catch (const brexa::Abort&) {
        }
        fecha.stop();
        const QString aviso = QStringLiteral(
            "A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique");
        if (avisa) {
            // In a contingency mode exactly one message is allowed, and it is the mode warning.
            QCOMPARE(m_msgs->texts(), QStringList{aviso});
            bool aviso_ = false;
            // At least one recorded message must have the Warning type.
            for (const auto& r : m_msgs->records()) aviso_ = aviso_ || r.type == brexa::MsgDlgType::Warning;
            if (m_msgs->texts().contains(aviso)) QVERIFY(aviso_);
            // When the screen warns, no modal window may have opened.
            QCOMPARE(modais, QStringList{});
        } else {
            // In normal mode only the absence of the warning is checked; other messages and modal
            // windows are allowed.
            QVERIFY2(!m_msgs->texts().contains(aviso), qPrintable(m_msgs->texts().join(u'|')));
        }
    }
};

QTEST_MAIN(TstExternoGerenciador)
#include "tst_externo_gerenciador.moc"
