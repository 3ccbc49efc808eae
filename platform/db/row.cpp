#include "row.h"

#include <cstdlib>
#include <new>

namespace brexa::db {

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
    }
    return {};
}

bool isTextType(FieldType t) {
    return t == FieldType::String || t == FieldType::FixedChar || t == FieldType::Memo ||
           t == FieldType::Unknown;
}
bool isIntegerType(FieldType t) {
    return t == FieldType::SmallInt || t == FieldType::Integer || t == FieldType::LargeInt;
}
bool isNumericType(FieldType t) {
    return isIntegerType(t) || t == FieldType::Float || t == FieldType::Currency;
}
bool isBlobType(FieldType t) {
    return t == FieldType::Memo || t == FieldType::Blob;
}

Storage storageOf(FieldType t) {
    switch (t) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::Boolean:
        return Storage::Int32;
    case FieldType::LargeInt:
        return Storage::Int64;
    case FieldType::Float:
    case FieldType::Currency:
        return Storage::Double;
    case FieldType::Date:
        return Storage::Date32;
    case FieldType::DateTime:
        return Storage::DateTime64;
    case FieldType::Time:
        return Storage::Time32;
    default:
        return Storage::Bytes;
    }
}

QVariant Row::value(int c, FieldType t) const {
    if (isNull(c)) return QVariant();
    switch (t) {
    case FieldType::SmallInt:
    case FieldType::Integer:
        return fixed<std::int32_t>(c);
    case FieldType::Boolean:
        return fixed<std::int32_t>(c) != 0;
    case FieldType::LargeInt:
        return qint64(fixed<std::int64_t>(c));
    case FieldType::Float:
    case FieldType::Currency:
        return fixed<double>(c);
    case FieldType::Date:
        return QDateTime(QDate::fromJulianDay(fixed<std::int32_t>(c)), QTime(0, 0));
    case FieldType::DateTime:
        return unpackDateTime(fixed<std::int64_t>(c));
    case FieldType::Time:
        return QTime::fromMSecsSinceStartOfDay(fixed<std::int32_t>(c));
    case FieldType::Blob:
        return bytes(c).toByteArray();
    default: {
        const QByteArrayView b = bytes(c);
        return QString::fromUtf8(b.data(), b.size());
    }
    }
}

void RowBuilder::begin(int ncols) {
    m_ncols = ncols;
    m_nulls.assign((ncols + 7) / 8, 0);
    m_ends.clear();
    m_data.clear();
}

void RowBuilder::setNull() {
    const int c = int(m_ends.size());
    m_nulls[c >> 3] |= static_cast<unsigned char>(1u << (c & 7));
    next();
}

void RowBuilder::addBytes(const char* p, std::size_t n) {
    const std::size_t at = m_data.size();
    m_data.resize(at + n);
    if (n) std::memcpy(m_data.data() + at, p, n);
    next();
}

void RowBuilder::addVariant(const QVariant& v, FieldType t) {
    if (!v.isValid() || v.isNull()) {
        setNull();
        return;
    }
    switch (storageOf(t)) {
    case Storage::Int32:
        addInt32(t == FieldType::Boolean ? (v.toBool() ? 1 : 0) : v.toInt());
        break;
    case Storage::Int64:
        addInt64(v.toLongLong());
        break;
    case Storage::Double:
        addDouble(v.toDouble());
        break;
    case Storage::Date32: {
        const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        if (!d.isValid()) return setNull();
        addInt32(static_cast<std::int32_t>(d.toJulianDay()));
        break;
    }
    case Storage::DateTime64: {
        const QDateTime dt =
            v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
        if (!dt.isValid()) return setNull();
        addInt64(packDateTime(dt.date(), dt.time()));
        break;
    }
    case Storage::Time32: {
        const QTime tm = v.typeId() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime();
        if (!tm.isValid()) return setNull();
        addInt32(tm.msecsSinceStartOfDay());
        break;
    }
    case Storage::Bytes: {
        const QByteArray b = t == FieldType::Blob ? v.toByteArray() : v.toString().toUtf8();
        addBytes(b.constData(), std::size_t(b.size()));
        break;
    }
    }
}

Row RowBuilder::finish(std::uint32_t id) {
    const std::size_t total = m_data.size();
    const bool wide = total >= 0xFFFF;
    const std::size_t offBytes = (wide ? 4 : 2) * (std::size_t(m_ncols) + 1);
    const std::size_t size = sizeof(Row::Data) + m_nulls.size() + offBytes + total;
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
    r.m_d = d;
    return r;
}

} // namespace brexa::db
