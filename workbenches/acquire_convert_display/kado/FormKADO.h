#pragma once

#include "kit/Module.h"

namespace quindol {

// "KADO: Enter Intensities from FIT2D into Pole Figures": the FIT2D data (or control file),
// its format, the filling and smoothing wanted, and the flat-sheet absorption.
class FormKADO final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormKADO(const kit::Declaration& declaration);
};

}  // namespace quindol
