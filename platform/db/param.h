#pragma once
// Named statement parameters (:NAME). Names are matched without regard to case; a name used
// several times in a statement is one parameter, so setting it sets every occurrence.
#include "decimal.h"
#include "fieldtype.h"
#include "wallclock.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace brexa::db {

enum class ParamDirection { Input, Output, InputOutput, Result };

class Param {
public:
    explicit Param(QString name, FieldType type = FieldType::Unknown,
                   ParamDirection direction = ParamDirection::Input);

    const QString& name() const { return m_name; }
    FieldType dataType() const { return m_type; }
    void setDataType(FieldType t) { m_type = t; }
    ParamDirection direction() const { return m_direction; }
    void setDirection(ParamDirection d) { m_direction = d; }

    // A null or invalid QVariant makes the parameter NULL. With no type yet, the variant's
    // own type chooses one.
    void setValue(const QVariant& v);
    QVariant value() const { return m_value; }
    bool isNull() const { return m_value.isNull(); }
    // NULL keeping the data type.
    void setNull() { m_value = QVariant(); }
    void clear() { setNull(); }

    void setAsString(const QString& v);
    void setAsMemo(const QString& v);
    // A double goes to the server with the 15 significant digits screens show of it (0.1 + 0.2
    // goes as 0.3); setAsDecimal sends every digit of an exact number.
    void setAsFloat(double v);
    void setAsCurrency(double v);
    void setAsInteger(qint64 v);
    void setAsSmallInt(int v);
    void setAsBoolean(bool v);
    void setAsDate(const QDate& v);
    void setAsDate(const QDateTime& v); // dates are date-times: the day is taken
    // The QDateTime's instant (with its offset, which a column without time zone ignores: it
    // takes the date and time as shown). One built for an hour the station's zone skips goes as
    // the date and time it shows.
    void setAsDateTime(const QDateTime& v);
    void setAsTime(const QTime& v);
    void setAsBlob(const QByteArray& v);
    void setAsDecimal(const Decimal& v);
    // A date and time without zone (DateTime type).
    void setAsWallClock(const WallClock& v);

    QString asString() const;
    double asFloat() const;
    qint64 asInteger() const;
    bool asBoolean() const;
    QDateTime asDateTime() const;
    Decimal asDecimal() const;
    QDate asDate() const;
    WallClock asWallClock() const;

private:
    QString m_name;
    FieldType m_type;
    ParamDirection m_direction;
    QVariant m_value;
};

FieldType typeOfVariant(const QVariant& v);

class Params {
public:
    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    Param& operator[](int i) { return *m_items.at(i); }
    const Param& operator[](int i) const { return *m_items.at(i); }
    Param& at(int i) { return *m_items.at(i); }
    const Param& at(int i) const { return *m_items.at(i); }
    Param* findParam(const QString& name) const;
    // Raises DatabaseError when there is no parameter of that name.
    Param& paramByName(const QString& name) const;
    Param& add(const QString& name, FieldType type = FieldType::Unknown,
               ParamDirection direction = ParamDirection::Input);
    void clear() { m_items.clear(); }
    QStringList names() const;
    // Makes the list hold exactly `names`, in that order; a parameter whose name was already
    // here keeps its object, type and value.
    void rebuild(const QStringList& names);
    // Copies type and value of every parameter of `other` with the same name.
    void assignValues(const Params& other);

private:
    std::vector<std::unique_ptr<Param>> m_items;
};

} // namespace brexa::db
