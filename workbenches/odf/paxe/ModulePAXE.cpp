/*
 * Declares the PAXE workbench to the kit: its program and outputs, the parameters binding object
 * names to record fields, the config lines, the read checks, and hooks for the steps the kit runs.
 * prepareForm fills the symmetry lists, and defaults and readCFG fill the record. readCFG rereads
 * the header of the file in use. update shows only that file and the file's lattice. save reads
 * the counts and FON strictly and completes the output flags. runFiles writes PAXE.CFG and copies
 * the inputs. Steps report failure through shell().ErrorFlag. paxeModule creates the module once
 * and lets either component editor push a newly created file onto the loaded form.
 */
#include "odf/paxe/ModulePAXE.h"

#include "core/ShellState.h"
#include "core/listio/PlainNumber.h"
#include "core/readers/Readers.h"
#include "forms/LatticeFields.h"
#include "forms/OptionLists.h"
#include "kit/FileButton.h"
#include "kit/OdfInputFrame.h"
#include "kit/StrictNumber.h"
#include "odf/component_files/ModuleComponentEditor.h"
#include "odf/paxe/FormPAXE.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

// Any nonzero ErrorFlag counts as failure, whichever step set it.
bool failed() { return shell().ErrorFlag != 0; }

void setBox(kit::WorkbenchForm& f, const QString& name, const QString& text) {
    // Does nothing when the form has no line edit of that name.
    if (auto* box = f.control<QLineEdit>(name)) box->setText(text);
}

// Only the file in use is shown; the other frame's title and path become a single blank.
void showFileInUse(kit::WorkbenchForm& f, const R& r) {
    // Each nonzero count blanks the other frame. If both counts are above 0, both frames are
    // blanked; if both are 0, neither is.
    if (r.NumOrientations > 0) {
        setBox(f, u"TextDataFile2"_s, u" "_s);
        setBox(f, u"TextTitle2"_s, u" "_s);
    }
    if (r.NumFibres > 0) {
        setBox(f, u"TextDataFile"_s, u" "_s);
        setBox(f, u"TextTitle"_s, u" "_s);
    }
}

// The counts and FON are converted strictly: text that is not wholly a number stops the save.
QString readCountsAndFon(kit::WorkbenchForm& f, R& r) {
    QString error;
    const auto text = [&f](const QString& name) { return f.control<QLineEdit>(name)->text(); };
    const std::optional<std::int32_t> components = kit::strictInteger(text(u"TextSTNumber"_s), &error);
    const std::optional<std::int32_t> fibres = components ? kit::strictInteger(text(u"TextFiNumber"_s), &error)
                                                          : std::nullopt;
    if (!fibres) return error;
    const std::optional<double> fon = kit::strictNumber(text(u"TextFon"_s));
    // strictNumber gives no message of its own, so a fixed one is returned.
    if (!fon) return u"Type mismatch"_s;
    // A value a single real cannot hold, such as 1e300, gives nullopt here.
    const std::optional<float> single = toSingle(*fon);
    if (!single) return u"Overflow"_s;
    // The record is written only after all three values pass, so a refused save leaves the counts
    // and FON as they were.
    r.NumOrientations = *components;
    r.NumFibres = *fibres;
    r.Fon = *single;
    return {};
}

// An odd or even part is computed from the complete ODF: asking for it asks for the parts below.
void completeOutputFlags(R& r) {
    // For example, Even 1 and Odd 0 gives Sum 1. Odd 1 with Even 0 gives Sum 1 and Even 1.
    if (r.EvenFlag == 1) r.SumFlag = 1;
    if (r.OddFlag == 1) r.SumFlag = r.EvenFlag = 1;
}

// The settings file names the file in use; its header is read again and replaces what the
// settings said. A file that cannot be read gives the defaults here and again in Load.
void rereadFileInUse(R& r) {
    // Set before the header reads, so a settings file with Sum 0 is overridden.
    r.SumFlag = 1;  // the complete ODF is always written
    // The fibre header is read only if the orientation read, when done, did not fail.
    if (r.NumOrientations > 0) ReadOrientationFileHeader(r);
    if (!failed() && r.NumFibres > 0) ReadFibreFileHeader(r);
    if (failed()) {
        // Default runs first, then ErrorFlag is set to -1. The failure stays reported whatever
        // Default left in the flag.
        paxeModule().Default();
        shell().ErrorFlag = -1;
        return;
    }
    // Reports records that break kPAXE's readChecks under the name PAXEReadCFG.
    kit::warnReadChecks(r, paxeModule().declaration().readChecks, u"PAXEReadCFG"_s);
}

// Run's files: PAXE.CFG, and a copy of each file in use (PAXE.INP, PAXE2.INP).
QString writeRunFiles(kit::Module& m) {
    const R& r = m.record();
    // PAXE.CFG is written first. An error returns before either copy is made.
    if (QString error = kit::writeConfigFile(m.program().configPath(), [&m](kit::ConfigLines& cfg) { m.describeCfg(cfg); });
        !error.isEmpty())
        return error;
    // When both counts are nonzero, both copies are made.
    if (r.NumOrientations > 0)
        if (QString error = kit::copyOverwriting(r.DataFile.trimmed(), m.program().file(u"INP"_s)); !error.isEmpty())
            return error;
    if (r.NumFibres > 0) return kit::copyOverwriting(r.DataFile2.trimmed(), workPath(u"PAXE2.INP"_s));
    return {};
}

// A file an editor created, shown on the form as if it had been opened: its path, title,
// header and count. The outputs chosen and the Gauss width stay PAXE's own.
void takeCreatedFile(R& r, const R& created) {
    r.DataFile = created.DataFile;
    r.Title = created.Title;
    r.DataFile2 = created.DataFile2;
    r.Title2 = created.Title2;
    r.NumOrientations = created.NumOrientations;
    r.NumFibres = created.NumFibres;
    r.Fon = created.Fon;
    r.CrystalSymmetry = created.CrystalSymmetry;
    r.SampleSymmetry = created.SampleSymmetry;
    r.LatticeA = created.LatticeA;
    r.LatticeB = created.LatticeB;
    r.LatticeC = created.LatticeC;
    r.LatticeAlpha = created.LatticeAlpha;
    r.LatticeBeta = created.LatticeBeta;
    r.LatticeGamma = created.LatticeGamma;
}

void wirePaxeForm(kit::Module& m, kit::WorkbenchForm& f) {
    // The spherical path goes through the module's generic changeFile. The fibre path goes through
    // PAXErefresh2, which reads the fibre header.
    kit::wireFileButton(f,
                        {.button = u"CommandChangeFile1"_s,
                         .box = u"TextDataFile"_s,
                         .typeWord = u"CP?"_s,
                         .pattern = u"*.cp?"_s,
                         .keepPathOnFailure = true},
                        [&m](const QString& path) { m.changeFile(path); });
    kit::wireFileButton(f,
                        {.button = u"CommandChangeFile2"_s,
                         .box = u"TextDataFile2"_s,
                         .typeWord = u"CF?"_s,
                         .pattern = u"*.cf?"_s,
                         .keepPathOnFailure = true},
                        PAXErefresh2);
    // Command1 is in the spherical frame and Command2 in the fibre frame; each opens its own
    // editor kind.
    QObject::connect(f.control<QPushButton>(u"Command1"_s), &QPushButton::clicked, &f,
                     [&f] { createFileFrom(f, ComponentEditorKind::LOBYN); });
    QObject::connect(f.control<QPushButton>(u"Command2"_s), &QPushButton::clicked, &f,
                     [&f] { createFileFrom(f, ComponentEditorKind::MERAK); });
}

kit::Params paxeParams() {
    kit::Params params = kit::latticeParams();
    // Only the three check boxes carry a caption and default: Sum 1, Even 0, Odd 0.
    params << kit::Param{u"ComboCrystalSymmetry"_s, {}, &R::CrystalSymmetry}
           << kit::Param{u"ComboSampleSymmetry"_s, {}, &R::SampleSymmetry}
           << kit::Param{u"TextTitle2"_s, {}, &R::Title2}
           << kit::Param{u"TextDataFile2"_s, {}, &R::DataFile2}
           << kit::Param{u"TextSTNumber"_s, {}, &R::NumOrientations}
           << kit::Param{u"TextFiNumber"_s, {}, &R::NumFibres}
           << kit::Param{u"TextFon"_s, {}, &R::Fon}
           << kit::Param{u"CheckSum"_s, u"Sum, True"_s, &R::SumFlag, 1}
           << kit::Param{u"CheckEven"_s, u"Even"_s, &R::EvenFlag, 0}
           << kit::Param{u"CheckOdd"_s, u"Odd"_s, &R::OddFlag, 0};
    return params;
}

kit::Check flagCheck(std::int16_t R::* flag, const QString& message) {
    // Flags are allowed only 0 or 1.
    return {.field = flag, .allowed = Allowed::between(0, 1), .message = message, .resetsPointer = false};
}

const kit::Declaration kPAXE{
    .program = {.code = u"PAXE"_s,
                .commandWord = u"PAXE2"_s,
                .outputs = {{.extension = u"YOS"_s, .description = u"YOS has binary 'sum' ODF"_s, .reportedWhen = &R::SumFlag},
                            {.extension = u"YOE"_s, .description = u"YOE has binary 'even' ODF"_s, .reportedWhen = &R::EvenFlag},
                            {.extension = u"YOO"_s, .description = u"YOO has binary 'odd' ODF"_s, .reportedWhen = &R::OddFlag},
                            kit::listingOutput(u"PAXE"_s)},
                .toCurrentDirectory = {u"LST"_s},
                // The fibre file's report lists every part, whatever was asked for.
                .reportedFiles = {{&R::DataFile, &R::NumOrientations},
                                  {&R::DataFile2, &R::NumFibres, true}}},
    .makeForm = [](const kit::Declaration& d) { return new FormPAXE(d); },
    .helpButtonContext = 51,
    .data = {.demoFile = u"DEMO1.CPa"_s,
             .reader = ReadOrientationFileHeader,
             .typeWord = u"CP?"_s,
             .pattern = u"*.cp?"_s,
             .readOnLoad = false},  // ReadCFG and Default have read the file in use
    .params = paxeParams(),
    .configLines =
        [](kit::ConfigLines& cfg, R& r) {
            // cfg.line writes one line per call, in this order. The two counts and FON share a
            // line, as do the two symmetry codes and the six lattice values.
            cfg.header();
            cfg.line(r.Title);
            cfg.line(r.DataFile);
            cfg.line(r.Title2);
            cfg.line(r.DataFile2);
            cfg.line(r.NumOrientations, r.NumFibres, r.Fon);
            cfg.line(r.CrystalSymmetry, r.SampleSymmetry);
            cfg.line(r.LatticeA, r.LatticeB, r.LatticeC, r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma);
            cfg.line(r.GaussWidth);
            cfg.line(r.SumFlag);
            cfg.line(r.EvenFlag);
            cfg.line(r.OddFlag);
        },
    .readChecks = {{.field = &R::CrystalSymmetry,
                    .message = u"Crystal Symmetry and Lattice Parameters are Missing"_s,
                    .fails = [](const R& r) { return r.CrystalSymmetry == 0; },
                    .resetsPointer = false,
                    .stops = false},
                   {&R::CrystalSymmetry, Allowed::between(1, 11), u"Crystal Symmetry is out of Range = "_s},
                   {.field = &R::SampleSymmetry,
                    .allowed = Allowed::between(1, 4),
                    .message = u"Sample Symmetry is out of Range"_s,
                    .resetsPointer = false},
                   flagCheck(&R::SumFlag, u"ODF Sum Flag is out of Range"_s),
                   flagCheck(&R::EvenFlag, u"ODF Even Flag is out of Range"_s),
                   flagCheck(&R::OddFlag, u"ODF Odd Flag is out of Range"_s)},
    .quirks = {
        .prepareForm =
            [](kit::WorkbenchForm& f) {
                kit::loadCrystalList(&f);
                // The sample symmetry list is filled only when the crystal list loaded without
                // setting ErrorFlag.
                if (!failed()) MiscLoadSampleSymmetryOptions(0, f.control<QComboBox>(u"ComboSampleSymmetry"_s));
            },
        .defaults =
            [](R& r) {
                r.NumFibres = 0;
                // With NumFibres at 0, the orientation file is the one in use. This fibre path is
                // kept only for the frame.
                r.DataFile2 = workPath(u"DEMO1.CFa"_s);
                r.Title2 = u"No Fibers in Default"_s;
                r.FileType = 1;
                r.NumSkip = 0;
                r.NumPhases = 1;
                // GaussWidth is written to PAXE.CFG but is not on the form.
                r.GaussWidth = 7.5f;
            },
        .update =
            [](kit::WorkbenchForm& f, const R& r) {
                // Runs first, so the frame not in use is blanked before the lattice is shown.
                showFileInUse(f, r);
                // The combos' lattice rules ran as the codes were shown; the file's own lattice
                // is what this form informs about.
                kit::showLattice(&f, r);
                MiscLatticeDisable(&f);
            },
        .save =
            [](kit::WorkbenchForm& f, R& r) {
                // A nonempty text stops the save.
                const QString error = readCountsAndFon(f, r);
                // Flags are completed only on a successful read. A refused save leaves them as the
                // form bound them.
                if (error.isEmpty()) completeOutputFlags(r);
                return error;
            },
        .readCFG = rereadFileInUse,
        .runFiles = writeRunFiles,
        .wire = wirePaxeForm,
        .defaultsBeforeReadError = true,
    },
};

}  // namespace

kit::Module& paxeModule() {
    // A single module exists for the whole run.
    static kit::Module module(kPAXE);
    // A file created by either editor appears on the form, when the form is there.
    static const bool showsCreatedFiles = [] {
        // The static initialiser makes this subscription run only on the first call, for both
        // editor kinds.
        for (ComponentEditorKind kind : {ComponentEditorKind::LOBYN, ComponentEditorKind::MERAK})
            componentEditor(kind).onFileCreated([](const R& created) {
                // When no form is loaded, a created file is ignored and the record is left
                // unchanged.
                if (!module.loadedForm()) return;
                takeCreatedFile(module.record(), created);
                // Refreshes the form from the record, which now holds the created file's header.
                module.Update();
            });
        return true;
    }();
    (void)showsCreatedFiles;
    return module;
}

void PAXELoad() { paxeModule().Load(); }

void PAXErefresh2(const QString& path) {
    kit::Module& m = paxeModule();
    // Cleared first, so failed() reflects only this header read.
    shell().ErrorFlag = 0;
    kit::trapErrors(
        u"PAXErefresh"_s,
        [&] {
            // The path is stored before the read. If the read fails, the record keeps the new
            // path, the form is not updated, and the trap shows a warning with a beep.
            m.record().DataFile2 = path;
            ReadFibreFileHeader(m.record());
            if (!failed()) m.Update();
        },
        MsgIcon::Warning, kit::TrapBeep::Yes);
}

}  // namespace quindol
