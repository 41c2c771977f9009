#pragma once

#include "kit/WorkbenchForm.h"

class QTableWidget;

namespace quindol {

// "Single Crystal Tensor ": the titles and file of a single-crystal tensor, its components in
// the tensor grid and the rank options that lay the grid out. OK writes the tensor file.
class FormTENSOR final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    FormTENSOR();
    QTableWidget* grid() const { return grid_; }

private:
    QTableWidget* grid_;
};

}  // namespace quindol
