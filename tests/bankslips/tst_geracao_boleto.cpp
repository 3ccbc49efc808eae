// Against the real server: a run of three titles of banks 341 and 104 stores slips whose PDF text
// holds the digitable line stored on the title and queues one e-mail each with its slip; "only
// if missing" queues the stored slip again without a new row; the draw never commits the
// caller's work; the range warning at the boundary; homologation recording and divergences kept
// per check; a stored slip's hostile name stays in the private folder; the merged print; a
// session lost between a slip and its title's line leaves neither, and half-written slips of
// older runs are made whole.
#include "bankslips/geracao/U_EdocImpressaoBoleto.h"
#include "bankslips/geracao/CobreBemX.h"
#include "bankslips/geracao/HomologacaoBoleto.h"
#include "bankslips/geracao/U_MensagemNossoNumero.h"

#include "U_BREXA.h"
#include "boundfixture.h"
#include "db/query.h"
#include "report/Output.h"
#include "report/Report.h"
#include "reports/TF_Preview.h"
#include "dialogs/RecordingMessages.h"
#include "system/PastaTemporariaPrivada.h"
#include "system/Shell.h"
#include "text/TextoBrexa.h"

#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

using namespace brexa;
using namespace brexa::bankslips;

namespace {

// Shell service that records each path asked to be opened or printed and reports success. The runs
// go on, and the tests can count and inspect the files that would have reached the screen or the
// printer.
struct ShellGravadoBoleto : ShellService {
    QStringList abertos, impressos;
    bool open(const QString& p) override {
        abertos << p;
        return true;
    }
    bool print(const QString& p) override {
        impressos << p;
        return true;
    }
};

struct LogGravado : LogManagerEdoc {
    QStringList linhas;
    void exibirLog(const QString& t, const QColor&) override { linhas << t; }
};

// Runs pdftotext with -layout and "-" as output, so the text comes back on standard output. It
// waits up to 30 s. If the tool is missing or fails, the result is empty and the callers' contains
// checks fail.
QString textoPdf(const QString& arquivo) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the "Pages:" line that pdfinfo prints. It returns -1 when that line is absent, so a
// missing tool or an unreadable file never equals an expected count.
int paginasPdf(const QString& arquivo) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {arquivo});
    p.waitForFinished(30000);
    const QString s = QString::fromUtf8(p.readAllStandardOutput());
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(s);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Data shared by every slot. Account 10 draws numbers from 12345000 to 12349999 with its counter
// at 12345000, so its first slip gets 12345001. Titles 9001 and 9002 use account 10, and 9003 goes
// to the other bank and account 20. 9001's value has four decimals. The customer has an FI and an
// FA e-mail address, and the e-mails go to the FI one.
const char* fixture = R"SQL(
insert into brexa.config_brexa (ativa_log_auditoria) select 0 where not exists (select 1 from brexa.config_brexa);
insert into brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, endereco, numero, bairro, cep)
  values (1, 'Frigorífico Teste Ltda', '12.345.678/0001-95', 'SP', 'Birigui', 'Rua A', '10', 'Centro', '16200-000')
  on conflict (codigo_empresa) do update set cgc = excluded.cgc;
insert into brexa_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, numero_boleto, local_pagamento) values
  (341, 'ITAU', 'C', 0, null), (104, 'CAIXA', 'C', 0, 'PREFERENCIALMENTE NAS CASAS LOTÉRICAS');
insert into brexa_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome) values
  (1, 341, '0057', '1', 'CENTRO'), (2, 104, '1234', '0', 'BIRIGUI');
insert into brexa_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, conta_default,
  numero_conta, digito, nome, numero_boleto, nosso_numero_ini, nosso_numero_fim, flag_mensagem, quantidade_resta_msg,
  codigo_cedente, digito_cedente, tipo_remessa, utiliza_cobrebemx) values
  (10, 1, 1, 1, '12345', '6', 'MATRIZ', 12345000, 12345000, 12349999, 1, 10, '12345', '6', 'SM', 0),
  (20, 2, 1, 1, '54321', '0', 'FILIAL', 0, 1, 999999999999999, 0, 0, '123456', '7', 'SM', 0);
insert into brexa_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, carteira, multa) values
  (1, 'COBRANÇA ITAU', 'CO', '109', 2), (2, 'COBRANÇA CAIXA', 'CO', 'RG', 2);
insert into brexa_fin.carteira_cobranca (codigo_banco, carteira, especie_boleto) values (341, '109', 'DM'), (104, 'RG', 'DM');
insert into brexa_ven.entidade (id_entidade, codigo_entidade, nome, tipo_pessoa, cnpj_cpf, endereco, bairro, cep, cidade, uf)
  values (500, 500, 'Açougue Cliente Ltda', 'J', '98.765.432/0001-10', 'Rua B, 20', 'Vila', '16201-000', 'Birigui', 'SP');
insert into brexa_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
  values (1, 500, 'FI', 'fin@cliente.example'), (2, 500, 'FA', 'fat@cliente.example');
insert into brexa.processo_notificacao values (1, 'Boletos', 'cobranca@empresa.example');
insert into brexa.auto_texto values (1, 1, 'Boleto da NF <TITULO_NUMERO_NOTA>', 'Segue <LISTA_ANEXO>.');
insert into brexa_fin.parametros (codigo_empresa, enviar_email_boleto, id_auto_texto) values (1, 1, 1)
  on conflict (codigo_empresa) do update set enviar_email_boleto = 1, id_auto_texto = 1;
insert into brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, situacao, valor_total,
  numero_pedido) values (7001, 1, 1234, '1', 'I', 3000, 55);
insert into brexa_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, id_entidade,
  codigo_banco, id_especie_cobranca, numero_titulo, data_emissao, data_vencimento, valor) values
  (9001, 1, 1, 500, 341, 1, '1234/1', '2024-03-05', '2024-04-05', 1000.1234),
  (9002, 1, 1, 500, 341, 1, '1234/2', '2024-03-05', '2024-05-05', 1000),
  (9003, 1, 1, 500, 104, 2, '1234/3', '2024-03-05', '2024-06-05', 999.99);
insert into brexa_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, numero_pedido)
  values (9001, 7001, 55), (9002, 7001, 55), (9003, 7001, 55);
)SQL";

} // namespace

// Qt Test runs the slots in the order declared, and they share one database. Later slots count on
// the slips, lines and draw counter left by the first generation run, and put back what they
// change. m_conn and m_db are the bound connection the forms use, and m_tdb runs setup and checks.
class TstGeracaoBoleto : public QObject, BoundFixture {
    Q_OBJECT

    std::shared_ptr<RecordingMessageService> m_msg;
    std::unique_ptr<ScopedMessageService> m_escopo;
    std::shared_ptr<ShellGravadoBoleto> m_shell;

    // Returns the first value of the query as an int, which is 0 when the value is not a number.
    int conta(const QString& sql) { return m_tdb.value(sql).toInt(); }

    // List 9 is the note selection that the generation runs read. Clearing it first keeps notes
    // from an earlier slot out, and 7001 brings in its three titles.
    void selecionaNota() {
        core::LimpaClausulaIn(9);
        core::InsereClausulaIn(9, 7001.0);
    }

private slots:
    // TZ and PGTZ are set before tzset so the process and the server session read dates in the
    // same zone. The dd/MM/yyyy due dates compared later depend on it. The message service and the
    // shell are installed before any form is built.
    void initTestCase() {
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        tzset();
        DefineChaveFixaCodificaTexto(QStringLiteral("chave-de-teste"));
        bindAfter(QString::fromUtf8(fixture));
        m_msg = std::make_shared<RecordingMessageService>();
        m_escopo = std::make_unique<ScopedMessageService>(m_msg);
        m_shell = std::make_shared<ShellGravadoBoleto>();
        setShellService(m_shell);
    }
    // Setup is undone in reverse order, with the fixture released last.
    void cleanupTestCase() {
        setShellService(nullptr);
        m_escopo.reset();
        release();
    }
    // Runs before each slot, so the recorded messages and paths hold only that slot's.
    void init() {
        m_msg->clear();
        m_shell->abertos.clear();
        m_shell->impressos.clear();
    }

    // Prepares every query of a fresh form. A statement the server rejects then fails here, named
    // by its object name, instead of somewhere inside a run.
    void instrucoesPreparadas() {
        TF_eDocImpressaoBoleto f;
        for (db::Query* q : f.findChildren<db::Query*>()) {
            try {
                q->prepare();
            } catch (const db::DatabaseError& e) {
                QFAIL(qPrintable(q->objectName() + QStringLiteral(": ") + e.message()));
            }
        }
    }

    // First run, with nothing stored yet: opEnviar with "only if missing" stores a slip per title,
    // writes its digitable line and queues its e-mail. If the run throws, the failure text also
    // carries the recorded messages.
    void geraTresTitulosDeDoisBancos() {
        selecionaNota();
        TF_eDocImpressaoBoleto f;
        f.setEnviaBoletoApenasSeNaoExistir(1);
        try {
            QVERIFY(f.GerenciarGeracaoBoleto(opEnviar, true, false));
        } catch (const std::exception& e) {
            QFAIL(qPrintable(QString::fromUtf8(e.what()) + " | " + m_msg->texts().join(" | ")));
        }
        QCOMPARE(conta("select count(*) from brexa_fin.titulo_receber_boleto"), 3);
        for (const char* t : {"9001", "9002", "9003"}) {
            const QString linha = m_tdb.value(QStringLiteral("select linha_digitavel_boleto from brexa_fin.titulo_receber where sequencial_titulo_receber = ") + t);
            // Only a minimum of 54 characters is required of the line. The real check is that the
            // stored PDF's text carries the same line.
            QVERIFY2(linha.size() >= 54, qPrintable(linha));
            // carregarBoleto takes the title number as a double and returns the path of the stored
            // slip's PDF.
            const QString caminho = f.carregarBoleto(QString::fromLatin1(t).toDouble());
            QVERIFY(textoPdf(caminho).contains(linha));
        }
        // The counter stood at 12345000, so the first title drawn on account 10 gets 12345001.
        QCOMPARE(m_tdb.value("select numero_titulo_banco from brexa_fin.titulo_receber where sequencial_titulo_receber = 9001"),
                 QStringLiteral("12345001"));
        // The slip keeps the title's four decimals rather than rounding to cents.
        QCOMPARE(m_tdb.value("select valor_boleto from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9001"),
                 QStringLiteral("1000.1234"));
        QCOMPARE(conta("select count(*) from brexa.notificacao where tabela = 'BREXA_FIN.TITULO_RECEBER'"), 3);
        // Each e-mail has a .pdf attachment whose stored content contains "PDF-", as a PDF header
        // does.
        QCOMPARE(conta("select count(*) from brexa.notificacao_anexo a join brexa.notificacao n using (id_notificacao)"
                       " where a.nome_arquivo like '%.pdf' and a.anexo like '%PDF-%'"), 3);
        QCOMPARE(m_tdb.value("select destinatario from brexa.notificacao limit 1"), QStringLiteral("fin@cliente.example"));
        // One merged file of three slips, printed (the clerk has no viewing mode).
        QCOMPARE(m_shell->impressos.size(), 1);
        // The three slips are merged into one file in the private temporary folder, one page per
        // slip.
        QVERIFY(m_shell->impressos.first().startsWith(PastaTemporariaPrivada()));
        QVERIFY(m_shell->impressos.first().endsWith(".pdf"));
        QCOMPARE(paginasPdf(m_shell->impressos.first()), 3);
    }

    // Runs after the first slot, so every title already has a slip. opReenviar with "only if
    // missing" queues the stored slips again: three new e-mails, no new slip row, nothing printed
    // and no message.
    void apenasSeNaoExistirReenviaSemNovaLinha() {
        selecionaNota();
        const int antes = conta("select count(*) from brexa.notificacao");
        TF_eDocImpressaoBoleto f;
        f.setEnviaBoletoApenasSeNaoExistir(1);
        QVERIFY(f.GerenciarGeracaoBoleto(opReenviar, true, false));
        QCOMPARE(conta("select count(*) from brexa_fin.titulo_receber_boleto"), 3);
        QCOMPARE(conta("select count(*) from brexa.notificacao"), antes + 3);
        QVERIFY(m_shell->impressos.isEmpty());
        QCOMPARE(m_msg->texts(), QStringList());
    }

    // The caller's open transaction holds an uncommitted change to 9002. A second connection must
    // still see "1234/2" after the run, which shows the run did not commit it. The rollback then
    // discards the change, and the slip count is still 3.
    void sorteioNaoConfirmaTransacaoDoChamador() {
        m_db->startTransaction();
        db::Query marca;
        marca.setSQL("update brexa_fin.titulo_receber set numero_titulo = 'ALTERADO' where sequencial_titulo_receber = 9002");
        marca.execSQL();
        selecionaNota();
        TF_eDocImpressaoBoleto f;
        f.Faturamento = 1;
        QVERIFY(f.GerarBoleto("A", "I", 0, QDate::currentDate(), QString(), true, false, false));
        // A fresh libpq connection outside the caller's transaction. PQfinish closes it.
        PGconn* outra = m_tdb.connect();
        QCOMPARE(test::queryValue(outra, "select numero_titulo from brexa_fin.titulo_receber where sequencial_titulo_receber = 9002"),
                 QStringLiteral("1234/2"));
        QCOMPARE(test::queryValue(outra, "select count(*) from brexa_fin.titulo_receber_boleto"), QStringLiteral("3"));
        PQfinish(outra);
        m_db->rollback();
        QCOMPARE(conta("select count(*) from brexa_fin.titulo_receber_boleto"), 3);
    }

    // With the counter at 12349999, the next number, 12350000, is past the range end, so the
    // warning opens. The watcher is started first because the warning is modal and the call waits
    // on it.
    void avisoDaFaixaNoLimite() {
        m_tdb.exec("update brexa_fin.conta_corrente set numero_boleto = 12349999 where sequencial_conta_corrente = 10");
        QString texto;
        quandoAbrirFaixa(texto);
        QVERIFY(VerificaFaixaNossoNumero(341, 10));
        QVERIFY2(texto.startsWith(QString::fromUtf8("A faixa de nosso-número da conta corrente 12345-6(MATRIZ) acabou!")),
                 qPrintable(texto));
        QVERIFY(texto.contains(" Atual  -> 12350000"));
        // The counter is set back to 12345002 so later slots draw from there.
        m_tdb.exec("update brexa_fin.conta_corrente set numero_boleto = 12345002 where sequencial_conta_corrente = 10");
    }

    // The stored name has parent-folder parts. The slip is still written in the private folder,
    // keeping only the last part of the name with ".pdf" added.
    void nomeHostilFicaNaPastaPrivada() {
        m_tdb.exec("update brexa_fin.titulo_receber_boleto set nome_arquivo = '../../x.sh' where sequencial_titulo_receber = 9001");
        TF_eDocImpressaoBoleto f;
        const QString caminho = f.carregarBoleto(9001);
        QCOMPARE(QFileInfo(caminho).absolutePath(), QFileInfo(PastaTemporariaPrivada()).absoluteFilePath());
        QCOMPARE(QFileInfo(caminho).fileName(), QStringLiteral("x.sh.pdf"));
        // Row 99 for 9002 is dated 2100, newer than the real slip, and holds text that is not a
        // PDF. Loading gives an empty path, printing fails, nothing is opened, and the two calls
        // leave two recorded messages. The row is removed afterwards.
        m_tdb.exec("insert into brexa_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo,"
                   " boleto_impresso, data_criacao) values (99, 9002, 'falso.pdf', '#!/bin/sh', '2100-01-01')");
        QVERIFY(f.carregarBoleto(9002).isEmpty());
        QVERIFY(!f.ImprimeBoletoGerado(9002, true));
        QVERIFY(m_shell->abertos.isEmpty());
        QCOMPARE(m_msg->records().size(), 2);
        m_tdb.exec("delete from brexa_fin.titulo_receber_boleto where id_titulo_receber_boleto = 99");
    }

    // Homologation of species 2 on account 20 covers only title 9003. The first run warns, records
    // one history row for 9003 and stores a key for the settings.
    void homologacao() {
        m_tdb.exec("insert into brexa_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente)"
                   " values (1, 2, 20)");
        m_tdb.exec("update brexa_fin.banco set observacao_boleto = 'Não receber após 30 dias.' where codigo_banco = 104");
        selecionaNota();
        {
            TF_eDocImpressaoBoleto f;
            f.Faturamento = 1;
            QVERIFY(f.GerarBoleto("A", "I", 0, QDate::currentDate(), QString(), true, false, false));
        }
        QVERIFY(m_msg->texts().contains(QString::fromUtf8("ATENÇÃO! Conta Corrente em Homologação!")));
        QCOMPARE(conta("select count(*) from brexa_fin.historico_homologacao where sequencial_titulo_receber = 9003"), 1);
        QVERIFY(!m_tdb.value("select chave_boleto from brexa_fin.homologacao_boleto").isEmpty());

        // Homologated, then the observation changes: the check of 9003 stops with its own rows.
        m_tdb.exec("update brexa_fin.homologacao_boleto set homologado = '1'");
        m_tdb.exec("update brexa_fin.banco set observacao_boleto = 'Receber até 60 dias.' where codigo_banco = 104");
        // This row is for 9001 under account 10, which is not the homologated account.
        m_tdb.exec("insert into brexa_fin.divergencia_homologacao_boleto (sequencial_conta_corrente, sequencial_titulo_receber,"
                   " campo_alterado) values (10, 9001, 'de outra estação')");
        // A row of this title's earlier check goes with the new check.
        m_tdb.exec("insert into brexa_fin.divergencia_homologacao_boleto (sequencial_conta_corrente, sequencial_titulo_receber,"
                   " campo_alterado) values (20, 9003, 'de um exame anterior')");
        m_msg->clear();
        const int slips = conta("select count(*) from brexa_fin.titulo_receber_boleto");
        // List 10 holds the titles of this run, here 9003 alone.
        core::LimpaClausulaIn(10);
        core::InsereClausulaIn(10, 9003.0);
        TF_eDocImpressaoBoleto f;
        f.Faturamento = 1;
        bool mostrou = false;
        // singleShot(0) fires only once an event loop turns, which happens inside GerarBoleto.
        // From there a 5 ms poll closes the divergence viewer once it is visible, since the run
        // waits on it otherwise.
        QTimer::singleShot(0, [&] {
            // The viewer of the divergence report: close it once it is up.
            auto* relogio = new QTimer;
            relogio->setInterval(5);
            QObject::connect(relogio, &QTimer::timeout, [relogio, &mostrou] {
                framework::TF_Preview* w = framework::F_Preview;
                if (w && w->isVisible()) {
                    mostrou = true;
                    relogio->stop();
                    relogio->deleteLater();
                    w->close();
                }
            });
            relogio->start();
        });
        // The run refuses because the changed observation no longer matches the homologated
        // settings. No slip is added, and the divergence report has been shown.
        QVERIFY(!f.GerarBoleto("M", "I", 0, QDate::currentDate(), QString(), true, false, false));
        QVERIFY(mostrou);
        QVERIFY(m_msg->texts().contains(QString::fromUtf8(
            "Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!")));
        QCOMPARE(conta("select count(*) from brexa_fin.titulo_receber_boleto"), slips);
        // 9003's divergences are replaced by a single row naming the changed field, with the old
        // and the new text. The earlier 9003 row is gone.
        QCOMPARE(m_tdb.value("select campo_alterado || '|' || valor_antigo || '|' || valor_novo"
                             " from brexa_fin.divergencia_homologacao_boleto where sequencial_titulo_receber = 9003"),
                 QString::fromUtf8("Observação|Não receber após 30 dias.|Receber até 60 dias."));
        QCOMPARE(conta("select count(*) from brexa_fin.divergencia_homologacao_boleto where sequencial_titulo_receber = 9003"), 1);
        // Another station's row is neither removed nor counted.
        QCOMPARE(conta("select count(*) from brexa_fin.divergencia_homologacao_boleto where sequencial_titulo_receber = 9001"), 1);
        QVERIFY(!ExistemDivergenciasHomologacao(9001, 20));
        // List 10 and the homologation rows are cleared so later runs go through normal
        // generation.
        core::LimpaClausulaIn(10);
        m_tdb.exec("delete from brexa_fin.homologacao_boleto");
    }

    // With Imprimir set to 0, the button's slips come up in the preview viewer instead of being
    // stored. The poll is started before the click, since the click does not return while a
    // preview is open. It closes and counts each preview: one per title, three in all.
    void impressaoDiretaNaoArmazena() {
        selecionaNota();
        const int slips = conta("select count(*) from brexa_fin.titulo_receber_boleto");
        TF_eDocImpressaoBoleto f;
        f.Imprimir = 0;
        int vistos = 0;
        auto* relogio = new QTimer;
        relogio->setInterval(5);
        QObject::connect(relogio, &QTimer::timeout, [&vistos] {
            framework::TF_Preview* w = framework::F_Preview;
            if (w && w->isVisible()) {
                ++vistos;
                w->close();
            }
        });
        relogio->start();
        f.B_ImpressaoLaserClick();
        relogio->deleteLater();
        QCOMPARE(vistos, 3);
        QCOMPARE(conta("select count(*) from brexa_fin.titulo_receber_boleto"), slips);
    }

    // List 8 holds the notes whose duplicates are read, and 7001 gives one row per title. 9001's
    // 1000.1234 is written out with twelve cents and printed as 1.000,12. The PDF text must hold
    // both copies' headings.
    void duplicatas() {
        core::LimpaClausulaIn(8);
        core::InsereClausulaIn(8, 7001.0);
        TF_eDocImpressaoBoleto f;
        f.Q_Duplicata->open();
        QCOMPARE(f.Q_Duplicata->recordCount(), 3);
        QCOMPARE(f.Q_Duplicata->fieldByName("valor_extenso").asString(), QStringLiteral("**mil reais e doze centavos**"));
        report::Report r(TF_eDocImpressaoBoleto::DefinicaoDuplicata());
        r.setDataSet(f.Q_Duplicata);
        // QTemporaryDir removes the folder and the PDF when the slot ends.
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath("duplicatas.pdf");
        report::exportPdf(r, pdf);
        QCOMPARE(paginasPdf(pdf), 3);
        const QString texto = textoPdf(pdf);
        QVERIFY(texto.contains(QString::fromUtf8("1ª Via")));
        QVERIFY(texto.contains(QString::fromUtf8("2ª Via")));
        QVERIFY(texto.contains("1.000,12"));
        core::LimpaClausulaIn(8);
    }

    // An empty list is not a failure: it returns true with one message. A path that does not exist
    // returns false.
    void listaVaziaAvisa() {
        TF_eDocImpressaoBoleto f;
        QVERIFY(f.ImprimeBoletosGerados({}));
        QCOMPARE(m_msg->texts(), QStringList{"Nenhum Boleto a Ser Impresso!"});
        QVERIFY(!f.ImprimeBoletosGerados({QStringLiteral("/nao/existe.pdf")}));
    }

    // An account whose slips the outside component prints: its titles go to the component one by
    // one and the run goes on; the other bank's title is still stored.
    void componenteImprimeESegue() {
        // BREXA_COMPONENTE_REGISTRO names the file where the library given by
        // BREXA_COMPONENTE_FAKE records its calls. Account 10 is switched to the component, and
        // the three titles' stored slips are deleted so each is generated again.
        QTemporaryDir dir;
        const QString registro = dir.filePath("componente.jsonl");
        qputenv("BREXA_COMPONENTE_REGISTRO", registro.toLocal8Bit());
        ConfiguracaoCobreBemXAtual().Biblioteca = QStringLiteral(BREXA_COMPONENTE_FAKE);
        m_tdb.exec("update brexa_fin.conta_corrente set utiliza_cobrebemx = 1 where sequencial_conta_corrente = 10");
        m_tdb.exec("update brexa_fin.parametros set caminho_imagens_cobrebemx = 'C:/Img' where codigo_empresa = 1");
        m_tdb.exec("delete from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber in (9001, 9002, 9003)");
        selecionaNota();
        bool ok = false;
        {
            TF_eDocImpressaoBoleto f;
            try {
                ok = f.GerenciarGeracaoBoleto(opEnviar, true, false);
            } catch (const std::exception& e) {
                QFAIL(qPrintable(QString::fromUtf8(e.what()) + " | " + m_msg->texts().join(" | ")));
            }
        }
        // The account is switched back before any check, so a failed check does not leave later
        // slots using the component.
        m_tdb.exec("update brexa_fin.conta_corrente set utiliza_cobrebemx = 0 where sequencial_conta_corrente = 10");
        QVERIFY2(ok, qPrintable(m_msg->texts().join(" | ")));
        QFile f(registro);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray gravado = f.readAll();
        // There is one print call per title of account 10, and neither slip is stored. 9003, on
        // account 20, is still stored.
        QCOMPARE(gravado.count("ImprimeBoletosSemPreview"), 2);
        QCOMPARE(conta("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber in (9001, 9002)"), 0);
        QCOMPARE(conta("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9003"), 1);
    }

    // The session ends while the second title's digitable line is written, after its slip row:
    // the run fails with the lost connection, the first title stays whole and the second has
    // neither slip nor line; on the host's next session the same run completes every title.
    void sessaoPerdidaAoGravarLinha() {
        // Starts from titles with no slip and no line, so the run must create both for each.
        m_tdb.exec("delete from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber in (9001, 9002, 9003)");
        m_tdb.exec("update brexa_fin.titulo_receber set linha_digitavel_boleto = null"
                   " where sequencial_titulo_receber in (9001, 9002, 9003)");
        // The trigger ends the session that writes 9002's line: pg_terminate_backend on its own
        // pid cuts the app's connection mid-run, after 9002's slip row was written.
        m_tdb.exec("create function brexa_fin.encerra_sessao_teste() returns trigger language plpgsql as $f$"
                   " begin perform pg_terminate_backend(pg_backend_pid()); return new; end $f$;"
                   "create trigger encerra_sessao_teste after update of linha_digitavel_boleto on brexa_fin.titulo_receber"
                   " for each row when (new.sequencial_titulo_receber = 9002) execute function brexa_fin.encerra_sessao_teste();");
        selecionaNota();
        bool perdida = false;
        {
            TF_eDocImpressaoBoleto f;
            f.Faturamento = 1;
            try {
                f.GerarBoleto("A", "I", 0, QDate::currentDate(), QString(), false, false, false);
            } catch (const db::DatabaseError& e) {
                perdida = e.isConnectionLost();
            }
        }
        // The trigger is dropped at once, so the rerun below and later slots are not cut off.
        m_tdb.exec("drop trigger encerra_sessao_teste on brexa_fin.titulo_receber;"
                   "drop function brexa_fin.encerra_sessao_teste();");
        QVERIFY2(perdida, "the run reports the lost session");
        // Gives "slips:lines" for 9001: one slip row and its line.
        QCOMPARE(m_tdb.value("select count(*) || ':' || count(t.linha_digitavel_boleto) from brexa_fin.titulo_receber t"
                             " join brexa_fin.titulo_receber_boleto b using (sequencial_titulo_receber)"
                             " where t.sequencial_titulo_receber = 9001"),
                 QStringLiteral("1:1"));
        for (const char* t : {"9002", "9003"}) {
            QCOMPARE(conta(QStringLiteral("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = ") + t), 0);
            QCOMPARE(m_tdb.value(QStringLiteral("select coalesce(linha_digitavel_boleto, 'nula') from brexa_fin.titulo_receber"
                                                " where sequencial_titulo_receber = ") + t),
                     QStringLiteral("nula"));
        }

        // The host's next session.
        PQfinish(m_conn);
        // A new connection is opened and bound to m_db before the next form is built, since the
        // old one is closed.
        m_conn = m_tdb.connect();
        m_db->bind(m_conn);
        selecionaNota();
        TF_eDocImpressaoBoleto f;
        f.Faturamento = 1;
        QVERIFY2(f.GerarBoleto("A", "I", 0, QDate::currentDate(), QString(), false, false, false),
                 qPrintable(m_msg->texts().join(" | ")));
        for (const char* t : {"9001", "9002", "9003"}) {
            QCOMPARE(conta(QStringLiteral("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = ") + t), 1);
            const QString linha = m_tdb.value(QStringLiteral("select linha_digitavel_boleto from brexa_fin.titulo_receber"
                                                             " where sequencial_titulo_receber = ") + t);
            QVERIFY2(linha.size() >= 54, qPrintable(linha));
            QVERIFY(textoPdf(f.carregarBoleto(QString::fromLatin1(t).toDouble())).contains(linha));
        }
    }

    // A title stored half-written by an older run (its slip without the title's digitable line)
    // is made whole by the next run: the slip again under the number it was drawn with, stored
    // with the same line, and e-mailed like any new slip. A slip of the registration service,
    // which leaves the line to the service, is reused as it is.
    void meioGravadoCompletaLinha_data() {
        // emails per row: "I" e-mails only the repaired 9001, "N" e-mails all three titles, and a
        // slip registered with the service sends nothing.
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<bool>("registrado");
        QTest::addColumn<int>("emails");
        QTest::newRow("reuso grava a linha que faltava") << QStringLiteral("I") << false << 1;
        QTest::newRow("reenvio grava a linha que faltava") << QStringLiteral("N") << false << 3;
        QTest::newRow("boleto do servico de registro fica como esta") << QStringLiteral("I") << true << 0;
    }
    // Reads 9001's line, bank number and account 10's counter, then removes the line. With
    // registrado, id_integracao_plugboleto is set to mark the title as registered with the
    // service.
    void meioGravadoCompletaLinha() {
        QFETCH(QString, operacao);
        QFETCH(bool, registrado);
        QFETCH(int, emails);
        const QString linha = m_tdb.value("select linha_digitavel_boleto from brexa_fin.titulo_receber where sequencial_titulo_receber = 9001");
        const QString numero = m_tdb.value("select numero_titulo_banco from brexa_fin.titulo_receber where sequencial_titulo_receber = 9001");
        const QString sorteio = m_tdb.value("select numero_boleto from brexa_fin.conta_corrente where sequencial_conta_corrente = 10");
        QVERIFY(linha.size() >= 54);
        const int slips = conta("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9001");
        const int enviados = conta("select count(*) from brexa.notificacao");
        m_tdb.exec(QStringLiteral("update brexa_fin.titulo_receber set linha_digitavel_boleto = null, id_integracao_plugboleto = %1"
                                  " where sequencial_titulo_receber = 9001")
                       .arg(registrado ? QStringLiteral("'PB-1'") : QStringLiteral("null")));
        selecionaNota();
        bool ok = false;
        {
            TF_eDocImpressaoBoleto f;
            f.Faturamento = 1;
            ok = f.GerarBoleto("A", operacao, 0, QDate::currentDate(), QString(), false, true, false);
        }
        const QString linhaDepois = m_tdb.value("select coalesce(linha_digitavel_boleto, 'nula') from brexa_fin.titulo_receber"
                                                " where sequencial_titulo_receber = 9001");
        // The line is restored before any check, so a failing row does not leave 9001 without it
        // for the rows after.
        m_tdb.exec(QStringLiteral("update brexa_fin.titulo_receber set linha_digitavel_boleto = '%1', id_integracao_plugboleto = null"
                                  " where sequencial_titulo_receber = 9001").arg(linha));
        QVERIFY2(ok, qPrintable(m_msg->texts().join(" | ")));
        // The same line, the same bank number and the unchanged counter show the slip was rebuilt
        // under the number it already had, with no new draw.
        QCOMPARE(linhaDepois, registrado ? QStringLiteral("nula") : linha);
        QCOMPARE(m_tdb.value("select numero_titulo_banco from brexa_fin.titulo_receber where sequencial_titulo_receber = 9001"), numero);
        QCOMPARE(m_tdb.value("select numero_boleto from brexa_fin.conta_corrente where sequencial_conta_corrente = 10"), sorteio);
        // A registered title keeps its slip count. Otherwise one new slip row is stored.
        QCOMPARE(conta("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9001"),
                 registrado ? slips : slips + 1);
        QCOMPARE(conta("select count(*) from brexa.notificacao"), enviados + emails);
        if (!registrado) {
            TF_eDocImpressaoBoleto f;
            QVERIFY(textoPdf(f.carregarBoleto(9001)).contains(linha));
        }
    }

    // The e-mail data of a run's titles are read together when it begins: each title's e-mail
    // still carries its own customer, address and due date.
    void cadaTituloComSeusDadosDeEmail() {
        // Title 9003 moves to a second customer with its own FI address, and the template now
        // prints the customer name, the due date and the attachment list. "on conflict do nothing"
        // lets the inserts run on a database that already has them.
        m_tdb.exec("insert into brexa_ven.entidade (id_entidade, codigo_entidade, nome, tipo_pessoa, cnpj_cpf)"
                   "  values (501, 501, 'Mercado Outro Ltda', 'J', '11.222.333/0001-44') on conflict do nothing;"
                   "insert into brexa_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)"
                   "  values (3, 501, 'FI', 'fin@outro.example') on conflict do nothing;"
                   "update brexa_fin.titulo_receber set id_entidade = 501 where sequencial_titulo_receber = 9003;"
                   "update brexa.auto_texto set mensagem = '<CLIENTE_RAZAO_SOCIAL> <TITULO_DATA_VENCIMENTO> <LISTA_ANEXO>'"
                   " where id_auto_texto = 1;");
        // Only notifications with ids above this one belong to this run.
        const QString antes = m_tdb.value("select coalesce(max(id_notificacao), 0) from brexa.notificacao");
        selecionaNota();
        bool ok = false;
        {
            TF_eDocImpressaoBoleto f;
            f.Faturamento = 1;
            ok = f.GerarBoleto("A", "N", 0, QDate::currentDate(), QString(), false, true, false);
        }
        // Builds one "key>recipient>message" string per e-mail, ordered by key and joined with " |
        // ".
        const QString enviados = m_tdb.value(
            "select string_agg(n.chave || '>' || n.destinatario || '>' || n.mensagem, ' | ' order by n.chave)"
            "  from brexa.notificacao n where n.id_notificacao > " + antes);
        const QString anexos = m_tdb.value(
            "select count(*) from brexa.notificacao_anexo a join brexa.notificacao n using (id_notificacao)"
            " where n.id_notificacao > " + antes + " and a.anexo like '%PDF-%'");
        // The customer and the template are restored before the checks.
        m_tdb.exec("update brexa_fin.titulo_receber set id_entidade = 500 where sequencial_titulo_receber = 9003;"
                   "update brexa.auto_texto set mensagem = 'Segue <LISTA_ANEXO>.' where id_auto_texto = 1;");
        QVERIFY2(ok, qPrintable(m_msg->texts().join(" | ")));
        // The fixture's due dates 2024-04-05, 2024-05-05 and 2024-06-05 appear as dd/MM/yyyy, each
        // with its own customer and address. The attachment name is any run of characters without
        // blanks or bars, ending in .pdf.
        const QRegularExpression forma(QStringLiteral(
            "^9001>fin@cliente\\.example>Açougue Cliente Ltda 05/04/2024 [^ |]+\\.pdf"
            " \\| 9002>fin@cliente\\.example>Açougue Cliente Ltda 05/05/2024 [^ |]+\\.pdf"
            " \\| 9003>fin@outro\\.example>Mercado Outro Ltda 05/06/2024 [^ |]+\\.pdf$"));
        QVERIFY2(forma.match(enviados).hasMatch(), qPrintable(enviados));
        QCOMPARE(anexos, QStringLiteral("3"));
    }

    // A slip, its title's line and its e-mail are one unit: a session lost while they are
    // written leaves none of them for that title and is told; an e-mail the server refuses is
    // told, and the slip and its line stay, as does the rest of the run.
    void boletoEEmailNumaUnidade_data() {
        QTest::addColumn<bool>("sessaoPerdida");
        QTest::newRow("sessao perdida ao enfileirar o e-mail") << true;
        QTest::newRow("e-mail recusado pelo servidor") << false;
    }
    void boletoEEmailNumaUnidade() {
        QFETCH(bool, sessaoPerdida);
        // The trigger acts only on e-mails keyed '9002'. It either ends the app's session or
        // raises an error that the server returns to the run.
        m_tdb.exec(QStringLiteral(
                       "create function brexa.recusa_notificacao_teste() returns trigger language plpgsql as $f$"
                       " begin %1; return new; end $f$;"
                       "create trigger recusa_notificacao_teste before insert on brexa.notificacao"
                       " for each row when (new.chave = '9002') execute function brexa.recusa_notificacao_teste();")
                       .arg(sessaoPerdida ? QStringLiteral("perform pg_terminate_backend(pg_backend_pid())")
                                          : QStringLiteral("raise exception 'notificação recusada'")));
        // Returns "slips:e-mails:line" for one title, read fresh on each call.
        const auto estado = [this](const char* titulo) {
            return m_tdb.value(QStringLiteral(
                "select (select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = %1)"
                " || ':' || (select count(*) from brexa.notificacao where chave = '%1')"
                " || ':' || (select linha_digitavel_boleto from brexa_fin.titulo_receber where sequencial_titulo_receber = %1)")
                                   .arg(QString::fromLatin1(titulo)));
        };
        // Taken before the run; the checks compare each title's counts and line against these.
        const QString antes1 = estado("9001"), antes2 = estado("9002"), antes3 = estado("9003");
        selecionaNota();
        bool ok = true, perdida = false;
        {
            TF_eDocImpressaoBoleto f;
            f.Faturamento = 1;
            try {
                ok = f.GerarBoleto("A", "I", 0, QDate::currentDate(), QString(), true, true, false);
            } catch (const db::DatabaseError& e) {
                perdida = e.isConnectionLost();
            }
        }
        // After a lost session the app gets a new connection before any check reads through it.
        m_tdb.exec("drop trigger recusa_notificacao_teste on brexa.notificacao;"
                   "drop function brexa.recusa_notificacao_teste();");
        if (sessaoPerdida) {
            PQfinish(m_conn);
            m_conn = m_tdb.connect();
            m_db->bind(m_conn);
        }
        // partes splits on ':'. value(i) gives an empty string for a missing part, which toInt
        // reads as 0.
        const auto partes = [](const QString& e) { return e.split(QLatin1Char(':')); };
        // The first title: a new slip, its e-mail and a new line.
        QCOMPARE(partes(estado("9001")).value(0).toInt(), partes(antes1).value(0).toInt() + 1);
        QCOMPARE(partes(estado("9001")).value(1).toInt(), partes(antes1).value(1).toInt() + 1);
        QVERIFY(partes(estado("9001")).value(2) != partes(antes1).value(2));
        if (sessaoPerdida) {
            QVERIFY2(perdida, "the run reports the lost session");
            // Session lost: 9002's slip, line and e-mail are one unit, so none of them remains,
            // and 9003 is not written.
            QCOMPARE(estado("9002"), antes2);
            QCOMPARE(estado("9003"), antes3);
        } else {
            // Refused e-mail: the run returns false with the server's error in the message, but it
            // carries on with the other titles.
            QVERIFY(!perdida);
            QVERIFY(!ok);
            QVERIFY2(m_msg->texts().join(" | ").contains(QString::fromUtf8("Erro ao gerar Notificação. Erro: notificação recusada")),
                     qPrintable(m_msg->texts().join(" | ")));
            QCOMPARE(partes(estado("9002")).value(0).toInt(), partes(antes2).value(0).toInt() + 1);
            // 9002 keeps its new slip and line but gains no e-mail.
            QCOMPARE(partes(estado("9002")).value(1), partes(antes2).value(1));
            QVERIFY(partes(estado("9002")).value(2) != partes(antes2).value(2));
            QCOMPARE(partes(estado("9003")).value(0).toInt(), partes(antes3).value(0).toInt() + 1);
            QCOMPARE(partes(estado("9003")).value(1).toInt(), partes(antes3).value(1).toInt() + 1);
        }
    }

private:
    // Polls every 5 ms for the range dialog as the active modal widget. It takes the label text
    // with line breaks turned into CR characters, then closes the dialog so the blocked call can
    // return. The timer stops and deletes itself once done.
    void quandoAbrirFaixa(QString& texto) {
        auto* relogio = new QTimer;
        relogio->setInterval(5);
        QObject::connect(relogio, &QTimer::timeout, [relogio, &texto] {
            auto* f = qobject_cast<TF_MensagemNossoNumero*>(QApplication::activeModalWidget());
            if (!f || !f->isVisible()) return;
            relogio->stop();
            relogio->deleteLater();
            texto = f->lblMensagem->text().replace('\n', QChar(13));
            f->close();
        });
        relogio->start();
    }
};

// QTEST_MAIN creates the widget application that the forms, dialogs and preview windows here need.
QTEST_MAIN(TstGeracaoBoleto)
#include "tst_geracao_boleto.moc"
