#pragma once

#include <array>
#include <cstddef>
#include <vector>

// The 5 x 5 degree grid of the pole-figure files: 19 rings of polar angle 0 to 90 degrees and
// 72 azimuths 0 to 355 degrees, counter-clockwise from the first axis of the frame.
namespace programs {

constexpr int kGridStep = 5;        // degrees
constexpr int kGridRings = 19;      // polar angle 0, 5, ..., 90
constexpr int kGridAzimuths = 72;   // azimuth 0, 5, ..., 355

using Vector3 = std::array<double, 3>;

// The unit vector at polar angle `theta` and azimuth `phi` (radians).
Vector3 unitVector(double theta, double phi);

// A grid of directions: every polar angle with every azimuth (radians), points numbered ring
// by ring, azimuth fastest.
struct SphereGrid {
    std::vector<double> polar;
    std::vector<double> azimuth;

    std::size_t size() const { return polar.size() * azimuth.size(); }
};

// The 5 x 5 degree grid of the files.
SphereGrid fileGrid();

inline std::size_t gridIndex(int ring, int azimuth) {
    return static_cast<std::size_t>(ring) * kGridAzimuths + static_cast<std::size_t>(azimuth);
}

}  // namespace programs
