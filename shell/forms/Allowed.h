#pragma once

#include <initializer_list>
#include <vector>

namespace quindol {

// The set of values a checked field or grid column accepts. Values are compared as
// single-precision reals, as the fields hold them.
class Allowed {
public:
    // No check at all.
    static Allowed anything() { return Allowed(Kind::Anything); }
    // low <= value <= high.
    static Allowed between(float low, float high);
    // value > low.
    static Allowed greaterThan(float low);
    // value >= low.
    static Allowed atLeast(float low);
    // value <= high.
    static Allowed atMost(float high);
    // One of the listed values.
    static Allowed oneOf(std::initializer_list<float> values);

    // The same set, tested on the value rounded to the nearest whole number (halves to even).
    Allowed rounded() const;

    bool checks() const { return kind_ != Kind::Anything; }
    bool contains(float value) const;

private:
    enum class Kind { Anything, Between, GreaterThan, AtLeast, AtMost, OneOf };
    explicit Allowed(Kind kind, float low = 0.0f, float high = 0.0f) : kind_(kind), low_(low), high_(high) {}

    Kind kind_;
    float low_;
    float high_;
    std::vector<float> values_;
    bool rounded_ = false;
};

}  // namespace quindol
