#pragma once

#include "forms/GridCells.h"

#include <QString>
#include <QStringList>
#include <QTableWidget>

namespace quindol::testing {

// A row of a reflection grid as the tests write it: "h k l red ovlp wgt".
inline QString reflectionRow(const QTableWidget* grid, int row) {
    QStringList cells;
    for (int col = 1; col <= 6; ++col) cells << gridText(grid, row, col);
    return cells.join(u' ');
}

// Fills the row from "h k l red ovlp wgt" (the first cells only when fewer are given).
inline void setReflectionRow(QTableWidget* grid, int row, const QString& cells) {
    const QStringList values = cells.split(u' ');
    for (int col = 1; col <= values.size(); ++col) setGridText(grid, row, col, values.at(col - 1));
}

}  // namespace quindol::testing
