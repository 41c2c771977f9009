#include "Markers.h"

#include "ColourScale.h"

#include <numbers>

namespace drawing {

void drawMarker(cairo_t* cr, int series, double x, double y, double size, Ink ink) {
    const double r = kMarkerSize * size / 2;
    const int kind = series % 8;
    if (ink == Ink::Colour) {
        const Colour c = seriesColour(series);
        cairo_set_source_rgb(cr, c.red, c.green, c.blue);
    } else {
        cairo_set_source_rgb(cr, 0, 0, 0);
    }
    cairo_set_line_width(cr, 0.35 * size + 0.15);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
    switch (kind) {
    case 0:
    case 3: cairo_arc(cr, x, y, r, 0, 2 * std::numbers::pi); break;
    case 1:
    case 5: cairo_rectangle(cr, x - r * 0.9, y - r * 0.9, 1.8 * r, 1.8 * r); break;
    case 2:
    case 6:
        cairo_move_to(cr, x, y - r * 1.1);
        cairo_line_to(cr, x + r, y + r * 0.7);
        cairo_line_to(cr, x - r, y + r * 0.7);
        cairo_close_path(cr);
        break;
    case 4:
        cairo_move_to(cr, x - r, y - r), cairo_line_to(cr, x + r, y + r);
        cairo_move_to(cr, x - r, y + r), cairo_line_to(cr, x + r, y - r);
        break;
    default:
        cairo_move_to(cr, x - r, y), cairo_line_to(cr, x + r, y);
        cairo_move_to(cr, x, y - r), cairo_line_to(cr, x, y + r);
        break;
    }
    if (kind == 0 || kind == 2 || kind == 5) cairo_fill(cr);
    else cairo_stroke(cr);
}

void drawHighlight(cairo_t* cr, double x, double y, Ink ink) {
    if (ink == Ink::Colour) cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
    else cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.8);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 3.2, 0, 2 * std::numbers::pi);
    cairo_move_to(cr, x - 4.5, y), cairo_line_to(cr, x + 4.5, y);
    cairo_move_to(cr, x, y - 4.5), cairo_line_to(cr, x, y + 4.5);
    cairo_stroke(cr);
}

}  // namespace drawing
