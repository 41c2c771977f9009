#pragma once

#include "FourierMoments.h"
#include "HarmonicSums.h"

#include <optional>

namespace kesa {

// The weighted sums of every degree from the trigonometric moments of the orientations.
// d^l_{m'm}(beta) is a short Fourier series in beta whose terms come from d^l(pi / 2):
//   d^l_{m'm}(beta) = i^(m - m') sum_k d^l_{k m'}(pi / 2) d^l_{k m}(pi / 2) exp(i k beta),
// so every symmetric function is a fixed combination of exp(i (a alpha + k beta + c gamma))
// and its sum over the orientations a combination of the moments M(a, k, c). The moments
// up to `lend` are worked out once, on the first degree asked for; each degree then costs
// O(l^3) whatever the number of orientations. (The reference path sets S and D below 1e-10
// to zero orientation by orientation; here they are summed as they are, which changes a
// sum by less than 1e-10 of the sum of the weights.)
class FourierHarmonicSums final : public HarmonicSums {
public:
    FourierHarmonicSums(const std::vector<Orientation>& orientations, const FactorialTables& tables, int lend,
                        int threads = defaultThreads());
    // From moments up to `lend` worked out beforehand (a stream of orientations).
    FourierHarmonicSums(FourierMoments moments, const FactorialTables& tables, int lend);

    Matrix sum(const DegreeFunctions& degree) override;

    // The processors the system reports, at most 8 (2 when it reports none).
    static int defaultThreads();

private:
    struct PairSums;
    PairSums pairSums(int l, int an, int am) const;

    const std::vector<Orientation>* orientations_;  // none when the moments came ready
    const FactorialTables& tables_;
    int lend_;
    int threads_;
    std::optional<FourierMoments> moments_;
    Matrix halfTurn_;  // d^l(pi / 2)
    Matrix crystalCombined_;
    Matrix combined_;
};

}  // namespace kesa
