/*
 * Runs the common procedures of a workbench form: Load, ReadCFG, Default and Run, plus the writers
 * of program input files and the copying and reporting of results. workbenchLoad and workbenchRun
 * call the form's steps in a fixed order and stop as soon as failed() reports the shared error
 * state after one. Each entry point resets ShellState's ErrorFlag to 0 and failures set it to -1.
 * After the program run by MiscShell succeeds, outputs are reported in message boxes and copied
 * under names taken from the data file, with a note of the copies in the run log. Program decides
 * the file names, placing them in WorkDir or the fixed directory.
 */
#include "kit/Workbench.h"

#include "core/ShellState.h"
#include "kit/FormBoxes.h"
#include "core/UiServices.h"
#include "core/files/WholeFile.h"
#include "core/run/RunLog.h"
#include "core/run/RunProtocol.h"
#include "core/run/StatusFile.h"
#include "forms/ProcedureError.h"
#include "forms/WritableTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

using namespace Qt::StringLiterals;

namespace quindol::kit {

namespace {

// Runs a step and tells whether the pattern may go on.
bool step(const std::function<void()>& procedure) {
    // A missing step counts as done; the answer rests only on the shared state, so a step signals
    // failure through it rather than by returning.
    if (procedure) procedure();
    return !failed();
}

}  // namespace

// Any std::exception from the body becomes a message box titled with the procedure's name and sets
// ErrorFlag to -1; other thrown types pass through.
void trapErrors(const QString& procedure, const std::function<void()>& body, MsgIcon icon, TrapBeep beep) {
    try {
        body();
    } catch (const std::exception& error) {
        if (beep == TrapBeep::Yes) ui().beep();
        ui().message(procedure, QString::fromLocal8Bit(error.what()), icon);
        shell().ErrorFlag = -1;
    }
}

ProgramOutput listingOutput(const QString& code) {
    // The listing is reported without the data file's base name and without a line break after it.
    return {.extension = u"LST"_s,
            .description = code + u".LST has error messages"_s,
            .lineBreak = false,
            .withBaseName = false};
}

QString Program::file(const QString& extension) const {
    // fileStem, when given, replaces the code as the stem: stem XYZ and extension OUT give XYZ.OUT
    // in WorkDir.
    return workPath((fileStem.isEmpty() ? code : fileStem) + u'.' + extension);
}

QString Program::settingsPath() const {
    return workPath(settingsFile.isEmpty() ? code + u".CFG"_s : settingsFile);
}

QString Program::configPath() const {
    const QString name = configFile.isEmpty() ? code + u".CFG"_s : configFile;
    // Only the configuration file for the program can be placed in the fixed directory; the
    // settings file always lies in WorkDir.
    return configPlace == Place::Fixed ? fixedPath(name) : workPath(name);
}

void workbenchLoad(const LoadSteps& steps) {
    shell().ErrorFlag = 0;
    if (!step(steps.prepareForm)) return;
    // The record is initialised before any configuration file is read, so values the file does not
    // give keep their initial values.
    if (steps.initialisesRecord) MiscInitODFdata(*steps.record);
    if (failed()) return;
    if (QFileInfo::exists(steps.program.settingsPath())) {
        // A failed readCFG falls back to setDefaults and Load stops only when both fail; a
        // successful readCFG skips setDefaults.
        if (!step(steps.readCFG) && !step(steps.setDefaults)) return;
    } else if (!step(steps.setDefaults)) {
        return;
    }
    if (!step(steps.refresh)) return;  // the form is not shown; the refresh said what it had to
    if (!step(steps.update)) return;
    // The form is shown only after every earlier step succeeded.
    if (steps.show) steps.show();
}

bool workbenchReadCFG(const Program& program, const ConfigDescription& describe,
                      const std::function<void()>& beforeReport) {
    shell().ErrorFlag = 0;
    const QString error = readConfigFile(program.settingsPath(), describe);
    if (error.isEmpty()) return true;
    // beforeReport runs before the beep and the error box.
    if (beforeReport) beforeReport();
    ui().beep();
    reportProcedureError(program.procedure(u"ReadCFG"_s), error);
    return false;
}

bool workbenchDefault(const Program& program, DatasetRecord& record, const DemoFile& demo) {
    shell().ErrorFlag = 0;
    const QString procedure = program.procedure(u"Default"_s);
    ui().message(procedure, u"WARNING!\nNo CFG file or error. Updating with default."_s, MsgIcon::Warning);
    // DataFile names the demo file before the reader runs, so the warning below can name the file
    // that failed.
    record.DataFile = workPath(demo.fileName);
    if (demo.reader) demo.reader(record);
    if (failed()) {
        ui().message(procedure,
                     u"WARNING!\nDefault data file "_s + record.DataFile.trimmed() + u" is missing."_s,
                     MsgIcon::Warning);
        shell().ErrorFlag = -1;
        return false;
    }
    record.Title = u"Default for "_s + program.code;
    return true;
}

QString writeWorkFile(const QString& fileName, const ConfigDescription& describe) {
    return writeConfigFile(workPath(fileName), describe);
}

QString copyOverwriting(const QString& from, const QString& to) { return copyWholeFile(from, to); }

std::function<QString()> standardFiles(const Program& program, const DatasetRecord& record,
                                       ConfigDescription describe) {
    // The record is held by reference and read when the writer runs, so the record must outlive
    // the returned function; program and describe are copies.
    return [program, &record, describe = std::move(describe)]() -> QString {
        if (QString error = writeConfigFile(program.configPath(), describe); !error.isEmpty())
            return error;
        // The data file is copied to the program's own stem with the INP extension.
        if (program.copiesDataFile)
            if (QString error = copyOverwriting(record.DataFile.trimmed(), program.file(u"INP"_s)); !error.isEmpty())
                return error;
        // Each extra input names its source through a record field; its target is its fixed name
        // or the stem with its extension. The first failing copy ends the writer.
        for (const Program::Input& input : program.moreInputs)
            if (QString error = copyOverwriting((record.*input.file).trimmed(),
                                                input.fileName.isEmpty() ? program.file(input.extension)
                                                                         : workPath(input.fileName));
                !error.isEmpty())
                return error;
        return QString();
    };
}

std::function<QString()> filesNamingInput(const Program& program, const DatasetRecord& record,
                                          std::function<void(ConfigLines&, DatasetRecord&)> describe) {
    return [program, &record, describe = std::move(describe)]() -> QString {
        // The program's file is written from a copy naming the copied input <code>.INP, while the
        // settings file keeps the user's own data file path for the next Load.
        DatasetRecord forProgram = record;
        forProgram.DataFile = program.code + u".INP"_s;
        if (QString error = writeConfigFile(program.configPath(), [&](ConfigLines& cfg) { describe(cfg, forProgram); });
            !error.isEmpty())
            return error;
        DatasetRecord settings = record;
        if (QString error = writeConfigFile(program.settingsPath(), [&](ConfigLines& cfg) { describe(cfg, settings); });
            !error.isEmpty())
            return error;
        return copyOverwriting(record.DataFile.trimmed(), program.file(u"INP"_s));
    };
}

namespace {

QString reportOf(const Program& program, const QString& dataFile, const DatasetRecord* record) {
    const QString base = MiscBaseName(dataFile);
    QString message = u"Output files: "_s;
    // The heading ends its line like every report line.
    message += u'\n';
    for (const ProgramOutput& output : program.outputs) {
        // reportedWhen names a record field that must be 1 for the output to be listed; with no
        // record, every output passes this test.
        if (record && output.reportedWhen && (*record).*output.reportedWhen != 1) continue;
        // reportedWhenLeft lists the output only when the program actually left the file in place.
        if (output.reportedWhenLeft && !QFileInfo::exists(program.file(output.extension))) continue;
        message += u" - "_s + (output.withBaseName ? base : QString()) + output.description;
        // Without lineBreak the next entry continues on the same line.
        if (output.lineBreak) message += u'\n';
    }
    return message;
}

// Files of the program copied under their own names into the current directory too, when that
// is not WorkDir.
QString copyToCurrentDirectory(const Program& program) {
    const QString current = QDir::currentPath();
    // WorkDir is cleaned before the case-insensitive comparison with the current directory.
    if (QDir::cleanPath(shell().WorkDir).compare(current, Qt::CaseInsensitive) == 0) return {};
    for (const QString& extension : program.toCurrentDirectory) {
        const QString file = program.file(extension);
        if (!QFileInfo::exists(file)) continue;
        // Each existing file is copied under its own name into the current directory; files that
        // are absent are skipped, and the first copy error ends the loop.
        if (QString error = copyOverwriting(file, QDir(current).filePath(QFileInfo(file).fileName())); !error.isEmpty())
            return error;
    }
    return {};
}

// The fixed directory's status, reset before the program starts: a program that never starts
// must not find the success of an earlier run. Should the reset fail, the program could not
// write its status there either, and its run ends as aborted.
void readStatusFromFixedDirectory() {
    // The status 0 is written before the program starts; FixedStatusFlag stays 1 only until
    // workbenchRun clears it after MiscShell returns.
    writeStatusFile(fixedPath(kStatusFile), 0);
    shell().FixedStatusFlag = 1;
}

}  // namespace

QString outputMessage(const Program& program, const QString& dataFile) { return reportOf(program, dataFile, nullptr); }

QString outputMessage(const Program& program, const DatasetRecord& record) {
    return reportOf(program, record.*program.copiesNamedAfter, &record);
}

QString copyOutputs(const Program& program, const QString& dataFile) {
    // An explicit copyOrder is kept; without one, every output named after the data file is copied
    // in the order of outputs.
    QStringList order = program.copyOrder;
    QStringList required;
    for (const ProgramOutput& output : program.outputs) {
        if (program.copyOrder.isEmpty() && output.withBaseName) order << output.extension;
        if (output.mustExist) required << output.extension;
    }
    const QString base = MiscBaseName(dataFile);
    // The program's own lines name only its files in WorkDir; the run log names the copies the
    // user will look for, those made before a failure too.
    QString copied;
    const auto noteCopies = [&copied] { runLog().addNote(copied); };
    for (const QString& extension : order) {
        QString result = program.file(extension);
        for (const ProgramOutput& output : program.outputs)
            if (output.extension == extension && !output.resultFile.isEmpty()) result = workPath(output.resultFile);
        // A missing file is skipped, or fails the copy when missingResultFails is set, only when
        // it is not required; a required missing file goes on to the copy, whose error is
        // returned.
        if (!QFileInfo::exists(result) && !required.contains(extension)) {
            if (program.missingResultFails) {
                noteCopies();
                return u"File not found: "_s + result;
            }
            continue;
        }
        // The copy is the data file's base name followed by the extension.
        const QString copy = base + extension;
        if (QString error = copyOverwriting(result, copy); !error.isEmpty()) {
            noteCopies();
            return error;
        }
        // A data file in WorkDir under the program's own name is no copy.
        if (QFileInfo(result).absoluteFilePath() != QFileInfo(copy).absoluteFilePath())
            copied += u"Copied "_s + QFileInfo(result).fileName() + u" to "_s + copy + u'\n';
    }
    // The note is written on success and before each failing return alike.
    noteCopies();
    return {};
}

QString copyResults(const Program& program, const DatasetRecord& record) {
    // The copies named after the record's file come first; the current-directory copies follow
    // only when they all succeed.
    if (QString error = copyOutputs(program, record.*program.copiesNamedAfter); !error.isEmpty()) return error;
    return copyToCurrentDirectory(program);
}

namespace {

// The box of a successful run on `dataFile`, with its report, which becomes OutputMessage.
void showSuccess(const Program& program, const QString& procedure, const QString& dataFile, const QString& report) {
    // OutputMessage is set before the box appears.
    shell().OutputMessage = report;
    const QString success = program.successNamesFile ? u"Calculations on "_s + dataFile + u" were successful!"_s
                                                     : u"Calculations were successful!"_s;
    ui().message(procedure, success + u"\n\n"_s + report + u'\n', MsgIcon::Warning);
}

// After a successful run on whichever of the record's files are in use: a report on each, then
// the copies named after each, then the files for the current directory. Error text or empty.
QString reportAndCopyEachFile(const Program& program, const DatasetRecord& record, const QString& procedure) {
    QList<Program::ReportedFile> inUse;
    for (const Program::ReportedFile& reported : program.reportedFiles)
        if (record.*reported.count > 0) inUse << reported;
    for (const Program::ReportedFile& reported : inUse) {
        const QString& file = record.*reported.file;
        // everyOutput lists every output regardless of the record's reportedWhen fields.
        showSuccess(program, procedure, file.trimmed(), reportOf(program, file, reported.everyOutput ? nullptr : &record));
    }
    // All success boxes are shown before any copying; the first failing copy stops the rest.
    for (const Program::ReportedFile& reported : inUse)
        if (QString error = copyOutputs(program, record.*reported.file); !error.isEmpty()) return error;
    return copyToCurrentDirectory(program);
}

}  // namespace

void workbenchRun(const Program& program, const DatasetRecord& record, const RunSteps& steps) {
    ShellState& state = shell();
    state.ErrorFlag = 0;
    const QString procedure = program.procedure(u"Run"_s);
    if (!step(steps.save)) return;
    // When the texts do not pass checkWritableTexts the run ends here without writing anything.
    if (!checkWritableTexts(record)) return;

    if (steps.writeFiles) {
        if (const QString error = steps.writeFiles(); !error.isEmpty()) {
            if (steps.errorBeep == TrapBeep::Yes) ui().beep();
            reportProcedureError(procedure, error);
            return;
        }
    }
    // Old outputs are removed so a failed run cannot leave earlier results looking new; a file
    // that is not there is no failure.
    for (const QString& name : program.deletedBeforeRun) QFile::remove(workPath(name));
    if (steps.beforeShell) steps.beforeShell();
    // Without a command word the Run ends once the input files are written, with no report.
    if (program.commandWord.isEmpty()) return;

    const QString dataFile = record.DataFile.trimmed();
    if (program.statusPlace == Place::Fixed) readStatusFromFixedDirectory();
    MiscShell(program.commandWord);
    // The flag is one-shot: a run that stopped before reading its status must not leave it
    // for the next program's run.
    if (program.statusPlace == Place::Fixed) state.FixedStatusFlag = 0;
    if (failed()) {
        // A program that never started has had its one box already (not installed, ...).
        if (!MiscShellStoppedBeforeStart()) {
            ui().beep();
            ui().message(procedure,
                         program.failureMessage ? program.failureMessage(dataFile)
                                                : procedure + u" Calculations on "_s + dataFile + u" failed!"_s,
                         MsgIcon::Warning);
        }
        state.ErrorFlag = -1;
        return;
    }

    QString error;
    // Programs with several reported files report each one; the others report at most once, on the
    // data file or the field named by successNames.
    if (!program.reportedFiles.isEmpty()) {
        if (steps.succeeded) steps.succeeded();
        error = reportAndCopyEachFile(program, record, procedure);
    } else {
        // A program that neither reports nor copies its results is done here.
        if (!program.reportsResults && !program.copiesUnreported) return;
        // reportsResultsWhen names a record field that must be 1 for reporting and copying to
        // happen.
        if (program.reportsResultsWhen && record.*program.reportsResultsWhen != 1) return;
        if (program.reportsResults) {
            const QString named = program.successNames ? (record.*program.successNames).trimmed() : dataFile;
            showSuccess(program, procedure, named,
                        program.ownReport ? program.ownReport(record) : outputMessage(program, record));
        }
        // In this path succeeded runs after the success box and before the copies; in the path
        // above it runs before the reports.
        if (steps.succeeded) steps.succeeded();
        error = copyResults(program, record);
    }
    if (!error.isEmpty()) {
        if (steps.errorBeep == TrapBeep::Yes) ui().beep();
        // Copy errors get the same beep choice and error box as a failure to write input files.
        reportProcedureError(procedure, error);
    }
}

}  // namespace quindol::kit
