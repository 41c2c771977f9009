/*
 * Draws figures and checks the results: pixels on rendered pages, layout boxes, PostScript output
 * through ghostscript, line looks, listed maxima and the colour scale. radialFigure builds one
 * synthetic plot whose single level is a known ring. demoFigure builds copies of the three plots
 * from the demo pole-figure file, round or square. fixedLayout places plots at the figure's unit
 * size over one or more pages, while fittedLayout scales them into a given area. renderPageImage
 * draws one page of a layout into an image surface, which each test frees with
 * cairo_surface_destroy.
 */
#include "CairoFiles.h"
#include "ColourScale.h"
#include "ContourLevels.h"
#include "DrawingTestSupport.h"
#include "LineLooks.h"
#include "PlotSource.h"
#include "SelectedPlots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace drawing {
namespace {

// The field polar / 10 reaches the level 4.5 at a polar angle of 45 degrees. The unit is 3 cm in
// points (about 85.04), and the test below expects it to become the plot's radius.
Figure radialFigure(Projection projection) {
    Figure figure;
    figure.title = "Radial";
    figure.shape.projection = projection;
    Panel panel;
    panel.title = "radial";
    panel.field = testing::poleFigureField([](double polar, double) { return polar / 10; });
    figure.panels.push_back(panel);
    figure.levels = {4.5};
    figure.unit = 3 * 72 / 2.54;
    return figure;
}

// The plots cycle through the demo file's three plots (i % 3), and the shape is taken from the
// first one, either square or equal-area polar.
Figure demoFigure(int copies, bool square) {
    const PlotSourceRead read = plotSourceFromBytes(testing::demoFile("DEMO1.XPa"));
    std::vector<SourcePlot> plots;
    for (int i = 0; i < copies; ++i) plots.push_back(read.source->plots[i % 3]);
    Figure figure;
    figure.title = "Demo";
    figure.shape = square ? squareShape(plots[0], {}) : polarShape(plots[0], Projection::EqualArea, {});
    figure.panels = panelsOf(plots, figure.shape);
    figure.levels = {0.5, 0.71, 1.0, 1.41, 2.0, 2.83};
    figure.minimaBelow = 1.0;
    figure.notes = {"A note under the plots that says what they show."};
    return figure;
}

// The level 4.5 of the field polar / 10 lies at a polar angle of 45 degrees: at sqrt(2)
// sin(22.5 deg) of the radius in equal area, at tan(22.5 deg) in stereographic projection,
// and nothing else is drawn on the way from the centre to the rim.
TEST(PageDrawing, AContourLiesWhereTheProjectionPutsItsPolarAngle) {
    for (Projection projection : {Projection::EqualArea, Projection::Stereographic}) {
        const Figure figure = radialFigure(projection);
        const PageLayout layout = fixedLayout(figure, Ink::Monochrome, kA4Width, 0);
        const double scale = 4;
        // Four pixels per point, so the 85.04-point radius becomes about 340 pixels.
        cairo_surface_t* image = renderPageImage(figure, layout, 0, Ink::Monochrome, scale);
        const Box area = layout.places[0].area;
        // The centre of the plot area in pixels. The samples below subtract the sine term from cy
        // because page y runs down while the angle runs counter-clockwise.
        const double cx = (area.x + area.width / 2) * scale, cy = (area.y + area.height / 2) * scale;
        const double radius = area.width / 2 * scale;
        EXPECT_NEAR(radius, 3 * 72 / 2.54 * scale, 1e-6);
        // This gives about 0.5412 of the radius in equal area (sqrt(2) sin 22.5°) and 0.4142 in
        // stereographic projection (tan 22.5°).
        const double expected = radialDistance(projection, 45, 90);
        for (double angle : {0.3, 2.0, 4.0}) {
            bool found = false;
            // The search covers ±0.02 of the radius in 21 steps of 0.002, about 0.7 pixel apart at
            // a 340-pixel radius, so a stroke one pixel wide cannot be stepped over.
            for (double f = expected - 0.02; f <= expected + 0.02; f += 0.002)
                found = found || testing::dark(image, cx + f * radius * std::cos(angle), cy - f * radius * std::sin(angle));
            EXPECT_TRUE(found) << "at " << angle;
            // Samples well inside, 0.12 of the radius to either side of the ring, and near the rim
            // must all be light.
            for (double f : {0.15, expected - 0.12, expected + 0.12, 0.9})
                EXPECT_FALSE(testing::dark(image, cx + f * radius * std::cos(angle), cy - f * radius * std::sin(angle)))
                    << f << " at " << angle;
        }
        // The rim stroke may fall on the last pixel column inside the radius, so either of two
        // pixels counts.
        EXPECT_TRUE(testing::dark(image, cx + radius, cy) || testing::dark(image, cx + radius - 1, cy));  // the rim
        cairo_surface_destroy(image);
    }
}

// Allows 1e-6 of slack on each side for rounding in the layout arithmetic.
void expectInside(const Box& inner, const Box& outer, const std::string& what) {
    EXPECT_GE(inner.x, outer.x - 1e-6) << what;
    EXPECT_GE(inner.y, outer.y - 1e-6) << what;
    EXPECT_LE(inner.right(), outer.right() + 1e-6) << what;
    EXPECT_LE(inner.bottom(), outer.bottom() + 1e-6) << what;
}

// In a window of 1024 x 768 pixels (96 dots an inch) sixteen plots, round or square, fit with
// their legend, apart from each other, each at least 90 pixels across.
TEST(PageDrawing, SixteenPlotsFitAWindowOfTenTwentyFourBySevenSixtyEight) {
    for (bool square : {false, true}) {
        const Figure figure = demoFigure(16, square);
        // A drawing area of 1000 x 700 pixels, converted at 0.75 points per pixel, gives 750 x 525
        // points.
        const double width = 1000 * 0.75, height = 700 * 0.75;  // points
        const PageLayout layout = fittedLayout(figure, Ink::Colour, width, height);
        const Box page{0, 0, width, height};
        ASSERT_EQ(layout.places.size(), 16u);
        for (std::size_t i = 0; i < 16; ++i) {
            expectInside(layout.places[i].cell, page, "cell " + std::to_string(i));
            expectInside(layout.places[i].area, layout.places[i].cell, "area " + std::to_string(i));
            EXPECT_EQ(layout.places[i].page, 0);
            // The bound is 90 pixels, which is 67.5 points.
            EXPECT_GT(std::max(layout.places[i].area.width, layout.places[i].area.height), 90 * 0.75);
            // Each pair of cells is compared once, because j only runs below i.
            for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(layout.places[i].cell.overlaps(layout.places[j].cell));
            EXPECT_FALSE(layout.places[i].cell.overlaps(layout.legend));
        }
        expectInside(layout.legend, page, "legend");
    }
}

TEST(PageDrawing, PostScriptPagesHoldWhatDoesNotFitOnePage) {
    Figure figure = demoFigure(15, false);
    // A unit of 4 cm (about 113 points) makes fifteen plots too many for one A4 page.
    figure.unit = 4 * 72 / 2.54;
    const PageLayout layout = fixedLayout(figure, Ink::Monochrome, kA4Width, kA4Height);
    EXPECT_GT(layout.pages, 1);
    for (const PanelPlace& place : layout.places) expectInside(place.cell, {0, 0, kA4Width, kA4Height}, "cell");
    expectInside(layout.legend, {0, 0, kA4Width, kA4Height}, "legend");
    // a plot larger than the page shrinks to fit it
    figure.unit = 40 * 72 / 2.54;
    const PageLayout big = fixedLayout(figure, Ink::Monochrome, kA4Width, kA4Height);
    for (const PanelPlace& place : big.places) expectInside(place.cell, {0, 0, kA4Width, kA4Height}, "large cell");
}

TEST(PageDrawing, EpsAndPostScriptRenderWithGhostscript) {
    // Without gs the bounding-box check cannot run, so the test is skipped rather than failed.
    if (!testing::ghostscriptInstalled()) GTEST_SKIP() << "ghostscript (gs) is not installed";
    kesa::testing::TempDir dir;
    const Figure figure = demoFigure(3, false);
    // An empty string from the writer means success; any other text is the error.
    ASSERT_EQ(writeEps(dir.file("plots.eps"), figure, "TEST"), "");
    ASSERT_EQ(writePs(dir.file("plots.ps"), figure, "TEST"), "");
    EXPECT_EQ(kesa::testing::readFile(dir.file("plots.eps")).rfind("%!PS-Adobe-3.0 EPSF-3.0", 0), 0u);
    EXPECT_FALSE(testing::renderedBox(dir.file("plots.eps"), true).empty());
    EXPECT_FALSE(testing::renderedBox(dir.file("plots.ps"), false).empty());
    // Asking for a BMP returns an error text, and the check after it requires that no file be left
    // behind.
    EXPECT_NE(writeColourFile(dir.file("plots.bmp"), figure), "");
    EXPECT_FALSE(std::filesystem::exists(dir.file("plots.bmp")));
}

// In black and white every level has a line of its own: dashed below 1 m.r.d., heavier the
// higher above it; cutoffs give thick and medium lines instead.
TEST(PageDrawing, LevelsAreToldApartByTheirLines) {
    Figure figure;
    figure.levels = {0.5, 0.71, 1.0, 1.41, 2.0, 2.83};
    for (std::size_t i = 0; i < figure.levels.size(); ++i) {
        const LineLook look = lineLook(figure, i, Ink::Monochrome);
        // Only the levels below 1 (0.5 and 0.71) are dashed.
        EXPECT_EQ(look.dashed, figure.levels[i] < 1.0);
        // From index 3 on, each width must exceed the one before, so 1.41, 2.0 and 2.83 get
        // heavier in turn.
        if (i > 2) EXPECT_GT(look.width, lineLook(figure, i - 1, Ink::Monochrome).width);
    }
    figure.thickFrom = 2.0;
    figure.mediumFrom = 1.41;
    // With cutoffs, 2.0 is thick, 1.41 is medium and 1.0 is below both, while 2.83 keeps the same
    // thick width as 2.0.
    EXPECT_GT(lineLook(figure, 4, Ink::Monochrome).width, lineLook(figure, 3, Ink::Monochrome).width);
    EXPECT_GT(lineLook(figure, 3, Ink::Monochrome).width, lineLook(figure, 2, Ink::Monochrome).width);
    EXPECT_EQ(lineLook(figure, 5, Ink::Monochrome).width, lineLook(figure, 4, Ink::Monochrome).width);
}

// The numbers under a plot and in the listing come from the nodes the plot shows: in the
// cubic triangle, those with azimuth 0 to 45 degrees up to the edge 101-111.
TEST(PageDrawing, TheMaximumListedIsTheMaximumShown) {
    const GridField field = testing::poleFigureField([](double polar, double azimuth) {
        // The added 5 at polar 80 sits outside the triangle at every azimuth from 0 to 45, because
        // tan 80° cos 45° ≈ 4.0 is greater than 1.
        return 1 + polar / 100 + azimuth / 1000 + (polar == 80 ? 5 : 0);  // the peak lies outside the triangle
    });
    Figure figure;
    figure.shape.window = triangleWindow();
    Panel panel;
    panel.title = "IPF";
    panel.field = field;
    figure.panels.push_back(panel);
    double high = 0;
    // Rows 0 to 90 and columns 0 to 45 degrees are scanned, keeping the nodes where tan(polar)
    // cos(azimuth) ≤ 1. The largest kept value is at polar 50 and azimuth 45 (0.84 ≤ 1), giving 1
    // + 0.5 + 0.045 = 1.545. Polar 55 at azimuth 45 gives 1.0098, which is just outside.
    for (int r = 0; r < 19; ++r)
        for (int c = 0; c <= 9; ++c) {
            const double polar = 5.0 * r, azimuth = 5.0 * c;
            if (std::tan(polar * std::numbers::pi / 180) * std::cos(azimuth * std::numbers::pi / 180) <= 1 + 1e-9)
                high = std::max(high, field.at(r, c));
        }
    EXPECT_NEAR(panelRange(figure, figure.panels[0]).high, high, 1e-12);
    // The peak at polar 80 must not have leaked into the maximum.
    EXPECT_LT(high, 5);
    const std::string line = listingLine(figure, figure.panels[0]);
    // The listing must print the same maximum, formatted by levelText.
    EXPECT_NE(line.find(levelText(high) + " m.r.d."), std::string::npos) << line;
}

TEST(PageDrawing, TheColourScaleRunsFromDarkBlueToYellowGettingLighter) {
    const Colour first = viridis(0), last = viridis(1);
    EXPECT_GT(first.blue, first.red);
    EXPECT_GT(last.red, last.blue);
    double lightness = -1;
    for (int i = 0; i <= 10; ++i) {
        const Colour c = viridis(i / 10.0);
        // Luma uses the Rec. 709 weights; it must rise strictly across the eleven samples from 0
        // to 1.
        const double luma = 0.2126 * c.red + 0.7152 * c.green + 0.0722 * c.blue;
        EXPECT_GT(luma, lightness);
        lightness = luma;
    }
}

}  // namespace
}  // namespace drawing
