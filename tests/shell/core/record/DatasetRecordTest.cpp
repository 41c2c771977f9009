#include "core/ShellState.h"
#include "core/record/DatasetRecord.h"

#include <gtest/gtest.h>

namespace quindol {
namespace {

TEST(FixedText, CutsAndPadsToItsLength) {
    const Text75 shortTitle = QStringLiteral("Rolled copper");
    EXPECT_EQ(shortTitle.text().size(), 75);
    EXPECT_TRUE(shortTitle.text().startsWith(QStringLiteral("Rolled copper  ")));
    EXPECT_EQ(shortTitle.trimmed(), QStringLiteral("Rolled copper"));

    const Text75 longTitle = QString(80, QLatin1Char('x')) + QStringLiteral("tail");
    EXPECT_EQ(longTitle.text(), QString(75, QLatin1Char('x')));

    EXPECT_EQ(Text75().text(), QString(75, QLatin1Char(' ')));
    EXPECT_TRUE(Text75().isBlank());
    EXPECT_EQ(Text1(QStringLiteral("Bunge")).text(), QStringLiteral("B"));
    EXPECT_EQ(Text1().text(), QStringLiteral(" "));
}

TEST(DatasetRecord, IndexesPerPoleFigureArraysFromOne) {
    DatasetRecord r;
    r.H[1] = 1;
    r.H[42] = 42;
    r.OverlapWeight[42][6] = 0.5f;
    r.Tensor[6][6] = 3;
    r.ContourLevel[0] = 7;
    r.ContourLevel[20] = 9;
    EXPECT_EQ(*r.H.begin(), 1);
    EXPECT_EQ(*(r.H.end() - 1), 42);
    EXPECT_EQ(r.OverlapWeight[42][6], 0.5f);
    EXPECT_EQ(r.Tensor[6][6], 3.0f);
    EXPECT_THROW(r.H.at(0), std::out_of_range);
    EXPECT_THROW(r.H.at(43), std::out_of_range);
    EXPECT_EQ(r.ContourLevel.at(20), 9);
}

TEST(MiscInitODFdata, ResetsTheCommonFieldsAndKeepsTheRest) {
    DatasetRecord r;
    r.DataFile = QStringLiteral("/data/a.XPa");
    r.DataFile2 = QStringLiteral("/data/b.CPa");
    r.Title = QStringLiteral("t1");
    r.Title2 = QStringLiteral("t2");
    r.Title3 = QStringLiteral("t3");
    r.TensorTitle2 = QStringLiteral("tensor");
    r.TensorTitle = QStringLiteral("kept");
    r.CrystalSymmetry = 7;
    r.SampleSymmetry = 3;
    r.LatticeA = r.LatticeB = r.LatticeC = 1;
    r.LatticeAlpha = r.LatticeBeta = r.LatticeGamma = 90;
    r.OdMax = 5, r.OdSpare1 = 6, r.OdIndex = 7, r.OdSpare2 = 8;
    r.FormatOption = 2;
    r.NumPoleFigures = 3;
    for (int i = 1; i <= MaxPoleFigures; ++i) {
        r.H[i] = r.K[i] = r.L[i] = 2;
        r.Reduced[i] = 1, r.Overlap[i] = 0, r.Weight[i] = 50, r.ThetaMin[i] = 10, r.ThetaMax[i] = 70;
        r.NumOverlaps[i] = 2;
        r.InfoValue[i] = 9;
    }
    r.Lmax = 22;
    r.GaussWidth = 7.5f;
    r.GridType = 1;
    r.EulerConvention = 2;
    shell().ErrorFlag = -1;

    MiscInitODFdata(r);

    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_TRUE(r.DataFile.isEmpty());
    EXPECT_TRUE(r.DataFile2.isEmpty());
    EXPECT_TRUE(r.TensorTitle2.isEmpty());
    for (const Text75* t : {&r.Title, &r.Title2, &r.Title3}) EXPECT_EQ(t->text(), QString(75, QLatin1Char(' ')));
    EXPECT_EQ(r.CrystalSymmetry, 0);
    EXPECT_EQ(r.SampleSymmetry, 0);
    for (float v : {r.LatticeA, r.LatticeB, r.LatticeC, r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma, r.OdMax,
                    r.OdSpare1, r.OdIndex, r.OdSpare2})
        EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(r.FormatOption, 0);
    EXPECT_EQ(r.NumPoleFigures, 0);
    for (int i = 1; i <= MaxPoleFigures; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.H[i], 0);
        EXPECT_EQ(r.K[i], 0);
        EXPECT_EQ(r.L[i], 0);
        EXPECT_EQ(r.Reduced[i], 0);
        EXPECT_EQ(r.Overlap[i], 1);
        EXPECT_EQ(r.Weight[i], 100.0f);
        EXPECT_EQ(r.ThetaMin[i], 0.0f);
        EXPECT_EQ(r.ThetaMax[i], 90.0f);
        EXPECT_EQ(r.NumOverlaps[i], 2);  // not among the reset fields
        EXPECT_EQ(r.InfoValue[i], 9);
    }
    EXPECT_EQ(r.TensorTitle, QStringLiteral("kept"));
    EXPECT_EQ(r.Lmax, 22);
    EXPECT_EQ(r.GaussWidth, 7.5f);
    EXPECT_EQ(r.GridType, 1);
    EXPECT_EQ(r.EulerConvention, 2);
}

}  // namespace
}  // namespace quindol
