#include "ui/ConsoleWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace quindol {

namespace {

// Whether a process of `group` still runs: one that has ended but is not yet reaped by its
// parent (a zombie) does not count.
bool groupRuns(pid_t group) {
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        entry.toLongLong(&numeric);
        if (!numeric) continue;
        QFile stat(proc.filePath(entry + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        // After the name in parentheses: state, parent, process group.
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields.at(0) != "Z" && fields.at(2).toLongLong() == group) return true;
    }
    return false;
}

}  // namespace

ConsoleWindow::ConsoleWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ConsoleWindow"));
    setModal(true);
    output_ = new QPlainTextEdit(this);
    output_->setObjectName(QStringLiteral("ConsoleOutput"));
    output_->setReadOnly(true);
    output_->setLineWrapMode(QPlainTextEdit::NoWrap);
    output_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    output_->setFocusPolicy(Qt::NoFocus);
    input_ = new QLineEdit(this);
    input_->setObjectName(QStringLiteral("ConsoleInput"));
    input_->setPlaceholderText(QStringLiteral("Type a line for the program and press Enter"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(output_);
    layout->addWidget(input_);
    resize(720, 440);

    process_.setProcessChannelMode(QProcess::MergedChannels);
    // The launcher and every program it starts form a process group of their own, so that
    // closing the console ends all of them, not only the launcher's shell.
    process_.setChildProcessModifier([] { ::setpgid(0, 0); });
    connect(&process_, &QProcess::readyRead, this, &ConsoleWindow::appendOutput);
    connect(&process_, &QProcess::finished, this, [this] {
        appendOutput();
        accept();
    });
    connect(input_, &QLineEdit::returnPressed, this, &ConsoleWindow::sendLine);
}

bool ConsoleWindow::run(const ProcessCommand& command, const QString& workingDir) {
    setWindowTitle(QStringLiteral("QUINDOL - ") +
                   (command.arguments.isEmpty() ? command.program : command.arguments.join(QLatin1Char(' '))));
    process_.setProgram(command.program);
    process_.setArguments(command.arguments);
    process_.setWorkingDirectory(workingDir);
    started_ = false;
    closedByUser_ = false;
    process_.start();
    if (!process_.waitForStarted(-1)) return false;
    started_ = true;
    input_->setFocus();
    group_ = static_cast<pid_t>(process_.processId());
    exec();
    // exec() can only end through `finished`; this guards against a dialog closed otherwise.
    if (process_.state() != QProcess::NotRunning) process_.waitForFinished(-1);
    if (closedByUser_) endGroup();
    return true;
}

QString ConsoleWindow::output() const { return output_->toPlainText(); }

ProcessEnd ConsoleWindow::end() const {
    ProcessEnd end;
    end.started = started_;
    if (!started_) return end;
    end.transcript = output();
    end.exitCode = process_.exitCode();
    end.crashed = process_.exitStatus() == QProcess::CrashExit;
    end.endedByUser = closedByUser_;
    return end;
}

void ConsoleWindow::closeEvent(QCloseEvent* event) {
    // The window stays until the program has ended; closing it ends the program.
    event->ignore();
    if (process_.state() == QProcess::NotRunning) return;
    closedByUser_ = true;
    // A signal the programs can end on in order (KESA removes its unfinished files); what
    // ignores it is killed a moment later.
    if (group_ <= 0) return process_.kill();
    ::kill(-group_, SIGTERM);
    QTimer::singleShot(2000, this, [this] {
        if (process_.state() != QProcess::NotRunning) ::kill(-group_, SIGKILL);
    });
}

void ConsoleWindow::endGroup() {
    // What is left of the group after the launcher has gone gets a moment to finish, then is
    // killed, so that nothing runs on (and writes) behind a closed console.
    if (group_ <= 0) return;
    for (int wait = 0; wait < 40 && groupRuns(group_); ++wait) QThread::msleep(50);
    if (groupRuns(group_)) ::kill(-group_, SIGKILL);
}

void ConsoleWindow::keyPressEvent(QKeyEvent* event) {
    // Esc must not leave a running program behind an invisible console.
    if (event->key() == Qt::Key_Escape) return event->accept();
    QDialog::keyPressEvent(event);
}

void ConsoleWindow::appendOutput() {
    const QString text = QString::fromLocal8Bit(process_.readAll());
    if (text.isEmpty()) return;
    output_->moveCursor(QTextCursor::End);
    output_->insertPlainText(text);
    output_->verticalScrollBar()->setValue(output_->verticalScrollBar()->maximum());
}

void ConsoleWindow::sendLine() {
    const QString line = input_->text();
    input_->clear();
    output_->moveCursor(QTextCursor::End);
    output_->insertPlainText(line + QLatin1Char('\n'));
    process_.write((line + QLatin1Char('\n')).toLocal8Bit());
}

bool ConsoleLauncher::runAndWait(const ProcessCommand& command, const QString& workingDir) {
    ConsoleWindow console(QApplication::activeWindow());
    const bool started = console.run(command, workingDir);
    lastEnd_ = console.end();
    return started;
}

}  // namespace quindol
