#pragma once

#include "FunctionMatrix.h"

namespace kesa {

// The same rotation Rz(alpha) Ry(beta) Rz(gamma) with its angles in the ranges the
// evaluations index by: alpha and gamma in (-2 pi, 2 pi), beta in 0 ... pi. Whole turns are
// removed exactly (fmod), and a beta outside 0 ... pi uses Ry(-b) = Rz(pi) Ry(b) Rz(pi), so
// (alpha, -b, gamma) is the rotation (alpha + pi, b, gamma + pi). Angles already in range come
// back bit for bit. Any finite angle, however large, is allowed.
Orientation withAnglesInRange(const Orientation& orientation);

}  // namespace kesa
