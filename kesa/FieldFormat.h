#pragma once

#include <string>

// Fixed-width fields of the console and of the coefficient files. A value that does not fit
// its field fills it with asterisks, so that every column stays where readers expect it.
namespace kesa {

// An integer right-aligned in `width` columns.
std::string integerField(long long value, int width);
// Right-aligned in `width` columns, or as many as the value needs: for counts in console
// lines, which may outgrow their columns.
std::string widenedIntegerField(long long value, int width);

// A real right-aligned in `width` columns with `decimals` digits after the point.
std::string fixedField(double value, int width, int decimals);

// A coefficient value in 16 columns: optional minus sign, "0.", eight digits, "E", the
// exponent's sign and two digits. Magnitudes below 1E-99 are written as zero, because their
// exponent would not fit its two digits.
std::string exponentField(double value);

// `text` cut or padded with blanks to exactly `width` characters.
std::string paddedText(const std::string& text, std::size_t width);

}  // namespace kesa
