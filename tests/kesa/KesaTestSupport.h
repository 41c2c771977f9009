/*
 * Helpers shared by the kesa tests. They provide a temporary directory that deletes itself,
 * whole-file reads and writes in binary mode, splitting text into lines, and conversion between
 * degrees and radians. They also supply 3×3 rotation matrices in the z-y-z Euler convention, the
 * inverse of that convention, and a builder that grows the full element list of a rotation group
 * from a few generator matrices. All functions are inline and stateless; only TempDir owns
 * anything, namely the directory it removes on destruction.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace kesa::testing {

inline double degrees(double radians) { return radians * 180.0 / std::acos(-1.0); }
inline double radians(double degrees) { return degrees * std::acos(-1.0) / 180.0; }

// A fresh directory below the system's temporary directory, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::random_device seed;
        // The name takes two draws from std::random_device, so tests running at the same time are
        // unlikely to pick the same directory.
        path_ = std::filesystem::temp_directory_path() / ("kesa-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overload lets the destructor return quietly if removal fails instead of
        // throwing during unwinding.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Copying is deleted because every copy would remove the same directory in its destructor.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // Binary mode writes the text byte for byte with no newline translation, and the temporary
    // stream closes at the end of the statement.
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string readFile(const std::filesystem::path& path) {
    // If the file cannot be opened, nothing is inserted and the result is an empty string, so a
    // missing file shows up as a mismatch against empty text.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Splits on '\n' and drops it. A final newline adds no empty last entry, empty inner lines are
// kept, and a '\r' before the newline stays in the line.
inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// Rotation matrices in the program's convention: g = Rz(alpha) Ry(beta) Rz(gamma).
using Rotation = std::array<std::array<double, 3>, 3>;

inline Rotation multiply(const Rotation& a, const Rotation& b) {
    // c is zero-initialised so the triple loop can accumulate the ordinary product a·b.
    Rotation c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
    return c;
}

// Right-handed turns by t radians about the z, y and x axes.
inline Rotation aboutZ(double t) { return {{{std::cos(t), -std::sin(t), 0}, {std::sin(t), std::cos(t), 0}, {0, 0, 1}}}; }
inline Rotation aboutY(double t) { return {{{std::cos(t), 0, std::sin(t)}, {0, 1, 0}, {-std::sin(t), 0, std::cos(t)}}}; }
inline Rotation aboutX(double t) { return {{{1, 0, 0}, {0, std::cos(t), -std::sin(t)}, {0, std::sin(t), std::cos(t)}}}; }

inline Rotation fromEuler(double alpha, double beta, double gamma) {
    // Applied right to left: Rz(gamma) first, then Ry(beta), then Rz(alpha).
    return multiply(aboutZ(alpha), multiply(aboutY(beta), aboutZ(gamma)));
}

// Euler angles of a rotation whose beta lies well inside (0, pi).
inline std::array<double, 3> toEuler(const Rotation& r) {
    // r[2][2] is cos beta. The clamp keeps rounding just past ±1 from producing NaN. The third
    // column is (cos alpha sin beta, sin alpha sin beta, cos beta) and the third row is (−sin beta
    // cos gamma, sin beta sin gamma, cos beta). Both atan2 calls therefore cancel sin beta, which
    // only works while sin beta is well away from zero.
    const double beta = std::acos(std::clamp(r[2][2], -1.0, 1.0));
    return {std::atan2(r[1][2], r[0][2]), beta, std::atan2(r[2][1], -r[2][0])};
}

// All elements of a rotation group given by its code, in the setting of the functions:
// main axis along z, twofold axes of the dihedral groups along x, threefold axes of the
// cubic groups along the cube diagonals.
inline std::vector<Rotation> groupElements(int group) {
    const double pi = std::acos(-1.0);
    // A permutation matrix that turns about the cube diagonal, mapping x to y, y to z and z to x.
    const Rotation threefold = {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}};  // x -> y -> z -> x
    std::vector<Rotation> generators;
    // A code below 10 gives a single turn of 2π/code about z; for example, 4 gives a quarter turn.
    // Any other code except 23 and 43 takes its tens digit as the z fold and adds a half turn
    // about x; for example, 62 gives a 60° turn plus the x half turn.
    if (group < 10) generators = {aboutZ(2 * pi / group)};
    else if (group == 23) generators = {aboutX(pi), aboutZ(pi), threefold};
    else if (group == 43) generators = {aboutZ(pi / 2), threefold};
    else generators = {aboutZ(2 * pi / (group / 10)), aboutX(pi)};

    // Compares entries within 1e-9, since products of sines and cosines are never exact.
    const auto same = [](const Rotation& a, const Rotation& b) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                if (std::fabs(a[i][j] - b[i][j]) > 1e-9) return false;
        return true;
    };
    std::vector<Rotation> elements = {aboutZ(0)};
    // Closure starts from the identity and multiplies each known element on the right by every
    // generator, appending products not yet listed. The loop rereads size(), so new elements are
    // expanded too, and it ends once no product is new. For code 4 the list is I, Rz90, Rz180,
    // Rz270, and Rz360 matches I.
    for (std::size_t i = 0; i < elements.size(); ++i)
        for (const Rotation& g : generators) {
            const Rotation next = multiply(elements[i], g);
            bool known = false;
            for (const Rotation& e : elements) known = known || same(e, next);
            if (!known) elements.push_back(next);
        }
    return elements;
}

}  // namespace kesa::testing
