#include "GamoFigure.h"

#include "Markers.h"
#include "PolePoints.h"
#include "ProgramRun.h"
#include "SymmetryOperations.h"

#include <algorithm>
#include <cmath>

namespace gamo {
namespace {

using programs::formatted;

// The size of a marker by its weight: code 0 all alike, else (weight / mean)^(code / 5),
// within 0.3 to 3 times the normal size.
double markerSize(double weight, double meanWeight, int code) {
    if (code == 0 || !(meanWeight > 0) || !(weight > 0)) return 1.0;
    return std::clamp(std::pow(weight / meanWeight, code / 5.0), 0.3, 3.0);
}

const char* symmetryName(int code) {
    static const char* const kNames[] = {"none", "two-fold axis on Z", "Y mirror (east-west)", "X, Y and Z mirrors",
                                         "cubic inverse pole figure"};
    return kNames[std::clamp(code, 1, 5) - 1];
}

std::vector<drawing::BorderLabel> labelsFor(bool inverse, int sampleCode, const drawing::AngleWindow& window) {
    if (window.cubicTriangle) return {{0.0, 0.0, "[001]"}, {45.0, 0.0, "[101]"}, {drawing::triangleEdge(45.0), 45.0, "[111]"}};
    std::vector<drawing::BorderLabel> labels;
    const std::string first = inverse ? "[100]" : sampleCode == 3 ? "RD" : "X1";
    const std::string second = inverse ? "[010]" : sampleCode == 3 ? "TD" : "X2";
    if (window.contains(90.0, 0.0)) labels.push_back({90.0, 0.0, first});
    if (window.contains(90.0, 90.0)) labels.push_back({90.0, 90.0, second});
    return labels;
}

}  // namespace

GamoFigure gamoFigure(const GamoConfiguration& c, const OrientationInput& input, const HklFile& hkl) {
    const std::vector<Orientation>& all = input.orientations;
    if (all.empty())
        throw programs::ProgramFailure(formatted("no orientation is left to draw: %lld data lines read, %lld skipped, none of "
                                                 "the others at the minimum weight %g or above",
                                                 input.linesRead, c.skip, c.minimumWeight));
    const int crystal = input.header.crystalCode;
    const bool inverse = c.sampleSymmetry == 5;
    const std::vector<Family> families = inverse ? sampleDirections(hkl) : reflectionFamilies(hkl, crystal);
    const drawing::AngleWindow window = reducedWindow(c.sampleSymmetry, c.reducedSector, crystal);
    std::vector<texture::Rotation> inverseOperations;
    for (const texture::Rotation& op : texture::symmetryOperations(crystal)) inverseOperations.push_back(texture::transposed(op));

    GamoFigure result;
    drawing::Figure& f = result.figure;
    f.title = programs::trimmed(c.title);
    f.shape.projection = c.stereographic ? drawing::Projection::Stereographic : drawing::Projection::EqualArea;
    f.shape.window = window;
    f.fill = drawing::Fill::None;
    f.lines = false;
    f.unit = c.radius * 72.0 / 2.54;
    for (const Family& family : families) f.seriesNames.push_back(family.name);

    double meanWeight = 0;
    for (const Orientation& o : all) meanWeight += o.weight / static_cast<double>(all.size());
    const std::size_t perPlot = static_cast<std::size_t>(c.perPlot);
    const std::size_t plots = std::min<std::size_t>(c.plots, (all.size() + perPlot - 1) / perPlot);
    bool highlighted = false;
    for (std::size_t p = 0; p < plots; ++p) {
        const std::size_t first = p * perPlot, end = std::min(all.size(), first + perPlot);
        drawing::Panel panel;
        panel.markers.reserve((end - first) * 8);
        for (std::size_t i = first; i < end; ++i) {
            const Orientation& o = all[i];
            const double size = markerSize(o.weight, meanWeight, c.weightCode);
            const bool marked = c.singleGrain > 0 && o.line == c.singleGrain;
            highlighted = highlighted || marked;
            for (std::size_t s = 0; s < families.size(); ++s) {
                const auto emit = [&](const PolarAngles& a) {
                    if (window.contains(a.polar, a.azimuth))
                        panel.markers.push_back({a.polar, a.azimuth, static_cast<int>(s), size, marked});
                };
                for (const texture::Vector3& d : families[s].directions) {
                    if (inverse) {
                        const texture::Vector3 inCrystal = texture::apply(texture::transposed(o.g), d);
                        for (const texture::Rotation& op : inverseOperations) emit(upperAngles(texture::apply(op, inCrystal)));
                    } else {
                        std::array<PolarAngles, 4> images;
                        const int count = sampleImages(upperAngles(texture::apply(o.g, d)), c.sampleSymmetry, images);
                        for (int k = 0; k < count; ++k) emit(images[k]);
                    }
                }
            }
        }
        panel.title = plots == 1 ? std::string(inverse ? "Inverse pole figure" : "Pole figure")
                                 : formatted("Orientations %lld to %lld", all[first].line, all[end - 1].line);
        panel.caption = formatted("%zu orientations, %zu points", end - first, panel.markers.size());
        panel.borderLabels = labelsFor(inverse, input.header.sampleCode, window);
        result.listing.push_back(formatted("Plot %2zu     : data lines %lld to %lld, %zu orientations, %zu points", p + 1,
                                           all[first].line, all[end - 1].line, end - first, panel.markers.size()));
        f.panels.push_back(std::move(panel));
    }
    if (highlighted) f.highlightName = formatted("orientation %lld", c.singleGrain);

    const std::string projection = c.stereographic ? "stereographic" : "equal-area";
    f.notes.push_back((inverse ? "Sample directions in the crystal frame, " : "Poles on the upper hemisphere, ") + projection
                      + " projection; sample symmetry imposed: " + symmetryName(c.sampleSymmetry)
                      + (c.reducedSector ? ", reduced sector." : "."));
    if (std::any_of(f.panels.begin(), f.panels.end(),
                    [](const drawing::Panel& p) { return p.markers.size() > drawing::kMostVectorMarkers; }))
        f.notes.push_back(programs::formatted("More than %zu points in a plot: each is a fine dot, coloured by reflection on "
                                              "the screen, so that their density shows.",
                                              drawing::kMostVectorMarkers));
    if (c.weightCode > 0) f.notes.push_back(formatted("Marker size grows with the weight (weight index %d).", c.weightCode));

    std::vector<std::string> head;
    head.push_back("Orientations: " + input.header.title);
    head.push_back(formatted("              crystal code %d, sample code %d, file type %d, convention %s", crystal,
                             input.header.sampleCode, input.header.fileType, input.header.convention.c_str()));
    head.push_back(formatted("              %lld data lines read, %lld skipped, %zu at the minimum weight %g or above",
                             input.linesRead, c.skip, all.size(), c.minimumWeight));
    for (const Family& family : families)
        head.push_back(formatted("%s %-10s: %zu %s an orientation", inverse ? "Direction  " : "Reflection ", family.name.c_str(),
                                 inverse ? inverseOperations.size() : family.directions.size(), inverse ? "equivalents" : "poles"));
    if (hkl.crystalCode && *hkl.crystalCode != crystal)
        head.push_back(formatted("              the hkl file names crystal code %d; the orientation file's code %d is used",
                                 *hkl.crystalCode, crystal));
    if (c.singleGrain > 0)
        head.push_back(highlighted ? formatted("Marked      : orientation %lld", c.singleGrain)
                                   : formatted("Marked      : orientation %lld is not among those drawn", c.singleGrain));
    result.listing.insert(result.listing.begin(), head.begin(), head.end());
    return result;
}

}  // namespace gamo
