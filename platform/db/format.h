#pragma once
// Brazilian number and date texts, as a Windows machine set to Portuguese (Brazil) showed them:
// "." groups thousands, "," separates decimals, dates are dd/mm/yyyy. Formats use the
// pattern language of the screens ("###,###,##0.00", ",0.00", "dd/mm/yyyy hh:nn").
#include "decimal.h"
#include "wallclock.h"

#include <QDateTime>
#include <QString>

namespace brexa::db {

// Number with a pattern: 0 and # digit places, "." decimal point, "," thousands grouping,
// literal text (quoted or not) where it stands, up to three sections "positive;negative;zero".
// Rounds half away from zero; what rounds to zero takes the zero section and no sign; a missing
// or empty section means the first, and an empty first one the general text. Only the first
// section gets a minus sign. Exponent patterns (E+00) are not supported.
QString formatFloat(const QString& format, double value);
// The same for an exact number: every digit as it is, rounded only where the pattern says.
QString formatDecimal(const QString& format, const Decimal& value);
// The same number pattern in a spreadsheet's number-format code ("#,##0.00", literal text in
// double quotes), so a sheet shows the number as the screen did; empty when the pattern is empty
// or has no counterpart there (text between digit places, a general section with a fallback).
// What rounds to zero may keep its sign in the sheet.
QString spreadsheetNumberFormat(const QString& format);
// Date-time with a pattern: d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes after h),
// yy yyyy, h hh, n nn, s ss, z zzz, am/pm a/p ampm, c, t tt, / and : separators, quoted text.
QString formatDateTime(const QString& format, const WallClock& value);
// The date and time the QDateTime shows (also of an hour the station's zone skips).
QString formatDateTime(const QString& format, const QDateTime& value);
// General number text: up to 15 significant digits, "," decimal separator, no grouping,
// exponents as "1E20" and "1E-7".
QString floatToText(double value);
// General text of an exact number: every digit, "," decimal separator, no trailing zeros.
QString decimalToText(const Decimal& value);
// Currency text: "R$ 1.234,50", negative "-R$ 1.234,50".
QString currencyToText(double value);
// Date-time without a pattern: the short date, plus the time when it is not midnight.
QString dateTimeToText(const WallClock& value);
QString dateTimeToText(const QDateTime& value);
// Number typed by the user: "," decimal separator, "." thousands grouping only in groups of
// three ("1.234,5"; "1.5" is refused), optional "R$" and sign.
double textToFloat(const QString& text, bool* ok);
// The same, exactly (every digit typed, up to 38).
Decimal textToDecimal(const QString& text, bool* ok);
// Date or date-time typed by the user: d/m/yyyy (two-digit years taken as 19xx from 50 up),
// with an optional h:n[:s] time.
WallClock textToWallClock(const QString& text, bool* ok);
// The same as a QDateTime for display (WallClock::toDateTime).
QDateTime textToDateTime(const QString& text, bool* ok);
QTime textToTime(const QString& text, bool* ok);

// Edit masks "mask;save-literals;blank" (e.g. "99-9999;0;_"): 0 9 # digits, L l letters, A a
// letters or digits, C c any character, > < case, \ escapes a literal; every other character is
// a literal. A field's value keeps the literals only when save-literals is not 0.
struct EditMask {
    QString positions;   // one character per shown position: the placeholder, or the literal itself
    QList<bool> literal; // per position: a literal
    bool saveLiterals = true;
    QChar blank = u'_';
    bool isEmpty() const { return positions.isEmpty(); }
    static EditMask parse(const QString& mask);
    // The same mask in QLineEdit::setInputMask's language.
    QString qtInputMask() const;
};
// A stored value laid over the mask, as the screens showed a masked field.
QString formatMaskText(const QString& mask, const QString& value);

} // namespace brexa::db
