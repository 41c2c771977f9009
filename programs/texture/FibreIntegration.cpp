#include "FibreIntegration.h"

#include "ReflectionTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace texture {
namespace {

constexpr double kFineStep = 2.0 * std::numbers::pi / kFineTurnNodes;

double polarAngle(const Vector3& v) { return std::acos(std::clamp(v[2], -1.0, 1.0)); }
double azimuthOf(const Vector3& v) { return std::atan2(v[1], v[0]); }
int wrapFine(int i) { return ((i % kFineTurnNodes) + kFineTurnNodes) % kFineTurnNodes; }
// A node index less than a turn outside the turn, brought into it.
int wrapOnce(int i) { return i < 0 ? i + kFineTurnNodes : i >= kFineTurnNodes ? i - kFineTurnNodes : i; }

// The azimuths as whole steps of the refined torus, when they all are.
std::optional<std::vector<int>> fineSteps(const std::vector<double>& azimuths) {
    std::vector<int> steps;
    for (double a : azimuths) {
        const double position = a / kFineStep;
        if (std::fabs(position - std::round(position)) > 1e-9) return std::nullopt;
        steps.push_back(wrapFine(static_cast<int>(std::lround(position))));
    }
    return steps;
}

// The rotations along one fibre at the ring's first point (azimuth 0), `pathPoints` equally
// spaced turns psi. Pole figures: g = Ry(theta) Rz(psi) Q_h with Q_h taking h to z; the
// ring's azimuth phi then turns it to Rz(phi) g. Inverse pole figures: g = R_y Rz(psi) Ry(-theta)
// with R_y taking z to y; the azimuth turns it to g Rz(-phi).
std::vector<Rotation> fibrePath(FigureKind kind, const Vector3& direction, double theta, int pathPoints) {
    const Vector3 d = normalised(direction);
    const Rotation toDirection = zAxisTo(polarAngle(d), azimuthOf(d));
    std::vector<Rotation> path;
    path.reserve(static_cast<std::size_t>(pathPoints));
    for (int k = 0; k < pathPoints; ++k) {
        const Rotation turn = aboutZ(2.0 * std::numbers::pi * k / pathPoints);
        path.push_back(kind == FigureKind::PoleFigure ? multiply(aboutY(theta), multiply(turn, transposed(toDirection)))
                                                      : multiply(toDirection, multiply(turn, aboutY(-theta))));
    }
    return path;
}

// A path point's values along the full turn of the lines it reads (and the first three again).
using TurnLine = std::array<double, kFineLineLength>;

// out += w * in over a line; the two never overlap. Kept out of line, where the compiler
// vectorises it (inlined into the path loop it does not).
[[gnu::noinline]] void addScaledLine(double* __restrict out, const float* __restrict in, double w) {
    for (int i = 0; i < kFineLineLength; ++i) out[i] += w * in[i];
}

void sumLines(const TurnStencil& s, TurnLine& partial) {
    partial.fill(0.0);
    for (int q = 0; q < 4; ++q)
        for (int r = 0; r < 4; ++r) addScaledLine(partial.data(), s.line[q][r], s.weight[q][r]);
}

// Pole figures: the ring's azimuth only adds to phi1 (also to that of the equivalent whose
// lines the torus keeps, since the operations that lead there only shift phi1), so each path
// point reads its lines along phi1 once, and each azimuth then four of their nodes. Inverse
// pole figures: the azimuth only subtracts from phi2, the same along phi2.
void addRingAlongLines(const TorusOdf& odf, FigureKind kind, const std::vector<Rotation>& path,
                       const std::vector<int>& steps, double scale, double* values) {
    const bool pole = kind == FigureKind::PoleFigure;
    TurnLine partial;
    for (const Rotation& g : path) {
        const Bunge angles = toBunge(g);
        const TurnStencil s = pole ? odf.alongPhi1(angles) : odf.alongPhi2(angles);
        sumLines(s, partial);
        for (std::size_t n = 0; n < steps.size(); ++n) {
            const double* near = partial.data() + wrapOnce(pole ? s.along.first + steps[n] : s.along.first - steps[n]);
            values[n] += scale * (s.along.w[0] * near[0] + s.along.w[1] * near[1] + s.along.w[2] * near[2]
                                  + s.along.w[3] * near[3]);
        }
    }
}

// Any other azimuths: each point of each path read on its own.
void addRingPointwise(const TorusOdf& odf, FigureKind kind, const std::vector<Rotation>& path,
                      const std::vector<double>& azimuths, double scale, double* values) {
    for (const Rotation& g : path)
        for (std::size_t s = 0; s < azimuths.size(); ++s) {
            const Rotation at = kind == FigureKind::PoleFigure ? multiply(aboutZ(azimuths[s]), g)
                                                               : multiply(g, aboutZ(-azimuths[s]));
            values[s] += scale * odf.at(at);
        }
}

// Adds `share` times the fibre means of one direction to the values of one ring.
void addRing(const TorusOdf& odf, FigureKind kind, const Vector3& direction, double theta,
             const std::vector<double>& azimuths, const std::optional<std::vector<int>>& steps, int pathPoints,
             double share, double* values) {
    const std::vector<Rotation> path = fibrePath(kind, direction, theta, pathPoints);
    const double scale = share / pathPoints;
    if (steps) addRingAlongLines(odf, kind, path, *steps, scale, values);
    else addRingPointwise(odf, kind, path, azimuths, scale, values);
}

}  // namespace

std::vector<double> memberShares(const FibreFigure& figure) {
    std::vector<double> weights;
    for (const FibreMember& member : figure) weights.push_back(member.weight);
    return overlapShares(weights);
}

std::vector<std::vector<double>> fibreFigures(const TorusOdf& odf, FigureKind kind,
                                              const std::vector<FibreFigure>& figures,
                                              const programs::SphereGrid& grid, int pathPoints) {
    std::vector<std::vector<double>> result(figures.size(), std::vector<double>(grid.size(), 0.0));
    const std::optional<std::vector<int>> steps = fineSteps(grid.azimuth);
    const std::size_t ringSize = grid.azimuth.size();
    for (std::size_t f = 0; f < figures.size(); ++f) {
        const std::vector<double> shares = memberShares(figures[f]);
        for (std::size_t k = 0; k < figures[f].size(); ++k) {
            const FibreMember& m = figures[f][k];
            const double share = shares[k];
            if (share == 0.0) continue;
            const Vector3 opposite{-m.direction[0], -m.direction[1], -m.direction[2]};
            for (std::size_t ring = 0; ring < grid.polar.size(); ++ring) {
                double* values = result[f].data() + ring * ringSize;
                if (m.reduced) {
                    addRing(odf, kind, m.direction, grid.polar[ring], grid.azimuth, steps, pathPoints, share / 2, values);
                    addRing(odf, kind, opposite, grid.polar[ring], grid.azimuth, steps, pathPoints, share / 2, values);
                } else {
                    addRing(odf, kind, m.direction, grid.polar[ring], grid.azimuth, steps, pathPoints, share, values);
                }
            }
        }
    }
    return result;
}

}  // namespace texture
