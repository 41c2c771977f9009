#pragma once

#include "kit/Module.h"

namespace quindol {

// UVRA: the volume of a texture component, a sphere in orientation space given by its centre
// and a point on its surface. Unlike the other workbenches on a binary ODF, it keeps the ODF's
// header values in its settings file and reads the file's header only when a file is picked.
kit::Module& uvraModule();
void UVRALoad();

}  // namespace quindol
