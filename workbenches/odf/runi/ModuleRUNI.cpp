/*
 * Declares the RUNI workbench to the kit in one Declaration. It holds the run contract, the form
 * factory, the params that tie form controls to record fields, and one config-line lambda used for
 * both reading and writing RUNI.CFG. It also holds the read checks and hooks for preparing the
 * form, setting defaults, showing the record and saving it. runiModule builds the module once and,
 * also once, subscribes to the LOBYN component editor. A file created there replaces the record
 * and is shown in the form, if one is loaded.
 */
#include "odf/runi/ModuleRUNI.h"

#include "core/readers/Readers.h"
#include "forms/GridCells.h"
#include "core/ShellState.h"
#include "core/UiServices.h"
#include "forms/ApplicationTitle.h"
#include "forms/LatticeFields.h"
#include "forms/OptionLists.h"
#include "kit/OdfInputFrame.h"
#include "kit/ReflectionGrid.h"
#include "odf/component_files/ModuleComponentEditor.h"
#include "odf/runi/FormRUNI.h"

#include <QComboBox>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

// The cast relies on makeForm in kRUNI, which always builds a FormRUNI.
QTableWidget* grid(kit::WorkbenchForm& form) { return static_cast<FormRUNI&>(form).GridHKL; }

// Reflections read back from RUNI.CFG: an overlap of 0 counts as 1, a weight of 0 as 1 %.
void completeReadReflections(R& r) {
    // Arrays are 1-based. The loop stops at the smaller of the read count and MaxPoleFigures, so a
    // count from the file that is too large cannot index past the arrays. With 3 pole figures and
    // Overlap {0, 2, 0}, slots 1 and 3 become 1.
    for (int i = 1; i <= r.NumPoleFigures && i <= MaxPoleFigures; ++i) {
        if (r.Overlap[i] == 0) r.Overlap[i] = 1;
        if (r.Weight[i] == 0) r.Weight[i] = 1;
    }
}

void loadSymmetryLists(kit::WorkbenchForm& f) {
    MiscLoadCrystalSymmetryOptions(0, f.control<QComboBox>(u"ComboCrystalSymmetry"_s));
    // The sample list is loaded only when loading the crystal list left ErrorFlag at 0.
    if (shell().ErrorFlag == 0) MiscLoadSampleSymmetryOptions(0, f.control<QComboBox>(u"ComboSampleSymmetry"_s));
}

kit::Params runiParams() {
    kit::Params params = kit::latticeParams();
    // TextWGauss must stay last: FormRUNI builds a row only for the final param.
    params << kit::Param{u"ComboCrystalSymmetry"_s, {}, &R::CrystalSymmetry}
           << kit::Param{u"ComboSampleSymmetry"_s, {}, &R::SampleSymmetry}
           << kit::Param{u"TextSTNumber"_s, {}, &R::NumOrientations}
           << kit::Param{u"TextWGauss"_s, u"Imposed Gauss Width (Degrees)"_s, &R::GaussWidth, 0, KeyFilter::Real};
    return params;
}

const kit::Declaration kRUNI{
    .program = {.code = u"RUNI"_s,
                .commandWord = u"RUNI2"_s,
                .outputs = {{u"XPF"_s, u"XPF has recalculated pole figures"_s}, kit::listingOutput(u"RUNI"_s)},
                .toCurrentDirectory = {u"LST"_s}},
    .makeForm = [](const kit::Declaration& d) { return new FormRUNI(d); },
    .helpButtonContext = 49,
    .data = {u"DEMO2.CPa"_s, ReadOrientationFileHeader, u"CP?"_s, u"*.cp?"_s},
    .params = runiParams(),
    .configLines =
        [](kit::ConfigLines& cfg, R& r) {
            // The same sequence of lines drives both writing and reading, so reordering a line
            // changes the file layout in both directions.
            cfg.header();
            cfg.line(r.Title);
            cfg.line(r.DataFile);
            cfg.line(r.CrystalSymmetry, r.SampleSymmetry);
            cfg.line(r.LatticeA, r.LatticeB, r.LatticeC, r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma);
            cfg.line(r.GaussWidth);
            kit::describeReflections(cfg, r);
            // Runs only when reading, after describeReflections has filled the reflection arrays
            // it corrects.
            if (cfg.isReading()) completeReadReflections(r);
        },
    .readChecks = {{.field = &R::CrystalSymmetry,
                    .message = u"Crystal Symmetry and Lattice Parameters are Missing"_s,
                    .fails = [](const R& r) { return r.CrystalSymmetry == 0; },
                    .stops = false},
                   {&R::CrystalSymmetry, Allowed::between(1, 11), u"Crystal Symmetry is out of Range = "_s},
                   {&R::SampleSymmetry, Allowed::between(1, 4), u"Sample Symmetry is out of Range"_s},
                   {&R::NumPoleFigures, Allowed::between(1, MaxPoleFigures), u"Number of Pole Figures is out of Range"_s}},
    .quirks = {
        .prepareForm = [](kit::WorkbenchForm& f) { 
                // The grid is set up before the symmetry lists are loaded.
                kit::setUpReflectionGrid(grid(f));
                loadSymmetryLists(f);
            },
        .defaults =
            [](R& r) {
                // Record fields with no control on this form: one file type, nothing skipped, one
                // phase, minimum weights at zero.
                r.FileType = 1;
                r.NumSkip = 0;
                r.NumPhases = 1;
                r.WeightMin1 = r.WeightMin2 = r.WeightMin3 = 0;
            },
        .update =
            [](kit::WorkbenchForm& f, const R& r) {
                kit::showReflections(grid(f), r);
                // An empty list shows the reflection 1 0 0 in its first row (Save takes it over).
                if (r.K[1] == 0 && r.L[1] == 0) setGridText(grid(f), 1, 1, u"1"_s);
                // The combos' lattice rules ran as the codes were shown; the file's own lattice
                // is what this form informs about.
                kit::showLattice(&f, r);
                // Runs after showLattice, so the file's lattice values stay in the boxes while the
                // boxes are disabled.
                MiscLatticeDisable(&f);
            },
        .save =
            [](kit::WorkbenchForm& f, R& r) {
                const QString error = kit::readReflections(grid(f), r);
                // The no-reflection message appears only when readReflections reported no error of
                // its own. The returned error stays empty, and ErrorFlag -1 marks the failure
                // instead. The cursor is put on cell 1,1 for entry.
                if (error.isEmpty() && r.NumPoleFigures == 0) {
                    ui().beep();
                    ui().message(applicationTitle(), u"Error : You must specify at least one HKL to calculate"_s,
                                 MsgIcon::Warning);
                    setGridCurrent(grid(f), 1, 1);
                    shell().ErrorFlag = -1;
                }
                return error;
            },
    },
};

}  // namespace

kit::Module& runiModule() {
    static kit::Module module(kRUNI);
    // A static initialised by a lambda runs once, so the editor subscription is made once, however
    // often runiModule is called. The callback reaches the static module directly.
    static const bool showsCreatedFiles = [] {
        componentEditor(ComponentEditorKind::LOBYN).onFileCreated([](const R& created) {
            // With no form loaded, the created file is ignored. Otherwise it replaces the whole
            // record before Update redraws the form.
            if (!module.loadedForm()) return;
            module.record() = created;
            module.Update();
        });
        return true;
    }();
    (void)showsCreatedFiles;
    return module;
}

// Loads the single module instance built by runiModule.
void RUNILoad() { runiModule().Load(); }

}  // namespace quindol
