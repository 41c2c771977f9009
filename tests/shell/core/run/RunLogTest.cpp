// The run log: how a run is headed and told, which lines are errors, and RUN.LOG in WorkDir
// kept whole and bounded.
#include "core/ShellState.h"
#include "core/run/RunLog.h"
#include "support/TempWorkDir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>
#include <gtest/gtest.h>

namespace quindol {
namespace {

using testing::TempWorkDir;

// Every record is for KESA at one fixed start time, so headings can be compared whole. The
// ProcessEnd braces give, in order, whether it started, the transcript and the exit status, then
// the flags that the headings below tell as a signal and a closed console.
RunRecord run(RunOutcome outcome, ProcessEnd end, const QString& note = {}) {
    return {"KESA", QDateTime(QDate(2026, 12, 15), QTime(6, 10, 3)), outcome, end, note};
}

// The heading is "==== ", the command word, two spaces, the start time as yyyy-MM-dd HH:mm:ss, two
// spaces and the outcome text. A signal replaces the exit status, and the console flag takes
// precedence over the signal. An empty ProcessEnd reads "not started".
TEST(RunRecord, HeadingNamesCommandWordStartTimeAndOutcome) {
    const struct {
        RunRecord record;
        QString heading;
    } cases[] = {
        {run(RunOutcome::Success, {true, "", 0}), "==== KESA  2026-12-15 06:10:03  success, exit status 0"},
        {run(RunOutcome::Aborted, {true, "", 3}), "==== KESA  2026-12-15 06:10:03  aborted, exit status 3"},
        {run(RunOutcome::Aborted, {true, "", 9, true}), "==== KESA  2026-12-15 06:10:03  aborted, ended by a signal"},
        {run(RunOutcome::Aborted, {true, "", 9, true, true}),
         "==== KESA  2026-12-15 06:10:03  aborted, ended by closing its console"},
        {run(RunOutcome::Failed, {}), "==== KESA  2026-12-15 06:10:03  failed, not started"},
    };
    for (const auto& c : cases) EXPECT_EQ(runHeading(c.record), c.heading);
}

// An entry is the heading, then the transcript, then the note, each ending in a newline. An empty
// transcript adds no blank line.
TEST(RunRecord, EntryHoldsHeadingTranscriptAndNoteOneLineEach) {
    EXPECT_EQ(runEntry(run(RunOutcome::Success, {true, "line 1\nline 2", 0})),
              "==== KESA  2026-12-15 06:10:03  success, exit status 0\nline 1\nline 2\n");
    EXPECT_EQ(runEntry(run(RunOutcome::Failed, {}, "KESA is not installed.")),
              "==== KESA  2026-12-15 06:10:03  failed, not started\nKESA is not installed.\n");
}

// A line counts only when ERROR or INVALID stands as an upper-case word. A *** marker alone, mixed
// case ("Error bars") or ERROR inside a longer word ("TERRORS") does not count.
TEST(RunRecord, ErrorLinesAreThoseAProgramMarks) {
    const struct {
        const char* line;
        bool error;
    } cases[] = {
        {"     ERROR READING ORIENTATION #   12 ==>  1.0  abc  3.0", true},
        {"     *** INVALID FILE NAME :  NOFILE.CPa ***", true},
        {"*** ERROR READING SYMMETRY CODE! DEFAULTS TO 1 ***", true},
        {" *** KESA RUN-TIME ERROR: disk full ***", true},
        {"   ***   PROGRAM FINISHED   ***", false},
        {"no errors", false},
        {"Error bars drawn", false},
        {"TERRORS", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isErrorLine(c.line), c.error) << c.line;
    // errorLines keeps the marked lines in order, with their leading spaces and without newlines.
    EXPECT_EQ(errorLines("a\n ERROR one\nb\n*** INVALID two\n"), QStringList({" ERROR one", "*** INVALID two"}));
}

// The log is 32 bytes, so at a limit of 1000 it is kept whole. At 20, B's 16-byte entry fits and
// the cut falls on its heading. At 12, only the 9-byte "new line\n" fits, so the cut falls at a
// line start. A 25-byte line with no newline gives nothing at 5.
TEST(RunLogFile, NewestPartIsCutBeforeAHeadingElseAtALine) {
    const QByteArray log = "==== A\nold line\n==== B\nnew line\n";
    EXPECT_EQ(newestPart(log, 1000), log);
    EXPECT_EQ(newestPart(log, 20), "==== B\nnew line\n");       // B's entry fits whole
    EXPECT_EQ(newestPart(log, 12), "new line\n");               // only part of B fits
    EXPECT_EQ(newestPart("one long line without end", 5), "");  // no line fits
}

// An empty return means success. A and B take 13 + 14 = 27 bytes, within the limit of 40. Adding
// C's 17 bytes makes 44, so A is dropped and 31 bytes remain.
TEST(RunLogFile, AppendsKeepsTheNewestPartAndReplacesTheFileWhole) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("RUN.LOG");
    EXPECT_EQ(appendToRunLogFile(path, "==== A\nfirst\n", 40), "");
    EXPECT_EQ(appendToRunLogFile(path, "==== B\nsecond\n", 40), "");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "==== A\nfirst\n==== B\nsecond\n");
    file.close();

    EXPECT_EQ(appendToRunLogFile(path, "==== C\nthird run\n", 40), "");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "==== B\nsecond\n==== C\nthird run\n");
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"RUN.LOG"}));
}

// A read-only directory makes the write fail, and the problem must begin with the path and ": ".
// Write permission is given back before the check so QTemporaryDir can remove the directory. Root
// ignores the permissions, so the test is skipped.
TEST(RunLogFile, ProblemNamesTheFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes everywhere";
    QTemporaryDir dir;
    ASSERT_TRUE(QFile(dir.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString path = QDir(dir.path()).filePath("RUN.LOG");
    const QString problem = appendToRunLogFile(path, "==== A\n");
    QFile(dir.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(problem.startsWith(path + ": ")) << problem.toStdString();
}

// runLog() is shared across tests, so the session is cleared before and after. Each add keeps the
// record in the session, appends its entry to WorkDir's RUN.LOG, and emits added with an empty
// problem when the write succeeds.
TEST(RunLog, KeepsTheSessionAppendsToRunLogInWorkDirAndTellsListeners) {
    TempWorkDir work;
    runLog().clearSession();
    QStringList heard;
    const auto connection = QObject::connect(&runLog(), &RunLog::added,
                                             [&heard](const RunRecord& r, const QString& problem) {
                                                 heard << r.commandWord + "|" + problem;
                                             });
    runLog().add(run(RunOutcome::Success, {true, "first run", 0}));
    runLog().add(run(RunOutcome::Aborted, {true, "second run", 1}));
    // Disconnecting here keeps the lambda from touching heard after the test ends.
    QObject::disconnect(connection);

    ASSERT_EQ(runLog().session().size(), 2);
    EXPECT_EQ(runLog().session().last().end.transcript, "second run");
    EXPECT_EQ(heard, QStringList({"KESA|", "KESA|"}));
    EXPECT_EQ(work.read("RUN.LOG"), "==== KESA  2026-12-15 06:10:03  success, exit status 0\nfirst run\n"
                                    "==== KESA  2026-12-15 06:10:03  aborted, exit status 1\nsecond run\n");
    runLog().clearSession();
}

// What a workbench does after the run (the copies it made) follows the run in the session,
// in RUN.LOG and for the listeners; with no run there is nothing to follow.
TEST(RunLog, ANoteFollowsTheLastRun) {
    // A note with an empty session has no run to follow, so it is dropped and RUN.LOG is never
    // created.
    TempWorkDir work;
    runLog().clearSession();
    runLog().addNote("Copied BAFE.EPS to /data/SAMPLE.EPS\n");
    EXPECT_FALSE(QFile::exists(work.file("RUN.LOG")));

    QStringList heard;
    const auto connection = QObject::connect(&runLog(), &RunLog::noted, [&heard](const QString& lines, const QString& problem) {
        heard << lines + "|" + problem;
    });
    runLog().add(run(RunOutcome::Success, {true, "Written: BAFE.EPS", 0}));
    // After a run, the note is stored in the last record, appended to RUN.LOG and emitted through
    // noted.
    runLog().addNote("Copied BAFE.EPS to /data/SAMPLE.EPS\n");
    QObject::disconnect(connection);

    ASSERT_EQ(runLog().session().size(), 1);
    EXPECT_EQ(runLog().session().last().note, "Copied BAFE.EPS to /data/SAMPLE.EPS\n");
    EXPECT_EQ(heard, QStringList({"Copied BAFE.EPS to /data/SAMPLE.EPS\n|"}));
    EXPECT_EQ(work.read("RUN.LOG"), "==== KESA  2026-12-15 06:10:03  success, exit status 0\nWritten: BAFE.EPS\n"
                                    "Copied BAFE.EPS to /data/SAMPLE.EPS\n");
    // The session's entry tells the same as the file.
    EXPECT_EQ(runEntry(runLog().session().last()).toUtf8(), work.read("RUN.LOG"));
    runLog().clearSession();
}

}  // namespace
}  // namespace quindol
