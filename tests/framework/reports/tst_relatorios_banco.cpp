// Against the real server: notifications queued with their attachments and read back from the
// tables, all of a notification or none of it, never committing the caller's work; the
// notification screen's road; the print bases' right to print; spreadsheet and PDF export.
#include "reports/TF_Notify.h"
#include "reports/TF_Print_Form.h"
#include "reports/TF_RelatorioExportar.h"

#include "boundfixture.h"
#include "db/dataset.h"
#include "db/query.h"
#include "dialogs/RecordingMessages.h"
#include "pesquisa/TF_PesquisaGlobal2.h"
#include "quandoabrir.h"
#include "report/Report.h"
#include "system/Shell.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <ctime>

using namespace brexa;
using namespace brexa::framework;

namespace {

// Stands in for the system shell so the checks can see which files would be opened without
// launching anything. open records each path in abertos, and print reports success without acting.
struct ShellGravado : ShellService {
    QStringList abertos;
    bool open(const QString& p) override {
        abertos << p;
        return true;
    }
    bool print(const QString&) override { return true; }
};

// Writes conteudo to pasta/nome and returns the full path. It returns an empty string when the
// file cannot be opened for writing, and the write's own result is not checked.
QString grava(const QString& pasta, const QString& nome, const QByteArray& conteudo) {
    const QString caminho = pasta + QLatin1Char('/') + nome;
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(conteudo);
    return caminho;
}

// Builds an attachment for the file at caminho, with its size text from
// TF_Notify::getTamanhoArquivoFormatado. entidade defaults to 0, and notificacaoComDoisAnexos
// shows such an attachment is queued beside those of the notification's own entity, while another
// entity's id keeps it out.
std::shared_ptr<TAnexo> anexo(const QString& caminho, const QVariant& entidade = 0) {
    auto a = std::make_shared<TAnexo>();
    a->nomeArquivo = QFileInfo(caminho).fileName();
    a->caminhoArquivo = caminho;
    a->tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(caminho);
    a->idEntidade = entidade;
    return a;
}

// Builds a notification for entity entidade under process 1 and company 99999, whose subject and
// message carry lower-case tags. The entity gets an empty <LISTA_ANEXO> tag, which notificar fills
// with the attachment names, and a <NOME> tag that fills the subject.
std::shared_ptr<TNotificacoes> notificacao(const QString& chave, const QVariant& entidade) {
    auto n = std::make_shared<TNotificacoes>();
    n->chave = chave;
    n->tabela = QStringLiteral("BREXA_FIN.TITULO_RECEBER");
    n->remetente = QStringLiteral("cobranca@empresa.com.br");
    n->destinatario = QStringLiteral("fin1@cliente.com.br;fin2@cliente.com.br");
    n->assunto = QStringLiteral("Boleto de <nome>");
    n->mensagem = QStringLiteral("Anexos: <lista_anexo>");
    n->codigoEmpresa = 99999;
    n->idProcesso = 1;
    n->Entidade->idEntidade = entidade;
    n->Entidade->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
    n->Entidade->adicionarTag(QStringLiteral("<NOME>"), QStringLiteral("Cliente Dez"));
    return n;
}

// Hex text lets the stored bytea, read back with encode(..., 'hex'), be compared with the file
// bytes as plain strings, nulls and high bytes included.
QString hex(const QByteArray& b) {
    return QString::fromLatin1(b.toHex());
}

// Prints one member of a zip archive to stdout through the unzip program and returns it as UTF-8,
// waiting up to 30 seconds. A missing program or member yields no output, so the checks built on
// it fail rather than raise.
QString unzip(const QString& arquivo, const QString& parte) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, parte});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Runs against the real database bound by BoundFixture, whose m_tdb is read as a separate session.
// The notification tables are emptied before every test, while the reference rows inserted once in
// initTestCase serve all of them.
class TstRelatoriosBanco : public QObject, BoundFixture {
    Q_OBJECT

    QTemporaryDir m_pasta;
    // Paths of the two attachment files written in initTestCase into m_pasta, which lives as long
    // as the test object.
    QString m_a, m_b;
    // Attachment bytes with an embedded null and non-ASCII bytes, built with an explicit length so
    // the null does not end the array. They show whether stored attachments come back byte-exact.
    const QByteArray m_bytesA = QByteArray("texto\0com nulo\xff\xfe", 17);
    // 3000 bytes, which the attachment list shows as 3000 / 1024 = 2,93 Kb.
    const QByteArray m_bytesB = QByteArray(3000, '\x25');

    // Counts rows through m_tdb. The argument is pasted after "from", so a caller may append a
    // where clause, as in "brexa.log_brexa where form = 'chamador'".
    int conta(const QString& tabela) {
        return m_tdb.value(QStringLiteral("select count(*) from ") + tabela).toInt();
    }

private slots:
    void initTestCase() {
        // Data must come back as it went in on the days the clocks jump.
        qputenv("TZ", "America/Sao_Paulo");
        // Client runtime and server session get the same zone, so times written by one and
        // formatted by the other agree.
        qputenv("PGTZ", "America/Sao_Paulo");
        // tzset makes the C runtime reread TZ, which was changed only in the environment.
        tzset();
        // Reference rows: two processes with their senders, a canned text for process 1, three
        // entities with typed addresses, the OPERADOR user tied to entity 30, and a fixed server
        // clock that makes data_criacao predictable.
        bindAfter(QStringLiteral(
            "insert into brexa.processo_notificacao values (1, 'Cobrança', 'cobranca@empresa.com.br'),"
            "  (2, 'Compras', 'compras@empresa.com.br');"
            "insert into brexa.auto_texto values (7, 1, 'Boleto disponível', 'Segue o boleto.');"
            "insert into brexa_ven.entidade (id_entidade, codigo_entidade, nome, e_mail) values"
            "  (10, 1010, 'Cliente Dez', 'dez@cliente.com.br'), (20, 2020, 'Cliente Vinte', null),"
            "  (30, 3030, 'Operador', null);"
            "insert into brexa_ven.entidade_email select nextval('brexa_ven.sq_entidade_email'), e, t, m from"
            "  (values (10, 'FI', 'fin1@cliente.com.br'), (10, 'PE', 'pessoal@cliente.com.br'),"
            "          (10, 'FI', 'fin2@cliente.com.br'), (20, 'CP', 'compras@vinte.com.br'),"
            "          (30, 'FI', 'operador@empresa.com.br')) v(e, t, m);"
            "insert into brexa_rh.funcionario (username, id_entidade) values ('OPERADOR', 30);"
            "insert into brexa.relogio_servidor (fixo) values ('2018-11-04 00:30:00');"));
        // The attachment files are written from the member byte arrays, so stored bytes can be
        // checked against them.
        m_a = grava(m_pasta.path(), QStringLiteral("a.txt"), m_bytesA);
        m_b = grava(m_pasta.path(), QStringLiteral("b.pdf"), m_bytesB);
    }
    // Hands the database back through the fixture once every test has run.
    void cleanupTestCase() { release(); }
    // Runs before every test. Attachments are deleted first because they hang off their
    // notification through id_notificacao. The reference rows stay.
    void init() {
        m_tdb.exec(QStringLiteral("delete from brexa.notificacao_anexo; delete from brexa.notificacao;"));
    }

    // Every prepared statement of TF_Notify must compile against the schema. A failure names the
    // query and the server's message instead of aborting the run.
    void instrucoesPreparadas() {
        TF_Notify f;
        for (db::Query* q :
             {f.qryDestinatario, f.qryRemetente, f.qryEntidade, f.qryInserirEmailEntidade,
              f.qryLocalizaEmailEntidade}) {
            try {
                q->prepare();
            } catch (const db::DatabaseError& e) {
                QFAIL(qPrintable(q->objectName() + QStringLiteral(": ") + e.message()));
            }
        }
        // Process 3 has no row, yet both generated selects must still open with their columns:
        // three for the canned texts, two for an entity's addresses.
        for (double processo : {1.0, 2.0, 3.0}) {
            f.idProcesso = processo;
            for (const QString& sql : {f.sqlEmailsDaEntidade(2020), f.sqlAutoTexto()}) {
                db::Query q;
                q.setSQL(sql);
                q.open();
                QCOMPARE(q.fieldCount(), sql.contains(QLatin1String("AUTO_TEXTO")) ? 3 : 2);
            }
        }
        // Entity code 1010 is entity 10, whose FI addresses match process 1's type. So only its PE
        // address is offered, labelled Pessoal.
        f.idProcesso = 1;
        db::Query emails;
        emails.setSQL(f.sqlEmailsDaEntidade(1010));
        emails.open();
        QCOMPARE(emails.recordCount(), 1); // the entity's addresses of other types than the process's
        QCOMPARE(emails.fieldByName(QStringLiteral("Tipo de Email")).asString(), QStringLiteral("Pessoal"));
    }

    // One notification with three attachments, one tied to entity 77, shows which attachments are
    // queued, how tags are filled, and that every column and byte lands as given.
    void notificacaoComDoisAnexos() {
        auto gravadas = std::make_shared<RecordingMessageService>();
        ScopedMessageService servico(gravadas);
        ListaNotificacoes lista;
        auto n = notificacao(QStringLiteral("123456789012345678"), 10);
        n->ListaAnexos.add(QStringLiteral("a.txt"), anexo(m_a));
        n->ListaAnexos.add(QStringLiteral("b.pdf"), anexo(m_b, 10));
        // Same file as a.txt, but entidade 77 is not the notification's 10, so it is neither named
        // nor stored.
        n->ListaAnexos.add(QStringLiteral("c.txt"), anexo(m_a, 77)); // another entity's
        lista.add(QStringLiteral("123456789012345678"), n);
        TF_Notify f;
        QVERIFY(f.notificar(lista));
        // A clean run shows no message at all.
        QCOMPARE(gravadas->texts(), QStringList());
        // The attachment tag, first in the entity's list, now holds the queued names joined by ";
        // ".
        QCOMPARE(n->Entidade->ListaTags.objeto(0)->valor.toString(), QStringLiteral("a.txt; b.pdf"));

        // The fixed server clock, the OPERADOR user and the tags replaced whatever their case all
        // show in the one row, with tipo E and enviado 0.
        QCOMPARE(
            m_tdb.value(QStringLiteral(
                "select concat_ws('|', id_processo_notificacao, to_char(data_criacao, 'YYYY-MM-DD "
                "HH24:MI:SS'),"
                " usuario_criacao, tipo, remetente, destinatario, assunto, mensagem, enviado, tabela, chave,"
                " codigo_empresa) from brexa.notificacao")),
            QStringLiteral(
                "1|2018-11-04 00:30:00|OPERADOR|E|cobranca@empresa.com.br|"
                "fin1@cliente.com.br;fin2@cliente.com.br|Boleto de Cliente Dez|Anexos: a.txt; b.pdf|0|"
                "BREXA_FIN.TITULO_RECEBER|123456789012345678|99999"));
        // Attachment rows in insertion order, each name with its bytes in hex, must equal the
        // files byte for byte.
        QCOMPARE(m_tdb.value(QStringLiteral(
                     "select string_agg(nome_arquivo || ':' || encode(anexo, 'hex'), ',' order by "
                     "id_notificacao_anexo) from brexa.notificacao_anexo a join brexa.notificacao n"
                     " using (id_notificacao)")),
                 QStringLiteral("a.txt:") + hex(m_bytesA) + QStringLiteral(",b.pdf:") + hex(m_bytesB));
    }

    // A notification whose entity carries no tags leaves the message's tag as typed, but still
    // stores its attachment.
    void semEtiquetaDeAnexos() {
        ListaNotificacoes lista;
        auto n = notificacao(QStringLiteral("1"), 10);
        // Replacing the entity drops both tags that notificacao added.
        n->Entidade = std::make_shared<TEntidade>();
        n->Entidade->idEntidade = 10;
        n->ListaAnexos.add(QStringLiteral("a.txt"), anexo(m_a));
        lista.add(QStringLiteral("1"), n);
        TF_Notify f;
        QVERIFY(f.notificar(lista));
        QCOMPARE(m_tdb.value(QStringLiteral("select mensagem from brexa.notificacao")),
                 QStringLiteral("Anexos: <lista_anexo>"));
        QCOMPARE(conta(QStringLiteral("brexa.notificacao_anexo")), 1);
        // An empty list returns false.
        QVERIFY(!f.notificar(ListaNotificacoes())); // nothing to queue is no success
    }

    // Two ways the second attachment of the first notification can fail: its file is gone before
    // reading, or its 300-character name is refused by the database.
    void falhaNoSegundoAnexoNaoDeixaNada_data() {
        QTest::addColumn<int>("falha");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("arquivo que sumiu") << 0 << "Erro ao gerar Notificação. Erro: o arquivo";
        QTest::newRow("nome que o banco recusa") << 1 << "Erro ao gerar Anexo Notificação. Erro: ";
    }
    // The first notification must leave no row at all, the second must still be written whole, and
    // the single error message says at which step it failed.
    void falhaNoSegundoAnexoNaoDeixaNada() {
        QFETCH(int, falha);
        QFETCH(QString, mensagem);
        auto gravadas = std::make_shared<RecordingMessageService>();
        ScopedMessageService servico(gravadas);
        ListaNotificacoes lista;
        auto n1 = notificacao(QStringLiteral("111"), 10);
        n1->ListaAnexos.add(QStringLiteral("a.txt"), anexo(m_a));
        auto segundo = anexo(m_b);
        if (falha == 0) segundo->caminhoArquivo = m_pasta.filePath(QStringLiteral("sumiu.pdf"));
        if (falha == 1) segundo->nomeArquivo = QString(300, QLatin1Char('n')) + QStringLiteral(".pdf");
        n1->ListaAnexos.add(QStringLiteral("b.pdf"), segundo);
        auto n2 = notificacao(QStringLiteral("222"), 20);
        n2->ListaAnexos.add(QStringLiteral("a.txt"), anexo(m_a));
        lista.add(QStringLiteral("111"), n1);
        lista.add(QStringLiteral("222"), n2);
        TF_Notify f;
        QStringList escritas;
        // escritas receives the key of each notification written, here only 222, while the overall
        // result reports the failure.
        QVERIFY(!f.notificar(lista, &escritas));
        QCOMPARE(escritas, QStringList{QStringLiteral("222")});
        QCOMPARE(gravadas->texts().size(), 1);
        QVERIFY2(gravadas->texts().first().startsWith(mensagem), qPrintable(gravadas->texts().first()));
        QCOMPARE(gravadas->records().first().type, MsgDlgType::Error);
        // The first notification left nothing; the next one went in whole.
        QCOMPARE(m_tdb.value(QStringLiteral("select string_agg(chave, ',') from brexa.notificacao")),
                 QStringLiteral("222"));
        // The one attachment row is 222's. The a.txt row of 111, inserted before its second
        // attachment failed, was undone with it.
        QCOMPARE(conta(QStringLiteral("brexa.notificacao_anexo")), 1);
    }

    // notificar must nest inside a transaction the caller already opened, neither committing nor
    // aborting it.
    void naoConfirmaATransacaoDoChamador() {
        auto gravadas = std::make_shared<RecordingMessageService>();
        ScopedMessageService servico(gravadas);
        TF_Notify f;
        ListaNotificacoes boa, ruim;
        auto n = notificacao(QStringLiteral("333"), 10);
        n->ListaAnexos.add(QStringLiteral("a.txt"), anexo(m_a));
        boa.add(QStringLiteral("333"), n);
        auto r = notificacao(QStringLiteral("444"), 10);
        r->ListaAnexos.add(QStringLiteral("x"), anexo(m_pasta.filePath(QStringLiteral("nao-existe"))));
        ruim.add(QStringLiteral("444"), r);

        // The caller's work and the notification go or stay together: nothing is committed early.
        m_db->startTransaction();
        m_db->execute(QStringLiteral("insert into brexa.log_brexa (usuario, form) values ('T', 'chamador')"));
        QVERIFY(f.notificar(boa));
        // m_tdb counts from its own session, so rows not yet committed through m_db stay invisible
        // to it.
        QCOMPARE(conta(QStringLiteral("brexa.notificacao")), 0); // another session sees nothing yet
        QCOMPARE(conta(QStringLiteral("brexa.log_brexa where form = 'chamador'")), 0);
        // Rolling back the caller's transaction takes the queued notification with it, so it was
        // never committed on its own.
        m_db->rollback();
        QCOMPARE(conta(QStringLiteral("brexa.notificacao")), 0);
        QCOMPARE(conta(QStringLiteral("brexa.log_brexa where form = 'chamador'")), 0);

        // A failing notification inside the caller's transaction undoes only itself.
        m_db->startTransaction();
        m_db->execute(QStringLiteral("insert into brexa.log_brexa (usuario, form) values ('T', 'chamador')"));
        // The missing file fails this notification. Its partial rows are undone, while the
        // caller's insert and transaction stay usable for the next call.
        QVERIFY(!f.notificar(ruim));
        QVERIFY(f.notificar(boa));
        // After the commit, the caller's row and the good notification appear together, with only
        // the good one's attachment.
        m_db->commit();
        QCOMPARE(conta(QStringLiteral("brexa.log_brexa where form = 'chamador'")), 1);
        QCOMPARE(m_tdb.value(QStringLiteral("select string_agg(chave, ',') from brexa.notificacao")),
                 QStringLiteral("333"));
        QCOMPARE(conta(QStringLiteral("brexa.notificacao_anexo")), 1);
    }

    // Tags match whatever their case, and a value can bring in a tag that a later entry replaces.
    // Trace: <A> turns "<a>-<b>-<A>" into "x<B>-<b>-x<B>", then <B> makes each "<B>" and "<b>" a
    // y, giving "xy-y-xy".
    void etiquetasEmQualquerCaixa() {
        ListaTexto<TTag> tags;
        tags.add(QStringLiteral("<A>"),
                 std::make_shared<TTag>(TTag{QStringLiteral("<A>"), QStringLiteral("x<B>")}));
        tags.add(QStringLiteral("<B>"),
                 std::make_shared<TTag>(TTag{QStringLiteral("<B>"), QStringLiteral("y")}));
        // Replacement goes tag after tag: a value holding a later tag is replaced again.
        QCOMPARE(TF_Notify::SubstituiVariavelMensagem(tags, QStringLiteral("<a>-<b>-<A>")),
                 QStringLiteral("xy-y-xy"));
    }

    // Sizes step up by 1024 and use a decimal comma: 1536 / 1024 = 1,5 Kb, while exactly 1024
    // stays in bytes. 1048577 bytes is 1,000001 Mb, shown as 1 Mb, and 2684354560 / 1024³ = 2,5
    // Gb.
    void tamanhoDoArquivo_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("texto");
        QTest::newRow("1536 bytes") << qint64(1536) << "1,5 Kb";
        QTest::newRow("exatamente 1024") << qint64(1024) << "1024 bytes";
        // A missing file's size, -1, passes through as bytes.
        QTest::newRow("não existe") << qint64(-1) << "-1 bytes";
        QTest::newRow("pouco mais de 1 Mb") << qint64(1048577) << "1 Mb";
        QTest::newRow("3 GB") << qint64(3221225472LL) << "3 Gb";
        QTest::newRow("2,5 GB") << qint64(2684354560LL) << "2,5 Gb";
    }
    void tamanhoDoArquivo() {
        QFETCH(qint64, bytes);
        QFETCH(QString, texto);
        QCOMPARE(TF_Notify::FormataTamanhoArquivo(bytes), texto);
    }

    // The same formatting read from real files: 1536 written bytes give 1,5 Kb, and an absent file
    // gives the -1 case.
    void tamanhoDeArquivosReais() {
        QCOMPARE(TF_Notify::getTamanhoArquivoFormatado(
                     grava(m_pasta.path(), QStringLiteral("k.bin"), QByteArray(1536, 'k'))),
                 QStringLiteral("1,5 Kb"));
        QCOMPARE(TF_Notify::getTamanhoArquivoFormatado(m_pasta.filePath(QStringLiteral("nada"))),
                 QStringLiteral("-1 bytes"));
    }

    void enderecos_data() {
        QTest::addColumn<QString>("destinatario");
        QTest::addColumn<bool>("valido");
        QTest::newRow("um") << "joao@empresa.com.br" << true;
        QTest::newRow("dois") << "joao@empresa.com.br;maria@empresa.com.br" << true;
        QTest::newRow("ponto e vírgula no fim") << "joao@empresa.com.br;" << false;
        QTest::newRow("sem ponto") << "joao@empresacom" << false;
        QTest::newRow("curto") << "a@b.com" << false;
        QTest::newRow("duas arrobas") << "jo@o@empresa.com" << false;
        QTest::newRow("acento") << "joão@empresa.com" << false;
        QTest::newRow("ponto depois da arroba") << "joao@.empresa.com" << false;
        QTest::newRow("ponto antes da arroba") << "joao.@empresa.com" << false;
        QTest::newRow("começa com ponto") << ".joao@empresa.com" << false;
        QTest::newRow("segundo inválido") << "joao@empresa.com.br;maria" << false;
    }
    // An invalid list shows exactly one message, naming the notification's key and name. A valid
    // one shows none.
    void enderecos() {
        QFETCH(QString, destinatario);
        QFETCH(bool, valido);
        auto gravadas = std::make_shared<RecordingMessageService>();
        ScopedMessageService servico(gravadas);
        ListaNotificacoes lista;
        auto n = notificacao(QStringLiteral("55"), 10);
        // nome is set because the message names it, and notificacao does not set it.
        n->nome = QStringLiteral("Cliente Dez");
        n->destinatario = destinatario;
        lista.add(QStringLiteral("55"), n);
        TF_Notify f;
        QCOMPARE(f.validarListaDeEmail(lista), valido);
        QCOMPARE(gravadas->texts(),
                 valido ? QStringList()
                        : QStringList{QStringLiteral("Email Inválido para a Entidade: 55 - Cliente Dez!")});
    }

    // Walks the notification screen end to end. It covers senders and recipients for process 1,
    // attachments, selection buttons, canned texts and extra addresses through the search dialog,
    // and sending with and without an address for every recipient.
    void envioPelaTela() {
        auto gravadas = std::make_shared<RecordingMessageService>();
        ScopedMessageService servico(gravadas);
        auto shell = std::make_shared<ShellGravado>();
        // The recording shell replaces the system one until the end of this test, so opened files
        // are only listed.
        auto shellAnterior = setShellService(shell);
        auto entidades = std::make_shared<ListaEntidades>();
        for (int id : {10, 20}) {
            auto e = std::make_shared<TEntidade>();
            e->idEntidade = id;
            e->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
            entidades->add(QString::number(id), e);
        }
        TF_Notify f;
        f.gerenciarNotificacoes(1, QStringLiteral("BREXA_FIN.TITULO_RECEBER"), entidades, 1, true);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The process's sender comes first and is current. OPERADOR's FI address, through entity
        // 30, is the second choice.
        QCOMPARE(f.cmbRemetente->count(), 2);
        QCOMPARE(f.cmbRemetente->currentText(), QStringLiteral("cobranca@empresa.com.br"));
        QCOMPARE(f.cmbRemetente->itemText(1), QStringLiteral("operador@empresa.com.br"));
        db::Query& grade = *f.qryDestinatario;
        // One row per entity, with entity 10's two FI addresses joined by ";".
        QCOMPARE(grade.recordCount(), 2);
        const db::Field& email = grade.fieldByName(QStringLiteral("EMAIL"));
        QCOMPARE(grade.valueAt(0, email).toString(),
                 QStringLiteral("fin1@cliente.com.br;fin2@cliente.com.br"));
        QVERIFY(grade.valueAt(1, email).isNull()); // its only address is not of this process's type

        // Files: each once; opened through the shell as a private copy under its bare name.
        QStringList escolhidos{m_a, m_a, m_b};
        // escolheArquivo stands in for the file dialog. Each click takes the next path: a.txt
        // twice, then b.pdf.
        f.escolheArquivo = [&] { return escolhidos.takeFirst(); };
        f.btnAnexarArquivo->click();
        f.btnAnexarArquivo->click();
        f.btnAnexarArquivo->click();
        // The second a.txt is refused with a warning, so the list keeps two files.
        QCOMPARE(gravadas->texts(),
                 QStringList{
                     QStringLiteral("ATENÇÃO: O Arquivo \" a.txt\" já foi anexado. Por favor verifique.")});
        QCOMPARE(f.lvAnexos->topLevelItemCount(), 2);
        // b.pdf's 3000 bytes show as 2,93 Kb.
        QCOMPARE(f.lvAnexos->topLevelItem(1)->text(1), QStringLiteral("2,93 Kb"));
        f.lvAnexos->setCurrentItem(f.lvAnexos->topLevelItem(0));
        // Double-clicking opens the current item, here a.txt.
        f.lvAnexosDblClick();
        QCOMPARE(shell->abertos.size(), 1);
        // The opened path is a copy under the bare file name, in another folder that gives no read
        // access to group or others, and its bytes equal the original.
        const QFileInfo copia(shell->abertos.first());
        QCOMPARE(copia.fileName(), QStringLiteral("a.txt"));
        QVERIFY(copia.absolutePath() != QFileInfo(m_a).absolutePath());
        QCOMPARE(QFileInfo(copia.absolutePath()).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
        QFile lida(copia.absoluteFilePath());
        QVERIFY(lida.open(QIODevice::ReadOnly));
        QCOMPARE(lida.readAll(), m_bytesA);
        gravadas->clear();

        // The selection buttons, and sending with nobody ticked.
        const db::Field& sel = grade.fieldByName(QStringLiteral("SELECIONADO"));
        // Reads the two rows' SELECIONADO flags as a two-digit string, first row first.
        auto marcados = [&] {
            return QString::number(grade.valueAt(0, sel).toInt()) +
                   QString::number(grade.valueAt(1, sel).toInt());
        };
        // setRecNo is 1-based, so this unticks the first row, giving 01, which the invert button
        // turns into 10.
        grade.setRecNo(1);
        grade.edit();
        grade.fieldByName(QStringLiteral("SELECIONADO")).setAsInteger(0);
        grade.post();
        f.b_InverterSelecao->click();
        QCOMPARE(marcados(), QStringLiteral("10"));
        f.b_DesmarcarTodos->click();
        QCOMPARE(marcados(), QStringLiteral("00"));
        // The answer is queued before the click because sending asks for confirmation first. With
        // no row ticked, the warning is the last text shown.
        gravadas->answer(MsgDlgBtn::Yes);
        f.btnEnviar->click();
        QCOMPARE(
            gravadas->texts().last(),
            QStringLiteral("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."));
        f.b_SelecionarTodos->click();
        QCOMPARE(marcados(), QStringLiteral("11"));
        gravadas->clear();

        // A canned subject and message, and another address of the entity, through the global
        // search dialog; a cancelled search changes nothing.
        QVERIFY(F_PesquisaGlobal2);
        // quandoAbrir hands the opened search dialog to the lambda. Here the search is cancelled,
        // and subject and message stay empty.
        quandoAbrir<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2* d) { d->B_Cancela->click(); });
        f.btnLocalizarAssuntoClick();
        QVERIFY(f.edtAssunto->text().isEmpty());
        QVERIFY(f.meMensagens->toPlainText().isEmpty());
        QStringList vistos;
        // Each search must offer exactly one row. Its first two fields are noted and the choice
        // confirmed.
        auto escolhe = [&](TF_PesquisaGlobal2* d) {
            QCOMPARE(d->Query->recordCount(), 1);
            vistos << d->Query->field(0).asString() + QLatin1Char('|') + d->Query->field(1).asString();
            d->OK1->trigger();
        };
        quandoAbrir<TF_PesquisaGlobal2>(escolhe);
        // Process 1's canned text 7 fills subject and message.
        f.btnLocalizarAssuntoClick();
        QCOMPARE(f.edtAssunto->text(), QStringLiteral("Boleto disponível"));
        QCOMPARE(f.meMensagens->toPlainText(), QStringLiteral("Segue o boleto."));
        // With the first row current, the address search offers entity 10's one address of another
        // type, and the choice is appended after a ";".
        grade.setRecNo(1);
        quandoAbrir<TF_PesquisaGlobal2>(escolhe);
        f.btnEmailDestinatarioClick();
        QCOMPARE(vistos, (QStringList{QStringLiteral("7|Boleto disponível"),
                                      QStringLiteral("pessoal@cliente.com.br|Pessoal")}));
        QCOMPARE(grade.valueAt(0, email).toString(),
                 QStringLiteral("fin1@cliente.com.br;fin2@cliente.com.br;pessoal@cliente.com.br"));
        // The first row's addresses are put back, so the send below writes only the FI pair for
        // entity 10.
        grade.setRecNo(1);
        grade.edit();
        grade.fieldByName(QStringLiteral("EMAIL"))
            .setAsString(QStringLiteral("fin1@cliente.com.br;fin2@cliente.com.br"));
        grade.post();

        f.edtAssunto->setText(QStringLiteral("Boleto"));
        f.meMensagens->setPlainText(QStringLiteral("Segue: <LISTA_ANEXO>"));
        // A recipient without an address: the message, nothing written, the form stays for the fix.
        gravadas->answer(MsgDlgBtn::Yes);
        f.btnEnviar->click();
        QCOMPARE(gravadas->texts(),
                 (QStringList{
                     QStringLiteral("Deseja Enviar as Notificações?"),
                     QStringLiteral("É Necessário informar o Email para a Entidade: 20 - Cliente Vinte!")}));
        // The form stays open with nothing written, so the missing address can be filled in.
        QVERIFY(f.isVisible());
        QCOMPARE(conta(QStringLiteral("brexa.notificacao")), 0);

        // The second row, entity 20, gets an address in mixed case.
        grade.setRecNo(2);
        grade.edit();
        grade.fieldByName(QStringLiteral("EMAIL")).setAsString(QStringLiteral("Compras@Vinte.com.br"));
        grade.post();
        gravadas->clear();
        gravadas->answer(MsgDlgBtn::Yes);
        f.btnEnviar->click();
        QCOMPARE(gravadas->texts(), (QStringList{QStringLiteral("Deseja Enviar as Notificações?"),
                                                 QStringLiteral("Notificações Geradas com Sucesso!")}));
        // After success the form closes.
        QVERIFY(!f.isVisible());
        // Each row's message has its tag replaced by both attachment names, and the typed address
        // is stored as typed. Two notifications with two attachments each make four attachment
        // rows.
        QCOMPARE(m_tdb.value(QStringLiteral(
                     "select string_agg(chave || '>' || destinatario || '>' || mensagem, ',' order by chave)"
                     " from brexa.notificacao")),
                 QStringLiteral("10>fin1@cliente.com.br;fin2@cliente.com.br>Segue: a.txt; b.pdf,"
                                "20>Compras@Vinte.com.br>Segue: a.txt; b.pdf"));
        QCOMPARE(conta(QStringLiteral("brexa.notificacao_anexo")), 4);
        // The typed address joined the entity's book under the process's type, in small letters.
        QCOMPARE(m_tdb.value(QStringLiteral(
                     "select string_agg(tipo_mail || ':' || email, ',' order by"
                     " id_entidade_email) from brexa_ven.entidade_email where id_entidade = 20")),
                 QStringLiteral("CP:compras@vinte.com.br,FI:compras@vinte.com.br"));
        // The system shell is handed back for the tests that follow.
        setShellService(shellAnterior);
    }

    // Entity 10's notification goes through and is unticked. Entity 20's stays ticked, with the
    // server's text shown, and the form stays open.
    void envioComFalhaDesmarcaOQueFoi() {
        // The sender refuses one entity's row: what went is unticked, the form stays for the rest.
        m_tdb.exec(QStringLiteral(
            "create function brexa.recusa_vinte() returns trigger language plpgsql as $$ begin"
            " if new.chave = '20' then raise exception 'destinatário bloqueado'; end if; return new; end $$;"
            "create trigger recusa_vinte before insert on brexa.notificacao for each row execute function "
            "brexa.recusa_vinte();"));
        auto gravadas = std::make_shared<RecordingMessageService>();
        ScopedMessageService servico(gravadas);
        auto entidades = std::make_shared<ListaEntidades>();
        for (int id : {10, 20}) {
            auto e = std::make_shared<TEntidade>();
            e->idEntidade = id;
            entidades->add(QString::number(id), e);
        }
        TF_Notify f;
        // The entities here carry no tags, so the message is stored as typed.
        f.gerenciarNotificacoes(1, QStringLiteral("BREXA_FIN.TITULO_RECEBER"), entidades, 1, false);
        f.show();
        db::Query& grade = *f.qryDestinatario;
        // Entity 10 keeps its FI addresses from the load. Entity 20 needs one typed in, or sending
        // would stop at the missing-address message before anything is written.
        grade.setRecNo(2);
        grade.edit();
        grade.fieldByName(QStringLiteral("EMAIL")).setAsString(QStringLiteral("vinte@cliente.com.br"));
        grade.post();
        f.edtAssunto->setText(QStringLiteral("Aviso"));
        f.meMensagens->setPlainText(QStringLiteral("Texto"));
        gravadas->answer(MsgDlgBtn::Yes);
        f.btnEnviar->click();
        // The trigger is dropped straight after the click so later tests insert freely. The checks
        // below read only what the click left.
        m_tdb.exec(QStringLiteral(
            "drop trigger recusa_vinte on brexa.notificacao; drop function brexa.recusa_vinte();"));
        // Two messages: the confirmation, then the error carrying the trigger's text.
        QCOMPARE(gravadas->texts().size(), 2);
        QVERIFY(gravadas->texts().at(1).contains(QStringLiteral("destinatário bloqueado")));
        QVERIFY(f.isVisible());
        const db::Field& sel = grade.fieldByName(QStringLiteral("SELECIONADO"));
        // Entity 10's row was written and is unticked. Entity 20's row stays ticked for a retry.
        QCOMPARE(grade.valueAt(0, sel).toInt(), 0);
        QCOMPARE(grade.valueAt(1, sel).toInt(), 1);
        QCOMPARE(m_tdb.value(QStringLiteral("select string_agg(chave, ',') from brexa.notificacao")),
                 QStringLiteral("10"));
    }

    // --- Print bases and export ----------------------------------------------------------------

    void direitoDeImprimir_data() {
        QTest::addColumn<QString>("formulario");
        QTest::addColumn<bool>("pode");
        QTest::newRow("negado") << "F_Relatorio_Negado" << false;
        QTest::newRow("permitido") << "F_Relatorio_Livre" << true;
    }
    // Printing rights are looked up by the form's object name for OPERADOR. The name is set before
    // the form is shown, and both buttons follow the one denied row.
    void direitoDeImprimir() {
        QFETCH(QString, formulario);
        QFETCH(bool, pode);
        // Only F_Relatorio_Negado is denied, and the table is reset so each data row starts alike.
        m_tdb.exec(QStringLiteral(
            "delete from brexa.permissao_negada;"
            "insert into brexa.permissao_negada values ('OPERADOR', 'F_Relatorio_Negado', 'print')"));
        TF_Print_Form f;
        f.setObjectName(formulario);
        f.show();
        QCOMPARE(f.B_Imprime->isEnabled(), pode);
        QCOMPARE(f.B_Visualiza->isEnabled(), pode);
    }

    void enterPassaAoProximoCampo() {
        // The older base moves on from a memo too; the "5" base leaves Enter to the memo.
        TF_Print_Form f;
        // The widgets go into the form's Corpo in this order, which is the order Enter moves
        // through.
        auto* a = new QLineEdit(&f);
        auto* memo = new QPlainTextEdit(&f);
        auto* b = new QLineEdit(&f);
        for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(memo), static_cast<QWidget*>(b)})
            f.Corpo()->addWidget(w);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        a->setFocus();
        // Enter moves from the line edit to the memo. On the older base it moves on again from the
        // memo to b without typing a newline.
        QTest::keyClick(a, Qt::Key_Return);
        QVERIFY(memo->hasFocus());
        QTest::keyClick(memo, Qt::Key_Return);
        QVERIFY(b->hasFocus());
        QCOMPARE(memo->toPlainText(), QString());

        // The 5 base also moves on from a line edit, but inside a memo Enter inserts a newline and
        // focus stays.
        TF_Print_Form5 f5;
        auto* a5 = new QLineEdit(&f5);
        auto* memo5 = new QPlainTextEdit(&f5);
        f5.Corpo()->addWidget(a5);
        f5.Corpo()->addWidget(memo5);
        f5.show();
        QVERIFY(QTest::qWaitForWindowActive(&f5));
        a5->setFocus();
        QTest::keyClick(a5, Qt::Key_Return);
        QVERIFY(memo5->hasFocus());
        QTest::keyClick(memo5, Qt::Key_Return);
        QVERIFY(memo5->hasFocus());
        QCOMPARE(memo5->toPlainText(), QStringLiteral("\n"));
    }

    // Exports one row of five typed fields and reads the xlsx parts back to see how each type is
    // written.
    void planilhaComOsTiposDasCelulas() {
        auto gravadas = std::make_shared<RecordingMessageService>();
        ScopedMessageService servico(gravadas);
        auto shell = std::make_shared<ShellGravado>();
        auto shellAnterior = setShellService(shell);
        db::DataSet ds;
        ds.addField(QStringLiteral("DATA"), db::FieldType::Date);
        ds.addField(QStringLiteral("NUMERO"), db::FieldType::String, 10);
        ds.addField(QStringLiteral("VALOR"), db::FieldType::Float);
        ds.addField(QStringLiteral("QTD"), db::FieldType::SmallInt);
        ds.addField(QStringLiteral("EXATO"), db::FieldType::Decimal);
        ds.open();
        ds.append();
        ds.fieldByName(QStringLiteral("DATA")).setValue(QDate(2018, 11, 5));
        ds.fieldByName(QStringLiteral("NUMERO")).setAsString(QStringLiteral("00123"));
        ds.fieldByName(QStringLiteral("VALOR")).setAsFloat(1234.5678);
        ds.fieldByName(QStringLiteral("QTD")).setAsInteger(7);
        // The decimal is given with a comma and must come out as the number 98.7654.
        ds.fieldByName(QStringLiteral("EXATO")).setAsString(QStringLiteral("98,7654"));
        ds.post();
        TF_Print_Form5 f;
        const QString arquivo = m_pasta.filePath(QStringLiteral("exportado.xlsx"));
        // Yes answers the question after the export, which opens the file through the shell by its
        // absolute path.
        gravadas->answer(MsgDlgBtn::Yes);
        f.exportar_excel2(ds, arquivo);
        QCOMPARE(gravadas->records().first().caption, QStringLiteral(".:: Processo Concluído ::."));
        QCOMPARE(shell->abertos, QStringList{QFileInfo(arquivo).absoluteFilePath()});
        // The one sheet is named Relatório.
        QVERIFY(
            unzip(arquivo, QStringLiteral("xl/workbook.xml")).contains(QStringLiteral("name=\"Relatório\"")));
        const QString folha = unzip(arquivo, QStringLiteral("xl/worksheets/sheet1.xml"));
        // The date lands as a numeric cell with a style index, the way spreadsheets store dates.
        QVERIFY2(
            QRegularExpression(QStringLiteral("<c r=\"A2\" s=\"\\d+\"><v>43409</v>")).match(folha).hasMatch(),
            qPrintable(folha));
        // The string stays text in the shared-string table, so its leading zeros survive, as the
        // sharedStrings.xml check confirms.
        QVERIFY(QRegularExpression(QStringLiteral("<c r=\"B2\" t=\"s\">")).match(folha).hasMatch());
        QVERIFY(folha.contains(QStringLiteral("<c r=\"C2\"><v>1234.5678</v>")));
        // The small-integer column comes out as a shared string, not as a number.
        QVERIFY(QRegularExpression(QStringLiteral("<c r=\"D2\" t=\"s\">")).match(folha).hasMatch());
        QVERIFY(folha.contains(QStringLiteral("<c r=\"E2\"><v>98.7654</v>"))); // a numeric column's value
        QVERIFY(unzip(arquivo, QStringLiteral("xl/sharedStrings.xml")).contains(QStringLiteral(">00123<")));

        // A folder that does not exist: the message, no file, nothing raised.
        gravadas->clear();
        // A path inside a folder that does not exist gives one message and no exception, and the
        // folder is not created.
        f.exportar_excel2(ds, m_pasta.filePath(QStringLiteral("nao/existe.xlsx")));
        QCOMPARE(gravadas->texts(),
                 QStringList{QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado "
                                            "o programa: Office ou OpenOffice.")});
        QVERIFY(!QFileInfo::exists(m_pasta.filePath(QStringLiteral("nao"))));
        setShellService(shellAnterior);
    }

    // Answering No leaves the existing file's bytes as they were. Answering Yes replaces them with
    // a PDF and reports success.
    void pdfPerguntaAntesDeSobrescrever() {
        auto gravadas = std::make_shared<RecordingMessageService>();
        ScopedMessageService servico(gravadas);
        report::ReportDefinition d;
        d.addBand(report::BandKind::Title, QStringLiteral("T"), 10)
            .add(report::label(QStringLiteral("L"), {0, 0, 50, 6}, QStringLiteral("Relatório exportado")));
        report::Report r(d);
        const QString pdf = grava(m_pasta.path(), QStringLiteral("existente.pdf"), "anterior");
        TF_Print_Form5 f;
        // Queued before the call because the file already exists, so the overwrite question comes
        // first.
        gravadas->answer(MsgDlgBtn::No);
        f.exportar_pdf(r, pdf);
        QCOMPARE(gravadas->texts(),
                 QStringList{QStringLiteral(
                     "O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?")});
        QFile antes(pdf);
        QVERIFY(antes.open(QIODevice::ReadOnly));
        QCOMPARE(antes.readAll(), QByteArray("anterior"));
        antes.close();
        gravadas->clear();
        gravadas->answer(MsgDlgBtn::Yes);
        f.exportar_pdf(r, pdf);
        QCOMPARE(gravadas->texts().last(), QStringLiteral("Relatório exportado com sucesso"));
        QVERIFY(antes.open(QIODevice::ReadOnly));
        QVERIFY(antes.readAll().startsWith("%PDF"));
    }

    // Drives the export dialog: the default format, the empty-path message, the save question, and
    // which file each format writes.
    void dialogoDeExportacao() {
        auto gravadas = std::make_shared<RecordingMessageService>();
        ScopedMessageService servico(gravadas);
        report::ReportDefinition d;
        d.addBand(report::BandKind::Title, QStringLiteral("T"), 10)
            .add(report::label(QStringLiteral("L"), {0, 0, 50, 6}, QStringLiteral("x")));
        report::Report r(d);
        db::DataSet ds;
        ds.addField(QStringLiteral("A"), db::FieldType::String, 5);
        ds.open();
        TF_RelatorioExportar e;
        e.Q_Registro = &ds;
        e.ppRelatorio = &r;
        e.show();
        QVERIFY(QTest::qWaitForWindowActive(&e));
        // Excel is the default format, and the action button reads Salvar with S as its
        // accelerator.
        QCOMPARE(e.cxComboFormaExportar->currentText(), QStringLiteral("Excel"));
        QCOMPARE(e.B_Localiza->text(), QStringLiteral("&Salvar"));
        // An empty path gives one message and puts focus on the path field.
        e.B_Localiza->click();
        QCOMPARE(gravadas->texts(),
                 QStringList{QStringLiteral(
                     "Não foi informado o caminho para salvar o arquivo. Por favor, verifique!")});
        QVERIFY(e.caminho->hasFocus());
        // The file question gives an xlsx name; with PDF chosen the file is that name plus ".pdf".
        const QString escolhido = m_pasta.filePath(QStringLiteral("relatorio.xlsx"));
        // answerSaveFile makes the save question return this path, which b_arquivo puts into
        // caminho unchanged.
        gravadas->answerSaveFile(escolhido);
        e.b_arquivo->click();
        QCOMPARE(e.caminho->text(), escolhido);
        e.cxComboFormaExportar->setCurrentText(QStringLiteral("PDF"));
        // With PDF chosen, the file written is the chosen name plus .pdf, and the dialog stays
        // open.
        e.B_Localiza->click();
        QVERIFY(QFileInfo::exists(escolhido + QStringLiteral(".pdf")));
        QVERIFY(e.isVisible());
        e.cxComboFormaExportar->setCurrentText(QStringLiteral("Excel"));
        // With Excel chosen, the chosen name itself is written.
        e.B_Localiza->click(); // the question to open it is answered No
        QVERIFY(QFileInfo::exists(escolhido));
    }
};

// Builds the runner's main function. The moc include below supplies the Q_OBJECT code for a class
// declared in this .cpp.
QTEST_MAIN(TstRelatoriosBanco)
#include "tst_relatorios_banco.moc"
