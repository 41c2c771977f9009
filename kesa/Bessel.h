#pragma once

#include <optional>
#include <ostream>
#include <vector>

namespace kesa {

// v(k) = exp(-x) I_k(x), k = 0 ... n, the scaled modified Bessel functions of the first kind,
// to `digits` significant digits, by Gautschi's backward recurrence with a normalising sum
// and an automatically chosen starting order. Arguments outside digits <= 10, 0 <= n <= 49,
// x > 0 print the "UNREASONABLE ARGUMENT OR ORDER" lines on `console` and give nothing.
std::optional<std::vector<double>> scaledBessel(double x, int n, int digits, std::ostream& console);

}  // namespace kesa
