#pragma once
// A date and time as a clock on the wall shows them, without a time zone: what the server's
// `date`, `time` and `timestamp` (without time zone) hold. It exists on every day, also at the
// hour a daylight-saving change skips in the station's zone (midnight of Brazil's old DST-start
// days), and never moves when the zone's rules change.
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

    bool isValid() const { return m_ms != kInvalid; }
    QDate date() const;
    QTime time() const;
    // A QDateTime in the station's zone for display and for sums with the station's clock. A
    // wall-clock the zone skips keeps its date and time, with the offset in force before the skip.
    QDateTime toDateTime() const;
    // The same for a date and time given apart.
    static QDateTime toDateTime(const QDate& date, const QTime& time);

    WallClock addDays(qint64 days) const { return addMSecs(days * 86400000LL); }
    WallClock addSecs(qint64 secs) const { return addMSecs(secs * 1000); }
    WallClock addMSecs(qint64 ms) const;
    qint64 daysTo(const WallClock& other) const { return other.date().toJulianDay() - date().toJulianDay(); }
    qint64 secsTo(const WallClock& other) const { return msecsTo(other) / 1000; }
    qint64 msecsTo(const WallClock& other) const { return other.m_ms - m_ms; }

    // Milliseconds from the start of the Julian day 0: the row store's packed form.
    qint64 toMSecs() const { return m_ms; }
    static WallClock fromMSecs(qint64 ms);

    friend bool operator==(const WallClock&, const WallClock&) = default;
    friend std::strong_ordering operator<=>(const WallClock& a, const WallClock& b) {
        return a.m_ms <=> b.m_ms;
    }

private:
    static constexpr qint64 kInvalid = std::numeric_limits<qint64>::min();
    qint64 m_ms = kInvalid;
};

} // namespace brexa::db

Q_DECLARE_METATYPE(brexa::db::WallClock)
