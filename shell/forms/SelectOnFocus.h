#pragma once

class QWidget;

namespace quindol {

// Selects the whole text of `control` when it is a text box; any other control is left alone.
void MiscSelectAll(QWidget* control);

// Makes `box` select its whole text whenever it gets the focus.
void installSelectOnFocus(QWidget* box);

// The same for every text box of `form`, read-only and disabled ones included.
void installSelectOnFocusEverywhere(QWidget* form);

}  // namespace quindol
