/*
 * Tests three run helpers: MiscBaseName cutting a path at its file name's first dot, the harmonic
 * notice box naming the fixed directory under WorkDir, and MiscShellDOS starting a terminal.
 * RecordingLauncher takes the place of the process launcher for as long as it exists, so each
 * ShellToTerminal test sees only the starts it caused. The fixture points TERMINAL at /bin/true
 * and moves the current directory away from WorkDir, so a test can check that the call put it
 * back.
 */
#include "core/ShellState.h"
#include "core/run/ProcessLauncher.h"
#include "core/run/RunProtocol.h"
#include "support/FakeUi.h"
#include "support/TempWorkDir.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quindol {
namespace {

using testing::FakeUi;
using testing::TempWorkDir;

// The expected base keeps the dot. Dots in directory names are ignored, and a file name without a
// dot, or an empty path, gives an empty base. For example, "/data/SAMPLE.OLD.XPE" is cut after
// "SAMPLE." because the first dot of the name wins.
TEST(MiscBaseName, CutsAtTheFirstDotOfTheFileName) {
    const struct {
        QString path;
        QString base;
    } cases[] = {
        {"C:/DATA/SAMPLE.XPE", "C:/DATA/SAMPLE."},
        {"/home/u/.local/share/A.XPE", "/home/u/.local/share/A."},  // dot-directories do not cut
        {"/my.dir/A.XPE", "/my.dir/A."},
        {"/data/SAMPLE.OLD.XPE", "/data/SAMPLE."},  // the first dot of the name counts
        {"SAMPLE.XPE", "SAMPLE."},
        {"/my.dir/NOEXT", ""},
        {"NODOT", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MiscBaseName(c.path), c.base) << c.path.toStdString();
}

// The notice must be exactly three lines: the fixed directory under WorkDir with a trailing slash,
// the TEMP hint, and a rule of 65 asterisks.
TEST(MiscHarmonicNotice, NamesTheFixedDirectory) {
    FakeUi fake;
    TempWorkDir work;
    MiscHarmonicNotice();
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].title, "QUINDOL");
    EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Warning);
    const QStringList lines = fake.boxes[0].text.split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "For this procedure you need a directory " + work.file("fixed") + "/");
    EXPECT_EQ(lines[1], "Also set properties of TEMP to prevent DOS from detecting Windows");
    EXPECT_EQ(lines[2], QString(65, '*'));
}

// Records detached starts instead of opening a terminal.
class RecordingLauncher final : public ProcessLauncher {
public:
    RecordingLauncher() { setProcessLauncher(this); }
    ~RecordingLauncher() override { setProcessLauncher(nullptr); }
    // Waiting runs always fail here; only detached starts are recorded.
    bool runAndWait(const ProcessCommand&, const QString&) override { return false; }
    // Each call records the command and its working directory, then returns startSucceeds so a
    // test can make the start fail.
    bool startDetached(const ProcessCommand& command, const QString& workingDir) override {
        started.append({command, workingDir});
        return startSucceeds;
    }
    QList<std::pair<ProcessCommand, QString>> started;
    bool startSucceeds = true;
};

class ShellToTerminal : public ::testing::Test {
protected:
    // The current directory is moved elsewhere so expectDirectoryRestored can tell whether
    // MiscShellDOS restored it; TERMINAL names the program to start.
    void SetUp() override {
        QDir::setCurrent(elsewhere.path());
        qputenv("TERMINAL", "/bin/true");
    }
    void TearDown() override { qunsetenv("TERMINAL"); }
    void expectDirectoryRestored() const {
        EXPECT_EQ(QDir::currentPath(), QDir(elsewhere.path()).canonicalPath());
    }

    FakeUi fake;
    TempWorkDir work;
    QTemporaryDir elsewhere;
    RecordingLauncher launcher;
};

// The terminal started must be TERMINAL's value, started in WorkDir, with no box and ErrorFlag 0.
TEST_F(ShellToTerminal, StartsTheTerminalInWorkDirWithoutWaiting) {
    MiscShellDOS();
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_TRUE(fake.boxes.isEmpty());
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.started[0].first.program, "/bin/true");
    EXPECT_EQ(launcher.started[0].second, work.path());
    expectDirectoryRestored();
}

// First the launcher refuses the start, then TERMINAL is unset and PATH holds only an empty
// directory. Each failure must show a critical MiscShellDOS box and set ErrorFlag to -1.
TEST_F(ShellToTerminal, FailuresAreErrorsOfMiscShellDOS) {
    launcher.startSucceeds = false;
    MiscShellDOS();
    EXPECT_EQ(shell().ErrorFlag, -1);

    const QByteArray path = qgetenv("PATH");
    qunsetenv("TERMINAL");
    qputenv("PATH", elsewhere.path().toLocal8Bit());  // no terminal anywhere
    MiscShellDOS();
    // PATH is restored at once so later tests still find system programs.
    qputenv("PATH", path);

    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(fake.boxes.size(), 2);
    for (const auto& box : fake.boxes) {
        EXPECT_EQ(box.title, "MiscShellDOS");
        EXPECT_EQ(box.icon, MsgIcon::Critical);
    }
    EXPECT_EQ(fake.boxes[1].text, "No terminal emulator found");
    expectDirectoryRestored();
}

}  // namespace
}  // namespace quindol
