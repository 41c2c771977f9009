/*
 * Tests the console window, which runs a program, shows its output and passes typed lines to it.
 * WhenConsoleShows polls every 20 ms for the active modal console and acts once that console's
 * output contains a prompt. This lets a test type into the window or close it while run() blocks
 * in the console's modal loop. The tests cover a full run through MiscShell with the console
 * launcher and the run log. They also cover closing the window during a run, which must end the
 * started program and any it started, and a program that cannot start.
 */
#include "core/ShellState.h"
#include "core/run/ProcessLauncher.h"
#include "core/run/RunLog.h"
#include "core/run/RunProtocol.h"
#include "programs/ContractWorkDir.h"
#include "support/FakeUi.h"
#include "ui/ConsoleWindow.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace quindol {
namespace {

using testing::ContractWorkDir;
using testing::FakeUi;

// Acts on the console window once its output shows `prompt`, while the run waits.
class WhenConsoleShows {
public:
    WhenConsoleShows(const QString& prompt, std::function<void(ConsoleWindow&)> act) {
        timer_.setInterval(20);
        // The lambda captures prompt and act by value, because the constructor's parameters are
        // gone before the timer first fires.
        QObject::connect(&timer_, &QTimer::timeout, [this, prompt, act] {
            auto* console = qobject_cast<ConsoleWindow*>(QApplication::activeModalWidget());
            // Polling goes on until a console is the active modal widget and its output holds the
            // prompt. The timer is stopped before acting, so the action runs only once.
            if (!console || !console->output().contains(prompt)) return;
            timer_.stop();
            acted = true;
            act(*console);
        });
        timer_.start();
    }
    bool acted = false;

private:
    QTimer timer_;
};

void typeLine(ConsoleWindow& console, const QString& line) {
    // Finds the console's input line by object name, types into it and presses Return, which sends
    // the line to the running program.
    auto* input = console.findChild<QLineEdit*>("ConsoleInput");
    QTest::keyClicks(input, line);
    QTest::keyClick(input, Qt::Key_Return);
}

TEST(ConsoleWindow, RunShowsOutputAndPassesTypedLines) {
    FakeUi fake;
    ContractWorkDir work;
    ASSERT_TRUE(work.installed());
    ConsoleLauncher launcher;
    // Installs the console launcher globally so that MiscShell runs through a console window. It
    // is removed right after the run so that later tests are not affected.
    setProcessLauncher(&launcher);
    // OKAY2's run waits at its "press Enter" prompt until a line arrives; the line typed here must
    // later appear in OKAY.LST.
    WhenConsoleShows answer("press Enter", [](ConsoleWindow& c) { typeLine(c, "go on"); });

    // The session log is cleared before and after the run, so the single entry checked below
    // belongs to this run.
    runLog().clearSession();
    MiscShell("OKAY2");
    setProcessLauncher(nullptr);

    EXPECT_TRUE(answer.acted);
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_TRUE(work.read("OKAY.LST").contains("answer: go on"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // the console has gone
    // The run log keeps the console's text, the typed line included.
    ASSERT_EQ(runLog().session().size(), 1);
    EXPECT_EQ(runLog().session()[0].end.transcript, "OKAY: press Enter to continue\ngo on\nOKAY: done\n");
    EXPECT_TRUE(work.read("RUN.LOG").endsWith("OKAY: press Enter to continue\ngo on\nOKAY: done\n"));
    runLog().clearSession();
}

// Whether process `pid` still runs (a zombie waiting to be reaped does not).
bool running(qint64 pid) {
    // kill with signal 0 only tests whether the process exists, and a zombie still exists. So the
    // state letter in /proc/<pid>/stat is read as well.
    if (pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) != 0) return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = stat.readAll();
    // The state follows the command name in parentheses, and that name may itself contain ")" or
    // blanks, so the last ")" is used. The state letter sits two characters after it. If no ")" is
    // found, the process counts as running.
    const qsizetype end = text.lastIndexOf(')');
    return end < 0 || text.mid(end + 2, 1) != "Z";
}

// Closing the console ends the program the launcher started too, not only the launcher's
// shell, also when the program does not end on the polite signal.
TEST(ConsoleWindow, ClosingItEndsEveryProgramOfTheRun) {
    const struct {
        const char* name;
        QString script;
    } cases[] = {
        {"a program that ends on SIGTERM", QStringLiteral("sleep 60 & echo $! > child.pid; echo waiting; wait")},
        {"a program that ignores it", QStringLiteral("trap '' TERM; sleep 60 & echo $! > child.pid; echo waiting; wait")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ConsoleWindow console;
        WhenConsoleShows closer("waiting", [](ConsoleWindow& window) { window.close(); });
        // The shell starts sleep in the background, writes its pid to child.pid, prints "waiting"
        // and waits. The closer closes the window at that word, so run() returns only after the
        // close.
        console.run({"/bin/sh", {"-c", c.script}}, dir.path());
        EXPECT_TRUE(console.end().endedByUser);
        QFile pidFile(dir.filePath("child.pid"));
        ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
        const qint64 child = pidFile.readAll().trimmed().toLongLong();
        // The loop polls up to 100 times at 50 ms each, five seconds in all, because the orphaned
        // sleep may not be gone the moment run() returns.
        for (int i = 0; i < 100 && running(child); ++i) QThread::msleep(50);  // reaped by init
        EXPECT_FALSE(running(child)) << child;
    }
}

TEST(ConsoleWindow, ClosingItIsToldAsEndedByTheUser) {
    ConsoleWindow console;
    WhenConsoleShows closer("waiting", [](ConsoleWindow& c) { c.close(); });
    console.run({"/bin/sh", {"-c", "echo waiting; sleep 60"}}, QDir::tempPath());
    // end() describes the finished run: whether it started, whether the user ended it, and the
    // transcript of the output up to the close.
    const ProcessEnd end = console.end();
    EXPECT_TRUE(end.started);
    EXPECT_TRUE(end.endedByUser);
    EXPECT_EQ(end.transcript, "waiting\n");
}

TEST(ConsoleWindow, ClosingItEndsTheProgram) {
    ConsoleWindow console;
    WhenConsoleShows closer("waiting", [](ConsoleWindow& c) { c.close(); });
    const bool started = console.run({"/bin/sh", {"-c", "echo waiting; sleep 60; echo finished"}}, QDir::tempPath());
    EXPECT_TRUE(started);
    EXPECT_TRUE(closer.acted);
    // "finished" would appear only if the shell got past sleep 60, so its absence shows the close
    // ended the program before then.
    EXPECT_FALSE(console.output().contains("finished"));
}

TEST(ConsoleWindow, ProgramThatCannotStartReturnsAtOnce) {
    ConsoleWindow console;
    // run() returns false for a path that does not exist. No modal loop is entered, so no helper
    // is needed to close the window.
    EXPECT_FALSE(console.run({"/nonexistent/program", {}}, QDir::tempPath()));
}

}  // namespace
}  // namespace quindol
