// The "5" browse and both record-editor families tried from outside on the real server: a title
// click on a query that has an ORDER BY marker and no WHERE marker, the delete question in each
// language, Enter and Tab over a value the clerk may not change, and the alignment of a listing
// built from a table view.
#include "telas_teste.h"

#include "LangDispatcher.h"
#include "reports/TF_Listagem.h"
#include "sql/ClausulasSQL.h"

#include <QLineEdit>
#include <QRegularExpression>

using namespace teste;

namespace {

// Marker lines are compared as whole lines of the statement, so this exact text, spacing included,
// must match what the title click writes.
const QString kWhere = QStringLiteral("/* Clausula WHERE */");
const QString kOrderBy = QStringLiteral("/* Clausula ORDER BY */");

} // namespace

// The slots lean on the fixture's m_erros, m_mensagens and valor(); QtTest calls init() before
// every data row as well as every slot, so each row starts after its own reinicia().
class TstExternoGrade5 : public QObject, FixtureTelas {
    Q_OBJECT

private slots:
    void initTestCase() { sobe(); }
    void cleanupTestCase() { desce(); }
    void init() { reinicia(); }

    // The click keeps what comes before the last ORDER BY marker, adds the WHERE marker when the
    // statement has none, and orders by the clicked column; a second click adds no second marker.
    void cliqueNoTitulo_data() {
        // sql is the statement as lines; comDirecao picks the table-view click, whose ORDER BY
        // carries a direction; mantidas are the lines expected to survive ahead of the markers;
        // poeWhere says whether the click must add a WHERE marker.
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<bool>("comDirecao");
        QTest::addColumn<QStringList>("mantidas");
        QTest::addColumn<bool>("poeWhere");
        const QStringList sel{QStringLiteral("select codigo, nome, valor, emissao, ativo"),
                              QStringLiteral("from teste.cliente")};
        // With soOrdem the kept lines are the two select lines, and the click must insert kWhere
        // ahead of kOrderBy, giving select, from, WHERE marker, ORDER BY marker, then the new
        // clause.
        const QStringList soOrdem = sel + QStringList{kOrderBy, QStringLiteral("order by codigo")};
        const QStringList ambas = sel + QStringList{kWhere, kOrderBy, QStringLiteral("order by codigo")};
        const QStringList nenhuma = sel;
        const QStringList condicao =
            sel + QStringList{QStringLiteral("where ativo in (0, 1)"), kOrderBy, QStringLiteral("order by codigo desc")};
        // Each statement shape runs once through the data grid click and once through the table
        // view click, eight rows in all.
        for (bool cx : {false, true}) {
            const char* via = cx ? "table view" : "data grid";
            QTest::addRow("%s: ORDER BY marker, no WHERE marker", via) << soOrdem << cx << sel << true;
            // The existing WHERE marker counts as a kept line, so poeWhere is false and no second
            // marker may appear.
            QTest::addRow("%s: both markers", via) << ambas << cx << (sel + QStringList{kWhere}) << false;
            QTest::addRow("%s: no marker", via) << nenhuma << cx << sel << true;
            // A written where clause is not the marker, so the marker is still added after it and
            // the condition is kept.
            QTest::addRow("%s: a condition, ORDER BY marker only", via)
                << condicao << cx << (sel + QStringList{QStringLiteral("where ativo in (0, 1)")}) << true;
        }
    }
    void cliqueNoTitulo() {
        QFETCH(QStringList, sql);
        QFETCH(bool, comDirecao);
        QFETCH(QStringList, mantidas);
        QFETCH(bool, poeWhere);
        Browse5 b;
        // Joined with newlines so each list element is one line, which lines() splits back for the
        // comparison below.
        b.MainTable->setSQL(sql.join(u'\n'));
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        QVERIFY(b.MainTable->active());
        // A negative column means the grid has no NOME field, and the click below would then have
        // nothing valid to act on.
        const int coluna = b.grade->columnOfField(QStringLiteral("NOME"));
        QVERIFY(coluna >= 0);
        b.grade->setSelectedColumn(coluna);
        // The two click paths differ only in the clause written: the table view one ends in ASC,
        // the data grid one has no direction.
        if (comDirecao)
            b.CliqueTituloCxGrid(b.grade, coluna);
        else
            b.CliqueTitulo(b.grade, coluna);
        QCOMPARE(m_erros, QStringList());
        // The last line is split off as the generated clause; all earlier lines must be the kept
        // ones, the optional WHERE marker and then the ORDER BY marker, in that order.
        QStringList linhas = b.MainTable->sql().lines();
        QVERIFY(!linhas.isEmpty());
        const QString ordem = linhas.takeLast();
        QCOMPARE(linhas, mantidas + (poeWhere ? QStringList{kWhere} : QStringList()) + QStringList{kOrderBy});
        // Compared without regard to case, so only the words, the quoted column name and the
        // direction matter.
        QCOMPARE(ordem.compare(comDirecao ? QStringLiteral("ORDER BY \"NOME\" ASC") : QStringLiteral("ORDER BY \"NOME\""),
                               Qt::CaseInsensitive),
                 0);
        // The clerk sees the rows by name.
        QVERIFY(b.MainTable->active());
        QStringList nomes;
        for (b.MainTable->first(); !b.MainTable->eof(); b.MainTable->next())
            nomes << b.MainTable->fieldByName(QStringLiteral("NOME")).asString();
        // Ascending by name over the four fixture rows, proving the rewritten statement was run
        // and not only stored.
        QCOMPARE(nomes, (QStringList{"Ana Paula", "Beto Ana", "Carla", "O'Brien"}));
        // Once more: still one WHERE marker and one ORDER BY clause.
        if (comDirecao)
            b.CliqueTituloCxGrid(b.grade, coluna);
        else
            b.CliqueTitulo(b.grade, coluna);
        QCOMPARE(m_erros, QStringList());
        const QString texto = b.MainTable->sql().text();
        // The regex counts lines that start with "order by" in any case; exactly one means the old
        // "order by codigo" was replaced and the second click did not stack another clause.
        QCOMPARE(texto.count(kWhere), 1);
        QCOMPARE(texto.count(kOrderBy), 1);
        QCOMPARE(texto.count(QRegularExpression(QStringLiteral("^order by"),
                                                QRegularExpression::CaseInsensitiveOption |
                                                    QRegularExpression::MultilineOption)),
                 1);
    }

    // Both families ask the same question in each language; No deletes nothing.
    void perguntaDeExclusao_data() {
        // idioma is the number passed to setActiveLanguage and indexes textos from 1, so language
        // 1 expects the first text.
        QTest::addColumn<int>("idioma");
        QTest::addColumn<int>("familia");
        QTest::addColumn<QString>("pergunta");
        const QStringList textos{QStringLiteral("Deseja excluir registro?"), QStringLiteral("Desea borrar el registro?"),
                                 QStringLiteral("Do you delete record?")};
        // Three languages times two editor families give six rows.
        for (int idioma = 1; idioma <= 3; ++idioma)
            for (int familia : {2, 5})
                QTest::addRow("language %d, family %d", idioma, familia) << idioma << familia << textos[idioma - 1];
    }
    void perguntaDeExclusao() {
        QFETCH(int, idioma);
        QFETCH(int, familia);
        QFETCH(QString, pergunta);
        core::TLangDispatcher idiomas;
        // Set before the editor is built and asked, so the question is read in the chosen
        // language.
        idiomas.setActiveLanguage(idioma);
        db::Query q(QStringLiteral("Data_Base"));
        q.setSQL(QString::fromLatin1(kSelect));
        // Cached updates with the statements from atualizacoes(u) set the dataset up as an
        // editor's would; the count at the end shows a No leaves the row in place.
        q.setCachedUpdates(true);
        db::UpdateSQL u;
        atualizacoes(u);
        q.setUpdateObject(&u);
        q.open();
        QVERIFY(q.locate(QStringLiteral("CODIGO"), 3));
        // The queued No answers the one question the delete asks.
        m_mensagens->answer(MsgDlgBtn::No);
        if (familia == 2) {
            Editor2 e(&q);
            e.ExcluiRegistro(q);
        } else {
            Editor5 e(&q);
            e.ExcluiRegistro(q, true);
        }
        // Restored before the checks, because a failing QCOMPARE returns at once and would
        // otherwise leave later tests in another language.
        idiomas.setActiveLanguage(1);
        // Exactly one message, the question itself, and nothing after it.
        QCOMPARE(m_mensagens->texts(), QStringList{pergunta});
        QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM teste.cliente WHERE codigo = 3")), QStringLiteral("1"));
    }

    // In an open editor, Enter and Tab pass over a value the clerk may not change; it can still be
    // clicked into, takes no typing, and the record saves without a word about it.
    void enterPassaPeloSomenteLeitura_data() {
        // Two families times Enter or Tab give four rows.
        QTest::addColumn<int>("familia");
        QTest::addColumn<bool>("tab");
        for (int familia : {2, 5}) {
            QTest::addRow("family %d, Enter", familia) << familia << false;
            QTest::addRow("family %d, Tab", familia) << familia << true;
        }
    }
    void enterPassaPeloSomenteLeitura() {
        QFETCH(int, familia);
        QFETCH(bool, tab);
        db::Query q(QStringLiteral("Data_Base"));
        q.setSQL(QString::fromLatin1(kSelect));
        q.setCachedUpdates(true);
        db::UpdateSQL u;
        atualizacoes(u);
        q.setUpdateObject(&u);
        q.open();
        QVERIFY(q.locate(QStringLiteral("CODIGO"), 1));
        // Made read-only on the dataset field, not on the widget, so the editor must learn it from
        // the field.
        q.fieldByName(QStringLiteral("NOME")).setReadOnly(true);
        // Owns the editor through its QDialog base, deleting it after altera() returns and the
        // checks run.
        std::unique_ptr<QDialog> dono;
        QLineEdit *codigo = nullptr, *nome = nullptr, *valorEd = nullptr;
        QWidget* botaoGrava = nullptr;
        std::function<void()> altera;
        if (familia == 2) {
            auto* e = new Editor2(&q);
            dono.reset(e);
            codigo = e->codigo, nome = e->nome, valorEd = e->valor;
            e->FirstTabField = e->codigo;
            botaoGrava = e->B_Grava;
            // AlteraRegistro opens the editor; the steps given to quandoAberta run only once it is
            // open.
            altera = [e, &q] { e->AlteraRegistro(q); };
        } else {
            auto* e = new Editor5(&q);
            dono.reset(e);
            codigo = e->codigo, nome = e->nome, valorEd = e->valor;
            e->FirstTabField = e->codigo;
            botaoGrava = e->B_Grava;
            altera = [e, &q] { e->AlteraRegistro(q); };
        }
        // Results are kept in locals and checked after altera(), since a QVERIFY inside the
        // callback would return only from the lambda.
        bool passou = false, clicado = false, semTexto = false;
        QString focoDepois, textoNome;
        quandoAberta(dono.get(), [&] {
            codigo->setFocus(Qt::TabFocusReason);
            // From codigo, Enter or Tab must skip the read-only nome and land on the value edit.
            QTest::keyClick(codigo, tab ? Qt::Key_Tab : Qt::Key_Return);
            QApplication::processEvents();
            QWidget* f = QApplication::focusWidget();
            // The focused widget's name goes into the failure message; "<nenhum>" when nothing
            // holds focus.
            focoDepois = f ? f->objectName() : QStringLiteral("<nenhum>");
            passou = f == valorEd;
            // Shift+Tab back from the value passes over it too.
            QTest::keyClick(valorEd, Qt::Key_Backtab);
            QApplication::processEvents();
            passou = passou && QApplication::focusWidget() == codigo;
            QTest::mouseClick(nome, Qt::LeftButton);
            QApplication::processEvents();
            clicado = nome->hasFocus();
            // Typed text must be refused, so the edit still shows the stored "Ana Paula".
            QTest::keyClicks(nome, "Zeca");
            textoNome = nome->text();
            QTest::keyClick(nome, Qt::Key_Return);
            QApplication::processEvents();
            // Enter must still leave nome, as on any other control.
            semTexto = !nome->hasFocus();
            // Saving must close the editor; rejecting a still-open one lets altera() return
            // instead of blocking the test.
            static_cast<QAbstractButton*>(botaoGrava)->click();
            if (dono->isVisible()) dono->reject();
        });
        altera();
        QVERIFY2(passou, qPrintable(QStringLiteral("focus went to %1").arg(focoDepois)));
        QVERIFY(clicado);
        QCOMPARE(textoNome, QStringLiteral("Ana Paula"));
        QVERIFY(semTexto);
        QCOMPARE(m_erros, QStringList());
        QCOMPARE(m_mensagens->texts(), QStringList());
        // The database name is unchanged after the save.
        QCOMPARE(valor(QStringLiteral("SELECT nome FROM teste.cliente WHERE codigo = 1")), QStringLiteral("Ana Paula"));
    }

    // A listing of a "5" grid: a table or banded view puts text, numbers and timestamps on the
    // right and the rest on the left; a data grid puts text on the left.
    void alinhamentoDaListagem_data() {
        // origem is the OrigemGrade value kept as an int and cast back in the test.
        QTest::addColumn<QString>("expressao");
        QTest::addColumn<int>("origem");
        QTest::addColumn<bool>("direita");
        const int dg = int(OrigemGrade::DataGrid5), tv = int(OrigemGrade::TableView5),
                  bv = int(OrigemGrade::BandedTableView5);
        // Each tuple holds a type name, an expression of that type, and whether the value is
        // right-aligned in a table or banded view and in a data grid; varchar, for example, is
        // right in a view and left in a grid.
        const QList<std::tuple<const char*, const char*, bool, bool>> tipos{
            {"varchar", "CAST(nome AS varchar(60))", true, false},
            {"smallint", "CAST(1 AS smallint)", true, true},
            {"integer", "CAST(1 AS integer)", true, true},
            {"bigint", "CAST(1 AS bigint)", true, true},
            {"double", "CAST(1.5 AS double precision)", true, true},
            {"numeric", "CAST(valor AS numeric(18,4))", true, true},
            {"timestamp", "CAST(emissao AS timestamp)", true, false},
            {"boolean", "ativo = 1", false, false},
            {"bytea", "CAST('ab' AS bytea)", false, false},
        };
        // Nine types times three origins give 27 rows.
        for (const auto& [nome, expr, naVisao, naGrade] : tipos) {
            QTest::addRow("table view, %s", nome) << QString(expr) << tv << naVisao;
            QTest::addRow("banded view, %s", nome) << QString(expr) << bv << naVisao;
            QTest::addRow("data grid, %s", nome) << QString(expr) << dg << naGrade;
        }
    }
    void alinhamentoDaListagem() {
        QFETCH(QString, expressao);
        QFETCH(int, origem);
        QFETCH(bool, direita);
        db::Query q(QStringLiteral("Data_Base"));
        q.setSQL(QStringLiteral("select %1 as coluna from teste.cliente order by codigo").arg(expressao));
        q.open();
        GradeListagem g;
        g.dataSet = &q;
        g.origem = OrigemGrade(origem);
        ColunaListagem c;
        c.campo = QStringLiteral("COLUNA");
        c.titulo = QStringLiteral("Coluna");
        c.largura = 120;
        g.colunas.push_back(c);
        TF_Listagem5 r;
        // Builds the bands from the single column; with one column the detail band should hold one
        // field and the header band one label.
        r.CriaRelatorio(g);
        std::vector<const report::Element*> dados;
        for (const report::Element& e : r.DetailBand1().elements)
            if (e.kind == report::ElementKind::Field) dados.push_back(&e);
        QCOMPARE(int(dados.size()), 1);
        // Right and left are checked apart, so exactly one of the two flags must be set.
        QCOMPARE(bool(dados[0]->alignment & Qt::AlignRight), direita);
        QCOMPARE(bool(dados[0]->alignment & Qt::AlignLeft), !direita);
        std::vector<const report::Element*> rotulos;
        for (const report::Element& e : r.ColumnHeaderBand1().elements)
            if (e.kind == report::ElementKind::Label) rotulos.push_back(&e);
        QCOMPARE(int(rotulos.size()), 1);
        // The header label follows the data's right alignment; its left flag is not checked.
        QCOMPARE(bool(rotulos[0]->alignment & Qt::AlignRight), direita);
    }
};

QTEST_MAIN(TstExternoGrade5)
#include "tst_externo_grade5.moc"
