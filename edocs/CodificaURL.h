#pragma once
// The two encoders of the values the module sends to the e-document manager: the manager's own
// URL encoding, which its peer decodes (the exact escape form is part of the wire format), and
// the standard form encoding of values a clerk types that go into a form body as plain fields.
#include <QByteArray>
#include <QString>

namespace brexa::edocs {

// Letters, digits and ! $ ' ( ) * - . @ _ stay; a blank becomes "+"; every other code unit
// becomes "%" and two upper-case hexadecimal digits per UTF-8 byte. Each UTF-16 code unit is
// converted by itself (a lone surrogate half is written as U+FFFD); the walk stops at U+0000.
// A "%" already present is always encoded again.
QString CodificaURL(const QString& entrada);

// application/x-www-form-urlencoded of one value: letters, digits and * - . _ stay, a blank
// becomes "+", everything else "%XX" per UTF-8 byte. A form-reading service gives back the text
// as typed, whatever "&", "=", "+" or "%" it holds.
QString CodificaCampoFormulario(const QString& valor);

} // namespace brexa::edocs
