// MUTA as the workbench runs it: steps in a row continue from MUTA.YSE, the outputs read back,
// and bad input ends with status 0, the reason listed and none of the results left.
#include "MutaRun.h"
#include "MutaTestSupport.h"
#include "PoleFigureFile.h"
#include "StandardListing.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>

namespace muta::testing {
namespace {

namespace fs = std::filesystem;
using kesa::testing::readFile;
using kesa::testing::TempDir;
using kesa::testing::writeFile;

const char* const kOutputs[] = {"MUTA.YSE", "MUTA.XSE", "MUTA.ABC"};

struct Cfg {
    std::string imposed = "1";
    std::string continues = "0";
    std::string rotation = "0 0";
    std::string convention = "3";
    std::string type = "1";
    std::string mode = "0";
    std::string ranges = "0 90 5\n0 90 5\n0 90 5";
    std::string free = "0 0 0\n0 0 0\n0 0 0";

    std::string text() const {
        return "0 200\n\"Stepped" + std::string(68, ' ') + "\"\n/home/user/SAMPLE.YOD\n7 3 " + imposed
               + "\n1 1 1 90 90 90\n9.262177 0.20000556 2.9743278 0\n" + continues + "\n" + rotation + "\n" + convention
               + "\n" + type + "\n" + mode + "\n" + ranges + "\n" + free + "\n";
    }
};

class MutaRunTest : public ::testing::Test {
protected:
    MutaRunTest() { writeFile(work.file("MUTA.INP"), demoOdfBytes()); }

    int run(const Cfg& cfg) {
        writeFile(work.file("MUTA.CFG"), cfg.text());
        std::ostringstream console;
        return runMuta(work.path(), console);
    }
    std::string status() const { return readFile(work.file("STATUS.TEX")); }
    std::string listing() const { return readFile(work.file("MUTA.LST")); }
    texture::BinaryOdf result() const { return *texture::readBinaryOdf(readFile(work.file("MUTA.YSE"))).odf; }

    TempDir work;
};

TEST_F(MutaRunTest, FourQuarterTurnsInARowGiveTheDemonstrationOdfBack) {
    Cfg cfg;
    cfg.rotation = "1 90";
    const texture::BinaryOdf demo = demoOdf();
    for (int step = 0; step < 4; ++step) {
        cfg.continues = step == 0 ? "0" : "1";
        ASSERT_EQ(run(cfg), 0) << listing();
        EXPECT_EQ(status(), "1\n");
    }
    const texture::BinaryOdf back = result();
    EXPECT_EQ(texture::titleLineText(back.title).rfind("Stepped ", 0), 0u);
    EXPECT_EQ(texture::titleLineText(back.title2).rfind("MUTA: sample turned by 90 degrees about Z", 0), 0u);
    ASSERT_EQ(back.sampleCode, 3);
    for (std::size_t n = 0; n < demo.values.size(); ++n) ASSERT_NEAR(back.values[n], demo.values[n], 1e-6) << n;
    EXPECT_NEAR(back.odMax, demo.odMax, 1e-5);
    EXPECT_NE(listing().find("MUTA.YSE (line 7: this step continues"), std::string::npos) << listing();
}

TEST_F(MutaRunTest, TheSectionsReadAsPoleFiguresAndTheFreeGridAsPoints) {
    Cfg cfg;
    cfg.imposed = "14";
    cfg.mode = "1";
    cfg.free = "0 90 5\n0 0 0\n0 0 0";
    ASSERT_EQ(run(cfg), 0) << listing();
    std::istringstream sections(readFile(work.file("MUTA.XSE")));
    const programs::PoleFigureRead read = programs::readPoleFigureFile(sections, 100);
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.figures.size(), 19u);
    // axial symmetry about Z: every ring of every section is one value
    for (const programs::PoleFigureData& section : read.figures)
        for (int ring = 0; ring < 19; ++ring)
            for (int a = 1; a < section.azimuths; ++a) ASSERT_EQ(section.value(ring, a), section.value(ring, 0));
    EXPECT_EQ(kesa::testing::lines(readFile(work.file("MUTA.ABC"))).size(), 5u + 19u);
    EXPECT_EQ(result().sampleCode, 3);
}

TEST_F(MutaRunTest, EveryConventionAndTypeWritesItsSections) {
    for (int convention = 1; convention <= 7; ++convention)
        for (int type = 1; type <= 2; ++type) {
            SCOPED_TRACE(std::to_string(convention) + " " + std::to_string(type));
            Cfg cfg;
            cfg.convention = std::to_string(convention);
            cfg.type = std::to_string(type);
            cfg.ranges = "0 360 45\n0 90 5\n0 45 2.5";
            ASSERT_EQ(run(cfg), 0) << listing();
            std::istringstream sections(readFile(work.file("MUTA.XSE")));
            const programs::PoleFigureRead read = programs::readPoleFigureFile(sections, 100);
            ASSERT_EQ(read.error, "");
            EXPECT_EQ(read.figures.size(), 9u);
        }
}

TEST_F(MutaRunTest, BadInputEndsWithStatusZeroTheReasonListedAndNoResult) {
    const std::string demo = demoOdfBytes();
    const auto with = [](auto change) {
        Cfg cfg;
        change(cfg);
        return cfg.text();
    };
    const struct {
        const char* name;
        std::string configuration;  // "-": none
        std::string input;          // "-": none
        const char* reason;
    } cases[] = {
        {"no configuration", "-", demo, "cannot read the configuration file"},
        {"truncated configuration", "0 200\n\"t\"\n/x\n7 3 1\n1 1 1 90 90 90\n", demo, "the file ends before line 6"},
        {"rotation by NaN", with([](Cfg& c) { c.rotation = "1 nan"; }), demo, "\"nan\" is not a number"},
        {"rotation beyond a turn", with([](Cfg& c) { c.rotation = "2 400"; }), demo, "outside -360 ... 360"},
        {"rotation code 3", with([](Cfg& c) { c.rotation = "3 10"; }), demo, "the rotation code is 3"},
        {"two steps", with([](Cfg& c) { c.rotation = "1 10"; c.imposed = "3"; }), demo, "one step a run"},
        {"unknown symmetry", with([](Cfg& c) { c.imposed = "5"; }), demo, "the sample symmetry to impose is 5"},
        {"convention 8", with([](Cfg& c) { c.convention = "8"; }), demo, "the Euler convention is 8"},
        {"section type 0", with([](Cfg& c) { c.type = "0"; }), demo, "the section type is 0"},
        {"polar beyond 180", with([](Cfg& c) { c.ranges = "0 90 5\n0 200 5\n0 90 5"; }), demo, "polar angle range 0 to 200"},
        {"interval 0", with([](Cfg& c) { c.ranges = "0 90 0\n0 90 5\n0 90 5"; }), demo, "interval is 0 while"},
        {"minimum above maximum", with([](Cfg& c) { c.ranges = "0 90 5\n0 90 5\n90 0 5"; }), demo, "minimum first"},
        {"tiny interval", with([](Cfg& c) { c.ranges = "0 360 1e-30\n0 90 5\n0 90 5"; }), demo, "more than 1441 values"},
        {"huge free grid", with([](Cfg& c) { c.mode = "1"; c.free = "0 360 0.25\n0 180 0.25\n0 360 0.25"; }), demo,
         "more than 2000000"},
        {"free grid missing", with([](Cfg& c) { c.mode = "1"; c.free = ""; }), demo, "where more values are expected"},
        {"no input", Cfg().text(), "-", "cannot read the binary ODF MUTA.INP"},
        {"truncated input", Cfg().text(), demo.substr(0, 5000), "cannot use the binary ODF MUTA.INP"},
        {"continuing without a result", with([](Cfg& c) { c.continues = "1"; }), demo, "a failed step removes it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : kOutputs) writeFile(work.file(name), "an old result\n");
        fs::remove(work.file("MUTA.CFG"));
        fs::remove(work.file("MUTA.INP"));
        if (c.configuration != "-") writeFile(work.file("MUTA.CFG"), c.configuration);
        if (c.input != "-") writeFile(work.file("MUTA.INP"), c.input);
        if (std::string(c.name) == "continuing without a result") fs::remove(work.file("MUTA.YSE"));
        std::ostringstream console;
        EXPECT_NE(runMuta(work.path(), console), 0);
        EXPECT_EQ(status(), "0\n");
        EXPECT_NE(listing().find("*** MUTA ERROR: "), std::string::npos) << listing();
        EXPECT_NE(listing().find(c.reason), std::string::npos) << listing();
        for (const char* name : kOutputs) EXPECT_FALSE(fs::exists(work.file(name))) << name;
    }
}

TEST_F(MutaRunTest, AFifoIsRefusedWithoutWaiting) {
    Cfg cfg;
    writeFile(work.file("MUTA.CFG"), cfg.text());
    fs::remove(work.file("MUTA.INP"));
    ASSERT_EQ(::mkfifo(work.file("MUTA.INP").c_str(), 0600), 0);
    std::ostringstream console;
    EXPECT_NE(runMuta(work.path(), console), 0);
    EXPECT_NE(listing().find("is not a regular file"), std::string::npos) << listing();
}

}  // namespace
}  // namespace muta::testing
