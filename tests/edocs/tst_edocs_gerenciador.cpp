// The document manager's screen offscreen, against the fake manager and the stand-in database:
// the browser's command opens it on an NF-e, "Envia" logs the road's lines in colour and the
// note ends authorised; the 180-second gate of the status query; a mode change; the service
// down; a company without NF-e makes no request at all.
#include "FakeManagerEdoc.h"
#include "NFeFake.h"
#include "ParametrosEdoc.h"
#include "TF_eDoc.h"
#include "TelasNotaEntrada.h"

#include "boundfixture.h"
#include "db/field.h"
#include "db/query.h"
#include "dialogs/RecordingMessages.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

using namespace brexa;
using namespace brexa::edocs;
using brexa::fakes::FakeManagerEdoc;

namespace {
const QString kChave = QStringLiteral("35240312345678000195550010000031011000031012");

QString fixture(quint16 porta) {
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

QList<QPair<QString, QColor>> linhasLog(QTextEdit* log) {
    QList<QPair<QString, QColor>> linhas;
    for (QTextBlock b = log->document()->begin(); b.isValid(); b = b.next()) {
        const auto fragmentos = b.begin();
        const QColor cor =
            fragmentos.atEnd() ? QColor() : fragmentos.fragment().charFormat().foreground().color();
        linhas.append({b.text(), cor});
    }
    return linhas;
}
} // namespace

class TstEdocsGerenciador : public QObject, BoundFixture {
    Q_OBJECT
    FakeManagerEdoc m_fake;
    std::shared_ptr<RecordingMessageService> m_mensagens = std::make_shared<RecordingMessageService>();

    int pedidos(const QByteArray& caminho) const {
        int n = 0;
        for (const auto& r : m_fake.requisicoes())
            n += r.caminho == caminho;
        return n;
    }
    QString situacao() {
        return m_tdb.value(
            QStringLiteral("SELECT situacao FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 7301"));
    }

private slots:
    void initTestCase() {
        QVERIFY(m_fake.inicia() != 0);
        bindAfter(fixture(m_fake.porta()));
        const ParametrosEdoc p = LeParametrosEdoc(73);
        m_fake.defineCookie(MontaCookie(p, p.cnpj));
        m_fake.nfe();
        setMessageService(m_mensagens);
    }
    void cleanupTestCase() {
        setMessageService(nullptr);
        release();
    }
    void init() {
        m_mensagens->clear();
        m_fake.limpaRequisicoes();
    }

    void enviaPeloNavegador() {
        // The browser's command reaches the manager through the registered opener.
        QVERIFY(bool(invoices::telasNotaEntrada().gerenciarNFe));
        TF_eDoc f;
        QVERIFY(f.preparaNFe(7301));
        f.show();
        QVERIFY(!f.FSemControle);
        QCOMPARE(f.comboModo->itemText(2), QStringLiteral("SVC-RS")); // Bahia
        QCOMPARE(f.lblSefaz->text(), QStringLiteral("Serviço em Operação"));
        QCOMPARE(pedidos("/ManagerAPIWeb/nfe/status"), 1);
        QVERIFY(!f.btnAtualizaStatus->isEnabled());
        // Pressing Atualiza within 180 seconds queries nothing; the timer's tick opens the gate.
        f.btnAtualizaStatus->click();
        QCOMPARE(pedidos("/ManagerAPIWeb/nfe/status"), 1);
        QVERIFY(f.TimerAtualizaStatus->isActive());
        QCOMPARE(f.TimerAtualizaStatus->interval(), 180000);
        f.TimerAtualizaStatusTimer();
        QVERIFY(f.btnAtualizaStatus->isEnabled());
        QVERIFY(!f.TimerAtualizaStatus->isActive());

        f.btnEnvia->click();
        QCOMPARE(situacao(), QStringLiteral("A"));
        const auto linhas = linhasLog(f.RichProgresso);
        QVERIFY(
            linhas.contains(qMakePair(QStringLiteral("Montando lote de envio NFe..."), QColor(Qt::black))));
        QVERIFY(
            linhas.contains(qMakePair(QStringLiteral("NFe 3101 adicionado ao lote."), QColor(Qt::black))));
        QVERIFY(linhas.contains(
            qMakePair(QStringLiteral("NFe: 3101 : Autorizado o uso da NF-e"), QColor(0, 128, 0))));
        QVERIFY(f.btnEnvia->isEnabled());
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

    void fsdaDesabilitadoEModo() {
        m_tdb.exec(
            QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 7301"));
        TF_eDoc f;
        QVERIFY(f.preparaNFe(7301));
        f.show();
        // FS-DA is not permitted: choosing it goes back, without any request.
        const int antes = int(m_fake.requisicoes().size());
        f.comboModo->setCurrentIndex(1);
        QCOMPARE(f.comboModo->currentIndex(), 0);
        QCOMPARE(int(m_fake.requisicoes().size()), antes);
        // EPEC, confirmed.
        f.comboModo->setCurrentIndex(3);
        m_mensagens->answer(MsgDlgBtn::Yes);
        m_mensagens->answer(MsgDlgBtn::OK);
        f.comboModoCloseUp();
        QCOMPARE(m_fake.nfe().modosPedidos.last(), QStringLiteral("EPEC"));
        QVERIFY(f.GroupBoxMotivoContingencia->isVisibleTo(&f));
        QVERIFY(m_mensagens->texts().last().startsWith(
            QStringLiteral("Modo de Emissão alterado com sucesso para Contingência EPEC")));
        // Without a reason the send is refused.
        m_mensagens->clear();
        f.ComboBoxMotivoContingencia->setCurrentIndex(-1);
        f.btnEnvia->click();
        QCOMPARE(m_mensagens->texts(),
                 QStringList{QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ")});
        m_fake.nfe().modo = QStringLiteral("Normal");
        f.close();
    }

    void servicoFora() {
        m_tdb.exec(
            QStringLiteral("UPDATE brexa_nfe.parametros SET edoc_porta = 1 WHERE codigo_empresa = 73"));
        TF_eDoc f;
        QVERIFY(f.preparaNFe(7301));
        f.show();
        QVERIFY(f.FSemControle);
        QVERIFY(f.pnlStatusComunicacaoManager->isVisibleTo(&f));
        QCOMPARE(
            f.MemoMensagemFalhaComunicacao->toPlainText(),
            QStringLiteral("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo."));
        m_mensagens->clear();
        f.btnEnvia->click();
        QCOMPARE(m_mensagens->texts(),
                 QStringList{QStringLiteral(
                     "Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo "
                     "sem Controle.")});
        QCOMPARE(situacao(), QStringLiteral("D"));
        f.close();
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 73")
                       .arg(m_fake.porta()));
    }

    void semNFeNenhumPedido() {
        m_tdb.exec(
            QStringLiteral("UPDATE brexa_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 73"));
        TF_eDoc f;
        QVERIFY(f.preparaNFe(7301));
        f.show();
        QVERIFY(m_fake.requisicoes().isEmpty());
        QVERIFY(f.Pnl_Impressao->isVisibleTo(&f));
        QVERIFY(!f.Panel1->isVisibleTo(&f));
        f.close();
        m_tdb.exec(
            QStringLiteral("UPDATE brexa_ven.parametros SET utiliza_nfe = 1 WHERE codigo_empresa = 73"));
    }

    void segundoPaisSoErros() {
        // In the second country's mode only error lines pop up; progress and success do not.
        m_tdb.exec(QStringLiteral("DELETE FROM brexa.config_brexa; INSERT INTO brexa.config_brexa "
                                  "(codigo_pais_empresa) VALUES (5860)"));
        TF_eDoc f;
        f.exibirLog(QStringLiteral("Montando lote de envio NFe..."), CorLog::Preto);
        f.exibirLog(QStringLiteral("NFe: 1 : Autorizado"), CorLog::Verde);
        QVERIFY(m_mensagens->texts().isEmpty());
        f.exibirLog(QStringLiteral("NFe: 2 : Código 539  Rejeicao"), CorLog::Vermelho);
        QCOMPARE(m_mensagens->texts(),
                 QStringList{QStringLiteral(
                     "Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o "
                     "erro retornado.\rNFe: 2 : Código 539  Rejeicao")});
        m_tdb.exec(QStringLiteral("DELETE FROM brexa.config_brexa"));
    }

    // A settlement's incoming invoice: the guides of its purchase order count only when the
    // company requires them.
    void guiaRecolhimento_data() {
        QTest::addColumn<QString>("origem");
        QTest::addColumn<int>("informar");
        QTest::addColumn<int>("guias");
        QTest::addColumn<bool>("existe");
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
        for (int i = 0; i < guias; ++i)
            sql += QStringLiteral("INSERT INTO brexa_pec.ordem_compra_guia_rec_icms (id_ordem_compra_gado, "
                                  "numero_guia) VALUES (7392, 'G%1');")
                       .arg(i);
        m_tdb.exec(sql);
        bool lido = false;
        {
            TF_eDoc f;
            QVERIFY(f.preparaNFe(7301));
            lido = f.V_ExistGuiaRecolhimento;
        }
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET origem = NULL, sequencial_nota = NULL "
                                  "WHERE id_nota_fiscal = 7301;"
                                  "DELETE FROM brexa_pec.ordem_compra_guia_rec_icms; DELETE FROM "
                                  "brexa_pec.parametro_ordem_compra_gado;"
                                  "DELETE FROM brexa_pec.acerto_nota_fiscal; DELETE FROM brexa_pec.acerto"));
        QCOMPARE(lido, existe);
    }

    void notaOculta() {
        TF_eDoc f;
        QVERIFY(!f.preparaNFe(999999));
        QCOMPARE(m_mensagens->texts(),
                 QStringList{QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado")});
    }

    void selecaoNaNFe() {
        // The NF-e road shows one note: the selection buttons change nothing and ask nothing.
        m_tdb.exec(
            QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 7301"));
        TF_eDoc f;
        QVERIFY(f.preparaNFe(7301));
        QCOMPARE(f.abaSelecao(), AbaSelecao::Nenhuma);
        f.b_DesmarcarTodosClick();
        f.b_InverterSelecaoClick();
        f.b_SelecionarTodosClick();
        QCOMPARE(f.Q_NFe->fieldByName(QStringLiteral("sel")).asInteger(), 1);
        QCOMPARE(m_mensagens->texts(), QStringList{});
    }

    void selecaoRomaneio_data() {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<bool>("sim");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<int>("marcadas");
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
        for (QWidget* aba : {f.TabSheetNFe, f.TabSheetCTe, f.TabSheetNFSe, f.TabSheetOrdemCompra,
                             f.TabSheetViagem, f.TabSheetMDFe})
            f.PageControl1->setTabVisible(f.PageControl1->indexOf(aba), false);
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
        f.b_InverterSelecaoClick();
        QVector<int> gravados;
        for (int g = 1; g <= linhas; ++g)
            gravados.append(g % 2 == 0 ? 1 : 0);
        QCOMPARE(ticks(), gravados);
        QCOMPARE(m_mensagens->texts(), QStringList{});

        if (pergunta) m_mensagens->answer(sim ? MsgDlgBtn::Yes : MsgDlgBtn::No);
        f.b_SelecionarTodosClick();
        QCOMPARE(m_mensagens->texts(),
                 pergunta ? QStringList{QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?")}
                          : QStringList{});
        if (pergunta) QCOMPARE(m_mensagens->records().first().caption, QStringLiteral("Atenção"));
        const QVector<int> marcados = ticks();
        QCOMPARE(int(marcados.count(1)), marcadas);
        QCOMPARE(marcados.mid(0, marcadas), QVector<int>(marcadas, 1));

        m_mensagens->clear();
        f.b_DesmarcarTodosClick();
        QCOMPARE(ticks(), QVector<int>(linhas, 0));
        QCOMPARE(m_mensagens->texts(), QStringList{});
    }
};

QTEST_MAIN(TstEdocsGerenciador)
#include "tst_edocs_gerenciador.moc"
