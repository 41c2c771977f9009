// The Help menu: help topics by context, Uninstall, Print Documentation and About.
#include "core/ShellState.h"
#include "shell/editor/MainWindowFixture.h"
#include "special/PrintDocumentation.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace quindol::testing {
namespace {

class HelpMenuTest : public MainWindowFixture {};

// PATH holding only a directory of this test, with a stand-in "lp" or none, for the test's life.
class OwnPath {
public:
    // The old PATH is saved first so the destructor can restore it. The directory is created even
    // when no lp is written, so PATH then names an existing directory with no printing command.
    OwnPath(const QString& dir, bool withLp) : old_(qgetenv("PATH")) {
        QDir().mkpath(dir);
        if (withLp) {
            QFile lp(QDir(dir).filePath(QStringLiteral("lp")));
            // The lp written here is a shell script that exits with status 0. The owner's execute
            // bit lets it be found and run from PATH.
            if (lp.open(QIODevice::WriteOnly)) lp.write("#!/bin/sh\nexit 0\n");
            lp.close();
            lp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // PATH is replaced, not extended, so only this directory is searched and no lp installed
        // on the system can be found.
        qputenv("PATH", QFile::encodeName(dir));
    }
    ~OwnPath() { qputenv("PATH", old_); }

private:
    QByteArray old_;
};

// The manual in WorkDir and a printing command on the PATH: what printing needs.
class PrintDocumentationTest : public HelpMenuTest {
protected:
    // Each printing test starts with the manual QUINDOL.PCL in WorkDir. The member below has
    // already put lp on PATH when SetUp runs.
    void SetUp() override { work.write(QStringLiteral("QUINDOL.PCL"), "manual"); }
    // As a member it is built with the fixture and destroyed with it, so PATH holds the bin
    // directory with lp for the whole test.
    OwnPath path{work.file(QStringLiteral("bin")), true};
};

// Help Contents and Help on Help both pass context 1 to showHelp, and Help on Main Window passes
// 16. FakeUi records the contexts in order.
TEST_F(HelpMenuTest, HelpEntriesOpenTheirContexts) {
    action(QStringLiteral("MenuHelpHelpContents")).trigger();
    action(QStringLiteral("MenuHelpHelpOnMainWindow")).trigger();
    action(QStringLiteral("MenuHelpHelponHelp")).trigger();

    EXPECT_EQ(fakeUi.helpContexts, (QList<int>{1, 16, 1}))
        << "Help on Help opens the same topic as Help Contents";
}

// The first confirmation is answered Cancel and must leave every file. The second, answered Ok,
// must delete DOSA.CFG and STATUS.TEX, keep DOSA.INP and show no further box.
TEST_F(HelpMenuTest, UninstallAsksAndCancelDeletesNothing) {
    for (const char* name : {"DOSA.CFG", "STATUS.TEX", "DOSA.INP"}) work.write(QString::fromLatin1(name), "0");
    const QStringList all = QDir(work.path()).entryList(QDir::Files, QDir::Name);

    fakeUi.answerNext(MsgAnswer::Cancel);
    action(QStringLiteral("MenuAboutUninstall")).trigger();

    ASSERT_EQ(fakeUi.boxes.size(), 1);
    EXPECT_EQ(fakeUi.boxes[0].title, QStringLiteral("QUINDOL"));
    EXPECT_EQ(fakeUi.boxes[0].text, QStringLiteral("Are you sure you want to uninstall QUINDOL?"));
    EXPECT_EQ(fakeUi.boxes[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(fakeUi.boxes[0].icon, MsgIcon::Question);
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files, QDir::Name), all);

    fakeUi.answerNext(MsgAnswer::Ok);
    action(QStringLiteral("MenuAboutUninstall")).trigger();
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files, QDir::Name), QStringList{"DOSA.INP"});
    EXPECT_EQ(fakeUi.boxes.size(), 2) << "no message follows";
}

// printDocumentation writes PCL.BAT holding an lp command for the manual's full path, then passes
// the name "PCL" to the runner.
TEST_F(PrintDocumentationTest, WritesPclBatAndRunsIt) {
    QStringList ran;
    printDocumentation([&ran](const QString& name) { ran << name; });

    EXPECT_EQ(ran, QStringList{"PCL"});
    EXPECT_EQ(work.read(QStringLiteral("PCL.BAT")),
              QStringLiteral("lp -o raw '%1'\n").arg(work.file(QStringLiteral("QUINDOL.PCL"))).toUtf8());
    EXPECT_TRUE(fakeUi.boxes.isEmpty());
}

// Paths are single-quoted for the shell. A quote inside a path becomes '\'' (close, escaped quote,
// reopen), so "it's here" turns into 'it'\''s here' within the command.
TEST_F(PrintDocumentationTest, QuotesTheDirectoryForTheShell) {
    const QString odd = work.file(QStringLiteral("it's here"));
    QDir().mkpath(odd);
    shell().WorkDir = odd;
    work.write(QStringLiteral("it's here/QUINDOL.PCL"), "manual");

    printDocumentation([](const QString&) {});

    QFile batch(QDir(odd).filePath(QStringLiteral("PCL.BAT")));
    ASSERT_TRUE(batch.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(batch.readAll()),
              QStringLiteral("lp -o raw '%1/it'\\''s here/QUINDOL.PCL'\n").arg(work.path()));
}

TEST_F(PrintDocumentationTest, ThatCannotWriteReportsAndRunsNothing) {
    // A directory named PCL.BAT makes the write fail. The result must be one critical "MenuPrint"
    // box and no run.
    QDir().mkpath(work.file(QStringLiteral("PCL.BAT")));  // a directory where the file would go
    bool ran = false;

    printDocumentation([&ran](const QString&) { ran = true; });

    EXPECT_FALSE(ran);
    ASSERT_EQ(fakeUi.boxes.size(), 1);
    EXPECT_EQ(fakeUi.boxes[0].title, QStringLiteral("MenuPrint"));
    EXPECT_EQ(fakeUi.boxes[0].icon, MsgIcon::Critical);
}

// Printing that cannot happen is said in a box before anything runs, not only in the run log.
TEST_F(HelpMenuTest, PrintDocumentationWithoutTheManualOrAPrintingCommandSaysSoInABox) {
    // The two cases are no manual with lp present, and the manual present with no lp on PATH. Each
    // box must say which is missing and name the manual's path.
    const struct {
        bool manual;
        bool lp;
        QString names;
    } cases[] = {{false, true, QStringLiteral("is not installed")},
                 {true, false, QStringLiteral("No printing command (lp)")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names.toStdString());
        fakeUi.boxes.clear();
        QFile::remove(work.file(QStringLiteral("QUINDOL.PCL")));
        if (c.manual) work.write(QStringLiteral("QUINDOL.PCL"), "manual");
        // Each case gets its own directory, created with or without lp. PATH is restored when the
        // object goes out of scope at the end of the loop body.
        OwnPath path(work.file(c.lp ? QStringLiteral("with-lp") : QStringLiteral("without-lp")), c.lp);
        bool ran = false;

        // The menu entry and the direct call each check before writing, giving two boxes, one per
        // call. Neither writes PCL.BAT or runs anything.
        action(QStringLiteral("MenuPrint")).trigger();
        printDocumentation([&ran](const QString&) { ran = true; });

        EXPECT_FALSE(ran);
        ASSERT_EQ(fakeUi.boxes.size(), 2);
        EXPECT_EQ(fakeUi.boxes[0].title, QStringLiteral("MenuPrint"));
        EXPECT_TRUE(fakeUi.boxes[0].text.contains(c.names)) << fakeUi.boxes[0].text.toStdString();
        EXPECT_TRUE(fakeUi.boxes[0].text.contains(work.file(QStringLiteral("QUINDOL.PCL"))));
        EXPECT_FALSE(QFileInfo::exists(work.file(QStringLiteral("PCL.BAT"))));
    }
}

TEST_F(HelpMenuTest, AboutShowsTheAboutWindowModally) {
    QString shown;
    // The timer fires inside the About window's modal loop, reads its caption and closes it so
    // that trigger() returns.
    QTimer::singleShot(0, [&shown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = modal->windowTitle();
            modal->close();
        }
    });
    action(QStringLiteral("MenuHelpAbout")).trigger();

    EXPECT_EQ(shown, QStringLiteral("About QUINDOL"));
}

TEST_F(HelpMenuTest, EntriesCarryTheirCaptionsInOrder) {
    QStringList captions;
    // Separators are recorded as "-" so the check also covers their position between Uninstall and
    // Print Documentation.
    for (QAction* entry : window->topMenu(QStringLiteral("MenuHelp"))->actions())
        captions << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    EXPECT_EQ(captions, (QStringList{"&About", "&Uninstall", "-", "&Print Documentation (HP LJ only)",
                                     "Help &Contents", "Help on &Main Window", "&Help on Help"}));
}

}  // namespace
}  // namespace quindol::testing
