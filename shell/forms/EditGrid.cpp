/*
 * Sets up and edits a grid whose row 0 and column 0 hold headings, by laying a separate line
 * editor over the current data cell. EditGridBeginEdit records that cell in the shared state, then
 * sizes, fills and shows the editor; EditGridEndEdit writes the editor's text back to the recorded
 * cell and hides the editor.
 */
#include "forms/EditGrid.h"

#include "forms/GridCells.h"

#include <QLineEdit>
#include <QTableWidget>

#include <cmath>

namespace quindol {

namespace {

// The grid's current data cell in the viewport's coordinates; empty when there is none.
QRect currentCellRect(const QTableWidget* grid) {
    const int row = gridRow(grid);
    const int col = gridCol(grid);
    // Heading row or column, or no current cell: an empty rectangle. Data cell (row, col) is model
    // index (row - 1, col - 1).
    if (row < 1 || col < 1) return {};
    return grid->visualRect(grid->model()->index(row - 1, col - 1));
}

// Twips of the grid's width kept free of columns (room for the vertical scroll bar).
constexpr int kScrollBarAllowance = 325;

}  // namespace

EditGridState& editGridState() {
    static EditGridState state;
    return state;
}

void EditGridSetup(QTableWidget* grid, const QStringList& headers) {
    if (!grid) return;
    prepareGrid(grid);
    const int cols = gridCols(grid);
    // Headers fill columns 1 onward; extra headers are ignored and missing ones leave those
    // headings unset here.
    for (int col = 1; col < cols && col - 1 < headers.size(); ++col)
        setGridText(grid, 0, col, headers.at(col - 1));
    for (int row = 1; row < gridRows(grid); ++row) setGridText(grid, row, 0, QString::number(row));
    // Every column, heading column included, gets an equal share: a 4325-twip grid with 5 columns
    // gives (4325 - 325) / 5 = 800 twips each.
    const double width = std::nearbyint(double(gridWidthTwips(grid) - kScrollBarAllowance) / cols);
    for (int col = 0; col < cols; ++col) setGridColWidthTwips(grid, col, static_cast<int>(width));
}

void EditGridClear(QTableWidget* grid) {
    for (int row = 1; row < gridRows(grid); ++row)
        for (int col = 1; col < gridCols(grid); ++col) setGridText(grid, row, col, QStringLiteral("0"));
}

void EditGridPlaceEditor(QTableWidget* grid, QLineEdit* editor) {
    if (!grid || !editor) return;
    const QRect cell = currentCellRect(grid);
    if (cell.isNull()) return;
    QPoint corner = grid->viewport()->mapToGlobal(cell.topLeft());
    if (QWidget* parent = editor->parentWidget()) corner = parent->mapFromGlobal(corner);
    // One pixel in from the cell's corner, inside its grid line.
    editor->move(corner + QPoint(1, 1));
}

void EditGridBeginEdit(QTableWidget* grid, QLineEdit* editor) {
    if (!grid || !editor) return;
    const QRect cell = currentCellRect(grid);
    if (cell.isNull()) return;
    EditGridState& state = editGridState();
    state.row = static_cast<std::int16_t>(gridRow(grid));
    state.col = static_cast<std::int16_t>(gridCol(grid));
    // Two pixels smaller than the cell, but never below 1 by 1.
    editor->resize(qMax(1, cell.width() - 2), qMax(1, cell.height() - 2));
    const QString text = gridText(grid, state.row, state.col);
    // Setting the same text again would only move the caret the user may just have placed.
    if (editor->text() != text) editor->setText(text);
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
}

void EditGridBeginEditKey(QTableWidget* grid, QLineEdit* editor) { EditGridBeginEdit(grid, editor); }

void EditGridEndEdit(QTableWidget* grid, QLineEdit* editor) {
    if (!grid || !editor) return;
    const EditGridState& state = editGridState();
    // Writes to the cell recorded when the edit began, even if the grid's current cell has moved
    // since.
    if (state.row >= 1 && state.col >= 1) setGridText(grid, state.row, state.col, editor->text());
    editor->setCursorPosition(0);
    editor->hide();
}

}  // namespace quindol
