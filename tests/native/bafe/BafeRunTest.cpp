#include "BafeConfiguration.h"
#include "BafeRun.h"
#include "BafeTestSupport.h"
#include "BinaryOdf.h"
#include "DrawingTestSupport.h"
#include "PoleFigureFile.h"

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

// Stands in for the window and the printers; keeps what it was given.
class RecordingOutput final : public drawing::InteractiveOutput {
public:
    std::string show(const drawing::Figure& figure, const std::string&) override {
        shown = figure;
        ++shows;
        return answer;
    }
    std::string print(const drawing::Figure& figure, const std::string&) override {
        printed = figure;
        ++prints;
        return answer;
    }
    drawing::Figure shown, printed;
    int shows = 0, prints = 0;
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

std::vector<std::string> titles(const drawing::Figure& figure) {
    std::vector<std::string> result;
    for (const drawing::Panel& p : figure.panels) result.push_back(p.title);
    return result;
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
        EXPECT_NE(listing().find("Plot {111}"), std::string::npos);
        EXPECT_NE(listing().find("Plot {220}"), std::string::npos);
        EXPECT_EQ(listing().find("Plot {200}"), std::string::npos);
        EXPECT_NE(listing().find(std::string("Written: ") + c.name), std::string::npos);
        if (!drawing::testing::ghostscriptInstalled()) {
            std::cout << "[ NOTE     ] ghostscript (gs) is not installed: " << c.name << " not rendered\n";
            continue;
        }
        EXPECT_FALSE(drawing::testing::renderedBox(work.file(c.name), c.device == EpsFile).empty()) << c.name << " was not rendered";
    }
}

// The workbench writes its 14 default levels (to 45.25 m.r.d.) whatever the data: the levels
// drawn come from the data's range; the listing states the maximum the plot shows.
TEST_F(BafeRunTest, LevelsComeFromTheValuesUnlessTheConfigurationFixesThem) {
    writeFile(work.file("BAFE.CFG"),
              testing::configurationText(Screen, {{"111", 1}, {"200", 1}, {"220", 1}}, "0\n2\n0\n0\n0\n1\n0\n0\n",
                                         {50, 71, 100, 141, 200, 283, 400, 566, 800, 1131, 1600, 2263, 3200, 4525}));
    ASSERT_EQ(run(), 0) << listing();
    const std::vector<double>& levels = output.shown.levels;
    ASSERT_FALSE(levels.empty());
    EXPECT_LT(levels.back(), 3.73);  // the data's largest value
    EXPECT_GT(levels.front(), 0.20);
    EXPECT_NE(listing().find("Plot {220}         min     0.22  max     3.73 m.r.d."), std::string::npos) << listing();

    writeFile(work.file("BAFE.CFG"), testing::configurationText(Screen, {{"111", 1}}, "0\n2\n0\n0\n0\n1\n0\n1\n", {150, 300, 9000}));
    ASSERT_EQ(run(), 0) << listing();
    EXPECT_EQ(output.shown.levels, (std::vector<double>{1.5, 3.0}));
    EXPECT_NE(listing().find("as configured, 2 of 3"), std::string::npos) << listing();
}

TEST_F(BafeRunTest, ScreenAndPrintersGoThroughTheInteractiveOutput) {
    writeFile(work.file("BAFE.CFG"), testing::configurationText(Screen, {{"111", 1}, {"200", 1}, {"220", 1}}));
    ASSERT_EQ(run(), 0) << listing();
    EXPECT_EQ(titles(output.shown), (std::vector<std::string>{"{111}", "{200}", "{220}"}));
    // RD and TD beside the rim of each pole figure of the rolled sheet
    ASSERT_EQ(output.shown.panels[0].borderLabels.size(), 2u);
    EXPECT_EQ(output.shown.panels[0].borderLabels[0].text, "RD");
    writeFile(work.file("BAFE.CFG"), testing::configurationText(PostScriptPrinter, {{"111", 1}, {"200", 0}, {"220", 0}}));
    ASSERT_EQ(run(), 0) << listing();
    EXPECT_EQ(output.prints, 1);
    EXPECT_EQ(status(), "1\n");

    output.answer = "printing was cancelled";
    ASSERT_NE(run(), 0);
    EXPECT_EQ(status(), "0\n");
    EXPECT_NE(listing().find("*** BAFE ERROR: printing was cancelled"), std::string::npos);
}

// Sections of the ODF programs (one block per section, the angle in its title) and a binary
// ODF are drawn as ODF sections: polar in the sector, square when the cubic triangle is asked.
TEST_F(BafeRunTest, OdfSectionsAreDrawnPolarOrSquare) {
    std::vector<programs::PoleFigureBlock> blocks(3);
    for (int s = 0; s < 3; ++s) {
        blocks[s].title = "phi2 = " + std::to_string(5 * s) + "  Rolled copper";
        blocks[s].values.assign(programs::kGridRings * programs::kGridAzimuths, 0);
        for (std::size_t i = 0; i < blocks[s].values.size(); ++i) blocks[s].values[i] = 50 + int(i % 97) * 3;
    }
    writeFile(work.file("BAFE.INP"), programs::poleFigureFileText(blocks));
    const std::vector<std::pair<std::string, int>> sections = {{"000", 0}, {"000", 1}, {"000", 1}};
    writeFile(work.file("BAFE.CFG"), testing::configurationText(Screen, sections));
    ASSERT_EQ(run(), 0) << listing();
    EXPECT_EQ(titles(output.shown), (std::vector<std::string>{"φ2 = 5°", "φ2 = 10°"}));
    EXPECT_FALSE(output.shown.shape.square);
    EXPECT_NE(listing().find("Plot φ2 = 10°"), std::string::npos) << listing();
    writeFile(work.file("BAFE.CFG"), testing::configurationText(Screen, sections, "0\n2\n0\n1\n0\n1\n0\n0\n"));
    ASSERT_EQ(run(), 0) << listing();
    EXPECT_TRUE(output.shown.shape.square);
    EXPECT_EQ(output.shown.panels[0].columnName, "φ1");

    std::optional<texture::BinaryOdf> odf = texture::makeBinaryOdf(7, 3);
    for (std::size_t i = 0; i < odf->values.size(); ++i) odf->values[i] = 0.5 + (i % 31) / 10.0;
    writeFile(work.file("BAFE.INP"), texture::binaryOdfBytes(*odf));
    writeFile(work.file("BAFE.CFG"), testing::configurationText(EpsFile, {{"a", 1}, {"b", 0}, {"c", 0}, {"d", 1}}));
    ASSERT_EQ(run(), 0) << listing();
    EXPECT_NE(listing().find("19 ODF sections φ2 = const of a binary ODF"), std::string::npos) << listing();
    EXPECT_NE(listing().find("Plot φ2 = 15°"), std::string::npos) << listing();
    EXPECT_TRUE(fs::exists(work.file("BAFE.EPS")));
}

TEST_F(BafeRunTest, BadInputEndsWithStatusZeroAndTheReasonListed) {
    const std::string data = testing::demoPoleFigures();
    const std::string hexagonal = std::string(79, 'H') + "$\n" + data.substr(data.find('\n') + 1);
    std::string withNan = data;
    withNan.replace(withNan.find("\n   42") + 1, 5, "  nan");
    programs::PoleFigureBlock uniform;
    uniform.h = uniform.k = uniform.l = 1;
    uniform.values.assign(programs::kGridRings * programs::kGridAzimuths, 100);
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
             {"empty plot data", one, "", "the file holds no plot"},
             {"no selected plot", testing::configurationText(EpsFile, {{"111", 0}, {"200", 0}}), data, "no plot is selected"},
             {"too many plots", testing::configurationText(EpsFile, std::vector<std::pair<std::string, int>>(16, {"111", 1})),
              data, "more than 15 plots are selected"},
             {"truncated data", one, data.substr(0, data.rfind('\n', data.size() / 5) + 1), "the file ends inside ring"},
             {"not a number", one, withNan, "nan\" is not a number"},
             {"all values equal", one, programs::poleFigureFileText({uniform}), "every value shown is 1.00 m.r.d."},
             {"hexagonal data", one, hexagonal, "the hexagonal grid layout cannot be plotted"},
             {"selected beyond the data", testing::configurationText(EpsFile, {{"a", 0}, {"b", 0}, {"c", 0}, {"d", 1}}), data,
              "plot 4 is selected, but the plot data holds 3 plots"},
             {"no level in the values", testing::configurationText(EpsFile, {{"111", 1}}, "0\n2\n0\n0\n0\n1\n0\n1\n", {5000}),
              data, "no contour level lies within the values 0.20 ... 3.66"},
             {"truncated configuration", one.substr(0, 40), data, "cannot read the configuration file"},
             {"a NUL byte in a value", [&] {
                  std::string text = one;
                  text.replace(text.find("\n4\n1\n"), 3, std::string("\n4\0x\n", 5));
                  return text;
              }(), data, "line 6: \"4\\x00x\" is not a number"},
         }) {
        fs::remove(work.file("BAFE.CFG"));
        fs::remove(work.file("BAFE.INP"));
        writeFile(work.file("BAFE.EPS"), "an earlier run's plot");
        if (!c.configuration.empty()) writeFile(work.file("BAFE.CFG"), c.configuration);
        if (c.input != "-") writeFile(work.file("BAFE.INP"), c.input);
        EXPECT_NE(run(), 0) << c.name;
        EXPECT_EQ(status(), "0\n") << c.name;
        EXPECT_NE(listing().find(c.listed), std::string::npos) << c.name << "\n" << listing();
        EXPECT_FALSE(fs::exists(work.file("BAFE.EPS"))) << c.name;
    }
    fs::remove(work.file("BAFE.INP"));
    ASSERT_EQ(::mkfifo(work.file("BAFE.INP").c_str(), 0600), 0);
    writeFile(work.file("BAFE.CFG"), one);
    EXPECT_NE(run(), 0);
    EXPECT_NE(listing().find("is not a regular file"), std::string::npos) << listing();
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
