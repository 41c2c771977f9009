#include "Projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drawing {
namespace {

constexpr double kHalfDegree = std::numbers::pi / 360.0;

}  // namespace

double radialDistance(Projection projection, double polar, double rim) {
    switch (projection) {
    case Projection::EqualArea: return std::sin(polar * kHalfDegree) / std::sin(rim * kHalfDegree);
    case Projection::Stereographic: return std::tan(polar * kHalfDegree) / std::tan(rim * kHalfDegree);
    case Projection::Linear: break;
    }
    return polar / rim;
}

double polarAngleAt(Projection projection, double distance, double rim) {
    switch (projection) {
    case Projection::EqualArea:
        return 2 * std::asin(std::clamp(distance * std::sin(rim * kHalfDegree), -1.0, 1.0)) / (2 * kHalfDegree);
    case Projection::Stereographic: return 2 * std::atan(distance * std::tan(rim * kHalfDegree)) / (2 * kHalfDegree);
    case Projection::Linear: break;
    }
    return distance * rim;
}

}  // namespace drawing
