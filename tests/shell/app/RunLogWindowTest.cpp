// The run log in the main window: runs appear as their console showed them under their
// heading, and a run whose transcript holds an error line brings the log into view there.
#include "app/FormQUINDOL.h"
#include "core/ShellState.h"
#include "core/run/RunLog.h"
#include "core/run/RunProtocol.h"
#include "programs/ContractWorkDir.h"
#include "support/FakeUi.h"
#include "ui/RunLogView.h"

#include <QDockWidget>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace quindol {
namespace {

using testing::ContractWorkDir;
using testing::FakeUi;

class RunLogWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(work.installed());
        runLog().clearSession();
        window = std::make_unique<FormQUINDOL>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override { runLog().clearSession(); }

    QDockWidget& dock() const { return *window->runLogDock(); }
    RunLogView& view() const { return *window->runLogView(); }
    QString shown() const { return view().toPlainText(); }

    FakeUi fake;
    ContractWorkDir work;
    std::unique_ptr<FormQUINDOL> window;
};

// What the workbench did after the run (the copies it made) follows the run's own lines.
TEST_F(RunLogWindow, ANoteFollowsItsRun) {
    MiscShell("OKAY2");
    runLog().addNote("Copied OKAY.EPS to /data/SAMPLE.EPS\n");

    const QStringList lines = shown().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.first().startsWith("==== OKAY2  "));
    EXPECT_EQ(lines.last(), "Copied OKAY.EPS to /data/SAMPLE.EPS");
    EXPECT_EQ(lines.count("Copied OKAY.EPS to /data/SAMPLE.EPS"), 1);
}

TEST_F(RunLogWindow, IsReadOnlyFixedWidthAndShownUnderTheEditor) {
    EXPECT_TRUE(view().isReadOnly());
    EXPECT_TRUE(QFontInfo(view().font()).fixedPitch());
    EXPECT_TRUE(dock().isVisible());
    EXPECT_EQ(window->dockWidgetArea(&dock()), Qt::BottomDockWidgetArea);
    EXPECT_GE(dock().geometry().top(), window->txtEdit()->mapTo(window.get(), QPoint(0, 0)).y() +
                                           window->txtEdit()->height());
}

TEST_F(RunLogWindow, RunsAppearNewestAtTheBottomUnderTheirHeadings) {
    MiscShell("OKAY2");
    MiscShell("ZERO2");

    const QStringList lines = shown().split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("==== OKAY2  "));
    EXPECT_TRUE(lines[0].endsWith("  success, exit status 0"));
    EXPECT_EQ(lines[1], "OKAY: press Enter to continue");
    EXPECT_EQ(lines[2], "OKAY: done");
    EXPECT_TRUE(lines[3].startsWith("==== ZERO2  "));
    EXPECT_TRUE(lines[3].contains("  aborted, exit status "));
    EXPECT_EQ(QString::fromUtf8(work.read("RUN.LOG")).trimmed(), shown().trimmed());
}

TEST_F(RunLogWindow, ErrorLineBringsTheLogIntoViewAtThatLine) {
    dock().close();
    MiscShell("OKAY2");
    EXPECT_FALSE(dock().isVisible()) << "a run without error lines leaves the log where it is";

    MiscShell("echo '     ERROR READING ORIENTATION #   12 ==>'; echo 'used 4 of 400'");

    EXPECT_TRUE(dock().isVisible());
    EXPECT_EQ(view().textCursor().block().text(), "     ERROR READING ORIENTATION #   12 ==>");
    // The error line stands out from its neighbours.
    const QTextBlock error = view().textCursor().block();
    const QTextCharFormat errorFormat = error.begin().fragment().charFormat();
    const QTextCharFormat plainFormat = error.next().begin().fragment().charFormat();
    EXPECT_NE(errorFormat.foreground(), plainFormat.foreground());
}

TEST_F(RunLogWindow, RunsOfTheSessionAreShownByANewWindowAndRunLogProblemsNameTheFile) {
    MiscShell("OKAY2");
    FormQUINDOL second;
    EXPECT_TRUE(second.runLogView()->toPlainText().startsWith("==== OKAY2  "));

    ASSERT_TRUE(QFile::remove(work.file("RUN.LOG")));
    ASSERT_TRUE(QDir(work.path()).mkdir("RUN.LOG"));  // RUN.LOG cannot be written
    MiscShell("OKAY2");
    EXPECT_TRUE(shown().section('\n', -1).startsWith("(The run log file could not be written: " +
                                                      work.file("RUN.LOG") + ": "));
}

}  // namespace
}  // namespace quindol
