#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace quindol::kit {

// Whether the last step of a sequence stopped it (set ErrorFlag).
bool failed();

// A form's text box by its control name, for modules that fill and read their own forms;
// nullptr when the form has none of that name.
QLineEdit* findBox(const QWidget& form, const QString& name);
// The box's text; empty when the form has no such box.
QString boxTextOf(const QWidget& form, const QString& name);
// Sets the box's text when the form has it.
void setBoxText(const QWidget& form, const QString& name, const QString& text);

}  // namespace quindol::kit
