#pragma once

// Small rotation toolkit for the demo generator: 3 x 3 matrices, Bunge Euler angles, the
// cubic and orthorhombic symmetry groups, and a deterministic random source (its own fixed
// sequence, so the committed demo files can be made again).

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace demo {

constexpr double Pi = 3.14159265358979323846;
constexpr double Degree = Pi / 180.0;

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

Mat3 multiply(const Mat3& a, const Mat3& b);
Mat3 transpose(const Mat3& m);
Vec3 apply(const Mat3& m, const Vec3& v);
double dot(const Vec3& a, const Vec3& b);
Vec3 normalised(const Vec3& v);

// Bunge (phi1, PHI, phi2), degrees. The matrix takes sample coordinates to crystal coordinates.
Mat3 fromBunge(double phi1, double Phi, double phi2);
// Angles in [0, 360) x [0, 180] x [0, 360).
Vec3 toBunge(const Mat3& g);

// Rotation by the rotation vector w (radians, axis times angle).
Mat3 fromRotationVector(const Vec3& w);

// The 24 proper rotations of the cubic crystal (432) and the 4 of orthorhombic samples (222).
const std::vector<Mat3>& cubicGroup();
const std::vector<Mat3>& orthorhombicGroup();

// Smallest rotation angle (radians) between two orientations, cubic crystal symmetry applied.
double cubicMisorientation(const Mat3& a, const Mat3& b);

// splitmix64: fixed, portable sequence.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform();   // [0, 1)
    double gaussian();  // mean 0, standard deviation 1 (Box-Muller)
    Mat3 rotation();    // uniformly distributed orientation

private:
    std::uint64_t state_;
};

}  // namespace demo
