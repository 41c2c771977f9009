// Mathematical properties of the symmetric harmonics: every function keeps its value when
// the orientation is moved by an element of its group (from the right for the crystal side,
// from the left for the sample side), and with both groups 1 the function matrix is
// orthogonal at every degree and orientation.
#include "FunctionMatrix.h"
#include "InvariantCombinations.h"
#include "KesaTestSupport.h"
#include "SymmetryGroups.h"

#include <gtest/gtest.h>

namespace kesa {
namespace {

using namespace kesa::testing;

// Absolute bound on the largest entry difference between two function matrices in the invariance
// tests; the orthogonality test uses its own bound of 1e-9.
constexpr double kTolerance = 1e-9;

// Three Euler triples in radians, built once because the vector is static; the orthogonality test
// copies them and adds two more near the poles.
const std::vector<std::array<double, 3>>& sampleOrientations() {
    static const std::vector<std::array<double, 3>> orientations = {
        {0.3, 0.7, 1.1}, {2.9, 1.9, -0.4}, {-1.3, 2.6, 4.0}};
    return orientations;
}

// Turns a moved rotation back into Euler angles with weight 1, so that the moved orientation is
// evaluated through the same Euler input as the original one.
Orientation orientationOf(const Rotation& r) {
    const std::array<double, 3> e = toEuler(r);
    return {e[0], e[1], e[2], 1.0};
}

// Largest absolute entry difference; it walks a's shape, so b must have at least as many rows and
// columns as a.
double largestDifference(const Matrix& a, const Matrix& b) {
    double largest = 0.0;
    for (int r = 0; r < a.rows(); ++r)
        for (int c = 0; c < a.cols(); ++c) largest = std::max(largest, std::fabs(a(r, c) - b(r, c)));
    return largest;
}

// The symmetry code is mapped to a group by rotationGroupCode, and side chooses which group
// receives it while the other is set to 1.
struct InvarianceCase {
    int symmetryCode;
    Side side;
};

// GoogleTest calls this to print the parameter in failure messages, for example "crystal code 7".
void PrintTo(const InvarianceCase& c, std::ostream* out) {
    *out << (c.side == Side::Crystal ? "crystal" : "sample") << " code " << c.symmetryCode;
}

class KesaInvariance : public ::testing::TestWithParam<InvarianceCase> {};

// For each degree and orientation g, the matrix at g must match the matrix at g·h (crystal side)
// or h·g (sample side) for every element h of the group. Two separate FunctionMatrix objects are
// used because evaluate returns a reference into its object, so `at` stays valid while `moved` is
// re-evaluated.
TEST_P(KesaInvariance, EveryFunctionKeepsItsValueUnderItsGroup) {
    const InvarianceCase c = GetParam();
    const int group = rotationGroupCode(c.symmetryCode);
    const std::vector<Rotation> elements = groupElements(group);
    // Tables sized for degree 47, the highest degree in the list below.
    const FactorialTables tables(47);
    FunctionMatrix functions(tables);
    FunctionMatrix moved(tables);
    for (int l : {1, 2, 3, 4, 6, 7, 9, 12, 13, 18, 23, 30, 40, 41, 44, 47}) {
        const bool crystal = c.side == Side::Crystal;
        const DegreeFunctions degree = prepareDegree(l, crystal ? group : 1, crystal ? 1 : group, tables);
        // A degree with no invariant functions on either side gives an empty matrix, so there is
        // nothing to compare.
        if (degree.crystal.count() == 0 || degree.sample.count() == 0) continue;
        for (const auto& e : sampleOrientations()) {
            const Rotation g = fromEuler(e[0], e[1], e[2]);
            const Matrix& at = functions.evaluate(degree, {e[0], e[1], e[2], 1.0});
            for (const Rotation& h : elements) {
                const Matrix& atMoved = moved.evaluate(degree, orientationOf(crystal ? multiply(g, h) : multiply(h, g)));
                ASSERT_LT(largestDifference(at, atMoved), kTolerance) << "group " << group << " l " << l;
            }
        }
    }
}

// Codes 1 to 11 on each side give 22 cases.
std::vector<InvarianceCase> allCodesOnBothSides() {
    std::vector<InvarianceCase> cases;
    for (int code = 1; code <= 11; ++code) {
        cases.push_back({code, Side::Crystal});
        cases.push_back({code, Side::Sample});
    }
    return cases;
}

// Names each case, for example "SampleCode3"; GoogleTest needs names that are unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(AllSymmetryCodes, KesaInvariance, ::testing::ValuesIn(allCodesOnBothSides()),
                         [](const ::testing::TestParamInfo<InvarianceCase>& info) {
                             return std::string(info.param.side == Side::Crystal ? "Crystal" : "Sample") + "Code"
                                    + std::to_string(info.param.symmetryCode);
                         });

// Moves g by a sample element from the left and a crystal element from the right at the same time.
// Only every fifth sample element and every third crystal element is tried: for group 43 with 24
// elements that means i = 0, 5, 10, 15, 20 and j = 0, 3, …, 21.
TEST(KesaInvarianceBothSides, CubicGroupsOnBothSidesAtOnce) {
    const FactorialTables tables(47);
    FunctionMatrix functions(tables);
    FunctionMatrix moved(tables);
    for (const auto& [crystalGroup, sampleGroup] : {std::pair{43, 43}, std::pair{23, 43}, std::pair{43, 23}, std::pair{23, 62}}) {
        const std::vector<Rotation> crystalElements = groupElements(crystalGroup);
        const std::vector<Rotation> sampleElements = groupElements(sampleGroup);
        for (int l : {4, 6, 9, 12, 20}) {
            const DegreeFunctions degree = prepareDegree(l, crystalGroup, sampleGroup, tables);
            if (degree.crystal.count() == 0 || degree.sample.count() == 0) continue;
            const auto& e = sampleOrientations()[1];
            const Rotation g = fromEuler(e[0], e[1], e[2]);
            const Matrix& at = functions.evaluate(degree, {e[0], e[1], e[2], 1.0});
            for (std::size_t i = 0; i < sampleElements.size(); i += 5)
                for (std::size_t j = 0; j < crystalElements.size(); j += 3) {
                    const Rotation movedG = multiply(sampleElements[i], multiply(g, crystalElements[j]));
                    ASSERT_LT(largestDifference(at, moved.evaluate(degree, orientationOf(movedG))), kTolerance)
                        << crystalGroup << "/" << sampleGroup << " l " << l;
                }
        }
    }
}

// Group code paired with its element count, for example 43 with 24 and 23 with 12.
TEST(KesaInvarianceBothSides, GroupElementListsHaveTheirOrders) {
    const std::pair<int, std::size_t> orders[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 6}, {22, 4},
                                                  {32, 6}, {42, 8}, {62, 12}, {23, 12}, {43, 24}};
    for (const auto& [group, order] : orders) EXPECT_EQ(groupElements(group).size(), order) << group;
}

// The rows of the matrix are dotted pairwise and must give the identity, which means t times its
// transpose is I.
TEST(KesaOrthogonality, BothGroupsOneGiveAnOrthogonalMatrix) {
    const FactorialTables tables(47);
    FunctionMatrix functions(tables);
    // The last two orientations lie within a degree of beta = 0 and beta = pi, where the
    // top entries of the reduced matrix fall far below exp(-175) at high degrees.
    std::vector<std::array<double, 3>> orientations = sampleOrientations();
    orientations.push_back({0.4, radians(0.5), 2.0});
    orientations.push_back({5.0, radians(179.2), 1.0});
    for (int l : {1, 2, 5, 10, 24, 35, 47})
        for (const auto& e : orientations) {
            const DegreeFunctions degree = prepareDegree(l, 1, 1, tables);
            const Matrix& t = functions.evaluate(degree, {e[0], e[1], e[2], 1.0});
            // With both groups 1, each degree l has 2l + 1 functions, for example 95 rows at
            // degree 47.
            ASSERT_EQ(t.rows(), 2 * l + 1);
            for (int i = 0; i < t.rows(); ++i)
                for (int j = 0; j < t.rows(); ++j) {
                    double dot = 0.0;
                    for (int k = 0; k < t.cols(); ++k) dot += t(i, k) * t(j, k);
                    ASSERT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-9) << "l " << l << " beta " << e[1];
                }
        }
}

}  // namespace
}  // namespace kesa
