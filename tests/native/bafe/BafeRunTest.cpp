#include "BafeRun.h"
#include "BafeTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <future>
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
             {"no configuration", "", data, "cannot read the configuration file"},
             {"no plot data", one, "-", "cannot read the plot data"},
             {"no selected plot", testing::configurationText(EpsFile, {{"111", 0}, {"200", 0}}), data, "no plot is selected"},
             {"truncated data", one, data.substr(0, data.rfind('\n', data.size() / 5) + 1), "the file ends inside ring"},
             {"hexagonal data", one, hexagonal, "the hexagonal grid layout cannot be plotted"},
             {"selected beyond the data", testing::configurationText(EpsFile, {{"a", 0}, {"b", 0}, {"c", 0}, {"d", 1}}), data,
              "plot 4 is selected, but the plot data holds 3 plots"},
             {"truncated configuration", one.substr(0, 40), data, "cannot read the configuration file"},
             {"a NUL byte in a value", [&] {
                  std::string text = one;
                  text.replace(text.find("\n4\n1\n"), 3, std::string("\n4\0x\n", 5));
                  return text;
              }(), data, "line 6: \"4\\x00x\" is not a number"},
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

TEST_F(BafeRunTest, InputsThatAreNotRegularFilesAreRefusedWithoutWaiting) {
    const std::string one = testing::configurationText(EpsFile, {{"111", 1}});
    for (const char* input : {"BAFE.CFG", "BAFE.INP"}) {
        for (const char* kind : {"fifo", "directory"}) {
            SCOPED_TRACE(std::string(input) + " as a " + kind);
            fs::remove_all(work.file("BAFE.CFG"));
            fs::remove_all(work.file("BAFE.INP"));
            writeFile(work.file("BAFE.CFG"), one);
            writeFile(work.file("BAFE.INP"), testing::demoPoleFigures());
            fs::remove(work.file(input));
            if (std::string(kind) == "fifo") ASSERT_EQ(::mkfifo(work.file(input).c_str(), 0600), 0);
            else fs::create_directory(work.file(input));
            // The wait only guards against a run that waits on the FIFO for ever.
            std::future<int> running = std::async(std::launch::async, [&] { return run(); });
            if (running.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
                ADD_FAILURE() << "the run waits on the input";
                const int writer = ::open(work.file(input).c_str(), O_WRONLY | O_NONBLOCK);  // lets it go on
                if (writer >= 0) ::close(writer);
            }
            EXPECT_NE(running.get(), 0);
            EXPECT_EQ(status(), "0\n");
            EXPECT_NE(listing().find("is not a regular file"), std::string::npos) << listing();
            EXPECT_FALSE(fs::exists(work.file("BAFE.EPS")));
        }
    }
}

// Links planted at the names BAFE writes (the results, their temporary names of old, the
// listing, the status) are replaced or left alone; their targets are never written.
TEST_F(BafeRunTest, LinksPlantedAtItsNamesAreNotFollowed) {
    for (const int device : {EpsFile, PsFile}) {
        for (const char* name : {"BAFE.EPS", "BAFE.EPS.part", "BAFE.PS", "BAFE.PS.part", "BAFE.LST", "STATUS.TEX",
                                 "STATUS.TEX.part"}) {
            SCOPED_TRACE(std::to_string(device) + " " + name);
            writeFile(work.file("BAFE.CFG"), testing::configurationText(device, {{"111", 1}}));
            writeFile(work.file("victim.txt"), "keep me\n");
            fs::remove(work.file(name));
            fs::create_symlink(work.file("victim.txt"), work.file(name));
            EXPECT_EQ(run(), 0) << listing();
            EXPECT_EQ(readFile(work.file("victim.txt")), "keep me\n");
            EXPECT_EQ(status(), "1\n");
            fs::remove(work.file(name));
        }
    }
}

TEST_F(BafeRunTest, AResultNameTakenByADirectoryFailsWithoutLeavingAPart) {
    writeFile(work.file("BAFE.CFG"), testing::configurationText(EpsFile, {{"111", 1}}));
    fs::create_directory(work.file("BAFE.EPS"));
    EXPECT_NE(run(), 0);
    EXPECT_EQ(status(), "0\n");
    EXPECT_NE(listing().find("cannot write"), std::string::npos) << listing();
    for (const fs::directory_entry& entry : fs::directory_iterator(work.path()))
        EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos) << entry.path();
}

TEST_F(BafeRunTest, AnOutOfRangeDeviceIsListedAsWritten) {
    std::string text = testing::configurationText(EpsFile, {{"111", 1}});
    text.replace(text.find("\n4\n1\n"), 3, "\n1e10\n");
    writeFile(work.file("BAFE.CFG"), text);
    EXPECT_NE(run(), 0);
    EXPECT_NE(listing().find("the output device 1e+10 is out of range"), std::string::npos) << listing();
    EXPECT_EQ(listing().find("1410065408"), std::string::npos);
}

}  // namespace
}  // namespace bafe
