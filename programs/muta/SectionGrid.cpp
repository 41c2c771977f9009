#include "SectionGrid.h"

#include "EulerConversion.h"

#include <cmath>
#include <numbers>

namespace muta {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// The tolerance of the last value of a range against rounding of the steps.
constexpr double kRangeSlack = 1e-9;

struct Convention {
    const char* name;
    const char* angles[3];  // a1, a2, a3
};

constexpr Convention kConventionTable[kConventions] = {
    {"Roe/Matthies", {"alpha", "beta", "gamma"}}, {"Matthies oblique", {"alpha", "beta", "kappa"}},
    {"Bunge", {"phi1", "PHI", "phi2"}},          {"Kocks", {"PSI", "THETA", "phi"}},
    {"Kocks oblique", {"PSI", "THETA", "nu"}},   {"Canova", {"omega", "theta", "phi"}},
    {"axis/angle", {"phi", "theta", "omega"}},
};

constexpr int kAxisAngle = 7;

// Roe/Matthies angles in Bunge angles (radians): Rz(alpha) Ry(beta) Rz(gamma) =
// Rz(alpha + 90) Rx(beta) Rz(gamma - 90).
texture::Bunge fromRoe(const kesa::EulerAngles& roe) {
    return {(roe.alpha + 90.0) * kDegree, roe.beta * kDegree, (roe.gamma - 90.0) * kDegree};
}

}  // namespace

std::vector<double> AngleRange::values() const {
    if (!(interval > 0.0)) return {minimum};
    std::vector<double> out;
    const long count = static_cast<long>(std::floor((maximum - minimum) / interval + kRangeSlack)) + 1;
    for (long i = 0; i < count; ++i) out.push_back(minimum + i * interval);
    return out;
}

SectionNames sectionNames(int convention, int sectionType) {
    const Convention& c = kConventionTable[convention - 1];
    if (convention == kAxisAngle) return {c.name, "omega", "theta", "phi"};
    if (sectionType == 1) return {c.name, c.angles[2], c.angles[1], c.angles[0]};
    return {c.name, c.angles[0], c.angles[1], c.angles[2]};
}

texture::Bunge sectionPoint(int convention, int sectionType, double section, double polar, double azimuth) {
    if (convention == kAxisAngle) {
        // A turn about the axis n: the turn about z carried to n, R = A Rz(omega) A^T with A z = n.
        const texture::Rotation toAxis = texture::zAxisTo(polar * kDegree, azimuth * kDegree);
        return texture::toBunge(texture::multiply(texture::multiply(toAxis, texture::aboutZ(section * kDegree)),
                                                  texture::transposed(toAxis)));
    }
    const bool crystal = sectionType == 1;
    const double a1 = crystal ? azimuth : section;
    const double a2 = polar;
    const double a3 = crystal ? section : azimuth;
    switch (convention) {
    case 1: return fromRoe(kesa::toProgramConvention(3, a1, a2, a3));
    case 2: return fromRoe(kesa::toProgramConvention(3, a1, a2, a3 - a1));
    case 3: return {a1 * kDegree, a2 * kDegree, a3 * kDegree};
    case 4: return fromRoe(kesa::toProgramConvention(9, a1, a2, a3));
    case 5: return fromRoe(kesa::toProgramConvention(9, a1, a2, a1 - a3));
    default: return fromRoe(kesa::toProgramConvention(14, a1, a2, a3));
    }
}

}  // namespace muta
