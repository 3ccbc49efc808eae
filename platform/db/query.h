#pragma once
// A query on the module's database: SQL kept as editable lines, named parameters, the rows as
// a dataset, an update object for cached updates, and master-detail by parameter.
#include "database.h"
#include "dataset.h"
#include "param.h"
#include "sqltext.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace brexa::db {

class Query;

// The statement's lines. Every change closes the query and re-reads its parameters; while the
// query holds changes not yet saved, a change is refused (DatabaseError) and nothing changes.
class SqlLines {
public:
    int count() const { return int(m_lines.size()); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    const QString& at(int i) const { return m_lines.at(i); }
    const QString& operator[](int i) const { return m_lines.at(i); }
    const QStringList& lines() const { return m_lines; }
    QString text() const { return m_lines.join(u'\n'); }
    // First line, from `from` on, that contains `marker` (case-insensitive); -1 when none.
    int indexOf(const QString& marker, int from = 0) const;
    void setText(const QString& text);
    void setLines(const QStringList& lines);
    void append(const QString& line);
    void insert(int i, const QString& line);
    void removeAt(int i);
    void replace(int i, const QString& line);
    void clear();
    SqlLines& operator<<(const QString& line) {
        append(line);
        return *this;
    }

private:
    friend class Query;
    explicit SqlLines(Query* owner) : m_owner(owner) {}
    void aboutToChange();
    void changed();
    Query* m_owner;
    QStringList m_lines;
};

// The three statements that write a cached-updates dataset's changes; :COL is the new value,
// :OLD_COL the value as read. Any may be missing; all may be swapped at run time.
//
// A record other sessions may change meanwhile (an invoice header two clerks keep open) has its
// modify guarded with setChangedColumnsOnly: the statement "UPDATE t SET c = expr, ... WHERE k"
// then writes only the assignments whose parameters name a field the record changed (nothing at
// all when none did), and each column written must still hold on the server the value read
// ("c IS NOT DISTINCT FROM :OLD_c"), else nothing is written and the apply raises
// DatabaseError::conflict naming the columns another session changed (or saying it deleted the
// record). Once told, the clerk decides: the values stored in those columns become the record's
// values as read, so applying again writes what the record holds then, unless a session changed
// them once more. Fields listed by setRecomputedFields are values the save derives afresh from what is
// stored (totals summed under the record's lock): written when changed, never checked.
class UpdateSQL {
public:
    UpdateSQL() = default;
    UpdateSQL(QString modify, QString insert, QString remove)
        : m_modify(std::move(modify)), m_insert(std::move(insert)), m_delete(std::move(remove)) {}
    const QString& sql(UpdateKind k) const {
        return k == UpdateKind::Modify ? m_modify : k == UpdateKind::Insert ? m_insert : m_delete;
    }
    void setSQL(UpdateKind k, const QString& s) {
        (k == UpdateKind::Modify ? m_modify : k == UpdateKind::Insert ? m_insert : m_delete) = s;
    }
    const QString& modifySQL() const { return m_modify; }
    const QString& insertSQL() const { return m_insert; }
    const QString& deleteSQL() const { return m_delete; }
    void setModifySQL(const QString& s) { m_modify = s; }
    void setInsertSQL(const QString& s) { m_insert = s; }
    void setDeleteSQL(const QString& s) { m_delete = s; }

    bool changedColumnsOnly() const { return m_changedOnly; }
    void setChangedColumnsOnly(bool on) { m_changedOnly = on; }
    const QStringList& recomputedFields() const { return m_recomputed; }
    void setRecomputedFields(const QStringList& fields) { m_recomputed = fields; }
    // Fields a statement reads with a fallback (the record's own value, else another table's),
    // each with the field that holds the record's own value as stored. The guarded change writes
    // such a field also when the clerk left it but the record's own value was empty (the fallback
    // shown is what is stored), and compares the column with the record's own value, not with
    // the fallback.
    const QHash<QString, QString>& fallbackFields() const { return m_fallback; }
    void setFallbackFields(const QHash<QString, QString>& fields) { m_fallback = fields; }

private:
    QString m_modify, m_insert, m_delete;
    bool m_changedOnly = false;
    QStringList m_recomputed;
    QHash<QString, QString> m_fallback; // upper-case field name -> field of the record's own value
};

class Query : public DataSet {
    Q_OBJECT
public:
    explicit Query(Database& db, QObject* parent = nullptr);
    // The database is looked up by name (without regard to case) each time it is needed.
    explicit Query(const QString& databaseName = QStringLiteral("Data_Base"), QObject* parent = nullptr);
    ~Query() override;

    Database* database() const override;
    const QString& databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString& name);

    SqlLines& sql() { return m_sql; }
    const SqlLines& sql() const { return m_sql; }
    void setSQL(const QString& text) { m_sql.setText(text); }

    Params& params() { return m_params; }
    const Params& params() const { return m_params; }
    int paramCount() const { return m_params.count(); }
    Param& paramByName(const QString& name) { return m_params.paramByName(name); }
    Param* findParam(const QString& name) { return m_params.findParam(name); }

    // Asks the server to parse the statement (a syntax check); nothing runs.
    void prepare();
    // Runs a statement that returns no rows.
    void execSQL();
    // Rows the last execSQL reported (-1 when the command reports none).
    qint64 rowsAffected() const { return m_rowsAffected; }

    UpdateSQL* updateObject() const { return m_updateObject; }
    void setUpdateObject(UpdateSQL* u) { m_updateObject = u; }

    // Master-detail: parameters named like the master's fields take its current values; the
    // query reopens when they change. Pending changes are never dropped to follow the master:
    // a master scroll that would reopen this query over them is refused with a clear error; a
    // post of the master that gives its record a key keeps the rows (they are its detail);
    // anything else leaves them as they are until applied or cancelled, then the query follows.
    void setMasterSource(DataSet* master);
    DataSet* masterSource() const { return m_master; }

    // Reads the current record again from the server by its key field ("A" or "A;B"), through
    // this query's own statement; the record shows the server's values and keeps no pending
    // change. False (nothing changed) when the key no longer finds a row.
    bool refreshRecord(const QString& keyFields);

protected:
    void internalOpen() override;
    void applyRecord(UpdateKind kind, const Row& oldRow, const Row& newRow) override;
    bool hasWriter() const override { return m_updateObject != nullptr; }
    void checkMasterMove(DataSet& master, int record) override;
    void pendingResolved() override;

private:
    friend class SqlLines;
    friend class FetchSink;
    void checkSqlChange();
    void sqlChanged();
    Database& requireDatabase() const;
    std::vector<const Param*> boundParams(const ParsedSql& parsed, const Params& params) const;
    // The guarded modify of a record changed from `oldRow` to `newRow`; empty when nothing changed.
    // Each checked column comes with its check and the field it is compared with.
    QString guardedModify(const QString& modify, const Row& oldRow, const Row& newRow,
                          QStringList* checkedColumns, QStringList* checks, QStringList* checkedFields) const;
    // After a guarded modify touched no row: the conflict to raise, naming what another session did.
    [[noreturn]] void raiseConflict(const QString& modify, const Row& oldRow, const QStringList& checkedColumns,
                                    const QStringList& checks, const QStringList& checkedFields);
    void takeMasterValues();
    void masterChanged();
    // Whether the master's values at `record` (-1: its current values, -2: a new blank record)
    // differ from this query's parameters.
    bool masterValuesDiffer(int record) const;

    QString m_databaseName;
    Database* m_fixedDatabase = nullptr;
    SqlLines m_sql{this};
    Params m_params;
    ParsedSql m_parsed;
    bool m_parsedValid = false;
    qint64 m_rowsAffected = -1;
    UpdateSQL* m_updateObject = nullptr;
    QPointer<DataSet> m_master;
    QMetaObject::Connection m_masterConnection;
    std::uint32_t m_masterRecord = 0; // the master's record the rows were read for
    bool m_waitingForMaster = false;  // the master moved while changes were pending
};

} // namespace brexa::db
