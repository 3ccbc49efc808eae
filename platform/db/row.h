#pragma once
// A record as the dataset keeps it: one packed, immutable, reference-counted block per row.
// Fixed-size values are stored in binary, text as UTF-8 and blobs as their bytes, so a large
// result costs about its own text size in memory. An edit builds a new block; the old one
// stays alive where the cached-update log still refers to it (old values).
#include "decimal.h"
#include "fieldtype.h"
#include "wallclock.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QVariant>

#include <cstdint>
#include <cstring>
#include <vector>

namespace brexa::db {

// How a field's value is packed in a row, and the QVariant type it is read as.
enum class Storage : std::uint8_t {
    Int32,      // int
    Bool,       // bool
    Int64,      // qint64
    Double,     // double
    Decimal,    // Decimal, packed (Decimal::pack)
    Date32,     // QDate: Julian day
    DateTime64, // WallClock: microseconds from 2000-01-01 (WallClock::toUSecs)
    Instant64,  // QDateTime in the station's zone: microseconds from 2000-01-01 UTC (Instant)
    Time64,     // QTime: microseconds of the day
    Text,       // QString, as UTF-8
    Blob,       // QByteArray
};
// `zoned`: a date-time column that holds an instant (timestamp with time zone).
Storage storageOf(FieldType t, bool zoned = false);

class Row {
public:
    Row() = default;
    Row(const Row& o) : m_d(o.m_d) { ref(); }
    Row(Row&& o) noexcept : m_d(o.m_d) { o.m_d = nullptr; }
    Row& operator=(const Row& o) {
        if (m_d != o.m_d) {
            Row tmp(o);
            std::swap(m_d, tmp.m_d);
        }
        return *this;
    }
    Row& operator=(Row&& o) noexcept {
        std::swap(m_d, o.m_d);
        return *this;
    }
    ~Row() { deref(); }

    bool isValid() const { return m_d != nullptr; }
    int columnCount() const { return m_d ? m_d->ncols : 0; }
    // Identity of the record across edits (the cached-update log keys on it).
    std::uint32_t id() const { return m_d ? m_d->id : 0; }

    bool isNull(int c) const { return !m_d || (bits()[c >> 3] >> (c & 7)) & 1; }
    QByteArrayView bytes(int c) const {
        const std::uint32_t b = offset(c), e = offset(c + 1);
        return QByteArrayView(data() + b, e - b);
    }
    template <typename T> T fixed(int c) const {
        T v;
        std::memcpy(&v, data() + offset(c), sizeof v);
        return v;
    }

    // Value of column c packed as `s`, in the field's own type (value() of Field).
    QVariant value(int c, Storage s) const;
    // The same to the server's microsecond, where the field's own type stops at the millisecond:
    // an Instant for a zoned date-time, a WallClock on 30/12/1899 for a time. This is what goes
    // back to the server.
    QVariant exactValue(int c, Storage s) const;

private:
    friend class RowBuilder;
    struct Data {
        int ref;
        std::uint32_t id;
        std::uint16_t ncols;
        std::uint8_t wide; // offsets are 32-bit when a row is 64 KiB or more
        std::uint8_t pad;
    };
    const unsigned char* bits() const { return reinterpret_cast<const unsigned char*>(m_d + 1); }
    int bitBytes() const { return (m_d->ncols + 7) / 8; }
    const char* offsets() const { return reinterpret_cast<const char*>(bits() + bitBytes()); }
    std::uint32_t offset(int c) const {
        if (m_d->wide) {
            std::uint32_t o;
            std::memcpy(&o, offsets() + 4 * c, 4);
            return o;
        }
        std::uint16_t o;
        std::memcpy(&o, offsets() + 2 * c, 2);
        return o;
    }
    const char* data() const { return offsets() + (m_d->wide ? 4 : 2) * (m_d->ncols + 1); }
    void ref() {
        if (m_d) ++m_d->ref;
    }
    void deref() {
        if (m_d && --m_d->ref == 0) std::free(m_d);
        m_d = nullptr;
    }
    Data* m_d = nullptr;
};

// Builds rows column by column; reused for every row of a fetch so it allocates once.
class RowBuilder {
public:
    void begin(int ncols);
    void setNull();
    void addInt32(std::int32_t v) { addFixed(v); }
    void addInt64(std::int64_t v) { addFixed(v); }
    void addDouble(double v) { addFixed(v); }
    void addDecimal(const Decimal& v);
    void addBytes(const char* p, std::size_t n);
    // Packs a QVariant already converted to the field's type (Field::convert), or its exact form
    // (Row::exactValue), as storage s; a null or invalid variant is NULL.
    void addVariant(const QVariant& v, Storage s);
    // Column c of `r` as it is packed there.
    void addColumnOf(const Row& r, int c);
    Row finish(std::uint32_t id);

private:
    template <typename T> void addFixed(T v) {
        const std::size_t at = m_data.size();
        m_data.resize(at + sizeof v);
        std::memcpy(m_data.data() + at, &v, sizeof v);
        next();
    }
    void next() { m_ends.push_back(static_cast<std::uint32_t>(m_data.size())); }
    int m_ncols = 0;
    std::vector<unsigned char> m_nulls;
    std::vector<std::uint32_t> m_ends;
    std::vector<char> m_data;
};

} // namespace brexa::db
