#pragma once

#include "kit/Module.h"

namespace quindol {

// IMPO imports measured data: an EBSD map (.ang, .ctf) into an orientation file of one phase,
// or diffractometer pole figures (.epf/.raw, .xrdml) into a pole-figure file.
kit::Module& impoModule();
void IMPOLoad();

}  // namespace quindol
