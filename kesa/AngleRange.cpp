#include "AngleRange.h"

#include <cmath>

namespace kesa {
namespace {

const double kPi = std::acos(-1.0);
const double kTwoPi = 2.0 * kPi;

// x less whole turns, exactly; most angles have none to lose, and fmod is slow.
double withoutWholeTurns(double x) { return std::fabs(x) < kTwoPi ? x : std::fmod(x, kTwoPi); }

}  // namespace

Orientation withAnglesInRange(const Orientation& o) {
    Orientation r = o;
    double beta = withoutWholeTurns(o.beta);  // exact, so in-range angles stay as they are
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
    r.alpha = withoutWholeTurns(o.alpha);
    r.gamma = withoutWholeTurns(o.gamma);
    if (halfTurns) {
        r.alpha = withoutWholeTurns(r.alpha + kPi);
        r.gamma = withoutWholeTurns(r.gamma + kPi);
    }
    return r;
}

}  // namespace kesa
