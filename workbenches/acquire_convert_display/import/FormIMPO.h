#pragma once

#include "kit/Module.h"
#include "kit/WorkbenchForm.h"

namespace quindol {

// "IMPO: Import of EBSD Maps and Diffractometer Pole Figures": the measured file, what it was
// found to be, the phase and quality to import, and the file to write.
class FormIMPO final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormIMPO(const kit::Declaration& declaration);
};

}  // namespace quindol
