#pragma once

#include <QString>
#include <QStringList>

namespace quindol {

// A program and its arguments, resolved from a command line.
struct ProcessCommand {
    QString program;
    QStringList arguments;
};

// How the run protocol starts processes. Quinwork installs one that shows the console
// window during a run; without one, the headless launcher below serves (core tests, tools).
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Runs the command in `workingDir` and returns only when it has ended; no time limit.
    // False when it could not be started at all.
    virtual bool runAndWait(const ProcessCommand& command, const QString& workingDir) = 0;
    // Starts the command in `workingDir` without waiting for it. False when it could not start.
    virtual bool startDetached(const ProcessCommand& command, const QString& workingDir) = 0;
};

// Runs processes without a window: their output goes to this process's output, their
// standard input is empty (a program pausing for a line reads end of input and continues).
class HeadlessLauncher : public ProcessLauncher {
public:
    bool runAndWait(const ProcessCommand& command, const QString& workingDir) override;
    bool startDetached(const ProcessCommand& command, const QString& workingDir) override;
};

// The installed launcher; nullptr reinstalls the headless one.
ProcessLauncher& processLauncher();
void setProcessLauncher(ProcessLauncher* launcher);

}  // namespace quindol
