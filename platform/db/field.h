#pragma once
// A column of a dataset as screens see it: typed value, NULL apart from empty, old and new
// value, display and edit texts through the Brazilian formats, change and validate events.
#include "decimal.h"
#include "fieldtype.h"
#include "row.h"
#include "wallclock.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace brexa::db {

class DataSet;

enum class FieldKind { Data, Calculated, Lookup };

class Field {
public:
    Field(DataSet* dataSet, QString name, FieldType type, int size, FieldKind kind);

    DataSet* dataSet() const { return m_dataSet; }
    // The name as the statement spelt it (an unquoted alias keeps its capitals).
    const QString& fieldName() const { return m_name; }
    // The column's name as the server reports it (folded to lower case when unquoted).
    const QString& serverName() const { return m_serverName.isEmpty() ? m_name : m_serverName; }
    const QString& displayLabel() const { return m_label.isEmpty() ? m_name : m_label; }
    void setDisplayLabel(const QString& s) { m_label = s; }
    FieldType dataType() const { return m_type; }
    // A date-time column with a time zone: the value is an instant, shown in the station's zone.
    bool hasTimeZone() const { return m_storage == Storage::Instant64; }
    FieldKind kind() const { return m_kind; }
    bool isCalculated() const { return m_kind != FieldKind::Data; }
    int size() const { return m_size; }
    int precision() const { return m_precision; }
    int scale() const { return m_scale; }
    void setPrecision(int p, int s) {
        m_precision = p;
        m_scale = s;
    }
    int index() const { return m_index; }
    bool isBlob() const { return isBlobType(m_type); }

    // Reading (the current record, or the old values inside the cached-update log). value() holds
    // the field's own type: int, qint64, double, Decimal, bool, QDate, WallClock (a timestamp),
    // QDateTime (a zoned timestamp), QTime, QString or QByteArray; Decimal and WallClock convert
    // to double, QString, QDateTime as QVariant conversions.
    bool isNull() const;
    QVariant value() const;
    QVariant oldValue() const;
    QString asString() const;
    // A Decimal as the nearest double, for sums on screen; asDecimal keeps every digit.
    double asFloat() const;
    // Rounded half away from zero; raises when the value does not fit in 64 bits.
    qint64 asInteger() const;
    bool asBoolean() const;
    // For display and sums with the station's clock (WallClock::toDateTime); asDate and
    // asWallClock give the stored value itself.
    QDateTime asDateTime() const;
    QByteArray asBytes() const;
    Decimal asDecimal() const;
    QDate asDate() const;
    QTime asTime() const;
    WallClock asWallClock() const;

    // Writing: the dataset must be in edit or insert state. Empty text makes the field NULL. A
    // value that does not fit the field (an integer out of range, more digits than the column
    // holds, a date that does not exist) raises DatabaseError naming the field, and the field
    // keeps its value. A double put in a Decimal field takes the 15 digits screens show of it and
    // the column's scale.
    void setValue(const QVariant& v);
    void setAsString(const QString& v) { setValue(v); }
    void setAsFloat(double v) { setValue(v); }
    void setAsInteger(qint64 v) { setValue(v); }
    void setAsBoolean(bool v) { setValue(v); }
    void setAsDateTime(const QDateTime& v) { setValue(v); }
    void setAsBytes(const QByteArray& v) { setValue(v); }
    void setAsDecimal(const Decimal& v) { setValue(QVariant::fromValue(v)); }
    void setAsDate(const QDate& v) { setValue(v); }
    void setAsTime(const QTime& v) { setValue(v); }
    void setAsWallClock(const WallClock& v) { setValue(QVariant::fromValue(v)); }
    void clear() { setValue(QVariant()); }

    // Texts: display format for showing, edit format (or the display format) for typing.
    QString displayText() const;
    QString editText() const;
    // Parses text typed by the user (Brazilian numbers and dates); empty text is NULL.
    void setEditText(const QString& text);
    const QString& displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString& f) { m_displayFormat = f; }
    const QString& editFormat() const { return m_editFormat; }
    void setEditFormat(const QString& f) { m_editFormat = f; }
    // Edit mask for the bound edit ("99-9999;0;_", see EditMask); a text field also shows its
    // value through it.
    const QString& editMask() const { return m_editMask; }
    void setEditMask(const QString& m) { m_editMask = m; }
    // The text of a value of this field's type as displayText would show it.
    QString formatValue(const QVariant& v, bool forEdit = false) const;

    // Set when the field was assigned in the current edit (the changed flag of memos and blobs).
    bool isModified() const;

    bool required() const { return m_required; }
    void setRequired(bool r) { m_required = r; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool r) { m_readOnly = r; }
    bool visible() const { return m_visible; }
    void setVisible(bool v) { m_visible = v; }
    int displayWidth() const { return m_displayWidth; }
    void setDisplayWidth(int w) { m_displayWidth = w; }

    // Lookup fields: the value of `resultField` in the row of `lookupDataSet` whose
    // `lookupKeyFields` ("A;B") equal this dataset's `keyFields`.
    void setLookup(DataSet* lookupDataSet, const QString& keyFields, const QString& lookupKeyFields,
                   const QString& resultField);
    DataSet* lookupDataSet() const { return m_lookupDataSet; }

    std::function<void(Field&)> onChange;
    std::function<void(Field&)> onValidate;

    // Converts a value to this field's type (raises DatabaseError when it does not fit).
    QVariant convert(const QVariant& v) const;
    // How the value is packed in the row store.
    Storage storage() const { return m_storage; }

private:
    friend class DataSet;
    DataSet* m_dataSet;
    QString m_name;
    QString m_label;
    QString m_serverName;
    FieldType m_type;
    Storage m_storage;
    int m_size;
    FieldKind m_kind;
    int m_precision = 0;
    int m_scale = 0;
    int m_index = -1;  // position among the dataset's fields
    int m_column = -1; // data fields: column of the row; calculated: slot of the calculated values
    bool m_required = false;
    bool m_readOnly = false;
    bool m_visible = true;
    int m_displayWidth = 0;
    QString m_displayFormat;
    QString m_editFormat;
    QString m_editMask;
    DataSet* m_lookupDataSet = nullptr;
    QString m_keyFields;
    QString m_lookupKeyFields;
    QString m_lookupResultField;
};

// The date and time a date value shows: QDate (midnight), QDateTime (as shown, also in an hour
// the station's zone skips), WallClock, QTime (on 30/12/1899) or ISO text; invalid otherwise.
WallClock wallClockOf(const QVariant& v);
// The exact number a numeric value holds (a double by the 15 digits shown; text in the C form);
// nothing when it is not a number.
std::optional<Decimal> decimalOf(const QVariant& v);

} // namespace brexa::db
