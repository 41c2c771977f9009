#pragma once

#include "core/run/ProcessLauncher.h"

#include <QDialog>
#include <QProcess>

#include <sys/types.h>

class QLineEdit;
class QPlainTextEdit;

namespace quindol {

// The console of a run: a modal window that streams the program's output and sends each
// typed line to its standard input. It closes by itself when the program ends; closing it
// earlier ends the program and everything it started (which then reports no success).
class ConsoleWindow : public QDialog {
    Q_OBJECT
public:
    explicit ConsoleWindow(QWidget* parent = nullptr);

    // Runs the command modally; returns when the process has ended. False when it could not start.
    bool run(const ProcessCommand& command, const QString& workingDir);

    QString output() const;
    // How the last run went: the transcript as shown, the exit status, who ended it.
    ProcessEnd end() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void appendOutput();
    void sendLine();
    void endGroup();

    QProcess process_;
    QPlainTextEdit* output_ = nullptr;
    QLineEdit* input_ = nullptr;
    bool started_ = false;
    bool closedByUser_ = false;
    pid_t group_ = 0;  // the process group of the run: the launcher's own process id
};

// The launcher Quinwork installs: waited runs in the console window, detached starts as usual.
// The transcript of each waited run is the console's text.
class ConsoleLauncher final : public HeadlessLauncher {
public:
    bool runAndWait(const ProcessCommand& command, const QString& workingDir) override;
};

}  // namespace quindol
