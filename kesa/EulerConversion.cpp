#include "EulerConversion.h"

#include <algorithm>
#include <cmath>

namespace kesa {
namespace {

double pi() { return std::acos(-1.0); }

// Arguments of arccos beyond -1 ... 1 come from rounding; 0 / 0 (an axis along z, which the
// cases before rule out unless the angles are far outside their ranges) counts as 1.
double clippedArccosDegrees(double argument) {
    if (std::isnan(argument)) argument = 1.0;
    return std::acos(std::clamp(argument, -1.0, 1.0)) * 180.0 / pi();
}

}  // namespace

int conversionCode(int eulerConvention) {
    switch (eulerConvention) {
    case 1: return 3;
    case 2: return 1;
    case 3: return 14;
    case 4: return 9;
    case 5: return 6;
    default: return 1;
    }
}

double reduceDegrees(double x) {
    // fmod rather than repeated turns, so that huge values cannot stall the reader
    x = std::fmod(x, 360.0);
    if (x < 0.0) x += 360.0;
    if (x >= 360.0) x -= 360.0;
    return x;
}

double degreesFromRadians(double x) {
    const double degrees = x / (pi() / 180.0);
    return std::isfinite(degrees) ? degrees : std::fmod(x, 2.0 * pi()) / (pi() / 180.0);
}

EulerAngles toProgramConvention(int code, double a1, double a2, double a3) {
    switch (code) {
    case 3: return {reduceDegrees(a1), a2, reduceDegrees(a3)};
    case 14: return {reduceDegrees(90.0 - a1), a2, reduceDegrees(270.0 - a3)};
    case 9: return {reduceDegrees(a1), a2, reduceDegrees(180.0 - a3)};
    case 6: return axisAngleToEuler(a1, a2, a3);
    default: return {reduceDegrees(a1 - 90.0), a2, reduceDegrees(a3 + 90.0)};
    }
}

EulerAngles axisAngleToEuler(double phi, double theta, double omega) {
    if (omega == 0.0 || omega == 360.0) return {0.0, 0.0, 0.0};
    if (theta == 0.0) return {omega, 0.0, 0.0};
    if (theta == 180.0) return {360.0 - omega, 0.0, 0.0};
    // phi less whole turns (exact), so that doubling it cannot overflow
    if (omega == 180.0 && theta == 90.0) return {reduceDegrees(2.0 * std::fmod(phi, 360.0) - 180.0), 180.0, 0.0};

    const double toRadians = pi() / 180.0;
    const double cw = std::cos(omega * toRadians);
    const double sw = std::sin(omega * toRadians);
    const double cosTheta = std::cos(theta * toRadians);
    const double sinTheta = std::sin(theta * toRadians);
    const double t = cosTheta * (1.0 - cw);

    EulerAngles e;
    e.beta = clippedArccosDegrees(cosTheta * t + cw);
    const double sinBeta = std::sin(e.beta * toRadians);
    const double g = std::cos(phi * toRadians) * t;
    const double h = std::sin(phi * toRadians) * t;
    const double p = std::sin(phi * toRadians) * sw;
    const double q = std::cos(phi * toRadians) * sw;
    e.gamma = clippedArccosDegrees(-(g - p) * sinTheta / sinBeta);
    if (q + h < 0.0) e.gamma = 360.0 - e.gamma;
    e.alpha = clippedArccosDegrees((p + g) * sinTheta / sinBeta);
    if (h - q < 0.0) e.alpha = 360.0 - e.alpha;
    return e;
}

}  // namespace kesa
