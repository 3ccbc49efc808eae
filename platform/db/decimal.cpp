/*
 * Implements Decimal as a signed 128-bit coefficient kept in m_hi and m_lo plus a 16-bit scale,
 * the value being coefficient × 10^-scale. fromLatin1 builds the coefficient digit by digit and
 * folds the point and exponent into the scale, and toLatin1 writes it back with that same scale.
 * Arithmetic aligns scales with scaleUp, which fails past 38 digits, and results pass through
 * make, which raises DatabaseError when the coefficient or scale is out of range. Rounding is half
 * away from zero throughout, and pack and unpack give the row store's byte form.
 */
#include "decimal.h"

#include "errors.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace brexa::db {

namespace {

using Int = __int128;
using UInt = unsigned __int128;

// 10^38 still fits in a signed __int128, whose maximum is about 1.7 × 10^38.
constexpr Int pow10(int n) {
    Int p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}
constexpr Int kMax = pow10(Decimal::kMaxDigits) - 1;
constexpr int kMinScale = std::numeric_limits<std::int16_t>::min();
constexpr int kMaxScale = std::numeric_limits<std::int16_t>::max();

const Int* powers() {
    static const auto table = [] {
        struct T {
            Int p[Decimal::kMaxDigits + 1];
        } t{};
        for (int i = 0; i <= Decimal::kMaxDigits; ++i)
            t.p[i] = pow10(i);
        return t;
    }();
    return table.p;
}

[[noreturn]] void overflow() {
    throw DatabaseError(QStringLiteral("Valor numérico com mais de %1 dígitos").arg(Decimal::kMaxDigits));
}

Int absolute(Int v) {
    return v < 0 ? -v : v;
}

// 999 passes 10^1 and 10^2 but not 10^3, giving 3; 0 gives 1 because the count starts at 1.
int digitCount(Int v) {
    const UInt a = UInt(absolute(v));
    const Int* p = powers();
    int n = 1;
    while (n <= Decimal::kMaxDigits && a >= UInt(p[n]))
        ++n;
    return n;
}

// v * 10^n, or false when that leaves the 38 digits.
bool scaleUp(Int v, int n, Int& out) {
    // Zero rescales to zero for any n, even a negative one or one past 38, so a zero never
    // overflows.
    if (v == 0) {
        out = 0;
        return true;
    }
    if (n < 0 || n > Decimal::kMaxDigits) return false;
    Int r;
    // The builtin catches a product beyond 128 bits, and kMax catches one that fits in 128 bits
    // but has more than 38 digits.
    if (__builtin_mul_overflow(v, powers()[n], &r) || absolute(r) > kMax) return false;
    out = r;
    return true;
}

// v / 10^n rounded half away from zero.
Int scaleDown(Int v, int n) {
    if (n <= 0) return v;
    // |v| has at most 38 digits, so divided by more than 10^38 it is below 0.1 and rounds to 0.
    if (n > Decimal::kMaxDigits) return 0;
    const Int p = powers()[n];
    // Division truncates toward zero and the remainder decides the step: v = -25, n = 1 gives q -2
    // and r 5; 2·5 ≥ 10, so the result is -3.
    Int q = v / p;
    const Int r = absolute(v % p);
    if (2 * r >= p) q += v < 0 ? -1 : 1;
    return q;
}

// Digits of |v| in decimal, most significant first.
int toDigits(Int v, char* out) {
    UInt a = UInt(absolute(v));
    char tmp[48];
    int n = 0;
    do {
        tmp[n++] = char('0' + int(a % 10));
        a /= 10;
    } while (a);
    for (int i = 0; i < n; ++i)
        out[i] = tmp[n - 1 - i];
    return n;
}

// Runs at static initialization so QVariant can convert a Decimal to double, QString, qlonglong
// and int; a value that toInt64 cannot fit converts to 0.
[[maybe_unused]] const bool decimalConvertersRegistered = [] {
    QMetaType::registerConverter<Decimal, double>(&Decimal::toDouble);
    QMetaType::registerConverter<Decimal, QString>(&Decimal::toString);
    QMetaType::registerConverter<Decimal, qlonglong>([](const Decimal& d) {
        qint64 v = 0;
        d.toInt64(&v);
        return qlonglong(v);
    });
    QMetaType::registerConverter<Decimal, int>([](const Decimal& d) {
        qint64 v = 0;
        d.toInt64(&v);
        return int(v);
    });
    return true;
}();

} // namespace

Decimal Decimal::make(Int coef, int scale) {
    if (absolute(coef) > kMax || scale < kMinScale || scale > kMaxScale) overflow();
    Decimal d;
    d.setCoef(coef);
    d.m_scale = static_cast<std::int16_t>(scale);
    return d;
}

std::optional<Decimal> Decimal::fromLatin1(QByteArrayView text) {
    const char* p = text.data();
    const qsizetype n = text.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < n && (p[i] == '+' || p[i] == '-')) negative = p[i++] == '-';
    // Digits gather in 64 bits while they fit (19 digits), then in 128.
    std::uint64_t small = 0;
    Int coef = 0;
    int kept = 0; // significant digits taken
    long long scale = 0;
    bool any = false, point = false;
    for (; i < n; ++i) {
        const char c = p[i];
        if (c >= '0' && c <= '9') {
            any = true;
            // Leading zeros are not kept as digits, but after the point each one still counts in
            // the scale: "0.005" is coefficient 5, scale 3.
            if (kept == 0 && c == '0') {
                if (point) ++scale;
                continue;
            }
            if (kept < 19) {
                small = small * 10 + unsigned(c - '0');
                if (++kept == 19) coef = Int(small);
                if (point) ++scale;
            } else if (kept < kMaxDigits) {
                coef = coef * 10 + (c - '0');
                ++kept;
                if (point) ++scale;
            } else if (c != '0') {
                return std::nullopt; // more significant digits than a NUMBER holds
            } else if (!point) {
                --scale; // a zero of the integer part past the 38 digits: the scale goes negative
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // "", "-" and "." have no digit and are refused.
    if (!any) return std::nullopt;
    if (kept < 19) coef = Int(small);
    if (i < n && (p[i] == 'e' || p[i] == 'E')) {
        ++i;
        bool negExp = false;
        if (i < n && (p[i] == '+' || p[i] == '-')) negExp = p[i++] == '-';
        long long e = 0;
        bool expDigits = false;
        for (; i < n && p[i] >= '0' && p[i] <= '9'; ++i) {
            expDigits = true;
            // Digits past the cap are still consumed; the scale then leaves the int16 range and
            // the text is refused unless its value is zero.
            if (e < 1000000) e = e * 10 + (p[i] - '0');
        }
        if (!expDigits) return std::nullopt;
        // "1e5" is coefficient 1, scale -5; "1e-7" has scale 7.
        scale -= negExp ? -e : e;
    }
    if (i != n) return std::nullopt;
    // This lets a zero with any exponent, such as "0e40000", pass the range check below.
    if (coef == 0 && scale < 0) scale = 0;
    if (scale < kMinScale || scale > kMaxScale) return std::nullopt;
    Decimal d;
    d.setCoef(negative ? -coef : coef);
    d.m_scale = static_cast<std::int16_t>(scale);
    return d;
}

std::optional<Decimal> Decimal::fromString(const QString& text) {
    const QStringView t = QStringView(text).trimmed();
    QByteArray latin(t.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c > 0x7f) return std::nullopt;
        latin[i] = char(c);
    }
    return fromLatin1(latin);
}

Decimal Decimal::fromDouble(double value, int significantDigits) {
    if (!std::isfinite(value))
        throw DatabaseError(QStringLiteral("'%1' não é um valor numérico válido").arg(value));
    if (value == 0) return Decimal();
    char buf[64];
    // The precision is the count of digits after the point, so significantDigits - 1 gives that
    // many significant digits, capped at 17; at 15, 0.1 becomes "1.00000000000000e-01".
    const auto r = significantDigits > 0
                       ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                                       std::min(significantDigits, 17) - 1)
                       : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    // normalized strips the padding, so that text becomes coefficient 1, scale 1; text that
    // fromLatin1 refuses gives zero.
    Decimal d = fromLatin1(QByteArrayView(buf, r.ptr - buf)).value_or(Decimal()).normalized();
    // A whole number is written without an exponent when it fits.
    Int c;
    // 1e20 parses as coefficient 100000000000000, scale -6, and becomes 10^20 at scale 0; past 38
    // digits the negative scale stays.
    if (d.m_scale < 0 && scaleUp(d.coef(), -d.m_scale, c)) d = make(c, 0);
    return d;
}

QByteArray Decimal::toLatin1() const {
    char digits[48];
    const int n = toDigits(coef(), digits);
    QByteArray out;
    out.reserve(n + 4 + std::abs(m_scale));
    if (coef() < 0) out += '-';
    // Coefficient 15, scale -2 prints "1500"; zero prints "0" at any scale.
    if (m_scale <= 0) {
        out.append(digits, n);
        if (coef() != 0) out.append(-m_scale, '0');
        return out;
    }
    // Coefficient 5, scale 3 is "0.005"; coefficient 123456, scale 2 is "1234.56".
    if (n <= m_scale) {
        out += "0.";
        out.append(m_scale - n, '0');
        out.append(digits, n);
    } else {
        out.append(digits, n - m_scale);
        out += '.';
        out.append(digits + n - m_scale, m_scale);
    }
    return out;
}

QString Decimal::toString() const {
    return QString::fromLatin1(toLatin1());
}

double Decimal::toDouble() const {
    constexpr Int exact = Int(1) << 53;
    static constexpr double p10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // One correctly rounded operation on exact operands; the rest through the text.
    const Int c = coef();
    // Within ±2^53 the coefficient is an exact double, and so is each 10^k up to 10^22, where the
    // table ends; other scales and larger coefficients take the text route.
    if (c >= -exact && c <= exact) {
        const double x = double(std::int64_t(c));
        if (m_scale >= 0 && m_scale <= 22) return x / p10[m_scale];
        if (m_scale < 0 && m_scale >= -22) return x * p10[-m_scale];
    }
    const QByteArray t = toLatin1();
    double v = 0;
    std::from_chars(t.constData(), t.constData() + t.size(), v);
    return v;
}

bool Decimal::toInt64(qint64* out) const {
    Int v;
    // A positive scale rounds off the fraction half away from zero, 2.5 to 3 and -2.5 to -3; a
    // negative scale multiplies and fails past 38 digits.
    if (m_scale >= 0) {
        v = scaleDown(coef(), m_scale);
    } else if (!scaleUp(coef(), -m_scale, v)) {
        return false;
    }
    if (v > std::numeric_limits<qint64>::max() || v < std::numeric_limits<qint64>::min()) return false;
    // out may be null, to test only whether the value fits.
    if (out) *out = qint64(v);
    return true;
}

int Decimal::digits() const {
    return digitCount(coef());
}

int Decimal::integerDigits() const {
    if (coef() == 0) return 0;
    // 1234.56 (coefficient 123456, scale 2) gives 4; 0.05 gives 1 - 2, floored to 0; 1500 held as
    // coefficient 15, scale -2 gives 4.
    return std::max(0, digits() - m_scale);
}

Decimal Decimal::rounded(int scale) const {
    if (scale == m_scale) return *this;
    // Raising the scale can raise DatabaseError past 38 digits; lowering it rounds, so 1.25 to one
    // place is 125 / 10 = 12 remainder 5, giving 1.3.
    if (scale > m_scale) {
        Int c;
        if (!scaleUp(coef(), scale - m_scale, c)) overflow();
        return make(c, scale);
    }
    return make(scaleDown(coef(), m_scale - scale), scale);
}

Decimal Decimal::normalized() const {
    Decimal d = *this;
    // Only zeros after the point are removed, so 100 at scale 0 stays as it is, and a zero at any
    // positive scale ends at scale 0.
    while (d.m_scale > 0 && d.coef() % 10 == 0) {
        d.setCoef(d.coef() / 10);
        --d.m_scale;
    }
    if (d.coef() == 0 && d.m_scale < 0) d.m_scale = 0;
    return d;
}

Decimal Decimal::operator-() const {
    return make(-coef(), m_scale);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    const int scale = std::max<int>(a.m_scale, b.m_scale);
    Int x, y;
    // 1.5 + 0.25 becomes 150 + 25 at scale 2, which is 1.75; two 38-digit coefficients always sum
    // within 128 bits, and make refuses a sum past 38 digits.
    if (!scaleUp(a.coef(), scale - a.m_scale, x) || !scaleUp(b.coef(), scale - b.m_scale, y)) overflow();
    return Decimal::make(x + y, scale);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return a + (-b);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    Int c;
    // 1.5 × 0.25 is 15 × 25 = 375 at scale 3, which is 0.375; the scales add.
    if (__builtin_mul_overflow(a.coef(), b.coef(), &c)) overflow();
    return Decimal::make(c, a.m_scale + b.m_scale);
}

Decimal Decimal::divide(const Decimal& a, const Decimal& b, int scale) {
    if (b.coef() == 0) throw DatabaseError(QStringLiteral("Divisão por zero"));
    // a/b = (ca / cb) * 10^(sb - sa); wanted with `scale` places: ca * 10^(scale + sb - sa) / cb.
    const int e = scale + b.m_scale - a.m_scale;
    Int num = a.coef(), den = b.coef();
    if (e >= 0) {
        if (!scaleUp(num, e, num)) overflow();
    } else if (!scaleUp(den, -e, den)) {
        return make(0, scale); // the divisor is beyond 38 digits of the dividend: rounds to zero
    }
    Int q = num / den;
    const Int r = absolute(num % den);
    // 2 / 3 at scale 0 gives q 0 and r 2; 4 ≥ 3, so 1. The step follows the sign of the quotient.
    if (2 * r >= absolute(den)) q += (num < 0) != (den < 0) ? -1 : 1;
    return make(q, scale);
}

int Decimal::compare(const Decimal& a, const Decimal& b) {
    if (a.sign() != b.sign()) return a.sign() < b.sign() ? -1 : 1;
    if (a.m_scale == b.m_scale) return a.coef() < b.coef() ? -1 : a.coef() > b.coef() ? 1 : 0;
    const bool aLower = a.m_scale < b.m_scale;
    const Decimal& lo = aLower ? a : b;
    const Decimal& hi = aLower ? b : a;
    Int up;
    int c;
    // 1.5 against 1.50 compares 150 with 150; the result flips when b had the lower scale.
    if (!scaleUp(lo.coef(), hi.m_scale - lo.m_scale, up))
        c = lo.sign(); // |lo| is beyond anything hi can hold
    else
        c = up < hi.coef() ? -1 : up > hi.coef() ? 1 : 0;
    return aLower ? c : -c;
}

int Decimal::pack(char* out) const {
    const std::int16_t s = m_scale;
    std::memcpy(out, &s, 2);
    // Little-endian bytes until what is left is only the sign of the last one written.
    int n = 0;
    Int v = coef();
    unsigned char last = 0;
    // 200 writes C8 then 00, since C8 alone would read back as negative; -1 writes only FF; zero
    // writes no coefficient bytes, so at most 18 bytes in all.
    while (n == 0 ? v != 0 : !((v == 0 && !(last & 0x80)) || (v == -1 && (last & 0x80)))) {
        last = static_cast<unsigned char>(v & 0xff);
        out[2 + n++] = char(last);
        v >>= 8;
    }
    return 2 + n;
}

Decimal Decimal::unpack(const char* p, int n) {
    Decimal d;
    std::int16_t s;
    std::memcpy(&s, p, 2);
    d.m_scale = s;
    const int bytes = n - 2;
    if (bytes <= 0) return d;
    UInt u = 0;
    for (int i = bytes - 1; i >= 0; --i)
        u = (u << 8) | static_cast<unsigned char>(p[2 + i]);
    // The high bit of the last byte extends the sign, so FF alone reads back as -1; with 16 bytes
    // there is nothing left to extend.
    if (static_cast<unsigned char>(p[1 + bytes]) & 0x80 && bytes < 16) u |= ~UInt(0) << (8 * bytes);
    d.setCoef(Int(u));
    return d;
}

} // namespace brexa::db
