/*
 * Builds the editor's Edit entries: Cut, Copy and Paste act on the editor's cursor through the
 * system clipboard, and Find and Find Next forward to the find bar. Each entry gets a fixed object
 * name so it can be found by name. Cut and Copy are enabled or disabled only when the menu is
 * about to open.
 */
#include "editor/EditMenu.h"

#include "editor/FindBar.h"
#include "editor/Selection.h"
#include "editor/StandardKeys.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>

namespace quindol {

namespace {

void putOnClipboard(const QString& text) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

// Names entries MenuEditItem0 to MenuEditItem2 by their position in the menu.
QAction* addItem(QMenu& menu, int index, const QString& caption, const QKeySequence& keys) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(QStringLiteral("MenuEditItem%1").arg(index));
    action->setShortcut(keys);
    return action;
}

}  // namespace

void fillEditMenu(QMenu& menu, QPlainTextEdit& editor) {
    QAction* cut = addItem(menu, 0, QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    QAction* copy = addItem(menu, 1, QStringLiteral("C&opy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction* paste = addItem(menu, 2, QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    // Disabled until the menu first opens, when the editor's selection is checked.
    cut->setEnabled(false);
    copy->setEnabled(false);

    QObject::connect(&menu, &QMenu::aboutToShow, &editor, [&editor, cut, copy, paste] {
        const bool hasSelection = editor.textCursor().hasSelection();
        cut->setEnabled(hasSelection);
        copy->setEnabled(hasSelection);
        paste->setEnabled(true);
    });
    // The cursor copy removes the selection from the document; setting it back puts the editor's
    // caret where the text was.
    QObject::connect(cut, &QAction::triggered, &editor, [&editor] {
        putOnClipboard(editorSelection(editor));
        QTextCursor cursor = editor.textCursor();
        cursor.removeSelectedText();
        editor.setTextCursor(cursor);
    });
    QObject::connect(copy, &QAction::triggered, &editor,
                     [&editor] { putOnClipboard(editorSelection(editor)); });
    QObject::connect(paste, &QAction::triggered, &editor, [&editor] {
        QTextCursor cursor = editor.textCursor();
        // insertText replaces any selected text with the clipboard text; an empty clipboard just
        // deletes the selection.
        cursor.insertText(QApplication::clipboard()->text());
        editor.setTextCursor(cursor);
    });
}

void addFindEntries(QMenu& menu, FindBar& findBar) {
    QAction* find = menu.addAction(QStringLiteral("&Find..."));
    find->setObjectName(QStringLiteral("MenuEditFind"));
    setStandardKeys(*find, QKeySequence::Find, QKeySequence(Qt::CTRL | Qt::Key_F));
    QObject::connect(find, &QAction::triggered, &findBar, &FindBar::open);
    QAction* next = menu.addAction(QStringLiteral("Find &Next"));
    next->setObjectName(QStringLiteral("MenuEditFindNext"));
    setStandardKeys(*next, QKeySequence::FindNext, QKeySequence(Qt::Key_F3));
    QObject::connect(next, &QAction::triggered, &findBar, [&findBar] { findBar.findNext(); });
}

}  // namespace quindol
