#pragma once

#include "kit/Module.h"

namespace quindol {

// ROVA converts a binary ODF into the text forms the user ticks: Ashcombe, standard listing,
// MAUD string format.
kit::Module& rovaModule();
void ROVALoad();

}  // namespace quindol
