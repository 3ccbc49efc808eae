// The invoice form on the browser's header rows: opened from the change command by the clerk's
// rights, the header's validations in their order, the save that reaches the table with the
// server's recomputation, a save the server refuses or whose session ends, the second country's
// stamped invoices, and the tabs an invoice shows by its category and origin.
#include "GravacaoNota.h"
#include "ItensNotaEntrada.h"
#include "NotasEntradaSql.h"
#include "TF_NotasEntrada.h"
#include "TF_NotasEntradaDetalhe.h"
#include "TF_NotasEntradaDetalheItem.h"
#include "TelasNotaEntrada.h"
#include "notas_fixture.h"
#include "quandoabrir.h"

#include "U_BREXA.h"
#include "boundfixture.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "widgets/dbgrid.h"
#include "widgets/fieldlink.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <atomic>
#include <ctime>
#include <thread>

using namespace brexa;
using namespace brexa::invoices;

namespace {

// Beside the browser's rows: categories of services, freight and printed returns, models, a
// described-items invoice, the second country's stamped invoice and an invoice with transport
// and electricity codes.
const char* const kFixtureDetalhe = R"SQL(
INSERT INTO brexa_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico)
  VALUES (2, '01', 'Nota Fiscal modelo 1', 0), (3, '28', 'Nota Fiscal de Gás', 0);
INSERT INTO brexa_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, utiliza_permissao_usuario, devolucao, id_modelo_documento_efd,
   servicos, estoque, frete, livro_fiscal, imprime_nota_devolucao)
  VALUES (13, 'Serviços', 0, 0, 1, 1, 0, 0, 1, 0), (14, 'Sem livro', 0, 0, 2, 0, 1, 0, 0, 0),
         (16, 'Imprime devolução', 0, 0, 1, 0, 1, 0, 1, 1);
INSERT INTO brexa_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, data_entrada, situacao,
   origem, sequencial_categoria_entrada, codigo_fornecedor, codigo_indice, sequencial_transportadora,
   peso_bruto, codigo_tipo_ligacao, codigo_grupo_tensao, uf_destino, id_modelo_documento_efd)
VALUES
  (20, 1, 20, '1', 'NFE', '2024-03-09', '2024-03-10', 'F', 'F', 10, 100, 1, NULL, NULL, NULL, NULL, NULL, 2),
  (21, 1, 21, '1', 'NFS', '2024-03-09', '2024-03-10', 'F', 'M', 13, 100, 1, NULL, NULL, NULL, NULL, NULL, 2),
  (22, 1, 22, '1', 'NF', '2024-03-09', '2024-03-10', 'F', 'M', 14, 100, 1, NULL, NULL, NULL, NULL, NULL, 2),
  (23, 1, 23, '1', 'NF', '2024-03-09', '2024-03-10', 'F', 'M', 10, 100, 1, 2, 1234.567, 2, 3, 'RS', 2);
INSERT INTO brexa_fis.controle_timbrado (id_controle_timbrado, codigo_fornecedor, numero_timbrado, data_validade)
  VALUES (7, 100, '12345678', '2025-12-31');
INSERT INTO brexa_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, data_emissao)
  VALUES (2024, 1, '2024-03-20');
INSERT INTO brexa_ven.pedido (sequencial_pedido, numero_pedido, data_faturamento) VALUES (1, 123, '2024-03-15');
-- A stock purchase from the supplier in RS with one goods item taxed at 18 %, its tax lines and
-- totals as the server made them.
UPDATE brexa_ven.entidade SET tipo_entidade = 'J' WHERE id_entidade = 1000;
INSERT INTO brexa_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, utiliza_permissao_usuario, devolucao, id_modelo_documento_efd,
   servicos, estoque, frete, livro_fiscal, imprime_nota_devolucao)
  VALUES (17, 'Compras para estoque', 0, 0, 2, 0, 1, 0, 1, 0);
INSERT INTO brexa_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, utiliza_permissao_usuario, devolucao, id_modelo_documento_efd,
   estoque, livro_fiscal, realizar_apontamento_ret_rem)
  VALUES (18, 'Retorno de armazenagem', 0, 0, 2, 1, 1, 1);
INSERT INTO brexa_mat.unidade_medida VALUES ('UN', 'Unidade');
INSERT INTO brexa_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (1, '0201.30.00');
INSERT INTO brexa_mat.material (codigo_material, nome, codigo_unidade_medida, id_classificacao_fiscal, tipo_material)
  VALUES (7, 'Carne bovina', 'UN', 1, 'M');
INSERT INTO brexa_mat.almoxarifado VALUES (1, 'Central', 1);
INSERT INTO brexa_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao)
  VALUES (2102, 'Compra para comercialização', 'FE', 'E');
INSERT INTO brexa_fis.base_credito_pis_cofins VALUES (1, 'Aquisição de bens para revenda');
INSERT INTO brexa_fis.tipo_credito_pis_cofins VALUES (101, 'Alíquota básica');
INSERT INTO brexa_fis.base_credito_cfop VALUES (1, 2102);
INSERT INTO brexa_fis.tipo_credito_cfop VALUES (101, 2102);
INSERT INTO brexa_fis.situacao_tributaria
  (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, substituicao_tributaria, codigo_tipo_reducao, diferimento)
  VALUES ('000', 'Tributada integralmente', 1, 0, 0, 0);
INSERT INTO brexa_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao, codigo_tipo_tributacao)
  VALUES ('49', 'Outras entradas', 'E', 3);
INSERT INTO brexa_fis.situacao_tributaria_pis_cofins
  (codigo_situacao_pis_cofins, descricao, operacao, codigo_tipo_tributacao, incide_custo_medio)
  VALUES (50, 'Operação com direito a crédito', 'E', 1, 1);
INSERT INTO brexa_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, data_entrada, situacao,
   origem, sequencial_categoria_entrada, codigo_fornecedor, codigo_indice, id_modelo_documento_efd,
   total_produtos, valor_total)
VALUES (30, 1, 30, '1', 'NF', '2024-03-09', '2024-03-10', 'F', 'M', 17, 100, 1, 2, 100, 100);
INSERT INTO brexa_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, ncm,
   quantidade, quantidade_conversao, quantidade_und, codigo_unidade_medida, unidade_entrada,
   valor_unitario_item, valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_base_credito,
   codigo_tipo_credito, codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe,
   situacao_tributaria_ipi, ipi, base_calculo_ipi, valor_ipi_nfe,
   situacao_tributaria_pis, situacao_tributaria_cofins, aliquota_percentual_pis, aliquota_percentual_cofins,
   base_calculo_pis, base_calculo_cofins, valor_pis_nfe, valor_cofins_nfe, credita_icms, credita_pis, credita_cofins,
   aliquota_pis, aliquota_cofins, valor_icms_destacado_nfe, valor_unitario, forma_calculo_difal,
   base_diferencial_aliquota, valor_diferencial_aliquota)
VALUES (30, 30, 7, 1, '02013000', 10, 10, 10, 'UN', 'UN', 10, 100, 100, 2102, 1, 101, '000', 18, 100, 18,
        '49', 0, 100, 0, 50, 50, 1.65, 7.6, 100, 100, 1.65, 7.60, 1, 1, 1, 1.65, 7.6, 18, 7.275, 'U', 100, 0);
CALL pkg_tributacao_entrada.gera_tributacao_item(30);
)SQL";

// What each test starts from.
const char* const kReinicio = R"SQL(
SET client_min_messages = warning;
DELETE FROM brexa.direito_usuario;
DELETE FROM brexa.log_brexa;
DELETE FROM brexa_mat.ordem_compra_entregue;
DELETE FROM brexa_ven.boletim_ocorrencia_dev;
DROP TRIGGER IF EXISTS teste_recusa ON brexa_mat.nota_entrada;
DROP TRIGGER IF EXISTS teste_espera ON brexa_mat.nota_entrada;
UPDATE brexa.config_brexa SET codigo_pais_empresa = 1058, data_sistema_custo_ne = NULL;
UPDATE brexa_mat.categoria_nota_entrada SET validar_emissao_ordem_compra = 0;
UPDATE brexa_nfe.nota_fiscal SET situacao = 'A', especie = NULL, serie = NULL, codigo_empresa = NULL;
UPDATE brexa_mat.nota_entrada SET nota_entrada = sequencial_nota_entrada, id_modelo_documento_efd = NULL,
       serie = '1', observacoes = NULL, data_entrada = '2024-03-11', data_emissao = '2024-03-09',
       sequencial_categoria_entrada = 10, chave_acesso_nfe = NULL, codigo_fornecedor = 100
 WHERE sequencial_nota_entrada = 3;
UPDATE brexa_mat.nota_entrada SET sequencial_categoria_entrada = 10, nota_entrada = 1, serie = '1'
 WHERE sequencial_nota_entrada = 1;
)SQL";

} // namespace

// QtTest runs these private slots in the order they are declared, each framed by init() and
// cleanup(). BoundFixture supplies m_db, the connection the forms work on, m_conn beneath it, and
// m_tdb. m_tdb runs direct SQL on a second session, which keeps working after m_conn's backend is
// terminated. Setup commands and checks therefore go through m_tdb and see only what the form's
// session has committed.
class TstNotasEntradaDetalhe : public QObject, BoundFixture {
    Q_OBJECT

    std::shared_ptr<RecordingMessageService> m_mensagens;
    // Collects the text of every exception the forms raise, plus the close timeout from naNota.
    // cleanup() fails the test if anything is left here, so a test that expects an error must
    // check it and then clear the list.
    QStringList m_erros;
    // The update object given to every query built by nota(). The queries keep only a pointer to
    // it, so it is held as a member that outlives each query and form.
    db::UpdateSQL m_upd = UpdNotaEntrada();

    // The browser's header dataset on one invoice, as the browser's query reads it.
    // Every invoice of the period when `sequencial` is 0.
    std::unique_ptr<db::Query> nota(int sequencial, QDate inicio = QDate(2000, 1, 1),
                                    QDate fim = QDate(2100, 1, 1)) {
        // The query is bound to m_db, the session the form saves through, not to m_tdb.
        auto q = std::make_unique<db::Query>(*m_db);
        q->setSQL(sql::Q_Nota_Entrada);
        // With cached updates, header edits stay in the dataset until the form applies them.
        // updatesPending() then shows whether a save reached the table or was dropped, and fecha()
        // can discard them with cancelUpdates().
        q->setCachedUpdates(true);
        q->setUpdateObject(&m_upd);
        q->paramByName("CODIGO_EMPRESA").setAsFloat(0);
        q->paramByName("DATA_INICIAL").setAsDate(inicio);
        q->paramByName("DATA_FINAL").setAsDate(fim);
        // When sequencial is nonzero, only that invoice's row is read, provided its dates fall
        // inside the inicio–fim period. The default period spans the fixture's dates.
        q->paramByName("CHAVE").setAsFloat(sequencial);
        for (const char* s : {"CANCELADA", "DENEGADA", "FECHADA"})
            q->paramByName(s).setAsString("S");
        // The caller owns the returned query, and it must outlive any form opened over it. The
        // form works on this dataset directly rather than on a copy.
        q->open();
        return q;
    }

    // Opens the form on the invoice; `passo` runs while it is shown and the form is closed
    // afterwards, dropping what is left unsaved.
    void naNota(db::Query& q, bool somenteConsulta,
                const std::function<void(TF_NotasEntradaDetalhe&)>& passo) {
        // The form is built over the caller's dataset, so after the form closes the caller's query
        // shows whatever the form saved or left behind.
        TF_NotasEntradaDetalhe f(q);
        bool rodou = false;
        // A zero-delay timer fires only once the event loop runs, which here is inside Abre while
        // the form is shown. passo therefore sees the form fully opened. If a QVERIFY inside passo
        // fails, it returns from passo alone, and fecha still runs, so the form closes either way.
        QTimer::singleShot(0, &f, [&] {
            rodou = true;
            passo(f);
            fecha(f);
        });
        // A form left open would hold the test: it is hidden after a while, and the test fails.
        QTimer::singleShot(30000, &f, [&] {
            if (f.isVisible()) {
                m_erros << QStringLiteral("the form did not close");
                f.hide();
            }
        });
        // Abre returns only after the form is closed. The QVERIFY(rodou) below relies on the
        // zero-delay timer having fired while Abre ran its loop.
        f.Abre(somenteConsulta);
        QVERIFY(rodou);
    }
    static void fecha(TF_NotasEntradaDetalhe& f) {
        db::Query& q = *f.Q_Nota_Entrada();
        // An edit still open on the current record is cancelled first. cancelUpdates then drops
        // changes already cached from earlier posts. Together they leave nothing for the close to
        // save or ask about.
        if (q.state() != db::DataSet::State::Browse) q.cancel();
        q.cancelUpdates();
        f.close();
    }
    static db::Field& campo(TF_NotasEntradaDetalhe& f, const char* nome) {
        // Fields are read and written on the form's own dataset, the same one the caller passed to
        // the constructor.
        return f.Q_Nota_Entrada()->fieldByName(QString::fromLatin1(nome));
    }
    static bool abaVisivel(TF_NotasEntradaDetalhe& f, QWidget* aba) {
        // indexOf maps the page widget to its tab index. The page is checked for visibility, not
        // for being the current tab.
        return f.PageControl1->isTabVisible(f.PageControl1->indexOf(aba));
    }
    // Reads through m_tdb's session, so an uncommitted write of the form's session does not show
    // here. That is what lets checks tell a rolled-back save from a stored one.
    QString valor(const QString& sqlText) { return m_tdb.value(sqlText); }

private slots:
    void initTestCase() {
        // TZ and tzset make the C library's local time follow the chosen zone. PGTZ gives libpq
        // sessions the same zone, so dates are read and written the same way on both sides.
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        tzset();
        // The shared fixture comes first because kFixtureDetalhe refers to its rows. Invoices 1,
        // 3, 7 and 9, category 10, supplier 100 and model 1 are used below but not inserted here.
        bindAfter(QString::fromUtf8(teste::kFixture) + QString::fromUtf8(kFixtureDetalhe));
        // Audit logging is switched on for the whole run. This is why falhaNoServidor,
        // itemPelaNota and conexaoPerdida can count rows of brexa.log_brexa.
        core::AuditoriaAtiva = true;
        // Exceptions raised inside the forms end up here instead of in a dialog. Only those
        // derived from std::exception are recorded as text in m_erros.
        setExceptionHandler([this](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                m_erros << QString::fromUtf8(x.what());
            }
        });
    }
    void cleanupTestCase() {
        // The handler and message service are unset before release() so nothing refers to this
        // object once the fixture is torn down.
        setExceptionHandler(nullptr);
        setMessageService(nullptr);
        release();
    }
    void init() {
        // A fresh recording service for each test, so texts() starts empty and queued answers do
        // not carry over from the previous test.
        m_mensagens = std::make_shared<RecordingMessageService>();
        setMessageService(m_mensagens);
        m_erros.clear();
        // kReinicio undoes what earlier tests changed on invoices 1 and 3, the rights table, the
        // log and the test triggers. Invoice 30's number is restored by the tests that change it.
        m_tdb.exec(QString::fromUtf8(kReinicio));
    }
    void cleanup() { QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join('\n'))); }

    // The browser's change command opens the form: editable with the update right, read-only
    // without it (no save, every header edit read-only).
    void alteraPorDireitos_data() {
        // Written as the third value of the OPERADOR rights row. 0 lets the clerk update and 1
        // withholds that.
        QTest::addColumn<int>("noUpdate");
        QTest::newRow("may update") << 0;
        QTest::newRow("update denied") << 1;
    }
    void alteraPorDireitos() {
        QFETCH(int, noUpdate);
        // The rights row is inserted before the browser is built, so the browser and the form it
        // opens both read it.
        m_tdb.exec(
            QStringLiteral("INSERT INTO brexa.direito_usuario VALUES ('OPERADOR', 0, %1, 0)").arg(noUpdate));
        // Fails early if no factory for the detail form is registered. Without one, B_Altera would
        // have nothing to open.
        QVERIFY(telasNotaEntrada().notaEntradaDetalhe);
        TF_NotasEntrada b;
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        // Company 1 and a month covering the fixture's invoices are chosen so that running the
        // browser's query returns invoice 3 for locate().
        b.Combo_Empresa->setCurrentIndex(b.Combo_Empresa->findData(1));
        b.AdrockDateTimeEdit1->setDate(QDate(2024, 3, 1));
        b.AdrockDateTimeEdit2->setDate(QDate(2024, 3, 31));
        b.b_executa->click();
        QVERIFY(b.Q_Nota_Entrada->locate("SEQUENCIAL_NOTA_ENTRADA", 3));
        bool aberto = false, grava = false, somenteLeitura = false, descontoSomenteLeitura = false;
        // The zero-delay timer fires inside the modal loop that B_Altera starts. If no modal form
        // is active at that moment, the lambda leaves aberto false, and the check after the click
        // fails.
        QTimer::singleShot(0, &b, [&] {
            auto* f = qobject_cast<TF_NotasEntradaDetalhe*>(QApplication::activeModalWidget());
            if (!f) return;
            aberto = true;
            grava = f->B_Grava->isEnabled();
            somenteLeitura = f->DBEdit4->isReadOnly();
            descontoSomenteLeitura = f->DBEditDescontos->isReadOnly();
            // Closing through fecha leaves the browser's dataset in Browse with no cached change.
            // The last two checks confirm that opening and closing through the change command
            // changes nothing in the browser.
            fecha(*f);
        });
        b.B_Altera->click();
        QVERIFY(aberto);
        // DBEdit4 stands for the header edits, and DBEditDescontos is checked separately because
        // discounts are spread to the items through their own path.
        QCOMPARE(grava, noUpdate == 0);
        QCOMPARE(somenteLeitura, noUpdate == 1);
        QCOMPARE(descontoSomenteLeitura, noUpdate == 1);
        QCOMPARE(b.Q_Nota_Entrada->state(), db::DataSet::State::Browse);
        QVERIFY(!b.Q_Nota_Entrada->updatesPending());
    }

    // Each header check in its order: its message, the field it focuses and its tab; the
    // header stays in edit with what was typed and nothing reaches the table.
    void validacoes_data() {
        QTest::addColumn<int>("sequencial");
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QVariantMap>("campos");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        // The same statement is reused by the two access-key rows. It gives invoice 3 the document
        // model whose checks demand a key and a numeric series.
        const QString modelo55 = "UPDATE brexa_mat.nota_entrada SET id_modelo_documento_efd = 1 "
                                 "WHERE sequencial_nota_entrada = 3;";
        // Two failures are set up at once: the empty model, and an entry date earlier than the
        // issue date. Only the model's message may come, which proves the model check runs before
        // the date checks.
        QTest::newRow("model required, before every other check")
            << 3 << ""
            << QVariantMap{{"CODIGO_MODELO_DOCUMENTO", QString()}, {"DATA_ENTRADA", QDate(2024, 3, 1)}}
            << "É necessário informar o Modelo do Documento na Aba Dados! "
            << "DBEdtModeloDocumento";
        // Invoice 1 is matched to transmitted NF-e 500 through species, series and company, so
        // renumbering it must be refused.
        QTest::newRow("renumbering a transmitted NF-e")
            << 1
            << "UPDATE brexa_nfe.nota_fiscal SET especie = 'NFE', serie = '1', codigo_empresa = 1 "
               "WHERE id_nota_fiscal = 500;"
            << QVariantMap{{"NOTA_ENTRADA", 999999999999999LL}}
            << "Esta nota já foi transmitida, impossível alterar sua numeração!"
            << "DBEdit4";
        // Invoice 1 is moved to category 16, whose imprime_nota_devolucao is 1. Its NF-e row is
        // given situation P and series 1, so changing the series to 2 trips the category rule.
        QTest::newRow("series of a category that prints return notes")
            << 1
            << "UPDATE brexa_nfe.nota_fiscal SET situacao = 'P', serie = '1' WHERE id_nota_fiscal = 500; "
               "UPDATE brexa_mat.nota_entrada SET sequencial_categoria_entrada = 16 WHERE "
               "sequencial_nota_entrada = 1;"
            << QVariantMap{{"SERIE", "2"}}
            << "Não é permitido alterar série, espécie ou numeração de notas quando Categoria Imprime Nota "
               "Devolução! "
               "Pois notas com esta opção são transmitidas!"
            << "DBEdit4";
        // The check is enabled on category 10 and purchase order 2024/1 is linked to invoice 3.
        // That order's issue date in the fixture is later than the issue date typed here, so the
        // order check fails.
        QTest::newRow("order issued after the invoice")
            << 3
            << "UPDATE brexa_mat.categoria_nota_entrada SET validar_emissao_ordem_compra = 1 "
               "WHERE sequencial_categoria_entrada = 10; "
               "INSERT INTO brexa_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, "
               "numero_ordem_compra) VALUES (3, 2024, 1);"
            << QVariantMap{{"DATA_EMISSAO", QDate(2024, 3, 10)}}
            << "ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !"
            << "DBDateEmissao";
        // Entry is set one day before the issue date that kReinicio restores, with nothing else
        // changed.
        QTest::newRow("entry before issue")
            << 3 << "" << QVariantMap{{"DATA_ENTRADA", QDate(2024, 3, 8)}}
            << "ATENÇÃO: A data emissão da nota não pode ser maior que a data entrada!"
            << "DBDateEmissao";
        // No field is typed. Linking order 123, billed after the invoice's issue date, is enough,
        // and the message carries that order's number and billing date from the fixture.
        QTest::newRow("returned order billed after the issue")
            << 3
            << "INSERT INTO brexa_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, "
               "sequencial_nota_entrada, "
               "sequencial_pedido) VALUES (1, 3, 1);"
            << QVariantMap{}
            << "ATENÇÃO: A data emissão da nota de devolução não pode ser menor que a data faturamento do "
               "pedido "
               "devolvido! Pedido: 123 Data Faturamento: 15/03/2024"
            << "DBDateEmissao";
        // Category 10 does not print return notes and 16 does. The message names both, in the
        // order from-then-to.
        QTest::newRow("category that prints after one that does not")
            << 3 << "" << QVariantMap{{"SEQUENCIAL_CATEGORIA_ENTRADA", 16}}
            << "Não é possível alterar a categoria 10 que não imprime nota, para a 16 que imprime!"
            << "DBEdit28";
        // After kReinicio the access key is NULL, so the model change alone triggers the key
        // check.
        QTest::newRow("electronic model without access key")
            << 3 << modelo55 << QVariantMap{}
            << "Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!"
            << "DBEditChaveAcesso";
        // A key is supplied so the key check passes, leaving the series "A1" as the only fault.
        QTest::newRow("electronic model with a series that is not a number")
            << 3 << modelo55
            << QVariantMap{{"CHAVE_ACESSO_NFE", "35240311111111000111550010000000031000000030"},
                           {"SERIE", "A1"}}
            << "Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!"
            << "DBEditSerie";
    }
    // Runs each row's setup, types the fields, saves, and checks the message, focus and tab. It
    // then checks that the header stays in edit and that the table row matches the snapshot taken
    // before.
    void validacoes() {
        QFETCH(int, sequencial);
        QFETCH(QString, preparo);
        QFETCH(QVariantMap, campos);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        if (!preparo.isEmpty()) m_tdb.exec(preparo);
        // The whole row is captured as one text value. Any column written by a failed save, not
        // only the typed ones, would make the final comparison differ.
        const QString antes = valor(
            QStringLiteral(
                "SELECT row(n.*)::text FROM brexa_mat.nota_entrada n WHERE sequencial_nota_entrada = %1")
                .arg(sequencial));
        auto q = nota(sequencial);
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            for (auto it = campos.cbegin(); it != campos.cend(); ++it)
                campo(f, qPrintable(it.key())).setValue(it.value());
            // Another page is made current before saving. The check that the focused field's page
            // comes forward then proves the form switched pages, rather than the page simply
            // already being current.
            f.PageControl1->setCurrentWidget(f.TabSheet3);
            f.B_Grava->click();
            // Exactly one message, this one. A second check firing after the first would add
            // another text and fail the comparison.
            QCOMPARE(m_mensagens->texts(), QStringList{mensagem});
            QVERIFY(f.isVisible());
            QVERIFY(f.focusWidget());
            QCOMPARE(f.focusWidget()->objectName(), foco);
            // A field on a page is shown on its page.
            for (QWidget* w = f.focusWidget(); w && w != &f; w = w->parentWidget())
                if (f.PageControl1->indexOf(w) >= 0) QCOMPARE(f.PageControl1->currentWidget(), w);
            QCOMPARE(f.Q_Nota_Entrada()->state(), db::DataSet::State::Edit);
            // Compared after the field's own conversion, so a typed double or string matches the
            // field's stored type. For example, an integer category is compared as the field holds
            // it.
            for (auto it = campos.cbegin(); it != campos.cend(); ++it)
                QCOMPARE(campo(f, qPrintable(it.key())).value(),
                         campo(f, qPrintable(it.key())).convert(it.value()));
            // The save must not leave a transaction open on the form's session after a failed
            // check.
            QVERIFY(!m_db->inTransaction());
        });
        // The row is read after the form has closed and dropped its changes, so equality shows the
        // failed save wrote nothing at any point.
        QCOMPARE(valor(QStringLiteral("SELECT row(n.*)::text FROM brexa_mat.nota_entrada n "
                                      "WHERE sequencial_nota_entrada = %1")
                           .arg(sequencial)),
                 antes);
    }

    // A save reaches the table, the server recomputes the invoice from what was written, the
    // transaction is committed and the form shows the stored values, each as it went in.
    void grava_data() {
        QTest::addColumn<QString>("campoNome");
        QTest::addColumn<QVariant>("novo");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("gravado");
        // The expected valor_total after the server recomputes it. The row's valor_total is first
        // set to 0, so a matching total can only come from the recomputation.
        QTest::addColumn<QString>("total");
        // Items: products 300.35, IPI 10.01, ICMS-ST 5.50; expenses 2.22, discounts 1.11.
        QTest::newRow("freight into the total") << "FRETE" << QVariant(20.0) << "frete"
                                                << "20.00"
                                                << "336.97";
        // The weight is built from a string as a Decimal, so the fifteen significant digits reach
        // the field without passing through a double.
        QTest::newRow("largest gross weight")
            << "PESO_BRUTO" << QVariant::fromValue(*db::Decimal::fromString("999999999999.999"))
            << "peso_bruto"
            << "999999999999.999"
            << "329.31";
        QTest::newRow("issue on a DST-start day")
            << "DATA_EMISSAO" << QVariant(QDate(2018, 11, 4)) << "data_emissao"
            << "2018-11-04"
            << "329.31";
        // coalesce turns NULL into the '<null>' marker, which tells a stored NULL apart from a
        // stored empty string.
        QTest::newRow("empty observation is NULL")
            << "OBSERVACOES" << QVariant(QString()) << "coalesce(observacoes, '<null>')"
            << "<null>"
            << "329.31";
        QTest::newRow("observation text")
            << "OBSERVACOES" << QVariant(QStringLiteral("Entregue às 7h; conferida")) << "observacoes"
            << "Entregue às 7h; conferida"
            << "329.31";
    }
    void grava() {
        QFETCH(QString, campoNome);
        QFETCH(QVariant, novo);
        QFETCH(QString, coluna);
        QFETCH(QString, gravado);
        QFETCH(QString, total);
        // The columns a row may touch are reset to known values. This includes observacoes
        // 'antes', so clearing it in the empty-observation row is a real change.
        m_tdb.exec("UPDATE brexa_mat.nota_entrada SET valor_total = 0, frete = 12.34, peso_bruto = NULL, "
                   "data_emissao = '2024-03-09', observacoes = 'antes' WHERE sequencial_nota_entrada = 1");
        auto q = nota(1);
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            campo(f, qPrintable(campoNome)).setValue(novo);
            f.B_Grava->click();
            // The form closes only when the save succeeds. A refused save keeps it open and this
            // check fails.
            QVERIFY(!f.isVisible());
        });
        QVERIFY2(m_mensagens->texts().isEmpty(), qPrintable(m_mensagens->texts().join('\n')));
        QVERIFY(!m_db->inTransaction());
        QCOMPARE(
            valor(QStringLiteral("SELECT %1 FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 1")
                      .arg(coluna)),
            gravado);
        QCOMPARE(valor("SELECT valor_total FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 1"),
                 total);
        // The form's own dataset must show the server's total. That proves the form re-read the
        // row after saving instead of keeping what it sent.
        QCOMPARE(q->fieldByName("VALOR_TOTAL").asDecimal(), *db::Decimal::fromString(total));
        // No cached change is left, so the header's update was applied rather than just posted to
        // the dataset.
        QVERIFY(!q->updatesPending());
    }

    // The server refuses the save: nothing is written, the renumbering is not recorded, the
    // form stays in edit with every value typed; once the cause is gone the same form saves.
    void falhaNoServidor() {
        // The trigger refuses every UPDATE of nota_entrada until it is dropped, so the first save
        // cannot write any header row.
        m_tdb.exec("CREATE OR REPLACE FUNCTION brexa_mat.teste_recusa() RETURNS trigger LANGUAGE plpgsql AS "
                   "$$ BEGIN RAISE EXCEPTION 'Nota bloqueada pelo fechamento fiscal'; END $$; "
                   "CREATE TRIGGER teste_recusa BEFORE UPDATE ON brexa_mat.nota_entrada "
                   "FOR EACH ROW EXECUTE FUNCTION brexa_mat.teste_recusa();");
        auto q = nota(3);
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            campo(f, "NOTA_ENTRADA").setAsInteger(1003);
            campo(f, "OBSERVACOES").setAsString(QStringLiteral("Conferida por Ana"));
            f.B_Grava->click();
            // The refusal arrives through the exception handler installed in initTestCase, once.
            // The list is cleared so cleanup() does not count the expected error as a failure.
            QCOMPARE(m_erros.size(), 1);
            QVERIFY2(m_erros.first().contains("Nota bloqueada pelo fechamento fiscal"),
                     qPrintable(m_erros.first()));
            m_erros.clear();
            QVERIFY(f.isVisible());
            QVERIFY(!m_db->inTransaction());
            QCOMPARE(f.Q_Nota_Entrada()->state(), db::DataSet::State::Edit);
            QCOMPARE(campo(f, "NOTA_ENTRADA").asInteger(), 1003);
            QCOMPARE(campo(f, "OBSERVACOES").asString(), QStringLiteral("Conferida por Ana"));
            // kReinicio sets nota_entrada to the key, 3, and leaves observacoes NULL, which
            // coalesce shows as empty. So "3/" means neither the new number nor the remark was
            // stored.
            QCOMPARE(
                valor("SELECT nota_entrada || '/' || coalesce(observacoes, '') FROM brexa_mat.nota_entrada "
                      "WHERE sequencial_nota_entrada = 3"),
                QStringLiteral("3/"));
            // The renumbering's audit row must not outlive the refused save.
            QCOMPARE(valor("SELECT count(*) FROM brexa.log_brexa"), QStringLiteral("0"));
            m_tdb.exec("DROP TRIGGER teste_recusa ON brexa_mat.nota_entrada");
            // The same form, still in edit with the typed values, is saved again once the trigger
            // is gone.
            f.B_Grava->click();
            QVERIFY(!f.isVisible());
        });
        QCOMPARE(valor("SELECT nota_entrada || '/' || observacoes FROM brexa_mat.nota_entrada "
                       "WHERE sequencial_nota_entrada = 3"),
                 QStringLiteral("1003/Conferida por Ana"));
        const QString log = valor("SELECT form || ' ' || action || ' ' || observacao FROM brexa.log_brexa");
        QVERIFY2(log.startsWith(
                     "F_NotasEntradaDetalhe update (Alteração) Numero Antigo da Nota: 3 - Numero Novo da "
                     "Nota: 1003 - Usuário: OPERADOR - Data: "),
                 qPrintable(log));
        // Exactly one audit row: the refused attempt left none, and the successful save added one.
        QCOMPARE(valor("SELECT count(*) FROM brexa.log_brexa"), QStringLiteral("1"));
    }

    // A CNPJ no supplier has stores no supplier, not a supplier 0.
    void cnpjDesconhecido() {
        auto q = nota(3);
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            // A CNPJ that no supplier in the fixture has.
            campo(f, "CGC_FORNECEDOR").setAsString(QStringLiteral("99.999.999/0001-99"));
            f.B_Grava->click();
            QVERIFY(!f.isVisible());
        });
        QCOMPARE(valor("SELECT coalesce(codigo_fornecedor::text, '<null>') FROM brexa_mat.nota_entrada "
                       "WHERE sequencial_nota_entrada = 3"),
                 QStringLiteral("<null>"));
        // Restores the supplier this test stored as NULL.
        m_tdb.exec(
            "UPDATE brexa_mat.nota_entrada SET codigo_fornecedor = 100 WHERE sequencial_nota_entrada = 3");
    }

    // Opening and closing an invoice changes nothing: its transport, electricity codes and
    // destination state stay, and no question is asked. A change of category is what clears them.
    void aberturaNaoAltera() {
        // The whole row of invoice 23 is compared as text. This invoice carries a carrier, a gross
        // weight, link and voltage-group codes and a destination state, all of which a category
        // change may clear.
        const QString linha =
            "SELECT row(n.*)::text FROM brexa_mat.nota_entrada n WHERE sequencial_nota_entrada = 23";
        const QString antes = valor(linha);
        auto q = nota(23);
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            // Right after opening, the record must not count as changed, or closing would ask
            // whether to save.
            QVERIFY(!core::RegistroAlterado(f.Q_Nota_Entrada()));
            QCOMPARE(campo(f, "SEQUENCIAL_TRANSPORTADORA").asInteger(), 2);
            QCOMPARE(campo(f, "CODIGO_TIPO_LIGACAO").asInteger(), 2);
            QCOMPARE(campo(f, "UF_DESTINO").asString(), QStringLiteral("RS"));
            // Picking category 14 through the category edit's link runs the same handling a
            // clerk's choice would. The three checks after it show which fields that change
            // clears.
            QVERIFY(widgets::FieldLink::of(f.DBEdit28)->pick(14));
            QVERIFY(campo(f, "SEQUENCIAL_TRANSPORTADORA").isNull());
            QVERIFY(campo(f, "PESO_BRUTO").isNull());
            QVERIFY(campo(f, "UF_DESTINO").isNull());
        });
        // Neither the pick nor the close asked anything. fecha() then dropped the cleared fields,
        // so the row must match the snapshot.
        QVERIFY2(m_mensagens->texts().isEmpty(), qPrintable(m_mensagens->texts().join('\n')));
        QCOMPARE(valor(linha), antes);
        // Only opening, then closing through the form's own exit.
        q = nota(23);
        // The second round only opens and exits through B_Sair. With nothing changed there is no
        // save question, and the query has no pending updates.
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            f.B_Sair->click();
            QVERIFY(!f.isVisible());
        });
        QVERIFY(m_mensagens->texts().isEmpty());
        QVERIFY(!q->updatesPending());
        QCOMPARE(valor(linha), antes);
    }

    // A clerk who may only look cannot save through the discount's spreading or any other road.
    void descontoSomenteConsulta() {
        // Clears the manual-tax flag on invoice 1's items before the discount is typed.
        m_tdb.exec("UPDATE brexa_mat.item_entrada SET tributacao_alterada_manual = 0 WHERE "
                   "sequencial_nota_entrada = 1");
        const QString antes =
            valor("SELECT descontos FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 1");
        auto q = nota(1);
        naNota(*q, true, [&](TF_NotasEntradaDetalhe& f) {
            // somenteConsulta is true here, so the discount edit is read-only and the save button
            // is disabled. The steps below go around both.
            QVERIFY(f.DBEditDescontos->isReadOnly());
            QVERIFY(!f.B_Grava->isEnabled());
            // The dataset is put in edit directly and the discount's exit handler is called, as if
            // the read-only edit had been left.
            f.Q_Nota_Entrada()->edit();
            campo(f, "DESCONTOS").setAsFloat(50);
            f.DescontosExit();
            // Grava is called directly rather than through the disabled button, and guard must
            // report false for that call.
            QVERIFY(!guard([&] { f.Grava(); }));
        });
        QCOMPARE(valor("SELECT descontos FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 1"),
                 antes);
        // Counts items with a nonzero desconto_nota. Any spread of the discount to the items,
        // stored by any path, would raise this count above 0.
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.item_entrada WHERE sequencial_nota_entrada = 1 "
                       "AND desconto_nota IS NOT NULL AND desconto_nota <> 0"),
                 QStringLiteral("0"));
    }

    // The second country: the stamped invoice checked against its register, value-added tax in
    // place of the Brazilian taxes, tax lines not modified by hand.
    void segundoPais_data() {
        QTest::addColumn<int>("pais");
        QTest::newRow("Brazil") << 1058;
        QTest::newRow("second country") << 5860;
    }
    void segundoPais() {
        QFETCH(int, pais);
        // Only the company country changes between the rows. The form reads it when it opens, so
        // it is set before nota(3) is built.
        m_tdb.exec(QStringLiteral("UPDATE brexa.config_brexa SET codigo_pais_empresa = %1").arg(pais));
        const bool segundo = pais == 5860;
        auto q = nota(3);
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            // isVisibleTo checks visibility relative to the form, so it does not depend on whether
            // the panel's page is the current tab.
            QCOMPARE(f.PnlControleTimbrado->isVisibleTo(&f), segundo);
            QCOMPARE(f.GrIcmsIpi->title(),
                     segundo ? QStringLiteral("IVA") : QStringLiteral("ICMS/IPI/PIS/COFINS/ISS"));
            // Column 8 of the item grid is the one whose heading switches between ICMS and IVA.
            QCOMPARE(f.DBGrid3->model()->headerData(8, Qt::Horizontal).toString(),
                     segundo ? QStringLiteral("IVA") : QStringLiteral("ICMS"));
            QCOMPARE(f.b_update_tributacao->isEnabled(), !segundo);
            if (!segundo) return;
            widgets::FieldLink* timbrado = widgets::FieldLink::of(f.DBETimbrado);
            // A stamp number not in controle_timbrado is refused with one message.
            QVERIFY(!timbrado->pick(QStringLiteral("99999999")));
            QCOMPARE(m_mensagens->texts(),
                     QStringList{"Número Timbrado inválido ou não cadastrado! Por favor, verifique!"});
            // Stamp 12345678 belongs to supplier 100, who is invoice 3's supplier after kReinicio.
            // Picking it fills the record's id, 7, and its validity date from that register row.
            QVERIFY(timbrado->pick(QStringLiteral("12345678")));
            QCOMPARE(campo(f, "ID_CONTROLE_TIMBRADO").asInteger(), 7);
            QCOMPARE(campo(f, "DATA_VALIDADE").asDate(), QDate(2025, 12, 31));
        });
    }

    // The tabs an invoice shows by its category and origin.
    void abas_data() {
        QTest::addColumn<int>("sequencial");
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QString>("abas");
        // The text expected in lblParte: Fornecedor for supplier-side invoices and Cliente for the
        // customer return.
        QTest::addColumn<QString>("parte");
        QTest::newRow("goods") << 1 << ""
                               << "TabSheet1 TabSheet2 TabSheet3"
                               << "Fornecedor";
        QTest::newRow("described items (origin F)") << 20 << ""
                                                    << "TabSheet1 TabSheet7 TabSheet3"
                                                    << "Fornecedor";
        QTest::newRow("livestock items (origin F)") << 7 << ""
                                                    << "TabSheet1 TabSheet8 TabSheet3"
                                                    << "Fornecedor";
        QTest::newRow("customer return") << 9 << ""
                                         << "TabSheet1 TabSheet4 TabSheet3"
                                         << "Cliente";
        // Invoice 21 is in category 13, whose servicos flag is 1, so the service grid's tab
        // replaces the goods tab.
        QTest::newRow("service category: short grid") << 21 << ""
                                                      << "TabSheet1 TabSheet10 TabSheet3"
                                                      << "Fornecedor";
        // Invoice 22 is in category 14, whose livro_fiscal is 0, so TabSheet3 is not shown at all.
        QTest::newRow("category without fiscal book") << 22 << ""
                                                      << "TabSheet1 TabSheet2"
                                                      << "Fornecedor";
        // The cost date is set and a cost row is added for invoice 1. ON CONFLICT DO NOTHING lets
        // the insert run again on a rerun, since kReinicio does not clear nota_entrada_custo.
        QTest::newRow("financial distribution with the cost date")
            << 1
            << "UPDATE brexa.config_brexa SET data_sistema_custo_ne = '2024-01-01';"
               "INSERT INTO brexa_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, valor, origem) "
               "SELECT 901, sequencial_nota_entrada, valor_total, 'M' FROM brexa_mat.nota_entrada "
               "WHERE sequencial_nota_entrada = 1 ON CONFLICT DO NOTHING"
            << "TabSheet1 TabSheet2 TabSheet3 TabSheet9"
            << "Fornecedor";
    }
    void abas() {
        QFETCH(int, sequencial);
        QFETCH(QString, preparo);
        QFETCH(QString, abas);
        QFETCH(QString, parte);
        if (!preparo.isEmpty()) m_tdb.exec(preparo);
        auto q = nota(sequencial);
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            QStringList visiveis;
            // Visible tabs are collected in page order, so the comparison also checks the order in
            // which they appear.
            for (int i = 0; i < f.PageControl1->count(); ++i)
                if (f.PageControl1->isTabVisible(i)) visiveis << f.PageControl1->widget(i)->objectName();
            QCOMPARE(visiveis.join(' '), abas);
            QCOMPARE(f.lblParte->text(), parte);
            // Arranging the tabs for the category must not mark the record as changed.
            QVERIFY(!core::RegistroAlterado(f.Q_Nota_Entrada()));
        });
        QVERIFY2(m_mensagens->texts().isEmpty(), qPrintable(m_mensagens->texts().join('\n')));
    }

    // A goods item changed from the invoice form (a double click on its row): the item, the
    // server's tax lines and the header's totals are saved together. When the server refuses the
    // tax lines none of it is stored, the item form stays in edit with what was typed, and once
    // the clerk leaves it the invoice form shows and saves the invoice as it was.
    void itemPelaNota_data() {
        QTest::addColumn<bool>("recusa");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("linhaIcms");
        QTest::addColumn<QString>("totais");
        QTest::newRow("tax lines refused") << true << "10.0000 100.00 100.00 18.00"
                                           << "100.00 18.00"
                                           << "100.00 100.00";
        QTest::newRow("saved") << false << "20.0000 200.00 200.00 36.00"
                               << "200.00 36.00"
                               << "200.00 200.00";
    }
    void itemPelaNota() {
        QFETCH(bool, recusa);
        QFETCH(QString, item);
        QFETCH(QString, linhaIcms);
        QFETCH(QString, totais);
        // The refusal trigger sits on tributacao_entrada, so the header and the item can be
        // written, but the server's tax lines cannot.
        if (recusa)
            m_tdb.exec("CREATE OR REPLACE FUNCTION brexa_mat.teste_recusa_tributacao() RETURNS trigger "
                       "LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'tributação recusada'; END $$; "
                       "CREATE TRIGGER teste_recusa BEFORE INSERT ON brexa_mat.tributacao_entrada "
                       "FOR EACH ROW EXECUTE FUNCTION brexa_mat.teste_recusa_tributacao()");
        // kReinicio drops teste_recusa only on nota_entrada. The scope guard removes this trigger
        // on every way out of the test, a failed check included, so later tests are not refused.
        const auto desfaz = qScopeGuard(
            [this] { m_tdb.exec("DROP TRIGGER IF EXISTS teste_recusa ON brexa_mat.tributacao_entrada"); });
        // Sets an item field, brings its edit to the front, and runs the edit's exit handling as a
        // clerk leaving it would. It returns whether the exit was accepted.
        const auto sai = [](TF_NotasEntradaDetalheItem* i, const char* edit, const char* nome, int valor) {
            i->MainTable->fieldByName(QString::fromLatin1(nome)).setValue(valor);
            QWidget* w = i->findChild<QWidget*>(QString::fromLatin1(edit));
            widgets::FieldLink::bringToFront(w);
            return widgets::FieldLink::of(w)->tryExit();
        };
        auto q = nota(30);
        bool abriu = false, ficou = false;
        QString digitado, itemNaTela, totalNaTela;
        db::DataSet::State estado = db::DataSet::State::Browse;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            // The invoice form's item dataset. After the item form closes, its quantity shows
            // whether the form kept the refused change or went back to the stored one.
            db::Query& itens = *f.itemEntrada();
            QCOMPARE(itens.recordCount(), 1);
            // The clerk renumbered the invoice before changing the item.
            campo(f, "NOTA_ENTRADA").setAsInteger(3030);
            // The callback runs when the item form opens, which happens inside the double click
            // below. Its checks run while the item form is shown.
            quandoAbrir<TF_NotasEntradaDetalheItem>([&](TF_NotasEntradaDetalheItem* i) {
                abriu = true;
                // The clerk types the new purchase quantity and goes on through the goods value.
                QVERIFY(sai(i, "DBEdit13", "QUANTIDADE_CONVERSAO", 20));
                QVERIFY(sai(i, "DBEdit14", "VALOR_MERCADORIA", 200));
                i->B_Grava->click();
                ficou = i->isVisible();
                estado = itens.state();
                digitado = itens.fieldByName("QUANTIDADE_CONVERSAO").asDecimal().toString();
                if (ficou) {
                    // Leaving without saving.
                    m_mensagens->answer(MsgDlgBtn::No);
                    i->B_Sair->click();
                }
            });
            // Double-clicking a cell of the first row opens the item form on the fixture's single
            // item.
            widgets::DBGrid* grade = f.gradeItens();
            QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {},
                               grade->visualRect(grade->model()->index(0, 1)).center());
            QVERIFY(abriu);
            // Read after the item form closed. In the refused case this must be back to the stored
            // 10.0000 and 100.00, not the typed values.
            itemNaTela = itens.fieldByName("QUANTIDADE_CONVERSAO").asDecimal().toString();
            totalNaTela = campo(f, "TOTAL_PRODUTOS").asDecimal().toString();
            // The invoice form saves what it holds.
            f.B_Grava->click();
            QVERIFY2(!f.isVisible(), qPrintable(m_mensagens->texts().join('\n')));
        });
        QCOMPARE(ficou, recusa);
        if (recusa) {
            QCOMPARE(estado, db::DataSet::State::Edit);
            QCOMPARE(digitado, QStringLiteral("20.0000"));
            QCOMPARE(m_erros.size(), 1);
            QVERIFY2(m_erros.first().contains(QStringLiteral("tributação recusada")),
                     qPrintable(m_erros.first()));
            m_erros.clear();
        }
        // The first word of item and totais is what the form should show: the stored quantity and
        // products total.
        QCOMPARE(itemNaTela, item.section(u' ', 0, 0));
        QCOMPARE(totalNaTela, totais.section(u' ', 0, 0));
        QCOMPARE(valor("SELECT quantidade_conversao || ' ' || valor_mercadoria || ' ' || base_calculo_icms "
                       "|| ' ' || "
                       "valor_icms_nfe FROM brexa_mat.item_entrada WHERE sequencial_item_entrada = 30"),
                 item);
        QCOMPARE(valor("SELECT string_agg(base_calculo || ' ' || imposto_calculado, ';') FROM "
                       "brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 30 AND "
                       "codigo_tipo_imposto = 1"),
                 linhaIcms);
        QCOMPARE(valor("SELECT total_produtos || ' ' || valor_total FROM brexa_mat.nota_entrada "
                       "WHERE sequencial_nota_entrada = 30"),
                 totais);
        // The renumbering is in the audit log once, whichever save stored it.
        QCOMPARE(valor("SELECT nota_entrada FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 30"),
                 QStringLiteral("3030"));
        // A single audit row, with the text before " - Usuário" compared, so the user and time
        // that follow do not matter.
        QCOMPARE(valor("SELECT count(*) || ' ' || max(split_part(observacao, ' - Usuário', 1)) FROM "
                       "brexa.log_brexa"),
                 QStringLiteral("1 (Alteração) Numero Antigo da Nota: 30 - Numero Novo da Nota: 3030"));
        // Invoice 30 is not reset by kReinicio, so its number is put back here for later tests.
        m_tdb.exec("UPDATE brexa_mat.nota_entrada SET nota_entrada = 30 WHERE sequencial_nota_entrada = 30");
    }

    // A category changed on the open invoice rules the goods items changed afterwards: one that
    // records returns by remittance note refuses an item without its note, and nothing is stored.
    void itemSegueCategoriaNova() {
        const QString gravado = QStringLiteral(
            "SELECT valor_mercadoria || ' ' || sequencial_categoria_entrada FROM brexa_mat.item_entrada i "
            "JOIN brexa_mat.nota_entrada n USING (sequencial_nota_entrada) WHERE sequencial_item_entrada = "
            "30");
        const QString antes = valor(gravado);
        // Confirms the starting category is 17 before it is changed, so the final equality really
        // shows the change was not stored.
        QVERIFY(antes.endsWith(QStringLiteral(" 17")));
        auto q = nota(30);
        bool ficou = false;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            // Category 18 has realizar_apontamento_ret_rem set. The category edit's exit handling
            // makes the form apply it before the item is opened.
            campo(f, "SEQUENCIAL_CATEGORIA_ENTRADA").setValue(18);
            widgets::FieldLink::bringToFront(f.DBEdit28);
            QVERIFY(widgets::FieldLink::of(f.DBEdit28)->tryExit());
            quandoAbrir<TF_NotasEntradaDetalheItem>([&](TF_NotasEntradaDetalheItem* i) {
                // A 10 % item discount is typed and its edit left, so the item has a change to
                // save.
                i->MainTable->fieldByName("PERCENTUAL_DESCONTO_ITEM").setValue(10);
                QWidget* desconto = i->findChild<QWidget*>(QStringLiteral("DBEdit12"));
                widgets::FieldLink::bringToFront(desconto);
                QVERIFY(widgets::FieldLink::of(desconto)->tryExit());
                i->B_Grava->click();
                ficou = i->isVisible();
                // Answers No to the save question that leaving the edited item brings, then exits.
                m_mensagens->answer(MsgDlgBtn::No);
                i->B_Sair->click();
            });
            // Opens the item form on the current item through the form's own command rather than
            // through the grid.
            f.b_modifica_item->click();
        });
        QVERIFY(ficou);
        QVERIFY2(
            m_mensagens->texts().contains(
                "Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento "
                "de Retorno por Nota de Remessa, portanto, torna-se obrigatório o preenchimento da Nota "
                "Remessa!"),
            qPrintable(m_mensagens->texts().join('\n')));
        // The item's goods value and the invoice's category both match the snapshot. The category
        // change was dropped when naNota closed the form.
        QCOMPARE(valor(gravado), antes);
    }

    // The demo database: each invoice of the last days, of every kind, opens on the form and
    // saves what the clerk typed without a message.
    void demo() {
        // A separate database loaded with the demo data. Its connection replaces m_conn under m_db
        // for this test only.
        test::TestDatabase demo;
        QVERIFY(teste::carregaDemo(demo));
        PGconn* conn = demo.connect();
        m_db->unbind();
        m_db->bind(conn);
        // The scope guard runs on every exit, failed checks included. It puts m_conn back under
        // m_db and closes the demo connection, so the following tests work on the test database
        // again.
        const auto volta = qScopeGuard([&] {
            m_db->unbind();
            m_db->bind(m_conn);
            PQfinish(conn);
        });
        // Sequencial 0 reads every invoice in the period, here the last three days up to today.
        const auto periodo = nota(0, QDate::currentDate().addDays(-3), QDate::currentDate());
        db::Query& notas = *periodo;
        QVERIFY(notas.recordCount() >= 20);
        QSet<QString> origens;
        for (notas.first(); !notas.eof(); notas.next()) {
            const QString sequencial = notas.fieldByName("SEQUENCIAL_NOTA_ENTRADA").asString();
            // Origin code and description together identify a kind of invoice. The check at the
            // end requires at least three kinds among those opened.
            origens.insert(notas.fieldByName("ORIGEM").asString() +
                           notas.fieldByName("DESC_ORIGEM").asString());
            // The form is opened over the period dataset itself, on its current record, so each
            // save updates the row the loop is on.
            naNota(notas, false, [&](TF_NotasEntradaDetalhe& f) {
                campo(f, "OBSERVACOES").setAsString(QStringLiteral("Revisada ") + sequencial);
                f.B_Grava->click();
                QVERIFY2(!f.isVisible(), qPrintable(sequencial + ": " + m_mensagens->texts().join('\n')));
            });
            QVERIFY2(m_mensagens->texts().isEmpty(),
                     qPrintable(sequencial + ": " + m_mensagens->texts().join('\n')));
            // Read straight from the demo database, so the remark must have been committed there.
            QCOMPARE(
                demo.value("SELECT observacoes FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = " +
                           sequencial),
                QStringLiteral("Revisada ") + sequencial);
        }
        QVERIFY2(origens.size() >= 3, qPrintable(QStringList(origens.values()).join(' ')));
    }

    // Another clerk's session commits a change to the invoice while it is open on the form; the
    // form's save writes only what its clerk changed, so the other change stays, and a column both
    // changed is refused with the message to reopen, nothing written and the form still in edit.
    void outroEscrivaoNoCabecalho_data() {
        QTest::addColumn<QString>("campoNome");
        QTest::addColumn<QVariant>("digitado");
        // Left empty in the row where no other session acts.
        QTest::addColumn<QString>("doOutro"); // the other session's SET list
        QTest::addColumn<QString>("gravado"); // observacoes|especie_volumes|frete|valor_total
        QTest::addColumn<QString>("recusa");  // the start of the message; empty: saved
        // Worked totals: without any freight change the total is 329.31, as in grava. With the
        // other session's freight of 50 it is 316.97 + 50 = 366.97. In the refused rows it stays
        // at the reset 0.00, because no save reached the server's recomputation.
        QTest::newRow("only the other clerk's remarks")
            << "ESPECIE_VOLUMES" << QVariant(QStringLiteral("CAIXAS")) << "observacoes = 'Conferida por Bia'"
            << "Conferida por Bia|CAIXAS|12.34|329.31"
            << "";
        QTest::newRow("other clerk's freight kept in the total")
            << "OBSERVACOES" << QVariant(QStringLiteral("Conferida por Ana")) << "frete = 50"
            << "Conferida por Ana||50.00|366.97"
            << "";
        QTest::newRow("no one else") << "ESPECIE_VOLUMES" << QVariant(QStringLiteral("CAIXAS")) << ""
                                     << "antes|CAIXAS|12.34|329.31"
                                     << "";
        QTest::newRow("both changed the remarks")
            << "OBSERVACOES" << QVariant(QStringLiteral("Conferida por Ana"))
            << "observacoes = 'Conferida por Bia'"
            << "Conferida por Bia||12.34|0.00"
            << "Outro usuário alterou este registro depois que ele foi aberto (OBSERVACOES).";
        QTest::newRow("both changed the freight")
            << "FRETE" << QVariant(20.0) << "frete = 50"
            << "antes||50.00|0.00"
            << "Outro usuário alterou este registro depois que ele foi aberto (FRETE).";
    }
    void outroEscrivaoNoCabecalho() {
        QFETCH(QString, campoNome);
        QFETCH(QVariant, digitado);
        QFETCH(QString, doOutro);
        QFETCH(QString, gravado);
        QFETCH(QString, recusa);
        // Known values for the columns the rows compare. valor_total is 0 so only a save
        // recomputes it.
        m_tdb.exec("UPDATE brexa_mat.nota_entrada SET valor_total = 0, frete = 12.34, observacoes = 'antes', "
                   "especie_volumes = NULL WHERE sequencial_nota_entrada = 1");
        auto q = nota(1);
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            // The other clerk's session, committed while this one has the invoice open.
            if (!doOutro.isEmpty())
                m_tdb.exec(
                    QStringLiteral("UPDATE brexa_mat.nota_entrada SET %1 WHERE sequencial_nota_entrada = 1")
                        .arg(doOutro));
            campo(f, qPrintable(campoNome)).setValue(digitado);
            f.B_Grava->click();
            QVERIFY(!m_db->inTransaction());
            if (recusa.isEmpty()) {
                QVERIFY2(!f.isVisible(), qPrintable(m_mensagens->texts().join('\n')));
                QVERIFY2(m_mensagens->texts().isEmpty(), qPrintable(m_mensagens->texts().join('\n')));
                return;
            }
            QVERIFY(f.isVisible());
            QCOMPARE(m_mensagens->texts().size(), 1);
            QVERIFY2(m_mensagens->texts().first().startsWith(recusa),
                     qPrintable(m_mensagens->texts().first()));
            // A conflict is reported as a warning, not as an error through the exception handler.
            QCOMPARE(m_mensagens->records().first().type, MsgDlgType::Warning);
            QCOMPARE(f.Q_Nota_Entrada()->state(), db::DataSet::State::Edit);
            // The typed value is kept as a change against the value read at opening, so saving
            // again would still try to write it.
            QVERIFY(campo(f, qPrintable(campoNome)).value() != campo(f, qPrintable(campoNome)).oldValue());
        });
        QCOMPARE(
            valor("SELECT coalesce(observacoes, '') || '|' || coalesce(especie_volumes, '') || '|' || frete "
                  "|| '|' || valor_total FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 1"),
            gravado);
        // A saved form shows what is stored, the other clerk's change included.
        if (recusa.isEmpty())
            QCOMPARE(q->fieldByName("OBSERVACOES").asString() + '|' +
                         q->fieldByName("FRETE").asDecimal().toString(),
                     gravado.section('|', 0, 0) + '|' + gravado.section('|', 2, 2));
    }

    // The form corrects invoices, it never makes one: neither the new-record key nor its command
    // opens a blank invoice, and the save that follows stores the invoice that was open.
    void semNovaNota_data() {
        QTest::addColumn<QString>("caminho");
        QTest::newRow("Ins key") << "tecla";
        QTest::newRow("menu command") << "menu";
        QTest::newRow("hidden button") << "botao";
    }
    void semNovaNota() {
        QFETCH(QString, caminho);
        const QString notas = valor("SELECT count(*) FROM brexa_mat.nota_entrada");
        m_tdb.exec("UPDATE brexa_mat.nota_entrada SET observacoes = NULL WHERE sequencial_nota_entrada = 3");
        auto q = nota(3);
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            // The new-record command must be both hidden and disabled from the start.
            QVERIFY(!f.Novo1->isVisible());
            QVERIFY(!f.Novo1->isEnabled());
            campo(f, "OBSERVACOES").setAsString(QStringLiteral("Conferida"));
            if (caminho == u"tecla") {
                f.activateWindow();
                QTest::keyClick(&f, Qt::Key_Insert);
            } else if (caminho == u"menu") {
                // The menu row enables the action first, so the test reaches the action's handler
                // itself and not just its disabled state.
                f.Novo1->setEnabled(true); // as a view-only round would give it back
                f.Novo1->trigger();
            } else {
                // The button is hidden but can still be clicked programmatically, which tests its
                // handler.
                f.B_Novo->click();
            }
            // After any of the three paths the form is still editing invoice 3, with the typed
            // remark unposted, and no blank record has been appended.
            QCOMPARE(f.Q_Nota_Entrada()->state(), db::DataSet::State::Edit);
            QCOMPARE(campo(f, "SEQUENCIAL_NOTA_ENTRADA").asInteger(), 3);
            f.B_Grava->click();
            QVERIFY2(!f.isVisible(), qPrintable(m_mensagens->texts().join('\n')));
        });
        QVERIFY2(m_mensagens->texts().isEmpty(), qPrintable(m_mensagens->texts().join('\n')));
        // The count taken before the test must not change: the save that followed stored invoice 3
        // and created no new row.
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.nota_entrada"), notas);
        QCOMPARE(valor("SELECT observacoes FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 3"),
                 QStringLiteral("Conferida"));
    }

    // A period without invoices: the form has nothing to correct, so it opens only to look, and no
    // road out of it starts, asks about or stores a blank invoice.
    void listaVazia_data() {
        QTest::addColumn<bool>("somenteConsulta");
        QTest::addColumn<QString>("saida");
        QTest::newRow("may update, exit button") << false << "sair";
        QTest::newRow("may update, Esc") << false << "esc";
        QTest::newRow("may update, close box") << false << "fechar";
        QTest::newRow("view-only, exit button") << true << "sair";
    }
    void listaVazia() {
        QFETCH(bool, somenteConsulta);
        QFETCH(QString, saida);
        // Counts invoices, invoice change history and audit rows in one value, so any write on the
        // way out changes the text.
        const QString contagem = "SELECT (SELECT count(*) FROM brexa_mat.nota_entrada) || '/' || "
                                 "(SELECT count(*) FROM brexa_mat.historico_alteracao_nf_entrada) || '/' || "
                                 "(SELECT count(*) FROM brexa.log_brexa)";
        const QString antes = valor(contagem);
        // A month in which the fixtures hold no invoices, so the query is empty.
        auto q = nota(0, QDate(1990, 1, 1), QDate(1990, 1, 31));
        QVERIFY(q->isEmpty());
        // The form is built here rather than through naNota, so each exit path is tried on its
        // own. fecha() is used only if that path left the form open.
        TF_NotasEntradaDetalhe f(*q);
        bool rodou = false, fechou = false, grava = true;
        db::DataSet::State estado = db::DataSet::State::Inactive;
        QTimer::singleShot(0, &f, [&] {
            rodou = true;
            estado = q->state();
            // Saving must be disabled even when the clerk may update, because there is no invoice
            // to correct.
            grava = f.B_Grava->isEnabled();
            if (saida == u"sair") {
                f.B_Sair->click();
            } else if (saida == u"esc") {
                f.activateWindow();
                QTest::keyClick(&f, Qt::Key_Escape);
            } else {
                f.close();
            }
            // Records whether the chosen exit closed the form by itself. fecha() then closes it
            // only when it did not, so Abre always returns.
            fechou = !f.isVisible();
            if (!fechou) fecha(f);
        });
        f.Abre(somenteConsulta);
        QVERIFY(rodou);
        QCOMPARE(estado, db::DataSet::State::Browse);
        QVERIFY(!grava);
        QVERIFY(fechou);
        QVERIFY2(m_mensagens->texts().isEmpty(), qPrintable(m_mensagens->texts().join('\n')));
        QCOMPARE(q->state(), db::DataSet::State::Browse);
        // No blank row was appended to the empty dataset by any exit.
        QCOMPARE(q->recordCount(), 0);
        QVERIFY(!q->updatesPending());
        QCOMPARE(valor(contagem), antes);
    }

    // The session ends while the save runs (ended by a second session): the clerk is told in his
    // words, nothing of the save is left in the tables and the form keeps what was typed.
    // Last: the session does not come back.
    void conexaoPerdida() {
        // The AFTER UPDATE trigger sleeps 120 seconds, holding the save inside its transaction
        // long enough for the second thread to end the session.
        m_tdb.exec("CREATE OR REPLACE FUNCTION brexa_mat.teste_espera() RETURNS trigger LANGUAGE plpgsql AS "
                   "$$ BEGIN PERFORM pg_sleep(120); RETURN NEW; END $$; "
                   "CREATE TRIGGER teste_espera AFTER UPDATE ON brexa_mat.nota_entrada "
                   "FOR EACH ROW EXECUTE FUNCTION brexa_mat.teste_espera();");
        // The backend pid of the form's session, the one the second thread terminates.
        const QString pid = QString::number(PQbackendPID(m_conn));
        // Shared by both threads. The watcher sets it just before terminating the session. The
        // main thread sets it after the form returns, which stops the watcher's loop.
        std::atomic<bool> encerrou{false};
        std::thread segunda([&] {
            // The watcher has its own connection, so it can query pg_stat_activity and terminate
            // the form's backend while that backend is blocked in the save.
            PGconn* c = m_tdb.connect(QStringLiteral("postgres"));
            // Polls at most 6000 times every 20 ms, about 120 s, which matches the trigger's
            // sleep. A wait on PgSleep by that pid means the save has reached the trigger.
            for (int i = 0; i < 6000 && !encerrou; ++i) {
                if (test::queryValue(c, QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1 "
                                                       "AND wait_event = 'PgSleep'")
                                            .arg(pid)) == u"1") {
                    // Marked before the call: the form may see its session end before the call returns.
                    encerrou = true;
                    test::queryValue(c, QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            PQfinish(c);
        });
        auto q = nota(3);
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            campo(f, "NOTA_ENTRADA").setAsInteger(3003);
            campo(f, "OBSERVACOES").setAsString(QStringLiteral("Digitada antes da queda"));
            // The click blocks until the terminated session makes the save fail. By then the
            // watcher has set encerrou.
            f.B_Grava->click();
            QVERIFY(encerrou);
            QCOMPARE(m_mensagens->texts().size(), 1);
            QVERIFY2(
                m_mensagens->texts().first().startsWith("A conexão com o banco de dados foi perdida durante "
                                                        "a gravação da nota; a gravação não foi "
                                                        "confirmada. Os dados digitados continuam na tela."),
                qPrintable(m_mensagens->texts().first()));
            QVERIFY(f.isVisible());
            // The form stays in edit with both typed values, so the clerk can retry or leave.
            QCOMPARE(f.Q_Nota_Entrada()->state(), db::DataSet::State::Edit);
            QCOMPARE(campo(f, "NOTA_ENTRADA").asInteger(), 3003);
            QCOMPARE(campo(f, "OBSERVACOES").asString(), QStringLiteral("Digitada antes da queda"));
            // Leaving without saving stays possible: the question comes and "don't save" closes.
            m_mensagens->answer(MsgDlgBtn::No);
            f.B_Sair->click();
            QCOMPARE(m_mensagens->texts().size(), 2);
            QCOMPARE(m_mensagens->texts().last(), QStringLiteral("Dados alterados. Deseja gravar o registro?"));
            QVERIFY(!f.isVisible());
        });
        encerrou = true;
        // The watcher is joined before the trigger is dropped, so its connection is closed and it
        // no longer polls a pid that has ended.
        segunda.join();
        m_tdb.exec("DROP TRIGGER teste_espera ON brexa_mat.nota_entrada");
        // Read through m_tdb after the form closed. The reset number 3 and the empty remark show
        // the update inside the terminated transaction was rolled back.
        QCOMPARE(valor("SELECT nota_entrada || '/' || coalesce(observacoes, '') FROM brexa_mat.nota_entrada "
                       "WHERE sequencial_nota_entrada = 3"),
                 QStringLiteral("3/"));
        // No audit row survived for the renumbering that was typed.
        QCOMPARE(valor("SELECT count(*) FROM brexa.log_brexa"), QStringLiteral("0"));
    }
};

// Builds the QApplication the forms need and runs the slots above in order.
QTEST_MAIN(TstNotasEntradaDetalhe)
#include "tst_notasentrada_detalhe.moc"
