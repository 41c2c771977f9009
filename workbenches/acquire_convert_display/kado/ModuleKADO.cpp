/*
 * Declares the KADO workbench module. The data file's reader only checks that the file starts with
 * a number, and the save hook refuses a smoothing-cycle count that is not a whole number. The
 * configuration lines write the title, data file, format, smoothing choice, cycles, absorption
 * flag, and then coefficient and thickness. A run that leaves out an expected result file counts
 * as a failure.
 */
#include "acquire_convert_display/kado/ModuleKADO.h"

#include "acquire_convert_display/kado/FormKADO.h"
#include "core/ShellState.h"
#include "core/UiServices.h"
#include "kit/FirstValue.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

// The data file must hold at least a number to start with, as the program reads it.
void readFirstValue(R& r) {
    // On a file that does not start with a number, the user is told and ErrorFlag is set to -1.
    if (kit::startsWithNumber(r.DataFile)) return;
    ui().beep();
    ui().message(u"KADOLoad"_s, u"Cannot read a value from "_s + r.DataFile.trimmed(), MsgIcon::Critical);
    shell().ErrorFlag = -1;
}

// The cycles are a count: text that is no whole number stops the save.
QString requireWholeCycles(kit::WorkbenchForm& form, R&) {
    bool ok = false;
    // toShort also fails outside the 16-bit range. For example, "3" passes, while "2.5" and
    // "40000" give "Type mismatch".
    form.control<QLineEdit>(u"TextSmoothingCycles"_s)->text().trimmed().toShort(&ok);
    // An empty string lets the save go on; any other text is the reason for stopping it.
    return ok ? QString() : u"Type mismatch"_s;
}

const kit::Declaration kKADO{
    .program = {.code = u"KADO"_s,
                .commandWord = u"KADO2"_s,
                .outputs = {{u"XFI"_s, u"XFI has raw pole figures"_s},
                            {u"XFS"_s, u"XFS has filled pole figures"_s},
                            {u"XFT"_s, u"XFT has TAG pole figures"_s}},
                .missingResultFails = true},
    .makeForm = [](const kit::Declaration& d) { return new FormKADO(d); },
    .helpButtonContext = 96,
    .data = {.demoFile = u"DEMO6.FIT"_s, .reader = readFirstValue, .typeWord = u"FIT"_s, .pattern = u"*.fit"_s,
             .rereadByReadCFG = false},
    .frames = {{u"Frame1_0"_s, u"Smoothing Choices"_s,
                {{u"TextSmoothingCycles"_s, u"Smoothing cycles"_s, &R::SmoothingCycles, 0, KeyFilter::Integer}}},
               {u"Frame2"_s, u"Flat Sheet Absorption"_s,
                {{u"CheckAbsorption"_s, u"Apply Absorption"_s, &R::AbsorptionFlag, 0},
                 {u"TextAbsorptionCoefficient"_s, u"Absorption Coefficient (1/cm)"_s, &R::Absorption, 0, KeyFilter::Real},
                 {u"TextThickness"_s, u"Thickness (microns)"_s, &R::Thickness, 0, KeyFilter::Real}}}},
    .params = {{.control = u"Frame1_1"_s, .field = &R::FileType, .byDefault = 1, .codes = {1, 2, 3}},
               {.control = u"Frame1_0"_s, .field = &R::SmoothOption, .byDefault = 1, .codes = {0, 1, 2}}},
    .configLines =
        [](kit::ConfigLines& cfg, R& r) {
            cfg.header();
            cfg.line(r.Title);
            cfg.line(r.DataFile);
            cfg.line(r.FileType);
            cfg.line(r.SmoothOption);
            cfg.line(r.SmoothingCycles);
            cfg.line(r.AbsorptionFlag);
            // The coefficient and thickness share the last line; every other value gets a line of
            // its own.
            cfg.line(r.Absorption, r.Thickness);
        },
    .quirks = {.save = requireWholeCycles},
};

}  // namespace

kit::Module& kadoModule() {
    static kit::Module module(kKADO);
    return module;
}

void KADOLoad() { kadoModule().Load(); }

}  // namespace quindol
