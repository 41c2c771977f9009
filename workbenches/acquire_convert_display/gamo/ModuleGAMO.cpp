/*
 * Declares the GAMO workbench as kGAMO, which kit::Module runs. It holds the program and its
 * EPS/PS outputs, the form factory, the orientation-file reader, the bindings from widget names to
 * record fields with their defaults, the GAMO.CFG layout, the range checks, and hooks for
 * defaults, update, save, run files and wiring. One module record, reached through gamoModule, is
 * shared with the hkl dialog: HKLRun writes DataFile2, the lattice and the reflections into it,
 * then calls GAMOrefresh. runFiles recounts the plots before it writes GAMO.CFG, so the CFG holds
 * the final count and radius.
 */
#include "acquire_convert_display/gamo/ModuleGAMO.h"

#include "acquire_convert_display/gamo/FormGAMO.h"
#include "acquire_convert_display/gamo/HklFile.h"
#include "acquire_convert_display/gamo/ModuleHKL.h"
#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/readers/Readers.h"
#include "kit/FileButton.h"
#include "kit/NumberText.h"
#include "kit/OldPlots.h"
#include "kit/OutputDevice.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

// The most plots in a series. It also caps the NumPoleFigures range in readChecks.
constexpr int kMostPlots = 16;

// The widgets are looked up by the object names that FormGAMO.cpp gives them.
QRadioButton* option(const QWidget& form, const QString& name) { return form.findChild<QRadioButton*>(name); }
QLineEdit* box(const QWidget& form, const QString& name) { return form.findChild<QLineEdit*>(name); }

// The default hkl file must be readable. When it is not, ErrorFlag becomes -1 and the plot
// settings below are not set.
void setDefaults(R& r) {
    r.DataFile2 = u"cub100.hkl"_s;
    if (const QString error = readHklFirstValue(r.DataFile2); !error.isEmpty()) {
        ui().message(u"GAMOLoad"_s, error, MsgIcon::Critical);  // the load ends here
        shell().ErrorFlag = -1;
        return;
    }
    r.NumPoleFigures = 1;
    r.OutputDevice = 3;
    r.PlotterPort = 0;
    r.PlotSetting1 = 1;
    r.PlotSetting2 = 2;
    r.PlotSetting3 = 3;
}

// What the form shows is counted afresh from the file each time: all its orientations in one plot.
void beforeUpdate(R& r) {
    r.NumUsed = r.NumOrientations;
    // A count of 0, which readChecks allows, is shown as one plot.
    if (r.NumPoleFigures == 0) r.NumPoleFigures = 1;
}

void update(kit::WorkbenchForm& f, const R& r) {
    // This fills the hkl name and lattice boxes from DataFile2. An unreadable file only warns and
    // leaves the lattice boxes as they were.
    GAMOrefresh(r.DataFile2);
    kit::showOutputDevice(&f, r.OutputDevice);
    // Any count other than 1 checks the series option. The toggled handlers then set the radius
    // text, which the next line overwrites.
    option(f, r.NumPoleFigures == 1 ? u"OptionSinglePoleFigure"_s : u"OptionSixteenPoleFigures"_s)->setChecked(true);
    box(f, u"TextPlotRadius"_s)->setText(kit::boxText(r.PlotRadius));  // the stored radius, whatever the option set
    // The skip count is shown as 0 at every update, whatever the record holds.
    box(f, u"Textnskip"_s)->setText(u"0"_s);
}

QString save(kit::WorkbenchForm& f, R& r) {
    // Only the output device and port are read here; an empty return means no error.
    kit::readOutputDevice(&f, r);
    return {};
}

// Save's last step, once its checks have passed: one plot, or a series at the fixed radius of
// 2 cm, as many as the orientations after the skipped ones fill (to the nearest, halves to the
// even neighbour), at most 16.
void countPlots(const QWidget& f, R& r) {
    // The count is reset first, so a single plot always gives 1, and PlotRadius keeps the user's
    // value.
    r.NumPoleFigures = 1;
    if (!option(f, u"OptionSixteenPoleFigures"_s)->isChecked()) return;
    r.PlotRadius = 2;
    // NumUsed is at least 1 by saveChecks, so the division is defined. nearbyint rounds halves to
    // even in the default rounding mode. For example, 1000 orientations, 100 skipped and 200 in
    // each plot give 900/200 = 4.5, which becomes 4. 5000 orientations with none skipped and 100
    // in each plot give 50, which is capped at 16.
    const double plots = std::nearbyint(double(r.NumOrientations - r.NumSkip) / r.NumUsed);
    r.NumPoleFigures = std::int16_t(std::min<double>(plots, kMostPlots));
}

// GAMO.CFG, then the orientation file as GAMO1.INP and the hkl file as GAMO2.INP. Old plots go
// first: GAMO.EPS (or .PS) left in WorkDir, and GAMO1.EPS (or .PS) too, which would otherwise be
// copied as the plot of a run that drew on the screen.
QString runFiles(kit::Module& module) {
    R& r = module.record();
    // The count comes before the CFG because the CFG lines carry NumPoleFigures and PlotRadius.
    countPlots(module.form(), r);
    if (QString error = kit::writeWorkFile(u"GAMO.CFG"_s, [&module](kit::ConfigLines& cfg) { module.describeCfg(cfg); });
        !error.isEmpty())
        return error;
    // Each copy stops the run at its first error, so later files are not copied and old plots are
    // not removed.
    if (QString error = kit::copyOverwriting(r.DataFile.trimmed(), workPath(u"GAMO1.INP"_s)); !error.isEmpty())
        return error;
    if (QString error = kit::copyOverwriting(hklFilePath(r.DataFile2), workPath(u"GAMO2.INP"_s)); !error.isEmpty())
        return error;
    kit::removeOldPlots(u"GAMO"_s);
    kit::removeOldPlots(u"GAMO1"_s);
    return {};
}

void wire(kit::Module& module, kit::WorkbenchForm& f) {
    // "Open Old" chooses an existing *.hk? file and then reloads the lattice from it.
    kit::wireFileButton(f, {u"CommandChangeHKLfile"_s, u"TextHKLfilename"_s, u"HK?"_s, u"*.hk?"_s, kit::Chooser::ExistingHere},
                        [&module](const QString& path) {
                            module.record().DataFile2 = path;  // kept when another orientation file is chosen
                            GAMOrefresh(path);
                        });
    // "Create New" opens the hkl dialog; see createHklFile.
    QObject::connect(f.findChild<QPushButton*>(u"Command1"_s), &QPushButton::clicked, &f, [&f] { createHklFile(f); });
    // After a good run the form is hidden and shown again.
    QObject::connect(f.findChild<QPushButton*>(u"CommandRun"_s), &QPushButton::clicked, &f, [&f] {
        // Nothing happens when the run set ErrorFlag or when the form has been unloaded in the
        // meantime.
        if (shell().ErrorFlag != 0 || f.isUnloaded()) return;
        f.hide();
        f.showModeless();
    });
}

// The results are GAMO1.EPS or GAMO1.PS; nothing is reported, and the unreported outputs are
// copied. Each params entry binds a widget name to a record field, with its default and key
// filter. Frame3 and Frame6 map their first and second buttons to codes 0 and 1. The radius range
// is 2 to 10 in readChecks and 1 to 10 in saveChecks.
const kit::Declaration kGAMO{
    .program = {.code = u"GAMO"_s,
                .commandWord = u"GAMO2"_s,
                .outputs = {{.extension = u"EPS"_s, .description = u"EPS has the plot in Encapsulated PostScript"_s,
                             .resultFile = u"GAMO1.EPS"_s},
                            {.extension = u"PS"_s, .description = u"PS has the plot in PostScript"_s,
                             .resultFile = u"GAMO1.PS"_s}},
                .reportsResults = false,
                .copiesUnreported = true},
    .makeForm = [](const kit::Declaration& d) { return new FormGAMO(d); },
    .helpButtonContext = 90,
    .data = {.demoFile = u"DEMO1.CPa"_s, .reader = ReadOrientationFileHeader, .typeWord = u"CP?"_s,
             .pattern = u"*.cp?"_s, .rereadByReadCFG = false,
             .updateAfterRefresh = false},  // Load reads the file and shows the form once
    .params = {{u"TextTotgrain"_s, {}, &R::NumOrientations},
               {u"TextHKLfilename"_s, {}, &R::DataFile2},
               {u"ComboEuler"_s, {}, &R::EulerConvention, 1},
               {u"Textnskip"_s, {}, &R::NumSkip, 0, KeyFilter::Real},
               {u"Textngrain"_s, {}, &R::NumUsed, {}, KeyFilter::Real},
               {u"Textwgtmin"_s, {}, &R::WeightMin1, 0, KeyFilter::Real},
               {u"Texticel"_s, {}, &R::SingleGrain, 0, KeyFilter::Real},
               {u"Textiwcode"_s, {}, &R::WeightCode, 0, KeyFilter::Real},
               {u"ComboSampleSymmetry"_s, {}, &R::SampleSymmetry, 1},
               {u"TextPlotRadius"_s, {}, &R::PlotRadius, 8, KeyFilter::Real},
               {.control = u"Frame3"_s, .field = &R::EqualAreaFlag, .byDefault = 0, .codes = {0, 1}},
               {.control = u"Frame6"_s, .field = &R::PlotFlag, .byDefault = 0, .codes = {0, 1}}},
    .configLines =
        [](kit::ConfigLines& cfg, R& r) {
            // The line order here is the layout of GAMO.CFG, so the fields must keep this order.
            cfg.header();
            cfg.line(r.Title);
            cfg.line(r.DataFile);
            cfg.line(r.DataFile2);
            cfg.line(r.OutputDevice);
            cfg.line(r.PlotterPort);
            cfg.line(r.NumPoleFigures);
            cfg.line(r.PlotSetting1, r.PlotSetting2, r.PlotSetting3);
            cfg.line(r.SampleSymmetry);
            cfg.line(r.PlotFlag);
            cfg.line(r.PlotRadius);
            cfg.line(r.EqualAreaFlag);
            cfg.line(r.EulerConvention);
            cfg.line(r.NumSkip);
            cfg.line(r.NumUsed);
            cfg.line(r.WeightMin1);
            cfg.line(r.SingleGrain);
            cfg.line(r.WeightCode);
            // Entries 1 to 5 of each plot list form one line, giving three lines in all.
            for (auto* list : {&r.PlotList1, &r.PlotList2, &r.PlotList3})
                cfg.line((*list)[1], (*list)[2], (*list)[3], (*list)[4], (*list)[5]);
        },
    .readChecks = {{&R::NumPoleFigures, Allowed::between(0, kMostPlots), u"Number of Plots is out of Range"_s},
                   {&R::OutputDevice, Allowed::between(0, 5), u"Output Device is out of Range"_s},
                   {&R::PlotterPort, Allowed::between(0, 4), u"Plotter Port is out of Range"_s},
                   {&R::PlotRadius, Allowed::between(2, 10), u"Plot Radius is out of Range = "_s}},
    .saveChecks = {{&R::NumUsed, Allowed::between(1, 5000), u"Used grain number is <1 or >5000"_s},
                   {.field = &R::NumUsed,
                    .message = u"Used grain number > number of orientations"_s,
                    .fails = [](const R& r) { return r.NumUsed > r.NumOrientations; }},
                   {.field = &R::NumSkip,
                    .message = u"Skipped grain number > number of orientations"_s,
                    .control = u"Textngrain"_s,
                    .fails = [](const R& r) { return r.NumSkip > r.NumOrientations; }},
                   {&R::WeightMin1, Allowed::between(0, 1000), u"Minimum Weight is out of Range"_s},
                   {&R::SingleGrain, Allowed::between(0, 5000), u"Single Grain Number is out of Range"_s},
                   {&R::WeightCode, Allowed::between(0, 5), u"Weight Code is out of Range"_s},
                   {&R::PlotRadius, Allowed::between(1, 10), u"Radius is out of Range"_s}},
    .quirks = {.defaults = setDefaults,
               .update = update,
               .save = save,
               .beforeUpdate = beforeUpdate,
               .runFiles = runFiles,
               .wire = wire},
};

}  // namespace

kit::Module& gamoModule() {
    // A function-local static: one module for the whole program, built on the first call.
    static kit::Module module(kGAMO);
    return module;
}

void GAMOLoad() { gamoModule().Load(); }

bool GAMOrefresh(const QString& path) {
    kit::WorkbenchForm& f = gamoModule().form();
    // The path is shown before the read, so the box names the file even when it cannot be read.
    box(f, u"TextHKLfilename"_s)->setText(path);
    R& r = gamoModule().record();
    if (const QString error = readHklLattice(path, r); !error.isEmpty()) {
        ui().beep();
        ui().message(u"GAMOrefresh"_s, error, MsgIcon::Warning);
        return false;
    }
    const float lattice[] = {r.LatticeA, r.LatticeB, r.LatticeC, r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma};
    // Text1 to Text6 receive a, b, c, alpha, beta and gamma, the order in which hklFileFrame
    // creates them.
    for (int i = 0; i < 6; ++i) box(f, u"Text"_s + QString::number(i + 1))->setText(kit::boxText(lattice[i]));
    return true;
}

}  // namespace quindol
