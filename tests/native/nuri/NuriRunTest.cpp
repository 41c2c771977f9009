#include "NuriTestSupport.h"

#include "CoefficientFile.h"
#include "NuriRun.h"
#include "PoleFigureFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <sstream>

namespace nuri::testing {
namespace {

namespace fs = std::filesystem;
using kesa::testing::readFile;
using kesa::testing::TempDir;
using kesa::testing::writeFile;

// A coefficient file as KESA writes it, from a coefficient set.
std::string coefficientFileText(const CoefficientSet& set) {
    std::string text;
    for (const std::string& line : kesa::coefficientHeader("Test texture", "TEST.HCC", set.crystalCode, set.sampleCode, set.lattice))
        text += line + "\n";
    text += kesa::indexLine(10.0, 2.5, set.lend) + "\n";
    for (int l = 1; l <= set.lend; ++l)
        for (int i = 0; i < set.degrees[l].rows(); ++i)
            for (int j = 0; j < set.degrees[l].cols(); ++j)
                text += kesa::coefficientRecord(l, i + 1, j + 1, set.degrees[l](i, j)) + "\n";
    return text;
}

std::string configurationText(int lmax, int poles, int inverse, const std::string& rows) {
    return "0 200\n\"Test texture" + std::string(63, ' ') + "\"\nNURI.INP\n7 3\n1 1 1 90 90 90\n10 2.5 1 8\n"
           + std::to_string(lmax) + " " + std::to_string(poles) + " " + std::to_string(inverse) + "\n" + rows;
}

class NuriRunTest : public ::testing::Test {
protected:
    NuriRunTest() : set(randomCoefficients(7, 3, 8, 4, 0.5)) {
        fs::create_directories(fixed());
        writeFile(work.file("NURI.INP"), coefficientFileText(set));
    }
    fs::path fixed() const { return work.path() / "fixed"; }

    int run() {
        std::ostringstream console;
        return runNuri({fixed(), work.path()}, console);
    }
    std::string status() const { return readFile(fixed() / "STATUS.TEX"); }
    std::string listing() const { return readFile(work.file("NURI.LST")); }

    TempDir work;
    CoefficientSet set;
};

TEST_F(NuriRunTest, PoleFiguresOfTheTableAreWrittenInTheFiveDegreeLayout) {
    // rows: 111 alone, then 200 and 220 overlapping 50/50, all reduced
    writeFile(fixed() / "VESK.CFG", configurationText(8, 3, 0, "1 1 1 1 1 1\n2 0 0 1 2 .5\n2 2 0 1 1 0.5\n"));
    ASSERT_EQ(run(), 0) << listing();
    EXPECT_EQ(status(), "1\n");

    std::ifstream in(work.file("NURI.XHP"));
    const programs::PoleFigureRead read = programs::readPoleFigureFile(in);
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.figures.size(), 2u);
    EXPECT_EQ(read.figures[0].h * 100 + read.figures[0].k * 10 + read.figures[0].l, 111);
    EXPECT_EQ(read.figures[1].h * 100 + read.figures[1].k * 10 + read.figures[1].l, 200);
    EXPECT_EQ(read.figures[0].azimuths, 72);

    // the values are the figures in hundredths of m.r.d.
    const programs::SphereGrid grid = programs::fileGrid();
    const auto expected = harmonicFigures(
        set, 8, Task::PoleFigures,
        {FigureRequest{FigureMember{{1, 1, 1}, true, 1}}, FigureRequest{FigureMember{{2, 0, 0}, true, 0.5}, FigureMember{{2, 2, 0}, true, 0.5}}},
        grid);
    for (int f = 0; f < 2; ++f)
        for (int ring = 0; ring < programs::kGridRings; ++ring)
            for (int a = 0; a < programs::kGridAzimuths; ++a)
                ASSERT_EQ(read.figures[f].value(ring, a), std::lround(100 * expected[f][programs::gridIndex(ring, a)]));
    EXPECT_NE(listing().find("2 0 0 reduced weight 0.5 + 2 2 0 reduced weight 0.5"), std::string::npos) << listing();
}

TEST_F(NuriRunTest, InversePoleFiguresGoToTheirOwnFile) {
    writeFile(fixed() / "VESK.CFG", configurationText(6, 0, 2, "0 0 1 0 1 1\n1 0 0 1 1 1\n"));
    ASSERT_EQ(run(), 0) << listing();
    EXPECT_EQ(status(), "1\n");
    EXPECT_FALSE(fs::exists(work.file("NURI.XHP")));
    std::ifstream in(work.file("NURI.XHI"));
    const programs::PoleFigureRead read = programs::readPoleFigureFile(in);
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.figures.size(), 2u);
    EXPECT_EQ(read.figures[0].l, 1);
    EXPECT_EQ(read.figures[1].h, 1);
}

struct BadInput {
    const char* name;
    std::string configuration;  // empty: no VESK.CFG
    std::string input;          // "-": no NURI.INP; empty: the good file
    const char* listed;         // the reason the listing gives
};

TEST_F(NuriRunTest, BadInputEndsWithStatusZeroAndTheReasonListed) {
    const std::string good = coefficientFileText(set);
    const std::string rows = "1 1 1 1 1 1\n";
    const std::vector<BadInput> cases = {
        {"no configuration", "", "", "cannot read the configuration file"},
        {"no coefficient file", configurationText(8, 1, 0, rows), "-", "cannot read the coefficient file"},
        {"coefficients cut after a record", configurationText(8, 1, 0, rows),
         good.substr(0, good.rfind('\n', good.size() / 2) + 1), "the file ends at line"},
        {"coefficients cut inside a record", configurationText(8, 1, 0, rows), good.substr(0, good.size() / 2 + 7),
         "cannot read the coefficient file"},
        {"header only", configurationText(8, 1, 0, rows), good.substr(0, 200), "cannot read the coefficient file"},
        {"empty coefficient file", configurationText(8, 1, 0, rows), " ", "the file ends inside its first two lines"},
        {"degree beyond the file's", configurationText(9, 1, 0, rows), "", "L max 9 is beyond the highest degree"},
        {"no row", configurationText(8, 0, 0, ""), "", "the number of table rows is 0"},
        {"both tasks", configurationText(8, 1, 1, rows), "", "one of the two counts must be 0"},
        {"too few rows", configurationText(8, 3, 0, rows), "", "the file ends at line"},
        {"zero direction", configurationText(8, 1, 0, "0 0 0 1 1 1\n"), "", "H, K and L all 0"},
        {"overlap past the end", configurationText(8, 2, 0, "1 1 1 1 3 1\n2 0 0 1 1 1\n"), "",
         "overlaps 3 rows, but the table ends after 2"},
        {"weights of nothing", configurationText(8, 2, 0, "1 1 1 1 2 0\n2 0 0 1 1 0\n"), "", "add up to 0"},
        {"not a number", configurationText(8, 1, 0, "1 x 1 1 1 1\n"), "", "\"x\" is not a number"},
        {"truncated configuration", "0 200\n\"t\"\n", "", "the file ends"},
        {"a NUL byte in a value", configurationText(8, 1, 0, std::string("1 1\0x 1 1 1 1\n", 14)), "",
         "line 8: \"1\\x00x\" is not a number"},
        {"null values in a row", configurationText(8, 1, 0, ",,,,,1\n"), "", "line 8: a value is missing"},
        {"a row ended by a slash", configurationText(8, 1, 0, "1 1 1 1 /\n"), "", "line 8: a value is missing"},
        {"null L max", "0 200\n\"t\"\nNURI.INP\n7 3\n1 1 1 90 90 90\n10 2.5 1 8\n,1,0\n" + rows, "",
         "line 7: a value is missing"},
        {"no crystal cell", configurationText(8, 1, 0, rows), [&] {
             std::string text = good;
             text.replace(text.find("     1.000     1.000"), 10, "     0.000");
             return text;
         }(), "make no crystal cell"},
        {"record out of order", configurationText(8, 1, 0, rows), [&] {
             std::string text = good;
             const std::size_t at = text.find("\n  4  1  1");
             text.replace(at + 1, 9, "  4  2  1");
             return text;
         }(), "where 4 1 1 is expected"},
    };
    for (const BadInput& c : cases) {
        fs::remove(fixed() / "VESK.CFG");
        fs::remove(work.file("NURI.INP"));
        writeFile(work.file("NURI.XHP"), "an old result\n");
        if (!c.configuration.empty()) writeFile(fixed() / "VESK.CFG", c.configuration);
        if (c.input != "-") writeFile(work.file("NURI.INP"), c.input.empty() ? good : c.input);
        EXPECT_NE(run(), 0) << c.name;
        EXPECT_EQ(status(), "0\n") << c.name;
        EXPECT_NE(listing().find(c.listed), std::string::npos) << c.name << "\n" << listing();
        EXPECT_NE(listing().find("*** NURI ERROR"), std::string::npos) << c.name;
        EXPECT_FALSE(fs::exists(work.file("NURI.XHP"))) << c.name;
    }
}

TEST_F(NuriRunTest, InputsThatAreNotRegularFilesAreRefusedWithoutWaiting) {
    const std::string good = coefficientFileText(set);
    for (const fs::path& input : {fixed() / "VESK.CFG", work.file("NURI.INP")}) {
        for (const char* kind : {"fifo", "directory"}) {
            SCOPED_TRACE(input.filename().string() + " as a " + kind);
            fs::remove_all(fixed() / "VESK.CFG");
            fs::remove_all(work.file("NURI.INP"));
            writeFile(fixed() / "VESK.CFG", configurationText(8, 1, 0, "1 1 1 1 1 1\n"));
            writeFile(work.file("NURI.INP"), good);
            fs::remove(input);
            if (std::string(kind) == "fifo") ASSERT_EQ(::mkfifo(input.c_str(), 0600), 0);
            else fs::create_directory(input);
            // The wait only guards against a run that waits on the FIFO for ever.
            std::future<int> running = std::async(std::launch::async, [&] { return run(); });
            if (running.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
                ADD_FAILURE() << "the run waits on the input";
                const int writer = ::open(input.c_str(), O_WRONLY | O_NONBLOCK);  // lets it go on
                if (writer >= 0) ::close(writer);
            }
            EXPECT_NE(running.get(), 0);
            EXPECT_EQ(status(), "0\n");
            EXPECT_NE(listing().find("is not a regular file"), std::string::npos) << listing();
            EXPECT_FALSE(fs::exists(work.file("NURI.XHP")));
        }
    }
}

// Links planted at the names NURI writes (its result, the temporary names of old, the listing,
// the status) are replaced or left alone; their targets are never written.
TEST_F(NuriRunTest, LinksPlantedAtItsNamesAreNotFollowed) {
    writeFile(fixed() / "VESK.CFG", configurationText(8, 1, 0, "1 1 1 1 1 1\n"));
    for (const fs::path& name : {work.file("NURI.XHP"), work.file("NURI.XHP.part"), work.file("NURI.LST"),
                                 fixed() / "STATUS.TEX", fixed() / "STATUS.TEX.part"}) {
        SCOPED_TRACE(name.filename().string());
        writeFile(work.file("victim.txt"), "keep me\n");
        fs::remove(name);
        fs::create_symlink(work.file("victim.txt"), name);
        EXPECT_EQ(run(), 0) << listing();
        EXPECT_EQ(readFile(work.file("victim.txt")), "keep me\n");
        EXPECT_EQ(status(), "1\n");
        EXPECT_FALSE(fs::is_symlink(work.file("NURI.XHP")));
        EXPECT_NE(readFile(work.file("NURI.XHP")).find("Pole figure 1 1 1"), std::string::npos);
        fs::remove(name);
    }
}

// Figures beyond what the file holds are written as the nearest limit, whatever their size,
// as the listing says; figures past any number are refused.
TEST_F(NuriRunTest, ValuesBeyondTheFilesRangeAreWrittenAsTheNearestLimit) {
    for (const double scale : {1e7, 1e30}) {
        SCOPED_TRACE(scale);
        CoefficientSet large = set;
        for (kesa::Matrix& degree : large.degrees)
            for (int i = 0; i < degree.rows(); ++i)
                for (int j = 0; j < degree.cols(); ++j) degree(i, j) *= scale;
        writeFile(work.file("NURI.INP"), coefficientFileText(large));
        writeFile(fixed() / "VESK.CFG", configurationText(8, 1, 0, "1 1 1 0 1 1\n"));
        ASSERT_EQ(run(), 0) << listing();
        std::ifstream in(work.file("NURI.XHP"));
        const programs::PoleFigureRead read = programs::readPoleFigureFile(in);
        ASSERT_EQ(read.error, "");
        const auto expected = harmonicFigures(large, 8, Task::PoleFigures, {FigureRequest{FigureMember{{1, 1, 1}, false, 1}}},
                                              programs::fileGrid());
        int high = 0, low = 0;
        for (int ring = 0; ring < programs::kGridRings; ++ring)
            for (int a = 0; a < programs::kGridAzimuths; ++a) {
                const double value = expected[0][programs::gridIndex(ring, a)];
                const int written = read.figures[0].value(ring, a);
                if (value > 99.99) EXPECT_EQ(written, 9999) << value;
                else if (value < -9.99) EXPECT_EQ(written, -999) << value;
                else EXPECT_EQ(written, std::lround(100 * value));
                high += value > 99.99;
                low += value < -9.99;
            }
        EXPECT_GT(high, 0);
        EXPECT_GT(low, 0);
        EXPECT_NE(listing().find("written as the nearest of those limits"), std::string::npos);
    }
}

TEST_F(NuriRunTest, OverlapWeightsNearTheEndOfTheRangeShareAsSmallOnesDo) {
    const auto file = [&](const std::string& weights) {
        writeFile(fixed() / "VESK.CFG", configurationText(8, 2, 0, "1 1 1 0 2 " + weights));
        EXPECT_EQ(run(), 0) << listing();
        const std::string text = readFile(work.file("NURI.XHP"));
        return text.substr(text.find('\n', text.find("Grid:")));  // the values, not the notes
    };
    // Two weights of 1e308 overflow a plain sum; two of 1e-320 lose digits in it.
    const std::string plain = file("1\n2 0 0 0 1 1\n");
    EXPECT_EQ(file("1e308\n2 0 0 0 1 1e308\n"), plain);
    EXPECT_EQ(file("1e-320\n2 0 0 0 1 1e-320\n"), plain);
    EXPECT_NE(file("1\n2 0 0 0 1 3\n"), plain);  // the weights do count
}

}  // namespace
}  // namespace nuri::testing
