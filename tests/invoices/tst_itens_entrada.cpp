// The goods items of an invoice on a small host holding the header row, the item list and its
// grid: every statement of the list and of the item form prepares; the item form follows a new
// discount, value or situation with its bases and controls, keeps the clerk in a refused CFOP, and
// saves the item, the server's tax lines and the header totals in one transaction; clerks in
// processes of their own saving items of one invoice at once queue behind its lock.
#include "GravacaoNota.h"
#include "ItemEntradaSql.h"
#include "ItensNotaEntrada.h"
#include "NotasEntradaSql.h"
#include "TF_NotasEntradaDetalheItem.h"

#include "boundfixture.h"
#include "quandoabrir.h"

#include "pesquisa/Pesquisas.h"
#include "pesquisa/TF_PesquisaGlobal.h"
#include "pesquisa/TF_PesquisaGlobal2.h"

#include "db/decimal.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"
#include "widgets/fieldlink.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <ctime>
#include <iostream>
#include <string>

using namespace brexa;
using namespace brexa::invoices;

namespace {

// Company in SP, supplier in RS; one closed invoice with one goods item taxed at 18 %.
const char* const kFixtureItens = R"SQL(
INSERT INTO brexa_fis.pais (id_pais, codigo_pais, codigo_bacen, nome) VALUES (1, 55, 1058, 'Brasil');
INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, uf, id_pais) VALUES (1, 'Frigorífico Modelo Ltda', 'SP', 1);
INSERT INTO brexa.config_brexa (ativa_log_auditoria, codigo_pais_empresa) VALUES (0, 1058);
INSERT INTO brexa_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');
INSERT INTO brexa_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) VALUES (10, 'Compras');
INSERT INTO brexa_ven.entidade (id_entidade, razao_social, tipo_entidade) VALUES (1000, 'Fornecedor Um Ltda', 'J');
INSERT INTO brexa_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, id_entidade, forma_calculo_difal)
  VALUES (100, 'Fornecedor Um Ltda', '11.111.111/0001-11', 'RS', 1000, 'U');
INSERT INTO brexa_mat.unidade_medida VALUES ('UN', 'Unidade');
INSERT INTO brexa_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (1, '0201.30.00');
INSERT INTO brexa_mat.material (codigo_material, nome, codigo_unidade_medida, id_classificacao_fiscal, tipo_material)
  VALUES (7, 'Carne bovina', 'UN', 1, 'M');
INSERT INTO brexa_mat.almoxarifado VALUES (1, 'Central', 1);
INSERT INTO brexa_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao) VALUES
  (1102, 'Compra para comercialização', 'DE', 'E'), (2102, 'Compra para comercialização', 'FE', 'E'),
  (6102, 'Venda de mercadoria', 'FE', 'S');
INSERT INTO brexa_fis.base_credito_pis_cofins VALUES (1, 'Aquisição de bens para revenda');
INSERT INTO brexa_fis.tipo_credito_pis_cofins VALUES (101, 'Alíquota básica');
INSERT INTO brexa_fis.base_credito_cfop VALUES (1, 2102);
INSERT INTO brexa_fis.tipo_credito_cfop VALUES (101, 2102);
INSERT INTO brexa_fis.situacao_tributaria
  (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, substituicao_tributaria, codigo_tipo_reducao, diferimento)
VALUES ('000', 'Tributada integralmente', 1, 0, 0, 0), ('020', 'Com redução de base', 1, 0, 1, 0),
       ('040', 'Isenta', 2, 0, 0, 0);
INSERT INTO brexa_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao, codigo_tipo_tributacao)
  VALUES ('00', 'Entrada com recuperação de crédito', 'E', 1), ('49', 'Outras entradas', 'E', 3);
INSERT INTO brexa_fis.situacao_tributaria_pis_cofins
  (codigo_situacao_pis_cofins, descricao, operacao, codigo_tipo_tributacao, incide_custo_medio)
  VALUES (50, 'Operação com direito a crédito', 'E', 1, 1), (70, 'Aquisição sem direito a crédito', 'E', 2, 0);
INSERT INTO brexa_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, data_entrada, situacao,
   origem, sequencial_categoria_entrada, codigo_fornecedor, codigo_indice, total_produtos, valor_total)
VALUES (1, 1, 123, '1', 'NFE', '2018-11-03', '2018-11-04', 'F', 'M', 10, 100, 1, 100, 100);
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
VALUES (1, 1, 7, 1, '02013000', 10, 10, 10, 'UN', 'UN', 10, 100, 100, 2102, 1, 101, '000', 18, 100, 18,
        '49', 0, 100, 0, 50, 50, 1.65, 7.6, 100, 100, 1.65, 7.60, 1, 1, 1, 1.65, 7.6, 18, 7.275, 'U', 100, 0);
-- What the searches tell apart: another company's warehouse, a blocked material with the supplier's
-- code, a second entry CFOP with its own credits, and remittance notes of another category or
-- material.
INSERT INTO brexa_mat.almoxarifado VALUES (3, 'Câmara fria', 1), (2, 'Filial', 2);
INSERT INTO brexa_mat.material (codigo_material, nome, codigo_unidade_medida, id_classificacao_fiscal, tipo_material)
  VALUES (8, 'Carne suína', 'UN', 1, 'M');
INSERT INTO brexa_mat.material_fornecedor VALUES (8, 100, 'SU-8');
INSERT INTO brexa.bloqueio VALUES (8, 'M');
INSERT INTO brexa_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao)
  VALUES (2949, 'Outra entrada de mercadoria', 'FE', 'E');
INSERT INTO brexa_fis.base_credito_pis_cofins VALUES (3, 'Aquisição de bens utilizados como insumo');
INSERT INTO brexa_fis.tipo_credito_pis_cofins VALUES (102, 'Alíquotas diferenciadas');
INSERT INTO brexa_fis.base_credito_cfop VALUES (3, 2102), (1, 2949);
INSERT INTO brexa_fis.tipo_credito_cfop VALUES (102, 2102), (101, 2949);
INSERT INTO brexa_ven.categoria_pedido (id_categoria_pedido, descricao, remessa_armazenagem)
  VALUES (1, 'Remessa para armazenagem', 1), (2, 'Venda', 0);
INSERT INTO brexa_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (300, 'Fornecedor Um Ltda', 1000);
INSERT INTO brexa_ven.produto (sequencial_produto, codigo_material) VALUES (70, 7), (80, 8);
INSERT INTO brexa_mat.nota_saida
  (sequencial_nota_saida, codigo_empresa, nota_saida, serie, situacao, data_saida, codigo_cliente, id_categoria_pedido)
VALUES (901, 1, 5001, '1', 'I', '2018-10-01', 300, 1), (902, 1, 5002, '1', 'I', '2018-10-02', 300, 2),
       (903, 1, 5003, '1', 'I', '2018-10-03', 300, 1);
INSERT INTO brexa_ven.item_saida_produto VALUES (901, 70), (902, 70), (903, 80);
)SQL";

// The invoice form's part this unit needs: the header row, the item list and its grid.
struct Anfitriao {
    // Header query, opened on the "Data_Base" connection with cached updates, so edits stay
    // pending in the dataset until they are applied; the save tests read this through
    // updatesPending.
    db::Query cabecalho{QStringLiteral("Data_Base")};
    db::UpdateSQL updCabecalho = UpdNotaEntrada();
    db::Query itens{QStringLiteral("Data_Base")};
    // The item list's update object: the modify statement and the delete statement, with an empty
    // string between them.
    db::UpdateSQL updItens{QString::fromUtf8(sql::Upd_Item_Entrada_Modify), QString(),
                           QString::fromUtf8(sql::Upd_Item_Entrada_Delete)};
    QWidget janela;
    // Created in the constructor as children of janela, so janela owns them and deletes them when
    // it goes.
    widgets::DBGrid* grade = nullptr;
    QToolButton* modifica = nullptr;
    // Declared last, so it is destroyed first: the unit never outlives the datasets, the grid or
    // the button it was given.
    std::unique_ptr<ItensNotaEntrada> unidade;

    // Invoice 1 is the fixture's closed invoice; the clerk processes pass 2, the invoice built by
    // kNotaDosEscrivaes.
    explicit Anfitriao(int nota = 1) {
        // The date range runs from 2000 to 2100 and the company parameter is 0, so the invoice key
        // alone picks the row.
        cabecalho.setSQL(QString::fromUtf8(sql::Q_Nota_Entrada));
        cabecalho.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(0);
        cabecalho.paramByName(QStringLiteral("DATA_INICIAL")).setValue(QDate(2000, 1, 1));
        cabecalho.paramByName(QStringLiteral("DATA_FINAL")).setValue(QDate(2100, 1, 1));
        cabecalho.paramByName(QStringLiteral("CHAVE")).setValue(nota);
        // Each of the three flags is set only when the statement declares it, because findParam
        // returns null for an absent parameter while paramByName is used only for parameters the
        // code expects.
        for (const char* s : {"CANCELADA", "DENEGADA", "FECHADA"})
            if (db::Param* p = cabecalho.findParam(QString::fromLatin1(s))) p->setValue(QStringLiteral("S"));
        cabecalho.setCachedUpdates(true);
        cabecalho.setUpdateObject(&updCabecalho);
        cabecalho.open();
        // The item list gets its statement, cached updates and update object before the unit is
        // built, and it is filtered by the same invoice key as the header.
        itens.setSQL(QString::fromUtf8(sql::Q_Item_Entrada));
        itens.setCachedUpdates(true);
        itens.setUpdateObject(&updItens);
        itens.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota);
        grade = new widgets::DBGrid(&janela);
        grade->setObjectName(QStringLiteral("DBGrid3"));
        modifica = new QToolButton(&janela);
        modifica->setObjectName(QStringLiteral("b_modifica_item"));
        // The unit is handed the header, the item list, the grid and the modify button; clicking
        // that button is how every test opens the item form.
        unidade = std::make_unique<ItensNotaEntrada>(cabecalho, itens, grade, nullptr, modifica);
        // The item list opens only after the unit has been given the datasets and the grid.
        itens.open();
    }
    // The item form the unit owns; tests reach its controls through this form or through ctl.
    TF_NotasEntradaDetalheItem& form() { return unidade->F_NotasEntradaDetalheItem(); }
};

// Finds a control of the item form by object name; it returns null when no child has that name and
// type W, which pesquisas checks with QVERIFY before it clicks.
template <class W = QWidget> W* ctl(TF_NotasEntradaDetalheItem* f, const char* nome) {
    return f->findChild<W*>(QString::fromLatin1(nome));
}

// The clerk leaves the control after the field took the value: its exit handler runs.
bool sai(TF_NotasEntradaDetalheItem* f, const char* edit, const char* campo, const QVariant& valor) {
    // The field takes the value first, so the exit handler sees it as if the clerk had typed it
    // into the control.
    f->MainTable->fieldByName(QString::fromLatin1(campo)).setValue(valor);
    QWidget* w = ctl(f, edit);
    // The control is brought to the front first, so that its exit runs where the clerk would be.
    widgets::FieldLink::bringToFront(w);
    // False means the exit handler kept the clerk in the control, as cfopRecusado expects for a
    // refused CFOP.
    return widgets::FieldLink::of(w)->tryExit();
}

QString dec(const db::DataSet& d, const char* campo) {
    // The decimal keeps its scale in the text: 90 stored in a two-decimal column reads "90.00" and
    // an ICMS rate of 18 reads "18.0000". The expected strings depend on this.
    return d.fieldByName(QString::fromLatin1(campo)).asDecimal().toString();
}

// Invoice 2: twenty goods items of 100 taxed at 18 % (invoice 1's item), its tax lines and totals as
// the server made them; the clerks of the concurrent saves each change one of them.
const char* const kNotaDosEscrivaes = R"SQL(
DELETE FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 2;
DELETE FROM brexa_mat.item_entrada WHERE sequencial_nota_entrada = 2;
DELETE FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 2;
INSERT INTO brexa_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, data_entrada, situacao,
   origem, sequencial_categoria_entrada, codigo_fornecedor, codigo_indice, observacoes)
VALUES (2, 1, 124, '1', 'NFE', '2018-11-03', '2018-11-04', 'F', 'M', 10, 100, 1, 'antes');
-- The items are copies of invoice 1's item.
INSERT INTO brexa_mat.item_entrada
SELECT (jsonb_populate_record(i, jsonb_build_object('sequencial_item_entrada', 100 + g,
                                                    'sequencial_nota_entrada', 2))).*
  FROM brexa_mat.item_entrada i, generate_series(1, 20) g
 WHERE i.sequencial_item_entrada = 1;
CALL pkg_tributacao_entrada.gera_tributacao_item(2);
CALL brexa_mat.atualiza_nota_entrada(2);
)SQL";

// The new ICMS rate the clerk of an item types (each item its own, none the rate it had).
QString aliquotaDoEscrivao(int item) {
    // Item 101 gets "1.25" and item 120 gets "20.25". Item 118 gets "18.25", so no clerk types the
    // 18 that every copied item starts with, and each change can be seen in the stored row.
    return QStringLiteral("%1.25").arg(item - 100);
}

// One clerk in a process of its own, with its own session (tests_invoices EscrivaoNotaEntrada
// <conninfo> <item>): opens the goods item of invoice 2 on the item form, types the item's new
// ICMS rate (its value follows), says "PRONTO" and saves when told "GRAVA" on its input. It
// prints "GRAVADO" when the form closed saved, then every message ("MENSAGEM ...") and error
// ("ERRO ...") the clerk would have seen.
int escrivaoNotaEntrada(int argc, char* argv[]) {
    // With fewer than three arguments it only prints a notice and returns 0, so running the
    // registered name without a connection and an item neither fails nor touches a database.
    if (argc < 3) {
        std::puts("EscrivaoNotaEntrada: a clerk of the concurrent item saves (not a test of its own)");
        return 0;
    }
    QApplication app(argc, argv);
    const int item = std::atoi(argv[2]);
    // Each clerk opens a libpq session of its own; that separate session is what makes the saves
    // concurrent on the server.
    PGconn* conexao = PQconnectdb(argv[1]);
    if (PQstatus(conexao) != CONNECTION_OK) {
        // A failed connection is reported on stdout as an "ERRO" line with exit code 1; the parent
        // sees both in its checks.
        std::printf("ERRO %s\n", PQerrorMessage(conexao));
        PQfinish(conexao);
        return 1;
    }
    // Lines are gathered here and printed only after the form, the searches and the handlers are
    // gone, so that the recorded messages are complete.
    QStringList saida;
    {
        db::Database banco;
        // The framework's database is bound to this process's connection, so the datasets built
        // below run on the clerk's own session.
        banco.bind(conexao);
        auto mensagens = std::make_shared<RecordingMessageService>();
        // Messages are recorded rather than shown. Each one comes out as a "MENSAGEM" line, and
        // any such line fails the parent's check.
        setMessageService(mensagens);
        // Exceptions that reach the framework become "ERRO" lines instead of dialogs.
        setExceptionHandler([&](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                saida << QStringLiteral("ERRO ") + QString::fromUtf8(x.what());
            }
        });
        // The search dialogs are created before the form opens and released after it has closed,
        // in the same order the test case uses.
        framework::CriaPesquisas(nullptr);
        {
            Anfitriao a(2);
            // The grid row must be on the clerk's item before the modify button is clicked,
            // because the form opens on the current row.
            if (!a.itens.locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), item))
                saida << QStringLiteral("ERRO item %1 não encontrado").arg(item);
            // Registered before the click that opens the form, so the body runs while the form is
            // open and the click returns only after the form has closed.
            quandoAbrir<TF_NotasEntradaDetalheItem>([&](TF_NotasEntradaDetalheItem* f) {
                const QVariant aliquota =
                    QVariant::fromValue(*db::Decimal::fromString(aliquotaDoEscrivao(item)));
                // DBEdit18 is the ICMS rate. Leaving it makes the ICMS value follow the new rate:
                // on 100, a rate of 3.25 gives 3.25.
                if (!sai(f, "DBEdit18", "ICMS", aliquota)) saida << QStringLiteral("ERRO alíquota");
                // The flush is needed because stdout is a pipe here and would otherwise hold
                // "PRONTO" in its buffer while the clerk blocks below; the parent waits for that
                // word.
                std::puts("PRONTO");
                std::fflush(stdout);
                std::string ordem;
                // The clerk blocks until the parent writes its order. Every clerk therefore has
                // its item changed before any of them saves.
                std::getline(std::cin, ordem);
                f->B_Grava->click();
                // A form that is no longer visible closed after saving. "GRAVADO" is prepended so
                // it is printed first, right after "PRONTO", which is why the parent looks for
                // "\nGRAVADO".
                if (!f->isVisible()) {
                    saida.prepend(QStringLiteral("GRAVADO"));
                    return;
                }
                // When the save was refused, the pending edit and the cached updates are dropped
                // before the form is closed, so nothing reaches the database when the host goes
                // away.
                a.itens.cancel();
                a.itens.cancelUpdates();
                f->QDialog::done(QDialog::Rejected);
            });
            // Opens the form; the handler above runs inside this call.
            a.modifica->click();
        }
        // Messages come after the "GRAVADO" or "ERRO" lines, in the order they were recorded.
        for (const QString& m : mensagens->texts())
            saida << QStringLiteral("MENSAGEM ") + m;
        // Torn down in reverse order of setup, and before the connection closes.
        framework::LiberaPesquisas();
        setExceptionHandler(nullptr);
        setMessageService(nullptr);
    }
    PQfinish(conexao);
    // Each newline inside an entry is replaced by a space, so one entry is always one output line
    // and a multi-line server error cannot look like a "GRAVADO" line.
    for (QString linha : saida)
        std::puts(qPrintable(linha.replace(u'\n', u' ')));
    return 0;
}

// Registers the clerk under the name that itensAoMesmoTempo passes first when it starts this same
// executable as a child process.
const brexa::test::TestRegistration registroEscrivao("EscrivaoNotaEntrada", &escrivaoNotaEntrada);

} // namespace

// The fixture's database is reached through m_db for the framework's queries and through m_tdb for
// the checks and setup the tests run directly.
class TstItensEntrada : public QObject, BoundFixture {
    Q_OBJECT

    std::shared_ptr<RecordingMessageService> m_mensagens;
    // Texts of the exceptions that reached the framework's handler; most tests require it to be
    // empty, and falhaDesfazTudo requires exactly one.
    QStringList m_erros;

    // First value of a statement run through m_tdb, as text: a count reads "0" and a two-decimal
    // column reads "100.00".
    QString valor(const QString& sql) { return m_tdb.value(sql); }

private slots:
    void initTestCase() {
        // The C runtime and the server session are given the same zone before anything opens, so
        // the fixture's dates read the same on both sides; tzset makes the C runtime read the new
        // TZ.
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        tzset();
        // Loads the fixture once for the whole case. Tests that change shared rows put them back
        // themselves, because later tests expect the fixture's item of 100 taxed at 18 %.
        bindAfter(QString::fromUtf8(kFixtureItens));
        framework::CriaPesquisas(nullptr);
        // For the whole case, exceptions go into m_erros instead of a dialog, so one failure shows
        // up as text in the failing test's message.
        setExceptionHandler([this](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                m_erros << QString::fromUtf8(x.what());
            }
        });
    }
    // Undoes initTestCase in reverse order; the message service was installed by init.
    void cleanupTestCase() {
        framework::LiberaPesquisas();
        setExceptionHandler(nullptr);
        setMessageService(nullptr);
        release();
    }
    void init() {
        // QtTest calls init before each data row, so every row starts with an empty recorder and
        // m_mensagens->texts() holds only that row's messages.
        m_mensagens = std::make_shared<RecordingMessageService>();
        setMessageService(m_mensagens);
        m_erros.clear();
    }

    // Every statement of the list and the item form parses against the stand-in.
    void prepara_data() {
        QTest::addColumn<QString>("texto");
        // One row per named statement of the list and the item form, named after it, so a
        // statement that fails to parse fails under its own name.
        for (const sql::Comando& c : sqlitem::comandos())
            QTest::newRow(c.nome) << QString::fromUtf8(c.texto);
        QTest::newRow("sqlItemEntrada") << QString::fromUtf8(sql::Q_Item_Entrada);
        // The three configuration columns the form reads are checked by selecting each one alone.
        for (const char* coluna : {"compra_grade", "utiliza_material_fornecedor", "plano_contas_unificado"})
            QTest::newRow(coluna) << QStringLiteral("SELECT %1 FROM BREXA.CONFIG_BREXA").arg(coluna);
    }
    void prepara() {
        QFETCH(QString, texto);
        db::Query q(*m_db);
        q.setSQL(texto);
        // The statement is only prepared, never run: a wrong table, column or parameter shows up
        // without any data.
        q.prepare();
    }

    // The server's functions the form reads: the stock quantity of an entry unit and the DIFAL of
    // a single base come back exact at the columns' limits.
    void funcoesDoServidor() {
        // The entry unit "CX" holds 12.5 stock units of material 7; the row is deleted at the end
        // so no other test sees it.
        m_tdb.exec("INSERT INTO brexa_mat.conversao_unidade VALUES (7, 'CX', 12.5)");
        auto q = std::make_unique<db::Query>(*m_db);
        q->setSQL(QString::fromUtf8(sqlitem::QuantidadeConvertida));
        q->paramByName("MATERIAL").setValue(7);
        // The largest quantity with four decimals that the parameter is given: 99999999999.9999 ×
        // 12.5 = 1249999999999.99875, which needs five decimals and fourteen integer digits.
        q->paramByName("QUANTIDADE").setValue(QStringLiteral("99999999999.9999"));
        q->paramByName("UNIDADE").setValue(QStringLiteral("CX"));
        q->open();
        // The result must match to the last digit, with no rounding and no float on the way.
        QCOMPARE(q->fieldByName("QTDE").asDecimal(),
                 *db::Decimal::fromString(QStringLiteral("1249999999999.99875")));
        m_tdb.exec("DELETE FROM brexa_mat.conversao_unidade");
    }

    // A new discount or merchandise value: the merchandise value, the ICMS base and value and the
    // PIS/COFINS bases follow; the values go to the column's cents, halves away from zero.
    void valoresSeguem_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("novo");
        QTest::addColumn<QString>("mercadoria");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("icms");
        QTest::addColumn<QString>("pis");
        // Discount of 10 % on 100 gives 90.00. The ICMS is 18 % of 90 = 16.20, and the PIS is 1.65
        // % of 90 = 1.485, which rounds half away from zero to 1.49.
        QTest::newRow("discount 10 %") << "DBEdit12"
                                       << "PERCENTUAL_DESCONTO_ITEM"
                                       << "10"
                                       << "90.00"
                                       << "90.00"
                                       << "16.20"
                                       << "1.49";
        // Value 250.25: the ICMS is 18 % = 45.045, which rounds to 45.05, and the PIS is 1.65 % =
        // 4.129125, which rounds to 4.13.
        QTest::newRow("value 250.25") << "DBEdit14"
                                      << "VALOR_MERCADORIA"
                                      << "250.25"
                                      << "250.25"
                                      << "250.25"
                                      << "45.05"
                                      << "4.13";
        // Typing the same 100 again must leave every value as the fixture stored it.
        QTest::newRow("value unchanged") << "DBEdit14"
                                         << "VALOR_MERCADORIA"
                                         << "100"
                                         << "100.00"
                                         << "100.00"
                                         << "18.00"
                                         << "1.65";
    }
    void valoresSeguem() {
        QFETCH(QString, edit);
        QFETCH(QString, campo);
        QFETCH(QString, novo);
        QFETCH(QString, mercadoria);
        QFETCH(QString, base);
        QFETCH(QString, icms);
        QFETCH(QString, pis);
        Anfitriao a;
        bool feito = false;
        // Every check runs inside the open form, before the pending edit is cancelled, so the
        // values read are the ones the exit handler computed.
        quandoAbrir<TF_NotasEntradaDetalheItem>([&](TF_NotasEntradaDetalheItem* f) {
            // The discount goes into DBEdit12 and the merchandise value into DBEdit14; the row
            // gives which control and field to use.
            QVERIFY(sai(f, qPrintable(edit), qPrintable(campo),
                        QVariant::fromValue(*db::Decimal::fromString(novo))));
            QCOMPARE(dec(a.itens, "VALOR_MERCADORIA"), mercadoria);
            QCOMPARE(dec(a.itens, "BASE_CALCULO_ICMS"), base);
            QCOMPARE(dec(a.itens, "VALOR_ICMS_NFE"), icms);
            // PIS and COFINS follow the same base as ICMS in every row.
            QCOMPARE(dec(a.itens, "BASE_CALCULO_PIS"), base);
            QCOMPARE(dec(a.itens, "BASE_CALCULO_COFINS"), base);
            QCOMPARE(dec(a.itens, "VALOR_PIS_NFE"), pis);
            feito = true;
            // The edit is cancelled before the form is rejected, so no row of this test changes
            // the fixture.
            a.itens.cancel();
            f->QDialog::done(QDialog::Rejected);
        });
        a.modifica->click();
        // feito proves the handler ran; without it, a form that never opened would pass with no
        // checks at all.
        QVERIFY(feito);
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join('\n')));
    }

    // A new ICMS situation: the rate, the reduction and the value release follow it, and so do
    // the values; the clerk goes on to the rate when the situation takes one.
    void situacaoIcms_data() {
        QTest::addColumn<QString>("cst");
        QTest::addColumn<QString>("aliquota");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("aliquotaHabilitada");
        QTest::addColumn<bool>("reducaoHabilitada");
        QTest::addColumn<bool>("liberacaoHabilitada");
        // 040 has tax type 2 in the fixture, so the rate and value drop to zero and the rate,
        // reduction and release controls all turn off.
        QTest::newRow("exempt") << "040"
                                << "0.0000"
                                << "0.00" << false << false << false;
        // 020 has a reduction type, so it alone enables the reduction control, DBEdit20.
        QTest::newRow("taxed with reduction") << "020"
                                              << "18.0000"
                                              << "18.00" << true << true << true;
        // 000 keeps the 18 % and the value of 18.00 on 100, with the reduction off.
        QTest::newRow("taxed") << "000"
                               << "18.0000"
                               << "18.00" << true << false << true;
    }
    void situacaoIcms() {
        QFETCH(QString, cst);
        QFETCH(QString, aliquota);
        QFETCH(QString, valor);
        QFETCH(bool, aliquotaHabilitada);
        QFETCH(bool, reducaoHabilitada);
        QFETCH(bool, liberacaoHabilitada);
        Anfitriao a;
        bool feito = false;
        quandoAbrir<TF_NotasEntradaDetalheItem>([&](TF_NotasEntradaDetalheItem* f) {
            // The clerk types the code and leaves with Tab.
            QWidget* edit = ctl(f, "DBEdit23");
            // The form is made the active window so that the Tab press moves focus as a clerk's
            // would.
            QApplication::setActiveWindow(f);
            widgets::FieldLink::bringToFront(edit);
            // The code is written into the field before the Tab, so the exit handler that Tab
            // triggers sees the new situation.
            a.itens.fieldByName("CODIGO_SITUACAO_TRIBUTARIA").setValue(cst);
            QTest::keyClick(edit, Qt::Key_Tab);
            QCOMPARE(dec(a.itens, "ICMS"), aliquota);
            // A situation that takes a rate leads to it; otherwise Tab goes on past it.
            QCOMPARE(f->focusWidget() == ctl(f, "DBEdit18"), aliquotaHabilitada);
            QVERIFY(f->focusWidget() != edit);
            QCOMPARE(dec(a.itens, "VALOR_ICMS_NFE"), valor);
            QCOMPARE(ctl(f, "DBEdit18")->isEnabled(), aliquotaHabilitada);
            QCOMPARE(ctl(f, "DBEdit20")->isEnabled(), reducaoHabilitada);
            QCOMPARE(ctl(f, "chkLiberadoICMS")->isEnabled(), liberacaoHabilitada);
            // The description must be filled from the chosen situation, whichever row runs.
            QCOMPARE(a.itens.fieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").asString().isEmpty(), false);
            feito = true;
            a.itens.cancel();
            f->QDialog::done(QDialog::Rejected);
        });
        a.modifica->click();
        QVERIFY(feito);
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join('\n')));
    }

    // A CFOP the invoice's states refuse keeps the clerk in the field with what was typed.
    void cfopRecusado_data() {
        QTest::addColumn<int>("cfop");
        QTest::addColumn<QString>("mensagem");
        // The supplier is in RS and the company in SP, so the invoice is interstate; 1102 is a
        // within-the-state CFOP ('DE' in the fixture) and must be refused.
        QTest::newRow("within the state on an interstate invoice")
            << 1102 << "Não pode utilizar esta CFOP, pois não é Fora do Estado!";
        // 6102 is an exit CFOP in the fixture, so an entry invoice must refuse it.
        QTest::newRow("an exit CFOP") << 6102 << "O CFOP informado não é de Entrada! Por favor, verifique! ";
    }
    void cfopRecusado() {
        QFETCH(int, cfop);
        QFETCH(QString, mensagem);
        Anfitriao a;
        bool feito = false;
        quandoAbrir<TF_NotasEntradaDetalheItem>([&](TF_NotasEntradaDetalheItem* f) {
            QWidget* edit = ctl(f, "DBEdit22");
            widgets::FieldLink::bringToFront(edit);
            // The exit must fail: the clerk is held in DBEdit22.
            QVERIFY(!sai(f, "DBEdit22", "CODIGO_NATUREZA_OPERACAO", cfop));
            QCOMPARE(m_mensagens->texts().last(), mensagem);
            // The typed CFOP stays in the field for the clerk to correct; it is not reverted.
            QCOMPARE(a.itens.fieldByName("CODIGO_NATUREZA_OPERACAO").asInteger(), cfop);
            QCOMPARE(f->focusWidget(), edit);
            // The clerk is kept on the page that holds the CFOP control.
            QCOMPARE(f->PageControl1->currentWidget(), f->TabSheet1);
            feito = true;
            a.itens.cancel();
            f->QDialog::done(QDialog::Rejected);
        });
        a.modifica->click();
        QVERIFY(feito);
    }

    // Each search lists what fits the item and its invoice, with the codes it lists by bound to
    // the statement's parameters, and writes the chosen code back through the field's exit.
    void pesquisas_data() {
        QTest::addColumn<QString>("botao");
        // The warehouse search uses the older dialog class and every other search the
        // TF_PesquisaGlobal5 class; each row waits for the class it expects.
        QTest::addColumn<bool>("antiga"); // the oldest dialog, else the "5" one
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<bool>("materialGravavel");
        QTest::addColumn<QString>("parametro");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QStringList>("listados");
        QTest::addColumn<QString>("escolhido");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("textoDescricao");
        const QString porFornecedor =
            QStringLiteral("UPDATE brexa.config_brexa SET utiliza_material_fornecedor = 1");
        // Warehouse 2 belongs to company 2, so the invoice's company 1 lists only 1 and 3.
        QTest::newRow("warehouses of the invoice's company")
            << "b_almoxarifado" << true << QString() << false << "empresa"
            << "1" << QStringList{"1", "3"} << "3"
            << "CODIGO_ALMOXARIFADO"
            << "3"
            << "NOME_ALMOXARIFADO"
            << "Câmara fria";
        // With supplier codes switched on, material 8 is listed through its supplier code even
        // though it is blocked.
        QTest::newRow("materials with the supplier's codes")
            << "b_fornecedor" << false << porFornecedor << true << "CODIGO_FORNECEDOR"
            << "100" << QStringList{"7", "8"} << "8"
            << "CODIGO_MATERIAL"
            << "8"
            << "NOME_MATERIAL"
            << "Carne suína";
        // The same search with CODIGO_MATERIAL read-only: material 8 is chosen, but the field
        // keeps 7 and its name.
        QTest::newRow("a material that may not change keeps its code")
            << "b_fornecedor" << false << porFornecedor << false << "CODIGO_FORNECEDOR"
            << "100" << QStringList{"7", "8"} << "8"
            << "CODIGO_MATERIAL"
            << "7"
            << "NOME_MATERIAL"
            << "Carne bovina";
        // Of the three exit notes, 5002 has a category that is not a remittance and 5003 is for
        // material 8, so only 5001 is listed. The item then stores note 901's key next to the
        // number.
        QTest::newRow("remittance notes of the supplier for the material")
            << "btnNotaRemessa" << false << QString() << false << "CODIGO_MATERIAL"
            << "7" << QStringList{"5001"} << "5001"
            << "NOTA_REMESSA"
            << "5001"
            << "SEQUENCIAL_NOTA_SAIDA"
            << "901";
        // Only 'FE' CFOPs are listed: 1102 is 'DE'. The exit CFOP 6102 is listed too, because the
        // filter is the nature type alone.
        QTest::newRow("CFOPs of an interstate invoice")
            << "b_cfop" << false << QString() << false << "TIPO_NATUREZA"
            << "FE" << QStringList{"2102", "2949", "6102"} << "2949"
            << "CODIGO_NATUREZA_OPERACAO"
            << "2949"
            << "DESCRICAO_NATUREZA_OPERACAO"
            << "Outra entrada de mercadoria";
        QTest::newRow("ICMS situations") << "b_STributaria" << false << QString() << false << QString()
                                         << QString() << QStringList{"000", "020", "040"} << "040"
                                         << "CODIGO_SITUACAO_TRIBUTARIA"
                                         << "040"
                                         << "DESCRICAO_SITUACAO_TRIBUTARIA"
                                         << "Isenta";
        QTest::newRow("IPI situations of entries")
            << "SpeedButton11" << false << QString() << false << QString() << QString()
            << QStringList{"00", "49"} << "00"
            << "SITUACAO_TRIBUTARIA_IPI"
            << "00"
            << "DESCRICAO_SITUACAO_IPI"
            << "Entrada com recuperação de crédito";
        // The fixture links bases 1 and 3 to CFOP 2102, the item's CFOP, and links only base 1 to
        // 2949.
        QTest::newRow("credit bases of the item's CFOP")
            << "b_base_credito" << false << QString() << false << "CODIGO_NATUREZA_OPERACAO"
            << "2102" << QStringList{"1", "3"} << "3"
            << "CODIGO_BASE_CREDITO"
            << "3"
            << "DESCRICAO_BASE_CREDITO"
            << "Aquisição de bens utilizados como insumo";
        // The fixture links types 101 and 102 to 2102, and links only 101 to 2949.
        QTest::newRow("credit types of the item's CFOP")
            << "b_tipo_credito" << false << QString() << false << "CODIGO_NATUREZA_OPERACAO"
            << "2102" << QStringList{"101", "102"} << "102"
            << "CODIGO_TIPO_CREDITO"
            << "102"
            << "DESCRICAO_TIPO_CREDITO"
            << "Alíquotas diferenciadas";
        QTest::newRow("PIS/COFINS situations of entries")
            << "b_sit_pis_cofins" << false << QString() << false << QString() << QString()
            << QStringList{"50", "70"} << "70"
            << "SITUACAO_TRIBUTARIA_PIS"
            << "70"
            << "DESCRICAO_SITUACAO_PIS_COFINS"
            << "Aquisição sem direito a crédito";
        // This button lists the same ICMS situations and writes into the same field as
        // b_STributaria.
        QTest::newRow("IVA categories") << "B_Rubro" << false << QString() << false << QString() << QString()
                                        << QStringList{"000", "020", "040"} << "020"
                                        << "CODIGO_SITUACAO_TRIBUTARIA"
                                        << "020"
                                        << "DESCRICAO_SITUACAO_TRIBUTARIA"
                                        << "Com redução de base";
    }
    void pesquisas() {
        QFETCH(QString, botao);
        QFETCH(bool, antiga);
        QFETCH(QString, preparo);
        QFETCH(bool, materialGravavel);
        QFETCH(QString, parametro);
        QFETCH(QString, codigo);
        QFETCH(QStringList, listados);
        QFETCH(QString, escolhido);
        QFETCH(QString, campo);
        QFETCH(QString, esperado);
        QFETCH(QString, descricao);
        QFETCH(QString, textoDescricao);
        // Rows that need supplier codes switch the configuration on first. The guard always
        // switches it back, even when a check fails or no row changed it.
        if (!preparo.isEmpty()) m_tdb.exec(preparo);
        const auto desfaz = qScopeGuard(
            [this] { m_tdb.exec("UPDATE brexa.config_brexa SET utiliza_material_fornecedor = 0"); });
        Anfitriao a;
        QStringList vistos;
        QVariant ligado;
        QString texto, gravado, descrito;
        bool escolheu = false, feito = false;
        // Runs inside whichever search dialog opens. It records the statement and the value bound
        // to the parameter the row names, lists every code, then stops on the chosen row before
        // OK, so that OK returns that row.
        const auto escolhe = [&](framework::TF_PesquisaBase* d) {
            db::Query& q = *d->Query;
            texto = q.sql().text();
            if (db::Param* p = parametro.isEmpty() ? nullptr : q.findParam(parametro)) ligado = p->value();
            // ResultField counts from 1 and field() from 0, so 1 is subtracted.
            const db::Field& resultado = q.field(d->ResultField - 1);
            for (q.first(); !q.eof(); q.next())
                vistos << resultado.asString().trimmed();
            // The second pass starts again from the first row and stops at the first match. If the
            // code is not listed, eof stays true and escolheu turns false.
            for (q.first(); !q.eof() && resultado.asString().trimmed() != escolhido;)
                q.next();
            escolheu = !q.eof();
            d->B_OK->click();
        };
        quandoAbrir<TF_NotasEntradaDetalheItem>([&](TF_NotasEntradaDetalheItem* f) {
            // Set for each row, so only the row that allows it can change the material.
            a.itens.fieldByName("CODIGO_MATERIAL").setReadOnly(!materialGravavel);
            // The dialog handler is registered before the button click that opens the dialog, and
            // only for the class this row expects.
            if (antiga)
                quandoAbrir<framework::TF_PesquisaGlobal>(
                    [&](framework::TF_PesquisaGlobal* d) { escolhe(d); });
            else
                quandoAbrir<framework::TF_PesquisaGlobal5>(
                    [&](framework::TF_PesquisaGlobal5* d) { escolhe(d); });
            // The form keeps the material, warehouse and remittance searches off while it shows;
            // their handlers are the form's all the same.
            auto* b = ctl<QToolButton>(f, qPrintable(botao));
            QVERIFY(b);
            b->setEnabled(true);
            b->click();
            // The field and its description are read after the search has written back through the
            // field's exit and before the edit is cancelled.
            gravado = a.itens.fieldByName(campo).asString().trimmed();
            descrito = a.itens.fieldByName(descricao).asString().trimmed();
            feito = true;
            a.itens.cancel();
            f->QDialog::done(QDialog::Rejected);
        });
        a.modifica->click();
        QVERIFY(feito);
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join('\n')));
        QVERIFY(escolheu);
        vistos.sort();
        QCOMPARE(vistos, listados);
        // Rows that name a parameter also prove that the code reaches the statement as a named
        // parameter: its text must contain ":" and the name rather than the value itself.
        if (!parametro.isEmpty()) {
            QCOMPARE(ligado.toString(), codigo);
            QVERIFY2(texto.contains(u':' + parametro, Qt::CaseInsensitive), qPrintable(texto));
        }
        QCOMPARE(gravado, esperado);
        QCOMPARE(descrito, textoDescricao);
    }

    // The material search shows a blocked material in red and the selected cell of the focused grid
    // in white; once it is closed the grid draws as before.
    void materialBloqueadoEmVermelho() {
        Anfitriao a;
        QColor bloqueado, livre, selecionado;
        bool comGancho = false, semGancho = false, feito = false;
        quandoAbrir<TF_NotasEntradaDetalheItem>([&](TF_NotasEntradaDetalheItem* f) {
            quandoAbrir<framework::TF_PesquisaGlobal5>([&](framework::TF_PesquisaGlobal5* d) {
                widgets::DBGrid* g = d->DBGrid1;
                // The hook must be set while the search shows; after it closes, semGancho checks
                // that it is gone.
                comGancho = bool(g->drawCell);
                g->viewport()->repaint();
                // Builds an option with black text and black highlighted text, lets the hook
                // recolour it for one record, and returns the colour a selected or plain cell
                // would use. Only the palette is read back.
                const auto cor = [&](int registro, bool selecionada) {
                    QStyleOptionViewItem o;
                    o.palette.setColor(QPalette::Text, Qt::black);
                    o.palette.setColor(QPalette::HighlightedText, Qt::black);
                    if (selecionada) o.state |= QStyle::State_Selected;
                    if (g->drawCell) g->drawCell(nullptr, o, registro, 0);
                    return o.palette.color(selecionada ? QPalette::HighlightedText : QPalette::Text);
                };
                const db::Field& codigo = d->Query->fieldByName(QStringLiteral("Código"));
                // The dialog is active and its grid has focus, because the white applies only to
                // the selected cell of the focused grid.
                QApplication::setActiveWindow(d);
                g->setFocus();
                for (int r = 0; r < d->Query->recordCount(); ++r) {
                    // Material 8 is the blocked one in the fixture; each other listed record must
                    // keep the black it was given.
                    if (d->Query->valueAt(r, codigo).toInt() == 8) {
                        bloqueado = cor(r, false);
                        selecionado = cor(r, true);
                    } else {
                        livre = cor(r, false);
                    }
                }
                d->B_Cancela->click();
            });
            // The form keeps this search off while it shows, so it is enabled by hand, as in
            // pesquisas.
            f->b_fornecedor->setEnabled(true);
            f->b_fornecedor->click();
            // Read after the dialog has closed, through the framework's shared instance, which is
            // the dialog the handler above received.
            semGancho = !framework::F_PesquisaGlobal5->DBGrid1->drawCell;
            feito = true;
            f->QDialog::done(QDialog::Rejected);
        });
        a.modifica->click();
        QVERIFY(feito);
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join('\n')));
        QVERIFY(comGancho);
        QCOMPARE(bloqueado, QColor(Qt::red));
        QCOMPARE(livre, QColor(Qt::black));
        QCOMPARE(selecionado, QColor(Qt::white));
        QVERIFY(semGancho);
    }

    // Leaving the form of a lot-controlled item: with the update right the clerk is held while the
    // lots do not add up to the stock quantity and the empty lots are deleted once they do; a
    // clerk who may only look leaves at once and no lot is touched.
    void lotesAoFechar_data() {
        QTest::addColumn<int>("noUpdate");
        QTest::addColumn<QString>("lote");
        QTest::addColumn<bool>("fecha");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("lotes");
        const QString divergente = QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!");
        // The item's quantity is 10. A first lot of 10.0000 with a second of 0 adds up, and with
        // the update right the empty lot is deleted, leaving one row.
        QTest::newRow("may update, lots add up") << 0 << "10.0000" << true << QString() << "1";
        // 9.9999 is short by 0.0001: the clerk is held with the message, the item stays in edit
        // and both lots remain.
        QTest::newRow("may update, lots short") << 0 << "9.9999" << false << divergente << "2";
        // A clerk with only the right to look leaves in both cases; no message is shown and both
        // lots stay, the empty one included.
        QTest::newRow("view only, lots add up") << 1 << "10.0000" << true << QString() << "2";
        QTest::newRow("view only, lots short") << 1 << "9.9999" << true << QString() << "2";
    }
    void lotesAoFechar() {
        QFETCH(int, noUpdate);
        QFETCH(QString, lote);
        QFETCH(bool, fecha);
        QFETCH(QString, mensagem);
        QFETCH(QString, lotes);
        // The material becomes lot-controlled, item 1 gets its two lots and the right row is
        // inserted with noUpdate as its third value, all before the host opens so the form reads
        // them.
        m_tdb.exec(QStringLiteral(
                       "UPDATE brexa_mat.material SET utiliza_lote_validade = 'S' WHERE codigo_material = 7; "
                       "INSERT INTO brexa_mat.lote_validade (id_lote_validade, sequencial_item_entrada, "
                       "quantidade) VALUES (1, 1, %1), (2, 1, 0); "
                       "INSERT INTO brexa.direito_usuario VALUES ('OPERADOR', 0, %2, 0)")
                       .arg(lote)
                       .arg(noUpdate));
        // Undone even when a check fails, because later tests open the same item and expect no
        // lots and no right row.
        const auto desfaz = qScopeGuard([this] {
            m_tdb.exec("DELETE FROM brexa_mat.lote_validade; DELETE FROM brexa.direito_usuario; "
                       "UPDATE brexa_mat.material SET utiliza_lote_validade = 'N'");
        });
        Anfitriao a;
        // Starts as true, so a handler that never runs leaves the form "open" and the rows that
        // expect it closed fail.
        bool aberto = true;
        db::DataSet::State estado = db::DataSet::State::Browse;
        quandoAbrir<TF_NotasEntradaDetalheItem>([&](TF_NotasEntradaDetalheItem* f) {
            f->B_Sair->click();
            aberto = f->isVisible();
            estado = a.itens.state();
            // Only a form that stayed open is cleaned up here; a closed one has already finished
            // with the item.
            if (aberto) {
                a.itens.cancel();
                f->QDialog::done(QDialog::Rejected);
            }
        });
        a.modifica->click();
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join('\n')));
        QCOMPARE(!aberto, fecha);
        QCOMPARE(m_mensagens->texts().join('\n'), mensagem);
        if (!fecha) QCOMPARE(estado, db::DataSet::State::Edit);
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.lote_validade"), lotes);
        // With one row left only the counted lot remains. With two the empty one follows it, for
        // example "9.9999 0.0000".
        QCOMPARE(valor("SELECT string_agg(CAST(quantidade AS text), ' ' ORDER BY id_lote_validade) FROM "
                       "brexa_mat.lote_validade"),
                 lotes == u"1" ? lote : lote + QStringLiteral(" 0.0000"));
    }

    // Opening and leaving without a change neither asks nor regenerates anything.
    void semAlteracaoNadaGrava() {
        Anfitriao a;
        QStringList mudados;
        quandoAbrir<TF_NotasEntradaDetalheItem>([&](TF_NotasEntradaDetalheItem* f) {
            // The changed field names only explain a failure: if leaving asks anything, they show
            // which field differed from its old value.
            for (db::Field* c : a.itens.fieldList())
                if (c->value() != c->oldValue()) mudados << c->fieldName();
            f->B_Sair->click();
        });
        a.modifica->click();
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join('\n')));
        QVERIFY2(m_mensagens->texts().isEmpty(), qPrintable(mudados.join('\n')));
        // The fixture stores no tax lines and only a save generates them, so a count of 0 shows
        // that nothing was regenerated.
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.tributacao_entrada"), QStringLiteral("0"));
    }

    // Saving: the item row, the server's tax lines and the header totals, all in the database.
    void gravaNaMesmaTransacao() {
        Anfitriao a;
        bool feito = false;
        quandoAbrir<TF_NotasEntradaDetalheItem>([&](TF_NotasEntradaDetalheItem* f) {
            // A 10 % discount, so the stored item must read 90.00 with an ICMS of 16.20.
            QVERIFY(sai(f, "DBEdit12", "PERCENTUAL_DESCONTO_ITEM", 10));
            f->B_Grava->click();
            // The form closes only after a successful save.
            feito = !f->isVisible();
        });
        a.modifica->click();
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join('\n')));
        QVERIFY(feito);
        QCOMPARE(valor("SELECT valor_mercadoria || ' ' || base_calculo_icms || ' ' || valor_icms_nfe "
                       "FROM brexa_mat.item_entrada WHERE sequencial_item_entrada = 1"),
                 QStringLiteral("90.00 90.00 16.20"));
        // The server's ICMS line for the invoice follows the new item: base 90.00, tax 16.20.
        QCOMPARE(valor("SELECT base_calculo || ' ' || imposto_calculado FROM brexa_mat.tributacao_entrada "
                       "WHERE sequencial_nota_entrada = 1 AND codigo_tipo_imposto = 1 AND origem = 'A'"),
                 QStringLiteral("90.00 16.20"));
        // The header totals follow the one item: 100 less 10 % gives 90.00.
        QCOMPARE(valor("SELECT total_produtos || ' ' || valor_total FROM brexa_mat.nota_entrada "
                       "WHERE sequencial_nota_entrada = 1"),
                 QStringLiteral("90.00 90.00"));
        // Nothing stays pending in either dataset after the save.
        QCOMPARE(a.itens.updatesPending(), false);
        QCOMPARE(a.cabecalho.updatesPending(), false);
        // Puts item 1, the header totals and the tax lines back as the fixture had them, for the
        // tests that follow.
        m_tdb.exec("UPDATE brexa_mat.item_entrada SET valor_mercadoria = 100, base_calculo_icms = 100, "
                   "valor_icms_nfe = 18, percentual_desconto_item = 0, base_calculo_pis = 100, "
                   "base_calculo_cofins = 100, "
                   "valor_pis_nfe = 1.65, valor_cofins_nfe = 7.60 WHERE sequencial_item_entrada = 1; "
                   "UPDATE brexa_mat.nota_entrada SET total_produtos = 100, valor_total = 100; "
                   "DELETE FROM brexa_mat.tributacao_entrada");
    }

    // A failure of the tax lines' generation undoes the item and the header, the form stays open
    // with what was typed and the header row shows what it showed.
    void falhaDesfazTudo() {
        // A trigger makes any insert of tax lines fail, so the save fails after the item and
        // header statements have already run in its transaction.
        m_tdb.exec(
            "CREATE FUNCTION brexa_mat.recusa_tributacao() RETURNS trigger LANGUAGE plpgsql AS "
            "$$ BEGIN RAISE EXCEPTION 'tributação recusada'; END $$; "
            "CREATE TRIGGER recusa BEFORE INSERT ON brexa_mat.tributacao_entrada "
            "FOR EACH ROW EXECUTE FUNCTION brexa_mat.recusa_tributacao(); "
            // An ICMS-ST total the save would correct from the stored items.
            "UPDATE brexa_mat.nota_entrada SET substituicao_icms = 5 WHERE sequencial_nota_entrada = 1");
        Anfitriao a;
        bool aberto = false;
        QString estado;
        // The form sets the discount and saves; the save must fail while the form keeps what was
        // typed.
        quandoAbrir<TF_NotasEntradaDetalheItem>([&](TF_NotasEntradaDetalheItem* f) {
            QVERIFY(sai(f, "DBEdit12", "PERCENTUAL_DESCONTO_ITEM", 10));
            f->B_Grava->click();
            aberto = f->isVisible();
            estado = dec(a.itens, "VALOR_MERCADORIA");
            // The item is still in edit with the 90.00 that was typed; the pending edit is then
            // dropped so nothing reaches the database when the host goes.
            QCOMPARE(a.itens.state(), db::DataSet::State::Edit);
            a.itens.cancel();
            a.itens.cancelUpdates();
            f->QDialog::done(QDialog::Rejected);
        });
        a.modifica->click();
        // The trigger and the ICMS-ST total are removed right after the form closes, before the
        // checks, so a failing check does not leave them for later tests.
        m_tdb.exec(
            "DROP TRIGGER recusa ON brexa_mat.tributacao_entrada; DROP FUNCTION "
            "brexa_mat.recusa_tributacao(); "
            "UPDATE brexa_mat.nota_entrada SET substituicao_icms = 0 WHERE sequencial_nota_entrada = 1");
        // The header shows what it showed before the save.
        QCOMPARE(a.cabecalho.state(), db::DataSet::State::Browse);
        // The 5 written before opening is still shown: the header row was not left with the total
        // the failed save computed.
        QCOMPARE(dec(a.cabecalho, "SUBSTITUICAO_ICMS"), QStringLiteral("5.00"));
        QCOMPARE(a.cabecalho.updatesPending(), false);
        QVERIFY(aberto);
        QCOMPARE(estado, QStringLiteral("90.00"));
        // Exactly one exception reached the handler, and it carries the server's text.
        QCOMPARE(m_erros.size(), 1);
        QVERIFY2(m_erros.first().contains(QStringLiteral("tributação recusada")),
                 qPrintable(m_erros.first()));
        // The stored item, the header total and the tax lines are all as before, so the failed
        // save left nothing behind.
        QCOMPARE(
            valor("SELECT valor_mercadoria FROM brexa_mat.item_entrada WHERE sequencial_item_entrada = 1"),
            QStringLiteral("100.00"));
        QCOMPARE(valor("SELECT total_produtos FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 1"),
                 QStringLiteral("100.00"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.tributacao_entrada"), QStringLiteral("0"));
    }

    // The server gives up an item's save only because of other sessions: the clerk is told in
    // Portuguese that nothing was saved and to save again, the form stays with what was typed and
    // nothing is stored; saving again stores it.
    void recusaRepetivel_data() {
        QTest::addColumn<QString>("condicao");
        QTest::addColumn<QString>("textoServidor");
        // Each row makes the trigger raise the named SQLSTATE condition with text like the
        // server's own, as if another session had caused it.
        QTest::newRow("deadlock") << "deadlock_detected"
                                  << "deadlock detected";
        QTest::newRow("serialization") << "serialization_failure"
                                       << "could not serialize access due to concurrent update";
        QTest::newRow("lock not available") << "lock_not_available"
                                            << "could not obtain lock on row";
    }
    void recusaRepetivel() {
        QFETCH(QString, condicao);
        QFETCH(QString, textoServidor);
        m_tdb.exec(
            QStringLiteral("CREATE FUNCTION brexa_mat.outra_sessao() RETURNS trigger LANGUAGE plpgsql AS "
                           "$$ BEGIN RAISE EXCEPTION '%1' USING ERRCODE = '%2'; END $$; "
                           "CREATE TRIGGER outra_sessao BEFORE INSERT ON brexa_mat.tributacao_entrada "
                           "FOR EACH ROW EXECUTE FUNCTION brexa_mat.outra_sessao()")
                .arg(textoServidor, condicao));
        // Drops the trigger and function if they are still there and restores the item, the header
        // totals and the tax lines, even when a check fails.
        const auto desfaz = qScopeGuard([this] {
            m_tdb.exec("DROP TRIGGER IF EXISTS outra_sessao ON brexa_mat.tributacao_entrada; "
                       "DROP FUNCTION IF EXISTS brexa_mat.outra_sessao(); "
                       "UPDATE brexa_mat.item_entrada SET valor_mercadoria = 100, base_calculo_icms = 100, "
                       "valor_icms_nfe = 18, percentual_desconto_item = 0, base_calculo_pis = 100, "
                       "base_calculo_cofins = 100, valor_pis_nfe = 1.65, valor_cofins_nfe = 7.60 "
                       "WHERE sequencial_item_entrada = 1; "
                       "UPDATE brexa_mat.nota_entrada SET total_produtos = 100, valor_total = 100; "
                       "DELETE FROM brexa_mat.tributacao_entrada");
        });
        Anfitriao a;
        bool aberto = false, gravouDepois = false;
        QString digitado, guardado;
        quandoAbrir<TF_NotasEntradaDetalheItem>([&](TF_NotasEntradaDetalheItem* f) {
            QVERIFY(sai(f, "DBEdit12", "PERCENTUAL_DESCONTO_ITEM", 10));
            // The first save fails on the trigger; the form stays open.
            f->B_Grava->click();
            aberto = f->isVisible();
            digitado = dec(a.itens, "VALOR_MERCADORIA");
            // Read through m_tdb's own session while the form is still open: the stored value is
            // still 100.00.
            guardado = valor(
                "SELECT valor_mercadoria FROM brexa_mat.item_entrada WHERE sequencial_item_entrada = 1");
            // With the trigger dropped, the second click on the same form has to save what is
            // still typed.
            m_tdb.exec("DROP TRIGGER outra_sessao ON brexa_mat.tributacao_entrada");
            f->B_Grava->click();
            gravouDepois = !f->isVisible();
        });
        a.modifica->click();
        // This refusal must not reach the exception handler; the clerk sees only the recorded
        // warning.
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join('\n')));
        QVERIFY(aberto);
        QCOMPARE(digitado, QStringLiteral("90.00"));
        QCOMPARE(guardado, QStringLiteral("100.00"));
        // Exactly one message for the two saves, the failed one and the successful one.
        QCOMPARE(m_mensagens->texts(),
                 QStringList{
                     QStringLiteral("A gravação não foi feita: outro usuário gravava os mesmos dados neste "
                                    "momento. Nada do que foi digitado se perdeu; grave novamente.")});
        // Shown as a warning, not as an error.
        QCOMPARE(m_mensagens->records().first().type, MsgDlgType::Warning);
        QVERIFY(gravouDepois);
        QCOMPARE(
            valor("SELECT valor_mercadoria FROM brexa_mat.item_entrada WHERE sequencial_item_entrada = 1"),
            QStringLiteral("90.00"));
    }

    // With no ICMS situation the relief value cannot be released: ticking its box leaves the
    // box unticked and the value read-only on button face in grey, as every value not released;
    // with a situation the value is released, light yellow in black.
    void desoneracaoSemSituacao_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<bool>("liberado");
        // NULL leaves the item with no ICMS situation; the other row uses '000', taxed in full.
        QTest::newRow("no ICMS situation") << "NULL" << false;
        QTest::newRow("taxed in full") << "'000'" << true;
    }
    void desoneracaoSemSituacao() {
        QFETCH(QString, situacao);
        QFETCH(bool, liberado);
        // The item is changed in the database before the host opens, so the form reads the
        // situation from the stored row.
        m_tdb.exec(QStringLiteral("UPDATE brexa_mat.item_entrada SET codigo_situacao_tributaria = %1 "
                                  "WHERE sequencial_item_entrada = 1")
                       .arg(situacao));
        const auto volta = qScopeGuard([this] {
            m_tdb.exec("UPDATE brexa_mat.item_entrada SET codigo_situacao_tributaria = '000' "
                       "WHERE sequencial_item_entrada = 1");
        });
        Anfitriao a;
        // Both start opposite to what the row expects, so a handler that never runs fails both
        // comparisons.
        bool marcada = !liberado, somenteLeitura = liberado;
        QColor fundo, fonte;
        quandoAbrir<TF_NotasEntradaDetalheItem>([&](TF_NotasEntradaDetalheItem* f) {
            auto* caixa = ctl<QCheckBox>(f, "chkLiberadaValorDesoneracao");
            auto* valor = ctl<QLineEdit>(f, "DBEdit26");
            QVERIFY(caixa && valor);
            // A click as the clerk's: the form's handler decides whether the box stays ticked.
            caixa->click();
            marcada = caixa->isChecked();
            somenteLeitura = valor->isReadOnly();
            fundo = valor->palette().color(QPalette::Base);
            fonte = valor->palette().color(QPalette::Text);
            // The edit and cached updates are dropped, so the stored row changes only through the
            // guard.
            a.itens.cancel();
            a.itens.cancelUpdates();
            f->QDialog::done(QDialog::Rejected);
        });
        a.modifica->click();
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join('\n')));
        QCOMPARE(marcada, liberado);
        QCOMPARE(somenteLeitura, !liberado);
        // These colours are the ones the comment above names: light yellow for a released value
        // and button face for one that is not.
        QCOMPARE(fundo, liberado ? QColor(0xFF, 0xFF, 0xAE) : QColor(0xEC, 0xE9, 0xD8));
        QCOMPARE(fonte, liberado ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80));
    }

    // Clerks in processes of their own, each on its own session, change the ICMS rate of a
    // different item of one invoice and save at the same moment, while another clerk has just
    // changed the invoice's remarks: every save is stored (they queue behind the invoice's lock,
    // none meets a deadlock), the tax lines are what a fresh generation from the stored items
    // gives, the header totals are the items', and the other clerk's remarks stay.
    void itensAoMesmoTempo_data() {
        // Each row starts this many clerks; the invoice always has 20 items, so with fewer clerks
        // some items stay at 18 %.
        QTest::addColumn<int>("escrivaes");
        QTest::newRow("2 clerks") << 2;
        QTest::newRow("5 clerks") << 5;
        QTest::newRow("20 clerks") << 20;
    }
    void itensAoMesmoTempo() {
        QFETCH(int, escrivaes);
        // Rebuilds invoice 2 from scratch, deleting first, so leftovers of an earlier row do not
        // count.
        m_tdb.exec(QString::fromUtf8(kNotaDosEscrivaes));
        // Removes invoice 2 and its rows even when a check fails, so only invoice 1 stays for
        // other tests.
        const auto limpa = qScopeGuard([this] {
            m_tdb.exec("DELETE FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 2; "
                       "DELETE FROM brexa_mat.item_entrada WHERE sequencial_nota_entrada = 2; "
                       "DELETE FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 2");
        });
        std::vector<std::unique_ptr<QProcess>> processos;
        QList<QByteArray> saidas(escrivaes);
        // Clerk i gets item 101 + i, so two clerks never share an item. Each is this executable
        // started with the registered name, the connection string and the item.
        for (int i = 0; i < escrivaes; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setProgram(QCoreApplication::applicationFilePath());
            p->setArguments(
                {QStringLiteral("EscrivaoNotaEntrada"), m_tdb.conninfo(), QString::number(101 + i)});
            p->start();
            processos.push_back(std::move(p));
        }
        // Every clerk has the invoice open with its item changed.
        for (int i = 0; i < escrivaes; ++i)
            while (!saidas[i].contains("PRONTO")) {
                QVERIFY2(processos[i]->waitForReadyRead(120000),
                         qPrintable(QString::fromUtf8(saidas[i] + processos[i]->readAllStandardError())));
                saidas[i] += processos[i]->readAllStandardOutput();
            }
        // Another clerk's header change, committed a moment before the saves.
        m_tdb.exec("UPDATE brexa_mat.nota_entrada SET observacoes = 'Conferida por Bia' "
                   "WHERE sequencial_nota_entrada = 2");
        // Told all at once: each order leaves for its clerk now, not when another clerk is done.
        for (auto& p : processos)
            p->write("GRAVA\n");
        // Nothing is flushed to a child until the wait, because no event loop runs; all orders are
        // queued first and then pushed out.
        for (auto& p : processos)
            QVERIFY(p->waitForBytesWritten(10000));
        for (int i = 0; i < escrivaes; ++i) {
            // Up to 180 s per clerk; the wait is sequential, but all clerks are already saving.
            QVERIFY(processos[i]->waitForFinished(180000));
            saidas[i] += processos[i]->readAllStandardOutput();
            const QString tudo = QString::fromUtf8(saidas[i] + processos[i]->readAllStandardError());
            // The whole output and the standard error are checked, so a deadlock reported anywhere
            // fails the row.
            QVERIFY2(!tudo.contains(QStringLiteral("deadlock"), Qt::CaseInsensitive), qPrintable(tudo));
            // "GRAVADO" follows the "PRONTO" line directly, which is why it is looked for after a
            // newline.
            QVERIFY2(tudo.contains(QStringLiteral("\nGRAVADO")), qPrintable(tudo));
            // Any error or message line means that clerk's save did not go through cleanly.
            QVERIFY2(!tudo.contains(QStringLiteral("ERRO")) && !tudo.contains(QStringLiteral("MENSAGEM")),
                     qPrintable(tudo));
            QCOMPARE(processos[i]->exitCode(), 0);
        }
        // Each clerk's item as typed, the others as they were.
        QStringList esperado;
        // Expected per item: clerk item 3 reads "3.2500 3.25", a four-decimal rate and the value
        // on 100; an untouched item reads "18.0000 18.00".
        for (int i = 1; i <= 20; ++i) {
            const QString aliquota = i <= escrivaes ? aliquotaDoEscrivao(100 + i) : QStringLiteral("18.00");
            esperado << aliquota + QStringLiteral("00 ") + aliquota;
        }
        QCOMPARE(
            valor("SELECT string_agg(icms || ' ' || valor_icms_nfe, ';' ORDER BY sequencial_item_entrada) "
                  "FROM brexa_mat.item_entrada WHERE sequencial_nota_entrada = 2"),
            esperado.join(';'));
        // The server's tax lines are those the stored items give.
        const QString linhas = QStringLiteral(
            "SELECT string_agg(concat_ws(' ', codigo_tipo_imposto, codigo_tipo_tributacao, "
            "codigo_natureza_operacao, aliquota, base_calculo, imposto_creditado, "
            "imposto_calculado), ';' ORDER BY codigo_tipo_imposto, aliquota, codigo_tipo_tributacao) "
            "FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 2 AND origem = 'A'");
        // A separate session opens a transaction, reads the stored lines, regenerates them from
        // the stored items and reads them again. The rollback discards the regeneration, so the
        // check leaves no trace.
        PGconn* outra = m_tdb.connect();
        test::execOn(outra, QStringLiteral("BEGIN"));
        const QString gravadas = test::queryValue(outra, linhas);
        test::execOn(outra, QStringLiteral("CALL pkg_tributacao_entrada.gera_tributacao_item(2)"));
        const QString geradas = test::queryValue(outra, linhas);
        test::execOn(outra, QStringLiteral("ROLLBACK"));
        PQfinish(outra);
        // Equal strings mean that the lines the concurrent saves left are the lines the stored
        // items give.
        QCOMPARE(gravadas, geradas);
        // Fewer than 20 clerks leave at least one item at 18 %, so one ICMS line at 18 remains.
        // With 20 clerks every item has a new rate and none does.
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 2 "
                       "AND origem = 'A' AND codigo_tipo_imposto = 1 AND aliquota = 18"),
                 QString::number(escrivaes < 20 ? 1 : 0));
        // The header: the items' totals and the other clerk's remarks.
        QCOMPARE(
            valor("SELECT n.total_produtos || ' ' || n.substituicao_icms || ' ' || n.valor_total || ' ' || "
                  "n.observacoes FROM brexa_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 2"),
            QStringLiteral("2000.00 0.00 2000.00 Conferida por Bia"));
    }
};

QTEST_MAIN(TstItensEntrada)
#include "tst_itens_entrada.moc"
