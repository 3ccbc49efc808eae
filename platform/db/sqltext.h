#pragma once
// Reading the module's SQL text: named parameters and the spelling of column names.
#include <QHash>
#include <QString>
#include <QStringList>

namespace brexa::db {

struct ParsedSql {
    QString text;      // the statement for the server: $1, $2... in place of :NAME, "::" as ":"
    QStringList names; // distinct parameter names (first spelling), in order of first use; $n = index + 1
};

// Finds the parameters :NAME (letters, digits, underscore; case-insensitive, may repeat) outside
// quoted text, quoted identifiers, dollar-quoted bodies and comments. "::" outside those is a
// literal colon: the optional-section helper doubles the colons of switched-off sections.
ParsedSql parseSql(const QString& sql);

// How the statement spells the names it gives its result columns. The server folds unquoted
// names to lower case; this maps each folded name to the spelling in the text (select-list
// aliases and column names first, then any unquoted identifier), e.g. "codigo" -> "Codigo".
QHash<QString, QString> columnSpellings(const QString& sql);

// "UPDATE <target> SET <assignments> [WHERE <condition>]" in the parts a guarded modify rewrites
// (UpdateSQL::setChangedColumnsOnly). `ok` is false for any other text, or a SET list with an
// assignment that is not "column = expression".
struct UpdateStatement {
    struct Assignment {
        QString column;     // the assigned column (quotes removed)
        QString spelling;   // the column as written
        QString text;       // "column = expression" as written
        QStringList params; // the expression's parameters, in order of first use
    };
    QString target; // the table as written between UPDATE and SET
    QList<Assignment> assignments;
    QString condition; // after WHERE; empty without one
    bool ok = false;
};
UpdateStatement splitUpdate(const QString& sql);

// Double-quoted identifier for the server (quotes inside doubled).
QString quoteIdentifier(const QString& name);

} // namespace brexa::db
