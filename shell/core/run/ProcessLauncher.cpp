#include "core/run/ProcessLauncher.h"

#include <QProcess>

namespace quindol {

namespace {
ProcessLauncher* installed = nullptr;
}

bool HeadlessLauncher::runAndWait(const ProcessCommand& command, const QString& workingDir) {
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    process.setWorkingDirectory(workingDir);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(-1)) return false;
    process.waitForFinished(-1);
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
