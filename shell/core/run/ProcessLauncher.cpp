/*
 * Implements the headless launcher and the process-wide launcher slot. runAndWait feeds the
 * program an empty standard input, merges its output channels, blocks until it ends, echoes the
 * output to this process's stdout and records the transcript and the way it ended in lastEnd_.
 * processLauncher returns the installed launcher, or a static headless one.
 */
#include "core/run/ProcessLauncher.h"

#include <QProcess>
#include <cstdio>

namespace quindol {

namespace {
ProcessLauncher* installed = nullptr;
}

bool HeadlessLauncher::runAndWait(const ProcessCommand& command, const QString& workingDir) {
    // Cleared first, so a program that fails to start leaves started false and an empty
    // transcript.
    lastEnd_ = {};
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    process.setWorkingDirectory(workingDir);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(-1)) return false;
    process.waitForFinished(-1);
    const QByteArray output = process.readAll();
    std::fwrite(output.constData(), 1, static_cast<size_t>(output.size()), stdout);
    std::fflush(stdout);
    lastEnd_.started = true;
    lastEnd_.transcript = QString::fromLocal8Bit(output);
    lastEnd_.exitCode = process.exitCode();
    lastEnd_.crashed = process.exitStatus() == QProcess::CrashExit;
    return true;
}

bool HeadlessLauncher::startDetached(const ProcessCommand& command, const QString& workingDir) {
    return QProcess::startDetached(command.program, command.arguments, workingDir);
}

ProcessLauncher& processLauncher() {
    static HeadlessLauncher headless;
    return installed ? *installed : headless;
}

void setProcessLauncher(ProcessLauncher* launcher) { installed = launcher; }

}  // namespace quindol
