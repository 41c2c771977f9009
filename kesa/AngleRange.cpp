#include "AngleRange.h"

#include <cmath>

namespace kesa {
namespace {

const double kPi = std::acos(-1.0);
const double kTwoPi = 2.0 * kPi;

}  // namespace

Orientation withAnglesInRange(const Orientation& o) {
    Orientation r = o;
    double beta = std::fmod(o.beta, kTwoPi);  // exact, so in-range angles stay as they are
    bool halfTurns = false;
    if (beta < 0.0) {
        beta = -beta;
        halfTurns = true;
    }
    if (beta > kPi) {
        beta = kTwoPi - beta;
        halfTurns = !halfTurns;
    }
    r.beta = beta;
    r.alpha = std::fmod(o.alpha, kTwoPi);
    r.gamma = std::fmod(o.gamma, kTwoPi);
    if (halfTurns) {
        r.alpha = std::fmod(r.alpha + kPi, kTwoPi);
        r.gamma = std::fmod(r.gamma + kPi, kTwoPi);
    }
    return r;
}

}  // namespace kesa
