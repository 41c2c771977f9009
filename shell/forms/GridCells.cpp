/*
 * Maps the forms' grid coordinates, which count the fixed header row and column as row 0 and
 * column 0, onto a QTableWidget whose data cells start at index 0. Row 0 is read and written
 * through horizontal header items and column 0 through vertical header items. The corner cell (0,
 * 0) is held in a dynamic property that CornerPainter draws on the corner button. Widths convert
 * between twips and pixels at 15 twips per pixel.
 */
#include "forms/GridCells.h"


#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QTableWidget>

#include <cmath>

namespace quindol {

namespace {

const char* const kCornerText = "quindolCornerText";

// The corner above the row numbers is a button inside QTableView that paints no text;
// this paints the grid's cell (0, 0) on it.
class CornerPainter final : public QObject {
public:
    // Parented to the corner button, so it lives exactly as long as the button it paints.
    CornerPainter(QTableWidget* grid, QAbstractButton* corner) : QObject(corner), grid_(grid), corner_(corner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != corner_ || event->type() != QEvent::Paint) return false;
        QStyleOptionHeader option;
        option.initFrom(corner_);
        option.state |= QStyle::State_Raised;
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.text = grid_->property(kCornerText).toString();
        option.textAlignment = Qt::AlignCenter;
        QPainter painter(corner_);
        corner_->style()->drawControl(QStyle::CE_Header, &option, &painter, corner_);
        // Returning true replaces the button's own painting with this header-style drawing.
        return true;
    }

private:
    QTableWidget* grid_;
    QAbstractButton* corner_;
};

void setCornerText(QTableWidget* grid, const QString& text) {
    // The painter is installed only while the property is unset, so repeated calls do not stack
    // filters. The corner is taken as a direct button child of the grid.
    if (grid->property(kCornerText).isNull()) {
        if (auto* corner = grid->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
            corner->installEventFilter(new CornerPainter(grid, corner));
    }
    grid->setProperty(kCornerText, text);
    grid->viewport()->update();
    grid->update();
}

bool inside(const QTableWidget* grid, int row, int col) {
    return grid && row >= 0 && col >= 0 && row < gridRows(grid) && col < gridCols(grid);
}

QTableWidgetItem* textItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // There is no ItemIsEditable flag, so cells change only through setGridText, matching
    // prepareGrid's NoEditTriggers.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

// Rounds to the nearest pixel with std::nearbyint: for example 325 twips is 21.67 pixels, which
// gives 22.
int twipsToPixels(double twips) { return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel)); }
int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

void prepareGrid(QTableWidget* grid) {
    if (!grid) return;
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->horizontalHeader()->setSectionsClickable(false);
    grid->verticalHeader()->setSectionsClickable(false);
    // A minimum section size of 1 lets setGridColWidthTwips narrow a column or the header down to
    // a single pixel.
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setMinimumSectionSize(1);
}

int gridRows(const QTableWidget* grid) { return grid ? grid->rowCount() + 1 : 0; }
int gridCols(const QTableWidget* grid) { return grid ? grid->columnCount() + 1 : 0; }

void setGridSize(QTableWidget* grid, int rows, int cols) {
    if (!grid) return;
    prepareGrid(grid);
    // The counts include the fixed row and column, so 43 rows and 7 columns make 42 table rows and
    // 6 table columns. Counts below 1 give an empty table.
    grid->setRowCount(qMax(0, rows - 1));
    grid->setColumnCount(qMax(0, cols - 1));
}

QString gridText(const QTableWidget* grid, int row, int col) {
    if (!inside(grid, row, col)) return {};
    if (row == 0 && col == 0) return grid->property(kCornerText).toString();
    const QTableWidgetItem* item = row == 0   ? grid->horizontalHeaderItem(col - 1)
                                   : col == 0 ? grid->verticalHeaderItem(row - 1)
                                              : grid->item(row - 1, col - 1);
    return item ? item->text() : QString();
}

void setGridText(QTableWidget* grid, int row, int col, const QString& text) {
    if (!inside(grid, row, col)) return;
    if (row == 0 && col == 0) return setCornerText(grid, text);
    if (row == 0) return grid->setHorizontalHeaderItem(col - 1, textItem(text));
    if (col == 0) return grid->setVerticalHeaderItem(row - 1, textItem(text));
    if (QTableWidgetItem* item = grid->item(row - 1, col - 1))
        item->setText(text);
    else
        grid->setItem(row - 1, col - 1, textItem(text));
}

// With no current cell Qt reports -1, which becomes 0 here.
int gridRow(const QTableWidget* grid) { return grid ? grid->currentRow() + 1 : 0; }
int gridCol(const QTableWidget* grid) { return grid ? grid->currentColumn() + 1 : 0; }

void setGridCurrent(QTableWidget* grid, int row, int col) {
    // Row 0 and column 0 are headers and cannot be current, so they are ignored, as is anything
    // outside the grid.
    if (grid && row >= 1 && col >= 1 && inside(grid, row, col)) grid->setCurrentCell(row - 1, col - 1);
}

int gridWidthTwips(const QTableWidget* grid) { return grid ? pixelsToTwips(grid->width()) : 0; }

int gridColWidthTwips(const QTableWidget* grid, int col) {
    if (!inside(grid, 0, col)) return 0;
    // Column 0 is the row-number header, so its width is the vertical header's width.
    if (col == 0) return pixelsToTwips(grid->verticalHeader()->width());
    return pixelsToTwips(grid->columnWidth(col - 1));
}

void setGridColWidthTwips(QTableWidget* grid, int col, int twips) {
    if (!inside(grid, 0, col)) return;
    // The width is at least one pixel. Column 0 has no column width of its own, so its width is
    // fixed on the vertical header instead.
    const int pixels = qMax(1, twipsToPixels(twips));
    if (col == 0)
        grid->verticalHeader()->setFixedWidth(pixels);
    else
        grid->setColumnWidth(col - 1, pixels);
}

}  // namespace quindol
