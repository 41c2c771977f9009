#pragma once

#include "FunctionMatrix.h"

#include <vector>

namespace kesa::bench {

// A deterministic stand-in for an EBSD map of a rolled metal: 70 % of the orientations
// scattered by about 8 degrees around the copper, brass, S, Goss and cube components, 30 %
// uniformly random; equal weights summing to 1. Angles in the program's convention, radians.
std::vector<Orientation> rollingTexture(std::size_t count, unsigned long long seed = 20260101);

}  // namespace kesa::bench
