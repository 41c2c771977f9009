#pragma once

#include "FunctionMatrix.h"

#include <memory>
#include <vector>

namespace kesa::bench {

// A deterministic stand-in for an EBSD map of a rolled metal: 70 % of the orientations
// scattered by about 8 degrees around the copper, brass, S, Goss and cube components, 30 %
// uniformly random; equal weights summing to 1. Angles in the program's convention, radians.
std::vector<Orientation> rollingTexture(std::size_t count, unsigned long long seed = 20260101);

// The same orientations one at a time, for sets too large to keep.
class RollingTextureSource {
public:
    explicit RollingTextureSource(std::size_t count, unsigned long long seed = 20260101);
    ~RollingTextureSource();
    Orientation next();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kesa::bench
