// The fast path against the defining evaluation: the trigonometric moments against their
// term-by-term sums, and the coefficient sums of every degree against the reference path.
#include "FourierHarmonicSums.h"
#include "FourierMoments.h"
#include "HarmonicSums.h"
#include "HarmonicSumsChoice.h"
#include "SpreadingKernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace kesa {
namespace {

const double kPi = std::acos(-1.0);

// A textured set: clusters around a few orientations, a random part, and the orientations
// the reference path treats apart (beta exactly 0 and pi, a gamma below 0 as the Ashcombe
// format's 30-degree shift leaves it, angles beyond 2 pi); uneven weights summing to 1.
std::vector<Orientation> textured(std::size_t count) {
    std::mt19937_64 engine(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::normal_distribution<double> scatter(0.0, 0.12);
    const double centres[][3] = {{0.3, 0.6, 1.2}, {4.0, 1.1, 0.2}, {2.2, 2.7, 5.5}};
    std::vector<Orientation> set = {{0.4, 0.0, 1.0, 1.0}, {1.7, kPi, 0.3, 2.0}, {5.0, 0.8, -0.4, 1.0},
                                    {7.5, 1.3, 13.0, 0.5}};
    while (set.size() < count) {
        Orientation o;
        if (unit(engine) < 0.3) {
            o = {2 * kPi * unit(engine), std::acos(1 - 2 * unit(engine)), 2 * kPi * unit(engine), 0.0};
        } else {
            const double* c = centres[set.size() % 3];
            o = {c[0] + scatter(engine), std::fabs(c[1] + scatter(engine)), c[2] + scatter(engine), 0.0};
        }
        o.weight = 0.5 + unit(engine);
        set.push_back(o);
    }
    double total = 0.0;
    for (const Orientation& o : set) total += o.weight;
    for (Orientation& o : set) o.weight /= total;
    return set;
}

TEST(KesaSpreadingKernel, PolynomialValuesMatchTheKernel) {
    std::mt19937_64 engine(3);
    std::uniform_real_distribution<double> position(0.0, 200.0);
    for (int width : {10, 13, 16}) {
        const SpreadingKernel kernel(width);
        std::vector<double> values(width);
        double deviation = 0.0;
        for (int i = 0; i < 2000; ++i) {
            const double t = i == 0 ? 7.0 : position(engine);  // an integer position hits the edge
            const long first = kernel.firstPoint(t);
            kernel.values(t, first, values.data());
            for (int j = 0; j < width; ++j)
                deviation = std::max(deviation, std::fabs(values[j] - kernel.exact((first + j - t) / (width / 2.0))));
        }
        // Within what the width itself allows (near 10^-(width - 1)) and near rounding for wide ones.
        EXPECT_LT(deviation, std::max(std::pow(10.0, 1 - width), 1e-14)) << "width " << width;
    }
}

TEST(KesaFourierMoments, SpreadMomentsMatchTheirTermByTermSums) {
    const std::vector<Orientation> set = textured(150);
    for (int degree : {1, 9}) {
        const FourierMoments exact = directMoments(set, degree);
        const FourierMoments spread = spreadMoments(set, degree);
        double deviation = 0.0;
        for (int a = -degree; a <= degree; ++a)
            for (int k = -degree; k <= degree; ++k)
                for (int c = -degree; c <= degree; ++c)
                    deviation = std::max(deviation, std::abs(exact(a, k, c) - spread(a, k, c)));
        EXPECT_LT(deviation, 1e-11) << "degree " << degree;
        EXPECT_NEAR(exact(0, 0, 0).real(), 1.0, 1e-14);
    }
}

struct GroupPair {
    int crystal;
    int sample;
    int lend;
};

void PrintTo(const GroupPair& p, std::ostream* os) {
    *os << "groups " << p.crystal << "/" << p.sample << " to degree " << p.lend;
}

class KesaFourierSums : public ::testing::TestWithParam<GroupPair> {};

// Every degree of every kind of group: cyclic, dihedral with even and odd main axis, both
// cubic groups on either side.
TEST_P(KesaFourierSums, AgreeWithTheReferencePathAtEveryDegree) {
    const GroupPair p = GetParam();
    const std::vector<Orientation> set = textured(200);
    const FactorialTables tables(p.lend);
    ReferenceHarmonicSums reference(set, tables);
    FourierHarmonicSums fast(set, tables, p.lend);
    double deviation = 0.0, largest = 0.0;
    for (int l = 1; l <= p.lend; ++l) {
        const DegreeFunctions degree = prepareDegree(l, p.crystal, p.sample, tables);
        if (degree.crystal.count() == 0 || degree.sample.count() == 0) continue;
        const Matrix expected = reference.sum(degree);
        const Matrix actual = fast.sum(degree);
        ASSERT_EQ(actual.rows(), expected.rows()) << "degree " << l;
        ASSERT_EQ(actual.cols(), expected.cols()) << "degree " << l;
        for (int i = 0; i < expected.rows(); ++i)
            for (int j = 0; j < expected.cols(); ++j) {
                deviation = std::max(deviation, std::fabs(actual(i, j) - expected(i, j)));
                largest = std::max(largest, std::fabs(expected(i, j)));
            }
    }
    ASSERT_GT(largest, 0.01);
    EXPECT_LT(deviation, 1e-10 * largest);
}

INSTANTIATE_TEST_SUITE_P(SymmetryPairs, KesaFourierSums,
                         ::testing::Values(GroupPair{1, 1, 12}, GroupPair{1, 1, 30}, GroupPair{43, 1, 16},
                                           GroupPair{62, 22, 20}, GroupPair{43, 43, 24}, GroupPair{32, 4, 9},
                                           GroupPair{23, 3, 13}, GroupPair{2, 43, 12}, GroupPair{6, 42, 14}));

TEST(KesaFourierSumsEdges, NoOrientationsGiveZeros) {
    const std::vector<Orientation> none;
    const FactorialTables tables(8);
    FourierHarmonicSums fast(none, tables, 8);
    const Matrix h = fast.sum(prepareDegree(8, 43, 22, tables));
    ASSERT_EQ(h.rows(), 1);
    for (int j = 0; j < h.cols(); ++j) EXPECT_EQ(h(0, j), 0.0);
}

TEST(KesaFourierSumsEdges, RefusesADegreeBeyondItsMoments) {
    const std::vector<Orientation> set = textured(10);
    const FactorialTables tables(6);
    FourierHarmonicSums fast(set, tables, 4);
    EXPECT_THROW(fast.sum(prepareDegree(6, 1, 1, tables)), std::out_of_range);
}

TEST(KesaFourierSumsEdges, RunsTakeTheMomentsFromTheirBreakEvenOn) {
    const FactorialTables tables(4);
    const std::vector<Orientation> few = textured(kFourierSumsFrom - 1);
    const std::vector<Orientation> many = textured(kFourierSumsFrom);
    EXPECT_NE(dynamic_cast<ReferenceHarmonicSums*>(quickerHarmonicSums(few, tables, 4).get()), nullptr);
    EXPECT_NE(dynamic_cast<FourierHarmonicSums*>(quickerHarmonicSums(many, tables, 4).get()), nullptr);
}

}  // namespace
}  // namespace kesa
