// The Special menu: clearing WorkDir of configuration and input files, the KIRNAB notice,
// the GIMSO batch file.
#include "core/ShellState.h"
#include "shell/editor/MainWindowFixture.h"

#include <QDir>

namespace quindol::testing {
namespace {

class SpecialMenuTest : public MainWindowFixture {
protected:
    // Every test starts with CFG files in both letter cases ("KESA2.CFG", "old.cfg"), INP files
    // and files of other types. The checks can then show which extensions each entry removes.
    SpecialMenuTest() {
        for (const char* name : {"DOSA.CFG", "KESA2.CFG", "old.cfg", "DOSA.INP", "NOVE.INP",
                                 "STATUS.TEX", "DEMO1.XPa", "NOTES.TXT"})
            work.write(QString::fromLatin1(name), "x");
    }
    // Lists only files, sorted by name, so the expected lists compare in a fixed order.
    QStringList files() const {
        return QDir(work.path()).entryList(QDir::Files, QDir::Name);
    }
};

TEST_F(SpecialMenuTest, ReinitializeAndDeleteRemoveTheirFilesSilently) {
    struct Case {
        const char* entry;
        QStringList remaining;
    };
    // The cases run in turn on the same directory. Reinitialize removes the three CFG files,
    // "old.cfg" included, and Delete then removes the two INP files. STATUS.TEX, NOTES.TXT and
    // DEMO1.XPa survive both.
    const Case cases[] = {
        {"MenuReinitialize", {"DEMO1.XPa", "DOSA.INP", "NOTES.TXT", "NOVE.INP", "STATUS.TEX"}},
        {"MenuDelete", {"DEMO1.XPa", "NOTES.TXT", "STATUS.TEX"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        action(QString::fromLatin1(c.entry)).trigger();
        EXPECT_EQ(files(), c.remaining);
    }
    EXPECT_TRUE(fakeUi.boxes.isEmpty());
    EXPECT_EQ(fakeUi.beeps, 0);
}

// The first Reinitialize removes the CFG files. The second finds none and must change nothing,
// with no box and no beep.
TEST_F(SpecialMenuTest, ReinitializeWithoutConfigurationFilesShowsNothing) {
    action(QStringLiteral("MenuReinitialize")).trigger();
    const QStringList before = files();

    action(QStringLiteral("MenuReinitialize")).trigger();

    EXPECT_EQ(files(), before);
    EXPECT_TRUE(fakeUi.boxes.isEmpty());
    EXPECT_EQ(fakeUi.beeps, 0);
}

// The KIRNAB box is a warning of more than one line, and it beeps once.
TEST_F(SpecialMenuTest, KirnabIsAnnouncedAsMissing) {
    action(QStringLiteral("MenuKIRNAB")).trigger();

    ASSERT_EQ(fakeUi.boxes.size(), 1);
    EXPECT_EQ(fakeUi.boxes[0].title, QStringLiteral("QUINDOL"));
    EXPECT_EQ(fakeUi.boxes[0].icon, MsgIcon::Warning);
    const QStringList lines = fakeUi.boxes[0].text.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.first(), QStringLiteral("KIRNAB is not contained in this version."));
    EXPECT_GT(lines.size(), 1);
    EXPECT_EQ(fakeUi.beeps, 1);
}

// With no GIMSO1.BAT in WorkDir, the run is refused with a "MiscRunBatch" box naming the file's
// full path.
TEST_F(SpecialMenuTest, GimsoWithoutItsBatchFileSaysSo) {
    action(QStringLiteral("MenuGimso")).trigger();

    ASSERT_EQ(fakeUi.boxes.size(), 1);
    EXPECT_EQ(fakeUi.boxes[0].title, QStringLiteral("MiscRunBatch"));
    EXPECT_EQ(fakeUi.boxes[0].text, QStringLiteral("Batch file ") + work.file(QStringLiteral("GIMSO1.BAT")) +
                                        QStringLiteral(" is not present"));
}

TEST_F(SpecialMenuTest, EntriesCarryTheirCaptionsInOrder) {
    QStringList captions;
    // Separators are not mapped here, so a separator among the entries would add an extra caption
    // and fail the check.
    for (QAction* entry : window->topMenu(QStringLiteral("MenuSpecial"))->actions())
        captions << entry->text();
    EXPECT_EQ(captions, (QStringList{"&Reinitialize (Delete all CFG files)", "&Delete all INP files",
                                     "Shell to &DOS", "&KIRNAB (Individual orientations)",
                                     "&Local (link to local programs)", "&GIMSO (start GIMSO)"}));
}

}  // namespace
}  // namespace quindol::testing
