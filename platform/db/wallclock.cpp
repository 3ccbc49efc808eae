#include "wallclock.h"

namespace brexa::db {

namespace {

constexpr qint64 kDay = 86400000LL;

qint64 floorDay(qint64 ms) {
    return ms >= 0 ? ms / kDay : -((-ms + kDay - 1) / kDay);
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
    return true;
}();

} // namespace

WallClock::WallClock(const QDate& date, const QTime& time) {
    if (date.isValid() && time.isValid()) m_ms = date.toJulianDay() * kDay + time.msecsSinceStartOfDay();
}

WallClock WallClock::fromDateTime(const QDateTime& dateTime) {
    return WallClock(dateTime.date(), dateTime.time());
}

WallClock WallClock::current() {
    return fromDateTime(QDateTime::currentDateTime());
}

WallClock WallClock::fromMSecs(qint64 ms) {
    WallClock w;
    w.m_ms = ms;
    return w;
}

QDate WallClock::date() const {
    return isValid() ? QDate::fromJulianDay(floorDay(m_ms)) : QDate();
}

QTime WallClock::time() const {
    return isValid() ? QTime::fromMSecsSinceStartOfDay(int(m_ms - floorDay(m_ms) * kDay)) : QTime();
}

WallClock WallClock::addMSecs(qint64 ms) const {
    return isValid() ? fromMSecs(m_ms + ms) : WallClock();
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

} // namespace brexa::db
