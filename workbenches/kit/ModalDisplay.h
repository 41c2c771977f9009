#pragma once

#include <functional>

class QDialog;

namespace quindol::kit {

// How a workbench form (or one of its dialogs) is shown modally. Quinwork exec()s it: the
// call returns when the form is hidden or unloaded. Tests install a display that shows the
// form without blocking and runs their script for it, so they can drive the real form.
using ModalDisplay = std::function<void(QDialog& form)>;

void showModal(QDialog& form);

// Replaces the display; an empty one restores exec(). Returns the display it replaced.
ModalDisplay setModalDisplay(ModalDisplay display);

}  // namespace quindol::kit
