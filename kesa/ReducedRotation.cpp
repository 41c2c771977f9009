#include "ReducedRotation.h"

#include <cmath>

namespace kesa {
namespace {

// Below this exponent the top entry exp(E) of a column is too small to start the recurrence
// from directly; the column is then run on a scaled copy instead (see scaledColumn).
constexpr double kSmallestStartExponent = -175.0;

// Below this angle the matrix is the identity to far better than floating-point accuracy
// (its other entries are of order l theta), while single recurrence steps, which grow by up
// to l / sin(theta), could overflow.
constexpr double kSmallestAngle = 1e-100;

struct Angle {
    double cosTheta;
    double sinTheta;
};

// Rows m' = l - 1 down to m of column m, from its top entry d(l, m) already in place;
// `rescale` is told of every row as soon as it is computed.
template <typename Rescale>
void runColumn(int l, int m, const Angle& a, const FactorialTables& t, Matrix& d, Rescale rescale) {
    if (l - 1 < m) return;
    d(l - 1, m) = (m - l * a.cosTheta) * std::sqrt(2.0 / l) * d(l, m) / a.sinTheta;
    rescale(l - 1);
    for (int mp = l - 2; mp >= m; --mp) {
        d(mp, m) = (2.0 * (m - (mp + 1) * a.cosTheta) / a.sinTheta * d(mp + 1, m)
                    - t.root[l - mp - 1] * t.root[l + mp + 2] * d(mp + 2, m))
                   / (t.root[l + mp + 1] * t.root[l - mp]);
        rescale(mp);
    }
}

// A column whose top entry exp(E) lies below e^-175. Its lower entries can still be of
// order 1 (near theta = 0 the diagonal tends to 1), so instead of starting from zero the
// recurrence starts from +-1 and carries the factor exp(E) as a logarithm, rescaling on the
// way so that nothing overflows; the factor is applied at the end.
void scaledColumn(int l, int m, double exponent, double sign, const Angle& a, const FactorialTables& t,
                  Matrix& d) {
    constexpr double kLimit = 1e100;
    const double lnLimit = std::log(kLimit);
    double lnScale = exponent;
    d(l, m) = sign;
    runColumn(l, m, a, t, d, [&](int mp) {
        if (std::fabs(d(mp, m)) <= kLimit) return;
        for (int r = l; r >= mp; --r) d(r, m) /= kLimit;
        lnScale += lnLimit;
    });
    const double factor = std::exp(lnScale);
    for (int r = l; r >= m; --r) d(r, m) *= factor;
}

}  // namespace

void reducedRotationMatrix(int l, double theta, const FactorialTables& t, Matrix& d) {
    d.resize(l + 1, l + 1);
    const double pi = std::acos(-1.0);
    if (theta < kSmallestAngle) {
        for (int m = 0; m <= l; ++m) d(m, m) = 1.0;
        return;
    }
    if (theta >= pi) {
        d(0, 0) = (l % 2 == 0) ? 1.0 : -1.0;
        return;
    }
    const Angle a{std::cos(theta), std::sin(theta)};
    const double lnCosHalf = std::log(std::cos(theta / 2.0));
    const double lnSinHalf = std::log(std::sin(theta / 2.0));
    for (int m = 0; m <= l; ++m) {
        const double exponent = 0.5 * (t.lnFactorial[2 * l] - t.lnFactorial[l + m] - t.lnFactorial[l - m])
                                + (l + m) * lnCosHalf + (l - m) * lnSinHalf;
        const double sign = ((l + m) % 2 == 0) ? 1.0 : -1.0;
        if (exponent > kSmallestStartExponent) {
            d(l, m) = sign * std::exp(exponent);
            runColumn(l, m, a, t, d, [](int) {});
        } else {
            scaledColumn(l, m, exponent, sign, a, t, d);
        }
    }
    for (int mp = 0; mp <= l; ++mp)
        for (int m = mp + 1; m <= l; ++m) d(mp, m) = ((mp + m) % 2 == 0 ? 1.0 : -1.0) * d(m, mp);
}

}  // namespace kesa
