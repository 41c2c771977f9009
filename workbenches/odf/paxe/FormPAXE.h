#pragma once

#include "kit/Module.h"

namespace quindol {

// "PAXE: Computes ODF from Individual Orientations": a spherical component file and a fibre
// component file, each opened or created with its editor (one of them in use at a time), the
// random part FON, the file's symmetry and lattice (information only) and the ODF parts wanted.
class FormPAXE final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormPAXE(const kit::Declaration& declaration);
};

}  // namespace quindol
