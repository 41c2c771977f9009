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
    badLabel.replace(badLabel.find("'  111  '"), 9, "   111   ");
    EXPECT_NE(read(badLabel).error.find("the label of plot 1 is not between apostrophes"), std::string::npos);
    std::string badDevice = good;
    badDevice.replace(badDevice.find("\n4\n"), 3, "\nX\n");
    EXPECT_NE(read(badDevice).error.find("\"X\" is not a number"), std::string::npos);
    EXPECT_NE(read("").error.find("the file ends before line 1"), std::string::npos);
}

}  // namespace
}  // namespace bafe
