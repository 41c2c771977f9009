#pragma once

#include "GridField.h"
#include "KesaTestSupport.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace drawing::testing {

// A field on the 5 x 5 degree pole-figure grid: rows 0 to 90, columns 0 to 355, wrapping.
inline GridField poleFigureField(const std::function<double(double polar, double azimuth)>& value) {
    GridField field;
    field.rows = {0.0, 5.0, 19};
    field.columns = {0.0, 5.0, 72};
    field.wraps = true;
    for (int r = 0; r < 19; ++r)
        for (int c = 0; c < 72; ++c) field.values.push_back(value(5.0 * r, 5.0 * c));
    return field;
}

// Whether the pixel of an image surface at (x, y) is dark (all channels below half).
inline bool dark(cairo_surface_t* image, double x, double y) {
    const int stride = cairo_image_surface_get_stride(image);
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(image) || y >= cairo_image_surface_get_height(image)) return false;
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image) + static_cast<int>(y) * stride);
    const std::uint32_t p = row[static_cast<int>(x)];
    return ((p >> 16) & 0xff) < 128 && ((p >> 8) & 0xff) < 128 && (p & 0xff) < 128;
}

inline bool ghostscriptInstalled() { return std::system("gs --version > /dev/null 2>&1") == 0; }

// What ghostscript's bounding-box device finds drawn in a PostScript file: empty when it fails
// or finds nothing.
inline std::string renderedBox(const std::filesystem::path& file, bool eps) {
    const std::filesystem::path out = file.parent_path() / "gs.txt";
    const std::string command = std::string("gs -q -dSAFER -dBATCH -dNOPAUSE ") + (eps ? "-dEPSCrop " : "")
                                + "-sDEVICE=bbox \"" + file.string() + "\" > \"" + out.string() + "\" 2>&1";
    if (std::system(command.c_str()) != 0) return std::string();
    const std::string text = kesa::testing::readFile(out);
    return text.find("%%BoundingBox:") == std::string::npos ? std::string() : text;
}

inline std::string demoFile(const std::string& name) {
    return kesa::testing::readFile(std::string(QUINDOL_SOURCE_DIR "/data/workdir/") + name);
}

}  // namespace drawing::testing
