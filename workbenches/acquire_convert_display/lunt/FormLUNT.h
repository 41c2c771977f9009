#pragma once

#include "kit/WorkbenchForm.h"

namespace quindol {

// "LUNT: Display and Processing of Epitaxial Textures": the scan, the defocusing curve and
// whether the scan is only displayed or also corrected.
class FormLUNT final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    FormLUNT();
};

}  // namespace quindol
