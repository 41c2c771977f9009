#pragma once

#include "kit/ReflectionGrid.h"
#include "kit/WorkbenchForm.h"

class QTableWidget;
class QTimer;

namespace quindol {

// "Create HKL File for GAMO": the new file's name, its crystal symmetry and lattice, and up to
// 25 reflections (the equivalent ones of the upper hemisphere) in GridHKL.
class FormHKL final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    static constexpr int kRows = 25;

    FormHKL();

    QTableWidget* GridHKL;
    QTimer* Timer1;  // asks for the file name once the dialog is on screen
};

// The grid of the dialog: H, K and L of 25 reflections, each from -16 to 16.
kit::ReflectionGrid hklGridShape();

}  // namespace quindol
