#pragma once

#include "harmonic/nuri_voke/CoefficientFigureTable.h"
#include "kit/Module.h"

namespace quindol {

// NURI (pole figures) and VOKE (inverse pole figures) from a coefficient file, both through
// the program NURI.
kit::Module& coefficientFiguresModule(FigureKind kind);
void NURILoad();
void VOKELoad();

}  // namespace quindol
