/*
 * Keeps the installation directory in a function-local static and combines it with WorkDir into
 * the ordered list of lookup directories. launcherCommandLine walks that list in order to find
 * Temp.pif.
 */
#include "core/run/ProgramDirectories.h"

#include "core/ShellState.h"

#include <QDir>
#include <QFileInfo>

namespace quindol {

namespace {

const QString kLauncher = QStringLiteral("Temp.pif");

QString& installedPrograms() {
    static QString directory;
    return directory;
}

}  // namespace

void setProgramInstallationDirectory(const QString& directory) {
    installedPrograms() = directory.isEmpty() ? QString() : QDir::cleanPath(directory);
}

QStringList ProgramDirectories() {
    QStringList directories;
    // Cleaned paths are compared, so /opt/q/ and /opt/q count as one directory and appear only
    // once.
    for (const QString& directory : {shell().WorkDir, installedPrograms()}) {
        if (directory.isEmpty()) continue;
        const QString clean = QDir::cleanPath(directory);
        if (!directories.contains(clean)) directories.append(clean);
    }
    return directories;
}

QString launcherCommandLine() {
    for (const QString& directory : ProgramDirectories()) {
        const QString launcher = QDir(directory).filePath(kLauncher);
        if (QFileInfo(launcher).isFile()) return launcher;
    }
    // The bare name is then resolved by resolveCommandLine, in the current directory first and
    // then on PATH.
    return kLauncher;
}

}  // namespace quindol
