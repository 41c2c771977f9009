#include "app/FormQUINDOL.h"
#include "app/FormWELCOME.h"
#include "app/SingleInstance.h"
#include "app/StartUp.h"
#include "core/ShellState.h"
#include "support/FakeUi.h"
#include "support/TempWorkDir.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace quindol {
namespace {

using testing::FakeUi;
using testing::TempWorkDir;

// A start of Quinwork on a temporary installation directory and lock file.
class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("QUINDOL_WORKDIR", work.path().toLocal8Bit()); }
    void TearDown() override { qunsetenv("QUINDOL_WORKDIR"); }

    QString lockPath() const { return locks.filePath("Quinwork.lock"); }

    FakeUi fake;
    TempWorkDir work;
    QTemporaryDir locks;
};

TEST_F(StartUpTest, WelcomeWindowSetsTheDirectories) {
    QDir::setCurrent(locks.path());
    shell().WorkDir.clear();
    SingleInstance instance(lockPath());
    StartUp start(instance);
    ASSERT_TRUE(start.begin());

    FormWELCOME* welcome = start.welcomeWindow();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_EQ(welcome->windowTitle(), "Welcome to QUINDOL!");
    EXPECT_EQ(welcome->palette().color(QPalette::Window), QColor(0, 255, 255));
    EXPECT_EQ(welcome->findChild<QLabel*>("Label1")->text(), "QUINDOL 2000");
    EXPECT_EQ(welcome->findChild<QLabel*>("Label2")->text(), "Version 2.1 - 2/20/2002");
    EXPECT_EQ(welcome->findChild<QPushButton*>("Command1")->text(), "Continue");
    EXPECT_EQ(start.mainWindow(), nullptr);

    EXPECT_EQ(shell().WorkDir, work.path());
    EXPECT_EQ(shell().DataDir, work.path());
    EXPECT_EQ(QDir::currentPath(), QDir(work.path()).canonicalPath());
}

TEST_F(StartUpTest, EachWayOfContinuingOpensTheMainWindow) {
    const struct {
        const char* way;
        std::function<void(FormWELCOME&)> act;
    } ways[] = {
        {"Continue", [](FormWELCOME& w) { QTest::mouseClick(w.findChild<QPushButton*>("Command1"), Qt::LeftButton); }},
        {"Esc on the window", [](FormWELCOME& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"Esc on the button", [](FormWELCOME& w) { QTest::keyClick(w.findChild<QPushButton*>("Command1"), Qt::Key_Escape); }},
        {"click on the title label", [](FormWELCOME& w) { QTest::mouseClick(w.findChild<QLabel*>("Label1"), Qt::LeftButton); }},
        {"click on the version label", [](FormWELCOME& w) { QTest::mouseClick(w.findChild<QLabel*>("Label2"), Qt::LeftButton); }},
        {"click on the window", [](FormWELCOME& w) { QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(3, 3)); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        SingleInstance instance(lockPath());
        StartUp start(instance);
        ASSERT_TRUE(start.begin());
        FormWELCOME* welcome = start.welcomeWindow();
        way.act(*welcome);

        ASSERT_NE(start.mainWindow(), nullptr);
        EXPECT_TRUE(start.mainWindow()->isVisible());
        EXPECT_FALSE(welcome->isVisible());
    }
}

TEST_F(StartUpTest, OtherKeysAndPictureClicksDoNothing) {
    SingleInstance instance(lockPath());
    StartUp start(instance);
    ASSERT_TRUE(start.begin());
    FormWELCOME* welcome = start.welcomeWindow();
    for (Qt::Key key : {Qt::Key_A, Qt::Key_F2, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return})
        QTest::keyClick(welcome, key);
    QTest::mouseClick(welcome->findChild<QLabel*>("Picture1"), Qt::LeftButton);
    EXPECT_EQ(start.mainWindow(), nullptr);
    EXPECT_TRUE(welcome->isVisible());
}

TEST_F(StartUpTest, FirstStartCreatesTheSetupFile) {
    SingleInstance instance(lockPath());
    StartUp start(instance);
    ASSERT_TRUE(start.begin());
    QTest::keyClick(start.welcomeWindow(), Qt::Key_Escape);

    EXPECT_EQ(work.read("SETUP.TXT"), QByteArray("0,200\n"));
    EXPECT_EQ(shell().Factor, 200.0f);
    EXPECT_TRUE(fake.boxes.isEmpty());
    EXPECT_EQ(QDir::currentPath(), QDir(work.path()).canonicalPath());
}

QAction* factorEntry(FormQUINDOL& window, int index) {
    for (QAction* action : window.findChildren<QAction*>("MenuFactorIndex"))
        if (action->property("index").toInt() == index) return action;
    return nullptr;
}

TEST_F(StartUpTest, ChosenFactorPersistsAcrossARestart) {
    {
        SingleInstance instance(lockPath());
        StartUp start(instance);
        ASSERT_TRUE(start.begin());
        QTest::keyClick(start.welcomeWindow(), Qt::Key_Escape);
        factorEntry(*start.mainWindow(), 2)->trigger();  // "1000x"
        EXPECT_EQ(work.read("SETUP.TXT"), QByteArray("0,1000\n"));
    }
    shell().Factor = 100.0f;
    SingleInstance instance(lockPath());
    StartUp start(instance);
    ASSERT_TRUE(start.begin());
    QTest::keyClick(start.welcomeWindow(), Qt::Key_Escape);
    EXPECT_EQ(shell().Factor, 1000.0f);
    EXPECT_EQ(shell().ErrorFlag, 0);
}

TEST_F(StartUpTest, FixedDirectoryIsMadeWhenMissing) {
    const QString fixed = locks.filePath("new/fixed");
    qputenv("QUINDOL_FIXED_DIR", fixed.toLocal8Bit());
    SingleInstance instance(lockPath());
    StartUp start(instance);
    ASSERT_TRUE(start.begin());
    EXPECT_TRUE(QFileInfo(fixed).isDir());
    EXPECT_EQ(QFileInfo(fixed).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_TRUE(fake.boxes.isEmpty());
}

TEST_F(StartUpTest, FixedDirectoryThatCannotBeMadeIsNamedAndTheStartGoesOn) {
    const QString blocker = locks.filePath("file");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString fixed = blocker + "/fixed";
    qputenv("QUINDOL_FIXED_DIR", fixed.toLocal8Bit());
    SingleInstance instance(lockPath());
    StartUp start(instance);
    ASSERT_TRUE(start.begin());
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].title, "QUINDOL");
    EXPECT_TRUE(fake.boxes[0].text.contains(fixed)) << fake.boxes[0].text.toStdString();
    EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Warning);
    EXPECT_NE(start.welcomeWindow(), nullptr);
}

TEST_F(StartUpTest, SecondInstanceIsRefused) {
    SingleInstance first(lockPath());
    ASSERT_TRUE(first.acquire());

    SingleInstance second(lockPath());
    StartUp start(second);
    EXPECT_FALSE(start.begin());
    EXPECT_EQ(start.welcomeWindow(), nullptr);
    EXPECT_EQ(fake.beeps, 1);
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].title, "QUINDOL");
    EXPECT_EQ(fake.boxes[0].text,
              "QUINDOL is already running, click OK and then type <ctrl> <esc> and select QUINDOL "
              "from the Task List");
    EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Warning);
}

// Two starts by one user on one work directory, from sessions with different runtime
// directories: the second is refused.
TEST_F(StartUpTest, ASecondStartOnTheSameWorkDirectoryIsRefusedWhateverItsRuntimeDirectory) {
    QTemporaryDir runtimes;
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const auto useRuntime = [&](const char* name) {
        const QString runtime = runtimes.filePath(name);
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    };
    useRuntime("a");
    SingleInstance first;
    StartUp one(first);
    const bool firstStarted = one.begin();
    useRuntime("b");
    SingleInstance second;
    StartUp two(second);
    const bool secondStarted = two.begin();
    if (savedRuntime.isNull()) qunsetenv("XDG_RUNTIME_DIR");
    else qputenv("XDG_RUNTIME_DIR", savedRuntime);

    EXPECT_TRUE(firstStarted);
    EXPECT_FALSE(secondStarted);
    EXPECT_EQ(two.welcomeWindow(), nullptr);
    ASSERT_FALSE(fake.boxes.isEmpty());
    EXPECT_TRUE(fake.boxes.last().text.startsWith("QUINDOL is already running")) << fake.boxes.last().text.toStdString();
}

}  // namespace
}  // namespace quindol
