#pragma once

// Draws a filled slip layout (gbboleto.h) as the report engine's pages: each printed band at its
// place on its page, every visible item as the map describes it, the bar code as filled bars of
// the map's own interleaved 2 of 5 pattern. The same pages go to the viewer, the printer, the
// PDF file and the slip's picture.

#include "bankslips/layout/gbboleto.h"

#include "report/Document.h"

namespace brexa::bankslips {

struct TOpcoesDocumentoBoleto {
    // For a picture of known resolution (dots per inch, across the page): every bar takes whole
    // dots, the narrow one at least one, so a coarse picture keeps the symbol's proportions. 0
    // draws the bars at their exact widths (printer, PDF, viewer).
    double BarrasEmPontosPorPolegada = 0;
    // Where the picture's first column of dots starts, millimetres from the page's left edge.
    double InicioDosPontosMm = 0;
};

report::Document DocumentoBoleto(const TMapaBoleto& mapa, const TOpcoesDocumentoBoleto& opcoes = {});

// The family the slips' texts are drawn in: the layout's own when the station has it, else its
// metric twin ("Arial" is "Liberation Sans" on stations without it), so texts keep their widths.
QString FamiliaFonteBoleto(const QString& familia);

} // namespace brexa::bankslips
