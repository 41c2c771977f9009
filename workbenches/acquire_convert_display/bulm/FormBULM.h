#pragma once

#include "kit/Module.h"

namespace quindol {

// "BULM: Theoretical Correction Curves for Reflection Pole Figures": the curve to create, an
// optional measured defocusing curve, and the Bragg angle, film and goniometer parameters.
class FormBULM final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormBULM(const kit::Declaration& declaration);
};

}  // namespace quindol
