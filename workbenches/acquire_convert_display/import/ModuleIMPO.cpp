/*
 * Declares the IMPO workbench module and the hooks it passes to kit::Module. The data file's
 * reader probes the file, stores its layout in FormatOption and its description in Title3, and
 * keeps the phase names in a static list; the record itself stores only the chosen phase number.
 * The defaults, file-change and update hooks then use that list and the layout to fill the phase
 * box, enable the map-only controls and name the output .cpt or .xpe beside the data file. The
 * save checks keep the output named and different from the data file.
 */
#include "acquire_convert_display/import/ModuleIMPO.h"

#include "acquire_convert_display/import/FormIMPO.h"
#include "acquire_convert_display/import/MeasuredDataProbe.h"
#include "core/ShellState.h"
#include "core/readers/ReaderSupport.h"
#include "core/run/RunProtocol.h"
#include "kit/FileButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

// The phases of the file last looked at, for the phase list (the record keeps only the choice).
QStringList& shownPhases() {
    // A single list shared by the reader and the defaults, fileChanged and showFile hooks. It
    // matches the record only when the reader has run for the current DataFile.
    static QStringList phases;
    return phases;
}

// The data file's reader: its layout into FormatOption, its description into Title3.
void readMeasuredData(R& r) {
    const MeasuredDataSummary s = probeMeasuredData(r.DataFile.trimmed());
    // On failure, the record and the shown phases keep their earlier values, and ErrorFlag -1
    // reports the failed read.
    if (!s.error.isEmpty()) {
        readers::lastReadFailure() = s.error;
        shell().ErrorFlag = -1;
        return;
    }
    // The enum's numbers, Ang 1 through Xrdml 4, are what FormatOption stores.
    r.FormatOption = static_cast<std::int16_t>(s.layout);
    r.Title3 = s.description;
    shownPhases() = s.phases;
}

// The output beside the data file, named for what the import writes.
QString outputFor(const R& r) {
    const QString extension = isMap(static_cast<MeasuredLayout>(r.FormatOption)) ? u"cpt"_s : u"xpe"_s;
    const QString base = MiscBaseName(r.DataFile.trimmed());
    // With no base name, ".cpt" or ".xpe" is appended to the whole data file path. Otherwise the
    // extension is added to what MiscBaseName returns.
    return base.isEmpty() ? r.DataFile.trimmed() + u"."_s + extension : base + extension;
}

// A newly chosen file: the first phase, its own title and output.
void fileChanged(R& r) {
    // NumPhases is the 1-based phase chosen, and 0 means there is none to choose.
    r.NumPhases = shownPhases().isEmpty() ? 0 : 1;
    r.Title = QString();
    r.DataFile2 = outputFor(r);
}

void defaults(R& r) {
    r.DataFile2 = outputFor(r);
    r.NumPhases = shownPhases().isEmpty() ? 0 : 1;
}

// What the form shows of the file: its layout, the phases to choose from, the quality the
// threshold and weights refer to; a pole-figure file has neither phases nor threshold.
void showFile(kit::WorkbenchForm& f, const R& r) {
    const auto layout = static_cast<MeasuredLayout>(r.FormatOption);
    f.control<QLabel>(u"LabelLayout"_s)->setText(r.Title3.trimmed());
    QComboBox* phases = f.control<QComboBox>(u"ComboPhase"_s);
    phases->clear();
    phases->addItems(shownPhases());
    // The list is 0-based. NumPhases 2 with three phases selects index 1, while 0, or a number
    // past the list, leaves nothing selected.
    phases->setCurrentIndex(r.NumPhases >= 1 && r.NumPhases <= phases->count() ? r.NumPhases - 1 : -1);
    const bool map = isMap(layout);
    // The threshold, weights and phase apply only to maps. For pole figures they stay visible but
    // disabled.
    for (const QString& name : {u"ComboPhase"_s, u"TextThreshold"_s, u"CheckWeight"_s, u"LabelPhase"_s})
        if (QWidget* w = f.control<QWidget>(name)) w->setEnabled(map);
    QLabel* quality = f.control<QLabel>(u"LabelQuality"_s);
    quality->setText(layout == MeasuredLayout::Ang   ? u"Threshold: least confidence index; weights: confidence index"_s
                     : layout == MeasuredLayout::Ctf ? u"Threshold: largest MAD; weights: band contrast"_s
                                                     : u"Pole figures: every reflection is imported"_s);
}

void describeIMPO(kit::ConfigLines& cfg, R& r) {
    cfg.header();
    cfg.line(r.Title);
    cfg.line(r.DataFile);
    cfg.line(r.DataFile2);
    // Phase, threshold and weight flag are written together on one line.
    cfg.line(r.NumPhases, r.WeightMin1, r.WeightCode);
}

const kit::Declaration kIMPO{
    .program = {.code = u"IMPO"_s,
                .commandWord = u"IMPO2"_s,
                .copiesDataFile = false,
                .ownReport =
                    [](const R& r) {
                        // The report wording follows the stored layout: orientations for a map,
                        // pole figures otherwise.
                        return u" - Output file "_s + r.DataFile2.trimmed()
                               + (isMap(static_cast<MeasuredLayout>(r.FormatOption)) ? u" has orientations"_s
                                                                                     : u" has pole figures"_s)
                               + u"\n - IMPO.LST has the import's listing"_s;
                    }},
    .makeForm = [](const kit::Declaration& d) { return new FormIMPO(d); },
    .helpButtonContext = 110,
    .data = {.demoFile = u"DEMO9.ang"_s,
             .reader = readMeasuredData,
             .typeWord = u"Measured Data"_s,
             .pattern = u"*.ang;*.ctf;*.epf;*.raw;*.xrdml"_s},
    .frames = {{u"Frame2"_s, u"Selection of Points"_s,
                {{u"TextThreshold"_s, u"Quality threshold (0: none)"_s, &R::WeightMin1, 0, KeyFilter::Real,
                  Allowed::atLeast(0), u"Enter a value of 0 or more"_s, u"0"_s},
                 {u"CheckWeight"_s, u"Weight orientations by quality"_s, &R::WeightCode, 0}}}},
    .params = {{u"ComboPhase"_s, u"Phase"_s, &R::NumPhases},
               {u"TextOutputFile"_s, u"File"_s, &R::DataFile2}},
    .configLines = describeIMPO,
    .readChecks = {{&R::NumPhases, Allowed::between(0, 1000), u"Phase is out of Range = "_s},
                   {&R::WeightCode, Allowed::between(0, 1), u"Weight flag is out of Range = "_s}},
    .saveChecks = {{.field = &R::DataFile2,
                    .message = u"Enter the name of the output file"_s,
                    .control = u"TextOutputFile"_s,
                    .fails = [](const R& r) { return r.DataFile2.trimmed().isEmpty(); }},
                   {.field = &R::DataFile2,
                    .message = u"The output file must not be the data file"_s,
                    .control = u"TextOutputFile"_s,
                    .fails = [](const R& r) { return r.DataFile2.trimmed() == r.DataFile.trimmed(); }},
                   {&R::WeightMin1, Allowed::atLeast(0), u"Quality threshold is out of Range = "_s}},
    .quirks = {.defaults = defaults,
               .update = showFile,
               .fileChanged = fileChanged,
               .wire =
                   [](kit::Module& module, kit::WorkbenchForm& form) {
                       // Change File asks for a new file name, and the chosen path goes into
                       // DataFile2.
                       kit::wireFileButton(form,
                                           {u"CommandOutputFile"_s, u"TextOutputFile"_s, u"Output"_s, u"*.cpt;*.xpe"_s,
                                            kit::Chooser::New},
                                           kit::pathIntoRecord(module, &R::DataFile2, u"IMPOrefresh2"_s));
                   }},
};

}  // namespace

kit::Module& impoModule() {
    // A function-local static, so the module is built on first use and shared by every later call.
    static kit::Module module(kIMPO);
    return module;
}

void IMPOLoad() { impoModule().Load(); }

}  // namespace quindol
