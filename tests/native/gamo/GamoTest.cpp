#include "CairoFiles.h"
#include "DrawingTestSupport.h"
#include "GamoConfiguration.h"
#include "GamoFigure.h"
#include "GamoRun.h"
#include "HklFile.h"
#include "OrientationInput.h"
#include "PlotFrame.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <sstream>

namespace gamo {
namespace {

using kesa::testing::readFile;
using kesa::testing::writeFile;
using Vector = std::array<double, 3>;

constexpr double kDegree = std::numbers::pi / 180;

// An orientation file of type 1 with Bunge angles, one line an orientation (weight 1 unless given).
std::string orientationFile(const std::vector<std::array<double, 4>>& lines) {
    std::string text = "Test orientations\nGAMO1.INP\n7 3\n1 1 1 90 90 90\n0 8.0 0 1\n" + std::to_string(lines.size()) + " 0\nB\n";
    for (const auto& l : lines) text += programs::formatted("  %06.2f  %06.2f  %06.2f %05.2f  0.00  0.00  0.00 008.0  0 0000\n", l[0], l[1], l[2], l[3]);
    return text;
}

// "GAMO.CFG" as the workbench writes it.
struct Settings {
    int device = 4, plots = 1, sampleSymmetry = 1, reduced = 0, stereographic = 0;
    long long skip = 0, perPlot = 1, singleGrain = 0;
    double radius = 8, minimumWeight = 0;
    int weightCode = 0;
};

std::string configurationText(const Settings& s) {
    return programs::formatted("0 200\n\"Single orientations\"\n/data/T.CPa\ncub100.hkl\n%d\n0\n%d\n1 2 3\n%d\n%d\n%g\n%d\n2\n%lld\n%lld\n%g\n%lld\n%d\n"
                               "0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n",
                               s.device, s.plots, s.sampleSymmetry, s.reduced, s.radius, s.stereographic, s.skip, s.perPlot,
                               s.minimumWeight, s.singleGrain, s.weightCode);
}

// The crystal axes in the sample frame of Bunge angles (degrees): the rows of the classical
// matrix that takes sample coordinates into crystal coordinates.
std::array<Vector, 3> crystalAxes(double phi1, double Phi, double phi2) {
    const double c1 = std::cos(phi1 * kDegree), s1 = std::sin(phi1 * kDegree), c = std::cos(Phi * kDegree),
                 s = std::sin(Phi * kDegree), c2 = std::cos(phi2 * kDegree), s2 = std::sin(phi2 * kDegree);
    return {Vector{c1 * c2 - s1 * s2 * c, s1 * c2 + c1 * s2 * c, s2 * s}, Vector{-c1 * s2 - s1 * c2 * c, -s1 * s2 + c1 * c2 * c, c2 * s},
            Vector{s1 * s, -c1 * s, c}};
}

// The upper-hemisphere poles of {100} and {111} of a cubic crystal at those angles.
std::vector<Vector> expectedPoles(double phi1, double Phi, double phi2, bool cube) {
    const auto axes = crystalAxes(phi1, Phi, phi2);
    std::vector<Vector> poles;
    const auto add = [&](Vector v) {
        const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        if (v[2] < 0) v = {-v[0], -v[1], -v[2]};
        poles.push_back({v[0] / n, v[1] / n, v[2] / n});
    };
    if (cube)
        for (const Vector& a : axes) add(a);
    else
        for (double sy : {1.0, -1.0})
            for (double sz : {1.0, -1.0})
                add({axes[0][0] + sy * axes[1][0] + sz * axes[2][0], axes[0][1] + sy * axes[1][1] + sz * axes[2][1],
                     axes[0][2] + sy * axes[1][2] + sz * axes[2][2]});
    return poles;
}

double angleBetween(const Vector& a, const Vector& b) {
    return std::acos(std::clamp(a[0] * b[0] + a[1] * b[1] + a[2] * b[2], -1.0, 1.0)) / kDegree;
}

const char* const kCubicHkl = "1 1 1 90 90 90 7\n1 0 0\n1 1 1\n";

// One orientation: each of its points lies, as read back from the page with the projection's
// own formula, within half a degree of a pole computed from the classical matrix, and every
// pole has its point; the rendered page is dark there.
TEST(GamoFigure, ASingleOrientationsPointsFallAtItsSymmetricPoles) {
    for (int stereographic : {0, 1}) {
        Settings s;
        s.stereographic = stereographic;
        const GamoConfiguration c = readGamoConfiguration(configurationText(s));
        const OrientationInput input = readOrientationInput(orientationFile({{30, 40, 20, 1}}), 2, 0, 0, 1);
        const GamoFigure result = gamoFigure(c, input, readHklFile(kCubicHkl));
        const drawing::Figure& f = result.figure;
        ASSERT_EQ(f.panels.size(), 1u);
        ASSERT_EQ(f.seriesNames, (std::vector<std::string>{"{100}", "{111}"}));
        const drawing::PageLayout layout = drawing::fixedLayout(f, drawing::Ink::Monochrome, drawing::kA4Width, 0);
        const auto frame = drawing::makeFrame(f.shape, layout.places[0].area);
        const drawing::Box box = frame->box();
        const double radius = box.width / 2, cx = box.x + radius, cy = box.y + radius;
        const double scale = 3;
        cairo_surface_t* image = drawing::renderPageImage(f, layout, 0, drawing::Ink::Monochrome, scale);
        for (int series : {0, 1}) {
            const std::vector<Vector> poles = expectedPoles(30, 40, 20, series == 0);
            std::vector<bool> met(poles.size(), false);
            int points = 0;
            for (const drawing::Marker& m : f.panels[0].markers) {
                if (m.series != series) continue;
                ++points;
                const drawing::PagePoint p = frame->toPage(m.row, m.column);
                bool inked = false;  // the marker's ink near its place (an open square is white inside)
                for (int dy = -4; dy <= 4; ++dy)
                    for (int dx = -4; dx <= 4; ++dx) inked = inked || drawing::testing::dark(image, p.x * scale + dx, p.y * scale + dy);
                EXPECT_TRUE(inked);
                // back from the page: distance from the centre by the projection's formula
                const double r = std::hypot(p.x - cx, p.y - cy) / radius;
                const double polar = stereographic ? 2 * std::atan(r) : 2 * std::asin(r / std::sqrt(2.0));
                const double azimuth = std::atan2(cy - p.y, p.x - cx);
                const Vector seen{std::sin(polar) * std::cos(azimuth), std::sin(polar) * std::sin(azimuth), std::cos(polar)};
                double nearest = 180;
                for (std::size_t k = 0; k < poles.size(); ++k) {
                    const double angle = angleBetween(seen, poles[k]);
                    if (angle < 0.5) met[k] = true;
                    nearest = std::min(nearest, angle);
                }
                EXPECT_LT(nearest, 0.5) << "series " << series;
            }
            EXPECT_EQ(points, series == 0 ? 3 : 4);
            for (bool m : met) EXPECT_TRUE(m);
        }
        cairo_surface_destroy(image);
    }
}

TEST(GamoFigure, SampleSymmetryAddsImagesAndTheReducedSectorKeepsItsShare) {
    const OrientationInput input = readOrientationInput(orientationFile({{30, 40, 20, 1}, {70, 25, 10, 1}}), 2, 0, 0, 2);
    const HklFile hkl = readHklFile("1 1 1 90 90 90 7\n1 0 0\n");
    Settings s;
    s.perPlot = 2;
    for (const auto& [symmetry, images] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 2}, std::pair{4, 4}}) {
        s.sampleSymmetry = symmetry;
        s.reduced = 0;
        const GamoFigure full = gamoFigure(readGamoConfiguration(configurationText(s)), input, hkl);
        EXPECT_EQ(full.figure.panels[0].markers.size(), 2u * 3u * images) << symmetry;
        s.reduced = 1;
        const GamoFigure reduced = gamoFigure(readGamoConfiguration(configurationText(s)), input, hkl);
        // every point has its image in the unique part, up to points on its border
        EXPECT_GE(reduced.figure.panels[0].markers.size(), 6u) << symmetry;
        EXPECT_LE(reduced.figure.panels[0].markers.size(), symmetry == 1 ? 6u : 8u) << symmetry;
        for (const drawing::Marker& m : reduced.figure.panels[0].markers)
            EXPECT_TRUE(reduced.figure.shape.window.contains(m.row, m.column));
    }
}

// The cubic inverse pole figure: the sample directions in the crystal frame, reduced into the
// standard triangle. The cube orientation puts Z at [001]; (0, 54.74, 45) puts Z at [111].
TEST(GamoFigure, TheInversePoleFigurePutsSampleDirectionsIntoTheTriangle) {
    Settings s;
    s.sampleSymmetry = 5;
    s.reduced = 1;
    s.perPlot = 2;
    const OrientationInput input =
        readOrientationInput(orientationFile({{0, 0, 0, 1}, {0, std::acos(1 / std::sqrt(3.0)) / kDegree, 45, 1}}), 2, 0, 0, 2);
    const GamoFigure result = gamoFigure(readGamoConfiguration(configurationText(s)), input, readHklFile("1 1 1 90 90 90 7\n0 0 1\n"));
    const std::vector<drawing::Marker>& markers = result.figure.panels[0].markers;
    ASSERT_TRUE(result.figure.shape.window.cubicTriangle);
    bool atCorner001 = false, atCorner111 = false;
    for (const drawing::Marker& m : markers) {
        atCorner001 = atCorner001 || m.row < 1e-6;
        atCorner111 = atCorner111 || (std::fabs(m.row - 54.7356) < 0.01 && std::fabs(m.column - 45) < 0.01);
    }
    EXPECT_TRUE(atCorner001);
    EXPECT_TRUE(atCorner111);
    ASSERT_EQ(result.figure.panels[0].borderLabels.size(), 3u);
    EXPECT_EQ(result.figure.panels[0].borderLabels[2].text, "[111]");
}

TEST(GamoFigure, SeriesTakeTheOrientationsInGroupsAfterTheSkippedOnes) {
    std::vector<std::array<double, 4>> lines;
    for (int i = 0; i < 10; ++i) lines.push_back({10.0 * i, 20, 30, i == 4 ? 0.2 : 1.0});
    Settings s;
    s.plots = 3;
    s.perPlot = 3;
    s.skip = 2;
    s.minimumWeight = 0.5;
    s.singleGrain = 6;
    s.weightCode = 5;
    const GamoConfiguration c = readGamoConfiguration(configurationText(s));
    const OrientationInput input = readOrientationInput(orientationFile(lines), 2, c.skip, c.minimumWeight, 9);
    const GamoFigure result = gamoFigure(c, input, readHklFile(kCubicHkl));
    ASSERT_EQ(result.figure.panels.size(), 3u);
    // line 5 is too light: lines 3, 4, 6 / 7, 8, 9 / 10
    EXPECT_EQ(result.figure.panels[0].title, "Orientations 3 to 6");
    EXPECT_EQ(result.figure.panels[1].title, "Orientations 7 to 9");
    EXPECT_EQ(result.figure.panels[2].title, "Orientations 10 to 10");
    EXPECT_EQ(result.figure.highlightName, "orientation 6");
    int highlighted = 0;
    for (const drawing::Marker& m : result.figure.panels[0].markers) highlighted += m.highlighted ? 1 : 0;
    EXPECT_EQ(highlighted, 7);  // its 3 + 4 poles
}

class RecordingOutput final : public drawing::InteractiveOutput {
public:
    std::string show(const drawing::Figure& figure, const std::string&) override {
        shown = figure.panels.size();
        return {};
    }
    std::string print(const drawing::Figure&, const std::string&) override { return {}; }
    std::size_t shown = 0;
};

class GamoRunTest : public ::testing::Test {
protected:
    int run() {
        std::ostringstream console;
        return runGamo(work.path(), output, console);
    }
    std::string listing() const { return readFile(work.file("GAMO.LST")); }
    kesa::testing::TempDir work;
    RecordingOutput output;
};

TEST_F(GamoRunTest, TheDemoOrientationsAreDrawnIntoTheFilesTheWorkbenchCopies) {
    writeFile(work.file("GAMO1.INP"), drawing::testing::demoFile("DEMO2.CPa"));
    writeFile(work.file("GAMO2.INP"), drawing::testing::demoFile("cub100.hkl"));
    Settings s;
    s.perPlot = 400;
    for (const auto& [device, name] : {std::pair{4, "GAMO1.EPS"}, std::pair{5, "GAMO1.PS"}}) {
        s.device = device;
        writeFile(work.file("GAMO.CFG"), configurationText(s));
        ASSERT_EQ(run(), 0) << listing();
        EXPECT_EQ(readFile(work.file("STATUS.TEX")), "1\n");
        EXPECT_NE(listing().find("Reflection  {100}     : 3 poles an orientation"), std::string::npos) << listing();
        EXPECT_NE(listing().find("400 orientations, 1200 points"), std::string::npos) << listing();
        if (drawing::testing::ghostscriptInstalled())
            EXPECT_FALSE(drawing::testing::renderedBox(work.file(name), device == 4).empty()) << name;
    }
    s.device = 3;
    s.plots = 4;
    s.perPlot = 100;
    writeFile(work.file("GAMO.CFG"), configurationText(s));
    ASSERT_EQ(run(), 0) << listing();
    EXPECT_EQ(output.shown, 4u);
}

TEST_F(GamoRunTest, BadInputEndsWithStatusZeroAndTheReasonListed) {
    Settings s;
    const std::string one = orientationFile({{30, 40, 20, 1}});
    std::string withNan = one;
    withNan.replace(withNan.rfind("030.00"), 6, "   nan");
    for (const auto& [configuration, orientations, hkl, listed] : std::vector<std::array<std::string, 4>>{
             {configurationText(s), "", kCubicHkl, "the orientation file ends before its title"},
             {configurationText(s), one.substr(0, 40), kCubicHkl, "the orientation file's lattice"},
             {configurationText(s), withNan, kCubicHkl, "data line 1 cannot be read"},
             {configurationText(s), one, "", "the hkl file"},
             {configurationText(s), one, "1 1 1 90 90 90\n0 0 0\n", "0 0 0 is no reflection"},
             {configurationText(s), one, "1 1 1 90 90 90\n", "names no reflection"},
             {configurationText([] { Settings t; t.minimumWeight = 2; return t; }()), one, kCubicHkl, "no orientation is left to draw"},
             {configurationText(s).substr(0, 60), one, kCubicHkl, "the configuration file"}}) {
        writeFile(work.file("GAMO1.EPS"), "an earlier plot");
        writeFile(work.file("GAMO.CFG"), configuration);
        writeFile(work.file("GAMO1.INP"), orientations);
        writeFile(work.file("GAMO2.INP"), hkl);
        EXPECT_NE(run(), 0) << listed;
        EXPECT_EQ(readFile(work.file("STATUS.TEX")), "0\n") << listed;
        EXPECT_NE(listing().find(listed), std::string::npos) << listed << "\n" << listing();
        EXPECT_FALSE(std::filesystem::exists(work.file("GAMO1.EPS"))) << listed;
    }
}

}  // namespace
}  // namespace gamo
