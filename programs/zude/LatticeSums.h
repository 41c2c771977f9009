#pragma once

#include "FunctionMatrix.h"
#include "GaussKernel.h"
#include "OdfBox.h"
#include "TurnSymmetry.h"

#include <cstdint>
#include <optional>
#include <vector>

// The smoothed ODF of KernelSums for many orientations, at a cost that grows with their number
// by one spreading pass only:
//   f(g) = sum_i w_i K_G(g, g_i) / sum_i w_i.
// The kernel between a node n and a rotation x depends on PHI of both and on the differences of
// phi1 and of phi2 only (KernelSums.h):
//   q_n . q_x = cos(PHI_n / 2) cos(PHI_x / 2) cos((dphi1 + dphi2) / 2)
//             + sin(PHI_n / 2) sin(PHI_x / 2) cos((dphi1 - dphi2) / 2).
// 1. Each representative x (TurnSymmetry.h) is moved by the group H (which the sums over
//    H-orbits allow) into the region phi1 < 360 / ns, phi2 < 360 / nc (ns and nc the orders of
//    the two sides' axes along z) and, when either side has a two-fold axis along x, PHI <= 90;
//    there it is spread onto a lattice of spacing h = 5 / m degrees in all three angles with the
//    weights of p-point Lagrange interpolation in each angle, so that K(n, x) is replaced by its
//    interpolant sum over lattice points c of l_c(x) K(n, c). The kernel is an analytic function
//    of the three angles of x (PHI beyond 0 and 180 included), so the interpolation error, the
//    route's only one besides rounding, falls as (h / width)^p.
// 2. The lattice points of one PHI row and one offset (u1 h, u2 h) in the 5-degree cell form a
//    72 x 72 grid shifted against the nodes: their sums at the nodes of a row of PHI are a
//    circular convolution of that grid with the kernel at the shifted node differences, a
//    product of two-dimensional Fourier transforms. The cost is the lattice's, whatever the
//    number of orientations.
// Kernel values beyond the reach of the tolerance are left out by whole rows of PHI (where the
// z axes of node and lattice point are further apart), as in KernelSums.
namespace zude {

// The lattice for a kernel: `steps` lattice points per 5 degrees, Lagrange interpolation on
// `order` points per angle (even).
struct Lattice {
    int steps;
    int order;
};

class LatticeSums {
public:
    LatticeSums(const texture::OdfBox& box, const texture::GaussKernel& kernel, double tolerance, Lattice lattice,
                int threads = 1);

    // Orientations in KESA's angles with their weights as read.
    void add(const std::vector<kesa::Orientation>& block);

    // The ODF at every node of the box, in the file's order, for orientations whose weights
    // sum to `weightSum`.
    std::vector<double> boxValues(double weightSum) const;

    // The lattice that keeps the interpolation error of every kernel value at most
    // `relativeError` of the kernel's peak in the least time, when there is one whose weights
    // fit in kLargestLattice bytes; `tolerance` as for the sums.
    static std::optional<Lattice> latticeFor(const texture::OdfBox& box, const texture::GaussKernel& kernel,
                                             double tolerance, double relativeError);
    static constexpr std::size_t kLargestLattice = std::size_t{128} << 20;

private:
    struct Shape;
    struct Image {
        std::uint32_t place;  // its lattice cell, PHI first
        texture::Bunge angles;
        double weight;
    };
    texture::Bunge folded(texture::Bunge x) const;
    void spread(const texture::Bunge& x, double weight);
    std::vector<double> turnSums() const;

    texture::OdfBox box_;
    const texture::GaussKernel& kernel_;
    double reach_;
    Lattice lattice_;
    int threads_;
    TurnSymmetry symmetry_;
    bool foldPhi_;            // into PHI <= 90 degrees
    bool foldOnCrystalSide_;  // by the crystal's two-fold axis along x, else the sample's
    double region1_, region2_;          // the region's range of phi1 and phi2, radians
    int rows_, columns1_, columns2_;    // the lattice's points in PHI, phi1, phi2
    std::vector<double> denominators_;  // of the Lagrange weights, prod over l != k of (k - l)
    std::vector<double> weights_;       // rows, then phi1, then phi2
};

}  // namespace zude
