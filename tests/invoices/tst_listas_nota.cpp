// The invoice's other lists on a real database, through the invoice form and its item editors:
// every statement prepares; a described or livestock item is stored with its summary tax lines in
// one transaction, and a failing regeneration or a lost session leaves neither and the editor in
// edit; a long description survives a save; a changed return item stores the header's freight and
// the return's freight and insurance; a clerk who may only look writes nothing; two clerks saving
// lines of one invoice both end right; the other taxes are refused in their order.
#include "GravacaoNota.h"
#include "ListasNotaEntrada.h"
#include "ListasNotaEntradaSql.h"
#include "NotasEntradaSql.h"
#include "TF_NotasEntradaDetalhe.h"
#include "TF_NotasEntradaDetalheItensOutros.h"
#include "formulario_nota_fixture.h"
#include "notas_fixture.h"

#include "boundfixture.h"
#include "quandoabrir.h"

#include "base/Abort.h"
#include "db/decimal.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "widgets/fieldlink.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <thread>

using namespace brexa;
using namespace brexa::invoices;

namespace {

// The fiscal tables, a described-item invoice (20), livestock items of invoice 7 and the items of
// the return of invoice 9.
const char* const kFixtureListas = R"SQL(
INSERT INTO brexa_mat.unidade_medida VALUES ('KG', 'Quilograma'), ('UN', 'Unidade');
INSERT INTO brexa_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (901, '0102.29.00');
INSERT INTO brexa_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao)
  VALUES (1102, 'Compra dentro do estado', 'DE', 'E'), (2102, 'Compra de fora do estado', 'FE', 'E'),
         (1202, 'Devolução de venda', 'DE', 'E');
INSERT INTO brexa_fis.base_credito_pis_cofins VALUES (1, 'Aquisição de bens para revenda');
INSERT INTO brexa_fis.tipo_credito_pis_cofins VALUES (101, 'Alíquota básica');
INSERT INTO brexa_fis.base_credito_cfop VALUES (1, 1202);
INSERT INTO brexa_fis.tipo_credito_cfop VALUES (101, 1202);
INSERT INTO brexa_fis.situacao_tributaria
  (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, substituicao_tributaria, codigo_tipo_reducao, diferimento)
  VALUES ('000', 'Tributada integralmente', 1, 0, 0, 0), ('040', 'Isenta', 2, 0, 0, 0);
INSERT INTO brexa_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao, codigo_tipo_tributacao)
  VALUES ('00', 'Entrada com crédito', 'E', 1), ('49', 'Outras entradas', 'E', 3);
INSERT INTO brexa_fis.situacao_tributaria_pis_cofins
  (codigo_situacao_pis_cofins, descricao, operacao, codigo_tipo_tributacao, incide_custo_medio)
  VALUES (50, 'Operação com direito a crédito', 'E', 1, 1), (70, 'Aquisição sem direito a crédito', 'E', 2, 0);
INSERT INTO brexa_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi gordo');
INSERT INTO brexa_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, data_entrada, situacao,
   origem, sequencial_categoria_entrada, codigo_fornecedor, codigo_indice)
VALUES (20, 1, 20, '1', 'NFE', '2024-03-09', '2024-03-10', 'F', 'F', 10, 100, 1);
INSERT INTO brexa_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente) VALUES (770, 77);
INSERT INTO brexa_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, codigo_unidade_medida)
  VALUES (70, 'P70', 'Picanha', 'KG');
INSERT INTO brexa_nfe.item_nota (id_item_nota, ncm) VALUES (1, '01022900'), (2, '01022900'), (3, '01022900');
)SQL";

// What each test starts from: the items as read, no tax lines, no routine failing.
const char* const kReinicioListas = R"SQL(
SET client_min_messages = warning;
DELETE FROM brexa_mat.falha_rotina;
DELETE FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada IN (7, 9, 20);
DELETE FROM brexa_pec.item_descricao_nota;
DELETE FROM brexa_ven.devolucao_cliente_item;
UPDATE brexa_ven.devolucao_cliente SET valor_frete = 99, valor_seguro = 98;
UPDATE brexa_mat.nota_entrada SET frete = 0 WHERE sequencial_nota_entrada = 9;
INSERT INTO brexa_pec.item_descricao_nota
  (id_item_descricao_nota, sequencial_nota_entrada, id_item_nota, descricao, codigo_unidade_medida, quantidade,
   peso, valor_unitario, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota_icms, valor_icms_nfe,
   situacao_tributaria_ipi, aliquota_ipi, valor_ipi, situacao_tributaria_pis, situacao_tributaria_cofins,
   aliquota_percentual_pis, aliquota_percentual_cofins, ncm)
VALUES (201, 20, 1, repeat('Boi gordo de corte ', 16), 'KG', 3, 10.5, 2, 2102, '000', 12, 2.52, '49', 0, 0, 50, 50,
        1.65, 7.6, '01022900'),
       (202, 20, 2, 'Vaca', 'UN', 2, 800, 1000, 2102, '000', 12, 240, '49', 0, 0, 50, 50, 1.65, 7.6, '01022900');
UPDATE brexa_pec.item_especie_nota
   SET id_item_nota = id_item_especie_nota, id_especie_gado = 1, quantidade = 10, valor_unitario = 100,
       valor_total = 1000, codigo_natureza_operacao = 2102, codigo_situacao_tributaria = '000',
       aliquota_icms = 12, reducao_base_icms = 0, base_calculo_icms = 1000, valor_icms_nfe = 120,
       situacao_tributaria_ipi = '49', situacao_tributaria_pis = 50, aliquota_percentual_pis = 1.65,
       aliquota_percentual_cofins = 7.6, ncm = '01022900', icms_diferido = 0;
INSERT INTO brexa_ven.devolucao_cliente_item
  (id_devolucao_cliente_item, id_devolucao_cliente_nota, id_item_nota, sequencial_produto, quantidade, peso,
   valor_unitario, codigo_natureza_operacao, ncm, valor_frete, valor_seguro, situacao_tributaria_icms,
   aliquota_icms_nfe, situacao_tributaria_ipi, situacao_tributaria_pis, aliquota_percentual_pis,
   aliquota_percentual_cofins, codigo_base_credito, codigo_tipo_credito, base_calculo_icms, valor_icms_nfe,
   base_calculo_pis, valor_pis_nfe, valor_cofins_nfe)
VALUES (7701, 770, 3, 70, 10, 0, 25, 1202, '01022900', 0, 0, '000', 12, '49', 50, 1.65, 7.6, 1, 101,
        250, 30, 250, 4.13, 19),
       (7702, 770, 3, 70, 5, 0, 25, 1202, '01022900', 4.5, 0, '000', 12, '49', 50, 1.65, 7.6, 1, 101,
        125, 15, 125, 2.06, 9.5);
)SQL";

} // namespace

// Drives the entry-invoice detail form and its item editors against a PostgreSQL database prepared
// through `FormularioNotaFixture`. Each test starts from the state `init` writes with
// `kReinicioListas`, opens an invoice with `nota` and `naNota`, and registers a `quandoAbrir`
// handler before clicking the button that opens the editor. The handler types through `sai`, saves
// with `B_Grava` and must close the editor itself, by saving or through `desiste`, recording what
// it saw in captured locals. After the form closes, the test reads the database through `valor`.
// Errors and messages collect in `m_erros` and `m_mensagens`; `cleanup` fails any test leaving
// `m_erros` filled, so tests expecting an error clear it.
class TstListasNota : public QObject, teste::FormularioNotaFixture {
    Q_OBJECT

    // The clerk leaves the edit after the field took the value.
    static bool sai(EditorItemOutro* e, const char* edit, const char* campo, const QVariant& v) {
        // The value goes in before `sai`, so the edit's exit logic recomputes from it, e.g. the
        // ICMS value after the rate; callers assert the bool `sai` returns.
        e->MainTable->fieldByName(QString::fromLatin1(campo)).setValue(v);
        return e->sai(edit);
    }
    // Leaves an editor that stayed open without saving.
    void desiste(EditorItemOutro* e) {
        // No is queued before the click so the prompt `Sair` raises is answered. If the editor
        // still stays open, the qualified `QDialog::done` closes it, so the handler returns and
        // the test cannot hang.
        m_mensagens->answer(MsgDlgBtn::No);
        e->B_Sair->click();
        if (e->isVisible()) e->QDialog::done(QDialog::Rejected);
    }
    // The text must parse as a decimal, since the optional is dereferenced as it comes.
    static QVariant dec(const char* texto) { return QVariant::fromValue(*db::Decimal::fromString(QString::fromLatin1(texto))); }

private slots:
    // The shared SQL and this file's fiscal tables and invoices load once for all tests.
    void initTestCase() { iniciaFormulario(QString::fromUtf8(teste::kFixture) + QString::fromUtf8(kFixtureListas)); }
    void cleanupTestCase() { encerraFormulario(); }
    // Before each test: items 201 and 202 as inserted, the livestock and return items reset, and
    // no tax lines for invoices 7, 9 and 20.
    void init() { reiniciaFormulario(kReinicioListas); }
    // Any error recorded during a test fails it here.
    void cleanup() { QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join('\n'))); }

    // Every statement of the lists and their editors parses against the stand-in.
    void prepara_data() { linhasComandos(sqllistas::comandos()); }
    // One row per statement from `sqllistas::comandos()`, each prepared on its own.
    void prepara() { preparaComando(); }

    // A described item is stored with the invoice's summary tax lines; its 4-decimal rate and its
    // long description come back as they went in.
    void descritoGravaComTributacao() {
        auto q = nota(20);
        bool fechou = false;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            // The save path is reached only when the form allows changing items.
            QVERIFY(telasNotaEntradaDetalhe().modificaItemNota);
            // Invoice 20 holds the two described items the reset inserts, 201 and 202.
            QCOMPARE(f.Q_ItemNotaServico->recordCount(), 2);
            quandoAbrir<TF_NotasEntradaDetalheItemNota>([&](TF_NotasEntradaDetalheItemNota* e) {
                QVERIFY(!e->controle("DBEdit1")->isEnabled());
                // 17.1234% of item 201's base of 21.00 gives 3.5959…, hence the rounding to cents
                // before comparing.
                QVERIFY(sai(e, "DBEdit6", "ALIQUOTA_ICMS", dec("17.1234")));
                QVERIFY(e->MainTable->fieldByName("VALOR_ICMS_NFE").asDecimal().rounded(2) ==
                        *db::Decimal::fromString(QStringLiteral("3.60")));
                e->B_Grava->click();
                // The editor hides only when the save went through; otherwise `desiste` closes it
                // so `QVERIFY2` can print the messages.
                fechou = !e->isVisible();
                if (!fechou) desiste(e);
            });
            f.b_modifica_item_nota->click();
        });
        QVERIFY2(fechou, qPrintable(m_mensagens->texts().join('\n')));
        // 304 is 16 repetitions of the 19-character phrase from the reset, so no part of the
        // description is cut on save.
        QCOMPARE(valor("SELECT aliquota_icms || ' ' || valor_icms_nfe || ' ' || length(descricao) "
                       "FROM brexa_pec.item_descricao_nota WHERE id_item_descricao_nota = 201"),
                 QStringLiteral("17.1234 3.60 304"));
        // One summary line per rate: 12% of item 202's 2000.00 gives 240.00, and 17.1234% of item
        // 201's 21.00 gives 3.60.
        QCOMPARE(valor("SELECT string_agg(aliquota || ':' || base_calculo || ':' || imposto_calculado, ';' "
                       "ORDER BY aliquota) FROM brexa_mat.tributacao_entrada "
                       "WHERE sequencial_nota_entrada = 20 AND codigo_tipo_imposto = 1"),
                 QStringLiteral("12.0000:2000.00:240.00;17.1234:21.00:3.60"));
    }

    // A clerk allowed to change the values stores the largest quantity the column holds, exactly.
    void descritoQuantidadeMaxima() {
        // The upsert grants the permission even if the row exists. It is deleted before the
        // checks, so a failing check cannot leave it for later tests.
        m_tdb.exec("INSERT INTO brexa_rh.funcionario (username, alterar_valor_nota) VALUES ('OPERADOR', 1) "
                   "ON CONFLICT (username) DO UPDATE SET alterar_valor_nota = 1");
        auto q = nota(20);
        bool fechou = false, editavel = false;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            quandoAbrir<TF_NotasEntradaDetalheItemNota>([&](TF_NotasEntradaDetalheItemNota* e) {
                // Captured before typing: with the permission, the quantity edit must be writable.
                editavel = !qobject_cast<QLineEdit*>(e->controle("DBEdit3"))->isReadOnly();
                QVERIFY(sai(e, "DBEdit3", "QUANTIDADE", dec("99999999999.9999")));
                e->B_Grava->click();
                fechou = !e->isVisible();
                if (!fechou) desiste(e);
            });
            f.b_modifica_item_nota->click();
        });
        m_tdb.exec("DELETE FROM brexa_rh.funcionario WHERE username = 'OPERADOR'");
        QVERIFY(editavel);
        QVERIFY2(fechou, qPrintable(m_mensagens->texts().join('\n')));
        // Compared as text, so a rounded or cut stored value would show.
        QCOMPARE(valor("SELECT quantidade FROM brexa_pec.item_descricao_nota WHERE id_item_descricao_nota = 201"),
                 QStringLiteral("99999999999.9999"));
    }

    // A regeneration that fails, or a session ended from outside, leaves neither the item nor the
    // tax lines, and the editor in edit with what was typed.
    void descritoFalhaNaoGrava_data() {
        QTest::addColumn<bool>("conexaoEncerrada");
        QTest::newRow("rotina falha") << false;
        QTest::newRow("sessao encerrada") << true;
    }
    void descritoFalhaNaoGrava() {
        QFETCH(bool, conexaoEncerrada);
        // The reset empties `falha_rotina`, so this row makes that routine fail only in this run.
        if (!conexaoEncerrada) m_tdb.exec("INSERT INTO brexa_mat.falha_rotina VALUES ('GERA_TRIB_GADO_AVULSA')");
        auto q = nota(20);
        bool ficou = false;
        QString digitado;
        db::DataSet::State estado = db::DataSet::State::Browse;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            quandoAbrir<TF_NotasEntradaDetalheItemNota>([&](TF_NotasEntradaDetalheItemNota* e) {
                QVERIFY(sai(e, "DBEdit6", "ALIQUOTA_ICMS", dec("15")));
                if (conexaoEncerrada)
                    m_tdb.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(PQbackendPID(m_conn)));
                e->B_Grava->click();
                ficou = e->isVisible();
                // State and typed value are read while the editor is still open, before `desiste`
                // cancels it.
                estado = e->MainTable->state();
                digitado = e->MainTable->fieldByName("ALIQUOTA_ICMS").asDecimal().toString();
                if (ficou) desiste(e);
            });
            f.b_modifica_item_nota->click();
        });
        QVERIFY(ficou);
        QCOMPARE(estado, db::DataSet::State::Edit);
        // The typed 15 comes back with the rate's four decimals.
        QCOMPARE(digitado, QStringLiteral("15.0000"));
        // The failure may surface as a logged error or as a message; either proves it was
        // reported. `m_erros` is then cleared so `cleanup` passes.
        QVERIFY(!m_erros.isEmpty() || !m_mensagens->texts().isEmpty());
        m_erros.clear();
        QCOMPARE(valor("SELECT aliquota_icms FROM brexa_pec.item_descricao_nota WHERE id_item_descricao_nota = 201"),
                 QStringLiteral("12.0000"));
        // The reset left no tax lines for invoice 20, so any count above 0 means the failed save
        // kept part of its work.
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 20"),
                 QStringLiteral("0"));
        if (conexaoEncerrada) {
            // The next tests work on a session of their own.
            q.reset();
            // `q` is dropped first because it was opened on the ended session; a new connection
            // and `Database` serve the tests that follow.
            release();
            m_conn = m_tdb.connect();
            m_db = std::make_unique<db::Database>();
            m_db->bind(m_conn);
        }
    }

    // A livestock item is stored with the summary tax lines of the invoice, in the same save.
    void especieGravaComTributacao() {
        auto q = nota(7);
        bool fechou = false;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            // The reset gives each livestock item of invoice 7 quantity 10 at 100, a total of
            // 1000, with ICMS 12% = 120.
            QCOMPARE(f.Q_ItemEspecieNota->recordCount(), 2);
            quandoAbrir<TF_NotasEntradaDetalheItemEspecie>([&](TF_NotasEntradaDetalheItemEspecie* e) {
                // 1000 at 7.5% is the 75 checked next.
                QVERIFY(sai(e, "DBEdit6", "ALIQUOTA_ICMS", dec("7.5")));
                QVERIFY(e->MainTable->fieldByName("VALOR_ICMS_NFE").asDecimal() == *db::Decimal::fromString(QStringLiteral("75")));
                // The IPI rate left recomputes the IPI value when the situation carries it.
                e->MainTable->fieldByName("SITUACAO_TRIBUTARIA_IPI").setValue(QStringLiteral("00"));
                QVERIFY(e->sai("DBEdit38"));
                // The situation was set and its edit left first, so the rate's exit sees an
                // IPI-bearing situation: 1000 at 5% gives 50.
                QVERIFY(sai(e, "DBEdit8", "ALIQUOTA_IPI_NFE", dec("5")));
                QVERIFY(e->MainTable->fieldByName("VALOR_IPI_NFE").asDecimal() == *db::Decimal::fromString(QStringLiteral("50")));
                e->B_Grava->click();
                fechou = !e->isVisible();
                if (!fechou) desiste(e);
            });
            // The item edited is the one with id 1, as the query below reads.
            f.SpeedButton3->click();
        });
        QVERIFY2(fechou, qPrintable(m_mensagens->texts().join('\n')));
        QCOMPARE(valor("SELECT aliquota_icms || ' ' || valor_icms_nfe || ' ' || valor_ipi_nfe "
                       "FROM brexa_pec.item_especie_nota WHERE id_item_especie_nota = 1"),
                 QStringLiteral("7.5000 75.00 50.00"));
        // Rows ordered by tax then rate: ICMS 7.5% 75.00 from the edited item and 12% 120.00 from
        // the other; IPI 0.00 from the other's situation 49 and 50.00 from the edited one.
        QCOMPARE(valor("SELECT string_agg(codigo_tipo_imposto || ':' || imposto_calculado, ';' ORDER BY "
                       "codigo_tipo_imposto, aliquota) FROM brexa_mat.tributacao_entrada "
                       "WHERE sequencial_nota_entrada = 7 AND codigo_tipo_imposto IN (1, 2)"),
                 QStringLiteral("1:75.00;1:120.00;2:0.00;2:50.00"));
    }

    // A livestock item without CFOP, or with a situation the fiscal tables do not know, is refused
    // with its message and stays in the editor; nothing is stored.
    void especieRecusas_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sem CFOP") << "CODIGO_NATUREZA_OPERACAO" << ""
                                  << QString::fromUtf8("Atenção! Não é possível gravar sem informar o \"CFOP\", "
                                                       "verifique. !");
        QTest::newRow("ICMS desconhecido") << "CODIGO_SITUACAO_TRIBUTARIA" << "999"
                                           << QString::fromUtf8("Informe uma situação tributária válida");
        QTest::newRow("IPI desconhecido") << "SITUACAO_TRIBUTARIA_IPI" << "77"
                                          << QString::fromUtf8("Informe uma situação tributária válida");
    }
    void especieRecusas() {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        auto q = nota(7);
        bool ficou = false;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            quandoAbrir<TF_NotasEntradaDetalheItemEspecie>([&](TF_NotasEntradaDetalheItemEspecie* e) {
                // An empty table value becomes a null field, the missing CFOP case; `999` and `77`
                // are codes absent from the situation tables the SQL loads.
                e->MainTable->fieldByName(campo).setValue(valor.isEmpty() ? QVariant() : QVariant(valor));
                // Cleared after the field change, so only what the save raises is searched.
                m_mensagens->clear();
                e->B_Grava->click();
                ficou = e->isVisible();
                if (ficou) desiste(e);
            });
            f.SpeedButton3->click();
        });
        QVERIFY(ficou);
        QVERIFY2(m_mensagens->texts().contains(mensagem), qPrintable(m_mensagens->texts().join('\n')));
        // `this->` is needed because the `QFETCH` local named `valor` hides the member function.
        QCOMPARE(this->valor("SELECT count(*) FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 7"),
                 QStringLiteral("0"));
    }

    // A changed return item stores the header's freight (the sum of the items') and the return's
    // freight and insurance only when one of them is above 0; the browser stays on the invoice.
    void devolucaoCalculaValores_data() {
        QTest::addColumn<QString>("frete");
        QTest::addColumn<QString>("freteNota");
        QTest::addColumn<QString>("devolucao");
        QTest::newRow("com frete") << "15.5" << "20.00" << "20.00 0.00";
        QTest::newRow("sem frete nem seguro") << "0" << "0.00" << "99.00 98.00";
    }
    void devolucaoCalculaValores() {
        QFETCH(QString, frete);
        QFETCH(QString, freteNota);
        QFETCH(QString, devolucao);
        // In the row without freight, both return items' freight goes to 0, so the sum after the
        // edit is 0 too.
        if (frete == u"0") m_tdb.exec("UPDATE brexa_ven.devolucao_cliente_item SET valor_frete = 0");
        auto q = nota(9);
        bool fechou = false;
        QString freteNaTela;
        QVariant chave;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            // The return of invoice 9 has items 7701 with freight 0 and 7702 with 4.50.
            QCOMPARE(f.Q_Item_Devolucao->recordCount(), 2);
            quandoAbrir<TF_NotasEntradaDetalheItemDevolucao>([&](TF_NotasEntradaDetalheItemDevolucao* e) {
                // In the first row the edited item's freight becomes 15.5, which with 7702's 4.5
                // makes the 20.00 header freight.
                QVERIFY(sai(e, "DBEditFrete", "VALOR_FRETE", QVariant::fromValue(*db::Decimal::fromString(frete))));
                e->B_Grava->click();
                fechou = !e->isVisible();
                if (!fechou) desiste(e);
            });
            f.b_modifica_item_devolucao->click();
            // Read after the editor closed, from the form's header dataset, which must show the
            // stored freight and still sit on invoice 9.
            freteNaTela = f.Q_Nota_Entrada()->fieldByName("FRETE").asDecimal().toString();
            chave = f.Q_Nota_Entrada()->fieldByName("SEQUENCIAL_NOTA_ENTRADA").value();
        });
        QVERIFY2(fechou, qPrintable(m_mensagens->texts().join('\n')));
        QCOMPARE(valor("SELECT frete FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 9"), freteNota);
        QCOMPARE(freteNaTela, freteNota);
        QCOMPARE(chave.toInt(), 9);
        // With freight 20.00 and no insurance on the items, the return gets 20.00 and 0.00; when
        // both are 0, the reset's 99 and 98 stay.
        QCOMPARE(valor("SELECT valor_frete || ' ' || valor_seguro FROM brexa_ven.devolucao_cliente "
                       "WHERE id_devolucao_cliente = 77"),
                 devolucao);
        // The save also regenerates the invoice's tax lines, which the reset deleted.
        QVERIFY(valor("SELECT count(*) FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 9").toInt() > 0);
    }

    // A clerk who may only look opens the editors read-only; nothing is written or asked on closing.
    void somenteConsultaNaoGrava() {
        auto q = nota(7);
        // Each flag starts at the opposite of its expected value, so a handler that never ran
        // fails the checks.
        bool somenteLeitura = false, pesquisa = true;
        db::DataSet::State estado = db::DataSet::State::Edit;
        bool pendente = true;
        // Unlike every other test here, `naNota` gets true.
        naNota(*q, true, [&](TF_NotasEntradaDetalhe& f) {
            quandoAbrir<TF_NotasEntradaDetalheItemEspecie>([&](TF_NotasEntradaDetalheItemEspecie* e) {
                auto* aliquota = qobject_cast<QLineEdit*>(e->controle("DBEdit6"));
                somenteLeitura = aliquota->isReadOnly();
                pesquisa = e->findChild<QToolButton*>("b_STributaria")->isEnabled();
                e->B_Sair->click();
                if (e->isVisible()) e->QDialog::done(QDialog::Rejected);
            });
            f.SpeedButton3->click();
            // Read after the editor closed: the item list must be back in Browse with nothing
            // pending.
            estado = f.Q_ItemEspecieNota->state();
            pendente = f.Q_ItemEspecieNota->updatesPending();
        });
        QVERIFY(somenteLeitura);
        QVERIFY(!pesquisa);
        QCOMPARE(estado, db::DataSet::State::Browse);
        QVERIFY(!pendente);
        // No message means closing asked nothing, not even the save prompt `desiste` answers
        // elsewhere.
        QVERIFY2(m_mensagens->texts().isEmpty(), qPrintable(m_mensagens->texts().join('\n')));
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 7"),
                 QStringLiteral("0"));
    }

    // Two clerks save items of one invoice at once: the second waits for the first's lock, and the
    // summary tax lines hold both items, once each.
    void doisEscrivaesDescrito() {
        // A second connection plays the other clerk from its own thread.
        PGconn* outro = m_tdb.connect();
        std::atomic<bool> travou{false};
        std::thread escrivao([&] {
            PQclear(PQexec(outro, "BEGIN"));
            // The row lock on invoice 20 is taken first and held, with the item change and
            // regeneration uncommitted, until the `COMMIT`.
            PQclear(PQexec(outro, "SELECT 1 FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 20 FOR UPDATE"));
            PQclear(PQexec(outro, "UPDATE brexa_pec.item_descricao_nota SET aliquota_icms = 4, valor_icms_nfe = 80 "
                                  "WHERE id_item_descricao_nota = 202"));
            PQclear(PQexec(outro, "CALL pkg_tributacao_entrada.gera_trib_gado_avulsa(20, 1)"));
            // Set only after the regeneration returned, so the main thread starts with the lock
            // already held.
            travou = true;
            // The 400 ms give the main save time to reach the lock and wait on it.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            PQclear(PQexec(outro, "COMMIT"));
        });
        while (!travou)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        auto q = nota(20);
        bool fechou = false;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            quandoAbrir<TF_NotasEntradaDetalheItemNota>([&](TF_NotasEntradaDetalheItemNota* e) {
                QVERIFY(sai(e, "DBEdit6", "ALIQUOTA_ICMS", dec("18")));
                e->B_Grava->click();
                fechou = !e->isVisible();
                if (!fechou) desiste(e);
            });
            f.b_modifica_item_nota->click();
        });
        // Joined after the form closed, by which time the commit happened and the main save
        // finished.
        escrivao.join();
        PQfinish(outro);
        QVERIFY2(fechou, qPrintable(m_mensagens->texts().join('\n')));
        // Both items appear once: the other clerk's 4% line of 80.00 for item 202, and 18% of item
        // 201's 21.00 = 3.78 from this save.
        QCOMPARE(valor("SELECT string_agg(aliquota || ':' || imposto_calculado, ';' ORDER BY aliquota) "
                       "FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 20 AND codigo_tipo_imposto = 1"),
                 QStringLiteral("4.0000:80.00;18.0000:3.78"));
    }

    // The due dates of an invoice whose category requires titles must add up to its total, to the
    // cent (no control reaches the check).
    void verificaVencimento_data() {
        QTest::addColumn<QString>("titulos");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("confere") << "60;40" << "";
        QTest::newRow("um centavo a menos")
            << "60;39.99"
            << QString::fromUtf8("O total dos vencimentos ( 99,99 ) não confere com o \nvalor total da nota ( 100,00 ) !");
    }
    void verificaVencimento() {
        QFETCH(QString, titulos);
        QFETCH(QString, mensagem);
        // Invoice 20 is in category 10; the category now requires titles, and the invoice total is
        // set to 100.
        m_tdb.exec("UPDATE brexa_mat.categoria_nota_entrada SET obrigatorio_titulo_pagar = 1 "
                   "WHERE sequencial_categoria_entrada = 10;"
                   "UPDATE brexa_mat.nota_entrada SET valor_total = 100 WHERE sequencial_nota_entrada = 20");
        int id = 900;
        // Each amount becomes a title with ids from 900 up, e.g. `60;39.99` gives 900 and 901
        // summing to 99.99.
        for (const QString& v : titulos.split(u';'))
            m_tdb.exec(QStringLiteral("INSERT INTO brexa_fin.titulo_pagar (sequencial_titulo_pagar, "
                                      "sequencial_nota_entrada, codigo_empresa, valor) VALUES (%1, 20, 1, %2)")
                           .arg(id++)
                           .arg(v));
        auto q = nota(20);
        bool recusou = false;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            // Cleared inside the form, so only the check's message is read below.
            m_mensagens->clear();
            try {
                // Called directly since no control leads to it; a refusal shows as `Abort`.
                f.Listas->Verifica_Vencimento();
            } catch (const Abort&) {
                recusou = true;
            }
        });
        // The reset leaves titles and categories alone, so they are undone here, before the
        // comparisons, even when one fails.
        m_tdb.exec("DELETE FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar >= 900;"
                   "UPDATE brexa_mat.categoria_nota_entrada SET obrigatorio_titulo_pagar = 0 "
                   "WHERE sequencial_categoria_entrada = 10");
        QCOMPARE(recusou, !mensagem.isEmpty());
        // `value(0)` of an empty list is an empty string, matching the passing row's empty
        // message.
        QCOMPARE(m_mensagens->texts().value(0), mensagem);
    }

    // The other taxes posted to the list directly: refused in their order with their message, or
    // accepted with the withholding type of their code.
    void outrosImpostos_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("natureza");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("retencao");
        QTest::newRow("tipo nao permitido") << 1 << "" << true << QString::fromUtf8("Tipo imposto inválido !") << "";
        QTest::newRow("retencao nao permitida")
            << 20 << "9999" << true
            << QString::fromUtf8("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o "
                                 "cadastro de Tipo Imposto!")
            << "";
        QTest::newRow("sem natureza") << 20 << "1708" << false
                                      << QString::fromUtf8("É obrigatório informar a Natureza de Operação! Por "
                                                           "favor Verifique!")
                                      << "";
        QTest::newRow("aceito") << 20 << "1708" << true << "" << "5";
    }
    void outrosImpostos() {
        QFETCH(int, tipo);
        QFETCH(QString, codigo);
        QFETCH(bool, natureza);
        QFETCH(QString, mensagem);
        QFETCH(QString, retencao);
        // `ON CONFLICT DO NOTHING` lets each row rerun the setup; only retention 5, code 1708, is
        // permitted for tax 20.
        m_tdb.exec("INSERT INTO brexa_fis.tipo_imposto (codigo_tipo_imposto, nome_imposto, entrada) VALUES "
                   "(1, 'ICMS', 1), (20, 'IRRF', 1) ON CONFLICT DO NOTHING;"
                   "INSERT INTO brexa_fis.pais_tipo_imposto VALUES (1, 1), (1, 20) ON CONFLICT DO NOTHING;"
                   "INSERT INTO brexa_fis.tipo_retencao_irrf (id_tipo_retencao_irrf, codigo_retencao) VALUES "
                   "(5, '1708'), (6, '9999') ON CONFLICT DO NOTHING;"
                   "INSERT INTO brexa_fis.tipo_imposto_ret_permitido VALUES (5, 20) ON CONFLICT DO NOTHING");
        auto q = nota(1);
        QString recusa, gravado;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            // Rows go straight into `Q_Outra_Tributacao`, so only the dataset's own post checks
            // run.
            db::Query& o = *f.Q_Outra_Tributacao;
            o.insert();
            o.fieldByName("CODIGO_TIPO_IMPOSTO").setValue(tipo);
            if (!codigo.isEmpty()) o.fieldByName("CODIGO_RETENCAO").setValue(codigo);
            // 2102 is a CFOP the SQL loads.
            if (natureza) o.fieldByName("CODIGO_NATUREZA_OPERACAO").setValue(2102);
            try {
                o.post();
                // On acceptance, code 1708 is resolved to its retention id, 5, as the last row
                // expects; refused rows leave this empty.
                gravado = o.fieldByName("ID_TIPO_RETENCAO_IRRF").asString();
            } catch (const Abort&) {
                // The first message is the refusal; `cancel` leaves the insert state before
                // `cancelUpdates`.
                recusa = m_mensagens->texts().value(0);
                o.cancel();
            }
            // Drops the cached change in both outcomes, so no row from this test stays in the
            // list.
            o.cancelUpdates();
        });
        QCOMPARE(recusa, mensagem);
        QCOMPARE(gravado, retencao);
    }
};

// Each private slot runs in order, once per row of its `_data` twin.
QTEST_MAIN(TstListasNota)
#include "tst_listas_nota.moc"
