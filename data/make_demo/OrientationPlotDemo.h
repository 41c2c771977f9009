#pragma once

#include "TextureModel.h"

#include <string>

namespace demo {

// The orientation plots' files: DEMO1.CPa, the model's components as a component file (Bunge
// angles, weights as fractions), and cub100.hkl, a cubic hkl file of the {100} poles.
bool writeOrientationPlotFiles(const TextureModel& model, const std::string& directory);

}  // namespace demo
