// DUMK as the workbench runs it: ROVA's standard listing of a binary ODF (ROVA run as the
// workbench runs it) gives the ODF's bytes back; the demonstration listing gives the
// demonstration ODF; bad input ends with status 0, the reason listed and no result left.
#include "DumkRun.h"
#include "RovaRun.h"
#include "RovaTestSupport.h"
#include "StandardListing.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>

namespace dumk::testing {
namespace {

namespace fs = std::filesystem;
using kesa::testing::readFile;
using kesa::testing::TempDir;
using kesa::testing::writeFile;

const std::string kConfiguration = "0 200\n\"Default for DUMK" + std::string(59, ' ') + "\"\n/data/DEMO1.STa\n";

class DumkRunTest : public ::testing::Test {
protected:
    int run() {
        std::ostringstream console;
        return runDumk(work.path(), console);
    }
    std::string status() const { return readFile(work.file("STATUS.TEX")); }
    std::string listing() const { return readFile(work.file("DUMK.LST")); }

    TempDir work;
};

// ROVA writes the listing ("ROVA.STD") of a binary ODF; DUMK reads it as the workbench hands it
// over ("DUMK.INP") and writes the binary file again.
std::string throughRovaAndDumk(const TempDir& work, const std::string& odfBytes) {
    writeFile(work.file("ROVA.INP"), odfBytes);
    writeFile(work.file("ROVA.CFG"), "0 200\n\"t\"\n/x/A.YOD\n7 3\n1 1 1 90 90 90\n1 1 1 0\n0 1 0\n");
    std::ostringstream console;
    if (rova::runRova(work.path(), console) != 0) return "ROVA failed";
    writeFile(work.file("DUMK.INP"), readFile(work.file("ROVA.STD")));
    writeFile(work.file("DUMK.CFG"), kConfiguration);
    if (runDumk(work.path(), console) != 0) return "DUMK failed: " + readFile(work.file("DUMK.LST"));
    return readFile(work.file("DUMK.YOX"));
}

TEST_F(DumkRunTest, RovasStandardListingGivesTheBinaryOdfBack) {
    unsigned seed = 1;
    for (const rova::testing::SymmetryPair& pair : rova::testing::kBoxShapes) {
        SCOPED_TRACE(std::to_string(pair.crystal) + " " + std::to_string(pair.sample));
        const std::string bytes = texture::binaryOdfBytes(rova::testing::randomOdf(pair.crystal, pair.sample, seed++));
        EXPECT_TRUE(throughRovaAndDumk(work, bytes) == bytes);
        EXPECT_EQ(status(), "1\n");
    }
    EXPECT_EQ(throughRovaAndDumk(work, rova::testing::demoOdfBytes()), rova::testing::demoOdfBytes());
}

TEST_F(DumkRunTest, TheDemonstrationListingIsTheDemonstrationOdf) {
    writeFile(work.file("DUMK.INP"), readFile(QUINDOL_SOURCE_DIR "/data/workdir/DEMO1.STa"));
    writeFile(work.file("DUMK.CFG"), kConfiguration);
    ASSERT_EQ(run(), 0) << listing();
    EXPECT_EQ(readFile(work.file("DUMK.YOX")), rova::testing::demoOdfBytes());
    for (const char* expected : {"crystal 7, sample 3", "19 x 19 x 19 = 6859 values", "Written: DUMK.YOX"})
        EXPECT_NE(listing().find(expected), std::string::npos) << expected << "\n" << listing();
}

TEST_F(DumkRunTest, BadInputEndsWithStatusZeroTheReasonListedAndNoResult) {
    const std::string good = texture::standardListingText(*texture::readBinaryOdf(rova::testing::demoOdfBytes()).odf);
    std::string wrongCount = good;
    wrongCount.replace(wrongCount.find("6859"), 4, "6858");
    const struct {
        const char* name;
        std::string configuration;  // "-": none
        std::string input;          // "-": none
        const char* reason;
    } cases[] = {
        {"no configuration", "-", good, "cannot read the configuration file"},
        {"short configuration", "0 200\n\"t\"\n", good, "the file ends after line 2"},
        {"no listing", kConfiguration, "-", "cannot read the standard listing"},
        {"truncated listing", kConfiguration, good.substr(0, good.size() / 2), "cannot use the standard listing DUMK.INP"},
        {"older layout", kConfiguration, "Cu sheet - ODF, standard file\nBunge angles\n  1.000 1.000 1.000  90.00  90.00  90.00    7    3\nphi2 =   0.0\n",
         "cannot use the standard listing DUMK.INP"},
        {"wrong count", kConfiguration, wrongCount, "cannot use the standard listing DUMK.INP"},
        {"a NaN", kConfiguration, good.substr(0, good.rfind(' ')) + " nan\n", "cannot use the standard listing DUMK.INP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(work.file("DUMK.YOX"), "an old result\n");
        fs::remove(work.file("DUMK.CFG"));
        fs::remove(work.file("DUMK.INP"));
        if (c.configuration != "-") writeFile(work.file("DUMK.CFG"), c.configuration);
        if (c.input != "-") writeFile(work.file("DUMK.INP"), c.input);
        EXPECT_NE(run(), 0);
        EXPECT_EQ(status(), "0\n");
        EXPECT_NE(listing().find("*** DUMK ERROR: "), std::string::npos) << listing();
        EXPECT_NE(listing().find(c.reason), std::string::npos) << listing();
        EXPECT_FALSE(fs::exists(work.file("DUMK.YOX")));
    }
}

TEST_F(DumkRunTest, AFifoIsRefusedWithoutWaiting) {
    writeFile(work.file("DUMK.CFG"), kConfiguration);
    ASSERT_EQ(::mkfifo(work.file("DUMK.INP").c_str(), 0600), 0);
    EXPECT_NE(run(), 0);
    EXPECT_NE(listing().find("is not a regular file"), std::string::npos) << listing();
}

}  // namespace
}  // namespace dumk::testing
