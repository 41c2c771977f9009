#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class QWidget;

namespace quindol::kit {

// A box's whole text as a number, as a strict conversion of a text takes it: blanks around the
// number and a leading "+" allowed, anything else (an empty box, a sign alone, "12abc", "inf")
// is no number. Empty then; the caller reports "Type mismatch".
std::optional<double> strictNumber(const QString& text);

// A form's text box read strictly, for a Save run under kit::trapErrors: its number, or the
// error thrown: "Type mismatch" (an empty box, "12abc", a missing box) or "Overflow" (beyond a
// single real, which every field it goes into is at most).
double strictBoxNumber(const QWidget& form, const QString& name);

// The same rounded to a 32-bit integer (halves to the even neighbour). The error text of a
// failed conversion ("Type mismatch", "Overflow") goes into `error` when it is given.
std::optional<std::int32_t> strictInteger(const QString& text, QString* error = nullptr);

// Whether each of the named text boxes of `form` holds a single real as a whole: the error text
// of the first that does not, "Type mismatch" or "Overflow" (beyond a single real), else empty.
// Save reads boxes leniently (the number at the start); a Save that converts strictly adds this.
QString conversionError(const QWidget* form, const QStringList& boxes);

}  // namespace quindol::kit
