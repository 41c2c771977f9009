#include "harmonic/kesa/ModuleKESA.h"

#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/readers/Readers.h"
#include "core/run/StatusFile.h"
#include "forms/OptionLists.h"
#include "forms/ProcedureError.h"
#include "harmonic/kesa/FormKESA.h"
#include "kit/BoxFields.h"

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
};

namespace {

const QString kDemoFile = u"DEMO2.CPa"_s;
const QString kProgramConfig = u"KESA.CFG"_s;   // in the fixed directory, read by KESA
const QString kProgramInput = u"KESA.INP"_s;    // the name KESA.CFG gives the orientation file

DatasetRecord record;
kit::FormSlot<FormKESA> form;

bool failed() { return shell().ErrorFlag != 0; }

// The boxes that show record values and are read back by Save.
QList<kit::BoxField> boxFields() {
    QList<kit::BoxField> fields = kit::latticeBoxFields();
    fields << kit::BoxField{u"TextSTNumber"_s, &DatasetRecord::NumOrientations}
           << kit::BoxField{u"TextKESAns"_s, &DatasetRecord::NumUsed}
           << kit::BoxField{u"TextKESAnskip"_s, &DatasetRecord::NumSkip}
           << kit::BoxField{u"TextKESAnphase"_s, &DatasetRecord::NumPhases}
           << kit::BoxField{u"TextKESAwmin1"_s, &DatasetRecord::WeightMin1}
           << kit::BoxField{u"TextKESAwmin2"_s, &DatasetRecord::WeightMin2}
           << kit::BoxField{u"TextKESAwmin3"_s, &DatasetRecord::WeightMin3}
           << kit::BoxField{u"TextKESAGauss"_s, &DatasetRecord::GaussWidth}
           << kit::BoxField{u"TextKESAlmax"_s, &DatasetRecord::Lmax};
    return fields;
}

void warnReadCFG(const QString& text) {
    ui().beep();
    ui().message(u"KESAReadCFG"_s, text, MsgIcon::Warning);
}

// The checks of a save, in order; the first failure stops the run.
struct SaveCheck {
    bool fails;
    const char16_t* message;
};

bool passesSaveChecks(const DatasetRecord& r) {
    const SaveCheck checks[] = {
        {r.SampleSymmetry < 1 || r.SampleSymmetry > 11, u"Crystal Symmetry is out of Range"},
        {r.NumPhases < 1 || r.NumPhases > 3, u"Phase number is out of Range"},
        {r.GaussWidth < 1 || r.GaussWidth > 100, u"Gauss Width is out of Range"},
        {r.Lmax < 1 || r.Lmax > 47, u"L max is out of Range"},
        {r.NumOrientations <= 0, u"Number of Orientations is out of Range"},
        {r.NumSkip < 0 || r.NumSkip > r.NumOrientations, u"Number of skips is out of Range"},
        {r.NumUsed < 0 || r.NumUsed > r.NumOrientations, u"Number of skips is out of Range"},
    };
    for (const SaveCheck& check : checks) {
        if (!check.fails) continue;
        ui().beep();
        ui().message(u"KESARunCFG"_s, QString::fromUtf16(check.message), MsgIcon::Warning);
        shell().ErrorFlag = -1;
        return false;
    }
    return true;
}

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

void readStatusFromFixedDirectory() {
    // KESA resets this status itself once it runs; resetting it here too keeps a program that
    // never starts from finding the success of an earlier run. Should the reset fail, KESA
    // could not write its status there either, and its run ends as aborted.
    writeStatusFile(fixedPath(kStatusFile), 0);
    shell().FixedStatusFlag = 1;
}

}  // namespace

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

    const auto crystal = record.CrystalSymmetry;
    if (crystal == 0) warnReadCFG(u"Crystal Symmetry and Lattice Parameters are Missing"_s);
    if (crystal < 1 || crystal > 11) {
        ui().setBusyPointer(false);
        warnReadCFG(u"Crystal Symmetry is out of Range = "_s + kit::messageNumber(crystal));
        return;
    }
    if (record.SampleSymmetry == 0) record.SampleSymmetry = 1;
    if (record.SampleSymmetry < 1 || record.SampleSymmetry > 4) {
        ui().setBusyPointer(false);
        warnReadCFG(u"Sample Symmetry is out of Range"_s);
        return;
    }
    if (record.GaussWidth < 1 || record.GaussWidth > 100) warnReadCFG(u"Gauss Width is out of Range"_s);
    if (record.Lmax >= 48 || record.Lmax <= 1) warnReadCFG(u"L max is out of Range"_s);
}

void KESADefault() {
    try {
        if (!kit::workbenchDefault(kKESA, record, {kDemoFile, ReadOrientationFileHeader})) return;
        record.FileType = 1;
        record.NumSkip = 0;
        record.NumPhases = 1;
        record.WeightMin1 = 0;
        record.WeightMin2 = 0;
        record.WeightMin3 = 0;
        record.Lmax = 22;
        record.GaussWidth = 10;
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
        f.TextDataFile->setText(record.DataFile);
        f.TextTitle->setText(record.Title.text());
        record.NumUsed = record.NumOrientations - record.NumSkip;
        kit::fieldsToBoxes(&f, record, boxFields());
        f.ComboEuler->setCurrentIndex(record.EulerConvention - 1);
        f.OptionInternational->setChecked(true);
        kit::selectCrystalSymmetry(&f, record.CrystalSymmetry);
        f.ComboSampleSymmetry->setCurrentIndex(record.SampleSymmetry - 1);
        f.selectFileType(record.FileType);
    });
}

void KESASave() {
    shell().ErrorFlag = 0;
    FormKESA& f = form.get();
    record.Title = f.TextTitle->text();
    record.DataFile = f.TextDataFile->text();
    if (const QString error = kit::boxesToFields(&f, record, boxFields()); !error.isEmpty())
        return reportProcedureError(u"KESASave"_s, error);
    record.TransposeFlag = f.CheckTrans->isChecked() ? 1 : 0;
    record.FileType = static_cast<std::int16_t>(f.selectedFileType());
    // The symmetry lists are not read back: the orientation file's codes are written.
    passesSaveChecks(record);
}

void KESARun() {
    kit::workbenchRun(kKESA, record,
                      {.save = KESASave,
                       .writeFiles = writeRunFiles,
                       .beforeShell = readStatusFromFixedDirectory,
                       .errorBeep = kit::TrapBeep::Yes});
    // The flag is one-shot: a run that stopped before reading its status must not leave it
    // for the next program's run.
    shell().FixedStatusFlag = 0;
}

}  // namespace quindol
