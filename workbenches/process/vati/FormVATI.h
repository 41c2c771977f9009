#pragma once

#include "kit/Module.h"

namespace quindol {

// "VATI: Smoothing and Sharpening of ODF": the ODF input frame, the smoothing and sharpening
// frames and the header's lattice (for checking only).
class FormVATI final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormVATI(const kit::Declaration& declaration);
};

}  // namespace quindol
