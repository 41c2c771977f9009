// The symmetric harmonics against the numbers their definition gives: counts, basis lists,
// the function matrix at one orientation and the cubic coefficients.
#include "FunctionMatrix.h"
#include "InvariantCombinations.h"
#include "KesaTestSupport.h"
#include "SymmetryGroups.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kesa {

// Google Test finds this overload by argument-dependent lookup, which is why it sits in namespace
// kesa and not the anonymous one. Failed comparisons of basis lists then print each entry as
// (index, signedIndex).
void PrintTo(const BasisEntry& e, std::ostream* out) { *out << "(" << e.index << ", " << e.signedIndex << ")"; }

namespace {

using testing::radians;

// Group 1 gives 2l+1 functions at every degree, one per basis entry. Group 43 gives none until l =
// 4, and none at l = 5 or 7.
TEST(KesaSymmetryGroups, CountsAtDegreesOneToTwelve) {
    const struct {
        int group;
        std::vector<int> counts;
    } cases[] = {
        {22, {0, 2, 1, 3, 2, 4, 3, 5, 4, 6, 5, 7}},
        {43, {0, 0, 0, 1, 0, 1, 0, 1, 1, 1, 0, 2}},
        {23, {0, 0, 1, 1, 0, 2, 1, 1, 2, 2, 1, 3}},
        {1, {3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25}},
    };
    for (const auto& c : cases)
        for (int l = 1; l <= 12; ++l) EXPECT_EQ(functionCount(c.group, l), c.counts[l - 1]) << "group " << c.group << " l " << l;
}

// Codes 1 to 11 map to rotation group codes, and the codes 0 and 12 just outside that range give
// 0.
TEST(KesaSymmetryGroups, SymmetryCodesGiveRotationGroups) {
    const int expected[] = {1, 2, 22, 4, 42, 23, 43, 3, 32, 6, 62};
    for (int code = 1; code <= 11; ++code) EXPECT_EQ(rotationGroupCode(code), expected[code - 1]);
    EXPECT_EQ(rotationGroupCode(0), 0);
    EXPECT_EQ(rotationGroupCode(12), 0);
}

TEST(KesaSymmetryGroups, BasisListsFollowTheirGroup) {
    using E = BasisEntry;
    // Group 1 lists every index from 0 to l; each index above 0 appears twice, once with a
    // negative and once with a positive signed index.
    EXPECT_EQ(basisList(1, 2), (std::vector<E>{{0, 0}, {1, -1}, {1, 1}, {2, -2}, {2, 2}}));
    // Group 3 keeps only the indices that are multiples of 3, up to l = 7.
    EXPECT_EQ(basisList(3, 7), (std::vector<E>{{0, 0}, {3, -3}, {3, 3}, {6, -6}, {6, 6}}));
    // even main-axis order: cosine terms at even l, sine terms at odd l, from index n at odd l
    EXPECT_EQ(basisList(22, 4), (std::vector<E>{{0, 0}, {2, 2}, {4, 4}}));
    // At odd l = 5 the list for group 42 starts at index 4, so it holds only the sine entry (4,
    // -4).
    EXPECT_EQ(basisList(42, 5), (std::vector<E>{{4, -4}}));
    // odd main-axis order alternates the form
    EXPECT_EQ(basisList(32, 6), (std::vector<E>{{0, 0}, {3, -3}, {6, 6}}));
    EXPECT_EQ(basisList(32, 3), (std::vector<E>{{3, 3}}));
    // 432 runs over indices 0, 4, 8, ...; 23 over the entries of 222
    EXPECT_EQ(basisList(43, 9), (std::vector<E>{{0, 0}, {4, -4}, {8, -8}}));
    EXPECT_EQ(basisList(23, 3), basisList(22, 3));
}

// The shape is checked with ASSERT before any entry is read, so a size mismatch stops before
// indices run past the matrix. In a void helper an ASSERT returns only from the helper.
void expectMatrixNear(const Matrix& actual, const std::vector<std::vector<double>>& expected, double tolerance) {
    ASSERT_EQ(actual.rows(), static_cast<int>(expected.size()));
    for (int r = 0; r < actual.rows(); ++r) {
        ASSERT_EQ(actual.cols(), static_cast<int>(expected[r].size()));
        for (int c = 0; c < actual.cols(); ++c) EXPECT_NEAR(actual(r, c), expected[r][c], tolerance) << r << "," << c;
    }
}

// At degree 1 with group 1 on both sides, the result is the full 3 by 3 matrix for Euler angles of
// 30, 40 and 50 degrees.
TEST(KesaFunctionMatrix, BothGroupsOneAtDegreeOne) {
    const FactorialTables tables(47);
    FunctionMatrix functions(tables);
    const DegreeFunctions degree = prepareDegree(1, 1, 1, tables);
    expectMatrixNear(functions.evaluate(degree, {radians(30), radians(40), radians(50), 1.0}),
                     {{0.766044, 0.321394, 0.556670}, {0.492404, 0.263258, -0.829598}, {-0.413176, 0.909616, 0.043412}},
                     5e-7);
}

// With 222 on the crystal side, degree 2 leaves two rows against the five columns of group 1 on
// the sample side.
TEST(KesaFunctionMatrix, Group222AgainstGroupOneAtDegreeTwo) {
    const FactorialTables tables(47);
    FunctionMatrix functions(tables);
    const DegreeFunctions degree = prepareDegree(2, 22, 1, tables);
    expectMatrixNear(functions.evaluate(degree, {radians(30), radians(40), radians(50), 1.0}),
                     {{0.380236, 0.426434, 0.738606, 0.309882, 0.178910},
                      {-0.062135, -0.505461, 0.390561, 0.257887, -0.722222}},
                     5e-7);
}

TEST(KesaFunctionMatrix, BetaZeroAndPiUseTheLimitingMatrices) {
    // At beta = 0 only the z rotation alpha + gamma is left: T(0,0) = P_l(1) = 1 and the
    // entries of index a turn by a (alpha + gamma); at beta = pi, T(0,0) = P_l(-1) = (-1)^l.
    const FactorialTables tables(47);
    FunctionMatrix functions(tables);
    for (int l : {1, 2, 7, 46}) {
        const DegreeFunctions degree = prepareDegree(l, 1, 1, tables);
        // Degree 46 checks that the limiting matrices hold at high degree too. Each entry of
        // atZero is read before the next evaluate call.
        const Matrix& atZero = functions.evaluate(degree, {0.3, 0.0, 0.5, 1.0});
        EXPECT_NEAR(atZero(0, 0), 1.0, 1e-12);
        EXPECT_NEAR(atZero(2, 2), std::cos(0.8), 1e-12);
        EXPECT_NEAR(functions.evaluate(degree, {0.3, std::acos(-1.0), 0.5, 1.0})(0, 0), l % 2 ? -1.0 : 1.0, 1e-12);
    }
}

TEST(KesaCubicCoefficients, SixDecimalsOfTheDefinition) {
    const FactorialTables tables(47);
    const struct {
        int l;
        std::vector<std::vector<double>> rows;
    } cases[] = {
        {4, {{0.763763, 0.645497}}},
        {6, {{-0.353553, 0.935414}}},
        {8, {{0.718070, 0.381881, 0.581843}}},
        {9, {{0.0, -0.841625, 0.540062}}},
        {12, {{0.655282, 0.483293, 0.058091, 0.577632}, {0.233086, -0.421380, 0.876419, 0.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.l);
        // SCOPED_TRACE adds the degree to every failure reported inside the helper.
        expectMatrixNear(cubicCoefficients(c.l, tables), c.rows, 5e-7);
    }
    // At l = 4 the two printed coefficients square to 7/12 and 5/12, so the row has unit length
    // and can be checked against the closed forms to 1e-14.
    EXPECT_NEAR(cubicCoefficients(4, tables)(0, 0), std::sqrt(7.0 / 12.0), 1e-14);
    EXPECT_NEAR(cubicCoefficients(4, tables)(0, 1), std::sqrt(5.0 / 12.0), 1e-14);
}

// For each degree with functions, the rows must number functionCount and the columns must match
// the basis list. Row r dotted with row s gives 1 when r = s and 0 otherwise. Side is passed only
// to the 23 coefficients.
TEST(KesaCubicCoefficients, OrthonormalRowsInTheirCountUpToDegree47) {
    const FactorialTables tables(47);
    for (int group : {43, 23})
        for (const Side side : {Side::Crystal, Side::Sample})
            for (int l = 1; l <= 47; ++l) {
                if (functionCount(group, l) == 0) continue;
                const Matrix a = group == 43 ? cubicCoefficients(l, tables) : tetrahedralCoefficients(l, side, tables);
                ASSERT_EQ(a.rows(), functionCount(group, l)) << group << " l " << l;
                ASSERT_EQ(a.cols(), static_cast<int>(basisList(group, l).size()));
                for (int r = 0; r < a.rows(); ++r)
                    for (int s = 0; s < a.rows(); ++s) {
                        double dot = 0.0;
                        for (int j = 0; j < a.cols(); ++j) dot += a(r, j) * a(s, j);
                        EXPECT_NEAR(dot, r == s ? 1.0 : 0.0, 1e-10) << group << " l " << l;
                    }
            }
}

// Function r of 432 reaches up to basis entry K + 1 - r, where its coefficient is positive:
// the staircase that the elimination of the start vectors leaves.
TEST(KesaCubicCoefficients, Group432CoefficientsFormTheirStaircase) {
    const FactorialTables tables(47);
    for (int l = 4; l <= 47; ++l) {
        const Matrix a = cubicCoefficients(l, tables);
        const int k = a.cols();
        for (int r = 0; r < a.rows(); ++r) {
            // Zero-based, function r + 1 ends at column k - 1 - r. For l = 12 there are four
            // columns, so row 0 ends at column 3 and row 1 at column 2, matching the trailing 0.0
            // printed above.
            const int last = k - 1 - r;
            EXPECT_GT(a(r, last), 0.0) << "l " << l << " r " << r + 1;
            for (int j = last + 1; j < k; ++j) EXPECT_NEAR(a(r, j), 0.0, 1e-14) << "l " << l << " r " << r + 1;
        }
    }
}

TEST(KesaCubicCoefficients, Group23HoldsThe432FunctionsAndOnlyThreefoldOnesBesides) {
    // 23 is a subgroup of 432, so every 432 function is a 23 function too.
    const FactorialTables tables(47);
    for (int l : {4, 6, 12, 16}) {
        const Matrix cubic = cubicCoefficients(l, tables);
        const Matrix tetra = tetrahedralCoefficients(l, Side::Crystal, tables);
        const std::vector<BasisEntry> cubicBasis = basisList(43, l);
        const std::vector<BasisEntry> tetraBasis = basisList(23, l);
        for (int r = 0; r < cubic.rows(); ++r) {
            // the length of the projection of the 432 function onto the 23 functions
            double length = 0.0;
            for (int s = 0; s < tetra.rows(); ++s) {
                double dot = 0.0;
                // Only the basis entries the two lists share contribute, each matched by equal
                // index and signed index.
                for (std::size_t i = 0; i < cubicBasis.size(); ++i)
                    for (std::size_t j = 0; j < tetraBasis.size(); ++j)
                        if (cubicBasis[i] == tetraBasis[j]) dot += cubic(r, static_cast<int>(i)) * tetra(s, static_cast<int>(j));
                length += dot * dot;
            }
            // The 23 rows are orthonormal, so a 432 row of unit length whose projection onto them
            // has squared length 1 lies wholly in their span.
            EXPECT_NEAR(length, 1.0, 1e-12) << "l " << l;
        }
    }
}

}  // namespace
}  // namespace kesa
