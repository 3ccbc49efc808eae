#pragma once
// The data grid of the screens: a table over a dataset whose current row is the dataset's
// current record, with columns (captions, widths, formats, visibility, alignments, check-box
// cells, colours), row colours, title clicks handed to the screen for its SQL ordering, bands
// above the titles, a footer with column sums and a hook to paint cells.
//
// Only the rows on screen are ever asked for: no widget and no formatted text is made for a row
// that is not drawn, so a grid over a hundred thousand records opens as fast as its first page.
#include "datasetmodel.h"

#include <QStyleOptionViewItem>
#include <QTableView>

namespace brexa::widgets {

class DBGrid : public QTableView {
    Q_OBJECT
public:
    using Column = DataSetModel::Column;

    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;

    void setDataSet(db::DataSet* dataSet);
    db::DataSet* dataSet() const;
    DataSetModel* dataModel() const { return m_model; }

    // The columns in their order; without any, every visible field of the dataset.
    void setColumns(const QList<Column>& columns);
    // The columns as shown now (widths as the clerk left them).
    QList<Column> columns() const;
    int columnCount() const;
    // Index of the column showing the field; -1 when none.
    int columnOfField(const QString& field) const;
    void setColumnVisible(int column, bool visible);
    bool columnVisible(int column) const { return !isColumnHidden(column); }

    // Captions of the bands above the titles; each column names its band.
    void setBands(const QStringList& captions);
    const QStringList& bands() const { return m_bands; }

    void setReadOnly(bool on);
    bool readOnly() const { return m_readOnly; }

    void setRowColor(std::function<std::optional<QColor>(int record)> colour);
    void setRowTextColor(std::function<std::optional<QColor>(int record)> colour);
    // Cell painting: the hook may change the option (colours, font) and paint; it returns true when
    // it drew the cell itself, false to let the grid draw it with the option as changed.
    std::function<bool(QPainter* painter, QStyleOptionViewItem& option, int record, int column)> drawCell;

    // The footer's text of a column (its sum), empty for a column without one.
    QString footerText(int column) const;
    QWidget* footer() const;

    // The current column (Enter moves it on screens that ask for it).
    int selectedColumn() const;
    void setSelectedColumn(int column);

signals:
    // A click on a column's title: the screen reorders its query.
    void titleClicked(int column);
    void recordDoubleClicked();

protected:
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void syncFromDataSet();
    void currentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void applyColumns();
    bool hasFooter() const;

    DataSetModel* m_model = nullptr;
    QList<Column> m_columns;
    QStringList m_bands;
    bool m_readOnly = false;
    bool m_syncing = false;
    bool m_inGeometry = false;
    std::function<std::optional<QColor>(int)> m_rowColor;
    std::function<std::optional<QColor>(int)> m_rowTextColor;
    class Footer;
    Footer* m_footer = nullptr;
    class BandedHeader;
    BandedHeader* m_header = nullptr;
    QMetaObject::Connection m_dsConnection;
};

} // namespace brexa::widgets
