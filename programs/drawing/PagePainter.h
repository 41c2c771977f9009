#pragma once

#include "Figure.h"
#include "PageLayout.h"

#include <cairo.h>

namespace drawing {

// Page `page` of a laid-out figure on white: its title, its plots, its legend. `cr` is in
// points.
void drawPage(cairo_t* cr, const Figure& figure, const PageLayout& layout, int page, const Style& style);

}  // namespace drawing
