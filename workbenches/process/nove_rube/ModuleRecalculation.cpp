#include "process/nove_rube/ModuleRecalculation.h"

#include "app/MiscMessage.h"
#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/readers/Readers.h"
#include "forms/ProcedureError.h"
#include "kit/OdfInputFrame.h"
#include "kit/ReflectionGrid.h"
#include "kit/Workbench.h"
#include "process/nove_rube/FormRecalculation.h"

#include <QDir>
#include <QFileInfo>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

constexpr int kCrystalSymmetryCodes = 11;
constexpr int kSampleSymmetryCodes = 4;

// One twin's module with its own form.
template <Twin T>
class ModuleOf final : public RecalculationModule {
public:
    ModuleOf() : RecalculationModule(T) {}
    FormRecalculation& form() override { return form_.get(); }
    FormRecalculation* loadedForm() const override { return form_.loaded(); }

private:
    kit::FormSlot<FormOf<T>> form_;
};

// The program's listing goes to the current directory too, when that is not WorkDir.
QString copyListingToCurrentDirectory(const kit::Program& program) {
    const QString listing = program.file(u"LST"_s);
    const QString current = QDir::currentPath();
    if (!QFileInfo::exists(listing) || QDir::cleanPath(shell().WorkDir).compare(current, Qt::CaseInsensitive) == 0)
        return {};
    return kit::copyOverwriting(listing, QDir(current).filePath(program.code + u".LST"_s));
}

}  // namespace

RecalculationModule::RecalculationModule(Twin twin) : table_(recalculationTable(twin)) {}

RecalculationModule& ModuleNOVE() {
    static ModuleOf<Twin::NOVE> module;
    return module;
}

RecalculationModule& ModuleRUBE() {
    static ModuleOf<Twin::RUBE> module;
    return module;
}

RecalculationModule& recalculationModule(Twin twin) { return twin == Twin::NOVE ? ModuleNOVE() : ModuleRUBE(); }

void NOVELoad() { ModuleNOVE().Load(); }
void RUBELoad() { ModuleRUBE().Load(); }

void RecalculationModule::describeCfg(kit::ConfigLines& cfg) {
    DatasetRecord& r = record_;
    cfg.header();
    cfg.line(r.Title);
    cfg.line(r.DataFile);
    // The header of the data file, for the program; the workbench reads it from the file itself.
    cfg.writtenOnly(r.CrystalSymmetry, r.SampleSymmetry);
    cfg.writtenOnly(r.LatticeA, r.LatticeB, r.LatticeC, r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma);
    cfg.writtenOnly(r.OdMax, r.OdSpare1, r.OdIndex, r.OdSpare2);
    kit::describeReflections(cfg, r);
}

void RecalculationModule::Load() {
    kit::workbenchLoad({
        .program = table_.program,
        .record = &record_,
        .prepareForm = [this] { kit::setUpReflectionGrid(form().GridHKL); },
        .readCFG = [this] { ReadCFG(); },
        .setDefaults = [this] { Default(); },
        .refresh = [this] { refresh(record_.DataFile); },
        .update = [this] { Update(); },
        .show = [this] { kit::showModal(form()); },
    });
}

void RecalculationModule::warnReadCFG(const QString& text, bool resetPointer) {
    ui().beep();
    if (resetPointer) ui().setBusyPointer(false);
    ui().message(table_.program.procedure(u"ReadCFG"_s), text, MsgIcon::Warning);
}

void RecalculationModule::ReadCFG() {
    if (!kit::odfReadCFG(table_.program, record_, [this](kit::ConfigLines& cfg) { describeCfg(cfg); })) return;
    // Only the first problem is reported, and none stops the loading.
    const DatasetRecord& r = record_;
    if (table_.checksSymmetryCodes) {
        if (r.CrystalSymmetry < 1 || r.CrystalSymmetry > kCrystalSymmetryCodes)
            return warnReadCFG(u"Crystal Symmetry is out of Range = "_s + kit::messageNumber(r.CrystalSymmetry), true);
        if (r.SampleSymmetry < 1 || r.SampleSymmetry > kSampleSymmetryCodes)
            return warnReadCFG(u"Sample Symmetry is out of Range"_s, true);
    }
    if (r.NumPoleFigures < 1 || r.NumPoleFigures > MaxPoleFigures)
        warnReadCFG(u"Warning : Number of Pole Figures is Out of Range"_s, false);
}

void RecalculationModule::Default() {
    if (!kit::workbenchDefault(table_.program, record_, {u"DEMO1.YOa"_s, ReadBinaryOdfHeader})) return;
    int i = 1;
    for (const Reflection& reflection : table_.defaultReflections) {
        record_.H[i] = reflection.h;
        record_.K[i] = reflection.k;
        record_.L[i] = reflection.l;
        record_.Reduced[i] = 0;
        record_.Overlap[i] = 1;
        record_.Weight[i] = 100;
        ++i;
    }
}

void RecalculationModule::refresh(const QString& path) {
    kit::odfRefresh(table_.program, record_, path, [this] { Update(); });
}

void RecalculationModule::Update() {
    shell().ErrorFlag = 0;
    kit::trapErrors(table_.program.procedure(u"Update"_s), [this] {
        FormRecalculation& f = form();
        kit::showOdfInputFrame(&f, record_);
        kit::showLattice(&f, record_);
        kit::showReflections(f.GridHKL, record_);
    });
}

void RecalculationModule::Save() {
    shell().ErrorFlag = 0;
    FormRecalculation& f = form();
    kit::readOdfInputFrame(&f, record_);
    if (const QString error = kit::readReflections(f.GridHKL, record_); !error.isEmpty())
        return reportProcedureError(table_.program.procedure(u"Save"_s), error);
    if (record_.NumPoleFigures > 0) return;
    ui().beep();
    MiscMessage(table_.program.code + u"SaveError : You must specify at least one HKL"_s, f.GridHKL);
    shell().ErrorFlag = -1;
}

void RecalculationModule::Run() {
    const kit::Program& program = table_.program;
    kit::workbenchRun(program, record_,
                      {.save = [this] { Save(); },
                       .writeFiles = kit::standardFiles(program, record_,
                                                        [this](kit::ConfigLines& cfg) { describeCfg(cfg); }),
                       .errorBeep = kit::TrapBeep::Yes});
    if (shell().ErrorFlag != 0) return;
    if (const QString error = copyListingToCurrentDirectory(program); !error.isEmpty()) {
        ui().beep();
        reportProcedureError(program.procedure(u"Run"_s), error);
    }
}

}  // namespace quindol
