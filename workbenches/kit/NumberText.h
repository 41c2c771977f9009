#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

class QLineEdit;

namespace quindol::kit {

// Text forms of numbers as the workbenches show them.

// Without surrounding blanks, the shortest text that reads back to the same single-precision
// value: "1", "0.3", "-2.5". For the form's boxes.
QString boxText(float value);
QString boxText(int value);

// As messages show a value: a leading blank for non-negative numbers, "-" otherwise, at most
// seven significant digits (" 95", "-5", " 0.5").
QString messageNumber(double value);

// A single-precision value to at most seven significant digits, no exponent ("60" for
// 100 x 0.6): for values computed from stored fractions.
QString shownNumber(double value);

// The number at the start of a box's or a cell's text (0 when there is none) as a real field
// holds it: every Save reads reals through here. Empty when it lies beyond a single's range,
// which Save reports as "Overflow" (as for a whole number beyond its field).
std::optional<float> singleNumber(QStringView text);
std::optional<float> boxNumber(const QLineEdit* box);
// The same rounded to an integer (halves to even); empty when it does not fit ("Overflow").
std::optional<std::int16_t> boxInteger(const QLineEdit* box);

}  // namespace quindol::kit
