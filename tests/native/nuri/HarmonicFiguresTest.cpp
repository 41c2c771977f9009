#include "NuriTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace nuri::testing {
namespace {

using kesa::testing::groupElements;

double largestMagnitude(const std::vector<double>& values) {
    double m = 0.0;
    for (double v : values) m = std::max(m, std::fabs(v));
    return m;
}

std::vector<double> figureAt(const CoefficientSet& set, int lmax, Task task, const FigureRequest& figure,
                             const programs::SphereGrid& grid) {
    return harmonicFigures(set, lmax, task, {figure}, grid).front();
}

struct SymmetryCase {
    int crystalCode, sampleCode, lmax;
};

class PathIntegralTest : public ::testing::TestWithParam<SymmetryCase> {};

// (a) and (e): every value is the mean of the ODF over the rotations that take h to y.
TEST_P(PathIntegralTest, PoleAndInversePoleFiguresAreTheOdfMeanAlongThePath) {
    const SymmetryCase c = GetParam();
    const CoefficientSet set = randomCoefficients(c.crystalCode, c.sampleCode, c.lmax, 7u * c.crystalCode + c.sampleCode);
    OdfReference odf(set, c.lmax);
    const int points = 2 * c.lmax + 3;
    const std::vector<Vector3> crystal = {{1, 2, 3}, {0.3, -0.2, 0.9}, {0, 0, 1}, {1, 0, 0}, {-0.5, 0.7, 0.1}};
    const std::vector<Vector3> sample = {{0.2, 0.4, 0.8}, {1, 1, 0.05}, {0, 0, 1}, {-0.6, 0.1, 0.3}};
    for (const Vector3& h : crystal)
        for (const Vector3& y : sample) {
            const double expected = pathMean(odf, h, y, points);
            const double mirrored = pathMean(odf, {-h[0], -h[1], -h[2]}, y, points);
            const double scale = std::max(1.0, std::fabs(expected));
            const double pole = figureAt(set, c.lmax, Task::PoleFigures, {{h, false, 1.0}}, pointGrid(y)).front();
            const double inverse = figureAt(set, c.lmax, Task::InversePoleFigures, {{y, false, 1.0}}, pointGrid(h)).front();
            const double reduced = figureAt(set, c.lmax, Task::PoleFigures, {{h, true, 1.0}}, pointGrid(y)).front();
            const double reducedInverse =
                figureAt(set, c.lmax, Task::InversePoleFigures, {{y, true, 1.0}}, pointGrid(h)).front();
            EXPECT_NEAR(pole, expected, 1e-9 * scale);
            EXPECT_NEAR(inverse, expected, 1e-9 * scale);
            // reduced: h and -h together, as diffraction sees them
            EXPECT_NEAR(reduced, (expected + mirrored) / 2, 1e-9 * scale);
            EXPECT_NEAR(reducedInverse, (expected + mirrored) / 2, 1e-9 * scale);
        }
}

INSTANTIATE_TEST_SUITE_P(Groups, PathIntegralTest,
                         ::testing::Values(SymmetryCase{1, 1, 6}, SymmetryCase{7, 1, 12}, SymmetryCase{7, 3, 14},
                                           SymmetryCase{3, 2, 9}, SymmetryCase{11, 4, 8}, SymmetryCase{6, 1, 10},
                                           SymmetryCase{9, 3, 7}, SymmetryCase{7, 7, 16}),
                         [](const auto& info) {
                             return "crystal" + std::to_string(info.param.crystalCode) + "_sample"
                                    + std::to_string(info.param.sampleCode);
                         });

// Overlapping reflections: the weighted mean of their figures.
TEST(HarmonicFigures, OverlappingDirectionsAreAveragedWithTheirWeights) {
    const CoefficientSet set = randomCoefficients(3, 1, 8, 11);
    OdfReference odf(set, 8);
    const Vector3 h1{1, 1, 1}, h2{0, 0, 1}, y{0.3, 0.5, 0.7};
    const double p1 = pathMean(odf, h1, y, 20);
    const double p2 = pathMean(odf, h2, y, 20);
    const double value = figureAt(set, 8, Task::PoleFigures, {{h1, false, 0.75}, {h2, false, 0.25}}, pointGrid(y)).front();
    EXPECT_NEAR(value, 0.75 * p1 + 0.25 * p2, 1e-10);
    // weights in any units: 60 and 20 are the same shares
    const double same = figureAt(set, 8, Task::PoleFigures, {{h1, false, 60}, {h2, false, 20}}, pointGrid(y)).front();
    EXPECT_NEAR(same, value, 1e-12);
}

// (c) No texture beyond degree 0, or L max 0: 1 m.r.d. everywhere.
TEST(HarmonicFigures, NoCoefficientsGiveOneEverywhere) {
    CoefficientSet set = randomCoefficients(7, 3, 10, 3, 0.0);
    for (Task task : {Task::PoleFigures, Task::InversePoleFigures})
        for (double v : figureAt(set, 10, task, {{{1, 1, 0}, false, 1.0}}, programs::fileGrid())) EXPECT_NEAR(v, 1.0, 1e-14);
    set = randomCoefficients(7, 3, 10, 3);
    for (double v : figureAt(set, 0, Task::PoleFigures, {{{1, 1, 0}, false, 1.0}}, programs::fileGrid())) EXPECT_EQ(v, 1.0);
}

// (d) and (e): figures average 1 over the sphere, reduced ones over the hemisphere; they
// keep the sample group's symmetry (pole figures) or the crystal group's (inverse).
TEST(HarmonicFigures, FiguresAreNormalisedOverTheSphereAndTheHemisphere) {
    const int lmax = 12;
    const CoefficientSet set = randomCoefficients(7, 3, lmax, 5);
    const CapQuadrature sphere = capQuadrature(-1.0, lmax + 2, 2 * lmax + 3);
    const CapQuadrature hemisphere = capQuadrature(0.0, lmax + 2, 2 * lmax + 3);
    for (Task task : {Task::PoleFigures, Task::InversePoleFigures}) {
        const Vector3 fixed{1, 2, 4};
        const std::vector<FigureRequest> figures = {{{fixed, false, 1.0}}, {{fixed, true, 1.0}}};
        const auto whole = harmonicFigures(set, lmax, task, figures, sphere.grid);
        const auto half = harmonicFigures(set, lmax, task, figures, hemisphere.grid);
        EXPECT_NEAR(integrate(whole[0], sphere.weights), 1.0, 1e-12);
        EXPECT_NEAR(integrate(whole[1], sphere.weights), 1.0, 1e-12);
        EXPECT_NEAR(integrate(half[1], hemisphere.weights), 1.0, 1e-12);
        EXPECT_GT(largestMagnitude(half[1]), 1.05);  // a textured figure, not a flat one
    }
}

// The figure at y equals the figure at s y for every element s of the sample group (pole
// figures) or at s h for the crystal group (inverse pole figures).
TEST(HarmonicFigures, FiguresKeepTheSymmetryOfTheirGroup) {
    struct Case {
        int crystalCode, sampleCode;
        Task task;
        int group;  // the rotation group acting on the grid's side
    };
    for (const Case c : {Case{7, 3, Task::PoleFigures, 22}, Case{1, 5, Task::PoleFigures, 42},
                         Case{7, 1, Task::InversePoleFigures, 43}, Case{11, 2, Task::InversePoleFigures, 62}}) {
        const CoefficientSet set = randomCoefficients(c.crystalCode, c.sampleCode, 10, 9);
        const Vector3 fixed{0.2, 0.3, 0.9};
        const Vector3 v = unit({0.35, -0.5, 0.8});
        const double base = figureAt(set, 10, c.task, {{fixed, false, 1.0}}, pointGrid(v)).front();
        for (const Rotation& s : groupElements(c.group)) {
            const double turned = figureAt(set, 10, c.task, {{fixed, false, 1.0}}, pointGrid(rotate(s, v))).front();
            EXPECT_NEAR(turned, base, 1e-10) << "group " << c.group;
        }
    }
}

// The file grid gives the same values as single points.
TEST(HarmonicFigures, FileGridMatchesSinglePoints) {
    const CoefficientSet set = randomCoefficients(10, 3, 20, 21);
    const programs::SphereGrid grid = programs::fileGrid();
    for (Task task : {Task::PoleFigures, Task::InversePoleFigures}) {
        const std::vector<double> values = figureAt(set, 20, task, {{{1, 0, 2}, true, 1.0}}, grid);
        for (int ring : {0, 7, 18})
            for (int a : {0, 13, 71}) {
                const programs::SphereGrid one{{grid.polar[ring]}, {grid.azimuth[a]}};
                EXPECT_NEAR(values[programs::gridIndex(ring, a)], figureAt(set, 20, task, {{{1, 0, 2}, true, 1.0}}, one).front(),
                            1e-10);
            }
    }
}

}  // namespace
}  // namespace nuri::testing
