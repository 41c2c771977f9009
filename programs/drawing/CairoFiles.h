#pragma once

#include "Figure.h"
#include "PageLayout.h"

#include <cairo.h>

#include <filesystem>
#include <string>

// A figure on the surfaces of cairo. Each writer returns an empty text on success, else why
// not; a file is drawn into memory and written whole, or not at all.
namespace drawing {

// Black-and-white Encapsulated PostScript: every plot at its size on one page, the bounding
// box around them.
std::string writeEps(const std::filesystem::path& path, const Figure& figure, const std::string& creator);

// Black-and-white PostScript on A4 pages.
std::string writePs(const std::filesystem::path& path, const Figure& figure, const std::string& creator);

// The colour drawing as PNG, PDF or SVG, chosen by the file's extension (any case), laid out
// as `layout` (the window's) or, when that has no size, at the figure's own size; a PNG at
// `pixelsPerPoint`.
std::string writeColourFile(const std::filesystem::path& path, const Figure& figure, const PageLayout& layout = {},
                            double pixelsPerPoint = 3.0);

// Page `page` of `layout` at `pixelsPerPoint` as an image surface (the caller destroys it).
cairo_surface_t* renderPageImage(const Figure& figure, const PageLayout& layout, int page, Ink ink, double pixelsPerPoint);

}  // namespace drawing
