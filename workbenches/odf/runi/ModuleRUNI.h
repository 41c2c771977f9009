#pragma once

#include "kit/Module.h"

namespace quindol {

// RUNI calculates pole figures from a model of standard Gaussian components kept in a
// component file (".CPT"), which the component-file editor creates.
kit::Module& runiModule();
void RUNILoad();

}  // namespace quindol
