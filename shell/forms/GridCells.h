#pragma once

#include <QString>

class QTableWidget;

namespace quindol {

// The forms' grids have a fixed first row (column headers) and a fixed first column (row
// numbers). On a QTableWidget these are its horizontal and vertical headers, so they stay in
// view while the cells scroll. Rows and columns are counted as the forms count them: row 0 and
// column 0 are the fixed ones, data cells start at row 1, column 1. Counts include the fixed
// row and column.

inline constexpr int kTwipsPerPixel = 15;
int twipsToPixels(double twips);
int pixelsToTwips(int pixels);

// Prepares a table for editing through a cell editor: no editing of its own, one cell at a time.
void prepareGrid(QTableWidget* grid);

int gridRows(const QTableWidget* grid);
int gridCols(const QTableWidget* grid);
void setGridSize(QTableWidget* grid, int rows, int cols);

QString gridText(const QTableWidget* grid, int row, int col);
void setGridText(QTableWidget* grid, int row, int col, const QString& text);

// The current cell (0 when there is none).
int gridRow(const QTableWidget* grid);
int gridCol(const QTableWidget* grid);
void setGridCurrent(QTableWidget* grid, int row, int col);

// The grid's outer width and the columns' widths, in twips.
int gridWidthTwips(const QTableWidget* grid);
int gridColWidthTwips(const QTableWidget* grid, int col);
void setGridColWidthTwips(QTableWidget* grid, int col, int twips);

}  // namespace quindol
