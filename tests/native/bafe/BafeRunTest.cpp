#include "BafeRun.h"
#include "BafeTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace bafe {
namespace {

namespace fs = std::filesystem;
using kesa::testing::readFile;
using kesa::testing::TempDir;
using kesa::testing::writeFile;

// Stands in for the window and the printers; records what it was given.
class RecordingOutput final : public InteractiveOutput {
public:
    std::string show(const PlotJob& job) override {
        shown = job.plots.size();
        return answer;
    }
    std::string print(const PlotJob& job) override {
        printed = job.plots.size();
        return answer;
    }
    std::size_t shown = 0, printed = 0;
    std::string answer;
};

class BafeRunTest : public ::testing::Test {
protected:
    BafeRunTest() { writeFile(work.file("BAFE.INP"), testing::demoPoleFigures()); }
    int run() {
        std::ostringstream console;
        return runBafe(work.path(), output, console);
    }
    std::string status() const { return readFile(work.file("STATUS.TEX")); }
    std::string listing() const { return readFile(work.file("BAFE.LST")); }

    TempDir work;
    RecordingOutput output;
};

bool ghostscriptInstalled() { return std::system("gs --version > /dev/null 2>&1") == 0; }

// What ghostscript's bounding-box device finds drawn: empty when it fails or finds nothing.
std::string renderedBox(const fs::path& file, bool eps) {
    const fs::path out = file.parent_path() / "gs.txt";
    const std::string command = std::string("gs -q -dSAFER -dBATCH -dNOPAUSE ") + (eps ? "-dEPSCrop " : "")
                                + "-sDEVICE=bbox \"" + file.string() + "\" > \"" + out.string() + "\" 2>&1";
    if (std::system(command.c_str()) != 0) return std::string();
    const std::string text = readFile(out);
    return text.find("%%BoundingBox:") == std::string::npos ? std::string() : text;
}

TEST_F(BafeRunTest, EpsAndPostScriptFilesAreWrittenAndRendered) {
    struct Case {
        int device;
        const char* name;
    };
    for (const Case c : {Case{EpsFile, "BAFE.EPS"}, Case{PsFile, "BAFE.PS"}}) {
        writeFile(work.file("BAFE.CFG"), testing::configurationText(c.device, {{"111", 1}, {"200", 0}, {"220", 1}}));
        ASSERT_EQ(run(), 0) << listing();
        EXPECT_EQ(status(), "1\n");
        const std::string text = readFile(work.file(c.name));
        ASSERT_FALSE(text.empty()) << c.name;
        EXPECT_EQ(text.rfind(c.device == EpsFile ? "%!PS-Adobe-3.0 EPSF-3.0" : "%!PS-Adobe-3.0", 0), 0u) << c.name;
        EXPECT_NE(listing().find("Plot 111"), std::string::npos);
        EXPECT_NE(listing().find("Plot 220"), std::string::npos);
        EXPECT_EQ(listing().find("Plot 200"), std::string::npos);
        EXPECT_NE(listing().find(std::string("Written: ") + c.name), std::string::npos);
        if (!ghostscriptInstalled()) {
            std::cout << "[ NOTE     ] ghostscript (gs) is not installed: " << c.name << " not rendered\n";
            continue;
        }
        EXPECT_FALSE(renderedBox(work.file(c.name), c.device == EpsFile).empty()) << c.name << " was not rendered";
    }
}

TEST_F(BafeRunTest, ScreenAndPrintersGoThroughTheInteractiveOutput) {
    writeFile(work.file("BAFE.CFG"), testing::configurationText(Screen, {{"111", 1}, {"200", 1}, {"220", 1}}));
    ASSERT_EQ(run(), 0) << listing();
    EXPECT_EQ(output.shown, 3u);
    writeFile(work.file("BAFE.CFG"), testing::configurationText(PostScriptPrinter, {{"111", 1}, {"200", 0}, {"220", 0}}));
    ASSERT_EQ(run(), 0) << listing();
    EXPECT_EQ(output.printed, 1u);
    EXPECT_EQ(status(), "1\n");

    output.answer = "printing was cancelled";
    ASSERT_NE(run(), 0);
    EXPECT_EQ(status(), "0\n");
    EXPECT_NE(listing().find("*** BAFE ERROR: printing was cancelled"), std::string::npos);
}

TEST_F(BafeRunTest, BadInputEndsWithStatusZeroAndTheReasonListed) {
    const std::string data = testing::demoPoleFigures();
    const std::string hexagonal = std::string(79, 'H') + "$\n" + data.substr(data.find('\n') + 1);
    struct Case {
        const char* name;
        std::string configuration;  // empty: none
        std::string input;          // "-": none
        const char* listed;
    };
    const std::string one = testing::configurationText(EpsFile, {{"111", 1}, {"200", 0}, {"220", 0}});
    for (const Case& c : std::vector<Case>{
             {"no configuration", "", data, "cannot open the configuration file"},
             {"no plot data", one, "-", "cannot open the plot data"},
             {"no selected plot", testing::configurationText(EpsFile, {{"111", 0}, {"200", 0}}), data, "no plot is selected"},
             {"truncated data", one, data.substr(0, data.rfind('\n', data.size() / 5) + 1), "the file ends inside ring"},
             {"hexagonal data", one, hexagonal, "the hexagonal grid layout cannot be plotted"},
             {"selected beyond the data", testing::configurationText(EpsFile, {{"a", 0}, {"b", 0}, {"c", 0}, {"d", 1}}), data,
              "plot 4 is selected, but the plot data holds 3 plots"},
             {"truncated configuration", one.substr(0, 40), data, "cannot read the configuration file"},
         }) {
        fs::remove(work.file("BAFE.CFG"));
        fs::remove(work.file("BAFE.INP"));
        if (!c.configuration.empty()) writeFile(work.file("BAFE.CFG"), c.configuration);
        if (c.input != "-") writeFile(work.file("BAFE.INP"), c.input);
        EXPECT_NE(run(), 0) << c.name;
        EXPECT_EQ(status(), "0\n") << c.name;
        EXPECT_NE(listing().find(c.listed), std::string::npos) << c.name << "\n" << listing();
        EXPECT_FALSE(fs::exists(work.file("BAFE.EPS"))) << c.name;
    }
}

}  // namespace
}  // namespace bafe
