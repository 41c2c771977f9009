#pragma once

#include "kit/WorkbenchForm.h"

namespace quindol {

// "Modify Contour Levels": 20 level boxes Textlevel_0 .. Textlevel_19 in two columns, the
// cutoffs TextCutoff1 and TextCutoff2 under Label4 and Label5 with Label6 below, and OK,
// Cancel, "Reinitialize Default Contours" and Help. Shared by the BAFE and SUBE workbenches.
class FormCONTOURS final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    FormCONTOURS();
};

}  // namespace quindol
