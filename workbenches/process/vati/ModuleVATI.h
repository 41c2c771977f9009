#pragma once

#include "kit/Module.h"

namespace quindol {

// VATI smooths and, on request, sharpens a binary ODF: the declared workbench that the others
// copy (see workbenches/README.md).
kit::Module& vatiModule();
void VATILoad();

}  // namespace quindol
