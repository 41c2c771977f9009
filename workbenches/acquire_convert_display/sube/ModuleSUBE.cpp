/*
 * Declares SUBE as a kit::Module that reads a pole-figure file, shows its counts, and writes or
 * reads its CFG. Its quirks wire the contour system, set defaults, show and save the output device
 * and plot selection, and remove old plots after the files are written. The quirks work on
 * subeModule().record() rather than on the record they are handed.
 */
#include "acquire_convert_display/sube/ModuleSUBE.h"

#include "acquire_convert_display/plotting/ContourSystem.h"
#include "acquire_convert_display/plotting/PlotReadChecks.h"
#include "acquire_convert_display/sube/FormSUBE.h"
#include "core/ShellState.h"
#include "core/readers/Readers.h"
#include "kit/OldPlots.h"
#include "kit/OutputDevice.h"
#include "kit/PlotSelection.h"

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

constexpr int kMostPlots = 15;

// SUBE keeps the dialog's caption and designed labels but for the first cutoff's.
ContourDialogLook contourLook(const QWidget&) { return {.label4 = u"Minima symbols below:"_s}; }

void setDefaults(R& r) {
    r.OutputDevice = 3;
    r.PlotterPort = 1;
    // Every plot from 1 to MaxPoleFigures starts selected.
    for (int i = 1; i <= MaxPoleFigures; ++i) r.PlotSelected[i] = 1;
    // The default levels are the logarithmic ones.
    initContours(r, ContourSystem::Logarithmic);
    for (const std::int16_t cutoff : {100, 200, 300}) r.PlotSetting1 = cutoff;
}

void update(kit::WorkbenchForm& form, R& r) {
    kit::showOutputDevice(&form, r.OutputDevice);
    kit::showPlotSelection(&form, r, kMostPlots, u"TextSelectedPoleFigures"_s);
    // Showing the contour system also resets the record's levels to that system's defaults.
    showContourSystem(form, r);
}

QString save(kit::WorkbenchForm& form, R& r) {
    kit::readOutputDevice(&form, r);
    // A rejected selection is reported through ErrorFlag = -1 and focus on the first plot box. The
    // returned text is empty either way.
    if (!kit::selectionAccepted(kit::readPlotSelection(&form, r), kMostPlots, u"SUBERun"_s)) {
        shell().ErrorFlag = -1;
        kit::focusFirstPlot(&form);
    }
    return {};
}

const kit::Declaration kSUBE{
    .program = {.code = u"SUBE"_s,
                .commandWord = u"SUBE"_s,
                .outputs = {{u"EPS"_s, u"EPS has the plot in Encapsulated PostScript"_s},
                            {u"PS"_s, u"PS has the plot in PostScript"_s}},
                .settingsFile = u"SUBE2.CFG"_s,
                .reportsResults = false,
                .copiesUnreported = true,
                .configNamesInput = true},
    .makeForm = [](const kit::Declaration& d) { return new FormSUBE(d); },
    .helpButtonContext = 86,
    .data = {.demoFile = u"DEMO1.XPa"_s, .reader = ReadPoleFigureFile, .typeWord = u"X??"_s, .pattern = u"*.x??"_s,
             .rereadByReadCFG = false},
    .params = {{u"TextNumberofPoleFigures"_s, {}, &R::NumPoleFigures},
               {u"TextPlotMaximum"_s, {}, &R::DataMaximum},
               {u"TextPlotMinimum"_s, {}, &R::DataMinimum}},
    .configLines =
        [](kit::ConfigLines& cfg, R& r) {
            cfg.header();
            cfg.line(r.Title);
            cfg.line(r.DataFile);
            cfg.line(r.DataMinimum, r.DataMaximum);
            cfg.line(r.OutputDevice);
            cfg.line(r.PlotterPort);
            kit::describePlotLines(cfg, r, true);
            if (cfg.isReading() && r.NumPoleFigures <= 0) return;  // nothing more is read
            describeContourLines(cfg, r);
            // The three plot settings follow the levels on a single line.
            cfg.line(r.PlotSetting1, r.PlotSetting2, r.PlotSetting3);
            if (!cfg.isReading()) cfg.line(Dropped{u"200"_s});  // the end mark, not read back
        },
    .readChecks = plotReadChecks(),
    .quirks = {.prepareForm = [](kit::WorkbenchForm& f) { wireContourSystem(f, subeModule().record(), u"SUBE"_s, contourLook); },
               .defaults = setDefaults,
               .update = [](kit::WorkbenchForm& f, const R&) { update(f, subeModule().record()); },
               .save = save,
               .afterFiles = [](const R&) { kit::removeOldPlots(u"SUBE"_s); }},
};

}  // namespace

kit::Module& subeModule() {
    static kit::Module module(kSUBE);
    return module;
}

void SUBELoad() { subeModule().Load(); }

}  // namespace quindol
