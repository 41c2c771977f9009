// Turns of the sample and imposed symmetries: node values checked against the input's nodes
// moved by the operation, against the harmonic ODF turned exactly, and the box each result
// keeps.
#include "MutaTestSupport.h"
#include "SampleStep.h"
#include "SymmetryOperations.h"

#include <gtest/gtest.h>

namespace muta::testing {
namespace {

using texture::BinaryOdf;

TEST(SampleStep, FourQuarterTurnsAboutZGiveTheOdfBack) {
    const struct {
        int crystal, sample;
    } cases[] = {{7, 3}, {7, 1}, {11, 2}, {9, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.crystal) + " " + std::to_string(c.sample));
        const BinaryOdf start = HarmonicOdf(c.crystal, c.sample, 8, 11).odf;
        BinaryOdf odf = start;
        for (int turn = 0; turn < 4; ++turn) odf = applyStep(odf, {StepKind::TurnAboutZ, 90.0});
        ASSERT_EQ(odf.sampleCode, c.sample);
        ASSERT_EQ(odf.values.size(), start.values.size());
        for (std::size_t n = 0; n < odf.values.size(); ++n) ASSERT_NEAR(odf.values[n], start.values[n], 1e-6) << n;
    }
}

// A turn by a multiple of 5 degrees moves nodes onto nodes: f'(phi1, PHI, phi2) =
// f(phi1 - omega, PHI, phi2) node by node.
TEST(SampleStep, ATurnAboutZByWholeStepsShiftsPhi1) {
    const BinaryOdf odf = HarmonicOdf(7, 1, 8, 3).odf;
    const TurnValues before(odf);
    for (double omega : {35.0, -90.0, 180.0, 355.0}) {
        SCOPED_TRACE(omega);
        const BinaryOdf turned = applyStep(odf, {StepKind::TurnAboutZ, omega});
        const int shift = static_cast<int>(std::lround(omega / 5.0));
        for (int i1 = 0; i1 < turned.box.phi1Nodes(); ++i1)
            for (int j = 0; j < turned.box.PhiNodes(); ++j)
                for (int i2 = 0; i2 < turned.box.phi2Nodes(); ++i2)
                    ASSERT_NEAR(turned.at(i1, j, i2), before(i1 - shift, j, i2), 1e-6) << i1 << " " << j << " " << i2;
    }
}

// Between the nodes: the harmonic ODF turned exactly, f(Ry(-omega) g) and f(Rz(-omega) g),
// against MUTA's values at every node, to a thousandth of the ODF's largest value.
TEST(SampleStep, TurnsBetweenTheNodesFollowTheHarmonicOdf) {
    HarmonicOdf harmonic(7, 1, 12, 5);
    nuri::testing::OdfReference reference(harmonic.set, harmonic.lmax);
    const double scale = largestValue(harmonic.odf);
    for (const SampleStep step : {SampleStep{StepKind::TurnAboutY, 30.0}, SampleStep{StepKind::TurnAboutY, -72.5},
                                  SampleStep{StepKind::TurnAboutZ, 12.5}}) {
        SCOPED_TRACE(stepDescription(step));
        const BinaryOdf turned = applyStep(harmonic.odf, step);
        const texture::Rotation back = step.kind == StepKind::TurnAboutY ? texture::aboutY(-step.angle * kDegree)
                                                                          : texture::aboutZ(-step.angle * kDegree);
        double worst = 0.0;
        for (int i1 = 0; i1 < turned.box.phi1Nodes(); i1 += 2)
            for (int j = 0; j < turned.box.PhiNodes(); ++j)
                for (int i2 = 0; i2 < turned.box.phi2Nodes(); ++i2) {
                    const double exact = reference(texture::multiply(back, texture::fromBunge(turned.box.node(i1, j, i2))));
                    worst = std::max(worst, std::fabs(turned.at(i1, j, i2) - exact));
                }
        EXPECT_LT(worst, 5e-4 * scale);  // about 1e-4 found
    }
}

TEST(SampleStep, FourQuarterTurnsAboutYComeBackToTheOdf) {
    const BinaryOdf start = HarmonicOdf(7, 3, 12, 7).odf;
    BinaryOdf odf = start;
    for (int turn = 0; turn < 4; ++turn) odf = applyStep(odf, {StepKind::TurnAboutY, 90.0});
    ASSERT_EQ(odf.sampleCode, 3);  // a quarter turn about Y keeps the orthorhombic axes
    double worst = 0.0;
    for (std::size_t n = 0; n < odf.values.size(); ++n) worst = std::max(worst, std::fabs(odf.values[n] - start.values[n]));
    EXPECT_LT(worst, 1e-3 * largestValue(start));
}

// The imposed group's mean, node by node, from the input's nodes moved by each operation:
// Rz(pi) g = (phi1 + 180, PHI, phi2), Rx(pi) g = (180 - phi1, 180 - PHI, phi2 - 180).
TEST(SampleStep, AnImposedGroupAveragesTheOdfOverIt) {
    const BinaryOdf odf = HarmonicOdf(7, 1, 8, 9).odf;
    const TurnValues f(odf);
    const auto aboutZ = [&](int i1, int j, int i2) { return f(i1 + 36, j, i2); };
    const auto aboutX = [&](int i1, int j, int i2) { return f(36 - i1, 36 - j, i2 - 36); };
    const auto aboutY = [&](int i1, int j, int i2) { return f(72 - i1, 36 - j, i2 - 36); };
    const struct {
        int code;
        int resultCode;
        std::function<double(int, int, int)> mean;
    } cases[] = {
        {2, 2, [&](int a, int b, int c) { return (f(a, b, c) + aboutZ(a, b, c)) / 2; }},
        {12, 1, [&](int a, int b, int c) { return (f(a, b, c) + aboutX(a, b, c)) / 2; }},
        {3, 3, [&](int a, int b, int c) { return (f(a, b, c) + aboutZ(a, b, c) + aboutX(a, b, c) + aboutY(a, b, c)) / 4; }},
        {14, 4, [&](int a, int b, int c) {
             double sum = 0.0;
             for (int k = 0; k < 72; ++k) sum += f(a + k, b, c);
             return sum / 72;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const BinaryOdf imposed = applyStep(odf, {StepKind::Impose, 0.0, c.code});
        ASSERT_EQ(imposed.sampleCode, c.resultCode);
        for (int i1 = 0; i1 < imposed.box.phi1Nodes(); ++i1)
            for (int j = 0; j < imposed.box.PhiNodes(); ++j)
                for (int i2 = 0; i2 < imposed.box.phi2Nodes(); ++i2)
                    ASSERT_NEAR(imposed.at(i1, j, i2), c.mean(i1, j, i2), 1e-5) << i1 << " " << j << " " << i2;
    }
}

// A two-fold axis along X has no sample code: the values in the whole box are left symmetric.
TEST(SampleStep, AnImposedSymmetryLeavesTheOdfInvariantUnderIt) {
    const BinaryOdf imposed = applyStep(HarmonicOdf(7, 1, 8, 13).odf, {StepKind::Impose, 0.0, 12});
    const TurnValues f(imposed);
    for (int i1 = 0; i1 < 72; ++i1)
        for (int j = 0; j <= 36; ++j)
            for (int i2 = 0; i2 < 72; ++i2) ASSERT_NEAR(f(36 - i1, 36 - j, i2 - 36), f(i1, j, i2), 1e-5);
}

TEST(SampleStep, TheResultTakesTheSmallestBoxOfTheSymmetryItKeeps) {
    const struct {
        int crystal, sample;
        SampleStep step;
        int code;
    } cases[] = {
        {7, 3, {StepKind::None}, 3},
        {7, 3, {StepKind::TurnAboutZ, 90.0}, 3},        // 222 turned onto itself
        {7, 3, {StepKind::TurnAboutZ, 30.0}, 2},        // the two-fold along Z alone stays
        {7, 4, {StepKind::TurnAboutZ, 30.0}, 4},
        {7, 3, {StepKind::TurnAboutY, 90.0}, 3},
        {7, 3, {StepKind::TurnAboutY, 30.0}, 1},        // only the two-fold along Y stays
        {7, 2, {StepKind::TurnAboutY, 180.0}, 2},
        {7, 2, {StepKind::TurnAboutY, 90.0}, 1},        // the two-fold now lies along X
        {7, 1, {StepKind::Impose, 0.0, 12}, 1},         // no code for a two-fold along X alone
        {7, 2, {StepKind::Impose, 0.0, 12}, 3},
        {7, 4, {StepKind::Impose, 0.0, 12}, 3},         // C4 keeps only its half turn with it
        {7, 4, {StepKind::Impose, 0.0, 2}, 4},
        {7, 1, {StepKind::Impose, 0.0, 3}, 3},
        {1, 1, {StepKind::Impose, 0.0, 14}, 4},
        {7, 3, {StepKind::Impose, 0.0, 14}, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resultSampleCode(c.crystal, c.sample, c.step), c.code) << c.sample << " " << stepDescription(c.step);
}

}  // namespace
}  // namespace muta::testing
