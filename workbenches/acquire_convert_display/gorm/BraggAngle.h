#pragma once

#include <QString>
#include <variant>

namespace quindol {

// Bragg's law, lambda = 2 d sin(theta), both ways in single precision as the calculator shows it.
// A value outside what the law allows gives the message to show instead of a result.
struct OutOfRange {
    QString message;  // "d is out of Range = 0.77"
};
using BraggResult = std::variant<float, OutOfRange>;

// 2 theta in degrees of the spacing d (Angstrom); d below lambda / 2 has no angle.
BraggResult twoThetaFromSpacing(float lambda, float d);
// The spacing d (Angstrom) of the angle 2 theta in degrees; 2 theta above 180 is refused.
BraggResult spacingFromTwoTheta(float lambda, float twoTheta);

}  // namespace quindol
