#pragma once

#include "kit/Module.h"

namespace quindol {

// "DRUL: Color Display of Pole Figures and ODFs": the data file, the display options and the
// plots to show (16 at most). Its close button is CommandClose.
class FormDRUL final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormDRUL(const kit::Declaration& declaration);
};

}  // namespace quindol
