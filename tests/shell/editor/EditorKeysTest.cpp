// The editor's fixed-width font, the platform's standard keys of the File and Edit entries,
// and the small find under the editor.
#include "core/ShellState.h"
#include "editor/FindBar.h"
#include "shell/editor/MainWindowFixture.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace quindol::testing {
namespace {

// Adds lookups for indexed menu entries, a shown and active window for key presses, and access to
// the find bar under the editor.
class EditorKeysTest : public MainWindowFixture {
protected:
    // Several actions share one control name and differ only by their "index" property; throwing
    // when none matches fails the test instead of returning a null reference.
    QAction& indexed(const QString& control, int index) const {
        for (QAction* a : window->findChildren<QAction*>(control))
            if (a->property("index").toInt() == index) return *a;
        throw std::runtime_error("no entry");
    }
    // Shortcuts reach only an active window, so the key tests wait for activation; on failure the
    // ASSERT ends only this helper.
    void showActive() {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    FindBar& findBar() const { return *window->findBar(); }
};

TEST_F(EditorKeysTest, EditorUsesAFixedWidthFontAtEveryFontSize) {
    text().setPlainText("iiii\nWWWW");
    // Index -1 checks the starting font before any size is picked; after size 3 the font is 24
    // points.
    for (int index : {-1, 0, 1, 2, 3}) {
        if (index >= 0) indexed("MenuFontSizesItem", index).trigger();
        const QFont font = text().font();
        EXPECT_TRUE(QFontInfo(font).fixedPitch()) << index;
        const QFontMetrics metrics(font);
        // In a fixed-width font, four narrow "i" and four wide "W" take the same width.
        EXPECT_EQ(metrics.horizontalAdvance("iiii"), metrics.horizontalAdvance("WWWW")) << index;
    }
    EXPECT_EQ(text().font().pointSize(), 24);
}

TEST_F(EditorKeysTest, StandardKeysAreShownAndTriggerTheirEntries) {
    const struct {
        const char* control;
        QKeySequence::StandardKey key;
    } entries[] = {
        {"MenuFileItem1", QKeySequence::Open},  {"MenuFileItem2", QKeySequence::Save},
        {"MenuFileItem6", QKeySequence::Print}, {"MenuEditFind", QKeySequence::Find},
        {"MenuEditFindNext", QKeySequence::FindNext}, {"MenuFileItem9", QKeySequence::Quit},
    };
    showActive();
    int unloads = 0;
    QObject::connect(window.get(), &FormQUINDOL::unloaded, [&unloads] { ++unloads; });
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.control);
        QAction& item = action(entry.control);
        const QList<QKeySequence> platform = QKeySequence::keyBindings(entry.key);
        // Where the platform defines the standard key, the entry carries exactly those bindings;
        // every entry must still have some key where the platform has none.
        if (!platform.isEmpty()) EXPECT_EQ(item.shortcuts(), platform);
        ASSERT_FALSE(item.shortcut().isEmpty());
        QSignalSpy triggered(&item, &QAction::triggered);
        // Quit comes last in the table, so closing the window does not cut off the other keys.
        QTest::keySequence(window.get(), item.shortcut());
        EXPECT_EQ(triggered.count(), 1);
    }
    // What the keys did: the open and save dialogs (cancelled), the print dialog, the find
    // bar, and the window closed.
    ASSERT_EQ(fakeUi.fileRequests.size(), 2);
    // Save on untitled text shows the Save As dialog.
    EXPECT_EQ(fakeUi.fileRequests[0].title, "Open");
    EXPECT_EQ(fakeUi.fileRequests[1].title, "Save As");
    EXPECT_EQ(fakeUi.printed.size(), 1);
    EXPECT_EQ(unloads, 1);
}

TEST_F(EditorKeysTest, FindMovesToTheNextOccurrenceFromTheTopAgainAndBeepsWhenAbsent) {
    text().setPlainText("KESA run\nL  1  KESA\nend");
    action("MenuEditFind").trigger();
    EXPECT_FALSE(findBar().isHidden());
    auto* typed = findBar().findChild<QLineEdit*>("FindText");
    typed->setText("KESA");

    // "KESA run\n" is 9 characters and "L  1  " is 6 more, so the second match starts at 15; the
    // third search wraps back to the top.
    const int starts[] = {0, 15, 0};  // the first, the second, then the first again
    for (int start : starts) {
        EXPECT_TRUE(findBar().findNext());
        EXPECT_EQ(text().textCursor().selectionStart(), start);
    }
    action("MenuEditFindNext").trigger();
    EXPECT_EQ(text().textCursor().selectionStart(), 15);

    typed->setText("NURI");
    EXPECT_FALSE(findBar().findNext());
    EXPECT_EQ(text().textCursor().selectionStart(), 15) << "the cursor stays where it was";
    // A failed search beeps once and shows "Not found".
    EXPECT_EQ(fakeUi.beeps, 1);
    EXPECT_EQ(findBar().findChild<QLabel*>("FindResult")->text(), "Not found");
}

TEST_F(EditorKeysTest, FindStartsWithTheSelectedText) {
    text().setPlainText("alpha beta");
    QTextCursor cursor = text().textCursor();
    cursor.setPosition(6);
    // Selecting positions 6 to 10 of "alpha beta" picks "beta", which the find bar takes as its
    // text.
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    text().setTextCursor(cursor);
    action("MenuEditFind").trigger();
    EXPECT_EQ(findBar().text(), "beta");
}

}  // namespace
}  // namespace quindol::testing
