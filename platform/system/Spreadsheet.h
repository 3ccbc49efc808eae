#pragma once
// A table written as an .xlsx workbook: a header row, then one row per record with the cells in
// their own types (numbers, dates, times, true/false, text).
#include <QList>
#include <QStringList>
#include <QVariant>

namespace brexa {

struct Planilha {
    QStringList cabecalho;
    QList<QVariantList> linhas;
    QString folha{}; // the sheet's name; empty: the writer's own ("Sheet1")
    // Per column, the number format of its numbers in the sheet's own code ("#,##0.00"); empty or
    // missing: the general format.
    QStringList formatos{};
};

// Writes the table as the only sheet of a new workbook, replacing the file. Integers of more
// digits than a sheet's number keeps, and dates before 1900 or after 9999, are written as text so
// they come back whole. A failure raises std::runtime_error.
void GravaPlanilhaXlsx(const QString& arquivo, const Planilha& planilha);

} // namespace brexa
