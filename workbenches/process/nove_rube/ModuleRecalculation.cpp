/*
 * Declares the NOVE and RUBE modules with a single function; the twins differ only through their
 * table row. The declaration plugs these pieces into the generic kit::Module: the checks run after
 * reading the config file, the save check, the default reflections, and the steps that prepare,
 * fill and read the reflection grid. recalculationModule keeps one static module per twin.
 */
#include "process/nove_rube/ModuleRecalculation.h"

#include "kit/OdfInputFrame.h"
#include "kit/ReflectionGrid.h"
#include "process/nove_rube/FormRecalculation.h"

#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// The static_cast holds only because makeForm below always creates a FormRecalculation.
QTableWidget* grid(kit::WorkbenchForm& form) { return static_cast<FormRecalculation&>(form).GridHKL; }

kit::Declaration declarationOf(Twin twin) {
    const RecalculationTable& table = recalculationTable(twin);
    kit::Checks readChecks;
    // Only the NOVE row has checksSymmetryCodes set, so RUBE skips both symmetry range checks.
    if (table.checksSymmetryCodes)
        readChecks = {{&DatasetRecord::CrystalSymmetry, Allowed::between(1, 11), u"Crystal Symmetry is out of Range = "_s},
                      {&DatasetRecord::SampleSymmetry, Allowed::between(1, 4), u"Sample Symmetry is out of Range"_s}};
    // The reflection count check is added for both twins. It does not reset the pointer.
    readChecks << kit::Check{.field = &DatasetRecord::NumPoleFigures,
                             .allowed = Allowed::between(1, MaxPoleFigures),
                             .message = u"Warning : Number of Pole Figures is Out of Range"_s,
                             .resetsPointer = false};
    return {
        .program = table.program,
        .makeForm = [twin](const kit::Declaration&) { return new FormRecalculation(twin); },
        .helpButtonContext = table.helpButtonContext,
        .data = kit::binaryOdf(),
        .configLines =
            [](kit::ConfigLines& cfg, DatasetRecord& r) {
                kit::describeOdfHeader(cfg, r);
                kit::describeReflections(cfg, r);
            },
        .readChecks = readChecks,
        .saveChecks = {{&DatasetRecord::NumPoleFigures, Allowed::atLeast(1),
                        table.program.code + u"SaveError : You must specify at least one HKL"_s, u"GridHKL"_s}},
        .quirks = {
            .prepareForm = [](kit::WorkbenchForm& f) { kit::setUpReflectionGrid(grid(f)); },
            .defaults =
                [&table](DatasetRecord& r) {
                    // Rows are numbered from 1. NOVE fills rows 1 to 3 with (1,0,0), (0,1,0) and
                    // (0,0,1); RUBE fills only row 1 with (0,0,1). Every row gets Reduced 0,
                    // Overlap 1 and Weight 100.
                    int i = 1;
                    for (const Reflection& reflection : table.defaultReflections) {
                        r.H[i] = reflection.h;
                        r.K[i] = reflection.k;
                        r.L[i] = reflection.l;
                        r.Reduced[i] = 0;
                        r.Overlap[i] = 1;
                        r.Weight[i] = 100;
                        ++i;
                    }
                },
            .update = [](kit::WorkbenchForm& f, const DatasetRecord& r) { kit::showReflections(grid(f), r); },
            .save = [](kit::WorkbenchForm& f, DatasetRecord& r) { return kit::readReflections(grid(f), r); },
        },
    };
}

}  // namespace

// On the first call control passes through both static declarations, so both modules are built
// then, whichever twin was asked for.
kit::Module& recalculationModule(Twin twin) {
    static kit::Module nove(declarationOf(Twin::NOVE));
    static kit::Module rube(declarationOf(Twin::RUBE));
    return twin == Twin::NOVE ? nove : rube;
}

void NOVELoad() { recalculationModule(Twin::NOVE).Load(); }
void RUBELoad() { recalculationModule(Twin::RUBE).Load(); }

}  // namespace quindol
