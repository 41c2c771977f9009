#pragma once

// A table with one row per pole figure of the data file: row i (1 to 42) shows entry i of
// per-pole-figure fields of the record, one column each, in a grid with its floating cell
// editor (forms/GridEditor.h). A column is edited in place, or through a file chooser when it
// names files: selecting such a cell opens the chooser, and the cell receives the chosen file.
//
//   {u"HKL"_s, 500, &DatasetRecord::PoleFigureLabel},
//   {u"Background file"_s, 3500, &DatasetRecord::BackgroundFile, {u"ZO?"_s, u"*.zo?"_s}},
//
// Only rows 1 to NumPoleFigures are shown and read; the others stay blank.

#include "core/record/DatasetRecord.h"
#include "forms/KeyFilters.h"

#include <QList>
#include <QString>
#include <variant>

class QTableWidget;
class QWidget;

namespace quindol::kit {

using PoleFigureField = std::variant<PerPoleFigure<std::int16_t> DatasetRecord::*, PerPoleFigure<QString> DatasetRecord::*>;

// The chooser of a column of file names: its type word and pattern ("ZO?", "*.zo?").
struct FileChooserColumn {
    QString typeWord;
    QString pattern;
    bool isChooser() const { return !typeWord.isEmpty(); }
};

struct TableColumn {
    QString heading;
    int widthTwips;
    PoleFigureField field;
    FileChooserColumn chooser = {};  // none: edited in place
};

struct PoleFigureTable {
    QString gridName;
    QString editorName;
    int numberWidthTwips;          // the fixed column of row numbers
    QList<TableColumn> columns;
    KeyFilter editorKeys = KeyFilter::Integer;  // keys typed into the cell editor
    KeyFilter gridKeys = KeyFilter::Real;       // keys typed while the grid has the focus
    int visibleRows = 10;
};

// The grid (43 rows, the columns + 1) with its editor attached and its file columns wired to
// their chooser, sized to the columns' widths and `visibleRows` rows.
QTableWidget* poleFigureTable(QWidget* parent, const PoleFigureTable& table);

// EditGridSetup with the headings, then the columns' own widths: the step of a Load that
// prepares the grid.
void setUpPoleFigureTable(QTableWidget* grid, const PoleFigureTable& table);

// Record to grid: every cell of the 42 rows a single blank, then rows 1 to NumPoleFigures with
// their values (file names trimmed).
void showPoleFigureTable(QTableWidget* grid, const DatasetRecord& record, const PoleFigureTable& table);

// Grid to record, rows 1 to NumPoleFigures. A number column takes the cell's whole text as an
// integer: "Type mismatch" when it is not a number, "Overflow" when it does not fit (the record
// is then left as it was). Empty on success.
QString readPoleFigureTable(const QTableWidget* grid, DatasetRecord& record, const PoleFigureTable& table);

// What a file cell holds for a chosen path: the bare name when the file lies in WorkDir (as the
// programs find it there), its full path when it lies elsewhere, and an empty text when the
// path names no existing file. A relative path is taken from WorkDir.
QString fileCellText(const QString& path);
// The file a file cell names: a bare name or relative path is taken from WorkDir; an empty
// cell names no file (an empty path).
QString fileCellPath(const QString& cell);

}  // namespace quindol::kit
