#pragma once

// Euler angles of the orientation files into the program's own convention
// (Roe/Matthies alpha, beta, gamma); all angles in degrees.
namespace kesa {

struct EulerAngles {
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
    bool operator==(const EulerAngles&) const = default;
};

// The conversion code of an Euler convention code: 1 -> 3 (Roe/Matthies), 2 -> 1 (Bunge),
// 3 -> 14 (Canova), 4 -> 9 (Kocks), 5 -> 6 (axis-angle); any other value -> 1.
int conversionCode(int eulerConvention);

// Radians in degrees; a value too large to be written in degrees loses its whole turns first.
double degreesFromRadians(double x);

// x brought into 0 <= x < 360 by whole turns (360 itself becomes 0).
double reduceDegrees(double x);

// (angle 1, angle 2, angle 3) of the file converted by `code`; beta is never reduced.
EulerAngles toProgramConvention(int code, double angle1, double angle2, double angle3);

// Rotation axis azimuth phi, polar angle theta and rotation angle omega to Euler angles.
EulerAngles axisAngleToEuler(double phi, double theta, double omega);

}  // namespace kesa
