#pragma once

#include "MathTables.h"
#include "Matrix.h"

// Coefficients of the functions of the cubic groups as fixed combinations of their basis
// entries (see basisList): row r of an N x K matrix holds the coefficients of function r.
namespace kesa {

enum class Side { Crystal, Sample };

// Group 432 at degree l over the K = floor(l / 4) + 1 entries of indices 0, 4, 8, ...
// (start vectors from d^l(pi / 2), then orthonormalCombinations). Serves both sides.
Matrix cubicCoefficients(int l, const FactorialTables& tables);

// Group 23 at degree l over the entries of its subgroup 222: start vectors are the
// projections of those entries onto the functions that the threefold rotation about [111]
// leaves unchanged, then orthonormalCombinations. The crystal side is invariant under
// g -> g h, the sample side under g -> h g.
Matrix tetrahedralCoefficients(int l, Side side, const FactorialTables& tables);

// The orthonormal combinations spanned by the rows of `start` (length K each): elimination
// from the last column down, so that row i (ordered by pivot column c_1 < c_2 < ...) is zero
// above its pivot column c_i; Gram-Schmidt in that order; a sign that makes entry c_i
// positive; and the rows in reverse order, so that function 1 reaches furthest. With the
// start vectors of 432 the pivot columns are K - N + 1 ... K. Rows that add nothing new are
// dropped.
Matrix orthonormalCombinations(const Matrix& start);

}  // namespace kesa
