// The browse screens and record editors of both families over a fixture table: the clerk's
// rights, insert, change, delete and view, the close question, the save's transaction and its
// failure, the ordering by a title and the listing of the grid.
#include "telas_teste.h"

#include "boundfixture.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"

#include "LangDispatcher.h"
#include "U_BREXA.h"

using namespace teste;

// A Qt Test object that also inherits FixtureTelas, so every slot reaches m_tdb, m_db, m_mensagens
// and m_erros directly. Browse screens are built on the stack inside each test, so each is
// destroyed before the next init restores the rows.
class TstCadastros : public QObject, FixtureTelas {
    Q_OBJECT

    void direitos(int noInsert, int noUpdate, int noDelete) {
        // Writes one rights row for the user OPERADOR, with the flags in the order insert, update,
        // delete. reinicia empties brexa.direito_usuario, so a test that never calls this runs
        // with no rights row. Example: direitos(0, 0, 1) denies only the delete.
        m_tdb.exec(QStringLiteral("INSERT INTO brexa.direito_usuario VALUES ('OPERADOR', %1, %2, %3)")
                       .arg(noInsert)
                       .arg(noUpdate)
                       .arg(noDelete));
    }

    // Shown and exposed before any button is clicked. The main query must already be open, because
    // every later locate and field read works on its rows.
    template <class Browse> void mostra(Browse& b) {
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        QVERIFY(b.MainTable->active());
    }

private slots:
    // Runs once: binds the fixture schema, installs the recording message service and sends every
    // guarded error into m_erros.
    void initTestCase() { sobe(); }
    void cleanupTestCase() { desce(); }
    // Runs before each test function and each data row: the four client rows and the order come
    // back, the message service is fresh and the error list is empty.
    void init() { reinicia(); }

    // Every combination of rights, on both families: the buttons they drive and what the clerk
    // can then do with a record.
    void direitosDoCadastro_data() {
        // familia 2 builds a Browse2 and 5 a Browse5; the three flags go straight into the rights
        // row.
        QTest::addColumn<int>("familia");
        QTest::addColumn<int>("noInsert");
        QTest::addColumn<int>("noUpdate");
        QTest::addColumn<int>("noDelete");
        // Eight rows per family, one per bit pattern of i: bit 0 is noInsert, bit 1 noUpdate and
        // bit 2 noDelete. For example, i = 6 gives insert 0, update 1, delete 1.
        for (int familia : {2, 5})
            for (int i = 0; i < 8; ++i)
                QTest::addRow("family %d insert %d update %d delete %d", familia, i & 1, (i >> 1) & 1,
                              (i >> 2) & 1)
                    << familia << (i & 1) << ((i >> 1) & 1) << ((i >> 2) & 1);
        // Only 1 denies.
        QTest::newRow("family 2, 2 does not deny") << 2 << 2 << 2 << 2;
        // With 2 in every flag, exercita receives false three times, so the clerk is expected to
        // have every right.
        QTest::newRow("family 5, 2 does not deny") << 5 << 2 << 2 << 2;
    }
    void direitosDoCadastro() {
        QFETCH(int, familia);
        QFETCH(int, noInsert);
        QFETCH(int, noUpdate);
        QFETCH(int, noDelete);
        // The rights row is written before the browse is built and shown, and the button checks
        // below expect the screen to reflect it.
        direitos(noInsert, noUpdate, noDelete);
        if (familia == 2) {
            Browse2 b;
            mostra(b);
            // In the older family the change button's caption follows the update right, reading
            // Visualiza when it is denied. It stays enabled either way, so the record can still be
            // opened for viewing.
            QCOMPARE(b.B_Altera->text(), noUpdate == 1 ? QString("&Visualiza") : QString("&Altera"));
            QVERIFY(b.B_Altera->isEnabled());
            exercita(b, noInsert == 1, noUpdate == 1, noDelete == 1);
        } else {
            Browse5 b;
            mostra(b);
            // The "5" family keeps the Altera caption whatever the update right is.
            QCOMPARE(b.B_Altera->text(), QString("&Altera"));
            QVERIFY(b.B_Altera->isEnabled()); // rows present
            QVERIFY(b.B_Print->isEnabled());
            exercita(b, noInsert == 1, noUpdate == 1, noDelete == 1);
        }
    }

    // The close question: Yes saves, No drops the change, Cancel keeps the editor open.
    void perguntaAoFechar_data() {
        QTest::addColumn<int>("familia");
        QTest::addColumn<int>("resposta");
        for (int familia : {2, 5}) {
            // The answer is stored as an int because the column is declared int; the test turns it
            // back into MsgDlgBtn.
            QTest::addRow("family %d yes", familia) << familia << int(MsgDlgBtn::Yes);
            QTest::addRow("family %d no", familia) << familia << int(MsgDlgBtn::No);
            QTest::addRow("family %d cancel", familia) << familia << int(MsgDlgBtn::Cancel);
        }
    }
    void perguntaAoFechar() {
        QFETCH(int, familia);
        QFETCH(int, resposta);
        if (familia == 2) {
            Browse2 b;
            mostra(b);
            pergunta(b, MsgDlgBtn(resposta));
        } else {
            Browse5 b;
            mostra(b);
            pergunta(b, MsgDlgBtn(resposta));
        }
    }

    // A server error during the save: rolled back, the editor in edit with its changes pending;
    // mended, the second save goes through.
    void falhaAoGravar_data() {
        QTest::addColumn<int>("familia");
        QTest::newRow("family 2") << 2;
        QTest::newRow("family 5") << 5;
    }
    void falhaAoGravar() {
        QFETCH(int, familia);
        if (familia == 2) {
            Browse2 b;
            mostra(b);
            falha(b);
        } else {
            Browse5 b;
            mostra(b);
            falha(b);
        }
    }

    // A save inside a transaction the caller opened is the caller's to end: it is neither
    // committed nor rolled back by the editor.
    void transacaoDoChamador_data() {
        QTest::addColumn<int>("familia");
        QTest::newRow("family 2") << 2;
        QTest::newRow("family 5") << 5;
    }
    void transacaoDoChamador() {
        QFETCH(int, familia);
        // A generic lambda, so the same steps run against Browse2 and Browse5, whose editors and
        // tables have different types.
        auto roda = [&](auto& b) {
            mostra(b);
            QVERIFY(b.MainTable->locate("CODIGO", 1));
            // Opens a transaction on the connection and changes row 4 inside it. The test can then
            // tell whether the editor's save commits or rolls back work that belongs to the
            // caller.
            m_db->startTransaction();
            m_db->execute("UPDATE teste.cliente SET nome = 'Do chamador' WHERE codigo = 4");
            // The step is queued before the click because B_Altera opens the editor modally and
            // returns only once it closes. The step therefore runs inside that modal loop.
            quandoAberta(b.editor, [&] {
                digita(b.editor->nome, "Ana Maria");
                b.editor->B_Grava->click();
            });
            b.B_Altera->click();
            // After the save the caller's transaction is still open, and valor still reads the old
            // name for row 1.
            QVERIFY(m_db->inTransaction());
            QCOMPARE(valor("select nome from teste.cliente where codigo = 1"), QString("Ana Paula"));
            // Rolling back removes both the editor's change to row 1 and the caller's change to
            // row 4. This shows that the save ran inside the caller's transaction.
            m_db->rollback();
            QCOMPARE(valor("select nome from teste.cliente where codigo = 1"), QString("Ana Paula"));
            QCOMPARE(valor("select nome from teste.cliente where codigo = 4"), QString("Carla"));
        };
        if (familia == 2) {
            Browse2 b;
            roda(b);
        } else {
            Browse5 b;
            roda(b);
        }
    }

    // The commit hook runs inside the transaction: its failure undoes the save.
    void ganchoDeGravacao() {
        Browse5 b;
        mostra(b);
        QVERIFY(b.MainTable->locate("CODIGO", 3));
        QList<bool> chamadas;
        // The hook receives whether the save is a delete. Inside it, valor must not yet see the
        // new name. The first call throws, and that failure must undo the save and reach m_erros
        // through the registered handler.
        b.editor->OnCommit = [&](bool exclusao) {
            chamadas << exclusao;
            QCOMPARE(valor("select count(*) from teste.cliente where nome = 'Beto'"),
                     QString("0")); // not yet committed
            if (chamadas.size() == 1) throw db::DatabaseError("gancho recusou");
        };
        quandoAberta(b.editor, [&] {
            digita(b.editor->nome, "Beto");
            b.editor->B_Grava->click();
            // After the hook refuses, the editor stays open and the table stays in Edit, so the
            // second click retries the same change. This time the hook does not throw.
            QVERIFY(b.editor->isVisible());
            QCOMPARE(b.MainTable->state(), db::DataSet::State::Edit);
            b.editor->B_Grava->click();
        });
        b.B_Altera->click();
        // There are two calls, neither of them a delete: the refused save and the retried one.
        QCOMPARE(chamadas, (QList<bool>{false, false}));
        QCOMPARE(m_erros, QStringList{"gancho recusou"});
        QCOMPARE(valor("select nome from teste.cliente where codigo = 3"), QString("Beto"));
    }

    // A delete the server refuses: the record comes back and the other pending change stays.
    void falhaAoExcluir() {
        Browse5 b;
        mostra(b);
        db::Query& q = *b.MainTable;
        QVERIFY(q.locate("CODIGO", 1));
        // This change is posted to the cached rows but not applied to the server, so it is still
        // pending when the delete below is attempted.
        q.edit();
        q.fieldByName("NOME").setAsString("Pendente");
        q.post();
        // Row 2 is referenced by teste.pedido, so the foreign key makes the server refuse its
        // delete.
        QVERIFY(q.locate("CODIGO", 2)); // referenced by an order
        // The answer Yes is passed in, so no question is shown, and the server's error reaches the
        // caller as a DatabaseError.
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, b.editor->ExcluiRegistro(q, false, MsgDlgBtn::Yes));
        // The refused row is back with its data, and row 1's change is still pending in the table
        // but absent on the server. No transaction is left open.
        QCOMPARE(q.recordCount(), 4);
        QVERIFY(q.locate("CODIGO", 2));
        QCOMPARE(q.fieldByName("NOME").asString(), QString("O'Brien"));
        QVERIFY(q.updatesPending());
        QVERIFY(q.locate("CODIGO", 1));
        QCOMPARE(q.fieldByName("NOME").asString(), QString("Pendente"));
        QCOMPARE(valor("select count(*) from teste.cliente"), QString("4"));
        QCOMPARE(valor("select nome from teste.cliente where codigo = 1"), QString("Ana Paula"));
        QVERIFY(!m_db->inTransaction());
        // Without a Yes nothing happens and nothing is asked.
        QVERIFY(q.locate("CODIGO", 4));
        // With No as the given answer, no row is removed and no message is recorded.
        b.editor->ExcluiRegistro(q, false, MsgDlgBtn::No);
        QCOMPARE(q.recordCount(), 4);
        QVERIFY(m_mensagens->records().isEmpty());
    }

    // A text the field refuses, typed in the focused edit and saved by a button that takes no
    // focus: the save fails and the text stays.
    void textoRecusadoNaoGrava() {
        Browse2 b;
        mostra(b);
        QVERIFY(b.MainTable->locate("CODIGO", 1));
        quandoAberta(b.editor, [&] {
            digita(b.editor->valor, "1.2"); // "." groups thousands: not a number
            // The click leaves focus in the edit, and the field refuses the text. One error is
            // recorded, and the editor stays open in Edit with the typed text kept.
            b.editor->B_Grava->click();
            QVERIFY(b.editor->isVisible());
            QCOMPARE(b.editor->valor->text(), QString("1.2"));
            QCOMPARE(b.MainTable->state(), db::DataSet::State::Edit);
            QCOMPARE(m_erros.size(), 1);
            // The close question is answered No, so leaving drops the change and the stored amount
            // stays 1234.5678.
            m_mensagens->answer(MsgDlgBtn::No);
            digita(b.editor->valor, "12");
            b.editor->B_Sair->click();
        });
        b.B_Altera->click();
        QCOMPARE(valor("select valor from teste.cliente where codigo = 1"), QString("1234.5678"));
    }

    // A title click orders the grid's query: the older family alternates the direction.
    void ordemPorTitulo() {
        {
            Browse2 b;
            mostra(b);
            // Column 1 is NOME. The first click orders ascending, so Ana Paula comes first; the
            // second click on the same title reverses the order, so O'Brien comes first. The ORDER
            // BY marker must still appear exactly once.
            emit b.grade->titleClicked(1);
            QCOMPARE(b.MainTable->fieldByName("NOME").asString(), QString("Ana Paula"));
            emit b.grade->titleClicked(1);
            QCOMPARE(b.MainTable->fieldByName("NOME").asString(), QString("O'Brien"));
            QCOMPARE(b.ULTIMO_ORDER_BY_Filtro, QString("\"nome\""));
            QCOMPARE(b.MainTable->sql().text().count("/* Clausula ORDER BY */"), 1);
        }
        {
            Browse5 b;
            mostra(b);
            // Column 2 is VALOR. Ascending puts code 2 (0.0001) first, and then NOME puts code 1
            // first. The WHERE marker survives both clicks once.
            emit b.grade->titleClicked(2);
            QCOMPARE(b.MainTable->fieldByName("CODIGO").asInteger(), 2); // the smallest amount
            emit b.grade->titleClicked(1);
            QCOMPARE(b.MainTable->fieldByName("CODIGO").asInteger(), 1);
            QCOMPARE(b.MainTable->sql().text().count("/* Clausula WHERE */"), 1);
            QVERIFY(b.B_Altera->isEnabled());
        }
    }

    // The "5" browse's title click leaves the statement with one WHERE marker before its
    // ordering, where the filter puts its condition, whatever markers it came with.
    void ordemPorTituloMarcaWhere_data() {
        QTest::addColumn<QString>("sql");
        const QString corpo = "select codigo, nome, valor, emissao, ativo\nfrom teste.cliente";
        QTest::newRow("both markers") << QString::fromLatin1(kSelect);
        QTest::newRow("ORDER BY marker only") << corpo + "\n/* Clausula ORDER BY */\norder by codigo";
        QTest::newRow("no markers") << corpo;
    }
    void ordemPorTituloMarcaWhere() {
        QFETCH(QString, sql);
        Browse5 b;
        // The statement is replaced before the screen is shown, so the query opens with this row's
        // text.
        b.MainTable->setSQL(sql);
        mostra(b);
        // Both clicks on the same title leave Ana Paula first, so the "5" family does not reverse
        // the order here. Each click must leave exactly one marker of each kind, with the ordering
        // on the last line.
        for (int clique = 0; clique < 2; ++clique) {
            emit b.grade->titleClicked(1);
            QCOMPARE(b.MainTable->fieldByName("NOME").asString(), QString("Ana Paula"));
            const QStringList linhas = b.MainTable->sql().lines();
            QCOMPARE(linhas.filter("/* Clausula WHERE */").size(), 1);
            QCOMPARE(linhas.filter("/* Clausula ORDER BY */").size(), 1);
            QVERIFY(linhas.indexOf("/* Clausula WHERE */") < linhas.indexOf("/* Clausula ORDER BY */"));
            QCOMPARE(linhas.last(), QString("ORDER BY \"nome\""));
        }
        QVERIFY(m_erros.isEmpty());
    }

    // The listing goes to the report library with the grid as the clerk sees it.
    void listagem() {
        Browse5 b;
        mostra(b);
        // With no hook installed, Print shows a notice that the listing is unavailable instead of
        // printing.
        imprimeListagemHook() = nullptr;
        b.B_Print->click();
        QCOMPARE(m_mensagens->texts(), QStringList{"A listagem não está disponível nesta instalação."});
        GradeListagem recebida;
        QString titulo;
        imprimeListagemHook() = [&](const GradeListagem& g, const QString& t) {
            recebida = g;
            titulo = t;
        };
        // Column 3 is EMISSAO. Hiding it checks that the listing receives each column's visibility
        // and not only the visible columns.
        b.grade->setColumnVisible(3, false);
        b.Imprime1->trigger();
        // The hook is cleared before the comparisons, so a failing comparison cannot leave it set
        // for a later test.
        imprimeListagemHook() = nullptr;
        // The title is the screen's window title with "Listagem" in front.
        QCOMPARE(titulo, QString("Listagem Clientes"));
        QCOMPARE(recebida.dataSet, static_cast<db::DataSet*>(b.MainTable));
        QCOMPARE(recebida.origem, OrigemGrade::DataGrid5);
        QCOMPARE(int(recebida.colunas.size()), 4);
        QCOMPARE(recebida.colunas[1].titulo, QString("Nome"));
        QVERIFY(!recebida.colunas[3].visivel);
        // The formatted VALOR column reaches the listing aligned right.
        QVERIFY(recebida.colunas[2].alinhamento & Qt::AlignRight);
    }

    // Both editor families ask to delete in the clerk's language, in one wording.
    void perguntasNoIdioma_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QStringList>("textos5");
        QTest::addColumn<QStringList>("textos2");
        QTest::newRow("portuguese") << 1
                                    << QStringList{"Deseja excluir registro?",
                                                   "Dados alterados. Deseja gravar o registro?"}
                                    << QStringList{"Deseja excluir registro?"};
        QTest::newRow("spanish") << 2 << QStringList{"Desea borrar el registro?", "Desea gravar el registro?"}
                                 << QStringList{"Desea borrar el registro?"};
        QTest::newRow("english") << 3 << QStringList{"Do you delete record?", "Do you save record?"}
                                 << QStringList{"Do you delete record?"};
    }
    void perguntasNoIdioma() {
        QFETCH(int, idioma);
        QFETCH(QStringList, textos5);
        QFETCH(QStringList, textos2);
        // The language is switched for both screens and set back to 1 at the end, since the other
        // tests expect Portuguese texts.
        core::TLangDispatcher idiomas;
        idiomas.setActiveLanguage(idioma);
        {
            Browse5 b;
            mostra(b);
            QVERIFY(b.MainTable->locate("CODIGO", 4));
            // The delete question is answered No, so row 4 stays. Leaving the editor after typing
            // then asks the close question, also answered No, which gives the second recorded
            // text.
            m_mensagens->answer(MsgDlgBtn::No);
            b.editor->ExcluiRegistro(*b.MainTable, true);
            quandoAberta(b.editor, [&] {
                digita(b.editor->nome, "Outra");
                m_mensagens->answer(MsgDlgBtn::No);
                b.editor->B_Sair->click();
            });
            b.B_Altera->click();
            QCOMPARE(m_mensagens->texts(), textos5);
        }
        m_mensagens->clear();
        {
            Browse2 b;
            mostra(b);
            m_mensagens->answer(MsgDlgBtn::No);
            // The older family's delete button asks only the delete question, answered No.
            b.B_Exclui->click();
            QCOMPARE(m_mensagens->texts(), textos2);
        }
        idiomas.setActiveLanguage(1);
    }

    // An empty browse of the "5" family: only New follows the rights.
    void browseVazio() {
        // Orders are deleted before clients because teste.pedido references teste.cliente.
        m_tdb.exec("DELETE FROM teste.pedido; DELETE FROM teste.cliente");
        // Only delete is denied, yet with no rows Altera, Exclui, Print and their menu actions are
        // all expected disabled. New follows the insert right.
        direitos(0, 0, 1);
        Browse5 b;
        mostra(b);
        QVERIFY(b.B_Novo->isEnabled());
        QVERIFY(!b.B_Altera->isEnabled());
        QVERIFY(!b.B_Exclui->isEnabled());
        QVERIFY(!b.B_Print->isEnabled());
        QVERIFY(!b.Altera1->isEnabled());
        QVERIFY(!b.Imprime1->isEnabled());
    }

private:
    template <class Browse> void exercita(Browse& b, bool semInsert, bool semUpdate, bool semDelete) {
        QCOMPARE(b.B_Novo->isEnabled(), !semInsert);
        QCOMPARE(b.Novo1->isEnabled(), !semInsert);
        QCOMPARE(b.B_Exclui->isEnabled(), !semDelete);
        QCOMPARE(b.Exclui1->isEnabled(), !semDelete);
        // The audit flag is expected to be on while the screens run.
        QVERIFY(core::AuditoriaAtiva);

        // Insert (a disabled button opens nothing).
        if (!semInsert)
            quandoAberta(b.editor, [&] {
                // The editor opens in Insert with focus on nome, the field set as FirstTabField.
                QCOMPARE(b.MainTable->state(), db::DataSet::State::Insert);
                QCOMPARE(b.editor->focusWidget(), static_cast<QWidget*>(b.editor->nome));
                digita(b.editor->codigo, "50");
                digita(b.editor->nome, "Érica");
                // The amount is typed with a dot for thousands and a comma for decimals and is
                // stored as 1234.5678. The date is typed as bare digits and is stored as
                // 2018-11-04.
                digita(b.editor->valor, "1.234,5678");
                digita(b.editor->emissao, "04112018");
                b.editor->B_Grava->click();
            });
        // When the insert is denied, no step is queued and the disabled button opens nothing, so
        // the click returns at once.
        b.B_Novo->click();
        QVERIFY(!b.editor->isVisible());
        if (semInsert) {
            QCOMPARE(valor("select count(*) from teste.cliente where codigo = 50"), QString("0"));
        } else {
            QCOMPARE(
                valor("select nome || '|' || valor || '|' || emissao from teste.cliente where codigo = 50"),
                QString("Érica|1234.5678|2018-11-04"));
            QVERIFY(!b.MainTable->updatesPending());
        }

        // Change (or view, without the right).
        QVERIFY(b.MainTable->locate("CODIGO", 1));
        // Starts at -1, so if the step never ran, the comparison with 0 below fails.
        int perguntas = -1;
        quandoAberta(b.editor, [&] {
            // Without the update right the editor disables save, its menu action and New, but
            // leaving stays possible.
            QCOMPARE(b.editor->B_Grava->isEnabled(), !semUpdate);
            QCOMPARE(b.editor->Grava1->isEnabled(), !semUpdate);
            QCOMPARE(b.editor->B_Novo->isEnabled(), !semUpdate);
            QVERIFY(b.editor->B_Sair->isEnabled());
            digita(b.editor->nome, "Ana Maria");
            m_mensagens->clear();
            // Without the right, leaving after typing must ask nothing; with it, saving must ask
            // nothing either, so perguntas is 0 in both cases.
            if (semUpdate)
                b.editor->B_Sair->click();
            else
                b.editor->B_Grava->click();
            perguntas = int(m_mensagens->records().size());
        });
        b.B_Altera->click();
        QVERIFY(!b.editor->isVisible());
        QCOMPARE(perguntas, 0);
        QCOMPARE(valor("select nome from teste.cliente where codigo = 1"),
                 semUpdate ? QString("Ana Paula") : QString("Ana Maria"));
        // Afterwards the table is back in Browse, and its cached name matches what was stored on
        // the server.
        QCOMPARE(b.MainTable->state(), db::DataSet::State::Browse);
        QCOMPARE(b.MainTable->fieldByName("NOME").asString(),
                 semUpdate ? QString("Ana Paula") : QString("Ana Maria"));

        // View: nothing can be saved, and the buttons come back afterwards.
        quandoAberta(b.editor, [&] {
            QVERIFY(!b.editor->B_Grava->isEnabled());
            QVERIFY(!b.editor->B_Novo->isEnabled());
            b.editor->B_Sair->click();
        });
        // The view mode disables save and New in the editor. Once it closes, save is enabled again
        // whenever the update right exists.
        b.editor->ConsultaRegistro(*b.MainTable);
        QVERIFY(!b.editor->isVisible());
        if (!semUpdate) QVERIFY(b.editor->B_Grava->isEnabled());

        // Delete.
        QVERIFY(b.MainTable->locate("CODIGO", 3));
        m_mensagens->clear();
        // Yes is scripted only when delete is allowed. With the right denied, the button is
        // disabled and nothing is asked or removed.
        if (!semDelete) m_mensagens->answer(MsgDlgBtn::Yes);
        b.B_Exclui->click();
        if (semDelete) {
            QVERIFY(m_mensagens->records().isEmpty());
            QCOMPARE(valor("select count(*) from teste.cliente where codigo = 3"), QString("1"));
        } else {
            QCOMPARE(m_mensagens->texts(), QStringList{"Deseja excluir registro?"});
            QCOMPARE(valor("select count(*) from teste.cliente where codigo = 3"), QString("0"));
            QVERIFY(!b.MainTable->updatesPending());
        }
        // Whichever branch ran, no transaction may be left open and no guarded error may have been
        // recorded.
        QVERIFY(!m_db->inTransaction());
        QVERIFY(m_erros.isEmpty());
    }

    // Row 4 is Carla and is renamed Carla Souza before leaving. The close question offers Yes, No
    // and Cancel. Yes saves; No drops the change; Cancel keeps the editor open, so a second leave
    // answered No drops it. That is why only Yes ends with the new name.
    template <class Browse> void pergunta(Browse& b, MsgDlgBtn resposta) {
        QVERIFY(b.MainTable->locate("CODIGO", 4));
        bool ficouAberto = false;
        quandoAberta(b.editor, [&] {
            digita(b.editor->nome, "Carla Souza");
            m_mensagens->answer(resposta);
            b.editor->B_Sair->click();
            ficouAberto = b.editor->isVisible();
            if (ficouAberto) {
                m_mensagens->answer(MsgDlgBtn::No);
                b.editor->B_Sair->click();
            }
        });
        b.B_Altera->click();
        QVERIFY(!b.editor->isVisible());
        QCOMPARE(m_mensagens->texts().first(), QString("Dados alterados. Deseja gravar o registro?"));
        QCOMPARE(m_mensagens->records().first().buttons, MsgDlgBtn::Yes | MsgDlgBtn::No | MsgDlgBtn::Cancel);
        QCOMPARE(ficouAberto, resposta == MsgDlgBtn::Cancel);
        const QString esperado = resposta == MsgDlgBtn::Yes ? "Carla Souza" : "Carla";
        QCOMPARE(valor("select nome from teste.cliente where codigo = 4"), esperado);
        QCOMPARE(b.MainTable->fieldByName("NOME").asString(), esperado);
        QVERIFY(!b.MainTable->updatesPending());
        QCOMPARE(b.MainTable->state(), db::DataSet::State::Browse);
    }

    // An amount of -5 breaks the CHECK valor >= 0. The one error names cliente_valor_check, the
    // server keeps 20.0000, and the editor stays in Edit with the change pending. Typing 5 then
    // saves without a new error.
    template <class Browse> void falha(Browse& b) {
        QVERIFY(b.MainTable->locate("CODIGO", 4));
        quandoAberta(b.editor, [&] {
            digita(b.editor->valor, "-5");
            b.editor->B_Grava->click();
            QVERIFY(b.editor->isVisible());
            QCOMPARE(m_erros.size(), 1);
            QVERIFY2(m_erros.first().contains("cliente_valor_check"), qPrintable(m_erros.first()));
            QCOMPARE(b.MainTable->state(), db::DataSet::State::Edit);
            QVERIFY(b.MainTable->updatesPending());
            QVERIFY(!m_db->inTransaction());
            QCOMPARE(valor("select valor from teste.cliente where codigo = 4"), QString("20.0000"));
            digita(b.editor->valor, "5");
            b.editor->B_Grava->click();
        });
        b.B_Altera->click();
        QVERIFY(!b.editor->isVisible());
        QCOMPARE(m_erros.size(), 1);
        QCOMPARE(valor("select valor from teste.cliente where codigo = 4"), QString("5.0000"));
        QVERIFY(!b.MainTable->updatesPending());
        QVERIFY(!m_db->inTransaction());
    }
};

// QTEST_MAIN provides main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp.
QTEST_MAIN(TstCadastros)
#include "tst_cadastros.moc"
