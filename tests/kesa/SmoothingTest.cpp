// Scaled Bessel functions and the Gauss smoothing factors against the numbers of their
// definition.
#include "Bessel.h"
#include "Smoothing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <sstream>

namespace kesa {
namespace {

// The vector holds I_l(x) e^-x by index l, so element 1 over element 0 is I_1(5)/I_0(5). Each
// expected value for l from 1 to 4 is (I_l - I_{l+1}) / (I_0 - I_1), the same ratio the last test
// compares the smoothing factors with. A successful call must write nothing to the console.
TEST(KesaBessel, ArgumentFiveGivesTheKnownRatioAndFactors) {
    std::ostringstream console;
    const std::optional<std::vector<double>> v = scaledBessel(5.0, 5, 10, console);
    ASSERT_TRUE(v);
    EXPECT_NEAR((*v)[1] / (*v)[0], 0.8934, 5e-5);
    // I_0(5) e^-5 and I_1(5) e^-5 to ten digits
    EXPECT_NEAR((*v)[0], 27.239871823604442 * std::exp(-5.0), 1e-11);
    EXPECT_NEAR((*v)[1], 24.335642142450524 * std::exp(-5.0), 1e-11);
    const double expected[] = {2.351752, 2.47035, 1.798382, 1.015849};
    for (int l = 1; l <= 4; ++l)
        EXPECT_NEAR(((*v)[l] - (*v)[l + 1]) / ((*v)[0] - (*v)[1]), expected[l - 1], 5e-6) << l;
    EXPECT_EQ(console.str(), "");
}

// Each tuple changes one argument of the good call (5.0, 5, 10): a zero or negative argument,
// order 50 or -1, or 11 digits. Every one must give an empty result and the same message, and a
// fresh stream per case checks each message on its own.
TEST(KesaBessel, UnreasonableArgumentsAreRefusedWithTheirMessage) {
    for (const auto& [x, n, digits] : {std::tuple{0.0, 5, 10}, {-1.0, 5, 10}, {5.0, 50, 10}, {5.0, -1, 10}, {5.0, 5, 11}}) {
        std::ostringstream console;
        EXPECT_FALSE(scaledBessel(x, n, digits, console));
        EXPECT_EQ(console.str(), "\n  BESSEL .... UNREASONABLE ARGUMENT OR ORDER\n");
    }
}

// A half width of 10 gives the argument 182.153. The factors divided by 2l+1 fall steadily from
// 0.99450 at l = 1 to 0.94637 at l = 4.
TEST(KesaSmoothing, HalfWidthTenGivesThePrintedConvergence) {
    std::ostringstream console;
    EXPECT_NEAR(smoothingArgument(10.0), 182.153, 5e-4);
    const std::vector<double> f = smoothingFactors(10.0, 4, console);
    const double expected[] = {0.99450, 0.98360, 0.96747, 0.94637};
    for (int l = 1; l <= 4; ++l) EXPECT_NEAR(f[l] / (2 * l + 1), expected[l - 1], 5e-6) << l;
}

// A zero half width means no damping at all, so each factor equals 2l+1 exactly, not merely to
// within a tolerance.
TEST(KesaSmoothing, NoSmoothingGivesTwoLPlusOne) {
    std::ostringstream console;
    const std::vector<double> f = smoothingFactors(0.0, 47, console);
    for (int l = 1; l <= 47; ++l) EXPECT_EQ(f[l], 2.0 * l + 1.0);
}

TEST(KesaSmoothing, FactorsStayBetweenZeroAndTwoLPlusOneOverTheWholeRange) {
    std::ostringstream console;
    // At the widest half width of 360, the argument reduces to ln 2 / 2, about 0.3466.
    EXPECT_NEAR(smoothingArgument(360.0), std::log(2.0) / 2.0, 1e-15);
    // The half widths run from 360 down to 1e-3, so both the recurrence and the large-argument
    // expansion are exercised. Every factor must stay in (0, 2l+1] without any console message.
    for (double b : {360.0, 100.0, 10.0, 1.0, 0.5, 1e-3}) {
        const std::vector<double> f = smoothingFactors(b, 47, console);  // LEND 47 needs order 48
        for (int l = 1; l <= 47; ++l) {
            EXPECT_GT(f[l], 0.0) << b << " " << l;
            EXPECT_LE(f[l], 2.0 * l + 1.0) << b << " " << l;
        }
    }
    EXPECT_EQ(console.str(), "");
}

// Beyond the recurrence's range (half widths below about 0.95 degrees) the factors come
// from the large-argument expansion; the two agree where they meet, and a tiny half width
// costs no time.
TEST(KesaSmoothing, LargeArgumentExpansionAgreesWithTheRecurrence) {
    std::ostringstream console;
    const double halfWidth = 0.9;
    const double x = smoothingArgument(halfWidth);
    // An argument above 20000 confirms that 0.9 degrees already falls on the expansion side.
    ASSERT_GT(x, 20000.0);
    // The direct Bessel values at that argument serve as the reference for the expansion.
    const std::optional<std::vector<double>> v = scaledBessel(x, 48, 10, console);
    ASSERT_TRUE(v);
    const std::vector<double> f = smoothingFactors(halfWidth, 47, console);
    // The tolerance grows with 2l+1, so it is a relative error of about 1e-6 on each factor.
    for (int l = 1; l <= 47; ++l)
        EXPECT_NEAR(f[l], ((*v)[l] - (*v)[l + 1]) / ((*v)[0] - (*v)[1]), 1e-6 * (2 * l + 1)) << l;

    const auto start = std::chrono::steady_clock::now();
    // The tiny widths reach down to the smallest denormal. Each must still give 2l+1, and all
    // three calls together must finish within five seconds.
    for (double tiny : {1e-6, 1e-200, 5e-324}) {
        const std::vector<double> g = smoothingFactors(tiny, 47, console);
        for (int l = 1; l <= 47; ++l) EXPECT_NEAR(g[l], 2.0 * l + 1.0, 1e-6) << tiny;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace kesa
