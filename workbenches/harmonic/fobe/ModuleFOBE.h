#pragma once

#include "kit/Module.h"

namespace quindol {

// FOBE computes harmonic coefficients from a binary ODF.
kit::Module& fobeModule();
void FOBELoad();

}  // namespace quindol
