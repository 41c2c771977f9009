#pragma once

#include "kit/Module.h"

namespace quindol {

// "BAFE: Contour plot of pole figures or OD sections": the data file, the display options and
// the contour system, the plots to draw (15 at most) and the output device.
class FormBAFE final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormBAFE(const kit::Declaration& declaration);
};

}  // namespace quindol
