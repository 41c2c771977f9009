#pragma once

#include "forms/GridCells.h"
#include "support/FakeUi.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>

namespace quindol::testing {

// A component-file editor filled as a user fills it: the title, a new file chosen with
// "Create", a cubic lattice (1 1 1 90 90 90), then the table's rows from row 1 on.
inline void fillComponentEditor(QDialog& editor, FakeUi& fake, const QString& title, const QString& file,
                                const QList<QStringList>& rows) {
    editor.findChild<QLineEdit*>(QStringLiteral("TextTitle"))->setText(title);
    fake.chooseFile(file);
    editor.findChild<QPushButton*>(QStringLiteral("CommandChangeFile"))->click();
    const QStringList boxes = {QStringLiteral("TextA"),     QStringLiteral("TextB"),    QStringLiteral("TextC"),
                               QStringLiteral("TextAlpha"), QStringLiteral("TextBeta"), QStringLiteral("TextGamma")};
    for (int n = 0; n < boxes.size(); ++n)
        editor.findChild<QLineEdit*>(boxes[n])->setText(n < 3 ? QStringLiteral("1") : QStringLiteral("90"));
    auto* grid = editor.findChild<QTableWidget*>(QStringLiteral("GridComponent"));
    int row = 1;
    for (const QStringList& cells : rows) {
        for (int col = 1; col <= cells.size(); ++col) setGridText(grid, row, col, cells.at(col - 1));
        ++row;
    }
}

}  // namespace quindol::testing
