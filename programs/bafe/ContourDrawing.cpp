#include "ContourDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace bafe {
namespace {

constexpr double kCentimetre = 72.0 / 2.54;
const double kPi = std::acos(-1.0);
const double kDegree = kPi / 180.0;

template <typename... Values>
std::string format(const char* pattern, Values... values) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

// Distance from the centre, as a fraction of the radius, of the polar angle theta.
double projected(double theta, bool stereographic) {
    return stereographic ? std::tan(theta / 2) : std::sqrt(2.0) * std::sin(theta / 2);
}

double polarOf(double r, bool stereographic) {
    return stereographic ? 2 * std::atan(r) : 2 * std::asin(std::min(1.0, r / std::sqrt(2.0)));
}

// The part of the circle a plot shows: a sector of azimuths, or the cubic standard triangle
// 001-101-111 (azimuth 0 to 45 degrees, z >= x), enlarged to fill the plot.
struct Frame {
    double cx = 0, cy = 0, radius = 0;  // centre and radius of the projection in points
    double sector = 360;                // degrees of azimuth shown
    bool triangle = false;
    bool stereographic = false;

    void point(double theta, double phi, double& x, double& y) const {
        const double r = radius * projected(theta, stereographic);
        x = cx + r * std::cos(phi);
        y = cy - r * std::sin(phi);
    }
    bool inside(double theta, double phi) const {
        if (triangle) return phi >= -1e-9 && phi <= 45 * kDegree + 1e-9 && std::tan(theta) * std::cos(phi) <= 1 + 1e-9;
        return phi >= -1e-9 && phi <= sector * kDegree + 1e-9;
    }
};

// Largest polar angle of the triangle's edge 101-111 at azimuth phi.
double triangleEdge(double phi) { return std::atan(1.0 / std::cos(phi)); }

void outlinePath(cairo_t* cr, const Frame& f) {
    double x, y;
    cairo_new_path(cr);
    if (f.triangle) {
        cairo_move_to(cr, f.cx, f.cy);
        for (int i = 0; i <= 45; ++i) {
            const double phi = i * kDegree;
            f.point(triangleEdge(phi), phi, x, y);
            cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        return;
    }
    if (f.sector >= 360) {
        cairo_arc(cr, f.cx, f.cy, f.radius * projected(kPi / 2, f.stereographic), 0, 2 * kPi);
        return;
    }
    cairo_move_to(cr, f.cx, f.cy);
    cairo_arc_negative(cr, f.cx, f.cy, f.radius * projected(kPi / 2, f.stereographic), 0, -f.sector * kDegree);
    cairo_close_path(cr);
}

// Values of a plot between its grid nodes, bilinear in polar angle and azimuth.
struct Field {
    const programs::PoleFigureData& data;
    bool wraps() const { return data.phiMax + data.phiStep >= 359.99; }

    double at(double theta, double phi) const {
        const double ring = std::clamp(theta / (programs::kGridStep * kDegree), 0.0, programs::kGridRings - 1.0);
        double column = phi / (data.phiStep * kDegree);
        if (wraps()) column = std::fmod(column + data.azimuths * 10.0, static_cast<double>(data.azimuths));
        else column = std::clamp(column, 0.0, data.azimuths - 1.0);
        const int r0 = std::min(static_cast<int>(ring), programs::kGridRings - 2);
        const int c0 = std::min(static_cast<int>(column), data.azimuths - (wraps() ? 1 : 2));
        const int c1 = wraps() ? (c0 + 1) % data.azimuths : c0 + 1;
        const double u = ring - r0, v = column - c0;
        return (1 - u) * ((1 - v) * data.value(r0, c0) + v * data.value(r0, c1))
               + u * ((1 - v) * data.value(r0 + 1, c0) + v * data.value(r0 + 1, c1));
    }
};

// Filled bands: a raster of the band colours, pixel by pixel through the inverse projection.
void fillBands(cairo_t* cr, const Frame& f, const Field& field, const std::vector<int>& sortedLevels, int bandsInUse) {
    const double pixelsPerPoint = 2.0;
    const int size = static_cast<int>(std::ceil(2 * f.radius * pixelsPerPoint * 1.5)) + 2;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size, size);
    unsigned char* pixels = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const double origin = size / 2.0;
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            const double dx = (i + 0.5 - origin) / pixelsPerPoint / f.radius;
            const double dy = (origin - j - 0.5) / pixelsPerPoint / f.radius;
            const double r = std::hypot(dx, dy);
            double red = 1, green = 1, blue = 1;
            if (r <= projected(kPi / 2, f.stereographic) + 0.01) {
                const double theta = std::min(polarOf(r, f.stereographic), kPi / 2);
                double phi = std::atan2(dy, dx);
                if (phi < 0) phi += 2 * kPi;
                const double value = field.at(theta, phi);
                const auto band = std::upper_bound(sortedLevels.begin(), sortedLevels.end(), value) - sortedLevels.begin();
                scaleColour(bandsInUse == 0 ? 0.5 : double(band) / bandsInUse, red, green, blue);
            }
            std::uint32_t* p = reinterpret_cast<std::uint32_t*>(pixels + j * stride) + i;
            *p = (std::uint32_t(red * 255) << 16) | (std::uint32_t(green * 255) << 8) | std::uint32_t(blue * 255);
        }
    cairo_surface_mark_dirty(image);
    cairo_save(cr);
    outlinePath(cr, f);
    cairo_clip(cr);
    cairo_translate(cr, f.cx - origin / pixelsPerPoint, f.cy - origin / pixelsPerPoint);
    cairo_scale(cr, 1 / pixelsPerPoint, 1 / pixelsPerPoint);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(image);
}

// Contour lines by marching squares over the grid cells in (polar angle, azimuth), each
// crossing found by linear interpolation along the cell's edges.
void contourLines(cairo_t* cr, const Frame& f, const programs::PoleFigureData& data, int level) {
    const int columns = data.phiMax + data.phiStep >= 359.99 ? data.azimuths : data.azimuths - 1;
    const double ringStep = programs::kGridStep * kDegree, phiStep = data.phiStep * kDegree;
    cairo_new_path(cr);
    for (int r = 0; r + 1 < programs::kGridRings; ++r)
        for (int c = 0; c < columns; ++c) {
            const int c1 = (c + 1) % data.azimuths;
            // corners counter-clockwise in (ring, column): (r, c), (r, c1), (r+1, c1), (r+1, c)
            const std::array<double, 4> v = {double(data.value(r, c)), double(data.value(r, c1)),
                                             double(data.value(r + 1, c1)), double(data.value(r + 1, c))};
            const std::array<std::array<double, 2>, 4> corner = {
                {{double(r), double(c)}, {double(r), c + 1.0}, {r + 1.0, c + 1.0}, {r + 1.0, double(c)}}};
            int mask = 0;
            for (int k = 0; k < 4; ++k) mask |= (v[k] >= level ? 1 : 0) << k;
            if (mask == 0 || mask == 15) continue;
            std::vector<std::array<double, 2>> crossings;
            for (int k = 0; k < 4; ++k) {
                const int n = (k + 1) % 4;
                if ((v[k] >= level) == (v[n] >= level)) continue;
                const double t = (level - v[k]) / (v[n] - v[k]);
                crossings.push_back({corner[k][0] + t * (corner[n][0] - corner[k][0]),
                                     corner[k][1] + t * (corner[n][1] - corner[k][1])});
            }
            // Four crossings: a saddle. The pairs as found cut off corners 1 and 3, which is right
            // when the cell's mean lies on corner 0's side; otherwise cut off corners 0 and 2.
            const bool meanAbove = (v[0] + v[1] + v[2] + v[3]) / 4 >= level;
            if (crossings.size() == 4 && meanAbove != (v[0] >= level))
                std::rotate(crossings.begin(), crossings.begin() + 1, crossings.end());
            for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
                double x, y;
                const auto& a = crossings[k];
                const auto& b = crossings[k + 1];
                f.point(a[0] * ringStep, a[1] * phiStep, x, y);
                cairo_move_to(cr, x, y);
                f.point(b[0] * ringStep, b[1] * phiStep, x, y);
                cairo_line_to(cr, x, y);
            }
        }
    cairo_stroke(cr);
}

void text(cairo_t* cr, double x, double y, double size, const std::string& s, bool centred) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, s.c_str(), &extents);
    cairo_move_to(cr, centred ? x - extents.width / 2 - extents.x_bearing : x, y);
    cairo_show_text(cr, s.c_str());
}

std::vector<int> sortedLevels(const BafeConfiguration& o) {
    std::vector<int> levels = o.levels;
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

// The colour scale spans the bands the job's values reach, so all its plots share one key.
int bandsInUse(const PlotJob& job, const std::vector<int>& levels) {
    int top = 0;
    for (const Plot& p : job.plots)
        for (int v : p.data.values) top = std::max(top, v);
    return static_cast<int>(std::upper_bound(levels.begin(), levels.end(), top) - levels.begin());
}

// The key of the colour bands: a swatch per band with the level it starts at.
void colourKey(cairo_t* cr, const PlotJob& job, double x, double y) {
    const std::vector<int> levels = sortedLevels(job.options);
    const int bands = bandsInUse(job, levels);
    cairo_set_font_size(cr, 7);
    for (int band = 0; band <= bands; ++band) {
        double red, green, blue;
        scaleColour(bands == 0 ? 0.5 : double(band) / bands, red, green, blue);
        cairo_set_source_rgb(cr, red, green, blue);
        cairo_rectangle(cr, x, y - 7, 12, 8);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        const std::string label = band == 0 ? (levels.empty() ? std::string("all") : format("< %.2f", levels[0] / 100.0))
                                            : format("%.2f", levels[band - 1] / 100.0);
        cairo_move_to(cr, x + 14, y);
        cairo_show_text(cr, label.c_str());
        cairo_text_extents_t extents;
        cairo_text_extents(cr, label.c_str(), &extents);
        x += 14 + extents.x_advance + 8;
    }
}

void drawPlot(cairo_t* cr, const PlotJob& job, const Plot& plot, double cellX, double cellY, const Layout& layout,
              Style style) {
    const BafeConfiguration& o = job.options;
    const programs::PoleFigureData& data = plot.data;
    Frame f;
    f.stereographic = o.stereographic;
    f.triangle = o.cubicTriangle;
    f.sector = std::min(360.0 / std::max(o.sectors, 1), data.phiMax + data.phiStep >= 359.99 ? 360.0 : data.phiMax);
    const double labelSpace = 16;
    f.radius = layout.radius / projected(kPi / 2, f.stereographic);
    f.cx = cellX + layout.cellWidth / 2;
    f.cy = cellY + labelSpace + layout.radius + 4;
    if (f.triangle) {
        // the triangle's widest reach, its corner 101, across the plot's square
        f.radius = 1.9 * layout.radius / projected(kPi / 4, f.stereographic);
        f.cx = cellX + layout.cellWidth / 2 - 0.95 * layout.radius;
        f.cy = cellY + labelSpace + 4 + 1.95 * layout.radius;
    } else if (f.sector <= 90) {
        // a quadrant or less fills the plot's square from its lower left corner
        f.radius = 1.9 * layout.radius / projected(kPi / 2, f.stereographic);
        f.cx = cellX + layout.cellWidth / 2 - 0.95 * layout.radius;
        f.cy = cellY + labelSpace + 4 + 1.95 * layout.radius;
    }

    const std::vector<int> levels = sortedLevels(o);
    const Field field{data};
    if (style == Style::Colour) fillBands(cr, f, field, levels, bandsInUse(job, levels));

    // values at the nodes shown
    int low = 1 << 30, high = -(1 << 30);
    for (int r = 0; r < programs::kGridRings; ++r)
        for (int c = 0; c < data.azimuths; ++c)
            if (f.inside(r * programs::kGridStep * kDegree, c * data.phiStep * kDegree)) {
                low = std::min(low, data.value(r, c));
                high = std::max(high, data.value(r, c));
            }

    cairo_save(cr);
    outlinePath(cr, f);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int level : levels) {
        double width = 0.6;
        if (o.cubicTriangle) width = level >= o.cutoff1 && o.cutoff1 > 0 ? 1.5 : (level >= o.cutoff2 && o.cutoff2 > 0 ? 0.9 : 0.4);
        cairo_set_line_width(cr, width);
        contourLines(cr, f, data, level);
    }
    if (!o.cubicTriangle && o.cutoff1 > 0) {
        // minima: a dot at every other node below the first cutoff
        for (int r = 0; r < programs::kGridRings; r += 2)
            for (int c = 0; c < data.azimuths; c += 2)
                if (data.value(r, c) < o.cutoff1) {
                    double x, y;
                    f.point(r * programs::kGridStep * kDegree, c * data.phiStep * kDegree, x, y);
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x, y, 0.45, 0, 2 * kPi);
                }
        cairo_fill(cr);
    }
    cairo_restore(cr);

    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.8);
    outlinePath(cr, f);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    text(cr, cellX + layout.cellWidth / 2, cellY + 11, 10, plot.label, true);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    const std::string range = low > high ? std::string("no values") : format("min %.2f  max %.2f", low / 100.0, high / 100.0);
    text(cr, cellX + layout.cellWidth / 2, cellY + layout.cellHeight - 6, 8, range, true);
}

}  // namespace

void scaleColour(double fraction, double& red, double& green, double& blue) {
    // viridis at nine stops, linearly between them
    static constexpr double kStops[9][3] = {{0.267, 0.005, 0.329}, {0.283, 0.141, 0.458}, {0.254, 0.265, 0.530},
                                            {0.207, 0.372, 0.553}, {0.164, 0.471, 0.558}, {0.128, 0.567, 0.551},
                                            {0.135, 0.659, 0.518}, {0.478, 0.821, 0.318}, {0.993, 0.906, 0.144}};
    const double x = std::clamp(fraction, 0.0, 1.0) * 8;
    const int i = std::min(static_cast<int>(x), 7);
    const double t = x - i;
    red = kStops[i][0] + t * (kStops[i + 1][0] - kStops[i][0]);
    green = kStops[i][1] + t * (kStops[i + 1][1] - kStops[i][1]);
    blue = kStops[i][2] + t * (kStops[i + 1][2] - kStops[i][2]);
}

Layout layoutPlots(const PlotJob& job, double pageLimit) {
    Layout l;
    l.radius = job.options.radius * kCentimetre;
    l.margin = 0.8 * kCentimetre;
    l.top = 28;  // the title
    const double usableWidth = 21.0 * kCentimetre - 2 * l.margin;
    if (pageLimit > 0) {
        // a plot larger than the page is drawn as large as the page allows
        const double widest = (usableWidth - 0.8 * kCentimetre) / 2;
        const double tallest = (pageLimit - 2 * l.margin - l.top - 26 - 34) / 2;
        l.radius = std::min({l.radius, widest, tallest});
    }
    l.cellWidth = 2 * l.radius + 0.8 * kCentimetre;
    l.cellHeight = 2 * l.radius + 34;
    const int count = std::max<int>(1, static_cast<int>(job.plots.size()));
    l.columns = std::clamp(static_cast<int>(usableWidth / l.cellWidth), 1, count);
    const int rows = (count + l.columns - 1) / l.columns;
    l.rowsPerPage = rows;
    if (pageLimit > 0)
        l.rowsPerPage = std::clamp(static_cast<int>((pageLimit - 2 * l.margin - l.top - 20) / l.cellHeight), 1, rows);
    l.pages = (rows + l.rowsPerPage - 1) / l.rowsPerPage;
    l.width = 2 * l.margin + l.columns * l.cellWidth;
    l.height = 2 * l.margin + l.top + l.rowsPerPage * l.cellHeight + 26;
    return l;
}

void drawPage(cairo_t* cr, const PlotJob& job, const Layout& layout, int page, Style style) {
    const BafeConfiguration& o = job.options;
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    text(cr, layout.margin, layout.margin + 12, 11, o.title, false);
    const int perPage = layout.columns * layout.rowsPerPage;
    const int first = page * perPage;
    for (int i = first; i < std::min<int>(first + perPage, static_cast<int>(job.plots.size())); ++i) {
        const int slot = i - first;
        const double x = layout.margin + (slot % layout.columns) * layout.cellWidth;
        const double y = layout.margin + layout.top + (slot / layout.columns) * layout.cellHeight;
        drawPlot(cr, job, job.plots[i], x, y, layout, style);
    }
    std::string levels;
    for (int level : o.levels) levels += format(" %.2f", level / 100.0);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    const std::string legend = std::string(o.stereographic ? "Stereographic" : "Equal area") + " projection, "
                               + (o.misorientation ? "misorientation" : "orientation") + " data, "
                               + (o.linear ? "linear" : "logarithmic") + " contour levels in m.r.d."
                               + (style == Style::Colour ? ", colour bands from each level:" : ":");
    text(cr, layout.margin, layout.height - layout.margin - 12, 7, legend, false);
    if (style == Style::Colour) colourKey(cr, job, layout.margin, layout.height - layout.margin - 2);
    else text(cr, layout.margin, layout.height - layout.margin - 3, 7, levels.empty() ? std::string(" none") : levels, false);
    cairo_restore(cr);
}

}  // namespace bafe
