/*
 * Runs the QIMB workbench. Loading resets the form and shows it modally. Run copies the form into
 * the record, writes QIMB.CFG, runs the program, copies its results, and reads the listing back
 * onto the form. Every step reports through shell().ErrorFlag: 0 means success and -1 means
 * failure, and later steps check it before going on. The form lives in a slot that wires its
 * buttons, and one static record is shared by all steps.
 */
#include "acquire_convert_display/qimb/ModuleQIMB.h"

#include "core/ShellState.h"
#include "core/UiServices.h"
#include "forms/FileChoosers.h"
#include "kit/ConfigLines.h"
#include "kit/ModalDisplay.h"
#include "kit/NumberText.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

// Conversion modes, as QIMB.CFG and the listing's fourth line give them.
constexpr std::int16_t AnglesGiven = 1;
// Any mode other than AnglesGiven is treated as indices by the describe functions below.
constexpr std::int16_t IndicesGiven = 2;

const QString kDefaultTitle = u"Default Output File"_s;
const QString kDefaultFile = u"QIMB.LST"_s;

// The named control must exist as a QLineEdit on the form.
QLineEdit* box(FormQIMB& form, const QString& name) { return form.control<QLineEdit>(name); }

// The slot is constructed with wire, so the form's buttons are connected through one function.
void wire(FormQIMB& form) {
    const auto onClick = [&form](const QString& name, std::function<void()> action) {
        QObject::connect(form.control<QPushButton>(name), &QPushButton::clicked, &form, std::move(action));
    };
    onClick(u"Command2"_s, [] {
        // The busy pointer covers the whole run, including reading the result back.
        ui().setBusyPointer(true);
        QIMBRun();
        ui().setBusyPointer(false);
    });
    onClick(u"Command1"_s, [] { QIMBUpdate(); });
    onClick(u"CommandHelp"_s, [] { ui().showHelp(81); });
    onClick(u"Command3"_s, [&form] { form.unload(); });
    onClick(u"CommandChangeFile"_s, [&form] {
        MiscNewFile(u"IND"_s, u"*.hex"_s, box(form, u"TextDataFile"_s));
        // The title copies the new file name only when choosing the file left ErrorFlag at 0.
        if (shell().ErrorFlag == 0) box(form, u"TextTitle"_s)->setText(box(form, u"TextDataFile"_s)->text());
    });
}

kit::FormSlot<FormQIMB>& formSlot() {
    // As a function-local static, one slot serves every call.
    static kit::FormSlot<FormQIMB> slot(wire);
    return slot;
}

// The CFG: title, output file name, mode and the values the mode names.
void describeCfg(kit::ConfigLines& cfg, R& r) {
    // The header comes first, followed by title, file and mode. The mode decides whether the three
    // angles or H[1] to H[6] follow.
    cfg.header();
    cfg.line(r.Title);
    cfg.line(r.DataFile);
    cfg.line(r.FormatOption);
    if (r.FormatOption == AnglesGiven)
        cfg.line(r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma);
    else
        cfg.line(r.H[1], r.H[2], r.H[3], r.H[4], r.H[5], r.H[6]);
}

// The listing: three lines of its own, the mode of the result, then its values.
void describeListing(kit::ConfigLines& listing, R& r) {
    QString passedOver;
    // The listing's three leading lines go to a scratch string that nothing reads.
    for (int line = 0; line < 3; ++line) listing.writtenOnly(passedOver);
    listing.line(r.FormatOption);
    if (r.FormatOption == AnglesGiven)
        listing.line(r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma);
    else
        listing.line(r.H[1], r.H[2], r.H[3], r.H[4], r.H[5], r.H[6]);
}

// The form's values into the record; a box without a number at its start counts as 0.
void readForm(FormQIMB& form, R& r) {
    r.Title = box(form, u"TextTitle"_s)->text();
    r.DataFile = box(form, u"TextDataFile"_s)->text();
    float* angles[] = {&r.LatticeAlpha, &r.LatticeBeta, &r.LatticeGamma};
    for (int n = 0; n < 3; ++n) {
        const std::optional<float> angle = kit::boxNumber(box(form, FormQIMB::angleBoxes().at(n)));
        // A box that boxNumber cannot read throws "Overflow". Inside Run this is caught by the
        // trapErrors named QIMBSave.
        if (!angle) throw std::runtime_error("Overflow");
        *angles[n] = *angle;
    }
    bool allZero = true;
    for (int n = 0; n < 6; ++n) {
        const std::optional<std::int16_t> index = kit::boxInteger(box(form, FormQIMB::indexBoxes().at(n)));
        if (!index) throw std::runtime_error("Overflow");
        // H is used from index 1, so box n fills H[n + 1].
        r.H[n + 1] = *index;
        allZero = allZero && *index == 0;
    }
    // Mode is AnglesGiven only when all six indices are 0. Traced: indices 1 1 0 0 0 1 give
    // IndicesGiven, and all zeros give AnglesGiven even if the angles are also 0.
    r.FormatOption = allZero ? AnglesGiven : IndicesGiven;
}

void showDefaults(FormQIMB& form) {
    // Only title and file are reset; the value boxes are handled by the caller.
    box(form, u"TextTitle"_s)->setText(kDefaultTitle);
    box(form, u"TextDataFile"_s)->setText(kDefaultFile);
}

}  // namespace

const kit::Program& qimbProgram() {
    // The program's LST output is taken into the current directory, where QIMBReadData reads it.
    static const kit::Program program{.code = u"QIMB"_s,
                                      .commandWord = u"QIMB2"_s,
                                      .toCurrentDirectory = {u"LST"_s},
                                      .reportsResults = false};
    return program;
}

DatasetRecord& qimbRecord() {
    // A single record lasts for the program's lifetime and is shared by Run and ReadData.
    static DatasetRecord record;
    return record;
}

FormQIMB* loadedQimbForm() { return formSlot().loaded(); }

void QIMBLoad() {
    // The flag is cleared so that only QIMBUpdate's own outcome decides whether the form is shown.
    shell().ErrorFlag = 0;
    kit::trapErrors(u"QIMBLoad"_s, [] {
        QIMBUpdate();
        if (shell().ErrorFlag == 0) kit::showModal(formSlot().get());
    });
}

void QIMBUpdate() {
    shell().ErrorFlag = 0;
    kit::trapErrors(
        u"QIMBUpdate"_s,
        [] {
            FormQIMB& form = formSlot().get();
            showDefaults(form);
            // The two name lists are joined, so all nine value boxes start at "0".
            for (const QString& name : FormQIMB::angleBoxes() + FormQIMB::indexBoxes())
                box(form, name)->setText(u"0"_s);
        },
        MsgIcon::Warning, kit::TrapBeep::Yes);
}

void QIMBRun() {
    const kit::Program& program = qimbProgram();
    R& r = qimbRecord();
    kit::workbenchRun(
        program, r,
        {.save = [&r] { kit::trapErrors(u"QIMBSave"_s, [&r] { readForm(formSlot().get(), r); }); },
         .writeFiles = [&r] { return kit::writeWorkFile(u"QIMB.CFG"_s, [&r](kit::ConfigLines& cfg) { describeCfg(cfg, r); }); },
         .errorBeep = kit::TrapBeep::Yes});
    // Stop here if saving, writing or running set ErrorFlag.
    if (shell().ErrorFlag != 0) return;
    // copyResults returns an error text, which is empty on success.
    if (const QString error = kit::copyResults(program, r); !error.isEmpty()) {
        ui().beep();
        ui().message(program.procedure(u"Run"_s), error, MsgIcon::Critical);
        shell().ErrorFlag = -1;
        return;
    }
    QIMBReadData();
}

void QIMBReadData() {
    shell().ErrorFlag = 0;
    const QString procedure = u"QIMBReadData"_s;
    R& r = qimbRecord();
    const QString error =
        kit::readConfigFile(qimbProgram().file(u"LST"_s), [&r](kit::ConfigLines& listing) { describeListing(listing, r); });
    if (!error.isEmpty()) {
        ui().beep();
        ui().message(procedure, error, MsgIcon::Warning);
        shell().ErrorFlag = -1;
        return;
    }
    FormQIMB& form = formSlot().get();
    showDefaults(form);
    // Only the kind the listing's mode names is filled in. The other kind's boxes keep whatever
    // text they held.
    if (r.FormatOption == AnglesGiven) {
        const float angles[] = {r.LatticeAlpha, r.LatticeBeta, r.LatticeGamma};
        for (int n = 0; n < 3; ++n) box(form, FormQIMB::angleBoxes().at(n))->setText(kit::boxText(angles[n]));
    } else {
        // The cast to int selects the integer form of boxText.
        for (int n = 0; n < 6; ++n) box(form, FormQIMB::indexBoxes().at(n))->setText(kit::boxText(int(r.H[n + 1])));
    }
}

}  // namespace quindol
