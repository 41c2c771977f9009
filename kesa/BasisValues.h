#pragma once

#include "MathTables.h"
#include "Matrix.h"
#include "SymmetryGroups.h"

#include <vector>

namespace kesa {

// The real generalised spherical harmonic of a crystal entry (an, n) and a sample entry
// (am, m) at one orientation (alpha, beta, gamma) in radians:
//   p = d^l_{an,am}(beta), q = (-1)^l d^l_{am,an}(pi - beta), S = p + q, D = p - q
//   (each 0 below 1e-10), value = S c(n, -gamma) c(m, alpha) + D c(-n, gamma) c(-m, -alpha)
// with c(k, x) = cos(k x) for k > 0, sin(-k x) for k < 0 and sqrt(0.5) for k = 0.
// Scratch space is kept between calls, so one instance serves many orientations.
class BasisValues {
public:
    explicit BasisValues(const FactorialTables& tables) : tables_(tables) {}

    // values(i, j) for crystal entry i and sample entry j.
    void evaluate(int l, const std::vector<BasisEntry>& crystal, const std::vector<BasisEntry>& sample,
                  double alpha, double beta, double gamma, Matrix& values);

private:
    const FactorialTables& tables_;
    Matrix dBeta_;
    Matrix dMirror_;
    std::vector<double> crystalEven_, crystalOdd_, sampleEven_, sampleOdd_;
};

}  // namespace kesa
