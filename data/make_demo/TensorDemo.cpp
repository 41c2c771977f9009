/*
 * Writes three cubic stiffness sets one after another into a single file, expanding each crystal's
 * three constants into the full 6 x 6 matrix row by row.
 */
#include "TensorDemo.h"

#include <cstdio>
#include <string>

namespace demo {

namespace {

// A cubic crystal at room temperature: C11, C12 and C44 in GPa.
struct CubicCrystal {
    const char* title;
    double c11, c12, c44;
};

constexpr CubicCrystal kCrystals[] = {
    {"Cu single crystal: elastic stiffness (demo)", 168.4, 121.4, 75.4},
    {"Al single crystal: elastic stiffness (demo)", 108.2, 61.3, 28.5},
    {"alpha-Fe single crystal: elastic stiffness (demo)", 231.4, 134.7, 116.4},
};

// C11 sits on the diagonal of the upper-left 3 x 3 block and C12 fills the rest of that block. C44
// sits on the lower diagonal and every other entry is 0. For Cu, (0, 1) gives 121.4, (3, 3) gives
// 75.4, and (0, 3) prints as 000.000.
double stiffness(const CubicCrystal& crystal, int row, int col) {
    if (row < 3 && col < 3) return row == col ? crystal.c11 : crystal.c12;
    return row == col ? crystal.c44 : 0.0;
}

}  // namespace

bool writeStiffnessTensors(const std::string& directory) {
    const std::string path = directory + "/DEMO6.TEa";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    for (const CubicCrystal& crystal : kCrystals) {
        std::fprintf(file, "%-75s\nCij in GPa (cubic)\n4\n", crystal.title);
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 6; ++col)
                std::fprintf(file, "%07.3f%c", stiffness(crystal, row, col), col == 5 ? '\n' : ' ');
    }
    return std::fclose(file) == 0;
}

}  // namespace demo
