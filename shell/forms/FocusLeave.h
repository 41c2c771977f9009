#pragma once

#include <Qt>

namespace quindol {

// Whether a focus change means the user left the control. Focus that goes because another
// window or a popup (context menu, message box, menu bar) takes over does not.
inline bool userLeftControl(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

}  // namespace quindol
