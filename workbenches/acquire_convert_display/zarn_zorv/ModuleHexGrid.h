#pragma once

#include "acquire_convert_display/zarn_zorv/HexGridTable.h"
#include "kit/Module.h"

namespace quindol {

kit::Module& hexGridModule(HexGridTool tool);
void ZARNLoad();
void ZORVLoad();

}  // namespace quindol
