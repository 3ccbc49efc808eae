#include "format.h"

#include <QStringList>

#include <cmath>

namespace brexa::db {

namespace {

const char* const kShortMonths[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                    "jul", "ago", "set", "out", "nov", "dez"};
const char* const kLongMonths[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                   "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
// Sunday first, as the Windows tables are.
const char* const kShortDays[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
const char* const kLongDays[] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                 "quinta-feira", "sexta-feira",   "sábado"};
const QString kShortDate = QStringLiteral("dd/mm/yyyy");
const QString kLongDate = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
const QString kShortTime = QStringLiteral("hh:nn");
const QString kLongTime = QStringLiteral("hh:nn:ss");

// Splits a pattern at ';' outside quoted text.
QStringList sections(const QString& format) {
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            cur += c;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
            cur += c;
        } else if (c == u';') {
            out.append(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.append(cur);
    return out;
}

QString groupThousands(const QString& digits) {
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += u'.';
        out += digits[i];
    }
    return out;
}

QString formatSection(const QString& section, double value) {
    // Literal text before the first and after the last digit place; the places between.
    QString prefix, suffix, body;
    int firstPlace = -1, lastPlace = -1;
    {
        QChar quote;
        for (int i = 0; i < section.size(); ++i) {
            const QChar c = section[i];
            if (!quote.isNull()) {
                if (c == quote) quote = QChar();
                continue;
            }
            if (c == u'\'' || c == u'"') {
                quote = c;
                continue;
            }
            // Grouping commas and the decimal point belong to the digits, never to the literals.
            if (c == u'0' || c == u'#' || c == u',' || c == u'.') {
                if (firstPlace < 0) firstPlace = i;
                lastPlace = i;
            }
        }
    }
    auto literal = [](const QString& s) {
        QString out;
        QChar quote;
        for (QChar c : s) {
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                else
                    out += c;
            } else if (c == u'\'' || c == u'"') {
                quote = c;
            } else {
                out += c;
            }
        }
        return out;
    };
    if (firstPlace < 0) return literal(section);
    prefix = literal(section.left(firstPlace));
    suffix = literal(section.mid(lastPlace + 1));
    body = section.mid(firstPlace, lastPlace - firstPlace + 1);
    // A decimal point right after the last place ("0.") still counts.
    const int dot = int(section.indexOf(u'.', firstPlace));
    const bool grouping = section.left(dot < 0 ? lastPlace + 1 : dot).contains(u',');
    int minInt = 0, minDec = 0, maxDec = 0;
    bool seenZero = false;
    for (int i = firstPlace; i <= lastPlace; ++i) {
        const QChar c = section[i];
        if (dot >= 0 && i > dot) {
            if (c == u'0')
                minDec = ++maxDec;
            else if (c == u'#')
                ++maxDec;
        } else if (c == u'0' || (c == u'#' && seenZero)) {
            if (c == u'0') seenZero = true;
            if (seenZero) ++minInt;
        }
    }
    // Digits of the rounded absolute value.
    QString fixed = QString::number(std::fabs(value), 'f', maxDec);
    QString intPart = fixed, decPart;
    if (const qsizetype p = fixed.indexOf(u'.'); p >= 0) {
        intPart = fixed.left(p);
        decPart = fixed.mid(p + 1);
    }
    while (decPart.size() > minDec && decPart.endsWith(u'0'))
        decPart.chop(1);
    if (intPart == QLatin1String("0")) intPart.clear();
    while (intPart.size() < minInt)
        intPart.prepend(u'0');
    QString out = grouping ? groupThousands(intPart) : intPart;
    if (!decPart.isEmpty()) out += u',' + decPart;
    return prefix + out + suffix;
}

bool roundsToZero(const QString& section, double value) {
    const int dot = int(section.indexOf(u'.'));
    int decimals = 0;
    if (dot >= 0)
        for (int i = dot + 1; i < section.size(); ++i)
            if (section[i] == u'0' || section[i] == u'#') ++decimals;
    const double scaled = std::fabs(value) * std::pow(10.0, decimals);
    return std::round(scaled) == 0.0;
}

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QString formatFloat(const QString& format, double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (format.isEmpty()) return floatToText(value);
    const QStringList s = sections(format);
    const QString& positive = s[0];
    if (s.size() >= 3 && !s[2].isEmpty() && roundsToZero(positive, value)) return formatSection(s[2], 0.0);
    if (value < 0 && s.size() >= 2 && !s[1].isEmpty()) return formatSection(s[1], -value);
    QString out = formatSection(positive, value);
    if (value < 0 && !roundsToZero(positive, value)) out.prepend(u'-');
    return out;
}

QString floatToText(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    QString s = QString::number(value, 'g', 15);
    if (s.contains(u'e')) {
        // Exponents are written E+NN / E-NN, as the screens always showed them.
        s.replace(QLatin1String("e+"), QLatin1String("E+")).replace(QLatin1String("e-"), QLatin1String("E-"));
    }
    s.replace(u'.', u',');
    return s;
}

QString currencyToText(double value) {
    const QString digits = formatFloat(QStringLiteral("#,##0.00"), std::fabs(value));
    return (value < 0 && !roundsToZero(QStringLiteral("0.00"), value) ? QStringLiteral("-R$ ")
                                                                      : QStringLiteral("R$ ")) +
           digits;
}

QString dateTimeToText(const QDateTime& value) {
    if (!value.isValid()) return QString();
    if (value.time() == QTime(0, 0)) return formatDateTime(kShortDate, value);
    return formatDateTime(QStringLiteral("c"), value);
}

QString formatDateTime(const QString& format, const QDateTime& value) {
    if (!value.isValid()) return QString();
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    bool afterHour = false;
    const int n = int(format.size());
    int i = 0;
    auto run = [&](QChar c) {
        int j = i;
        while (j < n && format[j].toLower() == c)
            ++j;
        return j - i;
    };
    while (i < n) {
        const QChar c = format[i];
        const QChar lc = c.toLower();
        if (c == u'\'' || c == u'"') {
            const int e = int(format.indexOf(c, i + 1));
            out += format.mid(i + 1, (e < 0 ? n : e) - i - 1);
            i = e < 0 ? n : e + 1;
            continue;
        }
        if (lc == u'c') {
            out += formatDateTime(kShortDate, value);
            if (t != QTime(0, 0)) out += u' ' + formatDateTime(kLongTime, value);
            ++i;
            continue;
        }
        if (lc == u'd') {
            const int k = run(u'd');
            if (k == 1)
                out += QString::number(d.day());
            else if (k == 2)
                out += twoDigits(d.day());
            else if (k == 3)
                out += QString::fromUtf8(kShortDays[d.dayOfWeek() % 7]);
            else if (k == 4)
                out += QString::fromUtf8(kLongDays[d.dayOfWeek() % 7]);
            else if (k == 5)
                out += formatDateTime(kShortDate, value);
            else
                out += formatDateTime(kLongDate, value);
            i += k;
            afterHour = false;
            continue;
        }
        if (lc == u'm') {
            const int k = run(u'm');
            if (afterHour && k <= 2)
                out += k == 1 ? QString::number(t.minute()) : twoDigits(t.minute());
            else if (k == 1)
                out += QString::number(d.month());
            else if (k == 2)
                out += twoDigits(d.month());
            else if (k == 3)
                out += QString::fromUtf8(kShortMonths[d.month() - 1]);
            else
                out += QString::fromUtf8(kLongMonths[d.month() - 1]);
            i += k;
            afterHour = false;
            continue;
        }
        if (lc == u'y') {
            const int k = run(u'y');
            out += k <= 2 ? twoDigits(d.year() % 100)
                          : QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
            i += k;
            afterHour = false;
            continue;
        }
        if (lc == u'h') {
            const int k = run(u'h');
            int h = t.hour();
            const bool twelve = format.indexOf(QLatin1String("am/pm"), i, Qt::CaseInsensitive) >= 0 ||
                                format.indexOf(QLatin1String("a/p"), i, Qt::CaseInsensitive) >= 0 ||
                                format.indexOf(QLatin1String("ampm"), i, Qt::CaseInsensitive) >= 0;
            if (twelve) h = h % 12 == 0 ? 12 : h % 12;
            out += k == 1 ? QString::number(h) : twoDigits(h);
            i += k;
            afterHour = true;
            continue;
        }
        if (lc == u'n') {
            const int k = run(u'n');
            out += k == 1 ? QString::number(t.minute()) : twoDigits(t.minute());
            i += k;
            afterHour = false;
            continue;
        }
        if (lc == u's') {
            const int k = run(u's');
            out += k == 1 ? QString::number(t.second()) : twoDigits(t.second());
            i += k;
            afterHour = false;
            continue;
        }
        if (lc == u'z') {
            const int k = run(u'z');
            out += k == 1 ? QString::number(t.msec())
                          : QStringLiteral("%1").arg(t.msec(), 3, 10, QLatin1Char('0'));
            i += k;
            continue;
        }
        if (lc == u't') {
            const int k = run(u't');
            out += formatDateTime(k == 1 ? kShortTime : kLongTime, value);
            i += k;
            continue;
        }
        if (lc == u'a') {
            if (format.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
                out += t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
                i += 5;
                continue;
            }
            if (format.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
                out += t.hour() < 12 ? QStringLiteral("a") : QStringLiteral("p");
                i += 3;
                continue;
            }
            if (format.mid(i, 4).compare(QLatin1String("ampm"), Qt::CaseInsensitive) == 0) {
                out += t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
                i += 4;
                continue;
            }
        }
        out += c; // '/' and ':' are the Brazilian separators themselves
        ++i;
    }
    return out;
}

double textToFloat(const QString& text, bool* ok) {
    QString s = text.trimmed();
    if (s.startsWith(QLatin1String("R$"))) s = s.mid(2).trimmed();
    if (s.startsWith(QLatin1String("-R$"))) s = u'-' + s.mid(3).trimmed();
    const qsizetype comma = s.indexOf(u',');
    QString intPart = comma < 0 ? s : s.left(comma);
    const QString decPart = comma < 0 ? QString() : s.mid(comma + 1);
    if (intPart.contains(u'.')) {
        // Grouping must be whole groups of three digits: "1.234" yes, "1.5" no.
        const QStringList groups = intPart.split(u'.');
        for (int k = 1; k < groups.size(); ++k)
            if (groups[k].size() != 3) {
                if (ok) *ok = false;
                return 0.0;
            }
        intPart.remove(u'.');
    }
    const QString plain = comma < 0 ? intPart : intPart + u'.' + decPart;
    bool good = !plain.isEmpty();
    for (QChar c : plain)
        if (!(c.isDigit() || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E')) good = false;
    const double v = good ? QLocale::c().toDouble(plain, &good) : 0.0;
    if (ok) *ok = good;
    return good ? v : 0.0;
}

QTime textToTime(const QString& text, bool* ok) {
    const QStringList p = text.trimmed().split(u':');
    bool good = p.size() >= 2 && p.size() <= 3;
    int h = 0, m = 0, sec = 0;
    if (good) h = p[0].toInt(&good);
    if (good) m = p[1].toInt(&good);
    if (good && p.size() == 3) sec = p[2].toInt(&good);
    const QTime t = good ? QTime(h, m, sec) : QTime();
    if (ok) *ok = t.isValid();
    return t;
}

QDateTime textToDateTime(const QString& text, bool* ok) {
    const QString s = text.trimmed();
    const qsizetype space = s.indexOf(u' ');
    const QString datePart = space < 0 ? s : s.left(space);
    const QString timePart = space < 0 ? QString() : s.mid(space + 1).trimmed();
    QDate d;
    if (datePart.contains(u'-')) {
        d = QDate::fromString(datePart, Qt::ISODate);
    } else {
        const QStringList p = datePart.split(u'/');
        if (p.size() == 3) {
            bool a = false, b = false, c = false;
            const int day = p[0].toInt(&a), month = p[1].toInt(&b);
            int year = p[2].toInt(&c);
            if (a && b && c) {
                if (p[2].size() <= 2) year += year < 50 ? 2000 : 1900;
                d = QDate(year, month, day);
            }
        }
    }
    QTime t(0, 0);
    bool good = d.isValid();
    if (good && !timePart.isEmpty()) t = textToTime(timePart, &good);
    if (ok) *ok = good;
    return good ? QDateTime(d, t) : QDateTime();
}

} // namespace brexa::db
