#pragma once

#include "Rotation.h"

#include <string>
#include <vector>

// Sections of an ODF in the Euler conventions of the workbench's list, and the grids of
// section, polar and azimuth angles they are written on.
//
// A convention names an orientation by three angles (a1, a2, a3), all in degrees:
//   1 Roe/Matthies      (alpha, beta, gamma): g = Rz(alpha) Ry(beta) Rz(gamma)
//   2 Matthies oblique  (alpha, beta, kappa), kappa = alpha + gamma (Matthies' sigma)
//   3 Bunge             (phi1, PHI, phi2): g = Rz(phi1) Rx(PHI) Rz(phi2)
//   4 Kocks             (PSI, THETA, phi): alpha = PSI, beta = THETA, gamma = 180 - phi
//   5 Kocks oblique     (PSI, THETA, nu), nu = PSI - phi
//   6 Canova            (omega, theta, phi): alpha = 90 - omega, beta = theta, gamma = 270 - phi
//   7 axis/angle        a turn by omega about the axis at polar angle theta, azimuth phi
// Crystal sections (section type 1) hold a3 fixed, with a2 on the rings and a1 on the
// azimuths; sample sections (type 2) hold a1 fixed, with a2 on the rings and a3 on the
// azimuths. Axis/angle sections hold omega fixed, with theta on the rings and phi on the
// azimuths, whichever type is asked for.
namespace muta {

constexpr int kConventions = 7;

// Minimum, maximum and interval of one angle of a grid (degrees). The values run from the
// minimum by the interval up to the maximum; an interval of 0 with minimum = maximum gives
// that angle alone.
struct AngleRange {
    double minimum = 0.0, maximum = 0.0, interval = 0.0;
    std::vector<double> values() const;
};

// The names of the section, ring and azimuth angles, and of the convention.
struct SectionNames {
    std::string convention;
    std::string section, polar, azimuth;
};

SectionNames sectionNames(int convention, int sectionType);

// The orientation at a point of a section, as Bunge angles (radians).
texture::Bunge sectionPoint(int convention, int sectionType, double section, double polar, double azimuth);

}  // namespace muta
