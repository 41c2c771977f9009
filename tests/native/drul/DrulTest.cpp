#include "ContourLevels.h"
#include "DrawingTestSupport.h"
#include "DrulConfiguration.h"
#include "DrulFigure.h"
#include "DrulRun.h"
#include "PlotSource.h"
#include "PoleFigureFile.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace drul {
namespace {

using kesa::testing::readFile;
using kesa::testing::writeFile;

// "DRUL.CFG" as the workbench writes it; `flags` are the ten lines after the plots.
std::string configurationText(const std::vector<int>& selection, const std::string& flags = "1\n1\n0\n0\n0\n0\n1\n0\n0\n0\n",
                              const std::string& range = "20 373") {
    std::string text = "0 200\n\"" + std::string("Demo display").append(63, ' ') + "\"\nDRUL.INP\n" + range + "\n"
                       + std::to_string(selection.size()) + "\n";
    for (std::size_t i = 0; i < selection.size(); ++i)
        text += "'  " + std::to_string(111 + i) + "  ' " + std::to_string(selection[i]) + "\n";
    return text + flags;
}

drawing::PlotSource demoSource() { return *drawing::plotSourceFromBytes(drawing::testing::demoFile("DEMO1.XPa")).source; }

TEST(DrulConfiguration, ReadsTheLinesTheWorkbenchWrites) {
    // the bytes of the workbench's own test: stereographic, log, smoothing, linear and symmetric,
    // rotation -45, square, no contours, the cubic sector, misorientation
    const DrulConfiguration c = readDrulConfiguration(configurationText({1, 0, 1}, "2\n1\n1\n2\n-45\n1\n0\n0\n5\n1\n"));
    EXPECT_EQ(c.title.substr(0, 12), "Demo display");
    EXPECT_EQ(c.dataFile, "DRUL.INP");
    EXPECT_EQ(c.plotMinimum, 20);
    EXPECT_EQ(c.plotMaximum, 373);
    ASSERT_EQ(c.plots.size(), 3u);
    EXPECT_TRUE(c.plots[2].selected);
    EXPECT_FALSE(c.plots[1].selected);
    EXPECT_TRUE(c.stereographic);
    EXPECT_TRUE(c.logScale);
    EXPECT_TRUE(c.smoothing);
    EXPECT_EQ(c.negativeCode, 2);
    EXPECT_DOUBLE_EQ(c.rotation, -45);
    EXPECT_TRUE(c.square);
    EXPECT_FALSE(c.contours);
    EXPECT_EQ(c.sector, 5);
    EXPECT_TRUE(c.misorientation);
}

TEST(DrulConfiguration, ValuesOutOfRangeNameTheirLine) {
    struct Case {
        std::string text;
        const char* message;
    };
    for (const Case& c : {Case{configurationText({1}, "3\n1\n1\n0\n0\n0\n1\n0\n0\n0\n"), "line 7: the projection flag is 3"},
                          Case{configurationText({1}, "1\n1\n1\n0\n400\n0\n1\n0\n0\n0\n"), "line 11: the azimuthal rotation is 400"},
                          Case{configurationText({1}, "1\n1\n1\n0\n0\n0\n1\n15\n0\n0\n"), "line 14: the number of contours is 15"},
                          Case{configurationText({1}, "1\n1\n1\n0\n0\n0\n1\n0\n6\n0\n"), "line 15: the special sector is 6"},
                          Case{configurationText({1}, "1\n1\n1\n0\n0\n0\n1\n0\n0\n"), "the file ends before the data type flag"},
                          Case{configurationText({0, 0}), "no plot is selected"},
                          Case{configurationText(std::vector<int>(17, 1)), "17 plots are selected; at most 16"}}) {
        try {
            readDrulConfiguration(c.text);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const programs::ProgramFailure& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.message), std::string::npos) << failure.what();
        }
    }
}

TEST(DrulFigure, TheColourScaleAndTheContoursFollowTheConfiguration) {
    DrulConfiguration c = readDrulConfiguration(configurationText({1, 1, 1}));
    c.smoothing = false;
    DrulFigure figure = drulFigure(c, demoSource());
    EXPECT_EQ(figure.figure.fill, drawing::Fill::Continuous);
    EXPECT_DOUBLE_EQ(figure.figure.scaleLow, 0.20);
    EXPECT_DOUBLE_EQ(figure.figure.scaleHigh, 3.73);
    EXPECT_TRUE(figure.figure.logarithmicScale);
    // automatic logarithmic levels inside the values
    for (double level : figure.figure.levels) EXPECT_NEAR(std::remainder(2 * std::log2(level), 1.0), 0.0, 1e-9);

    // five contours: equal factors from the least value shown to the maximum
    c.contourCount = 5;
    figure = drulFigure(c, demoSource());
    ASSERT_EQ(figure.figure.levels.size(), 5u);
    const double ratio = std::pow(3.73 / 0.20, 1.0 / 6);
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(figure.figure.levels[k], 0.20 * std::pow(ratio, k + 1), 1e-9);
    c.logScale = false;
    figure = drulFigure(c, demoSource());
    EXPECT_NEAR(figure.figure.levels[1] - figure.figure.levels[0], (3.73 - 0.20) / 6, 1e-9);

    // smoothing lowers the peaks; the listing states what the plot shows
    c.smoothing = true;
    figure = drulFigure(c, demoSource());
    EXPECT_LT(drawing::panelRange(figure.figure, figure.figure.panels[0]).high, 3.66);
    EXPECT_NE(figure.listing.back().find(drawing::levelText(drawing::panelRange(figure.figure, figure.figure.panels[2]).high)),
              std::string::npos);

    // polar shapes turn by the rotation; the square one keeps its angles
    c.rotation = -45;
    EXPECT_DOUBLE_EQ(drulFigure(c, demoSource()).figure.shape.rotation, -45);
    c.square = true;
    EXPECT_TRUE(drulFigure(c, demoSource()).figure.shape.square);
}

TEST(DrulFigure, NegativeValuesAreSetToZeroOrKeptSymmetric) {
    drawing::PlotSource source = demoSource();
    for (double& v : source.plots[0].field.values) v -= 1.0;  // -0.80 ... 2.66
    DrulConfiguration c = readDrulConfiguration(configurationText({1}, "1\n0\n0\n0\n0\n0\n1\n0\n0\n0\n", "0 0"));
    DrulFigure zero = drulFigure(c, source);
    EXPECT_DOUBLE_EQ(drawing::panelRange(zero.figure, zero.figure.panels[0]).low, 0.0);
    c.negativeCode = 2;
    DrulFigure symmetric = drulFigure(c, source);
    EXPECT_NEAR(symmetric.figure.scaleLow, -2.66, 1e-9);
    EXPECT_NEAR(symmetric.figure.scaleHigh, 2.66, 1e-9);
    // a logarithmic scale passes over the values of 0 and below
    c.negativeCode = 1;
    c.logScale = true;
    DrulFigure logarithmic = drulFigure(c, source);
    EXPECT_GT(logarithmic.figure.scaleLow, 0.0);
    for (double level : logarithmic.figure.levels) EXPECT_GT(level, 0.0);
}

class RecordingOutput final : public drawing::InteractiveOutput {
public:
    std::string show(const drawing::Figure& figure, const std::string& program) override {
        shown = figure.panels.size();
        this->program = program;
        return {};
    }
    std::string print(const drawing::Figure&, const std::string&) override { return "DRUL never prints"; }
    std::size_t shown = 0;
    std::string program;
};

TEST(DrulRun, ShowsTheDisplayOrListsWhyNot) {
    kesa::testing::TempDir work;
    RecordingOutput output;
    const auto run = [&] {
        std::ostringstream console;
        return runDrul(work.path(), output, console);
    };
    writeFile(work.file("DRUL.INP"), drawing::testing::demoFile("DEMO1.XPa"));
    writeFile(work.file("DRUL.CFG"), configurationText({1, 1, 1}));
    ASSERT_EQ(run(), 0) << readFile(work.file("DRUL.LST"));
    EXPECT_EQ(output.shown, 3u);
    EXPECT_EQ(output.program, "DRUL");
    EXPECT_EQ(readFile(work.file("STATUS.TEX")), "1\n");
    EXPECT_NE(readFile(work.file("DRUL.LST")).find("Shown on the screen."), std::string::npos);

    programs::PoleFigureBlock uniform;
    uniform.h = uniform.k = uniform.l = 1;
    uniform.values.assign(programs::kGridRings * programs::kGridAzimuths, 250);
    struct Case {
        const char* name;
        std::string configuration, data;
        const char* listed;
    };
    for (const Case& c : std::vector<Case>{
             {"nothing selected", configurationText({0, 0, 0}), drawing::testing::demoFile("DEMO1.XPa"), "no plot is selected"},
             {"empty data", configurationText({1}), "", "the file holds no plot"},
             {"truncated data", configurationText({1}), drawing::testing::demoFile("DEMO1.XPa").substr(0, 900),
              "the file ends inside ring"},
             {"all values equal", configurationText({1}), programs::poleFigureFileText({uniform}),
              "every value shown is 2.50 m.r.d., there is nothing to display"}}) {
        output.shown = 0;
        writeFile(work.file("DRUL.CFG"), c.configuration);
        writeFile(work.file("DRUL.INP"), c.data);
        EXPECT_NE(run(), 0) << c.name;
        EXPECT_EQ(output.shown, 0u) << c.name;
        EXPECT_EQ(readFile(work.file("STATUS.TEX")), "0\n") << c.name;
        EXPECT_NE(readFile(work.file("DRUL.LST")).find(c.listed), std::string::npos) << c.name << "\n" << readFile(work.file("DRUL.LST"));
    }
}

}  // namespace
}  // namespace drul
