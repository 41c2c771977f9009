/*
 * Declares the PELK workbench as a kit::Declaration, built into a Module on the first call to
 * pelkModule. update shows the record in the reflection grid and the data-file buttons. save
 * clears the title and file when there is no data file, then reads the lattice and the grid back
 * into the record. The settings lines write only the non-empty reflections and read them back into
 * the first rows. The pole-figure file is not read on opening, so the reflections come from
 * PELK.CFG.
 */
#include "process/pelk/ModulePELK.h"

#include "core/listio/PlainNumber.h"
#include "core/readers/Readers.h"
#include "forms/GridCells.h"
#include "kit/FormParts.h"
#include "kit/NumberText.h"
#include "process/pelk/FormPELK.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

// The cast assumes the form was made by this declaration's makeForm, which always builds a
// FormPELK.
QTableWidget* grid(kit::WorkbenchForm& form) { return static_cast<FormPELK&>(form).GridHKL; }
// A missing button counts as "Use Data File".
bool noDataFile(const kit::WorkbenchForm& form) {
    const auto* option = form.control<QRadioButton>(u"OptionNoData"_s);
    return option && option->isChecked();
}

// Record to grid: H, K, L, Min., Max. of all 42 rows.
void showRows(QTableWidget* grid, const R& r) {
    // Rows run from 1 to MaxPoleFigures. The indices are shown as whole numbers, and the two
    // angles are shown as they stand.
    for (int i = 1; i <= MaxPoleFigures; ++i) {
        setGridText(grid, i, 1, kit::boxText(int(r.H[i])));
        setGridText(grid, i, 2, kit::boxText(int(r.K[i])));
        setGridText(grid, i, 3, kit::boxText(int(r.L[i])));
        setGridText(grid, i, 4, kit::boxText(r.ThetaMin[i]));
        setGridText(grid, i, 5, kit::boxText(r.ThetaMax[i]));
    }
}

// Grid to record: the indices rounded, the angles as they stand; NumPoleFigures counts the
// rows that are not empty. "Overflow" (the record untouched) when a value does not fit.
QString readRows(QTableWidget* grid, R& r) {
    // The loop works on a copy, so a bad cell leaves r as it was. For example, if row 5's Min.
    // cannot be read, the values already parsed from rows 1 to 4 are thrown away too.
    R read = r;
    read.NumPoleFigures = 0;
    for (int i = 1; i <= MaxPoleFigures; ++i) {
        std::int16_t* indices[] = {&read.H[i], &read.K[i], &read.L[i]};
        for (int col = 1; col <= 3; ++col) {
            // A value that cannot be turned into an int16 stops the whole read.
            const std::optional<std::int16_t> value = roundToInt16(leadingNumber(gridText(grid, i, col)));
            if (!value) return u"Overflow"_s;
            *indices[col - 1] = *value;
        }
        const std::optional<float> low = kit::singleNumber(gridText(grid, i, 4));
        const std::optional<float> high = kit::singleNumber(gridText(grid, i, 5));
        if (!low || !high) return u"Overflow"_s;
        read.ThetaMin[i] = *low;
        read.ThetaMax[i] = *high;
        // Empty rows stay where they are but are not counted. If rows 1 and 3 are filled,
        // NumPoleFigures is 2; the settings file then holds those two rows, and they come back as
        // rows 1 and 2.
        if (!kit::isEmptyReflection(read, i)) ++read.NumPoleFigures;
    }
    r = read;
    return {};
}

// The count, then H K L ThetaMin ThetaMax of each non-empty row in row order; read back into
// rows 1 to n.
void describeRows(kit::ConfigLines& cfg, R& r) {
    // When writing, the count is followed by every non-empty row in row order, so gaps in the grid
    // are squeezed out.
    if (!cfg.isReading()) {
        cfg.line(r.NumPoleFigures);
        for (int i = 1; i <= MaxPoleFigures; ++i)
            if (!kit::isEmptyReflection(r, i)) cfg.line(r.H[i], r.K[i], r.L[i], r.ThetaMin[i], r.ThetaMax[i]);
        return;
    }
    // When reading, the stored count sets how many rows are filled, and cfg.bound also ties the
    // loop to MaxPoleFigures.
    cfg.line(r.NumPoleFigures);
    for (int i = 1; i <= cfg.bound(r.NumPoleFigures, MaxPoleFigures); ++i)
        cfg.line(r.H[i], r.K[i], r.L[i], r.ThetaMin[i], r.ThetaMax[i]);
}

void wireNoDataFile(kit::WorkbenchForm& f) {
    // The connection uses the form as its context, so it goes away with the form. The title and
    // file are set to a single space, not cleared.
    QObject::connect(f.control<QRadioButton>(u"OptionNoData"_s), &QRadioButton::clicked, &f, [&f] {
        f.control<QLineEdit>(u"TextTitle"_s)->setText(u" "_s);
        f.control<QLineEdit>(u"TextDataFile"_s)->setText(u" "_s);
    });
    kit::wireSymmetryAndLattice(&f, KeepSelection::Yes, KeyFilter::None);
}

const kit::Declaration kPELK{
    .program = {.code = u"PELK"_s,
                .commandWord = u"PELK2"_s,
                .outputs = {{.extension = u"XPF"_s,
                             .description = u"PELK.XPF has -HIT- inverse pole figures"_s,
                             .withBaseName = false},
                            kit::listingOutput(u"PELK"_s)},
                .toCurrentDirectory = {u"LST"_s, u"XPF"_s},
                .copiesDataFile = false},
    .makeForm = [](const kit::Declaration& d) { return new FormPELK(d); },
    .helpButtonContext = 33,
    .data = {.demoFile = u"DEMO1.XPa"_s,
             .reader = ReadPoleFigureFile,
             .typeWord = u"XP?"_s,
             .pattern = u"*.xp?"_s,
             .rereadByReadCFG = false,
             .readOnLoad = false},  // the reflections shown come from PELK.CFG, the file is optional
    .params = {{u"ComboCrystalSymmetry"_s, {}, &R::CrystalSymmetry},
               {u"TextSampleSymmetry"_s, {}, &R::SampleSymmetry}},
    .configLines =
        [](kit::ConfigLines& cfg, R& r) {
            // Header, title, file, symmetries and lattice come first; the reflections follow.
            cfg.header();
            cfg.line(r.Title);
            cfg.line(r.DataFile);
            cfg.line(r.CrystalSymmetry, r.SampleSymmetry);
            cfg.line(r.LatticeA, r.LatticeB, r.LatticeC, r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma);
            // The reflection lines must stay last, because their number depends on the count read
            // just before them.
            describeRows(cfg, r);
        },
    .readChecks = {{.field = &R::CrystalSymmetry,
                    .message = u"Crystal Symmetry and Lattice Parameters are Missing"_s,
                    .fails = [](const R& r) { return r.CrystalSymmetry == 0; },
                    .resetsPointer = false,
                    .stops = false},
                   {&R::CrystalSymmetry, Allowed::between(1, 11), u"Crystal Symmetry is out of Range = "_s},
                   {&R::SampleSymmetry, Allowed::between(1, 4), u"Sample Symmetry is out of Range"_s},
                   {.field = &R::NumPoleFigures,
                    .allowed = Allowed::between(1, MaxPoleFigures),
                    .message = u"Warning : Number of Pole Figures is Out of Range"_s,
                    .resetsPointer = false}},
    .saveChecks = {{&R::NumPoleFigures, Allowed::atLeast(1), u"PELKSaveError : You must specify at least one HKL"_s,
                    u"GridHKL"_s}},
    .quirks = {
        .prepareForm =
            [](kit::WorkbenchForm& f) {
                // The grid gets the same headers and ranges that the form was built with.
                kit::setUpReflectionGrid(grid(f), pelkReflectionGrid());
                kit::loadCrystalList(&f);
            },
        .update =
            [](kit::WorkbenchForm& f, const R& r) {
                showRows(grid(f), r);
                // "No Data File" is selected only when DataFile is exactly XXX; any other value,
                // including the single space that save writes, selects "Use Data File".
                const bool none = r.DataFile == u"XXX"_s;
                f.control<QRadioButton>(none ? u"OptionNoData"_s : u"OptionData"_s)->setChecked(true);
                // click() rather than setChecked(), so that the button's clicked handlers run.
                f.control<QRadioButton>(u"OptionInternational"_s)->click();
                kit::selectCrystalSymmetry(&f, r.CrystalSymmetry);
            },
        .save =
            [](kit::WorkbenchForm& f, R& r) {
                if (noDataFile(f)) {  // the title and file shown are not passed on
                    r.Title = u" "_s;
                    r.DataFile = u" "_s;
                }
                // A lattice error returns before the grid is read, so the record's rows keep their
                // old values, though the title and file may already be blank.
                if (QString error = kit::readParams(&f, r, kit::latticeParams()); !error.isEmpty()) return error;
                // Returns "Overflow" or an empty string; an empty string means the save may go on.
                return readRows(grid(f), r);
            },
        .wire = [](kit::Module&, kit::WorkbenchForm& f) { wireNoDataFile(f); },
    },
};

}  // namespace

kit::ReflectionGrid pelkReflectionGrid() {
    // Columns 1 to 3 (H, K, L) must lie between -16 and 16, and columns 4 to 5 (the polar angles)
    // between 0 and 90.
    return {.headers = {u"H"_s, u"K"_s, u"L"_s, u"Min."_s, u"Max."_s},
            .checks = {{1, 3, Allowed::between(-16, 16), u"Enter a value between -16 and 16"_s},
                       {4, 5, Allowed::between(0, 90), u"Value must be between 0 and 90"_s}}};
}

// The module is made on first call and then shared by every later call.
kit::Module& pelkModule() {
    static kit::Module module(kPELK);
    return module;
}

void PELKLoad() { pelkModule().Load(); }

}  // namespace quindol
