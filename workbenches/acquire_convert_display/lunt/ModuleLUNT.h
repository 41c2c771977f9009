#pragma once

#include "kit/Module.h"

namespace quindol {

// LUNT displays alpha-beta scans of epitaxial textures and, when asked, corrects them with a
// defocusing curve.
kit::Module& luntModule();
void LUNTLoad();

}  // namespace quindol
