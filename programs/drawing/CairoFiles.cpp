#include "CairoFiles.h"

#include "PagePainter.h"
#include "ProgramFiles.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo-svg.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace drawing {
namespace {

namespace fs = std::filesystem;

// cairo's writer: appends to a string.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The file takes the bytes whole, or keeps what it held.
std::string commit(cairo_status_t status, const std::string& bytes, const fs::path& path) {
    if (status != CAIRO_STATUS_SUCCESS) return "cannot write " + path.string() + ": " + cairo_status_to_string(status);
    if (!programs::writeWholeFile(path, bytes)) return "cannot write " + path.string();
    return std::string();
}

// Draws every page onto `surface`, which writes into `bytes`, and finishes it.
std::string finish(cairo_surface_t* surface, const std::string& bytes, const Figure& figure, const PageLayout& layout,
                   const Style& style, const fs::path& path) {
    cairo_t* cr = cairo_create(surface);
    for (int page = 0; page < layout.pages; ++page) {
        drawPage(cr, figure, layout, page, style);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    return commit(status, bytes, path);
}

std::string lowerExtension(const fs::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

cairo_surface_t* postScriptSurface(std::string& bytes, const PageLayout& layout, bool eps, const std::string& creator) {
    cairo_surface_t* surface = cairo_ps_surface_create_for_stream(append, &bytes, layout.width, layout.height);
    cairo_ps_surface_set_eps(surface, eps ? 1 : 0);
    cairo_ps_surface_dsc_comment(surface, ("%%Title: " + creator + " plots").c_str());
    return surface;
}

}  // namespace

std::string writeEps(const fs::path& path, const Figure& figure, const std::string& creator) {
    const PageLayout layout = fixedLayout(figure, Ink::Monochrome, kA4Width, 0);
    std::string bytes;
    return finish(postScriptSurface(bytes, layout, true, creator), bytes, figure, layout, {Ink::Monochrome, 4.0}, path);
}

std::string writePs(const fs::path& path, const Figure& figure, const std::string& creator) {
    const PageLayout layout = fixedLayout(figure, Ink::Monochrome, kA4Width, kA4Height);
    std::string bytes;
    return finish(postScriptSurface(bytes, layout, false, creator), bytes, figure, layout, {Ink::Monochrome, 4.0}, path);
}

std::string writeColourFile(const fs::path& path, const Figure& figure, const PageLayout& given, double pixelsPerPoint) {
    const PageLayout layout = given.width > 0 ? given : fixedLayout(figure, Ink::Colour, kA4Width, 0);
    const std::string ext = lowerExtension(path);
    const Style style{Ink::Colour, 3.0};
    std::string bytes;
    if (ext == ".pdf")
        return finish(cairo_pdf_surface_create_for_stream(append, &bytes, layout.width, layout.height), bytes, figure,
                      layout, style, path);
    if (ext == ".svg")
        return finish(cairo_svg_surface_create_for_stream(append, &bytes, layout.width, layout.height), bytes, figure,
                      layout, style, path);
    if (ext == ".png") {
        cairo_surface_t* image = renderPageImage(figure, layout, 0, Ink::Colour, pixelsPerPoint);
        const cairo_status_t status = cairo_surface_write_to_png_stream(image, append, &bytes);
        cairo_surface_destroy(image);
        return commit(status, bytes, path);
    }
    return "the file type of " + path.filename().string() + " is not one of PNG, PDF and SVG";
}

cairo_surface_t* renderPageImage(const Figure& figure, const PageLayout& layout, int page, Ink ink, double pixelsPerPoint) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                                        static_cast<int>(std::ceil(layout.width * pixelsPerPoint)),
                                                        static_cast<int>(std::ceil(layout.height * pixelsPerPoint)));
    cairo_t* cr = cairo_create(image);
    cairo_scale(cr, pixelsPerPoint, pixelsPerPoint);
    drawPage(cr, figure, layout, page, {ink, pixelsPerPoint});
    cairo_destroy(cr);
    cairo_surface_flush(image);
    return image;
}

}  // namespace drawing
