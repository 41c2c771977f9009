/*
 * Builds value sets by kind and tests values against them; rounded() returns a copy that rounds
 * each value before the test.
 */
#include "forms/Allowed.h"

#include <algorithm>
#include <cmath>

namespace quindol {

Allowed Allowed::between(float low, float high) { return Allowed(Kind::Between, low, high); }
Allowed Allowed::greaterThan(float low) { return Allowed(Kind::GreaterThan, low); }
Allowed Allowed::atLeast(float low) { return Allowed(Kind::AtLeast, low); }
// low_ is not used by this kind.
Allowed Allowed::atMost(float high) { return Allowed(Kind::AtMost, 0.0f, high); }

Allowed Allowed::oneOf(std::initializer_list<float> values) {
    Allowed allowed(Kind::OneOf);
    allowed.values_.assign(values);
    return allowed;
}

Allowed Allowed::rounded() const {
    Allowed copy = *this;
    copy.rounded_ = true;
    return copy;
}

bool Allowed::contains(float value) const {
    // Rounding to nearest in the default mode takes halves to the even neighbour.
    const float v = rounded_ ? std::nearbyint(value) : value;
    switch (kind_) {
    case Kind::Anything: return true;
    case Kind::Between: return v >= low_ && v <= high_;
    case Kind::GreaterThan: return v > low_;
    case Kind::AtLeast: return v >= low_;
    case Kind::AtMost: return v <= high_;
    // Exact float equality: oneOf({1, 2}) rejects 1.5 unless rounded, where 1.5 becomes 2 and
    // passes.
    case Kind::OneOf: return std::find(values_.begin(), values_.end(), v) != values_.end();
    }
    // Reached only if kind_ holds a value outside the enumeration.
    return true;
}

}  // namespace quindol
