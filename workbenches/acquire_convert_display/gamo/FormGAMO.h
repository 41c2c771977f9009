#pragma once

#include "kit/Module.h"

namespace quindol {

// "GAMO: Plot of Pole Figures with Individual Orientations": the orientation file, the hkl file
// with its lattice, the orientations to plot, the display options and the output device.
class FormGAMO final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormGAMO(const kit::Declaration& declaration);
};

}  // namespace quindol
