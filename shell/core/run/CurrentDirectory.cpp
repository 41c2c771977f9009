/*
 * Changes the process's current directory, and saves and restores it through the shell state's
 * SavedDirectory.
 */
#include "core/run/CurrentDirectory.h"

#include "core/ShellState.h"

#include <QDir>

namespace quindol {

QString changeCurrentDirectory(const QString& directory) {
    // An empty name is reported as not found without calling setCurrent.
    if (!directory.isEmpty() && QDir::setCurrent(directory)) return {};
    return QStringLiteral("Path not found: %1").arg(directory);
}

void saveCurrentDirectory() { shell().SavedDirectory = QDir::currentPath(); }

QString restoreSavedDirectory() { return changeCurrentDirectory(shell().SavedDirectory); }

}  // namespace quindol
