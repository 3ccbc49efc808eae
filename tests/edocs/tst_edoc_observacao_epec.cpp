// The observation dialog and the EPEC list on the stand-in database, driven as the clerk does,
// with a manager that records what its resolve road gets: observations written to every
// selected document or to none, the text kept when the save fails; the EPEC list's ticks, its
// counter, the regeneration of each ticked note by origin, a regeneration failing half-way and
// only the ticked notes handed to the resolve road.
#include "TF_eDoc.h"
#include "TF_eDocContingenciaEPEC.h"
#include "TF_eDocObservacao.h"
#include "gerenciadorgravado.h"

#include "boundfixture.h"
#include "db/field.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "testdatabase.h"

#include <QScopeGuard>
#include <QSignalBlocker>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <ctime>

using namespace brexa;
using namespace brexa::edoc_dialogs;
using brexa::edocs::DocumentoSelecionado;
using brexa::test::execOn;
using brexa::test::queryValue;

// Drives the observation dialog and the EPEC list through GerenciadorGravado, checking what
// reaches the database and which notes GerenciadorGravado records in resolvidas.
class TstEdocObservacaoEpec : public QObject, BoundFixture {
    Q_OBJECT

    std::shared_ptr<RecordingMessageService> m_mensagens = std::make_shared<RecordingMessageService>();
    // Filled by the exception handler; cleanup requires it to be empty unless a case clears it
    // after checking it.
    QStringList m_erros;

    // Reads through the dialogs' session, so they see that session's uncommitted writes.
    QString valor(const QString& sql) { return queryValue(m_conn, sql); }
    // Reads through m_tdb, a separate session, so they see only committed rows. conexaoEncerrada
    // relies on this to read after the dialogs' backend is killed.
    QString super(const QString& sql) { return m_tdb.value(sql); }
    bool roda(const std::function<void()>& h) { return guard(h); }

private slots:
    void initTestCase() {
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        tzset();
        setMessageService(m_mensagens);
        setExceptionHandler([this](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                m_erros << QString::fromUtf8(x.what());
            }
        });
        // Seeds three outgoing notes. A trigger refuses any observation on 9999999903. Eleven
        // notes follow, with 8001 to 8010 using forma_emissao 4 and 8011 using 1. Each of the
        // eight origins gets items in its own tables, reached through sequencial_nota or through
        // chains of devolution rows.
        bindAfter(QStringLiteral(
            "insert into brexa_fis.empresa (codigo_empresa, razao_social) values (1, 'Frigorífico Modelo');\n"
            "insert into brexa_ven.entidade (id_entidade, codigo_entidade, nome) values (500, 50, 'Cliente');\n"
            "insert into brexa_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal) values\n"
            "  (1, 9999999901), (2, 9999999902), (3, 9999999903);\n"
            "insert into brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, id_nota_fiscal) values\n"
            "  (1, 1, 9999999911), (2, 1, 9999999912);\n"
            "insert into brexa_fis.cte (id_cte, situacao) values (21, 'A'), (22, 'A');\n"
            "insert into brexa_fis.mdfe (id_mdfe, situacao_mdfe) values (31, 'A'), (32, 'A');\n"
            "create function brexa_mat.recusa_observacao() returns trigger language plpgsql as $$\n"
            "begin if new.id_nota_fiscal = 9999999903 and new.observacoes_corpo is not null then raise exception 'observacao recusada'; end if;\n"
            "return new; end $$;\n"
            "create trigger recusa_observacao before update on brexa_mat.nota_saida\n"
            "  for each row execute function brexa_mat.recusa_observacao();\n"
            // EPEC notes, one per origin, with their origin items; 8009 authorised, 8010 in typing.
            "insert into brexa_nfe.nota_fiscal (id_nota_fiscal, numero_documento, serie, situacao, forma_emissao,\n"
            "  id_entidade_dest, origem, sequencial_nota, codigo_empresa, tipo_documento, chave_acesso) values\n"
            "  (8001, 1, '1', 'P', 4, 500, 'F', 101, 1, 1, 'k1'), (8002, 2, '1', 'P', 4, 500, 'A', 102, 1, 1, 'k2'),\n"
            "  (8003, 3, '1', 'R', 4, 500, 'ES', 103, 1, 0, 'k3'), (8004, 4, '1', 'P', 4, 500, 'FEA', 104, 1, 0, 'k4'),\n"
            "  (8005, 5, '1', 'P', 4, 500, 'FEM', 105, 1, 0, 'k5'), (8006, 6, '1', 'P', 4, 500, 'FE', 106, 1, 0, 'k6'),\n"
            "  (8007, 7, '1', 'P', 4, 500, 'DS', 107, 1, 0, 'k7'), (8008, 8, '1', 'P', 4, 500, 'DE', 108, 1, 1, 'k8'),\n"
            "  (8009, 9, '1', 'A', 4, 500, 'F', 109, 1, 1, 'k9'), (8010, 10, '1', 'D', 4, 500, 'F', 110, 1, 1, 'k10'),\n"
            "  (8011, 11, '1', 'P', 1, 500, 'F', 111, 1, 1, 'k11');\n"
            "insert into brexa_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto, id_item_saida_produto)\n"
            "  values (101, 1, 1011), (101, 2, 1012), (109, 1, 1091);\n"
            "insert into brexa_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida) values (1021, 102);\n"
            "insert into brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa) values (103, 1);\n"
            "insert into brexa_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada) values (1031, 103);\n"
            "insert into brexa_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada) values\n"
            "  (1041, 104), (1061, 106);\n"
            "insert into brexa_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada) values\n"
            "  (1051, 105), (1062, 106);\n"
            "insert into brexa_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada) values (71, 107);\n"
            "insert into brexa_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente) values (72, 71);\n"
            "insert into brexa_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota)\n"
            "  values (1071, 72);\n"
            "insert into brexa_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida) values (81, 108);\n"
            "insert into brexa_mat.entrada_nota_devolucao (id_entrada_nota_devolucao, id_nota_devolucao) values (82, 81);\n"
            "insert into brexa_pec.item_nota_devolucao (id_item_nota_devolucao, id_entrada_nota_devolucao) values (1081, 82);\n"));
    }
    void cleanupTestCase() {
        release();
        setExceptionHandler({});
        setMessageService(nullptr);
    }
    void init() {
        m_mensagens->clear();
        m_erros.clear();
        // Restores every observation column and the CT-e situation, clears user rights, the
        // recorded generation calls and the refusals, so each case sees the seeded state.
        m_tdb.exec("update brexa_mat.nota_saida set observacoes_corpo = null;"
                   "update brexa_mat.nota_entrada set observacoes_adicionais = null;"
                   "update brexa_fis.cte set observacoes_gerais = null, situacao = 'A';"
                   "update brexa_fis.mdfe set informacao_complementar = null;"
                   "delete from brexa.direito_usuario; delete from brexa_nfe.chamada_geracao;"
                   "delete from brexa_nfe.geracao_recusada");
    }
    void cleanup() { QCOMPARE(m_erros, QStringList()); }

    // Prepares each statement of both dialogs against the schema without running it.
    void instrucoesPreparam() {
        db::Query q;
        for (const QString& sql :
             {TF_eDocObservacao::SqlGravaSaida(), TF_eDocObservacao::SqlGravaEntrada(), TF_eDocObservacao::SqlGravaCTe(),
              TF_eDocObservacao::SqlGravaMDFe(), TF_eDocContingenciaEPEC::SqlNota(),
              TF_eDocContingenciaEPEC::SqlNotaOrigem(), TF_eDocContingenciaEPEC::SqlItensOrigem()}) {
            q.setSQL(sql);
            q.prepare();
        }
    }

    // Several documents of each kind: the question, then every one written.
    void observacoes_data() {
        // tipo is the key under which GerenciadorGravado keeps the selection; the table, column
        // and key column name where that kind's observation lives.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<qint64>("id1");
        QTest::addColumn<qint64>("id2");
        QTest::newRow("saida") << "ns" << "brexa_mat.nota_saida" << "observacoes_corpo" << "id_nota_fiscal"
                               << qint64(9999999901) << qint64(9999999902);
        QTest::newRow("entrada") << "ne" << "brexa_mat.nota_entrada" << "observacoes_adicionais" << "id_nota_fiscal"
                                 << qint64(9999999911) << qint64(9999999912);
        QTest::newRow("cte") << "ct" << "brexa_fis.cte" << "observacoes_gerais" << "id_cte" << qint64(21) << qint64(22);
        QTest::newRow("mdfe") << "mdf" << "brexa_fis.mdfe" << "informacao_complementar" << "id_mdfe" << qint64(31)
                              << qint64(32);
    }
    void observacoes() {
        QFETCH(QString, tipo);
        QFETCH(QString, tabela);
        QFETCH(QString, coluna);
        QFETCH(QString, chave);
        QFETCH(qint64, id1);
        QFETCH(qint64, id2);
        GerenciadorGravado g;
        g.abreObservacoes(tipo, tabela, coluna, chave, id1);
        // Two documents are selected while the dialog opens on the first. This triggers the "more
        // than one" question, and Yes writes the text to both.
        g.selecoes[tipo] = {DocumentoSelecionado{id1, "1", "A"}, DocumentoSelecionado{id2, "2", "A"}};
        TF_eDocObservacao d(g);
        d.FormShow();
        QVERIFY(!d.DBMemo1->isReadOnly());
        // The text carries an ampersand, a symbol and a newline, so the stored value must match
        // character for character.
        const QString texto = QStringLiteral("Entregar na doca 3 & conferir lacre nº 12\nSegunda linha");
        d.DBMemo1->setPlainText(texto);
        m_mensagens->answer(MsgDlgBtn::Yes);
        QVERIFY(d.gravaObservacoes());
        QVERIFY(m_mensagens->texts().first().startsWith(QStringLiteral("Atenção! Existe mais de uma")));
        // Quotes are doubled before the text is used as a SQL literal. The count must be 2, one
        // per selected document.
        QCOMPARE(valor(QStringLiteral("select count(*) from %1 where %2 = '%3' and %4 in (%5, %6)")
                           .arg(tabela, coluna, QString(texto).replace("'", "''"), chave)
                           .arg(id1)
                           .arg(id2)),
                 QStringLiteral("2"));
    }

    void recusadaNaoGrava() {
        GerenciadorGravado g;
        g.abreObservacoes("ns", "brexa_mat.nota_saida", "observacoes_corpo", "id_nota_fiscal", 9999999901);
        // 9999999903 is refused by the seeded trigger. The save is all or none, so 9999999901 must
        // stay empty too.
        g.selecoes["ns"] = {DocumentoSelecionado{9999999901, "1", "A"}, DocumentoSelecionado{9999999903, "3", "A"}};
        TF_eDocObservacao d(g);
        d.FormShow();
        d.DBMemo1->setPlainText(QStringLiteral("Texto novo"));
        m_mensagens->answer(MsgDlgBtn::Yes);
        QVERIFY(roda([&] { d.B_GravaClick(); }));
        QVERIFY(m_mensagens->texts().last().startsWith(QStringLiteral("Problemas ao gravar Observações!\r")));
        QCOMPARE(valor("select count(observacoes_corpo) from brexa_mat.nota_saida"), QStringLiteral("0"));
        QCOMPARE(d.DBMemo1->toPlainText(), QStringLiteral("Texto novo"));
        // The failed save must not leave the dialogs' connection inside a transaction.
        QVERIFY(!m_db->inTransaction());
    }

    // Inside a transaction of the caller's, the save leaves the commit to it.
    void dentroDaTransacaoDoChamador() {
        GerenciadorGravado g;
        g.abreObservacoes("ns", "brexa_mat.nota_saida", "observacoes_corpo", "id_nota_fiscal", 9999999901);
        g.selecoes["ns"] = {DocumentoSelecionado{9999999901, "1", "A"}};
        TF_eDocObservacao d(g);
        d.FormShow();
        d.DBMemo1->setPlainText(QStringLiteral("Do chamador"));
        // With the caller's transaction open, the dialog writes but does not commit. The separate
        // session still reads 0, and after the rollback the dialogs' own session reads 0 as well.
        m_db->startTransaction();
        QVERIFY(d.gravaObservacoes());
        QVERIFY(m_db->inTransaction());
        QCOMPARE(super("select count(observacoes_corpo) from brexa_mat.nota_saida"), QStringLiteral("0"));
        m_db->rollback();
        QCOMPARE(valor("select count(observacoes_corpo) from brexa_mat.nota_saida"), QStringLiteral("0"));
    }

    void recusaPerguntaNaoGrava() {
        GerenciadorGravado g;
        g.abreObservacoes("ct", "brexa_fis.cte", "observacoes_gerais", "id_cte", 21);
        g.selecoes["ct"] = {DocumentoSelecionado{21, "1", "A"}, DocumentoSelecionado{22, "2", "A"}};
        TF_eDocObservacao d(g);
        d.FormShow();
        d.DBMemo1->setPlainText(QStringLiteral("Nada"));
        // No to the multi-document question still returns true, but nothing is written.
        m_mensagens->answer(MsgDlgBtn::No);
        QVERIFY(d.gravaObservacoes());
        QCOMPARE(valor("select count(observacoes_gerais) from brexa_fis.cte"), QStringLiteral("0"));
    }

    // An empty text is stored as NULL, and a NULL reads back as an empty memo.
    void vazioENulo() {
        // Sets a value first so the case can tell clearing the column apart from never writing it.
        m_tdb.exec("update brexa_mat.nota_saida set observacoes_corpo = 'antes' where id_nota_fiscal = 9999999901");
        GerenciadorGravado g;
        g.abreObservacoes("ns", "brexa_mat.nota_saida", "observacoes_corpo", "id_nota_fiscal", 9999999901);
        g.selecoes["ns"] = {DocumentoSelecionado{9999999901, "1", "A"}};
        TF_eDocObservacao d(g);
        d.FormShow();
        QCOMPARE(d.DBMemo1->toPlainText(), QStringLiteral("antes"));
        d.DBMemo1->clear();
        QVERIFY(d.gravaObservacoes());
        QCOMPARE(valor("select coalesce(observacoes_corpo, 'NULO') from brexa_mat.nota_saida where id_nota_fiscal = "
                       "9999999901"),
                 QStringLiteral("NULO"));
        // A second dialog opened on the same note shows the NULL as an empty memo.
        g.abreObservacoes("ns", "brexa_mat.nota_saida", "observacoes_corpo", "id_nota_fiscal", 9999999901);
        TF_eDocObservacao d2(g);
        d2.FormShow();
        QCOMPARE(d2.DBMemo1->toPlainText(), QString());
    }

    // The read-only test looks at the dialog's own kind: a cancelled CT-e, an NF-e selection aside.
    void somenteLeituraPeloTipo() {
        GerenciadorGravado g;
        g.abreObservacoes("ct", "brexa_fis.cte", "observacoes_gerais", "id_cte", 21);
        g.selecoes["ns"] = {DocumentoSelecionado{9999999901, "1", "A"}};
        g.selecoes["ct"] = {DocumentoSelecionado{21, "1", "C"}};
        TF_eDocObservacao d(g);
        d.FormShow();
        QVERIFY(d.DBMemo1->isReadOnly());
        // With the states swapped, the CT-e is active and the memo is editable again, although the
        // NF-e selection is cancelled.
        g.selecoes["ns"] = {DocumentoSelecionado{9999999901, "1", "C"}};
        g.selecoes["ct"] = {DocumentoSelecionado{21, "1", "A"}};
        TF_eDocObservacao d2(g);
        d2.FormShow();
        QVERIFY(!d2.DBMemo1->isReadOnly());
    }

    void semDireitoDeAlterar() {
        // A no_update right for the session user makes the memo read-only, disables the button and
        // aborts a click without writing.
        m_tdb.exec(QStringLiteral("insert into brexa.direito_usuario (usuario, no_update) values ('%1', 1)")
                       .arg(valor("select upper(session_user)")));
        GerenciadorGravado g;
        g.abreObservacoes("ns", "brexa_mat.nota_saida", "observacoes_corpo", "id_nota_fiscal", 9999999901);
        g.selecoes["ns"] = {DocumentoSelecionado{9999999901, "1", "A"}};
        TF_eDocObservacao d(g);
        d.FormShow();
        QVERIFY(d.DBMemo1->isReadOnly());
        QVERIFY(!d.B_Grava->isEnabled());
        QVERIFY(!roda([&] { d.B_GravaClick(); }));
        QCOMPARE(valor("select count(observacoes_corpo) from brexa_mat.nota_saida"), QStringLiteral("0"));
    }

    // --- EPEC list ---

    // The dialogs register their openers with the manager, whose contingency button opens the
    // EPEC list over itself.
    void abertoPeloGerenciador() {
        // Every opener must be non-null, which shows that the dialogs built into this test
        // registered themselves.
        edocs::TelasGerenciador& telas = edocs::telasGerenciador();
        QVERIFY(telas.observacoes && telas.listaEPEC && telas.cancelamento && telas.cancelamentoImprime &&
                telas.inutilizacao && telas.inutilizacaoEdoc && telas.inutilizacaoCTe && telas.validaNumeroNota &&
                telas.impressaoComprovantes);
        const auto registrada = telas.listaEPEC;
        edocs::GerenciadorEdoc* aberto = nullptr;
        // The registered opener is swapped for one that records which manager it received, and it
        // is put back after the manager's scope ends.
        telas.listaEPEC = [&aberto](edocs::GerenciadorEdoc& g) { aberto = &g; };
        {
            edocs::TF_eDoc gerenciador;
            QVERIFY(roda([&] { gerenciador.btnContingencia->click(); }));
            QCOMPARE(aberto, static_cast<edocs::GerenciadorEdoc*>(&gerenciador));
        }
        telas.listaEPEC = registrada;
    }

    // Out of the normal mode the contingency button says why it does not open the EPEC list and
    // stops; in the normal mode it opens it.
    void contingenciaSoNoModoNormal_data() {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<bool>("abre");
        QTest::newRow("Normal") << "Normal" << true;
        QTest::newRow("EPEC") << "EPEC" << false;
        QTest::newRow("FS-DA") << "FS-DA" << false;
        QTest::newRow("SVC-AN") << "SVC-AN" << false;
    }
    void contingenciaSoNoModoNormal() {
        QFETCH(QString, modo);
        QFETCH(bool, abre);
        edocs::TelasGerenciador& telas = edocs::telasGerenciador();
        const auto registrada = telas.listaEPEC;
        // The scope guard puts the opener back even when a check returns early.
        const auto volta = qScopeGuard([&] { telas.listaEPEC = registrada; });
        bool aberto = false;
        telas.listaEPEC = [&aberto](edocs::GerenciadorEdoc&) { aberto = true; };
        edocs::TF_eDoc gerenciador;
        {
            // Signals are blocked so that refilling the combo and picking the mode do not run the
            // manager's mode-change handling.
            const QSignalBlocker bloqueio(gerenciador.comboModo);
            gerenciador.comboModo->clear();
            gerenciador.comboModo->addItems({"Normal", "FS-DA", "SVC-AN", "EPEC"});
            gerenciador.comboModo->setCurrentIndex(gerenciador.comboModo->findText(modo));
        }
        // Only the messages raised by the click are counted.
        m_mensagens->clear();
        // Run as the button runs it: a stop is the silent abort after the warning.
        QCOMPARE(roda([&] { gerenciador.btnContingenciaClick(); }), abre);
        QCOMPARE(aberto, abre);
        if (abre) {
            QVERIFY(m_mensagens->texts().isEmpty());
        } else {
            QCOMPARE(m_mensagens->texts(), QStringList{QStringLiteral("A forma de emissão deve estar no Modo Normal para "
                                                                      "realizar as transmissões. Por Favor Verifique")});
            QCOMPARE(m_mensagens->records().first().type, MsgDlgType::Warning);
        }
    }

    // The list holds the eight forma_emissao 4 notes in P or R (8001 to 8008). Its counters start
    // at 0 sent out of 8, 8 errors and 0 authorised.
    void listaEMarcas() {
        GerenciadorGravado g;
        TF_eDocContingenciaEPEC d(g);
        d.FormShow();
        // EPEC notes in P or R only (8009 authorised, 8010 in typing and 8011 in normal mode are left out).
        QCOMPARE(d.Q_Nota->recordCount(), 8);
        QCOMPARE(d.lblTransmQTD->text(), QStringLiteral("0 / 8"));
        QCOMPARE(d.lblErrosQTD->text(), QStringLiteral("8"));
        QCOMPARE(d.lblAutorizadosQTD->text(), QStringLiteral("0"));
        d.Q_Nota->first();
        d.Q_Nota->edit();
        // Unticks the first note. Since inverting afterwards gives {1,0,0,0,0,0,0,0}, every note
        // starts ticked.
        d.Q_Nota->fieldByName("sel").setAsInteger(0);
        d.Q_Nota->post();
        const auto marcas = [&] {
            QVector<int> r;
            for (d.Q_Nota->first(); !d.Q_Nota->eof(); d.Q_Nota->next()) r << int(d.Q_Nota->fieldByName("sel").asInteger());
            return r;
        };
        const QVector<int> antes = marcas();
        // MarcaNotas(2) inverts each tick, so doing it twice restores antes, and MarcaNotas(0)
        // clears them all.
        d.MarcaNotas(2);
        QCOMPARE(marcas(), (QVector<int>{1, 0, 0, 0, 0, 0, 0, 0}));
        d.MarcaNotas(2);
        QCOMPARE(marcas(), antes);
        d.MarcaNotas(0);
        QCOMPARE(marcas(), QVector<int>(8, 0));
    }

    // Each origin regenerates its note and its own items, inside the replication switch.
    void regeneracao_data() {
        // Each row gives, in call order, the routine, the id and the origin. gerar_nfe takes the
        // note's sequencial_nota, for example 101 for 8001. Each gerar_item_nfe takes an item of
        // that origin, as 1011 and 1012 from item_saida_produto for F. FE combines 1061 from the
        // species items with 1062 from the description items.
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("chamadas");
        QTest::newRow("F") << qint64(8001) << "gerar_nfe 101 F;gerar_item_nfe 1011 F;gerar_item_nfe 1012 F";
        QTest::newRow("A") << qint64(8002) << "gerar_nfe 102 A;gerar_item_nfe 1021 A";
        QTest::newRow("ES") << qint64(8003) << "gerar_nfe 103 ES;gerar_item_nfe 1031 ES";
        QTest::newRow("FEA") << qint64(8004) << "gerar_nfe 104 FEA;gerar_item_nfe 1041 FEA";
        QTest::newRow("FEM") << qint64(8005) << "gerar_nfe 105 FEM;gerar_item_nfe 1051 FEM";
        QTest::newRow("FE") << qint64(8006) << "gerar_nfe 106 FE;gerar_item_nfe 1061 FE;gerar_item_nfe 1062 FE";
        QTest::newRow("DS") << qint64(8007) << "gerar_nfe 107 DS;gerar_item_nfe 1071 DS";
        QTest::newRow("DE") << qint64(8008) << "gerar_nfe 108 DE;gerar_item_nfe 1081 DE";
    }
    void regeneracao() {
        QFETCH(qint64, id);
        QFETCH(QString, chamadas);
        GerenciadorGravado g;
        TF_eDocContingenciaEPEC d(g);
        d.FormShow();
        // Clears every tick, then ticks only the note under test.
        d.MarcaNotas(0);
        QVERIFY(d.Q_Nota->locate("id_nota_fiscal", id));
        d.Q_Nota->edit();
        d.Q_Nota->fieldByName("sel").setAsInteger(1);
        d.Q_Nota->post();
        QVERIFY(roda([&] { d.b_ResolverClick(); }));
        QCOMPARE(valor("select string_agg(rotina || ' ' || id || ' ' || origem, ';' order by ordem)"
                       " from brexa_nfe.chamada_geracao"),
                 chamadas);
        // Every recorded call must have run with replicacao '1', and afterwards the session's
        // replication_mode setting must read back as 0.
        QCOMPARE(valor("select count(*) from brexa_nfe.chamada_geracao where replicacao is distinct from '1'"),
                 QStringLiteral("0"));
        QCOMPARE(valor("select current_setting('brexa.replication_mode', true)"), QStringLiteral("0"));
        QCOMPARE(g.resolvidas, (QList<QList<qint64>>{{id}}));
        // Clauses 1 and 2 of clausula_in must both hold the regenerated note's id.
        QCOMPARE(valor("select string_agg(chave || ':' || numero, ',' order by chave) from brexa.clausula_in"
                       " where chave in (1, 2)"),
                 QStringLiteral("1:%1,2:%1").arg(id));
        QVERIFY(d.RichProgresso->toPlainText().endsWith(QStringLiteral("Processo Concluído")));
        QCOMPARE(d.lblTransmQTD->text(), QStringLiteral("1 / 8"));
    }

    // Only the ticked notes reach the resolve road; the counter never passes the total.
    void somenteMarcadasSaoResolvidas() {
        GerenciadorGravado g;
        TF_eDocContingenciaEPEC d(g);
        d.FormShow();
        QVERIFY(d.Q_Nota->locate("id_nota_fiscal", qint64(8002)));
        d.Q_Nota->edit();
        d.Q_Nota->fieldByName("sel").setAsInteger(0);
        d.Q_Nota->post();
        // The save resolves the seven ticked notes, skipping 8002, and records no generation call.
        QVERIFY(roda([&] { d.B_GravaClick(); }));
        QList<qint64> todas;
        for (const auto& l : g.resolvidas) todas << l;
        QCOMPARE(todas, (QList<qint64>{8001, 8003, 8004, 8005, 8006, 8007, 8008}));
        QCOMPARE(valor("select count(*) from brexa_nfe.chamada_geracao"), QStringLiteral("0"));
        QCOMPARE(d.lblTransmQTD->text(), QStringLiteral("7 / 8"));
        // While vEnviandoSefaz is set, each ContaEnvio adds one to the counter. Five more calls
        // from 7 would reach 12, but the label stops at 8 / 8.
        d.vEnviandoSefaz = true;
        for (int i = 0; i < 5; ++i) d.ContaEnvio();
        d.vEnviandoSefaz = false;
        QCOMPARE(d.lblTransmQTD->text(), QStringLiteral("8 / 8"));
        QVERIFY(d.B_Grava->isEnabled());
    }

    // A failure at the second note: the first stays whole, the second leaves nothing, nothing is
    // sent and the buttons come back.
    void falhaNaSegundaNota() {
        // Item 1021 belongs to 8002 (origin A), so its item generation is refused.
        m_tdb.exec("insert into brexa_nfe.geracao_recusada (tipo, id) values ('I', 1021)");
        GerenciadorGravado g;
        TF_eDocContingenciaEPEC d(g);
        d.FormShow();
        d.MarcaNotas(0);
        for (qint64 id : {qint64(8001), qint64(8002), qint64(8003)}) {
            QVERIFY(d.Q_Nota->locate("id_nota_fiscal", id));
            d.Q_Nota->edit();
            d.Q_Nota->fieldByName("sel").setAsInteger(1);
            d.Q_Nota->post();
        }
        // The click aborts and its one error names the refused item. The error is cleared so
        // cleanup passes.
        QVERIFY(!roda([&] { d.b_ResolverClick(); }));
        QCOMPARE(m_erros.size(), 1);
        QVERIFY(m_erros.first().contains(QStringLiteral("1021")));
        m_erros.clear();
        // 8001's calls survive whole. Nothing from 8002 remains, and 8003 is never reached.
        QCOMPARE(valor("select string_agg(rotina || ' ' || id, ';' order by ordem) from brexa_nfe.chamada_geracao"),
                 QStringLiteral("gerar_nfe 101;gerar_item_nfe 1011;gerar_item_nfe 1012"));
        QCOMPARE(valor("select current_setting('brexa.replication_mode', true)"), QStringLiteral("0"));
        QVERIFY(g.resolvidas.isEmpty());
        QVERIFY(d.B_Grava->isEnabled());
        QVERIFY(d.b_Resolver->isEnabled());
        QVERIFY(!d.vEnviandoSefaz);
        QVERIFY(!m_db->inTransaction());
    }

    // The session ended under the clerk: nothing written, the text kept. Last: it reconnects.
    void conexaoEncerrada() {
        GerenciadorGravado g;
        g.abreObservacoes("ns", "brexa_mat.nota_saida", "observacoes_corpo", "id_nota_fiscal", 9999999901);
        g.selecoes["ns"] = {DocumentoSelecionado{9999999901, "1", "A"}, DocumentoSelecionado{9999999902, "2", "A"}};
        TF_eDocObservacao d(g);
        d.FormShow();
        d.DBMemo1->setPlainText(QStringLiteral("Perdida?"));
        // The dialogs' own backend is ended from the m_tdb session, so the save below runs on a
        // dead connection.
        const QString pid = valor("select pg_backend_pid()");
        m_tdb.exec(QStringLiteral("select pg_terminate_backend(%1)").arg(pid));
        m_mensagens->answer(MsgDlgBtn::Yes);
        QVERIFY(!d.gravaObservacoes());
        QVERIFY(m_mensagens->texts().last().startsWith(QStringLiteral("Problemas ao gravar Observações!\r")));
        QCOMPARE(d.DBMemo1->toPlainText(), QStringLiteral("Perdida?"));
        // The count is read through m_tdb because the dialogs' session is gone.
        QCOMPARE(super("select count(observacoes_corpo) from brexa_mat.nota_saida"), QStringLiteral("0"));
    }
};

QTEST_MAIN(TstEdocObservacaoEpec)
#include "tst_edoc_observacao_epec.moc"
