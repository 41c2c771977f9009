#pragma once

#include "kit/Module.h"

namespace quindol {

// BIVA rotates the coefficients of a coefficient file by three sample rotation angles. Its Run
// prepares the program's files and starts nothing (the program is known to be faulty).
kit::Module& bivaModule();
void BIVALoad();

}  // namespace quindol
