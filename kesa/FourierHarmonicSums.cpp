#include "FourierHarmonicSums.h"

#include "ReducedRotation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <utility>

namespace kesa {
namespace {

using Complex = FourierMoments::Complex;

// One exponential term u exp(i e x) of a trigonometric form.
struct Term {
    int exponent;
    Complex factor;
};

// c(k, s x) of the function formula (s = +-1) as a sum of exponentials in x:
// cos(k x) for k > 0, sin(-k s x) for k < 0, sqrt(0.5) for k = 0.
int expand(int k, int s, std::array<Term, 2>& terms) {
    if (k == 0) {
        terms[0] = {0, Complex(std::sqrt(0.5), 0.0)};
        return 1;
    }
    if (k > 0) {
        terms[0] = {k, Complex(0.5, 0.0)};
        terms[1] = {-k, Complex(0.5, 0.0)};
        return 2;
    }
    // sin(|k| s x) = s (exp(i |k| x) - exp(-i |k| x)) / (2 i)
    terms[0] = {-k, Complex(0.0, -0.5 * s)};
    terms[1] = {k, Complex(0.0, 0.5 * s)};
    return 2;
}

// i^e for any integer e.
Complex powerOfI(int e) {
    switch (((e % 4) + 4) % 4) {
    case 0: return {1.0, 0.0};
    case 1: return {0.0, 1.0};
    case 2: return {-1.0, 0.0};
    default: return {0.0, -1.0};
    }
}

int slot(int exponent) { return exponent >= 0 ? 0 : 1; }

}  // namespace

// For one pair of indices (an, am): the sums over the orientations of the two beta series
// that make up S and D, with the alpha and gamma exponentials of either sign:
//   even(sa, sc) = sum_k [l + k even] 2 X_k M(sa am, k, sc an), odd(...) likewise for l + k odd,
// with X_k = d^l_{k,an}(pi / 2) d^l_{k,am}(pi / 2). S carries the even terms, D the odd ones.
struct FourierHarmonicSums::PairSums {
    Complex even[2][2];
    Complex odd[2][2];
};

int FourierHarmonicSums::defaultThreads() {
    // Every thread looks at every point, so many more would mostly wait on memory.
    constexpr unsigned kMostThreads = 8;
    const unsigned reported = std::thread::hardware_concurrency();
    return reported == 0 ? 2 : static_cast<int>(std::min(reported, kMostThreads));
}

FourierHarmonicSums::FourierHarmonicSums(const std::vector<Orientation>& orientations,
                                         const FactorialTables& tables, int lend, int threads)
    : orientations_(&orientations), tables_(tables), lend_(lend), threads_(threads) {}

FourierHarmonicSums::FourierHarmonicSums(FourierMoments moments, const FactorialTables& tables, int lend)
    : orientations_(nullptr), tables_(tables), lend_(lend), threads_(1), moments_(std::move(moments)) {
    if (moments_->degree() < lend) throw std::invalid_argument("moments below the highest degree");
}

FourierHarmonicSums::PairSums FourierHarmonicSums::pairSums(int l, int an, int am) const {
    const int span = 2 * l + 1;
    std::vector<double> x(span);
    const double mirror = ((an + am) % 2 == 0) ? 1.0 : -1.0;  // X_{-k} = (-1)^(an + am) X_k
    for (int k = 0; k <= l; ++k) {
        const double value = 2.0 * halfTurn_(k, an) * halfTurn_(k, am);
        x[l + k] = value;
        x[l - k] = mirror * value;
    }
    PairSums sums{};
    const int top = moments_->degree();
    for (int sa = 0; sa < (am == 0 ? 1 : 2); ++sa)
        for (int sc = 0; sc < (an == 0 ? 1 : 2); ++sc) {
            const Complex* line = moments_->line(sa == 0 ? am : -am, sc == 0 ? an : -an) + (top - l);
            Complex even = 0.0, odd = 0.0;
            // k = -l, -l + 2, ... have l + k even.
            for (int i = 0; i < span; i += 2) even += x[i] * line[i];
            for (int i = 1; i < span; i += 2) odd += x[i] * line[i];
            sums.even[sa][sc] = even;
            sums.odd[sa][sc] = odd;
        }
    if (am == 0)
        for (int sc = 0; sc < 2; ++sc) {
            sums.even[1][sc] = sums.even[0][sc];
            sums.odd[1][sc] = sums.odd[0][sc];
        }
    if (an == 0)
        for (int sa = 0; sa < 2; ++sa) {
            sums.even[sa][1] = sums.even[sa][0];
            sums.odd[sa][1] = sums.odd[sa][0];
        }
    return sums;
}

Matrix FourierHarmonicSums::sum(const DegreeFunctions& degree) {
    const int l = degree.l;
    if (l > lend_) throw std::out_of_range("degree beyond the moments worked out");
    if (!moments_) moments_ = spreadMoments(*orientations_, lend_, 13, threads_);
    const double pi = std::acos(-1.0);
    reducedRotationMatrix(l, pi / 2.0, tables_, halfTurn_);

    const std::vector<BasisEntry>& crystal = degree.crystal.basis;
    const std::vector<BasisEntry>& sample = degree.sample.basis;
    // The cosine and sine entries of one index share their pair sums.
    std::vector<std::optional<PairSums>> cache(static_cast<std::size_t>(l + 1) * (l + 1));
    Matrix values(static_cast<int>(crystal.size()), static_cast<int>(sample.size()));
    std::array<Term, 2> gammaEven, alphaEven, gammaOdd, alphaOdd;
    for (std::size_t i = 0; i < crystal.size(); ++i) {
        const int an = crystal[i].index;
        const int n = crystal[i].signedIndex;
        // value = S c(n, -gamma) c(m, alpha) + D c(-n, gamma) c(-m, -alpha)
        const int gammaEvenCount = expand(n, -1, gammaEven);
        const int gammaOddCount = expand(-n, 1, gammaOdd);
        for (std::size_t j = 0; j < sample.size(); ++j) {
            const int am = sample[j].index;
            const int m = sample[j].signedIndex;
            std::optional<PairSums>& cached = cache[static_cast<std::size_t>(an) * (l + 1) + am];
            if (!cached) cached = pairSums(l, an, am);
            const PairSums& sums = *cached;
            const int alphaEvenCount = expand(m, 1, alphaEven);
            const int alphaOddCount = expand(-m, -1, alphaOdd);
            Complex total = 0.0;
            for (int g = 0; g < gammaEvenCount; ++g)
                for (int a = 0; a < alphaEvenCount; ++a)
                    total += gammaEven[g].factor * alphaEven[a].factor
                             * sums.even[slot(alphaEven[a].exponent)][slot(gammaEven[g].exponent)];
            for (int g = 0; g < gammaOddCount; ++g)
                for (int a = 0; a < alphaOddCount; ++a)
                    total += gammaOdd[g].factor * alphaOdd[a].factor
                             * sums.odd[slot(alphaOdd[a].exponent)][slot(gammaOdd[g].exponent)];
            values(static_cast<int>(i), static_cast<int>(j)) = (powerOfI(am - an) * total).real();
        }
    }
    return combineSides(degree, values, crystalCombined_, combined_);
}

}  // namespace kesa
