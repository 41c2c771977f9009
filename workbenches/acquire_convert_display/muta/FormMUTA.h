#pragma once

#include "kit/Module.h"

namespace quindol {

// "MUTA: Various Transformations and Output Options for ODF (One step at a time!)": the ODF
// input frame with the hint after a run, the rotation and the sample symmetry to impose (one
// of them per run), and the plot output: Euler convention, section type and the ranges of the
// graphics file and of the free grid.
class FormMUTA final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormMUTA(const kit::Declaration& declaration);

    // The nine range boxes of each grid, in the order of their values.
    static QStringList sectionBoxes();  // TextSections_0 .. _8: row by row
    static QStringList freeBoxes();     // TextFree_0 .. _8: column by column
};

}  // namespace quindol
