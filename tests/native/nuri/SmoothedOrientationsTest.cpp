#include "NuriTestSupport.h"

#include "Coefficients.h"
#include "HarmonicSums.h"
#include "Smoothing.h"

#include <gtest/gtest.h>

#include <sstream>

namespace nuri::testing {
namespace {

using kesa::testing::fromEuler;
using kesa::testing::groupElements;

// The pole figure of one orientation smoothed by the Gauss function of half width B,
// f(omega) = exp(x cos omega) / (I0(x) - I1(x)) with x the smoothing argument of B, at the
// angle rho between its pole and the sample direction. Along the rotations taking h to y,
// cos(omega / 2) = cos(rho / 2) cos(psi / 2), so the mean over psi is
// exp(-x sin^2(rho / 2)) I0(x cos^2(rho / 2)) / (I0(x) - I1(x)).
double smoothedPole(double x, double rho) {
    const double c = std::cos(rho / 2) * std::cos(rho / 2);
    return std::exp(-x * (1 - c)) * std::cyl_bessel_i(0.0, x * c) / (std::cyl_bessel_i(0.0, x) - std::cyl_bessel_i(1.0, x));
}

double angleBetween(const Vector3& u, const Vector3& v) {
    const Vector3 a = unit(u), b = unit(v);
    return std::acos(std::clamp(a[0] * b[0] + a[1] * b[1] + a[2] * b[2], -1.0, 1.0));
}

struct SmoothingCase {
    double halfWidth;
    int crystalCode;
    double tolerance;  // of the largest value: what the series cut at degree 47 leaves out
};

class SmoothedOrientationsTest : public ::testing::TestWithParam<SmoothingCase> {};

// (b) KESA's coefficients of Gauss-smoothed orientations give the pole figure that smoothing
// the orientations' poles directly gives.
TEST_P(SmoothedOrientationsTest, PoleFigureOfCoefficientsIsTheDirectlySmoothedPoleFigure) {
    const SmoothingCase c = GetParam();
    const int lend = 47;
    std::mt19937 random(17);
    std::uniform_real_distribution<double> unitInterval(0.0, 1.0);
    std::vector<kesa::Orientation> orientations;
    const int count = 12;
    for (int i = 0; i < count; ++i)
        orientations.push_back({2 * kPi * unitInterval(random), std::acos(2 * unitInterval(random) - 1),
                                2 * kPi * unitInterval(random), 1.0 / count});

    // The coefficients as KESA computes them.
    const int crystalGroup = kesa::rotationGroupCode(c.crystalCode);
    const kesa::FactorialTables tables(lend);
    kesa::ReferenceHarmonicSums sums(orientations, tables);
    std::ostringstream quiet;
    const std::vector<double> factors = kesa::smoothingFactors(c.halfWidth, lend, quiet);
    CoefficientSet set;
    set.crystalCode = c.crystalCode;
    set.sampleCode = 1;
    set.lend = lend;
    set.degrees.resize(lend + 1);
    for (int l = 1; l <= lend; ++l) {
        const kesa::DegreeFunctions degree = kesa::prepareDegree(l, crystalGroup, 1, tables);
        if (degree.crystal.count() == 0) continue;
        set.degrees[l] = kesa::finishDegree(l, sums.sum(degree), factors[l], false).od;
    }

    const Vector3 h{1, 1, 1};
    const std::vector<Rotation> symmetry = groupElements(crystalGroup);
    const double x = kesa::smoothingArgument(c.halfWidth);
    const programs::SphereGrid grid = programs::fileGrid();
    const std::vector<double> figure = harmonicFigures(set, lend, Task::PoleFigures, {FigureRequest{FigureMember{h, false, 1.0}}}, grid).front();

    double largest = 0.0, worst = 0.0;
    for (std::size_t ring = 0; ring < grid.polar.size(); ring += 2)
        for (std::size_t a = 0; a < grid.azimuth.size(); a += 3) {
            const Vector3 y = programs::unitVector(grid.polar[ring], grid.azimuth[a]);
            double direct = 0.0;
            for (const kesa::Orientation& o : orientations) {
                const Rotation g = fromEuler(o.alpha, o.beta, o.gamma);
                for (const Rotation& s : symmetry)
                    direct += o.weight * smoothedPole(x, angleBetween(rotate(kesa::testing::multiply(g, s), h), y))
                              / symmetry.size();
            }
            largest = std::max(largest, direct);
            worst = std::max(worst, std::fabs(figure[ring * grid.azimuth.size() + a] - direct));
        }
    EXPECT_GT(largest, 2.0);  // sharp enough that the comparison means something
    EXPECT_LT(worst, c.tolerance * largest);
}

INSTANTIATE_TEST_SUITE_P(HalfWidths, SmoothedOrientationsTest,
                         ::testing::Values(SmoothingCase{10, 1, 5e-3}, SmoothingCase{15, 1, 1e-5},
                                           SmoothingCase{10, 7, 5e-3}, SmoothingCase{15, 7, 1e-5}),
                         [](const auto& info) {
                             return "B" + std::to_string(static_cast<int>(info.param.halfWidth)) + "_crystal"
                                    + std::to_string(info.param.crystalCode);
                         });

// (c) Orientations spread evenly over all rotations (a product quadrature exact up to the
// degree used) give 1 m.r.d. everywhere, in pole and inverse pole figures.
TEST(SmoothedOrientations, EvenlySpreadOrientationsGiveOneEverywhere) {
    const int lend = 12;
    const CapQuadrature beta = capQuadrature(-1.0, lend + 1, 1);
    const int turns = lend + 1;
    std::vector<kesa::Orientation> orientations;
    for (std::size_t b = 0; b < beta.grid.polar.size(); ++b)
        for (int i = 0; i < turns; ++i)
            for (int k = 0; k < turns; ++k)
                orientations.push_back({2 * kPi * i / turns, beta.grid.polar[b], 2 * kPi * (k + 0.5) / turns,
                                        beta.weights[b] / (turns * turns)});
    const kesa::FactorialTables tables(lend);
    kesa::ReferenceHarmonicSums sums(orientations, tables);
    CoefficientSet set;
    set.crystalCode = 1;
    set.sampleCode = 1;
    set.lend = lend;
    set.degrees.resize(lend + 1);
    for (int l = 1; l <= lend; ++l)
        set.degrees[l] = kesa::finishDegree(l, sums.sum(kesa::prepareDegree(l, 1, 1, tables)), 2 * l + 1, false).od;
    for (Task task : {Task::PoleFigures, Task::InversePoleFigures}) {
        const auto figures = harmonicFigures(set, lend, task, {FigureRequest{FigureMember{{1, 2, 3}, false, 1.0}}},
                                             programs::fileGrid());
        for (double v : figures.front()) EXPECT_NEAR(v, 1.0, 1e-9);
    }
}

}  // namespace
}  // namespace nuri::testing
