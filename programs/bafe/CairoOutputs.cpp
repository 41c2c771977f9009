#include "CairoOutputs.h"


#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo-svg.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace bafe {
namespace {

namespace fs = std::filesystem;

constexpr double kA4Width = 595.276, kA4Height = 841.890;

// The temporary file replaces `path` when the surface wrote it whole; otherwise it goes.
std::string commit(cairo_status_t status, const fs::path& temporary, const fs::path& path) {
    std::error_code error;
    if (status != CAIRO_STATUS_SUCCESS) {
        fs::remove(temporary, error);
        return std::string("cannot write ") + path.string() + ": " + cairo_status_to_string(status);
    }
    fs::rename(temporary, path, error);
    return error ? "cannot write " + path.string() + ": " + error.message() : std::string();
}

// Draws every page onto `surface` and finishes it; the surface writes to a temporary file,
// which replaces `path` only when all went well.
std::string finish(cairo_surface_t* surface, const PlotJob& job, const Layout& layout, Style style,
                   const fs::path& temporary, const fs::path& path) {
    cairo_t* cr = cairo_create(surface);
    for (int page = 0; page < layout.pages; ++page) {
        drawPage(cr, job, layout, page, style);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    return commit(status, temporary, path);
}

fs::path temporaryFor(const fs::path& path) {
    fs::path temporary = path;
    temporary += ".part";
    return temporary;
}

std::string lowerExtension(const fs::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

}  // namespace

std::string writeEps(const fs::path& path, const PlotJob& job) {
    const Layout layout = layoutPlots(job, 0);
    const fs::path temporary = temporaryFor(path);
    cairo_surface_t* surface = cairo_ps_surface_create(temporary.c_str(), layout.width, layout.height);
    cairo_ps_surface_set_eps(surface, 1);
    cairo_ps_surface_dsc_comment(surface, "%%Title: BAFE contour plots");
    return finish(surface, job, layout, Style::Monochrome, temporary, path);
}

std::string writePs(const fs::path& path, const PlotJob& job) {
    const Layout layout = a4Layout(job);
    const fs::path temporary = temporaryFor(path);
    cairo_surface_t* surface = cairo_ps_surface_create(temporary.c_str(), layout.width, layout.height);
    cairo_ps_surface_dsc_comment(surface, "%%Title: BAFE contour plots");
    return finish(surface, job, layout, Style::Monochrome, temporary, path);
}

std::string writeColourFile(const fs::path& path, const PlotJob& job) {
    const Layout layout = layoutPlots(job, 0);
    const std::string ext = lowerExtension(path);
    const fs::path temporary = temporaryFor(path);
    if (ext == ".pdf") {
        cairo_surface_t* surface = cairo_pdf_surface_create(temporary.c_str(), layout.width, layout.height);
        return finish(surface, job, layout, Style::Colour, temporary, path);
    }
    if (ext == ".svg") {
        cairo_surface_t* surface = cairo_svg_surface_create(temporary.c_str(), layout.width, layout.height);
        return finish(surface, job, layout, Style::Colour, temporary, path);
    }
    if (ext == ".png") {
        cairo_surface_t* image = renderPageImage(job, layout, 0, Style::Colour, 3.0);
        const cairo_status_t status = cairo_surface_write_to_png(image, temporary.c_str());
        cairo_surface_destroy(image);
        return commit(status, temporary, path);
    }
    return "the file type of " + path.filename().string() + " is not one of PNG, PDF and SVG";
}

Layout a4Layout(const PlotJob& job) {
    Layout layout = layoutPlots(job, kA4Height);
    layout.width = kA4Width;
    layout.height = kA4Height;
    return layout;
}

cairo_surface_t* renderPageImage(const PlotJob& job, const Layout& layout, int page, Style style, double pixelsPerPoint) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                                        static_cast<int>(std::ceil(layout.width * pixelsPerPoint)),
                                                        static_cast<int>(std::ceil(layout.height * pixelsPerPoint)));
    cairo_t* cr = cairo_create(image);
    cairo_scale(cr, pixelsPerPoint, pixelsPerPoint);
    drawPage(cr, job, layout, page, style);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    return image;
}

}  // namespace bafe
