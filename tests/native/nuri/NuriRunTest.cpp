#include "NuriTestSupport.h"

#include "CoefficientFile.h"
#include "NuriRun.h"
#include "PoleFigureFile.h"

#include <gtest/gtest.h>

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
        {"no configuration", "", "", "cannot open the configuration file"},
        {"no coefficient file", configurationText(8, 1, 0, rows), "-", "cannot open the coefficient file"},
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

}  // namespace
}  // namespace nuri::testing
