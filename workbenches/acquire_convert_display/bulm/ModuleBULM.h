#pragma once

#include "kit/Module.h"

namespace quindol {

// BULM computes a theoretical correction curve for reflection pole figures, or one from a
// measured defocusing curve.
kit::Module& bulmModule();
void BULMLoad();

}  // namespace quindol
