#pragma once
// A Qt item model over a dataset for grids: one row per record, one column per chosen field,
// display texts through the fields' formats (or the column's own), editable check-box columns
// that post at once and row colours (background and text) chosen by callbacks, column colours.
// Texts are made only for the cells a view asks for: a view draws the rows it shows.
#include "db/dataset.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>

#include <functional>
#include <optional>

namespace brexa::widgets {

class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString field;
        QString title{}; // the field's display label when empty
        bool readOnly = false;
        bool checkBox = false;
        QVariant checked = 1; // the field's value for a ticked box
        QVariant unchecked = 0;
        QColor color{}; // background of the column's cells (none for the default)
        // What grids add (the model reads format and the alignments).
        QString format{};          // display format of the column; the field's when empty
        Qt::Alignment alignment{}; // the cells'; numbers right and the rest left when none
        Qt::Alignment titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        int width = 64; // in pixels
        bool visible = true;
        int band = -1;          // index of the band above the title, -1 for none
        bool footerSum = false; // the footer shows the sum of the column
        QString footerFormat{}; // format of the sum; the column's when empty
    };

    // What an export reads besides the grid's texts: the cell in its own type (numbers, dates,
    // times and flags as values, texts as the grid shows them, nothing for NULL) and the display
    // format of a number column in the screens' pattern language.
    enum Role { CellValueRole = Qt::UserRole + 1, NumberFormatRole };

    explicit DataSetModel(db::DataSet* dataSet, QObject* parent = nullptr);

    db::DataSet* dataSet() const { return m_ds.data(); }
    // Without columns set, every visible field is a column.
    void setColumns(const QList<Column>& columns);
    const QList<Column>& columns() const { return m_columns; }
    int columnOfField(const QString& field) const;
    db::Field* fieldOf(int column) const;
    // A read-only model edits nothing, check boxes included.
    void setReadOnly(bool on);
    bool readOnly() const { return m_readOnly; }
    // The text of a value as the column shows it.
    QString columnText(int column, const QVariant& value) const;

    // Background colour of a record (nothing for the column's colour or the default); it wins
    // over the column's colour.
    std::function<std::optional<QColor>(int record)> rowColor;
    // Text colour of a record (nothing for the default), as screens paint rows by their state.
    std::function<std::optional<QColor>(int record)> rowTextColor;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void onDataEvent(db::DataSet::Event e, db::Field* f);
    void rebuild();
    QPointer<db::DataSet> m_ds;
    QList<Column> m_columns;
    bool m_explicitColumns = false;
    bool m_readOnly = false;
    int m_rows = 0;
};

} // namespace brexa::widgets
