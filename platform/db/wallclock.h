#pragma once
// A date and time as a clock on the wall shows them, without a time zone: what the server's
// `date`, `time` and `timestamp` (without time zone) hold. It exists on every day, also at the
// hour a daylight-saving change skips in the station's zone (midnight of Brazil's old DST-start
// days), and never moves when the zone's rules change. It keeps the server's microseconds, so a
// value read goes back exactly as it came; QTime and QDateTime, which stop at milliseconds, are
// only its views.
#include <QDateTime>
#include <QMetaType>

#include <compare>
#include <limits>

namespace brexa::db {

class WallClock {
public:
    WallClock() = default;
    explicit WallClock(const QDate& date, const QTime& time = QTime(0, 0));
    // The date and time a QDateTime shows (also one built for an hour the zone skips, which Qt
    // calls invalid but keeps).
    static WallClock fromDateTime(const QDateTime& dateTime);
    // The station's clock now.
    static WallClock current();
    // The platform's day zero, 30/12/1899: a time of day alone is kept on it.
    static QDate timeOnlyDay() { return QDate(1899, 12, 30); }
    // Microseconds into the day of a time: on the day zero up to the next midnight (the 24:00:00
    // a `time` column may hold), otherwise the value's own time of day.
    qint64 timeOfDayUSecs() const;

    bool isValid() const { return m_day != kInvalid; }
    QDate date() const;
    // The time of day to the millisecond (QTime holds no more); microsecond() has the rest.
    QTime time() const;
    // Microseconds past the second (0 to 999999).
    int microsecond() const { return int(m_us % 1000000); }
    // A QDateTime in the station's zone for display and for sums with the station's clock. A
    // wall-clock the zone skips keeps its date and time, with the offset in force before the skip.
    QDateTime toDateTime() const;
    // The same for a date and time given apart.
    static QDateTime toDateTime(const QDate& date, const QTime& time);

    WallClock addDays(qint64 days) const;
    WallClock addSecs(qint64 secs) const { return addUSecs(secs * 1000000); }
    WallClock addMSecs(qint64 ms) const { return addUSecs(ms * 1000); }
    WallClock addUSecs(qint64 us) const;
    qint64 daysTo(const WallClock& other) const { return other.m_day - m_day; }
    qint64 secsTo(const WallClock& other) const;
    qint64 msecsTo(const WallClock& other) const;
    qint64 usecsTo(const WallClock& other) const;

    // Microseconds from 2000-01-01 00:00, as the server counts them: the row store's packed form
    // of a timestamp. Meaningful while fitsTimestamp() (some 290000 years either side of 2000,
    // which holds the server's 4713 BC to 294276 AD).
    qint64 toUSecs() const;
    static WallClock fromUSecs(qint64 us);
    bool fitsTimestamp() const;

    friend bool operator==(const WallClock&, const WallClock&) = default;
    friend std::strong_ordering operator<=>(const WallClock& a, const WallClock& b) {
        if (const auto c = a.m_day <=> b.m_day; c != 0) return c;
        return a.m_us <=> b.m_us;
    }

    static constexpr qint64 kUSecsPerDay = 86400000000LL;

private:
    static constexpr qint64 kInvalid = std::numeric_limits<qint64>::min();
    qint64 m_day = kInvalid; // Julian day
    qint64 m_us = 0;         // microseconds into the day
};

// An instant, what `timestamp with time zone` holds, to the server's microsecond. Fields show it
// as a QDateTime in the station's zone; this exact form is what the layer writes back.
class Instant {
public:
    Instant() = default;
    static Instant fromDateTime(const QDateTime& dateTime);
    // Microseconds from 2000-01-01 00:00 UTC.
    static Instant fromUSecs(qint64 us);
    qint64 toUSecs() const { return m_us; }
    bool isValid() const { return m_us != kInvalid; }
    // In the station's zone, to the millisecond.
    QDateTime toDateTime() const;
    // The date and time the station's clock shows at this instant, to the microsecond, and the
    // zone's offset then (seconds east of UTC).
    WallClock toLocalWallClock(int* offsetSeconds = nullptr) const;

    friend bool operator==(const Instant&, const Instant&) = default;
    friend std::strong_ordering operator<=>(const Instant& a, const Instant& b) { return a.m_us <=> b.m_us; }

private:
    static constexpr qint64 kInvalid = std::numeric_limits<qint64>::min();
    qint64 m_us = kInvalid;
};

} // namespace brexa::db

Q_DECLARE_METATYPE(brexa::db::WallClock)
Q_DECLARE_METATYPE(brexa::db::Instant)
