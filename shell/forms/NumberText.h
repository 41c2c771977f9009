#pragma once

#include <QString>
#include <QStringView>

namespace quindol {

// The number at the start of a text, as the form fields read it: leading blanks skipped, an
// optional sign, digits with an optional decimal point and an optional exponent ("E" or "D").
// Whatever follows is ignored; an empty or non-numeric text gives 0.
double leadingNumber(QStringView text);

// The same number as the single-precision value that the field checks compare.
float fieldValue(QStringView text);

// Rounds to the nearest whole number, halves to the even neighbour (as integer fields do).
double roundHalfEven(double value);

// A number as text without surrounding blanks: whole numbers without a decimal point,
// others with up to 15 significant digits ("7.5", "-3", "1E-05").
QString numberText(double value);

}  // namespace quindol
