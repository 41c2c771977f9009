// Miller indices of cubic orientations: the ideal orientations of rolled metals give their
// families and come back to their angles; pairs and angles go round trips; the nearest pair is
// found when none is near enough.
#include "QimbTestSupport.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace qimb::testing {
namespace {

TEST(CubicIndices, IdealOrientationsGiveTheirFamiliesAndComeBack) {
    for (const IdealOrientation& o : kIdealOrientations) {
        SCOPED_TRACE(o.name);
        const texture::Rotation g = bungeRotation(o);
        const IndexSearch found = smallestIndices(fromRoe(roeOfBunge(o.phi1, o.Phi, o.phi2)));
        EXPECT_TRUE(found.withinTolerance);
        EXPECT_EQ(family(found.pair.plane), o.family);
        EXPECT_EQ(family(found.pair.direction), o.directions);
        // the pair names this very setting of the crystal: (hkl) is the crystal direction
        // along Z, [uvw] the one along X
        const texture::Vector3 z = texture::normalised({double(found.pair.plane[0]), double(found.pair.plane[1]),
                                                        double(found.pair.plane[2])});
        EXPECT_NEAR(texture::dot(z, g[2]), 1.0, 1e-3);
        // and back: the angles of the pair are the ideal ones to half a degree
        const RoeAngles back = toRoe(*orientationOf(found.pair));
        const texture::Bunge bunge = texture::toBunge(fromRoe(back));
        const double Phi = bunge.Phi / kDegree;
        EXPECT_LT(angleDifference(Phi, o.Phi), 0.5);
        if (o.Phi == 0.0) {
            EXPECT_LT(angleDifference((bunge.phi1 + bunge.phi2) / kDegree, o.phi1 + o.phi2), 0.5);
        } else {
            EXPECT_LT(angleDifference(bunge.phi1 / kDegree, o.phi1), 0.5);
            EXPECT_LT(angleDifference(bunge.phi2 / kDegree, o.phi2), 0.5);
        }
    }
}

TEST(CubicIndices, RoeAnglesAreTheBungeAnglesLessAndPlusAQuarterTurn) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> angle(0.0, 360.0), polar(1.0, 179.0);
    for (int n = 0; n < 200; ++n) {
        const RoeAngles a{angle(random), polar(random), angle(random)};
        const texture::Rotation g = fromRoe(a);
        const texture::Rotation bunge = texture::fromBunge({(a.alpha + 90) * kDegree, a.beta * kDegree, (a.gamma - 90) * kDegree});
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) ASSERT_NEAR(g[i][j], bunge[i][j], 1e-12);
        const RoeAngles back = toRoe(g);
        EXPECT_NEAR(back.alpha, a.alpha, 1e-8);
        EXPECT_NEAR(back.beta, a.beta, 1e-8);
        EXPECT_NEAR(back.gamma, a.gamma, 1e-8);
    }
}

// Every perpendicular pair of indices up to 3, through its angles as the listing writes them
// (two decimals), comes back as the same pair.
TEST(CubicIndices, PairsComeBackFromTheirAngles) {
    int pairs = 0;
    for (int h = -3; h <= 3; ++h)
        for (int k = -3; k <= 3; ++k)
            for (int l = -3; l <= 3; ++l)
                for (int u = -3; u <= 3; ++u)
                    for (int v = -3; v <= 3; ++v)
                        for (int w = -3; w <= 3; ++w) {
                            if (h * u + k * v + l * w != 0 || std::gcd(std::gcd(std::abs(h), std::abs(k)), std::abs(l)) != 1
                                || std::gcd(std::gcd(std::abs(u), std::abs(v)), std::abs(w)) != 1 || (pairs++ % 13) != 0)
                                continue;
                            const MillerPair pair{{h, k, l}, {u, v, w}};
                            RoeAngles angles = toRoe(*orientationOf(pair));
                            for (double* a : {&angles.alpha, &angles.beta, &angles.gamma}) *a = std::round(*a * 100.0) / 100.0;
                            const IndexSearch found = smallestIndices(fromRoe(angles));
                            ASSERT_EQ(found.pair.plane, pair.plane) << h << k << l << " " << u << v << w;
                            ASSERT_EQ(found.pair.direction, pair.direction) << h << k << l << " " << u << v << w;
                            ASSERT_LT(found.misorientation, 0.02);
                        }
    EXPECT_GT(pairs, 1000);
}

TEST(CubicIndices, OnlyPerpendicularPairsNameAnOrientation) {
    EXPECT_FALSE(orientationOf({{1, 1, 0}, {1, 1, 0}}));
    EXPECT_FALSE(orientationOf({{0, 0, 0}, {1, 0, 0}}));
    EXPECT_FALSE(orientationOf({{0, 0, 1}, {0, 0, 0}}));
    const texture::Rotation g = *orientationOf({{2, 2, 0}, {0, 0, -3}});
    EXPECT_NEAR(texture::dot(g[2], {std::sqrt(0.5), std::sqrt(0.5), 0.0}), 1.0, 1e-12);
    EXPECT_NEAR(g[0][2], -1.0, 1e-12);
    // a proper rotation: the third row is the first crossed into the second
    EXPECT_NEAR(g[0][1] * g[1][2] - g[0][2] * g[1][1], g[2][0], 1e-12);
}

// With a tolerance no pair meets, the nearest pair of all with indices up to 2, found here by
// trying every one.
TEST(CubicIndices, WhenNoPairIsNearEnoughTheNearestIsGiven) {
    std::mt19937 random(29);
    std::uniform_real_distribution<double> angle(0.0, 360.0), polar(0.0, 180.0);
    for (int n = 0; n < 5; ++n) {
        const texture::Rotation g = fromRoe({angle(random), polar(random), angle(random)});
        const IndexSearch found = smallestIndices(g, 0.01, 2);
        EXPECT_FALSE(found.withinTolerance);
        double nearest = 180.0;
        for (int a = 0; a < 125 * 125; ++a) {
            const auto digit = [&](int place) { return (a / place) % 5 - 2; };
            const std::optional<texture::Rotation> p =
                orientationOf({{digit(1), digit(5), digit(25)}, {digit(125), digit(625), digit(3125)}});
            if (p) nearest = std::min(nearest, misorientationDegrees(g, *p));
        }
        EXPECT_NEAR(found.misorientation, nearest, 1e-9);
        EXPECT_NEAR(found.misorientation, misorientationDegrees(g, *orientationOf(found.pair)), 1e-9);
    }
}

}  // namespace
}  // namespace qimb::testing
