#include "HarmonicFigures.h"

#include "FunctionMatrix.h"
#include "MathTables.h"
#include "ReflectionTable.h"
#include "SymmetryGroups.h"

#include <algorithm>
#include <cmath>

namespace nuri {
namespace {

std::vector<double> memberShares(const FigureRequest& members) {
    std::vector<double> weights;
    for (const FigureMember& member : members) weights.push_back(member.weight);
    return texture::overlapShares(weights);
}

using kesa::DegreeFunctions;
using kesa::Matrix;
using kesa::Orientation;

const double kPi = std::acos(-1.0);

Vector3 normalised(const Vector3& v) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return {v[0] / length, v[1] / length, v[2] / length};
}

double polarAngle(const Vector3& v) { return std::acos(std::clamp(v[2], -1.0, 1.0)); }
double azimuth(const Vector3& v) { return std::atan2(v[1], v[0]); }

// Rz(phi) Ry(theta) takes z to the direction (theta, phi); its inverse
// Ry(-theta) Rz(-phi) = Rz(pi) Ry(theta) Rz(-pi - phi) takes the direction to z.
Orientation towards(double theta, double phi) { return {phi, theta, 0.0, 1.0}; }
Orientation backFrom(double theta, double phi) { return {kPi, theta, -kPi - phi, 1.0}; }

// The functions of the group without symmetry at degree l, in three cuts: the constant
// crystal entry against every sample entry (a row), every crystal entry against the constant
// sample entry (a column), and all of them.
struct PlainDegree {
    std::vector<kesa::BasisEntry> entries;
    DegreeFunctions row, column, full;
};

PlainDegree plainDegree(int l, const kesa::FactorialTables& tables) {
    PlainDegree plain;
    plain.full = kesa::prepareDegree(l, 1, 1, tables);
    plain.entries = plain.full.crystal.basis;
    const kesa::SideFunctions constant{{plain.entries.front()}, Matrix()};
    plain.row = plain.full;
    plain.row.crystal = constant;
    plain.column = plain.full;
    plain.column.sample = constant;
    return plain;
}

// A side's functions as combinations of the plain entries: N x (2l + 1).
Matrix inPlainEntries(const kesa::SideFunctions& side, const std::vector<kesa::BasisEntry>& entries) {
    const auto position = [&](const kesa::BasisEntry& e) {
        return static_cast<int>(std::find(entries.begin(), entries.end(), e) - entries.begin());
    };
    Matrix m(side.count(), static_cast<int>(entries.size()));
    for (int r = 0; r < side.count(); ++r) {
        if (!side.combined()) {
            m(r, position(side.basis[r])) = 1.0;
            continue;
        }
        for (int j = 0; j < side.combinations.cols(); ++j) m(r, position(side.basis[j])) += side.combinations(r, j);
    }
    return m;
}

// G_l = Mc^T C_l Ms: the coefficients between the plain entries.
Matrix plainCoefficients(const Matrix& c, const Matrix& crystal, const Matrix& sample) {
    const int n = crystal.cols();
    Matrix cs(c.rows(), n);
    for (int nu = 0; nu < c.rows(); ++nu)
        for (int mu = 0; mu < c.cols(); ++mu)
            if (const double v = c(nu, mu); v != 0.0)
                for (int j = 0; j < n; ++j) cs(nu, j) += v * sample(mu, j);
    Matrix g(n, n);
    for (int nu = 0; nu < c.rows(); ++nu)
        for (int i = 0; i < n; ++i)
            if (const double v = crystal(nu, i); v != 0.0)
                for (int j = 0; j < n; ++j) g(i, j) += v * cs(nu, j);
    return g;
}

// The non-zero entries of T of a turn about z, row by row.
struct SparseEntry {
    int row, col;
    double value;
};

std::vector<SparseEntry> turnEntries(kesa::FunctionMatrix& functions, const DegreeFunctions& full, double angle) {
    const Matrix& t = functions.evaluate(full, {angle, 0.0, 0.0, 1.0});
    std::vector<SparseEntry> entries;
    for (int i = 0; i < t.rows(); ++i)
        for (int j = 0; j < t.cols(); ++j)
            if (t(i, j) != 0.0) entries.push_back({i, j, t(i, j)});
    return entries;
}

struct DegreeWork {
    PlainDegree plain;
    Matrix weights;  // (2l + 1) x figures: the fixed side through G_l, one column per figure
    std::vector<std::vector<SparseEntry>> turns;  // per azimuth of the grid
};

}  // namespace

std::vector<std::vector<double>> harmonicFigures(const CoefficientSet& set, int lmax, Task task,
                                                 const std::vector<FigureRequest>& figures,
                                                 const programs::SphereGrid& grid) {
    const std::size_t figureCount = figures.size();
    std::vector<std::vector<double>> result(figureCount, std::vector<double>(grid.size(), 1.0));
    lmax = std::min(lmax, static_cast<int>(set.degrees.size()) - 1);
    if (lmax < 1 || figureCount == 0) return result;

    const int crystalGroup = kesa::rotationGroupCode(set.crystalCode);
    const int sampleGroup = kesa::rotationGroupCode(set.sampleCode);
    const kesa::FactorialTables tables(lmax);
    kesa::FunctionMatrix functions(tables);
    const bool poleFigures = task == Task::PoleFigures;

    // Per degree: the fixed directions through the coefficients, and the grid's turns.
    // Pole figures: w = G^T a(h) against b(y) = row of T(z -> y); inverse pole figures:
    // w = G b(y) against a(h) = column of T(h -> z).
    std::vector<DegreeWork> work(static_cast<std::size_t>(lmax) + 1);
    for (int l = 1; l <= lmax; ++l) {
        const Matrix& c = set.degrees[l];
        if (c.empty()) continue;
        DegreeWork& w = work[l];
        w.plain = plainDegree(l, tables);
        const DegreeFunctions symmetric = kesa::prepareDegree(l, crystalGroup, sampleGroup, tables);
        const Matrix g = plainCoefficients(c, inPlainEntries(symmetric.crystal, w.plain.entries),
                                           inPlainEntries(symmetric.sample, w.plain.entries));
        const int n = g.rows();
        w.weights.resize(n, static_cast<int>(figureCount));
        for (std::size_t f = 0; f < figureCount; ++f) {
            const std::vector<double> shares = memberShares(figures[f]);
            for (std::size_t m = 0; m < figures[f].size(); ++m) {
                const FigureMember& member = figures[f][m];
                const double share = shares[m];
                if ((member.reduced && l % 2 == 1) || share == 0.0) continue;
                const Vector3 d = normalised(member.direction);
                if (poleFigures) {
                    const Matrix& a = functions.evaluate(w.plain.column, backFrom(polarAngle(d), azimuth(d)));
                    for (int i = 0; i < n; ++i)
                        for (int j = 0; j < n; ++j) w.weights(j, static_cast<int>(f)) += share * a(i, 0) * g(i, j);
                } else {
                    const Matrix& b = functions.evaluate(w.plain.row, towards(polarAngle(d), azimuth(d)));
                    for (int i = 0; i < n; ++i)
                        for (int j = 0; j < n; ++j) w.weights(i, static_cast<int>(f)) += share * g(i, j) * b(0, j);
                }
            }
        }
        // Pole figures turn by +phi after the tilt, inverse pole figures by -phi before it.
        for (double phi : grid.azimuth)
            w.turns.push_back(turnEntries(functions, w.plain.full, poleFigures ? phi : -phi));
    }

    std::vector<double> tilt, point, sums(figureCount);
    for (std::size_t ring = 0; ring < grid.polar.size(); ++ring) {
        const double theta = grid.polar[ring];
        for (int l = 1; l <= lmax; ++l) {
            DegreeWork& w = work[l];
            if (w.turns.empty()) continue;
            // Pole figures: row of T(Ry(theta)); T(Rz(phi) Ry(theta)) = T(Ry(theta)) T(Rz(phi)).
            // Inverse pole figures: column of T(Ry(-theta)); T(Ry(-theta) Rz(-phi)) = T(Rz(-phi)) T(Ry(-theta)).
            const Matrix& t = poleFigures ? functions.evaluate(w.plain.row, towards(theta, 0.0))
                                          : functions.evaluate(w.plain.column, backFrom(theta, 0.0));
            const int n = w.weights.rows();
            tilt.assign(n, 0.0);
            for (int i = 0; i < n; ++i) tilt[i] = poleFigures ? t(0, i) : t(i, 0);
            for (std::size_t a = 0; a < grid.azimuth.size(); ++a) {
                point.assign(n, 0.0);
                for (const SparseEntry& e : w.turns[a]) {
                    if (poleFigures) point[e.col] += tilt[e.row] * e.value;
                    else point[e.row] += e.value * tilt[e.col];
                }
                std::fill(sums.begin(), sums.end(), 0.0);
                for (int i = 0; i < n; ++i) {
                    const double v = point[i];
                    const double* column = w.weights.row(i);
                    for (std::size_t f = 0; f < figureCount; ++f) sums[f] += v * column[f];
                }
                const std::size_t index = ring * grid.azimuth.size() + a;
                for (std::size_t f = 0; f < figureCount; ++f) result[f][index] += sums[f];
            }
        }
    }
    return result;
}

}  // namespace nuri
