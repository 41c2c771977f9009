// WEDR as the workbench runs it: new -> old -> new gives the file back byte for byte; the old
// layout holds a quadrant of azimuths a line; bad input ends with status 0, the reason listed
// and no result left.
#include "WedrRun.h"
#include "WedrTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>

namespace wedr::testing {
namespace {

namespace fs = std::filesystem;
using kesa::testing::readFile;
using kesa::testing::TempDir;
using kesa::testing::writeFile;

std::string configuration(const std::string& layout) {
    return "0 200\n\"Default for WEDR" + std::string(59, ' ') + "\"\n/data/DEMO1.XPa\n" + layout + "\n";
}

class WedrRunTest : public ::testing::Test {
protected:
    // The file converted to `layout` (0 new, 1 old), as WEDR.XPC.
    std::string convert(const std::string& input, const std::string& layout) {
        writeFile(work.file("WEDR.CFG"), configuration(layout));
        writeFile(work.file("WEDR.INP"), input);
        std::ostringstream console;
        if (runWedr(work.path(), console) != 0) return "failed: " + listing();
        return readFile(work.file("WEDR.XPC"));
    }
    std::string status() const { return readFile(work.file("STATUS.TEX")); }
    std::string listing() const { return readFile(work.file("WEDR.LST")); }

    TempDir work;
};

TEST_F(WedrRunTest, NewToOldToNewIsTheIdentity) {
    for (const std::string& file : {demoFigures(), randomFigures(3, 5), randomFigures(42, 6)}) {
        const std::string old = convert(file, "1");
        EXPECT_EQ(status(), "1\n");
        ASSERT_NE(old, file);
        EXPECT_NE(listing().find("Input layout       : new: 18 values a line"), std::string::npos) << listing();
        EXPECT_EQ(convert(old, "0"), file);
        EXPECT_NE(listing().find("Input layout       : old (GIMSO)"), std::string::npos) << listing();
        // the old file again from the new one, and each layout to itself
        EXPECT_EQ(convert(file, "1"), old);
        EXPECT_EQ(convert(old, "1"), old);
        EXPECT_EQ(convert(file, "0"), file);
    }
}

TEST_F(WedrRunTest, TheOldLayoutKeepsEveryLineButTheRings) {
    const std::string file = demoFigures();
    const std::vector<std::string> newLines = kesa::testing::lines(file);
    const std::vector<std::string> oldLines = kesa::testing::lines(convert(file, "1"));
    ASSERT_EQ(oldLines.size(), newLines.size());  // 72 values take four lines either way
    for (int block = 0; block < 3; ++block)
        for (int line = 0; line < 7; ++line) EXPECT_EQ(oldLines[84 * block + line], newLines[84 * block + line]);
    EXPECT_EQ(oldLines[7].substr(0, 13), newLines[7].substr(0, 13));  // the first values
    EXPECT_EQ(oldLines[7].size(), 77u);
    for (const char* expected : {"   1   1   1   1      72", "   3   2   2   0      72", "Written: WEDR.XPC  3 pole figures in the old layout"})
        EXPECT_NE(listing().find(expected), std::string::npos) << expected << "\n" << listing();
}

TEST_F(WedrRunTest, DosLineEndsAreReadToo) {
    std::string dos;
    for (const std::string& line : kesa::testing::lines(demoFigures())) dos += line + "\r\n";
    EXPECT_EQ(convert(dos, "0"), demoFigures());
}

TEST_F(WedrRunTest, BadInputEndsWithStatusZeroTheReasonListedAndNoResult) {
    const std::string good = demoFigures();
    std::string hexagonal = good;
    hexagonal[79] = '$';
    const struct {
        const char* name;
        std::string configuration;  // "-": none
        std::string input;          // "-": none
        const char* reason;
    } cases[] = {
        {"no configuration", "-", good, "cannot read the configuration file"},
        {"layout 2", configuration("2"), good, "the layout asked for is 2"},
        {"layout missing", "0 200\n\"t\"\n/x\n", good, "the file ends at line 3 where more values are expected"},
        {"layout not a number", configuration("new"), good, "\"new\" is not an integer"},
        {"no input", configuration("0"), "-", "cannot read the pole-figure file"},
        {"no figure", configuration("0"), "\n", "holds no pole figure"},
        {"truncated", configuration("1"), good.substr(0, good.size() - 500), "the file ends inside ring"},
        {"hexagonal", configuration("1"), hexagonal, "hexagonal grid layout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(work.file("WEDR.XPC"), "an old result\n");
        fs::remove(work.file("WEDR.CFG"));
        fs::remove(work.file("WEDR.INP"));
        if (c.configuration != "-") writeFile(work.file("WEDR.CFG"), c.configuration);
        if (c.input != "-") writeFile(work.file("WEDR.INP"), c.input);
        std::ostringstream console;
        EXPECT_NE(runWedr(work.path(), console), 0);
        EXPECT_EQ(status(), "0\n");
        EXPECT_NE(listing().find("*** WEDR ERROR: "), std::string::npos) << listing();
        EXPECT_NE(listing().find(c.reason), std::string::npos) << listing();
        EXPECT_FALSE(fs::exists(work.file("WEDR.XPC")));
    }
    writeFile(work.file("WEDR.CFG"), configuration("0"));
    fs::remove(work.file("WEDR.INP"));
    ASSERT_EQ(::mkfifo(work.file("WEDR.INP").c_str(), 0600), 0);
    std::ostringstream console;
    EXPECT_NE(runWedr(work.path(), console), 0);
    EXPECT_NE(listing().find("is not a regular file"), std::string::npos) << listing();
}

}  // namespace
}  // namespace wedr::testing
