#pragma once

class QWidget;

namespace quindol {

// Gives a form its help context number: F1 anywhere in the form opens the help viewer at
// that topic (through ui().showHelp). Calling it again replaces the number.
void setHelpContext(QWidget& form, int context);
// The form's help context number, 0 when it has none.
int helpContext(const QWidget& form);

}  // namespace quindol
