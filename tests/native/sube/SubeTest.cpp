#include "DrawingTestSupport.h"
#include "PoleFigureFile.h"
#include "ProgramRun.h"
#include "SubeConfiguration.h"
#include "SubeRun.h"

#include <gtest/gtest.h>

#include <sstream>

namespace sube {
namespace {

using kesa::testing::readFile;
using kesa::testing::writeFile;

// "SUBE.CFG" as the workbench writes it.
std::string configurationText(int device, const std::vector<int>& selection,
                              const std::string& levels = "14\n50\n71\n100\n141\n200\n283\n400\n566\n800\n1131\n1600\n2263\n3200\n4525\n",
                              const std::string& cutoffs = "100 200 0") {
    std::string text = "0 200\n\"" + std::string("Sections").append(67, ' ') + "\"\nSUBE.INP\n20 373\n" + std::to_string(device)
                       + "\n0\n" + std::to_string(selection.size()) + "\n";
    for (std::size_t i = 0; i < selection.size(); ++i) text += "'  000  ' " + std::to_string(selection[i]) + "\n";
    return text + levels + cutoffs + "\n200\n";
}

// ODF sections as ROVA writes them: phi2 in the title, PHI in the rings, phi1 0 to 90.
std::string sectionFile(int sections) {
    std::vector<programs::PoleFigureBlock> blocks(sections);
    for (int s = 0; s < sections; ++s) {
        blocks[s].title = "phi2 = " + std::to_string(5 * s) + "  Rolled copper";
        blocks[s].values.assign(programs::kGridRings * programs::kGridAzimuths, 0);
        for (int r = 0; r < programs::kGridRings; ++r)
            for (int a = 0; a < programs::kGridAzimuths; ++a)
                blocks[s].values[programs::gridIndex(r, a)] = 30 + 10 * r + (a % 19) * (s + 1);
    }
    return programs::poleFigureFileText(blocks);
}

TEST(SubeConfiguration, ReadsTheLinesTheWorkbenchWrites) {
    // the bytes of the workbench's own test
    const SubeConfiguration c = readSubeConfiguration("0 200\n\"Saved\"\nSUBE.INP\n20 373\n3\n0\n3\n'  111  ' 1\n'  200  ' 0\n"
                                                      "'  220  ' 1\n2\n150\n450\n120 700 0\n200\n");
    EXPECT_EQ(c.title, "Saved");
    EXPECT_EQ(c.device, 3);
    ASSERT_EQ(c.plots.size(), 3u);
    EXPECT_EQ(c.plots[2].label, "220");
    EXPECT_EQ(c.levels, (std::vector<int>{150, 450}));
    EXPECT_EQ(c.cutoff1, 120);
    EXPECT_EQ(c.cutoff2, 700);
    for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
             {configurationText(6, {1}), "line 5: the output device is 6"},
             {configurationText(4, {0, 0}), "no plot is selected"},
             {configurationText(4, std::vector<int>(16, 1)), "16 plots are selected; at most 15"},
             {configurationText(4, {1}, "21\n"), "the number of contour levels is 21"},
             {configurationText(4, {1}).substr(0, 140), "the file ends before"}}) {
        try {
            readSubeConfiguration(text);
            ADD_FAILURE() << "accepted: " << message;
        } catch (const programs::ProgramFailure& failure) {
            EXPECT_NE(std::string(failure.what()).find(message), std::string::npos) << failure.what();
        }
    }
}

class RecordingOutput final : public drawing::InteractiveOutput {
public:
    std::string show(const drawing::Figure& figure, const std::string&) override {
        shown = figure;
        return {};
    }
    std::string print(const drawing::Figure&, const std::string&) override { return {}; }
    drawing::Figure shown;
};

class SubeRunTest : public ::testing::Test {
protected:
    int run() {
        std::ostringstream console;
        return runSube(work.path(), output, console);
    }
    std::string listing() const { return readFile(work.file("SUBE.LST")); }
    kesa::testing::TempDir work;
    RecordingOutput output;
};

TEST_F(SubeRunTest, SectionsAreDrawnSquareIntoEpsAndPostScript) {
    writeFile(work.file("SUBE.INP"), sectionFile(4));
    writeFile(work.file("SUBE.CFG"), configurationText(3, {1, 0, 1, 1}));
    ASSERT_EQ(run(), 0) << listing();
    EXPECT_TRUE(output.shown.shape.square);
    ASSERT_EQ(output.shown.panels.size(), 3u);
    EXPECT_EQ(output.shown.panels[1].title, "φ2 = 10°");
    EXPECT_EQ(output.shown.panels[1].columnName, "φ1");
    EXPECT_EQ(output.shown.panels[1].rowName, "Φ");
    EXPECT_DOUBLE_EQ(output.shown.minimaBelow, 1.0);  // cutoff 1: dots below it
    EXPECT_DOUBLE_EQ(output.shown.thickFrom, 2.0);    // cutoff 2: thick lines from it on
    for (const auto& [device, name] : {std::pair{4, "SUBE.EPS"}, std::pair{5, "SUBE.PS"}}) {
        writeFile(work.file("SUBE.CFG"), configurationText(device, {1, 1, 1, 1}));
        ASSERT_EQ(run(), 0) << listing();
        EXPECT_EQ(readFile(work.file("STATUS.TEX")), "1\n");
        EXPECT_NE(listing().find(std::string("Written: ") + name), std::string::npos);
        EXPECT_NE(listing().find("Plot φ2 = 15°"), std::string::npos) << listing();
        if (drawing::testing::ghostscriptInstalled())
            EXPECT_FALSE(drawing::testing::renderedBox(work.file(name), device == 4).empty()) << name;
    }
}

TEST_F(SubeRunTest, BadInputEndsWithStatusZeroAndTheReasonListed) {
    for (const auto& [configuration, data, listed] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {configurationText(4, {1}), "", "the file holds no plot"},
             {configurationText(4, {0, 1}), sectionFile(1), "plot 2 is selected, but the plot data holds 1 plots"},
             {configurationText(4, {1}, "1\n9000\n"), sectionFile(1), "no contour level lies within the values"},
             {"", sectionFile(1), "the configuration file"}}) {
        writeFile(work.file("SUBE.EPS"), "an earlier plot");
        writeFile(work.file("SUBE.CFG"), configuration);
        writeFile(work.file("SUBE.INP"), data);
        EXPECT_NE(run(), 0) << listed;
        EXPECT_EQ(readFile(work.file("STATUS.TEX")), "0\n");
        EXPECT_NE(listing().find(listed), std::string::npos) << listing();
        EXPECT_FALSE(std::filesystem::exists(work.file("SUBE.EPS")));
    }
}

}  // namespace
}  // namespace sube
