#include "BinaryOdf.h"
#include "ExactSums.h"
#include "LatticeSums.h"
#include "OdfQuadrature.h"
#include "ZudeTestSupport.h"

#include <gtest/gtest.h>

namespace orientation::testing {
namespace {

constexpr double kTolerance = 0.01;     // the kernel tails left out, m.r.d.
constexpr double kLatticeError = 2e-4;  // ZUDE's bound on the interpolation, a share of the kernel's peak

struct LatticeCase {
    int crystalCode, sampleCode;
    double halfWidth;
    int threads = 1;
};

class LatticeSumsTest : public ::testing::TestWithParam<LatticeCase> {};

// The lattice ZUDE picks for the kernel gives the smoothed ODF of the definition at every
// node within the bound it promises: the tails left out plus the share of the largest value.
TEST_P(LatticeSumsTest, SumsAreTheSymmetrisedKernelWithinTheBound) {
    const LatticeCase c = GetParam();
    const texture::OdfBox box = *texture::odfBox(c.crystalCode, c.sampleCode);
    const texture::GaussKernel kernel(c.halfWidth);
    const std::optional<zude::Lattice> lattice = zude::LatticeSums::latticeFor(box, kernel, kTolerance, kLatticeError);
    ASSERT_TRUE(lattice);
    const std::vector<kesa::Orientation> set = awkwardOrientations(c.crystalCode * 100 + c.sampleCode);
    zude::LatticeSums sums(box, kernel, kTolerance, *lattice, c.threads);
    sums.add({set.begin(), set.begin() + 3});
    sums.add({set.begin() + 3, set.end()});
    double weights = 0.0;
    for (const kesa::Orientation& o : set) weights += o.weight;
    const std::vector<double> fast = sums.boxValues(weights);
    const std::vector<double> exact = bruteForce(box, kernel, set);
    double largest = 0.0, worst = 0.0;
    for (std::size_t i = 0; i < exact.size(); ++i) {
        largest = std::max(largest, exact[i]);
        worst = std::max(worst, std::fabs(fast[i] - exact[i]));
    }
    EXPECT_LE(worst, kTolerance + kLatticeError * largest) << "lattice " << lattice->steps << "/" << lattice->order;
    EXPECT_GT(largest, 10.0);  // the set is sharp enough for the test to see its peaks
}

INSTANTIATE_TEST_SUITE_P(SymmetriesAndWidths, LatticeSumsTest,
                         ::testing::Values(LatticeCase{7, 3, 5.0}, LatticeCase{7, 3, 7.5}, LatticeCase{7, 3, 10.0},
                                           LatticeCase{7, 3, 15.0}, LatticeCase{7, 1, 6.0}, LatticeCase{11, 1, 5.0},
                                           LatticeCase{11, 1, 7.5}, LatticeCase{11, 1, 12.0}, LatticeCase{1, 1, 10.0},
                                           LatticeCase{1, 1, 15.0}, LatticeCase{1, 3, 7.5}, LatticeCase{8, 2, 10.0},
                                           LatticeCase{7, 7, 10.0}, LatticeCase{3, 6, 7.5}));

// A finer lattice than needed comes closer still: the error is the interpolation's, no more.
TEST(LatticeSumsConvergenceTest, FinerLatticeComesCloser) {
    const texture::OdfBox box = *texture::odfBox(7, 3);
    const texture::GaussKernel kernel(10.0);
    const std::vector<kesa::Orientation> set = awkwardOrientations(11);
    const std::vector<double> exact = bruteForce(box, kernel, set);
    double weights = 0.0;
    for (const kesa::Orientation& o : set) weights += o.weight;
    const auto worstFor = [&](zude::Lattice lattice) {
        zude::LatticeSums sums(box, kernel, 1e-9, lattice);
        sums.add(set);
        const std::vector<double> fast = sums.boxValues(weights);
        double worst = 0.0;
        for (std::size_t i = 0; i < exact.size(); ++i) worst = std::max(worst, std::fabs(fast[i] - exact[i]));
        return worst;
    };
    const double coarse = worstFor({2, 6}), finer = worstFor({4, 6}), finest = worstFor({4, 8});
    EXPECT_LT(finer, coarse / 20.0);
    EXPECT_LT(finest, finer / 5.0);
    EXPECT_LT(finest, 1e-3);
}

// Orientations drawn uniformly: their smoothed ODF is 1 but for sampling noise, and its mean
// over orientation space (the node quadrature of the box) is 1 within the quadrature's error.
TEST(LatticeSumsMeanTest, MeanOverOrientationSpaceIsOne) {
    for (double b : {10.0, 15.0}) {
        const texture::OdfBox box = *texture::odfBox(7, 3);
        const texture::GaussKernel kernel(b);
        std::mt19937 random(7);
        std::vector<kesa::Orientation> set;
        for (int i = 0; i < 3000; ++i) set.push_back(roeOf(uniformRotation(random), 1.0 + (i % 3)));
        double weights = 0.0;
        for (const kesa::Orientation& o : set) weights += o.weight;
        zude::LatticeSums sums(box, kernel, kTolerance, *zude::LatticeSums::latticeFor(box, kernel, kTolerance, kLatticeError));
        sums.add(set);
        const std::vector<double> values = sums.boxValues(weights);
        const std::vector<double> nodeWeights = texture::boxNodeWeights(box);
        double mean = 0.0, total = 0.0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            mean += nodeWeights[i] * values[i];
            total += nodeWeights[i];
        }
        EXPECT_NEAR(mean / total, 1.0, 2e-3) << b;
    }
}

// Through the whole program: so many copies of one orientation on a node that ZUDE takes the
// lattice, triclinic on both sides so no other equivalent comes near: the node holds the
// kernel's peak K(0), the largest value of the file.
TEST(LatticeSumsRunTest, CopiesOfOneOrientationGiveThePeakAtItsNode) {
    const double b = 10.0;
    const Rotation g = texture::fromBunge({toRadians(35), toRadians(45), toRadians(20)});
    const std::vector<Rotation> copies(25000, g);
    ZudeSettings settings;
    settings.crystalCode = 1;
    settings.sampleCode = 1;
    const ZudeResult r = runZude(settings, orientationFile(1, 1, b, copies).text);
    ASSERT_EQ(r.exitCode, 0) << r.listing;
    ASSERT_NE(r.listing.find("from a lattice"), std::string::npos) << r.listing;
    EXPECT_EQ(r.listing.find("Below zero"), std::string::npos) << r.listing;  // rounding is no interpolation error
    const texture::OdfBox box = *texture::odfBox(1, 1);
    const std::vector<double>& values = r.odf.odf->values;
    const double peak = texture::GaussKernel(b).peak();
    EXPECT_NEAR(values[box.index(7, 9, 4)], peak, kLatticeError * peak);
    EXPECT_NEAR(*std::max_element(values.begin(), values.end()), values[box.index(7, 9, 4)], 1e-6 * peak);
    // Five degrees away (a rotation by 5 degrees about the sample's z axis): K(5 degrees).
    EXPECT_NEAR(values[box.index(8, 9, 4)], texture::GaussKernel(b)(toRadians(5)), kLatticeError * peak);
}

}  // namespace
}  // namespace orientation::testing
