/*
 * Drives ConfigWriter and ListReader through one templated layout, so writing a DatasetRecord and
 * reading it back runs the same statements in the same order. Other tests pin the exact bytes the
 * writer produces and how it fails on an unwritable path. The rest cover the PlainNumber helpers:
 * formatting floats without exponents, taking the leading number of a column field, and rounding
 * to 16- and 32-bit integers with range checks.
 */
#include "core/listio/ConfigWriter.h"
#include "core/listio/ListReader.h"
#include "core/listio/PlainNumber.h"
#include "core/record/DatasetRecord.h"

#include "support/TempWorkDir.h"

#include <gtest/gtest.h>
#include <limits>

namespace quindol {
namespace {

// A configuration layout described once and used both ways, as a workbench does.
template <class Io>
bool exampleLayout(Io& io, DatasetRecord& r) {
    // The writer puts "0 200" here, as the expected text in the next test shows.
    io.headerLine();
    io.line(r.Title);
    io.line(r.DataFile);
    // The writer adds the Dropped text after the value (the line reads "7 1"); the reader passes
    // over it without storing it in the record.
    io.line(r.CrystalSymmetry, Dropped{QStringLiteral("1")});
    io.line(r.LatticeA, r.LatticeB, r.LatticeC, r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma);
    // Quoted puts the tensor title in double quotes, so its comma stays inside one value.
    io.line(r.ITZ, r.ABPRO, r.VITPRO, r.PEPS, Quoted{r.TensorTitle});
    io.line(r.NumPoleFigures);
    // Pole figures are indexed from 1. When reading, the bound is the count just read on the line
    // before, so the file itself sets how many lines follow.
    for (int i = 1; i <= r.NumPoleFigures; ++i) io.line(r.H[i], r.K[i], r.L[i], r.ThetaMin[i], r.ThetaMax[i]);
    // The reader reports whether every read succeeded. The writer's outcome is checked by the
    // callers through close.
    if constexpr (std::is_same_v<Io, ListReader>) return io.ok();
    return true;
}

DatasetRecord sampleRecord() {
    DatasetRecord r;
    r.Title = QStringLiteral("Demo, rolled 'Cu'");
    r.DataFile = QStringLiteral("/home/u/data sets/DEMO1.XPa");
    r.CrystalSymmetry = 7;
    r.LatticeA = r.LatticeB = r.LatticeC = 1;
    r.LatticeAlpha = r.LatticeBeta = r.LatticeGamma = 90;
    r.ITZ = 20;
    r.ABPRO = 1.0f;
    r.VITPRO = 0.3f;
    r.PEPS = 1.5e-3f;
    r.TensorTitle = QStringLiteral("C11, C12");
    r.NumPoleFigures = 2;
    r.H[1] = 1, r.K[1] = 1, r.L[1] = 1, r.ThetaMin[1] = 0, r.ThetaMax[1] = 80.5f;
    r.H[2] = 2, r.K[2] = 0, r.L[2] = -1, r.ThetaMin[2] = 5, r.ThetaMax[2] = 90;
    return r;
}

TEST(ConfigWriter, WritesOneStatementPerLineInPlainForm) {
    testing::TempWorkDir dir;
    DatasetRecord r = sampleRecord();
    r.Title = QStringLiteral("Demo");
    ConfigWriter writer(dir.file(QStringLiteral("X.CFG")));
    exampleLayout(writer, r);
    ASSERT_TRUE(writer.close()) << writer.error().toStdString();

    // The title is padded to 75 characters inside its quotes: "Demo" plus 71 blanks. Reals are
    // written plainly, so 1.5e-3 becomes 0.0015 and 1.0 becomes 1.
    const QByteArray expected = "0 200\n\"Demo" + QByteArray(71, ' ') +
                                "\"\n"
                                "/home/u/data sets/DEMO1.XPa\n"
                                "7 1\n"
                                "1 1 1 90 90 90\n"
                                "20 1 0.3 0.0015 \"C11, C12\"\n"
                                "2\n"
                                "1 1 1 0 80.5\n"
                                "2 0 -1 5 90\n";
    EXPECT_EQ(dir.read(QStringLiteral("X.CFG")), expected);
}

TEST(ConfigWriter, ReaderIsTheMirrorOfTheWriter) {
    testing::TempWorkDir dir;
    DatasetRecord written = sampleRecord();
    {
        ConfigWriter writer(dir.file(QStringLiteral("X.CFG")));
        exampleLayout(writer, written);
        ASSERT_TRUE(writer.close());
    }
    DatasetRecord read;
    ListReader reader(dir.file(QStringLiteral("X.CFG")));
    ASSERT_TRUE(exampleLayout(reader, read)) << reader.error().toStdString();
    // The title holds a comma and apostrophes: the written quotes keep them (a double quote,
    // which would end the title early, is refused: ConfigTextTest).
    EXPECT_EQ(read.Title.trimmed(), QStringLiteral("Demo, rolled 'Cu'"));
    EXPECT_EQ(read.DataFile, written.DataFile);
    EXPECT_EQ(read.CrystalSymmetry, 7);
    EXPECT_EQ(read.PEPS, 1.5e-3f);
    EXPECT_EQ(read.TensorTitle, written.TensorTitle);
    EXPECT_EQ(read.NumPoleFigures, 2);
    EXPECT_EQ(read.L[2], -1);
    EXPECT_EQ(read.ThetaMax[1], 80.5f);
}

TEST(ConfigWriter, EmptyTextsReadBackEmpty) {
    testing::TempWorkDir dir;
    DatasetRecord written = sampleRecord();
    written.Title = QString();
    written.DataFile.clear();
    written.TensorTitle.clear();
    {
        ConfigWriter writer(dir.file(QStringLiteral("X.CFG")));
        exampleLayout(writer, written);
        ASSERT_TRUE(writer.close());
    }
    DatasetRecord read;
    ListReader reader(dir.file(QStringLiteral("X.CFG")));
    ASSERT_TRUE(exampleLayout(reader, read)) << reader.error().toStdString();
    // An empty title comes back as blanks, hence isBlank. The empty path and tensor title come
    // back empty, and the values after them still read correctly.
    EXPECT_TRUE(read.Title.isBlank());
    EXPECT_TRUE(read.DataFile.isEmpty());
    EXPECT_EQ(read.CrystalSymmetry, 7);
    EXPECT_TRUE(read.TensorTitle.isEmpty());
    EXPECT_EQ(read.ThetaMin[2], 5.0f);
}

TEST(ConfigWriter, FailsOnAnUnwritablePath) {
    testing::TempWorkDir dir;
    // The parent directory does not exist, so ok() is already false after the first write, and
    // close and error report it too.
    ConfigWriter writer(dir.file(QStringLiteral("missing/dir/X.CFG")));
    writer.headerLine();
    EXPECT_FALSE(writer.ok());
    EXPECT_FALSE(writer.close());
    EXPECT_FALSE(writer.error().isEmpty());
}

TEST(PlainNumber, ShortestDecimalWithoutExponentReadsBackExactly) {
    struct Case {
        float value;
        const char* text;
    };
    // NaN and negative zero both give "0". Even 1e-7 and 2.5e6 are written without an exponent.
    for (const Case& c : {Case{0.5f, "0.5"}, Case{100.0f, "100"}, Case{1.5e-3f, "0.0015"}, Case{-2.25f, "-2.25"},
                          Case{0.1f, "0.1"}, Case{-0.0f, "0"}, Case{1e-7f, "0.0000001"}, Case{2.5e6f, "2500000"},
                          Case{123456.7f, "123456.7"}, Case{std::numeric_limits<float>::quiet_NaN(), "0"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(plainNumber(c.value), QString::fromLatin1(c.text));
    }
    // Each shortest form must read back to the identical float, up to 3.4e38 and down to the
    // smallest normal magnitude.
    for (float v : {0.3f, 1.1f, 7.5f, 33.333332f, 1.0e-20f, 3.4e38f, -1.17549435e-38f}) {
        ListReader reader = ListReader::fromBytes(plainNumber(v).toLatin1());
        float back = 0;
        ASSERT_TRUE(reader.read(back));
        EXPECT_EQ(back, v);
    }
    // The double overload also gives the shortest form, "0.1" rather than the full binary
    // expansion.
    EXPECT_EQ(plainNumber(0.1), QStringLiteral("0.1"));
}

TEST(PlainNumber, LeadingNumericPartOfAColumnField) {
    struct Case {
        const char* text;
        double value;
    };
    // Leading blanks are skipped, and then the longest numeric prefix is taken. Empty, blank or
    // digit-free text gives 0; "3E" gives 3 because the exponent has no digits; "1 2" stops at the
    // blank.
    for (const Case& c : {Case{"  12", 12}, Case{"    ", 0}, Case{"", 0}, Case{" -1 ", -1}, Case{"12ab", 12},
                          Case{"abc", 0}, Case{" 1.5E2", 150}, Case{"3E", 3}, Case{"  .5", 0.5}, Case{"1 2", 1}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(leadingNumber(QString::fromLatin1(c.text)), c.value);
    }
}

// Halves round to even: 2.5 gives 2, 3.5 gives 4, -0.5 gives 0. 32767.5 rounds to the even 32768,
// which is past the int16 range, so the result tests false.
TEST(PlainNumber, RoundingHalvesToEvenAndRangeChecks) {
    EXPECT_EQ(roundToInt16(2.5), std::int16_t(2));
    EXPECT_EQ(roundToInt16(3.5), std::int16_t(4));
    EXPECT_EQ(roundToInt16(-0.5), std::int16_t(0));
    EXPECT_EQ(roundToInt16(32767.4), std::int16_t(32767));
    EXPECT_FALSE(roundToInt16(32767.5));
    EXPECT_FALSE(roundToInt16(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(roundToInt32(3e9));
    // The int32 minimum is spelled -2147483647 - 1 because the literal 2147483648 does not fit in
    // an int.
    EXPECT_EQ(roundToInt32(-2147483648.0), std::int32_t(-2147483647 - 1));
}

}  // namespace
}  // namespace quindol
