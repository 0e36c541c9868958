// The grid widget: its model, batch filling, filling whole rows, current cell
// and selection, widths in twips, merged headings, sorting through the widget,
// and its keys.
#include "grid.h"
#include "intestazioni.h"
#include "popupmenu.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <optional>

using namespace platform;

// Each slot ending in _data gives the rows for the slot of the same name without it.
class TestGrid : public QObject {
    Q_OBJECT
  private slots:
    void modelPassesTheTester();
    void fillingInABatchTellsTheViewOnce();
    void fillRowsTellsTheViewOnce_data();
    void fillRowsTellsTheViewOnce();
    void changesOutsideABatchAreToldOnceFromTheEventLoop();
    void fixedCellsAreNotSelectable();
    void currentCellAndSelectionCorners();
    void widthsAreTwips();
    void fitColWidthShowsTheTextsWhole();
    void aPreferredSizeGivesUpRowsNotWidth();
    void alignedColumnsCentreTheirHeadings();
    void draggingAHeadingEdgeSetsTheWidth_data();
    void draggingAHeadingEdgeSetsTheWidth();
    void mergedHeadingsBecomeSpans();
    void headingsStandOverTheirColumns_data();
    void headingsStandOverTheirColumns();
    void sortThroughTheWidget();
    void cellPressReportsRowColumnAndButton();
    void keysMoveAmongTheDataCells_data();
    void keysMoveAmongTheDataCells();
    void tabLeavesTheGrid();
    void spaceClicksTheCurrentCell();
    void activationKeys_data();
    void activationKeys();
    void fixedCellsStayInView_data();
    void fixedCellsStayInView();
};

// The tester checks every signal the model sends against the model's own answers. The steps change
// rows and columns inside a batch, shrink the columns, colour and bolden a cell, sort, shrink and
// clear, and processEvents lets the changes told from the event loop reach it too.
void TestGrid::modelPassesTheTester() {
    Grid grid;
    QAbstractItemModelTester tester(grid.gridModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    grid.setCols(4);
    grid.setRows(20);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    {
        // The braces end the batch before the colour and sort steps, which then run outside any
        // batch.
        Grid::Batch batch(grid);
        grid.setRows(30);
        for (int r = 0; r < 30; ++r)
            grid.setTextMatrix(r, 1, QString::number(r));
        grid.setCols(3);
    }
    grid.setCellForeColor(2, 2, Qt::red);
    grid.setCellFontBold(2, 2, true);
    grid.sort(1, SortMode::NumericDescending);
    QCoreApplication::processEvents();
    grid.setRows(5);
    grid.clear();
    QCoreApplication::processEvents();
}

void TestGrid::fillingInABatchTellsTheViewOnce() {
    Grid grid;
    QSignalSpy changed(grid.gridModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(grid.gridModel(), &QAbstractItemModel::modelReset);
    {
        Grid::Batch batch(grid);
        grid.setCols(12);
        // 4001 rows of 12 columns: 48,012 cells, of which row 0 is never filled.
        grid.setRows(4001); // 48,012 cells
        for (int r = 1; r < grid.rows(); ++r)
            for (int c = 0; c < grid.cols(); ++c)
                grid.setTextMatrix(r, c, QString::number(r * c));
        QCOMPARE(changed.count() + reset.count(), 0);
    }
    // Ending the batch sends exactly one reset, and during it nothing was sent at all.
    QCOMPARE(reset.count(), 1);
    QCoreApplication::processEvents();
    // The cells written inside the batch leave no dataChanged queued for the event loop.
    QCOMPARE(changed.count(), 0); // the reset told everything
    // Row 4000 times column 11 gives 44000, read back through the grid and through the model's
    // display role.
    QCOMPARE(grid.textMatrix(4000, 11), QStringLiteral("44000"));
    QCOMPARE(grid.model()->data(grid.model()->index(4000, 11)).toString(), QStringLiteral("44000"));
}

// The texts fill the three columns from firstRow, a row at a time. In "growing", 3000 texts fill
// rows 1 to 1000, so the grid grows to 1001 rows with one reset. In "within the rows", 8 texts
// fill rows 5 to 7 of 20 with one dataChanged. No texts send nothing.
void TestGrid::fillRowsTellsTheViewOnce_data() {
    QTest::addColumn<int>("rowsBefore");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("inBatch");
    QTest::addColumn<int>("resets");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("growing") << 1 << 1 << 3000 << false << 1 << 0 << 1001;
    QTest::newRow("growing, in a batch") << 1 << 1 << 3000 << true << 1 << 0 << 1001;
    QTest::newRow("within the rows") << 20 << 5 << 8 << false << 0 << 1 << 20;
    QTest::newRow("within the rows, in a batch") << 20 << 5 << 8 << true << 0 << 1 << 20;
    QTest::newRow("nothing to fill") << 20 << 5 << 0 << false << 0 << 0 << 20;
}

void TestGrid::fillRowsTellsTheViewOnce() {
    QFETCH(int, rowsBefore);
    QFETCH(int, firstRow);
    QFETCH(int, count);
    QFETCH(bool, inBatch);
    QFETCH(int, resets);
    QFETCH(int, changes);
    QFETCH(int, rowsAfter);
    Grid grid;
    QAbstractItemModelTester tester(grid.gridModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    grid.setCols(3);
    grid.setRows(rowsBefore);
    QSignalSpy changed(grid.gridModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(grid.gridModel(), &QAbstractItemModel::modelReset);
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QString::number(i);
    {
        // The optional lets the same body run with or without a batch, which lives until the
        // closing brace.
        std::optional<Grid::Batch> batch;
        if (inBatch) batch.emplace(grid);
        grid.fillRows(firstRow, texts);
        if (inBatch) QCOMPARE(changed.count() + reset.count(), 0);
    }
    QCoreApplication::processEvents();
    QCOMPARE(reset.count(), resets);
    QCOMPARE(changed.count(), changes);
    QCOMPARE(grid.rows(), rowsAfter);
    // The header's count shows that the view, not just the model, took the new row count.
    QCOMPARE(grid.verticalHeader()->count(), rowsAfter); // the view has every row
    // The last text, number count-1, lands in row firstRow+(count-1)/3, column (count-1)%3. With 8
    // texts from row 5 that is row 7, column 1; with 3000 from row 1 it is row 1000, column 2.
    const int lastRow = firstRow + (count - 1) / 3;
    if (changes == 1) {
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), firstRow);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), lastRow);
    }
    if (count > 0)
        QCOMPARE(grid.model()->data(grid.model()->index(lastRow, (count - 1) % 3)).toString(),
                 QString::number(count - 1));
}

// Ten text changes in rows 10 to 19 of column 2 and a colour at (30,4) reach the view as one
// dataChanged from the event loop. Its rectangle covers them all, from (10,2) to (30,4).
void TestGrid::changesOutsideABatchAreToldOnceFromTheEventLoop() {
    Grid grid;
    grid.setRows(100);
    grid.setCols(5);
    QSignalSpy changed(grid.gridModel(), &QAbstractItemModel::dataChanged);
    for (int r = 10; r < 20; ++r)
        grid.setTextMatrix(r, 2, QStringLiteral("x"));
    grid.setCellBackColor(30, 4, Qt::yellow);
    QCOMPARE(changed.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);
    const auto top = changed.at(0).at(0).toModelIndex();
    const auto bottom = changed.at(0).at(1).toModelIndex();
    QCOMPARE(QPoint(top.row(), top.column()), QPoint(10, 2));
    QCOMPARE(QPoint(bottom.row(), bottom.column()), QPoint(30, 4));
    QCOMPARE(grid.model()->data(grid.model()->index(30, 4), Qt::BackgroundRole).value<QBrush>(),
             QBrush(Qt::yellow));
}

// Without any setting, row 0 and column 0 are fixed and so cannot be selected; with no fixed
// columns, column 0 becomes selectable.
void TestGrid::fixedCellsAreNotSelectable() {
    Grid grid;
    grid.setRows(3);
    grid.setCols(3);
    const auto flags = [&](int r, int c) { return grid.model()->flags(grid.model()->index(r, c)); };
    QVERIFY(!(flags(0, 1) & Qt::ItemIsSelectable));
    QVERIFY(!(flags(1, 0) & Qt::ItemIsSelectable));
    QVERIFY(flags(1, 1) & Qt::ItemIsSelectable);
    grid.setFixedCols(0);
    QVERIFY(flags(1, 0) & Qt::ItemIsSelectable);
}

// The arguments are row, column, then the opposite row and column. The current cell takes the
// first pair, (4,3), and the selection covers rows 2 to 4 and columns 1 to 3. Its text joins a
// row's cells with tabs and the rows with newlines.
void TestGrid::currentCellAndSelectionCorners() {
    Grid grid;
    grid.setRows(6);
    grid.setCols(4);
    QCOMPARE(grid.row(), 1); // the first cell below and right of the fixed ones
    QCOMPARE(grid.col(), 1);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("%1%2").arg(r).arg(c));
    grid.setSelection(4, 3, 2, 1); // current cell at the bottom right corner
    QCOMPARE(grid.row(), 4);
    QCOMPARE(grid.col(), 3);
    QCOMPARE(grid.selectedText(), QStringLiteral("21\t22\t23\n31\t32\t33\n41\t42\t43"));
    grid.setCurrentCell(2, 3); // moving the current cell collapses the selection onto it
    QCOMPARE(grid.selectedText(), QStringLiteral("23"));
}

// 1440 twips make an inch, so the column is logicalDpiX pixels wide; 720 twips make half of that,
// 48 pixels at 96 dpi.
void TestGrid::widthsAreTwips() {
    Grid grid;
    grid.setCols(3);
    grid.setColWidth(1, 1440);
    QCOMPARE(grid.colWidth(1), 1440);
    QCOMPARE(grid.columnWidth(1), grid.logicalDpiX()); // an inch
    grid.setColWidth(2, 720);
    QCOMPARE(grid.columnWidth(2), grid.logicalDpiX() / 2);
    grid.setCols(5); // a new size re-applies the widths set before
    QCOMPARE(grid.columnWidth(1), grid.logicalDpiX());
}

// Whole: the text within the margins the style keeps on either side of it.
void TestGrid::fitColWidthShowsTheTextsWhole() {
    Grid grid;
    grid.setCols(2);
    grid.setColWidth(0, 300);
    grid.setColWidth(1, 5000);
    const QStringList texts = {QStringLiteral("1822,0"),
                               QStringLiteral("81.82.83.84.85.86.87.88.89.90")};
    grid.fitColWidth(0, texts);
    grid.fitColWidth(1, texts);
    // The style's focus-frame margin plus one pixel, on each side of the text.
    const int margins =
        2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    for (const QString& t : texts)
        QVERIFY(grid.fontMetrics().horizontalAdvance(t) + margins < grid.columnWidth(0));
    QCOMPARE(grid.colWidth(1), 5000); // wide enough already
}

// In a window with less room than it asks for, the grid keeps its width and its headings and
// shows fewer rows, with its own scroll bar; with room, it has the size it asks for.
void TestGrid::aPreferredSizeGivesUpRowsNotWidth() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new Grid(&window);
    layout->addWidget(grid);
    grid->setRows(30);
    grid->setCols(3);
    grid->setFixedRows(1);
    const int rowHeight = grid->verticalHeader()->defaultSectionSize();
    grid->setPreferredSize(300, 31 * rowHeight);
    // sizeHint is exactly the preferred size; the minimum height lies between 4 and 31 row
    // heights.
    QCOMPARE(grid->sizeHint(), QSize(300, 31 * rowHeight));
    QVERIFY(grid->minimumSizeHint().height() > 4 * rowHeight);
    QVERIFY(grid->minimumSizeHint().height() < 31 * rowHeight);

    window.resize(window.sizeHint());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(grid->size(), QSize(300, 31 * rowHeight));
    QVERIFY(!grid->verticalScrollBar()->isVisible());
    window.resize(window.minimumSizeHint());
    // A short wait lets the layout resize the grid and show the scroll bar before the checks.
    QTest::qWait(20);
    QCOMPARE(grid->width(), 300);
    QVERIFY(grid->height() < 10 * rowHeight);
    QVERIFY(grid->verticalScrollBar()->isVisible());
}

// General alignment goes by each cell's look; a column's own alignment holds for all its
// cells but the headings of the fixed rows, centred over it.
void TestGrid::alignedColumnsCentreTheirHeadings() {
    Grid grid;
    grid.setRows(3);
    grid.setCols(2);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    const QString texts[3] = {QStringLiteral("Combinazione"), QStringLiteral("53.61"),
                              QStringLiteral("01.02.03")};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            grid.setTextMatrix(r, c, texts[r]);
    const auto horizontal = [&](int r, int c) {
        return Qt::Alignment(grid.model()->index(r, c).data(Qt::TextAlignmentRole).toInt()) &
               Qt::AlignHorizontal_Mask;
    };
    QCOMPARE(horizontal(1, 1), Qt::AlignRight); // reads as a number
    QCOMPARE(horizontal(2, 1), Qt::AlignLeft);
    for (int c = 0; c < 2; ++c)
        grid.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 0; c < 2; ++c) {
        QCOMPARE(horizontal(0, c), Qt::AlignHCenter);
        QCOMPARE(horizontal(1, c), Qt::AlignLeft);
        QCOMPARE(horizontal(2, c), Qt::AlignLeft);
    }
}

// from is measured from column 1's right edge. At -1 the edge is still caught, and a drag of -500
// would make the width negative, so the check falls back to "narrower but above zero". At -20 the
// press lands inside the cell and the width does not change.
void TestGrid::draggingAHeadingEdgeSetsTheWidth_data() {
    QTest::addColumn<int>("from"); // pixels right of column 1's right edge, in the headings
    QTest::addColumn<int>("by");
    QTest::addColumn<int>("width"); // of column 1 after the drag, pixels more than before
    QTest::newRow("wider") << 0 << 40 << 40;
    QTest::newRow("narrower, from just beside the edge") << 2 << -20 << -20;
    QTest::newRow("past the column's left edge: narrow, never negative") << -1 << -500 << -60;
    QTest::newRow("inside the cell: a selection, not a drag") << -20 << 40 << 0;
}

void TestGrid::draggingAHeadingEdgeSetsTheWidth() {
    QFETCH(int, from);
    QFETCH(int, by);
    QFETCH(int, width);
    Grid grid;
    grid.setRows(5);
    grid.setCols(4);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    // Every column is about 60 pixels wide, given in twips.
    for (int c = 0; c < 4; ++c)
        grid.setColWidth(c, grid.pixelsToTwips(60));
    grid.resize(400, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const int before = grid.columnWidth(1);
    // Five pixels down from the viewport's top edge lies the heading row, drawn by a view of its
    // own over the viewport, which 965 confirms.
    const QPoint edge = grid.viewport()->geometry().topLeft() +
                        QPoint(grid.columnViewportPosition(1) + before + from, 5);
    QWidget* headings = grid.childAt(edge);
    QVERIFY(headings && headings != grid.viewport());
    const QPoint at = headings->mapFrom(&grid, edge);
    QTest::mousePress(headings, Qt::LeftButton, {}, at);
    QTest::mouseMove(headings, at + QPoint(by, 0));
    QTest::mouseRelease(headings, Qt::LeftButton, {}, at + QPoint(by, 0));
    const int after = grid.columnWidth(1);
    if (before + width <= 0) {
        QVERIFY(after > 0 && after < before);
        return;
    }
    // A pixel of rounding is allowed, since the width is kept in twips and converted back, as 976
    // checks.
    QVERIFY2(std::abs(after - (before + width)) <= 1, qPrintable(QString::number(after)));
    QCOMPARE(grid.twipsToPixels(grid.colWidth(1)), after); // kept in twips
}

// Row 0 reads Bari, Bari, Roma, Roma in columns 1 to 4, so free merging gives two spans of two.
// After "Torino" replaces the last Roma and the event loop runs, column 3 spans only itself; with
// merging set to never, every span is 1.
void TestGrid::mergedHeadingsBecomeSpans() {
    Grid grid;
    grid.setRows(3);
    grid.setCols(5);
    for (int c = 1; c < 5; ++c)
        grid.setTextMatrix(0, c, c < 3 ? "Bari" : "Roma");
    grid.setMergeRow(0, true);
    grid.setMergeMode(MergeMode::Free);
    QCOMPARE(grid.columnSpan(0, 1), 2);
    QCOMPARE(grid.columnSpan(0, 3), 2);
    grid.setTextMatrix(0, 4, QStringLiteral("Torino")); // spans follow the text
    QCoreApplication::processEvents();
    QCOMPARE(grid.columnSpan(0, 3), 1);
    grid.setMergeMode(MergeMode::Never);
    QCOMPARE(grid.columnSpan(0, 1), 1);
}

void TestGrid::headingsStandOverTheirColumns_data() {
    // Widths for columns 1 to 10. The first two rows are narrower than the face's widest glyph;
    // the third is wide in a 12-point face.
    QTest::addColumn<int>("twips"); // every column but the first
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("narrower than the widest glyph") << 150 << 6.0 << false;
    QTest::newRow("narrower than the widest glyph, bold") << 250 << 8.0 << true;
    QTest::newRow("wide, in a large face") << 900 << 12.0 << false;
}

// Two headings merged over five columns each, the widths set before a new face: every view
// shows the widths as set, so each heading spans exactly its own columns.
void TestGrid::headingsStandOverTheirColumns() {
    QFETCH(int, twips);
    QFETCH(double, points);
    QFETCH(bool, bold);
    Grid grid;
    grid.setCols(11);
    grid.setRows(4);
    grid.setMergeMode(MergeMode::RestrictRows);
    grid.setColWidth(0, 600);
    for (int c = 1; c < grid.cols(); ++c) {
        grid.setColWidth(c, twips);
        grid.setTextMatrix(0, c, c <= 5 ? "Bari" : "Roma");
        for (int r = 1; r < grid.rows(); ++r)
            grid.setTextMatrix(r, c, QString::number(r * c));
    }
    grid.setMergeRow(0, true);
    grid.setFontSize(points);
    grid.setFontBold(bold);
    grid.resize(800, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Row 1 checks each column's width as shown; in row 0 only column 0 is checked, since the
    // others lie under merged headings.
    for (int r : {0, 1})
        for (int c = 0; c < grid.cols(); ++c)
            if (r > 0 || c == 0)
                QCOMPARE(prova::cellamostrata(grid, r, c).width() + 1,
                         grid.twipsToPixels(grid.colWidth(c)));
    // An empty list passes; otherwise its lines become the failure message.
    const QStringList fuoriposto = prova::intestazionifuoriposto(grid);
    QVERIFY2(fuoriposto.isEmpty(), qPrintable(fuoriposto.join(u'\n')));
}

void TestGrid::sortThroughTheWidget() {
    Grid grid;
    grid.setRows(4);
    grid.setCols(2);
    // The leading spaces make text order differ from numeric order.
    const QStringList values = {" 3", " 12", " 7"};
    for (int r = 1; r < 4; ++r)
        grid.setTextMatrix(r, 1, values[r - 1]);
    grid.sort(1, SortMode::NumericDescending);
    QCOMPARE(grid.textMatrix(1, 1), QStringLiteral(" 12"));
    QCOMPARE(grid.textMatrix(3, 1), QStringLiteral(" 3"));
    grid.sort(1, SortMode::TextAscending);
    // As text, " 12" sorts before " 3" because '1' comes before '3'; as numbers the order was 12,
    // 7, 3.
    QCOMPARE(grid.textMatrix(1, 1), QStringLiteral(" 12")); // " 1" before " 3" as text
    QCOMPARE(grid.textMatrix(2, 1), QStringLiteral(" 3"));
}

// A right press at the centre of cell (2,1) reports its row, column and button once.
void TestGrid::cellPressReportsRowColumnAndButton() {
    Grid grid;
    grid.setRows(5);
    grid.setCols(3);
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy pressed(&grid, &Grid::cellPressed);
    const QRect cell = grid.visualRect(grid.model()->index(2, 1));
    QTest::mousePress(grid.viewport(), Qt::RightButton, {}, cell.center());
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).toInt(), 2);
    QCOMPARE(pressed.at(0).at(1).toInt(), 1);
    QCOMPARE(pressed.at(0).at(2).value<Qt::MouseButton>(), Qt::RightButton);
}

// The points are column then row. With 40 rows, 5 columns and one fixed row and column, the data
// cells are rows 1 to 39 and columns 1 to 4, so Ctrl+End goes to (4,39) and Home to column 1.
void TestGrid::keysMoveAmongTheDataCells_data() {
    QTest::addColumn<QPoint>("from"); // column, row
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("to");
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier;
    QTest::newRow("down") << QPoint(2, 3) << int(Qt::Key_Down) << none << QPoint(2, 4);
    QTest::newRow("right") << QPoint(2, 3) << int(Qt::Key_Right) << none << QPoint(3, 3);
    QTest::newRow("up stays below the headings")
        << QPoint(2, 1) << int(Qt::Key_Up) << none << QPoint(2, 1);
    QTest::newRow("left stays right of the fixed column")
        << QPoint(1, 3) << int(Qt::Key_Left) << none << QPoint(1, 3);
    QTest::newRow("home") << QPoint(3, 5) << int(Qt::Key_Home) << none << QPoint(1, 5);
    QTest::newRow("end") << QPoint(2, 5) << int(Qt::Key_End) << none << QPoint(4, 5);
    QTest::newRow("ctrl+home") << QPoint(3, 5) << int(Qt::Key_Home) << ctrl << QPoint(1, 1);
    QTest::newRow("ctrl+end") << QPoint(2, 5) << int(Qt::Key_End) << ctrl << QPoint(4, 39);
    QTest::newRow("page up from near the top")
        << QPoint(2, 3) << int(Qt::Key_PageUp) << none << QPoint(2, 1);
    QTest::newRow("page down at the bottom")
        << QPoint(2, 39) << int(Qt::Key_PageDown) << none << QPoint(2, 39);
}

// The arrows, Home, End and the page keys move the current cell, never onto the headings or
// the fixed column, and select it.
void TestGrid::keysMoveAmongTheDataCells() {
    QFETCH(QPoint, from);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, to);
    Grid grid;
    grid.setRows(40);
    grid.setCols(5);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // setCurrentCell takes row then column, hence y before x.
    grid.setCurrentCell(from.y(), from.x());
    QTest::keyClick(&grid, Qt::Key(key), modifiers);
    QCOMPARE(QPoint(grid.col(), grid.row()), to);
    // The selection's top-left corner follows the current cell.
    QCOMPARE(grid.selectedRange().top, to.y());
    QCOMPARE(grid.selectedRange().left, to.x());
}

// Tab and Shift+Tab take the focus to the controls beside the grid, whose current cell stays.
void TestGrid::tabLeavesTheGrid() {
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* grid = new Grid(&window);
    auto* after = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    // The casts give the initializer list one element type.
    for (QWidget* w :
         {static_cast<QWidget*>(before), static_cast<QWidget*>(grid), static_cast<QWidget*>(after)})
        layout->addWidget(w);
    grid->setRows(10);
    grid->setCols(4);
    grid->setFixedRows(1);
    window.show();
    // An active window, not just an exposed one, is needed for the focus checks.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), grid);
    // Coming in by Tab, the grid stands on the first data cell; the cell set at 1131 is still
    // current after the focus leaves and comes back.
    QCOMPARE(QPoint(grid->col(), grid->row()), QPoint(1, 1)); // the first data cell
    grid->setCurrentCell(4, 2);
    QTest::keyClick(grid, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), grid);
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), before);
    QCOMPARE(QPoint(grid->col(), grid->row()), QPoint(2, 4));
}

// The space bar on the current cell reports a left-button press and a click there, as the
// mouse would; a menu popped up then stands under the cell, and later ones at the mouse again.
void TestGrid::spaceClicksTheCurrentCell() {
    Grid grid;
    grid.setRows(5);
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    PopupSeam menus;
    QMenu menu;
    QObject::connect(&grid, &Grid::cellPressed, &grid, [&menu] { popup(&menu); });
    QSignalSpy pressed(&grid, &Grid::cellPressed);
    QSignalSpy clicked(&grid, &QAbstractItemView::clicked);
    // The current cell is (2,1) and the selection spans rows 2 to 3.
    grid.setSelection(2, 1, 3, 2);
    QTest::keyClick(&grid, Qt::Key_Space);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).toInt(), 2);
    QCOMPARE(pressed.at(0).at(1).toInt(), 1);
    QCOMPARE(pressed.at(0).at(2).value<Qt::MouseButton>(), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toModelIndex(), grid.model()->index(2, 1));
    // The click collapses the two-row selection onto the current cell.
    QCOMPARE(grid.selectedRange().bottom, 2); // a click selects just the cell
    const QRect cell = grid.visualRect(grid.model()->index(2, 1));
    // The menu stands at the cell's bottom-left corner, mapped to screen coordinates.
    QCOMPARE(menus.places(), QList<QPoint>{grid.viewport()->mapToGlobal(cell.bottomLeft())});
    popup(&menu);
    QCOMPARE(menus.places().last(), QCursor::pos());
    // With Control held, space reports no press, so the count stays at 1.
    QTest::keyClick(&grid, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(pressed.count(), 1);
}

// Return, Enter and F2 on a data cell report it to a grid's receiver, and go no further: a
// window's main command never runs from them; a menu the receiver pops up stands under the
// cell. A grid nobody listens to passes them on, as do the fixed cells and keys with a
// modifier.
void TestGrid::activationKeys_data() {
    // col 1 is a data cell, 2 is the one F2 is tried on, and 0 is the fixed column. activated says
    // whether the receiver gets the cell.
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("activated");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("Return") << true << int(Qt::Key_Return) << none << 1 << true;
    QTest::newRow("Enter") << true << int(Qt::Key_Enter)
                           << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1 << true;
    QTest::newRow("F2") << true << int(Qt::Key_F2) << none << 2 << true;
    QTest::newRow("Ctrl+Return") << true << int(Qt::Key_Return)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier) << 1 << false;
    QTest::newRow("fixed column") << true << int(Qt::Key_Return) << none << 0 << false;
    QTest::newRow("no receiver") << false << int(Qt::Key_Return) << none << 1 << false;
}

void TestGrid::activationKeys() {
    QFETCH(bool, connected);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, mods);
    QFETCH(int, col);
    QFETCH(bool, activated);
    // The grid's parent counts the keys the grid passes on. Control is left out because keyClick
    // presses it separately for the Ctrl modifier.
    struct Window : QWidget {
        int keys = 0;
        void keyPressEvent(QKeyEvent* e) override { keys += e->key() != Qt::Key_Control; }
    } window;
    auto* grid = new Grid(&window);
    grid->setRows(5);
    grid->setCols(3);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PopupSeam menus;
    QMenu menu;
    QList<QPoint> cells;
    if (connected)
        QObject::connect(grid, &Grid::cellActivated, grid, [&cells, &menu](int r, int c) {
            cells.append(QPoint(c, r));
            popup(&menu);
        });
    grid->setCurrentCell(3, col);
    QTest::keyClick(grid, Qt::Key(key), mods);
    QCOMPARE(cells, activated ? QList<QPoint>{QPoint(col, 3)} : QList<QPoint>{});
    // An activated key never reaches the window; any other case reaches it once.
    QCOMPARE(window.keys, activated ? 0 : 1);
    const QRect cell = grid->visualRect(grid->model()->index(3, col));
    QCOMPARE(menus.places(), activated
                                 ? QList<QPoint>{grid->viewport()->mapToGlobal(cell.bottomLeft())}
                                 : QList<QPoint>{});
}

namespace {
// The cell the user sees at a point of the grid's viewport, on whichever view
// is on top there, with that view's viewport and the point in it.
struct Shown {
    // The cell under the point in the view on top there, that view's viewport, and the point in
    // its coordinates.
    QModelIndex index;
    QWidget* widget = nullptr;
    QPoint at;
};

// The child of the grid at the point is a view's viewport; its parent view then says which cell
// lies under the point. The result is empty when the child there belongs to no item view.
Shown shownAt(Grid& grid, QPoint inViewport) {
    const QPoint inGrid = grid.viewport()->mapTo(&grid, inViewport);
    QWidget* widget = grid.childAt(inGrid);
    auto* view = widget ? qobject_cast<QAbstractItemView*>(widget->parentWidget()) : nullptr;
    if (!view) return {};
    const QPoint at = widget->mapFrom(&grid, inGrid);
    return {view->indexAt(at), widget, at};
}
} // namespace

void TestGrid::fixedCellsStayInView_data() {
    // How many rows and columns stay fixed, from none up to two each way.
    QTest::addColumn<int>("fixedRows");
    QTest::addColumn<int>("fixedCols");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("a heading row") << 1 << 0;
    QTest::newRow("a name column") << 0 << 1;
    QTest::newRow("both") << 1 << 1;
    QTest::newRow("two rows, two columns") << 2 << 2;
}

// Scrolled to the end both ways, the fixed rows are still at the top and the
// fixed columns at the left; the mouse on them acts on the cells they show.
void TestGrid::fixedCellsStayInView() {
    QFETCH(int, fixedRows);
    QFETCH(int, fixedCols);
    Grid grid;
    grid.setCols(30);
    grid.setRows(200);
    grid.setFixedRows(fixedRows);
    grid.setFixedCols(fixedCols);
    // Each cell's text is "row:column".
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            grid.setTextMatrix(r, c, QStringLiteral("%1:%2").arg(r).arg(c));
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setCurrentCell(fixedRows, fixedCols);
    // With both scroll bars at their maximum, the grid's own view is scrolled well past row and
    // column 10, as 1282 and 1283 check.
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const QPoint topLeft(2, 2);
    const QPoint bottomLeft(2, grid.viewport()->height() - 3);
    const QPoint topRight(grid.viewport()->width() - 3, 2);
    QVERIFY(grid.indexAt(topLeft).row() > 10); // the grid itself is scrolled
    QVERIFY(grid.indexAt(topLeft).column() > 10);

    const QModelIndex corner = shownAt(grid, topLeft).index;
    // A fixed cell is on top at the corner exactly when there are fixed rows (and, in the next
    // check, fixed columns).
    QCOMPARE(corner.row() < fixedRows, fixedRows > 0);
    QCOMPARE(corner.column() < fixedCols, fixedCols > 0);
    const QModelIndex heading = shownAt(grid, topRight).index;
    QCOMPARE(heading.row() < fixedRows, fixedRows > 0);
    // The heading shown at the top right is that of the column the main view shows there: the
    // fixed rows scroll across with it.
    QCOMPARE(heading.column(), grid.indexAt(topRight).column()); // scrolls across
    const QModelIndex name = shownAt(grid, bottomLeft).index;
    QCOMPARE(name.column() < fixedCols, fixedCols > 0);
    QCOMPARE(name.row(), grid.indexAt(bottomLeft).row()); // scrolls down
    // Only with no fixed cells is the grid's own viewport what lies under the top-left corner.
    QCOMPARE(shownAt(grid, topLeft).widget == grid.viewport(), fixedRows + fixedCols == 0);

    // A press on a fixed cell is the grid's: the cell pressed becomes the current one.
    for (const QPoint point : {topRight, bottomLeft}) {
        QSignalSpy pressed(&grid, &Grid::cellPressed);
        QSignalSpy doubleClicked(&grid, &Grid::cellDoubleClicked);
        const Shown cell = shownAt(grid, point);
        QTest::mousePress(cell.widget, Qt::LeftButton, {}, cell.at);
        QTest::mouseRelease(cell.widget, Qt::LeftButton, {}, cell.at);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.at(0).at(0).toInt(), cell.index.row());
        QCOMPARE(pressed.at(0).at(1).toInt(), cell.index.column());
        QCOMPARE(grid.row(), cell.index.row());
        QCOMPARE(grid.col(), cell.index.column());
        const bool fixed = cell.index.row() < fixedRows || cell.index.column() < fixedCols;
        // A fixed cell becomes current but is not selected; a data cell is both.
        QCOMPARE(grid.selectionModel()->hasSelection(), !fixed); // nothing hidden selected
        QTest::mouseDClick(cell.widget, Qt::LeftButton, {}, cell.at);
        QCOMPARE(doubleClicked.count(), 1);
        QCOMPARE(doubleClicked.at(0).at(0).toInt(), cell.index.row());
        QCOMPARE(doubleClicked.at(0).at(1).toInt(), cell.index.column());
    }

    // A data cell chosen above the ones in sight comes out from under the fixed ones.
    const int above = grid.indexAt(topLeft).row() - 3;
    grid.setCurrentCell(above, grid.indexAt(topLeft).column() - 3);
    const QModelIndex chosen = grid.currentIndex();
    // The chosen cell now lies where its own view is on top, not under a fixed view.
    QCOMPARE(shownAt(grid, grid.visualRect(chosen).center()).index, chosen);
}

// QTEST_MAIN makes the QApplication that the widgets need before the slots run.
QTEST_MAIN(TestGrid)
#include "test_grid.moc"
