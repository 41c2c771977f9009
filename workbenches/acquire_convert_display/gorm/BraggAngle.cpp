/*
 * Applies Bragg's law, lambda = 2 d sin(theta), in both directions, with angles in degrees. Each
 * function returns either the value or an OutOfRange message that quotes the value at fault.
 */
#include "acquire_convert_display/gorm/BraggAngle.h"

#include "kit/NumberText.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace quindol {

BraggResult twoThetaFromSpacing(float lambda, float d) {
    if (lambda / 2 > d) return OutOfRange{u"d is out of Range = "_s + kit::boxText(d)};
    // d is 0 here only when lambda/2 is not above 0, and the result is then 0.
    if (d == 0) return 0.0f;
    const float s = lambda / (2 * d);
    const float q = std::sqrt(1 - s * s);
    if (q == 0) return 180.0f;
    // With s = sin(theta), this is 2·atan(s/√(1−s²)) in degrees, and 114.59156 is 360/π. For
    // lambda 1.5406 and d 2: s ≈ 0.3852, q ≈ 0.9229, giving about 45.3°.
    return static_cast<float>(114.59156 * std::atan(static_cast<double>(s / q)));
}

BraggResult spacingFromTwoTheta(float lambda, float twoTheta) {
    if (twoTheta > 180) return OutOfRange{u"2Theta is out of Range = "_s + kit::boxText(twoTheta)};
    if (twoTheta == 0) return 0.0f;
    // Theta is twoTheta/2, and 57.29578 converts degrees to radians. For lambda 1.5406 and
    // twoTheta 45.3, d ≈ 2.0.
    return static_cast<float>(lambda / (2 * std::sin((twoTheta / 2) / 57.29578)));
}

}  // namespace quindol
