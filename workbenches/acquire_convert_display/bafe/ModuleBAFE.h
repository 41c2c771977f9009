#pragma once

#include "kit/Module.h"

namespace quindol {

// BAFE draws contour plots of up to 15 pole figures or ODF sections of one data file on a
// printer, the screen or into a PostScript file; the plot is its result, nothing is reported.
kit::Module& bafeModule();
void BAFELoad();

}  // namespace quindol
