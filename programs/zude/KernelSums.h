#pragma once

#include "FunctionMatrix.h"
#include "GaussKernel.h"
#include "OdfBox.h"
#include "Rotation.h"
#include "TurnSymmetry.h"

#include <cstdint>
#include <vector>

// The ODF of weighted orientations smoothed by the Gauss kernel, summed directly at the nodes:
//   f(g) = sum_i w_i K_G(g, g_i) / sum_i w_i,
//   K_G(g, h) = (1 / |Gs| |Gc|) sum over s, c of K(angle(g^-1 s h c)),
// Gs and Gc the symmetry groups of the two codes of the box (s on the left, c on the right).
// This is the smoothed ODF itself, not a series of it: exact at every node but for the
// kernel's tails below a tolerance, which are left out (the values are at most that low).
//
// How. Each orientation is taken into one representative per coset pair (TurnSymmetry.h),
// x = t_s g_i t_c, and K(n, x) is added at every node n of the whole turn of the angles within
// the kernel's reach of x (each rotation once: at PHI = 0 and 180 only phi2 = 0); a box node
// then sums the nodes of its H-orbit. Near x the nodes are found in Euler angles: their PHI lies within the reach r
// of PHI_x, and with unit quaternions
//   q_n . q_x = cos(PHI / 2) cos(PHI_x / 2) cos((dphi1 + dphi2) / 2)
//             + sin(PHI / 2) sin(PHI_x / 2) cos((dphi1 - dphi2) / 2) >= cos(r / 2)
// bounds dphi1 + dphi2 and dphi1 - dphi2 on each PHI row; K reads cos^2(omega / 2) = (q_n . q_x)^2.
namespace zude {

class KernelSums {
public:
    // The tails below `tolerance` (m.r.d.) are left out; `threads` share each block.
    KernelSums(const texture::OdfBox& box, const texture::GaussKernel& kernel, double tolerance, int threads = 1);

    // Orientations in KESA's angles with their weights as read.
    void add(const std::vector<kesa::Orientation>& block);

    // The ODF at every node of the box, in the file's order, for orientations whose weights
    // sum to `weightSum`.
    std::vector<double> boxValues(double weightSum) const;

    double reach() const { return reach_; }  // radians

private:
    struct Image {
        std::uint32_t place;  // the 5-degree cell of its angles, PHI first
        texture::Bunge angles;
        double weight;
    };
    void spread(const std::vector<Image>& images, std::size_t from, std::size_t to, std::vector<double>& turn) const;
    void addRepresentative(const texture::Bunge& angles, double weight, std::vector<double>& turn) const;
    void addNearPole(const texture::Bunge& angles, double weight, std::vector<double>& turn) const;

    texture::OdfBox box_;
    const texture::GaussKernel& kernel_;
    double reach_;
    double cosReach_;                          // cos r
    double leastCosineHalf_;                   // cos(r / 2)
    TurnSymmetry symmetry_;
    // The sums at the nodes of the whole turn, PHI 0 ... 180 outermost, then phi1, phi2: one
    // array per thread, added up at the end.
    std::vector<std::vector<double>> turns_;
};

}  // namespace zude
