#include "TurnSymmetry.h"

#include "SymmetryOperations.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zude {
namespace {

using texture::Bunge;
using texture::Rotation;
using texture::multiply;
using texture::transposed;

// Whether a rotation keeps the z axis (on itself or turned over): the group H of the box.
bool keepsZ(const Rotation& r) { return std::fabs(std::fabs(r[2][2]) - 1.0) < 1e-9; }

bool same(const Rotation& a, const Rotation& b) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::fabs(a[i][j] - b[i][j]) > 1e-9) return false;
    return true;
}

bool inSubgroup(const Rotation& r, const std::vector<Rotation>& subgroup) {
    return std::any_of(subgroup.begin(), subgroup.end(), [&](const Rotation& h) { return same(h, r); });
}

// One rotation of each coset of H in G: left cosets t H (crystal side, g c = g t h) when
// `left`, right cosets H t (sample side, s g = h t g) otherwise.
std::vector<Rotation> cosetRotations(const std::vector<Rotation>& group, const std::vector<Rotation>& subgroup, bool left) {
    std::vector<Rotation> representatives;
    for (const Rotation& e : group) {
        bool known = false;
        for (const Rotation& t : representatives) {
            const Rotation between = left ? multiply(transposed(t), e) : multiply(e, transposed(t));
            known = known || inSubgroup(between, subgroup);
        }
        if (!known) representatives.push_back(e);
    }
    return representatives;
}

std::vector<Rotation> keepingZ(const std::vector<Rotation>& group) {
    std::vector<Rotation> kept;
    for (const Rotation& e : group)
        if (keepsZ(e)) kept.push_back(e);
    return kept;
}

int wrap(int i) { return ((i % kTurn) + kTurn) % kTurn; }

}  // namespace

TurnSymmetry::TurnSymmetry(const texture::OdfBox& box) : box_(box) {
    const std::vector<Rotation>& sample = texture::symmetryOperations(box.sampleCode);
    const std::vector<Rotation>& crystal = texture::symmetryOperations(box.crystalCode);
    sampleH_ = keepingZ(sample);
    crystalH_ = keepingZ(crystal);
    sampleCosets_ = cosetRotations(sample, sampleH_, false);
    crystalCosets_ = cosetRotations(crystal, crystalH_, true);
    groupOrder_ = static_cast<int>(sample.size() * crystal.size());
}

std::vector<Bunge> TurnSymmetry::representatives(const Rotation& g) const {
    std::vector<Bunge> images;
    images.reserve(representativeCount());
    for (const Rotation& s : sampleCosets_)
        for (const Rotation& c : crystalCosets_) images.push_back(texture::toBunge(multiply(s, multiply(g, c))));
    return images;
}

std::vector<double> TurnSymmetry::boxValues(const std::vector<const std::vector<double>*>& turns, double scale) const {
    constexpr double step = 2.0 * std::numbers::pi / kTurn;
    std::vector<double> values(box_.size());
    const auto turnIndex = [](const Bunge& a) {
        const int i1 = wrap(static_cast<int>(std::lround(a.phi1 / step)));
        const int j = static_cast<int>(std::lround(a.Phi / step));
        const int i2 = wrap(static_cast<int>(std::lround(a.phi2 / step)));
        return (static_cast<std::size_t>(j) * kTurn + i1) * kTurn + i2;
    };
    for (int i1 = 0; i1 < box_.phi1Nodes(); ++i1)
        for (int j = 0; j < box_.PhiNodes(); ++j)
            for (int i2 = 0; i2 < box_.phi2Nodes(); ++i2) {
                const Rotation g = texture::fromBunge(box_.node(i1, j, i2));
                double sum = 0.0;
                for (const Rotation& s : sampleH_)
                    for (const Rotation& c : crystalH_) {
                        const std::size_t at = turnIndex(texture::toBunge(multiply(s, multiply(g, c))));
                        for (const std::vector<double>* turn : turns) sum += (*turn)[at];
                    }
                values[box_.index(i1, j, i2)] = sum * scale;
            }
    return values;
}

}  // namespace zude
