#include "SyntheticTexture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace kesa::bench {
namespace {

using Rotation = std::array<std::array<double, 3>, 3>;

const double kPi = std::acos(-1.0);
const double kDegree = kPi / 180.0;

// Uniform numbers from the generator's bits alone, so every standard library draws the same set.
class Random {
public:
    explicit Random(unsigned long long seed) : engine_(seed) {}
    double uniform() { return (engine_() >> 11) * 0x1.0p-53; }
    double normal() {
        const double u = 1.0 - uniform();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * kPi * uniform());
    }

private:
    std::mt19937_64 engine_;
};

Rotation product(const Rotation& a, const Rotation& b) {
    Rotation c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
    return c;
}

Rotation fromQuaternion(double w, double x, double y, double z) {
    const double s = 1.0 / std::sqrt(w * w + x * x + y * y + z * z);
    w *= s, x *= s, y *= s, z *= s;
    return {{{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
             {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
             {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)}}};
}

// g = Rz(alpha) Ry(beta) Rz(gamma).
Rotation fromEuler(double alpha, double beta, double gamma) {
    const double ca = std::cos(alpha), sa = std::sin(alpha), cb = std::cos(beta), sb = std::sin(beta);
    const double cg = std::cos(gamma), sg = std::sin(gamma);
    return {{{ca * cb * cg - sa * sg, -ca * cb * sg - sa * cg, ca * sb},
             {sa * cb * cg + ca * sg, -sa * cb * sg + ca * cg, sa * sb},
             {-sb * cg, sb * sg, cb}}};
}

Orientation toEuler(const Rotation& g, double weight) {
    Orientation o;
    o.beta = std::acos(std::clamp(g[2][2], -1.0, 1.0));
    o.alpha = std::atan2(g[1][2], g[0][2]);
    o.gamma = std::atan2(g[2][1], -g[2][0]);
    if (o.alpha < 0) o.alpha += 2 * kPi;
    if (o.gamma < 0) o.gamma += 2 * kPi;
    o.weight = weight;
    return o;
}

}  // namespace

struct RollingTextureSource::State {
    Random random;
    double weight;
};

RollingTextureSource::RollingTextureSource(std::size_t count, unsigned long long seed)
    : state_(new State{Random(seed), count == 0 ? 0.0 : 1.0 / static_cast<double>(count)}) {}

RollingTextureSource::~RollingTextureSource() = default;

Orientation RollingTextureSource::next() {
    // Bunge angles (phi1, PHI, phi2) of the components; alpha = phi1 - 90, gamma = phi2 + 90.
    static const double components[][3] = {{90, 35, 45}, {35, 45, 0}, {59, 37, 63}, {0, 45, 0}, {0, 0, 0}};
    const double scatter = 8.0 * kDegree;
    Random& random = state_->random;
    Rotation g;
    if (random.uniform() < 0.3) {
        g = fromQuaternion(random.normal(), random.normal(), random.normal(), random.normal());
    } else {
        const double* c = components[static_cast<int>(random.uniform() * 5.0) % 5];
        const Rotation ideal = fromEuler((c[0] - 90) * kDegree, c[1] * kDegree, (c[2] + 90) * kDegree);
        // A small rotation: a vector part of about `scatter` / 2 per axis.
        const double half = scatter / 2.0;
        g = product(ideal, fromQuaternion(1.0, half * random.normal(), half * random.normal(), half * random.normal()));
    }
    return toEuler(g, state_->weight);
}

std::vector<Orientation> rollingTexture(std::size_t count, unsigned long long seed) {
    RollingTextureSource source(count, seed);
    std::vector<Orientation> orientations;
    orientations.reserve(count);
    for (std::size_t i = 0; i < count; ++i) orientations.push_back(source.next());
    return orientations;
}

}  // namespace kesa::bench
