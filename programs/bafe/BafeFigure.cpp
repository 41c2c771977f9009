#include "BafeFigure.h"

#include "ContourLevels.h"
#include "ProgramRun.h"
#include "SelectedPlots.h"

namespace bafe {

BafeFigure bafeFigure(const BafeConfiguration& c, const drawing::PlotSource& source) {
    std::vector<drawing::PlotChoice> choices;
    for (const PlotEntry& entry : c.plots) choices.push_back({entry.label, entry.selected});
    const std::vector<drawing::SourcePlot> plots = drawing::selectedPlots(source, choices);
    if (plots.empty()) throw programs::ProgramFailure("no plot is selected");
    const bool sections = drawing::allSections(plots);

    BafeFigure result;
    drawing::Figure& f = result.figure;
    f.title = programs::trimmed(c.title);
    const drawing::Projection projection = c.stereographic ? drawing::Projection::Stereographic : drawing::Projection::EqualArea;
    if (sections && c.cubicTriangle) f.shape = drawing::squareShape(plots.front(), {0.0, 360.0, false});
    else if (c.cubicTriangle) f.shape = drawing::polarShape(plots.front(), projection, drawing::triangleWindow());
    else f.shape = drawing::polarShape(plots.front(), projection, drawing::sectorWindow(c.sectors));
    f.panels = drawing::panelsOf(plots, f.shape);
    f.unit = c.radius * 72.0 / 2.54;

    const drawing::LevelSystem system = c.linear ? drawing::LevelSystem::Linear : drawing::LevelSystem::Logarithmic;
    const drawing::LevelChoice levels = drawing::chooseLevels(c.levels, system, drawing::figureRange(f));
    f.levels = levels.levels;
    f.fill = drawing::Fill::Bands;
    if (c.cubicTriangle && !sections) {
        f.thickFrom = c.cutoff1 / 100.0;
        f.mediumFrom = c.cutoff2 / 100.0;
    } else {
        f.minimaBelow = c.cutoff1 / 100.0;
    }
    drawing::requireContours(f);

    f.notes.push_back(drawing::shapeNote(f, plots) + (c.misorientation ? " Misorientation data." : ""));
    f.notes.push_back(std::string("Contour levels in m.r.d. (multiples of a random distribution), ")
                      + (c.linear ? "linear" : "logarithmic")
                      + (drawing::isWorkbenchDefaultList(c.levels) || c.levels.empty() ? ", from the values." : ", as configured."));
    result.listing.push_back("Data        : " + source.description);
    result.listing.push_back("Levels      : " + levels.description);
    for (const drawing::Panel& panel : f.panels) result.listing.push_back(drawing::listingLine(f, panel));
    return result;
}

}  // namespace bafe
