#pragma once

#include "Rotation.h"

#include <array>
#include <optional>

// A cubic crystal's orientation as Miller indices (hkl)[uvw]: the plane (hkl) lies in the
// sheet, its normal along the sample normal Z, and the direction [uvw] along the rolling
// direction X. In a cubic lattice the normal of (hkl) is the direction [hkl], so the
// orientation g (crystal directions into the sample frame) has the rows [uvw], [hkl] x [uvw]
// and [hkl], each made a unit vector.
namespace qimb {

using Indices = std::array<int, 3>;

struct MillerPair {
    Indices plane{};      // (hkl), along the sample normal Z
    Indices direction{};  // [uvw], along the rolling direction X
};

// Roe/Matthies angles in degrees: g = Rz(alpha) Ry(beta) Rz(gamma).
struct RoeAngles {
    double alpha = 0.0, beta = 0.0, gamma = 0.0;
};

texture::Rotation fromRoe(const RoeAngles& angles);

// The angles of g: beta in [0, 180], alpha and gamma in [0, 360); where beta is 0 or 180 only
// alpha +- gamma is defined, and gamma is 90 (Bunge phi2 = 0).
RoeAngles toRoe(const texture::Rotation& g);

// The orientation of a pair; nothing when either is 0 0 0 or they are not perpendicular.
std::optional<texture::Rotation> orientationOf(const MillerPair& pair);

// The angle (degrees) between two orientations, no symmetry applied: the indices name one
// setting of the crystal's axes.
double misorientationDegrees(const texture::Rotation& a, const texture::Rotation& b);

// What the search for the smallest indices of an orientation found.
struct IndexSearch {
    MillerPair pair;
    double misorientation = 0.0;  // degrees between g and the pair's orientation
    double planeDeviation = 0.0;  // degrees between (hkl) and the crystal direction along Z
    double directionDeviation = 0.0;  // degrees between [uvw] and the one along X
    bool withinTolerance = true;
};

constexpr double kIndexTolerance = 2.0;  // degrees
constexpr int kLargestIndex = 20;

// The pair of smallest indices (the largest |index| of both least; of equals, the one nearest
// to g) whose orientation lies within `tolerance` degrees of g. When none with indices up to
// `largestIndex` does, the nearest such pair, marked as not within the tolerance.
IndexSearch smallestIndices(const texture::Rotation& g, double tolerance = kIndexTolerance,
                            int largestIndex = kLargestIndex);

}  // namespace qimb
