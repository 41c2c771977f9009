#pragma once

class QMenu;
class QPlainTextEdit;

namespace quindol {

// Cut, Copy and Paste on the editor through the system clipboard. Opening the menu
// enables Cut and Copy only while the editor has a selection; Paste stays enabled.
void fillEditMenu(QMenu& menu, QPlainTextEdit& editor);

}  // namespace quindol
