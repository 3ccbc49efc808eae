#pragma once
// Brazilian number and date texts, as a Windows machine set to Portuguese (Brazil) showed them:
// "." groups thousands, "," separates decimals, dates are dd/mm/yyyy. Formats use the
// pattern language of the screens ("###,###,##0.00", ",0.00", "dd/mm/yyyy hh:nn").
#include <QDateTime>
#include <QString>

namespace brexa::db {

// Number with a pattern: 0 and # digit places, "." decimal point, "," thousands grouping,
// literal text before and after the digits (quoted or not), up to three sections
// "positive;negative;zero".
QString formatFloat(const QString& format, double value);
// Date-time with a pattern: d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes after h),
// yy yyyy, h hh, n nn, s ss, z zzz, am/pm a/p ampm, c, t tt, / and : separators, quoted text.
QString formatDateTime(const QString& format, const QDateTime& value);
// General number text: up to 15 significant digits, "," decimal separator, no grouping.
QString floatToText(double value);
// Currency text: "R$ 1.234,50", negative "-R$ 1.234,50".
QString currencyToText(double value);
// Date-time without a pattern: the short date, plus the time when it is not midnight.
QString dateTimeToText(const QDateTime& value);
// Number typed by the user: "," decimal separator, "." thousands grouping only in groups of
// three ("1.234,5"; "1.5" is refused), optional "R$" and sign.
double textToFloat(const QString& text, bool* ok);
// Date or date-time typed by the user: d/m/yyyy (two-digit years taken as 19xx from 50 up),
// with an optional h:n[:s] time.
QDateTime textToDateTime(const QString& text, bool* ok);
QTime textToTime(const QString& text, bool* ok);

} // namespace brexa::db
