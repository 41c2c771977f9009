#pragma once

#include "harmonic/nuri_voke/CoefficientFigureTable.h"
#include "kit/ReflectionGrid.h"
#include "kit/WorkbenchForm.h"

class QTableWidget;

namespace quindol {

// FormNURI and FormVOKE: the coefficient file with its header information, its lattice (for
// checking only), the degree to use, and the table of directions, with Run, Help and Close
// (wired by the kit's module).
class FormCoefficientFigures final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormCoefficientFigures(FigureKind kind);

    // The table's shape: the member's weight header, indices from -16 to 16.
    static kit::ReflectionGrid gridShape(FigureKind kind);

    QTableWidget* GridHKL;
};

}  // namespace quindol
