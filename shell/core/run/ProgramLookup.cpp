/*
 * Finds the program a command word would start, the way the launcher resolves it: a path taken
 * relative to WorkDir, else the program directories in order, else PATH. notInstalledText names
 * the directories that were searched.
 */
#include "core/run/ProgramLookup.h"

#include "core/ShellState.h"
#include "core/run/ProgramDirectories.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace quindol {

QString programName(const QString& commandWord) {
    // splitCommand honours quotes, so a quoted name such as "my prog" followed by -x gives my
    // prog.
    const QStringList words = QProcess::splitCommand(commandWord.trimmed());
    return words.isEmpty() ? QString() : words.constFirst();
}

QString findProgram(const QString& commandWord) {
    const QString name = programName(commandWord);
    if (name.isEmpty()) return {};
    if (name.contains(QLatin1Char('/'))) {
        // A path names the program itself, relative to WorkDir where the launcher runs.
        const QString path = QDir::cleanPath(QDir(shell().WorkDir).absoluteFilePath(name));
        return QFileInfo(path).isFile() ? path : QString();
    }
    for (const QString& directory : ProgramDirectories()) {
        const QString path = QDir(directory).filePath(name);
        if (QFileInfo(path).isFile()) return path;
    }
    // Empty when PATH holds no executable of that name either, which MiscShell reports as not
    // installed.
    return QStandardPaths::findExecutable(name);
}

QString notInstalledText(const QString& commandWord) {
    const QString name = programName(commandWord);
    return name + QStringLiteral(" is not installed.\nThe program ") + name +
           QStringLiteral(" was looked for in ") + ProgramDirectories().join(QStringLiteral(" and ")) +
           QLatin1Char('.');
}

}  // namespace quindol
