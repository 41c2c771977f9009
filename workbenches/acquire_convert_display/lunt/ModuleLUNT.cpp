/*
 * Declares the LUNT workbench module. Its settings go to LUNT2.CFG with the user's real titles and
 * paths. Before a run, LUNT.CFG is also written naming fixed work copies, LUNT1.INP and LUNT2.INP,
 * and both data files are copied to those names. The defaults hook points the defocusing curve at
 * the work directory's Defocus.ZOa. The mode options set DefocusFlag to 0 or 1.
 */
#include "acquire_convert_display/lunt/ModuleLUNT.h"

#include "acquire_convert_display/lunt/FormLUNT.h"
#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/listio/ListItems.h"
#include "kit/FileButton.h"
#include "kit/FirstValue.h"
#include "kit/Workbench.h"


using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

// LUNT2.CFG, the workbench's own settings; LUNT.CFG names the copies the program reads instead.
void describeSettings(kit::ConfigLines& cfg, R& r) {
    cfg.header();
    cfg.line(r.Title);
    cfg.line(r.DataFile);
    cfg.line(r.Title2);
    cfg.line(r.DataFile2);
    cfg.line(r.DefocusFlag);
}

QString writeRunFiles(R& r) {
    // These lines have the same order as describeSettings, but they name the work copies in place
    // of the user's files.
    const auto programLines = [&r](kit::ConfigLines& cfg) {
        cfg.header();
        cfg.line(r.Title);
        cfg.line(u"LUNT1.INP"_s);
        cfg.line(r.Title2);
        cfg.line(u"LUNT2.INP"_s);
        cfg.line(r.DefocusFlag);
    };
    // All four writes and copies run while the list is being built, before the loop looks at any
    // result. The first non-empty message is then returned.
    for (const QString& error :
         {kit::writeWorkFile(u"LUNT.CFG"_s, programLines),
          kit::writeWorkFile(u"LUNT2.CFG"_s, [&r](kit::ConfigLines& cfg) { describeSettings(cfg, r); }),
          kit::copyOverwriting(r.DataFile.trimmed(), workPath(u"LUNT1.INP"_s)),
          kit::copyOverwriting(r.DataFile2.trimmed(), workPath(u"LUNT2.INP"_s))})
        if (!error.isEmpty()) return error;
    return {};
}

// The default scan must be there: its first value is read, as the program would.
void requireDefaultScan(R& r) {
    r.Title2 = u"Default Correction Curve for LUNT"_s;
    // The title and curve are set before the check, so they are in place even when the check
    // fails.
    r.DataFile2 = workPath(u"Defocus.ZOa"_s);
    // Only the main data file's first value is tested. If it is not a number, ErrorFlag is set to
    // -1.
    if (kit::startsWithNumber(r.DataFile)) return;
    ui().message(u"LUNTDefault"_s, u"Update with default failed."_s, MsgIcon::Critical);
    shell().ErrorFlag = -1;
}

const kit::Declaration kLUNT{
    .program = {.code = u"LUNT"_s,
                .commandWord = u"LUNT"_s,
                .outputs = {{.extension = u"ABE"_s, .description = u"ABE has corrected data file"_s,
                             .resultFile = u"LUNT1.ABE"_s},
                            {.extension = u"OUT"_s, .description = u"OUT has array coordinates"_s},
                            {.extension = u"LST"_s, .description = u"LST has summary intensities"_s,
                             .lineBreak = false, .resultFile = u"LUNT1.LST"_s}},
                .copyOrder = {u"ABE"_s, u"LST"_s, u"OUT"_s},
                .settingsFile = u"LUNT2.CFG"_s,
                .reportsResultsWhen = &R::DefocusFlag},
    .makeForm = [](const kit::Declaration&) { return new FormLUNT(); },
    .helpButtonContext = 28,
    .data = {.demoFile = u"DEMO5.ABa"_s, .typeWord = u"AB?"_s, .pattern = u"*.ab?"_s, .rereadByReadCFG = false},
    .params = {{u"TextDefocusTitle"_s, u"Title"_s, &R::Title2},
               {u"TextDefocusFile"_s, u"File [.ZOR]"_s, &R::DataFile2},
               {u"Frame2"_s, {}, &R::DefocusFlag, 1, KeyFilter::None,
                Allowed::anything(), {}, {}, OnViolation::ResetAndRefocus, {0, 1}}},
    .configLines = describeSettings,
    .quirks = {.defaults = requireDefaultScan,
               .runFiles = [](kit::Module& module) { return writeRunFiles(module.record()); },
               .wire =
                   [](kit::Module& module, kit::WorkbenchForm& form) {
                       // The chooser lists .zo? files, and the chosen path goes into DataFile2.
                       kit::wireFileButton(form, {u"Command1"_s, u"TextDefocusFile"_s, u"ZO?"_s, u"*.zo?"_s},
                                           kit::pathIntoRecord(module, &R::DataFile2, u"LUNTrefresh2"_s));
                   }},
};

}  // namespace

kit::Module& luntModule() {
    static kit::Module module(kLUNT);
    return module;
}

void LUNTLoad() { luntModule().Load(); }

}  // namespace quindol
