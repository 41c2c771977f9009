/*
 * Provides the single shell state and builds file paths against its WorkDir or against the fixed
 * directory.
 */
#include "core/ShellState.h"

#include <QDir>

namespace quindol {

ShellState& shell() {
    static ShellState state;
    return state;
}

QString workPath(const QString& fileName) {
    return QDir(shell().WorkDir).filePath(fileName);
}

QString fixedDir() {
    const QString fromEnvironment = qEnvironmentVariable("QUINDOL_FIXED_DIR");
    // The environment value is path-cleaned but not checked to exist.
    if (!fromEnvironment.isEmpty()) return QDir::cleanPath(fromEnvironment);
    return QDir(QDir::homePath()).filePath(QStringLiteral(".quindol"));
}

QString fixedPath(const QString& fileName) {
    return QDir(fixedDir()).filePath(fileName);
}

}  // namespace quindol
