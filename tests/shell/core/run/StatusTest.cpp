/*
 * Tests the status file STATUS.TEX. MiscSetStatus writes the value and a newline into the current
 * directory. MiscGetStatus reads the first number, in free format, into an int16_t; on failure it
 * leaves the variable unchanged, sets ErrorFlag to -1 and shows a critical box. FixedStatusFlag -1
 * sends exactly one read to fixed/STATUS.TEX under WorkDir and is cleared to 0 whether or not that
 * read succeeds.
 */
#include "core/ShellState.h"
#include "core/run/RunProtocol.h"
#include "support/FakeUi.h"
#include "support/TempWorkDir.h"

#include <QDir>
#include <gtest/gtest.h>

namespace quindol {
namespace {

using testing::FakeUi;
using testing::TempWorkDir;

TEST(StatusFile, SetStatusWritesTheValueInTheCurrentDirectory) {
    FakeUi fake;
    TempWorkDir work;
    QDir::setCurrent(work.path());
    MiscSetStatus(-3);
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(work.read("STATUS.TEX"), QByteArray("-3\n"));
}

TEST(StatusFile, StatusIsReadInFreeFormat) {
    const struct {
        QByteArray content;
        std::int16_t expected;
    } cases[] = {{"1\n", 1}, {"   42   \n", 42}, {"0", 0}, {"7, 8\n", 7}, {"\n\n  -1\n", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        FakeUi fake;
        TempWorkDir work;
        work.write("STATUS.TEX", c.content);
        std::int16_t value = 99;
        MiscGetStatus(value);
        EXPECT_EQ(shell().ErrorFlag, 0);
        EXPECT_EQ(value, c.expected);
        EXPECT_TRUE(fake.boxes.isEmpty());
    }
}

TEST(StatusFile, UnreadableStatusLeavesTheValueAndShowsTheError) {
    // An empty file, a word, and 99999 (beyond the range of int16_t) must all fail.
    for (const QByteArray content : {QByteArray(), QByteArray("done\n"), QByteArray("99999\n")}) {
        SCOPED_TRACE(content.toStdString());
        FakeUi fake;
        TempWorkDir work;
        work.write("STATUS.TEX", content);
        std::int16_t value = 5;
        MiscGetStatus(value);
        EXPECT_EQ(shell().ErrorFlag, -1);
        EXPECT_EQ(value, 5);
        ASSERT_EQ(fake.boxes.size(), 1);
        EXPECT_EQ(fake.boxes[0].title, "MiscGetStatus");
        EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Critical);
    }
}

TEST(StatusFile, FixedStatusFlagRedirectsOneReadOnly) {
    FakeUi fake;
    TempWorkDir work;
    work.write("STATUS.TEX", "5\n");
    work.write("fixed/STATUS.TEX", "3\n");
    shell().FixedStatusFlag = -1;

    std::int16_t value = 0;
    MiscGetStatus(value);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(shell().FixedStatusFlag, 0);
    MiscGetStatus(value);
    EXPECT_EQ(value, 5);
}

// With the flag set, a missing fixed file is an error even though WorkDir's file holds 5; there is
// no fallback.
TEST(StatusFile, MissingFixedStatusIsAReadError) {
    FakeUi fake;
    TempWorkDir work;
    work.write("STATUS.TEX", "5\n");
    shell().FixedStatusFlag = -1;
    std::int16_t value = 0;
    MiscGetStatus(value);
    EXPECT_EQ(shell().ErrorFlag, -1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(shell().FixedStatusFlag, 0);
}

}  // namespace
}  // namespace quindol
