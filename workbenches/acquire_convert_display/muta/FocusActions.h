#pragma once

#include <functional>

class QWidget;

namespace quindol {

// Runs `action` whenever `control` gets the focus.
void onFocusIn(QWidget* control, std::function<void()> action);

// Runs `action` whenever the user leaves `control` (not when another window or a popup takes
// the focus).
void onLeave(QWidget* control, std::function<void()> action);

}  // namespace quindol
