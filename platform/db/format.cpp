#include "format.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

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

// What a section asks of the digits: places ('0' and '#') before and after the first '.',
// the places that must show a digit, and grouping (a ',' anywhere outside quoted text).
struct Layout {
    int places = 0;
    int intPlaces = -1; // places before the decimal point
    int firstZero = -1; // index of the first '0' place
    int endZero = 0;    // index just past the last '0' place
    bool grouping = false;
    int decimals() const { return places - intPlaces; }
    int minInt() const { return firstZero < 0 ? 0 : std::max(0, intPlaces - firstZero); }
    int minDec() const { return std::max(0, endZero - intPlaces); }
};

Layout scanSection(const QString& section) {
    Layout l;
    QChar quote;
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'#') {
            ++l.places;
        } else if (c == u'0') {
            if (l.firstZero < 0) l.firstZero = l.places;
            l.endZero = ++l.places;
        } else if (c == u'.') {
            if (l.intPlaces < 0) l.intPlaces = l.places;
        } else if (c == u',') {
            l.grouping = true;
        }
    }
    if (l.intPlaces < 0) l.intPlaces = l.places;
    return l;
}

// Integer digits without leading zeros ("" for less than one) and decimal digits without trailing
// zeros of a fixed-point text ("0.50" -> "", "5").
void splitDigits(const QString& fixed, QString& intDigits, QString& decDigits) {
    const qsizetype dot = fixed.indexOf(u'.');
    intDigits = dot < 0 ? fixed : fixed.left(dot);
    decDigits = dot < 0 ? QString() : fixed.mid(dot + 1);
    while (intDigits.startsWith(u'0'))
        intDigits.remove(0, 1);
    while (decDigits.endsWith(u'0'))
        decDigits.chop(1);
}

// The absolute value rounded to `decimals` places (half away from zero), split as above.
void roundedDigits(double value, int decimals, QString& intDigits, QString& decDigits) {
    splitDigits(QString::number(std::fabs(value), 'f', decimals), intDigits, decDigits);
}

void roundedDigits(const Decimal& value, int decimals, QString& intDigits, QString& decDigits) {
    const Decimal r = decimals >= value.scale() ? value : value.rounded(decimals);
    splitDigits((r.sign() < 0 ? -r : r).toString(), intDigits, decDigits);
}

// Lays the digits over the section's places, keeping its literal text where it stands: surplus
// integer digits go at the first place, the decimal comma before the first decimal digit shown.
QString applySection(const QString& section, const Layout& l, QString intDigits, QString decDigits,
                     bool minus) {
    while (intDigits.size() < l.minInt())
        intDigits.prepend(u'0');
    while (decDigits.size() < l.minDec())
        decDigits += u'0';
    const int nInt = int(intDigits.size());
    QString out;
    if (minus) out += u'-';
    auto putIntDigit = [&](int place) { // place 1 = units
        out += intDigits[nInt - place];
        if (l.grouping && place > 1 && place % 3 == 1) out += u'.';
    };
    int k = 0; // places seen so far
    QChar quote;
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            const int place = l.intPlaces - k; // 1 = units, 0 = first decimal, -1 = second...
            if (k == 0)
                for (int p = nInt; p > std::max(place, 0); --p)
                    putIntDigit(p);
            if (place > 0) {
                if (place <= nInt) putIntDigit(place);
            } else if (-place < decDigits.size()) {
                if (place == 0) out += u',';
                out += decDigits[-place];
            }
            ++k;
        } else if (c != u'.' && c != u',') {
            out += c;
        }
    }
    return out;
}

// The section of index i, or the first one when it is missing or empty.
const QString& sectionOrFirst(const QStringList& s, int i) {
    return i < s.size() && !s[i].isEmpty() ? s[i] : s[0];
}

bool roundsToZero(const QString& section, double value) {
    QString i, d;
    roundedDigits(value, scanSection(section).decimals(), i, d);
    return i.isEmpty() && d.isEmpty();
}

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

namespace {

// A number laid over a pattern; `general` is its text without a pattern.
template <typename Number>
QString formatNumber(const QString& format, const Number& value, int sign,
                     QString (*general)(const Number&)) {
    const QStringList s = sections(format);
    // The section by sign; a missing or empty one means the first, an empty first the general text.
    const int bySign = sign > 0 ? 0 : sign < 0 ? 1 : 2;
    const QString* section = &sectionOrFirst(s, bySign);
    if (section->isEmpty()) return general(value);
    Layout l = scanSection(*section);
    QString intDigits, decDigits;
    roundedDigits(value, l.decimals(), intDigits, decDigits);
    if (intDigits.size() > 18) return general(value);
    const bool zero = intDigits.isEmpty() && decDigits.isEmpty();
    if (zero && section != &sectionOrFirst(s, 2)) {
        // What rounds to zero shows as zero, by the zero section, and never with a sign.
        section = &sectionOrFirst(s, 2);
        if (section->isEmpty()) return general(value);
        l = scanSection(*section);
    }
    // Only the first section gets the minus sign; a negative section writes its own.
    const bool minus = sign < 0 && !zero && section == &s[0];
    return applySection(*section, l, intDigits, decDigits, minus);
}

QString floatText(const double& v) {
    return floatToText(v);
}

} // namespace

QString formatFloat(const QString& format, double value) {
    if (std::isnan(value) || std::isinf(value)) return floatToText(value);
    return formatNumber(format, value, value > 0 ? 1 : value < 0 ? -1 : 0, &floatText);
}

QString formatDecimal(const QString& format, const Decimal& value) {
    return formatNumber(format, value, value.sign(), &decimalToText);
}

QString decimalToText(const Decimal& value) {
    QString s = value.normalized().toString();
    s.replace(u'.', u',');
    return s;
}

namespace {

// Literal text in a spreadsheet number format: in double quotes, a double quote escaped.
QString spreadsheetLiteral(const QString& text) {
    QString out;
    bool open = false;
    for (const QChar c : text) {
        if (c == u'"') {
            if (open) out += u'"';
            open = false;
            out += QStringLiteral("\\\"");
        } else {
            if (!open) out += u'"';
            open = true;
            out += c;
        }
    }
    if (open) out += u'"';
    return out;
}

// One section in the spreadsheet's code: the text before the places, the places with their
// decimal point and grouping, the text after them. Nothing when text stands between places.
std::optional<QString> spreadsheetSection(const QString& section) {
    const Layout l = scanSection(section);
    QString before, after;
    enum { Before, InPlaces, After } where = Before;
    QChar quote;
    for (const QChar c : section) {
        const bool quoted = !quote.isNull();
        if (quoted && c == quote) {
            quote = QChar();
        } else if (!quoted && (c == u'\'' || c == u'"')) {
            quote = c;
        } else if (!quoted && (c == u'0' || c == u'#')) {
            if (where == After) return std::nullopt;
            where = InPlaces;
        } else if (quoted || (c != u'.' && c != u',')) {
            if (where == InPlaces) where = After;
            (where == Before ? before : after) += c;
        }
    }
    QString number;
    if (l.places > 0) {
        const int intPlaces = l.grouping ? std::max(l.intPlaces, 4) : l.intPlaces;
        number = QString(intPlaces - l.minInt(), u'#') + QString(l.minInt(), u'0');
        if (l.grouping)
            for (int i = intPlaces - 3; i > 0; i -= 3)
                number.insert(i, u',');
        if (l.decimals() > 0)
            number += u'.' + QString(l.minDec(), u'0') + QString(l.decimals() - l.minDec(), u'#');
    }
    return spreadsheetLiteral(before) + number + spreadsheetLiteral(after);
}

} // namespace

QString spreadsheetNumberFormat(const QString& format) {
    const QStringList s = sections(format);
    const bool general = s[0].isEmpty();
    // A negative or zero section that falls back to a general first one has no counterpart.
    if (general && (s.size() < 2 || s[1].isEmpty() || (s.size() > 2 && s[2].isEmpty()))) return QString();
    const std::optional<QString> first =
        general ? std::optional<QString>(QStringLiteral("General")) : spreadsheetSection(s[0]);
    if (!first) return QString();
    if (s.size() == 1) return *first;
    // A missing or empty section is the first; the negative one then with its minus in front.
    const std::optional<QString> negative = s[1].isEmpty() ? u'-' + *first : spreadsheetSection(s[1]);
    if (!negative) return QString();
    if (s.size() == 2) return *first + u';' + *negative;
    const std::optional<QString> zero = s[2].isEmpty() ? first : spreadsheetSection(s[2]);
    if (!zero) return QString();
    return *first + u';' + *negative + u';' + *zero;
}


QString floatToText(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    QString s = QString::number(value, 'g', 15);
    if (const qsizetype e = s.indexOf(u'e'); e >= 0) {
        // The exponent as the platform wrote it: no plus sign, no leading zeros ("1E20", "1E-7").
        const int exponent = s.mid(e + 1).toInt();
        s = s.left(e) + u'E' + QString::number(exponent);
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
    return dateTimeToText(WallClock::fromDateTime(value));
}

QString dateTimeToText(const WallClock& value) {
    if (!value.isValid()) return QString();
    if (value.time() == QTime(0, 0)) return formatDateTime(kShortDate, value);
    return formatDateTime(QStringLiteral("c"), value);
}

QString formatDateTime(const QString& format, const QDateTime& value) {
    // The date and time as shown, also of an hour the station's zone skips.
    return formatDateTime(format, WallClock::fromDateTime(value));
}

QString formatDateTime(const QString& format, const WallClock& value) {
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

namespace {

// The typed number in the C form ("1.234,5" -> "1234.5"); empty when it is not one.
QString plainNumber(const QString& text) {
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
            if (groups[k].size() != 3) return QString();
        intPart.remove(u'.');
    }
    const QString plain = comma < 0 ? intPart : intPart + u'.' + decPart;
    for (QChar c : plain)
        if (!(c.isDigit() || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E')) return QString();
    return plain;
}

} // namespace

double textToFloat(const QString& text, bool* ok) {
    const QString plain = plainNumber(text);
    bool good = !plain.isEmpty();
    const double v = good ? QLocale::c().toDouble(plain, &good) : 0.0;
    if (ok) *ok = good;
    return good ? v : 0.0;
}

Decimal textToDecimal(const QString& text, bool* ok) {
    const std::optional<Decimal> d = Decimal::fromString(plainNumber(text));
    if (ok) *ok = d.has_value();
    return d.value_or(Decimal());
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

WallClock textToWallClock(const QString& text, bool* ok) {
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
    return good ? WallClock(d, t) : WallClock();
}

QDateTime textToDateTime(const QString& text, bool* ok) {
    return textToWallClock(text, ok).toDateTime();
}

EditMask EditMask::parse(const QString& mask) {
    EditMask m;
    // The two trailing sections are taken from the end, so a literal ';' may stand in the mask.
    QString body = mask;
    const QStringList parts = mask.split(u';');
    if (parts.size() >= 3 && parts.last().size() == 1 && parts[parts.size() - 2].size() == 1) {
        m.blank = parts.last()[0];
        m.saveLiterals = parts[parts.size() - 2] != QLatin1String("0");
        body = mask.left(mask.size() - 4);
    } else if (parts.size() >= 2 && parts.last().size() == 1) {
        m.saveLiterals = parts.last() != QLatin1String("0");
        body = mask.left(mask.size() - 2);
    }
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (c == u'>' || c == u'<' || c == u'!') continue;
        if (c == u'\\' && i + 1 < body.size()) {
            m.positions += body[++i];
            m.literal.append(true);
            continue;
        }
        const bool placeholder = QStringLiteral("09#LlAaCc").contains(c);
        m.positions += c;
        m.literal.append(!placeholder);
    }
    return m;
}

QString EditMask::qtInputMask() const {
    static const QString from = QStringLiteral("09#LlAaCc");
    static const QString to = QStringLiteral("90#AaNnXx");
    static const QString special = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\");
    QString out;
    for (int i = 0; i < positions.size(); ++i) {
        const QChar c = positions[i];
        if (!literal[i])
            out += to[from.indexOf(c)];
        else
            out += special.contains(c) ? QString(u'\\') + c : QString(c);
    }
    return out + u';' + blank;
}

QString formatMaskText(const QString& mask, const QString& value) {
    const EditMask m = EditMask::parse(mask);
    if (m.isEmpty()) return value;
    QString out;
    int v = 0;
    for (int i = 0; i < m.positions.size(); ++i) {
        if (m.literal[i]) {
            out += m.positions[i];
            if (m.saveLiterals && v < value.size()) ++v; // the value holds the literal too
        } else {
            out += v < value.size() ? value[v++] : m.blank;
        }
    }
    return out;
}

} // namespace brexa::db
