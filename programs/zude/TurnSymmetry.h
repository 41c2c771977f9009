#pragma once

#include "OdfBox.h"
#include "Rotation.h"

#include <vector>

// The symmetry of a box split for sums over the whole turn of the Euler angles. The box holds
// a region of the group H made of each side's rotations about z and two-fold axes
// perpendicular to it (OdfBox.h); the other equivalents are the cosets of H, three for a cubic
// side. An orientation g enters the sums through one representative per coset pair,
// x = t_s g t_c; a box node n then sums the values of its H-orbit, sum over h in H of T(h n),
// since H maps the node grid onto itself.
namespace zude {

// The sums over the whole turn: PHI 0 ... 180 outermost (37 rows), then phi1, phi2 (72 each).
constexpr int kTurn = texture::kTurnNodes;
constexpr int kTurnRows = kTurn / 2 + 1;
inline constexpr std::size_t kTurnSize = static_cast<std::size_t>(kTurnRows) * kTurn * kTurn;

class TurnSymmetry {
public:
    explicit TurnSymmetry(const texture::OdfBox& box);

    // The representatives t_s g t_c of g, one per coset pair.
    std::vector<texture::Bunge> representatives(const texture::Rotation& g) const;
    std::size_t representativeCount() const { return sampleCosets_.size() * crystalCosets_.size(); }
    int groupOrder() const { return groupOrder_; }  // |Gs| |Gc|

    // At every box node, in the file's order, `scale` times the sum over its H-orbit of the
    // turn arrays' values.
    std::vector<double> boxValues(const std::vector<const std::vector<double>*>& turns, double scale) const;

private:
    texture::OdfBox box_;
    std::vector<texture::Rotation> sampleCosets_;   // t_s, a rotation of each right coset of Hs
    std::vector<texture::Rotation> crystalCosets_;  // t_c, a rotation of each left coset of Hc
    std::vector<texture::Rotation> sampleH_, crystalH_;
    int groupOrder_;
};

}  // namespace zude
