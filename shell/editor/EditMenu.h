#pragma once

class QMenu;
class QPlainTextEdit;

namespace quindol {

class FindBar;

// Cut, Copy and Paste on the editor through the system clipboard. Opening the menu
// enables Cut and Copy only while the editor has a selection; Paste stays enabled.
void fillEditMenu(QMenu& menu, QPlainTextEdit& editor);

// "&Find..." and "Find &Next" on the editor's find bar, with the platform's keys.
void addFindEntries(QMenu& menu, FindBar& findBar);

}  // namespace quindol
