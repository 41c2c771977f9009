/*
 * Evaluates one degree's real harmonics at one orientation as a crystal-by-sample table. It builds
 * the reduced rotation matrices at beta and pi - beta once, works out the angle factors of each
 * entry, and then combines them for each pair. Member scratch is reused between calls.
 */
#include "BasisValues.h"

#include "ReducedRotation.h"

#include <cmath>

namespace kesa {
namespace {

constexpr double kNegligible = 1e-10;

// c(k, x) of the function formula.
double trigForm(int k, double x) {
    if (k > 0) return std::cos(k * x);
    if (k < 0) return std::sin(-k * x);
    return std::sqrt(0.5);
}

double negligibleToZero(double v) { return std::fabs(v) < kNegligible ? 0.0 : v; }

}  // namespace

void BasisValues::evaluate(int l, const std::vector<BasisEntry>& crystal, const std::vector<BasisEntry>& sample,
                           double alpha, double beta, double gamma, Matrix& values) {
    const double pi = std::acos(-1.0);
    reducedRotationMatrix(l, beta, tables_, dBeta_);
    // Both matrices are indexed by each entry's index field, not by its position in the list.
    reducedRotationMatrix(l, pi - beta, tables_, dMirror_);

    // The angle factors depend on one side only; work them out once per entry.
    crystalEven_.resize(crystal.size());
    crystalOdd_.resize(crystal.size());
    for (std::size_t i = 0; i < crystal.size(); ++i) {
        // Gamma enters only the crystal factors and alpha only the sample factors, so these loops
        // make 2 x (crystal + sample) trig calls instead of calls for every pair.
        crystalEven_[i] = trigForm(crystal[i].signedIndex, -gamma);
        crystalOdd_[i] = trigForm(-crystal[i].signedIndex, gamma);
    }
    sampleEven_.resize(sample.size());
    sampleOdd_.resize(sample.size());
    for (std::size_t j = 0; j < sample.size(); ++j) {
        sampleEven_[j] = trigForm(sample[j].signedIndex, alpha);
        sampleOdd_[j] = trigForm(-sample[j].signedIndex, -alpha);
    }

    const double parity = (l % 2 == 0) ? 1.0 : -1.0;
    values.resize(static_cast<int>(crystal.size()), static_cast<int>(sample.size()));
    for (std::size_t i = 0; i < crystal.size(); ++i) {
        const int an = crystal[i].index;
        for (std::size_t j = 0; j < sample.size(); ++j) {
            const int am = sample[j].index;
            const double p = dBeta_(an, am);
            // The mirror term is read with its indices swapped, (am, an), while p uses (an, am).
            const double q = parity * dMirror_(am, an);
            const double s = negligibleToZero(p + q);
            const double d = negligibleToZero(p - q);
            values(static_cast<int>(i), static_cast<int>(j)) =
                s * crystalEven_[i] * sampleEven_[j] + d * crystalOdd_[i] * sampleOdd_[j];
        }
    }
}

}  // namespace kesa
