#pragma once

#include <QString>

class QAction;
class QKeyEvent;
class QWidget;

namespace quindol {

// Which characters a box accepts. Integer: digits, "+", "-"; Real: also "."; Text: everything
// but the double quote and the apostrophe (titles are written between double quotes).
enum class KeyFilter { None, Integer, Real, Text };

// The key filters on a typed key code: a rejected key is set to 0 and beeps.
// Backspace (8) and Escape (27) pass every filter.
void MiscKeyInteger(int& keyAscii);
void MiscKeyReal(int& keyAscii);
void MiscKeyText(int& keyAscii);

// The key code of a key press that types a character into a box; 0 for editing and navigation
// keys (Backspace, Delete, Tab, Enter, arrows) and shortcuts, which the filters never see.
int typedKeyCode(const QKeyEvent* key);

// Whether `action` is the Paste entry of a text box's standard context menu.
bool isPasteAction(const QAction* action);

// Whether `filter` lets the key code through (no beep).
bool keyAllowed(KeyFilter filter, int keyAscii);

// Whether text arriving in one piece (pasted, dropped, composed) may enter a box with this
// filter: every character must pass, and no control character (a line break in a one-line
// box) is accepted.
bool textAllowed(KeyFilter filter, const QString& text);

// Installs `filter` on a text box: typed characters go through the filter (a swallowed key
// beeps); editing and navigation keys pass. Pasted, dropped or composed text that the filter
// would not let through is refused as a whole, with one beep, and leaves the text unchanged;
// the context menu's Paste is disabled while the clipboard holds such text.
void installKeyFilter(QWidget* box, KeyFilter filter);

}  // namespace quindol
