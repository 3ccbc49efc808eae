#include "datasetmodel.h"

#include "db/format.h"
#include "dialogs/Guard.h"

namespace brexa::widgets {

using db::DataSet;
using db::Field;

namespace {

QVariant cellValue(const Field& f, const QVariant& v) {
    if (v.isNull()) return {};
    switch (f.dataType()) {
    case db::FieldType::SmallInt:
    case db::FieldType::Integer:
    case db::FieldType::LargeInt:
    case db::FieldType::Float:
    case db::FieldType::Currency:
    case db::FieldType::Boolean:
    case db::FieldType::Time:
        return v;
    case db::FieldType::Decimal: {
        // A sheet's number keeps 15 significant digits: a longer amount goes as its text.
        const std::optional<db::Decimal> d = db::decimalOf(v);
        if (!d) return f.formatValue(v);
        return d->digits() <= 15 ? QVariant(d->toDouble()) : QVariant(f.formatValue(v));
    }
    case db::FieldType::DateTime: {
        // The wall clock as it reads, also in an hour the station's zone skips: no zone attached.
        const db::WallClock w = db::wallClockOf(v);
        return QDateTime(w.date(), w.time(), Qt::UTC);
    }
    case db::FieldType::Date:
        return v.typeId() == QMetaType::QDate ? v.toDate() : db::wallClockOf(v).date();
    default:
        return f.formatValue(v);
    }
}

QString numberFormat(const Field& f) {
    if (!db::isNumericType(f.dataType())) return {};
    // A currency field without a format shows "R$ 1.234,50", negative "-R$ 1.234,50".
    if (f.displayFormat().isEmpty() && f.dataType() == db::FieldType::Currency)
        return QStringLiteral("\"R$ \"#,##0.00;-\"R$ \"#,##0.00");
    return f.displayFormat();
}

} // namespace

DataSetModel::DataSetModel(DataSet* dataSet, QObject* parent) : QAbstractTableModel(parent), m_ds(dataSet) {
    connect(m_ds, &DataSet::dataEvent, this, &DataSetModel::onDataEvent);
    onDataEvent(DataSet::Event::ActiveChanged, nullptr);
}

void DataSetModel::setColumns(const QList<Column>& columns) {
    beginResetModel();
    m_columns = columns;
    m_explicitColumns = true;
    m_rows = m_ds->recordCount();
    endResetModel();
}

int DataSetModel::columnOfField(const QString& field) const {
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].field.compare(field, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

Field* DataSetModel::fieldOf(int column) const {
    if (!m_ds || column < 0 || column >= m_columns.size()) return nullptr;
    return m_ds->findField(m_columns[column].field);
}

void DataSetModel::setReadOnly(bool on) {
    if (m_readOnly == on) return;
    m_readOnly = on;
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void DataSetModel::rebuild() {
    beginResetModel();
    if (!m_explicitColumns && m_ds) {
        m_columns.clear();
        for (Field* fl : m_ds->fieldList())
            if (fl->visible()) m_columns.append(Column{fl->fieldName(), QString(), false, false, 1, 0});
    }
    m_rows = m_ds ? m_ds->recordCount() : 0;
    endResetModel();
}

void DataSetModel::onDataEvent(DataSet::Event e, Field* f) {
    switch (e) {
    case DataSet::Event::ActiveChanged:
        rebuild();
        break;
    case DataSet::Event::DataSetChanged:
        // The same records with new values (a post, a cancel): the views repaint what they show
        // and keep their place; a record more or less starts them over.
        if (m_ds->recordCount() != m_rows || m_columns.isEmpty()) {
            rebuild();
        } else if (m_rows > 0) {
            emit dataChanged(index(0, 0), index(m_rows - 1, int(m_columns.size()) - 1));
        }
        break;
    case DataSet::Event::FieldChanged: {
        const int row = m_ds->recNo() - 1;
        const int col = f ? columnOfField(f->fieldName()) : -1;
        if (row >= 0)
            emit dataChanged(index(row, std::max(col, 0)), index(row, col < 0 ? columnCount() - 1 : col));
        break;
    }
    default:
        break;
    }
}

int DataSetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

QString DataSetModel::columnText(int column, const QVariant& value) const {
    const Field* f = fieldOf(column);
    if (!f) return {};
    const QString& fmt = m_columns[column].format;
    if (fmt.isEmpty() || value.isNull()) return f->formatValue(value);
    if (f->dataType() == db::FieldType::Decimal)
        if (const std::optional<db::Decimal> d = db::decimalOf(value)) return db::formatDecimal(fmt, *d);
    if (db::isNumericType(f->dataType())) return db::formatFloat(fmt, value.toDouble());
    if (f->dataType() == db::FieldType::Date || f->dataType() == db::FieldType::DateTime)
        return db::formatDateTime(fmt, value.toDateTime());
    return f->formatValue(value);
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    const Field* f = fieldOf(index.column());
    if (!f || !index.isValid()) return {};
    const Column& c = m_columns[index.column()];
    const int rec = index.row();
    try {
        switch (role) {
        case Qt::DisplayRole:
            if (c.checkBox) return {};
            return c.format.isEmpty() ? m_ds->displayTextAt(rec, *f)
                                      : columnText(index.column(), m_ds->valueAt(rec, *f));
        case Qt::EditRole:
            return f->formatValue(m_ds->valueAt(rec, *f), true);
        case CellValueRole:
            return cellValue(*f, m_ds->valueAt(rec, *f));
        case NumberFormatRole:
            return numberFormat(*f);
        case Qt::CheckStateRole: {
            if (!c.checkBox) return {};
            const QVariant v = m_ds->valueAt(rec, *f);
            return (!v.isNull() && v.toString() == c.checked.toString()) ? Qt::Checked : Qt::Unchecked;
        }
        case Qt::BackgroundRole:
            if (rowColor)
                if (const auto colour = rowColor(rec)) return *colour;
            return c.color.isValid() ? QVariant(c.color) : QVariant();
        case Qt::ForegroundRole:
            if (rowTextColor)
                if (const auto colour = rowTextColor(rec)) return *colour;
            return {};
        case Qt::TextAlignmentRole:
            if (c.alignment) return QVariant(c.alignment);
            return db::isNumericType(f->dataType()) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                    : QVariant();
        default:
            return {};
        }
    } catch (...) {
        return {};
    }
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    Field* f = fieldOf(index.column());
    if (!f || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) return false;
    const Column& c = m_columns[index.column()];
    return guard([&] {
        m_ds->setRecNo(index.row() + 1);
        m_ds->edit();
        if (role == Qt::CheckStateRole && c.checkBox) {
            f->setValue(value.toInt() == Qt::Checked ? c.checked : c.unchecked);
            m_ds->post(); // a check box in a grid saves at once
        } else if (role == Qt::EditRole) {
            f->setEditText(value.toString());
        } else {
            throw db::Abort();
        }
        emit dataChanged(index, index);
    });
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags fl = QAbstractTableModel::flags(index);
    const Field* f = fieldOf(index.column());
    if (!f) return fl;
    const Column& c = m_columns[index.column()];
    const bool writable = !m_readOnly && !c.readOnly && !f->readOnly() && m_ds->canModify();
    if (c.checkBox) {
        if (writable) fl |= Qt::ItemIsUserCheckable;
    } else if (writable) {
        fl |= Qt::ItemIsEditable;
    }
    return fl;
}

QHash<int, QByteArray> DataSetModel::roleNames() const {
    QHash<int, QByteArray> names = QAbstractTableModel::roleNames();
    names.insert(CellValueRole, "cellValue");
    names.insert(NumberFormatRole, "numberFormat");
    return names;
}

QVariant DataSetModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal) return {};
    if (section < 0 || section >= m_columns.size()) return {};
    if (role == Qt::TextAlignmentRole) return QVariant(m_columns[section].titleAlignment);
    if (role != Qt::DisplayRole) return {};
    if (!m_columns[section].title.isEmpty()) return m_columns[section].title;
    const Field* f = fieldOf(section);
    return f ? f->displayLabel() : m_columns[section].field;
}

} // namespace brexa::widgets
