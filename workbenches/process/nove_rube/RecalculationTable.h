#pragma once

#include "kit/Workbench.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace quindol {

// NOVE recalculates pole figures from an ODF, RUBE inverse pole figures. Their workbenches are
// twins: one form and one module declaration serve both, and this table holds, one row per
// twin, everything that tells them apart (the code names the files, procedures, messages and
// the command word).
enum class Twin { NOVE, RUBE };

struct Reflection {
    std::int16_t h, k, l;
};

struct RecalculationTable {
    Twin twin;
    kit::Program program;  // <CODE>.CFG, .INP, the command word, the report and the result copy
    QString formCaption;
    QString latticeCaption;
    QString gridCaption;
    QString gridLabel;
    int formHelpContext;
    int helpButtonContext;
    bool checksSymmetryCodes;  // after reading <CODE>.CFG; the reflection count is always checked
    QList<Reflection> defaultReflections;  // rows 1, 2, ...
};

const RecalculationTable& recalculationTable(Twin twin);

}  // namespace quindol
