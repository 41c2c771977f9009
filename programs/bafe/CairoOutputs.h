#pragma once

#include "ContourDrawing.h"

#include <filesystem>
#include <string>

// The drawing on each kind of surface. Each returns an empty text on success, else why not.
namespace bafe {

// Black-and-white Encapsulated PostScript: every plot on one page, bounding box around it.
std::string writeEps(const std::filesystem::path& path, const PlotJob& job);

// Black-and-white PostScript on A4 pages.
std::string writePs(const std::filesystem::path& path, const PlotJob& job);

// The colour drawing as PNG, PDF or SVG, chosen by the file's extension (any case).
std::string writeColourFile(const std::filesystem::path& path, const PlotJob& job);

// Page `page` of `layout` at `pixelsPerPoint` as an image surface (the caller destroys it).
cairo_surface_t* renderPageImage(const PlotJob& job, const Layout& layout, int page, Style style, double pixelsPerPoint);

// A4 pages for printers and PostScript: the layout of the plots on them.
Layout a4Layout(const PlotJob& job);

}  // namespace bafe
