// The statement reader: named parameters and the spelling of column names.
#include "db/sqltext.h"

#include <QtTest>

using namespace brexa::db;

class TestSqlText : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the input, the text expected back with $n placeholders, and the distinct
    // parameter names in the order they first appear.
    void parameters_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("one") << "select * from t where a = :A"
                             << "select * from t where a = $1" << QStringList{"A"};
        // Names match without regard to case. :Cod and :COD both become $1, and names keeps only
        // the first spelling, "Cod". :x is the second distinct name, so it becomes $2.
        QTest::newRow("repeated, any case") << "where a = :Cod or b = :COD and c = :x"
                                            << "where a = $1 or b = $1 and c = $2" << QStringList{"Cod", "x"};
        // A name made only of digits is still a name, so :1 becomes $1 and "1" is recorded.
        QTest::newRow("digits name") << "WHERE k = :1"
                                     << "WHERE k = $1" << QStringList{"1"};
        // The colon inside single-quoted text is copied as it is. Only :b, outside the quotes, is
        // a parameter.
        QTest::newRow("quoted text") << "select ':a' || :b from dual"
                                     << "select ':a' || $1 from dual" << QStringList{"b"};
        // The doubled quote keeps the string open, so ':a' after it is still text.
        QTest::newRow("doubled quote in text") << "select 'it''s :a', :b"
                                               << "select 'it''s :a', $1" << QStringList{"b"};
        QTest::newRow("quoted identifier") << "select \"x:y\" from t where a=:a"
                                           << "select \"x:y\" from t where a=$1" << QStringList{"a"};
        QTest::newRow("line comment") << "select 1 -- :no\n, :yes"
                                      << "select 1 -- :no\n, $1" << QStringList{"yes"};
        // Inside a block comment even ::p is kept as written. Outside comments a doubled colon
        // collapses to one, as the doubled-colon row shows.
        QTest::newRow("block comment")
            << "/*CRITERIO-01(R) and x = ::p CRITERIO-01(R)*/ where y = :q"
            << "/*CRITERIO-01(R) and x = ::p CRITERIO-01(R)*/ where y = $1" << QStringList{"q"};
        QTest::newRow("nested comment") << "/* a /* :b */ :c */ :d"
                                        << "/* a /* :b */ :c */ $1" << QStringList{"d"};
        // Outside quotes and comments, a doubled colon yields one literal colon and starts no
        // parameter, so the names list stays empty.
        QTest::newRow("doubled colon is a colon") << "select '1' ::x, a::b"
                                                  << "select '1' :x, a:b" << QStringList{};
        // A colon followed by no name character is copied unchanged.
        QTest::newRow("lone colon") << "select a : b"
                                    << "select a : b" << QStringList{};
        // Everything between the two $$ is one body, so :y is not a parameter.
        QTest::newRow("dollar body") << "do $$ begin x := :y; end $$"
                                     << "do $$ begin x := :y; end $$" << QStringList{};
        // The tag pairs $f$ with the next $f$. :a lies inside the body, and :b after the closing
        // tag becomes $1.
        QTest::newRow("tagged dollar body") << "select $f$ :a $f$, :b"
                                            << "select $f$ :a $f$, $1" << QStringList{"b"};
        // In an E'' string the backslash escapes the quote, so the text runs on past :a to the
        // following quote.
        QTest::newRow("escape string") << "select E'\\' :a', :b"
                                       << "select E'\\' :a', $1" << QStringList{"b"};
        // Underscores and digits continue a name, so each of the two names is read whole.
        QTest::newRow("underscore name") << "values (:OLD_ID, :nome_1)"
                                         << "values ($1, $2)" << QStringList{"OLD_ID", "nome_1"};
    }
    void parameters() {
        QFETCH(QString, sql);
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        const ParsedSql p = parseSql(sql);
        QCOMPARE(p.text, text);
        QCOMPARE(p.names, names);
    }

    // Each row gives a statement, the lower-case key looked up in the map from columnSpellings,
    // and the spelling expected under that key.
    void spellings_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("folded");
        QTest::addColumn<QString>("spelling");
        QTest::newRow("alias with AS") << "SELECT SYSDATE AS Data FROM DUAL"
                                       << "data"
                                       << "Data";
        // A name written right after an expression, without AS, still counts as its alias.
        QTest::newRow("alias without AS") << "select a.codigo Codigo_Empresa, b from t a"
                                          << "codigo_empresa"
                                          << "Codigo_Empresa";
        QTest::newRow("qualified column") << "select a.NOME_FANTASIA from t a"
                                          << "nome_fantasia"
                                          << "NOME_FANTASIA";
        // The outer select list is only "*", so the spelling comes from the subquery's alias.
        QTest::newRow("alias wins over inner column") << "select * from (select x.valor Valor_Total from x) q"
                                                      << "valor_total"
                                                      << "Valor_Total";
        QTest::newRow("function alias") << "select nvl(sum(v), 0) TOTAL from t"
                                        << "total"
                                        << "TOTAL";
        // With UNION only the first select list counts, so CODIGO is kept over the second list's
        // Codigo.
        QTest::newRow("first select list decides") << "select codigo CODIGO from t union select Codigo from u"
                                                   << "codigo"
                                                   << "CODIGO";
        QTest::newRow("no from") << "select 1 Um"
                                 << "um"
                                 << "Um";
    }
    void spellings() {
        QFETCH(QString, sql);
        QFETCH(QString, folded);
        QFETCH(QString, spelling);
        // value() on a missing key gives an empty string, so a key that was never collected fails
        // against the expected spelling.
        QCOMPARE(columnSpellings(sql).value(folded), spelling);
    }

    // An update split for the guarded modify: the assignments at the top level of the SET list
    // (commas inside calls and quoted text stay), each with its column and parameters; anything
    // but "column = expression" is refused.
    void updateParts_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("parts"); // target | column:params;... | condition; "-" refused
        QTest::newRow("calls, CASE and text with commas")
            << "UPDATE t SET a = COALESCE(CAST(:A AS NUMERIC), 0), b = CASE WHEN c = 'x, y' THEN b ELSE :B "
               "END,\n"
               "  d = :D WHERE id = :OLD_ID AND (e, f) = (1, 2)"
            << "t|a:A;b:B;d:D|id = :OLD_ID AND (e, f) = (1, 2)";
        // The schema-qualified target stays whole and the quoted column loses its quotes. An
        // assignment without parameters leaves nothing after its colon, and with no WHERE the
        // condition is empty. Comments before and inside the SET list are skipped.
        QTest::newRow("quoted column, comment, no WHERE")
            << "-- total\nupdate brexa.t set /* x, y */ \"Valor Total\" = :V_T, n = nextval('s')"
            << "brexa.t|Valor Total:V_T;n:|";
        // A parenthesized column list is refused even though each value is a plain parameter.
        QTest::newRow("several columns at once") << "UPDATE t SET (a, b) = (:A, :B) WHERE id = :OLD_ID"
                                                 << "-";
        QTest::newRow("not an update") << "DELETE FROM t WHERE id = :OLD_ID"
                                       << "-";
    }
    void updateParts() {
        QFETCH(QString, sql);
        QFETCH(QString, parts);
        const UpdateStatement u = splitUpdate(sql);
        // For refused rows only ok is checked. The other fields carry no expectation.
        if (parts == u"-") {
            QVERIFY(!u.ok);
            return;
        }
        QVERIFY(u.ok);
        QStringList atribuicoes;
        // Rebuilds the "target|column:params;...|condition" shape of the expected string, so one
        // comparison covers every part. The condition keeps its :OLD_ID as written.
        for (const UpdateStatement::Assignment& a : u.assignments)
            atribuicoes << a.column + ':' + a.params.join(',');
        QCOMPARE(u.target + '|' + atribuicoes.join(';') + '|' + u.condition, parts);
    }
};

QTEST_GUILESS_MAIN(TestSqlText)
#include "tst_sqltext.moc"
