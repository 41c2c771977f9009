/*
 * Builds the model texture once, in the constructor: each ideal component becomes four
 * sample-symmetric centres, each with a quarter of its fraction, and a kernel norm is worked out
 * for the pole densities. sample draws from that weighted mixture. poleDensity sums a Gaussian
 * kernel over the symmetric poles of {hkl}. componentDensity sums a Gaussian in the cubic
 * misorientation angle.
 */
#include "TextureModel.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace demo {

TextureModel::TextureModel()
    : components_{{"copper {112}<111>", 90, 35, 45, 0.22},
                  {"S {123}<634>", 59, 37, 63, 0.30},
                  {"brass {110}<112>", 35, 45, 0, 0.18},
                  {"Goss {110}<001>", 0, 45, 0, 0.05},
                  {"cube {001}<100>", 0, 0, 0, 0.05}},
      randomFraction_(0.20),
      spread_(8.0 * Degree) {
    for (const Component& c : components_)
        for (const Mat3& s : orthorhombicGroup()) {
            centres_.push_back(multiply(fromBunge(c.phi1, c.Phi, c.phi2), s));
            // The fractions total 0.80, so the 20 centres share 0.80 between them and
            // randomFraction_ supplies the remaining 0.20.
            centreWeights_.push_back(c.fraction / orthorhombicGroup().size());
        }
    // Average of exp(-t^2 / 2 s^2) over the sphere, by the midpoint rule in t.
    const int steps = 20000;
    double sum = 0;
    for (int i = 0; i < steps; ++i) {
        const double t = (i + 0.5) * Pi / steps;
        sum += std::exp(-t * t / (2 * spread_ * spread_)) * std::sin(t) * (Pi / steps);
    }
    sphereKernelNorm_ = 2.0 / sum;  // the mean over the sphere is sum / 2
}

Mat3 TextureModel::sample(Random& random) const {
    double pick = random.uniform();
    for (std::size_t i = 0; i < centres_.size(); ++i) {
        pick -= centreWeights_[i];
        // pick starts in [0, 1) and loses each centre weight in turn. A value of 0.80 or more
        // survives all 20 centres and falls through to the random background, so that happens with
        // probability 0.20.
        if (pick < 0) {
            const Vec3 w{random.gaussian() * spread_, random.gaussian() * spread_, random.gaussian() * spread_};
            return multiply(fromRotationVector(w), centres_[i]);
        }
    }
    return random.rotation();  // the random background
}

// The crystal directions of {hkl} under cubic symmetry, both senses of each.
static std::vector<Vec3> family(int h, int k, int l) {
    std::set<std::array<int, 3>> seen;
    std::vector<Vec3> out;
    for (const Mat3& o : cubicGroup())
        for (int sense : {1, -1}) {
            const Vec3 v = apply(o, {double(h * sense), double(k * sense), double(l * sense)});
            // The rotated indices stay integers, so rounding gives an exact key. For {100} the 48
            // candidates collapse to 6 directions, and for {111} to 8.
            const std::array<int, 3> key{int(std::lround(v[0])), int(std::lround(v[1])), int(std::lround(v[2]))};
            if (seen.insert(key).second) out.push_back(normalised(v));
        }
    return out;
}

double TextureModel::poleDensity(int h, int k, int l, const Vec3& y) const {
    const std::vector<Vec3> poles = family(h, k, l);
    double texture = 0;
    for (std::size_t c = 0; c < centres_.size(); ++c) {
        const Mat3 toSample = transpose(centres_[c]);
        double sum = 0;
        for (const Vec3& pole : poles) {
            const double t = std::acos(std::clamp(dot(apply(toSample, pole), y), -1.0, 1.0));
            sum += std::exp(-t * t / (2 * spread_ * spread_));
        }
        // Dividing by the pole count and scaling by the norm makes each centre's term average its
        // weight over the sphere. Added to the 0.20 background, a uniform average comes to 1
        // m.r.d.
        texture += centreWeights_[c] * sum * sphereKernelNorm_ / poles.size();
    }
    return randomFraction_ + texture;
}

double TextureModel::componentDensity(const Mat3& g) const {
    double density = 0;
    for (std::size_t c = 0; c < centres_.size(); ++c) {
        const double w = cubicMisorientation(g, centres_[c]);
        density += centreWeights_[c] * std::exp(-w * w / (2 * spread_ * spread_));
    }
    return density;
}

}  // namespace demo
