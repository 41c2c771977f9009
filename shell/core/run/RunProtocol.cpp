/*
 * Runs the suite's programs and batch files and records each run in the run log. MiscShell enters
 * WorkDir, checks that the program exists, writes Temp.BAT, resets the status file, runs the
 * launcher through ExecRun and ExecRunCommand, reads the status back, logs the outcome and
 * restores the previous directory. lastProcessEnd and stoppedBeforeStart are file-level state that
 * carries results between these steps and to MiscShellStoppedBeforeStart. A failure sets ErrorFlag
 * to -1 and shows a box.
 */
#include "core/run/RunProtocol.h"

#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/run/CommandLine.h"
#include "core/run/CurrentDirectory.h"
#include "core/run/ProcessLauncher.h"
#include "core/run/ProgramDirectories.h"
#include "core/run/ProgramLookup.h"
#include "core/run/RunLog.h"
#include "core/run/StatusFile.h"
#include "core/run/SystemInfo.h"
#include "core/run/Terminal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quindol {

namespace {

const QString kBatchFile = QStringLiteral("Temp.BAT");
constexpr int kKnownPlatforms = 2;  // 0, 1 and 2 are the platforms the programs run on

// How the last ExecRunCommand went, for the run log.
ProcessEnd lastProcessEnd;
bool stoppedBeforeStart = false;

void errorBox(const QString& title, const QString& description) {
    ui().message(title, description, MsgIcon::Critical);
}

// A file problem as the boxes show it: the file's path, then what went wrong.
QString namingFile(const QString& path, const QString& problem) {
    // A problem that is empty or already names the file is returned unchanged, so the path is
    // never shown twice.
    if (problem.isEmpty() || problem.contains(path)) return problem;
    return path + QStringLiteral(": ") + problem;
}

QString writeBatchFile(const QString& commandWord) {
    QFile batch(workPath(kBatchFile));
    if (!batch.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return namingFile(batch.fileName(), batch.errorString());
    // The batch file holds the command word alone, on one line, in the local 8-bit encoding.
    batch.write((commandWord + QLatin1Char('\n')).toLocal8Bit());
    batch.close();
    return batch.error() == QFileDevice::NoError ? QString() : namingFile(batch.fileName(), batch.errorString());
}

QString abortedText(const QString& commandWord) {
    return commandWord + QStringLiteral(" was aborted.\n") + QStringLiteral("Check ") + commandWord +
           QStringLiteral(".LST for error messages.\n") +
           QStringLiteral("If necessary use Special | Reinitialize Menu to restart with default.");
}

}  // namespace

void MiscShell(const QString& commandWord) {
    ShellState& s = shell();
    s.ErrorFlag = 0;
    RunRecord record{commandWord, QDateTime::currentDateTime()};
    // Reset on each call, so MiscShellStoppedBeforeStart speaks of this run only.
    stoppedBeforeStart = false;
    // A run that stops before the program starts: the run log has it, then the box.
    const auto stop = [&s, &record](const QString& description, MsgIcon icon) {
        stoppedBeforeStart = true;
        ui().setBusyPointer(false);
        restoreSavedDirectory();
        record.note = description;
        runLog().add(record);
        if (icon == MsgIcon::Warning) ui().beep();
        ui().message(QStringLiteral("MiscShell"), description, icon);
        s.ErrorFlag = -1;
        // The fixed-place flag belongs to this run's status read; a run that stops before
        // that read must not hand it on to the next program.
        s.FixedStatusFlag = 0;
    };
    const auto fail = [&stop](const QString& description) { stop(description, MsgIcon::Critical); };

    ui().setBusyPointer(true);
    saveCurrentDirectory();
    // The checks run in this order, each ending the call through stop or fail: entering WorkDir,
    // finding the program, then writing Temp.BAT.
    if (QString problem = changeCurrentDirectory(s.WorkDir); !problem.isEmpty()) return fail(problem);
    // A missing program is a warning with a beep, not a critical error.
    if (findProgram(commandWord).isEmpty()) return stop(notInstalledText(commandWord), MsgIcon::Warning);
    if (QString problem = writeBatchFile(commandWord); !problem.isEmpty()) return fail(problem);

    // MiscSetStatus writes the status file in the current directory, which is WorkDir by now, and
    // sets ErrorFlag when it cannot.
    MiscSetStatus(0);
    // A status file that could not be reset may still hold the success of an earlier run;
    // only a status written by this run may count as success.
    const bool statusReset = s.ErrorFlag == 0;
    lastProcessEnd = {};
    const QString launcher = launcherCommandLine();
    // ExecRun resets ErrorFlag itself, so the result of the status reset has to be captured before
    // this call.
    ExecRun(launcher);
    std::int16_t status = 0;
    MiscGetStatus(status);
    // For example, a file still holding 1 from an earlier run reads back as 1, but with
    // statusReset false it counts as 0, an aborted run.
    if (!statusReset) status = 0;
    ui().setBusyPointer(false);

    record.end = lastProcessEnd;
    if (!record.end.started)
        record.note = QStringLiteral("Nothing was started: the launcher ") + launcher +
                      QStringLiteral(" did not run.");
    // Any non-zero status means success whatever the exit code; status 0 after a start means
    // aborted; nothing started means failed.
    record.outcome = status != 0            ? RunOutcome::Success
                     : record.end.started ? RunOutcome::Aborted
                                          : RunOutcome::Failed;
    runLog().add(record);
    // From here ErrorFlag rests on the status alone, replacing whatever ExecRun or MiscGetStatus
    // left; only a failed directory restore below can still make it -1.
    if (status == 0) {
        s.ErrorFlag = -1;
        ui().beep();
        ui().message(QStringLiteral("MiscShell"), abortedText(commandWord), MsgIcon::Warning);
    } else {
        s.ErrorFlag = 0;
    }
    if (QString problem = restoreSavedDirectory(); !problem.isEmpty()) {
        errorBox(QStringLiteral("MiscShell"), problem);
        s.ErrorFlag = -1;
    }
}

bool MiscShellStoppedBeforeStart() { return stoppedBeforeStart; }

void MiscSetStatus(std::int16_t value) {
    shell().ErrorFlag = 0;
    // Written relative to the current directory, while MiscGetStatus reads WorkDir's file or the
    // fixed one; MiscShell enters WorkDir first so that both refer to the same file.
    const QString path = QDir::current().filePath(kStatusFile);
    if (QString problem = writeStatusFile(path, value); !problem.isEmpty()) {
        errorBox(QStringLiteral("MiscSetStatus"), namingFile(path, problem));
        shell().ErrorFlag = -1;
    }
}

void MiscGetStatus(std::int16_t& value) {
    ShellState& s = shell();
    s.ErrorFlag = 0;
    QString path = workPath(kStatusFile);
    // The flag serves one read only: it is cleared before reading, so the next read uses WorkDir
    // again even when this one fails.
    if (s.FixedStatusFlag != 0) {
        s.FixedStatusFlag = 0;
        path = fixedPath(kStatusFile);
    }
    const StatusRead read = readStatusFile(path);
    if (!read.problem.isEmpty()) {
        errorBox(QStringLiteral("MiscGetStatus"), namingFile(path, read.problem));
        s.ErrorFlag = -1;
        return;
    }
    // On failure the caller's value is left as it was, which MiscShell sets to 0 beforehand.
    value = read.value;
}

void ExecRun(const QString& commandLine) {
    shell().ErrorFlag = 0;
    // Platform numbers up to kKnownPlatforms run; a higher one is refused with a warning before
    // anything starts.
    if (osPlatformNumber() > kKnownPlatforms) {
        ui().message(QStringLiteral("ExecRun"),
                     QStringLiteral("Unsupported operating system, please contact technical support"),
                     MsgIcon::Warning);
        shell().ErrorFlag = -1;
        return;
    }
    ExecRunCommand(commandLine);
}

void ExecRunCommand(const QString& commandLine) {
    shell().ErrorFlag = 0;
    // The current directory is both where the command line's files are resolved and where the
    // process runs.
    const QString current = QDir::currentPath();
    // Whether the process started is deliberately not tested: a program that never ran
    // leaves the status at 0, and the caller reports the run as aborted.
    ProcessLauncher& launcher = processLauncher();
    launcher.runAndWait(resolveCommandLine(commandLine, current), current);
    // Read after every call, so lastProcessEnd holds this run's end, or a bare default from
    // launchers that keep no transcript.
    lastProcessEnd = launcher.lastEnd();
}

void MiscRunBatch(const QString& name) {
    // The name gets .BAT appended, and the file must exist in WorkDir before the directory is
    // changed.
    const QString path = QDir(shell().WorkDir).filePath(name + QStringLiteral(".BAT"));
    if (!QFileInfo(path).isFile()) {
        ui().message(QStringLiteral("MiscRunBatch"),
                     QStringLiteral("Batch file ") + path + QStringLiteral(" is not present"),
                     MsgIcon::Warning);
        return;
    }
    saveCurrentDirectory();
    if (QString problem = changeCurrentDirectory(shell().WorkDir); !problem.isEmpty()) {
        restoreSavedDirectory();
        ui().setBusyPointer(false);
        ui().message(QStringLiteral("MiscRunBatch"), problem, MsgIcon::Warning);
        return;
    }
    ui().setBusyPointer(true);
    RunRecord record{name, QDateTime::currentDateTime()};
    lastProcessEnd = {};
    // Given a full path to an existing file, resolveCommandLine takes it whole and runs it through
    // /bin/sh because of its .BAT ending.
    ExecRun(path);
    restoreSavedDirectory();
    ui().setBusyPointer(false);
    // A batch file keeps no status: its exit status tells the run log how it went.
    record.end = lastProcessEnd;
    // Only exit code 0 without a signal and with its console left open is clean; exit code 2, for
    // example, is logged as aborted.
    const bool exitedCleanly = !record.end.crashed && !record.end.endedByUser && record.end.exitCode == 0;
    record.outcome = !record.end.started ? RunOutcome::Failed
                     : exitedCleanly     ? RunOutcome::Success
                                         : RunOutcome::Aborted;
    runLog().add(record);
}

void MiscShellDOS() {
    ShellState& s = shell();
    s.ErrorFlag = 0;
    const auto fail = [&s](const QString& description) {
        restoreSavedDirectory();
        errorBox(QStringLiteral("MiscShellDOS"), description);
        s.ErrorFlag = -1;
    };
    saveCurrentDirectory();
    if (QString problem = changeCurrentDirectory(s.WorkDir); !problem.isEmpty()) return fail(problem);
    const std::optional<ProcessCommand> terminal = terminalCommand();
    if (!terminal) return fail(QStringLiteral("No terminal emulator found"));
    // The terminal is started detached in WorkDir and not waited for; the directory is restored
    // right after.
    if (!processLauncher().startDetached(*terminal, s.WorkDir))
        return fail(QStringLiteral("Cannot start ") + terminal->program);
    if (QString problem = restoreSavedDirectory(); !problem.isEmpty()) return fail(problem);
}

void MiscHarmonicNotice() {
    const QString text = QStringLiteral("For this procedure you need a directory ") + fixedDir() +
                         QStringLiteral("/\n") +
                         QStringLiteral("Also set properties of TEMP to prevent DOS from detecting Windows\n") +
                         QString(65, QLatin1Char('*'));
    ui().message(QStringLiteral("QUINDOL"), text, MsgIcon::Warning);
}

QString MiscBaseName(const QString& path) {
    // Only the file's own name counts: dots in directory names (~/.local) must not cut.
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = path.indexOf(QLatin1Char('.'), nameStart);
    return dot < 0 ? QString() : path.left(dot + 1);
}

}  // namespace quindol
