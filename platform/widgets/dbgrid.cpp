/*
 * Ties a dataset to a table view through a DataSetModel and keeps the view's current row and the
 * dataset's current record in step both ways. Dataset events call syncFromDataSet to move the
 * current cell, and currentRowChanged moves the record when the clerk picks a row; m_syncing stops
 * each from echoing the other. BandedHeader doubles its height when bands are set, drawing titles
 * in the lower half and band captions above them. Footer caches column sums, recomputes them
 * lazily after invalidate, and sits under the viewport in the bottom margin that updateGeometries
 * reserves for it.
 */
#include "dbgrid.h"

#include "db/format.h"
#include "dialogs/Guard.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace brexa::widgets {

using db::DataSet;

namespace {

// Draws each cell through the grid's hook first.
class Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(DBGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // initStyleOption runs first, so colours or fonts the hook sets on opt carry into the
        // default drawing when it returns false; the record passed is the model row.
        if (m_grid->drawCell && m_grid->drawCell(painter, opt, index.row(), index.column())) return;
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
    }

private:
    DBGrid* m_grid;
};

} // namespace

// Titles with an optional row of bands above them.
class DBGrid::BandedHeader : public QHeaderView {
public:
    explicit BandedHeader(DBGrid* grid) : QHeaderView(Qt::Horizontal, grid), m_grid(grid) {}

    QSize sizeHint() const override {
        QSize s = QHeaderView::sizeHint();
        // With bands the band row and the title row each take the height of one plain header.
        if (!m_grid->bands().isEmpty()) s.setHeight(s.height() * 2);
        return s;
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        if (m_grid->bands().isEmpty()) {
            QHeaderView::paintSection(painter, rect, logicalIndex);
            return;
        }
        // The title is drawn in the lower half; the upper half is left for paintEvent's band
        // captions.
        QRect lower = rect;
        lower.setTop(rect.top() + rect.height() / 2);
        QHeaderView::paintSection(painter, lower, logicalIndex);
    }

    void paintEvent(QPaintEvent* e) override {
        QHeaderView::paintEvent(e);
        const QStringList& bands = m_grid->bands();
        if (bands.isEmpty()) return;
        QPainter p(viewport());
        const QList<Column> cols = m_grid->columns();
        // Half the viewport height, matching the split used by paintSection.
        const int h = viewport()->height() / 2;
        for (int b = 0; b < bands.size(); ++b) {
            // A band spans from the leftmost to the rightmost visible column naming it; for
            // example, columns at x=0 (width 80) and x=80 (width 60) give a caption from 0 to 140.
            int left = INT_MAX, right = INT_MIN;
            for (int c = 0; c < cols.size(); ++c) {
                if (cols[c].band != b || isSectionHidden(c)) continue;
                const int x = sectionViewportPosition(c);
                left = std::min(left, x);
                right = std::max(right, x + sectionSize(c));
            }
            // A band with no visible column keeps left at INT_MAX and right at INT_MIN, so it is
            // skipped.
            if (left >= right) continue;
            QStyleOptionHeader opt;
            initStyleOption(&opt);
            opt.rect = QRect(left, 0, right - left, h);
            opt.text = bands[b];
            opt.textAlignment = Qt::AlignCenter;
            opt.section = b;
            style()->drawControl(QStyle::CE_Header, &opt, &p, this);
        }
    }

private:
    DBGrid* m_grid;
};

// The sums under the columns, following their widths and the horizontal scroll.
class DBGrid::Footer : public QWidget {
public:
    explicit Footer(DBGrid* grid) : QWidget(grid), m_grid(grid) {
        setObjectName(QStringLiteral("Footer"));
        setAutoFillBackground(true);
    }
    void invalidate() {
        m_sums.clear();
        update();
    }
    QString text(int column) {
        const QList<Column>& cols = m_grid->m_columns;
        if (column < 0 || column >= cols.size() || !cols[column].footerSum) return {};
        // An empty cache means the sums are stale; they are all computed on the first request
        // after invalidate.
        if (m_sums.isEmpty()) compute();
        const DataSetModel* m = m_grid->m_model;
        const db::Field* f = m ? m->fieldOf(column) : nullptr;
        if (!f) return {};
        // The format falls back from the footer's own, to the column's, to the field's display
        // format; with none the sum is converted as plain text.
        const QString& fmt = cols[column].footerFormat.isEmpty()
                                 ? (cols[column].format.isEmpty() ? f->displayFormat() : cols[column].format)
                                 : cols[column].footerFormat;
        const QVariant soma = m_sums.value(column);
        // Exact columns hold a db::Decimal; a column of doubles, or one whose field or dataset was
        // missing, holds a double.
        if (soma.metaType() == QMetaType::fromType<db::Decimal>()) {
            const db::Decimal d = soma.value<db::Decimal>();
            return fmt.isEmpty() ? db::decimalToText(d) : db::formatDecimal(fmt, d);
        }
        return fmt.isEmpty() ? db::floatToText(soma.toDouble()) : db::formatFloat(fmt, soma.toDouble());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, 0, width(), 0);
        p.setPen(palette().color(QPalette::WindowText));
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        const QHeaderView* h = m_grid->horizontalHeader();
        for (int c = 0; c < m_grid->m_columns.size(); ++c) {
            if (h->isSectionHidden(c) || !m_grid->m_columns[c].footerSum) continue;
            // The text is inset 2 pixels on the left and 4 on the right; a section at x=100 of
            // width 80 gets a box from 102 to 175.
            const QRect r(h->sectionViewportPosition(c) + 2, 1, h->sectionSize(c) - 6, height() - 2);
            p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, text(c));
        }
    }

private:
    void compute() {
        const DataSetModel* m = m_grid->m_model;
        DataSet* ds = m_grid->dataSet();
        for (int c = 0; c < m_grid->m_columns.size(); ++c) {
            if (!m_grid->m_columns[c].footerSum) continue;
            const db::Field* f = m ? m->fieldOf(c) : nullptr;
            // Without a field or an active dataset the sum is 0.0, stored as a double.
            if (!f || !ds || !ds->active()) {
                m_sums.insert(c, 0.0);
                continue;
            }
            // Money and quantities add up exactly; only a column of doubles sums as doubles.
            const bool exata = f->dataType() == db::FieldType::Decimal || db::isIntegerType(f->dataType());
            db::Decimal exato;
            double sum = 0;
            // Every record of the dataset is read, not only the rows on screen, once per
            // invalidation.
            for (int r = 0; r < ds->recordCount(); ++r) {
                const QVariant v = ds->valueAt(r, *f);
                if (v.isNull()) continue;
                if (exata)
                    exato += db::decimalOf(v).value_or(db::Decimal());
                else
                    sum += v.toDouble();
            }
            m_sums.insert(c, exata ? QVariant::fromValue(exato) : QVariant(sum));
        }
    }
    DBGrid* m_grid;
    QHash<int, QVariant> m_sums; // a Decimal for exact columns
};

DBGrid::DBGrid(QWidget* parent) : QTableView(parent) {
    m_header = new BandedHeader(this);
    setHorizontalHeader(m_header);
    m_header->setSectionsClickable(true);
    m_header->setHighlightSections(false);
    m_header->setStretchLastSection(false);
    // Sorting stays off, so a title click only tells the screen, which reorders its own query.
    connect(m_header, &QHeaderView::sectionClicked, this, [this](int c) { emit titleClicked(c); });
    // Footer sums are laid out by section widths, so a resize repaints them.
    connect(m_header, &QHeaderView::sectionResized, this, [this] {
        if (m_footer) m_footer->update();
    });
    // Rows are all of one height and the row header is not shown: nothing is measured per record.
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One fixed height taken from the font plus 6 pixels of padding.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setWordWrap(false);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts from F2 or typing, never from a double click, which is left for
    // recordDoubleClicked.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setItemDelegate(new Delegate(this));
    setSortingEnabled(false);
}

DBGrid::~DBGrid() = default;

void DBGrid::setDataSet(DataSet* dataSet) {
    // Setting the same dataset again keeps the model, its columns and the current cell.
    if (m_model && m_model->dataSet() == dataSet) return;
    if (m_dsConnection) disconnect(m_dsConnection);
    DataSetModel* old = m_model;
    // A new model takes the grid's stored read-only flag, row colours and columns, so settings
    // made before a dataset existed still apply.
    m_model = dataSet ? new DataSetModel(dataSet, this) : nullptr;
    if (m_model) {
        m_model->setReadOnly(m_readOnly);
        m_model->rowColor = m_rowColor;
        m_model->rowTextColor = m_rowTextColor;
        if (!m_columns.isEmpty()) m_model->setColumns(m_columns);
    }
    setModel(m_model);
    // The old model is freed only after setModel has switched the view off it.
    delete old;
    if (m_model) {
        // setModel gives the view a new selection model, so the connection is made on each new
        // model.
        connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &DBGrid::currentRowChanged);
        m_dsConnection = connect(dataSet, &DataSet::dataEvent, this, [this](DataSet::Event e, db::Field*) {
            // Neither event changes rows or the cursor, so they leave the grid alone.
            if (e == DataSet::Event::UpdateRecord || e == DataSet::Event::StateChanged) return;
            // Scrolling only moves the cursor and leaves sums valid; any other event may change
            // values, so the sums are recomputed.
            if (m_footer && e != DataSet::Event::Scrolled) m_footer->invalidate();
            syncFromDataSet();
        });
    }
    applyColumns();
    syncFromDataSet();
}

DataSet* DBGrid::dataSet() const {
    return m_model ? m_model->dataSet() : nullptr;
}

void DBGrid::setColumns(const QList<Column>& columns) {
    m_columns = columns;
    if (m_model) m_model->setColumns(columns);
    applyColumns();
    syncFromDataSet();
}

void DBGrid::applyColumns() {
    if (!m_model) return;
    if (m_columns.isEmpty()) {
        // The dataset's own fields: their display widths when they have one.
        for (int c = 0; c < m_model->columnCount(); ++c)
            if (const db::Field* f = m_model->fieldOf(c); f && f->displayWidth() > 0)
                setColumnWidth(c, f->displayWidth() * fontMetrics().averageCharWidth() + 8);
        return;
    }
    for (int c = 0; c < m_columns.size(); ++c) {
        setColumnWidth(c, m_columns[c].width);
        setColumnHidden(c, !m_columns[c].visible);
    }
    const bool footer = hasFooter();
    // The footer exists only while some column asks for a sum.
    if (footer && !m_footer) {
        m_footer = new Footer(this);
        m_footer->show();
    } else if (!footer && m_footer) {
        delete m_footer;
        m_footer = nullptr;
    }
    if (m_footer) m_footer->invalidate();
    // Re-laid out so the footer's margin is added or removed at once.
    updateGeometries();
}

bool DBGrid::hasFooter() const {
    for (const Column& c : m_columns)
        if (c.footerSum) return true;
    return false;
}

QList<DBGrid::Column> DBGrid::columns() const {
    // Without explicit columns the model's own field columns are returned; widths and visibility
    // are always read back from the view.
    QList<Column> out = m_model && m_columns.isEmpty() ? m_model->columns() : m_columns;
    for (int c = 0; c < out.size(); ++c) {
        out[c].width = columnWidth(c);
        out[c].visible = !isColumnHidden(c);
    }
    return out;
}

int DBGrid::columnCount() const {
    return m_model ? m_model->columnCount() : int(m_columns.size());
}

int DBGrid::columnOfField(const QString& field) const {
    return m_model ? m_model->columnOfField(field) : -1;
}

void DBGrid::setColumnVisible(int column, bool visible) {
    // Kept in m_columns too, so a later applyColumns does not show the column again.
    if (column >= 0 && column < m_columns.size()) m_columns[column].visible = visible;
    setColumnHidden(column, !visible);
    if (m_footer) m_footer->update();
}

void DBGrid::setBands(const QStringList& captions) {
    m_bands = captions;
    // The header's size hint depends on the bands, so its geometry and the view's layout are
    // redone.
    m_header->updateGeometry();
    m_header->viewport()->update();
    updateGeometries();
}

void DBGrid::setReadOnly(bool on) {
    m_readOnly = on;
    if (m_model) m_model->setReadOnly(on);
    setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                       : QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
}

// Stored on the grid as well, so a model made by a later setDataSet receives it.
void DBGrid::setRowColor(std::function<std::optional<QColor>(int)> colour) {
    m_rowColor = std::move(colour);
    if (m_model) m_model->rowColor = m_rowColor;
    viewport()->update();
}

void DBGrid::setRowTextColor(std::function<std::optional<QColor>(int)> colour) {
    m_rowTextColor = std::move(colour);
    if (m_model) m_model->rowTextColor = m_rowTextColor;
    viewport()->update();
}

QString DBGrid::footerText(int column) const {
    return m_footer ? m_footer->text(column) : QString();
}

QWidget* DBGrid::footer() const {
    return m_footer;
}

int DBGrid::selectedColumn() const {
    return currentIndex().isValid() ? currentIndex().column() : 0;
}

void DBGrid::setSelectedColumn(int column) {
    if (!m_model || column < 0 || column >= m_model->columnCount()) return;
    // The current row is kept, or row 0 when there is none; nothing happens on an empty model.
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    if (m_model->rowCount() > 0) setCurrentIndex(m_model->index(row, column));
}

void DBGrid::syncFromDataSet() {
    if (!m_model || m_syncing) return;
    DataSet* ds = m_model->dataSet();
    // recNo counts from 1: record 5 is row 4; an inactive dataset gives -1 and returns.
    const int row = ds->active() ? ds->recNo() - 1 : -1;
    if (row < 0 || row >= m_model->rowCount()) return;
    const int col = currentIndex().isValid() ? currentIndex().column() : 0;
    // Already on the record: the current column and the scroll are left alone.
    if (currentIndex().row() == row && currentIndex().isValid()) return;
    // Set so the currentRowChanged this triggers does not move the dataset back.
    m_syncing = true;
    // The current column is kept, clamped to the last column.
    const QModelIndex target = m_model->index(row, std::min(col, std::max(0, m_model->columnCount() - 1)));
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    scrollTo(target);
    m_syncing = false;
}

void DBGrid::currentRowChanged(const QModelIndex& current, const QModelIndex&) {
    if (m_syncing || !m_model || !current.isValid()) return;
    DataSet* ds = m_model->dataSet();
    if (!ds->active() || ds->recNo() == current.row() + 1) return;
    // Moving the cursor may post the record being edited; a refusal keeps the grid where it was.
    m_syncing = true;
    // guard reports whether the move went through; a record that cannot be posted leaves the
    // dataset where it was.
    const bool moved = guard([&] { ds->setRecNo(current.row() + 1); });
    m_syncing = false;
    // The selection is put back on the record the dataset still holds.
    if (!moved) syncFromDataSet();
}

void DBGrid::updateGeometries() {
    // The table lays its titles out by setting the viewport's margins, which resizes the
    // viewport and comes back here: the footer's margin is added once, after it.
    if (m_inGeometry) return;
    m_inGeometry = true;
    QTableView::updateGeometries();
    if (m_footer) {
        const int footerHeight = fontMetrics().height() + 8;
        // Other margins, such as the header's top one, are kept; only the bottom is replaced.
        const QMargins m = viewportMargins();
        setViewportMargins(m.left(), m.top(), m.right(), footerHeight);
        const QRect v = viewport()->geometry();
        // The footer sits in the reserved strip just below the viewport, at its width.
        m_footer->setGeometry(v.left(), v.bottom() + 1, v.width(), footerHeight);
        // The last rows must not stay hidden under the footer.
        const int rows = m_model ? m_model->rowCount() : 0;
        const int rowHeight = std::max(1, verticalHeader()->defaultSectionSize());
        QScrollBar* bar = verticalScrollBar();
        // Per item, the range stops when the last row is visible: 100 rows with 12 fitting (300
        // pixels at 24) end at 88; per pixel it ends at 2400 - 300 = 2100.
        if (verticalScrollMode() == QAbstractItemView::ScrollPerItem)
            bar->setRange(0, std::max(0, rows - v.height() / rowHeight));
        else
            bar->setRange(0, std::max(0, rows * rowHeight - v.height()));
    }
    m_inGeometry = false;
}

void DBGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // Only a horizontal scroll moves columns under the footer.
    if (m_footer && dx) m_footer->update();
}

void DBGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    // A double click on empty space below the rows emits nothing.
    if (indexAt(event->position().toPoint()).isValid()) emit recordDoubleClicked();
}

} // namespace brexa::widgets
