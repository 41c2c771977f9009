#include "TextDrawing.h"

#include <numbers>

namespace drawing {

void setFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

Box textSize(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return {0, 0, e.x_advance, e.height};
}

Box showText(cairo_t* cr, const std::string& text, PagePoint anchor, double alignX, double alignY) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    const double left = anchor.x - alignX * e.width;
    const double top = anchor.y - alignY * e.height;
    cairo_move_to(cr, left - e.x_bearing, top - e.y_bearing);
    cairo_show_text(cr, text.c_str());
    return {left, top, e.width, e.height};
}

void showUpwardText(cairo_t* cr, const std::string& text, PagePoint anchor) {
    cairo_save(cr);
    cairo_translate(cr, anchor.x, anchor.y);
    cairo_rotate(cr, -std::numbers::pi / 2);
    showText(cr, text, {0, 0}, 0.5, 0.5);
    cairo_restore(cr);
}

cairo_t* measuringContext() {
    thread_local cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    thread_local cairo_t* cr = cairo_create(surface);
    return cr;
}

}  // namespace drawing
