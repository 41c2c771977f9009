#pragma once

#include "CoefficientSet.h"
#include "FunctionMatrix.h"
#include "HarmonicFigures.h"
#include "KesaTestSupport.h"
#include "SymmetryGroups.h"

#include <cmath>
#include <random>

// Independent references for NURI's figures: the ODF of a coefficient set evaluated with
// KESA's functions, and its mean along the rotations that take a crystal direction to a
// sample direction, by quadrature.
namespace nuri::testing {

using kesa::testing::Rotation;
using programs::Vector3;

inline const double kPi = std::acos(-1.0);

// Random coefficients of degrees 1 to lmax for two symmetry codes.
inline CoefficientSet randomCoefficients(int crystalCode, int sampleCode, int lmax, unsigned seed, double scale = 0.3) {
    CoefficientSet set;
    set.crystalCode = crystalCode;
    set.sampleCode = sampleCode;
    set.lattice = {1, 1, 1, 90, 90, 90};
    set.lend = lmax;
    set.degrees.resize(static_cast<std::size_t>(lmax) + 1);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(-scale, scale);
    for (int l = 1; l <= lmax; ++l) {
        const int rows = kesa::functionCount(kesa::rotationGroupCode(crystalCode), l);
        const int cols = kesa::functionCount(kesa::rotationGroupCode(sampleCode), l);
        if (rows == 0 || cols == 0) continue;
        set.degrees[l].resize(rows, cols);
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j) set.degrees[l](i, j) = uniform(random);
    }
    return set;
}

// Euler angles of any rotation (also near beta = 0 or pi).
inline kesa::Orientation orientationOf(const Rotation& r) {
    const double beta = std::atan2(std::hypot(r[0][2], r[1][2]), r[2][2]);
    if (std::sin(beta) > 1e-9) return {std::atan2(r[1][2], r[0][2]), beta, std::atan2(r[2][1], -r[2][0]), 1.0};
    if (r[2][2] > 0) return {std::atan2(r[1][0], r[0][0]), beta, 0.0, 1.0};
    return {std::atan2(-r[1][0], -r[0][0]), beta, 0.0, 1.0};
}

// f(g) = 1 + sum C_l(nu, mu) T_l(nu, mu)(g) with KESA's functions.
class OdfReference {
public:
    explicit OdfReference(const CoefficientSet& set, int lmax) : set_(set), lmax_(lmax), tables_(lmax), functions_(tables_) {
        for (int l = 0; l <= lmax; ++l)
            degrees_.push_back(kesa::prepareDegree(l, kesa::rotationGroupCode(set.crystalCode),
                                                   kesa::rotationGroupCode(set.sampleCode), tables_));
    }

    double operator()(const Rotation& g) {
        const kesa::Orientation o = orientationOf(g);
        double f = 1.0;
        for (int l = 1; l <= lmax_; ++l) {
            const kesa::Matrix& c = set_.degrees[l];
            if (c.empty()) continue;
            const kesa::Matrix& t = functions_.evaluate(degrees_[l], o);
            for (int i = 0; i < c.rows(); ++i)
                for (int j = 0; j < c.cols(); ++j) f += c(i, j) * t(i, j);
        }
        return f;
    }

private:
    const CoefficientSet& set_;
    int lmax_;
    kesa::FactorialTables tables_;
    kesa::FunctionMatrix functions_;
    std::vector<kesa::DegreeFunctions> degrees_;
};

inline Vector3 unit(const Vector3& v) {
    const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return {v[0] / n, v[1] / n, v[2] / n};
}

// A rotation taking z to the unit vector v.
inline Rotation zTo(const Vector3& v) {
    return kesa::testing::multiply(kesa::testing::aboutZ(std::atan2(v[1], v[0])),
                                   kesa::testing::aboutY(std::acos(std::clamp(v[2], -1.0, 1.0))));
}

inline Rotation transpose(const Rotation& r) {
    Rotation t{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) t[i][j] = r[j][i];
    return t;
}

inline Vector3 rotate(const Rotation& r, const Vector3& v) {
    Vector3 out{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out[i] += r[i][j] * v[j];
    return out;
}

// (1 / 2 pi) int f(g) dpsi over g = R(z -> y) Rz(psi) R(z -> h)^T, which takes h to y; the
// integrand is a trigonometric polynomial of degree lmax in psi, so `lmax + 1` or more
// equally spaced points give it exactly.
inline double pathMean(OdfReference& odf, const Vector3& h, const Vector3& y, int points) {
    const Rotation toY = zTo(unit(y));
    const Rotation fromH = transpose(zTo(unit(h)));
    double sum = 0.0;
    for (int k = 0; k < points; ++k) {
        const double psi = 2.0 * kPi * (k + 0.37) / points;
        sum += odf(kesa::testing::multiply(toY, kesa::testing::multiply(kesa::testing::aboutZ(psi), fromH)));
    }
    return sum / points;
}

// The grid of one direction.
inline programs::SphereGrid pointGrid(const Vector3& v) {
    const Vector3 u = unit(v);
    return {{std::acos(std::clamp(u[2], -1.0, 1.0))}, {std::atan2(u[1], u[0])}};
}

// Gauss-Legendre nodes of cos(theta) over (lo, 1) (theta from 0 to acos(lo)) with weights,
// and `azimuths` equally spaced azimuths: exact for polynomials of low degree over the cap.
struct CapQuadrature {
    programs::SphereGrid grid;
    std::vector<double> weights;  // per point, summing to 1
};

inline CapQuadrature capQuadrature(double lo, int nodes, int azimuths) {
    // Gauss-Legendre on (-1, 1) by Newton on the Legendre recurrence: P_n(z) and P_n'(z).
    const auto legendre = [nodes](double z, double& derivative) {
        double p0 = 1.0, p1 = z;
        for (int k = 2; k <= nodes; ++k) {
            const double p2 = ((2.0 * k - 1.0) * z * p1 - (k - 1.0) * p0) / k;
            p0 = p1;
            p1 = p2;
        }
        derivative = nodes * (z * p1 - p0) / (z * z - 1.0);
        return p1;
    };
    std::vector<double> x(nodes), w(nodes);
    for (int i = 0; i < nodes; ++i) {
        double z = std::cos(kPi * (i + 0.75) / (nodes + 0.5));
        double derivative = 0.0;
        for (int iteration = 0; iteration < 100; ++iteration) {
            const double step = legendre(z, derivative) / derivative;
            z -= step;
            if (std::fabs(step) < 1e-15) break;
        }
        legendre(z, derivative);
        x[i] = z;
        w[i] = 2.0 / ((1.0 - z * z) * derivative * derivative);
    }
    CapQuadrature q;
    std::vector<double> ringWeights;
    double total = 0.0;
    for (int i = 0; i < nodes; ++i) {
        const double c = lo + (1.0 - lo) * (x[i] + 1.0) / 2.0;
        q.grid.polar.push_back(std::acos(c));
        ringWeights.push_back(w[i]);
        total += w[i];
    }
    for (int a = 0; a < azimuths; ++a) q.grid.azimuth.push_back(2.0 * kPi * (a + 0.5) / azimuths);
    for (double rw : ringWeights)
        for (int a = 0; a < azimuths; ++a) q.weights.push_back(rw / total / azimuths);
    return q;
}

inline double integrate(const std::vector<double>& values, const std::vector<double>& weights) {
    double sum = 0.0;
    for (std::size_t i = 0; i < values.size(); ++i) sum += values[i] * weights[i];
    return sum;
}

}  // namespace nuri::testing
