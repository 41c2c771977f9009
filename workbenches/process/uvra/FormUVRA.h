#pragma once

#include "kit/Module.h"

namespace quindol {

// "UVRA: Calculates orientation volume of components": the ODF input frame, the sample
// symmetry of equivalent spheres, the Euler convention and section type, and the two points
// (centre and surface) that define the spherical component. No lattice frame.
class FormUVRA final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormUVRA(const kit::Declaration& declaration);
};

}  // namespace quindol
