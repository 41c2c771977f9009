#pragma once

#include "TextureModel.h"

#include <string>

namespace demo {

// DEMO8.CMa: a file with two components per line, the orientations of neighbouring grains
// (Bunge angles, both drawn from the model texture), for the misorientation workbench SAVU:
// the orientation file's header, then "phi1 PHI phi2 phi1' PHI' phi2' weight" lines.
bool writeOrientationPairs(const TextureModel& model, const std::string& directory);

}  // namespace demo
