#include "PlotFrame.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace drawing {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kMostSquareWidth = 4.0;  // heights

struct Unit {
    double u = 0.0, v = 0.0;  // at unit scale, v upwards
};

// Polar plots: the rim has radius 1 around the origin.
Unit polarUnit(const PlotShape& s, double row, double column) {
    const double d = radialDistance(s.projection, row, s.rim);
    const double angle = (column + s.rotation) * kDegree;
    return {d * std::cos(angle), d * std::sin(angle)};
}

// Points along the border of the part a polar shape shows.
std::vector<Unit> polarBorder(const PlotShape& s) {
    std::vector<Unit> points;
    const AngleWindow& w = s.window;
    if (w.cubicTriangle) {
        points.push_back({0, 0});
        for (int i = 0; i <= 90; ++i) points.push_back(polarUnit(s, triangleEdge(i * 0.5), i * 0.5));
        return points;
    }
    if (!w.wholeTurn()) points.push_back({0, 0});
    const int steps = std::max(4, static_cast<int>(std::ceil(w.span)));
    for (int i = 0; i <= steps; ++i) points.push_back(polarUnit(s, s.rim, w.start + w.span * i / steps));
    return points;
}

double squareRowLast(const PlotShape& s) { return s.window.cubicTriangle ? triangleEdge(45.0) : s.rowLast; }

class PolarFrame final : public PlotFrame {
public:
    PolarFrame(const PlotShape& shape, const Box& area) : s_(shape) {
        const std::vector<Unit> border = polarBorder(shape);
        double u0 = 1e9, u1 = -1e9, v0 = 1e9, v1 = -1e9;
        for (const Unit& p : border) {
            u0 = std::min(u0, p.u), u1 = std::max(u1, p.u);
            v0 = std::min(v0, p.v), v1 = std::max(v1, p.v);
        }
        scale_ = std::min(area.width / (u1 - u0), area.height / (v1 - v0));
        box_ = {0, 0, (u1 - u0) * scale_, (v1 - v0) * scale_};
        box_.x = area.x + (area.width - box_.width) / 2;
        box_.y = area.y + (area.height - box_.height) / 2;
        originX_ = box_.x - u0 * scale_;
        originY_ = box_.y + v1 * scale_;
    }

    PagePoint toPage(double row, double column) const override {
        const Unit p = polarUnit(s_, row, column);
        return {originX_ + scale_ * p.u, originY_ - scale_ * p.v};
    }

    std::optional<Angles> fromPage(PagePoint point) const override {
        const double u = (point.x - originX_) / scale_, v = (originY_ - point.y) / scale_;
        const double d = std::hypot(u, v);
        if (d > 1.0 + 1e-9) return std::nullopt;
        Angles a;
        a.row = std::min(polarAngleAt(s_.projection, d, s_.rim), s_.rim);
        a.column = std::atan2(v, u) / kDegree - s_.rotation;
        a.column = std::fmod(a.column, 360.0);
        if (a.column < 0) a.column += 360.0;
        if (!s_.window.contains(a.row, a.column)) return std::nullopt;
        return a;
    }

    void outlinePath(cairo_t* cr) const override {
        cairo_new_path(cr);
        const AngleWindow& w = s_.window;
        if (w.wholeTurn()) {
            cairo_arc(cr, originX_, originY_, scale_, 0, 2 * std::numbers::pi);
            cairo_close_path(cr);
            return;
        }
        cairo_move_to(cr, originX_, originY_);
        if (w.cubicTriangle) {
            for (int i = 0; i <= 90; ++i) {
                const PagePoint p = toPage(triangleEdge(i * 0.5), i * 0.5);
                cairo_line_to(cr, p.x, p.y);
            }
        } else {
            cairo_arc_negative(cr, originX_, originY_, scale_, -(w.start + s_.rotation) * kDegree,
                               -(w.end() + s_.rotation) * kDegree);
        }
        cairo_close_path(cr);
    }

    Box box() const override { return box_; }
    bool splitsTurn() const override { return false; }

    PagePoint outward(double row, double column) const override {
        const PagePoint centre{originX_, originY_};
        if (s_.window.cubicTriangle) {
            // away from the triangle's middle
            const PagePoint p = toPage(row, column), middle = toPage(35.0, 25.0);
            return unit(p.x - middle.x, p.y - middle.y);
        }
        if (row < 1e-9) {
            // the centre of a sector: away from the middle of its opening
            const PagePoint m = toPage(s_.rim / 2, s_.window.start + s_.window.span / 2);
            return unit(centre.x - m.x, centre.y - m.y);
        }
        const PagePoint p = toPage(row, column);
        return unit(p.x - centre.x, p.y - centre.y);
    }

private:
    static PagePoint unit(double x, double y) {
        const double length = std::hypot(x, y);
        return length > 0 ? PagePoint{x / length, y / length} : PagePoint{0, -1};
    }

    PlotShape s_;
    double scale_ = 1, originX_ = 0, originY_ = 0;
    Box box_;
};

class SquareFrame final : public PlotFrame {
public:
    SquareFrame(const PlotShape& shape, const Box& area) : s_(shape) {
        const Box unit = unitSize(shape);
        const double scale = std::min(area.width / unit.width, area.height / unit.height);
        box_ = {area.x + (area.width - unit.width * scale) / 2, area.y + (area.height - unit.height * scale) / 2,
                unit.width * scale, unit.height * scale};
        rowLast_ = squareRowLast(shape);
        perColumn_ = box_.width / shape.window.span;
        perRow_ = box_.height / (rowLast_ - shape.rowFirst);
    }

    PagePoint toPage(double row, double column) const override {
        return {box_.x + (column - s_.window.start) * perColumn_, box_.y + (row - s_.rowFirst) * perRow_};
    }

    std::optional<Angles> fromPage(PagePoint point) const override {
        if (point.x < box_.x - 1e-9 || point.x > box_.right() + 1e-9 || point.y < box_.y - 1e-9
            || point.y > box_.bottom() + 1e-9)
            return std::nullopt;
        Angles a{s_.rowFirst + (point.y - box_.y) / perRow_, s_.window.start + (point.x - box_.x) / perColumn_};
        if (s_.window.cubicTriangle && !s_.window.contains(a.row, a.column)) return std::nullopt;
        return a;
    }

    void outlinePath(cairo_t* cr) const override {
        cairo_new_path(cr);
        if (!s_.window.cubicTriangle) {
            cairo_rectangle(cr, box_.x, box_.y, box_.width, box_.height);
            return;
        }
        // the triangle: polar angle 0 along the top, the edge 101-111 below
        const PagePoint top0 = toPage(0, 0), top45 = toPage(0, 45);
        cairo_move_to(cr, top0.x, top0.y);
        cairo_line_to(cr, top45.x, top45.y);
        for (int i = 90; i >= 0; --i) {
            const PagePoint p = toPage(triangleEdge(i * 0.5), i * 0.5);
            cairo_line_to(cr, p.x, p.y);
        }
        cairo_close_path(cr);
    }

    Box box() const override { return box_; }
    bool splitsTurn() const override { return true; }

    PagePoint outward(double row, double column) const override {
        const PagePoint p = toPage(row, column);
        const double cx = box_.x + box_.width / 2, cy = box_.y + box_.height / 2;
        const double dx = (p.x - cx) / box_.width, dy = (p.y - cy) / box_.height;
        if (std::fabs(dx) >= std::fabs(dy)) return {dx >= 0 ? 1.0 : -1.0, 0};
        return {0, dy >= 0 ? 1.0 : -1.0};
    }

private:
    PlotShape s_;
    Box box_;
    double rowLast_ = 90, perColumn_ = 1, perRow_ = 1;
};

}  // namespace

Box unitSize(const PlotShape& shape) {
    if (shape.square) {
        const double rows = squareRowLast(shape) - shape.rowFirst;
        return {0, 0, std::clamp(shape.window.span / rows, 1.0 / kMostSquareWidth, kMostSquareWidth), 1.0};
    }
    double u0 = 1e9, u1 = -1e9, v0 = 1e9, v1 = -1e9;
    for (const Unit& p : polarBorder(shape)) {
        u0 = std::min(u0, p.u), u1 = std::max(u1, p.u);
        v0 = std::min(v0, p.v), v1 = std::max(v1, p.v);
    }
    return {0, 0, u1 - u0, v1 - v0};
}

std::unique_ptr<PlotFrame> makeFrame(const PlotShape& shape, const Box& area) {
    if (shape.square) return std::make_unique<SquareFrame>(shape, area);
    return std::make_unique<PolarFrame>(shape, area);
}

}  // namespace drawing
