// TEVI as the workbench runs it: the demonstration's Macintosh file and any mix of line ends
// come out with DOS line ends and every line as it stood (so every value untouched); the end
// mark of older files; bad input ends with status 0, the reason listed and no result left.
#include "KesaTestSupport.h"
#include "LineEnds.h"
#include "PoleFigureFile.h"
#include "ProgramRun.h"
#include "TeviRun.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <random>
#include <sstream>

namespace tevi::testing {
namespace {

namespace fs = std::filesystem;
using kesa::testing::readFile;
using kesa::testing::TempDir;
using kesa::testing::writeFile;

const std::string kConfiguration = "0 200\nFrom MAC/Unix to PC\n/data/DEMOMac.XPa\n";

std::string demoFile(const char* name) { return readFile(std::string(QUINDOL_SOURCE_DIR "/data/workdir/") + name); }

class TeviRunTest : public ::testing::Test {
protected:
    int run(const std::string& input) {
        writeFile(work.file("TEVI.CFG"), kConfiguration);
        writeFile(work.file("TEVI.INP"), input);
        std::ostringstream console;
        return runTevi(work.path(), console);
    }
    std::string result() const { return readFile(work.file("TEVI.XMU")); }
    std::string status() const { return readFile(work.file("STATUS.TEX")); }
    std::string listing() const { return readFile(work.file("TEVI.LST")); }

    TempDir work;
};

// The lines of a text with Unix line ends.
std::vector<std::string> unixLines(const std::string& text) { return kesa::testing::lines(text); }

// Every line end is CR LF, and no carriage return stands anywhere else.
bool onlyDosLineEnds(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')) return false;
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
    }
    return !text.empty() && text.back() == '\n';
}

std::string withoutCarriageReturns(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

TEST_F(TeviRunTest, TheMacintoshDemonstrationBecomesTheDosFormOfTheUnixOne) {
    ASSERT_EQ(run(demoFile("DEMOMac.XPa")), 0) << listing();
    EXPECT_EQ(status(), "1\n");
    EXPECT_TRUE(onlyDosLineEnds(result()));
    EXPECT_EQ(withoutCarriageReturns(result()), demoFile("DEMO1.XPa"));
    std::istringstream figures(result());
    const programs::PoleFigureRead read = programs::readPoleFigureFile(figures);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.figures.size(), 3u);
    EXPECT_NE(listing().find("252 Macintosh (CR), 0 Unix (LF), 0 DOS (CR LF)"), std::string::npos) << listing();
}

// Each line of the demonstration file ended at random by CR, LF or CR LF (but for an empty
// line ended by LF after a CR, which is a CR LF): the lines come out
// the same, one for one, each ended by CR LF.
TEST_F(TeviRunTest, AnyMixOfLineEndsBecomesDosWithEveryLineAsItStood) {
    const std::vector<std::string> lines = unixLines(demoFile("DEMO1.XPa"));
    std::mt19937 random(7);
    for (int trial = 0; trial < 5; ++trial) {
        std::string mixed;
        long counts[3] = {};
        int previous = 1;
        for (const std::string& line : lines) {
            int kind = static_cast<int>(random() % 3);
            // CR, then an empty line ended by LF, reads as one CR LF: no file can tell them apart
            if (previous == 0 && line.empty() && kind == 1) kind = 2;
            previous = kind;
            ++counts[kind];
            mixed += line + (kind == 0 ? "\r" : kind == 1 ? "\n" : "\r\n");
        }
        ASSERT_EQ(run(mixed), 0) << listing();
        EXPECT_TRUE(onlyDosLineEnds(result()));
        EXPECT_EQ(unixLines(withoutCarriageReturns(result())), lines);
        EXPECT_NE(listing().find(programs::formatted("%ld Macintosh (CR), %ld Unix (LF), %ld DOS (CR LF)", counts[0],
                                                     counts[1], counts[2])),
                  std::string::npos)
            << listing();
    }
}

TEST(LineEnds, EmptyLinesAndALastLineWithoutAnEndAreKept) {
    const struct {
        std::string in, out;
        bool lastEnded;
    } cases[] = {
        {"a\n\nb\n", "a\r\n\r\nb\r\n", true},   {"a\r\rb\r", "a\r\n\r\nb\r\n", true},
        {"a\r\n\r\nb", "a\r\n\r\nb\r\n", false}, {"a\n\rb\r\n", "a\r\n\r\nb\r\n", true},  // LF then CR: two ends
        {"\n", "\r\n", true},
    };
    for (const auto& c : cases) {
        const DosLines dos = dosLineEnds(c.in);
        EXPECT_EQ(dos.text, c.out);
        EXPECT_EQ(dos.lastLineEnded, c.lastEnded);
    }
}

TEST_F(TeviRunTest, TheEndMarkOfOlderFilesEndsTheLines) {
    const std::string figures = demoFile("DEMO1.XPa");
    ASSERT_EQ(run(figures + "  $ \nrubbish after the mark\nmore\n"), 0) << listing();
    EXPECT_EQ(withoutCarriageReturns(result()), figures);
    EXPECT_NE(listing().find("Line 253 holds the end mark \"$\": it is left out, with the 2 line(s) after it."),
              std::string::npos)
        << listing();
}

TEST_F(TeviRunTest, LinesThatAreNoPoleFiguresAreRewrittenWithANote) {
    ASSERT_EQ(run("some text\rmore text\r"), 0) << listing();
    EXPECT_EQ(result(), "some text\r\nmore text\r\n");
    EXPECT_NE(listing().find("Note: the lines do not read as pole figures"), std::string::npos) << listing();
}

TEST_F(TeviRunTest, BadInputEndsWithStatusZeroTheReasonListedAndNoResult) {
    const struct {
        const char* name;
        std::string configuration;  // "-": none
        std::string input;          // "-": none
        const char* reason;
    } cases[] = {
        {"no configuration", "-", "a\r", "cannot read the configuration file"},
        {"short configuration", "0 200\nFrom MAC/Unix to PC\n", "a\r", "the file ends after line 2"},
        {"no input", kConfiguration, "-", "cannot read the pole-figure file"},
        {"empty input", kConfiguration, "", "holds no line"},
        {"only the end mark", kConfiguration, "$\r", "holds no line"},
        {"binary input", kConfiguration, std::string("ab\0cd\r", 6), "holds zero bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(work.file("TEVI.XMU"), "an old result\n");
        fs::remove(work.file("TEVI.CFG"));
        fs::remove(work.file("TEVI.INP"));
        if (c.configuration != "-") writeFile(work.file("TEVI.CFG"), c.configuration);
        if (c.input != "-") writeFile(work.file("TEVI.INP"), c.input);
        std::ostringstream console;
        EXPECT_NE(runTevi(work.path(), console), 0);
        EXPECT_EQ(status(), "0\n");
        EXPECT_NE(listing().find("*** TEVI ERROR: "), std::string::npos) << listing();
        EXPECT_NE(listing().find(c.reason), std::string::npos) << listing();
        EXPECT_FALSE(fs::exists(work.file("TEVI.XMU")));
    }
    writeFile(work.file("TEVI.CFG"), kConfiguration);
    fs::remove(work.file("TEVI.INP"));
    ASSERT_EQ(::mkfifo(work.file("TEVI.INP").c_str(), 0600), 0);
    std::ostringstream console;
    EXPECT_NE(runTevi(work.path(), console), 0);
    EXPECT_NE(listing().find("is not a regular file"), std::string::npos) << listing();
}

}  // namespace
}  // namespace tevi::testing
