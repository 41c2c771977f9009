#pragma once

#include "kit/Module.h"

namespace quindol {

// "SUBE: Rectangular Contour Plot of ODF's": the data file, the contour system, the output
// device and the plots to draw.
class FormSUBE final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormSUBE(const kit::Declaration& declaration);
};

}  // namespace quindol
