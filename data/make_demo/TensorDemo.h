#pragma once

#include <string>

namespace demo {

// DEMO6.TEa: elastic stiffnesses of cubic single crystals (copper, aluminium, alpha iron; in
// GPa), one tensor set after another. Each set is a tensor file of its own: the 75-character
// title, the tensor title, the kind 4 and the 6 x 6 matrix with every value as "000.000". A
// program that reads one tensor takes the first set.
bool writeStiffnessTensors(const std::string& directory);

}  // namespace demo
