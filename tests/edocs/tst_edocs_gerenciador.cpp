// The document manager's screen offscreen, against the fake manager and the stand-in database:
// the browser's command opens it on an NF-e, "Envia" logs the road's lines in colour and the
// note ends authorised; the 180-second gate of the status query; a mode change; the service
// down; a company without NF-e makes no request at all.
#include "FakeManagerEdoc.h"
#include "FakeManagerEdocSaidas.h"
#include "NFeFake.h"
#include "ParametrosEdoc.h"
#include "TF_eDoc.h"
#include "TelasNotaEntrada.h"
#include "U_BREXA.h"
#include "widgets/dbgrid.h"

#include "base/Abort.h"
#include "boundfixture.h"
#include "db/field.h"
#include "db/query.h"
#include "dialogs/RecordingMessages.h"
#include "planilhalida.h"
#include "quandoabrir.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

using namespace brexa;
using namespace brexa::edocs;
using brexa::fakes::FakeManagerEdoc;

namespace {
// Access key stored in note 7301 by the company fixture; no test here compares against it, it only
// fills the chave_acesso column.
const QString kChave = QStringLiteral("35240312345678000195550010000031011000031012");

QString fixtureGerenciador(quint16 porta) {
    return QStringLiteral(
               "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf) VALUES (73, "
               "'Frigorífico', "
               "'12.345.678/0001-95', 'BA');"
               "INSERT INTO brexa_ven.parametros (codigo_empresa, utiliza_nfe, permite_contigencia_fsda) "
               "VALUES (73, 1, 0);"
               "INSERT INTO brexa_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, "
               "edoc_usuario, "
               "edoc_senha, edoc_delimitador, edoc_motivos_contingencia) VALUES (73, '127.0.0.1', %1, 'G1', "
               "'fiscal', "
               "'S3gr3d0', '|', 'SEFAZ fora;Sem internet');"
               "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, numero_documento, "
               "chave_acesso, situacao, tipo_documento, forma_emissao) VALUES "
               "(7301, 73, '1', 3101, '%2', 'D', 1, 1);")
        .arg(porta)
        .arg(kChave);
}

// Turns the log into (text, colour) pairs, one per block. The colour is that of the block's first
// fragment only, so a line painted in several runs reports its opening colour. An empty block has
// no fragment and gets an invalid QColor, which never equals Qt::black or green, so blank lines
// never match an expected entry.
QList<QPair<QString, QColor>> linhasLog(QTextEdit* log) {
    QList<QPair<QString, QColor>> linhas;
    // Walks the document's blocks from the first until next() yields an invalid block.
    for (QTextBlock b = log->document()->begin(); b.isValid(); b = b.next()) {
        // The fragment iterator is at its end straight away when the block holds no text.
        const auto fragmentos = b.begin();
        const QColor cor =
            fragmentos.atEnd() ? QColor() : fragmentos.fragment().charFormat().foreground().color();
        linhas.append({b.text(), cor});
    }
    return linhas;
}
} // namespace

// Test object that also inherits the bound fixture, which supplies m_tdb, bindAfter, release and
// setMessageService. m_fake is the fake manager listening on a local port and recording every
// request; the recording message service stands in for message boxes and hands out queued answers.
class TstEdocsGerenciador : public QObject, BoundFixture {
    Q_OBJECT
    FakeManagerEdoc m_fake;
    // Shared with the fixture through setMessageService; init() clears it, so each test's texts()
    // holds only the boxes that test raised.
    std::shared_ptr<RecordingMessageService> m_mensagens = std::make_shared<RecordingMessageService>();

    // Counts the fake's recorded requests whose path equals caminho exactly, adding each bool
    // comparison as 0 or 1. Because init() empties the fake's list, the count covers only the
    // current test.
    int pedidos(const QByteArray& caminho) const {
        int n = 0;
        for (const auto& r : m_fake.requisicoes())
            n += r.caminho == caminho;
        return n;
    }
    // Reads note 7301's situation straight from the database rather than through the form's
    // queries, so it shows what a send actually stored.
    QString situacao() {
        return m_tdb.value(
            QStringLiteral("SELECT situacao FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 7301"));
    }

    // Romaneios 7350 (one note) and 7351 (two notes, the first a re-delivery, the second's order
    // travelling on trip 7360 under CT-e 7370; MDF-e 7380).
    static QString fixtureRomaneios() {
        // Order 7341 sits in romaneio 7350. Orders 7342 (re-delivery 1) and 7343 (re-delivery
        // NULL) sit in 7351. Order 7343 is tied to trip 7360 and CT-e 7370 through
        // cte_viagem_pedido, and MDF-e 7380 belongs to 7351. The gross weight 99999999999.999 is
        // there to test the grid's thousands grouping.
        QString sql = QStringLiteral(
            "INSERT INTO brexa_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, reentrega) "
            "VALUES (7341, 73, 7350, 0), (7342, 73, 7351, 1), (7343, 73, 7351, NULL);"
            "INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, peso_bruto) "
            "VALUES (7331, 73, 7341, 1250.5), (7332, 73, 7342, 10), (7333, 73, 7343, 99999999999.999);"
            "INSERT INTO brexa_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, cnpj, id_cte_viagem) "
            "VALUES (7370, 73, 9370, '1', 'D', '99888777000166', 7360);"
            "INSERT INTO brexa_fis.cte_viagem_pedido VALUES (7360, 7343, 7370);"
            "INSERT INTO brexa_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, situacao, sequencial_romaneio) "
            "VALUES (7380, 73, 9380, 'D', 7351);");
        // One NF-e per outgoing note: 7312 is already authorised ('A') and the other two are in
        // typing. This is why the romaneio ticks come out as 1, 0, 1.
        const QList<std::tuple<int, int, QString>> notas = {{7311, 7331, "D"}, {7312, 7332, "A"}, {7313, 7333, "D"}};
        // arg() fills the lowest placeholder first, whatever its place in the text: id goes to %1,
        // outgoing note to %2, situation to %3, document number to %4 and key to %5. The number is
        // id - 7311 + 3111, so 7311 gives 3111 and 7313 gives 3113. The key is a fixed prefix,
        // that number, a fixed middle part, the number again and a final 1, which gives each note
        // a distinct key.
        for (const auto& [id, saida, sit] : notas)
            sql += QStringLiteral("INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, "
                                  "numero_documento, chave_acesso, situacao, tipo_documento, forma_emissao, "
                                  "sequencial_nota_saida, valor_total) VALUES (%1, 73, '1', %4, "
                                  "'%5', '%3', 1, 1, %2, 1523.45);")
                       .arg(id)
                       .arg(saida)
                       .arg(sit)
                       .arg(id - 7311 + 3111)
                       .arg(QStringLiteral("35240312345678000195550010000") + QString::number(id - 7311 + 3111) +
                            QStringLiteral("100000") + QString::number(id - 7311 + 3111) + QLatin1Char('1'));
        // Returned rather than executed, so callers can append more rows and run everything in one
        // exec.
        return sql;
    }
    // Deletes exactly the rows fixtureRomaneios inserts. It is run from scope guards, so the rows
    // go away even when a QCOMPARE fails and returns early, and the next test can insert the same
    // keys again.
    void limpaRomaneios() {
        m_tdb.exec(QStringLiteral(
            "DELETE FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal IN (7311, 7312, 7313);"
            "DELETE FROM brexa_mat.nota_saida WHERE sequencial_nota_saida IN (7331, 7332, 7333);"
            "DELETE FROM brexa_ven.pedido WHERE sequencial_pedido IN (7341, 7342, 7343);"
            "DELETE FROM brexa_fis.cte_viagem_pedido WHERE id_cte_viagem = 7360;"
            "DELETE FROM brexa_fis.cte WHERE id_cte = 7370; DELETE FROM brexa_fis.mdfe WHERE id_mdfe = 7380"));
    }
    // Collects the sel column of every row by index through valueAt rather than by stepping the
    // dataset with next().
    static QVector<int> ticks(db::Query& q) {
        QVector<int> sel;
        const db::Field& f = q.fieldByName(QStringLiteral("sel"));
        for (int i = 0; i < q.recordCount(); ++i)
            sel.append(q.valueAt(i, f).toInt());
        return sel;
    }

private slots:
    // Order matters here. The fake must be listening before the fixture can hold its port. The
    // parameters can only be read after bindAfter has inserted them. The cookie is built from
    // those same parameters, so it matches the cookie the form will send.
    void initTestCase() {
        // A zero from inicia() fails the whole test case before any row is written.
        QVERIFY(m_fake.inicia() != 0);
        bindAfter(fixtureGerenciador(m_fake.porta()));
        // Reads back company 73's e-document settings written by fixtureGerenciador a line
        // earlier.
        const ParametrosEdoc p = LeParametrosEdoc(73);
        // Built with the same MontaCookie and CNPJ the form uses, so the fake accepts the form's
        // requests.
        m_fake.defineCookie(MontaCookie(p, p.cnpj));
        m_fake.nfe();
        setMessageService(m_mensagens);
    }
    // Detaches the recording service before release(), reversing initTestCase's order.
    void cleanupTestCase() {
        setMessageService(nullptr);
        release();
    }
    // Runs before every test function and data row, so message texts and request counts never
    // carry over between them.
    void init() {
        m_mensagens->clear();
        m_fake.limpaRequisicoes();
    }

    void enviaPeloNavegador() {
        // The browser's command reaches the manager through the registered opener.
        QVERIFY(bool(invoices::telasNotaEntrada().gerenciarNFe));
        TF_eDoc f;
        // The status gate runs from the form's creation, before any status query.
        QVERIFY(f.TimerAtualizaStatus->isActive());
        // Loads note 7301. By the time the form is shown, exactly one status request has reached
        // the fake.
        QVERIFY(f.preparaNFe(7301));
        f.show();
        QVERIFY(!f.FSemControle);
        // The third mode's text depends on the company's state; with BA from the fixture it is
        // SVC-RS.
        QCOMPARE(f.comboModo->itemText(2), QStringLiteral("SVC-RS")); // Bahia
        QCOMPARE(f.lblSefaz->text(), QStringLiteral("Serviço em Operação"));
        QCOMPARE(pedidos("/ManagerAPIWeb/nfe/status"), 1);
        // Right after the status query the refresh button stays disabled until the gate timer
        // fires.
        QVERIFY(!f.btnAtualizaStatus->isEnabled());
        // Pressing Atualiza within 180 seconds queries nothing; the timer's tick opens the gate.
        f.btnAtualizaStatus->click();
        QCOMPARE(pedidos("/ManagerAPIWeb/nfe/status"), 1);
        QVERIFY(f.TimerAtualizaStatus->isActive());
        // 180000 ms is the 180-second gate.
        QCOMPARE(f.TimerAtualizaStatus->interval(), 180000);
        // Calls the timer's slot directly to simulate its single tick without waiting three
        // minutes. Afterwards the button is enabled and the timer has stopped.
        f.TimerAtualizaStatusTimer();
        QVERIFY(f.btnAtualizaStatus->isEnabled());
        QVERIFY(!f.TimerAtualizaStatus->isActive());

        // Envia runs the whole send path against the fake; the note's row in the database must end
        // up 'A'.
        f.btnEnvia->click();
        QCOMPARE(situacao(), QStringLiteral("A"));
        // Progress lines are expected in black and the authorisation line in QColor(0, 128, 0).
        const auto linhas = linhasLog(f.RichProgresso);
        QVERIFY(
            linhas.contains(qMakePair(QStringLiteral("Montando lote de envio NFe..."), QColor(Qt::black))));
        QVERIFY(
            linhas.contains(qMakePair(QStringLiteral("NFe 3101 adicionado ao lote."), QColor(Qt::black))));
        QVERIFY(linhas.contains(
            qMakePair(QStringLiteral("NFe: 3101 : Autorizado o uso da NF-e"), QColor(0, 128, 0))));
        QVERIFY(f.btnEnvia->isEnabled());
        // The situation label is found by its object name and must already show the new state.
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("SITUACAO_NOTA"))->text(), QStringLiteral("Autorizada"));
        // A second send is refused by the situation check, with one warning.
        f.btnEnvia->click();
        QCOMPARE(m_mensagens->texts(),
                 QStringList{
                     QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão "
                                    "resolver caso tenha NFe em Processamento.")});
        QVERIFY(f.btnEnvia->isEnabled());
        f.close();
    }

    // Test functions run in declaration order, and enviaPeloNavegador left 7301 authorised, so it
    // is put back in typing first.
    void fsdaDesabilitadoEModo() {
        m_tdb.exec(
            QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 7301"));
        TF_eDoc f;
        QVERIFY(f.preparaNFe(7301));
        f.show();
        // FS-DA is not permitted: choosing it goes back, without any request.
        const int antes = int(m_fake.requisicoes().size());
        // Index 1 is FS-DA. The company has permite_contigencia_fsda = 0, so the combo falls back
        // to index 0 without any request.
        f.comboModo->setCurrentIndex(1);
        QCOMPARE(f.comboModo->currentIndex(), 0);
        QCOMPARE(int(m_fake.requisicoes().size()), antes);
        // EPEC, confirmed.
        f.comboModo->setCurrentIndex(3);
        m_mensagens->answer(MsgDlgBtn::Yes);
        m_mensagens->answer(MsgDlgBtn::OK);
        f.comboModoCloseUp();
        // The fake records every mode it is asked for; the last one must be EPEC.
        QCOMPARE(m_fake.nfe().modosPedidos.last(), QStringLiteral("EPEC"));
        // The contingency reason group appears once a contingency mode is active.
        QVERIFY(f.GroupBoxMotivoContingencia->isVisibleTo(&f));
        QVERIFY(m_mensagens->texts().last().startsWith(
            QStringLiteral("Modo de Emissão alterado com sucesso para Contingência EPEC")));
        // Without a reason the send is refused.
        m_mensagens->clear();
        // Index -1 leaves no reason chosen, so the send is refused with this exact text, including
        // its trailing space.
        f.ComboBoxMotivoContingencia->setCurrentIndex(-1);
        f.btnEnvia->click();
        QCOMPARE(m_mensagens->texts(),
                 QStringList{QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ")});
        // The fake's own mode is shared by all later tests, so it is set back to Normal before the
        // next form asks.
        m_fake.nfe().modo = QStringLiteral("Normal");
        f.close();
    }

    // Port 1 has nothing listening, so every call to the manager fails. The scope guard puts the
    // fake's port back even if a check returns early.
    void servicoFora() {
        m_tdb.exec(
            QStringLiteral("UPDATE brexa_nfe.parametros SET edoc_porta = 1 WHERE codigo_empresa = 73"));
        const auto volta = qScopeGuard([this] {
            m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 73")
                           .arg(m_fake.porta()));
        });
        TF_eDoc f;
        QVERIFY(f.preparaNFe(7301));
        f.show();
        // FSemControle marks that the form could not reach the manager.
        QVERIFY(f.FSemControle);
        QVERIFY(f.pnlStatusComunicacaoManager->isVisibleTo(&f));
        // A short text: two line breaks before it, large, bold and centred; the log and the
        // manager's group give way to the panel and the commands wait for the manager.
        QCOMPARE(
            f.MemoMensagemFalhaComunicacao->toPlainText(),
            QStringLiteral("\n\nAtenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo."));
        // The failure text is at most 99 characters, so it gets the large 12-point bold form (see
        // painelFalha).
        QCOMPARE(f.MemoMensagemFalhaComunicacao->font().pointSize(), 12);
        QVERIFY(f.MemoMensagemFalhaComunicacao->font().bold());
        QVERIFY(!f.GroupBoxProgresso->isVisibleTo(&f));
        QVERIFY(!f.GroupBoxEdoc->isVisibleTo(&f));
        QVERIFY(!f.btnEnvia->isEnabled());
        QVERIFY(!f.btnResolve->isEnabled());
        QVERIFY(f.btnDocumentos->isEnabled());
        m_mensagens->clear();
        // btnEnviaClick is called directly because the button is disabled. It raises Abort after
        // one warning, and the note stays 'D'.
        QVERIFY_THROWS_EXCEPTION(Abort, f.btnEnviaClick());
        QCOMPARE(m_mensagens->texts(),
                 QStringList{QStringLiteral(
                     "Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo "
                     "sem Controle.")});
        QCOMPARE(situacao(), QStringLiteral("D"));
        f.close();
    }

    // With utiliza_nfe = 0 the form must make no request at all. The fake's list was emptied by
    // init(), so any request would show up here.
    void semNFeNenhumPedido() {
        m_tdb.exec(
            QStringLiteral("UPDATE brexa_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 73"));
        TF_eDoc f;
        QVERIFY(f.preparaNFe(7301));
        f.show();
        QVERIFY(m_fake.requisicoes().isEmpty());
        // Without NF-e the printing panel is shown and Panel1 is hidden.
        QVERIFY(f.Pnl_Impressao->isVisibleTo(&f));
        QVERIFY(!f.Panel1->isVisibleTo(&f));
        f.close();
        m_tdb.exec(
            QStringLiteral("UPDATE brexa_ven.parametros SET utiliza_nfe = 1 WHERE codigo_empresa = 73"));
    }

    // The value 5860 is written as the company's country, replacing any config row. The form is
    // neither prepared nor shown; exibirLog is called directly.
    void segundoPaisSoErros() {
        // In the second country's mode only error lines pop up; progress and success do not.
        m_tdb.exec(QStringLiteral("DELETE FROM brexa.config_brexa; INSERT INTO brexa.config_brexa "
                                  "(codigo_pais_empresa) VALUES (5860)"));
        TF_eDoc f;
        // Black and green lines raise no box in this mode.
        f.exibirLog(QStringLiteral("Montando lote de envio NFe..."), CorLog::Preto);
        f.exibirLog(QStringLiteral("NFe: 1 : Autorizado"), CorLog::Verde);
        QVERIFY(m_mensagens->texts().isEmpty());
        // Only the red line becomes a box: a fixed error text, \r, then the log line itself.
        f.exibirLog(QStringLiteral("NFe: 2 : Código 539  Rejeicao"), CorLog::Vermelho);
        QCOMPARE(m_mensagens->texts(),
                 QStringList{QStringLiteral(
                     "Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o "
                     "erro retornado.\rNFe: 2 : Código 539  Rejeicao")});
        // The config row is removed so later forms run in the default mode.
        m_tdb.exec(QStringLiteral("DELETE FROM brexa.config_brexa"));
    }

    // A settlement's incoming invoice: the guides of its purchase order count only when the
    // company requires them.
    void guiaRecolhimento_data() {
        // origem is the note's origin, informar the company's "require guides" flag, guias the
        // number of guide rows, and existe the expected V_ExistGuiaRecolhimento.
        QTest::addColumn<QString>("origem");
        QTest::addColumn<int>("informar");
        QTest::addColumn<int>("guias");
        QTest::addColumn<bool>("existe");
        // Only an FE note with the flag on and at least one guide counts. No guide, the flag off
        // even with two guides, or origin ES all give false.
        QTest::newRow("exigida e informada") << "FE" << 1 << 1 << true;
        QTest::newRow("exigida sem guia") << "FE" << 1 << 0 << false;
        QTest::newRow("não exigida") << "FE" << 0 << 2 << false;
        QTest::newRow("outra origem") << "ES" << 1 << 1 << false;
    }
    void guiaRecolhimento() {
        QFETCH(QString, origem);
        QFETCH(int, informar);
        QFETCH(int, guias);
        QFETCH(bool, existe);
        // Links note 7301 through sequencial_nota 7390 to settlement 7391, then to purchase order
        // 7392, and sets company 73's require-guides flag.
        QString sql =
            QStringLiteral(
                "UPDATE brexa_nfe.nota_fiscal SET origem = '%1', sequencial_nota = 7390 "
                "WHERE id_nota_fiscal = 7301;"
                "INSERT INTO brexa_pec.acerto (sequencial_acerto, id_ordem_compra_gado, codigo_empresa) "
                "VALUES (7391, 7392, 73);"
                "INSERT INTO brexa_pec.acerto_nota_fiscal VALUES (7391, 7390);"
                "INSERT INTO brexa_pec.parametro_ordem_compra_gado VALUES (73, %2);")
                .arg(origem)
                .arg(informar);
        // Adds guias guide rows G0, G1, … on order 7392; zero iterations leave the order without
        // any guide.
        for (int i = 0; i < guias; ++i)
            sql += QStringLiteral("INSERT INTO brexa_pec.ordem_compra_guia_rec_icms (id_ordem_compra_gado, "
                                  "numero_guia) VALUES (7392, 'G%1');")
                       .arg(i);
        m_tdb.exec(sql);
        // The form lives in an inner scope, so it is destroyed before the cleanup SQL runs; the
        // flag is copied out first.
        bool lido = false;
        {
            TF_eDoc f;
            QVERIFY(f.preparaNFe(7301));
            lido = f.V_ExistGuiaRecolhimento;
        }
        // Cleanup runs before the QCOMPARE because a failing QCOMPARE returns at once, and the
        // leftover rows would then break the next data row's inserts.
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET origem = NULL, sequencial_nota = NULL "
                                  "WHERE id_nota_fiscal = 7301;"
                                  "DELETE FROM brexa_pec.ordem_compra_guia_rec_icms; DELETE FROM "
                                  "brexa_pec.parametro_ordem_compra_gado;"
                                  "DELETE FROM brexa_pec.acerto_nota_fiscal; DELETE FROM brexa_pec.acerto"));
        QCOMPARE(lido, existe);
    }

    void notaOculta() {
        TF_eDoc f;
        // A note id with no row makes preparaNFe return false after one information box.
        QVERIFY(!f.preparaNFe(999999));
        QCOMPARE(m_mensagens->texts(),
                 QStringList{QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado")});
    }

    // Resets 7301 to typing; the earlier tests may have left it authorised.
    void selecaoNaNFe() {
        // The NF-e road shows one note: the selection buttons change nothing and ask nothing.
        m_tdb.exec(
            QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 7301"));
        TF_eDoc f;
        QVERIFY(f.preparaNFe(7301));
        // preparaNFe selects no selection sheet, so the three selection buttons must leave the
        // single row alone.
        QCOMPARE(f.abaSelecao(), AbaSelecao::Nenhuma);
        f.b_DesmarcarTodosClick();
        f.b_InverterSelecaoClick();
        f.b_SelecionarTodosClick();
        // The note in typing stays ticked (1) after clear, invert and select-all.
        QCOMPARE(f.Q_NFe->fieldByName(QStringLiteral("sel")).asInteger(), 1);
        QCOMPARE(m_mensagens->texts(), QStringList{});
    }


    // The export button writes the romaneio list as the grid shows it; an empty list asks nothing.
    void romaneioExportaExcel_data() {
        // Romaneio ids are doubles because InsereClausulaIn takes a double. The expected document
        // numbers are listed in grid order.
        QTest::addColumn<QList<double>>("romaneios");
        QTest::addColumn<QStringList>("documentos");
        QTest::newRow("two romaneios") << QList<double>{7351.0, 7350.0}
                                       << QStringList{QStringLiteral("3111"), QStringLiteral("3112"),
                                                      QStringLiteral("3113")};
        // With no romaneio in key 14, no question, save dialog or box may appear, and no file is
        // written.
        QTest::newRow("empty list") << QList<double>{} << QStringList{};
    }
    // The queued answers are the save-dialog path and then OK for the completion box, in the order
    // the export asks for them.
    void romaneioExportaExcel() {
        QFETCH(QList<double>, romaneios);
        QFETCH(QStringList, documentos);
        m_tdb.exec(fixtureRomaneios());
        const auto limpa = qScopeGuard([this] { limpaRomaneios(); });
        // Key 14 is emptied first so values left by an earlier test do not add romaneios.
        core::LimpaClausulaIn(14);
        for (const double r : romaneios)
            core::InsereClausulaIn(14, r);
        TF_eDoc f;
        f.preparaRomaneio();
        // QTemporaryDir removes the exported file when the test returns.
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("romaneio.xlsx"));
        m_mensagens->clear();
        m_mensagens->answerSaveFile(arquivo);
        m_mensagens->answer(MsgDlgBtn::OK);
        f.btnExportaRomaneioExcel->click();
        if (documentos.isEmpty()) {
            QCOMPARE(m_mensagens->records().size(), 0);
            QVERIFY(!QFile::exists(arquivo));
            return;
        }
        // Exactly one box: the completion message.
        QCOMPARE(m_mensagens->texts(), QStringList{QStringLiteral("Exportação do grid concluída.")});
        QByteArray bruto;
        // leiaPlanilha returns rows of cells; the first row holds the titles, so the sheet has one
        // row more than there are documents.
        const QList<QList<Celula>> linhas = leiaPlanilha(arquivo, &bruto);
        QCOMPARE(linhas.size(), documentos.size() + 1);
        QStringList titulos;
        for (const Celula& c : linhas.at(0))
            titulos << c.texto;
        // Columns are located by title, so the checks hold if the grid's column order changes.
        const int colRomaneio = titulos.indexOf(QStringLiteral("Romaneio"));
        const int colDocumento = titulos.indexOf(QStringLiteral("Documento"));
        const int colPeso = titulos.indexOf(QStringLiteral("Peso Bruto"));
        const int colValor = titulos.indexOf(QStringLiteral("Valor"));
        QVERIFY(colRomaneio >= 0 && colDocumento >= 0 && colPeso >= 0 && colValor >= 0);
        QStringList lidos;
        for (int i = 1; i < linhas.size(); ++i)
            lidos << linhas.at(i).value(colDocumento).texto;
        QCOMPARE(lidos, documentos);
        // Numbers stay numbers in the sheet, in the grid's row order.
        const QList<Celula>& primeira = linhas.at(1);
        // numero marks a numeric cell. The weight is written as 1250.5 with a dot, not the grid's
        // displayed format.
        QVERIFY(primeira.value(colRomaneio).numero);
        QCOMPARE(primeira.value(colRomaneio).texto, QStringLiteral("7350"));
        QCOMPARE(primeira.value(colPeso).texto, QStringLiteral("1250.5"));
        QVERIFY(primeira.value(colValor).numero);
        QCOMPARE(primeira.value(colValor).texto, QStringLiteral("1523.45"));
    }

    // The romaneio entry lists the notes of the romaneios in key 14; scrolling within one
    // romaneio queries nothing, reaching another follows its trips' CT-e and its MDF-e.
    void romaneioSegueViagem() {
        // The romaneio fixture goes in, with a guard to remove it.
        m_tdb.exec(fixtureRomaneios());
        const auto limpa = qScopeGuard([this] { limpaRomaneios(); });
        core::LimpaClausulaIn(14);
        core::InsereClausulaIn(14, 7351.0);
        core::InsereClausulaIn(14, 7350.0);
        TF_eDoc f;
        int aberturasViagem = 0;
        // The open counter is hooked before preparaRomaneio, so it also sees any opening caused by
        // the first positioning.
        f.Q_Viagem->afterOpen = [&](db::DataSet&) { ++aberturasViagem; };
        QVERIFY(f.preparaRomaneio());
        QVERIFY(f.Panel4->isVisibleTo(&f));
        QVERIFY(f.btnExportaRomaneioExcel->isVisibleTo(&f));
        QCOMPARE(f.PageControl1->currentWidget(), f.TabSheetRomaneio);
        db::Query& r = *f.Q_Romaneio;
        // Three notes: 7311 from romaneio 7350, then 7312 and 7313 from 7351.
        QCOMPARE(r.recordCount(), 3);
        // Notes in typing or processing come ticked.
        QCOMPARE(ticks(r), (QVector<int>{1, 0, 1}));
        QCOMPARE(f.DBTVRomaneio->dataModel()->rowCount(), 3);
        const int colReentrega = f.DBTVRomaneio->columnOfField(QStringLiteral("reentrega"));
        // Row 1 is order 7342 with re-delivery 1, shown as Sim. Row 2 is order 7343 with NULL,
        // which also shows Não.
        QCOMPARE(f.DBTVRomaneio->model()->index(1, colReentrega).data().toString(), QStringLiteral("Sim"));
        QCOMPARE(f.DBTVRomaneio->model()->index(2, colReentrega).data().toString(), QStringLiteral("Não"));
        const int colPeso = f.DBTVRomaneio->columnOfField(QStringLiteral("peso_bruto"));
        // The weight shows with dot thousands grouping and a comma before its three decimals.
        QCOMPARE(f.DBTVRomaneio->model()->index(2, colPeso).data().toString(),
                 QStringLiteral("99.999.999.999,999"));
        // The first romaneio has no trip: the trip and MDF-e sheets stay hidden.
        QCOMPARE(f.v_sequencial_romaneio_selecionado, qint64(7350));
        QVERIFY(!f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabSheetViagem)));
        QVERIFY(!f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabSheetMDFe)));
        QCOMPARE(f.v_id_viagem_romaneio, qint64(0));
        QCOMPARE(aberturasViagem, 0);
        // Moving to the first note of 7351 opens the trip query once. It finds trip 7360 through
        // order 7343, CT-e 7370 and MDF-e 9380.
        r.next();
        QCOMPARE(f.v_sequencial_romaneio_selecionado, qint64(7351));
        QCOMPARE(aberturasViagem, 1);
        QCOMPARE(f.v_id_viagem_romaneio, qint64(7360));
        QCOMPARE(f.v_sequencial_romaneio_viagem, qint64(7351));
        QVERIFY(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabSheetViagem)));
        QCOMPARE(f.Q_Viagem->fieldByName(QStringLiteral("id_cte")).asInteger(), 7370);
        QVERIFY(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabSheetMDFe)));
        QCOMPARE(f.Q_MDFe->fieldByName(QStringLiteral("numero_mdfe")).asInteger(), 9380);
        // Within romaneio 7351 nothing is asked again.
        r.next();
        r.prior();
        QCOMPARE(aberturasViagem, 1);
        // Back on romaneio 7350, which has no trip: the trip sheet and fields stay as they were.
        r.first();
        QCOMPARE(f.v_sequencial_romaneio_selecionado, qint64(7350));
        QCOMPARE(aberturasViagem, 1);
        QCOMPARE(f.v_id_viagem_romaneio, qint64(7360));
        QVERIFY(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabSheetViagem)));
        QCOMPARE(m_mensagens->texts(), QStringList{});

        // The selection: ticked rows, re-deliveries counted.
        QCOMPARE(f.SelecionaRomaneios(), (QList<qint64>{7311, 7313}));
        QCOMPARE(f.V_QtdeReentradaSelecionado, 0);
        // After select-all, 7312 joins and its order's re-delivery flag gives a count of 1. Order
        // 7343's NULL is not counted.
        f.b_SelecionarTodosClick();
        QCOMPARE(f.SelecionaRomaneios(), (QList<qint64>{7311, 7312, 7313}));
        QCOMPARE(f.V_QtdeReentradaSelecionado, 1);
        QCOMPARE(f.selecao().size(), 3);
        QVERIFY(m_mensagens->texts().isEmpty());
    }

    // From the romaneio sheet "Envia" sends the ticked notes of all romaneios on the NF-e road;
    // they end authorised and stay ticked.
    void romaneioEnvia() {
        m_tdb.exec(fixtureRomaneios());
        const auto limpa = qScopeGuard([this] { limpaRomaneios(); });
        core::LimpaClausulaIn(14);
        // Here key 14 gets 7350 first.
        core::InsereClausulaIn(14, 7350.0);
        core::InsereClausulaIn(14, 7351.0);
        TF_eDoc f;
        QVERIFY(f.preparaRomaneio());
        // The send raises no box at all.
        f.btnEnvia->click();
        QCOMPARE(m_mensagens->texts(), QStringList{});
        // string_agg in id order gives one letter per note. 'AAA' means the two notes in typing
        // were authorised; 7312 was already 'A'.
        const QString situacoes = m_tdb.value(QStringLiteral(
            "SELECT string_agg(situacao, '' ORDER BY id_nota_fiscal) FROM brexa_nfe.nota_fiscal "
            "WHERE id_nota_fiscal IN (7311, 7312, 7313)"));
        const auto linhas = linhasLog(f.RichProgresso);
        QStringList textos;
        for (const auto& l : linhas)
            textos << l.first;
        // On failure the message lists the log's lines so the cause can be read.
        QVERIFY2(situacoes == QLatin1String("AAA"), qPrintable(textos.join(QLatin1Char('\n'))));
        QVERIFY(linhas.contains(qMakePair(QStringLiteral("NFe 3111 adicionado ao lote."), QColor(Qt::black))));
        QVERIFY(linhas.contains(qMakePair(QStringLiteral("NFe 3113 adicionado ao lote."), QColor(Qt::black))));
        // Re-ticked after the send: the notes sent stay ticked though no longer in typing.
        QCOMPARE(ticks(*f.Q_Romaneio), (QVector<int>{1, 0, 1}));
        QVERIFY(f.btnEnvia->isEnabled());
    }



    // Each grid sheet lists the documents of its IN-list key, ticked when in typing or
    // processing (a CT-e issued outside the system never).
    void listasDasAbas_data() {
        // aba names the query to open, chave its IN-list key, valores the ids put into it, and id
        // the column paired with sel in the expected "id:sel" strings.
        QTest::addColumn<QString>("aba");
        QTest::addColumn<int>("chave");
        QTest::addColumn<QList<int>>("valores");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("esperado");
        // Trip 7360 lists CT-e 7370 in typing, ticked. 7371 is in processing but issued outside
        // the system, so it is not ticked. 7372 is authorised and not ticked.
        QTest::newRow("viagem") << "Q_Viagem" << 14 << QList<int>{7360} << "id_cte"
                                << QStringList{"7370:1", "7371:0", "7372:0"};
        QTest::newRow("cte") << "Q_Cte" << 15 << QList<int>{7371, 7372} << "id_cte"
                             << QStringList{"7371:0", "7372:0"};
        QTest::newRow("mdfe") << "Q_MDFe" << 16 << QList<int>{7380} << "id_mdfe" << QStringList{"7380:1"};
        // An empty key 15 gives an empty list.
        QTest::newRow("chave vazia") << "Q_Cte" << 15 << QList<int>{} << "id_cte" << QStringList{};
    }
    void listasDasAbas() {
        QFETCH(QString, aba);
        QFETCH(int, chave);
        QFETCH(QList<int>, valores);
        QFETCH(QString, id);
        QFETCH(QStringList, esperado);
        // Category 7301 marks documents issued outside the system and is used only by CT-e 7371.
        // CT-e 7372 has no category.
        m_tdb.exec(fixtureRomaneios() +
                   QStringLiteral("INSERT INTO brexa_fis.categoria_cte (sequencial_categoria_cte, "
                                  "documento_emitido_fora_sistema) VALUES (7301, 1);"
                                  "INSERT INTO brexa_fis.cte (id_cte, codigo_empresa, numero_documento, situacao, "
                                  "id_cte_viagem, sequencial_categoria_cte) VALUES "
                                  "(7371, 73, 9371, 'P', 7360, 7301), (7372, 73, 9372, 'A', 7360, NULL);"));
        // The guard also removes the two extra CT-e and the category, after the romaneio rows.
        const auto limpa = qScopeGuard([this] {
            limpaRomaneios();
            m_tdb.exec(QStringLiteral("DELETE FROM brexa_fis.cte WHERE id_cte IN (7371, 7372);"
                                      "DELETE FROM brexa_fis.categoria_cte WHERE sequencial_categoria_cte = 7301"));
        });
        core::LimpaClausulaIn(chave);
        for (const int v : valores)
            core::InsereClausulaIn(chave, double(v));
        TF_eDoc f;
        // Picks the form's query by its member name from the data row.
        db::Query* q = aba == QLatin1String("Q_Viagem") ? f.Q_Viagem.get()
                       : aba == QLatin1String("Q_Cte")  ? f.Q_Cte.get()
                                                        : f.Q_MDFe.get();
        // The query is opened directly, without preparing any road, so only the IN-list key drives
        // its rows.
        q->open();
        QStringList linhas;
        const db::Field& campoId = q->fieldByName(id);
        const db::Field& sel = q->fieldByName(QStringLiteral("sel"));
        for (int i = 0; i < q->recordCount(); ++i)
            linhas << q->valueAt(i, campoId).toString() + QLatin1Char(':') + q->valueAt(i, sel).toString();
        // The key is emptied before the comparison, so a mismatch does not leave values behind for
        // the next row.
        core::LimpaClausulaIn(chave);
        QCOMPARE(linhas, esperado);
    }


    // The romaneio entry shows the form modally and empties key 14 once it is closed.
    void romaneioModalEsvaziaChave() {
        m_tdb.exec(fixtureRomaneios());
        const auto limpa = qScopeGuard([this] { limpaRomaneios(); });
        core::LimpaClausulaIn(14);
        core::InsereClausulaIn(14, 7350.0);
        TF_eDoc f;
        bool mostrado = false;
        // Runs when a TF_eDoc is shown. It checks that the shown window is this form, with
        // romaneio 7350's one note, then closes it, which ends the modal show so gerenciarRomaneio
        // returns.
        quandoAbrir<TF_eDoc>([&](TF_eDoc* janela) {
            mostrado = janela == &f && f.Q_Romaneio->recordCount() == 1;
            janela->close();
        });
        f.gerenciarRomaneio();
        QVERIFY(mostrado);
        // Reads clausula_in directly to confirm that no row with key 14 is left after the form
        // closed.
        db::Query q;
        q.setSQL(QStringLiteral("SELECT count(*) FROM brexa.clausula_in WHERE chave = 14"));
        q.open();
        QCOMPARE(q.field(0).asInteger(), 0);
    }

    // The shared buttons follow the sheet the clerk turns to; the CT-e road says it is later
    // work, the MDF-e sheet sends through its own road.
    void trocaDeAba() {
        m_tdb.exec(fixtureRomaneios());
        const auto limpa = qScopeGuard([this] { limpaRomaneios(); });
        core::LimpaClausulaIn(14);
        core::InsereClausulaIn(14, 7351.0);
        TF_eDoc f;
        QVERIFY(f.preparaRomaneio());
        // On the MDF-e sheet the print label becomes DAMDFE, Encerra appears, and Comprovante and
        // Inserir Condutor hide.
        f.PageControl1->setCurrentWidget(f.TabSheetMDFe);
        QCOMPARE(f.LblDanfeDacte->text(), QStringLiteral("DAMDFE"));
        QVERIFY(!f.btnEncerra->isHidden());
        QVERIFY(f.btnComprovante->isHidden());
        QVERIFY(f.btnInserirCondutor->isHidden());
        // Envia on the MDF-e sheet goes through its own path, so the "not yet available" box must
        // not appear.
        f.btnEnvia->click();
        QVERIFY(!m_mensagens->texts().contains(QStringLiteral("Esta operação do Gerenciador e-Doc ainda não está disponível.")));
        m_mensagens->clear();
        f.PageControl1->setCurrentWidget(f.TabSheetViagem);
        // The trip sheet shows DACTE; Encerra and Comprovante hide while Documentos stays.
        QCOMPARE(f.LblDanfeDacte->text(), QStringLiteral("DACTE"));
        QVERIFY(f.btnEncerra->isHidden());
        QVERIFY(!f.btnDocumentos->isHidden());
        QVERIFY(f.btnComprovante->isHidden());
        QVERIFY(f.AbaCTeAtiva());
        // Resolve on the CT-e path answers with the "not yet available" box only.
        f.btnResolve->click();
        QCOMPARE(m_mensagens->texts(),
                 QStringList{QStringLiteral("Esta operação do Gerenciador e-Doc ainda não está disponível.")});
        m_mensagens->clear();
        // Atualiza is enabled before turning back to the romaneio sheet. The turn then makes
        // exactly one more NF-e status request.
        const int status = pedidos("/ManagerAPIWeb/nfe/status");
        f.btnAtualizaStatus->setEnabled(true);
        f.PageControl1->setCurrentWidget(f.TabSheetRomaneio);
        QCOMPARE(f.LblDanfeDacte->text(), QStringLiteral("DANFE"));
        QVERIFY(!f.btnComprovante->isHidden());
        QVERIFY(!f.btnTermoCompromisso->isHidden());
        QCOMPARE(pedidos("/ManagerAPIWeb/nfe/status"), status + 1);
        QCOMPARE(m_mensagens->texts(), QStringList{});

        // With no romaneio followed and no trip, turning to Viagem leaves the buttons as they were.
        TF_eDoc g;
        g.PageControl1->setTabVisible(g.PageControl1->indexOf(g.TabSheetViagem), true);
        g.PageControl1->setCurrentWidget(g.TabSheetViagem);
        QCOMPARE(g.LblDanfeDacte->text(), QStringLiteral("DANFE"));
        QVERIFY(!g.btnComprovante->isHidden());
    }

    // The purchase-order entry: the settlements' incoming notes once the settlement is closed or
    // the note authorised, and the settlements' return notes; an order without any is not shown.
    void ordemCompra() {
        // Settlement 7491 is closed ('F'), 7492 is not. Note 7421 is in typing under the closed
        // one, so it is listed. 7422 is in typing under the open one, so it is left out. 7423 is
        // authorised, so it is listed despite 7492. 7424 is a return note of 7491 in processing,
        // listed as Saída.
        m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_pec.acerto (sequencial_acerto, id_ordem_compra_gado, codigo_empresa, situacao) "
            "VALUES (7491, 7490, 73, 'F'), (7492, 7490, 73, 'A');"
            "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, numero_documento, situacao, "
            "forma_emissao, tipo_documento, sequencial_nota_saida) VALUES "
            "(7421, 73, '1', 4021, 'D', 1, 0, NULL), (7422, 73, '1', 4022, 'D', 1, 0, NULL), "
            "(7423, 73, '1', 4023, 'A', 1, 0, NULL), (7424, 73, '1', 4024, 'P', 1, 1, 7434);"
            "INSERT INTO brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, origem, id_nota_fiscal) "
            "VALUES (7411, 73, 'F', 7421), (7412, 73, 'F', 7422), (7413, 73, 'P', 7423);"
            "INSERT INTO brexa_pec.acerto_nota_fiscal VALUES (7491, 7411), (7492, 7412), (7492, 7413);"
            "INSERT INTO brexa_pec.acerto_nota_devolucao VALUES (7491, 7434);"));
        const auto limpa = qScopeGuard([this] {
            m_tdb.exec(QStringLiteral(
                "DELETE FROM brexa_pec.acerto_nota_devolucao; DELETE FROM brexa_pec.acerto_nota_fiscal;"
                "DELETE FROM brexa_pec.acerto; DELETE FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada "
                "IN (7411, 7412, 7413); DELETE FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 7421 AND 7424"));
        });
        TF_eDoc f;
        QVERIFY(f.preparaOrdemCompra(7490));
        db::Query& q = *f.Q_OrdemCompra;
        QStringList linhas;
        const db::Field& doc = q.fieldByName(QStringLiteral("numero_documento"));
        const db::Field& tipo = q.fieldByName(QStringLiteral("tipo"));
        for (int i = 0; i < q.recordCount(); ++i)
            linhas << q.valueAt(i, doc).toString() + QLatin1Char(' ') + q.valueAt(i, tipo).toString();
        QCOMPARE(linhas, (QStringList{"4021 Entrada", "4023 Entrada", "4024 Saída"}));
        // 7421 is in typing and 7424 in processing, so both are ticked. 7423 is authorised and is
        // not.
        QCOMPARE(ticks(q), (QVector<int>{1, 0, 1}));
        QVERIFY(f.btnComprovante->isHidden());
        // The id column is in the query but hidden in the grid.
        QVERIFY(!f.DBTVOrdemCompra->columnVisible(f.DBTVOrdemCompra->columnOfField(QStringLiteral("id_nota_fiscal"))));
        QVERIFY(f.Panel4->isVisibleTo(&f));
        // The selection returns the ids of the ticked rows in grid order.
        QCOMPARE(f.SelecionaOrdensCompra(), (QList<qint64>{7421, 7424}));
        QCOMPARE(m_mensagens->texts(), QStringList{});

        TF_eDoc vazia;
        // Order 7499 has no settlement, so the entry returns false with one information box. The
        // texts were empty before this.
        QVERIFY(!vazia.preparaOrdemCompra(7499));
        QCOMPARE(m_mensagens->texts(),
                 QStringList{QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado")});
    }

    void selecaoRomaneio_data() {
        // linhas is the row count, sim the answer to the 50-row question, pergunta whether that
        // question must appear, and marcadas the expected number of ticked rows.
        QTest::addColumn<int>("linhas");
        QTest::addColumn<bool>("sim");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<int>("marcadas");
        // At exactly 50 rows select-all asks nothing. At 51 it asks: Yes ticks only the first 50,
        // No ticks all 51.
        QTest::newRow("50 sem pergunta") << 50 << true << false << 50;
        QTest::newRow("51 sim") << 51 << true << true << 50;
        QTest::newRow("51 nao") << 51 << false << true << 51;
    }
    void selecaoRomaneio() {
        QFETCH(int, linhas);
        QFETCH(bool, sim);
        QFETCH(bool, pergunta);
        QFETCH(int, marcadas);
        TF_eDoc f;
        // With every other sheet hidden, the romaneio sheet is the one abaSelecao reports.
        for (QWidget* aba : {f.TabSheetNFe, f.TabSheetCTe, f.TabSheetNFSe, f.TabSheetOrdemCompra,
                             f.TabSheetViagem, f.TabSheetMDFe})
            f.PageControl1->setTabVisible(f.PageControl1->indexOf(aba), false);
        // Replaces the form's romaneio query with generated rows 1..linhas, where even g is ticked
        // and odd g is not.
        f.Q_Romaneio = std::make_unique<db::Query>();
        f.Q_Romaneio->setCachedUpdates(true);
        f.Q_Romaneio->setSQL(
            QStringLiteral("SELECT CASE WHEN g % 2 = 0 THEN 1 ELSE 0 END sel, g id_nota_fiscal "
                           "FROM generate_series(1, %1) g ORDER BY g")
                .arg(linhas));
        QCOMPARE(f.abaSelecao(), AbaSelecao::Romaneio);
        const auto ticks = [&f] {
            QVector<int> sel;
            for (f.Q_Romaneio->first(); !f.Q_Romaneio->eof(); f.Q_Romaneio->next())
                sel.append(f.Q_Romaneio->fieldByName(QStringLiteral("sel")).asInteger());
            return sel;
        };
        // Inverting twice gives back the stored ticks.
        f.b_InverterSelecaoClick();
        const QVector<int> invertidos = ticks();
        QCOMPARE(invertidos.value(0), 1);
        QCOMPARE(invertidos.value(1), 0);
        // A second inversion must give back exactly the generated pattern.
        f.b_InverterSelecaoClick();
        QVector<int> gravados;
        for (int g = 1; g <= linhas; ++g)
            gravados.append(g % 2 == 0 ? 1 : 0);
        QCOMPARE(ticks(), gravados);
        QCOMPARE(m_mensagens->texts(), QStringList{});

        // The answer is queued only for the rows where the question is expected.
        if (pergunta) m_mensagens->answer(sim ? MsgDlgBtn::Yes : MsgDlgBtn::No);
        f.b_SelecionarTodosClick();
        QCOMPARE(m_mensagens->texts(),
                 pergunta ? QStringList{QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?")}
                          : QStringList{});
        // The question's caption is checked through the recorded box, not just its text.
        if (pergunta) QCOMPARE(m_mensagens->records().first().caption, QStringLiteral("Atenção"));
        const QVector<int> marcados = ticks();
        // With 51 rows and Yes, rows 1..50 are 1 and row 51 is 0. The count and the leading run
        // both equal 50.
        QCOMPARE(int(marcados.count(1)), marcadas);
        QCOMPARE(marcados.mid(0, marcadas), QVector<int>(marcadas, 1));

        m_mensagens->clear();
        // Clearing all asks nothing, whatever the row count.
        f.b_DesmarcarTodosClick();
        QCOMPARE(ticks(), QVector<int>(linhas, 0));
        QCOMPARE(m_mensagens->texts(), QStringList{});
    }

    // The trip sheet lists the CT-e modes (FS-DA marked as the company does not permit it), a
    // CT-e mode chosen there asks nothing of the NF-e service, and the romaneio sheet gets the NF-e
    // list back with the NF-e mode it showed.
    void modosDaViagem() {
        m_tdb.exec(fixtureRomaneios());
        const auto limpa = qScopeGuard([this] { limpaRomaneios(); });
        core::LimpaClausulaIn(14);
        core::InsereClausulaIn(14, 7351.0);
        TF_eDoc f;
        QVERIFY(f.preparaRomaneio());
        // The flag is set by hand and the NF-e modes are reloaded, so FS-DA is listed as disabled.
        f.vPermiteContigenciaFSDA = false; // as the show reads it from the company's settings
        f.CarregaModosNFe();
        {
            // The blocker stops the change handler, so choosing SVC-RS sends no mode change.
            const QSignalBlocker bloqueio(f.comboModo);
            f.comboModo->setCurrentIndex(2);
        }
        // Atualiza is disabled and the request list emptied, so the tab turn starts from zero
        // requests.
        f.btnAtualizaStatus->setEnabled(false);
        m_fake.limpaRequisicoes();
        f.PageControl1->setCurrentWidget(f.TabSheetViagem);
        QStringList modos;
        for (int i = 0; i < f.comboModo->count(); ++i) modos << f.comboModo->itemText(i);
        // The trip sheet lists the CT-e modes with no current choice, and the disabled FS-DA item
        // carries data 1.
        QCOMPARE(modos, (QStringList{"Normal", "FS-DA (Desabilitado)", "SVC-RS", "SVC-SP"}));
        QCOMPARE(f.comboModo->currentIndex(), -1);
        QCOMPARE(f.comboModo->itemData(1).toInt(), 1);
        // FS-DA is refused there as on the NF-e list.
        f.comboModo->setCurrentIndex(1);
        QCOMPARE(f.comboModo->currentIndex(), -1);
        // SVC-SP with Yes ends in the "not yet available" box and no choice.
        f.comboModo->setCurrentIndex(3);
        m_mensagens->answer(MsgDlgBtn::Yes);
        f.comboModoCloseUp();
        QCOMPARE(m_mensagens->texts().last(), QStringLiteral("Esta operação do Gerenciador e-Doc ainda não está disponível."));
        QCOMPARE(f.comboModo->currentIndex(), -1);
        f.btnAtualizaStatus->setEnabled(true);
        // Refreshing from the trip sheet raises boxes but no request under /ManagerAPIWeb/nfe/.
        f.btnAtualizaStatusClick();
        QCOMPARE(m_mensagens->texts().size(), 3);
        int nfe = 0;
        for (const auto& r : m_fake.requisicoes()) nfe += r.caminho.startsWith("/ManagerAPIWeb/nfe/");
        QCOMPARE(nfe, 0);

        f.btnAtualizaStatus->setEnabled(false);
        // Back on the romaneio sheet, the NF-e list returns with EPEC as its fourth item, SVC-RS
        // still chosen, and its form code 7.
        f.PageControl1->setCurrentWidget(f.TabSheetRomaneio);
        modos.clear();
        for (int i = 0; i < f.comboModo->count(); ++i) modos << f.comboModo->itemText(i);
        QCOMPARE(modos, (QStringList{"Normal", "FS-DA (Desabilitado)", "SVC-RS", "EPEC"}));
        QCOMPARE(f.comboModo->currentIndex(), 2);
        QCOMPARE(f.FormaEmissaoSelecionada().codigo, 7);
    }

    // The failure panel as the clerk reads it: up to 99 characters large, bold and centred after
    // two line breaks; longer small and left. An expired certificate in an answer shows it and
    // holds the commands; the next answer without it gives them back.
    void painelFalha_data() {
        // tamanho is the text length, pontos and negrito the expected font.
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<int>("pontos");
        QTest::addColumn<bool>("negrito");
        // 99 characters is the last length shown large, bold, centred and after two line breaks.
        // At 100 it is 8-point, plain and left-aligned, with no breaks added.
        QTest::newRow("99") << 99 << 12 << true;
        QTest::newRow("100") << 100 << 8 << false;
    }
    void painelFalha() {
        QFETCH(int, tamanho);
        QFETCH(int, pontos);
        QFETCH(bool, negrito);
        TF_eDoc f;
        QVERIFY(f.preparaNFe(7301));
        // A text of tamanho 'x' characters.
        const QString texto(tamanho, QLatin1Char('x'));
        f.ExibeFalhaComunicacao(true, texto);
        QCOMPARE(f.MemoMensagemFalhaComunicacao->toPlainText(), negrito ? QStringLiteral("\n\n") + texto : texto);
        QCOMPARE(f.MemoMensagemFalhaComunicacao->font().pointSize(), pontos);
        QCOMPARE(f.MemoMensagemFalhaComunicacao->font().bold(), negrito);
        QCOMPARE(f.MemoMensagemFalhaComunicacao->document()->defaultTextOption().alignment(),
                 negrito ? Qt::AlignHCenter : Qt::AlignLeft);

        // The panel is hidden first so the certificate check is what shows it again.
        f.ExibeFalhaComunicacao(false, QString());
        const QString resposta =
            QStringLiteral("Erro|CERTIFICADO VENCIDO EM 01/02/2024 23:59:59 (CN=FRIGORIFICO)|fim");
        // An answer naming an expired certificate returns true and shows the panel. The text after
        // "Atenção! " is the 43 characters following the 5-character "Erro|" prefix. It ends with
        // the space before the parenthesised part.
        QVERIFY(f.VerificaCertificadoVencido(resposta));
        QVERIFY(f.pnlStatusComunicacaoManager->isVisibleTo(&f));
        QCOMPARE(f.MemoMensagemFalhaComunicacao->toPlainText(),
                 QStringLiteral("\n\nAtenção! ") + resposta.mid(5, 43));
        QVERIFY(!f.btnEnvia->isEnabled());
        // The next answer without that text returns false, hides the panel and gives the commands
        // back.
        QVERIFY(!f.VerificaCertificadoVencido(QStringLiteral("AMBIENTE=Homologacao")));
        QVERIFY(!f.pnlStatusComunicacaoManager->isVisibleTo(&f));
        QVERIFY(f.btnEnvia->isEnabled());
        QVERIFY(f.GroupBoxEdoc->isVisibleTo(&f));
    }

    // Opening the manager asks the certificate's expiry and shows it; a date the manager cannot
    // tell is an error box that does not stop the opening.
    void certificadoAoAbrir_data() {
        // dias shifts the server date. A null resposta makes the fake answer with that date, while
        // the empty and "amanhã" rows send their text as given. aviso is the expected warning, and
        // vermelho whether the date label is red.
        QTest::addColumn<int>("dias");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<bool>("vermelho");
        // 10 days left, today and yesterday all warn in red. At 50 days there is no warning. An
        // empty answer warns without red. A non-date answer is an error box with no warning.
        QTest::newRow("faltam 10") << 10 << QString() << "Faltam 10 Dia(s) para vencer o Certificado Digital!" << true;
        QTest::newRow("hoje") << 0 << QString() << "O Certificado Digital Vence Hoje!" << true;
        QTest::newRow("expirou") << -1 << QString() << "O Certificado Digital expirou!" << true;
        QTest::newRow("longe") << 50 << QString() << "" << false;
        QTest::newRow("sem data") << 0 << "" << "Data de Validade do Certificado não encontrada!" << false;
        QTest::newRow("nao e data") << 0 << "amanhã" << "" << false;
    }
    void certificadoAoAbrir() {
        QFETCH(int, dias);
        QFETCH(QString, resposta);
        QFETCH(QString, aviso);
        QFETCH(bool, vermelho);
        // The date comes from the server's clock, not the machine's, and is written as dd/MM/yyyy
        // with a fixed 10:00:00 time.
        const QString data = core::DataHoraServidor().date().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")) +
                             QStringLiteral(" 10:00:00");
        // isNull tells the QString() rows apart from the empty-text row, so only null rows get the
        // computed date.
        m_fake.saidas().vencimentoCertificado = resposta.isNull() ? data : resposta;
        m_fake.saidas().pedidosCertificado.clear();
        // Clears the certificate answer afterwards so later forms do not receive it.
        const auto volta = qScopeGuard([this] { m_fake.saidas().vencimentoCertificado.clear(); });
        TF_eDoc f;
        QVERIFY(f.preparaNFe(7301));
        // Exactly one certificate request is made while the note is prepared. It carries group G1
        // and the fixture's CNPJ without its dots, slash and dash.
        QCOMPARE(m_fake.saidas().pedidosCertificado,
                 QStringList{QStringLiteral("GETVENCIMENTOCERTIFICADO&Grupo=G1&CNPJ=12345678000195")});
        QCOMPARE(f.lblInfoCertificado->text(), aviso);
        // The date label repeats the answer's date text unchanged.
        if (resposta.isNull()) QCOMPARE(f.lblInfoDataCertificado->text(), data);
        QCOMPARE(f.lblInfoDataCertificado->styleSheet().contains(QStringLiteral("#FF0000")), vermelho);
        // Only the non-date answer raises a box, which starts with the fixed text and \r; every
        // other row raises none.
        if (resposta == QStringLiteral("amanhã"))
            QVERIFY(m_mensagens->texts().value(0).startsWith(
                QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no "
                               "Manager eDoc!\r")));
        else
            QCOMPARE(m_mensagens->texts(), QStringList{});
    }
};

// QTEST_MAIN runs the private slots in declaration order, which the tests rely on where they reset
// the state left by earlier ones.
QTEST_MAIN(TstEdocsGerenciador)
#include "tst_edocs_gerenciador.moc"
