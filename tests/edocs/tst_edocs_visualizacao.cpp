// The manager's preview roads against the fake manager over HTTP and the stand-in database:
// authorised notes downloaded, merged and opened through the shell; notes the manager cannot
// render shown as the local conference instead of asked for; the cancelled-note refusal; a
// failed download named in red and left out of the file; the buttons back on after every road,
// a failing one included; the CT-e preview with a manual CT-e; the MDF-e not available yet.
#include "FakeManagerEdoc.h"
#include "FakeManagerEdocSaidas.h"
#include "FacadesSaidas.h"
#include "NFeFake.h"
#include "ParametrosEdoc.h"
#include "RoteiroNFe.h"
#include "SaidasEdoc.h"
#include "VisualizacaoSaidas.h"

#include "ErroEdoc.h"
#include "system/Shell.h"
#include "U_BREXA.h"
#include "boundfixture.h"
#include "db/field.h"
#include "db/query.h"
#include "testdatabase.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

using namespace brexa;
using namespace brexa::edocs;
using brexa::fakes::FakeManagerEdoc;

namespace {

// Access keys of the five fixture notes, in the order the fixture inserts them; the key at
// position i goes to note id 8201+i with number 3201+i, so kPrimeira is 8201/3201 and kFalha is
// 8205/3205. kCteAutorizado is used only by CT-e 9301.
const QString kPrimeira = QStringLiteral("35240312345678000195550010000032011000032015");
const QString kSegunda = QStringLiteral("35240312345678000195550010000032021000032020");
const QString kDigitadaVisualizacao = QStringLiteral("35240312345678000195550010000032031000032026");
const QString kCancelada = QStringLiteral("35240312345678000195550010000032041000032031");
const QString kFalha = QStringLiteral("35240312345678000195550010000032051000032037");
const QString kCteAutorizado = QStringLiteral("35240312345678000195570010000093011000093016");

QString fixtureVisualizacao(quint16 porta) {
    QString sql =
        QStringLiteral(
            "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade) VALUES (74, "
            "'Frigorífico', '12.345.678/0001-95', 'SP', 'SÃO PAULO');"
            "INSERT INTO brexa_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
            "edoc_senha, edoc_delimitador) VALUES (74, '127.0.0.1', %1, 'G1', 'fiscal', 'S3gr3d0', '#|#');"
            "INSERT INTO brexa_ven.parametros (codigo_empresa, nfe_tarja_cancelada, imprime_documento_pdf) "
            "VALUES (74, 0, 1);"
            "INSERT INTO brexa_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, forma_emissao, "
            "chave_acesso, documento_manual, data_emissao, remetente_razao_social, destinatario_razao_social, "
            "valor_prest_servico_total) VALUES "
            "(9301, 74, 9301, '1', 'A', 1, '%2', 0, '2024-03-05 09:00:00', 'Frigorífico', 'Atacado', 100.00),"
            "(9302, 74, 9302, '1', 'D', 1, NULL, 1, '2024-03-05 09:00:00', 'Remetente Manual', "
            "'Destino Manual', 10.00);"
            "INSERT INTO brexa_fis.cte_documento VALUES (9302, 1, NULL, 'Nota fiscal modelo 1 número 777', "
            "'123.456.789-09');")
            .arg(porta)
            .arg(kCteAutorizado);
    // Both lists are indexed by the same i in the loop below, so they must keep the same length
    // and order.
    const QStringList chaves{kPrimeira, kSegunda, kDigitadaVisualizacao, kCancelada, kFalha};
    // The tests below rely on these situations: A notes are downloaded, D goes to the local
    // conference, C is the cancelled note.
    const QStringList situacoes{QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("C"),
                                QStringLiteral("A")};
    // Each pass appends a note and its item under the same id; for example i = 3 yields note 8204,
    // number 3204, situation C and kCancelada.
    for (int i = 0; i < chaves.size(); ++i)
        sql += QStringLiteral("INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, "
                              "numero_documento, chave_acesso, situacao, tipo_documento, forma_emissao, "
                              "data_emissao, nome_dest, valor_total) VALUES "
                              "(%1, 74, '1', %2, '%3', '%4', 1, 1, '2024-03-05 10:00:00', 'Açougue São João', 12.35);"
                              "INSERT INTO brexa_nfe.item_nota (id_item_nota, id_nota_fiscal, ordem, codigo_produto, "
                              "descricao, quantidade, valor_unitario, valor_total, unidade_medida, unidade_tributavel) "
                              "VALUES (%1, %1, 1, 'P1', 'Picanha maturada', 1.2345, 10.0000, 12.35, 'KG', 'KG');")
                   .arg(8201 + i)
                   .arg(3201 + i)
                   .arg(chaves[i], situacoes[i]);
    return sql;
}

class ShellGravadorVisualizacao : public ShellService {
public:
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

// Counts pages by running the external pdfinfo tool and reading its "Pages:" line; if the tool is
// missing, takes more than 30 s or prints no such line, it returns -1, which fails any page
// comparison.
int paginasPdf(const QString& arquivo) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {arquivo});
    p.waitForFinished(30000);
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

// m_fake serves HTTP on a local port, and every SaidasEdoc made by saidas() shares the same
// client, parameters and cancellation data.
class TstEdocsVisualizacao : public QObject, BoundFixture {
    Q_OBJECT
    FakeManagerEdoc m_fake;
    ClienteManagerEdoc m_cliente;
    ParametrosEdoc m_parametros;
    DadosCancelamento m_dados;
    QList<LinhaLog> m_log;
    // Records the environment callbacks in call order: "botoes N" for habilitaBotoes, "!" plus the
    // text for avisa, "previa" for visualiza and "indisponivel" for naoDisponivel. The tests
    // compare whole sequences, so any extra or missing callback fails them.
    QStringList m_passos;
    QList<QStringList> m_previas; // the texts of each conference shown
    // Recreated in init, so each test starts with empty opened and printed lists.
    std::shared_ptr<ShellGravadorVisualizacao> m_shell;

    // Builds a fresh SaidasEdoc on each call, with every log line it emits appended to m_log.
    SaidasEdoc saidas() {
        return SaidasEdoc(m_cliente, m_parametros, m_dados, [this](const LinhaLog& l) { m_log << l; });
    }
    // seleciona resolves note ids through RoteiroNFe against the seeded database; selecionaCTe
    // loads the CT-e ids into IN-clause bucket 1 and returns them unchanged.
    AmbienteSaidas ambiente(const QList<qint64>& notas, const QList<qint64>& ctes = {}) {
        AmbienteSaidas a;
        a.seleciona = [this, notas] {
            RoteiroNFe r(m_cliente, {});
            return r.selecionarNFe(notas);
        };
        a.selecionaCTe = [ctes] {
            core::LimpaClausulaIn(1);
            for (const qint64 id : ctes)
                core::InsereClausulaIn(1, double(id));
            return ctes;
        };
        a.avisa = [this](const QString& t, bool) { m_passos << QStringLiteral("!") + t; };
        a.habilitaBotoes = [this](bool h) { m_passos << QStringLiteral("botoes %1").arg(int(h)); };
        // Joins the texts of every page of a rendered conference into one list per preview, so
        // tests can use contains without knowing which page holds a text.
        a.visualiza = [this](const report::Document& d) {
            QStringList textos;
            for (int i = 0; i < d.pageCount(); ++i)
                textos << d.pageTexts(i);
            m_previas << textos;
            m_passos << QStringLiteral("previa");
        };
        a.naoDisponivel = [this] { m_passos << QStringLiteral("indisponivel"); };
        return a;
    }
    // Matches on colour and fragment only, not on position in the log.
    bool logVermelhoCom(const QString& trecho) const {
        for (const LinhaLog& l : m_log)
            if (l.cor == CorLog::Vermelho && l.texto.contains(trecho)) return true;
        return false;
    }

private slots:
    // Order matters here. The fake must be running (0 from inicia fails the suite) before its port
    // goes into the seed. The parameters are read from the seeded rows. The cookie is built from
    // those parameters.
    void initTestCase() {
        QVERIFY(m_fake.inicia() != 0);
        bindAfter(fixtureVisualizacao(m_fake.porta()));
        m_parametros = LeParametrosEdoc(74);
        m_cliente.configura(m_parametros);
        m_fake.defineCookie(MontaCookie(m_parametros, m_parametros.cnpj));
        m_fake.nfe().delimitador = QStringLiteral("#|#");
        m_fake.saidas();
    }
    void cleanupTestCase() { release(); }
    // Clears the recorders and the fake's requested and failing lists, so each test sees only its
    // own road.
    void init() {
        m_log.clear();
        m_passos.clear();
        m_previas.clear();
        m_fake.saidas().pdfsPedidos.clear();
        m_fake.saidas().falhasDownload.clear();
        m_shell = std::make_shared<ShellGravadorVisualizacao>();
        setShellService(m_shell);
    }
    // Detaches the recorder so nothing runs against a finished test's shell.
    void cleanup() { setShellService(nullptr); }

    void duasNFeBaixadasMescladasEAbertas() {
        SaidasEdoc s = saidas();
        // A fixed time makes the merged name predictable: 2024-03-05 07:08:09 gives
        // Danfe05032024070809.pdf.
        const QDateTime agora(QDate(2024, 3, 5), QTime(7, 8, 9));
        const ResultadoVisualizacao r = VisualizaNFe(ambiente({8201, 8202}), s, QStringLiteral("X"), agora);
        // Requests follow the selection order.
        QCOMPARE(m_fake.saidas().pdfsPedidos, (QStringList{kPrimeira, kSegunda}));
        QCOMPARE(r.arquivos.size(), 2);
        QVERIFY(r.mesclado.endsWith(QStringLiteral("/Danfe05032024070809.pdf")));
        QCOMPARE(paginasPdf(r.mesclado), 2);
        QCOMPARE(m_shell->abertos, QStringList{r.mesclado});
        QVERIFY(m_shell->impressos.isEmpty());
        QVERIFY(m_previas.isEmpty());
        QCOMPARE(m_log.at(0), (LinhaLog{QStringLiteral("Buscando documentos eletrônicos..."), CorLog::Preto}));
        QCOMPARE(m_log.at(1), (LinhaLog{QStringLiteral("Realizando download da NF-e 3201 ..."), CorLog::Preto}));
        QCOMPARE(m_log.last(),
                 (LinhaLog{QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), CorLog::Preto}));
        // With no conference, the buttons go off once and on once.
        QCOMPARE(m_passos, (QStringList{"botoes 0", "botoes 1"}));
    }

    // A note in typing is laid out locally and never asked of the manager; the authorised one
    // is still downloaded.
    void notaEmConferenciaVaiParaAPrevia() {
        SaidasEdoc s = saidas();
        const ResultadoVisualizacao r =
            VisualizaNFe(ambiente({8201, 8203}), s, QStringLiteral("X"), QDateTime::currentDateTime());
        // Only the authorised note is requested; 8203 is not.
        QCOMPARE(m_fake.saidas().pdfsPedidos, QStringList{kPrimeira});
        QCOMPARE(r.conferencia, QList<qint64>{8203});
        QCOMPARE(m_previas.size(), 1);
        const QStringList& textos = m_previas.first();
        QVERIFY(textos.contains(QStringLiteral("Conferência")));
        QVERIFY(textos.contains(QStringLiteral("3203")));
        QVERIFY(textos.contains(QStringLiteral("Picanha maturada")));
        // The conference holds only the note that was not downloaded, so 3201 must be absent.
        QVERIFY(!textos.contains(QStringLiteral("3201")));
        QCOMPARE(paginasPdf(r.mesclado), 1);
        // The buttons go off around the viewer and come back after it and after the road.
        QCOMPARE(m_passos, (QStringList{"botoes 0", "botoes 0", "previa", "botoes 1", "botoes 1"}));
        // Bucket 5 of the IN-clause table is left holding the conference note's id.
        QCOMPARE(valorPonte(5), QStringLiteral("8203"));
    }

    // With stamp 0, the cancelled note stops the road with a warning. With stamp 1, it is shown in
    // a preview stamped "Cancelado" rather than as a conference.
    void notaCancelada_data() {
        QTest::addColumn<int>("tarja");
        QTest::addColumn<bool>("recusada");
        QTest::newRow("sem tarja") << 0 << true;
        QTest::newRow("com tarja") << 1 << false;
    }
    // Wherever the cancelled note stands in the selection.
    void notaCancelada() {
        QFETCH(int, tarja);
        QFETCH(bool, recusada);
        // The scope guard puts the stamp back to 0 even when a QCOMPARE returns early, so later
        // tests see the fixture value.
        m_tdb.exec(QStringLiteral("UPDATE brexa_ven.parametros SET nfe_tarja_cancelada = %1 WHERE codigo_empresa = 74")
                       .arg(tarja));
        const auto volta = qScopeGuard([this] {
            m_tdb.exec(QStringLiteral("UPDATE brexa_ven.parametros SET nfe_tarja_cancelada = 0 WHERE codigo_empresa = 74"));
        });
        SaidasEdoc s = saidas();
        const ResultadoVisualizacao r =
            VisualizaNFe(ambiente({8204, 8201}), s, QStringLiteral("X"), QDateTime::currentDateTime());
        QCOMPARE(r.recusada, recusada);
        QVERIFY(!m_fake.saidas().pdfsPedidos.contains(kCancelada));
        const QString aviso =
            QStringLiteral("!ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!");
        QCOMPARE(m_passos.contains(aviso), recusada);
        QCOMPARE(m_previas.size(), recusada ? 0 : 1);
        if (!recusada) {
            QVERIFY(m_previas.first().contains(QStringLiteral("Cancelado")));
            QVERIFY(!m_previas.first().contains(QStringLiteral("Conferência")));
        }
        QCOMPARE(m_passos.last(), QStringLiteral("botoes 1"));
    }

    // The mended fault: the failed download is named in red, the rest goes on, and the file holds
    // only what came.
    void downloadFalhoNomeadoENaoMesclado() {
        // The fake refuses the download for kFalha; init clears the set again.
        m_fake.saidas().falhasDownload.insert(kFalha);
        SaidasEdoc s = saidas();
        ResultadoVisualizacao r =
            VisualizaNFe(ambiente({8201, 8205}), s, QStringLiteral("X"), QDateTime::currentDateTime());
        // Failures are named by document number, 3205, not by id or key.
        QCOMPARE(r.falhas, QStringList{QStringLiteral("3205")});
        QCOMPARE(r.arquivos.size(), 1);
        QVERIFY(!r.arquivos.first().contains(kFalha));
        QCOMPARE(paginasPdf(r.mesclado), 1);
        QVERIFY(logVermelhoCom(QStringLiteral("Não foi possível baixar a NF-e 3205")));
        QCOMPARE(m_shell->abertos, QStringList{r.mesclado});
        QCOMPARE(m_passos.last(), QStringLiteral("botoes 1"));
        // Only the failing one: nothing is merged nor opened.
        m_shell->abertos.clear();
        // Reuses the same SaidasEdoc with only the failing note selected.
        r = VisualizaNFe(ambiente({8205}), s, QStringLiteral("X"), QDateTime::currentDateTime());
        QVERIFY(r.mesclado.isEmpty());
        QVERIFY(m_shell->abertos.isEmpty());
    }

    // An error that reaches the button goes to the log in red and the buttons come back.
    void botoesVoltamNoErro() {
        AmbienteSaidas a = ambiente({8201});
        // A throwing selection stands in for an error that reaches the facade; previewFacade must
        // log it in red and still re-enable the buttons.
        a.seleciona = []() -> QList<NotaSelecionada> { throw ErroEdoc(QStringLiteral("Falha ao ler a seleção")); };
        SaidasEdoc s = saidas();
        previewFacade(a, s, AbaVisualizacao::NFe, QStringLiteral("X"));
        QCOMPARE(m_log.last(), (LinhaLog{QStringLiteral("Falha ao ler a seleção"), CorLog::Vermelho}));
        QCOMPARE(m_passos, (QStringList{"botoes 0", "botoes 1"}));
        m_passos.clear();
        // An empty selection places the warning between buttons off and on.
        previewFacade(ambiente({}), s, AbaVisualizacao::NFe, QStringLiteral("X"));
        QCOMPARE(m_passos, (QStringList{"botoes 0", "!Nenhum Documento Selecionado para ser Impresso!", "botoes 1"}));
        m_passos.clear();
        // The MDF-e tab only reports unavailability and never touches the buttons.
        previewFacade(ambiente({8201}), s, AbaVisualizacao::MDFe, QStringLiteral("X"));
        QCOMPARE(m_passos, QStringList{QStringLiteral("indisponivel")});
    }

    // A manual CT-e not authorised: only its own conference is shown, nothing asked of the
    // manager for it; the authorised one is downloaded into the DACTE file.
    void cteManualNaoAutorizado() {
        SaidasEdoc s = saidas();
        const QDateTime agora(QDate(2024, 3, 5), QTime(7, 8, 9));
        // Only the manual CT-e is selected, so the fake must receive no request at all.
        ResultadoVisualizacao r = previewCTe(ambiente({}, {9302}), s, agora);
        QVERIFY(m_fake.saidas().pdfsPedidos.isEmpty());
        QCOMPARE(r.manuais, QList<qint64>{9302});
        QVERIFY(r.conferencia.isEmpty());
        QCOMPARE(m_previas.size(), 1);
        QVERIFY(m_previas.first().contains(QStringLiteral("CT-e Manual")));
        QVERIFY(m_previas.first().contains(QStringLiteral("Nota fiscal modelo 1 número 777")));
        QVERIFY(m_shell->abertos.isEmpty());
        QCOMPARE(m_passos.last(), QStringLiteral("botoes 1"));
        // Bucket 25 is left holding the manual CT-e's id.
        QCOMPARE(valorPonte(25), QStringLiteral("9302"));

        m_previas.clear();
        // With both selected, only 9301 is requested. 9302 is still shown as a manual conference,
        // hence one preview after the clear.
        r = previewCTe(ambiente({}, {9301, 9302}), s, agora);
        QCOMPARE(m_fake.saidas().pdfsPedidos, QStringList{kCteAutorizado});
        // The same fixed time gives the DACTE name Dactes05032024070809.pdf.
        QVERIFY(r.mesclado.endsWith(QStringLiteral("/Dactes05032024070809.pdf")));
        QCOMPARE(paginasPdf(r.mesclado), 1);
        QCOMPARE(m_shell->abertos, QStringList{r.mesclado});
        QCOMPARE(m_previas.size(), 1);
    }

private:
    // Reads back the ids a road left in brexa.clausula_in under one bucket key, joined with commas
    // in ascending order; a single id 8203 gives "8203".
    QString valorPonte(int chave) {
        db::Query q;
        q.setSQL(QStringLiteral("SELECT string_agg(CAST(numero AS varchar), ',' ORDER BY numero) FROM brexa.clausula_in "
                                "WHERE chave = :chave"));
        q.paramByName(QStringLiteral("chave")).setAsInteger(chave);
        q.open();
        return q.field(0).asString();
    }
};

// The test class declares Q_OBJECT inside this .cpp, so the moc output included after this line is
// needed to build it.
QTEST_MAIN(TstEdocsVisualizacao)
#include "tst_edocs_visualizacao.moc"
