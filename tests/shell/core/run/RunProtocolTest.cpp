// Real runs through the installed launcher Temp.pif, with the contract test programs
// standing in for the computational programs.
#include "core/ShellState.h"
#include "core/run/ProgramDirectories.h"
#include "core/run/ProgramLookup.h"
#include "core/run/RunLog.h"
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

// The warning MiscShell shows for an aborted run, naming the word's .LST file. For a command line
// such as "rm -f STATUS.TEX", the word is the whole line.
QString abortedText(const QString& word) {
    return word + " was aborted.\nCheck " + word +
           ".LST for error messages.\nIf necessary use Special | Reinitialize Menu to restart with default.";
}

class RunProtocol : public ::testing::Test {
protected:
    // The current directory is moved away from WorkDir so expectRestored can check it. The shared
    // session is cleared so record counts start at zero.
    void SetUp() override {
        ASSERT_TRUE(work.installed()) << "launcher or contract programs missing";
        ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
        runLog().clearSession();
    }
    // The platform override is dropped so later tests see the real platform.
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

// MiscShell writes the command word into Temp.BAT and the launcher runs it in WorkDir. OKAY2 turns
// the 5 bytes of OKAY.INP into OKAY.OUT. The run must give no box, no beep and ErrorFlag 0.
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
    // At least two busy changes: the pointer is set for the run and cleared after it.
    EXPECT_GE(fake.busyChanges, 2);
    expectRestored();
}

// MUTE2 writes no status, ZERO2 writes 0 and CRSH2 crashes. Each must end in one aborted warning,
// one beep and ErrorFlag -1.
TEST_F(RunProtocol, ProgramsLeavingStatusZeroAreReportedAsAborted) {
    // Without a status, with status 0, or by a crash.
    for (const QString word : {"MUTE2", "ZERO2", "CRSH2"}) {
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
        // STATUS.TEX reads 0 afterwards, so the status was reset before the start and the stale 1
        // could not count as success.
        EXPECT_EQ(work.read("STATUS.TEX").trimmed(), QByteArray("0"));
        expectRestored();
    }
}

// The session keeps the runs in order, with transcripts that include the program's pause prompt. A
// crash must not be told as a clean "exit status 0".
TEST_F(RunProtocol, RunsReachTheRunLogWithTranscriptAndOutcome) {
    MiscShell("OKAY2");
    MiscShell("ZERO2");
    MiscShell("CRSH2");

    const QList<RunRecord>& runs = runLog().session();
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[0].commandWord, "OKAY2");
    EXPECT_EQ(runs[0].outcome, RunOutcome::Success);
    EXPECT_TRUE(runs[0].end.transcript.contains("OKAY: press Enter to continue\nOKAY: done"));
    EXPECT_EQ(runs[1].outcome, RunOutcome::Aborted);
    EXPECT_EQ(runs[2].outcome, RunOutcome::Aborted);
    EXPECT_NE(outcomeText(runs[2]), "aborted, exit status 0");

    const QString log = QString::fromUtf8(work.read("RUN.LOG"));
    EXPECT_TRUE(log.startsWith("==== OKAY2  "));
    EXPECT_TRUE(log.contains("  success, exit status 0\nOKAY: press Enter to continue\nOKAY: done\n==== ZERO2  "));
    EXPECT_TRUE(log.contains(runEntry(runs[2])));
}

// NOSUCH2 is not in WorkDir, so nothing starts and Temp.BAT is never written. FixedStatusFlag is
// still cleared, and the session gets one failed record whose note is the box text.
TEST_F(RunProtocol, ProgramThatIsNotInstalledIsReportedAsSuch) {
    shell().FixedStatusFlag = -1;
    work.write("STATUS.TEX", "1\n");
    MiscShell("NOSUCH2");

    EXPECT_EQ(shell().ErrorFlag, -1);
    EXPECT_EQ(shell().FixedStatusFlag, 0);
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].title, "MiscShell");
    EXPECT_EQ(fake.boxes[0].text,
              "NOSUCH2 is not installed.\nThe program NOSUCH2 was looked for in " + work.path() + ".");
    EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Warning);
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_FALSE(QFileInfo::exists(work.file("Temp.BAT")));  // nothing was started
    ASSERT_EQ(runLog().session().size(), 1);
    // section('\n', 1) drops the heading line, leaving the note and its newline.
    EXPECT_EQ(runEntry(runLog().session()[0]).section('\n', 1), fake.boxes[0].text + "\n");
    EXPECT_EQ(runLog().session()[0].outcome, RunOutcome::Failed);
    expectRestored();
}

// With no installation directory set, only WorkDir is searched. findProgram trims spaces and
// accepts a "./" prefix. It falls back to PATH for the first word only, and returns empty for a
// missing name, a subdirectory path or empty input.
TEST_F(RunProtocol, ProgramsAreFoundInWorkDirThenOnPath) {
    EXPECT_EQ(ProgramDirectories(), QStringList({work.path()}));
    EXPECT_EQ(findProgram("OKAY2"), work.file("OKAY2"));
    EXPECT_EQ(findProgram("  OKAY2  "), work.file("OKAY2"));
    EXPECT_EQ(findProgram("./OKAY2"), work.file("OKAY2"));
    EXPECT_FALSE(findProgram("rm -f STATUS.TEX").isEmpty());  // a system program, as the launcher finds it
    EXPECT_EQ(findProgram("NOSUCH2"), "");
    EXPECT_EQ(findProgram("sub/OKAY2"), "");
    EXPECT_EQ(findProgram(""), "");
}

// With the flag set, the status after the first run is read from the fixed directory, and the flag
// is cleared to 0. The second run reads WorkDir's reset STATUS.TEX and so aborts.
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

// Removing STATUS.TEX gives two boxes in order: MiscGetStatus's critical box, starting with the
// file path and ": ", then the aborted warning.
TEST_F(RunProtocol, MissingStatusFileGivesReadErrorThenAborted) {
    MiscShell("rm -f STATUS.TEX");
    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(fake.boxes.size(), 2);
    EXPECT_EQ(fake.boxes[0].title, "MiscGetStatus");
    EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(fake.boxes[0].text.startsWith(work.file("STATUS.TEX") + ": ")) << fake.boxes[0].text.toStdString();
    EXPECT_EQ(fake.boxes[1].title, "MiscShell");
    EXPECT_EQ(fake.boxes[1].text, abortedText("rm -f STATUS.TEX"));
    expectRestored();
}

// An overridden, unsupported platform number makes ExecRun refuse, so "touch STARTED" never runs.
// The failed record's note names WorkDir's Temp.pif.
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
    ASSERT_EQ(runLog().session().size(), 1);
    EXPECT_EQ(runLog().session()[0].outcome, RunOutcome::Failed);
    EXPECT_EQ(runLog().session()[0].note,
              "Nothing was started: the launcher " + work.file("Temp.pif") + " did not run.");
    expectRestored();
}

TEST_F(RunProtocol, UnwritableBatchFileIsAnErrorOfMiscShell) {
    // A directory named Temp.BAT makes writing the batch file fail before anything starts.
    ASSERT_TRUE(QDir(work.path()).mkdir("Temp.BAT"));
    shell().FixedStatusFlag = -1;
    MiscShell("OKAY2");
    EXPECT_EQ(shell().ErrorFlag, -1);
    // The flag is cleared even though no status was read.
    EXPECT_EQ(shell().FixedStatusFlag, 0) << "a stopped run must not pass the fixed-place read on";
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].title, "MiscShell");
    EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(fake.boxes[0].text.startsWith(work.file("Temp.BAT") + ": ")) << fake.boxes[0].text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(work.file("OKAY.OUT")));
    expectRestored();
}

// A WorkDir that does not exist must be reported in one MiscShell box that names the path.
TEST_F(RunProtocol, MissingWorkDirIsAnErrorOfMiscShell) {
    shell().WorkDir = work.file("gone");
    MiscShell("OKAY2");
    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].title, "MiscShell");
    EXPECT_TRUE(fake.boxes[0].text.contains(work.file("gone")));
    expectRestored();
}

// A read-only STATUS.TEX still holding 1 cannot be reset, so MiscSetStatus reports it and the run
// must still end as aborted. Root ignores the permissions, so the test is skipped.
TEST_F(RunProtocol, StatusThatCannotBeResetNeverCountsAsSuccess) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
    work.write("STATUS.TEX", "1\n");
    ASSERT_TRUE(QFile(work.file("STATUS.TEX")).setPermissions(QFileDevice::ReadOwner));
    MiscShell("MUTE2");
    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(fake.boxes.size(), 2);
    EXPECT_EQ(fake.boxes[0].title, "MiscSetStatus");
    EXPECT_TRUE(fake.boxes[0].text.contains(work.file("STATUS.TEX"))) << fake.boxes[0].text.toStdString();
    EXPECT_EQ(fake.boxes[1].text, abortedText("MUTE2"));
}

// The batch file runs with WorkDir as its current directory, since pwd prints WorkDir's canonical
// path. Its run is recorded under the word USER11 as a success.
TEST_F(RunProtocol, UserBatchFileRunsInWorkDir) {
    work.write("USER11.BAT", "pwd > where.txt\n");
    shell().ErrorFlag = -1;
    MiscRunBatch("USER11");
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_EQ(work.read("where.txt").trimmed(), QDir(work.path()).canonicalPath().toLocal8Bit());
    EXPECT_GE(fake.busyChanges, 2);
    ASSERT_EQ(runLog().session().size(), 1);
    EXPECT_EQ(runLog().session()[0].commandWord, "USER11");
    EXPECT_EQ(runLog().session()[0].outcome, RunOutcome::Success);
    expectRestored();
}

// A missing batch file gives one warning naming its full path, nothing runs, and ErrorFlag stays
// at the -1 preset.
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
