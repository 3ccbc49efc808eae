/*
 * Maps field types to names, kinds and a packed storage form, decodes a packed row column back
 * into a QVariant, and builds rows. RowBuilder collects a null bitmap, an end offset per column
 * and all value bytes in one buffer; finish copies them into a single malloc'd block behind the
 * Row::Data header. Calls must go begin(ncols), then one add or setNull per column in column
 * order, then finish. Row::value and exactValue read a column by the Storage that storageOf gives
 * for its field type.
 */
#include "row.h"

#include <cstdlib>
#include <new>

namespace brexa::db {

// A value outside the listed enumerators yields an empty string.
QString fieldTypeName(FieldType t) {
    switch (t) {
    case FieldType::Unknown:
        return QStringLiteral("Unknown");
    case FieldType::String:
        return QStringLiteral("String");
    case FieldType::FixedChar:
        return QStringLiteral("FixedChar");
    case FieldType::SmallInt:
        return QStringLiteral("SmallInt");
    case FieldType::Integer:
        return QStringLiteral("Integer");
    case FieldType::LargeInt:
        return QStringLiteral("LargeInt");
    case FieldType::Boolean:
        return QStringLiteral("Boolean");
    case FieldType::Float:
        return QStringLiteral("Float");
    case FieldType::Currency:
        return QStringLiteral("Currency");
    case FieldType::Date:
        return QStringLiteral("Date");
    case FieldType::Time:
        return QStringLiteral("Time");
    case FieldType::DateTime:
        return QStringLiteral("DateTime");
    case FieldType::Memo:
        return QStringLiteral("Memo");
    case FieldType::Blob:
        return QStringLiteral("Blob");
    case FieldType::Decimal:
        return QStringLiteral("Decimal");
    }
    return {};
}

// Unknown counts as text, matching storageOf, which packs Unknown as Text.
bool isTextType(FieldType t) {
    return t == FieldType::String || t == FieldType::FixedChar || t == FieldType::Memo ||
           t == FieldType::Unknown;
}
bool isIntegerType(FieldType t) {
    return t == FieldType::SmallInt || t == FieldType::Integer || t == FieldType::LargeInt;
}
bool isNumericType(FieldType t) {
    return isIntegerType(t) || t == FieldType::Float || t == FieldType::Currency || t == FieldType::Decimal;
}
bool isBlobType(FieldType t) {
    return t == FieldType::Memo || t == FieldType::Blob;
}

// `zoned` only matters for DateTime. String, FixedChar, Unknown and also Memo fall to the default
// and are packed as UTF-8 Text.
Storage storageOf(FieldType t, bool zoned) {
    switch (t) {
    case FieldType::SmallInt:
    case FieldType::Integer:
        return Storage::Int32;
    case FieldType::Boolean:
        return Storage::Bool;
    case FieldType::LargeInt:
        return Storage::Int64;
    case FieldType::Float:
    case FieldType::Currency:
        return Storage::Double;
    case FieldType::Decimal:
        return Storage::Decimal;
    case FieldType::Date:
        return Storage::Date32;
    case FieldType::DateTime:
        return zoned ? Storage::Instant64 : Storage::DateTime64;
    case FieldType::Time:
        return Storage::Time64;
    case FieldType::Blob:
        return Storage::Blob;
    default:
        return Storage::Text;
    }
}

// The null check comes first because a null column has an empty byte span, so reading it with
// fixed<T> would run into the next column's bytes.
QVariant Row::value(int c, Storage s) const {
    if (isNull(c)) return QVariant();
    switch (s) {
    case Storage::Int32:
        return fixed<std::int32_t>(c);
    case Storage::Bool:
        // Booleans are packed as a 32-bit int, so any nonzero value reads as true.
        return fixed<std::int32_t>(c) != 0;
    case Storage::Int64:
        return qint64(fixed<std::int64_t>(c));
    case Storage::Double:
        return fixed<double>(c);
    case Storage::Decimal: {
        const QByteArrayView b = bytes(c);
        return QVariant::fromValue(Decimal::unpack(b.data(), int(b.size())));
    }
    case Storage::Date32:
        return QDate::fromJulianDay(fixed<std::int32_t>(c));
    case Storage::DateTime64:
        return QVariant::fromValue(WallClock::fromUSecs(fixed<std::int64_t>(c)));
    case Storage::Instant64:
        return Instant::fromUSecs(fixed<std::int64_t>(c)).toDateTime();
    case Storage::Time64:
        // Packed microseconds are cut to QTime's milliseconds. For example, 3,723,456,789 µs
        // becomes 3,723,456 ms, which is 01:02:03.456, and the 789 µs are lost; exactValue keeps
        // them.
        return QTime::fromMSecsSinceStartOfDay(int(fixed<std::int64_t>(c) / 1000));
    case Storage::Blob:
        return bytes(c).toByteArray();
    case Storage::Text:
        break;
    }
    const QByteArrayView b = bytes(c);
    return QString::fromUtf8(b.data(), b.size());
}

// Only Instant64 and Time64 differ from value(), because only those lose precision when converted
// to QDateTime or QTime.
QVariant Row::exactValue(int c, Storage s) const {
    if (isNull(c)) return QVariant();
    switch (s) {
    case Storage::Instant64:
        return QVariant::fromValue(Instant::fromUSecs(fixed<std::int64_t>(c)));
    case Storage::Time64:
        return QVariant::fromValue(WallClock(WallClock::timeOnlyDay()).addUSecs(fixed<std::int64_t>(c)));
    default:
        return value(c, s);
    }
}

void RowBuilder::begin(int ncols) {
    m_ncols = ncols;
    // One bit per column, rounded up to whole bytes; for example, 10 columns take 2 bytes, all
    // cleared.
    m_nulls.assign((ncols + 7) / 8, 0);
    m_ends.clear();
    m_data.clear();
}

void RowBuilder::setNull() {
    const int c = int(m_ends.size());
    // The column being set is the number of columns added so far; its bit is bit c&7 of byte c>>3.
    m_nulls[c >> 3] |= static_cast<unsigned char>(1u << (c & 7));
    next();
}

void RowBuilder::addBytes(const char* p, std::size_t n) {
    const std::size_t at = m_data.size();
    m_data.resize(at + n);
    // The copy is skipped for zero bytes, so an empty string or blob never passes its pointer to
    // memcpy.
    if (n) std::memcpy(m_data.data() + at, p, n);
    next();
}

void RowBuilder::addDecimal(const Decimal& v) {
    // The buffer fits the largest packed form, and pack returns how many bytes it wrote.
    char buf[Decimal::kMaxPacked];
    addBytes(buf, std::size_t(v.pack(buf)));
}

void RowBuilder::addVariant(const QVariant& v, Storage s) {
    if (!v.isValid() || v.isNull()) {
        setNull();
        return;
    }
    switch (s) {
    case Storage::Int32:
        addInt32(v.toInt());
        break;
    case Storage::Bool:
        addInt32(v.toBool() ? 1 : 0);
        break;
    case Storage::Int64:
        addInt64(v.toLongLong());
        break;
    case Storage::Double:
        addDouble(v.toDouble());
        break;
    case Storage::Decimal:
        addDecimal(v.value<Decimal>());
        break;
    case Storage::Date32:
        addInt32(static_cast<std::int32_t>(v.toDate().toJulianDay()));
        break;
    case Storage::DateTime64:
        addInt64(v.value<WallClock>().toUSecs());
        break;
    case Storage::Instant64:
        // An Instant is stored exactly, while any other value goes through QDateTime at
        // millisecond precision.
        addInt64(v.metaType() == QMetaType::fromType<Instant>()
                     ? v.value<Instant>().toUSecs()
                     : Instant::fromDateTime(v.toDateTime()).toUSecs());
        break;
    case Storage::Time64:
        // A WallClock keeps its microseconds of the day; a QTime only has milliseconds, scaled by
        // 1000.
        if (v.metaType() == QMetaType::fromType<WallClock>()) {
            addInt64(v.value<WallClock>().timeOfDayUSecs());
        } else {
            addInt64(qint64(v.toTime().msecsSinceStartOfDay()) * 1000);
        }
        break;
    case Storage::Blob: {
        const QByteArray b = v.toByteArray();
        addBytes(b.constData(), std::size_t(b.size()));
        break;
    }
    case Storage::Text: {
        const QByteArray b = v.toString().toUtf8();
        addBytes(b.constData(), std::size_t(b.size()));
        break;
    }
    }
}

// The packed bytes are copied without decoding, so the column keeps whatever storage it had in
// `r`.
void RowBuilder::addColumnOf(const Row& r, int c) {
    if (r.isNull(c)) {
        setNull();
        return;
    }
    const QByteArrayView b = r.bytes(c);
    addBytes(b.data(), std::size_t(b.size()));
}

Row RowBuilder::finish(std::uint32_t id) {
    const std::size_t total = m_data.size();
    // Offsets switch to 32 bits once the data reaches 0xFFFF bytes, so 65,534 bytes keep 2-byte
    // offsets and 65,535 use 4-byte ones.
    const bool wide = total >= 0xFFFF;
    // There are ncols+1 offsets, the start of column 0 followed by each column's end; for example,
    // 3 narrow columns take 8 bytes.
    const std::size_t offBytes = (wide ? 4 : 2) * (std::size_t(m_ncols) + 1);
    const std::size_t size = sizeof(Row::Data) + m_nulls.size() + offBytes + total;
    // The block layout is header, null bits, offsets, then data; Row::deref frees it with free
    // once its count reaches zero.
    auto* d = static_cast<Row::Data*>(std::malloc(size));
    if (!d) throw std::bad_alloc();
    d->ref = 1;
    d->id = id;
    d->ncols = static_cast<std::uint16_t>(m_ncols);
    d->wide = wide;
    d->pad = 0;
    char* p = reinterpret_cast<char*>(d + 1);
    std::memcpy(p, m_nulls.data(), m_nulls.size());
    p += m_nulls.size();
    std::uint32_t start = 0;
    for (int c = 0; c <= m_ncols; ++c) {
        const std::uint32_t o = c == 0 ? start : m_ends[c - 1];
        if (wide) {
            std::memcpy(p, &o, 4);
            p += 4;
        } else {
            const auto s = static_cast<std::uint16_t>(o);
            std::memcpy(p, &s, 2);
            p += 2;
        }
    }
    if (total) std::memcpy(p, m_data.data(), total);
    Row r;
    // The reference count was set to 1 above, and that reference now belongs to the returned Row.
    r.m_d = d;
    return r;
}

} // namespace brexa::db
