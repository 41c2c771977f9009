#pragma once

#include "acquire_convert_display/zarn_zorv/HexGridTable.h"
#include "kit/Module.h"

namespace quindol {

// The form of either hexagonal-grid workbench: the output file to create with its title,
// the options, and the command row.
class FormHexGrid final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    FormHexGrid(const HexGridMember& member, const kit::Declaration& declaration);
};

}  // namespace quindol
