#pragma once

#include "kit/Module.h"

namespace quindol {

// DRUL shows up to 16 pole figures or ODF sections of one data file as a colour display; the
// display is its result, nothing is reported or copied.
kit::Module& drulModule();
void DRULLoad();

}  // namespace quindol
