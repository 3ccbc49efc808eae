#include "field.h"

#include "dataset.h"
#include "errors.h"
#include "format.h"

#include <cmath>

namespace brexa::db {

Field::Field(DataSet* dataSet, QString name, FieldType type, int size, FieldKind kind)
    : m_dataSet(dataSet), m_name(std::move(name)), m_type(type), m_size(size), m_kind(kind) {}

void Field::setLookup(DataSet* lookupDataSet, const QString& keyFields, const QString& lookupKeyFields,
                      const QString& resultField) {
    m_lookupDataSet = lookupDataSet;
    m_keyFields = keyFields;
    m_lookupKeyFields = lookupKeyFields;
    m_lookupResultField = resultField;
}

QVariant Field::value() const {
    return m_dataSet->readValue(*this);
}
QVariant Field::oldValue() const {
    return m_dataSet->readOldValue(*this);
}
bool Field::isNull() const {
    return value().isNull();
}
bool Field::isModified() const {
    return m_dataSet->fieldModified(*this);
}

QString Field::asString() const {
    const QVariant v = value();
    if (v.isNull()) return QString();
    switch (m_type) {
    case FieldType::String:
    case FieldType::FixedChar:
    case FieldType::Memo:
    case FieldType::Unknown:
        return v.toString();
    case FieldType::Blob:
        return QString::fromUtf8(v.toByteArray());
    default:
        return formatValue(v);
    }
}

double Field::asFloat() const {
    const QVariant v = value();
    if (v.isNull()) return 0.0;
    if (isTextType(m_type)) {
        bool ok = false;
        const double d = textToFloat(v.toString(), &ok);
        if (!ok) throw DatabaseError(QStringLiteral("'%1' não é um valor numérico válido").arg(v.toString()));
        return d;
    }
    if (m_type == FieldType::Date || m_type == FieldType::DateTime) {
        // Date-times of the desktop platform count days from 30/12/1899.
        const QDateTime dt = v.toDateTime();
        return double(dt.date().toJulianDay() - QDate(1899, 12, 30).toJulianDay()) +
               dt.time().msecsSinceStartOfDay() / 86400000.0;
    }
    return v.toDouble();
}

qint64 Field::asInteger() const {
    const QVariant v = value();
    if (v.isNull()) return 0;
    if (m_type == FieldType::Float || m_type == FieldType::Currency)
        return qint64(std::llround(v.toDouble()));
    if (isTextType(m_type)) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (!ok) throw DatabaseError(QStringLiteral("'%1' não é um valor inteiro válido").arg(v.toString()));
        return n;
    }
    return v.toLongLong();
}

bool Field::asBoolean() const {
    const QVariant v = value();
    if (v.isNull()) return false;
    if (isTextType(m_type)) {
        const QString s = v.toString().trimmed().toUpper();
        return s == QLatin1String("T") || s == QLatin1String("TRUE") || s == QLatin1String("S") ||
               s == QLatin1String("Y") || s == QLatin1String("1");
    }
    return v.toBool();
}

QDateTime Field::asDateTime() const {
    const QVariant v = value();
    if (v.isNull()) return QDateTime();
    if (m_type == FieldType::Time) return QDateTime(QDate(1899, 12, 30), v.toTime());
    if (isTextType(m_type)) {
        bool ok = false;
        const QDateTime dt = textToDateTime(v.toString(), &ok);
        if (!ok) throw DatabaseError(QStringLiteral("'%1' não é uma data válida").arg(v.toString()));
        return dt;
    }
    return v.toDateTime();
}

QByteArray Field::asBytes() const {
    const QVariant v = value();
    if (v.isNull()) return QByteArray();
    return m_type == FieldType::Blob ? v.toByteArray() : v.toString().toUtf8();
}

QVariant Field::convert(const QVariant& v) const {
    if (!v.isValid() || v.isNull()) return QVariant();
    const bool fromText = v.typeId() == QMetaType::QString;
    const QString text = fromText ? v.toString() : QString();
    auto bad = [&](const QString& what) -> QVariant {
        throw DatabaseError(
            QStringLiteral("'%1' não é %2 para o campo '%3'").arg(v.toString(), what, m_name));
    };
    switch (m_type) {
    case FieldType::String:
    case FieldType::FixedChar:
    case FieldType::Memo:
    case FieldType::Unknown: {
        const QString s = v.typeId() == QMetaType::Double ? floatToText(v.toDouble()) : v.toString();
        // Oracle habit: empty text is NULL.
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case FieldType::Blob:
        return v.typeId() == QMetaType::QByteArray ? v : QVariant(v.toString().toUtf8());
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt: {
        if (fromText) {
            if (text.trimmed().isEmpty()) return QVariant();
            bool ok = false;
            const double d = textToFloat(text, &ok);
            if (!ok) return bad(QStringLiteral("um número inteiro válido"));
            return m_type == FieldType::LargeInt ? QVariant(qint64(std::llround(d)))
                                                 : QVariant(int(std::lround(d)));
        }
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            const qint64 n = std::llround(v.toDouble());
            return m_type == FieldType::LargeInt ? QVariant(n) : QVariant(int(n));
        }
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        if (!ok) return bad(QStringLiteral("um número inteiro válido"));
        return m_type == FieldType::LargeInt ? QVariant(n) : QVariant(int(n));
    }
    case FieldType::Float:
    case FieldType::Currency: {
        if (fromText) {
            if (text.trimmed().isEmpty()) return QVariant();
            bool ok = false;
            const double d = textToFloat(text, &ok);
            if (!ok) return bad(QStringLiteral("um valor numérico válido"));
            return d;
        }
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok) return bad(QStringLiteral("um valor numérico válido"));
        return d;
    }
    case FieldType::Boolean:
        if (fromText) {
            const QString s = text.trimmed().toUpper();
            if (s.isEmpty()) return QVariant();
            return s == QLatin1String("TRUE") || s == QLatin1String("T") || s == QLatin1String("1") ||
                   s == QLatin1String("S");
        }
        return v.toBool();
    case FieldType::Date:
    case FieldType::DateTime: {
        QDateTime dt;
        if (fromText) {
            if (text.trimmed().isEmpty()) return QVariant();
            bool ok = false;
            dt = textToDateTime(text, &ok);
            if (!ok) return bad(QStringLiteral("uma data válida"));
        } else if (v.typeId() == QMetaType::QDate) {
            dt = QDateTime(v.toDate(), QTime(0, 0));
        } else {
            dt = v.toDateTime();
        }
        if (!dt.isValid()) return bad(QStringLiteral("uma data válida"));
        if (m_type == FieldType::Date) dt.setTime(QTime(0, 0));
        return dt;
    }
    case FieldType::Time: {
        QTime t;
        if (fromText) {
            if (text.trimmed().isEmpty()) return QVariant();
            bool ok = false;
            t = textToTime(text, &ok);
            if (!ok) return bad(QStringLiteral("uma hora válida"));
        } else {
            t = v.typeId() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime();
        }
        return t.isValid() ? QVariant(t) : bad(QStringLiteral("uma hora válida"));
    }
    }
    return v;
}

void Field::setValue(const QVariant& v) {
    m_dataSet->writeValue(*this, v);
}

QString Field::formatValue(const QVariant& v, bool forEdit) const {
    if (v.isNull()) return QString();
    // Typing never goes through a date's display format: the platform edits dates in the short
    // date (and time) form, so "mmm/yyyy" shown in a grid still reads back from the edit.
    const bool dateType =
        m_type == FieldType::Date || m_type == FieldType::DateTime || m_type == FieldType::Time;
    const QString& fmt = forEdit && (dateType || !m_editFormat.isEmpty()) ? m_editFormat : m_displayFormat;
    switch (m_type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
        return fmt.isEmpty() ? QString::number(v.toLongLong()) : formatFloat(fmt, v.toDouble());
    case FieldType::Float:
        return fmt.isEmpty() ? floatToText(v.toDouble()) : formatFloat(fmt, v.toDouble());
    case FieldType::Currency:
        if (!fmt.isEmpty()) return formatFloat(fmt, v.toDouble());
        return forEdit ? formatFloat(QStringLiteral("0.00"), v.toDouble()) : currencyToText(v.toDouble());
    case FieldType::Date:
        return formatDateTime(fmt.isEmpty() ? QStringLiteral("dd/mm/yyyy") : fmt, v.toDateTime());
    case FieldType::DateTime:
        return fmt.isEmpty() ? dateTimeToText(v.toDateTime()) : formatDateTime(fmt, v.toDateTime());
    case FieldType::Time:
        return formatDateTime(fmt.isEmpty() ? QStringLiteral("hh:nn:ss") : fmt,
                              QDateTime(QDate(1899, 12, 30), v.toTime()));
    case FieldType::Boolean:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Blob:
        return QStringLiteral("(BLOB)");
    case FieldType::String:
    case FieldType::FixedChar:
        return forEdit || m_editMask.isEmpty() ? v.toString() : formatMaskText(m_editMask, v.toString());
    default:
        return v.toString();
    }
}

QString Field::displayText() const {
    return formatValue(value(), false);
}
QString Field::editText() const {
    return formatValue(value(), true);
}

void Field::setEditText(const QString& text) {
    setValue(text);
}

} // namespace brexa::db
