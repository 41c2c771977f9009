#pragma once

#include "kit/Module.h"

class QTableWidget;

namespace quindol {

// "RUNI: Computes Pole Figures from Individual Orientations": the component file (opened or
// created with the component-file editor), its symmetry and lattice (information only), the
// reflections wanted and the imposed Gauss width.
class FormRUNI final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormRUNI(const kit::Declaration& declaration);

    QTableWidget* GridHKL = nullptr;
};

}  // namespace quindol
