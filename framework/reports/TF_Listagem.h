#pragma once
// A plain listing of whatever grid the clerk is looking at: one column per grid column, the
// column's title in the column header and the field's value in the detail line, on the shared
// report frame. A grid wider than the portrait page turns the page; columns that still do not
// fit are left out, each tried in order.
#include "reports/ColunaListagem.h"
#include "reports/TF_Relatorio_Default.h"

namespace brexa::framework {

// Where the listing's columns go, in the pack's units (pixels at 96 per inch).
struct ColunasListagem {
    double proxima = 1;    // left of the next column
    bool paisagem = false; // the page has turned
};

class TF_Listagem : public TF_Relatorio_Default {
public:
    TF_Listagem();
    // Builds the listing of the grid: its visible columns, the title's and the column's own
    // alignments. A grid without a dataset gives an empty report.
    void CriaRelatorio(const GradeListagem& grade);

    report::Band& ColumnHeaderBand1() { return band(QStringLiteral("ColumnHeaderBand1")); }
    report::Band& DetailBand1() { return band(QStringLiteral("DetailBand1")); }

private:
    ColunasListagem m_colunas;
};

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();
    // The grid's columns (a data grid's every column; a table or banded view's columns),
    // aligned by the type of their field.
    void CriaRelatorio(const GradeListagem& grade);

    report::Band& ColumnHeaderBand1() { return band(QStringLiteral("ColumnHeaderBand1")); }
    report::Band& DetailBand1() { return band(QStringLiteral("DetailBand1")); }

private:
    ColunasListagem m_colunas;
};

// The listing of the older family being built, as its callers keep it while it lives.
extern TF_Listagem* F_Listagem;

// Prints a grid's listing through the viewer, with the title: the "5" families' grids through
// TF_Listagem5, the older one's through TF_Listagem. This is what the browse screens' print
// button reaches through imprimeListagemHook().
void ImprimeListagem(const GradeListagem& grade, const QString& titulo);

// Fills the module's hooks with this library's screens (the listing); runs when the library
// loads, and again harmlessly when called.
void InicializaRelatorios();

} // namespace brexa::framework
