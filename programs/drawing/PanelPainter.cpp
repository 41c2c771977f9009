#include "PanelPainter.h"

#include "ContourLevels.h"
#include "ContourLines.h"
#include "Decoration.h"
#include "FillColours.h"
#include "LineLooks.h"
#include "Markers.h"
#include "TextDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace drawing {

ValueRange panelRange(const Figure& figure, const Panel& panel) {
    if (!panel.field) return {};
    return rangeShown(*panel.field, figure.shape.window);
}

namespace {

using namespace decoration;
using PageLine = std::vector<PagePoint>;


// The field's colours, pixel by pixel through the frame's inverse, clipped to its border.
void fillColours(cairo_t* cr, const Figure& figure, const GridField& field, const PlotFrame& frame, double pixelsPerPoint) {
    const Box box = frame.box();
    const int width = std::max(1, static_cast<int>(std::ceil(box.width * pixelsPerPoint)) + 2);
    const int height = std::max(1, static_cast<int>(std::ceil(box.height * pixelsPerPoint)) + 2);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    unsigned char* pixels = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const double x0 = box.x - 1 / pixelsPerPoint, y0 = box.y - 1 / pixelsPerPoint;
    for (int j = 0; j < height; ++j) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(j) * stride);
        for (int i = 0; i < width; ++i) {
            const std::optional<Angles> a = frame.fromPage({x0 + (i + 0.5) / pixelsPerPoint, y0 + (j + 0.5) / pixelsPerPoint});
            if (!a) {
                row[i] = 0;
                continue;
            }
            const Colour c = fillColour(figure, field.valueAt(a->row, a->column));
            row[i] = 0xff000000u | (std::uint32_t(std::lround(c.red * 255)) << 16)
                     | (std::uint32_t(std::lround(c.green * 255)) << 8) | std::uint32_t(std::lround(c.blue * 255));
        }
    }
    cairo_surface_mark_dirty(image);
    cairo_save(cr);
    frame.outlinePath(cr);
    cairo_clip(cr);
    cairo_translate(cr, x0, y0);
    cairo_scale(cr, 1 / pixelsPerPoint, 1 / pixelsPerPoint);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(image);
}

// A screen of fine dots, regular on the page, wherever the field lies below the cutoff.
void dotMinima(cairo_t* cr, const GridField& field, const PlotFrame& frame, double cutoff) {
    constexpr double spacing = 3.2;
    const Box box = frame.box();
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_new_path(cr);
    for (double y = std::ceil(box.y / spacing) * spacing; y <= box.bottom(); y += spacing) {
        const bool shifted = static_cast<long>(std::lround(y / spacing)) % 2 != 0;
        for (double x = std::ceil(box.x / spacing) * spacing + (shifted ? spacing / 2 : 0); x <= box.right(); x += spacing) {
            const std::optional<Angles> a = frame.fromPage({x, y});
            if (!a || !(field.valueAt(a->row, a->column) < cutoff)) continue;
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 0.38, 0, 2 * std::numbers::pi);
        }
    }
    cairo_fill(cr);
}

// A contour line on the page, broken where it crosses the turn of a square plot.
std::vector<PageLine> pageLines(const GridField& field, const PlotFrame& frame, const GridLine& line) {
    std::vector<PageLine> result(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const GridPoint& g = line[i];
        if (i > 0 && std::fabs(g.column - line[i - 1].column) > field.columns.count / 2.0) {
            if (frame.splitsTurn()) result.emplace_back();
            else continue;  // the same crossing a turn apart: one place on a polar plot
        }
        result.back().push_back(frame.toPage(field.rows.at(g.row), field.columns.at(g.column)));
    }
    std::erase_if(result, [](const PageLine& l) { return l.size() < 2; });
    return result;
}

double lengthOf(const PageLine& line) {
    double length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) length += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    return length;
}

PagePoint pointAlong(const PageLine& line, double distance) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double step = std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
        if (distance <= step && step > 0) {
            const double t = distance / step;
            return {line[i - 1].x + t * (line[i].x - line[i - 1].x), line[i - 1].y + t * (line[i].y - line[i - 1].y)};
        }
        distance -= step;
    }
    return line.back();
}

struct LevelLines {
    std::size_t level;
    std::vector<PageLine> lines;
};

// The levels written on their lines where there is room: on the longest lines of each level,
// inside the plot, clear of the labels already placed.
void labelLines(cairo_t* cr, const Figure& figure, const PlotFrame& frame, std::vector<LevelLines>& levels, Ink ink) {
    setFont(cr, kContourLabelFont);
    // small plots have no room for labels (the key gives the levels), middling ones take one a
    // level, large ones two
    const double size = std::max(frame.box().width, frame.box().height);
    const int most = size > 200 ? 2 : size > 100 ? 1 : 0;
    if (most == 0) return;
    std::vector<Box> taken;
    if (!figure.shape.square && figure.shape.window.wholeTurn()) {
        const PagePoint centre = frame.toPage(0, 0);  // keep the centre's cross clear
        taken.push_back({centre.x - 4, centre.y - 4, 8, 8});
    }
    const auto inside = [&](const Box& b) {
        for (const PagePoint p : {PagePoint{b.x, b.y}, PagePoint{b.right(), b.y}, PagePoint{b.x, b.bottom()},
                                  PagePoint{b.right(), b.bottom()}})
            if (!frame.fromPage(p)) return false;
        return true;
    };
    for (LevelLines& level : levels) {
        const std::string text = levelText(figure.levels[level.level]);
        const Box extent = textSize(cr, text);
        std::sort(level.lines.begin(), level.lines.end(),
                  [](const PageLine& a, const PageLine& b) { return lengthOf(a) > lengthOf(b); });
        int placed = 0;
        for (const PageLine& line : level.lines) {
            const double length = lengthOf(line);
            if (placed >= most || length < 6 * extent.width) break;
            for (double fraction : {0.5, 0.3, 0.7, 0.15, 0.85}) {
                const PagePoint p = pointAlong(line, fraction * length);
                const Box box{p.x - extent.width / 2 - 1.2, p.y - extent.height / 2 - 1.0, extent.width + 2.4, extent.height + 2.0};
                const Box clearance{box.x - 3, box.y - 3, box.width + 6, box.height + 6};
                if (!inside(box) || std::any_of(taken.begin(), taken.end(), [&](const Box& t) { return t.overlaps(clearance); }))
                    continue;
                taken.push_back(box);
                cairo_set_source_rgba(cr, 1, 1, 1, ink == Ink::Colour ? 0.7 : 1.0);
                cairo_rectangle(cr, box.x, box.y, box.width, box.height);
                cairo_fill(cr);
                cairo_set_source_rgb(cr, 0, 0, 0);
                showText(cr, text, p, 0.5, 0.5);
                ++placed;
                break;
            }
        }
    }
}

// How many times finer the grid of the contour lines is than the data's: cells of about 3
// points on the page.
int refinement(const Figure& figure, const GridField& field, const PlotFrame& frame) {
    const PlotShape& s = figure.shape;
    const double row = s.square ? (s.rowFirst + s.rowLast) / 2 : s.rim / 2;
    const double column = s.window.start + s.window.span / 2;
    const PagePoint a = frame.toPage(row, column), b = frame.toPage(row + field.rows.step, column);
    const double cell = std::hypot(b.x - a.x, b.y - a.y);
    return std::clamp(static_cast<int>(std::ceil(cell / 3.0)), 1, 8);
}

void contourLevels(cairo_t* cr, const Figure& figure, const GridField& data, const PlotFrame& frame, Ink ink) {
    const GridField field = refined(data, refinement(figure, data, frame));
    std::vector<LevelLines> all;
    cairo_save(cr);
    frame.outlinePath(cr);
    cairo_clip(cr);
    for (std::size_t i = 0; i < figure.levels.size(); ++i) {
        LevelLines level{i, {}};
        for (const GridLine& line : contourLines(field, figure.levels[i]))
            for (PageLine& piece : pageLines(field, frame, line)) level.lines.push_back(std::move(piece));
        applyLineLook(cr, lineLook(figure, i, ink), ink);
        cairo_new_path(cr);
        for (const PageLine& line : level.lines) {
            cairo_move_to(cr, line[0].x, line[0].y);
            for (std::size_t k = 1; k < line.size(); ++k) cairo_line_to(cr, line[k].x, line[k].y);
        }
        cairo_stroke(cr);
        all.push_back(std::move(level));
    }
    cairo_set_dash(cr, nullptr, 0, 0);
    labelLines(cr, figure, frame, all, ink);
    cairo_restore(cr);
}

// The size of the markers of a plot: normal, unless so many would cover more than a quarter of
// the plot; then smaller, so that their density shows.
double markerScale(const Panel& panel, const PlotFrame& frame) {
    const Box box = frame.box();
    const double area = 0.75 * box.width * box.height;
    const double covered = static_cast<double>(panel.markers.size()) * kMarkerSize * kMarkerSize;
    return covered > 0.25 * area ? std::sqrt(0.25 * area / covered) : 1.0;
}

// Many markers: stamped as discs (at least one pixel) into one mask a kind, fine enough that a
// pixel takes few of them, and drawn in one go: the mask's greys show their density.
void stampMarkers(cairo_t* cr, const Panel& panel, const PlotFrame& frame, int series, Ink ink, double pixelsPerPoint,
                  double scale) {
    const Box box = frame.box();
    const double count = static_cast<double>(panel.markers.size());
    const double ppp = std::clamp(std::sqrt(6 * count / (box.width * box.height)), std::max(pixelsPerPoint, 4.0), 12.0);
    const int width = static_cast<int>(std::ceil(box.width * ppp)) + 8, height = static_cast<int>(std::ceil(box.height * ppp)) + 8;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    unsigned char* pixels = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    bool any = false;
    for (const Marker& m : panel.markers) {
        if (m.series != series) continue;
        const PagePoint p = frame.toPage(m.row, m.column);
        const double r = kMarkerSize * m.size * scale / 2 * ppp;
        const double cx = (p.x - box.x) * ppp + 4, cy = (p.y - box.y) * ppp + 4;
        any = true;
        if (r < 0.75) {
            const int i = static_cast<int>(cx), j = static_cast<int>(cy);
            if (i >= 0 && j >= 0 && i < width && j < height) pixels[static_cast<std::ptrdiff_t>(j) * stride + i] = 255;
            continue;
        }
        for (int j = std::max(0, int(cy - r)); j <= std::min(height - 1, int(cy + r + 1)); ++j)
            for (int i = std::max(0, int(cx - r)); i <= std::min(width - 1, int(cx + r + 1)); ++i)
                if ((i + 0.5 - cx) * (i + 0.5 - cx) + (j + 0.5 - cy) * (j + 0.5 - cy) <= r * r)
                    pixels[static_cast<std::ptrdiff_t>(j) * stride + i] = 255;
    }
    cairo_surface_mark_dirty(mask);
    if (any) {
        cairo_save(cr);
        if (ink == Ink::Colour) {
            const Colour c = seriesColour(series);
            cairo_set_source_rgb(cr, c.red, c.green, c.blue);
        } else {
            cairo_set_source_rgb(cr, 0, 0, 0);
        }
        cairo_translate(cr, box.x - 4 / ppp, box.y - 4 / ppp);
        cairo_scale(cr, 1 / ppp, 1 / ppp);
        cairo_mask_surface(cr, mask, 0, 0);
        cairo_restore(cr);
    }
    cairo_surface_destroy(mask);
}

void drawMarkers(cairo_t* cr, const Figure& figure, const Panel& panel, const PlotFrame& frame, const Style& style) {
    cairo_save(cr);
    frame.outlinePath(cr);
    cairo_clip(cr);
    const double scale = markerScale(panel, frame);
    if (panel.markers.size() > kMostVectorMarkers) {
        const int kinds = static_cast<int>(std::max<std::size_t>(figure.seriesNames.size(), 1));
        for (int s = 0; s < kinds; ++s) stampMarkers(cr, panel, frame, s, style.ink, style.pixelsPerPoint, scale);
    } else {
        for (const Marker& m : panel.markers) {
            const PagePoint p = frame.toPage(m.row, m.column);
            drawMarker(cr, m.series, p.x, p.y, m.size * scale, style.ink);
        }
    }
    for (const Marker& m : panel.markers)
        if (m.highlighted) {
            const PagePoint p = frame.toPage(m.row, m.column);
            drawHighlight(cr, p.x, p.y, style.ink);
        }
    cairo_restore(cr);
}

double tickStep(double span, double length) {
    for (double step : {5.0, 10.0, 15.0, 30.0, 45.0, 60.0, 90.0})
        if (length * step / span >= 16.0) return step;
    return 90.0;
}

std::string angleText(double degrees) {
    char text[16];
    std::snprintf(text, sizeof text, "%g", std::round(degrees * 10) / 10 + 0.0);  // + 0.0: no "-0"
    return text;
}

// Marks along the rim every 30 degrees, a cross at the centre of a whole circle, short marks
// at 30 and 60 degrees along a sector's straight edges.
void polarMarks(cairo_t* cr, const Figure& figure, const PlotFrame& frame) {
    const PlotShape& s = figure.shape;
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.5);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
    if (s.window.cubicTriangle) return;
    for (int k = 0; k < 12; ++k) {
        const double azimuth = 30.0 * k;
        if (!s.window.contains(s.rim, azimuth)) continue;
        const PagePoint p = frame.toPage(s.rim, azimuth), out = frame.outward(s.rim, azimuth);
        cairo_move_to(cr, p.x, p.y);
        cairo_line_to(cr, p.x + 3 * out.x, p.y + 3 * out.y);
    }
    if (s.window.wholeTurn()) {
        const PagePoint c = frame.toPage(0, 0);
        cairo_move_to(cr, c.x - 2.5, c.y), cairo_line_to(cr, c.x + 2.5, c.y);
        cairo_move_to(cr, c.x, c.y - 2.5), cairo_line_to(cr, c.x, c.y + 2.5);
    } else {
        for (double edge : {s.window.start, s.window.end()})
            for (double polar = 30.0; polar < s.rim; polar += 30.0) {
                const PagePoint p = frame.toPage(polar, edge);
                const PagePoint across = frame.toPage(polar, edge + (edge == s.window.start ? 1.0 : -1.0));
                const double dx = across.x - p.x, dy = across.y - p.y, d = std::hypot(dx, dy);
                if (d <= 0) continue;
                cairo_move_to(cr, p.x, p.y);
                cairo_line_to(cr, p.x + 2.5 * dx / d, p.y + 2.5 * dy / d);
            }
    }
    cairo_stroke(cr);
}

// Numbered marks on all four sides of a square plot, and the names of its axes.
void squareAxes(cairo_t* cr, const Figure& figure, const Panel& panel, const PlotFrame& frame) {
    const PlotShape& s = figure.shape;
    const Box box = frame.box();
    const double rowLast = s.window.cubicTriangle ? triangleEdge(45.0) : s.rowLast;
    const double columnStep = tickStep(s.window.span, box.width);
    const double rowStep = tickStep(rowLast - s.rowFirst, box.height);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.5);
    cairo_set_dash(cr, nullptr, 0, 0);
    setFont(cr, kTickFont);
    for (double c = std::ceil(s.window.start / columnStep - 1e-9) * columnStep; c <= s.window.end() + 1e-9; c += columnStep) {
        const PagePoint top = frame.toPage(s.rowFirst, c);
        cairo_move_to(cr, top.x, box.y), cairo_line_to(cr, top.x, box.y + 2.5);
        cairo_move_to(cr, top.x, box.bottom()), cairo_line_to(cr, top.x, box.bottom() - 2.5);
        cairo_stroke(cr);
        showText(cr, angleText(c), {top.x, box.bottom() + 2.5}, 0.5, 0.0);
    }
    for (double r = std::ceil(s.rowFirst / rowStep - 1e-9) * rowStep; r <= rowLast + 1e-9; r += rowStep) {
        const PagePoint left = frame.toPage(r, s.window.start);
        cairo_move_to(cr, box.x, left.y), cairo_line_to(cr, box.x + 2.5, left.y);
        cairo_move_to(cr, box.right(), left.y), cairo_line_to(cr, box.right() - 2.5, left.y);
        cairo_stroke(cr);
        showText(cr, angleText(r), {box.x - 2.5, left.y}, 1.0, 0.5);
    }
    setFont(cr, kBorderFont);
    if (!panel.columnName.empty()) showText(cr, panel.columnName, {box.x + box.width / 2, box.bottom() + 12}, 0.5, 0.0);
    if (!panel.rowName.empty()) showUpwardText(cr, panel.rowName, {box.x - 27, box.y + box.height / 2});
}

void borderLabels(cairo_t* cr, const Panel& panel, const PlotFrame& frame) {
    setFont(cr, kBorderFont);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const BorderLabel& label : panel.borderLabels) {
        const PagePoint p = frame.toPage(label.row, label.column), out = frame.outward(label.row, label.column);
        const Box size = textSize(cr, label.text);
        // the text's middle so far out that its box clears the border
        const double reach = 3.0 + std::fabs(out.x) * size.width / 2 + std::fabs(out.y) * size.height / 2;
        showText(cr, label.text, {p.x + reach * out.x, p.y + reach * out.y}, 0.5, 0.5);
    }
}

// A text centred across the cell, smaller when it would not fit.
void centredText(cairo_t* cr, const std::string& text, const Box& cell, double y, double size, bool bold) {
    setFont(cr, size, bold);
    const double width = textSize(cr, text).width;
    if (width > cell.width) setFont(cr, size * cell.width / width, bold);
    showText(cr, text, {cell.x + cell.width / 2, y}, 0.5, 0.0);
}

}  // namespace

void drawPanel(cairo_t* cr, const Figure& figure, const Panel& panel, const PanelPlace& place, const Style& style) {
    cairo_save(cr);
    const std::unique_ptr<PlotFrame> frame = makeFrame(figure.shape, place.area);
    if (panel.field) {
        const GridField& field = *panel.field;
        if (style.ink == Ink::Colour && figure.fill != Fill::None)
            fillColours(cr, figure, field, *frame, style.pixelsPerPoint);
        if (style.ink == Ink::Monochrome && figure.minimaBelow > 0) dotMinima(cr, field, *frame, figure.minimaBelow);
        if (figure.lines) contourLevels(cr, figure, field, *frame, style.ink);
    }
    if (!panel.markers.empty()) drawMarkers(cr, figure, panel, *frame, style);

    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.8);
    cairo_set_dash(cr, nullptr, 0, 0);
    frame->outlinePath(cr);
    cairo_stroke(cr);
    if (figure.shape.square) squareAxes(cr, figure, panel, *frame);
    else polarMarks(cr, figure, *frame);
    borderLabels(cr, panel, *frame);

    cairo_set_source_rgb(cr, 0, 0, 0);
    centredText(cr, panel.title, place.cell, place.cell.y + 2, kPanelTitleFont, true);
    std::string caption = panel.caption;
    if (caption.empty() && panel.field) {
        const ValueRange range = panelRange(figure, panel);
        caption = range.empty() ? std::string("no values shown")
                                : "min " + levelText(range.low) + "   max " + levelText(range.high);
    }
    centredText(cr, caption, place.cell, place.cell.bottom() - kCaptionBand + 3, kCaptionFont, false);
    cairo_restore(cr);
}

}  // namespace drawing
