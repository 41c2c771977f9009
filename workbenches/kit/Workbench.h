#pragma once

// The workbench kit: the pattern every workbench follows, written once.
//
// A workbench is a declaration (kit/Module.h) run by the kit's one module shape, kit::Module
// (<CODE>Load, ReadCFG, Default, refresh, Update, Save, Run), and a form that is only a view:
// it builds its frames; the kit wires Run, Help, Close and Change File, the parameters' key
// filters and leave checks, and the enable rules. A typical workbench reads as its tables:
//
//   const kit::Declaration kVATI{
//       .program = {.code = u"VATI"_s, .commandWord = u"VATI2"_s,          // the run contract
//                   .outputs = {{u"YSO"_s, u"YSO has binary smoothed ODF"_s},
//                               {.extension = u"YSS"_s, .description = u"YSS has binary sharpened ODF"_s,
//                                .reportedWhen = &R::SharpenFlag},       // reported when asked for
//                               kit::listingOutput(u"VATI"_s)},
//                   .toCurrentDirectory = {u"LST"_s}},
//       .makeForm = [](const kit::Declaration& d) { return new FormVATI(d); },
//       .helpButtonContext = 41,
//       .data = kit::binaryOdf(),                                          // DEMO1.YOa, "Y??"
//       .frames = {{u"Frame7"_s, u"Smoothing"_s,                           // kit/Params.h
//                   {{u"CheckSmoothFlag"_s, u"Smooth"_s, &R::SmoothOption, 1},
//                    {u"TextBellCurveWidth"_s, u"Bell Curve Width (>3)"_s, &R::BellCurveWidth, 7.5,
//                     KeyFilter::Real, Allowed::greaterThan(0).rounded(),
//                     u"Enter a value greater than zero"_s, u"5"_s}, ...}}},
//       .enableRules = {{u"CheckSmoothFlag"_s, {u"TextBellCurveWidth"_s, ...}}},
//       .configLines = [](kit::ConfigLines& cfg, R& r) {                   // VATI.CFG both ways
//           kit::describeOdfHeader(cfg, r);
//           cfg.line(r.SmoothOption, r.BellCurveWidth, r.SmoothParameter1, r.SmoothParameter2); ...},
//       .readChecks = {{&R::BellCurveWidth, Allowed::between(0.5f, 30),    // kit/Checks.h
//                       u"Bell Curve Width is out of Range = "_s}, ...},
//       .saveChecks = {{&R::BellCurveWidth, Allowed::between(2, 30), u"Bell Curve Width is out of Range = "_s}, ...},
//   };
//   kit::Module& vatiModule() { static kit::Module module(kVATI); return module; }
//   void VATILoad() { vatiModule().Load(); }       // registered in workbenches/registry.cpp
//
// What a workbench does beyond its tables goes into Declaration::quirks (option lists, grids,
// defaults and Save steps of its own; process/nove_rube: the reflection grid). A family is one
// declaration built from a table with a row per member (process/nove_rube/RecalculationTable).
// The run contract (kit::Program below) covers outputs reported only when a flag is set,
// copies named after another file of the record, the listing copied into the current
// directory, configuration and status in the fixed directory, files deleted before the run, runs that
// report nothing, a Run that starts no program and runs on whichever of several files is in use (PAXE). Workbenches whose sequences
// differ further (DRAV opens a dialog during Load, QIMB shows its result on the form) call the
// sequences below with their own procedures and still declare their parameters and checks as
// tables.
// Control arrays are named "<array>_<index>" (kit::arrayName). Tests drive the real form by
// control name (tests/workbenches/kit/DeclaredWorkbenchFixture.h), answer its boxes through
// the fake UI service, and add one row to tests/workbenches/WorkbenchConformanceTest.cpp.
// Workbenches on a binary ODF build on kit/OdfInputFrame.h and those with a list of
// reflections on kit/ReflectionGrid.h.

#include "core/UiServices.h"
#include "core/record/DatasetRecord.h"
#include "kit/ConfigLines.h"
#include "kit/FormParts.h"
#include "kit/ModalDisplay.h"
#include "kit/NumberText.h"
#include "kit/WorkbenchForm.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace quindol::kit {

// A procedure's error trap: an exception escaping `body` (an unexpected error) shows its
// description in a box titled `procedure` (after a beep when asked) and sets ErrorFlag -1.
enum class TrapBeep { No, Yes };
void trapErrors(const QString& procedure, const std::function<void()>& body,
                MsgIcon icon = MsgIcon::Critical, TrapBeep beep = TrapBeep::No);

// One result file of a program: its extension and its line in the report, which begins with
// the extension ("YOD has binary ODF").
struct ProgramOutput {
    QString extension;
    QString description;
    bool lineBreak = true;  // the report line ends with a line break
    bool withBaseName = true;  // the line names the copy next to the data file; else the
                               // description stands alone ("NOVE.LST has error messages")
    // Reported only while this flag of the record is 1 (an output the user asked for); the
    // copy is made whenever the program left the file.
    std::int16_t DatasetRecord::* reportedWhen = nullptr;
    // Copied without looking whether the program left it: a missing file fails the copies.
    bool mustExist = false;
    QString resultFile = {};  // the program's file in WorkDir when it is not <CODE>.<ext> ("ZARN.OUT")
    bool reportedWhenLeft = false;  // reported only when the program left the file in WorkDir
};

// The program's listing, reported under its own name at the end of the report
// (" - NOVE.LST has error messages") and not copied next to the data file.
ProgramOutput listingOutput(const QString& code);

// Where a program keeps a file: WorkDir, or the fixed directory shared by the harmonic programs.
enum class Place { WorkDir, Fixed };

// What the pattern needs to know about a workbench's program: its run contract.
struct Program {
    QString code;                    // "DOSA": DOSA.CFG, DOSA.INP, DOSA.<ext>; "DOSARun", ...
    QString commandWord;             // written into Temp.BAT: "DOSA2"; empty: Run starts no program
    QList<ProgramOutput> outputs;    // in report order
    QStringList copyOrder = {};      // extensions in copy order; empty: the report order of the
                                     // outputs named after the data file
    QString settingsFile = {};       // what Load looks for and ReadCFG reads; empty: <CODE>.CFG
    // The copies (and the report's names) are named after this file of the record.
    QString DatasetRecord::* copiesNamedAfter = &DatasetRecord::DataFile;
    // <CODE>.<ext> copied under its own name into the current directory too ({"LST"}: the listing)
    QStringList toCurrentDirectory = {};
    Place configPlace = Place::WorkDir;      // where standardFiles writes <CODE>.CFG
    Place statusPlace = Place::WorkDir;      // Fixed: the status is read from the fixed directory
    QStringList deletedBeforeRun = {};       // WorkDir files removed before the program starts
    bool reportsResults = true;              // false: no success box and no copies (plotting)
    // Further files of the record copied in after <CODE>.INP ({&DatasetRecord::DataFile2, "IN2"}).
    struct Input {
        QString DatasetRecord::* file;
        QString extension;
        QString fileName = {};  // the copy's own name in WorkDir instead of <CODE>.<ext> ("TIRK2.INP")
    };
    QList<Input> moreInputs = {};
    QString fileStem = {};                   // names the program's files when not the code
                                             // (VOKE runs NURI: NURI.INP, NURI.XHI); empty: code
    QString configFile = {};                 // the program's configuration file; empty: <CODE>.CFG
    // Reports and copies only while this flag of the record is 1 (a run that only displays)
    std::int16_t DatasetRecord::* reportsResultsWhen = nullptr;
    bool missingResultFails = false;         // a result the program did not leave fails the copies
    bool successNamesFile = true;            // "Calculations on <file> were successful!"; else
                                             // "Calculations were successful!"
    bool copiesDataFile = true;              // false: no <CODE>.INP, the CFG is the only input
    bool copiesUnreported = false;           // with reportsResults false: the copies still made
    // <CODE>.CFG names the input copy <CODE>.INP as its data file; the settings file (another
    // name) is written as well, naming the data file itself.
    bool configNamesInput = false;
    // A run on whichever of several files of the record is in use (PAXE: a component file or a
    // fibre file): after success one report per file whose count is positive, named after that
    // file, then the copies named after each such file and the files for the current directory.
    // With no such file there is no report and no copy but those. Empty: the one report above.
    struct ReportedFile {
        QString DatasetRecord::* file;
        std::int32_t DatasetRecord::* count;
        bool everyOutput = false;  // lists every output, whatever its reportedWhen flag
    };
    QList<ReportedFile> reportedFiles = {};
    // The file the success box names when not DataFile (TIRK: its component file).
    QString DatasetRecord::* successNames = nullptr;
    // The report when the outputs cannot describe it (SAVU: the program writes its result next
    // to the data file itself; nothing is copied then unless outputs are declared too).
    std::function<QString(const DatasetRecord&)> ownReport = {};
    // The text of a failed run's box instead of "<CODE>Run Calculations on <file> failed!".
    std::function<QString(const QString& dataFile)> failureMessage = {};

    QString procedure(const QString& verb) const { return code + verb; }  // "DOSARun"
    QString file(const QString& extension) const;  // WorkDir/<CODE>.<ext> (or the file stem's)
    QString settingsPath() const;                  // WorkDir/settingsFile
    QString configPath() const;                    // <CODE>.CFG in its place
};

// <CODE>Load, in the pattern's order: ErrorFlag 0; prepareForm; MiscInitODFdata on the
// record; readCFG when the settings file (<CODE>.CFG) exists in WorkDir (setDefaults when that
// fails), otherwise setDefaults; refresh; update; show. Each failing step stops it (ErrorFlag -1).
struct LoadSteps {
    Program program;
    DatasetRecord* record;
    std::function<void()> prepareForm;  // option lists, grids (first use loads the form)
    std::function<void()> readCFG;      // <CODE>ReadCFG
    std::function<void()> setDefaults;  // <CODE>Default
    std::function<void()> refresh;      // <CODE>Refresh with the record's DataFile
    std::function<void()> update;       // <CODE>Update
    std::function<void()> show;         // normally kit::showModal(form)
    bool initialisesRecord = true;      // false: the record of the last opening is kept
};
void workbenchLoad(const LoadSteps& steps);

// <CODE>ReadCFG's common part: reads the settings file (<CODE>.CFG) from its description. A
// failure closes the file, beeps, shows its description in an error box titled <CODE>ReadCFG
// and sets ErrorFlag -1. Returns true when the whole file was read. `beforeReport`, when
// given, runs after the failure and before its box (a workbench that takes its defaults there).
bool workbenchReadCFG(const Program& program, const ConfigDescription& describe,
                      const std::function<void()>& beforeReport = {});

// <CODE>Default's common part: the warning box titled <CODE>Default ("WARNING!" / "No CFG file
// or error. Updating with default."); DataFile becomes the demonstration file in WorkDir, read
// by `reader`. When that fails: the "is missing." box, ErrorFlag -1, false. Otherwise Title
// becomes "Default for <CODE>" and true is returned: the caller sets its own defaults.
struct DemoFile {
    QString fileName;                                  // "DEMO1.XPa"
    std::function<void(DatasetRecord&)> reader;        // ReadPoleFigureFile
};
bool workbenchDefault(const Program& program, DatasetRecord& record, const DemoFile& demo);

// <CODE>Run: ErrorFlag 0; save (stops on ErrorFlag -1); writeFiles (an error text shows in an
// error box titled <CODE>Run and stops); the files deletedBeforeRun removed; beforeShell; with
// no command word nothing more. MiscShell with the command word (the status read from the fixed
// directory when the contract says so); on failure a beep and the " failed!" box; otherwise,
// when the program reports results, OutputMessage, the success box and copyResults.
struct RunSteps {
    std::function<void()> save;                 // <CODE>Save
    std::function<QString()> writeFiles;        // configuration and input files; error text
    std::function<void()> beforeShell = {};     // e.g. FixedStatusFlag for the harmonic programs
    TrapBeep errorBeep = TrapBeep::No;          // beep before the error box of a file or copy failure
    std::function<void()> succeeded = {};       // the program succeeded, its report shown; before the copies
};
void workbenchRun(const Program& program, const DatasetRecord& record, const RunSteps& steps);

// The usual files of a run: <CODE>.CFG from its description, and <CODE>.INP, a byte copy of
// the data file (overwriting), then the contract's moreInputs.
std::function<QString()> standardFiles(const Program& program, const DatasetRecord& record,
                                       ConfigDescription describe);

// The same when the configuration names the input copy (Program::configNamesInput): <CODE>.CFG
// with "<CODE>.INP" as DataFile, then the settings file with the record's DataFile, then
// <CODE>.INP.
std::function<QString()> filesNamingInput(const Program& program, const DatasetRecord& record,
                                          std::function<void(ConfigLines&, DatasetRecord&)> describe);

// Pieces of the Run sequence, for workbenches whose Run differs.
QString writeWorkFile(const QString& fileName, const ConfigDescription& describe);  // in WorkDir
// Copies `from` over `to`. Copying a file onto itself does nothing. Error text or empty.
QString copyOverwriting(const QString& from, const QString& to);
// "Output files: " and one line per output: " - ", MiscBaseName of the data file, description.
QString outputMessage(const Program& program, const QString& dataFile);
// The same for a run on `record`: outputs whose flag is not 1 are left out, names after the
// file the contract names.
QString outputMessage(const Program& program, const DatasetRecord& record);
// Copies each <CODE>.<ext> that exists in WorkDir to MiscBaseName(dataFile) + ext, in copy
// order. Error text of the first failing copy (the later ones are not attempted) or empty.
QString copyOutputs(const Program& program, const QString& dataFile);
// Every copy a successful run makes: copyOutputs, then the files the contract names into the
// current directory when that is not WorkDir (compared ignoring case). Error text or empty.
QString copyResults(const Program& program, const DatasetRecord& record);

}  // namespace quindol::kit
