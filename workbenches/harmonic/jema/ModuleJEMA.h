#pragma once

#include "kit/Module.h"

namespace quindol {

// JEMA computes an ODF or MDF from a coefficient file: binary ODFs of the even, odd or complete
// series and, on request, text omega sections.
kit::Module& jemaModule();
void JEMALoad();

}  // namespace quindol
