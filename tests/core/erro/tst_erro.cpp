// The error form against the real server: the user's text for a raw error, the technical text
// on the clipboard, and the accounting-inconsistency road.
#include "erro/TF_Erro.h"

#include "boundfixture.h"
#include "db/query.h"
#include "dialogs/Guard.h"
#include "testdatabase.h"

#include <QApplication>
#include <QClipboard>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace brexa;
using brexa::test::queryValue;

namespace {
// Records what would be shown modally instead of waiting for the user.
struct ErroGravado : core::TF_Erro {
    // mostradas gets the memo text each time the form would open modally, and listas counts the
    // inconsistency listings. linhasDaLista gathers grid columns 2 and 5 joined by "|".
    // falhaAoMostrar makes the listing throw.
    QStringList mostradas;
    int listas = 0;
    QStringList linhasDaLista;
    bool falhaAoMostrar = false;
    // Instead of blocking, the override records the text and reports acceptance, so Translate goes
    // on as if the user closed the form.
    int exec() override {
        mostradas << Memo1->toPlainText();
        return Accepted;
    }
    void MostraInconsistencias(core::TF_ProcessarContabilizacaoInconsistencia& form) override {
        ++listas;
        // The count is raised before throwing, so the failing row still sees listas equal to 1 and
        // no recorded lines.
        if (falhaAoMostrar) throw std::runtime_error("impressora desligada");
        QAbstractItemModel* m = form.cxGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r)
            linhasDaLista << m->data(m->index(r, 2)).toString() + "|" + m->data(m->index(r, 5)).toString();
    }
};

// Hands back the exception the statement raised, or a null pointer when it succeeds. Callers check
// it with QVERIFY before use.
std::exception_ptr falhaDoServidor(db::Database& base, const QString& sql) {
    try {
        base.execute(sql);
    } catch (...) {
        return std::current_exception();
    }
    return {};
}
} // namespace

class TstErro : public QObject, BoundFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Company 1 must exist, so inserting code 1 again violates the unique key. The translation
        // row maps any message matching that LIKE pattern to the user text.
        bindAfter("insert into brexa_fis.empresa (codigo_empresa, razao_social) values (1, 'Empresa Um');"
                  "insert into pkg_erro.traducao values ('%violates unique constraint%', 'Registro já "
                  "cadastrado.')");
    }
    void cleanupTestCase() { release(); }

    void traducao_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("mostrada");
        QTest::newRow("translated server error")
            << "insert into brexa_fis.empresa (codigo_empresa) values (1)"
            << "Registro já cadastrado.";
        QTest::newRow("untranslated: the raw text") << "select 1/0"
                                                    << "division by zero";
        // "ctb_online" in small letters does not take the accounting road; untranslated, it is
        // shown raw. inconsistenciasContabeis raises "CTB_ONLINE" in capitals instead.
        QTest::newRow("marker in small letters: translation road")
            << "do $$begin raise exception 'ctb_online falhou'; end$$"
            << "ctb_online falhou";
    }
    void traducao() {
        QFETCH(QString, sql);
        QFETCH(QString, mostrada);
        ErroGravado f;
        const std::exception_ptr e = falhaDoServidor(*m_db, sql);
        QVERIFY(e);
        f.Translate(e);
        QCOMPARE(f.mostradas, QStringList{mostrada});
        // The technical text is MensagemDaExcecao of the raw exception, whether or not a
        // translation was found.
        QCOMPARE(f.sMensagemTecnica, core::MensagemDaExcecao(e));
        QCOMPARE(f.listas, 0);
    }

    // The error is always shown; a failure of its translation is shown with it, except when the
    // server is gone, where the raw text is all there is.
    void traducaoQueFalha_data() {
        QTest::addColumn<bool>("semServidor");
        QTest::addColumn<bool>("comNota");
        QTest::newRow("translation not allowed: shown with the raw text") << false << true;
        QTest::newRow("server gone: the raw text alone") << true << false;
    }
    // The translation runs on a second connection bound to m_db. That connection is either killed,
    // with pg_terminate_backend waiting up to 5000 ms, or denied the translation function. The
    // grant and rebind come before any QCOMPARE, because a failed compare returns at once and
    // would leave the shared connection and rights broken for later tests.
    void traducaoQueFalha() {
        QFETCH(bool, semServidor);
        QFETCH(bool, comNota);
        const std::exception_ptr e = falhaDoServidor(*m_db, "select 1/0");
        PGconn* outra = m_tdb.connect();
        m_db->bind(outra);
        if (semServidor)
            m_tdb.exec("select pg_terminate_backend(" + queryValue(outra, "select pg_backend_pid()") +
                       ", 5000)");
        else
            m_tdb.exec("revoke execute on function pkg_erro.mensagem_erro(text) from public, brexa_user");
        ErroGravado f;
        f.Translate(e);
        m_tdb.exec("grant execute on function pkg_erro.mensagem_erro(text) to public");
        m_db->bind(m_conn);
        PQfinish(outra);
        QCOMPARE(f.mostradas.size(), 1);
        const QString nota = "Não foi possível obter o texto da mensagem: ";
        QVERIFY(f.mostradas.first().startsWith("division by zero"));
        QCOMPARE(f.mostradas.first().contains(nota + "permission denied"), comNota);
        QCOMPARE(f.sMensagemTecnica.contains(nota + "permission denied"), comNota);
        // With the server gone, the shown text is exactly the raw error, with nothing appended.
        if (!comNota) QCOMPARE(f.mostradas.first(), QString("division by zero"));
    }

    void copiaInformacoesTecnicas() {
        ErroGravado f;
        f.Translate(falhaDoServidor(*m_db, "insert into brexa_fis.empresa (codigo_empresa) values (1)"));
        // The action copies the shown text and the technical text under the two fixed headers.
        f.Copiarinformaestcnicas1->trigger();
        QCOMPARE(QApplication::clipboard()->text(),
                 QString("****** Mensagem Exibida ******\nRegistro já cadastrado.\n\n"
                         "****** Mensagem Técnica ******\n") +
                     f.sMensagemTecnica);
        QVERIFY(f.sMensagemTecnica.contains("violates unique constraint"));
    }

    void abortoSilencioso() {
        ErroGravado f;
        // An Abort is translated without showing anything.
        f.Translate(std::make_exception_ptr(brexa::Abort()));
        QVERIFY(f.mostradas.isEmpty());
    }

    void inconsistenciasContabeis_data() {
        QTest::addColumn<int>("pendentes");
        QTest::addColumn<bool>("falha");
        QTest::newRow("two inconsistencies: listed") << 2 << false;
        QTest::newRow("none recorded: no list") << 0 << false;
        QTest::newRow("the list fails: cleared all the same, the failure goes on") << 1 << true;
    }
    // Pending inconsistencies are recreated for each row. A plain error is translated first to set
    // the technical text. Then an error carrying "ORA-20000: CTB_ONLINE" takes the accounting
    // road: it lists pending rows once when any exist, shows nothing new, keeps the earlier
    // technical text, and empties both inconsistency tables.
    void inconsistenciasContabeis() {
        QFETCH(int, pendentes);
        QFETCH(bool, falha);
        m_tdb.exec("delete from brexa_fis.inconsistencia_pendente");
        for (int i = 1; i <= pendentes; ++i)
            m_tdb.exec(
                QString(
                    "insert into brexa_fis.inconsistencia_pendente (codigo_empresa, data, chave, especie, "
                    "documento, descricao_erro) values (1, '2024-05-0%1', 'NF%1', 'NFE', '%1', "
                    "'Conta contábil não informada %1')")
                    .arg(i));
        ErroGravado f;
        f.falhaAoMostrar = falha;
        f.Translate(falhaDoServidor(*m_db, "insert into brexa_fis.empresa (codigo_empresa) values (1)"));
        const QString tecnica = f.sMensagemTecnica;
        const auto contabil =
            falhaDoServidor(*m_db, "do $$begin raise exception 'ORA-20000: CTB_ONLINE erro'; end$$");
        // When the listing throws, the exception leaves Translate, yet the counts below still
        // expect both tables emptied.
        if (falha)
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, f.Translate(contabil));
        else
            f.Translate(contabil);
        QCOMPARE(f.listas, pendentes ? 1 : 0);
        QStringList esperadas;
        for (int i = 1; i <= pendentes && !falha; ++i)
            esperadas << QString("NF%1|Conta contábil não informada %1").arg(i);
        QCOMPARE(f.linhasDaLista, esperadas);
        // Nothing else shown; the technical text is that of the last translated error.
        QCOMPARE(f.mostradas.size(), 1);
        QCOMPARE(f.sMensagemTecnica, tecnica);
        // The recorded inconsistencies are cleared afterwards.
        QCOMPARE(queryValue(m_conn, "select count(*) from brexa_fis.inconsistencia_contabilizacao"),
                 QString("0"));
        QCOMPARE(queryValue(m_conn, "select count(*) from brexa_fis.inconsistencia_pendente"), QString("0"));
    }

    // guard catches the failure, returns false and hands it to the installed handler. The previous
    // handler is restored before asserting.
    void guardaUsaOFormDeErro() {
        ErroGravado f;
        const ExceptionHandler anterior =
            setExceptionHandler([&f](const std::exception_ptr& e) { f.Translate(e); });
        QVERIFY(!guard([this] { m_db->execute("select 1/0"); }));
        setExceptionHandler(anterior);
        QCOMPARE(f.mostradas, QStringList{"division by zero"});
    }

    void relatorioDasInconsistencias() {
        m_tdb.exec(
            "insert into brexa_fis.inconsistencia_contabilizacao (codigo_empresa, chave, descricao_erro) "
            "values (1, 'NF9', 'Histórico ausente')");
        core::TF_ProcessarContabilizacaoInconsistencia form;
        QCOMPARE(form.windowTitle(), QString("Inconsistências Contábeis"));
        QCOMPARE(form.sEmpresaContabil, QString("EMPRESA UM"));
        // "Today" comes from brexa.sysdate() on the server, not the local clock, and is converted
        // from ISO form to dd/MM/yyyy.
        const QString hoje = QDateTime::fromString(queryValue(m_conn, "select to_char(brexa.sysdate(), "
                                                                      "'YYYY-MM-DD')"),
                                                   "yyyy-MM-dd")
                                 .toString("dd/MM/yyyy");
        QCOMPARE(form.sPeriodoContabil, hoje + " a " + hoje);
        // The query must be opened before Relatorio, which reads its rows.
        form.Q_Inconsistencia->open();
        const QString r = form.Relatorio();
        QCOMPARE(form.pplbEmpresa, QString("EMPRESA UM"));
        QVERIFY(r.contains("Relação Inconsistências Contabilização"));
        QVERIFY(r.contains("Histórico ausente"));
        m_tdb.exec("delete from brexa_fis.inconsistencia_contabilizacao");
    }

    // The printed list as the paper shows it: every page ends in the footer with its number.
    void relatorioImpressoComRodapePorPagina() {
        // 120 rows force the printed list over more than one A4 page, so that the per-page footer
        // check below means something.
        m_tdb.exec(
            "insert into brexa_fis.inconsistencia_contabilizacao (codigo_empresa, chave, descricao_erro) "
            "select 1, 'NF' || n, 'Conta contábil ausente ' || n from generate_series(1, 120) n");
        core::TF_ProcessarContabilizacaoInconsistencia form;
        form.Q_Inconsistencia->open();
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath("inconsistencias.pdf");
        {
            QPdfWriter escritor(pdf);
            escritor.setPageSize(QPageSize(QPageSize::A4));
            form.ImprimeRelatorio(escritor);
        }
        QProcess texto;
        // Needs pdftotext on the path. In its output, pages are separated by form feeds.
        texto.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(texto.waitForFinished());
        const QString paginas = QString::fromUtf8(texto.readAllStandardOutput());
        const QStringList folhas = paginas.split(QChar(0x0C), Qt::SkipEmptyParts);
        QVERIFY(folhas.size() >= 2);
        // Page i must carry the footer texts and "Pag.: " followed by i + 1.
        for (int i = 0; i < folhas.size(); ++i) {
            QVERIFY(folhas.at(i).contains("Brexa - Sistemas Corporativos - RB"));
            QVERIFY(folhas.at(i).contains("Emissão: "));
            QVERIFY(folhas.at(i).contains(QString("Pag.: %1").arg(i + 1)));
        }
        QVERIFY(folhas.first().contains("Relação Inconsistências Contabilização"));
        QVERIFY(paginas.contains("Conta contábil ausente 120"));
        m_tdb.exec("delete from brexa_fis.inconsistencia_contabilizacao");
    }
};

QTEST_MAIN(TstErro)
#include "tst_erro.moc"
