#pragma once
// Bar codes as the filled rectangles that make them, so they print as vector bars at any
// resolution: Interleaved 2 of 5 (bank slips) and QR, encoded by libzint.
#include "report/Definition.h"

#include <QRectF>
#include <QString>

#include <vector>

namespace brexa::report {

// The bars (or QR modules) of `data`, in millimetres, from the top-left corner of `areaMm`.
// A linear code's bars take the area's whole height; QR modules are square. `moduleMm` is the
// narrow bar (or module) width; 0 or less fits the symbol to the area's width (QR: the smaller
// side). Interleaved 2 of 5 takes digits only (an odd count gets a leading zero) and draws wide
// bars three times the narrow one. Data that cannot be encoded raises a ReportError.
std::vector<QRectF> barCodeBars(Symbology symbology, const QString& data, const QRectF& areaMm,
                                double moduleMm);

} // namespace brexa::report
