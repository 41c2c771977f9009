// Cut, Copy and Paste through the system clipboard, and when they are enabled.
#include "core/ShellState.h"
#include "shell/editor/MainWindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTextCursor>

namespace quindol::testing {
namespace {

// Each test starts from "alpha beta\ngamma", 16 characters, where the newline counts as one
// position.
class EditMenuTest : public MainWindowFixture {
protected:
    EditMenuTest() { text().setPlainText(QStringLiteral("alpha beta\ngamma")); }

    void select(int from, int to) {
        QTextCursor cursor = text().textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        text().setTextCursor(cursor);
    }
    // The actions' enabled state is checked when the menu is about to show, so the test emits
    // aboutToShow directly after changing the selection.
    void openEditMenu() { emit window->topMenu(QStringLiteral("MenuEdit"))->aboutToShow(); }
    QClipboard& clipboard() const { return *QApplication::clipboard(); }
};

// Items 0, 1 and 2 are Cut, Copy and Paste. Paste must stay enabled with or without a selection.
TEST_F(EditMenuTest, CutAndCopyAreEnabledOnlyWithASelection) {
    QAction& cut = action(QStringLiteral("MenuEditItem0"));
    QAction& copy = action(QStringLiteral("MenuEditItem1"));
    QAction& paste = action(QStringLiteral("MenuEditItem2"));
    EXPECT_EQ(cut.text(), QStringLiteral("Cu&t"));
    EXPECT_EQ(copy.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));

    openEditMenu();
    EXPECT_FALSE(cut.isEnabled());
    EXPECT_FALSE(copy.isEnabled());
    EXPECT_TRUE(paste.isEnabled());

    select(0, 5);
    openEditMenu();
    EXPECT_TRUE(cut.isEnabled());
    EXPECT_TRUE(copy.isEnabled());
    EXPECT_TRUE(paste.isEnabled());
}

TEST_F(EditMenuTest, CutMovesTheSelectionAcrossLinesToTheClipboard) {
    // Positions 6 to 13 span two lines, and cutting them leaves "alpha " joined to "mma".
    select(6, 13);  // "beta\nga"
    shell().TextChangedFlag = 0;
    openEditMenu();

    action(QStringLiteral("MenuEditItem0")).trigger();

    EXPECT_EQ(clipboard().text(), QStringLiteral("beta\nga"));
    EXPECT_EQ(text().toPlainText(), QStringLiteral("alpha mma"));
    // The cut must mark the text as changed.
    EXPECT_EQ(shell().TextChangedFlag, 1);
}

TEST_F(EditMenuTest, CopyLeavesTheTextAndPasteReplacesTheSelection) {
    select(0, 5);
    openEditMenu();
    action(QStringLiteral("MenuEditItem1")).trigger();
    EXPECT_EQ(clipboard().text(), QStringLiteral("alpha"));
    EXPECT_EQ(text().toPlainText(), QStringLiteral("alpha beta\ngamma"));

    // Positions 11 to 16 select "gamma", which Paste replaces with the copied "alpha".
    select(11, 16);  // "gamma"
    action(QStringLiteral("MenuEditItem2")).trigger();
    EXPECT_EQ(text().toPlainText(), QStringLiteral("alpha beta\nalpha"));
}

}  // namespace
}  // namespace quindol::testing
