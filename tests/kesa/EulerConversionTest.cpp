// Euler angles of the orientation files into the program's convention.
#include "EulerConversion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kesa {
namespace {

void expectAngles(const EulerAngles& actual, const EulerAngles& expected) {
    EXPECT_NEAR(actual.alpha, expected.alpha, 1e-9);
    EXPECT_NEAR(actual.beta, expected.beta, 1e-9);
    EXPECT_NEAR(actual.gamma, expected.gamma, 1e-9);
}

TEST(KesaEulerConversion, ConventionCodesBecomeConversionCodes) {
    const std::pair<int, int> cases[] = {{1, 3}, {2, 1}, {3, 14}, {4, 9}, {5, 6}, {0, 1}, {6, 1}, {-3, 1}};
    for (const auto& [convention, code] : cases) EXPECT_EQ(conversionCode(convention), code) << convention;
}

TEST(KesaEulerConversion, EachConventionIntoTheProgramsOwn) {
    const struct {
        int code;
        double a1, a2, a3;
        EulerAngles expected;
    } cases[] = {
        {1, 0, 0, 0, {270, 0, 90}},         // Bunge
        {9, 10, 20, 30, {10, 20, 150}},     // Kocks
        {3, 370, 20, -10, {10, 20, 350}},   // Roe/Matthies, reduced
        {14, 100, 30, 300, {350, 30, 330}}, // Canova
        {1, 45, 190, 270, {315, 190, 0}},   // beta is never reduced; 360 becomes 0
        {6, 0, 0, 45, {45, 0, 0}},          // axis-angle about z
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        expectAngles(toProgramConvention(c.code, c.a1, c.a2, c.a3), c.expected);
    }
}

TEST(KesaEulerConversion, ReductionIntoOneTurn) {
    const std::pair<double, double> cases[] = {{360, 0}, {-360, 0}, {725, 5}, {-1, 359}, {0, 0}, {1e300, std::fmod(1e300, 360.0)}};
    for (const auto& [in, out] : cases) EXPECT_DOUBLE_EQ(reduceDegrees(in), out) << in;
}

TEST(KesaEulerConversion, AxisAngleCases) {
    expectAngles(axisAngleToEuler(30, 60, 0), {0, 0, 0});
    expectAngles(axisAngleToEuler(30, 60, 360), {0, 0, 0});
    expectAngles(axisAngleToEuler(30, 180, 45), {315, 0, 0});
    expectAngles(axisAngleToEuler(100, 90, 180), {20, 180, 0});
    // General axes give the rotation by omega about the axis: 90 degrees about x and about y,
    // 120 degrees about [111] (the threefold axis x -> y -> z). Near 0 the arc cosine leaves
    // about 1e-6 degrees.
    const auto expectTurns = [](const EulerAngles& actual, const EulerAngles& expected) {
        EXPECT_NEAR(std::remainder(actual.alpha - expected.alpha, 360.0), 0.0, 1e-5);
        EXPECT_NEAR(actual.beta, expected.beta, 1e-9);
        EXPECT_NEAR(std::remainder(actual.gamma - expected.gamma, 360.0), 0.0, 1e-5);
    };
    expectTurns(axisAngleToEuler(0, 90, 90), {270, 90, 90});
    expectTurns(axisAngleToEuler(90, 90, 90), {0, 90, 0});
    const double theta = std::acos(1.0 / std::sqrt(3.0)) * 180.0 / std::acos(-1.0);
    expectTurns(axisAngleToEuler(45, theta, 120), {0, 90, 90});
}

}  // namespace
}  // namespace kesa
