/*
 * Wires the DRAV workbench by hand around one static record, which the DRAV form, the tensor
 * dialog and DRAV.CFG all share. Each form lives in a lazily created FormSlot and is wired as it
 * is built. DRAVLoad hands kit::workbenchLoad its steps; with showTensorFirst, the update step
 * first shows the tensor dialog modally. That dialog's Cancel sets TensorCancelled, which skips
 * DRAVUpdate and makes the show step skip the form and clear the flag. Most entry points reset
 * ErrorFlag, run inside trapErrors, and check kit::failed before each later step.
 */
#include "process/drav/ModuleDRAV.h"

#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/readers/Readers.h"
#include "forms/FileChoosers.h"
#include "forms/SelectOnFocus.h"
#include "kit/Checks.h"
#include "kit/Commands.h"
#include "kit/FormBoxes.h"
#include "kit/ModalDisplay.h"
#include "kit/TensorGrid.h"
#include "process/drav/FormDRAV.h"
#include "process/drav/FormTENSOR.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <stdexcept>


using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;


// Used after a successful CFG read, only to warn through warnReadChecks.
const kit::Checks kReadChecks = {
    {&R::CrystalSymmetry, Allowed::between(1, 11), u"Crystal Symmetry is out of Range = "_s},
    {&R::SampleSymmetry, Allowed::between(1, 4), u"Sample Symmetry is out of Range"_s}};

void wireTensorForm(FormTENSOR& f) {
    auto* second = f.control<QRadioButton>(u"OptionSecond"_s);
    auto* fourth = f.control<QRadioButton>(u"OptionFourth"_s);
    // toggled fires on both check and uncheck. Acting only on the newly checked option keeps a
    // switch of rank from laying out the grid twice.
    QObject::connect(second, &QRadioButton::toggled, &f, [](bool on) { if (on) TENSORInitGrid(2); });
    QObject::connect(fourth, &QRadioButton::toggled, &f, [](bool on) { if (on) TENSORInitGrid(4); });
    // Initialize lays the grid out for rank 4 whichever option is checked.
    QObject::connect(f.control<QPushButton>(u"CommandInitialize"_s), &QPushButton::clicked, &f,
                     [] { TENSORInitGrid(4); });
    QObject::connect(f.control<QPushButton>(u"CommandChangeFile"_s), &QPushButton::clicked, &f, [&f] {
        MiscChangeFile(u"TE?"_s, u"*.te?"_s, kit::findBox(f, u"TextTensorFile"_s));
        // The file is read into the record and dialog only when the chooser did not fail.
        if (!kit::failed()) TENSORRefresh(kit::boxTextOf(f, u"TextTensorFile"_s));
    });
    QObject::connect(f.control<QPushButton>(u"CommandRun"_s), &QPushButton::clicked, &f, [] { TENSORAccept(); });
    // The dialog is unloaded before the flag is set. DRAVLoad reads the flag once showModal has
    // returned.
    QObject::connect(f.control<QPushButton>(u"Command1"_s), &QPushButton::clicked, &f, [&f] {
        f.unload();
        TensorCancelled() = -1;
    });
    QObject::connect(f.control<QPushButton>(u"CommandHelp"_s), &QPushButton::clicked, &f, [] { ui().showHelp(45); });
    installSelectOnFocusEverywhere(&f);
}

void wireDravForm(FormDRAV& f) {
    kit::wireCommands(f, {.run = [] { DRAVRun(); }, .helpContext = 45});
    QObject::connect(f.control<QPushButton>(u"DRAVChangeFile1"_s), &QPushButton::clicked, &f, [&f] {
        // The header is read again from whatever path the box holds after the chooser.
        MiscChangeFile(u"Y??"_s, u"*.y??"_s, kit::findBox(f, u"TextFileYOD"_s));
        DRAVrefresh(kit::boxTextOf(f, u"TextFileYOD"_s));
    });
    // Back to Tensor: the dialog over the hidden form, then the form again showing what the
    // dialog's OK left in the record.
    QObject::connect(f.control<QPushButton>(u"CommandBack"_s), &QPushButton::clicked, &f, [&f] {
        // The form is hidden so the modal dialog stands alone. TENSORRefresh re-reads the tensor
        // file named in the form into the record and the dialog before it is shown; on failure
        // nothing further runs.
        f.hide();
        TENSORRefresh(kit::boxTextOf(f, u"TextTensorFile"_s));
        if (kit::failed()) return;
        if (FormTENSOR* tensor = loadedTensorForm()) {
            kit::showModal(*tensor);
            // Closed by now (OK and Cancel unload it); a display that does not wait leaves it up.
            if (FormTENSOR* still = loadedTensorForm(); still && !still->isVisible()) still->unload();
        }
        // Shown again, the form's ODF header is re-read, and DRAVUpdate copies the titles and path
        // the dialog's OK put in the record into the tensor boxes.
        f.showModeless();
        DRAVrefresh(kit::boxTextOf(f, u"TextFileYOD"_s));
    });
    installSelectOnFocusEverywhere(&f);
}

kit::FormSlot<FormDRAV>& dravForm() {
    // One slot per run of the program. The wiring function runs on each form the slot builds.
    static kit::FormSlot<FormDRAV> slot(wireDravForm);
    return slot;
}

kit::FormSlot<FormTENSOR>& tensorForm() {
    static kit::FormSlot<FormTENSOR> slot(wireTensorForm);
    return slot;
}

}  // namespace

const kit::Program& dravProgram() {
    static const kit::Program program{.code = u"DRAV"_s,
                                      .commandWord = u"DRAV2"_s,
                                      .outputs = {{u"TEN"_s, u"TEN has property tensor"_s},
                                                  kit::listingOutput(u"DRAV"_s)},
                                      .toCurrentDirectory = {u"LST"_s}};
    return program;
}

kit::OdfInputFrame dravOdfFrame() {
    return {.caption = u"Texture as ODF on Binary File (YOD)"_s,
            .titleBox = u"TextTitleYOD"_s,
            .fileBox = u"TextFileYOD"_s,
            .fileCaption = u"File [ .Y??]"_s,
            .changeButton = u"DRAVChangeFile1"_s};
}

// The single record shared by both forms, the CFG reader and writer, and the run.
DatasetRecord& dravRecord() {
    static DatasetRecord record;
    return record;
}

FormDRAV* loadedDravForm() { return dravForm().loaded(); }
FormTENSOR* loadedTensorForm() { return tensorForm().loaded(); }

std::int16_t& TensorCancelled() {
    static std::int16_t flag = 0;
    return flag;
}

// One describer serves both DRAVReadCFG and the CFG written by DRAVRun, so the order of its lines
// fixes the file format. The lattice line is marked writtenOnly.
void DRAVDescribeCfg(kit::ConfigLines& cfg, DatasetRecord& r) {
    cfg.header();
    cfg.line(r.Title);
    cfg.line(r.DataFile);
    cfg.line(r.CrystalSymmetry, r.SampleSymmetry);
    cfg.writtenOnly(r.LatticeA, r.LatticeB, r.LatticeC, r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma);
    cfg.line(r.OdMax, r.OdSpare1, r.OdIndex, r.OdSpare2);
    cfg.line(r.Title2);
    cfg.line(Quoted{r.TensorTitle2});
    cfg.line(r.DataFile2);
    cfg.line(r.TensorKind);
}

void DRAVLoad(bool showTensorFirst) {
    kit::trapErrors(u"DRAVLoad"_s, [showTensorFirst] {
        kit::workbenchLoad({
            .program = dravProgram(),
            .record = &dravRecord(),
            .readCFG = DRAVReadCFG,
            .setDefaults = DRAVDefault,
            .refresh = [] { DRAVrefresh(dravRecord().DataFile); },
            .update =
                [showTensorFirst] {
                    // The tensor dialog runs modally inside the update step. A failed read or a
                    // Cancel there skips DRAVUpdate.
                    if (showTensorFirst) {
                        TENSORGridSetup();
                        if (kit::failed() || TensorCancelled() != 0) return;
                    }
                    DRAVUpdate();
                },
            .show =
                [] {
                    // A Cancel in the dialog also suppresses the DRAV form. Clearing the flag here
                    // stops the next DRAVLoad from being suppressed too.
                    if (TensorCancelled() != 0) {
                        TensorCancelled() = 0;  // the next opening starts afresh
                        return;
                    }
                    kit::showModal(dravForm().get());
                },
        });
    });
}

void DRAVReadCFG() {
    // Range warnings are given only when the CFG itself was read.
    if (!kit::workbenchReadCFG(dravProgram(), [](kit::ConfigLines& cfg) { DRAVDescribeCfg(cfg, dravRecord()); }))
        return;
    kit::warnReadChecks(dravRecord(), kReadChecks, u"DRAVReadCFG"_s);
}

void DRAVDefault() {
    DatasetRecord& r = dravRecord();
    // This step fails when the DEMO1.YOa ODF defaults cannot be set up, and then the tensor
    // defaults are left unset.
    if (!kit::workbenchDefault(dravProgram(), r, {u"DEMO1.YOa"_s, ReadBinaryOdfHeader})) return;
    r.DataFile2 = workPath(u"DEMO6.TEa"_s);
    r.Title2 = u"Default for DRAV"_s;
    kit::requireTensorFile(r.DataFile2);
}

void DRAVrefresh(const QString& path) {
    // ErrorFlag is cleared so an earlier failure does not block this read. The path is stored
    // first because ReadBinaryOdfHeader reads it from the record, and the form is redrawn only
    // after a successful read.
    shell().ErrorFlag = 0;
    kit::trapErrors(
        u"DRAVrefresh"_s,
        [&path] {
            dravRecord().DataFile = path;
            ReadBinaryOdfHeader(dravRecord());
            if (!kit::failed()) DRAVUpdate();
        },
        MsgIcon::Warning, kit::TrapBeep::Yes);
}

void DRAVUpdate() {
    shell().ErrorFlag = 0;
    kit::trapErrors(u"DRAVUpdate"_s, [] {
        FormDRAV& f = dravForm().get();
        const DatasetRecord& r = dravRecord();
        kit::showOdfInputFrame(&f, r, dravOdfFrame());
        // The form shows Title2 trimmed, while DRAVSave stores the box text back untrimmed.
        kit::setBoxText(f, u"TextTensorTitle1"_s, r.Title2.trimmed());
        kit::setBoxText(f, u"TextTensorTitle2"_s, r.TensorTitle2);
        kit::setBoxText(f, u"TextTensorFile"_s, r.DataFile2);
    });
}

void DRAVSave() {
    shell().ErrorFlag = 0;
    kit::trapErrors(u"DRAVSave"_s, [] {
        const FormDRAV& f = dravForm().get();
        DatasetRecord& r = dravRecord();
        // The reverse of DRAVUpdate: the ODF frame boxes and the three tensor boxes go back into
        // the record.
        kit::readOdfInputFrame(&f, r, dravOdfFrame());
        r.Title2 = kit::boxTextOf(f, u"TextTensorTitle1"_s);
        r.TensorTitle2 = kit::boxTextOf(f, u"TextTensorTitle2"_s);
        r.DataFile2 = kit::boxTextOf(f, u"TextTensorFile"_s);
    });
}

void DRAVRun() {
    const kit::Program& program = dravProgram();
    DatasetRecord& r = dravRecord();
    kit::workbenchRun(program, r,
                      {.save = DRAVSave,
                       .writeFiles =
                           [&program, &r]() -> QString {
                               // Each step runs only while no error has been returned. The CFG
                               // comes first, then the ODF is copied to DRAV1.INP and the tensor
                               // file to DRAV2.INP, both from trimmed paths. If writing the CFG
                               // fails, neither copy is made.
                               QString error = kit::writeConfigFile(
                                   program.configPath(), [&r](kit::ConfigLines& cfg) { DRAVDescribeCfg(cfg, r); });
                               if (error.isEmpty())
                                   error = kit::copyOverwriting(r.DataFile.trimmed(), workPath(u"DRAV1.INP"_s));
                               if (error.isEmpty())
                                   error = kit::copyOverwriting(r.DataFile2.trimmed(), workPath(u"DRAV2.INP"_s));
                               return error;
                           },
                       .errorBeep = kit::TrapBeep::Yes});
}

void TENSORGridSetup() {
    shell().ErrorFlag = 0;
    kit::trapErrors(u"TENSORGridSetup"_s, [] {
        FormTENSOR& f = tensorForm().get();
        // Column widths are set before TENSORUpdate fills the grid, and the dialog is shown only
        // if that read succeeded.
        kit::setTensorColumnWidths(f.grid(), 1.15);
        TENSORUpdate();
        if (!kit::failed()) kit::showModal(f);
    });
}

void TENSORInitGrid(int rank) {
    kit::trapErrors(u"TENSORGridSetup"_s, [rank] {
        // This does nothing when the dialog is not loaded. The toggles that call it during
        // TENSORUpdate find it loaded, because tensorForm().get() ran just before.
        if (FormTENSOR* f = loadedTensorForm()) kit::initTensorGrid(f->grid(), rank);
    });
}

void TENSORUpdate() {
    shell().ErrorFlag = 0;
    DatasetRecord& r = dravRecord();
    // The read happens outside trapErrors. On failure the dialog keeps its earlier contents and is
    // not shown by TENSORGridSetup.
    ReadTensorFile(r, 1);
    if (kit::failed()) return;
    kit::trapErrors(u"TENSORUpdate"_s, [&r] {
        FormTENSOR& f = tensorForm().get();
        kit::setBoxText(f, u"TextTensorTitle1"_s, r.Title2.text());
        kit::setBoxText(f, u"TextTensorTitle2"_s, r.TensorTitle2);
        kit::setBoxText(f, u"TextTensorFile"_s, r.DataFile2);
        // The cursor goes back to 0 so the start of a long title stays visible.
        kit::findBox(f, u"TextTensorTitle1"_s)->setCursorPosition(0);
        // Checking an option fires toggled, which lays the grid out for that rank through
        // TENSORInitGrid. showTensorCells must come after, or the layout would wipe the cells it
        // fills.
        if (r.TensorKind == 4) f.control<QRadioButton>(u"OptionFourth"_s)->setChecked(true);
        if (r.TensorKind == 2) f.control<QRadioButton>(u"OptionSecond"_s)->setChecked(true);
        kit::showTensorCells(f.grid(), r);
    });
}

void TENSORRefresh(const QString& path) {
    kit::trapErrors(u"TENSORRefresh"_s, [&path] {
        dravRecord().DataFile2 = path;
        TENSORUpdate();
    });
}

void TENSORSaveError() {
    shell().ErrorFlag = 0;
    kit::trapErrors(u"TENSORSaveError"_s, [] {
        FormTENSOR& f = tensorForm().get();
        DatasetRecord& r = dravRecord();
        r.Title2 = kit::boxTextOf(f, u"TextTensorTitle1"_s);
        r.TensorTitle2 = kit::boxTextOf(f, u"TextTensorTitle2"_s);
        r.DataFile2 = kit::boxTextOf(f, u"TextTensorFile"_s);
        // A cell error becomes an exception that trapErrors reports, so TENSORWriteTensor is never
        // reached and the file on disk is left as it was.
        if (const QString error = kit::readTensorCells(f.grid(), r, r.TensorKind); !error.isEmpty())
            throw std::runtime_error(error.toStdString());
        TENSORWriteTensor();
    });
}

void TENSORWriteTensor() {
    const DatasetRecord& r = dravRecord();
    const QString error =
        kit::writeTensorFile(r.DataFile2.trimmed(), {r.Title2, r.TensorTitle2, r.TensorKind, r.Tensor});
    if (error.isEmpty()) return;
    ui().beep();
    // ErrorFlag -1 lets TENSORAccept keep the dialog open after a failed write.
    ui().message(u"TENSORWriteTensor"_s, error, MsgIcon::Critical);
    shell().ErrorFlag = -1;
}

void TENSORAccept() {
    kit::trapErrors(u"TENSORGridSetup"_s, [] {
        TENSORSaveError();
        // The dialog closes only after a successful save, so bad cells or a failed write leave it
        // open for correction.
        if (!kit::failed()) tensorForm().unload();
    });
}

}  // namespace quindol
