// The correction-letter screens as the clerk uses them, against the fake manager over loopback
// HTTP and the stand-in database: the browser opened through the invoice browser's hook, a letter
// typed and sent (authorised, rejected, failed), the XML e-mailed again, preview and print.
#include "CartasCorrecao.h"
#include "FakeManagerEdoc.h"
#include "TF_CartaCorrecaoEletronica.h"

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
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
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

const QByteArray kChave = "35181112345678000195550010000012341000012347";
const QByteArray kCookie = "ManagerAPIWeb=cnpj=12345678000195&grupo=GRUPO1&usuario=fiscal&senha=S3gr3d0!;";
const QByteArray kConsulta = "/ManagerAPIWeb/nfe/consulta";
const QByteArray kEnvia = "/ManagerAPIWeb/nfe/envia";
const QByteArray kEmail = "/ManagerAPIWeb/nfe/email";
const QByteArray kImprime = "/ManagerAPIWeb/nfe/imprime";
const QByteArray kConsultaAutorizada =
    "135180000000000|" + kChave + "|Autorizado o uso da NF-e|AUTORIZADA|1|x||";
const qint64 kIdNota = 123456789012LL;
const QString kSucesso = QStringLiteral("Carta de Correção enviada com sucesso! ");
const QString kErroTransmissao =
    QStringLiteral("Ocorreu um erro durante a transmissão da CCe.\rVerifique a mensagem destacada em "
                   "vermelho no campo \"Progresso da Operação\" !");

RegraFake regra(const QByteArray& metodo, const QByteArray& caminho, const QByteArray& corpo,
                RespostaFake::Modo modo = RespostaFake::Modo::Responde) {
    RegraFake r;
    r.metodo = metodo;
    r.caminho = caminho;
    r.resposta.corpo = corpo;
    r.resposta.modo = modo;
    return r;
}

class ShellGravado : public ShellService {
public:
    QStringList abertos;
    QStringList impressos;
    bool open(const QString& path) override {
        abertos << path;
        return true;
    }
    bool print(const QString& path) override {
        impressos << path;
        return true;
    }
};

// Runs `passo` once a modal window of the class is up (inside its own event loop); a window the
// step leaves open is closed afterwards so the test never hangs.
template <class Janela> void quandoAberta(std::function<void(Janela*)> passo) {
    auto* relogio = new QTimer;
    relogio->setInterval(5);
    QObject::connect(relogio, &QTimer::timeout, [relogio, passo] {
        auto* janela = qobject_cast<Janela*>(QApplication::activeModalWidget());
        if (!janela || !janela->isVisible()) return;
        relogio->stop();
        relogio->deleteLater();
        passo(janela);
        if (janela->isVisible()) janela->close();
    });
    relogio->start();
}

} // namespace

class TstEdocDialogs : public QObject, BoundFixture {
    Q_OBJECT

    FakeManagerEdoc m_fake;
    std::shared_ptr<RecordingMessageService> m_mensagens = std::make_shared<RecordingMessageService>();
    std::shared_ptr<ShellGravado> m_shell = std::make_shared<ShellGravado>();
    QStringList m_erros;

    QString valor(const QString& sql) { return queryValue(m_conn, sql); }
    int cartas() { return valor("select count(*) from brexa_nfe.nota_fiscal_cce").toInt(); }
    void gravaCarta(int seq, const QString& email = {}) {
        execOn(m_conn,
               QStringLiteral("insert into brexa_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, "
                              "texto_correcao, sequencial_evento, data_registro_evento, xml, "
                              "numero_protocolo, usuario_ultimo_email) values (%1, %2, 'Carta %1', %1, "
                              "'2018-11-04 00:30:00', '', '13518000000000%1', %3)")
                   .arg(seq)
                   .arg(kIdNota)
                   .arg(email.isEmpty() ? QStringLiteral("null") : "'" + email + "'"));
    }
    QString logDe(TF_CartaCorrecaoEletronicaDetalhe* d) { return d->logProgresso->toPlainText(); }

    // Opens the letters of the note through the hook; `passo` runs on the browser.
    int abre(std::function<void(TF_CartaCorrecaoEletronica*)> passo, qint64 id = kIdNota) {
        quandoAberta<TF_CartaCorrecaoEletronica>(std::move(passo));
        return AbreCartasCorrecao(id);
    }
    // B_Novo on the browser, `passo` on the detail form.
    void novaCarta(TF_CartaCorrecaoEletronica* b,
                   std::function<void(TF_CartaCorrecaoEletronicaDetalhe*)> passo) {
        quandoAberta<TF_CartaCorrecaoEletronicaDetalhe>(std::move(passo));
        b->B_Novo->click();
    }

private slots:
    void initTestCase() {
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        tzset();
        setMessageService(m_mensagens);
        setShellService(m_shell);
        setExceptionHandler([this](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                m_erros << QString::fromUtf8(x.what());
            }
        });
        QVERIFY(m_fake.inicia() != 0);
        m_fake.defineCookie(kCookie);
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
               500, '', 1, null);
            insert into brexa_ven.entidade (id_entidade) values (500) on conflict do nothing;
            insert into brexa_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) values
              (1, 500, 'FA', 'compras@cliente.com.br'), (2, 500, 'CO', 'comercial@cliente.com.br'),
              (3, 500, 'FA', 'fiscal@cliente.com.br');
            insert into brexa.relogio_servidor (fixo) values ('2018-11-04 00:30:00');
        )")
                      .arg(m_fake.porta()));
        const QString usuario = valor("select session_user");
        m_tdb.exec(
            QStringLiteral("insert into brexa_rh.funcionario (username, id_entidade) values (' %1 ', 900);"
                           "insert into brexa.usuario_preferencias (id_usuario_preferencias, id_entidade, "
                           "utiliza_impressao_edoc, impressora) values (1, 900, 1, 'HP LaserJet')")
                .arg(usuario.toUpper()));
    }
    void cleanupTestCase() {
        release();
        setExceptionHandler({});
        setMessageService(nullptr);
        setShellService(nullptr);
    }
    void init() {
        m_fake.limpaRegras();
        m_fake.limpaRequisicoes();
        m_mensagens->clear();
        m_shell->abertos.clear();
        m_shell->impressos.clear();
        m_erros.clear();
        execOn(m_conn, "delete from brexa_nfe.nota_fiscal_cce");
    }
    void cleanup() { QCOMPARE(m_erros, QStringList()); }

    // Every statement of the screens prepares against the stand-in.
    void todasAsInstrucoesPreparam() {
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
        const int qtde = abre([&](TF_CartaCorrecaoEletronica* b) {
            cabecalho = b->windowTitle();
            rotuloData = b->lblDataEntradaSaida->text();
            rotuloCodigo = b->lblCodigoClienteFornecedor->text();
            valorTotal = b->findChild<QLabel*>("DBText_VALOR_TOTAL")->text();
            linhas = b->cxGrid1DBTableView1->model()->rowCount();
            reenvia = b->B_Pesquisa_Principal->isEnabled() || b->Filtro1->isEnabled();
            visualiza = b->B_Filtro->isEnabled() || b->Preview1->isEnabled();
            imprime = b->B_Print->isEnabled() || b->Imprime1->isEnabled();
            novo = b->B_Novo->isEnabled();
        });
        QCOMPARE(qtde, 0);
        QCOMPARE(cabecalho, QStringLiteral("Carta de Correção Eletrônica "));
        QCOMPARE(rotuloData, QStringLiteral("Data Saída"));
        QCOMPARE(rotuloCodigo, QStringLiteral("Código Cliente"));
        QCOMPARE(valorTotal, QStringLiteral("99.999.999.999,99"));
        QCOMPARE(linhas, 1);
        QVERIFY(!reenvia && !visualiza && !imprime);
        QVERIFY(novo);
    }

    void notaNaoAutorizadaNaoAbre() {
        QCOMPARE(AbreCartasCorrecao(123456789013LL), -1);
        QCOMPARE(m_mensagens->texts(),
                 QStringList{"Somente é possível gerar carta de correção eletrônica para NFe Autorizada!"});
    }

    void envio_data() {
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("registrada");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("linhaLog");
        using M = RespostaFake::Modo;
        QTest::newRow("rejected") << QByteArray("REJEITADA||573|Rejeição: Duplicidade de Evento")
                                  << int(M::Responde) << false << kErroTransmissao
                                  << "Rejeição: Duplicidade de Evento";
        QTest::newRow("dropped connection") << QByteArray() << int(M::DerrubaConexao) << false
                                            << kErroTransmissao << "Falha no envio, CCe não registrada.";
    }
    void envio() {
        QFETCH(QByteArray, resposta);
        QFETCH(int, modo);
        QFETCH(bool, registrada);
        QFETCH(QString, caixa);
        QFETCH(QString, linhaLog);
        gravaCarta(1, "FISCAL");
        m_fake.adicionaRegra(regra("GET", kConsulta, kConsultaAutorizada));
        m_fake.adicionaRegra(regra("POST", kEnvia, resposta, RespostaFake::Modo(modo)));
        m_fake.adicionaRegra(regra("POST", kEmail, "OK"));
        const QString texto = QStringLiteral("Onde se lê 10 caixas,\nleia-se 12 d'água");
        QString log, memoDepois, logDepois;
        bool abertaDepois = false, gravaHabilitado = false;
        int linhas = 0;
        QVariant protocoloAtual;
        const int qtde = abre([&](TF_CartaCorrecaoEletronica* b) {
            novaCarta(b, [&](TF_CartaCorrecaoEletronicaDetalhe* d) {
                d->cxMemoTextoCorrecao->setFocus();
                d->cxMemoTextoCorrecao->insertPlainText(QStringLiteral("Onde se lê 10 caixas,"));
                QTest::keyClick(d->cxMemoTextoCorrecao, Qt::Key_Return);
                d->cxMemoTextoCorrecao->insertPlainText(QStringLiteral("leia-se 12 d'água"));
                d->B_Grava->click();
                log = logDe(d);
                abertaDepois = d->isVisible();
                gravaHabilitado = d->B_Grava->isEnabled();
            });
            linhas = b->cxGrid1DBTableView1->model()->rowCount();
            protocoloAtual = b->MainTable->fieldByName("NUMERO_PROTOCOLO").value();
            // A new letter after this one starts from an empty form.
            novaCarta(b, [&](TF_CartaCorrecaoEletronicaDetalhe* d) {
                memoDepois = d->cxMemoTextoCorrecao->toPlainText();
                logDepois = logDe(d);
            });
        });
        QVERIFY2(log.contains(linhaLog), qPrintable(log + " | " + m_mensagens->texts().join(" | ")));
        QCOMPARE(m_mensagens->texts().contains(caixa), true);
        QCOMPARE(abertaDepois, !registrada);
        QVERIFY(gravaHabilitado);
        QCOMPARE(memoDepois, QString());
        QCOMPARE(logDepois, QString());
        QCOMPARE(cartas(), registrada ? 2 : 1);
        QCOMPARE(qtde, registrada ? 2 : 1);
        QCOMPARE(linhas, registrada ? 2 : 1);
        if (registrada) {
            QCOMPARE(protocoloAtual.toString(), QStringLiteral("135180000000001"));
            QCOMPARE(
                valor("select texto_correcao from brexa_nfe.nota_fiscal_cce where sequencial_evento = 2"),
                texto);
            QVERIFY(m_fake.requisicoes().last().corpo.contains("SeqEvento=2"));
            QVERIFY(
                !valor("select data_ultimo_email from brexa_nfe.nota_fiscal_cce where sequencial_evento = 2")
                     .isEmpty());
        } else {
            QVERIFY(!m_mensagens->texts().contains(kSucesso));
        }
    }

    void reenvioDeEmail() {
        gravaCarta(1);
        m_fake.adicionaRegra(regra("POST", kEmail, "OK"));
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
        m_fake.adicionaRegra(regra("POST", kEmail, "EXCEPTION|EspdManEmailException|SMTP indisponível"));
        m_mensagens->clear();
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
        m_fake.adicionaRegra(regra("GET", kImprime, "{base}/download/cce.pdf"));
        RegraFake pdf = regra("GET", "/download/cce.pdf", FakeManagerEdoc::pdfExemplo());
        pdf.exigeCookie = false;
        m_fake.adicionaRegra(pdf);
        abre([](TF_CartaCorrecaoEletronica* b) { b->B_Filtro->click(); });
        QCOMPARE(m_shell->abertos.size(), 1);
        QVERIFY(m_shell->abertos[0].endsWith(QString::fromLatin1(kChave) + ".pdf"));
        QCOMPARE(m_fake.requisicoes()[0].consulta,
                 "DOCUMENTO=CCE&ChaveNota=" + kChave + "&url=1&ModoImpressao=PDF");
    }
};

QTEST_MAIN(TstEdocDialogs)
#include "tst_edoc_dialogs.moc"
