#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace quindol::kit {

// A box's whole text as a number, as a strict conversion of a text takes it: blanks around the
// number allowed, anything else (an empty box, a sign alone, "12abc") is no number. Empty then;
// the caller reports "Type mismatch".
std::optional<double> strictNumber(const QString& text);

// The same rounded to a 32-bit integer (halves to the even neighbour). The error text of a
// failed conversion ("Type mismatch", "Overflow") goes into `error` when it is given.
std::optional<std::int32_t> strictInteger(const QString& text, QString* error = nullptr);

}  // namespace quindol::kit
