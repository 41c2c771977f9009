#pragma once

#include "forms/Allowed.h"
#include "forms/KeyFilters.h"

#include <QList>
#include <QString>

class QLineEdit;
class QWidget;

namespace quindol {

// What leaving a box with a value outside its allowed set does.
enum class OnViolation {
    ResetAndRefocus,  // beep, the message, the reset text, the focus back in the box
    WarnOnly,         // the message; the value stays
    WarnAndFail,      // the message and ErrorFlag -1; the value stays
};

// One checked text box of a form, declared as data: its key filter and what leaving it checks.
// The value checked is the number at the start of the box's text (0 when there is none).
// The message box carries the application's title and an OK button.
struct FieldCheck {
    QString box;                              // object name of the text box
    KeyFilter filter = KeyFilter::None;
    Allowed allowed = Allowed::anything();    // anything(): no check on leaving
    QString message;
    QString reset;
    OnViolation onViolation = OnViolation::ResetAndRefocus;
};

// The checks of the six lattice boxes: lengths greater than 0 (reset "1"), angles 0 to 180
// (reset "90").
QList<FieldCheck> latticeFieldChecks(KeyFilter filter = KeyFilter::Real);

// Applies a check to the box as leaving it does. Returns true when the value is allowed.
bool checkField(QLineEdit* box, const FieldCheck& check);

// Installs the key filter and the leave check of `check` on `box`.
void installFieldCheck(QLineEdit* box, const FieldCheck& check);

// Installs a table of checks on the text boxes of `form`, found by object name.
// Returns false (and installs the others) when a named box is missing.
bool installFieldChecks(QWidget* form, const QList<FieldCheck>& checks);

}  // namespace quindol
