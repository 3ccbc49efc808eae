#pragma once
// The one place where the framework rewrites a screen's SQL for searching, filtering and ordering.
// Everything here is a pure function over the statement's text or its lines: the screens and
// dialogs put the result back into their query and open it.
//
// Rules every function keeps:
// - Markers ("/* Clausula WHERE */", "/* Clausula ORDER BY */") count only outside parentheses,
//   so a marker inside a wrapped caller's statement is never taken for the screen's own.
// - Where a clause would have to be appended after a statement that already ends in its own
//   WHERE, GROUP BY, ORDER BY and the like, the statement is wrapped as a sub-select first.
// - Column names go in as the server returned them, double-quoted with inner quotes doubled.
// - Values typed by the clerk never enter the text: conditions carry :NAME parameters and the
//   values travel beside them.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace brexa::db {
class DataSet;
class Field;
} // namespace brexa::db

namespace brexa::framework::sql {

inline const QString MarcaWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString MarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// --- Reading the statement ---------------------------------------------------------------------

// Index of the last line holding the marker outside parentheses; -1 when none.
int UltimaLinhaCom(const QStringList& linhas, const QString& marca);
// True when the statement has, outside parentheses, quotes and comments, a clause that may not be
// followed by an appended WHERE (WHERE itself, GROUP BY, HAVING, WINDOW, set operators, ORDER BY,
// LIMIT, OFFSET, FETCH, FOR) or, with soOrdem, by an appended ORDER BY (ORDER BY, LIMIT, OFFSET,
// FETCH, FOR).
bool TemClausulaFinal(const QString& sql, bool soOrdem = false);
// The server's column name as an identifier.
QString Identificador(const QString& nomeServidor);
// The statement as a sub-select: "SELECT * FROM (", its lines, ") X".
QStringList Envolve(const QStringList& linhas);

// --- Ordering by a clicked column --------------------------------------------------------------

// The older browse family, on the text: the statement is cut before its (last, outermost) ORDER BY
// marker, or wrapped when it has none, and the marker and "ORDER BY <column>" follow. With
// alterna, the direction goes " ASC /* ORDER ASC */" then " DESC /* ORDER DESC */" by what the
// text holds; without, no direction is written.
QString OrdenaTexto(const QString& sql, const QString& coluna, bool alterna);
// The "5" family and the search dialogs, on the lines: the lines from the ORDER BY marker on go
// (a marker on the very first line does not count); without one, the WHERE marker is added when
// the statement has none (or always, with semprePoeWhere) and a statement with its own ordering
// is wrapped first. Without semprePoeWhere (the browse grid) a statement cut at its ORDER BY
// marker also gets the WHERE marker when it has none. Then the marker and "ORDER BY " + ordem
// ("<column>" or "<column> DESC").
QStringList OrdenaLinhas(const QStringList& linhas, const QString& ordem, bool semprePoeWhere);

// --- Search dialogs ------------------------------------------------------------------------------

// The statement of the "2" and "5" search dialogs around the caller's SELECT; with a column to
// order by, its ORDER BY line after the markers.
QStringList BasePesquisa(const QString& sqlChamador, const QString& colunaOrdem = {});
// The statement of the multi-select search dialog.
QStringList BasePesquisaRelatorio(const QString& sqlChamador);
// The lines between the last WHERE marker and the last ORDER BY marker give way to the WHERE
// marker and the condition's lines.
QStringList TrocaCondicao(const QStringList& linhas, const QStringList& condicao);

enum class Caixa { Maiuscula, Minuscula, Identica };

// A condition on one column with its value bound as a parameter.
struct Condicao {
    QString texto;     // e.g. "Upper(\"nome\") LIKE :BREXA_PESQUISA"
    QString parametro; // the parameter's name
    QVariant valor;    // its value
};

// The search dialogs' condition: the column expression by the case buttons (Upper/Lower of the
// column as text, or the column itself), the operator ("Contendo", "Iniciado", "Finalizado", "=",
// "<", "<=", ">", ">=", "<>") and the typed value (trimmed, in the case chosen, with the percent
// signs of the LIKE operators). A compared number or date is bound in its own type when the
// typed text reads as one, otherwise as the text the server will judge.
Condicao CondicaoPesquisa(const db::Field& campo, const QString& operador, const QString& valor, Caixa caixa,
                          const QString& parametro);

// --- Criteria-grid filter ------------------------------------------------------------------------

struct Criterio {
    QString conector; // "E" or "OU"
    QString campo;    // a field of the filtered dataset
    QString operador; // "CONTENDO", "DENTRO", "DIFERENTE", "ENTRE", "FINALIZADO", "IGUAL", "INICIADO",
                      // "MAIOR", "MAIOR IGUAL", "MENOR", "MENOR IGUAL", "NULO"
    QString valor1;
    QString valor2;
};

struct CriteriosMontados {
    enum class Situacao { Ok, Invalido, DataInvalida } situacao = Situacao::Ok;
    QStringList linhas;                         // one per criterion, without the marker and "WHERE "
    QList<QPair<QString, QVariant>> parametros; // name, value
};

// Turns criteria rows into condition lines over the dataset's fields. A connector, field or
// operator outside the lists, a number that is not one, or a list item that is neither a number
// nor a quoted text makes the criteria invalid; a date that does not read as one, DataInvalida.
CriteriosMontados MontaCriterios(const QList<Criterio>& criterios, const db::DataSet& tabela);

struct FiltroMontado {
    QStringList sql;   // the new statement
    QStringList teste; // the same statement under a false condition, to test it
};
// Puts condition lines at the WHERE marker (the old criteria go; the ordering tail stays last).
FiltroMontado AplicaCriterios(const QStringList& linhas, const QStringList& criterios);

// --- Free filter of the older family ------------------------------------------------------------

// "(criterio) AND (extra)", "(criterio)", "(extra)" or empty.
QString CondicaoFiltro(const QString& criterio, const QString& extra);
struct ItemOrdem {
    QString coluna; // the server's name
    bool decrescente = false;
};
// "/* Clausula ORDER BY */ order by <col> [desc], ..." or empty.
QString OrdemFiltro(const QList<ItemOrdem>& itens);
// "SELECT * FROM ( <sql>) X[ where <condicao>]<ordem>"; the test adds " and 1 = 0".
QString ComandoFiltro(const QString& sqlInicial, const QString& condicao, const QString& ordem, bool teste);
// Text literal with inner quotes doubled.
QString LiteralTexto(const QString& valor);
// "TO_DATE('dd/mm/yyyy', 'DD-MM-YYYY')".
QString LiteralData(const QDate& data);
// True for digits with an optional sign and one decimal point or comma.
bool EhNumero(const QString& texto);

} // namespace brexa::framework::sql
