#include "harmonic/kesa/ModuleKESA.h"

#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/readers/Readers.h"
#include "core/run/RunProtocol.h"
#include "forms/OptionLists.h"
#include "harmonic/kesa/FormKESA.h"
#include "kit/OrientationFileFrame.h"
#include "kit/OrientationSelection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cstdint>
#include <limits>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

const QString kDemoFile = u"DEMO2.CPa"_s;
const QString kProgramConfig = u"KESA.CFG"_s;  // in the fixed directory, read by KESA
const QString kProgramInput = u"KESA.INP"_s;   // the name KESA.CFG gives the orientation file
const QString kSettingsFile = u"KESA2.CFG"_s;   // in WorkDir, the workbench's own
const QString kLimitBox = u"TextKESAnmax"_s;

// "Maximum orientations": the most orientations KESA selects, 0 for no limit; empty leaves
// KESA's own limit. Kept beside the record, as the box shows it (trimmed).
QString maxOrientations;

bool isLimit(const QString& text) {
    bool whole = false;
    const qlonglong value = text.toLongLong(&whole);
    return whole && value >= 0 && value <= std::numeric_limits<std::int32_t>::max();
}

// The eleven lines of both configuration files; only line 3, the orientation file's name,
// differs. Read back (KESA2.CFG), the name and lines 4 to 6 are passed over: they come from
// the orientation file. A twelfth line, the limit, is written only when one is given, so that
// every file written without it stays as before; it is read by readLimit.
void describeKESACfg(kit::ConfigLines& cfg, R& r, const QString& fileName) {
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
    if (!cfg.isReading() && !maxOrientations.isEmpty()) cfg.line(static_cast<std::int32_t>(maxOrientations.toLongLong()));
}

// Line 12 of KESA2.CFG, which older files lack (then the box is empty). A line that is not a
// limit fails like any other unreadable line of the file.
bool readLimit(const QString& settingsPath) {
    QFile file(settingsPath);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QString line = QString::fromLatin1(file.readAll().split('\n').value(11)).trimmed();
    if (!line.isEmpty() && !isLimit(line)) {
        ui().beep();
        ui().message(u"KESAReadCFG"_s, u"Maximum orientations on line 12 is not a whole number from 0 to 2147483647"_s,
                     MsgIcon::Critical);
        shell().ErrorFlag = -1;
        return false;
    }
    maxOrientations = line;
    return true;
}

// The parameters without the count of orientations, whose box may say more than a number.
kit::Params withoutCount(kit::Params params) {
    params.removeIf([](const kit::Param& p) { return p.control == u"TextSTNumber"_s; });
    return params;
}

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

// After KESA2.CFG: each opening starts from the demonstration file, whose header gives the
// title, symmetry, lattice, format, convention and count; then the warnings.
void readDemonstrationFile(R& r) {
    if (!readLimit(workPath(kSettingsFile))) return;
    r.DataFile = workPath(kDemoFile);
    ReadOrientationFileHeader(r);
    if (shell().ErrorFlag != 0) return;
    if (!kit::warnReadChecks(r, kSymmetryWarnings, u"KESAReadCFG"_s)) return;
    if (r.SampleSymmetry == 0) r.SampleSymmetry = 1;
    kit::warnReadChecks(r, kValueWarnings, u"KESAReadCFG"_s);
}

// KESA.CFG for the program (naming its input KESA.INP), KESA2.CFG for the next opening of the
// form (naming the data file), and the input itself. Error text or empty.
QString writeRunFiles(kit::Module& module) {
    R& r = module.record();
    if (QString error = kit::writeConfigFile(fixedPath(kProgramConfig),
                                             [&r](kit::ConfigLines& cfg) { describeKESACfg(cfg, r, kProgramInput); });
        !error.isEmpty())
        return error;
    if (QString error = kit::writeWorkFile(module.program().settingsFile,
                                           [&module](kit::ConfigLines& cfg) { module.describeCfg(cfg); });
        !error.isEmpty())
        return error;
    return kit::copyOverwriting(r.DataFile.trimmed(), module.program().file(u"INP"_s));
}

const kit::Declaration kKESA{
    .program = {.code = u"KESA"_s,
                .commandWord = u"KESA"_s,
                .outputs = {{u"HCC"_s, u"HCC has OD or MD coefficients"_s}, {u"HCU"_s, u"HCU has UMD coefficients"_s}},
                .settingsFile = kSettingsFile,
                .statusPlace = kit::Place::Fixed},
    .makeForm = [](const kit::Declaration& d) { return new FormKESA(d); },
    .helpButtonContext = 66,
    .data = {.demoFile = kDemoFile,
             .reader = ReadOrientationFileHeader,
             .typeWord = u"CP?"_s,
             .pattern = u"*.cp?"_s,
             .defaultWhenUnreadable = true,
             .refreshBeep = kit::TrapBeep::No},
    .frames = {{u"FrameOptions"_s, u"Options"_s,
                kit::orientationSelectionParams({u"KESA"_s,
                                                 {u"Number to skip"_s, u"Number to use"_s, u"Phase Number (EBSP)"_s,
                                                  u"Min. Weight1 (e.g. size) <"_s, u"Min. Weight2 (e.g. match) <"_s,
                                                  u"Min. Weight3 (e.g. quality) <"_s},
                                                 KeyFilter::None}) +
                    kit::Params{{u"TextKESAGauss"_s, u"Gauss Width (Deg.)"_s, &R::GaussWidth, 10, KeyFilter::Real},
                                {u"TextKESAlmax"_s, u"L max (<48)"_s, &R::Lmax, 22, KeyFilter::Integer}}}},
    // Shown and read back; the lattice boxes check their own values (FormKESA). The count is
    // shown and read back by the update and save below: it may say "more than 500000".
    .params = withoutCount(kit::orientationFileParams()) + kit::latticeParams(),
    .configLines = [](kit::ConfigLines& cfg, R& r) { describeKESACfg(cfg, r, r.DataFile); },
    .saveChecks = {{&R::SampleSymmetry, Allowed::between(1, 11), u"Crystal Symmetry is out of Range"_s},
                   {&R::NumPhases, Allowed::between(1, 3), u"Phase number is out of Range"_s},
                   {&R::GaussWidth, Allowed::between(1, 100), u"Gauss Width is out of Range"_s},
                   {&R::Lmax, Allowed::between(1, 47), u"L max is out of Range"_s},
                   {&R::NumOrientations, Allowed::greaterThan(0), u"Number of Orientations is out of Range"_s},
                   // KESA counts for itself when the header reader stopped counting: then any
                   // number it takes is allowed.
                   {.field = &R::NumSkip,
                    .message = u"Number of skips is out of Range"_s,
                    .fails = [](const R& r) { return r.NumSkip < 0 || r.NumSkip > kit::orientationsOnFile(r); }},
                   {.field = &R::NumUsed,
                    .message = u"Number of skips is out of Range"_s,
                    .fails = [](const R& r) { return r.NumUsed < 0 || r.NumUsed > kit::orientationsOnFile(r); }},
                   {.field = &R::NumUsed,
                    .message = u"Maximum orientations is out of Range"_s,
                    .control = kLimitBox,
                    .fails = [](const R&) { return !maxOrientations.isEmpty() && !isLimit(maxOrientations); }}},
    .savePolicy = kit::SavePolicy::TitledBox,
    .defaultFailure = u"Update with default failed."_s,
    .quirks = {
        .prepareForm =
            [](kit::WorkbenchForm& f) {
                QComboBox* euler = static_cast<FormKESA&>(f).ComboEuler;
                euler->clear();
                MiscLoadEulerOptions(1, euler);
            },
        .defaults =
            [](R& r) {
                r.TransposeFlag = 0;
                maxOrientations.clear();
            },
        // The file's convention and symmetry are shown, not read back: its codes are written.
        .update =
            [](kit::WorkbenchForm& form, const R& r) {
                auto& f = static_cast<FormKESA&>(form);
                kit::showParams(&f, r, {{u"ComboEuler"_s, {}, &R::EulerConvention}});
                f.OptionInternational->setChecked(true);
                kit::selectCrystalSymmetry(&f, r.CrystalSymmetry);
                f.ComboSampleSymmetry->setCurrentIndex(r.SampleSymmetry - 1);
                f.control<QLineEdit>(kLimitBox)->setText(maxOrientations);
                f.TextSTNumber->setText(kit::orientationCountText(r));
            },
        .save =
            [](kit::WorkbenchForm& f, R& r) {
                r.TransposeFlag = static_cast<FormKESA&>(f).CheckTrans->isChecked() ? 1 : 0;
                maxOrientations = f.control<QLineEdit>(kLimitBox)->text().trimmed();
                return kit::readOrientationCount(static_cast<FormKESA&>(f).TextSTNumber->text(), r);
            },
        .beforeUpdate =
            [](R& r) {
                const qint64 used = qint64(kit::orientationsOnFile(r)) - r.NumSkip;
                r.NumUsed = static_cast<std::int32_t>(std::clamp<qint64>(used, std::numeric_limits<std::int32_t>::min(),
                                                                         std::numeric_limits<std::int32_t>::max()));
            },
        .readCFG = readDemonstrationFile,
        .runFiles = writeRunFiles,
    },
    .beforeRun = MiscHarmonicNotice,
};

}  // namespace

kit::Module& kesaModule() {
    static kit::Module module(kKESA);
    return module;
}

DatasetRecord& kesaRecord() { return kesaModule().record(); }
FormKESA* kesaFormIfLoaded() { return kesaModule().loadedForm<FormKESA>(); }

void KESALoad() { kesaModule().Load(); }
void KESAReadCFG() { kesaModule().ReadCFG(); }
void KESADefault() { kesaModule().Default(); }
void KESASave() { kesaModule().Save(); }

}  // namespace quindol
