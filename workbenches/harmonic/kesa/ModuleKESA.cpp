#include "harmonic/kesa/ModuleKESA.h"

#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/readers/Readers.h"
#include "core/run/RunProtocol.h"
#include "forms/OptionLists.h"
#include "forms/ProcedureError.h"
#include "harmonic/kesa/FormKESA.h"
#include "kit/Commands.h"
#include "kit/OrientationFileFrame.h"
#include "kit/Checks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <exception>

using namespace Qt::StringLiterals;

namespace quindol {

const kit::Program kKESA{
    .code = u"KESA"_s,
    .commandWord = u"KESA"_s,
    .outputs = {{u"HCC"_s, u"HCC has OD or MD coefficients"_s}, {u"HCU"_s, u"HCU has UMD coefficients"_s}},
    .settingsFile = u"KESA2.CFG"_s,
    .statusPlace = kit::Place::Fixed,
};

namespace {

const QString kDemoFile = u"DEMO2.CPa"_s;
const QString kProgramConfig = u"KESA.CFG"_s;   // in the fixed directory, read by KESA
const QString kProgramInput = u"KESA.INP"_s;    // the name KESA.CFG gives the orientation file

DatasetRecord record;
// Run (after the notice of the harmonic programs), Help, Close and Change File.
kit::FormSlot<FormKESA> form([](FormKESA& f) {
    kit::wireCommands(f, {.run = KESARun,
                          .helpContext = 66,
                          .typeWord = u"CP?"_s,
                          .pattern = u"*.cp?"_s,
                          .changeFile = KESArefresh,
                          .beforeRun = MiscHarmonicNotice});
});

bool failed() { return shell().ErrorFlag != 0; }

using R = DatasetRecord;

// The boxes that show record values and are read back by Save: the orientation file's frames,
// the lattice and the options.
kit::Params boxParams() { return kit::orientationFileParams() + kit::latticeParams() + kesaOptionsFrame().params; }

// The checks of a save, in order; the first failure stops the run.
const kit::Checks kSaveChecks = {
    {&R::SampleSymmetry, Allowed::between(1, 11), u"Crystal Symmetry is out of Range"_s},
    {&R::NumPhases, Allowed::between(1, 3), u"Phase number is out of Range"_s},
    {&R::GaussWidth, Allowed::between(1, 100), u"Gauss Width is out of Range"_s},
    {&R::Lmax, Allowed::between(1, 47), u"L max is out of Range"_s},
    {&R::NumOrientations, Allowed::greaterThan(0), u"Number of Orientations is out of Range"_s},
    {.field = &R::NumSkip,
     .message = u"Number of skips is out of Range"_s,
     .fails = [](const R& r) { return r.NumSkip < 0 || r.NumSkip > r.NumOrientations; }},
    {.field = &R::NumUsed,
     .message = u"Number of skips is out of Range"_s,
     .fails = [](const R& r) { return r.NumUsed < 0 || r.NumUsed > r.NumOrientations; }},
};

// ReadCFG's warnings: the symmetry first (a missing one is only noted), then, with a missing
// sample symmetry taken as 1, the values.
const kit::Checks kSymmetryWarnings = {
    {.field = &R::CrystalSymmetry,
     .message = u"Crystal Symmetry and Lattice Parameters are Missing"_s,
     .fails = [](const R& r) { return r.CrystalSymmetry == 0; },
     .resetsPointer = false,
     .stops = false},
    {&R::CrystalSymmetry, Allowed::between(1, 11), u"Crystal Symmetry is out of Range = "_s},
};
const kit::Checks kValueWarnings = {
    {&R::SampleSymmetry, Allowed::between(1, 4), u"Sample Symmetry is out of Range"_s},
    {.field = &R::GaussWidth,
     .allowed = Allowed::between(1, 100),
     .message = u"Gauss Width is out of Range"_s,
     .resetsPointer = false,
     .stops = false},
    {.field = &R::Lmax,
     .allowed = Allowed::between(2, 47),
     .message = u"L max is out of Range"_s,
     .resetsPointer = false,
     .stops = false},
};

// KESA.CFG for the program (naming its input KESA.INP), KESA2.CFG for the next opening of the
// form (naming the data file), and the input itself. Error text or empty.
QString writeRunFiles() {
    if (QString error = kit::writeConfigFile(fixedPath(kProgramConfig),
                                             [](kit::ConfigLines& cfg) { describeKESACfg(cfg, record, kProgramInput); });
        !error.isEmpty())
        return error;
    if (QString error = kit::writeWorkFile(kKESA.settingsFile, [](kit::ConfigLines& cfg) {
            describeKESACfg(cfg, record, record.DataFile);
        });
        !error.isEmpty())
        return error;
    return kit::copyOverwriting(record.DataFile.trimmed(), kKESA.file(u"INP"_s));
}

}  // namespace

const kit::ParamFrame& kesaOptionsFrame() {
    static const kit::ParamFrame frame{
        u"FrameOptions"_s, u"Options"_s,
        {{u"TextKESAnskip"_s, u"Number to skip"_s, &R::NumSkip, 0, KeyFilter::Integer},
         {u"TextKESAns"_s, u"Number to use"_s, &R::NumUsed, {}, KeyFilter::Integer},
         {u"TextKESAnphase"_s, u"Phase Number (EBSP)"_s, &R::NumPhases, 1},
         {u"TextKESAwmin1"_s, u"Min. Weight1 (e.g. size) <"_s, &R::WeightMin1, 0, KeyFilter::Real},
         {u"TextKESAwmin2"_s, u"Min. Weight2 (e.g. match) <"_s, &R::WeightMin2, 0, KeyFilter::Real},
         {u"TextKESAwmin3"_s, u"Min. Weight3 (e.g. quality) <"_s, &R::WeightMin3, 0},
         {u"TextKESAGauss"_s, u"Gauss Width (Deg.)"_s, &R::GaussWidth, 10, KeyFilter::Real},
         {u"TextKESAlmax"_s, u"L max (<48)"_s, &R::Lmax, 22, KeyFilter::Integer}}};
    return frame;
}

DatasetRecord& kesaRecord() { return record; }
FormKESA& kesaForm() { return form.get(); }
FormKESA* kesaFormIfLoaded() { return form.loaded(); }

void describeKESACfg(kit::ConfigLines& cfg, DatasetRecord& r, const QString& fileName) {
    cfg.header();
    cfg.line(r.Title);
    cfg.writtenOnly(fileName);
    cfg.writtenOnly(r.CrystalSymmetry, r.SampleSymmetry);
    cfg.writtenOnly(r.LatticeA, r.LatticeB, r.LatticeC, r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma);
    cfg.writtenOnly(r.EulerConvention);
    cfg.line(r.FileType);
    cfg.line(r.NumUsed, r.NumSkip, r.NumPhases);
    cfg.line(r.WeightMin1, r.WeightMin2, r.WeightMin3);
    cfg.line(r.GaussWidth);
    cfg.line(r.Lmax, r.TransposeFlag);
}

void KESALoad() {
    kit::workbenchLoad({
        .program = kKESA,
        .record = &record,
        .prepareForm =
            [] {
                QComboBox* euler = form.get().ComboEuler;
                euler->clear();
                MiscLoadEulerOptions(1, euler);
            },
        .readCFG = KESAReadCFG,
        .setDefaults = KESADefault,
        .refresh = [] { KESArefresh(record.DataFile); },
        .update = KESAUpdate,
        .show = [] { kit::showModal(form.get()); },
    });
}

void KESAReadCFG() {
    if (!kit::workbenchReadCFG(kKESA, [](kit::ConfigLines& cfg) { describeKESACfg(cfg, record, QString()); }))
        return;
    // Each opening starts from the demonstration file; its header gives the title, symmetry,
    // lattice, format, convention and count.
    record.DataFile = workPath(kDemoFile);
    ReadOrientationFileHeader(record);
    if (failed()) return;

    const QString title = u"KESAReadCFG"_s;
    if (!kit::warnReadChecks(record, kSymmetryWarnings, title)) return;
    if (record.SampleSymmetry == 0) record.SampleSymmetry = 1;
    kit::warnReadChecks(record, kValueWarnings, title);
}

void KESADefault() {
    try {
        if (!kit::workbenchDefault(kKESA, record, {kDemoFile, ReadOrientationFileHeader})) return;
        kit::setParamDefaults(record, boxParams());
        record.TransposeFlag = 0;
    } catch (const std::exception&) {
        ui().message(u"KESADefault"_s, u"Update with default failed."_s, MsgIcon::Critical);
        shell().ErrorFlag = -1;
    }
}

void KESArefresh(const QString& path) {
    shell().ErrorFlag = 0;
    kit::trapErrors(
        u"KESArefresh"_s,
        [&] {
            record.DataFile = path;
            ReadOrientationFileHeader(record);
            if (failed()) {
                KESADefault();
                if (failed()) return;  // not even the demonstration file: nothing to show
            }
            KESAUpdate();
        },
        MsgIcon::Warning);
}

void KESAUpdate() {
    shell().ErrorFlag = 0;
    kit::trapErrors(u"KESAUpdate"_s, [] {
        FormKESA& f = form.get();
        record.NumUsed = record.NumOrientations - record.NumSkip;
        kit::showParams(&f, record, boxParams() + kit::Params{{u"ComboEuler"_s, {}, &R::EulerConvention}});
        f.OptionInternational->setChecked(true);
        kit::selectCrystalSymmetry(&f, record.CrystalSymmetry);
        f.ComboSampleSymmetry->setCurrentIndex(record.SampleSymmetry - 1);
    });
}

void KESASave() {
    shell().ErrorFlag = 0;
    FormKESA& f = form.get();
    if (const QString error = kit::readParams(&f, record, boxParams()); !error.isEmpty())
        return reportProcedureError(u"KESASave"_s, error);
    record.TransposeFlag = f.CheckTrans->isChecked() ? 1 : 0;
    // The symmetry lists are not read back: the orientation file's codes are written.
    kit::passesSaveChecks(&f, record, kSaveChecks, kit::SavePolicy::TitledBox, u"KESARunCFG"_s);
}

void KESARun() {
    kit::workbenchRun(kKESA, record, {.save = KESASave, .writeFiles = writeRunFiles, .errorBeep = kit::TrapBeep::Yes});
}

}  // namespace quindol
