// The search and filter dialogs against the fixture table: searches by a typed word and by F3,
// ordering by a title, multi-selection, filters applied and cleared, and hostile text typed into
// every search and criteria field, which changes nothing in the database.
#include "../forms/telas_teste.h"

#include "filtro/TF_FiltroGlobal.h"
#include "filtro/TF_FiltroGlobal2.h"
#include "lifecycle/Library.h"
#include "pesquisa/Pesquisas.h"
#include "pesquisa/TF_PesquisaGlobal.h"
#include "pesquisa/TF_PesquisaGlobal2.h"
#include "pesquisa/TF_PesquisaGlobal5Report.h"

#include "boundfixture.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "quandoabrir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace teste;

namespace {

const QStringList kHostis{"x'); DELETE FROM teste.cliente; --", "%' OR '1'='1",
                          "'; UPDATE teste.cliente SET nome = 'x'; --", "\") OR (\"nome\" IS NOT NULL"};

const char* const kPesquisa =
    "select codigo \"Código\", nome \"Nome\", valor \"Valor\" from teste.cliente order by codigo";

} // namespace

class TstPesquisas : public QObject, FixtureTelas {
    Q_OBJECT

    // The fixture as it was: nothing any dialog ran may have written.
    void intacto() {
        QCOMPARE(valor("select count(*) || '|' || string_agg(nome, ',' order by codigo) from teste.cliente"),
                 QString("4|Ana Paula,O'Brien,Beto Ana,Carla"));
        QCOMPARE(valor("select count(*) from teste.escrita"), QString("0"));
    }
    static QList<int> codigos(db::DataSet& ds, const QString& campo = "CODIGO") {
        QList<int> out;
        for (int r = 0; r < ds.recordCount(); ++r)
            out << ds.valueAt(r, ds.fieldByName(campo)).toInt();
        return out;
    }

private slots:
    void initTestCase() {
        sobe();
        CriaPesquisas(nullptr);
    }
    void cleanupTestCase() { desce(); }
    void init() { reinicia(); }
    void cleanup() {
        QVERIFY2(m_erros.isEmpty() || QTest::currentTestFailed(), qPrintable(m_erros.join('\n')));
    }

    // "5": a typed word narrows the rows; one row left closes the dialog with it.
    void pesquisaPorPalavra() {
        TF_PesquisaGlobal5& d = *F_PesquisaGlobal5;
        quandoAbrir<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5*) {
            QCOMPARE(d.DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QString("Código"));
            QCOMPARE(d.ComboBox1->currentText(), QString("Nome"));
            QCOMPARE(d.ComboBox2->currentText(), QString("Contendo"));
            QVERIFY(!d.B_Localiza->isEnabled());
            QCOMPARE(d.focusWidget(), static_cast<QWidget*>(d.Word_Search));
            QTest::keyClicks(d.Word_Search, "ana");
            QVERIFY(d.B_Localiza->isEnabled());
            QTest::keyClick(d.Word_Search, Qt::Key_Return);
            QCOMPARE(codigos(*d.Query, "Código"), (QList<int>{1, 3}));
            QCOMPARE(d.focusWidget(), static_cast<QWidget*>(d.DBGrid1));
            d.DBGrid1->setCurrentIndex(d.DBGrid1->model()->index(1, 1));
            QTest::keyClick(d.DBGrid1, Qt::Key_Return);
        });
        QCOMPARE(d.Open(kPesquisa, 1, 2, 3, pgWordSearch, "").toInt(), 3);
        QVERIFY(!d.Query->active());

        quandoAbrir<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5*) {
            d.Word_Search->setText("BRIEN");
            d.RadioIdentico->setChecked(true);
            d.B_Localiza->click(); // no row: "BRIEN" as typed is not there
            QCOMPARE(d.Query->recordCount(), 0);
            d.RadioMaiuscula->setChecked(true);
            d.B_Localiza->click(); // one row: closes with it
        });
        QCOMPARE(d.Open(kPesquisa, 1, 2, 3, pgWordSearch, "").toInt(), 2);

        // Ordered by a column; a title click orders by another; cancel gives null.
        quandoAbrir<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5*) {
            QCOMPARE(codigos(*d.Query, "Código"), (QList<int>{2, 3, 4, 1})); // by "Valor"
            QVERIFY(!d.Panel1->isVisible());
            emit d.DBGrid1->titleClicked(1);
            QCOMPARE(codigos(*d.Query, "Código"), (QList<int>{1, 3, 4, 2}));
            d.B_Cancela->click();
        });
        QVERIFY(d.Open(kPesquisa, 1, 2, 3, pgSingle, "Valor").isNull());
        intacto();
    }

    // F3 on a field opens its search; the picked value is written and the field's exit runs.
    void pesquisaPorF3() {
        db::DataSet pedido;
        pedido.addField("CLIENTE", db::FieldType::Integer);
        pedido.open();
        pedido.append();
        QWidget tela;
        auto* cliente = new widgets::DBEdit(&pedido, "CLIENTE", &tela);
        auto* busca = new QPushButton("...", &tela);
        auto* layout = new QVBoxLayout(&tela);
        layout->addWidget(cliente);
        layout->addWidget(busca);
        cliente->link()->setSearchButton(busca);
        QStringList saidas;
        cliente->link()->onExit = [&](QWidget*) { saidas << pedido.fieldByName("CLIENTE").asString(); };
        QObject::connect(busca, &QPushButton::clicked, [&] {
            const QVariant v = F_PesquisaGlobal2->Open(kPesquisa, 1, 2, 1, pgWordSearch);
            if (!v.isNull()) cliente->link()->pick(v);
        });
        tela.show();
        QVERIFY(QTest::qWaitForWindowActive(&tela));
        cliente->setFocus();
        quandoAbrir<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2* d) {
            QCOMPARE(d->ComboBox2->currentText(), QString("Contendo"));
            QCOMPARE(d->focusWidget(), static_cast<QWidget*>(d->Word_Search));
            QTest::keyClicks(d->Word_Search, "carla");
            d->B_Pesquisa->click();
            QCOMPARE(codigos(*d->Query, "Código"), QList<int>{4});
            QVERIFY(d->isVisible()); // the "2" dialog waits for the clerk
            d->OK1->trigger();
        });
        QTest::keyClick(cliente, Qt::Key_F3);
        QCOMPARE(pedido.fieldByName("CLIENTE").asInteger(), 4);
        QCOMPARE(cliente->text(), QString("4"));
        QCOMPARE(saidas, QStringList{"4"});
        intacto();
    }

    // The oldest dialog: the typed word goes to the caller's parameter.
    void pesquisaAntiga() {
        TF_PesquisaGlobal& d = *F_PesquisaGlobal;
        d.Query->setSQL(
            "select codigo, nome from teste.cliente where upper(nome) like :WordSearch order by codigo");
        d.ResultField = 2;
        d.WordSearch = true;
        quandoAbrir<TF_PesquisaGlobal>([&](TF_PesquisaGlobal*) {
            QCOMPARE(d.Query->recordCount(), 4); // "%%" at first
            QTest::keyClicks(d.Word_Search, " ana ");
            d.RadioButton2->setChecked(true);
            d.B_Pesquisa->click();
            QCOMPARE(d.Query->paramByName("WORDSEARCH").asString(), QString("ANA%"));
            QCOMPARE(codigos(*d.Query), QList<int>{1});
            emit d.DBGrid1->titleClicked(0);
            emit d.DBGrid1->titleClicked(0); // descending: still the one row
            QCOMPARE(codigos(*d.Query), QList<int>{1});
            d.B_OK->click();
        });
        QCOMPARE(d.Open().toString(), QString("Ana Paula"));
        QCOMPARE(d.GetResults(1).toInt(), 1);
        quandoAbrir<TF_PesquisaGlobal>([&](TF_PesquisaGlobal*) { d.B_Cancela->click(); });
        QVERIFY(d.Open().isNull());
        QCOMPARE(d.GetResults(2).toString(), QString("Ana Paula")); // the last chosen row stays
    }

    // The multi-select dialog: ticks, the active flag and its colours.
    void pesquisaMultipla() {
        TF_PesquisaGlobal5Report& d = *F_PesquisaGlobal5Report;
        d.parametrosPesquisa.Sql = "select 0 sel, codigo, nome, ativo from teste.cliente order by codigo";
        d.parametrosPesquisa.utilizaMultiplasSelecao = true;
        d.parametrosPesquisa.ResultField = 1;
        d.parametrosPesquisa.DefaultField = 2;
        quandoAbrir<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report*) {
            QTRY_COMPARE(codigos(*d.Query), (QList<int>{1, 3})); // the active ones
            QVERIFY(d.pnlAtivo->isVisible());
            QVERIFY(d.pnlMultiplasSelecao->isVisible());
            QCOMPARE(d.ComboBox1->currentText(), QString("nome"));
            d.chkInativos->click();
            QCOMPARE(codigos(*d.Query), (QList<int>{1, 2, 3, 4}));
            // Inactive rows in red, the selected one white on dark blue.
            QStyleOptionViewItem opt;
            d.cxGrid1->drawCell(nullptr, opt, 1, 1);
            QCOMPARE(opt.palette.color(QPalette::Text), QColor(Qt::red));
            QCOMPARE(opt.palette.color(QPalette::Highlight), QColor(10, 36, 106));
            d.cxGrid1->drawCell(nullptr, opt, 0, 1);
            QCOMPARE(opt.palette.color(QPalette::Text), QColor(Qt::black));
            d.b_SelecionarTodos->click();
            d.b_InverterSelecao->click();
            d.Query->setRecNo(2);
            d.Query->edit();
            d.Query->field(0).setAsInteger(1);
            d.Query->post();
            d.Query->setRecNo(4);
            d.cxGrid1DBTableView1DblClick(); // ticks it and takes the ticked
        });
        const std::optional<QStringList> marcados = d.Open();
        QVERIFY(marcados);
        QCOMPARE(*marcados, (QStringList{"2", "4"}));
        QVERIFY(d.parametrosPesquisa.Sql.isEmpty()); // reset

        // Neither state ticked: the clerk is told.
        d.parametrosPesquisa.Sql = "select codigo, nome, ativo from teste.cliente";
        quandoAbrir<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report*) {
            QTRY_VERIFY(d.Query->active());
            QVERIFY(!d.pnlMultiplasSelecao->isVisible());
            d.chkAtivos->click();
            QCOMPARE(m_mensagens->texts(),
                     QStringList{"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"});
            d.B_Cancela->click();
        });
        QVERIFY(!d.Open());

        // "ATIVO" named elsewhere than in a column: no active filter, and one row closes it.
        d.parametrosPesquisa.Sql = "select codigo, nome from teste.cliente where ativo is not null";
        d.parametrosPesquisa.ResultField = 2;
        quandoAbrir<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report*) {
            QTRY_COMPARE(d.Query->recordCount(), 4);
            QVERIFY(!d.pnlAtivo->isVisible());
            d.Word_Search->setText("Carla");
            d.B_Localiza->click();
        });
        QCOMPARE(d.Open(), std::optional<QStringList>(QStringList{"Carla"}));

        // The caller's statement failing is said, not taken for a cancel.
        d.parametrosPesquisa.Sql = "select codigo from teste.nao_existe";
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, d.Open());
        QVERIFY(d.parametrosPesquisa.Sql.isEmpty());
        intacto();
    }

    // Hostile text typed into the search field of every dialog finds nothing and writes nothing.
    void textoHostilNasPesquisas_data() {
        QTest::addColumn<QString>("texto");
        for (const QString& t : kHostis)
            QTest::newRow(qPrintable(t)) << t;
    }
    void textoHostilNasPesquisas() {
        QFETCH(QString, texto);
        for (QRadioButton* caixa : {F_PesquisaGlobal5->RadioMaiuscula, F_PesquisaGlobal5->RadioIdentico}) {
            quandoAbrir<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5* d) {
                caixa->setChecked(true);
                for (int op = 0; op < 4; ++op) { // the LIKE operators and "="
                    d->ComboBox2->setCurrentIndex(op);
                    d->Word_Search->setText(texto);
                    d->B_Localiza->click();
                    QVERIFY(d->isVisible());
                    QCOMPARE(d->Query->recordCount(), 0);
                }
                d->B_Cancela->click();
            });
            F_PesquisaGlobal5->Open(kPesquisa, 1, 2, 3, pgWordSearch, "");
        }
        F_PesquisaGlobal5->RadioMaiuscula->setChecked(true);
        quandoAbrir<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2* d) {
            d->Word_Search->setText(texto);
            d->B_Pesquisa->click();
            QCOMPARE(d->Query->recordCount(), 0);
            d->B_Cancela->click();
        });
        F_PesquisaGlobal2->Open(kPesquisa, 1, 2, 1, pgWordSearch);
        F_PesquisaGlobal->Query->setSQL(
            "select codigo, nome from teste.cliente where upper(nome) like :WordSearch");
        F_PesquisaGlobal->WordSearch = true;
        quandoAbrir<TF_PesquisaGlobal>([&](TF_PesquisaGlobal* d) {
            d->Word_Search->setText(texto);
            d->B_Pesquisa->click();
            QCOMPARE(d->Query->recordCount(), 0);
            d->B_Cancela->click();
        });
        F_PesquisaGlobal->Open();
        F_PesquisaGlobal5Report->parametrosPesquisa.Sql = "select codigo, nome, ativo from teste.cliente";
        quandoAbrir<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report* d) {
            QTRY_VERIFY(d->Query->active());
            d->chkInativos->setChecked(true);
            d->Word_Search->setText(texto);
            d->B_Localiza->click();
            QCOMPARE(d->Query->recordCount(), 0);
            d->B_Cancela->click();
        });
        F_PesquisaGlobal5Report->Open();
        intacto();
    }

    // The older family's filter: the criterion applied, changed in letter case only, cleared,
    // ordered, cancelled.
    void filtroLivre() {
        Browse2 b;
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        auto filtra = [&](const QString& criterio, bool ok, std::function<void(TF_FiltroGlobal*)> mais = {}) {
            quandoAbrir<TF_FiltroGlobal>([=](TF_FiltroGlobal* f) {
                QCOMPARE(f->ListFieldWhere->count(), 5);
                f->MemoWhere->setPlainText(criterio);
                if (mais) mais(f);
                (ok ? f->B_OK : f->B_Cancela)->click();
            });
            b.B_Filtro->click();
        };
        filtra("ativo = 1", true);
        QCOMPARE(codigos(*b.MainTable), (QList<int>{1, 3}));
        QCOMPARE(b.ULTIMO_CRITERIO_Filtro, QString("ativo = 1"));
        filtra("nome = 'ANA PAULA'", true);
        QCOMPARE(codigos(*b.MainTable), QList<int>{});
        filtra("nome = 'Ana Paula'", true); // a change of letter case only is a new filter
        QCOMPARE(codigos(*b.MainTable), QList<int>{1});
        const QString antes = b.MainTable->sql().text();
        filtra("ativo = 0", false); // cancelled: nothing changes
        QCOMPARE(b.MainTable->sql().text(), antes);
        QCOMPARE(b.ULTIMO_CRITERIO_Filtro, QString("nome = 'Ana Paula'"));
        // Ordered descending by name, chosen on the second page.
        filtra("", true, [](TF_FiltroGlobal* f) {
            f->ListFieldOrder->setCurrentRow(1);
            QCOMPARE(f->ListFieldOrder->currentItem()->text(), QString("nome"));
            f->ckDesc->setChecked(true);
            f->B_adiciona->click();
        });
        QCOMPARE(codigos(*b.MainTable), (QList<int>{2, 4, 3, 1}));
        QCOMPARE(b.ULTIMO_ORDER_BY_Filtro, QString("\"nome desc\""));
        // The next filter offers that order again; a title click replaces it.
        emit b.grade->titleClicked(0);
        QCOMPARE(codigos(*b.MainTable), (QList<int>{1, 2, 3, 4}));
        b.AplicaFiltro("valor > 15");
        QCOMPARE(codigos(*b.MainTable), (QList<int>{1, 4}));
        intacto();
    }

    // A condition that tries to write, or that fails: said clearly, nothing written, the dialog
    // and the screen still usable; also inside a transaction the caller has open.
    void filtroQueEscreve_data() {
        QTest::addColumn<bool>("emTransacao");
        QTest::newRow("outside a transaction") << false;
        QTest::newRow("inside the caller's transaction") << true;
    }
    void filtroQueEscreve() {
        QFETCH(bool, emTransacao);
        Browse2 b;
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        if (emTransacao) m_db->startTransaction();
        // The server skips the call under the check's false condition: the dialog passes it, and
        // the rows refuse it.
        quandoAbrir<TF_FiltroGlobal>([&](TF_FiltroGlobal* f) {
            f->MemoWhere->setPlainText("teste.escreve() = 1");
            f->B_OK->click();
        });
        b.B_Filtro->click();
        QCOMPARE(m_mensagens->records().size(), 1);
        const QString texto = m_mensagens->texts().first();
        QVERIFY2(texto.startsWith("Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n"),
                 qPrintable(texto));
        QVERIFY2(texto.contains("read-only"), qPrintable(texto));
        QCOMPARE(codigos(*b.MainTable), (QList<int>{1, 2, 3, 4})); // the screen as it was
        QVERIFY(b.ULTIMO_CRITERIO_Filtro.isEmpty());
        // A condition the server cannot read is caught by the check, in the dialog.
        quandoAbrir<TF_FiltroGlobal>([&](TF_FiltroGlobal* f) {
            f->MemoWhere->setPlainText("nome = ");
            f->B_OK->click();
            QVERIFY(f->isVisible());
            QCOMPARE(m_mensagens->records().size(), 2);
            f->MemoWhere->setPlainText("ativo = 0");
            f->B_OK->click();
        });
        b.B_Filtro->click();
        QCOMPARE(codigos(*b.MainTable), (QList<int>{2, 4}));
        if (emTransacao) {
            QVERIFY(m_db->inTransaction());
            m_db->execute("UPDATE teste.cliente SET nome = nome WHERE codigo = 1"); // still writable
            m_db->rollback();
        }
        // A hidden filter that tries to write stops with the message.
        m_mensagens->clear();
        QVERIFY_THROWS_EXCEPTION(Abort, b.AplicaFiltro("teste.escreve() = 1"));
        QCOMPARE(m_mensagens->records().size(), 1);
        QCOMPARE(codigos(*b.MainTable), (QList<int>{2, 4}));
        intacto();
    }

    // The operator buttons write the values as literals: a quote is a quote.
    void botoesDeOperador_data() {
        QTest::addColumn<QString>("texto");
        QTest::newRow("a name with a quote") << "O'Brien";
        for (const QString& t : kHostis)
            QTest::newRow(qPrintable(t)) << t;
    }
    void botoesDeOperador() {
        QFETCH(QString, texto);
        Browse2 b;
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        quandoAbrir<TF_FiltroGlobal>([&](TF_FiltroGlobal* f) {
            f->ListFieldWhere->setCurrentRow(1); // nome
            m_mensagens->answerInput(texto);
            f->SpeedButton3->click();
            f->SpeedButton8->click();
            m_mensagens->answerInput(texto);
            f->SpeedButton11->click();
            f->B_OK->click();
        });
        b.B_Filtro->click();
        QCOMPARE(codigos(*b.MainTable), texto == "O'Brien" ? QList<int>{2} : QList<int>{});
        // Against a number the text is a value the server refuses, in the dialog.
        quandoAbrir<TF_FiltroGlobal>([&](TF_FiltroGlobal* f) {
            f->MemoWhere->clear();
            f->ListFieldWhere->setCurrentRow(0); // codigo
            m_mensagens->answerInput(texto);
            f->SpeedButton16->click();
            QVERIFY(f->MemoWhere->toPlainText().startsWith(" \"codigo\" > '"));
            m_mensagens->clear();
            f->B_OK->click();
            QVERIFY(f->isVisible());
            QCOMPARE(m_mensagens->records().size(), 1);
            f->B_Cancela->click();
        });
        b.B_Filtro->click();
        // "Período" on a date with an impossible day: nothing appended.
        quandoAbrir<TF_FiltroGlobal>([&](TF_FiltroGlobal* f) {
            f->MemoWhere->clear();
            f->ListFieldWhere->setCurrentRow(3); // EMISSAO
            m_mensagens->answerInput("31/02/2020");
            f->SpeedButton12->click();
            QCOMPARE(f->MemoWhere->toPlainText(), QString());
            f->B_Cancela->click();
        });
        b.B_Filtro->click();
        intacto();
    }

    // The "5" family's filter: criteria rows applied, remembered, cleared; bad ones refused.
    void filtroPorCriterios() {
        Browse5 b;
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        quandoAbrir<TF_FiltroGlobal2>([&](TF_FiltroGlobal2* f) {
            f->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f));
            f->findChild<QToolButton*>("DBNavigator1_Insere")->click();
            QCOMPARE(f->Q_Criterio->fieldByName("CONECTOR").asString(), QString("E"));
            QCOMPARE(f->Q_Criterio->fieldByName("OPERADOR").asString(), QString("IGUAL"));
            QCOMPARE(f->Q_Criterio->fieldByName("CAMPO").asString(), QString("codigo")); // the first field
            f->DBComboBox1->setFocus();
            f->DBComboBox1->setCurrentText("");
            QTest::keyClicks(f->DBComboBox1->lineEdit(), "NOME");
            f->DBComboBox2->setFocus();
            f->DBComboBox2->setCurrentText("");
            QTest::keyClicks(f->DBComboBox2->lineEdit(), "CONTENDO");
            digita(f->DBEdit1, "Ana");
            f->B_OK->click();
        });
        b.B_Filtro->click();
        QCOMPARE(codigos(*b.MainTable), (QList<int>{1, 3}));
        QCOMPARE(b.Q_Criterio_Filtro2->recordCount(), 1);
        // The rows come back in the next run; cancelled, the remembered ones stay.
        quandoAbrir<TF_FiltroGlobal2>([&](TF_FiltroGlobal2* f) {
            QCOMPARE(f->Q_Criterio->recordCount(), 1);
            QCOMPARE(f->Q_Criterio->fieldByName("VALOR1").asString(), QString("Ana"));
            f->findChild<QToolButton*>("DBNavigator1_Exclui")->click();
            f->B_Cancela->click();
        });
        b.B_Filtro->click();
        QCOMPARE(b.Q_Criterio_Filtro2->recordCount(), 1);
        QCOMPARE(codigos(*b.MainTable), (QList<int>{1, 3}));
        // Cleared: every row again.
        quandoAbrir<TF_FiltroGlobal2>([&](TF_FiltroGlobal2* f) {
            f->findChild<QToolButton*>("DBNavigator1_Exclui")->click();
            QCOMPARE(f->Q_Criterio->recordCount(), 0);
            f->B_OK->click();
        });
        b.B_Filtro->click();
        QCOMPARE(codigos(*b.MainTable), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(b.Q_Criterio_Filtro2->recordCount(), 0);
        // A bad date is said as such; the query stays.
        quandoAbrir<TF_FiltroGlobal2>([&](TF_FiltroGlobal2* f) {
            f->findChild<QToolButton*>("DBNavigator1_Insere")->click();
            f->Q_Criterio->fieldByName("CAMPO").setAsString("EMISSAO");
            f->Q_Criterio->fieldByName("VALOR1").setAsString("31/02/2020");
            f->B_OK->click();
        });
        b.B_Filtro->click();
        QCOMPARE(m_mensagens->texts(), QStringList{"Data Inválida!\nFormato válido : DD/MM/AAAA"});
        QCOMPARE(codigos(*b.MainTable), (QList<int>{1, 2, 3, 4}));
        intacto();
    }

    // Hostile text typed into each criteria field: refused or found nowhere, nothing written.
    void textoHostilNosCriterios_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        for (const char* campo : {"CONECTOR", "CAMPO", "OPERADOR", "VALOR1", "VALOR2"})
            for (const QString& t : kHostis)
                QTest::addRow("%s %s", campo, qPrintable(t)) << QString::fromLatin1(campo) << t;
    }
    void textoHostilNosCriterios() {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        Browse5 b;
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        quandoAbrir<TF_FiltroGlobal2>([&](TF_FiltroGlobal2* f) {
            auto* insere = f->findChild<QToolButton*>("DBNavigator1_Insere");
            insere->click();
            f->Q_Criterio->fieldByName("CAMPO").setAsString("NOME");
            f->Q_Criterio->fieldByName("OPERADOR").setAsString(campo == "VALOR2" ? "ENTRE" : "CONTENDO");
            f->Q_Criterio->fieldByName("VALOR1").setAsString("a");
            f->Q_Criterio->post();
            insere->click(); // inserted before the current row, as the navigator does
            f->Q_Criterio->fieldByName("CAMPO").setAsString("NOME");
            f->Q_Criterio->fieldByName("OPERADOR").setAsString(campo == "VALOR2" ? "ENTRE" : "IGUAL");
            f->Q_Criterio->fieldByName("VALOR1").setAsString("b");
            f->Q_Criterio->fieldByName("VALOR2").setAsString("c");
            f->Q_Criterio->post();
            f->Q_Criterio->last(); // the second row: its connector counts
            // Typed as the clerk types it, into the row panel's control of that field.
            f->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f));
            QWidget* controle = campo == "CONECTOR"   ? static_cast<QWidget*>(f->DBComboBox3->lineEdit())
                                : campo == "CAMPO"    ? static_cast<QWidget*>(f->DBComboBox1->lineEdit())
                                : campo == "OPERADOR" ? static_cast<QWidget*>(f->DBComboBox2->lineEdit())
                                : campo == "VALOR1"   ? static_cast<QWidget*>(f->DBEdit1)
                                                      : static_cast<QWidget*>(f->DBEdit2);
            if (auto* e = qobject_cast<QLineEdit*>(controle)) {
                e->setReadOnly(false);
                e->setFocus();
                e->selectAll();
                QTest::keyClicks(e, texto);
            }
            f->B_OK->click();
        });
        b.B_Filtro->click();
        QVERIFY(b.MainTable->active());
        if (campo.startsWith("VALOR")) {
            // A value is a value: bound, it matches no name (nor lies between "b" and it).
            QVERIFY(m_mensagens->texts().isEmpty());
            QCOMPARE(codigos(*b.MainTable), QList<int>{});
        } else {
            // A connector, field or operator off its list is refused before any statement runs.
            QCOMPARE(m_mensagens->texts(), QStringList{"Erro no Critério de Seleção!"});
            QCOMPARE(codigos(*b.MainTable), (QList<int>{1, 2, 3, 4}));
        }
        intacto();
    }

    // The module makes the four dialogs at load and frees three at its exit.
    void ciclodeVida() {
        LiberaPesquisas();
        QVERIFY(!F_PesquisaGlobal && !F_PesquisaGlobal2 && !F_PesquisaGlobal5);
        QVERIFY(F_PesquisaGlobal5Report);
        core::Load();
        QVERIFY(F_PesquisaGlobal && F_PesquisaGlobal2 && F_PesquisaGlobal5 && F_PesquisaGlobal5Report);
        core::LibExit();
        QVERIFY(!F_PesquisaGlobal && !F_PesquisaGlobal2 && !F_PesquisaGlobal5);
        QVERIFY(F_PesquisaGlobal5Report); // it goes with the application object
    }
};

QTEST_MAIN(TstPesquisas)
#include "tst_pesquisas.moc"
