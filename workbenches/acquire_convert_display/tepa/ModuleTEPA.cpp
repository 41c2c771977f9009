#include "acquire_convert_display/tepa/ModuleTEPA.h"

#include "acquire_convert_display/tepa/FormTEPA.h"
#include "core/ShellState.h"
#include "core/readers/Readers.h"
#include "kit/FileButton.h"
#include "kit/PoleFigureTable.h"
#include "kit/Workbench.h"

#include <QFileInfo>
#include <QLineEdit>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

constexpr std::int16_t kHexagonal = 1;  // GridType of data on the hexagonal grid

const kit::PoleFigureTable kHklTable{
    .gridName = u"GridHKLData"_s,
    .editorName = u"TextHKL"_s,
    .numberWidthTwips = 400,
    .columns = {{u"HKL"_s, 500, &R::PoleFigureLabel},
                {u"BG cts"_s, 650, &R::InfoValue},
                {u"Background file"_s, 3500, &R::BackgroundFile, {u"ZO?"_s, u"*.zo?"_s}},
                {u"Defocus file"_s, 3600, &R::DefocusFile, {u"ZO?"_s, u"*.zo?"_s}},
                {u"Run"_s, 400, &R::CorrCode}},
};

const kit::ParamFrame kFiveByFive{
    u"Frame1"_s,
    u"Correction Options for 5x5 grid"_s,
    {{u"CheckNormalize5x5"_s, u"Normalize"_s, &R::AbsorptionFlag, 1},
     {u"TextSmoothing5x5"_s, u"Smoothing Cycles"_s, &R::SmoothingCycles, 0, KeyFilter::Real},
     {u"TextMin"_s, u"Average over azimuthal sector (i.e. impose axial symmetry)"_s, &R::CorrMin, 0, KeyFilter::Real,
      Allowed::between(0, 360), u"Minimum Angle out of Range"_s, {}, OnViolation::WarnOnly},
     {u"TextMax"_s, {}, &R::CorrMax, 0, KeyFilter::Real, Allowed::between(0, 360), u"Maximum Angle out of Range"_s, {},
      OnViolation::WarnOnly},
     {u"TextFilter"_s, u"Filter factor to exclude spikes"_s, &R::Filter, 20, KeyFilter::Real,
      Allowed::between(0, 100), u"Filter Factor out of Range"_s, {}, OnViolation::WarnOnly}},
    6};

const kit::ParamFrame kHexagonalFrame{
    u"Frame3"_s,
    u"Correction Options for hexagonal grid"_s,
    {{u"CheckNormalizeHex"_s, u"Normalize (m.r.d.)"_s, &R::AbsorptionFlag, 1},
     {u"TextSmoothingHex"_s, u"Smoothing Parameter (0-5)"_s, &R::SmoothingCycles, 0, KeyFilter::Real},
     {u"CheckRotate"_s, u"Use Rotation"_s, &R::CorrFlag, 0},
     {u"TextRotFile"_s, u"Rotation File (.HR?) from MOLV"_s, &R::DataFile2}},
    6};

bool isHexagonal(const R& r) { return r.GridType == kHexagonal; }

QTableWidget* grid(kit::WorkbenchForm& form) { return static_cast<FormTEPA&>(form).GridHKLData; }

QString numbered(const QString& stem, int i) { return stem + QString::number(i) + u".ZOR"_s; }

// TEPA.CFG: the options of the data's grid type, then a block per pole figure. The numbered
// copies' names are written for the program; the chosen files themselves are not kept.
void describeTEPA(kit::ConfigLines& cfg, R& r) {
    cfg.header();
    cfg.line(r.Title);
    cfg.line(r.DataFile);
    cfg.line(r.GridType);
    cfg.line(r.AbsorptionFlag);
    cfg.line(r.SmoothingCycles);
    if (isHexagonal(r)) {
        cfg.writtenOnly(0.2f);
        cfg.line(r.CorrFlag);
        cfg.line(r.DataFile2);
    } else {
        cfg.line(r.Filter);
        cfg.line(r.CorrMin, r.CorrMax);
    }
    cfg.line(r.NumPoleFigures);
    const int count = cfg.bound(r.NumPoleFigures, MaxPoleFigures);
    for (int i = 1; i <= count; ++i) {
        cfg.line(r.PoleFigureLabel[i]);
        cfg.line(r.CorrCode[i]);
        cfg.line(r.InfoValue[i]);
        cfg.writtenOnly(numbered(u"Backgd"_s, i));
        cfg.writtenOnly(numbered(u"Defocus"_s, i));
    }
}

// The default background and defocusing files of every slot.
void defaultFiles(R& r) {
    for (int i = 1; i <= MaxPoleFigures; ++i) {
        r.BackgroundFile[i] = workPath(u"BACKGD.ZOA"_s);
        r.DefocusFile[i] = workPath(u"DEFOCUS.ZOA"_s);
    }
}

// Run flag 1 and no background counts for the slots from `first` on.
void defaultSlots(R& r, int first) {
    for (int i = first; i <= MaxPoleFigures; ++i) {
        r.CorrCode[i] = 1;
        r.InfoValue[i] = 0;
    }
}

// Default names no title of its own: the demonstration file's stays.
Text75& demoTitle() {
    static Text75 title;
    return title;
}
void readDemoFile(R& r) {
    ReadPoleFigureFile(r);
    demoTitle() = r.Title;
}

void defaults(R& r) {
    r.Title = demoTitle();
    r.DataFile2.clear();
    defaultFiles(r);
    defaultSlots(r, 1);
}

// After TEPA.CFG: the files are the defaults again, and so are the slots that the file does
// not list (a data file chosen later may have more pole figures).
void afterSettings(R& r) {
    defaultFiles(r);
    defaultSlots(r, r.NumPoleFigures + 1);
}

// A newly chosen data file: read whole or not at all, a failure said as the refresh's error.
void readDataFile(R& r) {
    const R before = r;
    ReadPoleFigureFile(r);
    if (shell().ErrorFlag == 0) return;
    r = before;
    const QString path = r.DataFile.trimmed();
    throw std::runtime_error((QFileInfo::exists(path) ? u"Cannot read pole figures from "_s : u"File not found: "_s)
                                 .append(path)
                                 .toStdString());
}

void showTEPA(kit::WorkbenchForm& f, const R& r) {
    f.control<QLineEdit>(u"TextGridtype"_s)->setText(isHexagonal(r) ? u"Hexagonal"_s : u"5 X 5"_s);
    kit::showPoleFigureTable(grid(f), r, kHklTable);
    f.control<QWidget>(u"Frame3"_s)->setVisible(isHexagonal(r));
    f.control<QWidget>(u"Frame1"_s)->setVisible(!isHexagonal(r));
}

// The kit read both option frames; the one of the data's grid type is what counts. On the
// hexagonal grid any positive smoothing entry switches smoothing on (1).
QString saveTEPA(kit::WorkbenchForm& f, R& r) {
    if (QString error = kit::readParams(&f, r, isHexagonal(r) ? kHexagonalFrame.params : kFiveByFive.params);
        !error.isEmpty())
        return error;
    if (isHexagonal(r) && r.SmoothingCycles > 0) r.SmoothingCycles = 1;
    return kit::readPoleFigureTable(grid(f), r, kHklTable);
}

// The numbered copies of each pole figure's defocusing and background file, TEPA.CFG, the data
// file as TEPA.INP and the rotation file, when one is named, as TEPA2.INP.
QString writeRunFiles(R& r) {
    for (int i = 1; i <= qBound(0, int(r.NumPoleFigures), MaxPoleFigures); ++i)
        for (const QString& error :
             {kit::copyOverwriting(kit::fileCellPath(r.DefocusFile[i]), workPath(numbered(u"Defocus"_s, i))),
              kit::copyOverwriting(kit::fileCellPath(r.BackgroundFile[i]), workPath(numbered(u"Backgd"_s, i)))})
            if (!error.isEmpty()) return error;
    if (QString error = kit::writeWorkFile(u"TEPA.CFG"_s, [&r](kit::ConfigLines& cfg) { describeTEPA(cfg, r); });
        !error.isEmpty())
        return error;
    if (QString error = kit::copyOverwriting(r.DataFile.trimmed(), workPath(u"TEPA.INP"_s)); !error.isEmpty())
        return error;
    if (r.DataFile2.trimmed().isEmpty()) return {};
    return kit::copyOverwriting(r.DataFile2.trimmed(), workPath(u"TEPA2.INP"_s));
}

const kit::Declaration kTEPA{
    .program = {.code = u"TEPA"_s,
                .commandWord = u"TEPA2"_s,
                .outputs = {{u"XPE"_s, u"XPE has corrected pole figures"_s},
                            {.extension = u"XRO"_s,
                             .description = u"XRO has rotated pole figures"_s,
                             .reportedWhen = &R::CorrFlag}}},
    .makeForm = [](const kit::Declaration& d) { return new FormTEPA(d, kHklTable); },
    .helpButtonContext = 22,
    .data = {.demoFile = u"DEMO3.XPa"_s,
             .reader = readDataFile,
             .typeWord = u"?P?"_s,
             .pattern = u"*.?p?"_s,
             .rereadByReadCFG = false,
             .defaultReader = readDemoFile,
             .readOnLoad = false},
    .frames = {kFiveByFive, kHexagonalFrame},
    .configLines = describeTEPA,
    .saveChecks = {{.field = &R::SmoothingCycles,
                    .message = u"Smoothing Cycles out of Range"_s,
                    .control = u"TextSmoothing5x5"_s,
                    .fails = [](const R& r) { return !isHexagonal(r) && r.SmoothingCycles > 100; }}},
    .quirks = {.prepareForm = [](kit::WorkbenchForm& f) { kit::setUpPoleFigureTable(grid(f), kHklTable); },
               .defaults = defaults,
               .update = showTEPA,
               .save = saveTEPA,
               .readCFG = afterSettings,
               .runFiles = [](kit::Module& module) { return writeRunFiles(module.record()); },
               .wire =
                   [](kit::Module&, kit::WorkbenchForm& form) {
                       // The box keeps the path; Save takes it from there.
                       kit::wireFileButton(form, {u"CommandRotFile"_s, u"TextRotFile"_s, u"ROT"_s, u"*.rot"_s}, {});
                   }},
};

}  // namespace

kit::Module& tepaModule() {
    static kit::Module module(kTEPA);
    return module;
}

void TEPALoad() { tepaModule().Load(); }

}  // namespace quindol
