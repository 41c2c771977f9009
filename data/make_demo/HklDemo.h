#pragma once

#include <string>

namespace demo {

// The hkl file of the orientation plots (GAMO): cub100.hkl, the cubic lattice with its
// crystal-symmetry code, then the {100} poles of the upper hemisphere.
bool writeHklFiles(const std::string& directory);

}  // namespace demo
