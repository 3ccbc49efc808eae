#pragma once
// The dataset: records in memory, a cursor, the browse/edit/insert states, the events in the
// order screens expect them, and the cached-update log (post and delete go to the log;
// ApplyUpdates writes it through the update object).
#include "errors.h"
#include "field.h"
#include "row.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

namespace brexa::db {

class Database;

enum class UpdateKind { Modify, Insert, Delete };

struct Bookmark {
    std::uint32_t id = 0;
    bool isValid() const { return id != 0; }
    bool operator==(const Bookmark&) const = default;
};

class DataSet;

// A result column as a data field is made from it.
struct ColumnSpec {
    QString name;
    QString serverName;
    FieldType type;
    int size;
    int precision;
    int scale;
    bool zoned = false; // a date-time with time zone: an instant
};

// The fields of a dataset, by position and by name.
class Fields {
public:
    explicit Fields(const DataSet* ds) : m_ds(ds) {}
    int count() const;
    Field& at(int i) const;
    Field& operator[](int i) const { return at(i); }
    Field* findField(const QString& name) const;

private:
    const DataSet* m_ds;
};

class DataSet : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    Q_ENUM(State)
    // What data-aware controls, grids and detail datasets hear.
    enum class Event {
        ActiveChanged,  // opened or closed
        DataSetChanged, // records changed as a whole (post, cancel, delete, refresh, enable controls)
        Scrolled,       // the cursor moved
        FieldChanged,   // a field of the current record was set (field given)
        StateChanged,
        UpdateRecord, // controls hand their pending text to their fields (before post)
    };
    Q_ENUM(Event)
    enum LocateOption { CaseInsensitive = 1, PartialKey = 2 };
    using Handler = std::function<void(DataSet&)>;

    explicit DataSet(QObject* parent = nullptr);
    ~DataSet() override;

    // Fields. Before opening, declared fields define an in-memory dataset's columns.
    int fieldCount() const { return int(m_fields.size()); }
    Fields fields() const { return Fields(this); }
    Field& field(int i) const { return *m_fields.at(i); }
    Field* findField(const QString& name) const;
    Field& fieldByName(const QString& name) const; // raises when missing
    QList<Field*> fieldList() const;
    Field& addField(const QString& name, FieldType type, int size = 0);
    Field& addCalculatedField(const QString& name, FieldType type, int size = 0);
    Field& addLookupField(const QString& name, FieldType type, DataSet* lookupDataSet,
                          const QString& keyFields, const QString& lookupKeyFields,
                          const QString& resultField, int size = 0);

    void open();
    void close();
    bool active() const { return m_state != State::Inactive; }
    void setActive(bool on) { on ? open() : close(); }
    State state() const { return m_state; }

    // Navigation.
    void first();
    void last();
    void next();
    void prior();
    int moveBy(int distance);
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    int recNo() const; // 1-based; 0 when empty
    void setRecNo(int n);
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    // Moves to the first record whose fields ("A;B") hold the values; false (cursor kept) when none.
    bool locate(const QString& fields, const QVariant& values, int options = 0);
    // Value of resultFields ("X" or "X;Y" as a list) in the first matching record; cursor kept.
    QVariant lookup(const QString& fields, const QVariant& values, const QString& resultFields) const;
    Bookmark bookmark() const;
    bool bookmarkValid(const Bookmark& b) const;
    void gotoBookmark(const Bookmark& b);
    void disableControls() { ++m_disableCount; }
    void enableControls();
    bool controlsDisabled() const { return m_disableCount > 0; }

    // Editing.
    bool canModify() const;
    void edit();
    void insert();
    void append();
    void post();
    void cancel();
    void deleteRecord();
    // Posts a pending edit when something changed, else cancels it.
    void checkBrowseMode();
    // Asks the bound controls to hand over their text.
    void updateRecord();
    bool modified() const { return m_modified; }

    // Cached updates.
    bool cachedUpdates() const { return m_cachedUpdates; }
    void setCachedUpdates(bool on);
    bool updatesPending() const { return !m_log.empty(); }
    // Work a close would lose: pending cached changes, or a changed record not yet posted.
    bool hasPendingChanges() const;
    void applyUpdates();
    void commitUpdates();
    // Undoes every pending change; the records return to the order they had.
    void cancelUpdates();
    // Undoes the pending change of one record (by its bookmark) and leaves the others pending:
    // an insert goes, a modification takes back the values as read, a deleted record comes back,
    // as the server has it, where it was. False when the record has no pending change.
    bool revertRecord(const Bookmark& record);
    // Kind of the pending change of the current record, if any.
    std::optional<UpdateKind> updateStatus() const;
    // Replaces the current record's values by `values` (by field position) as the stored ones:
    // no pending change remains for it.
    void replaceCurrentRecord(const QVariantList& values);

    // Events, fired in the order of the VCL dataset.
    Handler beforeOpen, afterOpen, beforeClose, afterClose;
    Handler beforeInsert, afterInsert, onNewRecord;
    Handler beforeEdit, afterEdit;
    Handler beforePost, afterPost;
    Handler beforeCancel, afterCancel;
    Handler beforeDelete, afterDelete;
    Handler beforeScroll, afterScroll;
    Handler onCalcFields;

    // For grids: the value of a field in any record, without moving the cursor.
    QVariant valueAt(int record, const Field& f) const;
    QString displayTextAt(int record, const Field& f) const;
    // The value as the server holds it, to the microsecond (Row::exactValue): what goes back to
    // the server for a value the clerk did not change. Of the current record, or of `record`.
    QVariant exactValue(const Field& f) const;
    QVariant exactValueAt(int record, const Field& f) const;
    bool isNullAt(int record, const Field& f) const { return valueAt(record, f).isNull(); }

    // The database the dataset writes through (nullptr for an in-memory dataset).
    virtual Database* database() const { return nullptr; }

    // Identity of the current record, also of one being inserted (0 when there is none).
    std::uint32_t recordIdentity() const;
    // Datasets that follow this one as their master (see Query::setMasterSource).
    void addDetail(DataSet* detail);
    void removeDetail(DataSet* detail);

signals:
    void dataEvent(brexa::db::DataSet::Event event, brexa::db::Field* field);

protected:
    // Opening: a query fetches here (fields, then rows through the row builder).
    virtual void internalOpen() {}
    virtual void internalClose() {}
    // Writes one logged change to the server (the update object's statement).
    virtual void applyRecord(UpdateKind kind, const Row& oldRow, const Row& newRow);
    // Datasets without an update object may still be read-only (a plain query).
    virtual bool hasWriter() const { return true; }
    // A detail's say before its master moves to `record` (-2: a new blank record): raises when
    // following would lose this dataset's pending changes.
    virtual void checkMasterMove(DataSet& master, int record);
    // Called when no pending change is left (applied and committed, or cancelled).
    virtual void pendingResolved() {}
    // Raises a clear error when this open dataset holds work a close would lose.
    void checkNothingPending(const QString& beforeWhat) const;

    void clearFields();
    // Makes the data fields those of a result: a field of the same name and type keeps its object
    // (and its formats); calculated and lookup fields stay after them.
    void defineDataFields(const std::vector<ColumnSpec>& columns);
    // A field's value in a row, exactly as it goes back to the server.
    QVariant rowValue(const Row& r, const Field& f) const { return r.exactValue(f.m_column, f.m_storage); }
    int columnOf(const Field& f) const { return f.m_column; }
    // Puts a row read again from the server in place of the current record, without a pending change.
    void replaceCurrentRow(const Row& r);
    // The values another session stored in some fields of a record with a pending change, after a
    // save refused over them was told: they become the record's values as read, so the next apply
    // writes this session's values over them (and still catches a newer change). The values the
    // record holds now stay as they are.
    void takeStoredValues(std::uint32_t id, const std::vector<std::pair<const Field*, QVariant>>& stored);
    std::uint32_t currentRowId() const {
        return m_cur >= 0 && m_rows[m_cur].isValid() ? m_rows[m_cur].id() : 0;
    }
    Field& createField(const QString& name, FieldType type, int size, FieldKind kind);
    std::vector<Row>& rows() { return m_rows; }
    std::uint32_t newRowId() { return ++m_lastId; }
    int dataColumnCount() const { return m_dataColumns; }
    void notify(Event e, Field* f = nullptr);
    void fire(const Handler& h) {
        if (h) h(*this);
    }

private:
    void backToBrowse();
    friend class Field;
    struct LogEntry {
        UpdateKind kind;
        Row oldRow;
        Row newRow;
        int position;
    };
    QVariant readValue(const Field& f) const;
    QVariant readOldValue(const Field& f) const;
    void writeValue(Field& f, const QVariant& v);
    bool fieldModified(const Field& f) const;
    void calculateFields();
    QVariant lookupValue(const Field& f) const;
    void setState(State s);
    void checkActive() const;
    void beginInsert(bool append);
    Row buildRow(std::uint32_t id) const;
    void loadBuffer(const Row& r);
    void logChange(UpdateKind kind, const Row& oldRow, const Row& newRow, int position);
    LogEntry* findLog(std::uint32_t id);
    void afterMove();
    int matchRecord(const QString& fields, const QVariant& values, int options) const;
    void doClose();
    void checkDetailsFollow(int record);

    std::vector<std::unique_ptr<Field>> m_fields;
    int m_dataColumns = 0;
    int m_calcColumns = 0;
    std::vector<Row> m_rows;
    int m_cur = -1;
    bool m_bof = true;
    bool m_eof = true;
    State m_state = State::Inactive;
    std::vector<QVariant> m_buffer;     // the record being edited or inserted
    std::vector<char> m_assigned;       // fields set during this edit
    std::vector<QVariant> m_calcValues; // calculated and lookup values of the current record
    Row m_editRow;                      // the record as it was when the edit started
    bool m_modified = false;
    bool m_calculating = false;
    int m_context = -1; // a record read for a grid, in place of the current one
    mutable std::vector<QVariant> m_contextCalc;
    int m_insertedAt = -1;
    int m_disableCount = 0;
    bool m_cachedUpdates = false;
    std::vector<LogEntry> m_log;
    std::vector<std::uint32_t> m_baseOrder; // record order when the first pending change was logged
    std::uint32_t m_insertId = 0;           // identity reserved for the record being inserted
    std::uint32_t m_lastId = 0;
    std::vector<QPointer<DataSet>> m_details;
};

// Raises the layer's error unless the dataset is open.
[[noreturn]] void raiseDataSetError(const QString& message);

} // namespace brexa::db
