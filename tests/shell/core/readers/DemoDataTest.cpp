#include "core/ShellState.h"
#include "core/readers/Readers.h"

#include "support/FakeUi.h"

#include <gtest/gtest.h>

namespace quindol {
namespace {

// The demonstration files shipped in the installation directory are what the workbenches
// fall back to; each must pass its reader.
QString demoFile(const char* name) { return QStringLiteral(QUINDOL_SOURCE_DIR "/data/workdir/") + name; }

TEST(DemoData, PoleFigureFileHasThreeCubicPoleFigures) {
    testing::FakeUi fakeUi;
    DatasetRecord r;
    r.DataFile = demoFile("DEMO1.XPa");
    ReadPoleFigureFile(r);
    ASSERT_EQ(shell().ErrorFlag, 0);
    ASSERT_EQ(r.NumPoleFigures, 3);
    EXPECT_EQ(r.PoleFigureLabel[1], QStringLiteral("111"));
    EXPECT_EQ(r.PoleFigureLabel[2], QStringLiteral("200"));
    EXPECT_EQ(r.PoleFigureLabel[3], QStringLiteral("220"));
    EXPECT_EQ(r.GridType, 0);
    EXPECT_EQ(r.CrystalSymmetry, 7);
    EXPECT_EQ(r.SampleSymmetry, 3);
    EXPECT_EQ(r.PhiMax, 355.0f);
    EXPECT_EQ(r.ThetaMax[3], 90.0f);
    EXPECT_EQ(r.InfoValue[1], 44);
    EXPECT_GT(r.DataMaximum, 300);  // a textured sheet, not a flat or empty figure
    EXPECT_LT(r.DataMinimum, 60);
    EXPECT_TRUE(fakeUi.boxes.isEmpty());
}

TEST(DemoData, OrientationFileHasFourHundredBungeOrientations) {
    DatasetRecord r;
    r.DataFile = demoFile("DEMO2.CPa");
    ReadOrientationFileHeader(r);
    ASSERT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(r.NumOrientations, 400);
    EXPECT_EQ(r.FileType, 1);
    EXPECT_EQ(r.EulerLetter.text(), QStringLiteral("B"));
    EXPECT_EQ(r.EulerConvention, 2);
    EXPECT_EQ(r.CrystalSymmetry, 7);
    EXPECT_EQ(r.LatticeGamma, 90.0f);
}

TEST(DemoData, BinaryOdfHeader) {
    DatasetRecord r;
    r.DataFile = demoFile("DEMO1.YOa");
    ReadBinaryOdfHeader(r);
    ASSERT_EQ(shell().ErrorFlag, 0);
    EXPECT_TRUE(r.Title.trimmed().endsWith(QStringLiteral("ODF")));
    EXPECT_EQ(r.CrystalSymmetry, 7);
    EXPECT_EQ(r.SampleSymmetry, 3);
    EXPECT_EQ(r.LatticeA, 1.0f);
    EXPECT_GT(r.OdMax, 2.0f);
    EXPECT_GT(r.OdIndex, 1.0f);  // any texture has an index above that of a random one
}

}  // namespace
}  // namespace quindol
