#pragma once

#include "kit/Module.h"

namespace quindol {

// "JEMA ODF or MDF from Harmonic Coefficients": the coefficient file, the series to output, the
// omega sections and the degree to use.
class FormJEMA final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormJEMA(const kit::Declaration& declaration);
};

}  // namespace quindol
