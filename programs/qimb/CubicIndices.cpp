#include "CubicIndices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <numeric>
#include <vector>

namespace qimb {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

texture::Vector3 asVector(const Indices& v) { return {double(v[0]), double(v[1]), double(v[2])}; }

texture::Vector3 cross(const texture::Vector3& a, const texture::Vector3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double reducedDegrees(double angle) {
    angle = std::fmod(angle, 360.0);
    if (angle < 0.0) angle += 360.0;
    return angle >= 360.0 ? 0.0 : angle;
}

int largest(const Indices& v) { return std::max({std::abs(v[0]), std::abs(v[1]), std::abs(v[2])}); }

double angleDegrees(const texture::Vector3& unit, const Indices& v) {
    return std::acos(std::clamp(texture::dot(unit, texture::normalised(asVector(v))), -1.0, 1.0)) / kDegree;
}

// The integer vectors with |indices| up to `largestIndex` and no common divisor that lie
// within `tolerance` degrees of a unit vector.
std::vector<Indices> within(const texture::Vector3& unit, double tolerance, int largestIndex) {
    std::vector<Indices> near;
    for (int h = -largestIndex; h <= largestIndex; ++h)
        for (int k = -largestIndex; k <= largestIndex; ++k)
            for (int l = -largestIndex; l <= largestIndex; ++l) {
                const Indices v{h, k, l};
                if (std::gcd(std::gcd(std::abs(h), std::abs(k)), std::abs(l)) == 1 && angleDegrees(unit, v) <= tolerance)
                    near.push_back(v);
            }
    return near;
}

}  // namespace

texture::Rotation fromRoe(const RoeAngles& a) {
    return texture::multiply(texture::multiply(texture::aboutZ(a.alpha * kDegree), texture::aboutY(a.beta * kDegree)),
                             texture::aboutZ(a.gamma * kDegree));
}

// Rz(alpha) Ry(beta) Rz(gamma) = Rz(alpha + 90) Rx(beta) Rz(gamma - 90): the Bunge angles less
// and plus a quarter turn.
RoeAngles toRoe(const texture::Rotation& g) {
    const texture::Bunge b = texture::toBunge(g);
    return {reducedDegrees(b.phi1 / kDegree - 90.0), b.Phi / kDegree, reducedDegrees(b.phi2 / kDegree + 90.0)};
}

std::optional<texture::Rotation> orientationOf(const MillerPair& pair) {
    const Indices& n = pair.plane;
    const Indices& d = pair.direction;
    if (largest(n) == 0 || largest(d) == 0) return std::nullopt;
    if (static_cast<long long>(n[0]) * d[0] + static_cast<long long>(n[1]) * d[1] + static_cast<long long>(n[2]) * d[2] != 0)
        return std::nullopt;
    const texture::Vector3 z = texture::normalised(asVector(n));
    const texture::Vector3 x = texture::normalised(asVector(d));
    return texture::Rotation{x, cross(z, x), z};
}

double misorientationDegrees(const texture::Rotation& a, const texture::Rotation& b) {
    return texture::rotationAngle(texture::multiply(a, texture::transposed(b))) / kDegree;
}

IndexSearch smallestIndices(const texture::Rotation& g, double tolerance, int largestIndex) {
    // The crystal directions along the sample's Z and X: the last and first rows of g.
    const texture::Vector3 normal = g[2];
    const texture::Vector3 rolling = g[0];
    // A pair within the tolerance has both its vectors within it, so the pairs are sought
    // among those; when there are none, the tolerance is widened until there are, and the
    // nearest of them is the nearest of all.
    for (double reach = tolerance;; reach = std::min(2.0 * reach, 180.0)) {
        const std::vector<Indices> planes = within(normal, reach, largestIndex);
        const std::vector<Indices> directions = within(rolling, reach, largestIndex);
        std::optional<IndexSearch> best;
        int bestSize = std::numeric_limits<int>::max();
        for (const Indices& p : planes)
            for (const Indices& d : directions) {
                const std::optional<texture::Rotation> pairOrientation = orientationOf({p, d});
                if (!pairOrientation) continue;
                const double off = misorientationDegrees(g, *pairOrientation);
                if (off > reach) continue;
                const int size = reach == tolerance ? std::max(largest(p), largest(d)) : 0;
                if (best && (size > bestSize || (size == bestSize && off >= best->misorientation))) continue;
                best = IndexSearch{{p, d}, off, angleDegrees(normal, p), angleDegrees(rolling, d), reach == tolerance};
                bestSize = size;
            }
        if (best || reach >= 180.0) return best.value_or(IndexSearch{{{0, 0, 1}, {1, 0, 0}}, 180.0, 180.0, 180.0, false});
    }
}

}  // namespace qimb
