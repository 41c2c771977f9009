#pragma once

#include "kit/Module.h"
#include "kit/PoleFigureTable.h"

class QTableWidget;

namespace quindol {

// "TEPA: Correction on Reflection Pole Figures": the raw data file and its grid type, the
// option frame of that grid type (5 x 5 or hexagonal, in the same place), and the table of the
// pole figures with their background and defocusing files.
class FormTEPA final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    FormTEPA(const kit::Declaration& declaration, const kit::PoleFigureTable& table);

    QTableWidget* GridHKLData;
};

}  // namespace quindol
