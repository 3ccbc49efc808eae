// Written from the outside: the document manager's romaneio, purchase-order, trip, CT-e and MDF-e
// sheets as a clerk finds them (which documents each lists, which rows come ticked), a romaneio
// followed to its trips' CT-e and its MDF-e, the change of sheet and the buttons it leaves, the
// selection by sheet, and the NF-e text of a company on the older layout or selling by card.
// Everything runs offscreen on a copy of the stand-in database, the manager faked over loopback.
#include "DataModule_Library.h"
#include "FakeManagerEdoc.h"
#include "TF_eDoc.h"
#include "TX2NFe.h"
#include "db/query.h"
#include "dialogs/Messages.h"
#include "dialogs/RecordingMessages.h"
#include "quandoabrir.h"
#include "testdatabase.h"
#include "widgets/dbgrid.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <ctime>
#include <memory>

using namespace brexa;
using namespace brexa::edocs;

namespace abasext {

using MarcasPorNota = QMap<qint64, int>;

// Company 7 issues its own NF-e through the manager; its digits-only CNPJ travels in the cookie.
const char* const kEmpresa =
    "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade)"
    "  VALUES (7, 'Frigorifico Sete', '11222333000181', 'SP', 'Birigui');"
    "INSERT INTO brexa_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario,"
    "  edoc_senha, edoc_delimitador, edoc_motivos_contingencia, identificacao_ambiente_nfe, versao_xml)"
    "  VALUES (7, '127.0.0.1', 1, 'G7', 'usuario7', 'senha7', '|', 'SEFAZ fora do ar;Falha de internet', 2, '4.00');"
    "INSERT INTO brexa_ven.parametros (codigo_empresa, utiliza_nfe, permite_contigencia_fsda) VALUES (7, 1, 1)"
    "  ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_nfe = 1, permite_contigencia_fsda = 1;"
    "INSERT INTO brexa_fin.parametros (codigo_empresa) VALUES (7) ON CONFLICT DO NOTHING;"
    "INSERT INTO brexa.config_brexa (codigo_pais_empresa) SELECT 1058"
    "  WHERE NOT EXISTS (SELECT 1 FROM brexa.config_brexa);";

// Romaneio 710: three orders (the second a re-delivery) billed in typing, authorised and
// processing; trip 781 carries the first two under CT-e 7801 (typing) and 7802 (authorised); the
// romaneio has MDF-e 7901. Romaneio 720: one note in typing, no CT-e, no MDF-e. Romaneio 730 is
// never listed.
const char* const kRomaneios =
    "INSERT INTO brexa_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_romaneio, reentrega)"
    "  VALUES (7101, 7101, 7, 710, 0), (7102, 7102, 7, 710, 1), (7103, 7103, 7, 710, 0),"
    "         (7201, 7201, 7, 720, 0), (7301, 7301, 7, 730, 0);"
    "INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, sequencial_pedido, peso_bruto)"
    "  VALUES (7111, 7, 7101, '1', 7101, 1250.500), (7112, 7, 7102, '1', 7102, 980.250),"
    "         (7113, 7, 7103, '1', 7103, 10.000), (7211, 7, 7201, '1', 7201, 5.500), (7311, 7, 7301, '1', 7301, 1.000);"
    "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao,"
    "  emitente, forma_emissao, tipo_documento, sequencial_nota_saida, nome_dest, data_emissao, valor_total, data_criacao)"
    "  VALUES (7121, 7, 7101, '1', 'NFE', 'D', 0, 1, 1, 7111, 'Acougue Boa Carne', '2024-03-05 10:00', 15230.45, '2024-03-05 10:00'),"
    "         (7122, 7, 7102, '1', 'NFE', 'A', 0, 1, 1, 7112, 'Mercado Central', '2024-03-05 10:00', 8120.00, '2024-03-05 10:01'),"
    "         (7123, 7, 7103, '1', 'NFE', 'P', 0, 1, 1, 7113, 'Casa de Carnes', '2024-03-05 10:00', 99.90, '2024-03-05 10:02'),"
    "         (7221, 7, 7201, '1', 'NFE', 'D', 0, 1, 1, 7211, 'Emporio Vinte', '2024-03-05 10:00', 10.00, '2024-03-05 10:03'),"
    "         (7321, 7, 7301, '1', 'NFE', 'D', 0, 1, 1, 7311, 'Fora da Lista', '2024-03-05 10:00', 1.00, '2024-03-05 10:04');"
    "INSERT INTO brexa_fis.categoria_cte (sequencial_categoria_cte, descricao, documento_emitido_fora_sistema)"
    "  VALUES (71, 'Proprio', 0);"
    "INSERT INTO brexa_fis.cte (id_cte, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao,"
    "  cnpj, nome_dest, data_emissao, valor_total, fechado, id_cte_viagem, sequencial_categoria_cte)"
    "  VALUES (7801, 7, 7801, '1', 'CTE', 'D', 1, '99888777000166', 'Acougue Boa Carne', '2024-03-05', 450.00, 1, 781, 71),"
    "         (7802, 7, 7802, '1', 'CTE', 'A', 1, '99888777000166', 'Mercado Central', '2024-03-05', 320.00, 1, 781, 71);"
    "INSERT INTO brexa_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, id_cte)"
    "  VALUES (781, 7101, 7801), (781, 7102, 7802);"
    "INSERT INTO brexa_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, situacao, forma_emissao, emitente_cnpj,"
    "  sequencial_romaneio, uf_inicio, uf_fim, data_emissao)"
    "  VALUES (7901, 7, 7901, '1', 'D', 1, '55444333000122', 710, 'SP', 'MG', '2024-03-05');";

// Cattle purchase order 750: settlement 7501 closed (its incoming note in typing and its outgoing
// return note in typing are listed), settlement 7502 open (its note in typing is not listed, its
// authorised one is). Order 751 has nothing.
const char* const kOrdemCompra =
    "INSERT INTO brexa_pec.ordem_compra_gado (id_ordem_compra_gado, situacao) VALUES (750, 'F'), (751, 'A');"
    "INSERT INTO brexa_pec.acerto (sequencial_acerto, id_ordem_compra_gado, codigo_empresa, situacao, data_fechamento)"
    "  VALUES (7501, 750, 7, 'F', '2024-03-01 08:00'), (7502, 750, 7, 'A', NULL);"
    "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao,"
    "  emitente, forma_emissao, tipo_documento, origem, nome_dest, data_emissao, valor_total, data_criacao)"
    "  VALUES (7531, 7, 7531, '1', 'NFE', 'D', 0, 1, 0, 'FE', 'Pecuarista Um', '2024-03-01 08:00', 5000.00, '2024-03-01 08:00'),"
    "         (7532, 7, 7532, '1', 'NFE', 'D', 0, 1, 0, 'FE', 'Pecuarista Dois', '2024-03-01 08:00', 6000.00, '2024-03-01 08:01'),"
    "         (7533, 7, 7533, '1', 'NFE', 'A', 0, 1, 0, 'FE', 'Pecuarista Tres', '2024-03-01 08:00', 7000.00, '2024-03-01 08:02');"
    "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao,"
    "  emitente, forma_emissao, tipo_documento, sequencial_nota_saida, nome_dest, data_emissao, valor_total, data_criacao)"
    "  VALUES (7534, 7, 7534, '1', 'NFE', 'D', 0, 1, 1, 7514, 'Pecuarista Um', '2024-03-01 08:00', 300.00, '2024-03-01 08:03');"
    "INSERT INTO brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,"
    "  data_emissao, data_entrada, situacao, origem, id_nota_fiscal)"
    "  VALUES (7511, 7, 7531, '1', 'NFE', '2024-03-01', '2024-03-01', 'F', 'F', 7531),"
    "         (7512, 7, 7532, '1', 'NFE', '2024-03-01', '2024-03-01', 'F', 'F', 7532),"
    "         (7513, 7, 7533, '1', 'NFE', '2024-03-01', '2024-03-01', 'F', 'F', 7533);"
    "INSERT INTO brexa_pec.acerto_nota_fiscal (sequencial_acerto, sequencial_nota_entrada)"
    "  VALUES (7501, 7511), (7502, 7512), (7502, 7513);"
    "INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie) VALUES (7514, 7, 7534, '1');"
    "INSERT INTO brexa_pec.acerto_nota_devolucao (sequencial_acerto, sequencial_nota_saida) VALUES (7501, 7514);";

// One outgoing NF-e in typing of order 7602 with two payment rows; the order's charge species
// and card history are set by each case.
const char* const kNotaTX2 =
    "INSERT INTO brexa_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_romaneio)"
    "  VALUES (7602, 7602, 7, 760);"
    "INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, sequencial_pedido)"
    "  VALUES (7612, 7, 7601, '1', 7602);"
    "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao,"
    "  emitente, forma_emissao, tipo_documento, chave_acesso, data_emissao, valor_total, uf, sequencial_nota_saida)"
    "  VALUES (7601, 7, 7601, '1', 'NFE', 'D', 0, 1, 1, '35240311222333000181550010000076011000076015',"
    "          '2024-03-05 10:20:30', 100.00, 35, 7612);"
    "INSERT INTO brexa_nfe.nota_fiscal_pagamento (id_nota_fiscal, ordem, ind_pag, meio_pagamento, valor)"
    "  VALUES (7601, 1, '0', '01', 60.00), (7601, 2, '0', '15', 40.00);";

const char* const kCartao =
    "INSERT INTO brexa_fin.credenciadora_cartao (id_credenciadora, descricao, cnpj) VALUES (78, 'Rede', '01027058000191');"
    "INSERT INTO brexa_fin.especie_cobranca (id_especie_cobranca, tipo, forma_pgto_sefaz, id_credenciadora)"
    "  VALUES (77, 'CT', '03', 78);"
    "UPDATE brexa_ven.pedido SET id_especie_cobranca = 77 WHERE sequencial_pedido = 7602;"
    "INSERT INTO brexa_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data,"
    "  valor, status, bandeira, codigo_autorizacao)"
    "  VALUES (1, 7602, 'F', '2024-03-01 09:00', 90.00, 7, 'Visa', 'AUT111'),"
    "         (2, 7602, 'F', '2024-03-04 15:30', 100.00, 2, 'Master', 'AUT222');";

const QString kNadaAGerenciar = QString::fromUtf8("Nenhum documento eletrônico (Próprio) a ser gerenciado");

// sel of every row, by the row's id, read without moving the cursor.
QMap<qint64, int> marcas(const db::DataSet& ds, const QString& campoId) {
    QMap<qint64, int> m;
    const auto& id = ds.fieldByName(campoId);
    const auto& sel = ds.fieldByName(QStringLiteral("sel"));
    for (int i = 0; i < ds.recordCount(); ++i) m.insert(ds.valueAt(i, id).toLongLong(), ds.valueAt(i, sel).toInt());
    return m;
}

// The ids come back in ascending order from the map's keys, not in the dataset's order.
// Comparisons against these lists therefore check which documents are listed, never how they are
// sorted.
QList<qint64> ids(const db::DataSet& ds, const QString& campoId) { return marcas(ds, campoId).keys(); }

// Collects the numbers stored under one key of brexa.clausula_in, joined in ascending order by
// string_agg and split back into integers. When the key has no rows the text is empty, and
// SkipEmptyParts then yields an empty list rather than a list holding 0.
QList<qint64> chaveIN(PGconn* conn, int chave) {
    const QString texto = test::queryValue(
        conn, QStringLiteral("SELECT string_agg(CAST(numero AS text), ',' ORDER BY numero) FROM brexa.clausula_in "
                             "WHERE chave = %1")
                  .arg(chave));
    QList<qint64> r;
    for (const auto& s : texto.split(u',', Qt::SkipEmptyParts)) r << s.toLongLong();
    return r;
}

// Asks the tab bar about the sheet's index rather than asking the page widget. A sheet hidden from
// the tab bar is what the clerk cannot reach.
bool abaVisivel(const TF_eDoc& f, QWidget* aba) { return f.PageControl1->isTabVisible(f.PageControl1->indexOf(aba)); }

// Item texts in combo order, so comparisons against the expected modes also check their order.
QStringList itens(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

// Ticks (1) or unticks (0) one row as the clerk does in the grid.
void marca(db::DataSet& ds, qint64 id, int valor) {
    QVERIFY(ds.locate(QStringLiteral("ID_NOTA_FISCAL"), id));
    // Edit, set, post, as a grid edit does, so the dataset sees a committed change and not a bare
    // field write.
    ds.edit();
    ds.fieldByName(QStringLiteral("sel")).setAsInteger(valor);
    ds.post();
}

} // namespace abasext

using namespace abasext;

// Each test function gets a fresh fake manager, message recorder and database copy from init().
// prepara() then fills the database and binds a connection, and one of the open helpers builds the
// form. cleanup() tears all of them down in reverse.
class TstExternoAbasGerenciador : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestDatabase> m_tdb;
    // Raw libpq connection opened by prepara() and closed with PQfinish in cleanup(). It stays
    // null for tests that never call prepara().
    PGconn* m_conn = nullptr;
    // Data module whose Database1 is bound to m_conn in prepara() and unbound before the
    // connection is finished.
    std::unique_ptr<core::TDataModule_Library> m_dm;
    std::unique_ptr<fakes::FakeManagerEdoc> m_fake;
    // Records every message text shown and gives back the answer preset with answer(). It is
    // shared because m_escopo holds it too.
    std::shared_ptr<RecordingMessageService> m_msgs;
    // Built from m_msgs in init() and released before it in cleanup().
    std::unique_ptr<ScopedMessageService> m_escopo;
    // Form under test. It is reset first in cleanup(), before the data module and connection it
    // reads through.
    std::unique_ptr<TF_eDoc> m_form;

    // The case's SQL runs after kEmpresa in one batch, so it can update rows that kEmpresa
    // creates. The port update must follow that insert and needs the fake already started by
    // init(). The connection is opened only after all data is written.
    void prepara(const QString& sql) {
        m_tdb->exec(QString::fromLatin1(kEmpresa) + sql);
        m_tdb->exec(QStringLiteral("UPDATE brexa_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 7")
                        .arg(m_fake->porta()));
        m_conn = m_tdb->connect();
        m_dm = std::make_unique<core::TDataModule_Library>();
        m_dm->Database1.bind(m_conn);
    }
    // Key 14 of brexa.clausula_in is where preparaRomaneio finds the romaneios to list. Closing
    // the managed form empties it, as romaneio_listaEsvaziadaAoFechar shows.
    void listaRomaneios(const QList<int>& romaneios) {
        for (int r : romaneios)
            test::execOn(m_conn, QStringLiteral("INSERT INTO brexa.clausula_in (chave, numero) VALUES (14, %1)").arg(r));
    }
    // The romaneio entry's work before the form is shown.
    bool abreRomaneios(const QList<int>& romaneios) {
        // The list must be in place before preparaRomaneio reads it. The form is built but never
        // shown, and the return value says whether there is anything to manage.
        listaRomaneios(romaneios);
        m_form = std::make_unique<TF_eDoc>();
        return m_form->preparaRomaneio();
    }
    // The purchase order is passed straight in; nothing goes through clausula_in for this road.
    bool abreOrdem(qint64 ordem) {
        m_form = std::make_unique<TF_eDoc>();
        return m_form->preparaOrdemCompra(ordem);
    }
    // Matches by substring, so a fragment such as "/ManagerAPIWeb/nfe/" catches every NF-e path
    // the form asked for.
    QList<fakes::RequisicaoRegistrada> pedidos(const QByteArray& trecho) const {
        QList<fakes::RequisicaoRegistrada> r;
        for (const auto& p : m_fake->requisicoes())
            if (p.caminho.contains(trecho)) r << p;
        return r;
    }

private slots:
    // Set once for the whole run, so the local date and time the NF-e text writes do not depend on
    // the machine running the tests.
    void initTestCase() {
        qputenv("TZ", "America/Sao_Paulo");
        tzset();
    }

    // Each test function starts with no cookie and no recorded requests. The CT-e and MDF-e status
    // and mode paths answer with the same line; no rule is added for the NF-e status path, whose
    // requests the tests only count. inicia() returns the bound port, and zero fails the case
    // before any database is made.
    void init() {
        m_fake = std::make_unique<fakes::FakeManagerEdoc>();
        m_fake->defineCookie(QByteArray());
        // One rule per path, so every CT-e and MDF-e status or mode query the sheets make gets an
        // answer.
        for (const char* caminho : {"/ManagerAPIWeb/cte/status", "/ManagerAPIWeb/mdfe/status", "/ManagerAPIWeb/cte/modo",
                                    "/ManagerAPIWeb/mdfe/modo"}) {
            fakes::RegraFake regra;
            regra.caminho = caminho;
            regra.resposta.corpo = "107|Servico em Operacao|Homologacao";
            m_fake->adicionaRegra(regra);
        }
        QVERIFY(m_fake->inicia() != 0);
        m_msgs = std::make_shared<RecordingMessageService>();
        m_escopo = std::make_unique<ScopedMessageService>(m_msgs);
        // Created last, so each test function works on its own copy of the database.
        m_tdb = std::make_unique<test::TestDatabase>();
    }

    // The order of teardown is the reverse of use. The form goes first, then the data module is
    // unbound, then the connection is finished and the database copy dropped. The message scope
    // goes before the recorder it holds, and the fake goes last.
    void cleanup() {
        m_form.reset();
        if (m_dm) m_dm->Database1.unbind();
        m_dm.reset();
        if (m_conn) PQfinish(m_conn);
        m_conn = nullptr;
        m_tdb.reset();
        m_escopo.reset();
        m_msgs.reset();
        m_fake.reset();
    }

    // --- Romaneio sheet ---------------------------------------------------------------------------

    void romaneio_listaAsNotasDosRomaneiosDaLista() {
        // Romaneios 710 and 720 are in the list, so their four notes appear. Note 7321 of romaneio
        // 730 stays out because 730 was never put under key 14.
        prepara(QString::fromLatin1(kRomaneios));
        QVERIFY(abreRomaneios({710, 720}));
        QCOMPARE(ids(*m_form->Q_Romaneio, QStringLiteral("ID_NOTA_FISCAL")), (QList<qint64>{7121, 7122, 7123, 7221}));
        QVERIFY(abaVisivel(*m_form, m_form->TabSheetRomaneio));
        // The romaneio road shows only its own sheet; the NF-e, purchase-order, CT-e and NFS-e
        // sheets stay hidden.
        for (QWidget* aba : {m_form->TabSheetNFe, m_form->TabSheetOrdemCompra, m_form->TabSheetCTe, m_form->TabSheetNFSe})
            QVERIFY2(!abaVisivel(*m_form, aba), qPrintable(aba->objectName()));
        QVERIFY(!m_form->Panel4->isHidden());
        QVERIFY(!m_form->btnExportaRomaneioExcel->isHidden());
        QVERIFY(!m_form->btnComprovante->isHidden());
        // The selection buttons work on the romaneio sheet's grid.
        QCOMPARE(m_form->abaSelecao(), AbaSelecao::Romaneio);
        // The re-delivery column as the clerk reads it.
        auto& q = *m_form->Q_Romaneio;
        // Order 7102 has reentrega 1 and order 7101 has 0, which the column shows as "Sim" and
        // "Não".
        QVERIFY(q.locate(QStringLiteral("ID_NOTA_FISCAL"), 7122));
        QCOMPARE(q.fieldByName(QStringLiteral("REENTREGA")).asString(), QStringLiteral("Sim"));
        QVERIFY(q.locate(QStringLiteral("ID_NOTA_FISCAL"), 7121));
        QCOMPARE(q.fieldByName(QStringLiteral("REENTREGA")).asString(), QString::fromUtf8("Não"));
    }

    // Notes in typing or processing open ticked; authorised, cancelled or denied ones open
    // unticked.
    void romaneio_marcaPelaSituacao_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("sel");
        QTest::newRow("digitacao") << "D" << 1;
        QTest::newRow("processamento") << "P" << 1;
        QTest::newRow("autorizada") << "A" << 0;
        QTest::newRow("cancelada") << "C" << 0;
        QTest::newRow("denegada") << "G" << 0;
    }
    void romaneio_marcaPelaSituacao() {
        QFETCH(QString, situacao);
        QFETCH(int, sel);
        // Only note 7221 changes, and only romaneio 720 is listed, so the sheet holds a single
        // row.
        prepara(QString::fromLatin1(kRomaneios) +
                QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET situacao = '%1' WHERE id_nota_fiscal = 7221;").arg(situacao));
        QVERIFY(abreRomaneios({720}));
        QCOMPARE(marcas(*m_form->Q_Romaneio, QStringLiteral("ID_NOTA_FISCAL")), (QMap<qint64, int>{{7221, sel}}));
    }

    void romaneio_valoresPesosEPrimeiroRomaneio() {
        prepara(QString::fromLatin1(kRomaneios));
        QVERIFY(abreRomaneios({710, 720}));
        auto& q = *m_form->Q_Romaneio;
        // Row order between the two romaneios is not fixed, so either may come first. The form
        // must then have selected whichever romaneio the first row belongs to.
        const qint64 primeiro = q.valueAt(0, q.fieldByName(QStringLiteral("sequencial_romaneio"))).toLongLong();
        QVERIFY(primeiro == 710 || primeiro == 720);
        QCOMPARE(m_form->v_sequencial_romaneio_selecionado, primeiro);
        QVERIFY(q.locate(QStringLiteral("ID_NOTA_FISCAL"), 7121));
        // Display text uses '.' for thousands and ',' for decimals. So 15230.45 shows as
        // "15.230,45", and the weight, kept with three decimals, shows 1250.500 as "1.250,500".
        QCOMPARE(q.fieldByName(QStringLiteral("VALOR_TOTAL")).displayText(), QStringLiteral("15.230,45"));
        QCOMPARE(q.fieldByName(QStringLiteral("PESO_BRUTO")).displayText(), QStringLiteral("1.250,500"));
    }

    void romaneio_listaEsvaziadaAoFechar() {
        prepara(QString::fromLatin1(kRomaneios));
        listaRomaneios({710, 720});
        // Another list of the same clerk stays.
        test::execOn(m_conn, QStringLiteral("INSERT INTO brexa.clausula_in (chave, numero) VALUES (15, 7801)"));
        m_form = std::make_unique<TF_eDoc>();
        bool abriu = false;
        // The hook runs when the TF_eDoc is shown and closes it at once, so gerenciarRomaneio
        // returns instead of waiting on the clerk.
        quandoAbrir<TF_eDoc>([&abriu](TF_eDoc* f) {
            abriu = true;
            f->close();
        });
        m_form->gerenciarRomaneio();
        QVERIFY(abriu);
        // After closing, the romaneio list under key 14 is gone, while key 15 still holds 7801.
        QCOMPARE(chaveIN(m_conn, 14), QList<qint64>{});
        QCOMPARE(chaveIN(m_conn, 15), QList<qint64>{7801});
    }

    // --- Selection of the romaneio sheet ------------------------------------------------------

    void romaneio_selecaoDasMarcadas_data() {
        // The sheet opens with 7121, 7123 and 7221 ticked and 7122 unticked, because 7122 is the
        // authorised one. Ticking 7122, the re-delivery, adds one note and one re-delivery.
        // Unticking the other three leaves just 7122, and unticking them without 7122 leaves
        // nothing.
        QTest::addColumn<QList<qint64>>("marcar");
        QTest::addColumn<QList<qint64>>("desmarcar");
        QTest::addColumn<QList<qint64>>("chave1");
        QTest::addColumn<int>("reentregas");
        QTest::newRow("como abriu") << QList<qint64>{} << QList<qint64>{} << QList<qint64>{7121, 7123, 7221} << 0;
        QTest::newRow("com a reentrega") << QList<qint64>{7122} << QList<qint64>{} << QList<qint64>{7121, 7122, 7123, 7221}
                                         << 1;
        QTest::newRow("so a reentrega") << QList<qint64>{7122} << QList<qint64>{7121, 7123, 7221} << QList<qint64>{7122}
                                        << 1;
        QTest::newRow("nenhuma") << QList<qint64>{} << QList<qint64>{7121, 7123, 7221} << QList<qint64>{} << 0;
    }
    void romaneio_selecaoDasMarcadas() {
        QFETCH(QList<qint64>, marcar);
        QFETCH(QList<qint64>, desmarcar);
        QFETCH(QList<qint64>, chave1);
        QFETCH(int, reentregas);
        prepara(QString::fromLatin1(kRomaneios));
        // A previous selection and a previous title list must not survive.
        test::execOn(m_conn, QStringLiteral("INSERT INTO brexa.clausula_in (chave, numero) VALUES (1, 7321), (10, 999)"));
        QVERIFY(abreRomaneios({710, 720}));
        // Each marca moves the cursor and may follow another romaneio, which the selection must
        // not mind.
        for (qint64 id : marcar) marca(*m_form->Q_Romaneio, id, 1);
        for (qint64 id : desmarcar) marca(*m_form->Q_Romaneio, id, 0);
        // Returns the selected notes and also writes their ids under key 1.
        const auto notas = m_form->selecionarNFe();
        QCOMPARE(chaveIN(m_conn, 1), chave1);
        QCOMPARE(chaveIN(m_conn, 10), QList<qint64>{});
        QList<qint64> devolvidas;
        for (const auto& n : notas) devolvidas << n.id_nota_fiscal;
        // Sorted, because the order of the returned notes is not what is checked, only that they
        // match key 1.
        std::sort(devolvidas.begin(), devolvidas.end());
        QCOMPARE(devolvidas, chave1);
        // Counts the ticked notes whose order is a re-delivery. Only 7122 qualifies, so the count
        // is 1 exactly when 7122 is ticked.
        QCOMPARE(m_form->V_QtdeReentradaSelecionado, reentregas);
    }

    // The buttons are looked up by object name. Starting from the opening marks 1, 0, 1, 1,
    // inverting gives 0, 1, 0, 0.
    void romaneio_botoesDeSelecao_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<MarcasPorNota>("esperado");
        QTest::newRow("selecionar todos") << "b_SelecionarTodos"
                                          << MarcasPorNota{{7121, 1}, {7122, 1}, {7123, 1}, {7221, 1}};
        QTest::newRow("desmarcar todos") << "b_DesmarcarTodos"
                                         << MarcasPorNota{{7121, 0}, {7122, 0}, {7123, 0}, {7221, 0}};
        QTest::newRow("inverter") << "b_InverterSelecao" << MarcasPorNota{{7121, 0}, {7122, 1}, {7123, 0}, {7221, 0}};
    }
    void romaneio_botoesDeSelecao() {
        QFETCH(QString, botao);
        QFETCH(MarcasPorNota, esperado);
        prepara(QString::fromLatin1(kRomaneios));
        QVERIFY(abreRomaneios({710, 720}));
        // Follow romaneio 710: its trip's CT-e are listed too, and stay as they were.
        QVERIFY(m_form->Q_Romaneio->locate(QStringLiteral("ID_NOTA_FISCAL"), 7221));
        QVERIFY(m_form->Q_Romaneio->locate(QStringLiteral("ID_NOTA_FISCAL"), 7121));
        QVERIFY(abaVisivel(*m_form, m_form->TabSheetViagem));
        const auto viagemAntes = marcas(*m_form->Q_Viagem, QStringLiteral("ID_CTE"));
        auto* b = m_form->findChild<QPushButton*>(botao);
        QVERIFY(b);
        b->click();
        QCOMPARE(marcas(*m_form->Q_Romaneio, QStringLiteral("ID_NOTA_FISCAL")), esperado);
        // The buttons act on the romaneio grid only; the trip's CT-e marks stay exactly as they
        // were.
        QCOMPARE(marcas(*m_form->Q_Viagem, QStringLiteral("ID_CTE")), viagemAntes);
        // Four rows are under the batch limit, so no question is asked.
        QCOMPARE(m_msgs->texts(), QStringList{});
    }

    // With 51 notes, select-all asks whether to tick only the first 50. Yes ticks 50 and no ticks
    // all 51. With exactly 50 notes nothing is asked and all are ticked.
    void romaneio_selecionarTodosLimiteDoLote_data() {
        QTest::addColumn<int>("notas");
        QTest::addColumn<bool>("sim");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<int>("marcadas");
        QTest::newRow("51, sim") << 51 << true << true << 50;
        QTest::newRow("51, nao") << 51 << false << true << 51;
        QTest::newRow("50") << 50 << true << false << 50;
    }
    void romaneio_selecionarTodosLimiteDoLote() {
        QFETCH(int, notas);
        QFETCH(bool, sim);
        QFETCH(bool, pergunta);
        QFETCH(int, marcadas);
        // The notes are all authorised, so none start ticked, and each data_creation is one minute
        // after the previous. The same %1 fills all three generate_series.
        prepara(QStringLiteral(
                    "INSERT INTO brexa_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_romaneio)"
                    "  SELECT 74000 + g, 74000 + g, 7, 740 FROM generate_series(1, %1) g;"
                    "INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, sequencial_pedido)"
                    "  SELECT 74100 + g, 7, 74100 + g, '1', 74000 + g FROM generate_series(1, %1) g;"
                    "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie,"
                    "  situacao, emitente, forma_emissao, tipo_documento, sequencial_nota_saida, nome_dest, data_emissao,"
                    "  valor_total, data_criacao)"
                    "  SELECT 74200 + g, 7, 74200 + g, '1', 'NFE', 'A', 0, 1, 1, 74100 + g, 'Cliente ' || g,"
                    "    '2024-03-05 10:00', 10.00, timestamp '2024-03-05 10:00' + g * interval '1 minute'"
                    "  FROM generate_series(1, %1) g;")
                    .arg(notas));
        QVERIFY(abreRomaneios({740}));
        QCOMPARE(m_form->Q_Romaneio->recordCount(), notas);
        // The answer is preset before the click. In the 50-note row it is never used, because no
        // question comes up.
        m_msgs->answer(sim ? MsgDlgBtn::Yes : MsgDlgBtn::No);
        m_form->b_SelecionarTodosClick();
        // Compared as the whole message text, including its '´' and the space before the question
        // mark.
        const QString texto = QString::fromUtf8("Deseja selecionar apenas as 50 primeiras NFe´s ?");
        QCOMPARE(m_msgs->texts().contains(texto), pergunta);
        // The first rows of the grid, in its order, are the ticked ones.
        auto* modelo = m_form->DBTVRomaneio->model();
        QCOMPARE(modelo->rowCount(), notas);
        const auto& q = *m_form->Q_Romaneio;
        const int colId = m_form->DBTVRomaneio->columnOfField(QStringLiteral("ID_NOTA_FISCAL"));
        QVERIFY(colId >= 0);
        const auto porId = marcas(q, QStringLiteral("ID_NOTA_FISCAL"));
        int total = 0;
        for (int linha = 0; linha < notas; ++linha) {
            // EditRole gives the raw id, not its display text.
            const qint64 id = modelo->index(linha, colId).data(Qt::EditRole).toLongLong();
            const int esperado = linha < marcadas ? 1 : 0;
            // -1 marks an id the grid shows but the dataset does not hold, which can never equal 0
            // or 1.
            QVERIFY2(porId.value(id, -1) == esperado, qPrintable(QStringLiteral("linha %1 nota %2").arg(linha).arg(id)));
            total += porId.value(id);
        }
        QCOMPARE(total, marcadas);
    }

    // --- A romaneio followed to its trips' CT-e and its MDF-e ------------------------------------

    void romaneio_seguidoAteViagemEMDFe() {
        // After moving from romaneio 720 to 710, the form holds romaneio 710, its trip 781, and
        // 710 as the romaneio that trip was read for.
        prepara(QString::fromLatin1(kRomaneios));
        QVERIFY(abreRomaneios({710, 720}));
        auto& q = *m_form->Q_Romaneio;
        QVERIFY(q.locate(QStringLiteral("ID_NOTA_FISCAL"), 7221));
        QVERIFY(q.locate(QStringLiteral("ID_NOTA_FISCAL"), 7121));
        QCOMPARE(m_form->v_sequencial_romaneio_selecionado, qint64(710));
        QCOMPARE(m_form->v_id_viagem_romaneio, qint64(781));
        QCOMPARE(m_form->v_sequencial_romaneio_viagem, qint64(710));
        QVERIFY(abaVisivel(*m_form, m_form->TabSheetViagem));
        // Typing CT-e come ticked, the authorised one not.
        QCOMPARE(marcas(*m_form->Q_Viagem, QStringLiteral("ID_CTE")), (QMap<qint64, int>{{7801, 1}, {7802, 0}}));
        // MDF-e 7901 is in typing, so it opens ticked.
        QVERIFY(abaVisivel(*m_form, m_form->TabSheetMDFe));
        QCOMPARE(marcas(*m_form->Q_MDFe, QStringLiteral("ID_MDFE")), (QMap<qint64, int>{{7901, 1}}));
        // The grid sheets stay as the selection buttons see them: the romaneio sheet first.
        QCOMPARE(m_form->abaSelecao(), AbaSelecao::Romaneio);
    }

    void romaneio_mesmoRomaneioNaoConsultaDeNovo() {
        prepara(QString::fromLatin1(kRomaneios));
        QVERIFY(abreRomaneios({710, 720}));
        auto& q = *m_form->Q_Romaneio;
        QVERIFY(q.locate(QStringLiteral("ID_NOTA_FISCAL"), 7221));
        QVERIFY(q.locate(QStringLiteral("ID_NOTA_FISCAL"), 7121));
        // The first read of trip 781 lists its two CT-e.
        QCOMPARE(ids(*m_form->Q_Viagem, QStringLiteral("ID_CTE")), (QList<qint64>{7801, 7802}));
        // Meanwhile the third order of romaneio 710 gets its CT-e on the same trip.
        m_tdb->exec(QStringLiteral(
            "INSERT INTO brexa_fis.cte (id_cte, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao,"
            "  cnpj, nome_dest, data_emissao, valor_total, fechado, id_cte_viagem, sequencial_categoria_cte)"
            "  VALUES (7803, 7, 7803, '1', 'CTE', 'D', 1, '99888777000166', 'Casa de Carnes', '2024-03-05', 10.00, 1, 781, 71);"
            "INSERT INTO brexa_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, id_cte) VALUES (781, 7103, 7803);"));
        // 7123 and 7122 belong to the same romaneio 710, so moving between them does not read the
        // trip again. The CT-e 7803 inserted meanwhile stays out.
        QVERIFY(q.locate(QStringLiteral("ID_NOTA_FISCAL"), 7123));
        QVERIFY(q.locate(QStringLiteral("ID_NOTA_FISCAL"), 7122));
        QCOMPARE(ids(*m_form->Q_Viagem, QStringLiteral("ID_CTE")), (QList<qint64>{7801, 7802}));
        // Another romaneio and back: read again.
        QVERIFY(q.locate(QStringLiteral("ID_NOTA_FISCAL"), 7221));
        QVERIFY(q.locate(QStringLiteral("ID_NOTA_FISCAL"), 7121));
        QCOMPARE(ids(*m_form->Q_Viagem, QStringLiteral("ID_CTE")), (QList<qint64>{7801, 7802, 7803}));
    }

    void romaneio_semCTeDeixaViagemComoEstava() {
        prepara(QString::fromLatin1(kRomaneios));
        // Romaneio 720 has no CT-e and no MDF-e, so both sheets stay hidden and the trip values
        // stay 0. The selected romaneio is still set.
        QVERIFY(abreRomaneios({720}));
        QVERIFY(!abaVisivel(*m_form, m_form->TabSheetViagem));
        QVERIFY(!abaVisivel(*m_form, m_form->TabSheetMDFe));
        QCOMPARE(m_form->v_id_viagem_romaneio, qint64(0));
        QCOMPARE(m_form->v_sequencial_romaneio_viagem, qint64(0));
        QCOMPARE(m_form->v_sequencial_romaneio_selecionado, qint64(720));
    }

    void romaneio_semCTeDepoisDeOutroMantemAViagem() {
        prepara(QString::fromLatin1(kRomaneios));
        QVERIFY(abreRomaneios({710, 720}));
        auto& q = *m_form->Q_Romaneio;
        // The path is 720, then 710, then 720 again. The selected romaneio follows the cursor back
        // to 720, but 720 has no CT-e, so the trip 781 read for 710 and its sheet are kept.
        QVERIFY(q.locate(QStringLiteral("ID_NOTA_FISCAL"), 7221));
        QVERIFY(q.locate(QStringLiteral("ID_NOTA_FISCAL"), 7121));
        QVERIFY(q.locate(QStringLiteral("ID_NOTA_FISCAL"), 7221));
        QCOMPARE(m_form->v_sequencial_romaneio_selecionado, qint64(720));
        QCOMPARE(m_form->v_id_viagem_romaneio, qint64(781));
        QCOMPARE(m_form->v_sequencial_romaneio_viagem, qint64(710));
        QVERIFY(abaVisivel(*m_form, m_form->TabSheetViagem));
        QCOMPARE(ids(*m_form->Q_Viagem, QStringLiteral("ID_CTE")), (QList<qint64>{7801, 7802}));
    }

    void romaneio_seguidoPorDocumento_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("viagem");
        QTest::addColumn<bool>("mdfe");
        QTest::addColumn<MarcasPorNota>("ctes");
        QTest::addColumn<MarcasPorNota>("mdfes");
        // Template for CT-e 7811 on trip 782, which carries order 7201 of romaneio 720; %1 is the
        // CT-e's situation.
        const QString cte = QStringLiteral(
            "INSERT INTO brexa_fis.cte (id_cte, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao,"
            "  cnpj, nome_dest, data_emissao, valor_total, fechado, id_cte_viagem, sequencial_categoria_cte)"
            "  VALUES (7811, 7, 7811, '1', 'CTE', '%1', 1, '99888777000166', 'Emporio Vinte', '2024-03-05', 10.00, 1, 782, 71);"
            "INSERT INTO brexa_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, id_cte) VALUES (782, 7201, 7811);");
        // Template for MDF-e 7911 of romaneio 720; %1 is its situation.
        const QString mdfe = QStringLiteral(
            "INSERT INTO brexa_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, situacao, forma_emissao, emitente_cnpj,"
            "  sequencial_romaneio, uf_inicio, uf_fim, data_emissao)"
            "  VALUES (7911, 7, 7911, '1', '%1', 1, '55444333000122', 720, 'SP', 'PR', '2024-03-05');");
        // Documents of romaneio 730 and of trip 783 (which carries romaneio 730) never join.
        const QString alheios = QStringLiteral(
            "INSERT INTO brexa_fis.cte (id_cte, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao,"
            "  cnpj, nome_dest, data_emissao, valor_total, fechado, id_cte_viagem, sequencial_categoria_cte)"
            "  VALUES (7831, 7, 7831, '1', 'CTE', 'D', 1, '99888777000166', 'Fora da Lista', '2024-03-05', 1.00, 1, 783, 71);"
            "INSERT INTO brexa_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, id_cte) VALUES (783, 7301, 7831);"
            "INSERT INTO brexa_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, situacao, forma_emissao, emitente_cnpj,"
            "  sequencial_romaneio, uf_inicio, uf_fim, data_emissao)"
            "  VALUES (7931, 7, 7931, '1', 'D', 1, '55444333000122', 730, 'SP', 'RJ', '2024-03-05');");
        // CT-e and MDF-e in typing open both sheets, each document ticked. A CT-e in processing is
        // ticked too. An authorised or closed MDF-e, or a cancelled CT-e, is listed unticked.
        // Documents belonging only to romaneio 730 open nothing.
        QTest::newRow("CT-e e MDF-e") << cte.arg("D") + mdfe.arg("D") + alheios << true << true
                                      << MarcasPorNota{{7811, 1}} << MarcasPorNota{{7911, 1}};
        QTest::newRow("so CT-e") << cte.arg("P") + alheios << true << false << MarcasPorNota{{7811, 1}} << MarcasPorNota{};
        QTest::newRow("so MDF-e") << mdfe.arg("A") + alheios << false << true << MarcasPorNota{} << MarcasPorNota{{7911, 0}};
        QTest::newRow("MDF-e encerrado") << mdfe.arg("E") << false << true << MarcasPorNota{} << MarcasPorNota{{7911, 0}};
        QTest::newRow("CT-e cancelado") << cte.arg("C") << true << false << MarcasPorNota{{7811, 0}} << MarcasPorNota{};
        QTest::newRow("nenhum") << alheios << false << false << MarcasPorNota{} << MarcasPorNota{};
    }
    void romaneio_seguidoPorDocumento() {
        QFETCH(QString, sql);
        QFETCH(bool, viagem);
        QFETCH(bool, mdfe);
        QFETCH(MarcasPorNota, ctes);
        QFETCH(MarcasPorNota, mdfes);
        // Only romaneio 720 is listed, so 720 is followed when the sheet opens, without moving the
        // cursor.
        prepara(QString::fromLatin1(kRomaneios) + sql);
        QVERIFY(abreRomaneios({720}));
        QCOMPARE(abaVisivel(*m_form, m_form->TabSheetViagem), viagem);
        QCOMPARE(abaVisivel(*m_form, m_form->TabSheetMDFe), mdfe);
        // The trip values are checked only when a trip should be found. Otherwise the trip stays
        // 0, and the MDF-e list is checked only where its sheet shows.
        if (viagem) {
            QCOMPARE(marcas(*m_form->Q_Viagem, QStringLiteral("ID_CTE")), ctes);
            QCOMPARE(m_form->v_id_viagem_romaneio, qint64(782));
            QCOMPARE(m_form->v_sequencial_romaneio_viagem, qint64(720));
        } else {
            QCOMPARE(m_form->v_id_viagem_romaneio, qint64(0));
        }
        if (mdfe) QCOMPARE(marcas(*m_form->Q_MDFe, QStringLiteral("ID_MDFE")), mdfes);
    }

    // --- Change of sheet ----------------------------------------------------------------------

    void trocaParaRomaneioConsultaStatus_data() {
        // The NF-e status is asked once only when the country code is 1058 and the status button
        // is enabled. A disabled button, or code 5860, asks nothing. The label reads DANFE in
        // every row.
        QTest::addColumn<int>("pais");
        QTest::addColumn<bool>("habilitado");
        QTest::addColumn<int>("consultas");
        QTest::newRow("Brasil") << 1058 << true << 1;
        QTest::newRow("status consultado ha pouco") << 1058 << false << 0;
        QTest::newRow("segundo pais") << 5860 << true << 0;
    }
    void trocaParaRomaneioConsultaStatus() {
        QFETCH(int, pais);
        QFETCH(bool, habilitado);
        QFETCH(int, consultas);
        // kEmpresa creates the config_brexa row only when the table is empty, so this UPDATE has
        // no WHERE and sets every row.
        prepara(QString::fromLatin1(kRomaneios) +
                QStringLiteral("UPDATE brexa.config_brexa SET codigo_pais_empresa = %1;").arg(pais));
        QVERIFY(abreRomaneios({710, 720}));
        m_form->btnAtualizaStatus->setEnabled(habilitado);
        // Opening may already have asked the manager, so the log is cleared and only the change's
        // own requests are counted.
        m_fake->limpaRequisicoes();
        // Called directly while the romaneio sheet is still current.
        m_form->PageControl1Change();
        QCOMPARE(pedidos("/ManagerAPIWeb/nfe/status").size(), consultas);
        QCOMPARE(m_form->LblDanfeDacte->text(), QStringLiteral("DANFE"));
    }


    // Per sheet: the buttons that must show, the ones that must hide, the label over the print
    // button, and the emission modes offered in comboModo.
    void trocaDeAba_data() {
        QTest::addColumn<QString>("aba");
        QTest::addColumn<QStringList>("visiveis");
        QTest::addColumn<QStringList>("ocultos");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QStringList>("modos");
        QTest::newRow("Romaneio") << "TabSheetRomaneio"
                                  << QStringList{"btnComprovante", "btnDocumentos", "btnTermoCompromisso", "btnPreview",
                                                 "btnExporta", "btnInutiliza"}
                                  << QStringList{"btnEncerra", "BtnCertificados"} << "DANFE"
                                  << QStringList{"Normal", "FS-DA", "SVC-AN", "EPEC"};
        QTest::newRow("Viagem") << "TabSheetViagem"
                                << QStringList{"btnDocumentos", "btnPreview", "btnExporta", "btnInutiliza"}
                                << QStringList{"btnComprovante", "btnTermoCompromisso", "btnEncerra", "BtnCertificados"}
                                << "DACTE" << QStringList{"Normal", "FS-DA", "SVC-RS", "SVC-SP"};
        QTest::newRow("MDFe") << "TabSheetMDFe" << QStringList{"btnEncerra", "btnExporta"}
                              << QStringList{"btnInserirCondutor", "btnComprovante", "btnDocumentos", "btnTermoCompromisso",
                                             "btnPreview", "btnInutiliza", "BtnCertificados"}
                              << "DAMDFE" << QStringList{"Normal", QString::fromUtf8("Contingência")};
    }
    void trocaDeAba() {
        QFETCH(QString, aba);
        QFETCH(QStringList, visiveis);
        QFETCH(QStringList, ocultos);
        QFETCH(QString, rotulo);
        QFETCH(QStringList, modos);
        prepara(QString::fromLatin1(kRomaneios));
        QVERIFY(abreRomaneios({710, 720}));
        // Following romaneio 710 is what makes the trip and MDF-e sheets visible, so each row's
        // sheet can be chosen.
        QVERIFY(m_form->Q_Romaneio->locate(QStringLiteral("ID_NOTA_FISCAL"), 7221));
        QVERIFY(m_form->Q_Romaneio->locate(QStringLiteral("ID_NOTA_FISCAL"), 7121));
        auto* pagina = m_form->findChild<QWidget*>(aba);
        QVERIFY(pagina);
        QVERIFY(abaVisivel(*m_form, pagina));
        // Everything the change must set starts the other way round.
        for (const auto& n : visiveis) {
            auto* b = m_form->findChild<QPushButton*>(n);
            QVERIFY2(b, qPrintable(n));
            b->setHidden(true);
        }
        for (const auto& n : ocultos) {
            auto* b = m_form->findChild<QPushButton*>(n);
            QVERIFY2(b, qPrintable(n));
            b->setHidden(false);
        }
        m_form->LblDanfeDacte->setText(QStringLiteral("?"));
        m_form->comboModo->clear();
        m_form->btnAtualizaStatus->setEnabled(true);
        m_fake->limpaRequisicoes();
        {
            const QSignalBlocker bloqueio(m_form->PageControl1);
            m_form->PageControl1->setCurrentWidget(pagina);
        }
        m_form->PageControl1Change();
        for (const auto& n : visiveis) QVERIFY2(!m_form->findChild<QPushButton*>(n)->isHidden(), qPrintable(n));
        for (const auto& n : ocultos) QVERIFY2(m_form->findChild<QPushButton*>(n)->isHidden(), qPrintable(n));
        QCOMPARE(m_form->LblDanfeDacte->text(), rotulo);
        QCOMPARE(itens(m_form->comboModo), modos);
        // Only the romaneio sheet asks the NF-e status, and its cookie carries the company's
        // digits-only CNPJ followed by '&'.
        if (aba == QLatin1String("TabSheetRomaneio")) {
            // The NF-e service status, asked with the company's own CNPJ.
            const auto status = pedidos("/ManagerAPIWeb/nfe/status");
            QCOMPARE(status.size(), 1);
            QVERIFY(status.first().cabecalho("Cookie").contains("cnpj=11222333000181&"));
        } else {
            // A CT-e or MDF-e sheet never asks the NF-e service.
            QCOMPARE(pedidos("/ManagerAPIWeb/nfe/").size(), 0);
        }
        // The MDF-e contingency reasons come from edoc_motivos_contingencia split at ';', in
        // order. None is chosen yet.
        if (aba == QLatin1String("TabSheetMDFe")) {
            QCOMPARE(itens(m_form->ComboBoxMotivoContingencia),
                     (QStringList{"SEFAZ fora do ar", "Falha de internet"}));
            QCOMPARE(m_form->ComboBoxMotivoContingencia->currentIndex(), -1);
        }
    }

    void trocaDeAbaLeDeNovo_data() {
        QTest::addColumn<QString>("aba");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QList<qint64>>("depois");
        // CT-e 7803 joins trip 781 for order 7103 after the trip was first read.
        QTest::newRow("Viagem")
            << "TabSheetViagem"
            << "INSERT INTO brexa_fis.cte (id_cte, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao,"
               "  cnpj, nome_dest, data_emissao, valor_total, fechado, id_cte_viagem, sequencial_categoria_cte)"
               "  VALUES (7803, 7, 7803, '1', 'CTE', 'D', 1, '99888777000166', 'Casa de Carnes', '2024-03-05', 10.00, 1, 781, 71);"
               "INSERT INTO brexa_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, id_cte) VALUES (781, 7103, 7803);"
            << "ID_CTE" << QList<qint64>{7801, 7802, 7803};
        // A second MDF-e, 7902, is issued for romaneio 710 after its first read.
        QTest::newRow("MDFe")
            << "TabSheetMDFe"
            << "INSERT INTO brexa_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, situacao, forma_emissao,"
               "  emitente_cnpj, sequencial_romaneio, uf_inicio, uf_fim, data_emissao)"
               "  VALUES (7902, 7, 7902, '1', 'D', 1, '55444333000122', 710, 'SP', 'GO', '2024-03-05');"
            << "ID_MDFE" << QList<qint64>{7901, 7902};
    }
    void trocaDeAbaLeDeNovo() {
        QFETCH(QString, aba);
        QFETCH(QString, sql);
        QFETCH(QString, campo);
        QFETCH(QList<qint64>, depois);
        prepara(QString::fromLatin1(kRomaneios));
        QVERIFY(abreRomaneios({710, 720}));
        QVERIFY(m_form->Q_Romaneio->locate(QStringLiteral("ID_NOTA_FISCAL"), 7221));
        QVERIFY(m_form->Q_Romaneio->locate(QStringLiteral("ID_NOTA_FISCAL"), 7121));
        // Documents of the followed romaneio issued meanwhile show up once the clerk opens their sheet.
        m_tdb->exec(sql);
        auto* pagina = m_form->findChild<QWidget*>(aba);
        QVERIFY(pagina);
        {
            const QSignalBlocker bloqueio(m_form->PageControl1);
            m_form->PageControl1->setCurrentWidget(pagina);
        }
        m_form->PageControl1Change();
        // Both datasets are viewed through their common base, so ids() can read either one.
        db::DataSet& lista = aba == QLatin1String("TabSheetViagem") ? static_cast<db::DataSet&>(*m_form->Q_Viagem)
                                                                     : static_cast<db::DataSet&>(*m_form->Q_MDFe);
        QCOMPARE(ids(lista, campo), depois);
    }

    void trocaParaViagemVaziaNaoMexe() {
        prepara(QString::fromLatin1(kRomaneios));
        QVERIFY(abreRomaneios({720}));
        // With no trip found, Q_Viagem may never have been opened, so an inactive dataset counts
        // as empty.
        QCOMPARE(m_form->Q_Viagem->active() ? m_form->Q_Viagem->recordCount() : 0, 0);
        const QStringList nomes{"btnComprovante", "btnDocumentos", "btnTermoCompromisso", "btnPreview", "btnExporta",
                                "btnInutiliza", "btnEncerra", "BtnCertificados"};
        // A mix of states the change would have to touch.
        QMap<QString, bool> antes;
        bool oculto = false;
        for (const auto& n : nomes) {
            auto* b = m_form->findChild<QPushButton*>(n);
            QVERIFY2(b, qPrintable(n));
            b->setHidden(oculto);
            antes.insert(n, oculto);
            oculto = !oculto;
        }
        m_form->LblDanfeDacte->setText(QStringLiteral("DANFE"));
        const QStringList modosAntes = itens(m_form->comboModo);
        m_form->btnAtualizaStatus->setEnabled(true);
        m_fake->limpaRequisicoes();
        // The trip sheet is hidden for romaneio 720, so it is made visible before it is made
        // current.
        m_form->PageControl1->setTabVisible(m_form->PageControl1->indexOf(m_form->TabSheetViagem), true);
        {
            const QSignalBlocker bloqueio(m_form->PageControl1);
            m_form->PageControl1->setCurrentWidget(m_form->TabSheetViagem);
        }
        // With no CT-e listed, the change leaves the buttons, the label and the modes as they
        // were, and sends nothing to the manager.
        m_form->PageControl1Change();
        for (const auto& n : nomes) QCOMPARE(m_form->findChild<QPushButton*>(n)->isHidden(), antes.value(n));
        QCOMPARE(m_form->LblDanfeDacte->text(), QStringLiteral("DANFE"));
        QCOMPARE(itens(m_form->comboModo), modosAntes);
        QCOMPARE(m_fake->requisicoes().size(), 0);
    }

    // --- Purchase-order sheet -----------------------------------------------------------------

    void ordemCompra_listaENaoMostraOutrasAbas() {
        // Order 750 lists the closed settlement's incoming note 7531 and its return note 7534,
        // both in typing, and the open settlement's authorised 7533. The open settlement's 7532,
        // in typing, is left out.
        prepara(QString::fromLatin1(kOrdemCompra));
        QVERIFY(abreOrdem(750));
        QCOMPARE(ids(*m_form->Q_OrdemCompra, QStringLiteral("ID_NOTA_FISCAL")), (QList<qint64>{7531, 7533, 7534}));
        QVERIFY(abaVisivel(*m_form, m_form->TabSheetOrdemCompra));
        for (QWidget* aba : {m_form->TabSheetNFe, m_form->TabSheetRomaneio, m_form->TabSheetCTe, m_form->TabSheetNFSe,
                             m_form->TabSheetViagem, m_form->TabSheetMDFe})
            QVERIFY2(!abaVisivel(*m_form, aba), qPrintable(aba->objectName()));
        // Unlike the romaneio road, the proof-of-delivery button stays hidden here.
        QVERIFY(m_form->btnComprovante->isHidden());
        QVERIFY(!m_form->Panel4->isHidden());
        const int colId = m_form->DBTVOrdemCompra->columnOfField(QStringLiteral("ID_NOTA_FISCAL"));
        QVERIFY(colId >= 0);
        // The id column exists in the grid so rows can be found by it, but the clerk does not see
        // it.
        QVERIFY(!m_form->DBTVOrdemCompra->columnVisible(colId));
        QCOMPARE(m_form->abaSelecao(), AbaSelecao::OrdemCompra);
    }

    void ordemCompra_marcadasPelaSituacao() {
        prepara(QString::fromLatin1(kOrdemCompra));
        QVERIFY(abreOrdem(750));
        // The notes in typing, 7531 and 7534, open ticked; the authorised 7533 does not.
        QCOMPARE(marcas(*m_form->Q_OrdemCompra, QStringLiteral("ID_NOTA_FISCAL")),
                 (QMap<qint64, int>{{7531, 1}, {7533, 0}, {7534, 1}}));
    }

    void ordemCompra_semNotasAvisaENaoAbre() {
        prepara(QString::fromLatin1(kOrdemCompra));
        // Order 751 has no settlement and so nothing to list. Opening fails with the single
        // "nothing to manage" message, and the manager is never asked.
        QVERIFY(!abreOrdem(751));
        QCOMPARE(m_msgs->texts(), QStringList{kNadaAGerenciar});
        QCOMPARE(m_fake->requisicoes().size(), 0);
    }

    // The flag is true only when the company's parameter asks for the collection guide and order
    // 750 has one. A parameter of 0, or no parameter row, leaves it false even with a guide.
    void ordemCompra_guiaDeRecolhimento_data() {
        QTest::addColumn<QString>("parametro");
        QTest::addColumn<bool>("guia");
        QTest::addColumn<bool>("existe");
        QTest::newRow("exige e tem") << "1" << true << true;
        QTest::newRow("exige e nao tem") << "1" << false << false;
        QTest::newRow("nao exige") << "0" << true << false;
        QTest::newRow("sem parametro") << "" << true << false;
    }
    void ordemCompra_guiaDeRecolhimento() {
        QFETCH(QString, parametro);
        QFETCH(bool, guia);
        QFETCH(bool, existe);
        QString sql = QString::fromLatin1(kOrdemCompra);
        if (!parametro.isEmpty())
            sql += QStringLiteral("INSERT INTO brexa_pec.parametro_ordem_compra_gado (codigo_empresa, informar_guia_recolhimento)"
                                  "  VALUES (7, %1);")
                       .arg(parametro);
        if (guia)
            sql += QStringLiteral("INSERT INTO brexa_pec.ordem_compra_guia_rec_icms (id_ordem_compra_gado, numero_guia, valor)"
                                  "  VALUES (750, 'GR-1', 1234.56);");
        prepara(sql);
        QVERIFY(abreOrdem(750));
        QCOMPARE(m_form->V_ExistGuiaRecolhimento, existe);
    }

    // Both the open settlement's incoming note 7532 and its new return note 7535 take the row's
    // situation.
    void ordemCompra_quaisNotas_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("devolucao");
        QTest::addColumn<bool>("listadas");
        // Notes of the open settlement 7502: listed only once authorised, cancelled or denied.
        QTest::newRow("digitacao") << "D" << "D" << false;
        QTest::newRow("processamento") << "P" << "P" << false;
        QTest::newRow("autorizadas") << "A" << "A" << true;
        QTest::newRow("canceladas") << "C" << "C" << true;
        QTest::newRow("denegadas") << "G" << "G" << true;
    }
    void ordemCompra_quaisNotas() {
        QFETCH(QString, entrada);
        QFETCH(QString, devolucao);
        QFETCH(bool, listadas);
        // %1 sets the situation of note 7532 and %2 that of return note 7535. 7535 is tied to the
        // open settlement 7502 through acerto_nota_devolucao.
        prepara(QString::fromLatin1(kOrdemCompra) +
                QStringLiteral(
                    "UPDATE brexa_nfe.nota_fiscal SET situacao = '%1' WHERE id_nota_fiscal = 7532;"
                    "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie,"
                    "  situacao, emitente, forma_emissao, tipo_documento, sequencial_nota_saida, nome_dest, data_emissao,"
                    "  valor_total, data_criacao)"
                    "  VALUES (7535, 7, 7535, '1', 'NFE', '%2', 0, 1, 1, 7515, 'Pecuarista Dois', '2024-03-01 08:00', 20.00,"
                    "          '2024-03-01 08:04');"
                    "INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie)"
                    "  VALUES (7515, 7, 7535, '1');"
                    "INSERT INTO brexa_pec.acerto_nota_devolucao (sequencial_acerto, sequencial_nota_saida) VALUES (7502, 7515);")
                    .arg(entrada, devolucao));
        QVERIFY(abreOrdem(750));
        QList<qint64> esperado{7531, 7533, 7534};
        // When listed, both notes of the open settlement join the three that are always there.
        if (listadas) esperado = {7531, 7532, 7533, 7534, 7535};
        QCOMPARE(ids(*m_form->Q_OrdemCompra, QStringLiteral("ID_NOTA_FISCAL")), esperado);
    }

    // Settlement 7502 is tied through slaughter lot 7551 to SIGSIF apuração 7561. The flag is true
    // only when that apuração has a closing date and situation F. A row reopened to A, or one
    // without a date, leaves it false.
    void ordemCompra_apuracaoSigsif_data() {
        QTest::addColumn<QString>("fechamento");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<bool>("fechada");
        QTest::newRow("fechada") << "2024-03-02 18:00" << "F" << true;
        QTest::newRow("fechada e aberta de novo") << "2024-03-02 18:00" << "A" << false;
        QTest::newRow("sem fechamento") << "" << "F" << false;
    }
    void ordemCompra_apuracaoSigsif() {
        QFETCH(QString, fechamento);
        QFETCH(QString, situacao);
        QFETCH(bool, fechada);
        prepara(QString::fromLatin1(kOrdemCompra) +
                QStringLiteral("INSERT INTO brexa_pec.lote_abate (id_lote_abate, data_abate) VALUES (7551, '2024-03-02');"
                               "INSERT INTO brexa_pec.acerto_lote (sequencial_acerto, id_lote_abate) VALUES (7502, 7551);"
                               "INSERT INTO brexa_pcp.sigsif_apuracao_abate (id_sigsif_apuracao_abate, data_abate, fechamento_data, situacao)"
                               "  VALUES (7561, '2024-03-02', %1, '%2');"
                               "INSERT INTO brexa_pcp.sigsif_apuracao_abate_lote (id_sigsif_apuracao_abate, id_lote_abate)"
                               "  VALUES (7561, 7551);")
                    .arg(fechamento.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(fechamento), situacao));
        QVERIFY(abreOrdem(750));
        QCOMPARE(m_form->V_ValidaSigSifApuracaoFechamentoAbate, fechada);
    }

    void ordemCompra_marcasDesfeitasAoFechar() {
        prepara(QString::fromLatin1(kOrdemCompra) +
                QStringLiteral("INSERT INTO brexa_pec.parametro_ordem_compra_gado (codigo_empresa, informar_guia_recolhimento)"
                               "  VALUES (7, 1);"
                               "INSERT INTO brexa_pec.ordem_compra_guia_rec_icms (id_ordem_compra_gado, numero_guia, valor)"
                               "  VALUES (750, 'GR-1', 1234.56);"));
        m_form = std::make_unique<TF_eDoc>();
        bool guiaNaTela = false;
        // The hook reads the flag while the form is shown and then closes it, so
        // gerenciarOrdemCompra returns.
        quandoAbrir<TF_eDoc>([&guiaNaTela](TF_eDoc* f) {
            guiaNaTela = f->V_ExistGuiaRecolhimento;
            f->close();
        });
        m_form->gerenciarOrdemCompra(750);
        // While the form was shown, order 750's guide was known.
        QVERIFY(guiaNaTela);
        // Once gerenciarOrdemCompra returns, m_form's guide and SIGSIF flags are both false again.
        QVERIFY(!m_form->V_ExistGuiaRecolhimento);
        QVERIFY(!m_form->V_ValidaSigSifApuracaoFechamentoAbate);
    }

    void ordemCompra_selecionarTodosEnviaParaChave1() {
        prepara(QString::fromLatin1(kOrdemCompra));
        QVERIFY(abreOrdem(750));
        // Select-all also ticks the authorised 7533, which opens unticked.
        m_form->b_SelecionarTodosClick();
        QCOMPARE(marcas(*m_form->Q_OrdemCompra, QStringLiteral("ID_NOTA_FISCAL")),
                 (QMap<qint64, int>{{7531, 1}, {7533, 1}, {7534, 1}}));
        m_form->selecionarNFe();
        // Every ticked note is written under key 1.
        QCOMPARE(chaveIN(m_conn, 1), (QList<qint64>{7531, 7533, 7534}));
        // Inverting unticks all three. The next selection then replaces key 1 with nothing rather
        // than adding to it.
        m_form->b_InverterSelecaoClick();
        m_form->selecionarNFe();
        QCOMPARE(chaveIN(m_conn, 1), QList<qint64>{});
    }

    // --- NF-e text: layout version and card payments ------------------------------------------

    void tx2_versaoDoLayout_data() {
        QTest::addColumn<QString>("versaoNFe");
        QTest::addColumn<QString>("versaoVendas");
        QTest::addColumn<bool>("cartao");
        QTest::addColumn<bool>("versao3");
        QTest::addColumn<int>("pagamentos");
        // -1: the order's payment parts, at least one. A card payment is sent on every layout.
        QTest::newRow("4.00") << "4.00" << "" << false << false << -1;
        QTest::newRow("3.10") << "3.10" << "" << false << true << 0;
        QTest::newRow("sem versao") << "" << "" << false << false << -1;
        QTest::newRow("vendas 3.10, NF-e 4.00") << "4.00" << "3.10" << false << false << -1;
        QTest::newRow("cartao 4.00") << "4.00" << "" << true << false << 1;
        QTest::newRow("cartao 3.10") << "3.10" << "" << true << true << 1;
    }
    void tx2_versaoDoLayout() {
        QFETCH(QString, versaoNFe);
        QFETCH(QString, versaoVendas);
        QFETCH(bool, cartao);
        QFETCH(bool, versao3);
        QFETCH(int, pagamentos);
        QString sql = QString::fromLatin1(kNotaTX2);
        // An empty version is stored as NULL rather than as an empty string.
        sql += versaoNFe.isEmpty()
                   ? QStringLiteral("UPDATE brexa_nfe.parametros SET versao_xml = NULL WHERE codigo_empresa = 7;")
                   : QStringLiteral("UPDATE brexa_nfe.parametros SET versao_xml = '%1' WHERE codigo_empresa = 7;").arg(versaoNFe);
        if (!versaoVendas.isEmpty())
            sql += QStringLiteral("UPDATE brexa_ven.parametros SET versao_xml_nfe = '%1' WHERE codigo_empresa = 7;")
                       .arg(versaoVendas);
        // kCartao must come after kNotaTX2, because it updates order 7602, which kNotaTX2 creates.
        if (cartao) sql += QString::fromLatin1(kCartao);
        prepara(sql);
        // MontaTX2NFe reads note 7601 from the database through the bound data module. It fills
        // nfe.NFe with the text lines and nfe.chave_acesso with the access key.
        TNFe nfe;
        nfe.id_nota = 7601;
        ContextoTX2NFe ctx;
        ctx.ambiente = QString::fromUtf8("Homologação");
        MontaTX2NFe(nfe, ctx);
        // The access key comes back exactly as stored for note 7601.
        QCOMPARE(nfe.chave_acesso, QStringLiteral("35240311222333000181550010000076011000076015"));
        const QStringList& t = nfe.NFe;
        QCOMPARE(t.first(), QStringLiteral("INCLUIR"));
        QCOMPARE(t.last(), QStringLiteral("SALVAR"));
        // Returns the first line whose name is followed by '='. The '=' keeps a name from matching
        // a longer one that starts the same way, and an empty result means the field is absent.
        auto linha = [&t](const QString& campo) -> QString {
            for (const auto& l : t)
                if (l.startsWith(campo + u'=')) return l;
            return QString();
        };
        // The 3.10 layout writes only a date in dEmi_B09. The 4.00 layout writes date and time in
        // dhEmi_B09, here 2024-03-05T10:20:30.
        if (versao3) {
            QVERIFY2(linha(QStringLiteral("dhEmi_B09")).isEmpty(), qPrintable(linha(QStringLiteral("dhEmi_B09"))));
            QVERIFY2(linha(QStringLiteral("dEmi_B09")).startsWith(QStringLiteral("dEmi_B09=2024-03-05")),
                     qPrintable(t.join(u'\n')));
        } else {
            QVERIFY2(linha(QStringLiteral("dEmi_B09")).isEmpty(), qPrintable(linha(QStringLiteral("dEmi_B09"))));
            QVERIFY2(linha(QStringLiteral("dhEmi_B09")).startsWith(QStringLiteral("dhEmi_B09=2024-03-05T10:20:30")),
                     qPrintable(t.join(u'\n')));
        }
        // Every payment part that opens also closes.
        const int partes = t.count(QStringLiteral("INCLUIRPARTE=YA"));
        QCOMPARE(t.count(QStringLiteral("SALVARPARTE=YA")), partes);
        if (pagamentos < 0)
            QVERIFY2(partes > 0, qPrintable(t.join(u'\n')));
        else
            QCOMPARE(partes, pagamentos);
        // The text the invoice keeps is the one written.
        QCOMPARE(m_tdb->value(QStringLiteral("SELECT arquivo_tx2 FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 7601"))
                     .split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts),
                 t);
    }

    void tx2_cartaoLevaAUltimaTransacao() {
        // Order 7602 has two card transactions. Row 2, at 2024-03-04 15:30 for 100.00 with AUT222,
        // is later than row 1, at 2024-03-01 09:00 for 90.00 with AUT111.
        prepara(QString::fromLatin1(kNotaTX2) + QString::fromLatin1(kCartao));
        TNFe nfe;
        nfe.id_nota = 7601;
        ContextoTX2NFe ctx;
        ctx.ambiente = QString::fromUtf8("Homologação");
        MontaTX2NFe(nfe, ctx);
        const QStringList& t = nfe.NFe;
        // Only the first payment part is inspected, from its opening line to its closing line
        // inclusive.
        const int inicio = t.indexOf(QStringLiteral("INCLUIRPARTE=YA"));
        const int fim = t.indexOf(QStringLiteral("SALVARPARTE=YA"));
        QVERIFY2(inicio >= 0 && fim > inicio, qPrintable(t.join(u'\n')));
        const QString parte = t.mid(inicio, fim - inicio + 1).join(u'\n');
        // The part carries the later authorisation, the card accreditor's CNPJ from
        // credenciadora_cartao, and the amount written with a decimal point.
        QVERIFY2(parte.contains(QStringLiteral("=AUT222")), qPrintable(parte));
        QVERIFY2(parte.contains(QStringLiteral("=01027058000191")), qPrintable(parte));
        QVERIFY2(parte.contains(QStringLiteral("=100.00")), qPrintable(parte));
        // The earlier transaction's authorisation appears nowhere in the text.
        QVERIFY2(!t.join(u'\n').contains(QStringLiteral("AUT111")), qPrintable(parte));
        // The order's own payment rows are not sent beside it.
        QVERIFY2(!parte.contains(QStringLiteral("=60.00")) && !t.join(u'\n').contains(QStringLiteral("=40.00")),
                 qPrintable(t.join(u'\n')));
    }

    // bandeira is written into the later transaction. Visa, Mastercard, American Express, Diners
    // Club and Elo get their own tBand codes, while "Master" matches none and gets 99. tPag
    // follows the charge species' forma_pgto_sefaz, and with it NULL falls back to "03".
    void tx2_cartaoCampos_data() {
        QTest::addColumn<QString>("bandeira");
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("tBand");
        QTest::addColumn<QString>("tPag");
        QTest::newRow("visa") << "Visa" << "03" << "01" << "03";
        QTest::newRow("mastercard") << "Mastercard" << "04" << "02" << "04";
        QTest::newRow("american express") << "American Express" << "03" << "03" << "03";
        QTest::newRow("diners club") << "Diners Club" << "03" << "05" << "03";
        QTest::newRow("nome parcial") << "Master" << "03" << "99" << "03";
        QTest::newRow("sem forma") << "Elo" << "" << "06" << "03";
    }
    void tx2_cartaoCampos() {
        QFETCH(QString, bandeira);
        QFETCH(QString, forma);
        QFETCH(QString, tBand);
        QFETCH(QString, tPag);
        // Only transaction 2, the one sent, gets the new brand. The forma update has no WHERE and
        // covers every charge species.
        prepara(QString::fromLatin1(kNotaTX2) + QString::fromLatin1(kCartao) +
                QStringLiteral("UPDATE brexa_ven.historico_transacao_cartao SET bandeira = '%1' WHERE id_historico_transacao_cartao = 2;")
                    .arg(bandeira) +
                (forma.isEmpty() ? QStringLiteral("UPDATE brexa_fin.especie_cobranca SET forma_pgto_sefaz = NULL;")
                                 : QStringLiteral("UPDATE brexa_fin.especie_cobranca SET forma_pgto_sefaz = '%1';").arg(forma)));
        TNFe nfe;
        nfe.id_nota = 7601;
        ContextoTX2NFe ctx;
        ctx.ambiente = QString::fromUtf8("Homologação");
        MontaTX2NFe(nfe, ctx);
        const QStringList& t = nfe.NFe;
        const int inicio = t.indexOf(QStringLiteral("INCLUIRPARTE=YA"));
        const int fim = t.indexOf(QStringLiteral("SALVARPARTE=YA"));
        QVERIFY2(inicio >= 0 && fim > inicio, qPrintable(t.join(u'\n')));
        // Looks only inside the first payment part. The field name before the first '=' is
        // compared case-insensitively, and everything after that '=' is returned. "<ausente>"
        // makes a missing field fail the comparison visibly.
        auto campo = [&](const QString& nome) -> QString {
            for (int i = inicio; i < fim; ++i)
                if (t[i].section(u'=', 0, 0).compare(nome, Qt::CaseInsensitive) == 0) return t[i].section(u'=', 1);
            return QStringLiteral("<ausente>");
        };
        QCOMPARE(campo(QStringLiteral("tBand_YA06")), tBand);
        QCOMPARE(campo(QStringLiteral("tPag_YA02")), tPag);
        QCOMPARE(campo(QStringLiteral("cAut_YA07")), QStringLiteral("AUT222"));
        // The remaining fields hold steady across brands: the later authorisation, integration
        // type 1, the amount 100.00 and the accreditor's CNPJ.
        QCOMPARE(campo(QStringLiteral("tpIntegra_YA04a")), QStringLiteral("1"));
        QCOMPARE(campo(QStringLiteral("vPag_YA03")), QStringLiteral("100.00"));
        QCOMPARE(campo(QStringLiteral("CNPJ_YA05")), QStringLiteral("01027058000191"));
    }

    // --- The NF-e road has no grid sheet to select on -----------------------------------------

    void nfe_botoesDeSelecaoNadaFazem() {
        prepara(QString::fromLatin1(kRomaneios));
        m_form = std::make_unique<TF_eDoc>();
        // The single-note road opens note 7221 with no grid sheet for the buttons to act on.
        QVERIFY(m_form->preparaNFe(7221));
        QCOMPARE(m_form->abaSelecao(), AbaSelecao::Nenhuma);
        // Both buttons do nothing and show no message.
        m_form->b_SelecionarTodosClick();
        m_form->b_InverterSelecaoClick();
        QCOMPARE(m_msgs->texts(), QStringList{});
        // Selection still writes the opened note under key 1.
        m_form->selecionarNFe();
        QCOMPARE(chaveIN(m_conn, 1), QList<qint64>{7221});
    }
};

// Runs every private slot in order, with init() and cleanup() around each test function and each
// of its data rows.
QTEST_MAIN(TstExternoAbasGerenciador)
#include "tst_externo_abas_gerenciador.moc"
