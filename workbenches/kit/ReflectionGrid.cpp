/*
 * Builds the reflection grid and moves its 42 rows between the grid, a DatasetRecord and a
 * configuration file. reflectionGrid creates the table, attaches the integer cell editor with the
 * limits from reflectionCellChecks and sizes it, and setUpReflectionGrid lays out its headings
 * during a Load. showReflections and readReflections walk the same columns through integerFields,
 * with the weight in the column after them. describeReflections and describeReflectionRows write
 * only non-empty rows and read lines back into rows 1 to n, so gaps between rows close up on the
 * way through a file.
 */
#include "kit/ReflectionGrid.h"

#include "core/listio/PlainNumber.h"
#include "forms/EditGrid.h"
#include "forms/GridCells.h"
#include "kit/FormParts.h"
#include "kit/NumberText.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace quindol::kit {

namespace {

// The weight column is therefore kIntegerColumns + 1, column 6.
constexpr int kIntegerColumns = 5;  // H, K, L, Red., Ovlp.; the weight follows

// The integer fields of row i, in column order.
template <class Record>
auto integerFields(Record& r, int i) {
    // With a const record the pointers are const, which serves showReflections; with a mutable one
    // readReflections writes through them.
    return std::array{&r.H[i], &r.K[i], &r.L[i], &r.Reduced[i], &r.Overlap[i]};
}

}  // namespace

QList<CellCheck> reflectionCellChecks(int indexLimit) {
    // Columns 1 to 3 (H, K, L) share one limit; with indexLimit 16 the message reads "Enter a
    // value between -16 and 16".
    return {{1, 3, Allowed::between(-indexLimit, indexLimit),
             u"Enter a value between -%1 and %1"_s.arg(indexLimit)},
            {4, 4, Allowed::oneOf({0, 1}), u"Value must be 0 or 1"_s},
            {5, 5, Allowed::between(1, 5), u"Enter a value between 1 and 5"_s},
            {6, 6, Allowed::between(0, 100), u"Weight must be between 0 and 100%"_s}};
}

QTableWidget* reflectionGrid(QWidget* parent, const ReflectionGrid& shape) {
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(shape.gridName);
    // One extra column holds the row numbers.
    const int cols = int(shape.headers.size()) + 1;
    // The extra row is the header row on top of the data rows.
    setGridSize(grid, shape.rows + 1, cols);
    GridEditor::attach(grid, textBox(parent, shape.editorName), KeyFilter::Integer, shape.checks);

    // Columns wide enough for the widest header; EditGridSetup shares the width out equally and
    // keeps 325 twips free for the vertical scroll bar.
    const QFontMetrics metrics = grid->fontMetrics();
    // "-99" is the widest index text, so no column is narrower than that even when every header is
    // shorter; 14 pixels of padding follow.
    int column = metrics.horizontalAdvance(u"-99"_s);
    for (const QString& header : shape.headers) column = qMax(column, metrics.horizontalAdvance(header));
    column += 14;
    const int rowHeight = metrics.height() + 6;
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->horizontalHeader()->setFixedHeight(rowHeight);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Every column gets the same width; the height counts the header row too, so visibleRows 12
    // gives 13 row heights.
    grid->setFixedSize(column * cols + twipsToPixels(325) + 2 * grid->frameWidth(),
                       rowHeight * (shape.visibleRows + 1) + 2 * grid->frameWidth());
    return grid;
}

void setUpReflectionGrid(QTableWidget* grid, const ReflectionGrid& shape) { EditGridSetup(grid, shape.headers); }

bool isEmptyReflection(const DatasetRecord& record, int row) {
    // Only H, K and L decide; a row 0 0 0 with a weight or Red. value is still empty and is left
    // out of the file.
    return record.H[row] == 0 && record.K[row] == 0 && record.L[row] == 0;
}

void showReflections(QTableWidget* grid, const DatasetRecord& record) {
    // All rows are shown whatever NumPoleFigures says, so rows beyond the count show their stored
    // values.
    for (int i = 1; i <= MaxPoleFigures; ++i) {
        int col = 1;
        for (const std::int16_t* field : integerFields(record, i)) setGridText(grid, i, col++, boxText(*field));
        setGridText(grid, i, col, boxText(record.Weight[i]));
    }
}

QString readReflections(const QTableWidget* grid, DatasetRecord& record) {
    // Every cell is converted into these arrays first and the record is written only after all
    // succeed, so an "Overflow" return leaves the record untouched.
    DatasetRecord::int16 values[MaxPoleFigures + 1][kIntegerColumns];
    float weights[MaxPoleFigures + 1] = {};
    for (int i = 1; i <= MaxPoleFigures; ++i) {
        for (int col = 1; col <= kIntegerColumns; ++col) {
            const std::optional<std::int16_t> value = roundToInt16(leadingNumber(gridText(grid, i, col)));
            if (!value) return u"Overflow"_s;
            values[i][col - 1] = *value;
        }
        const std::optional<float> weight = singleNumber(gridText(grid, i, kIntegerColumns + 1));
        if (!weight) return u"Overflow"_s;
        weights[i] = *weight;
    }
    // This counts non-empty rows wherever they lie, not the last used row: with rows 1 and 5
    // filled NumPoleFigures becomes 2.
    std::int16_t used = 0;
    for (int i = 1; i <= MaxPoleFigures; ++i) {
        int col = 0;
        for (std::int16_t* field : integerFields(record, i)) *field = values[i][col++];
        record.Weight[i] = weights[i];
        if (!isEmptyReflection(record, i)) ++used;
    }
    record.NumPoleFigures = used;
    return {};
}

std::int16_t countReflections(const DatasetRecord& record) {
    std::int16_t count = 0;
    for (int i = 1; i <= MaxPoleFigures; ++i) count += isEmptyReflection(record, i) ? 0 : 1;
    return count;
}

void describeReflections(ConfigLines& cfg, DatasetRecord& r) {
    // Reading takes the count straight into NumPoleFigures; writing recounts the rows so the count
    // always matches the lines describeReflectionRows writes.
    if (cfg.isReading()) {
        cfg.line(r.NumPoleFigures);
    } else {
        std::int16_t count = countReflections(r);
        cfg.line(count);
    }
    describeReflectionRows(cfg, r);
}

void describeReflectionRows(ConfigLines& cfg, DatasetRecord& r) {
    if (!cfg.isReading()) {
        for (int i = 1; i <= MaxPoleFigures; ++i) {
            if (isEmptyReflection(r, i)) continue;
            // The record keeps percent, the file a fraction: a weight of 50 is written as 0.5.
            float fraction = r.Weight[i] / 100.0f;
            cfg.line(r.H[i], r.K[i], r.L[i], r.Reduced[i], r.Overlap[i], fraction);
        }
        return;
    }
    // The rows to read come from NumPoleFigures, checked by cfg.bound against MaxPoleFigures; rows
    // beyond it keep their earlier values.
    const int rows = cfg.bound(r.NumPoleFigures, MaxPoleFigures);
    for (int i = 1; i <= rows; ++i) {
        float fraction = 0;
        cfg.line(r.H[i], r.K[i], r.L[i], r.Reduced[i], r.Overlap[i], fraction);
        // The fraction read is turned back into percent: 0.25 becomes 25.
        r.Weight[i] = fraction * 100.0f;
    }
}

}  // namespace quindol::kit
