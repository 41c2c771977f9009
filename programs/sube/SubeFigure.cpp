#include "SubeFigure.h"

#include "ContourLevels.h"
#include "ProgramRun.h"
#include "SelectedPlots.h"

#include <algorithm>
#include <cmath>

namespace sube {

SubeFigure subeFigure(const SubeConfiguration& c, const drawing::PlotSource& source) {
    const std::vector<drawing::SourcePlot> plots = drawing::selectedPlots(source, c.plots);
    SubeFigure result;
    drawing::Figure& f = result.figure;
    f.title = programs::trimmed(c.title);
    f.shape = drawing::squareShape(plots.front(), {0.0, 360.0, false});
    f.panels = drawing::panelsOf(plots, f.shape);
    // squares of sections 4.4 cm wide; the 4 : 1 strips of whole pole figures 9 cm
    const drawing::Box unit = drawing::unitSize(f.shape);
    f.unit = std::min(2.2 * std::sqrt(unit.width / unit.height), 4.5) * 72.0 / 2.54;
    const drawing::LevelSystem system = drawing::workbenchListSystem(c.levels).value_or(drawing::LevelSystem::Linear);
    const drawing::LevelChoice levels = drawing::chooseLevels(c.levels, system, drawing::figureRange(f));
    f.levels = levels.levels;
    f.fill = drawing::Fill::Bands;
    f.minimaBelow = c.cutoff1 / 100.0;
    f.thickFrom = c.cutoff2 / 100.0;
    f.mediumFrom = c.cutoff3 / 100.0;
    drawing::requireContours(f);
    f.notes.push_back(drawing::shapeNote(f, plots));
    f.notes.push_back("Contour levels in m.r.d. (multiples of a random distribution), "
                      + std::string(drawing::isWorkbenchDefaultList(c.levels) || c.levels.empty() ? "from the values." : "as configured."));
    result.listing.push_back("Data        : " + source.description);
    result.listing.push_back("Levels      : " + levels.description);
    for (const drawing::Panel& panel : f.panels) result.listing.push_back(drawing::listingLine(f, panel));
    return result;
}

}  // namespace sube
