#pragma once

#include "kit/Workbench.h"

#include <QString>

namespace quindol {

// NURI recalculates pole figures from a coefficient file, VOKE inverse pole figures. Both run
// the one program NURI (VESK.CFG in the fixed directory, NURI.INP, the command word "NURI"),
// which tells the two tasks apart by where the number of table rows stands on line 7. One
// form and one module declaration serve both; this table holds, one row per member, what
// tells them apart.
enum class FigureKind { NURI, VOKE };

struct CoefficientFigureTable {
    FigureKind kind;
    kit::Program program;     // the settings file, the report and the result copy
    QString formCaption;
    QString gridNote;         // above the table
    QString weightHeader;     // column 6 of the table
    int helpButtonContext;
    // Line 7: "Lmax, rows, 0" for pole figures; "Lmax, 0, rows" for inverse pole figures.
    bool countsInverseFigures;
    // Reading the settings file back: the title is taken (NURI) or passed over (VOKE); the data
    // file on line 3 is taken (VOKE), or the demonstration coefficients are opened (NURI).
    bool readsTitle;
    bool readsDataFile;
};

const CoefficientFigureTable& coefficientFigureTable(FigureKind kind);

}  // namespace quindol
