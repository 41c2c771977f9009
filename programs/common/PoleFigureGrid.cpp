#include "PoleFigureGrid.h"

#include <cmath>

namespace programs {

Vector3 unitVector(double theta, double phi) {
    return {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
}

SphereGrid fileGrid() {
    const double step = kGridStep * std::acos(-1.0) / 180.0;
    SphereGrid grid;
    for (int ring = 0; ring < kGridRings; ++ring) grid.polar.push_back(ring * step);
    for (int a = 0; a < kGridAzimuths; ++a) grid.azimuth.push_back(a * step);
    return grid;
}

}  // namespace programs
