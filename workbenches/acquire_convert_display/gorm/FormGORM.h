#pragma once

#include "kit/WorkbenchForm.h"

namespace quindol {

// "2 THETA - D": the d-spacing / Bragg angle calculator. It keeps no settings and starts no
// program; Calculate works inside the form.
class FormGORM final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    FormGORM();

private:
    void calculate();
};

// The menu's handler: the calculator, shown modally.
void GORMLoad();

}  // namespace quindol
