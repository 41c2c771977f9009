#pragma once

#include "MathTables.h"
#include "Matrix.h"

namespace kesa {

// The Wigner reduced rotation matrix d^l_{m'm}(theta) for 0 <= m', m <= l, written into `d`
// as d(m', m) (l + 1 rows and columns). For theta <= 0 (in practice below 1e-100) it is
// the identity; for theta >= pi
// only d(0, 0) = (-1)^l is non-zero. In between, every column is run down from its row
// m' = l by the three-term recurrence in m'; entries with m' < m follow by symmetry.
// `tables` must cover degree l.
void reducedRotationMatrix(int l, double theta, const FactorialTables& tables, Matrix& d);

}  // namespace kesa
