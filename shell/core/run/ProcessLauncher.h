#pragma once

#include <QString>
#include <QStringList>

namespace quindol {

// A program and its arguments, resolved from a command line.
struct ProcessCommand {
    QString program;
    QStringList arguments;
};

// How a waited run went: what its console showed (output and typed lines) and how it ended.
struct ProcessEnd {
    bool started = false;
    QString transcript;
    int exitCode = 0;
    bool crashed = false;       // ended by a signal, not by exiting
    bool endedByUser = false;   // the user closed its console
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
    // The end of the last runAndWait; launchers that keep no transcript report a bare start.
    virtual ProcessEnd lastEnd() const { return {}; }
};

// Runs processes without a window: their output is kept as the transcript and passed on to
// this process's output, their standard input is empty (a program pausing for a line reads
// end of input and continues).
class HeadlessLauncher : public ProcessLauncher {
public:
    bool runAndWait(const ProcessCommand& command, const QString& workingDir) override;
    bool startDetached(const ProcessCommand& command, const QString& workingDir) override;
    ProcessEnd lastEnd() const override { return lastEnd_; }

protected:
    ProcessEnd lastEnd_;
};

// The installed launcher; nullptr reinstalls the headless one.
ProcessLauncher& processLauncher();
void setProcessLauncher(ProcessLauncher* launcher);

}  // namespace quindol
