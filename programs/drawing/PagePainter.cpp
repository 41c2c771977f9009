#include "PagePainter.h"

#include "Decoration.h"
#include "Legend.h"
#include "PanelPainter.h"
#include "TextDrawing.h"

namespace drawing {

void drawPage(cairo_t* cr, const Figure& figure, const PageLayout& layout, int page, const Style& style) {
    using namespace decoration;
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    setFont(cr, kTitleFont, true);
    std::string title = figure.title;
    if (layout.pages > 1) title += "  (page " + std::to_string(page + 1) + " of " + std::to_string(layout.pages) + ")";
    const double width = textSize(cr, title).width, room = layout.width - 2 * layout.margin;
    if (width > room) setFont(cr, kTitleFont * room / width, true);
    showText(cr, title, {layout.margin, layout.margin + 2}, 0.0, 0.0);
    for (std::size_t i = 0; i < figure.panels.size(); ++i)
        if (layout.places[i].page == page) drawPanel(cr, figure, figure.panels[i], layout.places[i], style);
    drawLegend(cr, figure, style, layout.legend);
    cairo_restore(cr);
}

}  // namespace drawing
