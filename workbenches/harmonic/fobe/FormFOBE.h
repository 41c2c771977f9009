#pragma once

#include "kit/Module.h"

namespace quindol {

// "FOBE Harmonic Coefficients from ODF": the ODF input frame and the highest degree to compute.
class FormFOBE final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormFOBE(const kit::Declaration& declaration);
};

}  // namespace quindol
