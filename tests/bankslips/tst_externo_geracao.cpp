// A slip run on the real server, from the outside: titles of an Itaú account numbered per account
// and of a Caixa account numbered per bank, at the largest amount a slip carries and due on the
// day the clock skipped midnight; what is stored, queued and printed; the checks of bank and
// account naming the invoice; "only if missing"; stored slips with hostile names or that are not
// PDFs; the caller's transaction; the range warning; homologation kept per title and account;
// a session ended between a stored slip and its title's digitable line, and old slips without it.
#include "bankslips/geracao/HomologacaoBoleto.h"
#include "bankslips/geracao/U_EdocImpressaoBoleto.h"
#include "bankslips/geracao/U_MensagemNossoNumero.h"

#include "U_BREXA.h"
#include "base/Abort.h"
#include "boundfixture.h"
#include "dialogs/RecordingMessages.h"
#include "reports/TF_Preview.h"
#include "system/PastaTemporariaPrivada.h"
#include "system/Shell.h"
#include "text/TextoBrexa.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <ctime>

using namespace brexa;
using namespace brexa::bankslips;

namespace {

// Runs pdftotext with -layout so the slip's columns keep their places, writing to standard output
// ("-") rather than to a file, and waits up to 30 seconds. A missing tool or an unreadable PDF
// gives an empty string, so a contains check fails instead of the test stopping.
QString textoPdfGeracao(const QString& arquivo) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Counts a PDF's pages by running pdfinfo and reading the number after "Pages:". When that line is
// absent, as for a file pdfinfo cannot read, the answer is -1, which never equals an expected
// count.
int paginas(const QString& arquivo) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {arquivo});
    p.waitForFinished(30000);
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Keeps only the digits of a string, so a digitable line stored with dots and spaces is compared
// by its 47 digits alone.
QString digitos(const QString& s) {
    QString r;
    for (QChar c : s)
        if (c.isDigit()) r += c;
    return r;
}

// Itaú numbered per account, Caixa per bank (its range end is on the account), Bradesco without
// any account; a customer with a financial address; e-mail of slips switched on.
const char* fixtureGeracao = R"SQL(
insert into brexa.config_brexa (ativa_log_auditoria) select 0 where not exists (select 1 from brexa.config_brexa);
update brexa.config_brexa set calculo_faturamento = null;
insert into brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, endereco, numero, bairro, cep)
  values (1, 'Curtume Exemplo SA', '11.222.333/0001-81', 'SP', 'Franca', 'Av. Brasil', '500', 'Centro', '14400-000')
  on conflict (codigo_empresa) do update set cgc = excluded.cgc, razao_social = excluded.razao_social;
insert into brexa_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, numero_boleto, codigo_cedente, digito_cedente) values
  (341, 'ITAU', 'C', 0, null, null), (104, 'CAIXA', 'B', 500, '654321', '4'), (237, 'BRADESCO', 'B', 0, null, null);
insert into brexa_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome) values
  (31, 341, '1500', '0', 'FRANCA'), (32, 104, '0351', '1', 'FRANCA');
insert into brexa_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, conta_default,
  numero_conta, digito, nome, numero_boleto, nosso_numero_ini, nosso_numero_fim, flag_mensagem, quantidade_resta_msg,
  codigo_cedente, digito_cedente, tipo_remessa, utiliza_cobrebemx, utiliza_observacao_boleto, observacao_boleto) values
  (10, 31, 1, 1, '22222', '1', 'MATRIZ', 40000, 1, 99999999, 0, 0, '22222', '1', 'SM', 0, 0, null),
  (20, 32, 1, 1, '33333', '2', 'FILIAL', 0, 1, 99999999, 0, 0, '654321', '4', 'SM', 0, 1, 'Não receber após 30 dias.');
insert into brexa_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, carteira, multa) values
  (1, 'COBRANÇA ITAU', 'CO', '109', 2), (2, 'COBRANÇA CAIXA', 'CO', 'RG', 2), (3, 'COBRANÇA BRADESCO', 'CO', '09', 2);
insert into brexa_fin.carteira_cobranca (codigo_banco, carteira, especie_boleto) values
  (341, '109', 'DM'), (104, 'RG', 'DM'), (237, '09', 'DM');
insert into brexa_ven.entidade (id_entidade, codigo_entidade, nome, tipo_pessoa, cnpj_cpf, endereco, bairro, cep, cidade, uf)
  values (600, 600, 'Calçados Cliente Ltda', 'J', '44.555.666/0001-20', 'Rua C, 30', 'Jardim', '14401-000', 'Franca', 'SP');
insert into brexa_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
  values (61, 600, 'FI', 'contas@cliente.example'), (62, 600, 'FI', 'tesouraria@cliente.example');
insert into brexa.processo_notificacao values (7, 'Boletos', 'boletos@curtume.example');
insert into brexa.auto_texto values (7, 7, 'Boleto', 'Segue o boleto.');
insert into brexa_fin.parametros (codigo_empresa, enviar_email_boleto, id_auto_texto) values (1, 1, 7)
  on conflict (codigo_empresa) do update set enviar_email_boleto = 1, id_auto_texto = 7;
insert into brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, situacao, valor_total, numero_pedido)
  values (8001, 1, 4321, '1', 'I', 100001234.55, 71), (8002, 1, 5555, '1', 'I', 10, 72), (8003, 1, 6666, '1', 'I', 10, 73);
insert into brexa_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, id_entidade,
  codigo_banco, id_especie_cobranca, numero_titulo, data_emissao, data_vencimento, valor) values
  (9101, 1, 1, 600, 341, 1, '4321/1', '2018-10-01', '2018-11-04', 99999999.99),
  (9102, 1, 1, 600, 104, 2, '4321/2', '2024-03-05', '2024-06-05', 0.01),
  (9103, 1, 1, 600, 341, 1, '4321/3', '2024-03-05', '2024-07-05', 1234.56),
  (9104, 1, 1, 600, null, 1, '5555/1', '2024-03-05', '2024-07-05', 10),
  (9105, 1, 1, 600, 237, 3, '6666/1', '2024-03-05', '2024-07-05', 10);
insert into brexa_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, numero_pedido) values
  (9101, 8001, 71), (9102, 8001, 71), (9103, 8001, 71), (9104, 8002, 72), (9105, 8003, 73);
insert into brexa_rh.funcionario (username) values ('operador') on conflict do nothing;
)SQL";

} // namespace

// The slots run in declaration order against one database. geraTresTitulosDeDoisBancos stores the
// slips of 9101, 9102 and 9103, and later tests load those stored slips, copy their bytes and read
// the counters it advanced.
class TstExternoGeracao : public QObject, BoundFixture {
    Q_OBJECT

    std::shared_ptr<RecordingMessageService> m_msg;
    // Keeps m_msg installed as the message service while it lives, so every message the code shows
    // is recorded rather than displayed; cleanupTestCase resets it.
    std::unique_ptr<ScopedMessageService> m_escopo;
    // Holds the two launcher scripts and their logs, and is removed together with the test object.
    QTemporaryDir m_dir;
    // Each log gets one line per path that the open script or the print script received; init
    // deletes both so every test counts launches from zero.
    QString m_logAbertos, m_logImpressos;

    // Reads the first value of a query as an int; a value that is not a number reads 0.
    int conta(const QString& sql) { return m_tdb.value(sql).toInt(); }
    // A log that does not exist yet reads as an empty list, which is what the "nothing launched"
    // checks expect and what the QTRY polling sees until a script has run.
    QStringList linhasLog(const QString& arq) {
        QFile f(arq);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Replaces the selection kept under key 10 with the given titles. The generation runs here
    // read key 10, while entradaDoGerenciador shows key 9 as the other road.
    void titulos(const QList<int>& seqs) {
        core::LimpaClausulaIn(10);
        for (int s : seqs) core::InsereClausulaIn(10, double(s));
    }
    // Runs a generation and tells whether it answered true; an abort or an error counts as no.
    bool roda(TF_eDocImpressaoBoleto& f, const QString& operacao, bool regerar, bool enviar, QString* erro = nullptr) {
        try {
            // The fixed arguments are origin "M", the given operation, 0 and today's date with no
            // justification; regerar and enviar pass through, and the last flag stays false, which
            // in tituloNaoAprovado asks for only the digitable line when true.
            return f.GerarBoleto(QStringLiteral("M"), operacao, 0, QDate::currentDate(), QString(), regerar, enviar, false);
        } catch (const Abort&) {
            // An abort leaves the word "abort" in erro so the failure text says why the run
            // answered false; any other exception leaves its own text.
            if (erro) *erro = QStringLiteral("abort");
        } catch (const std::exception& e) {
            if (erro) *erro = QString::fromUtf8(e.what());
        }
        return false;
    }
    // Closes the divergence report's viewer whenever it comes up.
    void fechaVisualizador(bool& mostrou) {
        // The timer is parented to the test object and polls every 5 ms from the event loop. As
        // soon as the preview is visible, it records that, stops, schedules its own deletion and
        // closes the viewer.
        auto* relogio = new QTimer(this);
        relogio->setInterval(5);
        connect(relogio, &QTimer::timeout, [relogio, &mostrou] {
            framework::TF_Preview* w = framework::F_Preview;
            if (w && w->isVisible()) {
                mostrou = true;
                relogio->stop();
                relogio->deleteLater();
                w->close();
            }
        });
        relogio->start();
    }

    // Titles of the Itaú account on the invoice 4321, made here for the cases of a lost session.
    void tituloItau(int seq) {
        // The title is numbered "4321/<seq>" on bank 341 with species 1, so it takes account 10's
        // numbering. "on conflict do nothing" lets data rows and reruns reuse a title that already
        // exists.
        m_tdb.exec(QStringLiteral("insert into brexa_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local,"
                                  " id_entidade, codigo_banco, id_especie_cobranca, numero_titulo, data_emissao, data_vencimento, valor)"
                                  " values (%1, 1, 1, 600, 341, 1, '4321/%1', '2024-03-05', '2024-08-05', 321.09) on conflict do nothing")
                       .arg(seq));
        // The link to invoice 8001 is added only when the title has none, so repeated calls never
        // leave two links.
        m_tdb.exec(QStringLiteral("insert into brexa_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,"
                                  " numero_pedido) select %1, 8001, 71 where not exists (select 1 from"
                                  " brexa_fin.relacionamento_titulo_receber where sequencial_titulo_receber = %1)").arg(seq));
    }
    // Counts the stored slip rows of one title; the queda tests compare it before and after each
    // run.
    int slipsDe(int seq) {
        return conta(QStringLiteral("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = %1").arg(seq));
    }
    QString linhaDe(int seq) {
        return m_tdb.value(QStringLiteral("select linha_digitavel_boleto from brexa_fin.titulo_receber"
                                          " where sequencial_titulo_receber = %1").arg(seq));
    }
    // The session ends at the second of the two writes of one slip (the stored slip row and the
    // title's digitable line, in whichever order they come) for the title in teste_queda.
    void armaQueda(int seq) {
        // The function acts only on rows of the title listed in teste_queda. The first write
        // stores its table name in the setting teste.primeira_escrita at session level, because
        // set_config's third argument is false. A later write to the other table finds a different
        // name there and ends its own backend, and pg_sleep keeps the statement from completing
        // before the end takes hold. A second write to the same table leaves the session alive.
        // The line trigger fires only when the line becomes a new non-null value.
        m_tdb.exec(QStringLiteral(R"SQL(
create table if not exists public.teste_queda (titulo bigint);
delete from public.teste_queda;
insert into public.teste_queda values (%1);
create or replace function public.teste_queda_escrita() returns trigger language plpgsql security definer as $$
begin
  if not exists (select 1 from public.teste_queda where titulo = new.sequencial_titulo_receber) then return new; end if;
  if coalesce(current_setting('teste.primeira_escrita', true), '') not in ('', tg_table_name) then
    perform pg_terminate_backend(pg_backend_pid());
    perform pg_sleep(10);
  end if;
  perform set_config('teste.primeira_escrita', tg_table_name, false);
  return new;
end $$;
drop trigger if exists teste_queda_boleto on brexa_fin.titulo_receber_boleto;
create trigger teste_queda_boleto after insert on brexa_fin.titulo_receber_boleto
  for each row execute function public.teste_queda_escrita();
drop trigger if exists teste_queda_linha on brexa_fin.titulo_receber;
create trigger teste_queda_linha after update of linha_digitavel_boleto on brexa_fin.titulo_receber
  for each row when (new.linha_digitavel_boleto is not null and new.linha_digitavel_boleto is distinct from old.linha_digitavel_boleto)
  execute function public.teste_queda_escrita();
)SQL").arg(seq));
    }
    // Drops both triggers and the marker table right after the run so that the retry and later
    // tests write normally; the function itself remains.
    void desarmaQueda() {
        m_tdb.exec(QStringLiteral("drop trigger if exists teste_queda_boleto on brexa_fin.titulo_receber_boleto;"
                                  " drop trigger if exists teste_queda_linha on brexa_fin.titulo_receber;"
                                  " drop table if exists public.teste_queda"));
    }
    // The host hands a new session after the old one ended.
    void novaSessao() {
        // The new connection is bound to m_db before the old one is finished, so m_db never holds
        // a freed connection, and m_conn then follows the new one.
        PGconn* nova = m_tdb.connect();
        m_db->bind(nova);
        if (m_conn) PQfinish(m_conn);
        m_conn = nova;
    }
    // The title's stored slip and its digitable line are one: the newest slip prints the line.
    void boletoELinhaJuntos(TF_eDocImpressaoBoleto& f, int seq) {
        const QString linha = linhaDe(seq);
        // A digitable line has 47 digits. This is checked before the PDF because an empty line
        // would be "contained" in any text.
        QCOMPARE(digitos(linha).size(), 47);
        // carregarBoleto writes the title's newest stored slip to a file and returns its path, or
        // an empty string when it refuses the stored bytes, as boletoQueNaoEPdf and
        // boletoMaisNovoVale show.
        const QString caminho = f.carregarBoleto(seq);
        QVERIFY(!caminho.isEmpty());
        QVERIFY2(textoPdfGeracao(caminho).contains(linha), qPrintable(QString::number(seq) + ": " + linha));
    }

private slots:
    void initTestCase() {
        // The process (TZ, re-read by tzset) and the database sessions (PGTZ, read by libpq when
        // it connects) both use São Paulo time, where 2018-11-04 had no local midnight. They are
        // set before bindAfter so the first connection already sees them.
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        tzset();
        QVERIFY(m_dir.isValid());
        DefineChaveFixaCodificaTexto(QStringLiteral("instalacao-externa"));
        bindAfter(QString::fromUtf8(fixtureGeracao));
        // Messages are recorded from here on; tests read them with texts(), and init clears them.
        m_msg = std::make_shared<RecordingMessageService>();
        m_escopo = std::make_unique<ScopedMessageService>(m_msg);
        // The desktop's programs are two small scripts that write down the path they were given.
        m_logAbertos = m_dir.filePath(QStringLiteral("abertos.log"));
        m_logImpressos = m_dir.filePath(QStringLiteral("impressos.log"));
        // Writes a shell script that appends its first argument as one line to the given log.
        // printf '%s\n' prints the path as data even when it holds % or backslashes. The file is
        // made executable by its owner only, and an empty path comes back when the file cannot be
        // created.
        const auto script = [this](const QString& nome, const QString& log) {
            const QString p = m_dir.filePath(nome);
            QFile f(p);
            if (!f.open(QIODevice::WriteOnly)) return QString();
            f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n").arg(log).toUtf8());
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            return p;
        };
        // The first script is the open program and the second the print program, as the checks on
        // abertos.log and impressos.log show.
        setShellService(std::make_shared<DesktopShellService>(script(QStringLiteral("abrir.sh"), m_logAbertos),
                                                              script(QStringLiteral("imprimir.sh"), m_logImpressos)));
    }
    // Tears down in the reverse order of setup: shell service, then the message scope, then the
    // fixture's connection.
    void cleanupTestCase() {
        setShellService(nullptr);
        m_escopo.reset();
        release();
    }
    // Each test starts with no recorded messages, no launch logs and empty selections under keys 9
    // and 10.
    void init() {
        m_msg->clear();
        QFile::remove(m_logAbertos);
        QFile::remove(m_logImpressos);
        core::LimpaClausulaIn(9);
        core::LimpaClausulaIn(10);
    }

    // Three titles of two banks: slips stored with the digitable line that their PDF prints,
    // one queued e-mail each with its slip, one merged print of three pages.
    void geraTresTitulosDeDoisBancos() {
        titulos({9101, 9102, 9103});
        TF_eDocImpressaoBoleto f;
        QString erro;
        // regerar is false and enviar is true; on failure the message joins the caught error with
        // every message the run showed.
        QVERIFY2(roda(f, QStringLiteral("I"), false, true, &erro), qPrintable(erro + " | " + m_msg->texts().join(" | ")));
        // One stored slip each, and this test is the first to store any for these titles.
        QCOMPARE(conta("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber in (9101, 9102, 9103)"), 3);
        // Itaú numbers per account, Caixa per bank.
        QCOMPARE(m_tdb.value("select numero_boleto from brexa_fin.conta_corrente where sequencial_conta_corrente = 10"),
                 QStringLiteral("40002"));
        // The Caixa title draws from the bank row, which goes from 500 to 501. The two Itaú
        // titles, 9101 and 9103, draw from account 10, which goes from 40000 to 40002.
        QCOMPARE(m_tdb.value("select numero_boleto from brexa_fin.banco where codigo_banco = 104"), QStringLiteral("501"));
        // For each title, the stored line is read, checked for 47 digits and looked for in the
        // text of the slip that carregarBoleto writes out.
        for (int t : {9101, 9102, 9103}) {
            const QString linha = m_tdb.value(QStringLiteral("select linha_digitavel_boleto from brexa_fin.titulo_receber"
                                                             " where sequencial_titulo_receber = %1").arg(t));
            QCOMPARE(digitos(linha).size(), 47);
            const QString caminho = f.carregarBoleto(t);
            QVERIFY(!caminho.isEmpty());
            QVERIFY2(textoPdfGeracao(caminho).contains(linha), qPrintable(QString::number(t) + ": " + linha));
        }
        // The largest amount with cents a slip carries, due on the day clocks skipped midnight.
        const QString l1 = digitos(m_tdb.value("select linha_digitavel_boleto from brexa_fin.titulo_receber where sequencial_titulo_receber = 9101"));
        // The last 14 digits are the due factor followed by the amount in cents. There are 7698
        // days from 1997-10-07 to 2018-11-04, and 99999999.99 is 9999999999 cents, so the line
        // must end in "76989999999999".
        QCOMPARE(l1.right(14), QString::number(QDate(1997, 10, 7).daysTo(QDate(2018, 11, 4))) + QStringLiteral("9999999999"));
        // The PDF prints the due date as 04/11/2018, so the day whose midnight was skipped did not
        // move when the slip was drawn.
        QVERIFY(textoPdfGeracao(f.carregarBoleto(9101)).contains(QStringLiteral("04/11/2018")));
        // The stored amount has four decimal places, so it is compared as "99999999.9900".
        QCOMPARE(m_tdb.value("select valor_boleto from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9101"),
                 QStringLiteral("99999999.9900"));
        const QString l2 = digitos(m_tdb.value("select linha_digitavel_boleto from brexa_fin.titulo_receber where sequencial_titulo_receber = 9102"));
        // A Caixa line starts with the bank code 104, and its last ten digits are the amount, 0.01
        // giving "0000000001".
        QVERIFY2(l2.startsWith(QStringLiteral("104")), qPrintable(l2));
        QVERIFY(l2.endsWith(QStringLiteral("0000000001")));
        // The stored slip keeps the origin "M" that roda passed.
        QCOMPARE(m_tdb.value("select origem from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9102"),
                 QStringLiteral("M"));
        // One queued e-mail per title, to both financial addresses, with its own slip.
        QCOMPARE(conta("select count(*) from brexa.notificacao where tabela = 'BREXA_FIN.TITULO_RECEBER' and enviado = 0"), 3);
        for (int t : {9101, 9102, 9103}) {
            // The shared FROM clause joins a title's notification with its attachments; 'escape'
            // encoding turns the attachment bytea into text so its first five characters can be
            // compared with "%PDF-".
            const QString onde = QStringLiteral(" from brexa.notificacao_anexo a join brexa.notificacao n using (id_notificacao)"
                                                " where n.chave = '%1'").arg(t);
            QCOMPARE(conta("select count(*)" + onde), 1);
            QCOMPARE(m_tdb.value("select substr(encode(a.anexo, 'escape'), 1, 5)" + onde), QStringLiteral("%PDF-"));
            QVERIFY(m_tdb.value("select a.nome_arquivo" + onde).endsWith(QStringLiteral(".pdf")));
        }
        // Both of entity 600's "FI" addresses, separated by ';'.
        QCOMPARE(m_tdb.value("select destinatario from brexa.notificacao where chave = '9101'"),
                 QStringLiteral("contas@cliente.example;tesouraria@cliente.example"));
        // Merged into one file in the private folder, printed (the clerk has no viewing mode).
        QTRY_COMPARE(linhasLog(m_logImpressos).size(), 1);
        const QString merge = linhasLog(m_logImpressos).first();
        // The merged file sits directly in the private temporary folder and holds one page per
        // slip, three here.
        QCOMPARE(QFileInfo(merge).absolutePath(), QFileInfo(PastaTemporariaPrivada()).absoluteFilePath());
        QVERIFY(merge.endsWith(QStringLiteral(".pdf")));
        QCOMPARE(paginas(merge), 3);
        QVERIFY(linhasLog(m_logAbertos).isEmpty());
    }

    // "Only if missing" sends the stored slips again: no new stored row, one e-mail each with
    // the stored slip, nothing merged.
    void apenasSeFaltarReenvia() {
        titulos({9101, 9102, 9103});
        const int slips = conta("select count(*) from brexa_fin.titulo_receber_boleto");
        const int emails = conta("select count(*) from brexa.notificacao");
        // "Only if missing" reuses stored slips, so account 10's counter must not move.
        const QString numero = m_tdb.value("select numero_boleto from brexa_fin.conta_corrente where sequencial_conta_corrente = 10");
        TF_eDocImpressaoBoleto f;
        f.setEnviaBoletoApenasSeNaoExistir(1);
        QCOMPARE(f.EnviaBoletoApenasSeNaoExistir(), 1);
        QString erro;
        // Operation "N" with regerar false and enviar true: no new stored row, only new e-mails.
        QVERIFY2(roda(f, QStringLiteral("N"), false, true, &erro), qPrintable(erro));
        QCOMPARE(conta("select count(*) from brexa_fin.titulo_receber_boleto"), slips);
        QCOMPARE(conta("select count(*) from brexa.notificacao"), emails + 3);
        // The three newest notifications, by id, each carry an attachment whose bytes start with
        // "%PDF-".
        QCOMPARE(conta(QStringLiteral("select count(*) from brexa.notificacao_anexo a join brexa.notificacao n using (id_notificacao)"
                                      " where n.id_notificacao > (select max(id_notificacao) - 3 from brexa.notificacao)"
                                      " and substr(encode(a.anexo, 'escape'), 1, 5) = '%PDF-'")), 3);
        QCOMPARE(m_tdb.value("select numero_boleto from brexa_fin.conta_corrente where sequencial_conta_corrente = 10"), numero);
        // Re-sending merges nothing, so no print and no open are launched.
        QVERIFY(linhasLog(m_logImpressos).isEmpty());
        QVERIFY(linhasLog(m_logAbertos).isEmpty());
    }

    // The merged print of stored slips: one page per slip, printed or opened as the clerk's
    // emission mode and the dialog ask.
    void impressaoMesclada_data() {
        // modo is the clerk's emission mode in funcionario, imprimir is the dialog's choice and
        // abre tells which log must get the merged file. Going by the rows, mode "V" or a dialog
        // answer of 0 opens the file, and no mode or mode "I" with an answer of 1 prints it.
        QTest::addColumn<QString>("modo");
        QTest::addColumn<int>("imprimir");
        QTest::addColumn<bool>("abre");
        QTest::newRow("sem modo") << QString() << 1 << false;
        QTest::newRow("modo V") << QStringLiteral("V") << 1 << true;
        QTest::newRow("outro modo") << QStringLiteral("I") << 1 << false;
        QTest::newRow("dialogo para ver") << QString() << 0 << true;
    }
    void impressaoMesclada() {
        QFETCH(QString, modo);
        QFETCH(int, imprimir);
        QFETCH(bool, abre);
        // An empty mode is stored as NULL rather than as an empty string.
        m_tdb.exec(modo.isEmpty() ? QStringLiteral("update brexa_rh.funcionario set modo_emissao_documento_edoc = null")
                                  : QStringLiteral("update brexa_rh.funcionario set modo_emissao_documento_edoc = '%1'").arg(modo));
        TF_eDocImpressaoBoleto f;
        f.Imprimir = imprimir;
        // The two slips stored by geraTresTitulosDeDoisBancos, so the merge has two pages.
        const QStringList boletos{f.carregarBoleto(9101), f.carregarBoleto(9102)};
        QVERIFY(f.ImprimeBoletosGerados(boletos));
        const QString& log = abre ? m_logAbertos : m_logImpressos;
        QTRY_COMPARE(linhasLog(log).size(), 1);
        const QString merge = linhasLog(log).first();
        QCOMPARE(QFileInfo(merge).absolutePath(), QFileInfo(PastaTemporariaPrivada()).absoluteFilePath());
        QVERIFY(merge.endsWith(QStringLiteral(".pdf")));
        QCOMPARE(paginas(merge), 2);
        QVERIFY(linhasLog(abre ? m_logImpressos : m_logAbertos).isEmpty());
        // Puts the clerk back with no mode for the following rows and tests.
        m_tdb.exec("update brexa_rh.funcionario set modo_emissao_documento_edoc = null");
    }

    // A title without bank or without account stops the run with a message naming its invoice.
    void tituloSemBancoOuConta_data() {
        QTest::addColumn<QList<int>>("selecao");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("antes");
        // 9104 has no bank, and the message names its invoice 5555 through its link to nota 8002.
        const QString semBanco = QStringLiteral("O título referente a nota 5555 não esta relacionado a nenhum banco!");
        // 9105 is on bank 237, which has no account in the fixture, so there is no default account
        // either.
        const QString semConta = QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!");
        // antes names the title that comes before the faulty one; it is only used in the failure
        // text.
        QTest::newRow("primeiro sem banco") << QList<int>{9104} << semBanco << 0;
        QTest::newRow("primeiro sem conta") << QList<int>{9105} << semConta << 0;
        QTest::newRow("depois de outro, sem banco") << QList<int>{9103, 9104} << semBanco << 9103;
        QTest::newRow("depois de outro, sem conta") << QList<int>{9103, 9105} << semConta << 9103;
    }
    void tituloSemBancoOuConta() {
        QFETCH(QList<int>, selecao);
        QFETCH(QString, mensagem);
        QFETCH(int, antes);
        titulos(selecao);
        const int slips = conta("select count(*) from brexa_fin.titulo_receber_boleto");
        const int emails = conta("select count(*) from brexa.notificacao");
        TF_eDocImpressaoBoleto f;
        // regerar and enviar are both true, and the run must still answer false.
        QVERIFY(!roda(f, QStringLiteral("I"), true, true));
        QVERIFY2(m_msg->texts().contains(mensagem), qPrintable(m_msg->texts().join(" | ")));
        // The run is refused as a whole: the title before the faulty one is neither stored nor e-mailed.
        QVERIFY2(conta("select count(*) from brexa_fin.titulo_receber_boleto") == slips,
                 qPrintable(QStringLiteral("title %1 was stored before the refusal").arg(antes)));
        // No e-mail was queued for any title of the selection.
        QCOMPARE(conta("select count(*) from brexa.notificacao"), emails);
        QVERIFY(linhasLog(m_logImpressos).isEmpty());
    }

    // A stored slip keeps to the private folder whatever its recorded name, and a stored slip
    // that is not a PDF is refused and never opened.
    void nomeArquivoGravado_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("padrao");
        // Every pattern allows only letters, digits, dot, underscore and hyphen, and needs a .pdf
        // ending. For example, "../../x.sh" must keep an x and end in .pdf, and an empty or blank
        // name falls back to Tit9103 followed by digits.
        QTest::newRow("subida de pastas") << QStringLiteral("../../x.sh") << QStringLiteral("^[A-Za-z0-9._-]*x[A-Za-z0-9._-]*\\.pdf$");
        QTest::newRow("caminho absoluto") << QStringLiteral("/etc/cron.d/boleto") << QStringLiteral("^[A-Za-z0-9._-]*boleto\\.pdf$");
        QTest::newRow("barras invertidas") << QStringLiteral("..\\..\\autoexec.bat") << QStringLiteral("^[A-Za-z0-9._-]+\\.pdf$");
        QTest::newRow("comando") << QStringLiteral("a;rm -rf ~;$(id).pdf") << QStringLiteral("^[A-Za-z0-9._-]+\\.pdf$");
        QTest::newRow("vazio") << QString() << QStringLiteral("^Tit9103\\d+\\.pdf$");
        QTest::newRow("brancos") << QStringLiteral("   ") << QStringLiteral("^Tit9103\\d+\\.pdf$");
    }
    void nomeArquivoGravado() {
        QFETCH(QString, nome);
        QFETCH(QString, padrao);
        // Copies the bytes of 9103's oldest stored slip into row 900, dated 2100-01-01 so that it
        // is the newest and carregarBoleto picks it. The recorded name becomes an SQL literal by
        // doubling its single quotes.
        m_tdb.exec(QStringLiteral("insert into brexa_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber,"
                                  " nome_arquivo, boleto_impresso, data_criacao) select 900, 9103, %1, boleto_impresso, '2100-01-01'"
                                  " from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9103 order by data_criacao limit 1")
                       .arg(QStringLiteral("'") + QString(nome).replace('\'', "''") + QStringLiteral("'")));
        TF_eDocImpressaoBoleto f;
        const QString caminho = f.carregarBoleto(9103);
        // The row is removed before any check, so a failing check leaves nothing behind for later
        // tests.
        m_tdb.exec("delete from brexa_fin.titulo_receber_boleto where id_titulo_receber_boleto = 900");
        QVERIFY(!caminho.isEmpty());
        QCOMPARE(QFileInfo(caminho).absolutePath(), QFileInfo(PastaTemporariaPrivada()).absoluteFilePath());
        QVERIFY2(QRegularExpression(padrao).match(QFileInfo(caminho).fileName()).hasMatch(), qPrintable(caminho));
        QFile pdf(caminho);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // The written file starts with "%PDF-", so the bytes came from the copied slip and not
        // from the name.
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
        // Nothing was written two levels above the private folder, where "../../x.sh" would have
        // led.
        QVERIFY(!QFile::exists(QFileInfo(PastaTemporariaPrivada() + QStringLiteral("/../../x.sh")).absoluteFilePath()));
    }
    void boletoQueNaoEPdf() {
        // Row 901 for 9101 is dated 2100 so that it is the newest; its bytes are a shell script
        // stored under a .pdf name.
        m_tdb.exec("insert into brexa_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo,"
                   " boleto_impresso, data_criacao) values (901, 9101, 'boleto.pdf', convert_to(E'#!/bin/sh\\nid\\n', 'UTF8'), '2100-01-01')");
        TF_eDocImpressaoBoleto f;
        // Loading refuses it, answers an empty path and shows a message.
        QVERIFY(f.carregarBoleto(9101).isEmpty());
        QVERIFY(!m_msg->texts().isEmpty());
        m_msg->clear();
        // With true (open) and with false (print), ImprimeBoletoGerado refuses the same stored
        // bytes.
        QVERIFY(!f.ImprimeBoletoGerado(9101, true));
        QVERIFY(!f.ImprimeBoletoGerado(9101, false));
        m_tdb.exec("delete from brexa_fin.titulo_receber_boleto where id_titulo_receber_boleto = 901");
        // The refused slip started nothing; the real one, loaded again, opens.
        QVERIFY(linhasLog(m_logAbertos).isEmpty());
        QVERIFY(linhasLog(m_logImpressos).isEmpty());
        // With 901 gone, the newest slip is the real PDF, and true sends it to the open script.
        QVERIFY(f.ImprimeBoletoGerado(9101, true));
        QTRY_COMPARE(linhasLog(m_logAbertos).size(), 1);
        QVERIFY(linhasLog(m_logAbertos).first().endsWith(QStringLiteral(".pdf")));
    }
    void boletoMaisNovoVale() {
        // Two copies of 9102's slip, dated 2000 and 2099. The second copy is taken from a row
        // other than 902, so both come from slips a run stored.
        m_tdb.exec("insert into brexa_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo,"
                   " boleto_impresso, data_criacao) select 902, 9102, 'antigo.pdf', boleto_impresso, '2000-01-01'"
                   " from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9102 limit 1");
        m_tdb.exec("insert into brexa_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo,"
                   " boleto_impresso, data_criacao) select 903, 9102, 'novo.pdf', boleto_impresso, '2099-01-01'"
                   " from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9102 and id_titulo_receber_boleto <> 902 limit 1");
        TF_eDocImpressaoBoleto f;
        // The newest row by data_criacao wins, and the file keeps its recorded name, "novo.pdf".
        QCOMPARE(QFileInfo(f.carregarBoleto(9102)).fileName(), QStringLiteral("novo.pdf"));
        m_tdb.exec("delete from brexa_fin.titulo_receber_boleto where id_titulo_receber_boleto in (902, 903)");
    }

    // The slip e-mail: nothing queued when not asked or not configured; a customer without a
    // financial address is logged once per dialog, naming the NF-e.
    void emailNaoPedidoOuNaoConfigurado_data() {
        // One row does not ask for the e-mail; the other asks for it while company 1 has the slip
        // e-mail switched off.
        QTest::addColumn<bool>("enviar");
        QTest::addColumn<int>("parametro");
        QTest::newRow("sem enviar") << false << 1;
        QTest::newRow("empresa sem e-mail de boleto") << true << 0;
    }
    void emailNaoPedidoOuNaoConfigurado() {
        QFETCH(bool, enviar);
        QFETCH(int, parametro);
        // parametro 0 switches the slip e-mail off for company 1. It is set back to 1 before the
        // asserts so that a failing check cannot leave it off.
        m_tdb.exec(QStringLiteral("update brexa_fin.parametros set enviar_email_boleto = %1 where codigo_empresa = 1").arg(parametro));
        const int emails = conta("select count(*) from brexa.notificacao");
        TF_eDocImpressaoBoleto f;
        // With nothing to send, the answer is still true, nothing is queued and no message is
        // shown.
        const bool r = f.GerarNotificacaoEnvioBoleto(9101, enviar);
        m_tdb.exec("update brexa_fin.parametros set enviar_email_boleto = 1 where codigo_empresa = 1");
        QVERIFY(r);
        QCOMPARE(conta("select count(*) from brexa.notificacao"), emails);
        QCOMPARE(m_msg->texts(), QStringList());
    }
    void emailSemEnderecoAvisaUmaVez() {
        // Collects the log lines instead of showing them, so the test can count them.
        struct Log : LogManagerEdoc {
            QStringList linhas;
            void exibirLog(const QString& t, const QColor&) override { linhas << t; }
        } log;
        // NF-e 81 of invoice 8001, number 4321 and series 2, which is what the warning names.
        m_tdb.exec("insert into brexa_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida, numero_documento, serie, situacao)"
                   " values (81, 8001, 4321, '2', 'A') on conflict do nothing");
        // Retypes both addresses of entity 600 as "FA", so no "FI" address is left.
        m_tdb.exec("update brexa_ven.entidade_email set tipo_mail = 'FA' where id_entidade = 600");
        const int emails = conta("select count(*) from brexa.notificacao");
        TF_eDocImpressaoBoleto f;
        // With Contexto.Existe set and Log pointing to the collector, the missing-address warning
        // reaches log.linhas.
        f.Contexto.Existe = true;
        f.Log = &log;
        const bool primeiro = f.GerarNotificacaoEnvioBoleto(9101, true);
        // A second title of the same invoice on the same object must not add a second line.
        f.GerarNotificacaoEnvioBoleto(9103, true);
        // The addresses go back to "FI" before the asserts, so a failure does not leak into later
        // tests.
        m_tdb.exec("update brexa_ven.entidade_email set tipo_mail = 'FI' where id_entidade = 600");
        QVERIFY(!primeiro);
        QCOMPARE(log.linhas, QStringList{QStringLiteral("É necessário informar o email do destinatário(Grupo Financeiro dos emails"
                                                        " da Entidade) para a NFe 4321 série 2")});
        QCOMPARE(conta("select count(*) from brexa.notificacao"), emails);
    }

    // The draw of the nosso número and the stored slip stay in the caller's open transaction.
    void sorteioNaTransacaoDoChamador() {
        titulos({9103});
        const QString numeroAntes = m_tdb.value("select numero_boleto from brexa_fin.conta_corrente where sequencial_conta_corrente = 10");
        // Compared as text, like the values that the other connection reads below.
        const QString slipsAntes = m_tdb.value("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9103");
        // The caller's transaction is opened on m_db before the run. Renaming 9101 inside it lets
        // a second connection tell whether the transaction was committed.
        m_db->startTransaction();
        m_db->execute(QStringLiteral("update brexa_fin.titulo_receber set numero_titulo = 'PENDENTE' where sequencial_titulo_receber = 9101"));
        TF_eDocImpressaoBoleto f;
        f.Faturamento = 1;
        QString erro;
        // regerar is true and enviar is false; the run must draw a number and store a slip without
        // committing.
        const bool ok = roda(f, QStringLiteral("I"), true, false, &erro);
        // The run must leave the caller's transaction open.
        const bool aberta = m_db->inTransaction();
        // A separate connection sees only committed data, so it must read the old title number,
        // the old counter and the old slip count.
        PGconn* outra = m_tdb.connect();
        const QString numeroVisto = test::queryValue(outra, "select numero_boleto from brexa_fin.conta_corrente where sequencial_conta_corrente = 10");
        const QString tituloVisto = test::queryValue(outra, "select numero_titulo from brexa_fin.titulo_receber where sequencial_titulo_receber = 9101");
        const QString slipsVistos = test::queryValue(outra, "select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9103");
        PQfinish(outra);
        // Rolls back before asserting, so no failing check can leave the transaction open for
        // later tests.
        if (m_db->inTransaction()) m_db->rollback();
        QVERIFY2(ok, qPrintable(erro));
        QVERIFY(aberta);
        QCOMPARE(tituloVisto, QStringLiteral("4321/1"));
        QCOMPARE(numeroVisto, numeroAntes);
        QCOMPARE(slipsVistos, slipsAntes);
        // Rolled back, nothing of the run is left.
        QCOMPARE(m_tdb.value("select numero_boleto from brexa_fin.conta_corrente where sequencial_conta_corrente = 10"), numeroAntes);
        // After the rollback, the slip drawn inside the transaction is gone as well.
        QCOMPARE(m_tdb.value("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9103"), slipsAntes);
    }

    // A run whose first title's e-mail could not be queued is not reported as a success, though
    // later titles went through.
    void falhaDeUmTituloNaoViraSucesso() {
        struct Log : LogManagerEdoc {
            QStringList linhas;
            void exibirLog(const QString& t, const QColor&) override { linhas << t; }
        } log;
        // Same missing-address setup as emailSemEnderecoAvisaUmaVez, so queuing the e-mail fails
        // for the titles of invoice 8001.
        m_tdb.exec("insert into brexa_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida, numero_documento, serie, situacao)"
                   " values (81, 8001, 4321, '2', 'A') on conflict do nothing");
        m_tdb.exec("update brexa_ven.entidade_email set tipo_mail = 'FA' where id_entidade = 600");
        core::LimpaClausulaIn(9);
        // Key 9 holds invoice 8001, so the origin "A" run below takes its titles from there.
        core::InsereClausulaIn(9, 8001.0);
        TF_eDocImpressaoBoleto f;
        f.Faturamento = 1;
        f.Contexto.Existe = true;
        f.Log = &log;
        bool r = true;
        QString erro;
        try {
            r = f.GerarBoleto(QStringLiteral("A"), QStringLiteral("I"), 0, QDate::currentDate(), QString(), true, true, false);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
            r = false;
        }
        // The addresses and key 9 are restored before asserting.
        m_tdb.exec("update brexa_ven.entidade_email set tipo_mail = 'FI' where id_entidade = 600");
        core::LimpaClausulaIn(9);
        // One warning for the whole run, even though several titles of 8001 are processed.
        QCOMPARE(log.linhas.size(), 1);
        QVERIFY2(!r, "the run answered true though the first title's e-mail was not queued");
    }

    // With a credit-bureau item set, the slip goes on the item and the title keeps its own.
    void boletoNoItemSerasa() {
        // Credit-bureau item 77, with no slip yet.
        m_tdb.exec("insert into brexa_fin.serasa_pefin_item (id_serasa_pefin_item) values (77)");
        titulos({9103});
        const int slips = conta("select count(*) from brexa_fin.titulo_receber_boleto");
        const QString linhaTitulo = m_tdb.value("select linha_digitavel_boleto from brexa_fin.titulo_receber where sequencial_titulo_receber = 9103");
        TF_eDocImpressaoBoleto f;
        f.Faturamento = 1;
        // With the item set, the run writes the slip to the item row instead of to the title.
        f.ID_SERASA_PEFIN_ITEM = 77;
        QString erro;
        QVERIFY2(roda(f, QStringLiteral("I"), true, false, &erro), qPrintable(erro));
        // No new stored slip row, and the title's line stays as it was.
        QCOMPARE(conta("select count(*) from brexa_fin.titulo_receber_boleto"), slips);
        QCOMPARE(m_tdb.value("select linha_digitavel_boleto from brexa_fin.titulo_receber where sequencial_titulo_receber = 9103"), linhaTitulo);
        QCOMPARE(m_tdb.value("select substr(encode(boleto_impresso, 'escape'), 1, 5) from brexa_fin.serasa_pefin_item where id_serasa_pefin_item = 77"),
                 QStringLiteral("%PDF-"));
        // The item's own digitable line has 47 digits and differs from the title's.
        const QString linha = m_tdb.value("select linha_digitavel from brexa_fin.serasa_pefin_item where id_serasa_pefin_item = 77");
        QCOMPARE(digitos(linha).size(), 47);
        QVERIFY(linha != linhaTitulo);
        QCOMPARE(m_tdb.value("select local_pagamento from brexa_fin.serasa_pefin_item where id_serasa_pefin_item = 77"),
                 QStringLiteral("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ"));
        // The item also gets a file name ending in .pdf.
        QVERIFY(m_tdb.value("select nome_arquivo from brexa_fin.serasa_pefin_item where id_serasa_pefin_item = 77").endsWith(QStringLiteral(".pdf")));
    }

    // The amount updated to a date: due on that date, with the two fixed lines stored (each cut to
    // 70 characters) and the justification kept.
    void valorAtualizadoNaData() {
        titulos({9103});
        // The date the amount is updated to, which also becomes the due date.
        const QDate base(2026, 12, 20);
        TF_eDocImpressaoBoleto f;
        f.Faturamento = 1;
        bool ok = false;
        QString erro;
        try {
            // Operation "I", 2 with the base date and a justification, regerar true and enviar
            // false.
            ok = f.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 2, base, QStringLiteral("Pedido do cliente"), true, false, false);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        QVERIFY2(ok, qPrintable(erro));
        // The newest stored row of 9103, ordered by date and then by id, so it is the one this run
        // wrote.
        const QString ultimo = QStringLiteral(" from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9103"
                                              " order by data_criacao desc, id_titulo_receber_boleto desc limit 1");
        QCOMPARE(m_tdb.value("select justificativa" + ultimo), QStringLiteral("Pedido do cliente"));
        // The stored amount equals the title's own 1234.56 here.
        QCOMPARE(m_tdb.value("select valor_boleto" + ultimo), QStringLiteral("1234.5600"));
        // The first fixed line is longer than 70 characters and is stored cut to its first 70; the
        // second is shorter and is stored whole.
        QCOMPARE(m_tdb.value("select linha_instrucao_1" + ultimo),
                 QStringLiteral("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.").left(70));
        QCOMPARE(m_tdb.value("select linha_instrucao_2" + ultimo),
                 QStringLiteral("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS."));
        QCOMPARE(m_tdb.value("select coalesce(linha_instrucao_3, '') || coalesce(linha_instrucao_8, '')" + ultimo), QString());
        // The PDF prints the base date, 20/12/2026, as its due date.
        QVERIFY(textoPdfGeracao(f.carregarBoleto(9103)).contains(QStringLiteral("20/12/2026")));
    }

    // A merge that cannot be made answers false and starts nothing.
    void mesclaImpossivel() {
        // A file named .pdf whose bytes are a shell script.
        const QString falso = m_dir.filePath(QStringLiteral("falso.pdf"));
        QFile f0(falso);
        QVERIFY(f0.open(QIODevice::WriteOnly));
        f0.write("#!/bin/sh\n");
        f0.close();
        TF_eDocImpressaoBoleto f;
        const QString bom = f.carregarBoleto(9101);
        // The second input file does not exist, and the merge answers false.
        QVERIFY(!f.ImprimeBoletosGerados({bom, m_dir.filePath(QStringLiteral("nao-existe.pdf"))}));
        // The second input is not a PDF; neither merge launches a print or an open.
        QVERIFY(!f.ImprimeBoletosGerados({bom, falso}));
        QVERIFY(linhasLog(m_logImpressos).isEmpty());
        QVERIFY(linhasLog(m_logAbertos).isEmpty());
    }

    // The manager's road: shown with its NFS-e sheet, the viewing road takes the titles in key 10
    // and stores them as of origin "M"; without the manager it takes the (empty) key 9.
    void entradaDoGerenciador_data() {
        QTest::addColumn<bool>("gerenciador");
        QTest::newRow("aba NFS-e visível") << true;
        QTest::newRow("sem gerenciador") << false;
    }
    void entradaDoGerenciador() {
        QFETCH(bool, gerenciador);
        // Title 9106 on Itaú, linked to invoice 8001 below.
        m_tdb.exec("insert into brexa_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, id_entidade,"
                   " codigo_banco, id_especie_cobranca, numero_titulo, data_emissao, data_vencimento, valor)"
                   " values (9106, 1, 1, 600, 341, 1, '4321/6', '2024-03-05', '2024-08-05', 77.7) on conflict do nothing");
        m_tdb.exec("insert into brexa_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, numero_pedido)"
                   " select 9106, 8001, 71 where not exists (select 1 from brexa_fin.relacionamento_titulo_receber where sequencial_titulo_receber = 9106)");
        // Removes slips left by the row before, so the "sem gerenciador" row can expect zero.
        m_tdb.exec("delete from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9106");
        titulos({9106});
        TF_eDocImpressaoBoleto f;
        f.Faturamento = 1;
        // All three context flags follow the row: present, showing and with the NFS-e tab visible,
        // or none of these.
        f.Contexto.Existe = gerenciador;
        f.Contexto.Mostrando = gerenciador;
        f.Contexto.AbaNFSeVisivel = gerenciador;
        bool r = false;
        QString erro;
        try {
            // Asks the manager's road to view, with both flags false.
            r = f.GerenciarGeracaoBoleto(opVisualizar, false, false);
        } catch (const Abort&) {
            erro = QStringLiteral("abort");
        }
        if (gerenciador) {
            QVERIFY2(r, qPrintable(erro + " | " + m_msg->texts().join(" | ")));
            QCOMPARE(m_tdb.value("select origem from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9106"), QStringLiteral("M"));
        } else {
            QVERIFY(!r);
            // Key 9 was emptied by init, so the run finds no titles and shows exactly this
            // message.
            QCOMPARE(m_msg->texts(), QStringList{QStringLiteral("Não há boletos a serem impressos!")});
            QCOMPARE(conta("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9106"), 0);
        }
    }

    // A title of an invoice that is not approved stops the run unless only the digitable line is asked.
    void tituloNaoAprovado_data() {
        QTest::addColumn<bool>("somenteLinha");
        QTest::newRow("geração") << false;
        QTest::newRow("somente a linha digitável") << true;
    }
    void tituloNaoAprovado() {
        QFETCH(bool, somenteLinha);
        // "P" marks 9103 as not approved.
        m_tdb.exec("update brexa_fin.titulo_receber set situacao_aprovacao = 'P' where sequencial_titulo_receber = 9103");
        titulos({9103});
        const int slips = conta("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9103");
        TF_eDocImpressaoBoleto f;
        f.Faturamento = 1;
        bool r = false;
        try {
            // The last flag asks for only the digitable line.
            r = f.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate::currentDate(), QString(), true, false, somenteLinha);
        } catch (const Abort&) {
        }
        // Approval is cleared before asserting, so later tests see 9103 as before.
        m_tdb.exec("update brexa_fin.titulo_receber set situacao_aprovacao = null where sequencial_titulo_receber = 9103");
        const QString aviso = QStringLiteral("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!");
        QCOMPARE(r, somenteLinha);
        QCOMPARE(m_msg->texts().contains(aviso), !somenteLinha);
        // The line-only run still stores one new slip.
        QCOMPARE(conta("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9103"),
                 somenteLinha ? slips + 1 : slips);
    }

    // The range warning at the boundary, shown offscreen.
    void avisoDaFaixa_data() {
        QTest::addColumn<int>("banco");
        QTest::addColumn<int>("contaSeq");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("resultado");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("atual");
        // The rows follow from the limit of 1000. A stored 999 gives a next number of 1000, at the
        // limit: warned, answer false. A stored 1000 gives 1001, past it: warned, answer true.
        // Account 20 named with bank 341, or a stored 10, shows nothing.
        QTest::newRow("último da faixa") << 104 << 20 << "999" << false << QStringLiteral("A faixa de nosso-número acabou!") << "1000";
        QTest::newRow("além da faixa") << 104 << 20 << "1000" << true << QStringLiteral("A faixa de nosso-número acabou!") << "1001";
        QTest::newRow("conta de outro banco") << 341 << 20 << "1000" << false << QString() << QString();
        QTest::newRow("longe do fim") << 104 << 20 << "10" << false << QString() << QString();
    }
    void avisoDaFaixa() {
        QFETCH(int, banco);
        QFETCH(int, contaSeq);
        QFETCH(QString, numero);
        QFETCH(bool, resultado);
        QFETCH(QString, inicio);
        QFETCH(QString, atual);
        // Saves the Caixa counter so it can be put back before the asserts.
        const QString numeroOriginal = m_tdb.value("select numero_boleto from brexa_fin.banco where codigo_banco = 104");
        // Narrows account 20's range to end at 1000.
        m_tdb.exec("update brexa_fin.conta_corrente set nosso_numero_fim = 1000 where sequencial_conta_corrente = 20");
        m_tdb.exec(QStringLiteral("update brexa_fin.banco set numero_boleto = %1 where codigo_banco = 104").arg(numero));
        QString texto;
        QVariant seq;
        // Polls for the modal range dialog, reads its text and SeqNumeroConta, then closes it so
        // that VerificaFaixaNossoNumero can return.
        auto* relogio = new QTimer(this);
        relogio->setInterval(5);
        connect(relogio, &QTimer::timeout, [relogio, &texto, &seq] {
            auto* w = qobject_cast<TF_MensagemNossoNumero*>(QApplication::activeModalWidget());
            if (!w || !w->isVisible()) return;
            relogio->stop();
            texto = w->lblMensagem->text();
            seq = w->SeqNumeroConta;
            w->close();
        });
        relogio->start();
        const bool r = VerificaFaixaNossoNumero(banco, contaSeq);
        // Stopped and deleted before the locals that the lambda holds by reference go out of
        // scope.
        relogio->stop();
        relogio->deleteLater();
        m_tdb.exec("update brexa_fin.conta_corrente set nosso_numero_fim = 99999999 where sequencial_conta_corrente = 20");
        m_tdb.exec(QStringLiteral("update brexa_fin.banco set numero_boleto = %1 where codigo_banco = 104").arg(numeroOriginal));
        QCOMPARE(r, resultado);
        if (inicio.isEmpty()) {
            QVERIFY2(texto.isEmpty(), qPrintable(texto));
            return;
        }
        // Line breaks become carriage returns, so the checks below match text built with either
        // separator.
        texto.replace(QChar('\n'), QChar(13));
        QVERIFY2(texto.startsWith(inicio + QChar(13)), qPrintable(texto));
        // Atual shows the next number, the stored one plus one.
        QVERIFY(texto.contains(QStringLiteral(" Atual  -> ") + atual + QChar(13)));
        QVERIFY(texto.contains(QStringLiteral(" Limite -> 1000")));
        QVERIFY(texto.endsWith(QStringLiteral("Entre em contato com o Banco CAIXA, para obter uma nova faixa.")));
        // The dialog carries the account it warns about.
        QCOMPARE(seq.toInt(), contaSeq);
    }

    // The session ends between storing a title's slip and writing its digitable line: neither is
    // left, the run tells the failure, and the same run on the host's new session completes it.
    // A title done before in the same run is whole either way.
    void quedaEntreBoletoELinha_data() {
        QTest::addColumn<QList<int>>("selecao");
        QTest::addColumn<int>("alvo");
        QTest::addColumn<bool>("enviar");
        // The three rows: the target alone, the target as the second title after 9112, and the
        // target with its e-mail asked for.
        QTest::newRow("único título") << QList<int>{9111} << 9111 << false;
        QTest::newRow("segundo título da execução") << QList<int>{9112, 9113} << 9113 << false;
        QTest::newRow("com e-mail do boleto") << QList<int>{9116} << 9116 << true;
    }
    void quedaEntreBoletoELinha() {
        QFETCH(QList<int>, selecao);
        QFETCH(int, alvo);
        QFETCH(bool, enviar);
        // Creates the titles, then selects them under key 10.
        for (int t : selecao) tituloItau(t);
        titulos(selecao);
        QMap<int, int> slipsAntes;
        for (int t : selecao) slipsAntes[t] = slipsDe(t);
        const QString linhaAntes = linhaDe(alvo);
        const QString emailsDoAlvo = QStringLiteral("select count(*) from brexa.notificacao where chave = '%1'").arg(alvo);
        const int emailsAntes = conta(emailsDoAlvo);
        // The backend's pid is taken before the run, so its disappearance can be watched
        // afterwards.
        const int pid = PQbackendPID(m_conn);
        armaQueda(alvo);
        bool ok = true;
        QString erro;
        {
            TF_eDocImpressaoBoleto f;
            f.Faturamento = 1;
            ok = roda(f, QStringLiteral("I"), false, enviar, &erro);
        }
        desarmaQueda();
        // The caught error and the shown messages together must tell the failure.
        const QString contado = erro + m_msg->texts().join(QLatin1Char('|'));
        QTRY_COMPARE(conta(QStringLiteral("select count(*) from pg_stat_activity where pid = %1").arg(pid)), 0); // the session ended
        QVERIFY2(!ok, "a run whose session ended answered true");
        QVERIFY2(!contado.isEmpty(), "the failure was not told");
        // The target's slip row, line and e-mail all went with the ended session.
        QCOMPARE(slipsDe(alvo), slipsAntes[alvo]);
        QCOMPARE(linhaDe(alvo), linhaAntes);
        QCOMPARE(conta(emailsDoAlvo), emailsAntes);
        // For the other titles, a new stored slip exists exactly when the title got its line.
        for (int t : selecao)
            if (t != alvo) QCOMPARE(slipsDe(t) > slipsAntes[t], !linhaDe(t).isEmpty());

        novaSessao();
        titulos(selecao); // the selection lived in the ended session
        m_msg->clear();
        TF_eDocImpressaoBoleto f;
        f.Faturamento = 1;
        // regerar false; whether 9112 survived the first run or not, each title must end with
        // exactly one more slip, so a slip kept from the first run is reused and not doubled.
        QVERIFY2(roda(f, QStringLiteral("I"), false, enviar, &erro), qPrintable(erro + " | " + m_msg->texts().join(" | ")));
        for (int t : selecao) {
            QCOMPARE(slipsDe(t), slipsAntes[t] + 1);
            boletoELinhaJuntos(f, t);
        }
        // One e-mail for the target when it was asked for, with a PDF attached.
        QCOMPARE(conta(emailsDoAlvo), emailsAntes + (enviar ? 1 : 0));
        if (enviar)
            QCOMPARE(m_tdb.value(QStringLiteral("select substr(encode(a.anexo, 'escape'), 1, 5) from brexa.notificacao_anexo a"
                                                " join brexa.notificacao n using (id_notificacao) where n.chave = '%1'").arg(alvo)),
                     QStringLiteral("%PDF-"));
    }

    // A slip stored by an earlier run whose title never got its digitable line is completed by
    // running the title again, whether the run reuses the stored slip or sends it again.
    void boletoSemLinhaCompletado_data() {
        QTest::addColumn<int>("titulo");
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<bool>("enviar");
        // 9114 reuses its stored slip with "I"; 9115 is sent again by e-mail with "N".
        QTest::newRow("reaproveita") << 9114 << QStringLiteral("I") << false;
        QTest::newRow("reenvia por e-mail") << 9115 << QStringLiteral("N") << true;
    }
    void boletoSemLinhaCompletado() {
        QFETCH(int, titulo);
        QFETCH(QString, operacao);
        QFETCH(bool, enviar);
        tituloItau(titulo);
        titulos({titulo});
        QString erro;
        {
            TF_eDocImpressaoBoleto f;
            f.Faturamento = 1;
            // The first run, with regerar true, stores a slip and writes the line.
            QVERIFY2(roda(f, QStringLiteral("I"), true, false, &erro), qPrintable(erro));
        }
        QCOMPARE(digitos(linhaDe(titulo)).size(), 47);
        // Clearing the line leaves the title as an older run would have left it.
        m_tdb.exec(QStringLiteral("update brexa_fin.titulo_receber set linha_digitavel_boleto = null"
                                  " where sequencial_titulo_receber = %1").arg(titulo));
        m_msg->clear();
        TF_eDocImpressaoBoleto f;
        f.Faturamento = 1;
        // The second run, with regerar false, must fill the line in from the stored slip.
        QVERIFY2(roda(f, operacao, false, enviar, &erro), qPrintable(erro + " | " + m_msg->texts().join(" | ")));
        boletoELinhaJuntos(f, titulo);
    }

    // Homologation: the key is recorded while the account is under homologation; once homologated,
    // a changed observation refuses the slip with this check's own divergence rows, while another
    // station's rows stay and its slips go on.
    void homologacao() {
        // Row 70 puts species 2 on account 20, the Caixa title 9102, under homologation.
        m_tdb.exec("insert into brexa_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente)"
                   " values (70, 2, 20)");
        titulos({9102});
        {
            TF_eDocImpressaoBoleto f;
            f.Faturamento = 1;
            QString erro;
            QVERIFY2(roda(f, QStringLiteral("I"), true, false, &erro), qPrintable(erro));
        }
        // A run under homologation warns but still stores the slip.
        QVERIFY(m_msg->texts().contains(QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!")));
        // The key was recorded with homologado 0, version 1 and the user "operador" in lowercase.
        QCOMPARE(m_tdb.value("select homologado || '/' || versao_chave_boleto || '/' || lower(usuario_chave_boleto)"
                             " from brexa_fin.homologacao_boleto where id_homologacao_boleto = 70"),
                 QStringLiteral("0/1/operador"));
        QCOMPARE(m_tdb.value("select tipo || '/' || sequencial_conta_corrente || '/' || id_especie_cobranca"
                             " from brexa_fin.historico_homologacao where sequencial_titulo_receber = 9102"),
                 QStringLiteral("B/20/2"));
        const QString gravada = m_tdb.value("select chave_boleto from brexa_fin.homologacao_boleto where id_homologacao_boleto = 70");
        // CodificaTexto with "D" turns the recorded key back into 58 "|"-separated fields, of
        // which field 42 is account 20's observation.
        const QStringList campos = CodificaTexto(QStringLiteral("D"), gravada, QString()).split(QLatin1Char('|'));
        QCOMPARE(campos.size(), 58);
        QCOMPARE(campos.at(42), QStringLiteral("Não receber após 30 dias."));
        // The recorded key does not hold the observation in plain text.
        QVERIFY(!gravada.contains(QStringLiteral("receber")));

        // Homologated. Another station's check, on its own connection, has left divergences of its
        // own title and account.
        m_tdb.exec("update brexa_fin.homologacao_boleto set homologado = '1' where id_homologacao_boleto = 70");
        // Another station, on its own connection, leaves a divergence for 9101 on account 10.
        PGconn* outra = m_tdb.connect();
        test::execOn(outra, "insert into brexa_fin.divergencia_homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca,"
                            " sequencial_titulo_receber, campo_alterado, valor_antigo, valor_novo) values (10, 1, 9101, 'Carteira', '109', '112')");
        // Unchanged (an empty name beside the NULL recorded reads the same): the slip is made and the
        // other station's row stays.
        m_tdb.exec("update brexa_fin.conta_corrente set nome_cedente = '' where sequencial_conta_corrente = 20");
        // The earlier homologation warning is cleared so this run's messages stand alone.
        m_msg->clear();
        const int slips = conta("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9102");
        {
            TF_eDocImpressaoBoleto f;
            f.Faturamento = 1;
            QString erro;
            QVERIFY2(roda(f, QStringLiteral("I"), true, false, &erro), qPrintable(erro + " | " + m_msg->texts().join(" | ")));
        }
        // The unchanged parameters let the slip through, one more than before.
        QCOMPARE(conta("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9102"), slips + 1);
        QCOMPARE(test::queryValue(outra, "select count(*) from brexa_fin.divergencia_homologacao_boleto where sequencial_titulo_receber = 9101"),
                 QStringLiteral("1"));
        // Each check is scoped to its own title and account.
        QVERIFY(ExistemDivergenciasHomologacao(9101, 10));
        QVERIFY(!ExistemDivergenciasHomologacao(9102, 20));

        // The observation changes: this check stops with its own rows only; the number it drew stays.
        m_tdb.exec("update brexa_fin.conta_corrente set observacao_boleto = 'Receber até 60 dias.' where sequencial_conta_corrente = 20");
        m_msg->clear();
        // The counter before the refused run.
        const QString numero = m_tdb.value("select numero_boleto from brexa_fin.banco where codigo_banco = 104");
        bool mostrou = false;
        // Armed before the run, because the divergence viewer comes up during it.
        fechaVisualizador(mostrou);
        {
            TF_eDocImpressaoBoleto f;
            f.Faturamento = 1;
            QVERIFY(!roda(f, QStringLiteral("I"), true, false));
            // The refusal sets VDivergenciaHomologacao on the object.
            QVERIFY(f.VDivergenciaHomologacao);
        }
        QVERIFY(mostrou);
        QVERIFY(m_msg->texts().contains(
            QStringLiteral("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!")));
        // No slip stored by the refused run.
        QCOMPARE(conta("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9102"), slips + 1);
        // The number drawn before the check is not given back: the counter is one higher.
        QCOMPARE(m_tdb.value("select numero_boleto from brexa_fin.banco where codigo_banco = 104"), QString::number(numero.toInt() + 1));
        // Only the observation's row, old value then new.
        QCOMPARE(m_tdb.value("select string_agg(campo_alterado || '=' || valor_antigo || '>' || valor_novo, ';')"
                             " from brexa_fin.divergencia_homologacao_boleto where sequencial_titulo_receber = 9102"
                             " and sequencial_conta_corrente = 20"),
                 QStringLiteral("Observação=Não receber após 30 dias.>Receber até 60 dias."));
        QVERIFY(ExistemDivergenciasHomologacao(9102, 20));
        QCOMPARE(test::queryValue(outra, "select count(*) from brexa_fin.divergencia_homologacao_boleto where sequencial_titulo_receber = 9101"),
                 QStringLiteral("1"));

        // The other station goes on with a title of an account out of homologation.
        titulos({9103});
        // 9103 is on account 10, which has no homologation row of its own, so it must still be
        // stored.
        const int slips3 = conta("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9103");
        {
            TF_eDocImpressaoBoleto f;
            f.Faturamento = 1;
            QString erro;
            QVERIFY2(roda(f, QStringLiteral("I"), true, false, &erro), qPrintable(erro + " | " + m_msg->texts().join(" | ")));
        }
        QCOMPARE(conta("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9103"), slips3 + 1);
        // 9102's divergence stays after the other title's run.
        QVERIFY(ExistemDivergenciasHomologacao(9102, 20));
        PQfinish(outra);
    }
};

// QTEST_MAIN starts a QApplication, which the range dialog and the preview need.
QTEST_MAIN(TstExternoGeracao)
#include "tst_externo_geracao.moc"
