#pragma once

#include "kit/Module.h"

class QTableWidget;

namespace quindol {

// "PELK: Evaluates Determinacy of ODF based on Experimental Data": an optional pole-figure file,
// symmetry and lattice, and the reflections with the polar-angle range each is measured in.
class FormPELK final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    explicit FormPELK(const kit::Declaration& declaration);
    QTableWidget* GridHKL;
};

}  // namespace quindol
