/*
 * Declares the BAFE module to the workbench kit. It names the BAFE program, run as BAFE2, whose
 * EPS and PS outputs are copied but not reported, and reads pole-figure data with
 * ReadPoleFigureFile. It binds controls to record fields and gives one config line layout used
 * both to read and to write, plus read-time range checks. Hooks wire the contour dialog, set
 * defaults, refresh the form after it is filled, add checks at Save and remove old plots once the
 * files are handled. bafeModule builds the module on first call, and BAFELoad loads it.
 */
#include "acquire_convert_display/bafe/ModuleBAFE.h"

#include "acquire_convert_display/bafe/FormBAFE.h"
#include "acquire_convert_display/plotting/ContourSystem.h"
#include "acquire_convert_display/plotting/PlotReadChecks.h"
#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/readers/Readers.h"
#include "forms/ApplicationTitle.h"
#include "kit/OldPlots.h"
#include "kit/OutputDevice.h"
#include "kit/PlotSelection.h"

#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

// This cap on selected plots is shared by the defaults, the form display and the Save check.
constexpr int kMostPlots = 15;

// A missing button counts as unchecked.
bool isChecked(const QWidget& form, const QString& option) {
    auto* button = form.findChild<QRadioButton*>(option);
    return button && button->isChecked();
}

// The cubic sector gets three line-weight labels. Any other sector labels minima symbols and turns
// off the second cutoff.
ContourDialogLook contourLook(const QWidget& form) {
    if (isChecked(form, u"OptionCubicSector"_s))
        return {.caption = u"Contour System -- Cubic Option"_s,
                .label4 = u"Thick contour lines above:"_s,
                .label5 = u"Medium contour lines above:"_s,
                .label6 = u"Thin lines below."_s};
    return {.caption = u"Contour System -- Other Option"_s,
            .label4 = u"Minima symbols below:"_s,
            .label6 = u"       "_s,
            .secondCutoff = false};
}

void setDefaults(R& r) {
    // Plots 1 to 15 start selected, and any above 15 up to MaxPoleFigures start unselected.
    for (int i = 1; i <= MaxPoleFigures; ++i) r.PlotSelected[i] = i <= kMostPlots ? 1 : 0;
    r.OutputDevice = 3;
    r.PlotterPort = 1;
    // A map of 355 degrees or more is drawn at 2 cm, and a smaller one at 4.
    r.PlotRadius = r.PhiMax < 355 ? 4 : 2;
    // The sector range is how many times PhiMax fits in a circle, so 90 gives 4 and 120 gives 3. A
    // PhiMax of 0 or less gives 1 without dividing.
    r.SectorRange = r.PhiMax > 0 ? std::int16_t(std::lround(360 / r.PhiMax)) : 1;
    initContours(r, ContourSystem::Logarithmic);
    for (const std::int16_t cutoff : {100, 200, 300}) r.PlotSetting1 = cutoff;
}

void update(kit::WorkbenchForm& form, R& r) {
    kit::showOutputDevice(&form, r.OutputDevice);
    kit::showPlotSelection(&form, r, kMostPlots, u"TextNumberofselectedPlots"_s);
    showContourSystem(form, r);  // filling the form sets the levels of its system afresh
    // Filling the form may show a saved radius, so with sixteen figures chosen the radius is
    // forced back to 2.
    if (isChecked(form, u"OptionSixteenPoleFigures"_s)) form.control<QLineEdit>(u"TextPlotRadius"_s)->setText(u"2"_s);
}

// BAFESave's checks beyond the declared fields: each failing one shows its box.
QString save(kit::WorkbenchForm& form, R& r) {
    kit::readOutputDevice(&form, r);
    const int selected = kit::readPlotSelection(&form, r);
    // selectionAccepted judges the count against the cap of 15, and the checks after it still run
    // when it fails.
    bool passed = kit::selectionAccepted(selected, kMostPlots, u"BAFERun"_s);
    // Frame7's first option, Single Pole Figure, is stored as code 1, so more than one selected
    // plot is refused in single mode.
    if (selected > 1 && r.PlotOptionB == 1) {
        ui().beep();
        ui().message(u"BAFERun"_s, u"Error : More than 1 pole figures selected for single plot"_s, MsgIcon::Warning);
        passed = false;
    }
    // Save accepts 1 to 15 cm, which is wider than the 1.5 to 12 checked on reading.
    if (r.PlotRadius < 1 || r.PlotRadius > 15) {
        ui().message(applicationTitle(), u"Radius is out of Range"_s, MsgIcon::Warning);
        form.control<QLineEdit>(u"TextPlotRadius"_s)->setFocus();
        passed = false;
    }
    // The return is empty in every case, so failure is signalled only through ErrorFlag being -1,
    // with focus sent to the first plot.
    if (!passed) {
        shell().ErrorFlag = -1;
        kit::focusFirstPlot(&form);
    }
    return {};
}

const kit::Declaration kBAFE{
    .program = {.code = u"BAFE"_s,
                .commandWord = u"BAFE2"_s,
                .outputs = {{u"EPS"_s, u"EPS has the plot in Encapsulated PostScript"_s},
                            {u"PS"_s, u"PS has the plot in PostScript"_s}},
                .reportsResults = false,
                .copiesUnreported = true},
    .makeForm = [](const kit::Declaration& d) { return new FormBAFE(d); },
    .helpButtonContext = 84,
    .data = {.demoFile = u"DEMO1.XPa"_s, .reader = ReadPoleFigureFile, .typeWord = u"X??"_s, .pattern = u"*.x??"_s,
             .rereadByReadCFG = false},
    .params = {{u"TextNumberofPoleFigures"_s, {}, &R::NumPoleFigures},
               {u"TextPlotMaximum"_s, {}, &R::DataMaximum},
               {u"TextPlotMinimum"_s, {}, &R::DataMinimum},
               {u"TextPlotRadius"_s, {}, &R::PlotRadius, {}, KeyFilter::Real},
               {.control = u"Frame7"_s, .field = &R::PlotOptionB, .byDefault = 0, .codes = {1, 0}},
               {.control = u"ComboSectorRange"_s, .field = &R::SectorRange, .codes = {1, 2, 3, 4, 6}},
               {.control = u"Frame2"_s, .field = &R::PlotOptionA, .byDefault = 0, .codes = {0, 1}},
               {.control = u"Frame3"_s, .field = &R::EqualAreaFlag, .byDefault = 0, .codes = {0, 1}},
               {.control = u"Frame6"_s, .field = &R::PlotOptionC, .byDefault = 0, .codes = {0, 1}},
               {.control = u"Frame8"_s, .field = &R::LogScaleFlag, .byDefault = 0, .codes = {0, 1}}},  // Save only
    .configLines =
        [](kit::ConfigLines& cfg, R& r) {
            // The same sequence serves both reading and writing, so a line added here shifts every
            // later line in both directions.
            cfg.header();
            // This is a fixed 0 with no field behind it.
            cfg.line(Dropped{u"0"_s});
            cfg.line(r.Title);
            cfg.line(r.DataFile);
            cfg.line(r.DataMinimum, r.DataMaximum);
            cfg.line(r.OutputDevice);
            cfg.line(r.PlotterPort);
            cfg.line(r.PlotOptionB);
            cfg.line(r.PlotRadius);
            cfg.line(r.PlotOptionA);
            cfg.line(r.PlotOptionC);
            cfg.line(r.EqualAreaFlag);
            cfg.line(r.SectorRange);
            cfg.line(r.PlotOptionD);
            cfg.line(r.LogScaleFlag);
            kit::describePlotLines(cfg, r, true);
            describeContourLines(cfg, r);
            cfg.line(r.PlotSetting1, r.PlotSetting2);
            if (!cfg.isReading()) cfg.line(Dropped{u"200"_s});  // the end mark, not read back
        },
    .readChecks = plotReadChecks() +
                  kit::Checks{{&R::PlotRadius, Allowed::between(1.5f, 12), u"Plot Radius is out of Range = "_s},
                   {.field = &R::SectorRange, .allowed = Allowed::between(1, 6),
                    .message = u"Sector Range is out of Range"_s, .title = applicationTitle()}},
    .quirks = {.prepareForm = [](kit::WorkbenchForm& f) { wireContourSystem(f, bafeModule().record(), u"BAFE"_s, contourLook); },
               .defaults = setDefaults,
               .update = [](kit::WorkbenchForm& f, const R&) { update(f, bafeModule().record()); },
               .save = save,
               .afterFiles = [](const R&) { kit::removeOldPlots(u"BAFE"_s); }},
};

}  // namespace

kit::Module& bafeModule() {
    // The module is built on first call, and C++ guarantees a local static is initialised only
    // once.
    static kit::Module module(kBAFE);
    return module;
}

void BAFELoad() { bafeModule().Load(); }

}  // namespace quindol
