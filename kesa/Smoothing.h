#pragma once

#include <ostream>
#include <vector>

namespace kesa {

// x = ln 2 / (2 sin^2(pi B / 720)), the Bessel argument of a Gauss half width B in degrees.
double smoothingArgument(double halfWidth);

// F(l) for l = 0 ... lend (F(0) = 1): 2l + 1 without smoothing (B = 0), otherwise
// (v(l) - v(l+1)) / (v(0) - v(1)) with v the scaled Bessel functions at smoothingArgument(B).
// Every coefficient of degree l is multiplied by F(l). Half widths below about 0.95 degrees,
// where the recurrence grows long and the differences cancel, take the large-argument
// expansion of the Bessel functions instead.
std::vector<double> smoothingFactors(double halfWidth, int lend, std::ostream& console);

}  // namespace kesa
