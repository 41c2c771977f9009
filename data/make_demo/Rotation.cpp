/*
 * Plain 3 x 3 rotation arithmetic for the demo generator: matrix products, Bunge angle conversion
 * both ways, the cubic and orthorhombic rotation groups, a cubic misorientation angle and a seeded
 * splitmix64 source. Matrices are row-major, and apply multiplies by a column vector. The two
 * group lists are built once in function statics and returned by reference. The random source
 * holds the only state, one 64-bit word that each draw advances.
 */
#include "Rotation.h"

#include <algorithm>

namespace demo {

Mat3 multiply(const Mat3& a, const Mat3& b) {
    Mat3 c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
    return c;
}

Mat3 transpose(const Mat3& m) {
    Mat3 t{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) t[i][j] = m[j][i];
    return t;
}

Vec3 apply(const Mat3& m, const Vec3& v) {
    Vec3 r{};
    for (int i = 0; i < 3; ++i) r[i] = dot(m[i], v);
    return r;
}

double dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vec3 normalised(const Vec3& v) {
    const double n = std::sqrt(dot(v, v));
    return {v[0] / n, v[1] / n, v[2] / n};
}

Mat3 fromBunge(double phi1, double Phi, double phi2) {
    const double c1 = std::cos(phi1 * Degree), s1 = std::sin(phi1 * Degree);
    const double c = std::cos(Phi * Degree), s = std::sin(Phi * Degree);
    const double c2 = std::cos(phi2 * Degree), s2 = std::sin(phi2 * Degree);
    return {{{c1 * c2 - s1 * s2 * c, s1 * c2 + c1 * s2 * c, s2 * s},
             {-c1 * s2 - s1 * c2 * c, -s1 * s2 + c1 * c2 * c, c2 * s},
             {s1 * s, -c1 * s, c}}};
}

// fmod keeps the sign of its argument, so -30 gives -30 and then 330. A tiny negative such as
// -1e-14 rounds to exactly 360.0 after the addition, and the last line turns that into 0.
static double wrap360(double degrees) {
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0) degrees += 360.0;
    return degrees >= 360.0 ? 0.0 : degrees;
}

Vec3 toBunge(const Mat3& g) {
    // The clamp keeps acos defined when rounding pushes g[2][2] a little past 1 or -1.
    const double Phi = std::acos(std::clamp(g[2][2], -1.0, 1.0));
    // Away from PHI = 0 or 180, the third row gives phi1 and the third column gives phi2. At those
    // poles only the sum or difference of the two is fixed, so all of it goes into phi1, read from
    // the first row, and phi2 is 0.
    if (std::sin(Phi) > 1e-9)
        return {wrap360(std::atan2(g[2][0], -g[2][1]) / Degree), Phi / Degree,
                wrap360(std::atan2(g[0][2], g[1][2]) / Degree)};
    return {wrap360(std::atan2(g[0][1], g[0][0]) / Degree), Phi / Degree, 0.0};
}

Mat3 fromRotationVector(const Vec3& w) {
    const double angle = std::sqrt(dot(w, w));
    // A zero vector has no axis, so the identity is returned before the division by the angle.
    if (angle < 1e-15) return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    const Vec3 n{w[0] / angle, w[1] / angle, w[2] / angle};
    const double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    return {{{t * n[0] * n[0] + c, t * n[0] * n[1] - s * n[2], t * n[0] * n[2] + s * n[1]},
             {t * n[0] * n[1] + s * n[2], t * n[1] * n[1] + c, t * n[1] * n[2] - s * n[0]},
             {t * n[0] * n[2] - s * n[1], t * n[1] * n[2] + s * n[0], t * n[2] * n[2] + c}}};
}

static double determinant(const Mat3& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

const std::vector<Mat3>& cubicGroup() {
    // Signed permutation matrices with determinant +1.
    static const std::vector<Mat3> group = [] {
        std::vector<Mat3> out;
        const int permutations[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
        for (const auto& p : permutations)
            for (int signs = 0; signs < 8; ++signs) {
                Mat3 m{};
                // Bit number row of signs picks the sign for that row. Of the 48 signed
                // permutations, the 24 with determinant -1 are mirrors and are dropped.
                for (int row = 0; row < 3; ++row) m[row][p[row]] = (signs >> row) & 1 ? -1.0 : 1.0;
                if (determinant(m) > 0) out.push_back(m);
            }
        return out;
    }();
    return group;
}

const std::vector<Mat3>& orthorhombicGroup() {
    static const std::vector<Mat3> group = {{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
                                            {{{1, 0, 0}, {0, -1, 0}, {0, 0, -1}}},
                                            {{{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}},
                                            {{{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}}}};
    return group;
}

double cubicMisorientation(const Mat3& a, const Mat3& b) {
    const Mat3 delta = multiply(a, transpose(b));
    double bestTrace = -1;
    for (const Mat3& o : cubicGroup()) {
        double trace = 0;
        // Summing row i of o against column i of delta gives the trace of o times delta. The
        // largest trace over the group gives the smallest angle, because angle = acos((trace - 1)
        // / 2), and the start value -1 stands for 180 degrees.
        for (int i = 0; i < 3; ++i) trace += dot(o[i], {delta[0][i], delta[1][i], delta[2][i]});
        bestTrace = std::max(bestTrace, trace);
    }
    return std::acos(std::clamp((bestTrace - 1) / 2, -1.0, 1.0));
}

std::uint64_t Random::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits times 2^-53 are exact doubles from 0 up to 1 - 2^-53.
double Random::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

double Random::gaussian() {
    // 1 - uniform() lies in (0, 1], so log never sees zero. Only the cosine branch is used, so
    // each value costs two uniforms.
    const double u1 = 1.0 - uniform(), u2 = uniform();
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2 * Pi * u2);
}

Mat3 Random::rotation() {
    // Uniform unit quaternion (Shoemake).
    const double u1 = uniform(), u2 = uniform(), u3 = uniform();
    const double a = std::sqrt(1 - u1), b = std::sqrt(u1);
    const double w = a * std::sin(2 * Pi * u2), x = a * std::cos(2 * Pi * u2);
    const double y = b * std::sin(2 * Pi * u3), z = b * std::cos(2 * Pi * u3);
    return {{{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
             {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
             {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}}};
}

}  // namespace demo
