/*
 * Runs the KUPA workbench around one static record and one form slot. KUPALoad gives the generic
 * workbench loader the config reader, the defaults and the refresh and show steps. KUPArefresh and
 * KUPAUpdate read a tensor set into the record and copy it into the form's boxes and grid. Skip
 * Set moves the set number on while the tensor file stays open, and Change File starts again at
 * set 1. Run saves the form into the record, writes KUPA.TEN, the config file and its copy
 * KUPA.INP, then checks that both outputs exist. Steps report failure through shell().ErrorFlag,
 * which kit::failed() tests between them.
 */
#include "process/kupa/ModuleKUPA.h"

#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/listio/FileOne.h"
#include "core/listio/PlainNumber.h"
#include "core/readers/Readers.h"
#include "forms/FileChoosers.h"
#include "forms/KeyFilters.h"
#include "forms/SelectOnFocus.h"
#include "kit/FormBoxes.h"
#include "kit/ModalDisplay.h"
#include "kit/NumberText.h"
#include "kit/StrictNumber.h"
#include "kit/TensorGrid.h"
#include "process/kupa/FormKUPA.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

// Passing the form as the context object means Qt drops the connection when the form is destroyed.
void onClick(FormKUPA& f, const QString& name, const std::function<void()>& action) {
    QObject::connect(f.control<QPushButton>(name), &QPushButton::clicked, &f, action);
}

// This is the form slot's wiring step. Title keys are limited to text and density keys to real
// numbers.
void wireKupaForm(FormKUPA& f) {
    installKeyFilter(kit::findBox(f, u"TextTitle"_s), KeyFilter::Text);
    installKeyFilter(kit::findBox(f, u"TextKUPAdensity"_s), KeyFilter::Real);
    onClick(f, u"CommandRun"_s, [] { KUPARun(); });
    onClick(f, u"CommandHelp"_s, [] { ui().showHelp(47); });
    // Closing file one before unloading ends any Skip Set walk through the tensor file.
    onClick(f, u"Command1"_s, [&f] {
        closeFileOne();
        f.unload();
    });
    onClick(f, u"CommandSkip"_s, [&f] {
        KUPASkip();
        // The refresh runs only after a successful skip, and with restart false. This keeps the
        // VeloNum that KUPASkip just advanced, or reset to 1 at the end of the file.
        if (!kit::failed()) KUPArefresh(kit::boxTextOf(f, u"TextKUPAFile"_s), false);
    });
    onClick(f, u"CommandChangeFile"_s, [&f] {
        MiscChangeFile(u"TE?"_s, u"*.te?"_s, kit::findBox(f, u"TextKUPAFile"_s));
        // restart true sets VeloNum back to 1, so a newly chosen file is shown from its first set.
        if (!kit::failed()) KUPArefresh(kit::boxTextOf(f, u"TextKUPAFile"_s), true);
    });
    installSelectOnFocusEverywhere(&f);
}

kit::FormSlot<FormKUPA>& kupaForm() {
    // Being a function-local static, the slot is built once, on the first call, with wireKupaForm
    // as its wiring.
    static kit::FormSlot<FormKUPA> slot(wireKupaForm);
    return slot;
}

}  // namespace

// Built once. KUPARun checks both XVX and XVX's normalized twin XVN after the program has run.
const kit::Program& kupaProgram() {
    static const kit::Program program{
        .code = u"KUPA"_s,
        .commandWord = u"KUPA2"_s,
        .outputs = {{u"XVX"_s, u"XVX has velocity pole figures"_s},
                    {u"XVN"_s, u"XVN has normalized velocity pole figures"_s}}};
    return program;
}

DatasetRecord& kupaRecord() {
    static DatasetRecord record;
    return record;
}

FormKUPA* loadedKupaForm() { return kupaForm().loaded(); }

// The order of these calls is the line layout of KUPA's config file. The same description both
// writes it (KUPARun) and reads it (KUPAReadCFG), so moving a line changes both directions at
// once.
void KUPADescribeCfg(kit::ConfigLines& cfg, DatasetRecord& r) {
    cfg.header();
    cfg.line(r.Title);
    cfg.line(r.TensorTitle);
    cfg.line(Dropped{workPath(u"KUPA.TEN"_s)});  // the program's input; read and not used
    cfg.line(r.DataFile);
    cfg.line(r.TensorKind);
    cfg.line(r.VeloDensity);
    cfg.line(r.VeloNum);
}

// Any exception thrown in the load steps is caught and reported under the name KUPALoad.
void KUPALoad() {
    kit::trapErrors(u"KUPALoad"_s, [] {
        kit::workbenchLoad({
            .program = kupaProgram(),
            .record = &kupaRecord(),
            .readCFG = KUPAReadCFG,
            .setDefaults = KUPADefault,
            .refresh = [] { KUPArefresh(kupaRecord().DataFile, true); },
            .show = [] { kit::showModal(kupaForm().get()); },
        });
    });
}

void KUPAReadCFG() {
    // A failed read returns before VeloNum is touched.
    if (!kit::workbenchReadCFG(kupaProgram(), [](kit::ConfigLines& cfg) { KUPADescribeCfg(cfg, kupaRecord()); }))
        return;
    kupaRecord().VeloNum = 1;  // every opening starts at the first set
}

void KUPADefault() {
    DatasetRecord& r = kupaRecord();
    // A false result from the generic default step stops here, before the KUPA-specific values are
    // set. DEMO6.TEa is the default data file.
    if (!kit::workbenchDefault(kupaProgram(), r, {u"DEMO6.TEa"_s, nullptr})) return;
    r.TensorKind = 4;
    r.VeloDensity = 3.1f;
    r.VeloNum = 1;
    // This check runs last, on the data file chosen by the generic defaults.
    kit::requireTensorFile(r.DataFile);
}

// With restart false the current VeloNum is kept. Errors are shown with a warning icon rather than
// a critical one.
void KUPArefresh(const QString& path, bool restart) {
    kit::trapErrors(
        u"KUPArefresh"_s,
        [&path, restart] {
            DatasetRecord& r = kupaRecord();
            r.DataFile = path;
            if (restart) r.VeloNum = 1;
            KUPAUpdate();
        },
        MsgIcon::Warning);
}

void KUPAUpdate() {
    kit::trapErrors(u"KUPAUpdate"_s, [] {
        DatasetRecord& r = kupaRecord();
        ReadTensorFile(r, 2);
        shell().ErrorFlag = 0;  // a set that cannot be read leaves the record's tensor shown
        // If the grid setup fails, the form's text boxes keep their former contents.
        KUPAGridSetup();
        if (kit::failed()) return;
        FormKUPA& f = kupaForm().get();
        kit::setBoxText(f, u"TextKUPAdensity"_s, kit::boxText(r.VeloDensity));
        kit::setBoxText(f, u"TextKUPAnum"_s, kit::boxText(int(r.VeloNum)));
        kit::setBoxText(f, u"TextKUPAFile"_s, r.DataFile);
        kit::setBoxText(f, u"TextTitle"_s, r.Title.text());
        // Putting the cursor at 0 scrolls a long title back so that its beginning is visible.
        kit::findBox(f, u"TextTitle"_s)->setCursorPosition(0);
        kit::setBoxText(f, u"TextTensortitle"_s, r.TensorTitle);
    });
}

void KUPAGridSetup() {
    kit::trapErrors(u"KUPAGridSetup"_s, [] {
        const DatasetRecord& r = kupaRecord();
        // A block of 0 leaves the grid as it was.
        const int block = kit::tensorBlock(r.TensorKind);
        if (block == 0) return;
        QTableWidget* grid = kupaForm().get().grid();
        kit::setTensorHeaders(grid, r.TensorKind, false);
        // Tensor kind 4 gets columns 1.2 times the usual width.
        kit::setTensorColumnWidths(grid, r.TensorKind == 4 ? 1.2 : 1.0, block);
        kit::showTensorCells(grid, r, block);
        kit::markSymmetricCells(grid, r.TensorKind);
    });
}

// The flag is cleared first, so kit::failed() afterwards reflects only this skip. Example: at set
// 3 with data left, VeloNum becomes 4; at the end of the file, the file is closed and VeloNum goes
// back to 1.
void KUPASkip() {
    shell().ErrorFlag = 0;
    kit::trapErrors(u"KUPASkip"_s, [] {
        ListReader& file = fileOne();
        if (!file.isOpen()) throw std::runtime_error("Bad file name or number");
        if (file.atEnd()) {
            closeFileOne();
            kupaRecord().VeloNum = 1;
        } else {
            ++kupaRecord().VeloNum;
        }
    });
}

// Both numbers are parsed strictly before any field of the record is written. A bad number
// therefore leaves the record unchanged. An error from readTensorCells comes after the titles,
// path, density and set have already been stored.
void KUPASave() {
    shell().ErrorFlag = 0;
    kit::trapErrors(u"KUPASave"_s, [] {
        const FormKUPA& f = kupaForm().get();
        DatasetRecord& r = kupaRecord();
        const double density = kit::strictBoxNumber(f, u"TextKUPAdensity"_s);
        // A value outside the int16 range gives no result and raises "Overflow".
        const std::optional<std::int16_t> set = roundToInt16(kit::strictBoxNumber(f, u"TextKUPAnum"_s));
        if (!set) throw std::runtime_error("Overflow");
        r.Title = kit::boxTextOf(f, u"TextTitle"_s);
        r.TensorTitle = kit::boxTextOf(f, u"TextTensortitle"_s);
        r.DataFile = kit::boxTextOf(f, u"TextKUPAFile"_s);
        r.VeloDensity = static_cast<float>(density);
        r.VeloNum = *set;
        if (const QString error = kit::readTensorCells(f.grid(), r, r.TensorKind); !error.isEmpty())
            throw std::runtime_error(error.toStdString());
        KUPAWriteTensor();
    });
}

// File one is closed first, because Skip Set may still hold it open. On a write error the user
// hears a beep, sees a critical message, and ErrorFlag is set to -1.
void KUPAWriteTensor() {
    closeFileOne();
    const DatasetRecord& r = kupaRecord();
    const QString error =
        kit::writeTensorFile(workPath(u"KUPA.TEN"_s), {r.Title, r.TensorTitle, r.TensorKind, r.Tensor});
    if (error.isEmpty()) return;
    ui().beep();
    ui().message(u"KUPAWriteTensor"_s, error, MsgIcon::Critical);
    shell().ErrorFlag = -1;
}

// workbenchRun is given KUPASave as its save step and a file-writing step. The writing step
// returns the first error it meets.
void KUPARun() {
    const kit::Program& program = kupaProgram();
    const DatasetRecord& r = kupaRecord();
    kit::workbenchRun(program, r,
                      {.save = KUPASave,
                       .writeFiles = [&program, &r]() -> QString {
                           QString error = kit::writeConfigFile(program.configPath(), [](kit::ConfigLines& cfg) {
                               KUPADescribeCfg(cfg, kupaRecord());
                           });
                           // KUPA.TEN is copied over KUPA.INP only when the config file was
                           // written without error.
                           if (error.isEmpty()) error = kit::copyOverwriting(workPath(u"KUPA.TEN"_s), workPath(u"KUPA.INP"_s));
                           return error;
                       }});
    // If the run itself failed, the outputs are not checked.
    if (kit::failed()) return;
    // The program is expected to leave both results: one missing is an error of the run.
    for (const QString& output : {u"XVX"_s, u"XVN"_s}) {
        if (QFileInfo::exists(program.file(output))) continue;
        // The check stops at the first missing output and sets ErrorFlag to -1. The message is
        // titled with the program's Run procedure name.
        ui().message(program.procedure(u"Run"_s), u"File not found: "_s + program.file(output), MsgIcon::Critical);
        shell().ErrorFlag = -1;
        return;
    }
}

}  // namespace quindol
