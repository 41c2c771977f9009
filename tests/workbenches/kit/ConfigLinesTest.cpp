// One description of a configuration file, written and read back.
#include "kit/ConfigLines.h"

#include "core/record/DatasetRecord.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

// A small file with every kind of item and a repeated block sized by a count read before it.
void describe(kit::ConfigLines& cfg, DatasetRecord& r) {
    // The same description drives both writing and reading, so the file's layout is defined only
    // once.
    cfg.header();
    cfg.line(r.Title);
    cfg.line(r.DataFile);
    // Dropped writes a second value after the symmetry, as "7 1" in the file, and reading skips
    // that value.
    cfg.line(r.CrystalSymmetry, Dropped{u"1"_s});
    cfg.line(r.LatticeA, r.GaussWidth, r.NumOrientations);
    cfg.line(r.NumPoleFigures);
    // bound gives the number of block lines. A count beyond MaxPoleFigures makes reading fail with
    // "Subscript out of range", and a count below one gives no lines.
    const int n = cfg.bound(r.NumPoleFigures, MaxPoleFigures);
    // The arrays are filled from index 1 up to n.
    for (int i = 1; i <= n; ++i) cfg.line(r.H[i], r.K[i], r.L[i], r.ThetaMax[i]);
}

DatasetRecord sample() {
    DatasetRecord r;
    r.Title = u"Rolled steel, 80 %"_s;
    r.DataFile = u"/data/run 1/STEEL.XPE"_s;
    r.CrystalSymmetry = 7;
    r.LatticeA = 2.87f;
    r.GaussWidth = 0.1f;
    r.NumOrientations = 123456;
    r.NumPoleFigures = 2;
    r.H[1] = 1, r.K[1] = 1, r.L[1] = 0, r.ThetaMax[1] = 75;
    r.H[2] = 2, r.K[2] = -1, r.L[2] = 1, r.ThetaMax[2] = 82.5f;
    return r;
}

// The title is quoted and padded to 75 characters, so 18 characters get 57 spaces, and it reads
// back equal to the unpadded text. The path with spaces is written bare and read back whole.
// Floats appear in their shortest form, as 2.87, 0.1 and 82.5.
TEST(ConfigLines, WritesTheDescribedLinesAndReadsThemBack) {
    TempWorkDir work;
    DatasetRecord written = sample();
    const QString path = work.file(u"TEST.CFG"_s);
    ASSERT_EQ(kit::writeConfigFile(path, [&](kit::ConfigLines& cfg) { describe(cfg, written); }), QString());
    EXPECT_EQ(work.read(u"TEST.CFG"_s),
              "0 200\n\"Rolled steel, 80 %" + QByteArray(57, ' ') + "\"\n/data/run 1/STEEL.XPE\n7 1\n"
              "2.87 0.1 123456\n2\n1 1 0 75\n2 -1 1 82.5\n");

    DatasetRecord read;
    ASSERT_EQ(kit::readConfigFile(path, [&](kit::ConfigLines& cfg) { describe(cfg, read); }), QString());
    EXPECT_EQ(read.Title, written.Title);
    EXPECT_EQ(read.DataFile, written.DataFile);
    EXPECT_EQ(read.CrystalSymmetry, 7);
    EXPECT_EQ(read.LatticeA, written.LatticeA);
    EXPECT_EQ(read.GaussWidth, written.GaussWidth);
    EXPECT_EQ(read.NumOrientations, written.NumOrientations);
    EXPECT_EQ(read.H, written.H);
    EXPECT_EQ(read.K, written.K);
    EXPECT_EQ(read.ThetaMax, written.ThetaMax);
}

// describe keeps running after an error; finish then returns false and error gives the message.
// For example, a count of 2 with only one block line runs past the end of the input.
TEST(ConfigLines, ReadFailuresAreReportedNotCrashed) {
    const struct {
        const char* what;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {"empty", "", u"Input past end of file"_s},
        {"ends in the block", "0 200\n\"t\"\np\n7 1\n1 2 3\n2\n1 1 0 75\n", u"Input past end of file"_s},
        {"text for a number", "0 200\n\"t\"\np\nseven 1\n", u"Type mismatch"_s},
        {"count beyond the arrays", "0 200\n\"t\"\np\n7 1\n1 2 3\n43\n", u"Subscript out of range"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DatasetRecord r;
        kit::ConfigLines cfg = kit::ConfigLines::readingBytes(c.bytes);
        describe(cfg, r);
        EXPECT_FALSE(cfg.finish());
        EXPECT_EQ(cfg.error(), c.error);
    }
    TempWorkDir work;
    DatasetRecord r;
    // When the file to read does not exist, readConfigFile returns "File not found" rather than an
    // empty string.
    EXPECT_EQ(kit::readConfigFile(work.file(u"NONE.CFG"_s), [&](kit::ConfigLines& cfg) { describe(cfg, r); }),
              u"File not found"_s);
}

// A count of -1 is stored as it stands and reads no block lines, and finish still succeeds.
TEST(ConfigLines, CountsBelowOneRepeatNothing) {
    DatasetRecord r;
    kit::ConfigLines cfg = kit::ConfigLines::readingBytes("0 200\n\"t\"\np\n7 1\n1 2 3\n-1\n");
    describe(cfg, r);
    EXPECT_TRUE(cfg.finish()) << cfg.error().toStdString();
    EXPECT_EQ(r.NumPoleFigures, -1);
}

TEST(ConfigLines, UnwritablePathFails) {
    DatasetRecord r = sample();
    // Writing into a directory that does not exist returns a non-empty error.
    EXPECT_FALSE(kit::writeConfigFile(u"/nonexistent-dir/TEST.CFG"_s, [&](kit::ConfigLines& cfg) {
                     describe(cfg, r);
                 }).isEmpty());
}

}  // namespace
}  // namespace quindol::testing
