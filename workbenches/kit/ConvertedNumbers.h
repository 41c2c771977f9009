#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace quindol::kit {

// Whether each of the named text boxes holds a number as a whole, as converting a text to a
// single real takes it (blanks around it allowed): the error text of the first that does not,
// "Type mismatch" (an empty box too) or "Overflow", else empty. Save reads the boxes leniently
// (the number at the start); a workbench whose Save converts strictly adds this.
QString conversionError(const QWidget* form, const QStringList& boxes);

}  // namespace quindol::kit
