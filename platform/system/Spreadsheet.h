#pragma once
// A table written as an .xlsx workbook: a header row, then one row per record with the cells in
// their own types (numbers, dates, true/false, text).
#include <QList>
#include <QStringList>
#include <QVariant>

namespace brexa {

struct Planilha {
    QStringList cabecalho;
    QList<QVariantList> linhas;
    QString folha{}; // the sheet's name; empty: the writer's own ("Sheet1")
};

// Writes the table as the only sheet of a new workbook, replacing the file. A failure raises
// std::runtime_error.
void GravaPlanilhaXlsx(const QString& arquivo, const Planilha& planilha);

} // namespace brexa
