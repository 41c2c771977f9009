#include "AngleWindow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drawing {
namespace {

constexpr double kTolerance = 1e-6;
constexpr double kDegree = std::numbers::pi / 180.0;

}  // namespace

double triangleEdge(double azimuth) { return std::atan(1.0 / std::cos(azimuth * kDegree)) / kDegree; }

bool AngleWindow::contains(double rowAngle, double columnAngle) const {
    if (cubicTriangle)
        return columnAngle >= -kTolerance && columnAngle <= 45.0 + kTolerance
               && rowAngle <= triangleEdge(std::clamp(columnAngle, 0.0, 45.0)) + kTolerance;
    if (wholeTurn()) return true;
    double offset = std::fmod(columnAngle - start, 360.0);
    if (offset < -kTolerance) offset += 360.0;
    return offset <= span + kTolerance || offset >= 360.0 - kTolerance;
}

AngleWindow sectorWindow(int sectors) { return {0.0, 360.0 / std::max(sectors, 1), false}; }

AngleWindow triangleWindow() { return {0.0, 45.0, true}; }

ValueRange rangeShown(const GridField& field, const AngleWindow& window) {
    ValueRange range;
    for (int r = 0; r < field.rows.count; ++r)
        for (int c = 0; c < field.columns.count; ++c)
            if (window.contains(field.rows.at(r), field.columns.at(c))) range.add(field.at(r, c));
    return range;
}

AngleWindow clippedToField(const AngleWindow& window, const GridField& field) {
    if (window.cubicTriangle || field.wraps) return window;
    AngleWindow clipped = window;
    const double first = std::max(window.start, field.columns.first);
    const double last = std::min(window.end(), field.columns.last());
    if (last > first) {
        clipped.start = first;
        clipped.span = last - first;
    }
    return clipped;
}

}  // namespace drawing
