/*
 * Holds a query's rows in memory and gives them a cursor, a state (Inactive, Browse, Edit,
 * Insert), an edit buffer, calculated and lookup field values, and a log of cached changes. open
 * fills m_rows through internalOpen and registers with the Database. Moves go through
 * checkBrowseMode (which posts or cancels a pending edit), checkDetailsFollow and afterMove. Edits
 * write into m_buffer through writeValue; post turns the buffer into a Row and either logs it or
 * sends it through applyRecord inside a Database::Unit. valueAt reads another record by setting
 * m_context, which readValue and calculateFields follow instead of the cursor.
 */
#include "dataset.h"

#include "database.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>

namespace brexa::db {

// Every dataset error is thrown as a DatabaseError, so callers catch one type for dataset and
// server failures alike.
void raiseDataSetError(const QString& message) {
    throw DatabaseError(message);
}

DataSet::DataSet(QObject* parent) : QObject(parent) {}

DataSet::~DataSet() {
    // Leaves the database's list, so closeDataSets does not reach a destroyed dataset.
    if (Database* db = database()) db->unregisterDataSet(this);
}

// ---- fields ----------------------------------------------------------------------------------

Field* DataSet::findField(const QString& name) const {
    // Linear and case-insensitive; the first field whose name matches is returned.
    for (const auto& f : m_fields)
        if (f->fieldName().compare(name, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

Field& DataSet::fieldByName(const QString& name) const {
    if (Field* f = findField(name)) return *f;
    // Throws, so a missing field never yields a reference.
    raiseDataSetError(QStringLiteral("Campo '%1' não encontrado").arg(name));
}

QList<Field*> DataSet::fieldList() const {
    // Raw pointers in declaration order; the dataset keeps ownership of every Field.
    QList<Field*> out;
    for (const auto& f : m_fields)
        out.append(f.get());
    return out;
}

// Data and non-data fields are numbered separately: m_column of a data field is its column in a
// Row, of a calculated or lookup field its slot in the calculated values. Declaring data A,
// calculated B, data C gives A column 0, B slot 0, C column 1. Any existing name, in any case, is
// rejected.
Field& DataSet::createField(const QString& name, FieldType type, int size, FieldKind kind) {
    if (findField(name)) raiseDataSetError(QStringLiteral("Campo '%1' duplicado").arg(name));
    auto f = std::make_unique<Field>(this, name, type, size, kind);
    f->m_index = int(m_fields.size());
    f->m_column = kind == FieldKind::Data ? m_dataColumns++ : m_calcColumns++;
    if (kind != FieldKind::Data) f->m_readOnly = true;
    m_fields.push_back(std::move(f));
    return *m_fields.back();
}

Field& DataSet::addField(const QString& name, FieldType type, int size) {
    // Refused while open, because the row layout and the calculated slots are sized from the
    // column counts at open.
    if (active())
        raiseDataSetError(QStringLiteral("Não é possível declarar campos com o conjunto de dados aberto"));
    return createField(name, type, size, FieldKind::Data);
}

Field& DataSet::addCalculatedField(const QString& name, FieldType type, int size) {
    if (active())
        raiseDataSetError(QStringLiteral("Não é possível declarar campos com o conjunto de dados aberto"));
    return createField(name, type, size, FieldKind::Calculated);
}

Field& DataSet::addLookupField(const QString& name, FieldType type, DataSet* lookupDataSet,
                               const QString& keyFields, const QString& lookupKeyFields,
                               const QString& resultField, int size) {
    // Built as a calculated field and then retagged, so it takes a calculated slot and is
    // read-only; calculateFields fills it through lookupValue.
    Field& f = addCalculatedField(name, type, size);
    f.m_kind = FieldKind::Lookup;
    f.setLookup(lookupDataSet, keyFields, lookupKeyFields, resultField);
    return f;
}

int Fields::count() const {
    return m_ds->fieldCount();
}
Field& Fields::at(int i) const {
    // Range-checked here, unlike a direct DataSet::field call.
    if (i < 0 || i >= m_ds->fieldCount())
        raiseDataSetError(QStringLiteral("Índice de campo fora dos limites: %1").arg(i));
    return m_ds->field(i);
}
Field* Fields::findField(const QString& name) const {
    return m_ds->findField(name);
}

// Rebuilds the data fields from a result's columns. A field that matches a column by name (any
// case) and by type is reused as the same object; one whose type changed is replaced by a new
// Field. Data fields come first in result order, then the calculated and lookup fields.
void DataSet::defineDataFields(const std::vector<ColumnSpec>& columns) {
    std::vector<std::unique_ptr<Field>> next;
    std::vector<std::unique_ptr<Field>> calc;
    for (auto& f : m_fields)
        if (f->kind() != FieldKind::Data) calc.push_back(std::move(f));
    for (const ColumnSpec& c : columns) {
        std::unique_ptr<Field> f;
        for (auto& old : m_fields)
            if (old && old->fieldName().compare(c.name, Qt::CaseInsensitive) == 0 &&
                old->dataType() == c.type) {
                f = std::move(old);
                break;
            }
        if (!f) f = std::make_unique<Field>(this, c.name, c.type, c.size, FieldKind::Data);
        // Overwritten even on a reused field, so the name takes the column's spelling and the size
        // and storage follow the new result.
        f->m_name = c.name;
        f->m_serverName = c.serverName;
        f->m_size = c.size;
        f->m_precision = c.precision;
        f->m_scale = c.scale;
        f->m_storage = storageOf(c.type, c.zoned);
        next.push_back(std::move(f));
    }
    // Old data fields not matched by any column are destroyed here.
    m_fields.clear();
    m_dataColumns = 0;
    m_calcColumns = 0;
    for (auto& f : next) {
        f->m_index = int(m_fields.size());
        f->m_column = m_dataColumns++;
        m_fields.push_back(std::move(f));
    }
    for (auto& f : calc) {
        // Such a field is dropped and destroyed when calc goes out of scope; the result column
        // wins.
        if (findField(f->fieldName())) continue; // a column of the result now has that name
        f->m_index = int(m_fields.size());
        f->m_column = m_calcColumns++;
        m_fields.push_back(std::move(f));
    }
}

void DataSet::replaceCurrentRow(const Row& r) {
    // Cancelling an insert removes its placeholder row, so the cursor can end at -1 and nothing is
    // replaced.
    if (m_state == State::Edit || m_state == State::Insert) cancel();
    if (m_cur < 0) return;
    const std::uint32_t id = m_rows[m_cur].id();
    m_rows[m_cur] = r;
    // The record's log entry goes, so the row now counts as unchanged.
    if (LogEntry* e = findLog(id)) m_log.erase(m_log.begin() + (e - m_log.data()));
    calculateFields();
    notify(Event::DataSetChanged);
}

// For a logged modification, each given data field's value replaces that column of the logged old
// row; columns without a given value are copied unchanged. Insert and delete entries, and ids
// without an entry, are left alone.
void DataSet::takeStoredValues(std::uint32_t id, const std::vector<std::pair<const Field*, QVariant>>& stored) {
    LogEntry* e = findLog(id);
    if (!e || e->kind != UpdateKind::Modify || !e->oldRow.isValid()) return;
    RowBuilder b;
    b.begin(m_dataColumns);
    for (int c = 0; c < m_dataColumns; ++c) {
        // Linear search over stored for each column.
        const auto it = std::find_if(stored.begin(), stored.end(), [c](const auto& s) {
            return s.first->kind() == FieldKind::Data && s.first->m_column == c;
        });
        if (it == stored.end())
            b.addColumnOf(e->oldRow, c);
        else
            b.addVariant(it->first->convert(it->second), it->first->m_storage);
    }
    e->oldRow = b.finish(e->oldRow.id());
}

// Data fields made by a query at open go; declared calculated and lookup fields stay.
void DataSet::clearFields() {
    // Calculated slots are renumbered from 0 in the order the kept fields had.
    std::vector<std::unique_ptr<Field>> kept;
    m_dataColumns = 0;
    m_calcColumns = 0;
    for (auto& f : m_fields) {
        if (f->kind() == FieldKind::Data) continue;
        f->m_index = int(kept.size());
        f->m_column = m_calcColumns++;
        kept.push_back(std::move(f));
    }
    m_fields = std::move(kept);
}

// ---- reading values --------------------------------------------------------------------------

QVariant DataSet::readValue(const Field& f) const {
    // A closed dataset reads as null for every field.
    if (m_state == State::Inactive) return QVariant();
    if (f.kind() != FieldKind::Data) {
        // With a context set, calculated values come from the context's own vector, so reading
        // another record leaves the current record's values intact; a slot past the vector's size
        // reads as null.
        const std::vector<QVariant>& calc = m_context >= 0 ? m_contextCalc : m_calcValues;
        return f.m_column < int(calc.size()) ? calc[f.m_column] : QVariant();
    }
    // During an edit or insert the current record is the buffer, not the stored row.
    if (m_context < 0 && (m_state == State::Edit || m_state == State::Insert)) return m_buffer[f.m_column];
    const int rec = m_context >= 0 ? m_context : m_cur;
    if (rec < 0 || rec >= int(m_rows.size()) || !m_rows[rec].isValid()) return QVariant();
    return m_rows[rec].value(f.m_column, f.m_storage);
}

// During Edit the row is the snapshot taken at edit(); otherwise the current stored row. In Insert
// the current row is the invalid placeholder, so this returns null.
QVariant DataSet::readOldValue(const Field& f) const {
    if (f.kind() != FieldKind::Data || m_cur < 0 || m_cur >= int(m_rows.size())) return QVariant();
    const Row& cur = m_state == State::Edit ? m_editRow : m_rows[m_cur];
    if (!cur.isValid()) return QVariant();
    // The value as the server has it: the log keeps the row as it was fetched.
    for (const LogEntry& e : m_log)
        if ((e.newRow.isValid() && e.newRow.id() == cur.id()) ||
            (e.oldRow.isValid() && e.oldRow.id() == cur.id()))
            return e.oldRow.isValid() ? e.oldRow.value(f.m_column, f.m_storage) : QVariant();
    return cur.value(f.m_column, f.m_storage);
}

bool DataSet::fieldModified(const Field& f) const {
    // True only for a data field written through writeValue since the edit or insert began;
    // loadBuffer clears the flags.
    return (m_state == State::Edit || m_state == State::Insert) && f.kind() == FieldKind::Data &&
           m_assigned[f.m_column];
}

QVariant DataSet::valueAt(int record, const Field& f) const {
    // The current record, and any out-of-range index, never use the context; an out-of-range one
    // reads as null.
    if (record == m_cur || record < 0 || record >= int(m_rows.size())) {
        if (record == m_cur) return f.value();
        return QVariant();
    }
    // The method is const to callers but must move the context and, for calculated fields, run
    // calculateFields on that record.
    auto* self = const_cast<DataSet*>(this);
    const int saved = m_context;
    self->m_context = record;
    QVariant v;
    try {
        if (f.kind() != FieldKind::Data) {
            m_contextCalc.assign(m_calcColumns, QVariant());
            self->calculateFields();
        }
        v = readValue(f);
    } catch (...) {
        // The context is restored on the exception path too, so a failing calculation does not
        // leave later reads pointed at the wrong record.
        self->m_context = saved;
        throw;
    }
    self->m_context = saved;
    return v;
}

QVariant DataSet::exactValue(const Field& f) const {
    // Calculated fields and a closed dataset have no stored form, so they fall back to the
    // converted value.
    if (f.kind() != FieldKind::Data || m_state == State::Inactive) return f.value();
    if (m_context < 0 && (m_state == State::Edit || m_state == State::Insert)) {
        // A field the clerk did not set still holds the record as it was read.
        if (m_state == State::Edit && m_editRow.isValid() && !m_assigned[f.m_column])
            return rowValue(m_editRow, f);
        return m_buffer[f.m_column];
    }
    // Outside an edit the stored row is read through rowValue instead of the converted value
    // readValue returns.
    const int rec = m_context >= 0 ? m_context : m_cur;
    if (rec < 0 || rec >= int(m_rows.size()) || !m_rows[rec].isValid()) return QVariant();
    return rowValue(m_rows[rec], f);
}

QVariant DataSet::exactValueAt(int record, const Field& f) const {
    // Reads a data field straight from another record's row; anything else goes through valueAt.
    if (record == m_cur) return exactValue(f);
    if (f.kind() != FieldKind::Data || record < 0 || record >= int(m_rows.size()) ||
        !m_rows[record].isValid())
        return valueAt(record, f);
    return rowValue(m_rows[record], f);
}

QString DataSet::displayTextAt(int record, const Field& f) const {
    return f.formatValue(valueAt(record, f));
}

QVariant DataSet::lookupValue(const Field& f) const {
    // An unset or closed lookup dataset gives null rather than an error.
    if (!f.m_lookupDataSet || !f.m_lookupDataSet->active()) return QVariant();
    // Key names are separated by ';'. One key passes its value alone and several pass a list, the
    // two forms matchRecord accepts: "CLIENTE;FILIAL" sends a two-item list.
    const QStringList keys = f.m_keyFields.split(u';', Qt::SkipEmptyParts);
    QVariantList values;
    for (const QString& k : keys)
        values.append(fieldByName(k.trimmed()).value());
    return f.m_lookupDataSet->lookup(
        f.m_lookupKeyFields, values.size() == 1 ? values.first() : QVariant(values), f.m_lookupResultField);
}

void DataSet::calculateFields() {
    // Resets every calculated slot to null, fills lookups, then runs onCalcFields. With no record
    // at the cursor or context, all slots stay null and the handler is not called.
    if (!m_calcColumns) return;
    std::vector<QVariant>& calc = m_context >= 0 ? m_contextCalc : m_calcValues;
    calc.assign(m_calcColumns, QVariant());
    const int rec = m_context >= 0 ? m_context : m_cur;
    if (rec < 0 || rec >= int(m_rows.size())) return;
    for (const auto& f : m_fields)
        if (f->kind() == FieldKind::Lookup) calc[f->m_column] = lookupValue(*f);
    if (!onCalcFields) return;
    const bool was = m_calculating;
    // Set so writeValue stores calculated fields into their slots instead of demanding edit mode;
    // the previous value is restored, even on an exception, because valueAt can run this again
    // from inside a handler.
    m_calculating = true;
    try {
        onCalcFields(*this);
    } catch (...) {
        m_calculating = was;
        throw;
    }
    m_calculating = was;
}

// ---- writing values --------------------------------------------------------------------------

void DataSet::writeValue(Field& f, const QVariant& v) {
    // Only during a calculation, and only for non-data fields; a data field written from
    // onCalcFields still needs edit mode.
    if (m_calculating && f.kind() != FieldKind::Data) {
        std::vector<QVariant>& calc = m_context >= 0 ? m_contextCalc : m_calcValues;
        calc[f.m_column] = f.convert(v);
        return;
    }
    if (m_state != State::Edit && m_state != State::Insert)
        raiseDataSetError(QStringLiteral("O conjunto de dados não está em modo de edição ou inserção"));
    if (f.readOnly() || f.kind() != FieldKind::Data)
        raiseDataSetError(QStringLiteral("O campo '%1' não pode ser modificado").arg(f.fieldName()));
    // The converted value sits in the buffer before onValidate runs, so the handler reads the new
    // value; if it throws, the old value returns and the field is not marked assigned.
    QVariant nv = f.convert(v);
    QVariant& slot = m_buffer[f.m_column];
    const QVariant previous = slot;
    slot = nv;
    if (f.onValidate) {
        try {
            f.onValidate(f);
        } catch (...) {
            slot = previous;
            throw;
        }
    }
    // Set only after validation passed; buildRow and checkBrowseMode rely on these two flags.
    m_assigned[f.m_column] = 1;
    m_modified = true;
    if (f.onChange) f.onChange(f);
    // Recalculated after onChange, so calculated fields see any other fields the handler set.
    calculateFields();
    notify(Event::FieldChanged, &f);
}

// ---- state and events ------------------------------------------------------------------------

void DataSet::notify(Event e, Field* f) {
    // While controls are disabled only UpdateRecord goes out; updateRecord raises it just before
    // post and checkBrowseMode read the buffer.
    if (m_disableCount > 0 && e != Event::UpdateRecord) return;
    emit dataEvent(e, f);
}

void DataSet::setState(State s) {
    // StateChanged goes out only on a real change.
    if (m_state == s) return;
    m_state = s;
    notify(Event::StateChanged);
}

void DataSet::checkActive() const {
    if (m_state == State::Inactive)
        raiseDataSetError(QStringLiteral("Operação não permitida com o conjunto de dados fechado"));
}

void DataSet::enableControls() {
    // Disables nest; only the call that brings the count to zero sends one DataSetChanged, and
    // calls at zero change nothing.
    if (m_disableCount > 0 && --m_disableCount == 0) notify(Event::DataSetChanged);
}

void DataSet::open() {
    if (active()) return;
    // beforeOpen runs before anything is cleared.
    fire(beforeOpen);
    m_rows.clear();
    m_log.clear();
    m_cur = -1;
    // internalOpen fills m_rows; the cursor is set only afterwards, to the first row or -1 when
    // none came back.
    internalOpen();
    m_cur = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    // Set directly, so no StateChanged; listeners get ActiveChanged below.
    m_state = State::Browse;
    if (Database* db = database()) db->registerDataSet(this);
    calculateFields();
    notify(Event::ActiveChanged);
    fire(afterOpen);
    // afterScroll only when a record is current.
    if (!isEmpty()) fire(afterScroll);
}

// Resets everything without events; close wraps it with the before and after events and
// ActiveChanged.
void DataSet::doClose() {
    internalClose();
    m_state = State::Inactive;
    m_rows.clear();
    // Releases the rows' memory too, not only the elements.
    m_rows.shrink_to_fit();
    m_log.clear();
    m_buffer.clear();
    m_assigned.clear();
    m_calcValues.clear();
    m_editRow = Row();
    m_cur = -1;
    m_bof = m_eof = true;
    m_modified = false;
    m_insertedAt = -1;
    if (Database* db = database()) db->unregisterDataSet(this);
}

void DataSet::close() {
    if (!active()) return;
    fire(beforeClose);
    doClose();
    notify(Event::ActiveChanged);
    fire(afterClose);
}

// ---- navigation ------------------------------------------------------------------------------

int DataSet::recordCount() const {
    return active() ? int(m_rows.size()) : 0;
}

int DataSet::recNo() const {
    // One-based; 0 when no record is current.
    return m_cur >= 0 ? m_cur + 1 : 0;
}

void DataSet::afterMove() {
    // Every completed move recalculates for the new record before listeners hear of it.
    calculateFields();
    notify(Event::Scrolled);
    fire(afterScroll);
}

void DataSet::first() {
    checkActive();
    // A pending edit is posted or cancelled before any move.
    checkBrowseMode();
    // Details are checked with the record that will be current, or -2 when none will be.
    checkDetailsFollow(m_rows.empty() ? -2 : 0);
    fire(beforeScroll);
    m_cur = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    afterMove();
}

void DataSet::last() {
    checkActive();
    checkBrowseMode();
    checkDetailsFollow(m_rows.empty() ? -2 : int(m_rows.size()) - 1);
    fire(beforeScroll);
    // An empty set gives -1, with both flags true.
    m_cur = int(m_rows.size()) - 1;
    m_eof = true;
    m_bof = m_rows.empty();
    afterMove();
}

int DataSet::moveBy(int distance) {
    checkActive();
    checkBrowseMode();
    // Moving forward at the end, back at the start, or by zero stays put: beforeScroll still fires
    // but nothing moves and 0 is returned.
    const bool stays = (distance > 0 && m_eof) || (distance < 0 && m_bof) || distance == 0;
    if (!stays && !m_rows.empty())
        checkDetailsFollow(std::clamp(m_cur + distance, 0, int(m_rows.size()) - 1));
    fire(beforeScroll);
    if (stays) return 0;
    // Any real move clears both flags; only hitting an end sets one again.
    m_bof = m_eof = false;
    const int n = int(m_rows.size());
    int moved = 0;
    if (distance > 0) {
        // Moves stop at the ends and the return value is the distance actually covered. With 5
        // rows, m_cur 3 and distance 4, target 7 passes the end: moved 1, m_cur 4, eof set. From
        // m_cur 2 with distance -10: moved -2, m_cur 0, bof set.
        const int target = m_cur + distance;
        if (target >= n) {
            moved = n - 1 - m_cur;
            m_cur = n - 1;
            m_eof = true;
        } else {
            moved = distance;
            m_cur = target;
        }
    } else {
        const int target = m_cur + distance;
        if (target < 0) {
            moved = -m_cur;
            m_cur = 0;
            m_bof = true;
        } else {
            moved = distance;
            m_cur = target;
        }
    }
    // An empty set always ends at -1 with both flags set, whichever branch ran.
    if (n == 0) m_bof = m_eof = true, m_cur = -1;
    afterMove();
    return moved;
}

void DataSet::next() {
    moveBy(1);
}
void DataSet::prior() {
    moveBy(-1);
}

void DataSet::setRecNo(int n) {
    checkActive();
    // Checked before checkBrowseMode, so an out-of-range or same-record call neither posts nor
    // cancels a pending edit.
    if (n < 1 || n > int(m_rows.size()) || n == m_cur + 1) return;
    checkBrowseMode();
    checkDetailsFollow(n - 1);
    fire(beforeScroll);
    m_cur = n - 1;
    m_bof = m_eof = false;
    afterMove();
}

Bookmark DataSet::bookmark() const {
    // Empty while no record or on an insert's placeholder row, which has no id yet.
    if (m_cur < 0 || m_cur >= int(m_rows.size()) || !m_rows[m_cur].isValid()) return {};
    return {m_rows[m_cur].id()};
}

bool DataSet::bookmarkValid(const Bookmark& b) const {
    // A linear scan; true only while a row with that id is still in memory.
    return b.isValid() &&
           std::any_of(m_rows.begin(), m_rows.end(), [&](const Row& r) { return r.id() == b.id; });
}

void DataSet::gotoBookmark(const Bookmark& b) {
    checkActive();
    // The edit is settled only once the record is found; a missing bookmark throws with any edit
    // still open.
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (m_rows[i].isValid() && m_rows[i].id() == b.id) {
            checkBrowseMode();
            checkDetailsFollow(i);
            fire(beforeScroll);
            m_cur = i;
            m_bof = m_eof = false;
            afterMove();
            return;
        }
    raiseDataSetError(QStringLiteral("Registro não encontrado"));
}

namespace {
// Null equals only null. Decimal and integer fields compare exactly, unless the wanted value is a
// double or float: wanting 0.1 as a double compares as doubles. Time fields compare the time of
// day; Date compares the date of the wanted value; a zoned field given a valid QDateTime compares
// instants. Only text comparisons follow CaseInsensitive and PartialKey, which tests a prefix.
bool sameValue(const QVariant& have, const QVariant& want, const Field& f, int options) {
    if (have.isNull() || want.isNull()) return have.isNull() && want.isNull();
    const FieldType t = f.dataType();
    if (t == FieldType::Decimal || isIntegerType(t)) {
        // Exactly, unless the value looked for is itself a double.
        const bool isDouble = want.typeId() == QMetaType::Double || want.typeId() == QMetaType::Float;
        const std::optional<Decimal> a = decimalOf(have), b = decimalOf(want);
        if (!isDouble && a && b) return *a == *b;
        return have.toDouble() == want.toDouble();
    }
    if (isNumericType(t)) return have.toDouble() == want.toDouble();
    if (t == FieldType::Time) return wallClockOf(have).time() == wallClockOf(want).time();
    if (t == FieldType::Date || t == FieldType::DateTime) {
        if (f.hasTimeZone() && want.typeId() == QMetaType::QDateTime && want.toDateTime().isValid())
            return have.toDateTime() == want.toDateTime();
        const WallClock w = wallClockOf(want);
        return wallClockOf(have) == (t == FieldType::Date ? WallClock(w.date()) : w);
    }
    const QString h = have.toString(), w = want.toString();
    const Qt::CaseSensitivity cs =
        (options & DataSet::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (options & DataSet::PartialKey) return h.startsWith(w, cs);
    return h.compare(w, cs) == 0;
}
} // namespace

// Returns the index of the first matching row, or -1. One name takes values as a single value;
// several take values.toList(), which must hold one item per name.
int DataSet::matchRecord(const QString& fieldNames, const QVariant& values, int options) const {
    const QStringList names = fieldNames.split(u';', Qt::SkipEmptyParts);
    QVariantList wanted = names.size() == 1 ? QVariantList{values} : values.toList();
    if (wanted.size() != names.size())
        raiseDataSetError(
            QStringLiteral("Número de valores diferente do número de campos em '%1'").arg(fieldNames));
    QList<const Field*> fs;
    for (const QString& n : names)
        fs.append(&fieldByName(n.trimmed()));
    for (int r = 0; r < int(m_rows.size()); ++r) {
        // Skips the invalid placeholder of a pending insert.
        if (!m_rows[r].isValid()) continue;
        bool all = true;
        for (int k = 0; k < fs.size() && all; ++k) {
            const Field& f = *fs[k];
            const QVariant have =
                f.kind() == FieldKind::Data ? m_rows[r].value(f.m_column, f.m_storage) : valueAt(r, f);
            all = sameValue(have, wanted[k], f, options);
        }
        if (all) return r;
    }
    return -1;
}

bool DataSet::locate(const QString& fields, const QVariant& values, int options) {
    checkActive();
    checkBrowseMode();
    // The platform warns of the scroll before it searches, found or not.
    fire(beforeScroll);
    // Not found leaves the cursor where it was and returns false, with any edit already settled.
    const int r = matchRecord(fields, values, options);
    if (r < 0) return false;
    checkDetailsFollow(r);
    m_cur = r;
    m_bof = m_eof = false;
    afterMove();
    return true;
}

QVariant DataSet::lookup(const QString& fields, const QVariant& values, const QString& resultFields) const {
    if (!active()) return QVariant();
    // Options 0: exact and case-sensitive text matching, with no cursor move and no events.
    const int r = matchRecord(fields, values, 0);
    if (r < 0) return QVariant();
    const QStringList names = resultFields.split(u';', Qt::SkipEmptyParts);
    QVariantList out;
    for (const QString& n : names)
        out.append(valueAt(r, fieldByName(n.trimmed())));
    // One result name gives the value itself, several a list in the names' order.
    return out.size() == 1 ? out.first() : QVariant(out);
}

// ---- editing ---------------------------------------------------------------------------------

bool DataSet::canModify() const {
    return m_cachedUpdates || hasWriter();
}

void DataSet::loadBuffer(const Row& r) {
    // Sized to the data columns; an invalid row, as for an insert, leaves every value null, and
    // every assigned flag clears.
    m_buffer.assign(m_dataColumns, QVariant());
    m_assigned.assign(m_dataColumns, 0);
    if (r.isValid())
        for (const auto& f : m_fields)
            if (f->kind() == FieldKind::Data) m_buffer[f->m_column] = r.value(f->m_column, f->m_storage);
    m_modified = false;
}

Row DataSet::buildRow(std::uint32_t id) const {
    RowBuilder b;
    b.begin(m_dataColumns);
    // Assumes every data column from 0 to m_dataColumns - 1 has its field, as createField and
    // defineDataFields number them.
    std::vector<const Field*> byColumn(m_dataColumns, nullptr);
    for (const auto& f : m_fields)
        if (f->kind() == FieldKind::Data) byColumn[f->m_column] = f.get();
    // A column the edit did not set is copied as it was read, so it goes back to the server
    // exactly (the microseconds of a time past what the field's own type holds).
    const bool fromEditRow = m_state == State::Edit && m_editRow.isValid();
    for (int c = 0; c < m_dataColumns; ++c) {
        if (fromEditRow && !m_assigned[c])
            b.addColumnOf(m_editRow, c);
        else
            b.addVariant(m_buffer[c], byColumn[c]->m_storage);
    }
    return b.finish(id);
}

void DataSet::checkBrowseMode() {
    checkActive();
    // UpdateRecord first, so listeners can write into the buffer; then only a buffer with written
    // values is posted. An insert where nothing was written is cancelled and its placeholder
    // removed.
    if (m_state == State::Edit || m_state == State::Insert) {
        updateRecord();
        if (m_modified)
            post();
        else
            cancel();
    }
}

void DataSet::updateRecord() {
    if (m_state == State::Edit || m_state == State::Insert) notify(Event::UpdateRecord);
}

void DataSet::edit() {
    checkActive();
    // Already editing or inserting changes nothing; an empty set starts an insert instead.
    if (m_state == State::Edit || m_state == State::Insert) return;
    if (m_rows.empty()) {
        insert();
        return;
    }
    if (!canModify())
        raiseDataSetError(QStringLiteral("Não é possível modificar um conjunto de dados somente leitura"));
    fire(beforeEdit);
    // The snapshot buildRow, exactValue and readOldValue use, and the old row that post logs or
    // applies.
    m_editRow = m_rows[m_cur];
    loadBuffer(m_editRow);
    setState(State::Edit);
    fire(afterEdit);
}

void DataSet::beginInsert(bool append) {
    checkActive();
    checkBrowseMode();
    if (!canModify())
        raiseDataSetError(QStringLiteral("Não é possível modificar um conjunto de dados somente leitura"));
    // -2: during the insert no stored record is current for the details.
    checkDetailsFollow(-2);
    fire(beforeInsert);
    fire(beforeScroll);
    // insert puts the placeholder at the cursor and shifts the rest down; append, or an insert
    // with no current record, puts it at the end. With 3 rows and the cursor at 1, insert leaves
    // the placeholder at 1 and the old rows 1 and 2 at 2 and 3.
    const int at = append || m_cur < 0 ? int(m_rows.size()) : m_cur;
    m_rows.insert(m_rows.begin() + at, Row());
    m_insertedAt = at;
    // The id is reserved now but given to the row only at post; until then the placeholder stays
    // invalid.
    m_insertId = newRowId();
    m_cur = at;
    m_bof = m_eof = false;
    m_editRow = Row();
    loadBuffer(Row());
    // Set directly so writeValue works in onNewRecord; StateChanged is sent only once the handler
    // succeeds.
    m_state = State::Insert;
    m_calcValues.assign(m_calcColumns, QVariant());
    try {
        fire(onNewRecord);
    } catch (...) {
        // If onNewRecord throws, the placeholder goes and the dataset is back in Browse before the
        // exception continues.
        m_rows.erase(m_rows.begin() + at);
        m_insertedAt = -1;
        m_cur = std::min(at, int(m_rows.size()) - 1);
        m_state = State::Browse;
        calculateFields();
        notify(Event::DataSetChanged);
        throw;
    }
    // Values set by onNewRecord alone do not count as a change, so checkBrowseMode would still
    // cancel the record.
    m_modified = false;
    calculateFields();
    notify(Event::StateChanged);
    notify(Event::DataSetChanged);
    fire(afterInsert);
    fire(afterScroll);
}

void DataSet::insert() {
    beginInsert(false);
}
void DataSet::append() {
    beginInsert(true);
}

void DataSet::post() {
    checkActive();
    updateRecord();
    // Checked after updateRecord, so a listener may still change the state before the post goes
    // on.
    if (m_state != State::Edit && m_state != State::Insert) return;
    fire(beforePost);
    for (const auto& f : m_fields)
        if (f->kind() == FieldKind::Data && f->required() && m_buffer[f->m_column].isNull())
            raiseDataSetError(QStringLiteral("O campo '%1' deve ter um valor").arg(f->displayLabel()));
    const bool inserting = m_state == State::Insert;
    // An insert takes its reserved id and an edit keeps the row's id, so bookmarks and log entries
    // keep matching.
    const Row newRow = buildRow(inserting ? m_insertId : m_editRow.id());
    if (m_cachedUpdates) {
        logChange(inserting ? UpdateKind::Insert : UpdateKind::Modify, m_editRow, newRow, m_cur);
    } else if (database()) {
        // Without cached updates the change goes to the server at once.
        Database::Unit unit(*database());
        applyRecord(inserting ? UpdateKind::Insert : UpdateKind::Modify, m_editRow, newRow);
        // Reached only when applyRecord returns; an exception skips the memory update below and
        // leaves the edit open.
        unit.finish(true);
    }
    // With neither cached updates nor a database, only the memory row changes.
    m_rows[m_cur] = newRow;
    m_insertedAt = -1;
    backToBrowse();
    fire(afterPost);
}

void DataSet::cancel() {
    checkActive();
    if (m_state != State::Edit && m_state != State::Insert) return;
    fire(beforeCancel);
    if (m_state == State::Insert) {
        // The placeholder goes and the cursor moves back onto the last row if it pointed past it.
        m_rows.erase(m_rows.begin() + m_insertedAt);
        if (m_cur >= int(m_rows.size())) m_cur = int(m_rows.size()) - 1;
        m_insertedAt = -1;
        m_bof = m_cur <= 0;
        m_eof = m_rows.empty();
    }
    backToBrowse();
    fire(afterCancel);
}

// The end of an edit or insert, posted or cancelled: the edit buffer goes, the record shows again.
void DataSet::backToBrowse() {
    m_editRow = Row();
    m_buffer.clear();
    m_assigned.clear();
    m_modified = false;
    setState(State::Browse);
    calculateFields();
    notify(Event::DataSetChanged);
}

void DataSet::deleteRecord() {
    // Settles an insert by cancelling it; an open edit is dropped without beforeCancel or
    // afterCancel.
    checkActive();
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    if (m_rows.empty())
        raiseDataSetError(
            QStringLiteral("Não é possível executar esta operação em um conjunto de dados vazio"));
    if (!canModify())
        raiseDataSetError(QStringLiteral("Não é possível modificar um conjunto de dados somente leitura"));
    {
        const int n = int(m_rows.size());
        // Details get the index, before the removal, of the record that will be current: the next
        // one, else the previous, else -2. With 3 rows and the cursor at 2, that is 1.
        checkDetailsFollow(m_cur + 1 < n ? m_cur + 1 : m_cur - 1 >= 0 ? m_cur - 1 : -2);
    }
    fire(beforeDelete);
    fire(beforeScroll);
    // During Edit the row as read, not the edited buffer, is logged or deleted.
    const Row gone = m_state == State::Edit ? m_editRow : m_rows[m_cur];
    if (m_cachedUpdates) {
        logChange(UpdateKind::Delete, gone, Row(), m_cur);
    } else if (database()) {
        Database::Unit unit(*database());
        applyRecord(UpdateKind::Delete, gone, Row());
        unit.finish(true);
    }
    m_rows.erase(m_rows.begin() + m_cur);
    // Removing the last row leaves the cursor on the new last one with eof set.
    if (m_cur >= int(m_rows.size())) {
        m_cur = int(m_rows.size()) - 1;
        m_eof = true;
    }
    m_bof = m_rows.empty() || m_cur == 0;
    m_eof = m_eof || m_rows.empty();
    m_editRow = Row();
    m_buffer.clear();
    m_assigned.clear();
    m_modified = false;
    m_state = State::Browse;
    calculateFields();
    notify(Event::StateChanged);
    notify(Event::DataSetChanged);
    fire(afterDelete);
    fire(afterScroll);
}

// ---- cached updates --------------------------------------------------------------------------

void DataSet::setCachedUpdates(bool on) {
    if (m_cachedUpdates == on) return;
    // Turning the cache off is refused while updatesPending reports changes.
    if (!on && updatesPending())
        raiseDataSetError(
            QStringLiteral("Há alterações pendentes: aplique ou cancele antes de desligar o cache"));
    m_cachedUpdates = on;
}

// The pointer points into m_log and is valid only until the log next changes.
DataSet::LogEntry* DataSet::findLog(std::uint32_t id) {
    for (LogEntry& e : m_log)
        if ((e.oldRow.isValid() && e.oldRow.id() == id) || (e.newRow.isValid() && e.newRow.id() == id))
            return &e;
    return nullptr;
}

void DataSet::logChange(UpdateKind kind, const Row& oldRow, const Row& newRow, int position) {
    // Deletes carry only an old row, so their id comes from there.
    const std::uint32_t id = newRow.isValid() ? newRow.id() : oldRow.id();
    // The order is taken when the log is empty, before the first change's row is touched: a
    // delete's row is still in it, an insert's placeholder is invalid and left out.
    if (m_log.empty()) {
        // The order the records have now is the one CancelUpdates gives back.
        m_baseOrder.clear();
        for (const Row& r : m_rows)
            if (r.isValid()) m_baseOrder.push_back(r.id());
    }
    LogEntry* e = findLog(id);
    if (!e) {
        m_log.push_back({kind, oldRow, newRow, position});
        return;
    }
    // One entry per record: it keeps the row as the server has it and the latest values.
    if (kind == UpdateKind::Modify) {
        // Keeps the entry's kind and old row, so an insert later modified stays an insert with its
        // newest values.
        e->newRow = newRow;
    } else if (kind == UpdateKind::Delete) {
        // A record inserted and deleted before being applied leaves no trace in the log.
        if (e->kind == UpdateKind::Insert) {
            m_log.erase(m_log.begin() + (e - m_log.data()));
            return;
        }
        e->kind = UpdateKind::Delete;
        e->newRow = Row();
        // A modified record then deleted keeps its fetched old row and the place it was deleted
        // from.
        e->position = position;
    }
}

std::optional<UpdateKind> DataSet::updateStatus() const {
    // Only the current record is checked; a record with no log entry, or the insert placeholder,
    // gives no status.
    if (m_cur < 0 || m_cur >= int(m_rows.size()) || !m_rows[m_cur].isValid()) return std::nullopt;
    for (const LogEntry& e : m_log)
        if (e.newRow.isValid() && e.newRow.id() == m_rows[m_cur].id()) return e.kind;
    return std::nullopt;
}

// This definition writes nothing, so here post, deleteRecord and applyUpdates change only memory.
void DataSet::applyRecord(UpdateKind, const Row&, const Row&) {}

void DataSet::applyUpdates() {
    checkActive();
    // A pending edit is settled first, which can add one more entry.
    checkBrowseMode();
    if (m_log.empty()) return;
    Database* db = database();
    if (!db) return; // an in-memory dataset has nowhere to write
    Database::Unit unit(*db);
    // Entries go in log order inside one Unit; the log is kept, and commitUpdates is what clears
    // it.
    for (const LogEntry& e : m_log)
        applyRecord(e.kind, e.oldRow, e.newRow);
    unit.finish(true);
}

void DataSet::commitUpdates() {
    // The rows keep their new values; only the record of what changed goes.
    m_log.clear();
    m_baseOrder.clear();
    pendingResolved();
}

void DataSet::cancelUpdates() {
    if (!active()) return;
    if (m_state == State::Edit || m_state == State::Insert) cancel();
    const Bookmark keep = bookmark();
    // Inserted records go, changed ones take their stored values back and deleted ones return
    // to their place in the order the records had before the first change.
    std::unordered_map<std::uint32_t, const LogEntry*> logged;
    std::vector<const LogEntry*> deleted;
    for (const LogEntry& e : m_log) {
        // Keyed by the record's id; an insert has only a new row.
        logged[e.oldRow.isValid() ? e.oldRow.id() : e.newRow.id()] = &e;
        if (e.kind == UpdateKind::Delete) deleted.push_back(&e);
    }
    std::unordered_map<std::uint32_t, std::size_t> place;
    for (std::size_t i = 0; i < m_baseOrder.size(); ++i)
        place[m_baseOrder[i]] = i;
    constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();
    auto placeOf = [&](const LogEntry* e) {
        const auto it = place.find(e->oldRow.id());
        return it == place.end() ? kNowhere : it->second;
    };
    // Deleted records that were in the saved order go by their place in it; those that were not
    // sort last, keeping their log order.
    std::stable_sort(deleted.begin(), deleted.end(),
                     [&](const LogEntry* a, const LogEntry* b) { return placeOf(a) < placeOf(b); });
    std::vector<Row> rows;
    rows.reserve(m_rows.size() + deleted.size());
    std::size_t next = 0;
    // Each deleted record goes back before the first surviving record that came after it. With
    // saved order A B C D, deleting B and modifying C leaves A C' D; the walk gives A, then B
    // before C, then C as stored, then D.
    for (const Row& r : m_rows) {
        const auto e = logged.find(r.id());
        if (e != logged.end() && e->second->kind == UpdateKind::Insert) continue;
        if (const auto at = place.find(r.id()); at != place.end())
            while (next < deleted.size() && placeOf(deleted[next]) < at->second)
                rows.push_back(deleted[next++]->oldRow);
        rows.push_back(e != logged.end() ? e->second->oldRow : r);
    }
    // Deleted records whose place was after every surviving one go at the end.
    while (next < deleted.size() && placeOf(deleted[next]) != kNowhere)
        rows.push_back(deleted[next++]->oldRow);
    // A record stored after the order was taken goes back where it was deleted from.
    for (; next < deleted.size(); ++next)
        rows.insert(rows.begin() + std::clamp(deleted[next]->position, 0, int(rows.size())),
                    deleted[next]->oldRow);
    m_rows = std::move(rows);
    m_log.clear();
    m_baseOrder.clear();
    m_cur = -1;
    // Back to the bookmarked record if it survived, else the first record, else -1.
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (m_rows[i].id() == keep.id) m_cur = i;
    if (m_cur < 0 && !m_rows.empty()) m_cur = 0;
    m_bof = m_cur <= 0;
    m_eof = m_rows.empty();
    calculateFields();
    notify(Event::DataSetChanged);
    pendingResolved();
}

bool DataSet::revertRecord(const Bookmark& record) {
    checkActive();
    // A record with no log entry is not reverted and false is returned.
    LogEntry* e = record.isValid() ? findLog(record.id) : nullptr;
    if (!e) return false;
    if (m_state == State::Edit || m_state == State::Insert) cancel();
    // Looked up again after cancel, which fires handlers, and copied before the erase because the
    // erase invalidates the pointer.
    e = findLog(record.id);
    if (!e) return false;
    const LogEntry entry = *e;
    m_log.erase(m_log.begin() + (e - m_log.data()));
    const Bookmark keep = bookmark();
    auto at = std::find_if(m_rows.begin(), m_rows.end(),
                           [&](const Row& r) { return r.isValid() && r.id() == record.id; });
    switch (entry.kind) {
    case UpdateKind::Insert:
        // An inserted record simply leaves.
        if (at != m_rows.end()) m_rows.erase(at);
        break;
    case UpdateKind::Modify:
        if (at != m_rows.end()) *at = entry.oldRow;
        break;
    case UpdateKind::Delete: {
        // Back to its place in the order the records had before the first change, as
        // CancelUpdates does; a record stored after that goes back where it was deleted from.
        const auto base = std::find(m_baseOrder.begin(), m_baseOrder.end(), record.id);
        // Fallback for a record not in the saved order: the position it was deleted from, clamped
        // to the current rows.
        auto destino = m_rows.begin() + std::clamp(entry.position, 0, int(m_rows.size()));
        if (base != m_baseOrder.end()) {
            std::unordered_map<std::uint32_t, std::ptrdiff_t> place;
            for (std::size_t i = 0; i < m_baseOrder.size(); ++i)
                place[m_baseOrder[i]] = std::ptrdiff_t(i);
            const std::ptrdiff_t mine = base - m_baseOrder.begin();
            // Before the first row whose saved place is after this record's; if none, at the end.
            // Rows not in the saved order never stop the search.
            destino = std::find_if(m_rows.begin(), m_rows.end(), [&](const Row& r) {
                const auto at = place.find(r.id());
                return at != place.end() && at->second > mine;
            });
        }
        m_rows.insert(destino, entry.oldRow);
        break;
    }
    }
    // With the last entry gone the saved order is stale and is dropped.
    if (m_log.empty()) m_baseOrder.clear();
    m_cur = -1;
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (m_rows[i].id() == (entry.kind == UpdateKind::Delete ? record.id : keep.id)) m_cur = i;
    if (m_cur < 0 && !m_rows.empty()) m_cur = 0;
    m_bof = m_cur <= 0;
    m_eof = m_rows.empty();
    calculateFields();
    notify(Event::DataSetChanged);
    return true;
}

void DataSet::replaceCurrentRecord(const QVariantList& values) {
    checkActive();
    if (m_state == State::Edit || m_state == State::Insert) cancel();
    // Cancelling an insert can leave no record current, which is refused.
    if (m_cur < 0)
        raiseDataSetError(
            QStringLiteral("Não é possível executar esta operação em um conjunto de dados vazio"));
    const std::uint32_t id = m_rows[m_cur].id();
    m_buffer.assign(m_dataColumns, QVariant());
    // Values are taken by the field's index over all fields, and only data fields use them. With
    // data A at 0, calculated X at 1 and data B at 2, values[0] fills A and values[2] fills B;
    // missing values stay null.
    for (const auto& f : m_fields)
        if (f->kind() == FieldKind::Data && f->index() < values.size())
            m_buffer[f->m_column] = f->convert(values[f->index()]);
    // Outside Edit, buildRow takes every column from the buffer.
    m_rows[m_cur] = buildRow(id);
    m_buffer.clear();
    // The log entry goes, so the record no longer counts as changed.
    if (LogEntry* e = findLog(id)) m_log.erase(m_log.begin() + (e - m_log.data()));
    calculateFields();
    notify(Event::DataSetChanged);
}

bool DataSet::hasPendingChanges() const {
    // Pending means logged changes, or an open edit in which some value was written.
    return updatesPending() || ((m_state == State::Edit || m_state == State::Insert) && m_modified);
}

void DataSet::checkNothingPending(const QString& beforeWhat) const {
    if (!active() || !hasPendingChanges()) return;
    // The object name appears in the message only when one is set.
    const QString which = objectName().isEmpty() ? QString() : QStringLiteral(" '%1'").arg(objectName());
    raiseDataSetError(
        QStringLiteral("Há alterações não gravadas no conjunto de dados%1: grave ou cancele antes de %2")
            .arg(which, beforeWhat));
}

std::uint32_t DataSet::recordIdentity() const {
    // During an insert the placeholder row has no id, so the reserved one stands for it.
    if (m_state == State::Insert) return m_insertId;
    return currentRowId();
}

void DataSet::addDetail(DataSet* detail) {
    // Removed first so a detail is listed once; removeDetail also drops details already destroyed.
    removeDetail(detail);
    m_details.emplace_back(detail);
}

void DataSet::removeDetail(DataSet* detail) {
    m_details.erase(std::remove_if(m_details.begin(), m_details.end(),
                                   [&](const QPointer<DataSet>& d) { return !d || d == detail; }),
                    m_details.end());
}

// Here a master's move never stops at this dataset.
void DataSet::checkMasterMove(DataSet&, int) {}

// Before the cursor moves: a detail that would reopen over pending changes stops the move.
// With controls disabled the details do not follow yet, so nothing is at stake.
void DataSet::checkDetailsFollow(int record) {
    if (m_disableCount > 0) return;
    // A copy is walked, so details added or removed during a check do not disturb the loop;
    // destroyed ones are skipped.
    const std::vector<QPointer<DataSet>> details = m_details;
    for (const QPointer<DataSet>& d : details)
        if (d) d->checkMasterMove(*this, record);
}

} // namespace brexa::db
