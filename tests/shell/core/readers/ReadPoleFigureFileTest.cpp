#include "core/ShellState.h"
#include "core/listio/FileOne.h"
#include "core/readers/Readers.h"

#include "PoleFigureText.h"
#include "support/FakeUi.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

namespace quindol {
namespace {

using testing::infoLine;
using testing::SquareBlock;

class ReadPoleFigureFileTest : public ::testing::Test {
protected:
    // Writes `text` as `name` and reads it; returns the record.
    DatasetRecord read(const QByteArray& text, const QString& name = QStringLiteral("DATA.XPa")) {
        dir.write(name, text);
        record.DataFile = dir.file(name);
        ReadPoleFigureFile(record);
        return record;
    }

    testing::TempWorkDir dir;
    testing::FakeUi fakeUi;
    DatasetRecord record;
};

QByteArray hexagonalBlock(const QString& hkl, int dataLines, const QString& ab) {
    QByteArray out = QStringLiteral("Hexagonal zinc").leftJustified(79).toLatin1() + "$\n";
    out += "  2.665 2.665 4.947 90.0 90.0 120.0 11 1\n";
    out += hkl.toLatin1() + "   reflection comment\n";
    out += QByteArray::number(dataLines) + " counts, not used\n";
    out += ab.toLatin1() + "\n";
    for (int i = 0; i < dataLines; ++i) out += " 9999 -999 data line not read\n";
    return out;
}

TEST_F(ReadPoleFigureFileTest, EmptyFirstLineGivesNoPoleFigures) {
    record.NumPoleFigures = 5;
    read("\n" + SquareBlock().text());
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(record.NumPoleFigures, 0);
    EXPECT_EQ(record.DataMinimum, 9999);
    EXPECT_EQ(record.DataMaximum, -999);
    EXPECT_TRUE(fakeUi.boxes.isEmpty());
}

TEST_F(ReadPoleFigureFileTest, ReadsSquareBlocksWithHeaderCrystalAndIntensities) {
    SquareBlock first;
    first.title = QStringLiteral("Copper 111");
    first.thetaMax = 80;
    first.phiMax = 360;  // stored as 355; 72 azimuths, four lines a ring
    first.value = [](int ring, int index) { return ring == 18 && index == 71 ? 1234 : 50 + index; };
    SquareBlock second;
    second.title = QStringLiteral("Copper 200: a title line longer than seventy-five characters is cut at 75 XYZ");
    second.h = 2, second.k = 0, second.l = -1;
    second.crystal = QStringLiteral("  3.615 3.615 3.615 90 90 90 7 1");
    second.thetaMin = 5;
    second.value = [](int, int index) { return index == 5 ? 7 : 300; };
    read(first.text() + second.text());

    ASSERT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(record.NumPoleFigures, 2);
    EXPECT_EQ(record.GridType, 0);
    ASSERT_GT(second.title.size(), 75);
    EXPECT_EQ(record.Title.text(), second.title.left(75));
    EXPECT_EQ(record.Title2.trimmed(), second.info);
    EXPECT_EQ(record.H[1], 1);
    EXPECT_EQ(record.ThetaMax[1], 80.0f);
    EXPECT_EQ(record.PoleFigureLabel[1], QStringLiteral("111"));
    EXPECT_EQ(record.L[2], -1);
    EXPECT_EQ(record.PoleFigureLabel[2], QStringLiteral("201"));
    EXPECT_EQ(record.ThetaMin[2], 5.0f);
    EXPECT_EQ(record.PhiMax, 355.0f);
    EXPECT_EQ(record.LatticeA, 3.615f);
    EXPECT_EQ(record.CrystalSymmetry, 7);
    EXPECT_EQ(record.SampleSymmetry, 1);
    EXPECT_EQ(record.PlotSelected[1], 1);
    EXPECT_EQ(record.PlotSelected[2], 1);
    EXPECT_EQ(record.PlotSelected[3], 0);
    EXPECT_EQ(record.DataMinimum, 7);
    EXPECT_EQ(record.DataMaximum, 1234);  // the last value of the last line of a ring of four lines
    EXPECT_FALSE(fileOne().isOpen());
}

TEST_F(ReadPoleFigureFileTest, EmptyCrystalLineLeavesLatticeAndSymmetry) {
    SquareBlock block;
    block.crystal = QString();
    record.LatticeA = 2.5f;
    record.CrystalSymmetry = 9;
    read(block.text());
    ASSERT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(record.NumPoleFigures, 1);
    EXPECT_EQ(record.LatticeA, 2.5f);
    EXPECT_EQ(record.CrystalSymmetry, 9);
}

TEST_F(ReadPoleFigureFileTest, InfoLineNumbersAAndBCarryOverAndAverage) {
    struct Case {
        QString info;
        int expected;
    };
    // A and B keep their values from one pole figure to the next.
    const Case cases[] = {
        {infoLine("bg", "100", "50"), 75},          // both non-zero: (A + B) / 2
        {infoLine("bg", "101", "0"), 101},          // B zero: A + B
        {QString(70, QLatin1Char('x')), 101},      // exactly 70 characters: A and B unchanged
        {QString(), 101},                          // empty: Title2 and A, B unchanged
        {infoLine("bg", "3", "2"), 2},             // 5 / 2 = 2.5, halves go to the even neighbour
        {infoLine("bg", "7"), 4},                  // up to column 75: only A changes (7 + 2) / 2 = 4.5
    };
    QByteArray text;
    for (const Case& c : cases) {
        SquareBlock block;
        block.info = c.info;
        text += block.text();
    }
    read(text);
    ASSERT_EQ(shell().ErrorFlag, 0);
    for (int i = 1; i <= int(std::size(cases)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(record.InfoValue[i], cases[i - 1].expected);
    }
    EXPECT_EQ(record.Title2.trimmed(), QStringLiteral("bg"));
}

TEST_F(ReadPoleFigureFileTest, Exactly70CharacterInfoLineSetsTitle2) {
    SquareBlock block;
    block.info = QString(69, QLatin1Char('i')) + QLatin1Char('Z');
    read(block.text());
    EXPECT_EQ(record.Title2.trimmed(), block.info);
    EXPECT_EQ(record.InfoValue[1], 0);
}

TEST_F(ReadPoleFigureFileTest, LowerCaseXseFilesTakeLabelsFromTheHeaderEnd) {
    SquareBlock block;
    block.h = 1, block.k = 1, block.l = 0;
    block.headerTail = QStringLiteral("   label    3");
    record.H[1] = 9;
    read(block.text(), QStringLiteral("scan.xse"));
    ASSERT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(record.PoleFigureLabel[1], QStringLiteral("3"));
    EXPECT_EQ(record.H[1], 9);  // not read

    read(block.text(), QStringLiteral("scan.XSE"));
    ASSERT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(record.PoleFigureLabel[1], QStringLiteral("110"));
    EXPECT_EQ(record.H[1], 1);
}

TEST_F(ReadPoleFigureFileTest, FortyTwoPoleFigureLimitShowsOneBox) {
    for (int count : {41, 42, 43}) {
        SCOPED_TRACE(count);
        fakeUi.boxes.clear();
        QByteArray text;
        for (int i = 1; i <= count; ++i) {
            SquareBlock block;
            block.h = i % 10;
            text += block.text();
        }
        read(text);
        ASSERT_EQ(shell().ErrorFlag, 0);
        EXPECT_EQ(record.NumPoleFigures, std::min(count, 42));
        if (count < 42) {
            EXPECT_TRUE(fakeUi.boxes.isEmpty());
            continue;
        }
        ASSERT_EQ(fakeUi.boxes.size(), 1);
        EXPECT_EQ(fakeUi.boxes[0].title, QStringLiteral("Quindol 2000"));
        EXPECT_EQ(fakeUi.boxes[0].text, QStringLiteral("Only the first 42 pole figures will be shown!"));
        EXPECT_EQ(fakeUi.boxes[0].icon, MsgIcon::Information);
    }
}

TEST_F(ReadPoleFigureFileTest, HexagonalBlockReadsHeaderValuesAndSkipsItsData) {
    SquareBlock after;
    after.value = [](int, int) { return 42; };
    read(hexagonalBlock(QStringLiteral("  1 -1  0"), 3, QStringLiteral(" 120.0 80.0 0 0 0")) + after.text());
    ASSERT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(record.NumPoleFigures, 2);
    EXPECT_EQ(record.PoleFigureLabel[1], QStringLiteral("1-10"));
    EXPECT_EQ(record.K[1], -1);
    EXPECT_EQ(record.InfoValue[1], 100);
    EXPECT_EQ(record.CrystalSymmetry, 7);  // the square block after it carries a crystal line
    // Intensities of the hexagonal block are not read.
    EXPECT_EQ(record.DataMinimum, 42);
    EXPECT_EQ(record.DataMaximum, 42);
    EXPECT_EQ(record.GridType, 0);  // the last block read decides

    read(hexagonalBlock(QStringLiteral("  0  0  2"), 2, QStringLiteral(" 0 0 0 0 0")));
    ASSERT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(record.GridType, 1);
    EXPECT_EQ(record.CrystalSymmetry, 11);
    EXPECT_EQ(record.LatticeGamma, 120.0f);
    EXPECT_EQ(record.DataMinimum, 9999);
    EXPECT_EQ(record.DataMaximum, -999);
}

TEST_F(ReadPoleFigureFileTest, TruncatedFileFailsAtEveryLineOfTheBlock) {
    const QByteArray whole = SquareBlock().text() + SquareBlock().text();
    const QList<QByteArray> lines = whole.split('\n');
    const int blockLines = (lines.size() - 1) / 2;
    QByteArray prefix;
    for (int n = 1; n < lines.size() - 1; ++n) {
        prefix += lines[n - 1] + '\n';
        SCOPED_TRACE(n);
        record.NumPoleFigures = 7;
        read(prefix);
        if (n == blockLines) {  // ends exactly after the first block
            EXPECT_EQ(shell().ErrorFlag, 0);
            EXPECT_EQ(record.NumPoleFigures, 1);
        } else {
            EXPECT_EQ(shell().ErrorFlag, -1);
            EXPECT_EQ(record.NumPoleFigures, 7);
        }
        EXPECT_FALSE(fileOne().isOpen());
    }
}

TEST_F(ReadPoleFigureFileTest, MalformedFilesFail) {
    struct Case {
        const char* name;
        QByteArray text;
    };
    SquareBlock badCrystal;
    badCrystal.crystal = QStringLiteral("  cubic copper");
    SquareBlock noStep;
    noStep.step = 0;
    SquareBlock hugeValue;
    hugeValue.value = [](int, int) { return 0; };
    QByteArray huge = hugeValue.text();
    huge.replace("   0", "9e99");
    const Case cases[] = {
        {"crystal line not numbers", badCrystal.text()},
        {"azimuth step 0", noStep.text()},
        {"intensity out of range", huge},
        {"hexagonal block cut short", hexagonalBlock(QStringLiteral("1 0 0"), 5, QStringLiteral("1 2 3 4 5")).left(200)},
        {"hexagonal block with words for numbers", hexagonalBlock(QStringLiteral("a b c"), 0, QStringLiteral("0 0 0 0 0"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record.NumPoleFigures = 3;
        read(c.text);
        EXPECT_EQ(shell().ErrorFlag, -1);
        EXPECT_EQ(record.NumPoleFigures, 3);
    }
    record.DataFile = dir.file(QStringLiteral("missing.XPa"));
    ReadPoleFigureFile(record);
    EXPECT_EQ(shell().ErrorFlag, -1);
}

}  // namespace
}  // namespace quindol
