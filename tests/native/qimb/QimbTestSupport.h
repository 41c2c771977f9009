#pragma once

#include "CubicIndices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

// The ideal orientations of rolled cubic metals, in Bunge angles, with their families.
namespace qimb::testing {

inline constexpr double kDegree = std::numbers::pi / 180.0;

struct IdealOrientation {
    const char* name;
    double phi1, Phi, phi2;  // Bunge, degrees
    Indices family;          // {hkl}, |indices| in ascending order
    Indices directions;      // <uvw>, the same
};

inline const IdealOrientation kIdealOrientations[] = {
    {"Cube", 0, 0, 0, {0, 0, 1}, {0, 0, 1}},          // {001}<100>
    {"Goss", 0, 45, 0, {0, 1, 1}, {0, 0, 1}},         // {110}<001>
    {"Brass", 35.26, 45, 0, {0, 1, 1}, {1, 1, 2}},    // {110}<1-12>
    {"Copper", 90, 35.26, 45, {1, 1, 2}, {1, 1, 1}},  // {112}<11-1>
    {"S", 59, 37, 63, {1, 2, 3}, {3, 4, 6}},          // {123}<63-4>
};

inline Indices family(const Indices& v) {
    Indices a{std::abs(v[0]), std::abs(v[1]), std::abs(v[2])};
    std::sort(a.begin(), a.end());
    return a;
}

inline texture::Rotation bungeRotation(const IdealOrientation& o) {
    return texture::fromBunge({o.phi1 * kDegree, o.Phi * kDegree, o.phi2 * kDegree});
}

// Roe/Matthies angles of Bunge angles: alpha = phi1 - 90, gamma = phi2 + 90 (degrees).
inline RoeAngles roeOfBunge(double phi1, double Phi, double phi2) { return {phi1 - 90.0, Phi, phi2 + 90.0}; }

// The difference of two angles in degrees, whole turns left out.
inline double angleDifference(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

}  // namespace qimb::testing
