// The Local Programs window and the site-menu file it is built from.
#include "core/ShellState.h"
#include "special/FormLocal.h"
#include "special/SiteMenus.h"
#include "support/FakeUi.h"
#include "support/TempWorkDir.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace quindol::testing {
namespace {

// Reads the site-menu file kept in the source tree's data, which several tests compare against.
SiteMenus shippedSiteMenus() {
    return readSiteMenus(QStringLiteral(QUINDOL_SOURCE_DIR "/data/workdir/SITEMENUS.TXT"));
}

// The shipped file must parse without error into four menus. The first has one entry with no batch
// name, the second has five entries whose batch names end in '1', and the last two are empty.
TEST(SiteMenusTest, ShippedFileHasFourSiteMenusWithFiveProgramsInTheSecond) {
    const SiteMenus site = shippedSiteMenus();

    ASSERT_TRUE(site.error.isEmpty()) << site.error.toStdString();
    ASSERT_EQ(site.menus.size(), 4);
    ASSERT_EQ(site.menus[0].entries.size(), 1);
    EXPECT_TRUE(site.menus[0].entries[0].batchName.isEmpty()) << "the first entry has no action";
    ASSERT_EQ(site.menus[1].entries.size(), 5);
    for (const SiteMenuEntry& entry : site.menus[1].entries)
        EXPECT_TRUE(entry.batchName.endsWith(QLatin1Char('1'))) << entry.batchName.toStdString();
    EXPECT_TRUE(site.menus[2].entries.isEmpty());
    EXPECT_TRUE(site.menus[3].entries.isEmpty());
}

TEST(SiteMenusTest, FaultyLinesAreReportedWithTheMenusReadBeforeThem) {
    struct Case {
        const char* text;
        int menusRead;
        const char* errorStart;
    };
    const Case cases[] = {
        {"ITEM A1 Caption\n", 0, "line 1: ITEM before the first MENU"},
        {"MENU &One\nITEM A1\n", 1, "line 2: ITEM needs"},
        {"MENU &One\n\n# note\nITEM ../x1 Escape\n", 1, "line 4: ITEM needs"},
        {"MENU &One\nMENU\n", 1, "line 2: MENU needs a caption"},
        {"MENU &One\nMENU &Two\nRUN A1 B\n", 2, "line 3: unknown statement \"RUN\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The menus read before the faulty line are kept: the RUN case keeps "&One" and "&Two",
        // two menus.
        const SiteMenus site = parseSiteMenus(QString::fromLatin1(c.text));
        EXPECT_EQ(site.menus.size(), c.menusRead);
        EXPECT_TRUE(site.error.startsWith(QString::fromLatin1(c.errorStart))) << site.error.toStdString();
    }
}

// Keywords are matched in lower case and runs of blanks between fields are skipped. Blanks inside
// a caption stay, as in "My  program (raw)". The trailing blank and "\r" after "&My Site" are
// dropped.
TEST(SiteMenusTest, CaptionsKeepTheirBlanksAndCrLfEndsAreAccepted) {
    const SiteMenus site = parseSiteMenus(QStringLiteral("menu  &My Site \r\nitem   MY-PROG_1   My  program (raw)\r\n"));
    ASSERT_TRUE(site.error.isEmpty()) << site.error.toStdString();
    ASSERT_EQ(site.menus.size(), 1);
    EXPECT_EQ(site.menus[0].caption, QStringLiteral("&My Site"));
    ASSERT_EQ(site.menus[0].entries.size(), 1);
    EXPECT_EQ(site.menus[0].entries[0].batchName, QStringLiteral("MY-PROG_1"));
    EXPECT_EQ(site.menus[0].entries[0].caption, QStringLiteral("My  program (raw)"));
}

TEST(FormLocalTest, WindowRunsTheBatchFileOfEachProgramEntry) {
    FakeUi fakeUi;
    QStringList ran;
    // The runner callback only records the batch names it gets, so the test sees which entries
    // start a program without running one.
    FormLocal form(shippedSiteMenus(), [&ran](const QString& name) { ran << name; });

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Local Programs (under DOS)"));
    auto* button = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Return to QUINDOL"));
    EXPECT_TRUE(button->isDefault());
    // The menu bar holds one action per site menu, four for the shipped file.
    EXPECT_EQ(form.findChild<QMenuBar*>()->actions().size(), 4);

    const SiteMenus site = shippedSiteMenus();
    QStringList expected;
    for (const SiteMenuEntry& entry : site.menus[1].entries) {
        expected << entry.batchName;
        // Each program entry is found by "MenuLocal" plus its batch name, and triggering it must
        // pass exactly that name to the runner.
        form.findChild<QAction*>(QStringLiteral("MenuLocal") + entry.batchName)->trigger();
    }
    // Triggering the first site menu's entries must add nothing, since its only entry has no batch
    // name. The expected list therefore holds only the second menu's five names.
    for (QAction* entry : form.findChild<QMenu*>(QStringLiteral("MenuSite1"))->actions()) entry->trigger();
    EXPECT_EQ(ran, expected) << "the first site menu's entry does nothing";

    form.show();
    // Clicking the default button "Command1" must hide the window.
    button->click();
    EXPECT_FALSE(form.isVisible());
}

// A fresh temporary WorkDir has no SITEMENUS.TXT. showLocalPrograms must report the missing path
// in one "FormLocal" box and still show the window modally.
TEST(FormLocalTest, MissingSiteFileIsReportedAndTheWindowStillOpens) {
    FakeUi fakeUi;
    TempWorkDir work;
    QString shown;
    // The timer fires inside the modal window's event loop, records its caption and closes it so
    // that showLocalPrograms returns.
    QTimer::singleShot(0, [&shown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = modal->windowTitle();
            modal->close();
        }
    });

    showLocalPrograms(nullptr);

    EXPECT_EQ(shown, QStringLiteral("Local Programs (under DOS)"));
    ASSERT_EQ(fakeUi.boxes.size(), 1);
    EXPECT_EQ(fakeUi.boxes[0].title, QStringLiteral("FormLocal"));
    EXPECT_TRUE(fakeUi.boxes[0].text.contains(work.file(QStringLiteral("SITEMENUS.TXT"))));
}

}  // namespace
}  // namespace quindol::testing
