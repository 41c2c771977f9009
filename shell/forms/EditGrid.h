#pragma once

#include <QStringList>

#include <cstdint>

class QLineEdit;
class QTableWidget;

namespace quindol {

// The cell being edited, shared by all grids: only one cell of one modal form is edited at a time.
struct EditGridState {
    std::int16_t row = 0;
    std::int16_t col = 0;
};
EditGridState& editGridState();

// Puts the headers into row 0 from column 1 on, stopping before the grid's column count; numbers
// the rows 1 to rows - 1 in column 0; gives every column, the fixed one included, the width
// (grid width - 325) / column count twips, rounded.
void EditGridSetup(QTableWidget* grid, const QStringList& headers);

// Writes "0" into every cell outside the fixed row and column.
void EditGridClear(QTableWidget* grid);

// Moves the editor one pixel right of and below the top-left corner of the grid's current cell.
void EditGridPlaceEditor(QTableWidget* grid, QLineEdit* editor);

// Remembers the current cell as the edited one, sizes the editor to the cell less two pixels
// each way, copies the cell's text into it, shows it on top and gives it the focus.
void EditGridBeginEdit(QTableWidget* grid, QLineEdit* editor);

// As EditGridBeginEdit; the key that opened the editor is not passed on (the editor opens
// with the cell's text, all of it selected).
void EditGridBeginEditKey(QTableWidget* grid, QLineEdit* editor);

// Writes the editor's text into the edited cell, puts the editor's cursor at the start and
// hides it. The grid's current cell is left as it is.
void EditGridEndEdit(QTableWidget* grid, QLineEdit* editor);

}  // namespace quindol
