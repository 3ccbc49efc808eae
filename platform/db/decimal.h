#pragma once
// An exact decimal number: up to 38 significant digits (as many as Oracle's NUMBER holds) and a
// scale, the count of digits after the point. Money and quantities read from `numeric` columns
// are held in it, so a value comes back to the server with exactly the digits it was read with,
// and 0.1 + 0.2 is 0.3. Arithmetic is exact; a result with more than 38 digits is an error.
#include <QByteArrayView>
#include <QMetaType>
#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

namespace brexa::db {

class Decimal {
public:
    static constexpr int kMaxDigits = 38;

    constexpr Decimal() = default;
    explicit Decimal(qint64 value) { setCoef(value); }

    // Text in the C form the server writes: optional sign, digits, optional '.' and digits,
    // optional exponent ("-1234.5600", "1e-7"). Nothing when it is not a number or has more
    // than 38 significant digits.
    static std::optional<Decimal> fromString(const QString& text);
    static std::optional<Decimal> fromLatin1(QByteArrayView text);
    // A double with `significantDigits` digits (15: what the screens show of a double; 0: the
    // shortest text that reads back as the same double). Raises DatabaseError for NaN and
    // infinities.
    static Decimal fromDouble(double value, int significantDigits = 15);

    // The C form, keeping the scale: "1234.5600", "-0.30", "100".
    QString toString() const;
    QByteArray toLatin1() const;
    // The nearest double.
    double toDouble() const;
    // Rounded half away from zero; false when it does not fit in 64 bits.
    bool toInt64(qint64* out) const;

    int scale() const { return m_scale; }
    int sign() const { return m_hi < 0 ? -1 : (m_hi | m_lo) ? 1 : 0; }
    bool isZero() const { return (m_hi | m_lo) == 0; }
    // Digits of the unscaled value (0 has one).
    int digits() const;
    // Digits before the point (0 for a value below one).
    int integerDigits() const;
    // The value with `scale` digits after the point, rounded half away from zero.
    Decimal rounded(int scale) const;
    // The same value without trailing zeros after the point ("1.50" -> "1.5").
    Decimal normalized() const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    Decimal& operator*=(const Decimal& o) { return *this = *this * o; }
    // a / b with `scale` digits after the point, rounded half away from zero.
    static Decimal divide(const Decimal& a, const Decimal& b, int scale);

    // By value: 1.50 == 1.5.
    friend bool operator==(const Decimal& a, const Decimal& b) { return compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
        return compare(a, b) <=> 0;
    }

    // The packed form of the row store: two bytes of scale, then the unscaled value in as few
    // little-endian bytes as hold it.
    static constexpr int kMaxPacked = 18;
    int pack(char* out) const;
    static Decimal unpack(const char* p, int n);

private:
    using Int = __int128;
    static int compare(const Decimal& a, const Decimal& b);
    static Decimal make(Int coef, int scale);
    // The unscaled value, in two halves so that a QVariant holds a Decimal in place.
    Int coef() const { return Int(static_cast<unsigned __int128>(std::uint64_t(m_hi)) << 64 | m_lo); }
    void setCoef(Int v) {
        m_lo = std::uint64_t(v);
        m_hi = std::int64_t(v >> 64);
    }
    std::uint64_t m_lo = 0;
    std::int64_t m_hi = 0;
    std::int16_t m_scale = 0;
};

} // namespace brexa::db

Q_DECLARE_METATYPE(brexa::db::Decimal)
