#pragma once

#include "kit/Module.h"

namespace quindol {

// MUTA transforms a binary ODF one step per run (a rotation of the sample about Z or about Y,
// or a sample symmetry imposed) and writes it as a binary ODF, as ASCII sections on ranges
// derived from the symmetries and, when asked for, as sections on a free grid. Runs made while
// the form stays open continue from the previous result.
kit::Module& mutaModule();
void MUTALoad();

}  // namespace quindol
