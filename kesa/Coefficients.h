#pragma once

#include "Matrix.h"

namespace kesa {

// The coefficients of one degree l, finished from the weighted sums H.
struct DegreeCoefficients {
    Matrix od;               // H(nu, mu) after smoothing and OD inversion
    Matrix autocorrelation;  // A(a, b) = sum_mu H(a, mu) H(b, mu) / (2l + 1)
    double odIncrement = 0.0;    // sum of H^2 / (2l + 1): what the degree adds to J
    double autoIncrement = 0.0;  // sum of A^2 / (2l + 1): what it adds to JA
};

// Multiplies H by the smoothing factor F(l); with `inversion`, replaces each pair H(nu, mu),
// H(mu, nu) with nu < mu by its mean. A pair whose partner H(mu, nu) lies outside the block
// (the two sides have different numbers of functions) is left alone.
DegreeCoefficients finishDegree(int l, Matrix sums, double factor, bool inversion);

}  // namespace kesa
