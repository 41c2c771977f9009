/*
 * Tests the reading of the plot configuration text and the checks made on what was read. Each case
 * builds its text with testing::configurationText, sometimes editing lines, then reads it through
 * a string stream. A read gives either a configuration or an error that names the line at fault.
 * configurationProblem then returns an empty string for an acceptable configuration, or the reason
 * it refuses it.
 */
#include "BafeConfiguration.h"
#include "BafeTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace bafe {
namespace {

BafeConfigurationRead read(const std::string& text) {
    std::istringstream in(text);
    return readBafeConfiguration(in);
}

TEST(BafeConfiguration, ReadsTheLinesTheWorkbenchWrites) {
    // single plot, radius 4.5, misorientation, cubic triangle, stereographic, 6 sectors, linear
    const BafeConfigurationRead r = read(testing::configurationText(
        5, {{"111", 0}, {"2 0 0", 1}, {"220", 0}}, "1\n4.5\n1\n1\n1\n6\n0\n1\n", {20, 40, 60}));
    ASSERT_TRUE(r.configuration) << r.error;
    const BafeConfiguration& c = *r.configuration;
    // The title is kept at 75 characters. The data file name, the data range 20 to 345 and the
    // first cutoff of 100 come from the text helper's defaults.
    EXPECT_EQ(c.title.size(), 75u);
    EXPECT_EQ(c.title.substr(0, 10), "Demo plots");
    EXPECT_EQ(c.dataFile, "/data/DEMO1.XPa");
    EXPECT_EQ(c.dataMinimum, 20);
    EXPECT_EQ(c.dataMaximum, 345);
    EXPECT_EQ(c.device, PsFile);
    EXPECT_TRUE(c.singlePlot);
    EXPECT_DOUBLE_EQ(c.radius, 4.5);
    EXPECT_TRUE(c.misorientation);
    EXPECT_TRUE(c.cubicTriangle);
    EXPECT_TRUE(c.stereographic);
    EXPECT_EQ(c.sectors, 6);
    EXPECT_TRUE(c.linear);
    ASSERT_EQ(c.plots.size(), 3u);
    EXPECT_EQ(c.plots[1].label, "200");  // blanks removed
    EXPECT_TRUE(c.plots[1].selected);
    EXPECT_FALSE(c.plots[0].selected);
    EXPECT_EQ(c.levels, (std::vector<int>{20, 40, 60}));
    EXPECT_EQ(c.cutoff1, 100);
    EXPECT_EQ(configurationProblem(c), "");
}

// Every file here reads successfully; only configurationProblem refuses it. Each case changes one
// thing from the normal options: no selection, sixteen selections, two plots for a single plot,
// radius 0.5, device 7 or sector count 5.
TEST(BafeConfiguration, ProblemsTheRunRefuses) {
    struct Case {
        std::vector<std::pair<std::string, int>> selection;
        std::string options;
        int device;
        const char* problem;
    };
    const std::string normal = "0\n2\n0\n0\n0\n1\n0\n0\n";
    std::vector<std::pair<std::string, int>> sixteen(16, {"111", 1});
    for (const Case& c : std::vector<Case>{
             {{{"111", 0}, {"200", 0}}, normal, 4, "no plot is selected"},
             {sixteen, normal, 4, "more than 15 plots are selected (16)"},
             {{{"111", 1}, {"200", 1}}, "1\n2\n0\n0\n0\n1\n0\n0\n", 4, "a single plot is asked for, but 2 are selected"},
             {{{"111", 1}}, "0\n0.5\n0\n0\n0\n1\n0\n0\n", 4, "the plot radius must be 1 to 15 cm"},
             {{{"111", 1}}, normal, 7, "the output device 7 is not one of 0 to 5"},
             {{{"111", 1}}, "0\n2\n0\n0\n0\n5\n0\n0\n", 4, "the sector count 5 is not one of 1, 2, 3, 4 and 6"},
         }) {
        const BafeConfigurationRead r = read(testing::configurationText(c.device, c.selection, c.options));
        ASSERT_TRUE(r.configuration) << r.error;
        EXPECT_EQ(configurationProblem(*r.configuration), c.problem);
    }
}

TEST(BafeConfiguration, UnreadableFilesNameTheLine) {
    const std::string good = testing::configurationText(4, {{"111", 1}});
    EXPECT_NE(read(good.substr(0, good.find("'  111"))).error.find("the file ends before line 17"), std::string::npos);
    EXPECT_NE(read(good.substr(0, good.size() - 12)).error.find("the file ends at line"), std::string::npos);
    std::string badLabel = good;
    // Replacing the apostrophes around 111 with blanks keeps the line length but not the quoting.
    badLabel.replace(badLabel.find("'  111  '"), 9, "   111   ");
    EXPECT_NE(read(badLabel).error.find("the label of plot 1 is not between apostrophes"), std::string::npos);
    std::string badDevice = good;
    badDevice.replace(badDevice.find("\n4\n"), 3, "\nX\n");
    EXPECT_NE(read(badDevice).error.find("\"X\" is not a number"), std::string::npos);
    EXPECT_NE(read("").error.find("the file ends before line 1"), std::string::npos);
}

// `text` with its line `number` (from 1) replaced by `replacement`.
std::string withLine(const std::string& text, int number, const std::string& replacement) {
    std::size_t start = 0;
    for (int n = 1; n < number; ++n) start = text.find('\n', start) + 1;
    return text.substr(0, start) + replacement + text.substr(text.find('\n', start));
}

// Values a hand-edited file may hold that the workbench never writes: numbers beyond the 16
// bits the workbench keeps them in are refused (not wrapped to another device, level or
// sector count), and a null value is refused (not left to whatever the memory held).
TEST(BafeConfiguration, OutOfRangeAndMissingValuesAreRefusedNamingTheLine) {
    // The untouched file must read. Each case then replaces one line and expects an error naming
    // that line, with the value printed in short floating form: 4294967297 appears as 4.29497e+09.
    const std::string good = testing::configurationText(EpsFile, {{"111", 1}, {"200", 0}}, "0\n2\n0\n0\n0\n1\n0\n0\n",
                                                        {50, 100});
    ASSERT_TRUE(read(good).configuration);
    const struct {
        const char* name;
        int line;
        const char* value;
        const char* error;
    } cases[] = {
        {"device 1e10", 6, "1e10", "line 6: the output device 1e+10 is out of range"},
        {"device 1e300", 6, "1e300", "line 6: the output device 1e+300 is out of range"},
        {"level 3e9", 20, "3e9", "line 20: contour level 1 3e+09 is out of range"},
        {"level 1e300", 21, "1e300", "line 21: contour level 2 1e+300 is out of range"},
        {"sectors 4294967297", 13, "4294967297", "line 13: the sector count 4.29497e+09 is out of range"},
        {"data minimum 1e300", 5, "1e300 345", "line 5: the data minimum 1e+300 is out of range"},
        {"selection 1e300", 18, "'  200  ' 1e300", "line 18: the selection of plot 2 1e+300 is out of range"},
        {"cutoff 70000", 22, "70000 0", "line 22: cutoff 1 70000 is out of range"},
        {"flag by a slash", 8, "/", "line 8: a value is missing"},
        {"flag by a comma", 10, ",", "line 10: a value is missing"},
        {"level by a slash", 20, "/", "line 20: a value is missing"},
        {"radius by a comma", 9, ",", "line 9: a value is missing"},
        {"second cutoff missing", 22, "100 /", "line 22: a value is missing"},
    };
    // A fresh copy of the good text is edited for every case, so each error comes from one line
    // alone.
    for (const auto& c : cases) {
        const BafeConfigurationRead r = read(withLine(good, c.line, c.value));
        EXPECT_FALSE(r.configuration) << c.name;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.name << ": " << r.error;
    }
}

}  // namespace
}  // namespace bafe
