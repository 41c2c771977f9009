#include "LineLooks.h"

#include <algorithm>

namespace drawing {

LineLook lineLook(const Figure& figure, std::size_t levelIndex, Ink ink) {
    const double level = figure.levels.at(levelIndex);
    LineLook look;
    look.dashed = level < 1.0;
    if (figure.thickFrom > 0 || figure.mediumFrom > 0) {
        look.width = figure.thickFrom > 0 && level >= figure.thickFrom     ? 1.5
                     : figure.mediumFrom > 0 && level >= figure.mediumFrom ? 0.85
                                                                           : 0.4;
    } else {
        const auto firstSolid = std::find_if(figure.levels.begin(), figure.levels.end(), [](double l) { return l >= 1.0; });
        const std::ptrdiff_t solid = figure.levels.end() - firstSolid;
        const std::ptrdiff_t rank = static_cast<std::ptrdiff_t>(levelIndex) - (firstSolid - figure.levels.begin());
        look.width = look.dashed || solid <= 1 ? 0.45 : 0.45 + 1.05 * static_cast<double>(rank) / static_cast<double>(solid - 1);
    }
    if (ink == Ink::Colour) look.width *= 0.6;
    return look;
}

void applyLineLook(cairo_t* cr, const LineLook& look, Ink ink) {
    cairo_set_line_width(cr, look.width);
    const double dashes[] = {2.4, 1.6};
    cairo_set_dash(cr, dashes, look.dashed ? 2 : 0, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (ink == Ink::Colour) cairo_set_source_rgb(cr, 0.12, 0.12, 0.12);
    else cairo_set_source_rgb(cr, 0, 0, 0);
}

}  // namespace drawing
