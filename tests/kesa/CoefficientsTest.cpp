// Accumulation of one degree: smoothing, OD inversion, autocorrelation and index increments.
#include "Coefficients.h"
#include "CoefficientFile.h"
#include "HarmonicSums.h"
#include "KesaTestSupport.h"

#include <gtest/gtest.h>

namespace kesa {
namespace {

using testing::radians;

TEST(KesaCoefficients, OneOrientationWithoutSymmetry) {
    const FactorialTables tables(47);
    const std::vector<Orientation> one = {{radians(30), radians(40), radians(50), 1.0}};
    ReferenceHarmonicSums sums(one, tables);
    FunctionMatrix functions(tables);
    double j = 1.0;
    double ja = 1.0;
    for (int l = 1; l <= 2; ++l) {
        const DegreeFunctions degree = prepareDegree(l, 1, 1, tables);
        const DegreeCoefficients d = finishDegree(l, sums.sum(degree), 2.0 * l + 1.0, false);
        const Matrix& t = functions.evaluate(degree, one[0]);
        for (int a = 0; a < 2 * l + 1; ++a)
            for (int b = 0; b < 2 * l + 1; ++b) {
                EXPECT_NEAR(d.od(a, b), (2 * l + 1) * t(a, b), 1e-12);
                EXPECT_NEAR(d.autocorrelation(a, b), a == b ? 2 * l + 1 : 0.0, 1e-12);
            }
        EXPECT_NEAR(d.odIncrement, (2 * l + 1) * (2 * l + 1), 1e-10);
        EXPECT_NEAR(d.autoIncrement, (2 * l + 1) * (2 * l + 1), 1e-10);
        j += d.odIncrement;
        ja += d.autoIncrement;
    }
    EXPECT_NEAR(j, 35.0, 1e-10);
    EXPECT_NEAR(ja, 35.0, 1e-10);
}

TEST(KesaCoefficients, NoOrientationsGiveZeros) {
    const FactorialTables tables(12);
    const std::vector<Orientation> none;
    ReferenceHarmonicSums sums(none, tables);
    const DegreeCoefficients d = finishDegree(4, sums.sum(prepareDegree(4, 43, 22, tables)), 9.0, true);
    ASSERT_EQ(d.od.rows(), 1);
    ASSERT_EQ(d.od.cols(), 3);
    for (int mu = 0; mu < 3; ++mu) EXPECT_EQ(d.od(0, mu), 0.0);
    EXPECT_EQ(d.odIncrement, 0.0);
    EXPECT_EQ(d.autoIncrement, 0.0);
}

Matrix numbered(int rows, int cols) {
    Matrix m(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) m(r, c) = 10.0 * r + c + 1;
    return m;
}

TEST(KesaCoefficients, InversionAveragesPairsInsideTheBlockOnly) {
    // square: every pair becomes its mean
    const DegreeCoefficients square = finishDegree(1, numbered(3, 3), 1.0, true);
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) EXPECT_EQ(square.od(a, b), square.od(b, a));
    EXPECT_EQ(square.od(0, 2), (3.0 + 21.0) / 2.0);

    // more sample functions than crystal functions: partners beyond row 2 do not exist
    const DegreeCoefficients wide = finishDegree(1, numbered(2, 4), 1.0, true);
    EXPECT_EQ(wide.od(0, 1), (2.0 + 11.0) / 2.0);
    EXPECT_EQ(wide.od(1, 0), (2.0 + 11.0) / 2.0);
    EXPECT_EQ(wide.od(0, 2), 3.0);
    EXPECT_EQ(wide.od(1, 3), 14.0);
    // more crystal functions: the pairs below the block are never visited from above
    const DegreeCoefficients tall = finishDegree(1, numbered(4, 2), 1.0, true);
    EXPECT_EQ(tall.od(0, 1), (2.0 + 11.0) / 2.0);
    EXPECT_EQ(tall.od(2, 0), 21.0);

    const DegreeCoefficients plain = finishDegree(1, numbered(3, 3), 1.0, false);
    EXPECT_EQ(plain.od(0, 2), 3.0);
    EXPECT_EQ(plain.od(2, 0), 21.0);
}

TEST(KesaCoefficients, SmoothingScalesAndIndicesSumSquares) {
    Matrix h(1, 2);
    h(0, 0) = 1.0;
    h(0, 1) = 2.0;
    const DegreeCoefficients d = finishDegree(2, h, 0.5, false);
    EXPECT_EQ(d.od(0, 0), 0.5);
    EXPECT_EQ(d.od(0, 1), 1.0);
    EXPECT_DOUBLE_EQ(d.odIncrement, 1.25 / 5.0);
    EXPECT_DOUBLE_EQ(d.autocorrelation(0, 0), 1.25 / 5.0);
    EXPECT_DOUBLE_EQ(d.autoIncrement, (0.25 * 0.25) / 5.0);
}

TEST(KesaCoefficientFile, HeaderIndexAndRecordLayout) {
    const std::vector<std::string> header =
        coefficientHeader("Title", "KESA.HCC", 7, 1, {3.615, 3.615, 3.615, 90, 90, 90});
    ASSERT_EQ(header.size(), 4u);
    EXPECT_EQ(header[0], "Title" + std::string(70, ' '));
    EXPECT_EQ(header[1], "KESA.HCC" + std::string(72, ' '));
    EXPECT_EQ(header[2], "    7    1");
    EXPECT_EQ(header[3], "     3.615     3.615     3.615    90.000    90.000    90.000");
    EXPECT_EQ(indexLine(10.0, 8.05493, 22), "    10.000     8.055     1.000   22");
    EXPECT_EQ(coefficientRecord(12, 2, 7, -2.2015238), " 12  2  7 -0.22015238E+01");
    EXPECT_EQ(coefficientRecord(47, 95, 95, 0.0).size(), kRecordLength);
}

}  // namespace
}  // namespace kesa
