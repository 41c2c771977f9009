#include "ExactSums.h"
#include "KernelSums.h"
#include "OrientationTestSupport.h"
#include "RoeAngles.h"
#include "SeriesSums.h"
#include "SymmetryOperations.h"

#include <gtest/gtest.h>

#include <sstream>

namespace orientation::testing {
namespace {

using texture::multiply;
using texture::transposed;

constexpr double kTolerance = 0.01;

struct SumsCase {
    int crystalCode, sampleCode;
    double halfWidth;
    int threads;
};

class KernelSumsTest : public ::testing::TestWithParam<SumsCase> {};

// The sums equal the definition at every node but for the tails left out: never above it,
// never more than the tolerance below it.
TEST_P(KernelSumsTest, SumsAreTheSymmetrisedKernelAtEveryNode) {
    const SumsCase c = GetParam();
    const texture::OdfBox box = *texture::odfBox(c.crystalCode, c.sampleCode);
    const texture::GaussKernel kernel(c.halfWidth);
    const std::vector<kesa::Orientation> set = awkwardOrientations(c.crystalCode * 100 + c.sampleCode);
    zude::KernelSums sums(box, kernel, kTolerance, c.threads);
    sums.add({set.begin(), set.begin() + 4});
    sums.add({set.begin() + 4, set.end()});
    double weights = 0.0;
    for (const kesa::Orientation& o : set) weights += o.weight;
    const std::vector<double> fast = sums.boxValues(weights);
    const std::vector<double> exact = bruteForce(box, kernel, set);
    double largest = 0.0, worstBelow = 0.0, worstAbove = 0.0;
    for (std::size_t i = 0; i < exact.size(); ++i) {
        largest = std::max(largest, exact[i]);
        worstBelow = std::max(worstBelow, exact[i] - fast[i]);
        worstAbove = std::max(worstAbove, fast[i] - exact[i]);
    }
    EXPECT_LE(worstBelow, kTolerance + 1e-9 * largest);
    EXPECT_LE(worstAbove, 1e-9 * largest);
    EXPECT_GT(largest, 10.0);  // the set is sharp enough for the test to see its peaks
}

INSTANTIATE_TEST_SUITE_P(Symmetries, KernelSumsTest,
                         ::testing::Values(SumsCase{1, 1, 12.0, 1}, SumsCase{7, 1, 8.0, 2}, SumsCase{7, 3, 10.0, 1},
                                           SumsCase{6, 2, 9.0, 1}, SumsCase{11, 4, 14.0, 2}, SumsCase{9, 3, 6.0, 1},
                                           SumsCase{5, 2, 3.0, 1}, SumsCase{7, 7, 8.0, 1}, SumsCase{11, 11, 10.0, 1},
                                           SumsCase{3, 6, 12.0, 1}));

// The two routes compute the same function: where KESA's series converges (a wide kernel)
// the kernel sums and the series agree to their two tolerances.
TEST(KernelAndSeriesTest, BothRoutesGiveTheSameOdf) {
    for (const auto& [crystal, sample] : std::vector<std::pair<int, int>>{{7, 3}, {1, 1}, {9, 7}}) {
        const texture::OdfBox box = *texture::odfBox(crystal, sample);
        const double halfWidth = 20.0;
        const texture::GaussKernel kernel(halfWidth);
        std::ostringstream quiet;
        const std::vector<double> remainders = kernel.seriesRemainders(47, quiet);
        int degree = 1;
        while (remainders[degree] > kTolerance) ++degree;
        std::vector<kesa::Orientation> set = awkwardOrientations(5);
        zude::KernelSums direct(box, kernel, kTolerance);
        zude::SeriesSums series(box, halfWidth, degree, 1);
        direct.add(set);
        series.add(set);
        double weights = 0.0;
        for (const kesa::Orientation& o : set) weights += o.weight;
        const std::vector<double> a = direct.boxValues(weights);
        const std::vector<double> b = series.boxValues(weights, quiet);
        double worst = 0.0, largest = 0.0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            worst = std::max(worst, std::fabs(a[i] - b[i]));
            largest = std::max(largest, a[i]);
        }
        EXPECT_LT(worst, 2 * kTolerance) << crystal << "/" << sample << " at degree " << degree;
        EXPECT_GT(largest, 3.0);
    }
}

}  // namespace
}  // namespace orientation::testing
