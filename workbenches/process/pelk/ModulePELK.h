#pragma once

#include "kit/Module.h"
#include "kit/ReflectionGrid.h"

namespace quindol {

// PELK evaluates how well a set of pole figures determines an ODF. A pole-figure file is
// optional ("No Data File"); PELK.CFG is the program's only input.
kit::Module& pelkModule();
void PELKLoad();

// GridHKL with the columns "H", "K", "L", "Min.", "Max." (the polar-angle range).
kit::ReflectionGrid pelkReflectionGrid();

}  // namespace quindol
