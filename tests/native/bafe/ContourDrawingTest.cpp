#include "CairoOutputs.h"
#include "BafeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bafe {
namespace {

// A figure whose value grows with the polar angle: 10 per 5 degrees (0 at the centre).
programs::PoleFigureData radialFigure() {
    programs::PoleFigureData data;
    for (int ring = 0; ring < programs::kGridRings; ++ring)
        for (int a = 0; a < data.azimuths; ++a) data.values.push_back(10 * ring);
    return data;
}

bool dark(cairo_surface_t* image, double x, double y) {
    const int stride = cairo_image_surface_get_stride(image);
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image) + static_cast<int>(y) * stride);
    const std::uint32_t p = row[static_cast<int>(x)];
    return ((p >> 16) & 0xff) < 128 && ((p >> 8) & 0xff) < 128 && (p & 0xff) < 128;
}

// The contour of level 90 lies at a polar angle of 45 degrees: at sqrt(2) sin(22.5 deg) of
// the radius in equal area, at tan(22.5 deg) in stereographic projection; nothing else is drawn
// along the way from the centre to the rim.
TEST(ContourDrawing, ContourLiesWhereTheProjectionPutsItsPolarAngle) {
    for (bool stereographic : {false, true}) {
        PlotJob job;
        job.options.radius = 3;
        job.options.levels = {90};
        job.options.stereographic = stereographic;
        job.plots.push_back({radialFigure(), "radial"});
        const Layout layout = layoutPlots(job, 0);
        const double scale = 4;
        cairo_surface_t* image = renderPageImage(job, layout, 0, Style::Monochrome, scale);
        const double cx = (layout.margin + layout.cellWidth / 2) * scale;
        const double cy = (layout.margin + layout.top + 16 + layout.radius + 4) * scale;
        const double radius = layout.radius * scale;
        const double expected = stereographic ? std::tan(std::acos(-1.0) / 8) : std::sqrt(2.0) * std::sin(std::acos(-1.0) / 8);
        for (double angle : {0.3, 2.0, 4.0}) {
            bool found = false;
            for (double f = expected - 0.02; f <= expected + 0.02; f += 0.002)
                found = found || dark(image, cx + f * radius * std::cos(angle), cy - f * radius * std::sin(angle));
            EXPECT_TRUE(found) << (stereographic ? "stereographic" : "equal area") << " at " << angle;
            for (double f : {0.15, expected - 0.1, expected + 0.1, 0.9})
                EXPECT_FALSE(dark(image, cx + f * radius * std::cos(angle), cy - f * radius * std::sin(angle)))
                    << f << " at " << angle;
        }
        EXPECT_TRUE(dark(image, cx + radius + 0.5 * scale * 0.4, cy) || dark(image, cx + radius, cy));  // the rim
        cairo_surface_destroy(image);
    }
}

TEST(ContourDrawing, ColourScaleRunsFromDarkBlueToYellow) {
    double r, g, b, r1, g1, b1;
    scaleColour(0.0, r, g, b);
    scaleColour(1.0, r1, g1, b1);
    EXPECT_GT(b, r);
    EXPECT_GT(r1, b1);
    EXPECT_GT(g1, g);
    // lightness grows along the scale
    double last = -1;
    for (int i = 0; i <= 10; ++i) {
        scaleColour(i / 10.0, r, g, b);
        const double luma = 0.2126 * r + 0.7152 * g + 0.0722 * b;
        EXPECT_GT(luma, last);
        last = luma;
    }
}

}  // namespace
}  // namespace bafe
