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

// From N start vectors (rows of `start`, length K; start vector r belongs to basis entry
// K - r + 1): elimination so that row i has zeros above column K - N + i, Gram-Schmidt in the
// order of the rows, a sign making component K - N + i of row i non-negative, and the rows
// in reverse order.
Matrix orthonormalCombinations(Matrix start);

}  // namespace kesa
