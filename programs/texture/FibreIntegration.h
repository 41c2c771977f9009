#pragma once

#include "PoleFigureGrid.h"
#include "TorusOdf.h"

#include <vector>

// Pole figures and inverse pole figures of a gridded ODF, integrated along the fibres.
//
// The pole figure of the crystal direction h at the sample direction y is the mean of f over
// the rotations that take h to y, P(h, y) = (1 / 2 pi) int f(Rz(phi_y) Ry(theta_y) Rz(psi) Q_h) dpsi
// with Q_h taking h to z; the inverse pole figure of y is the same mean as a function of h.
// For an ODF of harmonic degree L the integrand is a trigonometric polynomial of degree L in
// psi, so the mean of K > L equally spaced points is exact. Turning y about the sample z axis
// only adds to phi1 of every point of the path (turning h about the crystal z axis only
// subtracts from phi2), and the torus keeps lines along those angles, so on a grid whose
// azimuths are whole steps of the refined torus each ring's path is read once and then at
// every azimuth.
namespace texture {

enum class FigureKind { PoleFigure, InversePoleFigure };

// One direction of a figure: a crystal direction of a pole figure, a sample direction of an
// inverse pole figure (Cartesian, any length but 0). A reduced member stands for the mean of
// the figures of the direction and its opposite (the even part, what diffraction sees).
struct FibreMember {
    Vector3 direction{};
    bool reduced = false;
    double weight = 1.0;
};

// The members of one figure; more than one are overlapping directions whose figures are
// averaged with their weights (which need not sum to 1, but must not sum to 0).
using FibreFigure = std::vector<FibreMember>;

// Each member's share of its figure (overlapShares of its weights).
std::vector<double> memberShares(const FibreFigure& figure);

// The figures in multiples of a random distribution at the points of `grid` (sample
// directions of pole figures, crystal directions of inverse pole figures), result[figure][point]
// with points numbered as the grid's; `pathPoints` equally spaced rotations along each fibre
// (72 take every degree that the 5-degree nodes can hold, up to 35, exactly).
std::vector<std::vector<double>> fibreFigures(const TorusOdf& odf, FigureKind kind,
                                              const std::vector<FibreFigure>& figures,
                                              const programs::SphereGrid& grid, int pathPoints = 72);

}  // namespace texture
