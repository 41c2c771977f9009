/*
 * Writes DEMO8.CMa, which has the same header layout as an orientation file but the name DEMO8.CMa
 * and 200 entries. It is followed by 200 lines that each hold two orientations drawn independently
 * from the model and a weight of 1. Because the Random seed is fixed, every run writes the same
 * pairs.
 */
#include "MisorientationDemo.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace demo {

namespace {

constexpr int Pairs = 200;
constexpr int CubicCode = 7;  // crystal symmetry 432 (O)

// The %06.2f fields zero-pad each angle to six characters, so 5.3 is written as 005.30. The weight
// field is always 01.00.
std::string line(const Vec3& first, const Vec3& second) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "  %06.2f  %06.2f  %06.2f  %06.2f  %06.2f  %06.2f 01.00\n", first[0], first[1],
                  first[2], second[0], second[1], second[2]);
    return buffer;
}

}  // namespace

bool writeOrientationPairs(const TextureModel& model, const std::string& directory) {
    Random random(2008);
    std::ostringstream out;
    std::string title = "Cu sheet, 90% cold rolled (demo) - 200 pairs of neighbouring grains";
    title.resize(75, ' ');
    out << title << "\n";
    out << "DEMO8.CMa\n";
    out << CubicCode << " 1\n";
    out << "1.000 1.000 1.000 90.000 90.000 90.000\n";
    out << "0 8.0 0 1\n";  // Fon, default FWHM, minimum weight, format 1
    out << Pairs << " 0\n";
    out << "B\n";  // Bunge (phi1, PHI, phi2)
    for (int k = 0; k < Pairs; ++k) {
        const Vec3 first = toBunge(model.sample(random));
        const Vec3 second = toBunge(model.sample(random));
        out << line(first, second);
    }
    // Binary mode keeps "\n" line ends unchanged, and flush reports false if the file could not be
    // opened or written.
    std::ofstream file(directory + "/DEMO8.CMa", std::ios::binary | std::ios::trunc);
    file << out.str();
    return static_cast<bool>(file.flush());
}

}  // namespace demo
