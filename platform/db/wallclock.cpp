#include "wallclock.h"

namespace brexa::db {

namespace {

constexpr qint64 kWallClockDayUs = WallClock::kUSecsPerDay;
constexpr qint64 kWallClockOriginDay = 2451545;            // 2000-01-01, where the server counts from
constexpr qint64 kWallClockOriginEpochMs = 946684800000LL; // 2000-01-01 UTC in milliseconds since 1970
constexpr qint64 kWallClockMaxDays = 106751990;            // days either side of the origin a qint64 holds

qint64 floorDivWallClock(qint64 a, qint64 b) {
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

[[maybe_unused]] const bool wallClockConvertersRegistered = [] {
    QMetaType::registerConverter<WallClock, QDateTime>(&WallClock::toDateTime);
    QMetaType::registerConverter<WallClock, QDate>(&WallClock::date);
    QMetaType::registerConverter<WallClock, QTime>(&WallClock::time);
    // The text a QDateTime variant gives, without the zone.
    QMetaType::registerConverter<WallClock, QString>([](const WallClock& w) {
        return w.isValid() ? w.date().toString(Qt::ISODate) + u'T' + w.time().toString(Qt::ISODateWithMs)
                           : QString();
    });
    QMetaType::registerConverter<Instant, QDateTime>(&Instant::toDateTime);
    QMetaType::registerConverter<Instant, QString>([](const Instant& i) {
        return i.isValid() ? i.toDateTime().toString(Qt::ISODateWithMs) : QString();
    });
    return true;
}();

} // namespace

WallClock::WallClock(const QDate& date, const QTime& time) {
    if (!date.isValid() || !time.isValid()) return;
    m_day = date.toJulianDay();
    m_us = qint64(time.msecsSinceStartOfDay()) * 1000;
}

WallClock WallClock::fromDateTime(const QDateTime& dateTime) {
    return WallClock(dateTime.date(), dateTime.time());
}

WallClock WallClock::current() {
    return fromDateTime(QDateTime::currentDateTime());
}

WallClock WallClock::fromUSecs(qint64 us) {
    WallClock w;
    const qint64 days = floorDivWallClock(us, kWallClockDayUs);
    w.m_day = kWallClockOriginDay + days;
    w.m_us = us - days * kWallClockDayUs;
    return w;
}

qint64 WallClock::toUSecs() const {
    return (m_day - kWallClockOriginDay) * kWallClockDayUs + m_us;
}

bool WallClock::fitsTimestamp() const {
    return isValid() && m_day - kWallClockOriginDay >= -kWallClockMaxDays &&
           m_day - kWallClockOriginDay <= kWallClockMaxDays;
}

QDate WallClock::date() const {
    return isValid() ? QDate::fromJulianDay(m_day) : QDate();
}

QTime WallClock::time() const {
    return isValid() ? QTime::fromMSecsSinceStartOfDay(int(m_us / 1000)) : QTime();
}

qint64 WallClock::timeOfDayUSecs() const {
    if (!isValid()) return 0;
    const qint64 zero = timeOnlyDay().toJulianDay();
    return m_day == zero + 1 && m_us == 0 ? kWallClockDayUs : m_us;
}

WallClock WallClock::addDays(qint64 days) const {
    if (!isValid()) return WallClock();
    WallClock w = *this;
    w.m_day += days;
    return w;
}

WallClock WallClock::addUSecs(qint64 us) const {
    if (!isValid()) return WallClock();
    const qint64 days = floorDivWallClock(us, kWallClockDayUs);
    WallClock w = *this;
    w.m_day += days;
    w.m_us += us - days * kWallClockDayUs;
    if (w.m_us >= kWallClockDayUs) {
        w.m_us -= kWallClockDayUs;
        ++w.m_day;
    }
    return w;
}

namespace {
// Far-apart dates overflow 64 bits of microseconds, not 128.
__int128 usecsBetweenWallClocks(qint64 dayA, qint64 usA, qint64 dayB, qint64 usB) {
    return __int128(dayB - dayA) * kWallClockDayUs + (usB - usA);
}
} // namespace

qint64 WallClock::secsTo(const WallClock& other) const {
    return qint64(usecsBetweenWallClocks(m_day, m_us, other.m_day, other.m_us) / 1000000);
}
qint64 WallClock::msecsTo(const WallClock& other) const {
    return qint64(usecsBetweenWallClocks(m_day, m_us, other.m_day, other.m_us) / 1000);
}
qint64 WallClock::usecsTo(const WallClock& other) const {
    return qint64(usecsBetweenWallClocks(m_day, m_us, other.m_day, other.m_us));
}

QDateTime WallClock::toDateTime() const {
    return isValid() ? toDateTime(date(), time()) : QDateTime();
}

QDateTime WallClock::toDateTime(const QDate& d, const QTime& t) {
    if (!d.isValid() || !t.isValid()) return QDateTime();
    QDateTime local(d, t);
    if (local.isValid()) return local;
    // An hour the zone skips: the offset of the same hour the day before (or after).
    for (const int step : {-1, 1}) {
        const QDateTime near(d.addDays(step), t);
        if (near.isValid()) return QDateTime(d, t, Qt::OffsetFromUTC, near.offsetFromUtc());
    }
    return QDateTime(d, t, Qt::UTC);
}

Instant Instant::fromDateTime(const QDateTime& dateTime) {
    if (!dateTime.isValid()) return Instant();
    const qint64 ms = dateTime.toMSecsSinceEpoch() - kWallClockOriginEpochMs;
    qint64 us = 0;
    if (__builtin_mul_overflow(ms, qint64(1000), &us)) return Instant();
    return fromUSecs(us);
}

Instant Instant::fromUSecs(qint64 us) {
    Instant i;
    i.m_us = us;
    return i;
}

QDateTime Instant::toDateTime() const {
    if (!isValid()) return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(floorDivWallClock(m_us, 1000) + kWallClockOriginEpochMs);
}

WallClock Instant::toLocalWallClock(int* offsetSeconds) const {
    const QDateTime local = toDateTime();
    const int offset = local.isValid() ? local.offsetFromUtc() : 0;
    if (offsetSeconds) *offsetSeconds = offset;
    return isValid() ? WallClock::fromUSecs(m_us).addSecs(offset) : WallClock();
}

} // namespace brexa::db
