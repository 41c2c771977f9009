#include "CoefficientFile.h"
#include "KesaTestSupport.h"
#include "NuriRun.h"

#include "core/ShellState.h"
#include "core/readers/Readers.h"
#include "support/FakeUi.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quindol {
namespace {

namespace fs = std::filesystem;

// NURI's result files are what the workbench's pole-figure reader (and so every Display
// workbench) reads: labels, ranges, symmetry, and the values' minimum and maximum.
TEST(NuriFiles, PoleFigureFileIsReadByTheWorkbenchReader) {
    kesa::testing::TempDir work;
    fs::create_directories(work.path() / "fixed");
    // A texture of one coefficient: f = 1 + 0.8 T_4(1, 1) for crystal 432 and sample 222.
    std::string text;
    for (const std::string& line : kesa::coefficientHeader("Cubic test", "T.HCC", 7, 3, {1, 1, 1, 90, 90, 90}))
        text += line + "\n";
    text += kesa::indexLine(0, 1, 4) + "\n" + kesa::coefficientRecord(4, 1, 1, 0.8) + "\n"
            + kesa::coefficientRecord(4, 1, 2, 0.0) + "\n" + kesa::coefficientRecord(4, 1, 3, 0.0) + "\n";
    kesa::testing::writeFile(work.file("NURI.INP"), text);
    kesa::testing::writeFile(work.path() / "fixed" / "VESK.CFG",
                             "0 200\n\"Cubic test\"\nNURI.INP\n7 3\n1 1 1 90 90 90\n0 1 1 4\n4 3 0\n"
                             "1 1 1 1 1 1\n2 0 0 1 1 1\n2 2 0 1 1 1\n");
    std::ostringstream console;
    ASSERT_EQ(nuri::runNuri({work.path() / "fixed", work.path()}, console), 0) << console.str();

    testing::FakeUi fakeUi;
    DatasetRecord r;
    r.DataFile = QString::fromStdString((work.path() / "NURI.XHP").string());
    ReadPoleFigureFile(r);
    ASSERT_EQ(shell().ErrorFlag, 0);
    ASSERT_EQ(r.NumPoleFigures, 3);
    EXPECT_EQ(r.PoleFigureLabel[1], QStringLiteral("111"));
    EXPECT_EQ(r.PoleFigureLabel[2], QStringLiteral("200"));
    EXPECT_EQ(r.PoleFigureLabel[3], QStringLiteral("220"));
    EXPECT_EQ(r.GridType, 0);
    EXPECT_EQ(r.CrystalSymmetry, 7);
    EXPECT_EQ(r.SampleSymmetry, 3);
    EXPECT_EQ(r.ThetaMin[1], 0.0f);
    EXPECT_EQ(r.ThetaMax[3], 90.0f);
    EXPECT_EQ(r.PhiMax, 355.0f);
    EXPECT_LT(r.DataMinimum, 100);
    EXPECT_GT(r.DataMaximum, 100);
    EXPECT_TRUE(fakeUi.boxes.isEmpty());
}

}  // namespace
}  // namespace quindol
