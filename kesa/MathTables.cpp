/*
 * Builds ln k! as a running sum of logarithms, together with sqrt(k), for k up to 2 * max(lend, 1)
 * + 2, so a lend of 0 or less still gives tables up to 4.
 */
#include "MathTables.h"

#include <algorithm>
#include <cmath>

namespace kesa {

FactorialTables::FactorialTables(int lend) {
    const int top = 2 * std::max(lend, 1) + 2;
    lnFactorial.assign(static_cast<std::size_t>(top) + 1, 0.0);
    root.assign(static_cast<std::size_t>(top) + 1, 0.0);
    for (int k = 1; k <= top; ++k) {
        lnFactorial[k] = lnFactorial[k - 1] + std::log(static_cast<double>(k));
        root[k] = std::sqrt(static_cast<double>(k));
    }
}

}  // namespace kesa
