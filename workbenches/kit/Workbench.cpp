#include "kit/Workbench.h"

#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/files/WholeFile.h"
#include "core/run/RunProtocol.h"
#include "forms/ProcedureError.h"
#include "forms/WritableTexts.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

using namespace Qt::StringLiterals;

namespace quindol::kit {

namespace {

bool failed() { return shell().ErrorFlag != 0; }

// Runs a step and tells whether the pattern may go on.
bool step(const std::function<void()>& procedure) {
    if (procedure) procedure();
    return !failed();
}

}  // namespace

void trapErrors(const QString& procedure, const std::function<void()>& body, MsgIcon icon, TrapBeep beep) {
    try {
        body();
    } catch (const std::exception& error) {
        if (beep == TrapBeep::Yes) ui().beep();
        ui().message(procedure, QString::fromLocal8Bit(error.what()), icon);
        shell().ErrorFlag = -1;
    }
}

QString Program::file(const QString& extension) const { return workPath(code + u'.' + extension); }

QString Program::settingsPath() const {
    return settingsFile.isEmpty() ? file(u"CFG"_s) : workPath(settingsFile);
}

void workbenchLoad(const LoadSteps& steps) {
    shell().ErrorFlag = 0;
    if (!step(steps.prepareForm)) return;
    MiscInitODFdata(*steps.record);
    if (failed()) return;
    if (QFileInfo::exists(steps.program.settingsPath())) {
        if (!step(steps.readCFG) && !step(steps.setDefaults)) return;
    } else if (!step(steps.setDefaults)) {
        return;
    }
    if (!step(steps.refresh)) return;  // the form is not shown; the refresh said what it had to
    if (!step(steps.update)) return;
    if (steps.show) steps.show();
}

bool workbenchReadCFG(const Program& program, const ConfigDescription& describe) {
    shell().ErrorFlag = 0;
    const QString error = readConfigFile(program.settingsPath(), describe);
    if (error.isEmpty()) return true;
    ui().beep();
    reportProcedureError(program.procedure(u"ReadCFG"_s), error);
    return false;
}

bool workbenchDefault(const Program& program, DatasetRecord& record, const DemoFile& demo) {
    shell().ErrorFlag = 0;
    const QString procedure = program.procedure(u"Default"_s);
    ui().message(procedure, u"WARNING!\nNo CFG file or error. Updating with default."_s, MsgIcon::Warning);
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
    return [program, &record, describe = std::move(describe)]() -> QString {
        if (QString error = writeWorkFile(program.code + u".CFG"_s, describe); !error.isEmpty())
            return error;
        return copyOverwriting(record.DataFile.trimmed(), program.file(u"INP"_s));
    };
}

QString outputMessage(const Program& program, const QString& dataFile) {
    const QString base = MiscBaseName(dataFile);
    QString message = u"Output files: "_s;
    // The heading ends its line like every report line.
    message += u'\n';
    for (const ProgramOutput& output : program.outputs) {
        message += u" - "_s + (output.withBaseName ? base : QString()) + output.description;
        if (output.lineBreak) message += u'\n';
    }
    return message;
}

QString copyOutputs(const Program& program, const QString& dataFile) {
    QStringList order = program.copyOrder;
    if (order.isEmpty())
        for (const ProgramOutput& output : program.outputs) order << output.extension;
    const QString base = MiscBaseName(dataFile);
    for (const QString& extension : order) {
        const QString result = program.file(extension);
        if (!QFileInfo::exists(result)) continue;
        if (QString error = copyOverwriting(result, base + extension); !error.isEmpty()) return error;
    }
    return {};
}

void workbenchRun(const Program& program, const DatasetRecord& record, const RunSteps& steps) {
    ShellState& state = shell();
    state.ErrorFlag = 0;
    const QString procedure = program.procedure(u"Run"_s);
    if (!step(steps.save)) return;
    if (!checkWritableTexts(record)) return;

    if (steps.writeFiles) {
        if (const QString error = steps.writeFiles(); !error.isEmpty()) {
            if (steps.errorBeep == TrapBeep::Yes) ui().beep();
            reportProcedureError(procedure, error);
            return;
        }
    }
    if (steps.beforeShell) steps.beforeShell();

    const QString dataFile = record.DataFile.trimmed();
    MiscShell(program.commandWord);
    if (failed()) {
        ui().beep();
        ui().message(procedure, procedure + u" Calculations on "_s + dataFile + u" failed!"_s,
                     MsgIcon::Warning);
        state.ErrorFlag = -1;
        return;
    }

    state.OutputMessage = outputMessage(program, record.DataFile);
    ui().message(procedure,
                 u"Calculations on "_s + dataFile + u" were successful!\n\n"_s + state.OutputMessage + u'\n',
                 MsgIcon::Warning);
    if (const QString error = copyOutputs(program, record.DataFile); !error.isEmpty()) {
        if (steps.errorBeep == TrapBeep::Yes) ui().beep();
        reportProcedureError(procedure, error);
    }
}

}  // namespace quindol::kit
