/*
 * Reads, converts, checks and formats the value of one DataSet column through a Field, which keeps
 * the column's type, storage and formats but holds no value: reads and writes go to the owning
 * data set's readValue, readOldValue, exactValue and writeValue. The as* accessors turn the stored
 * QVariant into the requested C++ type according to the field's storage or type; null gives a
 * neutral value, and text that does not parse or does not fit raises DatabaseError. convert brings
 * an incoming QVariant to the variant the column type keeps, refusing out-of-range values instead
 * of cutting them. formatValue renders a value for display or editing, and wallClockOf and
 * decimalOf are the shared conversions from any variant.
 */
#include "field.h"

#include "dataset.h"
#include "errors.h"
#include "format.h"

#include <cmath>
#include <limits>
#include <optional>

namespace brexa::db {

// The storage is derived from the type once, here; several accessors switch on it, while convert
// and formatValue switch on the type.
Field::Field(DataSet* dataSet, QString name, FieldType type, int size, FieldKind kind)
    : m_dataSet(dataSet), m_name(std::move(name)), m_type(type), m_storage(storageOf(type)), m_size(size),
      m_kind(kind) {}

void Field::setLookup(DataSet* lookupDataSet, const QString& keyFields, const QString& lookupKeyFields,
                      const QString& resultField) {
    m_lookupDataSet = lookupDataSet;
    m_keyFields = keyFields;
    m_lookupKeyFields = lookupKeyFields;
    m_lookupResultField = resultField;
}

// The value is read from the data set on every call; isNull goes through this read as well.
QVariant Field::value() const {
    return m_dataSet->readValue(*this);
}
QVariant Field::oldValue() const {
    return m_dataSet->readOldValue(*this);
}
bool Field::isNull() const {
    return value().isNull();
}
bool Field::isModified() const {
    return m_dataSet->fieldModified(*this);
}

namespace {

bool isDecimalVariant(const QVariant& v) {
    return v.metaType() == QMetaType::fromType<Decimal>();
}

bool isDoubleVariant(const QVariant& v) {
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

// Days from 30/12/1899, the platform's date-time number.
double platformDays(const WallClock& w) {
    return double(w.date().toJulianDay() - WallClock::timeOnlyDay().toJulianDay()) +
           w.time().msecsSinceStartOfDay() / 86400000.0;
}

} // namespace

// A date lands at midnight and a bare time on timeOnlyDay; in text each 'T' becomes a space before
// parsing; an Instant is shown on the local clock; any other type gives a default WallClock.
WallClock wallClockOf(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::QDate:
        return WallClock(v.toDate());
    case QMetaType::QDateTime:
        return WallClock::fromDateTime(v.toDateTime());
    case QMetaType::QTime:
        return WallClock(WallClock::timeOnlyDay(), v.toTime());
    case QMetaType::QString: {
        bool ok = false;
        return textToWallClock(v.toString().replace(u'T', u' '), &ok);
    }
    default:
        if (v.metaType() == QMetaType::fromType<WallClock>()) return v.value<WallClock>();
        if (v.metaType() == QMetaType::fromType<Instant>()) return v.value<Instant>().toLocalWallClock();
        return WallClock();
    }
}

// Doubles go through fromDouble with its 15 significant digits, so 0.1 stays 0.1 rather than its
// binary expansion; NaN and infinities give nothing instead of the error fromDouble would raise.
// ULongLong and ULong go through their text, which keeps values above the qint64 range; other
// integer types and bool convert directly, and any other type gives nothing.
std::optional<Decimal> decimalOf(const QVariant& v) {
    if (isDecimalVariant(v)) return v.value<Decimal>();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (!std::isfinite(d)) return std::nullopt;
        return Decimal::fromDouble(d);
    }
    case QMetaType::Bool:
        return Decimal(v.toBool() ? 1 : 0);
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::QString:
        return Decimal::fromString(v.toString());
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return Decimal(v.toLongLong());
    default:
        return std::nullopt;
    }
}

// Null gives an empty string; text types return their text, a blob its bytes decoded as UTF-8, and
// every other type the text of formatValue.
QString Field::asString() const {
    const QVariant v = value();
    if (v.isNull()) return QString();
    switch (m_type) {
    case FieldType::String:
    case FieldType::FixedChar:
    case FieldType::Memo:
    case FieldType::Unknown:
        return v.toString();
    case FieldType::Blob:
        return QString::fromUtf8(v.toByteArray());
    default:
        return formatValue(v);
    }
}

// Null reads as 0; date and time storages give the platform's day number through platformDays, and
// text that does not parse raises DatabaseError.
double Field::asFloat() const {
    const QVariant v = value();
    if (v.isNull()) return 0.0;
    switch (m_storage) {
    case Storage::Double:
        return v.toDouble();
    case Storage::Decimal:
        return v.value<Decimal>().toDouble();
    case Storage::Date32:
    case Storage::DateTime64:
    case Storage::Instant64:
    case Storage::Time64:
        return platformDays(wallClockOf(v));
    case Storage::Text: {
        bool ok = false;
        const double d = textToFloat(v.toString(), &ok);
        if (!ok) throw DatabaseError(QStringLiteral("'%1' não é um valor numérico válido").arg(v.toString()));
        return d;
    }
    default:
        return v.toDouble();
    }
}

qint64 Field::asInteger() const {
    const QVariant v = value();
    if (v.isNull()) return 0;
    const auto tooLarge = [&](const QString& shown) {
        return DatabaseError(
            QStringLiteral("O valor %1 do campo '%2' não cabe em um número inteiro").arg(shown, m_name));
    };
    switch (m_storage) {
    case Storage::Double: {
        const double d = v.toDouble();
        const double r = std::round(d);
        // std::round rounds half away from zero. 2^63 is an exact double while the qint64 maximum
        // is not, hence the open upper bound; NaN fails both tests and is refused too.
        if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) throw tooLarge(floatToText(d));
        return qint64(r);
    }
    case Storage::Decimal: {
        const Decimal d = v.value<Decimal>();
        qint64 n = 0;
        if (!d.toInt64(&n)) throw tooLarge(decimalToText(d));
        return n;
    }
    case Storage::Text: {
        bool ok = false;
        // Only integer text passes toLongLong: "12.5" raises the error here, although convert
        // accepts it.
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (!ok) throw DatabaseError(QStringLiteral("'%1' não é um valor inteiro válido").arg(v.toString()));
        return n;
    }
    default:
        return v.toLongLong();
    }
}

bool Field::asBoolean() const {
    const QVariant v = value();
    if (v.isNull()) return false;
    // Text is true only for T, TRUE, S, Y or 1 after trimming, in any case; any other text is
    // false.
    if (isTextType(m_type)) {
        const QString s = v.toString().trimmed().toUpper();
        return s == QLatin1String("T") || s == QLatin1String("TRUE") || s == QLatin1String("S") ||
               s == QLatin1String("Y") || s == QLatin1String("1");
    }
    // A Decimal is tested through isZero, since decimal.cpp registers no bool converter for it.
    if (isDecimalVariant(v)) return !v.value<Decimal>().isZero();
    return v.toBool();
}

QDateTime Field::asDateTime() const {
    const QVariant v = value();
    if (v.isNull()) return QDateTime();
    // A time is put on timeOnlyDay, a zoned column returns its QDateTime as stored, a Date32 value
    // is taken at midnight, and text goes through asWallClock so a bad date raises DatabaseError.
    if (m_type == FieldType::Time) return QDateTime(WallClock::timeOnlyDay(), v.toTime());
    if (hasTimeZone()) return v.toDateTime();
    if (m_storage == Storage::Date32) return WallClock::toDateTime(v.toDate(), QTime(0, 0));
    if (isTextType(m_type)) return asWallClock().toDateTime();
    return wallClockOf(v).toDateTime();
}

WallClock Field::asWallClock() const {
    // To the microsecond the server holds, also of a zoned date-time or a time.
    const QVariant v = m_dataSet->exactValue(*this);
    if (v.isNull()) return WallClock();
    if (isTextType(m_type)) {
        bool ok = false;
        const WallClock w = textToWallClock(v.toString(), &ok);
        if (!ok) throw DatabaseError(QStringLiteral("'%1' não é uma data válida").arg(v.toString()));
        return w;
    }
    // A zoned value as the station's clock shows it.
    return wallClockOf(v);
}

QDate Field::asDate() const {
    // A pure time has no date, so it gives an invalid QDate.
    if (m_type == FieldType::Time) return QDate();
    return asWallClock().date();
}

QTime Field::asTime() const {
    const QVariant v = value();
    if (v.isNull()) return QTime();
    // Text without '/' is read as a time alone; text with one is taken as a date and time, and its
    // time part is returned.
    if (isTextType(m_type) && !v.toString().contains(u'/')) {
        bool ok = false;
        const QTime t = textToTime(v.toString(), &ok);
        if (!ok) throw DatabaseError(QStringLiteral("'%1' não é uma hora válida").arg(v.toString()));
        return t;
    }
    return asWallClock().time();
}

Decimal Field::asDecimal() const {
    const QVariant v = value();
    if (v.isNull()) return Decimal();
    // Text must parse as a decimal; other variants go through decimalOf, and a type it does not
    // handle, such as a date, raises DatabaseError.
    if (isTextType(m_type)) {
        bool ok = false;
        const Decimal d = textToDecimal(v.toString(), &ok);
        if (!ok) throw DatabaseError(QStringLiteral("'%1' não é um valor numérico válido").arg(v.toString()));
        return d;
    }
    if (const std::optional<Decimal> d = decimalOf(v)) return *d;
    throw DatabaseError(QStringLiteral("O campo '%1' não tem um valor numérico exato").arg(m_name));
}

QByteArray Field::asBytes() const {
    const QVariant v = value();
    if (v.isNull()) return QByteArray();
    // The text of a non-blob field is given as UTF-8 bytes.
    return m_type == FieldType::Blob ? v.toByteArray() : v.toString().toUtf8();
}

QVariant Field::convert(const QVariant& v) const {
    // Invalid and null inputs both become a null QVariant, whatever the field type.
    if (!v.isValid() || v.isNull()) return QVariant();
    const bool fromText = v.typeId() == QMetaType::QString;
    const QString text = fromText ? v.toString() : QString();
    // bad and outOfRange always throw; their QVariant return type only lets each branch write
    // return bad(...).
    auto bad = [&](const QString& what) -> QVariant {
        throw DatabaseError(
            QStringLiteral("'%1' não é %2 para o campo '%3'").arg(v.toString(), what, m_name));
    };
    // Nothing is cut or wrapped to make it fit: the field keeps its value.
    auto outOfRange = [&](const QString& shown) -> QVariant {
        throw DatabaseError(
            QStringLiteral("O valor %1 está fora dos limites do campo '%2'").arg(shown, m_name));
    };
    switch (m_type) {
    case FieldType::String:
    case FieldType::FixedChar:
    case FieldType::Memo:
    case FieldType::Unknown: {
        // Doubles and decimals go through the platform's own text forms rather than QVariant's
        // toString.
        const QString s = isDoubleVariant(v)    ? floatToText(v.toDouble())
                          : isDecimalVariant(v) ? decimalToText(v.value<Decimal>())
                                                : v.toString();
        // Oracle habit: empty text is NULL.
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case FieldType::Blob:
        return v.typeId() == QMetaType::QByteArray ? v : QVariant(v.toString().toUtf8());
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt: {
        qint64 n = 0;
        // Text is read as a decimal, so "1e3" is 1000 and "12.5" rounds half away from zero to 13;
        // blank text is null.
        if (fromText) {
            if (text.trimmed().isEmpty()) return QVariant();
            bool ok = false;
            const Decimal d = textToDecimal(text, &ok);
            if (!ok) return bad(QStringLiteral("um número inteiro válido"));
            if (!d.toInt64(&n)) return outOfRange(text.trimmed());
        } else if (isDoubleVariant(v)) {
            const double d = v.toDouble();
            if (!std::isfinite(d)) return bad(QStringLiteral("um número inteiro válido"));
            const double r = std::round(d); // half away from zero
            if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
                return outOfRange(floatToText(d));
            n = qint64(r);
        } else if (const std::optional<Decimal> d = decimalOf(v)) {
            if (!d->toInt64(&n)) return outOfRange(decimalToText(*d));
        } else {
            bool ok = false;
            n = v.toLongLong(&ok);
            if (!ok) return bad(QStringLiteral("um número inteiro válido"));
        }
        // The range is then checked per type: 40000 into a SmallInt is refused rather than
        // wrapped. SmallInt and Integer keep an int, LargeInt a qint64.
        const qint64 lo = m_type == FieldType::SmallInt  ? -32768
                          : m_type == FieldType::Integer ? std::numeric_limits<qint32>::min()
                                                         : std::numeric_limits<qint64>::min();
        const qint64 hi = m_type == FieldType::SmallInt  ? 32767
                          : m_type == FieldType::Integer ? std::numeric_limits<qint32>::max()
                                                         : std::numeric_limits<qint64>::max();
        if (n < lo || n > hi) return outOfRange(QString::number(n));
        return m_type == FieldType::LargeInt ? QVariant(n) : QVariant(int(n));
    }
    case FieldType::Float:
    case FieldType::Currency: {
        if (fromText) {
            if (text.trimmed().isEmpty()) return QVariant();
            bool ok = false;
            const double d = textToFloat(text, &ok);
            if (!ok) return bad(QStringLiteral("um valor numérico válido"));
            return d;
        }
        if (isDecimalVariant(v)) return v.value<Decimal>().toDouble();
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok) return bad(QStringLiteral("um valor numérico válido"));
        return d;
    }
    case FieldType::Decimal: {
        Decimal d;
        // A double reaches this path through decimalOf, and so arrives with 15 significant digits.
        if (fromText) {
            if (text.trimmed().isEmpty()) return QVariant();
            bool ok = false;
            d = textToDecimal(text, &ok);
            if (!ok) return bad(QStringLiteral("um valor numérico válido"));
        } else if (const std::optional<Decimal> exact = decimalOf(v)) {
            d = *exact;
        } else {
            return bad(QStringLiteral("um valor numérico válido"));
        }
        // The column's scale and precision, as the server would store it; never more digits.
        if (m_scale > 0 || m_precision > 0) {
            try {
                d = d.rounded(m_scale);
            } catch (const DatabaseError&) {
                return outOfRange(decimalToText(d));
            }
            if (m_precision > 0 && d.integerDigits() > m_precision - m_scale)
                return outOfRange(decimalToText(d));
        }
        return QVariant::fromValue(d);
    }
    case FieldType::Boolean:
        // Blank text is null; TRUE, T, 1 or S in any case is true and any other text false. Unlike
        // asBoolean, Y is not accepted here.
        if (fromText) {
            const QString s = text.trimmed().toUpper();
            if (s.isEmpty()) return QVariant();
            return s == QLatin1String("TRUE") || s == QLatin1String("T") || s == QLatin1String("1") ||
                   s == QLatin1String("S");
        }
        if (isDecimalVariant(v)) return !v.value<Decimal>().isZero();
        return v.toBool();
    case FieldType::Date:
    case FieldType::DateTime: {
        WallClock w;
        if (fromText) {
            if (text.trimmed().isEmpty()) return QVariant();
            bool ok = false;
            w = textToWallClock(text, &ok);
            if (!ok) return bad(QStringLiteral("uma data válida"));
        } else {
            w = wallClockOf(v);
        }
        // Both routes must give a valid WallClock, or the value is refused as a date.
        if (!w.isValid()) return bad(QStringLiteral("uma data válida"));
        // Dates farther than the row store packs them are refused, never wrapped.
        const auto tooFar = [&] { return outOfRange(formatValue(QVariant::fromValue(w))); };
        if (m_type == FieldType::Date) {
            // A date is refused when its julian day leaves the 32-bit range; the value kept is a
            // QDate.
            const qint64 day = w.date().toJulianDay();
            if (day < std::numeric_limits<qint32>::min() || day > std::numeric_limits<qint32>::max())
                return tooFar();
            return w.date();
        }
        // A date-time must pass fitsTimestamp; an unzoned column keeps it as a WallClock variant.
        if (!w.fitsTimestamp()) return tooFar();
        if (!hasTimeZone()) return QVariant::fromValue(w);
        // A zoned column holds an instant: a QDateTime is one; a wall clock is read in the
        // station's zone, where it must exist.
        if (v.metaType() == QMetaType::fromType<Instant>()) return v.value<Instant>().toDateTime();
        // A valid QDateTime is moved to the station's local time; any other value is built as a
        // local QDateTime from the wall clock and refused when invalid, and the instant must then
        // fit as well.
        const QDateTime local = v.typeId() == QMetaType::QDateTime && v.toDateTime().isValid()
                                    ? v.toDateTime().toLocalTime()
                                    : QDateTime(w.date(), w.time());
        if (!local.isValid()) return bad(QStringLiteral("uma hora que exista no fuso horário da estação"));
        if (!Instant::fromDateTime(local).isValid()) return tooFar();
        return local;
    }
    case FieldType::Time: {
        QTime t;
        if (fromText) {
            if (text.trimmed().isEmpty()) return QVariant();
            bool ok = false;
            t = textToTime(text, &ok);
            if (!ok) return bad(QStringLiteral("uma hora válida"));
        } else {
            // A QTime is kept as is; any other value gives the time of day of its wall clock.
            t = v.typeId() == QMetaType::QTime ? v.toTime() : wallClockOf(v).time();
        }
        return t.isValid() ? QVariant(t) : bad(QStringLiteral("uma hora válida"));
    }
    }
    // A field type not handled above keeps the incoming variant unchanged.
    return v;
}

void Field::setValue(const QVariant& v) {
    m_dataSet->writeValue(*this, v);
}

QString Field::formatValue(const QVariant& v, bool forEdit) const {
    if (v.isNull()) return QString();
    // Typing never goes through a date's display format: the platform edits dates in the short
    // date (and time) form, so "mmm/yyyy" shown in a grid still reads back from the edit.
    const bool dateType =
        m_type == FieldType::Date || m_type == FieldType::DateTime || m_type == FieldType::Time;
    // For date types the edit format is taken even when empty, so the defaults below apply; other
    // types use the edit format only when one is set.
    const QString& fmt = forEdit && (dateType || !m_editFormat.isEmpty()) ? m_editFormat : m_displayFormat;
    switch (m_type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
        // With a format, integers are formatted through formatDecimal.
        return fmt.isEmpty() ? QString::number(v.toLongLong()) : formatDecimal(fmt, Decimal(v.toLongLong()));
    case FieldType::Float:
        return fmt.isEmpty() ? floatToText(v.toDouble()) : formatFloat(fmt, v.toDouble());
    case FieldType::Currency:
        if (!fmt.isEmpty()) return formatFloat(fmt, v.toDouble());
        // Currency without a format edits as "0.00" and displays through currencyToText.
        return forEdit ? formatFloat(QStringLiteral("0.00"), v.toDouble()) : currencyToText(v.toDouble());
    case FieldType::Decimal: {
        const std::optional<Decimal> d = decimalOf(v);
        // A value that decimalOf cannot read is shown as its plain text.
        if (!d) return v.toString();
        return fmt.isEmpty() ? decimalToText(*d) : formatDecimal(fmt, *d);
    }
    case FieldType::Date:
        return formatDateTime(fmt.isEmpty() ? QStringLiteral("dd/mm/yyyy") : fmt, wallClockOf(v));
    case FieldType::DateTime:
        return fmt.isEmpty() ? dateTimeToText(wallClockOf(v)) : formatDateTime(fmt, wallClockOf(v));
    case FieldType::Time:
        // A time is placed on timeOnlyDay so that date-time formats can render it.
        return formatDateTime(fmt.isEmpty() ? QStringLiteral("hh:nn:ss") : fmt,
                              WallClock(WallClock::timeOnlyDay(), wallClockOf(v).time()));
    case FieldType::Boolean:
        // Booleans always show as True or False, whatever the format.
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Blob:
        return QStringLiteral("(BLOB)");
    case FieldType::String:
    case FieldType::FixedChar:
        // The edit mask shapes only display text; editing sees the raw string.
        return forEdit || m_editMask.isEmpty() ? v.toString() : formatMaskText(m_editMask, v.toString());
    default:
        return v.toString();
    }
}

QString Field::displayText() const {
    return formatValue(value(), false);
}
QString Field::editText() const {
    return formatValue(value(), true);
}

void Field::setEditText(const QString& text) {
    // Edit text goes in as a QString variant through setValue, the same route as any other value.
    setValue(text);
}

} // namespace brexa::db
