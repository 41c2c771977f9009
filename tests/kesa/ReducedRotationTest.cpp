// The reduced rotation matrix against its closed factorial sum.
#include "KesaTestSupport.h"
#include "ReducedRotation.h"

#include <gtest/gtest.h>

namespace kesa {
namespace {

// d^l_{m'm}(theta) by the factorial sum, in long double.
double factorialSum(int l, int mp, int m, double theta) {
    const auto factorial = [](int n) {
        long double f = 1;
        for (int k = 2; k <= n; ++k) f *= k;
        return f;
    };
    const long double root = std::sqrt(factorial(l + mp) * factorial(l - mp) * factorial(l + m) * factorial(l - m));
    const long double c = std::cos(static_cast<long double>(theta) / 2);
    const long double s = std::sin(static_cast<long double>(theta) / 2);
    long double sum = 0;
    for (int k = 0; k <= 2 * l; ++k) {
        if (l + m - k < 0 || mp - m + k < 0 || l - mp - k < 0) continue;
        const long double term = root / (factorial(l + m - k) * factorial(k) * factorial(mp - m + k) * factorial(l - mp - k))
                                 * std::pow(c, 2 * l + m - mp - 2 * k) * std::pow(s, mp - m + 2 * k);
        sum += ((mp - m + k) % 2 == 0) ? term : -term;
    }
    return static_cast<double>(sum);
}

TEST(KesaReducedRotation, RecurrenceMatchesTheFactorialSum) {
    const FactorialTables tables(47);
    Matrix d;
    for (int l : {1, 2, 3, 8, 15})
        for (double theta : {0.2, 0.9, 1.5707963267948966, 2.3, 3.0}) {
            reducedRotationMatrix(l, theta, tables, d);
            for (int mp = 0; mp <= l; ++mp)
                for (int m = 0; m <= l; ++m)
                    ASSERT_NEAR(d(mp, m), factorialSum(l, mp, m, theta), 1e-12) << l << " " << mp << " " << m << " " << theta;
        }
}

TEST(KesaReducedRotation, LimitsOutsideTheOpenInterval) {
    const FactorialTables tables(47);
    Matrix d;
    reducedRotationMatrix(5, 0.0, tables, d);
    for (int i = 0; i <= 5; ++i)
        for (int j = 0; j <= 5; ++j) EXPECT_EQ(d(i, j), i == j ? 1.0 : 0.0);
    // far below any angle that matters, the steps of the recurrence would overflow
    for (double tiny : {1e-150, 1e-300, 5e-324}) {
        reducedRotationMatrix(47, tiny, tables, d);
        for (int i = 0; i <= 47; ++i)
            for (int j = 0; j <= 47; ++j) ASSERT_EQ(d(i, j), i == j ? 1.0 : 0.0) << tiny;
    }
    reducedRotationMatrix(5, std::acos(-1.0), tables, d);
    for (int i = 0; i <= 5; ++i)
        for (int j = 0; j <= 5; ++j) EXPECT_EQ(d(i, j), i == 0 && j == 0 ? -1.0 : 0.0);
}

// Near theta = 0 and pi the first entry of a column at high degree lies below exp(-175),
// yet the column's lower entries are not small: d^47_00(1 degree) = P_47(cos 1 degree).
TEST(KesaReducedRotation, ColumnsWithTinyTopEntriesStillReachTheDiagonal) {
    const FactorialTables tables(47);
    Matrix d;
    for (double degreesTheta : {1.0, 0.3, 179.0}) {
        const double theta = testing::radians(degreesTheta);
        // Legendre polynomial by its three-term recurrence
        const double x = std::cos(theta);
        double previous = 1.0;
        double current = x;
        for (int n = 1; n < 47; ++n) {
            const double next = ((2 * n + 1) * x * current - n * previous) / (n + 1);
            previous = current;
            current = next;
        }
        reducedRotationMatrix(47, theta, tables, d);
        EXPECT_NEAR(d(0, 0), current, 1e-12) << degreesTheta;
        EXPECT_GT(std::fabs(d(0, 0)), 0.1) << degreesTheta;
    }
}

}  // namespace
}  // namespace kesa
