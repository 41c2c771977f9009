#pragma once

#include "core/record/DatasetRecord.h"

#include <QString>
#include <optional>

namespace quindol {

// How the workbench that opens the contour-level dialog shows it: its caption and the captions
// of the cutoff labels (each left as designed when not given), and whether the second cutoff
// box is shown.
struct ContourDialogLook {
    std::optional<QString> caption;
    std::optional<QString> label4, label5, label6;
    bool secondCutoff = true;
};

// <CODE>CONTOURSLoad: FormCONTOURS shows the record's levels 1..20 and its two cutoffs, and
// opens modally. "Reinitialize Default Contours" fills the boxes with the default series of the
// system chosen on the workbench (`logarithmic`). OK is <CODE>CONTOURSUnload: the boxes holding
// a level above 0 become levels 1..M in their order (the others dropped), NumContours M, and
// the two cutoffs are taken; Cancel changes nothing. Errors show in boxes titled with the
// procedure's name.
void showContourDialog(const QString& code, DatasetRecord& record, bool logarithmic, const ContourDialogLook& look);

}  // namespace quindol
