// The goods-item form's lots and cost-object lines on a real database: lots generated once on the
// first opening of the tab, each as its own unit of work; a lot stored when posted, with its
// validity on a DST-start day, a 4-decimal quantity and the lot number checks; origin R stores only
// the validity; a lot with a transfer row counts once; a clerk who may only look generates and
// stores nothing; the cost-object lines close the item only when they match to the cent.
#include "ItensNotaEntrada.h"
#include "ListasNotaEntradaSql.h"
#include "NotasEntradaSql.h"
#include "GravacaoNota.h"
#include "TF_NotasEntradaDetalheItem.h"
#include "TF_NotasEntradaDetalheItemObjetoCustoDetalhe.h"

#include "boundfixture.h"
#include "quandoabrir.h"

#include "pesquisa/Pesquisas.h"
#include "pesquisa/TF_PesquisaGlobal.h"

#include "base/Abort.h"
#include "db/decimal.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "widgets/dbgrid.h"
#include "widgets/fieldlink.h"

#include <QApplication>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

using namespace brexa;
using namespace brexa::invoices;

namespace {

// A lot-controlled material with two products, one closed invoice with its goods item of 10 units.
const char* const kFixtureLotes = R"SQL(
INSERT INTO brexa_fis.pais (id_pais, codigo_pais, codigo_bacen, nome) VALUES (1, 55, 1058, 'Brasil');
INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, uf, id_pais) VALUES (1, 'Frigorífico Modelo Ltda', 'SP', 1);
INSERT INTO brexa.config_brexa (ativa_log_auditoria, codigo_pais_empresa) VALUES (0, 1058);
INSERT INTO brexa_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');
INSERT INTO brexa_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, objeto_custo_item_nota_entrada)
  VALUES (10, 'Compras', 1);
INSERT INTO brexa_ven.entidade (id_entidade, razao_social, tipo_entidade) VALUES (1000, 'Fornecedor Um Ltda', 'J');
INSERT INTO brexa_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, id_entidade)
  VALUES (100, 'Fornecedor Um Ltda', '11.111.111/0001-11', 'SP', 1000);
INSERT INTO brexa_mat.unidade_medida VALUES ('UN', 'Unidade');
INSERT INTO brexa_mat.familia (codigo_familia, descricao, lote_validade_compra) VALUES (1, 'Frios', 0);
INSERT INTO brexa_mat.material (codigo_material, nome, codigo_unidade_medida, tipo_material, utiliza_lote_validade, codigo_familia)
  VALUES (7, 'Presunto', 'UN', 'M', 'S', 1);
INSERT INTO brexa_mat.almoxarifado VALUES (1, 'Central', 1);
INSERT INTO brexa_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, codigo_unidade_medida, codigo_material)
  VALUES (71, 'P71', 'Presunto fatiado', 'UN', 7), (72, 'P72', 'Presunto inteiro', 'UN', 7);
INSERT INTO brexa_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao)
  VALUES (1102, 'Compra dentro do estado', 'DE', 'E');
INSERT INTO brexa_fis.base_credito_pis_cofins VALUES (1, 'Aquisição de bens para revenda');
INSERT INTO brexa_fis.tipo_credito_pis_cofins VALUES (101, 'Alíquota básica');
INSERT INTO brexa_fis.base_credito_cfop VALUES (1, 1102);
INSERT INTO brexa_fis.tipo_credito_cfop VALUES (101, 1102);
INSERT INTO brexa_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (1, '0210.11.00');
INSERT INTO brexa_fis.situacao_tributaria
  (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, substituicao_tributaria, codigo_tipo_reducao, diferimento)
  VALUES ('040', 'Isenta', 2, 0, 0, 0);
INSERT INTO brexa_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao, codigo_tipo_tributacao)
  VALUES ('49', 'Outras entradas', 'E', 3);
INSERT INTO brexa_fis.situacao_tributaria_pis_cofins
  (codigo_situacao_pis_cofins, descricao, operacao, codigo_tipo_tributacao, incide_custo_medio)
  VALUES (70, 'Aquisição sem direito a crédito', 'E', 2, 0);
INSERT INTO brexa_ger.empenho (codigo_empenho, descricao) VALUES ('E1', 'Custeio');
INSERT INTO brexa_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (5, 'Fábrica');
INSERT INTO brexa_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, data_entrada, situacao,
   origem, sequencial_categoria_entrada, codigo_fornecedor, codigo_indice, total_produtos, valor_total)
VALUES (1, 1, 123, '1', 'NFE', '2018-10-01', '2018-10-01', 'F', 'M', 10, 100, 1, 100, 100);
INSERT INTO brexa_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, quantidade,
   quantidade_conversao, quantidade_und, codigo_unidade_medida, unidade_entrada, valor_unitario_item,
   valor_mercadoria, valor_total, valor_frete, despesas_acessorias, codigo_natureza_operacao, ncm,
   codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, situacao_tributaria_ipi,
   situacao_tributaria_pis, situacao_tributaria_cofins)
VALUES (1, 1, 7, 1, 10, 10, 10, 'UN', 'UN', 10, 100, 100, 10.5, 5, 1102, '02101100', 1, 101, '040', '49', 70, 70);
INSERT INTO brexa.relogio_servidor (fixo) VALUES ('2018-10-01 09:00:00');
INSERT INTO brexa_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (6, 'Depósito desativado', 0);
INSERT INTO brexa_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo)
  VALUES (50, 1, 'E1', 'Custeio', 1);
INSERT INTO brexa_fis.conta_contabil_objeto_custo VALUES (50, 5);
)SQL";

// Run in init before each test. It removes the rows the tests add and resets the chart mode, the
// billing method and the invoice origin that some tests change, so no test depends on another's
// leftovers.
const char* const kReinicioLotes = R"SQL(
DELETE FROM brexa_mat.lote_validade;
DELETE FROM brexa_mat.lote_validade_transferencia;
DELETE FROM brexa_mat.objeto_custo_item_entrada;
DELETE FROM brexa.direito_usuario;
UPDATE brexa.config_brexa SET plano_contas_unificado = 0, calculo_faturamento = NULL;
UPDATE brexa_mat.nota_entrada SET origem = 'M' WHERE sequencial_nota_entrada = 1;
)SQL";

} // namespace

// Drives the real item form over the fixture database. Messages go to a recorder that answers in
// the test's place, and exceptions are collected instead of shown.
class TstLotesItem : public QObject, BoundFixture {
    Q_OBJECT

    std::shared_ptr<RecordingMessageService> m_mensagens;
    // Filled by the exception handler set in initTestCase. cleanup fails any test that left an
    // entry here.
    QStringList m_erros;

    // Reads one value through m_tdb. The queries below join several columns into one string so a
    // single comparison covers them all.
    QString valor(const QString& s) { return m_tdb.value(s); }

    // The goods item of invoice 1 on its form; `passo` runs while it is shown.
    void noItem(const std::function<void(TF_NotasEntradaDetalheItem*)>& passo) {
        // The header query is opened on invoice 1 with a date range wide enough for its 2018
        // dates.
        db::Query cabecalho(*m_db);
        db::UpdateSQL upd = UpdNotaEntrada();
        cabecalho.setSQL(QString::fromUtf8(sql::Q_Nota_Entrada));
        cabecalho.paramByName("CODIGO_EMPRESA").setValue(0);
        cabecalho.paramByName("DATA_INICIAL").setValue(QDate(2000, 1, 1));
        cabecalho.paramByName("DATA_FINAL").setValue(QDate(2100, 1, 1));
        cabecalho.paramByName("CHAVE").setValue(1);
        // Only the status params that the SQL declares get "S". findParam returns null for the
        // others, so invoice 1, which is closed, is still found.
        for (const char* s : {"CANCELADA", "DENEGADA", "FECHADA"})
            if (db::Param* p = cabecalho.findParam(QString::fromLatin1(s))) p->setValue(QStringLiteral("S"));
        // Cached updates with an update object, as the header is set up for the item unit.
        cabecalho.setCachedUpdates(true);
        cabecalho.setUpdateObject(&upd);
        cabecalho.open();
        db::Query itens(*m_db);
        // The item update object has modify and delete statements and an empty insert.
        db::UpdateSQL updItens{QString::fromUtf8(sql::Upd_Item_Entrada_Modify), QString(),
                               QString::fromUtf8(sql::Upd_Item_Entrada_Delete)};
        itens.setSQL(QString::fromUtf8(sql::Q_Item_Entrada));
        itens.setCachedUpdates(true);
        itens.setUpdateObject(&updItens);
        itens.paramByName("SEQUENCIAL_NOTA_ENTRADA").setValue(1);
        // janela owns the modify button, so both are destroyed when noItem returns.
        QWidget janela;
        auto* modifica = new QToolButton(&janela);
        // The unit is built before itens.open(), on the header and item queries and the modify
        // button it reacts to.
        ItensNotaEntrada unidade(cabecalho, itens, nullptr, nullptr, modifica);
        itens.open();
        bool rodou = false;
        // quandoAbrir registers the step for when the item form appears. The click below opens the
        // form modally, so noItem returns only after the form has closed.
        quandoAbrir<TF_NotasEntradaDetalheItem>([&](TF_NotasEntradaDetalheItem* f) {
            rodou = true;
            passo(f);
            // If the step left the form open, a No is queued for any question on closing, and the
            // form is then rejected so the modal loop ends.
            if (f->isVisible()) {
                m_mensagens->answer(MsgDlgBtn::No);
                f->QDialog::done(QDialog::Rejected);
            }
        });
        modifica->click();
        // Fails the test if the form never opened, which would otherwise let the step's checks be
        // skipped silently.
        QVERIFY(rodou);
    }
    // Switching the current tab is how the tests set off the lot tab's logic on entering it.
    static void abaLotes(TF_NotasEntradaDetalheItem* f) { f->PageControl1->setCurrentWidget(f->TabLoteValidade); }

private slots:
    void initTestCase() {
        // Both the process and the database session use São Paulo time, so the row whose validity
        // falls on the DST-start day runs under a zone where that day has a transition. tzset
        // makes the C runtime read the new TZ.
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        tzset();
        bindAfter(QString::fromUtf8(kFixtureLotes));
        // Search definitions used by TF_PesquisaGlobal in adicionaLote. They are freed in
        // cleanupTestCase.
        framework::CriaPesquisas(nullptr);
        // Any exception that reaches the handler is kept as text rather than shown, and cleanup
        // then fails the test with it.
        setExceptionHandler([this](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                m_erros << QString::fromUtf8(x.what());
            }
        });
    }
    void cleanupTestCase() {
        framework::LiberaPesquisas();
        setExceptionHandler(nullptr);
        setMessageService(nullptr);
        release();
    }
    void init() {
        // A fresh recorder for each test, so no queued answer or recorded text carries over from
        // the previous test.
        m_mensagens = std::make_shared<RecordingMessageService>();
        setMessageService(m_mensagens);
        m_erros.clear();
        m_tdb.exec(QString::fromUtf8(kReinicioLotes));
    }
    void cleanup() { QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join('\n'))); }

    // The first opening of the lot tab generates one empty lot per product; the next finds them.
    void lotesGeradosUmaVez() {
        int lista = -1;
        noItem([&](TF_NotasEntradaDetalheItem* f) {
            // The lot tab is shown because material 7 uses lot and validity control.
            QVERIFY(f->PageControl1->isTabVisible(f->PageControl1->indexOf(f->TabLoteValidade)));
            abaLotes(f);
            // Leaving the tab and entering it again must find the lots already there rather than
            // generate a second set.
            f->PageControl1->setCurrentWidget(f->TabSheet1);
            abaLotes(f);
            lista = f->Q_LoteValidade->recordCount();
        });
        // The two products of material 7 give two generated lots, each with quantity 0.
        QCOMPARE(lista, 2);
        QCOMPARE(valor("SELECT count(*) || ' ' || sum(quantidade) FROM brexa_mat.lote_validade "
                       "WHERE sequencial_item_entrada = 1"),
                 QStringLiteral("2 0.0000"));
    }

    // A lot is stored when posted, whatever later happens to the item; it comes back as typed. The
    // checks refuse in their order, each on its column.
    void loteGravadoAoPostar_data() {
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<QDate>("validade");
        QTest::addColumn<QString>("numero"); // "-": NULL
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("gravado");
        // A four-decimal quantity and a validity on the DST-start day must come back exactly as
        // typed.
        QTest::newRow("validade no inicio do horario de verao")
            << "9.9999" << QDate(2018, 11, 4) << "L-1" << "" << -1 << "9.9999 2018-11-04 L-1";
        // A refused post stores nothing typed, so the generated lot stays at 0.0000 with empty
        // validity and number.
        QTest::newRow("validade hoje") << "1" << QDate(2018, 10, 1) << "L-1"
                                       << QString::fromUtf8("Data de Validade tem que ser maior que a Data Atual !") << 5
                                       << "0.0000  ";
        QTest::newRow("numero vazio") << "1" << QDate(2018, 11, 4) << ""
                                      << QString::fromUtf8("Número do Lote não pode ser nulo! ") << 6 << "0.0000  ";
        QTest::newRow("numero nulo") << "1" << QDate(2018, 11, 4) << "-"
                                     << QString::fromUtf8("Número do Lote não pode ser nulo! ") << 6 << "0.0000  ";
        QTest::newRow("quantidade zero") << "0" << QDate() << "-"
                                         << QString::fromUtf8("Quantidade do Lote não pode ser zero! ") << 4
                                         << "0.0000  ";
    }
    void loteGravadoAoPostar() {
        QFETCH(QString, quantidade);
        QFETCH(QDate, validade);
        QFETCH(QString, numero);
        QFETCH(QString, mensagem);
        QFETCH(int, coluna);
        QFETCH(QString, gravado);
        int colunaFinal = -2;
        noItem([&](TF_NotasEntradaDetalheItem* f) {
            abaLotes(f);
            db::Query& l = *f->Q_LoteValidade;
            // Works on the lot generated for product 71, which the final query reads back.
            QVERIFY(l.locate("SEQUENCIAL_PRODUTO", 71));
            f->b_ModificaLote->click();
            l.fieldByName("QUANTIDADE").setValue(QVariant::fromValue(*db::Decimal::fromString(quantidade)));
            l.fieldByName("DATA_VALIDADE").setValue(validade.isValid() ? QVariant(validade) : QVariant());
            l.fieldByName("NUMERO_LOTE_FABRICA").setValue(numero == u"-" ? QVariant() : QVariant(numero));
            // Clears the texts recorded while opening, so the first text is the post's message.
            m_mensagens->clear();
            guard([&] { l.post(); });
            // The grid column after a refusal is the column the check moved to. An accepted post
            // is recorded as -1.
            colunaFinal = mensagem.isEmpty() ? -1 : f->DBGrid2->currentIndex().column();
            // A refused post leaves the lot in edit, so the edit is cancelled before the form
            // closes.
            if (l.state() != db::DataSet::State::Browse) l.cancel();
        });
        QCOMPARE(m_mensagens->texts().value(0), mensagem);
        QCOMPARE(colunaFinal, coluna);
        QCOMPARE(valor("SELECT quantidade || ' ' || coalesce(to_char(data_validade, 'YYYY-MM-DD'), '') || ' ' || "
                       "coalesce(numero_lote_fabrica, '') FROM brexa_mat.lote_validade WHERE sequencial_produto = 71"),
                 gravado);
    }

    // Origin R stores only the validity of a lot.
    void origemRSoValidade() {
        // Origin R, with an existing lot 900 of quantity 3 and number A.
        m_tdb.exec("UPDATE brexa_mat.nota_entrada SET origem = 'R' WHERE sequencial_nota_entrada = 1;"
                   "INSERT INTO brexa_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, "
                   "quantidade, numero_lote_fabrica) VALUES (900, 1, 71, 3, 'A')");
        noItem([&](TF_NotasEntradaDetalheItem* f) {
            // Under origin R the button for changing a lot is disabled.
            QVERIFY(!f->b_ModificaLote->isEnabled());
            db::Query& l = *f->Q_LoteValidade;
            QCOMPARE(l.recordCount(), 1);
            l.edit();
            l.fieldByName("QUANTIDADE").setValue(8);
            l.fieldByName("DATA_VALIDADE").setValue(QDate(2018, 12, 1));
            l.fieldByName("NUMERO_LOTE_FABRICA").setValue(QStringLiteral("B"));
            guard([&] { l.post(); });
        });
        // Only the validity changed. The quantity 3.0000 and number A stay as stored despite the
        // edits.
        QCOMPARE(valor("SELECT quantidade || ' ' || data_validade || ' ' || numero_lote_fabrica "
                       "FROM brexa_mat.lote_validade WHERE id_lote_validade = 900"),
                 QStringLiteral("3.0000 2018-12-01 A"));
    }

    // A lot of the item that also has a transfer row to it is listed and counted once.
    void transferenciaContaUmaVez() {
        // A cost line of 115.5 matching the item's amounts is inserted as well, so closing is not
        // refused because of the cost lines.
        m_tdb.exec("INSERT INTO brexa_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, "
                   "quantidade, numero_lote_fabrica) VALUES (900, 1, 71, 6, 'A'), (901, 1, 72, 6, 'B');"
                   "INSERT INTO brexa_mat.lote_validade_transferencia VALUES (900, 1, 4);"
                   "INSERT INTO brexa_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, codigo_material, "
                   "codigo_almoxarifado, sequencial_nota_entrada, codigo_objeto_custo, codigo_empenho, valor) "
                   "VALUES (1, 7, 1, 1, 5, 'E1', 115.5)");
        int lista = 0;
        QString total;
        bool fechou = false;
        noItem([&](TF_NotasEntradaDetalheItem* f) {
            lista = f->Q_LoteValidade->recordCount();
            total = f->Q_TotalLote->fieldByName("QUANTIDADE").asDecimal().toString();
            // Answers No to any question on closing. The form must still close, which shows that
            // neither lots nor cost lines refused it.
            m_mensagens->answer(MsgDlgBtn::No);
            f->B_Sair->click();
            fechou = !f->isVisible();
        });
        QCOMPARE(lista, 2);
        // 10.0000 equals the item's quantity of 10.
        QCOMPARE(total, QStringLiteral("10.0000"));
        QVERIFY2(fechou, qPrintable(m_mensagens->texts().join('\n')));
    }

    // Adding a lot (no control reaches it): a purchase-order lot is tied to the item when there is
    // one, else a new lot of the chosen product is stored at once.
    void adicionaLote_data() {
        QTest::addColumn<bool>("compra");
        QTest::addColumn<QString>("escolhido");
        QTest::addColumn<QString>("gravado");
        // Choosing P72 stores a new lot of product 72 with quantity 0 on item 1. With a purchase
        // order, lot 950 of product 71 and quantity 2 is tied to item 1 instead.
        QTest::newRow("produto do material") << false << "P72" << "72 1 0.0000";
        QTest::newRow("lote da ordem de compra") << true << "950" << "71 1 2.0000";
    }
    // The item is saved first: its lots already add up to its quantity.
    void adicionaLote() {
        QFETCH(bool, compra);
        QFETCH(QString, escolhido);
        QFETCH(QString, gravado);
        // Lot 940 of 10 already covers the item's 10 units.
        m_tdb.exec("INSERT INTO brexa_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, "
                   "quantidade, numero_lote_fabrica) VALUES (940, 1, 71, 10, 'A')");
        // ON CONFLICT lets these inserts repeat across rows, since the order rows are not all
        // removed afterwards.
        if (compra)
            m_tdb.exec("INSERT INTO brexa_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra) VALUES (2018, 7) "
                       "ON CONFLICT DO NOTHING;"
                       "INSERT INTO brexa_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, "
                       "numero_ordem_compra) VALUES (1, 2018, 7) ON CONFLICT DO NOTHING;"
                       "INSERT INTO brexa_mat.item_compra (id_item_compra, codigo_material, ano_ordem_compra, "
                       "numero_ordem_compra) VALUES (1, 7, 2018, 7) ON CONFLICT DO NOTHING;"
                       "INSERT INTO brexa_mat.lote_validade (id_lote_validade, sequencial_produto, quantidade, "
                       "id_item_compra) VALUES (950, 71, 2, 1)");
        noItem([&](TF_NotasEntradaDetalheItem* f) {
            quandoAbrir<framework::TF_PesquisaGlobal>([&](framework::TF_PesquisaGlobal* d) {
                db::Query& q = *d->Query;
                // ResultField counts from 1, hence the -1 when reading the field.
                const db::Field& r = q.field(d->ResultField - 1);
                // Moves the search query to the row whose result field matches the chosen value,
                // so that OK picks it.
                for (q.first(); !q.eof() && r.asString().trimmed() != escolhido;)
                    q.next();
                d->B_OK->click();
            });
            // Called directly because no control reaches it.
            guard([&] { f->b_AdicionaLoteClick(); });
        });
        // kReinicioLotes does not touch these tables, so they are emptied here for the tests that
        // follow.
        m_tdb.exec("DELETE FROM brexa_mat.ordem_compra_entregue; DELETE FROM brexa_mat.item_compra");
        QCOMPARE(valor("SELECT sequencial_produto || ' ' || sequencial_item_entrada || ' ' || quantidade "
                       "FROM brexa_mat.lote_validade WHERE id_lote_validade <> 940 AND sequencial_item_entrada = 1"),
                 gravado);
    }

    // A clerk who may only look generates no lots and deletes none on closing.
    void somenteConsultaNaoGeraLotes() {
        // The rights row is inserted before the form opens and is removed again by kReinicioLotes
        // in the next init.
        m_tdb.exec("INSERT INTO brexa.direito_usuario VALUES ('OPERADOR', 0, 1, 0)");
        noItem([&](TF_NotasEntradaDetalheItem* f) {
            abaLotes(f);
            QVERIFY(!f->b_ModificaLote->isEnabled());
            f->B_Sair->click();
        });
        // Counts lots across the whole table, so a lot stored for any item would show.
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.lote_validade"), QStringLiteral("0"));
    }

    // The cost-object lines close the item when they add up to its value, freight and expenses to
    // the cent (an empty list sums 0 and is refused with its message).
    void rateioAoCentavo_data() {
        QTest::addColumn<int>("plano");
        QTest::addColumn<QString>("linhas"); // values separated by ';' ("" none)
        QTest::addColumn<QString>("mensagem");
        // Every case runs under both chart modes, so the to-the-cent rule does not depend on the
        // mode.
        for (int plano : {0, 1}) {
            const QByteArray modo = plano ? "contas, " : "empenhos, ";
            // 100 + 15.5 = 115.5, which matches the item's value 100 plus freight 10.5 and
            // expenses 5.
            QTest::newRow(modo + "confere") << plano << "100;15.5" << "";
            QTest::newRow(modo + "um centavo a menos")
                << plano << "100;15.49"
                << QString::fromUtf8("O total do rateio custo ( 115,49 ) não confere com o \nvalor da nota ( 115,50 ) !");
            QTest::newRow(modo + "lista vazia")
                << plano << "" << QString::fromUtf8("O total do rateio custo ( 0,00 ) não confere com o \nvalor da nota ( 115,50 ) !");
        }
    }
    void rateioAoCentavo() {
        QFETCH(int, plano);
        QFETCH(QString, linhas);
        QFETCH(QString, mensagem);
        m_tdb.exec(QStringLiteral("UPDATE brexa.config_brexa SET plano_contas_unificado = %1").arg(plano));
        int id = 1;
        // One cost line per value, with ids counted from 1.
        for (const QString& v : linhas.split(u';', Qt::SkipEmptyParts))
            m_tdb.exec(QStringLiteral("INSERT INTO brexa_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, "
                                      "codigo_material, codigo_almoxarifado, sequencial_nota_entrada, codigo_objeto_custo, "
                                      "codigo_empenho, valor) VALUES (%1, 7, 1, 1, 5, 'E1', %2)")
                           .arg(id++)
                           .arg(v));
        // A lot of 10 covers the item, so only the cost lines decide whether the form closes.
        m_tdb.exec("INSERT INTO brexa_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, "
                   "quantidade, numero_lote_fabrica) VALUES (900, 1, 71, 10, 'A')");
        bool ficou = true;
        int grade = -1;
        noItem([&](TF_NotasEntradaDetalheItem* f) {
            grade = f->Q_Objeto_Custo_Empenho->recordCount();
            m_mensagens->answer(MsgDlgBtn::No);
            f->B_Sair->click();
            ficou = f->isVisible();
        });
        // The grid shows exactly one row per cost line inserted.
        QCOMPARE(grade, int(linhas.split(u';', Qt::SkipEmptyParts).size()));
        // The form stays open exactly when the cost lines were refused.
        QCOMPARE(ficou, !mensagem.isEmpty());
        if (!mensagem.isEmpty())
            QVERIFY2(m_mensagens->texts().contains(mensagem), qPrintable(m_mensagens->texts().join('\n')));
    }

    // The unified chart: an account that requires its one cost object fills it and locks the
    // edit and its search; the line is saved with the value typed.
    void custoContaComUmObjeto() {
        // Unified chart, with one cost line that has no cost object and a value of 100.
        m_tdb.exec("UPDATE brexa.config_brexa SET plano_contas_unificado = 1;"
                   "INSERT INTO brexa_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, codigo_material, "
                   "codigo_almoxarifado, sequencial_nota_entrada, codigo_empenho, valor) VALUES (1, 7, 1, 1, 'E1', 100)");
        bool travado = false, pesquisa = true, fechou = false;
        QString objeto, rotulo;
        noItem([&](TF_NotasEntradaDetalheItem* f) {
            quandoAbrir<TF_NotasEntradaDetalheItemObjetoCustoDetalhe>([&](TF_NotasEntradaDetalheItemObjetoCustoDetalhe* d) {
                travado = d->DBEdit1->isReadOnly();
                pesquisa = d->b_objeto_custo->isEnabled();
                objeto = d->MainTable->fieldByName("CODIGO_OBJETO_CUSTO").asString();
                rotulo = d->lblEmpenho->text();
                // The typed 115.5 must be stored as 115.50 on the line.
                d->MainTable->fieldByName("VALOR").setValue(QVariant::fromValue(*db::Decimal::fromString("115.5")));
                d->B_Grava->click();
                fechou = !d->isVisible();
            });
            f->b_modify_obj_custo_empenho->click();
        });
        QVERIFY(travado);
        QVERIFY(!pesquisa);
        // Cost object 5 is the only one linked to account 50, so it is filled in automatically.
        QCOMPARE(objeto, QStringLiteral("5"));
        QCOMPARE(rotulo, QString::fromUtf8("Conta Contábil"));
        QVERIFY2(fechou, qPrintable(m_mensagens->texts().join('\n')));
        QCOMPARE(valor("SELECT codigo_objeto_custo || ' ' || valor FROM brexa_mat.objeto_custo_item_entrada"),
                 QStringLiteral("5 115.50"));
    }

    // The commitment chart (any value but 1) refuses a commitment the clerk may not use; with
    // METODO_C any existing code is accepted, but an inactive cost object is still refused.
    void custoEmpenhoPorModo_data() {
        QTest::addColumn<int>("plano");
        QTest::addColumn<QString>("calculo");
        QTest::addColumn<int>("objeto");
        QTest::addColumn<QString>("mensagem");
        const QString semPermissao = QString::fromUtf8("Empenho não cadastrado ou não permitido para o usuário!");
        QTest::newRow("empenhos") << 0 << "" << 5 << semPermissao;
        QTest::newRow("outro valor como empenhos") << 2 << "" << 5 << semPermissao;
        QTest::newRow("METODO_C aceita") << 0 << "METODO_C" << 5 << "";
        QTest::newRow("METODO_C objeto inativo") << 0 << "METODO_C" << 6
                                                 << QString::fromUtf8("Objeto de Custo não esta Ativo!!");
    }
    void custoEmpenhoPorModo() {
        QFETCH(int, plano);
        QFETCH(QString, calculo);
        QFETCH(int, objeto);
        QFETCH(QString, mensagem);
        // An empty calculation method is written as SQL NULL and any other as a quoted literal.
        // Object 5 is active and 6 is inactive.
        m_tdb.exec(QStringLiteral("UPDATE brexa.config_brexa SET plano_contas_unificado = %1, calculo_faturamento = %2;"
                                  "INSERT INTO brexa_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, "
                                  "codigo_material, codigo_almoxarifado, sequencial_nota_entrada, codigo_empenho, "
                                  "codigo_objeto_custo, valor) VALUES (1, 7, 1, 1, 'E1', %3, 100)")
                       .arg(plano)
                       .arg(calculo.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(calculo))
                       .arg(objeto));
        bool aceitou = false;
        noItem([&](TF_NotasEntradaDetalheItem* f) {
            quandoAbrir<TF_NotasEntradaDetalheItemObjetoCustoDetalhe>([&](TF_NotasEntradaDetalheItemObjetoCustoDetalhe* d) {
                // Each edit is brought to front and then asked to exit, which runs its exit check.
                // DBEdit1 is tried only when DBEdit2 accepted.
                widgets::FieldLink::bringToFront(d->DBEdit2);
                aceitou = widgets::FieldLink::of(d->DBEdit2)->tryExit();
                if (aceitou) {
                    widgets::FieldLink::bringToFront(d->DBEdit1);
                    aceitou = widgets::FieldLink::of(d->DBEdit1)->tryExit();
                }
                // A No, then rejection, closes the detail without storing the line.
                m_mensagens->answer(MsgDlgBtn::No);
                d->QDialog::done(QDialog::Rejected);
            });
            f->b_modify_obj_custo_empenho->click();
        });
        QCOMPARE(aceitou, mensagem.isEmpty());
        // The first recorded text must be the expected refusal, or empty when both edits accepted.
        QCOMPARE(m_mensagens->texts().value(0), mensagem);
    }
};

QTEST_MAIN(TstLotesItem)
#include "tst_lotes_item.moc"
