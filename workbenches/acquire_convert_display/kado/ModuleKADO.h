#pragma once

#include "kit/Module.h"

namespace quindol {

// KADO enters intensities integrated with FIT2D into pole figures, optionally filling,
// smoothing and correcting them for flat-sheet absorption.
kit::Module& kadoModule();
void KADOLoad();

}  // namespace quindol
