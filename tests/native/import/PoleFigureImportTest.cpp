#include "ImportTestSupport.h"

#include "PoleFigureFile.h"
#include "PoleFigureGrid.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

using namespace importtest;
constexpr double kPi = std::numbers::pi;

std::string format(const char* pattern, auto... values) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

// Distinct whole values at every node: a figure no interpolation can fake.
double onGrid(double polar, double azimuth) { return 1000.0 + 7.0 * polar + 3.0 * azimuth + std::fmod(polar * azimuth, 11.0); }

// A smooth figure, for grids that differ from the file's.
double smooth(double polar, double azimuth) {
    return 2000.0 + 500.0 * std::sin(polar * kPi / 180.0) * std::cos(azimuth * kPi / 180.0);
}

// A popLA-style file of one figure: values of `f` on a grid of the steps given.
std::string epfFile(double (*f)(double, double), double polarStep, double polarMax, double azimuthStep) {
    std::string text = "Synthetic (111) figure\n";
    text += format(" 111%5.1f%5.1f%5.1f%5.1f 1 1 2 -1 3  100    0\n", polarStep, polarMax, azimuthStep, 360.0);
    const int perRing = static_cast<int>(std::lround(360.0 / azimuthStep));
    for (double polar = 0.0; polar <= polarMax + 1e-9; polar += polarStep) {
        for (int first = 0; first < perRing; first += 18) {
            text += " ";
            for (int a = first; a < std::min(perRing, first + 18); ++a)
                text += format("%4ld", std::lround(f(polar, a * azimuthStep)));
            text += "\n";
        }
    }
    return text + "\n";
}

// An XRDML measurement of one figure: a Phi scan per tilt, `count` points from 0 to `last`.
std::string xrdmlFile(double (*f)(double, double), double tiltStep, double tiltMax, int count, double last) {
    std::string text = "<?xml version=\"1.0\"?>\n<xrdMeasurements>\n <xrdMeasurement>\n"
                       "  <reflection><hkl><h>2</h><k>0</k><l>0</l></hkl></reflection>\n";
    for (double tilt = 0.0; tilt <= tiltMax + 1e-9; tilt += tiltStep) {
        text += format("  <scan><dataPoints>\n   <positions axis=\"Psi\" unit=\"deg\"><commonPosition>%g</commonPosition></positions>\n",
                       tilt);
        text += format("   <positions axis=\"Phi\" unit=\"deg\"><startPosition>0</startPosition><endPosition>%g</endPosition></positions>\n   <intensities>",
                       last);
        for (int i = 0; i < count; ++i) text += format(" %ld", std::lround(f(tilt, i * last / (count - 1))));
        text += "</intensities>\n  </dataPoints></scan>\n";
    }
    return text + " </xrdMeasurement>\n</xrdMeasurements>\n";
}

programs::PoleFigureRead readBack(const fs::path& path) {
    std::istringstream in(readBytes(path));
    return programs::readPoleFigureFile(in);
}

// The polar range (columns 11 to 20) of each block's header line.
std::vector<std::string> polarRanges(const fs::path& path) {
    std::istringstream in(readBytes(path));
    std::vector<std::string> ranges;
    std::string line;
    for (int n = 0; std::getline(in, line); ++n)
        if (n % (7 + 19 * 4 + 1) == 6) ranges.push_back(line.substr(10, 10));
    return ranges;
}

struct GridCase {
    const char* name;
    std::string (*file)();
    bool exact;          // every node of the file's grid was measured
    double bound;        // largest difference from the figure at any node
    const char* range;   // columns 11 to 20 of the header line
    int lastRing;
};

class PoleFigureRoundTrip : public testing::TestWithParam<GridCase> {};

TEST_P(PoleFigureRoundTrip, GridValuesComeBack) {
    const GridCase c = GetParam();
    const fs::path dir = scratchDirectory();
    const std::string ext = std::string(c.name).find("xrdml") != std::string::npos ? ".xrdml" : ".epf";
    writeBytes(dir / ("in" + ext), c.file());
    import::ImportOptions o;
    o.input = dir / ("in" + ext);
    o.output = dir / "out.xpe";
    importtest::import(o);

    const programs::PoleFigureRead read = readBack(o.output);
    ASSERT_TRUE(read.error.empty()) << read.error;
    ASSERT_EQ(read.figures.size(), 1u);
    const programs::PoleFigureData& figure = read.figures.front();
    EXPECT_EQ(polarRanges(o.output), std::vector<std::string>{c.range});
    double worst = 0.0;
    for (int ring = 0; ring < programs::kGridRings; ++ring)
        for (int a = 0; a < programs::kGridAzimuths; ++a) {
            const double polar = 5.0 * ring, azimuth = 5.0 * a;
            if (ring > c.lastRing) {
                EXPECT_EQ(figure.value(ring, a), 0) << "not measured: ring " << ring;
                continue;
            }
            const double truth = c.exact ? std::round(onGrid(polar, azimuth)) : smooth(polar, azimuth);
            if (c.exact) EXPECT_EQ(figure.value(ring, a), truth) << "ring " << ring << " azimuth " << a;
            worst = std::max(worst, std::fabs(figure.value(ring, a) - truth));
        }
    EXPECT_LE(worst, c.bound);
}

// Linear interpolation over steps of h degrees errs by at most h^2/8 times the second
// derivative along each direction (500 per radian squared here), plus the rounding of the
// file's whole numbers on both sides.
constexpr double interpolationBound(double polarStep, double azimuthStep) {
    const double h1 = polarStep * kPi / 180.0, h2 = azimuthStep * kPi / 180.0;
    return 500.0 * (h1 * h1 + h2 * h2) / 8.0 + 1.0;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PoleFigureRoundTrip,
    testing::Values(
        GridCase{"epf_on_grid", [] { return epfFile(onGrid, 5, 90, 5); }, true, 0.0, "  0.0 90.0", 18},
        GridCase{"epf_part_of_the_sphere", [] { return epfFile(onGrid, 5, 70, 5); }, true, 0.0, "  0.0 70.0", 14},
        GridCase{"epf_coarser_grid", [] { return epfFile(smooth, 10, 90, 15); }, false, interpolationBound(10, 15),
                 "  0.0 90.0", 18},
        GridCase{"xrdml_on_grid", [] { return xrdmlFile(onGrid, 5, 85, 72, 355); }, true, 0.0, "  0.0 85.0", 17},
        // 0 to 360 measured twice at 0
        GridCase{"xrdml_full_turn", [] { return xrdmlFile(onGrid, 5, 90, 73, 360); }, true, 0.0, "  0.0 90.0", 18},
        GridCase{"xrdml_other_grid", [] { return xrdmlFile(smooth, 7.5, 75, 49, 360); }, false,
                 interpolationBound(7.5, 7.5), "  0.0 75.0", 15}),
    [](const auto& info) { return std::string(info.param.name); });

// The hand-written files: a 30-degree popLA grid and two XRDML reflections, one of them with
// listed positions.
TEST(PoleFigureFixtures, CoarseEpfInterpolatesBetweenItsNodes) {
    const fs::path dir = scratchDirectory();
    import::ImportOptions o;
    o.input = fixture("coarse.epf");
    o.output = dir / "out.xpe";
    importtest::import(o);
    const programs::PoleFigureRead read = readBack(o.output);
    ASSERT_TRUE(read.error.empty()) << read.error;
    const programs::PoleFigureData& f = read.figures.at(0);
    EXPECT_EQ(f.h * 100 + f.k * 10 + f.l, 111);
    // ring r (polar 30 r), azimuth 30 a holds 100 (r + 1) + 10 a
    EXPECT_EQ(f.value(0, 0), 100);
    EXPECT_EQ(f.value(6, 6), 210);     // polar 30, azimuth 30
    EXPECT_EQ(f.value(3, 3), 155);     // polar 15, azimuth 15: between 100, 110, 200, 210
    EXPECT_EQ(f.value(18, 66), 510);   // polar 90, azimuth 330
    EXPECT_EQ(f.value(18, 69), 455);   // azimuth 345: halfway from 330 (510) round to 0 (400)
}

TEST(PoleFigureFixtures, XrdmlBlocksPerReflectionWithTheirRanges) {
    const fs::path dir = scratchDirectory();
    import::ImportOptions o;
    o.input = fixture("two_reflections.xrdml");
    o.output = dir / "out.xpe";
    importtest::import(o);
    const programs::PoleFigureRead read = readBack(o.output);
    ASSERT_TRUE(read.error.empty()) << read.error;
    ASSERT_EQ(read.figures.size(), 2u);
    EXPECT_EQ(read.figures[0].title.rfind("Copper sheet & foil (111) \xce\xb1", 0), 0u) << read.figures[0].title;
    EXPECT_EQ(read.figures[1].h, 2);
    EXPECT_EQ(polarRanges(o.output), (std::vector<std::string>{"  0.0 60.0", "  0.0 30.0"}));
    EXPECT_EQ(read.figures[0].value(6, 6), 2010);   // tilt 30, phi 30
    EXPECT_EQ(read.figures[0].value(9, 0), 2500);   // tilt 45: halfway from 2000 to 3000
    EXPECT_EQ(read.figures[1].value(6, 66), 655);   // listed positions, tilt 30, phi 330
    EXPECT_EQ(read.figures[1].value(7, 0), 0);      // beyond the measured 30 degrees
}

// A figure whose counts exceed the file's four columns is scaled down, and says so.
TEST(PoleFigureScaling, LargeCountsAreDividedByAWholeFactor) {
    const fs::path dir = scratchDirectory();
    writeBytes(dir / "in.xrdml", xrdmlFile([](double, double azimuth) { return 20000.0 + azimuth; }, 5, 10, 72, 355));
    import::ImportOptions o;
    o.input = dir / "in.xrdml";
    o.output = dir / "out.xpe";
    importtest::import(o);
    const std::string text = readBytes(o.output);
    EXPECT_NE(text.find("values divided by 3;"), std::string::npos);
    const programs::PoleFigureRead read = readBack(o.output);
    ASSERT_TRUE(read.error.empty()) << read.error;
    EXPECT_EQ(read.figures[0].value(1, 71), std::lround((20000.0 + 355.0) / 3.0));
}

}  // namespace
