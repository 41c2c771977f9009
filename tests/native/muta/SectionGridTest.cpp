// The sections of every convention name the rotations of their definitions; the section file
// holds the ODF at the angles each block, ring and azimuth names and reads as pole figures.
#include "MutaTestSupport.h"
#include "PoleFigureFile.h"
#include "SectionFiles.h"
#include "SectionGrid.h"

#include <gtest/gtest.h>

#include <sstream>

namespace muta::testing {
namespace {

using texture::Rotation;

Rotation Rz(double degrees) { return texture::aboutZ(degrees * kDegree); }
Rotation Ry(double degrees) { return texture::aboutY(degrees * kDegree); }
Rotation Rx(double degrees) { return texture::aboutX(degrees * kDegree); }
Rotation product(const Rotation& a, const Rotation& b, const Rotation& c) {
    return texture::multiply(texture::multiply(a, b), c);
}

TEST(SectionGrid, RangesRunFromTheMinimumByTheInterval) {
    const struct {
        AngleRange range;
        std::vector<double> values;
    } cases[] = {{{0, 20, 5}, {0, 5, 10, 15, 20}}, {{0, 10, 3}, {0, 3, 6, 9}}, {{0, 0, 0}, {0}},
                 {{1, 2, 3}, {1}},                 {{40, 45, 2.5}, {40, 42.5, 45}}, {{0, 0.3, 0.1}, {0, 0.1, 0.2, 0.3}}};
    for (const auto& c : cases) {
        const std::vector<double> values = c.range.values();
        ASSERT_EQ(values.size(), c.values.size()) << c.range.maximum;
        for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], c.values[i], 1e-12);
    }
    EXPECT_EQ((AngleRange{0, 90, 5}.values().size()), 19u);
    EXPECT_EQ((AngleRange{0, 45, 2.5}.values().size()), 19u);
}

// Each convention's rotation of (a1, a2, a3): crystal sections hold a3, with a1 on the
// azimuths; sample sections hold a1, with a3 on the azimuths.
TEST(SectionGrid, EveryConventionNamesTheRotationOfItsDefinition) {
    const struct {
        int convention;
        std::function<Rotation(double, double, double)> rotation;
    } cases[] = {
        {1, [](double a, double b, double c) { return product(Rz(a), Ry(b), Rz(c)); }},
        {2, [](double a, double b, double k) { return product(Rz(a), Ry(b), Rz(k - a)); }},  // kappa = alpha + gamma
        {3, [](double a, double b, double c) { return product(Rz(a), Rx(b), Rz(c)); }},
        {4, [](double p, double t, double f) { return product(Rz(p + 90), Rx(t), Rz(90 - f)); }},  // Kocks
        {5, [](double p, double t, double n) { return product(Rz(p + 90), Rx(t), Rz(90 - (p - n))); }},
        {6, [](double o, double t, double f) { return product(Rz(180 - o), Rx(t), Rz(180 - f)); }},  // Canova
    };
    std::mt19937 random(17);
    std::uniform_real_distribution<double> angle(0.0, 360.0), polar(0.0, 180.0);
    for (const auto& c : cases)
        for (int n = 0; n < 50; ++n) {
            const double a1 = angle(random), a2 = polar(random), a3 = angle(random);
            const Rotation wanted = c.rotation(a1, a2, a3);
            const Rotation crystal = texture::fromBunge(sectionPoint(c.convention, 1, a3, a2, a1));
            const Rotation sample = texture::fromBunge(sectionPoint(c.convention, 2, a1, a2, a3));
            ASSERT_LT(texture::testing::largestDifference(crystal, wanted), 1e-9) << c.convention;
            ASSERT_LT(texture::testing::largestDifference(sample, wanted), 1e-9) << c.convention;
        }
}

// An axis/angle point: the turn leaves its axis where it is and turns by omega.
TEST(SectionGrid, AxisAngleSectionsTurnAboutTheAxisByTheSectionAngle) {
    for (double omega : {10.0, 62.5, 120.0, 180.0})
        for (double theta : {0.0, 35.0, 90.0})
            for (double phi : {0.0, 47.5, 130.0}) {
                const Rotation r = texture::fromBunge(sectionPoint(7, 1, omega, theta, phi));
                const texture::Vector3 axis = programs::unitVector(theta * kDegree, phi * kDegree);
                const texture::Vector3 moved = texture::apply(r, axis);
                for (int i = 0; i < 3; ++i) ASSERT_NEAR(moved[i], axis[i], 1e-9);
                ASSERT_NEAR(texture::rotationAngle(r) / kDegree, omega, 1e-7);
            }
}

std::vector<programs::PoleFigureData> readSections(const std::string& text) {
    std::istringstream in(text);
    const programs::PoleFigureRead read = programs::readPoleFigureFile(in, 1000);
    EXPECT_EQ(read.error, "");
    return read.figures;
}

SectionLayout grid(int convention, int type, const AngleRange& section, const AngleRange& polar, const AngleRange& azimuth) {
    return {convention, type, {section, polar, azimuth}};
}

long hundredths(double f) { return std::lround(100.0 * static_cast<float>(f)); }

// Bunge crystal sections on the node grid hold the box's own values; Roe crystal sections
// gamma = 90 + phi2 hold those at phi1 = alpha + 90.
TEST(SectionFiles, TheSectionsHoldTheOdfAtTheAnglesTheyName) {
    const texture::BinaryOdf odf = demoOdf();
    const TurnValues f(odf);
    const AngleRange quadrant{0, 90, 5};
    const std::vector<programs::PoleFigureData> bunge = readSections(sectionFileText(odf, grid(3, 1, quadrant, quadrant, quadrant), "X"));
    ASSERT_EQ(bunge.size(), 19u);
    for (int i2 = 0; i2 < 19; ++i2) {
        EXPECT_EQ(bunge[i2].title.rfind("phi2 = " + std::to_string(5 * i2) + "  Cu sheet", 0), 0u) << bunge[i2].title;
        ASSERT_EQ(bunge[i2].azimuths, 19);
        for (int j = 0; j < 19; ++j)
            for (int i1 = 0; i1 < 19; ++i1) ASSERT_EQ(bunge[i2].value(j, i1), hundredths(odf.at(i1, j, i2)));
    }
    const std::vector<programs::PoleFigureData> roe =
        readSections(sectionFileText(odf, grid(1, 1, {90, 180, 5}, quadrant, quadrant), "X"));
    ASSERT_EQ(roe.size(), 19u);
    for (int s = 0; s < 19; ++s)
        for (int j = 0; j < 19; ++j)
            for (int a = 0; a < 19; ++a) ASSERT_EQ(roe[s].value(j, a), hundredths(f(a + 18, j, s))) << s << " " << j << " " << a;
}

TEST(SectionFiles, TheRangeLineNamesTheGridAndTheSectionAngle) {
    const std::string text = sectionFileText(demoOdf(), grid(2, 1, {0, 360, 90}, {0, 90, 5}, {0, 45, 2.5}), "MUTA.INP");
    const std::vector<std::string> lines = kesa::testing::lines(text);
    ASSERT_EQ(lines[0].size(), 80u);
    EXPECT_EQ(lines[0].rfind("kappa = 0  Cu sheet", 0), 0u);
    EXPECT_EQ(lines[6], "   0  0  0  0.0 90.0  5.0  0.0 45.0  2.5  0.0");
    const std::vector<programs::PoleFigureData> read = readSections(text);
    ASSERT_EQ(read.size(), 5u);
    EXPECT_EQ(read[4].azimuths, 19);
    EXPECT_EQ(read[4].title.rfind("kappa = 360 ", 0), 0u);
}

TEST(SectionFiles, TheFreeGridHoldsOnePointALine) {
    const texture::BinaryOdf odf = demoOdf();
    const std::vector<std::string> lines =
        kesa::testing::lines(freeGridText(odf, grid(3, 2, {0, 10, 5}, {45, 45, 0}, {0, 90, 30})));
    ASSERT_EQ(lines.size(), 5u + 3 * 1 * 4);
    EXPECT_EQ(lines[3], "3 1 4 12");
    EXPECT_EQ(lines[4], "     phi1      PHI     phi2           f");
    // sample sections: phi1 fixed, phi2 on the azimuths
    std::istringstream point(lines[5 + 4 + 2]);  // phi1 = 5, phi2 = 60
    double section, polar, azimuth, f;
    point >> section >> polar >> azimuth >> f;
    EXPECT_EQ(section, 5.0);
    EXPECT_EQ(polar, 45.0);
    EXPECT_EQ(azimuth, 60.0);
    EXPECT_NEAR(f, odf.at(1, 9, 12), 1e-5);
}

}  // namespace
}  // namespace muta::testing
