/*
 * Tests SETUP.TXT in WorkDir, whose second value is the shell's Factor. MiscReadSetup leaves a
 * readable file untouched. A missing or unreadable file is rewritten as "0,200", Factor becomes
 * 200 and ErrorFlag -1, with one beep, the busy pointer cleared and no box. MiscWriteSetup writes
 * "0,<Factor>", and on failure it beeps and leaves Factor unchanged.
 */
#include "core/ShellState.h"
#include "core/setup/Setup.h"
#include "support/FakeUi.h"
#include "support/TempWorkDir.h"

#include <QDir>
#include <gtest/gtest.h>

namespace quindol {
namespace {

using testing::FakeUi;
using testing::TempWorkDir;

TEST(SetupFile, FactorIsReadFromTheSecondValue) {
    const struct {
        QByteArray content;
        float factor;
    } cases[] = {{"0,1000\n", 1000.0f}, {"0,10", 10.0f}, {"\"x\",100.5\n", 100.5f}, {"0\n  100\n", 100.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        FakeUi fake;
        TempWorkDir work;
        work.write("SETUP.TXT", c.content);
        MiscReadSetup();
        EXPECT_EQ(shell().ErrorFlag, 0);
        EXPECT_EQ(shell().Factor, c.factor);
        EXPECT_EQ(work.read("SETUP.TXT"), c.content);  // left as it is
        EXPECT_EQ(fake.beeps, 0);
    }
}

TEST(SetupFile, MissingOrUnreadableFileIsReplacedWith200) {
    // An empty file, a single value, or a second value that is not a number all count as
    // unreadable.
    for (const std::optional<QByteArray> content :
         {std::optional<QByteArray>(), std::optional<QByteArray>(""), std::optional<QByteArray>("0\n"),
          std::optional<QByteArray>("0,many\n")}) {
        SCOPED_TRACE(content.value_or("<missing>").toStdString());
        FakeUi fake;
        TempWorkDir work;
        if (content) work.write("SETUP.TXT", *content);
        // Busy is preset so the test can show the fallback clears it.
        fake.busy = true;
        MiscReadSetup();
        EXPECT_EQ(shell().ErrorFlag, -1);
        EXPECT_EQ(shell().Factor, 200.0f);
        EXPECT_EQ(work.read("SETUP.TXT"), QByteArray("0,200\n"));
        EXPECT_EQ(fake.beeps, 1);
        EXPECT_FALSE(fake.busy);
        EXPECT_TRUE(fake.boxes.isEmpty());
    }
}

TEST(SetupFile, FactorWrittenIsReadBack) {
    FakeUi fake;
    TempWorkDir work;
    shell().Factor = 1000.0f;
    MiscWriteSetup();
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(work.read("SETUP.TXT"), QByteArray("0,1000\n"));
    shell().Factor = 1.0f;
    MiscReadSetup();
    EXPECT_EQ(shell().Factor, 1000.0f);
}

TEST(SetupFile, UnwritableFileBeepsAndKeepsTheFactor) {
    FakeUi fake;
    TempWorkDir work;
    // A directory named SETUP.TXT makes the write fail.
    ASSERT_TRUE(QDir(work.path()).mkdir("SETUP.TXT"));
    shell().Factor = 10.0f;
    MiscWriteSetup();
    EXPECT_EQ(shell().ErrorFlag, -1);
    EXPECT_EQ(shell().Factor, 10.0f);
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_TRUE(fake.boxes.isEmpty());
}

}  // namespace
}  // namespace quindol
