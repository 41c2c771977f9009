/*
 * Checks grid setup and clearing on a bare QTableWidget, then the cell editor that GridEditor
 * drives on the TestForm grid, through simulated clicks and keys. Coordinates given to gridText,
 * setGridText and select are grid coordinates: row 0 and column 0 are the header row and the
 * row-number column, and data cells start at 1, so Qt model indices are one lower. The GridEditing
 * tests depend on FormTest having shown and activated the form, because focus and visibility
 * checks need an active window. Message boxes and beeps are not shown on screen but recorded in
 * fake.boxes and fake.beeps, and the tests assert on those.
 */
#include "TestForm.h"

#include "forms/EditGrid.h"
#include "forms/GridCells.h"
#include "forms/GridEditor.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

// A 43 by 7 grid holds 42 data rows and six data columns, plus the header row and the row-number
// column.
TEST(GridSetup, SevenColumnsShowSixHeadersRowNumbersAndEqualWidths) {
    QTableWidget grid;
    grid.setFixedSize(420, 200);  // 6300 twips
    setGridSize(&grid, 43, 7);
    EditGridSetup(&grid, {u"H"_s, u"K"_s, u"L"_s, u"Red."_s, u"Ovlp."_s, u"Wgt%"_s});

    const QStringList headers = {u"H"_s, u"K"_s, u"L"_s, u"Red."_s, u"Ovlp."_s, u"Wgt%"_s};
    for (int col = 1; col <= 6; ++col) EXPECT_EQ(gridText(&grid, 0, col), headers[col - 1]);
    for (int row = 1; row <= 42; ++row) EXPECT_EQ(gridText(&grid, row, 0), QString::number(row));
    // The header texts also become Qt header items, so grid column 1 is Qt header section 0, and
    // grid row 42 is vertical section 41.
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), u"H"_s);
    EXPECT_EQ(grid.verticalHeaderItem(41)->text(), u"42"_s);

    // (6300 - 325) / 7 = 853.6 -> 854 twips -> 57 pixels, the fixed column included.
    for (int col = 0; col < 7; ++col) EXPECT_EQ(gridColWidthTwips(&grid, col), 57 * 15) << col;
}

// Only as many headers are used as the grid has data columns: with four grid columns, three data
// columns are left, and the "Wgt%" header and the empty ones are dropped.
TEST(GridSetup, HeadersStopBeforeTheColumnCount) {
    QTableWidget grid;
    setGridSize(&grid, 7, 4);
    EditGridSetup(&grid, {u"H"_s, u"K"_s, u"L"_s, u"Wgt%"_s, u""_s, u""_s});
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(gridText(&grid, 0, 3), u"L"_s);
    // The row numbers run to the last data row, which is 6 in a grid of 7 rows.
    EXPECT_EQ(gridText(&grid, 6, 0), u"6"_s);
}

// Clearing puts "0" in every data cell but leaves the header row and the number column alone,
// including a corner cell set by hand.
TEST(GridSetup, ClearWritesZeroIntoDataCellsOnly) {
    QTableWidget grid;
    setGridSize(&grid, 4, 3);
    EditGridSetup(&grid, {u"A"_s, u"B"_s});
    setGridText(&grid, 0, 0, u"#"_s);
    setGridText(&grid, 2, 2, u"17"_s);
    EditGridClear(&grid);
    for (int row = 1; row < 4; ++row)
        for (int col = 1; col < 3; ++col) EXPECT_EQ(gridText(&grid, row, col), u"0"_s);
    EXPECT_EQ(gridText(&grid, 0, 0), u"#"_s);
    EXPECT_EQ(gridText(&grid, 0, 2), u"B"_s);
    EXPECT_EQ(gridText(&grid, 3, 0), u"3"_s);
}

// Runs on the full TestForm, whose grid uses the HKL columns and limits that the TestForm
// constructor installs.
class GridEditing : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // The Escape test expects "11" to come back, so this value is set after the form is shown
        // and the grid cleared.
        setGridText(form.grid, 2, 3, u"11"_s);
    }
    // Selects a cell as a click on it does.
    void select(int row, int col) {
        // Subtracts one from each coordinate because the grid's header row and number column are
        // not part of the Qt model.
        const QRect cell = form.grid->visualRect(form.grid->model()->index(row - 1, col - 1));
        QTest::mouseClick(form.grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // The editor is the line edit that GridEditor places over the current cell.
    QLineEdit* editor() const { return form.cellEditor; }
};

// The editor opens on a click, takes focus, and shows the cell's text fully selected, so the first
// key typed replaces it.
TEST_F(GridEditing, SelectingACellOpensTheEditorOverItWithItsTextSelected) {
    ASSERT_FALSE(editor()->isVisible());
    select(2, 3);

    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), editor());
    EXPECT_EQ(editor()->text(), u"11"_s);
    EXPECT_EQ(editor()->selectedText(), u"11"_s);
    EXPECT_EQ(editGridState().row, 2);
    EXPECT_EQ(editGridState().col, 3);

    const QRect cell = form.grid->visualRect(form.grid->model()->index(1, 2));
    // The cell rectangle is in viewport coordinates and the editor is a child of the form, so both
    // are mapped to the form before comparing. The editor sits one pixel inside the cell on every
    // side.
    const QPoint corner = form.grid->viewport()->mapTo(&form, cell.topLeft());
    EXPECT_EQ(editor()->mapTo(&form, QPoint(0, 0)), corner + QPoint(1, 1));
    EXPECT_EQ(editor()->size(), cell.size() - QSize(2, 2));
}

// Each allowed key is written to the cell at once, with no need to press Return. Return then hides
// the editor and gives focus back to the grid without showing any message.
TEST_F(GridEditing, AnAllowedValueGoesIntoTheCellAtOnceAndEnterReturnsToTheGrid) {
    select(2, 3);
    QTest::keyClicks(editor(), u"-16"_s);
    EXPECT_EQ(gridText(form.grid, 2, 3), u"-16"_s);

    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.grid);
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_EQ(gridText(form.grid, 2, 3), u"-16"_s);
    EXPECT_TRUE(fake.boxes.isEmpty());
}

// "10" is still inside -99..99, so only the third key is refused. That gives one box, one beep,
// and the editor reset to "0", and the cell is written with the same "0".
TEST_F(GridEditing, AValueOutsideTheColumnsLimitsResetsTheEditorToZero) {
    select(2, 3);
    QTest::keyClicks(editor(), u"100"_s);

    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes.first().title, u"QUINDOL"_s);
    EXPECT_EQ(fake.boxes.first().text, u"Enter a value between -99 and 99\n(column \"L\", row 2)"_s);
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_EQ(editor()->text(), u"0"_s);
    EXPECT_EQ(QApplication::focusWidget(), editor());
    EXPECT_EQ(gridText(form.grid, 2, 3), u"0"_s);  // the cell holds what it shows
}

// Whatever a refused value leaves in the editor is what the cell holds, and so what a save
// reads, in every column; the next allowed key goes on from there.
TEST_F(GridEditing, TheCellHoldsWhatTheEditorShowsAfterARefusedValue) {
    // Each case is refused only on its last key, for example "50" passes in Wgt% but "500" does
    // not. Then the digit 1 replaces the reset "0" and gives "1", not "01".
    const struct {
        int col;
        QString typed;
    } cases[] = {{1, u"100"_s}, {3, u"-100"_s}, {4, u"2"_s}, {5, u"9"_s}, {6, u"500"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " in column " + std::to_string(c.col));
        // Selecting (1,1) first means the click on row 4 always lands on a cell other than the
        // current one.
        select(1, 1);
        select(4, c.col);
        editor()->selectAll();
        QTest::keyClicks(editor(), c.typed);
        EXPECT_EQ(editor()->text(), u"0"_s);
        EXPECT_EQ(gridText(form.grid, 4, c.col), u"0"_s);
        QTest::keyClick(editor(), Qt::Key_1);
        EXPECT_EQ(gridText(form.grid, 4, c.col), u"1"_s);
        QTest::keyClick(editor(), Qt::Key_Return);
    }
}

// Only the first line of the message is compared, because the second line names the cell. The
// upper bound is inclusive, so 100 passes in Wgt% and 101 does not.
TEST_F(GridEditing, EachColumnHasItsOwnLimits) {
    const struct {
        int col;
        QString typed;
        QString message;
    } cases[] = {
        {1, u"-"_s, QString()},  // a lone sign reads as 0
        {4, u"1"_s, QString()},
        {4, u"2"_s, u"Value must be 0 or 1"_s},
        {5, u"6"_s, u"Enter a value between 1 and 5"_s},
        {6, u"100"_s, QString()},
        {6, u"101"_s, u"Weight must be between 0 and 100%"_s},
    };
    // The two Red. cases reuse cell (5,4). Reopening the editor selects the "1" left by the
    // previous case, so typing "2" replaces it rather than appending to it.
    for (const auto& c : cases) {
        fake.boxes.clear();
        select(5, c.col);
        QTest::keyClicks(editor(), c.typed);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(fake.boxes.isEmpty()) << c.col << c.typed.toStdString();
            // An accepted value sits in the cell exactly as it was typed, so a lone "-" is stored
            // as "-".
            EXPECT_EQ(gridText(form.grid, 5, c.col), c.typed);
        } else {
            ASSERT_EQ(fake.boxes.size(), 1) << c.col;
            EXPECT_EQ(fake.boxes.first().text.section(u'\n', 0, 0), c.message);
        }
        QTest::keyClick(editor(), Qt::Key_Return);
    }
}

// The constructor's clear leaves "0" here. Deleting it leaves an empty text, which the Ovlp. range
// 1..5 refuses, and the editor goes back to "0".
TEST_F(GridEditing, EmptyingAnOverlapCellIsOutOfRange) {
    select(3, 5);
    QTest::keyClick(editor(), Qt::Key_Backspace);  // the "0" is selected
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes.first().text, u"Enter a value between 1 and 5\n(column \"Ovlp.\", row 3)"_s);
    EXPECT_EQ(editor()->text(), u"0"_s);
}

// The message says which cell it is about, also in a row scrolled far down.
TEST_F(GridEditing, ARefusedValueNamesItsColumnAndRow) {
    // Row 40 lies below the 220-pixel-high grid, so its case checks that the row in the message is
    // the grid row, not a visible position.
    const struct {
        int row, col;
        QString typed;
        QString text;
    } cases[] = {
        {1, 1, u"100"_s, u"Enter a value between -99 and 99\n(column \"H\", row 1)"_s},
        {7, 4, u"2"_s, u"Value must be 0 or 1\n(column \"Red.\", row 7)"_s},
        {40, 6, u"101"_s, u"Weight must be between 0 and 100%\n(column \"Wgt%\", row 40)"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        fake.boxes.clear();
        // The grid is scrolled first so that the cell's visual rectangle is on screen and the
        // click in select hits it.
        form.grid->scrollToItem(form.grid->item(c.row - 1, c.col - 1));
        select(c.row, c.col);
        QTest::keyClicks(editor(), c.typed);
        ASSERT_EQ(fake.boxes.size(), 1);
        EXPECT_EQ(fake.boxes.first().text, c.text);
        QTest::keyClick(editor(), Qt::Key_Return);
    }
}

// Tab goes on to the next cell: the editor opens on the cell the grid highlights, its text
// selected, so the first key replaces it.
TEST_F(GridEditing, TabOpensTheEditorOnTheNextCellWithItsTextSelected) {
    // The target cell is set to "0" by hand so that the selected text after Tab has a known value.
    setGridText(form.grid, 2, 4, u"0"_s);
    select(2, 3);
    QTest::keyClicks(editor(), u"5"_s);
    QTest::keyClick(editor(), Qt::Key_Tab);

    // Tab writes "5" into the cell it leaves before moving on, and the grid's current cell and
    // editGridState both move to (2,4).
    EXPECT_EQ(gridText(form.grid, 2, 3), u"5"_s);
    EXPECT_EQ(gridRow(form.grid), 2);
    EXPECT_EQ(gridCol(form.grid), 4);
    EXPECT_EQ(editGridState().row, 2);
    EXPECT_EQ(editGridState().col, 4);
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), editor());
    EXPECT_EQ(editor()->selectedText(), u"0"_s);
    const QRect cell = form.grid->visualRect(form.grid->model()->index(1, 3));
    EXPECT_EQ(editor()->geometry().topLeft(), cell.topLeft() + QPoint(1, 1));

    QTest::keyClick(editor(), Qt::Key_1);
    EXPECT_EQ(editor()->text(), u"1"_s);
    EXPECT_EQ(gridText(form.grid, 2, 4), u"1"_s);
    EXPECT_TRUE(fake.boxes.isEmpty());

    // Tab again, and Backtab back: each lands on the cell highlighted.
    QTest::keyClick(editor(), Qt::Key_Tab);
    // The "1" written at (2,4) is still there after Tab and Backtab, and is selected again when
    // the editor returns to that cell.
    EXPECT_EQ(gridCol(form.grid), 5);
    EXPECT_EQ(editGridState().col, 5);
    QTest::keyClick(editor(), Qt::Key_Backtab);
    EXPECT_EQ(gridCol(form.grid), 4);
    EXPECT_EQ(editGridState().col, 4);
    EXPECT_EQ(editor()->selectedText(), u"1"_s);
}

// Escape gives the cell back its old value and leaves the form open.
TEST_F(GridEditing, EscapeCancelsTheCellEditOnly) {
    // Escape puts back the value the cell had when the editor opened, even though each key had
    // already been written into the cell.
    select(2, 3);
    QTest::keyClicks(editor(), u"42"_s);
    ASSERT_EQ(gridText(form.grid, 2, 3), u"42"_s);
    QTest::keyClick(editor(), Qt::Key_Escape);

    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form.grid);
    EXPECT_EQ(gridText(form.grid, 2, 3), u"11"_s);

    // After a refused value too: the cell had "0" while the box was shown.
    setGridText(form.grid, 5, 5, u"3"_s);
    select(5, 5);
    QTest::keyClicks(editor(), u"9"_s);
    ASSERT_EQ(gridText(form.grid, 5, 5), u"0"_s);
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(gridText(form.grid, 5, 5), u"3"_s);

    // With the grid itself in focus, Escape is the form's again.
    QTest::keyClick(form.grid, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

// The grid editor uses the Integer key filter, so the period is dropped with one beep and the
// digits on either side are kept.
TEST_F(GridEditing, TheEditorFiltersItsKeys) {
    select(2, 1);
    QTest::keyClicks(editor(), u"1.5"_s);
    EXPECT_EQ(editor()->text(), u"15"_s);
    EXPECT_EQ(fake.beeps, 1);
}

// Moving to another cell writes the editor's text into the cell it leaves, even when that text was
// set without going through key handling. The editor then reopens on the new cell with that cell's
// "0".
TEST_F(GridEditing, LeavingTheEditorWritesItsTextAndMovingOnOpensTheNextCell) {
    select(2, 3);
    editor()->setText(u"7"_s);  // set without a change check
    select(4, 2);
    EXPECT_EQ(gridText(form.grid, 2, 3), u"7"_s);
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(editGridState().row, 4);
    EXPECT_EQ(editGridState().col, 2);
    EXPECT_EQ(editor()->text(), u"0"_s);

    // Focus moving to another field of the form hides the editor, and its cursor ends at position
    // 0.
    form.box("TextR")->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_EQ(editor()->cursorPosition(), 0);
}

TEST_F(GridEditing, ClickingTheCurrentCellAgainReopensTheEditor) {
    select(2, 3);
    QTest::keyClick(editor(), Qt::Key_Return);
    ASSERT_FALSE(editor()->isVisible());
    select(2, 3);
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), editor());
}

// With the editor closed and the grid focused, a key the filter refuses only beeps. An allowed
// digit opens the editor on the current cell with the cell's text "11", and the digit itself is
// not typed in.
TEST_F(GridEditing, TypingIntoTheGridOpensTheEditorOrBeeps) {
    select(2, 3);
    QTest::keyClick(editor(), Qt::Key_Return);
    QTest::keyClick(form.grid, Qt::Key_Period);
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_FALSE(editor()->isVisible());
    QTest::keyClick(form.grid, Qt::Key_4);
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(editor()->text(), u"11"_s);
}

TEST_F(GridEditing, ACellHandlerTakesOverItsCells) {
    // attach makes the GridEditor a child of the grid, which is how the test finds it.
    auto* gridEditor = form.grid->findChild<GridEditor*>();
    ASSERT_NE(gridEditor, nullptr);
    QList<QPoint> handled;
    // The handler gets grid coordinates. Returning true takes the cell over, so the editor stays
    // closed; returning false lets normal editing go ahead.
    gridEditor->setCellHandler([&](int row, int col) {
        if (col != 6) return false;
        handled << QPoint(col, row);
        setGridText(form.grid, row, col, u"chosen"_s);
        return true;
    });
    select(3, 6);
    EXPECT_EQ(handled, QList<QPoint>{QPoint(6, 3)});
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_EQ(gridText(form.grid, 3, 6), u"chosen"_s);
    select(3, 2);
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(handled.size(), 1);
}

// The editor follows its cell when the view scrolls. Processing events lets the scroll reach the
// editor before its position is read.
TEST_F(GridEditing, TheEditorScrollsWithItsCell) {
    select(2, 3);
    const QPoint before = editor()->pos();
    form.grid->verticalScrollBar()->setValue(form.grid->verticalScrollBar()->value() + 1);
    QApplication::processEvents();
    EXPECT_LT(editor()->pos().y(), before.y());
}

}  // namespace
}  // namespace quindol::testing
