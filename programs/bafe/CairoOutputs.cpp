#include "CairoOutputs.h"

#include "ProgramFiles.h"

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

// Cairo writes a file's bytes here; the file is then written whole by the suite's helper, so
// nothing planted at its name or at a temporary name is followed, and a failed write leaves
// neither a part nor a changed file.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string commit(cairo_status_t status, const std::string& bytes, const fs::path& path) {
    if (status != CAIRO_STATUS_SUCCESS) return std::string("cannot write ") + path.string() + ": " + cairo_status_to_string(status);
    if (!programs::writeWholeFile(path, bytes)) return "cannot write " + path.string();
    return std::string();
}

// Draws every page onto `surface`, which writes into `bytes`, and finishes it; the bytes
// become the file at `path` only when all went well.
std::string finish(cairo_surface_t* surface, const PlotJob& job, const Layout& layout, Style style,
                   const std::string& bytes, const fs::path& path) {
    cairo_t* cr = cairo_create(surface);
    for (int page = 0; page < layout.pages; ++page) {
        drawPage(cr, job, layout, page, style);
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

}  // namespace

std::string writeEps(const fs::path& path, const PlotJob& job) {
    const Layout layout = layoutPlots(job, 0);
    std::string bytes;
    cairo_surface_t* surface = cairo_ps_surface_create_for_stream(appendBytes, &bytes, layout.width, layout.height);
    cairo_ps_surface_set_eps(surface, 1);
    cairo_ps_surface_dsc_comment(surface, "%%Title: BAFE contour plots");
    return finish(surface, job, layout, Style::Monochrome, bytes, path);
}

std::string writePs(const fs::path& path, const PlotJob& job) {
    const Layout layout = a4Layout(job);
    std::string bytes;
    cairo_surface_t* surface = cairo_ps_surface_create_for_stream(appendBytes, &bytes, layout.width, layout.height);
    cairo_ps_surface_dsc_comment(surface, "%%Title: BAFE contour plots");
    return finish(surface, job, layout, Style::Monochrome, bytes, path);
}

std::string writeColourFile(const fs::path& path, const PlotJob& job) {
    const Layout layout = layoutPlots(job, 0);
    const std::string ext = lowerExtension(path);
    std::string bytes;
    if (ext == ".pdf") {
        cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(appendBytes, &bytes, layout.width, layout.height);
        return finish(surface, job, layout, Style::Colour, bytes, path);
    }
    if (ext == ".svg") {
        cairo_surface_t* surface = cairo_svg_surface_create_for_stream(appendBytes, &bytes, layout.width, layout.height);
        return finish(surface, job, layout, Style::Colour, bytes, path);
    }
    if (ext == ".png") {
        cairo_surface_t* image = renderPageImage(job, layout, 0, Style::Colour, 3.0);
        const cairo_status_t status = cairo_surface_write_to_png_stream(image, appendBytes, &bytes);
        cairo_surface_destroy(image);
        return commit(status, bytes, path);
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
