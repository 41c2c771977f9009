#include "Smoothing.h"

#include "Bessel.h"

#include <cmath>

namespace kesa {
namespace {

// Up to this argument (a half width of about 0.95 degrees) the Bessel recurrence is used.
// Beyond it the recurrence needs about 1.36 x steps, which for tiny half widths would run
// for hours, and v(l) - v(l+1) cancels to nothing; there the factors come from the large-x
// expansion exp(-x) I_k(x) ~ (2 pi x)^-1/2 sum_j (-1)^j a_j(k) x^-j, whose differences
// in k are taken term by term.
constexpr double kRecurrenceLimit = 20000.0;

// sum over j >= 1 of (-1)^j (a_j(k) - a_j(k + 1)) x^-j, with
// a_j(k) = a_{j-1}(k) (4k^2 - (2j - 1)^2) / (8j), a_0 = 1.
double expansionDifference(int k, double x) {
    double a = 1.0;
    double b = 1.0;
    double power = 1.0;
    double sum = 0.0;
    for (int j = 1; j <= 60; ++j) {
        const double odd = 2.0 * j - 1.0;
        a *= (4.0 * k * k - odd * odd) / (8.0 * j);
        b *= (4.0 * (k + 1.0) * (k + 1.0) - odd * odd) / (8.0 * j);
        power /= -x;
        const double term = (a - b) * power;
        sum += term;
        if (std::fabs(term) <= 1e-17 * std::fabs(sum)) break;
    }
    return sum;
}

}  // namespace

double smoothingArgument(double halfWidth) {
    const double pi = std::acos(-1.0);
    const double s = std::sin(pi * halfWidth / 720.0);
    return std::log(2.0) / (2.0 * s * s);
}

std::vector<double> smoothingFactors(double halfWidth, int lend, std::ostream& console) {
    std::vector<double> factors(static_cast<std::size_t>(std::max(lend, 0)) + 1, 1.0);
    for (int l = 1; l <= lend; ++l) factors[l] = 2.0 * l + 1.0;
    if (halfWidth == 0.0 || lend < 1) return factors;

    const double x = smoothingArgument(halfWidth);
    if (!std::isfinite(x)) return factors;  // a half width so small that nothing is smoothed
    if (x > kRecurrenceLimit) {
        const double base = expansionDifference(0, x);
        for (int l = 1; l <= lend; ++l) factors[l] = expansionDifference(l, x) / base;
        return factors;
    }
    const std::optional<std::vector<double>> v = scaledBessel(x, lend + 1, 10, console);
    if (!v) return factors;
    for (int l = 1; l <= lend; ++l) factors[l] = ((*v)[l] - (*v)[l + 1]) / ((*v)[0] - (*v)[1]);
    return factors;
}

}  // namespace kesa
