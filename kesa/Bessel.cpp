/*
 * Computes the scaled Bessel values by running the ratio recurrence downward from a high start
 * order and normalising with a sum. startEstimate supplies the first start order. The whole pass
 * is repeated from five orders higher until two passes agree to the requested digits, with at most
 * 200 passes.
 */
#include "Bessel.h"

#include <algorithm>
#include <cmath>

namespace kesa {
namespace {

// Estimate of the order at which the backward recurrence may start.
double startEstimate(double y) {
    if (y <= 10.0)
        return 1.0125 + y * (0.85777 + y * (-0.129013 + y * (0.0208645 + y * (-0.00176148 + 0.000057941 * y))));
    const double z = std::log(y) - 0.775;
    const double p = (0.775 - std::log(z)) / (1.0 + z);
    return y / (z * (1.0 + p));
}

// Passes after which the values are taken as they stand; convergence takes two or three.
constexpr int kMaxPasses = 200;

}  // namespace

std::optional<std::vector<double>> scaledBessel(double x, int n, int digits, std::ostream& console) {
    if (digits > 10 || n > 49 || n < 0 || !(x > 0.0)) {
        console << "\n  BESSEL .... UNREASONABLE ARGUMENT OR ORDER\n";
        return std::nullopt;
    }
    const double s = 2.3026 * digits + 1.3863;
    const double epsilon = 0.5 * std::pow(10.0, -digits);
    const double nu1 = n > 0 ? n * startEstimate(s / (2.0 * n)) : 0.0;
    const double nu2 = x >= s ? 1.3591 * x : 1.3591 * x * startEstimate(0.73576 * (s - x) / x);
    long long start = static_cast<long long>(std::floor(std::max(nu1, nu2) + 1.0));

    std::vector<double> v(n + 1, 0.0);
    std::vector<double> previous(n + 1, 0.0);
    std::vector<double> ratio(n + 1, 0.0);
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        double r = 0.0;
        double sigma = 0.0;
        for (long long k = start; k >= 1; --k) {
            // r is I_k / I_(k-1), and sigma gathers 2 (I_1 + I_2 + ...) / I_0. With exp(x) = I_0 +
            // 2 sum I_k, the line after the loop gives exp(-x) I_0.
            r = 1.0 / (2.0 * static_cast<double>(k) / x + r);
            sigma = (sigma + 2.0) * r;
            if (k <= n) ratio[k] = r;
        }
        v[0] = 1.0 / (sigma + 1.0);
        for (int k = 1; k <= n; ++k) v[k] = ratio[k] * v[k - 1];

        bool converged = true;
        for (int k = 0; k <= n && converged; ++k)
            converged = v[k] == previous[k] || std::fabs((v[k] - previous[k]) / v[k]) <= epsilon;
        if (converged) break;
        start += 5;
        previous = v;
    }
    return v;
}

}  // namespace kesa
