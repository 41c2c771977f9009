#pragma once

#include "kit/Module.h"

namespace quindol {

// SUBE draws rectangular contour plots of ODF sections or pole figures: a reduced BAFE with the
// same plot selection, output devices and contour system; the plot is its result.
kit::Module& subeModule();
void SUBELoad();

}  // namespace quindol
