#pragma once

#include "Figure.h"
#include "GridField.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The plots a data file holds, whatever the program that wrote it: pole figures and inverse
// pole figures in the 5 x 5 degree block layout, ODF sections in the same layout (JEMA's omega
// sections, ROVA's and MUTA's sections: the block's title begins with the section angle,
// "phi2 = 45", its H K L are 0 0 0, its rings and azimuths are the two other angles), and a
// binary ODF, whose standard sections are cut from it: phi2 sections for cubic crystals, phi1
// sections for the others.
namespace drawing {

enum class PlotKind { PoleFigure, InversePoleFigure, Section };

struct SourcePlot {
    PlotKind kind = PlotKind::PoleFigure;
    std::string label;                // "{111}", "IPF [001]", "φ2 = 45°"; empty when the file gives none
    GridField field;                  // rows: polar angle or PHI; columns: azimuth or phi1 (m.r.d.)
    std::string columnName, rowName;  // "azimuth" and "polar angle", or "φ1" and "Φ"
    int crystalCode = 0, sampleCode = 0;  // 0 when the file does not say
};

struct PlotSource {
    std::vector<SourcePlot> plots;
    std::string description;  // for the listing: "3 pole figures", "19 ODF sections φ2 = const of a binary ODF"
};

struct PlotSourceRead {
    std::optional<PlotSource> source;
    std::string error;  // why the file cannot be plotted
};

// Reads a data file (refusing anything but a regular file). A binary ODF is told by its
// header (text files hold no NUL byte); every other file must be in the block layout.
PlotSourceRead readPlotSource(const std::filesystem::path& path);
PlotSourceRead plotSourceFromBytes(const std::string& bytes);

// A section's angle as written in a block title ("phi2 = 45", "omega =  15.0"): the name with
// Greek letters ("φ2 = 45°"); nothing when the title does not begin with one.
std::optional<std::string> sectionLabel(const std::string& title);

// The labels beside a plot's border that say where it lies: the sample axes of a pole figure
// (RD and TD for orthorhombic sample symmetry, X1 and X2 otherwise), the crystal axes of an
// inverse pole figure, the corners [001], [101], [111] of the cubic triangle, the angles along
// the rim of a polar section.
std::vector<BorderLabel> borderLabels(const SourcePlot& plot, const AngleWindow& window);

}  // namespace drawing
