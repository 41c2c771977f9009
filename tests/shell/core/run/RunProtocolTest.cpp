// Real runs through the installed launcher Temp.pif, with the contract test programs
// standing in for the computational programs.
#include "core/ShellState.h"
#include "core/run/RunProtocol.h"
#include "core/run/SystemInfo.h"
#include "programs/ContractWorkDir.h"
#include "support/FakeUi.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>
#include <gtest/gtest.h>

namespace quindol {
namespace {

using testing::ContractWorkDir;
using testing::FakeUi;

QString abortedText(const QString& word) {
    return word + " was aborted.\nCheck " + word +
           ".LST for error messages.\nIf necessary use Special | Reinitialize Menu to restart with default.";
}

class RunProtocol : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(work.installed()) << "launcher or contract programs missing";
        ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    }
    void TearDown() override { overrideOsPlatformNumber(std::nullopt); }

    // The current directory and the pointer are as they were before the call.
    void expectRestored() const {
        EXPECT_EQ(QDir::currentPath(), QDir(elsewhere.path()).canonicalPath());
        EXPECT_FALSE(fake.busy);
    }

    FakeUi fake;
    ContractWorkDir work;
    QTemporaryDir elsewhere;
};

TEST_F(RunProtocol, SucceedingProgramIsReportedAsSuccess) {
    work.write("OKAY.INP", "12345");
    MiscShell("OKAY2");

    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_EQ(fake.beeps, 0);
    EXPECT_EQ(work.read("Temp.BAT"), QByteArray("OKAY2\n"));
    EXPECT_EQ(work.read("OKAY.OUT"), QByteArray("result of 5 bytes\n"));
    // End of input answered the program's pause.
    EXPECT_TRUE(work.read("OKAY.LST").contains("no errors"));
    EXPECT_GE(fake.busyChanges, 2);
    expectRestored();
}

TEST_F(RunProtocol, ProgramsLeavingStatusZeroAreReportedAsAborted) {
    // Without a status, with status 0, by a crash, or never started at all.
    for (const QString word : {"MUTE2", "ZERO2", "CRSH2", "NOSUCH2"}) {
        SCOPED_TRACE(word.toStdString());
        fake.boxes.clear();
        fake.beeps = 0;
        work.write("STATUS.TEX", "1\n");  // the success of an earlier run must not count
        MiscShell(word);

        EXPECT_EQ(shell().ErrorFlag, -1);
        ASSERT_EQ(fake.boxes.size(), 1);
        EXPECT_EQ(fake.boxes[0].title, "MiscShell");
        EXPECT_EQ(fake.boxes[0].text, abortedText(word));
        EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Warning);
        EXPECT_EQ(fake.beeps, 1);
        EXPECT_EQ(work.read("STATUS.TEX").trimmed(), QByteArray("0"));
        expectRestored();
    }
}

TEST_F(RunProtocol, FixedStatusFlagServesExactlyOneRead) {
    shell().FixedStatusFlag = -1;
    MiscShell("FIXD");
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(shell().FixedStatusFlag, 0);
    EXPECT_TRUE(fake.boxes.isEmpty());

    // The next run reads WorkDir's status file again, which FIXD never writes.
    MiscShell("FIXD");
    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].text, abortedText("FIXD"));
    expectRestored();
}

TEST_F(RunProtocol, MissingStatusFileGivesReadErrorThenAborted) {
    MiscShell("rm -f STATUS.TEX");
    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(fake.boxes.size(), 2);
    EXPECT_EQ(fake.boxes[0].title, "MiscGetStatus");
    EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(fake.boxes[0].text.isEmpty());
    EXPECT_EQ(fake.boxes[1].title, "MiscShell");
    EXPECT_EQ(fake.boxes[1].text, abortedText("rm -f STATUS.TEX"));
    expectRestored();
}

TEST_F(RunProtocol, UnknownPlatformStartsNothing) {
    overrideOsPlatformNumber(3);
    MiscShell("touch STARTED");
    EXPECT_EQ(shell().ErrorFlag, -1);
    EXPECT_FALSE(QFileInfo::exists(work.file("STARTED")));
    ASSERT_EQ(fake.boxes.size(), 2);
    EXPECT_EQ(fake.boxes[0].title, "ExecRun");
    EXPECT_EQ(fake.boxes[0].text, "Unsupported operating system, please contact technical support");
    EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Warning);
    EXPECT_EQ(fake.boxes[1].text, abortedText("touch STARTED"));
    expectRestored();
}

TEST_F(RunProtocol, UnwritableBatchFileIsAnErrorOfMiscShell) {
    ASSERT_TRUE(QDir(work.path()).mkdir("Temp.BAT"));
    shell().FixedStatusFlag = -1;
    MiscShell("OKAY2");
    EXPECT_EQ(shell().ErrorFlag, -1);
    EXPECT_EQ(shell().FixedStatusFlag, 0) << "a stopped run must not pass the fixed-place read on";
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].title, "MiscShell");
    EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(QFileInfo::exists(work.file("OKAY.OUT")));
    expectRestored();
}

TEST_F(RunProtocol, MissingWorkDirIsAnErrorOfMiscShell) {
    shell().WorkDir = work.file("gone");
    MiscShell("OKAY2");
    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].title, "MiscShell");
    EXPECT_TRUE(fake.boxes[0].text.contains(work.file("gone")));
    expectRestored();
}

TEST_F(RunProtocol, StatusThatCannotBeResetNeverCountsAsSuccess) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
    work.write("STATUS.TEX", "1\n");
    ASSERT_TRUE(QFile(work.file("STATUS.TEX")).setPermissions(QFileDevice::ReadOwner));
    MiscShell("MUTE2");
    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(fake.boxes.size(), 2);
    EXPECT_EQ(fake.boxes[0].title, "MiscSetStatus");
    EXPECT_EQ(fake.boxes[1].text, abortedText("MUTE2"));
}

TEST_F(RunProtocol, UserBatchFileRunsInWorkDir) {
    work.write("USER11.BAT", "pwd > where.txt\n");
    shell().ErrorFlag = -1;
    MiscRunBatch("USER11");
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_EQ(work.read("where.txt").trimmed(), QDir(work.path()).canonicalPath().toLocal8Bit());
    EXPECT_GE(fake.busyChanges, 2);
    expectRestored();
}

TEST_F(RunProtocol, MissingUserBatchFileIsReportedAndNothingRuns) {
    shell().ErrorFlag = -1;  // left as it was
    MiscRunBatch("USER51");
    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].title, "MiscRunBatch");
    EXPECT_EQ(fake.boxes[0].text, "Batch file " + work.file("USER51.BAT") + " is not present");
    EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Warning);
    expectRestored();
}

}  // namespace
}  // namespace quindol
