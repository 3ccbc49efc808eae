// The SQL the framework builds for ordering, searching and filtering: each case gives the text
// expected and the rows the server returns for it, so every built statement is run for real.
#include "sql/ClausulasSQL.h"

#include "boundfixture.h"
#include "db/query.h"

#include <QtTest>

using namespace brexa;
using namespace brexa::framework::sql;

namespace {

// Checks the clause builders of sql/ClausulasSQL against a live server. Each data table pairs an
// input statement with the exact text a builder must produce, and with the codigo values the
// server must return when that text is opened. The fixture's five rows hold the edge cases the
// builders meet: a quote in a name, a tiny negative amount and an 18-digit one, a NULL city, a
// leap day, a NULL date, and both an empty and a NULL obs. codigos() runs any built statement,
// campos() gives the condition builders their field descriptions, and linhasNaTabela() confirms
// that no typed value changed the table.
const char* const kFixture = R"(
CREATE SCHEMA teste AUTHORIZATION brexa;
CREATE TABLE teste.cliente (codigo numeric(9) PRIMARY KEY, nome varchar(60), cidade varchar(40),
                            valor numeric(18,4), emissao date, ativo numeric(1), obs text);
INSERT INTO teste.cliente VALUES
  (1, 'Ana Paula', 'Campinas', 1234.5, '2018-11-04', 1, 'primeira'),
  (2, 'O''Brien', 'São Paulo', -0.0001, '2018-11-05', 0, NULL),
  (3, 'Beto Ana', 'Campinas', 99999999999999.9999, '2018-11-06', 1, ''),
  (10, 'Carla', NULL, 10, '2024-02-29', 1, 'x'),
  (20, 'Davi', 'Santos', 20, NULL, 0, NULL);
GRANT USAGE ON SCHEMA teste TO brexa_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA teste TO brexa_user;
)";

// The statement most cases start from. It has no markers, so the builders must add them or wrap
// it. Split on its one newline, it gives the two lines that the list-based builders take.
const QString kBase =
    QStringLiteral("select codigo, nome, cidade, valor, emissao, ativo\nfrom teste.cliente");

using Parametros = QList<QPair<QString, QVariant>>;

} // namespace

// Lets addColumn and QFETCH carry QList<Criterio> through the criterios data table.
Q_DECLARE_METATYPE(brexa::framework::sql::Criterio)

class TstClausulasSQL : public QObject, BoundFixture {
    Q_OBJECT

    // The codes of the rows a statement returns, in the order it returns them.
    QList<int> codigos(const QStringList& linhas, const Parametros& parametros = {}) {
        // Opens the statement as given, binds each named parameter, then walks from first to eof
        // collecting codigo. The list keeps the server's order, so ordering cases compare
        // sequences and not sets. The statement must select a codigo column.
        db::Query q(*m_db);
        q.sql().setLines(linhas);
        for (const auto& [nome, valor] : parametros)
            q.paramByName(nome).setValue(valor);
        q.open();
        QList<int> out;
        for (q.first(); !q.eof(); q.next())
            out << int(q.fieldByName("codigo").asInteger());
        return out;
    }
    // Splits on newlines so text from the string builders runs through the same line-based path.
    QList<int> codigos(const QString& texto) { return codigos(texto.split(u'\n')); }

    // The fixture's fields as a query describes them.
    std::unique_ptr<db::Query> campos() {
        // The always-false condition returns no rows but still describes every field, which the
        // condition builders read for names and types. The query is returned on the heap so its
        // fields outlive this call.
        auto q = std::make_unique<db::Query>(*m_db);
        q->setSQL(kBase + " where 1 = 0");
        q->open();
        return q;
    }

    // The search cases expect 5 here after binding hostile text, proving nothing was deleted.
    int linhasNaTabela() { return m_tdb.value("select count(*) from teste.cliente").toInt(); }

private slots:
    // The schema is set up once for the class; no case writes to teste.cliente, so all cases share
    // its five rows.
    void initTestCase() { bindAfter(kFixture); }
    void cleanupTestCase() { release(); }

    void markersOutsideParentheses() {
        const QStringList linhas{"SELECT * FROM (", "select 1 /* Clausula WHERE */", ") X", MarcaWhere, "x",
                                 MarcaOrderBy};
        QCOMPARE(UltimaLinhaCom(linhas, MarcaWhere), 3);
        QCOMPARE(UltimaLinhaCom(linhas, MarcaOrderBy), 5);
        // A marker that appears only inside an open parenthesis is not found, giving -1.
        QCOMPARE(UltimaLinhaCom({"SELECT * FROM (", "a " + MarcaOrderBy, ") X"}, MarcaOrderBy), -1);
        // TemClausulaFinal looks for a clause at top level: a WHERE in a line comment or inside
        // parentheses does not count. With the second argument true, only a top-level ORDER BY
        // counts, so a WHERE alone gives false.
        QVERIFY(TemClausulaFinal("select a from t where b = 1"));
        QVERIFY(!TemClausulaFinal("select a from t -- where\n"));
        QVERIFY(!TemClausulaFinal("select (select x from y where z) a from t join u on (u.a = t.a)"));
        QVERIFY(!TemClausulaFinal("select a from t where b = 1", true));
        QVERIFY(TemClausulaFinal("select a from t order by 1", true));
        // Identificador wraps a name in double quotes and doubles each quote inside it.
        QCOMPARE(Identificador("Razão \"Social\""), QString("\"Razão \"\"Social\"\"\""));
    }

    // The older browse family: three clicks go ascending, descending, ascending, and the text
    // holds one ordering section at any time.
    void ordenaTexto_data() {
        // Columns: the starting text, the column clicked, how many clicks, the exact text
        // expected, and the codigo order the server returns.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<int>("cliques");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<QList<int>>("linhas");
        // With no ordering marker the statement is wrapped as X and a marker is appended, so the
        // ORDER BY always follows a marker.
        const QString wrapped = "SELECT * FROM (" + kBase + ") X\n" + MarcaOrderBy;
        // Ascending by nome gives Ana Paula (1), Beto Ana (3), Carla (10), Davi (20), O'Brien (2).
        QTest::newRow("no marker: wrapped")
            << kBase << "nome" << 1 << wrapped + "\nORDER BY \"nome\" ASC /* ORDER ASC */"
            << QList<int>{1, 3, 10, 20, 2};
        // Descending is that list reversed: 2, 20, 10, 3, 1.
        QTest::newRow("second click: descending")
            << kBase << "nome" << 2 << wrapped + "\nORDER BY \"nome\" DESC /* ORDER DESC */"
            << QList<int>{2, 20, 10, 3, 1};
        QTest::newRow("third click: ascending")
            << kBase << "nome" << 3 << wrapped + "\nORDER BY \"nome\" ASC /* ORDER ASC */"
            << QList<int>{1, 3, 10, 20, 2};
        // Everything after the marker is replaced, here the caller's own order by codigo desc,
        // while the filter stays. Active rows by valor ascending: 10 (10), 1 (1234.5), 3
        // (99999999999999.9999).
        QTest::newRow("own ordering after the marker is replaced")
            << kBase + "\nwhere ativo = 1\n" + MarcaOrderBy + "\norder by codigo desc"
            << "valor" << 1
            << kBase + "\nwhere ativo = 1\n" + MarcaOrderBy + "\nORDER BY \"valor\" ASC /* ORDER ASC */"
            << QList<int>{10, 1, 3};
        // Here the marker sits inside the parentheses of a filtered statement. Cutting there would
        // drop the closing ") X where", so the builder must wrap the whole text again.
        const QString filtrado =
            "SELECT * FROM ( " + kBase + "\n" + MarcaOrderBy + " order by codigo\n) X where (ativo = 1)";
        // Two clicks on codigo give descending order over the active rows: 10, 3, 1.
        QTest::newRow("a marker inside a filtered statement is not cut")
            << filtrado << "codigo" << 2
            << "SELECT * FROM (" + filtrado + ") X\n" + MarcaOrderBy +
                   "\nORDER BY \"codigo\" DESC /* ORDER DESC */"
            << QList<int>{10, 3, 1};
    }
    void ordenaTexto() {
        QFETCH(QString, sql);
        QFETCH(QString, coluna);
        QFETCH(int, cliques);
        QFETCH(QString, esperado);
        QFETCH(QList<int>, linhas);
        QString texto = sql;
        // Each click feeds the previous result back in, as repeated title clicks do.
        for (int i = 0; i < cliques; ++i)
            texto = OrdenaTexto(texto, coluna, true);
        QCOMPARE(texto, esperado);
        // Exactly as many ordering markers as expected, so repeated clicks never pile up sections.
        QCOMPARE(texto.count(MarcaOrderBy), esperado.count(MarcaOrderBy));
        QCOMPARE(codigos(texto), linhas);
        // The one-direction variant writes no direction.
        QVERIFY(OrdenaTexto(sql, coluna, false).endsWith("ORDER BY \"" + coluna + "\""));
    }

    // The "5" family: cut at the ordering marker, or add the markers; one WHERE marker however
    // many clicks; a statement with its own ORDER BY is wrapped before a second one is added.
    void ordenaLinhas_data() {
        // Each row gives the input lines, the ORDER BY bodies applied in turn, the flag passed to
        // OrdenaLinhas, the lines expected and the codigo order.
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QStringList>("ordens");
        QTest::addColumn<bool>("sempreWhere");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QList<int>>("linhas");
        const QStringList base = kBase.split('\n');
        // With no markers, both markers are appended and the ORDER BY goes after them.
        QTest::newRow("no markers") << base << QStringList{"\"nome\""} << false
                                    << (base + QStringList{MarcaWhere, MarcaOrderBy, "ORDER BY \"nome\""})
                                    << QList<int>{1, 3, 10, 20, 2};
        // The second order replaces the first instead of adding to it. valor descending is 3, 1,
        // 20, 10, 2, because row 2 holds -0.0001.
        QTest::newRow("two clicks: one WHERE marker, the second clause")
            << base << QStringList{"\"nome\"", "\"valor\" DESC"} << true
            << (base + QStringList{MarcaWhere, MarcaOrderBy, "ORDER BY \"valor\" DESC"})
            << QList<int>{3, 1, 20, 10, 2};
        QTest::newRow("a WHERE marker already there is kept alone")
            << (base + QStringList{MarcaWhere, "where ativo = 1"}) << QStringList{"\"codigo\" DESC"} << false
            << (base + QStringList{MarcaWhere, "where ativo = 1", MarcaOrderBy, "ORDER BY \"codigo\" DESC"})
            << QList<int>{10, 3, 1};
        // Appending after a statement's own ORDER BY would give two orderings, so the statement is
        // wrapped as X first. Inactive rows 2 and 20 by codigo descending give 20, 2.
        QTest::newRow("own ORDER BY without marker: wrapped, not doubled")
            << (base + QStringList{"where ativo = 0", "order by codigo"}) << QStringList{"\"codigo\" DESC"}
            << false
            << (QStringList{"SELECT * FROM ("} + base +
                QStringList{"where ativo = 0", "order by codigo", ") X", MarcaWhere, MarcaOrderBy,
                            "ORDER BY \"codigo\" DESC"})
            << QList<int>{20, 2};
        // With the flag false, an ORDER BY marker alone gets a WHERE marker put before it. With
        // true, the editor case below, the text is only cut at the marker.
        QTest::newRow("browse: an ORDER BY marker without a WHERE marker gets one")
            << (base + QStringList{MarcaOrderBy, "order by codigo"}) << QStringList{"\"nome\""} << false
            << (base + QStringList{MarcaWhere, MarcaOrderBy, "ORDER BY \"nome\""}) << QList<int>{1, 3, 10, 20, 2};
        QTest::newRow("browse: two clicks after an ORDER BY marker, one WHERE marker")
            << (base + QStringList{MarcaOrderBy, "order by codigo"}) << QStringList{"\"nome\"", "\"valor\" DESC"}
            << false << (base + QStringList{MarcaWhere, MarcaOrderBy, "ORDER BY \"valor\" DESC"})
            << QList<int>{3, 1, 20, 10, 2};
        QTest::newRow("editor and searches: an ORDER BY marker is only cut")
            << (base + QStringList{MarcaOrderBy, "order by codigo"}) << QStringList{"\"nome\""} << true
            << (base + QStringList{MarcaOrderBy, "ORDER BY \"nome\""}) << QList<int>{1, 3, 10, 20, 2};
        // This single first line contains kBase's newline and starts with the marker. A marker on
        // the first line is not taken as the cut point, so both markers are appended after it.
        QTest::newRow("a marker on the first line does not count")
            << QStringList{MarcaOrderBy + " " + kBase} << QStringList{"\"codigo\""} << true
            << QStringList{MarcaOrderBy + " " + kBase, MarcaWhere, MarcaOrderBy, "ORDER BY \"codigo\""}
            << QList<int>{1, 2, 3, 10, 20};
    }
    void ordenaLinhas() {
        QFETCH(QStringList, sql);
        QFETCH(QStringList, ordens);
        QFETCH(bool, sempreWhere);
        QFETCH(QStringList, esperado);
        QFETCH(QList<int>, linhas);
        QStringList s = sql;
        // Each order is applied to the previous result, as successive clicks do.
        for (const QString& o : ordens)
            s = OrdenaLinhas(s, o, sempreWhere);
        QCOMPARE(s, esperado);
        QCOMPARE(codigos(s), linhas);
    }

    // The search dialogs: the caller's statement wrapped with its markers, the condition bound.
    void pesquisa_data() {
        // Each row gives the field, the operator caption, the typed value, the letter case, the
        // exact condition expected with the value bound as :P, and the matching codes.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("caixa");
        QTest::addColumn<QString>("condicao");
        QTest::addColumn<QList<int>>("linhas");
        const int mai = int(Caixa::Maiuscula), min = int(Caixa::Minuscula), ide = int(Caixa::Identica);
        // Contendo in capitals with " ana " matches the names containing ANA: Ana Paula (1) and
        // Beto Ana (3).
        QTest::newRow("containing, capitals")
            << "nome"
            << "Contendo"
            << " ana " << mai << "Upper(\"nome\") LIKE :P" << QList<int>{1, 3};
        // Iniciado in small letters: only "beto ana" starts with "be".
        QTest::newRow("starting, small letters") << "nome"
                                                 << "Iniciado"
                                                 << "BE" << min << "Lower(\"nome\") LIKE :P" << QList<int>{3};
        // Finalizado as typed: only "Beto Ana" ends in "Ana", while "Ana Paula" does not.
        QTest::newRow("ending, as typed") << "nome"
                                          << "Finalizado"
                                          << "Ana" << ide << "\"nome\" LIKE :P" << QList<int>{3};
        // The quote is bound, not spliced, so o'brien in capitals equals O'BRIEN in row 2.
        QTest::newRow("a quote matches itself")
            << "nome"
            << "="
            << "o'brien" << mai << "Upper(\"nome\") = :P" << QList<int>{2};
        // A number column compared in capitals is cast to text first. The codes starting with 1
        // are 1 and 10.
        QTest::newRow("a number column in capitals is compared as text")
            << "codigo"
            << "Iniciado"
            << "1" << mai << "Upper(CAST(\"codigo\" AS VARCHAR)) LIKE :P" << QList<int>{1, 10};
        // The typed value uses dot thousands and a comma decimal, so 1.234,4 reads as 1234.4. Rows
        // 1 (1234.5) and 3 pass.
        QTest::newRow("a number compared as a number")
            << "valor"
            << ">"
            << "1.234,4" << ide << "\"valor\" > :P" << QList<int>{1, 3};
        QTest::newRow("an 18-digit amount")
            << "valor"
            << "="
            << "99999999999999.9999" << ide << "\"valor\" = :P" << QList<int>{3};
        // A day-month-year date as typed matches 2018-11-04, which is row 1.
        QTest::newRow("a date as typed") << "emissao"
                                         << "="
                                         << "04/11/2018" << ide << "\"emissao\" = :P" << QList<int>{1};
        // In capitals a date is compared as its DD/MM/YYYY text, so "/02/2024" finds the leap day
        // in row 10.
        QTest::newRow("a date in capitals as the clerk reads it")
            << "emissao"
            << "Contendo"
            << "/02/2024" << mai << "Upper(TO_CHAR(\"emissao\", 'DD/MM/YYYY')) LIKE :P" << QList<int>{10};
        // Bound as a value, this text matches no name, and the count check below shows no row was
        // deleted.
        QTest::newRow("hostile text is a value")
            << "nome"
            << "Contendo"
            << "x'); DELETE FROM teste.cliente; --" << mai << "Upper(\"nome\") LIKE :P" << QList<int>{};
    }
    void pesquisa() {
        QFETCH(QString, campo);
        QFETCH(QString, operador);
        QFETCH(QString, valor);
        QFETCH(int, caixa);
        QFETCH(QString, condicao);
        QFETCH(QList<int>, linhas);
        auto fonte = campos();
        const Condicao c = CondicaoPesquisa(fonte->fieldByName(campo), operador, valor, Caixa(caixa), "P");
        QCOMPARE(c.texto, condicao);
        // The trimmed typed value never appears in the condition text, which only names the
        // parameter.
        QVERIFY(!c.texto.contains(valor.trimmed()) || valor.trimmed().isEmpty());
        // BasePesquisa wraps the caller's statement, adds both markers and orders by the given
        // column.
        QStringList s = BasePesquisa(kBase, "codigo");
        QCOMPARE(s, (QStringList{"SELECT * FROM (", kBase, ") X", MarcaWhere, MarcaOrderBy,
                                 "ORDER BY \"codigo\""}));
        // TrocaCondicao puts the condition lines between the markers. The three-line slice from
        // index 3 checks that they landed there.
        s = TrocaCondicao(s, {"WHERE " + c.texto});
        QCOMPARE(s.mid(3, 3), (QStringList{MarcaWhere, "WHERE " + c.texto, MarcaOrderBy}));
        // A second search replaces the first.
        s = TrocaCondicao(s, {"WHERE " + c.texto});
        QCOMPARE(s.count(MarcaWhere), 1);
        // The condition runs with its own parameter name and value from the Condicao.
        QCOMPARE(codigos(s, {{c.parametro, c.valor}}), linhas);
        QCOMPARE(linhasNaTabela(), 5);
    }

    void pesquisaRelatorio() {
        QStringList s = BasePesquisaRelatorio(kBase);
        // The report base aliases the wrapped statement as T and ends at the markers, leaving the
        // ordering to be added later.
        QCOMPARE(s, (QStringList{"SELECT T.*  FROM (", kBase, ") T ", MarcaWhere, MarcaOrderBy}));
        s = TrocaCondicao(s, {"WHERE Upper(\"cidade\") LIKE :P"});
        // This line goes after the ORDER BY marker, which is only a comment, so it still extends
        // the WHERE. The Campinas rows 1 and 3 are both active.
        s << " AND \"ativo\" = 1 ";
        QCOMPARE(codigos(s, {{"P", "%CAMPINAS%"}}), (QList<int>{1, 3}));
        // With the flag true and both markers present, the ORDER BY is added as the last line.
        s = OrdenaLinhas(s, "\"valor\"", true);
        QCOMPARE(s.last(), QString("ORDER BY \"valor\""));
    }

    // Criteria rows to condition lines, bound values.
    void criterios_data() {
        // Each Criterio gives a connector, a field, an operator, and a first and second value.
        // Parameters are named BREXA_CRITERIO_<row>_<item>, as the expected lines show.
        QTest::addColumn<QList<Criterio>>("criterios");
        QTest::addColumn<int>("situacao");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QList<int>>("codigos");
        const int ok = int(CriteriosMontados::Situacao::Ok), inv = int(CriteriosMontados::Situacao::Invalido),
                  data = int(CriteriosMontados::Situacao::DataInvalida);
        // The first line's connector is dropped, leaving two leading spaces.
        QTest::newRow("containing: no connector on the first line")
            << QList<Criterio>{{"E", "NOME", "CONTENDO", "Ana", ""}} << ok
            << QStringList{"  \"nome\" LIKE :BREXA_CRITERIO_1_1"} << QList<int>{1, 3};
        // OU becomes OR. Ana% matches row 1, and BETWEEN 10 AND 20 matches rows 10 and 20.
        QTest::newRow("or between numbers")
            << QList<Criterio>{{"E", "NOME", "INICIADO", "Ana", ""}, {"OU", "VALOR", "ENTRE", "10", "20"}}
            << ok
            << QStringList{"  \"nome\" LIKE :BREXA_CRITERIO_1_1",
                           "OR  \"valor\" BETWEEN :BREXA_CRITERIO_2_1 AND :BREXA_CRITERIO_2_2"}
            << QList<int>{1, 10, 20};
        // The list is split on commas with spaces ignored: three items, three parameters.
        QTest::newRow("in a list of numbers") << QList<Criterio>{{"", "CODIGO", "DENTRO", "1, 2,3", ""}} << ok
                                              << QStringList{"  \"codigo\" IN (:BREXA_CRITERIO_1_1, "
                                                             ":BREXA_CRITERIO_1_2, :BREXA_CRITERIO_1_3)"}
                                              << QList<int>{1, 2, 3};
        // A comma inside quotes stays in its item, and '' stands for one quote. That gives two
        // items, O'Brien and "a, b", and only row 2 matches.
        QTest::newRow("in a list of texts with a comma and a quote")
            << QList<Criterio>{{"", "NOME", "DENTRO", "'O''Brien', 'a, b'", ""}} << ok
            << QStringList{"  \"nome\" IN (:BREXA_CRITERIO_1_1, :BREXA_CRITERIO_1_2)"} << QList<int>{2};
        // NULO writes IS NULL and ignores the value. Row 10 has no city.
        QTest::newRow("null") << QList<Criterio>{{"", "CIDADE", "NULO", "ignored", ""}} << ok
                              << QStringList{"  \"cidade\" IS NULL "} << QList<int>{10};
        QTest::newRow("a quote in a text is doubled by binding")
            << QList<Criterio>{{"", "NOME", "IGUAL", "O'Brien", ""}} << ok
            << QStringList{"  \"nome\" = :BREXA_CRITERIO_1_1"} << QList<int>{2};
        // Dates are typed day first. Rows on or after 2018-11-05 are 2, 3 and 10; row 20's NULL
        // date fails the comparison.
        QTest::newRow("a date") << QList<Criterio>{{"", "EMISSAO", "MAIOR IGUAL", "05/11/2018", ""}} << ok
                                << QStringList{"  \"emissao\" >= :BREXA_CRITERIO_1_1"}
                                << QList<int>{2, 3, 10};
        QTest::newRow("an 18-digit amount")
            << QList<Criterio>{{"", "VALOR", "IGUAL", "99999999999999.9999", ""}} << ok
            << QStringList{"  \"valor\" = :BREXA_CRITERIO_1_1"} << QList<int>{3};
        // Each invalid case expects no lines at all. A non-number in a number field, a list item
        // that is neither a number nor quoted text, or an unknown connector, field or operator is
        // refused instead of being written into SQL.
        QTest::newRow("a number that is not one") << QList<Criterio>{{"", "VALOR", "IGUAL", "1 or 1=1", ""}}
                                                  << inv << QStringList{} << QList<int>{};
        QTest::newRow("a list item that is neither")
            << QList<Criterio>{{"", "CODIGO", "DENTRO", "1, (select 2)", ""}} << inv << QStringList{}
            << QList<int>{};
        QTest::newRow("an unknown connector")
            << QList<Criterio>{{"", "NOME", "NULO", "", ""}, {"; drop", "NOME", "NULO", "", ""}} << inv
            << QStringList{} << QList<int>{};
        QTest::newRow("an unknown field") << QList<Criterio>{{"", "nome\" = '' or \"nome", "IGUAL", "x", ""}}
                                          << inv << QStringList{} << QList<int>{};
        QTest::newRow("an unknown operator") << QList<Criterio>{{"", "NOME", "= '' OR 1=1 --", "x", ""}}
                                             << inv << QStringList{} << QList<int>{};
        // 31/02/2020 is not a real date, so the result is DataInvalida rather than Invalido.
        QTest::newRow("a bad date") << QList<Criterio>{{"", "EMISSAO", "IGUAL", "31/02/2020", ""}} << data
                                    << QStringList{} << QList<int>{};
    }
    void criterios() {
        QFETCH(QList<Criterio>, criterios);
        QFETCH(int, situacao);
        QFETCH(QStringList, linhas);
        QFETCH(QList<int>, codigos);
        auto fonte = campos();
        const CriteriosMontados m = MontaCriterios(criterios, *fonte);
        QCOMPARE(int(m.situacao), situacao);
        QCOMPARE(m.linhas, linhas);
        // Only criteria that were built are applied and run.
        if (m.situacao != CriteriosMontados::Situacao::Ok) return;
        // A marked statement ending in its own ordering, which the applied filter must keep as the
        // last line.
        const QStringList base = kBase.split('\n') + QStringList{MarcaWhere, MarcaOrderBy, "order by codigo"};
        const FiltroMontado f = AplicaCriterios(base, m.linhas);
        QCOMPARE(f.sql.last(), QString("order by codigo"));
        // f.teste uses the same conditions and parameters but returns no rows.
        QCOMPARE(this->codigos(f.teste, m.parametros), QList<int>{});
        QCOMPARE(this->codigos(f.sql, m.parametros), codigos);
    }

    // Where the criteria go: at the marker, or after a wrapped statement that has its own WHERE.
    void aplicaCriterios() {
        // The WHERE marker already has a condition under it, which must be replaced and not
        // extended.
        const QStringList com =
            kBase.split('\n') + QStringList{MarcaWhere, "where 1 = 1", MarcaOrderBy, "order by codigo"};
        FiltroMontado f = AplicaCriterios(com, {"  \"ativo\" = 1"});
        // The old "where 1 = 1" is gone, and a bare WHERE line comes before the criterion lines.
        QCOMPARE(f.sql, (kBase.split('\n') + QStringList{MarcaWhere, "WHERE ", "  \"ativo\" = 1",
                                                         MarcaOrderBy, "order by codigo"}));
        QCOMPARE(codigos(f.sql), (QList<int>{1, 3, 10}));
        // Cleared: the old criteria and the marker go, the ordering stays.
        f = AplicaCriterios(f.sql, {});
        QCOMPARE(f.sql, (kBase.split('\n') + QStringList{MarcaOrderBy, "order by codigo"}));
        // With no criteria, the test statement ends in WHERE 1 = 0, so it still returns nothing.
        QCOMPARE(f.teste.last(), QString("WHERE 1 = 0"));
        QCOMPARE(codigos(f.sql), (QList<int>{1, 2, 3, 10, 20}));
        QCOMPARE(codigos(f.teste), QList<int>{});
        // A statement with its own WHERE and ordering and no markers.
        const QStringList proprio{kBase, "where cidade is not null", "order by codigo desc"};
        f = AplicaCriterios(proprio, {"  \"ativo\" = 1"});
        QCOMPARE(f.sql.first(), QString("SELECT * FROM ("));
        QCOMPARE(codigos(f.sql), (QList<int>{3, 1}));
        QCOMPARE(codigos(f.teste), QList<int>{});
    }

    // The older family's free filter: condition, ordering by the server's names, the test.
    void filtroLivre() {
        // CondicaoFiltro trims each part, wraps each non-empty part in parentheses and joins them
        // with AND. Blank parts give an empty string.
        QCOMPARE(CondicaoFiltro(" ativo = 1 ", ""), QString("(ativo = 1)"));
        QCOMPARE(CondicaoFiltro("", " valor > 0"), QString("(valor > 0)"));
        QCOMPARE(CondicaoFiltro("ativo = 1", "valor > 0"), QString("(ativo = 1) AND (valor > 0)"));
        QCOMPARE(CondicaoFiltro(" ", " "), QString());
        // Each pair is a name and a descending flag. The result starts with the marker, so a later
        // click can find it.
        const QString ordem = OrdemFiltro({{"nome", true}, {"codigo", false}});
        QCOMPARE(ordem, MarcaOrderBy + " order by \"nome\" desc, \"codigo\"");
        // The caller's text ends in a line comment, so the wrapper must put ")" on a new line or
        // the comment would swallow it.
        const QString inicial = kBase + "\n-- a closing comment";
        const QString sql = ComandoFiltro(inicial, CondicaoFiltro("ativo = 1", ""), ordem, false);
        QCOMPARE(sql, "SELECT * FROM ( " + inicial + "\n) X where (ativo = 1)\n" + ordem);
        // Active rows by nome descending, then codigo: Carla (10), Beto Ana (3), Ana Paula (1).
        QCOMPARE(codigos(sql), (QList<int>{10, 3, 1}));
        // With the last argument true, the built statement returns no rows, with or without a
        // condition.
        QCOMPARE(codigos(ComandoFiltro(inicial, CondicaoFiltro("ativo = 1", ""), ordem, true)), QList<int>{});
        QCOMPARE(codigos(ComandoFiltro(inicial, "", "", true)), QList<int>{});
        QCOMPARE(codigos(ComandoFiltro(inicial, "", "", false)).size(), 5);
        // Literals the operator buttons write.
        const QString literal = LiteralTexto("O'Brien");
        QCOMPARE(literal, QString("'O''Brien'"));
        QCOMPARE(codigos(ComandoFiltro(kBase, "nome = " + literal, "", false)), QList<int>{2});
        // LiteralData writes a TO_DATE call with the day first.
        QCOMPARE(LiteralData(QDate(2018, 11, 4)), QString("TO_DATE('04/11/2018', 'DD-MM-YYYY')"));
        QCOMPARE(codigos(ComandoFiltro(kBase, "emissao = " + LiteralData(QDate(2018, 11, 4)), "", false)),
                 QList<int>{1});
        // A number may have a sign and one decimal mark, either a dot or a comma. Words, or both
        // marks at once, are refused.
        QVERIFY(EhNumero("-10,5"));
        QVERIFY(EhNumero("+7.25"));
        QVERIFY(!EhNumero("1 or 1=1"));
        QVERIFY(!EhNumero("1.234,5"));
    }
};

QTEST_MAIN(TstClausulasSQL)
#include "tst_clausulassql.moc"
