#include "core/run/CommandLine.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace quindol {

namespace {

bool isShellScript(const QString& program) {
    return program.endsWith(QLatin1String(".BAT"), Qt::CaseInsensitive) ||
           program.endsWith(QLatin1String(".pif"), Qt::CaseInsensitive);
}

// A name without a directory is looked up in the current directory first, as the
// launcher's command line is resolved there; anything else is left to PATH.
QString locateProgram(const QString& program, const QDir& current) {
    if (program.contains(QLatin1Char('/'))) return current.absoluteFilePath(program);
    const QString local = current.absoluteFilePath(program);
    return QFileInfo(local).isFile() ? local : program;
}

ProcessCommand withShellForScripts(ProcessCommand command) {
    if (!isShellScript(command.program)) return command;
    command.arguments.prepend(command.program);
    command.program = QStringLiteral("/bin/sh");
    return command;
}

}  // namespace

ProcessCommand resolveCommandLine(const QString& commandLine, const QString& currentDir) {
    const QDir current(currentDir);
    const QString whole = commandLine.trimmed();
    if (!whole.isEmpty() && QFileInfo(current.absoluteFilePath(whole)).isFile())
        return withShellForScripts({current.absoluteFilePath(whole), {}});

    QStringList words = QProcess::splitCommand(whole);
    if (words.isEmpty()) return {};
    ProcessCommand command;
    command.program = locateProgram(words.takeFirst(), current);
    command.arguments = words;
    return withShellForScripts(command);
}

}  // namespace quindol
