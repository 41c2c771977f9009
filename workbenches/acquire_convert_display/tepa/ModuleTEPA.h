#pragma once

#include "kit/Module.h"

namespace quindol {

// TEPA corrects measured reflection pole figures for background and defocusing, smooths them,
// can average them over an azimuthal sector and, on the hexagonal grid, rotate them.
kit::Module& tepaModule();
void TEPALoad();

}  // namespace quindol
