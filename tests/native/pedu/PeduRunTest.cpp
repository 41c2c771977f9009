// PEDU as the workbench runs it: every point of a completed figure is the measured value where
// the tag is above 0 and the recalculated one elsewhere; the demonstration's figures, measured
// to 75 degrees and shadowed, come back complete; bad input ends with status 0, the reason
// listed and no result left.
#include "KesaTestSupport.h"
#include "PeduRun.h"
#include "PoleFigureBlockText.h"
#include "PoleFigureFile.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace pedu::testing {
namespace {

namespace fs = std::filesystem;
using kesa::testing::readFile;
using kesa::testing::TempDir;
using kesa::testing::writeFile;
using programs::formatted;
using texture::PoleFigureTextBlock;

const std::string kConfiguration = "0 200\n\"Default for PEDU\"\n/data/DEMO6.XPa\n\"Tags\"\n/data/DEMO6.XTa\n";

std::string demoFile(const char* name) { return readFile(std::string(QUINDOL_SOURCE_DIR "/data/workdir/") + name); }

// A figure of reflection hkl, measured over `polarMax` degrees, with random values (0 to
// `largest`) and `azimuths` values a ring.
PoleFigureTextBlock figure(const std::string& title, int h, int k, int l, double polarMax, int largest, std::mt19937& random,
                           int azimuths = 72) {
    PoleFigureTextBlock b;
    b.titleLine = title;
    b.headLines = {"info of " + title, "", "", "", "  1.000 1.000 1.000  90.00  90.00  90.00    7    3"};
    b.rangeLine = formatted(" %3d%3d%3d%5.1f%5.1f%5.1f%5.1f%5.1f%5.1f", h, k, l, 0.0, polarMax, 5.0, 0.0,
                            azimuths == 72 ? 355.0 : 5.0 * (azimuths - 1), 5.0);
    b.azimuths = azimuths;
    std::uniform_int_distribution<int> value(0, largest);
    for (int i = 0; i < 19 * azimuths; ++i) b.values.push_back(value(random));
    return b;
}

class PeduRunTest : public ::testing::Test {
protected:
    int run(const std::string& dosa, const std::string& tags) {
        writeFile(work.file("PEDU.CFG"), kConfiguration);
        writeFile(work.file("PEDU.INP"), dosa);
        writeFile(work.file("PEDU.IN2"), tags);
        std::ostringstream console;
        return runPedu(work.path(), console);
    }
    std::string result() const { return readFile(work.file("PEDU.XPT")); }
    std::string status() const { return readFile(work.file("STATUS.TEX")); }
    std::string listing() const { return readFile(work.file("PEDU.LST")); }

    TempDir work;
};

TEST_F(PeduRunTest, TheDemonstrationComesBackComplete) {
    ASSERT_EQ(run(demoFile("DEMO6.XPa"), demoFile("DEMO6.XTa")), 0) << listing();
    EXPECT_EQ(status(), "1\n");
    EXPECT_EQ(result(), demoFile("DEMO1.XPa"));
    EXPECT_NE(listing().find("    1   1   1      1         4      1140       228     0.0000"), std::string::npos) << listing();
}

TEST_F(PeduRunTest, EveryPointIsMeasuredWhereTheTagSaysSoAndRecalculatedElsewhere) {
    std::mt19937 random(11);
    const int reflections[3][3] = {{1, 1, 1}, {2, 0, 0}, {2, 2, 0}};
    std::vector<PoleFigureTextBlock> dosa, tags;
    // measured and recalculated figures side by side, one reflection after the other
    for (const auto& r : reflections) {
        dosa.push_back(figure("measured", r[0], r[1], r[2], 70.0, 9999, random));
        dosa.push_back(figure("recalculated", r[0], r[1], r[2], 90.0, 9999, random));
        tags.push_back(figure("tags", r[0], r[1], r[2], 90.0, 2, random));  // 0 untagged; 1 and 2 tagged
    }
    dosa.push_back(figure("another measured figure", 3, 1, 1, 90.0, 9999, random));
    ASSERT_EQ(run(texture::poleFigureBlocksText(dosa), texture::poleFigureBlocksText(tags)), 0) << listing();
    const texture::PoleFigureTextRead read = texture::readPoleFigureBlocks(result());
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.blocks.size(), 3u);
    for (int r = 0; r < 3; ++r) {
        const PoleFigureTextBlock& done = read.blocks[r];
        const PoleFigureTextBlock& measured = dosa[2 * r];
        EXPECT_EQ(done.titleLine, measured.titleLine);
        EXPECT_EQ(done.headLines, measured.headLines);
        EXPECT_EQ(done.rangeLine.substr(0, 10), measured.rangeLine.substr(0, 10));
        EXPECT_EQ(done.rangeLine.substr(10, 10), "  0.0 90.0");  // the polar range of both
        long measuredPoints = 0;
        for (std::size_t n = 0; n < done.values.size(); ++n) {
            const bool tagged = tags[r].values[n] > 0;
            measuredPoints += tagged;
            ASSERT_EQ(done.values[n], tagged ? measured.values[n] : dosa[2 * r + 1].values[n]) << r << " " << n;
        }
        EXPECT_NE(listing().find(formatted("%6ld    %6ld", measuredPoints, long(done.values.size()) - measuredPoints)),
                  std::string::npos)
            << listing();
    }
    EXPECT_NE(listing().find("Left out: block 7 of DOSA's figures (another measured figure)"), std::string::npos) << listing();
    std::istringstream in(result());
    EXPECT_EQ(programs::readPoleFigureFile(in).error, "");
}

TEST_F(PeduRunTest, BadInputEndsWithStatusZeroTheReasonListedAndNoResult) {
    std::mt19937 random(3);
    const std::string dosa = texture::poleFigureBlocksText(
        {figure("m", 1, 1, 1, 75, 999, random), figure("r", 1, 1, 1, 90, 999, random)});
    const std::string tags = texture::poleFigureBlocksText({figure("t", 1, 1, 1, 90, 1, random)});
    const std::string otherTags = texture::poleFigureBlocksText({figure("t", 2, 0, 0, 90, 1, random)});
    const std::string quadrantTags = texture::poleFigureBlocksText({figure("t", 1, 1, 1, 90, 1, random, 19)});
    const std::string lonely = texture::poleFigureBlocksText({figure("m", 1, 1, 1, 75, 999, random)});
    const struct {
        const char* name;
        std::string configuration;  // "-": none
        std::string dosa, tags;     // "-": none
        const char* reason;
    } cases[] = {
        {"no configuration", "-", dosa, tags, "cannot read the configuration file"},
        {"short configuration", "0 200\n\"t\"\n/x\n\"t\"\n", dosa, tags, "the file ends after line 4"},
        {"no tag file", kConfiguration, dosa, "-", "cannot read the tag figures"},
        {"tags that are no figures", kConfiguration, dosa, "tags\n1\n   1  1  1   1\n", "cannot use the tag figures PEDU.IN2"},
        {"no figures of the reflection", kConfiguration, dosa, otherTags,
         "tag figure 1 (2 0 0): DOSA's file holds no measured and recalculated figure of this reflection left"},
        {"no recalculated figure", kConfiguration, lonely, tags, "holds no recalculated figure of this reflection left"},
        {"azimuths differ", kConfiguration, dosa, quadrantTags, "values a ring; they must agree"},
        {"truncated figures", kConfiguration, dosa.substr(0, dosa.size() / 2 + 300), tags, "cannot use DOSA's pole figures PEDU.INP"},
        {"empty figures", kConfiguration, "\n", tags, "PEDU.INP holds no pole figure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(work.file("PEDU.XPT"), "an old result\n");
        for (const char* name : {"PEDU.CFG", "PEDU.INP", "PEDU.IN2"}) fs::remove(work.file(name));
        if (c.configuration != "-") writeFile(work.file("PEDU.CFG"), c.configuration);
        if (c.dosa != "-") writeFile(work.file("PEDU.INP"), c.dosa);
        if (c.tags != "-") writeFile(work.file("PEDU.IN2"), c.tags);
        std::ostringstream console;
        EXPECT_NE(runPedu(work.path(), console), 0);
        EXPECT_EQ(status(), "0\n");
        EXPECT_NE(listing().find("*** PEDU ERROR: "), std::string::npos) << listing();
        EXPECT_NE(listing().find(c.reason), std::string::npos) << listing();
        EXPECT_FALSE(fs::exists(work.file("PEDU.XPT")));
    }
}

}  // namespace
}  // namespace pedu::testing
