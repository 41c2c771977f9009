#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace quindol {

// The shortest decimal text that reads back to the same value, never with an exponent:
// 0.5, 100, 0.0015, -2.25. Not-a-number and infinities have no such form and give "0".
QString plainNumber(float value);
QString plainNumber(double value);

// The leading numeric part of a text (blanks before it ignored; none gives 0), as the
// fixed-column fields of the pole-figure files are read: "  12abc" is 12, "   " is 0.
double leadingNumber(QStringView text);

// Reads a number already reduced to the form [-]digits[.digits][e[-]digits] ("12", "-.5",
// "1.5e-3"). ok is false unless all of it is such a number. Values beyond a double's range
// give an infinity, values below its smallest give 0.
double parseDecimal(const QByteArray& number, bool* ok);

// The value as a single-precision real holds it; empty when it lies beyond a single's range
// (where a conversion to single reports "Overflow"), or is no number at all.
std::optional<float> toSingle(double value);

// Rounds to the nearest integer, halves to the even neighbour; empty when the result does
// not fit the type.
std::optional<std::int16_t> roundToInt16(double value);
std::optional<std::int32_t> roundToInt32(double value);

}  // namespace quindol
