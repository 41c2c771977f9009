#pragma once

// The reflection grid: the list of up to 42 reflections that a program is to calculate, edited
// in GridHKL through its floating cell editor TextHKL (forms/GridEditor.h: integer keys, every
// change checked against the limits of its column).
//
//   row 0:     the headers "H", "K", "L", "Red.", "Ovlp.", "Wgt%"
//   column 0:  the row numbers 1 to 42
//   row i:     the record's H(i), K(i), L(i), Reduced(i), Overlap(i), Weight(i) (percent)
//
// A row is empty when its H, K and L are all 0; NumPoleFigures counts the rows that are not.
// The configuration file holds the count and one line per non-empty row, in row order, with
// the weight as a fraction; read back, they fill rows 1 to n.

#include "core/record/DatasetRecord.h"
#include "forms/GridEditor.h"
#include "kit/ConfigLines.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTableWidget;
class QWidget;

namespace quindol::kit {

// The column limits of the reflection grids: H, K and L from -indexLimit to indexLimit (the
// grids that recalculate pole figures from an ODF allow 99, those on coefficients 16).
QList<CellCheck> reflectionCellChecks(int indexLimit = 99);

struct ReflectionGrid {
    QString gridName = QStringLiteral("GridHKL");
    QString editorName = QStringLiteral("TextHKL");
    QStringList headers = {QStringLiteral("H"),    QStringLiteral("K"),     QStringLiteral("L"),
                           QStringLiteral("Red."), QStringLiteral("Ovlp."), QStringLiteral("Wgt%")};
    QList<CellCheck> checks = reflectionCellChecks();
    int visibleRows = 12;  // the grid scrolls through the others
    int rows = MaxPoleFigures;  // data rows (the header row comes on top)
};

// The grid (`rows` + 1 rows, the headers' columns + 1) with its editor attached, sized to show
// `visibleRows` rows.
QTableWidget* reflectionGrid(QWidget* parent, const ReflectionGrid& shape = {});

// EditGridSetup with the headers: the step of a Load that prepares the grid.
void setUpReflectionGrid(QTableWidget* grid, const ReflectionGrid& shape = {});

bool isEmptyReflection(const DatasetRecord& record, int row);
// The rows that are not empty: the count a configuration file gives for its list.
std::int16_t countReflections(const DatasetRecord& record);

// Record to grid: the six cells of all 42 rows, empty rows included.
void showReflections(QTableWidget* grid, const DatasetRecord& record);

// Grid to record: the five integer columns rounded to the nearest integer (a cell without a
// leading number counts as 0), the weight as it stands; NumPoleFigures becomes the number of
// non-empty rows. "Overflow" when a value does not fit its field (the record is then left as it
// was), otherwise empty.
QString readReflections(const QTableWidget* grid, DatasetRecord& record);

// The lines of the list in a configuration file: the count, then H K L Red. Ovlp. and the
// weight as a fraction for each non-empty row. Read back: the count, then that many lines into
// rows 1 to n with the weight in percent; a count above 42 fails ("Subscript out of range").
void describeReflections(ConfigLines& cfg, DatasetRecord& record);

// The same lines without the count, for a file that gives the count elsewhere (on a line of
// other values): written, one line per non-empty row; read, NumPoleFigures lines (read before)
// into rows 1 to n, a count above 42 failing as above.
void describeReflectionRows(ConfigLines& cfg, DatasetRecord& record);

}  // namespace quindol::kit
