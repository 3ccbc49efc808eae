// The correction-letter screens as the clerk uses them, against the fake manager over loopback
// HTTP and the stand-in database: the letters opened from the invoice browser's command, a letter
// typed and sent (authorised, rejected, refused, failed, unanswered), the XML e-mailed again,
// preview and the print form.
#include "CartasCorrecao.h"
#include "FakeManagerEdoc.h"
#include "TF_CartaCorrecaoEletronica.h"
#include "TF_NotasEntrada.h"

#include "boundfixture.h"
#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "system/Shell.h"
#include "testdatabase.h"
#include "widgets/dbgrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include "shellgravado.h"
#include <QtTest>

#include <ctime>

using namespace brexa;
using namespace brexa::edoc_dialogs;
using brexa::fakes::FakeManagerEdoc;
using brexa::fakes::RegraFake;
using brexa::fakes::RespostaFake;
using brexa::test::execOn;
using brexa::test::queryValue;

namespace {

// Access key of the authorised note; it equals chave_acesso of note 123456789012 in the seeded
// rows, and the preview and print tests expect the PDF's file name to end with it.
const QByteArray kChaveDialogos = "35181112345678000195550010000012341000012347";
// Cookie the manager double expects on requests; initTestCase installs it, and only the PDF
// download rules are exempted from it through exigeCookie.
const QByteArray kCookieDialogos = "ManagerAPIWeb=cnpj=12345678000195&grupo=GRUPO1&usuario=fiscal&senha=S3gr3d0!;";
// Endpoint paths that the rules match on and that the request checks filter by.
const QByteArray kConsulta = "/ManagerAPIWeb/nfe/consulta";
const QByteArray kEnvia = "/ManagerAPIWeb/nfe/envia";
const QByteArray kEmail = "/ManagerAPIWeb/nfe/email";
const QByteArray kImprime = "/ManagerAPIWeb/nfe/imprime";
// Answer to the status query that opens the send path; its fields are split by '|', the
// edoc_delimitador seeded in the parameters, and it carries the seeded key and AUTORIZADA.
const QByteArray kConsultaAutorizadaDialogos =
    "135180000000000|" + kChaveDialogos + "|Autorizado o uso da NF-e|AUTORIZADA|1|x||";
// Id of the authorised note, the first seeded nota_fiscal row; cartas() and gravaCarta() use it by
// default.
const qint64 kIdNotaDialogos = 123456789012LL;
// The NF-e of an incoming invoice: the largest id its column holds.
const qint64 kIdNotaDaEntrada = 9999999999LL;
// The trailing space is part of the expected box text; envio matches it exactly when recorded, and
// matches the trimmed text (a substring test) to prove its absence otherwise.
const QString kSucesso = QStringLiteral("Carta de Correção enviada com sucesso! ");
// Send answer for an authorised event; its protocol 135180000000001 is what the recorded row and
// the failure log line are expected to carry.
const QString kAutorizadaDialogos =
    QStringLiteral("AUTORIZADA|135180000000001|135|Evento registrado e vinculado a NF-e");
// The '\r' inside is the line break expected in the box text, as in the other expected messages
// here.
const QString kErroTransmissao =
    QStringLiteral("Ocorreu um erro durante a transmissão da CCe.\rVerifique a mensagem destacada em "
                   "vermelho no campo \"Progresso da Operação\" !");

// Builds one rule for the manager double from method, path and answer body; the mode defaults to
// answering with the body, while envio also uses DerrubaConexao and Silencio. Callers set contem
// and exigeCookie on the result afterwards.
RegraFake regraDialogos(const QByteArray& metodo, const QByteArray& caminho, const QByteArray& corpo,
                RespostaFake::Modo modo = RespostaFake::Modo::Responde) {
    RegraFake r;
    r.metodo = metodo;
    r.caminho = caminho;
    r.resposta.corpo = corpo;
    r.resposta.modo = modo;
    return r;
}

using ShellGravadoDialogos = ShellGravadoTeste;

// Runs `passo` once a modal window of the class is up (inside its own event loop); a window the
// step leaves open is closed afterwards so the test never hangs.
template <class Janela> QTimer* quandoAberta(std::function<void(Janela*)> passo) {
    // Parentless so it outlives the caller's frame; it polls every 5 ms because the code that
    // opens the window blocks in the window's own event loop.
    auto* relogio = new QTimer;
    relogio->setInterval(5);
    QObject::connect(relogio, &QTimer::timeout, [relogio, passo] {
        // Only the topmost modal window is looked at, so a step that opens a nested modal window
        // is served by a second timer armed for that class.
        auto* janela = qobject_cast<Janela*>(QApplication::activeModalWidget());
        if (!janela || !janela->isVisible()) return;
        // Stopping before the step runs keeps the timer from firing again while the step sits in a
        // nested event loop, such as the detail form opened by novaCarta.
        relogio->stop();
        relogio->deleteLater();
        passo(janela);
        // Closing ends the window's event loop, so the call that opened it returns and the test
        // goes on.
        if (janela->isVisible()) janela->close();
    });
    relogio->start();
    // The caller may delete it when the window is not expected to open.
    return relogio;
}

} // namespace

// Fixture driving the screens; m_conn, m_tdb, bindAfter and release come from BoundFixture, and
// the services installed in initTestCase are shared by every test slot.
class TstEdocDialogs : public QObject, BoundFixture {
    Q_OBJECT

    FakeManagerEdoc m_fake;
    // Records each message box's text and type and replays answers queued with answer(), so
    // question boxes never wait for a click.
    std::shared_ptr<RecordingMessageService> m_mensagens = std::make_shared<RecordingMessageService>();
    // Records the files the screens open (abertos) or print (impressos) instead of handing them to
    // the desktop.
    std::shared_ptr<ShellGravadoDialogos> m_shell = std::make_shared<ShellGravadoDialogos>();
    // Texts of exceptions that reach the installed handler; cleanup() fails any test that leaves
    // one here, and impressao clears the single one it expects.
    QStringList m_erros;

    QString valor(const QString& sql) { return queryValue(m_conn, sql); }
    // Counts only letters of the authorised note, so the extra row envio adds for note
    // 123456789013 is never counted.
    int cartas() {
        return valor(
                   QStringLiteral("select count(*) from brexa_nfe.nota_fiscal_cce where id_nota_fiscal = %1")
                       .arg(kIdNotaDialogos))
            .toInt();
    }
    // Inserts a letter with fixed values: seq 1 gives id 900001, text 'Carta 1', event sequence 1
    // and protocol 135180000000001. An empty e-mail is written as SQL null, any other one as a
    // quoted literal.
    void gravaCarta(int seq, const QString& email = {}, qint64 nota = kIdNotaDialogos) {
        execOn(m_conn, QStringLiteral(
                           "insert into brexa_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, "
                           "texto_correcao, sequencial_evento, data_registro_evento, xml, "
                           "numero_protocolo, usuario_ultimo_email) values (%1 + 900000, %2, 'Carta %1', %1, "
                           "'2018-11-04 00:30:00', '', '13518000000000%1', %3)")
                           .arg(seq)
                           .arg(nota)
                           .arg(email.isEmpty() ? QStringLiteral("null") : "'" + email + "'"));
    }
    QString logDe(TF_CartaCorrecaoEletronicaDetalhe* d) { return d->logProgresso->toPlainText(); }

    // Opens the letters of the note through the hook; `passo` runs on the browser.
    int abre(std::function<void(TF_CartaCorrecaoEletronica*)> passo, qint64 id = kIdNotaDialogos) {
        // Armed before the call because AbreCartasCorrecao blocks while the browser is modal; its
        // return is the letter count the tests compare (0 with none, -1 when the note is refused).
        quandoAberta<TF_CartaCorrecaoEletronica>(std::move(passo));
        return AbreCartasCorrecao(id);
    }
    // B_Novo on the browser, `passo` on the detail form.
    void novaCarta(TF_CartaCorrecaoEletronica* b,
                   std::function<void(TF_CartaCorrecaoEletronicaDetalhe*)> passo) {
        // Same order as abre(): the timer must be running before the click, since the click only
        // returns once the detail form closes.
        quandoAberta<TF_CartaCorrecaoEletronicaDetalhe>(std::move(passo));
        b->B_Novo->click();
    }

private slots:
    void initTestCase() {
        // Process and server session share one zone so the timestamps written and read back format
        // the same; tzset() makes the C runtime reread TZ.
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        tzset();
        setMessageService(m_mensagens);
        setShellService(m_shell);
        // Rethrows each captured exception to read what(); only std::exception types are caught
        // here.
        setExceptionHandler([this](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                m_erros << QString::fromUtf8(x.what());
            }
        });
        // inicia() returns the listening port, zero meaning failure; the port is written into
        // edoc_porta below so the screens reach the double over loopback.
        QVERIFY(m_fake.inicia() != 0);
        m_fake.defineCookie(kCookieDialogos);
        // Seeds an authorised outgoing note with a maximal total, a note in state 'C' for the
        // refusal test, an incoming note with id 9999999999 linked to entry 1 (entry 2 has no
        // NF-e), two 'FA' addresses and one 'CO' address, a fixed server clock at 2018-11-04 00:30
        // and a printer list with blank entries.
        bindAfter(QStringLiteral(R"(
            insert into brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade) values
              (1, 'Frigorífico Modelo Ltda', '12.345.678/0001-95', 'SP', 'Birigui');
            insert into brexa_mat.estado (codigo_orgao_sefaz, uf, fuso_horario) values (35, 'SP', '-03:00');
            insert into brexa_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario,
                edoc_senha, edoc_delimitador, impressoras_edoc) values
              (1, '127.0.0.1', %1, 'GRUPO1', 'fiscal', 'S3gr3d0!', '|', 'A; B;;HP LaserJet;');
            insert into brexa_nfe.nota_fiscal (id_nota_fiscal, especie, serie, numero_documento, chave_acesso,
                situacao, codigo_empresa, tipo_documento, uf, id_entidade_dest, nome_dest, valor_total,
                data_emissao) values
              (123456789012, 'NFE', '1', 999999999, '35181112345678000195550010000012341000012347', 'A', 1, 1,
               35, 500, 'Cliente d''Água', 99999999999.99, '2018-11-04'),
              (123456789013, 'NFE', '1', 1235, '35181112345678000195550010000012351000012358', 'C', 1, 0, 35,
               500, '', 1, null),
              (9999999999, 'NFE', '1', 1236, '35181112345678000195550010000012361000012369', 'A', 1, 0, 35,
               500, 'Fornecedor', 1, '2018-11-03');
            insert into brexa_ven.entidade (id_entidade) values (500) on conflict do nothing;
            insert into brexa_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) values
              (1, 500, 'FA', 'compras@cliente.com.br'), (2, 500, 'CO', 'comercial@cliente.com.br'),
              (3, 500, 'FA', 'fiscal@cliente.com.br');
            insert into brexa.relogio_servidor (fixo) values ('2018-11-04 00:30:00');
            insert into brexa_fin.indice (codigo_indice, descricao) values (1, 'Real');
            insert into brexa_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao,
                utiliza_permissao_usuario, devolucao) values (10, 'Compras', 0, 0);
            insert into brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie,
                especie, data_emissao, data_entrada, situacao, origem, sequencial_categoria_entrada,
                codigo_indice, id_nota_fiscal) values
              (1, 1, 1236, '1', 'NFE', '2018-11-03', '2018-11-04', 'F', 'M', 10, 1, 9999999999),
              (2, 1, 1237, '1', 'NFE', '2018-11-03', '2018-11-04', 'F', 'M', 10, 1, null);
        )")
                      .arg(m_fake.porta()));
        // The employee row stores the session user upper-cased and padded with spaces, with entity
        // 900, the same entity init() gives the print preferences.
        const QString usuario = valor("select session_user");
        m_tdb.exec(
            QStringLiteral("insert into brexa_rh.funcionario (username, id_entidade) values (' %1 ', 900)")
                .arg(usuario.toUpper()));
    }
    void cleanupTestCase() {
        // Bound state is released before the global services are cleared, in the reverse order of
        // setup.
        release();
        setExceptionHandler({});
        setMessageService(nullptr);
        setShellService(nullptr);
    }
    void init() {
        // Each test and data row starts with no rules, no logged requests, no messages, no
        // recorded files and no captured errors.
        m_fake.limpaRegras();
        m_fake.limpaRequisicoes();
        m_mensagens->clear();
        m_shell->abertos.clear();
        m_shell->impressos.clear();
        m_erros.clear();
        // Removes every letter, so counts start from zero and sequence numbers start from 1 with
        // gravaCarta.
        execOn(m_conn, "delete from brexa_nfe.nota_fiscal_cce");
        // Clears the rights row written by navegadorDeNotasAbreCartas and restores the preferences
        // the print rows rely on: printing through the manager on HP LaserJet.
        m_tdb.exec("delete from brexa.usuario_preferencias; delete from brexa.direito_usuario;"
                   "insert into brexa.usuario_preferencias (id_usuario_preferencias, id_entidade, "
                   "utiliza_impressao_edoc, impressora) values (1, 900, 1, 'HP LaserJet')");
    }
    // Runs after each test and each data row, so an unexpected exception fails the row it came
    // from.
    void cleanup() { QCOMPARE(m_erros, QStringList()); }

    // Every statement of the screens prepares against the stand-in.
    void todasAsInstrucoesPreparam() {
        // Each query the browser builds is prepared on its own, and the update statement from
        // SqlAtualizaCartasCCe as well.
        TF_CartaCorrecaoEletronica b;
        for (db::Query* q :
             {b.Q_NFe, b.Q_buscaEvento, b.Q_DadosEmail, b.Q_Parametros, b.Q_UsuarioPreferencias, b.MainTable})
            q->prepare();
        db::Query upd;
        upd.setSQL(SqlAtualizaCartasCCe());
        upd.prepare();
    }

    void notaSemCartas() {
        QString cabecalho, rotuloData, rotuloCodigo, valorTotal;
        int linhas = -1;
        bool reenvia = true, visualiza = true, imprime = true, novo = false;
        // Nothing is clicked; the step only reads state before the browser is closed.
        const int qtde = abre([&](TF_CartaCorrecaoEletronica* b) {
            cabecalho = b->windowTitle();
            rotuloData = b->lblDataEntradaSaida->text();
            rotuloCodigo = b->lblCodigoClienteFornecedor->text();
            valorTotal = b->findChild<QLabel*>("DBText_VALOR_TOTAL")->text();
            linhas = b->cxGrid1DBTableView1->model()->rowCount();
            // Each command is checked on its toolbar button and its menu entry together; with no
            // letter, resend, preview and print must all be disabled while New stays enabled.
            reenvia = b->B_Pesquisa_Principal->isEnabled() || b->Filtro1->isEnabled();
            visualiza = b->B_Filtro->isEnabled() || b->Preview1->isEnabled();
            imprime = b->B_Print->isEnabled() || b->Imprime1->isEnabled();
            novo = b->B_Novo->isEnabled();
        });
        QCOMPARE(qtde, 0);
        QCOMPARE(cabecalho, QStringLiteral("Carta de Correção Eletrônica "));
        QCOMPARE(rotuloData, QStringLiteral("Data Saída"));
        QCOMPARE(rotuloCodigo, QStringLiteral("Código Cliente"));
        // Shows the thousands dots and decimal comma for the seeded total 99999999999.99.
        QCOMPARE(valorTotal, QStringLiteral("99.999.999.999,99"));
        QCOMPARE(linhas, 1);
        QVERIFY(!reenvia && !visualiza && !imprime);
        QVERIFY(novo);
    }

    void notaNaoAutorizadaNaoAbre() {
        // Note 123456789013 is in state 'C', so the hook returns -1 after one warning and no
        // window appears.
        QCOMPARE(AbreCartasCorrecao(123456789013LL), -1);
        QCOMPARE(m_mensagens->texts(),
                 QStringList{"Somente é possível gerar carta de correção eletrônica para NFe Autorizada!"});
    }

    // The invoice browser's command (Ctrl+R) opens the letters of the current invoice's NF-e; the
    // count it shows afterwards is read again, never posted into the header, so a clerk whose
    // rights deny changing invoices leaves nothing to be written. An invoice without NF-e gets
    // the warning and nothing opens.
    void navegadorDeNotasAbreCartas() {
        // A rights row for the upper-cased session user; by the test's comment it denies changing
        // invoices, so posting the count back would fail.
        m_tdb.exec(QStringLiteral("insert into brexa.direito_usuario values ('%1', 0, 1, 0)")
                       .arg(valor("select upper(session_user)")));
        // One letter exists before the browser loads, so entry 1 first shows a count of 1.
        gravaCarta(1, {}, kIdNotaDaEntrada);
        invoices::TF_NotasEntrada nav;
        nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&nav));
        // Company 1 and 4 Nov 2018 select both seeded entries, whose data_entrada is that day.
        nav.Combo_Empresa->setCurrentIndex(nav.Combo_Empresa->findData(1));
        nav.AdrockDateTimeEdit1->setDate(QDate(2018, 11, 4));
        nav.AdrockDateTimeEdit2->setDate(QDate(2018, 11, 4));
        nav.b_executa->click();
        db::Query& notas = *nav.Q_Nota_Entrada;
        QVERIFY(notas.locate("SEQUENCIAL_NOTA_ENTRADA", 1));
        QCOMPARE(notas.fieldByName("CCE").asInteger(), 1);
        QVariant aberta;
        QString numero;
        int linhas = 0;
        quandoAberta<TF_CartaCorrecaoEletronica>([&](TF_CartaCorrecaoEletronica* b) {
            aberta = b->carta().nota().id_nota_fiscal;
            numero = b->findChild<QLabel*>("DBText_NUMERO_DOCUMENTO")->text();
            linhas = b->cxGrid1DBTableView1->model()->rowCount();
            // Written while the browser is open, so the count shown afterwards can only be 2 if it
            // is read again from the database.
            gravaCarta(2, {}, kIdNotaDaEntrada); // a letter recorded while the screen is open
        });
        // Ctrl+R on the grid triggers the command for the current entry, which is entry 1 after
        // locate().
        QTest::keyClick(nav.DBGrid1, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(aberta.toLongLong(), kIdNotaDaEntrada);
        QCOMPARE(numero, QStringLiteral("1236"));
        QCOMPARE(linhas, 1);
        QCOMPARE(notas.fieldByName("SEQUENCIAL_NOTA_ENTRADA").asInteger(), 1);
        QCOMPARE(notas.fieldByName("CCE").asInteger(), 2);
        // The dataset stays browsing with nothing pending, so no write of the header was
        // attempted.
        QCOMPARE(notas.state(), db::DataSet::State::Browse);
        QVERIFY(!notas.updatesPending());
        QCOMPARE(m_mensagens->texts(), QStringList());

        // Entry 2 has a null id_nota_fiscal, so the command must warn instead of opening.
        QVERIFY(notas.locate("SEQUENCIAL_NOTA_ENTRADA", 2));
        bool abriu = false;
        // Owned here because the window never opens; without deleting it the timer would keep
        // polling into later tests.
        std::unique_ptr<QTimer> espera(
            quandoAberta<TF_CartaCorrecaoEletronica>([&](TF_CartaCorrecaoEletronica*) { abriu = true; }));
        nav.btnCartaCorrecao->click();
        QVERIFY(!abriu);
        QCOMPARE(m_mensagens->texts(),
                 QStringList{"Somente é possível gerar carta de correção eletrônica para NFe Autorizada!"});
        QCOMPARE(notas.fieldByName("CCE").asInteger(), 0);
    }

    // A letter typed (two lines, an accent, an apostrophe) and sent through the detail form, with
    // each kind of answer of the manager's send.
    void envio_data() {
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("registrada");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("problema");
        QTest::addColumn<QString>("linhaLog");
        // True only for the row where the send is authorised but recording fails.
        QTest::addColumn<bool>("gravacaoFalha"); // the letter's id is taken when it is recorded
        using M = RespostaFake::Modo;
        QTest::newRow("authorised") << kAutorizadaDialogos.toUtf8() << int(M::Responde) << true << kSucesso
                                    << QString() << "CCe enviada com sucesso!" << false;
        QTest::newRow("authorised, not recorded: not told as sent")
            << kAutorizadaDialogos.toUtf8() << int(M::Responde) << false << kErroTransmissao << QString()
            << "A CCe foi autorizada pelo Manager eDoc com o protocolo 135180000000001, mas não foi "
               "registrada"
            << true;
        QTest::newRow("rejected") << QByteArray("REJEITADA||573|Rejeição: Duplicidade de Evento")
                                  << int(M::Responde) << false << kErroTransmissao << QString()
                                  << "Rejeição: Duplicidade de Evento" << false;
        QTest::newRow("exception answer")
            << QByteArray("EXCEPTION|EspdManNFeException|Certificado digital vencido") << int(M::Responde)
            << false << kErroTransmissao << "Problemas ao enviar CCe!\rCertificado digital vencido"
            << "Falha no envio, CCe não registrada." << false;
        QTest::newRow("dropped connection")
            << QByteArray() << int(M::DerrubaConexao) << false << kErroTransmissao
            << "Problemas ao enviar CCe!\rFalha na comunicação com o Manager eDoc"
            << "Falha no envio, CCe não registrada." << false;
        QTest::newRow("no answer within the time limit")
            << QByteArray() << int(M::Silencio) << false << kErroTransmissao
            << "Problemas ao enviar CCe!\rO Manager eDoc não respondeu em 3 segundos"
            << "Falha no envio, CCe não registrada." << false;
    }
    void envio() {
        QFETCH(QByteArray, resposta);
        QFETCH(int, modo);
        QFETCH(bool, registrada);
        QFETCH(QString, caixa);
        QFETCH(QString, problema);
        QFETCH(QString, linhaLog);
        QFETCH(bool, gravacaoFalha);
        gravaCarta(1, "FISCAL");
        // Takes the value the sequence hands out next (last_value + 1 once called, else last_value
        // itself) for a row of another note, so the id used when the new letter is recorded
        // already exists.
        if (gravacaoFalha)
            execOn(m_conn,
                   "insert into brexa_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, "
                   "sequencial_evento) select case when is_called then last_value + 1 else last_value end, "
                   "123456789013, 1 from brexa_nfe.sq_nota_fiscal_cce");
        // Status query answers authorised, the send gets this row's answer and mode, and every
        // e-mail is accepted.
        m_fake.adicionaRegra(regraDialogos("GET", kConsulta, kConsultaAutorizadaDialogos));
        m_fake.adicionaRegra(regraDialogos("POST", kEnvia, resposta, RespostaFake::Modo(modo)));
        m_fake.adicionaRegra(regraDialogos("POST", kEmail, "OK"));
        // Expected stored text: the newline comes from the Return key pressed between the two
        // typed parts.
        const QString texto = QStringLiteral("Onde se lê 10 caixas,\nleia-se 12 d'água");
        QString log, memoDepois, logDepois;
        bool abertaDepois = false, gravaHabilitado = false;
        int linhas = 0;
        QVariant protocoloAtual, emailAtual;
        const int qtde = abre([&](TF_CartaCorrecaoEletronica* b) {
            // A 3 s limit makes the Silencio row fail within the test and matches its expected
            // message.
            b->carta().cliente().defineTempoLimite(std::chrono::seconds(3));
            novaCarta(b, [&](TF_CartaCorrecaoEletronicaDetalhe* d) {
                d->cxMemoTextoCorrecao->setFocus();
                d->cxMemoTextoCorrecao->insertPlainText(QStringLiteral("Onde se lê 10 caixas,"));
                QTest::keyClick(d->cxMemoTextoCorrecao, Qt::Key_Return);
                d->cxMemoTextoCorrecao->insertPlainText(QStringLiteral("leia-se 12 d'água"));
                d->B_Grava->click();
                log = logDe(d);
                abertaDepois = d->isVisible();
                // The controls must stay enabled after the send, whatever its outcome.
                gravaHabilitado =
                    d->B_Grava->isEnabled() && d->B_Sair->isEnabled() && d->cxMemoTextoCorrecao->isEnabled();
            });
            // Read after the detail form closed, from the browser's own table and grid.
            linhas = b->cxGrid1DBTableView1->model()->rowCount();
            protocoloAtual = b->MainTable->fieldByName("NUMERO_PROTOCOLO").value();
            emailAtual = b->MainTable->fieldByName("EMAIL").value();
            // A new letter after this one starts from an empty form.
            novaCarta(b, [&](TF_CartaCorrecaoEletronicaDetalhe* d) {
                memoDepois = d->cxMemoTextoCorrecao->toPlainText();
                logDepois = logDe(d);
            });
        });
        const QStringList caixas = m_mensagens->texts();
        // The second argument prints the whole log and all boxes when the line is missing.
        QVERIFY2(log.contains(linhaLog), qPrintable(log + " | " + caixas.join(" | ")));
        QVERIFY2(caixas.contains(caixa), qPrintable(caixas.join(" | ")));
        const QStringList problemas = caixas.filter(QStringLiteral("Problemas ao enviar CCe!"));
        if (problema.isEmpty())
            QCOMPARE(problemas, QStringList());
        else
            QVERIFY2(problemas.size() == 1 && problemas[0].startsWith(problema),
                     qPrintable(caixas.join(" | ")));
        // The detail form closes only when the letter is recorded; on any failure it stays open
        // for the clerk.
        QCOMPARE(abertaDepois, !registrada);
        QVERIFY(gravaHabilitado);
        QCOMPARE(memoDepois, QString());
        QCOMPARE(logDepois, QString());
        QCOMPARE(cartas(), registrada ? 2 : 1);
        QCOMPARE(qtde, registrada ? 2 : 1);
        QCOMPARE(linhas, registrada ? 2 : 1);
        QList<QByteArray> envios, emails;
        for (const auto& r : m_fake.requisicoes()) {
            if (r.caminho == kEnvia) envios << r.corpo;
            if (r.caminho == kEmail) emails << r.corpo;
        }
        QCOMPARE(envios.size(), 1);
        // Letter 1 already exists, so the single send carries event sequence 2 in every row.
        QVERIFY(envios[0].contains("SeqEvento=2"));
        if (registrada) {
            // Recorded with its protocol, the list on the new letter, the XML e-mailed to every
            // billing address (not the commercial one), the letter stamped with that e-mail.
            QCOMPARE(protocoloAtual.toString(), QStringLiteral("135180000000001"));
            // The stored text keeps the typed newline, apostrophe and accent; the registration
            // time is the fixed server clock.
            QCOMPARE(valor("select texto_correcao || '|' || numero_protocolo || '|' || "
                           "to_char(data_registro_evento, 'DD/MM/YYYY HH24:MI:SS') "
                           "from brexa_nfe.nota_fiscal_cce where sequencial_evento = 2"),
                     texto + "|135180000000001|04/11/2018 00:30:00");
            // One e-mail per 'FA' address in insertion order; the 'CO' address gets none. %3D is
            // the URL-encoded '='.
            QCOMPARE(emails.size(), 2);
            QVERIFY(emails[0].contains("EmailDestinatario%3Dcompras@cliente.com.br"));
            QVERIFY(emails[1].contains("EmailDestinatario%3Dfiscal@cliente.com.br"));
            QVERIFY(log.contains("    > XML enviado para fiscal@cliente.com.br"));
            // The e-mail column begins with the send time followed by two spaces.
            QVERIFY(emailAtual.toString().startsWith("04/11/2018 00:30:00  "));
            QCOMPARE(caixas.filter(kSucesso), QStringList{kSucesso});
            QCOMPARE(m_mensagens->records().last().type, MsgDlgType::Information);
        } else {
            QCOMPARE(emails.size(), 0);
            QCOMPARE(caixas.filter(kSucesso.trimmed()), QStringList());
        }
    }

    void reenvioDeEmail() {
        gravaCarta(1);
        m_fake.adicionaRegra(regraDialogos("POST", kEmail, "OK"));
        // Queued answer for the confirmation question the resend asks first.
        m_mensagens->answer(MsgDlgBtn::Yes);
        QString email;
        bool habilitado = false;
        abre([&](TF_CartaCorrecaoEletronica* b) {
            habilitado = b->B_Pesquisa_Principal->isEnabled();
            b->B_Pesquisa_Principal->click();
            email = b->MainTable->fieldByName("EMAIL").asString();
        });
        QVERIFY(habilitado);
        QCOMPARE(
            m_mensagens->texts(),
            (QStringList{"Deseja reenviar XML da Carta de Correção Eletrônica ?",
                         "XML da Carta de Correção Eletrônica enviado com sucesso para o Destinatário da "
                         "NFe!\rEnviada para: fiscal@cliente.com.br"}));
        QCOMPARE(m_fake.requisicoes().size(), 2);
        QVERIFY(email.startsWith("04/11/2018 00:30:00  "));
        // Answering No sends nothing; a refused e-mail is shown in the resend's box.
        m_fake.limpaRequisicoes();
        m_fake.limpaRegras();
        m_fake.adicionaRegra(regraDialogos("POST", kEmail, "EXCEPTION|EspdManEmailException|SMTP indisponível"));
        m_mensagens->clear();
        // The first click is answered No and sends nothing; the second answered Yes sends one
        // e-mail, which is refused, so exactly one request is logged.
        m_mensagens->answer(MsgDlgBtn::No);
        m_mensagens->answer(MsgDlgBtn::Yes);
        abre([&](TF_CartaCorrecaoEletronica* b) {
            b->B_Pesquisa_Principal->click();
            b->B_Pesquisa_Principal->click();
        });
        QCOMPARE(m_fake.requisicoes().size(), 1);
        QCOMPARE(m_mensagens->texts().last(),
                 QStringLiteral("Problemas ao reenviar e-mail!\rSMTP indisponível"));
    }

    void visualizacao() {
        gravaCarta(1);
        // The print endpoint answers with the path of the download rule added next.
        m_fake.adicionaRegra(regraDialogos("GET", kImprime, "{base}/download/cce.pdf"));
        RegraFake pdf = regraDialogos("GET", "/download/cce.pdf", FakeManagerEdoc::pdfExemplo());
        // The download is reachable without the session cookie.
        pdf.exigeCookie = false;
        m_fake.adicionaRegra(pdf);
        abre([](TF_CartaCorrecaoEletronica* b) { b->B_Filtro->click(); });
        QCOMPARE(m_shell->abertos.size(), 1);
        QVERIFY(m_shell->abertos[0].endsWith(QString::fromLatin1(kChaveDialogos) + ".pdf"));
        // Preview asks for a URL in PDF mode, not for printing on the manager.
        QCOMPARE(m_fake.requisicoes()[0].consulta,
                 "DOCUMENTO=CCE&ChaveNota=" + kChaveDialogos + "&url=1&ModoImpressao=PDF");
    }

    // The print form: what it offers by the clerk's preferences and the manager's printers, and
    // what each choice sends to the manager or prints on the station.
    void impressao_data() {
        QTest::addColumn<bool>("preferencias"); // the clerk prints through the manager, on HP LaserJet
        QTest::addColumn<int>("escolha");       // -1 unticks the box; an entry to choose; -2 as offered
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<QByteArray>("consulta"); // of the print request, after the note's key
        QTest::addColumn<bool>("pdf");            // the PDF printed on the station's default printer
        QTest::addColumn<bool>("impresso");       // "printed" told to the clerk
        // Query suffix expected whenever the manager prints; only the Impressora value differs
        // between rows.
        const QByteArray manager = "&ModoImpressao=Impressora&quantidade=1&Url=0";
        QTest::newRow("manager, the preferred printer")
            << true << -2 << QByteArray("OK") << "&Impressora=HP+LaserJet" + manager << false << true;
        // Per this row, index 0 sends an empty Impressora value to the manager.
        QTest::newRow("manager, its default printer (the first entry)")
            << true << 0 << QByteArray("OK") << "&Impressora=" + manager << false << true;
        // A refusal produces no box; it reaches the exception handler, and impressao checks and
        // clears that one error.
        QTest::newRow("manager refuses: not told as printed")
            << true << 1 << QByteArray("EXCEPTION|EspdManImpressaoException|Impressora B indisponível")
            << "&Impressora=B" + manager << false << false;
        QTest::newRow("box unticked: the station's default printer")
            << true << -1 << QByteArray() << QByteArray("&url=1&ModoImpressao=PDF") << true << true;
        QTest::newRow("no preferences")
            << false << -2 << QByteArray() << QByteArray("&url=1&ModoImpressao=PDF") << true << true;
    }
    void impressao() {
        QFETCH(bool, preferencias);
        QFETCH(int, escolha);
        QFETCH(QByteArray, resposta);
        QFETCH(QByteArray, consulta);
        QFETCH(bool, pdf);
        QFETCH(bool, impresso);
        // Without a preferences row the print form offers no manager printers and prints the PDF
        // on the station.
        if (!preferencias) m_tdb.exec("delete from brexa.usuario_preferencias");
        gravaCarta(1);
        // contem restricts this rule to PDF-mode requests; every other print request falls to the
        // next rule with the row's answer.
        RegraFake baixa = regraDialogos("GET", kImprime, "{base}/download/cce.pdf");
        baixa.contem = "ModoImpressao=PDF";
        m_fake.adicionaRegra(baixa);
        m_fake.adicionaRegra(regraDialogos("GET", kImprime, resposta));
        RegraFake arquivo = regraDialogos("GET", "/download/cce.pdf", FakeManagerEdoc::pdfExemplo());
        arquivo.exigeCookie = false;
        m_fake.adicionaRegra(arquivo);
        QString titulo, grupo, caixa, botao;
        bool marcada = false, listaVisivel = false, listaEscondidaAoDesmarcar = false, botaoPronto = false;
        QStringList impressoras;
        QString escolhida;
        abre([&](TF_CartaCorrecaoEletronica* b) {
            quandoAberta<TF_CartaCorrecaoEletronicaImpressao>([&](TF_CartaCorrecaoEletronicaImpressao* f) {
                titulo = f->windowTitle();
                grupo = f->GroupBoxEdoc->title();
                caixa = f->CheckUtilizaImpressaoEdoc->text();
                botao = f->B_Print->text();
                marcada = f->CheckUtilizaImpressaoEdoc->isChecked();
                listaVisivel = !f->ComboBoxImpressoras->isHidden();
                for (int i = 0; i < f->ComboBoxImpressoras->count(); ++i)
                    impressoras << f->ComboBoxImpressoras->itemText(i);
                escolhida = f->ComboBoxImpressoras->currentText();
                // Unticking must hide the printer list and empty it before printing.
                if (escolha == -1) {
                    f->CheckUtilizaImpressaoEdoc->click();
                    listaEscondidaAoDesmarcar =
                        f->ComboBoxImpressoras->isHidden() && f->ComboBoxImpressoras->count() == 0;
                } else if (escolha >= 0) {
                    f->ComboBoxImpressoras->setCurrentIndex(escolha);
                }
                // The clerk can reach the command: shown, enabled, first on the bar.
                botaoPronto = f->B_Print->isVisible() && f->B_Print->isEnabled() &&
                              f->ToolBar1->widgetForAction(f->ToolBar1->actions().constFirst()) == f->B_Print;
                // Printing from inside the step; the form is closed by quandoAberta if it stays
                // open.
                f->B_Print->click();
            });
            // The browser's Print button opens the print form modally, whose step was armed just
            // above.
            b->B_Print->click();
        });
        QCOMPARE(titulo, QStringLiteral("Carta de Correção Eletrônica - Impressão"));
        QCOMPARE(grupo, QStringLiteral("Gerenciador e-Doc"));
        QCOMPARE(caixa, QStringLiteral("Utilizar Gerenciador eDoc"));
        QCOMPARE(botao, QStringLiteral("&Imprime"));
        QVERIFY(botaoPronto);
        QCOMPARE(marcada, preferencias);
        QCOMPARE(listaVisivel, preferencias);
        if (preferencias) {
            // Blank entries and spaces around names from the seeded list 'A; B;;HP LaserJet;' are
            // not offered.
            QCOMPARE(impressoras, (QStringList{"A", "B", "HP LaserJet"}));
            QCOMPARE(escolhida, QStringLiteral("HP LaserJet"));
        } else {
            QCOMPARE(impressoras, QStringList());
        }
        if (escolha == -1) QVERIFY(listaEscondidaAoDesmarcar);
        QVERIFY(!m_fake.requisicoes().isEmpty());
        // The first request is always the print request; consulta is what follows the note's key
        // in its query.
        QCOMPARE(m_fake.requisicoes()[0].caminho, kImprime);
        QCOMPARE(m_fake.requisicoes()[0].consulta, "DOCUMENTO=CCE&ChaveNota=" + kChaveDialogos + consulta);
        // Only station printing hands a file to the shell, and that file must be the downloaded
        // non-empty PDF named by the key.
        QCOMPARE(m_shell->impressos.size(), pdf ? 1 : 0);
        if (pdf) {
            QVERIFY(m_shell->impressos[0].endsWith(QString::fromLatin1(kChaveDialogos) + ".pdf"));
            QVERIFY(QFileInfo(m_shell->impressos[0]).size() > 0);
        }
        QCOMPARE(m_mensagens->texts(),
                 impresso ? QStringList{"Documento impresso na impressora padrão!"} : QStringList());
        if (!impresso) {
            QCOMPARE(m_erros.size(), 1);
            QVERIFY2(m_erros[0].contains("Impressora B indisponível"), qPrintable(m_erros[0]));
            // Cleared so cleanup() does not fail on the one error this row expects.
            m_erros.clear();
        }
    }
};

// Creates the QApplication the modal windows need and runs each private slot with init and cleanup
// around it.
QTEST_MAIN(TstEdocDialogs)
#include "tst_edoc_dialogs.moc"
