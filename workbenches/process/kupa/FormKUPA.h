#pragma once

#include "kit/WorkbenchForm.h"

class QTableWidget;

namespace quindol {

// "KUPA : Wave velocity surfaces from stiffness tensor (p, s1, s2)": a tensor file of sets,
// stepped through with Skip Set, the current set's stiffness in the tensor grid, the density.
class FormKUPA final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    FormKUPA();
    QTableWidget* grid() const { return grid_; }

private:
    QTableWidget* grid_;
};

}  // namespace quindol
