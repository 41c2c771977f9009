#pragma once

#include "kit/Module.h"

namespace quindol {

// "BIVA Rotate Coefficients": the coefficient file, the three rotation angles and the degree.
class FormBIVA final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormBIVA(const kit::Declaration& declaration);
};

}  // namespace quindol
