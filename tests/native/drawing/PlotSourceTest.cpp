/*
 * Reads plot sources through plotSourceFromBytes and checks the plots it reports: their labels,
 * kinds, grids and values, or the error it gives. The inputs are text section files from
 * sectionBlock, the demo pole-figure file, and binary ODFs from makeBinaryOdf written with
 * binaryOdfBytes. A PlotSourceRead carries either a source or an error text. selectedPlots and
 * panelsOf take the plot labels into the panel titles, and borderLabels names the rim or corner
 * directions of a plot.
 */
#include "BinaryOdf.h"
#include "DrawingTestSupport.h"
#include "PlotSource.h"
#include "PoleFigureFile.h"
#include "SelectedPlots.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace drawing {
namespace {

// A block of `rings` rings of 19 azimuths (0 to 90) whose value is 100 * ring + azimuth index.
std::string sectionBlock(const std::string& title, int rings) {
    char header[64];
    // The header gives the first ring, the last ring (5 · (rings - 1), so 180 for 37 rings), the
    // step of 5, and then azimuths 0 to 90 in steps of 5, each in a field five characters wide.
    std::snprintf(header, sizeof header, "   0  0  0%5.1f%5.1f%5.1f%5.1f%5.1f%5.1f\n", 0.0, 5.0 * (rings - 1), 5.0, 0.0, 90.0, 5.0);
    std::string text = title + "\nODF section\n\n\n\n  1.000 1.000 1.000  90.00  90.00  90.00    1    1\n" + header;
    for (int ring = 0; ring < rings; ++ring) {
        text += ' ';
        for (int a = 0; a < 19; ++a) {
            char field[8];
            // Four-digit values: ring 36 at azimuth index 18 gives 3618.
            std::snprintf(field, sizeof field, "%4d", 100 * ring + a);
            text += field;
            // After the 18th value, a line break and a leading space push the nineteenth onto a
            // line of its own, so each ring takes two lines.
            if (a == 17) text += "\n ";
        }
        text += "\n";
    }
    return text + "\n";
}

TEST(PlotSource, SectionFilesAreLabelledWithTheirAnglesAndKeepTheirRings) {
    // Two φ2 sections of 37 rings each and one ω section of 19 rings.
    const std::string text = sectionBlock("phi2 = 5  Rolled copper", 37) + sectionBlock("phi2 = 10  Rolled copper", 37)
                             + sectionBlock("omega =  15.0   From coefficients", 19);
    const PlotSourceRead read = plotSourceFromBytes(text);
    ASSERT_TRUE(read.source) << read.error;
    const std::vector<SourcePlot>& plots = read.source->plots;
    ASSERT_EQ(plots.size(), 3u);
    // The leading name of the title becomes a Greek letter, and the angle loses its decimals and
    // gains a degree sign.
    EXPECT_EQ(plots[0].label, "φ2 = 5°");
    EXPECT_EQ(plots[1].label, "φ2 = 10°");
    EXPECT_EQ(plots[2].label, "ω = 15°");
    EXPECT_EQ(plots[0].kind, PlotKind::Section);
    EXPECT_EQ(plots[0].field.rows.count, 37);
    EXPECT_DOUBLE_EQ(plots[0].field.rows.last(), 180.0);
    EXPECT_EQ(plots[0].columnName, "φ1");
    EXPECT_EQ(plots[0].rowName, "Φ");
    EXPECT_FALSE(plots[0].field.wraps);
    // The file's 3618 is read as hundredths of m.r.d., and ring and azimuth index become row and
    // column.
    EXPECT_DOUBLE_EQ(plots[1].field.at(36, 18), 36.18);  // hundredths of m.r.d.
    EXPECT_EQ(read.source->description, "3 ODF sections");

    // the labels reach the titles of the plots drawn, whatever the configuration calls them
    const std::vector<SourcePlot> chosen = selectedPlots(*read.source, {{"000", false}, {"000", true}, {"000", true}});
    const std::vector<Panel> panels = panelsOf(chosen, squareShape(chosen.front(), {0, 360, false}));
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0].title, "φ2 = 10°");
    EXPECT_EQ(panels[1].title, "ω = 15°");
    EXPECT_EQ(panels[0].columnName, "φ1");
}

TEST(PlotSource, PoleFiguresAndInversePoleFiguresAreToldApart) {
    const PlotSourceRead read = plotSourceFromBytes(testing::demoFile("DEMO1.XPa"));
    ASSERT_TRUE(read.source) << read.error;
    ASSERT_EQ(read.source->plots.size(), 3u);
    EXPECT_EQ(read.source->plots[0].label, "{111}");
    EXPECT_EQ(read.source->plots[2].label, "{220}");
    EXPECT_EQ(read.source->plots[0].kind, PlotKind::PoleFigure);
    EXPECT_TRUE(read.source->plots[0].field.wraps);
    // orthorhombic sample symmetry: rolling and transverse direction on the rim
    const std::vector<BorderLabel> labels = borderLabels(read.source->plots[0], {});
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "RD");
    EXPECT_DOUBLE_EQ(labels[1].column, 90.0);
    EXPECT_EQ(labels[1].text, "TD");

    std::string inverse = testing::demoFile("DEMO1.XPa");
    // The twenty characters at the start of the second line are replaced by "Inverse pole figure
    // ", which alone turns the same data into an inverse pole figure.
    inverse.replace(inverse.find('\n') + 1, 20, "Inverse pole figure ");
    const PlotSourceRead ipf = plotSourceFromBytes(inverse);
    ASSERT_TRUE(ipf.source) << ipf.error;
    EXPECT_EQ(ipf.source->plots[0].kind, PlotKind::InversePoleFigure);
    EXPECT_EQ(ipf.source->plots[0].label, "IPF [111]");
    const std::vector<BorderLabel> corners = borderLabels(ipf.source->plots[0], triangleWindow());
    ASSERT_EQ(corners.size(), 3u);
    EXPECT_EQ(corners[0].text, "[001]");
    EXPECT_EQ(corners[1].text, "[101]");
    EXPECT_EQ(corners[2].text, "[111]");
    // The [111] corner lies at arccos(1/√3) ≈ 54.7356 degrees from [001].
    EXPECT_NEAR(corners[2].row, 54.7356, 1e-4);
}

TEST(PlotSource, ABinaryOdfIsCutIntoItsStandardSections) {
    struct Case {
        int crystal, sample;
        const char* first;
        int sections, rows, columns;
        bool wraps;
    };
    // Each case gives the expected section count, first label, rows, columns and wrapping for that
    // crystal and sample pair.
    for (const Case& c : {Case{7, 3, "φ2 = 0°", 19, 19, 19, false}, Case{5, 1, "φ1 = 0°", 72, 19, 19, false},
                          Case{1, 1, "φ1 = 0°", 72, 37, 72, true}}) {
        std::optional<texture::BinaryOdf> odf = texture::makeBinaryOdf(c.crystal, c.sample);
        ASSERT_TRUE(odf);
        const texture::OdfBox& box = odf->box;
        for (int i1 = 0; i1 < box.phi1Nodes(); ++i1)
            for (int j = 0; j < box.PhiNodes(); ++j)
                for (int i2 = 0; i2 < box.phi2Nodes(); ++i2) odf->at(i1, j, i2) = i1 + 0.01 * j + 0.0001 * i2;
        const PlotSourceRead read = plotSourceFromBytes(texture::binaryOdfBytes(*odf));
        ASSERT_TRUE(read.source) << read.error;
        const std::vector<SourcePlot>& plots = read.source->plots;
        ASSERT_EQ(static_cast<int>(plots.size()), c.sections) << c.crystal;  // phi1 = 360 is phi1 = 0 again
        EXPECT_EQ(plots[0].label, c.first);
        EXPECT_EQ(plots[0].field.rows.count, c.rows);
        EXPECT_EQ(plots[0].field.columns.count, c.columns);
        EXPECT_EQ(plots[0].field.wraps, c.wraps);
        const SourcePlot& third = plots[2];
        // With crystal 7 the sections run over φ2, so the third section is φ2 node 2, and cell (4,
        // 6) is Φ 4 and φ1 6, giving 6.0402. Otherwise the sections run over φ1, and the same cell
        // is φ1 2, Φ 4 and φ2 6, giving 2.0406.
        if (c.crystal == 7) EXPECT_NEAR(third.field.at(4, 6), 6 + 0.04 + 0.0002, 1e-6);  // phi1 node 6, PHI 4, phi2 2
        else EXPECT_NEAR(third.field.at(4, 6), 2 + 0.04 + 0.0006, 1e-6);                 // phi1 2, PHI 4, phi2 6
    }
    std::optional<texture::BinaryOdf> odf = texture::makeBinaryOdf(7, 3);
    const std::string bytes = texture::binaryOdfBytes(*odf);
    // Dropping the last 100 bytes must yield an error instead of a partial source.
    const PlotSourceRead truncated = plotSourceFromBytes(bytes.substr(0, bytes.size() - 100));
    EXPECT_FALSE(truncated.source);
    EXPECT_NE(truncated.error.find("the binary ODF cannot be read"), std::string::npos) << truncated.error;
}

TEST(PlotSource, FilesWithNothingToPlotAreRefused) {
    struct Case {
        std::string text;
        const char* error;
    };
    const std::string demo = testing::demoFile("DEMO1.XPa");
    std::string withNan = demo;
    // The first line starting "   42" gets "  nan" in place of that value.
    withNan.replace(withNan.find("\n   42") + 1, 5, "  nan");
    // An empty file or a lone newline holds no plot, a file cut after about a third ends mid-plot,
    // and a nan value is rejected as not a number.
    for (const Case& c : {Case{"", "the file holds no plot"}, Case{"\n", "the file holds no plot"},
                          Case{demo.substr(0, demo.size() / 3 + 50), "the file ends inside"},
                          Case{withNan, "is not a number"}}) {
        const PlotSourceRead read = plotSourceFromBytes(c.text);
        EXPECT_FALSE(read.source);
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    }
}

}  // namespace
}  // namespace drawing
