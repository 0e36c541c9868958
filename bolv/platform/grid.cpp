/*
 * Holds a GridContent in a table model and turns cell edits into as few view updates as it can.
 * Each text or format edit widens a dirty rectangle and queues a single flush on the event loop,
 * or leaves it to endBatch while a batch is open. Changes of size or fixed counts reset the model
 * instead, held back to the end of a batch, and then emit layoutSettingsChanged so the Grid
 * reapplies widths, spans and row heights. The Grid shows the model in its own view and in three
 * frameless child views for the fixed rows, fixed columns and their corner. These share its model
 * and selection model, sit at the top left of its viewport, and follow its scroll bars. Mouse and
 * wheel events on them are handed to the grid's viewport.
 */
#include "grid.h"

#include "popupmenu.h"

#include <QBrush>
#include <QCoreApplication>
#include <QFont>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace platform {

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows and columns, so no cell has children.
    return parent.isValid() ? 0 : content_.rows();
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : content_.cols();
}

namespace {
// With one fixed row and one fixed column, (0,5) and (5,0) are fixed and (1,1) is not.
bool isFixed(const GridContent& c, int row, int col) {
    return row < c.fixedRows() || col < c.fixedCols();
}

// General alignment: a cell that reads as a number goes to the right.
Qt::Alignment generalAlignment(const QString& text) {
    bool number = false;
    // Parsed in the C locale after trimming, so " 12.5 " goes right whatever the user's locale,
    // and "abc" goes left.
    QLocale::c().toDouble(text.trimmed(), &number);
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}
} // namespace

QVariant GridModel::data(const QModelIndex& index, int role) const {
    // Views may ask for an index past the content while a change is still waiting to be flushed;
    // such a cell reads as empty.
    if (!index.isValid() || index.row() >= content_.rows() || index.column() >= content_.cols())
        return {};
    const GridCell& cell = content_.cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell.text;
    case Qt::ForegroundRole:
        // An invalid colour gives no brush, so the view's palette text colour applies.
        return cell.fore.isValid() ? QVariant(QBrush(cell.fore)) : QVariant();
    case Qt::BackgroundRole:
        // A cell's own back colour wins; otherwise fixed cells take the palette's button colour so
        // the headings stand apart, and data cells use the view's base.
        if (cell.back.isValid()) return QBrush(cell.back);
        if (isFixed(content_, index.row(), index.column()))
            return QBrush(QPalette().color(QPalette::Button));
        return {};
    case Qt::FontRole:
        // Only bold cells return a font; the rest draw in the view's font.
        if (!cell.bold) return {};
        {
            QFont f;
            f.setBold(true);
            return f;
        }
    case Qt::TextAlignmentRole: {
        const Qt::Alignment a = content_.colAlignment(index.column());
        // A column with no alignment set (zero) aligns each cell by its own text. For a column set
        // to AlignRight|AlignVCenter, a heading row gets AlignHCenter|AlignVCenter and the data
        // rows keep AlignRight.
        if (!a) return QVariant::fromValue(generalAlignment(cell.text));
        // The headings of an aligned column stand centred over it.
        if (index.row() < content_.fixedRows())
            return QVariant::fromValue((a & ~Qt::AlignHorizontal_Mask) | Qt::AlignHCenter);
        return QVariant::fromValue(a);
    }
    default:
        return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Fixed cells can be clicked but never selected, so a selection only ever holds data cells.
    if (isFixed(content_, index.row(), index.column())) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void GridModel::cellChanged(int row, int col) {
    // The dirty rectangle is empty while bottom < top. The first change starts it at that cell,
    // and later ones stretch it: dirty (2,3)-(2,3) and then a change at (5,1) gives (2,1)-(5,3).
    if (resetting_) return; // the reset tells everything
    if (dirty_.bottom < dirty_.top) {
        dirty_ = {row, col, row, col};
    } else {
        dirty_.top = std::min(dirty_.top, row);
        dirty_.left = std::min(dirty_.left, col);
        dirty_.bottom = std::max(dirty_.bottom, row);
        dirty_.right = std::max(dirty_.right, col);
    }
    // At most one flush is queued at a time. Inside a batch nothing is queued, because endBatch
    // flushes itself.
    if (batchDepth_ == 0 && !flushQueued_) {
        flushQueued_ = true;
        QMetaObject::invokeMethod(this, &GridModel::flush, Qt::QueuedConnection);
    }
}

void GridModel::allChanged() {
    // Marking two opposite corners makes the dirty rectangle cover the whole grid. An empty grid
    // marks nothing.
    if (content_.rows() > 0 && content_.cols() > 0)
        cellChanged(0, 0), cellChanged(content_.rows() - 1, content_.cols() - 1);
}

void GridModel::flush() {
    flushQueued_ = false;
    // The flag and the rectangle are cleared before emitting, so a change made by a receiver of
    // dataChanged starts a new rectangle and queues a new flush.
    const CellRange d = dirty_;
    dirty_ = {0, 0, -1, -1};
    if (d.bottom < d.top) return;
    // The grid may have shrunk since the cells were marked. Dirty rows 0..9 with 5 rows left are
    // emitted as rows 0..4, and a rectangle lying wholly outside emits nothing.
    const int bottom = std::min(d.bottom, content_.rows() - 1);
    const int right = std::min(d.right, content_.cols() - 1);
    if (bottom < d.top || right < d.left) return;
    emit dataChanged(index(d.top, d.left), index(bottom, right));
    // Merged spans depend on the cells' texts, so once merging is on, a change of text also calls
    // for a new layout.
    if (content_.mergeMode() != MergeMode::Never) emit layoutSettingsChanged();
}

void GridModel::beginStructure() {
    // Nested structure changes open a single reset; resetting_ also makes cellChanged ignore edits
    // meanwhile.
    if (resetting_) return;
    resetting_ = true;
    beginResetModel();
}

void GridModel::endStructure() {
    // While a batch is open the reset stays open; endBatch closes it when the outermost batch
    // ends.
    if (batchDepth_ > 0 || !resetting_) return;
    resetting_ = false;
    // The reset tells the views about every cell, so edits marked before it are dropped.
    dirty_ = {0, 0, -1, -1};
    endResetModel();
    emit layoutSettingsChanged();
}

void GridModel::setText(int row, int col, const QString& text) {
    GridCell& cell = content_.cell(row, col);
    // An unchanged text marks nothing. The colour and bold setters below always mark their cell.
    if (cell.text == text) return;
    cell.text = text;
    cellChanged(row, col);
}

void GridModel::setForeColor(int row, int col, const QColor& c) {
    content_.setForeColor(row, col, c);
    cellChanged(row, col);
}

void GridModel::setBackColor(int row, int col, const QColor& c) {
    content_.setBackColor(row, col, c);
    cellChanged(row, col);
}

void GridModel::setBold(int row, int col, bool bold) {
    content_.setBold(row, col, bold);
    cellChanged(row, col);
}

void GridModel::fillRows(int firstRow, QStringList texts) {
    const int cols = content_.cols();
    if (firstRow < 0 || cols == 0 || texts.isEmpty()) return;
    // With 4 columns and 10 texts, (10 - 1) / 4 = 2, so rows firstRow to firstRow + 2 are filled
    // and the last one holds two texts.
    const int lastRow = firstRow + static_cast<int>((texts.size() - 1) / cols);
    // In a batch of its own, a grid that grows is reset once with its new
    // texts already in place.
    beginBatch();
    // If this grows the grid, the reset is only closed at endBatch, after the texts are in.
    // Otherwise the two marks below make endBatch emit one change over the rows filled, or wait
    // for an outer batch.
    resize(std::max(content_.rows(), lastRow + 1), cols);
    content_.fillRows(firstRow, std::move(texts));
    cellChanged(firstRow, 0);
    cellChanged(lastRow, cols - 1);
    endBatch();
}

void GridModel::resize(int rows, int cols) {
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    // Negative sizes count as 0, and an unchanged size causes no reset.
    if (rows == content_.rows() && cols == content_.cols()) return;
    beginStructure();
    content_.resize(rows, cols);
    endStructure();
}

void GridModel::setFixed(int fixedRows, int fixedCols) {
    // Always resets, even when both counts are unchanged, so the views re-read which cells are
    // fixed and the grid lays itself out again.
    beginStructure();
    content_.setFixedRows(fixedRows);
    content_.setFixedCols(fixedCols);
    endStructure();
}

void GridModel::replace(const GridContent& content) {
    beginStructure();
    content_ = content;
    endStructure();
}

void GridModel::clear() {
    // Clearing and sorting keep the size, so one whole-grid change is enough, without a reset.
    content_.clear();
    allChanged();
}

void GridModel::sortRows(int col, SortMode mode) {
    content_.sortRows(col, mode);
    allChanged();
}

void GridModel::setColAlignment(int col, Qt::Alignment alignment) {
    content_.setColAlignment(col, alignment);
    // The whole column is marked, headings included, since their centring depends on the same
    // setting.
    if (content_.rows() > 0) {
        cellChanged(0, col);
        cellChanged(content_.rows() - 1, col);
    }
}

void GridModel::beginBatch() {
    ++batchDepth_;
}

void GridModel::endBatch() {
    // An endBatch without a matching beginBatch does nothing. Only the outermost end closes a
    // pending reset and flushes at once, without waiting for the event loop.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    endStructure();
    flush();
}

Grid::Batch::Batch(Grid& grid) : grid_(grid) {
    // The batch is held from construction to destruction, so an early return or an exception still
    // ends it.
    grid_.model_->beginBatch();
}
Grid::Batch::~Batch() {
    grid_.model_->endBatch();
}

namespace {
// A view of fixed cells: the grid decides where it is scrolled to.
class FixedView : public QTableView {
  public:
    using QTableView::QTableView;
    // A fixed view never scrolls on its own, for instance when its current cell changes; its
    // offset comes only from the grid's scroll bars through follow.
    void scrollTo(const QModelIndex&, ScrollHint) override {}
};

// Keeps `to` at the value of `from`, also when either range changes.
void follow(QScrollBar* from, QScrollBar* to) {
    // `from` is held weakly so a signal arriving after its deletion does nothing.
    auto sync = [from = QPointer<QScrollBar>(from), to] {
        if (from) to->setValue(from->value());
    };
    // Syncing on range changes as well keeps the two together when a value was clamped by a range
    // that had not yet grown. The third connection catches `to` growing later than `from`.
    QObject::connect(from, &QScrollBar::valueChanged, to, sync);
    QObject::connect(from, &QScrollBar::rangeChanged, to, sync);
    QObject::connect(to, &QScrollBar::rangeChanged, to, sync);
}
} // namespace

Grid::Grid(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
    // The headers stay hidden: columns are resized by ColumnEdgeDrag in the fixed rows, and rows
    // keep the one height set by applyRowHeight. Tab leaves the grid instead of moving between
    // cells.
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    // The names follow the order of FixedPart, so fixed_[i] is the part of that value.
    const char* const names[FixedParts] = {"fixedRows", "fixedCols", "fixedCorner"};
    for (int i = 0; i < FixedParts; ++i)
        fixed_[i] = newFixedView(QString::fromLatin1(names[i]));
    // Qt keeps a column at least at its header's minimum section size, by
    // default the widest glyph of that header's font; each view has headers
    // of its own, and they need not share a font. With no minimum, every view
    // shows the widths and heights as set, with the same edges.
    for (QTableView* view : views()) {
        view->horizontalHeader()->setMinimumSectionSize(0);
        view->verticalHeader()->setMinimumSectionSize(0);
    }
    // The fixed rows scroll sideways with the grid and the fixed columns up and down; the corner
    // never scrolls.
    follow(horizontalScrollBar(), fixed_[FixedRowsPart]->horizontalScrollBar());
    follow(verticalScrollBar(), fixed_[FixedColsPart]->verticalScrollBar());
    letColumnsBeDragged();
    // applyLayout reapplies whenever the model says its size, fixed cells or merges changed, and
    // once now for the initial state.
    connect(model_, &GridModel::layoutSettingsChanged, this, &Grid::applyLayout);
    applyLayout();
}

QTableView* Grid::newFixedView(const QString& name) {
    auto* view = new FixedView(this);
    view->setObjectName(name);
    view->setModel(model_);
    // Sharing the grid's selection model shows one current cell and selection in all four views.
    view->setSelectionModel(selectionModel());
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The views never take focus or handle the mouse themselves. The filter installed below sends
    // their mouse events to the grid, and they stay hidden until placeFixedViews gives them a
    // size.
    view->setFocusPolicy(Qt::NoFocus); // a click gives the focus to the grid
    view->setSelectionMode(selectionMode());
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->setAutoScroll(false);
    view->viewport()->installEventFilter(this);
    view->hide();
    return view;
}

std::array<QTableView*, 1 + Grid::FixedParts> Grid::views() {
    // The grid comes first, then the parts in FixedPart order, so a loop can set all four views
    // alike.
    return {this, fixed_[FixedRowsPart], fixed_[FixedColsPart], fixed_[CornerPart]};
}

int Grid::fixedHeight() const {
    int height = 0;
    // With 2 fixed rows but only 1 row, just row 0's height counts.
    for (int r = 0; r < std::min(fixedRows(), rows()); ++r)
        height += rowHeight(r);
    return height;
}

int Grid::fixedWidth() const {
    int width = 0;
    for (int c = 0; c < std::min(fixedCols(), cols()); ++c)
        width += columnWidth(c);
    return width;
}

void Grid::placeFixedViews() {
    // updateGeometries can run while QTableView is still being built, before the three views
    // exist. The corner is created last, so its presence means all three are there.
    if (!fixed_[CornerPart]) return; // still being built
    // The viewport's geometry is in the grid's coordinates, the same ones the fixed views are
    // placed in as the grid's children. A fixed size larger than the viewport is cut to it.
    const QRect area = viewport()->geometry();
    const int height = std::min(fixedHeight(), area.height());
    const int width = std::min(fixedWidth(), area.width());
    // With the viewport at (1,1) sized 400x300, a fixed height of 20 and a fixed width of 60, the
    // rows part is (1,1,400,20), the columns part (1,1,60,300) and the corner (1,1,60,20). Created
    // last, the corner lies over the other two.
    const QRect parts[FixedParts] = {{area.topLeft(), QSize(area.width(), height)},
                                     {area.topLeft(), QSize(width, area.height())},
                                     {area.topLeft(), QSize(width, height)}};
    for (int i = 0; i < FixedParts; ++i) {
        fixed_[i]->setGeometry(parts[i]);
        // A part of zero width or height is hidden; with no fixed columns, both the columns part
        // and the corner disappear.
        fixed_[i]->setVisible(!parts[i].isEmpty());
    }
}

void Grid::updateGeometries() {
    QTableView::updateGeometries();
    placeFixedViews();
}

QModelIndex Grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex to = QTableView::moveCursor(action, modifiers);
    // Clamps the move out of the fixed rows and columns, but only while there are data cells. With
    // one fixed row, Up from row 1 gives row 0 and is held at row 1; Home lands on the first data
    // column.
    if (!to.isValid() || rows() <= fixedRows() || cols() <= fixedCols()) return to;
    return model_->index(std::max(to.row(), fixedRows()), std::max(to.column(), fixedCols()));
}

void Grid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // The base call treats the whole viewport as free, but the fixed views cover its top and left
    // edges.
    QTableView::scrollTo(index, hint);
    if (!index.isValid()) return;
    QScrollBar* down = verticalScrollBar();
    if (index.row() >= fixedRows())
        while (rowViewportPosition(index.row()) < fixedHeight() && down->value() > down->minimum())
            down->setValue(down->value() - 1);
    QScrollBar* across = horizontalScrollBar();
    if (index.column() >= fixedCols())
        while (columnViewportPosition(index.column()) < fixedWidth() &&
               across->value() > across->minimum())
            across->setValue(across->value() - 1);
}

// The mouse on a fixed cell acts on the grid where that cell lies, scrolled
// out of sight or not; outside the fixed view (dragging) it points at what
// the grid shows there.
void Grid::forwardMouse(const QTableView* fixedView, QMouseEvent* event) {
    QPoint at = event->position().toPoint();
    // Inside the fixed view, the point is moved by the difference between where cell (0,0) lies in
    // the grid and in that view, so it lands on the same cell. If the grid is scrolled 200 pixels
    // down and the fixed rows are not, a point at y 10 becomes -10, in row 0 above the grid's
    // viewport. Outside the fixed view the point is left as is, since that view's origin is the
    // viewport's origin.
    if (fixedView->viewport()->rect().contains(at))
        at += QPoint(columnViewportPosition(0) - fixedView->columnViewportPosition(0),
                     rowViewportPosition(0) - fixedView->rowViewportPosition(0));
    QMouseEvent moved(event->type(), at, event->scenePosition(), event->globalPosition(),
                      event->button(), event->buttons(), event->modifiers(),
                      event->pointingDevice());
    QCoreApplication::sendEvent(viewport(), &moved);
    // The original event takes the grid's verdict, so the caller's propagation behaves as if the
    // grid had received it.
    event->setAccepted(moved.isAccepted());
}

bool Grid::eventFilter(QObject* watched, QEvent* event) {
    for (const QTableView* view : fixed_) {
        // Mouse events on a fixed viewport are handed to the grid and swallowed, so selection,
        // current cell and cellPressed all come from the grid. A wheel event scrolls the grid, and
        // the fixed views follow its bars.
        if (!view || watched != view->viewport()) continue;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            forwardMouse(view, static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::Wheel:
            QCoreApplication::sendEvent(viewport(), event);
            return true;
        default:
            break;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void Grid::setRows(int rows) {
    model_->resize(rows, cols());
}
void Grid::setCols(int cols) {
    model_->resize(rows(), cols);
}
void Grid::setFixedRows(int n) {
    model_->setFixed(n, fixedCols());
}
void Grid::setFixedCols(int n) {
    model_->setFixed(fixedRows(), n);
}

void Grid::setTextMatrix(int row, int col, const QString& text) {
    model_->setText(row, col, text);
}

void Grid::fillRows(int firstRow, QStringList texts) {
    model_->fillRows(firstRow, std::move(texts));
}

int Grid::row() const {
    const QModelIndex i = currentIndex();
    // With no current cell, row() is the first data row, or the last row when every row is fixed;
    // an empty grid gives -1. col() works the same way.
    return i.isValid() ? i.row() : std::min(fixedRows(), rows() - 1);
}

int Grid::col() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : std::min(fixedCols(), cols() - 1);
}

CellRange Grid::selectedRange() const {
    // Starts at the current cell and stretches over every selection range. A current cell (3,2)
    // with a selection of (3,2)-(5,4) gives (3,2)-(5,4).
    const int r = row(), c = col();
    CellRange range{r, c, r, c};
    if (!selectionModel()) return range;
    for (const QItemSelectionRange& s : selectionModel()->selection()) {
        if (!s.isValid()) continue;
        range.top = std::min(range.top, s.top());
        range.left = std::min(range.left, s.left());
        range.bottom = std::max(range.bottom, s.bottom());
        range.right = std::max(range.right, s.right());
    }
    return range;
}

void Grid::setCurrentCell(int row, int col) {
    setSelection(row, col, row, col);
}

void Grid::setSelection(int row, int col, int rowSel, int colSel) {
    // Indexes are clamped into the grid: with 10 rows and 5 columns, (12,-1) becomes (9,0). The
    // current index is set without touching the selection, and then the rectangle replaces
    // whatever was selected before.
    if (rows() == 0 || cols() == 0) return;
    auto rowIn = [&](int r) { return std::clamp(r, 0, rows() - 1); };
    auto colIn = [&](int c) { return std::clamp(c, 0, cols() - 1); };
    const QModelIndex current = model_->index(rowIn(row), colIn(col));
    const QModelIndex corner = model_->index(rowIn(rowSel), colIn(colSel));
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(current, corner), QItemSelectionModel::ClearAndSelect);
}

QString Grid::selectedText() const {
    return content().clipText(selectedRange());
}

void Grid::setColWidth(int col, int twips) {
    // Widths are kept in twips in the content; applyWidths converts them to pixels for all four
    // views.
    model_->layout().setColWidth(col, twips);
    applyWidths();
}

void Grid::setColAlignment(int col, Qt::Alignment alignment) {
    model_->setColAlignment(col, alignment);
}

void Grid::setCellForeColor(int row, int col, const QColor& c) {
    model_->setForeColor(row, col, c);
}
void Grid::setCellBackColor(int row, int col, const QColor& c) {
    model_->setBackColor(row, col, c);
}
void Grid::setCellFontBold(int row, int col, bool bold) {
    model_->setBold(row, col, bold);
}

void Grid::setMergeMode(MergeMode mode) {
    model_->layout().setMergeMode(mode);
    // Merge settings are not seen by the model, so the spans are reapplied here directly.
    applySpans();
}

void Grid::setMergeRow(int row, bool on) {
    model_->layout().setMergeRow(row, on);
    applySpans();
}

void Grid::setMergeCol(int col, bool on) {
    model_->layout().setMergeCol(col, on);
    applySpans();
}

void Grid::sort(int col, SortMode mode) {
    model_->sortRows(col, mode);
}
void Grid::clear() {
    model_->clear();
}

void Grid::setFontBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
    // The row height follows the font's metrics, so it is recomputed after each font change.
    applyRowHeight();
}

void Grid::setFontSize(double points) {
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
    applyRowHeight();
}

int Grid::twipsToPixels(int twips) const {
    // Integer division rounds down.
    return twips * logicalDpiX() / twipsPerInch;
}

int Grid::twipsFor(const QString& text) const {
    // The cell's text margins on both sides, its grid line and a pixel to spare.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    return pixelsToTwips(fontMetrics().horizontalAdvance(text) + margins + 2);
}

void Grid::applyLayout() {
    // Widths come before spans and row heights.
    applyWidths();
    applySpans();
    applyRowHeight();
}

void Grid::applyWidths() {
    // A negative width in the content means the header's default size. All four views get the same
    // widths, so their column edges line up; the fixed width may have changed, so the views are
    // placed again.
    const int standard = horizontalHeader()->defaultSectionSize();
    for (int c = 0; c < cols(); ++c) {
        const int twips = colWidth(c);
        for (QTableView* view : views())
            view->setColumnWidth(c, twips < 0 ? standard : twipsToPixels(twips));
    }
    placeFixedViews();
}

void Grid::applySpans() {
    // With merging off, the old spans are still cleared, so no merge is left behind. Every view
    // gets the same spans.
    const std::vector<CellRange> merged = content().mergeMode() == MergeMode::Never
                                              ? std::vector<CellRange>{}
                                              : content().mergedRanges();
    for (QTableView* view : views()) {
        view->clearSpans();
        for (const CellRange& r : merged)
            view->setSpan(r.top, r.left, r.bottom - r.top + 1, r.right - r.left + 1);
    }
}

void Grid::applyRowHeight() {
    // The font's height plus 4 pixels, copied to the fixed views so their rows line up with the
    // grid's.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    for (QTableView* view : fixed_)
        view->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    placeFixedViews();
}

void Grid::mousePressEvent(QMouseEvent* event) {
    // The cell is found before the base handler runs, since that handler may scroll to the new
    // current cell and move what lies under the point. Presses forwarded from the fixed views
    // arrive here too, so headings also emit cellPressed.
    const QModelIndex i = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
    if (i.isValid()) emit cellPressed(i.row(), i.column(), event->button());
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex i = indexAt(event->position().toPoint());
    QTableView::mouseDoubleClickEvent(event);
    if (i.isValid()) emit cellDoubleClicked(i.row(), i.column());
}

namespace {

bool activates(const QKeyEvent* event) {
    // The keypad modifier is ignored, so the keypad's Enter counts; any other modifier rules the
    // key out.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) return false;
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
           event->key() == Qt::Key_F2;
}

} // namespace

bool Grid::isDataCell(const QModelIndex& index) const {
    return index.isValid() && !isFixed(content(), index.row(), index.column());
}

QPoint Grid::underCell(const QModelIndex& index) const {
    // The cell's bottom left corner, in screen coordinates.
    return viewport()->mapToGlobal(visualRect(index).bottomLeft());
}

void Grid::activateCurrentCell() {
    const QModelIndex i = currentIndex();
    if (!isDataCell(i)) return;
    // Scrolling first puts the cell on screen, so the point taken from its rectangle lies on it;
    // `under` lives only through the emit.
    scrollTo(i);
    PopupPlace under(underCell(i));
    emit cellActivated(i.row(), i.column());
}

void Grid::keyPressEvent(QKeyEvent* event) {
    const QModelIndex i = currentIndex();
    const bool onData = isDataCell(i);
    // Return, Enter and F2 are kept only when cellActivated has a receiver. Otherwise they go to
    // QTableView and may reach the window.
    if (onData && activates(event) &&
        isSignalConnected(QMetaMethod::fromSignal(&Grid::cellActivated))) {
        activateCurrentCell();
        return;
    }
    // Space without modifiers on a data cell acts like a left click: it selects just that cell,
    // scrolls to it, then emits cellPressed and clicked in that order. Every other key goes to
    // QTableView.
    const bool click =
        event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && onData;
    if (!click) {
        QTableView::keyPressEvent(event);
        return;
    }
    setCurrentCell(i.row(), i.column());
    scrollTo(i);
    PopupPlace under(underCell(i));
    emit cellPressed(i.row(), i.column(), Qt::LeftButton);
    emit clicked(i);
}

int Grid::pixelsToTwips(int pixels) const {
    const int dpi = logicalDpiX();
    // Division rounded up: pixelsToTwips(p) × dpi / twipsPerInch is at least p, so twipsToPixels
    // gives back at least p pixels.
    return (pixels * twipsPerInch + dpi - 1) / dpi; // never a pixel less
}

void Grid::fitColWidth(int col, const QStringList& texts) {
    int twips = 0;
    for (const QString& t : texts)
        twips = std::max(twips, twipsFor(t));
    // Only widens: a column already wide enough keeps its width.
    if (twips > colWidth(col)) setColWidth(col, twips);
}

int Grid::widthShowingAllColumns() const {
    // The headers' total length is the sum of the column widths, with the frame counted on both
    // sides.
    return horizontalHeader()->length() + 2 * frameWidth() +
           verticalScrollBar()->sizeHint().width();
}

void Grid::setPreferredSize(int width, int height) {
    // The width becomes the minimum, which is why the grid is never narrower; the height is only
    // stored for sizeHint. updateGeometry makes the layout ask again.
    setMinimumWidth(width);
    preferredHeight_ = height;
    updateGeometry();
}

QSize Grid::sizeHint() const {
    const QSize own = QTableView::sizeHint();
    return preferredHeight_ < 0 ? own
                                : QSize(std::max(own.width(), minimumWidth()), preferredHeight_);
}

QSize Grid::minimumSizeHint() const {
    if (preferredHeight_ < 0) return QTableView::minimumSizeHint();
    // The headings, a few rows below them and the scroll bars beside and under them.
    constexpr int fewestRows = 3;
    // With fixed rows 20 high, rows 18 high, a 16 pixel scroll bar and a 1 pixel frame, the least
    // height is 20 + 54 + 16 + 2 = 92. Bounding it by sizeHint keeps the minimum from passing the
    // hint.
    const int rows = fixedHeight() + fewestRows * verticalHeader()->defaultSectionSize();
    const QSize least(verticalScrollBar()->sizeHint().width(),
                      rows + horizontalScrollBar()->sizeHint().height());
    return least.grownBy(QMargins(frameWidth(), frameWidth(), frameWidth(), frameWidth()))
        .boundedTo(sizeHint());
}

namespace {
// Dragging the right edge of a column in the headings (the fixed rows) sets its width, as
// the edge between two column headers does.
class ColumnEdgeDrag : public QObject {
  public:
    ColumnEdgeDrag(Grid* grid, QTableView* headings)
        : QObject(headings), grid_(grid), headings_(headings) {
        headings->setMouseTracking(true);
        headings->viewport()->installEventFilter(this); // asked before the grid's own filter
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            return press(*static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove:
            return move(*static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease:
            return release();
        default:
            return false;
        }
    }

  private:
    bool press(const QMouseEvent& mouse) {
        // Only the left button on an edge starts a drag. That press is swallowed, so the grid's
        // filter does not also forward it as a cell press.
        column_ = mouse.button() == Qt::LeftButton ? edgeAt(mouse.position().x()) : -1;
        start_ = mouse.position().x();
        return column_ >= 0;
    }

    bool move(const QMouseEvent& mouse) {
        // Without a drag the move only changes the cursor and passes on, so the grid still sees
        // it.
        if (column_ < 0) {
            if (edgeAt(mouse.position().x()) >= 0)
                headings_->viewport()->setCursor(Qt::SplitHCursor);
            else
                headings_->viewport()->unsetCursor();
            return false;
        }
        // The width is the width at the press plus the distance moved, never under 4 pixels: 80
        // pixels dragged 30 to the left gives 50, and 90 to the left gives 4. setColWidth applies
        // it to every view.
        const int pixels = std::max(minimumWidth, startWidth_ + int(mouse.position().x() - start_));
        grid_->setColWidth(column_, grid_->pixelsToTwips(pixels));
        return true;
    }

    bool release() {
        // A release ends only a drag this object started.
        if (column_ < 0) return false;
        column_ = -1;
        return true;
    }

    static constexpr int minimumWidth = 4; // pixels
    // The column whose right edge lies within the grip of x, its width noted; -1: none.
    int edgeAt(qreal x) {
        // Half a header's grip on either side of the edge.
        const int grip = headings_->style()->pixelMetric(QStyle::PM_HeaderGripMargin) / 2;
        for (int c = 0; c < grid_->cols(); ++c) {
            const int right = headings_->columnViewportPosition(c) + headings_->columnWidth(c);
            if (std::abs(right - int(x)) <= grip) {
                startWidth_ = headings_->columnWidth(c);
                return c;
            }
        }
        return -1;
    }

    Grid* grid_;
    QTableView* headings_;
    int column_ = -1, startWidth_ = 0;
    qreal start_ = 0;
};
} // namespace

void Grid::letColumnsBeDragged() {
    // Only the fixed rows and the corner span the column headings; the fixed columns view gets no
    // drag.
    for (FixedPart part : {FixedRowsPart, CornerPart})
        new ColumnEdgeDrag(this, fixed_[part]);
}

} // namespace platform
