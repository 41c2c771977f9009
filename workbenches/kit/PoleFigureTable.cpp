/*
 * Builds and binds an editable table of per-plot values. poleFigureTable creates the QTableWidget
 * with its cell editor and file-chooser cells, and setUpPoleFigureTable sets the headings and
 * column widths. showPoleFigureTable and readPoleFigureTable move each declared column's
 * PerPoleFigure field between the record and rows 1..NumPoleFigures. Row 0 holds the headings and
 * column 0 the plot numbers, so plot i of declared column c is cell (i, c + 1). fileCellText and
 * fileCellPath convert between a cell's file name, relative to WorkDir when possible, and a path.
 */
#include "kit/PoleFigureTable.h"

#include "core/ShellState.h"
#include "core/listio/PlainNumber.h"
#include "forms/EditGrid.h"
#include "forms/FileChoosers.h"
#include "forms/GridCells.h"
#include "forms/GridEditor.h"
#include "kit/FormParts.h"
#include "kit/NumberText.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QStringList>
#include <QTableWidget>

#include <optional>

using namespace Qt::StringLiterals;

namespace quindol::kit {

namespace {

using NumberColumn = PerPoleFigure<std::int16_t> DatasetRecord::*;
using TextColumn = PerPoleFigure<QString> DatasetRecord::*;

// A cell's whole text as an integer, as converting a text to an integer takes it.
std::optional<std::int16_t> cellInteger(const QString& text, QString& error) {
    // " 12 " reads as 12. Text that does not parse gives "Type mismatch", and a number outside the
    // 16-bit range gives "Overflow".
    bool ok = false;
    const double number = parseDecimal(text.trimmed().toLatin1(), &ok);
    if (!ok) {
        error = u"Type mismatch"_s;
        return std::nullopt;
    }
    const std::optional<std::int16_t> value = roundToInt16(number);
    if (!value) error = u"Overflow"_s;
    return value;
}

// Selecting a file cell opens its chooser on the cell editor, which holds the cell's name; the
// cell then receives the file the editor names (a cancelled chooser leaves the name as it was).
void wireFileColumns(GridEditor* editor, const PoleFigureTable& table) {
    QList<FileChooserColumn> choosers;
    for (const TableColumn& column : table.columns) choosers << column.chooser;
    // Returning false leaves the cell to the editor's usual handling. Grid column 1 maps to
    // chooser 0, and column 0 is never a file.
    editor->setCellHandler([editor, choosers](int row, int col) {
        if (col < 1 || col > choosers.size() || !choosers.at(col - 1).isChooser()) return false;
        QTableWidget* grid = editor->grid();
        QLineEdit* box = editor->editor();
        // An edit in progress is ended first, so its typed text reaches the cell before the editor
        // box is reused.
        if (box->isVisible()) EditGridEndEdit(grid, box);
        box->setText(gridText(grid, row, col).trimmed());
        MiscChangeFile(choosers.at(col - 1).typeWord, choosers.at(col - 1).pattern, box);
        // When the chooser leaves ErrorFlag set, the cell keeps its old text.
        if (shell().ErrorFlag == 0) setGridText(grid, row, col, fileCellText(box->text()));
        return true;
    });
}

}  // namespace

QTableWidget* poleFigureTable(QWidget* parent, const PoleFigureTable& table) {
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(table.gridName);
    // One heading row plus a row for each possible plot, and a number column in front of the
    // declared ones.
    setGridSize(grid, MaxPoleFigures + 1, int(table.columns.size()) + 1);
    GridEditor* editor = GridEditor::attach(grid, textBox(parent, table.editorName), table.editorKeys);
    editor->setGridKeyFilter(table.gridKeys);
    wireFileColumns(editor, table);

    int width = twipsToPixels(table.numberWidthTwips);
    for (const TableColumn& column : table.columns) width += twipsToPixels(column.widthTwips);
    const int rowHeight = grid->fontMetrics().height() + 6;
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->horizontalHeader()->setFixedHeight(rowHeight);
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideLeft);  // a long path keeps its file name in view
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The height fits visibleRows plot rows plus the heading row.
    grid->setFixedSize(width + twipsToPixels(325) + 2 * grid->frameWidth(),
                       rowHeight * (table.visibleRows + 1) + 2 * grid->frameWidth());
    return grid;
}

void setUpPoleFigureTable(QTableWidget* grid, const PoleFigureTable& table) {
    QStringList headings;
    for (const TableColumn& column : table.columns) headings << column.heading;
    EditGridSetup(grid, headings);
    setGridColWidthTwips(grid, 0, table.numberWidthTwips);
    int col = 1;
    for (const TableColumn& column : table.columns) setGridColWidthTwips(grid, col++, column.widthTwips);
}

void showPoleFigureTable(QTableWidget* grid, const DatasetRecord& record, const PoleFigureTable& table) {
    const int cols = int(table.columns.size());
    // Every data cell is blanked first, so rows beyond the current count show nothing from an
    // earlier record.
    for (int row = 1; row <= MaxPoleFigures; ++row)
        for (int col = 1; col <= cols; ++col) setGridText(grid, row, col, u" "_s);
    for (int row = 1; row <= qBound(0, int(record.NumPoleFigures), MaxPoleFigures); ++row) {
        int col = 1;
        for (const TableColumn& column : table.columns) {
            const auto* number = std::get_if<NumberColumn>(&column.field);
            // Number columns show boxText of the value; text columns show it trimmed.
            setGridText(grid, row, col++,
                        number ? boxText(int((record.**number)[row]))
                               : (record.*std::get<TextColumn>(column.field))[row].trimmed());
        }
    }
}

QString readPoleFigureTable(const QTableWidget* grid, DatasetRecord& record, const PoleFigureTable& table) {
    // The cells are read into a copy, so the first bad cell returns its error and leaves the
    // record unchanged.
    DatasetRecord read = record;
    QString error;
    // Only the record's own plot rows are read; cells below them are ignored.
    for (int row = 1; row <= qBound(0, int(record.NumPoleFigures), MaxPoleFigures); ++row) {
        int col = 1;
        for (const TableColumn& column : table.columns) {
            const QString text = gridText(grid, row, col++);
            if (const auto* number = std::get_if<NumberColumn>(&column.field)) {
                if (const auto value = cellInteger(text, error)) (read.**number)[row] = *value;
            } else {
                (read.*std::get<TextColumn>(column.field))[row] = text.trimmed();
            }
            if (!error.isEmpty()) return error;
        }
    }
    record = read;
    return {};
}

QString fileCellText(const QString& path) {
    const QString name = path.trimmed();
    if (name.isEmpty()) return {};
    // A relative name is taken from WorkDir. A name that is missing or is a directory gives an
    // empty cell.
    const QFileInfo file(QDir(shell().WorkDir).filePath(name));
    if (!file.isFile()) return {};
    // A file directly in WorkDir keeps only its name; any other file gets its absolute path.
    if (QDir(file.absolutePath()) == QDir(shell().WorkDir)) return file.fileName();
    return file.absoluteFilePath();
}

QString fileCellPath(const QString& cell) {
    const QString name = cell.trimmed();
    // The inverse of fileCellText: a bare name is resolved in WorkDir, and an empty cell gives an
    // empty path.
    return name.isEmpty() ? QString() : QDir(shell().WorkDir).filePath(name);
}

}  // namespace quindol::kit
