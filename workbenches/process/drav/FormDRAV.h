#pragma once

#include "kit/WorkbenchForm.h"

namespace quindol {

// "DRAV: Calculation of Polycrystal Tensor Properties": the binary ODF and, for information,
// the single-crystal tensor file chosen in the tensor dialog; Back to Tensor returns to it.
class FormDRAV final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    FormDRAV();
};

}  // namespace quindol
