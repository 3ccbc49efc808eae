/*
 * Holds named statement parameters. Each Param keeps a name, a field type, a direction and a
 * QVariant value, and Params owns a list of them, matched by name without regard to case. The
 * typed setters fix the type together with the value, while setValue picks a type through
 * typeOfVariant only when none was set. Readers convert the stored variant when asked; the date
 * and exact readers go through wallClockOf and decimalOf. Params::rebuild reshapes the list to a
 * statement's names while keeping the existing objects, so values set before a SQL change survive
 * it.
 */
#include "param.h"

#include "errors.h"
#include "field.h"

namespace brexa::db {

Param::Param(QString name, FieldType type, ParamDirection direction)
    : m_name(std::move(name)), m_type(type), m_direction(direction) {}

// Maps the variant's built-in type to a field type: 32-bit and smaller integers give Integer, long
// and 64-bit ones LargeInt. Decimal, WallClock and Instant are custom metatypes with no fixed type
// id, so they are compared in the default branch; anything else gives Unknown.
FieldType typeOfVariant(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Bool:
        return FieldType::Boolean;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
        return FieldType::Integer;
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return FieldType::LargeInt;
    case QMetaType::Float:
    case QMetaType::Double:
        return FieldType::Float;
    case QMetaType::QDate:
        return FieldType::Date;
    case QMetaType::QDateTime:
        return FieldType::DateTime;
    case QMetaType::QTime:
        return FieldType::Time;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    case QMetaType::QString:
    case QMetaType::QChar:
        return FieldType::String;
    default:
        if (v.metaType() == QMetaType::fromType<Decimal>()) return FieldType::Decimal;
        if (v.metaType() == QMetaType::fromType<WallClock>() ||
            v.metaType() == QMetaType::fromType<Instant>())
            return FieldType::DateTime;
        return FieldType::Unknown;
    }
}

void Param::setValue(const QVariant& v) {
    // Null is checked first: the value is cleared but the type is kept, so a typed NULL still
    // binds with its type.
    if (!v.isValid() || v.isNull()) {
        m_value = QVariant();
        return;
    }
    // A type already set is never replaced: a string set on an Integer parameter leaves it
    // Integer.
    if (m_type == FieldType::Unknown) m_type = typeOfVariant(v);
    m_value = v;
}

void Param::setAsString(const QString& v) {
    m_type = FieldType::String;
    m_value = v;
}
void Param::setAsMemo(const QString& v) {
    m_type = FieldType::Memo;
    m_value = v;
}
void Param::setAsFloat(double v) {
    m_type = FieldType::Float;
    m_value = v;
}
void Param::setAsCurrency(double v) {
    m_type = FieldType::Currency;
    m_value = v;
}
void Param::setAsInteger(qint64 v) {
    m_type = FieldType::Integer;
    m_value = v;
}
void Param::setAsSmallInt(int v) {
    m_type = FieldType::SmallInt;
    m_value = v;
}
void Param::setAsBoolean(bool v) {
    m_type = FieldType::Boolean;
    m_value = v;
}
void Param::setAsDate(const QDate& v) {
    m_type = FieldType::Date;
    // An invalid date is stored as NULL, not as an invalid QDate.
    m_value = v.isValid() ? QVariant(v) : QVariant();
}
void Param::setAsDate(const QDateTime& v) {
    setAsDate(v.date());
}
void Param::setAsDateTime(const QDateTime& v) {
    m_type = FieldType::DateTime;
    const WallClock shown = WallClock::fromDateTime(v);
    // The QDateTime is kept when valid. An invalid one may still show a date and time, which
    // WallClock::fromDateTime keeps. The parameter becomes NULL only when both are invalid.
    m_value = v.isValid() ? QVariant(v) : shown.isValid() ? QVariant::fromValue(shown) : QVariant();
}
void Param::setAsTime(const QTime& v) {
    m_type = FieldType::Time;
    m_value = v.isValid() ? QVariant(v) : QVariant();
}
void Param::setAsBlob(const QByteArray& v) {
    m_type = FieldType::Blob;
    m_value = v;
}
void Param::setAsDecimal(const Decimal& v) {
    m_type = FieldType::Decimal;
    m_value = QVariant::fromValue(v);
}
void Param::setAsWallClock(const WallClock& v) {
    m_type = FieldType::DateTime;
    m_value = v.isValid() ? QVariant::fromValue(v) : QVariant();
}

QString Param::asString() const {
    return m_value.toString();
}
double Param::asFloat() const {
    return m_value.toDouble();
}
qint64 Param::asInteger() const {
    return m_value.toLongLong();
}
bool Param::asBoolean() const {
    return m_value.toBool();
}
QDateTime Param::asDateTime() const {
    // A QDateTime is returned as stored and an Instant is converted; any other value goes through
    // wallClockOf.
    if (m_value.typeId() == QMetaType::QDateTime) return m_value.toDateTime();
    if (m_value.metaType() == QMetaType::fromType<Instant>()) return m_value.value<Instant>().toDateTime();
    return wallClockOf(m_value).toDateTime();
}
Decimal Param::asDecimal() const {
    // NULL gives a default Decimal rather than an error; only a non-null value with no numeric
    // reading raises.
    if (m_value.isNull()) return Decimal();
    if (const std::optional<Decimal> d = decimalOf(m_value)) return *d;
    throw DatabaseError(QStringLiteral("O parâmetro '%1' não tem um valor numérico").arg(m_name));
}
QDate Param::asDate() const {
    return wallClockOf(m_value).date();
}
WallClock Param::asWallClock() const {
    return wallClockOf(m_value);
}

Param* Params::findParam(const QString& name) const {
    // Linear search where the first match wins, so with duplicate names the earlier parameter is
    // the one found.
    for (const auto& p : m_items)
        if (p->name().compare(name, Qt::CaseInsensitive) == 0) return p.get();
    return nullptr;
}

Param& Params::paramByName(const QString& name) const {
    if (Param* p = findParam(name)) return *p;
    throw DatabaseError(QStringLiteral("Parâmetro '%1' não encontrado").arg(name));
}

Param& Params::add(const QString& name, FieldType type, ParamDirection direction) {
    m_items.push_back(std::make_unique<Param>(name, type, direction));
    return *m_items.back();
}

QStringList Params::names() const {
    QStringList out;
    for (const auto& p : m_items)
        out.append(p->name());
    return out;
}

void Params::rebuild(const QStringList& names) {
    std::vector<std::unique_ptr<Param>> next;
    next.reserve(names.size());
    // Each kept parameter's unique_ptr is moved out of m_items, so a name repeated in names finds
    // a null pointer the second time (skipped by the p && check) and gets a fresh Param.
    // References to kept parameters stay valid, since only the pointer moves.
    for (const QString& n : names) {
        auto it = std::find_if(m_items.begin(), m_items.end(), [&](const std::unique_ptr<Param>& p) {
            return p && p->name().compare(n, Qt::CaseInsensitive) == 0;
        });
        if (it != m_items.end())
            next.push_back(std::move(*it));
        else
            next.push_back(std::make_unique<Param>(n));
    }
    // Parameters whose names are not in the list are destroyed here.
    m_items = std::move(next);
}

void Params::assignValues(const Params& other) {
    for (const auto& p : m_items)
        if (const Param* o = other.findParam(p->name())) {
            // The type is copied before the value, so setValue never infers one. A parameter of
            // this list with no counterpart in other is left as it was.
            p->setDataType(o->dataType());
            p->setValue(o->value());
        }
}

} // namespace brexa::db
