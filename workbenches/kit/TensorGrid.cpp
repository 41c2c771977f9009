/*
 * Builds the 7 x 7 tensor grid, fills it for a rank, moves components between grid and record, and
 * writes or checks tensor files. Every rank-dependent step goes through tensorBlock, so a kind
 * other than 4 or 2 gives an empty block: its headers are blanked, no zeros or marks are set,
 * reading changes nothing and writing is refused. initTensorGrid runs headers, zeros and marks in
 * that order, so the "x" marks overwrite the zeros below the diagonal. showTensorCells later
 * replaces the marks with real values.
 */
#include "kit/TensorGrid.h"

#include "core/listio/ConfigWriter.h"
#include "core/listio/PlainNumber.h"
#include "forms/GridCells.h"
#include "forms/GridEditor.h"
#include "kit/FormParts.h"
#include "kit/NumberText.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <QFile>

#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace quindol::kit {

int tensorBlock(int rank) { return rank == 4 ? 6 : rank == 2 ? 3 : 0; }

QTableWidget* tensorGrid(QWidget* parent) {
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(u"GridComponent"_s);
    setGridSize(grid, kTensorSize + 1, kTensorSize + 1);
    GridEditor::attach(grid, textBox(parent, u"TextComponent"_s), KeyFilter::Real);

    const QFontMetrics metrics = grid->fontMetrics();
    // The column fits the widest value text, a sign and four integer digits with three decimals,
    // plus 12 pixels.
    const int column = metrics.horizontalAdvance(u"-0000.000"_s) + 12;
    const int rowHeight = metrics.height() + 6;
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->horizontalHeader()->setFixedHeight(rowHeight);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // All seven rows fit the fixed height, so neither scroll bar is needed.
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for the data columns at 1.2 of an eighth of the width less 325 twips, as the widest
    // layout asks, and for the fixed column.
    const int width = int(column * 8 / 1.2) + twipsToPixels(325);
    grid->setFixedSize(width + 2 * grid->frameWidth(), rowHeight * (kTensorSize + 1) + 2 * grid->frameWidth());
    return grid;
}

TensorFrame tensorFrame(QWidget* parent, const QString& caption, const QString& instruction) {
    TensorFrame parts;
    parts.frame = frame(parent, u"Frame2"_s, caption);
    auto* rows = new QVBoxLayout(parts.frame);
    rows->addWidget(label(parts.frame, u"Label10"_s, instruction));
    parts.grid = tensorGrid(parts.frame);
    rows->addWidget(parts.grid);
    return parts;
}

void setTensorColumnWidths(QTableWidget* grid, double dataFactor, int columns) {
    // The 325 twips kept for a scroll bar are taken off first; a 4325-twip grid gives an eighth of
    // 500, a fixed column of 400 and, at factor 1.2, data columns of 600.
    const double eighth = (gridWidthTwips(grid) - 325) / 8.0;
    setGridColWidthTwips(grid, 0, int(std::lround(eighth * 0.8)));
    for (int col = 1; col <= columns; ++col) setGridColWidthTwips(grid, col, int(std::lround(eighth * dataFactor)));
}

void setTensorHeaders(QTableWidget* grid, int rank, bool blankOthers) {
    const int block = tensorBlock(rank);
    for (int n = 1; n <= kTensorSize; ++n) {
        // Without blankOthers the headers beyond the block keep whatever they showed.
        if (n > block && !blankOthers) continue;
        const QString number = n > block ? QString() : QString::number(n);
        // Only the first header of each direction carries its label, "i=1" across and "j=1" down.
        setGridText(grid, 0, n, n == 1 ? u"i=1"_s : number);
        setGridText(grid, n, 0, n == 1 ? u"j=1"_s : number);
    }
}

void clearTensorGrid(QTableWidget* grid, int rank) {
    const int block = tensorBlock(rank);
    for (int row = 1; row <= kTensorSize; ++row)
        for (int col = 1; col <= kTensorSize; ++col)
            setGridText(grid, row, col, row <= block && col <= block ? u"0"_s : QString());
}

void markSymmetricCells(QTableWidget* grid, int rank) {
    const int block = tensorBlock(rank);
    // Strictly below the diagonal: rank 2 marks (2,1), (3,1) and (3,2).
    for (int row = 2; row <= block; ++row)
        for (int col = 1; col < row; ++col) setGridText(grid, row, col, u"x"_s);
}

void initTensorGrid(QTableWidget* grid, int rank) {
    setTensorHeaders(grid, rank, true);
    clearTensorGrid(grid, rank);
    markSymmetricCells(grid, rank);
    // The blocker holds the grid's signals until the end of the function, so the cell change
    // reaches no connected slot.
    const QSignalBlocker quiet(grid);  // back to the first cell without opening its editor
    setGridCurrent(grid, 1, 1);
}

void showTensorCells(QTableWidget* grid, const DatasetRecord& record, int size) {
    // Below-diagonal cells are filled too, replacing their "x" marks.
    for (int row = 1; row <= size; ++row)
        for (int col = 1; col <= size; ++col) setGridText(grid, row, col, boxText(record.Tensor[row][col]));
}

QString readTensorCells(const QTableWidget* grid, DatasetRecord& record, int kind) {
    const int block = tensorBlock(kind);
    // Cells are gathered first and copied only once all have converted, so an "Overflow" return
    // leaves record.Tensor as it was; index 0 stays unused.
    float cells[7][7] = {};
    for (int row = 1; row <= block; ++row)
        for (int col = 1; col <= block; ++col) {
            const std::optional<float> value = singleNumber(gridText(grid, row, col));
            if (!value) return u"Overflow"_s;
            cells[row][col] = *value;
        }
    for (int row = 1; row <= block; ++row)
        for (int col = 1; col <= block; ++col) record.Tensor[row][col] = cells[row][col];
    return {};
}

QString tensorValueText(float value) {
    // Rounding before the sign test keeps tiny negatives from printing as "-000.000": -0.0004 has
    // magnitude 0 and gives "000.000".
    const double magnitude = std::round(std::fabs(double(value)) * 1000.0) / 1000.0;
    // The width of 7 pads the integer part to three digits; values from 1000 up simply grow
    // longer, 1234.5 giving "1234.500".
    const QString digits = QString::asprintf("%07.3f", magnitude);
    return value < 0 && magnitude > 0 ? u"-"_s + digits : digits;
}

QString writeTensorFile(const QString& path, const TensorFileContent& content) {
    const int block = tensorBlock(content.kind);
    // The kind is checked before ConfigWriter is created.
    if (block == 0) return u"Tensor kind must be 4 or 2, not %1"_s.arg(content.kind);
    ConfigWriter file(path);
    QString title = content.title.text();
    QString tensorTitle = content.tensorTitle;
    QString kind = QString::number(content.kind);
    file.line(WholeLine{title});
    file.line(WholeLine{tensorTitle});
    file.line(WholeLine{kind});
    for (int row = 1; row <= block; ++row) {
        QStringList values;
        for (int col = 1; col <= block; ++col) values << tensorValueText(content.tensor[row][col]);
        QString line = values.join(u' ');
        file.line(WholeLine{line});
    }
    // The writer's close result decides success; its error text is returned otherwise.
    return file.close() ? QString() : file.error();
}

void requireTensorFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(("File not found: " + path).toStdString());
    // A file whose first line is blank and which has nothing after it counts as ended, as an empty
    // file does; a blank first line followed by more lines passes.
    if (file.readLine().trimmed().isEmpty() && file.atEnd()) throw std::runtime_error("Input past end of file");
}

}  // namespace quindol::kit
