#pragma once

#include <QString>

namespace quindol::kit {

// A number written in a fixed pattern of mandatory digits, as the component and fibre files
// hold their columns: "000.00" gives at least three digits before the point and exactly two
// after it ("010.00", "100.50"), "0000" a whole number of at least four digits ("0007").
// The value is rounded to the pattern's decimals (halves away from zero); a negative result
// gets a leading minus sign ("-010.00"). Digits beyond the pattern's integer part are kept.
QString patternNumber(double value, const QString& pattern);

}  // namespace quindol::kit
