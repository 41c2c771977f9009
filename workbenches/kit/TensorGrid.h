#pragma once

// The tensor grid: a single-crystal tensor edited in GridComponent through its floating cell
// editor TextComponent (real-number keys), and the tensor file it is saved to.
//
//   row 0:     "i=1", "2", "3", "4", "5", "6"   (rank 2: "i=1", "2", "3")
//   column 0:  "j=1", "2", "3", "4", "5", "6"
//   row i, column j:  component (i, j); the cells below the diagonal of the rank's block show
//                     "x" (given by symmetry) until a tensor is shown
//
// Rank 4 is the 6 x 6 matrix of a fourth-rank tensor, rank 2 the 3 x 3 one of a second-rank
// tensor. Tensor file: the 75-character title (unquoted, trailing blanks kept), the tensor
// title, the kind (4 or 2), then one line per row of the block, each value as "000.000".

#include "core/record/DatasetRecord.h"

#include <QString>

class QTableWidget;
class QGroupBox;
class QWidget;

namespace quindol::kit {

inline constexpr int kTensorSize = 6;  // rows and columns of the full grid

// The side of the block of a rank (4: 6, 2: 3); 0 for any other kind.
int tensorBlock(int rank);

// GridComponent (7 x 7, fixed first row and column) with TextComponent attached as its editor.
QTableWidget* tensorGrid(QWidget* parent);

// The frame "Frame2" of the tensor components: the instruction label "Label10" above the grid.
struct TensorFrame {
    QGroupBox* frame = nullptr;
    QTableWidget* grid = nullptr;
};
TensorFrame tensorFrame(QWidget* parent, const QString& caption, const QString& instruction);

// The fixed column (grid width - 325) / 8 x 0.8 twips wide, data columns 1 to `columns`
// x `dataFactor`.
void setTensorColumnWidths(QTableWidget* grid, double dataFactor, int columns = kTensorSize);

// The headers of a rank; `blankOthers`: the headers beyond its block become empty.
void setTensorHeaders(QTableWidget* grid, int rank, bool blankOthers);
// "0" in the rank's block, nothing in the cells outside it.
void clearTensorGrid(QTableWidget* grid, int rank);
// "x" in the cells below the diagonal of the rank's block.
void markSymmetricCells(QTableWidget* grid, int rank);
// Headers, zeros and marks of a rank; the current cell back to the first data cell.
void initTensorGrid(QTableWidget* grid, int rank);

// The components of the first `size` rows and columns in their shortest text.
void showTensorCells(QTableWidget* grid, const DatasetRecord& record, int size = kTensorSize);
// The block of `kind` into the record: each cell's number, a cell without one ("x", empty)
// counting as 0. Other kinds leave the tensor as it is. "Overflow" (the tensor untouched) when
// a cell's number lies beyond a single's range; empty otherwise.
QString readTensorCells(const QTableWidget* grid, DatasetRecord& record, int kind);

// "000.000": at least three digits before the point, three after, "-" for negative values
// (12.3456 -> "012.346", -1.5 -> "-001.500").
QString tensorValueText(float value);

// Creates or replaces `path` with one tensor in the file layout above. Error text or empty.
struct TensorFileContent {
    const Text75& title;
    const QString& tensorTitle;
    int kind;
    const OneBased<OneBased<float, 6>, 6>& tensor;
};
QString writeTensorFile(const QString& path, const TensorFileContent& content);

// The tensor file a workbench's defaults name must be there: it is opened and its first value
// read. Throws (a run-time error for the Load's trap) when it cannot be.
void requireTensorFile(const QString& path);

}  // namespace quindol::kit
