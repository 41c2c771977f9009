#pragma once

#include "kit/Checks.h"

namespace quindol {

// The first warnings of the contour-plotting workbenches' ReadCFG: no plots, and an output
// device or port outside its list.
kit::Checks plotReadChecks();

}  // namespace quindol
